// The connection's packet path without the network: a package framed into the security head and
// enciphered (CRC-32, then XXTEA, or XOR for mini packages) as the send path does it, and a packet
// deciphered, checked and cut out of the stream by the receive pump, with and without decoding the
// package. A small request (4316) and a large one (4120 carrying a full 204,800-byte battle input
// record). Items are packages; bytes are package bytes.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/testing/ManualClock.h"
#include "net/client/NetClient.h"
#include "net/game/ProtoUtil.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/catalogue.h"

namespace {

using WukGame::ClientSocketEventType;

// A transport that drops what is sent and hands out one packet, whole, at every Recv.
class LoopSocket final : public WukGame::IClientSocket {
public:
    // Holds the last packet that Send kept. Recv copies it out and leaves it in place, so one
    // captured packet can be delivered any number of times.
    std::vector<uint8_t> packet;
    // A one-shot switch: the benchmark sets it before Update and Recv clears it, so a pump that
    // reads again within the same update gets 0 bytes instead of the same packet twice.
    bool deliver = false;

    bool IsConnected() override { return true; }
    bool IsStream() override { return true; }
    int32_t HeartBeatInterval() override { return 0; }
    std::optional<std::string> LocalAddr() override { return std::nullopt; }
    int32_t LastSockError() override { return 0; }
    std::string LastErrDesc() override { return {}; }
    void RegEventHandle(WukGame::ClientSocketEventHandle handler) override { m_handler = std::move(handler); }
    bool Connect(const std::string&, int32_t, int32_t, int32_t) override { return true; }
    void Close() override {}
    void Shutdown() override {}
    // Reports success whether or not the bytes are kept. With m_keep off nothing is copied, so the
    // sending benchmark does not pay for a copy here; with it on, each send replaces the packet
    // before it.
    bool Send(const uint8_t* bytes, int32_t offset, int32_t length) override {
        if (m_keep) packet.assign(bytes + offset, bytes + offset + length);
        return true;
    }
    bool SendUdpTypeData(const uint8_t*, int32_t, int32_t) override { return false; }
    bool IsSupportUdpType() override { return false; }
    int32_t Recv(uint8_t* buffer, int32_t offset, int32_t maxSize) override {
        // A packet is handed out whole or not at all. If it does not fit into maxSize the result
        // is 0 and deliver stays set.
        if (!deliver || static_cast<int32_t>(packet.size()) > maxSize) return 0;
        deliver = false;
        std::copy(packet.begin(), packet.end(), buffer + offset);
        return static_cast<int32_t>(packet.size());
    }
    void Update() override {}
    void LateUpdate() override {}
    int32_t GetSendQueueCount() override { return 0; }
    void RegDebugCmdHandle(std::function<void()>) override {}

    // Connect above only returns true and raises no event, so the rig raises the connected event
    // by hand. The handler must have been registered through RegEventHandle by then.
    void Connected() { m_handler(ClientSocketEventType::EventConnected); }
    void KeepSent(bool keep) { m_keep = keep; }

private:
    WukGame::ClientSocketEventHandle m_handler;
    bool m_keep = false;
};

// With decode on, a package counts only when UnpackCSMsg gives back a message, so a failed decode
// shows up as a missing count. OnRecvData returns true either way.
class CountingHandle final : public WukGame::IGameClientEventHandle {
public:
    bool decode = false;
    int64_t packages = 0;
    void OnConnectFail(int32_t, const std::string&) override {}
    void OnConnected() override {}
    void OnClosed(int32_t, const std::string&) override {}
    bool OnRecvData(ProtoBase::PbReadBuf& reader) override {
        if (decode) {
            if (KyvGame::ProtoUtil::UnpackCSMsg(reader) != nullptr) ++packages;
        } else {
            ++packages;
        }
        return true;
    }
};

void StartEngine() {
    // Each Rig comes through here and nothing in these benchmarks shuts the engine down, so only
    // the first call does the work and later rigs share the running engine.
    if (Engine::IsInitialized()) return;
    Engine::Debug::SetConsoleOutput(false);
    Engine::EngineConfig config;
    config.runRoot = std::filesystem::temp_directory_path() / "bench-net";
    config.writeLogFile = false;
    config.clock = std::make_unique<Engine::ManualClock>();
    Engine::Initialize(std::move(config));
}

// The packed bytes of the request: small (0) or large (1).
std::vector<uint8_t> PackedRequest(int which) {
    auto pkg = std::make_unique<net::CSPkg>();
    if (which == 0) {
        pkg->create(4316);
        pkg->Body->BuyGoldReq()->GoldID = 3;
    } else {
        pkg->create(4120);
        net::CSBattlePackData& input = pkg->Body->LevelFinStageReq()->ClientData.InputData;
        // The size is set to the full capacity of the array, so the whole record is packed. The
        // fill wraps at a byte: i = 20 gives 260, stored as 4.
        input.DataSize = static_cast<int32_t>(input.Data.size());
        for (size_t i = 0; i < input.Data.size(); ++i) input.Data[i] = static_cast<uint8_t>(i * 13);
    }
    std::vector<uint8_t> bytes(300000);
    ProtoBase::PbWriteBuf writer(bytes.data(), static_cast<int32_t>(bytes.size()));
    ProtoBase::PbStack stack;
    pkg->pack(writer, 0, stack);
    // Cuts the scratch buffer to what was written, so the size of the result is the exact package
    // length that the byte counts are based on.
    bytes.resize(static_cast<size_t>(writer.getUsedSize()));
    return bytes;
}

// Member order matters. Members are destroyed in reverse, so the client goes before the handle it
// was given a pointer to. The buffer is set over the storage of package, which must not be resized
// while the rig is in use.
struct Rig {
    CountingHandle handle;
    // Not owned: the client takes the socket over, so this pointer is good only as long as the
    // client lives.
    LoopSocket* socket = nullptr;
    std::unique_ptr<WukGame::NetClient> client;
    std::vector<uint8_t> package;
    ProtoBase::PbWriteBuf buffer;

