// The plan page: the fight value text, the profession tabs, previous and next, the bag count, and over
// loopback the plan button with its confirmation.

#include "features/heroes/screens/HeroPlanPage.h"

#include <gtest/gtest.h>

#include "core/util/RedNoteMgr.h"

#include "ui/common/RedNoteIcon.h"

#include <algorithm>
#include <string>
#include <vector>

#include "config/mgr/HeroConfigMgr.h"
#include "config/mgr/ModelConfigMgr.h"
#include "config/mgr/ParamConfigMgr.h"
#include "config/mgr/ShopConfigMgr.h"
#include "config/schema/Hero.h"
#include "config/schema/Model.h"
#include "config/schema/Param.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/text/TextConfigMgr.h"
#include "ui/common/ButtonConfirmUIMgr.h"
#include "features/heroes/HeroClientFixture.h"
#include "features/heroes/HeroTestUtil.h"
#include "features/heroes/screens/HeroMainUI.h"
#include "features/heroes/screens/HeroPlanHeroItem.h"
#include "ui/common/UIActorWidget.h"
#include "engine/Debug.h"
#include "engine/ui/EventSystem.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "testing/gameserver/HeroModel.h"
#include "ui/framework/UIManager.h"

namespace KyvGame {
namespace {

using HeroUi::IsActive;
using net::netMacros;

// The plain form still holds at 99998. 123456 is 12.3456 tens of thousands, cut to one decimal as
// "12.3" and put into the localized text.
TEST(HeroPlanPageText, FightValuesFromTheTenThousandsOnReadInTensOfThousands) {
    EXPECT_EQ(HeroPlanPage::GetFightValueText(99998), "99998");
    EXPECT_EQ(HeroPlanPage::GetFightValueText(0), "0");
    EXPECT_EQ(HeroPlanPage::GetFightValueText(123456), TextConfigMgr::Instance().GetText(HeroPlanPage::kTextTenThousands, std::string("12.3")));
}

// Exact halves round away from zero, as the client's own number forms do (printf's "%.1f" gave 10.2).
TEST(HeroPlanPageText, FightValueHalvesRoundAwayFromZero) {
    // 102500, 112500 and 122500 give 10.25, 11.25 and 12.25, which binary floating point holds
    // exactly, so they are true halves. The digit before the half is an even 2 in each, where
    // rounding half to even would go down. 102499 is just under the half and stays at 10.2, while
    // 99999 is the first value in the short form and rounds up to 10.0.
    const std::pair<float, const char*> cases[] = {{99999, "10.0"}, {102500, "10.3"}, {112500, "11.3"}, {122500, "12.3"},
                                                   {102499, "10.2"}, {1000000, "100.0"}};
    for (const auto& [value, shown] : cases)
        EXPECT_EQ(HeroPlanPage::GetFightValueText(value), TextConfigMgr::Instance().GetText(HeroPlanPage::kTextTenThousands, std::string(shown)))
            << value;
}

// Runs the page on a fixed roster of three heroes. Hero 1 is the strongest and hero 3 the weakest,
// and both belong to profession 1, while hero 2 is alone in profession 2. The tests count on this
// split.
class HeroPlanPageTest : public HeroTest::HeroFixture {
protected:
    // The UI system has to run and the login has to be done before the roster is fed, and the
    // roster has to be in place before OpenPlan builds the page from it.
    void SetUp() override {
        HeroFixture::SetUp();
        StartUISys();
        Login();
        // Professions 1, 2, 1 in list order of the roster.
        Feed({{.no = 1, .id = 1001, .level = 9, .star = 2, .fight = 900},
              {.no = 2, .id = 1002, .level = 8, .star = 2, .fight = 800},
              {.no = 3, .id = 1011, .level = 7, .star = 2, .fight = 700}});
    }
    // Shows the main window and runs one frame for the asynchronous show to finish. A missing
    // window or page gives null, so each test asserts on the result before using it.
    HeroPlanPage* OpenPlan() {
        Mgr().ShowWindowAsync<HeroMainUI>(nullptr, false, false);
        Frame();
        HeroMainUI* main = Mgr().GetWindow<HeroMainUI>();
        return main && main->Page() ? main->Page()->PlanPage() : nullptr;
    }
    // Reduces the listed heroes to their numbers, so that lists taken before and after a filter
    // change can be compared by value and order.
    static std::vector<uint32_t> Numbers(const HeroPlanPage& page) {
        std::vector<uint32_t> out;
        for (const HeroDataEntryPtr& h : page.Heroes()) out.push_back(h->HeroNO);
        return out;
    }
};

// With two heroes listed, next and previous lead to the same neighbour, so this test shows the
// wrap at both ends but cannot tell the directions apart. The drag test below does that with three
// heroes.
TEST_F(HeroPlanPageTest, TabsFilterByProfessionAndPreviousAndNextWrapAround) {
    HeroPlanPage* page = OpenPlan();
    ASSERT_NE(page, nullptr);
    ASSERT_GE(page->RaceTabs().size(), 2u);
    // Taken before any filter is set, as the reference for the all tab at the end.
    const std::vector<uint32_t> all = Numbers(*page);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(page->m_textHeroCount->text(), "3/" + std::to_string(Roster().BagSize()));
    // The first profession's tab lists its two heroes and selects the first of them.
    page->OnClickSwitchRaceTab(page->RaceTabs()[0]);
    EXPECT_EQ(page->CurAttrType(), 1u);
    ASSERT_EQ(page->Heroes().size(), 2u);
    ASSERT_TRUE(page->SelectedHero());
    EXPECT_EQ(page->SelectedHero()->HeroNO, page->Heroes()[0]->HeroNO);
    EXPECT_TRUE(page->RaceTabs()[0]->IsSelect());
    EXPECT_FALSE(page->m_switchAll->IsSelect());
    page->OnClickNextHeroBtn();
    EXPECT_EQ(page->SelectedHero()->HeroNO, page->Heroes()[1]->HeroNO);
    // From position 1, the last of two, next wraps to 0; previous then wraps from 0 back to 1.
    page->OnClickNextHeroBtn();
    EXPECT_EQ(page->SelectedHero()->HeroNO, page->Heroes()[0]->HeroNO);
    page->OnClickPreHeroBtn();
    EXPECT_EQ(page->SelectedHero()->HeroNO, page->Heroes()[1]->HeroNO);
    EXPECT_EQ(page->m_textSelectHeroFightValue->text(), std::to_string(page->Heroes()[1]->FightVal));
    // One hero listed: previous and next do nothing.
    page->OnClickSwitchRaceTab(page->RaceTabs()[1]);
    // Hero 2 is the single one of profession 2, so there is no neighbour to turn to.
    ASSERT_EQ(page->Heroes().size(), 1u);
    const uint32_t only = page->SelectedHero()->HeroNO;
    page->OnClickNextHeroBtn();
    page->OnClickPreHeroBtn();
    EXPECT_EQ(page->SelectedHero()->HeroNO, only);
    // The all tab lists everyone again.
    page->OnClickSwitchRaceTab(nullptr);
    EXPECT_EQ(Numbers(*page), all);
    EXPECT_TRUE(page->m_switchAll->IsSelect());
}

TEST_F(HeroPlanPageTest, PlanHeadsShowEachProfessionsPlanHeroAndAHiddenOneTurnsTheFilter) {
    // Hero 3 takes the slot of profession 1 and hero 2 that of profession 2. Hero 3 is weaker than
    // hero 1 of the same profession (700 against 900), so the head must show the plan's choice and
    // not the strongest hero.
    Plan({3, 2});
    HeroPlanPage* page = OpenPlan();
    ASSERT_NE(page, nullptr);
    ASSERT_GE(page->PlanHeads().size(), 2u);
    EXPECT_EQ(page->PlanHeads()[0]->ProfessionId(), 1u);
    ASSERT_TRUE(page->PlanHeads()[0]->Hero());
    EXPECT_EQ(page->PlanHeads()[0]->Hero()->HeroNO, 3u);
    ASSERT_TRUE(page->PlanHeads()[1]->Hero());
    EXPECT_EQ(page->PlanHeads()[1]->Hero()->HeroNO, 2u);
    // Only the selected plan hero's head shows the select frame.
    page->SelectHero(Roster().GetDataEntry(2));
    EXPECT_TRUE(page->PlanHeads()[1]->SelectShown());
    EXPECT_FALSE(page->PlanHeads()[0]->SelectShown());
    // The second profession's filter hides hero 3: its head turns the filter to the first profession.
    page->OnClickSwitchRaceTab(page->RaceTabs()[1]);
    // Hero 3 is not in the filtered list at this point, so the click has to change the filter
    // before it can select the hero.
    page->PlanHeads()[0]->OnClick();
    EXPECT_EQ(page->CurAttrType(), 1u);
    ASSERT_TRUE(page->SelectedHero());
    EXPECT_EQ(page->SelectedHero()->HeroNO, 3u);
    // The plan button's badge follows the better-to-fight note.
    ASSERT_NE(page->BetterToFightRedIcon(), nullptr);
    // Compares the item's address: the badge must be bound to the manager's own note item, so that
    // it follows later changes of that note.
    EXPECT_EQ(page->BetterToFightRedIcon()->BoundItem(), RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedHeroBetterToFight).get());
    EXPECT_EQ(page->BetterToFightRedIcon()->Type, RedNoteType::All);
}

TEST_F(HeroPlanPageTest, AHeroWithAnAnimatedModelShowsItInPlaceOfItsStaticPicture) {
    HeroPlanPage* page = OpenPlan();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->SelectedHero());
    // The picture and the model node exclude each other. The next test checks the opposite state
    // with the same two nodes.
    EXPECT_FALSE(IsActive(page->m_imgModel.get()));
    EXPECT_TRUE(IsActive(page->m_goModel.get()));
    EXPECT_NE(page->ActorModel(), nullptr);
}

