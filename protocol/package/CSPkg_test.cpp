/*
 * Pins the wire format and failure codes of the package types by comparing packed bytes with
 * hand-written ones and by unpacking damaged frames. Head.Cmd steers a package: create(id) sets it
 * and builds the matching body member, and pack, unpack and CopyTo pick the member by it, so a
 * test that sets Cmd after create() gets a package without its member. Pack and Unpack each give
 * the object a fresh buffer and stack and return the code with the bytes written or the count
 * read. Numbers are big-endian unless the read buffer is told otherwise.
 */
#include "protocol/package/CSPkg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "protocol/package/PkgError.h"
#include "protocol/package/PkgTestUtil.h"
#include "protocol/schema/catalogue.h"

namespace net {
namespace {

using pkgtest::HeadBytes;
using pkgtest::Pack;
using pkgtest::PackageBytes;
using pkgtest::Unpack;
using Bytes = std::vector<uint8_t>;

constexpr int32_t kGodGiftAwardReq = 10412;  // one u8
constexpr int32_t kBuyGoldReqId = 4316;        // one i32
constexpr int32_t kActLoginReq = 2001;       // strings
constexpr int32_t kNotifyTextId = 2011;        // a constant without a member

TEST(PackageHeads, FieldsAtTheirOffsets) {
    CSPkgHead head;
    head.Magic = 0x0102;
    head.Cmd = 0x0304;
    head.PkgLen = 0x05060708;
    head.Ver = 0x090A;
    head.Echo = 0x0B0C0D0E;
    head.SvrTime = 0x0F101112;
    // Each byte's value is its position plus one, so a moved, resized or swapped field shows at
    // once: Magic at 0, Cmd at 2, PkgLen at 4, Ver at 8, Echo at 10, SvrTime at 14.
    EXPECT_EQ(Pack(head).bytes, (Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}));

    CSMiniPkgHead mini;
    mini.Magic = 0x0102;
    mini.Cmd = 0x0304;
    mini.PkgLen = 0x05060708;
    mini.Ver = 0x090A;
    EXPECT_EQ(Pack(mini).bytes, (Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));

