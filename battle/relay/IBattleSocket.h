#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <boost/asio/ip/udp.hpp>

namespace BattleCore {

using IPEndPoint = boost::asio::ip::udp::endpoint;

// A received datagram: its bytes (valid only during the call), length and sender.
using OnHandleRead = std::function<void(const uint8_t* data, int32_t dataLen, const IPEndPoint& endPoint)>;
// Called once the socket is ready; its result becomes the result of Create.
using BattleSocketOnConnect = std::function<bool()>;

// The relay client's transport: whole datagrams to one server, received in a polling pass.
class IBattleSocket {
public:
    virtual ~IBattleSocket() = default;
    virtual bool Create(const std::string& server, int32_t localPort, int32_t remotePort,
                        BattleSocketOnConnect callback) = 0;
    virtual void SetHandleRead(OnHandleRead handleRead) = 0;
    virtual void Close() = 0;
    // Delivers every waiting datagram from the server to the read callback.
    virtual void Update() = 0;
    virtual bool SendTo(const uint8_t* sendBuff, int32_t offset, int32_t iUsedSize) = 0;
};

// Makes the relay client's sockets: the registered maker's, or a UdpSocket.
class BattleSockectFactory {
public:
    using BattleSocketCreateFunc = std::function<std::unique_ptr<IBattleSocket>()>;

    std::unique_ptr<IBattleSocket> CreateBattleSocket() const;
    void SetCreateFunc(BattleSocketCreateFunc createFunc) { m_createFunc = std::move(createFunc); }

private:
    BattleSocketCreateFunc m_createFunc;
};

}  // namespace BattleCore
