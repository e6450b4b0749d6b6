/*
 * Keeps the state of rewarded adverts for the current role and takes one from the button press to
 * the finish request. Server notifications fill maps of configs and watch counts by advert type,
 * and the queries read these maps. ShowAd checks them, then either starts the platform's video or
 * builds a success message itself; both ways end in OnSuccess, which reads the advert type from
 * the message and sends the finish request. Init has to run before the config notification,
 * because the parameter index it determines selects which advert parameter is read there.
 */
#include "features/shop/AdDataMgr.h"

#include <algorithm>
#include <exception>

#include <nlohmann/json.hpp>

#include "config/mgr/ConfigHooks.h"
#include "config/schema/EventActivity.h"
#include "config/schema/Param.h"
#include "config/schema/PlayerLevel.h"
#include "core/app/DLogger.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/services/DPlatform.h"
#include "core/util/StackTrace.h"
#include "core/util/StringFormat.h"
#include "core/util/TimeUtil.h"
#include "core/util/WukPlatform.h"
#include "core/util/WukUtil.h"
#include "engine/JsonParse.h"
#include "features/shop/ActivityDataMgr.h"
#include "features/shop/ShopUtil.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "platform/CrashReport.h"
#include "platform/DWukLib.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "session/player/PrivilegeDataMgr.h"
#include "session/player/SessionNetUtil.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

using net::netMacros;

namespace {

constexpr int32_t kAdTypeRelive = static_cast<int32_t>(ResDef::AdType::AD_TYPE_RELIVE);
constexpr int32_t kAdTypeChoukaNormalHero = static_cast<int32_t>(ResDef::AdType::AD_TYPE_CHOUKA_NORMAL_HERO);
constexpr int32_t kAdTypeDoubleBattleResult = static_cast<int32_t>(ResDef::AdType::AD_TYPE_DOUBLE_BATTLE_RESULT);
constexpr int32_t kPrivilegePassAd = static_cast<int32_t>(ResDef::PrivilegeType::PRIVILEGE_PASS_AD);
constexpr int32_t kDealCustomData = 1000;

// Writes compact JSON on one line. With the replace handler, invalid UTF-8 turns into a
// replacement character, where the default handler would throw.
std::string JsonText(const nlohmann::ordered_json& j) { return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace); }

// Type 5 gives {"Extra":"5"}. The number is written as text because OnSuccess reads Extra as a
// string.
std::string ExtraOf(int32_t adType) {
    nlohmann::ordered_json j;
    j["Extra"] = std::to_string(adType);
    return JsonText(j);
}

// Builds the message OnSuccess expects, for adverts that are passed without a video. The inner
// JSON is embedded as a string, so type 5 gives {"ret":"0","msg":"{\"Extra\":\"5\"}"} and
// OnSuccess has to parse twice.
std::string PassMessage(const std::string& extraParam) {
    nlohmann::ordered_json j;
    j["ret"] = "0";
    j["msg"] = extraParam;
    return JsonText(j);
}

void ReportCustom(const char* type) {
    nlohmann::ordered_json j;
    j["CustomDataType"] = type;
    WukGame::DWukLib::DealMessage(kDealCustomData, JsonText(j));
}

bool HasPassAdPrivilege() { return PrivilegeDataMgr::Instance().HasPrivilege(kPrivilegePassAd, false); }

// The overlay is closed through FinishWait, which uses the same sequence id; OnSuccess and OnError
// both call it first.
void ShowWait() {
    if (auto* e = GameEvent::Get<ICommUI>()) e->ShowWaitUI(AdDataMgr::kWaitShowAdSeqId);
}

// The advert parameters the server sent: the record holds a fixed array, whose entries after the last
// filled one were not sent.
size_t SentParamCount(const net::CSAdConfigDataEntry& cfg) {
    // Only the empty tail is cut: "a", "", "b", "", "" counts as 3, so a gap in the middle keeps
    // its index and the caller still has to test for an empty entry.
    size_t n = cfg.ShowAdParam.size();
    while (n > 0 && cfg.ShowAdParam[n - 1].empty()) --n;
    return n;
}

// The ids of the given kind, each once in message order, as "['a','b']"; empty without any.
std::string CodeIdList(const std::vector<std::string>& ids) {
    // Duplicates are dropped by the caller's addOnce, not here. An empty result matters, since
    // PreLoadOrCheckAdIsReady takes it as nothing to load.
    if (ids.empty()) return {};
    std::string joined;
    for (const std::string& id : ids) {
        if (!joined.empty()) joined += ",";
        joined += "'" + id + "'";
    }
    return "[" + joined + "]";
}

}  // namespace

// Runs once; later calls return at once. The handlers have a flag of their own, so a restart in
// tests repeats the settings and library steps without registering the handlers twice.
void AdDataMgr::Init() {
    if (m_inited) return;
    m_inited = true;
    if (!m_handlersRegistered) RegisterHandlers();
    // Only the presence of the setting counts: any text that is not empty turns preloading on.
    m_isHasPreLoadLib = !WukGame::DWukLib::GetSdkCfg("isPrepareAd").empty();
    WukGame::DWukAdLib::Init(this);
    InitEnvCondition();
}

