// The rate-up bundle's copies and queries: statuses, make-up charge tiers, star-up scans, the type
// filters of the notifications and the task lists; and the star-up claim, which awaits nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/EventOwner.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "features/summon/SummonHooks.h"
#include "features/summon/uppool/UpPoolNetMgr.h"
#include "features/summon/uppool/UpPoolTestUtil.h"
#include "net/game/FailingSends.h"
#include "net/game/GameClient.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"

namespace KyvGame {
namespace {

using net::netMacros;
using UpPoolTest::kUpPoolTestNow;

// Each test gets a fresh fixture object from googletest, so the three counters start at zero. The
// static helpers fill one notification each and hand it to Push; the test then reads the result
// through Data() or the static queries of UpPoolDataMgr. The class is an EventOwner because the
// listeners are registered in its name.
class UpPoolDataTest : public UpPoolTest::UpPoolFixture, public EventOwner {
protected:
    void SetUp() override {
        // Runs before the listeners are added, so an event raised by the base set-up is not
        // counted.
        UpPoolFixture::SetUp();
        GameEvent::AddListener(IUpPoolUI_Event::UpdateSevenDayChargeData(), EventListener::Callable(this, [this] { ++chargeEvents; }));
        GameEvent::AddListener(IUpPoolUI_Event::UpdateUpToParTaskData(), EventListener::Callable(this, [this] { ++taskEvents; }));
        GameEvent::AddListener(IWelfareUI_Event::OnLoginWelfareDataUpdata(), EventListener::Callable(this, [this] { ++loginEvents; }));
    }
    void TearDown() override {
        // A test stores lambdas in these static hooks that capture its own locals by reference.
        // They have to go when the test ends, or a later push would call into a stack frame that
        // is gone.
        SummonHooks::ResetAll();
        UpPoolFixture::TearDown();
    }
    // Each pair is one day's login status and paid status, and the days are numbered from 1 in the
    // order given: {{3, 0}, {2, 0}} becomes day 1 with status 3 and day 2 with status 2.
    static void LoginData(const std::vector<std::pair<uint8_t, uint8_t>>& statuses, uint32_t type = 31, uint8_t pay = 0) {
        Push(netMacros::CS_CMD_NOTIFY_LOGIN_ACT_DATA, [&](net::CSPkgBody& b) {
            net::CSNotifyLoginActData& d = *b.NotifyLoginActData();
            d.ActivityType = type;
            d.IsPay = pay;
            for (const auto& [login, paid] : statuses) {
                net::CSLoginActEntry& e = d.LoginActList[d.LoginActCnt];
                // The slot was taken with the old count, and the increment then serves as the day
                // number: slot 0 holds day 1. Taking the slot after the increment would leave slot
                // 0 empty.
                e.LoginDay = static_cast<int32_t>(++d.LoginActCnt);
                e.LoginStatus = login;
                e.PayStatus = paid;
            }
        });
    }
    // Configures days 1 to the given number and sets nothing but the day in each entry. The type
    // decides where the message ends up: 31 and 35 are kept by the manager, 56 is forwarded.
    static void LoginCfg(int32_t days, uint32_t type = 31) {
        Push(netMacros::CS_CMD_NOTIFY_LOGIN_ACT_CFG, [&](net::CSPkgBody& b) {
            net::CSNotifyLoginActCfg& c = *b.NotifyLoginActCfg();
            c.ActivityType = type;
            for (int32_t d = 1; d <= days; ++d) c.LoginActList[static_cast<size_t>(c.LoginActCnt++)].LoginDay = d;
        });
    }
    // Make-up charge: config tiers (day, tier), charge records (day, money), claimed records (day, tier).
    using Pairs = std::vector<std::pair<int32_t, int32_t>>;
    // Pushes config, charges and claimed records one after the other. An empty list still sends
    // its notification with a count of zero, which is how one table case wipes what the case
    // before it left behind.
    static void MakeUp(const Pairs& tiers, const Pairs& charges, const Pairs& claimed) {
        Push(netMacros::CS_CMD_NOTIFY_BUQI_LIANXU_CHARGE_ACT_CFG, [&](net::CSPkgBody& b) {
            net::CSNotifyBuQiLianXuChargeActCfg& c = *b.NotifyBuQiLianXuChargeActCfg();
            c.ActivityType = 32;
            for (const auto& [day, tier] : tiers) {
                // The count moves on with the second assignment, so day and tier land in the same
                // slot. The charge and claimed loops below follow the same pattern; an increment
                // on the first line would spread one pair over two entries.
                c.LianXuChargeActCfgList[static_cast<size_t>(c.CfgCnt)].DayIdx = day;
                c.LianXuChargeActCfgList[static_cast<size_t>(c.CfgCnt++)].RMBDangWei = tier;
            }
        });
        Push(netMacros::CS_CMD_NOTIFY_BUQI_LIANXU_CHARGE_ACT_DATA, [&](net::CSPkgBody& b) {
            net::CSNotifyBuQiLianXuChargeActData& d = *b.NotifyBuQiLianXuChargeActData();
            d.ActivityType = 32;
            for (const auto& [day, rmb] : charges) {
                d.DailyChargeRecordList[static_cast<size_t>(d.DailyChargeRecordCnt)].Day = day;
                d.DailyChargeRecordList[static_cast<size_t>(d.DailyChargeRecordCnt++)].RMB = rmb;
            }
        });
        Push(netMacros::CS_CMD_NOTIFY_BUQI_LIANXU_CHARGE_AWARD_DATA, [&](net::CSPkgBody& b) {
            net::CSNotifyBQLianXuChargeAwardData& d = *b.NotifyBQLianXuChargeAwardData();
            d.ActivityType = 32;
            for (const auto& [day, tier] : claimed) {
                d.DailyChargeAwardRecordList[static_cast<size_t>(d.DailyAwardRecordCnt)].Day = day;
                d.DailyChargeAwardRecordList[static_cast<size_t>(d.DailyAwardRecordCnt++)].RMBDangWei = tier;
            }
        });
    }
    // Builds either message of a task list: the config command fills the config body, and any
    // other command is taken as task data. completeFrom matters for data alone. With ids {1, 2, 3}
    // and completeFrom 2, tasks 2 and 3 get a completion time and task 1 keeps 0.
    static void Tasks(int32_t cmd, uint32_t type, const std::vector<uint32_t>& ids, uint32_t completeFrom = 0) {
        Push(cmd, [&](net::CSPkgBody& b) {
            if (cmd == netMacros::CS_CMD_NOTIFY_TASK_STANDARD_CFG) {
                net::CSNotifyTaskStandardConfig& c = *b.NotifyTaskStandardConfig();
                c.ActivityType = type;
                for (uint32_t id : ids) c.TaskList[c.TaskCnt++].TaskID = id;
            } else {
                net::CSNotifyTaskStandardData& d = *b.NotifyTaskStandardData();
                d.ActivityType = type;
                for (uint32_t id : ids) {
                    d.TaskList[d.TaskCnt].TaskID = id;
                    // The check against 0 is needed because every unsigned id is at least 0;
                    // without it the default argument would complete the whole list.
                    d.TaskList[d.TaskCnt++].CompleteTime = completeFrom != 0 && id >= completeFrom ? kUpPoolTestNow : 0;
                }
            }
        });
    }

