#pragma once

// What the equipment tests share: equipment notifications built from rows, as the server sends them.

#include <cstdint>
#include <utility>
#include <vector>

namespace KyvGame::EquipTest {

struct SlotRow {
    uint8_t prof = 1;
    uint8_t pos = 1;
    int32_t level = 0;
    int32_t cuiLian = 0;
    uint32_t equipId = 1101;
    std::vector<int32_t> extras = {};
    int32_t fight = 0;
    int32_t fails = 0;
};

struct BagRow {
    uint32_t gid = 0;
    uint32_t equipId = 0;
    int32_t fight = 0;
    std::vector<int32_t> extras = {};
};

// Hands a 16110 to the equipment data.
void Notify(bool total, const std::vector<SlotRow>& slots, const std::vector<BagRow>& bag = {}, const std::vector<uint32_t>& deleted = {});

}  // namespace KyvGame::EquipTest
