/*
 * Runs the window that recasts a badge's skills and lets the user choose between the resulting
 * schemes. SetValue stores the badge and its config, then RefreshUI fetches any pending recast
 * result for the badge's GID and redraws the icon, skill panels, lucky tip and buttons from it.
 * Whether m_recastData is set decides the layout: one panel with the current skills, or two
 * schemes to choose from. The buttons only send requests through BadgeNetMgr; the window changes
 * when the events registered in RegisterEvent arrive.
 */
#include "features/badges/BadGeRecastUI.h"

#include <algorithm>

#include "config/schema/Badge.h"
#include "config/schema/Item.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/text/TextConfigMgr.h"
#include "features/badges/BadgeConfigMgr.h"
#include "features/badges/BadgeHooks.h"
#include "features/badges/BadgeItem.h"
#include "features/badges/BadgeNetMgr.h"
#include "features/badges/BadgeSkillPreviewUI.h"
#include "features/badges/BadgeTipsUI.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "protocol/schema/Item.h"
#include "session/player/ActorHelper.h"
#include "ui/common/CostItem.h"
#include "ui/common/GetRewardUI.h"
#include "ui/common/RewardItem.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

namespace {

constexpr const char* kRecastAffordable = "#129434";
constexpr const char* kRecastShort = "#FB5847";
constexpr float kRecastTextGrey = 0.18431373f;
constexpr uint32_t kRecastBooty = static_cast<uint32_t>(ResDef::BootyItemType::BOOTY_ITEM_TYPE_GOODS);

// Drops ids that are zero or negative and ids without a config, so the result has zero to two rows
// and a position in it need not match the slot in ids: {0, 12} gives at most one row, at position
// 0.
std::vector<const ResDef::HuiZhangSkillConfig*> SkillRows(const std::array<int32_t, 2>& ids) {
    std::vector<const ResDef::HuiZhangSkillConfig*> rows;
    for (int32_t id : ids)
        if (id > 0)
            if (const auto* row = BadgeConfigMgr::Instance().GetHuiZhangSkillConfig(id)) rows.push_back(row);
    return rows;
}

}  // namespace

// ---- one scheme

void BadgeRecastSkillItem::ScriptGenerator() {
    m_textTitle = FindChildComponent<Engine::Text>("topImg/m_textTitle");
    m_goCurBadGe = HeroUi::ObjectAt(*this, "topImg/m_goCurBadGe");
    m_goNew = HeroUi::ObjectAt(*this, "topImg/m_goNew");
    m_goYellow = HeroUi::ObjectAt(*this, "content/m_goYellow");
    m_goSelect = HeroUi::ObjectAt(*this, "content/m_btnSelect/m_goSelect");
    m_tfSkills = FindChild("content/m_tfSkills");
    m_itemSkill = HeroUi::ObjectAt(*this, "content/m_tfSkills/m_itemSkill");
    m_btnSelect = FindChildComponent<Engine::Button>("content/m_btnSelect");
    m_tfEffectRoot = FindChild("content/m_tfEffectRoot");
}

void BadgeRecastSkillItem::OnCreate() {
    HeroUi::SetText(m_textTitle.get(), G::R(kTextTitle));
    HeroUi::SetActive(m_itemSkill.get(), false);
    // Added once; it reads the callback and index at click time, so UpdateItem can change both
    // without adding listeners.
    if (m_btnSelect) m_btnSelect->onClick.AddListener([this] {
            if (m_selectCB) m_selectCB(m_curIndex);
        });
}

