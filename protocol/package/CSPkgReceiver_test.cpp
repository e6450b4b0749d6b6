/*
 * Feeds hand-built byte streams to one receiver per test and checks the outcome, code, buffer
 * position, log lines and number of kept objects. The expected positions are sums of head and body
 * sizes: 18 bytes for a full head, 10 for a mini one. Most streams place a second package behind
 * the first, because what happens to the next arrival shows whether the first was passed over
 * correctly and left nothing behind.
 */
#include "protocol/package/CSPkgReceiver.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/app/DLogger.h"
#include "core/app/LogTestSinks.h"
#include "protocol/package/PkgError.h"
#include "protocol/package/PkgTestUtil.h"
#include "protocol/schema/catalogue.h"

namespace net {
namespace {

using Outcome = CSPkgReceiver::Outcome;
using pkgtest::HeadBytes;
using pkgtest::Pack;
using pkgtest::PackageBytes;
using Bytes = std::vector<uint8_t>;

constexpr uint16_t kBuyGoldReq = 4316;
// Defined as a command but without a body member, so it is dispatched with an empty body.
constexpr uint16_t kNotifyText = 2011;
constexpr uint16_t kMailList = 7004;

// The body is a 4-byte GoldID, which makes a full package 22 bytes and a mini one 14. Tests that
// need a false length set pkgLen in the head.
Bytes Gold(int32_t goldId, HeadBytes head = {.cmd = kBuyGoldReq}) {
    Bytes body;
    pkgtest::Put(body, static_cast<uint32_t>(goldId), 4);
    return PackageBytes(head, body);
}

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// gtest builds a new fixture for each test, so every test begins with a receiver that keeps no
// objects.
class Receiving : public ::testing::Test {
protected:
    void SetUp() override {
        sink = KyvGame::testing::InstallDLogSink();
        KyvGame::DLogger::SetLevel(31);
    }
    // The level is set through a static call and outlives the fixture, so it is put back to 20 for
    // the tests that follow.
    void TearDown() override { KyvGame::DLogger::SetLevel(20); }

    // Receives every package of `bytes` in turn; records what the handler saw.
    std::vector<CSPkgReceiver::Result> ReceiveAll(const Bytes& bytes, std::vector<int32_t>* ends = nullptr) {
        ProtoBase::PbReadBuf buf(bytes.data(), static_cast<int32_t>(bytes.size()));
        std::vector<CSPkgReceiver::Result> results;
        // Ends only because each Receive moves the position or uses up the rest; a call that did
        // neither would repeat forever.
        while (buf.getLeftSize() > 0) {
            results.push_back(receiver.Receive(buf, [&](CSPkg& pkg) { seen.push_back(Seen(pkg)); }));
            if (ends) ends->push_back(buf.getUsedSize());
        }
        return results;
    }

    // Holds copies of the values, since the package object is overwritten by the next arrival of
    // its id. A gold of -1 means the body had no BuyGoldReq.
    struct SeenPkg {
        uint16_t magic, cmd;
        uint32_t len;
        uint16_t ver;
        uint32_t echo;
        int32_t gold;
    };
    static SeenPkg Seen(CSPkg& pkg) {
        const CSBuyGoldReq* gold = pkg.Body->BuyGoldReq();
        return {pkg.Head.Magic, pkg.Head.Cmd, pkg.Head.PkgLen, pkg.Head.Ver, pkg.Head.Echo, gold ? gold->GoldID : -1};
    }
    bool Logged(const std::string& text) const {
        for (const auto& e : sink->events) {
            if (e.Message.find(text) != std::string::npos) return true;
        }
        return false;
    }

