/*
 * Checks the asset list from its text up to the download addresses. The first tests call the
 * static ParseAssetList directly and compare results and error texts; the fixture tests run Load
 * as a routine against a scripted web server and then question the set, one of them through the
 * driver. The 128-bit hash test turns a global switch, so it sets the value before each parse that
 * depends on it and puts it back at the end.
 */
#include "platform/webgl/WebGLAssetFileSet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app/GameCoreConfig.h"
#include "core/app/RoutineMgr.h"
#include "engine/WebRequest.h"
#include "platform/PlatformTestFixture.h"

namespace WebGLMiniGame {
namespace {

using WukGame::GameCoreConfig;

TEST(WebGLAssetListTest, ParsesTheListAndRefusesEverythingElse) {
    // errorStart is only the beginning of the expected error, so a case can pin the whole text or
    // just the kind of failure. The kinds differ by stage: broken JSON, a wrong outer form, a bad
    // entry.
    struct Case {
        const char* content;
        bool ok;
        const char* errorStart;
    } cases[] = {
        {R"({"list":[{"path":"ui/a.ab","hash":7,"size":120},{"path":"b.ab"}]})", true, ""},
        {R"({"list":[]})", true, ""},
        {"[]", false, "parse md5 file failed[u] Content[[]]"},
        {"{}", false, "parse md5 file failed[u] Content[{}]"},
        {R"({"list":{}})", false, "parse md5 file failed[u]"},
        {"nope", false, "parse md5 root file failed[u] Content[nope]"},
        {R"({"list":[{"path":"a"},1]})", false, "parse list error, url[u] content[1] err[the entry is not an object]"},
        {R"({"list":[{"path":"a","hash":4294967296}]})", false, "parse list error, url[u] content[{\"hash\":4294967296,\"path\":\"a\"}] err[\"hash\" is out of range]"},
        {R"({"list":[{"path":"a","size":-2147483649}]})", false, "parse list error, url[u] content[{\"path\":\"a\",\"size\":-2147483649}] err[\"size\" is out of range]"},
        {R"({"list":[{"hash":1}]})", false, "parse list error, url[u]"},
        {R"({"list":[{"path":"a","hash":"7"}]})", false, "parse list error, url[u]"},
        {R"({"list":[{"path":"a"},{"path":"a"}]})", false, "parse list error, url[u]"},
    };
    for (const Case& c : cases) {
        std::string error;
        auto list = WebGLAssetFileSet::ParseAssetList("u", c.content, error);
        EXPECT_EQ(list.has_value(), c.ok) << c.content;
        // rfind with position 0 is a starts-with test. The empty errorStart of the accepted cases
        // matches whatever the error is, so there the check above does the work.
        EXPECT_EQ(error.rfind(c.errorStart, 0), 0u) << c.content << " -> " << error;
    }
    std::string error;
    // The text is 8 bytes of opening, 200000 brackets and the closing brace, which makes the
    // 200009 bytes expected below.
    const std::string deep = R"({"list":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
    // The nesting has to be refused while the JSON is parsed: "list" is an array here, so the
    // check of the outer form would let it pass.
    EXPECT_FALSE(WebGLAssetFileSet::ParseAssetList("u", deep, error).has_value());
    // Only the head of what the server sent is quoted, with its whole size.
    EXPECT_EQ(error.rfind("parse md5 root file failed[u] Content[{\"list\":[[[", 0), 0u) << error.substr(0, 200);
    EXPECT_NE(error.find("...(200009 bytes)]"), std::string::npos) << error.substr(0, 400);
    // With a full head of 128 bytes the error has 38 + 128 + 17 + 1 = 184 bytes, so the bound
    // fails if much more gets quoted.
    EXPECT_LT(error.size(), 200u);
    // Takes the top of the accepted hash range, a fractional size, a key the parser does not know
    // and a negative hash, all of which must pass.
    auto list = WebGLAssetFileSet::ParseAssetList(
        "u", R"({"list":[{"path":"a","hash":4294967295,"size":1.5,"other":true},{"path":"b","hash":-1}]})", error);
    ASSERT_TRUE(list.has_value()) << error;
    EXPECT_EQ((*list)[0].m_hash, 4294967295u);
    EXPECT_EQ((*list)[0].m_contentSize, 0) << "a number that is not an integer reads 0";
    EXPECT_EQ((*list)[1].m_hash, 4294967295u) << "stored as u32";
}

TEST(WebGLAssetListTest, The128BitHashIsReadOnlyForInstantGames) {
    const char* content = R"({"list":[{"path":"a","hash128":"000102030405060708090a0b0c0d0e0f"},{"path":"b"}]})";
    std::string error;
    GameCoreConfig::s_runInstant = false;
    EXPECT_EQ(WebGLAssetFileSet::ParseAssetList("u", content, error)->at(0).m_hash128, Hash128{});
    GameCoreConfig::s_runInstant = true;
    auto list = WebGLAssetFileSet::ParseAssetList("u", content, error);
    ASSERT_TRUE(list.has_value()) << error;
    // The first 16 digits land in element 0 and the last 16 in element 1, so swapped halves would
    // show.
    EXPECT_EQ(list->at(0).m_hash128[0], 0x0001020304050607u);
    EXPECT_EQ(list->at(0).m_hash128[1], 0x08090a0b0c0d0e0fu);
    EXPECT_EQ(list->at(1).m_hash128, Hash128{});
    // With the switch on a malformed hash fails the whole list, whereas with it off the key is not
    // even looked up.
    EXPECT_FALSE(WebGLAssetFileSet::ParseAssetList("u", R"({"list":[{"path":"a","hash128":"xyz"}]})", error).has_value());
    // The switch is static and outlives this test, so it is turned off again for those that
    // follow.
    GameCoreConfig::s_runInstant = false;
}

// Runs Load to its end within a test. The set and the host live as long as the fixture, so one
// test can load several times and see what the earlier loads left.
class WebGLAssetFileSetTest : public WukGame::Testing::PlatformFixture {
protected:
    // Loads the list text through the scripted server.
    void LoadList(const std::string& body, long status = 200) {
        // The answer has to be scripted before the routine starts, as Load sends its request
        // straight away.
        web()->Script("https://assets.test/root.json", WukGame::Testing::Answer(status, body));
        Engine::RoutineHandle h = Host()->StartRoutine(set.Load("https://assets.test/root.json"));
        // A failed ASSERT leaves only this helper, not the calling test, so the tests check the
        // set's error themselves.
        ASSERT_TRUE(RunUntil([&] { return !h.IsRunning(); }, 50));
    }
    Engine::Behaviour* Host() {
        // Made on first use and kept, so a second LoadList runs on the same behaviour.
        if (!m_host) m_host = Engine::SceneObject::Create("host")->AddComponent<KyvGame::RoutineBehaviour>();
        return m_host;
    }
    WebGLAssetFileSet set;
    Engine::Behaviour* m_host = nullptr;
};

TEST_F(WebGLAssetFileSetTest, TheDriverAnswersDownloadAddressesForListedFiles) {
    LoadList(R"({"list":[{"path":"ui/common/panel.ab","hash":123},{"path":"a/b/c.ab","hash":7},{"path":"noext","hash":1}]})");
    ASSERT_FALSE(set.Error().has_value()) << *set.Error();
    VfsWebGLFsDriver driver("https://assets.test/ab", &set);
    Hash128 hash;
    EXPECT_EQ(driver.GetWWWPath("ui/common/panel.ab", hash), std::optional<std::string>("https://assets.test/ab/panel_123.ab"));
    EXPECT_EQ(driver.GetWWWPath("a/b/c.ab", hash), std::optional<std::string>("https://assets.test/ab/c_7.ab"));
    EXPECT_EQ(driver.GetWWWPath("noext", hash), std::optional<std::string>("https://assets.test/ab/noext_1"));
    EXPECT_EQ(driver.GetWWWPath("missing.ab", hash), std::nullopt);
    // A base address that already ends in a slash must not get a second one.
    VfsWebGLFsDriver slash("https://assets.test/ab/", &set);
    EXPECT_EQ(slash.GetWWWPath("a/b/c.ab", hash), std::optional<std::string>("https://assets.test/ab/c_7.ab"));

    // The preset text shows that neither the existence check nor the refused OpenReader writes to
    // the error argument.
    std::string err = "kept";
    EXPECT_TRUE(driver.IsFileExist("a/b/c.ab", err));
    EXPECT_FALSE(driver.IsFileExist("x.ab", err));
    EXPECT_EQ(driver.OpenReader("a/b/c.ab", err), nullptr);
    EXPECT_EQ(err, "kept");
    EXPECT_TRUE(log().Contains(Engine::LogType::Warning, "not support OpenReader : a/b/c.ab"));
}

TEST_F(WebGLAssetFileSetTest, ListFailuresLeaveTheSetAsItWas) {
    LoadList("", 404);
    ASSERT_TRUE(set.Error().has_value());
    EXPECT_EQ(*set.Error(), "load root failed: https://assets.test/root.json, error: HTTP/1.1 404 Error");
    // Load clears the previous error first, so the text checked next must come from this second
    // attempt: "[]" is valid JSON but not an object with a list.
    LoadList("[]");
    ASSERT_TRUE(set.Error().has_value());
    EXPECT_EQ(set.Error()->rfind("ParseAssetMd5List root data failed: parse md5 file failed", 0), 0u);
    EXPECT_TRUE(set.Files().empty());
}

}  // namespace
}  // namespace WebGLMiniGame
