/*
 * Tests the fashion state, the activation conditions, the red point and the logout against a
 * sample table of three cloth rows. Most cases feed records into the one StyleDataMgr instance and
 * read the result back through its PlayerFashionData, so the fixture empties it before and after
 * each test. Record builds a server list, while a null record stands for the completion from the
 * table alone.
 */
#include "features/profile/fashion/FashionData.h"

#include <gtest/gtest.h>

#include "session/player/OtherPlayerData.h"

#include <memory>

#include "features/profile/ProfileTestUtil.h"
#include "config/schema/Head.h"
#include "protocol/schema/Fashion.h"

namespace KyvGame::ProfileTest {
namespace {

// The sample table: 9001 free cloth (default, parameter 215), 9002 made of two experience potions
// (1001), 9003 bought for 500 gold and listed only once owned or affordable.
class FashionDataTest : public ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        // The manager is a singleton that outlives each test, so fashions or UI flags left by
        // another test would otherwise show up in this one.
        Style().OnRoleLogout();
    }
    void TearDown() override {
        Style().OnRoleLogout();
        ProfileFixture::TearDown();
    }
    static StyleDataMgr& Style() { return StyleDataMgr::Instance(); }
    static PlayerFashionData& Data() { return Style().FashionData(); }
    struct Entry {
        int32_t id = 0;
        bool worn = false;
    };
    static std::unique_ptr<net::CSFashionData> Record(const std::vector<Entry>& entries) {
        auto r = std::make_unique<net::CSFashionData>();
        for (const Entry& e : entries) {
            // FashionCount serves as index and counter at once: the first entry goes to slot 0 and
            // leaves the count at 1. Nothing checks the bound, so the entries must fit into
            // FashionList.
            auto& f = r->FashionList[static_cast<size_t>(r->FashionCount++)];
            f.FashionID = e.id;
            f.IsWear = e.worn ? 1 : 0;
        }
        return r;
    }
};

TEST_F(FashionDataTest, AnotherPlayersProfileKeepsItsOwnFashionStateApartFromTheOwnPlayers) {
    // A failed ASSERT returns from the test early; the destructor resets the global hook in that
    // case too, so later tests do not inherit it.
    struct Restore {
        ~Restore() { OtherPlayerDataHooks::MakeFashionData = nullptr; }
    } restore;
    OtherPlayerDataHooks::MakeFashionData = [] { return std::make_unique<PlayerFashionData>(); };
    OtherPlayerData first;
    OtherPlayerData second;
    auto* firstFashion = dynamic_cast<PlayerFashionData*>(first.FashionData());
    auto* secondFashion = dynamic_cast<PlayerFashionData*>(second.FashionData());
    ASSERT_NE(firstFashion, nullptr);
    ASSERT_NE(secondFashion, nullptr);
    // The public record carries no fashions: a fresh profile holds none.
    EXPECT_FALSE(firstFashion->HasData());
    // Only the first profile is updated, so data shared between profiles, or with the own player,
    // would show in the two checks at the end.
    first.UpdateFashionData(*Record({{9002, true}}));
    const FashionInfoPtr coat = firstFashion->GetFashionInfoByID(9002);
    ASSERT_NE(coat, nullptr);
    EXPECT_TRUE(coat->IsWearing());
    EXPECT_EQ(firstFashion->GetWearingClothFashion(), 9002u);
    EXPECT_FALSE(secondFashion->HasData());
    EXPECT_FALSE(Data().HasData()) << "the own player's fashions are untouched";
}

TEST_F(FashionDataTest, AnEmptyFirstRecordLocksEveryRowAndALaterOneActivatesTheSameInfo) {
    Data().UpdateFashionData(Record({}).get());
    ASSERT_EQ(Data().GetAllLockFashionInfo().size(), 3u);
    EXPECT_EQ(Data().GetFashionInfosByFashionType(1, false).size(), 3u);
    EXPECT_TRUE(Data().GetFashionInfosByFashionType(1, true).empty());
    // All three fashions are locked, but nothing the player holds meets a condition yet.
    EXPECT_FALSE(Style().CheckFashionRedPoint());
    // Two potions are exactly what 9002 asks for, so the red point appears without another fashion
    // update: the condition is evaluated on each check.
    GiveItem(1001, 2);
    EXPECT_TRUE(Style().CheckFashionRedPoint());

    const FashionInfo* before = Data().GetFashionInfoByID(9002).get();
    Data().UpdateFashionData(Record({{9002, true}}).get());
    const FashionInfoPtr after = Data().GetFashionInfoByID(9002);
    // The address is compared because the lists share the object; a replaced info would leave the
    // type and locked lists with the old state.
    EXPECT_EQ(after.get(), before);
    EXPECT_TRUE(after->IsActive());
    EXPECT_TRUE(after->IsWearing());
    // Still in the locked list, but owned: no red point any more.
    EXPECT_EQ(Data().GetAllLockFashionInfo().size(), 3u);
    EXPECT_FALSE(Style().CheckFashionRedPoint());
    EXPECT_EQ(Data().GetWearingClothFashion(), 9002u);
    // Still three after the second update, so no info was filed twice under its type.
    EXPECT_EQ(Data().GetFashionInfosByFashionType(1, false).size(), 3u);
}

