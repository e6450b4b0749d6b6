// The money tree: which push announces what, the old progress, a new tier, the daily look in the
// device's zone, and the window's fill, count-up, closing and buy refusals.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/events/EventListener.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/util/TimeUtil.h"
#include "engine/ui/RectTransform.h"
#include "features/welfare/WelfareTestUtil.h"
#include "features/welfare/moneytree/MoneyTreeData.h"
#include "features/welfare/moneytree/MoneyTreeUI.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"

namespace KyvGame {
namespace {

// Gives each test three tiers of activity 81 and counts the two announcements separately, so a
// test can tell which one a push raised. Tier 3 begins and ends at 3000, the case of a tier
// without range.
class MoneyTreeTest : public WelfareTest::WelfareFixture {
protected:
    void SetUp() override {
        WelfareFixture::SetUp();
        GameEvent::AddListener(IWelfareUI_Event::UpdateMoneyTreeUI(), EventListener::Callable(this, [this] { ++uiEvents; }));
        GameEvent::AddListener(IWelfareUI_Event::UpdateMoneyTreeDiamondNum(), EventListener::Callable(this, [this] { ++numEvents; }));
        auto cfg = std::make_unique<net::CSMoneyTreeConfigNotify>();
        for (auto [tier, begin, end] : {std::tuple{1, 0u, 1000u}, {2, 1000u, 3000u}, {3, 3000u, 3000u}}) {
            net::CSMoneyTreeConfigEntry& e = cfg->EntryList[cfg->CfgCnt++];
            e.ActID = 81;
            e.DangWei = tier;
            e.BeginProgree = begin;
            e.EndProgress = end;
            e.GoodsID = 700 + static_cast<uint32_t>(tier);
        }
        Tree().UpdateMoneyTreeCfgs(*cfg);
    }
    void TearDown() override {
        // The time sources outlast a test, so a zone set by one must be taken back before the
        // next.
        TimeUtil::SetSources({});
        WelfareFixture::TearDown();
    }
    static MoneyTreeData& Tree() { return WelfareDataMgr::Instance().MoneyTreeData; }
    // The activity must match the configured tiers, or GetCurMoneyTreeCfg finds none. The progress
    // is the total after the addition, so (2, 620, 120) means a rise from 500.
    static void Push(uint32_t tier, uint32_t progress, uint32_t added, bool bought = false, bool max = false) {
        net::CSMoneyTreeDataNotify d;
        d.ActID = 81;
        d.DangWei = tier;
        d.CurProgress = progress;
        d.AddProgress = added;
        d.IsBuy = bought ? 1 : 0;
        d.IsMax = max ? 1 : 0;
        Tree().UpdateMoneyTreeData(d);
    }
    int uiEvents = 0, numEvents = 0;
};

TEST_F(MoneyTreeTest, PushesAnnounceARiseOrAWholeRefresh) {
    Push(2, 500, 500);
    EXPECT_EQ(uiEvents, 1);  // the first push after login
    EXPECT_FALSE(Tree().IsNewDangWei());
    Push(2, 620, 120);
    EXPECT_EQ(numEvents, 1);
    EXPECT_EQ(Tree().GetOldProgress(), 500u);
    // Equal progress is no rise, so this takes the way of a whole refresh.
    Push(2, 620, 0);
    EXPECT_EQ(uiEvents, 2);  // unchanged progress
    // The move from tier 2 to 3 sets the flag and rules out the rise announcement, although the
    // progress went up as well.
    Push(3, 700, 800);
    EXPECT_TRUE(Tree().IsNewDangWei());
    EXPECT_EQ(Tree().GetOldProgress(), 0u);  // the addition exceeds the progress
    EXPECT_EQ(uiEvents, 3);
    // Clearing puts the tier back to 0, so the next push is treated like the first after login.
    Tree().Clear();
    Push(1, 10, 0);
    EXPECT_FALSE(Tree().IsNewDangWei());  // tier 0 to 1
}

TEST_F(MoneyTreeTest, DailyLookFollowsTheLocalDayAndTheTier) {
    // One hour east of UTC: now is 23:13 local, so 23 hours ago is the same local day.
    TimeUtil::SetSources({nullptr, nullptr, [](int64_t) { return 3600; }, nullptr});
    struct Case {
        const char* name;
        uint32_t progress;
        int64_t savedAgo;
        int32_t savedTier;
        bool due;
    };
    // In UTC, 23 hours ago already falls on the previous date, so the second case fails if the
    // zone is ignored. Half an hour more reaches 23:43 of the previous local day. The first case
    // shows that an old record alone is not enough while the tier is not full.
    const std::vector<Case> cases = {
        {"tier not full", 1500, 25 * 3600, 2, false},
        {"23 h ago, same day and tier", 3000, 23 * 3600, 2, false},
        {"the previous local day", 3000, 23 * 3600 + 1800, 2, true},
        {"25 h ago", 3000, 25 * 3600, 2, true},
        {"same day, another tier", 3000, 3600, 1, true},
    };
    for (const Case& c : cases) {
        Push(2, c.progress, 0);
        // The record is changed in place after the push, and NeedShowRedDot reads the same one.
        MoneyTreeSaveData& save = ClientSaveData::Instance().GetSaveData<MoneyTreeSaveData>();
        save.LastSaveTime = static_cast<int32_t>(kNow - c.savedAgo);
        save.LastDangWei = c.savedTier;
        EXPECT_EQ(Tree().NeedShowRedDot(), c.due) << c.name;
    }
}

TEST_F(MoneyTreeTest, WindowFillCountUpAndBuyButton) {
    Push(2, 2000, 0);
    MoneyTreeUI* w = ShopFixture::Open<MoneyTreeUI>();
    ASSERT_NE(w, nullptr);
    const float width = w->m_rectFill->sizeDelta().x;
    // 2000 lies halfway between 1000 and 3000, so the bar stands half its width to the left.
    EXPECT_FLOAT_EQ(w->m_rectFill->anchoredPosition().x, -0.5f * width);
    EXPECT_EQ(TextOf(w->m_textMin.get()), "1000");
    EXPECT_EQ(TextOf(w->m_textMax.get()), "3000");
    Press(w->m_btnBuy.get());
    EXPECT_EQ(Tips().back(), "进度未满");
    // A rise counts up from the old value after the delay.
    Push(2, 3500, 1500);
    // The window must still show the old value right after the push, 3500 - 1500 = 2000.
    EXPECT_EQ(TextOf(w->m_textCurValue.get()), "2000");
    EXPECT_TRUE(w->Counting());
    // 60 frames of 0.05 seconds make 3 seconds, well past the 0.4 of delay and 0.3 of counting.
    Frames(60, 0.05f);
    EXPECT_FALSE(w->Counting());
    EXPECT_EQ(TextOf(w->m_textCurValue.get()), "3500");
    // The text goes beyond the tier's end of 3000 while the bar stops at full.
    EXPECT_FLOAT_EQ(w->m_rectFill->anchoredPosition().x, 0.0f);
    EXPECT_TRUE(w->CanBuy());
    // Bought but not the last tier, so the window stays open and the button answers with the
    // sold-out tip.
    Push(2, 3500, 0, true);
    Press(w->m_btnBuy.get());
    EXPECT_EQ(Tips().back(), "已售罄");
    // A new tier closes the window.
    Push(3, 3500, 0);
    Frame();
    EXPECT_EQ(Window<MoneyTreeUI>(), nullptr);
}

// A configuration notification raises nothing: the open window goes on with the tier it shows.
TEST_F(MoneyTreeTest, AConfigurationNotificationLeavesTheOpenWindowOnItsTier) {
    Push(2, 2000, 0);
    MoneyTreeUI* w = ShopFixture::Open<MoneyTreeUI>();
    ASSERT_NE(w, nullptr);
    Push(2, 3500, 1500);
    // The notification has to arrive in the middle of a count-up, when later frames still read the
    // tier's bounds.
    ASSERT_TRUE(w->Counting());
    auto cfg = std::make_unique<net::CSMoneyTreeConfigNotify>();
    net::CSMoneyTreeConfigEntry& e = cfg->EntryList[cfg->CfgCnt++];
    e.ActID = 81;
    e.DangWei = 2;
    // On this range 3500 would fill only about 39 percent of the bar, so a full bar at the end
    // proves that the old bounds are still in use.
    e.BeginProgree = 0;
    e.EndProgress = 9000;
    e.GoodsID = 702;
    // The list's entries are replaced here, including the one the window took its copy from.
    Tree().UpdateMoneyTreeCfgs(*cfg);
    Frames(60, 0.05f);
    EXPECT_FALSE(w->Counting());
    EXPECT_EQ(TextOf(w->m_textCurValue.get()), "3500");
    EXPECT_FLOAT_EQ(w->m_rectFill->anchoredPosition().x, 0.0f) << "full on the tier of 1000 to 3000";
    EXPECT_EQ(TextOf(w->m_textMax.get()), "3000");
}

}  // namespace
}  // namespace KyvGame
