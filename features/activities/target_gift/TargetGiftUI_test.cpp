// The target-gift popup over the welfare module's gifts: paging and its red points, the queue walked in
// automatic mode, the discount, price and countdown texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/app/CoreClock.h"
#include "core/events/EventOwner.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/util/TimeUtil.h"
#include "features/activities/target_gift/TargetGiftUI.h"
#include "features/heroes/HeroTestUtil.h"
#include "features/welfare/core/WelfareDataMgr.h"
#include "features/welfare/core/WelfareUIController.h"
#include "protocol/schema/QuickBuy.h"
#include "protocol/schema/Result.h"
#include "ui/framework/UIManager.h"

namespace KyvGame {
namespace {

// Feeds made-up gift notifications to the welfare data, opens the popup through its controller and
// reads the result from its widgets. The fixture freezes server time at this value, so reach times
// written relative to it give exact countdowns. Window opening and closing take some frames, so
// tests run Frames before they look. The welfare data, the clock source and the popup hook outlive
// a single test and are set up and cleared around each one.
constexpr uint32_t kGiftNow = 1700000000;

// One gift to send. The reach time is in server seconds and delay is the duration from then on; a
// delay of 0 means no time limit.
struct GiftRow {
    uint32_t id;
    uint32_t type;
    uint32_t reach;
    int32_t delay;
};

class TargetGiftUITest : public HeroTest::HeroFixture, public EventOwner {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        // The server clock stands still, so a busy machine's passing second cannot shift a countdown.
        CoreClock::SetRealtimeSource([] { return 100.0f; });
        TimeUtil::SetServerTime(kGiftNow, 0);
        WelfareDataMgr::Instance().ResetForTests();
        Login();
        StartUISys();
        // The welfare controller opens the popup on its event, as the client wires it.
        WelfareWindowHooks::ShowTargetGiftUI = &TargetGiftUIController::ShowTargetGiftUI;
        WelfareUIController().RegUIMessage();
    }
    // Undoes SetUp's global state before the base fixture shuts down, so a later test gets neither
    // the fixed clock nor this popup hook.
    void TearDown() override {
        WelfareWindowHooks::ShowTargetGiftUI = nullptr;
        WelfareDataMgr::Instance().ResetForTests();
        CoreClock::SetRealtimeSource({});
        HeroFixture::TearDown();
    }
    // Sends one notification with a gift per row; login sets its IsLogIn flag. All rows share
    // discount 30, currency count 680 and one reward, which the text checks rely on. GoodID isn't
    // set, so the price takes the currency branch.
    static void Gifts(const std::vector<GiftRow>& rows, bool login) {
        auto data = std::make_unique<net::CSNotifyTargetGiftData>();
        net::CSNotifyTargetGiftData& d = *data;
        d.IsLogIn = login ? 1 : 0;
        for (const GiftRow& r : rows) {
            // TypeCnt serves as the write index and ends up as the number of gifts sent.
            net::CSTargetGiftEntry& e = d.TargetGiftList[d.TypeCnt++];
            e.GiftID = r.id;
            e.Type = r.type;
            e.ReachTime = r.reach;
            e.DelayTime = r.delay;
            e.DiscountRate = 30;
            e.CurrencyType = 3;
            e.CurrencyCount = 680;
            e.Desc = "gift " + std::to_string(r.id);
            e.BootyList.AwardItem[0].AwardItemType = 2;
            e.BootyList.AwardItem[0].AwardItemCnt = 100;
            e.BootyList.AwardItemCnt = 1;
        }
        WelfareDataMgr::Instance().UpdateTargetGiftData(data.get());
    }
    TargetGiftUI* Open(uint32_t giftID, bool isAuto) {
        TargetGiftUIController::ShowTargetGiftUI(giftID, isAuto);
        // The controller opens the window asynchronously, so some frames must pass before it
        // exists and Init has run.
        Frames(3);
        return Popup();
    }
    // Returns null both when there is no window and when it isn't created yet, so a null result
    // after Frames is how tests see that the popup has closed.
    TargetGiftUI* Popup() {
        TargetGiftUI* w = UISys::Mgr() ? UISys::Mgr()->GetWindow<TargetGiftUI>() : nullptr;
        return w && w->IsCreated() ? w : nullptr;
    }
    static bool On(Engine::SceneObject* go) { return go != nullptr && go->activeSelf(); }
    static bool On(Engine::Button* b) { return b != nullptr && b->sceneObject()->activeSelf(); }
};

TEST_F(TargetGiftUITest, ManualPagingClearsTheRedPointsAndWraps) {
    // Newest first: 303, 302, 301.
    Gifts({{301, 1, kGiftNow - 30, 0}, {302, 1, kGiftNow - 20, 0}, {303, 1, kGiftNow - 10, 0}}, true);
    // Id 0 makes Init pick the first gift of the list, here 303.
    TargetGiftUI* ui = Open(0, false);
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->GiftIds(), (std::vector<uint32_t>{303, 302, 301}));
    EXPECT_EQ(ui->GiftID(), 303u);
    EXPECT_EQ(ui->Points().size(), 3u);
    // Opening has viewed only 303: 302 and 301 to its right are still new, and nothing lies to its
    // left.
    EXPECT_TRUE(On(ui->m_goRightPoint.get()));
    EXPECT_FALSE(On(ui->m_goLeftPoint.get()));
    struct Step {
        uint32_t gift;
        bool right, left;
    };
    // At 302 the right point stays on for 301, while 303 on the left is already viewed. At 301
    // nothing is further right. The third step wraps to 303, by which time all three have been
    // viewed.
    const Step steps[] = {{302, true, false}, {301, false, false}, {303, false, false}};
    for (const Step& s : steps) {
        ui->OnClickRightBtn();
        EXPECT_EQ(ui->GiftID(), s.gift);
        EXPECT_EQ(On(ui->m_goRightPoint.get()), s.right) << s.gift;
        EXPECT_EQ(On(ui->m_goLeftPoint.get()), s.left) << s.gift;
    }
    EXPECT_EQ(ui->CurIndex(), 0);
    ui->OnClickLeftBtn();
    EXPECT_EQ(ui->GiftID(), 301u) << "left of the first wraps to the last";
    ASSERT_EQ(ui->Points().size(), 3u);
    // Gift 301 is at index 2, so the third dot is selected and the first one, lit before the wrap,
    // is off again.
    EXPECT_TRUE(On(ui->Points()[2]->m_goSelect.get()));
    EXPECT_FALSE(On(ui->Points()[0]->m_goSelect.get()));
}