TEST_F(HeroPlanPageTest, AHeroWithoutAnAnimatedModelShowsItsStaticPicture) {
    // Every sample model has its detail file: the models of the roster's heroes lose it while the page opens.
    struct Restore {
        std::vector<std::pair<ResDef::ModelConfig*, std::string>> rows;
        // The config rows are shared with the other tests of the process. A destructor puts the
        // names back even when a failed ASSERT leaves the test early.
        ~Restore() {
            for (auto& [row, detail] : rows) row->ModelDetailFile = detail;
        }
    } restore;
    for (uint32_t heroId : {1001u, 1002u, 1011u}) {
        const ResDef::HeroBaseConfig* base = HeroConfigMgr::Instance().GetHeroBaseConfig(heroId);
        ASSERT_NE(base, nullptr);
        // The manager hands out its rows as const; the cast lets the test edit the loaded row in
        // place.
        auto* model = const_cast<ResDef::ModelConfig*>(ModelConfigMgr::Instance().GetModelCfg(base->ModelID));
        ASSERT_NE(model, nullptr);
        // The name has to be saved before the next line clears it. All three heroes are treated,
        // so it does not matter which of them the page selects first.
        restore.rows.emplace_back(model, model->ModelDetailFile);
        model->ModelDetailFile.clear();
    }
    HeroPlanPage* page = OpenPlan();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->SelectedHero() && page->SelectedHero()->BaseCfg());
    EXPECT_TRUE(IsActive(page->m_imgModel.get()));
    EXPECT_FALSE(IsActive(page->m_goModel.get()));
    // The actor widget exists here as well, so its presence does not tell which of the two
    // displays is in use; the active flags of the nodes do.
    EXPECT_NE(page->ActorModel(), nullptr);
}

