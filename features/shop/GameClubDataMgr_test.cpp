// The game club tasks: the page order and the lifetime tasks dropped once claimed, the completed-task
// test, the SDK version gate, the configuration's data types, and the authorisation roads against a
// scripted mini-game host.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "features/shop/GameClubDataMgr.h"
#include "features/shop/GameClubTestHost.h"
#include "core/text/TextConfigMgr.h"
#include "features/shop/ShopTestFakes.h"
#include "features/shop/ShopTestUtil.h"
#include "net/http/DHttpRequest.h"
#include "protocol/schema/WeChat.h"
#include "session/platforminfo/PlatformConfigMgr.h"

namespace KyvGame::ShopTest {
namespace {

using WebGLMiniGame::MiniGameLib;

// target is written to the configuration's Progress, the value that a state's own progress has to
// reach.
struct Task {
    uint32_t id;
    uint32_t target;
    uint32_t isLife = 0;
};
struct State {
    uint32_t id;
    uint32_t progress;
    bool claimed = false;
};

// Works on the one GameClubDataMgr instance, which outlives each test, so both its role data and
// its authorisation are cleared before a test begins.
class GameClubDataTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        Club().OnRoleLogout();
        // The logout above leaves the authorisation in place, so a grant from an earlier test
        // would otherwise let this one skip the scope request.
        Club().ResetAuthorizeForTests();
        // Collects each authorisation event in order, so a test can check how many were raised as
        // well as their values.
        GameEvent::AddListener(IWelfareUI_Event::UpdateGameClubAuthorizeStaus(),
                               EventListener::Callable(this, [this](bool state) { states.push_back(state); }));
    }
    void TearDown() override {
        Club().OnRoleLogout();
        // Tests that never call Host() rely on no host being registered, so the scripted one must
        // not outlast its test.
        MiniGameLib::Unregist();
        ShopFixture::TearDown();
    }
    WebGLMiniGame::StandinMiniGameHost& Host() {
        auto host = GameClubTestHost();
        // The reference is taken before ownership moves to MiniGameLib. The object itself does not
        // move, so a test can go on scripting the host until it is unregistered.
        WebGLMiniGame::StandinMiniGameHost& ref = *host;
        MiniGameLib::RegistImp(std::move(host));
        return ref;
    }
    // Goes through the real notification handler, so with a host registered each call also runs
    // the authorisation check and raises a state. Tests that count states must allow for that.
    static void Cfg(const std::vector<Task>& tasks, const std::vector<std::pair<int32_t, int32_t>>& types = {}) {
        auto cfg = std::make_unique<net::CSNotifyWXGameCircleCfg>();
        for (const Task& t : tasks) {
            // Takes the next free slot and raises the count in one step. The lists are not checked
            // against the array's size, so they have to fit it.
            net::CSWXGameCircleTaskCfg& e = cfg->TaskList[cfg->TaskCnt++];
            e.TaskID = t.id;
            e.Progress = t.target;
            e.IsLife = t.isLife;
        }
        for (auto [type, param] : types) {
            cfg->TaskTypeList[cfg->TaskTypeCnt].TaskType = type;
            // The count goes up only on this second line, so that type and parameter land in the
            // same slot.
            cfg->TaskTypeList[cfg->TaskTypeCnt++].ParamType = param;
        }
        Club().NotifyWXGameClubCfg(*cfg);
    }
    // The manager merges what it is given, so a second call changes only the tasks listed and the
    // earlier states of the others remain.
    static void Data(const std::vector<State>& list) {
        auto data = std::make_unique<net::CSNotifyWXGameCircleData>();
        for (const State& s : list) {
            net::CSWXGameCircleTaskData& e = data->TaskList[data->TaskCnt++];
            e.TaskID = s.id;
            e.Progress = s.progress;
            e.IsRecvAward = s.claimed ? 1 : 0;
        }
        Club().NotifyWXGameClubData(*data);
    }
    static std::vector<uint32_t> Order() {
        std::vector<uint32_t> ids;
        for (const auto* cfg : Club().GetGameClubTaskCfgSortLst()) ids.push_back(cfg->TaskID);
        return ids;
    }
    static GameClubDataMgr& Club() { return GameClubDataMgr::Instance(); }
    std::vector<bool> states;
};

