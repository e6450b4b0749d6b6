/*
 * Drives BattleCmdMgr and the run classes together against FakeCmdBattle, which records the calls
 * of the runs as text. Commands enter through AddCmdData, RunFrame plays one whole frame, and the
 * recorded strings are compared in order; log lines are checked through a recording sink. The
 * fixture adds one player, 501, so a manager built with index 1 acts on that player and its calls
 * read "r501". The battle and its pools are fixture members, so pool counts start afresh for each
 * test.
 */
#include "battle/input/BattleCmdMgr.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/input/FrameCmdUtil.h"
#include "battle/input/InputTestUtil.h"
#include "core/app/LogTestSinks.h"

namespace BattleCore {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::FakeCmdBattle;

class BattleCmdMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        sink = KyvGame::testing::InstallBLogSink();
        WukGame::BLogger::SetLevel(31);
        battle.AddPlayer(501);
    }
    void TearDown() override { WukGame::BLogger::SetLevel(0); }

    // A substring match over the events recorded so far. Nothing is cleared between checks, so a
    // line logged by an earlier step of the same test counts too.
    bool Logged(const std::string& text) const {
        for (const auto& e : sink->events) {
            if (e.Message.find(text) != std::string::npos) return true;
        }
        return false;
    }

    // Adds the commands, runs the frame and ends it; returns the calls the runs made.
    std::vector<std::string> RunFrame(BattleCmdMgr& mgr, const std::vector<const BattleFrameCmd*>& cmds) {
        // Clearing first leaves only this frame's calls in the result. EndFrame comes before the
        // return, so the same manager can serve the next frame with an empty queue.
        battle.calls.clear();
        for (const BattleFrameCmd* cmd : cmds) mgr.AddCmdData(*cmd);
        mgr.RunFrameCmd();
        mgr.EndFrame();
        return battle.calls;
    }

    KyvGame::testing::RecordingBLogSink* sink = nullptr;
    FakeCmdBattle battle;
};

// Takes raw fixed-point values, so that a test can name positions finer than whole units; 1 is
// 4294967296 raw.
std::unique_ptr<BattleFrameCmd> Touch(int64_t xRaw, int64_t yRaw) {
    auto cmd = BuildFrameCmdData(FrameCmdType::FRAME_CMD_TOUCH_SCREEN);
    cmd->Data.TouchScreen->X = FP::FromRaw(xRaw);
    cmd->Data.TouchScreen->Y = FP::FromRaw(yRaw);
    return cmd;
}

