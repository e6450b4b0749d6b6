#include "protocol/schema/Role.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "protocol/RecordTestUtil.h"
#include "protocol/schema/Broadcast.h"

namespace {

using net::testing::Pack;
using net::testing::Unpack;

TEST(CSRoleData, NoPartsIsSevenZeroBytes) {
    auto role = std::make_unique<net::CSRoleData>();
    auto p = Pack(*role);
    EXPECT_EQ(p.code, 0);
    EXPECT_EQ(p.bytes, std::vector<uint8_t>(7, 0));
}

TEST(CSRoleData, PresenceByteOfTwoFailsAfterOneByte) {
    auto role = std::make_unique<net::CSRoleData>();
    role->HaveBaseData = 2;
    auto p = Pack(*role);
    EXPECT_EQ(p.code, -7);
    EXPECT_EQ(p.bytes.size(), 1u);

    auto back = std::make_unique<net::CSRoleData>();
    auto u = Unpack(*back, {2, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(u.code, -7);
    EXPECT_EQ(u.used, 1);
}

TEST(CSRoleData, OnlyTheBag) {
    auto role = std::make_unique<net::CSRoleData>();
    role->HaveBagData = 1;
    role->BagData.IsAll = 1;
    auto p = Pack(*role);
    ASSERT_EQ(p.code, 0);
    std::vector<uint8_t> want = {0, 0, 0, 1, /* bag */ 1, 0, 0, 0, 0, 0, /* rest */ 0, 0, 0};
    EXPECT_EQ(p.bytes, want);
}

TEST(CSRoleData, PartsNotReceivedKeepTheirValues) {
    auto role = std::make_unique<net::CSRoleData>();
    role->BaseData.RoleID = 42;
    role->LevelData.UnlockCount = 3;
    EXPECT_EQ(Unpack(*role, std::vector<uint8_t>(7, 0)).code, 0);
    EXPECT_EQ(role->BaseData.RoleID, 42u);
    EXPECT_EQ(role->LevelData.UnlockCount, 3);
}

TEST(CSRoleData, CopyToCopiesEveryPartWhateverItsPresenceByte) {
    auto src = std::make_unique<net::CSRoleData>();
    src->BaseData.RoleName = "absent but copied";
    src->AttrData.Atk = 9;
    auto dst = std::make_unique<net::CSRoleData>();
    src->CopyTo(*dst);
    EXPECT_EQ(dst->BaseData.RoleName, "absent but copied");
    EXPECT_EQ(dst->AttrData.Atk, 9);
}

TEST(CSRoleData, CreateReachesTheBagItems) {
    auto role = std::make_unique<net::CSRoleData>();
    role->BagData.ItemData[5].ItemType = 1;
    role->BagData.ItemData[6].ItemType = 2;
    role->create();
    EXPECT_TRUE(role->BagData.ItemData[5].Detail.GoodsDetail);
    EXPECT_TRUE(role->BagData.ItemData[6].Detail.HuiZhangDetail);
    EXPECT_FALSE(role->BagData.ItemData[7].Detail.GoodsDetail);
}

TEST(RoleSummaries, LevelAndHeadWidthsDiffer) {
    auto show = std::make_unique<net::CSRoleBaseShowData>();
    show->Level = 0x01020304;
    show->Head = 0x0506;
    auto p = Pack(*show);
    ASSERT_EQ(p.code, 0);
    ASSERT_EQ(p.bytes.size(), 77u);
    // Uin, RoleID, RoleNO, RoleName (empty), SvrID, Sex come first: Level at 26, Head at 44.
    EXPECT_EQ(std::vector<uint8_t>(p.bytes.begin() + 26, p.bytes.begin() + 30), (std::vector<uint8_t>{1, 2, 3, 4}));
    EXPECT_EQ(std::vector<uint8_t>(p.bytes.begin() + 44, p.bytes.begin() + 46), (std::vector<uint8_t>{5, 6}));

    auto own = std::make_unique<net::CSRoleBaseData>();
    own->Level = 0x0102;
    own->Head = 0x03040506;
    p = Pack(*own);
    ASSERT_EQ(p.code, 0);
    // RoleID, RoleNO, RoleName (empty): Head at 17, then Sex, then Level at 22.
    EXPECT_EQ(std::vector<uint8_t>(p.bytes.begin() + 17, p.bytes.begin() + 21), (std::vector<uint8_t>{3, 4, 5, 6}));
    EXPECT_EQ(std::vector<uint8_t>(p.bytes.begin() + 22, p.bytes.begin() + 24), (std::vector<uint8_t>{1, 2}));
}

TEST(CSShowHeroData, SixHeroesFailAfterTheCount) {
    auto heroes = std::make_unique<net::CSShowHeroData>();
    heroes->HeroCnt = 5;
    EXPECT_EQ(Pack(*heroes).code, 0);
    for (uint32_t n : {6u, 0x80000000u, 0xFFFFFFFFu}) {
        heroes->HeroCnt = n;
        auto p = Pack(*heroes);
        EXPECT_EQ(p.code, -7) << n;
        EXPECT_EQ(p.bytes.size(), 4u);
    }
}

TEST(LevelRecords, ListBounds) {
    auto levels = std::make_unique<net::CSLevelData>();
    levels->UnlockCount = 3000;
    EXPECT_EQ(Pack(*levels, 4 + 3000 * 24).code, 0);
    levels->UnlockCount = 3001;
    EXPECT_EQ(Pack(*levels).code, -7);

    auto records = std::make_unique<net::CSBattleRecordData>();
    records->LevelDataCount = 600;
    auto p = Pack(*records);
    EXPECT_EQ(p.code, 0);
    EXPECT_EQ(p.bytes.size(), 4u + 600 * 56);
    records->LevelDataCount = 601;
    EXPECT_EQ(Pack(*records).code, -7);
}

TEST(BroadcastParams, StringMaxima) {
    auto params = std::make_unique<net::ParamsData>();
    params->Params = std::string(31, 'p');
    EXPECT_EQ(Pack(*params).code, 0);
    params->Params = std::string(32, 'p');
    EXPECT_EQ(Pack(*params).code, -3);

    auto large = std::make_unique<net::LargeParamsData>();
    large->Params = std::string(1023, 'p');
    EXPECT_EQ(Pack(*large).code, 0);
    large->Params = std::string(1024, 'p');
    EXPECT_EQ(Pack(*large).code, -3);

    auto broad = std::make_unique<net::BroadData>();
    broad->ParamCnt = 9;
    EXPECT_EQ(Pack(*broad).code, -7);
}

}  // namespace
