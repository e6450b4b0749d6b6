// The mini-game's share and subscription over a recording mini-game host.

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/app/GameTime.h"
#include "core/app/GameTimer.h"
#include "core/app/LogTestSinks.h"
#include "core/services/BaseConfigInfo.h"
#include "core/util/TimeUtil.h"
#include "net/http/DHttpRequest.h"
#include "platform/minigame/MiniGameLib.h"
#include "platform/standin/StandinMiniGameHost.h"
#include "protocol/schema/catalogue.h"
#include "session/SessionTestUtil.h"
#include "session/login/AccountAuthMgr.h"
#include "session/login/WorldDirMgr.h"
#include "session/platforminfo/PlatformConfigMgr.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"
#include "session/wechat/WXShare.h"
#include "session/wechat/WXSubscribe.h"

namespace KyvGame::SessionTest {
namespace {

// A share as the tests compare it: "title|image|image id|query".
std::string ShareText(const WebGLMiniGame::StandinMiniGameHost::Share& share) {
    // The short name comes first here and the query last, so a prefix check on this text can leave
    // the query out.
    return share.title + "|" + share.imageUrl + "|" + share.imageUrlId + "|" + share.query;
}

// Stands in for the network: it records the address and keeps the callback without calling it. A
// test therefore decides when and with what result a request ends, through callbacks at the same
// index as urls.
struct RecordingHttp : WukGame::IHttpRequest {
    void Request(const std::string& url, const Engine::WebForm*, WukGame::HttpCallBack cb, int32_t, bool) override {
        urls.push_back(url);
        callbacks.push_back(std::move(cb));
    }
    std::vector<std::string> urls;
    std::vector<WukGame::HttpCallBack> callbacks;
};

// Gives each test a fresh recording host, cleared share and subscription state and a fixed server
// clock. The managers are singletons, so whatever a test leaves in them would otherwise reach the
// next one.
class WeChatTest : public SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        auto h = std::make_unique<WebGLMiniGame::StandinMiniGameHost>();
        // The subscription dialogs are only recorded: their answers never come.
        h->subscribeErr = "not answered";
        // The raw pointer must be taken before the move below hands the host over. It is usable
        // only until TearDown unregisters the host.
        host = h.get();
        WebGLMiniGame::MiniGameLib::RegistImp(std::move(h));
        WXSubscribeDataMgr::Instance().ResetForTests();
        WXShareDataMgr::Instance().ClearData();
        // After the clearing, an empty push leaves the manager with usage data that holds no
        // entries.
        WXShareDataMgr::Instance().NotifyWeChatShareData(net::CSNotifyWeChatShareData{});
        // The tests count from this second: it is the invite_time expected in the share query and
        // the LastSubscribeTime expected after a report.
        TimeUtil::SetServerTime(1000000, 0);
    }
    void TearDown() override {
        WebGLMiniGame::MiniGameLib::Unregist();
        WukGame::DHttpRequest::Unregist();
        // Hooks set by the tests capture local variables by reference, so they must be gone before
        // another test can trigger them.
        WXShareHooks::ResetAll();
        WXSubscribeDataMgr::Instance().ResetForTests();
        // These texts are static configuration. Left filled, they would replace the default title
        // and image that another test expects.
        WukGame::BaseConfigInfo::ShareUrls.clear();
        WukGame::BaseConfigInfo::ShareUrlIds.clear();
        WukGame::BaseConfigInfo::ShareDescs.clear();
        SessionFixture::TearDown();
    }

    // Pushes a configuration with a single share item and its two limits, per day and per battle.
    static void Config(uint32_t id, uint32_t daily, uint32_t battle) {
        net::CSNotifyWeChatShareConfig cfg;
        cfg.Count = 1;
        cfg.List[0].ID = id;
        cfg.List[0].Type = 1;
        cfg.List[0].DailyShareCnt = daily;
        cfg.List[0].BattleShareCnt = battle;
        WXShareDataMgr::Instance().NotifyWeChatShareConfig(cfg);
    }
    // Pushes the shares already made for one item. CheckCouldUse weighs these counts against the
    // limits given to Config.
    static void Used(uint32_t id, uint32_t daily, uint32_t battle) {
        net::CSNotifyWeChatShareData data;
        data.Cnt = 1;
        data.List[0].ID = id;
        data.List[0].DailyShareCnt = daily;
        data.List[0].BattleShareCnt = battle;
        WXShareDataMgr::Instance().NotifyWeChatShareData(data);
    }
    // Builds a configuration with one channel and the given pairs of type and template. The
    // channel carries the current platform's name, so that the manager finds the templates for
    // this platform. The push is a local variable that ends with this helper; the manager works
    // from its own configuration object afterwards.
    static void Subscribe(uint32_t allow, const std::vector<std::pair<int32_t, std::string>>& templates) {
        net::CSNotifyWechatSubscribeCfg cfg;
        cfg.AllowAuthTimeRange = allow;
        cfg.ChannelCnt = 1;
        cfg.ChannelList[0].ChannelID = WukGame::BaseConfigInfo::PlatformName;
        cfg.ChannelList[0].TemplateCnt = static_cast<uint32_t>(templates.size());
        for (size_t i = 0; i < templates.size(); ++i) {
            cfg.ChannelList[0].TemplateIDList[i].Type = templates[i].first;
            cfg.ChannelList[0].TemplateIDList[i].TemplateID = templates[i].second;
        }
        WXSubscribeDataMgr::Instance().UpdateWXSubscribeCfg(&cfg);
    }