// Sets the panel up for one scheme. With isNew the panel shows the new mark and the select button,
// otherwise the current-badge mark and no button, so only pending schemes can be chosen. The index
// is what a click reports back.
void BadgeRecastSkillItem::UpdateItem(const std::array<int32_t, 2>& skillIds, int32_t index, bool isNew, std::function<void(int32_t)> selectCB,
                                      bool isKeep, bool isContinue) {
    m_curIndex = index;
    m_selectCB = std::move(selectCB);
    HeroUi::SetActive(m_goNew.get(), isNew);
    HeroUi::SetActive(m_btnSelect.get(), isNew);
    HeroUi::SetActive(m_goCurBadGe.get(), !isNew);
    m_skillCfgLst = SkillRows(skillIds);
    // Advanced skills first.
    std::stable_sort(m_skillCfgLst.begin(), m_skillCfgLst.end(), [](const auto* a, const auto* b) { return a->SkillGear > b->SkillGear; });
    // Comes after the sort, because icon i takes row i. Skipped ids leave no empty icon.
    AdjustIconNum(&m_itemList, static_cast<int>(m_skillCfgLst.size()), m_tfSkills.get(), m_itemSkill.get());
    for (size_t i = 0; i < m_itemList.size(); ++i)
        if (m_itemList[i]) m_itemList[i]->Init(m_skillCfgLst[i], isKeep, isContinue);
    // The skill icons play the effect; the panel keeps none of its own.
    if (m_effectBadgeRefresh) DestroyUIEffect(m_effectBadgeRefresh);
    // Clears the handle once the effect is destroyed, so the next UpdateItem does not destroy it
    // again.
    m_effectBadgeRefresh.reset();
}

void BadgeRecastSkillItem::UpdateSelectStates(int32_t choice) {
    // A choice of -1 means nothing is chosen and clears the marks on every panel; a choice of 1
    // lights only the panel whose index is 1.
    const bool chosen = choice >= 0 && choice == m_curIndex;
    HeroUi::SetActive(m_goYellow.get(), chosen);
    HeroUi::SetActive(m_goSelect.get(), chosen);
}

// ---- window

void BadGeRecastUI::ScriptGenerator() {
    m_tfCommon = FindChild("contentBg/m_tfCommon");
    m_tfReward = FindChild("contentBg/info/badgeBg/m_itemReward");
    m_btnInfo = FindChildComponent<Engine::Button>("contentBg/info/badgeBg/m_btnInfo");
    m_tfAttachSkill = FindChild("contentBg/info/m_tfAttachSkill");
    m_itemSkill = HeroUi::ObjectAt(*this, "contentBg/info/m_tfAttachSkill/m_itemSkill");
    m_goTipsBg = HeroUi::ObjectAt(*this, "contentBg/info/m_goTipsBg");
    m_textTips = FindChildComponent<Engine::Text>("contentBg/info/m_goTipsBg/m_textTips");
    m_btnSkillPreView = FindChildComponent<Engine::Button>("contentBg/info/m_btnSkillPreView");
    m_textSkillPreview = FindChildComponent<Engine::Text>("contentBg/info/m_btnSkillPreView/m_textSkillPreview");
    m_btnContinue = FindChildComponent<Engine::Button>("contentBg/info/btnBg/m_btnContinue");
    m_textContinue = FindChildComponent<Engine::Text>("contentBg/info/btnBg/m_btnContinue/m_textContinue");
    m_tfCostInfo = FindChild("contentBg/info/btnBg/m_btnContinue/m_tfCostInfo");
    m_btnKeep = FindChildComponent<Engine::Button>("contentBg/info/btnBg/m_btnKeep");
    m_goRule = HeroUi::ObjectAt(*this, "contentBg/info/m_goRule");
}

void BadGeRecastUI::BindMemberProperty() {
    if (m_btnContinue) m_btnContinue->onClick.AddListener([this] { OnClickContinue(); });
    if (m_btnKeep) m_btnKeep->onClick.AddListener([this] { OnClickKeep(); });
    if (m_btnInfo) m_btnInfo->onClick.AddListener([this] { OpenBadgeTips(); });
    if (m_btnSkillPreView) m_btnSkillPreView->onClick.AddListener([] { BadgeSkillPreviewUI::Open(); });
}

