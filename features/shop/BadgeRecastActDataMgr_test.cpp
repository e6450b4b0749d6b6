/*
 * Drives the badge recast managers through delivered server packages and checks the resulting red
 * dots. One test sends a configuration, a total data push and then a partial one, in that order,
 * since each step builds on the state the previous one left.
 */
#include "features/shop/BadgeRecastActDataMgr.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "core/util/RedNoteMgr.h"
#include "features/shop/ShopTestUtil.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"

namespace KyvGame::ShopTest {
namespace {

using net::netMacros;

class BadgeRecastTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        // Registers the two push handlers, without which the delivered packages would not reach
        // the manager.
        BadgeRecastActNetMgr::Instance().Init();
    }
    // A missing node or child reads as not red, so a false result doesn't prove that the child
    // exists.
    static bool Red(RedNoteNotify node, uint32_t id) {
        auto item = RedNoteMgr::Instance().GetRedNoteItem(node);
        auto child = item ? item->GetDynamicChild(id, "RedNoteDynamicItem") : nullptr;
        return child && child->SelfNote();
    }
};

TEST_F(BadgeRecastTest, FreeGiftsWithRoomAndCompletedUnclaimedTasksAreRed) {
    auto cfg = Pkg(netMacros::CS_CMD_HUIZHANG_ACT_CFG_NOTIFY);
    net::CSHuiZhangActCfgNotify& c = *cfg->Body->HuiZhangActCfgNotify();
    struct Gift {
        uint32_t id, type;
        // Type 0 is the free kind here. Gifts 1, 4 and 5 are free and differ only in their limits:
        // 1, -1 and 2.
        int32_t limit;
    } gifts[] = {{1, 0, 1}, {2, 1, 5}, {3, 2, 5}, {4, 0, -1}, {5, 0, 2}};
    c.GiftCfgCnt = 5;
    for (size_t i = 0; i < 5; ++i) {
        c.GiftCfgList[i].GiftID = gifts[i].id;
        c.GiftCfgList[i].GoodType = gifts[i].type;
        c.GiftCfgList[i].LimitCnt = gifts[i].limit;
    }
    c.TaskCfgCnt = 3;
    // Gives task ids 11, 12 and 13; 13 never receives a record.
    for (uint32_t i = 0; i < 3; ++i) c.TaskCfgList[i].TaskID = 11 + i;
    Deliver(*cfg);
    // The configuration alone changes no dot.
    EXPECT_FALSE(Red(RedNoteNotify::BadgeRecastActGift, 1));

    auto data = Pkg(netMacros::CS_CMD_HUIZHANG_ACT_DATA_NOTIFY);
    net::CSHuiZhangActDataNotify& d = *data->Body->HuiZhangActDataNotify();
    d.IsTotal = 1;
    d.ActivityID = 90;
    d.TaskCnt = 2;
    d.TaskList[0].TaskID = 11;
    d.TaskList[0].CompleteTime = 1700000000;
    d.TaskList[1].TaskID = 12;
    d.TaskList[1].CompleteTime = 1700000000;
    d.TaskList[1].HaveDrawn = 1;
    d.GiftCnt = 2;
    d.GiftRecord[0].GiftID = 5;
    // One bought of a limit of 2 leaves room, so gift 5 stays red.
    d.GiftRecord[0].BuyCnt = 1;
    d.GiftRecord[1].GiftID = 4;
    d.GiftRecord[1].BuyCnt = 0;
    Deliver(*data);
    const BadgeRecastActDataMgr& m = BadgeRecastActDataMgr::Instance();
    EXPECT_EQ(m.ActivityID(), 90u);
    struct Case {
        RedNoteNotify node;
        uint32_t id;
        bool red;
    } cases[] = {
        {RedNoteNotify::BadgeRecastActGift, 1, true},   // free, no record
        {RedNoteNotify::BadgeRecastActGift, 2, false},  // real money
        {RedNoteNotify::BadgeRecastActGift, 3, false},  // currency
        {RedNoteNotify::BadgeRecastActGift, 4, false},  // 0 bought of a negative limit: no room
        {RedNoteNotify::BadgeRecastActGift, 5, true},   // 1 of 2 bought
        {RedNoteNotify::BadgeRecastActTask, 11, true},
        {RedNoteNotify::BadgeRecastActTask, 12, false},
        {RedNoteNotify::BadgeRecastActTask, 13, false},
    };
    // The id is streamed so that a failure names the entry concerned.
    for (const Case& k : cases) EXPECT_EQ(Red(k.node, k.id), k.red) << k.id;

    // Reuses the same package: TaskList still holds tasks 11 and 12, but a count of 0 keeps them
    // from being read. Gift 1 now has 1 bought of 1, so its room is gone and its dot must go out.
    d.IsTotal = 0;
    d.TaskCnt = 0;
    d.GiftCnt = 1;
    d.GiftRecord[0].GiftID = 1;
    d.GiftRecord[0].BuyCnt = 1;
    Deliver(*data);
    EXPECT_FALSE(Red(RedNoteNotify::BadgeRecastActGift, 1));
    EXPECT_NE(m.GetBadgeRecastActTaskData(11), nullptr);  // not a total push: the tasks stay
}

}  // namespace
}  // namespace KyvGame::ShopTest
