// The kinds of declaration besides protocol records, on the test schemas in testdata/schema.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/events/DEventDispatcher.h"
#include "core/events/EventListener.h"
#include "core/events/EventOwner.h"
#include "core/events/StringId.h"
#include "protocol/RecordTestUtil.h"
#include "protocol/testdata/KindsSupport.h"
#include "protocol/testdata/schema/Body.h"
#include "protocol/testdata/schema/Events.h"
#include "protocol/testdata/schema/Tables.h"
#include "protocol/testdata/schema/Tables.writer.h"

namespace {

using net::testing::Pack;
using net::testing::Unpack;

// The row's own pack refuses, so kinds::writer::Write produces the bytes, and the ordinary unpack
// must read them back to an equal row.
TEST(ConfigRecords, ReadOnlyButWrittenByTheTableWriter) {
    auto row = std::make_unique<kinds::SampleConfig>();
    row->ID = 7;
    row->Name = "sword";
    row->Weights = {1, 2, 3};
    row->Pos.X = kinds::Fixed::FromRaw(int64_t(1) << 32);
    row->Kind = kinds::SampleKind::Second;

    EXPECT_EQ(Pack(*row).code, -25);  // PB_NO_IMP
    EXPECT_TRUE(Pack(*row).bytes.empty());

    std::vector<uint8_t> bytes(256);
    ProtoBase::PbWriteBuf wb(bytes.data(), static_cast<int32_t>(bytes.size()));
    ASSERT_EQ(kinds::writer::Write(*row, wb), 0);
    // The buffer is larger than needed; cutting it to the written size makes the size check,
    // back() and the unpack below see only the 37 written bytes.
    bytes.resize(static_cast<size_t>(wb.getUsedSize()));
    // ID, Name (4 + 6), three u16, two raw 64-bit values, the u8 kind.
    EXPECT_EQ(bytes.size(), 4u + 10 + 6 + 16 + 1);
    // Pos.X starts after ID (4), Name (10) and Weights (6), at byte 20. Its raw value
    // 0x0000000100000000 goes out most significant byte first, so the fourth byte is the 1.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 20, bytes.begin() + 28),
              (std::vector<uint8_t>{0, 0, 0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(bytes.back(), 4);

    auto back = std::make_unique<kinds::SampleConfig>();
    auto u = Unpack(*back, bytes);
    EXPECT_EQ(u.code, 0);
    EXPECT_EQ(u.used, static_cast<int32_t>(bytes.size()));
    EXPECT_TRUE(*back == *row);
    EXPECT_EQ(back->Pos.X.RawValue(), int64_t(1) << 32);
}

TEST(NamedEnumerations, NamesBothWays) {
    EXPECT_STREQ(kinds::EnumName(kinds::SampleKind::First), "First");
    EXPECT_EQ(static_cast<int>(kinds::SampleKind::Second), 4);
    // 2 belongs to no enumerator, so there is no name and the result is null; a caller must test
    // it before using it as text.
    EXPECT_EQ(kinds::EnumName(static_cast<kinds::SampleKind>(2)), nullptr);
    kinds::SampleKind k{};
    EXPECT_TRUE(kinds::EnumFromName("Second", k));
    EXPECT_EQ(k, kinds::SampleKind::Second);
    EXPECT_FALSE(kinds::EnumFromName("Third", k));
}

TEST(Defaults, SetByCreateNotByTheConstructor) {
    auto head = std::make_unique<kinds::SampleHead>();
    EXPECT_EQ(head->Magic, 0);
    EXPECT_EQ(static_cast<int>(head->Kind), 0);
    head->Len = 9;
    // Fills in only the fields that have a default: Magic and Kind change from 0, while Len has
    // none and keeps the 9 set before the call.
    head->create();
    EXPECT_EQ(head->Magic, 0x3243);
    EXPECT_EQ(head->Kind, kinds::SampleKind::Second);
    EXPECT_EQ(head->Len, 9u);
    EXPECT_EQ(Pack(*head).bytes, (std::vector<uint8_t>{0x32, 0x43, 4, 0, 0, 0, 9}));
}

TEST(ExternFields, FixedPointTravelsRawAndCopies) {
    auto move = std::make_unique<kinds::SampleMove>();
    // -2 * 2^32 is -8589934592, whose upper 32 bits are 0xFFFFFFFE and lower 32 bits are 0; hence
    // the eight bytes expected below.
    move->Speed = kinds::Fixed::FromRaw(-8589934592);  // -2.0
    move->Path[1] = kinds::Fixed::FromRaw(6442450944);  // 1.5
    auto p = Pack(*move);
    ASSERT_EQ(p.code, 0);
    EXPECT_EQ(p.bytes.size(), 24u);
    EXPECT_EQ(std::vector<uint8_t>(p.bytes.begin(), p.bytes.begin() + 8),
              (std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFE, 0, 0, 0, 0}));
    std::unique_ptr<kinds::SampleMove> copy;
    move->CopyTo(copy);
    EXPECT_TRUE(*copy == *move);
    EXPECT_EQ(copy->Path[1].RawValue(), 6442450944);
}

struct Heard : KyvGame::EventOwner {
    std::vector<std::string> log;
    void Changed() { log.push_back("changed"); }
    void Values(uint32_t oldVal, int32_t newVal) { log.push_back(std::to_string(oldVal) + "," + std::to_string(newVal)); }
    // The kind must be a named value: EnumName gives null for others, and a std::string cannot be
    // built from null.
    void Kind(kinds::SampleKind kind, const std::string& text) {
        log.push_back(std::string(kinds::EnumName(kind)) + ":" + text);
    }
    // Keeps the address instead of a copy so that the test can compare identity; it is valid only
    // while the sender's record lives.
    void Move(const kinds::SampleMove& move) { moved = &move; }
    const kinds::SampleMove* moved = nullptr;
};

TEST(EventInterfaces, IdsInDeclarationOrderAndArgumentsSent) {
    // The first use of any id interns every id of the interface, in declaration order.
    int32_t kind = kinds::ISampleLogic_Event::OnKind();
    // OnKind() was called first yet is third in the sequence, so ids follow the declaration and
    // not the order of use: OnChanged is kind - 2, OnValues is kind - 1 and OnMove is kind + 1.
    EXPECT_EQ(kinds::ISampleLogic_Event::OnChanged() + 2, kind);
    EXPECT_EQ(kinds::ISampleLogic_Event::OnValues() + 1, kind);
    EXPECT_EQ(KyvGame::StringId::StringToHash("ISampleLogic.OnMove"), kind + 1);
    EXPECT_EQ(kinds::ISampleLogic::kEventInterfaceName, "ISampleLogic");
    EXPECT_EQ(kinds::ISampleLogic::kEventGroup, KyvGame::DEventGroup::GroupLogic);

    KyvGame::DEventDispatcher dispatcher;
    Heard heard;
    dispatcher.AddListener(kinds::ISampleLogic_Event::OnChanged(), KyvGame::EventListener::Method(&heard, &Heard::Changed));
    dispatcher.AddListener(kinds::ISampleLogic_Event::OnValues(), KyvGame::EventListener::Method(&heard, &Heard::Values));
    dispatcher.AddListener(kind, KyvGame::EventListener::Method(&heard, &Heard::Kind));
    dispatcher.AddListener(kinds::ISampleLogic_Event::OnMove(), KyvGame::EventListener::Method(&heard, &Heard::Move));

    kinds::ISampleLogic_Gen sender(dispatcher);
    kinds::ISampleLogic& events = sender;
    events.OnChanged();
    events.OnValues(3, -4);
    events.OnKind(kinds::SampleKind::First, "x");
    auto move = std::make_unique<kinds::SampleMove>();
    events.OnMove(*move);
    // Four events were sent, but Move writes no log entry, so three remain, in sending order.
    EXPECT_EQ(heard.log, (std::vector<std::string>{"changed", "3,-4", "First:x"}));
    EXPECT_EQ(heard.moved, move.get());  // records arrive by reference
}

TEST(Catalogue, MembersById) {
    EXPECT_EQ(kinds::SampleBody::kMemberCount, 3);
    EXPECT_TRUE(kinds::SampleBody::HasMember(2001));
    EXPECT_STREQ(kinds::SampleBody::MemberName(2009), "HeatBeatReq");
    EXPECT_FALSE(kinds::SampleBody::HasMember(2011));
    EXPECT_EQ(kinds::SampleBody::NewMember(2017), nullptr);

    auto body = std::make_unique<kinds::SampleBody>();
    std::vector<uint8_t> buf(64);
    ProtoBase::PbWriteBuf wb(buf.data(), static_cast<int32_t>(buf.size()));
    ProtoBase::PbStack stack;
    // An absent member cannot be packed; an id outside the catalogue packs nothing.
    EXPECT_EQ(body->pack(2009, wb, 0, stack), -22);
    // A return of 0 therefore does not prove that bytes were written.
    EXPECT_EQ(body->pack(2011, wb, 0, stack), 0);
    EXPECT_EQ(wb.getUsedSize(), 0);

    body->create(2009);
    ASSERT_NE(body->HeatBeatReq(), nullptr);
    EXPECT_EQ(body->ActLoginReq(), nullptr);
    body->HeatBeatReq()->HeatEchoTime = 1.0f;
    ASSERT_EQ(body->pack(2009, wb, 0, stack), 0);
    // The two earlier calls left the buffer empty, so these 4 bytes are the one float.
    EXPECT_EQ(wb.getUsedSize(), 4);

    // Unpack constructs the member once and reuses it.
    auto in = std::make_unique<kinds::SampleBody>();
    ProtoBase::PbReadBuf rb(buf.data(), wb.getUsedSize());
    ASSERT_EQ(in->unpack(2009, rb, 0, stack), 0);
    net::CSHeatBeatReq* first = in->HeatBeatReq();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->HeatEchoTime, 1.0f);
    // The first reader has already consumed its bytes, so the second unpack needs a new one over
    // the same data.
    ProtoBase::PbReadBuf rb2(buf.data(), wb.getUsedSize());
    ASSERT_EQ(in->unpack(2009, rb2, 0, stack), 0);
    // The same address means that a pointer taken from HeatBeatReq() stays usable over a repeated
    // unpack, though the contents are read anew.
    EXPECT_EQ(in->HeatBeatReq(), first);

    // CopyTo copies the member of the id; an absent source member clears the target's.
    std::unique_ptr<kinds::SampleBody> copy;
    body->CopyTo(2009, copy);
    ASSERT_TRUE(copy && copy->HeatBeatReq());
    EXPECT_TRUE(*copy->HeatBeatReq() == *body->HeatBeatReq());
    // Gives the target a member that the source lacks, so that the next CopyTo has something to
    // clear; the 2009 member must survive, as it belongs to another id.
    copy->create(2001);
    body->CopyTo(2001, *copy);
    EXPECT_EQ(copy->ActLoginReq(), nullptr);
    EXPECT_NE(copy->HeatBeatReq(), nullptr);
}

}  // namespace
