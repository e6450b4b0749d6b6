// The elite challenge and resource-level data modules on their own, fed the server's notifications as
// the connection hands them over: attempts and their line, chapter numbers, the star totals, the red
// dots, and the data centre's logout.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle_client/BattleClientTestUtil.h"
#include "config/ConfigTextTable.h"
#include "config/FuncGateOverrideTestUtil.h"
#include "config/mgr/DailyChallengeConfigMgr.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/RedNoteMgr.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "config/mgr/ClimbTowerCfgMgr.h"
#include "features/stages/ChallengeDataMgr.h"
#include "ui/common/ButtonConfirmUIMgr.h"
#include "ui/common/CommonDialogs.h"
#include "features/stages/ChapterStartUI.h"
#include "features/stages/EliteChallengeDataMgr.h"
#include "features/stages/ResLevelDataMgr.h"
#include "features/stages/StagesHooks.h"
#include "features/stages/StagesModules.h"
#include "features/stages/StagesTestHooks.h"
#include "net/game/GameClient.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/datacenter/DataCenterRegistry.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "session/player/PlayerDataHooks.h"
#include "session/player/PlayerLevelData.h"
#include "session/player/PrivilegeDataMgr.h"

namespace KyvGame::BattleTest {
namespace {

using net::netMacros;

// Each test talks to the process-wide singletons, so SetUp builds a role and wires the modules,
// and TearDown takes the same state apart again. The static helpers build one notification package
// each and deliver it, so a test reads its result straight after the push.
class EliteResDataTest : public BattleClientFixture {
protected:
    void SetUp() override {
        BattleClientFixture::SetUp();
        // A role with a record of every level.
        StagesTest::InstallLevelRecordHooks();
        // The role has to be current before a test calls Record, which reads the level data
        // through CurPlayerData without a null check. Ownership moves to the data centre.
        auto role = std::make_unique<PlayerData>();
        role->roleid = kRoleId;
        DataCenterSys::Instance().SetCurPlayerData(std::move(role));
        ChallengeNetMgr::Instance().Init();
        EliteChallengeNetMgr::Instance().Init();
        ResLevelNetMgr::Instance().Init();
        PrivilegeDataMgr::Instance().Init();
        TextConfigMgr::SetTableReader(ConfigTextTableReader());
        // With the override installed a test closes a function by putting its id into
        // gates.closed; TearDown removes it, so a closed function doesn't reach the next test.
        gates.Install();
    }
    void TearDown() override {
        StagesModules::ResetForTests();
        PrivilegeDataMgr::Instance().ClearData();
        // The chapter base sits in the config singleton and keeps the first value it was given, so
        // it goes back to 0, which means not fixed yet. Otherwise one test's ids would decide the
        // chapter numbers of the next.
        EliteChallengeConfigMgr::Instance().EliteChalengeChapterBase = 0;
        RedNoteMgr::Instance().OnRoleLogout();
        testing::FuncGateOverride::Remove();
        PlayerDataHooks::Reset();
        BattleClientFixture::TearDown();
    }
    static std::unique_ptr<net::CSPkg> MakePkg(int32_t cmd) { return StagesTest::NoticePkg(cmd); }
    static void Push(const net::CSPkg& pkg) { StagesTest::Deliver(pkg); }
    static void PushActivities(const std::vector<StagesTest::ChallengeActivityRow>& list) {
        StagesTest::DeliverChallengeActivities(list);
    }
    // The elite record: bought, used, and the claimed thresholds with their claim times.
    static void PushElite(int32_t bought, int32_t used, const std::vector<std::pair<int32_t, uint32_t>>& awards = {}) {
        auto pkg = MakePkg(netMacros::CS_CMD_NOTIFY_ELITE_CHALLENGE_DATA);
        net::CSNotifyEliteChallengeData& n = *pkg->Body->NotifyEliteChallengeData();
        n.BuyBattleNum = bought;
        n.BattleCount = used;
        // The count goes out with the entries and has to match the number the loop fills, since it
        // tells how much of the list counts.
        n.AwardCumuStarCount = static_cast<int32_t>(awards.size());
        for (size_t i = 0; i < awards.size(); ++i) {
            n.AwardCumuStarList[i].CumuStar = awards[i].first;
            n.AwardCumuStarList[i].AwardTime = awards[i].second;
        }
        Push(*pkg);
    }
    // One entry of the resource-level notification. The boxes are the ids of levels whose pass box
    // is already claimed, not ids of the boxes themselves.
    struct ResRow {
        int32_t id, bought, sweeps, battles;
        std::vector<int32_t> boxes;
    };
    // Sends the whole list at once. What was pushed before is replaced and not merged, so a case
    // names all the challenges it wants to keep, and an empty vector leaves none.
    static void PushRes(const std::vector<ResRow>& rows) {
        auto pkg = MakePkg(netMacros::CS_CMD_NOTIFY_REPLICA_CHALLENGE_DATA);
        net::CSNotifyReplicaChallengeData& n = *pkg->Body->NotifyReplicaChallengeData();
        n.Count = static_cast<int32_t>(rows.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            net::CSReplicaChallengeEntry& e = n.List[i];
            e.ChallengeID = rows[i].id;
            e.BuyBattleNum = rows[i].bought;
            e.SaoDangCount = rows[i].sweeps;
            e.BattleCount = rows[i].battles;
            e.PassLevelBootyCnt = static_cast<int32_t>(rows[i].boxes.size());
            for (size_t b = 0; b < rows[i].boxes.size(); ++b) e.PassLevelBootyLevelIDList[b] = rows[i].boxes[b];
        }
        Push(*pkg);
    }
    static void PushPrivilege(bool oneKey) {
        auto pkg = MakePkg(netMacros::CS_CMD_NOTIFY_PRIVILEGE_DATA);
        net::CSNotifyPrivilegeData& n = *pkg->Body->NotifyPrivilegeData();
        // The first entry is filled in either way and the count alone switches the privilege on or
        // off: with a count of 0 the entry below is present but must not be honoured.
        n.PrivilegeCnt = oneKey ? 1 : 0;
        n.PrivilegeList[0].PrivilegeType = ResLevelDataMgr::kPrivilegeOneKey;
        n.PrivilegeList[0].Val = 1;
        Push(*pkg);
    }
    // Hands out the live record of the current role, so a test changes stars or pass counts by
    // writing through the pointer. No notification goes with such a write, and the pointer belongs
    // to that role's data.
    static ChapterInfo* Record(int32_t levelId) { return DataCenterSys::Instance().CurPlayerData()->LevelData().GetChapterInfo(1, levelId); }
    // Reads one dot by its path in the red-note tree: the resource-level root, then the challenge
    // id, then the child key. SelfNote is asked on that last node, not on its parents.
    static bool ResNode(int32_t challengeId, uint64_t child) {
        auto root = RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedResLevel);
        auto node = root->GetDynamicChild(static_cast<uint64_t>(challengeId), "RedNoteDynamicItem")->GetDynamicChild(child, "RedNoteDynamicItem");
        return node->SelfNote();
    }
    testing::FuncGateOverride gates;
};

TEST_F(EliteResDataTest, AttemptsLeftAndTheAttemptLineFollowTheEliteRecord) {
    // Attempts left are free + bought - used, not below 0: 3 + 1 - 1 = 3 in the third row. The
    // purchases in the line fit free + buyMax - used, also held at 0: 3 + 2 - 4 = 1 in the second
    // row, and 3 + 2 - 6 = -1 gives 0 in the last, although nothing was bought there.
    struct Case {
        int32_t free, used, bought, buyMax, left;
        std::string line;
    } cases[] = {
        {3, 3, 0, 2, 0, "今日次数已用完，还可购买2次"},
        {3, 4, 1, 2, 0, "今日次数已用完，还可购买1次"},
        {3, 1, 1, 2, 3, "剩余次数:3"},
        {3, 6, 0, 2, 0, "今日次数已用完，还可购买0次"},
    };
    Engine::Text* text = Engine::SceneObject::Create("line")->AddComponent<Engine::Text>();
    EliteChallengeDataMgr& elite = EliteChallengeDataMgr::Instance();
    // Before the server names the elite activity: no attempts, the line untouched.
    PushElite(0, 0);
    // A marker text: if SetChallengeNum wrote anything, even an empty line, the comparison below
    // would notice.
    text->SetText("before");
    elite.SetChallengeNum(text);
    EXPECT_EQ(elite.GetCurCanChallengeNum(), 0);
    EXPECT_EQ(text->text(), "before");
    for (const Case& c : cases) {
        // Both halves are sent again for each case, because the free attempts and the purchase
        // limit come from the activity row while the used and bought counts come from the elite
        // record.
        PushActivities({{5, 0, EliteChallengeDataMgr::kFuncElite, c.free, c.buyMax}});
        PushElite(c.bought, c.used);
        elite.SetChallengeNum(text);
        EXPECT_EQ(elite.GetCurCanChallengeNum(), c.left) << c.line;
        EXPECT_EQ(text->text(), c.line);
    }
}

// The callback stands for starting the fight. With 3 free attempts, 3 used and 1 bought there is 3
// + 1 - 3 = 1 left, so it runs at once; with 3 used and none bought nothing is left and it must
// not run.
TEST_F(EliteResDataTest, TheEliteStartWindowAsksToBuyOnlyOnceTheFreeAndTheBoughtAttemptsAreUsed) {
    struct Case {
        int32_t used, bought;
        bool callback;
        bool noBuysTip;
    } cases[] = {
        {1, 0, true, false},
        // At the free attempts, but one bought attempt is still there.
        {3, 1, true, false},
        // Everything used and nothing left to buy: the buy dialog's tip, the callback waits.
        {3, 0, false, true},
    };
    EliteChapterStartUI window;
    for (const Case& c : cases) {
        // The last 0 is the purchase limit. With no purchase allowed the buy path ends in a tip,
        // which the test can read.
        PushActivities({{5, 0, EliteChallengeDataMgr::kFuncElite, 3, 0}});
        PushElite(c.bought, c.used);
        tips.clear();
        int ran = 0;
        window.CheckChallengeNum([&ran] { ++ran; });
        EXPECT_EQ(ran, c.callback ? 1 : 0) << c.used << "/" << c.bought;
        // The emptiness check comes first because back() on an empty vector is undefined.
        // Comparing against the flag also proves that the tip stays away in the cases that may
        // start.
        EXPECT_EQ(!tips.empty() && tips.back() == G::R(EliteChapterStartUI::kTextNoBuys), c.noBuysTip) << c.used << "/" << c.bought;
    }
}

// A chapter number is the id minus a base that is worked out once. 30005 sets the base to 30000
// and gives 5; 41000 is then still measured from 30000 and gives 11000 instead of starting a new
// range.
TEST_F(EliteResDataTest, TheChapterNumberBaseIsFixedByTheFirstIdAsked) {
    EliteChallengeConfigMgr& cfg = EliteChallengeConfigMgr::Instance();
    cfg.EliteChalengeChapterBase = 0;
    EXPECT_EQ(cfg.GetChapterNumByChapterID(30005), 5);
    EXPECT_EQ(cfg.EliteChalengeChapterBase, 30000);
    EXPECT_EQ(cfg.GetChapterNumByChapterID(30001), 1);
    EXPECT_EQ(cfg.GetChapterNumByChapterID(41000), 11000);
    // Back to 0, so the next id asked fixes a new base: 501 gives 1 and 503 gives 3, which puts
    // the base at 500.
    cfg.EliteChalengeChapterBase = 0;
    EXPECT_EQ(cfg.GetChapterNumByChapterID(501), 1);
    EXPECT_EQ(cfg.GetChapterNumByChapterID(503), 3);
}

// Sample chapters: 501 without conditions, 502 after main chapter 101 (listed, not yet playable), 503
// after chapter 901 (not listed).
TEST_F(EliteResDataTest, TotalsStopAtTheFirstLockedChapterAndTheFirstRecountIsNoChange) {
    // BattleStar is a set of bits and a chapter earns one star per set bit. 5 is binary 101 and
    // counts 2, 1 counts 1, so 501 and 502 make 3; the 7 of chapter 503 would add 3 more if the
    // walk went on past the lock.
    EliteChallengeDataMgr& elite = EliteChallengeDataMgr::Instance();
    EXPECT_FALSE(elite.CheckUnlockCondition(nullptr));
    EXPECT_TRUE(elite.CheckUnlockCondition(EliteChallengeConfigMgr::Instance().GetEliteChallengeConfig(501)));
    EXPECT_TRUE(elite.CheckUnlockCondition(EliteChallengeConfigMgr::Instance().GetEliteChallengeConfig(502)));
    EXPECT_FALSE(elite.CheckUnlockCondition(EliteChallengeConfigMgr::Instance().GetEliteChallengeConfig(503)));
    ASSERT_NE(Record(501), nullptr);
    Record(501)->BattleStar = 5;
    Record(502)->BattleStar = 1;
    Record(503)->BattleStar = 7;
    EXPECT_EQ(elite.GetTotalStarCount(), 3) << "503's stars are past the first locked chapter";
    // HasTotalStarChange needs a chapter set here as well as two different totals. It is set
    // before the first recount so that the false below comes from the equal totals and not from a
    // missing chapter.
    elite.UpStarChapterID = 501;
    elite.CheckTotalStarCount();
    EXPECT_EQ(elite.TotalStarCnt, 3);
    EXPECT_EQ(elite.OldTotalStarCnt, 3);
    EXPECT_FALSE(elite.HasTotalStarChange());
    // 3 is binary 11, so chapter 502 goes from one star to two and the total from 3 to 4. The
    // recount moves the former total into OldTotalStarCnt, and that difference is what counts as a
    // change.
    Record(502)->BattleStar = 3;
    elite.CheckTotalStarCount();
    EXPECT_EQ(elite.TotalStarCnt, 4);
    EXPECT_EQ(elite.OldTotalStarCnt, 3);
    EXPECT_TRUE(elite.HasTotalStarChange());
    // The totals still differ, 4 against 3; clearing the chapter alone is enough to end the
    // change.
    elite.UpStarChapterID = 0;
    EXPECT_FALSE(elite.HasTotalStarChange());
}

// Sample thresholds 6, 1, 3 in file order: the walk goes 1, 3, 6 whatever the table's order.
TEST_F(EliteResDataTest, TheRedDotLightsForAReachedUnclaimedThresholdInAscendingOrder) {
    // A threshold lights the dot when the total reaches it and no claim time is known for it. A
    // missing entry and an entry with time 0 both count as unclaimed. With total 4 and only 1
    // claimed, 3 is reached and open, so the dot is on; with total 2 it is not reached, so the dot
    // is off.
    struct Case {
        const char* name;
        int32_t total;
        std::vector<std::pair<int32_t, uint32_t>> awards;
        bool closed;
        bool dot;
    } cases[] = {
        {"nothing reached", 0, {}, false, false},
        {"1 reached, no entries", 1, {}, false, true},
        {"1 claimed, 3 not reached", 2, {{1, 77}}, false, false},
        {"1 claimed, 3 reached", 4, {{1, 77}}, false, true},
        {"3 listed unclaimed", 4, {{1, 77}, {3, 0}}, false, true},
        {"all reached and claimed", 9, {{1, 77}, {3, 78}, {6, 79}}, false, false},
        {"function closed", 9, {}, true, false},
    };
    EliteChallengeDataMgr& elite = EliteChallengeDataMgr::Instance();
    // Asked before the first push, while there is no elite record to read claims from; the answer
    // must be off and not a crash.
    EXPECT_FALSE(elite.CheckEliteChallengeRedPoint()) << "no record";
    for (const Case& c : cases) {
        // The set of closed functions lives in the fixture and outlasts a single case, so it is
        // emptied before the case adds its own.
        gates.closed.clear();
        if (c.closed) gates.closed.insert(EliteChallengeDataMgr::kFuncElite);
        PushElite(0, 0, c.awards);
        // Written straight into the module in place of a recount, so the case depends on its own
        // number and not on the level records.
        elite.TotalStarCnt = c.total;
        EXPECT_EQ(elite.CheckEliteChallengeRedPoint(), c.dot) << c.name;
    }
}

// Sample resource levels: challenge 31 holds 30101 (box 6003) and 30201 (box 6003, after 30101);
// challenge 32 holds 31101 and 31201 (no boxes).
TEST_F(EliteResDataTest, ResourceLevelDotsFollowFreeSweepsPassesThePrivilegeAndClaims) {
    // Challenges 31 and 32 carry 3 in their second column, the id of the resource-level row. Their
    // fourth column grants 2 free sweeps, the limit that the cases below work against.
    PushActivities({{3, 0, ResLevelDataMgr::kFuncResLevel, 0, 0}, {31, 3, 120, 2, 3}, {32, 3, 120, 2, 3}});
    int updates = 0;
    GameEvent::AddListener(IBattleUI_Event::OnPlayerChallengeDataUpdate(), EventListener::Callable(this, [&updates] { ++updates; }));
    ResLevelDataMgr& res = ResLevelDataMgr::Instance();
    // Two entries of one id: the later one answers.
    PushRes({{31, 0, 0, 0, {}}, {31, 1, 2, 0, {}}});
    EXPECT_EQ(res.List().size(), 2u);
    EXPECT_EQ(res.GetResLevelDataByChallengeID(31)->BuyBattleNum, 1);
    EXPECT_EQ(updates, 1);
    // Free sweeps left but nothing passed: no sweep dot.
    PushRes({{31, 0, 0, 0, {}}, {32, 0, 0, 0, {}}});
    EXPECT_FALSE(res.GetRedByChallengeID(31));
    EXPECT_FALSE(ResNode(31, ResLevelDataMgr::kNodeSweep));
    // One passed level is enough to make a sweep possible. The write itself raises nothing, so
    // each case below pushes a fresh list before it reads the nodes.
    Record(30101)->PassCount = 1;
    // The sweep dot needs sweeps below the 2 free ones, and the privilege decides which of the two
    // nodes carries it, never both. In the last row 2 sweeps are used and 3 bought: the bought
    // ones would leave some over, yet both nodes stay off.
    struct Case {
        const char* name;
        bool privilege;
        int32_t sweeps, bought;
        bool node50, node51;
    } cases[] = {
        {"sweeps left, no privilege", false, 0, 0, true, false},
        {"sweeps left, one-key privilege", true, 1, 0, false, true},
        {"free sweeps used, bought ones do not count", false, 2, 3, false, false},
    };
    for (const Case& c : cases) {
        // The privilege goes first, so that it is already known when the list arrives and the
        // nodes are read.
        PushPrivilege(c.privilege);
        PushRes({{31, c.bought, c.sweeps, 0, {}}});
        EXPECT_EQ(ResNode(31, ResLevelDataMgr::kNodeSweep), c.node50) << c.name;
        EXPECT_EQ(ResNode(31, ResLevelDataMgr::kNodeSweepOneKey), c.node51) << c.name;
    }
    // The box of the passed 30101 can be taken until the server lists it as claimed.
    auto prize = [] {
        auto root = RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedResLevel);
        return root->GetDynamicChild(31, "RedNoteDynamicItem")->GetDynamicChild(ResLevelDataMgr::kNodePrize, "RedNoteDynamicItem");
    };
    EXPECT_TRUE(prize()->GetDynamicChild(30101, "RedNoteDynamicItem")->SelfNote());
    // 30201 has a box too, but it has not been passed, so its dot is off.
    EXPECT_FALSE(prize()->GetDynamicChild(30201, "RedNoteDynamicItem")->SelfNote());
    PushRes({{31, 0, 0, 0, {30101}}});
    EXPECT_TRUE(res.IsGainPrizeByChallengeId(31, 30101));
    EXPECT_FALSE(prize()->GetDynamicChild(30101, "RedNoteDynamicItem")->SelfNote());
    EXPECT_FALSE(res.GetGainPrizeRedByChallengeID(32)) << "31101 has no box";
    // An empty notification empties the list and every dot goes off.
    PushRes({});
    EXPECT_TRUE(res.List().empty());
    EXPECT_EQ(res.GetResLevelDataByChallengeID(31), nullptr);
    EXPECT_FALSE(ResNode(31, ResLevelDataMgr::kNodeSweep));
}

