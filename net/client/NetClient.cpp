/*
 * Runs one game connection over a transport: it frames, checksums and encrypts outgoing packages
 * and cuts, decrypts and checks the incoming stream. Sending goes from SendMsg through one of the
 * two framing methods into a single shared buffer and on to the transport, which is flushed in
 * LateUpdate. Receiving happens in Update, which lets the transport work first and then pumps
 * whole packets to the event handler. Handlers may close or reconnect from inside a callback, so
 * the state is settled before they are called and a generation counter tells the pump that its
 * buffer was reset.
 */
#include "net/client/NetClient.h"

#include <algorithm>
#include <cstring>

#include "core/app/BLogger.h"
#include "core/codec/PbBytes.h"
#include "core/services/DPlatform.h"
#include "engine/Time.h"
#include "net/client/NetClientUtil.h"
#include "net/crypto/FastXXTEA.h"
#include "net/transport/NetUtil.h"
#include "protocol/schema/Constants.h"

namespace WukGame {
namespace {

using ProtoBase::detail::LoadBig;
using ProtoBase::detail::StoreBig;

constexpr uint16_t kFullMagic = static_cast<uint16_t>(net::netMacros::PROTOCOL_SEC_MAGIC);
constexpr uint16_t kMiniMagic = static_cast<uint16_t>(net::netMacros::PROTOCOL_SEC_S_MAGIC);
// Where the package's own fields lie in a packet.
constexpr int32_t kCmdOffset = NetClient::SecPkgPartLen + 2;
// With the 12 bytes of SecPkgPartLen in front, the command is read at byte 14 and the length at
// byte 16, both after decryption.
constexpr int32_t kPkgLenOffset = NetClient::SecPkgPartLen + 4;

bool StartsWith(const std::string& text, std::string_view prefix) {
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin());
}

}  // namespace

NetClient::NetClient(IGameClientEventHandle* eventHandle, std::unique_ptr<IClientSocket> socket,
                     const NetClientConfig& config)
    : m_socket(std::move(socket)),
      m_config(config),
      m_recvBuff(static_cast<size_t>(std::max(config.m_recvBuffSize, 1))),
      m_sendEncBuff(static_cast<size_t>(std::max(config.m_sendBuffSize, 1))),
      m_eventHandle(eventHandle) {
    m_encParkPkg.create();
    if (m_socket) m_socket->RegEventHandle([this](ClientSocketEventType type) { OnSocketEvent(type); });
}

NetClient::~NetClient() {
    if (m_socket) m_socket->Close();
}

void NetClient::SetState(GameClientConnState state) {
    m_eConnState = state;
    m_stateTime = Engine::Time::time();
}

bool NetClient::Connect(const std::string& host, int32_t port) {
    CloseClient();
    ResetSocketParam();
    std::string target = host;
    // The host is swapped for an IPv6 form only on an iOS device whose system supports it; a
    // WebSocket address is passed on unchanged.
    if (DPlatform::IsIosPlatform() && !DPlatform::IsEditorPlatform() && !StartsWith(host, "ws:") &&
        !StartsWith(host, "wss:") && NetUtil::OSSupportsIPv6()) {
        if (INetClientNativeCallback* callback = NetClientUtil::GetNativeCallBack()) {
            target = callback->GetIpV6Host(host, port);
        }
    }
    BLogger::Warning("start connect server[{0}:{1}]...", target, port);
    // Set before the transport starts, because a connected event is accepted only in this state
    // and would be dropped if it came during the call.
    SetState(GameClientConnState::StatusConnect);
    if (!m_socket || !m_socket->Connect(target, port, m_config.connTimeout, m_config.connRetryMaxNum)) {
        // If the transport already reported the failure by an event, the state has moved on and is
        // left alone.
        if (m_eConnState == GameClientConnState::StatusConnect) {
            CloseConnect();
            SetState(GameClientConnState::StatusConnectFail);
        }
        return false;
    }
    m_serevrHost = target;
    m_serverPort = port;
    return true;
}

void NetClient::CloseClient() {
    CloseConnect();
    SetState(GameClientConnState::StatusInit);
}

