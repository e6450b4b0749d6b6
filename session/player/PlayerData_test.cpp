/*
 * Each test logs a role in and feeds its PlayerData hand-built base, currency or bag records, then
 * checks the getters and a log of what was raised. Event listeners and the hooks set in SetUp
 * write to that same log, so comparing it whole also pins the order between them. Bag tests share
 * one consistency check that compares the item list, the GID map and the stack lists. Tests that
 * look at later changes clear the log or count from a baseline first, because it keeps growing for
 * the length of a test.
 */
#include <gtest/gtest.h>

#include "protocol/schema/Item.h"
#include "protocol/schema/Role.h"
#include "protocol/schema/RoleProfile.h"
#include "session/SessionTestUtil.h"
#include "session/player/GoodsInfo.h"
#include "session/player/PlayerData.h"
#include "session/player/PlayerDataHooks.h"

namespace KyvGame::SessionTest {
namespace {

using Lines = std::vector<std::string>;

class PlayerDataTest : public SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        // Listening starts before the login. The first test compares the whole log, so anything
        // Login raised on these events would show up as extra lines there.
        events.ListenAll();
        // Hook calls leave no event of their own, so each writes a word to the log and its place
        // among the events can be checked.
        PlayerDataHooks::RefreshTalentRedDot = [this] { events.Say("talentRed"); };
        PlayerDataHooks::UpdateDailyChallengeRedDot = [this] { events.Say("dailyRed"); };
        PlayerDataHooks::UpdateHeroDataUpLvState = [this] { events.Say("heroUpLv"); };
        player = &Login(77);
    }

    // Gives a fresh record per call, so a test can change one or two fields and apply the result
    // as a later record. Its role id matches the one SetUp logs in with.
    static std::unique_ptr<net::CSRoleBaseData> Base() {
        auto base = std::make_unique<net::CSRoleBaseData>();
        base->RoleID = 77;
        base->RoleName = "hero";
        base->Level = 3;
        base->FightVal = 900;
        base->Gold = 100;
        base->Diamond = 5;
        base->Stma = 40;
        base->Exp = 12;
        base->Head = 4;
        base->HeadSex = 1;
        base->Sex = 1;
        return base;
    }

    // Applies bag entries {gid, item id, count} as one record.
    void Bag(std::initializer_list<std::array<uint32_t, 3>> entries, bool isOld = false, bool isAll = false) {
        auto bag = std::make_unique<net::CSBagData>();
        bag->IsOld = isOld ? 1 : 0;
        bag->IsAll = isAll ? 1 : 0;
        for (const auto& e : entries) {
            // The post-increment picks the slot and raises the count in one step, so entries keep
            // the order of the list. The list must fit the record's array, as nothing here checks
            // it.
            net::CSItemData& item = bag->ItemData[static_cast<size_t>(bag->ItemCnt++)];
            item.ItemGID = e[0];
            item.ItemID = e[1];
            item.StackCnt = e[2];
            // The type is the same for every entry, so differences between items in these tests
            // come from the item id alone.
            item.ItemType = 1;
        }
        player->UpdateRoleBagData(*bag);
    }

    // The bag invariant: GID map and stack lists hold the same items, and no stack list is empty.
    void ExpectBagConsistent() const {
        // The first loop proves that every listed item is in both indexes. The second counts the
        // GID map, and equal sizes then rule out a mapped item that is not listed, or one listed
        // twice. An item id with nothing left is reached by neither loop, so tests check
        // separately that its look-up is null.
        size_t stacked = 0;
        for (const GoodsInfoPtr& info : player->GetAllBagItemDatas()) {
            EXPECT_EQ(player->GetItemDataByGID(info->ItemCSData().ItemGID), info);
            const auto* stacks = player->GetBagItemByItemID(info->ItemCSData().ItemID);
            ASSERT_NE(stacks, nullptr);
            // Compares the shared pointers, so an equal copy in the stack list would not pass; it
            // has to be the same object.
            EXPECT_NE(std::find(stacks->begin(), stacks->end(), info), stacks->end());
        }
        for (const auto& [gid, info] : player->GetRoleBagData()) {
            const auto* stacks = player->GetBagItemByItemID(info->ItemCSData().ItemID);
            ASSERT_NE(stacks, nullptr);
            EXPECT_FALSE(stacks->empty());
            stacked += 1;
        }
        EXPECT_EQ(stacked, player->GetAllBagItemDatas().size());
    }

