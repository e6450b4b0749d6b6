/*
 * Builds the optional gift messages that tests feed to the store. Pack and Buy each make one
 * record from short literals, and Config and Buys copy any number of those into one push. The
 * helpers advance the message counts as they fill the arrays and do not check array sizes, so a
 * test must stay within them.
 */
#pragma once

// Optional gift records for tests: a pack of boxes (box 0 fixed) with candidates (booty id, award
// count; 0 for none), and a buy state with its choices (box id, booty id) and fixed part.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "protocol/schema/FestivalPassWordBag.h"

namespace KyvGame::OptionalGiftTest {

struct BoxSpec {
    uint32_t boxId;
    std::vector<std::pair<uint32_t, int32_t>> candidates;
};

inline std::unique_ptr<net::CSCustomBagDataEntry> Pack(uint32_t bagId, int32_t limit, const std::vector<BoxSpec>& boxes) {
    auto p = std::make_unique<net::CSCustomBagDataEntry>();
    p->BagID = bagId;
    p->GoodName = "Pack " + std::to_string(bagId);
    p->Price = 30;
    p->LimitBuyCnt = limit;
    for (const BoxSpec& b : boxes) {
        net::CSItemBoxEntry& box = p->ItemBoxList[p->ItemBoxCnt++];
        box.ItemBoxID = b.boxId;
        box.ItemBoxType = 2;
        for (const auto& [booty, count] : b.candidates) {
            net::CSItemContentEntry& c = box.BootyData[static_cast<size_t>(box.BootyCnt++)];
            c.BootyID = booty;
            // The candidate is already counted in BootyCnt, so a count of 0 gives a listed
            // candidate whose AwardItemCnt stays at its default.
            if (count == 0) continue;
            c.BootyList.AwardItemCnt = 1;
            c.BootyList.AwardItem[0].AwardItemType = 2;
            c.BootyList.AwardItem[0].AwardItemCnt = count;
        }
    }
    return p;
}

// The comma fold runs left to right, so packs land in argument order. Without arguments it gives
// an empty push.
template <class... P>
std::unique_ptr<net::CSNotifyCustomBagConfig> Config(const P&... packs) {
    auto m = std::make_unique<net::CSNotifyCustomBagConfig>();
    ((packs->CopyTo(m->BagData[m->BagCnt++])), ...);
    return m;
}

// A choice {11, 101} means booty 101 in box 11; ItemID carries the booty id, which the UI uses to
// look up the award.
inline std::unique_ptr<net::CSBuyDataEntry> Buy(uint32_t bagId, int32_t bought, const std::vector<std::pair<uint32_t, uint32_t>>& choices,
                                                uint32_t fixedBooty) {
    auto b = std::make_unique<net::CSBuyDataEntry>();
    b->BagID = bagId;
    b->BuyCnt = bought;
    for (const auto& [box, booty] : choices) {
        net::CSCustomBagBootyEntry& e = b->OptBoxData[static_cast<size_t>(b->OptBoxCnt++)];
        e.ItemBoxID = box;
        e.ItemID = booty;
    }
    // Passing 0 leaves the fixed part out.
    if (fixedBooty != 0) b->FixBoxData[static_cast<size_t>(b->FixBoxCnt++)].ItemID = fixedBooty;
    return b;
}

template <class... B>
std::unique_ptr<net::CSCustomBagDataRes> Buys(const B&... buys) {
    auto m = std::make_unique<net::CSCustomBagDataRes>();
    ((buys->CopyTo(m->BuyBagData[m->BuyBagCnt++])), ...);
    return m;
}

}  // namespace KyvGame::OptionalGiftTest
