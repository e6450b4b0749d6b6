/*
 * Serves one relay client from a single polled socket. Poll unpacks each waiting datagram and
 * passes it to Answer, which replies to logins and ready requests and gathers frame commands in
 * m_next. Tick closes m_next into a numbered frame in m_frames, and Broadcast sends the frames
 * after m_acked, which ready and sync requests move. Replies and broadcasts go to m_client, the
 * latest sender, so Poll must have received something first.
 */
#include "testing/relay/FakeRelayServer.h"

#include <algorithm>

#include <boost/asio/buffer.hpp>
#include <boost/asio/error.hpp>

#include "battle/schema/RelayMacros.h"
#include "core/codec/PbReadBuf.h"
#include "core/codec/PbStack.h"
#include "core/codec/PbWriteBuf.h"

namespace BattleCore::testing {

using boost::asio::ip::make_address;
using boost::asio::ip::udp;

namespace {

std::unique_ptr<CSRelayPkg> NewPkg(uint8_t cmd) {
    auto pkg = std::make_unique<CSRelayPkg>();
    pkg->Head.Cmd = cmd;
    pkg->create();
    return pkg;
}

void FillRoom(CSRelayRoomInfo& room, uint32_t roomId, uint32_t roomSeq) {
    room.RoomID = roomId;
    room.RoomSeq = roomSeq;
}

}  // namespace

FakeRelayServer::FakeRelayServer(uint32_t roomId, uint32_t roomSeq, int32_t fps, std::vector<uint64_t> roles)
    : m_roomId(roomId),
      m_roomSeq(roomSeq),
      m_fps(fps),
      m_roles(std::move(roles)),
      m_socket(m_io, udp::endpoint(make_address("127.0.0.1"), 0)),
      m_recvBuff(65536),
      m_next(std::make_unique<CSRelaySyncOneFrameData>()) {
    // Without this, receive_from in Poll would wait for a datagram instead of reporting the error
    // that ends its loop. The 65536-byte buffer is larger than any UDP payload, so none is cut
    // short.
    m_socket.non_blocking(true);
}

FakeRelayServer::~FakeRelayServer() = default;

size_t FakeRelayServer::Poll() {
    size_t count = 0;
    for (;;) {
        udp::endpoint from;
        boost::system::error_code ec;
        const size_t len = m_socket.receive_from(boost::asio::buffer(m_recvBuff), from, 0, ec);
        if (ec) break;
        ++count;
        // Set before unpacking: a datagram that does not unpack is still counted and still makes
        // its sender the target of later sends, but is not kept in m_received.
        m_client = from;
        auto pkg = std::make_unique<CSRelayPkg>();
        ProtoBase::PbReadBuf buf(m_recvBuff.data(), static_cast<int32_t>(len));
        ProtoBase::PbStack stack;
        if (pkg->unpack(buf, 0, stack) != 0) continue;
        if (autoAnswer) Answer(*pkg);
        m_received.push_back(std::move(pkg));
    }
    return count;
}

void FakeRelayServer::Answer(const CSRelayPkg& pkg) {
    switch (pkg.Head.Cmd) {
        case netMacros::CS_CMD_RELAY_LOGIN_ROOM_REQ: {
            const CSRelayLoginRoomReq& req = *pkg.Body.RelayLoginRoomReq();
            auto res = NewPkg(netMacros::CS_CMD_RELAY_LOGIN_ROOM_RES);
            CSRelayLoginRoomRes& body = *res->Body.RelayLoginRoomRes();
            const bool ours = req.RoomInfo.RoomID == m_roomId && req.RoomInfo.RoomSeq == m_roomSeq;
            body.Ret = ours ? 0 : 1;
            FillRoom(body.RoomInfo, m_roomId, m_roomSeq);
            body.Fps = m_fps;
            // At most two roles are listed, with play ids from 1 in constructor order: roles
            // {424242, 424243} get the ids 1 and 2.
            body.AllPlayerInfo.PlayerCount = static_cast<uint8_t>(std::min<size_t>(m_roles.size(), 2));
            for (size_t i = 0; i < body.AllPlayerInfo.PlayerCount; ++i) {
                body.AllPlayerInfo.PlayerInfo[i].RoleID = m_roles[i];
                body.AllPlayerInfo.PlayerInfo[i].PlayId = static_cast<uint8_t>(i + 1);
                body.AllPlayerInfo.PlayerInfo[i].Status = 1;
            }
            SendPkg(*res);
            break;
        }
        case netMacros::CS_CMD_RELAY_READY_BATTLE_REQ: {
            const CSRelayReadyBattleReq& req = *pkg.Body.ReadyBattleReq();
            auto res = NewPkg(netMacros::CS_CMD_RELAY_READY_BATTLE_RES);
            CSRelayReadyBattleRes& body = *res->Body.ReadyBattleRes();
            FillRoom(body.RoomInfo, m_roomId, m_roomSeq);
            body.Status = readyStatus;
            body.ClientFrameId = req.ClientFrameId;
            body.ServerFrameId = FrameCount();
            // A ready request sets the acknowledged frame outright, even to a lower one, so a
            // client starting again from 0 gets frames from 1 on.
            m_acked = req.ClientFrameId;
            SendPkg(*res);
            break;
        }
        case netMacros::CS_CMD_RELAY_SYNC_FRAME_DATA_REQ: {
            const CSRelaySyncFrameDataReq& req = *pkg.Body.RelaySyncFrameDataReq();
            // UDP may reorder datagrams, so an older sync must not pull this back: with 5
            // acknowledged, a late 3 leaves 5.
            m_acked = std::max(m_acked, req.RevClientFrameID);
            const uint8_t cmds = std::min<uint8_t>(req.FrameData.FrameCmdCount, 8);
            // A sync without commands only acknowledges. Once two entries wait, further commands
            // are dropped until Tick empties m_next.
            if (cmds == 0 || m_next->PlayerCount >= 2) break;
            CSRelayOnePlayerFrameCmd& entry = m_next->PlayerFrameData[m_next->PlayerCount++];
            req.FrameData.CopyTo(entry);
            entry.PlayerID = req.RoomPlayerID;
            break;
        }
        default: break;
    }
}

void FakeRelayServer::Tick() {
    auto frame = std::make_unique<CSRelaySyncOneFrameData>();
    m_next->CopyTo(*frame);
    // Ids start at 1 and the count is read before the push, so frame N lies at m_frames[N - 1],
    // where Broadcast looks for it.
    frame->FrameID = FrameCount() + 1;
    m_frames.push_back(std::move(frame));
    m_next->PlayerCount = 0;
    Broadcast();
}

void FakeRelayServer::Broadcast() {
    auto pkg = NewPkg(netMacros::CS_CMD_RELAY_BROADCAST_FRAME_DATA);
    CSRelayBroadcastFrameData& cast = *pkg->Body.RelayBroadcastFrameData();
    FillRoom(cast.RoomInfo, m_roomId, m_roomSeq);
    cast.SvrFrameId = FrameCount();
    uint8_t count = 0;
    // With 2 acknowledged and 15 frames made, this sends frames 3 to 12 while SvrFrameId says 15.
    // With nothing left to send, the broadcast still goes out with no frames.
    for (uint32_t id = m_acked + 1; id <= FrameCount() && count < 10; ++id) m_frames[id - 1]->CopyTo(cast.FrameList[count++]);
    cast.FrameCount = count;
    SendPkg(*pkg);
}

void FakeRelayServer::Send(const std::vector<uint8_t>& bytes) {
    boost::system::error_code ec;
    m_socket.send_to(boost::asio::buffer(bytes), m_client, 0, ec);
}

// Each step runs only while ec is clear, so false means the socket could not be opened, bound or
// sent through. Port 0 in from lets the system choose one.
bool FakeRelayServer::SendFrom(const Endpoint& from, const std::vector<uint8_t>& bytes) {
    boost::system::error_code ec;
    udp::socket other(m_io);
    other.open(udp::v4(), ec);
    if (!ec) other.bind(from, ec);
    if (!ec) other.send_to(boost::asio::buffer(bytes), m_client, 0, ec);
    return !ec;
}

void FakeRelayServer::SendPkg(CSRelayPkg& pkg) {
    std::vector<uint8_t> bytes(65536);
    ProtoBase::PbWriteBuf buf(bytes.data(), static_cast<int32_t>(bytes.size()));
    ProtoBase::PbStack stack;
    if (pkg.pack(buf, 0, stack) != 0) return;
    bytes.resize(static_cast<size_t>(buf.getUsedSize()));
    Send(bytes);
}

size_t FakeRelayServer::CountReceived(uint8_t cmd) const {
    return static_cast<size_t>(std::count_if(m_received.begin(), m_received.end(),
                                             [cmd](const auto& pkg) { return pkg->Head.Cmd == cmd; }));
}

// Searches from the newest back. The package stays owned by m_received, and the pointer survives
// later arrivals because the vector holds pointers.
const CSRelayPkg* FakeRelayServer::LastReceived(uint8_t cmd) const {
    for (auto it = m_received.rbegin(); it != m_received.rend(); ++it) {
        if ((*it)->Head.Cmd == cmd) return it->get();
    }
    return nullptr;
}

}  // namespace BattleCore::testing
