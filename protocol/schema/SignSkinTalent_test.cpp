#include "protocol/schema/SignSkinTalent.h"

#include "protocol/PackCasesTestUtil.h"

namespace {

using namespace net;
using namespace net::testing;

constexpr size_t kSignEntry = 2 + 1 + 4 + 4;  // CSSignActAwardDataEntry with an empty award list

TEST(SignSkinTalentRecords, SizesAndCodes) {
    ExpectPacks({
        {"sign-in empty", Make<CSGetDailySignActDataRes>(), 0, 18},
        {"30 days", Make<CSGetDailySignActDataRes>([](auto& r) { r.SignCnt = 30; }), 0, 18 + 30 * kSignEntry},
        {"31 days", Make<CSGetDailySignActDataRes>([](auto& r) { r.SignCnt = 31; }), -7, 16},
        {"11 cumulative awards after 2 days",
         Make<CSGetDailySignActDataRes>([](auto& r) {
             r.SignCnt = 2;
             r.TotalSignAwardCnt = 11;
         }),
         -7, 16 + 2 * kSignEntry + 2},
        {"-1 cumulative awards after 2 days",
         Make<CSGetDailySignActDataRes>([](auto& r) {
             r.SignCnt = 2;
             r.TotalSignAwardCnt = -1;
         }),
         -6, 16 + 2 * kSignEntry + 2},
        {"a hero with 17 skins",
         Make<CSSkinDataNotify>([](auto& r) {
             r.HeroSkinCnt = 1;
             r.HeroSkinList[0].SkinCnt = 17;
         }),
         -7, 1 + 4 + 12},
        {"129 heroes", Make<CSSkinDataNotify>([](auto& r) { r.HeroSkinCnt = 129; }), -7, 5},
        {"all talents",
         Make<CSNotifyTalentData>([](auto& r) {
             r.NormalCount = 512;
             r.SpecialCount = 32;
         }),
         0, 4 + 4 + 2048 + 4 + 128 + 4 + 4},
        {"513 normal talents", Make<CSNotifyTalentData>([](auto& r) { r.NormalCount = 513; }), -7, 8},
        {"33 special talents", Make<CSNotifyTalentData>([](auto& r) { r.SpecialCount = 33; }), -7, 12},
    });
}

TEST(SignSkinTalentRecords, DayComesBeforeTheResult) {
    auto sign = std::make_unique<CSDailySignActSignRes>();
    sign->SignDay = 5;
    sign->Result.Ret = 9;
    EXPECT_EQ(Pack(*sign).bytes, Bytes({{5, 4}, {9, 4}, {0, 1}, {0, 4}}));
    auto total = std::make_unique<CSSignTotalLoginAwardRes>();
    total->Day = 5;
    total->Result.Ret = 9;
    EXPECT_EQ(Pack(*total).bytes, Bytes({{5, 4}, {9, 4}, {0, 1}, {0, 4}}));
}

TEST(SignSkinTalentRecords, TalentListsCopyOnlyTheirCounts) {
    auto source = std::make_unique<CSNotifyTalentData>();
    source->NormalCount = 2;
    source->NormalList[0] = 11;
    source->NormalList[1] = 12;
    source->NormalList[2] = 13;
    auto target = std::make_unique<CSNotifyTalentData>();
    target->NormalList[2] = 99;
    source->CopyTo(*target);
    EXPECT_EQ(target->NormalCount, 2);
    EXPECT_EQ(target->NormalList[1], 12);
    EXPECT_EQ(target->NormalList[2], 99);
}

}  // namespace