TEST_F(EliteResDataTest, TheDataCentresLogoutClearsEliteAndResourceLevelsButTheKeptFields) {
    // Runs against a centre with the stage modules registered, so that the clearing comes through
    // the centre's own logout and not through direct calls to the modules. The rest of the test
    // means nothing unless it started.
    StagesTest::StagesCentre stages(1001);
    ASSERT_TRUE(stages.started);
    DataCenterSys& centre = stages.centre;
    PushActivities({{5, 0, EliteChallengeDataMgr::kFuncElite, 3, 2}});
    PushElite(1, 2, {{1, 5}});
    PushRes({{31, 1, 1, 1, {30101}}});
    EliteChallengeDataMgr& elite = EliteChallengeDataMgr::Instance();
    ResLevelDataMgr& res = ResLevelDataMgr::Instance();
    // All of these get values other than their cleared ones, so a field that the logout skips
    // shows up below.
    elite.LastBattleChapterID = 501;
    elite.TotalStarCnt = 3;
    elite.OldTotalStarCnt = 2;
    elite.UpStarChapterID = 502;
    res.EnterResLevelPage = 1;
    ASSERT_NE(elite.EliteChallengeData, nullptr);

    // The old role is cleaned out before the next one is set, and the checks run under the new
    // role 2002: what they see is what the next player would inherit.
    centre.CleanClientData();
    auto next = std::make_unique<PlayerData>();
    next->roleid = 2002;
    centre.SetCurPlayerData(std::move(next));
    EXPECT_EQ(elite.EliteChallengeData, nullptr);
    EXPECT_EQ(elite.GetEliteChallengeBuyCount(), 0);
    EXPECT_EQ(elite.GetEliteChallengeBattleCount(), 0);
    EXPECT_EQ(elite.LastBattleChapterID, 0);
    // Cleared to -1 and not 0, so that no count yet stays distinct from a counted total of zero
    // stars.
    EXPECT_EQ(elite.TotalStarCnt, -1);
    EXPECT_EQ(elite.OldTotalStarCnt, -1);
    EXPECT_TRUE(res.List().empty());
    EXPECT_FALSE(res.IsGainPrizeByChallengeId(31, 30101));
    // Kept on purpose.
    EXPECT_EQ(elite.UpStarChapterID, 502);
    EXPECT_EQ(res.EnterResLevelPage, 1);
    // Asks all the registered modules, not just the two tested above, so another module that keeps
    // role data fails here as well.
    for (IDataCenterModule* module : centre.Modules()) EXPECT_FALSE(module->HoldsRoleData());
}