// The fields of a payload get different values, so swapped arguments would show: the prop is
// filled with id 11, count 2 and type 6 and must arrive as "11 6 2". Touch coordinates are
// recorded raw, 3 being 3 x 4294967296 = 12884901888. Auto attack state 2 must read as on, since
// any non-zero state does, and the dropped item's type 4 must not appear in the calls.
TEST_F(BattleCmdMgrTest, EveryTypeRunsItsCallOnTheFramesPlayer) {
    struct Case {
        FrameCmdType type;
        std::function<void(BattleFrameData&)> fill;
        std::vector<std::string> calls;
    };
    const std::vector<Case> cases = {
        {FrameCmdType::FRAME_CMD_RELIVE, [](BattleFrameData& d) { d.Relive->HeroId = 5; }, {"r501 relive 5"}},
        {FrameCmdType::FRAME_CMD_SELECT_RANDOM_SKILL,
         [](BattleFrameData& d) {
             d.SelectRandomSkill->EventGID = 9;
             d.SelectRandomSkill->SkillIdx = 2;
             d.SelectRandomSkill->Type = 1;
         },
         {"r501 skill 9 2 1"}},
        {FrameCmdType::FRAME_CMD_LEARN_ALL_RANDOM_SKILL, [](BattleFrameData& d) { d.LearnAllRandomSkill->EventGID = 4; },
         {"r501 learn 4", "logic start random skill"}},
        {FrameCmdType::FRAME_CMD_RERAND_GPSKILL,
         [](BattleFrameData& d) {
             d.ReRandGPSkill->EventGID = 8;
             d.ReRandGPSkill->ReRandomType = 3;
         },
         {"r501 reroll 3 8"}},
        {FrameCmdType::FRAME_CMD_GET_BATTLE_PROP,
         [](BattleFrameData& d) {
             d.GetBattleProp->ItemId = 11;
             d.GetBattleProp->ItemCnt = 2;
             d.GetBattleProp->ItemType = 6;
         },
         {"r501 prop 11 6 2"}},
        {FrameCmdType::FRAME_CMD_SELECT_HERO, [](BattleFrameData& d) { d.SelectHero->HeroId = 1001; },
         {"r501 select 1001"}},
        {FrameCmdType::FRAME_CMD_TOUCH_SCREEN,
         [](BattleFrameData& d) {
             d.TouchScreen->X = FP(3);
             d.TouchScreen->Y = FP(-1);
         },
         {"r501 touch 12884901888 0 -4294967296"}},
        {FrameCmdType::FRAME_CMD_AUTO_ATK_STATE, [](BattleFrameData& d) { d.AutoAtk->AutoAtkState = 2; },
         {"r501 auto on"}},
        {FrameCmdType::FRAME_CMD_UPGRAED_HERO, [](BattleFrameData& d) { d.UpgradeHero->HeroId = 7; },
         {"r501 upgrade 7"}},
        {FrameCmdType::FRAME_CMD_CLICK_DROP_ITEM, [](BattleFrameData& d) { d.ClickDropItem->ItemType = 4; },
         {"r501 scroll", "r501 click"}},
    };
    // One manager serves all the cases, so a run left in the queue by one frame would show up in
    // the calls of the next.
    BattleCmdMgr mgr(1, battle);
    for (const Case& c : cases) {
        auto cmd = BuildFrameCmdData(c.type);
        c.fill(cmd->Data);
        EXPECT_EQ(RunFrame(mgr, {cmd.get()}), c.calls) << static_cast<int>(c.type);
    }
}

// Covers both ways the factory returns nullptr without an error: a known type that has no run
// class, and a value that matches no case, such as 255.
TEST_F(BattleCmdMgrTest, TypesWithoutARunAreDroppedWithAWarning) {
    BattleCmdMgr mgr(1, battle);
    for (uint8_t type : {0, 5, 7, 13, 255}) {
        auto cmd = BuildFrameCmdData(static_cast<FrameCmdType>(type));
        mgr.AddCmdData(*cmd);
        EXPECT_TRUE(mgr.CmdList().empty()) << int(type);
        EXPECT_TRUE(Logged("create battle cmd failed: " + std::to_string(type))) << int(type);
    }
}

TEST_F(BattleCmdMgrTest, ACommandWithoutItsPayloadIsRefused) {
    BattleCmdMgr mgr(1, battle);
    // Only the type is set. BuildFrameCmdData would also have created the payload, and then the
    // run would be accepted.
    BattleFrameCmd bare;
    bare.Type = static_cast<uint8_t>(FrameCmdType::FRAME_CMD_SELECT_HERO);
    mgr.AddCmdData(bare);
    EXPECT_TRUE(mgr.CmdList().empty());
    EXPECT_TRUE(Logged("battle cmd 8 has no data"));
    // The refused run went back to its pool.
    EXPECT_EQ(battle.pools.GetPool<FMemPool<BattleCmdSelectHeroRun>>().FreeCount(), 1u);
}