// The data events can arrive before a badge has been set; RefreshUI then returns at once.
void BadGeRecastUI::RegisterEvent() {
    AddUIEvent(IBadgeUI_Event::OnNotifyBadgeData(), this, &BadGeRecastUI::RefreshUI);
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerBagDataChange(), this, &BadGeRecastUI::RefreshUI);
    AddUIEvent(IBadgeUI_Event::OnRecastSuccess(), this, &BadGeRecastUI::OnRecastSuccess);
}

void BadGeRecastUI::OnCreate() {
    // No scheme is chosen at first, and OnClickKeep refuses to send until one is.
    m_selectIndex = -1;
    HeroUi::SetText(m_textSkillPreview.get(), G::R(kTextPreview));
    HeroUi::SetActive(m_itemSkill.get(), false);
    if (m_tfCommon) m_popup = CreateWidget<CommonPopUpWindowBG>(m_tfCommon->sceneObject());
    if (m_popup) {
        m_popup->Init(G::R(kTextTitle), [this] { Close(); }, CommonPopWindowType::Middle, true);
        m_popup->BindRuleClickAction([this] {
            // The hook is optional; while it is not set, a click on the rule button does nothing.
            if (!BadgeHooks::ShowRuleTips) return;
            Engine::Transform* anchor = m_goRule ? m_goRule->transform() : nullptr;
            // Without the anchor object the tip is placed at a default position.
            BadgeHooks::ShowRuleTips(anchor ? anchor->position() : Engine::Vector3{}, kTextRecast, kTextRuleContent);
        });
    }
    if (m_tfReward) m_badgeItem = CreateWidgetByType<RewardItemEx>(m_tfReward.get());
    if (m_badgeItem) {
        HeroUi::SetScale(m_badgeItem->transform(), 0.8f);
        m_badgeItem->SetCallBack([this](RewardItemEx*) { OpenBadgeTips(); });
    }
}

// A null badge closes the window instead of showing an empty one. The config is looked up before
// RefreshUI because the lucky tip and the costs both read it; it may be null, and they then show
// no tip and no costs.
void BadGeRecastUI::SetValue(BadgeParamPtr badge) {
    if (!badge) {
        Close();
        return;
    }
    m_badgeParam = std::move(badge);
    m_curBadgeCfg = BadgeConfigMgr::Instance().GetHuiZhangConfig(m_badgeParam->BadgeID);
    RefreshUI();
}

void BadGeRecastUI::SetValue(const net::CSHuiZhangDetail* detail, uint32_t gid) {
    if (detail == nullptr) {
        Close();
        return;
    }
    // Copies the detail into a BadgeParam of the window's own, so it does not depend on how long
    // the caller's detail lives, and then takes the same path as the other overload.
    auto own = std::make_shared<BadgeParam>();
    BadgeDataMgr::CopyDataToBadgeParam(gid, *own, *detail);
    SetValue(own);
}

void BadGeRecastUI::OpenBadgeTips() {
    // The callback runs later and captures this local copy instead of the window, so the badge
    // stays alive and the window may already be gone by then.
    BadgeParamPtr badge = m_badgeParam;
    if (!badge) return;
    UISys::Mgr()->ShowWindowAsync<BadgeTipsUI>([badge](BadgeTipsUI* w) {
        if (w) w->InitByBadgeParam(badge, true, false);
    });
}

