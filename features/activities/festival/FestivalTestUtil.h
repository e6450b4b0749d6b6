/*
 * Fills festival packets in code and pushes them as server messages, so a test drives the festival
 * data singleton through its registered handlers. Config and data builders append entries at the
 * packet's own counter. Tests push the level config before the player's pass data. The singleton
 * outlives each test, so the fixture logs the role out on both sides of it.
 */
#pragma once

// The festival tests' fixture: the pass fixture's role and dispatcher with the festival's push
// handlers registered once, and builders of the festival records the tests push.

#include <cstdint>
#include <vector>

#include "features/activities/battle_pass/PassTestUtil.h"
#include "features/activities/festival/HolidayActDataMgr.h"
#include "features/activities/festival/HolidayActNetMgr.h"
#include "protocol/schema/FestivalMissionCumu.h"
#include "protocol/schema/FestivalPassWordBag.h"

namespace KyvGame::FestTest {

// Writes at the current count and then raises it, so the caller keeps the list below its capacity.
inline void AddItem(net::CSBootyAwardList& list, int32_t type, int32_t id, int32_t count) {
    net::CSBootyAwardItem& a = list.AwardItem[static_cast<size_t>(list.AwardItemCnt++)];
    a.AwardItemType = type;
    a.AwardItemID = id;
    a.AwardItemCnt = count;
}

class FestivalFixture : public PassTest::PassFixture {
protected:
    void SetUp() override {
        PassFixture::SetUp();
        // A function-local static initialises once per process, so Init runs for the first test
        // only.
        static const bool registered = [] {
            HolidayActNetMgr::Instance().Init();
            return true;
        }();
        (void)registered;
        Fest().OnRoleLogout();
    }
    void TearDown() override {
        Fest().OnRoleLogout();
        PassFixture::TearDown();
    }

public:
    static HolidayActDataMgr& Fest() { return HolidayActDataMgr::Instance(); }

    // Pass levels 1..n with a gold reward per level on each track.
    static void ZlConfig(int32_t levels) {
        Push(net::netMacros::CS_CMD_SEND_FESTIVAL_ZHANLING_LEVEL_CFG, [&](net::CSPkgBody& b) {
            net::CSFestivalZLLevelConfig& c = *b.FestivalZLLevelConfig();
            for (int32_t lv = 1; lv <= levels; ++lv) {
                net::CSFestivalZLLevelCfgEnrty& e = c.CfgList[static_cast<size_t>(c.CfgCnt++)];
                e.Level = lv;
                // The last level needs 0 exp: ZlConfig(3) gives 100, 100, 0.
                e.NeedExp = lv < levels ? 100 : 0;
                AddItem(e.FreeBootyList, 2, 2, 100 * lv);
                AddItem(e.ExtraBootyList, 3, 3, 10 * lv);
            }
        });
    }
    struct ZlClaim {
        int32_t level;
        uint8_t free;
        uint8_t extra;
    };
    static void ZlData(int32_t level, bool bought, const std::vector<ZlClaim>& claims) {
        Push(net::netMacros::CS_CMD_SEND_FESTIVAL_ZHANLING_DATA, [&](net::CSPkgBody& b) {
            net::CSFestivalZhanLingData& d = *b.FestivalZhanLingData();
            d.Level = level;
            d.Exp = 30;
            // The purchase is carried as a time: non-zero means bought.
            d.BuyZhanlingTime = bought ? PassTest::kPassTestNow : 0;
            for (const ZlClaim& c : claims) {
                auto& e = d.FestivalZhanLingAwardData.AwardList[static_cast<size_t>(d.FestivalZhanLingAwardData.AwardCnt++)];
                e.Level = c.level;
                e.IsGetFreeAward = c.free;
                e.IsGetExtraAward = c.extra;
            }
        });
    }
};

}  // namespace KyvGame::FestTest
