/*
 * Carries packages between the game and its server over one connection and keeps the status that
 * gates them. Connect sets StatusInit or StatusReconnect, the connected event sets StatusLogin and
 * the login layer sets StatusEnter; a failed, closed or silent connection ends in StatusClose.
 * Outgoing packages pass the gate and are packed into one shared buffer, while received ones have
 * their head peeked and go on to the dispatcher. OnUpdate has to keep running, since answer
 * time-outs, the heartbeat, the login limit and the reconnection watcher advance there.
 */
#include "net/game/GameClient.h"

#include "core/app/DLogger.h"
#include "core/app/GameTime.h"
#include "core/codec/PbPrintBuf.h"
#include "core/codec/ProtoBaseStruct.h"
#include "core/util/NumericCast.h"
#include "core/util/StringFormat.h"
#include "core/util/WukPlatform.h"
#include "config/schema/Param.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "net/client/GameClientFactory.h"
#include "net/game/GameClientHooks.h"
#include "net/game/ProtoUtil.h"
#include "protocol/package/CSPkg.h"
#include "protocol/package/PkgError.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"

namespace KyvGame {
namespace {

using net::netMacros;

constexpr float kRefusedSendLogInterval = 5;
// This value and the next only fill the warnings in Init. The values really kept are the member
// initialisers in the class, so both places must change together.
constexpr float kDefaultHeartBeatDurTime = 5;
constexpr int32_t kDefaultHeatBeatTimeoutMaxCount = 2;
constexpr float kDefaultMsgTimeout = 5;

int32_t ParamId(ResDef::FuncIdDef id) {
    return static_cast<int32_t>(id);
}

}  // namespace

// The heartbeat runs in the background, so an overlay for it would come up during play at every
// beat.
bool WaitingCmd::IsWaittingCmd(int32_t resCmd) {
    return resCmd != netMacros::CS_CMD_HEATBEAT_RES;
}

GameClient::GameClient() : GameClient(GameClientHooks::Current()) {}

// m_sendBuff is given the address of m_sendBytes' storage, so the vector must be declared before
// it and never be resized.
GameClient::GameClient(IGameClientHooks& hooks)
    : m_hooks(&hooks),
      m_sendBytes(kSendBuffSize),
      m_sendBuff(m_sendBytes.data(), kSendBuffSize),
      m_dispatcher(&hooks),
      m_connectWatcher(*this) {
    Init();
}

// The listener captures this, so it must go before the client does; 0 means none was added.
GameClient::~GameClient() {
    if (m_logListener != 0) Engine::Debug::RemoveLogListener(m_logListener);
}

void GameClient::Init() {
    // Design data replaces the built-in values; a missing or unusable row keeps them, since 0 would
    // mean a heartbeat every frame, a connection closed every frame or every answer timed out.
    const float interval = m_hooks->GetFloatParam(ParamId(ResDef::FuncIdDef::GameClientHeatBeatDurTime));
    if (interval > 0) {
        m_heartBeatDurTime = interval;
    } else {
        DLogger::Warning("GameClient heartbeat interval {0} unusable, keep {1}", interval, kDefaultHeartBeatDurTime);
    }
    const int32_t retry = m_hooks->GetIntParam(ParamId(ResDef::FuncIdDef::GameClientHeatBeatRetryCount));
    if (retry > 0) {
        m_heatBeatTimeoutMaxCount = retry;
    } else {
        DLogger::Warning("GameClient heartbeat retry count {0} unusable, keep {1}", retry,
                         kDefaultHeatBeatTimeoutMaxCount);
    }

    // The client lives on without a connection: sends return false and Connect reports a failed
    // connect.
    if (!MakeConnection()) DLogger::Error("GameClient has no connection: no client factory registered");

    float timeout = m_hooks->GetFloatParam(ParamId(ResDef::FuncIdDef::GameClientMsgTimeout));
    // Written as a negation so that NaN is replaced too; timeout <= 0 would let it through.
    if (!(timeout > 0)) {
        DLogger::Warning("GameClient timeout {0} unusable, keep {1}", timeout, kDefaultMsgTimeout);
        timeout = kDefaultMsgTimeout;
    }
    // LoginTimeout is derived from this value as well, so a longer answer time-out also lengthens
    // the wait for the login.
    m_dispatcher.SetTimeout(timeout);
    DLogger::Warning("GameClient timeout: {0}", timeout);

    if (WukPlatform::IsPcOrEditorPlatform()) {
        m_logListener = Engine::Debug::AddLogListener(
            [this](std::string_view text, std::string_view stack, Engine::LogType type) {
                if (type != Engine::LogType::Exception) return;
                m_hooks->ShowLogUI(StringFormat::Format("客户端报错，请截图发群 \n#内容#：---{0} \n#位置#：---{1}",
                                                        std::string(text), std::string(stack)));
            });
    }
}

float GameClient::NowTime() {
    return GameTime::unscaledTime;
}

int32_t GameClient::GetNetworkType() {
    switch (Engine::Application::internetReachability()) {
        case Engine::NetworkReachability::ReachableViaLocalAreaNetwork: return 1;
        case Engine::NetworkReachability::ReachableViaCarrierDataNetwork: return 2;
        case Engine::NetworkReachability::NotReachable: return 0;
    }
    // Reached only by a value outside the three cases, which counts as not reachable.
    return 0;
}

// More than a query: a refusal shows a tip, so call it only when a send is really meant. In
// StatusLogin even the heartbeat is refused.
bool GameClient::IsStatusCanSendMsg(int32_t cmdId) {
    if (m_status == GameClientStatus::StatusEnter) return true;
    if (m_status == GameClientStatus::StatusLogin && cmdId == netMacros::CS_CMD_ACT_LOGIN_REQ) return true;
    const float now = NowTime();
    // Refusals at 12, 14 and 17.5 s log at 12 and 17.5: 14 - 12 is within the interval, 17.5 - 12
    // = 5.5 is past it.
    if (now - m_lastLogDisconnectErrTime > kRefusedSendLogInterval) {
        DLogger::Error("GameClient not connected, send msg failed, CmdId[{0}]", cmdId);
        m_lastLogDisconnectErrTime = now;
    }
    m_hooks->ShowTipMsg(TextDefine::ID_ERR_NETWORKD_DISCONNECT);
    return false;
}

bool GameClient::Connect(const std::string& host, int32_t port, bool reconnect) {
    ResetParam();
    if (reconnect) {
        if (m_hooks->IsInBattle()) m_hooks->TryShowPauseUI();
        m_hooks->ShowWaitUITip(WaitUISeq::LOGINWORLD_SEQID, m_hooks->GetText(TextDefine::ID_TIPS_RECONNECTING));
    } else {
        // A watch enabled before a first connect is dropped here, so it has to be enabled after
        // this call.
        SetWatchReconnect(false);
        m_hooks->ShowWaitUI(WaitUISeq::LOGINWORLD_SEQID);
    }
    // Reconnect passes m_lastHost itself as host, a self-assignment that std::string allows.
    m_lastHost = host;
    m_lastPort = port;
    // Set before the transport starts, because OnEventConnected tells a reconnect from a first
    // login by this status.
    m_status = reconnect ? GameClientStatus::StatusReconnect : GameClientStatus::StatusInit;

    // Tells whether the transport reported the failure during the call. From 3, a reported failure
    // makes it 4 and is not handled again; if it is still 3, the failure is handled below.
    const uint32_t failsBefore = m_connectFailCount;
    const bool started = m_connect && m_connect->Connect(host, port);
    // A transport that did not start reports nothing itself; without this the overlay would stay.
    if (!started && m_connectFailCount == failsBefore) {
        OnEventConnectFail(static_cast<int32_t>(WukGame::GameClientDisconnReason::ReasonSocketErr),
                           "connect not started");
    }
    return started;
}

void GameClient::Reconnect() {
    if (m_lastHost.empty() || m_lastPort <= 0) {
        m_hooks->ShowTipMsg(std::string("Invalid reconnect param"));
        return;
    }
    m_connectWatcher.OnReConnect();
    Connect(m_lastHost, m_lastPort, true);
}

// Clears what belonged to the previous connection. With m_lastHbTime at 0 the first heartbeat is
// due as soon as StatusEnter is reached, once the clock is past one interval; a ping of -1 means
// not measured.
void GameClient::ResetParam() {
    m_lastLogDisconnectErrTime = 0;
    m_lastNetErrCode = 0;
    m_lastHbTime = 0;
    m_heatBeatTimeoutNum = 0;
    m_ping = -1;
}

// Replaces m_connect, also with null when the factory gives none. The callbacks hold a plain this,
// so the connection must not raise events after the client is gone.
bool GameClient::MakeConnection() {
    WukGame::NetClientConfig config;
    config.m_sendBuffSize = kSendBuffSize;
    config.m_recvBuffSize = kRecvBuffSize;
    m_connect = WukGame::DGameClientFactory::CreateTcpClient(config);
    if (!m_connect) return false;
    m_connect->RegEventConnected([this] { OnEventConnected(); });
    m_connect->RegEventConnectFail([this](int32_t code, const std::string& err) { OnEventConnectFail(code, err); });
    m_connect->RegEventClosed([this](int32_t code, const std::string& err) { OnEventClosed(code, err); });
    m_connect->RegEventRecvData([this](ProtoBase::PbReadBuf& data) { return OnRecvData(data); });
    return true;
}

bool GameClient::RemakeConnectionForTests() {
    if (m_connect) m_connect->Close();
    m_status = GameClientStatus::StatusInit;
    return MakeConnection();
}

std::unique_ptr<WukGame::DClientConnection> GameClient::TakeConnectionForTests() { return std::move(m_connect); }

void GameClient::PutConnectionForTests(std::unique_ptr<WukGame::DClientConnection> connection) { m_connect = std::move(connection); }

void GameClient::SetWatchReconnect(bool needWatch) {
    m_connectWatcher.SetEnable(needWatch);
}

void GameClient::Shutdown() {
    if (m_connect) m_connect->Close();
    m_status = GameClientStatus::StatusInit;
}

// Unlike Shutdown, leaves the status as it is.
void GameClient::Destroy() {
    if (m_connect) m_connect->Close();
}

// Does not check the status; callers pass the gate first. All sends share m_sendBuff and
// m_pbStack, so what the last package left is cleared before packing.
bool GameClient::SendPacked(ProtoBase::ProtoBaseStruct& pkg, int32_t cmdId, bool simpleEnc) {
    m_sendBuff.clearUsedData();
    m_pbStack.Clear();
    const int32_t ret = pkg.pack(m_sendBuff, 0, m_pbStack);
    if (ret != 0) {
        // Text a player typed past a maximum fails here; the request fails, the client goes on.
        DLogger::Error("pkg encode failed, CmdId[{0}] Err[{1}] Stack[{2}]", cmdId, net::PkgErrorName(ret),
                       m_pbStack.TrackStack());
        return false;
    }
    const bool sent = m_connect && m_connect->SendCsMsg(m_sendBuff, simpleEnc);
    // Only a send that succeeded counts, or AwaitsAnswer would wait for an answer to a package
    // that never left.
    if (sent) m_sentSinceRecv = true;
    return sent;
}

bool GameClient::SendCSMsg(net::CSPkg& pkg) {
    if (!IsStatusCanSendMsg(pkg.Head.Cmd)) return false;
    return SendPacked(pkg, pkg.Head.Cmd, false);
}

bool GameClient::SendCSMsg(net::CSMiniPkg& pkg) {
    if (!IsStatusCanSendMsg(pkg.Head.Cmd)) return false;
    return SendPacked(pkg, pkg.Head.Cmd, true);
}

bool GameClient::SendCSMsg(net::CSPkg& pkg, int32_t resCmd, CSMsgDelegate resHandler, bool needShowWaitUI) {
    // A refusal here returns without calling resHandler, while a failed pack or send calls it
    // before this method returns.
    if (!IsStatusCanSendMsg(pkg.Head.Cmd)) return false;
    if (!SendPacked(pkg, pkg.Head.Cmd, false)) {
        if (resHandler) resHandler(CSMsgResult::InternalError, nullptr);
        m_dispatcher.NotifyCmdHandle(resCmd, CSMsgResult::InternalError, nullptr);
        return false;
    }
    if (!resHandler) return true;
    const uint32_t echo = pkg.Head.Echo;
    // Registered only after the send succeeded, so a failed one leaves no handler behind to time
    // out later.
    m_dispatcher.RegSeqHandle(echo, resCmd, std::move(resHandler));
    // An echo of 0 opens no overlay, since FinWaitUI takes 0 to mean whichever overlay is shown.
    if (WaitingCmd::IsWaittingCmd(resCmd) && echo != 0 && needShowWaitUI) m_hooks->ShowWaitUI(echo);
    return true;
}

void GameClient::SetEncryptKey(std::string_view key) {
    if (m_connect) m_connect->SetEncryptKey(key);
}

void GameClient::SetSimpleEncKey(uint32_t key) {
    if (m_connect) m_connect->SetSimpleEncKey(key);
}

void GameClient::OnUpdate() {
    // Runs first so that a heartbeat time-out found in this frame already counts in the limit
    // check below.
    m_dispatcher.Update();

    const float now = NowTime();
    if (m_status == GameClientStatus::StatusEnter && now > m_lastHbTime + m_heartBeatDurTime) {
        // Stamped before sending, so a failed heartbeat waits a full interval before the next try.
        // With 5 s, a beat at 100 is followed by one in the first frame after 105.
        m_lastHbTime = now;
        if (std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_HEATBEAT_REQ)) {
            pkg->Body->HeatBeatReq()->HeatEchoTime = m_lastHbTime;
            SendCSMsg(*pkg, netMacros::CS_CMD_HEATBEAT_RES, CSMsgDelegate::Method(this, &GameClient::HandleHeatBeatRes),
                      true);
        }
    }

