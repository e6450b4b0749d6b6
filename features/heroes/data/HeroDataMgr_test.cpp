/*
 * Feeds hero rosters with server-style records and checks what the queries, events and attribute
 * stores answer afterwards. The tests log a role in, send records through the fixture's Feed and
 * Plan or straight into the player data, then read the state back. Feed takes a whole roster by
 * default, which replaces the old one, while a false last argument makes the record partial, so
 * that it updates and adds. Some expected values rest on the order of the heroes within a record,
 * so reordering a record can change a result.
 */
#include <gtest/gtest.h>

#include "config/schema/Hero.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "features/heroes/HeroTestUtil.h"
#include "features/heroes/data/HeroNetMgr.h"
#include "features/heroes/data/HeroRoleData.h"
#include "net/game/ProtoUtil.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/BattleStart.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/HeroGrowth.h"
#include "protocol/schema/RoleProfile.h"
#include "protocol/schema/catalogue.h"
#include "session/player/OtherPlayerData.h"
#include "session/player/PlayerDataHooks.h"
#include "session/player/PrivilegeDataMgr.h"

namespace KyvGame {
namespace {

using HeroTest::HeroFixture;
using HeroTest::HeroRec;

// The fixture is its own event owner, so listeners can be registered under this and write into its
// members.
class HeroRosterTest : public HeroFixture, public EventOwner {
protected:
    // Called after Login and before the feeds under test; popups asked for earlier are not
    // recorded.
    void ListenUpLv() {
        GameEvent::AddListener(IHeroUI_Event::ShowHeroUpLvUI(),
                               EventListener::Callable(this, [this](uint32_t no) { upLv.push_back(no); }));
    }
    // A null entry becomes 0, so empty plan slots keep their place in the compared list.
    static std::vector<uint32_t> Numbers(const std::vector<HeroDataEntryPtr>& list) {
        std::vector<uint32_t> out;
        for (const auto& e : list) out.push_back(e ? e->HeroNO : 0);
        return out;
    }
    // Not cleared between feeds: each expectation compares all popups since ListenUpLv, in the
    // order they came.
    std::vector<uint32_t> upLv;
};

// Every base record ends with one hero event, raised by the roster's check through the game's hook.
TEST_F(HeroRosterTest, ABaseRecordRaisesTheHeroEventOnce) {
    int heroChanges = 0;
    GameEvent::AddListener(IActorLogicEvent_Event::OnMainPlayerHeroChange(),
                           EventListener::Callable(this, [&heroChanges] { ++heroChanges; }));
    Login();
    net::CSRoleBaseData base;
    // The record repeats the player's present role id and level, so the event does not depend on
    // either of them changing.
    base.RoleID = Player().roleid;
    base.Level = Player().Level();
    Player().UpdateRoleBaseData(base, true);
    EXPECT_EQ(heroChanges, 1);
    // An identical second record still raises the event; equal data is not filtered out.
    Player().UpdateRoleBaseData(base, true);
    EXPECT_EQ(heroChanges, 2);
}

TEST_F(HeroRosterTest, LevelUpPopupOnlyForKnownHeroesOfAPartialRecord) {
    Login();
    ListenUpLv();
    // Heroes seen for the first time have no earlier level to rise from, so this feed leaves the
    // list empty.
    Feed({{.no = 1, .id = 1001, .level = 10, .star = 2}, {.no = 2, .id = 1002, .level = 5, .star = 2}});
    EXPECT_TRUE(upLv.empty());
    // Hero 4 has an id the tables lack: it stays, with the values of its record.
    Feed({{.no = 1, .id = 1001, .level = 12, .star = 2}, {.no = 3, .id = 2001, .level = 4, .star = 1},
          {.no = 4, .id = 4444, .level = 4, .star = 1}},
         false);
    // Hero 1 rose from 10 to 12, while 3 and 4 are new. Hero 2 is missing from the partial record
    // but stays, which makes four heroes.
    EXPECT_EQ(upLv, std::vector<uint32_t>{1});
    EXPECT_EQ(Roster().GetHeroAllCnt(), 4u);
    ASSERT_NE(Roster().GetDataEntry(4), nullptr);
    EXPECT_EQ(Roster().GetDataEntry(4)->HeroLv, 4u);
    // A whole roster empties first: no popup even though hero 1 rose again.
    Feed({{.no = 1, .id = 1001, .level = 15, .star = 2}});
    EXPECT_EQ(upLv, std::vector<uint32_t>{1});
    EXPECT_EQ(Roster().GetHeroAllCnt(), 1u);
}

// A record raising several heroes asks for the popup once for each, in record order.
TEST_F(HeroRosterTest, ARecordRaisingSeveralHeroesAsksForThePopupForEach) {
    Login();
    ListenUpLv();
    Feed({{.no = 1, .id = 1001, .level = 10, .star = 2}, {.no = 2, .id = 1002, .level = 5, .star = 2},
          {.no = 3, .id = 2001, .level = 4, .star = 1}});
    // Heroes 1 and 2 rise by one level and hero 3 repeats level 4, so two popups are expected.
    Feed({{.no = 1, .id = 1001, .level = 11, .star = 2}, {.no = 2, .id = 1002, .level = 6, .star = 2},
          {.no = 3, .id = 2001, .level = 4, .star = 1}},
         false);
    EXPECT_EQ(upLv, (std::vector<uint32_t>{1, 2}));
    Feed({{.no = 3, .id = 2001, .level = 4, .star = 1}}, false);
    EXPECT_EQ(upLv, (std::vector<uint32_t>{1, 2})) << "no rise, no popup";
}

// A hero whose id has no base row counts, fills the bag and holds its plan slot; only the attribute
// work and the queries that read its row pass it by.
TEST_F(HeroRosterTest, AHeroWithoutABaseRowStaysInTheRosterWithoutAttributes) {
    Login();
    Feed({{.no = 1, .id = 1001, .level = 10, .star = 2}, {.no = 9, .id = 9999, .level = 7, .star = 3, .fight = 55}});
    EXPECT_EQ(Roster().GetHeroAllCnt(), 2u);
    HeroDataEntryPtr unknown = Roster().GetDataEntry(9);
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(unknown->HeroId, 9999u);
    EXPECT_EQ(unknown->HeroLv, 7u);
    EXPECT_EQ(unknown->Star, 3u);
    EXPECT_EQ(unknown->FightVal, 55u);
    EXPECT_EQ(unknown->BaseCfg(), nullptr);
    EXPECT_TRUE(Roster().HaveOwnerHero(9999));
    EXPECT_EQ(Roster().GetAllHeroList(true).size(), 2u);
    Plan({1, 9});
    EXPECT_EQ(Roster().GetFightPlanID(), (std::vector<uint32_t>{1, 9}));
    EXPECT_TRUE(unknown->IsFight);
    // Hero 1 was fed no fight value, so the sum is the 55 that hero 9's record carries.
    EXPECT_EQ(Roster().GetFightPlanFightPower(), int64_t{55});
    // The queries that read the base row leave it out; the attribute sets stay empty.
    const uint32_t profession = Roster().GetDataEntry(1)->BaseCfg()->ProfessionID;
    EXPECT_EQ(Numbers(Roster().GetAllHeroByProfrssion(profession)), std::vector<uint32_t>{1});
    // With no row to read, the Sp test answers false, so such a hero is treated as an ordinary
    // one.
    EXPECT_FALSE(unknown->IsSp());
}

// 20 records of 512 new heroes each: the roster stops at the record's limit and keeps the first.
TEST_F(HeroRosterTest, PartialRecordsNeverGrowTheRosterPastTheRecordsLimit) {
    Login();
    // The number runs on across the records, so all 20 x 512 = 10240 heroes are new and none
    // merely updates an earlier one.
    uint32_t no = 1;
    for (int record = 0; record < 20; ++record) {
        std::vector<HeroRec> heroes;
        for (size_t i = 0; i < HeroDataMgr::kMaxRosterHeroes; ++i, ++no) heroes.push_back({.no = no, .id = 1001, .level = 1, .star = 1});
        Feed(heroes, false);
        ASSERT_EQ(Roster().GetHeroAllCnt(), HeroDataMgr::kMaxRosterHeroes);
    }
    EXPECT_NE(Roster().GetDataEntry(1), nullptr);
    // Number 513 opens the second record and is the first to be refused.
    EXPECT_EQ(Roster().GetDataEntry(static_cast<uint32_t>(HeroDataMgr::kMaxRosterHeroes) + 1), nullptr);
    // A whole roster starts again from empty.
    Feed({{.no = 100000, .id = 1002, .level = 2, .star = 1}});
    EXPECT_EQ(Roster().GetHeroAllCnt(), 1u);
}

// A partial record with no heroes must leave the count and the plan alone, yet still end in a
// usable, refreshed roster.
TEST_F(HeroRosterTest, RecordWithoutHeroesKeepsTheCountAndRefreshes) {
    Login();
    Feed({{.no = 1, .id = 1001, .level = 3, .star = 2}, {.no = 2, .id = 1002, .level = 3, .star = 2}});
    Plan({1});
    EXPECT_EQ(Roster().HeroNum(), 2u);
    Feed({}, false);
    EXPECT_EQ(Roster().HeroNum(), 2u);
    EXPECT_EQ(Roster().GetHeroAllCnt(), 2u);
    EXPECT_TRUE(Roster().GetDataEntry(1)->IsFight);
    // Attack is not among the values fed, so 150 shows that the attribute work has been done for
    // the hero.
    EXPECT_EQ(Roster().GetDataEntry(1)->BaseAttrData().Atk, 150);
}

TEST_F(HeroRosterTest, BagSizeAddsTheHeroBagPrivilege) {
    Login();
    Feed({{.no = 1, .id = 1001}});
    // The size before any privilege, which the last check builds on.
    EXPECT_EQ(PlayerDataHooks::HeroBagSize(), 100);
    EXPECT_EQ(PlayerDataHooks::HeroCount(), 1);
    auto pkg = ProtoUtil::BuildCSMsg(net::netMacros::CS_CMD_NOTIFY_PRIVILEGE_DATA);
    net::CSNotifyPrivilegeData& data = *pkg->Body->NotifyPrivilegeData();
    data.PrivilegeCnt = 1;
    data.PrivilegeList[0].PrivilegeType = 17;
    // The float value is added to the base size as a whole number: 100 + 20 = 120.
    data.PrivilegeList[0].Val = 20.0f;
    PrivilegeDataMgr::Instance().OnNotifyPrivilegeData(CSMsgResult::NoError, pkg.get());
    EXPECT_EQ(PlayerDataHooks::HeroBagSize(), 120);
}

TEST_F(HeroRosterTest, LookUpsByHeroId) {
    Login();
    Feed({{.no = 1, .id = 1001, .level = 3, .star = 2, .fight = 0}, {.no = 2, .id = 1001, .level = 5, .star = 3, .fight = 0},
          {.no = 3, .id = 1002, .level = 2, .star = 2, .fight = 50}, {.no = 4, .id = 1002, .level = 2, .star = 2, .fight = 50}});
    // An id nobody owns gives no list at all, which callers can tell apart from an empty one.
    EXPECT_FALSE(Roster().GetHeroListByHeroID(2001).has_value());
    ASSERT_TRUE(Roster().GetHeroListByHeroID(1001).has_value());
    EXPECT_EQ(Roster().GetHeroListByHeroID(1001)->size(), 2u);
    // Every copy at fight value 0: a blank entry, not one of them.
    HeroDataEntryPtr blank = Roster().GetMaxDataEntryByID(1001);
    ASSERT_TRUE(blank);
    EXPECT_EQ(blank->HeroNO, 0u);
    EXPECT_EQ(Roster().GetMaxDataEntryByID(1002)->HeroNO, 3u);  // the first of equals wins
    // Star decides here, 3 against 2, so the zero fight values that gave the blank entry above do
    // not matter.
    EXPECT_EQ(Roster().GetMaxStarDataEntryByID(1001)->HeroNO, 2u);
    // Null means that no copy is owned, unlike the blank entry for owned copies without fight
    // value.
    EXPECT_EQ(Roster().GetMaxDataEntryByID(2001), nullptr);
    // Hero 2 has the higher star and level, yet the plain look-up gives hero 1, the first in the
    // record.
    EXPECT_EQ(Roster().GetDataEntryForID(1001)->HeroNO, 1u);
    // The unlock star is likewise that of hero 1, not the best copy's 3.
    EXPECT_EQ(Roster().GetHeroEntryUnlockStar(1001), 2u);
}

TEST_F(HeroRosterTest, ResonanceLevelBaseOfTheTopNonSpHeroes) {
    Login();
    // Hero 7 is the Sp hero: its level 99 must stay out of the base but counts for the fifth level
    // and the maximum.
    Feed({{.no = 1, .id = 1001, .level = 80}, {.no = 2, .id = 1001, .level = 75}, {.no = 3, .id = 1001, .level = 70},
          {.no = 4, .id = 1001, .level = 70}, {.no = 5, .id = 1001, .level = 60}, {.no = 6, .id = 1001, .level = 50},
          {.no = 7, .id = 5001, .level = 99}});
    struct Case {
        uint32_t heroNo;
        uint32_t base;
    };
    // Each expected base equals the fourth highest level among the other heroes that are not Sp.
    // Without hero 5 they begin 80, 75, 70, 70, which gives 70; without hero 1 they begin 75, 70,
    // 70, 60, which gives 60.
    for (const Case& c : std::vector<Case>{{2, 60}, {5, 70}, {6, 70}, {1, 60}})
        EXPECT_EQ(Roster().GetMinLvFormGongMingListExpect(c.heroNo), c.base) << "hero " << c.heroNo;
    // The fifth in level order counts Sp heroes: 99, 80, 75, 70, 70.
    EXPECT_EQ(Roster().GetGongMingLv(), 70u);
    EXPECT_EQ(Roster().GetHeroMaxLv(), 99u);

    // Fewer than five: the lowest of those there are, and no fifth hero.
    Feed({{.no = 1, .id = 1001, .level = 40}});
    // The hero is alone here, so its own level comes back instead of 0.
    EXPECT_EQ(Roster().GetMinLvFormGongMingListExpect(1), 40u);
    EXPECT_EQ(Roster().GetGongMingLv(), 0u);
}

TEST_F(HeroRosterTest, SortOrdersWithTiesKeptInRecordOrder) {
    Login();
    // Heroes 3 and 5 agree in id, level and star, so their order in the lists below shows that
    // ties keep record order.
    Feed({{.no = 1, .id = 2001, .level = 9, .star = 1}, {.no = 2, .id = 1002, .level = 5, .star = 2},
          {.no = 3, .id = 1001, .level = 5, .star = 2}, {.no = 4, .id = 1011, .level = 1, .star = 3},
          {.no = 5, .id = 1001, .level = 5, .star = 2}, {.no = 6, .id = 5001, .level = 1, .star = 3, .spStage = 2}});
    Plan({2});
    // Roster order: fighting, grading, star, level, hero id.
    EXPECT_EQ(Numbers(Roster().GetAllHeroList(false)), (std::vector<uint32_t>{2, 6, 4, 3, 5, 1}));
    // List order: fighting, star, grading, level, Sp stage, hero id.
    EXPECT_EQ(Numbers(Roster().GetAllHeroList(true)), (std::vector<uint32_t>{2, 6, 4, 3, 5, 1}));
    // Materials follow another order: fighting does not put hero 2 first, and the Sp hero 6 comes
    // last.
    EXPECT_EQ(Numbers(Roster().GetAllHeroMaterialList()), (std::vector<uint32_t>{3, 5, 2, 4, 1, 6}));
    // One planned hero still gives five slots; the four null ones read as 0.
    EXPECT_EQ(Numbers(Roster().GetCurFightPlanList()), (std::vector<uint32_t>{2, 0, 0, 0, 0}));
    // The planned hero answers for its profession, and a profession with nobody in the plan gives
    // null.
    EXPECT_EQ(Roster().GetFightHeroDataByProfession(2)->HeroNO, 2u);
    EXPECT_EQ(Roster().GetFightHeroDataByProfession(1), nullptr);
}

TEST_F(HeroRosterTest, FullRecordReplacesEntriesWhileHoldersKeepTheirs) {
    Login();
    Feed({{.no = 1, .id = 1001, .level = 3, .star = 2}});
    Plan({1});
    // This shared pointer keeps the old entry alive once the roster has let go of it.
    HeroDataEntryPtr held = Roster().GetDataEntry(1);
    Feed({{.no = 1, .id = 1001, .level = 4, .star = 2}});
    // A window's entry outlives the rebuild; the plan slot points at the new entry.
    EXPECT_EQ(held->HeroLv, 3u);
    EXPECT_NE(Roster().GetDataEntry(1), held);
    EXPECT_EQ(Roster().GetCurFightPlanList()[0], Roster().GetDataEntry(1));
    // The test sends no plan after the second record, so the line-up has to survive the rebuild by
    // itself.
    EXPECT_EQ(Roster().GetFightPlanID(), std::vector<uint32_t>{1});
}

TEST_F(HeroRosterTest, GlobalAttributesAreTheRecordsFixedPointValuesWithAttackSpeedNegated) {
    Login();
    auto data = std::make_unique<net::CSHeroData>();
    data->GlobalAttrData.AttrCount = 3;
    data->GlobalAttrData.AttrList[0].DataType = 5;
    data->GlobalAttrData.AttrList[0].AddType = 1;
    // The wire value has 32 fraction bits, so it is divided by 2^32: 2^31 gives 0.5 and 2^30 gives
    // 0.25.
    data->GlobalAttrData.AttrList[0].Value = int64_t{1} << 31;  // 0.5
    data->GlobalAttrData.AttrList[1].DataType = 1;
    data->GlobalAttrData.AttrList[1].AddType = 2;
    data->GlobalAttrData.AttrList[1].Value = int64_t{1} << 30;  // 0.25
    data->GlobalAttrData.AttrList[2].DataType = 2;
    data->GlobalAttrData.AttrList[2].AddType = 1;
    data->GlobalAttrData.AttrList[2].Value = 1000;  // below 0.001
    data->HeroExp = 77;
    Player().UpdateHeroData(data.get());
    const ActorAttrImpactMgr& global = HeroRoleData::Instance().GlobalAttrMgr();
    // The third entry, 1000 / 2^32 or about 0.0000002, is dropped as too small, so two effects
    // remain.
    ASSERT_EQ(global.listEffect().size(), 2u);
    // The sign is turned for the attribute of type 5; the next one keeps its own.
    EXPECT_FLOAT_EQ(global.listEffect()[0].m_value, -0.5f);
    EXPECT_FLOAT_EQ(global.listEffect()[1].m_value, 0.25f);
    // The same call also copies the record's experience to the player.
    EXPECT_EQ(Player().HeroExp, 77u);
}

TEST_F(HeroRosterTest, LogoutDropsTheRolesRosterAndAttributes) {
    Login();
    Feed({{.no = 1, .id = 1001}});
    auto kv = std::make_unique<net::CSActorAttrKvData>();
    kv->AttrItemNum = 1;
    kv->AttrItem[0].AttrID = 1;
    kv->AttrItem[0].Value = 42;
    Player().UpdateAttrData(*kv);
    Player().UpdateShowAttrData(*kv);
    kv->AttrItem[0].Value = 43;
    // The second show record must replace the first, not add to it: one effect with 43 remains,
    // not two or a sum of 85.
    Player().UpdateShowAttrData(*kv);
    // The 43 went to the show attributes alone, so the plain attribute set still has 42.
    EXPECT_EQ(HeroRoleData::Instance().AttrData().Atk, 42);
    ASSERT_EQ(HeroRoleData::Instance().AttrImpactMgr().listEffect().size(), 1u);
    EXPECT_FLOAT_EQ(HeroRoleData::Instance().AttrImpactMgr().listEffect()[0].m_value, 43.0f);
    EXPECT_TRUE(HeroNetMgr::Instance().HoldsRoleData());

    // The data centre's logout: the module drops the role's state.
    HeroNetMgr::Instance().OnRoleLogout();
    EXPECT_FALSE(HeroNetMgr::Instance().HoldsRoleData());
    // A new login must start empty; values left from the previous role would show up in the checks
    // below.
    Login();
    EXPECT_EQ(Roster().GetHeroAllCnt(), 0u);
    EXPECT_EQ(HeroRoleData::Instance().AttrData().Atk, 0);
    EXPECT_TRUE(HeroRoleData::Instance().AttrImpactMgr().listEffect().empty());
}

TEST_F(HeroRosterTest, AnotherPlayersProfileBuildsItsOwnRosterAndLineUp) {
    Login();
    Feed({{.no = 1, .id = 1001, .level = 3, .star = 2}});
    auto pub = std::make_unique<net::CSPublicHeroData>();
    // The count decides how many list entries are read, so it has to match the entries filled
    // below.
    pub->HeroNum = 2;
    pub->HeroList[0].HeroEntry.HeroNO = 7;
    pub->HeroList[0].HeroEntry.HeroID = 1002;
    pub->HeroList[0].HeroEntry.Level = 30;
    pub->HeroList[0].HeroAttrData.AttrCount = 1;
    // Profile attributes are plain floats, without the fixed-point scale of the player's own
    // global attributes.
    pub->HeroList[0].HeroAttrData.AttrList[0].Value = 120.5f;
    pub->HeroList[1].HeroEntry.HeroNO = 8;
    pub->HeroList[1].HeroEntry.HeroID = 2001;
    pub->HeroList[1].HeroEntry.Level = 12;
    auto other = std::make_shared<OtherPlayerData>();
    other->roleid = 9001;
    other->UpdateHeroData(*pub);
    HeroDataMgr* roster = HeroRoleData::OtherRoster(*other);
    ASSERT_NE(roster, nullptr);
    EXPECT_EQ(roster->GetHeroAllCnt(), 2u);
    ASSERT_NE(roster->GetDataEntry(7), nullptr);
    EXPECT_EQ(roster->GetDataEntry(7)->HeroLv, 30u);
    const auto& plan = roster->GetFightPlanEntry();
    // No plan is sent for the other player: the profile's heroes take the slots in list order.
    EXPECT_EQ(Numbers({plan[0], plan[1]}), (std::vector<uint32_t>{7, 8}));
    // Both heroes get an attribute entry, though the test fills attributes for the first one only.
    ASSERT_EQ(roster->GetOtherPlayerHeroAttrData().size(), 2u);
    EXPECT_FLOAT_EQ(roster->GetOtherPlayerHeroAttrData()[0]->AttrList[0].Value, 120.5f);
    EXPECT_EQ(Roster().GetHeroAllCnt(), 1u) << "the player's own roster is untouched";
    // The next profile builds a roster of its own; the first profile keeps its roster through the logout.
    auto second = std::make_shared<OtherPlayerData>();
    second->roleid = 9002;
    // The second list entry is still filled from before; the lowered count alone keeps hero 8 out
    // of the new roster.
    pub->HeroNum = 1;
    second->UpdateHeroData(*pub);
    HeroDataMgr* secondRoster = HeroRoleData::OtherRoster(*second);
    ASSERT_NE(secondRoster, nullptr);
    EXPECT_NE(secondRoster, roster);
    EXPECT_EQ(secondRoster->GetHeroAllCnt(), 1u);
    EXPECT_EQ(roster->GetHeroAllCnt(), 2u) << "the first profile's roster is its own";
    EXPECT_EQ(HeroRoleData::OtherRoster(*other), roster);
    HeroNetMgr::Instance().OnRoleLogout();
    // The test still holds the first profile, so its roster can be read after the logout of the
    // logged-in role.
    EXPECT_EQ(roster->GetHeroAllCnt(), 2u);
}

}  // namespace
}  // namespace KyvGame
