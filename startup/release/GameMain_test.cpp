/*
 * Checks the scene start-up behaviours and the 7z extractor. The start-up tests install recording
 * hooks, add the behaviour to a scene object and tick once so that its Start runs, then compare
 * what the hooks saw. The extractor tests build real archives under the data folder, unpack them
 * into an "out" folder beside them and look at both the result code and the files left behind.
 */
#include "startup/release/GameMain.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/codec/UnsafeBitConvert.h"
#include "engine/Time.h"
#include "engine/testing/PlantedFiles.h"
#include "startup/release/SevenZip.h"
#include "startup/release/StartupTestFixture.h"
#include "tools/updatesite/ArchiveWriter.h"

namespace WukGame::Testing {
namespace {

class GameMainTest : public StartupFixture {
protected:
    // Both are static state that outlives a test. Left in place, the hook would still refer to a
    // finished test's locals and the aligned codec mode would carry over into the next test.
    void TearDown() override {
        KyvGame::GameMain::InitInGameMode = {};
        ProtoBase::UnsafeBitConvert::SetBitMode(ProtoBase::ProtoUnsafeBitMode::UnsafeModeNoAlign);
        StartupFixture::TearDown();
    }
};

TEST_F(GameMainTest, PreparesTheProcessThenHandsOver) {
    std::vector<std::string> reports;
    // The stack trace, the third argument, is ignored because its text is not fixed.
    KyvGame::CoreHooks::ReportException = [&](std::string_view name, std::string_view message, std::string_view) {
        reports.push_back(std::string(name) + "|" + std::string(message));
    };
    int handedOver = 0;
    KyvGame::GameMain::InitInGameMode = [&] { ++handedOver; };
    std::string crashChannel;
    StartupHooks::InitCrashReport = [&](const std::string& channel, const std::string&) { crashChannel = channel; };
    int lodSet = 0;
    StartupHooks::SetMediumLodLevel = [&] { ++lodSet; };
    std::vector<std::string> registered;
    StartupHooks::InitNativeMgr = [&] { registered.push_back("native"); };
    StartupHooks::InitServices = [&] { registered.push_back("services"); };
    InstallPackage({}, "1", "s");
    Engine::SceneObject::Create("main")->AddComponent<KyvGame::GameMain>();
    Tick();
    EXPECT_EQ(handedOver, 1);
    EXPECT_EQ(lodSet, 1);
    // The order counts as well: the native manager is set up before the services.
    EXPECT_EQ(registered, (std::vector<std::string>{"native", "services"}));
    EXPECT_EQ(Engine::Application::targetFrameRate(), 45);
    EXPECT_FLOAT_EQ(Engine::Time::fixedDeltaTime(), 1.0f / 60.0f);
    EXPECT_EQ(ProtoBase::UnsafeBitConvert::BitMode(), ProtoBase::ProtoUnsafeBitMode::UnSafeModeAlign);
    EXPECT_EQ(crashChannel, "c1");  // the base config was read
    // No table in this build's built-ins: reported, and battles stay refused.
    ASSERT_EQ(reports.size(), 1u);
    // rfind with position 0 matches only at the very start, so this is a prefix check. The rest of
    // the path depends on the test's package location.
    EXPECT_EQ(reports[0].rfind("[FixedLib] LoadAsset fixedLib fail.|[sysAb]Exist:False.path:jar:file://", 0), 0u) << reports[0];
    EXPECT_NE(reports[0].find("assets_resources_config_fixlibdata_fix64lutdata.bytes.ab"), std::string::npos);
}

TEST_F(GameMainTest, SkillEditorSceneSkipsTheReportAndTheFrameSettings) {
    int reports = 0, editorStarts = 0;
    KyvGame::CoreHooks::ReportException = [&](std::string_view, std::string_view, std::string_view) { ++reports; };
    KyvGame::GameSkillEditorMain::InitInSkillEditorMode = [&] { ++editorStarts; };
    int lodSet = 0;
    StartupHooks::SetMediumLodLevel = [&] { ++lodSet; };
    std::vector<std::string> registered;
    StartupHooks::InitNativeMgr = [&] { registered.push_back("native"); };
    StartupHooks::InitServices = [&] { registered.push_back("services"); };
    InstallPackage({}, "1", "s");
    // Taken before the scene starts, so the check at the end proves the rate was left alone
    // whatever value it had.
    int frameRate = Engine::Application::targetFrameRate();
    Engine::SceneObject::Create("editor")->AddComponent<KyvGame::GameSkillEditorMain>();
    Tick();
    // TearDown does not clear this hook, and it captures a local of this test.
    KyvGame::GameSkillEditorMain::InitInSkillEditorMode = {};
    EXPECT_EQ(editorStarts, 1);
    EXPECT_EQ(lodSet, 1);
    EXPECT_EQ(registered, (std::vector<std::string>{"native", "services"}));
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(Engine::Application::targetFrameRate(), frameRate);
}

// The native hook is installed only to show that it is not called.
TEST_F(GameMainTest, LevelEditorSceneOnlyRegistersTheServices) {
    std::vector<std::string> registered;
    StartupHooks::InitNativeMgr = [&] { registered.push_back("native"); };
    StartupHooks::InitServices = [&] { registered.push_back("services"); };
    Engine::SceneObject::Create("level")->AddComponent<KyvGame::LevelEditorInit>();
    Tick();
    EXPECT_EQ(registered, (std::vector<std::string>{"services"}));
}

class SevenZipTest : public StartupFixture {
protected:
    // Each call overwrites the same x.7z, so an archive has to be used before the next one is
    // written.
    std::string Write(const Tools::FileMap& entries) {
        std::string path = DataDir() + "/x.7z";
        auto bytes = Tools::Write7z(entries);
        EXPECT_TRUE(bytes);
        EXPECT_TRUE(Engine::Files::WriteAllBytes(path, *bytes));
        return path;
    }
};

// The cases run in order into one folder, and the checks after the loop depend on that order. An
// empty entry name unpacks everything, while a given name picks out that file alone.
TEST_F(SevenZipTest, ExtractsFlatAndChecksNames) {
    std::string out = DataDir() + "/out/";
    struct Case {
        Tools::FileMap entries;
        std::string entry;
        int32_t result;
    } cases[] = {
        {{{"dir/a.ab", {'1'}}}, "", SevenZip::kOk},
        {{{"a.ab", {'2'}}, {"b.ab", {'3'}}}, "a.ab", SevenZip::kOk},
        {{{"b.ab", {'3'}}}, "a.ab", SevenZip::kEntryMissing},
        {{{"../a.ab", {'4'}}}, "", SevenZip::kUnsafeEntry},
        {{{"/abs.ab", {'4'}}}, "", SevenZip::kUnsafeEntry},
    };
    for (const Case& c : cases) EXPECT_EQ(SevenZip::Extract(Write(c.entries), out, false, c.entry), c.result);
    // The first case writes "1" from dir/a.ab without its folder and the second replaces it with
    // "2". Still reading "2" shows that the refused "../a.ab", holding "4", was not written under
    // its bare name either.
    EXPECT_EQ(Engine::Files::ReadAllText(out + "a.ab"), "2");
    EXPECT_FALSE(Engine::Files::Exists(out + "b.ab"));
    // This is where "../a.ab" would land if its path were followed out of the output folder.
    EXPECT_FALSE(Engine::Files::Exists(DataDir() + "/a.ab"));
    ASSERT_TRUE(Engine::Files::WriteAllText(DataDir() + "/junk.7z", "not an archive"));
    EXPECT_EQ(SevenZip::Extract(DataDir() + "/junk.7z", out, false, ""), SevenZip::kDamaged);
    // A file that is no archive and a file that does not exist give different codes.
    EXPECT_EQ(SevenZip::Extract(DataDir() + "/none.7z", out, false, ""), SevenZip::kOpenFailed);
}

// An entry is unpacked whatever stands at the temporary name it was once written under, and what
// stands there is left as it was.
TEST_F(SevenZipTest, AnEntryIsUnpackedWhateverStandsAtItsOldTemporaryName) {
    using Engine::Testing::Planted;
    namespace fs = std::filesystem;
    const std::string out = DataDir() + "/out/";
    const std::string archive = Write({{"dir/a.ab", {'5'}}});
    const fs::path folder = *Engine::Files::Resolve(out, true);
    const fs::path temp = folder / "a.ab.tmp";
    // A bystander file given to Plant. Its text must survive, which shows the extraction did not
    // write through the planted entry.
    const fs::path victim = folder / "victim.txt";
    for (Planted kind : Engine::Testing::kPlantedKinds) {
        const std::string what = Engine::Testing::PlantedName(kind);
        Engine::Testing::PutText(victim, "victim");
        ASSERT_TRUE(Engine::Testing::Plant(kind, temp, victim)) << what;
        int32_t result = -1;
        // The extraction runs inside BlocksOn so that a planted entry which stalls whoever opens
        // it fails the check.
        EXPECT_FALSE(Engine::Testing::BlocksOn(temp, [&] { result = SevenZip::Extract(archive, out, false, ""); })) << what;
        EXPECT_EQ(result, SevenZip::kOk) << what;
        EXPECT_EQ(Engine::Files::ReadAllText(out + "a.ab"), "5") << what;
        EXPECT_EQ(Engine::Testing::FileText(victim), "victim") << what;
        EXPECT_TRUE(Engine::Testing::StillPlanted(kind, temp)) << what;
        // Removing all three gives every kind the same starting point. With a.ab gone, the "5"
        // read in the next round must come from that round's extraction.
        fs::remove_all(temp);
        fs::remove(victim);
        fs::remove(folder / "a.ab");
    }
}

// The sizes add up over the entries: 300000 + 5 = 300005. A name matches the file name alone, so
// "a.ab" finds "x/a.ab".
TEST_F(SevenZipTest, TheDeclaredSizeIsReadWithoutUnpackingAndBoundsWhatIsWritten) {
    const std::string path = Write({{"x/a.ab", Tools::Bytes(300000, 'a')}, {"b.ab", Tools::Bytes(5, 'b')}});
    EXPECT_EQ(SevenZip::DeclaredSize(path, ""), 300005u);
    EXPECT_EQ(SevenZip::DeclaredSize(path, "a.ab"), 300000u);
    // A readable archive without the entry declares 0, whereas an archive that cannot be read
    // gives no value at all, as checked further down.
    EXPECT_EQ(SevenZip::DeclaredSize(path, "none.ab"), 0u);
    // Reading stops once the sum passes the bound given.
    EXPECT_GT(*SevenZip::DeclaredSize(path, "", 10), 10u);
    EXPECT_FALSE(SevenZip::DeclaredSize(DataDir() + "/missing.7z", ""));
    ASSERT_TRUE(Engine::Files::WriteAllText(DataDir() + "/junk.7z", "not an archive"));
    EXPECT_FALSE(SevenZip::DeclaredSize(DataDir() + "/junk.7z", ""));

    // There is no trailing slash here, unlike in the tests above; Extract takes the folder either
    // way.
    const std::string out = DataDir() + "/out";
    EXPECT_EQ(SevenZip::Extract(path, out, false, "a.ab"), SevenZip::kOk);
    EXPECT_EQ(Engine::Files::ReadAllBytes(out + "/a.ab")->size(), 300000u);
    EXPECT_FALSE(Engine::Files::Exists(out + "/b.ab"));
}

}  // namespace
}  // namespace WukGame::Testing
