/*
 * Plays the part of the simulation: the tests call the callbacks or the handles directly and then
 * look at the live effects in the effect system. Casts are tested through a play record, placement
 * through the shared helper, and repeating skills through single handles and the manager. The
 * elements are locals of the tests, since handles refer to them without copying.
 */
#include "battle_client/effects/SkillVisuals.h"

#include <set>

#include <gtest/gtest.h>

#include "battle_client/driver/WukEntityVisualFactory.h"
#include "battle_client/effects/EffectsTestUtil.h"
#include "core/app/LogTestSinks.h"

namespace KyvGame {
namespace {

using EffectsTest::AnchorActor;
using EffectsTest::kFxPath;
using EffectsTest::kFxPath2;
using Engine::Vector3;

// Builds an element with up to three effect infos; paths beyond the third are ignored, and infos
// without a path keep their defaults. The mode is a plain number so that the tables below can list
// it.
BattleCore::SkillElemEffect Element(int32_t posMode, std::vector<std::string> paths) {
    BattleCore::SkillElemEffect e;
    e.m_position.m_posMode = static_cast<BattleCore::SkillEffectPosMode>(posMode);
    // Lets the loop reach three separately named members by index. The pointers refer to the local
    // e and are not used after it is returned.
    BattleCore::SkillEffectInfo* infos[] = {&e.m_effectInfo, &e.m_effectInfo2, &e.m_effectInfo3};
    for (size_t i = 0; i < paths.size() && i < 3; ++i) infos[i]->m_templatePath = paths[i];
    return e;
}

class SkillVisualsTest : public EffectsTest::EffectsFixture {
protected:
    void SetUp() override {
        EffectsFixture::SetUp();
        // Created after the base set-up and released before the base tear-down, so the actor
        // exists only while the base fixture is ready.
        casterPtr = std::make_unique<AnchorActor>();
    }
    void TearDown() override {
        // The flag is shared by all tests. Restoring it here covers tests that end with it off,
        // including one cut short by a failed ASSERT.
        BattleVisualState::Visible = true;
        casterPtr.reset();
        EffectsFixture::TearDown();
    }
    // A play record of the caster with the simulation's callbacks in `inter`.
    std::unique_ptr<SkillPlayDataVisual> Play(BattleCore::SkillPlayVisualInterface& inter) {
        // Sets the fields by hand instead of calling Create, which would need a play parameter.
        // The record keeps a pointer to inter, so the tests declare inter before the record and it
        // is destroyed after it.
        auto play = std::make_unique<SkillPlayDataVisual>();
        play->InitFromPool();
        play->m_casterActor = casterPtr.get();
        play->m_skillId = 11001;
        play->InitVisualInter(&inter);
        return play;
    }
    std::unique_ptr<AnchorActor> casterPtr;
    AnchorActor& caster() { return *casterPtr; }
};

TEST_F(SkillVisualsTest, HandleStatusRulesDecideWhatIsShownAndEnded) {
    const BattleCore::SkillElemEffect elem = Element(1, {kFxPath});
    struct Case {
        std::vector<char> ops;  // s start, t stop, d destroy
        size_t created;
        bool lingering;  // the created effect is ending
    };
    const std::vector<Case> cases = {
        {{'s', 'd'}, 1, true},       // start, stop on destroy
        {{'d'}, 0, false},           // never started: only the destroy
        {{'s', 's'}, 1, false},      // a second start is refused
        {{'t', 's'}, 0, false},      // stopped before it started: the start is refused
        {{'s', 't', 't'}, 1, true},  // a second stop does nothing
    };
    for (const Case& c : cases) {
        // A stopped effect lingers and still counts as live, so without the reset one row's effect
        // would add to the count of the next.
        Sys().ResetForTests();
        Sys().OnInit();
        BattleCore::SkillPlayVisualInterface inter;
        auto play = Play(inter);
        inter.OnCreateEffectHandle(7, elem);
        for (char op : c.ops) {
            if (op == 's') inter.OnHandleStart(7);
            if (op == 't') inter.OnHandleStop(7);
            if (op == 'd') inter.OnHandleDestroy(7);
        }
        EXPECT_EQ(Sys().LiveCount(), c.created) << std::string(c.ops.begin(), c.ops.end());
        // A failed EXPECT does not end the test, so this check keeps front() from being called on
        // an empty list.
        if (c.created && Sys().LiveCount() == c.created) {
            EXPECT_EQ(Sys().AllEffects().front()->IsDelayDestroy(), c.lingering);
        }
        // Comes after the checks because it stops a handle that is still running: in the row with
        // two starts the effect would then be ending, not live as expected.
        play->Destroy();
    }
}

// Both casts use handle id 1, which shows that ids are looked up within one record. Destroying the
// first leaves the second's handle in place.
TEST_F(SkillVisualsTest, CastsKeepTheirOwnHandlesAndAFreedRecordIgnoresLateCalls) {
    const BattleCore::SkillElemEffect elem = Element(3, {kFxPath});
    BattleCore::SkillPlayVisualInterface a, b;
    auto first = Play(a);
    auto second = Play(b);
    a.OnCreateEffectHandle(1, elem);
    b.OnCreateEffectHandle(1, elem);
    a.OnHandleStart(1);
    b.OnHandleStart(1);
    EXPECT_EQ(Sys().LiveCount(), 2u);
    first->Destroy();
    EXPECT_EQ(first->Handles().size(), 0u);
    EXPECT_EQ(second->Handles().size(), 1u);
    // The simulation still holds the first cast's callbacks.
    a.OnCreateEffectHandle(2, elem);
    // Neither late call reaches the destroyed record, so its handle list stays empty.
    a.OnHandleStart(2);
    EXPECT_EQ(first->Handles().size(), 0u);
    second->Destroy();
}

TEST_F(SkillVisualsTest, VisualsOffStartsHandlesWithoutEffectsAndUnknownModesWarn) {
    BattleVisualState::Visible = false;
    const BattleCore::SkillElemEffect follow = Element(3, {kFxPath});
    const BattleCore::SkillElemEffect targetMode = Element(2, {kFxPath});
    BattleCore::SkillPlayVisualInterface inter;
    auto play = Play(inter);
    inter.OnCreateEffectHandle(1, follow);
    inter.OnHandleStart(1);
    // The handle counts as running although nothing is shown. Switching the visuals back on below
    // does not make its effect appear afterwards.
    EXPECT_EQ(play->FindHandle(1)->Status, SkillHandleVisualStatus::ELEM_STATUS_RUN);
    EXPECT_EQ(Sys().LiveCount(), 0u);
    BattleVisualState::Visible = true;
    // Mode 2 needs a target, which a cast handle's start does not have, so no effect is created.
    inter.OnCreateEffectHandle(2, targetMode);
    inter.OnHandleStart(2);
    EXPECT_EQ(Sys().LiveCount(), 0u);
    EXPECT_EQ(play->FindHandle(9), nullptr);
    play->Destroy();
}

TEST_F(SkillVisualsTest, PlacementDrawsOnlyFilledCandidatesAndPlacesCentreEffects) {
    const BattleCore::SkillElemEffect elem = Element(6, {kFxPath, "", kFxPath2});
    SkillEffectHandleComm comm;
    comm.Init(&elem, 0);
    EXPECT_EQ(comm.CandidateCount(), 2u);
    std::set<std::string> drawn;
    // If both candidates are equally likely, 64 draws miss one of them with a chance of 2 in 2^64,
    // so the comparison below is stable in practice.
    for (int i = 0; i < 64; ++i) drawn.insert(comm.SelectEffectInfo()->m_templatePath);
    EXPECT_EQ(drawn, (std::set<std::string>{kFxPath, kFxPath2}));

    // Life: its own when set, else the must-life of casts (0: no end) or repeats (5).
    BattleCore::SkillEffectInfo info;
    // The info has no life yet, so the result is the must-life: 0 here and 5 for the second
    // helper. Once the same info gets a life of 2, that replaces the 5.
    EXPECT_EQ(comm.GetEffectTime(info), 0);
    SkillEffectHandleComm repeat;
    repeat.Init(&elem, 5);
    EXPECT_EQ(repeat.GetEffectTime(info), 5);
    info.m_lifeTime = BattleCore::FP(2);
    EXPECT_EQ(repeat.GetEffectTime(info), 2);

    // Three different non-zero coordinates, so that it shows which ones are set to zero: x for the
    // caster centre, x and z for the map centre.
    caster().ModelTrans()->SetPosition(Vector3(3, 1, 5));
    const uint64_t centre = comm.CreateCasterCenterEffect(&caster());
    const uint64_t map = comm.CreateMapCenterEffect(&caster());
    EXPECT_EQ(Sys().GetEffectTransform(centre)->position(), Vector3(0, 1, 5));
    EXPECT_EQ(Sys().GetEffectTransform(map)->position(), Vector3(0, 1, 0));
    // The original direction is the identity whatever the caster faces.
    caster().ModelTrans()->SetRotation(Engine::Quaternion::Euler(0, 90, 0));
    // The dot product of two equal unit quaternions is 1. Had the caster's turn of 90 degrees been
    // used, it would be cos 45°, about 0.71.
    EXPECT_EQ(Engine::Quaternion::Dot(comm.GetCasterRotation(&caster()), Engine::Quaternion::identity()), 1);
    EXPECT_EQ(comm.CreateCasterWorldEffect(nullptr), 0u);
    EXPECT_EQ(comm.CreateCasterCenterEffect(nullptr), 0u);
}

TEST_F(SkillVisualsTest, CasterToTargetIgnoresHeightAndScreenEdgeHitsShiftOnWorldAxes) {
    BattleCore::SkillElemEffect elem = Element(5, {kFxPath});
    auto dummy = std::make_shared<BattleCore::SkillDummyParam>();
    dummy->m_posOffset = BattleCore::TSVector(BattleCore::FP::Zero, BattleCore::FP::Zero, BattleCore::FP::One);
    elem.m_position.m_dummyParam = dummy;
    AnchorActor target;
    caster().ModelTrans()->SetPosition(Vector3(0, 0, 0));
    // The turn tells world axes from the caster's own: on the caster's axes the offset (0,0,1)
    // would move the effect along x instead of z.
    caster().ModelTrans()->SetRotation(Engine::Quaternion::Euler(0, 90, 0));
    // The height of 7 is far more than the distance of 2, so a direction that kept it would point
    // steeply upwards and not match (0,0,1).
    target.ModelTrans()->SetPosition(Vector3(0, 7, 2));
    SkillEffectHandleComm comm;
    comm.Init(&elem, 5);
    const Engine::Quaternion look = comm.GetTargetRotation(3, &caster(), &target);
    EXPECT_EQ(look * Vector3::forward(), Vector3(0, 0, 1));

    SkillRepeatEffectHandleVisual edge(1, elem);
    edge.Init(11001);
    BattleVisualState::Visible = false;  // screen-edge effects show anyway
    HitScreenEdgeDataVisual hit;
    hit.hitPos = Vector3(4, 0, 4);
    edge.OnScreenEdgeTrigger(&caster(), hit);
    // ASSERT and not EXPECT, because the next line reads the first effect and needs one to exist.
    ASSERT_EQ(Sys().LiveCount(), 1u);
    EXPECT_EQ(Sys().AllEffects().front()->Trans()->position(), Vector3(4, 0, 5));
    edge.OnSelfTrigger(&caster());  // mode 5 ignores self triggers, and the visuals are off
    EXPECT_EQ(Sys().LiveCount(), 1u);
    // The element sets no life of its own, so this is the 5 that the repeating handle passes in
    // OnInit.
    EXPECT_EQ(Sys().AllEffects().front()->DurTime(), 5);
}

// Sends a self trigger and then a shot to the same handle, so the second count includes the first:
// mode 1 gives 1 and 1, mode 2 gives 0 and 1.
TEST_F(SkillVisualsTest, RepeatModesPickTheirTriggers) {
    struct Case {
        int32_t mode;
        bool self, shot;
    };
    AnchorActor target;
    SkillShootTargetDataVisual shot;
    // The miss and dead flags keep their default of false, so this is a plain hit.
    shot.m_target = &target;
    for (Case c : {Case{1, true, false}, Case{2, false, true}, Case{3, true, false}, Case{4, false, true}}) {
        Sys().ResetForTests();
        Sys().OnInit();
        const BattleCore::SkillElemEffect elem = Element(c.mode, {kFxPath});
        SkillRepeatEffectHandleVisual handle(1, elem);
        handle.Init(1);
        handle.OnSelfTrigger(&caster());
        EXPECT_EQ(Sys().LiveCount(), c.self ? 1u : 0u) << c.mode;
        handle.OnShootTarget(&caster(), shot);
        EXPECT_EQ(Sys().LiveCount(), (c.self ? 1u : 0u) + (c.shot ? 1u : 0u)) << c.mode;
    }
}

// The two switches are checked separately: a miss is not helped by the switch for dead targets,
// and a target both missed and dead needs both, as the last two rows show.
TEST_F(SkillVisualsTest, TargetTriggersFollowTheMissAndDeadSwitches) {
    struct Case {
        bool miss, dead, missTriggers, deadTriggers, fires;
    };
    const Case cases[] = {
        {false, false, false, false, true}, {true, false, false, true, false}, {true, false, true, false, true},
        {false, true, true, false, false},  {false, true, false, true, true},  {true, true, true, false, false},
        {true, true, true, true, true},
    };
    for (const Case& c : cases) {
        BattleCore::SkillRepeatTriggleParam param;
        param.m_isMissTriggle = c.missTriggers;
        param.m_isDeadTriggle = c.deadTriggers;
        SkillShootTargetDataVisual data;
        data.m_isMiss = c.miss;
        data.m_isDead = c.dead;
        EXPECT_EQ(SkillVisualUtil::CanTriggerTarget(&param, data), c.fires) << c.miss << c.dead << c.missTriggers << c.deadTriggers;
    }
    SkillShootTargetDataVisual hit;
    // Without parameters a plain hit fires and a miss does not, as if the miss switch were off.
    EXPECT_TRUE(SkillVisualUtil::CanTriggerTarget(nullptr, hit));
    hit.m_isMiss = true;
    EXPECT_FALSE(SkillVisualUtil::CanTriggerTarget(nullptr, hit));
}

TEST_F(SkillVisualsTest, RepeatHandleBaseAnswersARepeatTriggerWithNoParameterOrError) {
    const BattleCore::SkillElemSound sound;
    SkillRepeatSoundHandleVisual handle(4, sound);
    // Goes through the base class to show that the sound handle leaves these three answers at
    // their defaults.
    const SkillRepeatHandleVisual& base = handle;
    EXPECT_EQ(static_cast<int32_t>(base.GetTriggerType()), 1);
    EXPECT_EQ(base.GetRepeatTriggleParam(), nullptr);
    std::string field;
    EXPECT_EQ(base.CheckElementConfig(field), "");
    // Compares addresses: the handle must refer to the caller's element, not to a copy of it.
    EXPECT_EQ(&handle.ElemData(), &sound);
    EXPECT_EQ(handle.m_handleGID, 4u);
}

TEST_F(SkillVisualsTest, RepeatManagerRoutesTriggersByHandleIdWithTheOwnerAsCaster) {
    KyvGame::testing::RecordingDLogSink* sink = KyvGame::testing::InstallDLogSink();
    // The level is shared by the whole program, so the test sets it back to 20 at its end.
    DLogger::SetLevel(31);
    // Searches all events recorded so far, so a match may come from any earlier step of the test.
    auto logged = [&](const std::string& text) {
        for (const auto& e : sink->events) {
            if (e.Message.find(text) != std::string::npos) return true;
        }
        return false;
    };
    BattleCore::SkillRepeatVisualInterface inter;
    auto mgr = std::make_unique<SkillRepeatVisualMgr>(&caster());
    mgr->Init(&inter);
    // Init leaves these four callbacks unbound, so whoever calls them must test them first.
    EXPECT_FALSE(inter.OnCreateHideObjHandle || inter.OnEnergyStorageHandleStateChange || inter.OnCreateEnergyStorageHandle ||
                 inter.OnTranslateStart);
    const BattleCore::SkillElemEffect hitPos = Element(5, {kFxPath});
    const BattleCore::SkillElemEffect follow = Element(3, {kFxPath});
    inter.OnCreateEffectHandle(21, 11001, hitPos);
    inter.OnCreateEffectHandle(22, 11001, follow);
    ASSERT_EQ(mgr->HandleCount(), 2u);
    EXPECT_EQ(mgr->FindHandle(22, 11001)->m_skillId, 11001u);

    // The wall hit reaches the hit-position handle with the point converted to floats.
    BattleCore::HitWallTriggerData wall;
    wall.hitPos = BattleCore::TSVector(BattleCore::FP(2), BattleCore::FP::Zero, BattleCore::FP(3));
    inter.OnHitScene(21, 11001, wall);
    ASSERT_EQ(Sys().LiveCount(), 1u);
    EXPECT_EQ(Sys().AllEffects().front()->Trans()->position(), Vector3(2, 0, 3));
    // Handle 22 has mode 3, which answers self triggers, so this adds a second effect to the one
    // from the wall hit.
    inter.OnSelfTrigger(22, 11001);  // follows the manager's actor
    EXPECT_EQ(Sys().LiveCount(), 2u);

    // No handle has id 99. The skill id plays no part in the search and just appears in the logged
    // text.
    inter.OnSelfTrigger(99, 11001);
    EXPECT_TRUE(logged("find repeat visual handle failed:99, SKillID[11001]"));
    // A shot at an entity without a client actor reaches no handle.
    inter.OnShootTarget(21, 11001, BattleCore::SkillShootTargetData(nullptr, false, false, BattleCore::TSVector::zero,
                                                                    BattleCore::FP::One));
    EXPECT_TRUE(logged("OnShootTarget find actor failed, ActorID[0] Type[0]"));
    EXPECT_EQ(Sys().LiveCount(), 2u);

    inter.OnDestroyHandle(21, 11001);
    EXPECT_EQ(mgr->HandleCount(), 1u);
    EXPECT_EQ(Sys().LiveCount(), 2u) << "effects run out by their own time";
    inter.OnSelfDestroy();
    EXPECT_TRUE(mgr->IsDestroyed());
    // The interface is declared before the manager and outlives it, so its callbacks remain and
    // must notice that the manager is gone.
    mgr.reset();
    inter.OnCreateEffectHandle(23, 11001, follow);  // the simulation may call after the manager is gone
    DLogger::SetLevel(20);
}

}  // namespace
}  // namespace KyvGame
