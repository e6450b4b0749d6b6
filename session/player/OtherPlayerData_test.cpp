// Another player's profile from the public role record: base fields as the record has them, the head
// (a custom photo when the head id is 0), fields the record never fills, and the shared modules' hooks.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "protocol/schema/DailyMissionPillEmoji.h"
#include "protocol/schema/RoleProfile.h"
#include "session/SessionTestUtil.h"
#include "session/player/OtherPlayerData.h"

namespace KyvGame::SessionTest {
namespace {

class OtherPlayerDataTest : public SessionFixture {
protected:
    // The hooks are static and outlive a test, and some of the lambdas below capture test locals
    // by reference. Without the reset a later test could call into a dead stack frame.
    void TearDown() override {
        OtherPlayerDataHooks::Reset();
        SessionFixture::TearDown();
    }
    // Builds a record in which only the head fields vary; equipment, hero, level and other parts
    // keep their defaults.
    static std::unique_ptr<net::CSPublicRoleData> Record(int32_t head, uint32_t headSex, const std::string& url) {
        auto r = std::make_unique<net::CSPublicRoleData>();
        net::CSRoleBaseData& b = r->BaseData;
        b.RoleID = 777;
        b.RoleName = "Zed";
        b.Level = 20;
        // Deliberately not zero: the check that the profile's Exp is still 0 would prove nothing
        // if the record held 0 as well.
        b.Exp = 999;
        b.Sign = "hello";
        b.Head = head;
        b.HeadSex = static_cast<uint8_t>(headSex);
        b.HeadURL = url;
        b.HeadFrame = 2002;
        b.ChatFrame = 3002;
        // A non-zero value other than 1, which tells a comparison with 1 apart from a plain truth
        // test.
        b.IsFinGuide = 2;
        b.IsBuyYueKa = 1;
        b.Sex = 2;
        b.WorldID = 7;
        return r;
    }
};

TEST_F(OtherPlayerDataTest, TheRecordFillsTheProfileAndItsHead) {
    struct Row {
        int32_t head;
        uint32_t sex;
        std::string url;
        bool custom;
    };
    // The rows cover both sides of the custom-photo rule: head 0 gives HeadID 0 and a custom
    // photo, head 1002 with sex 1 gives 1002 * 2^32 + 1 and none. Each row gets a new profile, so
    // nothing carries over from the first.
    for (const Row& row : {Row{0, 0, "https://img.example/abc123.png", true}, Row{1002, 1, "", false}}) {
        OtherPlayerData other;
        other.ProcessRoleData(*Record(row.head, row.sex, row.url));
        EXPECT_TRUE(other.m_inited);
        EXPECT_EQ(other.roleid, 777u);
        EXPECT_EQ(other.roleName, "Zed");
        EXPECT_EQ(other.Level(), 20u);
        EXPECT_EQ(other.Sign, "hello");
        EXPECT_EQ(other.BodyType, 2);
        EXPECT_EQ(other.WorldID, 7);
        EXPECT_FALSE(other.IsFinGuide) << "only 1 counts";
        EXPECT_TRUE(other.HaveBuyYueKa);
        // The record never fills these.
        EXPECT_EQ(other.Exp, 0u);
        EXPECT_EQ(other.JingJieLevel, 0u);
        EXPECT_EQ(other.TeamFightVal, 0u);
        EXPECT_TRUE(other.EmojiDataMgr().GetHasList().empty()) << "no emoji in the record";
        EXPECT_TRUE(other.EmojiDataMgr().GetUseList().empty());
        const PlayerHeadInfo& h = other.HeadInfo();
        EXPECT_EQ(h.IsCustom, row.custom) << row.head;
        EXPECT_EQ(h.HeadID, (static_cast<uint64_t>(static_cast<uint32_t>(row.head)) << 32) | row.sex);
        EXPECT_EQ(h.IconUrl, row.url);
        EXPECT_EQ(h.HeadFrameiD, 2002);
        EXPECT_EQ(h.ChatFrameID, 3002);
        // The record's level data was left at its defaults, so both lookups find no entry and take
        // the 0 fallback.
        EXPECT_EQ(other.GetCurUnlockLevelID(1, 1, true), 0) << "no chapter group";
        EXPECT_EQ(other.GetMaxPassStage(1, 1001), 0);
    }
}

// Two processed records call each hook once apiece, giving 2, and the direct calls raise each
// count to 3. The hero hook and both factories stay unset, which also shows that a record can be
// processed without them.
TEST_F(OtherPlayerDataTest, EachProfileHandsItsPiecesToTheSharedModules) {
    int equips = 0, badges = 0, treasures = 0;
    OtherPlayerDataHooks::UpdateEquipData = [&](const net::CSPublicEquipData&) { ++equips; };
    OtherPlayerDataHooks::UpdateHuiZhangData = [&](const net::CSPublicHuiZhangData&) { ++badges; };
    OtherPlayerDataHooks::UpdateFaBaoData = [&](const net::CSPublicFabaoNewData&) { ++treasures; };
    OtherPlayerData first, second;
    first.ProcessRoleData(*Record(1001, 0, ""));
    second.ProcessRoleData(*Record(0, 0, "https://img.example/abc.png"));
    EXPECT_EQ(equips, 2);
    EXPECT_EQ(badges, 2);
    EXPECT_EQ(treasures, 2);
    // Each piece can also be handed on alone.
    auto record = Record(1002, 0, "");
    first.UpdateEquipData(record->EquipData);
    first.UpdateHuiZhangData(record->HuiZhangData);
    first.UpdateFaBaoData(record->FabaoNewData);
    EXPECT_EQ(equips, 3);
    EXPECT_EQ(badges, 3);
    EXPECT_EQ(treasures, 3);
    // Overrides the level 20 that the record had set.
    first.SetLevel(42);
    EXPECT_EQ(first.Level(), 42u);
}

// The first check has to come before the factory is assigned, since a profile asks for its roster
// only while it is being constructed.
TEST_F(OtherPlayerDataTest, EachProfileOwnsARosterOfTheHeroFeaturesKind) {
    EXPECT_EQ(OtherPlayerData().HeroDataMgr(), nullptr) << "no hero feature, no roster";
    OtherPlayerDataHooks::MakeHeroDataMgr = [] { return std::make_unique<IHeroRoster>(); };
    OtherPlayerData first;
    OtherPlayerData second;
    ASSERT_NE(first.HeroDataMgr(), nullptr);
    ASSERT_NE(second.HeroDataMgr(), nullptr);
    // Both profiles are still alive here, so different addresses mean two separate rosters.
    EXPECT_NE(first.HeroDataMgr(), second.HeroDataMgr());
}

// Follows one list through append and replace: {4, 7}, then {4, 7, 7, 9}, then {2}, then empty.
// The second profile receives no notice at any point, so an entry in its list would mean shared
// state.
TEST_F(OtherPlayerDataTest, EmojiNoticesMergeIntoTheProfilesOwnList) {
    auto notice = [](uint8_t total, std::vector<uint32_t> ids) {
        auto n = std::make_unique<net::CSNotifyEmojiData>();
        n->Total = total;
        // EmojiCnt is both the write index and the final count, so two ids leave it at 2. The list
        // is only indexed, never grown, so the ids must fit the room it already has.
        for (uint32_t id : ids) n->EmojiList[n->EmojiCnt++] = id;
        return n;
    };
    OtherPlayerData other;
    OtherPlayerData second;
    other.UpdateEmojiData(*notice(1, {4, 7}));
    EXPECT_EQ(other.EmojiDataMgr().GetHasList(), (std::vector<uint32_t>{4, 7}));
    other.UpdateEmojiData(*notice(0, {7, 9}));
    EXPECT_EQ(other.EmojiDataMgr().GetHasList(), (std::vector<uint32_t>{4, 7, 7, 9})) << "0 appends, repeats kept";
    EXPECT_TRUE(other.EmojiDataMgr().HasEmoji(9));
    other.UpdateEmojiData(*notice(1, {2}));
    EXPECT_EQ(other.EmojiDataMgr().GetHasList(), (std::vector<uint32_t>{2})) << "1 replaces";
    // A replacing notice without ids is a valid message and empties the list.
    other.UpdateEmojiData(*notice(1, {}));
    EXPECT_TRUE(other.EmojiDataMgr().GetHasList().empty());
    EXPECT_TRUE(second.EmojiDataMgr().GetHasList().empty()) << "each profile keeps its own";
}

}  // namespace
}  // namespace KyvGame::SessionTest
