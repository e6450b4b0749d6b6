// The decomposition window: its candidates and picks, the preview, and a decomposition against the
// stand-in game server that changes the roster only by what the server answered.

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "core/text/TextConfigMgr.h"
#include "features/heroes/HeroClientFixture.h"
#include "features/heroes/HeroTestUtil.h"
#include "features/heroes/screens/HeroDecomposeUI.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "features/heroes/screens/HeroItem.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/HeroGrowth.h"
#include "protocol/schema/catalogue.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"
#include "testing/gameserver/HeroModel.h"
#include "ui/common/UIJumpMgr.h"
#include "ui/framework/UIManager.h"

namespace KyvGame {
namespace {

using HeroUi::IsActive;
using net::netMacros;

// Text id of the tip expected when a hero from the resonance list is clicked.
constexpr int32_t kDecomposeTipInResonance = 21042701;

class HeroDecomposeTest : public HeroTest::HeroFixture {
protected:
    // Feeds no heroes, so each test chooses its own roster before it opens the window.
    void SetUp() override {
        HeroFixture::SetUp();
        StartUISys();
        Login();
    }
    // The window opens asynchronously, so frames have to pass before it can be looked up; null
    // means it did not open.
    HeroDecomposeUI* OpenDecompose() {
        Mgr().ShowWindowAsync<HeroDecomposeUI>(nullptr, false, false);
        Frames(2);
        return Mgr().GetWindow<HeroDecomposeUI>();
    }
    // `n` spare copies of hero 1001 at star 2 numbered from `first`.
    static std::vector<HeroTest::HeroRec> Spares(uint32_t first, uint32_t n) {
        std::vector<HeroTest::HeroRec> out;
        for (uint32_t i = 0; i < n; ++i) out.push_back({.no = first + i, .id = 1001, .level = 1, .star = 2});
        return out;
    }
};

// Candidates exclude heroes in the fight plan. With all three in it, the list is empty and both
// the no-hero and the not-selected hints show.
TEST_F(HeroDecomposeTest, EveryHeroInThePlanLeavesNothingToPick) {
    Feed(Spares(1, 3));
    Plan({1, 2, 3, 0, 0});
    HeroDecomposeUI* w = OpenDecompose();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->Candidates().empty());
    EXPECT_TRUE(IsActive(w->m_goNoHero.get()));
    EXPECT_TRUE(IsActive(w->m_goNotSelect.get()));
    EXPECT_TRUE(IsActive(w->m_btnCanNotDecompose.get()));
    EXPECT_FALSE(IsActive(w->m_btnCanDecompose.get()));
    // The disabled variant of the button has no action, so the press must leave everything as it
    // was.
    w->m_btnCanNotDecompose->onClick.Invoke();
    EXPECT_TRUE(w->Picked().empty());
}

TEST_F(HeroDecomposeTest, OneKeyTogglesTheFirst256) {
    // More heroes than the limit of 256, so the cap and not the roster size decides how many are
    // picked.
    Feed(Spares(1, 300));
    HeroDecomposeUI* w = OpenDecompose();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->Candidates().size(), 300u);
    // Expected number of picks after each press: the second finds the count unchanged and clears,
    // the third starts over.
    const std::vector<size_t> presses = {256, 0, 256};
    for (size_t expected : presses) {
        w->m_btnOneKey->onClick.Invoke();
        EXPECT_EQ(w->Picked().size(), expected);
    }
    EXPECT_EQ(w->Picked().front(), 1u);
    // Numbers run from 1 in list order, so a last pick of 256 shows that the first 256 candidates
    // were taken without a gap.
    EXPECT_EQ(w->Picked().back(), 256u);
    // A pick past 256 is refused without a tip.
    EXPECT_FALSE(w->IsCurCanPick(300, true));
    EXPECT_TRUE(tips.empty());
    // The preview sums one currency: 256 × 500.
    ASSERT_EQ(w->Preview().size(), 1u);
    EXPECT_EQ(w->Preview()[0], (std::pair<uint32_t, uint32_t>{10, 128000}));
    EXPECT_EQ(w->PreviewIcons().size(), 1u);
}

TEST_F(HeroDecomposeTest, OneKeyAfterTheSameNumberByHandClears) {
    Feed(Spares(1, 2));
    HeroDecomposeUI* w = OpenDecompose();
    ASSERT_NE(w, nullptr);
    // Goes through the cell's own button, which covers the path from the click by way of both
    // callbacks to the window's pick list.
    w->CellAt(0)->m_btnCurItem->onClick.Invoke();
    w->CellAt(1)->m_btnCurItem->onClick.Invoke();
    EXPECT_EQ(w->Picked(), (std::vector<uint32_t>{1, 2}));
    EXPECT_TRUE(w->CellAt(1)->IsPicked());
    // Two picks by hand equal the two this press would select, so it counts as a second press and
    // clears.
    w->m_btnOneKey->onClick.Invoke();
    EXPECT_TRUE(w->Picked().empty());
    // The cell must lose its mark as well, which shows that the rows were refilled and not just
    // the list emptied.
    EXPECT_FALSE(w->CellAt(1)->IsPicked());
}

