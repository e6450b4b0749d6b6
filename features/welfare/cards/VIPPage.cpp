/*
 * Fills the page from the state held by VIPDataMgr; the page itself keeps little more than the
 * selected level and pointers to the entries looked up for it. OnCreate builds the tabs once, and
 * after that each redraw goes through OnRefreshTab, reached from a tab click or, for the level
 * already selected, from OnRefreshUI on the config and info events. OnRefreshTab looks the entries
 * up first, and the progress and buy button steps read them afterwards, so those must not run
 * before it. Claiming and buying only send a request through VIPNetMgr; the widgets change when an
 * update event comes back.
 */
#include "features/welfare/cards/VIPPage.h"

#include <algorithm>
#include <string>

#include "config/mgr/ItemConfigMgr.h"
#include "config/mgr/PlayerExpConfigMgr.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/util/StackTrace.h"
#include "core/util/StringFormat.h"
#include "core/util/TimeUtil.h"
#include "engine/ui/RectTransform.h"
#include "features/shop/ShopUtil.h"
#include "features/shop/VIPDataMgr.h"
#include "features/welfare/core/WelfareDataMgr.h"
#include "platform/CrashReport.h"
#include "protocol/schema/VipOnlineMobileBind.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/GoodsInfo.h"
#include "session/player/PlayerData.h"
#include "ui/common/BootyHelper.h"
#include "ui/common/RewardItem.h"
#include "ui/common/UICommonCfg.h"
#include "ui/common/WidgetUtil.h"
#include "ui/framework/kit/UIEffectGo.h"
#include "ui/framework/kit/UISpriteHelper.h"

