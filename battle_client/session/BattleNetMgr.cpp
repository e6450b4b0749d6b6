/*
 * Exchanges the battle's messages with the game server: builds the requests, checks the answers
 * and passes the outcome to BattleSys and BattleCoreSys. Messages the server pushes unasked are
 * handled by methods registered in the constructor, while a request that expects an answer brings
 * its own handler. The finish-stage and open-next-stage requests also return their package, so
 * that it can be kept and sent again through ResendWaitReq until an answer arrives. For those two,
 * BattleSys is told that the wait is over before the answer's content is judged.
 */
#include "battle_client/session/BattleNetMgr.h"

#include "battle/player/PlayerCreateParam.h"
#include "battle_client/driver/BattleCoreSys.h"
#include "battle_client/scene/CameraMgr.h"
#include "battle_client/session/BattleClientHooks.h"
#include "battle_client/session/BattleSys.h"
#include "config/mgr/ParamConfigMgr.h"
#include "core/app/BLogger.h"
#include "core/app/DLogger.h"
#include "core/app/GameRuntime.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/services/CoreHooks.h"
#include "core/services/DPlatform.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/StringFormat.h"
#include "core/util/WukUtil.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/ChapterFlow.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/LevelExtras.h"
#include "protocol/schema/catalogue.h"
#include "session/player/SessionNetUtil.h"

namespace KyvGame {

using net::netMacros;

namespace {

// The common checks of an answer: the transport result, then the server's result shown as a tip.
template <class Res>
const Res* Answer(CSMsgResult result, const net::CSPkg* pkg, Res* (net::CSPkgBody::*member)() const,
                  std::string_view typeName) {
    // Comes first because `pkg` is dereferenced right after it.
    if (WukUtil::CheckHaveError(result, pkg, typeName)) return nullptr;
    const Res* res = pkg->Body ? (pkg->Body.get()->*member)() : nullptr;
    // A refusal by the server counts as no answer, so callers need a single null test, and the
    // player has already seen the tip. The returned pointer reaches into the package: whatever
    // must outlive the handler has to be copied.
    if (!res || ShowResultTip(res->Result)) return nullptr;
    return res;
}

Engine::Vector2 MapSize() { return BattleSys::Instance().GetCameraMgr().GetMapSize(false); }

// The final `true` asks for the waiting overlay; ResendWaitReq calls SendCSMsg itself in order to
// pass `false`.
bool Send(net::CSPkg& pkg, int32_t resCmd, CSMsgDelegate handler) {
    return GameClient::Instance().SendCSMsg(pkg, resCmd, std::move(handler), true);
}

}  // namespace

// These commands answer no request, so there is no later point at which to attach a handler. The
// manager has to be constructed before the server first pushes one.
BattleNetMgr::BattleNetMgr() {
    GameClient& client = GameClient::Instance();
    client.RegCmdHandle(netMacros::CS_CMD_LEVEL_NOTIFY_ENTER_STAGE,
                        CSMsgDelegate::Method(this, &BattleNetMgr::HandleNotifyEnterStage));
    client.RegCmdHandle(netMacros::CS_CMD_NOTIFY_FIN_CHAPTER, CSMsgDelegate::Method(this, &BattleNetMgr::HandleNotifyFinChapter));
    client.RegCmdHandle(netMacros::CS_CMD_NOTIFY_UNFINISH_LEVEL_DATA,
                        CSMsgDelegate::Method(this, &BattleNetMgr::HandleNotifyUnfinishLevelData));
    client.RegCmdHandle(netMacros::CS_CMD_NOTIFY_LEVEL_ROOM_STATUS,
                        CSMsgDelegate::Method(this, &BattleNetMgr::HandleNotifyRoomStatus));
}

void BattleNetMgr::StartChapterReq(int32_t chapterID, int32_t difficult) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_START_CHAPTER_REQ);
    if (!pkg) return;
    net::CSLevelInfo& info = pkg->Body->StartChapterReq()->LevelInfo;
    // The chapter id travels in the message's LevelID field.
    info.LevelID = chapterID;
    info.Difficult = difficult;
    const Engine::Vector2 size = MapSize();
    // The casts drop the fraction: a width of 12.8 is sent as 12.
    info.MapWidth = static_cast<int32_t>(size.x);
    info.MapHeight = static_cast<int32_t>(size.y);
    Send(*pkg, netMacros::CS_CMD_START_CHAPTER_RES,
         CSMsgDelegate::Callable(this, [](CSMsgResult result, const net::CSPkg* res) {
             Answer(result, res, &net::CSPkgBody::StartChapterRes, "CSStartChapterRes");
         }));
}