TEST_F(BattleCmdMgrTest, RunsNeedingALevelLogicOrAPlayerDoNothingWithout) {
    auto relive = BuildFrameCmdData(FrameCmdType::FRAME_CMD_RELIVE);
    auto reroll = BuildFrameCmdData(FrameCmdType::FRAME_CMD_RERAND_GPSKILL);
    auto prop = BuildFrameCmdData(FrameCmdType::FRAME_CMD_GET_BATTLE_PROP);
    auto learn = BuildFrameCmdData(FrameCmdType::FRAME_CMD_LEARN_ALL_RANDOM_SKILL);
    auto pick = BuildFrameCmdData(FrameCmdType::FRAME_CMD_SELECT_HERO);

    // Without level logic, relive, reroll and prop return before touching the player. Learn still
    // reaches the player and leaves out only its follow-up call on the host, hence the single
    // "learn 0", with the event id left at 0.
    battle.hasLogic = false;
    BattleCmdMgr mgr(1, battle);
    EXPECT_THAT(RunFrame(mgr, {relive.get(), reroll.get(), prop.get(), learn.get()}), ElementsAre("r501 learn 0"));

    battle.hasLogic = true;
    // Index 0 is never looked up, while 2 is looked up and not found; both hand the runs a null
    // player. Relive, reroll and prop then return silently, whereas learn and select log a
    // warning, so the check below looks for type 8, the select command.
    for (uint32_t missing : {0u, 2u}) {
        BattleCmdMgr nobody(missing, battle);
        EXPECT_TRUE(RunFrame(nobody, {relive.get(), reroll.get(), prop.get(), learn.get(), pick.get()}).empty());
    }
    EXPECT_TRUE(Logged("battle cmd 8 has no player"));
}

TEST_F(BattleCmdMgrTest, SelectHeroAutoSelectsInLogicTypesTwoAndFour) {
    auto pick = BuildFrameCmdData(FrameCmdType::FRAME_CMD_SELECT_HERO);
    pick->Data.SelectHero->HeroId = 3;
    BattleCmdMgr mgr(1, battle);
    // Goes through the neighbours of 2 and 4 as well, so that a range check in place of the two
    // exact values would fail at 3.
    for (int32_t type : {0, 1, 2, 3, 4, 5}) {
        battle.logicType = type;
        const bool autoSelect = type == 2 || type == 4;
        std::vector<std::string> expected = {"r501 select 3"};
        if (autoSelect) expected.push_back("r501 autoselect");
        EXPECT_EQ(RunFrame(mgr, {pick.get()}), expected) << type;
    }
    battle.hasLogic = false;
    EXPECT_THAT(RunFrame(mgr, {pick.get()}), ElementsAre("r501 select 3"));
}

TEST_F(BattleCmdMgrTest, RunsKeepTheirOwnCopyAndPoolsReuseTheLastFreed) {
    BattleCmdMgr mgr(1, battle);
    auto pick = BuildFrameCmdData(FrameCmdType::FRAME_CMD_SELECT_HERO);
    pick->Data.SelectHero->HeroId = 10;
    mgr.AddCmdData(*pick);
    // Had the runs shared the caller's payload, both would report 30 below instead of 10 and 20.
    pick->Data.SelectHero->HeroId = 20;
    mgr.AddCmdData(*pick);
    pick->Data.SelectHero->HeroId = 30;  // the source is reused at once
    ASSERT_EQ(mgr.CmdList().size(), 2u);
    BattleCmdRun* first = mgr.CmdList()[0];
    BattleCmdRun* second = mgr.CmdList()[1];
    battle.calls.clear();
    mgr.RunFrameCmd();
    EXPECT_THAT(battle.calls, ElementsAre("r501 select 10", "r501 select 20"));
    // Runs are freed in queue order, first and then second, which leaves the second on top of the
    // pool's free runs.
    mgr.EndFrame();
    EXPECT_TRUE(mgr.CmdList().empty());

    // Last freed, first reused: the second run comes back first, holding the new payload.
    mgr.AddCmdData(*pick);
    ASSERT_EQ(mgr.CmdList().size(), 1u);
    EXPECT_EQ(mgr.CmdList()[0], second);
    EXPECT_EQ(mgr.CmdList()[0]->CmdData().Data.SelectHero->HeroId, 30u);
    mgr.AddCmdData(*pick);
    EXPECT_EQ(mgr.CmdList()[1], first);
    mgr.EndFrame();
}

