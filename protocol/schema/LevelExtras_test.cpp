/*
 * Checks the level box, event choice, battle item and relive records. The box list is tested at 0,
 * at 400 and just outside its range, and a full list is also read back.
 */
#include "protocol/schema/LevelExtras.h"

#include "protocol/PackCasesTestUtil.h"

namespace {

using namespace net;
using namespace net::testing;

TEST(LevelExtrasRecords, SizesAndCodes) {
    // The box count is signed and refused on both sides: 401 gives -7 and -1 gives -6, each with
    // only the 4 count bytes written.
    ExpectPacks({
        {"boxes 0", Make<CSNotifyLevelBoxData>(), 0, 4},
        {"boxes 400", Make<CSNotifyLevelBoxData>([](auto& r) { r.LevelBoxCount = 400; }), 0, 4 + 400 * 16},
        {"boxes 401", Make<CSNotifyLevelBoxData>([](auto& r) { r.LevelBoxCount = 401; }), -7, 4},
        {"boxes -1", Make<CSNotifyLevelBoxData>([](auto& r) { r.LevelBoxCount = -1; }), -6, 4},
        {"level event choice", Make<CSSelectLevelEventReq>(), 0, 9},
        {"level event answer", Make<CSSelectLevelEventRes>(), 0, 5},
        {"battle item", Make<CSBattleItemReq>(), 0, 20},
    });
}

TEST(LevelExtrasRecords, ReliveResultComesLast) {
    auto res = std::make_unique<CSLevelReliveRes>();
    res->ReliveCnt = 2;
    res->HeroID = 3;
    res->Result.Ret = 4;
    // Distinct values in the three numbers make a swapped order visible; the final zero byte is
    // the result's empty parameter count.
    EXPECT_EQ(Pack(*res).bytes, Bytes({{2, 4}, {3, 4}, {4, 4}, {0, 1}}));
}

TEST(LevelExtrasRecords, FourHundredBoxesReadBack) {
    auto sent = std::make_unique<CSNotifyLevelBoxData>();
    sent->LevelBoxCount = 400;
    sent->LevelBoxList[399].AwardTime = 77;
    auto read = std::make_unique<CSNotifyLevelBoxData>();
    Unpacked u = Unpack(*read, Pack(*sent).bytes);
    EXPECT_EQ(u.code, 0);
    // All 6404 bytes must be consumed, and the box checked next is the last one, so it also
    // depends on the size of the 399 before it.
    EXPECT_EQ(u.used, 4 + 400 * 16);
    EXPECT_EQ(read->LevelBoxList[399].AwardTime, 77u);
}

}  // namespace
