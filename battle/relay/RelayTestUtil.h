#pragma once

// Test helpers for the relay: a host clock the test sets, a socket that keeps what is sent and
// delivers what the test gives it, and builders of relay packages.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/relay/BattleClient.h"
#include "battle/relay/IBattleHostClock.h"
#include "battle/relay/RelayFrameDataSet.h"
#include "battle/relay/IBattleSocket.h"
#include "battle/schema/CSRelayPkg.h"
#include "battle/schema/RelayMacros.h"
#include "core/codec/PbReadBuf.h"
#include "core/codec/PbStack.h"
#include "core/codec/PbWriteBuf.h"

namespace BattleCore::testing {

class ManualHostClock : public IBattleHostClock {
public:
    float GetHostRealTime() const override { return now; }
    int32_t GetHostFrameCount() const override { return frame; }

    float now = 10.0f;
    int32_t frame = 1;
};

// One package as bytes.
inline std::vector<uint8_t> PackRelay(uint8_t cmd, const std::function<void(CSRelayPkgBody&)>& fill = {}) {
    auto pkg = std::make_unique<CSRelayPkg>();
    pkg->Head.Cmd = cmd;
    pkg->create();
    if (fill) fill(pkg->Body);
    std::vector<uint8_t> bytes(65536);
    ProtoBase::PbWriteBuf buf(bytes.data(), static_cast<int32_t>(bytes.size()));
    ProtoBase::PbStack stack;
    if (pkg->pack(buf, 0, stack) != 0) return {};
    bytes.resize(static_cast<size_t>(buf.getUsedSize()));
    return bytes;
}

// Bytes back into a package; nullptr when they do not unpack.
inline std::unique_ptr<CSRelayPkg> UnpackRelay(const std::vector<uint8_t>& bytes) {
    auto pkg = std::make_unique<CSRelayPkg>();
    ProtoBase::PbReadBuf buf(bytes.data(), static_cast<int32_t>(bytes.size()));
    ProtoBase::PbStack stack;
    if (pkg->unpack(buf, 0, stack) != 0) return nullptr;
    return pkg;
}

inline void SetRoom(CSRelayRoomInfo& room, uint32_t roomId, uint32_t roomSeq) {
    room.RoomID = roomId;
    room.RoomSeq = roomSeq;
}

inline std::vector<uint8_t> LoginRes(uint32_t roomId, uint32_t roomSeq, int32_t fps, uint64_t roleId, uint8_t playId,
                                     uint32_t ret = 0) {
    return PackRelay(netMacros::CS_CMD_RELAY_LOGIN_ROOM_RES, [&](CSRelayPkgBody& body) {
        CSRelayLoginRoomRes& res = *body.RelayLoginRoomRes();
        res.Ret = ret;
        SetRoom(res.RoomInfo, roomId, roomSeq);
        res.Fps = fps;
        res.AllPlayerInfo.PlayerCount = 2;
        res.AllPlayerInfo.PlayerInfo[0].RoleID = roleId + 1;
        res.AllPlayerInfo.PlayerInfo[0].PlayId = static_cast<uint8_t>(playId + 1);
        res.AllPlayerInfo.PlayerInfo[1].RoleID = roleId;
        res.AllPlayerInfo.PlayerInfo[1].PlayId = playId;
    });
}

inline std::vector<uint8_t> ReadyRes(uint32_t roomId, uint32_t roomSeq, int32_t status, uint32_t clientFrameId,
                                     uint32_t serverFrameId, uint32_t ret = 0) {
    return PackRelay(netMacros::CS_CMD_RELAY_READY_BATTLE_RES, [&](CSRelayPkgBody& body) {
        CSRelayReadyBattleRes& res = *body.ReadyBattleRes();
        res.Ret = ret;
        SetRoom(res.RoomInfo, roomId, roomSeq);
        res.Status = status;
        res.ClientFrameId = clientFrameId;
        res.ServerFrameId = serverFrameId;
    });
}

inline std::vector<uint8_t> NeedReReady(uint32_t roomId, uint32_t roomSeq, int32_t status) {
    return PackRelay(netMacros::CS_CMD_RELAY_NOTIFY_NEED_REREADY, [&](CSRelayPkgBody& body) {
        CSRelayNotifyNeedReReady& notice = *body.RelayNotifyNeedReReady();
        SetRoom(notice.RoomInfo, roomId, roomSeq);
        notice.Status = status;
    });
}

// A broadcast of server frames, each with an entry of player 1 holding `cmds` select-hero
// commands (hero = the server frame id).
inline std::vector<uint8_t> Broadcast(uint32_t roomId, uint32_t roomSeq, uint32_t svrFrameId,
                                      const std::vector<uint32_t>& frames, uint8_t cmds = 0) {
    return PackRelay(netMacros::CS_CMD_RELAY_BROADCAST_FRAME_DATA, [&](CSRelayPkgBody& body) {
        CSRelayBroadcastFrameData& cast = *body.RelayBroadcastFrameData();
        SetRoom(cast.RoomInfo, roomId, roomSeq);
        cast.SvrFrameId = svrFrameId;
        cast.FrameCount = static_cast<uint8_t>(frames.size());
        for (size_t i = 0; i < frames.size(); ++i) {
            CSRelaySyncOneFrameData& frame = cast.FrameList[i];
            frame.FrameID = frames[i];
            frame.PlayerCount = 1;
            frame.PlayerFrameData[0].PlayerID = 1;
            frame.PlayerFrameData[0].FrameCmdCount = cmds;
            for (uint8_t k = 0; k < cmds; ++k) {
                BattleFrameCmd& cmd = frame.PlayerFrameData[0].FrameCmdData[k];
                cmd.Type = static_cast<uint8_t>(FrameCmdType::FRAME_CMD_SELECT_HERO);
                cmd.create();
                cmd.Data.SelectHero->HeroId = frames[i];
            }
        }
    });
}

struct FakeSocketState {
    std::vector<std::vector<uint8_t>> sent;
    OnHandleRead handleRead;
    bool createOk = true;
    bool sendOk = true;
    bool open = false;
    int32_t closes = 0;