// The encryption keys are not touched, so they survive a reconnect; the sequence number starts
// again at 0.
void NetClient::ResetSocketParam() {
    m_iRecvBuffTail = 0;
    m_lastDisconnReason = GameClientDisconnReason::ReasonUnknown;
    m_encSeq = 0;
    m_ping = -1;
    m_closePending = false;
    ++m_streamGeneration;
}

void NetClient::CloseConnect() {
    ResetSocketParam();
    if (m_socket) m_socket->Close();
}

void NetClient::SetEncryptKey(std::string_view key) {
    const std::vector<uint32_t> words =
        FastXXTEA::ToUInt32Array(std::span(reinterpret_cast<const uint8_t*>(key.data()), key.size()), false);
    // Only the first four words count and missing ones are zero: a key that gives two words fills
    // entries 0 and 1 and leaves 2 and 3 at 0.
    m_encKey.fill(0);
    for (size_t i = 0; i < m_encKey.size() && i < words.size(); ++i) m_encKey[i] = words[i];
    m_haveEncKey = true;
}

const std::array<uint32_t, 4>& NetClient::GetEncodeKey() {
    // The configured key is used only if none was set before the first need; a later SetEncryptKey
    // replaces it.
    if (!m_haveEncKey) SetEncryptKey(m_config.encKey);
    return m_encKey;
}

void NetClient::SetSimpleEncKey(uint32_t key) {
    StoreBig(m_simpleEncKey.data(), key);
}

uint32_t NetClient::CalcBuffCrc(const uint8_t* bytes, int32_t offset, int32_t size) {
    if (bytes == nullptr || offset < 0 || size < 0) return 0;
    return m_crc.ComputeChecksum(std::span(bytes + offset, static_cast<size_t>(size)));
}

void NetClient::EncSimpleBuff(uint8_t* bytes, int32_t offset, int32_t size) {
    BLogger::Assert(size % 4 == 0, "simple enc size must be a multiple of 4");
    for (int32_t i = 0; i < size; ++i) bytes[offset + i] ^= m_simpleEncKey[static_cast<size_t>(i % 4)];
}

void NetClient::SetNetData(uint8_t* bytes, int32_t offset, uint32_t value) {
    StoreBig(bytes + offset, value);
}

int32_t NetClient::WriteSecPart(uint16_t magic, uint32_t crc, uint16_t seq, const uint8_t* pkg, int32_t n,
                                int32_t encLen) {
    // The encrypted range must lie inside the buffer, fill included.
    const int64_t packetLen = static_cast<int64_t>(encLen) + SecHeadLen;
    // Checked before anything is written, so a refused package leaves the buffer as it was, and
    // the callers then leave the sequence number alone.
    if (n < 0 || pkg == nullptr || packetLen > static_cast<int64_t>(m_sendEncBuff.size())) {
        BLogger::Error("send pkg too large: {0}, buffer: {1}", n, static_cast<int32_t>(m_sendEncBuff.size()));
        return 0;
    }
    m_encParkPkg.Head.Magic = magic;
    m_encParkPkg.Head.PkgLen = static_cast<uint32_t>(packetLen);
    m_encParkPkg.Body.Crc = crc;
    m_encParkPkg.Body.Seq = seq;
    m_writePbBuff.set(m_sendEncBuff.data(), SecPkgPartLen);
    m_encParkPkg.pack(m_writePbBuff, 0, m_pbStack);
    std::memmove(m_sendEncBuff.data() + SecPkgPartLen, pkg, static_cast<size_t>(n));
    // Fill bytes carry nothing of earlier packets.
    std::memset(m_sendEncBuff.data() + SecPkgPartLen + n, 0, static_cast<size_t>(packetLen - SecPkgPartLen - n));
    return static_cast<int32_t>(packetLen);
}