    // The first ten bytes of a full head read as a mini head.
    CSMiniPkgHead asMini;
    EXPECT_EQ(Unpack(asMini, Pack(head).bytes).used, 10);
    EXPECT_EQ(asMini.Cmd, 0x0304);
    EXPECT_EQ(asMini.PkgLen, 0x05060708u);
    EXPECT_EQ(asMini.Ver, 0x090A);
}

TEST(PackageHeads, CreateSetsOnlyTheMagic) {
    CSPkgHead head;
    head.Cmd = 7;
    // Cmd is set before create() so that the test would notice if create() reset the head instead
    // of only stamping the magic.
    head.create();
    EXPECT_EQ(head.Magic, 12867);
    EXPECT_EQ(head.Cmd, 7);
    EXPECT_EQ(head.PkgLen, 0u);
    CSMiniPkgHead mini;
    mini.create();
    EXPECT_EQ(mini.Magic, 12868);
}

// The connection's security head: two heads (a 16- or 32-bit length) and the check body, alone and paired.
TEST(SecurityHead, CreateSetsTheSecurityMagicAndFieldsKeepTheirOrder) {
    CSSecPkgPart part;
    part.create();
    EXPECT_EQ(part.Head.Magic, 12869);
    part.Head.PkgLen = 0x0102;
    part.Body.Crc = 0x03040506;
    part.Body.Seq = 0x0708;
    // 0x32 0x45 is 12869. The short head has a 2-byte length, which puts Crc at offset 4 and Seq
    // at 8, 10 bytes in all.
    EXPECT_EQ(Pack(part).bytes, (Bytes{0x32, 0x45, 1, 2, 3, 4, 5, 6, 7, 8}));

    CSSecPkgPartEx ex;
    ex.create();
    EXPECT_EQ(ex.Head.Magic, 12869);
    ex.Head.PkgLen = 0x01020304;
    ex.Body.Seq = 9;
    // The 4-byte length moves the body to offset 6, for 12 bytes in all; the four zeros before Seq
    // are the Crc that was never set.
    EXPECT_EQ(Pack(ex).bytes, (Bytes{0x32, 0x45, 1, 2, 3, 4, 0, 0, 0, 0, 0, 9}));

    CSSecHead head;
    CSSecHeadEx headEx;
    EXPECT_EQ(head.Magic, 0);
    head.create();
    headEx.create();
    EXPECT_EQ(head.Magic, 12869);
    EXPECT_EQ(headEx.Magic, 12869);

    CSSecPkgPart copy;
    part.CopyTo(copy);
    EXPECT_EQ(Pack(copy).bytes, Pack(part).bytes);
}

TEST(CSPkg, FirstRequestOfTheProcessPacksToItsBytes) {
    CSPkg pkg;
    ASSERT_EQ(pkg.create(kGodGiftAwardReq), 0);
    pkg.Head.Echo = 1;
    pkg.Body->GodGiftAwardReq()->Reverse = 1;
    auto p = Pack(pkg);
    ASSERT_EQ(p.code, 0);
    // 0x3243 is the magic 12867 and 0x28AC the id 10412. The length 0x13 is 19, the 18-byte head
    // plus one body byte, followed by version 1, Echo 1, SvrTime 0 and the u8 itself.
    EXPECT_EQ(p.bytes, (Bytes{0x32, 0x43, 0x28, 0xAC, 0, 0, 0, 0x13, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 1}));
    // Length and version are patched into the bytes, not into the object.
    EXPECT_EQ(pkg.Head.PkgLen, 0u);
    EXPECT_EQ(pkg.Head.Ver, 0);
}

TEST(CSPkg, PackAppendsAtTheWritePosition) {
    CSPkg pkg;
    ASSERT_EQ(pkg.create(kBuyGoldReqId), 0);
    pkg.Body->BuyGoldReq()->GoldID = 0x01020304;
    Bytes buf(64, 0xEE);
    ProtoBase::PbWriteBuf wb(buf.data(), static_cast<int32_t>(buf.size()));
    ProtoBase::PbStack stack;
    // One byte ahead of the package makes its start differ from the buffer's start. The length
    // must still count from the package, 18 + 4 = 22, and must be patched at buffer offset 5, not
    // 4.
    ASSERT_EQ(wb.writeUInt8(0xAA), 0);
    ASSERT_EQ(pkg.pack(wb, 0, stack), 0);
    EXPECT_EQ(wb.getUsedSize(), 1 + 22);
    EXPECT_EQ(Bytes(buf.begin() + 1, buf.begin() + 23),
              PackageBytes({.cmd = static_cast<uint16_t>(kBuyGoldReqId)}, {1, 2, 3, 4}));
}

TEST(CSMiniPkg, PacksTenByteHeadAndMember) {
    CSMiniPkg pkg;
    ASSERT_EQ(pkg.create(kBuyGoldReqId), 0);
    pkg.Body->BuyGoldReq()->GoldID = 9;
    auto p = Pack(pkg);
    ASSERT_EQ(p.code, 0);
    // The mini head has no Echo or SvrTime, so the body follows the version directly and the
    // length is 10 + 4 = 14.
    EXPECT_EQ(p.bytes, (Bytes{0x32, 0x44, 0x10, 0xDC, 0, 0, 0, 14, 0, 1, 0, 0, 0, 9}));
}

TEST(CSPkg, HeadOnlyCommandPacksTheHeadAlone) {
    CSPkg pkg;
    ASSERT_EQ(pkg.create(kNotifyTextId), 0);
    auto p = Pack(pkg);
    ASSERT_EQ(p.code, 0);
    EXPECT_EQ(p.bytes, PackageBytes({.cmd = kNotifyTextId}, {}));
    CSMiniPkg mini;
    ASSERT_EQ(mini.create(kNotifyTextId), 0);
    EXPECT_EQ(Pack(mini).bytes, PackageBytes({.magic = 12868, .cmd = kNotifyTextId, .mini = true}, {}));
}

TEST(CSPkg, PackFailures) {
    // An id no constant defines writes nothing.
    CSPkg undefined;
    // Cmd is still 0 here, so create() builds no member, and the id is put into the head
    // afterwards without the check that create(id) makes. That leaves pack itself to refuse it.
    undefined.create();
    undefined.Head.Cmd = 2017;
    auto p = Pack(undefined);
    EXPECT_EQ(p.code, PKG_ERR_CMD_UNDEFINED);
    EXPECT_TRUE(p.bytes.empty());

    // A member never created: the head stays written, unpatched.
    CSPkg absent;
    absent.create();
    absent.Head.Cmd = kBuyGoldReqId;
    p = Pack(absent);
    EXPECT_EQ(p.code, ProtoBase::PbError::PB_ERR_ARG_IS_NULL);
    EXPECT_EQ(p.bytes, Bytes(PackageBytes({.cmd = kBuyGoldReqId, .pkgLen = 0, .ver = 0}, {})));

    // No body at all behaves as a body without the member.
    absent.Body.reset();
    EXPECT_EQ(Pack(absent).code, ProtoBase::PbError::PB_ERR_ARG_IS_NULL);
    // An id without a member needs nothing from the body, so the same package with a null Body now
    // packs, with length 18 patched in.
    absent.Head.Cmd = kNotifyTextId;
    EXPECT_EQ(Pack(absent).bytes, PackageBytes({.cmd = kNotifyTextId}, {}));

    // A full buffer: -1, and length and version are not patched.
    CSPkg full;
    ASSERT_EQ(full.create(kBuyGoldReqId), 0);
    // 20 bytes hold the 18-byte head but only two of the four that GoldID needs. The number is
    // written whole or not at all, so the output ends with the head.
    p = Pack(full, 20);
    EXPECT_EQ(p.code, ProtoBase::PbError::PB_ERR_WRITE_BUFF_INSUFFIX);
    EXPECT_EQ(p.bytes, Bytes(PackageBytes({.cmd = kBuyGoldReqId, .pkgLen = 0, .ver = 0}, {})));
}

TEST(CSPkg, CreateByCommandId) {
    CSPkg pkg;
    ASSERT_EQ(pkg.create(kBuyGoldReqId), 0);
    EXPECT_EQ(pkg.Head.Magic, 12867);
    EXPECT_EQ(pkg.Head.Cmd, kBuyGoldReqId);
    ASSERT_NE(pkg.Body->BuyGoldReq(), nullptr);

    // Ids no constant defines change nothing.
    for (int32_t id : {0, 2017, 65535, 65536, -1}) {
        EXPECT_EQ(pkg.create(id), PKG_ERR_CMD_UNDEFINED) << id;
        EXPECT_EQ(pkg.Head.Cmd, kBuyGoldReqId);
    }
    // A constant without a member sets the id and creates nothing.
    CSPkg headOnly;
    ASSERT_EQ(headOnly.create(kNotifyTextId), 0);
    EXPECT_EQ(headOnly.Head.Cmd, kNotifyTextId);
    EXPECT_EQ(headOnly.Body->Member(kNotifyTextId), nullptr);

    // The plain create builds the member of the id already in the head and keeps its values.
    CSPkg plain;
    plain.Head.Cmd = kBuyGoldReqId;
    plain.create();
    ASSERT_NE(plain.Body->BuyGoldReq(), nullptr);
    plain.Body->BuyGoldReq()->GoldID = 5;
    // A second create() must find the member present and leave it alone; building a new one would
    // lose the 5.
    plain.create();
    EXPECT_EQ(plain.Body->BuyGoldReq()->GoldID, 5);
}

TEST(CSPkg, RoundTripAndCopyByCommand) {
    CSPkg source;
    ASSERT_EQ(source.create(kActLoginReq), 0);
    source.Head.Echo = 77;
    source.Head.SvrTime = 1234;
    source.Body->ActLoginReq()->Uin = 42;
    source.Body->ActLoginReq()->ChannelName = "official";
    source.Body->create(kBuyGoldReqId);  // a second member, not part of the package
    auto p = Pack(source);
    ASSERT_EQ(p.code, 0);

    CSPkg received;
    auto u = Unpack(received, p.bytes);
    ASSERT_EQ(u.code, 0);
    EXPECT_EQ(u.used, static_cast<int32_t>(p.bytes.size()));
    // Only the receiving side has the real length and version in its head, because unpack takes
    // them from the bytes while pack leaves the source's fields at 0.
    EXPECT_EQ(received.Head.PkgLen, p.bytes.size());
    EXPECT_EQ(received.Head.Ver, 1);
    EXPECT_EQ(received.Head.Echo, 77u);
    EXPECT_EQ(received.Body->ActLoginReq()->ChannelName, "official");
    EXPECT_EQ(received.Body->BuyGoldReq(), nullptr);

    std::unique_ptr<CSPkg> copy;
    source.CopyTo(copy);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->Head == source.Head);
    ASSERT_NE(copy->Body->ActLoginReq(), nullptr);
    // Different addresses with equal contents show a deep copy: the two packages share no member,
    // so changing or freeing one leaves the other intact.
    EXPECT_NE(copy->Body->ActLoginReq(), source.Body->ActLoginReq());
    EXPECT_TRUE(*copy->Body->ActLoginReq() == *source.Body->ActLoginReq());
    EXPECT_EQ(copy->Body->BuyGoldReq(), nullptr);