// Reports the end of a stage with the data of the run. IsFin and IsQuit are independent: a battle
// lost but played to its end sends 0 and 0, one left midway without a win sends 0 and 1. The
// returned package is for the caller to keep for ResendWaitReq; null means that nothing was sent,
// so there is no answer to wait for.
std::unique_ptr<net::CSPkg> BattleNetMgr::LevelFinStageReq(bool isFinish) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_LEVEL_FIN_STAGE_REQ);
    if (!pkg) return nullptr;
    net::CSLevelFinStageReq& req = *pkg->Body->LevelFinStageReq();
    BattleCoreSys& driver = BattleCoreSys::Instance();
    req.IsFin = driver.IsWin() ? 1 : 0;
    req.IsQuit = isFinish ? 0 : 1;
    net::CSLevelFinStageClientData& data = req.ClientData;
    // The start parameters, the inputs and the run check data are filled together; if that fails,
    // the request is given up rather than sent incomplete.
    if (!driver.FillCSLevelStartParam(data.StartParam, data.InputData, data.PlayerRunCheckData, true)) {
        DLogger::Warning("FillCSLevelStartParam failed: {0}", false);
        return nullptr;
    }
    data.BattleVersion = ParamConfigMgr::Instance().GetIntParam(ResDef::FuncIdDef::BattleVersion);
    BattleSys& session = BattleSys::Instance();
    const float lastTime = session.LogicVisual().GetRefreshMonsterTime();
    // Converting a negative float to an unsigned integer is undefined in C++, hence the test; a
    // positive time loses its fraction, so 93.7 is sent as 93.
    data.LastTime = lastTime > 0 ? static_cast<uint32_t>(lastTime) : 0;
    data.KillNum = static_cast<uint32_t>(session.GetKillMonsterNumber());
    req.KillBossCnt = session.GetKillBossNumber();
    // The hook is tested before it is called because calling an empty std::function throws. The
    // record holds the same client data as the request, so it is written once all of that has been
    // filled in.
    if (WukGame::DPlatform::IsPcOrEditorPlatform() && !GameRuntime::IsSkillEditor() &&
        BattleClientHooks::SaveBattleRecord && BattleClientHooks::SaveBattleRecord()) {
        driver.SaveRecordFile(data);
    }
    // A new request begins a new wait, whose first failure may show a tip again. ResendWaitReq
    // leaves the flag alone, which keeps the repeats quiet.
    m_waitFailureShown = false;
    Send(*pkg, netMacros::CS_CMD_LEVEL_FIN_STAGE_RES, CSMsgDelegate::Method(this, &BattleNetMgr::OnLevelFinStageRes));
    return pkg;
}

// Accepts the two kept requests only: whatever is not a finish-stage package is treated as
// open-next-stage. The answer goes to the same handler as after the first send, so a late success
// is processed in full.
bool BattleNetMgr::ResendWaitReq(net::CSPkg& pkg) {
    const bool finStage = pkg.Head.Cmd == netMacros::CS_CMD_LEVEL_FIN_STAGE_REQ;
    const int32_t resCmd = finStage ? netMacros::CS_CMD_LEVEL_FIN_STAGE_RES : netMacros::CS_CMD_LEVEL_OPEN_NEXT_STAGE_RES;
    CSMsgDelegate handler = finStage ? CSMsgDelegate::Method(this, &BattleNetMgr::OnLevelFinStageRes)
                                     : CSMsgDelegate::Method(this, &BattleNetMgr::OnOpenNextStageRes);
    // Parked again, so a late answer still drops the kept copy; no waiting overlay.
    return GameClient::Instance().SendCSMsg(pkg, resCmd, std::move(handler), false);
}