int32_t NetClient::EncRecBuff(const uint8_t* pkg, int32_t n) {
    const uint32_t crc = CalcBuffCrc(pkg, 0, n);
    // Rounds the checksum, sequence number and package up to a multiple of 16. For n = 20 that is
    // 26, rounded to 32, so the packet has 38 bytes, 6 of them fill.
    const int32_t encLen = (n + SecBodyLen + 15) / 16 * 16;
    const int32_t packetLen = WriteSecPart(kFullMagic, crc, m_encSeq, pkg, n, encLen);
    if (packetLen == 0) return 0;
    ++m_encSeq;
    // Magic and length stay plain, since the receiver needs them to cut the stream before it can
    // decrypt.
    FastXXTEA::DoxxV2(std::span(m_sendEncBuff), SecHeadLen, encLen, GetEncodeKey());
    return packetLen;
}

int32_t NetClient::EncSimpleRecBuff(const uint8_t* pkg, int32_t n, bool isUdp) {
    const uint32_t crc = CalcBuffCrc(pkg, 0, n);
    // For n = 20 this gives 28 encrypted bytes, a packet of 34 and 2 bytes of fill.
    const int32_t encLen = (n + SecBodyLen + 3) / 4 * 4;
    // With isUdp the packet carries sequence 0 and uses up no number; otherwise mini and full
    // packets share one counter.
    const int32_t packetLen = WriteSecPart(kMiniMagic, crc, isUdp ? 0 : m_encSeq, pkg, n, encLen);
    if (packetLen == 0) return 0;
    if (!isUdp) ++m_encSeq;
    EncSimpleBuff(m_sendEncBuff.data(), SecHeadLen, encLen);
    return packetLen;
}

bool NetClient::SendMsg(const ProtoBase::PbWriteBuf& buff, bool simpleEnc) {
    const int32_t n = buff.getUsedSize();
    const int32_t packetLen =
        simpleEnc ? EncSimpleRecBuff(buff.getBeginPtr(), n, false) : EncRecBuff(buff.getBeginPtr(), n);
    if (packetLen == 0 || !m_socket) return false;
    return m_socket->Send(m_sendEncBuff.data(), 0, packetLen);
}

void NetClient::LateUpdate() {
    if (m_socket) m_socket->LateUpdate();
}

void NetClient::RemovePacket(int32_t pkgLen) {
    // A packet is taken from the front: with 50 bytes held and a packet of 38, the last 12 move to
    // offset 0, where the next head is read.
    const int32_t rest = m_iRecvBuffTail - pkgLen;
    if (rest > 0) std::memmove(m_recvBuff.data(), m_recvBuff.data() + pkgLen, static_cast<size_t>(rest));
    m_iRecvBuffTail = std::max(rest, 0);
}

void NetClient::OnProtocolError() {
    m_socket->Shutdown();
    OnDisconnect(GameClientDisconnReason::ReasonInvalidPkg);
}

void NetClient::Update() {
    if (!m_socket) return;
    // While this is set, a disconnect event on a live connection only marks the close as pending;
    // the pump below then hands on what was received.
    m_inSocketUpdate = true;
    m_socket->Update();
    m_inSocketUpdate = false;
    if (m_eConnState != GameClientConnState::StatusConnected || m_iPeekMsgCntPerFrame < 1) return;
    // A pending close is let through even if the transport is no longer connected, as received
    // bytes may still wait to be handed on.
    if (!m_closePending && !m_socket->IsConnected()) return;
    // What arrived before a close goes out first; the close follows once nothing whole is left.
    if (PumpPackets() == PumpEnd::NeedMore && m_closePending) OnDisconnect(GameClientDisconnReason::ReasonSvrClose);
}