void AdDataMgr::RegisterHandlers() {
    m_handlersRegistered = true;
    GameClient& client = GameClient::Instance();
    client.RegCmdHandle(netMacros::CS_CMD_NOTIFY_AD_DATA, CSMsgDelegate::Method(this, &AdDataMgr::HandleNotifyAdData));
    client.RegCmdHandle(netMacros::CS_CMD_NOTIFY_AD_CONFIG_DATA, CSMsgDelegate::Method(this, &AdDataMgr::HandleNotifyAdConfigData));
    client.RegCmdHandle(netMacros::CS_CMD_NOTIFY_WATCH_AD, CSMsgDelegate::Method(this, &AdDataMgr::OnADAwardShow));
    client.RegCmdHandle(netMacros::CS_CMD_NOTIFY_SUPPLY_GIFT_DATA, CSMsgDelegate::Method(this, &AdDataMgr::HandleNotifySupplyGiftData));
    client.RegCmdHandle(netMacros::CS_CMD_NOTIFY_HELP_BOX_DATA, CSMsgDelegate::Method(this, &AdDataMgr::HandleNotifyHelpBoxData));
    client.RegCmdHandle(netMacros::CS_CMD_AD_BOOTY_ACT_DATA_NOTIFY, CSMsgDelegate::Method(this, &AdDataMgr::OnGetLimitedTimeAdDataNotity));
    client.RegCmdHandle(netMacros::CS_CMD_AD_BOOTY_ACT_CFG_NOTIFY, CSMsgDelegate::Method(this, &AdDataMgr::OnGetLimitedTimeAdCfgNotity));
    // After a reconnect, a finish request that got no reply is sent again.
    GameEvent::AddListener(ILoginUI_Event::OnReconnectSuccess(), this, &AdDataMgr::OnConnectSuc);
}

// Decides whether adverts can be shown at all and which entry of ShowAdParam belongs to this
// build. On iOS and Android the index comes from the SDK settings, and both an index of 0 or more
// and a library are needed. On Android "2" with a library gives index 2 and a match, while "-3" is
// stored but does not match. On other platforms the library alone decides.
void AdDataMgr::InitEnvCondition() {
    bool haveLib = WukGame::DPlatform::IsIosPlatform() || WukGame::DWukAdLib::HaveAdLib();
    // Builds without the SDK count as having a library and use index 0, though on a phone the
    // setting read below still replaces that index.
    if (!WukGame::DWukLib::IsSDKVersion()) {
        m_adParamId = 0;
        haveLib = true;
    }
    if (WukGame::DPlatform::IsIosPlatform() || WukGame::DPlatform::IsAndroidPlatform()) {
        // A value that is not a whole number counts as none.
        const std::optional<int32_t> id = ParseDecimal(WukGame::DWukLib::GetSdkCfg("AdParamId"));
        if (!id) {
            m_adParamId = -1;
            DLogger::Warning("AdParamId param is null,check sdkCfg or info.plist");
            m_isMatchEnvCondition = false;
            return;
        }
        m_adParamId = *id;
        m_isMatchEnvCondition = *id >= 0 && haveLib;
        return;
    }
    m_isMatchEnvCondition = haveLib;
}

void AdDataMgr::OnRoleLogout() {
    m_dictAdData.clear();
    m_dictAdCfg.clear();
    m_dictAdLastTime.clear();
    // The pending type can stay as it is, because OnConnectSuc reads it only while this flag is
    // set.
    m_isPlayAdSuc = false;
}

// Leaves m_inited and the handler flag alone, so a call of Init after this does nothing unless
// m_inited is cleared too, as RestartForTests does.
void AdDataMgr::ResetForTests() {
    OnRoleLogout();
    m_useTicket = 0;
    m_preloadStr.clear();
    m_mainKeyCodeIdStr.clear();
    m_isMatchEnvCondition = false;
    m_adParamId = -1;
    m_isPreLoaderAfterGuide = false;
    m_adType = 0;
    m_pendingFinAdType = 0;
    m_helpBoxData.reset();
    m_supplyData.reset();
    ShowHelpBoxUI = false;
    ShowSupplyBoxUI = false;
    LimitTimeCfg.clear();
    LimitTimeData.reset();
    m_isHasPreLoadLib = false;
}

void AdDataMgr::RestartForTests() {
    ResetForTests();
    // Init runs again and reads the SDK settings anew; the handlers stay registered.
    m_inited = false;
    Init();
}

// ---- showing

