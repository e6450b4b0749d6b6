// The pass data modules from their notifications: level passes, the month card and the timed pass.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/util/RedNoteMgr.h"
#include "features/activities/battle_pass/PassTestUtil.h"
#include "protocol/schema/Result.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"

namespace KyvGame {
namespace {

using namespace PassTest;
using net::netMacros;

// Stage 1 holds levels 1-3, stage 2 levels 4-6, stage 3 levels 7-8.
const std::vector<LevelRow> kThreeStages = {{1, 1, 10, 20}, {1, 2, 11, 21, 1}, {1, 3, 12, 22}, {2, 4, 13, 23},
                                            {2, 5, 14, 24, 1}, {2, 6, 15, 25}, {3, 7, 16, 26}, {3, 8, 17, 27}};
// The stages passed along with both the config and the data pushes, matching the three stages in
// the rows above.
const std::vector<int32_t> kStages = {1, 2, 3};

// Feeds the data modules through pushed notifications and reads the results from their getters and
// the red dots. Functions and activities of the three passes are opened up front, so a test that
// needs a closed pass has to close it itself.
class PassDataTest : public PassFixture {
protected:
    void SetUp() override {
        PassFixture::SetUp();
        for (int32_t f : {PassFunc::kZhuXian, PassFunc::kYueKa, PassFunc::kWorldBoss}) openFuncs.insert(f);
        SetActivities({PassAct::kLevel, PassAct::kYueKa, PassAct::kWorldBoss});
        // The popup logic remembers the last level in this save record. A value left by an earlier
        // test could hold back a popup expected here, so it starts from defaults.
        ClientSaveData::Instance().GetSaveData<TongXingZhengSaveData>() = TongXingZhengSaveData();
    }
    // Looked up anew on each call, because a logout drops the records and a kept pointer would
    // then be stale.
    ZhanLingData* Pass() { return Data().GetZhanLingData(PassAct::kLevel, false); }
    // The dot of a stage sits three deep: the pass root, then the activity, then the stage number.
    // Only the node's own mark is read.
    static bool StageDot(int32_t stage) {
        return RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedZhanLing)->GetDynamicChild(PassAct::kLevel, "RedNoteDynamicItem")
            ->GetDynamicChild(static_cast<uint64_t>(stage), "RedNoteDynamicItem")->SelfNote();
    }
};

TEST_F(PassDataTest, PageTypesMapToActivityAndFunctionAndBack) {
    struct Row {
        int32_t page, activity, func;
    };
    // Pages 0 and 7 stand for values without a pass: both map to activity 93 and function 0.
    const Row rows[] = {{1, 72, 626}, {2, 73, 627}, {3, 63, 303}, {4, 74, 628}, {5, 75, 629}, {6, 88, 633}, {0, 93, 0}, {7, 93, 0}};
    for (const Row& r : rows) {
        const auto page = static_cast<TongXingZhengPageType>(r.page);
        EXPECT_EQ(TongXingZhengTypeHelper::GetActivityType(page), r.activity) << r.page;
        EXPECT_EQ(TongXingZhengTypeHelper::GetFuncType(page), r.func) << r.page;
        // Two rows share activity 93, so it cannot be mapped back to one page and is left out of
        // the reverse check.
        if (r.activity != 93) {
            EXPECT_EQ(TongXingZhengTypeHelper::GetUITypeByActivity(r.activity), page);
        }
    }
    EXPECT_EQ(TongXingZhengTypeHelper::GetUITypeByActivity(54), TongXingZhengPageType::None);
}

TEST_F(PassDataTest, LevelPassClaimsFirstReachedLevelAndUnlockIndex) {
    PassConfig(PassAct::kLevel, kThreeStages, kStages);
    struct Row {
        const char* name;
        uint32_t level;
        std::vector<Claimed> claimed;
        std::vector<int32_t> bought;
        int32_t firstCanGet, unlockIndex;
        bool canGain;
    };
    // Claimed entries are level, free taken, paid taken. firstCanGet is an index into the stage's
    // levels, or -1 for none: with level 1 done and level 2's paid reward open it is 1.
    // unlockIndex is the index before the first unreached level: at level 2 the first unreached is
    // level 3 at index 2, which gives 1.
    const Row rows[] = {
        // A reached level without a data entry counts as claimable.
        {"nothing claimed", 2, {}, {}, 0, 1, true},
        {"free claimed, not bought", 2, {{1, 1, 0}, {2, 1, 0}}, {}, -1, 1, false},
        {"level 3 reached, all free claimed", 3, {{1, 1, 0}, {2, 1, 0}, {3, 1, 0}}, {}, -1, 0, false},
        {"bought: paid rewards open again", 2, {{1, 1, 0}, {2, 1, 0}}, {1}, 0, 1, true},
        {"bought, level 1 done", 2, {{1, 1, 1}, {2, 1, 0}}, {1}, 1, 1, true},
        // The second level is the first above: index 0 as when every level is reached.
        {"only first reached", 1, {{1, 1, 0}}, {}, -1, 0, false},
    };
    for (const Row& r : rows) {
        // Logout keeps a row from inheriting claims of the row before. It drops the config as
        // well, so that has to be pushed again before the data.
        Data().OnRoleLogout();
        PassConfig(PassAct::kLevel, kThreeStages, kStages);
        PassData(PassAct::kLevel, r.level, r.claimed, r.bought, kStages);
        ZhanLingData* pass = Pass();
        ASSERT_NE(pass, nullptr);
        EXPECT_EQ(pass->GetFirstCanGet(1), r.firstCanGet) << r.name;
        EXPECT_EQ(pass->GetUnlockIndex(1), r.unlockIndex) << r.name;
        EXPECT_EQ(pass->IsCanGainPrize(1), r.canGain) << r.name;
        // The dot has to agree with IsCanGainPrize after a data push.
        EXPECT_EQ(StageDot(1), r.canGain) << r.name;
    }
    // Level 5 of stage 2: the list moves to the last reached level.
    PassData(PassAct::kLevel, 5, {{4, 1, 0}, {5, 1, 0}}, {}, kStages);
    // Stage 2 holds levels 4 to 6. At level 5 the first unreached level is 6 at index 2, so the
    // index before it is 1.
    EXPECT_EQ(Pass()->GetUnlockIndex(2), 1);
    EXPECT_EQ(Pass()->CurStage(), 2);
    EXPECT_EQ(Pass()->GetUnlockIndex(1), 0) << "every level of stage 1 is reached";
}

TEST_F(PassDataTest, UnboughtStageIsNeverFullyGainedAndClosedPassKeepsItsDot) {
    PassConfig(PassAct::kLevel, kThreeStages, kStages);
    PassData(PassAct::kLevel, 3, {{1, 1, 0}, {2, 1, 0}, {3, 1, 0}}, {}, kStages);
    // All free rewards of stage 1 are taken, yet its paid ones remain because the stage is not
    // bought, so it does not count as fully gained.
    EXPECT_FALSE(Pass()->IsGainAllPrize(1));
    EXPECT_TRUE(Pass()->IsAnyStageHasPrize());
    PassData(PassAct::kLevel, 3, {{1, 1, 1}, {2, 1, 1}, {3, 1, 1}}, {1}, kStages);
    EXPECT_TRUE(Pass()->IsGainAllPrize(1));
    EXPECT_TRUE(Pass()->IsAnyStageHasPrize()) << "stages 2 and 3 are not bought";
    EXPECT_TRUE(Pass()->IsStageOpen(1));
    EXPECT_FALSE(Pass()->IsStageOpen(2));

    // Level 4 reached: the dot of stage 2 lights; once the pass closes it stays lit.
    PassData(PassAct::kLevel, 4, {}, {1}, kStages);
    EXPECT_TRUE(StageDot(2));
    SetActivities({}, {PassAct::kLevel});
    EXPECT_FALSE(Pass()->IsSysOpen());
    // The claim check looks at whether the pass is open, so it turns false on closing, while the
    // dot keeps what the last data push set. The timed pass test below shows a dot that is
    // refreshed after closing.
    EXPECT_FALSE(Pass()->IsCanGainPrize(2));
    EXPECT_TRUE(StageDot(2));
}

TEST_F(PassDataTest, BuyDialogListsReachedPaidRewardsAndThePurchaseReward) {
    PassConfig(PassAct::kLevel, kThreeStages, kStages);
    PassData(PassAct::kLevel, 2, {}, {}, kStages);
    const ZhanLingAwardData prize = Pass()->GetShowDialogPrize(1);
    // Paid rewards are diamonds: 20 + 21 reached, 20 + 21 + 22 in all, plus the stage's 1000.
    ASSERT_EQ(prize.CanGainList->AwardItemCnt, 1);
    EXPECT_EQ(prize.CanGainList->AwardItem[0].AwardItemCnt, 20 + 21 + 1000);
    ASSERT_EQ(prize.AllPrizeList->AwardItemCnt, 1);
    EXPECT_EQ(prize.AllPrizeList->AwardItem[0].AwardItemCnt, 20 + 21 + 22 + 1000);
    // Level 2 carries the recommendation mark of stage 1. Asked from level 1 it is found; asked
    // from level 3 the answer is null, although level 5 is marked too, because that one belongs to
    // stage 2.
    EXPECT_EQ(Pass()->GetRecommendZhanLingCfg(1, 1)->ZhanLingLevel, 2u);
    EXPECT_EQ(Pass()->GetRecommendZhanLingCfg(1, 3), nullptr);
    EXPECT_EQ(Pass()->GetZhanLingCfgByTargetId(105)->ZhanLingLevel, 5u);
}

TEST_F(PassDataTest, RepeatedLevelKeepsItsFirstConfig) {
    PassConfig(PassAct::kLevel, {{1, 1, 10, 20}, {1, 1, 99, 99}, {1, 2, 11, 21}}, {1});
    ASSERT_NE(Pass()->GetZhanLingCfg(1), nullptr);
    // The first row for level 1 gives 10 free gold and the repeat gives 99, so reading 10 shows
    // that the repeat did not overwrite it.
    EXPECT_EQ(Pass()->GetZhanLingCfg(1)->FreeBootyList.AwardItem[0].AwardItemCnt, 10);
    // The display list must not grow by the repeat either: three rows were sent, but stage 1 has
    // two levels.
    EXPECT_EQ(Pass()->GetZhanLingShowPrizeCfg(1).size(), 2u);
}

TEST_F(PassDataTest, LevelPassPopupIsQueuedOncePerLevel) {
    // The last column of level 2 marks it as a popup level; the recommendation column before it
    // stays 0, so the popup does not hinge on that one.
    PassConfig(PassAct::kLevel, {{1, 1, 10, 20}, {1, 2, 11, 21, 0, 1}}, {1});
    PassData(PassAct::kLevel, 2, {}, {}, {1});
    EXPECT_EQ(Data().NeedPopActList(), std::vector<int32_t>{PassAct::kLevel});
    EXPECT_EQ(ClientSaveData::Instance().GetSaveData<TongXingZhengSaveData>().ZhuXianStage, 2);
    // The getter returns the module's own list, so this empties the queue itself. Without it the
    // entry from the first push would hide whether the second push added one.
    Data().NeedPopActList().clear();
    PassData(PassAct::kLevel, 2, {}, {}, {1});
    EXPECT_TRUE(Data().NeedPopActList().empty()) << "the same level only saves the record";
}

// ---- month card

void YueKaCfg(uint8_t isAll, const std::vector<std::pair<uint32_t, uint8_t>>& levels) {
    // Sent as a server notification, so the module's own handler parses it. With isAll set the
    // list is the full config; with 0 it is merged into the levels already held.
    PassFixture::Push(netMacros::CS_CMD_NOTIFY_YUEKA_CFG, [&](net::CSPkgBody& b) {
        net::CSNotifyYueKaCfg& c = *b.NotifyYueKaCfg();
        c.IsAll = isAll;
        c.ExtraBoxMaxCount = 3;
        AddGold(c.ExtraBoxBootyList, 77);
        for (auto [level, recommend] : levels) {
            // Taking the slot and raising the count happen together, so the count matches the
            // entries filled in.
            net::CSYueKaConfigEntry& e = c.YueKaCfgList[c.YueKaCfgCnt++];
            e.YueKaLevel = level;
            e.UpNeedScore = 100;
            e.Recommend = recommend;
            // Normal gold equals the level and super gold is ten times that, so a sum tells which
            // rewards went in: super rewards of levels 1 to 3 give 60.
            AddGold(e.NormalBootyList.BootyList, static_cast<int32_t>(level));
            AddGold(e.SuperBootyList.BootyList, static_cast<int32_t>(10 * level), 3);
        }
    });
}

void YueKaData(uint32_t level, uint32_t unlock, uint8_t bought, uint32_t maxScore, const std::vector<std::pair<uint32_t, uint8_t>>& claimed) {
    PassFixture::Push(netMacros::CS_CMD_NOTIFY_YUEKA_DATA, [&](net::CSPkgBody& b) {
        net::CSNotifyYueKaData& d = *b.NotifyYueKaData();
        d.IsSysOpen = 1;
        // Round 2 differs from the 1 that is answered without data, so the two cases cannot be
        // mixed up.
        d.CurrRound = 2;
        d.CurrRoundEndTime = kPassTestNow + 3600;
        d.IsCurrRoundBought = bought;
        d.YueKaLevel = level;
        d.UnlockYueKaLevel = unlock;
        d.YueKaLvMaxTotalScore = maxScore;
        d.YueKaLvMaxBoxFetchCnt = 5;
        // Claims are pairs of level and reward type, 0 for the normal reward and 1 for the extra
        // one. A level with both taken needs two entries.
        for (auto [lv, type] : claimed) {
            net::CSYueKaAwardEntry& e = d.YueKaAwardList[d.YueKaAwardCnt++];
            e.YueKaLevel = lv;
            e.YueKaAwardType = type;
            e.AwardTime = kPassTestNow;
        }
    });
}

// Only the config has arrived. The getters must still give usable answers: level 1, round 1, end
// time 0 and nothing to claim, rather than reach into missing data.
TEST_F(PassDataTest, MonthCardWithoutDataAnswersLevelOne) {
    YueKaCfg(1, {{1, 0}, {2, 0}, {3, 1}});
    EXPECT_FALSE(Data().IsYueKaOpen());
    EXPECT_EQ(Data().GetSelfYueKaLv(), 1);
    EXPECT_EQ(Data().GetCurRound(), 1);
    EXPECT_EQ(Data().GetEndTime(), 0u);
    EXPECT_EQ(Data().GetFirstCanGet(), -1);
    auto now = Data().GetNowCanGainShowPrize();
    ASSERT_EQ(now->AwardItemCnt, 1);
    EXPECT_EQ(now->AwardItem[0].AwardItemCnt, 10) << "the level-1 super rewards";
    // The super rewards of the three levels, 10 + 20 + 30, merged into one entry.
    EXPECT_EQ(Data().GetAllShowPrize()->AwardItem[0].AwardItemCnt, 60);
}

TEST_F(PassDataTest, TheMonthCardNameGradientRunsFromGoldToPaleGold) {
    const Engine::Color top = TongXingZhengDataMgr::GetYueKaNameTopColor();
    const Engine::Color bottom = TongXingZhengDataMgr::GetYueKaNameBottomColor();
    EXPECT_FLOAT_EQ(top.r, 1.0f);
    // The channels are bytes divided by 255, so they are compared with float tolerance rather than
    // bit for bit.
    EXPECT_FLOAT_EQ(top.g, 0xef / 255.0f);
    EXPECT_FLOAT_EQ(top.b, 0x39 / 255.0f);
    EXPECT_FLOAT_EQ(bottom.r, 1.0f);
    EXPECT_FLOAT_EQ(bottom.g, 0xfb / 255.0f);
    EXPECT_FLOAT_EQ(bottom.b, 0xc3 / 255.0f);
}

TEST_F(PassDataTest, MonthCardBoxesAndFirstClaim) {
    YueKaCfg(1, {{1, 0}, {2, 0}, {3, 0}});
    struct Row {
        const char* name;
        float boxScore;
        uint32_t maxScore;
        uint32_t boxes;
    };
    // The box count is the score past the top level divided by the score per box, rounded down:
    // 250 / 100 gives 2 and 99 / 100 gives 0. Without the privilege there is no score per box, and
    // the answer has to be 0 instead of a division by zero.
    const Row boxes[] = {{"250 of 100", 100, 250, 2}, {"no privilege", 0, 250, 0}, {"below one box", 100, 99, 0}};
    for (const Row& r : boxes) {
        // Clears the privilege of the row before; otherwise the row without one would still count
        // boxes of 100.
        PrivilegeDataMgr::Instance().ClearData();
        if (r.boxScore > 0) Privilege(12, r.boxScore);
        YueKaData(3, 3, 1, r.maxScore, {});
        EXPECT_EQ(Data().GetYueKaLvMaxBoxCnt(), r.boxes) << r.name;
        EXPECT_EQ(Data().ExtraBoxRecvdCnt(), 5u);
    }
    struct Claim {
        const char* name;
        uint32_t level, unlock;
        uint8_t bought;
        std::vector<std::pair<uint32_t, uint8_t>> claimed;
        int32_t first;
    };
    // The unlock level limits what can be claimed, not the card level. In the second row levels 2
    // and 3 are reached but lie above unlock level 1, so once level 1 is taken the answer is -1.
    // Buying opens the extra reward of level 1 again, back to index 0.
    const Claim claims[] = {
        {"unlock below level", 3, 1, 0, {}, 0},
        {"normal claimed up to the unlock", 3, 1, 0, {{1, 0}}, -1},
        {"bought: extra open", 3, 1, 1, {{1, 0}}, 0},
        {"level 2 next", 3, 3, 1, {{1, 0}, {1, 1}}, 1},
    };
    PrivilegeDataMgr::Instance().ClearData();
    for (const Claim& c : claims) {
        YueKaData(c.level, c.unlock, c.bought, 0, c.claimed);
        EXPECT_EQ(Data().GetFirstCanGet(), c.first) << c.name;
        EXPECT_EQ(Data().HaveAward(), c.first != -1) << c.name;
        // The month card has no stages, so its dot hangs directly under the activity.
        EXPECT_EQ(Dot(RedNoteNotify::RedZhanLing, PassAct::kYueKa), c.first != -1) << c.name;
    }
}

TEST_F(PassDataTest, PartialMonthCardConfigAppendsNewLevels) {
    YueKaCfg(1, {{1, 0}, {3, 0}});
    YueKaCfg(0, {{2, 1}, {1, 1}});
    const auto& list = Data().GetYueKaLvCfgList();
    ASSERT_EQ(list.size(), 3u);
    // After the merge the order is 1, 3, 2. A position in this list therefore says nothing about
    // the level, and lookups have to compare YueKaLevel.
    EXPECT_EQ(list[2]->YueKaLevel, 2u) << "a new level goes to the end";
    EXPECT_EQ(list[0]->Recommend, 1) << "an existing level is overwritten";
    // Level 1 is recommended too after the second push, but it lies below the level asked for and
    // is passed over.
    EXPECT_EQ(Data().GetRecommendLevelCfg(2)->YueKaLevel, 2u);
    EXPECT_EQ(Data().ExtraBoxMaxCnt(), 3u);
    ASSERT_NE(Data().ExtraBoxBootyAwardList(), nullptr);
}

TEST_F(PassDataTest, MonthCardPopupOnRecommendedLevelUntilBought) {
    YueKaCfg(1, {{1, 0}, {2, 1}});
    YueKaData(2, 2, 0, 0, {});
    EXPECT_EQ(Data().NeedPopActList(), std::vector<int32_t>{PassAct::kYueKa});
    Data().NeedPopActList().clear();
    // The same level again: the popup was already queued for it, so nothing may be added to the
    // emptied list.
    YueKaData(2, 2, 0, 0, {});
    EXPECT_TRUE(Data().NeedPopActList().empty());
    YueKaData(7, 2, 0, 0, {});
    EXPECT_TRUE(Data().NeedPopActList().empty()) << "a level without config queues nothing";
}

// ---- timed pass

void SpecCfg(float privilegeVal) {
    PassFixture::Push(netMacros::CS_CMD_NOTIFY_SPEC_CFG, [&](net::CSPkgBody& b) {
        net::CSNotifySpecCfg& c = *b.NotifySpecCfg();
        net::CSSpecTypeConfigEntry& t = c.SpecTypeList[c.SpecTypeCnt++];
        t.ActivityType = PassAct::kWorldBoss;
        // Comes back through GetGoodId, which is how the tests tell that this pass's config was
        // kept.
        t.ShopID = 701;
        t.PrivilegeTitle = "Boss privilege";
        t.SpecPrivilegeList[0].PrivilegeType = 1;
        t.SpecPrivilegeList[0].Val = privilegeVal;
        // Level 3 alone is recommended. Super gold is 100 times the level, so the five levels add
        // up to 1500, the total the dialog test expects.
        for (uint32_t lv = 1; lv <= 5; ++lv) {
            net::CSSpecConfigEntry& e = t.SpecCfgList[t.SpecCfgCnt++];
            e.ActivityType = PassAct::kWorldBoss;
            e.SpecLevel = lv;
            e.UpNeedScore = 100;
            e.Recommend = lv == 3 ? 1 : 0;
            AddGold(e.NormalBootyList.BootyList, static_cast<int32_t>(lv));
            AddGold(e.SuperBootyList.BootyList, static_cast<int32_t>(lv * 100), 3);
        }
    });
}

void SpecData(uint32_t level, uint8_t bought, const std::vector<std::pair<uint32_t, uint8_t>>& claimed) {
    PassFixture::Push(netMacros::CS_CMD_NOTIFY_SPEC_DATA, [&](net::CSPkgBody& b) {
        net::CSNotifySpecData& d = *b.NotifySpecData();
        net::CSSpecDataEntry& e = d.SpecDataList[d.SpecDataCnt++];
        e.ActivityType = PassAct::kWorldBoss;
        e.SpecLevel = level;
        e.SpecScore = 30;
        e.IsCurrRoundBought = bought;
        e.CurrRoundEndTime = kPassTestNow + 100;
        // Uses the same pairs as the month card, with 0 for the normal reward and 1 for the extra
        // one. The list sent replaces the earlier claims, so an empty one makes the rewards
        // claimable again.
        for (auto [lv, type] : claimed) {
            net::CSSpecAwardEntry& a = e.SpecAwardList[e.SpecAwardCnt++];
            a.SpecLevel = lv;
            a.SpecAwardType = type;
            a.AwardTime = kPassTestNow;
        }
    });
}

TEST_F(PassDataTest, TimedPassClaimsAndUnlockIndex) {
    SpecCfg(0.05f);
    struct Row {
        const char* name;
        uint8_t bought;
        std::vector<std::pair<uint32_t, uint8_t>> claimed;
        int32_t first, unlock;
        bool any;
    };
    // The level is 3 throughout, so the first unreached level is 4 at index 3 and unlock stays 2.
    // What varies is the first claimable index, which depends on the purchase and the claims.
    const Row rows[] = {
        {"level 3, nothing claimed", 0, {}, 0, 2, true},
        {"normal rewards 1-3 claimed", 0, {{1, 0}, {2, 0}, {3, 0}}, -1, 2, false},
        {"bought: extra rewards open", 1, {{1, 0}, {2, 0}, {3, 0}}, 0, 2, true},
        {"bought, level 1 done", 1, {{1, 0}, {1, 1}, {2, 0}, {3, 0}}, 1, 2, true},
    };
    for (const Row& r : rows) {
        SpecData(3, r.bought, r.claimed);
        ZhanLingTimeData* t = Timed().GetZhanLingData(PassAct::kWorldBoss, false);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->GetFirstCanGet(), r.first) << r.name;
        EXPECT_EQ(t->GetUnlockIndex(), r.unlock) << r.name;
        EXPECT_EQ(t->IsCanGainAnyPrize(), r.any) << r.name;
        EXPECT_EQ(Dot(RedNoteNotify::RedZhanLing, PassAct::kWorldBoss), r.any) << r.name;
    }
    // This pointer is read again after the next data push, so a push has to update the record in
    // place and not replace it.
    ZhanLingTimeData* t = Timed().GetZhanLingData(PassAct::kWorldBoss, false);
    EXPECT_EQ(t->Level(), 3);
    EXPECT_EQ(t->UpNeedScore(), 100);
    EXPECT_EQ(t->GetGoodId(), 701u);
    // Level 0: nothing reachable, the dialog shows only the total.
    SpecData(0, 0, {});
    EXPECT_EQ(t->GetShowDialogPrize().CanGainList->AwardItemCnt, 0);
    EXPECT_EQ(t->GetShowDialogPrize().AllPrizeList->AwardItem[0].AwardItemCnt, 1500);
    // At level 0 the first unreached level is at index 0 and there is none before it; the answer
    // stays at 0 and does not become -1.
    EXPECT_EQ(t->GetUnlockIndex(), 0);
    // A closed pass clears its dot.
    SpecData(3, 0, {});
    EXPECT_TRUE(Dot(RedNoteNotify::RedZhanLing, PassAct::kWorldBoss));
    SetActivities({}, {PassAct::kWorldBoss});
    // The test asks for the refresh itself after closing the pass, and the dot is then worked out
    // anew from the closed state.
    Timed().UpdateZhanLingRed();
    EXPECT_FALSE(Dot(RedNoteNotify::RedZhanLing, PassAct::kWorldBoss));
}

