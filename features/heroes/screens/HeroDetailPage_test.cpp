// The detail tab over loopback: the first press far from the reachable level offers the quick level-up,
// the next press levels once, the quick button levels as far as the money goes, and the info button
// opens the attribute window.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "config/schema/HeroSkill.h"
#include "config/schema/Param.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "features/heroes/HeroClientFixture.h"
#include "features/heroes/HeroTestUtil.h"
#include "features/heroes/data/HeroDataUtil.h"
#include "features/heroes/data/HeroRoleData.h"
#include "features/heroes/screens/HeroAttrInfoUI.h"
#include "features/heroes/screens/HeroDetailAreaPage.h"
#include "features/heroes/screens/HeroDetailPage.h"
#include "features/heroes/screens/HeroDetailWidgets.h"
#include "features/heroes/screens/HeroLinkUI.h"
#include "features/heroes/screens/HeroPlanPage.h"
#include "features/heroes/screens/HeroRebirthUI.h"
#include "features/heroes/screens/HeroScreenHooks.h"
#include "features/heroes/screens/HeroMainUI.h"
#include "features/heroes/screens/HeroSpSkillIconItem.h"
#include "features/heroes/screens/HeroStarUpMaterial.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/HeroGrowth.h"
#include "protocol/schema/catalogue.h"
#include "testing/gameserver/HeroModel.h"
#include "testing/gameserver/ServerHandlers.h"
#include "ui/common/ButtonConfirmUIMgr.h"
#include "ui/common/CostItem.h"
#include "ui/common/DescriptionTipsUI.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/text/TextConfigMgr.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/util/RedNoteMgr.h"
#include "ui/common/RedNoteIcon.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/kit/UIButton.h"

namespace KyvGame {
namespace {

using HeroUi::IsActive;
using net::netMacros;

// Runs the tab against the loopback game: a press goes out as a request, and the roster and the
// page change once the answer has been pumped through. That is why the tests wait with PumpUntil
// where they expect a new level.
class HeroDetailLoopTest : public HeroTest::HeroClientFixture {
protected:
    // Seeds one hero of id 1001 at level 10 and star 2. The gold and the currency are ample for
    // the steps up to 20, so in the hold test the break level stops the levelling and not the
    // money.
    void Prepare(StandIn::PlayerModel& role) override {
        hero = role.AddHero(1001, 10, 2);
        role.gold = 100000;
        role.currencies[10] = 100000;
        StandIn::HeroRoleState state;
        // The plan takes the number that AddHero returned, not the id 1001. The tests use that
        // same number to find the hero in the roster and in the requests.
        state.plan = {hero, 0, 0, 0, 0};
        state.Write(role);
    }
    // Opens the hero window, waits for it, then hands the hero over and looks the page up through
    // the area's tabs. It returns null when the window, the area or the tabs are not there, so a
    // test has to assert the result before it uses the page.
    HeroDetailPage* ShowDetail() {
        Mgr().ShowWindowAsync<HeroMainUI>(nullptr, false, false);
        PumpUntil([this] { return Mgr().GetWindow<HeroMainUI>() != nullptr; });
        HeroMainUI* main = Mgr().GetWindow<HeroMainUI>();
        if (main == nullptr) return nullptr;
        HeroDataEntryPtr entry = Roster().GetDataEntry(hero);
        main->ShowHeroDetailPage(std::make_shared<HeroDetailUIParam>(entry, true), entry);
        // The predicate never holds, so this uses up the full 2 rounds of its limit. The tests use
        // this form where queued work has to run but there is no condition to wait for.
        PumpUntil([] { return false; }, 2);
        HeroDetailAreaPage* detail = main->Page() ? main->Page()->DetailPage() : nullptr;
        return detail && detail->CurSwitchPageMgr() ? detail->CurSwitchPageMgr()->GetChildPage<HeroDetailPage>() : nullptr;
    }
    // A tap: the up follows the down with no pumping in between, so no time passes for the press
    // to turn into a hold.
    void Press(HeroDetailPage* page) {
        Engine::PointerEventData e;
        page->m_btnLevelUp->OnPointerDownAction()(e);
        page->m_btnLevelUp->OnPointerUpAction()(e);
    }
    static uint32_t Uin() { return ReturningAccount().uin; }
    uint32_t hero = 0;
};

TEST_F(HeroDetailLoopTest, TheFirstPressOffersTheQuickLevelUpAndTheNextLevelsOnce) {
    HeroDetailPage* page = ShowDetail();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->Hero());
    EXPECT_EQ(page->m_textLv->text(), "10");
    EXPECT_EQ(page->m_textMaxLv->text(), "/40");
    // Above 15 means more than kQuickLevelGap, 5, over the hero's level 10. Without that distance
    // the first press would level at once and the checks below would not apply.
    ASSERT_GT(page->GetCanArrivalMaxLevel(), 15u);
    EXPECT_FALSE(page->AttrPairs().empty());
    EXPECT_EQ(page->Skills().size(), 3u);
    Press(page);
    EXPECT_EQ(page->QuickState(), UpdateLevelBtnState::CanShowUpMaxLvBtn);
    EXPECT_TRUE(IsActive(page->m_btnUpMaxLv.get()));
    // A request that did go out needs some rounds to be recorded, so the empty list only means
    // something after this pumping.
    PumpUntil([] { return false; }, 5);
    EXPECT_TRUE(game->PacketsOf(netMacros::CS_CMD_HERO_LV_UP_REQ).empty());
    Press(page);
    EXPECT_FALSE(IsActive(page->m_btnUpMaxLv.get()));
    // The roster says 11 only after the answer has come back. The entry is looked up anew in each
    // round, so the wait reads the current one.
    ASSERT_TRUE(PumpUntil([this] { return Roster().GetDataEntry(hero)->HeroLv == 11; }));
    auto req = LastRequest(netMacros::CS_CMD_HERO_LV_UP_REQ);
    ASSERT_TRUE(req);
    EXPECT_EQ(req->Body->HeroLvUpReq()->HeroNO, hero);
    // 0 marks a single step, here from 10 to 11. The quick button's request further down carries
    // 1.
    EXPECT_EQ(req->Body->HeroLvUpReq()->IsAuto, 0u);
    ASSERT_TRUE(PumpUntil([page] { return page->m_textLv->text() == "11"; }));
    // The level-up re-showed the tab: the quick button is offered again and levels as far as it can.
    EXPECT_EQ(page->QuickState(), UpdateLevelBtnState::None);
    Press(page);
    ASSERT_TRUE(IsActive(page->m_btnUpMaxLv.get()));
    page->m_btnUpMaxLv->onClick.Invoke();
    // A request is already on record from the single step, so the wait is for the last one to turn
    // into the automatic kind. That earlier record is also why LastRequest can be dereferenced
    // here without a check.
    ASSERT_TRUE(PumpUntil([this] { return LastRequest(netMacros::CS_CMD_HERO_LV_UP_REQ)->Body->HeroLvUpReq()->IsAuto == 1; }));
    // The exact level depends on the money and the costs, so the test asks only for more than the
    // 11 reached before.
    ASSERT_TRUE(PumpUntil([this] { return Roster().GetDataEntry(hero)->HeroLv > 11; }));

