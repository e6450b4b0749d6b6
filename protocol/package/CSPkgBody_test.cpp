// The package body's dispatch by command id, over the whole message catalogue.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "protocol/package/CSPkg.h"
#include "protocol/package/PkgError.h"
#include "protocol/package/PkgTestUtil.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"

namespace net {
namespace {

using pkgtest::CatalogueIds;
using pkgtest::MemberLayout;
using pkgtest::Pack;
using pkgtest::PackMember;
using Bytes = std::vector<uint8_t>;

ProtoBase::PbStack g_stack;

// Unpacks one member from exactly these bytes. `used` is filled on failure as well as success, so
// a test can tell how far the reading got.
int32_t UnpackMember(CSPkgBody& body, int32_t cmd, const Bytes& bytes, int32_t* used = nullptr) {
    ProtoBase::PbReadBuf rb(bytes.data(), static_cast<int32_t>(bytes.size()));
    int32_t code = body.unpack(cmd, rb, 0, g_stack);
    if (used) *used = rb.getUsedSize();
    return code;
}

// A member that was never created is an error for pack, and the error leaves the buffer alone: the
// used size stays 0 and the 0xEE fill is still at byte 0. Once created, the member packs to the
// same bytes as a default-built CSActLoginReq, so create adds no values of its own.
TEST(CSPkgBody, PackNeedsTheMemberCreated) {
    CSPkgBody body;
    Bytes buf(256, 0xEE);
    ProtoBase::PbWriteBuf wb(buf.data(), static_cast<int32_t>(buf.size()));
    EXPECT_EQ(body.pack(2001, wb, 0, g_stack), ProtoBase::PbError::PB_ERR_ARG_IS_NULL);
    EXPECT_EQ(wb.getUsedSize(), 0);
    EXPECT_EQ(buf[0], 0xEE);

    body.create(2001);
    auto empty = std::make_unique<CSActLoginReq>();
    EXPECT_EQ(PackMember(body, 2001).bytes, Pack(*empty).bytes);
}

// 2011 is a defined command without a member, which is a success and not an error: create, pack
// and unpack leave no object behind. Unpack is offered three bytes and must take none of them;
// `used` starts at -1 so that the 0 can only come from the call.
TEST(CSPkgBody, ConstantWithoutMemberMovesNoByte) {
    CSPkgBody body;
    body.create(2011);
    EXPECT_EQ(body.Member(2011), nullptr);
    auto p = PackMember(body, 2011);
    EXPECT_EQ(p.code, 0);
    EXPECT_TRUE(p.bytes.empty());
    int32_t used = -1;
    EXPECT_EQ(UnpackMember(body, 2011, {1, 2, 3}, &used), 0);
    EXPECT_EQ(used, 0);
    EXPECT_EQ(body.Member(2011), nullptr);
}

// Handlers may meet the same member object again, so this fixes both halves of the reuse: the
// pointer stays the same across two unpacks, and only what the second package carries is
// overwritten.
TEST(CSPkgBody, UnpackConstructsOnceAndReuses) {
    CSPkgBody body;
    // IsTotal 1, two entries of (HeroID, CurSkinID, ...) as the record defines them.
    auto source = std::make_unique<CSSkinDataNotify>();
    source->IsTotal = 1;
    source->HeroSkinCnt = 2;
    source->HeroSkinList[0].HeroID = 11;
    source->HeroSkinList[1].HeroID = 12;
    const Bytes bytes = Pack(*source).bytes;
    ASSERT_EQ(UnpackMember(body, 4381, bytes), 0);
    CSSkinDataNotify* first = body.SkinDataNotify();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->HeroSkinList[1].HeroID, 12u);