    EventLog events;
    PlayerData* player = nullptr;
};

TEST_F(PlayerDataTest, FirstBaseRecordRaisesInOrderAndStoresFightSilently) {
    player->UpdateRoleBaseData(*Base(), false);
    // Pairs are old and new value, so the first record counts up from 0. The talent refresh
    // appears twice, once for the level and once for the gold. There is no Fight line, although
    // the value is stored, because the record is applied with isDirty false.
    EXPECT_EQ(events.lines, (Lines{"Name", "Level", "talentRed", "Sex", "Diamond:0,5", "Currency:3,0,5", "Gold:0,100",
                                   "Currency:2,0,100", "talentRed", "Power:0,40", "Currency:1,0,40", "dailyRed",
                                   "Exp:0,12", "Head", "heroUpLv"}));
    EXPECT_EQ(player->FightVal, 900u);
    EXPECT_TRUE(player->Inited());
    // Head 4 and head sex 1 pack into one number: 4 shifted up by 32 bits, with 1 in the low half.
    EXPECT_EQ(player->HeadInfo().HeadID, (4ull << 32) | 1u);
    EXPECT_FALSE(player->HeadInfo().IsCustom);
}

TEST_F(PlayerDataTest, ANewLevelIsToldToThePlatform) {
    PhoneScope phone;
    player->UpdateRoleBaseData(*Base(), false);
    player->UpdateRoleBaseData(*Base(), true);
    auto next = Base();
    next->Level = 4;
    player->UpdateRoleBaseData(*next, true);
    using Messages = std::vector<std::pair<int32_t, std::string>>;
    // Levels 3, 3 and 4 give two messages: the step from 0 to 3 and the step from 3 to 4. The
    // repeated record sends nothing.
    EXPECT_EQ(phone.DealMessages(), (Messages{{5, "3"}, {5, "4"}}));
    EXPECT_EQ(player->Level(), 4u);
}

TEST_F(PlayerDataTest, LaterRecordsRaiseOnlyWhatChanged) {
    player->UpdateRoleBaseData(*Base(), false);
    events.lines.clear();
    // The same record again: only the roster's closing check, which raises the hero event.
    player->UpdateRoleBaseData(*Base(), true);
    EXPECT_EQ(events.lines, (Lines{"heroUpLv"}));
    events.lines.clear();
    auto changed = Base();
    changed->Gold = 150;
    changed->FightVal = 1000;
    // A head id of 0 is what turns IsCustom on; the base record's head 4 leaves it off.
    changed->Head = 0;
    player->UpdateRoleBaseData(*changed, true);
    // Fight is raised this time, with 900 as its old value, since the record is dirty. Diamond,
    // stamina and experience are unchanged and stay out of the log.
    EXPECT_EQ(events.lines,
              (Lines{"Fight:900,1000", "Gold:100,150", "Currency:2,100,150", "talentRed", "Head", "heroUpLv"}));
    EXPECT_TRUE(player->HeadInfo().IsCustom);
}

TEST_F(PlayerDataTest, OtherCurrenciesStoreAndRaise) {
    auto data = std::make_unique<net::CSNotifyCurrencyData>();
    for (auto [type, value] : {std::pair{11u, 4u}, std::pair{14u, 9u}, std::pair{8u, 3u}, std::pair{19u, 2u}}) {
        net::CSCurrencyDataEntry& e = data->CurrencyList[data->CurrencyCnt++];
        e.CurrencyType = type;
        e.CurrencyValue = value;
    }
    player->UpdateRoleOtherCurrencyData(data.get());
    // The null record is applied before the log is compared, so it must add no line.
    player->UpdateRoleOtherCurrencyData(nullptr);
    // Types 11 and 14 raise an event of their own ahead of the general one, while 8 and 19 raise
    // just the general one. The order follows the entries of the record.
    EXPECT_EQ(events.lines, (Lines{"HeroSoul", "Other:11,4", "Lottery:0,9", "Other:14,9", "Other:8,3", "Other:19,2"}));
    PlayerDataHooks::TalentPoint = [] { return 33u; };
    struct Case {
        int32_t type;
        uint32_t money;
    };
    // Type 8 was announced with value 3 but reads as 0 here, so an event for a type does not mean
    // GetMoney knows it. Type 9 is not stored: its 33 comes from the talent hook at the time of
    // the call.
    for (const Case& c : {Case{11, 4}, Case{14, 9}, Case{19, 2}, Case{8, 0}, Case{5, 0}, Case{9, 33}, Case{21, 0}}) {
        EXPECT_EQ(player->GetMoney(c.type), c.money) << c.type;
    }
}