    page->m_btnInfo->onClick.Invoke();
    ASSERT_TRUE(PumpUntil([this] { return Mgr().GetWindow<HeroAttrInfoUI>() != nullptr; }));
    PumpUntil([] { return false; }, 2);
    EXPECT_EQ(Mgr().GetWindow<HeroAttrInfoUI>()->BasicGroups().size(), 2u);
}

// Held down, the button levels again every interval, through the answers' re-shows, until the hero
// stands at a break level: the break button takes its place and nothing repeats there.
TEST_F(HeroDetailLoopTest, HoldingTheButtonLevelsUntilTheBreakLevel) {
    HeroDetailPage* page = ShowDetail();
    ASSERT_NE(page, nullptr);
    // Level 10 reaches 20 (the break): the first press only offers the quick level-up.
    Press(page);
    // Asserted because the hold below has to be the second press: a first press at this distance
    // would send nothing.
    ASSERT_EQ(page->QuickState(), UpdateLevelBtnState::CanShowUpMaxLvBtn);
    Engine::PointerEventData e;
    // Only the down is sent here. The up follows near the end of the test, so everything in
    // between happens under one held press.
    page->m_btnLevelUp->OnPointerDownAction()(e);
    EXPECT_TRUE(page->Pressing());
    // From 10 to 13 takes three steps out of a single down, so the repeat must be running by now.
    // The wait can catch the exact 13 because the held steps raise the level one at a time.
    ASSERT_TRUE(PumpUntil([this] { return Roster().GetDataEntry(hero)->HeroLv == 13; }));
    EXPECT_TRUE(page->LongPress());
    ASSERT_TRUE(PumpUntil([page] { return page->CanBreak(); }));
    EXPECT_EQ(Roster().GetDataEntry(hero)->HeroLv, 20u);
    // The press has ended although no up was sent yet: reaching the break level stops it from
    // within the page.
    EXPECT_FALSE(page->Pressing());
    EXPECT_TRUE(IsActive(page->m_btnBreak.get()));
    EXPECT_FALSE(IsActive(page->m_btnLevelUp.get()));
    // Kept for comparison after the wait. Ten single steps lead from 10 to 20, so there cannot be
    // fewer than ten requests.
    const size_t sent = Requests(netMacros::CS_CMD_HERO_LV_UP_REQ);
    EXPECT_GE(sent, 10u);
    // Two seconds more at the break level, then the release: nothing more goes out.
    PumpUntil([] { return false; }, 120);
    // The late release must not count as another tap on a button that is already hidden.
    page->m_btnLevelUp->OnPointerUpAction()(e);
    PumpUntil([] { return false; }, 5);
    EXPECT_EQ(Requests(netMacros::CS_CMD_HERO_LV_UP_REQ), sent);
    // A hold is a row of single steps, so none of the recorded requests may be of the automatic
    // kind.
    for (size_t i = 0; i < sent; ++i) EXPECT_EQ(Request(netMacros::CS_CMD_HERO_LV_UP_REQ, i)->Body->HeroLvUpReq()->IsAuto, 0u);
}

// Close to the reachable level every press levels at once; the fifth quick press also tells the
// player about holding the button.
TEST_F(HeroDetailLoopTest, CloseToTheReachableLevelEveryPressLevels) {
    // The level is changed on the game's side and reaches the client as an update. The wait that
    // follows makes sure the page is opened with 35, since the distance to the reachable level
    // decides what a press does.
    game->UpdatePlayer(Uin(), [this](StandIn::PlayerModel& m) { StandIn::FindHero(m, hero)->level = 35; }, StandIn::ModelPart::kHeroes);
    ASSERT_TRUE(PumpUntil([this] { return Roster().GetDataEntry(hero)->HeroLv == 35; }));
    HeroDetailPage* page = ShowDetail();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(PumpUntil([page] { return page->m_textLv->text() == "35"; }));
    // 35 reaches 40 (the next break): no more than 5 above.
    ASSERT_EQ(page->GetCanArrivalMaxLevel(), 40u);
    // The requests are counted from here on, so the later check does not depend on what was sent
    // before.
    const size_t before = Requests(netMacros::CS_CMD_HERO_LV_UP_REQ);
    const TextConfigMgr& texts = TextConfigMgr::Instance();
    // The presses follow each other without pumping, which makes them quick enough to count as one
    // series and sends all five before an answer is in. Each is worth one level: 35 + 5 = 40, the
    // reachable level.
    for (int i = 1; i <= 5; ++i) {
        Press(page);
        EXPECT_FALSE(IsActive(page->m_btnUpMaxLv.get())) << i;
        // The tip is counted and not just searched for: none after presses 1 to 4, exactly one
        // after the fifth.
        EXPECT_EQ(std::count(tips.begin(), tips.end(), texts.GetText(HeroDetailPage::kSeveralClicksTip)), i == 5 ? 1 : 0) << i;
    }
    ASSERT_TRUE(PumpUntil([this, before] { return Requests(netMacros::CS_CMD_HERO_LV_UP_REQ) == before + 5; }));
    ASSERT_TRUE(PumpUntil([this] { return Roster().GetDataEntry(hero)->HeroLv == 40; }));
}

// Calls the slot's tips twice, before and after HideTips. The first call proves that the slot can
// open the window, so the missing window at the end is the work of HideTips.
TEST_F(HeroDetailLoopTest, ASkillSlotOpensItsTypesTipsUnlessTheTipsAreOff) {
    HeroDetailPage* page = ShowDetail();
    ASSERT_NE(page, nullptr);
    ASSERT_FALSE(page->Skills().empty());
    DetailSkillItem* slot = page->Skills()[0];
    ASSERT_NE(slot->Skill(), nullptr);
    EXPECT_EQ(slot->Skill()->SkillType, 1u);
    slot->ShowDescTipsUI();
    ASSERT_TRUE(PumpUntil([this] { return Mgr().GetWindow<DescriptionTipsUI>() != nullptr; }));
    // The first window has to be closed and pumped away, or the last check would find it and not a
    // newly opened one.
    Mgr().CloseWindow<DescriptionTipsUI>();
    PumpUntil([] { return false; }, 2);
    slot->HideTips();
    slot->ShowDescTipsUI();
    PumpUntil([] { return false; }, 2);
    EXPECT_EQ(Mgr().GetWindow<DescriptionTipsUI>(), nullptr);
}

// The Sp hero's link part and the level-up red dot, over the sample heroes 5001 (Sp, profession 1),
// 1001 (profession 1) and 1002.
class HeroDetailSpTest : public HeroTest::HeroFixture {
protected:
    // The base set-up comes first, then the two link sprites by name, the UI and the login. Each
    // test then feeds its own heroes before it shows the page.
    void SetUp() override {
        HeroFixture::SetUp();
        UseSprites({HeroDetailPage::kLinkedSprite, HeroDetailPage::kNotLinkedSprite});
        StartUISys();
        Login();
    }
    // Opens the hero window on the first call and reuses it afterwards, so a later call moves the
    // same page on to another hero or to new flags. Several tests rely on that to see what a page
    // carries over. Returns null when a stage is missing.
    HeroDetailPage* Show(uint32_t heroNo, bool mine = true, bool showBtn = true) {
        if (Mgr().GetWindow<HeroMainUI>() == nullptr) {
            Mgr().ShowWindowAsync<HeroMainUI>(nullptr, false, false);
            Frame();
        }
        HeroMainUI* main = Mgr().GetWindow<HeroMainUI>();
        if (main == nullptr) return nullptr;
        HeroDataEntryPtr entry = Roster().GetDataEntry(heroNo);
        auto param = std::make_shared<HeroDetailUIParam>(entry, showBtn);
        // The constructor takes the entry and the button flag; whose hero it is has to be set on
        // the param before the window gets it.
        param->IsMyHeroDetail = mine;
        main->ShowHeroDetailPage(param, entry);
        Frames(2);
        HeroDetailAreaPage* detail = main->Page() ? main->Page()->DetailPage() : nullptr;
        HeroDetailPage* page = detail && detail->CurSwitchPageMgr() ? detail->CurSwitchPageMgr()->GetChildPage<HeroDetailPage>() : nullptr;
        // Refreshes once more explicitly, so the page is filled from the latest Feed even if it
        // was already showing this hero.
        if (page) page->RefreshCurrentChildPage();
        return page;
    }
};

TEST_F(HeroDetailSpTest, AnUnlinkedSpHeroPicksATargetBeforeItCanLink) {
    // The records name no link, so hero 1, the Sp hero, starts unlinked; hero 2 has the same
    // profession and can be picked.
    Feed({{.no = 1, .id = 5001, .level = 10, .star = 3}, {.no = 2, .id = 1001, .level = 20, .star = 2}});
    HeroDetailPage* page = Show(1);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(IsActive(page->m_goSpPart.get()));
    EXPECT_FALSE(IsActive(page->m_goLevelUpPart.get()));
    EXPECT_EQ(HeroUi::SpriteName(page->m_imgLinkState.get()), HeroDetailPage::kNotLinkedSprite);
    EXPECT_TRUE(IsActive(page->m_btnLink.get()));
    EXPECT_FALSE(IsActive(page->m_btnCancelLink.get()));
    EXPECT_TRUE(IsActive(page->m_goEmptyTarget.get()));
    EXPECT_FALSE(IsActive(page->m_tfTargetHero.get()));
    EXPECT_FALSE(IsActive(page->m_goLinkMark.get()));
    // No target yet: the link button only tips.
    page->m_btnLink->onClick.Invoke();
    Frames(2);
    // Asserted first because back() on an empty vector is undefined.
    ASSERT_FALSE(tips.empty());
    EXPECT_EQ(tips.back(), TextConfigMgr::Instance().GetText(HeroDetailPage::kNoLinkTargetTip));
    EXPECT_EQ(Mgr().GetWindow<HeroSureLinkUI>(), nullptr);
    // The target button opens the pick; its answer becomes the target.
    page->m_btnLinkTarget->onClick.Invoke();
    Frames(3);
    HeroLinkUI* pick = Mgr().GetWindow<HeroLinkUI>();
    ASSERT_NE(pick, nullptr);
    // The pick takes the hero's number 2, not its id 1001. It is then confirmed, and the page's
    // target is checked after that.
    pick->OnPick(2);
    pick->OnClickConfirm();
    Frames(2);
    ASSERT_TRUE(page->LinkTarget());
    EXPECT_EQ(page->LinkTarget()->HeroNO, 2u);
    EXPECT_TRUE(IsActive(page->m_tfTargetHero.get()));
    EXPECT_TRUE(IsActive(page->m_goLinkMark.get()));
    EXPECT_FALSE(IsActive(page->m_goEmptyTarget.get()));
    // The same button that only gave a tip before now opens the confirming window, because the
    // page has a target.
    page->m_btnLink->onClick.Invoke();
    Frames(3);
    EXPECT_NE(Mgr().GetWindow<HeroSureLinkUI>(), nullptr);
}

TEST_F(HeroDetailSpTest, ALinkedSpHeroShowsItsTargetAndOffersTheCancel) {
    // The link is entered on both sides, hero 1 to 2 and hero 2 to 1. Hero 3 has none, so the
    // roster also holds a hero that must not turn up as the target.
    Feed({{.no = 1, .id = 5001, .level = 10, .star = 3, .link = 2}, {.no = 2, .id = 1001, .level = 20, .star = 2, .link = 1},
          {.no = 3, .id = 1002, .level = 5, .star = 1}});
    HeroDetailPage* page = Show(1);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(HeroUi::SpriteName(page->m_imgLinkState.get()), HeroDetailPage::kLinkedSprite);
    EXPECT_FALSE(IsActive(page->m_btnLink.get()));
    EXPECT_TRUE(IsActive(page->m_btnCancelLink.get()));
    ASSERT_TRUE(page->LinkTarget());
    EXPECT_EQ(page->LinkTarget()->HeroNO, 2u);
    // The target button moves the list to the linked hero.
    HeroPlanPage* plan = Mgr().GetWindow<HeroMainUI>()->Page()->PlanPage();
    ASSERT_NE(plan, nullptr);
    page->m_btnLinkTarget->onClick.Invoke();
    // The selection is read right after the click with no frame in between, so the list has to
    // move within the click itself.
    ASSERT_TRUE(plan->SelectedHero());
    EXPECT_EQ(plan->SelectedHero()->HeroNO, 2u);
    // The cancel asks first: the click opens a window of its own.
    page->m_btnCancelLink->onClick.Invoke();
    Frames(3);
    EXPECT_NE(Mgr().GetWindow<HeroTryCancelLinkUI>(), nullptr);
}

TEST_F(HeroDetailSpTest, TheLevelUpDotShowsForTheOwnHeroOnlyAndRebirthWaitsForItsLevel) {
    Feed({{.no = 1, .id = 1001, .level = 10, .star = 2}});
    struct Case {
        bool mine;
        bool dot;
    };
    // The same hero is shown twice and only the ownership flag differs, so the dot's change can
    // come from nothing else in the data.
    for (const Case& c : {Case{true, true}, Case{false, false}}) {
        HeroDetailPage* page = Show(1, c.mine);
        ASSERT_NE(page, nullptr);
        // The dot is put out by hand and the page refreshed again, so a lit dot is the work of
        // this refresh and not left over from an earlier one.
        HeroUi::SetActive(page->m_goBtnUpRedPoint.get(), false);
        page->RefreshCurrentChildPage();
        EXPECT_EQ(IsActive(page->m_goBtnUpRedPoint.get()), c.dot) << c.mine;
    }
    HeroDetailPage* page = Show(1);
    ASSERT_NE(page, nullptr);
    // The level comes from the configured parameters and is not written into the test. The assert
    // keeps hero 1, at level 10, below it; otherwise the press would not be the refused case.
    const uint32_t level = HeroUIntParam(ResDef::FuncIdDef::HeroRebirthLevel);
    ASSERT_GT(level, 10u);
    page->OnClickRebirthBtn();
    Frames(2);
    EXPECT_EQ(Mgr().GetWindow<HeroRebirthUI>(), nullptr);
    ASSERT_FALSE(tips.empty());
    EXPECT_EQ(tips.back(), TextConfigMgr::Instance().GetText(HeroDetailPage::kRebirthLevelTip, level));
}

// Skill slots: the type's name, frame and mask, the level of talents and awakenings, gray while the
// unlock need is not met (never for the Sp skill), the Sp badge only on the Sp slot.
TEST_F(HeroDetailSpTest, SkillSlotsShowTheirTypeAndLockByLevelOrStar) {
    // The frames and masks that the slots may show. The link sprites from SetUp are listed again
    // because an Sp hero is shown further down.
    UseSprites({"yx_jinengkuang", "yx_tfk", "yx_tfk_sp", "yx_ptjn_yangguo", "yx_tf_yangguo", HeroDetailPage::kLinkedSprite,
                HeroDetailPage::kNotLinkedSprite});
    // Hero 1 is one short of both needs: level 9 where the talent wants 10, star 2 where the
    // awakening wants 3.
    Feed({{.no = 1, .id = 1002, .level = 9, .star = 2}, {.no = 2, .id = 5001, .level = 1, .star = 3, .spStage = 1}});
    HeroDetailPage* page = Show(1);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Skills().size(), 3u);
    // What one slot should show; the table below holds one entry per slot in display order.
    struct Slot {
        uint32_t type;
        bool locked;
        const char* name;
        const char* frame;
        const char* mask;
    };
    // Shown in the order 1, 3, 2.
    const Slot at9[] = {{1, false, "招式", "yx_jinengkuang", "yx_ptjn_yangguo"},
                        {3, true, "觉醒", "yx_jinengkuang", "yx_ptjn_yangguo"},
                        {2, true, "天赋", "yx_tfk", "yx_tf_yangguo"}};
    // The bound matches the size asserted above, so the index stays inside both the table and the
    // page's slots.
    for (size_t i = 0; i < 3; ++i) {
        DetailSkillItem* slot = page->Skills()[i];
        ASSERT_NE(slot->Skill(), nullptr) << i;
        EXPECT_EQ(slot->Skill()->SkillType, at9[i].type);
        EXPECT_EQ(slot->Locked(), at9[i].locked) << i;
        // For these three types the gray follows the lock; both are checked since a slot reports
        // them separately.
        EXPECT_EQ(slot->Grayed(), at9[i].locked) << i;
        EXPECT_EQ(slot->m_textName->text(), at9[i].name);
        EXPECT_EQ(HeroUi::SpriteName(slot->m_imgBg.get()), at9[i].frame);
        EXPECT_EQ(HeroUi::SpriteName(slot->m_imgMask.get()), at9[i].mask);
        // Type 1 shows no level. Its text is filled all the same, which is why the next check can
        // read it on every slot, the hidden one included.
        EXPECT_EQ(IsActive(slot->m_textLv.get()), at9[i].type != 1) << i;
        EXPECT_EQ(slot->m_textLv->text(), "<color=#81FF9C>0</color>/1");
        EXPECT_FALSE(IsActive(slot->m_tfSpSkillIcon.get()));
        // The lock object stays off even on the two locked slots, so the gray is what tells the
        // player.
        EXPECT_FALSE(IsActive(slot->m_goLock.get()));
        auto* button = slot->gameObject()->GetComponent<WukGame::UIButton>();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->clickSoundName, 4);
    }
    // Level 10 unlocks the talent, star 3 the awakening.
    Feed({{.no = 1, .id = 1002, .level = 10, .star = 3}, {.no = 2, .id = 5001, .level = 1, .star = 3, .spStage = 1}});
    // A refresh without a new Show is enough: the page takes the hero's new level and star from
    // the roster.
    page->RefreshCurrentChildPage();
    for (DetailSkillItem* slot : page->Skills()) EXPECT_FALSE(slot->Grayed()) << slot->Skill()->SkillType;

    // The Sp hero's fourth slot: the badge at 0.6, never locked by its star need.
    Feed({{.no = 1, .id = 1002, .level = 10, .star = 3}, {.no = 2, .id = 5001, .level = 1, .star = 2, .spStage = 1}});
    HeroDetailPage* sp = Show(2);
    ASSERT_NE(sp, nullptr);
    ASSERT_EQ(sp->Skills().size(), 4u);
    // The three usual types come first, so the Sp skill sits at index 3. The size assert above
    // makes that index valid.
    DetailSkillItem* spSlot = sp->Skills()[3];
    ASSERT_NE(spSlot->Skill(), nullptr);
    EXPECT_EQ(spSlot->Skill()->SkillType, 4u);
    EXPECT_FALSE(spSlot->Grayed());
    EXPECT_TRUE(IsActive(spSlot->m_tfSpSkillIcon.get()));
    ASSERT_NE(spSlot->SpBadge(), nullptr);
    EXPECT_FLOAT_EQ(spSlot->SpBadge()->transform()->localScale().x, 0.6f);
    EXPECT_EQ(spSlot->m_textName->text(), "奇经异脉");
    // The badge belongs to the slot and not to the hero: the first slot of the same Sp hero has
    // none.
    EXPECT_FALSE(IsActive(sp->Skills()[0]->m_tfSpSkillIcon.get()));
}