namespace KyvGame {

namespace {

// Each effect goes with the mount node of the same number: 259 under m_tfEffect1, 260 under
// m_tfEffect2.
constexpr uint32_t kEffectFree1 = 259;
constexpr uint32_t kEffectFree2 = 260;

VIPDataMgr& Vip() { return VIPDataMgr::Instance(); }

std::string Txt(int32_t id) { return TextConfigMgr::Instance().GetText(id); }
template <class... A>
std::string Txt(int32_t id, const A&... args) {
    return TextConfigMgr::Instance().GetText(id, args...);
}

// The hang time privilege is worded as hours whatever IsPercent says; the other types follow
// IsPercent, so 0.3 on a percent privilege reads 30%.
std::string PowerValueText(const ResDef::PowerConfig& power, uint8_t type, float val) {
    if (type == VIPPrivilegeItem::kPrivilegeTourHangTime) return TimeUtil::GetChineseFormatHours(val);
    return ShopUi::PrivilegeValueText(power.IsPercent == 1, val);
}

}  // namespace

// ---- tab

void VIPPageSwitchTab::ScriptGenerator() {
    // The selected and unselected looks are separate nodes with their own icon and caption, which
    // is why SetLevel writes both sets.
    m_imgVIPIcon = FindChildComponent<Engine::Image>("SelectNode/m_imgVIPIcon");
    m_textVIP = FindChildComponent<Engine::Text>("SelectNode/m_textVIP");
    m_imgNoVIPIcon = FindChildComponent<Engine::Image>("NoSelectNode/m_imgNoVIPIcon");
    m_imgNoVIPIconMask = FindChildComponent<Engine::Image>("NoSelectNode/m_imgNoVIPIconMask");
    m_textNoVIP = FindChildComponent<Engine::Text>("NoSelectNode/m_textNoVIP");
}

// Binds the tab to one level. OnClickTabItem and UpdateSelectState later work from m_level, so it
// is stored even when the configuration lookup fails.
void VIPPageSwitchTab::SetLevel(uint32_t lv) {
    m_level = lv;
    const net::CSVipLevelCfgEntry* cfg = Vip().GetVipCfgByLevel(lv);
    if (cfg != nullptr) {
        // ShowItemID names a goods entry that lends the tab its icon and name. A missing level and
        // missing goods are reported with different messages, so a report tells which table lacks
        // the entry.
        if (const ResDef::GoodsConfig* goods = ItemConfigMgr::Instance().GetGoodsConfig(cfg->ShowItemID)) {
            for (Engine::Image* image : {m_imgVIPIcon.get(), m_imgNoVIPIcon.get(), m_imgNoVIPIconMask.get()}) ShopUi::SetSprite(image, goods->IconName_Man);
            UpdateTabName(goods->Name, false);
        } else {
            WukGame::DCrashReport::ReportException("VIPUI Error", StringFormat::Format("id {0} 配置不存在", cfg->ShowItemID), CurrentStackTrace());
        }
    } else {
        WukGame::DCrashReport::ReportException("VIPUI Error", StringFormat::Format("读取VIP等级配置错误, id:{0}", lv), CurrentStackTrace());
    }
    // Written after both failure paths as well, so a tab without configuration or goods still
    // shows its level number.
    const std::string caption = Txt(kTextVipLevel, lv);
    ShopUi::SetText(m_textNoVIP.get(), caption);
    ShopUi::SetText(m_textVIP.get(), caption);
}

// Both sides must agree: the VIP data has something to flag for this level, and the local save
// still allows the note. OnRefreshTab writes that save when a level is opened.
void VIPPageSwitchTab::RefreshRed() { SetRedNote(Vip().GetVIPTabRed(m_level) && MixedSaveDataMgr::Instance().CheckCanShowVIPRed(m_level)); }

// ---- privilege line

void VIPPrivilegeItem::ScriptGenerator() {
    m_textPrivilegeName = FindChildComponent<Engine::Text>("m_textPrivilegeName");
    m_imgNew = ShopUi::ObjectOf(FindChild("m_imgNew"));
    m_imgUp = ShopUi::ObjectOf(FindChild("m_imgUp"));
}

// Writes the privilege's name and value, then compares it with the same privilege type one level
// lower to choose between the up mark, the new mark and none. An unknown privilege type returns at
// once and leaves the widget as it was.
void VIPPrivilegeItem::SetData(const net::CSPrivilegeEntry& entry, uint32_t vipLevel) {
    const ResDef::PowerConfig* power = PowerConfigMgr::Instance().GetPowerConfig(entry.PrivilegeType);
    if (power == nullptr) return;
    const std::string value = PowerValueText(*power, entry.PrivilegeType, entry.Val);
    // Hidden first because the line may be reused for another level; only a match in the loop
    // below can show it again.
    WidgetUtil::SetActive(m_imgUp.get(), false);
    std::string name = power->PowerDesc;
    // With IsHideNum at 1 the description stands alone, for privileges where a number would say
    // nothing.
    if (power->IsHideNum != 1) name += "+<color=#15933E>" + value + "</color>";
    ShopUi::SetText(m_textPrivilegeName.get(), name);
    // Level 0 has no level below it.
    const net::CSVipLevelCfgEntry* lower = vipLevel == 0 ? nullptr : Vip().GetVipCfgByLevel(vipLevel - 1);
    // Null both for level 0, where vipLevel - 1 would wrap around as an unsigned number, and for a
    // lower level that has no configuration. With nothing to compare against, neither mark is
    // shown.
    if (lower == nullptr) {
        WidgetUtil::SetActive(m_imgNew.get(), false);
        return;
    }
    // A negative count is raised to 0 before the cast, since it would otherwise turn into a huge
    // size_t; the list size caps a count that is too large.
    const size_t n = std::min<size_t>(static_cast<size_t>(std::max(lower->PrivilegeCnt, 0)), lower->PrivilegeList.size());
    for (size_t i = 0; i < n; ++i) {
        if (lower->PrivilegeList[i].PrivilegeType != entry.PrivilegeType) continue;
        // The first entry of the same type decides. Only a strictly higher value counts as
        // improved: 0.3 over 0.2 shows the mark, 0.1 over 0.1 does not.
        WidgetUtil::SetActive(m_imgUp.get(), entry.Val > lower->PrivilegeList[i].Val);
        WidgetUtil::SetActive(m_imgNew.get(), false);
        return;
    }
    // Reached only when the lower level has no entry of this type, so the privilege starts at this
    // level.
    WidgetUtil::SetActive(m_imgNew.get(), true);
}

// ---- page

void VIPPage::ScriptGenerator() {
    // The path strings must match the node names in the layout exactly, so renaming a node means
    // changing its path here too.
    m_sliderPro = FindChildComponent<Engine::Slider>("m_rectProgress/m_sliderPro");
    m_textPro = FindChildComponent<Engine::Text>("m_rectProgress/m_textPro");
    m_textVipTips = FindChildComponent<Engine::Text>("m_rectProgress/m_textVipTips");
    m_btnGetVipScore = FindChildComponent<Engine::Button>("m_rectProgress/m_btnGetVipScore");
    m_btnProgressHelp = FindChildComponent<Engine::Button>("m_rectProgress/m_btnProgressHelp");
    m_btnTip = FindChildComponent<Engine::Button>("m_rectProgress/m_btnTip");
    m_btnGetFreeAward = FindChildComponent<Engine::Button>("m_btnGetFreeAward");
    m_tfEffect1 = FindChild("m_btnGetFreeAward/m_tfEffect1");
    m_tfEffect2 = FindChild("m_btnGetFreeAward/m_tfEffect2");
    m_textVip = FindChildComponent<Engine::Text>("m_btnGetFreeAward/m_textVip");
    m_tfRedNode = FindChild("m_btnGetFreeAward/m_tfRedNode");
    m_textVipPrivilege = FindChildComponent<Engine::Text>("m_rectPrivilege/m_textVipPrivilege");
    m_tfPrivilegeListContent = FindChild("m_rectPrivilege/m_tfPrivilegeListContent");
    // This node sits inside the list it is the template for, as m_itemSwitchTab does in the tab
    // strip; both are hidden before use so the template does not appear as an extra entry.
    m_itemVIPPrivilege = ShopUi::ObjectOf(FindChild("m_rectPrivilege/m_tfPrivilegeListContent/m_itemVIPPrivilege"));
    m_textVipGift = FindChildComponent<Engine::Text>("m_rectGift/m_textVipGift");
    m_tfReward = FindChild("m_rectGift/m_tfReward");
    m_imgPriceIcon = FindChildComponent<Engine::Image>("m_rectGift/m_imgPriceIcon");
    m_textPirce = FindChildComponent<Engine::Text>("m_rectGift/m_textPirce");
    m_textDiscount = FindChildComponent<Engine::Text>("m_rectGift/m_textDiscount");
    m_btnBuy = FindChildComponent<Engine::Button>("m_rectGift/m_btnBuy");
    m_textBuy = FindChildComponent<Engine::Text>("m_rectGift/m_btnBuy/m_textBuy");
    m_goRedBuy = ShopUi::ObjectOf(FindChild("m_rectGift/m_btnBuy/m_goRedBuy"));
    m_tfTabNode = FindChild("m_tfTabNode");
    m_itemSwitchTab = ShopUi::ObjectOf(FindChild("m_tfTabNode/m_itemSwitchTab"));
}

void VIPPage::BindMemberProperty() {
    WidgetUtil::SetActive(m_itemVIPPrivilege.get(), false);
    // The listeners capture this, so they are valid only as long as the page lives.
    if (m_btnGetFreeAward) m_btnGetFreeAward->onClick.AddListener([this] { OnClickGetFreeAwardBtn(); });
    if (m_btnGetVipScore) m_btnGetVipScore->onClick.AddListener([this] { OnClickGetVipScoreBtn(); });
    if (m_btnProgressHelp) m_btnProgressHelp->onClick.AddListener([this] { OnClickProgressHelpBtn(); });
    if (m_btnTip) m_btnTip->onClick.AddListener([this] { OnClickTipBtn(); });
    if (m_btnBuy) m_btnBuy->onClick.AddListener([this] { OnClickBuyBtn(); });
}

void VIPPage::RegisterEvent() {
    // New configuration and new player data lead to the same redraw, which keeps the tab the
    // player is on.
    AddUIEvent(IVIPUI_Event::UpdateConfig(), this, &VIPPage::OnRefreshUI);
    AddUIEvent(IVIPUI_Event::UpdateInfo(), this, &VIPPage::OnRefreshUI);
}

// Decides which levels get a tab, builds the tabs, selects the player's own level and scrolls the
// strip to it. The set of tabs is fixed here; later refreshes do not add or remove any.
void VIPPage::OnCreate() {
    WidgetUtil::SetActive(m_tfRedNode.get(), false);
    WidgetUtil::SetActive(m_itemSwitchTab.get(), false);
    const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    const uint32_t created = player ? player->CreateTime : 0;
    const uint32_t d = TimeUtil::CalcDiffDay(created, static_cast<uint32_t>(TimeUtil::GetServerSeconds()), 0);
    std::vector<uint32_t> visible;
    for (uint32_t lv : Vip().VipLevelList()) {
        const net::CSVipLevelCfgEntry* cfg = Vip().GetVipCfgByLevel(lv);
        // Either condition is enough. With a day limit of 3, a score limit of 900 and a role
        // created today, d is 0 and 3 <= 1 fails, so the level appears only once the score reaches
        // 900.
        if (cfg != nullptr && (cfg->ShowCreatDayLimit <= d + 1 || cfg->ShowChargeRmbLimit <= Vip().VipScore)) visible.push_back(lv);
    }
    AdjustIconNum<VIPPageSwitchTab>(&m_tabItemList, static_cast<int>(visible.size()), m_tfTabNode.get(), m_itemSwitchTab.get());
    // Bounded by both sizes, because the tab list is filled by AdjustIconNum and not by this loop.
    for (size_t i = 0; i < visible.size() && i < m_tabItemList.size(); ++i) {
        VIPPageSwitchTab* tab = m_tabItemList[i];
        if (tab == nullptr) continue;
        tab->SetLevel(visible[i]);
        tab->BindClickEvent([this](SwitchTabItem* t) { OnClickTabItem(t); });
    }
    m_curSelectTabLv = Vip().VipLevel;
    // Must come before the search below: IsSelect is true only after OnRefreshTab has passed the
    // level to the tabs.
    OnRefreshUI();
    // This is a position among the visible tabs, not a level. It stays 0, with no shift, when the
    // player's level has no tab.
    size_t selected = 0;
    for (size_t i = 0; i < m_tabItemList.size(); ++i)
        if (m_tabItemList[i] && m_tabItemList[i]->IsSelect()) {
            selected = i;
            break;
        }
    // Integer division picks the group of four: index 5 gives 1 and a shift of -941, index 8 gives
    // 2 and -1882, while 0 to 3 leave the strip at its start.
    if (auto* rect = Engine::RectTransform::Of(m_tfTabNode.get())) rect->SetAnchoredPosition({-static_cast<float>(selected / 4) * kTabGroupWidth, 0});
}

// Leaving the page is what records the VIP entry as clicked and asks the other VIP windows to
// close.
void VIPPage::OnDestroy() {
    ChildPageBase::OnDestroy();
    WelfareDataMgr::Instance().SetWelfareClick(kWelfareClickVip);
    if (auto* e = GameEvent::Get<IVIPUI>()) e->CloseVIPUI();
}

void VIPPage::OnRefreshUI() {
    OnRefreshTab(m_curSelectTabLv);
    RefreshTabRed();
    RefreshFreeGiftRed();
}

void VIPPage::OnClickTabItem(SwitchTabItem* tab) {
    // The callback hands over the base tab type; a tab of another kind is ignored.
    if (auto* vipTab = dynamic_cast<VIPPageSwitchTab*>(tab)) OnRefreshTab(vipTab->Level());
}

void VIPPage::OnClickProgressHelpBtn() { WidgetUtil::SetActive(m_btnTip.get(), true); }

void VIPPage::OnClickTipBtn() { WidgetUtil::SetActive(m_btnTip.get(), false); }

// Makes lv the selected level and redraws what depends on it. The titles, privilege lines and gift
// are rebuilt only when needed, while the free gift, progress and buy button are redone on each
// call because player data can change under the same tab.
void VIPPage::OnRefreshTab(uint32_t lv) {
    // Saved before the red notes are redone, since RefreshRed asks the same save manager whether a
    // level may show its note.
    MixedSaveDataMgr::Instance().SaveVIPID(lv);
    RefreshTabRed();
    const uint32_t p = Vip().VipLevel;
    m_selectLvCfg = Vip().GetVipCfgByLevel(lv);
    m_selectGiftCfg = Vip().GetGiftCfgByLevel(lv);
    m_nowLvCfg = Vip().GetVipCfgByLevel(p);
    // Null at the top level, which RefreshProgress takes as the sign to show a full bar.
    m_nextLvCfg = Vip().GetVipCfgByLevel(p + 1);
    // Compared before m_curSelectTabLv is overwritten. OnCreate has already set that field to the
    // level it opens with, so without m_isInit the first pass would see no change and build
    // nothing.
    const bool rebuild = !m_isInit || lv != m_curSelectTabLv;
    m_isInit = true;
    m_curSelectTabLv = lv;
    for (VIPPageSwitchTab* tab : m_tabItemList)
        if (tab) tab->UpdateSelectState(lv);
    if (rebuild) {
        ShopUi::SetText(m_textVipPrivilege.get(), Txt(kTextPrivilegeTitle, lv));
        ShopUi::SetText(m_textVipGift.get(), Txt(kTextGiftTitle, lv));
        if (m_selectGiftCfg != nullptr && m_selectLvCfg != nullptr) {
            const size_t n = std::min<size_t>(static_cast<size_t>(std::max(m_selectLvCfg->PrivilegeCnt, 0)), m_selectLvCfg->PrivilegeList.size());
            AdjustIconNum<VIPPrivilegeItem>(&m_privilegeItems, static_cast<int>(n), m_tfPrivilegeListContent.get(), m_itemVIPPrivilege.get());
            for (size_t i = 0; i < n && i < m_privilegeItems.size(); ++i)
                if (m_privilegeItems[i]) m_privilegeItems[i]->SetData(m_selectLvCfg->PrivilegeList[i], m_selectLvCfg->VipLevel);
            const net::CSBootyAwardList& list = m_selectGiftCfg->BootyList;
            // The count comes from the message, so it is held between 0 and the size of the list
            // before it is used as an index limit.
            const int rewards = std::clamp<int>(list.AwardItemCnt, 0, static_cast<int>(list.AwardItem.size()));
            AdjustIconNum<RewardItem>(&m_rewardItems, rewards, m_tfReward.get());
            for (int i = 0; i < rewards && i < static_cast<int>(m_rewardItems.size()); ++i) {
                RewardItem* item = m_rewardItems[static_cast<size_t>(i)];
                if (item == nullptr) continue;
                item->InitItem(&list.AwardItem[static_cast<size_t>(i)], true, true, false);
                if (item->transform()) item->transform()->SetLocalScale({0.9f, 0.9f, 0.9f});
            }
            // The gift carries a currency type, which is numbered differently from booty item
            // types, so the icon has to come from this lookup. Without a result the icon is left
            // alone.
            if (auto show = BootyHelper::GetCurrencyBaseShowDataByCurrencyType(static_cast<int32_t>(m_selectGiftCfg->CurrencyType)))
                ShopUi::SetSprite(m_imgPriceIcon.get(), show->Icon);
            // The bracketed number is the original price and m_textPirce gets the amount to pay,
            // for example (300) beside 120.
            ShopUi::SetText(m_textDiscount.get(), StringFormat::Format("({0})", m_selectGiftCfg->OriginalPrice));
            ShopUi::SetText(m_textPirce.get(), std::to_string(m_selectGiftCfg->CurrencyCnt));
        }
    }
    RefreshFreeGift();
    RefreshProgress();
    RefreshBuyBtn();
}

// Greys the button once today's gift is taken, but leaves it bound so that a click can still
// answer with a tip.
void VIPPage::RefreshFreeGift() {
    ShopUi::SetText(m_textVip.get(), Txt(kTextPlayerVip, Vip().VipLevel));
    m_isGetFree = Vip().IsGetDailyGift();
    if (m_btnGetFreeAward) WukGame::UISpriteHelper::SetGray(m_btnGetFreeAward->sceneObject(), m_isGetFree);
    if (m_isGetFree) {
        if (m_effect01) m_effect01->SetActive(false);
        if (m_effect02) m_effect02->SetActive(false);
        return;
    }
    // The effects are created on the first refresh that finds the gift unclaimed; the null checks
    // keep later refreshes from stacking a second copy.
    if (m_effect01 == nullptr && m_tfEffect1) m_effect01 = CreateUIEffect(kEffectFree1, m_tfEffect1.get(), nullptr);
    if (m_effect02 == nullptr && m_tfEffect2) m_effect02 = CreateUIEffect(kEffectFree2, m_tfEffect2.get(), nullptr);
}

// Shows the score against the next level's total need: 420 points towards 600 give a bar range of
// 600, the text 420/600 and a tip asking for 180. The scores are unsigned, so the remainder is
// tested before subtracting; 900 - 950 would wrap to 4294967246.
void VIPPage::RefreshProgress() {
    const uint32_t s = Vip().VipScore;
    if (m_nextLvCfg != nullptr) {
        if (m_sliderPro) {
            m_sliderPro->SetMaxValue(static_cast<float>(m_nextLvCfg->NeedScore));
            m_sliderPro->SetValueWithoutNotify(static_cast<float>(s));
        }
        ShopUi::SetText(m_textPro.get(), StringFormat::Format("{0}/{1}", s, m_nextLvCfg->NeedScore));
        // A score already past the next level's need (the level not yet raised) needs nothing more.
        const uint32_t need = m_nextLvCfg->NeedScore > s ? m_nextLvCfg->NeedScore - s : 0;
        ShopUi::SetText(m_textVipTips.get(), Txt(kTextNextNeeds, need, m_nextLvCfg->VipLevel));
        return;
    }
    // No next level: 1 out of 1 draws a full bar whatever the score is.
    if (m_sliderPro) {
        m_sliderPro->SetMaxValue(1);
        m_sliderPro->SetValueWithoutNotify(1);
    }
    ShopUi::SetText(m_textPro.get(), "Max");
    ShopUi::SetText(m_textVipTips.get(), Txt(kTextTopLevel));
}

void VIPPage::RefreshBuyBtn() {
    // The null test comes first because a level may have no gift entry whose GiftID could be read;
    // the button is then greyed too.
    const bool canBuy = m_selectGiftCfg != nullptr && Vip().GetGiftIsCanBuy(m_selectGiftCfg->GiftID);
    WidgetUtil::SetActive(m_goRedBuy.get(), false);
    if (m_btnBuy) UICommonCfg::SetBtnGrayFormat(m_btnBuy->sceneObject(), !canBuy);
    ShopUi::SetText(m_textBuy.get(), Txt(canBuy ? kTextBuy : kTextBought));
}

void VIPPage::RefreshTabRed() {
    for (VIPPageSwitchTab* tab : m_tabItemList)
        if (tab) tab->RefreshRed();
}

void VIPPage::RefreshFreeGiftRed() { WidgetUtil::SetActive(m_tfRedNode.get(), Vip().GetDailyFreeGiftRed()); }

void VIPPage::OnClickGetFreeAwardBtn() {
    // Without configuration for the player's own level the click does nothing, not even a tip. The
    // gift belongs to the player's level, not to the selected tab.
    if (Vip().GetVipCfgByLevel(Vip().VipLevel) == nullptr) return;
    // Only an unclaimed gift costs a request; a claimed one is refused here with a tip.
    if (!Vip().IsGetDailyGift()) return VIPNetMgr::Instance().SendGetFreeGift();
    ShopUi::ShowTipText(kTextFreeGot);
}

void VIPPage::OnClickGetVipScoreBtn() {
    if (auto* e = GameEvent::Get<IWelfareUI>()) e->ShowDailyActCenterUI(static_cast<DailyActCenterPageType>(kDailyActCenterGift));
}

// The server decides whether the gift can still be bought; the grey button only shows it.
void VIPPage::OnClickBuyBtn() {
    // Looked up by the selected level at the time of the click; a level without a gift sends
    // nothing.
    if (const net::CSVipGiftCfgEntry* gift = Vip().GetGiftCfgByLevel(m_curSelectTabLv)) VIPNetMgr::Instance().SendBuyGift(gift->GiftID);
}

}  // namespace KyvGame
