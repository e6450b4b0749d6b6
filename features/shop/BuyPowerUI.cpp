/*
 * Runs the two stamina windows: player data, config parameters and advert data are read into
 * labels and cached members, and the buttons turn these into requests. Nothing is changed locally
 * after a request; the counts move when a player or advert event arrives and calls the refresh
 * methods again. BuyPowerUI sells by the day's count and opens BuyPowerDetialUI for lost stamina.
 * There, every change of quantity, whether by tap, hold, typing or max, passes through
 * RefreshInputCnt, which then calls RefreshDiamond to fit the numbers to what is left and to price
 * them.
 */
#include "features/shop/BuyPowerUI.h"

#include <algorithm>
#include <string>

#include "config/mgr/ParamConfigMgr.h"
#include "config/mgr/ShopConfigMgr.h"
#include "config/schema/Param.h"
#include "config/schema/Shop.h"
#include "core/events/schema/LogicEvents.h"
#include "core/util/RedNoteMgr.h"
#include "core/util/TimeUtil.h"
#include "features/shop/AdDataMgr.h"
#include "features/shop/ShopNetMgr.h"
#include "features/shop/ShopUtil.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/ActorHelper.h"
#include "session/player/PlayerData.h"
#include "session/player/PrivilegeDataMgr.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"
#include "ui/common/RedNoteIcon.h"
#include "ui/common/UICommonCfg.h"
#include "ui/common/WidgetUtil.h"
#include "ui/framework/kit/UIButton.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

using ResDef::FuncIdDef;

namespace {

constexpr int32_t kPowerCurrencyDiamond = 3;
constexpr int32_t kPowerPrivilegeStmaBuyCnt = 5;

// Config parameters are read again on each call and not cached by these windows.
int32_t PowerParam(FuncIdDef id) { return ParamConfigMgr::Instance().GetIntParam(static_cast<int32_t>(id)); }

// Can be null; the callers then treat the player's counts as 0.
PlayerData* PowerPlayer() { return DataCenterSys::Instance().CurPlayerData(); }

}  // namespace

// ---- stamina for diamonds or an advert

void BuyPowerUI::ScriptGenerator() {
    // The paths must match the node names in the window's layout. The advert and diamond blocks
    // reuse names such as m_textNum, m_textLeft and m_btnBuy, so only the full path tells them
    // apart.
    m_textTitle = FindChildComponent<Engine::Text>("bg/m_textTitle");
    m_btnClose = FindChildComponent<Engine::Button>("bg/m_btnClose");
    m_tfADBuy = FindChild("bg/m_tfActivity/m_tfADBuy");
    m_textAdNum = FindChildComponent<Engine::Text>("bg/m_tfActivity/m_tfADBuy/m_textNum");
    m_textAdLeft = FindChildComponent<Engine::Text>("bg/m_tfActivity/m_tfADBuy/m_textLeft");
    m_btnAdBuy = FindChildComponent<Engine::Button>("bg/m_tfActivity/m_tfADBuy/m_btnBuy");
    m_imgAdIcon = FindChildComponent<Engine::Image>("bg/m_tfActivity/m_tfADBuy/m_btnBuy/m_imgIcon");
    m_textAdBuy = FindChildComponent<Engine::Text>("bg/m_tfActivity/m_tfADBuy/m_btnBuy/m_textBuy");
    m_btnAdUsedUp = FindChildComponent<Engine::Button>("bg/m_tfActivity/m_tfADBuy/m_btnUsedUp");
    m_tfAdRed = FindChild("bg/m_tfActivity/m_tfADBuy/m_tfRed");
    m_tfDiamondBuy = FindChild("bg/m_tfActivity/m_tfDiamondBuy");
    m_textDiamondNum = FindChildComponent<Engine::Text>("bg/m_tfActivity/m_tfDiamondBuy/m_textNum");
    m_textDiamondLeft = FindChildComponent<Engine::Text>("bg/m_tfActivity/m_tfDiamondBuy/m_textLeft");
    m_btnDiamondBuy = FindChildComponent<Engine::Button>("bg/m_tfActivity/m_tfDiamondBuy/m_btnBuy");
    m_imgCostType = FindChildComponent<Engine::Image>("bg/m_tfActivity/m_tfDiamondBuy/m_btnBuy/m_imgCostType");
    m_textPrice = FindChildComponent<Engine::Text>("bg/m_tfActivity/m_tfDiamondBuy/m_btnBuy/m_textPrice");
    m_btnDiamondUsedUp = FindChildComponent<Engine::Button>("bg/m_tfActivity/m_tfDiamondBuy/m_btnUsedUp");
    m_btnBuyLostPower = FindChildComponent<Engine::Button>("bg/m_tfActivity/m_tfDiamondBuy/m_btnBuyLostPower");
    m_textLostPower = FindChildComponent<Engine::Text>("bg/m_tfActivity/m_tfDiamondBuy/m_btnBuyLostPower/m_textLostPower");
}