void BadGeRecastUI::RefreshUI() {
    if (!m_badgeParam) return;
    // Fetched first, since everything below depends on whether a result is pending. It is null
    // when there is none.
    m_recastData = BadgeDataMgr::Instance().GetBadgeRecastData(m_badgeParam->ItemGID);
    // The icon's effect counts the skills of the panels shown before this redraw.
    m_skillCfgLst.clear();
    // Has to run before UpdateSkills, which changes the number of panels. On the first call there
    // are none and the count is 0; when a result arrives while one panel is shown, only the skills
    // of scheme 0 are counted.
    for (size_t i = 0; i < m_recastSkillItemLst.size(); ++i) {
        const BadgeParamPtr scheme = m_recastData && i < m_recastData->BadgeParams.size() ? m_recastData->BadgeParams[i] : nullptr;
        // With a result pending, a missing scheme stands for two zero ids, which SkillRows drops;
        // it does not fall back to the badge's own skills. Those are used only when nothing is
        // pending.
        const auto rows = SkillRows(m_recastData ? (scheme ? scheme->SkillIDList : std::array<int32_t, 2>{}) : m_badgeParam->SkillIDList);
        m_skillCfgLst.insert(m_skillCfgLst.end(), rows.begin(), rows.end());
    }
    if (m_badgeItem) {
        m_badgeItem->InitItem(static_cast<uint32_t>(m_badgeParam->BadgeID), 1, static_cast<int32_t>(kRecastBooty), true, true, m_isKeep,
                              static_cast<int32_t>(m_skillCfgLst.size()));
        m_badgeItem->SetCallBack([this](RewardItemEx*) { OpenBadgeTips(); });
    }
    UpdateSkills();
    UpdateLuckyTips();
    UpdateBtns();
}

// Reads m_recastData and m_badgeParam without fetching them, so it relies on RefreshUI having set
// both.
void BadGeRecastUI::UpdateSkills() {
    const bool pending = m_recastData != nullptr;
    HeroUi::SetActive(m_btnInfo.get(), pending);
    AdjustIconNum(&m_recastSkillItemLst, pending ? 2 : 1, m_tfAttachSkill.get(), m_itemSkill.get());
    for (size_t i = 0; i < m_recastSkillItemLst.size(); ++i) {
        BadgeRecastSkillItem* panel = m_recastSkillItemLst[i];
        if (panel == nullptr) continue;
        std::array<int32_t, 2> ids = m_badgeParam->SkillIDList;
        if (pending) ids = m_recastData->BadgeParams[i] ? m_recastData->BadgeParams[i]->SkillIDList : std::array<int32_t, 2>{};
        panel->UpdateItem(ids, static_cast<int32_t>(i), pending, [this](int32_t index) { SelectScheme(index); }, m_isKeep, m_isContinue);
        // Applies the stored choice again, because a redraw does not reset m_selectIndex and the
        // panels may be new.
        panel->UpdateSelectStates(m_selectIndex);
    }
}

// Only stores the choice and moves the marks; nothing is sent until OnClickKeep.
void BadGeRecastUI::SelectScheme(int32_t index) {
    m_selectIndex = index;
    for (BadgeRecastSkillItem* panel : m_recastSkillItemLst)
        if (panel) panel->UpdateSelectStates(m_selectIndex);
}

void BadGeRecastUI::UpdateLuckyTips() {
    const int32_t lucky = m_curBadgeCfg ? m_curBadgeCfg->LuckyRecastCnt : 0;
    HeroUi::SetActive(m_goTipsBg.get(), lucky > 0);
    // Also protects the lines below: a null config gives lucky 0, so m_curBadgeCfg is set from
    // here on.
    if (lucky <= 0) return;
    // Counted within the current period, so a count past the period still reads right.
    const int32_t done = BadgeDataMgr::Instance().GetBadgeRecastCnt(m_curBadgeCfg->Quality);
    // Recasts left before the lucky one. With lucky 10 and done 23, the place in the period is 3
    // and left is 10 - 1 - 3 = 6; with done 9, left is 0 and the config's own text is shown.
    // Adding lucky and taking the remainder again keeps a negative count in range: -1 becomes 9.
    // So left stays between 0 and lucky - 1.
    const int32_t left = lucky - 1 - ((done % lucky) + lucky) % lucky;
    HeroUi::SetText(m_textTips.get(), left == 0 ? m_curBadgeCfg->HuiZhangLuckyDesc : G::R(kTextLuckyIn, left));
}

