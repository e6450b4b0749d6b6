#include "startup/release/AssetBundleRule.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "net/crypto/FastXXTEA.h"

#include <gtest/gtest.h>

#include "startup/release/AsyncTextFileSet.h"
#include "startup/release/StartupTestFixture.h"

namespace WukGame::Testing {
namespace {

TEST(AssetBundleRules, EmptyRegistryAndInnerIgnores) {
    auto& rules = AssetBundleRuleMgr::Instance();
    rules.Reset();
    bool isResourceDir = true;
    EXPECT_FALSE(rules.GetBatBuildAbPath("Assets/x.png", isResourceDir));
    EXPECT_FALSE(isResourceDir);
    EXPECT_FALSE(rules.IsAbNeverExpire("a"));
    int count = 7;
    EXPECT_FALSE(rules.IsResourceNeedPreloadWebGL(AssetBundleLoadFromType::FromResource, "a", count));
    EXPECT_EQ(count, 0);
    for (const char* name : {"Plugins/A.DLL", "x.dll", "s.cs", "s.JS"}) EXPECT_TRUE(rules.IsIgnorFile(name)) << name;
    EXPECT_FALSE(rules.IsIgnorFile("x.dll.bytes"));

    struct Everything : AssetBundleRule {
        std::optional<std::string> GetBatBuildAbPath(const std::string&, bool& isResourceDir) override {
            isResourceDir = true;
            return "ab";
        }
        bool IsAbNeedEnc(const std::string&) override { return true; }
    };
    rules.AddBundleRule(std::make_unique<AssetBundleRule>());
    rules.AddBundleRule(std::make_unique<Everything>());
    EXPECT_EQ(rules.GetBatBuildAbPath("a", isResourceDir), "ab");
    EXPECT_TRUE(isResourceDir);
    EXPECT_TRUE(rules.IsAbNeedEnc("a.ab"));
    rules.Reset();
}

TEST(AssetBundleRules, StringsCompareByTheCurrentLocale) {
    StringSortCompare compare;
    EXPECT_LT(compare.Compare("abc", "abd"), 0);
    EXPECT_GT(compare.Compare("b", "a"), 0);
    EXPECT_EQ(compare.Compare("same", "same"), 0);
}

TEST(AssetBundleRules, CipherRoundTripsWholeBlocksOnly) {
    std::vector<uint8_t> data(37);
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i);
    std::vector<uint8_t> original = data;
    AssetBundleUtil::EncodeAb(data);
    EXPECT_NE(data, original);
    EXPECT_TRUE(std::equal(data.begin() + 32, data.end(), original.begin() + 32));  // the tail stays
    AssetBundleUtil::DecodeAb(data);
    EXPECT_EQ(data, original);
    std::vector<uint8_t> small(15, 1);
    EXPECT_EQ(AssetBundleUtil::EncodeAb(small), std::vector<uint8_t>(15, 1));
    EXPECT_EQ(AssetBundleUtil::GetEncodeKey().size(), 5u);
}

TEST(AssetBundleRules, CipherKeyIsTheBuildSetting) {
    const std::string buildKey = AssetBundleUtil::kBuildKey;
    ASSERT_EQ(buildKey.size(), 20u);
    EXPECT_TRUE(std::all_of(buildKey.begin(), buildKey.end(), [](char c) { return c >= ' ' && c <= '~'; }));
    EXPECT_EQ(AssetBundleUtil::GetEncodeKey(),
              FastXXTEA::ToUInt32Array(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(buildKey.data()),
                                                                buildKey.size()),
                                       false));
    // Another key encrypts otherwise; the build's key is restored for the tests that follow.
    std::vector<uint8_t> withBuildKey(32, 7);
    AssetBundleUtil::EncodeAb(withBuildKey);
    AssetBundleUtil::SetKeyText("another-key-of-20-ch");
    std::vector<uint8_t> withOther(32, 7);
    AssetBundleUtil::EncodeAb(withOther);
    AssetBundleUtil::SetKeyText(buildKey);
    EXPECT_NE(withOther, withBuildKey);
    std::vector<uint8_t> again(32, 7);
    EXPECT_EQ(AssetBundleUtil::EncodeAb(again), withBuildKey);
}

class TextFileSetTest : public StartupFixture {};

TEST_F(TextFileSetTest, ReadsThroughTheFileSystem) {
    AssetBundleUtil::SetExternAssetBundleDir(ExternDir());
    ASSERT_TRUE(Engine::Files::WriteAllText(ExternDir() + "resources.bytes", "r"));
    XGameStartup::InitCustomAbVfs();
    ASSERT_TRUE(AssetBundleFileMgr::Instance().Init());
    AsyncTextFileSet set;
    auto* host = Engine::SceneObject::Create("host")->AddComponent<KyvGame::RoutineBehaviour>();
    Engine::RoutineHandle h = host->StartRoutine(set.StartLoad({"resources.bytes", "deps.bytes"}, {}));
    ASSERT_TRUE(RunUntil([&] { return !h.IsRunning(); }, 10));
    EXPECT_EQ(set.GetFileContent("resources.bytes"), "r");
    EXPECT_FALSE(set.GetFileContent("deps.bytes"));
    EXPECT_EQ(set.error(), "");

    GameCoreConfig::SetRunWebGL(true);
    h = host->StartRoutine(set.StartLoad({"missing.bytes"}, {"missing.bytes"}));
    ASSERT_TRUE(RunUntil([&] { return !h.IsRunning(); }, 10));
    EXPECT_EQ(set.error(), "");
    h = host->StartRoutine(set.StartLoad({"missing.bytes"}, {}));
    ASSERT_TRUE(RunUntil([&] { return !h.IsRunning(); }, 10));
    EXPECT_EQ(set.error(), "GetWWWPath failed");
    GameCoreConfig::SetRunWebGL(false);
}

}  // namespace
}  // namespace WukGame::Testing
