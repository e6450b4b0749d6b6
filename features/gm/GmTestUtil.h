#pragma once

// The GM tools' test fixture: the UI framework with the client's templates, the sample config tables
// (entered once per program), a logged-in role and a console opened on request.

#include <memory>
#include <string>
#include <vector>

#include "core/events/EventOwner.h"
#include "engine/ui/Selectable.h"
#include "session/player/PlayerData.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/TestWindows.h"
#include "ui/framework/UiTestUtil.h"

namespace KyvGame::GmTest {

class GmFixture : public UiTest::UiFrameworkFixture, public UiTest::WindowLookup, public EventOwner {
protected:
    void SetUp() override;
    void TearDown() override;

    template <class T>
    T* Open() {
        Mgr().ShowWindowAsync<T>(nullptr, false, false);
        Frame();
        return Window<T>();
    }
    void Press(Engine::Button* b);
    // The labels of the buttons under a quick list, in order.
    static std::vector<std::string> Labels(Engine::Transform* list);
    std::vector<std::string> Tips();
    PlayerData& Player() { return *m_player; }

private:
    PlayerData* m_player = nullptr;
};

}  // namespace KyvGame::GmTest