    CSPkgReceiver receiver;
    std::vector<SeenPkg> seen;
    KyvGame::testing::RecordingDLogSink* sink = nullptr;
};

TEST_F(Receiving, EachPackageEndsAtItsStartPlusItsLength) {
    const Bytes stream = Concat({
        Gold(5, {.cmd = kBuyGoldReq, .echo = 1}),
        // Trailing bytes inside the length are passed over.
        PackageBytes({.cmd = kBuyGoldReq, .echo = 2}, {0, 0, 0, 6, 0xAA, 0xBB, 0xCC}),
        PackageBytes({.cmd = kNotifyText, .echo = 3}, {9, 9}),
        // An id no constant defines: skipped by its length.
        PackageBytes({.cmd = 2017}, {1, 2, 3, 4, 5}),
        Gold(7, {.magic = 12868, .cmd = kBuyGoldReq, .mini = true}),
    });
    std::vector<int32_t> ends;
    auto results = ReceiveAll(stream, &ends);
    ASSERT_EQ(results.size(), 5u);
    // The lengths are 18 + 4 = 22, 18 + 7 = 25, 18 + 2 = 20, 18 + 5 = 23 and 10 + 4 = 14, each
    // added to the end before it.
    EXPECT_EQ(ends, (std::vector<int32_t>{22, 47, 67, 90, 104}));
    const Outcome outcomes[] = {Outcome::Dispatched, Outcome::Dispatched, Outcome::Dispatched, Outcome::Skipped,
                                Outcome::Dispatched};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(results[i].outcome, outcomes[i]) << i;
    EXPECT_EQ(results[3].code, PKG_ERR_CMD_UNDEFINED);
    EXPECT_TRUE(results[4].mini);
    EXPECT_TRUE(Logged("unknown command id 2017"));

    // Five packages but four calls: the skipped id never reaches the handler.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].gold, 5);
    EXPECT_EQ(seen[1].gold, 6);
    EXPECT_EQ(seen[1].len, 25u);
    EXPECT_EQ(seen[2].cmd, kNotifyText);
    EXPECT_EQ(seen[2].echo, 3u);
    // A mini package shows as a full one with the mini head's magic, id and length.
    EXPECT_EQ(seen[3].magic, 12868);
    EXPECT_EQ(seen[3].len, 14u);
    EXPECT_EQ(seen[3].ver, 0);
    EXPECT_EQ(seen[3].echo, 0u);
    EXPECT_EQ(seen[3].gold, 7);
    // No object is kept for the undefined id.
    EXPECT_EQ(receiver.KeptPackageCount(), 3u);
}

TEST_F(Receiving, UnframedBytesAreRejectedWithTheRestOfTheBuffer) {
    struct Case {
        const char* what;
        Bytes first;
        int32_t code;
        const char* line;
    };
    const Bytes good = Gold(1);
    // The two cuts stop at different checks and so give different lines: 9 bytes is under the 10
    // that Receive asks for, while 12 passes there and falls short of the full head in Decode.
    const Case cut[] = {
        {"data inside a head", Bytes(good.begin(), good.begin() + 9), PKG_ERR_HEAD_TRUNCATED,
         "unpack proto head failed, pkg len: 9"},
        {"full head cut", Bytes(good.begin(), good.begin() + 12), PKG_ERR_HEAD_TRUNCATED, "unpack msg failed"},
    };
    // The lengths sit just under their limits, 17 against 18 and 9 against 10, or far beyond the
    // 44 bytes supplied. 0x3245 is 12869, one above the mini magic.
    const Case framed[] = {
        {"invalid magic", Gold(1, {.magic = 0x3245, .cmd = kBuyGoldReq}), PKG_ERR_INVALID_MAGIC,
         "unpack proto failed, invalid magic 12869"},
        {"length below the head", Gold(1, {.cmd = kBuyGoldReq, .pkgLen = 17}), PKG_ERR_LEN_TOO_SMALL,
         "error[PKG_ERR_LEN_TOO_SMALL]"},
        {"length past the data", Gold(1, {.cmd = kBuyGoldReq, .pkgLen = 4000}), PKG_ERR_LEN_TOO_BIG,
         "unpack msg failed, CmdID[4316], error[PKG_ERR_LEN_TOO_BIG]"},
        // A mini package that fails is dropped without a line.
        {"mini length below its head", Gold(1, {.magic = 12868, .cmd = kBuyGoldReq, .pkgLen = 9, .mini = true}),
         PKG_ERR_LEN_TOO_SMALL, nullptr},
    };
    // The receiver is shared by all cases, so each one also shows that the rejection before it did
    // no lasting harm. Log events and seen packages are cleared, or an earlier case's line could
    // satisfy this one.
    auto check = [&](const Case& c, const Bytes& stream) {
        SCOPED_TRACE(c.what);
        sink->events.clear();
        seen.clear();
        ProtoBase::PbReadBuf buf(stream.data(), static_cast<int32_t>(stream.size()));
        auto r = receiver.Receive(buf, [&](CSPkg& pkg) { seen.push_back(Seen(pkg)); });
        EXPECT_EQ(r.outcome, Outcome::Rejected);
        EXPECT_EQ(r.code, c.code);
        EXPECT_EQ(buf.getLeftSize(), 0);
        EXPECT_TRUE(seen.empty());
        if (c.line) {
            EXPECT_TRUE(Logged(c.line));
        } else {
            EXPECT_FALSE(Logged("unpack msg failed"));
        }
    };
    for (const Case& c : cut) check(c, c.first);
    // A good package behind a bad frame cannot be found; it goes with the rest.
    for (const Case& c : framed) check(c, Concat({c.first, good}));
}

// Three bytes hold the magic and half the command id. The test calls the Unpack functions directly
// because Receive would stop at its own head check with a different line. Here the mini kind logs
// too, unlike its other failures.
TEST_F(Receiving, BytesTooShortForTheCommandIdAreSaidForEitherKind) {
    const Bytes good = Gold(1, {.magic = 12868, .cmd = kBuyGoldReq, .mini = true});
    for (bool mini : {false, true}) {
        SCOPED_TRACE(mini);
        sink->events.clear();
        const Bytes cut(good.begin(), good.begin() + 3);
        ProtoBase::PbReadBuf buf(cut.data(), static_cast<int32_t>(cut.size()));
        CSPkgReceiver::Result r;
        // One branch is cast to the base pointer because the conditional operator finds no common
        // type for two unrelated derived pointers.
        ProtoBase::ProtoBaseStruct* pkg = mini ? static_cast<ProtoBase::ProtoBaseStruct*>(receiver.UnpackMini(buf, &r))
                                               : receiver.UnpackFull(buf, &r);
        EXPECT_EQ(pkg, nullptr);
        EXPECT_EQ(r.code, PKG_ERR_HEAD_TRUNCATED);
        EXPECT_EQ(buf.getLeftSize(), 0);
        EXPECT_TRUE(Logged("unpack cs msg error, parse cmd failed, left data size: 3"));
    }
}

TEST_F(Receiving, FailedPackageIsDroppedAndLeavesNothingBehind) {
    // A mail list whose first mail is good and whose second has a sender name past its maximum.
    auto list = std::make_unique<CSMailQueryListRes>();
    list->MailCount = 2;
    list->MailListData[0].MailID = 0xABCDEF;
    Bytes body = Pack(*list).bytes;
    // Count (4), the first mail (32), the second's MailID (8), then its name's length field.
    ASSERT_EQ(body.size(), 4u + 2 * 32);
    // The second mail starts at 4 + 32 = 36 and its name length at 36 + 8 = 44. The field is 4
    // bytes with the highest first, so byte 47 is the lowest and the length becomes 80.
    body[47] = 80;
    const Bytes failing = PackageBytes({.cmd = kMailList}, body);
    // With a count of 0 the next package writes no mail at all, so whatever MailListData[0] then
    // holds comes from the object itself. A reused object would show 0xABCDEF.
    list->MailCount = 0;
    const Bytes empty = PackageBytes({.cmd = kMailList}, Pack(*list).bytes);

    std::vector<uint64_t> firstIds;
    auto handler = [&](CSPkg& pkg) { firstIds.push_back(pkg.Body->MailQueryListRes()->MailListData[0].MailID); };
    const Bytes stream = Concat({failing, empty});
    ProtoBase::PbReadBuf buf(stream.data(), static_cast<int32_t>(stream.size()));
    auto r = receiver.Receive(buf, handler);
    EXPECT_EQ(r.outcome, Outcome::Dropped);
    EXPECT_EQ(r.code, ProtoBase::PbError::PB_ERR_STR_LEN_TOO_BIG);
    // The failure happens in the second mail, yet the position stands at the package's end, which
    // is where the empty list begins.
    EXPECT_EQ(buf.getUsedSize(), static_cast<int32_t>(failing.size()));
    EXPECT_TRUE(Logged("unpack msg failed, CmdID[7004], error[PB_ERR_STR_LEN_TOO_BIG]"));
    EXPECT_TRUE(firstIds.empty());

    r = receiver.Receive(buf, handler);
    EXPECT_EQ(r.outcome, Outcome::Dispatched);
    ASSERT_EQ(firstIds.size(), 1u);
    // The failed package's first mail is not in the object the next one is read into.
    EXPECT_EQ(firstIds[0], 0u);
}

// The version is refused by unpack and not by the framing, so the outcome is Dropped and the
// length still leads to the next package.
TEST_F(Receiving, VersionOtherThanOneIsDroppedByItsLength) {
    const Bytes stream = Concat({Gold(1, {.cmd = kBuyGoldReq, .ver = 2}), Gold(2)});
    auto results = ReceiveAll(stream);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].outcome, Outcome::Dropped);
    EXPECT_EQ(results[0].code, ProtoBase::PbError::PB_ERR_NET_CUTVER_INVALID);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].gold, 2);
}

