/*
 * Exercises the battle comparison, the object comparison and the entity debug store. The main test
 * runs the same level twice, once alone and once with a shadow battle that is fed each frame's
 * serialised input and then compared, and expects both runs to end alike. The other tests make
 * pairs of small objects, change one of them and expect the matching code. Several of them let
 * differences pile up, which also pins down the order in which the checks look at things.
 */
#include "battle/frame/BattleDebugerCheck.h"

#include <gtest/gtest.h>

#include "battle/actor/ActorData.h"
#include "battle/bullet/BulletMgr.h"
#include "battle/frame/FrameTestUtil.h"
#include "battle/frame/WukObjectCompare.h"
#include "battle/schema/FrameCmd.h"
#include "battle/schema/Map.h"

namespace BattleCore {
namespace {

using Result = BattleDebugerCheckResult;

// A bullet with nothing of its own, bound to a context.
class PlainBullet : public Bullet {
public:
    // The position checks read the bullet's transform, so the bullet is bound to a context before
    // use.
    explicit PlainBullet(BattleContext& context) { InitEntity(context); }
    std::string name() const override { return "PlainBullet"; }
    int32_t GetTypeId() const override { return 3; }
    // Does nothing, since the test bullets live on the stack and must not be freed by the battle
    // code.
    void SelfDestroy() override {}
};
using testing::ScriptedLevelLogic;

struct DebugBattle {
    DebugBattle(testing::FrameFixture& f, bool shadow) {
        // Both battles get the same frame rate and seed, so equal input should lead to equal
        // draws.
        context = f.mgr.CreateContext(30, 777, 0);
        context->isStepDebugBattle = shadow;
        // Installed before StartLevel is called, so that both battles run the same scripted logic.
        context->levelLogicFactory = [](BattleContext& ctx, const StartLevelParam&) {
            return std::make_unique<ScriptedLevelLogic>(ctx, 200, true);
        };
        battle = BattleCoreMgr::CreateBattle(*context);
    }
    // Declared before the battle so that it is destroyed after it; the battle refers to this
    // context.
    std::unique_ptr<BattleContext> context;
    std::unique_ptr<Battle> battle;
};

// What one run leaves behind for comparison. The list of checks stays empty in a run without the
// shadow.
struct Outcome {
    uint64_t draws = 0;
    int32_t exp = 0;
    size_t monsters = 0;
    std::vector<Result> checks;
};

// The main battle, with or without a shadow battle stepped and checked after each of its frames.
Outcome RunDebugged(bool debug) {
    testing::FrameFixture f;
    DebugBattle main(f, false);
    BattleRuntimeInput input;
    BattleStep step;
    EXPECT_TRUE(main.battle->StartLevel(f.param, input, step));

    // Made in both runs but started just in the debugged one, so the two runs differ in the
    // stepping and checking alone.
    DebugBattle shadow(f, true);
    BattleStepInput shadowInput;
    BattleStep shadowStep;
    Outcome out;
    // One buffer of 65536 bytes, reused for each frame.
    std::vector<uint8_t> frameBytes(1 << 16);
    if (debug) {
        EXPECT_TRUE(shadow.battle->StartLevel(f.param, shadowInput, shadowStep));
        // Runs once the main battle has done its frame: that frame's input is serialised, read
        // into the shadow's input, the shadow is stepped once, and then the two are compared.
        // Checking before the shadow's step would compare different frames.
        step.SetLateStepAction([&](uint32_t frameId) {
            ProtoBase::PbWriteBuf writeBuf(frameBytes.data(), static_cast<int32_t>(frameBytes.size()));
            ASSERT_TRUE(main.battle->InputSet().GetCurrStepSerilizeData(frameId, writeBuf));
            // Limited to the bytes just written, so leftovers of a longer earlier frame are not
            // read.
            ProtoBase::PbReadBuf readBuf(frameBytes.data(), writeBuf.getUsedSize());
            ASSERT_TRUE(shadowInput.SetFrameInputData(&readBuf));
            shadowStep.StepNext();
            out.checks.push_back(BattleDebugerCheck::CheckBattleSync(*main.battle, *shadow.battle));
        });
    }
    BattlePlayer& player = *main.context->playerMgr->GetPlayerByIdx(0);
    for (uint32_t frame = 1; frame <= 210; ++frame) {
        // Frames 9, 18 and so on up to 207 send a command, 23 in all, so the shadow has real input
        // to follow.
        if (frame % 9 == 0) input.SendSelectHeroCmd(player, frame);
        step.StepNext();
    }
    // If a check left a generator advanced, this count or the later course of the battle would
    // differ from the plain run.
    out.draws = main.context->random.DrawCount();
    // Uses -1 for a battle without level logic, to tell it from one that has gained no experience.
    out.exp = main.context->logic ? main.context->logic->m_battleLogicData.Exp : -1;
    out.monsters = main.battle->GetCurrSnap().m_listMonsterData.size();
    return out;
}

TEST(BattleStepDebug, ShadowBattleAgreesAndLeavesTheMainBattleUnchanged) {
    const Outcome plain = RunDebugged(false);
    const Outcome debugged = RunDebugged(true);
    // Makes sure the comparison ran on each of the 210 frames; an empty list would pass the loop
    // below unnoticed.
    ASSERT_EQ(debugged.checks.size(), 210u);
    for (size_t i = 0; i < debugged.checks.size(); ++i) ASSERT_EQ(debugged.checks[i], Result::CheckOK) << "frame " << i + 1;
    EXPECT_EQ(debugged.draws, plain.draws) << "the check's draws are undone";
    EXPECT_EQ(debugged.exp, plain.exp);
    EXPECT_EQ(debugged.monsters, plain.monsters);
}

class DebugActor : public ActorEntity {
public:
    explicit DebugActor(BattleContext& context) : ActorEntity(context) {}
    std::string name() const override { return {}; }
    int32_t GetTypeId() const override { return 2; }
    ActorEntityType ActorType() const override { return ActorEntityType::eMonster; }
    uint32_t ActorConfigId() const override { return 1; }
    bool OnInitActorAttr() override {
        // A positive maximum gives the actors hit points to differ in.
        ActorData_().BaseData().MaxHP = 100;
        return true;
    }
};

// Actors made by a battle's registry; the checks compare pairs given the same id.
struct DebugActors {
    explicit DebugActors(testing::FrameFixture& f) : context(f.mgr.CreateContext(30, 1, 0)) {
        battle = BattleCoreMgr::CreateBattle(*context);
        // Whatever the creation data says, the registry now makes a DebugActor, which is what
        // allows the cast in Make.
        context->actorMgr->SetActorFactory(
            [](BattleContext& ctx, const ActorEntityCreateData&) { return std::make_unique<DebugActor>(ctx); });
    }
    DebugActor& Make() {
        ActorEntity* a = context->actorMgr->CreateActorEntity(
            ActorEntityCreateData::CreateMonsterCreateData(*context, 1, ActorEntitySide::SideNone, nullptr, nullptr, false));
        // The same id for each actor, because CheckActor would otherwise stop at ActorMgrActorId
        // before reaching the changed value.
        a->ActorID = 1;
        return static_cast<DebugActor&>(*a);
    }
    std::unique_ptr<BattleContext> context;
    std::unique_ptr<Battle> battle;
};

TEST(BattleStepDebug, ActorChecks) {
    testing::FrameFixture f;
    DebugActors actors(f);
    // One change applied to a fresh pair, and the code it should produce.
    struct Case {
        const char* what;
        std::function<void(DebugActor&, DebugActor&)> change;
        Result expected;
    };
    const std::vector<Case> cases = {
        {"same", [](DebugActor&, DebugActor&) {}, Result::CheckOK},
        {"id", [](DebugActor&, DebugActor& b) { b.ActorID = 9; }, Result::ActorMgrActorId},
        {"died", [](DebugActor&, DebugActor& b) { b.m_currState = ActorStateID::Die; }, Result::ActorDieState},
        {"side", [](DebugActor&, DebugActor& b) { b.ActorEntitySide_ = ActorEntitySide::SideDef; }, Result::ActorSide},
        {"hp", [](DebugActor&, DebugActor& b) { b.ActorData_().SetHP(3); }, Result::ActorHP},
        {"shield", [](DebugActor&, DebugActor& b) { b.ActorData_().SetShield(3); }, Result::Shield},
        {"max hp", [](DebugActor&, DebugActor& b) { b.ActorData_().AttrData().MaxHP = 3; }, Result::ActorMaxHP},
        {"pos", [](DebugActor&, DebugActor& b) { b.transform->SetPosition(TSVector::one); }, Result::ActorPos},
        {"forward", [](DebugActor&, DebugActor& b) { b.transform->SetForwardNormal(TSVector::right); }, Result::ActorForward},
        {"both dead differ in hp",
         [](DebugActor& a, DebugActor& b) {
             // Both are dead, so the different hit points and position set below must go
             // unreported.
             a.m_currState = b.m_currState = ActorStateID::Die;
             b.ActorData_().SetHP(50);
             b.transform->SetPosition(TSVector::one);
         },
         Result::CheckOK},
    };
    for (const Case& c : cases) {
        // A new pair for each case keeps the change of one from leaking into the next.
        DebugActor& a = actors.Make();
        DebugActor& b = actors.Make();
        c.change(a, b);
        EXPECT_EQ(BattleDebugerCheck::CheckActor(&a, &b), c.expected) << c.what;
    }
    DebugActor& a = actors.Make();
    DebugActor& destroyed = actors.Make();
    destroyed.IsDestroyed = true;
    EXPECT_EQ(BattleDebugerCheck::CheckActor(&a, &destroyed), Result::ActorIsNUll) << "destroyed counts as none";
    // A null pointer and a destroyed actor both count as no actor, so they match.
    EXPECT_EQ(BattleDebugerCheck::CheckActor(nullptr, &destroyed), Result::CheckOK);

    DebugActor& b = actors.Make();
    b.ActorData_().AttrData().Armor = 4;
    EXPECT_EQ(BattleDebugerCheck::CheckActorAttrData(a, b), Result::ActorAttrArmor);
    // Armor still differs from the step before, but attack is tested first and so decides the
    // code.
    b.ActorData_().AttrData().Atk = 4;
    EXPECT_EQ(BattleDebugerCheck::CheckActorAttrData(a, b), Result::ActorAttrAtk);
}

TEST(BattleStepDebug, BulletAndPlayerChecks) {
    testing::FrameFixture f;
    auto context = f.mgr.CreateContext(30, 1, 0);
    BulletMgr one;
    BulletMgr two;
    PlainBullet first(*context);
    PlainBullet second(*context);
    one.m_listBullet.push_back(&first);
    EXPECT_EQ(BattleDebugerCheck::CheckBulletMgr(one, two), Result::BulletCnt);
    // The sizes are now equal, one against one, so the check gets as far as the entries and finds
    // the null.
    two.m_listBullet.push_back(nullptr);
    EXPECT_EQ(BattleDebugerCheck::CheckBulletMgr(one, two), Result::BulletIsNull);
    two.m_listBullet[0] = &second;
    EXPECT_EQ(BattleDebugerCheck::CheckBulletMgr(one, two), Result::CheckOK);
    two.m_listBullet[0]->m_skillId = 5;
    EXPECT_EQ(BattleDebugerCheck::CheckBullet(one.m_listBullet[0], two.m_listBullet[0]), Result::BulletSkill);
    // Put back to match the first bullet, as a different skill would hide the position difference.
    two.m_listBullet[0]->m_skillId = 0;
    two.m_listBullet[0]->transform->SetPosition(TSVector::one);
    EXPECT_EQ(BattleDebugerCheck::CheckBulletMgr(one, two), Result::BulletPos);

    TaskEventData t1;
    TaskEventData t2;
    t2.HeroMergeLvDataList.push_back({1, 2});
    EXPECT_EQ(BattleDebugerCheck::CheckPlayerTaskData(t1, t2), Result::HeroMergeData);
    // The merge list difference stays in place. Each change from here on touches a field that is
    // tested earlier, so the reported code moves forward through the order: merge list, compose
    // count, then boss kills.
    t2.HeroComposeCount = {1};
    EXPECT_EQ(BattleDebugerCheck::CheckPlayerTaskData(t1, t2), Result::HeroComposeData);
    t2.KillBossNum = 1;
    EXPECT_EQ(BattleDebugerCheck::CheckPlayerTaskData(t1, t2), Result::KillBossNum);

    std::vector<StarMissionData> s1 = {{1, 2, 3, 4, 0}};
    std::vector<StarMissionData> s2 = s1;
    s2[0].isFin = 1;
    EXPECT_EQ(BattleDebugerCheck::CheckPlayerStarMissionData(s1, s2), Result::IsFin);
    // Tested before isFin, which still differs, so StarParam2 is returned.
    s2[0].starParam2 = 9;
    EXPECT_EQ(BattleDebugerCheck::CheckPlayerStarMissionData(s1, s2), Result::StarParam2);
    // One entry against two: the length is tested before the entries, so their differences no
    // longer matter.
    s2.push_back({});
    EXPECT_EQ(BattleDebugerCheck::CheckPlayerStarMissionData(s1, s2), Result::StarCountError);
}

TEST(BattleStepDebug, DifferentPlayerCountsAreReportedNotRaised) {
    testing::FrameFixture f;
    DebugBattle one(f, false);
    DebugBattle two(f, true);
    BattleRuntimeInput input1, input2;
    BattleStep step1, step2;
    ASSERT_TRUE(one.battle->StartLevel(f.param, input1, step1));
    StartLevelParam twoPlayers;
    twoPlayers.m_levelID = f.param.m_levelID;
    twoPlayers.m_mapID = f.param.m_mapID;
    // The first player is the same as in the other battle, and the extra one makes the counts
    // differ.
    twoPlayers.AddPlayerCreateParam(f.param.m_playerCreateParam[0]);
    PlayerCreateParam extra;
    extra.roleId = 5;
    twoPlayers.AddPlayerCreateParam(extra);
    ASSERT_TRUE(two.battle->StartLevel(twoPlayers, input2, step2));
    // The return comes before the loop over players, which would otherwise use one count to index
    // both battles.
    EXPECT_EQ(BattleDebugerCheck::CheckBattleSync(*one.battle, *two.battle), Result::PlayerCountError);
}

TEST(WukObjectCompare, ReportsTheFirstDifference) {
    ProtoBase::PbStack stack;
    std::string error;
    StartLevelParam a;
    StartLevelParam b;
    EXPECT_TRUE(WukObjectCompare::Compare(a, b, stack, error));

    // Two entries against three, which the message shows as "2, 3", first argument first.
    a.AddPlayerCreateParam({});
    a.AddPlayerCreateParam({});
    b.AddPlayerCreateParam({});
    b.AddPlayerCreateParam({});
    b.AddPlayerCreateParam({});
    EXPECT_FALSE(WukObjectCompare::Compare(a, b, stack, error));
    EXPECT_EQ(error, "list count compare: 2, 3");

    // Back to two entries on each side, so the comparison goes on into the elements.
    b.m_playerCreateParam.pop_back();
    b.m_playerCreateParam[1].heroTalentData.SpecialList = {4};
    a.m_playerCreateParam[1].heroTalentData.SpecialList = {5};
    EXPECT_FALSE(WukObjectCompare::Compare(a, b, stack, error));
    EXPECT_EQ(error, "value compare: 5, 4");

    // Made equal again so that the next difference met is IsGuide.
    b.m_playerCreateParam[1].heroTalentData.SpecialList = {5};
    b.IsGuide = true;
    EXPECT_FALSE(WukObjectCompare::Compare(a, b, stack, error));
    EXPECT_EQ(error, "value compare: False, True");

    // One null pointer is a difference with its own message; the cast picks the pointer form of
    // Compare.
    EXPECT_FALSE(WukObjectCompare::Compare(&a, static_cast<const StartLevelParam*>(nullptr), stack, error));
    EXPECT_EQ(error, "null compare");
    EXPECT_TRUE(WukObjectCompare::Compare(&a, &a, stack, error));

    std::map<int, int> m1{{1, 2}};
    std::map<int, int> m2;
    EXPECT_TRUE(WukObjectCompare::Compare(m1, m2, stack, error)) << "maps are not looked into";
}

TEST(WukObjectCompare, WalksGeneratedRecords) {
    ProtoBase::PbStack stack;
    std::string error;
    auto a = std::make_unique<LevelMapConfig>();
    auto b = std::make_unique<LevelMapConfig>();
    EXPECT_TRUE(WukObjectCompare::Compare(*a, *b, stack, error));
    // Changes one coordinate inside an array of records, to show that nested elements are reached.
    b->HeroGridPos[3].Y = FP::Half;
    EXPECT_FALSE(WukObjectCompare::Compare(*a, *b, stack, error));
    EXPECT_EQ(error, "value compare: 0, 0.5");

    auto c1 = std::make_unique<BattleFrameCmd>();
    auto c2 = std::make_unique<BattleFrameCmd>();
    // The type is set before create(), so that both commands have the SelectHero record that is
    // written below.
    c1->Type = c2->Type = static_cast<uint8_t>(FrameCmdType::FRAME_CMD_SELECT_HERO);
    c1->create();
    c2->create();
    EXPECT_TRUE(WukObjectCompare::Compare(*c1, *c2, stack, error));
    c2->Data.SelectHero->HeroId = 3;
    EXPECT_FALSE(WukObjectCompare::Compare(*c1, *c2, stack, error));
    // A difference inside the union is reported by the member's name, without the two values 0 and
    // 3 style used for plain fields.
    EXPECT_EQ(error, "union compare: Data");
}

TEST(EntityDebuger, KeepsComponentInfoAndSignalsChanges) {
    testing::FrameFixture f;
    auto context = f.mgr.CreateContext(30, 1, 0);
    testing::RecordingVisualHost host;
    // Registered under 2, the type id DebugActor returns, and before the visual is created.
    host.Register(*context, 2);
    DebugActor actor(*context);
    actor.CreateVisual();
    EntityDebuger debuger(actor);
    EntityCmptDebugInfo& info = debuger.AddDebugCmpt("move");
    // The same address shows that the second call found the existing entry instead of adding
    // another.
    EXPECT_EQ(&debuger.AddDebugCmpt("move"), &info);
    debuger.SetDebugInfo("move", "speed", "1");
    // Overwrites "1" under the same key, which is why one key with value "2" is expected below.
    debuger.SetDebugInfo("move", "speed", "2");
    debuger.SetDebugInfo("ai", "task", "idle");
    ASSERT_EQ(debuger.FindDebugCmpt("move")->m_info.size(), 1u);
    EXPECT_EQ(debuger.FindDebugCmpt("move")->m_info[0].val, "2");
    debuger.RmvDebugCmpt("move");
    EXPECT_EQ(debuger.FindDebugCmpt("move"), nullptr);
    // "move" is gone and "ai", added by SetDebugInfo alone, is left.
    EXPECT_EQ(debuger.Infos().size(), 1u);
    // The calls above sent several change events; flushing is expected to deliver them to the host
    // as one.
    actor.FlushVisualEvent();
    EXPECT_EQ(host.log, std::vector<std::string>{"2:3"}) << "merged into one change";
}

}  // namespace
}  // namespace BattleCore