    // A server that accepts and never answers the login would hold the client here for good: it gets as
    // long as the heartbeat allows an entered connection, then the connection ends as closed.
    if (m_status == GameClientStatus::StatusLogin && now > m_loginSince + LoginTimeout()) {
        DLogger::Error("login answer timeout");
        // Shutdown sets StatusInit and OnEventClosed then StatusClose; the other way round the
        // client would end in StatusInit.
        Shutdown();
        OnEventClosed(static_cast<int32_t>(WukGame::GameClientDisconnReason::ReasonOther), "no login answer");
    }

    if (m_heatBeatTimeoutNum >= m_heatBeatTimeoutMaxCount) {
        Shutdown();
        // Without this reset the limit would be met again in the next frame and close the
        // connection once more.
        m_heatBeatTimeoutNum = 0;
        m_status = GameClientStatus::StatusClose;
        DLogger::Error("heat beat detect timeout");
        m_hooks->BreakGuide();
    }

    // Last, so the watcher sees a status changed earlier in this frame.
    m_connectWatcher.Update();
}

// Only a time-out counts as a miss. Other errors, such as the InternalError of a failed send,
// neither raise nor clear the count.
void GameClient::HandleHeatBeatRes(CSMsgResult result, const net::CSPkg* pkg) {
    if (result == CSMsgResult::NoError) {
        m_heatBeatTimeoutNum = 0;
        const net::CSHeatBeatRes* res = pkg && pkg->Body ? pkg->Body->HeatBeatRes() : nullptr;
        // HeatEchoTime is the sending time in seconds that the request carried: sent at 100.0 and
        // answered at 100.25 gives 250 ms.
        if (res != nullptr) m_ping = TruncToInt<int32_t>((static_cast<double>(NowTime()) - res->HeatEchoTime) * 1000.0);
    } else if (result == CSMsgResult::MsgTimeOut) {
        ++m_heatBeatTimeoutNum;
        DLogger::Warning("heat beat timeout: {0}", m_heatBeatTimeoutNum);
    }
}