// Each purchase has two buttons of which one is visible at a time: the active one buys, the
// used-up one only explains why it cannot.
void BuyPowerUI::BindMemberProperty() {
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
    if (m_btnDiamondBuy) m_btnDiamondBuy->onClick.AddListener([this] { OnClickDiamondBuy(); });
    if (m_btnDiamondUsedUp) m_btnDiamondUsedUp->onClick.AddListener([] { ShopUi::ShowTipText(kTextDiamondUsedUp); });
    if (m_btnAdBuy) m_btnAdBuy->onClick.AddListener([this] { OnClickAdBuy(); });
    if (m_btnAdUsedUp) m_btnAdUsedUp->onClick.AddListener([] { ShopUi::ShowTipText(kTextAdUsedUp); });
    if (m_btnBuyLostPower) m_btnBuyLostPower->onClick.AddListener([this] { OnClickLostPower(); });
}

// Both stamina events lead to the same refresh because RefreshDiamond redraws the daily purchases
// and the lost stamina together.
void BuyPowerUI::RegisterEvent() {
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerBuyStmaCntChange(), this, &BuyPowerUI::RefreshDiamond);
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerLeftStmaCntChange(), this, &BuyPowerUI::RefreshDiamond);
    AddUIEvent(IADLogic_Event::OnADDataChange(), this, &BuyPowerUI::OnADDataChange);
    AddUIEvent(IADLogic_Event::AdCfgChg(), this, &BuyPowerUI::OnADDataChange);
}

void BuyPowerUI::OnCreate() {
    // Whether the advert block is visible is decided only here. Later advert events redraw its
    // contents but do not show or hide the block itself.
    WidgetUtil::SetActive(m_tfADBuy.get(), AdDataMgr::Instance().CanShowAd(kAdTypeStma));
    RefreshDiamond();
    RefreshAD();
    RefreshAdRed();
}

// Closing the window counts as having seen it: the red note is cleared and the time is stored,
// which IsShowRed compares with the daily reset. As the time is written on closing and not on
// opening, refreshes while the window is open still judge by the previous visit.
void BuyPowerUI::OnDestroy() {
    if (auto node = RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedFirstOpenBuyPower)) node->SelfNote(false);
    ActorSaveData& save = ClientSaveData::Instance().GetSaveData<ActorSaveData>();
    save.LastOpenBuyPowerTime = TimeUtil::GetServerSeconds();
    save.Save();
}

