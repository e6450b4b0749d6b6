/*
 * Builds pass packets in memory and hands them to the client's dispatcher, so that the handlers
 * registered on first use process them like messages from a connection. The activity list takes a
 * shorter way and goes straight to its data manager. The records end up in singletons that outlive
 * a test, so they are cleared on both sides of it. Server time is pinned to one constant and the
 * activity windows are laid around it. A test opens its activities, pushes the configuration, then
 * pushes the progress data that refers to it.
 */
#pragma once

// The pass tests' fixture: the hero fixture's UI framework, tables and role, the pass push handlers
// registered once, notifications delivered through the client's dispatcher, and builders of the
// pass records the tests push.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "core/util/TimeUtil.h"
#include "features/activities/battle_pass/TongXingZhengDataMgr.h"
#include "features/activities/battle_pass/TongXingZhengNetMgr.h"
#include "features/activities/battle_pass/ZhanLingTimeTypeDataMgr.h"
#include "features/heroes/HeroTestUtil.h"
#include "features/shop/ActivityDataMgr.h"
#include "features/shop/ShopDataMgr.h"
#include "net/game/GameClient.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/BattlePassGodGift.h"
#include "protocol/schema/BattleStart.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/MonthCardTrack.h"
#include "protocol/schema/RoleProfile.h"
#include "protocol/schema/TimedPass.h"
#include "protocol/schema/catalogue.h"
#include "session/player/PrivilegeDataMgr.h"

namespace KyvGame::PassTest {

// Seconds. Express start and end times as offsets from this value, so that a result does not
// depend on the day the tests run.
inline constexpr uint32_t kPassTestNow = 1700000000;

// A level of a pass config: its stage, level, target and one gold reward each side.
struct LevelRow {
    int32_t stage;
    // PassConfig derives the target and the label from it: level 3 gets Dest 103 and the text Lv3.
    uint32_t level;
    int32_t freeGold;
    int32_t paidGold;
    // The flags default to 0, so a plain level needs four values, as in {1, 2, 11, 21}.
    uint8_t recommend = 0;
    uint8_t isAd = 0;
};

// Writes at the slot the count names and then raises the count, so the list must still have room.
// Type and id take the same number: AddGold(list, 20, 3) appends 20 of type 3, id 3.
inline void AddGold(net::CSBootyAwardList& list, int32_t count, int32_t type = 2) {
    net::CSBootyAwardItem& a = list.AwardItem[static_cast<size_t>(list.AwardItemCnt++)];
    a.AwardItemType = type;
    a.AwardItemID = type;
    a.AwardItemCnt = count;
}

// The builders are static because they touch singletons and no fixture member, which lets static
// helpers of a derived fixture call them too.
class PassFixture : public HeroTest::HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        // The initializer of a local static runs once per process, so the handlers are not
        // registered again for each test.
        static const bool registered = [] {
            TongXingZhengNetMgr::Instance().Init();
            PrivilegeDataMgr::Instance().Init();
            return true;
        }();
        (void)registered;
        // Clears what an earlier test left before the time is pinned and the role logs in.
        Reset();
        TimeUtil::SetServerTime(kPassTestNow, 0);
        Login();
    }
    void TearDown() override {
        Reset();
        HeroFixture::TearDown();
    }

