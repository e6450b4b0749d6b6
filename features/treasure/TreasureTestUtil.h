#pragma once

// The treasure tests' fixture: the hero fixture (UI framework with the client's templates, the sample
// tables, tips recorded, the function gate from a set) with treasure notifications built by hand.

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

}  // namespace KyvGame::TreasureTest