TEST_F(BattleCmdMgrTest, ARunAddedAfterTheFrameRanIsReleasedWithoutRunning) {
    BattleCmdMgr mgr(1, battle);
    // The frame runs while the queue is still empty. A command added between this call and
    // EndFrame is released unrun and does not carry over to the next frame.
    mgr.RunFrameCmd();
    auto relive = BuildFrameCmdData(FrameCmdType::FRAME_CMD_RELIVE);
    mgr.AddCmdData(*relive);
    battle.calls.clear();
    mgr.EndFrame();
    EXPECT_TRUE(battle.calls.empty());
    EXPECT_EQ(battle.pools.GetPool<FMemPool<BattleCmdReliveRun>>().FreeCount(), 1u);
}

TEST_F(BattleCmdMgrTest, TouchRunsGoAheadOfTheFramesOtherRuns) {
    BattleCmdMgr mgr(1, battle);
    auto pick = BuildFrameCmdData(FrameCmdType::FRAME_CMD_SELECT_HERO);
    auto autoAtk = BuildFrameCmdData(FrameCmdType::FRAME_CMD_AUTO_ATK_STATE);
    auto first = Touch(FP(1).RawValue(), 0);
    auto second = Touch(FP(2).RawValue(), 0);
    // Added as select, touch 1, auto attack, touch 2. The touches move ahead but keep their own
    // order, and so do the other two runs.
    EXPECT_THAT(RunFrame(mgr, {pick.get(), first.get(), autoAtk.get(), second.get()}),
                ElementsAre("r501 touch 4294967296 0 0", "r501 touch 8589934592 0 0", "r501 select 0",
                            "r501 auto off"));
    // The position comes from the later touch and is still there although RunFrame has already
    // ended the frame.
    EXPECT_EQ(mgr.LastTouchScreenPos(), TSVector(FP(2), FP::Zero, FP::Zero));
}

TEST_F(BattleCmdMgrTest, TouchFilterComparesExactSquaredDistances) {
    // 2 x 0.1 as the fixed-point value it is.
    ASSERT_EQ((FP::EN1 * FP(2)).RawValue(), 858993460);
    struct Case {
        const char* name;
        TSVector last;  // the last touch queued; zero when none was
        TSVector next;
        bool allowed;
    };
    const TSVector origin = TSVector::zero;
    // The steps at the limit go along y while p lies on x and z, so the other differences are zero
    // and the squared distance is the square of the step alone.
    const TSVector p(FP(1), FP::Zero, FP(1));
    const Case cases[] = {
        {"nothing yet, zero", origin, origin, false},
        {"nothing yet, near the origin", origin, TSVector(FP::FromRaw(858993459), FP::Zero, FP::Zero), false},
        {"nothing yet, far from the origin", origin, TSVector(FP(1), FP::Zero, FP::Zero), true},
        {"back to zero", p, origin, true},
        {"same point", p, p, false},
        // A y step of sqrt(0.2): raw 1920767768 squares to 858993460, one less to 858993459.
        {"just under the limit", p, p + TSVector(FP::Zero, FP::FromRaw(1920767767), FP::Zero), false},
        {"at the limit", p, p + TSVector(FP::Zero, FP::FromRaw(1920767768), FP::Zero), true},
    };
    for (const Case& c : cases) {
        BattleCmdMgr mgr(1, battle);
        // For an origin case no touch is queued, and the new manager keeps its initial zero
        // position.
        if (!(c.last == origin)) {
            // The touch's Y is given p's z, because AddToCmdQueue stores Y in z; the remembered
            // position is then exactly p.
            auto t = Touch(c.last.x.RawValue(), c.last.z.RawValue());
            RunFrame(mgr, {t.get()});
        }
        const FP d2 = TSVector::DistanceSquare(mgr.LastTouchScreenPos(), c.next);
        EXPECT_EQ(mgr.CanAddTouchScreenCmd(c.next), c.allowed) << c.name << " d2=" << d2.RawValue();
    }
}

}  // namespace
}  // namespace BattleCore
