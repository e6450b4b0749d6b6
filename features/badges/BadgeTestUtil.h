#pragma once

// The badge tests' fixture: the hero fixture (UI framework with the client's templates, the sample
// tables, tips recorded, the function gate from a set) with badge notifications built by hand.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/badges/BadgeDataMgr.h"
#include "features/heroes/HeroTestUtil.h"
#include "protocol/package/CSPkg.h"
#include "ui/framework/UISys.h"
#include "ui/framework/UIManager.h"

namespace net {
class CSItemData;
}

namespace KyvGame::BadgeTest {

// One badge as a notification or bag record carries it.
struct BadgeRec {
    uint32_t gid = 0;
    int32_t id = 0;
    std::vector<int32_t> attrs = {};
    std::vector<int32_t> skills = {};
    bool lock = false;
    uint32_t fight = 0;
};

void FillBadgeItem(const BadgeRec& b, net::CSItemData& out);
// The texts a window or widget shows.
std::vector<std::string> BadgeTexts(const UIWindowBase* w);
// Notification 4401: worn (hero type, badge; a gid of 0 takes it off), recasts (gid, two skill lists)
// and quality counts.
std::unique_ptr<net::CSPkg> BadgeNotify(bool total, const std::vector<std::pair<int32_t, BadgeRec>>& worn,
                                        const std::vector<std::pair<uint32_t, std::vector<std::vector<int32_t>>>>& recasts = {},
                                        const std::vector<std::pair<int32_t, int32_t>>& counts = {});

class BadgeFixture : public HeroTest::HeroFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    // The bag as a complete update: badges (item type 2) and plain goods (item id, count).
    void BadgeBag(const std::vector<BadgeRec>& badges, const std::vector<std::pair<uint32_t, uint32_t>>& goods = {});
    // Through the game client's dispatcher, as the connection delivers it.
    static void Deliver(const net::CSPkg& pkg);
    static bool BadgeDot(int32_t heroType);
    template <class T>
    T* Open() {
        T* out = nullptr;
        UISys::Mgr()->ShowWindowAsync<T>([&out](T* w) { out = w; });
        Frame();
        return out;
    }
    template <class T>
    T* Window() {
        return UiTest::CreatedWindow<T>();
    }
    void Press(Engine::Button* b);
};

}  // namespace KyvGame::BadgeTest
