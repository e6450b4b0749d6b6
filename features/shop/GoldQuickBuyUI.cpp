/*
 * Draws the gold offers of the shop table as a list of widgets and starts a purchase or an advert
 * from them. The window's Refresh fits the widget list to the table, then hands each widget its
 * row and the server's counts through UpdateUI. The widget keeps both and can redraw itself from
 * them when advert data changes, while a shop notification redraws the whole window. A click here
 * changes no count; new counts come in with the server's records. Destroying the window saves the
 * time on which the first offer's red dot depends.
 */
#include "features/shop/GoldQuickBuyUI.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "config/mgr/ItemConfigMgr.h"
#include "config/mgr/ParamConfigMgr.h"
#include "config/mgr/ShopConfigMgr.h"
#include "config/schema/Item.h"
#include "config/schema/Param.h"
#include "config/schema/Shop.h"
#include "core/events/schema/LogicEvents.h"
#include "core/text/LocalizationManager.h"
#include "core/util/RedNoteMgr.h"
#include "core/util/TimeUtil.h"
#include "engine/ui/RectTransform.h"
#include "features/shop/AdDataMgr.h"
#include "features/shop/ShopDataMgr.h"
#include "features/shop/ShopHooks.h"
#include "features/shop/ShopNetMgr.h"
#include "features/shop/ShopUtil.h"
#include "session/player/ActorHelper.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"
#include "ui/common/RedNoteIcon.h"
#include "ui/common/UICommonCfg.h"
#include "ui/common/WidgetUtil.h"

namespace KyvGame {

namespace {

// The currency, the award item type and the advert type are separate numberings that share the
// value 2, so a change to one must not be carried over to the others.
constexpr int32_t kCurrencyGold = 2;
constexpr int32_t kBootyItemTypeGold = 2;
constexpr int32_t kAdTypeGold = 2;
constexpr int32_t kFuncGold = 334;

bool GoldFuncOpen() { return ShopFuncOpen(kFuncGold); }

}  // namespace

// ---- one offer

void ShopGoldUIItem::ScriptGenerator() {
    // These paths must match the node names of the offer's layout, so renaming a node there needs
    // the same change here.
    m_textName = FindChildComponent<Engine::Text>("bkg/ImgFrame/m_textName");
    m_textCnt = FindChildComponent<Engine::Text>("bkg/m_textCnt");
    m_imgMiniIcon = FindChildComponent<Engine::Image>("bkg/m_rectNum/m_imgMiniIcon");
    m_textNum = FindChildComponent<Engine::Text>("bkg/m_rectNum/m_textNum");
    m_imgIcon = FindChildComponent<Engine::Image>("bkg/m_imgIconFrame/m_imgIcon");
    m_textLimitTimes = FindChildComponent<Engine::Text>("bkg/m_imgIconFrame/m_textLimitTimes");
    m_imgFirstTime = ShopUi::ObjectOf(FindChild("bkg/m_imgFirstTime"));
    m_btnBuy = FindChildComponent<Engine::Button>("bkg/m_btnBuy");
    m_imgCostType = FindChildComponent<Engine::Image>("bkg/m_btnBuy/m_rectPriceLayout/m_goCostTypeParent/m_imgCostType");
    m_textPrice = FindChildComponent<Engine::Text>("bkg/m_btnBuy/m_rectPriceLayout/m_textPrice");
    m_btnCloseBuy = FindChildComponent<Engine::Button>("bkg/m_btnCloseBuy");
    m_textGrayPrice = FindChildComponent<Engine::Text>("bkg/m_btnCloseBuy/m_textGrayPrice");
    m_btnADBuy = FindChildComponent<Engine::Button>("bkg/m_btnADBuy");
    m_textADBuy = FindChildComponent<Engine::Text>("bkg/m_btnADBuy/m_textADBuy");
    m_tfAdRed = FindChild("bkg/m_tfAdRed");
}

void ShopGoldUIItem::OnCreate() {
    // English names are longer: a smaller font that wraps inside a fixed box.
    if (LocalizationManager::Instance().CurrentLanguageType() == LocalizationManager::ResLanguageType::RES_LANGUAGE_TYPE_EN && m_textName) {
        m_textName->SetFontSize(kEnglishNameFontSize);
        m_textName->SetHorizontalOverflow(Engine::HorizontalWrapMode::Wrap);
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(m_textName->transform())) rect->SetSizeDelta({180.0f, 30.0f});
    }
    // Until UpdateUI sets it, m_index holds its default 0, so the index test in RefreshAdRed
    // passes here for any offer; Refresh later hides m_tfAdRed on the others.
    RefreshAdRed();
}