int32_t GameClient::Ping() const {
    if (!IsEntered() || m_ping < 0) return 0;
    // Integer division: a round trip of 250 ms gives 62.
    return m_ping / 4;
}

std::string GameClient::GetCsVisiualInfo(ProtoBase::ProtoBaseStruct& record) {
    ProtoBase::PbPrintBuf printer;
    record.print(printer, 0, 10);
    return printer.getVisualBuf();
}

// True means leave it out of the log; without log level 1 that holds for every command.
bool GameClient::IsIgnorLog(int32_t cmdId) {
    const bool logged = DLogger::IsSetLevel(1) && cmdId != netMacros::CS_CMD_HEATBEAT_REQ &&
                        cmdId != netMacros::CS_CMD_HEATBEAT_RES && cmdId != netMacros::CS_CMD_QUERY_GOODS_INFO_RES;
    return !logged;
}

void GameClient::OnEventConnected() {
    m_hooks->FinWaitUI(WaitUISeq::LOGINWORLD_SEQID);
    // Read before the next line overwrites it. StatusLogin must in turn be set before
    // OnServerConnected, whose account login the gate would refuse in any earlier status.
    const GameClientStatus previous = m_status;
    m_status = GameClientStatus::StatusLogin;
    m_loginSince = NowTime();
    m_hooks->StartEnterServer(m_hooks->AccountUin());
    m_hooks->OnServerConnected(previous == GameClientStatus::StatusReconnect);
}