void AdDataMgr::ShowAd(int32_t adType, const std::string& extraParam, bool isShowTime) {
    // The checks run in a fixed order: environment, remaining watches, cooldown, tickets. Each one
    // that fails, or that opens the ticket dialog, ends the call before a video is started.
    if (!m_isMatchEnvCondition) {
        DLogger::Warning("Not have Ad Environment");
        return;
    }
    // OnError and OnCloseAd are not told the advert type, so they report this one.
    m_adType = adType;
    // The count is also 0 when the type has no config, is closed, or the activity is not open, so
    // all these cases give the same tip. Past this point a config exists.
    if (GetADRemainCnt(adType) < 1) {
        ShopUi::ShowTipText(ShopText::kAdNoRemainCnt);
        if (auto* e = GameEvent::Get<IADLogic>()) e->AdPlayFail();
        return;
    }
    // The reply has no handler here: the delegate is empty, and the call goes on without waiting
    // for an answer.
    std::unique_ptr<net::CSPkg> start = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_START_WATCH_AD_REQ);
    if (start) {
        start->Body->StartWatchAdReq()->AdType = adType;
        GameClient::Instance().SendCSMsg(*start, netMacros::CS_CMD_START_WATCH_AD_RES, CSMsgDelegate(), false);
    }
    std::string extra = extraParam;
    const net::CSAdConfigDataEntry* cfg = GetAdConfigDataEntry(adType);
    const size_t paramCount = cfg ? SentParamCount(*cfg) : 0;
    // Chooses the text given to the library. With index 2 and only two parameters sent, a plain
    // {"Extra":"<type>"} is built. Otherwise the server's own parameter is used, written out anew
    // after parsing; if it is empty or not valid JSON, the caller's text stays. A count above 0
    // implies a config, so cfg can be dereferenced in the second branch.
    if (m_adParamId < 0 || static_cast<size_t>(m_adParamId) >= paramCount) {
        extra = ExtraOf(adType);
    } else if (const std::string& own = cfg->ShowAdParam[static_cast<size_t>(m_adParamId)]; !own.empty()) {
        std::string error;
        if (std::optional<nlohmann::ordered_json> json = Engine::ParseOrderedJson(own, error)) extra = JsonText(*json);
    }
    const int32_t now = TimeUtil::GetServerSeconds();
    const net::CSAdTypeDataEntry* data = GetAdData(adType);
    const int64_t interval = cfg ? cfg->WatchInterval : 0;
    const int64_t last = data ? data->LastWatchTime : 0;
    // The last second of the interval still blocks. With a last watch at 1000 and an interval of
    // 60, a call at 1060 is refused with 0 seconds left, and one at 1061 goes through. An interval
    // of 0 turns the check off, and a type without watch data counts as last watched at 0. The
    // 64-bit types keep the difference and the sum from overflowing.
    if (interval != 0 && static_cast<int64_t>(now) - last <= interval) {
        if (isShowTime) {
            ShopUi::ShowTipText(ShopText::kAdReqCd, last + interval - now);
        } else {
            ShopUi::ShowTipText(ShopText::kAdReqOften);
        }
        return;
    }
    const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    // Owning a ticket comes before the pass privilege: the player is asked first, and everything
    // further happens in the dialog's callbacks.
    if (player != nullptr && cfg != nullptr && cfg->FreeAdItemId > 0) {
        const int32_t tickets = player->GetItemCountByItemId(static_cast<uint32_t>(cfg->FreeAdItemId));
        if (tickets > 0) {
            ShowTicketDialog(adType, tickets, extra, now);
            return;
        }
    }
    ShowWait();
    if (cfg != nullptr) {
        m_useTicket = 0;
        const bool privileged = HasPassAdPrivilege();
        // No video is played here. OnSuccess is called directly with a message of the library's
        // form, so the finish request and the closing of the overlay take the same path as after a
        // real advert.
        if (WukGame::DPlatform::IsPcOrEditorPlatform() || privileged) {
            if (privileged) ReportBeginWatchAdLog(adType, WatchAdActionType::WATCH_AD_TYPE_PRIVILEGE);
            OnSuccess(PassMessage(extra));
        } else {
            WukGame::DWukAdLib::ShowVideoAd(extra);
            ReportCustom("ADClick");
        }
    }
    // This is the time the advert was started, also when it was passed. GetLastPlayAdTime returns
    // it; the cooldown above uses the server's LastWatchTime instead.
    m_dictAdLastTime[adType] = now;
}

void AdDataMgr::ShowTicketDialog(int32_t adType, int32_t tickets, const std::string& extraParam, int32_t now) {
    // The callbacks run after this method has returned, so the text and numbers are captured by
    // value. A reference to extraParam would point to a string in ShowAd that is gone by then.
    auto watch = [this, adType, extraParam, now] {
        ReportBeginWatchAdLog(adType, WatchAdActionType::WATCH_AD_TYPE_CLOSE);
        ShowWait();
        if (GetAdConfigDataEntry(adType) != nullptr) {
            m_useTicket = 0;
            if (WukGame::DPlatform::IsPcOrEditorPlatform()) {
                OnSuccess(PassMessage(extraParam));
            } else {
                WukGame::DWukAdLib::ShowVideoAd(extraParam);
                ReportCustom("ADClick");
            }
        }
        // Records the moment the dialog was opened, not the moment the button was pressed.
        m_dictAdLastTime[adType] = now;
    };
    // Passes the advert on any platform and marks it as passed by ticket. No ticket is taken from
    // the player's items here, and no start time is recorded.
    auto skip = [this, extraParam] {
        m_useTicket = 1;
        OnSuccess(PassMessage(extraParam));
    };
    ShopUi::ShowTwoButtonTip(G::R(ShopText::kCommTip), G::R(ShopText::kCurrentMovieTicket, tickets), G::R(ShopText::kLookAd), 4,
                             std::move(watch), G::R(ShopText::kSkipAd), 0, std::move(skip));
}