    // A later arrival reuses the object; elements past the new count keep their values.
    source->HeroSkinCnt = 1;
    // The count is now 1, so only this entry is read on arrival. The 12 expected at index 1 below
    // is therefore left from the first unpack, which is why readers must stop at HeroSkinCnt.
    source->HeroSkinList[0].HeroID = 21;
    ASSERT_EQ(UnpackMember(body, 4381, Pack(*source).bytes), 0);
    EXPECT_EQ(body.SkinDataNotify(), first);
    EXPECT_EQ(first->HeroSkinList[0].HeroID, 21u);
    EXPECT_EQ(first->HeroSkinList[1].HeroID, 12u);
}

// Most accessors are the class name without its CS prefix. 9033 keeps the prefix, and 10166 and
// 10167 are spelled Reveive while the class of 10166 is spelled Receive. Callers compile against
// these names and MemberName returns them, so both are held here.
TEST(CSPkgBody, MembersNamedOtherwise) {
    CSPkgBody body;
    body.create(9033);
    ASSERT_NE(body.CSHeroTuJianFirstActiveReq(), nullptr);
    EXPECT_STREQ(CSPkgBody::MemberName(9033), "CSHeroTuJianFirstActiveReq");
    body.create(10166);
    CSReceiveGrowFundAwardReq* req = body.ReveiveGrowFundAwardReq();
    ASSERT_NE(req, nullptr);
    // The typed accessor and the lookup by id must lead to one object; the cast makes both sides
    // the base pointer.
    EXPECT_EQ(static_cast<ProtoBase::ProtoBaseStruct*>(req), body.Member(10166));
    EXPECT_STREQ(CSPkgBody::MemberName(10167), "ReveiveGrowFundAwardRes");
}

// CopyTo makes the target's member match the source's, absence included. The source has no 4316,
// so the target's request with GoldID 3 goes away, while its 4317 object keeps its address and the
// source's own 2001 is not carried over.
TEST(CSPkgBody, CopyOfAnAbsentMemberClearsOnlyThatMember) {
    CSPkgBody source;
    source.create(2001);
    auto target = std::make_unique<CSPkgBody>();
    target->create(4316);
    target->BuyGoldReq()->GoldID = 3;
    target->create(4317);
    CSBuyGoldRes* answer = target->BuyGoldRes();
    source.CopyTo(4316, target);
    EXPECT_EQ(target->BuyGoldReq(), nullptr);
    EXPECT_EQ(target->BuyGoldRes(), answer);
    EXPECT_EQ(target->ActLoginReq(), nullptr);
}

// A null target is replaced by a new body whatever the id is: one with a member (4316), one with
// only a constant (2011), an undefined one (2017) or 0. For 4316 the member is a separate object
// with equal content, so a later change to the source does not reach the copy.
TEST(CSPkgBody, CopyIntoAnAbsentTargetBuildsABody) {
    CSPkgBody source;
    source.create(4316);
    source.BuyGoldReq()->GoldID = 8;
    for (int32_t id : {4316, 2011, 2017, 0}) {
        std::unique_ptr<CSPkgBody> target;
        source.CopyTo(id, target);
        ASSERT_NE(target, nullptr) << id;
        if (id == 4316) {
            ASSERT_NE(target->BuyGoldReq(), nullptr);
            EXPECT_NE(target->BuyGoldReq(), source.BuyGoldReq());
            EXPECT_EQ(target->BuyGoldReq()->GoldID, 8);
        } else {
            EXPECT_EQ(target->BuyGoldReq(), nullptr) << id;
        }
    }
}

// The rows by feature group: first id, last id, number of rows.
struct Group {
    int32_t first;
    int32_t last;
    // Ids with a member inside the range, ends included. It can be less than the span: 2001 to
    // 2043 covers 43 ids but has 33 rows, since ids such as 2011 and 2017 have no member.
    int32_t rows;
};
// The ranges ascend and do not overlap, so no id is counted twice. Adding a message means raising
// its group's count and the totals of 722 in the test below, or adding a group.
constexpr Group kGroups[] = {
    {2001, 2043, 33},  // Account
    {3001, 3005, 5},  // Talents
    {3013, 3023, 11},  // Beginner guide and function unlocks
    {4007, 4051, 20},  // Items
    {4107, 4155, 38},  // Team
    {4278, 4279, 2},  // Learned random skills
    {4302, 4343, 34},  // Shop
    {4361, 4370, 10},  // Card draw
    {4381, 4385, 5},  // Skins
    {4401, 4419, 19},  // Badges
    {4445, 4446, 2},  // Shop
    {4600, 4604, 5},  // Red dots
    {4700, 4702, 3},  // Channel gifts and activity opening
    {4900, 4907, 8},  // Fashion
    {5300, 5310, 9},  // Player ranking and ranking activities
    {5500, 5511, 10},  // World boss
    {5600, 5626, 22},  // Challenge activities
    {7001, 7010, 10},  // Mail
    {8001, 8006, 6},  // GM test battle and battle steps
    {9001, 9049, 37},  // Heroes and line-ups
    {9120, 9134, 15},  // Treasures
    {9701, 9704, 4},  // WeChat game circle
    {9800, 9801, 2},  // Money tree
    {10001, 10089, 53},  // Operational activities: cumulative consumption and charge
    {10120, 10197, 70},  // Operational activities: month-card activity
    {10200, 10233, 20},  // Operational activities: hero recruit
    {10300, 10368, 48},  // Operational activities: festival battle pass
    {10398, 10475, 49},  // Operational activities: battle pass
    {10765, 10774, 6},  // Daily sign-in
    {11001, 11002, 2},  // Expired activity awards
    {11800, 11806, 7},  // Titles
    {12320, 12324, 5},  // Tour
    {12502, 12514, 5},  // Achievements
    {12600, 12607, 8},  // Daily missions
    {12700, 12712, 13},  // Adverts and help boxes
    {12800, 12808, 6},  // WeChat share and subscriptions
    {12830, 12837, 8},  // Reward missions
    {13001, 13044, 29},  // Friends and black list
    {13201, 13210, 10},  // Pills
    {14051, 14056, 6},  // Emoji
    {16101, 16105, 5},  // Official rank
    {16110, 16122, 13},  // Equipment
    {18001, 18014, 12},  // Chat
    {18111, 18128, 18},  // Heads
    {18201, 18213, 13},  // Month card
    {18301, 18306, 6},  // Special card
};

// Ids whose constant is worded otherwise than their message.
const std::set<int32_t> kOtherwiseWorded = {
    4027,  4028,  4361,  4362,  4363,  4364,  4365,  4366,  4367,  4368,  4369,  4370,  5305,
    5500,  5607,  5608,  9037,  9038,  10019, 10152, 10153, 10154, 10155, 10156, 10157, 10158,
    10196, 10300, 10301, 10330, 10410, 10415, 10424, 16101, 18009, 18119, 18120, 18121, 18122,
};

// Ids with a constant and no member: they travel as a head alone.
const std::set<int32_t> kHeadOnly = {
    2011, 4100, 4101, 4102, 4103, 4104, 4105, 4106, 4108,  4109,  4110,  4111,  4114,  4115,  4126,  4127,
    4330, 4344, 4345, 4346, 4347, 4348, 4349, 4350, 4351,  4352,  4353,  5509,  10058, 10059, 10060, 10061,
};

// Ids whose constant begins with CS_ alone and not with CS_CMD_. The ranges hold 5 + 19 + 6 + 2 +
// 13 = 45 ids, the number the naming test counts at its end.
bool CsOnlyPrefix(int32_t id) {
    return (id >= 4381 && id <= 4385) || (id >= 4401 && id <= 4419) || (id >= 5621 && id <= 5626) ||
           id == 10430 || id == 10431 || (id >= 16110 && id <= 16122);
}

// Brings a constant's words and a class name to one form: BUY_GOLD_REQ and BuyGoldReq both become
// buygoldreq.
std::string Folded(std::string s) {
    s.erase(std::remove(s.begin(), s.end(), '_'), s.end());
    // The parameter is unsigned char because std::tolower is undefined for negative values other
    // than EOF.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

TEST(MessageCatalogue, HoldsEveryRowOfEveryGroup) {
    const std::vector<int32_t> ids = CatalogueIds();
    EXPECT_EQ(CSPkgBody::kMemberCount, 722);
    ASSERT_EQ(ids.size(), 722u);
    // The first and last elements are the smallest and largest id only while CatalogueIds returns
    // them in ascending order.
    EXPECT_EQ(ids.front(), 2001);
    EXPECT_EQ(ids.back(), 18306);
    int32_t inGroups = 0;
    for (const Group& g : kGroups) {
        const auto n = std::count_if(ids.begin(), ids.end(), [&](int32_t id) { return id >= g.first && id <= g.last; });
        EXPECT_EQ(n, g.rows) << g.first;
        // Both ends must be real members, so a range cannot be drawn wider than the rows it
        // describes.
        EXPECT_TRUE(CSPkgBody::HasMember(g.first) && CSPkgBody::HasMember(g.last)) << g.first;
        inGroups += g.rows;
    }
    // With ranges that do not overlap, a sum equal to the catalogue's size proves that no id lies
    // outside the groups.
    EXPECT_EQ(inGroups, 722);
}

// Ties three names together for each id: the record's class name, the body's member name and the
// command constant. The few that follow no common pattern are listed one by one, so a new
// deviation fails until it is entered here.
TEST(MessageCatalogue, EveryMemberHasItsRecordNameAndConstant) {
    std::set<std::string> members;
    int32_t csOnly = 0;
    for (int32_t id : CatalogueIds()) {
        const layout::RecordLayout* record = MemberLayout(id);
        ASSERT_NE(record, nullptr) << id;
        // Record names are qualified, so the namespace is cut off before comparing.
        const std::string cls = std::string(record->name).substr(std::string("net::").size());
        const std::string member = CSPkgBody::MemberName(id);
        // The insertion fails on a name already present, which catches two ids that claim the same
        // member.
        EXPECT_TRUE(members.insert(member).second) << member;
        if (id >= 9033 && id <= 9036) {
            EXPECT_EQ(member, cls) << id;
        } else if (id == 10166 || id == 10167) {
            // Rebuilds the class name from the member name: ReveiveGrowFundAwardReq loses its
            // first 7 characters and becomes CSReceiveGrowFundAwardReq.
            EXPECT_EQ("CSReceive" + member.substr(std::string("Reveive").size()), cls) << id;
        } else {
            EXPECT_EQ("CS" + member, cls) << id;
        }

        ASSERT_TRUE(netMacrosInfo::IsCommand(id)) << id;
        const std::string constant = netMacrosInfo::CommandName(id);
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the constant lacks the CS_CMD_ prefix.
        const bool plainCs = constant.rfind("CS_CMD_", 0) != 0;
        EXPECT_EQ(plainCs, CsOnlyPrefix(id)) << constant;
        csOnly += plainCs;
        // The listed ids are excused from the wording comparison only; their prefix was still
        // checked above.
        if (!kOtherwiseWorded.count(id)) {
            // Drops the 3 characters of CS_ or the 7 of CS_CMD_; the class name loses its
            // 2-character CS on the next line.
            const std::string words = constant.substr(plainCs ? 3 : 7);
            EXPECT_EQ(Folded(words), Folded(cls.substr(2))) << constant;
        }
    }
    EXPECT_EQ(csOnly, 45);
}

// Walks the constants and not the catalogue, so a command constant added without a member turns up
// here even though no catalogue row mentions it.
TEST(MessageCatalogue, CommandConstantsWithoutMemberAreTheHeadOnlyIds) {
    std::set<int32_t> withoutMember;
    for (int32_t k = 0; k < netMacrosInfo::kConstantCount; ++k) {
        const netMacrosInfo::Row& row = netMacrosInfo::kRows[k];
        if (!row.command) continue;
        EXPECT_TRUE(IsDefinedCmd(row.value)) << row.name;
        const std::string name = row.name;
        // The server-to-server commands are no client messages.
        if (!CSPkgBody::HasMember(static_cast<int32_t>(row.value)) && name.rfind("SS_", 0) != 0) {
            withoutMember.insert(static_cast<int32_t>(row.value));
        }
    }
    // Comparing whole sets fails in both directions: for an id that lost its member, and for a
    // listed id that has since gained one.
    EXPECT_EQ(withoutMember, kHeadOnly);
    // Limits that share the prefix are no commands.
    EXPECT_FALSE(netMacrosInfo::IsCommand(512));
    EXPECT_FALSE(IsDefinedCmd(128));
}

// Every id creates, packs, unpacks and copies its own member and no other.
TEST(MessageCatalogue, EveryIdHandlesItsOwnMember) {
    const std::vector<int32_t> ids = CatalogueIds();
    for (int32_t id : ids) {
        SCOPED_TRACE(id);
        CSPkgBody body;
        body.create(id);
        ProtoBase::ProtoBaseStruct* member = body.Member(id);
        ASSERT_NE(member, nullptr);
        for (int32_t other : ids) {
            // Two ids wired to the same field would show up here. The loop visits 722 x 721 =
            // 520,562 pairs, and only a hit reports anything.
            if (other != id && body.Member(other) != nullptr) ADD_FAILURE() << "also " << other;
        }
        // Built without the body, so its bytes are an independent measure for what the body packs
        // under this id.
        auto fresh = CSPkgBody::NewMember(id);
        const Bytes bytes = Pack(*fresh).bytes;
        auto p = PackMember(body, id);
        ASSERT_EQ(p.code, 0);
        EXPECT_EQ(p.bytes, bytes);

        CSPkgBody received;
        int32_t used = 0;
        ASSERT_EQ(UnpackMember(received, id, bytes, &used), 0);
        // Unpack must use up exactly what pack wrote, or the two disagree about the layout.
        EXPECT_EQ(used, static_cast<int32_t>(bytes.size()));
        ASSERT_NE(received.Member(id), nullptr);

        std::unique_ptr<CSPkgBody> copy;
        body.CopyTo(id, copy);
        ASSERT_NE(copy->Member(id), nullptr);
        // A different address with equal content: the copy is deep and loses nothing the layout
        // compares.
        EXPECT_NE(copy->Member(id), member);
        EXPECT_TRUE(MemberLayout(id)->equals(*copy->Member(id), *member));
    }
}

// What each kind of id does in the body and in a package.
TEST(MessageCatalogue, IdKinds) {
    enum class Kind { Member, HeadOnly, Undefined };
    struct Case {
        int32_t id;
        Kind kind;
    };
    // Takes ids with a member (the lowest and the highest), ids with only a constant, and
    // undefined ones. 65535 is the largest value the 16-bit Cmd field holds, so the cast below
    // changes none of these ids.
    const Case cases[] = {{2001, Kind::Member},     {18306, Kind::Member},     {2011, Kind::HeadOnly},
                          {4100, Kind::HeadOnly},   {4330, Kind::HeadOnly},    {10058, Kind::HeadOnly},
                          {2017, Kind::Undefined},  {0, Kind::Undefined},      {65535, Kind::Undefined}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CSPkg pkg;
        const int32_t created = pkg.create(c.id);
        pkg.Head.Cmd = static_cast<uint16_t>(c.id);
        auto p = Pack(pkg);
        switch (c.kind) {
        case Kind::Member:
            EXPECT_EQ(created, 0);
            EXPECT_NE(pkg.Body->Member(c.id), nullptr);
            EXPECT_EQ(p.code, 0);
            // 18 bytes is the full head; the member's own bytes come on top.
            EXPECT_GE(p.bytes.size(), 18u);
            break;
        case Kind::HeadOnly:
            EXPECT_EQ(created, 0);
            EXPECT_EQ(pkg.Body->Member(c.id), nullptr);
            EXPECT_EQ(p.code, 0);
            EXPECT_EQ(p.bytes.size(), 18u);
            break;
        // Pack refuses the id as create does, and not even the head is left in the output.
        case Kind::Undefined:
            EXPECT_EQ(created, PKG_ERR_CMD_UNDEFINED);
            EXPECT_EQ(p.code, PKG_ERR_CMD_UNDEFINED);
            EXPECT_TRUE(p.bytes.empty());
            break;
        }
    }
}

}  // namespace
}  // namespace net
