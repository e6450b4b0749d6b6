// The plan page's reset window (level reset and star rollback) and the rebirth window: what each
// offers and previews, and over loopback a reset and a rollback that change the roster only by what
// the stand-in game server answered.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/text/TextConfigMgr.h"
#include "features/heroes/HeroClientFixture.h"
#include "features/heroes/HeroTestUtil.h"
#include "features/heroes/screens/HeroMainUI.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "features/heroes/screens/HeroPlanPage.h"
#include "features/heroes/screens/HeroRebirthUI.h"
#include "features/heroes/screens/HeroItem.h"
#include "features/heroes/screens/HeroRewardFace.h"
#include "config/mgr/HeroConfigMgr.h"
#include "config/schema/Hero.h"
#include "config/schema/Item.h"
#include "ui/common/RewardItem.h"
#include "ui/common/StarItemGroup.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/HeroGrowth.h"
#include "protocol/schema/catalogue.h"
#include "testing/gameserver/HeroModel.h"
#include "ui/common/CommonDialogs.h"
#include "ui/common/CostItem.h"
#include "ui/framework/UIManager.h"

namespace KyvGame {
namespace {

using HeroUi::IsActive;
using net::netMacros;

// The function id of resonance. HeroResetTest opens it by listing it in openFuncs, and the
// loopback tests close it by listing it in gates.closed.
constexpr int32_t kResonanceFunc = 201;

// The confirmation the reset window asks for.
struct ResetDialogCatcher {
    // Null means that no confirmation was asked for. Otherwise the tests read the dialog's text
    // from here and press its buttons by calling BtnAction directly, without a dialog window.
    std::shared_ptr<CommonButtonTipUIParam> last;
    void On(const std::shared_ptr<CommonButtonTipUIParam>& p) { last = p; }
};

// Runs without a server: the roster comes from Feed and the window is filled by hand, so these
// tests cover what is offered and previewed, not what a request changes.
class HeroResetTest : public HeroTest::HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        StartUISys();
        Login();
        GameEvent::AddListener(ICommUI_Event::ShowCommonButtonTipUI(), &dialogs, &ResetDialogCatcher::On);
    }
    void TearDown() override {
        // The listener holds the address of a member of this fixture, so it has to go before the
        // fixture is destroyed.
        GameEvent::RemoveListener(ICommUI_Event::ShowCommonButtonTipUI(), &dialogs, &ResetDialogCatcher::On);
        HeroFixture::TearDown();
    }
    // Feed must have run first, because the hero is looked up in the roster. The window exists
    // only after a frame has passed, so SetData comes after Frame, and a null return means that
    // the window did not open.
    HeroDecomposeDetialUI* OpenReset(uint32_t heroNo, bool gongMing) {
        Mgr().ShowWindowAsync<HeroDecomposeDetialUI>(nullptr, false, false);
        Frame();
        HeroDecomposeDetialUI* w = Mgr().GetWindow<HeroDecomposeDetialUI>();
        if (w != nullptr) w->SetData(Roster().GetDataEntry(heroNo), gongMing);
        return w;
    }
    // The close gets two frames to finish before the next case opens the window again.
    void CloseReset() {
        if (auto* w = Mgr().GetWindow<HeroDecomposeDetialUI>()) w->Close();
        Frames(2);
    }
    ResetDialogCatcher dialogs;
};

