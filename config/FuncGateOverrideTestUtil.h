#pragma once

// The one way a unit fixture sets the function gates by hand, for tests of what an open or a closed
// gate does; the loopback tests read the sample function table instead. A function is open when
// listed in `open`, or, while `openByDefault` holds, unless listed in `closed`; each closed one asked
// for with its tip is kept in `tipAsks`; every ask is kept in `asked`, and those with a tip, open or
// closed, in `askedWithTip`. Install() puts it behind ConfigHooks::CheckFuncOpen, Remove()
// takes it away.

#include <cstdint>
#include <set>
#include <vector>

#include "config/mgr/ConfigHooks.h"

namespace KyvGame::testing {

struct FuncGateOverride {
    bool openByDefault = true;
    std::set<int32_t> open;
    std::set<int32_t> closed;
    std::vector<int32_t> tipAsks;
    std::vector<int32_t> asked;
    std::vector<int32_t> askedWithTip;

    bool IsOpen(int32_t func) const { return open.contains(func) || (openByDefault && !closed.contains(func)); }
    // One ask, kept as above; a hook of another layer's gate (the jumps') answers through it.
    bool Ask(int32_t func, bool tip) {
        const bool isOpen = IsOpen(func);
        asked.push_back(func);
        if (tip) askedWithTip.push_back(func);
        if (!isOpen && tip) tipAsks.push_back(func);
        return isOpen;
    }
    void Install() {
        ConfigHooks::CheckFuncOpen = [this](int32_t func, bool tip) { return Ask(func, tip); };
    }
    static void Remove() { ConfigHooks::CheckFuncOpen = nullptr; }
};

}  // namespace KyvGame::testing
