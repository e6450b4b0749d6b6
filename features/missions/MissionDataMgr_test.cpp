/*
 * Feeds hand-built server notifications to the MissionDataMgr singleton and checks the orders,
 * states and red notes it derives from them. Small helpers turn short rows into protocol messages,
 * push them and read back the resulting ids. Within a test every push works on what the earlier
 * ones left in the singleton, so the steps depend on their order. The dispatch tests also pin the
 * server clock, because a mission's state there follows from the time elapsed since its start.
 * Gates are closed through closedFuncs, and a red note is read again only after another push or an
 * explicit check.
 */
#include "features/missions/MissionDataMgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <span>
#include <vector>

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/util/TimeUtil.h"
#include "features/heroes/data/HeroDataEntry.h"
#include "features/heroes/data/HeroDataMgr.h"
#include "features/missions/MissionTestUtil.h"
#include "protocol/schema/AchieveAdvert.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/DailyMissionPillEmoji.h"
#include "protocol/schema/HeroData.h"
#include "protocol/schema/MailMission.h"
#include "protocol/schema/catalogue.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"

namespace KyvGame::MissionTest {
namespace {

using net::netMacros;

// The dispatch tests set the server clock to this moment, and Offer counts start times back from
// it, so elapsed times come out exact to the second.
constexpr int64_t kDataNow = 1700000000;

// Serves daily missions and achievements alike, as both entries carry an id, a completion time (0
// means not done) and a drawn flag.
struct DailyRow {
    uint32_t id;
    uint32_t complete;
    uint8_t drawn;
};

// A full value of 1 replaces the module's list, 0 merges into it. The caller's temporary dies
// right after the push, so the module must not keep references into it.
std::unique_ptr<net::CSDailyMissionNotify> DailyNotify(uint8_t full, const std::vector<DailyRow>& rows) {
    auto n = std::make_unique<net::CSDailyMissionNotify>();
    n->FullList = full;
    n->DailyMissionCnt = static_cast<int32_t>(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        n->DailyMissionList[i].MissionID = rows[i].id;
        n->DailyMissionList[i].CompleteTime = rows[i].complete;
        n->DailyMissionList[i].HaveDrawn = rows[i].drawn;
    }
    return n;
}

std::vector<uint32_t> DailyIds() {
    std::vector<uint32_t> ids;
    for (const auto& e : MissionDataMgr::Instance().GetDailyMissionList()) ids.push_back(e->MissionID);
    return ids;
}

class MissionDataTest : public MissionFixture {};

TEST_F(MissionDataTest, DailyListSortsClaimableThenInProgressThenDrawnAndMergesPartialLists) {
    MissionDataMgr& data = MissionDataMgr::Instance();
    // Drawn after undrawn whether done or not; then done before not done; then by id.
    data.UpdateMissionData(*DailyNotify(1, {{5, 0, 0}, {4, 9, 1}, {3, 9, 0}, {2, 0, 0}, {1, 0, 1}}));
    // Mission 3 is done and undrawn, 2 and 5 are undrawn but not done, 4 is done and drawn, and 1
    // is drawn without being done.
    EXPECT_EQ(DailyIds(), (std::vector<uint32_t>{3, 2, 5, 4, 1}));
    EXPECT_TRUE(data.IsQuickGetDailyAward());
    EXPECT_TRUE(Red(RedNoteNotify::RedMissionPage));

    // A partial list overwrites the named entry, appends an unknown one and sorts again.
    data.UpdateMissionData(*DailyNotify(0, {{3, 9, 1}, {7, 9, 0}}));
    // Mission 3 is now done and drawn, so it drops from the front to stand beside 4, ahead of it
    // by id. The new 7 is claimable and leads, while 2 and 5, not named in the push, keep their
    // entries.
    EXPECT_EQ(DailyIds(), (std::vector<uint32_t>{7, 2, 5, 3, 4, 1}));

    // An empty full list empties it; then only a box can light red note 24.
    data.UpdateMissionData(*DailyNotify(1, {}));
    EXPECT_TRUE(DailyIds().empty());
    EXPECT_FALSE(Red(RedNoteNotify::RedMissionPage));
    auto boxes = std::make_unique<net::CSDailyMissionActiveDataNotify>();
    boxes->ActiveDegree = 50;
    boxes->ActiveAwardNum = 2;
    // The first box is completed and not drawn, which is enough for the red note. The second has
    // no completion time and so stays unclaimable, although the degree of 50 is past its 40.
    boxes->ActiveAwardList[0].ActiveDegree = 20;
    boxes->ActiveAwardList[0].CompleteTime = 1;
    boxes->ActiveAwardList[1].ActiveDegree = 40;
    data.UpdateMissionActiveData(*boxes);
    boxes.reset();  // the module keeps its own copies
    // The quick-claim test looks at the missions alone, so it is false here while the red note,
    // which also counts boxes, is lit.
    EXPECT_FALSE(data.IsQuickGetDailyAward());
    EXPECT_TRUE(Red(RedNoteNotify::RedMissionPage));
    // The result is the threshold 40 of the second box, neither the sum 60 nor the role's current
    // degree 50.
    EXPECT_EQ(data.GetAllActiveDegree(), 40u);
    EXPECT_EQ(data.DailyMissionActiveDegree(), 50u);

    // 301 is MissionFuncs::Task. The claimable box is still there, so the note goes out because of
    // the gate alone.
    closedFuncs = {301};
    data.CheckDailyMissionRedPoint();
    EXPECT_FALSE(Red(RedNoteNotify::RedMissionPage));
}

std::vector<uint32_t> ShownAchieves() {
    std::vector<uint32_t> ids;
    for (const MissionAchieveInfo* i : MissionDataMgr::Instance().GetShowAchieveList()) ids.push_back(i->ID());
    return ids;
}

// Chooses the entry point by the full flag: Update resets achievements the list omits,
// UpdateIncrement leaves them as they were. The span views the local message, which lives until
// the call returns.
void Achieve(const std::vector<DailyRow>& rows, uint8_t full) {
    auto n = std::make_unique<net::CSAchieveNotifyRes>();
    n->FullList = full;
    n->AchieveCnt = static_cast<int32_t>(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        n->ArrAchieve[i].AchieveID = rows[i].id;
        n->ArrAchieve[i].CompleteTime = rows[i].complete;
        n->ArrAchieve[i].HaveDrawn = rows[i].drawn;
        // A non-zero progress makes the later reset to 0 visible.
        n->ArrAchieve[i].Progress = 3;
    }
    std::span<const net::CSAchieveEntry> list(n->ArrAchieve.data(), rows.size());
    if (full == 1) {
        MissionDataMgr::Instance().Update(list, n->AchieveCnt);
    } else {
        MissionDataMgr::Instance().UpdateIncrement(list, n->AchieveCnt);
    }
}

TEST_F(MissionDataTest, AchievementsShowOneOfEachChainAndAFullListResetsWhatItOmits) {
    // Sample chains: 1001 then 1002 (classify 1), 2001 alone (classify 2); unknown ids are ignored.
    Achieve({{1001, 0, 0}, {1002, 5, 0}, {2001, 5, 0}, {9999, 5, 0}}, 1);
    // The chain's first undrawn achievement shows even though a later one is done.
    EXPECT_EQ(ShownAchieves(), (std::vector<uint32_t>{2001, 1001}));
    EXPECT_TRUE(Red(RedNoteNotify::MissionAchievePage));

    Achieve({{1001, 5, 1}}, 0);
    // Drawing 1001 moves its chain on to 1002, whose completion from the first push is kept. Both
    // shown achievements are now claimable, so the table's sort number decides.
    EXPECT_EQ(ShownAchieves(), (std::vector<uint32_t>{1002, 2001}));

    // Omitted from a full list: not done, not drawn, progress 0.
    Achieve({{1001, 5, 1}, {1002, 5, 1}}, 1);
    const MissionAchieveInfo* regular = MissionDataMgr::Instance().GetAchieveInfo(2001);
    // The reset keeps an entry with cleared values instead of dropping it, so the pointer stays
    // usable.
    ASSERT_NE(regular->AchieveEntry(), nullptr);
    EXPECT_EQ(regular->AchieveEntry()->CompleteTime, 0u);
    EXPECT_EQ(regular->AchieveEntry()->Progress, 0);
    // A chain all drawn shows its last member.
    EXPECT_EQ(ShownAchieves(), (std::vector<uint32_t>{2001, 1002}));
    EXPECT_FALSE(Red(RedNoteNotify::MissionAchievePage));

    // A count of 0 changes nothing.
    int refreshes = 0;
    // Counting the event shows that an empty partial list ends without even a page refresh, which
    // unchanged data alone would not prove.
    GameEvent::AddListener(IMissionUI_Event::RefreshAchievePage(), EventListener::Callable(this, [&] { ++refreshes; }));
    Achieve({}, 0);
    EXPECT_EQ(refreshes, 0);

    // 353 is MissionFuncs::TaskAchieve. The push makes 2001 claimable again, so an open gate would
    // light the note.
    closedFuncs = {353};
    Achieve({{2001, 5, 0}}, 0);
    EXPECT_FALSE(Red(RedNoteNotify::MissionAchievePage));
}

// ---- dispatch

struct OfferRow {
    uint32_t id;
    int64_t startAgo;  // -1: not started
    uint8_t received;
    std::vector<uint32_t> heroes = {};
};

class MissionDispatchTest : public MissionFixture {
protected:
    // Gives missions 501 to 505 the qualities 4, 5, 6, 7 and 3. The two parameters are the limits
    // that the refreshable count is worked out from.
    void Config(uint32_t numMax = 5, uint32_t refreshNum = 3) {
        auto c = std::make_unique<net::CSRewardMissionConfigNotify>();
        c->MissionNumMax = numMax;
        c->RefreshMissionNum = refreshNum;
        c->MissionConfigCnt = 5;
        const uint8_t qualities[] = {4, 5, 6, 7, 3};
        for (uint32_t i = 0; i < 5; ++i) {
            c->MissionConfigList[i].MissionID = 501 + i;
            c->MissionConfigList[i].MissionQuality = qualities[i];
        }
        MissionDataMgr::Instance().UpdateOfferRewardConfig(*c);
    }
    // Defaults to a full list, so each call replaces the previous offer unless full is 0. The
    // message is freed on return, so the module has to copy what it keeps.
    void Offer(const std::vector<OfferRow>& rows, uint8_t free = 0, uint8_t full = 1) {
        auto n = std::make_unique<net::CSRewardMissionNotify>();
        n->FullList = full;
        n->IsCanFreeRefresh = free;
        n->MissionCnt = static_cast<int32_t>(rows.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            net::CSRewardMissionEntry& e = n->MissionList[i];
            e.MissionID = rows[i].id;
            // A start time of 0 marks a mission as not started. A startAgo of 3599 becomes
            // 1699996401, measured from kDataNow and not from the current test clock, so moving
            // the clock forward ages the mission.
            e.StartTime = rows[i].startAgo < 0 ? 0 : static_cast<uint32_t>(kDataNow - rows[i].startAgo);
            e.RewardReceived = rows[i].received;
            e.HeroNoCount = static_cast<uint32_t>(rows[i].heroes.size());
            for (size_t k = 0; k < rows[i].heroes.size(); ++k) e.HeroNoList[k] = rows[i].heroes[k];
        }
        MissionDataMgr::Instance().UpdateOfferRewardData(n.get());
    }
};

TEST_F(MissionDispatchTest, StatesFollowTheServerClockAndTheDesignTableDuration) {
    SetServerNow(kDataNow);
    // 501 lasts 3600 s in the design table.
    Offer({{501, 3599, 0, {7}}, {502, -1, 0}, {504, 1800, 0, {8}}, {505, 5000, 1}});
    MissionDataMgr& data = MissionDataMgr::Instance();
    struct Case {
        uint32_t id;
        bool send, going, get, got;
    };
    // Exactly one state holds in each row. 505 counts as received whatever its elapsed time, and
    // 999, which the offer lacks, counts as sendable.
    const Case cases[] = {{501, false, true, false, false}, {502, true, false, false, false}, {504, false, false, true, false},
                          {505, false, false, false, true},  {999, true, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(data.CheckRewardMissionCanSend(c.id), c.send);
        EXPECT_EQ(data.CheckRewardMissionIsGoing(c.id), c.going);
        EXPECT_EQ(data.CheckRewardMissionCanGet(c.id), c.get);
        EXPECT_EQ(data.CheckRewardMissionGotReward(c.id), c.got);
        EXPECT_FALSE(data.CheckRewardMissionLock(c.id));
    }
    // The hero of a claimable mission is free again before the claim.
    EXPECT_TRUE(data.CheckHeroHasSend(7));
    EXPECT_FALSE(data.CheckHeroHasSend(8));
    // One second on, exactly the duration has passed: claimable.
    SetServerNow(kDataNow + 1);
    // The elapsed time is now 3600, equal to the duration, so the limit is inclusive, and hero 7
    // is released at the same moment.
    EXPECT_TRUE(data.CheckRewardMissionCanGet(501));
    EXPECT_FALSE(data.CheckHeroHasSend(7));
}

TEST_F(MissionDispatchTest, RefreshableCountAndFreeRefreshRedPoint) {
    SetServerNow(kDataNow);
    Config();
    MissionDataMgr& data = MissionDataMgr::Instance();
    // A missing offer gives 0, unlike the empty offer in the last case below, which gives 3.
    EXPECT_EQ(data.GetCanRefreshTaskNum(), 0);  // no data yet
    const OfferRow run1{501, 10, 0}, run2{502, 10, 0}, run3{503, 10, 0}, run4{504, 10, 0}, idle{505, -1, 0};
    struct Case {
        std::vector<OfferRow> offer;
        int64_t refreshable;
    };
    // The count is the smaller of the refresh limit 3 and the slots not held by started, unclaimed
    // missions. Two running missions in the first case leave 5 - 2 = 3.
    const Case cases[] = {
        {{run1, run2, {503, -1, 0}, {504, -1, 0}, idle}, 3},
        {{run1, run2, run3, run4, {505, 9000, 1}}, 1},  // min(3, 5 + 1 - 5)
        {{run1, run2, run3, run4, {505, 9000, 0}}, 0},  // claimable, not claimed: busy
        {{run1, run2, run3, run4, {505, 10, 0}}, 0},
        {{}, 3},  // min(3, 5)
    };
    for (const Case& c : cases) {
        Offer(c.offer);
        EXPECT_EQ(data.GetCanRefreshTaskNum(), c.refreshable) << c.offer.size();
    }
    // An empty offer counts as all running: a free refresh lights no red point.
    Offer({}, 1);
    EXPECT_TRUE(data.IsAllTaskGoing());
    EXPECT_TRUE(data.IsOfferRewardCanFreeRefresh());
    EXPECT_FALSE(data.CheckOfferRewardFreeRefreshRedPoint());
    // The idle mission breaks the all-running condition, so the same free refresh now lights the
    // red point.
    Offer({run1, idle}, 1);
    EXPECT_TRUE(data.CheckOfferRewardFreeRefreshRedPoint());
    EXPECT_TRUE(Red(RedNoteNotify::MissionOfferRewardPage));
}

TEST_F(MissionDispatchTest, DisplayOrderAndTheOncePerDaySendReminder) {
    SetServerNow(kDataNow);
    Config();
    MissionDataMgr& data = MissionDataMgr::Instance();
    // 501 running, 502 claimed, 503 and 505 not started (qualities 6 and 3), 504 claimable.
    Offer({{501, 10, 0}, {502, 9000, 1}, {503, -1, 0}, {504, 5000, 0}, {505, -1, 0}});
    std::vector<const net::CSRewardMissionConfigEntry*> list;
    for (uint32_t id : {501u, 502u, 503u, 504u, 505u}) list.push_back(data.GetConfigByMissionID(id));
    data.SortOfferReward(list);
    std::vector<uint32_t> ids;
    for (const auto* e : list) ids.push_back(e->MissionID);
    // Claimable 504 leads, then the unstarted ones by falling quality (503 with 6, 505 with 3),
    // then running 501, and claimed 502 last.
    EXPECT_EQ(ids, (std::vector<uint32_t>{504, 503, 505, 501, 502}));

    // Claimable missions light red note 25 every time.
    EXPECT_TRUE(Red(RedNoteNotify::MissionOfferRewardPage));
    // Only sendable ones: once per server-local day, until the page has been shown that day.
    Offer({{501, 10, 0}, {503, -1, 0}});
    EXPECT_TRUE(Red(RedNoteNotify::MissionOfferRewardPage));
    EXPECT_TRUE(data.IsOfferRewardClickRedPointDirty);
    // Plays the part of the page being shown: it records the day in server-local seconds and
    // clears the flag. Neither write updates the note, hence the explicit check that follows.
    ClientSaveData::Instance().GetSaveData<ActivityPageTipsSaveData>().LastShowOfferRewardCanSendTipsTime = TimeUtil::GetSvrLocalSec();
    data.IsOfferRewardClickRedPointDirty = false;
    data.CheckRewardMissionRed();
    EXPECT_FALSE(Red(RedNoteNotify::MissionOfferRewardPage));
    EXPECT_FALSE(data.IsOfferRewardClickRedPointDirty);
    SetServerNow(kDataNow + 86400);
    data.CheckRewardMissionRed();
    EXPECT_TRUE(Red(RedNoteNotify::MissionOfferRewardPage));
    // A mission the server configuration lacks is left out; a closed function shows nothing.
    closedFuncs = {333};
    data.CheckRewardMissionRed();
    EXPECT_FALSE(Red(RedNoteNotify::MissionOfferRewardPage));
}

TEST_F(MissionDispatchTest, PartialListsMergeIntoTheOfferAndEligibleHeroesSkipBusyAndLowQuality) {
    SetServerNow(kDataNow);
    Config();
    Offer({{501, -1, 0}, {502, 10, 0, {2}}});
    // The partial push names 501 alone. It must overwrite that entry in place, keeping the size at
    // 2, and leave 502 running.
    Offer({{501, 100, 0, {1}}}, 0, 0);
    MissionDataMgr& data = MissionDataMgr::Instance();
    ASSERT_EQ(data.OfferList().size(), 2u);
    EXPECT_TRUE(data.CheckRewardMissionIsGoing(501));
    EXPECT_TRUE(data.CheckRewardMissionIsGoing(502));

    GiveHeroes({1001, 1002, 1011, 1012});  // gradings 3, 3, 4, 4
    std::vector<uint32_t> free;
    // Heroes 1 and 2 are out on the running missions 501 and 502, which leaves 3 and 4.
    for (const auto& h : data.GetCanSendHeroList(503)) free.push_back(h->HeroNO);  // quality 3 at least
    // Sorted because the order of the returned heroes is not what is being checked.
    std::sort(free.begin(), free.end());
    EXPECT_EQ(free, (std::vector<uint32_t>{3, 4}));
}

}  // namespace
}  // namespace KyvGame::MissionTest
