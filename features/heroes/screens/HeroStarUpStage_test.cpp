// The star-up stages over loopback: the stage row's step opens the stage window, its activation goes
// out with the stage number, the reach window shows the stage, and the step turns active.

#include <gtest/gtest.h>

#include "core/util/RedNoteMgr.h"

#include "ui/common/RedNoteIcon.h"

#include "ui/common/GetRewardUI.h"

#include <string>
#include <vector>

#include "core/text/TextConfigMgr.h"
#include "engine/ui/RectTransform.h"
#include "config/mgr/AttrDataConfigMgr.h"
#include "config/schema/Hero.h"
#include "features/heroes/HeroClientFixture.h"
#include "features/heroes/HeroTablesTestUtil.h"
#include "features/heroes/HeroTestUtil.h"
#include "features/heroes/screens/HeroDetailAreaPage.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "features/heroes/screens/HeroMainUI.h"
#include "features/heroes/screens/HeroStarUpPage.h"
#include "features/heroes/screens/HeroStarUpStage.h"
#include "features/heroes/screens/HeroStarUpSucceedUI.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/HeroGrowth.h"
#include "protocol/schema/catalogue.h"
#include "testing/gameserver/HeroModel.h"
#include "ui/common/UICommonCfg.h"
#include "ui/framework/UIManager.h"

namespace KyvGame {
namespace {

using HeroUi::IsActive;
using HeroUi::SpriteName;
using net::netMacros;

// Hero 1011 (grading 4) enters its stages at star 5; each stage of star 5 takes one unit of 3201.
class HeroStageLoopTest : public HeroTest::HeroClientFixture {
protected:
    void SetUpTables() override { UseSprites({"yx_shengxing_liang_bg", "yx_shengxing_bg", "yx_shengxing_liang", "yx_shengxing_hui"}); }
    // Gives the role hero 1011 at level 40 and star 5, with a single unit of 3201. That pays for
    // exactly one stage, so the first test can end on a count of 0.
    void Prepare(StandIn::PlayerModel& role) override {
        staged = role.AddHero(1011, 40, 5);
        role.AddItem(3201, 1, 0);
        StandIn::HeroRoleState state;
        // The plan needs the number AddHero returned, so the hero has to be added before the state
        // is filled in and written to the role.
        state.plan = {staged, 0, 0, 0, 0};
        state.Write(role);
    }
    // Walks the way a player takes to the star-up tab: main window, detail page of the staged
    // hero, then the tab itself. Returns null when the window did not open or a page on the way is
    // absent, so a caller has to assert on the result before using it.
    HeroStarUpPage* ShowPage() {
        Mgr().ShowWindowAsync<HeroMainUI>(nullptr, false, false);
        PumpUntil([this] { return Mgr().GetWindow<HeroMainUI>() != nullptr; });
        HeroMainUI* main = Mgr().GetWindow<HeroMainUI>();
        if (main == nullptr) return nullptr;
        HeroDataEntryPtr hero = Roster().GetDataEntry(staged);
        main->ShowHeroDetailPage(std::make_shared<HeroDetailUIParam>(hero, true), hero);
        // The condition is never true, so this call just runs the loop to its limit of 2 and gives
        // the new page time to settle. Its false result is expected and ignored; the same idiom
        // recurs in the tests below.
        PumpUntil([] { return false; }, 2);
        HeroDetailAreaPage* detail = main->Page() ? main->Page()->DetailPage() : nullptr;
        // The detail tab comes first; the tab under test is pressed.
        if (detail) detail->JumpToPage(static_cast<int32_t>(HeroDetailPageType::HEROPAGE_STARUP));
        return detail && detail->CurSwitchPageMgr() ? detail->CurSwitchPageMgr()->GetChildPage<HeroStarUpPage>() : nullptr;
    }
    uint32_t staged = 0;
};

// Covers one whole activation: an empty slot is refused, a filled one is sent, the reach window
// opens, and the row redraws from the updated roster. The steps share the role's one unit of 3201,
// so their order matters.
TEST_F(HeroStageLoopTest, ActivatingAStageSendsItsNumberAndTheStepTurnsActive) {
    HeroStarUpPage* page = ShowPage();
    ASSERT_NE(page, nullptr);
    // Star 5 without its four stages active puts the page in stage mode; the stage row checked
    // next belongs to that mode.
    ASSERT_TRUE(page->IsShowStage());
    HeroStarUpStageItem* row = page->StageRow();
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->Steps().size(), 4u);
    // Stage 1 is named like any stage outside 2 to 4; steps 3 and 4 are mirrored at x 12.
    EXPECT_EQ(row->Steps()[0]->m_textStageText->text(), G::R(UICommonCfg::GetHeroMinStarName(0)));
    auto* mirrored = dynamic_cast<Engine::RectTransform*>(row->Steps()[2]->transform());
    ASSERT_NE(mirrored, nullptr);
    EXPECT_FLOAT_EQ(mirrored->anchoredPosition().x, HeroStarUpStageItem::kMirroredX);
    EXPECT_FLOAT_EQ(mirrored->localEulerAngles().y, 180.0f);
    EXPECT_FALSE(row->Steps()[0]->IsAct());
    // The step's frame sprite tells its state: this name while inactive, yx_shengxing_liang_bg
    // once the stage is active, as checked after the answer.
    EXPECT_EQ(SpriteName(row->Steps()[0]->m_imgStage.get()), "yx_shengxing_bg");

