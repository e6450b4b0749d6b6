/*
 * Runs one core battle at a time, from the choice of step and input through fixed-rate stepping to
 * teardown. OnInit builds the driver and tables once; InitBattle then creates a context, a battle
 * from that context, and a step and input pair for a relay, replay or local battle. OnFixedUpdate
 * advances the battle through the step, and the queries read the battle, context, step or relay
 * objects, with a fixed answer when these are absent. m_runtimeInput points into m_input, while
 * m_currClient and m_currRelaySource point to objects owned elsewhere, so DestroyBattle clears all
 * three along with the battle.
 */
#include "battle_client/driver/BattleCoreSys.h"

#include <cmath>
#include <memory>

#include "battle/frame/Battle.h"
#include "battle/frame/BattleContext.h"
#include "battle/frame/BattleStep.h"
#include "battle/input/BattleInput.h"
#include "battle/level/BattleLevelLogic.h"
#include "battle/player/BattlePlayer.h"
#include "battle/relay/BattleClient.h"
#include "battle/relay/BattleRelayInput.h"
#include "battle/relay/BattleRelayStep.h"
#include "battle/relay/RelayFrameDataSet.h"
#include "battle_client/driver/BattleCoreDriver.h"
#include "battle_client/driver/BattleHelper.h"
#include "battle_client/driver/BattleNativeStepDebugger.h"
#include "battle_client/driver/WukEntityVisualFactory.h"
#include "battle_client/session/BattleClientHooks.h"
#include "battle_client/session/BattleSys.h"
#include "config/ResBinResourceLoader.h"
#include "core/app/DLogger.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/services/CoreHooks.h"
#include "core/services/DPlatform.h"
#include "core/text/TextConfigMgr.h"
#include "engine/Application.h"
#include "protocol/schema/LevelVerify.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"
#include "ui/common/CommonDialogs.h"

