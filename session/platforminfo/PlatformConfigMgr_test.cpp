/*
 * Feeds the manager JSON from memory and checks platform selection, image addresses and failure
 * handling. Each case builds its own PlatformConfigMgr with an explicit loader and platform name,
 * so the singleton and the installed loader are not touched. Failures are checked through both the
 * manager's state and the errors logged to the fixture's sink.
 */
#include <gtest/gtest.h>

#include "session/SessionTestUtil.h"
#include "session/platforminfo/PlatformConfigMgr.h"

namespace KyvGame::SessionTest {
namespace {

class PlatformInfoTest : public SessionFixture {
protected:
    // Answers only for the expected asset path, so a manager asking for another one would see a
    // missing file. The text is captured by value and outlives the call.
    static PlatformConfigMgr::TextLoader Text(std::optional<std::string> text) {
        return [text](std::string_view path) -> std::optional<std::string> {
            if (path != "Config/PlatformInfo") return std::nullopt;
            return text;
        };
    }
    // "cn" has an empty download path to force the fallback to the upload path, "tw" appears twice
    // to test replacement, and "bare" has a name but no paths.
    static constexpr const char* kFile = R"({
        "EncKey": "session-key",
        "Platform": [
            {"Name": "cn", "AuthPath": "https://a/auth.php", "DirPath": "https://d/dir", "DownloadImageUrlPath": "",
             "UploadImageUrlPath": "https://img/x/upload.php"},
            {"Name": "tw", "AuthPath": "https://tw-old"},
            {"Name": "tw", "AuthPath": "https://tw-new"},
            {"Name": "bare"}
        ]})";
};

TEST_F(PlatformInfoTest, SelectsTheBuildsPlatform) {
    PlatformConfigMgr mgr(Text(kFile), "cn");
    EXPECT_EQ(mgr.EncryptKey(), "session-key");
    // Four entries but three names, because the second "tw" replaces the first.
    EXPECT_EQ(mgr.PlatformCount(), 3u);
    EXPECT_EQ(mgr.AuthUrl(), std::string("https://a/auth.php"));
    EXPECT_EQ(mgr.DirUrlPath(), std::string("https://d/dir"));
    EXPECT_EQ(mgr.NoticeUrl(), std::nullopt) << "a missing key stays absent";
    EXPECT_EQ(mgr.WXUploadImageUrlPath(), "") << "not the mini-game build";
    EXPECT_EQ(mgr.GetDownloadImagePath(), "https://img/x/image");
    // The later entry of a name counts.
    EXPECT_EQ(PlatformConfigMgr(Text(kFile), "tw").AuthUrl(), std::string("https://tw-new"));
}

TEST_F(PlatformInfoTest, ImagePathsFromTheFileName) {
    PlatformConfigMgr mgr(Text(kFile), "cn");
    struct Case {
        const char* name;
        const char* url;
    };
    // "fff000" gives 4095 / 4 = 1023 and 0, and shows that six characters without an extension are
    // enough; "000FFF" covers upper case. The rejected names have a "g" in the second group, five
    // characters, or none.
    const Case cases[] = {
        {"a3f09c77.png", "https://img/x/image/655/39/a3f09c77.png"},
        {"fff000", "https://img/x/image/1023/0/fff000"},
        {"000FFF", "https://img/x/image/0/1023/000FFF"},
        {"a3f0g9c", ""},
        {"a3f09", ""},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(mgr.ConvertImagePath(c.name), c.url) << c.name;
    // A platform with neither image path has no image address.
    EXPECT_EQ(PlatformConfigMgr(Text(kFile), "bare").ConvertImagePath("a3f09c"), "");
}

TEST_F(PlatformInfoTest, BadFilesSelectNothing) {
    struct Case {
        std::optional<std::string> text;
        const char* platform;
        const char* error;
        const char* key;
    };
    // The key column shows how far reading got: it is empty when the text or the JSON itself
    // fails, and set when the fault lies in the list, in an entry or in the platform name.
    const Case cases[] = {
        {std::nullopt, "cn", "load platform failed, read Config/PlatformInfo.bytes asset failed!!", ""},
        {"not json", "cn", "load platform json error!", ""},
        {R"({"EncKey":"k"})", "cn", "parse platform json error!", "k"},
        {R"({"EncKey":"k","Platform":3})", "cn", "no platform", "k"},
        {R"({"EncKey":"k","Platform":[{"Name":"cn","AuthPath":5}]})", "cn", "load platform json error!", "k"},
        {kFile, "jp", "read platform failed, find platform name[jp] failed", "session-key"},
    };
    for (const Case& c : cases) {
        // Drops the errors of the previous row, since two rows expect the same message and each
        // must count exactly one.
        sink->events.clear();
        PlatformConfigMgr mgr(Text(c.text), c.platform);
        EXPECT_EQ(mgr.CurrentPlatform(), nullptr) << c.error;
        EXPECT_EQ(mgr.AuthUrl(), std::nullopt) << c.error;
        EXPECT_EQ(mgr.EncryptKey(), c.key) << c.error;
        EXPECT_EQ(Errors(c.error), 1) << c.error;
    }
    // No platform name selects nothing, silently.
    sink->events.clear();
    EXPECT_EQ(PlatformConfigMgr(Text(kFile), "").CurrentPlatform(), nullptr);
    EXPECT_EQ(Errors(), 0);
}

}  // namespace
}  // namespace KyvGame::SessionTest
