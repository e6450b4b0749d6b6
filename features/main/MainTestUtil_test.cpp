/*
 * Lets a test stand in for the server and the level config: SetUp points the global
 * MainScreenHooks at lambdas that read, or append to, the fixture's own members. Answers are
 * looked up when a screen asks, so a test can change a set, a map or a level table at any point
 * after SetUp. Chapters and levels lie in two flat lists that the hooks filter by type or id. The
 * hooks capture the fixture, so TearDown resets them while it is still alive. Press and the open
 * helpers run a frame, so a test sees the result of its input straight away.
 */
#include "features/main/MainTestUtil.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "config/ConfigTestUtil.h"
#include "config/ConfigTextTable.h"
#include "config/SampleTablesTestUtil.h"
#include "config/mgr/ConfigHooks.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/services/CoreHooks.h"
#include "core/services/DJson.h"
#include "core/util/RedNoteMgr.h"
#include "engine/Asset.h"
#include "features/main/GameMainUI.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerLevelData.h"
#include "session/save/ClientSaveData.h"
#include "ui/common/UIJumpMgr.h"
#include "ui/framework/TestRole.h"
#include "ui/framework/UIManager.h"

namespace KyvGame::MainUiTest {

namespace {

// Set during static initialisation, so the call is made before main; the pointer itself is not
// read again here.
[[maybe_unused]] ::testing::Environment* const kMainTables = KyvGame::testing::AddSampleTablesEnvironment();

// Registers the files below data/ui/Effect under their path relative to data/ui, so
// data/ui/Effect/a/b.txt is found as Effect/a/b.txt. Without GC_SOURCE_DIR the working directory
// counts as the source root, and a missing Effect folder throws.
void LoadEffectTemplates() {
    const char* src = std::getenv("GC_SOURCE_DIR");
    const std::filesystem::path dir = std::filesystem::path(src ? src : ".") / "data/ui";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir / "Effect")) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        Engine::Resources::AddFile(std::filesystem::relative(entry.path(), dir).generic_string(), text.str());
    }
}

}  // namespace

void MainFixture::SetUp() {
    UiFrameworkFixture::SetUp();
    LoadEffectTemplates();
    // The TearDown below removes neither this implementation nor the controller, so a later test
    // in the same process may find both; the checks keep them from being registered twice.
    if (WukGame::DJson::GetImp() == nullptr) WukGame::DJson::RegistImp(std::make_unique<WukGame::JsonImp>());
    UIControllerRegistry& controllers = UIControllerRegistry::Global();
    if (!controllers.Contains("GameMainUIController"))
        controllers.Register("GameMainUIController", [] { return std::make_unique<GameMainUIController>(); });
    // Clears hooks an earlier test may have assigned, including those not set below, such as
    // CurSelectLevelId and LastMaxLevelID.
    MainScreenHooks::ResetAll();
    gates.Install();
    MainScreenHooks::IsActivtyOpen = [this](int32_t type) { return openActs.contains(type); };
    // A type in openActs answers true to both questions; one only in delayActs answers true here
    // and false to IsActivtyOpen.
    MainScreenHooks::IsActivtyOpenAndDelay = [this](int32_t type) { return openActs.contains(type) || delayActs.contains(type); };
    MainScreenHooks::PlayUISound = [this](uint32_t id) { sounds.push_back(id); };
    MainScreenHooks::StartChapterReq = [this](int32_t level, int32_t difficult) { startRequests.emplace_back(level, difficult); };
    MainScreenHooks::TeamChangeSelectChapterReq = [this](int32_t level, int32_t difficult) { teamRequests.emplace_back(level, difficult); };
    // The returned pointers stay valid when more chapters are added, because growing the vector
    // moves the owning pointers and not the configs.
    MainScreenHooks::GetChapterCfgsByChapterType = [this](int32_t type) {
        std::vector<const ResDef::ChapterConfig*> list;
        for (const auto& c : m_chapters)
            if (c->ChapterType == type) list.push_back(c.get());
        return list;
    };
    // Levels come back in the order they were added, which the chapter card turns into the numbers
    // 1, 2, 3 on its buttons.
    MainScreenHooks::GetLevelCfgs = [this](int32_t chapterId) {
        std::vector<const ResDef::LevelBaseConfig*> list;
        for (const auto& l : m_levels)
            if (l->ChapterID == chapterId) list.push_back(l.get());
        return list;
    };
    MainScreenHooks::GetLevelCfg = [this](uint32_t id) -> const ResDef::LevelBaseConfig* { return Level(id); };
    MainScreenHooks::GetChapterCfg = [this](int32_t id) -> const ResDef::ChapterConfig* {
        for (const auto& c : m_chapters)
            if (c->ChapterID == id) return c.get();
        return nullptr;
    };
    // The lookup uses find, so asking adds nothing to the map and a name the test never set is
    // false. The key is copied because the handler outlives the loop.
    for (std::string_view name : MainScreenHooks::CheckNames()) {
        MainScreenHooks::RegisterCheck(name, [this, key = std::string(name)] {
            auto it = checks.find(key);
            return it != checks.end() && it->second;
        });
    }
    for (std::string_view name : MainScreenHooks::CountNames()) {
        MainScreenHooks::RegisterCount(name, [this, key = std::string(name)] {
            auto it = counts.find(key);
            return it != counts.end() ? it->second : int64_t{0};
        });
    }
    // As the client routes the session's tips.
    UiTest::RouteTipsToWindows();
    StartUISys();
    m_player = &UiTest::EnterTestRole(4242);
    SetUnlockLevel(0);
}