// Counts the daily resets between the last close and now, both taken on the server's local clock.
// With a reset at 05:00, a close at 06:13 and a check at 07:13 the same day give none, while a
// check the next morning at 06:13 gives one and the dot is due.
bool ShopGoldUIItem::IsShowRed() {
    const int32_t last = ClientSaveData::Instance().GetSaveData<ActorSaveData>().LastOpenBuyMoneyTime;
    if (last == 0) return true;
    // Clamped at zero first, because converting a negative float to an unsigned type is undefined.
    const auto reset = static_cast<uint32_t>(std::max(0.0f, ParamConfigMgr::Instance().GetFloatParam(ResDef::FuncIdDef::DayResetTime)));
    const auto from = static_cast<uint32_t>(TimeUtil::UTCToSvrLocalSec(last));
    return TimeUtil::CalcPassTimes(from, static_cast<uint32_t>(TimeUtil::GetSvrLocalSec()), reset) != 0;
}

void ShopGoldUIItem::RefreshAdRed() {
    if (m_index != 0) return;
    // Refresh comes through here on each redraw of the first offer, so the icon is created once
    // and then reused.
    if (m_redNoteIcon == nullptr && m_tfAdRed) m_redNoteIcon = CreateWidgetByType<RedNoteIcon>(m_tfAdRed.get(), true);
    if (m_redNoteIcon != nullptr) m_redNoteIcon->Bind(RedNoteNotify::RedFirstOpenBuyMoney, RedNoteType::All);
    // Both conditions are needed: with the watches used up the dot stays off even when a reset has
    // passed.
    if (auto node = RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedFirstOpenBuyMoney))
        node->SelfNote(IsShowRed() && AdDataMgr::Instance().IsCanWatchAD(kAdTypeGold, false));
}

void ShopGoldUIItem::BindMemberProperty() {
    if (m_btnBuy) m_btnBuy->onClick.AddListener([this] { OnClickBuyBtn(); });
    if (m_btnCloseBuy) m_btnCloseBuy->onClick.AddListener([this] { OnClickCloseBuyBtn(); });
    if (m_btnADBuy) m_btnADBuy->onClick.AddListener([this] { OnClickADBuyBtn(); });
}

// An advert change calls Refresh directly, not UpdateUI, so the redraw uses the counts of the last
// UpdateUI and skips the limit check that follows Refresh there.
void ShopGoldUIItem::RegisterEvent() { AddUIEvent(IADLogic_Event::OnADDataChange(), this, &ShopGoldUIItem::Refresh); }

int32_t ShopGoldUIItem::GoldId() const { return m_cfgCache ? m_cfgCache->GoldID : 0; }

// Keeps the address of data, not a copy, so the row must stay alive while the widget can still be
// redrawn or clicked.
void ShopGoldUIItem::UpdateUI(const ResDef::ShopGoldConfig& data, int index, int bought, int limit) {
    m_cfgCache = &data;
    m_index = index;
    m_CanBuyTimes = limit - bought;
    m_limit = limit;
    // Without a record the remaining count comes out as -1 - (-1) = 0, the same as sold out. This
    // flag tells the two apart, so each test of m_CanBuyTimes has to be paired with it.
    m_hasRecord = !(bought == -1 && limit == -1);
    Refresh();
    // Drawn after the advert state: an offer at its limit shows the greyed button even beside the advert.
    if (m_hasRecord && m_CanBuyTimes < 1) {
        WidgetUtil::SetActive(m_btnCloseBuy.get(), true);
        WidgetUtil::SetActive(m_btnBuy.get(), false);
    }
}