// Hero 1 is in the plan, heroes 2 to 5 are only in the resonance list, and 6 and 7 are free.
TEST_F(HeroDecomposeTest, ResonanceHeroesComeLastGreyedAndOneKeySkipsThem) {
    std::vector<HeroTest::HeroRec> heroes = {{.no = 1, .id = 1001, .level = 60, .star = 3}};
    for (uint32_t no = 2; no <= 5; ++no) heroes.push_back({.no = no, .id = 1001, .level = 50, .star = 2});
    heroes.push_back({.no = 6, .id = 1001, .level = 1, .star = 2});
    heroes.push_back({.no = 7, .id = 1002, .level = 1, .star = 2});
    Feed(heroes, true, 1, {1, 2, 3, 4, 5});
    Plan({1, 0, 0, 0, 0});
    HeroDecomposeUI* w = OpenDecompose();
    ASSERT_NE(w, nullptr);
    std::vector<uint32_t> order;
    for (const HeroDataEntryPtr& h : w->Candidates()) order.push_back(h->HeroNO);
    // Free heroes lead and resonance heroes follow. Hero 1 is missing altogether because the plan
    // holds it, although it is in the resonance list too.
    EXPECT_EQ(order, (std::vector<uint32_t>{6, 7, 2, 3, 4, 5}));
    // Position 2 is the third cell of the first row and holds hero 2, the first one from the
    // resonance list.
    HeroDecomposeHeroItem* resonance = w->CellAt(2);
    ASSERT_NE(resonance, nullptr);
    EXPECT_TRUE(IsActive(resonance->m_goGongMingOrInTask.get()));
    EXPECT_FALSE(IsActive(resonance->m_goInFightPlan.get()));
    resonance->m_btnCurItem->onClick.Invoke();
    EXPECT_FALSE(resonance->IsPicked());
    // A click asks with tips on, so the refusal must produce exactly one tip.
    EXPECT_EQ(tips, std::vector<std::string>{G::R(kDecomposeTipInResonance)});
    // The hero in the plan is refused too, even though no cell offers it. Tips are off here.
    EXPECT_FALSE(w->IsCurCanPick(1, false));
    w->m_btnOneKey->onClick.Invoke();
    EXPECT_EQ(w->Picked(), (std::vector<uint32_t>{6, 7}));
    // Two heroes paying the same currency give one icon with the sum.
    ASSERT_EQ(w->Preview().size(), 1u);
    // Heroes 6 and 7 pay 500 each of the same item.
    EXPECT_EQ(w->Preview()[0].second, 1000u);
    EXPECT_TRUE(IsActive(w->m_btnCanDecompose.get()));
}

// The shop button closes the window and opens the shop on its score tab, whatever the shop's own
// function gate says.
TEST_F(HeroDecomposeTest, TheShopButtonClosesAndOpensTheScoreTab) {
    std::vector<std::vector<uint32_t>> opened;
    // The parameters arrive as a view of an array that lives only during the button's handler, so
    // they are copied for the checks below.
    UIJumpTargets::Register("ShopPage", [&opened](std::span<const uint32_t> params, std::function<void()>) {
        opened.emplace_back(params.begin(), params.end());
    });
    // Unregisters in its destructor, so the handler also goes away when an assertion ends the test
    // early. It is declared after the vector and destroyed before it, so the handler never
    // outlives what it refers to.
    struct Unregister {
        ~Unregister() { UIJumpTargets::Unregister("ShopPage"); }
    } unregister;
    HeroDecomposeUI* w = OpenDecompose();
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->m_btnShop, nullptr);
    w->m_btnShop->onClick.Invoke();
    // Closing is given a few frames to take effect before the window is looked up again.
    Frames(2);
    EXPECT_EQ(Mgr().GetWindow<HeroDecomposeUI>(), nullptr);
    ASSERT_EQ(opened.size(), 1u);
    ASSERT_EQ(opened[0].size(), 2u);
    EXPECT_EQ(opened[0][1], static_cast<uint32_t>(HeroDecomposeUI::kShopScoreTab));
}

TEST_F(HeroDecomposeTest, TheAutoFlagTogglesAndIsKept) {
    Feed(Spares(1, 1));
    HeroDecomposeUI* w = OpenDecompose();
    ASSERT_NE(w, nullptr);
    // Held by reference, so the reads below see what the button wrote.
    ActorSaveData& save = ClientSaveData::Instance().GetSaveData<ActorSaveData>();
    // Compared with the value found at the start, so the test does not depend on which state the
    // saved flag begins in.
    const int32_t first = save.IsAutoDecompose;
    w->m_btnChangeAuto->onClick.Invoke();
    EXPECT_NE(save.IsAutoDecompose, first);
    EXPECT_EQ(IsActive(w->m_goIsAuto.get()), save.IsAutoDecompose == 1);
    EXPECT_EQ(w->m_textAuto->text(), G::R(save.IsAutoDecompose == 1 ? HeroDecomposeUI::kAutoOnText : HeroDecomposeUI::kAutoOffText));
    w->m_btnChangeAuto->onClick.Invoke();
    EXPECT_EQ(save.IsAutoDecompose, first);
}