TEST_F(GameClubDataTest, PageOrderPutsTasksWithoutStateFirstAndDropsClaimedLifetimeTasks) {
    // The third number makes task 2 a lifetime task; the others default to 0.
    Cfg({{1, 10}, {2, 10, 1}, {3, 10}, {4, 5}, {5, 5}, {6, 5}});
    Data({{2, 10, true}, {3, 10, true}, {4, 5}, {5, 2}, {6, 9}});
    // 1 has no state; then unclaimed: claimable 4 and 6, then 5; then claimed 3; lifetime 2 is gone.
    EXPECT_EQ(Order(), (std::vector<uint32_t>{1, 4, 6, 5, 3}));
    EXPECT_TRUE(Club().CheckHaveTaskIsComplete());
    // Tasks 4 and 6 become claimed, 2 and 3 already were, and 5 is still at 2 of 5, so nothing is
    // left to claim.
    Data({{4, 5, true}, {6, 9, true}});
    EXPECT_FALSE(Club().CheckHaveTaskIsComplete());
    // A state whose task is not configured ends the walk: walked after the completed task 5 it is never
    // reached, walked before it the answer is false.
    Data({{99, 1}, {5, 5}});
    EXPECT_TRUE(Club().CheckHaveTaskIsComplete());
    Data({{0, 1}});
    EXPECT_FALSE(Club().CheckHaveTaskIsComplete());
}

TEST_F(GameClubDataTest, SdkVersionsCompareByNumberedParts) {
    struct Row {
        const char* version;
        bool passes;
    };
    // "2.9.0" and "2.100.0" are the rows that a plain text comparison would get wrong: as text the
    // first sorts after "2.25.4" and the second before it.
    for (const Row& r : {Row{"2.25.4", true}, Row{"3.0.0", true}, Row{"2.9.0", false}, Row{"2.100.0", true}, Row{"2.25", false},
                         Row{"2.25.4.1", true}, Row{"", false}}) {
        EXPECT_EQ(GameClubDataMgr::CheckWXSDKVersion(r.version, GameClubDataMgr::kMinSdkVersion), r.passes) << r.version;
    }
}

TEST_F(GameClubDataTest, OutsideTheMiniGameNothingIsAskedAndTheTypesAreKept) {
    Cfg({{1, 10}}, {{3, 0}, {5, 2}});
    ASSERT_TRUE(Club().TypeArray().has_value());
    EXPECT_EQ(*Club().TypeArray(), (std::vector<int32_t>{3, 5}));
    EXPECT_EQ(*Club().SubKeyArray(), (std::vector<std::string>{"", "2"}));
    // Even a call that allows the prompt returns before raising any event, which is why states
    // stays empty rather than holding a false.
    Club().DownloadWXGameClubData(true);
    EXPECT_TRUE(states.empty());
    EXPECT_FALSE(GameClubDataMgr::CanShowShareBtn());
}

TEST_F(GameClubDataTest, AskingGrantsTheScopeOnceAndFetchesTheClubData) {
    WebGLMiniGame::StandinMiniGameHost& host = Host();
    Cfg({{1, 10}});  // no task types: the host is asked for nothing
    EXPECT_EQ(states, std::vector<bool>{false});  // a new configuration never prompts
    EXPECT_TRUE(host.askedScopes.empty());
    host.authorizeSucc = true;
    Club().DownloadWXGameClubData(true);
    EXPECT_EQ(host.askedScopes, std::vector<std::string>{GameClubDataMgr::kScope});
    EXPECT_EQ(states, (std::vector<bool>{false, true}));
    EXPECT_TRUE(Club().AuthorizeState());
    // One fetch with an empty type list: the configuration left both arrays present but empty, and
    // only absent arrays stop Download.
    ASSERT_EQ(host.askedTypes.size(), 1u);
    EXPECT_TRUE(host.askedTypes[0].empty());
    // Granted for the rest of the run: no more asking, the state survives a logout.
    Club().OnRoleLogout();
    // The event comes from the remembered authorisation and is raised before Download finds the
    // arrays gone, so the state is true although nothing is fetched.
    Club().DownloadWXGameClubData(true);
    EXPECT_EQ(host.askedScopes.size(), 1u);
    EXPECT_EQ(states.back(), true);
    EXPECT_EQ(host.askedTypes.size(), 1u);  // the arrays went with the logout
}

TEST_F(GameClubDataTest, TheGoButtonsRoadEndsInTheSettingsPageOrAPrivacyRefusal) {
    WebGLMiniGame::StandinMiniGameHost& host = Host();
    std::vector<int32_t> outcomes;
    host.settingsResult = true;
    // The scope has not been granted, so the road runs on to the settings page, whose true answer
    // reaches the callback as 1. The checks follow directly, so the scripted host has to answer
    // within the call.
    Club().Authorize([&](int32_t o) { outcomes.push_back(o); });
    EXPECT_EQ(host.settingsOpened, 1);
    host.privacyNeeded = 1;
    host.privacyAccepted = false;
    // The refusal is reported as 2 before the scope is looked at.
    Club().Authorize([&](int32_t o) { outcomes.push_back(o); });
    EXPECT_EQ(outcomes, (std::vector<int32_t>{1, 2}));
    host.privacyNeeded = 7;  // an answer the road does not know ends it
    Club().Authorize([&](int32_t o) { outcomes.push_back(o); });
    // Still two outcomes: the callback was not called at all, not even with 0.
    EXPECT_EQ(outcomes.size(), 2u);
}

