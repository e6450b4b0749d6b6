/*
 * Checks how the activity table answers questions about opening, delay and lookup at a frozen
 * server time. Each test builds a notification from a few short entries and passes it straight to
 * the manager's handler, without a network. The manager is a singleton, so the tests rely on every
 * notification replacing the whole table.
 */
#include "features/shop/ActivityDataMgr.h"

#include <gtest/gtest.h>

#include <vector>

#include "features/shop/ShopTestUtil.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"

namespace KyvGame {
namespace {

using net::netMacros;

struct ActEntry {
    int32_t type;
    uint32_t open, end, delay;
};

class ActivityTableTest : public ShopTest::ShopFixture {
protected:
    static constexpr int64_t kNow = 1700000000;
    void SetUp() override {
        ShopFixture::SetUp();
        SetServerNow(kNow);
    }
    // Activity ids count up from 100 in list order, so a test can tell which of two entries of the
    // same type was returned.
    void Notify(const std::vector<ActEntry>& entries) {
        auto pkg = Pkg(netMacros::CS_CMD_NOTIFY_ACTIVITY_OPEN_CONFIG);
        net::CSNotifyActivityOpenConfig& msg = *pkg->Body->NotifyActivityOpenConfig();
        msg.ActivityCount = static_cast<int32_t>(entries.size());
        for (size_t i = 0; i < entries.size(); ++i) {
            msg.ActivityList[i].ActivityID = static_cast<int32_t>(100 + i);
            msg.ActivityList[i].ActivityType = entries[i].type;
            msg.ActivityList[i].OpenTime = entries[i].open;
            msg.ActivityList[i].EndTime = entries[i].end;
            msg.ActivityList[i].DelayTime = entries[i].delay;
        }
        ActivityDataMgr::Instance().OnActivityOpenConfig(CSMsgResult::NoError, pkg.get());
    }
    static uint32_t At(int64_t offset) { return static_cast<uint32_t>(kNow + offset); }
};

TEST_F(ActivityTableTest, OpenTestsOfOneEntry) {
    struct Case {
        const char* name;
        ActEntry entry;
        bool open, openAndDelay, delayDisappear;
    };
    // Both ends of the open period are inclusive. With an end 100 s ago and a delay of 300, end
    // plus delay lies 200 s ahead, so only the delayed test still holds; with an end 500 s ago it
    // lies 200 s back. In the last case 0xFFFFFFF0 + 0x100 would wrap to 0xF0 in 32 bits and look
    // long past, so the sum must be wider.
    const Case cases[] = {
        {"open time 0 with a past end", {3, 0, At(-50), 10}, true, true, true},
        {"now equals the open time", {3, At(0), At(100), 0}, true, true, false},
        {"now equals the end time", {3, At(-100), At(0), 0}, true, true, false},
        {"ended 100 s ago with delay 300", {3, At(-1000), At(-100), 300}, false, true, true},
        {"ended 500 s ago with delay 300", {3, At(-1000), At(-500), 300}, false, false, true},
        {"not yet open", {3, At(10), At(100), 0}, false, false, false},
        {"end near the top of 32 bits with a delay", {3, At(-10), 0xFFFFFFF0u, 0x100}, true, true, false},
    };
    for (const Case& c : cases) {
        Notify({c.entry});
        ActivityDataMgr& acts = ActivityDataMgr::Instance();
        EXPECT_EQ(acts.IsActivtyOpen(3), c.open) << c.name;
        EXPECT_EQ(acts.IsActivtyOpenAndDelay(3), c.openAndDelay) << c.name;
        EXPECT_EQ(acts.IsActivityDelayDisappear(3), c.delayDisappear) << c.name;
        EXPECT_FALSE(acts.IsActivtyOpen(44)) << c.name;
    }
}

TEST_F(ActivityTableTest, OnlyTheFirstEntryOfATypeDecidesButTheEntryLookUpSkipsClosedOnes) {
    // The first entry gets id 100 and has ended, the second gets id 101 and is running.
    Notify({{44, At(-1000), At(-10), 0}, {44, At(-5), At(100), 0}});
    ActivityDataMgr& acts = ActivityDataMgr::Instance();
    EXPECT_FALSE(acts.IsActivtyOpen(44));
    ASSERT_NE(acts.GetActivityEntry(44), nullptr);
    EXPECT_EQ(acts.GetActivityEntry(44)->ActivityID, 101);
    EXPECT_EQ(acts.GetDelayActivityEntry(44), nullptr);
}

TEST_F(ActivityTableTest, EachNotificationReplacesTheTableAndLogoutEmptiesIt) {
    Notify({{3, 0, 0, 0}, {44, 0, 0, 0}});
    Notify({{44, 0, 0, 0}});
    ActivityDataMgr& acts = ActivityDataMgr::Instance();
    EXPECT_FALSE(acts.IsActivtyOpen(3));
    EXPECT_TRUE(acts.IsActivtyOpen(44));
    acts.OnRoleLogout();
    EXPECT_FALSE(acts.IsActivtyOpen(44));
    EXPECT_EQ(acts.GetActivityEntry(44), nullptr);
    EXPECT_TRUE(acts.List().empty());
}

}  // namespace
}  // namespace KyvGame