TEST_F(HeroPlanPageTest, LevelUpsWithinTheCoolDownPlayTheEffectOnceAndDragsTurnTheSelection) {
    HeroPlanPage* page = OpenPlan();
    ASSERT_NE(page, nullptr);
    // The first level-up starts both the cool-down and the effect node. The second one falls into
    // the running cool-down, and after 40 frames both are over.
    page->OnHeroUpLv();
    EXPECT_TRUE(page->UpdateEffectInCd());
    EXPECT_TRUE(IsActive(page->m_goEffectNode.get()));
    page->OnHeroUpLv();
    Frames(40);
    EXPECT_FALSE(page->UpdateEffectInCd());
    EXPECT_FALSE(IsActive(page->m_goEffectNode.get()));
    // Another hero selected stops it at once.
    page->OnHeroUpLv();
    page->OnClickNextHeroBtn();
    EXPECT_FALSE(page->UpdateEffectInCd());
    // Read after the selection has moved on, as the hero that the drags below start from and
    // return to.
    const uint32_t before = page->SelectedHero()->HeroNO;
    // The arguments are the start and end positions. Equal ones turn nothing, 10 to 50 turns to
    // another hero, and 50 to 10 turns back to the first one.
    page->OnDragHero(10, 10);
    EXPECT_EQ(page->SelectedHero()->HeroNO, before);
    page->OnDragHero(10, 50);
    EXPECT_NE(page->SelectedHero()->HeroNO, before);
    page->OnDragHero(50, 10);
    EXPECT_EQ(page->SelectedHero()->HeroNO, before);
}