TEST_F(PlayerDataTest, BagKeepsBothIndexesInStep) {
    Bag({{1, kPlainItem, 3}, {2, kPlainItem, 4}, {3, kMaterial, 1}});
    ExpectBagConsistent();
    // The count is summed over stacks: 3 in GID 1 plus 4 in GID 2.
    EXPECT_EQ(player->GetItemCountByItemId(kPlainItem), 7);
    // Count 0 for an unknown GID changes nothing; for a held one the item leaves both maps.
    Bag({{9, kPlainItem, 0}, {1, kPlainItem, 0}});
    ExpectBagConsistent();
    EXPECT_EQ(player->GetItemCountByItemId(kPlainItem), 4);
    Bag({{2, kPlainItem, 0}});
    ExpectBagConsistent();
    // The last stack takes its list with it, so callers get null and not an empty list.
    EXPECT_EQ(player->GetBagItemByItemID(kPlainItem), nullptr);
    EXPECT_EQ(player->GetAllBagItemDatas().size(), 1u);
    // Items without a config are kept under their own GID and item id, so they do not collide.
    Bag({{20, 999, 1}, {21, 998, 2}});
    ExpectBagConsistent();
    EXPECT_NE(player->GetItemDataByGID(20), player->GetItemDataByGID(21));
    EXPECT_EQ(player->GetAllBagItemDatas().size(), 3u);
    Bag({{20, 999, 0}});
    ExpectBagConsistent();
    EXPECT_EQ(player->GetItemDataByGID(20), nullptr);
    // An empty record changes nothing.
    Bag({});
    EXPECT_EQ(player->GetAllBagItemDatas().size(), 2u);
}

// A tip window or a list that still holds an item when the server takes it out of the bag sees the
// item cleared, not freed.
TEST_F(PlayerDataTest, AnItemLeavingTheBagIsClearedInPlaceForItsHolders) {
    Bag({{1, kPlainItem, 3}});
    GoodsInfoPtr held = player->GetItemDataByGID(1);
    // The list is a copy of the pointers, not a view of the bag, so it still has its one entry
    // after the removal below.
    std::vector<GoodsInfoPtr> list = player->GetAllBagItemDatas();
    ASSERT_NE(held, nullptr);
    EXPECT_FALSE(GoodsInfo::IsNull(held.get()));
    Bag({{1, kPlainItem, 0}});
    EXPECT_EQ(player->GetItemDataByGID(1), nullptr);
    EXPECT_TRUE(GoodsInfo::IsNull(held.get()));
    EXPECT_EQ(held->ItemType(), net::ItemType::ITEM_ALL);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0], held);
    // The same GID arriving again is a new item; the old holder keeps the cleared one.
    Bag({{1, kPlainItem, 2}});
    // Because held keeps the old object alive, the new item cannot land at the same address, and
    // the pointers differ only if a new object was made.
    EXPECT_NE(player->GetItemDataByGID(1), held);
    EXPECT_TRUE(GoodsInfo::IsNull(held.get()));
}