// Only addresses are compared: four arrivals of one id give two objects, one per kind. The two
// mini calls see the same member because the full package shown to the handler borrows the kept
// mini body.
TEST_F(Receiving, PackageObjectsAreKeptPerCommandAndKind) {
    std::vector<const ProtoBase::ProtoBaseStruct*> members;
    auto handler = [&](CSPkg& pkg) { members.push_back(pkg.Body->Member(kBuyGoldReq)); };
    const Bytes stream = Concat({Gold(1), Gold(2), Gold(3, {.magic = 12868, .cmd = kBuyGoldReq, .mini = true}),
                                 Gold(4, {.magic = 12868, .cmd = kBuyGoldReq, .mini = true})});
    ProtoBase::PbReadBuf buf(stream.data(), static_cast<int32_t>(stream.size()));
    for (int i = 0; i < 4; ++i) receiver.Receive(buf, handler);
    ASSERT_EQ(members.size(), 4u);
    EXPECT_EQ(members[0], members[1]);
    EXPECT_EQ(members[2], members[3]);
    EXPECT_NE(members[0], members[2]);
    EXPECT_EQ(receiver.KeptPackageCount(), 2u);
}

TEST_F(Receiving, HandlersCannotReceiveInsideTheirCall) {
    const Bytes stream = Concat({Gold(1), Gold(2)});
    ProtoBase::PbReadBuf buf(stream.data(), static_cast<int32_t>(stream.size()));
    CSPkgReceiver::Result inner;
    auto r = receiver.Receive(buf, [&](CSPkg&) { inner = receiver.Receive(buf, {}); });
    EXPECT_EQ(r.outcome, Outcome::Dispatched);
    EXPECT_EQ(inner.outcome, Outcome::Rejected);
    EXPECT_EQ(inner.code, PKG_ERR_NESTED_RECEIVE);
    // The outer package was passed over before its handler ran, giving 22; had the inner call read
    // the second package, this would be 44.
    EXPECT_EQ(buf.getUsedSize(), 22);
}