TEST_F(FashionDataTest, WithNothingWornTheDefaultClothOfTheParameterIsWorn) {
    Data().UpdateFashionData(nullptr);
    EXPECT_EQ(Data().GetWearingClothFashion(), 9001u);
    // The default is an answer of GetWearingClothFashion only; no info is marked as worn for it.
    EXPECT_TRUE(Data().GetWeaingFashionInfosByFashionType(1).empty());
}

TEST_F(FashionDataTest, AnOwnedFashionWithoutARowIsKeptInTypeZeroAndNeverActivates) {
    Data().UpdateFashionData(Record({{4444, false}}).get());
    const FashionInfoPtr info = Data().GetFashionInfoByID(4444);
    ASSERT_NE(info, nullptr);
    // Without a row the type reads as 0, so the info is found under that key and not among the
    // cloth fashions.
    EXPECT_EQ(Data().GetFashionInfosByFashionType(0, false).size(), 1u);
    ASSERT_NE(info->FashionCfgData(), nullptr);
    EXPECT_EQ(info->FashionCfgData()->FashionQuality(), 1u);
    // The 2 is FashionShowType::Hide, the fallback for a missing row.
    EXPECT_EQ(info->FashionCfgData()->ShowType(), 2);
    EXPECT_TRUE(info->FashionCfgData()->FashionName().empty());
    // It was reported, so it is not locked.
    EXPECT_EQ(Data().GetAllLockFashionInfo().size(), 3u);
    EXPECT_FALSE(PlayerFashionData::CheckCanActiveFashion(info.get()));
}

// Every push names other ids without a table row (what a broken or hostile server may send), beside
// one configured fashion: the configured infos stay, a rowless one lasts only while it is listed, and
// an update costs as much at the 4,000th push as at the 1,000th.
TEST_F(FashionDataTest, AFloodOfRecordsKeepsWhatTheLastListsAndCostsTheSameEachTime) {
    constexpr int32_t kPerPush = 100;
    auto record = [](uint32_t push) {
        auto r = std::make_unique<net::CSFashionData>();
        r->FashionList[0].FashionID = 9002;
        r->FashionList[0].IsWear = 1;
        // The ids of two pushes never overlap: push 1 lists 100101 to 100199, push 2 starts at
        // 100201. Slot 0 is taken by 9002, which leaves 99 ids without a row.
        for (int32_t i = 1; i < kPerPush; ++i) r->FashionList[static_cast<size_t>(i)].FashionID = static_cast<int32_t>(100000 + push * kPerPush + i);
        r->FashionCount = kPerPush;
        return r;
    };
    struct Kept {
        // The defaulted comparison covers all four numbers, so growth in any one of them fails the
        // test.
        size_t infos, typeZero, locked, work;
        bool operator==(const Kept&) const = default;
    };
    auto kept = [] {
        return Kept{Data().InfoCount(), Data().GetFashionInfosByFashionType(0, false).size(), Data().GetAllLockFashionInfo().size(),
                    Data().LastUpdateWork()};
    };
    Kept at1000{};
    for (uint32_t push = 1; push <= 4000; ++push) {
        Data().UpdateFashionData(record(push).get());
        // The role data's event completes the fashions once more.
        Data().UpdateFashionData(nullptr);
        // The work read here is that of the null update just before, since each update restarts
        // the count: 3 rows and 102 infos make 105.
        if (push == 1000) at1000 = kept();
    }
    const Kept at4000 = kept();
    EXPECT_TRUE(at4000 == at1000) << "infos " << at1000.infos << " -> " << at4000.infos << ", type 0 " << at1000.typeZero << " -> "
                                  << at4000.typeZero << ", work " << at1000.work << " -> " << at4000.work;
    // The three configured fashions and the last list's 99 without a row.
    EXPECT_EQ(at4000.infos, 3u + kPerPush - 1);
    EXPECT_EQ(at4000.typeZero, static_cast<size_t>(kPerPush - 1));
    // This is 499901, the first id without a row from push 3999; the next line looks for 500001
    // from the last push.
    EXPECT_EQ(Data().GetFashionInfoByID(100000 + 3999 * kPerPush + 1), nullptr) << "an id of an earlier list was kept";
    ASSERT_NE(Data().GetFashionInfoByID(100000 + 4000 * kPerPush + 1), nullptr);
    EXPECT_TRUE(Data().GetFashionInfoByID(9002)->IsWearing());
    EXPECT_EQ(Data().GetFashionInfosByFashionType(1, false).size(), 3u);

    // A configured fashion the server stops listing keeps its last values.
    Data().UpdateFashionData(Record({}).get());
    // An empty record removes all 99 infos without a row, yet 9002 stays active although it is no
    // longer listed.
    EXPECT_TRUE(Data().GetFashionInfoByID(9002)->IsActive());
    EXPECT_EQ(Data().InfoCount(), 3u);
    EXPECT_TRUE(Data().GetFashionInfosByFashionType(0, false).empty());
}