    // The commands of the datagrams sent, in order.
    std::vector<int> SentCmds() const {
        std::vector<int> cmds;
        for (const auto& d : sent) cmds.push_back(d.size() > 1 ? d[1] : -1);
        return cmds;
    }
    // The last datagram of a command, unpacked; nullptr when none was sent.
    std::unique_ptr<CSRelayPkg> LastSent(uint8_t cmd) const {
        for (auto it = sent.rbegin(); it != sent.rend(); ++it) {
            if (it->size() > 1 && (*it)[1] == cmd) return UnpackRelay(*it);
        }
        return nullptr;
    }
    size_t CountSent(uint8_t cmd) const {
        size_t n = 0;
        for (const auto& d : sent) n += d.size() > 1 && d[1] == cmd;
        return n;
    }
    // Datagrams the next receive pass delivers.
    std::deque<std::vector<uint8_t>> inbox;
};

// A socket whose state outlives it, so the test can see what the client did after it dropped it.
class FakeBattleSocket : public IBattleSocket {
public:
    explicit FakeBattleSocket(std::shared_ptr<FakeSocketState> state) : m_state(std::move(state)) {}

    bool Create(const std::string& /*server*/, int32_t /*localPort*/, int32_t /*remotePort*/,
                BattleSocketOnConnect callback) override {
        if (!m_state->createOk) return false;
        m_state->open = true;
        return callback ? callback() : false;
    }
    void SetHandleRead(OnHandleRead handleRead) override { m_state->handleRead = std::move(handleRead); }
    void Close() override {
        m_state->open = false;
        ++m_state->closes;
    }
    void Update() override {
        while (m_state->open && !m_state->inbox.empty()) {
            const std::vector<uint8_t> bytes = std::move(m_state->inbox.front());
            m_state->inbox.pop_front();
            if (m_state->handleRead) m_state->handleRead(bytes.data(), static_cast<int32_t>(bytes.size()), IPEndPoint());
        }
    }
    bool SendTo(const uint8_t* sendBuff, int32_t offset, int32_t iUsedSize) override {
        if (!m_state->open || !m_state->sendOk) return false;
        m_state->sent.emplace_back(sendBuff + offset, sendBuff + offset + iUsedSize);
        return true;
    }

private:
    std::shared_ptr<FakeSocketState> m_state;
};

// A relay client over a fake socket, with the frame store of a 30 fps battle.
struct RelayHarness {
    static constexpr uint32_t kRoom = 5;
    static constexpr uint32_t kSeq = 1;
    static constexpr uint64_t kRole = 9001;
    static constexpr uint8_t kPlayId = 1;

    RelayHarness() {
        client.SocketFactory().SetCreateFunc([state = socket]() { return std::make_unique<FakeBattleSocket>(state); });
    }
    bool Connect() { return client.Connect(1.0f / 60, store, "relay.test", 7000, kRoom, kSeq, kRole, 2.0f); }
    // Delivers a datagram through a receive pass.
    void Receive(const std::vector<uint8_t>& bytes) {
        socket->inbox.push_back(bytes);
        client.LateUpdate();
    }
    void Login(int32_t svrFps = 15) {
        Connect();
        Receive(LoginRes(kRoom, kSeq, svrFps, kRole, kPlayId));
    }
    // Logged in, ready sent and let in by an answer naming those frames.
    void Admit(uint32_t clientFrameId = 0, uint32_t serverFrameId = 0) {
        Login();
        client.SendReadyBattleData(0);
        Receive(ReadyRes(kRoom, kSeq, 3, clientFrameId, serverFrameId));
    }
    // Server frames straight into the store, as broadcasts would put them.
    void Hold(uint32_t fromSvrFrame, uint32_t toSvrFrame) {
        auto frame = std::make_unique<CSRelaySyncOneFrameData>();
        for (uint32_t s = fromSvrFrame; s <= toSvrFrame; ++s) {
            frame->FrameID = s;
            frame->PlayerCount = 0;
            store.ProcessFrameData(*frame);
        }
    }

    ManualHostClock clock;
    std::shared_ptr<FakeSocketState> socket = std::make_shared<FakeSocketState>();
    RelayFrameDataSet store{30};
    BattleClient client{clock};
};

}  // namespace BattleCore::testing