void AdDataMgr::FinishWait() {
    if (auto* e = GameEvent::Get<ICommUI>()) e->FinWaitUI(kWaitShowAdSeqId);
}

// Unpacks the result in two steps: the outer object needs a ret key, and its msg holds a second
// JSON text whose Extra names the advert type. {"ret":"0","msg":"{\"Extra\":\"5\"}"} leads to a
// finish request for type 5. The overlay is closed before anything is parsed, so no early return
// can leave it open.
void AdDataMgr::OnSuccess(const std::string& param) {
    FinishWait();
    try {
        std::string error;
        std::optional<nlohmann::ordered_json> json = Engine::ParseOrderedJson(param, error);
        if (!json || !json->is_object()) {
            DLogger::Error("parse json failed: {0}", param);
            ShopUi::ShowTipText(ShopText::kParseCreateOrderJsonError);
            return;
        }
        // Only the presence of ret is tested; its value plays no part.
        if (!json->contains("ret")) {
            DLogger::Error("parse json failed no ret key {0}", param);
            return;
        }
        // value returns a copy here, and binding it to a const reference keeps that copy alive to
        // the end of the block.
        const nlohmann::ordered_json& msgValue = json->value("msg", nlohmann::ordered_json(""));
        // A msg that arrives as a JSON object instead of a string is turned back into text, so the
        // parse below handles both forms.
        const std::string msg = msgValue.is_string() ? msgValue.get<std::string>() : msgValue.dump();
        if (msg.empty()) {
            ShopUi::ShowTipText(ShopText::kPlayVideoAdFailed, msg);
            return;
        }
        std::optional<nlohmann::ordered_json> inner = Engine::ParseOrderedJson(msg, error);
        if (!inner || !inner->is_object()) throw std::runtime_error("the message is not a JSON object");
        // An Extra that is present but not a string makes value throw. That ends in the catch
        // below, which writes to the log and shows no tip, while a missing or empty Extra does
        // show one.
        const std::string extra = inner->value("Extra", std::string());
        if (extra.empty()) {
            ShopUi::ShowTipText(ShopText::kPlayVideoAdFailed, extra);
            return;
        }
        const std::optional<int32_t> adType = ParseDecimal(extra);
        if (!adType) throw std::runtime_error("Extra is not a whole number");
        // A player with the privilege is logged by ShowAd under its own action when the advert is
        // passed directly, so no second entry is written here.
        if (!HasPassAdPrivilege()) ReportBeginWatchAdLog(*adType, WatchAdActionType::WATCH_AD_TYPE_NO_PRIVILEGE_FIN);
        ReqFinWatchAD(*adType);
        ReportCustom("ADView");
    } catch (const std::exception& e) {
        DLogger::Warning("parse json failed no ret key:{0} {1}", param, std::string(e.what()));
    }
}

void AdDataMgr::OnError(int32_t errCode, const std::string& error) {
    FinishWait();
    ShopUi::ShowTipText(ShopText::kPlayVideoAdFailed, error);
    ReportBeginWatchAdLog(m_adType, WatchAdActionType::WATCH_AD_TYPE_FAIL);
    if (auto* e = GameEvent::Get<IADLogic>()) e->AdPlayFail();
    // Codes above 0 end with the tip, the log request and the event; 0 and negative codes are also
    // sent to crash reporting, with a stack trace.
    if (errCode <= 0)
        WukGame::DCrashReport::ReportException("play ad failed", StringFormat::Format("code:{0},msg:{1}", errCode, error),
                                               CurrentStackTrace());
}

// Closing is only logged. The finish request depends on OnSuccess alone.
void AdDataMgr::OnCloseAd() { ReportBeginWatchAdLog(m_adType, WatchAdActionType::WATCH_AD_TYPE_CLOSE); }

void AdDataMgr::LoadAdReadyEvent(int32_t adType) {
    if (GetAdConfigDataEntry(adType) != nullptr) WukGame::DWukAdLib::LoadAdReadyEvent(std::to_string(adType));
}

void AdDataMgr::PreLoadAfterGuide() {
    if (m_isPreLoaderAfterGuide) return;
    // Set even if the call below finds nothing to load, so this path runs once. Config that comes
    // later can start the preload from HandleNotifyAdConfigData.
    m_isPreLoaderAfterGuide = true;
    PreLoadOrCheckAdIsReady(true);
}