// Redraws the offer from the cached row and counts alone, so it may be called at any time; before
// the first UpdateUI there is no row and it does nothing.
void ShopGoldUIItem::Refresh() {
    const ResDef::ShopGoldConfig* cfg = m_cfgCache;
    if (cfg == nullptr) return;
    ShopUi::SetText(m_textName.get(), cfg->Name);
    ShopUi::SetText(m_textNum.get(), std::to_string(cfg->ShopCurrencyNum));
    ShopUi::SetSprite(m_imgMiniIcon.get(), UICommonCfg::GetCurrencyIconName(cfg->ShopCurrencyType, false));
    // The new number may differ in width, so the row that holds it is laid out again.
    if (m_textNum) ShopUi::RebuildLayout(m_textNum->transform()->parent());
    ShopUi::SetSprite(m_imgCostType.get(), UICommonCfg::GetCurrencyIconName(cfg->CurrencyType, false));
    ShopUi::SetText(m_textPrice.get(), std::to_string(cfg->CurrencyNum));
    ShopUi::SetText(m_textGrayPrice.get(), std::to_string(cfg->CurrencyNum));
    if (m_textPrice) ShopUi::RebuildLayout(m_textPrice->transform()->parent());
    ShopUi::SetSprite(m_imgIcon.get(), cfg->Icon);
    WidgetUtil::SetActive(m_imgFirstTime.get(), false);
    // The income hint: the item's hours of idle gold, in single precision as the tour's reward is.
    const ResDef::GoodsConfig* goods = cfg->ItemID > 0 ? ItemConfigMgr::Instance().GetGoodsConfig(static_cast<uint32_t>(cfg->ItemID)) : nullptr;
    // An offer without an item, or whose item has no goods row, shows no hint.
    WidgetUtil::SetActive(m_textCnt.get(), goods != nullptr);
    if (goods != nullptr) {
        // While the hook is not set the income counts as 0, and the hint is still shown with that
        // value.
        const int32_t tourGold =
            ShopHooks::GetBaseTourBootyValueByAwardItemType ? ShopHooks::GetBaseTourBootyValueByAwardItemType(kBootyItemTypeGold) : 0;
        // The parameter is in seconds. With a tour value of 150, 7200 gives 2 hours and 300 gold;
        // 5000 gives about 1.389 hours and 208.33, cut to 208.
        const float hours = static_cast<float>(goods->Func.ArrFuncParam[0]) / 3600.0f;
        // The lower bound of zero keeps a negative product away from the unsigned conversion.
        const auto n = static_cast<uint64_t>(std::max(0.0f, std::trunc(hours * static_cast<float>(tourGold))));
        ShopUi::SetText(m_textCnt.get(), TextConfigMgr::Instance().GetText(kTextIncome, TextConfigMgr::Instance().Numdispose(n, "{0:0.00}")));
    }
    const bool limited = m_hasRecord;
    if (limited) ShopUi::SetText(m_textLimitTimes.get(), TextConfigMgr::Instance().GetText(kTextLimitTimes, m_CanBuyTimes, m_limit));
    WidgetUtil::SetActive(m_textLimitTimes.get(), limited);
    // Exactly one of the greyed and the buy button is on after these two lines. With 3 of 3 bought
    // the greyed one shows; with 1 of 3, or with no record, the buy button does.
    WidgetUtil::SetActive(m_btnCloseBuy.get(), limited && m_CanBuyTimes < 1);
    WidgetUtil::SetActive(m_btnBuy.get(), !(limited && m_CanBuyTimes < 1));
    WidgetUtil::SetActive(m_btnADBuy.get(), false);
    WidgetUtil::SetActive(m_tfAdRed.get(), m_index == 0);
    if (m_index != 0) return;
    // The first offer may be watched for instead.
    const bool can = AdDataMgr::Instance().IsCanWatchAD(kAdTypeGold, false);
    // A watchable advert replaces both other buttons. Without one, the next two lines come to the
    // same result as the limit test above.
    WidgetUtil::SetActive(m_btnADBuy.get(), can);
    WidgetUtil::SetActive(m_btnBuy.get(), !can && !(limited && m_CanBuyTimes < 1));
    WidgetUtil::SetActive(m_btnCloseBuy.get(), !can && limited && m_CanBuyTimes < 1);
    if (can) {
        // The purchase count gives way to the number of watches left, which stands on the advert
        // button.
        WidgetUtil::SetActive(m_textLimitTimes.get(), false);
        ShopUi::SetText(m_textADBuy.get(), TextConfigMgr::Instance().GetText(kTextAdWatches, AdDataMgr::Instance().GetAdCanWatchNum(kAdTypeGold)));
        if (m_btnADBuy) ShopUi::RebuildLayout(m_btnADBuy->transform());
    }
    RefreshAdRed();
}

