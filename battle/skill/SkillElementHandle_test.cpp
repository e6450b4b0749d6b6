/*
 * Casts small skills through the CastBattle helper and checks what their elements did to the
 * battle: buffs received, monsters summoned, bullets cleared, presentation callbacks made. A test
 * fills a SkillDispData with timed elements, registers it through Skill before Start, then creates
 * the actors and calls PlaySkill. Elements that start at time zero have already acted when
 * PlaySkill returns, so several tests read the result without a Step. The last two tests look at
 * the handles themselves, at their order, their status and what a stop does to them.
 */
#include "battle/skill/SkillElementHandle.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "battle/bullet/BulletMgr.h"
#include "battle/bullet/FlyBullet.h"
#include "battle/fixmath/TSMath.h"
#include "battle/frame/EntityVisualParams.h"
#include "battle/level/BattleSkillEditorLogic.h"
#include "battle/skill/SkillTestUtil.h"

namespace BattleCore {
namespace {

using namespace testing;
using E = SkillTriggleEvent;
using O = SkillBufferObjetType;

// This is the buff the skill hands out; kStateBuff exists only to put its holder into state
// kState.
constexpr int32_t kBuff = 501;
constexpr int32_t kStateBuff = 502;
// The condition compares this state and not a buff ID: it is given to the kStateBuff definition
// and again to m_buffType.
constexpr int32_t kState = 18;

// An actor whose owner is another actor.
TEST(SkillBuffHandle, ReceiversByObjectTypeAndCondition) {
    // One row is one fresh battle: the element's receiver type, its condition, the caster's state
    // and the buff ID source, then whether caster and owner must hold kBuff afterwards.
    struct Case {
        O object;
        bool needState, casterHasState, fromConfig;
        int32_t index;
        bool caster, owner;
    };
    // The two CASTER_AND_OWNER rows show that this type depends on the condition being in use:
    // without it neither actor is buffed, even though the caster has the state. With it both are
    // buffed, although only the caster was given the state.
    const Case cases[] = {
        {O::SKILL_BUFF_OBJECT_CASTER, false, false, false, 0, true, false},
        {O::SKILL_BUFF_OBJECT_CASTER, true, false, false, 0, false, false},
        {O::SKILL_BUFF_OBJECT_CASTER, true, true, false, 0, true, false},
        {O::SKILL_BUFF_OBJECT_CASTER_OWNER, false, false, false, 0, false, true},
        {O::SKILL_BUFF_OBJECT_CASTER_AND_OWNER, false, true, false, 0, false, false},
        {O::SKILL_BUFF_OBJECT_CASTER_AND_OWNER, true, true, false, 0, true, true},
        {O::SKILL_BUFF_OBJECT_TARGET, false, false, false, 0, false, false},
        {O::SKILL_BUFF_OBJECT_CASTER, false, false, true, 1, true, false},
        {O::SKILL_BUFF_OBJECT_CASTER, false, false, true, 4, false, false},
    };
    // A battle per row keeps buffs from an earlier row out of the next one's checks.
    for (const Case& k : cases) {
        CastBattle b;
        b.Buff(kBuff);
        b.Buff(kStateBuff, kState);
        SkillDispData d;
        // A start at time zero is needed here, because the buffs are checked right after PlaySkill
        // with no Step in between.
        SkillElemBuff e = Timed<SkillElemBuff>(E::TimeEvent, FP::Zero, E::TimeEvent, FP(1));
        e.m_objectType = k.object;
        e.m_buffId = kBuff;
        // With the ID taken from the skill configuration, m_buffIndex picks an entry of the BuffID
        // list set below. Index 1 gives 501, while index 4 lies past its four entries, so that row
        // expects no buff.
        if (k.fromConfig) {
            e.m_buffIdSourceType = SKillBuffIdSourceType::FromSkillConfig;
            e.m_buffIndex = k.index;
        }
        // Both the parameter object and its m_isUseTriggerCondition flag are set; rows that need
        // no state leave the pointer null.
        if (k.needState) {
            e.m_conditionParam = std::make_unique<SkillTriggerConditionParam>();
            e.m_conditionParam->m_isUseTriggerCondition = true;
            e.m_conditionParam->m_triggerConditionType = SkillTriggerConditionType::NeedHasBuff;
            e.m_conditionParam->m_buffType = kState;
        }
        d.m_allElemBuff.emplace();
        d.m_allElemBuff->push_back(std::move(e));
        b.Skill(1, SkillType::ATTACH_SKILL, std::move(d)).BuffID = {0, kBuff, 0, 0};
        // Must be set before the actors are created: the static_casts below are valid only because
        // the factory builds each actor as an OwnedActor.
        b.makeActor = [](BattleContext& ctx, const TestActorStats& s) { return std::make_unique<OwnedActor>(ctx, s); };
        b.Start();
        auto* owner = static_cast<OwnedActor*>(b.Hero());
        auto* caster = static_cast<OwnedActor*>(b.Hero());
        caster->owner = owner;
        // Only the caster ever gets the state buff, so an owner that passes in the combined row
        // does so on the caster's state.
        if (k.casterHasState) caster->BuffMgr->AddBuff(kStateBuff, caster, 0, 0, 0);
        CasterOf(caster).PlaySkill(1, nullptr, true, false);
        // Identifies the failing row by object type, condition and index. A row with object value
        // v, a needed state and index 0 prints v * 100 + 10.
        SCOPED_TRACE(static_cast<int>(k.object) * 100 + k.needState * 10 + k.index);
        EXPECT_EQ(caster->BuffMgr->CheckHasBuffID(kBuff), k.caster);
        EXPECT_EQ(owner->BuffMgr->CheckHasBuffID(kBuff), k.owner);
    }
}

// Checks placement, ownership and inherited HP for two monsters made by one element. From the
// caster at (3, 4), the offset adds 1 on x and the distance of 2 at 90 degrees adds 2 on z, so
// both stand at (4, 6).
TEST(SkillSummonNpcHandle, PlacesMonstersAroundTheCaster) {
    CastBattle b;
    SkillDispData d;
    SkillElemSummonNpc s = Timed<SkillElemSummonNpc>(E::TimeEvent, FP::Zero, E::TimeEvent, FP(1));
    s.m_npcResID = 3001;
    s.m_summonNpcCount = 2;
    s.m_summonNpcDistance = FP(2);
    s.m_summonNpcAngle = FP(90);
    s.m_posOffset = TSVector(FP(1), FP::Zero, FP::Zero);
    // Half of the caster's HP is expected as 500 below, which rests on the test actor having 1000.
    s.m_inheritCasterHp = FP::Half;
    s.m_dieBySummoner = true;
    d.m_allElemSummonNpc.emplace();
    d.m_allElemSummonNpc->push_back(std::move(s));
    b.Skill(1, SkillType::ATTACH_SKILL, std::move(d));
    b.Start();
    TestActor* caster = b.Monster(ActorEntitySide::SideDef, testing::At(3, 4));
    // Taken after the caster was created, so the entries from this index onward are the summoned
    // monsters.
    const size_t before = b.context->actorMgr->m_listActor.size();
    // The draw count is compared after the cast because an extra draw would shift later results
    // from the shared generator.
    const uint64_t draws = b.context->random.DrawCount();
    CasterOf(caster).PlaySkill(1, nullptr, true, false);
    ASSERT_EQ(b.context->actorMgr->m_listActor.size(), before + 2);
    EXPECT_EQ(b.context->random.DrawCount(), draws);  // no random range: no draw
    for (size_t i = before; i < before + 2; ++i) {
        ActorEntity* npc = b.context->actorMgr->m_listActor[i];
        const TSVector p = npc->Position();
        // Compared within a small tolerance, since the angle goes through fixed-point trigonometry
        // and need not land exactly on the whole number.
        EXPECT_LT(TSMath::Abs(p.x - FP(4)), FP::EN3);
        EXPECT_LT(TSMath::Abs(p.z - FP(6)), FP::EN3);
        EXPECT_EQ(npc->Side(), ActorEntitySide::SideDef);
        EXPECT_EQ(npc->Summoner, caster);
        EXPECT_TRUE(npc->IsDieBySummoner);
        // An ASSERT, because the next line dereferences the pointer.
        ASSERT_NE(npc->CreateData->m_monsterParam, nullptr);
        EXPECT_EQ(npc->CreateData->m_monsterParam->m_inheritCasterHp, FP(500));
    }
}

// A wave summon makes nothing itself: the level logic spawns the wave.
TEST(SkillSummonNpcHandle, AWaveSummonAsksTheLevelForItsWave) {
    // Stands in for the level logic and records the requested wave IDs instead of spawning
    // anything, so the actor list shows only what the handle itself makes.
    struct WaveLogic : BattleSkillEditorLogic {
        using BattleSkillEditorLogic::BattleSkillEditorLogic;
        void SummonWave(uint32_t waveID) override { waves.push_back(waveID); }
        std::vector<uint32_t> waves;
    };
    CastBattle b;
    SkillDispData d;
    SkillElemSummonNpc s = Timed<SkillElemSummonNpc>(E::TimeEvent, FP::Zero, E::TimeEvent, FP(1));
    s.m_type = SkillElemSummonNpcType::SPAWN_MONSTER;
    s.m_spawnWaveID = 77;
    // An NPC ID and a count are filled in on purpose: the unchanged actor count shows that a
    // SPAWN_MONSTER element makes nothing from them.
    s.m_npcResID = 3001;
    s.m_summonNpcCount = 2;
    d.m_allElemSummonNpc.emplace().push_back(std::move(s));
    b.Skill(1, SkillType::ATTACH_SKILL, std::move(d));
    b.Start();
    WaveLogic level(*b.context);
    b.context->logic = &level;
    TestActor* caster = b.Monster(ActorEntitySide::SideDef, testing::At(3, 4));
    const size_t before = b.context->actorMgr->m_listActor.size();
    CasterOf(caster).PlaySkill(1, nullptr, true, false);
    EXPECT_EQ(level.waves, (std::vector<uint32_t>{77}));
    EXPECT_EQ(b.context->actorMgr->m_listActor.size(), before);
    // The level object is declared after the battle and so is destroyed first; clearing the
    // pointer keeps the battle's teardown from seeing a dead object.
    b.context->logic = nullptr;
}

// A bullet clear removes the fly bullets aimed at the caster's side.
TEST(SkillClearHandle, ClearsTheFlyBulletsAimedAtTheCastersSide) {
    CastBattle b(1234, 10);
    SkillDispData d;
    d.m_allElemClear.emplace().push_back(Timed<SkillElemClear>(E::TimeEvent, FP::Zero, E::TimeEvent, FP(1)));
    b.Skill(2, SkillType::ATTACH_SKILL, std::move(d));
    b.Start();
    TestActor* hero = b.Hero();
    TestActor* monster = b.Monster(ActorEntitySide::SideDef, testing::At(0, 9));
    // Built by hand and passed straight to the bullet manager, so the bullet exists without the
    // monster casting a skill.
    SkillElemBullet shot;
    shot.m_bulletTestParam.m_type = SkillBulletTestType::LineRay;
    shot.m_bulletData.m_initMoveSpeed = FP(1);
    std::array<SkillAttrDamageData, 1> rows{};
    BulletMgr& mgr = *b.context->bulletMgr;
    CreatFlyBulletParam p = CreatFlyBulletParam::CreateParam(shot, nullptr);
    p.initPos = monster->Position();
    p.initForward = TSVector::back;
    ASSERT_NE(mgr.CreateFlyBullet(mgr.CreateBaseParam(monster, 1, rows), p), nullptr);
    // Confirms the starting state: a shot by the SideDef monster is listed under SideAtk, the
    // hero's side. Without this check an empty list at the end would prove nothing.
    ASSERT_EQ(mgr.GetFlyBulletListBySide(ActorEntitySide::SideAtk, true).size(), 1u);
    CasterOf(hero).PlaySkill(2, nullptr, true, false);
    // The manager's list is read only after one step has run.
    b.Step();
    EXPECT_TRUE(mgr.m_listBullet.empty());
}

// Inherited values travel in a pooled parameter that the summoned monster gives back; a count
// far beyond any summon's is cut.
TEST(SkillSummonNpcHandle, InheritedParametersGoBackAndHugeCountsAreCut) {
    // The small count must be met exactly, and 100000 must be cut to 1024.
    for (const int32_t count : {2, 100000}) {
        CastBattle b;
        SkillDispData d;
        SkillElemSummonNpc s = Timed<SkillElemSummonNpc>(E::TimeEvent, FP::Zero, E::TimeEvent, FP(1));
        s.m_npcResID = 3001;
        s.m_summonNpcCount = count;
        s.m_inheritCasterAtk = FP::Half;
        d.m_allElemSummonNpc.emplace().push_back(std::move(s));
        b.Skill(1, SkillType::ATTACH_SKILL, std::move(d));
        b.Start();
        TestActor* caster = b.Monster(ActorEntitySide::SideDef, testing::At(0, 0));
        ActorEntityMgr& actors = *b.context->actorMgr;
        const size_t before = actors.m_listActor.size();
        CasterOf(caster).PlaySkill(1, nullptr, true, false);
        const size_t made = actors.m_listActor.size() - before;
        ASSERT_EQ(made, count == 2 ? 2u : 1024u);
        // The pool is read after the cast, when the parameters are already out with the monsters,
        // so each destroyed monster must raise the free count by one.
        auto& params = b.context->Pools().GetPool<FMemPool<MonsterCreateParam>>();
        const size_t freeBefore = params.FreeCount();
        // A copy of the pointers, because destroying actors can change m_listActor while it is
        // being walked.
        const std::vector<ActorEntity*> npcs(actors.m_listActor.begin() + static_cast<std::ptrdiff_t>(before), actors.m_listActor.end());
        for (ActorEntity* npc : npcs) actors.DestroyActor(npc);
        EXPECT_EQ(params.FreeCount(), freeBefore + made);
    }
}

// Replays the expected draws on a copy of the generator and compares positions exactly.
TEST(SkillSummonNpcHandle, RandomRangeDrawsOncePerMonster) {
    CastBattle b;
    SkillDispData d;
    SkillElemSummonNpc s = Timed<SkillElemSummonNpc>(E::TimeEvent, FP::Zero, E::TimeEvent, FP(1));
    s.m_summonNpcCount = 3;
    s.m_randomRange = FP(2);
    d.m_allElemSummonNpc.emplace();
    d.m_allElemSummonNpc->push_back(std::move(s));
    b.Skill(1, SkillType::ATTACH_SKILL, std::move(d));
    b.Start();
    TestActor* caster = b.Monster(ActorEntitySide::SideDef, testing::At(1, 1));
    // Copied after the caster exists and before the cast, so both generators start the summon from
    // the same state.
    TSRandom expect = b.context->random;
    const size_t before = b.context->actorMgr->m_listActor.size();
    CasterOf(caster).PlaySkill(1, nullptr, true, false);
    ASSERT_EQ(b.context->actorMgr->m_listActor.size(), before + 3);
    for (size_t i = before; i < before + 3; ++i) {
        const TSVector2 v = expect.RandomInsideCircle(FP(2));
        // The circle's second coordinate goes to z, and the caster's (1, 1) is added. Monsters
        // must follow the draw order in the list.
        EXPECT_EQ(b.context->actorMgr->m_listActor[i]->Position(), TSVector(FP(1) + v.x, FP::Zero, FP(1) + v.y));
    }
    // Equal counts show that the summon drew nothing beyond these three points.
    EXPECT_EQ(b.context->random.DrawCount(), expect.DrawCount());
}

// Follows one cast through the presentation callbacks, with a start callback that throws.
TEST(SkillVisualProxyHandle, CallsThePresentationAndSurvivesItsFailures) {
    CastBattle b;
    SkillDispData d = SkillDispData();
    d.m_allElemAnimation.emplace();
    d.m_allElemAnimation->push_back(testing::MainAnim(FP(1)));
    d.m_allElemEffect.emplace();
    d.m_allElemEffect->push_back(Timed<SkillElemEffect>(E::TimeEvent, FP::Zero, E::TimeEvent, FP(1)));
    d.m_allElemEffect->push_back(Timed<SkillElemEffect>(E::TimeEvent, FP(5), E::TimeEvent, FP(6)));  // never starts
    d.m_allElemSound.emplace(1);
    b.Skill(1, SkillType::ACTIVE_SKILL, std::move(d));
    // Stays null until Hero returns, so play events raised before then are ignored by the check in
    // onEvent.
    TestActor* hero = nullptr;
    std::vector<std::string> log;
    b.visuals.configure = [&](testing::RecordingVisual& v) {
        v.onEvent = [&](int32_t id) {
            if (id != static_cast<int32_t>(EntityVisualEvent::ACTOR_SKILL_PLAY) || !hero) return;
            auto* param = dynamic_cast<EntityVisualSkillPlayParam*>(hero->EventParam().GetCurrentParam(id));
            // The callbacks are installed during the play event, which comes before the handles
            // are created; otherwise the create entries would be absent from the log.
            SkillPlayVisualInterface& vi = *param->m_entityPlayData->VisualInterface;
            vi.OnCreateEffectHandle = [&](uint32_t gid, const SkillElemEffect&) { log.push_back("effect " + std::to_string(gid)); };
            vi.OnCreateSoundHandle = [&](uint32_t gid, const SkillElemSound&) { log.push_back("sound " + std::to_string(gid)); };
            vi.OnHandleStart = [&](uint32_t gid) {
                log.push_back("start " + std::to_string(gid));
                // Logged first and then thrown, so the log proves the callback ran and the report
                // proves the exception was caught.
                throw std::runtime_error("boom");
            };
            vi.OnHandleStop = [&](uint32_t gid) { log.push_back("stop " + std::to_string(gid)); };
            vi.OnHandleDestroy = [&](uint32_t gid) { log.push_back("destroy " + std::to_string(gid)); };
        };
    };
    b.Start();
    hero = b.Hero();
    SkillCaster& c = CasterOf(hero);
    c.PlaySkill(1, nullptr, true, false);
    // Handles 1 (animation) to 4: the effects and the sound (which has no start trigger).
    EXPECT_EQ(log, (std::vector<std::string>{"effect 2", "effect 3", "sound 4", "start 2"}));
    ASSERT_EQ(b.driver.reports.size(), 1u);
    EXPECT_EQ(b.driver.reports[0], "[Exception]SkillPlayVisualInterface.OnHandleStart. skillId:1.|boom");
    // Index 1 is handle 2, whose start callback threw: the handle still counts as running.
    EXPECT_EQ(c.CurrPlayData()->m_handleList[1]->Status, SkillElementStatus::ELEM_STATUS_RUN);

    // Cleared so that the second comparison covers only the stop and the destruction.
    log.clear();
    c.StopSkill();  // the unstarted effect stops without OnStop
    b.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"stop 2", "destroy 2", "destroy 3", "destroy 4"}));
}