// The sweep answer: rewards first, then the tip of its level's kind; a level the tables lack is logged.
TEST_F(EliteResDataTest, ASweepAnswerShowsItsRewardsThenTheTipOfItsLevelKind) {
    int rewardPopups = 0;
    GameEvent::AddListener(ICommUI_Event::ShowGetRewardUI(),
                           EventListener::Callable(this, [&rewardPopups](const std::shared_ptr<net::CSBootyAwardList>&, bool, bool, bool) { ++rewardPopups; }));
    // Fixes the damage figure that the boss tip prints. The expected text runs the same number
    // through the same formatter, so the case checks which figure and format are used, not how the
    // formatter rounds.
    StagesHooks::WorldBossHighestDamage = [] { return uint64_t{12345}; };
    // A successful answer pops up the rewards once, whatever the level. 30101 adds no tip, 70001
    // the plain sweep tip, 70002 the highest damage; 99999 is in no table, so it logs a warning
    // but still shows the rewards. A non-zero Ret gives the error tip and no popup.
    struct Case {
        int32_t levelId, ret;
        int popups;
        std::vector<std::string> tips;
        int warnings;
    } cases[] = {
        {30101, 0, 1, {}, 0},
        {70001, 0, 1, {"扫荡完成"}, 0},
        {70002, 0, 1, {"最高伤害:" + TextConfigMgr::Instance().Numdispose(uint64_t{12345}, "{0:0.00}")}, 0},
        {99999, 0, 1, {}, 1},
        {30101, 21049901, 0, {"暂无可领取的奖励"}, 0},
    };
    for (const Case& c : cases) {
        tips.clear();
        rewardPopups = 0;
        // The warning count keeps growing over the cases, so each one compares the difference to
        // its own start.
        const int before = Warnings("sweep answer names level");
        auto pkg = MakePkg(netMacros::CS_CMD_CHAPTER_SAO_DANG_RES);
        pkg->Body->ChapterSaoDangRes()->Result.Ret = c.ret;
        pkg->Body->ChapterSaoDangRes()->LevelID = c.levelId;
        ResLevelNetMgr::Instance().CSChapterSaoDangRes(CSMsgResult::NoError, pkg.get());
        EXPECT_EQ(rewardPopups, c.popups) << c.levelId;
        EXPECT_EQ(tips, c.tips) << c.levelId;
        EXPECT_EQ(Warnings("sweep answer names level") - before, c.warnings) << c.levelId;
    }
    // The hook is a global and outlives the test body, so it goes back to unset.
    StagesHooks::WorldBossHighestDamage = nullptr;
}