void AdDataMgr::PreLoadOrCheckAdIsReady(bool isPreLoad) {
    if (!m_isHasPreLoadLib || !isPreLoad || m_preloadStr.empty()) return;
    WukGame::DWukAdLib::PrepareGameLoadAd(m_preloadStr, "");
}

void AdDataMgr::OnConnectSuc() {
    // The flag is true from the sending of a finish request until its reply is handled, so a reply
    // lost with the connection leads to one more request for the same type.
    if (m_isPlayAdSuc) ReqFinWatchAD(m_pendingFinAdType);
}

// ---- requests

void AdDataMgr::ReportBeginWatchAdLog(int32_t adType, WatchAdActionType action) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_WATCH_AD_LOG_REQ);
    if (!pkg) return;
    pkg->Body->WatchAdLogReq()->AdType = adType;
    pkg->Body->WatchAdLogReq()->ActionType = static_cast<int32_t>(action);
    GameClient::Instance().SendCSMsg(*pkg);
}

void AdDataMgr::ReqFinWatchAD(int32_t adType) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_FIN_WATCH_AD_REQ);
    if (!pkg) return;
    // Set before the send, so that a reply handler run during the call would still clear the flag
    // afterwards. Only one finish is remembered: a second request replaces the type of the first.
    m_isPlayAdSuc = true;
    m_pendingFinAdType = adType;
    pkg->Body->FinWatchAdReq()->AdType = adType;
    GameClient::Instance().SendCSMsg(*pkg, netMacros::CS_CMD_FIN_WATCH_AD_RES, CSMsgDelegate::Method(this, &AdDataMgr::HandleFinWatchADRes), true);
}

void AdDataMgr::HandleFinWatchADRes(CSMsgResult result, const net::CSPkg* pkg) {
    // Cleared before the error checks, so a reply that reports a failure also ends the wait and is
    // not followed by a resend after a reconnect.
    m_isPlayAdSuc = false;
    if (WukUtil::CheckHaveError(result, pkg, "CSFinWatchAdRes")) return;
    const net::CSFinWatchAdRes* res = pkg->Body ? pkg->Body->FinWatchAdRes() : nullptr;
    if (res == nullptr || ShowResultTip(res->Result)) return;
    ShopUi::ShowTipText(GetAdFinTips(res->AdType));
    if (auto* e = GameEvent::Get<IADLogic>()) e->AdWatchNotify(static_cast<ResDef::AdType>(res->AdType));
}

void AdDataMgr::ReqBuyHelpBox() {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_BUY_HELP_BOX_REQ);
    if (!pkg) return;
    ShopNet::Send(*pkg, netMacros::CS_CMD_BUY_HELP_BOX_RES, this,
                  [this](CSMsgResult result, const net::CSPkg* res) { HandleBuyHelpBoxRes(result, res); });
}

void AdDataMgr::HandleBuyHelpBoxRes(CSMsgResult result, const net::CSPkg* res) {
    if (WukUtil::CheckHaveError(result, res, "CSBuyHelpBoxRes")) return;
    const net::CSBuyHelpBoxRes* body = res->Body ? res->Body->BuyHelpBoxRes() : nullptr;
    if (body == nullptr || ShowResultTip(body->Result)) return;
    // The data goes before the event is raised, so a listener that asks for the help box gets null
    // and not the offer just bought.
    ClearHelpBoxData();
    if (auto* e = GameEvent::Get<ICommUI>()) e->BuyHelpBoxSucc();
    ShopUi::ShowReward(body->BootyList);
}

void AdDataMgr::ReqCancleHelpBox() {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_CANCEL_HELP_BOX_REQ);
    if (!pkg) return;
    ShopNet::Send(*pkg, netMacros::CS_CMD_CANCEL_HELP_BOX_RES, this,
                  [this](CSMsgResult result, const net::CSPkg* res) { HandleCancleHelpBoxRes(result, res); });
}

void AdDataMgr::HandleCancleHelpBoxRes(CSMsgResult result, const net::CSPkg* res) {
    if (WukUtil::CheckHaveError(result, res, "CSCancelHelpBoxRes")) return;
    const net::CSCancelHelpBoxRes* body = res->Body ? res->Body->CancelHelpBoxRes() : nullptr;
    if (body == nullptr || ShowResultTip(body->Result)) return;
    // Cancelling closes the window but keeps the data, so GetHelpBoxData still returns the offer.
    if (UIManager* mgr = UISys::Mgr()) mgr->CloseWindow(std::string("HelpBoxUI"));
}

void AdDataMgr::ReqBuySupplyBox(uint32_t giftId) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_SUPPLY_GIFT_AWARD_REQ);
    if (!pkg) return;
    pkg->Body->SupplyGiftAwardReq()->GiftID = giftId;
    ShopNet::Send(*pkg, netMacros::CS_CMD_SUPPLY_GIFT_AWARD_RES, this,
                  [this](CSMsgResult result, const net::CSPkg* res) { HandleBuySupplyBoxRes(result, res); });
}

