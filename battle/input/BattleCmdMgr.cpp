/*
 * Turns one player's commands for a frame into pooled runs, executes them and hands them back. The
 * frame order is AddCmdData for each command, RunFrameCmd, then EndFrame, after which a pointer
 * taken from the list must not be used, as its run may serve another command. The last touch
 * position outlives the frame and feeds CanAddTouchScreenCmd, which AddCmdData does not consult.
 */
#include "battle/input/BattleCmdMgr.h"

#include <algorithm>

#include "core/app/BLogger.h"

namespace BattleCore {

namespace {

constexpr uint8_t kTouchType = static_cast<uint8_t>(FrameCmdType::FRAME_CMD_TOUCH_SCREEN);

}  // namespace

BattleCmdMgr::BattleCmdMgr(uint32_t playerID, IBattleCmdHost& context) : m_context(&context), m_playerID(playerID) {}

void BattleCmdMgr::AddCmdData(const BattleFrameCmd& cmdData) {
    BattleCmdRun* run = BattleCmdRunFactory::CreateRunData(m_context->CmdPools(), m_context->ProtoUtil(), cmdData);
    if (!run) {
        WukGame::BLogger::Warning("create battle cmd failed: {0}", cmdData.Type);
        return;
    }
    run->BindActor(m_context);
    AddToCmdQueue(run);
}

void BattleCmdMgr::AddToCmdQueue(BattleCmdRun* run) {
    if (run->CmdType() != kTouchType) {
        m_listCmd.push_back(run);
        return;
    }
    // Touches form a prefix of the list, so the first other run marks the insertion point: touch
    // A, select, then touch B becomes A, B, select.
    const auto firstOther = std::find_if(m_listCmd.begin(), m_listCmd.end(),
                                         [](const BattleCmdRun* queued) { return queued->CmdType() != kTouchType; });
    m_listCmd.insert(firstOther, run);
    const FrameCmdTouchScreen& touch = *run->CmdData().Data.TouchScreen;
    m_lastTouchScreenPos.x = touch.X;
    m_lastTouchScreenPos.z = touch.Y;
}

void BattleCmdMgr::RunFrameCmd() {
    IBattleCmdPlayer* player = m_playerID == 0 ? nullptr : m_context->FindCmdPlayer(m_playerID);
    // By index: a run's logic may queue further commands.
    for (size_t i = 0; i < m_listCmd.size(); ++i) m_listCmd[i]->Run(player);
}

void BattleCmdMgr::EndFrame() {
    // SelfDestroy hands the run back; the queue is emptied after the walk.
    for (BattleCmdRun* run : m_listCmd) {
        run->Clear();
        run->SelfDestroy();
    }
    m_listCmd.clear();
}

bool BattleCmdMgr::CanAddTouchScreenCmd(const TSVector& newPos) const {
    const bool lastIsZero = m_lastTouchScreenPos == TSVector::zero;
    const bool newIsZero = newPos == TSVector::zero;
    if (lastIsZero && newIsZero) return false;
    if (!lastIsZero && newIsZero) return true;
    // Compares squares, so no root is needed: the limit of 0.2 is a distance of about 0.447. It
    // also holds for a first touch, measured from zero.
    return TSVector::DistanceSquare(m_lastTouchScreenPos, newPos) >= FP::EN1 * FP(2);
}

bool BattleCmdMgr::HasQueuedCmd(FrameCmdType type) const {
    return std::any_of(m_listCmd.begin(), m_listCmd.end(),
                       [type](const BattleCmdRun* run) { return run->CmdType() == static_cast<uint8_t>(type); });
}

}  // namespace BattleCore
