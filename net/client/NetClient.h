#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/codec/PbReadBuf.h"
#include "core/codec/PbStack.h"
#include "core/codec/PbWriteBuf.h"
#include "net/client/NetClientConfig.h"
#include "net/crypto/Crc32.h"
#include "net/transport/IClientSocket.h"
#include "protocol/schema/package.h"

namespace WukGame {

enum class GameClientConnState : int32_t {
    StatusInit = 0,
    StatusWaitClose = 1,  // never entered
    StatusClosed = 2,
    StatusConnect = 3,
    StatusConnectFail = 4,
    StatusConnected = 5,
};

enum class GameClientDisconnReason : int32_t {
    ReasonUnknown = 0,
    ReasonSocketErr = 1,
    ReasonSvrClose = 2,
    ReasonInvalidPkg = 3,
    ReasonOther = 4,
};

// What the network client reports upwards.
class IGameClientEventHandle {
public:
    virtual ~IGameClientEventHandle() = default;
    virtual void OnConnectFail(int32_t errCode, const std::string& err) = 0;
    virtual void OnConnected() = 0;
    virtual void OnClosed(int32_t errCode, const std::string& err) = 0;
    // A reader over one decrypted packet, positioned at its package. The bytes are valid for the call.
    virtual bool OnRecvData(ProtoBase::PbReadBuf& reader) = 0;
};

// The connection engine under the game client. It connects a transport, wraps each package that is
// sent in the security head {Magic u16, PkgLen u32, Crc u32, Seq u16} (big-endian) and encrypts
// everything after the first 6 bytes: full packages (magic 12869) with XXTEA under the 128-bit key
// made from the key text, padded to 16 bytes; mini packages (magic 12870) with the 4-byte XOR key,
// padded to 4 bytes. Fill bytes are zero. Once per frame it cuts the received stream into packets,
// decrypts and checks each (CRC-32 of the plain package) and hands the package to its event handler,
// at most 100 packets per frame.
//
// A packet that breaks the framing (a length outside 13 .. receive buffer - 1, a mini body that is no
// multiple of 4, an unknown magic, a CRC that does not match) is a protocol error: the transport is
// shut down, the connection reported closed with ReasonInvalidPkg and an error line written; the
// rest of the stream is not read. A packet whose CRC checks but whose package claims more bytes than
// the packet holds is dropped with an error line and the stream goes on. When the server closes, the
// packets received before the close are still handed on, in order, and the close is reported once
// they are all out. Main thread only.
class NetClient {
public:
    static constexpr int32_t SecHeadLen = 6;
    static constexpr int32_t SecBodyLen = 6;
    static constexpr int32_t SecPkgPartLen = 12;
    static constexpr int32_t kMinPacketLen = SecPkgPartLen + 1;

    // The event handle is not owned and must outlive the client.
    NetClient(IGameClientEventHandle* eventHandle, std::unique_ptr<IClientSocket> socket, const NetClientConfig& config);
    ~NetClient();
    NetClient(const NetClient&) = delete;
    NetClient& operator=(const NetClient&) = delete;

    // Closes what there is and starts the transport; false when it refused to start (without an event
    // of its own).
    bool Connect(const std::string& host, int32_t port);
    // CloseConnect, then StatusInit, without an event.
    void CloseClient();
    void CloseConnect();
    void ResetSocketParam();
    // Frames the bytes written so far into `buff` as a full packet (simpleEnc false) or a mini packet
    // and hands them to the transport; its answer. False, with an error line, for a package that does
    // not fit the encryption buffer with its head and fill.
    bool SendMsg(const ProtoBase::PbWriteBuf& buff, bool simpleEnc);
    // The receive pump.
    void Update();
    // Flushes the sends made during the frame.
    void LateUpdate();

    void SetEncryptKey(std::string_view key);
    void SetSimpleEncKey(uint32_t key);
    const std::array<uint32_t, 4>& GetEncodeKey();