void BuyPowerUI::RefreshDiamond() {
    PlayerData* player = PowerPlayer();
    const int32_t bought = player ? player->DailyBuyStmaCount : 0;
    const net::CSPrivilegeEntry* privilege = PrivilegeDataMgr::Instance().GetPrivilegeData(kPowerPrivilegeStmaBuyCnt);
    const int32_t extra = privilege ? static_cast<int32_t>(privilege->Val) : 0;
    // The privilege adds to the configured daily number. With 3 a day, 2 extra and 1 bought, 4 are
    // left. The result can fall below 0, so the label clamps it while the buttons test the raw
    // value.
    m_diamondBuyLeftTime = extra + PowerParam(FuncIdDef::DailyBuyStmaNum) - bought;
    ShopUi::SetText(m_textDiamondLeft.get(), TextConfigMgr::Instance().GetText(kTextLeftTimes, std::max(0, m_diamondBuyLeftTime)));
    // The ladder is asked for the next purchase: after 2 purchases today, the price is that of
    // step 3.
    const ResDef::LadderPriceConfig* price = LadderPriceCfgMgr::Instance().GetLadderPriceCfg(PowerParam(FuncIdDef::BuyStmaLadderPrice), bought + 1);
    m_priceType = price ? price->CurrencyType : kPowerCurrencyDiamond;
    // A negative amount is raised to 0 before the cast, since -1 would turn into 4294967295 as an
    // unsigned price.
    m_price = price ? static_cast<uint32_t>(std::max(price->CurrencyNum, 0)) : 0;
    ShopUi::SetText(m_textPrice.get(), std::to_string(m_price));
    ShopUi::SetSprite(m_imgCostType.get(), UICommonCfg::GetCurrencyIconName(m_priceType, false));
    if (m_btnDiamondBuy) ShopUi::RebuildLayout(m_btnDiamondBuy->transform());
    if (m_btnDiamondUsedUp) ShopUi::RebuildLayout(m_btnDiamondUsedUp->transform());
    ShopUi::SetText(m_textDiamondNum.get(), PrefixedNumber("X", PowerParam(FuncIdDef::BuyStmaNum)));
    // The two conditions are exact opposites for an integer, so one of the two buttons is shown
    // and the other hidden.
    WidgetUtil::SetActive(m_btnDiamondBuy.get(), m_diamondBuyLeftTime > 0);
    WidgetUtil::SetActive(m_btnDiamondUsedUp.get(), m_diamondBuyLeftTime < 1);
    const int32_t lost = player ? player->LeftStmaCount : 0;
    ShopUi::SetText(m_textLostPower.get(), lost < 1 ? TextConfigMgr::Instance().GetText(kTextNoLostStma)
                                                    : TextConfigMgr::Instance().GetText(kTextLostStma, lost));
}

void BuyPowerUI::RefreshAD() {
    AdDataMgr& ads = AdDataMgr::Instance();
    m_dadBuyLeftTime = ads.GetADRemainCnt(kAdTypeStma);
    ShopUi::SetText(m_textAdLeft.get(), TextConfigMgr::Instance().GetText(kTextLeftTimes, m_dadBuyLeftTime));
    const net::CSAdConfigDataEntry* cfg = ads.GetAdCfg(kAdTypeStma);
    // The amount is shown only when both the advert's state and its config are present; otherwise
    // the label reads 0.
    const int32_t amount = ads.GetAdData(kAdTypeStma) != nullptr && cfg != nullptr ? cfg->BootyParam[1] : 0;
    ShopUi::SetText(m_textAdNum.get(), PrefixedNumber("X", amount));
    if (m_btnAdBuy) ShopUi::RebuildLayout(m_btnAdBuy->transform());
    if (m_btnAdUsedUp) ShopUi::RebuildLayout(m_btnAdUsedUp->transform());
    // The choice of button follows IsCanWatchAD and not the remaining count shown above, so the
    // used-up button appears whenever the advert cannot be watched.
    const bool can = ads.IsCanWatchAD(kAdTypeStma, false);
    WidgetUtil::SetActive(m_btnAdBuy.get(), can);
    WidgetUtil::SetActive(m_btnAdUsedUp.get(), !can);
}

// Runs on opening and on each advert change. The icon is created once and reused, while the note's
// own state is worked out anew: it is lit only if the window has not been closed since the reset
// and an advert can be watched.
void BuyPowerUI::RefreshAdRed() {
    if (m_redNoteIcon == nullptr && m_tfAdRed) m_redNoteIcon = CreateWidgetByType<RedNoteIcon>(m_tfAdRed.get(), true);
    if (m_redNoteIcon != nullptr) m_redNoteIcon->Bind(RedNoteNotify::RedFirstOpenBuyPower, RedNoteType::All);
    if (auto node = RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedFirstOpenBuyPower))
        node->SelfNote(IsShowRed() && AdDataMgr::Instance().IsCanWatchAD(kAdTypeStma, false));
}

