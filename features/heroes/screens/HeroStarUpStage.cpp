/*
 * Runs the staged star-up of a hero: a row of four steps, the window that pays for one stage, and
 * the popup that shows what the stage changed. A press on a step opens the stage window, which
 * turns the cost entries of the stage's config row into material grids and sends them through
 * SendGridStarUp. On success the result popup is requested, OnMainPlayerHeroStarUplv is raised so
 * that the steps redraw, and the window closes if it still exists. Windows open asynchronously and
 * answers arrive later, so callbacks carry their own copies of the hero and stage, and
 * CurrentEntry looks the hero up again by HeroNO before it is shown.
 */
#include "features/heroes/screens/HeroStarUpStage.h"

#include <algorithm>

#include "config/mgr/AttrDataConfigMgr.h"
#include "config/mgr/HeroConfigMgr.h"
#include "config/schema/Attribute.h"
#include "config/schema/Hero.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/services/CoreHooks.h"
#include "core/services/UIUtil.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/StringFormat.h"
#include "engine/Debug.h"
#include "engine/ui/RectTransform.h"
#include "features/heroes/data/HeroDataMgr.h"
#include "features/heroes/data/HeroRoleData.h"
#include "features/heroes/screens/HeroItem.h"
#include "features/heroes/screens/HeroPlanHeroItem.h"
#include "session/player/ActorHelper.h"
#include "ui/common/AttrHelper.h"
#include "ui/common/CostItem.h"
#include "ui/common/GetRewardUI.h"
#include "ui/common/RedNoteIcon.h"
#include "ui/common/UICommonCfg.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

namespace {

// Swaps a held entry for the one the roster has now under the same HeroNO, since a widget or
// callback may have kept its pointer across a change. When the roster has none, the entry passed
// in is returned, so the result is null only for null input.
HeroDataEntryPtr CurrentEntry(const HeroDataEntryPtr& hero) {
    if (!hero) return nullptr;
    HeroDataEntryPtr now = HeroRoleData::RosterOrEmpty().GetDataEntry(hero->HeroNO);
    return now ? now : hero;
}

}  // namespace

namespace {

// Adds one hero group and one item group per grid, even when a group is empty, so that index i
// means the same grid in both lists and the count sent with them fits both.
void BuildStarUpGroups(const std::vector<HeroStarUpGridPtr>& grids, std::vector<std::vector<int32_t>>& heroes,
                       std::vector<std::vector<HeroCostItem>>& items) {
    for (const HeroStarUpGridPtr& g : grids) {
        heroes.emplace_back(g->m_selectHeroNoList.begin(), g->m_selectHeroNoList.end());
        std::vector<HeroCostItem> pairs;
        for (uint32_t id : g->m_costCfg.ReplaceItemIDList) {
            if (id == 0) continue;
            // The grid stores one list element per item used, while the request wants id and
            // count. With replace ids 501, 0, 502 and the selection 501, 501, 502, the 0 is
            // skipped and the pairs are 501 with 2 and 502 with 1. An id that was not picked gives
            // no pair.
            const auto n = std::count(g->m_selectItemIDList.begin(), g->m_selectItemIDList.end(), id);
            if (n > 0) pairs.push_back({static_cast<int32_t>(id), static_cast<int32_t>(n)});
        }
        items.push_back(std::move(pairs));
    }
}

}  // namespace

bool GridsCoverCosts(const ResDef::HeroStarGrowUpConfig& cfg, const std::vector<HeroStarUpGridPtr>& grids) {
    const auto& costs = cfg.HeroStarUpCostList;
    for (size_t p = 0; p < costs.size(); ++p) {
        // Type 0 marks an unused cost entry that needs no grid. A config with only such entries,
        // or with none, is therefore covered even by an empty grid list.
        if (costs[p].Type == 0) continue;
        // The bounds test has to come first: a filled cost entry without a grid at its position
        // counts as not covered instead of being read past the end.
        if (p >= grids.size() || !grids[p]->IsEnough()) return false;
    }
    return true;
}