// Each case feeds the same six heroes and varies only the resonance state and the hero opened. The
// refusal text, the grey label, the availability and the effect of a press must all agree on the
// same verdict.
TEST_F(HeroResetTest, TheLevelResetIsOfferedByLevelAndResonance) {
    std::vector<HeroTest::HeroRec> heroes;
    for (uint32_t no = 1; no <= 4; ++no) heroes.push_back({.no = no, .id = 1001, .level = 40, .star = 2});
    heroes.push_back({.no = 5, .id = 1001, .level = 1, .star = 2});
    heroes.push_back({.no = 6, .id = 1002, .level = 3, .star = 2});
    struct Case {
        const char* name;
        uint32_t heroNo;
        bool resonanceOpen;
        std::vector<uint32_t> resonance;
        bool gongMingFlag;
        // Doubles as the expected verdict: every check below compares it with 0, and a nonzero
        // value is also the id of the text shown.
        int32_t refusal;  // 0: offered
    };
    const Case cases[] = {
        {"a level-1 hero", 5, false, {}, false, HeroDecomposeDetialUI::kLevelOneText},
        {"resonance closed: any hero above level 1", 6, false, {}, false, 0},
        {"resonance open, a hero outside the first five", 6, true, {1, 2, 3, 4, 5}, false, HeroDecomposeDetialUI::kNotResonanceText},
        {"resonance open, one of the first five", 1, true, {1, 2, 3, 4, 5}, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before Feed and OpenReset, so that the roster and the window both see the gate state
        // of this case.
        openFuncs = c.resonanceOpen ? std::set<int32_t>{kResonanceFunc} : std::set<int32_t>{};
        Feed(heroes, true, 1, c.resonance);
        // Clears the dialog of the case before, which would otherwise make a refused press look
        // like an accepted one.
        dialogs.last = nullptr;
        HeroDecomposeDetialUI* w = OpenReset(c.heroNo, c.gongMingFlag);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->LevelResetAvailable(), c.refusal == 0);
        EXPECT_EQ(IsActive(w->m_textCanot.get()), c.refusal != 0);
        EXPECT_EQ(IsActive(w->m_textClearLGray.get()), c.refusal != 0);
        if (c.refusal != 0) {
            EXPECT_EQ(w->m_textCanot->text(), G::R(c.refusal));
        }
        // Pressed in the refused cases too: the button may still take the click, but no
        // confirmation may follow.
        w->m_btnClearL->onClick.Invoke();
        EXPECT_EQ(dialogs.last != nullptr, c.refusal == 0);
        CloseReset();
    }
    // A hero of level 3 gets levels 1 and 2 back: gold and hero experience, one icon each.
    openFuncs.clear();
    // The roster is still the one of the last Feed, so hero 6 is level 3, and closing resonance
    // makes its reset available again.
    HeroDecomposeDetialUI* w = OpenReset(6, false);
    EXPECT_EQ(w->PreviewIcons().size(), 2u);
    // The comparison is ordered, so it also fixes that id 2 comes before id 10.
    EXPECT_EQ(GetClearHeroLevelItem(3), (HeroRefundList{{2, 200}, {10, 100}}));
    EXPECT_TRUE(GetClearHeroLevelItem(1).empty());
}

TEST_F(HeroResetTest, TheRollbackTabCountsCopiesOverTheActiveStages) {
    // Hero 1 has 6 stars with stage 1 active besides stage 0, while hero 2 at 5 stars lies just
    // below the rollback's minimum. Its level of 30 shows that the level plays no part in that
    // refusal.
    Feed({{.no = 1, .id = 1011, .level = 3, .star = 6, .minStars = {1}}, {.no = 2, .id = 1011, .level = 30, .star = 5}});
    HeroDecomposeDetialUI* w = OpenReset(1, false);
    ASSERT_NE(w, nullptr);
    // SetData leaves the window on the level tab, so the rollback preview is built only by this
    // switch.
    w->OnClickSwitchPlanTab(DecomposeTabEnum::btnClearStarTab);
    EXPECT_EQ(w->CurTab(), DecomposeTabEnum::btnClearStarTab);
    EXPECT_TRUE(IsActive(w->m_btnClearS.get()));
    EXPECT_FALSE(IsActive(w->m_btnClearL.get()));
    EXPECT_EQ(w->m_textRule->text(), G::R(HeroDecomposeDetialUI::kStarRuleText));
    // Stage rows 0 and 1 each give a copy; their items merge by id; the level refund follows.
    EXPECT_EQ(w->RollbackCopies(), 2u);
    EXPECT_EQ(w->AwardData(), (std::vector<std::pair<uint32_t, uint32_t>>{{3201, 3}, {3101, 1}}));
    // One icon for the returned hero, two for the merged items 3201 and 3101, and two for the
    // level 3 refund of ids 2 and 10: 1 + 2 + 2 = 5.
    EXPECT_EQ(w->PreviewIcons().size(), 5u);
    EXPECT_TRUE(IsActive(w->m_tfScrollView.get()));
    CloseReset();

    // A five-star hero has nothing to roll back.
    w = OpenReset(2, false);
    w->OnClickSwitchPlanTab(DecomposeTabEnum::btnClearStarTab);
    EXPECT_EQ(w->m_textCanot->text(), G::R(HeroDecomposeDetialUI::kNoRollbackText));
    EXPECT_FALSE(IsActive(w->m_tfScrollView.get()));
    EXPECT_TRUE(IsActive(w->m_textClearSGray.get()));
    w->m_btnClearS->onClick.Invoke();
    // Nothing in this test has asked for a confirmation before, so null proves that the press on
    // the grey button was ignored.
    EXPECT_EQ(dialogs.last, nullptr);
    // Back to the level tab, and a press on the current tab changes nothing.
    w->OnClickSwitchPlanTab(DecomposeTabEnum::btnClearLevelTab);
    w->OnClickSwitchPlanTab(DecomposeTabEnum::btnClearLevelTab);
    EXPECT_TRUE(IsActive(w->m_btnClearL.get()));
    EXPECT_EQ(w->m_textTitle->text(), G::R(HeroDecomposeDetialUI::kLevelTabText));
}

