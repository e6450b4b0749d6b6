#pragma once

// The shop's test fixture: the UI framework with the client's templates, the sample config tables, a
// logged-in role, the server clock and real time set by hand, the function gate answered from a set,
// and what the shop raised (tips, reward popups, platform reports) recorded.

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "config/FuncGateOverrideTestUtil.h"
#include "core/events/EventOwner.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Result.h"
#include "session/player/PlayerData.h"
#include "ui/framework/TestWindows.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UiTestUtil.h"

namespace KyvGame::ShopTest {

class ShopFixture : public UiTest::UiFrameworkFixture, public UiTest::WindowLookup, public EventOwner {
protected:
    void SetUp() override;
    void TearDown() override;

    PlayerData& Player() { return *m_player; }
    // The server clock reads `now` at the current real time and runs on with it.
    void SetServerNow(int64_t now);
    // Real time moves on (the server clock with it), then a frame without time.
    void AdvanceReal(double seconds);
    // A bag stack of the item.
    void GiveItem(uint32_t itemId, uint32_t count);
    // The shop's request and data managers started, as the client starts them.
    static void StartShop();

    // A package of the command, its member created.
    static std::unique_ptr<net::CSPkg> Pkg(int32_t cmd);
    // A push to every handler of its command.
    static void Deliver(const net::CSPkg& pkg);
    // The whole real-money catalogue: n diamond packs from goods `firstId` on, in id order, named
    // prefix + id, pack i priced 6 * (i + 1), with 10 * id diamonds, doubled the first time.
    static void DeliverDiamondCatalogue(int n, uint32_t firstId, const std::string& prefix);

    template <class T>
    T* Open() {
        Mgr().ShowWindowAsync<T>(nullptr, false, false);
        Frame();
        return Window<T>();
    }
    // Every tip shown so far.
    std::vector<std::string> Tips();
    static bool Shown(const Engine::Component* c) { return c && c->sceneObject() && c->sceneObject()->activeInHierarchy(); }
    static bool Shown(const Engine::SceneObject* go) { return go && go->activeInHierarchy(); }
    static std::string TextOf(const Engine::Text* t) { return t ? t->text() : std::string(); }
    void Press(Engine::Button* b);

    // What the gate answers: everything but the closed functions is open.
    testing::FuncGateOverride gates;
    std::set<int32_t>& closedFuncs = gates.closed;
    std::vector<int32_t>& tipAsks = gates.tipAsks;
    // The reward popups raised, each a copy of its list.
    std::vector<std::vector<uint32_t>> rewardCounts;
    int shopDataChanges = 0;
    int chargeDataChanges = 0;

private:
    PlayerData* m_player = nullptr;
};

}  // namespace KyvGame::ShopTest
