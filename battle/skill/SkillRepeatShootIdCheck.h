#pragma once

// The installation check of the repeat elements that raise shoot events of their own (target
// choices, shoot points, light chains): one listening to the id it raises would trigger itself.

#include <cstdint>

#include "battle/skilldisp/SkillDispData.h"

namespace BattleCore {

inline constexpr const char* kSameShootIdError = "无效的shootid, 触发的shootid和产生的shootid不能一样";

inline bool ListensToOwnShootId(const SkillRepeatTriggleParam& param, int32_t ownShootId) {
    return (param.m_eventType == SkillRepeatTriggleEvent::ShootEvent ||
            param.m_eventType == SkillRepeatTriggleEvent::KillTarget) &&
           param.m_shootId == ownShootId;
}

}  // namespace BattleCore