// A break at the star's level cap asks first, with the star-up tab as the way on.
TEST_F(HeroDetailSpTest, ABreakAtTheStarCapOffersTheStarUpTab) {
    // Star 2 allows level 40, as the /40 label in the other tests shows, so this hero can only go
    // on with star 3.
    Feed({{.no = 1, .id = 1001, .level = 40, .star = 2}});
    std::vector<std::shared_ptr<ButtonTipTitleConfirmUIParam>> dialogs;
    // Declared after dialogs, so that when a failed assert leaves the test early the owner is
    // destroyed first. The callback writes into dialogs by reference and must not outlive it.
    auto owner = std::make_unique<EventOwner>();
    GameEvent::AddListener(ICommUI_Event::ShowTipTitleConfirmUI(), EventListener::Callable(owner.get(),
        [&dialogs](const std::shared_ptr<ButtonTipTitleConfirmUIParam>& p) { dialogs.push_back(p); }));
    HeroDetailPage* page = Show(1);
    ASSERT_NE(page, nullptr);
    page->m_btnBreak->onClick.Invoke();
    owner.reset();  // its listener goes with it
    // Exactly one question for one click; this also makes the access to the first element valid.
    ASSERT_EQ(dialogs.size(), 1u);
    const ButtonTipTitleConfirmUIParam& d = *dialogs[0];
    // The text's argument is the star to reach: 2 + 1 = 3.
    EXPECT_EQ(d.m_content, TextConfigMgr::Instance().GetText(HeroDetailPage::kBreakConfirmText, 3));
    EXPECT_EQ(d.m_pivotType, WukGame::TextPivotType::Left);
    // The sizes stand here as numbers and not as the page's constants, so a change to
    // kBreakConfirmLineWidth or kBreakConfirmPadding shows up as a failure.
    EXPECT_EQ(d.m_oneLineWidth, 400);
    EXPECT_EQ(d.m_contentVLayTop, 80);
    EXPECT_EQ(d.m_contentVLayBtm, 80);
    // The order matters: name 0 is the cancel, name 1 the way to the star-up tab.
    EXPECT_EQ(d.m_arrBtnName[0], TextConfigMgr::Instance().GetText(HeroDetailPage::kBreakCancelText));
    EXPECT_EQ(d.m_arrBtnName[1], TextConfigMgr::Instance().GetText(HeroDetailPage::kBreakToStarText));
}