// True lets the caller go on to Answer; false means the failure has been dealt with here, because
// the kept copy will be sent again. An error with no copy kept also gives true, so that Answer
// reports it in the ordinary way. With three time-outs in a row, the first shows the tip and sets
// the flag, and the other two are only logged.
bool BattleNetMgr::CheckWaitAnswer(CSMsgResult result, std::string_view typeName) {
    if (result == CSMsgResult::NoError || BattleSys::Instance().WaitReqPkg() == nullptr) return true;
    // The copy is sent again: the player hears of the network trouble once, not at every re-send.
    DLogger::Error("package {0} error! re-sending", typeName);
    if (!m_waitFailureShown) {
        m_waitFailureShown = true;
        CoreHooks::ShowTip(StringFormat::Format("{0}{1}", G::R(WukUtil::ID_LABEL_NETWORK_ERROR), typeName));
    }
    return false;
}

void BattleNetMgr::OnLevelFinStageRes(CSMsgResult result, const net::CSPkg* pkg) {
    // Only an answer that arrived ends the wait; a time-out keeps the copy for the next re-send.
    if (result == CSMsgResult::NoError) BattleSys::Instance().OnStageFinRes();
    // An answer that arrived passes this check even if the server refused the request. A refusal
    // therefore ends the wait and shows its tip in Answer, and is not sent again.
    if (!CheckWaitAnswer(result, "CSLevelFinStageRes")) return;
    Answer(result, pkg, &net::CSPkgBody::LevelFinStageRes, "CSLevelFinStageRes");
}

// Works like LevelFinStageReq: the caller keeps the returned package for re-sending, and null
// means that nothing was sent.
std::unique_ptr<net::CSPkg> BattleNetMgr::OpenNextStage() {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_LEVEL_OPEN_NEXT_STAGE_REQ);
    if (!pkg) return nullptr;
    m_waitFailureShown = false;
    Send(*pkg, netMacros::CS_CMD_LEVEL_OPEN_NEXT_STAGE_RES, CSMsgDelegate::Method(this, &BattleNetMgr::OnOpenNextStageRes));
    return pkg;
}

void BattleNetMgr::OnOpenNextStageRes(CSMsgResult result, const net::CSPkg* pkg) {
    // The wait is released first, so CheckWaitAnswer below is left with failures in transport.
    if (result == CSMsgResult::NoError) BattleSys::Instance().OnNextStageRes();
    if (!CheckWaitAnswer(result, "CSLevelOpenNextStageRes")) return;
    // The state moves on only when the server agreed; after a refusal or a lost answer it stays as
    // it was.
    if (Answer(result, pkg, &net::CSPkgBody::LevelOpenNextStageRes, "CSLevelOpenNextStageRes"))
        BattleSys::Instance().SetCurBattleState(ClientBattleState::EndBattle);
}

// The callback runs only after a successful answer. On a failure it is never called, so a caller
// must not hold anything back until it comes. The answer passed to it belongs to the package and
// must not be kept by reference.
void BattleNetMgr::ReliveReq(uint32_t heroID, bool isByAd, std::function<void(const net::CSLevelReliveRes&)> onReliveRes) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_LEVEL_RELIVE_REQ);
    if (!pkg) return;
    net::CSLevelReliveReq& req = *pkg->Body->LevelReliveReq();
    req.HeroID = static_cast<int32_t>(heroID);
    req.IsAd = isByAd ? 1 : 0;
    Send(*pkg, netMacros::CS_CMD_LEVEL_RELIVE_RES,
         CSMsgDelegate::Callable(this, [cb = std::move(onReliveRes)](CSMsgResult result, const net::CSPkg* res) {
             const net::CSLevelReliveRes* answer = Answer(result, res, &net::CSPkgBody::LevelReliveRes, "CSLevelReliveRes");
             if (answer && cb) cb(*answer);
         }));
}

void BattleNetMgr::ContinueChapterReq() {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_CONTINUE_CHAPTER_REQ);
    if (!pkg) return;
    // Nothing is done with a successful answer; the handler is there to show a tip when the
    // request fails.
    Send(*pkg, netMacros::CS_CMD_CONTINUE_CHAPTER_RES, CSMsgDelegate::Callable(this, [](CSMsgResult r, const net::CSPkg* res) {
             Answer(r, res, &net::CSPkgBody::ContinueChapterRes, "CSContinueChapterRes");
         }));
}

