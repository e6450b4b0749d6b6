#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace KyvGame {

// Interns event names ("ICommUI.ShowGetRewardUI") into ids handed out 1, 2, 3 ... in order of first
// request, never reused. Ids live only inside one process: they are never stored or sent.
class StringId {
public:
    static int32_t StringToHash(std::string_view val);
    // The empty text for an id never handed out.
    static std::string HashToString(int32_t hash);
};

}  // namespace KyvGame
