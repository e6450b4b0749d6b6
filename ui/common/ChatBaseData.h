#pragma once

// The chat's picture of a role that a private chat is opened with; raised with
// IChatUI.CreatePrivateChatChannal.

#include <cstdint>
#include <string>

namespace KyvGame {

class ChatBaseData {
public:
    uint64_t roleId = 0;
    std::string roleName;
    uint32_t guanZhiID = 0;
    int32_t bodyType = 0;
    uint32_t level = 0;
    uint64_t HeadID = 0;
    int32_t HeadFrameiD = 0;
    bool IsCustom = false;
    std::string IconUrl;
    bool HaveBuyYueKa = false;
    int32_t ChatFrameId = 0;
};

}  // namespace KyvGame