// The attempt-buy answer: the reward popup, then the bought tip when it was a purchase, then the
// boss windows are told; a refusal only shows its tip.
TEST_F(EliteResDataTest, ABuyAnswerShowsItsRewardsThenTheBoughtTipAndTellsTheBossWindows) {
    // One list collects popups, tips and the event, so a single comparison checks both what
    // happened and in which order.
    std::vector<std::string> order;
    GameEvent::AddListener(ICommUI_Event::ShowGetRewardUI(),
                           EventListener::Callable(this, [&order](const std::shared_ptr<net::CSBootyAwardList>& list, bool, bool, bool) {
                               // A null reward list is recorded as -1, which keeps it apart from
                               // an empty one.
                               order.push_back("rewards " + std::to_string(list ? list->AwardItemCnt : -1));
                           }));
    // The tips shown so far are moved into the list before "told" is added. A purchase therefore
    // reads rewards, tip, told; a tip that came after the event would stay behind in tips and miss
    // from the order.
    GameEvent::AddListener(IWorldBossUI_Event::OnBuyChallengeTimes(), EventListener::Callable(this, [&order, this] {
                               for (const std::string& tip : tips) order.push_back("tip " + tip);
                               tips.clear();
                               order.push_back("told");
                           }));
    struct Case {
        uint8_t isBuy;
        int32_t ret;
        std::vector<std::string> order;
    } cases[] = {
        {0, 0, {"rewards 1", "told"}},
        {1, 0, {"rewards 1", "tip 购买成功", "told"}},
        {1, 21049901, {}},
    };
    for (const Case& c : cases) {
        order.clear();
        tips.clear();
        auto pkg = MakePkg(netMacros::CS_CMD_CHALLENGE_ACT_BUY_COUNT_RES);
        net::CSChallengeActBuyCountRes& res = *pkg->Body->ChallengeActBuyCountRes();
        res.ChallengeID = 121;
        res.IsBuy = c.isBuy;
        res.Result.Ret = c.ret;
        res.BootyList.AwardItemCnt = 1;
        ChallengeNetMgr::Instance().ChallengeActBuyCountRes(CSMsgResult::NoError, pkg.get());
        EXPECT_EQ(order, c.order) << int(c.isBuy) << "/" << c.ret;
        // A refusal raises no event, so nothing drains the tips and they can be compared directly;
        // the empty order above proves that neither popup nor event came.
        if (c.ret != 0) {
            EXPECT_EQ(tips, std::vector<std::string>{"暂无可领取的奖励"});
        }
    }
}

