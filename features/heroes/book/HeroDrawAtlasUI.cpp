/*
 * Drives the atlas screens: a scrolling gallery of hero portraits by profession, a step window
 * that activates or raises one hero, and a window listing the total bonus. Progress is read from
 * HeroDrawAtlasDataMgr at every refresh instead of being stored here. A portrait click opens the
 * step window with its hero, and the button there only sends a request. When the picture book
 * record changes, OnTuJianDataChange makes the gallery and the step window redraw themselves. The
 * nodes found in ScriptGenerator are what the other methods write to, so the names there must
 * match the prefab.
 */
#include "features/heroes/book/HeroDrawAtlasUI.h"

#include <algorithm>

#include "config/mgr/AttrDataConfigMgr.h"
#include "config/mgr/HeroConfigMgr.h"
#include "config/schema/Attribute.h"
#include "config/schema/Hero.h"
#include "config/schema/HeroSkill.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/RedNoteMgr.h"
#include "core/util/StringFormat.h"
#include "engine/ui/RectTransform.h"
#include "features/heroes/book/HeroBookUi.h"
#include "features/heroes/book/HeroDrawAtlasDataMgr.h"
#include "features/heroes/book/HeroPictureBookDataMgr.h"
#include "features/heroes/book/HeroPictureBookNetMgr.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "protocol/schema/HeroData.h"
#include "ui/common/AttrHelper.h"
#include "ui/common/StarItemGroup.h"
#include "ui/framework/SwitchPageMgr.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRoutine.h"
#include "ui/framework/UISys.h"
#include "ui/framework/kit/UISpriteHelper.h"

