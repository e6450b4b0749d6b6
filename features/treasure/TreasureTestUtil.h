#pragma once

// The treasure tests' fixtures: the hero fixture (UI framework with the client's templates, the sample
// tables, tips recorded, the function gate from a set) with treasure notifications built by hand, and
// the loopback fixture whose stand-in role owns treasures and chips.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/heroes/HeroTestUtil.h"
#include "protocol/package/CSPkg.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame::TreasureTest {

struct FaBaoRec {
    uint32_t id = 0;
    uint16_t star = 1;
    uint16_t level = 0;
    bool active = true;
    uint32_t fight = 0;
};

struct SlotRec {
    uint32_t id = 0;
    uint8_t prof = 0;
    uint8_t slot = 0;
};

// Notification 9120.
std::unique_ptr<net::CSPkg> FaBaoNotify(bool all, const std::vector<FaBaoRec>& entries, const std::vector<SlotRec>& battle = {},
                                        const std::vector<std::pair<int32_t, uint8_t>>& suits = {});
std::vector<std::string> TreasureTexts(const UIWindowBase* w);

class TreasureFixture : public HeroTest::HeroFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    static void Deliver(const net::CSPkg& pkg);
};

// The open window of the type, null when none is created.
template <class T>
T* LiveWindow() {
    return UiTest::CreatedWindow<T>();
}

class TreasureLoopbackFixture : public HeroTest::HeroLoopbackFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    void Prepare(StandIn::PlayerModel& role) override;
    // Opens the window and pumps until it is made; null when it was not.
    template <class T>
    T* OpenWindow() {
        UISys::Mgr()->ShowWindowAsync<T>(nullptr, false, false);
        return PumpUntil([] { return LiveWindow<T>() != nullptr; }, 5) ? LiveWindow<T>() : nullptr;
    }
    // A press on a shown button.
    void Press(Engine::Button* b);
};

}  // namespace KyvGame::TreasureTest