// Besides drawing the buttons, this builds m_costDataLst, which OnClickContinue checks later.
// Without a cost config the list stays empty and the continue button sends nothing.
void BadGeRecastUI::UpdateBtns() {
    const bool pending = m_recastData != nullptr;
    HeroUi::SetActive(m_btnKeep.get(), pending);
    HeroUi::SetText(m_textContinue.get(), G::R(pending ? kTextContinue : kTextRecast));
    m_costDataLst.clear();
    const ResDef::HuiZhangRecastConsumeConfig* cost =
        m_curBadgeCfg ? BadgeConfigMgr::Instance().GetHuiZhangRecastConsumeConfig(m_curBadgeCfg->Quality) : nullptr;
    if (cost != nullptr) {
        for (const auto& e : cost->ItemList)
            if (e.ItemID != 0 && e.ItemCnt != 0) m_costDataLst.push_back({static_cast<int32_t>(e.ItemID), static_cast<int32_t>(e.ItemCnt), 1});
        for (const auto& e : cost->CurrencyList) {
            // Items have taken their places already; currencies are added only until the list
            // holds MAX_COST_NUM lines.
            if (m_costDataLst.size() >= MAX_COST_NUM) break;
            if (e.CurrencyType != 0 && e.CurrencyCnt != 0) m_costDataLst.push_back({e.CurrencyType, e.CurrencyCnt, 2});
        }
    }
    AdjustIconNum(&m_curCostList, static_cast<int>(m_costDataLst.size()), m_tfCostInfo.get());
    const Engine::Color grey{kRecastTextGrey, kRecastTextGrey, kRecastTextGrey, 1};
    for (size_t i = 0; i < m_curCostList.size(); ++i) {
        CostItem* item = m_curCostList[i];
        const BadgeCostLine& line = m_costDataLst[i];
        if (item == nullptr) continue;
        // Clamped before the cast, since a negative amount would turn into a huge unsigned one: -1
        // would become 4294967295.
        const auto need = static_cast<uint32_t>(std::max(line.Num, 0));
        // The kind selects the overload: RewardID is an item id for 1 and a currency type
        // otherwise.
        if (line.ItemType == 1) {
            item->RefreshData(static_cast<uint32_t>(line.RewardID), need, kRecastAffordable, kRecastShort, grey);
        } else {
            item->RefreshData(static_cast<ResDef::CurrencyType>(line.RewardID), need, kRecastAffordable, kRecastShort, grey);
        }
    }
}

void BadGeRecastUI::OnClickContinue() {
    // The flags are set before the early returns, so they record the last button pressed even when
    // nothing is sent; the next redraw passes them to the icon and the panels.
    m_isKeep = false;
    m_isContinue = true;
    if (m_costDataLst.empty() || !m_badgeParam) return;
    // Every cost line must be covered before the request goes out; the first shortage ends the
    // click, so later lines are not checked.
    for (const BadgeCostLine& line : m_costDataLst) {
        const auto need = static_cast<uint32_t>(std::max(line.Num, 0));
        const bool enough = line.ItemType == 1 ? ActorHelper::CheckItemEnough(static_cast<uint32_t>(line.RewardID), need, true)
                                               : ActorHelper::CheckCurrencyEnough(line.RewardID, need, true);
        if (!enough) return;
    }
    BadgeNetMgr::Instance().RecastBadgeReq(m_badgeParam->ItemGID);
}

// Confirms the chosen scheme of a pending result. Without a result there is nothing to confirm and
// the click ends silently; with a result but no choice the user gets a tip.
void BadGeRecastUI::OnClickKeep() {
    m_isKeep = true;
    m_isContinue = false;
    if (!m_recastData || !m_badgeParam) return;
    if (m_selectIndex < 0) return BadgeUi::ShowTip(kTextChooseFirst);
    // The index sent is the scheme's position in BadgeParams, the same one its panel was given in
    // UpdateSkills.
    BadgeNetMgr::Instance().RecastBadgeConfirmReq(m_badgeParam->ItemGID, m_selectIndex);
}

}  // namespace KyvGame