void AdDataMgr::HandleBuySupplyBoxRes(CSMsgResult result, const net::CSPkg* res) {
    if (WukUtil::CheckHaveError(result, res, "CSSupplyGiftAwardRes")) return;
    const net::CSSupplyGiftAwardRes* body = res->Body ? res->Body->SupplyGiftAwardRes() : nullptr;
    if (body == nullptr || ShowResultTip(body->Result)) return;
    // HandSupplyData is raised both when a gift arrives and when it has been taken. Clearing first
    // lets listeners tell the two apart by whether GetSupplyBoxData returns null.
    ClearSupplyBoxData();
    ShopUi::ShowReward(body->BootyList);
    if (auto* e = GameEvent::Get<ICommUI>()) e->HandSupplyData();
}

// ---- notifications

void AdDataMgr::HandleNotifyAdData(CSMsgResult result, const net::CSPkg* pkg) {
    // Each notification replaces all counts, and the clearing comes before the error check, so a
    // failed message leaves the map empty. Pointers obtained earlier from GetAdData are invalid
    // after this.
    m_dictAdData.clear();
    if (WukUtil::CheckHaveError(result, pkg, "CSNotifyAdData")) return;
    const net::CSNotifyAdData* msg = pkg->Body ? pkg->Body->NotifyAdData() : nullptr;
    if (msg == nullptr) return;
    for (int32_t i = 0; i < msg->AdTypeCount; ++i) {
        const net::CSAdTypeDataEntry& entry = msg->AdTypeDataList[static_cast<size_t>(i)];
        auto copy = std::make_unique<net::CSAdTypeDataEntry>();
        entry.CopyTo(*copy);
        m_dictAdData[entry.AdType] = std::move(copy);
    }
    if (auto* e = GameEvent::Get<IADLogic>()) e->OnADDataChange();
}

void AdDataMgr::HandleNotifyAdConfigData(CSMsgResult result, const net::CSPkg* pkg) {
    // Unlike the watch counts, the configs are merged: a type missing from this message keeps its
    // earlier config. The two code id lists are built anew from this message alone.
    if (WukUtil::CheckHaveError(result, pkg, "CSNotifyAdConfigData")) return;
    const net::CSNotifyAdConfigData* msg = pkg->Body ? pkg->Body->NotifyAdConfigData() : nullptr;
    if (msg == nullptr) return;
    // Without a valid parameter index no code id can be looked up; the configs are still stored,
    // but both lists end up empty.
    const bool collect = (WukGame::DWukLib::IsSDKVersion() || WukGame::DPlatform::IsPcOrEditorPlatform()) && m_adParamId >= 0;
    std::vector<std::string> preload, mainKeys;
    auto addOnce = [](std::vector<std::string>& list, const std::string& id) {
        if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
    };
    for (int32_t i = 0; i < msg->AdTypeCount; ++i) {
        const net::CSAdConfigDataEntry& entry = msg->AdTypeConfigDataList[static_cast<size_t>(i)];
        auto copy = std::make_unique<net::CSAdConfigDataEntry>();
        entry.CopyTo(*copy);
        m_dictAdCfg[entry.AdType] = std::move(copy);
        // The config is already stored at this point, so skipping affects only the code id lists.
        if (!collect || static_cast<size_t>(m_adParamId) >= entry.ShowAdParam.size()) continue;
        const std::string& text = entry.ShowAdParam[static_cast<size_t>(m_adParamId)];
        if (text.empty()) continue;
        std::string error;
        std::optional<nlohmann::ordered_json> json = Engine::ParseOrderedJson(text, error);
        const nlohmann::ordered_json* codeId = json && json->is_object() && json->contains("CodeId") ? &(*json)["CodeId"] : nullptr;
        if (codeId == nullptr || !codeId->is_string()) {
            DLogger::Warning("advert parameter of type {0} is not an object with a CodeId; skipped", entry.AdType);
            continue;
        }
        // The two marks are independent, so one id can be in both lists. Several types may share
        // an id, and addOnce keeps the first.
        if (entry.IsPreLoad == 1) addOnce(preload, codeId->get<std::string>());
        if (entry.IsImport == 1) addOnce(mainKeys, codeId->get<std::string>());
    }
    m_preloadStr = CodeIdList(preload);
    m_mainKeyCodeIdStr = CodeIdList(mainKeys);
    // With a recorded earlier login the preload starts at once; without one it is left to
    // PreLoadAfterGuide.
    if (ClientSaveData::Instance().GetSaveData<LoginSaveData>().m_lastLoginTime >= 1) PreLoadOrCheckAdIsReady(true);
    if (auto* e = GameEvent::Get<IADLogic>()) e->AdCfgChg();
}

