/*
 * Covers the player level, privilege and ranking board managers with tables and hooks supplied by
 * the tests. One fixture writes level rows and sets the current player; the other loads a fixed
 * set of boards and installs feature gates that start closed. Tables are put in place before a
 * manager is constructed, while hooks and gates may change between calls on the same manager. Log
 * lines are counted as well as results, because some look-ups must report a miss and others must
 * stay silent.
 */
#include "config/mgr/PlayerExpConfigMgr.h"

#include <set>

#include "config/FuncGateOverrideTestUtil.h"
#include "config/mgr/MgrTestUtil.h"

namespace KyvGame {
namespace {

using namespace ResDef;

class PlayerExpConfigMgrTest : public testing::ConfigMgrTest {
protected:
    // Each call replaces the whole table, so a test can call it again and construct another
    // manager to see the new rows.
    void Levels(std::initializer_list<std::pair<uint32_t, uint32_t>> levelAndStma) {
        std::vector<std::unique_ptr<PlayerExpConfig>> owned;
        std::vector<const PlayerExpConfig*> list;
        for (const auto& [level, stma] : levelAndStma) {
            owned.push_back(std::make_unique<PlayerExpConfig>());
            owned.back()->Level = level;
            owned.back()->MaxStma = stma;
            list.push_back(owned.back().get());
        }
        loader.files["PlayerExpConfig"] = testing::TableBytes<PlayerExpConfig>(list);
    }
    // The hook runs after this function has returned, so it captures the level and the stamina by
    // value.
    void Player(uint32_t level, uint32_t stma) {
        ConfigHooks::CurPlayer = [=] { return std::optional<ConfigPlayerInfo>(ConfigPlayerInfo{level, stma}); };
    }
};

TEST_F(PlayerExpConfigMgrTest, SafeLookUpTakesTheHighestLevelAtOrBelow) {
    PutN<PlayerExpConfig>(100, [](PlayerExpConfig& r, int i) { r.Level = static_cast<uint32_t>(i + 1); });
    PlayerExpConfigMgr mgr;
    ASSERT_NE(mgr.GetPlayerExpConfigSafely(150), nullptr);
    EXPECT_EQ(mgr.GetPlayerExpConfigSafely(150)->Level, 100u);
    // Walking down one level at a time from here would take more than four billion steps; the
    // search in the sorted list finds level 100 directly.
    EXPECT_EQ(mgr.GetPlayerExpConfigSafely(4294967295u)->Level, 100u);
    EXPECT_EQ(mgr.GetPlayerExpConfigSafely(0), nullptr);
    // Checked before IsPlayerLvMax, which logs its miss, so that the silence of the safe look-up
    // is tested on its own.
    EXPECT_EQ(Errors(), 0);
    EXPECT_TRUE(mgr.IsPlayerLvMax(101));
    EXPECT_FALSE(mgr.IsPlayerLvMax(100));
    EXPECT_EQ(Errors("get player exp config failed, lv 101"), 1);
}

TEST_F(PlayerExpConfigMgrTest, SafeLookUpSkipsLevelsWithoutRows) {
    // The rows are deliberately out of order and include level 0, so both the sort and the
    // exclusion of level 0 are put to use.
    Levels({{3, 0}, {1, 0}, {0, 0}});
    PlayerExpConfigMgr mgr;
    EXPECT_EQ(mgr.GetPlayerExpConfigSafely(2)->Level, 1u);
    EXPECT_EQ(mgr.GetPlayerExpConfigSafely(3)->Level, 3u);
    // Level 0 is never walked to.
    Levels({{0, 0}});
    // A new manager is needed, since the first one keeps the sorted list it has already built.
    PlayerExpConfigMgr onlyZero;
    EXPECT_EQ(onlyZero.GetPlayerExpConfigSafely(5), nullptr);
    loader.files.clear();
    PlayerExpConfigMgr none;
    EXPECT_EQ(none.GetPlayerExpConfigSafely(5), nullptr);
}

TEST_F(PlayerExpConfigMgrTest, StaminaCapFromTheLevelTheLevelBelowOrThirty) {
    struct Case {
        const char* what;
        uint32_t level, stma, privilege;
        bool atCap;
        int missLines;
    };
    // With rows for levels 2 and 5, level 5 has a cap of 50 + 10 = 60. Level 6 misses once and
    // borrows that row. Level 8 misses twice, at 8 and at 7, and falls back to 30 with the
    // privilege of 50 left out. For level 2 the sum 1 + 4294967295 wraps to 0, which a stamina of
    // 0 already reaches.
    const std::vector<Case> cases = {
        {"own level's row plus the privilege, reached", 5, 60, 10, true, 0},
        {"own level's row plus the privilege, below", 5, 59, 10, false, 0},
        {"level below's row", 6, 60, 10, true, 1},
        {"no row: 30 without the privilege", 8, 30, 50, true, 2},
        {"no row: below 30", 8, 29, 50, false, 2},
        {"the cap wraps to 0 in unsigned arithmetic", 2, 0, 4294967295u, true, 0},
    };
    Levels({{2, 1}, {5, 50}});
    for (const Case& c : cases) {
        // The miss lines are counted for each case, so those of the case before must be gone.
        ClearLog();
        Player(c.level, c.stma);
        const uint32_t privilege = c.privilege;
        // Other privilege types answer 0, so asking for the wrong one would lower the cap and fail
        // the first two level-5 cases or the wrapping one.
        ConfigHooks::GetPrivilegeUIntVal = [privilege](int32_t type) {
            return type == static_cast<int32_t>(PrivilegeType::PRIVILEGE_ADD_STMA_LIMIT) ? privilege : 0u;
        };
        PlayerExpConfigMgr mgr;
        EXPECT_EQ(mgr.IsHeroStmaMax(), c.atCap) << c.what;
        EXPECT_EQ(Errors("get player exp config failed"), c.missLines) << c.what;
    }
}

TEST_F(PlayerExpConfigMgrTest, NoPlayerIsNeverAtTheCap) {
    // A cap of 0 would be reached by any player at level 1, so the false below can only come from
    // there being no player.
    Levels({{1, 0}});
    PlayerExpConfigMgr mgr;
    EXPECT_FALSE(mgr.IsHeroStmaMax());
}

TEST_F(PlayerExpConfigMgrTest, PowerRowsByPrivilegeType) {
    Put<PowerConfig>({[](auto& r) {
        r.PowerID = 6;
        r.PowerDesc = "cap";
    }});
    PowerConfigMgr mgr;
    ASSERT_NE(mgr.GetPowerConfig(6), nullptr);
    EXPECT_EQ(mgr.GetPowerConfig(6)->PowerDesc, "cap");
    // The miss gives null and leaves the one line counted below, while the successful look-ups
    // leave none.
    EXPECT_EQ(mgr.GetPowerConfig(7), nullptr);
    EXPECT_EQ(Errors("get config ResDef.PowerConfig failed, key: 7!"), 1);
}

// Loads seven rows for six boards, each picked to pass or fail one display rule, and opens the
// activity ranking of board 4 alone. Features are closed until a test adds them to `gates.open`.
// The check in TearDown runs after each test of this fixture, so a gate asked with a tip fails the
// test that caused it.
class RankConfigMgrTest : public testing::ConfigMgrTest {
protected:
    void SetUp() override {
        ConfigMgrTest::SetUp();
        // id, parent, IsShow, WeChatIsShow, IsActivityRank, FuncId, IsCrossSvr
        struct R {
            uint32_t id, parent;
            uint8_t show, wechat, activity;
            int32_t func;
            uint8_t cross;
        };
        const std::vector<R> rows = {
            {1, 0, 1, 0, 0, 0, 0},    // always shown
            {2, 1, 1, 1, 0, 309, 1},  // gated by a feature
            {3, 1, 0, 1, 0, 0, 0},    // hidden outside WeChat
            {4, 0, 1, 0, 1, 0, 0},    // activity board, activity open
            {5, 0, 1, 0, 1, 0, 0},    // activity board, activity closed
            {6, 0, 1, 0, 2, 0, 0},    // IsActivityRank 2 is not an activity board
            {2, 0, 0, 0, 0, 0, 0},    // a second row of id 2
        };
        std::vector<std::unique_ptr<RankConfig>> owned;
        std::vector<const RankConfig*> list;
        for (const R& r : rows) {
            owned.push_back(std::make_unique<RankConfig>());
            auto& o = *owned.back();
            o.RankID = r.id;
            o.ParentID = r.parent;
            o.IsShow = r.show;
            o.WeChatIsShow = r.wechat;
            o.IsActivityRank = r.activity;
            o.FuncId = r.func;
            o.IsCrossSvr = r.cross;
            // The address stays valid as `owned` grows, because the vector moves the unique_ptrs
            // and not the rows they point to.
            list.push_back(&o);
        }
        loader.files["RankConfig"] = testing::TableBytes<RankConfig>(list);
        gates.openByDefault = false;
        gates.Install();
        ConfigHooks::IsActivityRankOpen = [](uint32_t rank) { return rank == 4; };
    }
    // The boards ask their gates quietly.
    void TearDown() override {
        EXPECT_TRUE(gates.askedWithTip.empty());
        ConfigMgrTest::TearDown();
    }