bool BuyPowerUI::IsShowRed() {
    const int32_t last = ClientSaveData::Instance().GetSaveData<ActorSaveData>().LastOpenBuyPowerTime;
    // 0 means no visit has been recorded yet, so the note may show.
    if (last == 0) return true;
    // Clamped first because converting a negative float to an unsigned integer is undefined.
    const auto reset = static_cast<uint32_t>(std::max(0.0f, ParamConfigMgr::Instance().GetFloatParam(FuncIdDef::DayResetTime)));
    // The stored time is moved to server local time so that both arguments of the comparison below
    // use the same clock.
    const auto from = static_cast<uint32_t>(TimeUtil::UTCToSvrLocalSec(last));
    return TimeUtil::CalcPassTimes(from, static_cast<uint32_t>(TimeUtil::GetSvrLocalSec()), reset) != 0;
}

void BuyPowerUI::OnADDataChange() {
    RefreshAD();
    RefreshAdRed();
}

void BuyPowerUI::OnClickDiamondBuy() {
    // Uses the currency and price cached by the last RefreshDiamond, so the check is against the
    // amount on the button. If the player is short, the window stays open and nothing is sent.
    if (!ActorHelper::CheckCurrencyEnough(m_priceType, m_price, true)) return;
    ShopNetMgr::Instance().BuyStmaReq();
    Close();
}

// Only starts the advert. The count and the button change later, when the advert event reaches
// OnADDataChange.
void BuyPowerUI::OnClickAdBuy() { AdDataMgr::Instance().ShowAd(kAdTypeStma, R"({"Extra":"1"})", false); }

void BuyPowerUI::OnClickLostPower() {
    if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<BuyPowerDetialUI>(nullptr, false, true);
}

// ---- lost stamina bought back

void BuyPowerDetialUI::ScriptGenerator() {
    m_textTitle = FindChildComponent<Engine::Text>("bg/m_textTitle");
    m_btnClose = FindChildComponent<Engine::Button>("bg/m_btnClose");
    m_textNum = FindChildComponent<Engine::Text>("bg/m_tfItem/m_textNum");
    m_textItemName = FindChildComponent<Engine::Text>("bg/m_textItemName");
    m_textItemCnt = FindChildComponent<Engine::Text>("bg/m_textItemCnt");
    m_textItemType = FindChildComponent<Engine::Text>("bg/m_textItemType");
    m_btnMinus = FindChildComponent<Engine::Button>("bg/m_btnMinus");
    m_btnAdd = FindChildComponent<Engine::Button>("bg/m_btnAdd");
    m_inputCnt = FindChildComponent<Engine::InputField>("bg/m_inputCnt");
    m_textCntTips = FindChildComponent<Engine::Text>("bg/m_textCntTips");
    m_btnMax = FindChildComponent<Engine::Button>("bg/m_btnMax");
    m_btnUse = FindChildComponent<Engine::Button>("bg/m_btnUse");
    m_btnDiamondBuy = FindChildComponent<Engine::Button>("bg/m_btnDiamondBuy");
    m_imgCostType = FindChildComponent<Engine::Image>("bg/m_btnDiamondBuy/m_imgCostType");
    m_textPrice = FindChildComponent<Engine::Text>("bg/m_btnDiamondBuy/m_textPrice");
    m_btnUsedUp = FindChildComponent<Engine::Button>("bg/m_btnUsedUp");
}

void BuyPowerDetialUI::BindMemberProperty() {
    // Fetched here because OnCreate already needs it for the first refresh.
    m_curPlayerData = PowerPlayer();
    if (m_btnMax) m_btnMax->onClick.AddListener([this] { OnClickMax(); });
    if (m_btnDiamondBuy) m_btnDiamondBuy->onClick.AddListener([this] { OnClickDiamondBuy(); });
    if (m_inputCnt) m_inputCnt->onEndEdit.AddListener([this](const std::string& text) { OnEndEdit(text); });
}

void BuyPowerDetialUI::RegisterEvent() {
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerLeftStmaCntChange(), this, &BuyPowerDetialUI::RefreshDiamond);
}

void BuyPowerDetialUI::OnCreate() { Init(); }