void BattleNetMgr::RefuseContinueChapterReq() {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_REFUSE_CONTINUE_CHAPTER_REQ);
    if (!pkg) return;
    Send(*pkg, netMacros::CS_CMD_REFUSE_CONTINUE_CHAPTER_RES,
         CSMsgDelegate::Callable(this, [](CSMsgResult r, const net::CSPkg* res) {
             Answer(r, res, &net::CSPkgBody::RefuseContinueChapterRes, "CSRefuseContinueChapterRes");
         }));
}

// `onCostRes` runs once the server has accepted the request for this key; a refusal shows a tip
// and drops the callback.
void BattleNetMgr::BattleFreqLimitReq(int32_t key, std::function<void()> onCostRes) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_BATTLE_FREQ_LIMIT_REQ);
    if (!pkg) return;
    pkg->Body->BattleFreqLimitReq()->Key = key;
    Send(*pkg, netMacros::CS_CMD_BATTLE_FREQ_LIMIT_RES,
         CSMsgDelegate::Callable(this, [cb = std::move(onCostRes)](CSMsgResult r, const net::CSPkg* res) {
             if (Answer(r, res, &net::CSPkgBody::BattleFreqLimitRes, "CSBattleFreqLimitRes") && cb) cb();
         }));
}

void BattleNetMgr::QueryUnFinishLevelReq(std::function<void(bool)> callback) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_QUERY_UNFINISH_LEVEL_REQ);
    if (!pkg) return;
    Send(*pkg, netMacros::CS_CMD_QUERY_UNFINISH_LEVEL_RES,
         CSMsgDelegate::Callable(this, [cb = std::move(callback)](CSMsgResult r, const net::CSPkg* res) {
             const net::CSQueryUnFinishLevelRes* answer =
                 Answer(r, res, &net::CSPkgBody::QueryUnFinishLevelRes, "CSQueryUnFinishLevelRes");
             // A failed query does not call back with false: silence means "unknown", false means
             // the server answered that no level is unfinished.
             if (answer && cb) cb(answer->HaveUnFinishLevel == 1);
         }));
}

void BattleNetMgr::ForceEnterStageReq(int32_t levelID, int32_t stage, uint64_t battleGID) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_FORCE_ENTER_STAGE_REQ);
    if (!pkg) return;
    net::CSForceEnterStageReq& req = *pkg->Body->ForceEnterStageReq();
    req.LevelID = levelID;
    req.Stage = stage;
    req.BattleGID = battleGID;
    Send(*pkg, netMacros::CS_CMD_FORCE_ENTER_STAGE_RES, CSMsgDelegate::Callable(this, [](CSMsgResult r, const net::CSPkg* res) {
             Answer(r, res, &net::CSPkgBody::ForceEnterStageRes, "CSForceEnterStageRes");
         }));
}

// The item enters the battle only after the server has confirmed it, so a refused or lost request
// changes nothing in the running battle.
void BattleNetMgr::BattleGpSkillGetPropReq(const BattleCore::BattleDropItemData* data) {
    if (!data) return;
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_BATTLE_ITEM_REQ);
    if (!pkg) return;
    net::CSBattleItemReq& req = *pkg->Body->BattleItemReq();
    req.ItemType = data->itemType;
    req.ItemID = static_cast<int32_t>(data->itemId);
    req.ItemCnt = static_cast<int32_t>(data->itemCnt);
    req.SpecData1 = data->specialData1;
    req.SpecData2 = data->specialData2;
    // Copied by value because the answer comes later, when the caller's data may be gone; the
    // lambda must not capture the pointer.
    const BattleCore::BattleDropItemData item = *data;
    Send(*pkg, netMacros::CS_CMD_BATTLE_ITEM_RES, CSMsgDelegate::Callable(this, [item](CSMsgResult r, const net::CSPkg* res) {
             // What is added is the id, type and count that were requested, not figures taken from
             // the answer.
             if (Answer(r, res, &net::CSPkgBody::BattleItemRes, "CSBattleItemRes"))
                 BattleCoreSys::Instance().GetBattleProp(item.itemId, item.itemType, item.itemCnt);
         }));
}

