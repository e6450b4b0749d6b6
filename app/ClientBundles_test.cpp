// The client in bundle mode over the package the build packed: every table, template and skill display
// document comes from a bundle, the persistent bundles outlive the pool's expiry, the main scene's
// escape key asks to quit, an update that ships a changed bundle is what the next start reads, and a
// gray update chosen on the login screen enters the start-up scene again; no sample UI document names a
// key twice.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/ClientApp.h"
#include "app/ClientTestFixture.h"
#include "app/RunStages.h"
#include "core/app/GameCoreConfig.h"
#include "core/app/LogicSysRegistry.h"
#include "core/app/RoutineMgr.h"
#include "core/services/BaseConfigInfo.h"
#include "core/text/TextConfigMgr.h"
#include "engine/Asset.h"
#include "engine/Scene.h"
#include "engine/Template.h"
#include "engine/WebRequest.h"
#include "engine/media/Animation.h"
#include "engine/media/Input.h"
#include "engine/ui/Image.h"
#include "engine/testing/EngineFixture.h"
#include "net/game/GameClient.h"
#include "session/login/LoginHooks.h"
#include "session/login/WorldDirMgr.h"
#include "startup/bundle/AssetBundleDepend.h"
#include "startup/bundle/AssetBundleLoader.h"
#include "startup/bundle/AssetBundlePool.h"
#include "startup/bundle/AssetBundleWWWLoader.h"
#include "startup/release/AssetBundleUtil.h"
#include "startup/release/EngineSceneLoader.h"
#include "startup/release/GameMain.h"
#include "startup/release/XGameStartup.h"
#include "startup/resource/DResources.h"
#include "startup/resource/ResBinFacadeResources.h"
#include "startup/resource/XResource.h"
#include "startup/vfs/VfsSystem.h"
#include "testing/updateserver/UpdateServerStandIn.h"
#include "tools/updatesite/UpdateSite.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"
#include "ui/framework/kit/ScriptTextConfigMgr.h"
#include "ui/login/MainLoginUI.h"

namespace KyvGame {
namespace {

namespace fs = std::filesystem;

// The stems of the files in a folder with that extension ("TextConfig" of "TextConfig.json").
std::vector<std::string> Stems(const fs::path& folder, const std::string& extension, bool recursive = false) {
    std::vector<std::string> stems;
    auto visit = [&](const fs::directory_entry& entry) {
        std::string name = entry.path().lexically_relative(folder).generic_string();
        if (entry.is_regular_file() && name.size() > extension.size() &&
            name.compare(name.size() - extension.size(), extension.size(), extension) == 0)
            stems.push_back(name.substr(0, name.size() - extension.size()));
    };
    if (recursive) {
        for (const auto& entry : fs::recursive_directory_iterator(folder)) visit(entry);
    } else {
        for (const auto& entry : fs::directory_iterator(folder)) visit(entry);
    }
    return stems;
}

std::vector<uint8_t> PackedTableFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class ClientBundleTest : public Testing::ClientPackageFixture {
protected:
    void SetUp() override {
        ClientPackageFixture::SetUp();
        ClientApp::WireClock();
        ClientApp::InstallServices();
        ClientApp::WatchBuiltinFallbacks();
    }
    void TearDown() override {
        GameClient::Instance().Shutdown();
        WukGame::XGameStartup::CreateView = {};
        ClientApp::UnwireClock();
        ClientPackageFixture::TearDown();
    }

    // Frames with a little real time for the network, until pred holds.
    bool Until(const std::function<bool()>& pred, int maxFrames = 3000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (pred()) return true;
            Engine::GetWebTransport().Wait(2);
            Tick(1.0f / 45.0f);
        }
        return pred();
    }

    static bool FromBundle(const Engine::Object* asset) {
        auto* a = dynamic_cast<const Engine::Asset*>(asset);
        return a != nullptr && a->bundle() != nullptr;
    }