// A floor started while the player's fight is far above it asks whether to skip it, with only that
// dialog even when the floor also counts as hard; its two buttons fight or pass.
TEST_F(EliteResDataTest, APressingTowerStartOnlyAsksToFightOrSkipTheFloor) {
    std::vector<std::shared_ptr<ButtonTipTitleConfirmUIParam>> asked;
    int hardDialogs = 0;
    GameEvent::AddListener(ICommUI_Event::ShowTipTitleConfirmUI(),
                           EventListener::Callable(this, [&asked](const std::shared_ptr<ButtonTipTitleConfirmUIParam>& p) { asked.push_back(p); }));
    GameEvent::AddListener(ICommUI_Event::ShowCommonButtonTipUI(),
                           EventListener::Callable(this, [&hardDialogs](const std::shared_ptr<CommonButtonTipUIParam>&) { ++hardDialogs; }));
    // The floor comes from the tower table and is only borrowed; the start call takes the same
    // pointer twice.
    const ResDef::ClimbTowerConfig* floor = ClimbTowerCfgMgr::Instance().GetClimbTowerConfig(40101);
    ASSERT_NE(floor, nullptr);
    ChallengeNetMgr::Instance().ClimbTowerStartChallenge(floor, true, true);
    EXPECT_EQ(hardDialogs, 0);
    // Has to stop the test on failure, because asked[0] is read right after it.
    ASSERT_EQ(asked.size(), 1u);
    const ButtonTipTitleConfirmUIParam& p = *asked[0];
    TextConfigMgr& text = TextConfigMgr::Instance();
    EXPECT_EQ(p.m_title, text.GetText(ChallengeNetMgr::kTextTitle));
    EXPECT_EQ(p.m_content, text.GetText(ChallengeNetMgr::kTextPressingContent));
    EXPECT_EQ(p.m_pivotType, WukGame::TextPivotType::Center);
    // Icon, name and action share an index: 0 is the fight button, 1 the pass button. Swapping one
    // array alone would put a label on the wrong action.
    EXPECT_EQ(p.m_arrBtnIcon[0], "com_btn_green_median");
    EXPECT_EQ(p.m_arrBtnName[0], text.GetText(ChallengeNetMgr::kTextPressingFight));
    EXPECT_EQ(p.m_arrBtnIcon[1], "com_btn_yellow_median");
    EXPECT_EQ(p.m_arrBtnName[1], text.GetText(ChallengeNetMgr::kTextPressingPass));
    EXPECT_TRUE(p.m_arrBtnAction[0]);
    EXPECT_TRUE(p.m_arrBtnAction[1]);
    EXPECT_EQ(p.m_showOnceTag, "ClimbTowerFightPressing");
    EXPECT_EQ(p.m_showOnceText, text.GetText(ChallengeNetMgr::kTextShowOnce));
    EXPECT_FALSE(p.m_defaultIsOn);
    EXPECT_TRUE(p.m_checkIsSkipOnClose);
    // A hard floor without pressing asks through the other dialog instead.
    ChallengeNetMgr::Instance().ClimbTowerStartChallenge(floor, false, true);
    // Still the one request from the first call, so the pressing dialog was not opened a second
    // time.
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(hardDialogs, 1);
}

}  // namespace
}  // namespace KyvGame::BattleTest
