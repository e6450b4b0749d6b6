// The battle check tool against the loopback check service (query, download, replay log, upload) and
// the relay status screens against the loopback relay server.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "battle/relay/BattleClient.h"
#include "battle/relay/RelayTestUtil.h"
#include "battle_client/BattleClientTestUtil.h"
#include "battle_client/driver/BattleCoreSys.h"
#include "battle_client/session/RelayBattleMgr.h"
#include "config/ConfigTextTable.h"
#include "core/app/LogHandlers.h"
#include "core/app/RoutineMgr.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/text/TextConfigMgr.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Prefs.h"
#include "engine/WebRequest.h"
#include "features/stages/BattleBinMgr.h"
#include "features/stages/RelayBattleUIController.h"
#include "net/http/DHttpRequest.h"
#include "net/http/HttpConnection.h"
#include "testing/battlecheck/BattleCheckStandIn.h"
#include "testing/relay/FakeRelayServer.h"
#include "ui/common/ButtonConfirmUIMgr.h"
#include "ui/common/CommonDialogs.h"

namespace KyvGame::BattleTest {
namespace {

// Reads in binary mode, so line ends stay as written. A file that can't be opened gives an empty
// string, the same as an empty file.
std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Covers the pure name and reply functions, which need no engine or service. The refused addresses
// end in nothing, in a dot name, or in a name with '?', '\' or ':'.
TEST(BattleBinNames, LocalAndLogFileNames) {
    struct Case {
        const char* url;
        std::optional<std::string> local;
    } cases[] = {
        {"http://h/bin/12_345_21-05-01_10_00_00.bin", "12_345_21-05-01_10_00_00.bin"},
        {"http://h/a.b.bin", "a.b.bin"},
        {"http://h/bin/", std::nullopt},
        {"http://h/bin/..", std::nullopt},
        {"http://h/bin/.", std::nullopt},
        {"http://h/bin/a.bin?x=1", std::nullopt},
        {"http://h/bin/..\\evil.bin", std::nullopt},
        {"http://h/bin/c:evil.bin", std::nullopt},
    };
    // The address is streamed into the message so that a failure names its case.
    for (const Case& c : cases) EXPECT_EQ(BattleBinMgr::LocalFileName(c.url), c.local) << c.url;
    EXPECT_EQ(BattleBinMgr::LogFileName("12_345_21-05-01_10_00_00.bin"), "12_345_21-05-01_10_00_00.log");
    EXPECT_EQ(BattleBinMgr::LogFileName("a.b.bin"), "b.log");
    EXPECT_EQ(BattleBinMgr::LogFileName("plain"), "plain.log");
    EXPECT_FALSE(BattleBinMgr::GetBattleBinDownloadFiles("not json").has_value());
    // One entry that is not a string refuses the whole reply, even though "a" before it was fine.
    EXPECT_FALSE(BattleBinMgr::GetBattleBinDownloadFiles(R"(["a", 3])").has_value());
    EXPECT_EQ(BattleBinMgr::GetBattleBinDownloadFiles(R"(["a","b"])"), (std::vector<std::string>{"a", "b"}));
}

class BattleCheckToolTest : public BattleClientFixture {
protected:
    // The real web transport; the PC profile, whose streaming-assets folder is writable.
    void Configure(Engine::EngineConfig& config) override {
        config.webTransport.reset();
        config.profile = "pc";
    }
    void SetUp() override {
        BattleClientFixture::SetUp();
        WukGame::BLogger::SetLevel(31);
        TextConfigMgr::SetTableReader(ConfigTextTableReader());
        ASSERT_TRUE(service.Start());
        // The tool reads its host from this setting at each request, so this one line sends both
        // the query and the upload to the local service.
        Engine::Prefs::SetString(BattleBinMgr::kHostSetting, service.BaseUrl());
        // Needed before a download: without a registered service the download routine ends at once
        // and no dialog would come.
        WukGame::DHttpRequest::RegistImp(std::make_unique<WukGame::HttpRequestImp>());
        // Dialogs are collected here, and a test presses a button by calling its stored action.
        GameEvent::AddListener(ICommUI_Event::ShowCommonButtonTipUI(),
                               EventListener::Callable(this, [this](const std::shared_ptr<CommonButtonTipUIParam>& p) { dialogs.push_back(p); }));
    }
    void TearDown() override {
        // Both loggers back to sinks the fixture owns.
        sink = KyvGame::testing::InstallDLogSink();
        WukGame::BLogger::SetLogHandler(std::make_unique<WukGame::EngineLogHandler>());
        // The HTTP service is removed before the server behind it stops and before the fixture
        // goes down.
        WukGame::DHttpRequest::Unregist();
        service.Stop();
        BattleClientFixture::TearDown();
    }
    // Runs the transport and engine frames until the condition holds. Both are needed: the
    // transport brings the answer, and the frame lets the waiting download routine go on. Gives up
    // after 600 rounds with one last check, so callers assert the result.
    bool PumpHttp(const std::function<bool()>& done) {
        for (int i = 0; i < 600; ++i) {
            if (done()) return true;
            Engine::GetWebTransport().Wait(2);
            Frame();
        }
        return done();
    }
    StandIn::BattleCheckStandIn service;
    std::vector<std::shared_ptr<CommonButtonTipUIParam>> dialogs;
};

// Follows one file through the whole tool: query, download, confirm, replay log, upload and
// clean-up. Each stage needs the state left by the one before, so the order of the steps can't be
// changed.
TEST_F(BattleCheckToolTest, AFlaggedFileIsDownloadedReplayedIntoALogAndTheLogUploaded) {
    service.AddFile("/files/12_345_21-05-01_10_00_00.bin", "not a record");
    BattleBinMgr& tool = BattleBinMgr::Instance();
    tool.OnStartCheckBattleBin();
    // The query only returns through its callback, so a filled list is the sign that the reply was
    // handled.
    ASSERT_TRUE(PumpHttp([&] { return !tool.DownloadUrlList().empty(); }));
    EXPECT_EQ(tool.DownloadUrlList(), std::vector<std::string>{service.BaseUrl() + "/files/12_345_21-05-01_10_00_00.bin"});
    tool.DownLoadBinFile(0);
    // The download waits for its answer in a routine of the routine manager's default host.
    EXPECT_EQ(tool.DownloadRoutine().m_name, "DownloadBin");
    EXPECT_EQ(tool.DownloadRoutine().m_bindBehaviour.get(), RoutineMgr::Instance().GetDefaultBehaviour(nullptr));
    // Starting the download must not raise the dialog; that waits for the answer, which comes only
    // with pumping.
    EXPECT_TRUE(dialogs.empty());
    ASSERT_TRUE(PumpHttp([&] { return !dialogs.empty(); }));
    const std::string local = tool.DownloadPath() + "12_345_21-05-01_10_00_00.bin";
    // The content is stored byte for byte; nothing checks at download time that it is a valid
    // record.
    EXPECT_EQ(FileText(local), "not a record");
    EXPECT_EQ(dialogs[0]->Title, "校验文件下载成功");
    // Confirm: the log opens and the replay of the broken file fails into it.
    ASSERT_TRUE(dialogs[0]->BtnAction[0]);
    // Runs StartVisitBattle, which puts the file handlers into both loggers before it starts the
    // replay.
    dialogs[0]->BtnAction[0]();
    // A reference to the single manager, so the names read through it below follow later changes.
    const LogSaveMgr& logs = LogSaveMgr::Instance();
    EXPECT_EQ(logs.FileName(), "12_345_21-05-01_10_00_00.log");
    // One entry on each side of the writer's level filter, logged through the same handler.
    DLogger::Info("an info line stays out");
    DLogger::Warning("a warning goes in");
    const std::string before = FileText(logs.FullFileName());
    EXPECT_NE(before.find("a warning goes in"), std::string::npos);
    EXPECT_EQ(before.find("an info line stays out"), std::string::npos);
    // Moves the game logger off the file, then reads and posts what has been written up to here.
    tool.UploadBattleBin();
    ASSERT_TRUE(PumpHttp([&] { return !service.Uploads().empty(); }));
    // The raw request body, so the field name, file name, content type and log text can all be
    // searched in it.
    const std::string form = service.Uploads()[0];
    EXPECT_NE(form.find("name=\"upload_file\""), std::string::npos);
    EXPECT_NE(form.find("filename=\"12_345_21-05-01_10_00_00.log\""), std::string::npos);
    EXPECT_NE(form.find("text/plain"), std::string::npos);
    EXPECT_NE(form.find("a warning goes in"), std::string::npos);
    // The game logger writes elsewhere now; the framework logger still writes to the file.
    DLogger::Warning("game line after the upload");
    WukGame::BLogger::Warning("framework line after the upload");
    const std::string after = FileText(logs.FullFileName());
    EXPECT_EQ(after.find("game line after the upload"), std::string::npos);
    EXPECT_NE(after.find("framework line after the upload"), std::string::npos);
    // A new log of the same name starts empty.
    LogSaveMgr::Instance().SaveEngineLog(logs.FileName());
    // Absent rather than merely empty: the old file was deleted and no entry has been logged since
    // to create a new one.
    EXPECT_FALSE(std::filesystem::exists(logs.FullFileName()));
    tool.OnClearBattleBinFile();
    EXPECT_FALSE(std::filesystem::exists(local));
}

// "[]" is a valid reply with no entries and "<html>" is no JSON at all; both must leave the list
// empty.
TEST_F(BattleCheckToolTest, AnEmptyOrBrokenListOpensNothing) {
    for (const char* reply : {"[]", "<html>"}) {
        service.ScriptQuery(reply);
        BattleBinMgr::Instance().OnStartCheckBattleBin();
        // The list stays empty in both cases and can't show that the reply came, so the wait
        // watches the logged line instead. That line is written before parsing but in the same
        // callback, so the list is settled once the pump returns.
        ASSERT_TRUE(PumpHttp([&] { return Warnings("find battleBin file result is " + std::string(reply)) > 0; })) << reply;
        EXPECT_TRUE(BattleBinMgr::Instance().DownloadUrlList().empty());
    }
    // Exactly one parse warning for the broken reply; the other loop round checks that an empty
    // array is handled without a list.
    EXPECT_EQ(Warnings("Try parse jsonData failed: text is <html>"), 1);
}

// Given to both the fake server and the client's start call, so the two sides agree on the room.
constexpr uint32_t kStatusRoom = 43;
constexpr uint32_t kStatusSeq = 3;

// Drives a real relay manager against a fake server on a hand-moved clock. Waits, dialogs and
// their closings all go into one list of strings, so a test can compare the order across different
// events.
class RelayStatusTest : public BattleClientFixture {
protected:
    void SetUp() override {
        BattleClientFixture::SetUp();
        TextConfigMgr::SetTableReader(ConfigTextTableReader());
        GameEvent::AddListener(ICommUI_Event::ShowWaitUITip(), EventListener::Callable(this, [this](uint32_t key, const std::string& tip, std::function<void()>) {
                                   events.push_back("wait " + std::to_string(key) + " " + tip);
                               }));
        GameEvent::AddListener(ICommUI_Event::FinWaitUI(), EventListener::Callable(this, [this](uint32_t key) { events.push_back("fin " + std::to_string(key)); }));
        GameEvent::AddListener(ICommUI_Event::ShowTipTitleConfirmUI(), EventListener::Callable(this, [this](const std::shared_ptr<ButtonTipTitleConfirmUIParam>& p) {
                                   events.push_back("dialog " + p->m_content);
                                   dialogs.push_back(p);
                               }));
        GameEvent::AddListener(ICommUI_Event::CloseTipTitleConfirmUI(), EventListener::Callable(this, [this] { events.push_back("close dialog"); }));
        // Comes after the listeners are in place, so nothing the controller sends from here on is
        // missed.
        controller.RegUIMessage();
    }
    // Relay updates on the manual clock, `step` seconds apart, until done.
    bool Run(const std::function<bool()>& done, float step = 0.0f, int rounds = 20000) {
        // With a step of 0 the clock stands still and only messages or repeated updates can change
        // the state. With 0.1 and 2000 rounds, at most 200 seconds pass on the manual clock.
        for (int i = 0; i < rounds; ++i) {
            server.Poll();
            clock.now += step;
            relay.Update();
            relay.LateUpdate();
            if (done()) return true;
        }
        return false;
    }
    RelayBattleUICtrlStatus Status() const { return controller.CurrentStatus(); }

