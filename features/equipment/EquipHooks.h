#pragma once

// What the equipment screens ask of the badges, which sit beside them and are built on their own: the
// badge icon of the hero equipment page and the badge tab of the decompose window. app/ fills them once
// the badges exist; until then the page shows no badge and the window has no badge tab.

#include <cstdint>
#include <functional>

namespace Engine {
class Transform;
}

namespace KyvGame {

class SwitchPageMgr;
class UIWindowBase;

struct EquipHooks {
    // Shows the profession's badge under `parent` of `owner` (made on first use), with its click and
    // red dot; `profession` 0 hides it.
    static inline std::function<void(UIWindowBase& owner, Engine::Transform* parent, uint32_t profession)> ShowBadgeItem;
    // Binds the badge decompose page as tab `tabId` of the decompose window's switcher.
    static inline std::function<void(SwitchPageMgr& switcher, int tabId)> BindBadgeDecomposePage;

    static void Reset() {
        ShowBadgeItem = nullptr;
        BindBadgeDecomposePage = nullptr;
    }
};

}  // namespace KyvGame