// Over loopback: heroes 2 to 5 lead the levels with the plan's hero, so they are the resonance list.
class HeroDecomposeLoopTest : public HeroTest::HeroClientFixture {
protected:
    // Builds the server's copy of the role. Hero numbers come back from AddHero and are kept, so
    // the tests never assume particular ones.
    void Prepare(StandIn::PlayerModel& role) override {
        lead = role.AddHero(1001, 60, 3);
        for (int i = 0; i < 4; ++i) resonance.push_back(role.AddHero(1001, 50, 2));
        for (int i = 0; i < 3; ++i) spares.push_back(role.AddHero(1001, 1, 2));
        spares.push_back(role.AddHero(1002, 1, 2));
        StandIn::HeroRoleState state;
        // Only the lead is in the plan; the other eight heroes remain candidates.
        state.plan = {lead, 0, 0, 0, 0};
        state.Write(role);
    }
    HeroDecomposeUI* OpenDecompose() {
        Mgr().ShowWindowAsync<HeroDecomposeUI>(nullptr, false, false);
        PumpUntil([this] { return Mgr().GetWindow<HeroDecomposeUI>() != nullptr; });
        // The condition never holds, so this simply pumps up to the given limit and lets the
        // window settle.
        PumpUntil([] { return false; }, 2);
        return Mgr().GetWindow<HeroDecomposeUI>();
    }
    uint32_t lead = 0;
    std::vector<uint32_t> resonance, spares;
};

TEST_F(HeroDecomposeLoopTest, DecomposingRemovesExactlyTheAnsweredHeroes) {
    HeroDecomposeUI* w = OpenDecompose();
    ASSERT_NE(w, nullptr);
    // Four resonance heroes and four spares; the lead is left out because it is in the plan.
    ASSERT_EQ(w->Candidates().size(), 8u);
    w->m_btnOneKey->onClick.Invoke();
    // One press takes the spares alone, in roster order, and passes over the resonance heroes.
    EXPECT_EQ(w->Picked(), spares);
    w->m_btnCanDecompose->onClick.Invoke();
    // The picks are gone as soon as the request is sent, before any answer has arrived.
    EXPECT_TRUE(w->Picked().empty());
    // The roster still holds the heroes until the server answers, so the test waits for the first
    // one to disappear.
    ASSERT_TRUE(PumpUntil([this] { return Roster().GetDataEntry(spares[0]) == nullptr; }));
    auto req = LastRequest(netMacros::CS_CMD_HERO_DECOMPOSE_REQ);
    ASSERT_TRUE(req);
    const net::CSHeroDecomposeReq& in = *req->Body->HeroDecomposeReq();
    ASSERT_EQ(in.DecomposeHeroNum, 4u);
    // The request lists the heroes in the order they were picked.
    for (size_t i = 0; i < spares.size(); ++i) EXPECT_EQ(in.DecomposeHeroList[i], spares[i]);
    for (uint32_t no : spares) EXPECT_EQ(Roster().GetDataEntry(no), nullptr);
    for (uint32_t no : resonance) EXPECT_NE(Roster().GetDataEntry(no), nullptr);
    EXPECT_NE(Roster().GetDataEntry(lead), nullptr);
    // The window follows the roster: only the resonance heroes are left.
    ASSERT_TRUE(PumpUntil([w] { return w->Candidates().size() == 4; }));
    EXPECT_FALSE(IsActive(w->m_btnCanDecompose.get()));
}

// The server finds a picked hero in its plan: the refusal shows as a tip and nobody leaves the roster.
TEST_F(HeroDecomposeLoopTest, ARefusedDecompositionShowsTheServersTipAndKeepsTheRoster) {
    HeroDecomposeUI* w = OpenDecompose();
    ASSERT_NE(w, nullptr);
    // The plan changes on the server only, after the window has opened. The client still takes
    // this hero for free and sends it, so the refusal has to come from the server.
    game->UpdatePlayer(ReturningAccount().uin, [this](StandIn::PlayerModel& m) {
        // Read gives a separate state object, so the change takes hold only once it is written
        // back.
        StandIn::HeroRoleState s = StandIn::HeroRoleState::Read(m);
        s.plan[1] = spares[0];
        s.Write(m);
    });
    w->m_btnOneKey->onClick.Invoke();
    w->m_btnCanDecompose->onClick.Invoke();
    ASSERT_TRUE(PumpUntil([this] { return !tips.empty(); }));
    EXPECT_EQ(tips, std::vector<std::string>{"条件未满足"});
    // Pumps on after the tip, so that a late change to the roster would still arrive and be
    // noticed by the checks below.
    PumpUntil([] { return false; }, 10);
    for (uint32_t no : spares) EXPECT_NE(Roster().GetDataEntry(no), nullptr);
    EXPECT_EQ(w->Candidates().size(), 8u);
    // The lead, four resonance heroes and four spares: the server has removed nobody, not even the
    // picked heroes outside its plan.
    EXPECT_EQ(ServerRole().heroes.size(), 9u);
}

}  // namespace
}  // namespace KyvGame
