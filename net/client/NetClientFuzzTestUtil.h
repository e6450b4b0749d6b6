#pragma once

// Hostile byte streams through the receive pump of NetClient (security head, CRC-32, XXTEA and XOR),
// checked against its rules; a broken rule aborts. Shared by the libFuzzer entry (NetClient_fuzz.cpp)
// and the seeded test that runs under the sanitizers with the other tests.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/codec/PbBytes.h"
#include "net/FakeClientSocket.h"
#include "net/client/NetClient.h"

namespace WukGame::FuzzCheck {

inline constexpr const char* kKey = "fuzz-session-key";
inline constexpr uint32_t kSimpleKey = 0x5A17C3E1u;

inline void Require(bool ok, const char* rule) {
    if (ok) return;
    std::fprintf(stderr, "NetClient rule broken: %s\n", rule);
    std::abort();
}

using StreamSocket = NetTest::FakeClientSocket;

class Events final : public IGameClientEventHandle {
public:
    size_t packages = 0;
    size_t closes = 0;
    int32_t lastClose = -1;
    void OnConnectFail(int32_t, const std::string&) override {}
    void OnConnected() override {}
    void OnClosed(int32_t code, const std::string&) override {
        ++closes;
        lastClose = code;
    }
    bool OnRecvData(ProtoBase::PbReadBuf& reader) override {
        ++packages;
        const int32_t left = reader.getLeftSize();
        Require(left >= 0, "a package is handed up with a negative size");
        // The package's own length lies inside what it is handed up with.
        if (left >= 8) {
            const uint32_t own = ProtoBase::detail::LoadBig<uint32_t>(reader.getBeginPtr() + reader.getUsedSize() + 4);
            Require(own <= static_cast<uint32_t>(left), "a package longer than its packet is handed up");
        }
        return true;
    }
};

inline NetClientConfig Config() {
    NetClientConfig config;
    config.m_recvBuffSize = 4096;
    config.m_sendBuffSize = 4096;
    config.encKey = kKey;
    return config;
}

// A package framed as a server frames it, so that what is changed afterwards gets past the CRC.
inline std::vector<uint8_t> Framed(const std::vector<uint8_t>& package, bool mini) {
    static NetClient sender(nullptr, nullptr, Config());
    sender.SetSimpleEncKey(kSimpleKey);
    const int32_t n = static_cast<int32_t>(package.size());
    const int32_t len = mini ? sender.EncSimpleRecBuff(package.data(), n, false) : sender.EncRecBuff(package.data(), n);
    return std::vector<uint8_t>(sender.EncBuffer(), sender.EncBuffer() + len);
}

// The stream in reads of the given sizes (1 to 256 bytes; the whole rest when none are given), then
// the server's close. Everything whole before the close is handed up; the close is reported once.
inline void RunStream(std::span<const uint8_t> stream, std::span<const uint8_t> readSizes) {
    Events events;
    auto owned = std::make_unique<StreamSocket>();
    StreamSocket* socket = owned.get();
    NetClient client(&events, std::move(owned), Config());
    client.SetSimpleEncKey(kSimpleKey);
    Require(client.Connect("127.0.0.1", 9000), "the connect starts");
    socket->Raise(ClientSocketEventType::EventConnected);
    size_t at = 0;
    for (size_t i = 0; at < stream.size(); ++i) {
        const size_t want = readSizes.empty() ? stream.size() : size_t(readSizes[i % readSizes.size()]) + 1;
        const size_t n = std::min(want, stream.size() - at);
        socket->reads.emplace_back(stream.begin() + static_cast<std::ptrdiff_t>(at),
                                   stream.begin() + static_cast<std::ptrdiff_t>(at + n));
        at += n;
    }
    // Each frame hands up at most 100 packets; a 13-byte packet is the shortest.
    const size_t frames = stream.size() / 13 / 100 + 3;
    for (size_t f = 0; f < frames && client.ClientState() == GameClientConnState::StatusConnected; ++f) {
        client.Update();
        // The server closes once it has sent everything, as a server ending a session does.
        if (f == 0 && socket->connected) socket->CloseFromServer();
    }
    Require(client.ClientState() == GameClientConnState::StatusClosed, "the client ends closed");
    Require(events.closes == 1, "the close is reported once");
    const auto reason = static_cast<int32_t>(client.LastDisconnReason());
    Require(reason == static_cast<int32_t>(GameClientDisconnReason::ReasonSvrClose) ||
                reason == static_cast<int32_t>(GameClientDisconnReason::ReasonInvalidPkg),
            "the close is the server's or a broken packet's");
}

// The fuzzer's input. Byte 0 even: byte 1 gives the read sizes' count, then those sizes, then the raw
// stream. Odd: the rest is cut into packages by 1-byte lengths, framed (bit 1 of byte 0 chooses mini
// packages), and every 2 following bytes of the tail flip one bit of the framed stream.
inline void RunInput(const uint8_t* data, size_t size) {
    if (size < 2) return;
    const std::span<const uint8_t> all(data, size);
    if ((data[0] & 1) == 0) {
        const size_t sizes = std::min<size_t>(data[1], size - 2);
        RunStream(all.subspan(2 + sizes), all.subspan(2, sizes));
        return;
    }
    const bool mini = (data[0] & 2) != 0;
    std::vector<uint8_t> stream;
    size_t at = 1;
    while (at < size && data[at] != 0) {
        const size_t n = std::min<size_t>(data[at], size - at - 1);
        std::vector<uint8_t> package(data + at + 1, data + at + 1 + n);
        if (package.size() >= 8) ProtoBase::detail::StoreBig<uint32_t>(package.data() + 4, static_cast<uint32_t>(package.size()));
        const std::vector<uint8_t> framed = Framed(package, mini);
        stream.insert(stream.end(), framed.begin(), framed.end());
        at += n + 1;
    }
    for (++at; at + 1 < size && !stream.empty(); at += 2) {
        const size_t bit = (size_t(data[at]) << 8 | data[at + 1]) % (stream.size() * 8);
        stream[bit / 8] ^= static_cast<uint8_t>(1u << (bit % 8));
    }
    RunStream(stream, {});
}

}  // namespace WukGame::FuzzCheck
