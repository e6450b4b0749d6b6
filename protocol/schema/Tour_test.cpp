#include "protocol/schema/Tour.h"

#include "protocol/PackCasesTestUtil.h"

namespace {

using namespace net;
using namespace net::testing;

TEST(TourRecords, Sizes) {
    ExpectPacks({
        {"tour state with empty awards", Make<CSNotifyTourData>(), 0, 20},
        {"collect", Make<CSDrawHangTourBootyReq>(), 0, 1},
        {"quick tour", Make<CSDrawQuickTourBootyReq>(), 0, 1},
    });
}

}  // namespace