public:
    static void Reset() {
        TongXingZhengDataMgr::Instance().OnRoleLogout();
        ZhanLingTimeTypeDataMgr::Instance().OnRoleLogout();
        ActivityDataMgr::Instance().OnRoleLogout();
        // A loopback test before this one may have left the goods catalogue.
        ShopDataMgr::Instance().OnRoleLogout();
        PrivilegeDataMgr::Instance().ClearData();
    }
    // A notification through the dispatcher, as the connection hands it over.
    static void Push(int32_t cmd, const std::function<void(net::CSPkgBody&)>& fill) {
        auto pkg = std::make_unique<net::CSPkg>();
        // The body is created for the command, so this must come before `fill` writes into it. The
        // package is destroyed when Push returns: a handler has to copy what it wants to keep.
        pkg->create(cmd);
        fill(*pkg->Body);
        GameClient::Instance().Dispatcher().NotifyMsg(*pkg);
    }
    // Activity types open (or listed as ended a day ago) around now.
    static void SetActivities(std::initializer_list<int32_t> open, std::initializer_list<int32_t> ended = {}) {
        auto pkg = std::make_unique<net::CSPkg>();
        pkg->create(net::netMacros::CS_CMD_NOTIFY_ACTIVITY_OPEN_CONFIG);
        net::CSNotifyActivityOpenConfig& msg = *pkg->Body->NotifyActivityOpenConfig();
        auto add = [&msg](int32_t type, uint32_t from, uint32_t to) {
            net::CSActivityOpenEntry& e = msg.ActivityList[static_cast<size_t>(msg.ActivityCount++)];
            // The id follows from the type, so naming a type twice gives two entries with one id.
            e.ActivityID = 9000 + type;
            e.ActivityType = type;
            e.OpenTime = from;
            e.EndTime = to;
        };
        // Open windows started a day ago and last six more days; ended ones closed a day before
        // the pinned time.
        for (int32_t type : open) add(type, kPassTestNow - 86400, kPassTestNow + 6 * 86400);
        for (int32_t type : ended) add(type, kPassTestNow - 7 * 86400, kPassTestNow - 86400);
        ActivityDataMgr::Instance().OnActivityOpenConfig(CSMsgResult::NoError, pkg.get());
    }
    static void Privilege(int32_t type, float value) {
        Push(net::netMacros::CS_CMD_NOTIFY_PRIVILEGE_DATA, [&](net::CSPkgBody& b) {
            net::CSNotifyPrivilegeData& d = *b.NotifyPrivilegeData();
            d.PrivilegeList[d.PrivilegeCnt].PrivilegeType = static_cast<uint8_t>(type);
            d.PrivilegeList[d.PrivilegeCnt++].Val = value;
        });
    }
    // The level configs and stage parameters of a pass (stage ids in first-appearance order).
    static void PassConfig(int32_t act, const std::vector<LevelRow>& levels, const std::vector<int32_t>& stages, uint32_t rebate = 5) {
        Push(net::netMacros::CS_CMD_NOTIFY_ZHANLING_LEVEL_CONFIG, [&](net::CSPkgBody& b) {
            net::CSNotifyZhanLingLevelConfig& c = *b.NotifyZhanLingLevelConfig();
            c.ActivityType = static_cast<uint32_t>(act);
            for (const LevelRow& r : levels) {
                net::CSZhanLingCfgEntry& e = c.ZhanLingList[static_cast<size_t>(c.ZhanLingCnt++)];
                e.Stage = r.stage;
                e.ZhanLingLevel = r.level;
                e.Dest = static_cast<int32_t>(100 + r.level);
                e.TextDesc = "Lv" + std::to_string(r.level);
                AddGold(e.FreeBootyList, r.freeGold);
                // The paid reward uses type 3 where the free one uses type 2, so the two sides
                // stay distinguishable.
                AddGold(e.ExtraBootyList, r.paidGold, 3);
                e.IsRecommend = r.recommend;
                e.IsAd = r.isAd;
            }
        });
        Push(net::netMacros::CS_CMD_NOTIFY_ZHANLING_ACT_PARAM_CONFIG, [&](net::CSPkgBody& b) {
            net::CSNotifyZhanLingActParamConfig& c = *b.NotifyZhanLingActParamConfig();
            c.ActivityType = static_cast<uint32_t>(act);
            for (int32_t s : stages) {
                net::CSZhanLingActParamEntry& e = c.ActParamList[static_cast<size_t>(c.ActParamCnt++)];
                e.Stage = s;
                e.StageName = "Stage " + std::to_string(s);
                // Stage 1 sells goods 601, the id a test must price in the shop to give that stage
                // a price.
                e.ShopID = 600 + s;
                // Shown in hundreds of percent: 5 reads 500%, 12 reads 1200%.
                e.RebateRatio = rebate;
                AddGold(e.PayBootyList, 1000, 3);
            }
        });
    }
    // The pass data: current level, claimed (level, free, paid) entries and bought stages.
    struct Claimed {
        // {1, 1, 0} means that level 1 has its free reward taken and its paid one not.
        int32_t level;
        uint8_t free;
        uint8_t paid;
    };
    static void PassData(int32_t act, uint32_t level, const std::vector<Claimed>& claimed, const std::vector<int32_t>& bought,
                         const std::vector<int32_t>& stages) {
        Push(net::netMacros::CS_CMD_NOTIFY_ZHANLING_DATA, [&](net::CSPkgBody& b) {
            net::CSNotifyZhanLingData& d = *b.NotifyZhanLingData();
            d.ActivityType = static_cast<uint32_t>(act);
            d.CurrZhanLingLevel = level;
            for (const Claimed& c : claimed) {
                net::CSZhanLingEntry& e = d.ZhanLingList[d.ZhanLingCnt++];
                e.ZhanLingLevel = c.level;
                e.FreeAwarded = c.free;
                e.PayAwarded = c.paid;
            }
            for (int32_t s : stages) {
                net::CSZhanLingStage& e = d.ZhanLingStageList[d.ZhanLingStageCnt++];
                e.Stage = s;
                // Only the ids in `stages` are sent, so an id found in `bought` alone has no
                // effect.
                e.IsPay = std::find(bought.begin(), bought.end(), s) != bought.end() ? 1 : 0;
            }
        });
    }
    static TongXingZhengDataMgr& Data() { return TongXingZhengDataMgr::Instance(); }
    static ZhanLingTimeTypeDataMgr& Timed() { return ZhanLingTimeTypeDataMgr::Instance(); }
};

}  // namespace KyvGame::PassTest
