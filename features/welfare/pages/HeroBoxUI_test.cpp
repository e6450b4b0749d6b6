// The hero box window's bottom states from the opener's display data, its countdown, the currency
// refresh without new data, and a provider without data closing the window.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "features/welfare/WelfareTestUtil.h"
#include "features/welfare/pages/HeroBoxUI.h"
#include "protocol/schema/ItemBooty.h"

namespace KyvGame {
namespace {

// Opens the window with a parameter whose callbacks count their calls, so a test can tell how
// often data was requested or a button action ran.
class HeroBoxUITest : public WelfareTest::WelfareFixture {
protected:
    // A null result is expected when the provider gives no data, because InitUI then closes the
    // window.
    HeroBoxUI* OpenBox(std::function<std::optional<HeroBoxShowData>()> provider) {
        auto param = std::make_shared<HeroBoxUIParam>();
        param->m_getShowDataAction = [this, provider] {
            ++asked;
            return provider();
        };
        param->m_refreshCurrency = IActorLogicEvent_Event::OnMainPlayerCurrencyChange();
        param->m_onClick = [this] { ++opened; };
        param->m_onClickAd = [this] { ++watched; };
        // The callback holds its own reference to param, so the parameter stays alive until the
        // window is created and takes its share.
        Mgr().ShowWindowAsync<HeroBoxUI>([param](HeroBoxUI* w) {
            if (w) w->InitUI(param);
        }, false, false);
        Frame();
        return Window<HeroBoxUI>();
    }
    // resetIn is relative to the fixture's kNow, and a negative value puts the reset in the past.
    // The two rewards are fixed, which is why the tests expect two items.
    static HeroBoxShowData Data(int32_t left, int32_t cost, bool ad, int64_t resetIn) {
        HeroBoxShowData d;
        d.m_boxName = "Hero box";
        d.m_leftOpenCnt = left;
        d.m_currencyType = 3;
        d.m_currencyNum = cost;
        d.m_showAdBtn = ad;
        d.m_resetTime = static_cast<uint32_t>(kNow + resetIn);
        d.m_awardList = std::make_shared<net::CSBootyAwardList>();
        d.m_awardList->AwardItemCnt = 2;
        d.m_awardList->AwardItem[0].AwardItemType = 2;
        d.m_awardList->AwardItem[0].AwardItemCnt = 10;
        d.m_awardList->AwardItem[1].AwardItemType = 3;
        d.m_awardList->AwardItem[1].AwardItemCnt = 5;
        return d;
    }
    // One tick of the window's one-second countdown.
    void Second() {
        if (HeroBoxUI* w = Window<HeroBoxUI>()) w->UpdateTime();
    }
    int asked = 0, opened = 0, watched = 0;
};

TEST_F(HeroBoxUITest, BottomStateFollowsTheDisplayData) {
    struct Case {
        const char* name;
        int32_t left, cost;
        bool ad;
        int64_t resetIn;
        bool open, grey, time, free, cost_, watch, timer;
    };
    // left and resetIn choose between countdown and buttons, then ad and cost choose the button.
    // The first case hides its price of 50 because a running countdown does not reach
    // RefreshBtnInfo; in the second, 5 seconds past the reset, StartTimer goes there at once and
    // creates no timer.
    const std::vector<Case> cases = {
        {"no opening left: countdown", -1, 50, false, 3600, true, true, true, false, false, false, true},
        {"reset passed: openable at once", 0, 50, false, -5, true, false, true, false, true, false, false},
        {"one left, free", 1, 0, false, 3600, true, false, false, true, false, false, false},
        {"one left, with cost", 1, 50, false, 3600, true, false, false, false, true, false, false},
        {"advert whatever the cost", 1, 50, true, 3600, false, false, false, false, false, true, false},
    };
    // The owned half of the "70/50" expected in the priced cases.
    Player().Diamond = 70;
    for (const Case& c : cases) {
        const HeroBoxShowData data = Data(c.left, c.cost, c.ad, c.resetIn);
        // Captures data by reference, which holds because the window is closed before the loop
        // iteration ends.
        HeroBoxUI* w = OpenBox([&data] {
            HeroBoxShowData d = data;
            return std::optional<HeroBoxShowData>(std::move(d));
        });
        ASSERT_NE(w, nullptr) << c.name;
        EXPECT_EQ(Shown(w->m_btnOpen.get()), c.open) << c.name;
        EXPECT_EQ(Shown(w->m_goTime.get()), c.time) << c.name;
        EXPECT_EQ(Shown(w->m_goFree.get()), c.free) << c.name;
        EXPECT_EQ(Shown(w->m_rectOpen.get()), c.cost_) << c.name;
        EXPECT_EQ(Shown(w->m_btnWatchAd.get()), c.watch) << c.name;
        EXPECT_EQ(w->TimerRunning(), c.timer) << c.name;
        EXPECT_FALSE(Shown(w->m_goRemainTime.get())) << c.name;
        EXPECT_EQ(w->Rewards().size(), 2u) << c.name;
        if (c.free) {
            EXPECT_EQ(TextOf(w->m_textTip.get()), "免费开启") << c.name;
        }
        if (c.cost_) {
            EXPECT_EQ(TextOf(w->m_textCost.get()), "70/50") << c.name;
        }
        w->Close();
        Frame();
    }
}

TEST_F(HeroBoxUITest, CountdownTicksThenOpensAndClosingStopsIt) {
    HeroBoxUI* w = OpenBox([] { return std::optional<HeroBoxShowData>(Data(0, 0, false, 3)); });
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(TextOf(w->m_textTime.get()), "00 : 00 : 03");
    Press(w->m_btnOpen.get());  // grey, yet the opener decides
    EXPECT_EQ(opened, 1);
    Second();
    EXPECT_EQ(TextOf(w->m_textTime.get()), "00 : 00 : 02");
    // From 2 these ticks give 1, 0 and -1. The second one paints the free state and stops the
    // timer; the third repeats both steps and leaves the same result.
    for (int i = 0; i < 3; ++i) Second();
    EXPECT_FALSE(w->TimerRunning());
    EXPECT_TRUE(Shown(w->m_goFree.get()));
    HeroBoxUI* again = OpenBox([] { return std::optional<HeroBoxShowData>(Data(0, 0, false, 100)); });
    ASSERT_NE(again, nullptr);
    ASSERT_TRUE(again->TimerRunning());
    again->Close();
    Frame();
    EXPECT_EQ(Window<HeroBoxUI>(), nullptr);
}

TEST_F(HeroBoxUITest, CurrencyChangeRefreshesWithoutAskingAgain) {
    Player().Diamond = 10;
    HeroBoxUI* w = OpenBox([] { return std::optional<HeroBoxShowData>(Data(2, 50, false, 0)); });
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(TextOf(w->m_textCost.get()), "10/50");
    // Opening has already asked the provider, so the count is taken here and must not grow
    // afterwards.
    const int before = asked;
    // Changed before the event is raised, because the window reads the balance from the player
    // data and ignores the event's arguments.
    Player().Diamond = 60;
    if (auto* e = GameEvent::Get<IActorLogicEvent>()) e->OnMainPlayerCurrencyChange(static_cast<ResDef::CurrencyType>(3), 10, 60);
    EXPECT_EQ(asked, before);
    EXPECT_EQ(TextOf(w->m_textCost.get()), "60/50");
}

// Covers two ways InitUI closes the window: an empty snapshot does so with a tip, a null parameter
// without one.
TEST_F(HeroBoxUITest, NoDataOrNoParameterClosesTheWindow) {
    EXPECT_EQ(OpenBox([] { return std::optional<HeroBoxShowData>(); }), nullptr);
    EXPECT_EQ(Tips().back(), "宝箱数据错误");
    Mgr().ShowWindowAsync<HeroBoxUI>([](HeroBoxUI* w) {
        if (w) w->InitUI(nullptr);
    }, false, false);
    Frame();
    EXPECT_EQ(Window<HeroBoxUI>(), nullptr);
}

}  // namespace
}  // namespace KyvGame