bool SendGridStarUp(uint32_t heroNo, const ResDef::HeroStarGrowUpConfig& cfg, const std::vector<HeroStarUpGridPtr>& grids,
                    std::function<void()> onSuccess, uint32_t stage) {
    constexpr int32_t kCostShort = 21041374;
    constexpr int32_t kMaterialShort = 21041373;
    // A CostItemID of 0 means there is no item to pay, so the check is skipped and the grids alone
    // decide.
    if (cfg.CostItemID != 0 && !ActorHelper::CheckItemEnough(cfg.CostItemID, cfg.CostNum, true)) {
        CoreHooks::ShowTip(G::R(kCostShort));
        return false;
    }
    if (!GridsCoverCosts(cfg, grids)) {
        CoreHooks::ShowTip(G::R(kMaterialShort));
        return false;
    }
    std::vector<std::vector<int32_t>> heroes;
    std::vector<std::vector<HeroCostItem>> items;
    BuildStarUpGroups(grids, heroes, items);
    // Reached only after both checks pass; on an early return onSuccess is dropped without being
    // called. The number of grids goes along as the number of groups.
    return HeroNetMgr::Instance().ReqHeroStarLvUp(heroNo, heroes, static_cast<uint32_t>(grids.size()), items, std::move(onSuccess), stage);
}

void HeroUpMinStarAttrItem::ScriptGenerator() { m_textChangeAttr = FindChildComponent<Engine::Text>("m_textChangeAttr"); }

void HeroUpMinStarAttrItem::UpdateItem(const std::string& text) { HeroUi::SetText(m_textChangeAttr.get(), text); }

// ---- step ----

void HeroStarUpStageStepItem::ScriptGenerator() {
    m_btnOnClick = FindChildComponent<Engine::Button>("m_btnOnClick");
    m_imgStage = FindChildComponent<Engine::Image>("m_btnOnClick/m_imgStage");
    m_imgStage1 = FindChildComponent<Engine::Image>("m_btnOnClick/m_imgStage1");
    m_textStageText = FindChildComponent<Engine::Text>("m_btnOnClick/m_textStageText");
    m_tfRedNode = HeroUi::ObjectAt(*this, "m_btnOnClick/m_tfRedNode");
}

void HeroStarUpStageStepItem::BindMemberProperty() {
    if (m_btnOnClick) m_btnOnClick->onClick.AddListener([this] { OnClickOnClickBtn(); });
    // The icon is created once here, but it shows nothing for a particular stage until InitRedNode
    // binds it, because m_stage is not known yet.
    if (m_tfRedNode) m_redStarUpNoteIcon = CreateWidgetByType<RedNoteIcon>(m_tfRedNode->transform(), true);
}

void HeroStarUpStageStepItem::RegisterEvent() {
    // Each step redraws itself after a star-up, so the code that reports the success does not need
    // to know which steps are on screen.
    AddUIEvent(IHeroUI_Event::OnMainPlayerHeroStarUplv(), [this] { RefreshState(); });
}

// The stage and hero have to be stored before the two calls below, which read them from the
// fields. A null hero leaves the step as it was.
void HeroStarUpStageStepItem::Init(uint32_t stage, const HeroDataEntryPtr& hero) {
    if (!hero) return;
    m_stage = stage;
    m_herodataEntry = hero;
    RefreshState();
    InitRedNode();
}

// Turns the step half a circle around its vertical axis, which makes its artwork face the other
// way. The x position changes only when mirrored is true.
void HeroStarUpStageStepItem::ChangeRotation(bool mirrored) {
    const Engine::Vector3 turn{0, mirrored ? 180.0f : 0.0f, 0};
    if (Engine::Transform* t = transform()) {
        t->SetLocalEulerAngles(turn);
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(t); rect && mirrored) {
            Engine::Vector2 p = rect->anchoredPosition();
            p.x = HeroStarUpStageItem::kMirroredX;
            rect->SetAnchoredPosition(p);
        }
    }
    // The name turns back so that it reads normally.
    if (m_textStageText) m_textStageText->transform()->SetLocalEulerAngles(turn);
}