// 100 config notifications naming 16 new activity types each: the records stop at the bound and the
// world boss pass, named first, is still served.
TEST_F(PassDataTest, ConfigsNamingEverNewTypesKeepABoundedNumberOfPasses) {
    // The world boss pass goes in first, so it holds a record before the flood of new types
    // starts.
    SpecCfg(0.05f);
    uint32_t type = 1000;
    for (int n = 0; n < 100; ++n) {
        PassFixture::Push(netMacros::CS_CMD_NOTIFY_SPEC_CFG, [&](net::CSPkgBody& b) {
            net::CSNotifySpecCfg& c = *b.NotifySpecCfg();
            // Fills the message's type list to its full size with numbers not used before; over
            // the loop that makes 1600 types, from 1000 to 2599.
            for (size_t i = 0; i < c.SpecTypeList.size(); ++i) {
                net::CSSpecTypeConfigEntry& t = c.SpecTypeList[c.SpecTypeCnt++];
                t.ActivityType = type++;
                t.SpecCfgCnt = 1;
                t.SpecCfgList[0].SpecLevel = 1;
            }
        });
        // Checked after each push, so the run stops at the first one that goes over the bound.
        ASSERT_LE(Timed().Datas().size(), ZhanLingTimeTypeDataMgr::kMaxTimedPasses);
    }
    EXPECT_EQ(Timed().Datas().size(), ZhanLingTimeTypeDataMgr::kMaxTimedPasses);
    // The last type sent, 2599, has no record: when the bound is reached a newcomer is turned away
    // instead of pushing out an older pass.
    EXPECT_EQ(Timed().GetZhanLingData(static_cast<int32_t>(type - 1), false), nullptr);
    // Data for the early pass must still find its record, with the shop id from its first config
    // intact.
    SpecData(3, 0, {});
    ZhanLingTimeData* boss = Timed().GetZhanLingData(PassAct::kWorldBoss, false);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->Level(), 3);
    EXPECT_EQ(boss->GetGoodId(), 701u);
}