    // Must stay above relay, which is built from it: members are constructed in the order of
    // declaration and destroyed in reverse.
    BattleCore::testing::ManualHostClock clock;
    BattleCore::testing::FakeRelayServer server{kStatusRoom, kStatusSeq, 15, {kRoleId}};
    RelayBattleMgr relay{clock};
    RelayBattleUIController controller;
    std::vector<std::string> events;
    std::vector<std::shared_ptr<ButtonTipTitleConfirmUIParam>> dialogs;
};

// One connection goes through login, ready, battle, silence, reconnecting, offline and back into
// battle. Switching the server's answers off and on is what drives the changes.
TEST_F(RelayStatusTest, TheScreensFollowTheRelayClientFromReadyToOfflineAndBack) {
    ASSERT_TRUE(relay.StartRelayLevel(9, BattleParam{3, 0}, "127.0.0.1", server.Port(), kStatusRoom, kStatusSeq));
    ASSERT_TRUE(Run([&] { return relay.Status == RelayBattleStatus::StatusLogined; }));
    // Being logged in alone shows no screen; the overlay belongs to the ready attempt that
    // follows.
    EXPECT_EQ(Status(), RelayBattleUICtrlStatus::RelayUiIdle);
    // Ready sent, not yet answered: the first ready attempt.
    server.autoAnswer = false;
    ASSERT_TRUE(BattleCoreSys::Instance().InitBattle(SampleStart(10101), BattleParam{3, 0}, false, &*relay.StartParam(), nullptr, nullptr));
    ASSERT_TRUE(Run([&] { return Status() == RelayBattleUICtrlStatus::RelayTryReady; }, 0.0f, 200));
    events.clear();
    // Many updates in one status only update it.
    Run([] { return false; }, 0.0f, 50);
    EXPECT_TRUE(events.empty());
    // Answered: in battle, the overlay goes.
    server.autoAnswer = true;
    ASSERT_TRUE(Run([&] { return relay.Client()->Status() == BattleCore::BattleClientStatus::StatusBattle; }, 0.05f, 400));
    EXPECT_EQ(Status(), RelayBattleUICtrlStatus::RelayUiIdle);
    // Compares the whole list, so a second closing or a stray dialog would fail here too.
    EXPECT_EQ(events, std::vector<std::string>{"fin 1000007"});
    // Silence: the client waits again after having been ready once (reconnecting), then goes offline.
    server.autoAnswer = false;
    events.clear();
    // Time has to move now, since it is the server's silence that brings the change.
    ASSERT_TRUE(Run([&] { return Status() == RelayBattleUICtrlStatus::RelayOfflineAutoConnect; }, 0.1f, 2000));
    EXPECT_EQ(events, std::vector<std::string>{"wait 1000007 正在重新连接"});
    ASSERT_TRUE(Run([&] { return Status() == RelayBattleUICtrlStatus::RelayOffline; }, 0.1f, 2000));
    // One dialog for the whole offline spell, not one for each update.
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0]->m_content, "与服务器断开连接");
    // The second button readies again from the offline state; outside it only logs.
    const size_t readies = server.CountReceived(6);
    ASSERT_TRUE(dialogs[0]->m_arrBtnAction[1]);
    dialogs[0]->m_arrBtnAction[1]();
    // Only the server is polled, with no relay update in between: the message must have been sent
    // by the button's action itself.
    server.Poll();
    EXPECT_GT(server.CountReceived(6), readies);
    // Back in the battle, the offline dialog goes.
    events.clear();
    server.autoAnswer = true;
    ASSERT_TRUE(Run([&] { return Status() == RelayBattleUICtrlStatus::RelayUiIdle; }, 0.05f, 400));
    ASSERT_FALSE(events.empty());
    // Only the first event is fixed: the offline dialog must close before anything else is shown
    // or hidden.
    EXPECT_EQ(events.front(), "close dialog");
    relay.Reset();
    // Resetting the relay brings the controller back to idle as well, with no direct call to it.
    EXPECT_EQ(Status(), RelayBattleUICtrlStatus::RelayUiIdle);
    BattleCoreSys::Instance().DestroyBattle();
}