// Each level-up cost shows the player's amount of its currency against the need, a short one marked.
TEST_F(HeroDetailSpTest, TheLevelUpCostsShowThePlayersMoneyAgainstTheNeed) {
    // Set before the page is shown, because the cost texts are written when it refreshes. 500
    // covers the need of 100, while 30 falls short of 50.
    Player().Gold = 500;
    Player().HeroExp = 30;
    Feed({{.no = 1, .id = 1001, .level = 10, .star = 2}});
    HeroDetailPage* page = Show(1);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->CostItems().size(), 2u);
    EXPECT_EQ(page->CostItems()[0]->m_costNum->text(), "500/100");
    // Only the amount held goes through the marking text; the "/50" behind it stays plain.
    EXPECT_EQ(page->CostItems()[1]->m_costNum->text(), TextConfigMgr::Instance().GetText(CostItem::kShortText, "30") + "/50");
}

// At the level cap the costs and buttons go and a text says why: below the resonance limit the star
// cap (21042672, or 21042673 at the grading's top star), else the resonance limit (21042674).
TEST_F(HeroDetailSpTest, AHeroAtItsCapShowsWhyItCannotLevel) {
    const TextConfigMgr& texts = TextConfigMgr::Instance();
    // One way of being at the cap: the heroes to feed, hero 1 being the one shown, and the text
    // expected for it.
    struct Case {
        const char* name;
        std::vector<HeroTest::HeroRec> heroes;
        std::string text;
    };
    // In the last case 80 is already past 60 + 10 = 70, and the text is given 71, the level after
    // that limit. The other two cases feed a single hero, so nothing but the star holds it back.
    const std::vector<Case> cases = {
        {"star cap below the top star", {{.no = 1, .id = 1001, .level = 40, .star = 2}}, texts.GetText(HeroDetailPage::kBelowResonanceText)},
        {"star cap at the top star", {{.no = 1, .id = 1021, .level = 100, .star = 6}}, texts.GetText(HeroDetailPage::kBelowResonanceMaxStarText)},
        // The others' base is 60: hero 1 at 80 stands at the resonance limit 60 + 10.
        {"resonance limit",
         {{.no = 1, .id = 1001, .level = 80, .star = 4}, {.no = 2, .id = 1002, .level = 60, .star = 2},
          {.no = 3, .id = 1002, .level = 60, .star = 2}, {.no = 4, .id = 1002, .level = 60, .star = 2},
          {.no = 5, .id = 1002, .level = 60, .star = 2}, {.no = 6, .id = 1002, .level = 60, .star = 2}},
         texts.GetText(HeroDetailPage::kResonanceLimitText, 71)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, so the tip checked at the end of the loop cannot come from the
        // case before.
        tips.clear();
        Feed(c.heroes);
        HeroDetailPage* page = Show(1);
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(page->IsMaxLevel());
        EXPECT_TRUE(IsActive(page->m_textMaxLevel.get()));
        EXPECT_EQ(page->m_textMaxLevel->text(), c.text);
        EXPECT_FALSE(IsActive(page->m_btnBreak.get()));
        EXPECT_FALSE(IsActive(page->m_rectCost.get()));
        EXPECT_FALSE(IsActive(page->m_btnLevelUp.get()));
        // A press that still arrives only tips.
        page->OnLevelUpDown();
        page->OnLevelUpUp();
        ASSERT_FALSE(tips.empty());
        EXPECT_EQ(tips.back(), texts.GetText(HeroDetailPage::kAtMaxTip));
    }
    // Below the cap the text goes and the level-up controls come back.
    Feed({{.no = 1, .id = 1001, .level = 30, .star = 2}});
    // The window is still the one the capped cases used, so this shows that a refresh takes the
    // capped state back and not just that a new page starts without it.
    HeroDetailPage* page = Show(1);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->IsMaxLevel());
    EXPECT_FALSE(IsActive(page->m_textMaxLevel.get()));
    EXPECT_TRUE(IsActive(page->m_btnLevelUp.get()));
    EXPECT_TRUE(IsActive(page->m_rectCost.get()));
}

