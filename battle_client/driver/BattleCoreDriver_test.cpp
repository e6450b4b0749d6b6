#include "battle_client/driver/BattleCoreDriver.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/app/LogTestSinks.h"
#include "core/services/DPlatform.h"
#include "core/services/PlatformTestUtil.h"
#include "engine/testing/EngineFixture.h"
#include "platform/minigame/MiniGameLib.h"
#include "platform/standin/StandinMiniGameHost.h"

namespace KyvGame {
namespace {

// Keeps stream files and resource assets in separate maps, so a test can tell which of the two a
// load came from, and notes each unload in call order.
class TableFiles final : public IResBinResources {
public:
    std::optional<std::vector<uint8_t>> LoadStreamAsset(const std::string& path) override { return Find(streams, path); }
    std::optional<std::vector<uint8_t>> LoadResourceAsset(const std::string& path) override { return Find(assets, path); }
    void UnloadBinResource(const std::string& path) override { unloaded.push_back(path); }

    std::map<std::string, std::vector<uint8_t>> streams, assets;
    std::vector<std::string> unloaded;

private:
    static std::optional<std::vector<uint8_t>> Find(const std::map<std::string, std::vector<uint8_t>>& files,
                                                    const std::string& path) {
        auto it = files.find(path);
        // A missing file is an empty optional, which differs from a file that exists with no
        // bytes.
        if (it == files.end()) return std::nullopt;
        return it->second;
    }
};

class BattleCoreDriverTest : public Engine::Testing::EngineFixture {
protected:
    void TearDown() override {
        // The registration is global and would otherwise decide the platform for the next test.
        WukGame::DPlatform::Unregist();
        EngineFixture::TearDown();
    }
    static void Platform(bool pc, bool editor) {
        // Neither pc nor editor means Android, so Platform(false, false) stands for a phone.
        WukGame::DPlatform::RegistImp(std::make_unique<WukGame::Testing::FixedPlatform>(
            WukGame::Testing::PlatformKind{.editor = editor, .pc = pc, .android = !pc && !editor}));
    }
};

// The same table exists in both places with different bytes: 1 marks the stream file, 2 the
// resource asset.
TEST_F(BattleCoreDriverTest, BattleTablesComeFromTheStreamFolderOnPcBuildsOnly) {
    TableFiles files;
    files.streams["ResBin_fp/LevelMapConfig.bytes"] = {1};
    files.assets["Config/ResBin_fp/LevelMapConfig"] = {2};
    BattleCoreDriver driver(files);
    Platform(true, false);
    EXPECT_EQ(driver.LoadBinAsset("LevelMapConfig"), std::vector<uint8_t>{1});
    // A table read from the stream folder leaves no resource asset to release.
    EXPECT_TRUE(files.unloaded.empty());
    // The editor reads the resource asset although the pc flag is set as well.
    Platform(true, true);
    EXPECT_EQ(driver.LoadBinAsset("LevelMapConfig"), std::vector<uint8_t>{2});
    EXPECT_EQ(files.unloaded, std::vector<std::string>{"Config/ResBin_fp/LevelMapConfig"});
    EXPECT_EQ(driver.LoadBinAsset("NoSuchTable"), std::nullopt);
}

// Both missing assets are the framework's warnings, with the name asked for.
TEST_F(BattleCoreDriverTest, AMissingTableOrSkillDisplayIsAFrameworkWarning) {
    TableFiles files;
    BattleCoreDriver driver(files);
    Platform(false, false);
    DLogger::SetLevel(31);
    testing::RecordingDLogSink* framework = testing::InstallDLogSink();
    testing::RecordingBLogSink* battle = testing::InstallBLogSink();
    EXPECT_EQ(driver.LoadBinAsset("NoSuchTable"), std::nullopt);
    // The driver tries two asset names for a display document but warns once, with the name it was
    // asked for.
    EXPECT_EQ(driver.LoadSkillDispData("SkillDisp/424242"), nullptr);
    // An assertion that stops the test here, because the lines below index both events.
    ASSERT_EQ(framework->events.size(), 2u);
    EXPECT_EQ(framework->events[0].Level, DLogLevel::WARNING);
    EXPECT_NE(framework->events[0].Message.find("加载配置失败: NoSuchTable"), std::string::npos);
    EXPECT_EQ(framework->events[1].Level, DLogLevel::WARNING);
    EXPECT_NE(framework->events[1].Message.find("load skill disp failed: SkillDisp/424242"), std::string::npos);
    // The battle log is kept for documents that were found but are too large or unreadable.
    EXPECT_TRUE(battle->events.empty());
    DLogger::SetLevel(20);
}

TEST_F(BattleCoreDriverTest, GmTextLayersAndTheSocketServiceAnswerSafelyWhenUnset) {
    TableFiles files;
    BattleCoreDriver driver(files);
    driver.ShowGmText("before");  // nothing set: nothing happens
    std::vector<std::string> shown;
    driver.OnShowGmText = [&shown](const std::string& text) { shown.push_back(text); };
    driver.ShowGmText("after");
    // Text shown before the hook was set is dropped, not queued for later.
    EXPECT_EQ(shown, std::vector<std::string>{"after"});
    EXPECT_EQ(driver.NameToLayer("UI"), 5);
    EXPECT_EQ(driver.NameToLayer("NoSuchLayer"), -1);
    // An empty function tells the relay client that no service supplies a socket.
    EXPECT_FALSE(DBattleSocket::GetBattleSocketCreateFunc());
}

// Battles step at 15 frames a second in the mini-game on an iPhone: the web player with a host that
// reports iOS, whatever the platform service says of the phone.
TEST_F(BattleCoreDriverTest, TheIosMiniGameStepsItsBattlesAtFifteenFrames) {
    struct Case {
        bool web;
        const char* host;  // empty: no mini-game host
        int fps;
    };
    // Only the web player together with an iOS host gives 15. The last case has the iOS host
    // without the web player and stays at 30, so neither condition is enough alone.
    for (const Case& c : {Case{false, "", 30}, Case{true, "", 30}, Case{true, "android", 30}, Case{true, "ios", 15},
                          Case{false, "ios", 30}}) {
        WukGame::DPlatform::RegistImp(std::make_unique<WukGame::Testing::FixedPlatform>(WukGame::Testing::PlatformKind{.web = c.web}));
        // Removes the host of the previous round; the cases with an empty name need none at all.
        WebGLMiniGame::MiniGameLib::Unregist();
        if (*c.host != 0) {
            auto host = std::make_unique<WebGLMiniGame::StandinMiniGameHost>();
            host->platform = c.host;
            WebGLMiniGame::MiniGameLib::RegistImp(std::move(host));
        }
        BattleCoreUtil::RefreshFixedRate();
        EXPECT_EQ(BattleCoreUtil::FixedFps, c.fps) << "web " << c.web << ", host " << c.host;
        EXPECT_FLOAT_EQ(BattleCoreUtil::FixedDeltaTime, 1.0f / static_cast<float>(c.fps));
    }
    // The rate lives in static fields that outlast the test. Both registrations go first, so that
    // the refresh afterwards computes the ordinary 30 again.
    WebGLMiniGame::MiniGameLib::Unregist();
    WukGame::DPlatform::Unregist();
    BattleCoreUtil::RefreshFixedRate();
}

}  // namespace
}  // namespace KyvGame