// 40 dirty records of 1,024 new boxes each, then records that take them out: the bag stops at its
// bound, the new-item record is saved once per record (not once per item), and the indexes agree.
TEST_F(PlayerDataTest, ADirtyBagFloodStaysBoundedAndSavesOncePerRecord) {
    // Builds a record of boxes with consecutive GIDs, so each record brings items the bag has not
    // seen. A stack of 0 takes the same range out again.
    auto record = [&](uint32_t firstGid, uint32_t count, uint32_t stack) {
        auto bag = std::make_unique<net::CSBagData>();
        for (uint32_t k = 0; k < count; ++k) {
            net::CSItemData& item = bag->ItemData[static_cast<size_t>(bag->ItemCnt++)];
            item.ItemGID = firstGid + k;
            item.ItemID = kNormalBox;
            item.StackCnt = stack;
            item.ItemType = 1;
        }
        player->UpdateRoleBagData(*bag);
    };
    const auto saves = [&] { return std::count(events.lines.begin(), events.lines.end(), "NewItem"); };
    const uint32_t perRecord = static_cast<uint32_t>(net::CSBagData().ItemData.size());
    // Baseline for the counts below, which leaves out saves logged earlier.
    const auto before = saves();
    for (uint32_t r = 0; r < 40; ++r) {
        record(1 + r * perRecord, perRecord, 1);
        // Checked after each record, so a bag that overshoots and is trimmed later would still
        // fail.
        ASSERT_LE(player->GetRoleBagData().size(), PlayerData::kMaxBagItems);
    }
    EXPECT_EQ(player->GetRoleBagData().size(), PlayerData::kMaxBagItems);
    EXPECT_LE(saves() - before, 40);
    // With 1,024 entries per record the first four fill the bag with GIDs 1 to 4096. GID 4097
    // opens the fifth record and is the first one left out.
    EXPECT_EQ(player->GetItemDataByGID(static_cast<uint32_t>(PlayerData::kMaxBagItems) + 1), nullptr);
    ExpectBagConsistent();
    // Four removal records, starting at GIDs 1, 1025, 2049 and 3073, empty the bag. Together with
    // the 40 above they explain the limit of 44 saves below, which depends on the record size.
    for (uint32_t gid = 1; gid <= PlayerData::kMaxBagItems; gid += perRecord) record(gid, perRecord, 0);
    EXPECT_TRUE(player->GetRoleBagData().empty());
    EXPECT_TRUE(player->GetAllBagItemDatas().empty());
    EXPECT_EQ(player->GetBagItemByItemID(kNormalBox), nullptr);
    EXPECT_FALSE(NewItemSaveDataMgr::Instance().IsNew(1));
    EXPECT_LE(saves() - before, 44);
}

// A GID moved to another item and back within one record ends in its first item's list once.
TEST_F(PlayerDataTest, AGidMovedAwayAndBackInOneRecordKeepsOnePlace) {
    Bag({{1, kPlainItem, 3}, {2, kPlainItem, 1}});
    // Entries take effect in order: GID 1 goes to the material, returns to the plain item, and
    // then GID 2 leaves. A place left behind by the first move would make the plain list two long.
    Bag({{1, kMaterial, 3}, {1, kPlainItem, 3}, {2, kPlainItem, 0}});
    ExpectBagConsistent();
    ASSERT_NE(player->GetBagItemByItemID(kPlainItem), nullptr);
    EXPECT_EQ(player->GetBagItemByItemID(kPlainItem)->size(), 1u);
    EXPECT_EQ(player->GetBagItemByItemID(kMaterial), nullptr);
    EXPECT_EQ(player->GetItemCountByItemId(kPlainItem), 3);
}

TEST_F(PlayerDataTest, NewItemMarks) {
    Bag({{1, kNormalBox, 1}}, true);
    EXPECT_FALSE(NewItemSaveDataMgr::Instance().IsNew(1)) << "old items are never new";
    Bag({{1, kNormalBox, 1}});
    EXPECT_FALSE(NewItemSaveDataMgr::Instance().IsNew(1)) << "a count that did not grow";
    // The count goes from 1 to 2, and growth marks an item the bag already held, even one that
    // first arrived as old.
    Bag({{1, kNormalBox, 2}});
    EXPECT_TRUE(NewItemSaveDataMgr::Instance().IsNew(1));
    Bag({{2, kNormalBox, 1}, {3, kPlainItem, 1}, {4, kBoxNeed10, 1}});
    EXPECT_TRUE(NewItemSaveDataMgr::Instance().IsNew(2));
    EXPECT_FALSE(NewItemSaveDataMgr::Instance().IsNew(3)) << "not a box";
    EXPECT_FALSE(NewItemSaveDataMgr::Instance().IsNew(4)) << "opened in batches";
    Bag({{1, kNormalBox, 0}});
    EXPECT_FALSE(NewItemSaveDataMgr::Instance().IsNew(1));
    EXPECT_NE(std::count(events.lines.begin(), events.lines.end(), "NewItem"), 0);
}