void BuyPowerDetialUI::OnDestroy() { OnDestroyAddMinusBtnTimer(); }

void BuyPowerDetialUI::Init() {
    // A starting value only; RefreshDiamond below replaces it with the lost stamina count.
    MAX_USE_CNT = 99;
    ShopUi::SetText(m_textItemType.get(), TextConfigMgr::Instance().GetText(kTextItemType, PowerParam(FuncIdDef::LeftStmaMaxCnt)));
    AddLongPressBtnFuncToGo(m_btnAdd.get(), true);
    AddLongPressBtnFuncToGo(m_btnMinus.get(), false);
    // Must come before RefreshInputCnt, which compares the requested count with MAX_USE_CNT and
    // would otherwise measure it against 99.
    RefreshDiamond();
    RefreshInputCnt(1);
}

// Gives a plus or minus button both a tap, which steps once, and a hold, which repeats. Each call
// adds listeners again, so it should run once for a button; a second run would make one tap step
// twice.
void BuyPowerDetialUI::AddLongPressBtnFuncToGo(Engine::Button* button, bool isAdd) {
    if (button == nullptr) return;
    auto* press = button->sceneObject()->GetComponent<WukGame::WukButton>();
    if (press == nullptr) press = button->sceneObject()->AddComponent<WukGame::WukButton>();
    press->durationThreshold = m_pressDurationTime;
    press->onClick().AddListener([this, isAdd] { Step(isAdd); });
    press->onLongPressStart().AddListener([this, isAdd] { LongPressAction(true, isAdd); });
    press->onLongPressCancel().AddListener([this, isAdd] { LongPressAction(false, isAdd); });
}

void BuyPowerDetialUI::Step(bool isAdd) {
    // The count is unsigned, so 0 is checked before subtracting to keep it from wrapping. The
    // upper bound is left to RefreshInputCnt.
    const uint32_t next = isAdd ? m_curUseCnt + 1 : (m_curUseCnt > 0 ? m_curUseCnt - 1 : 0);
    RefreshInputCnt(next);
}

void BuyPowerDetialUI::LongPressAction(bool isPress, bool isAdd) {
    if (!isPress) return OnDestroyAddMinusBtnTimer();
    // Both buttons share one timer. While it runs, holding the other button is ignored, and
    // releasing either one stops it.
    if (!m_addMinusTimer.IsNull()) return;
    std::weak_ptr<const void> alive = LivenessToken();
    GameTimerMgr& timers = GameTimerMgr::Instance();
    // Steps every 0.2 seconds on unscaled time, so holding the button works the same when game
    // time is slowed. The weak token is tested before the window is touched, in case the callback
    // runs after the window is gone.
    m_addMinusTimer = ScopedGameTimer(timers, timers.CreateUnscaleLoopTimer("CommBuyAddMinusTimer", 0.2f, [this, alive, isAdd] {
        if (alive.expired()) return;
        Step(isAdd);
        RefreshDiamond();
    }));
}

void BuyPowerDetialUI::OnDestroyAddMinusBtnTimer() { m_addMinusTimer.Reset(); }

