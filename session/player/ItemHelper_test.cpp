/*
 * Covers the merging of award lists and booty rows, the hero room checks, and the role, currency
 * and actor questions of ActorHelper. Merge tests build lists from short number rows and compare
 * them as text, so order, kept fields and sums are checked together. Tests that need a player log
 * in through the fixture and fill the bag with a record. The presentation and roster are stood in
 * for by hooks, whose absence is tested as well.
 */
#include <gtest/gtest.h>

#include "config/schema/Monster.h"
#include "protocol/schema/Item.h"
#include "session/SessionTestUtil.h"
#include "session/player/ActorHelper.h"
#include "session/player/ItemHelper.h"

namespace KyvGame::SessionTest {
namespace {

using Lines = std::vector<std::string>;

// {type, id, count, p0, p1, p2}
std::unique_ptr<net::CSBootyAwardList> Awards(std::initializer_list<std::array<int32_t, 6>> items) {
    auto list = std::make_unique<net::CSBootyAwardList>();
    for (const auto& i : items) {
        // The count doubles as the write position, so each row lands behind the last one and an
        // empty list ends with a count of 0.
        net::CSBootyAwardItem& item = list->AwardItem[static_cast<size_t>(list->AwardItemCnt++)];
        item.AwardItemType = i[0];
        item.AwardItemID = i[1];
        item.AwardItemCnt = i[2];
        item.AwardItemParam = {i[3], i[4], i[5]};
    }
    return list;
}

std::string Text(const net::CSBootyAwardList& list) {
    // Each entry becomes "type/id x count (p0,p1,p2)" without the inner spaces, followed by one
    // space. AwardItemCnt is used as it stands, which suits merged results, whose count stays
    // within 0 to 32.
    std::string out;
    for (int32_t i = 0; i < list.AwardItemCnt; ++i) {
        const auto& item = list.AwardItem[static_cast<size_t>(i)];
        out += std::to_string(item.AwardItemType) + "/" + std::to_string(item.AwardItemID) + "x" +
               std::to_string(item.AwardItemCnt) + "(" + std::to_string(item.AwardItemParam[0]) + "," +
               std::to_string(item.AwardItemParam[1]) + "," + std::to_string(item.AwardItemParam[2]) + ") ";
    }
    return out;
}

TEST(ItemHelperMerge, AwardListsMergeByKey) {
    struct Case {
        std::unique_ptr<net::CSBootyAwardList> list;
        std::string merged;
    };
    Case cases[] = {
        // All gold becomes one entry whatever its id; items merge with the same id and parameters.
        {Awards({{2, 1, 100, 0, 0, 0}, {2, 5, 50, 0, 0, 0}, {1, 7, 1, 1, 0, 0}, {1, 7, 2, 1, 0, 0}, {1, 7, 1, 2, 0, 0}}),
         "2/1x150(0,0,0) 1/7x3(1,0,0) 1/7x1(2,0,0) "},
        // Each parameter stands apart in the key: (1,10,0) is not (11,0,0).
        {Awards({{1, 7, 1, 1, 10, 0}, {1, 7, 1, 11, 0, 0}}), "1/7x1(1,10,0) 1/7x1(11,0,0) "},
        // The id and the parameters stay apart: id 7 with (10,0,0) is not id 71 with (0,0,0).
        {Awards({{1, 7, 1, 10, 0, 0}, {1, 71, 1, 0, 0, 0}}), "1/7x1(10,0,0) 1/71x1(0,0,0) "},
        {Awards({}), ""},
        // Counts from the server sum as the client's integers do: past the top they wrap.
        {Awards({{1, 7, 2147483647, 0, 0, 0}, {1, 7, 2, 0, 0, 0}}), "1/7x-2147483647(0,0,0) "},
    };
    for (const Case& c : cases) EXPECT_EQ(Text(*ItemHelper::MergeBootyList(*c.list)), c.merged);
}

TEST(ItemHelperMerge, TwoListsAndBounds) {
    // Two null lists still give a list object, so callers can read the count without a null check.
    EXPECT_EQ(ItemHelper::MergeTwoBootyList(nullptr, nullptr)->AwardItemCnt, 0);
    auto a = Awards({{3, 0, 5, 0, 0, 0}});
    auto b = Awards({{3, 9, 6, 0, 0, 0}, {1, 7, 1, 0, 0, 0}});
    // Type 3 is a currency, so ids 0 and 9 do not keep the entries apart: 5 and 6 add up to 11
    // under the first list's id.
    EXPECT_EQ(Text(*ItemHelper::MergeTwoBootyList(a.get(), b.get())), "3/0x11(0,0,0) 1/7x1(0,0,0) ");
    // A negative count reads nothing.
    b->AwardItemCnt = -4;
    // The entries of the second list are still filled in; the negative count alone keeps them out.
    EXPECT_EQ(Text(*ItemHelper::MergeTwoBootyList(a.get(), b.get())), "3/0x5(0,0,0) ");
}

TEST(ItemHelperMerge, MoreThan32KeysKeepTheFirst32) {
    // This level holds for this test; its last line sets 20 again.
    DLogger::SetLevel(31);
    auto sink = KyvGame::testing::InstallDLogSink();
    auto a = std::make_unique<net::CSBootyAwardList>();
    auto b = std::make_unique<net::CSBootyAwardList>();
    for (int32_t i = 0; i < 32; ++i) {
        a->AwardItem[static_cast<size_t>(i)].AwardItemType = 1;
        a->AwardItem[static_cast<size_t>(i)].AwardItemID = i;
        b->AwardItem[static_cast<size_t>(i)].AwardItemType = 1;
        // Ids 0 to 15 repeat those of the first list, and 116 to 131 are new. With the result
        // already full, the first 16 still find their entries and the other 16 are dropped.
        b->AwardItem[static_cast<size_t>(i)].AwardItemID = i < 16 ? i : 100 + i;
    }
    a->AwardItemCnt = 32;
    // A count past the record reads only its 32 entries.
    b->AwardItemCnt = 40;
    auto merged = ItemHelper::MergeTwoBootyList(a.get(), b.get());
    EXPECT_EQ(merged->AwardItemCnt, 32);
    // The last place still belongs to the first list, so no later key has replaced an entry.
    EXPECT_EQ(merged->AwardItem[31].AwardItemID, 31);
    // The counts were left at 0, so the shared keys add 0 to 0.
    EXPECT_EQ(merged->AwardItem[0].AwardItemCnt, 0);
    // One line per dropped entry gives 16; the shared keys must not log anything.
    EXPECT_EQ(std::count_if(sink->events.begin(), sink->events.end(),
                            [](const auto& e) { return e.Message.find("merged award list is full") != std::string::npos; }),
              16);
    DLogger::SetLevel(20);
}

class ItemHelperTest : public SessionFixture {};

TEST_F(ItemHelperTest, MergedBootyRowsLeaveTheTableAlone) {
    Login(3);
    // A merge that added into the table's own rows would pass the first round and show larger sums
    // in the second.
    for (int round = 0; round < 2; ++round) {
        ItemHelper::MergedBootyRows rows = ItemHelper::GetMergeBootyConfigDic(600);
        ASSERT_EQ(rows.size(), 2u);
        // Key 2 is a currency type and key 7 an item id; both share one key column.
        EXPECT_EQ(rows[0].first, 2);
        EXPECT_EQ(rows[0].second->AwardCnt, 15);
        EXPECT_EQ(rows[0].second->ItemCnt, 150);
        EXPECT_EQ(rows[1].first, 7);
        EXPECT_EQ(rows[1].second->AwardCnt, 5);
        EXPECT_EQ(rows[1].second->ItemCnt, 3);
    }
    // An id without booty rows gives an empty list, not an error.
    EXPECT_TRUE(ItemHelper::GetMergeBootyConfig(12345).empty());
}

TEST_F(ItemHelperTest, UsableCountOfAStack) {
    PlayerData& player = Login(3);
    auto bag = std::make_unique<net::CSBagData>();
    // Each tuple is bag id, item id and count; the three stacks stand for an item used in
    // multiples, one used singly and one without a config.
    for (auto [gid, item, count] : {std::tuple{1u, uint32_t{kHeroBox}, 7u}, std::tuple{2u, uint32_t{kPlainItem}, 4u},
                                    std::tuple{3u, 999u, 6u}}) {
        net::CSItemData& e = bag->ItemData[static_cast<size_t>(bag->ItemCnt++)];
        e.ItemGID = gid;
        e.ItemID = item;
        e.StackCnt = count;
        e.ItemType = 1;
    }
    player.UpdateRoleBagData(*bag);
    // The expected numbers follow from the stacks: 7 hero boxes at 5 per opening make 1 use with a
    // multiple of 5, and 4 plain items make 4 uses with none.
    struct Case {
        uint32_t gid;
        uint32_t usable;
        uint32_t multi;
    };
    // Item 999 has no config: it keeps the record's count of 0 and no multiple.
    for (const Case& c : {Case{1, 1, 5}, Case{2, 4, 0}, Case{3, 0, 0}}) {
        // Starts at 99 so that an expected 0 proves the call wrote it.
        uint32_t multi = 99;
        EXPECT_EQ(ItemHelper::GetItemCanUseCount(*player.GetItemDataByGID(c.gid), multi), c.usable) << c.gid;
        EXPECT_EQ(multi, c.multi) << c.gid;
    }
}

TEST_F(ItemHelperTest, HeroRoomBeforeBoxesAndAwards) {
    EXPECT_FALSE(ItemHelper::CheckOpenBoxDropHeroIsEligible(kHeroBox, 10)) << "no player";
    Login(3);
    // Without the hero roster nothing may be opened, whatever the box holds.
    EXPECT_FALSE(ItemHelper::CheckOpenBoxDropHeroIsEligible(kHeroBox, 10));
    EXPECT_FALSE(ItemHelper::CheckOpenBoxDropHeroIsEligible(kItemBox, 10));
    // Even an item that is no box is refused here, because the free slots are asked for before the
    // kind of item.
    EXPECT_FALSE(ItemHelper::CheckOpenBoxDropHeroIsEligible(kPlainItem, 1));
    int32_t heroes = 8;
    PlayerDataHooks::HeroBagSize = [] { return 10; };
    // The hook reads the variable when it is called, so setting the number of owned heroes is
    // enough to change the room for the next case.
    PlayerDataHooks::HeroCount = [&] { return heroes; };
    struct Case {
        uint32_t item;
        uint32_t open;
        int32_t owned;
        bool eligible;
    };
    const Case cases[] = {
        {kHeroBox, 10, 8, true},   // 10 boxes, need 5 each: 2 heroes into 2 free slots
        {kHeroBox, 10, 9, false},  // 1 free slot
        {kHeroBox, 4, 10, true},   // less than one box opens nothing
        {kItemBox, 100, 10, true}, // not a hero box
        {kPlainItem, 1, 10, true}, // not a box
        {999, 1, 0, false},        // no config
    };
    for (const Case& c : cases) {
        // With a bag of 10, the free slots of a case are 10 minus its owned heroes.
        heroes = c.owned;
        EXPECT_EQ(ItemHelper::CheckOpenBoxDropHeroIsEligible(c.item, c.open), c.eligible) << c.item << "/" << c.owned;
    }
    heroes = 8;
    // Two slots are free: two heroes fit, and the 50 of type 2 take no room.
    EXPECT_TRUE(ItemHelper::CheckAttachDropHeroIsEligible(*Awards({{5, 1, 2, 0, 0, 0}, {2, 0, 50, 0, 0, 0}})));
    // Hero entries add up across different ids: 2 and 1 need three slots.
    EXPECT_FALSE(ItemHelper::CheckAttachDropHeroIsEligible(*Awards({{5, 1, 2, 0, 0, 0}, {5, 2, 1, 0, 0, 0}})));
}

class ActorHelperTest : public SessionFixture {};

TEST_F(ActorHelperTest, FixedAnswersWithoutARole) {
    // Needing 0 is refused without a role, while the same need passes once a player is logged in.
    EXPECT_FALSE(ActorHelper::CheckItemEnough(kPlainItem, 0, true));
    EXPECT_FALSE(ActorHelper::CheckCurrencyEnough(2, 0, true));
    EXPECT_EQ(ActorHelper::GetItemCountByItemId(kPlainItem), 0);
    EXPECT_EQ(ActorHelper::GetPlayerLevel(), 0u);
    EXPECT_EQ(ActorHelper::GetCurUnlockLevelID(1, 1), 1);
    EXPECT_EQ(ActorHelper::GetMaxPassStage(1001, 1), 1);
    EXPECT_EQ(ActorHelper::GetMaxPassChapterID(1, 1), 1);
    const ActorHelper::MoneyConsumed one[] = {{2, 1}};
    EXPECT_FALSE(ActorHelper::CheckMultiCurrencyEnough(one, false));
    EXPECT_FALSE(ActorHelper::CheckCanChangeName(true));
    // Several calls above pass true, yet just one tip may be recorded for all of them.
    EXPECT_EQ(tips, (Lines{"id:20330001"}));
}

TEST_F(ActorHelperTest, StarViewCountsAndActorsWithoutThePresentation) {
    struct Case {
        uint32_t star, shown;
    } cases[] = {{1, 1}, {6, 3}, {4, 0}, {0, 0}};
    // The shown number does not simply grow with the star value: 6 shows 3, while 4 and 0 show
    // none.
    for (const Case& c : cases) EXPECT_EQ(ActorHelper::GetHeroStarViewCount(c.star), c.shown) << c.star;
    // Before the battle presentation answers, there is no actor and no effect.
    ActorHelperHooks::Reset();
    // Role id 3 is what the owner hook further down returns for actor 10, which makes that actor
    // the player's own.
    Login(3);
    EXPECT_FALSE(ActorHelper::IsSelfHeroActor(1));
    // A missing monster config falls back to the common monster path instead of an empty one.
    EXPECT_EQ(ActorHelper::GetActorResPath(nullptr), ActorHelper::MonsterResPath);
    EXPECT_EQ(ActorHelper::CreateEffect(nullptr, "Effect/x", 1, 0, 0), nullptr);
    EXPECT_FALSE(ActorHelper::CreateFashionKindEffectByEffID(nullptr, 1, 0, nullptr));
    // The owner's role id decides.
    ActorHelperHooks::HeroActorOwnerRoleId = [](uint32_t id) -> std::optional<uint64_t> {
        if (id == 10) return 3;
        if (id == 11) return 4;
        // An actor without a known owner counts as not the player's own, just like one with
        // another owner.
        return std::nullopt;
    };
    EXPECT_TRUE(ActorHelper::IsSelfHeroActor(10));
    EXPECT_FALSE(ActorHelper::IsSelfHeroActor(11));
    EXPECT_FALSE(ActorHelper::IsSelfHeroActor(12));
    // The hooks are shared by all tests of the program, so this one does not leave its owner
    // lookup behind.
    ActorHelperHooks::Reset();
}

TEST_F(ActorHelperTest, OnlyABossRowIsABoss) {
    EXPECT_FALSE(ActorHelper::IsBossMonsterActor(nullptr));
    // Type 3 is listed to show that the test is for exactly 2, not for 2 and above.
    struct Case {
        uint8_t type;
        bool boss;
    } cases[] = {{0, false}, {1, false}, {2, true}, {3, false}};
    for (const Case& c : cases) {
        ResDef::MonsterCfg cfg;
        cfg.MonsterType = c.type;
        EXPECT_EQ(ActorHelper::IsBossMonsterActor(&cfg), c.boss) << int(c.type);
    }
}

TEST_F(ActorHelperTest, ItemAndCurrencyChecks) {
    PlayerData& player = Login(3);
    // Hooks and event listeners write to one list, so the final comparison checks which windows
    // opened and in which order.
    Lines opened;
    PlayerDataHooks::OpenGetItemTips = [&](uint32_t item, uint32_t have, const std::function<void()>&) {
        opened.push_back("tips:" + std::to_string(item) + "," + std::to_string(have));
    };
    PlayerDataHooks::OpenGoldQuickBuy = [&] { opened.push_back("gold"); };
    EventLog shop;
    GameEvent::AddListener(IShopUI_Event::ShowQuickBuyUI(), EventListener::Callable(&shop, [&] { opened.push_back("diamond"); }));
    GameEvent::AddListener(IShopUI_Event::ShowShopBuyGoodsUIById(), EventListener::Callable(&shop, [&](int32_t id, int32_t n) {
                               opened.push_back("shop:" + std::to_string(id) + "," + std::to_string(n));
                           }));
    auto bag = std::make_unique<net::CSBagData>();
    // Three stacks of 4 make 12, so a need of 12 passes only if the stacks are added up, and 13 is
    // one too many.
    for (uint32_t gid : {1u, 2u, 3u}) {
        net::CSItemData& e = bag->ItemData[static_cast<size_t>(bag->ItemCnt++)];
        e.ItemGID = gid;
        e.ItemID = kPlainItem;
        e.StackCnt = 4;
        e.ItemType = 1;
    }
    player.UpdateRoleBagData(*bag);
    EXPECT_TRUE(ActorHelper::CheckItemEnough(kPlainItem, 12, true));
    EXPECT_TRUE(ActorHelper::CheckItemEnough(kMaterial, 0, true)) << "nothing needed";
    EXPECT_FALSE(ActorHelper::CheckItemEnough(kPlainItem, 13, false));
    EXPECT_FALSE(ActorHelper::CheckItemEnough(kPlainItem, 13, true));
    // The quick-buy way asks the shop for the 13 needed, while the tips window gets the 12 owned.
    EXPECT_FALSE(ActorHelper::CheckItemEnoughByQuickBuy(kPlainItem, 13, true));
    // Short of gold and of diamonds: only the first window opens.
    const ActorHelper::MoneyConsumed costs[] = {{2, 5}, {3, 5}};
    EXPECT_FALSE(ActorHelper::CheckMultiCurrencyEnough(costs, true));
    // No costs at all count as affordable.
    EXPECT_TRUE(ActorHelper::CheckMultiCurrencyEnough({}, true));
    // The call with false has left no entry, and neither has the diamond window.
    EXPECT_EQ(opened, (Lines{"tips:7,12", "shop:7,13", "gold"}));
}

TEST_F(ActorHelperTest, RenameLimitPerDay) {
    PlayerData& player = Login(3);
    EXPECT_TRUE(ActorHelper::CheckCanChangeName(true));
    // One rename already uses up the day. Both calls below refuse, but only the one with true
    // shows a tip.
    player.DailyRoleRenameCount = 1;
    EXPECT_FALSE(ActorHelper::CheckCanChangeName(false));
    EXPECT_TRUE(tips.empty());
    EXPECT_FALSE(ActorHelper::CheckCanChangeName(true));
    EXPECT_EQ(tips.size(), 1u);
}

}  // namespace
}  // namespace KyvGame::SessionTest
