/*
 * Shows what a hero gives back when its levels or stars are undone, and sends the request to undo
 * them. GetClearHeroLevelItem turns a level into a merged list of ids and amounts, and
 * ShowRefundIcons draws its entries; both windows build their previews from this pair.
 * HeroRebirthUI sends on the button click, while HeroDecomposeDetialUI has two tabs and asks for
 * confirmation first. There, SetData stores the hero, the resonance flag and the stage 0 rollback
 * row, so it has to run before SetMaterials draws the star tab. ScriptGenerator must precede
 * BindMemberProperty, which skips null widgets.
 */
#include "features/heroes/screens/HeroRebirthUI.h"

#include <algorithm>
#include <memory>

#include "config/mgr/HeroConfigMgr.h"
#include "config/mgr/ParamConfigMgr.h"
#include "config/mgr/ShopConfigMgr.h"
#include "config/schema/Hero.h"
#include "config/schema/Item.h"
#include "config/schema/Misc.h"
#include "config/schema/Param.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/services/CoreHooks.h"
#include "core/text/TextConfigMgr.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "features/heroes/data/HeroDataMgr.h"
#include "features/heroes/data/HeroDataUtil.h"
#include "features/heroes/data/HeroNetMgr.h"
#include "features/heroes/data/HeroRoleData.h"
#include "features/heroes/screens/HeroItem.h"
#include "features/heroes/screens/HeroPlanPageItem.h"
#include "features/heroes/screens/HeroRewardFace.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "session/player/ActorHelper.h"
#include "session/player/PlayerData.h"
#include "ui/common/BootyHelper.h"
#include "ui/common/CommonDialogs.h"
#include "ui/common/CostItem.h"
#include "ui/common/RewardItem.h"
#include "ui/common/UICommonCfg.h"
#include "ui/framework/kit/UISpriteHelper.h"

