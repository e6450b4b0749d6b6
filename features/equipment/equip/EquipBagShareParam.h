#pragma once

#include <any>
#include <cstdint>
#include <optional>

namespace KyvGame {

// What the equipment window hands its tab pages: the profession, the selected position and the shown
// hero's level.
struct EquipBagShareParam {
    int32_t Profession = 1;
    int32_t PosType = 1;
    uint32_t HeroLevel = 0;

    // The parameter in a page's shared slot, none when the slot holds something else.
    static std::optional<EquipBagShareParam> From(const std::any& slot) {
        if (const auto* p = std::any_cast<EquipBagShareParam>(&slot)) return *p;
        return std::nullopt;
    }
};

}  // namespace KyvGame
