/*
 * Splits each server frame into consecutive client frames and hands them to the battle strictly in
 * order. ProcessFrameData clones each one into the run queue when it is next in line and parks it
 * in the waiting list otherwise. The battle reads the head of the queue with GetFrameData and
 * releases it with EndFrame, which also lets parked frames in. Both paths into the queue go by
 * m_currFrameId, the last id queued, so the ids in the queue have no gaps. The clones come from
 * one pool and go back to it.
 */
#include "battle/relay/RelayFrameDataSet.h"

#include <algorithm>
#include <limits>

#include "core/app/BLogger.h"

namespace BattleCore {

using WukGame::BLogger;

RelayFrameDataSet::RelayFrameDataSet(int32_t clientFps) : m_clientFps(clientFps) {}

// Runs while the pool still exists, since members are destroyed only after this body.
RelayFrameDataSet::~RelayFrameDataSet() { Destroy(); }

void RelayFrameDataSet::Init(int32_t playerCnt, std::span<const CSRelayRoomPlayerInfo> allPlayer, int32_t svrFps) {
    UpdateListPlayer(playerCnt, allPlayer);
    m_svrFps = svrFps;
    // Whole division: 30 over 15 gives 2, 30 over 20 gives 1. A rate of zero or less gives 0
    // instead of dividing by zero.
    m_clientFrameBuffCount = svrFps > 0 ? m_clientFps / svrFps : 0;
}

void RelayFrameDataSet::UpdateListPlayer(int32_t playerCnt, std::span<const CSRelayRoomPlayerInfo> allPlayer) {
    m_listPlayer.clear();
    // A negative count becomes 0 before the cast, which would otherwise turn it into a huge
    // number.
    const size_t count = std::min(static_cast<size_t>(std::max(playerCnt, 0)), allPlayer.size());
    for (size_t i = 0; i < count; ++i) {
        auto copy = std::make_unique<CSRelayRoomPlayerInfo>();
        allPlayer[i].CopyTo(*copy);
        m_listPlayer.push_back(std::move(copy));
    }
}

uint32_t RelayFrameDataSet::RecvedRunSvrFrameId() const {
    if (m_currFrameId == 0) return 0;
    // Ids start at 1, hence the subtraction: at 2 client frames per server frame, 3 and 4 both
    // give 1 + 1 = 2.
    const uint32_t quotient = m_clientFrameBuffCount > 0 ? (m_currFrameId - 1) / m_clientFrameBuffCount : 0;
    return quotient + 1;
}

uint32_t RelayFrameDataSet::GetClientFrameIdFromSvrId(uint32_t svrFrameId) const {
    return static_cast<uint32_t>(m_clientFrameBuffCount) * (svrFrameId - 1) + 1;
}

uint32_t RelayFrameDataSet::GetClientFrameEndIdFrameSvrId(uint32_t svrFrameId) const {
    return svrFrameId * static_cast<uint32_t>(m_clientFrameBuffCount);
}

bool RelayFrameDataSet::ProcessFrameData(CSRelaySyncOneFrameData& frame) {
    const uint32_t svrFrameId = frame.FrameID;
    if (svrFrameId == 0) {
        BLogger::Warning("relay frame 0 dropped");
        return false;
    }
    // Computed in 64 bits: at 2 client frames per server frame, server frame 2147483649 would wrap
    // to client frame 1 in 32 bits and pass for one already received.
    const uint64_t first = static_cast<uint64_t>(m_clientFrameBuffCount) * (svrFrameId - 1) + 1;
    if (m_currFrameId >= first) return true;  // received before
    const uint64_t last = first + static_cast<uint64_t>(std::max(m_clientFrameBuffCount, 1)) - 1;
    if (first > static_cast<uint64_t>(m_currFrameId) + kMaxFramesAhead || last > std::numeric_limits<uint32_t>::max()) {
        BLogger::Warning("relay frame {0} dropped: frames up to {1} held", svrFrameId, RecvedRunSvrFrameId());
        return false;
    }
    // Frames queued so far less those still queued: with ids up to 10 queued and 4 left, 6 have
    // run.
    const uint64_t ran = static_cast<uint64_t>(m_currFrameId) - m_listToRunFrame.size();
    if (last > ran + kMaxFramesQueued) {
        BLogger::Warning("relay frame {0} dropped: {1} frames wait to run", svrFrameId, FrameCountInQueue());
        return false;
    }

    // Each push stores a clone, so the caller's frame can serve as the template for the next.
    // Server frame 3 becomes client frame 5 with its commands and 6 without.
    frame.FrameID = static_cast<uint32_t>(first);
    PushOrPark(frame);
    // The other client frames of the server frame carry no commands.
    frame.PlayerCount = 0;
    for (int32_t i = 0; i + 1 < m_clientFrameBuffCount; ++i) {
        frame.FrameID = static_cast<uint32_t>(first + 1 + static_cast<uint64_t>(i));
        PushOrPark(frame);
    }
    return true;
}

void RelayFrameDataSet::PushOrPark(const CSRelaySyncOneFrameData& frame) {
    if (!TryPushToRunQueue(frame)) AddToWaitFrame(frame);
}

// The head is returned whatever its id, so ask CanRunNextFrame first. The pointer is good only
// until EndFrame gives the frame back to the pool.
const CSRelaySyncOneFrameData* RelayFrameDataSet::GetFrameData(uint32_t frameId) {
    m_currClientRunFrameId = frameId;
    if (m_listToRunFrame.empty()) {
        BLogger::Error("relay frame {0} asked for with no frame queued", frameId);
        return nullptr;
    }
    return m_listToRunFrame.front();
}

void RelayFrameDataSet::EndFrame(uint32_t /*frameId*/) {
    if (!m_listToRunFrame.empty()) {
        FreeFrameData(m_listToRunFrame.front());
        m_listToRunFrame.pop_front();
    }
    // One pass in list order, as frames arrived; those a later frame of the pass would let in wait
    // for the next frame's end.
    for (auto it = m_waitToSort.begin(); it != m_waitToSort.end();) {
        CSRelaySyncOneFrameData* frame = *it;
        // With 4 queued last and 6, 5 waiting in that order, 6 is passed over, 5 goes in, and 6
        // has to wait for another call.
        if (frame->FrameID == m_currFrameId + 1) {
            // The pointer itself moves from one list to the other, so the frame still has a single
            // place that frees it.
            m_listToRunFrame.push_back(frame);
            ++m_currFrameId;
            it = m_waitToSort.erase(it);
        } else if (frame->FrameID <= m_currFrameId) {
            // Its frame was received again and queued meanwhile.
            FreeFrameData(frame);
            it = m_waitToSort.erase(it);
        } else {
            ++it;
        }
    }
}

bool RelayFrameDataSet::TryPushToRunQueue(const CSRelaySyncOneFrameData& frame) {
    if (frame.FrameID != m_currFrameId + 1) return false;
    m_listToRunFrame.push_back(CloneFrameData(frame));
    ++m_currFrameId;
    return true;
}

void RelayFrameDataSet::AddToWaitFrame(const CSRelaySyncOneFrameData& frame) {
    // The first copy of an id stays and later ones are ignored, so a frame sent again takes no
    // second pool entry.
    const bool waiting = std::any_of(m_waitToSort.begin(), m_waitToSort.end(),
                                     [&frame](const auto* w) { return w->FrameID == frame.FrameID; });
    if (!waiting) m_waitToSort.push_back(CloneFrameData(frame));
}

uint64_t RelayFrameDataSet::GetRoleId(uint8_t playerId) const {
    for (const auto& player : m_listPlayer) {
        if (player->PlayId == playerId) return player->RoleID;
    }
    BLogger::Warning("GetRoleId failed, PlayerId: {0}", playerId);
    return 0;
}

CSRelaySyncOneFrameData* RelayFrameDataSet::CloneFrameData(const CSRelaySyncOneFrameData& frame) {
    CSRelaySyncOneFrameData* copy = m_framePool.Alloc();
    frame.CopyTo(*copy);
    return copy;
}

void RelayFrameDataSet::Destroy() {
    for (CSRelaySyncOneFrameData* frame : m_waitToSort) FreeFrameData(frame);
    for (CSRelaySyncOneFrameData* frame : m_listToRunFrame) FreeFrameData(frame);
    // Emptied after the frees, so the destructor finds nothing to free twice after an explicit
    // call.
    m_waitToSort.clear();
    m_listToRunFrame.clear();
}

}  // namespace BattleCore