    // A source without a body clears the target's.
    source.Body.reset();
    source.CopyTo(*copy);
    EXPECT_EQ(copy->Body, nullptr);
}

TEST(CSMiniPkg, RoundTripAndCopy) {
    CSMiniPkg source;
    ASSERT_EQ(source.create(kBuyGoldReqId), 0);
    source.Body->BuyGoldReq()->GoldID = -3;
    auto p = Pack(source);
    ASSERT_EQ(p.code, 0);
    CSMiniPkg received;
    auto u = Unpack(received, p.bytes);
    ASSERT_EQ(u.code, 0);
    EXPECT_EQ(u.used, 14);
    EXPECT_EQ(received.Head.PkgLen, 14u);
    EXPECT_EQ(received.Body->BuyGoldReq()->GoldID, -3);
    std::unique_ptr<CSMiniPkg> copy;
    received.CopyTo(copy);
    EXPECT_TRUE(copy->Head == received.Head);
    EXPECT_EQ(copy->Body->BuyGoldReq()->GoldID, -3);
}

// Checks that fail before anything is read leave position and object as they were.
TEST(CSPkg, UnpackRefusesBadFramesWithoutReading) {
    const Bytes good = PackageBytes({.cmd = kBuyGoldReqId}, {0, 0, 0, 7});
    struct Case {
        const char* what;
        Bytes bytes;
        int32_t code;
    };
    // A good frame is 22 bytes long. The cases cover both sides of the length check: 21 bytes
    // present for a length of 22 is too big, and a length of 17 is one below the head even though
    // the data would cover it.
    const Case cases[] = {
        {"shorter than a head", Bytes(good.begin(), good.begin() + 17), PKG_ERR_HEAD_TRUNCATED},
        {"length past the data", Bytes(good.begin(), good.end() - 1), PKG_ERR_LEN_TOO_BIG},
        {"length above the data", PackageBytes({.cmd = kBuyGoldReqId, .pkgLen = 1000}, {0, 0, 0, 7}),
         PKG_ERR_LEN_TOO_BIG},
        {"length below the head", PackageBytes({.cmd = kBuyGoldReqId, .pkgLen = 17}, {0, 0, 0, 7}),
         PKG_ERR_LEN_TOO_SMALL},
        {"length 0", PackageBytes({.cmd = kBuyGoldReqId, .pkgLen = 0}, {0, 0, 0, 7}), PKG_ERR_LEN_TOO_SMALL},
        {"version 2", PackageBytes({.cmd = kBuyGoldReqId, .ver = 2}, {0, 0, 0, 7}),
         ProtoBase::PbError::PB_ERR_NET_CUTVER_INVALID},
        {"version 0", PackageBytes({.cmd = kBuyGoldReqId, .ver = 0}, {0, 0, 0, 7}),
         ProtoBase::PbError::PB_ERR_NET_CUTVER_INVALID},
        {"undefined id", PackageBytes({.cmd = 2017}, {0, 0, 0, 7}), PKG_ERR_CMD_UNDEFINED},
        {"id 0", PackageBytes({.cmd = 0}, {}), PKG_ERR_CMD_UNDEFINED},
    };
    for (const Case& c : cases) {
        CSPkg pkg;
        // The object is filled with values that differ from those in the frames, Echo 5 against 0
        // and GoldID 99 against 7, so even a partial read before the refusal would be seen.
        ASSERT_EQ(pkg.create(kBuyGoldReqId), 0);
        pkg.Head.Echo = 5;
        pkg.Body->BuyGoldReq()->GoldID = 99;
        auto u = Unpack(pkg, c.bytes);
        EXPECT_EQ(u.code, c.code) << c.what;
        EXPECT_EQ(u.used, 0) << c.what;
        EXPECT_EQ(pkg.Head.Echo, 5u) << c.what;
        EXPECT_EQ(pkg.Body->BuyGoldReq()->GoldID, 99) << c.what;
    }
    // No array at all.
    CSPkg pkg;
    ProtoBase::PbReadBuf none;
    ProtoBase::PbStack stack;
    EXPECT_EQ(pkg.unpack(none, 0, stack), ProtoBase::PbError::PB_ERR_ARG_IS_NULL);
}

