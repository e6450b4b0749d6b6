// Copying, reuse and the special fields of the feature and activity messages: partial copies of
// counted lists, fixed arrays, the optional chat item of a report, short data and reused objects.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/codec/PbError.h"
#include "protocol/schema/AchieveAdvert.h"
#include "protocol/schema/ActResourceStarUpWeek.h"
#include "protocol/schema/ActivityConsumeTurntable.h"
#include "protocol/schema/BattlePassGodGift.h"
#include "protocol/schema/ChallengeTower.h"
#include "protocol/schema/Chat.h"
#include "protocol/schema/CumuChargeService.h"
#include "protocol/schema/FeatureTestCase.h"
#include "protocol/schema/FestivalMissionCumu.h"
#include "protocol/schema/FestivalPassWordBag.h"
#include "protocol/schema/LoginAwardMonthCard.h"
#include "protocol/schema/MakeUpChargeRecruit.h"
#include "protocol/schema/OptionalChapterGift.h"
#include "protocol/schema/VipOnlineMobileBind.h"

namespace net {
namespace {

using ProtoBase::PbError;
using testing::Bytes;
using testing::Pack;
using testing::Unpack;

// CopyTo also accepts an owning pointer and has to create the object when that pointer is empty.
// Setting a field in the second element shows that the list is carried over along with the count.
TEST(FeatureCopy, IntoANullTargetBuildsIt) {
    auto source = std::make_unique<CSNotifyActivityOpenConfig>();
    source->ActivityCount = 2;
    source->ActivityList[1].ActivityType = 9;
    std::unique_ptr<CSNotifyActivityOpenConfig> target;
    source->CopyTo(target);
    ASSERT_NE(target, nullptr);
    EXPECT_TRUE(*target == *source);
    EXPECT_EQ(Pack(*target).bytes, Pack(*source).bytes);
}

// Copying does not validate. The count of 65 is passed on as it is while the elements stop at the
// 64 slots of the list, so the caller learns of the bad count only when packing.
TEST(FeatureCopy, ACountPastTheCapacityTravelsAndThenFailsToPack) {
    auto source = std::make_unique<CSNotifyActivityOpenConfig>();
    source->ActivityCount = 65;
    // The last slot of the list is marked to show that clamping the copy to the capacity does not
    // lose an element.
    source->ActivityList[63].ActivityID = 63;
    auto target = std::make_unique<CSNotifyActivityOpenConfig>();
    source->CopyTo(*target);
    EXPECT_EQ(target->ActivityCount, 65);
    EXPECT_EQ(target->ActivityList[63].ActivityID, 63);
    EXPECT_EQ(Pack(*target).code, PbError::PB_ERR_REF_LEN_TOO_BIG);
}

TEST(FeatureCopy, ListSlotsPastTheCountKeepTheTargetsValues) {
    // The seven-day sign configuration: day lists 0 to 2 are copied, 3 to 31 stay.
    auto source = std::make_unique<CSNotifySevenSignActCfg>();
    // The source fills all 32 slots with 1 and the target with 2, so after the copy the value of a
    // slot tells where it came from. Slots 0 to 2 must read 1 and the others 2.
    source->DayCnt = 3;
    for (int i = 0; i < 32; ++i) source->ArrBootyList[i].AwardItemCnt = 1;
    auto target = std::make_unique<CSNotifySevenSignActCfg>();
    for (auto& day : target->ArrBootyList) day.AwardItemCnt = 2;
    source->CopyTo(*target);
    EXPECT_EQ(target->DayCnt, 3);
    for (int i = 0; i < 32; ++i) EXPECT_EQ(target->ArrBootyList[i].AwardItemCnt, i < 3 ? 1 : 2) << i;

    // A list of numbers alike: three of the four round numbers.
    auto rounds = std::make_unique<CSNotifyCollectActData>();
    rounds->ActAwardRoundCount = 3;
    // Four values but a count of 3: the 4 is not copied, and the target keeps its 9 in the last
    // place.
    rounds->ActAwardRoundList = {1, 2, 3, 4};
    auto roundTarget = std::make_unique<CSNotifyCollectActData>();
    roundTarget->ActAwardRoundList = {9, 9, 9, 9};
    rounds->CopyTo(*roundTarget);
    EXPECT_EQ(roundTarget->ActAwardRoundList, (std::array<int32_t, 4>{1, 2, 3, 9}));
}

TEST(FeatureCopy, TwoListsEachUpToTheirCount) {
    auto source = std::make_unique<CSNotifyFestivalJiziCfg>();
    // Slot 2 is the last one inside the count and slot 3 the first outside, so the values 7 and 8
    // mark both sides of the boundary. In the target slot 3 stays 0.
    source->ConfigCnt = 3;
    source->ConfigList[2].DangWei = 7;
    source->ConfigList[3].DangWei = 8;
    source->ItemConvertCfgCnt = 10;
    source->ItemConvertCfgList[9].CurrencyCnt = 5;
    auto target = std::make_unique<CSNotifyFestivalJiziCfg>();
    source->CopyTo(*target);
    EXPECT_EQ(target->ConfigList[2].DangWei, 7u);
    EXPECT_EQ(target->ConfigList[3].DangWei, 0u);
    EXPECT_EQ(target->ItemConvertCfgList[9].CurrencyCnt, 5);
    // The bytes agree although slot 3 differs between the two objects, because packing writes just
    // the counted elements.
    EXPECT_EQ(Pack(*target).bytes, Pack(*source).bytes);

    auto missions = std::make_unique<CSNotifyFestivalMissionData>();
    // The count stays 0, so the mission set below is outside the list. FullList is an ordinary
    // field and is copied regardless, even when it says 1 and no mission follows.
    missions->FullList = 1;
    missions->FestivalMissionList[0].MissionID = 4;
    auto missionTarget = std::make_unique<CSNotifyFestivalMissionData>();
    missions->CopyTo(*missionTarget);
    EXPECT_EQ(missionTarget->FullList, 1);
    EXPECT_EQ(missionTarget->FestivalMissionCnt, 0);
    EXPECT_EQ(missionTarget->FestivalMissionList[0].MissionID, 0u);
}

TEST(FeatureCopy, FixedArraysAreCopiedWhole) {
    auto resource = std::make_unique<CSActResourceCfgEntry>();
    resource->ResourceName[0] = "hero_pic";
    resource->ResourceName[2] = "desc";
    auto resourceTarget = std::make_unique<CSActResourceCfgEntry>();
    // The source's slot 9 is empty, so the copy must clear this text. Merging only the filled
    // slots would leave it standing.
    resourceTarget->ResourceName[9] = "old";
    resource->CopyTo(*resourceTarget);
    EXPECT_EQ(resourceTarget->ResourceName, resource->ResourceName);

    auto ad = std::make_unique<CSAdConfigDataEntry>();
    ad->BootyParam = {4, 5, 6};
    for (int i = 0; i < 16; ++i) ad->ShowAdParam[i] = "{\"CodeId\":\"" + std::to_string(i) + "\"}";
    auto adTarget = std::make_unique<CSAdConfigDataEntry>();
    adTarget->BootyParam = {1, 1, 1};
    // Every slot starts with a leftover text, so one that the copy skipped would show up in the
    // comparison.
    adTarget->ShowAdParam.fill("stale");
    ad->CopyTo(*adTarget);
    EXPECT_EQ(adTarget->BootyParam, ad->BootyParam);
    EXPECT_EQ(adTarget->ShowAdParam, ad->ShowAdParam);

    auto card = std::make_unique<CSMonthCardActCfgEntry>();
    // Steps of one half are exact in binary floating point, which is why comparing with EXPECT_EQ
    // is sound here.
    for (int i = 0; i < 4; ++i) card->PrivilegeList[i].Val = static_cast<float>(i) + 0.5f;
    auto cardTarget = std::make_unique<CSMonthCardActCfgEntry>();
    card->CopyTo(*cardTarget);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(cardTarget->PrivilegeList[i].Val, static_cast<float>(i) + 0.5f);
}

// Contrasts with real list counts, where -1 and numbers above the capacity are refused on packing.
// Code that walks the privileges must not use this field as its limit.
TEST(FeatureCopy, PrivilegeCountIsNoCount) {
    // Every value packs; all fourteen privileges travel and are copied whatever it holds.
    for (int32_t cnt : {3, -1, 100}) {
        auto level = std::make_unique<CSVipLevelCfgEntry>();
        level->PrivilegeCnt = cnt;
        // Index 13 is the last of the fourteen privileges and lies outside a count of 3, so it
        // would be lost if the field were treated as a count.
        level->PrivilegeList[13].PrivilegeType = 13;
        level->PrivilegeList[13].Val = 2.5f;
        auto target = std::make_unique<CSVipLevelCfgEntry>();
        level->CopyTo(*target);
        EXPECT_EQ(target->PrivilegeCnt, cnt);
        EXPECT_EQ(target->PrivilegeList[13].PrivilegeType, 13);
        EXPECT_EQ(target->PrivilegeList[13].Val, 2.5f);

        testing::Packed p = Pack(*level);
        ASSERT_EQ(p.code, 0) << cnt;
        auto back = std::make_unique<CSVipLevelCfgEntry>();
        ASSERT_EQ(Unpack(*back, p.bytes).code, 0);
        EXPECT_EQ(back->PrivilegeCnt, cnt);
        EXPECT_EQ(back->PrivilegeList[13].Val, 2.5f);
    }
}

TEST(FeatureReport, TheChatItemTravelsOnlyBehindItsFlag) {
    auto empty = std::make_unique<CSChatItemData>();
    // The size of an empty item is measured instead of written down, so the test keeps holding
    // when the item gains a field.
    const size_t itemSize = Pack(*empty).bytes.size();

    auto report = std::make_unique<CSPlayerReportReq>();
    report->RoleID = 42;
    report->IsChat = 1;
    report->ChatItemData.Text = "spam";
    report->ChatItemData.Time = 1700000000;
    testing::Packed with = Pack(*report);
    ASSERT_EQ(with.code, 0);
    // The 13 bytes end with the flag, then comes the item, and the text "spam" adds four bytes to
    // the size of an empty one. Setting Time adds nothing because a number has a fixed width.
    EXPECT_EQ(with.bytes.size(), 13 + itemSize + 4);
    auto back = std::make_unique<CSPlayerReportReq>();
    ASSERT_EQ(Unpack(*back, with.bytes).code, 0);
    EXPECT_EQ(back->ChatItemData.Text, "spam");
    EXPECT_EQ(back->ChatItemData.Time, 1700000000u);

    // Flag 0: nothing of the item is read, so the object keeps what it held.
    report->IsChat = 0;
    testing::Packed without = Pack(*report);
    // With the flag at 0 the record ends right behind it, so the flag is the last byte, at index
    // 12.
    ASSERT_EQ(without.bytes.size(), 13u);
    ASSERT_EQ(Unpack(*back, without.bytes).code, 0);
    EXPECT_EQ(back->IsChat, 0);
    // The text is left from the first unpack into this object. A reader has to look at IsChat
    // before using the item, or it may take old data for new.
    EXPECT_EQ(back->ChatItemData.Text, "spam");

    // A copy carries the item whatever the flag says.
    auto copy = std::make_unique<CSPlayerReportReq>();
    back->CopyTo(*copy);
    EXPECT_EQ(copy->ChatItemData.Text, "spam");

    // Flag 3 on the wire fails after the flag.
    Bytes bad = without.bytes;
    // The flag is limited to 0 and 1, and a larger value gives the same code as an oversized list
    // count.
    bad[12] = 3;
    testing::Unpacked u = Unpack(*copy, bad);
    EXPECT_EQ(u.code, PbError::PB_ERR_REF_LEN_TOO_BIG);
    EXPECT_EQ(u.used, 13);
}

TEST(FeatureShortData, MissingNumbersReadAsZeroAndAMissingStringFails) {
    auto tower = std::make_unique<CSNotifyClimbTowerData>();
    tower->BattleCount = 1;
    tower->IsAwardToday = 1;
    // Its leading bytes are not zero, so a read that used the two remaining bytes would give
    // something other than 0 and be noticed.
    tower->UnlockMaxLevelID = 0x01020304;
    tower->PassMaxLevelID = 7;
    Bytes bytes = Pack(*tower).bytes;
    ASSERT_EQ(bytes.size(), 29u);
    // Two bytes of UnlockMaxLevelID remain: it and PassMaxLevelID read as 0, and the read succeeds.
    bytes.resize(23);
    auto back = std::make_unique<CSNotifyClimbTowerData>();
    // A stale 99 tells the two outcomes apart: a missing number is set to 0 and does not keep the
    // value the object had.
    back->PassMaxLevelID = 99;
    testing::Unpacked u = Unpack(*back, bytes);
    EXPECT_EQ(u.code, 0);
    EXPECT_EQ(back->BattleCount, 1);
    EXPECT_EQ(back->IsAwardToday, 1);
    EXPECT_EQ(back->UnlockMaxLevelID, 0);
    EXPECT_EQ(back->PassMaxLevelID, 0);

    // With two bytes left an i32 reads 0 and a following u8 takes the first of them.
    auto data = std::make_unique<CSNotifyBuQiLianXuChargeActData>();
    // A number that does not fit leaves the read position where it was. The 32-bit field takes
    // nothing from the two bytes, and the next one-byte field therefore reads 0xAB.
    u = Unpack(*data, testing::Hex({0xAB, 0xCD}));
    EXPECT_EQ(u.code, 0);
    EXPECT_EQ(data->ActivityType, 0u);
    EXPECT_EQ(data->IsOpenNextCharge, 0xAB);

    // Cut just before a string: its length reads as 0.
    auto service = std::make_unique<CSNotifyVipServiceCfg>();
    // A length of 0 is an error because even an empty string counts its closing zero, so unlike a
    // missing number a missing string makes the read fail.
    EXPECT_EQ(Unpack(*service, testing::Hex({1})).code, PbError::PB_ERR_STR_LEN_TOO_SMALL);
}

TEST(FeatureReuse, UnpackLeavesElementsPastTheNewCount) {
    auto big = std::make_unique<CSNotifyHeroRecruitActData>();
    big->TaskCnt = 20;
    // The ids 100 to 119 give each slot its own value, so a leftover can be traced to the slot it
    // came from.
    for (uint32_t i = 0; i < 20; ++i) big->TaskList[i].TaskID = 100 + i;
    auto small = std::make_unique<CSNotifyHeroRecruitActData>();
    small->TaskCnt = 1;
    small->TaskList[0].TaskID = 1;

    auto object = std::make_unique<CSNotifyHeroRecruitActData>();
    ASSERT_EQ(Unpack(*object, Pack(*big).bytes).code, 0);
    EXPECT_EQ(object->TaskList[19].TaskID, 119u);
    // The second read goes into the same object on purpose. It replaces the count and slot 0 and
    // does not clear the rest.
    ASSERT_EQ(Unpack(*object, Pack(*small).bytes).code, 0);
    EXPECT_EQ(object->TaskCnt, 1u);
    EXPECT_EQ(object->TaskList[0].TaskID, 1u);
    // Slot 5 still holds 100 + 5 from the larger message. Code that reuses an object must stop at
    // TaskCnt, or it will see tasks from an earlier message.
    EXPECT_EQ(object->TaskList[5].TaskID, 105u);
}

// Calling create() on a filled record must not reset it. Comparing the packed bytes covers the
// whole accepted content, and the check on the nested privilege value looks at a field two lists
// deep.
TEST(FeatureCreate, ChangesNoField) {
    auto cfg = std::make_unique<CSNotifyMonthCardActCfg>();
    cfg->CfgCnt = 2;
    cfg->CfgList[1].Days = 30;
    cfg->CfgList[1].PrivilegeList[2].Val = 0.25f;
    const Bytes before = Pack(*cfg).bytes;
    cfg->create();
    EXPECT_EQ(Pack(*cfg).bytes, before);
    EXPECT_EQ(cfg->CfgList[1].PrivilegeList[2].Val, 0.25f);
}

}  // namespace
}  // namespace net
