// Rewarded adverts without servers: the library's success and error messages, the interval and the
// free-advert ticket of ShowAd, the finish sent again after a reconnect, and the watch data's pushes.
#include "features/shop/AdDataMgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/schema/EventActivity.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/services/CoreHooks.h"
#include "core/services/DPlatform.h"
#include "core/services/PlatformTestUtil.h"
#include "core/util/StackTrace.h"
#include "features/shop/ActivityDataMgr.h"
#include "features/shop/ShopTestFakes.h"
#include "features/shop/ShopTestUtil.h"
#include "features/shop/ShopUtil.h"
#include "platform/CrashReport.h"
#include "platform/DWukLib.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/player/PrivilegeDataMgr.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"
#include "ui/common/ADBoxWindows.h"
#include "ui/common/CommonDialogs.h"

namespace KyvGame::ShopTest {
namespace {

using net::netMacros;

// The fixed server time SetUp installs. Times in the tests are offsets from it, so a last watch at
// kNow - 30 under an interval of 60 leaves 30 seconds to wait whenever the test runs.
constexpr int64_t kNow = 1700000000;
// The JSON texts in the tests spell this number and kAdBooty's out by hand, as "Extra":"2" and
// "Extra":"7", so a change here has to be made in those strings too.
constexpr int32_t kAdGold = 2;
constexpr int32_t kAdBooty = 7;
constexpr int32_t kAdTypeDoubleResult = static_cast<int32_t>(ResDef::AdType::AD_TYPE_DOUBLE_BATTLE_RESULT);
constexpr uint32_t kTicketItem = 3001;  // any item the server names as the free-advert ticket

// Crash reporter that keeps what it is told. ReportException adds one entry to each vector, so
// reports[i] and stackTraces[i] belong to the same call. DCrashReport owns the object after
// registration and the fixture keeps a plain pointer to it.
struct RecordingCrashReport final : WukGame::ICrashReport {
    std::vector<std::pair<std::string, std::string>> reports;
    std::vector<std::string> stackTraces;  // one per report
    void Init(const std::string&, bool, const std::string&, const std::string&) override {}
    void SetUserID(const std::string&) override {}
    void ReportException(const std::string& exception, const std::string& message, const std::string& stackTrace) override {
        reports.emplace_back(exception, message);
        stackTraces.push_back(stackTrace);
    }
    void AddSceneData(const std::string&, const std::string&) override {}
};

// The rewarded-video library: what it was asked to play and to preload.
struct RecordingAdLib final : WukGame::IWukAdLib {
    std::vector<std::string> shown;
    std::vector<std::pair<std::string, std::string>> prepared;
    // The callback interface is dropped, so no result comes back from this library by itself. A
    // test that needs one calls OnSuccess, OnError or OnCloseAd on the manager.
    void Init(WukGame::ADCallbackInterface*) override {}
    void ShowVideoAd(const std::string& param) override { shown.push_back(param); }
    bool HaveAdLib() override { return true; }
    void LoadAdReadyEvent(const std::string&) override {}
    void PrepareGameLoadAd(const std::string& codeIds, const std::string& extra) override { prepared.emplace_back(codeIds, extra); }
};

// Splits at each newline and keeps empty pieces: "a\nb" gives two lines, "a\n" gives "a" and an
// empty one, and an empty text gives one empty line. The stack trace comparison counts frames by
// these lines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    // The comparison includes equality so that the piece after a final newline is kept. At start
    // == size substr is still valid and returns an empty text, and the failed find then ends the
    // loop.
    while (start <= text.size()) {
        const size_t end = text.find('\n', start);
        out.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}

// Fixture that puts a recorder at each end of the advert manager: packets sent, calls to the
// platform library, crash reports, tips and UI events. Tests push server data through Configs and
// WatchData, call the manager as the UI or the library would, and compare the recorded lists. The
// manager is a singleton, so a test that changes the platform or the SDK settings has to put them
// back and run InitEnvCondition or RestartForTests again.
class AdDataMgrTest : public ShopFixture {
protected:
    void SetUp() override {
        // Installed before the base class sets up, so the recorder is in place for anything that
        // step sends. The result is kept because TearDown may uninstall only what was installed,
        // and tests that read packets assert on it first.
        sends = sent.Install();
        ShopFixture::SetUp();
        SetServerNow(kNow);
        lib = RecordingWukLib::Install();
        lib->sdk = false;
        auto crash = std::make_unique<RecordingCrashReport>();
        // The plain pointer has to be taken before the move on the next line, which leaves the
        // unique_ptr empty.
        crashes = crash.get();
        WukGame::DCrashReport::RegistImp(std::move(crash));
        WukGame::DCrashReport::Init("test", "1");
        AdDataMgr& ads = AdDataMgr::Instance();
        ads.Init();
        ads.InitEnvCondition();
        OpenAdvertActivity();
        CoreHooks::ShowTipMsg = [this](const std::string& text) { tips.push_back(text); };
        GameEvent::AddListener(IADLogic_Event::AdPlayFail(), EventListener::Callable(this, [this] { ++playFails; }));
        GameEvent::AddListener(IADLogic_Event::AdWatchNotify(),
                               EventListener::Callable(this, [this](ResDef::AdType t) { watched.push_back(static_cast<int32_t>(t)); }));
        GameEvent::AddListener(IADLogic_Event::OnADDataChange(), EventListener::Callable(this, [this] { ++dataChanges; }));
        GameEvent::AddListener(ICommUI_Event::ShowWaitUI(), EventListener::Callable(this, [this](uint32_t seq) { waits.push_back(seq); }));
        GameEvent::AddListener(ICommUI_Event::FinWaitUI(), EventListener::Callable(this, [this](uint32_t seq) { finished.push_back(seq); }));
        GameEvent::AddListener(ICommUI_Event::ShowCommonButtonTipUI(),
                               EventListener::Callable(this, [this](const std::shared_ptr<CommonButtonTipUIParam>& p) { dialogs.push_back(p); }));
    }
    void TearDown() override {
        // Undoes the registrations of SetUp before the base class tears down. The advert library
        // and the platform are not handled here: the tests that register them also unregister
        // them.
        WukGame::DCrashReport::ResetForTests();
        WukGame::DCrashReport::Unregist();
        WukGame::DWukLib::Unregist();
        if (sends) sent.Uninstall();
        ShopFixture::TearDown();
    }