// The picture book's hero window hands the hero over without buttons: attributes, skills and levels
// show, the button area does not.
TEST_F(HeroDetailSpTest, AHeroShownWithoutButtonsHasNoButtonArea) {
    Feed({{.no = 1, .id = 1001, .level = 10, .star = 2}});
    // The hero is still the player's own; only the button flag is off, which keeps the two flags
    // apart.
    HeroDetailPage* page = Show(1, true, false);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(IsActive(page->m_goBtnParent.get()));
    EXPECT_FALSE(page->AttrPairs().empty());
    EXPECT_EQ(page->Skills().size(), 3u);
    EXPECT_EQ(page->m_textLv->text(), "10");
    EXPECT_EQ(page->m_textMaxLv->text(), "/40");
    // The same hero again, now with buttons: the flag is taken from each showing and does not
    // stick from the one before.
    page = Show(1);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(IsActive(page->m_goBtnParent.get()));
}

// An own hero's attribute row marks what it gained since its last refresh: the whole value first,
// nothing for a loss, nothing when another hero takes the row, the gain again after that.
TEST_F(HeroDetailSpTest, AnAttributeRowMarksOnlyTheSameHerosGain) {
    Feed({{.no = 1, .id = 1001, .level = 10, .star = 2}});
    HeroDetailPage* page = Show(1);
    ASSERT_NE(page, nullptr);
    ASSERT_FALSE(page->AttrPairs().empty());
    ASSERT_FALSE(page->AttrConfigs().empty());
    // Relies on the configs and the rows having the same order: config 0 belongs to the first row
    // of the first pair.
    const uint32_t attr = page->AttrConfigs()[0]->AttrID;
    HeroDetailUIAttrItem* row = page->AttrPairs()[0]->Rows()[0];
    ASSERT_NE(row->m_goChange.get(), nullptr);
    // Reads the value from the roster at each call, so it follows the latest Feed. The integer
    // type makes to_string print it without a fraction, as the row does.
    auto whole = [attr](uint32_t heroNo) { return static_cast<int64_t>(HeroRoleData::RosterOrEmpty().GetDataEntry(heroNo)->GetCurAttrValue(attr)); };
    const int64_t first = whole(1);
    // A value of 0 would leave no gain to mark, and the next two checks would say nothing.
    ASSERT_GT(first, 0);
    EXPECT_TRUE(IsActive(row->m_goChange.get()));
    EXPECT_EQ(row->m_textChangeVal->text(), std::to_string(first));
    // One refresh of the row: who is shown, the levels of heroes 1 and 2, and whether a gain
    // should be marked.
    struct Step {
        const char* name;
        uint32_t heroNo;
        uint32_t level1, level2;
        bool marked;
    };
    int64_t last = first;
    // Hero 1 falls from 10 to 5 without a mark and rises to 6 with one. Hero 2 then takes the row
    // at 10, unmarked although the value differs, and its own rise to 12 is marked again.
    for (const Step& st : {Step{"a loss", 1, 5, 10, false}, Step{"a gain", 1, 6, 10, true}, Step{"another hero", 2, 6, 10, false},
                           Step{"that hero's gain", 2, 6, 12, true}}) {
        SCOPED_TRACE(st.name);
        // Puts out the mark of the step before; otherwise a step that expects none could still see
        // the old one.
        row->EnableOrNotAnimator(false);
        Feed({{.no = 1, .id = 1001, .level = st.level1, .star = 2}, {.no = 2, .id = 1002, .level = st.level2, .star = 2}});
        page = Show(st.heroNo);
        ASSERT_NE(page, nullptr);
        // The pointer is held over all steps, so the page has to keep using the same row object,
        // also when another hero is shown.
        ASSERT_EQ(page->AttrPairs()[0]->Rows()[0], row);
        const int64_t now = whole(st.heroNo);
        EXPECT_EQ(IsActive(row->m_goChange.get()), st.marked);
        if (st.marked) {
            // The text holds only the difference to the previous step, for example what hero 1
            // gains from level 5 to 6.
            EXPECT_EQ(row->m_textChangeVal->text(), std::to_string(now - last));
        }
        // Moves on after unmarked steps too: the gain after the loss counts from level 5 and not
        // from 10, and hero 2's gain counts from its own value at 10.
        last = now;
    }
}

