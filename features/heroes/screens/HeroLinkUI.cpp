/*
 * Runs the windows that link an Sp hero to a target hero: picking a target, confirming,
 * cancelling, and showing the result. The pick window hands the chosen hero number to its
 * callback. The confirm window sends the link request, waits for the success event, then raises
 * the result event and closes, while the cancel window sends its request and closes at once. The
 * confirm and result windows share a table of star, level and attribute changes. OnCreate builds
 * the cards and the attribute list that Init fills, so Init has to run after it.
 */
#include "features/heroes/screens/HeroLinkUI.h"

#include <algorithm>

#include "config/mgr/AttrDataConfigMgr.h"
#include "config/mgr/HeroConfigMgr.h"
#include "config/schema/Attribute.h"
#include "config/schema/Hero.h"
#include "config/schema/HeroSkill.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/services/CoreHooks.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/NumberFormat.h"
#include "features/heroes/data/HeroDataMgr.h"
#include "features/heroes/data/HeroNetMgr.h"
#include "features/heroes/data/HeroRoleData.h"
#include "features/heroes/screens/HeroItem.h"
#include "features/heroes/screens/HeroPlanPageItem.h"
#include "ui/common/StarItemGroup.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "ui/common/AttrHelper.h"

namespace KyvGame {

namespace {

Engine::SceneObject* ObjectAt(const UIWindowBase& w, std::string_view path) {
    Engine::Transform* t = w.FindChild(path);
    return t ? t->sceneObject() : nullptr;
}

// A card that shows a hero and takes no press.
HeroPlanPageItem* MakeCard(UIWindowBase& owner, Engine::Transform* parent) {
    // Without a parent node there is no card. ShowCard skips a null card, so a window whose
    // template lacks the node still works without it.
    HeroPlanPageItem* card = parent ? owner.CreateWidgetByType<HeroPlanPageItem>(parent) : nullptr;
    if (card) card->SetCanClick(false);
    return card;
}

void ShowCard(HeroPlanPageItem* card, const HeroDataEntryPtr& hero, bool showFight) {
    if (card == nullptr || !hero) return;
    card->UpdateItemInfo(hero, showFight, true);
    // Comes after UpdateItemInfo so that the card ends with its red mark off, whatever the update
    // did to it.
    card->ShowOrHideRed(false);
}

// Rows 0 (stars) and 1 (level), then one per attribute row; backgrounds on the even rows.
void FillChangeRows(const std::vector<HeroLinkAttrChangeItem*>& rows, const std::vector<const ResDef::AttrDataConfig*>& attrs,
                    uint32_t nowStar, uint32_t newStar, uint32_t nowLv, uint32_t newLv, const HeroActorAttrData& nowAttr,
                    const HeroActorAttrData& newAttr) {
    for (size_t k = 0; k < rows.size(); ++k) {
        HeroLinkAttrChangeItem* row = rows[k];
        if (row == nullptr) continue;
        // Rows 0 and 1 must be handled before the attribute branch, because k is unsigned and k -
        // 2 would wrap to a huge number for them. With three attributes there are five rows: row 2
        // shows attrs[0], row 4 shows attrs[2], and rows 0, 2 and 4 get a background.
        if (k == 0) {
            row->RefreshStarChange(nowStar, newStar);
        } else if (k == 1) {
            row->RefreshLevelChange(nowLv, newLv);
        } else if (k - 2 < attrs.size()) {
            const int32_t id = attrs[k - 2]->AttrID;
            row->RefreshAttr(id, nowAttr.GetValueByAttrID(id), newAttr.GetValueByAttrID(id));
        }
        if (k % 2 == 0) {
            row->ShowBg();
        } else {
            row->HideBg();
        }
    }
}

}  // namespace

// Keeps the configs whose AttrPanelShowType is 1, in the order the config manager gives them. That
// order becomes the row order of the change table.
std::vector<const ResDef::AttrDataConfig*> HeroLinkAttrRows() {
    std::vector<const ResDef::AttrDataConfig*> out;
    for (const ResDef::AttrDataConfig* cfg : AttrDataConfigMgr::Instance().GetAllShowAttrCfg())
        if (cfg != nullptr && cfg->AttrPanelShowType == 1) out.push_back(cfg);
    return out;
}

// ---- items ----

void HeroLinkHeroItem::ScriptGenerator() {
    m_tfHeroNode = FindChild("m_tfHeroNode");
    m_goSelected = ObjectAt(*this, "m_goSelected");
    m_btnCurItem = OwnComponent<Engine::Button>();
}

void HeroLinkHeroItem::BindMemberProperty() {
    // The listener is added once and reads the hero and callback at press time. A reused item
    // therefore reports the hero of its latest Refresh, and Refresh must not add another listener
    // or one press would report several times.
    if (m_btnCurItem) m_btnCurItem->onClick.AddListener([this] {
        if (m_afterClick && m_heroData) m_afterClick(m_heroData->HeroNO);
    });
    if (m_tfHeroNode && m_itemHero == nullptr) m_itemHero = CreateWidgetByType<HeroItem>(m_tfHeroNode.get());
}

void HeroLinkHeroItem::Refresh(const HeroDataEntryPtr& hero, bool picked, std::function<void(uint32_t)> afterClick) {
    m_heroData = hero;
    m_afterClick = std::move(afterClick);
    if (m_itemHero) m_itemHero->RefreshData(hero);
    // Set on both outcomes, so an item reused for an unpicked hero loses the mark of the one it
    // showed before.
    HeroUi::SetActive(m_goSelected.get(), picked);
}

void HeroLinkHeroGroup::ScriptGenerator() {
    m_tfHero = FindChild("m_tfHero");
    m_itemHeroMat = ObjectAt(*this, "m_tfHero/m_itemHeroMat");
    // The template's own item is just the pattern handed to AdjustIconNum, so it stays hidden.
    HeroUi::SetActive(m_itemHeroMat.get(), false);
}

void HeroLinkHeroGroup::BindMemberProperty() {
    // Gives each group its m_countInGroup items up front. BuildRow then only fills, shows or hides
    // them.
    AdjustIconNum(&m_heroPickItems, m_countInGroup, m_tfHero.get(), m_itemHeroMat.get());
}

HeroLinkHeroItem* HeroLinkHeroGroup::GetItem(int index) const {
    // The sign is tested before the cast, since a negative index turned into size_t would become a
    // huge position.
    return index >= 0 && index < static_cast<int>(m_heroPickItems.size()) ? m_heroPickItems[static_cast<size_t>(index)] : nullptr;
}

void HeroLinkHeroGroup::ShowItem(int index) {
    if (HeroLinkHeroItem* item = GetItem(index)) item->Show(true);
}

void HeroLinkHeroGroup::HideItem(int index) {
    if (HeroLinkHeroItem* item = GetItem(index)) item->Show(false);
}

void HeroLinkAttrChangeItem::ScriptGenerator() {
    m_goBg = ObjectAt(*this, "m_goBg");
    m_imgIcon = FindChildComponent<Engine::Image>("m_imgIcon");
    m_textName = FindChildComponent<Engine::Text>("m_textName");
    m_goNormalValue = ObjectAt(*this, "m_goNormalValue");
    m_textNowValue = FindChildComponent<Engine::Text>("m_goNormalValue/m_textNowValue");
    m_textNewValue = FindChildComponent<Engine::Text>("m_goNormalValue/m_textNewValue");
    m_goStarValue = ObjectAt(*this, "m_goStarValue");
    m_tfNowStar = FindChild("m_goStarValue/m_tfNowStar");
    m_tfNewStar = FindChild("m_goStarValue/m_tfNewStar");
    m_imgArrow = FindChildComponent<Engine::Image>("m_imgArrow");
}

void HeroLinkAttrChangeItem::BindMemberProperty() {
    if (m_tfNowStar) m_nowStars = CreateWidgetByType<StarItemGroup>(m_tfNowStar.get());
    if (m_tfNewStar) m_newStars = CreateWidgetByType<StarItemGroup>(m_tfNewStar.get());
}

// Each of the Refresh methods for stars, level and attributes switches both value nodes, so a row
// can change from one kind to another without showing the old values beside the new.
void HeroLinkAttrChangeItem::RefreshStarChange(uint32_t nowValue, uint32_t newValue) {
    HeroUi::SetActive(m_goStarValue.get(), true);
    HeroUi::SetActive(m_goNormalValue.get(), false);
    HeroUi::ShowStarRow(m_nowStars, nowValue, Engine::TextAnchor::MiddleRight);
    HeroUi::ShowStarRow(m_newStars, newValue, Engine::TextAnchor::MiddleRight);
    HeroUi::SetText(m_textName.get(), G::R(kStarText));
    HeroUi::SetSprite(m_imgIcon.get(), "yxlj_icon_xingxing");
}

void HeroLinkAttrChangeItem::RefreshLevelChange(uint32_t nowValue, uint32_t newValue) {
    HeroUi::SetActive(m_goNormalValue.get(), true);
    HeroUi::SetActive(m_goStarValue.get(), false);
    HeroUi::SetText(m_textNowValue.get(), std::to_string(nowValue));
    HeroUi::SetText(m_textNewValue.get(), std::to_string(newValue));
    HeroUi::SetText(m_textName.get(), G::R(kLevelText));
    HeroUi::SetSprite(m_imgIcon.get(), "yxlj_icon_dengji");
}

// Without display info the method returns before touching anything, so the row keeps its former
// content. The info is asked for with the current value but supplies just the name and icon; both
// numbers are formatted below in the same way, which keeps them comparable.
void HeroLinkAttrChangeItem::RefreshAttr(int32_t attrId, float nowValue, float newValue) {
    std::unique_ptr<AttrDisplayInfo> info = AttrHelper::GetAttrDisplayInfo(attrId, nowValue, 1, false);
    if (!info) return;
    HeroUi::SetActive(m_goNormalValue.get(), true);
    HeroUi::SetActive(m_goStarValue.get(), false);
    std::string name = info->attrName;
    // Removes every space, not just those at the ends: "A B" becomes "AB".
    std::erase(name, ' ');
    HeroUi::SetText(m_textName.get(), name);
    HeroUi::SetSprite(m_imgIcon.get(), info->iconName);
    HeroUi::SetText(m_textNowValue.get(), NumberFormat::ToText(FormatArg(nowValue)));
    HeroUi::SetText(m_textNewValue.get(), NumberFormat::ToText(FormatArg(newValue)));
}

void HeroLinkAttrChangeItem::ShowBg() { HeroUi::SetActive(m_goBg.get(), true); }
void HeroLinkAttrChangeItem::HideBg() { HeroUi::SetActive(m_goBg.get(), false); }

// ---- pick window ----

void HeroLinkUI::ScriptGenerator() {
    m_tfSpHero = FindChild("bg/m_tfSpHero");
    m_scrollHeroRect = FindChild("bg/m_scrollHeroRect");
    m_itemHeroGroup = ObjectAt(*this, "bg/m_scrollHeroRect/Content/m_itemHeroGroup");
    m_btnConfirm = FindChildComponent<Engine::Button>("bg/m_btnConfirm");
    m_btnClose = FindChildComponent<Engine::Button>("bg/m_btnClose");
}

void HeroLinkUI::BindMemberProperty() {
    if (m_btnConfirm) m_btnConfirm->onClick.AddListener([this] { OnClickConfirm(); });
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
}

void HeroLinkUI::OnCreate() {
    m_spHeroShowItem = MakeCard(*this, m_tfSpHero.get());
    if (m_scrollHeroRect) m_list = CreateWidget<UIRecycleListViewWidget<HeroLinkHeroGroup>>(m_scrollHeroRect->sceneObject());
}

// The hero and callback are stored before the null check, so even without a hero the confirm
// button still reports to the new callback.
void HeroLinkUI::Init(const HeroDataEntryPtr& spHero, std::function<void(uint32_t)> afterConfirm) {
    m_spHero = spHero;
    m_afterConfirm = std::move(afterConfirm);
    if (!spHero) return;
    ShowCard(m_spHeroShowItem, spHero, spHero->IsFight);
    const ResDef::HeroBaseConfig* base = spHero->BaseCfg();
    // The candidates depend on the hero's profession. A hero without a base config gets an empty
    // list.
    m_canSelectList = base ? HeroRoleData::RosterOrEmpty().GetAllCanBeLinkHeroList(base->ProfessionID) : std::vector<HeroDataEntryPtr>{};
    if (m_list && m_list->LoopRectView()) {
        // The list view is initialised once per window. A later Init swaps m_canSelectList and
        // relies on Redraw to pass the new count and refill the shown rows.
        if (!m_listReady) {
            m_list->LoopRectView()->InitListView(static_cast<int>(m_canSelectList.size()),
                                                 [this](Engine::LoopListView*, int row) { return BuildRow(row); });
            m_listReady = true;
        }
        Redraw();
    }
}

Engine::LoopListViewItem* HeroLinkUI::BuildRow(int row) {
    const int count = static_cast<int>(m_canSelectList.size());
    // The list is given the number of heroes, not of rows, so this check ends it by returning
    // nullptr for rows past the last hero. If a row held five, seven heroes would fill rows 0 and
    // 1, and row 2 would start at 10, which is past the end.
    if (row < 0 || HeroLinkHeroGroup::m_countInGroup * row >= count || m_list == nullptr) return nullptr;
    HeroLinkHeroGroup* group = m_list->CreateItem(m_itemHeroGroup.get());
    if (group == nullptr) return nullptr;
    group->UpdateItem(row);
    for (int p = 0; p < HeroLinkHeroGroup::m_countInGroup; ++p) {
        const int at = HeroLinkHeroGroup::m_countInGroup * row + p;
        HeroLinkHeroItem* item = group->GetItem(p);
        if (item == nullptr) continue;
        // The last row may be partly filled. Spare items are hidden, and ShowItem below brings
        // them back when the group is reused for a full row.
        if (at >= count) {
            group->HideItem(p);
            continue;
        }
        const HeroDataEntryPtr& hero = m_canSelectList[static_cast<size_t>(at)];
        // The pick is compared by HeroNO, the number of the roster entry, so two owned heroes with
        // the same HeroId are not both marked.
        item->Refresh(hero, hero->HeroNO == m_nowSelectHeroNo, [this](uint32_t no) { OnPick(no); });
        group->ShowItem(p);
    }
    return group->LoopItem();
}

// The picked mark is set only while a row is built, so a changed pick needs the shown rows
// refreshed even though the count is the same.
void HeroLinkUI::Redraw() {
    if (m_list == nullptr || m_list->LoopRectView() == nullptr) return;
    m_list->LoopRectView()->SetListItemCount(static_cast<int>(m_canSelectList.size()), false);
    m_list->LoopRectView()->RefreshAllShownItem();
}

void HeroLinkUI::OnPick(uint32_t heroNo) {
    // Pressing the picked hero again keeps it picked and saves a redraw; it does not clear the
    // choice.
    if (heroNo == m_nowSelectHeroNo) return;
    m_nowSelectHeroNo = heroNo;
    Redraw();
}

// A number of 0 means that nothing is picked. The callback still runs with 0, so its receiver has
// to handle that value. Without a callback the window closes with no tip.
void HeroLinkUI::OnClickConfirm() {
    if (m_afterConfirm) {
        CoreHooks::ShowTip(G::R(m_nowSelectHeroNo != 0 ? kPickedTip : kNonePickedTip));
        m_afterConfirm(m_nowSelectHeroNo);
    }
    Close();
}

// ---- the pair and its change table ----

void HeroLinkPairUI::ScriptGenerator() {
    m_tfSpHero = FindChild("bg/m_tfSpHero");
    m_tfTargetHero = FindChild("bg/m_tfTargetHero");
    m_btnClose = FindChildComponent<Engine::Button>("bg/m_btnClose");
}

void HeroLinkPairUI::BindMemberProperty() {
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
}

// Makes the two cards that the derived windows fill through ShowCard. A derived OnCreate has to
// call this one, or both cards stay null and nothing is drawn in them.
void HeroLinkPairUI::OnCreate() {
    m_spHeroShow = MakeCard(*this, m_tfSpHero.get());
    m_targerHeroShow = MakeCard(*this, m_tfTargetHero.get());
}

void HeroLinkChangeUI::ScriptGenerator() {
    // The base binds the card nodes and close button; skipping this call would leave them unset
    // for OnCreate and BindMemberProperty.
    HeroLinkPairUI::ScriptGenerator();
    m_tfAttrChange = FindChild("bg/m_tfAttrChange");
    m_itemAttrData = ObjectAt(*this, "bg/m_tfAttrChange/m_itemAttrData");
    HeroUi::SetActive(m_itemAttrData.get(), false);
}

void HeroLinkChangeUI::OnCreate() {
    HeroLinkPairUI::OnCreate();
    m_baseAttrList = HeroLinkAttrRows();
}

// Draws the cards from m_spHero and m_targetHero, so callers set both members first. The numbers
// come as arguments because the two sides of the table need not match the heroes' present state.
void HeroLinkChangeUI::ShowChange(uint32_t nowStar, uint32_t newStar, uint32_t nowLv, uint32_t newLv,
                                  const HeroActorAttrData& now, const HeroActorAttrData& after) {
    ShowCard(m_spHeroShow, m_spHero, false);
    ShowCard(m_targerHeroShow, m_targetHero, false);
    // The extra two rows are for stars and level, so four attributes need six rows. This has to
    // come before FillChangeRows, which writes to the rows it finds and adds none.
    AdjustIconNum(&m_attrShowItemList, static_cast<int>(m_baseAttrList.size() + 2), m_tfAttrChange.get(), m_itemAttrData.get());
    FillChangeRows(m_attrShowItemList, m_baseAttrList, nowStar, newStar, nowLv, newLv, now, after);
}

// ---- confirm window ----

void HeroSureLinkUI::ScriptGenerator() {
    HeroLinkChangeUI::ScriptGenerator();
    m_btnConfirm = FindChildComponent<Engine::Button>("bg/m_btnConfirm");
}

void HeroSureLinkUI::BindMemberProperty() {
    HeroLinkChangeUI::BindMemberProperty();
    if (m_btnConfirm) m_btnConfirm->onClick.AddListener([this] { OnClickConfirm(); });
}

void HeroSureLinkUI::RegisterEvent() { AddUIEvent(IHeroUI_Event::OnHeroLinkSuc(), this, &HeroSureLinkUI::OnHeroLinkSuc); }

void HeroSureLinkUI::Init(const HeroDataEntryPtr& spHero, const HeroDataEntryPtr& targetHero) {
    m_spHero = spHero;
    m_targetHero = targetHero;
    if (!spHero || !targetHero) return;
    // Previews the link by computing the Sp hero's own attributes, under its own HeroId, at the
    // target's level and star. A level 1 hero with a level 12 target is thus shown going from 1 to
    // 12. Nothing is sent to the server here.
    const HeroActorAttrData after =
        spHero->GetHeroAttrData(m_afterLinkAttrMgr, spHero->HeroId, targetHero->HeroLv, targetHero->Star, {});
    ShowChange(spHero->Star, targetHero->Star, spHero->HeroLv, targetHero->HeroLv, spHero->BaseAttrData(), after);
}

// Sends the request and leaves the window open. It closes in OnHeroLinkSuc, so without a success
// event the player can still press again or close it by hand.
void HeroSureLinkUI::OnClickConfirm() {
    if (m_spHero && m_targetHero) HeroNetMgr::Instance().LinkHeroReq(m_spHero->HeroNO, m_targetHero->HeroNO);
}

// The event brings no hero numbers, so the result is raised for the pair stored by Init, before
// the window closes.
void HeroSureLinkUI::OnHeroLinkSuc() {
    if (m_spHero && m_targetHero) {
        if (auto* ui = GameEvent::Get<IHeroUI>()) ui->OnShowHeroLinkResult(m_spHero->HeroNO, m_targetHero->HeroNO, false);
    }
    Close();
}

// ---- cancel window ----

void HeroTryCancelLinkUI::ScriptGenerator() {
    HeroLinkPairUI::ScriptGenerator();
    m_textContent = FindChildComponent<Engine::Text>("bg/m_textContent");
    m_btnConfirm = FindChildComponent<Engine::Button>("bg/m_btnConfirm");
}

void HeroTryCancelLinkUI::BindMemberProperty() {
    HeroLinkPairUI::BindMemberProperty();
    if (m_btnConfirm) m_btnConfirm->onClick.AddListener([this] { OnClickConfirm(); });
}

void HeroTryCancelLinkUI::Init(const HeroDataEntryPtr& spHero) {
    m_spHero = spHero;
    // Cleared first so that each early return below leaves no target, and OnClickConfirm then
    // sends nothing. Otherwise a repeated Init could keep the target of an earlier hero.
    m_targetHero = nullptr;
    if (!spHero) return;
    ShowCard(m_spHeroShow, spHero, false);
    HeroDataMgr* roster = HeroRoleData::MainRoster();
    // A SpLinkHeroNo of 0 means no link. A missing roster or an unknown number also ends without a
    // target, leaving just the Sp hero's card filled.
    m_targetHero = roster && spHero->SpLinkHeroNo != 0 ? roster->GetDataEntry(spHero->SpLinkHeroNo) : nullptr;
    if (!m_targetHero) return;
    ShowCard(m_targerHeroShow, m_targetHero, false);
    HeroUi::SetText(m_textContent.get(), G::R(kContentText, m_targetHero->Name));
}

// Closes without waiting for the reply, unlike the confirm window, and also when there is no pair
// to send.
void HeroTryCancelLinkUI::OnClickConfirm() {
    if (m_spHero && m_targetHero) HeroNetMgr::Instance().CancelHeroLinkReq(m_spHero->HeroNO, m_targetHero->HeroNO);
    Close();
}

// ---- result window ----

void HeroLinkResultUI::ScriptGenerator() {
    HeroLinkChangeUI::ScriptGenerator();
    m_imgTitle = FindChildComponent<Engine::Image>("bg/m_imgTitle");
}

void HeroLinkResultUI::OnCreate() {
    HeroUi::PlaySound(kSoundUpSuccess);
    HeroLinkChangeUI::OnCreate();
}

// Takes roster numbers and looks both heroes up again, so the table uses their data at the time
// the window is filled. If either is gone, the cards and table stay unfilled.
void HeroLinkResultUI::Init(uint32_t spHeroNo, uint32_t targerHeroNo, bool isCancelLink) {
    HeroDataMgr* roster = HeroRoleData::MainRoster();
    if (roster == nullptr) return;
    m_spHero = roster->GetDataEntry(spHeroNo);
    m_targetHero = roster->GetDataEntry(targerHeroNo);
    if (!m_spHero || !m_targetHero) return;
    const ResDef::HeroBaseConfig* base = m_spHero->BaseCfg();
    const ResDef::HeroGradingConfig* grading = base ? HeroConfigMgr::Instance().GetHeroGradingConfig(base->Grading) : nullptr;
    // The unlinked side is rebuilt from fixed values, level 1 and the first stars of the hero's
    // grading, instead of being read from the hero, whose present level and star may already
    // reflect the link. Without a grading config the star falls back to 0.
    const uint32_t unlinkedLv = 1;
    const uint32_t unlinkedStar = grading ? grading->InitStar : 0;
    uint32_t nowLv = unlinkedLv, nowStar = unlinkedStar, newLv = m_targetHero->HeroLv, newStar = m_targetHero->Star;
    // The values are set up as for a new link and swapped for a cancel. With InitStar 2 and a
    // target at level 12 with 3 stars, a link shows level 1 to 12 and stars 2 to 3; a cancel shows
    // 12 to 1 and 3 to 2.
    if (isCancelLink) {
        std::swap(nowLv, newLv);
        std::swap(nowStar, newStar);
    }
    // Both sides are computed for the Sp hero's own HeroId, each with its own attribute manager,
    // so that the two calculations do not share one. Only level and star differ between the calls,
    // and so the table shows what the link alone changes.
    const HeroActorAttrData before = m_spHero->GetHeroAttrData(m_beforeLinkAttrMgr, m_spHero->HeroId, nowLv, nowStar, {});
    const HeroActorAttrData after = m_spHero->GetHeroAttrData(m_afterLinkAttrMgr, m_spHero->HeroId, newLv, newStar, {});
    ShowChange(nowStar, newStar, nowLv, newLv, before, after);
}

}  // namespace KyvGame