TEST_F(FashionDataTest, TheActivationConditionByKind) {
    Data().UpdateFashionData(nullptr);
    const FashionInfo* goods = Data().GetFashionInfoByID(9002).get();
    const FashionInfo* money = Data().GetFashionInfoByID(9003).get();
    const FashionInfo* none = Data().GetFashionInfoByID(9001).get();
    struct Case {
        uint32_t potions, gold;
        bool goods, money;
    };
    // The middle case lies one below each threshold, 1 of 2 potions and 499 of 500 gold, and the
    // last one meets both exactly, so the comparison has to include equality.
    const Case cases[] = {{0, 0, false, false}, {1, 499, false, false}, {2, 500, true, true}};
    uint32_t held = 0;
    for (const Case& c : cases) {
        // GiveItem adds to what is held, so only the difference is given: 0, then 1, then 1 more.
        if (c.potions > held) GiveItem(1001, c.potions - held);
        held = c.potions;
        Player().Gold = c.gold;
        EXPECT_EQ(PlayerFashionData::CheckCanActiveFashion(goods), c.goods) << c.potions;
        EXPECT_EQ(PlayerFashionData::CheckCanActiveFashion(money), c.money) << c.gold;
        // 9001 has neither an item nor a money condition, so it stays false however much the
        // player holds.
        EXPECT_FALSE(PlayerFashionData::CheckCanActiveFashion(none));
    }
}

TEST_F(FashionDataTest, IconsFollowTheBodyTypeAndSortingPutsWornThenOwnedFirst) {
    // The order before sorting is 9003, 9002 from the record and then 9001 from the table, so a
    // sort that did nothing would fail the checks below.
    Data().UpdateFashionData(Record({{9003, false}, {9002, true}}).get());
    const FashionConfigData* row = Data().GetFashionInfoByID(9002)->FashionCfgData();
    // Body type 0 is neither male nor female and has to give an empty icon, not the male one used
    // when there is no player.
    const std::pair<int32_t, const char*> bodies[] = {{1, "fashion_9002_m"}, {2, "fashion_9002_f"}, {0, ""}};
    for (const auto& [body, icon] : bodies) {
        Player().BodyType = body;
        EXPECT_EQ(row->FashionIcon(), icon) << body;
    }
    std::vector<FashionInfoPtr> list = Data().GetFashionInfosByFashionType(1, false);
    PlayerFashionData::SortFashionList(list);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->FashionID(), 9002u);
    EXPECT_EQ(list[1]->FashionID(), 9003u);
    EXPECT_EQ(list[2]->FashionID(), 9001u);
}

TEST_F(FashionDataTest, AFashionHeadUnlocksOnceItsFashionIsOwned) {
    // The head item keeps a pointer to this local row, so the row is declared first and outlives
    // it.
    ResDef::HeadConfig row;
    row.HeadID = 1099;
    row.UnlockType = 1;
    row.UnlockParam[0] = 9002;
    PlayerHeadItemParam head(HeadUIType::Head_IconPage, 1099, false);
    head.m_headConfig = &row;
    Data().UpdateFashionData(nullptr);
    EXPECT_FALSE(head.IsUnlock());
    // Listed but not worn is enough, so owning the fashion unlocks the head. The same head object
    // is asked again, so it reads the fashion state at the time of the call.
    Data().UpdateFashionData(Record({{9002, false}}).get());
    EXPECT_TRUE(head.IsUnlock());
}

TEST_F(FashionDataTest, LogoutClearsTheFashionsAndTheUiState) {
    Data().UpdateFashionData(Record({{9002, true}}).get());
    // All three parts of the state are set, because HoldsRoleData is true as soon as one is; its
    // false after the logout shows that each was reset.
    Style().IsInStyleFashionPage = true;
    Style().LastActiveFashionID = 9003;
    EXPECT_TRUE(Style().HoldsRoleData());
    Style().OnRoleLogout();
    EXPECT_FALSE(Style().HoldsRoleData());
    EXPECT_EQ(Data().GetFashionInfoByID(9002), nullptr);
    EXPECT_FALSE(Style().IsInStyleFashionPage);
    EXPECT_EQ(Style().LastActiveFashionID, 0u);
}

}  // namespace
}  // namespace KyvGame::ProfileTest