    row->Steps()[0]->m_btnOnClick->onClick.Invoke();
    ASSERT_TRUE(PumpUntil([this] { return Mgr().GetWindow<HeroStarUpStageUI>() != nullptr; }));
    HeroStarUpStageUI* w = Mgr().GetWindow<HeroStarUpStageUI>();
    PumpUntil([] { return false; }, 2);
    // The window has two state areas, and one of the pair is expected to show. The confirm button
    // goes with the inactive state.
    EXPECT_TRUE(IsActive(w->m_goNoActivate.get()));
    EXPECT_FALSE(IsActive(w->m_goActivate.get()));
    EXPECT_TRUE(IsActive(w->m_btnConfirm.get()));
    // The shared popup frame carries the title; the step and the button carry stage 1's badge.
    ASSERT_NE(w->Popup(), nullptr);
    EXPECT_EQ(w->Popup()->m_textTitle->text(), G::R(HeroStarUpStageUI::kTitleText));
    // The badge is looked up by stage number, here 1, under the star-up note. Both icons are then
    // compared with it by address, so an equal-looking badge of another stage would fail.
    const auto stageNote = RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedHeroStarUp)->GetDynamicChild(1, "RedNoteDynamicItem");
    ASSERT_NE(row->Steps()[0]->StarUpRedIcon(), nullptr);
    EXPECT_EQ(row->Steps()[0]->StarUpRedIcon()->BoundItem(), stageNote.get());
    ASSERT_NE(w->StarUpRedIcon(), nullptr);
    EXPECT_EQ(w->StarUpRedIcon()->BoundItem(), stageNote.get());
    // Stage 1 asks for one kind of material and improves one attribute, hence one grid and one
    // line.
    ASSERT_EQ(w->Grids().size(), 1u);
    ASSERT_EQ(w->AttrLines().size(), 1u);
    // Incomplete: refused on the client.
    w->m_btnConfirm->onClick.Invoke();
    // Comparing the whole list proves that this press raised one tip and that nothing before it
    // raised any.
    EXPECT_EQ(tips, std::vector<std::string>{G::R(HeroStarUpStageUI::kMaterialShortTip)});
    // The pick is written straight into the grid, without the pick window, so UpdatePage has to
    // follow for the slots to be redrawn from it.
    w->Grids()[0]->m_selectItemIDList = {3201};
    w->UpdatePage();
    ASSERT_EQ(w->Slots().size(), 1u);
    // A full slot of the stage window counts in green.
    EXPECT_EQ(w->Slots()[0]->m_textCostNumInfo->color(), UICommonCfg::ParseColor(HeroStarLvUpMtItem::kGreenColor));
    w->m_btnConfirm->onClick.Invoke();
    ASSERT_TRUE(PumpUntil([this] { return Mgr().GetWindow<HeroMinStarReachUI>() != nullptr; }));
    auto req = LastRequest(netMacros::CS_CMD_HERO_STAR_UP_REQ);
    ASSERT_TRUE(req);
    // MinStar carries the stage number, 1 for the first step. A plain star-up sends 0 in the same
    // field, so this value tells the two requests apart.
    EXPECT_EQ(req->Body->HeroStarUpReq()->MinStar, 1u);
    EXPECT_EQ(req->Body->HeroStarUpReq()->CostHeroGroupList[0].CostItemList[0].ItemID, 3201);
    HeroMinStarReachUI* reach = Mgr().GetWindow<HeroMinStarReachUI>();
    EXPECT_EQ(reach->m_textName->text(), G::R(UICommonCfg::GetHeroMinStarName(1)));
    ASSERT_EQ(reach->Lines().size(), 1u);
    // Current and next value must differ as text; equal ones would mean that the line shows no
    // gain from the stage.
    EXPECT_NE(reach->Lines()[0]->m_textCurVal->text(), reach->Lines()[0]->m_textNextVal->text());
    EXPECT_EQ(Mgr().GetWindow<HeroStarUpStageUI>(), nullptr);
    // The reach window can be up before the hero's record has changed, so the roster and then the
    // row's redraw are each waited for instead of being checked at once.
    ASSERT_TRUE(PumpUntil([this] { return Roster().GetDataEntry(staged)->HeroStarUpStageIsActivate(1); }));
    ASSERT_TRUE(PumpUntil([row] { return row->Steps()[0]->IsAct(); }));
    EXPECT_EQ(SpriteName(row->Steps()[0]->m_imgStage.get()), "yx_shengxing_liang_bg");
    // The server role started with 1 unit and the stage took 1, which leaves 0.
    EXPECT_EQ(ServerRole().CountOf(3201), 0u);

