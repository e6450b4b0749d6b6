/*
 * Init sends the running battle's start parameters through the start record and back, and builds a
 * second battle from the result. StepNext then takes the main battle's serialized input for one
 * frame, feeds it to the copy through m_stepInput, advances m_step and compares the two battles.
 * Init has to succeed before StepNext does anything, and frames must arrive without gaps.
 */
#include "battle_client/driver/BattleNativeStepDebugger.h"

#include <string>

#include "battle/frame/Battle.h"
#include "battle/frame/BattleContext.h"
#include "battle/frame/BattleCoreMgr.h"
#include "battle/frame/BattleDebugerCheck.h"
#include "battle/frame/BattleStep.h"
#include "battle/frame/StartLevelParam.h"
#include "battle/frame/WukObjectCompare.h"
#include "battle/input/BattleInput.h"
#include "battle_client/driver/BattleCoreSys.h"
#include "battle_client/driver/BattleHelper.h"
#include "core/app/DLogger.h"
#include "core/codec/PbReadBuf.h"
#include "core/codec/PbStack.h"
#include "core/codec/PbWriteBuf.h"
#include "protocol/schema/BattleStart.h"

namespace KyvGame {

using namespace BattleCore;

BattleNativeStepDebugger::BattleNativeStepDebugger(BattleCoreSys& owner) : m_owner(&owner) {}

BattleNativeStepDebugger::~BattleNativeStepDebugger() {
    // DestroyBattle needs the live object, so it precedes the reset. Left to member destruction,
    // m_stepInput, declared after m_debugBattle, would go before the battle.
    if (m_debugBattle) BattleCoreMgr::DestroyBattle(*m_debugBattle);
    m_debugBattle.reset();
}

void BattleNativeStepDebugger::Init(Battle& battle) {
    auto csParam = std::make_unique<net::CSBattleLevelStartParam>();
    if (!m_owner->FillCsInputData(*csParam)) {
        DLogger::Error("FillCSLevelStartParam failed");
        return;
    }
    m_startParam = BattleHelper::CreateBattleParam(*csParam);
    // The flag is on for the comparison with the owner's parameters and is cleared again before
    // the copy starts.
    m_startParam->m_needRecordInputSet = true;
    ProtoBase::PbStack stack;
    std::string error;
    if (!WukObjectCompare::Compare(*m_startParam, *m_owner->GetStartParam(), stack, error)) {
        DLogger::EditorFatal("start param copy failed: {0}, err:{1}", stack.TrackStack(), error);
        m_startParam.reset();
        return;
    }
    m_startParam->m_needRecordInputSet = false;
    // The frame rate comes from the running battle, the seed and skip-frame mode from the record.
    m_context = m_owner->CoreMgr().CreateContext(battle.Context().fps, csParam->RandomSeed, csParam->SkipFrameMode);
    if (!m_context) return;
    m_context->isStepDebugBattle = true;
    m_debugBattle = BattleCoreMgr::CreateBattle(*m_context);
    if (!m_debugBattle) return;
    m_stepInput = std::make_unique<BattleStepInput>();
    m_step = std::make_unique<BattleStep>();
    // A failed start drops the battle again, so IsActive stays false and StepNext returns at once.
    if (!m_debugBattle->StartLevel(*m_startParam, *m_stepInput, *m_step)) {
        BattleCoreMgr::DestroyBattle(*m_debugBattle);
        m_debugBattle.reset();
    }
}

uint32_t BattleNativeStepDebugger::DebugFrameId() const { return m_step ? m_step->CurrFrameId() : 0; }

void BattleNativeStepDebugger::StepNext(Battle& mainBattle, uint32_t frameId) {
    if (!m_debugBattle || m_stepLastFrame) return;
    // Set before the step, so this call still goes on to the final frame while later calls stop at
    // the check above.
    if (mainBattle.HasBattleProcessFinish()) m_stepLastFrame = true;
    ProtoBase::PbWriteBuf writer(m_stepInputBuff.data(), static_cast<int32_t>(m_stepInputBuff.size()));
    if (!mainBattle.InputSet().GetCurrStepSerilizeData(frameId, writer)) return;
    // With the copy at frame 41 only 42 is accepted; 43 is logged and the copy stays at 41.
    const uint32_t expected = m_step->CurrFrameId() + 1;
    if (frameId != expected) {
        DLogger::Error("step next failed, frameId not match: {0}, {1}", expected, frameId);
        return;
    }
    // The reader covers just the bytes written for this frame, and the input is set before the
    // step that runs on it.
    ProtoBase::PbReadBuf reader(m_stepInputBuff.data(), writer.getUsedSize());
    m_stepInput->SetFrameInputData(&reader);
    m_step->StepNext();
    const BattleDebugerCheck::Result result = BattleDebugerCheck::CheckBattleSync(mainBattle, *m_debugBattle);
    if (static_cast<int32_t>(result) == 0) return;
    // The record is saved at the first mismatch only, while the log line below is written for each
    // one.
    if (!m_haveSaveRecord) {
        m_haveSaveRecord = true;
        m_owner->SaveCurBattleRecord();
    }
    DLogger::EditorFatal("check battle failed: {0}", static_cast<int32_t>(result));
}

}  // namespace KyvGame