// Stops a handle whose start lies five time units ahead, then tries to start it by hand: the
// stopped status must hold.
TEST(SkillElementHandle, StopBeforeStartIsFinal) {
    CastBattle b;
    SkillDispData d;
    d.m_allElemEffect.emplace();
    d.m_allElemEffect->push_back(Timed<SkillElemEffect>(E::TimeEvent, FP(5), E::TimeEvent, FP(6)));
    b.Skill(1, SkillType::ACTIVE_SKILL, std::move(d));
    b.Start();
    TestActor* hero = b.Hero();
    CasterOf(hero).PlaySkill(1, nullptr, true, false);
    // The references stay in use after the stop, which works here because only the handle is
    // stopped and no step runs.
    SkillPlayData& p = *CasterOf(hero).CurrPlayData();
    SkillElementHandle& h = *p.m_handleList[0];
    h.Stop();
    EXPECT_EQ(h.Status, SkillElementStatus::ELEM_STATUS_STOP);
    h.Start(p, E::TimeEvent);
    EXPECT_EQ(h.Status, SkillElementStatus::ELEM_STATUS_STOP);
    // The identity and damage data set at creation are still readable on a stopped handle.
    EXPECT_EQ(h.m_handleGID, 1u);
    EXPECT_EQ(h.m_skillId, 1u);
    EXPECT_EQ(h.CasterActor, hero);
    EXPECT_EQ(h.m_damageAttr.size(), 5u);
}

}  // namespace
}  // namespace BattleCore
