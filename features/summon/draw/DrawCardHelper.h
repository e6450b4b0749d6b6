#pragma once

// The one entry of every draw button: applies the free-draw and cost rules to the pool, then sends the
// draw, asks to pay currency for missing tickets, or refuses with the pool's tip.

#include <cstdint>

namespace ResDef {
class BootyPoolConfig;
}

namespace KyvGame {

class DrawCardHelper {
public:
    static constexpr int32_t kTextTitle = 20010029;
    static constexpr int32_t kTextCancel = 20010002;
    static constexpr int32_t kTextConfirm = 20010001;
    static constexpr int32_t kTextDontAsk = 20010063;
    static constexpr const char* kShowOnceTag = "DrawCardTips";

    // Always false.
    static bool DrawCardReq(uint32_t poolID, bool isMultDraw);

    // The currency a draw costs for the missing tickets, in single precision: the discount applies only
    // with no ticket owned.
    static uint32_t CurrencyCost(const ResDef::BootyPoolConfig& row, bool isMultDraw, int32_t owned);
};

}  // namespace KyvGame
