/*
 * Drives the player through a small test battle and checks what can be seen from outside: fields
 * after Init, prop counts, booty totals and the events that reach the level logic. Start data is
 * filled in before Start, because Init reads it then. Events are checked after a Step, which
 * delivers what was queued.
 */
#include <gtest/gtest.h>

#include "battle/player/UnitTestUtil.h"
#include "battle/player/UnitVisualParams.h"

namespace BattleCore {
namespace {

using testing::UnitBattle;

// Builds an attribute from type and value; the middle field is fixed because the code under test
// does not read it.
AttrData Attr(int16_t type, FP value) { return AttrData{type, 1, value}; }

TEST(BattlePlayer, InitTakesTheStartData) {
    UnitBattle b;
    PlayerCreateParam& p = b.PlayerParam();
    p.autoReliveNum = 4;
    p.reliveCnt = 2;
    p.MaxReRandSkillCnt = 3;
    p.MaxNormalChapterId = 101;
    p.SelectSkillList = {{2, 31, 0}, {1, 1001, 0}};
    // A choice counts only with its group row.
    for (uint32_t id : {31u, 1001u}) b.tables.Add<GamePlayGongFaCfg>().GongFaID = id;
    // Two records share item 11 and a third has another type, so one list covers both duplicates
    // and the filter on type 1.
    p.DropItemDataList = {{1, 11, 2, false, 0, 0}, {2, 12, 1, false, 0, 0}, {1, 11, 5, false, 0, 0}};
    ASSERT_TRUE(b.Start());
    BattlePlayer& player = b.Player();
    EXPECT_EQ(player.PlayerID(), 9001u);
    EXPECT_EQ(player.PlayerLv, 12);
    // The start data asks for 4, which shows that the field keeps its own default.
    EXPECT_EQ(player.AutoReliveNum, 0) << "the host's count is not read";
    EXPECT_EQ(player.ReliveNum, 2);
    EXPECT_EQ(player.GetStarReliveNum(), 2);
    EXPECT_EQ(player.MaxRerandSkillCnt, 3);
    EXPECT_EQ(player.GetMaxRerandSkillCnt(), 3) << "no hero on the grid yet";
    EXPECT_EQ(player.MaxNormalChapterPassNum, 1);
    // Chapter 101 is itself the highest one, so its ChapterNum of 1 equals the passed number and
    // the check holds.
    EXPECT_TRUE(player.CheckNormalChapterPass(101));
    EXPECT_EQ(player.m_side, ActorEntitySide::SideAtk);
    // The owned objects, as the screens and the snapshot read them.
    EXPECT_EQ(player.HeroMgr(), player.m_heroMgr.get());
    EXPECT_EQ(player.StarMissionDataMgr(), player.m_starMissionDataMgr.get());
    ASSERT_NE(player.PlayerAttrData(), nullptr);
    EXPECT_EQ(player.PlayerAttrData(), player.m_playerAttrData.get());
    ASSERT_NE(player.PlayerBootyData(), nullptr);
    EXPECT_EQ(player.PlayerBootyData(), player.m_playerBootyData.get());
    EXPECT_EQ(&player.TaskEventData(), &player.m_taskEventData);
    // Starts with a junk entry to prove that the call clears the list before filling it.
    std::vector<BattleSkillData> skills{{9, 9, 9}};
    player.GetAllSelectSkillId(skills);
    ASSERT_EQ(skills.size(), 2u);
    // The order of SelectSkillList is kept.
    EXPECT_EQ(skills[0].BindID, 31u);
    // Both carried props of item 11 stay; a pick-up adds to each and shows only what it added.
    ASSERT_EQ(player.m_GPSkillTempData->m_GPSkillGetBtlPropData.size(), 2u);
    b.Step();
    player.GPSkillTriggerToGetPropItem(11, 1, 3);
    // 2 + 3 = 5 here and 5 + 3 = 8 below: each duplicate receives the full gain.
    EXPECT_EQ(player.m_GPSkillTempData->m_GPSkillGetBtlPropData[0]->itemCnt, 5u);
    EXPECT_EQ(player.m_GPSkillTempData->m_GPSkillGetBtlPropData[1]->itemCnt, 8u);
    // Only the first of the two entries is reported, not 13.
    EXPECT_EQ(player.GetGPSkillCurHavePropCnt(11), 5u);
    // The props are the start data's own records, so the start parameters the stage reports carry
    // the pick-ups; the other kinds stay as they came.
    EXPECT_EQ(&player.CreateParam(), &b.PlayerParam());
    // The same sums seen from the start data, which proves that the held props are aliases and not
    // copies.
    EXPECT_EQ(p.DropItemDataList[0].itemCnt, 5u);
    EXPECT_EQ(p.DropItemDataList[1].itemCnt, 1u);
    EXPECT_EQ(p.DropItemDataList[2].itemCnt, 8u);
    // Item 40 is not held, so it becomes a third entry.
    player.GPSkillTriggerToGetPropItem(40, 1, 1);
    EXPECT_EQ(player.m_GPSkillTempData->m_GPSkillGetBtlPropData.size(), 3u);
    EXPECT_EQ(p.DropItemDataList.size(), 3u) << "a new prop is the player's own";
    // An item that was never held counts as 0.
    EXPECT_EQ(player.GetGPSkillCurHavePropCnt(41), 0u);
}

TEST(BattlePlayer, PropEventCarriesTheAddedCount) {
    UnitBattle b;
    ASSERT_TRUE(b.Start());
    std::vector<uint32_t> shown;
    b.visuals.configure = nullptr;
    b.Step();
    b.visuals.visuals[0]->onEvent = [&](int32_t id) {
        // Other events pass through the same callback and are skipped.
        if (id != static_cast<int32_t>(EntityVisualEvent::LEVEL_PLAYER_ADD_PROP_DISPLAY)) return;
        // Read while the event is being handled, when the cached parameter is the one for this
        // event.
        auto* p = dynamic_cast<PropDisplayParam*>(b.Logic().EventParam().GetCurrentParam(id));
        // ASSERT_NE returns from the enclosing function on failure, which works here because the
        // lambda returns void.
        ASSERT_NE(p, nullptr);
        shown.push_back(p->data.itemCnt);
    };
    b.Player().GPSkillTriggerToGetPropItem(11, 1, 2);
    b.Step();
    b.Player().GPSkillTriggerToGetPropItem(11, 1, 3);
    b.Step();
    // The second event says 3 and not 5, because it carries the gain; the total of 5 is checked
    // separately below.
    EXPECT_EQ(shown, (std::vector<uint32_t>{2, 3}));
    EXPECT_EQ(b.Player().GetGPSkillCurHavePropCnt(11), 5u);
}

TEST(BattlePlayer, ExtraValuesNeedGlobalAttributes) {
    struct Case {
        int32_t count;
        std::vector<AttrData> list;
        int32_t atk, hp, feather;
    };
    // In turn: a count of 0 switches everything off; a repeated type keeps its last value and 70.5
    // becomes 70; three types each reach their own field; a count of 1 hides the second entry, so
    // the feather value stays 0.
    const Case cases[] = {
        {0, {Attr(1, FP(50)), Attr(55, FP(3))}, 0, 0, 0},
        {2, {Attr(1, FP(50)), Attr(1, FP(70) + FP::Half)}, 70, 0, 0},
        {3, {Attr(2, FP(900)), Attr(55, FP(2)), Attr(1, FP(1))}, 1, 900, 2},
        {1, {Attr(2, FP(900)), Attr(55, FP(2))}, 0, 900, 0},
    };
    for (const Case& c : cases) {
        // A new battle for each case, since the values are computed once during Init and would
        // otherwise carry over.
        UnitBattle b;
        b.PlayerParam().GlobalAttrCount = c.count;
        b.PlayerParam().GlobalAttrList = c.list;
        ASSERT_TRUE(b.Start());
        const BattlePlayerAttrData& attr = *b.Player().m_playerAttrData;
        EXPECT_EQ(attr.ExtraAtk(), c.atk);
        EXPECT_EQ(attr.ExtraHp(), c.hp);
        EXPECT_EQ(attr.ExtraFeatherDropNum(), c.feather);
    }
}

TEST(BattlePlayer, BootyCountsByItemAndShowsTheLevelItem) {
    UnitBattle b;
    ASSERT_TRUE(b.Start());
    BattlePlayerBootyData& booty = *b.Player().m_playerBootyData;
    // No booty gives null, yet the event is still queued, as the count after the Step shows.
    EXPECT_EQ(booty.FinalBootyAward(), nullptr);
    b.Step();
    EXPECT_EQ(b.Count(EntityTypeDefine::BattleLevelLogic, EntityVisualEvent::LEVEL_DROP_ITEM), 1) << "sent also when empty";

    // The sample level shows item type 2, id 0.
    BootyConfig shown;
    shown.ItemType = 2;
    shown.ItemID = 0;
    shown.ItemCnt = 4;
    // Differs from the level's item in both type and id, so it must be listed but never counted
    // for display.
    BootyConfig other;
    other.ItemType = 1;
    other.ItemID = 7;
    other.ItemCnt = 1;
    booty.OnBootyDrop(shown);
    booty.OnBootyDrop(other);
    booty.OnBootyDrop(shown);
    // Three drops of two items make two entries.
    ASSERT_EQ(booty.m_bootyCfgs.size(), 2u);
    // 4 + 4, in first place because entries keep the order of their first drop.
    EXPECT_EQ(booty.m_bootyCfgs[0]->ItemCnt, 8);
    EXPECT_EQ(shown.ItemCnt, 4) << "the drop is copied";
    EXPECT_EQ(booty.DropBootyParams().DropShowItemNum, 0u) << "the counter rises on collection";
    booty.OnActorDropEvent(shown);
    // Only this collection of 4 is shown, although 8 have dropped.
    EXPECT_EQ(booty.DropBootyParams().DropShowItemNum, 4u);
    booty.OnActorDropEvent(other);
    // The other item leaves the counter alone.
    EXPECT_EQ(booty.DropBootyParams().DropShowItemNum, 4u);
    ASSERT_NE(booty.FinalBootyAward(), nullptr);
    // The final award shows the 4 that were never collected as well.
    EXPECT_EQ(booty.DropBootyParams().DropShowItemNum, 8u);
}

TEST(BattlePlayer, TaskCountersAndHpChange) {
    // The task record needs no battle, so it is tested on its own.
    TaskEventData data;
    data.AddComposeData(3);
    data.AddComposeData(2);
    data.AddComposeData(3);
    EXPECT_EQ(data.HeroComposeLv, (std::vector<int32_t>{3, 2}));
    EXPECT_EQ(data.HeroComposeCount, (std::vector<int32_t>{2, 1}));
    data.AddMergeLvData(1001, 3);
    // A lower level after a higher one must not reduce the stored maximum.
    data.AddMergeLvData(1001, 2);
    data.AddMergeLvData(1002, 2);
    ASSERT_EQ(data.HeroMergeLvDataList.size(), 2u);
    EXPECT_EQ(data.HeroMergeLvDataList[0].MaxComposeLevel, 3);

    UnitBattle b;
    ASSERT_TRUE(b.Start());
    b.Step();
    // 0 is below the smallest heal of 1, so even after a Step no event may appear.
    b.Player().ChangeHp(0);
    b.Step();
    EXPECT_EQ(b.Count(EntityTypeDefine::BattleLevelLogic, EntityVisualEvent::LEVEL_PLAYER_CHANGE_HP), 0);
    // A real heal sends exactly one event.
    b.Player().ChangeHp(5);
    b.Step();
    EXPECT_EQ(b.Count(EntityTypeDefine::BattleLevelLogic, EntityVisualEvent::LEVEL_PLAYER_CHANGE_HP), 1);
}

}  // namespace
}  // namespace BattleCore