TEST(CSMiniPkg, UnpackChecksAgainstTheMiniHead) {
    CSMiniPkg pkg;
    EXPECT_EQ(Unpack(pkg, PackageBytes({.cmd = kBuyGoldReqId, .pkgLen = 9, .mini = true}, {})).code,
              PKG_ERR_LEN_TOO_SMALL);
    // Nine zero bytes would also give a length of 0, yet the code is the truncated head: whether
    // the head is complete is decided before its length is judged.
    EXPECT_EQ(Unpack(pkg, Bytes(9, 0)).code, PKG_ERR_HEAD_TRUNCATED);
    auto u = Unpack(pkg, PackageBytes({.cmd = kNotifyTextId, .mini = true}, {}));
    EXPECT_EQ(u.code, 0);
    EXPECT_EQ(u.used, 10);
}

TEST(CSPkg, UnpackIgnoresTheMagic) {
    CSPkg pkg;
    auto u = Unpack(pkg, PackageBytes({.magic = 0xBEEF, .cmd = kBuyGoldReqId}, {0, 0, 0, 7}));
    EXPECT_EQ(u.code, 0);
    EXPECT_EQ(pkg.Head.Magic, 0xBEEF);
    EXPECT_EQ(pkg.Body->BuyGoldReq()->GoldID, 7);
}