TEST_F(HeroPlanPageTest, BackOnTheHeroTabEveryProfessionIsListedAgain) {
    // Opens the picture book's function for this player before the window is shown. The test needs
    // to reach that page, which the assert on CurPageType confirms.
    openFuncs = {static_cast<int32_t>(ResDef::FuncType::FUNC_TYPE_HERO_TUJIAN)};
    HeroPlanPage* page = OpenPlan();
    ASSERT_NE(page, nullptr);
    HeroMainUI* main = Mgr().GetWindow<HeroMainUI>();
    page->OnClickSwitchRaceTab(page->RaceTabs()[1]);
    ASSERT_EQ(page->Heroes().size(), 1u);
    // Jumping within the hero tab keeps the filter: the page is not shown anew.
    main->OnJumpMainShop(static_cast<int32_t>(HeroSubType::Hero), 0);
    EXPECT_EQ(page->CurAttrType(), 2u);
    // Away to the picture book and back: the all tab, every hero listed.
    main->OnJumpMainShop(static_cast<int32_t>(HeroSubType::Illustratedbook), 0);
    ASSERT_EQ(main->CurPageType(), HeroSubType::Illustratedbook);
    main->OnJumpMainShop(static_cast<int32_t>(HeroSubType::Hero), 0);
    // 0 is the attribute type of the all tab; professions start at 1.
    EXPECT_EQ(page->CurAttrType(), 0u);
    EXPECT_EQ(page->Heroes().size(), 3u);
    EXPECT_TRUE(page->m_switchAll->IsSelect());
    EXPECT_FALSE(page->RaceTabs()[1]->IsSelect());
}

TEST_F(HeroPlanPageTest, ADragOverTheHeroComparesOnlyTheHorizontalPositions) {
    HeroPlanPage* page = OpenPlan();
    ASSERT_NE(page, nullptr);
    const std::vector<uint32_t> all = Numbers(*page);
    struct Case {
        Engine::Vector2 from, to;
        int step;  // +1 next, -1 previous, 0 none
    };
    // The second case moves by a single unit, so no minimum distance applies. The third goes
    // further down (400) than left (200) and still counts as a turn to the previous hero.
    const Case cases[] = {
        {{100, 100}, {100, 400}, 0},  // vertical only
        {{100, 100}, {101, 100}, +1},
        {{300, 100}, {100, 500}, -1},
    };
    for (const Case& c : cases) {
        // The cases build on each other, so the start position is looked up anew each time.
        // Starting from position 0 of three heroes, the selection goes 0, 1, 0.
        const size_t at = static_cast<size_t>(std::find(all.begin(), all.end(), page->SelectedHero()->HeroNO) - all.begin());
        Engine::PointerEventData begin, end;
        begin.position = c.from;
        end.position = c.to;
        page->OnScrollBeginDrag(begin);
        page->OnScrollEndDrag(end);
        const int n = static_cast<int>(all.size());
        // Adding n keeps the sum from going negative before the remainder: previous from position
        // 0 gives (0 - 1 + 3) % 3 = 2, the last hero.
        const int want = (static_cast<int>(at) + c.step + n) % n;
        EXPECT_EQ(page->SelectedHero()->HeroNO, all[static_cast<size_t>(want)]);
    }
}

TEST_F(HeroPlanPageTest, ABagLadderTheTableLacksIsLoggedAndOffersNothing) {
    std::vector<std::string> errors;
    // The listener writes into the local list by reference, so it has to be removed before the
    // list goes out of scope. Between here and the removal there are only EXPECT checks, which do
    // not leave the test early.
    const uint64_t token = Engine::Debug::AddLogListener([&errors](std::string_view text, std::string_view, Engine::LogType type) {
        if (type == Engine::LogType::Error) errors.emplace_back(text);
    });
    const int32_t ladder = ParamConfigMgr::Instance().GetIntParam(HeroPlanPage::kParamBagAddCostId);
    EXPECT_NE(HeroPlanPage::BagPriceRow(ladder, 0), nullptr);
    // Past the last step the last step's price.
    EXPECT_EQ(HeroPlanPage::BagPriceRow(ladder, 50), HeroPlanPage::BagPriceRow(ladder, LadderPriceCfgMgr::Instance().GetMaxNum(ladder) - 1));
    EXPECT_TRUE(errors.empty());
    // An id without any rows gives null and exactly one error that names the ladder.
    EXPECT_EQ(HeroPlanPage::BagPriceRow(987654, 0), nullptr);
    Engine::Debug::RemoveLogListener(token);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("ladder 987654"), std::string::npos);
}