namespace KyvGame {

namespace {

// Merges by id and keeps first-seen order, so adding (2, 100) and then (2, 50) leaves one entry
// (2, 150). Id 0 means no item and is dropped.
void AddRefund(HeroRefundList& list, uint32_t id, uint32_t amount) {
    if (id == 0) return;
    auto it = std::find_if(list.begin(), list.end(), [id](const auto& e) { return e.first == id; });
    if (it != list.end()) {
        it->second += amount;
    } else {
        list.emplace_back(id, amount);
    }
}

// The action is handed to the dialog and is not run here; if no ICommUI is registered, nothing is
// shown and the action is discarded.
void ShowResetConfirm(int32_t contentText, std::function<void()> action) {
    auto param = std::make_shared<CommonButtonTipUIParam>(G::R(contentText), G::R(HeroDecomposeDetialUI::kTipTitleText),
                                                          G::R(HeroDecomposeDetialUI::kRollbackBtnText), CommonButtonColor::ORANGE,
                                                          std::move(action));
    if (auto* ui = GameEvent::Get<ICommUI>()) ui->ShowCommonButtonTipUI(param);
}

}  // namespace

// Adds up the cost rows of the levels already paid for. The row for level N is the price of
// leaving N, so the hero's current level is excluded: level 4 sums rows 1, 2 and 3, and level 1
// gives an empty list.
HeroRefundList GetClearHeroLevelItem(uint32_t heroLevel) {
    HeroRefundList out;
    HeroConfigMgr& cfg = HeroConfigMgr::Instance();
    for (uint32_t level = 1; level < heroLevel; ++level) {
        const ResDef::LevelUpConsumedConfig* row = cfg.GetLevelUpConsumedCfg(level);
        // A gap in the table costs that level's refund but does not stop the sum.
        if (row == nullptr) continue;
        for (const ResDef::MoneyConsumed& m : row->MoneyConsumedList) AddRefund(out, m.ConsumedMoneyType, m.ConsumedNum);
        // Break items share the list with currencies, so the id alone has to tell them apart
        // later; ShowRefundIcons does that by range.
        if (row->BreakCostItemID != 0 && row->BreakCostItemNum != 0) AddRefund(out, row->BreakCostItemID, row->BreakCostItemNum);
    }
    return out;
}

void ShowRefundIcons(RewardItem& icon, uint32_t id, uint32_t amount) {
    std::unique_ptr<BootyBaseShowData> data;
    // Ids from 1 to CURRENCY_MAX are read as currencies, anything else as a goods item. An item
    // whose id fell in that range would be drawn as a currency.
    if (id >= 1 && id <= static_cast<uint32_t>(ResDef::CurrencyType::CURRENCY_MAX)) {
        data = BootyHelper::GetCurrencyBaseShowDataByCurrencyType(static_cast<int32_t>(id));
        // The currency lookup takes just the type, so the amount is filled in afterwards; the
        // goods lookup receives it as an argument.
        data->Num = static_cast<int32_t>(amount);
    } else {
        data = BootyHelper::GetBaseShowData(static_cast<int32_t>(id), static_cast<int32_t>(amount),
                                            static_cast<int32_t>(ResDef::BootyItemType::BOOTY_ITEM_TYPE_GOODS));
    }
    icon.InitItem(data.get(), false);
}

// ---- rebirth window ----

void HeroRebirthUI::ScriptGenerator() {
    m_textDesc = FindChildComponent<Engine::Text>("bg/m_textDesc");
    m_rectContent = FindChild("bg/m_rectContent");
    m_itemRewar = HeroUi::ObjectAt(*this, "bg/m_rectContent/m_itemRewar");
    // The placed icon serves as the template passed to AdjustIconNum in SetData, so it is hidden
    // itself.
    HeroUi::SetActive(m_itemRewar.get(), false);
    m_btnRecast = FindChildComponent<Engine::Button>("bg/m_btnRecast");
    m_textRecast = FindChildComponent<Engine::Text>("bg/m_btnRecast/m_textRecast");
    m_rectCostInfo = FindChild("bg/m_btnRecast/m_rectCostInfo");
    m_textTips = FindChildComponent<Engine::Text>("bg/m_textTips");
    m_btnClose = FindChildComponent<Engine::Button>("bg/m_btnClose");
}

void HeroRebirthUI::BindMemberProperty() {
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
    if (m_btnRecast) m_btnRecast->onClick.AddListener([this] {
        // The server checks the price.
        if (m_dataEntry) {
            const uint32_t no = m_dataEntry->HeroNO;
            // The span covers the single local number, which stays valid for the duration of this
            // call. The request takes a list, hence the length of 1.
            HeroNetMgr::Instance().SendHeroRebirt(std::span<const uint32_t>(&no, 1));
        }
        Close();
    });
}

// A null hero is stored and the labels keep their previous content; the recast button then closes
// the window without sending.
void HeroRebirthUI::SetData(const HeroDataEntryPtr& hero) {
    m_dataEntry = hero;
    if (!hero) return;
    HeroUi::SetText(m_textDesc.get(), G::R(kDescText, UICommonCfg::GetQualityColorText(static_cast<int>(hero->Quality)), hero->Name));
    const HeroRefundList refund = GetClearHeroLevelItem(hero->HeroLv);
    AdjustIconNum(&m_rewardItems, static_cast<int>(refund.size()), m_rectContent.get(), m_itemRewar.get());
    // Bounded by both sizes, so a row that ended up with fewer icons than refunds is not overrun.
    for (size_t i = 0; i < m_rewardItems.size() && i < refund.size(); ++i) ShowRefundIcons(*m_rewardItems[i], refund[i].first, refund[i].second);
    const int32_t free = ParamConfigMgr::Instance().GetIntParam(ResDef::FuncIdDef::HeroRebirthFreeNum);
    const int32_t used = HeroRoleData::RosterOrEmpty().RebornCnt();
    // The remaining count is clamped at zero: with 3 free and 5 used it shows 0 of 3, not -2.
    HeroUi::SetText(m_textTips.get(), G::R(kFreeCountText, std::max(free - used, 0), free));
    if (used < free) {
        HeroUi::SetActive(m_rectCostInfo.get(), false);
        HeroUi::SetText(m_textRecast.get(), G::R(kFreeBtnText));
        return;
    }
    HeroUi::SetActive(m_rectCostInfo.get(), true);
    HeroUi::SetText(m_textRecast.get(), G::R(kPaidBtnText));
    const int32_t priceId = ParamConfigMgr::Instance().GetIntParam(ResDef::FuncIdDef::HeroRebirthAddCostID);
    // The price tier counts paid rebirths from 1. With 3 free, used = 3 asks for tier 1 and used =
    // 5 for tier 3. The early return above guarantees that the tier is at least 1.
    const ResDef::LadderPriceConfig* price = LadderPriceCfgMgr::Instance().GetLadderPriceCfg(priceId, used - free + 1);
    // One cost entry when a price row exists, none otherwise, so a missing row leaves the cost
    // area without an entry.
    AdjustIconNum(&m_curCostList, price ? 1 : 0, m_rectCostInfo.get());
    if (price == nullptr || m_curCostList.empty()) return;
    const PlayerData* player = HeroCurPlayer();
    const uint32_t own = player ? player->GetMoney(price->CurrencyType) : 0;
    // A negative price is raised to 0 before the unsigned cast, since -1 would otherwise turn into
    // 4294967295.
    m_curCostList[0]->RefreshData(static_cast<ResDef::CurrencyType>(price->CurrencyType), own, static_cast<uint32_t>(std::max(price->CurrencyNum, 0)),
                                  "#129434", "#ea424a", "<color={0}>{1}</color><color=#603f2f>/{2}</color>");
    // Lays the cost row out again now that its entry has new text, so its size matches within the
    // same frame.
    if (auto* rect = Engine::RectTransform::Of(m_rectCostInfo.get())) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

// ---- reset window ----

void HeroDecomposeDetialUI::ShowReturnedCopies(RewardItem& icon, const HeroDataEntry& hero) {
    // The copies come back as the same hero at 5 stars; its level label counts them.
    constexpr uint32_t kReturnedStar = 5;
    icon.InitItem(hero.HeroId, 1, static_cast<int32_t>(ResDef::BootyItemType::BOOTY_ITEM_TYPE_HERO));
    auto* face = dynamic_cast<HeroRewardFace*>(icon.Face(static_cast<int32_t>(ResDef::BootyItemType::BOOTY_ITEM_TYPE_HERO)));
    if (face == nullptr || face->Hero() == nullptr) return;
    m_returnedHero = std::make_shared<HeroDataEntry>();
    // The copy count goes in the level argument: with 3 copies the label reads 3.
    m_returnedHero->UpdateNoActiveHero(hero.HeroId, m_rollbackCopies, kReturnedStar, true);
    face->Hero()->RefreshData(m_returnedHero);
}

void HeroDecomposeDetialUI::ScriptGenerator() {
    m_rectfunctionTab = FindChild("bg/m_rectfunctionTab");
    m_itemFunctionTab = HeroUi::ObjectAt(*this, "bg/m_rectfunctionTab/m_itemFunctionTab");
    HeroUi::SetActive(m_itemFunctionTab.get(), false);
    m_textTitle = FindChildComponent<Engine::Text>("bg/m_textTitle");
    m_textRule = FindChildComponent<Engine::Text>("bg/m_textRule");
    m_textCanot = FindChildComponent<Engine::Text>("bg/m_textCanot");
    m_tfScrollView = HeroUi::ObjectAt(*this, "bg/m_tfScrollView");
    m_tfRewardNode = FindChild("bg/m_tfScrollView/m_tfRewardNode");
    m_itemReward = HeroUi::ObjectAt(*this, "bg/m_tfScrollView/m_tfRewardNode/m_itemReward");
    HeroUi::SetActive(m_itemReward.get(), false);
    m_tfHero = FindChild("bg/m_tfHero");
    m_btnClearL = FindChildComponent<Engine::Button>("bg/m_btnClearL");
    m_textClearL = HeroUi::ObjectAt(*this, "bg/m_btnClearL/m_textClearL");
    m_textClearLGray = HeroUi::ObjectAt(*this, "bg/m_btnClearL/m_textClearLGray");
    m_btnClearS = FindChildComponent<Engine::Button>("bg/m_btnClearS");
    m_textClearS = HeroUi::ObjectAt(*this, "bg/m_btnClearS/m_textClearS");
    m_textClearSGray = HeroUi::ObjectAt(*this, "bg/m_btnClearS/m_textClearSGray");
    m_hlayCostInfo = FindChild("bg/m_btnClearS/m_hlayCostInfo");
    m_btnClose = FindChildComponent<Engine::Button>("bg/m_btnClose");
    m_btnBGClose = FindChildComponent<Engine::Button>("m_btnBGClose");
}

void HeroDecomposeDetialUI::BindMemberProperty() {
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
    if (m_btnBGClose) m_btnBGClose->onClick.AddListener([this] { Close(); });
    if (m_btnClearL) m_btnClearL->onClick.AddListener([this] { OnClickClearLBtn(); });
    if (m_btnClearS) m_btnClearS->onClick.AddListener([this] { OnClickClearSBtn(); });
    if (m_hlayCostInfo) {
        m_costItem = CreateWidgetByType<CostItem>(m_hlayCostInfo.get());
        // Stays hidden until RefreshCost finds a rollback row with a cost.
        if (m_costItem) m_costItem->Show(false);
    }
}

void HeroDecomposeDetialUI::RegisterEvent() {
    // A bag change can alter whether the player can pay, so the cost is redrawn while the window
    // is open.
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerBagDataChange(), [this] { RefreshCost(); });
}

void HeroDecomposeDetialUI::OnCreate() {
    AdjustIconNum(&m_planTabNodeList, 2, m_rectfunctionTab.get(), m_itemFunctionTab.get());
    // The order here fixes the tab positions: index 0 is the level tab and index 1 the star tab,
    // as the two pointers set below assume.
    const std::pair<DecomposeTabEnum, int32_t> tabs[] = {{DecomposeTabEnum::btnClearLevelTab, kLevelTabText},
                                                         {DecomposeTabEnum::btnClearStarTab, kStarTabText}};
    for (size_t i = 0; i < m_planTabNodeList.size() && i < 2; ++i) {
        SwitchTabItem* tab = m_planTabNodeList[i];
        tab->UpdateTabName(G::R(tabs[i].second), false);
        tab->SetState(i == 0);
        // Copied into a local so that the listener holds its own value after the array and loop
        // are gone.
        const DecomposeTabEnum value = tabs[i].first;
        if (auto* button = tab->gameObject() ? tab->OwnComponent<Engine::Button>() : nullptr)
            button->onClick.AddListener([this, value] { OnClickSwitchPlanTab(value); });
    }
    m_btnClearLevelTab = m_planTabNodeList.size() > 0 ? m_planTabNodeList[0] : nullptr;
    m_btnClearStarTab = m_planTabNodeList.size() > 1 ? m_planTabNodeList[1] : nullptr;
    HeroUi::SetText(m_textRule.get(), G::R(kLevelRuleText));
    HeroUi::SetText(m_textTitle.get(), G::R(kLevelTabText));
    // The window starts on the level page, matching the tab selected above; ChangePage later swaps
    // the two buttons.
    HeroUi::SetActive(m_btnClearL.get(), true);
    HeroUi::SetActive(m_btnClearS.get(), false);
    if (m_tfHero) m_heroItem = CreateWidgetByType<HeroPlanPageItem>(m_tfHero.get());
}

// Returns null for none; any value other than the level tab maps to the star tab. The result can
// also be null if the tab was not created.
SwitchTabItem* HeroDecomposeDetialUI::Tab(DecomposeTabEnum tab) const {
    if (tab == DecomposeTabEnum::none) return nullptr;
    return tab == DecomposeTabEnum::btnClearLevelTab ? m_btnClearLevelTab : m_btnClearStarTab;
}

void HeroDecomposeDetialUI::OnClickSwitchPlanTab(DecomposeTabEnum tab) {
    // Clicking the current tab again does not redraw the page.
    if (tab == m_curPlanTab) return;
    m_curPlanTab = tab;
    ChangePage(tab);
    // Clears every tab before selecting one, so two tabs are never left highlighted.
    for (SwitchTabItem* t : m_planTabNodeList) t->SetState(false);
    if (SwitchTabItem* t = Tab(tab)) t->SetState(true);
}

void HeroDecomposeDetialUI::ChangePage(DecomposeTabEnum tab) {
    const bool level = tab == DecomposeTabEnum::btnClearLevelTab;
    if (tab == DecomposeTabEnum::none) return;
    HeroUi::SetText(m_textRule.get(), G::R(level ? kLevelRuleText : kStarRuleText));
    HeroUi::SetText(m_textTitle.get(), G::R(level ? kLevelTabText : kStarTabText));
    HeroUi::SetActive(m_btnClearL.get(), level);
    HeroUi::SetActive(m_btnClearS.get(), !level);
    if (level) {
        // Feeds the stored hero and flag back in, which redraws the level page and looks the
        // rollback row up again.
        SetData(m_dataEntry, isNowGongMing);
    } else {
        // Relies on the rollback row and resonance flag left by the last SetData call.
        SetMaterials(m_dataEntry);
    }
}

bool HeroDecomposeDetialUI::ResonanceOpen() const { return HeroFuncOpen(ResDef::FuncType::FUNC_TYPE_HERO_GONGMING, false); }

// Shared by the page display and the click handler, so both apply the same rule. Level 1 has
// nothing to reset. Once resonance is open, the hero must also carry the flag given to SetData: a
// level 30 hero without it is refused, but is accepted while resonance is closed.
bool HeroDecomposeDetialUI::LevelResetAvailable() const {
    return m_dataEntry && m_dataEntry->HeroLv != 1 && (!ResonanceOpen() || isNowGongMing);
}

// Both tabs reuse m_rewardItems, so the count is set again on each draw; an empty list asks for
// zero icons.
void HeroDecomposeDetialUI::ShowPreview(const HeroRefundList& list) {
    AdjustIconNum(&m_rewardItems, static_cast<int>(list.size()), m_tfRewardNode.get(), m_itemReward.get());
    for (size_t i = 0; i < m_rewardItems.size() && i < list.size(); ++i) ShowRefundIcons(*m_rewardItems[i], list[i].first, list[i].second);
}

// A null hero is still stored, which makes both reset buttons do nothing, while the display stays
// as it was.
void HeroDecomposeDetialUI::SetData(const HeroDataEntryPtr& hero, bool isGongMing) {
    m_dataEntry = hero;
    isNowGongMing = isGongMing;
    if (!hero) return;
    // The stage 0 row for the current star supplies the rollback cost and tells the star tab
    // whether a rollback is configured.
    m_starRollBackCfg = HeroConfigMgr::Instance().GetHeroRollBackConfig(hero->HeroId, hero->Star, 0);
    const bool available = LevelResetAvailable();
    HeroUi::SetActive(m_tfScrollView.get(), available);
    HeroUi::SetActive(m_textCanot.get(), !available);
    HeroUi::SetActive(m_textClearL.get(), available);
    HeroUi::SetActive(m_textClearLGray.get(), !available);
    if (m_btnClearL) WukGame::UISpriteHelper::SetGray(m_btnClearL.get(), !available);
    // Level 1 takes priority over resonance as the stated reason when both apply.
    if (!available) HeroUi::SetText(m_textCanot.get(), G::R(hero->HeroLv == 1 ? kLevelOneText : kNotResonanceText));
    if (m_heroItem) {
        const HeroDataMgr& roster = HeroRoleData::RosterOrEmpty();
        m_HeroGongMingList = roster.GetHeroGongMingList();
        const auto& list = m_HeroGongMingList;
        // The size test must come first because begin() + 5 is valid only with at least five
        // entries. A list of four therefore yields false even if the hero is in it. Heroes are
        // matched by HeroNO, not by pointer.
        const bool inFirstFive = list.size() >= 5 && std::any_of(list.begin(), list.begin() + 5, [&hero](const HeroDataEntryPtr& h) {
                                     return h && h->HeroNO == hero->HeroNO;
                                 });
        m_heroItem->UpdateItemInfo(hero, hero->IsFight, !ResonanceOpen() || inFirstFive);
        m_heroItem->ShowOrHideRed(false);
    }
    ShowPreview(available ? GetClearHeroLevelItem(hero->HeroLv) : HeroRefundList{});
}

void HeroDecomposeDetialUI::SetMaterials(const HeroDataEntryPtr& hero) {
    HeroUi::SetActive(m_textCanot.get(), false);
    HeroUi::SetActive(m_textClearSGray.get(), false);
    HeroUi::SetActive(m_textClearS.get(), true);
    // AddRefund accumulates, so without this reset opening the tab a second time would double the
    // amounts. The copy count below is summed the same way.
    m_awardDataLst.clear();
    m_rollbackCopies = 0;
    // Rollback starts at 6 stars; a 5-star hero falls through to the refusal display at the end.
    if (hero && hero->Star > 5 && m_starRollBackCfg != nullptr) {
        HeroConfigMgr& cfg = HeroConfigMgr::Instance();
        std::vector<const ResDef::HeroStarRollbackConfig*> rows;
        for (uint32_t stage = 0; stage <= 4; ++stage) {
            // Stage 0 always counts, stages 1 to 4 only when activated. With stages 1 and 2
            // active, rows 0, 1 and 2 are collected.
            if (stage != 0 && !hero->HeroStarUpStageIsActivate(stage)) continue;
            if (const ResDef::HeroStarRollbackConfig* row = cfg.GetHeroRollBackConfig(hero->HeroId, hero->Star, stage)) rows.push_back(row);
        }
        for (const ResDef::HeroStarRollbackConfig* row : rows) m_rollbackCopies += row->BackHereCnt;
        if (m_rollbackCopies == 0) {
            CoreHooks::ShowTip("不存在的英雄");
            return;
        }
        // Items that occur in several stage rows are merged into one entry.
        for (const ResDef::HeroStarRollbackConfig* row : rows)
            for (const ResDef::HeroStarRollbackItemCfgEntry& item : row->BackItemList)
                if (item.ItemID != 0 && item.ItemCnt != 0) AddRefund(m_awardDataLst, item.ItemID, item.ItemCnt);
        RefreshCost();
        HeroRefundList list = m_awardDataLst;
        // A rollback preview includes the level refund too, under the same resonance rule as the
        // level tab.
        const bool withLevels = hero->HeroLv > 1 && (!ResonanceOpen() || isNowGongMing);
        const HeroRefundList levels = withLevels ? GetClearHeroLevelItem(hero->HeroLv) : HeroRefundList{};
        // Slot 0 is the returned hero, then come the star items, then the level refunds. With 3
        // items and 2 level entries that makes 6 slots: items in 1 to 3, levels in 4 and 5. The
        // two lists are not merged, so an id present in both appears twice.
        AdjustIconNum(&m_rewardItems, static_cast<int>(1 + list.size() + levels.size()), m_tfRewardNode.get(), m_itemReward.get());
        if (!m_rewardItems.empty()) ShowReturnedCopies(*m_rewardItems[0], *hero);
        for (size_t i = 0; i < list.size() && i + 1 < m_rewardItems.size(); ++i) ShowRefundIcons(*m_rewardItems[i + 1], list[i].first, list[i].second);
        for (size_t i = 0; i < levels.size() && i + 1 + list.size() < m_rewardItems.size(); ++i)
            ShowRefundIcons(*m_rewardItems[i + 1 + list.size()], levels[i].first, levels[i].second);
        HeroUi::SetActive(m_tfScrollView.get(), true);
        if (m_btnClearS) WukGame::UISpriteHelper::SetGray(m_btnClearS.get(), false);
        return;
    }
    if (m_costItem) m_costItem->Show(false);
    HeroUi::SetActive(m_tfScrollView.get(), false);
    HeroUi::SetActive(m_textCanot.get(), true);
    HeroUi::SetText(m_textCanot.get(), G::R(kNoRollbackText));
    HeroUi::SetActive(m_textClearS.get(), false);
    HeroUi::SetActive(m_textClearSGray.get(), true);
    if (m_btnClearS) WukGame::UISpriteHelper::SetGray(m_btnClearS.get(), true);
}

// Does nothing until both the widget and the rollback row exist. A cost of 0 hides the widget
// instead of showing a zero.
void HeroDecomposeDetialUI::RefreshCost() {
    if (m_costItem == nullptr || m_starRollBackCfg == nullptr) return;
    m_costItem->Show(m_starRollBackCfg->CostItemNum != 0);
    if (m_starRollBackCfg->CostItemNum != 0) m_costItem->RefreshData(m_starRollBackCfg->CostItemId, m_starRollBackCfg->CostItemNum, "4c4c4c");
}

void HeroDecomposeDetialUI::OnClickClearLBtn() {
    if (!LevelResetAvailable()) return;
    // The number is copied now, so the confirmed request concerns the hero shown at the click even
    // if the window receives another one meanwhile.
    const uint32_t no = m_dataEntry->HeroNO;
    std::weak_ptr<bool> life = m_life;
    ShowResetConfirm(kLevelConfirmText, [this, life, no] {
        HeroNetMgr::Instance().SendHeroRebirt(std::span<const uint32_t>(&no, 1));
        // The dialog can outlive this window. The request needs only the copied number and is sent
        // regardless, but this may be used only while m_life still exists.
        if (!life.expired()) Close();
    });
}

void HeroDecomposeDetialUI::OnClickClearSBtn() {
    if (!m_dataEntry || m_dataEntry->Star < kRollbackMinStar || m_starRollBackCfg == nullptr) return;
    // Checked before the dialog opens and not repeated on confirmation. The row comes from
    // SetData, so it reflects the star level the hero had then.
    if (!ActorHelper::CheckItemEnough(m_starRollBackCfg->CostItemId, m_starRollBackCfg->CostItemNum, true)) return;
    const uint32_t no = m_dataEntry->HeroNO;
    std::weak_ptr<bool> life = m_life;
    ShowResetConfirm(kStarConfirmText, [this, life, no] {
        HeroNetMgr::Instance().SendHeroRollback(no);
        if (!life.expired()) Close();
    });
}

}  // namespace KyvGame