TEST(CSPkg, TrailingBytesInsideTheLengthStayUnread) {
    CSPkg pkg;
    // The length is 18 + 6 = 24, but GoldID takes only four body bytes, so reading stops at 22. To
    // reach the next package in a stream, step by Head.PkgLen, not by the used size.
    auto u = Unpack(pkg, PackageBytes({.cmd = kBuyGoldReqId}, {0, 0, 0, 7, 0xAA, 0xBB}));
    EXPECT_EQ(u.code, 0);
    EXPECT_EQ(u.used, 22);
    EXPECT_EQ(pkg.Head.PkgLen, 24u);
}

TEST(CSPkg, HeadOnlyIdReadsTheHeadAlone) {
    CSPkg pkg;
    // Three body bytes make the length 21. With no member to read them they stay in the buffer,
    // and the result is still success.
    auto u = Unpack(pkg, PackageBytes({.cmd = kNotifyTextId, .echo = 3}, {1, 2, 3}));
    EXPECT_EQ(u.code, 0);
    EXPECT_EQ(u.used, 18);
    EXPECT_EQ(pkg.Head.Echo, 3u);
    EXPECT_EQ(pkg.Body->Member(kNotifyTextId), nullptr);
}

// The member reads only the bytes of its package: what lies behind the length is never taken.
TEST(CSPkg, MemberReadsStopAtThePackageLength) {
    CSPkg source;
    ASSERT_EQ(source.create(kActLoginReq), 0);
    source.Body->ActLoginReq()->ChannelName = "official";
    auto p = Pack(source);
    ASSERT_EQ(p.code, 0);
    // Uin, BirthSvrID and AuthTime (12 bytes), then ChannelName's length and 9 bytes. Cut the length
    // inside the text while the bytes stay in the buffer.
    Bytes cut = p.bytes;
    cut[4] = cut[5] = cut[6] = 0;
    // The new length is 37: head, three numbers, the text's length field and 3 of its 9 bytes. The
    // text claims 9 bytes where the package has 3 left, so the read fails although the buffer
    // holds them all.
    cut[7] = 18 + 12 + 4 + 3;
    CSPkg pkg;
    auto u = Unpack(pkg, cut);
    EXPECT_EQ(u.code, ProtoBase::PbError::PB_ERR_STR_LEN_TOO_BIG);
    EXPECT_LE(u.used, 18 + 12 + 4 + 3);

    // A trailing number missing from a shorter body reads 0, as older servers rely on; the bytes that
    // follow the package are not it.
    CSPkg gold;
    ASSERT_EQ(gold.create(kBuyGoldReqId), 0);
    gold.Body->BuyGoldReq()->GoldID = 99;
    // Length 18 declares an empty body while 0, 0, 0, 7 still follows. GoldID must become 0: a 7
    // would mean reading past the package, a 99 that the old value was left standing.
    Bytes shortBody = PackageBytes({.cmd = kBuyGoldReqId, .pkgLen = 18}, {0, 0, 0, 7});
    u = Unpack(gold, shortBody);
    EXPECT_EQ(u.code, 0);
    EXPECT_EQ(u.used, 18);
    EXPECT_EQ(gold.Body->BuyGoldReq()->GoldID, 0);
}

