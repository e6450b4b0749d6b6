// Battle record files: a finished battle saved, read back and replayed in the client, the replay
// checked the way the server checks it; unreadable and foreign files refused.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/frame/Battle.h"
#include "battle_client/BattleClientTestUtil.h"
#include "battle_client/driver/BattleCoreDriver.h"
#include "battle_client/driver/BattleCoreSys.h"
#include "battle_client/session/BattleClientHooks.h"
#include "battle_client/session/BattleEditorHelper.h"
#include "battle_client/session/BattleSys.h"
#include "battle_client/session/ReceiveAndResendCtrl.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "config/mgr/ParamConfigMgr.h"
#include "core/services/PlatformTestUtil.h"
#include "engine/Application.h"
#include "engine/testing/LogCapture.h"
#include "protocol/record/BattleRecordFile.h"
#include "protocol/schema/ChapterFlow.h"
#include "protocol/schema/LevelVerify.h"

namespace KyvGame::BattleTest {
namespace {

class BattleRecordFilesTest : public BattleClientFixture {
protected:
    // Plays the sample level (to its end by default) and saves it as a record file.
    std::string SaveBattle(int32_t battleVersion, int frames = 4000, uint32_t levelId = 10101) {
        EXPECT_TRUE(StartLocalBattle(levelId));
        BattleCoreSys& driver = BattleCoreSys::Instance();
        for (int i = 0; i < frames && !driver.CurrentBattle()->HasBattleProcessFinish(); ++i) StepFrames(1);
        auto data = std::make_unique<net::CSLevelFinStageClientData>();
        EXPECT_TRUE(driver.FillCSLevelStartParam(data->StartParam, data->InputData, data->PlayerRunCheckData, false));
        data->BattleVersion = battleVersion;
        std::optional<std::string> path = driver.SaveRecordFile(*data);
        EXPECT_TRUE(path.has_value());
        driver.DestroyBattle();
        return path.value_or(std::string());
    }
};

TEST_F(BattleRecordFilesTest, ASavedBattleReplaysInTheClientAndPassesTheCheck) {
    // Stopped before its end: the replay runs to the recorded frame count, neither won nor finished.
    const std::string path = SaveBattle(BattleCoreSys::Instance().GetBattleVersion(), 300);
    const std::filesystem::path file(path);
    EXPECT_EQ(file.parent_path().filename(), "BattleLog");
    // The name holds the level id and the role, the record's level info the chapter.
    EXPECT_EQ(file.filename().string().rfind("10101_90001_", 0), 0u) << file;
    ASSERT_EQ(BattleSys::Instance().StartVisitLevel(path), 0);
    EXPECT_TRUE(BattleSys::Instance().IsVisitBattle());
    ASSERT_TRUE(PumpUntil([] { return BattleCoreSys::Instance().VisitCheckResult().has_value(); }, 2000, 0.5f));
    EXPECT_EQ(*BattleCoreSys::Instance().VisitCheckResult(), 0);
    EXPECT_TRUE(BattleCoreSys::Instance().IsVisitMode());
    EXPECT_EQ(Warnings("check result ret: CS_BATTLE_CHECK_OK frameCount:"), 1);
}

// The record names the chapter, difficulty and stage of the level's base config at its top and the
// level in its start parameters; the battle version is the tuning parameter; the server's own
// fields stay 0.
TEST_F(BattleRecordFilesTest, TheRecordNamesTheChapterAtItsTopAndTheLevelInItsStart) {
    BattleCoreSys& driver = BattleCoreSys::Instance();
    ASSERT_TRUE(StartLocalBattle(10102));
    for (int i = 0; i < 60; ++i) StepFrames(1);
    // Developer builds write it: the PC or the editor.
    WukGame::DPlatform::RegistImp(std::make_unique<WukGame::Testing::FixedPlatform>(WukGame::Testing::PlatformKind{.pc = true}));
    const std::optional<std::string> path = driver.SaveCurBattleRecord();
    WukGame::DPlatform::Unregist();
    ASSERT_TRUE(path.has_value());
    driver.DestroyBattle();
    const int32_t version = ParamConfigMgr::Instance().GetIntParam(ResDef::FuncIdDef::BattleVersion);
    auto record = std::make_unique<net::CSLevelVerifyBattleReq>();
    ASSERT_TRUE(net::BattleRecordFile::Read(*path, version, *record).ok());
    EXPECT_EQ(record->BattleVersion, version);
    EXPECT_EQ(record->RoleID, 90001u);
    EXPECT_EQ(record->LevelInfo.LevelID, 101) << "the chapter";
    EXPECT_EQ(record->LevelInfo.Difficult, 1);
    EXPECT_EQ(record->Stage, 2);
    EXPECT_EQ(record->StartParam.LevelInfo.LevelID, 10102) << "the level";
    EXPECT_EQ(record->Uin, 0);
    EXPECT_EQ(record->BattleGID, 0u);
    EXPECT_EQ(record->LevelInfo.MapWidth, 0);
    EXPECT_EQ(record->LevelInfo.MapHeight, 0);
    EXPECT_EQ(record->IsBattleFin, 0);
    EXPECT_EQ(record->SrcBusAddr, 0);
    EXPECT_EQ(record->IsDump, 0);
}

// A replay takes no player action: taps, choices and GM lines during it reach nothing, and the replay
// still reproduces the recorded battle.
TEST_F(BattleRecordFilesTest, ActionsDuringAReplayChangeNothing) {
    const std::string path = SaveBattle(BattleCoreSys::Instance().GetBattleVersion(), 300);
    ASSERT_EQ(BattleSys::Instance().StartVisitLevel(path), 0);
    BattleCoreSys& driver = BattleCoreSys::Instance();
    int choices = 0;
    BattleClientHooks::OnSendSelectSkillCmd = [&choices](uint32_t, uint32_t, uint8_t) { ++choices; };
    ASSERT_TRUE(PumpUntil([&driver] { return driver.GetFrameID() > 30; }, 2000, 0.5f));
    for (int i = 0; i < 20 && !driver.VisitCheckResult().has_value(); ++i) {
        driver.SetAutoAtkState(i % 2 == 0);
        driver.ClickDropItem(1);
        driver.ReliveHero(1011);
        driver.SelectRandomSkill(1, 0, 1);
        driver.ReRandSkill(1, 1);
        driver.SendBattleGm("learnskill 1");
        StepFrames(1);
    }
    EXPECT_EQ(choices, 0);
    ASSERT_TRUE(PumpUntil([&driver] { return driver.VisitCheckResult().has_value(); }, 2000, 0.5f));
    EXPECT_EQ(*driver.VisitCheckResult(), 0) << "the replay is the recorded battle";
}

// In a replay the recorded choices play themselves: no offer opens the choice window or waits for it.
TEST_F(BattleRecordFilesTest, InAReplayNoSkillOfferOpensAWindow) {
    const std::string path = SaveBattle(BattleCoreSys::Instance().GetBattleVersion(), 300);
    ASSERT_EQ(BattleSys::Instance().StartVisitLevel(path), 0);
    ASSERT_TRUE(PumpUntil([] { return BattleCoreSys::Instance().GetFrameID() > 5; }, 2000, 0.5f));
    ASSERT_TRUE(BattleCoreSys::Instance().IsVisitMode());
    auto shown = std::make_shared<int>(0);
    GameEvent::AddListener(IBattleUI_Event::ShowRandomSkillUI(),
                           EventListener::Callable(this, [shown](const BattleCore::RandomSkillData*) { ++*shown; }));
    ReceiveAndResendCtrl& ctrl = BattleSys::Instance().GetReceiveAndResendCtrl();
    BattleCore::RandomSkillData offer;
    offer.GID = 3;
    ctrl.OnLevelSelectRandomSkill(offer, false);
    ctrl.OnLevelSelectRandomSkill(offer, true);
    offer.GID = 4;
    ctrl.OnLevelSelectRandomSkill(offer, false);
    EXPECT_EQ(*shown, 0);
    EXPECT_FALSE(ctrl.IsShowing());
    EXPECT_EQ(ctrl.WaitingCount(), 0u);
}

// A replay's time left is its frames left at the step rate, in whole seconds.
TEST_F(BattleRecordFilesTest, AReplaysTimeLeftCountsWholeSecondsOfItsFramesLeft) {
    BattleCoreSys& driver = BattleCoreSys::Instance();
    ASSERT_TRUE(StartLocalBattle(10101));
    for (int i = 0; i < 300; ++i) StepFrames(1);
    const uint32_t total = driver.CurrentBattle()->InputSet().TotalRunFrameCount();
    auto data = std::make_unique<net::CSLevelFinStageClientData>();
    ASSERT_TRUE(driver.FillCSLevelStartParam(data->StartParam, data->InputData, data->PlayerRunCheckData, false));
    data->BattleVersion = driver.GetBattleVersion();
    const std::optional<std::string> path = driver.SaveRecordFile(*data);
    ASSERT_TRUE(path.has_value());
    driver.DestroyBattle();
    ASSERT_EQ(BattleSys::Instance().StartVisitLevel(*path), 0);
    ASSERT_TRUE(PumpUntil([&driver] { return driver.GetFrameID() > 0; }, 2000, 0.5f));
    ASSERT_EQ(BattleCoreUtil::FixedFps, 30);
    ASSERT_LT(driver.GetFrameID() + 150, total);
    for (auto [left, seconds] : std::vector<std::pair<uint32_t, int32_t>>{{150, 5}, {91, 3}, {90, 3}, {89, 2}, {30, 1}, {29, 0}}) {
        while (driver.GetFrameID() < total - left) StepFrames(1);
        ASSERT_EQ(driver.GetFrameID(), total - left);
        EXPECT_EQ(driver.GetVisitPlayLeftTime(), seconds) << left << " frames left";
    }
    driver.OnDrawGizmos();  // the battle's debug drawing, safe while it runs
    driver.DestroyBattle();
    driver.OnDrawGizmos();
    EXPECT_EQ(driver.GetVisitPlayLeftTime(), 0);
}

TEST_F(BattleRecordFilesTest, AFinishedButLostReplayFailsTheFinishStep) {
    // The check compares the replay's win flag with whether it finished, as the check tool does. The
    // sample level of the strong boss is lost by the sample heroes.
    const std::string path = SaveBattle(BattleCoreSys::Instance().GetBattleVersion(), 4000, 10103);
    ASSERT_EQ(BattleSys::Instance().StartVisitLevel(path), 0);
    ASSERT_TRUE(PumpUntil([] { return BattleCoreSys::Instance().VisitCheckResult().has_value(); }, 2000, 0.5f));
    ASSERT_FALSE(BattleCoreSys::Instance().IsWin());
    EXPECT_EQ(*BattleCoreSys::Instance().VisitCheckResult(),
              static_cast<int32_t>(net::CSBattleCheckResult::CS_BATTLE_CHECK_BATTLE_NOT_FIN));
}

TEST_F(BattleRecordFilesTest, UnreadableAndForeignRecordsStartNoReplay) {
    EXPECT_NE(BattleSys::Instance().StartVisitLevel((std::filesystem::temp_directory_path() / "missing.bin").string()), 0);
    EXPECT_EQ(Errors("read log file failed"), 1);
    const std::string path = SaveBattle(BattleCoreSys::Instance().GetBattleVersion() + 1, 60);
    EXPECT_EQ(BattleSys::Instance().StartVisitLevel(path),
              static_cast<int32_t>(net::CSBattleCheckResult::CS_BATTLE_CHECK_BATTLE_VERSION_FAIL));
    EXPECT_EQ(Warnings("PrepareVisitLevel failed: CS_BATTLE_CHECK_BATTLE_VERSION_FAIL"), 1);
    EXPECT_FALSE(BattleSys::Instance().IsRunningBattle());
}

// Each refusal is reported once, in the game log: the reader says why, the replay entry logs it.
TEST_F(BattleRecordFilesTest, ARefusedRecordFileIsReportedOnce) {
    namespace fs = std::filesystem;
    const std::string saved = SaveBattle(BattleCoreSys::Instance().GetBattleVersion(), 60);
    const fs::path cut = fs::path(saved).replace_filename("cut.bin");
    std::error_code ec;
    fs::copy_file(saved, cut, fs::copy_options::overwrite_existing, ec);
    ASSERT_FALSE(ec);
    fs::resize_file(cut, fs::file_size(cut) - 7);
    struct Case {
        std::string file;
        std::string line;  // the one line of the refusal
    };
    const Case cases[] = {
        {(fs::temp_directory_path() / "missing.bin").string(), "read log file failed"},
        {cut.string(), "battle record file is cut"},
    };
    for (const Case& c : cases) {
        sink->events.clear();
        Engine::Testing::LogCapture engineLog;
        EXPECT_NE(BattleSys::Instance().StartVisitLevel(c.file), 0) << c.file;
        size_t inEngineLog = 0;
        for (const auto& e : engineLog.entries()) inEngineLog += e.text.find(c.line) != std::string::npos;
        EXPECT_EQ(Errors(c.line) + static_cast<int>(inEngineLog), 1) << c.file << "\n" << engineLog.Text();
        EXPECT_EQ(Errors("unpack log file faild"), 0) << "no codec failed for " << c.file;
        EXPECT_FALSE(BattleSys::Instance().IsRunningBattle());
    }
    fs::remove(cut, ec);
}

// A record that does not pack is the fatal editor line of the writer (a warning outside the
// editor), and nothing is written.
TEST_F(BattleRecordFilesTest, ARecordThatDoesNotPackIsAWarningAndWritesNothing) {
    namespace fs = std::filesystem;
    const fs::path folder = net::BattleRecordFile::Folder(Engine::Application::dataPath());
    std::error_code ec;
    fs::remove_all(folder, ec);
    auto data = std::make_unique<net::CSLevelFinStageClientData>();
    data->StartParam.PlayerCount = 3;  // two players at most
    Engine::Testing::LogCapture engineLog;
    EXPECT_FALSE(BattleCoreSys::Instance().SaveRecordFile(*data).has_value());
    EXPECT_EQ(Warnings("pack record file failed: -7, "), 1) << engineLog.Text();
    EXPECT_FALSE(engineLog.Contains("pack record file failed")) << engineLog.Text();
    EXPECT_TRUE(!fs::exists(folder) || fs::is_empty(folder));
}

TEST_F(BattleRecordFilesTest, TheEditorEntryReplaysARecordAndRefusesTheFileInputs) {
    const std::string path = SaveBattle(BattleCoreSys::Instance().GetBattleVersion(), 60);
    ASSERT_EQ(BattleEditorHelper::VisitBattle(path), 0);
    EXPECT_TRUE(BattleSys::Instance().IsVisitBattle());
    EXPECT_FALSE(BattleEditorHelper::ChangeDefaultChessboard(path));
    EXPECT_FALSE(BattleEditorHelper::AddSeveralGMCommandAtOneTime(path));
}

TEST_F(BattleRecordFilesTest, AFileThatCannotBeWrittenIsReportedOnceByTheWriter) {
    namespace fs = std::filesystem;
    const fs::path folder = net::BattleRecordFile::Folder(Engine::Application::dataPath());
    std::error_code ec;
    fs::remove_all(folder, ec);
    fs::create_directories(folder.parent_path(), ec);
    // A plain file where the folder should be: the record packs but cannot be written.
    { std::ofstream(folder) << "x"; }
    auto data = std::make_unique<net::CSLevelFinStageClientData>();
    Engine::Testing::LogCapture log;
    EXPECT_FALSE(BattleCoreSys::Instance().SaveRecordFile(*data).has_value());
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "write record file failed: ")) << log.Text();
    EXPECT_EQ(Warnings("pack record file failed"), 0) << "the pack succeeded";
    EXPECT_FALSE(log.Contains("pack record file failed")) << log.Text();
    fs::remove(folder, ec);
}

}  // namespace
}  // namespace KyvGame::BattleTest