    // Raised by the listeners of SetUp. Comparing them after a push tells a stored notification
    // from one that was dropped or passed on, which should leave them unchanged.
    int chargeEvents = 0;
    int taskEvents = 0;
    int loginEvents = 0;
};

TEST_F(UpPoolDataTest, AStarUpClaimAwaitsNothingSoOneThatCannotBeSentShowsNoTip) {
    // The response command must have its one handler first, so that the empty tip list below is
    // observed with the module registered.
    ASSERT_EQ(GameClient::Instance().Dispatcher().CmdHandleCount(netMacros::CS_CMD_HERO_UP_STAR_ACT_RECV_RES), 1u);
    {
        // Named and placed in its own block so that it lives through the send and is gone before
        // the tips are read. An unnamed temporary would already be destroyed at its semicolon.
        const FailingSends failing;
        UpPoolNetMgr::Instance().SendHeroUpStarActRecvReq(33, 9033, 5);
    }
    // front() is evaluated just when the expectation fails, and then the list has an element; with
    // an empty list the streamed part is never reached.
    EXPECT_TRUE(tips.empty()) << tips.front();
}

TEST_F(UpPoolDataTest, LoginStatusesAndTheirQueries) {
    // The three answers are separate questions, not opposites. Status 0 is neither locked nor
    // unlocked, and login 4 with pay 1 is locked and claimable at the same time, because the paid
    // status can make a day claimable without the login status.
    struct Case {
        uint8_t login, pay;
        bool canGet, locked, unlocked;
    };
    // Two pairs of cases differ in the paid status alone: {3, 0} against {3, 2} and {4, 0} against
    // {4, 1}. In both, the paid status turns canGet from false to true and leaves locked and
    // unlocked as they were.
    const Case cases[] = {
        {0, 0, false, false, false}, {1, 0, true, false, true}, {2, 0, true, false, true},
        {3, 0, false, false, true},  {4, 0, false, true, false}, {3, 2, true, false, true},
        {4, 1, true, true, false},
    };
    for (const Case& c : cases) {
        net::CSLoginActEntry e;
        e.LoginStatus = c.login;
        e.PayStatus = c.pay;
        // std::to_string widens the uint8_t to int, so the label reads "login 4"; streaming the
        // byte itself would print a control character.
        const std::string at = "login " + std::to_string(c.login) + " pay " + std::to_string(c.pay);
        EXPECT_EQ(UpPoolDataMgr::CanGetReward(&e), c.canGet) << at;
        EXPECT_EQ(UpPoolDataMgr::IsCannotGetReward(&e), c.locked) << at;
        EXPECT_EQ(UpPoolDataMgr::IsUnlock(&e), c.unlocked) << at;
    }
    // A null entry is answered with false, so callers may pass a failed lookup straight on.
    EXPECT_FALSE(UpPoolDataMgr::CanGetReward(nullptr));
    EXPECT_FALSE(UpPoolDataMgr::IsUnlock(nullptr));
}

TEST_F(UpPoolDataTest, LoginIndexesAndTheRewardToGet) {
    struct Case {
        const char* name;
        std::vector<std::pair<uint8_t, uint8_t>> days;
        // firstCanGet and unlockIndex are list positions from 0, reached is a number of days. With
        // nothing claimable the first is -1, and with nothing locked the second is 0. Login
        // statuses 3, 2, 4 give 1, 2 and 2: the second entry is claimable, the third is the first
        // locked one, and two days are open.
        int32_t firstCanGet, unlockIndex, reached;
    };
    const std::vector<Case> cases = {
        {"all claimed", {{3, 0}, {3, 0}}, -1, 0, 2},
        {"second claimable then locked", {{3, 0}, {2, 0}, {4, 0}}, 1, 2, 2},
        {"paid track claimable on a claimed day", {{3, 2}, {4, 4}}, 0, 1, 1},
        {"make-up sign-in", {{1, 0}, {4, 0}, {4, 0}}, 0, 1, 1},
    };
    // Pushed once for the whole table. The data is replaced in each round while these two
    // configured days stay, so the cases with three entries carry one day more than the config.
    LoginCfg(2);
    for (const Case& c : cases) {
        LoginData(c.days);
        const net::CSNotifyLoginActData* data = Data().LoginActData();
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(UpPoolDataMgr::GetFirstCanGet(data), c.firstCanGet) << c.name;
        EXPECT_EQ(UpPoolDataMgr::GetUnlockIndex(data), c.unlockIndex) << c.name;
        EXPECT_EQ(UpPoolDataMgr::GetUnlockDayCount(data), c.reached) << c.name;
        // Only days within the two configured ones count.
        EXPECT_EQ(Data().HaveLoginWelfareRewardToGet(), c.firstCanGet >= 0 && c.firstCanGet < 2) << c.name;
    }
    // Null data answers as a list without claimable or locked days does, the same values as in the
    // first case.
    EXPECT_EQ(UpPoolDataMgr::GetFirstCanGet(nullptr), -1);
    EXPECT_EQ(UpPoolDataMgr::GetUnlockIndex(nullptr), 0);
    // Day 1 has both tracks claimed, day 2 is claimable but not yet claimed. CheckHadGetAward
    // takes the day number from 1, not the list position, and answers false for day 9, which is
    // not in the list.
    LoginData({{3, 3}, {2, 0}});
    EXPECT_TRUE(Data().CheckHadGetAward(1, UpPoolLoginWelfareRewardItemType::PayBooty));
    EXPECT_TRUE(Data().CheckHadGetAward(1, UpPoolLoginWelfareRewardItemType::LoginBooty));
    EXPECT_FALSE(Data().CheckHadGetAward(2, UpPoolLoginWelfareRewardItemType::LoginBooty));
    EXPECT_FALSE(Data().CheckHadGetAward(9, UpPoolLoginWelfareRewardItemType::LoginBooty));
}

TEST_F(UpPoolDataTest, SevenDayLoginMessagesGoToTheWelfareCentre) {
    // Sums the entries that reach the hooks: 5 from the type 56 config and 1 from the type 56 data
    // make 6. The 3 entries of type 31 must stay out, or the sum would be 9.
    int forwarded = 0;
    SummonHooks::SevenDayLoginActCfg = [&](const net::CSNotifyLoginActCfg& m) { forwarded += m.LoginActCnt; };
    SummonHooks::SevenDayLoginActData = [&](const net::CSNotifyLoginActData& m) { forwarded += static_cast<int>(m.LoginActCnt); };
    LoginCfg(3, 31);
    LoginCfg(5, 56);
    LoginData({{2, 0}}, 56);
    ASSERT_NE(Data().LoginActCfg(), nullptr);
    EXPECT_EQ(Data().LoginActCfg()->LoginActCnt, 3);
    EXPECT_EQ(Data().LoginActData(), nullptr);
    EXPECT_EQ(forwarded, 6);
    // Still zero although a type 31 config was stored: a config does not raise the data event, and
    // neither does forwarded data.
    EXPECT_EQ(loginEvents, 0);
    // Type 35 shares the single config slot with type 31, so its four days replace the three
    // stored before.
    LoginCfg(4, 35);
    EXPECT_EQ(Data().LoginActCfg()->LoginActCnt, 4);
}

TEST_F(UpPoolDataTest, MakeUpChargeTiers) {
    // canGet needs a tier that the day's charge reaches and that has no claimed record. allGet
    // means that no tier is left unclaimed, reached or not, which makes it true for an empty tier
    // list.
    struct Case {
        const char* name;
        Pairs tiers, charges, claimed;
        bool canGet, allGet;
    };
    // In the second case a charge of 10 covers tier 6 but not tier 30; 6 is claimed already, so
    // nothing can be claimed, yet allGet stays false because 30 remains. In the last case day 2
    // has records of 1 and 50; the first is compared with tier 6, so the later 50 does not help.
    const std::vector<Case> cases = {
        {"lower tier claimed, higher reached", {{1, 6}, {1, 30}}, {{1, 30}}, {{1, 6}}, true, false},
        {"lower tier claimed, higher not reached", {{1, 6}, {1, 30}}, {{1, 10}}, {{1, 6}}, false, false},
        {"charge below the tier, nothing claimed", {{1, 6}}, {{1, 5}}, {}, false, false},
        {"every tier claimed", {{1, 6}, {2, 6}}, {{1, 6}, {2, 6}}, {{1, 6}, {2, 6}}, false, true},
        {"no tiers", {}, {}, {}, false, true},
        {"the first record of a day decides", {{2, 6}}, {{2, 1}, {2, 50}}, {}, false, false},
    };
    for (const Case& c : cases) {
        MakeUp(c.tiers, c.charges, c.claimed);
        EXPECT_EQ(Data().IsCurBuQiLianChongHaveCanGet(), c.canGet) << c.name;
        EXPECT_EQ(Data().IsBuQiLianChongAllGet(), c.allGet) << c.name;
    }
    // Three notifications are pushed per case, but two events are expected for them: six cases
    // make 12.
    EXPECT_EQ(chargeEvents, 2 * static_cast<int>(cases.size()));
}

TEST_F(UpPoolDataTest, MakeUpChargeNotificationsOfAnotherTypeAreDropped) {
    Push(netMacros::CS_CMD_NOTIFY_BUQI_LIANXU_CHARGE_ACT_CFG, [](net::CSPkgBody& b) { b.NotifyBuQiLianXuChargeActCfg()->ActivityType = 33; });
    Push(netMacros::CS_CMD_NOTIFY_BUQI_LIANXU_CHARGE_ACT_DATA, [](net::CSPkgBody& b) {
        b.NotifyBuQiLianXuChargeActData()->ActivityType = 33;
        // With a count of zero the record list would be empty even if the message had been
        // accepted, so one record is needed for the check below to mean anything.
        b.NotifyBuQiLianXuChargeActData()->DailyChargeRecordCnt = 1;
    });
    Push(netMacros::CS_CMD_NOTIFY_BUQI_LIANXU_CHARGE_AWARD_DATA, [](net::CSPkgBody& b) { b.NotifyBQLianXuChargeAwardData()->ActivityType = 33; });
    EXPECT_EQ(Data().BuQiLianChongCfg(), nullptr);
    EXPECT_TRUE(Data().BuQiLianChongRecordList().empty());
    EXPECT_EQ(Data().BuQiLianChongAwardData(), nullptr);
    EXPECT_EQ(chargeEvents, 0);
    // Parameters are kept whatever their types.
    Push(netMacros::CS_CMD_NOTIFY_LIANXU_CHARGE_PARAM_CFG, [](net::CSPkgBody& b) {
        net::CSNotifyLianXuChargeParamCfg& p = *b.NotifyLianXuChargeParamCfg();
        p.CfgCnt = 2;
        p.LianXuChargeParamCfgList[0].ActivityID = 7;
        p.LianXuChargeParamCfgList[0].ActivityType = 99;
        p.LianXuChargeParamCfgList[0].FuncID = 1;
        p.LianXuChargeParamCfgList[0].FuncVal = 3;
        p.LianXuChargeParamCfgList[1].ActivityID = 8;
        p.LianXuChargeParamCfgList[1].ActivityType = 32;
        p.LianXuChargeParamCfgList[1].FuncID = 1;
        p.LianXuChargeParamCfgList[1].FuncVal = 2;
    });
    // Starts at a value that neither lookup gives, so an output left unwritten would show.
    int32_t value = -1;
    // Both entries have FuncID 1, so the type has to decide: the type 99 entry in front is skipped
    // and the second one gives 2.
    EXPECT_TRUE(Data().TryGetInt32BuQiLianXuChargeParamCfg(32, 1, value));
    EXPECT_EQ(value, 2);
    // A miss also writes the output: the 2 of the lookup before is overwritten with 0.
    EXPECT_FALSE(Data().TryGetInt32BuQiLianXuChargeParamCfg(32, 2, value));
    EXPECT_EQ(value, 0);
    // This query goes by ActivityID and ignores the type, so the type 99 entry is found. An
    // unknown id gives 0, which a caller cannot tell from a stored 0.
    EXPECT_EQ(Data().GetLianXuChargeFuncValue(7), 3);
    EXPECT_EQ(Data().GetLianXuChargeFuncValue(9), 0);
}

TEST_F(UpPoolDataTest, TheDailyHintLightsOncePerServerDay) {
    ActivityPageTipsSaveData& save = ClientSaveData::Instance().GetSaveData<ActivityPageTipsSaveData>();
    // The time of the last showing lives in the save data, outside the fixture, so it is reset
    // before the first query.
    save.LastShowBuQiLianXuChargeTipsTime = 0;
    // One unclaimed tier keeps IsBuQiLianChongAllGet false; an empty tier list would count as all
    // claimed.
    MakeUp({{1, 6}}, {}, {});
    EXPECT_FALSE(Data().CheckBuQiLianXuChargeTipsActive(false)) << "activity 32 closed";
    OpenActivities({32});
    EXPECT_TRUE(Data().CheckBuQiLianXuChargeTipsActive(false));
    // Passing true records the showing but still answers for the moment before it, so this call
    // returns true and the next one false. Passing false just asks, which is why the query before
    // it could be repeated without using up the day.
    EXPECT_TRUE(Data().CheckBuQiLianXuChargeTipsActive(true)) << "the page shown today";
    EXPECT_FALSE(Data().CheckBuQiLianXuChargeTipsActive(false));
    // 86400 seconds later it is the next server day, and the recorded showing no longer counts.
    TimeUtil::SetServerTime(kUpPoolTestNow + 86400, 0);
    EXPECT_TRUE(Data().CheckBuQiLianXuChargeTipsActive(false)) << "a new day";
    // The hint was lit a moment ago on this new day, so the false that follows comes from the
    // claimed tier and not from the daily mark.
    MakeUp({{1, 6}}, {{1, 6}}, {{1, 6}});
    EXPECT_FALSE(Data().CheckBuQiLianXuChargeTipsActive(false)) << "everything claimed";
}

TEST_F(UpPoolDataTest, StarUpScanStopsAtTheShorterList) {
    // checkType selects the threshold that level is compared with: 1 takes StarLevel, 2 takes
    // HeroJieJi. The two counts bound the scan.
    struct Case {
        const char* name;
        uint8_t checkType;
        uint32_t cfgCnt, dataCnt, level;
        bool canGet;
    };
    // Thresholds by index: star 1, 2, 3 or rank 5, 6, 7; data entry 2 is not yet received.
    const Case cases[] = {
        {"star reached on the last entry", 1, 3, 3, 3, true},
        {"shorter data list hides the last entry", 1, 3, 2, 3, false},
        {"rank compares HeroJieJi", 2, 3, 3, 6, false},
        {"rank reached", 2, 3, 3, 7, true},
        {"no config entries", 1, 0, 3, 9, false},
    };
    for (const Case& c : cases) {
        Push(netMacros::CS_CMD_NOTIFY_HERO_UP_STAR_ACT_CFG, [&](net::CSPkgBody& b) {
            net::CSNotifyHeroUpStarActCfg& cfg = *b.NotifyHeroUpStarActCfg();
            cfg.ActivityType = 33;
            cfg.BootyCnt = c.cfgCnt;
            // All three entries are filled whatever cfgCnt says, so a scan that ran past the count
            // would find a reached threshold and fail the last case.
            for (uint32_t i = 0; i < 3; ++i) {
                cfg.BootyList[i].CheckType = c.checkType;
                cfg.BootyList[i].StarLevel = i + 1;
                cfg.BootyList[i].HeroJieJi = i + 5;
            }
        });
        Push(netMacros::CS_CMD_NOTIFY_HERO_UP_STAR_ACT_DATA, [&](net::CSPkgBody& b) {
            net::CSNotifyHeroUpStarActData& d = *b.NotifyHeroUpStarActData();
            d.ActivityType = 33;
            d.Level = c.level;
            d.BootyCnt = c.dataCnt;
            // Entries 0 and 1 are received in every case, which leaves entry 2 as the one that can
            // make the answer true.
            d.BootyList[0].FreeBootyReceived = 1;
            d.BootyList[1].FreeBootyReceived = 1;
            d.BootyList[1].PayBootyReceived = 0;
        });
        EXPECT_EQ(Data().IsCurUpStarHaveCanGet(33), c.canGet) << c.name;
    }
    // Copies are kept by type: with nothing pushed for 66, its scan is false and its lookup null,
    // while 33 is still there.
    EXPECT_FALSE(Data().IsCurUpStarHaveCanGet(66));
    EXPECT_NE(Data().GetHeroUpStarActCfgByType(33), nullptr);
    EXPECT_EQ(Data().GetHeroUpStarActDataByType(66), nullptr);
}

TEST_F(UpPoolDataTest, GodGiftConfigOfAnotherTypeClearsIt) {
    Push(netMacros::CS_CMD_NOTIFY_GOD_GIFT_CFG, [](net::CSPkgBody& b) {
        b.NotifyGodGiftConfig()->ActivityType = 76;
        b.NotifyGodGiftConfig()->HeroID = 1001;
    });
    ASSERT_NE(Data().GodBlessGiftCfg(), nullptr);
    EXPECT_EQ(Data().GodBlessGiftCfg()->HeroID, 1001u);
    // Unlike the make-up charge notifications, which are dropped when the type does not fit, a
    // gift config of another type empties the slot.
    Push(netMacros::CS_CMD_NOTIFY_GOD_GIFT_CFG, [](net::CSPkgBody& b) { b.NotifyGodGiftConfig()->ActivityType = 75; });
    EXPECT_EQ(Data().GodBlessGiftCfg(), nullptr);
    Push(netMacros::CS_CMD_NOTIFY_GOD_GIFT_DATA, [](net::CSPkgBody& b) { b.NotifyGodGiftData()->IsGetAward = 1; });
    EXPECT_TRUE(Data().IsGodBlessGiftRewardGot());
    // The claimed state is the value 1 and not any non-zero value: 2 reads as not claimed.
    Push(netMacros::CS_CMD_NOTIFY_GOD_GIFT_DATA, [](net::CSPkgBody& b) { b.NotifyGodGiftData()->IsGetAward = 2; });
    EXPECT_FALSE(Data().IsGodBlessGiftRewardGot());
}

TEST_F(UpPoolDataTest, TaskListsReplaceTheirOwnMapOnly) {
    Tasks(netMacros::CS_CMD_NOTIFY_TASK_STANDARD_CFG, 77, {1, 2, 3});
    // Tasks 2 and 3 are completed and not drawn, so the type has something to claim. The config
    // before it raised no event; the single one counted comes from this data.
    Tasks(netMacros::CS_CMD_NOTIFY_TASK_STANDARD_DATA, 77, {1, 2, 3}, 2);
    EXPECT_EQ(taskEvents, 1);
    EXPECT_TRUE(Data().CheckIsHaveTaskStandardCanGet(77));
    // A new list replaces the old one of its kind instead of merging: task 1 is gone from the
    // configs, while the data, kept apart, still knows task 3.
    Tasks(netMacros::CS_CMD_NOTIFY_TASK_STANDARD_CFG, 77, {5});
    ASSERT_NE(Data().GetTaskStandardCfgsByType(77), nullptr);
    EXPECT_EQ(Data().GetTaskStandardCfgsByType(77)->size(), 1u);
    EXPECT_EQ(Data().GetTaskStandardCfg(77, 1), nullptr);
    EXPECT_NE(Data().GetTaskStandardData(77, 3), nullptr) << "the data list stays";
    // Other types never enter.
    Tasks(netMacros::CS_CMD_NOTIFY_TASK_STANDARD_CFG, 78, {9});
    Tasks(netMacros::CS_CMD_NOTIFY_TASK_STANDARD_DATA, 78, {9}, 1);
    EXPECT_EQ(Data().GetTaskStandardCfgsByType(78), nullptr);
    EXPECT_EQ(Data().GetTaskStandardDatasByType(78), nullptr);
    EXPECT_EQ(taskEvents, 1);
    EXPECT_FALSE(Data().CheckIsHaveTaskStandardCanGet(78));
    // Without completeFrom the tasks carry a completion time of 0, so nothing is claimable any
    // more, and task 3 disappears because the new list lacks it.
    Tasks(netMacros::CS_CMD_NOTIFY_TASK_STANDARD_DATA, 77, {1, 2});
    EXPECT_FALSE(Data().CheckIsHaveTaskStandardCanGet(77));
    EXPECT_EQ(Data().GetTaskStandardData(77, 3), nullptr);
}

}  // namespace
}  // namespace KyvGame