// Over loopback: the plan page's reset button, the confirmation, and the server's answer. The
// resonance is closed, so no hero counts among the five resonance heroes the reset window spares.
class HeroResetLoopTest : public HeroTest::HeroClientFixture {
protected:
    void SetUpClient() override {
        HeroClientFixture::SetUpClient();
        // The gates have to be closed before OverrideGates applies them; with resonance open, the
        // heroes of these tests would be subject to the resonance rule of LevelResetAvailable.
        gates.closed = {kResonanceFunc};
        OverrideGates();
        GameEvent::AddListener(ICommUI_Event::ShowCommonButtonTipUI(), &dialogs, &ResetDialogCatcher::On);
    }
    void TearDownClient() override {
        GameEvent::RemoveListener(ICommUI_Event::ShowCommonButtonTipUI(), &dialogs, &ResetDialogCatcher::On);
        HeroClientFixture::TearDownClient();
    }
    // Builds the server's side of the role. The lead at level 30 serves the level resets, the
    // 6-star hero the rollback, and the single item 3002 is what the rollback spends. The heroes
    // are added before the state is written, because the plan stores the number that AddHero
    // returned for the lead.
    void Prepare(StandIn::PlayerModel& role) override {
        lead = role.AddHero(1001, 30, 2);
        starred = role.AddHero(1011, 12, 6);
        role.AddItem(3002, 1, 0);
        StandIn::HeroRoleState state;
        state.plan = {lead, 0, 0, 0, 0};
        // Taken from the fixture's member so that a derived fixture can start with resets already
        // used.
        state.rebornCnt = rebirths;
        state.Write(role);
    }
    // Takes the player's way through the hero window instead of opening the reset window directly.
    // It returns null when there is no plan page or when the reset button is hidden for the hero,
    // so the caller's ASSERT_NE covers both.
    HeroDecomposeDetialUI* PressReset(uint32_t heroNo) {
        Mgr().ShowWindowAsync<HeroMainUI>(nullptr, false, false);
        PumpUntil([this] { return Mgr().GetWindow<HeroMainUI>() != nullptr; });
        HeroMainUI* main = Mgr().GetWindow<HeroMainUI>();
        HeroPlanPage* plan = main && main->Page() ? main->Page()->PlanPage() : nullptr;
        if (plan == nullptr) return nullptr;
        plan->SelectHero(Roster().GetDataEntry(heroNo));
        if (!IsActive(plan->m_btnDecomposeNew.get())) return nullptr;
        plan->m_btnDecomposeNew->onClick.Invoke();
        // The window appears some frames after the press, so the client is pumped until it is
        // there.
        PumpUntil([this] { return Mgr().GetWindow<HeroDecomposeDetialUI>() != nullptr; });
        return Mgr().GetWindow<HeroDecomposeDetialUI>();
    }
    uint32_t lead = 0, starred = 0, rebirths = 0;
    ResetDialogCatcher dialogs;
};