TEST_F(PassDataTest, TimedPassPopupOncePerRecommendedLevel) {
    SpecCfg(0.05f);
    SpecData(3, 0, {});
    // The timed pass puts its popup into the queue of the other data module, so the passes share
    // one list.
    EXPECT_EQ(Data().NeedPopActList(), std::vector<int32_t>{PassAct::kWorldBoss});
    Data().NeedPopActList().clear();
    SpecData(3, 0, {});
    EXPECT_TRUE(Data().NeedPopActList().empty());
}

TEST(PassPercentTextTest, MovesTheDecimalPointTwoPlaces) {
    // Values such as 0.15f are not exact in binary, and the text must not show the stray digits. A
    // fraction is kept where there is one (12.5) and no bare point or zeros are left otherwise
    // (30, not 30.0). Values above 1 go past 100.
    const std::pair<float, const char*> rows[] = {{0.05f, "5"}, {0.15f, "15"}, {0.125f, "12.5"}, {0.3f, "30"}, {1.0f, "100"},
                                                  {0.0f, "0"},  {2.5f, "250"}, {0.001f, "0.1"}};
    for (auto [v, text] : rows) EXPECT_EQ(PassPercentText(v), text) << v;
}

TEST_F(PassDataTest, LogoutClearsEveryPassRecord) {
    PassConfig(PassAct::kLevel, kThreeStages, kStages);
    PassData(PassAct::kLevel, 2, {}, {}, kStages);
    YueKaCfg(1, {{1, 0}, {2, 1}});
    YueKaData(2, 2, 0, 0, {});
    SpecCfg(0.05f);
    SpecData(3, 0, {});
    // Both modules must hold data first, or the empty checks after the logout would prove nothing.
    ASSERT_TRUE(Data().HoldsRoleData());
    ASSERT_TRUE(Timed().HoldsRoleData());
    // The two modules clear only their own records, so logout has to reach both.
    Data().OnRoleLogout();
    Timed().OnRoleLogout();
    EXPECT_TRUE(Data().ZhanLingDataList().empty());
    EXPECT_EQ(Data().SvrYueKaData(), nullptr);
    EXPECT_TRUE(Data().GetYueKaLvCfgList().empty());
    // The month card at level 2 and the timed pass at level 3 had both queued a popup, so the list
    // was not empty before the logout.
    EXPECT_TRUE(Data().NeedPopActList().empty()) << "the next role gets no popup of this one";
    EXPECT_EQ(Data().ExtraBoxBootyAwardList(), nullptr);
    EXPECT_TRUE(Timed().Datas().empty());
    EXPECT_FALSE(Data().HoldsRoleData());
}

}  // namespace
}  // namespace KyvGame