TEST_F(HeroDetailSpTest, TheAreaFallsBackToTheDetailTabAndItsTabsCarryTheirNotes) {
    Feed({{.no = 1, .id = 5001, .level = 10, .star = 3}, {.no = 2, .id = 1001, .level = 20, .star = 2}});
    // Begins with the ordinary hero, since the star-up tab used further down is one that the Sp
    // hero lacks.
    ASSERT_NE(Show(2), nullptr);
    HeroDetailAreaPage* area = Mgr().GetWindow<HeroMainUI>()->Page()->DetailPage();
    SwitchPageMgr* tabs = area->CurSwitchPageMgr();
    ASSERT_NE(tabs, nullptr);
    struct Dot {
        HeroDetailPageType page;
        RedNoteNotify note;
    };
    // Each pair names a tab and the note it should carry. The addresses are compared, so the icon
    // has to be bound to the very node that RedNoteMgr holds.
    for (const Dot& d : {Dot{HeroDetailPageType::HEROPAGE_DETAIL, RedNoteNotify::RedHeroDetailTab},
                         Dot{HeroDetailPageType::HEROPAGE_STARUP, RedNoteNotify::RedHeroStarUp},
                         Dot{HeroDetailPageType::HEROPAGE_SPSKILL, RedNoteNotify::RedSpHeroCanUpdateSkill}}) {
        SwitchTabItem* tab = tabs->GetTabById(static_cast<int>(d.page));
        ASSERT_NE(tab, nullptr);
        ASSERT_NE(tab->RedIcon(), nullptr);
        EXPECT_EQ(tab->RedIcon()->BoundItem(), RedNoteMgr::Instance().GetRedNoteItem(d.note).get());
    }
    // The star-up tab of an ordinary hero, then an Sp hero (no star growth): back to the detail tab.
    area->JumpToPage(static_cast<int32_t>(HeroDetailPageType::HEROPAGE_STARUP));
    // Checked before the hero changes: had the jump failed, the area would still be on the detail
    // tab and the fallback check would pass for nothing.
    EXPECT_EQ(area->CurPageType(), HeroDetailPageType::HEROPAGE_STARUP);
    area->ShowHero(std::make_shared<HeroDetailUIParam>(Roster().GetDataEntry(1), true));
    EXPECT_EQ(area->CurPageType(), HeroDetailPageType::HEROPAGE_DETAIL);
    // The Sp tab of the Sp hero, then an ordinary hero: back to the detail tab.
    area->JumpToPage(static_cast<int32_t>(HeroDetailPageType::HEROPAGE_SPSKILL));
    EXPECT_EQ(area->CurPageType(), HeroDetailPageType::HEROPAGE_SPSKILL);
    area->ShowHero(std::make_shared<HeroDetailUIParam>(Roster().GetDataEntry(2), true));
    EXPECT_EQ(area->CurPageType(), HeroDetailPageType::HEROPAGE_DETAIL);
    // A hero whose id the tables lack is not shown: the area keeps the hero it has.
    Feed({{.no = 4, .id = 4444, .level = 3, .star = 1}}, false);
    HeroDataEntryPtr unknown = Roster().GetDataEntry(4);
    ASSERT_NE(unknown, nullptr);
    if (auto* ui = GameEvent::Get<IHeroUI>()) ui->OnHeroPlanPageHeroChange(unknown.get());
    ASSERT_NE(area->Param(), nullptr);
    // Hero 2 was the last one given to ShowHero, so the event for hero 4 has changed nothing.
    EXPECT_EQ(area->Param()->HeroData()->HeroNO, 2u);
    if (auto* ui = GameEvent::Get<IHeroUI>()) ui->OnHeroPlanPageHeroChange(Roster().GetDataEntry(1).get());
    // The same event with a known hero does get through, so the refusal above was due to the
    // missing id and not to an event that reached nobody.
    EXPECT_EQ(area->Param()->HeroData()->HeroNO, 1u);
    // A level-up is remembered for the area's end.
    EXPECT_FALSE(area->LeveledUp());
    if (auto* ui = GameEvent::Get<IHeroUI>()) ui->OnMainPlayerHeroUplv();
    EXPECT_TRUE(area->LeveledUp());
}