// The checks run from the function being open, to a row being present, to the player having the
// currency; the confirmation appears only when all three pass, and the request is sent only from
// its callback.
void ShopGoldUIItem::OnClickBuyBtn() {
    if (!GoldFuncOpen()) return ShopUi::ShowTipText(kTextGoldClosed);
    const ResDef::ShopGoldConfig* cfg = m_cfgCache;
    if (cfg == nullptr) return;
    // The id is copied so that the confirmation's callback needs neither this widget nor its row,
    // which may be gone by the time the player confirms.
    const int32_t goldId = cfg->GoldID;
    // A negative price becomes 0 here; a plain cast would wrap it to a huge unsigned amount.
    const uint32_t price = static_cast<uint32_t>(std::max(cfg->CurrencyNum, 0));
    if (!ActorHelper::CheckCurrencyEnough(cfg->CurrencyType, price, true)) return;
    ActorHelper::ShowConfirmUICostDiamond(cfg->CurrencyType, price, [goldId] { ShopNetMgr::Instance().BuyGoldReq(goldId); }, {});
}

void ShopGoldUIItem::OnClickCloseBuyBtn() { ShopUi::ShowTipText(kTextSoldOut); }

void ShopGoldUIItem::OnClickADBuyBtn() {
    // Tested again at the click, because the drawing of the buttons does not look at whether the
    // function is open.
    if (!GoldFuncOpen()) return ShopUi::ShowTipText(kTextGoldClosed);
    AdDataMgr::Instance().ShowAd(kAdTypeGold, R"({"Extra":"2"})", false);
}

// ---- window

void GoldQuickBuyUI::ScriptGenerator() {
    m_btnClose = FindChildComponent<Engine::Button>("BG/m_btnClose");
    m_textTitle = FindChildComponent<Engine::Text>("BG/m_textTitle");
    m_tfContent = FindChild("BG/m_tfContent");
}

void GoldQuickBuyUI::BindMemberProperty() {
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
}

// The widgets do not listen for shop changes themselves; new purchase counts reach them through
// this full redraw.
void GoldQuickBuyUI::RegisterEvent() { AddUIEvent(IShopLogicEvent_Event::OnNotifyShopCurrency(), this, &GoldQuickBuyUI::Refresh); }

void GoldQuickBuyUI::OnCreate() { Refresh(); }

void GoldQuickBuyUI::Refresh() {
    const auto offers = ShopConfigMgr::Instance().GetShopConfigs(kCurrencyGold, -1);
    // With no offers to list the window closes itself, even when this is the first call from
    // OnCreate.
    if (!offers || offers->empty()) {
        Close();
        return;
    }
    // Has to come before the loop, which fills the widgets by position and expects one for each
    // offer.
    AdjustIconNum<ShopGoldUIItem>(&m_goldUIItems, static_cast<int>(offers->size()), m_tfContent.get());
    for (size_t i = 0; i < m_goldUIItems.size() && i < offers->size(); ++i) {
        const ResDef::ShopGoldConfig* cfg = (*offers)[i].get();
        if (m_goldUIItems[i] == nullptr || cfg == nullptr) continue;
        const net::CsGoldShopItemData* record = ShopDataMgr::Instance().GetGoldShopItemData(kCurrencyGold, static_cast<uint32_t>(cfg->GoldID));
        // The position passed on, not the gold id, decides which offer gets the advert button and
        // the red dot, so the order of the table matters.
        if (record != nullptr)
            m_goldUIItems[i]->UpdateUI(*cfg, static_cast<int>(i), record->DailyBuyCount, record->DailyLimitBuyCount);
        else
            m_goldUIItems[i]->UpdateUI(*cfg, static_cast<int>(i), -1, -1);
    }
}

void GoldQuickBuyUI::OnDestroy() {
    // The first offer's red dot stays off until the next daily reset.
    if (auto node = RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedFirstOpenBuyMoney)) node->SelfNote(false);
    // SelfNote above turns the dot off now; the saved time keeps it off on later openings. It is
    // stored as server seconds without the local shift, which IsShowRed adds when reading it.
    ActorSaveData& save = ClientSaveData::Instance().GetSaveData<ActorSaveData>();
    save.LastOpenBuyMoneyTime = TimeUtil::GetServerSeconds();
    save.Save();
}

}  // namespace KyvGame
