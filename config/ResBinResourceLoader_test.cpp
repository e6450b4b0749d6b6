/*
 * Checks which of two places a table file is taken from on each kind of platform, and what is
 * logged and released on the way. A fake resource facade serves bytes from maps and records the
 * releases. The same file name holds different bytes in each place, so the byte returned tells
 * which one was read. Platform and log level are set through static calls, so the fixture resets
 * both after each test.
 */
#include "config/ResBinResourceLoader.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/ConfigTestUtil.h"
#include "core/app/LogTestSinks.h"
#include "core/services/DPlatform.h"
#include "core/services/PlatformTestUtil.h"

namespace KyvGame {
namespace {

class FakeResources : public IResBinResources {
public:
    std::optional<std::vector<uint8_t>> LoadStreamAsset(const std::string& path) override { return Find(streams, path); }
    std::optional<std::vector<uint8_t>> LoadResourceAsset(const std::string& path) override { return Find(assets, path); }
    void UnloadBinResource(const std::string& path) override { unloaded.push_back(path); }

    std::map<std::string, std::vector<uint8_t>> streams;
    std::map<std::string, std::vector<uint8_t>> assets;
    std::vector<std::string> unloaded;

private:
    // An absent path gives nullopt, while a path stored with no bytes gives an empty vector; the
    // tests of an empty stream file rest on that difference.
    static std::optional<std::vector<uint8_t>> Find(const std::map<std::string, std::vector<uint8_t>>& m,
                                                    const std::string& path) {
        auto it = m.find(path);
        if (it == m.end()) return std::nullopt;
        return it->second;
    }
};

class ResBinResourceLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        DLogger::SetLevel(31);
        sink = testing::InstallDLogSink();
        resources.streams["ResBin/TextConfig.bytes"] = {1};
        resources.assets["Config/ResBin/TextConfig"] = {2};
    }
    void TearDown() override {
        WukGame::DPlatform::Unregist();
        DLogger::SetLevel(20);
    }
    // With neither flag set the platform is Android, so Platform(false, false) is the phone case.
    void Platform(bool pc, bool editor) {
        WukGame::DPlatform::RegistImp(std::make_unique<WukGame::Testing::FixedPlatform>(
            WukGame::Testing::PlatformKind{.editor = editor, .pc = pc, .android = !pc && !editor}));
    }

    testing::RecordingDLogSink* sink = nullptr;
    // Declared before `loader`, which keeps a pointer to it.
    FakeResources resources;
    ResBinResourceLoader loader{resources};
};

TEST_F(ResBinResourceLoaderTest, PcBuildsPreferTheStreamFile) {
    Platform(true, false);
    EXPECT_EQ(loader.LoadBinAsset("TextConfig"), std::vector<uint8_t>{1});
    EXPECT_TRUE(resources.unloaded.empty());
    // Even an empty stream file hides the packaged asset.
    resources.streams["ResBin/TextConfig.bytes"] = {};
    EXPECT_EQ(loader.LoadBinAsset("TextConfig"), std::vector<uint8_t>{});
    // Without a stream file the asset is read and released.
    resources.streams.clear();
    EXPECT_EQ(loader.LoadBinAsset("TextConfig"), std::vector<uint8_t>{2});
    EXPECT_EQ(resources.unloaded, std::vector<std::string>{"Config/ResBin/TextConfig"});
}

TEST_F(ResBinResourceLoaderTest, TheEditorAndPhonesReadThePackagedAsset) {
    // In order: the editor on a PC, the editor elsewhere, a phone. The first needs the editor
    // check, since its PC flag alone would choose the stream file.
    for (auto [pc, editor] : {std::pair{true, true}, std::pair{false, true}, std::pair{false, false}}) {
        Platform(pc, editor);
        EXPECT_EQ(loader.LoadBinAsset("TextConfig"), std::vector<uint8_t>{2}) << pc << editor;
    }
    // No platform registered: not a PC build.
    WukGame::DPlatform::Unregist();
    EXPECT_EQ(loader.LoadBinAsset("TextConfig"), std::vector<uint8_t>{2});
}

TEST_F(ResBinResourceLoaderTest, AMissingFileIsAWarning) {
    Platform(true, false);
    // Neither map holds this name, so the loader returns before the release and `unloaded` stays
    // empty.
    EXPECT_FALSE(loader.LoadBinAsset("GoodsConfig"));
    ASSERT_EQ(sink->events.size(), 1u);
    EXPECT_EQ(sink->events[0].Level, DLogLevel::WARNING);
    EXPECT_NE(sink->events[0].Message.find("加载配置失败: GoodsConfig"), std::string::npos);
    EXPECT_TRUE(resources.unloaded.empty());
}

// An empty vector still counts as a found file, so the loader neither warns nor falls back to the
// asset. The failure comes one step later, when ReadResBin refuses the zero bytes.
TEST_F(ResBinResourceLoaderTest, AnEmptyStreamFileFailsItsTable) {
    Platform(true, false);
    resources.streams["ResBin/TextConfig.bytes"] = {};
    testing::ScopedResBinLoader scoped(loader);
    EXPECT_FALSE(ResBinUtil::ReadResBin<ResDef::TextConfig>());
    ASSERT_FALSE(sink->events.empty());
    EXPECT_NE(sink->events.back().Message.find("加载资源失败: TextConfig"), std::string::npos);
}

}  // namespace
}  // namespace KyvGame
