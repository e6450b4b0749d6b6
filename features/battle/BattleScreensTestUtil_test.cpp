/*
 * Builds and takes down the world a battle screen test runs in. SetUp starts the UI framework,
 * clears the singletons a former test may have touched and logs in a role; TearDown clears them
 * again and drops the framework last. StartSampleBattle is called by a test after SetUp and loads
 * the battle tables on first use. The bundle helpers are separate, and a test that starts them has
 * to stop them itself.
 */
#include "features/battle/BattleScreensTestUtil.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "battle/fixmath/FixTestTables.h"
#include "battle_client/BattleClientSamplesTestUtil.h"
#include "battle_client/driver/BattleCoreSys.h"
#include "battle_client/session/BattleParamHandle.h"
#include "battle_client/session/BattleSys.h"
#include "config/ConfigTestUtil.h"
#include "config/ConfigTextTable.h"
#include "config/SampleTablesTestUtil.h"
#include "core/services/DJson.h"
#include "engine/Asset.h"
#include "engine/Time.h"
#include "features/battle/BattlePauseHolders.h"
#include "features/battle/BattleUIController.h"
#include "features/battle/BattleViewHooks.h"
#include "features/battle/FloatingTipsCtrl.h"
#include "protocol/schema/ChapterFlow.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "session/save/ClientSaveData.h"
#include "startup/resource/DResources.h"
#include "startup/resource/XResCacheMgr.h"
#include "startup/resource/XResource.h"

namespace KyvGame::BattleScreensTest {

namespace {

// Initialising this constant registers the tables before main runs the tests; nothing reads it
// afterwards.
[[maybe_unused]] ::testing::Environment* const kBattleScreensTables = KyvGame::testing::AddSampleTablesEnvironment();

}  // namespace

void BattleScreensFixture::SetUp() {
    UiFrameworkFixture::SetUp();
    // The JSON implementation stays registered between tests, so only the first SetUp installs it.
    if (WukGame::DJson::GetImp() == nullptr) WukGame::DJson::RegistImp(std::make_unique<WukGame::JsonImp>());
    ClientSaveData::Instance().Clear();
    BattleSys::Instance().ResetForTests();
    BattleCoreSys::Instance().ResetForTests();
    BattlePauseHolders::Instance().Clear();
    StartUISys();
    // A function-local static runs its initialiser once per process, so later tests don't register
    // the listeners again.
    static const bool registered = [] {
        // The controller's listeners are global and live for the process, as in the client.
        static BattleUIController controller;
        controller.RegUIMessage();
        return true;
    }();
    (void)registered;
    auto player = std::make_unique<PlayerData>();
    // The same role id is passed to SampleStart, so the sample battle belongs to this logged-in
    // player.
    player->roleid = 90001;
    DataCenterSys::Instance().SetCurPlayerData(std::move(player));
}

bool BattleScreensFixture::StartSampleBattle(uint32_t levelId, const std::vector<std::array<int32_t, 3>>& freqLimits,
                                             const std::function<void(BattleCore::StartLevelParam&)>& shape) {
    // Tables and resources are loaded by the first test that starts a battle and then kept. The
    // resources object is static because BattleCoreSys is handed its address.
    static const bool loaded = [] {
        BattleCore::Testing::LoadGeneratedTables();
        static BattleSamples::FolderBattleResources battleResources{GC_BATTLE_TABLE_DIR};
        BattleCoreSys::SetResources(&battleResources);
        BattleCoreSys::Instance().OnInit();
        return true;
    }();
    (void)loaded;
    auto notify = std::make_unique<net::CSLevelNotifyEnterStage>();
    notify->LevelInfo.LevelID = levelId;
    // Each triple takes the next slot and raises the count with it, so {5, 3, 1} becomes key 5,
    // maximum 3, ladder 1.
    for (const auto& [key, max, ladder] : freqLimits) {
        net::CSFreqLimitCfg& cfg = notify->LevelConfig.FreqLimitCfgList[notify->LevelConfig.FreqLimitCfgCnt++];
        cfg.Key = key;
        cfg.MaxValue = max;
        cfg.PriceLadderId = ladder;
    }
    auto handle = std::make_unique<SvrBattleParamHandle>();
    handle->Init(*notify);
    BattleDataMgr& data = BattleSys::Instance().DataMgr();
    data.SetHandle(std::move(handle));
    // The handle with the notice is set before this call, and a failure here returns false before
    // any battle is started.
    if (!data.InitBaseInfo(levelId, 1)) return false;
    BattleCore::StartLevelParam start = BattleSamples::SampleStart(levelId, 90001);
    // Runs after the sample values are filled in, so the test's changes win over them.
    if (shape) shape(start);
    return BattleCoreSys::Instance().InitBattle(start, BattleParam{1, 0}, false, nullptr, nullptr, nullptr);
}

void BattleScreensFixture::StartBundleResources() {
    WukGame::XResCacheMgr::ResetForTests();
    WukGame::XResource::EnableGoPoolRecycle = false;
    WukGame::DResources::RegistImp(std::make_unique<WukGame::ResourcesImp>());
}

// Reads from the folder named by GC_SOURCE_DIR, or the working directory without it. Files are
// registered relative to data/ui: dir "a" and file "b.json" give "a/b.json". An empty `only`
// serves the whole folder.
void BattleScreensFixture::ServeUiFiles(const std::string& dir, const std::set<std::string>& only) {
    const char* src = std::getenv("GC_SOURCE_DIR");
    const std::filesystem::path root = std::filesystem::path(src ? src : ".") / "data/ui";
    for (const auto& entry : std::filesystem::directory_iterator(root / dir)) {
        const std::string name = entry.path().filename().string();
        if (!only.empty() && !only.contains(name)) continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        Engine::Resources::AddFile(dir + "/" + name, text.str());
    }
}

void BattleScreensFixture::StopBundleResources() {
    WukGame::DResources::Unregist();
    WukGame::XResCacheMgr::ResetForTests();
}

// The tips and battle state go before the framework they were used with. The time scale is put
// back to 1 so that a test which changed it doesn't alter the next one.
void BattleScreensFixture::TearDown() {
    FloatingTipsCtrl::DestoryAllTips();
    BattleViewHooks::ResetAll();
    BattlePauseHolders::Instance().Clear();
    BattleSys::Instance().ResetForTests();
    BattleCoreSys::Instance().ResetForTests();
    DataCenterSys::Instance().SetCurPlayerData(nullptr);
    Engine::Time::SetTimeScale(1);
    UiFrameworkFixture::TearDown();
}

}  // namespace KyvGame::BattleScreensTest