// Checks the hero's level together with what must stay: its stars, the other hero's level and the
// number of heroes.
TEST_F(HeroResetLoopTest, ALevelResetTakesTheHeroToLevelOneAndNothingElse) {
    HeroDecomposeDetialUI* w = PressReset(lead);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->LevelResetAvailable());
    w->m_btnClearL->onClick.Invoke();
    ASSERT_NE(dialogs.last, nullptr);
    EXPECT_EQ(dialogs.last->Content, G::R(HeroDecomposeDetialUI::kLevelConfirmText));
    EXPECT_EQ(dialogs.last->BtnColor[0], CommonButtonColor::ORANGE);
    // Action 0 is the confirm button; the request goes out from here and not from the press on
    // m_btnClearL.
    dialogs.last->BtnAction[0]();
    // The roster changes only once the server has answered, so reaching level 1 proves the whole
    // round trip. The request and the closed window are checked after it.
    ASSERT_TRUE(PumpUntil([this] { return Roster().GetDataEntry(lead)->HeroLv == 1; }));
    auto req = LastRequest(netMacros::CS_CMD_HERO_REBORN_REQ);
    ASSERT_TRUE(req);
    EXPECT_EQ(req->Body->HeroRebornReq()->HeroNO, lead);
    EXPECT_EQ(Mgr().GetWindow<HeroDecomposeDetialUI>(), nullptr);
    EXPECT_EQ(Roster().GetDataEntry(lead)->Star, 2u);
    EXPECT_EQ(Roster().GetDataEntry(starred)->HeroLv, 12u);
    EXPECT_EQ(Roster().GetHeroAllCnt(), 2u);
    // The role started with no resets used, so one reset makes it 1.
    EXPECT_EQ(Roster().RebornCnt(), 1);
}

TEST_F(HeroResetLoopTest, ARollbackReturnsTheAnsweredCopyAndStar) {
    HeroDecomposeDetialUI* w = PressReset(starred);
    ASSERT_NE(w, nullptr);
    w->OnClickSwitchPlanTab(DecomposeTabEnum::btnClearStarTab);
    // No further stage is active on this hero, so only row 0 counts and gives one copy; the
    // earlier test got 2 from rows 0 and 1.
    EXPECT_EQ(w->RollbackCopies(), 1u);
    // The first icon: the same hero at 5 stars (above grading 4's first three), its level the copies.
    ASSERT_TRUE(w->ReturnedHero());
    EXPECT_EQ(w->ReturnedHero()->HeroId, 1011u);
    EXPECT_EQ(w->ReturnedHero()->Star, 5u);
    EXPECT_EQ(w->ReturnedHero()->HeroLv, 1u);
    ASSERT_FALSE(w->PreviewIcons().empty());
    // Face returns the common interface of reward faces, and the hero icon is reachable only
    // through the concrete type. A null result would mean that the first icon is no hero at all.
    auto* face = dynamic_cast<HeroRewardFace*>(w->PreviewIcons()[0]->Face(static_cast<int32_t>(ResDef::BootyItemType::BOOTY_ITEM_TYPE_HERO)));
    ASSERT_TRUE(face != nullptr && face->Hero() != nullptr);
    EXPECT_EQ(face->Hero()->m_textlevel->text(), "1");
    ASSERT_NE(face->Hero()->StarRow(), nullptr);
    // Compares the address of the config row, so the icon must use the very row of 5 stars and not
    // one that merely looks alike.
    EXPECT_EQ(face->Hero()->StarRow()->StarCfg(), HeroConfigMgr::Instance().GetStarQualityCfg(5));
    w->m_btnClearS->onClick.Invoke();
    ASSERT_NE(dialogs.last, nullptr);
    EXPECT_EQ(dialogs.last->Content, G::R(HeroDecomposeDetialUI::kStarConfirmText));
    dialogs.last->BtnAction[0]();
    // The rolled-back hero drops from 6 stars to 5 in place and keeps its number, which is why it
    // can still be looked up by starred.
    ASSERT_TRUE(PumpUntil([this] { return Roster().GetDataEntry(starred)->Star == 5; }));
    EXPECT_EQ(LastRequest(netMacros::CS_CMD_HERO_ROLLBACK_REQ)->Body->HeroRollbackReq()->RollBackHeroNO, starred);
    // The server's copy arrives with the record; the level stays.
    ASSERT_TRUE(PumpUntil([this] { return Roster().GetHeroAllCnt() == 3; }));
    EXPECT_EQ(Roster().GetDataEntry(starred)->HeroLv, 12u);
    // The one 3002 given in Prepare is spent, and 3201, which the role did not own, rises to 3.
    EXPECT_EQ(ServerRole().CountOf(3002), 0u);
    EXPECT_EQ(ServerRole().CountOf(3201), 3u);
}