    GameClientConnState ClientState() const { return m_eConnState; }
    bool IsConneting() const { return m_eConnState == GameClientConnState::StatusConnect; }
    bool IsConnected() const { return m_socket != nullptr && m_socket->IsConnected(); }
    GameClientDisconnReason LastDisconnReason() const { return m_lastDisconnReason; }
    int32_t GetSendQueueCount() const { return m_socket ? m_socket->GetSendQueueCount() : 0; }
    IClientSocket* Socket() const { return m_socket.get(); }
    const std::string& ServerHost() const { return m_serevrHost; }
    int32_t ServerPort() const { return m_serverPort; }

    uint32_t CalcBuffCrc(const uint8_t* bytes, int32_t offset, int32_t size);
    // The least multiple of 16 that is not below n.
    static int32_t AlignEncLen(int32_t n) { return (n + 15) / 16 * 16; }
    // XOR with the mini key from offset: byte offset + i with key byte i mod 4. size must be a multiple
    // of 4.
    void EncSimpleBuff(uint8_t* bytes, int32_t offset, int32_t size);
    void DecSimpleBuff(uint8_t* bytes, int32_t offset, int32_t size) { EncSimpleBuff(bytes, offset, size); }
    static void SetNetData(uint8_t* bytes, int32_t offset, uint32_t value);

    // Frames a package into the encryption buffer; the packet's length, or 0 when it does not fit.
    int32_t EncRecBuff(const uint8_t* pkg, int32_t n);
    int32_t EncSimpleRecBuff(const uint8_t* pkg, int32_t n, bool isUdp);
    const uint8_t* EncBuffer() const { return m_sendEncBuff.data(); }

private:
    void OnSocketEvent(ClientSocketEventType type);
    void OnConnectFailed(GameClientDisconnReason reason);
    void OnDisconnect(GameClientDisconnReason reason);
    void SetState(GameClientConnState state);
    int32_t WriteSecPart(uint16_t magic, uint32_t crc, uint16_t seq, const uint8_t* pkg, int32_t n, int32_t encLen);
    // Shut down, report closed with ReasonInvalidPkg; the caller writes the error line.
    void OnProtocolError();
    void RemovePacket(int32_t pkgLen);
    enum class PumpEnd { NeedMore, FrameLimit, Stopped };
    PumpEnd PumpPackets();

    std::string m_serevrHost;
    int32_t m_serverPort = 0;
    GameClientConnState m_eConnState = GameClientConnState::StatusInit;
    float m_stateTime = 0;
    std::unique_ptr<IClientSocket> m_socket;
    NetClientConfig m_config;
    int32_t m_ping = -1;
    int32_t m_iPeekMsgCntPerFrame = 100;
    std::vector<uint8_t> m_recvBuff;
    int32_t m_iRecvBuffTail = 0;
    std::vector<uint8_t> m_sendEncBuff;
    // Reused to read the head of each received packet, and to write the part of each sent one.
    net::CSSecHeadEx m_secHead;
    GameClientDisconnReason m_lastDisconnReason = GameClientDisconnReason::ReasonUnknown;
    ProtoBase::PbReadBuf m_secHeadBuff;
    Crc32 m_crc;
    std::array<uint32_t, 4> m_encKey{};
    bool m_haveEncKey = false;
    std::array<uint8_t, 4> m_simpleEncKey{};
    IGameClientEventHandle* m_eventHandle = nullptr;
    net::CSSecPkgPartEx m_encParkPkg;
    uint16_t m_encSeq = 0;
    ProtoBase::PbStack m_pbStack;
    ProtoBase::PbWriteBuf m_writePbBuff;
    ProtoBase::PbReadBuf m_readPbBuff;
    int32_t m_lastPrevCmdId = 0;
    // Counts resets of the receive stream, so a handler that reconnects or closes from inside the pump
    // ends it.
    uint32_t m_streamGeneration = 0;
    // The transport reported the server's close; reported upwards once the received bytes are out.
    bool m_closePending = false;
    // Inside the transport's update, where a close waits for the pump that follows.
    bool m_inSocketUpdate = false;
};

}  // namespace WukGame