// Over loopback: the plan button puts a hero into the plan, asking first when it is weaker than the
// plan hero of its profession.
class HeroPlanLoopTest : public HeroTest::HeroClientFixture {
protected:
    // Fills the role on the server side. The ids 1001 and 1011 share profession 1, while 1002 has
    // a profession whose slot is empty. The plan holds five hero numbers, with 0 for an empty
    // slot. The numbers come from the role, so the tests refer to lead, weak and other instead of
    // fixed values.
    void Prepare(StandIn::PlayerModel& role) override {
        lead = role.AddHero(1001, 30, 5);
        weak = role.AddHero(1011, 1, 1);
        other = role.AddHero(1002, 5, 2);
        StandIn::HeroRoleState state;
        state.plan = {lead, 0, 0, 0, 0};
        state.Write(role);
    }
    // The window is opened on the first call and reused afterwards, so a plan pointer from an
    // earlier call stays usable. If the window does not come up in time the result is null.
    HeroPlanPage* Select(uint32_t heroNo) {
        if (Mgr().GetWindow<HeroMainUI>() == nullptr) {
            Mgr().ShowWindowAsync<HeroMainUI>(nullptr, false, false);
            PumpUntil([this] { return Mgr().GetWindow<HeroMainUI>() != nullptr; });
        }
        HeroMainUI* main = Mgr().GetWindow<HeroMainUI>();
        HeroPlanPage* plan = main && main->Page() ? main->Page()->PlanPage() : nullptr;
        if (plan != nullptr) plan->SelectHero(Roster().GetDataEntry(heroNo));
        return plan;
    }
    uint32_t lead = 0, weak = 0, other = 0;
};

TEST_F(HeroPlanLoopTest, ThePlanButtonEntersTheHeroAndAWeakerOneAsksFirst) {
    // The question depends on this difference, so it is checked before the flow starts.
    ASSERT_GT(Roster().GetDataEntry(lead)->FightVal, Roster().GetDataEntry(weak)->FightVal);
    // Already in the plan: nothing is sent.
    HeroPlanPage* plan = Select(lead);
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan->m_textChangeBattleState->text(), TextConfigMgr::Instance().GetText(HeroPlanPage::kTextInPlan));
    plan->m_btnChangeBattleState->onClick.Invoke();
    // A condition that is never true makes the pump run up to its bound, which gives a request
    // sent by mistake the chance to show up.
    PumpUntil([] { return false; }, 10);
    EXPECT_FALSE(LastRequest(netMacros::CS_CMD_FIGHT_PLAN_ENTER_REQ));
    // A profession without a plan hero: sent at once with old hero 0.
    Select(other);
    EXPECT_EQ(plan->m_textChangeBattleState->text(), TextConfigMgr::Instance().GetText(HeroPlanPage::kTextNotInPlan));
    plan->m_btnChangeBattleState->onClick.Invoke();
    // Waits until the client's own roster has taken in the server's answer, which also means the
    // request has gone out.
    ASSERT_TRUE(PumpUntil([this] { return Roster().CheckHeroIsFight(other); }));
    auto req = LastRequest(netMacros::CS_CMD_FIGHT_PLAN_ENTER_REQ);
    ASSERT_TRUE(req);
    // The request names the hero that leaves and the one that enters; 0 means that nobody leaves
    // the slot.
    EXPECT_EQ(req->Body->FightPlanEnterReq()->OldHeroNo, 0u);
    EXPECT_EQ(req->Body->FightPlanEnterReq()->NewHeroNo, other);
    // A weaker hero of the lead's profession: the confirmation, then the swap.
    Select(weak);
    // This time the click opens a window instead of sending. The request goes out after m_btnUp is
    // pressed there.
    plan->m_btnChangeBattleState->onClick.Invoke();
    ASSERT_TRUE(PumpUntil([this] { return Mgr().GetWindow<HeroPlanChangeSurePl>() != nullptr; }));
    HeroPlanChangeSurePl* sure = Mgr().GetWindow<HeroPlanChangeSurePl>();
    EXPECT_EQ(sure->m_textOldFight->text(), std::to_string(Roster().GetDataEntry(lead)->FightVal));
    EXPECT_EQ(sure->m_textNewFight->text(), std::to_string(Roster().GetDataEntry(weak)->FightVal));
    EXPECT_EQ(sure->GetModalType(), ModalType::NormalHaveClose);
    sure->m_btnUp->onClick.Invoke();
    ASSERT_TRUE(PumpUntil([this] { return Roster().CheckHeroIsFight(weak); }));
    // Fetched again, because req still holds the request of the hero entered before.
    req = LastRequest(netMacros::CS_CMD_FIGHT_PLAN_ENTER_REQ);
    EXPECT_EQ(req->Body->FightPlanEnterReq()->OldHeroNo, lead);
    // A profession has one place in the plan, so the entry of weak pushes lead out, and the
    // confirmation window has closed itself.
    EXPECT_FALSE(Roster().CheckHeroIsFight(lead));
    EXPECT_EQ(Mgr().GetWindow<HeroPlanChangeSurePl>(), nullptr);
}

