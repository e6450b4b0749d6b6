#include "protocol/schema/MonthCardTrack.h"

#include "protocol/PackCasesTestUtil.h"

namespace {

using namespace net;
using namespace net::testing;

TEST(MonthCardTrackRecords, SizesAndCodes) {
    ExpectPacks({
        {"track state", Make<CSNotifyYueKaData>(), 0, 37},
        {"65 collected rewards", Make<CSNotifyYueKaData>([](auto& r) { r.YueKaAwardCnt = 65; }), -7, 29},
        {"level table empty", Make<CSNotifyYueKaCfg>(), 0, 17},
        {"65 levels", Make<CSNotifyYueKaCfg>([](auto& r) { r.YueKaCfgCnt = 65; }), -7, 5},
        // Both reward entries always travel with their award lists; the pass level adds ActivityType.
        {"level", Make<CSYueKaConfigEntry>(), 0, 4 * 4 + 2 * 12 + 1},
        {"tasks 16", Make<CSNotifyYueKaTaskData>([](auto& r) { r.TaskCnt = 16; }), 0, 4 + 16 * 17},
        {"tasks 17", Make<CSNotifyYueKaTaskData>([](auto& r) { r.TaskCnt = 17; }), -7, 4},
        {"tasks -1", Make<CSNotifyYueKaTaskData>([](auto& r) { r.TaskCnt = -1; }), -6, 4},
    });
}

TEST(MonthCardTrackRecords, CollectEverything) {
    auto req = std::make_unique<CSYueKaAwardReq>();
    req->GetAllAward = 1;
    EXPECT_EQ(Pack(*req).bytes, (std::vector<uint8_t>{1, 0, 0, 0, 0, 0}));
}

}  // namespace
