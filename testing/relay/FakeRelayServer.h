#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/udp.hpp>

#include "battle/schema/CSRelayPkg.h"

namespace BattleCore::testing {

// A loopback relay server for tests: one UDP socket on 127.0.0.1 at a port the system picks,
// polled by the test. It answers room logins and ready requests for its room, collects the
// players' commands from their frame syncs and, on each Tick, makes the next server frame and
// broadcasts the frames the client has not acknowledged (at most 10).
class FakeRelayServer {
public:
    using Endpoint = boost::asio::ip::udp::endpoint;

    FakeRelayServer(uint32_t roomId, uint32_t roomSeq, int32_t fps, std::vector<uint64_t> roles);
    ~FakeRelayServer();

    uint16_t Port() const { return m_socket.local_endpoint().port(); }
    // Receives every waiting datagram, answering when `autoAnswer` is set; how many arrived.
    size_t Poll();
    // The next server frame, with the commands collected since the last one, then a broadcast.
    void Tick();

    // Raw bytes to the client (the sender of the last datagram).
    void Send(const std::vector<uint8_t>& bytes);
    // Raw bytes to the client from another socket, bound to `from`.
    bool SendFrom(const Endpoint& from, const std::vector<uint8_t>& bytes);
    void SendPkg(CSRelayPkg& pkg);

    size_t CountReceived(uint8_t cmd) const;
    // The last package of a command; nullptr when none arrived.
    const CSRelayPkg* LastReceived(uint8_t cmd) const;
    uint32_t FrameCount() const { return static_cast<uint32_t>(m_frames.size()); }

    bool autoAnswer = true;
    // The room status of ready answers (CS_ROOM_STATUS_BATTLE).
    int32_t readyStatus = 3;

private:
    void Answer(const CSRelayPkg& pkg);
    void Broadcast();

    uint32_t m_roomId;
    uint32_t m_roomSeq;
    int32_t m_fps;
    std::vector<uint64_t> m_roles;
    boost::asio::io_context m_io;
    boost::asio::ip::udp::socket m_socket;
    Endpoint m_client;
    std::vector<uint8_t> m_recvBuff;
    std::vector<std::unique_ptr<CSRelayPkg>> m_received;
    std::vector<std::unique_ptr<CSRelaySyncOneFrameData>> m_frames;
    std::unique_ptr<CSRelaySyncOneFrameData> m_next;  // commands for the next frame
    uint32_t m_acked = 0;
};

}  // namespace BattleCore::testing
