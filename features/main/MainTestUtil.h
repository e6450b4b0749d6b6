#pragma once

// The main screen's test fixture: the UI framework with the client's templates, the sample config
// tables, a logged-in role, the gate and activity table answered from sets the test fills, level
// tables and feature checks in maps, and what the screens asked for recorded.

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "config/FuncGateOverrideTestUtil.h"
#include "config/schema/Chapter.h"
#include "features/main/MainScreenHooks.h"
#include "session/player/PlayerData.h"
#include "ui/framework/TestWindows.h"
#include "ui/framework/UiTestUtil.h"

namespace KyvGame {
class GameMainUI;
}

namespace KyvGame::MainUiTest {

class MainFixture : public UiTest::UiFrameworkFixture, public UiTest::WindowLookup {
protected:
    void SetUp() override;
    void TearDown() override;

    PlayerData& Player() { return *m_player; }
    // The normal-chapter group's unlocked level and a level's best time.
    void SetUnlockLevel(int32_t levelId);
    void SetBestTime(int32_t levelId, int32_t seconds);

    // Level tables: a chapter with levels chapterId * 100 + 1 ... + levelCount.
    ResDef::ChapterConfig& AddChapter(int32_t chapterId, int32_t chapterNum, int levelCount, int32_t cost = 5);
    ResDef::LevelBaseConfig* Level(uint32_t levelId);

    // Opens a window as its opener does and runs a frame.
    template <class T>
    T* Open() {
        Mgr().ShowWindowAsync<T>(nullptr, false, false);
        Frame();
        return Window<T>();
    }
    // The main screen as the login flow raises it.
    GameMainUI* OpenHud();
    // The target the jump stand-in shows, "" without one; closes it.
    std::string TakeStandIn();
    // Every tip shown so far (the tip window's queue and its text).
    std::vector<std::string> Tips();
    static bool Shown(const Engine::Component* c) { return c && c->sceneObject() && c->sceneObject()->activeInHierarchy(); }
    static bool ShownSelf(const Engine::SceneObject* go) { return go && go->activeSelf(); }
    static std::string TextOf(const Engine::Text* t) { return t ? t->text() : std::string(); }
    void Press(Engine::Button* b);
    void SetCheck(std::string_view name, bool value) { checks[std::string(name)] = value; }

    // What the gate and the activity table answer.
    testing::FuncGateOverride gates;
    std::set<int32_t>& openFuncs = gates.open;
    bool& allFuncsOpen = gates.openByDefault;
    std::set<int32_t> openActs;
    std::set<int32_t> delayActs;
    std::vector<int32_t>& tipAsks = gates.tipAsks;  // the closed functions asked with their tip
    std::map<std::string, bool, std::less<>> checks;
    std::map<std::string, int64_t, std::less<>> counts;
    std::vector<uint32_t> sounds;
    std::vector<std::pair<int32_t, int32_t>> startRequests, teamRequests;

private:
    PlayerData* m_player = nullptr;
    std::vector<std::unique_ptr<ResDef::ChapterConfig>> m_chapters;
    std::vector<std::unique_ptr<ResDef::LevelBaseConfig>> m_levels;
};

}  // namespace KyvGame::MainUiTest