    explicit Rig(int which) : package(PackedRequest(which)) {
        StartEngine();
        WukGame::NetClientConfig config;
        config.m_sendBuffSize = 307200;
        config.m_recvBuffSize = 512000;
        config.encKey = "benchmark-session-key";
        auto s = std::make_unique<LoopSocket>();
        // The pointer has to be taken before the move below, which leaves s empty.
        socket = s.get();
        client = std::make_unique<WukGame::NetClient>(&handle, std::move(s), config);
        client->Connect("127.0.0.1", 1);
        socket->Connected();
        buffer.set(package.data(), static_cast<int32_t>(package.size()));
        // The package bytes are already in place, so their length is reserved rather than written
        // again.
        buffer.reserve(static_cast<int32_t>(package.size()));
    }
};

// The first argument picks the small or large request, the second the cipher: {1, 0} is the large
// one under XXTEA, {0, 1} the small one under XOR.
void BM_FrameAndEncrypt(benchmark::State& state) {
    Rig rig(static_cast<int>(state.range(0)));
    const bool mini = state.range(1) != 0;
    for (auto _ : state) benchmark::DoNotOptimize(rig.client->SendMsg(rig.buffer, mini));
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(rig.package.size()));
    state.SetLabel(std::string(state.range(0) == 0 ? "small " : "large ") + (mini ? "xor" : "xxtea") + ", " +
                   std::to_string(rig.package.size()) + " B");
}
BENCHMARK(BM_FrameAndEncrypt)->Args({0, 0})->Args({1, 0})->Args({0, 1})->Args({1, 1});

void BM_DecryptAndUnframe(benchmark::State& state) {
    Rig rig(static_cast<int>(state.range(0)));
    rig.handle.decode = state.range(1) != 0;
    // Keeping must be on before the single send below, since that send supplies the packet that
    // the loop replays.
    rig.socket->KeepSent(true);
    rig.client->SendMsg(rig.buffer, false);
    for (auto _ : state) {
        // Needed in each round because Recv clears it; without it, Update would find nothing to
        // read after the first.
        rig.socket->deliver = true;
        rig.client->Update();
    }
    // The handle is new with each rig, so its count starts at 0 and must end equal to the number
    // of updates.
    if (rig.handle.packages != static_cast<int64_t>(state.iterations())) state.SkipWithError("a packet was lost");
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(rig.package.size()));
    state.SetLabel(std::string(state.range(0) == 0 ? "small" : "large") + (rig.handle.decode ? ", decoded" : ""));
}
// Here the second argument switches decoding on, not the cipher; the captured packet is an XXTEA
// one in each case.
BENCHMARK(BM_DecryptAndUnframe)->Args({0, 0})->Args({1, 0})->Args({0, 1})->Args({1, 1});

}  // namespace