void AdDataMgr::OnADAwardShow(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSNotifyWatchAd")) return;
    const net::CSNotifyWatchAd* msg = pkg->Body ? pkg->Body->NotifyWatchAd() : nullptr;
    if (msg == nullptr) return;
    ShopUi::ShowTipText(GetAdFinTips(msg->AdType));
    // These two types get the tip only: neither the reward window nor AdWatchNotify follows.
    if (msg->AdType == kAdTypeChoukaNormalHero || msg->AdType == kAdTypeDoubleBattleResult) return;
    if (msg->BootyList.AwardItemCnt > 0) ShopUi::ShowReward(msg->BootyList);
    if (auto* e = GameEvent::Get<IADLogic>()) e->AdWatchNotify(static_cast<ResDef::AdType>(msg->AdType));
}

void AdDataMgr::HandleNotifySupplyGiftData(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSNotifySupplyGiftData")) return;
    const net::CSNotifySupplyGiftData* msg = pkg->Body ? pkg->Body->NotifySupplyGiftData() : nullptr;
    if (msg == nullptr) return;
    // The copy is owned by this object, and a new notification replaces it, so a pointer from
    // GetSupplyBoxData must not be kept across one.
    m_supplyData = std::make_unique<net::CSNotifySupplyGiftData>();
    msg->CopyTo(*m_supplyData);
    ShowSupplyBoxUI = true;
    if (auto* e = GameEvent::Get<ICommUI>()) e->HandSupplyData();
}

void AdDataMgr::HandleNotifyHelpBoxData(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSNotifyHelpBoxData")) return;
    const net::CSNotifyHelpBoxData* msg = pkg->Body ? pkg->Body->NotifyHelpBoxData() : nullptr;
    if (msg == nullptr) return;
    m_helpBoxData = std::make_unique<net::CSNotifyHelpBoxData>();
    msg->CopyTo(*m_helpBoxData);
    // The offer stays open until it is bought and the free award is taken: IsBuy 1 with
    // IsFreeBootyAward 0 still shows it, 1 and 1 does not.
    ShowHelpBoxUI = msg->IsBuy == 0 || msg->IsFreeBootyAward == 0;
    // An offer still open is shown when it comes.
    if (ShowHelpBoxUI)
        if (auto* e = GameEvent::Get<ICommUI>()) e->OnHelpBoxData();
}

void AdDataMgr::OnGetLimitedTimeAdDataNotity(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSAdBootyActDataNotify")) return;
    const net::CSAdBootyActDataNotify* msg = pkg->Body ? pkg->Body->AdBootyActDataNotify() : nullptr;
    if (msg == nullptr) return;
    // The data names the current tier and LimitTimeCfg describes the tiers. They come in separate
    // messages, so GetLimitedTimeDataCfg returns null until both fit together.
    LimitTimeData = std::make_unique<net::CSAdBootyActDataNotify>();
    msg->CopyTo(*LimitTimeData);
    if (auto* e = GameEvent::Get<IADLogic>()) e->OnLimitTimeDataChange();
}

void AdDataMgr::OnGetLimitedTimeAdCfgNotity(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSAdBootyActCfgNotify")) return;
    const net::CSAdBootyActCfgNotify* msg = pkg->Body ? pkg->Body->AdBootyActCfgNotify() : nullptr;
    if (msg == nullptr) return;
    // The list is replaced as a whole and no event is raised here; OnLimitTimeDataChange comes
    // with the data message only.
    LimitTimeCfg.clear();
    for (int32_t i = 0; i < msg->LimitTimeConfigCnt; ++i) {
        auto copy = std::make_unique<net::CSLimitTimeBootyEntry>();
        msg->LimitTimeConfigList[static_cast<size_t>(i)].CopyTo(*copy);
        LimitTimeCfg.push_back(std::move(copy));
    }
}

// ---- queries

const net::CSAdTypeDataEntry* AdDataMgr::GetAdData(int32_t adType) const {
    // The map keeps ownership. Null means the server has sent no counts for this type, which the
    // queries below do not all treat alike.
    auto it = m_dictAdData.find(adType);
    return it == m_dictAdData.end() ? nullptr : it->second.get();
}

const net::CSAdConfigDataEntry* AdDataMgr::GetAdConfigDataEntry(int32_t adType) const {
    auto it = m_dictAdCfg.find(adType);
    return it == m_dictAdCfg.end() ? nullptr : it->second.get();
}

// Gives the local start time of the last advert of this type since login, or 0 if there was none.
int32_t AdDataMgr::GetLastPlayAdTime(int32_t adType) const {
    auto it = m_dictAdLastTime.find(adType);
    return it == m_dictAdLastTime.end() ? 0 : it->second;
}