    WebGLMiniGame::StandinMiniGameHost* host = nullptr;
};

// With limits of 3 a day and 1 a battle, a count that equals its limit already blocks: 0/1 fails
// on the battle limit and 3/0 on the daily one. An item without a configuration is not usable,
// while one without a usage entry counts as unused.
TEST_F(WeChatTest, ShareIsUsableBelowBothLimits) {
    struct Case {
        bool config;
        bool entry;
        uint32_t daily, battle;
        bool usable;
    } cases[] = {
        {false, false, 0, 0, false}, {true, false, 0, 0, true}, {true, true, 0, 0, true},
        {true, true, 0, 1, false},   {true, true, 3, 0, false},
    };
    for (const Case& c : cases) {
        WXShareDataMgr::Instance().ClearData();
        if (c.config) Config(4, 3, 1);
        // Usage for item 99 stands for a push that says nothing about item 4.
        Used(c.entry ? 4 : 99, c.daily, c.battle);
        EXPECT_EQ(WXShareDataMgr::Instance().CheckCouldUse(4), c.usable) << c.daily << "/" << c.battle;
    }
}

TEST_F(WeChatTest, ShareWithoutTextsUsesTheDefaultsAndTheInviterQuery) {
    // With a fresh world directory and nobody logged in, the server and role ids in the query are
    // all 0.
    WorldDirMgr::Instance() = WorldDirMgr();
    WXShareMgr::Instance().ShareByType(1);
    ASSERT_EQ(host->shares.size(), 1u);
    EXPECT_EQ(ShareText(host->shares[0]), "分享|" + WXShareMgr::DefaultImageUrl + "|" + WXShareMgr::DefaultImageUrlId +
                                   "|inviter_type=1&invite_time=1000000&inviter_svrid=0&inviter_roleid=0&inviter_svrid=0&");
    PlayerData& player = Login(88);
    player.WorldID = 6;
    // The query names inviter_svrid twice. The one checked here follows the role id and takes the
    // player's WorldID, 6.
    EXPECT_NE(WXShareMgr::BuildQuery(1).find("inviter_roleid=88&inviter_svrid=6&"), std::string::npos);
}

// After a share the item is used in the battle once the configured delay has passed, with its tip.
TEST_F(WeChatTest, ASharedBattleItemIsUsedAfterTheDelay) {
    std::vector<std::string> used;
    WXShareHooks::UseBattleProp = [&used](uint32_t skill, uint32_t key, uint32_t item) {
        used.push_back(std::to_string(skill) + "," + std::to_string(key) + "," + std::to_string(item));
    };
    WXShareDataMgr::Instance().OnBattleWXUseProp(999);  // no goods config: nothing
    WXShareDataMgr::Instance().OnBattleWXUseProp(kHeroBox);
    // Each round moves the game time by 0.1 seconds and then lets the timers run. Four rounds,
    // about 0.4 seconds, must be too early, and two more, about 0.6 seconds in total, must be
    // enough.
    auto frames = [this](int count) {
        for (int i = 0; i < count; ++i) {
            Tick(0.1f);
            GameTime::StartFrame();
            GameTimerMgr::Instance().Update();
        }
    };
    frames(4);
    EXPECT_TRUE(used.empty());
    EXPECT_TRUE(tips.empty());
    frames(2);
    // The record reads skill, key, item: skill 500, key 0, item 11. A single element also shows
    // that item 999 was not used.
    EXPECT_EQ(used, std::vector<std::string>{"500,0,11"});
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_NE(tips[0].find("20641011"), std::string::npos) << tips[0];
}

TEST_F(WeChatTest, BuildListsPickOneIndexBelowTheShortestList) {
    WukGame::BaseConfigInfo::ShareUrls = "u0|u1|u2";
    WukGame::BaseConfigInfo::ShareUrlIds = "i0|i1";
    WukGame::BaseConfigInfo::ShareDescs = "d0|d1|d2|d3";
    std::vector<size_t> bounds;
    // The lists hold 3, 2 and 4 texts, so the index is drawn once with bound 2, and the hook
    // returns 1. Title, image and image id then all come from position 1: d1, u1, i1.
    WXShareHooks::RandomIndex = [&](size_t n) {
        bounds.push_back(n);
        return n - 1;
    };
    WXShareMgr::Instance().ShareByType(1);
    EXPECT_EQ(bounds, (std::vector<size_t>{2}));
    ASSERT_EQ(host->shares.size(), 1u);
    // Searching backwards from position 0 makes this a prefix test; the query behind the last bar
    // is not compared.
    EXPECT_EQ(ShareText(host->shares[0]).rfind("d1|u1|i1|", 0), 0u) << ShareText(host->shares[0]);
}

