// The badge tables and the badge data: ranges, recipes and skill lists of the sample tables; the
// complete and changes-only notifications, bag records and the badge red dots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/badges/BadgeConfigMgr.h"
#include "features/badges/BadgeDataMgr.h"
#include "features/badges/BadgeTestUtil.h"
#include "protocol/schema/Badge.h"
#include "protocol/schema/catalogue.h"

namespace KyvGame::BadgeTest {
namespace {

class BadgeTablesTest : public BadgeFixture {};

TEST_F(BadgeTablesTest, RangesRecipesAndSkillListsOfTheSampleTables) {
    BadgeConfigMgr& cfg = BadgeConfigMgr::Instance();
    // Quality 3 rolls attack 10 and 30 (in that order) and hit points 100 once.
    std::vector<std::string> ranges;
    for (const AttrDisplayInfo& info : cfg.GetAttrDisplayInfoByQuality(3)) ranges.push_back(info.strVal);
    EXPECT_EQ(ranges, (std::vector<std::string>{"10-30", "100-100"}));
    EXPECT_TRUE(cfg.GetAttrDisplayInfoByQuality(9).empty());

    struct Case {
        uint32_t material;
        int32_t result;
    };
    for (const Case& c : {Case{50101, 50201}, Case{50201, 50301}, Case{1001, 0}}) EXPECT_EQ(cfg.GetComposeItemID(c.material), c.result) << c.material;
    EXPECT_EQ(cfg.GetAllBadgeComposeMaterial(), (std::vector<int32_t>{50101, 50102, 50201}));

    auto ids = [&](int32_t gear) {
        std::vector<int32_t> out;
        for (const auto* row : cfg.GetGetHuiZhangSkillConfigListByGear(gear)) out.push_back(row->SkillID);
        return out;
    };
    EXPECT_EQ(ids(1), (std::vector<int32_t>{101, 102}));
    EXPECT_EQ(ids(2), (std::vector<int32_t>{201, 202}));
    EXPECT_TRUE(ids(3).empty());
    EXPECT_FALSE(cfg.GetHuiZhangRecastConfigs(9).has_value());
    ASSERT_TRUE(cfg.GetHuiZhangRecastConfigs(4).has_value());
    EXPECT_EQ(cfg.GetHuiZhangRecastConfigs(4)->size(), 2u);
}

// The sample quality 3 rolls attack 10 then 30 and hit points 100; the test turns the attack rows
// round and gives hit points a fraction for a while.
TEST_F(BadgeTablesTest, ARangeKeepsItsLimitsWhateverTheRowOrderAndWritesFractionsShort) {
    BadgeConfigMgr& cfg = BadgeConfigMgr::Instance();
    std::vector<ResDef::HuiZhangAttrConfig*> rows;
    for (const ResDef::HuiZhangAttrConfig* row : cfg.GetHuiZhangAttrConfigsByQuality(3))
        rows.push_back(const_cast<ResDef::HuiZhangAttrConfig*>(row));
    ASSERT_EQ(rows.size(), 3u);
    std::vector<float> saved;
    for (auto* row : rows) saved.push_back(row->AttrData.Value);
    struct Restore {
        std::vector<ResDef::HuiZhangAttrConfig*>& rows;
        std::vector<float>& saved;
        ~Restore() {
            for (size_t i = 0; i < rows.size(); ++i) rows[i]->AttrData.Value = saved[i];
        }
    } restore{rows, saved};
    // The attack rows (the first type seen) take 30 then 10; the hit point row takes 0.05.
    bool firstAttack = true;
    for (auto* row : rows) {
        if (row->AttrData.DataType != rows[0]->AttrData.DataType) {
            row->AttrData.Value = 0.05f;
        } else {
            row->AttrData.Value = firstAttack ? 30.0f : 10.0f;
            firstAttack = false;
        }
    }
    ASSERT_FALSE(firstAttack);
    std::vector<std::string> ranges;
    for (const AttrDisplayInfo& info : cfg.GetAttrDisplayInfoByQuality(3)) ranges.push_back(info.strVal);
    EXPECT_EQ(ranges, (std::vector<std::string>{"10-30", "0.05-0.05"}));
}

class BadgeDataTest : public BadgeFixture {};

TEST_F(BadgeDataTest, NotificationsReplaceOrRefreshTheStoredBadges) {
    BadgeDataMgr& data = BadgeDataMgr::Instance();
    Deliver(*BadgeNotify(true, {{1, {11, 50201, {11, 12}, {101}, false, 40}}, {2, {12, 50101, {1}, {}, true, 5}}}, {{11, {{101, 201}, {102}}}},
                         {{4, 3}}));
    BadgeParamPtr held = data.GetBadgeByHeroType(1);
    ASSERT_TRUE(held);
    EXPECT_EQ(held->ItemGID, 11u);
    EXPECT_EQ(held->BaseAttrIDList, (std::array<int32_t, 3>{11, 12, 0}));
    EXPECT_EQ(held->SkillIDList, (std::array<int32_t, 2>{101, 0}));
    EXPECT_EQ(held->wearHeroType, 1);
    EXPECT_TRUE(data.GetBadgeByHeroType(2)->IsLock);
    ASSERT_TRUE(data.GetBadgeRecastData(11));
    EXPECT_EQ(data.GetBadgeRecastData(11)->BadgeParams[0]->SkillIDList, (std::array<int32_t, 2>{101, 201}));
    EXPECT_EQ(data.GetBadgeRecastData(11)->BadgeParams[1]->ItemGID, 0u);
    EXPECT_EQ(data.GetBadgeRecastCnt(4), 3);
    EXPECT_EQ(data.GetBadgeRecastCnt(5), 0);

    // Changes only: the same object is refreshed, a GID of 0 takes hero type 2's badge off.
    Deliver(*BadgeNotify(false, {{1, {11, 50201, {11}, {202, 201}, true, 90}}, {2, {0, 0}}}, {}, {{5, 1}}));
    EXPECT_EQ(data.GetBadgeByHeroType(1).get(), held.get());
    EXPECT_EQ(held->SkillIDList, (std::array<int32_t, 2>{202, 201}));
    EXPECT_EQ(held->FightValue, 90u);
    EXPECT_EQ(data.GetBadgeByHeroType(2), nullptr);
    EXPECT_EQ(data.GetBadgeRecastCnt(4), 3);
    EXPECT_EQ(data.GetBadgeRecastCnt(5), 1);
    EXPECT_TRUE(data.CheckBadgeIsWear(11));

    // A complete notification without entries empties all three.
    Deliver(*BadgeNotify(true, {}));
    EXPECT_TRUE(data.GetAllWearBadge().empty());
    EXPECT_EQ(data.GetBadgeRecastData(11), nullptr);
    EXPECT_EQ(data.GetBadgeRecastCnt(5), 0);
}

TEST_F(BadgeDataTest, BagRecordsComeFromTheBagAndTheWornRecordWins) {
    BadgeDataMgr& data = BadgeDataMgr::Instance();
    BadgeBag({{21, 50101, {1, 2}, {101}, false, 7}, {22, 50301}});
    // A complete bag makes no records, the look-up builds them.
    BadgeParamPtr bagOne = data.GetBadgeParamByItemGID(21);
    ASSERT_TRUE(bagOne);
    EXPECT_EQ(bagOne->BadgeID, 50101);
    EXPECT_EQ(bagOne->wearHeroType, 0);
    EXPECT_EQ(bagOne->FightValue, 7u);
    EXPECT_EQ(data.GetBadgeParamByItemGID(999), nullptr);
    EXPECT_EQ(data.GetAllBagBadge().size(), 2u);
    Deliver(*BadgeNotify(true, {{3, {21, 50101, {1}, {}, false, 8}}}));
    EXPECT_EQ(data.GetBadgeParamByItemGID(21)->wearHeroType, 3);
    EXPECT_EQ(data.GetAllBagBadge().size(), 1u);
    // A display-only badge of a kind, none for an id without a row.
    BadgeParamPtr kind = data.GetBadgeParamByItemID(50201);
    ASSERT_TRUE(kind);
    EXPECT_EQ(kind->ItemGID, 0u);
    EXPECT_EQ(data.GetBadgeParamByItemID(1001), nullptr);
}

// Bag changes that each bring new badges and take the last ones out: the records follow the bag and
// stop growing, and each badge still in the bag has its record.
TEST_F(BadgeDataTest, ABadgeFloodKeepsTheRecordsOfTheBagOnly) {
    BadgeDataMgr& data = BadgeDataMgr::Instance();
    constexpr uint32_t kPer = 256;
    std::vector<size_t> held;
    for (uint32_t round = 0; round < 12; ++round) {
        auto bag = std::make_unique<net::CSBagData>();
        for (uint32_t k = 0; k < kPer; ++k) FillBadgeItem({1 + round * kPer + k, 50101}, bag->ItemData[bag->ItemCnt++]);
        if (round > 0) {
            for (uint32_t k = 0; k < kPer; ++k) {
                net::CSItemData& out = bag->ItemData[bag->ItemCnt++];
                FillBadgeItem({1 + (round - 1) * kPer + k, 50101}, out);
                out.StackCnt = 0;
            }
        }
        Player().UpdateRoleBagData(*bag);
        held.push_back(data.BagRecordCount());
    }
    for (size_t r = 0; r < held.size(); ++r) EXPECT_EQ(held[r], kPer) << "after change " << r;
    const uint32_t last = 1 + 11 * kPer;
    ASSERT_TRUE(data.GetBadgeParamByItemGID(last));
    EXPECT_EQ(data.GetBadgeParamByItemGID(last)->ItemGID, last);
    EXPECT_EQ(data.GetBadgeParamByItemGID(1), nullptr) << "a badge that left the bag";
    EXPECT_EQ(data.GetAllBagBadge().size(), kPer);
}

TEST_F(BadgeDataTest, RedDotsCompareTheWornQualityWithTheBag) {
    struct Case {
        const char* what;
        std::vector<BadgeRec> bag;
        int32_t wornId;  // 0: none worn
        bool dot;
    };
    const std::vector<Case> cases = {
        {"worn purple, bag blue and orange", {{31, 50101}, {32, 50301}}, 50201, true},
        {"worn orange, bag orange", {{31, 50301}}, 50301, false},
        {"none worn, one bag badge", {{31, 50101}}, 0, true},
        {"none worn, empty bag", {}, 0, false},
    };
    for (const Case& c : cases) {
        // A fresh role each time: bag updates add to the bag.
        BadgeDataMgr::Instance().OnRoleLogout();
        Login();
        BadgeBag(c.bag);
        std::vector<std::pair<int32_t, BadgeRec>> worn;
        if (c.wornId != 0) worn.push_back({1, {40, c.wornId}});
        Deliver(*BadgeNotify(true, worn));
        EXPECT_EQ(BadgeDot(1), c.dot) << c.what;
    }
    // While the function is closed the dots keep their state.
    openFuncs.clear();
    Login();
    BadgeBag({{31, 50101}});
    Deliver(*BadgeNotify(true, {}));
    EXPECT_FALSE(BadgeDot(1));
}

TEST_F(BadgeDataTest, AnotherPlayersBadgesAreKeptApart) {
    auto pkg = BadgeNotify(true, {{4, {51, 50301, {21}, {201}}}, {5, {0, 0}}});
    net::CSPublicHuiZhangData pub;
    const net::CSHuiZhangDataNotify& n = *pkg->Body->HuiZhangDataNotify();
    pub.HuiZhangUseCnt = n.HuiZhangUseCnt;
    for (int32_t i = 0; i < n.HuiZhangUseCnt; ++i) n.HuiZhangUseList[static_cast<size_t>(i)].CopyTo(pub.HuiZhangUseList[static_cast<size_t>(i)]);
    BadgeDataMgr::Instance().UpdateOtherPlayerBadgeData(pub);
    ASSERT_TRUE(BadgeDataMgr::Instance().GetOtherPlayerBadgeByHeroType(4));
    EXPECT_EQ(BadgeDataMgr::Instance().GetOtherPlayerBadgeByHeroType(4)->wearHeroType, 4);
    EXPECT_EQ(BadgeDataMgr::Instance().GetOtherPlayerBadgeByHeroType(5), nullptr);
    EXPECT_EQ(BadgeDataMgr::Instance().GetBadgeByHeroType(4), nullptr);
}

}  // namespace
}  // namespace KyvGame::BadgeTest
