#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace StandIn {

class PlayerModel;

// A help-box offer: heroes (id, count) for a price in one currency, beside free rewards.
struct HelpBoxOffer {
    struct Reward {
        int32_t type = 0;  // a BootyItemType
        int32_t id = 0;
        int32_t num = 0;
    };
    int32_t moneyType = 0;
    uint32_t money = 0;
    std::vector<std::pair<uint32_t, uint32_t>> heroes;
    std::vector<Reward> free;
};

// Makes the offer the role's standing one; it goes out with the role's next change push or login.
void OfferHelpBox(PlayerModel& player, const HelpBoxOffer& offer);

}  // namespace StandIn
