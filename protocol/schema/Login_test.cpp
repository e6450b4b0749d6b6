/*
 * Sends the login messages through a full round trip and checks text limits, truncated data and
 * float encoding separately. Each message type is described once in a table of type-erased
 * functions, which lets one loop fill, pack, unpack and compare them all. Fill helpers shared by
 * several messages supply the nested result and role data. A new message joins the round trip by
 * adding a table entry.
 */
#include "protocol/schema/Login.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "protocol/RecordTestUtil.h"

namespace {

using net::testing::Pack;
using net::testing::Unpack;

// Sets the parameter count together with the texts, since the count decides how many of them are
// packed. The first text is not ASCII, so its byte length differs from its character count.
void FillResult(net::ProtoResult& r) {
    r.Ret = 20010070;
    r.ParamCnt = 2;
    r.Params[0] = "金币";
    r.Params[1] = "3";
}

// Fills the role parts that are to travel and raises the matching Have flag for each. Item types
// have to be in place before create(), which allocates the item details that the later lines write
// to.
void FillRoleData(net::CSRoleData& d) {
    d.HaveBaseData = 1;
    d.BaseData.RoleID = 0x0102030405060708ull;
    d.BaseData.RoleName = "Ärger";
    d.BaseData.Level = 42;
    d.BaseData.HeadURL = "https://example.com/h.png";
    d.HaveLevelData = 1;
    d.LevelData.UnlockCount = 2;
    // Entry 0 keeps its default and the second of two carries the value, so the test depends on
    // both counted entries being packed.
    d.LevelData.UnlockList[1].LevelID = 1002;
    d.HaveBattleRecordData = 0;
    d.HaveBagData = 1;
    d.BagData.IsAll = 1;
    d.BagData.ItemCnt = 3;
    // Types 1 and 2 have a detail and type 3 has none, so the bag mixes entries of different
    // lengths.
    d.BagData.ItemData[0].ItemType = 1;
    d.BagData.ItemData[1].ItemType = 2;
    d.BagData.ItemData[2].ItemType = 3;
    // Reaches down to the bag items. Without this call the detail pointers dereferenced below
    // would be null, and packing would fail with -22.
    d.create();
    d.BagData.ItemData[0].Detail.GoodsDetail->LastUseTime = 99;
    // The skill count has to cover the slot filled next, or the 7 would not be packed.
    d.BagData.ItemData[1].Detail.HuiZhangDetail->SkillIDCnt = 1;
    d.BagData.ItemData[1].Detail.HuiZhangDetail->SkillIDList[0] = 7;
    d.HaveAttrData = 1;
    d.AttrData.AtkSpeed = 1.25f;
    d.HaveKvAttrData = 1;
    d.KvAttrData.AttrFloatItemNum = 1;
    d.KvAttrData.AttrFloatItem[0].Value = 0.5f;
    // The fashion part is not exercised here: it belongs to the fashion messages.
    d.HaveFashionData = 0;
}

// One row of the round-trip table. It hides the concrete message type behind the common base, so
// the loop needs no templates.
struct Message {
    const char* name;
    std::function<std::unique_ptr<ProtoBase::ProtoBaseStruct>()> make;  // a filled message
    // Returns a default-constructed message, used both as the target of the unpack and as the
    // empty one for comparison.
    std::function<std::unique_ptr<ProtoBase::ProtoBaseStruct>()> fresh;
    // Both arguments must come from make or fresh of the same row, because the comparison casts
    // them without a check.
    std::function<bool(const ProtoBase::ProtoBaseStruct&, const ProtoBase::ProtoBaseStruct&)> equal;
};

template <typename T>
Message Msg(const char* name, std::function<void(T&)> fill) {
    // The fill function is captured by value, so a row stays usable after this call has returned.
    // Each call of make builds and fills a new object.
    return Message{name,
                   [fill] {
                       auto m = std::make_unique<T>();
                       fill(*m);
                       return m;
                   },
                   [] { return std::make_unique<T>(); },
                   [](const ProtoBase::ProtoBaseStruct& a, const ProtoBase::ProtoBaseStruct& b) {
                       // The static cast relies on the row's own T; the base class alone does not
                       // say which fields to compare.
                       return static_cast<const T&>(a) == static_cast<const T&>(b);
                   }};
}

// Builds the table with values chosen to be non-default where a message has something to fill.
// Some sit on a limit, such as the 32-character login key. CSActLogoutReq is left unfilled, so its
// filled and fresh forms pack to the same bytes.
std::vector<Message> LoginMessages() {
    return {
        Msg<net::CSActLoginReq>("CSActLoginReq",
                                [](net::CSActLoginReq& m) {
                                    m.Uin = 123456;
                                    m.BirthSvrID = 3;
                                    m.AuthTime = 1700000000;
                                    m.ChannelName = "official";
                                    m.LoginKey = std::string(32, 'k');
                                    m.Reconnect = 1;
                                    m.NetworkType = 2;
                                    m.BattleVersion = 17;
                                    m.PhoneModel = "Pixel";
                                    m.PhoneOS = "Android 14";
                                    m.Area = 1;
                                    m.PkgName = "com.example.game";
                                    m.LoginExtraParam.ChannelParam = "p=1";
                                    m.LoginExtraParam.PlatformType = 1;
                                    m.LoginExtraParam.GameID = 88;
                                    // Negative, so the sign has to survive the trip.
                                    m.LoginExtraParam.UserID = -5;
                                    m.LoginExtraParam.ThirdPartyUID = "u-1";
                                }),
        Msg<net::CSActLoginRes>("CSActLoginRes",
                                [](net::CSActLoginRes& m) {
                                    m.UinInfo.Uin = 1;
                                    m.UinInfo.RoleID = 2;
                                    m.UinInfo.CurrSvrID = 3;
                                    // Puts a variable-length result in the middle of the message;
                                    // the fields after it read correctly only if its texts were
                                    // consumed exactly.
                                    FillResult(m.Result);
                                    m.SvrTime = 4;
                                    m.Reconnect = 1;
                                    m.QuickLogin = 1;
                                    m.SimpleEncKey = 0xDEADBEEF;
                                    m.IsHaveRole = 1;
                                    m.SvrOpenTime = 5;
                                    m.IsCreateRole = 1;
                                }),
        Msg<net::CSRoleCreateReq>("CSRoleCreateReq",
                                  [](net::CSRoleCreateReq& m) {
                                      m.Sex = 2;
                                      m.BodyType = static_cast<uint8_t>(net::RoleBodyType::ROLE_BODY_FEMALE);
                                      m.RoleName = "名字";
                                  }),
        Msg<net::CSRoleCreateRes>("CSRoleCreateRes",
                                  [](net::CSRoleCreateRes& m) {
                                      FillResult(m.Result);
                                      m.RoleID = 99;
                                      m.CreateTime = 7;
                                      m.RoleName = "n";
                                  }),
        Msg<net::CSRoleLoginReq>("CSRoleLoginReq", [](net::CSRoleLoginReq& m) { m.RoleID = ~0ull; }),
        Msg<net::CSRoleLoginRes>("CSRoleLoginRes",
                                 [](net::CSRoleLoginRes& m) {
                                     m.UinInfo.RoleID = 8;
                                     m.LastLogoutTime = 9;
                                     FillRoleData(m.RoleData);
                                 }),
        Msg<net::CSActLogoutReq>("CSActLogoutReq", [](net::CSActLogoutReq&) {}),
        Msg<net::CSActLogoutRes>("CSActLogoutRes",
                                 [](net::CSActLogoutRes& m) {
                                     m.GameReason = 0;
                                     // 49 characters is the longest reason accepted;
                                     // ReasonTextMaximum shows that 50 fails.
                                     m.GameReasonStr = std::string(49, 'r');
                                 }),
        Msg<net::CSHeatBeatReq>("CSHeatBeatReq", [](net::CSHeatBeatReq& m) { m.HeatEchoTime = 12.5f; }),
        Msg<net::CSHeatBeatRes>("CSHeatBeatRes", [](net::CSHeatBeatRes& m) { m.HeatEchoTime = -0.0f; }),
        Msg<net::CSNotifyTextRes>("CSNotifyTextRes", [](net::CSNotifyTextRes& m) { FillResult(m.Result); }),
        Msg<net::CSGMReq>("CSGMReq", [](net::CSGMReq& m) { m.input = "clearbag"; }),
        Msg<net::CSGMRes>("CSGMRes",
                          [](net::CSGMRes& m) {
                              m.msg = std::string(2047, 'm');
                              m.GmUin = 1;
                              m.GmRoleID = 2;
                          }),
        Msg<net::CSQueryRandNameReq>("CSQueryRandNameReq", [](net::CSQueryRandNameReq& m) { m.BodyType = 1; }),
        Msg<net::CSQueryRandNameRes>("CSQueryRandNameRes",
                                     [](net::CSQueryRandNameRes& m) {
                                         FillResult(m.Result);
                                         m.Name = "Random";
                                     }),
        Msg<net::CSSendNetworkTypeReq>("CSSendNetworkTypeReq", [](net::CSSendNetworkTypeReq& m) { m.NetworkType = 1; }),
        Msg<net::CSNotifyRoleDataDirty>("CSNotifyRoleDataDirty",
                                        [](net::CSNotifyRoleDataDirty& m) { FillRoleData(m.RoleData); }),
        Msg<net::CSNotifySvrTime>("CSNotifySvrTime",
                                  [](net::CSNotifySvrTime& m) {
                                      m.SvrTime = 1700000000;
                                      // A negative offset shows that this field is carried as a
                                      // signed number.
                                      m.tz_minuteswest = -480;
                                      m.tz_dsttime = 0;
                                  }),
        Msg<net::CSNotifyCreateRole>("CSNotifyCreateRole",
                                     [](net::CSNotifyCreateRole& m) {
                                         m.UinInfo.Uin = 5;
                                         m.CreateTime = 6;
                                         FillRoleData(m.RoleData);
                                     }),
    };
}

// Checks each message in four ways: the unpack consumes exactly what was packed, the fields
// compare equal, packing again gives the same bytes, and an empty message does not compare equal.
TEST(LoginMessages, EveryMessageRoundTripsToTheSameBytes) {
    for (const Message& m : LoginMessages()) {
        auto sent = m.make();
        auto p = Pack(*sent);
        // A fatal check: if one message cannot be packed, the loop ends here and the later ones
        // are not tested.
        ASSERT_EQ(p.code, 0) << m.name;
        auto received = m.fresh();
        auto u = Unpack(*received, p.bytes);
        EXPECT_EQ(u.code, 0) << m.name;
        EXPECT_EQ(u.used, static_cast<int32_t>(p.bytes.size())) << m.name;
        EXPECT_TRUE(m.equal(*sent, *received)) << m.name;
        // Catches a difference in packed data that the comparison operator might overlook.
        EXPECT_EQ(Pack(*received).bytes, p.bytes) << m.name;
        // Equality sees every field that travels.
        auto empty = m.fresh();
        // Messages whose filled form packs like a fresh one are skipped, as nothing distinguishes
        // them. The -0.0f in CSHeatBeatRes is not skipped: its sign bit differs from +0.0f, so the
        // comparison must tell the two apart, which a plain float == would not.
        if (Pack(*empty).bytes != p.bytes) {
            EXPECT_FALSE(m.equal(*empty, *received)) << m.name;
        }
    }
}

// Checks the longest login key and the form of an empty text. A text is packed as a 4-byte length
// that includes the terminator, then the characters and a zero byte: 32 characters take 4 + 32 + 1
// = 37 bytes, and an empty text has length 1.
TEST(CSActLoginReq, LoginKeyOfThirtyTwoCharactersAndDeviceEmpty) {
    auto req = std::make_unique<net::CSActLoginReq>();
    req->LoginKey = std::string(32, 'k');
    auto p = Pack(*req);
    ASSERT_EQ(p.code, 0);
    // Uin, BirthSvrID, AuthTime, ChannelName (empty), LoginKey, Reconnect, NetworkType, BattleVersion,
    // PhoneModel and PhoneOS (empty): Device follows at 4*3 + 5 + 37 + 2 + 4 + 5 + 5 = 70.
    EXPECT_EQ(std::vector<uint8_t>(p.bytes.begin() + 70, p.bytes.begin() + 75), (std::vector<uint8_t>{0, 0, 0, 1, 0}));

    req->LoginKey = std::string(33, 'k');
    // With the terminator, 33 characters would need a length of 34, one more than the accepted
    // maximum of 33.
    EXPECT_EQ(Pack(*req).code, -3);
}

TEST(LoginMessages, DataEndingEarly) {
    auto res = std::make_unique<net::CSNotifySvrTime>();
    // Preset to a non-zero value, so the 0 expected later proves that the reader overwrites
    // missing numbers instead of leaving them alone.
    res->tz_dsttime = 5;
    // Ending inside the numbers: the missing ones read 0 and the unpack succeeds.
    EXPECT_EQ(Unpack(*res, {0, 0, 0, 7, 0xFF, 0xFF}).code, 0);
    EXPECT_EQ(res->SvrTime, 7u);
    // Two of its four bytes were present (0xFF, 0xFF), but a number cut short reads as 0 and not
    // as a partial value.
    EXPECT_EQ(res->tz_minuteswest, 0);
    EXPECT_EQ(res->tz_dsttime, 0u);

    // Ending before a string: the length reads 0 and fails with -4.
    auto name = std::make_unique<net::CSQueryRandNameRes>();
    // The five zero bytes are an empty result: a 4-byte code and a parameter count. A valid text
    // length is at least 1 for the terminator, which is why 0 is an error here.
    EXPECT_EQ(Unpack(*name, {0, 0, 0, 0, 0}).code, -4);
    // A length running past the data fails without reading beyond it.
    EXPECT_EQ(Unpack(*name, {0, 0, 0, 0, 0, 0, 0, 0, 9, 'a', 'b'}).code, -3);
}

TEST(CSActLogoutRes, ReasonTextMaximum) {
    auto res = std::make_unique<net::CSActLogoutRes>();
    res->GameReasonStr = std::string(50, 'r');
    EXPECT_EQ(Pack(*res).code, -3);
}

TEST(CSHeatBeatReq, EchoTimeTravelsAsItsFloatBits) {
    auto req = std::make_unique<net::CSHeatBeatReq>();
    req->HeatEchoTime = 1.0f;
    // In IEEE 754 single precision 1.0 is 0x3F800000, sent with the highest byte first.
    EXPECT_EQ(Pack(*req).bytes, (std::vector<uint8_t>{0x3F, 0x80, 0, 0}));
}

}  // namespace
