/*
 * Drives the card data through delivered packages and direct goods calls, then checks the merged
 * card, the round selection and the red dot. The helpers Rounds and State each build and deliver
 * one package, so the real handlers run. The expected results hold only while the server clock
 * reads the value that the tests call now.
 */
#include "features/shop/PrivilegeCardDataMgr.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "core/util/TimeUtil.h"
#include "features/shop/ShopTestUtil.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"

namespace KyvGame::ShopTest {
namespace {

using net::netMacros;

class PrivilegeCardTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        PrivilegeCardNetMgr::Instance().Init();
        // Fixes the local time offset at 28800 seconds, so the calendar days in the red-dot test
        // do not depend on the machine's time zone.
        TimeUtil::SetSources({nullptr, nullptr, [](int64_t) { return 8 * 3600; }, nullptr});
    }
    void TearDown() override {
        // Takes the fixed offset out again so that it does not reach other tests.
        TimeUtil::SetSources({});
        ShopFixture::TearDown();
    }
    // Gives round i a wait of i times diffDay: Rounds(3, 1) makes waits of 1, 2 and 3 days. Slots
    // are written by index without resizing, so n must fit the list.
    static void Rounds(int n, uint32_t diffDay) {
        auto pkg = Pkg(netMacros::CS_CMD_NOTIFY_MONTH_CARD_ACT_CFG);
        net::CSNotifyMonthCardActCfg& c = *pkg->Body->NotifyMonthCardActCfg();
        c.ActivateCfgCnt = n;
        for (int i = 0; i < n; ++i) {
            c.ActivateCfgList[static_cast<size_t>(i)].Cnt = i + 1;
            c.ActivateCfgList[static_cast<size_t>(i)].DiffDay = diffDay * static_cast<uint32_t>(i + 1);
        }
        Deliver(*pkg);
    }
    // Each pair is a card type and its days left, and daily applies to all of them. An empty list
    // leaves existing cards alone and changes only the claim count and time.
    static void State(std::vector<std::pair<uint32_t, uint32_t>> leftDays, uint8_t claimedRounds, uint32_t lastClaim, bool daily = false) {
        auto pkg = Pkg(netMacros::CS_CMD_NOTIFY_MONTH_CARD_ACT_DATA);
        net::CSNotifyMonthCardActData& d = *pkg->Body->NotifyMonthCardActData();
        d.DataCnt = static_cast<int32_t>(leftDays.size());
        for (size_t i = 0; i < leftDays.size(); ++i) {
            d.DataList[i].MonthCardType = leftDays[i].first;
            d.DataList[i].LeftDays = leftDays[i].second;
            d.DataList[i].IsAwardDaily = daily ? 1 : 0;
        }
        d.GetActivateAllBootyCnt = claimedRounds;
        d.LastActivateAllBootyTime = lastClaim;
        Deliver(*pkg);
    }
};

TEST_F(PrivilegeCardTest, GoodsBeforeConfigMakeOneCardAndRoundsWrapToTheFirst) {
    PrivilegeCardDataMgr& m = PrivilegeCardDataMgr::Instance();
    EXPECT_TRUE(m.IsCanGainNowRoundPrize());  // no round config at all
    net::CSGoodsInfoEntry goods;
    goods.GoodsID = 801;
    goods.Param1 = 2;
    m.HandPrivilegeCardShopData(goods);
    net::CSGoodsInfoEntry none;
    // Goods with Param1 0 must create nothing; the list size of 1 checked below would be 2
    // otherwise.
    none.Param1 = 0;
    m.HandPrivilegeCardShopData(none);
    auto cfg = Pkg(netMacros::CS_CMD_NOTIFY_MONTH_CARD_ACT_CFG);
    cfg->Body->NotifyMonthCardActCfg()->CfgCnt = 1;
    cfg->Body->NotifyMonthCardActCfg()->CfgList[0].MonthCardType = 2;
    cfg->Body->NotifyMonthCardActCfg()->CfgList[0].Days = 30;
    Deliver(*cfg);
    // Goods and configuration both name type 2, so they must meet in one card that has the goods
    // entry as well as the 30 days.
    ASSERT_EQ(m.GetPrivilegeCardList().size(), 1u);
    EXPECT_EQ(m.GetPrivilegeCardList()[0]->Day, 30u);
    ASSERT_NE(m.GetPrivilegeCardList()[0]->m_yuekaEntry, nullptr);
    EXPECT_EQ(m.GetPrivilegeCardList()[0]->m_yuekaEntry->GoodsID, 801u);

    // Three rounds of 1, 2 and 3 days, all claimed: round 1 again, claimable one day after the last.
    Rounds(3, 1);
    const uint32_t now = 1700000000;
    // After one claim, round 2 needs 172800 seconds, so 86400 is refused and twice that passes.
    // After three claims, round 1 is back with a wait of 86400, and 86399 falls one second short.
    struct Case {
        uint8_t claimed;
        uint32_t last;
        int32_t round;
        bool can;
    } cases[] = {{0, 0, 1, true}, {1, now - 86400, 2, false}, {1, now - 2 * 86400, 2, true}, {3, now - 86399, 1, false}, {3, now - 86400, 1, true}};
    for (const Case& c : cases) {
        State({}, c.claimed, c.last);
        ASSERT_NE(m.GetCurrentRoundPrizeCfg(), nullptr);
        EXPECT_EQ(m.GetCurrentRoundPrizeCfg()->Cnt, c.round) << int(c.claimed);
        EXPECT_EQ(m.IsCanGainNowRoundPrize(), c.can) << int(c.claimed) << " " << c.last;
    }
}

TEST_F(PrivilegeCardTest, RedDotRules) {
    PrivilegeCardDataMgr& m = PrivilegeCardDataMgr::Instance();
    Rounds(1, 1);
    const uint32_t now = 1700000000;  // 2023-11-15 06:13 at UTC+8
    // An expired card never lights through its daily reward, and blocks the activate-all part.
    State({{1, 0}, {2, 5}}, 0, 0, true);
    EXPECT_FALSE(m.IsNeedRed());
    State({{1, 0}, {2, 5}}, 0, 0, false);
    EXPECT_TRUE(m.IsNeedRed());
    State({{1, 3}, {2, 5}}, 0, 0, true);
    EXPECT_TRUE(m.IsNeedRed());  // every card active and the prize never claimed
    // One claim with a single configured round wraps back to round 1, whose one-day wait has only
    // just begun, so the prize cannot light the dot.
    State({{1, 3}, {2, 5}}, 1, now, true);
    EXPECT_FALSE(m.IsNeedRed());

    // The login-day rule: an earlier day of the same month, once allowed by a logout.
    struct Case {
        // The last state keeps the daily and prize rules quiet, so the login-day rule alone
        // decides. Today is day 15 locally: the saved times fall on day 10, which lights once
        // allowed, on day 31 of the month before, and on day 15 itself, and the last two stay
        // dark.
        int32_t lastLogout;
        bool showRed, red;
    } cases[] = {{1699574400, false, false}, {1699574400, true, true}, {1698710400, true, false}, {1699999000, true, false}};
    for (const Case& c : cases) {
        ClientSaveData::Instance().GetSaveData<LoginSaveData>().m_lastLoginTime = c.lastLogout;
        m.IsShowRed = c.showRed;
        EXPECT_EQ(m.IsNeedRed(), c.red) << c.lastLogout << " " << c.showRed;
    }
}

}  // namespace
}  // namespace KyvGame::ShopTest