void GameClient::OnEventConnectFail(int32_t errCode, const std::string& err) {
    ++m_connectFailCount;
    m_hooks->ShowTipMsg(TextDefine::ID_TIPS_LOGIN_SVR_FAILED);
    m_hooks->FinWaitUI(WaitUISeq::LOGINWORLD_SEQID);
    DLogger::Error("Client connect failed: {0},{1}", errCode, err);
    m_status = GameClientStatus::StatusClose;
    m_lastNetErrCode = errCode;
}

void GameClient::OnEventClosed(int32_t errCode, const std::string& err) {
    m_hooks->ShowTipMsg(TextDefine::ID_TIPS_CONNECTED_CLOSE);
    // 0 closes whichever overlay is up, as a request may have opened it; a failed connect closes
    // only the connection's own.
    m_hooks->FinWaitUI(0);
    DLogger::Error("Client closed: {0}, err:{1}", errCode, err);
    m_status = GameClientStatus::StatusClose;
    m_lastNetErrCode = errCode;
}

// False means an unreadable head or an unknown magic. A package whose body fails to unpack is
// dropped, yet still returns true.
bool GameClient::OnRecvData(ProtoBase::PbReadBuf& data) {
    const int32_t start = data.getUsedSize();
    const int32_t left = data.getLeftSize();
    // The codec reads missing numbers as 0: a head cut short is told by the bytes left.
    ProtoBase::PbStack stack;
    if (left < net::CSMiniPkg::kHeadSize || m_csMiniPkgHead.unpack(data, 0, stack) != 0) {
        DLogger::Error("unpack proto head failed, pkg len: {0}", left);
        return false;
    }
    // Any package is a sign of life, also one that is then dropped.
    m_heatBeatTimeoutNum = 0;
    m_sentSinceRecv = false;
    // The peek consumed the head, and the unpack functions read the package from its start. The
    // mini head serves to read the magic of both kinds.
    data.setUsedSize(start);
    if (m_csMiniPkgHead.Magic == netMacros::PROTOCOL_MINI_MAGIC) {
        if (net::CSMiniPkg* pkg = ProtoUtil::UnpackCSMiniMsg(data)) m_dispatcher.NotifyMiniMsg(*pkg);
        return true;
    }
    if (m_csMiniPkgHead.Magic == netMacros::PROTOCOL_MAGIC) {
        if (net::CSPkg* pkg = ProtoUtil::UnpackCSMsg(data)) m_dispatcher.NotifyMsg(*pkg);
        return true;
    }
    DLogger::Error("unpack proto failed, invalid magic {0}", m_csMiniPkgHead.Magic);
    return false;
}

}  // namespace KyvGame