// The rebirth window's free count and price ladder.
class HeroRebirthLoopTest : public HeroResetLoopTest {
protected:
    // Opens the window directly, as no button leads to it here, and hands over the hero once the
    // window exists.
    HeroRebirthUI* OpenRebirth(uint32_t heroNo) {
        Mgr().ShowWindowAsync<HeroRebirthUI>(nullptr, false, false);
        PumpUntil([this] { return Mgr().GetWindow<HeroRebirthUI>() != nullptr; });
        HeroRebirthUI* w = Mgr().GetWindow<HeroRebirthUI>();
        if (w) w->SetData(Roster().GetDataEntry(heroNo));
        return w;
    }
};

class HeroRebirthPaidTest : public HeroRebirthLoopTest {
protected:
    void Prepare(StandIn::PlayerModel& role) override {
        // Must be set before the base Prepare, which copies it into the role's state.
        rebirths = 9;
        HeroRebirthLoopTest::Prepare(role);
    }
};

TEST_F(HeroRebirthLoopTest, TheFirstRebirthIsFreeAndSendsTheHero) {
    HeroRebirthUI* w = OpenRebirth(lead);
    ASSERT_NE(w, nullptr);
    // With no resets used, the one free reset is still left: 1 of 1.
    EXPECT_EQ(w->m_textTips->text(), G::R(HeroRebirthUI::kFreeCountText, 1, 1));
    EXPECT_EQ(w->m_textRecast->text(), G::R(HeroRebirthUI::kFreeBtnText));
    EXPECT_FALSE(IsActive(w->m_rectCostInfo.get()));
    // Gold, hero experience and the break stones of the break levels below 30.
    EXPECT_EQ(w->RefundIcons().size(), 3u);
    // The list keeps the order in which ids were first added, so the break stones, which the first
    // levels do not cost, come last.
    EXPECT_EQ(GetClearHeroLevelItem(30).back().first, 3001u);
    w->m_btnRecast->onClick.Invoke();
    ASSERT_TRUE(PumpUntil([this] { return Roster().GetDataEntry(lead)->HeroLv == 1; }));
    EXPECT_EQ(Mgr().GetWindow<HeroRebirthUI>(), nullptr);
}

TEST_F(HeroRebirthPaidTest, FarBeyondTheFreeOnesTheHighestPriceShowsAndTheCountStaysAtZero) {
    HeroRebirthUI* w = OpenRebirth(lead);
    ASSERT_NE(w, nullptr);
    // Nine used against one free would give -8; the count shown stops at 0.
    EXPECT_EQ(w->m_textTips->text(), G::R(HeroRebirthUI::kFreeCountText, 0, 1));
    EXPECT_EQ(w->m_textRecast->text(), G::R(HeroRebirthUI::kPaidBtnText));
    EXPECT_TRUE(IsActive(w->m_rectCostInfo.get()));
    ASSERT_EQ(w->Costs().size(), 1u);
    // Looks only for the price after the slash, so the test does not depend on how much the role
    // owns.
    EXPECT_NE(w->Costs()[0]->m_costNum->text().find("/60"), std::string::npos);
}

}  // namespace
}  // namespace KyvGame
