// The hero requests against the stand-in game server: the request's fields as the server received
// them, the server's change reaching the roster through its pushes, the success events, and refusals
// that show their tip and change nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "config/schema/Param.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/RedNoteMgr.h"
#include "features/heroes/HeroClientFixture.h"
#include "features/heroes/data/HeroHooks.h"
#include "features/heroes/data/HeroNetMgr.h"
#include "features/heroes/data/HeroRoleData.h"
#include "features/heroes/book/HeroPictureBookDataMgr.h"
#include "features/heroes/screens/HeroUpLvUI.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/HeroGrowth.h"
#include "protocol/schema/catalogue.h"
#include "session/datacenter/DataCenterSys.h"
#include "testing/gameserver/HeroModel.h"

namespace KyvGame {
namespace {

using net::netMacros;

// Hero numbers of the role (the model numbers heroes and items from one counter).
struct Heroes {
    // Filled by Prepare with the numbers the model hands out. Tests address heroes by these and
    // not by hero id, since zhao and the two copies share id 1001.
    uint32_t zhao, copy1, copy2, guan, sp, green1, green2, green3;
};

bool Dot(RedNoteNotify id) { return RedNoteMgr::Instance().GetRedNoteItem(id)->Note(); }
// Reads the dot of a single child, keyed by hero number in these tests. Setting and reading must
// use the same child name to meet the same dot.
bool Dot(RedNoteNotify id, uint64_t key) {
    return RedNoteMgr::Instance().GetRedNoteItem(id)->GetDynamicChild(key, "RedNoteDynamicItem")->Note();
}

// Every function is closed unless a test opens it (the resonance test does).
class HeroNetTest : public HeroTest::HeroClientFixture, public EventOwner {
protected:
    // The tests rely on these exact values. The star-2 copies of 1001 are material for zhao, and
    // the levels 30, 20, 20, 10, 10 of the five resonance heroes decide the resonance test.
    void Prepare(StandIn::PlayerModel& role) override {
        role.gold = 100000;
        role.diamond = 100;
        role.currencies[10] = 100000;
        h.zhao = role.AddHero(1001, 10, 2);
        h.copy1 = role.AddHero(1001, 10, 2);
        h.copy2 = role.AddHero(1001, 10, 2);
        h.guan = role.AddHero(1011, 20, 5);
        h.sp = role.AddHero(5001, 10, 3);
        // Three heroes of one id at star 1 make exactly one one-key plan: green1, the highest, is
        // starred up and the other two are its material.
        h.green1 = role.AddHero(2001, 30, 1);
        h.green2 = role.AddHero(2001, 20, 1);
        h.green3 = role.AddHero(2001, 10, 1);
        role.AddItem(3002, 1, 0);
        StandIn::HeroRoleState state;
        // The server's plan has five places and 0 marks a free one. The client's GetFightPlanID
        // lists the taken ones alone, here zhao and sp.
        state.plan = {h.zhao, h.sp, 0, 0, 0};
        state.Write(role);
    }
    void SetUpClient() override {
        HeroClientFixture::SetUpClient();
        gates.openByDefault = false;
        OverrideGates();
        // Writes each event as a short word into events in order of arrival. Tests compare the
        // whole vector, so an extra event fails them just like a missing one. The name is captured
        // by value because the listener outlives this call.
        auto say = [this](int32_t id, std::string name) {
            GameEvent::AddListener(id, EventListener::Callable(this, [this, name] { events.push_back(name); }));
        };
        say(IHeroUI_Event::OnMainPlayerHeroUplv(), "Uplv");
        say(IHeroUI_Event::OnHeroLinkSuc(), "Linked");
        say(IHeroUI_Event::OnHeroCancelLinkSuc(), "Unlinked");
        say(IHeroUI_Event::OnSpHeroUpdateSkillSuc(), "SpUp");
        // Registered apart from the others because this event carries an award list, which say's
        // callback without parameters does not take.
        GameEvent::AddListener(IHeroUI_Event::OnStarSucceedUIClose(),
                               EventListener::Callable(this, [this](const std::shared_ptr<net::CSBootyAwardList>&) {
                                   events.push_back("StarClosed");
                               }));
        auto rewards = [this](std::string name) {
            return [this, name](const std::shared_ptr<net::CSBootyAwardList>& list, bool, bool, bool) {
                // A null list is written as -1, which keeps it apart from an empty list with its
                // 0.
                events.push_back(name + ":" + std::to_string(list ? list->AwardItemCnt : -1));
                lastAwards = list;
            };
        };
        GameEvent::AddListener(ICommUI_Event::ShowGetRewardUI(), EventListener::Callable(this, rewards("Reward")));
        // Counts the overlays, so a test can tell requests sent through Send from the one that
        // waits for no answer.
        GameEvent::AddListener(ICommUI_Event::ShowWaitUI(), EventListener::Callable(this, [this](uint32_t) { ++waitOverlays; }));
        GameEvent::AddListener(ICommUI_Event::ShowGetRewardUIAfterStarUp(),
                               EventListener::Callable(this, [this](const std::shared_ptr<net::CSBootyAwardList>& list) {
                                   // Has its own prefix, so a test sees which of the two reward
                                   // events was raised.
                                   events.push_back("StarReward:" + std::to_string(list ? list->AwardItemCnt : -1));
                                   lastAwards = list;
                               }));
    }
    // Waits for the answer of a command.
    bool Answered(uint16_t request) {
        // The count is taken on entry, so this has to be called straight after the request, before
        // anything else pumps. Otherwise the request may be counted already and the wait would be
        // for another one.
        const size_t before = Requests(request);
        // The second PumpUntil can't succeed; it just gives the answer and its pushes time to
        // arrive, and the comma operator discards its false. The result says that the server got
        // the request, not that it agreed.
        return PumpUntil([&] { return Requests(request) > before; }) && (PumpUntil([] { return false; }, 20), true);
    }
    uint32_t LevelOf(uint32_t no) {
        // A hero missing from the roster gives 0 and not a crash, so the function can be polled at
        // any time.
        HeroDataEntryPtr e = Roster().GetDataEntry(no);
        return e ? e->HeroLv : 0;
    }