// GetHeroMinStarName gives a text id for the stage, and G::R turns it into the text to show.
std::string HeroStarUpStageStepItem::GetStageText() const { return G::R(UICommonCfg::GetHeroMinStarName(static_cast<int>(m_stage))); }

void HeroStarUpStageStepItem::RefreshState() {
    if (!m_herodataEntry) return;
    // The entry from Init can be older than the star-up that triggered this call, so it is
    // replaced first; otherwise the star and active state below could be those from before the
    // change.
    m_herodataEntry = CurrentEntry(m_herodataEntry);
    // A stage counts as active only if the config has a row for this hero, star and stage. Without
    // that row the step shows as inactive, whatever the hero record says.
    const bool known = HeroConfigMgr::Instance().GetHeroStarGrowUpConfig(m_herodataEntry->HeroId, m_herodataEntry->Star, m_stage) != nullptr;
    m_isAct = known && m_herodataEntry->HeroStarUpStageIsActivate(m_stage);
    HeroUi::SetSprite(m_imgStage.get(), std::string(m_isAct ? m_actImg : m_noActImg));
    HeroUi::SetSprite(m_imgStage1.get(), std::string(m_isAct ? m_actImg1 : m_noActImg1));
    HeroUi::SetText(m_textStageText.get(), GetStageText());
    if (m_textStageText)
        WukGame::DUIUitl::SetWukOutlineColor(m_textStageText->transform(), UICommonCfg::ParseColor(m_isAct ? "8A3C18" : "373737"));
    // Lets the roster check this hero's red dots again, since the same change that redraws the
    // step can also alter what may be upgraded.
    HeroRoleData::RosterOrEmpty().CheckSelectHeroRed(m_herodataEntry.get());
}

void HeroStarUpStageStepItem::InitRedNode() {
    std::shared_ptr<RedNoteBaseItem> node = RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedHeroStarUp);
    // The stage number is the key of the child note, so each step gets a dot of its own under the
    // common star-up note. Nothing is bound when the note or the icon is missing.
    if (node && m_redStarUpNoteIcon) m_redStarUpNoteIcon->Bind(node->GetDynamicChild(m_stage, "RedNoteDynamicItem"), RedNoteType::All);
}

void HeroStarUpStageStepItem::OnClickOnClickBtn() {
    UIManager* mgr = UISys::Mgr();
    if (!m_herodataEntry || mgr == nullptr) return;
    HeroDataEntryPtr hero = m_herodataEntry;
    const uint32_t stage = m_stage;
    const bool active = m_isAct;
    // The window arrives later, so the callback holds copies and not the step itself, which may be
    // gone by then. Both calls are needed: Init fills the window, but only SetIsActState chooses
    // between the active and inactive parts.
    mgr->ShowWindowAsync<HeroStarUpStageUI>([hero, stage, active](HeroStarUpStageUI* w) {
        if (w == nullptr) return;
        w->Init(hero, stage);
        w->SetIsActState(active);
    }, false, true);
}

// ---- row ----

void HeroStarUpStageItem::ScriptGenerator() {
    m_tfHeroItem = FindChild("m_tfHeroItem");
    m_tfStarUpStageInfo = FindChild("m_tfStarUpStageInfo");
    m_itemStarUpStage = HeroUi::ObjectAt(*this, "m_tfStarUpStageInfo/m_itemStarUpStage");
    // This object is the pattern that Init hands to AdjustIconNum for the steps, so it stays
    // hidden itself.
    HeroUi::SetActive(m_itemStarUpStage.get(), false);
}

