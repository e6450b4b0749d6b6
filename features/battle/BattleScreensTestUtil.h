#pragma once

// The battle screens' test fixture: the UI framework with the client's templates, the sample config
// tables, a logged-in role, and the battle session and driver at their start state.

#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "battle/frame/StartLevelParam.h"
#include "core/events/EventOwner.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UiTestUtil.h"

namespace KyvGame::BattleScreensTest {

class BattleScreensFixture : public UiTest::UiFrameworkFixture, public EventOwner {
protected:
    void SetUp() override;
    void TearDown() override;

    // A local battle of a sample level for the role with the sample heroes, its level recorded in the
    // battle data, with re-roll limits (key, maximum, price ladder) as the enter-stage notice gives them;
    // `shape` changes the start parameters before the battle starts (a guide battle, a chosen rule).
    bool StartSampleBattle(uint32_t levelId, const std::vector<std::array<int32_t, 3>>& freqLimits = {},
                           const std::function<void(BattleCore::StartLevelParam&)>& shape = {});

    // The client's resource system as the bundles serve it; StopBundleResources takes it down.
    static void StartBundleResources();
    static void StopBundleResources();
    // The files of this folder under data/ui, or only those named in `only`, served as the bundles serve them.
    static void ServeUiFiles(const std::string& dir, const std::set<std::string>& only = {});

    template <class T>
    T* Window() {
        T* w = UISys::Mgr() ? UISys::Mgr()->GetWindow<T>() : nullptr;
        return w && w->IsCreated() && !w->IsInLoading() ? w : nullptr;
    }
    static bool Shown(const Engine::Component* c) { return c && c->sceneObject() && c->sceneObject()->activeInHierarchy(); }
    static bool Shown(const Engine::SceneObject* go) { return go && go->activeInHierarchy(); }
    static std::string TextOf(const Engine::Text* t) { return t ? t->text() : std::string(); }
};

}  // namespace KyvGame::BattleScreensTest
