/*
 * Feeds hand-written directory answers to WorldDirMgr and checks the parsed worlds, their order,
 * the preselected world and the request address. Most tests parse into an object of their own,
 * without a network; the growth test goes through the process directory and a loopback server,
 * because the wait screen's callback reaches only that one. Save data, platform flags and hooks
 * are shared by the process, so tests set the values they depend on and put the build flags back
 * at the end.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "session/SessionTestUtil.h"
#include "session/login/WorldDirMgr.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"
#include "core/app/GameCoreConfig.h"
#include "core/services/BaseConfigInfo.h"
#include "core/util/WukPlatform.h"
#include "core/services/CoreHooks.h"
#include "platform/minigame/MiniGameLib.h"
#include "platform/standin/StandinMiniGameHost.h"
#include "engine/testing/WorkCost.h"
#include "net/http/DHttpRequest.h"

namespace KyvGame::SessionTest {
namespace {

class WorldDirTest : public SessionFixture {
protected:
    WorldDirMgr dir;
    // The ids in list order, so a test can check the sort and the contents in one comparison.
    std::vector<int32_t> Ids() const {
        std::vector<int32_t> out;
        for (const auto& w : dir.worldList()) out.push_back(w->world_id);
        return out;
    }
};

// Builds one entry of world_list as JSON text, with the state words already joined by bars. Worlds
// with the same group number fall into one area.
std::string World(int id, const char* state, int group = 1) {
    return R"({"world_id":)" + std::to_string(id) + R"(,"world_name":"w)" + std::to_string(id) + R"(","state":")" + state +
           R"(","conn_ip":"127.0.0.1","conn_port":9000,"group_id":)" + std::to_string(group) + R"(,"group_name":"g"})";
}

TEST_F(WorldDirTest, StateWordsAreExact) {
    // 2 + 4 + 8 for the three words; a capital letter makes a word unknown, and an unknown word
    // leaves the flag beside it alone.
    EXPECT_EQ(WorldDirMgr::ParseState("open|run|new"), 14);
    EXPECT_EQ(WorldDirMgr::ParseState("Open"), 0);
    EXPECT_EQ(WorldDirMgr::ParseState("hot|bogus"), 16);
}

TEST_F(WorldDirTest, WorldsSortRunningThenNewThenId) {
    ASSERT_TRUE(dir.ParseDirJson(R"({"world_list":[)" + World(5, "open|run") + "," + World(3, "open|run|new") + "," +
                                 World(9, "open") + "]}"));
    // 3 and 5 run and 3 is new, so it leads; 9 does not run and comes last, although it is open.
    EXPECT_EQ(Ids(), (std::vector<int32_t>{3, 5, 9}));
    EXPECT_TRUE(dir.HaveServerDown());
    int32_t tip = 0;
    EXPECT_TRUE(dir.GetWorldInfo(5)->CanEnter(tip));
    EXPECT_FALSE(dir.GetWorldInfo(9)->CanEnter(tip));
    // World 9 is open but not running, which gives this tip rather than the one for a closed
    // world.
    EXPECT_EQ(tip, 20020017);
}

TEST_F(WorldDirTest, LastOpenWorldPrefersNewOnes) {
    ASSERT_TRUE(dir.ParseDirJson(R"({"world_list":[)" + World(3, "run|new") + "," + World(7, "run") + "," +
                                 World(5, "run|new") + "]}"));
    // 7 has the highest id but is passed over, because 3 and 5 are new.
    EXPECT_EQ(dir.GetLastOpenWorldInfo()->world_id, 5);
    ASSERT_TRUE(dir.ParseDirJson(R"({"world_list":[)" + World(3, "run") + "," + World(7, "run") + "," + World(5, "run") + "]}"));
    EXPECT_EQ(dir.GetLastOpenWorldInfo()->world_id, 7);
    // None is new, so this falls back to the end of the sorted list 3, 5, 7.
    EXPECT_EQ(dir.GetFirstNewWorldId(), 7);
}

TEST_F(WorldDirTest, RoleWorldsKeepTheHighestLevelAndSkipBadEntries) {
    // Ids and levels come as digit strings here. World 4 appears twice, and the entry with "x" is
    // dropped without harm to those around it.
    ASSERT_TRUE(dir.ParseDirJson(
        R"({"world_list":[)" + World(2, "run") + "," + World(4, "run") + "," + World(6, "run") +
        R"(],"role_world_ids":[{"world_id":"4","level":"10"},{"world_id":"4","level":"2"},{"world_id":"x","level":"1"},)"
        R"({"world_id":"2","level":"30"},{"world_id":"6","level":"1"}],"last_vist_worlds":["x","8","4"]})"));
    EXPECT_EQ(dir.GetAccoundSvrLoginInfo(4)->m_playerLevel, 10);
    // 6 is the last usable entry in the answer, although world 2 has level 30 and this one level
    // 1.
    EXPECT_EQ(dir.GetValidMaxLvRoleWorldId(), 6);
    // "x" is dropped while parsing and 8 is not in the directory, which leaves 4.
    EXPECT_EQ(dir.GetLastVisitWorldId(), 4);
    EXPECT_EQ(dir.GetAllHaveRoleDataSvrInfo().size(), 3u);
}

TEST_F(WorldDirTest, PagesOfWorldIds) {
    ASSERT_TRUE(dir.ParseDirJson(R"({"world_list":[)" + World(1, "run") + "," + World(10, "run") + "," + World(11, "run") +
                                 "," + World(25, "run") + "]}"));
    // 1 and 10 share page 0, 11 falls on page 1 and 25 on page 2; 10 is the edge that a plain
    // division would put on page 1.
    EXPECT_EQ(dir.GetWorldIDRange(10), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_TRUE(dir.GetWorldIDRange(0).empty());
}

TEST_F(WorldDirTest, AreasGroupWorldsInSortedOrder) {
    ASSERT_TRUE(dir.ParseDirJson(R"({"world_list":[)" + World(4, "run", 2) + "," + World(1, "run", 1) + "," +
                                 World(2, "run", 2) + "]}"));
    auto areas = dir.GetServerAreaList();
    ASSERT_EQ(areas.size(), 2u);
    // Group 2 comes first in the answer, yet area 1 is listed first because the areas are kept by
    // group id.
    EXPECT_EQ(areas[0]->AreaIdx(), 1);
    EXPECT_EQ(areas[1]->GetMinSvrId(), 2);
    EXPECT_EQ(areas[1]->GetMaxSvrId(), 4);
}

TEST_F(WorldDirTest, BadAnswersAreRefused) {
    // Text that is not JSON, an object without world_list, and a world_list that is not an array.
    for (const char* text : {"nope", R"({"x":1})", R"({"world_list":{}})"}) EXPECT_FALSE(dir.ParseDirJson(text)) << text;
}

TEST_F(WorldDirTest, EmptyAnswerKeepsTheWorldsAndStaysLoading) {
    ASSERT_TRUE(dir.ParseDirJson(R"({"world_list":[)" + World(3, "run") + "]}"));
    dir.StartLoadDir();
    ASSERT_EQ(dir.State(), WorldDirMgr::DirState::LOADING);
    // The empty answer is not a failure: the state does not move and the world parsed before is
    // still there.
    dir.OnDirLoad(CSMsgResult::NoError, std::string());
    EXPECT_EQ(dir.State(), WorldDirMgr::DirState::LOADING);
    EXPECT_EQ(Ids(), (std::vector<int32_t>{3}));
}

TEST_F(WorldDirTest, PreselectionAndAutoLogin) {
    auto& save = ClientSaveData::Instance().GetSaveData<LoginSaveData>();
    save.m_lastLoginSvrId = -1;
    // No LoadDir is needed, as a new object starts with the preselection wanted. Nothing is stored
    // or visited, so the new world 5 is chosen, and with no role and no last login automatic login
    // is allowed.
    dir.OnDirLoad(CSMsgResult::NoError, R"({"world_list":[)" + World(3, "run") + "," + World(5, "run|new") + "]}");
    EXPECT_EQ(dir.SelectWorldId(), 5);
    EXPECT_TRUE(dir.CanAutoLogin());

    // A second object is used because the first load has used up its wish to preselect.
    WorldDirMgr again;
    save.m_lastLoginSvrId = 3;
    again.OnDirLoad(CSMsgResult::NoError, R"({"world_list":[)" + World(3, "run") + "," + World(5, "run|new") +
                                              R"(],"role_world_ids":[{"world_id":"3","level":"4"}],"last_vist_worlds":["5"]})");
    EXPECT_EQ(again.SelectWorldId(), 3);
    // The last login 3 beats the visited 5 for the selection, but automatic login needs the two to
    // agree.
    EXPECT_FALSE(again.CanAutoLogin());
}

TEST_F(WorldDirTest, ReviewWorldsHideTheShopOnIosAndInTheWebBuildOnIos) {
    struct Case {
        const char* name;
        uint32_t pingshen;
        bool h5;
        const char* hostPlatform;
        bool webgl, shopHidden;
    };
    // The first row sets everything else in favour of review mode, so only ispingshen 0 can
    // explain its result. The last two differ just in the host's platform, which hides the shop
    // but does not affect the WebGL check.
    const std::vector<Case> cases = {
        {"not a review world", 0, true, "ios", false, false},
        {"review world on android", 1, false, "", false, false},
        {"review world in the web build on android", 1, true, "android", true, false},
        {"review world in the web build on ios", 1, true, "ios", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto host = std::make_unique<WebGLMiniGame::StandinMiniGameHost>();
        host->platform = c.hostPlatform;
        WebGLMiniGame::MiniGameLib::RegistImp(std::move(host));
        WukGame::BaseConfigInfo::IsH5 = c.h5;
        WorldInfo w;
        w.ispingshen = c.pingshen;
        EXPECT_FALSE(w.IsIosPingShen()) << "this build never runs on iOS";
        EXPECT_EQ(w.IsWebGLPingShen(), c.webgl);
        EXPECT_EQ(w.IsNotCanShowShop(), c.shopHidden);
    }
    // The H5 flag and the mini-game host are process-wide and would change how later tests behave.
    WukGame::BaseConfigInfo::IsH5 = false;
    WebGLMiniGame::MiniGameLib::Unregist();
    EXPECT_TRUE(dir.HistoryWorldIDs().empty());
}

// A server picked with an action on the selector is preselected once, in the builds that store it.
TEST_F(WorldDirTest, TheSwitchServerIsConsumedInSdkAndMiniGameBuilds) {
    struct Case {
        const char* name;
        bool sdk;
        bool h5;
        int32_t selected;
        int32_t switchAfter;
    };
    // Server 3 is stored as the switch server and 5 is the new world. The build that ignores the
    // stored id falls through to 5 and leaves 3 in the record; the others choose 3 and reset it to
    // -1.
    const std::vector<Case> cases = {
        {"plain build ignores it", false, false, 5, 3},
        {"sdk build", true, false, 3, -1},
        {"mini-game build", false, true, 3, -1},
    };
    const std::string answer = R"({"world_list":[)" + World(3, "run") + "," + World(5, "run|new") + "]}";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The hook holds its own copy of the flag, so it does not depend on the loop variable.
        // Init runs again after each change of the hook, here and at the end.
        CoreHooks::IsSDKVersion = [sdk = c.sdk] { return sdk; };
        WukPlatform::Init();
        WukGame::BaseConfigInfo::IsH5 = c.h5;
        auto& save = ClientSaveData::Instance().GetSaveData<LoginSaveData>();
        save.m_lastLoginSvrId = -1;
        save.m_switchLoginSvrId = 3;
        WorldDirMgr fresh;
        fresh.OnDirLoad(CSMsgResult::NoError, answer);
        EXPECT_EQ(fresh.SelectWorldId(), c.selected);
        EXPECT_EQ(save.m_switchLoginSvrId, c.switchAfter);
    }
    WukGame::BaseConfigInfo::IsH5 = false;
    CoreHooks::IsSDKVersion = nullptr;
    WukPlatform::Init();
}

class WorldDirLoopbackTest : public LoginLoopbackFixture {};

// A directory of n worlds that lists n visited worlds and n role worlds, none of them known but the last.
std::string LongDirectory(int n) {
    // For n = 3 the visited ids are 4, 5, 3 and the role worlds 4, 5, 6, so the search for a
    // visited world has to go through the whole list before it finds one.
    std::string text = R"({"world_list":[)";
    for (int i = 1; i <= n; ++i) text += (i > 1 ? "," : "") + World(i, "open|run");
    text += R"(],"last_vist_worlds":[)";
    for (int i = 1; i <= n; ++i) text += std::to_string(i == n ? n : n + i) + (i < n ? "," : "");
    text += R"(],"role_world_ids":[)";
    for (int i = 1; i <= n; ++i)
        text += R"({"world_id":)" + std::to_string(n + i) + R"(,"level":)" + std::to_string(i) + (i < n ? "}," : "}");
    return text + "]}";
}

TEST_F(WorldDirLoopbackTest, ALongDirectoryIsReadAndChosenFromInProportionToItsSize) {
    auto& save = ClientSaveData::Instance().GetSaveData<LoginSaveData>();
    // Without a stored last login the choice moves on to the visited worlds, the long search this
    // test is after.
    save.m_lastLoginSvrId = -1;
    const double growth = Engine::Testing::WorkGrowth(
        [&](int n) {
            server.ScriptBody("/dir", LongDirectory(n));
            // The one the wait screen's callback reaches.
            WorldDirMgr& dir = WorldDirMgr::Instance();
            dir.ResetDirState();
            dir.LoadDir(true);
            ASSERT_TRUE(PumpUntil([&] { return dir.State() == WorldDirMgr::DirState::LOADED; }));
            // n is the only visited id that the directory knows.
            EXPECT_EQ(dir.SelectWorldId(), n);
            EXPECT_EQ(dir.worldList().size(), static_cast<size_t>(n));
            EXPECT_TRUE(dir.GetAllHaveRoleDataSvrInfo().empty());
            // Ids 1 to n fill n / 10 pages without a gap: for 1000, the last id gives 99.95 and
            // page 99, which makes 100 pages.
            EXPECT_EQ(dir.GetWorldIDRange(10).size(), static_cast<size_t>(n / 10));
        },
        1000);
    // Walking the list for every look-up would make the work grow with the square of n and go past
    // this limit.
    EXPECT_LT(growth, Engine::Testing::kLinearGrowth);
}

// The directory request's query; the version keys only when asset bundles are in use.
TEST_F(WorldDirTest, RequestCarriesTheBuildKeys) {
    SessionHttpRecorder* rec = SessionHttpRecorder::Install();
    WukGame::BaseConfigInfo::AppVer = "1.2.3";
    for (bool bundles : {false, true}) {
        WukGame::GameCoreConfig::UseAssetBundle = bundles;
        // The platform flags are set up again after the switch, so each request sees its own
        // bundle setting.
        WukPlatform::Init();
        WorldDirMgr fresh;
        fresh.StartLoadDir();
    }
    WukGame::GameCoreConfig::UseAssetBundle = false;
    WukPlatform::Init();
    // Copied before Unregist, so the checks below do not need the recorder any more.
    const std::vector<std::string> urls = rec->urls;
    WukGame::DHttpRequest::Unregist();
    ASSERT_EQ(urls.size(), 2u);
    EXPECT_EQ(urls[0].find("ver="), std::string::npos) << urls[0];
    EXPECT_NE(urls[0].find("IOS=0"), std::string::npos) << urls[0];
    // The keys appear in the order in which StartLoadDir adds them, so one search covers all three
    // and their sequence.
    EXPECT_NE(urls[1].find("IOS=0&ver=1.2.3&haveHotProgram=0"), std::string::npos) << urls[1];
    // Without the platform SDK no package id or statistics name goes out.
    EXPECT_EQ(urls[1].find("pid="), std::string::npos) << urls[1];
}

}  // namespace
}  // namespace KyvGame::SessionTest