    // An active step opens the window in its activated state.
    row->Steps()[0]->m_btnOnClick->onClick.Invoke();
    ASSERT_TRUE(PumpUntil([this] { return Mgr().GetWindow<HeroStarUpStageUI>() != nullptr; }));
    // The first stage window has closed by now, so its pointer must not be used again; the new
    // window is fetched afresh.
    w = Mgr().GetWindow<HeroStarUpStageUI>();
    PumpUntil([] { return false; }, 2);
    EXPECT_TRUE(IsActive(w->m_goActivate.get()));
    EXPECT_FALSE(IsActive(w->m_goNoActivate.get()));
}

// A stage the client's table lacks: no materials, no cost and no activate button, and an error line
// names the hero, the star and the stage.
TEST_F(HeroStageLoopTest, AStageWithoutItsRowOffersNoActivation) {
    HeroDataEntryPtr hero = Roster().GetDataEntry(staged);
    ASSERT_TRUE(hero);
    // Hero 1011 has no stage 9 at star 5.
    Mgr().ShowWindowAsync<HeroStarUpStageUI>([hero](HeroStarUpStageUI* w) {
        if (w == nullptr) return;
        // The window is driven directly, because the row has steps for stages 1 to 4 and no press
        // could ask for stage 9.
        w->Init(hero, 9);
        w->SetIsActState(false);
    }, false, true);
    ASSERT_TRUE(PumpUntil([this] { return Mgr().GetWindow<HeroStarUpStageUI>() != nullptr; }));
    HeroStarUpStageUI* w = Mgr().GetWindow<HeroStarUpStageUI>();
    PumpUntil([] { return false; }, 2);
    EXPECT_TRUE(IsActive(w->m_goNoActivate.get()));
    EXPECT_FALSE(IsActive(w->m_goActivate.get()));
    EXPECT_TRUE(w->Grids().empty());
    EXPECT_TRUE(w->Slots().empty());
    EXPECT_TRUE(w->AttrLines().empty());
    ASSERT_NE(w->m_hlayCostInfo.get(), nullptr);
    // Cost cells may exist as children of the layout, so each one is tested for being inactive;
    // the test does not require the layout to be empty.
    for (int i = 0; i < w->m_hlayCostInfo->childCount(); ++i)
        EXPECT_FALSE(IsActive(w->m_hlayCostInfo->GetChild(i)->sceneObject())) << "no cost without the row";
    EXPECT_FALSE(IsActive(w->m_btnConfirm.get()));
    EXPECT_TRUE(log().Contains("hero 1011 has no stage 9 at star 5"));
    // The absent row is reported in the log alone; the player gets no tip.
    EXPECT_TRUE(tips.empty());
}