TEST_F(GameClubDataTest, TheClubDataGoesOnlyToAnAddressASecretMayGoTo) {
    Host();
    struct Row {
        const char* path;
        bool sent;
    };
    // Encrypted transport passes, and so does plain HTTP to the local machine. Plain HTTP to
    // another host and an empty path both give no address.
    for (const Row& r : {Row{"https://club.example/report", true}, Row{"http://127.0.0.1:8080/report", true},
                         Row{"http://club.example/report", false}, Row{"", false}}) {
        const std::string info = std::string(R"({"EncKey":"k","Platform":[{"Name":"mini","WXUploadGameClubDataPath":")") + r.path + R"("}]})";
        // Assigns over the shared instance, so each row sees its own path; the default
        // configuration is put back after the loop.
        PlatformConfigMgr::Instance() = PlatformConfigMgr([info](std::string_view) { return std::optional<std::string>(info); }, "mini");
        const std::optional<std::string> url = Club().UploadUrl("s+g", "i/v");
        EXPECT_EQ(url.has_value(), r.sent) << r.path;
        if (url) {
            // rfind with position 0 tries only the start of the string, so this is a prefix test.
            // The world id's value is left open.
            EXPECT_EQ(url->rfind(std::string(r.path) + "?roleID=" + std::to_string(Player().roleid) + "&worldID=", 0), 0u) << *url;
            // Raw, the + would commonly be read back as a space by a query parser and the
            // signature would no longer match.
            EXPECT_NE(url->find("&signature=s%2Bg&iv=i%2Fv&appID="), std::string::npos) << *url;
        }
    }
    PlatformConfigMgr::Instance() = PlatformConfigMgr();
}

TEST_F(GameClubDataTest, TheFetchedClubDataIsUploadedByItsRoutineAndAFailedAnswerShowsTheTip) {
    WebGLMiniGame::StandinMiniGameHost& host = Host();
    host.clubData = "enc";
    host.authorizeSucc = true;
    RecordingHttp* http = RecordingHttp::Install();
    const std::string info = R"({"EncKey":"k","Platform":[{"Name":"mini","WXUploadGameClubDataPath":"https://club.example/report"}]})";
    PlatformConfigMgr::Instance() = PlatformConfigMgr([info](std::string_view) { return std::optional<std::string>(info); }, "mini");
    // Already starts a download, but without permission to prompt, so no request is made until the
    // call on the next line grants the scope.
    Cfg({{1, 10}}, {{3, 0}});
    Club().DownloadWXGameClubData(true);
    // No Frame() has run yet: the routine gets as far as its request as soon as it is started, and
    // only the wait for the answer needs a further step.
    ASSERT_EQ(http->calls.size(), 1u);
    EXPECT_NE(http->calls[0].url.find("&signature=sig1&iv=iv1&"), std::string::npos) << http->calls[0].url;
    // The club data is the body itself, not a form field.
    EXPECT_TRUE(http->calls[0].rawBody);
    EXPECT_FALSE(http->calls[0].hasForm);
    EXPECT_EQ(http->calls[0].body, "enc");
    EXPECT_EQ(http->calls[0].contentType, GameClubDataMgr::kUploadContentType);
    const size_t tips = Tips().size();
    // Any result other than 0 counts as a failure; the body is not looked at, so nullopt will do.
    http->calls[0].callback(1, std::nullopt);
    EXPECT_EQ(Tips().size(), tips);  // the routine reads the answer on its next step
    Frame();
    ASSERT_EQ(Tips().size(), tips + 1);
    EXPECT_EQ(Tips().back(), TextConfigMgr::Instance().GetText(GameClubDataMgr::kTextUploadFailed));
    // A success shows nothing; empty club data sends nothing.
    Club().DownloadWXGameClubData(false);
    ASSERT_EQ(http->calls.size(), 2u);
    http->calls[1].callback(0, std::string());
    Frame();
    EXPECT_EQ(Tips().size(), tips + 1);
    // The host still answers, but with nothing to send the routine ends before it builds an
    // address.
    host.clubData.clear();
    Club().DownloadWXGameClubData(false);
    Frame();
    EXPECT_EQ(http->calls.size(), 2u);
    // The HTTP recorder and the platform configuration are shared by the whole process, so both
    // are taken back before the next test.
    WukGame::DHttpRequest::Unregist();
    PlatformConfigMgr::Instance() = PlatformConfigMgr();
}

}  // namespace
}  // namespace KyvGame::ShopTest