void HeroStarUpStageItem::Init(const HeroDataEntryPtr& hero) {
    if (!hero) return;
    // Created on the first Init and reused afterwards; a second call only refreshes the hero shown
    // and adds no second widget.
    if (m_heroPlanHeroItem == nullptr && m_tfHeroItem) m_heroPlanHeroItem = CreateWidgetByType<HeroPlanHeroItem>(m_tfHeroItem.get());
    if (m_heroPlanHeroItem) m_heroPlanHeroItem->RefreshData(hero);
    AdjustIconNum(&m_heroStarUpStageStepItems, m_maxStepItemNum, m_tfStarUpStageInfo.get(), m_itemStarUpStage.get());
    for (size_t i = 0; i < m_heroStarUpStageStepItems.size(); ++i) {
        HeroStarUpStageStepItem* step = m_heroStarUpStageStepItems[i];
        // Stages count from 1 while the list counts from 0, so the four steps get stages 1, 2, 3
        // and 4.
        step->Init(static_cast<uint32_t>(i + 1), hero);
        // Indexes 2 and 3, which are stages 3 and 4, are the mirrored ones.
        if (i >= 2) step->ChangeRotation(true);
    }
}

// ---- stage window ----

void HeroStarUpStageUI::ScriptGenerator() {
    m_tfAttr = FindChild("bg/m_tfAttr");
    m_itemAttr = HeroUi::ObjectAt(*this, "bg/m_tfAttr/m_itemAttr");
    HeroUi::SetActive(m_itemAttr.get(), false);
    m_goNoActivate = HeroUi::ObjectAt(*this, "bg/m_goNoActivate");
    m_hlayCostInfo = FindChild("bg/m_goNoActivate/m_hlayCostInfo");
    m_btnConfirm = FindChildComponent<Engine::Button>("bg/m_goNoActivate/m_btnConfirm");
    m_tfRedNode = HeroUi::ObjectAt(*this, "bg/m_goNoActivate/m_btnConfirm/m_tfRedNode");
    m_tfMaterialInfo = FindChild("bg/m_goNoActivate/m_tfMaterialInfo");
    m_goActivate = HeroUi::ObjectAt(*this, "bg/m_goActivate");
    m_tfCommon = FindChild("bg/m_tfCommon");
}

void HeroStarUpStageUI::BindMemberProperty() {
    if (m_btnConfirm) m_btnConfirm->onClick.AddListener([this] { OnClickConfirmBtn(); });
    if (m_hlayCostInfo) m_costItem = CreateWidgetByType<CostItem>(m_hlayCostInfo.get());
    if (m_tfRedNode) m_redStarUpNoteIcon = CreateWidgetByType<RedNoteIcon>(m_tfRedNode->transform(), true);
}

void HeroStarUpStageUI::OnCreate() {
    if (m_tfCommon) m_popup = CreateWidget<CommonPopUpWindowBG>(m_tfCommon->sceneObject());
    // The frame's close button comes back through this callback to OnClickCloseBtn, so closing the
    // window stays in one place.
    if (m_popup) m_popup->Init(kTitleText, [this] { OnClickCloseBtn(); }, CommonPopWindowType::Small, true);
}

void HeroStarUpStageUI::OnClickCloseBtn() { Close(); }

void HeroStarUpStageUI::RegisterEvent() {
    // The grids hold the picks, so redrawing the window from m_pickGridInfo is enough to show a
    // new selection.
    AddUIEvent(IHeroUI_Event::OnSelectMaterial(), [this] { UpdatePage(); });
}