// Calls the controller directly, without a relay connection, to check entering, leaving and
// resetting on their own.
TEST_F(RelayStatusTest, SwitchingEntersOnceAndLeavesTheOldStatusFirst) {
    BattleCore::BattleClient* none = nullptr;
    controller.SwitchStatus(RelayBattleUICtrlStatus::RelayBattleFinish, none);
    // The same status again must not enter twice; the single dialog below depends on it.
    controller.SwitchStatus(RelayBattleUICtrlStatus::RelayBattleFinish, none);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0]->m_btnNum, 1);
    EXPECT_TRUE(dialogs[0]->m_title.empty());
    controller.SwitchStatus(RelayBattleUICtrlStatus::RelayTryReady, none);
    controller.SwitchStatus(RelayBattleUICtrlStatus::RelayOffline, none);
    // The offline dialog's retry without a client does nothing.
    dialogs.back()->m_arrBtnAction[1]();
    // A reset also leaves the current status properly, which gives the last "close dialog" in the
    // list below.
    controller.OnReset();
    // The finish dialog closes before the ready wait opens, and that wait ends before the offline
    // dialog opens. The repeated switch and the retry without a client add no entries.
    EXPECT_EQ(events, (std::vector<std::string>{"dialog 战斗已结束", "fin 1000007", "close dialog", "wait 1000007 正在准备战斗", "fin 1000007",
                                                "dialog 与服务器断开连接", "close dialog"}));
    EXPECT_EQ(controller.CurrentCtrl(), nullptr);
    // A reset while catching up closes the loading screen.
    int closed = 0;
    GameEvent::AddListener(ICommUI_Event::CloseLoadingUI(), EventListener::Callable(this, [&closed] { ++closed; }));
    // The counter may already have risen, so the check is for one more than this value.
    const int shown = loadingShown;
    controller.SwitchStatus(RelayBattleUICtrlStatus::RelayTraceReady, none);
    EXPECT_EQ(loadingShown, shown + 1);
    controller.OnReset();
    // Counts exactly one closing, so the reset must neither skip the loading screen nor close it
    // twice.
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(controller.CurrentStatus(), RelayBattleUICtrlStatus::RelayUiIdle);
}

}  // namespace
}  // namespace KyvGame::BattleTest