// Over loopback, hero 1001 wears its skin 100102 (model 102, head "head_100102"; its own model is 101):
// the selected hero's model and its plan-slot head show the skin, and a previewed model gives way to the
// skin again.
class HeroPlanSkinLoopTest : public HeroTest::HeroClientFixture {
protected:
    void Prepare(StandIn::PlayerModel& role) override {
        lead = role.AddHero(1001, 30, 5);
        StandIn::HeroRoleState state;
        state.plan = {lead, 0, 0, 0, 0};
        state.Write(role);
        // Skins are keyed by the hero's config id as a string, not by the hero number. "cur" names
        // the worn skin, which is also listed under "owned".
        role.Feature("profile")["skins"]["1001"] = {{"cur", 100102}, {"owned", {100102}}};
    }
    uint32_t lead = 0;
};

TEST_F(HeroPlanSkinLoopTest, TheWornSkinShowsOnTheModelAndThePlanHead) {
    Mgr().ShowWindowAsync<HeroMainUI>(nullptr, false, false);
    ASSERT_TRUE(PumpUntil([this] { return Mgr().GetWindow<HeroMainUI>() != nullptr; }));
    HeroMainUI* main = Mgr().GetWindow<HeroMainUI>();
    HeroPlanPage* plan = main->Page() ? main->Page()->PlanPage() : nullptr;
    ASSERT_NE(plan, nullptr);
    ASSERT_TRUE(plan->SelectedHero());
    // The role has a single hero, so the page must select it without any action by the test.
    ASSERT_EQ(plan->SelectedHero()->HeroNO, lead);
    ASSERT_NE(plan->ActorModel(), nullptr);
    EXPECT_EQ(plan->ActorModel()->GetModelId(), 102u);
    const uint32_t profession = plan->SelectedHero()->BaseCfg()->ProfessionID;
    HeroPlanHeroItem* head = nullptr;
    // Finds the head by profession, so the test does not depend on the order of the heads.
    for (HeroPlanHeroItem* h : plan->PlanHeads())
        if (h && h->ProfessionId() == profession) head = h;
    ASSERT_NE(head, nullptr);
    ASSERT_TRUE(head->Hero());
    // The head's sprite collection loads in a later frame.
    EXPECT_TRUE(PumpUntil([head] { return HeroUi::SpriteName(head->m_imgIccn) == "head_100102"; }))
        << HeroUi::SpriteName(head->m_imgIccn);
    // A model shown in its place, then the hero's own look again: the skin.
    plan->SetHeroModel(111);
    EXPECT_EQ(plan->ActorModel()->GetModelId(), 111u);
    plan->SetHeroModel(0);
    // 102 is the skin's model. Seeing 101 here would mean that the end of the preview had fallen
    // back to the hero's plain model.
    EXPECT_EQ(plan->ActorModel()->GetModelId(), 102u);
}

