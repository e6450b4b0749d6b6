#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <vector>

#include "battle/fixmath/FMemPool.h"
#include "battle/fixmath/FP.h"
#include "battle/schema/Relay.h"

namespace BattleCore {

// The frames received from the relay server, as client frames in order. Each server frame stands
// for ClientFrameBuffCount() client frames (client fps / server fps): its commands run in the first,
// the others are empty. Client frame ids start at 1; server frame s covers client frames
// buff * (s - 1) + 1 to buff * s. Frames ahead of a gap wait until it is filled.
class RelayFrameDataSet {
public:
    // How far beyond the frames held in order a received frame may lie (client frames); frames
    // further out are dropped, which bounds the frames kept waiting.
    static constexpr uint32_t kMaxFramesAhead = 1024;
    // How many client frames may wait to be run while the battle does not step (minutes of play);
    // frames past that are dropped, unacknowledged, until the battle catches up.
    static constexpr uint32_t kMaxFramesQueued = 16384;

    explicit RelayFrameDataSet(int32_t clientFps);
    ~RelayFrameDataSet();
    RelayFrameDataSet(const RelayFrameDataSet&) = delete;
    RelayFrameDataSet& operator=(const RelayFrameDataSet&) = delete;

    // The room's players and the server's frame rate, from the room login answer.
    void Init(int32_t playerCnt, std::span<const CSRelayRoomPlayerInfo> allPlayer, int32_t svrFps);
    void UpdateListPlayer(int32_t playerCnt, std::span<const CSRelayRoomPlayerInfo> allPlayer);

    FP SvrFps() const { return FP(m_svrFps); }
    int32_t ClientFps() const { return m_clientFps; }
    int32_t ClientFrameBuffCount() const { return m_clientFrameBuffCount; }
    uint32_t ClientRunFrameId() const { return m_currClientRunFrameId; }
    int32_t FrameCountInQueue() const { return static_cast<int32_t>(m_listToRunFrame.size()); }
    int32_t WaitCount() const { return static_cast<int32_t>(m_waitToSort.size()); }
    // The server frame of the highest client frame held in order; 0 before any.
    uint32_t RecvedRunSvrFrameId() const;
    // The highest client frame held in order.
    uint32_t CurrFrameId() const { return m_currFrameId; }

    uint32_t GetClientFrameIdFromSvrId(uint32_t svrFrameId) const;
    uint32_t GetClientFrameEndIdFrameSvrId(uint32_t svrFrameId) const;

    // Turns a server frame (rewritten in place) into its client frames. A frame received before is
    // ignored (true); frame 0 and frames too far ahead are dropped with a warning (false).
    bool ProcessFrameData(CSRelaySyncOneFrameData& frame);
    bool CanRunNextFrame(uint32_t frameId) const { return m_currFrameId >= frameId; }
    // The head of the run queue, noting `frameId` as the frame being run; nullptr, with an error,
    // when the queue is empty.
    const CSRelaySyncOneFrameData* GetFrameData(uint32_t frameId);
    // Drops the head of the queue and moves waiting frames that now follow into it.
    void EndFrame(uint32_t frameId);
    bool TryPushToRunQueue(const CSRelaySyncOneFrameData& frame);
    void AddToWaitFrame(const CSRelaySyncOneFrameData& frame);

    // The role id of the room player with that id; 0, with a warning, when there is none.
    uint64_t GetRoleId(uint8_t playerId) const;

    CSRelaySyncOneFrameData* CloneFrameData(const CSRelaySyncOneFrameData& frame);
    void FreeFrameData(CSRelaySyncOneFrameData* frame) { m_framePool.Free(frame); }
    // Gives every waiting and queued frame back to the pool.
    void Destroy();

    // The server's newest frame as of the last broadcast.
    uint32_t SvrFrameId = 0;

private:
    void PushOrPark(const CSRelaySyncOneFrameData& frame);

    int32_t m_svrFps = 0;
    int32_t m_clientFrameBuffCount = 0;
    int32_t m_clientFps;
    uint32_t m_currFrameId = 0;
    uint32_t m_currClientRunFrameId = 0;
    std::vector<std::unique_ptr<CSRelayRoomPlayerInfo>> m_listPlayer;
    std::vector<CSRelaySyncOneFrameData*> m_waitToSort;
    std::deque<CSRelaySyncOneFrameData*> m_listToRunFrame;
    FDataPool<CSRelaySyncOneFrameData> m_framePool;  // owns every frame above
};

}  // namespace BattleCore