TEST_F(PlayerDataTest, BadgeGoodsRefreshTheirBadgeOnPartialBags) {
    std::vector<std::vector<uint32_t>> refreshed;
    PlayerDataHooks::RefreshBadgeData = [&](const std::vector<uint32_t>& gids) { refreshed.push_back(gids); };
    Bag({{1, kBadgeGoods, 1}, {2, kPlainItem, 1}}, false, true);
    Bag({{1, kBadgeGoods, 2}, {2, kPlainItem, 2}, {3, kBadgeGoods, 0}});
    Bag({{2, kPlainItem, 3}});
    // The full bag refreshes nothing. The second record names badges 1 and 3, and 3 is reported
    // although its count of 0 puts nothing in the bag. The third names no badge, so there is no
    // call with an empty list.
    EXPECT_EQ(refreshed, (std::vector<std::vector<uint32_t>>{{1, 3}}))
        << "only partial bags, also for a skipped entry, once per record that names badges";
}

TEST_F(PlayerDataTest, BagTabsAndRedDots) {
    Bag({{1, kPlainItem, 1}, {2, kBadgeGoods, 1}, {3, kDebris, 1}, {4, kMaterial, 1}, {5, kForShow, 1}, {6, kBoxNeed10, 9}});
    auto ids = [](const std::vector<GoodsInfoPtr>& list) {
        std::vector<uint32_t> out;
        for (const GoodsInfoPtr& info : list) out.push_back(info->ItemGID());
        return out;
    };
    // Tabs keep arrival order. The badge goods appear under Prop, and the for-show item joins the
    // material in its tab.
    EXPECT_EQ(ids(player->GetGoodDatasByTapType(BagSystemTapType::Prop)), (std::vector<uint32_t>{1, 2, 6}));
    EXPECT_EQ(ids(player->GetGoodDatasByTapType(BagSystemTapType::Debris)), (std::vector<uint32_t>{3}));
    EXPECT_EQ(ids(player->GetGoodDatasByTapType(BagSystemTapType::Material)), (std::vector<uint32_t>{4, 5}));
    EXPECT_TRUE(player->GetGoodDatasByTapType(BagSystemTapType::Equip).empty());
    // A box that needs 10 with 9 held shows no dot; with 10 it does.
    EXPECT_FALSE(player->GetItemDataByGID(6)->HasRed());
    EXPECT_FALSE(player->CheckRedByTapType(BagSystemTapType::Prop));
    Bag({{6, kBoxNeed10, 10}});
    EXPECT_TRUE(player->CheckRedByTapType(BagSystemTapType::Prop));
}

TEST_F(PlayerDataTest, CurrencyChecksOpenTheRightHelp) {
    std::vector<std::string> opened;
    PlayerDataHooks::OpenGoldQuickBuy = [&] { opened.push_back("goldBuy"); };
    PlayerDataHooks::OpenGetItemTips = [&](uint32_t item, uint32_t have, const std::function<void()>&) {
        opened.push_back("itemTips:" + std::to_string(item) + "," + std::to_string(have));
    };
    GameEvent::AddListener(IShopUI_Event::ShowBuyPowerUI(), EventListener::Callable(&events, [&] { opened.push_back("buyPower"); }));
    GameEvent::AddListener(IShopUI_Event::ShowQuickBuyUI(), EventListener::Callable(&events, [&] { opened.push_back("quickBuy"); }));
    player->Gold = 10;
    // Holding exactly the amount needed is enough: 10 of 10 passes and 11 fails. With showTip
    // false the failure opens nothing.
    EXPECT_TRUE(player->CheckCurrencyEnough(2, 10, true));
    EXPECT_FALSE(player->CheckCurrencyEnough(2, 11, false));
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(player->CheckCurrencyEnough(2, 11, true));
    player->JingTie = 1;
    // This shortage gives both a tip and the item-source window, which is told the 1 already held.
    // Type 4 on the next line gives a tip alone.
    EXPECT_FALSE(player->CheckCurrencyEnough(17, 5, true));
    EXPECT_FALSE(player->CheckCurrencyEnough(4, 5, true));
    EXPECT_FALSE(player->CheckCurrencyEnough(3, 5, true));
    // Stamina with purchases left today opens the purchase window; with none, the tip.
    player->DailyBuyStmaCount = 1;
    EXPECT_FALSE(player->CheckCurrencyEnough(1, 5, true));
    player->DailyBuyStmaCount = 2;
    EXPECT_FALSE(player->CheckCurrencyEnough(1, 5, true));
    // Hook windows and event windows go into one list, so their order is checked together. Each
    // entry belongs to one failed check: gold, type 17, type 3, then stamina with a purchase left.
    EXPECT_EQ(opened, (Lines{"goldBuy", "itemTips:9017,1", "quickBuy", "buyPower"}));
    EXPECT_EQ(tips, (Lines{"short of 17", "short of 4", "id:21041004"}));
}

