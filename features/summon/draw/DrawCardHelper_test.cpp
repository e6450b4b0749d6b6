// The currency a draw costs for its missing tickets, computed in single precision.
#include <gtest/gtest.h>

#include "config/schema/DrawPool.h"
#include "features/summon/draw/DrawCardHelper.h"

namespace KyvGame {
namespace {

TEST(DrawCardCost, DiscountOnlyWithoutTickets) {
    ResDef::BootyPoolConfig row;
    row.CostItemID = 4002;
    row.CostCurrentyCnt = 280;
    row.ChouKaInfoList[0].Cnt = 1;
    row.ChouKaInfoList[0].Discount = 1;
    row.ChouKaInfoList[1].Cnt = 10;
    row.ChouKaInfoList[1].Discount = 0.9f;
    struct Case {
        bool multi;
        int32_t owned;
        uint32_t cost;
    };
    // 0.9 x 10 x 280 is exactly 2520 in float (2519 in double).
    const Case cases[] = {{true, 0, 2520}, {true, 3, 1960}, {true, 1, 2520}, {false, 0, 280}, {true, 9, 280}};
    for (const Case& c : cases) EXPECT_EQ(DrawCardHelper::CurrencyCost(row, c.multi, c.owned), c.cost) << c.owned;
    row.ChouKaInfoList[1].Discount = 0.3f;
    row.CostCurrentyCnt = 50;
    row.ChouKaInfoList[1].Cnt = 1;
    EXPECT_EQ(DrawCardHelper::CurrencyCost(row, true, 0), 15u);
}

}  // namespace
}  // namespace KyvGame
