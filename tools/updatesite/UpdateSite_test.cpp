#include "tools/updatesite/UpdateSite.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/Archive.h"
#include "platform/webgl/WebGLAssetFileSet.h"

namespace Tools {
namespace {

Bytes Repeated(const std::string& head) {
    std::string text = head;
    for (int i = 0; i < 2000; ++i) text += " row " + std::to_string(i % 10);
    return Bytes(text.begin(), text.end());
}

bool Holds(const Bytes& archive, const Bytes& part) {
    return std::search(archive.begin(), archive.end(), part.begin(), part.end()) != archive.end();
}

TEST(UpdateSitePackage, BundlesAreStoredAndEverythingElseDeflated) {
    const Bytes bundle = Repeated("bundle"), list = Repeated("list"), picture = Repeated("picture");
    const Bytes config = Repeated("config");
    std::string error;
    std::optional<Bytes> zip = BuildPackage({{"ui_login.ab", bundle}, {"index_0.bytes", list}},
                                            std::string(config.begin(), config.end()), &error, {{"logo.png", picture}});
    ASSERT_TRUE(zip) << error;
    EXPECT_TRUE(Holds(*zip, bundle));
    for (const Bytes* packed : {&list, &picture, &config}) EXPECT_FALSE(Holds(*zip, *packed));

    const std::filesystem::path file = std::filesystem::temp_directory_path() / ("package_test_" + std::to_string(getpid()) + ".apk");
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(zip->data()), static_cast<std::streamsize>(zip->size()));
    const std::pair<const char*, const Bytes*> entries[] = {{"assets/ab/ui_login.ab", &bundle},
                                                            {"assets/ab/index_0.bytes", &list},
                                                            {"assets/logo.png", &picture},
                                                            {"assets/Config.bytes", &config}};
    for (const auto& [name, bytes] : entries) {
        std::optional<Bytes> read = Engine::ReadZipEntry(file, name, error);
        ASSERT_TRUE(read) << name << ": " << error;
        EXPECT_EQ(*read, *bytes) << name;
    }
    std::filesystem::remove(file);
}

// The web build's site is what the client reads: its list parses, and every file is where the web
// file system looks for it.
TEST(UpdateSiteWebGL, TheListAndTheDownloadNamesAreTheClientsOwn) {
    const Bytes bundle = Repeated("bundle"), index = Repeated("index"), table = Repeated("table");
    std::string error;
    std::optional<FileMap> site = BuildWebGLSite({{"ui_login.ab", bundle}, {"resources.bytes", index}, {"Config/AudioCfg", table}}, &error);
    ASSERT_TRUE(site) << error;
    ASSERT_EQ(site->count("webgl_root.bytes"), 1u);
    const Bytes& listBytes = site->at("webgl_root.bytes");
    auto list = WebGLMiniGame::WebGLAssetFileSet::ParseAssetList("site", std::string(listBytes.begin(), listBytes.end()), error);
    ASSERT_TRUE(list) << error;
    ASSERT_EQ(list->size(), 3u);
    // Each file lies under the name the client's web driver asks for (the driver's own cases give
    // "a/b/c.ab" with hash 7 as "c_7.ab" too).
    for (const WebGLMiniGame::WebGLAssetFileInfo& info : *list) {
        const std::string name = WebGLDownloadName(info.m_assetPath, info.m_hash);
        ASSERT_EQ(site->count(name), 1u) << name;
        EXPECT_EQ(static_cast<size_t>(info.m_contentSize), site->at(name).size()) << name;
    }
    EXPECT_EQ(WebGLDownloadName("Config/AudioCfg", 7), "AudioCfg_7");
    EXPECT_EQ(WebGLDownloadName("a/b/c.ab", 7), "c_7.ab");
    // Two files of one name and content in two folders would be one download.
    EXPECT_FALSE(BuildWebGLSite({{"a/x.ab", bundle}, {"b/x.ab", bundle}}, &error));
    EXPECT_NE(error.find("x_"), std::string::npos) << error;
}

}  // namespace
}  // namespace Tools