    // Opens the advert activity by calling the activity manager's handler directly. The window
    // runs from 0 to one day after kNow, so a test may move the clock forward by seconds, as the
    // ticket test does by 40, and stay inside it.
    static void OpenAdvertActivity() {
        auto pkg = Pkg(netMacros::CS_CMD_NOTIFY_ACTIVITY_OPEN_CONFIG);
        net::CSNotifyActivityOpenConfig& msg = *pkg->Body->NotifyActivityOpenConfig();
        msg.ActivityCount = 1;
        msg.ActivityList[0].ActivityID = 1;
        msg.ActivityList[0].ActivityType = 3;  // ACTIVITY_TYPE_WATCH_AD
        msg.ActivityList[0].OpenTime = 0;
        msg.ActivityList[0].EndTime = static_cast<uint32_t>(kNow + 86400);
        ActivityDataMgr::Instance().OnActivityOpenConfig(CSMsgResult::NoError, pkg.get());
    }
    // One advert type of a config push, written as an aggregate in field order: {kAdGold, 5, 60}
    // is five watches with an interval of 60 seconds, and {kAdGold} alone keeps five watches, no
    // interval, no ticket and no parameters.
    struct Cfg {
        int32_t type;
        int32_t maxWatch = 5;
        int32_t interval = 0;
        int32_t freeItem = 0;
        std::vector<std::string> params = {};  // ShowAdParam from entry 0 on
        uint8_t preload = 0;
        uint8_t import = 0;
    };
    // Builds a config push from the list and delivers it like a server message. The caller has to
    // keep the number of entries within AdTypeConfigDataList; only the parameter texts are cut to
    // the size of their array.
    static void Configs(const std::vector<Cfg>& cfgs) {
        auto pkg = Pkg(netMacros::CS_CMD_NOTIFY_AD_CONFIG_DATA);
        net::CSNotifyAdConfigData& msg = *pkg->Body->NotifyAdConfigData();
        msg.AdTypeCount = static_cast<int32_t>(cfgs.size());
        for (size_t i = 0; i < cfgs.size(); ++i) {
            net::CSAdConfigDataEntry& e = msg.AdTypeConfigDataList[i];
            e.AdType = cfgs[i].type;
            e.MaxWatchNum = cfgs[i].maxWatch;
            e.WatchInterval = cfgs[i].interval;
            e.FreeAdItemId = cfgs[i].freeItem;
            for (size_t k = 0; k < cfgs[i].params.size() && k < e.ShowAdParam.size(); ++k) e.ShowAdParam[k] = cfgs[i].params[k];
            e.IsPreLoad = cfgs[i].preload;
            e.IsImport = cfgs[i].import;
        }
        Deliver(*pkg);
    }
    // One advert type of a watch data push: {kAdGold, 1, kNow - 30} means one watch done, the last
    // of them 30 seconds before the test's clock.
    struct Watch {
        int32_t type;
        int32_t watched;
        int64_t lastWatch;
    };
    // Delivers the watch data as a server push. It carries no limits: how many watches remain
    // follows from the MaxWatchNum of the config, so tests push Configs first.
    static void WatchData(const std::vector<Watch>& data) {
        auto pkg = Pkg(netMacros::CS_CMD_NOTIFY_AD_DATA);
        net::CSNotifyAdData& msg = *pkg->Body->NotifyAdData();
        msg.AdTypeCount = static_cast<int32_t>(data.size());
        for (size_t i = 0; i < data.size(); ++i) {
            msg.AdTypeDataList[i].AdType = data[i].type;
            msg.AdTypeDataList[i].WatchNum = data[i].watched;
            msg.AdTypeDataList[i].LastWatchTime = static_cast<uint32_t>(data[i].lastWatch);
        }
        Deliver(*pkg);
    }
    // (type, action) of every watch log sent.
    std::vector<std::pair<int32_t, int32_t>> WatchLogs() const {
        std::vector<std::pair<int32_t, int32_t>> out;
        // In the tests below action 1 follows a library error, 2 a finish, 3 a pass by the
        // privilege, and 4 a closed advert or the dialog's watch button.
        for (const auto& p : sent.Of(netMacros::CS_CMD_WATCH_AD_LOG_REQ))
            out.emplace_back(p->Body->WatchAdLogReq()->AdType, p->Body->WatchAdLogReq()->ActionType);
        return out;
    }
    // The advert types of the finish requests in sending order. Repeats are kept, so a finish sent
    // again after a reconnect shows as a second entry.
    std::vector<int32_t> Finishes() const {
        std::vector<int32_t> out;
        for (const auto& p : sent.Of(netMacros::CS_CMD_FIN_WATCH_AD_REQ)) out.push_back(p->Body->FinWatchAdReq()->AdType);
        return out;
    }
    // Wraps msg in the library's outer JSON without escaping it. Since msg is itself JSON held in
    // a string, the caller writes its quotes as \": {\"Extra\":\"7\"} becomes
    // {"ret":"0","msg":"{\"Extra\":\"7\"}"}, which takes one parse for the outer object and
    // another for msg.
    static std::string Success(const std::string& msg) { return R"({"ret":"0","msg":")" + msg + R"("})"; }
    // Expected tips are read from the same text table by id, so a reworded text does not break the
    // tests; only a different id or argument does.
    static std::string Tip(int32_t id) { return TextConfigMgr::Instance().GetText(id); }
    template <class A>
    static std::string Tip(int32_t id, const A& arg) {
        return TextConfigMgr::Instance().GetText(id, arg);
    }