void HeroStarUpStageUI::Init(const HeroDataEntryPtr& hero, uint32_t stage) {
    // The window may open some time after the press, so the hero is looked up again before its
    // star is used to find the config row.
    m_herodataEntry = CurrentEntry(hero);
    m_stage = stage;
    if (!m_herodataEntry) return;
    m_heroStarGrowUpConfig = HeroConfigMgr::Instance().GetHeroStarGrowUpConfig(m_herodataEntry->HeroId, m_herodataEntry->Star, stage);
    if (m_heroStarGrowUpConfig == nullptr) {
        Engine::Debug::LogError(StringFormat::Format("hero {0} has no stage {1} at star {2}", m_herodataEntry->HeroId, stage,
                                                     m_herodataEntry->Star));
    } else {
        const auto& costs = m_heroStarGrowUpConfig->HeroStarUpCostList;
        // Makes one grid for each filled cost entry. The size test keeps a repeated Init from
        // adding them again: with two filled entries and two grids, 2 < 1 and 2 < 2 are both
        // false, so the grids and their picks stay.
        for (size_t p = 0; p < costs.size(); ++p)
            if (costs[p].Type != 0 && m_pickGridInfo.size() < p + 1)
                m_pickGridInfo.push_back(std::make_shared<HeroStarUpGridInfo>(static_cast<int32_t>(p), costs[p]));
    }
    UpdatePage();
    // Has to follow the assignment of m_stage, which is the key the red dot is bound with.
    RefreshRedNode();
}

void HeroStarUpStageUI::SetIsActState(bool active) {
    // The two parts always get opposite states, so the cost, materials and confirm button
    // disappear together once the stage is active.
    HeroUi::SetActive(m_goActivate.get(), active);
    HeroUi::SetActive(m_goNoActivate.get(), !active);
}

void HeroStarUpStageUI::RefreshRedNode() {
    std::shared_ptr<RedNoteBaseItem> node = RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedHeroStarUp);
    if (node && m_redStarUpNoteIcon) m_redStarUpNoteIcon->Bind(node->GetDynamicChild(m_stage, "RedNoteDynamicItem"), RedNoteType::All);
}

void HeroStarUpStageUI::UpdatePage() {
    UpdateAttrLst();
    const bool known = m_herodataEntry && m_heroStarGrowUpConfig != nullptr;
    // A stage without its row has nothing to pay and cannot be activated.
    HeroUi::SetActive(m_btnConfirm.get(), known);
    if (!known) {
        // Takes away the slots of an earlier refresh, so that none of them goes on showing a grid
        // for a stage that cannot be paid.
        AdjustIconNum(&m_starLvUpMts, 0, m_tfMaterialInfo.get());
        if (m_costItem) m_costItem->Show(false);
        return;
    }
    AdjustIconNum(&m_starLvUpMts, static_cast<int>(m_pickGridInfo.size()), m_tfMaterialInfo.get());
    for (size_t i = 0; i < m_starLvUpMts.size() && i < m_pickGridInfo.size(); ++i) {
        HeroStarLvUpMtItem* slot = m_starLvUpMts[i];
        slot->SetCostTextNumColorIsGreen(true);
        // Makes this window the owner of the slot, the HeroMaterialOwner that knows what the other
        // grids have already used. It is set before RefreshItem fills the slot.
        slot->SetItemParentUI(this);
        slot->SetItemScale(kSlotScale);
        slot->RefreshItem(m_herodataEntry, m_pickGridInfo[i], m_heroStarGrowUpConfig);
    }
    if (m_costItem) {
        // Follows the same rule as SendGridStarUp: with a CostItemID of 0 nothing is charged, so
        // no cost is shown.
        m_costItem->Show(m_heroStarGrowUpConfig->CostItemID != 0);
        if (m_heroStarGrowUpConfig->CostItemID != 0) {
            m_costItem->RefreshData(m_heroStarGrowUpConfig->CostItemID, m_heroStarGrowUpConfig->CostNum);
            m_costItem->SetTextOutline("000000");
        }
    }
}