    static bool InMainScene() {
        auto* scene = Engine::SceneManager::GetActiveScene();
        return scene && scene->name() == "SceneMain";
    }
};

TEST_F(ClientBundleTest, TablesTemplatesAndSkillDisplaysComeFromTheBundles) {
    EnterBundleMode();
    // Every table the build wrote (a source file may go by another name than its table), the start-up
    // texts among them.
    const fs::path builtin = GC_CLIENT_RESOURCES;
    std::vector<std::string> tables = Stems(builtin / "Config/ResBin", ".bytes");
    ASSERT_GT(tables.size(), 5u);
    ASSERT_NE(std::find(tables.begin(), tables.end(), "StartupTextConfig"), tables.end());
    // The tables the game shares with the battle are packed with the game's too.
    for (const char* shared : {"BuffConfig", "BuffAttrConfig", "BuffVisualConfig", "BuffStateForbidRule", "TriggerSoundConfig", "ChallengeStyleCfg",
                               "GamePlaySkillGroupCfg", "NormalTalentConfig", "SPHeroConfig"})
        EXPECT_NE(std::find(tables.begin(), tables.end(), shared), tables.end()) << shared;
    // The kit's text tables, with their colour ids resolved by the colour table.
    for (const char* kit : {"ScriptTextConfig", "ScriptColorConfig"})
        EXPECT_NE(std::find(tables.begin(), tables.end(), kit), tables.end()) << kit;
    ScriptTextConfigMgr::Reset();
    EXPECT_EQ(ScriptTextConfigMgr::Instance().GetText(1), std::optional<std::string>("<color=#FFD200>金币</color>不足"));
    EXPECT_EQ(ScriptTextConfigMgr::Instance().GetText(2), std::optional<std::string>("获得<color=#3CFF00>{0}</color>"));
    ScriptTextConfigMgr::Reset();
    // Each table is its own file, not a same-named one of another folder packed beside it.
    for (const std::string& table : tables) {
        auto* text = WukGame::DResources::LoadResourceAsset<Engine::TextAsset>("Config/ResBin/" + table);
        EXPECT_TRUE(FromBundle(text)) << table;
        if (text) {
            EXPECT_TRUE(text->bytes() == PackedTableFile(builtin / "Config/ResBin" / (table + ".bytes"))) << table << " is not its own file";
        }
    }
    // The battle's tables, which the driver reads: its own and those it shares with the game.
    const fs::path data = GC_DATA_DIR;
    std::vector<std::string> battleTables = Stems(builtin / "Config/ResBin_fp", ".bytes");
    ASSERT_GT(battleTables.size(), 5u);
    for (const char* shared : {"BuffConfig", "BuffAttrConfig", "BuffStateForbidRule", "GamePlaySkillGroupCfg", "NormalTalentConfig", "SPHeroConfig"})
        EXPECT_NE(std::find(battleTables.begin(), battleTables.end(), shared), battleTables.end()) << shared;
    for (const std::string& table : battleTables) {
        auto* text = WukGame::DResources::LoadResourceAsset<Engine::TextAsset>("Config/ResBin_fp/" + table);
        EXPECT_TRUE(FromBundle(text)) << table;
        if (text) {
            EXPECT_TRUE(text->bytes() == PackedTableFile(builtin / "Config/ResBin_fp" / (table + ".bytes"))) << table << " is not its own file";
        }
    }
    std::vector<std::string> templates = Stems(data / "ui", ".template.json", true);
    ASSERT_GT(templates.size(), 10u);
    for (const std::string& path : templates)
        EXPECT_TRUE(FromBundle(WukGame::DResources::LoadResourceAsset<Engine::SceneObjectTemplate>(path))) << path;
    std::vector<std::string> displays = Stems(data / "battle" / "skilldisp", ".asset.json");
    ASSERT_FALSE(displays.empty());
    for (const std::string& id : displays)
        EXPECT_TRUE(FromBundle(WukGame::DResources::LoadResourceAsset<Engine::DataAsset>("SkillDisp/" + id))) << id;
    EXPECT_TRUE(FromBundle(WukGame::DResources::LoadResourceAsset<Engine::Material>("Mat/UIMat")));
    // A controller's clip of the same name shares its bundle, whose controller finds it there.
    auto* roll = WukGame::DResources::LoadResourceAsset<Engine::AnimatorController>("Anim/ui_keepskill_roll");
    ASSERT_TRUE(FromBundle(roll));
    ASSERT_EQ(roll->animationClips().size(), 1u);
    EXPECT_TRUE(FromBundle(roll->animationClips()[0]));
    EXPECT_EQ(roll->animationClips()[0]->curves().size(), 2u);
    EXPECT_NE(WukGame::DResources::FindShader("Brakka/UI/TextOutline"), nullptr);
    EXPECT_EQ(ClientApp::BuiltinFallbackCount(), 0) << log().Text();

    // What still reaches the built-in folder once the bundles are open is counted and named.
    ASSERT_NE(Engine::Resources::Load<Engine::TextAsset>("Config/PlatformInfo"), nullptr);
    EXPECT_EQ(ClientApp::BuiltinFallbackCount(), 1);
    EXPECT_TRUE(log().Contains("built-in fallback: Config/PlatformInfo")) << log().Text();
    EXPECT_NE(ClientApp::ResourceSummary().find(", 1 built-in fallbacks"), std::string::npos);
}

// The battle reads one display document after another through the table facade and lets each go:
// a later one of the same bundle still loads once the first one's bundle was released.
TEST_F(ClientBundleTest, SkillDisplaysLoadOneAfterAnotherFromTheirBundle) {
    EnterBundleMode();
    WukGame::ResBinFacadeResources resources;
    for (const char* id : {"11101", "12101", "11101", "12102"}) {
        std::string path = std::string("SkillDisp/") + id;
        std::optional<std::vector<uint8_t>> bytes = resources.LoadResourceAsset(path);
        if (!bytes) bytes = resources.LoadResourceAsset(path += ".asset");
        ASSERT_TRUE(bytes) << id << "\n" << log().Text();
        EXPECT_NE(std::string(bytes->begin(), bytes->end()).find(id), std::string::npos) << id;
        resources.UnloadBinResource(path);
        for (int i = 0; i < 3; ++i) Tick(1.0f / 45.0f);
    }
}

TEST_F(ClientBundleTest, PersistentBundlesOutliveTheExpiryPasses) {
    EnterBundleMode();
    WukGame::AssetBundlePool& pool = *WukGame::AssetBundlePool::Instance();
    // A table (persistent by the package's list) and a window template (not) read and let go.
    ASSERT_NE(WukGame::XResource::LoadBin("Config/ResBin/TextConfig", true), std::nullopt);
    WukGame::DResources::UnloadBinResource("Config/ResBin/TextConfig");
    ASSERT_NE(WukGame::DResources::LoadResourceAsset<Engine::SceneObjectTemplate>("UI/TipUI"), nullptr);
    ASSERT_NE(pool.FindInfo("config_resbin"), nullptr);
    ASSERT_NE(pool.FindInfo("ui_tipui"), nullptr);
    EXPECT_TRUE(pool.FindInfo("config_resbin")->m_persist);

    // Expiry stays off when started in the first second of game time.
    for (int i = 0; i < 90; ++i) Tick(1.0f / 45.0f);
    WukGame::DResources::StartAssetBundleAutoExpire();
    for (int i = 0; i < 45 * 40; ++i) Tick(1.0f / 45.0f);  // 40 s of game time, passes every 0.5 s
    EXPECT_EQ(pool.FindInfo("ui_tipui"), nullptr) << "an unused bundle expires";
    ASSERT_NE(pool.FindInfo("config_resbin"), nullptr);
    EXPECT_NE(pool.TryGetAssetBundle("config_resbin"), nullptr);
    EXPECT_NE(pool.FindInfo("xgame_shader"), nullptr);
}

TEST_F(ClientBundleTest, TheEscapeKeyInTheMainSceneAsksToQuit) {
    EnterBundleMode();
    ClientApp::RegisterLogicSystems(LogicSysRegistry::Global());
    GameMain::RegisterType();
    GameMain::InitInGameMode = [] { ClientApp::StartGameLogic(); };
    // The main scene from its bundle, as the start-up loads it.
    WukGame::EngineSceneLoader::LoadScene("SceneMain", false);
    ASSERT_TRUE(Until([] { return UISys::Mgr() && UISys::Mgr()->GetWindow<MainLoginUI>() != nullptr; })) << log().Text();
    EXPECT_NE(WukGame::AssetBundlePool::Instance()->FindInfo(WukGame::AssetBundleUtil::GetPathHash("Assets/Scenes/SceneMain.scene")),
              nullptr);
    EXPECT_NE(WukGame::AssetBundlePool::Instance()->FindInfo("config_fixlibdata_fix64lutdata"), nullptr);
    EXPECT_FALSE(log().Contains("[FixedLib] LoadAsset fixedLib fail.")) << log().Text();

    Engine::InputSimulator::KeyDown(Engine::KeyCode::Escape);
    Tick();
    Engine::InputSimulator::KeyUp(Engine::KeyCode::Escape);
    Tick();
    EXPECT_TRUE(log().Contains("dialog: 提示 |")) << log().Text();
    GameMain::InitInGameMode = {};
}

class ClientUpdateTest : public ClientBundleTest {
protected:
    void SetUp() override {
        ClientBundleTest::SetUp();
        auto assets = Tools::ReadFolder(GC_UPDATE_SERVER_ASSETS);
        ASSERT_TRUE(assets);
        ASSERT_TRUE(server.Start());
        ASSERT_TRUE(server.SetAssets(*assets, "2", "1.2.3"));
        Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    }
    void TearDown() override {
        server.Stop();
        ClientBundleTest::TearDown();
    }