// The result windows over edited tables: stage 2 of hero 1011's star 5 lists attack in both its lists
// and health in its common list; star 1 of hero 2001 (grading 2, first star 1) improves its moves skill.
class HeroResultWindowsTest : public HeroStageLoopTest {
protected:
    static constexpr const char* kSkillDesc = "突刺更快";
    // The base call keeps the sprite setup of the parent fixture, which this override would
    // otherwise replace.
    void SetUpTables() override {
        HeroStageLoopTest::SetUpTables();
        using HeroTest::TableName;
        ReplaceTable(TableName<ResDef::HeroStarGrowUpConfig>(),
                     HeroTest::EditedTable<ResDef::HeroStarGrowUpConfig>(
                         PackageTable(TableName<ResDef::HeroStarGrowUpConfig>()),
                         [](std::vector<std::shared_ptr<ResDef::HeroStarGrowUpConfig>>& rows) {
                             for (const auto& row : rows) {
                                 // A row is keyed by hero, star and stage. Stage 2 means the
                                 // second step of star 5, while stage 0, used in the branch below,
                                 // is the row of the star itself.
                                 if (row->HeroID == 1011 && row->StarLevel == 5 && row->MinStarLevel == 2) {
                                     HeroTest::SetAttr(row->CommAttrList[0], 1, 5);
                                     HeroTest::SetAttr(row->CommAttrList[1], 2, 50);
                                 } else if (row->HeroID == 2001 && row->StarLevel == 1 && row->MinStarLevel == 0) {
                                     // Any type other than 0 makes the result window look up a
                                     // skill for this star; with 0 the skill area would stay
                                     // hidden.
                                     row->StarUpSkillUpType = 1;
                                     row->UnlockSkillDesc = kSkillDesc;
                                 }
                             }
                         }));
    }
    // The base version runs first because it adds the hero and sets staged, which FindHero then
    // needs. Marking stages 1 and 2 as active on the server role lets the reach window be opened
    // for stage 2 without sending a request.
    void Prepare(StandIn::PlayerModel& role) override {
        HeroStageLoopTest::Prepare(role);
        StandIn::FindHero(role, staged)->minStars = {1, 2};
        green = role.AddHero(2001, 1, 1);
    }
    uint32_t green = 0;
};

// Attack stands in both lists of the stage, so a plain walk over the lists would give three lines:
// attack, attack, health. Two are expected.
TEST_F(HeroResultWindowsTest, AnAttributeInBothListsOfAStageGetsOneLine) {
    HeroDataEntryPtr hero = Roster().GetDataEntry(staged);
    ASSERT_TRUE(hero);
    // Confirms that the prepared stages reached the client's roster before the window reads them.
    ASSERT_TRUE(hero->HeroStarUpStageIsActivate(2));
    Mgr().ShowWindowAsync<HeroMinStarReachUI>([hero](HeroMinStarReachUI* w) {
        if (w) w->InitUI(hero, 2);
    }, false, true);
    ASSERT_TRUE(PumpUntil([this] { return Mgr().GetWindow<HeroMinStarReachUI>() != nullptr; }));
    PumpUntil([] { return false; }, 2);
    HeroMinStarReachUI* reach = Mgr().GetWindow<HeroMinStarReachUI>();
    ASSERT_NE(reach, nullptr);
    // Attack once, then health.
    ASSERT_EQ(reach->Lines().size(), 2u);
    const std::vector<std::string> names = {reach->Lines()[0]->m_textAttrName->text(), reach->Lines()[1]->m_textAttrName->text()};
    // Comparing the names in sequence checks the order of the lines as well as their number.
    EXPECT_EQ(names, (std::vector<std::string>{AttrDataConfigMgr::Instance().GetAttributeNameByAttrId(1),
                                               AttrDataConfigMgr::Instance().GetAttributeNameByAttrId(2)}));
}

// With the hero at star 1, the window takes star 0 as the star before. No star row exists for 0,
// so there is nothing to compare attributes with, yet the star rows and the skill must still be
// filled.
TEST_F(HeroResultWindowsTest, AFirstStarWithoutAStarRowBeforeShowsStarsAndSkillButNoLines) {
    HeroDataEntryPtr hero = Roster().GetDataEntry(green);
    ASSERT_TRUE(hero);
    ASSERT_EQ(hero->Star, 1u);
    Mgr().ShowWindowAsync<HeroStarUpSucceedUI>([hero](HeroStarUpSucceedUI* w) {
        if (w) w->InitUI(hero);
    }, false, true);
    ASSERT_TRUE(PumpUntil([this] { return Mgr().GetWindow<HeroStarUpSucceedUI>() != nullptr; }));
    PumpUntil([] { return false; }, 2);
    HeroStarUpSucceedUI* w = Mgr().GetWindow<HeroStarUpSucceedUI>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(HeroTest::ShownStar(w->NextStars()), 1u);
    EXPECT_EQ(HeroTest::StarCount(w->CurStars()), 0u);
    EXPECT_FALSE(IsActive(w->m_goAttrUpScroll.get()));
    // Lines may remain in the list after it was cut to none, so each is checked for being hidden.
    for (HeroBTAttrsItem* line : w->AttrLines()) EXPECT_FALSE(IsActive(line->gameObject()));
    EXPECT_TRUE(IsActive(w->m_goHeroSkill.get()));
    EXPECT_EQ(w->m_textSkillDesc->text(), kSkillDesc);
}

}  // namespace
}  // namespace KyvGame
