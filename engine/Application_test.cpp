/*
 * Checks what the engine reports after starting under the Android, web and pc profiles, and how
 * built-in resources are found and observed. Each fixture adjusts the engine configuration in
 * Configure where the defaults do not fit, and the tests then read the results through the public
 * static classes. The files they need are written below the run root, so expected paths are built
 * from that root.
 */
#include "engine/Application.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/Asset.h"
#include "engine/Time.h"
#include "engine/WebRequest.h"
#include "engine/testing/EngineFixture.h"

namespace Engine {
namespace {

using Testing::EngineFixture;

// Creates the missing parent folders first, since a file stream does not. The temporary stream is
// closed at the end of the statement, so the text is on disk before the function returns.
void WriteText(const std::filesystem::path& p, const std::string& text) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p) << text;
}

// Has no Configure of its own, so these tests cover the fixture's default profile.
class AndroidProfileTest : public EngineFixture {};

TEST_F(AndroidProfileTest, PathsLieUnderTheRunRootAndStreamingAssetsIsThePackage) {
    // Built with the same steps as in ResetApplication, absolute and then normalised with forward
    // slashes, so that the comparison of strings holds for a relative run root too.
    std::string root = std::filesystem::absolute(runRoot()).lexically_normal().generic_string();
    EXPECT_EQ(Application::persistentDataPath(), root + "/persistent");
    EXPECT_EQ(Application::temporaryCachePath(), root + "/cache");
    EXPECT_EQ(Application::dataPath(), root + "/package/base.apk");
    EXPECT_EQ(Application::streamingAssetsPath(), "jar:file://" + root + "/package/base.apk!/assets");
    EXPECT_EQ(Application::platform(), RuntimePlatform::Android);
    EXPECT_TRUE(Application::isPlaying());
    EXPECT_FALSE(Application::isEditor());
    EXPECT_EQ(Screen::width(), 1334);
    EXPECT_EQ(Screen::height(), 750);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("NoSuchLayer"), -1);
    EXPECT_EQ(LayerMask::LayerToName(12), "Actor");
}

class WebGLProfileTest : public EngineFixture {
protected:
    void Configure(EngineConfig& config) override {
        config.profile = "webgl";
        // Set explicitly to show that a configured folder takes the place of the default
        // package/Data. The streaming assets address is left unset and must therefore be derived
        // from this folder.
        config.dataPath = runRoot() / "minigame";
    }
};

TEST_F(WebGLProfileTest, TheWebPlayerReadsItsPackageFolder) {
    EXPECT_EQ(Application::platform(), RuntimePlatform::WebGLPlayer);
    EXPECT_FALSE(Application::IsPcProfile());
    std::string root = std::filesystem::absolute(runRoot()).lexically_normal().generic_string();
    EXPECT_EQ(Application::dataPath(), root + "/minigame");
    EXPECT_EQ(Application::streamingAssetsPath(), root + "/minigame/StreamingAssets");
    // The package folder is read through file addresses, as a web player reads its own files.
    WriteText(runRoot() / "minigame/StreamingAssets/ab/a.bytes", "abc");
    auto request = WebRequest::Get("file://" + Application::streamingAssetsPath() + "/ab/a.bytes");
    request->SendWebRequest();
    // Advances the engine by at most five frames of 0.02 seconds and stops early once the request
    // is done. A request that does not finish thus fails the assertion below instead of hanging
    // the test.
    for (int i = 0; i < 5 && !request->isDone(); ++i) Tick(0.02f);
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->text(), "abc");
}

class PcProfileTest : public EngineFixture {
protected:
    void Configure(EngineConfig& config) override {
        config.profile = "pc";
        std::filesystem::path data = runRoot() / "data";
        // Leaves out the sorting layers, random seed and screen size, which then keep their
        // defaults. The layers that are given replace the default list as a whole.
        WriteText(data / "ProjectSettings.json",
                  R"({"layers":{"Default":0,"UI":5,"Custom":20},"scenes":["A","B"],"time":{"fixedDeltaTime":0.025},
                      "device":{"model":"TestPhone","uniqueId":"abcd"}})");
        WriteText(data / "Resources/Shaders/outline.shader.json", R"({"name":"Brakka/UI/TextOutline","renderQueue":3000})");
        WriteText(data / "Resources/Config/one.txt", "1");
        WriteText(data / "Resources/Config/two.bytes", "2");
        config.projectSettings = data / "ProjectSettings.json";
        config.resourcesFolder = data / "Resources";
    }
};

TEST_F(PcProfileTest, ProjectSettingsAndBuiltInFolderAreRead) {
    EXPECT_EQ(Application::platform(), RuntimePlatform::LinuxPlayer);
    EXPECT_EQ(Application::streamingAssetsPath(), Application::dataPath() + "/StreamingAssets");
    EXPECT_EQ(LayerMask::NameToLayer("Custom"), 20);
    // "Actor" is 12 in the default layers; -1 shows that the document's list was not merged with
    // them.
    EXPECT_EQ(LayerMask::NameToLayer("Actor"), -1);
    EXPECT_EQ(GetProjectSettings().scenes, (std::vector<std::string>{"A", "B"}));
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.025f);
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), "abcd");
    auto all = Resources::LoadAll("Config", TypeOf<TextAsset>());
    // Both the .txt and the .bytes file count as text assets. The size is asserted before the
    // first element is read, and the name comes without its extension.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->name(), "one");
    // Looked up by the "name" inside the JSON, which differs from the file name
    // outline.shader.json.
    Shader* s = Shader::Find("Brakka/UI/TextOutline");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->renderQueue(), 3000);
    EXPECT_EQ(Shader::Find("Missing/Shader"), nullptr);
}

class ResourceObserverTest : public EngineFixture {};

TEST_F(ResourceObserverTest, EveryBuiltInAnswerIsReported) {
    Resources::AddFile("Cfg/a.txt", std::string_view("a"));
    std::vector<std::string> seen;
    // The observer holds a reference to the local list, so it has to be removed before the test
    // ends; the empty observer set below does that.
    Resources::SetLoadObserver([&](std::string_view path, const Object&) { seen.emplace_back(path); });
    ASSERT_NE(Resources::Load<TextAsset>("Cfg/a"), nullptr);
    ASSERT_NE(Resources::Load<TextAsset>("Cfg/a"), nullptr);  // a cached answer is one too
    // A failed load is not reported, so the list still has two entries after three calls.
    EXPECT_EQ(Resources::Load<TextAsset>("Cfg/none"), nullptr);
    EXPECT_EQ(seen, (std::vector<std::string>{"Cfg/a", "Cfg/a"}));
    Resources::SetLoadObserver({});
    ASSERT_NE(Resources::Load<TextAsset>("Cfg/a"), nullptr);
    // The load after the removal succeeded but added nothing, so the count stays at 2.
    EXPECT_EQ(seen.size(), 2u);
}

}  // namespace
}  // namespace Engine