// Over loopback: the bag button's price question, the purchase, and the used-up ladder (sample ladder 1:
// 20, 50 and 100 diamonds for purchases 1 to 3, 5 places each).
struct BagDialogCatcher {
    // Holding the shared pointer keeps the parameters and their button actions alive after the
    // event, so the test can press a button later.
    std::shared_ptr<ButtonTipTitleConfirmUIParam> last;
    void On(const std::shared_ptr<ButtonTipTitleConfirmUIParam>& p) { last = p; }
};

class HeroPlanBagLoopTest : public HeroTest::HeroClientFixture {
protected:
    // Listens for the dialog event in place of a player, so the question can be checked through
    // its parameters.
    void SetUpClient() override {
        HeroClientFixture::SetUpClient();
        GameEvent::AddListener(ICommUI_Event::ShowTipTitleConfirmUI(), &dialogs, &BagDialogCatcher::On);
    }
    // The catcher is a member of the fixture, so it has to be unregistered before the fixture goes
    // away. The event, object and method must match those given to AddListener.
    void TearDownClient() override {
        GameEvent::RemoveListener(ICommUI_Event::ShowTipTitleConfirmUI(), &dialogs, &BagDialogCatcher::On);
        HeroClientFixture::TearDownClient();
    }
    // Two purchases are already made, so the next one is the third and last step at 100 diamonds.
    // The state is read from the role and written back with one field changed, which keeps the
    // rest of it.
    void Prepare(StandIn::PlayerModel& role) override {
        role.AddHero(1001, 10, 2);
        role.diamond = 500;
        StandIn::HeroRoleState state = StandIn::HeroRoleState::Read(role);
        state.buyBagCnt = 2;
        state.Write(role);
    }
    BagDialogCatcher dialogs;
};

TEST_F(HeroPlanBagLoopTest, TheLastPurchaseOfTheLadderGrowsTheBagAndThenOnlyTips) {
    Mgr().ShowWindowAsync<HeroMainUI>(nullptr, false, false);
    ASSERT_TRUE(PumpUntil([this] { return Mgr().GetWindow<HeroMainUI>() != nullptr; }));
    HeroPlanPage* plan = Mgr().GetWindow<HeroMainUI>()->Page()->PlanPage();
    ASSERT_NE(plan, nullptr);
    // The size is read here instead of being fixed, so that just the growth of 5 is checked.
    const int32_t bag = Roster().BagSize();
    EXPECT_EQ(plan->m_textHeroCount->text(), "1/" + std::to_string(bag));
    plan->m_btnAddHeroCount->onClick.Invoke();
    ASSERT_TRUE(dialogs.last);
    EXPECT_EQ(dialogs.last->ShowDamiond, 1);
    EXPECT_NE(dialogs.last->m_content.find("100"), std::string::npos);
    // Nothing is sent before the confirmation.
    PumpUntil([] { return false; }, 5);
    EXPECT_FALSE(LastRequest(netMacros::CS_CMD_HERO_BUY_BAG_LIMIT_REQ));
    // Calls the action of button 1, the confirming one, directly. From here the request, the
    // server's answer and the roster update follow.
    dialogs.last->m_arrBtnAction[1]();
    ASSERT_TRUE(PumpUntil([this, bag] { return Roster().BagSize() == bag + 5; }));
    EXPECT_TRUE(LastRequest(netMacros::CS_CMD_HERO_BUY_BAG_LIMIT_REQ));
    // The count goes from 2 to 3, and 500 diamonds less the price of 100 leave 400 on the server.
    EXPECT_EQ(Roster().BuyBagSizeCnt(), 3);
    EXPECT_EQ(ServerRole().diamond, 400u);
    // The page may redraw its count later than the roster changes, so the text is waited for and
    // not checked at once.
    ASSERT_TRUE(PumpUntil([plan, bag] { return plan->m_textHeroCount->text() == "1/" + std::to_string(bag + 5); }));
    // The ladder is used up: a tip and no question.
    dialogs.last.reset();
    // Both records are emptied first, so whatever is found below must come from the next click.
    tips.clear();
    plan->m_btnAddHeroCount->onClick.Invoke();
    // No frames are pumped after the click: the tip has to come from the click handler itself.
    EXPECT_FALSE(dialogs.last);
    // An assert, because reading back() of an empty list would be undefined behaviour.
    ASSERT_FALSE(tips.empty());
    EXPECT_EQ(tips.back(), TextConfigMgr::Instance().GetText(HeroPlanPage::kTextBagUsedUp));
}

}  // namespace
}  // namespace KyvGame