NetClient::PumpEnd NetClient::PumpPackets() {
    const int32_t bufferLen = static_cast<int32_t>(m_recvBuff.size());
    for (int32_t round = 0; round < m_iPeekMsgCntPerFrame; ++round) {
        // One read and at most one packet per round. There is room for any accepted packet,
        // because its length must be smaller than the buffer; a full buffer therefore holds a
        // whole packet or an invalid head.
        const int32_t got = m_socket->Recv(m_recvBuff.data(), m_iRecvBuffTail, bufferLen - m_iRecvBuffTail);
        m_iRecvBuffTail += std::max(got, 0);
        if (m_iRecvBuffTail < kMinPacketLen) return PumpEnd::NeedMore;

        m_secHeadBuff.set(m_recvBuff.data(), m_iRecvBuffTail);
        const int32_t headRet = m_secHead.unpack(m_secHeadBuff, 0, m_pbStack);
        BLogger::Assert(headRet == 0, "read sec head failed");
        const uint16_t magic = m_secHead.Magic;
        const uint32_t pkgLen = m_secHead.PkgLen;

        if (magic == kMiniMagic || magic == kFullMagic) {
            // Compared unsigned, so a huge length cannot turn negative and pass; after this check
            // the casts to int32_t are exact.
            if (pkgLen < static_cast<uint32_t>(kMinPacketLen) || pkgLen >= static_cast<uint32_t>(bufferLen)) {
                OnProtocolError();
                BLogger::Error("invalid pkg buff len: {0}", pkgLen);
                return PumpEnd::Stopped;
            }
            // Left before decryption, which works in place and must happen exactly once per
            // packet; the plain head can be read again next time.
            if (pkgLen > static_cast<uint32_t>(m_iRecvBuffTail)) return PumpEnd::NeedMore;  // the rest comes later
            const int32_t bodyLen = static_cast<int32_t>(pkgLen) - SecHeadLen;
            if (magic == kMiniMagic) {
                // Padding makes each valid mini body a multiple of 4: length 34 gives 28 and
                // passes, length 16 gives 10 and fails.
                if (bodyLen < 1 || bodyLen % 4 != 0) {
                    OnProtocolError();
                    BLogger::Error("invalid pkg enc body len: {0}", bodyLen);
                    return PumpEnd::Stopped;
                }
                DecSimpleBuff(m_recvBuff.data(), SecHeadLen, bodyLen);
            } else {
                FastXXTEA::DexxV2(std::span(m_recvBuff), SecHeadLen, bodyLen, GetEncodeKey());
            }
        } else {
            OnProtocolError();
            BLogger::Error("invalid pkg magic: {0}, server host:{1}, port:{2}, recv tail: {3}, last Cmd: {4}", magic,
                           m_serevrHost, m_serverPort, m_iRecvBuffTail, m_lastPrevCmdId);
            return PumpEnd::Stopped;
        }

        const int32_t packetLen = static_cast<int32_t>(pkgLen);
        const uint32_t storedCrc = LoadBig<uint32_t>(m_recvBuff.data() + SecHeadLen);
        const uint16_t cmd = packetLen >= kCmdOffset + 2 ? LoadBig<uint16_t>(m_recvBuff.data() + kCmdOffset) : 0;
        // The package's own length must lie inside the packet; the sum is taken wide so that no length
        // can wrap it.
        bool contentOk = false;
        uint32_t check = 0;
        if (packetLen < kPkgLenOffset + 4) {
            BLogger::Error("bad proto content, invalid Pkglen[{0}]", packetLen);
        } else {
            const uint32_t innerLen = LoadBig<uint32_t>(m_recvBuff.data() + kPkgLenOffset);
            // For a packet of 38 an inner length up to 26 is accepted. The checksum covers just
            // that many bytes, so the fill is left out as it was when sending.
            if (static_cast<uint64_t>(innerLen) + SecPkgPartLen <= static_cast<uint64_t>(packetLen)) {
                check = CalcBuffCrc(m_recvBuff.data(), SecPkgPartLen, static_cast<int32_t>(innerLen));
                contentOk = true;
            } else {
                BLogger::Error("bad proto content, CmdID[{0}]", cmd);
            }
        }
        // Without a usable inner length there is nothing to compute the checksum over, so only a
        // package with a valid length can fail here.
        if (contentOk && storedCrc != check) {
            OnProtocolError();
            BLogger::Error(magic == kMiniMagic ? "Simple Pkg Crc not match: {0}, {1}, bodyLen[{2}] Cmd[{3}] LastCmd[{4}]"
                                               : "Complex Pkg Crc not match: {0}, {1}, bodyLen[{2}] Cmd[{3}] LastCmd[{4}]",
                           storedCrc, check, packetLen - SecHeadLen, cmd, m_lastPrevCmdId);
            return PumpEnd::Stopped;
        }
        if (!contentOk) {
            // The framing still holds: the packet is passed over and the stream goes on.
            RemovePacket(packetLen);
            continue;
        }

        m_lastPrevCmdId = cmd;
        m_readPbBuff.set(m_recvBuff.data(), packetLen);
        m_readPbBuff.setUsedSize(SecPkgPartLen);
        const uint32_t generation = m_streamGeneration;
        try {
            if (m_eventHandle) m_eventHandle->OnRecvData(m_readPbBuff);
        } catch (...) {
            // The packet goes even when the handler throws, otherwise the next pump would decrypt
            // it a second time.
            if (generation == m_streamGeneration) RemovePacket(packetLen);
            throw;
        }
        // A handler that closed or reconnected has emptied the stream; what it held is gone.
        if (generation != m_streamGeneration) return PumpEnd::Stopped;
        // Only now, because the handler's reader points into this buffer.
        RemovePacket(packetLen);
        // A disconnect can close the state without resetting the stream, so the counter alone is
        // not enough.
        if (m_eConnState != GameClientConnState::StatusConnected) return PumpEnd::Stopped;
    }
    return PumpEnd::FrameLimit;
}