    Heroes h{};
    int waitOverlays = 0;
    std::vector<std::string> events;
    std::shared_ptr<net::CSBootyAwardList> lastAwards;
};

TEST_F(HeroNetTest, LoginPushesFillTheRosterAndTheDataCentresLogoutDropsIt) {
    // One for each of the eight AddHero calls in Prepare.
    EXPECT_EQ(Roster().GetHeroAllCnt(), 8u);
    EXPECT_EQ(Roster().GetFightPlanID(), (std::vector<uint32_t>{h.zhao, h.sp}));
    EXPECT_TRUE(Roster().GetDataEntry(h.zhao)->IsFight);
    EXPECT_EQ(Roster().BagSize(), 100);
    // The resonance heroes are the server's five highest.
    EXPECT_EQ(Roster().GetHeroGongMingList().size(), 5u);
    // Leaves a taken prize on the first role, so the check on the second role at the end has
    // something that could have remained.
    ASSERT_TRUE(HeroNetMgr::Instance().ReqHeroZhenRongBooty(7001));
    ASSERT_TRUE(PumpUntil([&] { return Roster().IsGainZhenRongPrize(7001); }));

    // Has to be above 0 here, or the zero expected after the logout would prove nothing.
    EXPECT_GT(HeroRoleData::Instance().AttrData().Atk, 0) << "the login's role attributes";

    // The data centre's logout, then another role without heroes: nothing of the first remains.
    LogOutAndCheck();
    EXPECT_FALSE(HeroNetMgr::Instance().HoldsRoleData());
    EXPECT_EQ(HeroRoleData::MainRoster(), nullptr);
    // Roster() still gives an object after the logout, one that no longer counts as the player's
    // own data, while MainRoster gives null.
    EXPECT_FALSE(Roster().IsSelfData());
    EXPECT_EQ(HeroRoleData::Instance().AttrData().Atk, 0);
    EXPECT_TRUE(HeroRoleData::Instance().GlobalAttrMgr().listEffect().empty());
    EXPECT_EQ(HeroRoleData::Instance().FashionData().FashionCount, 0);
    // The next role's login brings its own attributes; its roster starts empty.
    GameServerStandIn::Role other = ReturningRole(1);
    // A different role id makes this another player. Its heroes, bag and hero state are emptied
    // below, so whatever the roster might still show would stem from the first role.
    other.roleId = 4343;
    other.name = "Bo";
    ASSERT_TRUE(LogInReturningRole(other, [](StandIn::PlayerModel& m) {
        m.heroes.clear();
        m.bag.clear();
        StandIn::HeroRoleState{}.Write(m);
    }));
    // Needed before the counts are read: an empty roster looks the same before the new role's data
    // arrives, and the checks would pass too early.
    ASSERT_TRUE(PumpUntil([] { return HeroRoleData::MainRoster() != nullptr; }));
    EXPECT_EQ(Player().roleid, 4343u);
    EXPECT_EQ(Roster().GetHeroAllCnt(), 0u);
    EXPECT_TRUE(Roster().GetFightPlanID().empty());
    EXPECT_TRUE(Roster().GetHeroGongMingList().empty());
    EXPECT_FALSE(Roster().IsGainZhenRongPrize(7001));
}

TEST_F(HeroNetTest, LevelUpReachesTheRosterAndAWrongHeroShowsTheRefusal) {
    ASSERT_TRUE(HeroNetMgr::Instance().ReqHeroLvUp(h.zhao, 0));
    // Waits for the server to have the request, since LastRequest below reads what arrived there.
    ASSERT_TRUE(Answered(netMacros::CS_CMD_HERO_LV_UP_REQ));
    auto req = LastRequest(netMacros::CS_CMD_HERO_LV_UP_REQ);
    ASSERT_TRUE(req);
    EXPECT_EQ(req->Body->HeroLvUpReq()->HeroNO, h.zhao);
    EXPECT_EQ(req->Body->HeroLvUpReq()->IsAuto, 0);
    // Polled because the level comes with a hero record and not with the answer.
    ASSERT_TRUE(PumpUntil([&] { return LevelOf(h.zhao) == 11; }));
    EXPECT_EQ(events, std::vector<std::string>{"Uplv"});

    // Up to the next break (level 20) at once.
    ASSERT_TRUE(HeroNetMgr::Instance().ReqHeroLvUp(h.zhao, 1));
    // One request takes the hero from 11 to 20 and raises a single Uplv, as the comparison at the
    // end of the test shows.
    ASSERT_TRUE(PumpUntil([&] { return LevelOf(h.zhao) == 20; }));

    // No hero has this number, so the server refuses, although the request itself goes out and
    // returns true.
    ASSERT_TRUE(HeroNetMgr::Instance().ReqHeroLvUp(9999, 0));
    ASSERT_TRUE(Answered(netMacros::CS_CMD_HERO_LV_UP_REQ));
    EXPECT_EQ(tips, std::vector<std::string>{G::R(21049001)});
    EXPECT_EQ(LevelOf(h.zhao), 20u);
    // Two entries for three requests: the refused one added none.
    EXPECT_EQ(events, (std::vector<std::string>{"Uplv", "Uplv"}));
}

TEST_F(HeroNetTest, StarUpSendsOneGroupPerCostEntryAndTakesTheMaterial) {
    // Set by the callback given to the request, which runs only when the server has agreed.
    bool called = false;
    // Star 3 of hero 1001: two star-2 copies, one hero of any kind, and item 3002.
    ASSERT_TRUE(HeroNetMgr::Instance().ReqHeroStarLvUp(
        h.zhao, {{static_cast<int32_t>(h.copy1), static_cast<int32_t>(h.copy2)}, {static_cast<int32_t>(h.green3)}}, 2,
        {{}, {}}, [&called] { called = true; }, 0));
    ASSERT_TRUE(Answered(netMacros::CS_CMD_HERO_STAR_UP_REQ));
    auto req = LastRequest(netMacros::CS_CMD_HERO_STAR_UP_REQ);
    ASSERT_TRUE(req);
    const net::CSHeroStarUpReq& in = *req->Body->HeroStarUpReq();
    EXPECT_EQ(in.HeroNO, h.zhao);
    EXPECT_EQ(in.MinStar, 0u);
    // Comes from the costHeroNum argument; both groups are sent although their item lists are
    // empty.
    ASSERT_EQ(in.CostHeroGroupCnt, 2u);
    EXPECT_EQ(in.CostHeroGroupList[0].CfgIdx, 1);
    EXPECT_EQ(in.CostHeroGroupList[0].CostHeroCnt, 2);
    EXPECT_EQ(in.CostHeroGroupList[1].CfgIdx, 2);
    EXPECT_EQ(in.CostHeroGroupList[1].CostHeroNoList[0], static_cast<int32_t>(h.green3));
    // Waits for the record, after which the checks on the used material below can read the roster
    // directly.
    ASSERT_TRUE(PumpUntil([&] { return Roster().GetDataEntry(h.zhao)->Star == 3; }));
    EXPECT_TRUE(called);
    // The callback is not recorded in events, so the one success event is all that shows up here.
    EXPECT_EQ(events, std::vector<std::string>{"StarClosed"});
    EXPECT_EQ(Roster().GetDataEntry(h.copy1), nullptr);
    // Eight heroes less two copies and green3.
    EXPECT_EQ(Roster().GetHeroAllCnt(), 5u);
    // The request named no item, as both item lists were empty; the server takes the item on its
    // own.
    EXPECT_EQ(Player().GetItemCountByItemId(3002), 0);

    // A refusal (hero 1011 at star 5 must activate its stages first) changes nothing.
    ASSERT_TRUE(HeroNetMgr::Instance().ReqHeroStarLvUp(h.guan, {{static_cast<int32_t>(h.zhao)}}, 1, {{}}, nullptr, 0));
    ASSERT_TRUE(Answered(netMacros::CS_CMD_HERO_STAR_UP_REQ));
    EXPECT_EQ(tips, std::vector<std::string>{G::R(21049004)});
    EXPECT_EQ(Roster().GetDataEntry(h.guan)->Star, 5u);
    // Still the one entry of the first star-up, so the refusal raised no event.
    EXPECT_EQ(events, std::vector<std::string>{"StarClosed"});
}

// A star-up its caller sent without a callback: the server stars the hero up, and no result window
// is asked for.
TEST_F(HeroNetTest, AStarUpWithoutACallbackShowsNothingOnSuccess) {
    ASSERT_TRUE(HeroNetMgr::Instance().ReqHeroStarLvUp(
        h.zhao, {{static_cast<int32_t>(h.copy1), static_cast<int32_t>(h.copy2)}, {static_cast<int32_t>(h.green3)}}, 2,
        {{}, {}}, nullptr, 0));
    // Makes sure that the server has the request before the roster is polled.
    ASSERT_TRUE(Answered(netMacros::CS_CMD_HERO_STAR_UP_REQ));
    ASSERT_TRUE(PumpUntil([&] { return Roster().GetDataEntry(h.zhao)->Star == 3; }));
    // Gives a late tip or event the time to arrive. Without it the two checks for emptiness could
    // pass just by looking too early.
    PumpUntil([] { return false; }, 10);
    EXPECT_TRUE(tips.empty());
    EXPECT_TRUE(events.empty());
}

TEST_F(HeroNetTest, CountsTheMessageCannotHoldAreNotSent) {
    // Taken before the calls, so the comparison at the end covers everything sent in between.
    const size_t before = Commands().size();
    // The groups are empty, so their number, one above the limit of 4, is the sole reason for the
    // refusal.
    std::vector<std::vector<int32_t>> fiveGroups(5);
    EXPECT_FALSE(HeroNetMgr::Instance().ReqHeroStarLvUp(h.zhao, fiveGroups, 5, {}, nullptr, 0));
    // Three groups, one above the limit of the Sp upgrade, although a star-up could carry them.
    EXPECT_FALSE(HeroNetMgr::Instance().HeroSpUpdateSkillReq(h.sp, {{}, {}, {}}, 3, {}));
    // One group with nine heroes, one more than a group holds.
    EXPECT_FALSE(HeroNetMgr::Instance().ReqHeroStarLvUp(h.zhao, {std::vector<int32_t>(9, 1)}, 1, {}, nullptr, 0));
    // No heroes are listed, so the three items against a limit of two cause the refusal.
    EXPECT_FALSE(HeroNetMgr::Instance().ReqHeroStarLvUp(h.zhao, {{}}, 1, {{{3101, 1}, {3101, 1}, {3101, 1}}}, nullptr, 0));
    // One above the limit of 256.
    const std::vector<uint32_t> many(257, h.green1);
    EXPECT_FALSE(HeroNetMgr::Instance().ReqHeroDecompose(&many));
    EXPECT_FALSE(HeroNetMgr::Instance().ReqHeroDecompose(nullptr));
    EXPECT_FALSE(HeroNetMgr::Instance().SendHeroRebirt({}));
    // A package sent by mistake would need time to reach the server, so the count is read after
    // some pumping.
    PumpUntil([] { return false; }, 20);
    EXPECT_EQ(Commands().size(), before);
}

TEST_F(HeroNetTest, DecomposeClearsTheListedDotsBeforeTheRewardWindow) {
    // Switched on by hand, so that the clearing can be observed.
    RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedHeroPlanPageItem)->GetDynamicChild(h.copy1, "RedNoteDynamicItem")->SelfNote(true);
    // Starts as true, so the test also fails if the listener below is never called.
    bool dotWhenShown = true;
    // Reads the dot at the moment the event is raised. A look at the dot after the event could not
    // tell whether it went out before the window or after it. The local is captured by reference,
    // so the event has to fire while this test runs.
    GameEvent::AddListener(ICommUI_Event::ShowGetRewardUI(),
                           EventListener::Callable(this, [this, &dotWhenShown](const std::shared_ptr<net::CSBootyAwardList>&, bool,
                                                                             bool, bool) {
                               dotWhenShown = Dot(RedNoteNotify::RedHeroPlanPageItem, h.copy1);
                           }));
    // The two copies are neither in the plan nor among the server's five resonance heroes.
    const std::vector<uint32_t> list = {h.copy1, h.copy2};
    ASSERT_TRUE(HeroNetMgr::Instance().ReqHeroDecompose(&list));
    // Set by the fixture's own listener on the same event.
    ASSERT_TRUE(PumpUntil([&] { return lastAwards != nullptr; }));
    EXPECT_FALSE(dotWhenShown);
    // What the two heroes yield comes as one entry with a count of 1000, not as one entry per
    // hero.
    ASSERT_EQ(lastAwards->AwardItemCnt, 1);
    EXPECT_EQ(lastAwards->AwardItem[0].AwardItemID, 10);
    EXPECT_EQ(lastAwards->AwardItem[0].AwardItemCnt, 1000);
    // Eight heroes less the two copies. The record may arrive after the window was asked for,
    // hence the wait.
    ASSERT_TRUE(PumpUntil([&] { return Roster().GetHeroAllCnt() == 6; }));
}

TEST_F(HeroNetTest, OneKeyStarUpSendsThePlansAndShowsTheStarredHeroes) {
    const auto plans = Roster().GetHeroOneKeyStarUpList();
    // The three heroes of id 2001 are the one set that makes a plan under this role's heroes.
    ASSERT_EQ(plans.size(), 1u);
    EXPECT_EQ(plans[0]->selfHero()->HeroNO, h.green1);
    ASSERT_TRUE(HeroNetMgr::Instance().HeroOneKeyStarUpReq(plans));
    ASSERT_TRUE(PumpUntil([&] { return lastAwards != nullptr; }));
    auto req = LastRequest(netMacros::CS_CMD_HERO_ONEKEY_STARUP_REQ);
    ASSERT_TRUE(req);
    const net::CSHeroOneKeyStarUpReq& in = *req->Body->HeroOneKeyStarUpReq();
    ASSERT_EQ(in.HeroCnt, 1u);
    EXPECT_EQ(in.HeroList[0].HeroNO, h.green1);
    ASSERT_EQ(in.HeroList[0].CostHeroGroupCnt, 1u);
    // green2 and green3 together fill the plan's single group.
    EXPECT_EQ(in.HeroList[0].CostHeroGroupList[0].CostHeroCnt, 2);
    // The count is 1 because the answer brings no awards of its own and OneKeyShownAwards adds the
    // one starred hero.
    EXPECT_EQ(events, std::vector<std::string>{"StarReward:1"});
    EXPECT_EQ(lastAwards->AwardItem[0].AwardItemType, 5);
    // The hero id from the table; h.green1, the number of the role's hero, would be wrong here.
    EXPECT_EQ(lastAwards->AwardItem[0].AwardItemID, 2001);
    ASSERT_TRUE(PumpUntil([&] { return Roster().GetDataEntry(h.green1)->Star == 2; }));
    // The only plan is used up, so the dot has to go out.
    EXPECT_FALSE(Dot(RedNoteNotify::RedHeroOneKeyUpStar));
}

// Needs no client or server, as the function is static and works on the answer alone.
TEST(HeroOneKeyAwardsTest, AwardsThenOneHeroPerIdCutAtTheListsCapacity) {
    struct Case {
        int32_t items;
        uint32_t ids;
        int32_t shown;
    };
    // The first case fits with room left (2 + 3 = 5), the second is cut at the list's 32 places
    // (30 + 5), and the third shows that an empty answer stays empty.
    for (const Case& c : std::vector<Case>{{2, 3, 5}, {30, 5, 32}, {0, 0, 0}}) {
        auto res = std::make_unique<net::CSHeroOneKeyStarUpRes>();
        res->BootyAwardList.AwardItemCnt = c.items;
        // Awards are numbered from 100 and heroes from 2000, so each shown entry reveals which
        // list it came from.
        for (int32_t i = 0; i < c.items; ++i) res->BootyAwardList.AwardItem[static_cast<size_t>(i)].AwardItemID = 100 + i;
        res->HeroIDCnt = c.ids;
        for (uint32_t i = 0; i < c.ids; ++i) res->HeroIDList[i] = 2000 + i;
        auto shown = HeroNetMgr::OneKeyShownAwards(*res);
        ASSERT_EQ(shown->AwardItemCnt, c.shown) << c.items << "+" << c.ids;
        // The places are checked on the uncut case: entries 0 and 1 keep the awards, entries 2 to
        // 4 hold the heroes.
        if (c.shown == 5) {
            EXPECT_EQ(shown->AwardItem[1].AwardItemID, 101);
            for (int k = 2; k < 5; ++k) {
                EXPECT_EQ(shown->AwardItem[k].AwardItemType, 5);
                EXPECT_EQ(shown->AwardItem[k].AwardItemCnt, 1);
            }
            // The third hero id, 2000 + 2, in the last used place.
            EXPECT_EQ(shown->AwardItem[4].AwardItemID, 2002);
        }
    }
}

TEST_F(HeroNetTest, LinkAndUnlinkAnSpHero) {
    ASSERT_TRUE(HeroNetMgr::Instance().LinkHeroReq(h.sp, h.guan));
    ASSERT_TRUE(PumpUntil([&] { return Roster().GetDataEntry(h.sp)->SpLinkHeroNo == h.guan; }));
    // The record and the answer's event come separately, so the event gets its own wait. Its
    // result is not tested here because the comparison of events below fails if nothing came.
    PumpUntil([&] { return !events.empty(); });
    auto req = LastRequest(netMacros::CS_CMD_HERO_LINK_REQ);
    ASSERT_TRUE(req);
    // Checks the crossing of the arguments: the Sp hero was passed first but travels in SPHeroNo.
    EXPECT_EQ(req->Body->HeroLinkReq()->HeroNo, h.guan);
    EXPECT_EQ(req->Body->HeroLinkReq()->SPHeroNo, h.sp);
    // The link marks the other side too, not just the Sp hero.
    EXPECT_TRUE(Roster().GetDataEntry(h.guan)->IsLinkTarget);
    EXPECT_EQ(events, std::vector<std::string>{"Linked"});

    // A second link is refused with the server's text.
    ASSERT_TRUE(HeroNetMgr::Instance().LinkHeroReq(h.sp, h.zhao));
    ASSERT_TRUE(Answered(netMacros::CS_CMD_HERO_LINK_REQ));
    EXPECT_EQ(tips, std::vector<std::string>{G::R(21049004)});

    ASSERT_TRUE(HeroNetMgr::Instance().CancelHeroLinkReq(h.sp, h.guan));
    ASSERT_TRUE(PumpUntil([&] { return Roster().GetDataEntry(h.sp)->SpLinkHeroNo == 0; }));
    PumpUntil([&] { return events.size() == 2; });
    // The refusal's tip from before comes first, then the tip that CancelHeroLinkReq shows.
    EXPECT_EQ(tips, (std::vector<std::string>{G::R(21049004), G::R(21042851)}));
    EXPECT_EQ(events, (std::vector<std::string>{"Linked", "Unlinked"}));
}

TEST_F(HeroNetTest, ResonanceBagLineUpPlanAndSkillBook) {
    // The lowest of the five (level 10) meets level 1's need; level 2 asks 15.
    openFuncs = {static_cast<int32_t>(ResDef::FuncType::FUNC_TYPE_HERO_GONGMING)};
    // Computes the dot for the function just opened; the five heroes' lowest level of 10 is enough
    // for level 1.
    Roster().CheckHeroRedNoteState();
    EXPECT_TRUE(Dot(RedNoteNotify::RedHeroGongMing));
    ASSERT_TRUE(HeroNetMgr::Instance().ReqHeroGongMingActive());
    ASSERT_TRUE(PumpUntil([&] { return Roster().GongMingData().GongMingLv == 1; }));
    // Off again at level 1, because the next step asks for level 15 and the lowest hero still has
    // 10.
    EXPECT_FALSE(Dot(RedNoteNotify::RedHeroGongMing));

    ASSERT_TRUE(HeroNetMgr::Instance().SendHeroBuyBagLimit());
    // The purchase adds 5 places to the 100 the role logged in with.
    ASSERT_TRUE(PumpUntil([&] { return Roster().BagSize() == 105; }));
    // The tip comes from the answer, not from the record that changes the bag size, so it is
    // awaited separately.
    PumpUntil([&] { return !tips.empty(); });
    EXPECT_EQ(tips, std::vector<std::string>{"扩充成功"});

    // Line-up 7001 wants 1001 at star 2 and 1011 at star 3.
    ASSERT_TRUE(HeroNetMgr::Instance().ReqHeroZhenRongBooty(7001));
    // Both wishes are met: zhao is 1001 at star 2 and guan is 1011 at star 5.
    ASSERT_TRUE(PumpUntil([&] { return Roster().IsGainZhenRongPrize(7001); }));
    PumpUntil([&] { return lastAwards != nullptr; });
    ASSERT_TRUE(lastAwards);
    EXPECT_EQ(lastAwards->AwardItem[0].AwardItemCnt, 50);

    // With 0 as the old hero nobody leaves the plan, and guan takes the third place behind zhao
    // and sp.
    ASSERT_TRUE(HeroNetMgr::Instance().ReqHeroPlanEnter(0, h.guan));
    ASSERT_TRUE(PumpUntil([&] { return Roster().CheckHeroIsInFightPlan(h.guan); }));
    EXPECT_EQ(Roster().GetFightPlanID(), (std::vector<uint32_t>{h.zhao, h.sp, h.guan}));

    // Every answered request above showed the waiting overlay; the skill book's shows none.
    EXPECT_GT(waitOverlays, 0);
    // Taken after the other requests, so any further overlay could come only from the skill book.
    const int overlays = waitOverlays;
    // Has to be set before the request, which asks the hook while it fills its message.
    HeroHooks::IsInBattle = [] { return true; };
    ASSERT_TRUE(HeroNetMgr::Instance().SeeHeroSkills());
    ASSERT_TRUE(PumpUntil([&] { return LastRequest(netMacros::CS_CMD_HERO_SEE_SKILL_REQ) != nullptr; }));
    EXPECT_EQ(LastRequest(netMacros::CS_CMD_HERO_SEE_SKILL_REQ)->Body->HeroSeeSkillReq()->IsBattle, 1);
    // Leaves time for an overlay to appear before the counter is compared.
    PumpUntil([] { return false; }, 5);
    EXPECT_EQ(waitOverlays, overlays);
}

// A role the hero requests never touched fights with its first hero, and its plan's attributes are
// the roster's computed ones; the first plan change is kept with it.
class HeroNewRoleTest : public HeroTest::HeroClientFixture {
protected:
    // Writes no HeroRoleState, unlike HeroNetTest, so the role has heroes but no stored plan.
    void Prepare(StandIn::PlayerModel& role) override {
        first = role.AddHero(1001, 10, 2);
        second = role.AddHero(1011, 1, 1);
    }
    uint32_t first = 0, second = 0;
};

TEST_F(HeroNewRoleTest, TheFirstHeroFightsAndThePlanCarriesItsAttributes) {
    // The role owns two heroes, yet just the first is put into the plan.
    EXPECT_EQ(Roster().GetFightPlanID(), std::vector<uint32_t>{first});
    ASSERT_TRUE(Roster().GetDataEntry(first));
    EXPECT_TRUE(Roster().GetDataEntry(first)->IsFight);
    const auto attrs = Roster().GetFightPlanAttrs();
    // One entry per place of the plan, not per hero in it; the free places are null, as the loop
    // below checks.
    ASSERT_EQ(attrs.size(), 5u);
    ASSERT_TRUE(attrs[0]);
    EXPECT_EQ(attrs[0]->HeroId, 1001u);
    EXPECT_EQ(attrs[0]->HeroLv, 10u);
    EXPECT_GT(attrs[0]->Attr.Atk, 0);
    // The plan's value is compared with the hero's own entry, so the two can't drift apart
    // unnoticed.
    EXPECT_EQ(attrs[0]->Attr.Atk, Roster().GetDataEntry(first)->BaseAttrData().Atk);
    for (size_t i = 1; i < attrs.size(); ++i) EXPECT_FALSE(attrs[i]) << i;

    ASSERT_TRUE(HeroNetMgr::Instance().ReqHeroPlanEnter(0, second));
    ASSERT_TRUE(PumpUntil([&] { return Roster().CheckHeroIsInFightPlan(second); }));
    EXPECT_EQ(Roster().GetFightPlanID(), (std::vector<uint32_t>{first, second}));
    // Read from the server's role, so the change is shown to be stored there and not just
    // displayed; the zeros are its free places.
    EXPECT_EQ(StandIn::HeroRoleState::Read(ServerRole()).plan, (std::array<uint32_t, 5>{first, second, 0, 0, 0}));
}

// Hero records that raise every hero of a full roster, each with picture-book entries of heroes the
// tables lack, a record a frame: the popup is asked for once a hero, never more than one is up or
// loading, the book holds no more than the hero table, and after the first records nothing else grows.
class HeroFloodTest : public HeroTest::HeroClientFixture, public EventOwner {
protected:
    // Builds a hero push by hand and delivers it straight to the client. Round 0 sends the full
    // list and later rounds send changes. Because all heroes get the same level, a higher level in
    // the next record raises every one of them.
    void Record(uint32_t level, uint32_t round) {
        static constexpr uint32_t kIds[] = {1001, 1002, 1011, 1012, 1021, 2001, 2002, 5001};
        auto pkg = Pkg(netMacros::CS_CMD_HERO_DATA);
        net::CSHeroData& d = *pkg->Body->HeroData();
        d.IsAll = round == 0 ? 1 : 0;
        d.HeroNum = static_cast<uint32_t>(HeroDataMgr::kMaxRosterHeroes);
        for (uint32_t i = 0; i < d.HeroNum; ++i) {
            net::CSHeroEntry& e = d.HeroList[i];
            // The numbers depend on i alone, so each round updates the same heroes instead of
            // adding new ones.
            e.HeroNO = 5000 + i;
            // Spreads the roster over the eight ids: heroes 0 and 8 both get 1001.
            e.HeroID = kIds[i % 8];
            e.Level = level;
            e.Star = 1;
        }
        d.TuJianNum = static_cast<uint32_t>(d.TuJianList.size());
        for (uint32_t i = 0; i < d.TuJianNum; ++i) {
            // The first eight entries are known heroes and the others get ids that no round
            // repeats. With a list of 100 places, entry 8 is 900108 in round 1 and 900208 in round
            // 2. A book that kept unknown ids would therefore grow with each record.
            d.TuJianList[i].HeroID = i < 8 ? kIds[i] : 900000 + round * d.TuJianNum + i;
            d.TuJianList[i].MaxStar = 1;
        }
        Deliver(*pkg);
    }
};

TEST_F(HeroFloodTest, ARiseOfEveryHeroOpensOnePopupAndTheBookStaysWithinTheTable) {
    int asked = 0;
    GameEvent::AddListener(IHeroUI_Event::ShowHeroUpLvUI(), EventListener::Callable(this, [&asked](uint32_t) { ++asked; }));
    // Fills the roster at level 1. This is no rise, and the total expected below leaves no room
    // for a popup request from it.
    Record(1, 0);
    Frames(2);
    ASSERT_EQ(Roster().GetHeroAllCnt(), HeroDataMgr::kMaxRosterHeroes);
    // A sample of what could grow from record to record, taken once per round.
    struct Held {
        int asked;
        size_t book, timers;
        bool operator==(const Held&) const = default;
    };
    std::vector<Held> held;
    size_t mostPopups = 0;
    // Levels 2 to 25, one record and one frame each, so every round is a rise for the whole
    // roster.
    for (uint32_t round = 1; round <= 24; ++round) {
        Record(1 + round, round);
        Frames(1);
        const auto& windows = Mgr().GetAllWindowList();
        // Counts the popups in the window list that are not destroyed yet, including one that is
        // still loading.
        const size_t popups = static_cast<size_t>(std::count_if(windows.begin(), windows.end(), [](const UIWindow* w) {
            return dynamic_cast<const HeroUpLvUI*>(w) != nullptr && !w->IsDestroyed();
        }));
        // Keeps the highest value, because a second popup that vanished again before the end would
        // otherwise be missed.
        mostPopups = std::max(mostPopups, popups);
        held.push_back({asked, static_cast<size_t>(HeroPictureBookDataMgr::Instance().GetTuJianDataCnt()),
                        GameTimerMgr::Instance().GetLiveTimerCount()});
    }
    // Every rise of every hero asks once, in all 24 rounds; limiting the number of windows is not
    // done by dropping requests.
    EXPECT_EQ(asked, 24 * static_cast<int>(HeroDataMgr::kMaxRosterHeroes)) << "once a hero";
    EXPECT_EQ(mostPopups, 1u);
    ASSERT_TRUE(Until([] { return UiTest::CreatedWindow<HeroUpLvUI>() != nullptr; }));
    // The last hero of the last record wins, as each new request replaces the popup before it.
    EXPECT_EQ(UiTest::CreatedWindow<HeroUpLvUI>()->HeroNO(), 5000 + HeroDataMgr::kMaxRosterHeroes - 1);
    // Just the eight ids of kIds; the invented ones left no entry.
    EXPECT_EQ(HeroPictureBookDataMgr::Instance().GetTuJianDataCnt(), 8);
    // Compares each later sample with the eighth one. The first rounds are left out, as the book
    // and the timers may still settle there.
    for (size_t r = 8; r < held.size(); ++r) {
        EXPECT_EQ(held[r].book, held[7].book) << r;
        EXPECT_EQ(held[r].timers, held[7].timers) << r;
    }
    // The popup closes its time after the last rise.
    AdvanceReal(HeroUpLvUI::kCloseAfter + 1.0);
    // Waits until the window is really gone, since closing may take further frames.
    EXPECT_TRUE(Until([] { return Mgr().GetWindow<HeroUpLvUI>() == nullptr; }));
}

// The controller's level-up popup on the client's own wiring: a rise while one is up closes it and
// opens a fresh one for the new hero.
class HeroUpLvWiringTest : public HeroTest::HeroClientFixture {};

TEST_F(HeroUpLvWiringTest, ARiseWhileThePopupIsUpOpensAFreshOneForTheNewHero) {
    // The client's own implementation answers here, and the test adds no listener that could
    // replace it.
    auto* ui = GameEvent::Get<IHeroUI>();
    ASSERT_NE(ui, nullptr);
    ui->ShowHeroUpLvUI(11);
    ASSERT_TRUE(Until([] { return UiTest::CreatedWindow<HeroUpLvUI>() != nullptr; }));
    // The window's id is kept and not its address, because a new window could be created at the
    // address of the old one.
    const uint32_t first = UiTest::CreatedWindow<HeroUpLvUI>()->WindowId();
    EXPECT_EQ(UiTest::CreatedWindow<HeroUpLvUI>()->HeroNO(), 11u);
    ui->ShowHeroUpLvUI(12);
    // Waits for a window with another id; the mere presence of a popup would also be true of the
    // old one.
    ASSERT_TRUE(Until([first] {
        const HeroUpLvUI* w = UiTest::CreatedWindow<HeroUpLvUI>();
        return w != nullptr && w->WindowId() != first;
    }));
    // The new window must carry the second number, which shows that the request was not lost while
    // the first popup closed.
    EXPECT_EQ(UiTest::CreatedWindow<HeroUpLvUI>()->HeroNO(), 12u);
}

}  // namespace
}  // namespace KyvGame