void HeroStarUpStageUI::UpdateAttrLst() {
    std::vector<const ResDef::ResAttrImpactData*> attrs;
    // An entry with AddType 0 and a DataType of 0 or less is an empty place in the list and gets
    // no line. The pointers lead into the config row and are used only within this call.
    if (m_heroStarGrowUpConfig != nullptr)
        for (const ResDef::ResAttrImpactData& a : m_heroStarGrowUpConfig->AttrList)
            if (a.AddType != 0 || a.DataType > 0) attrs.push_back(&a);
    AdjustIconNum(&m_attrItemLst, static_cast<int>(attrs.size()), m_tfAttr.get(), m_itemAttr.get());
    for (size_t i = 0; i < m_attrItemLst.size() && i < attrs.size(); ++i) {
        HeroUpMinStarAttrItem* line = m_attrItemLst[i];
        std::unique_ptr<AttrDisplayInfo> info = AttrHelper::GetAttrDisplayInfo(attrs[i]->DataType, attrs[i]->Value, attrs[i]->AddType, false);
        if (!info) continue;
        std::string name = info->attrName;
        // Removes every space in the name, not just those at the ends, so "A B C" becomes "ABC" in
        // the line.
        std::erase(name, ' ');
        line->UpdateItem(G::R(kAttrLineText, name, info->strVal));
    }
}

// Looks at the materials only; whether the cost item suffices is checked when the request is sent.
bool HeroStarUpStageUI::IsEnoughStarUp() const {
    return m_heroStarGrowUpConfig != nullptr && GridsCoverCosts(*m_heroStarGrowUpConfig, m_pickGridInfo);
}

void HeroStarUpStageUI::OnClickConfirmBtn() {
    if (!m_herodataEntry || m_heroStarGrowUpConfig == nullptr) return;
    HeroDataEntryPtr hero = m_herodataEntry;
    const uint32_t stage = m_stage;
    // The answer may come after the window is gone. The callback holds this as a plain pointer, so
    // it may touch the window only after this weak pointer shows that m_life still exists.
    std::weak_ptr<bool> life = m_life;
    // If a check fails, no callback runs and the window stays open with its picks, so the player
    // can add what is short.
    SendGridStarUp(hero->HeroNO, *m_heroStarGrowUpConfig, m_pickGridInfo,
                   [this, life, hero, stage] {
                       if (UIManager* mgr = UISys::Mgr())
                           mgr->ShowWindowAsync<HeroMinStarReachUI>([hero, stage](HeroMinStarReachUI* w) {
                               if (w) w->InitUI(hero, stage);
                           }, false, true);
                       // Raised whether or not the window still exists, because the steps of the
                       // stage row listen for it and have to show the new state.
                       if (auto* ui = GameEvent::Get<IHeroUI>()) ui->OnMainPlayerHeroStarUplv();
                       if (!life.expired()) Close();
                   },
                   stage);
}

std::vector<uint32_t> HeroStarUpStageUI::GetCurTypeNeedFilterHeroMts(int gridIndex) const {
    // The grids are read at the time of the call, so the answer follows the current picks without
    // a second list to keep in step.
    return OtherGridsHeroNos(m_pickGridInfo, gridIndex);
}

std::map<uint32_t, uint32_t> HeroStarUpStageUI::GetCurTypeNeedFilterItemId(int gridIndex) const {
    return OtherGridsItemUnits(m_pickGridInfo, gridIndex);
}

// ---- stage reached ----

void HeroMinStarAttrItem::UpdateItem(int32_t attrId, float before, float after, bool even) {
    // Set on every call and not only for even lines, because a reused line may have had the other
    // background before.
    HeroUi::SetActive(m_goBg.get(), even);
    std::unique_ptr<AttrDisplayInfo> was = AttrHelper::GetAttrDisplayInfo(attrId, before, 1, false);
    std::unique_ptr<AttrDisplayInfo> now = AttrHelper::GetAttrDisplayInfo(attrId, after, 1, false);
    // Both values must have a display form; if either is missing, the line's texts and icon are
    // left alone. Icon and name come from the earlier value, as both belong to the same attribute.
    if (!was || !now) return;
    HeroUi::SetSprite(m_dimgIcon.get(), was->iconName);
    HeroUi::SetText(m_textAttrName.get(), was->attrName);
    HeroUi::SetText(m_textCurVal.get(), was->strVal);
    HeroUi::SetText(m_textNextVal.get(), now->strVal);
}

