#pragma once

// The missions' test fixture: the UI framework with the client's templates, the sample config tables, a
// logged-in role, the server clock set by hand, the function gate answered from a set, and the reward
// popups and tips recorded.

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "config/FuncGateOverrideTestUtil.h"
#include "core/events/EventOwner.h"
#include "core/util/RedNoteMgr.h"
#include "features/heroes/data/HeroDataMgr.h"
#include "protocol/package/CSPkg.h"
#include "session/player/PlayerData.h"
#include "ui/framework/TestWindows.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UiTestUtil.h"

namespace KyvGame::MissionTest {

class MissionFixture : public UiTest::UiFrameworkFixture, public UiTest::WindowLookup, public EventOwner {
protected:
    void SetUp() override;
    void TearDown() override;

    PlayerData& Player() { return *m_player; }
    // The server clock reads `now` at the current real time.
    void SetServerNow(int64_t now);
    static std::unique_ptr<net::CSPkg> Pkg(int32_t cmd);
    static void Deliver(const net::CSPkg& pkg);
    static bool Red(RedNoteNotify note) { return RedNoteMgr::Instance().GetRedNoteItem(note)->Note(); }

    std::vector<std::string> Tips();
    static bool Shown(const Engine::Component* c) { return c && c->sceneObject() && c->sceneObject()->activeInHierarchy(); }
    static bool Shown(const Engine::SceneObject* go) { return go && go->activeInHierarchy(); }
    void Press(Engine::Button* b);
    // The dispatch rules read a roster of these hero ids, numbered from 1, each of level 1 and star 1.
    void GiveHeroes(const std::vector<uint32_t>& ids);
    // The named sprites, each of the given size, found by the sprite helper until the test ends.
    void UseSprites(const std::vector<std::string>& names, float width, float height);

    // What the gate answers: everything but the closed functions is open.
    testing::FuncGateOverride gates;
    std::set<int32_t>& closedFuncs = gates.closed;
    std::vector<std::vector<uint32_t>> rewardCounts;
    HeroDataMgr roster;

private:
    PlayerData* m_player = nullptr;
    bool m_resourcesInstalled = false;
};

}  // namespace KyvGame::MissionTest
