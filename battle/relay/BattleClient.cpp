/*
 * Runs the client side of a relay-server battle over a UDP socket: login to a room, the ready
 * handshake, sending the player's commands, receiving frames and recovering after silence. A
 * status drives it all: Update acts on timeouts for the current status, and HandleUdpPkg accepts
 * an answer only in the status that waits for it. Received frames go into a RelayFrameDataSet
 * owned by the caller, whose highest in-order frame is reported back with each flush and ready
 * request. Commands gather in one pending record until CheckFlush sends it. Connect begins with
 * Close, so one object can serve several connections in turn.
 */
#include "battle/relay/BattleClient.h"

#include <algorithm>
#include <stdexcept>

#include "core/app/BLogger.h"
#include "core/codec/PbReadBuf.h"
#include "core/util/NumericCast.h"

namespace BattleCore {

using ProtoBase::PbReadBuf;
using WukGame::BLogger;

namespace {

// Both ends count as playing, FIN included, so a room in that status does not make
// CheckNeedFinishBattle end the client.
bool RoomPlaying(int32_t svrRoomStatus) {
    return svrRoomStatus >= static_cast<int32_t>(CSRelayRoomStatus::CS_ROOM_STATUS_WAIT_READY) &&
           svrRoomStatus <= static_cast<int32_t>(CSRelayRoomStatus::CS_ROOM_STATUS_FIN);
}

}  // namespace

std::string ToString(BattleClientStatus status) {
    switch (status) {
        case BattleClientStatus::StatusInit: return "StatusInit";
        case BattleClientStatus::StatusConnecting: return "StatusConnecting";
        case BattleClientStatus::StatusConnected: return "StatusConnected";
        case BattleClientStatus::StatusWaitBattle: return "StatusWaitBattle";
        case BattleClientStatus::StatusWaitTraceReady: return "StatusWaitTraceReady";
        case BattleClientStatus::StatusBattle: return "StatusBattle";
        case BattleClientStatus::StatusOffline: return "StatusOffline";
        case BattleClientStatus::StatusFinish: return "StatusFinish";
    }
    // Reached by a value outside the enum; the number is printed so the log line still tells
    // something.
    return std::to_string(static_cast<int32_t>(status));
}

// ---- BattleNetStat

void BattleNetStat::Reset() {
    // A zero start time makes the next ReportSize begin a new measurement. The speed and the
    // largest frame count keep their last values until then.
    m_startTime = 0;
    m_totalSize = 0;
    m_thisSecTime = 0;
    m_thisSecSize = 0;
}

// Gathers bytes per whole second and publishes a second's sum when a later one begins. Sizes 100
// at 5.2, 50 at 5.9 and 30 at 6.1 give a speed of 100, then still 100, then 150, with 30 gathered
// for second 6. Without traffic nothing is recalculated, so the last speed stays.
void BattleNetStat::ReportSize(int32_t size, float now) {
    // A start time this close to zero means not started. The first report is also taken as the
    // speed, so there is a value before a full second has passed.
    if (m_startTime <= 0.01f) {
        m_startTime = now;
        m_thisSecMaxFrameOnce = 0;
        m_thisSecSpeed = size;
        m_totalSize = size;
        m_thisSecTime = KyvGame::TruncToInt<int32_t>(now);
        m_thisSecSize = size;
        return;
    }
    m_totalSize += size;
    const int32_t second = KyvGame::TruncToInt<int32_t>(now);
    if (second == m_thisSecTime) {
        m_thisSecSize += size;
    } else {
        m_thisSecSpeed = m_thisSecSize;
        m_thisSecTime = second;
        m_thisSecSize = size;
    }
}

void BattleNetStat::ReportOnePkgFrameCount(int32_t frameCount) {
    // The maximum runs from the first ReportSize after a Reset; a change of second does not clear
    // it.
    m_thisSecMaxFrameOnce = std::max(m_thisSecMaxFrameOnce, frameCount);
}

// ---- BattleClient

BattleClient::BattleClient(const IBattleHostClock& clock)
    : m_clock(&clock),
      m_sendProtoBuf(m_sendBuff.data(), kSendBuffSize),
      m_oneFrameData(std::make_unique<CSRelayOnePlayerFrameCmd>()) {}

// Closing sets the status and so reads the time; the clock is held by pointer and must outlive
// this object.
BattleClient::~BattleClient() { Destroy(); }

bool BattleClient::IsConnected() const {
    // A range over the enumerators' numeric order: adding or moving a status changes the answer
    // here and in CanReReadyStatus, which reaches one step further to include StatusOffline.
    return HasSocketAndRoom() && m_status >= BattleClientStatus::StatusConnected &&
           m_status <= BattleClientStatus::StatusBattle;
}

bool BattleClient::CanReReadyStatus() const {
    return HasSocketAndRoom() && m_status >= BattleClientStatus::StatusConnected &&
           m_status <= BattleClientStatus::StatusOffline;
}

bool BattleClient::IsReady() const { return HasSocketAndRoom() && m_status == BattleClientStatus::StatusBattle; }

bool BattleClient::IsTraceReady() const {
    return HasSocketAndRoom() && m_status == BattleClientStatus::StatusWaitTraceReady;
}

bool BattleClient::IsWaitOtherReady() const { return m_status == BattleClientStatus::StatusWaitBattle && m_waitOtherReady; }

bool BattleClient::IsOfflined() const { return m_status == BattleClientStatus::StatusOffline; }

bool BattleClient::IsOfflineAndAutoConnecting() const {
    // A client that was in battle before is reconnecting; one that was not is still making its
    // first attempt, which is IsFirstTryReady.
    return m_status == BattleClientStatus::StatusWaitBattle && m_onceReadyed;
}

bool BattleClient::IsFirstTryReady() const { return m_status == BattleClientStatus::StatusWaitBattle && !m_onceReadyed; }

int32_t BattleClient::PendingCmdCount() const { return m_oneFrameData->FrameCmdCount; }

bool BattleClient::Connect(float syncMinDurTime, RelayFrameDataSet& relaySourceData, const std::string& server,
                           int32_t port, uint32_t roomId, uint32_t roomSeq, uint64_t roleId, float timeout) {
    BLogger::Warning("start battle connect: {0}:{1}, sync durTime:{2}", server, port, syncMinDurTime);
    // Must come before the assignments below, because Close sets m_frameDataSet to null. The set
    // is kept by pointer and must live until the next Close.
    Close(CSRelayClientCloseReason::CS_RELAY_CLOSE_CLIENT);
    m_sendStat.Reset();
    m_recvStat.Reset();
    m_frameDataSet = &relaySourceData;
    m_syncMinDurTime = syncMinDurTime;
    return DoConnect(server, port, roomId, roomSeq, roleId, timeout);
}

bool BattleClient::DoConnect(const std::string& server, int32_t port, uint32_t roomId, uint32_t roomSeq,
                             uint64_t roleId, float timeout) {
    if (server.empty()) {
        // The address comes from the game server: an error, not a fatal line.
        BLogger::Error("invalid server address");
        return false;
    }
    m_connectTimeout = timeout;
    BLogger::Warning("connect relay server: {0}:{1}", server, port);
    m_socket = m_socketFactory.CreateBattleSocket();
    m_socket->SetHandleRead(
        [this](const uint8_t* data, int32_t dataLen, const IPEndPoint& endPoint) { HandleUdpPkg(data, dataLen, endPoint); });
    // Set before the socket is created, since a login answer is dropped in any status but
    // StatusConnecting.
    SetStatus(BattleClientStatus::StatusConnecting);
    m_roleId = roleId;
    m_roomInfo.RoomID = roomId;
    m_roomInfo.RoomSeq = roomSeq;
    m_connectRetryCount = 0;
    m_lastCalcSeqID = 0;
    m_seqID2TimeDic.clear();
    // The value CurPing gives until a first answer has been measured.
    m_curPing = 20;
    if (!m_socket->Create(server, 0, port, [this]() { return OnConnected(); })) {
        BLogger::Warning("socket create error");
        return false;
    }
    return true;
}

bool BattleClient::SendConnectReq() {
    CSRelayPkg& pkg = NewPkg(netMacros::CS_CMD_RELAY_LOGIN_ROOM_REQ);
    CSRelayLoginRoomReq& req = *pkg.Body.RelayLoginRoomReq();
    FillRoomInfo(req.RoomInfo);
    req.RoleID = m_roleId;
    return SendCmdData(pkg);
}

// Keeps one package per command and hands out the same object again, so old field values remain
// and a sender must set each field it relies on. Sending and receiving share the slot: a request
// echoed back is unpacked into the package that was used to send it. The next call for the same
// command overwrites what an earlier reference shows.
CSRelayPkg& BattleClient::NewPkg(uint8_t cmd) {
    std::unique_ptr<CSRelayPkg>& slot = m_cachePkg.at(cmd);
    if (!slot) {
        slot = std::make_unique<CSRelayPkg>();
        slot->Head.Cmd = cmd;
        slot->create();
    }
    return *slot;
}

void BattleClient::FillRoomInfo(CSRelayRoomInfo& roomInfo) const {
    roomInfo.RoomID = m_roomInfo.RoomID;
    roomInfo.RoomSeq = m_roomInfo.RoomSeq;
}

bool BattleClient::SendCmdData(CSRelayPkg& pkg) {
    // One buffer serves all sends, so it is rewound first; otherwise the package would be written
    // behind the last one.
    m_sendProtoBuf.clearUsedData();
    const int32_t ret = pkg.pack(m_sendProtoBuf, 0, m_pbStack);
    if (ret != 0) {
        BLogger::Warning("pack relay package failed: {0}, CmdID[{1}]", ret, pkg.Head.Cmd);
        return false;
    }
    if (!m_socket) return false;
    if (!m_socket->SendTo(m_sendBuff.data(), 0, m_sendProtoBuf.getUsedSize())) {
        BLogger::Warning("m_socket.SendTo failed, CmdID[{0}]", pkg.Head.Cmd);
        return false;
    }
    return true;
}

void BattleClient::SendCloseSyncToPeer(CSRelayClientCloseReason reason) {
    CSRelayPkg& pkg = NewPkg(netMacros::CS_CMD_RELAY_CLOSE_REQ);
    CSRelayCloseReq& req = *pkg.Body.RelayCloseReq();
    FillRoomInfo(req.RoomInfo);
    req.PlayerId = m_playerId;
    req.Reason = static_cast<int32_t>(reason);
    SendCmdData(pkg);
}

// Asks the server to start or resume after frameId. The status changes before the send because
// HandleReadyRes is reached only in StatusWaitBattle. If the send fails the status stays, and
// Update asks again after SendReadyIntervalTime.
bool BattleClient::SendReadyBattleData(uint32_t frameId) {
    if (!CanReReadyStatus()) return false;
    // On a repeated request this changes nothing, so m_statusTime keeps the start of the wait and
    // ReReadyTimeout covers all attempts together, not just the latest.
    SetStatus(BattleClientStatus::StatusWaitBattle);
    m_lastSendReadyBattleTime = Now();
    CSRelayPkg& pkg = NewPkg(netMacros::CS_CMD_RELAY_READY_BATTLE_REQ);
    CSRelayReadyBattleReq& req = *pkg.Body.ReadyBattleReq();
    FillRoomInfo(req.RoomInfo);
    req.RoomPlayerID = m_playerId;
    req.ClientFrameId = frameId;
    return SendCmdData(pkg);
}

int32_t BattleClient::FindExistCmd(uint8_t type) const {
    const CSRelayOnePlayerFrameCmd& pending = *m_oneFrameData;
    for (int32_t i = 0; i < pending.FrameCmdCount; ++i) {
        if (pending.FrameCmdData[i].Type == type) return i;
    }
    return -1;
}

// True means the command was put in the pending record, not that it was sent; CheckFlush sends it
// later. Outside StatusBattle commands are refused, not stored.
bool BattleClient::SendFrameCmdData(const BattleFrameCmd& cmd) {
    if (!HasSocketAndRoom() || m_status != BattleClientStatus::StatusBattle) return false;
    if (cmd.Type == static_cast<uint8_t>(FrameCmdType::FRAME_CMD_GM) && cmd.Data.Gm &&
        cmd.Data.Gm->GmString.size() >= kMaxGmStringSize) {
        // It could not be packed, and the commands flushed with it would be lost.
        BLogger::Warning("gm cmd of {0} bytes not sent, at most {1}", cmd.Data.Gm->GmString.size(),
                         kMaxGmStringSize - 1);
        return false;
    }
    AddOneFrameCmd(cmd);
    return true;
}

// Holds at most one command of each type: a newer one overwrites the older in its place, so
// several moves within one interval go out as the last move alone.
void BattleClient::AddOneFrameCmd(const BattleFrameCmd& cmd) {
    CSRelayOnePlayerFrameCmd& pending = *m_oneFrameData;
    const int32_t existing = FindExistCmd(cmd.Type);
    if (existing >= 0) {
        cmd.CopyTo(pending.FrameCmdData[existing]);
        return;
    }
    // A ninth kind of command would not fit the record: what is held goes out first.
    if (pending.FrameCmdCount >= kMaxPendingCmd) DoFlushFrameCmdToSvr(Now());
    cmd.CopyTo(pending.FrameCmdData[pending.FrameCmdCount]);
    ++pending.FrameCmdCount;
}

void BattleClient::RmvExistCmd(uint8_t type) {
    CSRelayOnePlayerFrameCmd& pending = *m_oneFrameData;
    const int32_t at = FindExistCmd(type);
    if (at < 0) return;
    // Closes the gap and keeps the order of the rest: removing type 5 from 3, 5, 7 leaves 3, 7.
    for (int32_t i = at; i + 1 < pending.FrameCmdCount; ++i) pending.FrameCmdData[i + 1].CopyTo(pending.FrameCmdData[i]);
    --pending.FrameCmdCount;
}

// Half the round trip in milliseconds. While a request newer than the last answered one is open,
// its age is used, so the value grows when the server goes quiet: 0.3 seconds without an answer
// gives 150, and growth stops at 999. Otherwise the last measured value is returned.
int32_t BattleClient::CurPing() const {
    if (m_lastCalcSeqID != 0) {
        for (const auto& [seq, sentAt] : m_seqID2TimeDic) {
            if (seq <= m_lastCalcSeqID) continue;
            const int32_t half = static_cast<int32_t>((Now() - sentAt) * 1000.0f / 2.0f);
            return half > 999 ? 999 : half;
        }
    }
    return m_curPing;
}

// try_emplace keeps the first time for a number already recorded, so recording it again does not
// shorten the measured ping.
void BattleClient::RecordReqTime(uint32_t seq) { m_seqID2TimeDic.try_emplace(seq, Now()); }

void BattleClient::RefrshPing(uint32_t seq) {
    auto it = m_seqID2TimeDic.find(seq);
    if (it == m_seqID2TimeDic.end()) return;
    // Answers can arrive out of order, so a late one must not move this mark back. It still sets
    // m_curPing and removes its entry.
    if (seq > m_lastCalcSeqID) m_lastCalcSeqID = seq;
    m_curPing = static_cast<int32_t>((Now() - it->second) * 1000.0f / 2.0f);
    m_seqID2TimeDic.erase(it);
}

// Limits sends to one per m_syncMinDurTime: after a send at 5.0 with an interval of 0.1, the next
// leaves at 5.1 or later. Received frames alone are reason enough to flush, even with no command
// pending, because the flush tells the server how far this client has got.
void BattleClient::CheckFlush(float now) {
    if (now < m_lastSendThisFrameTime + m_syncMinDurTime) return;
    if (m_oneFrameData->FrameCmdCount == 0 && m_toRelayFrameList.empty()) return;
    m_sendStat.ReportOnePkgFrameCount(static_cast<int32_t>(m_toRelayFrameList.size()));
    DoFlushFrameCmdToSvr(now);
}

// Sends the pending commands with the highest frame held in order. The record and the frame list
// are emptied whatever SendCmdData returns, so a command goes out at most once.
void BattleClient::DoFlushFrameCmdToSvr(float now) {
    m_lastSendThisFrameTime = now;
    CSRelayPkg& pkg = NewPkg(netMacros::CS_CMD_RELAY_SYNC_FRAME_DATA_REQ);
    CSRelaySyncFrameDataReq& req = *pkg.Body.RelaySyncFrameDataReq();
    FillRoomInfo(req.RoomInfo);
    req.RoomPlayerID = m_playerId;
    req.ClientRunFrameID = 0;
    m_oneFrameData->CopyTo(req.FrameData);
    req.RevClientFrameID = m_frameDataSet ? m_frameDataSet->RecvedRunSvrFrameId() : 0;
    req.SeqID = 0;
    SendCmdData(pkg);
    m_oneFrameData->FrameCmdCount = 0;
    m_toRelayFrameList.clear();
}

void BattleClient::PollSocket() {
    if (!m_socket) return;
    // The read handler runs inside the socket's Update and may lead to Close. This flag makes
    // Close park the socket in m_closedSocket instead of destroying an object whose method is
    // still running.
    m_inSocketUpdate = true;
    m_socket->Update();
    m_inSocketUpdate = false;
    m_closedSocket.reset();
}

void BattleClient::Update() {
    // Polled before the timeouts are checked, so frames already waiting renew m_lastRecvFrameTime
    // and a slow client frame alone does not count as silence.
    PollSocket();
    const float now = Now();
    switch (m_status) {
        case BattleClientStatus::StatusWaitTraceReady:
        case BattleClientStatus::StatusBattle:
            CheckFlush(now);
            if (now > m_lastRecvFrameTime + m_config.OfflineTimeout) PrepareToReReady();
            break;
        case BattleClientStatus::StatusWaitBattle:
            // The timeout applies only to a client that was in battle before. A first attempt
            // never goes offline here; it repeats the ready request until an answer changes the
            // status.
            if (m_onceReadyed && now > m_statusTime + m_config.ReReadyTimeout) {
                SetStatus(BattleClientStatus::StatusOffline);
            } else if (now > m_lastSendReadyBattleTime + m_config.SendReadyIntervalTime) {
                SendReadyBattleData(m_frameDataSet ? m_frameDataSet->RecvedRunSvrFrameId() : 0);
            }
            break;
        case BattleClientStatus::StatusConnecting:
            // Each retry restarts m_statusTime and so gets the full timeout. With a timeout of 2
            // seconds and 3 retries, requests repeat after about 2, 4 and 6 seconds, and
            // EventConnectTimeout follows after about 8.
            if (now > m_statusTime + m_connectTimeout) {
                BLogger::Warning("connect to client timeout: {0}, max timeout:{1}", now - m_statusTime,
                                 m_connectTimeout);
                if (m_connectRetryCount < m_config.ConnectRetryCount) {
                    BLogger::Warning("resend connect request: {0}", m_connectRetryCount);
                    m_statusTime = now;
                    SendConnectReq();
                    ++m_connectRetryCount;
                } else {
                    NotifyConnectResult(ClientSocketEventType::EventConnectTimeout, 0);
                    Close(CSRelayClientCloseReason::CS_RELAY_CLOSE_CLIENT);
                }
            }
            break;
        default: break;
    }
}

void BattleClient::LateUpdate() { PollSocket(); }

// StatusOffline has no automatic retry in Update, so the caller has to start one here. It returns
// the client to StatusWaitBattle with a new ReReadyTimeout.
void BattleClient::TryReReadyFromOffline() {
    if (m_status != BattleClientStatus::StatusOffline) return;
    SendReadyBattleData(m_frameDataSet ? m_frameDataSet->RecvedRunSvrFrameId() : 0);
}

void BattleClient::HandleUdpPkg(const uint8_t* data, int32_t dataLen, const IPEndPoint& /*endPoint*/) {
    // Tested before anything is read, as a datagram can have any length.
    if (dataLen < CSRelayPkg::kHeadSize) {
        BLogger::Warning("unpack udp data failed: {0}", ProtoBase::PbError::PB_ERR_REF_LEN_TOO_BIG);
        return;
    }
    // The head is read first because its command chooses the package to unpack into. The whole
    // datagram is then unpacked again from its start with a second buffer, since the package
    // contains the head too.
    PbReadBuf headBuf(data, dataLen);
    const int32_t headRet = m_pkgHead.unpack(headBuf, 0, m_pbStack);
    if (headRet != 0) {
        BLogger::Warning("unpack udp data failed: {0}", headRet);
        return;
    }
    if (m_pkgHead.Magic != netMacros::PROTOCOL_RELAY_MAGIC) {
        BLogger::Warning("unpack udp magic failed: {0}", m_pkgHead.Magic);
        return;
    }
    const uint8_t cmd = m_pkgHead.Cmd;
    // Keeps an unknown number from reaching NewPkg, whose at() throws outside its range.
    if (!CSRelayPkgBody::HasMember(cmd)) {
        // A newer server may send commands this client does not know.
        BLogger::Warning("unknown udp cmd: {0}", cmd);
        return;
    }
    CSRelayPkg& pkg = NewPkg(cmd);
    PbReadBuf pkgBuf(data, dataLen);
    const int32_t ret = pkg.unpack(pkgBuf, 0, m_pbStack);
    if (ret != 0) {
        BLogger::Warning("unpack udp data failed: {0}, cmd: {1}", ret, cmd);
        return;
    }
    switch (cmd) {
        case netMacros::CS_CMD_RELAY_LOGIN_ROOM_RES:
            // A repeated or late login answer is ignored here; handled again, it would initialise
            // the frame set a second time in the middle of a battle.
            if (m_status == BattleClientStatus::StatusConnecting) HandleConnectAck(*pkg.Body.RelayLoginRoomRes());
            break;
        case netMacros::CS_CMD_RELAY_BROADCAST_FRAME_DATA: ProcessFrameData(*pkg.Body.RelayBroadcastFrameData()); break;
        case netMacros::CS_CMD_RELAY_READY_BATTLE_RES:
            if (m_status == BattleClientStatus::StatusWaitBattle) HandleReadyRes(*pkg.Body.ReadyBattleRes());
            break;
        case netMacros::CS_CMD_RELAY_NOTIFY_NEED_REREADY: HandleNotifyReReady(*pkg.Body.RelayNotifyNeedReReady()); break;
        default: break;  // requests echoed back and heartbeat answers
    }
}

bool BattleClient::CompareRoomInfo(const CSRelayRoomInfo& room) const {
    // Both numbers must match, so a packet for an earlier use of the same room id is turned away
    // by its sequence.
    if (room.RoomID == m_roomInfo.RoomID && room.RoomSeq == m_roomInfo.RoomSeq) return true;
    BLogger::Warning("CompareRoomInfo failed, roomId:[{0}][{1}] SeqID:[{2}][{3}]", m_roomInfo.RoomID, room.RoomID,
                     m_roomInfo.RoomSeq, room.RoomSeq);
    return false;
}

// Checks the login answer, finds this player's id and prepares the frame set. A refused answer is
// reported to the callbacks but leaves the status at StatusConnecting, so Update's retries go on
// unless a callback closes the client.
void BattleClient::HandleConnectAck(const CSRelayLoginRoomRes& res) {
    if (res.Ret != 0) {
        BLogger::Warning("connect kcp result failed: {0}", res.Ret);
        NotifyConnectResult(ClientSocketEventType::EventConnectFail, static_cast<int32_t>(res.Ret));
        return;
    }
    if (!CompareRoomInfo(res.RoomInfo)) {
        BLogger::Warning("connect relay failed, check room info error");
        NotifyConnectResult(ClientSocketEventType::EventConnectFail, ID_ERROR_RELAY_ROOM_NOTMATCH);
        return;
    }
    // A missing frame set counts as 0 fps, which every server rate fails, so Init below is never
    // reached without a set. For a battle of 30 fps, 15 passes while 0 and 60 are refused.
    const int32_t clientFps = m_frameDataSet ? m_frameDataSet->ClientFps() : 0;
    if (res.Fps < 1 || res.Fps > clientFps) {
        // No whole number of client frames per server frame: the battle could not run.
        BLogger::Error("relay login answer with server fps {0} for a battle of {1} fps", res.Fps, clientFps);
        NotifyConnectResult(ClientSocketEventType::EventConnectFail, static_cast<int32_t>(res.Ret));
        return;
    }
    const CSRelayRoomAllPlayerInfo& all = res.AllPlayerInfo;
    // The count comes from the network and is cut to the size of the array that is read.
    const size_t count = std::min<size_t>(all.PlayerCount, all.PlayerInfo.size());
    for (size_t i = 0; i < count; ++i) {
        if (all.PlayerInfo[i].RoleID == m_roleId) {
            m_playerId = all.PlayerInfo[i].PlayId;
            break;
        }
    }
    // Initialised before the status changes and the callbacks run, so a callback told of the
    // connection finds the set ready.
    m_frameDataSet->Init(static_cast<int32_t>(count), all.PlayerInfo, res.Fps);
    SetStatus(BattleClientStatus::StatusConnected);
    NotifyConnectResult(ClientSocketEventType::EventConnected, 0);
    BLogger::Info("relay connected ok....");
}

void BattleClient::HandleReadyRes(const CSRelayReadyBattleRes& res) {
    if (res.Ret != 0) {
        Finish(BattleClientFinishReason::SvrRoomReadyError);
        return;
    }
    if (!CompareRoomInfo(res.RoomInfo)) return;
    switch (static_cast<CSRelayRoomStatus>(res.Status)) {
        // The status stays at StatusWaitBattle, so Update keeps asking until the room starts.
        case CSRelayRoomStatus::CS_ROOM_STATUS_WAIT_READY: m_waitOtherReady = true; return;
        case CSRelayRoomStatus::CS_ROOM_STATUS_ALL_OFFLINE: return;
        case CSRelayRoomStatus::CS_ROOM_STATUS_BATTLE:
        case CSRelayRoomStatus::CS_ROOM_STATUS_FIN: {
            const uint32_t held = m_frameDataSet ? m_frameDataSet->RecvedRunSvrFrameId() : 0;
            // The answer speaks of frames this client does not hold, and resuming from there would
            // leave a gap. It is dropped, and the next request states the real position.
            if (held < res.ClientFrameId) {
                BLogger::Warning("invalid ready res clientId[{0}], latest client[{1}]", res.ClientFrameId, held);
                return;
            }
            // Added in 64 bits so a high frame id cannot wrap. With an allowance of 10, a client
            // at frame 100 enters battle when the server is at 110 or less; at 111 it must catch
            // up in StatusWaitTraceReady first.
            const uint64_t reach = static_cast<uint64_t>(res.ClientFrameId) + m_config.EnterWaitReadyStatusFrameCount;
            SetStatus(reach >= res.ServerFrameId ? BattleClientStatus::StatusBattle
                                                 : BattleClientStatus::StatusWaitTraceReady);
            m_onceReadyed = true;
            // Starts the silence count anew; with the time from before the break, the next Update
            // could exceed OfflineTimeout at once and begin another handshake.
            m_lastRecvFrameTime = Now();
            return;
        }
        default: Finish(BattleClientFinishReason::SvrRoomStatusFinish); return;
    }
}

void BattleClient::HandleNotifyReReady(const CSRelayNotifyNeedReReady& notice) {
    if (!CompareRoomInfo(notice.RoomInfo)) return;
    // Checked first, because asking a room that is no longer playing to resume would lead nowhere.
    if (CheckNeedFinishBattle(notice.Status)) return;
    if (m_status == BattleClientStatus::StatusBattle) PrepareToReReady();
}

void BattleClient::ProcessFrameData(CSRelayBroadcastFrameData& cast) {
    if (!HasSocketAndRoom() || !m_frameDataSet) return;
    if (m_status != BattleClientStatus::StatusWaitTraceReady && m_status != BattleClientStatus::StatusBattle) return;
    if (!CompareRoomInfo(cast.RoomInfo)) {
        // Outside input: reported, never raised.
        BLogger::Error("invlaid broadcast room info");
        return;
    }
    const size_t count = std::min<size_t>(cast.FrameCount, cast.FrameList.size());
    m_recvStat.ReportOnePkgFrameCount(static_cast<int32_t>(count));
    // Set for a broadcast without frames too, as it also shows that the server is still there.
    m_lastRecvFrameTime = Now();
    if (m_status == BattleClientStatus::StatusWaitTraceReady) {
        // Compares the server's position, turned into client frames, with how far the client has
        // run plus an allowance. At 2 client frames per server frame, server frame 50 is 100; a
        // client at 95 with an allowance of 10 reaches 105 and returns to battle, while one at 90
        // reaches just 100 and keeps catching up.
        const int64_t svrEnd = static_cast<int64_t>(m_frameDataSet->ClientFrameBuffCount()) * cast.SvrFrameId;
        const int64_t clientReach =
            static_cast<int64_t>(m_frameDataSet->ClientRunFrameId()) + m_config.RecoveryReadyStatusFrameCount;
        if (svrEnd < clientReach) SetStatus(BattleClientStatus::StatusBattle);
    }
    for (size_t i = 0; i < count; ++i) {
        CSRelaySyncOneFrameData& frame = cast.FrameList[i];
        const uint32_t svrFrameId = frame.FrameID;
        // The set only makes the next flush go out; what the server learns is the store's highest frame
        // held in order, which a frame the store drops does not raise, so such a frame comes again.
        AddToRelayFrameId(svrFrameId);
        m_frameDataSet->ProcessFrameData(frame);
    }
    m_frameDataSet->SvrFrameId = cast.SvrFrameId;
}

// Starts a new handshake on the same socket and room. m_onceReadyed stays set, which marks the
// wait as a reconnect and puts it under ReReadyTimeout.
void BattleClient::PrepareToReReady() {
    SetStatus(BattleClientStatus::StatusWaitBattle);
    m_toRelayFrameList.clear();
    // Zero makes the interval look long past, so Update need not wait it out before the first
    // request.
    m_lastSendReadyBattleTime = 0;
    m_waitOtherReady = false;
}

bool BattleClient::CheckNeedFinishBattle(int32_t svrRoomStatus) {
    if (RoomPlaying(svrRoomStatus)) return false;
    Finish(BattleClientFinishReason::SvrRoomStatusFinish);
    return true;
}

// Ends the battle but leaves the socket and room as they are. The reason can be read until Close,
// which resets it.
void BattleClient::Finish(BattleClientFinishReason reason) {
    m_finishReason = reason;
    SetStatus(BattleClientStatus::StatusFinish);
}

void BattleClient::SetStatus(BattleClientStatus status) {
    // Setting the same status again must not restart m_statusTime, since the timeouts in Update
    // count from it.
    if (status == m_status) return;
    const BattleClientStatus from = m_status;
    m_status = status;
    m_statusTime = Now();
    OnStatusChanged(from, status);
    BLogger::Warning("battle client status: {0}, time:{1}", ToString(status), m_statusTime);
}

void BattleClient::OnStatusChanged(BattleClientStatus from, BattleClientStatus /*to*/) {
    // Commands belong to the moment they were given, so those not yet sent are dropped on leaving
    // the battle and do not appear in it after a reconnect.
    if (from == BattleClientStatus::StatusBattle) {
        m_oneFrameData->FrameCmdCount = 0;
        m_toRelayFrameList.clear();
    }
}

void BattleClient::NotifyConnectResult(ClientSocketEventType type, int32_t code) {
    // A callback may register, close or destroy.
    const std::vector<EventHandle> handles = m_eventHandle;
    for (const EventHandle& handle : handles) {
        if (handle) handle(type, code);
    }
}

// Returns the client to its initial state and may be called repeatedly or without a socket. The
// server is told only when the battle has finished and the connection is up, and this comes first
// because the request needs the open socket and the room and player ids cleared below.
void BattleClient::Close(CSRelayClientCloseReason reason) {
    if (m_socket) {
        if (reason == CSRelayClientCloseReason::CS_RELAY_CLOSE_BATTLE_FIN && IsConnected()) SendCloseSyncToPeer(reason);
        m_socket->Close();
        // If a callback closes, connects and closes again within one pass, m_closedSocket already
        // holds the socket being updated. The second one is not running and is released directly,
        // so the first stays alive until its pass returns.
        if (m_inSocketUpdate && !m_closedSocket) {
            // Still inside this socket's receive pass: released when the pass returns.
            m_closedSocket = std::move(m_socket);
        } else {
            // The handler captures this object, so it is removed before the socket goes. In the
            // branch above it may be the function now running and is left alone.
            m_socket->SetHandleRead(nullptr);
            m_socket.reset();
        }
    }
    m_roomInfo.RoomID = 0;
    m_playerId = 0;
    SetStatus(BattleClientStatus::StatusInit);
    m_toRelayFrameList.clear();
    m_oneFrameData->FrameCmdCount = 0;
    // After this the owner of the frame set may destroy it; the methods here that use the set test
    // for null.
    m_frameDataSet = nullptr;
    m_lastSendThisFrameTime = 0;
    m_lastSendReadyBattleTime = 0;
    m_finishReason = BattleClientFinishReason::NoReason;
    m_onceReadyed = false;
    m_waitOtherReady = false;
}

BattleContext& BattleClient::Context() const {
    // A caller that asks for a context when none was set has made a programming error, so it gets
    // an exception, not a null reference.
    if (!m_context) throw std::logic_error("the relay client serves no battle");
    return *m_context;
}

void BattleClient::Destroy() {
    Close(CSRelayClientCloseReason::CS_RELAY_CLOSE_CLIENT);
    // Cleared last and only here: Close keeps the callbacks, so they remain registered across a
    // new Connect.
    m_eventHandle.clear();
}

}  // namespace BattleCore