TEST_F(WeChatTest, SubscriptionAsksOncePerRangeUnlessTheMainSwitchIsOn) {
    Login(5);
    Subscribe(86400, {{1, "a"}, {2, "x"}});
    auto& save = ClientSaveData::Instance().GetSaveData<ActorSaveData>();
    // Only 3600 of the 86400 seconds have passed since the last request, so the touch must stay
    // silent.
    save.LastSubscribeTime = 1000000 - 3600;
    WXSubscribeDataMgr::Instance().OnWXTouch(1, 1);
    EXPECT_TRUE(host->subscribeRequests.empty());
    // A main switch reported by the host lets it ask again.
    host->subscribeMainSwitch = true;
    WXSubscribeDataMgr::Instance().OnGetWXSubscribeSetting();
    // The host's answer to the setting request arrives only when it is pumped; without this the
    // switch would still be off.
    host->Pump();
    WXSubscribeDataMgr::Instance().OnWXTouch(1, 1);
    // Only the template of type 1 is asked for; "x" belongs to type 2.
    EXPECT_EQ(host->subscribeRequests, (std::vector<std::vector<std::string>>{{"a"}}));
    // A type without templates asks nothing.
    WXSubscribeDataMgr::Instance().OnWXTouch(1, 3);
    EXPECT_EQ(host->subscribeRequests.size(), 1u);
    // Long enough ago, the time range lets it ask.
    host->subscribeMainSwitch = false;
    WXSubscribeDataMgr::Instance().OnGetWXSubscribeSetting();
    host->Pump();
    save.LastSubscribeTime = 1000000 - 90000;
    WXSubscribeDataMgr::Instance().OnWXTouch(1, 2);
    EXPECT_EQ(host->subscribeRequests.size(), 2u);
}

TEST_F(WeChatTest, ChoicesAreReportedByKindAndTheRequestTimeStored) {
    Login(5);
    auto http = std::make_unique<RecordingHttp>();
    // Taken before the move, as the request object belongs to DHttpRequest afterwards.
    RecordingHttp* rec = http.get();
    WukGame::DHttpRequest::RegistImp(std::move(http));
    Subscribe(86400, {{1, "a"}, {1, "b"}, {1, "c"}});
    WXSubscribeDataMgr::Instance().OnWXSubscripe("", {{"a", "accept"}, {"b", "accept"}, {"c", "ban"}});
    ASSERT_EQ(rec->urls.size(), 1u);
    EXPECT_NE(rec->urls[0].find("subscribeMessage/subscribeMessage.php?isNotSubscripe=1&channalName="), std::string::npos)
        << rec->urls[0];
    // Templates with the same choice are joined by a comma, which appears as %2C in the address.
    // Kinds nobody chose stay in the address with an empty value.
    EXPECT_NE(rec->urls[0].find("&accept=a%2Cb&reject=&ban=c&filter="), std::string::npos) << rec->urls[0];
    EXPECT_EQ(ClientSaveData::Instance().GetSaveData<ActorSaveData>().LastSubscribeTime, 1000000);
    // An error from the host reports nothing.
    WXSubscribeDataMgr::Instance().OnWXSubscripe("10001", {{"a", "fail"}});
    EXPECT_EQ(rec->urls.size(), 1u);
    // A failed report is a warning naming the result.
    uint32_t oldLevel = 0;
    // The level is read back bit by bit so that it can be restored. The bits 1, 2, 4, 8 and 16 add
    // up to the 31 set below, which turns all five on.
    for (uint32_t bit : {1u, 2u, 4u, 8u, 16u}) oldLevel |= WukGame::BLogger::IsSetLevel(bit) ? bit : 0u;
    WukGame::BLogger::SetLevel(31);
    auto* blog = KyvGame::testing::InstallBLogSink();
    // Plays the network's part: a result of 1 with no response body.
    rec->callbacks[0](1, std::nullopt);
    // Restored before the checks, because a failing ASSERT leaves the test at once and would keep
    // the level at 31 for later tests.
    WukGame::BLogger::SetLevel(oldLevel);
    ASSERT_FALSE(blog->events.empty());
    EXPECT_NE(blog->events[0].Message.find("ErrCode:NetworkErrorErrMsg:"), std::string::npos) << blog->events[0].Message;
}

// The first case is cut right before "auth". In the second the host's own "auth" is passed over
// and "Auth" matches despite its capital. A path without the word comes back unchanged.
TEST_F(WeChatTest, ServiceBaseIsTheAuthPathBeforeAuth) {
    const std::pair<const char*, const char*> cases[] = {
        {"https://h.example/login/auth.php", "https://h.example/login/"},
        {"https://auth.example/login/Auth.php", "https://auth.example/login/"},
        {"https://h.example/plain", "https://h.example/plain"},
    };
    for (const auto& [path, base] : cases) EXPECT_EQ(WXSubscribeDataMgr::BaseOfAuthPath(path), base) << path;
}

}  // namespace
}  // namespace KyvGame::SessionTest