// Stand-ins for the equipment and skin pages, which other features build.
class EquipStandInPage : public ChildPageBase {};
class SkinStandInPage : public ChildPageBase {};

class HeroDetailTabsTest : public HeroDetailSpTest {
protected:
    void SetUp() override {
        HeroDetailSpTest::SetUp();
        AddWindowTemplate("EquipStandInPage");
        AddWindowTemplate("SkinStandInPage");
        // The hooks are shared by the whole program and have to be in place before the first Show,
        // which builds the area and its tabs.
        HeroScreenHooks::BindEquipPage = [](SwitchPageMgr& s, int id) { s.BindChildPage<EquipStandInPage>(id, 21042763); };
        HeroScreenHooks::BindSkinPage = [](SwitchPageMgr& s, int id) { s.BindChildPage<SkinStandInPage>(id, 21042904); };
        HeroScreenHooks::EnterSkinPage = [this](SwitchPageMgr&, bool enter) { skinCalls.push_back(enter); };
    }
    void TearDown() override {
        // The reset comes before the base class tears down. Left in place, the hooks would reach
        // into later tests, and the last one would still point at this fixture.
        HeroScreenHooks::Reset();
        HeroDetailSpTest::TearDown();
    }
    // Follows the window down to the area without checks, so it may only be called after a Show
    // that succeeded.
    HeroDetailAreaPage* Area() { return Mgr().GetWindow<HeroMainUI>()->Page()->DetailPage(); }
    // Clicks the tab's own button, as a player would, so the press meets the check whether the
    // tab's function is open.
    static void Press(SwitchTabItem* tab) { tab->gameObject()->GetComponent<Engine::Button>()->onClick.Invoke(); }
    // One entry for each call of the skin hook, in order: true for entering, false for leaving.
    std::vector<bool> skinCalls;
};