// The position is 14 although the handler threw, since the package is passed over before the call.
// The second Receive succeeds only if the dispatching flag was cleared, and its gold of 3 shows
// the kept mini object still works after the interrupted loan.
TEST_F(Receiving, ThrowingHandlerLeavesTheReceiverWhole) {
    const Bytes mini = Gold(3, {.magic = 12868, .cmd = kBuyGoldReq, .mini = true});
    const Bytes stream = Concat({mini, mini});
    ProtoBase::PbReadBuf buf(stream.data(), static_cast<int32_t>(stream.size()));
    EXPECT_THROW(receiver.Receive(buf, [](CSPkg&) { throw std::runtime_error("handler"); }), std::runtime_error);
    EXPECT_EQ(buf.getUsedSize(), 14);
    auto r = receiver.Receive(buf, [&](CSPkg& pkg) { seen.push_back(Seen(pkg)); });
    EXPECT_EQ(r.outcome, Outcome::Dispatched);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].gold, 3);
}

// A default-built buffer has no data pointer. That is tested before the head size, so the code is
// the null argument and not a truncated head.
TEST_F(Receiving, NoBufferIsRejected) {
    ProtoBase::PbReadBuf none;
    auto r = receiver.Receive(none, {});
    EXPECT_EQ(r.outcome, Outcome::Rejected);
    EXPECT_EQ(r.code, ProtoBase::PbError::PB_ERR_ARG_IS_NULL);
}

}  // namespace
}  // namespace net