    SentPackets sent;
    // Whether the packet recorder could be installed. Without it the lists of sent packets would
    // be empty and checks that nothing was sent would pass for no reason.
    bool sends = false;
    RecordingWukLib* lib = nullptr;
    // Not owned: the object belongs to DCrashReport, so the pointer is good only until TearDown
    // unregisters it.
    RecordingCrashReport* crashes = nullptr;
    std::vector<std::string> tips;
    std::vector<int32_t> watched;
    // The ids of all wait overlays put up and taken down, not only the advert's. A finish request
    // shows its own, which is why some tests check just the first entry.
    std::vector<uint32_t> waits, finished;
    std::vector<std::shared_ptr<CommonButtonTipUIParam>> dialogs;
    // The counters and lists start empty in each test because the test framework builds a new
    // fixture object for each one. Within a test they add up unless it clears them.
    int playFails = 0;
    int dataChanges = 0;
};

// Runs the texts the library may hand to OnSuccess through one table. No ShowAd comes before them,
// so the advert that gets finished can only have been read from Extra.
TEST_F(AdDataMgrTest, TheLibrarysSuccessMessageFinishesOnlyTheAdvertItsExtraNames) {
    ASSERT_TRUE(sends) << "the game client sends through the recorder";
    struct Case {
        const char* name;
        std::string param;
        const char* log;          // a line written, or none
        // An empty optional demands that no tip is shown at all. That differs from the cases that
        // expect the failure tip formatted with an empty message.
        std::optional<std::string> tip;
        int32_t finished;         // the advert finished, 0 for none
    };
    const std::vector<Case> cases = {
        {"not JSON", "no json", "parse json failed: no json", Tip(ShopText::kParseCreateOrderJsonError), 0},
        {"no ret", R"({"msg":"x"})", "parse json failed no ret key {", std::nullopt, 0},
        {"empty msg", Success(""), nullptr, Tip(ShopText::kPlayVideoAdFailed, std::string()), 0},
        {"msg without Extra", Success(R"({\"Other\":\"7\"})"), nullptr, Tip(ShopText::kPlayVideoAdFailed, std::string()), 0},
        {"Extra not a number", Success(R"({\"Extra\":\"seven\"})"), "parse json failed no ret key:", std::nullopt, 0},
        {"msg not JSON", Success("plain"), "parse json failed no ret key:", std::nullopt, 0},
        {"Extra names the advert", Success(R"({\"Extra\":\"7\"})"), nullptr, std::nullopt, kAdBooty},
        {"the ret value plays no part", R"({"ret":"5","msg":"{\"Extra\":\"7\"}"})", nullptr, std::nullopt, kAdBooty},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sent.Clear();
        tips.clear();
        lib->deals.clear();
        finished.clear();
        // The log is not cleared between cases, and two of them write the same line, so each case
        // compares with the count taken just before its call.
        const int before = c.log ? LogCount(c.log) : 0;
        AdDataMgr::Instance().OnSuccess(c.param);
        if (c.log) {
            EXPECT_EQ(LogCount(c.log), before + 1);
        }
        EXPECT_EQ(tips, c.tip ? std::vector<std::string>{*c.tip} : std::vector<std::string>{});
        // The advert's overlay goes first, whatever the message.
        ASSERT_FALSE(finished.empty());
        EXPECT_EQ(finished.front(), AdDataMgr::kWaitShowAdSeqId);
        if (c.finished != 0) {
            // A good message has four effects: a log with action 2, a finish request, an ADView
            // notice to the platform library, and a flag that stays set until the finish is
            // answered. The first three are kept in separate lists, so their order among each
            // other is not checked.
            EXPECT_EQ(WatchLogs(), (std::vector<std::pair<int32_t, int32_t>>{{c.finished, 2}}));
            EXPECT_EQ(Finishes(), std::vector<int32_t>{c.finished});
            EXPECT_EQ(lib->deals, (std::vector<std::pair<int32_t, std::string>>{{1000, R"({"CustomDataType":"ADView"})"}}));
            EXPECT_TRUE(AdDataMgr::Instance().IsPlayAdSuc());
        } else {
            EXPECT_TRUE(WatchLogs().empty());
            EXPECT_TRUE(Finishes().empty());
            EXPECT_TRUE(lib->deals.empty());
        }
    }
}

TEST_F(AdDataMgrTest, AWatchWithinTheIntervalIsRefusedWithTheSecondsLeftOrTooOftenAfterItsStart) {
    ASSERT_TRUE(sends) << "the game client sends through the recorder";
    // Gold has 60 seconds between watches and was watched 30 seconds ago, so 60 - 30 = 30 are
    // left. Booty was watched in this very second but has no interval.
    Configs({{kAdGold, 5, 60}, {kAdBooty, 5, 0}});
    WatchData({{kAdGold, 1, kNow - 30}, {kAdBooty, 1, kNow}});
    AdDataMgr& ads = AdDataMgr::Instance();
    // The third argument only changes the wording of the refusal: true names the 30 seconds left,
    // false just says that it is too often.
    ads.ShowAd(kAdGold, R"({"Extra":"2"})", true);
    EXPECT_EQ(tips, std::vector<std::string>{Tip(ShopText::kAdReqCd, 30)});
    ads.ShowAd(kAdGold, R"({"Extra":"2"})", false);
    EXPECT_EQ(tips.back(), Tip(ShopText::kAdReqOften));
    // The start went out both times; nothing was played or recorded as started.
    EXPECT_EQ(sent.Count(netMacros::CS_CMD_START_WATCH_AD_REQ), 2u);
    EXPECT_TRUE(waits.empty());
    // The refused calls must not record a start time. A stored kNow would show that the manager
    // takes the time before it checks the interval.
    EXPECT_EQ(ads.GetLastPlayAdTime(kAdGold), 0);

    // An interval of 0 never refuses here, though the same second still counts as cooling for the screens.
    tips.clear();
    ads.ShowAd(kAdBooty, R"({"Extra":"7"})", true);
    EXPECT_TRUE(tips.empty());
    EXPECT_EQ(waits, std::vector<uint32_t>{AdDataMgr::kWaitShowAdSeqId});
    // An advert that goes on to play is announced to the platform library as ADClick; one that
    // counts as watched is announced as ADView.
    EXPECT_EQ(lib->deals, (std::vector<std::pair<int32_t, std::string>>{{1000, R"({"CustomDataType":"ADClick"})"}}));
    EXPECT_EQ(ads.GetLastPlayAdTime(kAdBooty), kNow);
    // The second argument decides whether the cooling time counts. Four of five watches are left
    // either way, so the two answers differ only because of the last watch at kNow.
    EXPECT_FALSE(ads.IsCanWatchAD(kAdBooty, true));
    EXPECT_TRUE(ads.IsCanWatchAD(kAdBooty, false));

    // No watches left: the tip and the failure event, and nothing is sent.
    WatchData({{kAdBooty, 5, kNow - 100}});
    // Five of five watches are used and the last lies 100 seconds back, so the refusal comes from
    // the count alone. The start requests stay at three: two refused for gold and one played for
    // booty.
    ads.ShowAd(kAdBooty, R"({"Extra":"7"})", true);
    EXPECT_EQ(tips, std::vector<std::string>{Tip(ShopText::kAdNoRemainCnt)});
    EXPECT_EQ(playFails, 1);
    EXPECT_EQ(sent.Count(netMacros::CS_CMD_START_WATCH_AD_REQ), 3u);
}

TEST_F(AdDataMgrTest, AFreeAdvertTicketAsksFirstThenWatchesOrSkipsWithTheTicket) {
    ASSERT_TRUE(sends) << "the game client sends through the recorder";
    Configs({{kAdBooty, 5, 0, static_cast<int32_t>(kTicketItem)}});
    WatchData({{kAdBooty, 0, 0}});
    // The amount shows up in the dialog text, so the Content check below expects the number 2.
    GiveItem(kTicketItem, 2);
    AdDataMgr& ads = AdDataMgr::Instance();
    ads.ShowAd(kAdBooty, R"({"Extra":"7"})", false);
    ASSERT_EQ(dialogs.size(), 1u);
    // The reference stays good when the second dialog is added below, because the list holds
    // shared pointers: growing it moves the pointers and not the parameter objects.
    const CommonButtonTipUIParam& dialog = *dialogs[0];
    EXPECT_EQ(dialog.Title, Tip(ShopText::kCommTip));
    EXPECT_EQ(dialog.Content, Tip(ShopText::kCurrentMovieTicket, 2));
    EXPECT_EQ(dialog.BtnName[0], Tip(ShopText::kLookAd));
    EXPECT_EQ(dialog.BtnColor[0], static_cast<CommonButtonColor>(4));
    EXPECT_EQ(dialog.BtnName[1], Tip(ShopText::kSkipAd));
    EXPECT_EQ(dialog.BtnColor[1], static_cast<CommonButtonColor>(0));
    // Nothing is played or recorded until a button is pressed.
    EXPECT_TRUE(waits.empty());
    EXPECT_EQ(ads.GetLastPlayAdTime(kAdBooty), 0);

    // Watching: the close log, the overlay, the advert, and the start time taken when it was asked.
    SetServerNow(kNow + 40);
    // The clock has moved 40 seconds since the dialog opened, so the start time of kNow checked
    // below can only have been taken in ShowAd and carried into the button's action.
    dialog.BtnAction[0]();
    EXPECT_EQ(WatchLogs(), (std::vector<std::pair<int32_t, int32_t>>{{kAdBooty, 4}}));
    EXPECT_EQ(waits, std::vector<uint32_t>{AdDataMgr::kWaitShowAdSeqId});
    EXPECT_EQ(lib->deals, (std::vector<std::pair<int32_t, std::string>>{{1000, R"({"CustomDataType":"ADClick"})"}}));
    EXPECT_EQ(ads.GetLastPlayAdTime(kAdBooty), kNow);
    // UseTicket tells how the last dialog was answered: 0 after watching, 1 after skipping.
    EXPECT_EQ(ads.UseTicket(), 0);
    EXPECT_TRUE(Finishes().empty());

    // Skipping: the watch counts as done with the ticket; no log of its own and no start time.
    sent.Clear();
    lib->deals.clear();
    // The interval is 0, so this second request is not refused although the first has just
    // recorded a start.
    ads.ShowAd(kAdBooty, R"({"Extra":"7"})", false);
    ASSERT_EQ(dialogs.size(), 2u);
    // Read after ShowAd and before the button is pressed, so the comparison below shows whether
    // skipping itself touches the start time.
    const int32_t lastBefore = ads.GetLastPlayAdTime(kAdBooty);
    dialogs[1]->BtnAction[1]();
    EXPECT_EQ(ads.UseTicket(), 1);
    EXPECT_EQ(Finishes(), std::vector<int32_t>{kAdBooty});
    // The single entry with action 2 comes from the finish request, as for an advert watched to
    // its end. The watch button's action 4 must not appear here.
    EXPECT_EQ(WatchLogs(), (std::vector<std::pair<int32_t, int32_t>>{{kAdBooty, 2}}));
    EXPECT_EQ(ads.GetLastPlayAdTime(kAdBooty), lastBefore);
}

TEST_F(AdDataMgrTest, ALibraryErrorEndsTheWaitTellsThePlayerAndReportsOnlyItsOwnFailures) {
    ASSERT_TRUE(sends) << "the game client sends through the recorder";
    Configs({{kAdGold}});
    WatchData({{kAdGold, 0, 0}});
    AdDataMgr& ads = AdDataMgr::Instance();
    // OnError and OnCloseAd carry no advert type, so their logs name the advert last asked for.
    // This call makes that gold.
    ads.ShowAd(kAdGold, R"({"Extra":"2"})", false);
    sent.Clear();
    ads.OnError(3, "no fill");
    EXPECT_EQ(finished, std::vector<uint32_t>{AdDataMgr::kWaitShowAdSeqId});
    EXPECT_EQ(tips, std::vector<std::string>{Tip(ShopText::kPlayVideoAdFailed, std::string("no fill"))});
    EXPECT_EQ(WatchLogs(), (std::vector<std::pair<int32_t, int32_t>>{{kAdGold, 1}}));
    EXPECT_EQ(playFails, 1);
    EXPECT_TRUE(crashes->reports.empty());
    // A code of 0 or below is the library's own failure: the crash reporter hears of it.
    const std::vector<std::string> here = Lines(CurrentStackTrace());
    // The sign of the code makes the difference: 3 above told the player but filed no report,
    // while -2 does both.
    ads.OnError(-2, "sdk down");
    ASSERT_EQ(crashes->reports.size(), 1u);
    EXPECT_EQ(crashes->reports[0], (std::pair<std::string, std::string>{"play ad failed", "code:-2,msg:sdk down"}));
    // The report carries the stack it was made on: one frame deeper than this test's (the handler's),
    // with this test's callers beneath.
    ASSERT_EQ(crashes->stackTraces.size(), 1u);
    const std::vector<std::string> reported = Lines(crashes->stackTraces[0]);
    // With at least three lines, the size minus 2 below is at least 1, so the comparison of
    // callers has something to compare.
    ASSERT_GE(here.size(), 3u);
    ASSERT_EQ(reported.size(), here.size() + 1) << crashes->stackTraces[0];
    // The traces are lined up from the bottom because their tops differ. If this one has 10 lines,
    // the reported one has 11 and the last 8 of each must match.
    const auto callers = static_cast<std::ptrdiff_t>(here.size() - 2);  // below the trace call and this test
    EXPECT_TRUE(std::equal(here.end() - callers, here.end(), reported.end() - callers)) << crashes->stackTraces[0];
    EXPECT_EQ(playFails, 2);
    // Closing the advert logs the close and leaves the overlay to its own time-out.
    sent.Clear();
    finished.clear();
    ads.OnCloseAd();
    EXPECT_EQ(WatchLogs(), (std::vector<std::pair<int32_t, int32_t>>{{kAdGold, 4}}));
    EXPECT_TRUE(finished.empty());
}

TEST_F(AdDataMgrTest, AReconnectSendsTheUnansweredFinishAgainForTheAdvertWatched) {
    ASSERT_TRUE(sends) << "the game client sends through the recorder";
    Configs({{kAdGold}, {kAdBooty}});
    WatchData({{kAdGold, 0, 0}, {kAdBooty, 0, 0}});
    AdDataMgr& ads = AdDataMgr::Instance();
    // The last advert asked for is gold, but the late success names the booty advert.
    ads.ShowAd(kAdGold, R"({"Extra":"2"})", false);
    // The two adverts differ on purpose. A resend that used the last advert asked for would name
    // gold, and the check for two booty entries would fail.
    ads.OnSuccess(Success(R"({\"Extra\":\"7\"})"));
    ASSERT_EQ(Finishes(), std::vector<int32_t>{kAdBooty});
    // The reconnect reaches the manager as an event and not as a direct call. If the interface
    // were absent the call would be skipped, and the next check would fail for want of a second
    // finish.
    if (auto* e = GameEvent::Get<ILoginUI>()) e->OnReconnectSuccess();
    EXPECT_EQ(Finishes(), (std::vector<int32_t>{kAdBooty, kAdBooty}));

    // Answered: the flag is cleared whatever the result, and a later reconnect sends nothing.
    auto res = Pkg(netMacros::CS_CMD_FIN_WATCH_AD_RES);
    res->Body->FinWatchAdRes()->AdType = kAdBooty;
    ads.HandleFinWatchADRes(CSMsgResult::NoError, res.get());
    EXPECT_FALSE(ads.IsPlayAdSuc());
    EXPECT_EQ(tips.back(), Tip(ShopText::kAdWatchSucc));
    EXPECT_EQ(watched, std::vector<int32_t>{kAdBooty});
    if (auto* e = GameEvent::Get<ILoginUI>()) e->OnReconnectSuccess();
    // Still two, the first finish and its one resend. A flag left set by the answer would make
    // this a third.
    EXPECT_EQ(Finishes().size(), 2u);

    // A refused finish shows its tip, raises nothing and leaves the flag cleared too.
    ads.ReqFinWatchAD(kAdBooty);
    // The same packet is used again with only its result changed, so the refusal is the one
    // difference from the accepted answer above.
    res->Body->FinWatchAdRes()->Result.Ret = 20320003;
    ads.HandleFinWatchADRes(CSMsgResult::NoError, res.get());
    EXPECT_FALSE(ads.IsPlayAdSuc());
    EXPECT_EQ(tips.back(), Tip(20320003));
    EXPECT_EQ(watched.size(), 1u);
}

TEST_F(AdDataMgrTest, ABadWatchDataPushStillEmptiesTheWatchData) {
    Configs({{kAdGold}, {kAdBooty}});
    // Gold has used two of its five watches, hence the 3 remaining below. The single data change
    // counted there comes from this push; the config push before it raises none.
    WatchData({{kAdGold, 2, kNow - 10}, {kAdBooty, 1, kNow - 10}});
    AdDataMgr& ads = AdDataMgr::Instance();
    ASSERT_NE(ads.GetAdData(kAdGold), nullptr);
    EXPECT_EQ(ads.GetADRemainCnt(kAdGold), 3);
    EXPECT_EQ(dataChanges, 1);
    // The packet is null as well as the result bad, so the handler has to empty its data before it
    // judges the result and must not read the packet. No change event is raised for it.
    ads.HandleNotifyAdData(CSMsgResult::InternalError, nullptr);
    EXPECT_EQ(ads.GetAdData(kAdGold), nullptr);
    EXPECT_EQ(ads.GetAdData(kAdBooty), nullptr);
    // Without watch data nothing counts as used, so the full five watches of the config remain.
    // The config itself survives the bad push.
    EXPECT_EQ(ads.GetADRemainCnt(kAdGold), 5);
    EXPECT_EQ(dataChanges, 1);
    // A push replaces the data whole: a type it leaves out has none.
    WatchData({{kAdBooty, 4, kNow}});
    EXPECT_EQ(ads.GetAdData(kAdGold), nullptr);
    // Five allowed minus four watched leaves one.
    EXPECT_EQ(ads.GetAdCanWatchNum(kAdBooty), 1);
    EXPECT_EQ(dataChanges, 2);
}

TEST_F(AdDataMgrTest, OnlyAnIsCloseOfOneSaysClosedButAnyOtherThanZeroHidesTheAdvert) {
    Configs({{kAdGold}, {kAdBooty}, {kAdTypeDoubleResult}});
    AdDataMgr& ads = AdDataMgr::Instance();
    struct Case {
        uint8_t isClose;
        bool canShow, closed;
    };
    // Value 2 keeps the two questions apart: CanShowAd wants exactly 0 and GetAdIsClose exactly 1.
    // Code that answered one by negating the other would pass for 0 and 1 and fail for 2.
    for (const Case c : {Case{0, true, false}, Case{1, false, true}, Case{2, false, false}}) {
        SCOPED_TRACE(static_cast<int>(c.isClose));
        auto pkg = Pkg(netMacros::CS_CMD_NOTIFY_AD_CONFIG_DATA);
        net::CSNotifyAdConfigData& msg = *pkg->Body->NotifyAdConfigData();
        msg.AdTypeCount = 1;
        msg.AdTypeConfigDataList[0].AdType = kAdGold;
        msg.AdTypeConfigDataList[0].MaxWatchNum = 5;
        msg.AdTypeConfigDataList[0].IsClose = c.isClose;
        Deliver(*pkg);
        EXPECT_EQ(ads.CanShowAd(kAdGold), c.canShow);
        EXPECT_EQ(ads.GetAdIsClose(kAdGold), c.closed);
    }
}

TEST_F(AdDataMgrTest, TheDoubleBattleResultRewardNoticeIsATipOnly) {
    std::vector<int32_t> popups;
    GameEvent::AddListener(ICommUI_Event::ShowGetRewardUI(),
                           EventListener::Callable(this, [&popups](const std::shared_ptr<net::CSBootyAwardList>& list, bool, bool, bool) {
                               // The -1 marks an event raised without a list, so it cannot be
                               // mistaken for a count of rewards.
                               popups.push_back(list ? list->AwardItemCnt : -1);
                           }));
    // Both types get the same reward packet. Gold is the contrast: it shows the popup and raises
    // the watch event besides the tip, so the empty lists of the other type are due to its type.
    for (int32_t type : {kAdTypeDoubleResult, kAdGold}) {
        SCOPED_TRACE(type);
        tips.clear();
        popups.clear();
        watched.clear();
        auto pkg = Pkg(netMacros::CS_CMD_NOTIFY_WATCH_AD);
        net::CSNotifyWatchAd& msg = *pkg->Body->NotifyWatchAd();
        msg.AdType = type;
        msg.BootyList.AwardItemCnt = 1;
        msg.BootyList.AwardItem[0].AwardItemType = 1;
        msg.BootyList.AwardItem[0].AwardItemID = 1001;
        msg.BootyList.AwardItem[0].AwardItemCnt = 3;
        Deliver(*pkg);
        EXPECT_EQ(tips.size(), 1u);
        const bool tipOnly = type == kAdTypeDoubleResult;
        EXPECT_EQ(popups, tipOnly ? std::vector<int32_t>{} : std::vector<int32_t>{1});
        EXPECT_EQ(watched, tipOnly ? std::vector<int32_t>{} : std::vector<int32_t>{type});
    }
}

// A phone build reads its platform parameter id from the SDK settings. With id 2, an advert whose
// server parameters fill only entries 0 and 1 plays with {"Extra": its type} whatever the caller
// passed, one whose entry 2 is filled plays with that entry; the code-id lists take the "CodeId" of
// entry 2 of the adverts to preload and of the main ones, each once, skipping an entry that is no
// object.
TEST_F(AdDataMgrTest, APhoneBuildsParameterIdPicksTheAdvertParameterAndTheCodeIds) {
    WukGame::DPlatform::RegistImp(std::make_unique<WukGame::Testing::FixedPlatform>(WukGame::Testing::PlatformKind{.android = true}));
    auto owned = std::make_unique<RecordingAdLib>();
    RecordingAdLib* adLib = owned.get();
    WukGame::DWukAdLib::RegistImp(std::move(owned));
    // The SDK switch and the parameter id have to be set before InitEnvCondition, which reads
    // them; a config pushed earlier would be judged by the old id.
    lib->sdk = true;
    lib->sdkCfg["AdParamId"] = "2";
    AdDataMgr& ads = AdDataMgr::Instance();
    ads.InitEnvCondition();
    EXPECT_EQ(ads.AdParamId(), 2);
    const std::string gold0 = R"({"CodeId":"g0"})", gold1 = R"({"CodeId":"g1"})";
    // The last two numbers of each entry are the preload and import flags. Gold has both but its
    // entry 2 is empty, type 9 is import only, type 10 repeats the code id of booty, and type 11
    // holds an array instead of an object.
    Configs({{kAdGold, 5, 0, 0, {gold0, gold1}, 1, 1},
             {kAdBooty, 5, 0, 0, {gold0, gold1, R"({"CodeId":"b2","Extra":"7"})"}, 1, 1},
             {9, 5, 0, 0, {"", "", R"({"CodeId":"c2"})"}, 0, 1},
             {10, 5, 0, 0, {"", "", R"({"CodeId":"b2"})"}, 1, 1},
             {11, 5, 0, 0, {"", "", "[1,2]"}, 1, 1}});
    // Of the four types flagged for preloading, gold adds nothing, booty gives b2, type 10 gives
    // b2 again and type 11 is skipped, which leaves b2 alone.
    EXPECT_EQ(ads.PreloadStr(), "['b2']");
    // Type 9 is flagged for import but not for preload, so c2 turns up in this list only.
    EXPECT_EQ(ads.MainKeyCodeIdStr(), "['b2','c2']");
    // Type 11 is flagged for both lists, yet its line is logged once for the push and not once for
    // each list.
    EXPECT_EQ(LogCount("advert parameter of type 11 is not an object with a CodeId; skipped"), 1);

    struct Case {
        const char* name;
        int32_t type;
        std::string played;
    };
    const std::vector<Case> cases = {
        {"two entries only", kAdGold, R"({"Extra":"2"})"},
        {"entry 2 filled", kAdBooty, R"({"CodeId":"b2","Extra":"7"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        adLib->shown.clear();
        // The caller passes a text that neither case expects, so the recorded text shows that it
        // was replaced by the type or by the configured entry.
        ads.ShowAd(c.type, R"({"Extra":"caller"})", false);
        EXPECT_EQ(adLib->shown, std::vector<std::string>{c.played});
    }
    WukGame::DWukAdLib::Unregist();
    WukGame::DPlatform::Unregist();
    // The settings are cleared before InitEnvCondition runs again, so the manager, which outlives
    // the test, does not carry parameter id 2 into the next one.
    lib->sdkCfg.clear();
    lib->sdk = false;
    ads.InitEnvCondition();
}

// The platform's package id picks among the parameters the server sent; one past them falls back to
// entry 0, and a config without any gives the empty text.
TEST_F(AdDataMgrTest, TheAdvertParameterIsThePackagesEntryAmongThoseSentElseTheFirst) {
    struct Case {
        const char* name;
        std::vector<std::string> params;
        int32_t packageId;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"package 0", {"a", "b"}, 0, "a"},
        {"package 1", {"a", "b"}, 1, "b"},
        {"package 3, past the entries sent", {"a", "b"}, 3, "a"},
        {"no entries", {}, 0, ""},
        {"no entries, package 3", {}, 3, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The braces start the entry empty, so a case's unset parameters are empty texts. Package
        // 3 therefore meets an entry without text and falls back to "a", or to the empty text if
        // entry 0 has none either.
        net::CSAdConfigDataEntry cfg{};
        for (size_t k = 0; k < c.params.size(); ++k) cfg.ShowAdParam[k] = c.params[k];
        lib->packageId = c.packageId;
        EXPECT_EQ(AdDataMgr::GetADParam(&cfg), c.expected);
    }
    // A missing config is allowed and gives the empty text, the same answer as a config without
    // parameters.
    EXPECT_EQ(AdDataMgr::GetADParam(nullptr), "");
    lib->packageId = 0;
}

// The pass-advert privilege passes the advert on any build: its own watch log goes first and the
// finish follows without the log of a watch made without it; a phone build without it plays the advert.
TEST_F(AdDataMgrTest, ThePassAdvertPrivilegePassesTheAdvertWithItsOwnLogOnAnyBuild) {
    ASSERT_TRUE(sends) << "the game client sends through the recorder";
    constexpr int32_t kPrivilegePassAd = 14;
    struct Case {
        const char* name;
        bool phone, privileged, played;
        std::vector<std::pair<int32_t, int32_t>> logs;
    };
    // The logs tell the paths apart: 2 for a build that finishes without playing, 3 instead of it
    // when the privilege passes the advert. The plain phone build logs nothing yet, because the
    // library has not answered.
    const std::vector<Case> cases = {
        {"PC build", false, false, false, {{kAdGold, 2}}},
        {"PC build with the privilege", false, true, false, {{kAdGold, 3}}},
        {"phone build", true, false, true, {}},
        {"phone build with the privilege", true, true, false, {{kAdGold, 3}}},
    };
    AdDataMgr& ads = AdDataMgr::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto owned = std::make_unique<RecordingAdLib>();
        RecordingAdLib* adLib = owned.get();
        WukGame::DWukAdLib::RegistImp(std::move(owned));
        WukGame::DPlatform::RegistImp(std::make_unique<WukGame::Testing::FixedPlatform>(
            c.phone ? WukGame::Testing::PlatformKind{.android = true} : WukGame::Testing::PlatformKind{.pc = true}));
        if (c.phone) {
            lib->sdk = true;
            lib->sdkCfg["AdParamId"] = "0";
        }
        ads.InitEnvCondition();
        ASSERT_TRUE(ads.IsMatchEnvCondition());
        auto privileges = Pkg(netMacros::CS_CMD_NOTIFY_PRIVILEGE_DATA);
        // The list entry below is filled in either case and the count alone says whether it is
        // valid. The ASSERT after the handler makes sure that the manager went by the count.
        privileges->Body->NotifyPrivilegeData()->PrivilegeCnt = c.privileged ? 1 : 0;
        privileges->Body->NotifyPrivilegeData()->PrivilegeList[0].PrivilegeType = kPrivilegePassAd;
        privileges->Body->NotifyPrivilegeData()->PrivilegeList[0].Val = 1;
        PrivilegeDataMgr::Instance().OnNotifyPrivilegeData(CSMsgResult::NoError, privileges.get());
        ASSERT_EQ(PrivilegeDataMgr::Instance().HasPrivilege(kPrivilegePassAd, false), c.privileged);
        Configs({{kAdGold}});
        WatchData({{kAdGold, 0, 0}});
        // Cleared after the pushes and just before ShowAd, so what is compared below was caused by
        // that one call.
        sent.Clear();
        lib->deals.clear();
        waits.clear();

        ads.ShowAd(kAdGold, R"({"Extra":"2"})", false);
        // The advert's overlay first; a finish request puts up its own after it.
        ASSERT_FALSE(waits.empty());
        EXPECT_EQ(waits.front(), AdDataMgr::kWaitShowAdSeqId);
        EXPECT_EQ(std::count(waits.begin(), waits.end(), AdDataMgr::kWaitShowAdSeqId), 1);
        EXPECT_EQ(WatchLogs(), c.logs);
        // A start time is recorded in all four cases, also when the advert is passed. Skipping
        // with a ticket differs: it leaves the time as it was.
        EXPECT_EQ(ads.GetLastPlayAdTime(kAdGold), kNow);
        if (c.played) {
            EXPECT_EQ(adLib->shown, std::vector<std::string>{R"({"Extra":"2"})"});
            EXPECT_TRUE(Finishes().empty());
            EXPECT_EQ(lib->deals, (std::vector<std::pair<int32_t, std::string>>{{1000, R"({"CustomDataType":"ADClick"})"}}));
        } else {
            EXPECT_TRUE(adLib->shown.empty());
            EXPECT_EQ(Finishes(), std::vector<int32_t>{kAdGold});
            EXPECT_EQ(lib->deals, (std::vector<std::pair<int32_t, std::string>>{{1000, R"({"CustomDataType":"ADView"})"}}));
        }

        PrivilegeDataMgr::Instance().ClearData();
        WukGame::DWukAdLib::Unregist();
        WukGame::DPlatform::Unregist();
        lib->sdkCfg.clear();
        lib->sdk = false;
        ads.InitEnvCondition();
    }
}

// The preload list goes to the library after a config push, except on the first login on this device;
// the guide's preload runs once per process; nothing is preloaded without the "isPrepareAd" setting.
TEST_F(AdDataMgrTest, TheAdvertsToPreloadGoToTheLibraryOnlyWhereTheSettingsAndTheLoginAllowIt) {
    // A PC build collects the code ids without the platform SDK.
    WukGame::DPlatform::RegistImp(std::make_unique<WukGame::Testing::FixedPlatform>(WukGame::Testing::PlatformKind{.pc = true}));
    auto owned = std::make_unique<RecordingAdLib>();
    RecordingAdLib* adLib = owned.get();
    WukGame::DWukAdLib::RegistImp(std::move(owned));
    // A reference into the save data, so assigning to it changes what the manager reads at the
    // next config push. The old value is kept aside and written back at the end.
    int32_t& lastLogin = ClientSaveData::Instance().GetSaveData<LoginSaveData>().m_lastLoginTime;
    const int32_t lastLoginBefore = lastLogin;
    AdDataMgr& ads = AdDataMgr::Instance();
    const std::vector<std::pair<std::string, std::string>> once = {{"['b2']", ""}};
    struct Case {
        const char* name;
        const char* isPrepareAd;
        int32_t lastLogin;
        bool preloaded;
    };
    // A saved time of 0 means no earlier login here, so the cases with 1 and 0 pin down the limit:
    // any login time above zero has to allow the preload.
    const std::vector<Case> cases = {
        {"a later login", "1", 1699990000, true},
        {"the earliest later login", "1", 1, true},
        {"the first login on this device", "1", 0, false},
        {"no preload setting", "", 1699990000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lib->sdkCfg["isPrepareAd"] = c.isPrepareAd;
        // Brings the guide's once-per-process preload back for this case; without it only the
        // first case could see one. The activity is then opened again, as in SetUp.
        ads.RestartForTests();
        OpenAdvertActivity();
        adLib->prepared.clear();
        lastLogin = c.lastLogin;
        // Gold is import only and booty preload only, so a preload list that mixed up the flags
        // would contain g0.
        Configs({{kAdGold, 5, 0, 0, {R"({"CodeId":"g0"})"}, 0, 1}, {kAdBooty, 5, 0, 0, {R"({"CodeId":"b2"})"}, 1, 0}});
        ASSERT_EQ(ads.PreloadStr(), "['b2']");
        EXPECT_EQ(adLib->prepared, c.preloaded ? once : decltype(once){});

        // The guide's preload: once per process, whatever the login; the check after a pause loads nothing.
        adLib->prepared.clear();
        ads.PreLoadOrCheckAdIsReady(false);
        EXPECT_TRUE(adLib->prepared.empty());
        ads.PreLoadAfterGuide();
        ads.PreLoadAfterGuide();
        // The test looks at the first character, which is the terminating zero for an empty
        // setting. Unlike the preload after a config push, the guide's also runs on the first
        // login, so only the setting counts; of the two calls just one may reach the library.
        EXPECT_EQ(adLib->prepared, *c.isPrepareAd != 0 ? once : decltype(once){});
    }
    // An empty preload list asks the library for nothing.
    lib->sdkCfg["isPrepareAd"] = "1";
    ads.RestartForTests();
    adLib->prepared.clear();
    // The setting is on and the login is a later one, so neither of those can be the reason that
    // nothing is asked for below.
    lastLogin = 1699990000;
    Configs({{kAdBooty, 5, 0, 0, {R"({"CodeId":"b2"})"}, 0, 1}});
    EXPECT_EQ(ads.PreloadStr(), "");
    ads.PreLoadAfterGuide();
    EXPECT_TRUE(adLib->prepared.empty());

    // The save data and settings are put back before the restart, so the manager starts again from
    // the values it had before this test.
    lastLogin = lastLoginBefore;
    lib->sdkCfg.clear();
    ads.RestartForTests();
    WukGame::DWukAdLib::Unregist();
    WukGame::DPlatform::Unregist();
}

// The supply box: a push makes it the offer to show; a bought box drops it, shows its rewards and says
// so; a refused buy keeps it. A cancelled help box closes its window; a refused cancel leaves it open.
TEST_F(AdDataMgrTest, TheSupplyBoxOfferIsKeptUntilBoughtAndACancelledHelpBoxClosesItsWindow) {
    int supplyChanges = 0;
    GameEvent::AddListener(ICommUI_Event::HandSupplyData(), EventListener::Callable(this, [&supplyChanges] { ++supplyChanges; }));
    AdDataMgr& ads = AdDataMgr::Instance();
    struct Case {
        const char* name;
        int32_t ret;
    };
    // The refused case comes second and leaves its offer in place, which is why ClearSupplyBoxData
    // follows the loop.
    for (const Case c : {Case{"bought", 0}, Case{"refused", 20320003}}) {
        SCOPED_TRACE(c.name);
        // The push has to set this flag itself, so it is lowered first; the value left by the case
        // before would hide a push that does not.
        ads.ShowSupplyBoxUI = false;
        supplyChanges = 0;
        rewardCounts.clear();
        auto offer = Pkg(netMacros::CS_CMD_NOTIFY_SUPPLY_GIFT_DATA);
        offer->Body->NotifySupplyGiftData()->GiftID = 31;
        offer->Body->NotifySupplyGiftData()->Money = 60;
        Deliver(*offer);
        ASSERT_NE(ads.GetSupplyBoxData(), nullptr);
        EXPECT_EQ(ads.GetSupplyBoxData()->GiftID, 31u);
        EXPECT_TRUE(ads.ShowSupplyBoxUI);
        EXPECT_EQ(supplyChanges, 1);

        const size_t tipsBefore = tips.size();
        auto res = Pkg(netMacros::CS_CMD_SUPPLY_GIFT_AWARD_RES);
        net::CSSupplyGiftAwardRes& body = *res->Body->SupplyGiftAwardRes();
        body.Result.Ret = c.ret;
        // The refused answer carries the same reward as the good one. Rewards shown for it would
        // mean that the handler handed them out before it looked at the result.
        body.BootyList.AwardItemCnt = 1;
        body.BootyList.AwardItem[0].AwardItemType = 1;
        body.BootyList.AwardItem[0].AwardItemID = 1001;
        body.BootyList.AwardItem[0].AwardItemCnt = 3;
        ads.HandleBuySupplyBoxRes(CSMsgResult::NoError, res.get());
        if (c.ret == 0) {
            EXPECT_EQ(ads.GetSupplyBoxData(), nullptr);
            EXPECT_EQ(rewardCounts.size(), 1u);
            // One change from the push and one from dropping the offer. The refused case stays at
            // one because the offer is kept.
            EXPECT_EQ(supplyChanges, 2);
            EXPECT_EQ(tips.size(), tipsBefore);
        } else {
            EXPECT_NE(ads.GetSupplyBoxData(), nullptr);
            EXPECT_TRUE(rewardCounts.empty());
            EXPECT_EQ(supplyChanges, 1);
            ASSERT_EQ(tips.size(), tipsBefore + 1);
            EXPECT_EQ(tips.back(), Tip(c.ret));
        }
    }
    ads.ClearSupplyBoxData();

    auto helpBox = std::make_shared<net::CSNotifyHelpBoxData>();
    helpBox->Money = 60;
    // The hook is shared by the whole program, so its old value is saved here and put back at the
    // end. The lambda set next holds the box by shared pointer and so keeps it alive for the
    // window.
    const auto hookBefore = AdvertHooks::helpBox;
    AdvertHooks::helpBox = [helpBox] { return helpBox; };
    // Refused goes first because it leaves the window open; the cancelled case then closes that
    // same window. The check before ShowWindow opens one only if there is none.
    for (const Case c : {Case{"refused", 20320003}, Case{"cancelled", 0}}) {
        SCOPED_TRACE(c.name);
        if (Mgr().GetWindow<HelpBoxUI>() == nullptr) Mgr().ShowWindow<HelpBoxUI>(false);
        Frames(2);
        ASSERT_NE(Mgr().GetWindow<HelpBoxUI>(), nullptr);
        const size_t tipsBefore = tips.size();
        auto res = Pkg(netMacros::CS_CMD_CANCEL_HELP_BOX_RES);
        res->Body->CancelHelpBoxRes()->Result.Ret = c.ret;
        ads.HandleCancleHelpBoxRes(CSMsgResult::NoError, res.get());
        Frames(2);
        EXPECT_EQ(Mgr().GetWindow<HelpBoxUI>() == nullptr, c.ret == 0);
        // A refusal adds exactly one tip; a successful cancel closes the window without any.
        EXPECT_EQ(tips.size(), tipsBefore + (c.ret == 0 ? 0 : 1));
    }
    AdvertHooks::helpBox = hookBefore;
}

}  // namespace
}  // namespace KyvGame::ShopTest