// Fits the quantity to the lost stamina that is left and prices it. It runs after each change of
// quantity and also when the server's count changes: if 5 are selected and the count drops to 3,
// the priced count, the sent count and the input all become 3.
void BuyPowerDetialUI::RefreshDiamond() {
    const int32_t left = m_curPlayerData ? m_curPlayerData->LeftStmaCount : 0;
    MAX_USE_CNT = static_cast<uint32_t>(std::max(left, 0));
    // With 3 left and a configured maximum of 20, the label ends in "3/20".
    ShopUi::SetText(m_textItemCnt.get(),
                    "剩余次数:" + std::to_string(MAX_USE_CNT) + "/" + std::to_string(PowerParam(FuncIdDef::LeftStmaMaxCnt)));
    ShopUi::SetText(m_textNum.get(), std::to_string(PowerParam(FuncIdDef::BuyStmaNum)));
    // Has to return before the clamp below, because std::clamp with a lower bound of 1 and an
    // upper bound of 0 is undefined.
    if (MAX_USE_CNT == 0) {
        WidgetUtil::SetActive(m_btnDiamondBuy.get(), false);
        WidgetUtil::SetActive(m_btnUsedUp.get(), true);
        return;
    }
    WidgetUtil::SetActive(m_btnDiamondBuy.get(), true);
    WidgetUtil::SetActive(m_btnUsedUp.get(), false);
    m_curAllCnt = std::clamp(m_curAllCnt, 1u, MAX_USE_CNT);
    // The sent count follows the priced one down, so a purchase never sends more than was priced.
    if (m_curUseCnt > m_curAllCnt) {
        m_curUseCnt = m_curAllCnt;
        if (m_inputCnt) m_inputCnt->SetTextWithoutNotify(std::to_string(m_curUseCnt));
    }
    // Multiplied in 64 bits, with a negative configured price treated as 0. OnClickDiamondBuy
    // repeats this formula for its check, so the two must change together.
    const uint64_t price = static_cast<uint64_t>(m_curAllCnt) * static_cast<uint64_t>(std::max(PowerParam(FuncIdDef::BuyLeftStmaPrice), 0));
    ShopUi::SetText(m_textPrice.get(), std::to_string(price));
    ShopUi::SetSprite(m_imgCostType.get(), UICommonCfg::GetCurrencyIconName(kPowerCurrencyDiamond, false));
}

void BuyPowerDetialUI::RefreshInputCnt(uint32_t count) {
    // Takes the request as it is, even 0 or one above the maximum; RefreshDiamond below brings it
    // into range. With 5 left and 5 selected, plus asks for 6: m_curUseCnt stays 5 and m_curAllCnt
    // goes to 6 and back to 5.
    m_curAllCnt = count;
    if (count == 0) {
        // Minus at 1 arrives here as 0 and returns to 1, so the selection never reaches 0.
        m_curUseCnt = 1;
    } else if (count <= MAX_USE_CNT) {
        m_curUseCnt = count;
    }
    if (m_inputCnt) m_inputCnt->SetTextWithoutNotify(std::to_string(m_curUseCnt));
    RefreshDiamond();
    // Computed after RefreshDiamond, which may have lowered both the maximum and the count. With 5
    // left, minus is grey at 1 and plus at 5; with 1 left, both are grey.
    m_minusGrey = m_curUseCnt < 2;
    m_addGrey = m_curUseCnt >= MAX_USE_CNT;
    ShopUi::SetButtonGrey(m_btnMinus.get(), m_minusGrey);
    ShopUi::SetButtonGrey(m_btnAdd.get(), m_addGrey);
}

void BuyPowerDetialUI::OnEndEdit(const std::string& text) {
    const std::optional<int32_t> n = ParseDecimal(text);
    if (!n) {
        // Text that is not a number selects the maximum and shows a tip instead of keeping the old
        // count.
        RefreshInputCnt(MAX_USE_CNT);
        ShopUi::ShowTipText(kTextInputTips);
        return;
    }
    // At least 1, so that the clamp range stays valid when nothing is left. With 5 left, typing 12
    // gives 5 and typing 0 gives 1.
    const int64_t bound = std::max<int64_t>(MAX_USE_CNT, 1);
    RefreshInputCnt(static_cast<uint32_t>(std::clamp<int64_t>(*n, 1, bound)));
}

void BuyPowerDetialUI::OnClickDiamondBuy() {
    const uint64_t price = static_cast<uint64_t>(m_curAllCnt) * static_cast<uint64_t>(std::max(PowerParam(FuncIdDef::BuyLeftStmaPrice), 0));
    // Capped rather than cut to 32 bits: a price just over the range would otherwise wrap to a
    // small number and pass the check.
    const auto need = static_cast<uint32_t>(std::min<uint64_t>(price, UINT32_MAX));
    // The window stays open after the request; the lost stamina event then refreshes the remaining
    // count. 3 units at 20 diamonds are checked as 60 and sent as a count of 3.
    if (ActorHelper::CheckCurrencyEnough(kPowerCurrencyDiamond, need, true)) ShopNetMgr::Instance().BuyStmaReq(true, static_cast<int32_t>(m_curUseCnt));
}

}  // namespace KyvGame