void HeroMinStarReachUI::ScriptGenerator() {
    m_textName = FindChildComponent<Engine::Text>("bg/m_textName");
    m_tfAttr = FindChild("bg/m_tfAttr");
    m_itemAttr = HeroUi::ObjectAt(*this, "bg/m_tfAttr/m_itemAttr");
    HeroUi::SetActive(m_itemAttr.get(), false);
}

void HeroMinStarReachUI::InitUI(const HeroDataEntryPtr& entry, uint32_t stage) {
    HeroDataEntryPtr hero = CurrentEntry(entry);
    if (!hero) return;
    HeroUi::SetText(m_textName.get(), G::R(UICommonCfg::GetHeroMinStarName(static_cast<int>(stage))));
    const ResDef::HeroStarGrowUpConfig* cfg = HeroConfigMgr::Instance().GetHeroStarGrowUpConfig(hero->HeroId, hero->Star, stage);
    // Without a config row there are no attributes to compare, so the popup closes itself instead
    // of standing there with only a name.
    if (cfg == nullptr) {
        Close();
        return;
    }
    std::vector<int32_t> ids;
    // Generic so that it can take both attribute lists. Because ids is shared, an attribute found
    // in both gets one line, at the place where it was first seen, and only attributes with
    // AttrPanelShowType 1 are taken.
    auto list = [&ids](const auto& attrs) {
        for (const ResDef::ResAttrImpactData& a : attrs) {
            const ResDef::AttrDataConfig* c = AttrDataConfigMgr::Instance().GetAttrDataConfigByAttrID(a.DataType);
            if (c != nullptr && c->AttrPanelShowType == 1 && std::find(ids.begin(), ids.end(), c->AttrID) == ids.end())
                ids.push_back(c->AttrID);
        }
    };
    list(cfg->AttrList);
    list(cfg->CommAttrList);
    std::vector<uint32_t> before = hero->MinStarList();
    // Taking the stage out first gives the same comparison whether or not the record has it
    // already. For stage 2, the lists 1, 2 and 1 both lead to 1 before and 1, 2 after.
    if (auto it = std::find(before.begin(), before.end(), stage); it != before.end()) before.erase(it);
    std::vector<uint32_t> after = before;
    after.push_back(stage);
    // Clears what an earlier InitUI may have left in the managers, which live as long as the
    // window, so that old impacts do not count in the new totals.
    m_lastMinStarAttrMgr.ClearImpact();
    m_nowMinStarAttrMgr.ClearImpact();
    // Hero, level and star are the same in both calls, and only the stage list differs, so the
    // difference between the two results is what this stage adds. Each call has its own manager to
    // keep the two sets of impacts apart.
    const HeroActorAttrData was = hero->GetHeroAttrData(m_lastMinStarAttrMgr, hero->HeroId, hero->HeroLv, hero->Star, before);
    const HeroActorAttrData now = hero->GetHeroAttrData(m_nowMinStarAttrMgr, hero->HeroId, hero->HeroLv, hero->Star, after);
    AdjustIconNum(&m_attrItemLst, static_cast<int>(ids.size()), m_tfAttr.get(), m_itemAttr.get());
    // Lines and ids run in step, and i % 2 == 0 gives the background to the first, third and fifth
    // line, and so on.
    for (size_t i = 0; i < m_attrItemLst.size() && i < ids.size(); ++i)
        m_attrItemLst[i]->UpdateItem(ids[i], was.GetValueByAttrID(ids[i]), now.GetValueByAttrID(ids[i]), i % 2 == 0);
}

}  // namespace KyvGame
