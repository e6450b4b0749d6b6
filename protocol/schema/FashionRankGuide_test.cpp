/*
 * Pins sizes, return codes and byte layouts of the guide, rank and fashion records. One table
 * covers counts at, above and below their limits, and two further tests compare exact bytes, since
 * a size alone would not reveal swapped or wrongly sized fields.
 */
#include "protocol/schema/FashionRankGuide.h"

#include "protocol/schema/Fashion.h"

#include "protocol/PackCasesTestUtil.h"

namespace {

using namespace net;
using namespace net::testing;

TEST(FashionRankGuideRecords, SizesAndCodes) {
    ExpectPacks({
        {"129 unfinished guides", Make<CSNotifyGuideData>([](auto& r) { r.UnCompletedNum = 129; }), -7, 4},
        // One guide id in three widths.
        {"guide complete", Make<CSGuideCompleteReq>(), 0, 4},
        {"guide trigger", Make<CSGuideTriggerReq>(), 0, 5},
        {"rank tasks 257", Make<CSGuanZhiData>([](auto& r) { r.TaskCnt = 257; }), -7, 9},
        {"rank tasks -1", Make<CSGuanZhiData>([](auto& r) { r.TaskCnt = -1; }), -6, 9},
        {"opened functions 257", Make<CSGuideFuncOpenedRes>([](auto& r) { r.FuncOpenedCnt = 257; }), -7, 4},
        {"promotion", Make<CSGuanZhiUpReq>(), 0, 1},
        {"opened functions query", Make<CSGuideFuncOpenedReq>(), 0, 1},
        {"quality raise", Make<CSUpFashionQualityRes>(), 0, 9},
        // The owned fashions of the role data: ten bytes an entry after the count.
        {"400 fashions", Make<CSFashionData>([](auto& r) { r.FashionCount = 400; }), 0, 4004},
        {"401 fashions", Make<CSFashionData>([](auto& r) { r.FashionCount = 401; }), -7, 4},
        {"fashions -1", Make<CSFashionData>([](auto& r) { r.FashionCount = -1; }), -6, 4},
    });
}

TEST(FashionRankGuideRecords, GuideIdsAreTwoBytesEach) {
    auto guides = std::make_unique<CSNotifyGuideData>();
    guides->UnCompletedNum = 3;
    guides->GuideRecord[0] = 1;
    guides->GuideRecord[1] = 2;
    // Two different non-zero bytes show that both halves of the id travel; the smaller ids would
    // look right even if the high byte were lost.
    guides->GuideRecord[2] = 0x0304;
    EXPECT_EQ(Pack(*guides).bytes, Bytes({{3, 4}, {1, 2}, {2, 2}, {0x0304, 2}}));
    // A guide id follows the count of 129, yet reading stops at byte 4: the count is refused
    // before any element is touched.
    ExpectUnpacks({{"129 guides", Make<CSNotifyGuideData>(), Bytes({{129, 4}, {1, 2}}), -7, 4}});
}

TEST(FashionRankGuideRecords, OpeningAwardCarriesItsIdBeforeTheList) {
    auto res = std::make_unique<CSFuncOpenBootyRes>();
    res->FuncOpenID = 12;
    // Five bytes of result come first, then the id in bytes 5 to 8, then an empty list's count, 13
    // bytes in all.
    EXPECT_EQ(Pack(*res).bytes, Bytes({{0, 4}, {0, 1}, {12, 4}, {0, 4}}));
}

}  // namespace
