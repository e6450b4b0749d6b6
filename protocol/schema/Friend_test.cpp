/*
 * Packs friend records and compares the result code and the number of bytes written, mostly at a
 * list's maximum or just past it.
 */
#include "protocol/schema/Friend.h"

#include "protocol/PackCasesTestUtil.h"

namespace {

using namespace net;
using namespace net::testing;

// A listed friend adds this much to the packed size, so a full list of 150 takes 7 + 150 * 81 =
// 12157 bytes.
constexpr size_t kFriend = 81;  // CSOneFriendData as constructed

TEST(FriendRecords, SizesAndCodes) {
    // A row holds a label, the record, the expected code and the expected size. A count above the
    // maximum gives -7 after the count itself is written: 11 recommended players stop at 6 bytes,
    // with no entry behind them.
    ExpectPacks({
        {"recommend 10", Make<CSFriendRecommendRes>([](auto& r) { r.PlayerCnt = 10; }), 0, 6 + 10 * kFriend},
        {"recommend 11", Make<CSFriendRecommendRes>([](auto& r) { r.PlayerCnt = 11; }), -7, 6},
        {"recommend 255", Make<CSFriendRecommendRes>([](auto& r) { r.PlayerCnt = 255; }), -7, 6},
        {"friends 150", Make<CSFriendDataRes>([](auto& r) { r.FriendCnt = 150; }), 0, 7 + 150 * kFriend},
        {"friends 151", Make<CSFriendDataRes>([](auto& r) { r.FriendCnt = 151; }), -7, 7},
        {"applicants 51", Make<CSFriendApplyListRes>([](auto& r) { r.ApplyCnt = 51; }), -7, 2},
        {"stamina list 31", Make<CSFriendTiLiListRes>([](auto& r) { r.PlayerCnt = 31; }), -7, 2},
        {"stamina entry", Make<CSFriendTiLiData>(), 0, 77 + 5},
        {"blacklist empty", Make<CSQueryBlackListDataRes>(), 0, 4},
        {"blacklist 51", Make<CSQueryBlackListDataRes>([](auto& r) { r.BlackListCnt = 51; }), -7, 4},
        {"send stamina", Make<CSFriendSendTiLiReq>(), 0, 9},
        {"collect stamina", Make<CSFriendGetTiLiReq>(), 0, 9},
        {"answer application", Make<CSFriendApplyProcReq>(), 0, 9},
    });
}

}  // namespace