TEST_F(PlayerDataTest, NothingToSpendConfirmsWithoutADialog) {
    Lines calls;
    PlayerDataHooks::ShowCostConfirm = [&](int32_t, uint32_t, const std::function<void()>&) { calls.push_back("dialog"); };
    player->ShowConfirmUICostCurrency(3, 0, [&] { calls.push_back("confirm"); }, [&] { calls.push_back("close"); });
    // With an amount of 0 the close action runs first and the confirm action after it, both within
    // the call.
    EXPECT_EQ(calls, (Lines{"close", "confirm"}));
    player->ShowConfirmUICostCurrency(3, 5, [&] { calls.push_back("confirm"); }, nullptr);
    EXPECT_EQ(calls, (Lines{"close", "confirm", "dialog"}));
}

TEST_F(PlayerDataTest, DivisionPropertiesLiveInTheRoleRecord) {
    EXPECT_EQ(player->SaveDivisionID(), 1);
    player->SaveDivisionScore(42);
    ClientSaveData::Instance().Clear();
    // The score must survive Clear, so the setter has to put it where Clear does not reach, not
    // just in the object being cleared.
    EXPECT_EQ(player->SaveDivisionScore(), 42);
}

}  // namespace
}  // namespace KyvGame::SessionTest

namespace KyvGame::SessionTest {
namespace {

TEST_F(PlayerDataTest, RankedBoardAndBattleValuesStartEmptyAndOutliveRoleRecords) {
    EXPECT_EQ(player->DivisionID, 0);
    EXPECT_EQ(player->BestDivisionID, 0);
    EXPECT_EQ(player->UseQiPanID, 0u);
    EXPECT_EQ(player->PvpBattleNum, 0);
    EXPECT_EQ(player->HeroBoxKey, 0u);
    EXPECT_FALSE(player->NeedShowDivisionUpUI);
    EXPECT_TRUE(player->m_qipanList.empty());
    EXPECT_TRUE(player->m_newItemList.empty());
    // The features own these values: no base record or bag record of the role touches them.
    player->DivisionID = 3;
    player->BestDivisionID = 5;
    player->DivisionTotalScore = 1200;
    player->DivisionStar = 2;
    player->BestDivisionStar = 4;
    player->UseQiPanID = 9;
    player->DivisionBestScore = 1500;
    player->PvpWinBattleNum = 7;
    player->PvpBattleNum = 11;
    player->CoPveBestRound = 6;
    player->HeroBoxKey = 8;
    player->ScoreProtect = 1;
    player->NeedShowDivisionScoreEff = true;
    player->m_qipanList = {9, 12};
    player->UpdateRoleBaseData(*Base(), false);
    player->UpdateRoleBaseData(*Base(), true);
    // A full bag record is used here, the kind that describes the whole bag, after base records of
    // both the login and the dirty form.
    Bag({{1, 10, 2}}, false, true);
    EXPECT_EQ(player->DivisionID, 3);
    EXPECT_EQ(player->BestDivisionID, 5);
    EXPECT_EQ(player->DivisionTotalScore, 1200);
    EXPECT_EQ(player->DivisionStar, 2);
    EXPECT_EQ(player->BestDivisionStar, 4);
    EXPECT_EQ(player->UseQiPanID, 9u);
    EXPECT_EQ(player->DivisionBestScore, 1500);
    EXPECT_EQ(player->PvpWinBattleNum, 7);
    EXPECT_EQ(player->PvpBattleNum, 11);
    EXPECT_EQ(player->CoPveBestRound, 6);
    EXPECT_EQ(player->HeroBoxKey, 8u);
    EXPECT_EQ(player->ScoreProtect, 1u);
    EXPECT_TRUE(player->NeedShowDivisionScoreEff);
    EXPECT_EQ(player->m_qipanList, (std::vector<uint32_t>{9, 12}));
    // The stored division of the save record is another value.
    EXPECT_EQ(player->SaveDivisionID(), 1);
}

}  // namespace
}  // namespace KyvGame::SessionTest