TEST_F(TargetGiftUITest, OneGiftHidesTheArrowsAndShowsItsTexts) {
    // Type 2 is not shown on the main screen: manual mode lists only type 1.
    Gifts({{401, 1, kGiftNow - 10, 0}, {402, 2, kGiftNow - 5, 0}}, true);
    TargetGiftUI* ui = Open(0, false);
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->GiftIds(), std::vector<uint32_t>{401});
    // Refresh turns the arrows on for manual mode, so this also checks that Init hides them
    // afterwards for a single gift.
    EXPECT_FALSE(On(ui->m_btnLeft.get()));
    EXPECT_FALSE(On(ui->m_btnRight.get()));
    EXPECT_EQ(ui->Points().size(), 1u);
    EXPECT_EQ(ui->m_textDiscountTwo->text(), "30%");
    EXPECT_EQ(ui->m_textPrice->text(), "x680");
    EXPECT_EQ(ui->m_textDesc->text(), "gift 401");
    // No time limit: no time text, and buying stays allowed.
    EXPECT_FALSE(On(ui->m_textLeftTime->sceneObject()));
    // A delay of 0 gives kNoLimit and not 0, since a remaining time of 0 would make the buy button
    // answer that the gift has ended.
    EXPECT_EQ(ui->RecoverTime(), TargetGiftUI::kNoLimit);
    EXPECT_EQ(ui->Awards().size(), 1u);
    EXPECT_EQ(ui->UIEffectCount(), 5u) << "two arrow red points, two backgrounds and the buy button's";
    // Showing it again makes no second set of effects.
    ui = Open(401, false);
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->UIEffectCount(), 5u);
}