bool AdDataMgr::CanShowAd(int32_t adType) const {
    // If no function check is installed, the function counts as open.
    const bool open = ActivityDataMgr::Instance().IsActivtyOpen(static_cast<int32_t>(ResDef::ActivityType::ACTIVITY_TYPE_WATCH_AD)) &&
                      (!ConfigHooks::CheckFuncOpen || ConfigHooks::CheckFuncOpen(static_cast<int32_t>(ResDef::FuncType::FUNC_TYPE_AD), false));
    const net::CSAdConfigDataEntry* cfg = GetAdConfigDataEntry(adType);
    // Any IsClose other than 0 blocks the advert here, while GetAdIsClose reports only the value
    // 1.
    if (cfg == nullptr || cfg->IsClose != 0) return false;
    return open && (WukGame::DPlatform::IsPcOrEditorPlatform() || WukGame::DWukAdLib::HaveAdLib());
}

int32_t AdDataMgr::GetADRemainCnt(int32_t adType) const {
    const net::CSAdConfigDataEntry* cfg = GetAdConfigDataEntry(adType);
    if (!CanShowAd(adType) || cfg == nullptr) return 0;
    const net::CSAdTypeDataEntry* data = GetAdData(adType);
    // Without watch data nothing counts as watched, so a maximum of 5 gives 5, and after 2 watches
    // 3. The result is negative if the count exceeds the maximum, so callers should compare with
    // less than 1 and not with 0.
    return cfg->MaxWatchNum - (data ? data->WatchNum : 0);
}

int32_t AdDataMgr::GetAdMaxWatchNum(int32_t adType) const {
    const net::CSAdConfigDataEntry* cfg = GetAdConfigDataEntry(adType);
    return cfg ? cfg->MaxWatchNum : 0;
}

// Missing watch data means false here, the opposite of GetADRemainCnt, which then reports the full
// number.
bool AdDataMgr::GetHasWatchNum(int32_t adType) const {
    const net::CSAdTypeDataEntry* data = GetAdData(adType);
    return data != nullptr && data->WatchNum < GetAdMaxWatchNum(adType);
}

// Does not ask whether the advert can be shown, so a closed type may still give a positive number.
// Without watch data it is 0.
int32_t AdDataMgr::GetAdCanWatchNum(int32_t adType) const {
    const net::CSAdTypeDataEntry* data = GetAdData(adType);
    return data ? GetAdMaxWatchNum(adType) - data->WatchNum : 0;
}

bool AdDataMgr::IsCanWatchAD(int32_t adType, bool isNeedCheckCd) const {
    const net::CSAdTypeDataEntry* data = GetAdData(adType);
    const net::CSAdConfigDataEntry* cfg = GetAdConfigDataEntry(adType);
    const int64_t interval = cfg ? cfg->WatchInterval : 0;
    // The same inclusive limit as in ShowAd: with an interval of 60 the advert is still blocked 60
    // s after the last watch and free after 61.
    const bool cooling = isNeedCheckCd && data != nullptr &&
                         interval >= static_cast<int64_t>(TimeUtil::GetServerSeconds()) - static_cast<int64_t>(data->LastWatchTime);
    return CanShowAd(adType) && GetHasWatchNum(adType) && !cooling;
}

// The cooldown is ignored, so the red point can show while ShowAd would still refuse.
bool AdDataMgr::CheckRedPoint(int32_t adType) const {
    return CanShowAd(adType) && GetAdConfigDataEntry(adType) != nullptr && GetADRemainCnt(adType) > 0;
}

// A type without a config is not reported as closed, though CanShowAd refuses it as well. False
// therefore does not mean that the advert can be shown.
bool AdDataMgr::GetAdIsClose(int32_t adType) const {
    const net::CSAdConfigDataEntry* cfg = GetAdConfigDataEntry(adType);
    return cfg != nullptr && cfg->IsClose == 1;
}

std::string AdDataMgr::GetADParam(const net::CSAdConfigDataEntry* cfg) {
    // Measured by the entries the server sent, as ShowAd does: the record's unsent tail is empty.
    const size_t count = cfg ? SentParamCount(*cfg) : 0;
    if (count == 0) return {};
    const int32_t id = WukGame::DWukLib::GetPackageID();
    // The index here is the package id, not the AdParamId that ShowAd uses. An id outside the sent
    // entries falls back to the first: with 3 entries, id 5 gives entry 0. The return above
    // ensures that entry 0 was sent.
    const size_t index = id >= 0 && static_cast<size_t>(id) < count ? static_cast<size_t>(id) : 0;
    return cfg->ShowAdParam[index];
}

int32_t AdDataMgr::GetAdFinTips(int32_t adType) {
    return adType == kAdTypeRelive ? ShopText::kAdReliveSucc : ShopText::kAdWatchSucc;
}

// Finds the config whose activity, tier and sub-tier all equal those of the current data; the
// first match wins. The pointer is valid until the next config message clears the list.
const net::CSLimitTimeBootyEntry* AdDataMgr::GetLimitedTimeDataCfg() const {
    if (!LimitTimeData) return nullptr;
    for (const auto& entry : LimitTimeCfg)
        if (entry->ActivityID == LimitTimeData->ActivityID && entry->DangWei == LimitTimeData->CurDangWei &&
            entry->SubDangWei == LimitTimeData->CurSubDangWei)
            return entry.get();
    return nullptr;
}

}  // namespace KyvGame