namespace KyvGame {

namespace {

// Passes a null hero through as a null grading, so callers need one check and fall back to star 0.
const ResDef::HeroGradingConfig* GradingOf(const ResDef::HeroBaseConfig* hero) {
    return hero ? HeroConfigMgr::Instance().GetHeroGradingConfig(hero->Grading) : nullptr;
}

// The star row under a node, made on first use.
StarItemGroup* StarRowUnder(UIWindowBase& owner, std::vector<StarItemGroup*>& list, Engine::Transform* parent) {
    // The list doubles as the cache: AdjustIconNum runs only while it is empty, so repeated
    // refreshes reuse one star group. The list is tested again afterwards because front() on an
    // empty vector is undefined.
    if (list.empty()) owner.AdjustIconNum(&list, 1, parent);
    return list.empty() ? nullptr : list.front();
}

}  // namespace

// ---- portrait item

void HeroPlanDrawAtlasLiHuiItem::ScriptGenerator() {
    m_textName = FindChildComponent<Engine::Text>("m_textName");
    m_imgLiHui = FindChildComponent<Engine::Image>("m_imgLiHui");
    m_goCanStarUP = HeroUi::ObjectAt(*this, "m_goCanStarUP");
    m_textCanStarUp = FindChildComponent<Engine::Text>("m_goCanStarUP/m_textCanStarUp");
    m_tfEffect = FindChild("m_goCanStarUP/m_tfEffect");
    m_tfStar = FindChild("m_tfStar");
    m_btnLiHui = FindChildComponent<Engine::Button>("m_btnLiHui");
}

void HeroPlanDrawAtlasLiHuiItem::BindMemberProperty() {
    if (!m_btnLiHui) return;
    m_btnLiHui->onClick.AddListener([this] {
        // The hero is read at the click, not when the listener is bound, because a tab switch
        // gives the same item another hero. The local copy then keeps the clicked hero for the
        // callback, which may run after the item has changed again.
        const ResDef::HeroBaseConfig* hero = m_heroCfg;
        if (UIManager* mgr = UISys::Mgr())
            mgr->ShowWindowAsync<HeroDrawAtlasSureUI>([hero](HeroDrawAtlasSureUI* w) {
                if (w) w->Init(hero);
            });
    });
}

// Items are reused across heroes and refreshes, so everything that depends on the hero is written
// again on each call. A null hero leaves the item as it was.
void HeroPlanDrawAtlasLiHuiItem::RefreshData(const ResDef::HeroBaseConfig* heroCfg) {
    if (heroCfg == nullptr) return;
    m_heroCfg = heroCfg;
    HeroDrawAtlasDataMgr& atlas = HeroDrawAtlasDataMgr::Instance();
    const uint32_t id = heroCfg->HeroID;
    HeroUi::SetText(m_textName.get(), heroCfg->Name);
    HeroUi::SetSprite(m_imgLiHui.get(), heroCfg->DrawAtlasImage);
    // Grey follows activation, not ownership: a collected hero stays grey until its row is
    // activated.
    WukGame::UISpriteHelper::SetGray(m_imgLiHui.get(), !atlas.IsActived(id));
    const bool canActive = atlas.IsCanActive(id);
    // Both kinds of step share one marker; canActive alone picks which of the two texts it shows.
    const bool marker = canActive || atlas.IsCanUpStar(id);
    HeroUi::SetActive(m_goCanStarUP.get(), marker);
    HeroUi::SetText(m_textCanStarUp.get(), G::R(canActive ? kTextCanActive : kTextCanUp));
    // Made the first time a marker is needed and then kept. Its parent lies under m_goCanStarUP,
    // so hiding the marker hides the effect too and nothing has to be destroyed.
    if (marker && !m_activiedEffect) m_activiedEffect = WukGame::UIEffectHelper::CreateUIEffectGoById(kMarkerEffect, m_tfEffect.get(), nullptr);
    if (m_starItemGroup == nullptr && m_tfStar) m_starItemGroup = CreateWidgetByType<StarItemGroup>(m_tfStar.get());
    HeroUi::ShowStarRow(m_starItemGroup, atlas.IsActived(id) ? atlas.GetCurActiveStar(id) : 0, Engine::TextAnchor::MiddleCenter);
    if (auto* rt = m_imgLiHui ? dynamic_cast<Engine::RectTransform*>(m_imgLiHui->transform()) : nullptr) {
        // The offset is added to 0 and not to the current position, so refreshes do not add up: a
        // row offset of 12.5 gives x = 12.5 every time. A hero without a row goes back to 0, and y
        // is kept.
        float x = 0;
        if (const ResDef::HeroTuJianConfig* row = HeroDrawAtlasDataMgr::GetInitStarConfig(*heroCfg)) x += row->DrawAtlasHeroOffsetX;
        rt->SetAnchoredPosition({x, rt->anchoredPosition().y});
    }
}

// ---- atlas window

const char* HeroDrawAtlasUI::ProfessionIcon(uint32_t professionID) {
    static constexpr const char* kIcons[] = {"hj_icon_li", "hj_icon_qi", "hj_icon_yi", "hj_icon_jian", "hj_icon_ji"};
    // Ids start at 1, so id 1 takes the first icon and id 5 the last. The lower bound keeps 0 - 1
    // from wrapping to a huge unsigned index. A new icon needs the upper bound raised as well.
    return professionID >= 1 && professionID <= 5 ? kIcons[professionID - 1] : "";
}

void HeroDrawAtlasUI::ScriptGenerator() {
    m_btnClose = FindChildComponent<Engine::Button>("m_btnClose");
    m_btnAllAttr = FindChildComponent<Engine::Button>("m_btnAllAttr");
    m_tfTab = FindChild("m_tfTab");
    m_itemTab = HeroUi::ObjectAt(*this, "m_tfTab/m_itemTab");
    m_scrollView = FindChildComponent<Engine::ScrollRect>("m_scrollView");
    m_tfViewport = FindChild("m_scrollView/Viewport");
    m_tfContent = FindChild("m_scrollView/Viewport/m_tfContent");
    m_itemLiHui = HeroUi::ObjectAt(*this, "m_scrollView/Viewport/m_tfContent/m_itemLiHui");
}

void HeroDrawAtlasUI::BindMemberProperty() {
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
    if (m_btnAllAttr)
        m_btnAllAttr->onClick.AddListener([] {
            if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<HeroDrawAtlasAllAttrUI>();
        });
}

void HeroDrawAtlasUI::RegisterEvent() { AddUIEvent(IHeroUI_Event::OnTuJianDataChange(), this, &HeroDrawAtlasUI::UpdatePage); }

void HeroDrawAtlasUI::OnCreate() {
    HeroUi::PlaySound(kSoundTab);
    HeroUi::SetActive(m_itemLiHui.get(), false);
    HeroUi::SetActive(m_itemTab.get(), false);
    // Filled in table order and kept parallel to m_professionList: tab i belongs to row i, and
    // every later loop over the tabs relies on that. The pointers are borrowed from the
    // configuration manager.
    m_heroProfessionsCfg.clear();
    for (const auto& row : HeroConfigMgr::Instance().GetHeroProfessionConfigs()) m_heroProfessionsCfg.push_back(row.get());
    AdjustIconNum(&m_professionList, static_cast<int>(m_heroProfessionsCfg.size()), m_tfTab.get(), m_itemTab.get());
    const std::shared_ptr<RedNoteItem>& node = HeroDrawAtlasDataMgr::Instance().DrawAtlasRedItem();
    for (size_t i = 0; i < m_professionList.size(); ++i) {
        SwitchTabItem* tab = m_professionList[i];
        const ResDef::HeroProfessionConfig* prof = m_heroProfessionsCfg[i];
        if (tab == nullptr) continue;
        std::shared_ptr<RedNoteDynamicItem> child = node ? node->GetDynamicChild(prof->ProfessionID, "RedNoteDynamicItem") : nullptr;
        if (child) tab->SetRedNoteItem(child);
        // The first tab with a lit dot wins, since the test for 0 stops later ones from replacing
        // it. With dots on professions 2 and 3 the gallery opens on 2.
        if (m_CurProfessionType == 0 && child && child->Note()) m_CurProfessionType = prof->ProfessionID;
        // Reached at the last tab with nothing chosen, which means no dot was lit: fall back to
        // the first profession.
        if (m_CurProfessionType == 0 && i + 1 == m_professionList.size()) m_CurProfessionType = m_heroProfessionsCfg.front()->ProfessionID;
        const char* icon = ProfessionIcon(prof->ProfessionID);
        tab->SetTabIcon(icon, icon);
        tab->UpdateTabName(prof->ProfessionName, false);
        // Copied so that the listener captures the value and does not refer to a loop variable
        // that is gone by the time of the click.
        const uint32_t id = prof->ProfessionID;
        tab->BindClickEvent([this, id](SwitchTabItem*) { OnClickSwitchRaceTab(id); });
    }
    // Needs its own pass: the selected profession is settled only after the dots have been looked
    // at, and a dot on the last tab decides the state of the first.
    for (size_t i = 0; i < m_professionList.size(); ++i)
        if (m_professionList[i]) m_professionList[i]->SetState(m_heroProfessionsCfg[i]->ProfessionID == m_CurProfessionType);
    RefreshLiHui(true);
}

void HeroDrawAtlasUI::OnClickSwitchRaceTab(uint32_t professionID) {
    HeroUi::PlaySound(kSoundTab);
    // Clicking the selected tab only plays the sound; a refresh here would also move the strip
    // away from where the player scrolled it.
    if (professionID == m_CurProfessionType) return;
    m_CurProfessionType = professionID;
    for (size_t i = 0; i < m_professionList.size(); ++i)
        if (m_professionList[i]) m_professionList[i]->SetState(m_heroProfessionsCfg[i]->ProfessionID == professionID);
    RefreshLiHui(false);
}

// Runs on each record change. The selected tab stays, but RefreshLiHui also scrolls the strip
// again, to the hero that can step next.
void HeroDrawAtlasUI::UpdatePage() {
    RefreshLiHui(false);
    HeroDrawAtlasDataMgr& atlas = HeroDrawAtlasDataMgr::Instance();
    for (size_t i = 0; i < m_professionList.size(); ++i)
        if (m_professionList[i]) m_professionList[i]->SetRedNote(atlas.IsCanActiveOrUpProfession(m_heroProfessionsCfg[i]->ProfessionID));
}

void HeroDrawAtlasUI::RefreshLiHui(bool isCreate) {
    HeroDrawAtlasDataMgr& atlas = HeroDrawAtlasDataMgr::Instance();
    m_liHuiList = atlas.GetHeroListByProfessionType(m_CurProfessionType);
    if (m_liHuiList.empty()) return;
    AdjustIconNum(&m_liHuiItemList, static_cast<int>(m_liHuiList.size()), m_tfContent.get(), m_itemLiHui.get());
    for (size_t i = 0; i < m_liHuiItemList.size() && i < m_liHuiList.size(); ++i)
        if (m_liHuiItemList[i]) m_liHuiItemList[i]->RefreshData(m_liHuiList[i]);
    const uint32_t target = atlas.CanActiveOrUpHeroID(m_CurProfessionType);
    auto it = std::find_if(m_liHuiList.begin(), m_liHuiList.end(), [target](const auto* h) { return h->HeroID == target; });
    // A target of 0 means no hero can step, and the strip then goes to its first portrait. With
    // 1011, 1001, 2001 listed and 1001 as target the index is 1.
    const size_t index = target != 0 && it != m_liHuiList.end() ? static_cast<size_t>(it - m_liHuiList.begin()) : 0;
    // A jump still waiting from an earlier refresh holds an index into the previous list, so it is
    // dropped before a new one starts.
    if (m_jump) m_jump->Dispose();
    // The lambda captures nothing and takes its values as parameters. A coroutine copies its
    // parameters into its frame, whereas captures would stay in the temporary lambda and be gone
    // when the routine resumes.
    m_jump = StartUIRoutine(
        [](HeroDrawAtlasUI* self, size_t at, bool first) -> UIStepRoutine {
            // On opening the jump waits kFirstJumpDelay seconds, later only one update, before
            // JumpTo measures the rectangles.
            co_yield first ? GuideDelay(kFirstJumpDelay, false) : GuideDelay(1, true);
            self->JumpTo(at);
        }(this, index, isCreate),
        true);
}

void HeroDrawAtlasUI::JumpTo(size_t index) {
    // The call comes later than the refresh that chose the index, so the index and the nodes are
    // checked again here.
    if (index >= m_liHuiItemList.size() || m_liHuiItemList[index] == nullptr || !m_tfContent || !m_tfViewport) return;
    const Engine::Rect content = BookWorldRect(m_tfContent.get());
    const Engine::Rect item = BookWorldRect(m_liHuiItemList[index]->transform());
    const Engine::Rect view = BookWorldRect(m_tfViewport.get());
    // The distance that brings the portrait's centre to the viewport's centre. For a viewport from
    // 0 to 300 and a portrait from 200 to 400 it is 150 - 300 = -150, so a strip starting at 0
    // moves to -150.
    const float shift = (view.x + view.width / 2) - (item.x + item.width / 2);
    float left = content.x + shift;
    // Keeps the strip from leaving a gap at either end. With a 600 wide strip in that viewport,
    // centring a last portrait at 400 to 600 would give left = -350 and end the strip at 250, so
    // left becomes 300 - 600 = -300. Centring the first portrait would give 50, which becomes 0.
    if (view.xMax() > left + content.width) {
        left = view.xMax() - content.width;
    } else if (view.x < left) {
        left = view.x;
    }
    Engine::Vector3 pos = m_tfContent->position();
    // The wanted left edge is written as the position itself, which is right only while the
    // content's pivot lies on its left side.
    pos.x = left;
    m_tfContent->SetPosition(pos);
    // Ends any remaining scroll inertia, which would otherwise carry the strip away from the
    // position just set.
    if (m_scrollView) m_scrollView->StopMovement();
}

// ---- confirmation

void HeroDrawAtlasAttrChangeItem::ScriptGenerator() {
    m_goBg = HeroUi::ObjectAt(*this, "m_goBg");
    m_imgIcon = FindChildComponent<Engine::Image>("m_imgIcon");
    m_textName = FindChildComponent<Engine::Text>("m_textName");
    m_textBefore = FindChildComponent<Engine::Text>("m_textBefore");
    m_goArrow = HeroUi::ObjectAt(*this, "m_goArrow");
    m_textAfter = FindChildComponent<Engine::Text>("m_textAfter");
}

void HeroDrawAtlasAttrChangeItem::RefreshData(int16_t dataType, float oldValue, float newValue, bool isMax, bool showBG) {
    HeroUi::SetActive(m_goArrow.get(), !isMax);
    HeroUi::SetActive(m_textAfter.get(), !isMax);
    HeroUi::SetActive(m_goBg.get(), showBG);
    const ResDef::AttrDataConfig* cfg = AttrDataConfigMgr::Instance().GetAttrDataConfigByAttrID(dataType);
    // An attribute without a configuration row has no name to show, so its line is hidden.
    // Show(true) below is needed because the same item may have been hidden by an earlier refresh.
    if (cfg == nullptr) {
        Show(false);
        return;
    }
    Show(true);
    HeroUi::SetText(m_textName.get(), cfg->AttrName);
    HeroUi::SetSprite(m_imgIcon.get(), AttrHelper::GetAttrIconName(dataType));
    HeroUi::SetText(m_textBefore.get(), StringFormat::Format("{0}", oldValue));
    HeroUi::SetText(m_textAfter.get(), StringFormat::Format("{0}", newValue));
}

void HeroDrawAtlasSureUI::ScriptGenerator() {
    m_imgLiHui = FindChildComponent<Engine::Image>("m_imgLiHui");
    m_textName = FindChildComponent<Engine::Text>("m_textName");
    m_goMax = HeroUi::ObjectAt(*this, "m_goMax");
    m_goArrow = HeroUi::ObjectAt(*this, "m_goArrow");
    m_tfStarBefore = FindChild("m_tfStarBefore");
    m_tfStarAfter = FindChild("m_tfStarAfter");
    m_tfAttr = FindChild("m_tfAttr");
    m_itemAttr = HeroUi::ObjectAt(*this, "m_tfAttr/m_itemAttr");
    m_btnHeroUp = FindChildComponent<Engine::Button>("m_btnHeroUp");
    m_textHeroUp = FindChildComponent<Engine::Text>("m_btnHeroUp/m_textHeroUp");
    m_btnNoHeroUp = FindChildComponent<Engine::Button>("m_btnNoHeroUp");
    m_textNoHeroUp = FindChildComponent<Engine::Text>("m_btnNoHeroUp/m_textNoHeroUp");
    m_btnClose = FindChildComponent<Engine::Button>("m_btnClose");
}

void HeroDrawAtlasSureUI::BindMemberProperty() {
    HeroUi::SetActive(m_itemAttr.get(), false);
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
    if (m_btnHeroUp) m_btnHeroUp->onClick.AddListener([this] { OnClickUpBtn(); });
}

// This redraw moves the window on after a successful step: once star 2 is recorded it offers 2 to
// 3 without being reopened.
void HeroDrawAtlasSureUI::RegisterEvent() { AddUIEvent(IHeroUI_Event::OnTuJianDataChange(), this, &HeroDrawAtlasSureUI::Refresh); }

void HeroDrawAtlasSureUI::Init(const ResDef::HeroBaseConfig* heroCfg) {
    m_heroCfg = heroCfg;
    Refresh();
}

void HeroDrawAtlasSureUI::Refresh() {
    // There is nothing to show without a hero, so an Init with null closes the window.
    if (m_heroCfg == nullptr) {
        Close();
        return;
    }
    HeroDrawAtlasDataMgr& atlas = HeroDrawAtlasDataMgr::Instance();
    const uint32_t id = m_heroCfg->HeroID;
    const ResDef::HeroGradingConfig* grading = GradingOf(m_heroCfg);
    const uint32_t initStar = grading ? grading->InitStar : 0;
    // Hidden first and shown again only in the max branch at the end, since the window is
    // refreshed in place.
    HeroUi::SetActive(m_goMax.get(), false);
    HeroUi::SetSprite(m_imgLiHui.get(), m_heroCfg->DrawAtlasImage);
    HeroUi::SetText(m_textName.get(), m_heroCfg->Name);
    const bool activated = atlas.IsActived(id);
    const std::string label = G::R(activated ? kTextUpStar : kTextActive);
    HeroUi::SetText(m_textHeroUp.get(), label);
    HeroUi::SetText(m_textNoHeroUp.get(), label);
    // Exactly one of the two buttons is visible after this, both with the same label; the max
    // branch below then hides the idle one too.
    const bool canStep = atlas.IsCanActive(id) || atlas.IsCanUpStar(id);
    HeroUi::SetActive(m_btnHeroUp.get(), canStep);
    HeroUi::SetActive(m_btnNoHeroUp.get(), !canStep);
    const uint32_t cur = atlas.GetCurActiveStar(id);
    // Max is the grading's highest star, not the highest this hero's copies allow. With MaxStar 4,
    // a hero at star 3 that cannot go further gets the idle button and not the max form.
    if (atlas.GetTuJianDataEntry(id) != nullptr) isMax = grading != nullptr && cur == grading->MaxStar;
    const uint32_t before = activated ? cur : initStar;
    // An activated hero at star 2 shows 2 and 3. One not yet activated shows its initial star on
    // both sides, and the gain appears only in the values below.
    const uint32_t after = activated ? cur + 1 : initStar;
    HeroUi::ShowStarRow(StarRowUnder(*this, m_starBeforeUpItemList, m_tfStarBefore.get()), before, Engine::TextAnchor::MiddleRight);
    HeroUi::ShowStarRow(StarRowUnder(*this, m_starAfterUpItemList, m_tfStarAfter.get()), after, Engine::TextAnchor::MiddleLeft);
    struct Row {
        int16_t type;
        float before, after;
    };
    std::vector<Row> rows;
    const ResDef::HeroTuJianConfig* now = HeroDrawAtlasDataMgr::GetHeroTuJianConfig(id, activated ? cur : initStar);
    // At the top star there is no row for cur + 1, and the lookup falls back to the hero's first
    // row. The isMax branch is tested first below so that those values are not shown.
    const ResDef::HeroTuJianConfig* next = activated ? HeroDrawAtlasDataMgr::GetHeroTuJianConfig(id, cur + 1) : nullptr;
    if (now != nullptr) {
        for (size_t i = 0; i < now->AttrList.size(); ++i) {
            const auto& a = now->AttrList[i];
            // Empty slots are skipped without shifting i, so slot i still meets slot i of the next
            // row.
            if (a.DataType == 0) continue;
            if (isMax) {
                rows.push_back({a.DataType, a.Value, a.Value});
            } else if (activated) {
                // Slots are paired by index, so both rows must list their attributes in the same
                // order. Attack 10 at star 2 and 20 at star 3 gives 10 to 20; a slot missing from
                // the next row shows no change.
                rows.push_back({a.DataType, a.Value, next && i < next->AttrList.size() ? next->AttrList[i].Value : a.Value});
            } else {
                rows.push_back({a.DataType, 0, a.Value});
            }
        }
    }
    HeroUi::SetActive(m_goArrow.get(), !isMax);
    HeroUi::SetActive(m_tfStarAfter.get(), !isMax);
    // Must follow the button choice above, because it overrides it: with no step left, neither
    // button stays.
    if (isMax) {
        HeroUi::SetActive(m_goMax.get(), true);
        HeroUi::SetActive(m_btnNoHeroUp.get(), false);
    }
    AdjustIconNum(&m_attrItemList, static_cast<int>(rows.size()), m_tfAttr.get(), m_itemAttr.get());
    for (size_t i = 0; i < m_attrItemList.size() && i < rows.size(); ++i)
        if (m_attrItemList[i]) m_attrItemList[i]->RefreshData(rows[i].type, rows[i].before, rows[i].after, isMax, i % 2 == 0);
}

void HeroDrawAtlasSureUI::OnClickUpBtn() {
    if (m_heroCfg == nullptr) return;
    HeroDrawAtlasDataMgr& atlas = HeroDrawAtlasDataMgr::Instance();
    const uint32_t id = m_heroCfg->HeroID;
    const ResDef::HeroGradingConfig* grading = GradingOf(m_heroCfg);
    // Asks for the next star, or for the initial star on activation. Nothing is changed locally,
    // so clicks made before the record changes ask for the same star again.
    const uint32_t star = atlas.IsActived(id) ? atlas.GetCurActiveStar(id) + 1 : (grading ? grading->InitStar : 0);
    HeroPictureBookNetMgr::Instance().ReqHeroPictureBookActive(id, star);
}

// ---- bonus list

void HeroDrawAtlasAllAttrUI::ScriptGenerator() {
    m_tfAttr = FindChild("m_tfAttr");
    m_itemAttr = HeroUi::ObjectAt(*this, "m_tfAttr/m_itemAttr");
    m_goEmpty = HeroUi::ObjectAt(*this, "m_goEmpty");
    m_btnClose = FindChildComponent<Engine::Button>("m_btnClose");
}

void HeroDrawAtlasAllAttrUI::BindMemberProperty() {
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
}

// The bonus is read once here and no event is registered, so the list stays as it was when the
// window opened.
void HeroDrawAtlasAllAttrUI::OnCreate() {
    HeroUi::SetActive(m_itemAttr.get(), false);
    const std::vector<DrawAtlasAttr> bonus = HeroDrawAtlasDataMgr::Instance().GetAllAttrChange();
    AdjustIconNum(&m_attrItemList, static_cast<int>(bonus.size()), m_tfAttr.get(), m_itemAttr.get());
    for (size_t i = 0; i < m_attrItemList.size() && i < bonus.size(); ++i) {
        ResDef::ResAttrImpactData data;
        data.DataType = bonus[i].DataType;
        data.AddType = bonus[i].AddType;
        data.Value = bonus[i].Value;
        if (m_attrItemList[i]) m_attrItemList[i]->UpdateItem(&data);
    }
    HeroUi::SetActive(m_goEmpty.get(), bonus.empty());
}

}  // namespace KyvGame