namespace KyvGame {

using namespace BattleCore;

namespace {

// No resources set: every table and display document is missing.
class NoResources final : public IResBinResources {
public:
    std::optional<std::vector<uint8_t>> LoadStreamAsset(const std::string&) override { return std::nullopt; }
    std::optional<std::vector<uint8_t>> LoadResourceAsset(const std::string&) override { return std::nullopt; }
    void UnloadBinResource(const std::string&) override {}
};

}  // namespace

BattleCoreSys::BattleCoreSys() = default;

BattleCoreSys::~BattleCoreSys() {
    // The battle goes before the driver and tables it was made with.
    DestroyBattle();
}

bool BattleCoreSys::OnInit() {
    // Driver and tables are built once, so a repeated call does not replace the objects m_coreMgr
    // was given. The tables take the driver, which is why the driver comes first.
    if (!m_driver) {
        // Static, because the driver is handed a reference that has to stay valid after this call
        // returns.
        static NoResources none;
        m_driver = std::make_unique<BattleCoreDriver>(s_resources ? *s_resources : none);
        m_driver->OnShowGmText = [this](const std::string& text) { ShowGmText(text); };
        m_tables = std::make_unique<BattleConfigSet>(*m_driver, m_driver.get());
        m_coreMgr.RegDriver(*m_driver);
        m_coreMgr.RegTables(*m_tables);
    }
    BattleCoreUtil::RefreshFixedRate();
    WukEntityVisualFactory::Init();
    return true;
}

int32_t BattleCoreSys::GetBattleVersion() const {
    return m_tables ? BattleCoreMgr::GetBattleVersion(*m_tables) : 0;
}

// A complete relayParam wins over visitParam. A relayParam without client or source, or a
// visitParam without a command set, does not fail the start: with neither usable the battle runs
// on local input. The relay client and source are kept as raw pointers, not copied.
bool BattleCoreSys::InitBattle(const StartLevelParam& startParam, const BattleParam& battleParam, bool stepDebug,
                               const RelayBattleStartParam* relayParam, const VisitStartParam* visitParam,
                               const std::function<void(BattleContext&)>& initContext) {
    DestroyBattle();
    if (!m_driver) OnInit();
    BattleSys::Instance().LogicVisual().Init(visitParam != nullptr);
    // DestroyBattle leaves these two flags alone. Without the reset, a battle started after a
    // server finish or a guide pause would never be stepped.
    m_stopByServer = false;
    m_pause = false;

    // The copy lets the recording flag be set on the caller's const parameter, and it lives on as
    // m_currStartParam for GetBattleLastTime and the stage-end record.
    auto param = std::make_unique<StartLevelParam>(startParam);
    param->m_needRecordInputSet = true;
    // FixedFps goes into the new context just below, so the rate has to be current first.
    BattleCoreUtil::RefreshFixedRate();
    m_context = m_coreMgr.CreateContext(BattleCoreUtil::FixedFps, battleParam.randSeed, battleParam.skipFrameMode);
    if (!m_context) {
        DLogger::Error("create battle failed");
        return false;
    }
    // Runs between the two creations, so whatever the caller sets is in place before CreateBattle
    // receives the context.
    if (initContext) initContext(*m_context);
    WukEntityVisualFactory::ApplyEntityVisualFactoru(*m_context->visualFactory);
    m_currBattle = BattleCoreMgr::CreateBattle(*m_context);
    if (!m_currBattle) {
        DLogger::Error("create battle failed");
        m_context.reset();
        return false;
    }
    m_currStartParam = std::move(param);
    // Published before StartLevel, so code reached during the level start already finds the battle
    // here.
    BattleCoreUtil::CurrBattle = m_currBattle.get();

    // The plain step serves a local battle; the relay and replay branches replace it.
    m_battleStep = std::make_unique<BattleStep>();
    const bool relay = relayParam && relayParam->m_client && relayParam->m_relaySource;
    if (relay) {
        auto input = std::make_unique<BattleRelayInput>();
        input->BindSource(*relayParam->m_client, *relayParam->m_relaySource);
        // The raw pointer is taken before the move empties the local. Relay input goes through the
        // same pointer as local input, so the player actions need no case of their own.
        m_runtimeInput = input.get();
        m_input = std::move(input);
        auto step = std::make_unique<BattleRelayStep>();
        step->BindSource(*relayParam->m_client, *relayParam->m_relaySource);
        m_battleStep = std::move(step);
        m_currRelaySource = relayParam->m_relaySource;
    } else if (visitParam && visitParam->visitCmdSet) {
        // m_runtimeInput stays null from DestroyBattle in this branch, and that is what makes
        // ActionTarget refuse player actions in a replay. Step and input are bound to the same
        // command set, and m_visitCmdSet keeps a share of it.
        auto step = std::make_unique<BattleVisitStep>();
        step->BindSource(*visitParam->visitCmdSet);
        m_battleStep = std::move(step);
        auto input = std::make_unique<BattleSimulateInput>();
        input->BindRelayData(*visitParam->visitCmdSet);
        m_input = std::move(input);
        m_isVisitMode = true;
        m_visitCheckData = visitParam->runCheckData;
        m_visitCmdSet = visitParam->visitCmdSet;
        m_visitTotalRunFrameCount = static_cast<int32_t>(visitParam->visitCmdSet->TotalRunFrameCount());
    } else {
        auto input = std::make_unique<BattleRuntimeInput>();
        m_runtimeInput = input.get();
        m_input = std::move(input);
    }

    if (!m_currBattle->StartLevel(*m_currStartParam, *m_input, *m_battleStep)) {
        DLogger::Error("create battle level failed");
        // A battle whose level did not start keeps no logic: it is never stepped.
        DestroyBattle();
        return false;
    }
    if (stepDebug) {
        m_nativeDebugger = std::make_unique<BattleNativeStepDebugger>(*this);
        m_nativeDebugger->Init(*m_currBattle);
        // The action captures raw pointers to the debugger and the battle. Both belong to this
        // object, and DestroyBattle drops the step holding the action in the same pass that frees
        // them.
        BattleNativeStepDebugger* debugger = m_nativeDebugger.get();
        Battle* battle = m_currBattle.get();
        m_battleStep->SetLateStepAction([debugger, battle](uint32_t frameId) { debugger->StepNext(*battle, frameId); });
    }
    // The client is bound and the ready message sent only once the level runs. Until here
    // m_currClient is null, so a failed start never touches the client's context.
    if (relay) {
        relayParam->m_client->BindContext(m_context.get());
        relayParam->m_client->SendReadyBattleData(0);
        m_currClient = relayParam->m_client;
    }
    // DestroyBattle has cleared this already; the second reset drops anything written while the
    // level was starting.
    BattleSys::Instance().CurRunData() = RunData{};
    return true;
}

// Can be called at any time, also with no battle. The battle is taken down first, while its
// context, step and input still exist, and the context goes last. m_visitCheckResult is kept on
// purpose of order-free reading: a replay's result can still be asked for after its battle is
// gone.
void BattleCoreSys::DestroyBattle() {
    m_isVisitMode = false;
    m_visitCheckData.reset();
    m_visitCmdSet.reset();
    m_hasCheckVisitResult = false;
    m_visitTotalRunFrameCount = 0;
    // The destructor also comes through here, so the instance is asked for first instead of being
    // assumed.
    if (BattleSys::HasInstance()) BattleSys::Instance().CurRunData() = RunData{};
    if (m_currBattle) {
        BattleCoreMgr::DestroyBattle(*m_currBattle);
        m_currBattle.reset();
    }
    m_currStartParam.reset();
    BattleCoreUtil::CurrBattle = nullptr;
    if (m_nativeDebugger) m_nativeDebugger->Destroy();
    m_nativeDebugger.reset();
    m_battleStep.reset();
    m_runtimeInput = nullptr;
    m_input.reset();
    // The client lets go of the context before the context is freed below; the other way round it
    // would hold a dangling pointer.
    if (m_currClient) m_currClient->BindContext(nullptr);
    m_currClient = nullptr;
    m_currRelaySource = nullptr;
    m_context.reset();
}

// Only the client in use is dropped, so an owner releasing some other client does not disturb the
// running battle. Afterwards IsInRelayBattle answers false and DestroyBattle no longer calls the
// client.
void BattleCoreSys::ForgetRelayClient(const BattleCore::BattleClient* client) {
    if (client == nullptr || client != m_currClient) return;
    m_currClient->BindContext(nullptr);
    m_currClient = nullptr;
    m_currRelaySource = nullptr;
}

// The recovery is only requested here; the next OnFixedUpdate that reaches the step performs it
// once, right before stepping.
void BattleCoreSys::ResumeBattle() {
    m_pause = false;
    m_needRecoverStep = true;
}

// A pause skips everything, the sound check included, while a server finish still lets the sound
// check run. The step comes before the transform binders, so they work on the state after this
// update, and the replay check comes last.
void BattleCoreSys::OnFixedUpdate() {
    if (m_pause) return;
    const bool traceReady = IsTraceReadyStatus();
    // The hook is called only when the status changes. With soundOn at 1, becoming trace-ready
    // gives mute = true and the hook gets false; leaving that status gives it true again. With
    // soundOn at 0 the hook gets false both times.
    if (traceReady != m_lastIsTraceReadyStatus) {
        const bool soundOff =
            ClientSaveData::Instance().GetSaveData<SystemSaveData>().Get(SystemSaveData::sType::soundOn) < 1;
        const bool mute = traceReady || soundOff;
        if (BattleClientHooks::SetSoundEffectOpen) BattleClientHooks::SetSoundEffectOpen(!mute);
        m_lastIsTraceReadyStatus = traceReady;
    }
    if (!m_currBattle || m_stopByServer) return;
    if (m_battleStep) {
        if (m_needRecoverStep) {
            m_needRecoverStep = false;
            m_battleStep->RecoverFrameTime();
        }
        m_battleStep->UpdateStep();
    }
    if (BattleClientHooks::UpdateTransformBinders) BattleClientHooks::UpdateTransformBinders();
    // The check runs once, at the battle's end or when the recorded frames are used up: with 900
    // recorded frames, at frame 900 at the latest. Both sides are widened to 64 bits so the
    // unsigned frame id and the signed count compare by value.
    if (m_isVisitMode && !m_hasCheckVisitResult && m_currBattle &&
        (m_currBattle->HasBattleProcessFinish() ||
         static_cast<int64_t>(GetFrameID()) >= static_cast<int64_t>(m_visitTotalRunFrameCount))) {
        CheckVisitResult();
    }
}

void BattleCoreSys::OnLateUpdate() {
    if (m_runtimeInput) m_runtimeInput->LateUpdate();
}

// The flag is set before the data is tested, so a replay without check data is not tried again on
// every update. Only a result other than 0 uploads the log.
void BattleCoreSys::CheckVisitResult() {
    m_hasCheckVisitResult = true;
    if (!m_visitCmdSet || !m_visitCheckData) return;
    const int32_t result =
        BattleHelper::CheckResult(*m_currBattle, *m_visitCmdSet, *m_visitCheckData, m_currBattle->HasBattleProcessFinish());
    m_visitCheckResult = result;
    DLogger::Warning("check result ret: {0} frameCount:{1}", BattleHelper::CheckResultName(result), GetFrameID());
    const bool uploadPlatform = WukGame::DPlatform::IsIosPlatform() || WukGame::DPlatform::IsPcOrEditorPlatform();
    if (result != 0 && uploadPlatform && BattleClientHooks::UploadBattleLog) BattleClientHooks::UploadBattleLog();
}

// True without a battle, unlike the other yes-or-no queries, so an answer of false also tells the
// caller that a battle exists. Reading m_context after testing only m_currBattle works because the
// context is created before the battle and released after it.
bool BattleCoreSys::IsCurrBattleFinish() const { return !m_currBattle || m_context->IsBattleFinish; }

bool BattleCoreSys::IsWin() const { return m_currBattle && m_context->IsWin; }

bool BattleCoreSys::IsGuide() const { return m_currBattle && m_currBattle->IsGuide(); }

BattlePlayer* BattleCoreSys::GetCurBattlePlayer() const {
    const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    if (!player || !m_currBattle || !m_currBattle->Logic()) return nullptr;
    return m_currBattle->Logic()->GetBattlePlayer(player->roleid);
}

float BattleCoreSys::GetBattleTime() const { return m_currBattle ? m_context->time.AsFloat() : 0.0f; }

// Time left of the start parameter's limit: 180 with 62.5 already fought gives 117.5. It is not
// clamped, so it turns negative once the fight time passes the limit.
float BattleCoreSys::GetBattleLastTime() const {
    if (!m_currBattle || !m_currBattle->Logic() || !m_currStartParam) return 0;
    return static_cast<float>(m_currStartParam->m_lastOnlyBattleTime) - m_currBattle->Logic()->GetBattleFightTime().AsFloat();
}

float BattleCoreSys::GetBattleMaxTime() const {
    return m_currBattle && m_currBattle->Logic() ? m_currBattle->Logic()->GetBattleMaxTime().AsFloat() : 0.0f;
}

uint32_t BattleCoreSys::GetFrameID() const {
    return m_battleStep ? m_battleStep->CurrFrameId() : 0;
}

int32_t BattleCoreSys::GetCurBattleLevelLogicType() const {
    return m_currBattle && m_currBattle->Logic() ? static_cast<int32_t>(m_currBattle->Logic()->LogicType()) : 0;
}

uint32_t BattleCoreSys::GetBattleLevelID() const {
    return m_currBattle && m_currBattle->Logic() ? m_currBattle->Logic()->GetLevelID() : 0;
}

int32_t BattleCoreSys::CurBattleType() const {
    return m_currBattle && m_currBattle->Logic() ? m_currBattle->Logic()->CurBattleType() : 0;
}

void BattleCoreSys::ChangeVisitPlaySpeed(float speed) {
    if (m_battleStep) m_battleStep->SetVisitSpeed(speed);
}

// Whole seconds at normal speed, rounded toward zero: 900 recorded frames at frame 285 with 30 fps
// leave 615 / 30 = 20. The speed set by ChangeVisitPlaySpeed is not counted, and the value means
// something only in a replay, as the total is 0 otherwise.
int32_t BattleCoreSys::GetVisitPlayLeftTime() const {
    if (!m_battleStep) return 0;
    const int64_t left = static_cast<int64_t>(m_visitTotalRunFrameCount) - static_cast<int64_t>(GetFrameID());
    return static_cast<int32_t>(left / BattleCoreUtil::FixedFps);
}

void BattleCoreSys::DestroyBattleBullet() {
    if (m_currBattle) m_currBattle->ClearBulletMgr();
}

BattleClient* BattleCoreSys::RelayClient() const { return m_currClient; }

int32_t BattleCoreSys::BattleFps() const { return m_currBattle && m_battleStep ? m_battleStep->RealFps() : 0; }

bool BattleCoreSys::IsInRelayBattle() const { return m_currBattle && m_currRelaySource; }

// Subtracts in 64 bits, so a client ahead of the end frame gives a negative count instead of a
// wrapped one. An end of 120 with frame 112 run gives 8.
int32_t BattleCoreSys::DelayFrameCount() const {
    if (!IsInRelayBattle()) return 0;
    // Against the server's newest frame, not the newest held in order: while catching up the delay
    // counts the frames still to come.
    const uint32_t end = m_currRelaySource->GetClientFrameEndIdFrameSvrId(m_currRelaySource->SvrFrameId);
    return static_cast<int32_t>(static_cast<int64_t>(end) - static_cast<int64_t>(m_currRelaySource->ClientRunFrameId()));
}

int32_t BattleCoreSys::FrameCountInQueue() const {
    return IsInRelayBattle() ? m_currRelaySource->FrameCountInQueue() : 0;
}

// The cast yields null for a local or replay step as well as for no step, and each of these gives
// 0.
int32_t BattleCoreSys::SmoothWindowCount() const {
    const auto* relayStep = dynamic_cast<const BattleRelayStep*>(m_battleStep.get());
    return relayStep && m_currRelaySource ? relayStep->SmoothWindowCount() : 0;
}

int32_t BattleCoreSys::ClientStatus() const {
    return m_currClient ? static_cast<int32_t>(m_currClient->Status()) : 0;
}

bool BattleCoreSys::IsTraceReadyStatus() const { return m_currClient && m_currClient->IsTraceReady(); }

int32_t BattleCoreSys::BattlePing() const { return m_currClient ? m_currClient->CurPing() : 20; }

int64_t BattleCoreSys::SendBattleSize() const { return m_currClient ? m_currClient->SendStat().m_totalSize : 0; }

int64_t BattleCoreSys::RecvBattleSize() const { return m_currClient ? m_currClient->RecvStat().m_totalSize : 0; }

void BattleCoreSys::ShowGmText(const std::string& text) {
    if (BattleClientHooks::ShowGmText) BattleClientHooks::ShowGmText(text);
}

// Quitting happens only in the confirm callback. The parameter is shared, so the dialog can hold
// it after this call returns; without a registered ICommUI nothing is shown.
void BattleCoreSys::ShowQuitUI() {
    auto param = std::make_shared<NotEnoughConfirmParam>();
    param->m_titleId = 20010029;
    param->m_contenId = 20020043;
    param->BtnText = G::R(20010001);
    param->m_confirmCallback = [] { WukGame::DPlatform::QuitGame(); };
    if (auto* comm = GameEvent::Get<ICommUI>()) comm->ShowNotEnoughConfirmUI(param);
}

// Driver and tables stay. The fields cleared here are those DestroyBattle leaves as they are.
void BattleCoreSys::ResetForTests() {
    DestroyBattle();
    m_lastIsTraceReadyStatus = false;
    m_stopByServer = false;
    m_pause = false;
    m_needRecoverStep = false;
    m_visitCheckResult.reset();
    m_cache.ClearPreloadAsset();
}

}  // namespace KyvGame