// `useCnt` is sent as given, with no comparison against the count in `data`. The effect of using
// the item belongs in `onUseAct`, which runs only if the server accepts; null data returns without
// calling it.
void BattleNetMgr::BattleGpSkillUsePropReq(const BattleCore::BattleDropItemData* data, int32_t useCnt,
                                           std::function<void()> onUseAct) {
    if (!data) return;
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_USE_BATTLE_ITEM_REQ);
    if (!pkg) return;
    net::CSUseBattleItemReq& req = *pkg->Body->UseBattleItemReq();
    req.ItemType = data->itemType;
    req.ItemID = static_cast<int32_t>(data->itemId);
    req.UseItemCnt = useCnt;
    Send(*pkg, netMacros::CS_CMD_USE_BATTLE_ITEM_RES,
         CSMsgDelegate::Callable(this, [cb = std::move(onUseAct)](CSMsgResult r, const net::CSPkg* res) {
             if (Answer(r, res, &net::CSPkgBody::UseBattleItemRes, "CSUseBattleItemRes") && cb) cb();
         }));
}

void BattleNetMgr::ReportBattleContinueStatus(bool isContinue) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_REPORT_BATTLE_CONTINUE_STATUS);
    if (!pkg) return;
    pkg->Body->ReportBattleContinueStatus()->IsContinue = isContinue ? 1 : 0;
    // A one-way report: it names no answer command and no handler, so a failure goes unnoticed
    // here.
    GameClient::Instance().SendCSMsg(*pkg);
}

void BattleNetMgr::HandleNotifyEnterStage(CSMsgResult result, const net::CSPkg* pkg) {
    const net::CSLevelNotifyEnterStage* notify =
        Answer(result, pkg, &net::CSPkgBody::LevelNotifyEnterStage, "CSLevelNotifyEnterStage");
    // A notify that carries an error result has shown its tip by now and starts no level.
    if (!notify) return;
    DLogger::Warning("Notify enter stage MapID[{0}] LevelID[{1}]", notify->MapID, notify->LevelInfo.LevelID);
    BattleSys::Instance().StartLevel(*notify);
}

// Does not use Answer, because that would return early on an error result; the wait must be
// released and the state set to EndBattle in that case too.
void BattleNetMgr::HandleNotifyFinChapter(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSNotifyFinChapter")) return;
    const net::CSNotifyFinChapter* notify = pkg->Body ? pkg->Body->NotifyFinChapter() : nullptr;
    if (!notify) return;
    BattleSys& session = BattleSys::Instance();
    session.OnBattleFinRes();
    session.SetCurBattleState(ClientBattleState::EndBattle);
    // On an error result there is no outcome to present, so the battle is left directly and
    // neither the driver's finish nor OnBattleFinish runs.
    if (ShowResultTip(notify->Result)) {
        session.LeaveBattle(true, false, nullptr, 0);
        return;
    }
    // The driver is finished first, so the session handles the result of a battle that has already
    // been ended.
    BattleCoreSys::Instance().FinishBattleByServer();
    session.OnBattleFinish(*notify);
}

// Decides what becomes of a level the server still holds as unfinished. A client in the middle of
// a battle asks to continue and reports true; otherwise it reports false and hands the data to the
// UI.
void BattleNetMgr::HandleNotifyUnfinishLevelData(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSNotifyUnFinishLevelData")) return;
    const net::CSNotifyUnFinishLevelData* notify = pkg->Body ? pkg->Body->NotifyUnFinishLevelData() : nullptr;
    if (!notify) return;
    if (BattleSys::Instance().IsRunningBattle()) {
        CoreHooks::ShowTip(G::R(21041310));
        ContinueChapterReq();
        ReportBattleContinueStatus(true);
        return;
    }
    ReportBattleContinueStatus(false);
    // The notify belongs to the package, while the UI caches the data for later, so it gets a
    // shared copy of its own.
    auto copy = std::make_shared<net::CSNotifyUnFinishLevelData>();
    notify->CopyTo(*copy);
    if (auto* ui = GameEvent::Get<ICommUI>()) ui->CacheUnFinishLevelData(copy);
}

void BattleNetMgr::HandleNotifyRoomStatus(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSNotifyLevelRoomStatus")) return;
    const net::CSNotifyLevelRoomStatus* notify = pkg->Body ? pkg->Body->NotifyLevelRoomStatus() : nullptr;
    if (!notify) return;
    // The server's room status is compared with the client only while a battle runs, as there is
    // nothing to match it against otherwise.
    if (BattleSys::Instance().IsRunningBattle()) {
        BattleSys::Instance().CheckServerStatusMatch(*notify);
    } else {
        WukGame::BLogger::Info("client not in battle");
    }
}

}  // namespace KyvGame