TEST_F(TargetGiftUITest, CountdownPicksItsFormatAndShowsTheEnd) {
    struct Row {
        int32_t left;
        std::string text;
    };
    // One row on each side of the 86400-second limit: 3600 takes the short format and 90000, a day
    // and an hour, the one with days.
    const Row rows[] = {
        {3600, TextConfigMgr::Instance().GetText(TargetGiftUI::kTextLeft, TimeUtil::GetFormatTime(3600, FormatTimeType::DayToHourMinSecType, " : "))},
        {90000, TextConfigMgr::Instance().GetText(TargetGiftUI::kTextLeft,
                                                  TimeUtil::GetFormatTime(90000, FormatTimeType::ChineseDayHourMinSecType, " : "))},
    };
    for (const Row& r : rows) {
        // The gift began 100 seconds ago and lasts left + 100, so exactly left seconds remain. The
        // second round sends the same id with a new duration, and the popup must show the new
        // time.
        Gifts({{501, 1, kGiftNow - 100, r.left + 100}}, true);
        TargetGiftUI* ui = Open(501, false);
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ(ui->RecoverTime(), r.left);
        EXPECT_TRUE(On(ui->m_textLeftTime->sceneObject()));
        EXPECT_EQ(ui->m_textLeftTime->text(), r.text) << r.left;
    }
    // The last second runs out on screen: the ended text, and the timer keeps going at zero.
    Gifts({{502, 1, kGiftNow - 100, 101}}, true);
    TargetGiftUI* ui = Open(502, false);
    ASSERT_NE(ui, nullptr);
    // A duration of 101 with 100 seconds gone leaves 1. The first call brings it to 0 and the
    // second must leave it there and not go to -1.
    ui->UpdateLeftTime();
    ui->UpdateLeftTime();
    EXPECT_EQ(ui->RecoverTime(), 0);
    EXPECT_EQ(ui->m_textLeftTime->text(), TextConfigMgr::Instance().GetText(TargetGiftUI::kTextEnded));
}

TEST_F(TargetGiftUITest, AutomaticModeWalksTheQueueThenClosesOnce) {
    Gifts({}, true);
    // The second notification isn't a login one, and its gifts are the ones the queue hands out
    // below. 602 has type 2, so automatic mode also shows gifts that the manual list leaves out.
    Gifts({{601, 1, kGiftNow - 10, 0}, {602, 2, kGiftNow - 5, 0}}, false);
    int realCloses = 0;
    // Counts the real-close event, which must come when the queue has run out and not between
    // gifts.
    GameEvent::AddListener(ITargetGiftUI_Event::OnTargetGiftUIRealClose(), EventListener::Callable(this, [&realCloses] { ++realCloses; }));
    // The popup queue takes the first gift and opens the popup on it.
    const net::CSTargetGiftEntry* first = WelfareDataMgr::Instance().TryDequeueToBeShowTargetGiftEntry();
    ASSERT_NE(first, nullptr);
    TargetGiftUI* ui = Open(first->GiftID, true);
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->GiftID(), 601u);
    EXPECT_FALSE(On(ui->m_btnLeft.get())) << "no paging in automatic mode";
    // The close button runs TryClose, which takes 602 from the queue and refreshes the same
    // window.
    ui->m_btnClose->onClick.Invoke();
    Frames(2);
    ASSERT_EQ(Popup(), ui) << "the next queued gift shows without reopening";
    EXPECT_EQ(ui->GiftID(), 602u);
    EXPECT_EQ(realCloses, 0);
    // The queue is now empty, so this click closes the window and sends the event.
    ui->m_btnClose->onClick.Invoke();
    Frames(3);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(realCloses, 1);
}

TEST_F(TargetGiftUITest, ABoughtGiftClosesThePage) {
    Gifts({{701, 1, kGiftNow - 10, 0}}, true);
    TargetGiftUI* ui = Open(701, false);
    ASSERT_NE(ui, nullptr);
    // Built by hand because Gifts has no field for BuyTime. Type and reach time match the first
    // notification, and the purchase time is what makes the gift invalid.
    auto bought = std::make_unique<net::CSNotifyTargetGiftData>();
    net::CSNotifyTargetGiftData& d = *bought;
    d.TypeCnt = 1;
    d.TargetGiftList[0].GiftID = 701;
    d.TargetGiftList[0].Type = 1;
    d.TargetGiftList[0].ReachTime = kGiftNow - 10;
    d.TargetGiftList[0].BuyTime = kGiftNow;
    WelfareDataMgr::Instance().UpdateTargetGiftData(bought.get());
    // The test raises the change event itself; the popup's handler then rechecks gift 701 and
    // calls TryClose, which in manual mode closes the window at once without asking the queue.
    if (auto* e = GameEvent::Get<IWelfareUI>()) e->TargetGiftDataChange();
    Frames(3);
    EXPECT_EQ(Popup(), nullptr);
}

}  // namespace
}  // namespace KyvGame
