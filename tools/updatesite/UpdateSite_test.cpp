#include "tools/updatesite/UpdateSite.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/Archive.h"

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

}  // namespace
}  // namespace Tools
