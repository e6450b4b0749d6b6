/*
 * Checks packed sizes and result codes of the head, photo, frame and title records, then hands raw
 * bytes to the reader to show that it applies the same photo limit. A count with its top bit set
 * is expected to fail as too large, not as negative.
 */
#include "protocol/schema/HeadTitle.h"

#include "protocol/PackCasesTestUtil.h"

namespace {

using namespace net;
using namespace net::testing;

TEST(HeadTitleRecords, SizesAndCodes) {
    // The sizes of failing rows show where packing stops. With the other lists empty, the head
    // count ends at 4 + 8 + 4 = 16 bytes and the head frame count at 16 + 4 + 1 + 4 = 25. A text
    // takes 4 length bytes, its characters and a terminator, so 59 characters make 64.
    ExpectPacks({
        {"head info empty", Make<CSGetHeadInfoRes>(), 0, 4 + 8 + 4 + 4 + 1 + 4 + 4 + 4 + 4},
        {"6 photos", Make<CSGetHeadInfoRes>([](auto& r) { r.PhotoCnt = 6; }), -7, 4},
        {"101 heads", Make<CSGetHeadInfoRes>([](auto& r) { r.HeadCnt = 101; }), -7, 16},
        {"101 head frames", Make<CSGetHeadInfoRes>([](auto& r) { r.HeadFrameCnt = 101; }), -7, 25},
        {"101 chat frames", Make<CSGetHeadInfoRes>([](auto& r) { r.ChatFrameCnt = 101; }), -7, 33},
        {"photo address of 59 bytes", Make<CSUploadPhotoReq>([](auto& r) { r.URL = Text(59); }), 0, 64},
        {"photo address of 60 bytes", Make<CSUploadPhotoReq>([](auto& r) { r.URL = Text(60); }), -3, 0},
        {"titles 100", Make<CSTitleDataNotify>([](auto& r) { r.TitleListLen = 100; }), 0, 12 + 100 * 12},
        {"titles with the sign bit", Make<CSTitleDataNotify>([](auto& r) { r.TitleListLen = 0x80000000u; }), -7,
         12},
        // Selecting carries ids as u32, unlocking as u64.
        {"set head", Make<CSSetHeadReq>(), 0, 8 + 4 + 1},
        {"unlock head", Make<CSUnlockHeadReq>(), 0, 8 + 1},
        {"set head frame", Make<CSSetHeadFrameReq>(), 0, 4},
        {"unlock head frame", Make<CSUnlockHeadFrameReq>(), 0, 8},
        {"set chat frame", Make<CSSetChatFrameReq>(), 0, 4},
        {"unlock chat frame", Make<CSUnlockChatFrameReq>(), 0, 8},
        {"system head", Make<CSSysHeadEntry>(), 0, 13},
        {"head frame", Make<CSHeadFrameEntry>(), 0, 12},
    });
}

TEST(HeadTitleRecords, UnsignedCountsFailOnlyAbove) {
    // The four bytes are the photo count alone. Read as signed, 0xFFFFFFFF would be -1.
    ExpectUnpacks({
        {"6 photos", Make<CSGetHeadInfoRes>(), Bytes({{6, 4}}), -7, 4},
        {"photo count with the sign bit", Make<CSGetHeadInfoRes>(), Bytes({{0xFFFFFFFF, 4}}), -7, 4},
    });
}

}  // namespace