    static std::vector<uint32_t> Ids(const std::vector<const RankConfig*>& list) {
        std::vector<uint32_t> ids;
        for (const RankConfig* r : list) ids.push_back(r->RankID);
        return ids;
    }

    testing::FuncGateOverride gates;
};

TEST_F(RankConfigMgrTest, BoardsToShow) {
    RankConfigMgr mgr;
    // The duplicate row of id 2 is dropped (with its error line); the rest are kept in file order.
    EXPECT_EQ(Ids(mgr.GetShowRankCfgList(false, false)), (std::vector<uint32_t>{1, 6}));
    // The same manager shows board 2 from now on: gates are asked again on each call and their
    // answers are not kept.
    gates.open.insert(309);
    EXPECT_EQ(Ids(mgr.GetShowRankCfgList(false, false)), (std::vector<uint32_t>{1, 2, 6}));
    // Boards 4 and 5 are both activity boards, but only 4 has its ranking open. The ordinary
    // boards 1, 2 and 6 drop out.
    EXPECT_EQ(Ids(mgr.GetShowRankCfgList(true, false)), (std::vector<uint32_t>{4}));
    // WeChat: WeChatIsShow alone decides.
    gates.open.clear();
    // Board 2 is listed although its feature 309 is closed again, and board 3 although its IsShow
    // is 0.
    EXPECT_EQ(Ids(mgr.GetShowRankCfgList(false, true)), (std::vector<uint32_t>{2, 3}));
    EXPECT_EQ(Ids(mgr.GetShowRankCfgList(true, true)), (std::vector<uint32_t>{2, 3}));
    // One line after five listings: the repeated row is reported once and not again by each call.
    EXPECT_EQ(Errors("有重复键值"), 1);
}

// One list is refilled by every call: a result kept across a call shows the later boards.
TEST_F(RankConfigMgrTest, BoardsToShowReuseOneList) {
    RankConfigMgr mgr;
    const std::vector<const RankConfig*>& first = mgr.GetShowRankCfgList(false, false);
    const std::vector<const RankConfig*>& second = mgr.GetShowRankCfgList(false, true);
    // `first` held boards 1 and 6 until the second call refilled the list that both names refer
    // to.
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(Ids(first), (std::vector<uint32_t>{2, 3}));
}

TEST_F(RankConfigMgrTest, OpenCrossServerAndSubBoards) {
    RankConfigMgr mgr;
    // The first row of board 2 is the cross-server one; the second row of that id has 0.
    EXPECT_TRUE(mgr.CheckRankIsZhanQu(2));
    EXPECT_FALSE(mgr.CheckRankIsZhanQu(1));
    EXPECT_FALSE(mgr.CheckRankIsZhanQu(99));
    EXPECT_FALSE(mgr.CheckRankIsZhanQu(-1));

    EXPECT_TRUE(mgr.CheckRankIsOpen(1, false));
    // Board 2 has IsShow set, so the closed feature 309 alone keeps it from opening.
    EXPECT_FALSE(mgr.CheckRankIsOpen(2, false));
    gates.open.insert(309);
    EXPECT_TRUE(mgr.CheckRankIsOpen(2, false));
    // Board 3 has IsShow 0 but WeChatIsShow 1, and board 1 is the reverse, so the two flags are
    // seen to be read independently.
    EXPECT_FALSE(mgr.CheckRankIsOpen(3, false));
    EXPECT_TRUE(mgr.CheckRankIsOpen(3, true));
    EXPECT_FALSE(mgr.CheckRankIsOpen(1, true));
    EXPECT_FALSE(mgr.CheckRankIsOpen(-1, false));
    // One line for each of the two checks of board 2, with the feature closed and then open. The
    // second row of that id adds none, as it was dropped on loading.
    EXPECT_EQ(Errors("RankFuncId309"), 2);

    EXPECT_EQ(Ids(mgr.GetSubRankCfgById(1)), (std::vector<uint32_t>{2, 3}));
    EXPECT_TRUE(mgr.GetSubRankCfgById(7).empty());
    EXPECT_EQ(mgr.GetRankCfgById(3)->ParentID, 1u);
    EXPECT_EQ(mgr.GetRankCfgById(8), nullptr);
}

}  // namespace
}  // namespace KyvGame