// The player pointer is dropped with the role. The hooks go before the base class takes the UI
// down, so nothing run there calls back into the fixture's lambdas.
void MainFixture::TearDown() {
    UiTest::LeaveTestRole();
    m_player = nullptr;
    MainScreenHooks::ResetAll();
    UiFrameworkFixture::TearDown();
}

void MainFixture::SetUnlockLevel(int32_t levelId) {
    if (ChapterGroupInfo* group = m_player->LevelData().GetChapterGroupInfo(1, 1)) group->UnlockLevelID = levelId;
}

void MainFixture::SetBestTime(int32_t levelId, int32_t seconds) {
    ChapterGroupInfo* group = m_player->LevelData().GetChapterGroupInfo(1, 1);
    if (group == nullptr) return;
    // Builds a record only for a level without one; an existing record keeps its other fields.
    auto [it, added] = group->AllChapterInfos.try_emplace(levelId, 1, levelId);
    it->second.MaxPassTime = seconds;
}

// Chapter 3 with two levels gives ids 301 and 302; past 100 levels the ids would overlap those of
// the next chapter number. The returned reference survives later calls, so a test can go on
// editing the config through it.
ResDef::ChapterConfig& MainFixture::AddChapter(int32_t chapterId, int32_t chapterNum, int levelCount, int32_t cost) {
    auto chapter = std::make_unique<ResDef::ChapterConfig>();
    chapter->ChapterID = chapterId;
    chapter->ChapterNum = chapterNum;
    chapter->ChapterType = 1;
    chapter->Difficult = 1;
    chapter->Name = "chapter" + std::to_string(chapterNum);
    for (int i = 1; i <= levelCount; ++i) {
        auto level = std::make_unique<ResDef::LevelBaseConfig>();
        level->LevelID = static_cast<uint32_t>(chapterId * 100 + i);
        level->ChapterID = chapterId;
        level->Difficult = 1;
        level->StartCostStma = cost;
        m_levels.push_back(std::move(level));
    }
    m_chapters.push_back(std::move(chapter));
    return *m_chapters.back();
}

ResDef::LevelBaseConfig* MainFixture::Level(uint32_t levelId) {
    for (const auto& l : m_levels)
        if (l->LevelID == levelId) return l.get();
    return nullptr;
}

GameMainUI* MainFixture::OpenHud() {
    if (auto* e = GameEvent::Get<ICommUI>()) e->ShowGameMainUI(nullptr);
    Frame();
    return Window<GameMainUI>();
}

std::string MainFixture::TakeStandIn() {
    auto* standIn = Window<UIJumpStandInUI>();
    if (standIn == nullptr) return {};
    // Copied before Close and the frame, after which the window may be gone.
    std::string target = standIn->Target();
    standIn->Close();
    Frame();
    return target;
}

std::vector<std::string> MainFixture::Tips() { return UiTest::TipTexts(); }

void MainFixture::Press(Engine::Button* b) {
    // A failed ASSERT leaves only this function: the calling test is marked failed but carries on,
    // without the click.
    ASSERT_TRUE(Shown(b));
    b->onClick.Invoke();
    Frame();
}

}  // namespace KyvGame::MainUiTest