TEST(CSPkg, MemberFailureComesBackAfterTheHead) {
    // CSSkinDataNotify: IsTotal u8, then a count bounded by 128.
    Bytes body{1, 0, 0, 0, 200};
    CSPkg pkg;
    auto u = Unpack(pkg, PackageBytes({.cmd = 4381, .echo = 9}, body));
    EXPECT_EQ(u.code, ProtoBase::PbError::PB_ERR_REF_LEN_TOO_BIG);
    // The count 200 is read before it is refused, so 18 + 1 + 4 = 23 bytes are used. The head is
    // already stored by then, so after a member's failure the object is no longer what it was
    // before unpack.
    EXPECT_EQ(u.used, 23);
    EXPECT_EQ(pkg.Head.Echo, 9u);
}

TEST(CSPkg, LittleEndianBufferReadsTheWholePackageSo) {
    Bytes bytes{0x43, 0x32, 0xDC, 0x10, 22, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7, 0, 0, 0};
    ProtoBase::PbReadBuf buf(bytes.data(), static_cast<int32_t>(bytes.size()));
    // The byte order has to be switched before unpack, since the head is read with it too: 0xDC
    // 0x10 gives 0x10DC, which is 4316, and 22, 0, 0, 0 gives the length 22.
    buf.disableEndian();
    ProtoBase::PbStack stack;
    CSPkg pkg;
    ASSERT_EQ(pkg.unpack(buf, 0, stack), 0);
    EXPECT_EQ(pkg.Head.Cmd, kBuyGoldReqId);
    EXPECT_EQ(pkg.Body->BuyGoldReq()->GoldID, 7);
}

TEST(PkgError, NamesPackageAndCodecCodes) {
    EXPECT_EQ(PkgErrorName(PKG_ERR_LEN_TOO_BIG), "PKG_ERR_LEN_TOO_BIG");
    // Codes outside the package layer's own, success included, get their names from the codec.
    EXPECT_EQ(PkgErrorName(-22), "PB_ERR_ARG_IS_NULL");
    EXPECT_EQ(PkgErrorName(0), "PB_NO_ERROR");
}

}  // namespace
}  // namespace net