    // The client's start: the start-up scene, the version check against the stand-in, the update and
    // the main scene.
    void Start() {
        ClientApp::RegisterLogicSystems(LogicSysRegistry::Global());
        ClientApp::Options options;
        options.versionUrl = server.versionUrl();
        options.autoConfirm = true;
        ClientApp::StartStartupScene(options, stages, std::nullopt);
    }

    StandIn::UpdateServerStandIn server;
    RunStages stages;
};

TEST_F(ClientUpdateTest, AnUpdateThatShipsAChangedBundleIsReadAtTheNextStart) {
    Start();
    // The start-up screen shows the package's release pictures.
    Tick();
    Tick();
    Engine::SceneObject* screen = Engine::SceneObject::Find("StartupScreen(Clone)");
    ASSERT_NE(screen, nullptr) << log().Text();
    for (const char* child : {"Logo", "Background1"}) {
        Engine::Transform* t = screen->transform()->Find(child);
        auto* image = t ? t->sceneObject()->GetComponent<Engine::Image>() : nullptr;
        ASSERT_NE(image, nullptr) << child;
        EXPECT_NE(image->sprite(), nullptr) << child;
    }
    ASSERT_TRUE(Until([&] { return stages.Reached(RunStages::MainScene); })) << log().Text();
    // Only the changed bundle came down, into the external folder, and its text is the one read.
    const std::string external = WukGame::AssetBundleUtil::GetExternAssetBundleDir();
    EXPECT_TRUE(Engine::Files::Exists(external + "config_resbin.ab"));
    EXPECT_FALSE(Engine::Files::Exists(external + "ui_mainloginui.ab"));
    std::vector<std::string> fetched;
    for (const std::string& r : server.Requests())
        if (r.find(".ab") != std::string::npos) fetched.push_back(r);
    EXPECT_EQ(fetched, std::vector<std::string>{"/assets/2/config_resbin.ab"});
    EXPECT_EQ(TextConfigMgr::Instance().GetText(20010029), "温馨提示");
    EXPECT_EQ(ClientApp::BuiltinFallbackCount(), 0) << log().Text();
}

TEST_F(ClientUpdateTest, AGrayUpdateChosenOnTheLoginScreenRunsTheStartupAgain) {
    server.SetVersionReply(R"({"update":0})");
    Start();
    ASSERT_TRUE(Until([] { return UISys::Mgr() && UISys::Mgr()->GetWindow<MainLoginUI>() != nullptr; })) << log().Text();
    EXPECT_NE(TextConfigMgr::Instance().GetText(20010029), "温馨提示");

    // The player takes the gray version the login screen offers.
    LoginHooks::ShowConfirm = [](const std::string&, const std::string&, const std::string&, std::function<void()> ok) {
        if (ok) ok();
    };
    GrayVerInfo gray;
    gray.update = 1;
    gray.asseturl = server.assetUrl();
    gray.version = "2";
    UISys::Mgr()->GetWindow<MainLoginUI>()->ShowUpdateConfirm(gray, true);
    ASSERT_TRUE(Until([] {
        auto* scene = Engine::SceneManager::GetActiveScene();
        return scene && scene->name() == "SceneRelease" && Engine::SceneObject::Find("XGameStartup") != nullptr;
    })) << log().Text();
    // The start-up scene's routine is the gray one: it downloads and asks for a restart.
    ASSERT_TRUE(Until([&] { return log().Contains("start-up dialog: 资源已更新"); })) << log().Text();
    EXPECT_TRUE(Engine::Files::Exists(WukGame::AssetBundleUtil::GetExternAssetBundleDir() + "config_resbin.ab"));
    WukGame::XGameStartParamData::Reset();
}

// The document reader keeps the last of a repeated key, so a template or sprite sheet that names one
// twice loses the first value without a word (a tab's select marks went that way).
class RepeatedKeys : public nlohmann::json_sax<nlohmann::json> {
public:
    std::vector<std::string> found;
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override {
        m_keys.emplace_back();
        return true;
    }
    bool key(string_t& k) override {
        if (!m_keys.back().insert(k).second) found.push_back(k);
        return true;
    }
    bool end_object() override {
        m_keys.pop_back();
        return true;
    }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    std::vector<std::set<std::string>> m_keys;
};

TEST(SampleUiData, NoObjectNamesAKeyTwice) {
    const fs::path ui = fs::path(GC_DATA_DIR) / "ui";
    size_t read = 0;
    for (const auto& entry : fs::recursive_directory_iterator(ui)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        RepeatedKeys keys;
        EXPECT_TRUE(nlohmann::json::sax_parse(text, &keys)) << entry.path();
        EXPECT_TRUE(keys.found.empty()) << entry.path() << " repeats \"" << (keys.found.empty() ? "" : keys.found.front()) << "\"";
        ++read;
    }
    EXPECT_GT(read, 100u);
}

}  // namespace
}  // namespace KyvGame