TEST_F(HeroDetailTabsTest, TheEquipmentTabWaitsForItsFunctionAndItsDotFollowsThePlanHero) {
    Feed({{.no = 1, .id = 1001, .level = 20, .star = 2}, {.no = 2, .id = 1002, .level = 20, .star = 2}});
    // Only hero 1 stands in the plan. Hero 2 has the same level and star, so the plan is what
    // decides the dot.
    Plan({1});
    ASSERT_NE(Show(1), nullptr);
    SwitchPageMgr* tabs = Area()->CurSwitchPageMgr();
    SwitchTabItem* equip = tabs->GetTabById(static_cast<int>(HeroDetailPageType::HEROPAGE_EQUIP));
    ASSERT_NE(equip, nullptr);
    ASSERT_NE(equip->RedIcon(), nullptr);
    // A plan hero: the equipment note of its profession; another hero: none.
    struct Case {
        uint32_t heroNo;
        bool dot;
    };
    // Hero 1 comes round twice, so the binding has to return after hero 2 has cleared it.
    for (const Case& c : {Case{1, true}, Case{2, false}, Case{1, true}}) {
        HeroDataEntryPtr hero = Roster().GetDataEntry(c.heroNo);
        Area()->ShowHero(std::make_shared<HeroDetailUIParam>(hero, true));
        std::shared_ptr<RedNoteItem> node = RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedEquip);
        ASSERT_TRUE(node);
        // For a plan hero the dot hangs on the child of the equipment note keyed by its
        // profession, not on the note itself. Null stands for no binding.
        const RedNoteBaseItem* want = c.dot ? node->GetDynamicChild(hero->BaseCfg()->ProfessionID, "RedNoteDynamicItem").get() : nullptr;
        EXPECT_EQ(equip->RedIcon()->BoundItem(), want) << "hero " << c.heroNo;
    }
    // Closed: the press gives the function's tip and the tab stays.
    const int32_t equipFunc = static_cast<int32_t>(ResDef::FuncType::FUNC_TYPE_EQUIP);
    // Cleared so the list below holds what this one press asked for and nothing from the set-up.
    tipAsks.clear();
    Press(equip);
    EXPECT_EQ(tipAsks, std::vector<int32_t>{equipFunc});
    EXPECT_EQ(Area()->CurPageType(), HeroDetailPageType::HEROPAGE_DETAIL);
    // Opens the function for the fixture's check, after which the same press goes through to the
    // page.
    openFuncs.insert(equipFunc);
    Press(equip);
    EXPECT_EQ(Area()->CurPageType(), HeroDetailPageType::HEROPAGE_EQUIP);
    EXPECT_NE(tabs->GetChildPage<EquipStandInPage>(), nullptr);
}

TEST_F(HeroDetailTabsTest, ARosterChangeLaysTheTabStripOutAtOnce) {
    Feed({{.no = 1, .id = 1001, .level = 20, .star = 2}});
    ASSERT_NE(Show(1), nullptr);
    SwitchPageMgr* tabs = Area()->CurSwitchPageMgr();
    SwitchTabItem* star = tabs->GetTabById(static_cast<int>(HeroDetailPageType::HEROPAGE_STARUP));
    SwitchTabItem* equip = tabs->GetTabById(static_cast<int>(HeroDetailPageType::HEROPAGE_EQUIP));
    ASSERT_NE(star, nullptr);
    ASSERT_NE(equip, nullptr);
    ASSERT_TRUE(star->Visible());
    // Reads the position that the layout has written, so a tab counts as moved only once the strip
    // has been laid out.
    auto x = [](SwitchTabItem* tab) { return Engine::RectTransform::Of(tab->transform())->anchoredPosition().x; };
    const float before = x(equip);
    // The star-up tab goes: the equipment tab takes its place on the next roster change, without a frame.
    star->Show(false);
    // Hiding the star-up tab moves nothing by itself; the gap stays until the strip is laid out
    // again.
    EXPECT_EQ(x(equip), before);
    if (auto* logic = GameEvent::Get<IActorLogicEvent>()) logic->OnMainPlayerHeroChange();
    // The equipment tab stands after the star-up tab, so closing the gap gives it a smaller x. No
    // frame runs between the event and this check, so the layout has to happen inside the event.
    EXPECT_LT(x(equip), before);
}

TEST_F(HeroDetailTabsTest, SlidingTheAreaOutAndInLeavesAndReentersTheSkinPreviewOnlyOnTheSkinTab) {
    Feed({{.no = 1, .id = 1001, .level = 20, .star = 2}});
    ASSERT_NE(Show(1), nullptr);
    HeroPage* page = Mgr().GetWindow<HeroMainUI>()->Page();
    ASSERT_TRUE(page->IsShowDetail());
    // Drops whatever was recorded while the window opened, so only the slides below count.
    skinCalls.clear();
    // On the detail tab nothing reaches the skin page.
    page->ShowOrHideDetail(false);
    page->ShowOrHideDetail(true);
    EXPECT_TRUE(skinCalls.empty());
    Area()->JumpToPage(static_cast<int32_t>(HeroDetailPageType::HEROPAGE_SKIN));
    ASSERT_EQ(Area()->CurPageType(), HeroDetailPageType::HEROPAGE_SKIN);
    page->ShowOrHideDetail(false);
    page->ShowOrHideDetail(true);
    // The jump to the skin tab adds no entry of its own: the list holds just the slide out, false,
    // and the slide in, true, in that order.
    EXPECT_EQ(skinCalls, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace KyvGame