void NetClient::OnSocketEvent(ClientSocketEventType type) {
    switch (type) {
        case ClientSocketEventType::EventConnected:
            if (m_eConnState == GameClientConnState::StatusConnect) {
                SetState(GameClientConnState::StatusConnected);
                if (m_eventHandle) m_eventHandle->OnConnected();
            } else {
                BLogger::Warning("invalid connect status: {0}", static_cast<int32_t>(m_eConnState));
            }
            break;
        case ClientSocketEventType::EventConnectFail:
            OnConnectFailed(GameClientDisconnReason::ReasonSocketErr);
            break;
        case ClientSocketEventType::EventDisconnected:
            // Received packets are handed on before the close (the next pump reports it).
            if (m_eConnState == GameClientConnState::StatusConnected) {
                m_closePending = true;
                // A close raised outside the pump drains what it can now and is reported when nothing
                // whole is left.
                if (!m_inSocketUpdate && (m_iPeekMsgCntPerFrame < 1 || PumpPackets() == PumpEnd::NeedMore) &&
                    m_closePending)
                    OnDisconnect(GameClientDisconnReason::ReasonSvrClose);
            } else {
                OnDisconnect(GameClientDisconnReason::ReasonSvrClose);
            }
            break;
    }
}

void NetClient::OnConnectFailed(GameClientDisconnReason reason) {
    BLogger::Warning("OnConnectFailed, sockerr[{0}] Desc[{1}] DisconectReason[{2}] ServerAddr[{3}:{4}]",
                     m_socket->LastSockError(), m_socket->LastErrDesc(), static_cast<int32_t>(m_lastDisconnReason),
                     m_serevrHost, m_serverPort);
    const std::string desc = m_socket->LastErrDesc();
    // The state settles before the handler runs, so a handler that connects again keeps its attempt.
    if (m_eConnState == GameClientConnState::StatusConnect) {
        CloseConnect();
        SetState(GameClientConnState::StatusConnectFail);
    }
    // Set after CloseConnect, which resets it to ReasonUnknown.
    m_lastDisconnReason = reason;
    if (m_eventHandle) m_eventHandle->OnConnectFail(static_cast<int32_t>(reason), desc);
}

void NetClient::OnDisconnect(GameClientDisconnReason reason) {
    // A connection already reported closed is not reported again (over TCP the shut-down socket
    // raises its own disconnected event after a protocol error).
    if (m_eConnState == GameClientConnState::StatusClosed) return;
    m_closePending = false;
    BLogger::Warning("Connect server disconnect");
    m_lastDisconnReason = reason;
    // Losing the transport while still connecting counts as a failed attempt, so OnConnectFail is
    // called and not OnClosed.
    if (m_eConnState == GameClientConnState::StatusConnect) {
        OnConnectFailed(reason);
        return;
    }
    // Set first, so a handler that calls Connect at once keeps its new state. Unread bytes stay in
    // the buffer until the next connect or close resets it.
    SetState(GameClientConnState::StatusClosed);
    if (m_eventHandle) m_eventHandle->OnClosed(static_cast<int32_t>(reason), "closed by server");
}

}  // namespace WukGame
