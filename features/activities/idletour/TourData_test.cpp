// The idle tour's stored notification, its yields, the quick-tour count and the quick-tour dot's
// device record.
#include <gtest/gtest.h>

#include <memory>

#include "core/util/RedNoteMgr.h"
#include "core/util/TimeUtil.h"
#include "features/activities/idletour/MainTourUI.h"
#include "features/activities/idletour/TourDataMgr.h"
#include "features/heroes/HeroTestUtil.h"
#include "protocol/schema/Tour.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"

namespace KyvGame {
namespace {

constexpr int32_t kDay = 86400;
// One hour into day 20000, which is 1,728,003,600 seconds. The margin matters: ten seconds earlier
// is still the same day, while kDay earlier falls on day 19999.
constexpr int32_t kNow = 20000 * kDay + 3600;

class TourDataTest : public HeroTest::HeroFixture {
protected:
    // Realtime is held at 0 so that the server clock does not move on from kNow during a test. The
    // tour's function is opened here because the red note stays off while it is closed.
    void SetUp() override {
        HeroFixture::SetUp();
        TimeUtilSources sources;
        sources.realtime = [] { return 0.0f; };
        TimeUtil::SetSources(std::move(sources));
        TimeUtil::SetServerTime(kNow, 0);
        Login();
        openFuncs.insert(TourDataMgr::kFuncTour);
    }
    // The data module, the red notes, the save record and the time sources are shared beyond one
    // test, so each is put back before the base fixture goes down.
    void TearDown() override {
        TourDataMgr::Instance().OnRoleLogout();
        RedNoteMgr::Instance().OnRoleLogout();
        Save().m_lastFastTourTimeStr.reset();
        TimeUtil::SetSources({});
        HeroFixture::TearDown();
    }
    static FastTourSaveData& Save() { return ClientSaveData::Instance().GetSaveData<FastTourSaveData>(); }
    // Feeds RefreshTourData directly, without a packet. A goldWaiting of 0 leaves the waiting
    // booty's count at 0, which is how a test asks for a tour with nothing to draw.
    static void Notify(int32_t goldWaiting) {
        auto n = std::make_unique<net::CSNotifyTourData>();
        n->StartTime = kNow - 7200;
        n->QuickTourCnt = 2;
        n->ExternQuickTourCnt = -1;
        if (goldWaiting > 0) {
            n->HangTourBooty.AwardItem[0].AwardItemType = 2;
            n->HangTourBooty.AwardItem[0].AwardItemCnt = goldWaiting;
            n->HangTourBooty.AwardItemCnt = 1;
        }
        const int32_t yields[][2] = {{2, 3600}, {4, 1800}, {15, 900}};
        for (const auto& y : yields) {
            // The old count is the index and the increment makes the entry visible: the three
            // yields land at 0, 1 and 2 and the count ends at 3.
            auto& item = n->BaseTourBooty.AwardItem[static_cast<size_t>(n->BaseTourBooty.AwardItemCnt++)];
            item.AwardItemType = y[0];
            item.AwardItemCnt = y[1];
        }
        TourDataMgr::Instance().RefreshTourData(*n);
    }
    static bool Dot() {
        auto item = RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedYouLi);
        return item && item->SelfNote();
    }
};

TEST_F(TourDataTest, TheNotificationIsKeptAndItsYieldsReadByAwardType) {
    TourDataMgr& tour = TourDataMgr::Instance();
    EXPECT_EQ(tour.GetHangTourAwardInfo(), nullptr);
    Notify(7200);
    EXPECT_EQ(tour.TourStarTimestamp(), static_cast<uint32_t>(kNow - 7200));
    EXPECT_EQ(tour.QuickTourCnt(), 2);
    EXPECT_EQ(tour.ExternQuickTourCnt(), -1);
    ASSERT_NE(tour.GetHangTourAwardInfo(), nullptr);
    EXPECT_EQ(tour.GetHangTourAwardInfo()->AwardItem[0].AwardItemCnt, 7200);
    // Hero experience is award type 15, not its currency type 10.
    EXPECT_EQ(tour.GetBaseTourBootyValueByAwardItemType(15), 900);
    EXPECT_EQ(tour.GetBaseTourBootyValueByAwardItemType(10), 0);
    EXPECT_EQ(tour.GetBaseTourBootyValueByAwardItemType(2), 3600);
    EXPECT_TRUE(Dot());
    tour.OnRoleLogout();
    EXPECT_FALSE(tour.HoldsRoleData());
}

// Each step settles one condition: booty while closed, open without booty, then both together. A
// new notification is needed each time, because changing openFuncs alone does not recompute the
// note.
TEST_F(TourDataTest, WaitingBootyLightsTheDotOnlyWhileTheTourIsOpen) {
    openFuncs.clear();
    Notify(100);
    EXPECT_FALSE(Dot());
    openFuncs.insert(TourDataMgr::kFuncTour);
    Notify(0);
    EXPECT_FALSE(Dot());
    Notify(100);
    EXPECT_TRUE(Dot());
}

// The cases pin the arithmetic: 5 - 2 = 3 with an extra of -1 adding nothing, 5 - 7 held at 0, 5 -
// 2 + 3 = 6 going past the daily maximum, and 5 - 5 + 1 = 1 making a tour possible again. The
// maximum is reported unchanged even when the shown count exceeds it.
TEST_F(TourDataTest, TheQuickTourCountFollowsUsedAndExtraTours) {
    const struct {
        int32_t max, used, extra, shown;
        bool can;
    } cases[] = {{5, 2, -1, 3, true}, {5, 7, 0, 0, false}, {5, 2, 3, 6, true}, {5, 5, 0, 0, false}, {5, 5, 1, 1, true}};
    for (const auto& c : cases) {
        const MainTourUI::QuickCount q = MainTourUI::CountQuickTours(c.max, c.used, c.extra);
        EXPECT_EQ(q.shown, c.shown) << c.used << " used, " << c.extra << " extra";
        EXPECT_EQ(q.max, c.max);
        EXPECT_EQ(q.canQuickTour, c.can) << c.used << " used, " << c.extra << " extra";
    }
}

// A record of the role itself survives the call whether or not the dot shows. One of role 77, one
// that is not numeric and one without an underscore are all emptied, and the dot then shows as if
// nothing had been recorded.
TEST_F(TourDataTest, TheQuickTourDotWaitsForTheNextDayOfItsRole) {
    TourDataMgr& tour = TourDataMgr::Instance();
    const uint64_t role = Player().roleid;
    const struct {
        std::string record;
        bool dot;
        std::string after;
    } cases[] = {
        {"", true, ""},
        {std::to_string(role) + "_" + std::to_string(kNow - 10), false, std::to_string(role) + "_" + std::to_string(kNow - 10)},
        {std::to_string(role) + "_" + std::to_string(kNow - kDay), true, std::to_string(role) + "_" + std::to_string(kNow - kDay)},
        {"77_" + std::to_string(kNow), true, ""},
        {"x_y", true, ""},
        {std::to_string(role), true, ""},
    };
    for (const auto& c : cases) {
        Save().m_lastFastTourTimeStr = c.record;
        EXPECT_EQ(tour.IsShowFastTourRedDot(), c.dot) << c.record;
        EXPECT_EQ(Save().m_lastFastTourTimeStr.value_or(""), c.after) << c.record;
    }
}

}  // namespace
}  // namespace KyvGame
