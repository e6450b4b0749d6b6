/*
 * Builds, runs and tears down one battle around a shared BattleContext. Create makes the systems
 * and publishes raw pointers to them in the context, StartLevel adds the level logic and the
 * players, and FixedUpdate then drives systems, logic and input recording in a fixed order. The
 * battle owns these objects while the context only borrows them, so Destroy clears the pointers
 * again. The context must outlive the battle, since the destructor still uses it.
 */
#include "battle/frame/Battle.h"

#include "battle/actor/ActorEntityMgr.h"
#include "battle/bullet/BulletMgr.h"
#include "battle/frame/BattleContext.h"
#include "battle/frame/BattleStep.h"
#include "battle/frame/FTimerMgr.h"
#include "battle/frame/PlayerManager.h"
#include "battle/frame/StartLevelParam.h"
#include "battle/input/BattleInput.h"
#include "battle/level/BattleLevelLogic.h"
#include "battle/skill/SkillDamageHelper.h"
#include "battle/skill/SkillRepeatMgr.h"
#include "battle/skill/SkillShootUtil.h"
#include "core/app/BLogger.h"

namespace BattleCore {
namespace {

constexpr int32_t kSkillEditorLogicType = 99;
constexpr int32_t kWorldBossLogicType = 2;

}  // namespace

// Needs m_ownBattle to be set, so it can't be called on a system that has no battle yet.
BattleContext& BattleSystem::Context() const { return m_ownBattle->Context(); }

BattleGmSystem::BattleGmSystem() : m_gmMgr(std::make_unique<BattleGmMgr>()) {}

Battle::Battle(BattleContext& context)
    : m_context(&context), m_inputSet(std::make_unique<InputCmdDataSet>()), m_snap(std::make_unique<BattleRuntimeCheckSnap>()) {}

Battle::~Battle() { Destroy(); }

template <class T>
T* Battle::AddSystem() {
    // The list owns the system. The returned pointer stays valid when the list grows, because only
    // the unique_ptr moves, not the object.
    auto system = std::make_unique<T>();
    T* raw = system.get();
    m_listSystem.push_back(std::move(system));
    return raw;
}

// The order of AddSystem calls is the order of Init, update and Destroy. All pointers are in the
// context before the first Init runs, so a system can already reach the others there. After a
// failure the battle can't be created again: the flag set by Destroy is not reset.
bool Battle::Create() {
    BattleContext& context = *m_context;
    context.timerMgr = AddSystem<FTimerMgr>();
    context.actorMgr = AddSystem<ActorEntityMgr>();
    context.playerMgr = AddSystem<PlayerManager>();
    m_damageHelper = std::make_unique<SkillDamageHelper>(context);
    context.damageHelper = m_damageHelper.get();
    m_shootUtil = std::make_unique<SkillShootUtil>(context);
    context.shootUtil = m_shootUtil.get();
    context.bulletMgr = AddSystem<BulletMgr>();
    BattleGmSystem* gm = AddSystem<BattleGmSystem>();
    GmMgr = &gm->GmMgr();
    IBattleCoreDriver* driver = &context.Driver();
    // The callback keeps a bare pointer, so the driver must live as long as the GM manager may
    // print.
    GmMgr->SetShowGmText([driver](const std::string& text) { driver->ShowGmText(text); });
    for (const auto& system : m_listSystem) {
        if (!system->Init(*this)) {
            Destroy();
            return false;
        }
    }
    return true;
}

std::unique_ptr<BattleLevelLogic> Battle::MakeLevelLogic(const StartLevelParam& startParam) {
    // A factory in the context wins over the type number; if it returns null, StartLevel fails.
    if (m_context->levelLogicFactory) return m_context->levelLogicFactory(*m_context, startParam);
    switch (startParam.m_levelLogicType) {
        case kSkillEditorLogicType:
            return std::make_unique<BattleSkillEditorLogic>(*m_context);
        case kWorldBossLogicType:
            return std::make_unique<BattleWorldBossLogic>(*m_context);
        default:
            return std::make_unique<NormalLevelLogic>(*m_context);
    }
}

// Requires a successful Create, as the player manager is used without a check. Input and step are
// kept as pointers and must stay alive while the battle uses them.
bool Battle::StartLevel(StartLevelParam& startParam, BattleInput& input, BattleStep& step) {
    BattleContext& context = *m_context;
    input.Init(context);
    step.Init(*this);
    context.input = &input;
    m_step = &step;

    m_curBattleType = startParam.m_levelLogicType;
    m_needRecordInputSet = startParam.m_needRecordInputSet;
    // Set before the logic is made, so its Init and Start can already read these values.
    context.IsSkillEditor = startParam.m_levelLogicType == kSkillEditorLogicType;
    context.worldbossHpRatio = FP::FromRaw(startParam.m_worldBossHpRatio);

    std::unique_ptr<BattleLevelLogic> logic = MakeLevelLogic(startParam);
    if (!logic) return false;
    if (!logic->Init(*this) || !logic->Start(startParam)) {
        logic->Destroy();
        return false;
    }
    // The logic becomes visible through the context only after Init and Start have succeeded, but
    // before the players are created.
    m_logic = std::move(logic);
    context.logic = m_logic.get();

    if (!context.playerMgr->CreateBattlePlayer(startParam)) {
        // Not started: the stepper and the host see a battle without a level.
        m_logic->Destroy();
        m_logic.reset();
        context.logic = nullptr;
        return false;
    }
    // Tests the real object rather than the type number, since a factory may have supplied the
    // logic. LoadPlayer waits until the players exist.
    if (auto* worldBoss = dynamic_cast<BattleWorldBossLogic*>(m_logic.get()); worldBoss && worldBoss->m_worldBossDamageMgr) {
        worldBoss->m_worldBossDamageMgr->LoadPlayer();
    }
    m_logic->AfterCreateBattlePlayer();
    m_logic->GameStart();
    return true;
}

void Battle::FixedUpdate(uint32_t frameId) {
    if (m_hasProcessBattleFin) return;
    m_currFrameId = frameId;
    for (const auto& system : m_listSystem) system->CallFixedUpdate();
    if (m_logic) m_logic->Update();
    // Recorded after systems and logic have run, and before the finish is handled, so the last
    // frame's input is kept too.
    if (m_needRecordInputSet && m_context->input) m_context->input->CollectFrameInputSet(*m_inputSet, frameId);
    // A finish raised during this frame is handled in the same frame.
    if (m_context->IsBattleFinish && !m_hasProcessBattleFin) ProcessBattleFin(frameId);
}

void Battle::ProcessBattleFin(uint32_t /*frameId*/) {
    // Set first, so GetCurrSnap no longer refreshes and the logic's own finish step sees the
    // snapshot taken here.
    m_hasProcessBattleFin = true;
    RefreshSnap();
    if (m_logic) m_logic->ProcessBattleFin();
}

BattleRuntimeCheckSnap& Battle::GetCurrSnap() {
    if (!m_hasProcessBattleFin) RefreshSnap();
    return *m_snap;
}

void Battle::ClearBulletMgr() {
    if (m_context->bulletMgr) m_context->bulletMgr->ClearBullet();
}

// Null before Create and after Destroy; callers must check.
const std::vector<ActorEntity*>* Battle::GetBattleMonsters() const {
    return m_context->actorMgr ? m_context->actorMgr->GetCurMonsterList() : nullptr;
}

bool Battle::IsGuide() const { return m_logic && m_logic->IsGuide(); }

void Battle::UpdateSkillDispData(int32_t skillDispId, std::shared_ptr<const SkillDispData> dispData) {
    // Outside the skill editor the new data is dropped.
    if (m_context->IsSkillEditor) m_context->SkillDisp().UpdateSkillDispDataFromEditor(skillDispId, std::move(dispData));
}

BattleSkillEditorLogic* Battle::EditorGetLogic() const { return dynamic_cast<BattleSkillEditorLogic*>(m_logic.get()); }

float Battle::TimeFloat() const { return m_context->time.AsFloat(); }

void Battle::Destroy() {
    if (m_destroyed) return;
    m_destroyed = true;
    // The logic goes first, while the systems and the context pointers are still in place. All
    // systems get their Destroy call before any of them is freed.
    if (m_logic) m_logic->Destroy();
    for (const auto& system : m_listSystem) system->Destroy();
    // Repeat managers still waiting for their bullets go while the timers are there.
    SkillRepeatMgr::Clear(*m_context);
    m_listSystem.clear();
    m_logic.reset();
    BattleContext& context = *m_context;
    context.logic = nullptr;
    context.timerMgr = nullptr;
    context.actorMgr = nullptr;
    context.playerMgr = nullptr;
    context.bulletMgr = nullptr;
    context.damageHelper = nullptr;
    context.shootUtil = nullptr;
    GmMgr = nullptr;
    // Another battle may already have taken this place in the context; it must not be cleared
    // then.
    if (context.battle == this) context.battle = nullptr;
}

}  // namespace BattleCore
