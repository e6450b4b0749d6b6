// The pause window: the battle stands still while it is open, its automatic pick-up choice is kept in
// the role's record, and ending the battle asks first, then closes the battle windows.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "battle/frame/Battle.h"
#include "battle/frame/BattleStep.h"
#include "battle/player/BattleHeroMgr.h"
#include "battle/player/BattlePlayer.h"
#include "battle/player/HeroEntity.h"
#include "battle_client/driver/BattleCoreSys.h"
#include "battle_client/session/BattleSys.h"
#include "config/mgr/ConfigHooks.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/ChapterFlow.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "engine/Asset.h"
#include "engine/Time.h"
#include "features/battle/BattleMainUI.h"
#include "features/battle/BattlePauseHolders.h"
#include "features/battle/BattlePauseUI.h"
#include "features/battle/BattleScreensHooks.h"
#include "features/battle/BattleScreensTestUtil.h"
#include "features/battle/BattleTeamWidgets.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"
#include "ui/common/ButtonConfirmUIMgr.h"

namespace KyvGame::BattleScreensTest {
namespace {

// Opens the pause window through the same UI event the game uses and offers checks on its team
// items. Tests that need a battle start one themselves, and PlaceHeroes must come after that and
// before the window opens, since the team widget is created in OnCreate.
class BattlePauseTest : public BattleScreensFixture {
protected:
    void TearDown() override {
        // The hooks set by these tests capture locals of the test body by reference. Those are
        // gone by now, so the hooks are cleared before the base teardown runs.
        BattleScreensHooks::ResetAll();
        BattleScreensFixture::TearDown();
    }
    // The single frame lets the window finish loading, so this does not suit tests that hold the
    // load back with a manual preloader.
    BattlePauseUI* OpenPause() {
        GameEvent::Get<IBattleUI>()->ShowBattlePauseUI();
        Frame();
        return Window<BattlePauseUI>();
    }
    // Every offered hero on the field.
    static void PlaceHeroes() {
        // A failed assertion returns from this helper only; the calling test carries on.
        BattleCore::BattlePlayer* player = BattleCoreSys::Instance().GetCurBattlePlayer();
        ASSERT_NE(player, nullptr);
        BattleCore::Battle* battle = BattleCoreSys::Instance().CurrentBattle();
        // The ids are copied first, so the loop does not walk the manager's own list while heroes
        // are being selected.
        std::vector<uint32_t> offered;
        for (const auto& data : player->HeroMgr()->GetHeroBaseDatas()) offered.push_back(data.heroID);
        for (uint32_t heroId : offered) {
            BattleCoreSys::Instance().SelectHero(heroId, false);
            // Selecting a hero takes effect as the battle steps, so each one gets three steps
            // before the next; the count below confirms that all of them arrived.
            for (int i = 0; i < 3; ++i) battle->GetBattleStep()->StepNext();
        }
        ASSERT_EQ(player->GetHeroList().size(), offered.size());
    }
    static bool ShowsPortrait(const TeamHeroItem* item) {
        return Shown(item->m_tfHeroItem ? item->m_tfHeroItem->sceneObject() : nullptr) && Shown(item->m_btnClick) && !Shown(item->m_imgQuality);
    }
    // Each of the three parts is the reverse of ShowsPortrait, not just the result as a whole, so
    // an item left half updated fails both checks.
    static bool ShowsEmptyFrame(const TeamHeroItem* item) {
        return !Shown(item->m_tfHeroItem ? item->m_tfHeroItem->sceneObject() : nullptr) && !Shown(item->m_btnClick) && Shown(item->m_imgQuality);
    }
};

TEST_F(BattlePauseTest, AutoPickUpFlipsBetweenOneAndZeroAndIsKept) {
    struct Case {
        int32_t stored, afterFirst, afterSecond;
    };
    // The running battle's drop manager follows each press at once.
    std::vector<bool> applied;
    BattleScreensHooks::SetAutoPickUp = [&applied](bool on) { applied.push_back(on); };
    // The row with 5 shows that only 1 reads as on: the mark starts hidden, the presses store 1
    // and then 0, and the hook receives true and then false.
    for (const Case& c : std::vector<Case>{{0, 1, 0}, {1, 0, 1}, {5, 1, 0}}) {
        applied.clear();
        // The record is set before the window opens, because OnCreate reads it for the mark and a
        // later change would not show.
        ClientSaveData::Instance().GetSaveData<ActorSaveData>().IsAutoPickUp = c.stored;
        BattlePauseUI* pause = OpenPause();
        ASSERT_NE(pause, nullptr);
        // The button itself shows only where auto fight is open; its mark follows the record.
        ASSERT_NE(pause->m_goGou, nullptr);
        EXPECT_EQ(pause->m_goGou->activeSelf(), c.stored == 1);
        pause->OnClickAutoPickUpBtn();
        EXPECT_EQ(ClientSaveData::Instance().GetSaveData<ActorSaveData>().IsAutoPickUp, c.afterFirst) << c.stored;
        EXPECT_EQ(pause->m_goGou->activeSelf(), c.afterFirst == 1);
        pause->OnClickAutoPickUpBtn();
        EXPECT_EQ(ClientSaveData::Instance().GetSaveData<ActorSaveData>().IsAutoPickUp, c.afterSecond) << c.stored;
        EXPECT_EQ(applied, (std::vector<bool>{c.afterFirst == 1, c.afterSecond == 1})) << c.stored;
        // Closing here makes the next row open a new window, whose OnCreate reads that row's
        // stored value.
        pause->OnClickContinueBtn();
        Frame();
    }
    BattleScreensHooks::SetAutoPickUp = nullptr;
}

TEST_F(BattlePauseTest, TheBattleStandsStillWhileTheWindowIsOpenAndEndingAsksFirst) {
    // The listener keeps the parameters of the confirmation, so the test can answer it by calling
    // the button's action directly.
    std::shared_ptr<ButtonTipTitleConfirmUIParam> asked;
    GameEvent::AddListener(ICommUI_Event::ShowTipTitleConfirmUI(),
                           EventListener::Callable(this, [&](const std::shared_ptr<ButtonTipTitleConfirmUIParam>& p) { asked = p; }));
    // The HUD is opened as well, so that the end of the test can see it close along with the pause
    // window.
    GameEvent::Get<IBattleUI>()->ShowBattleMainUI();
    BattlePauseUI* pause = OpenPause();
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    pause->OnClickEndBtn();
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->m_content, "确定要结束本场战斗吗？结束将视为失败。");
    EXPECT_EQ(asked->m_arrBtnName[1], "确定");
    EXPECT_EQ(asked->m_arrBtnName[0], "继续战斗");
    EXPECT_FALSE(asked->m_clickNoClose[0]);
    // Nothing ends before the player confirms.
    Frame();
    ASSERT_NE(Window<BattlePauseUI>(), nullptr);
    ASSERT_TRUE(asked->m_arrBtnAction[1]);
    // Index 1 is the confirming button. The pause window is still alive, so its token has not
    // expired and the action goes through to EndBattle.
    asked->m_arrBtnAction[1]();
    Frame();
    EXPECT_EQ(Window<BattlePauseUI>(), nullptr);
    EXPECT_EQ(Window<BattleMainUI>(), nullptr) << "the battle windows close with it";
    // Closing let go of the only hold, which brings the speed back from 0 to 1.
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
}

TEST_F(BattlePauseTest, ThePressHoldsTheBattleWhileTheWindowStillLoads) {
    // The window's template may take frames to load; the battle must not run on meanwhile.
    UiTest::ManualPreloader& preloader = UsePreloader();
    GameEvent::Get<IBattleUI>()->ShowBattlePauseUI();
    BattlePauseUI* loading = Mgr().GetWindow<BattlePauseUI>();
    ASSERT_NE(loading, nullptr);
    EXPECT_TRUE(loading->IsInLoading());
    // OnCreate has not run yet, so this hold can only be the constructor's.
    EXPECT_TRUE(BattlePauseHolders::Instance().IsHeld(BattlePauseUI::kPauseHolder));
    Frames(3);
    EXPECT_TRUE(BattlePauseHolders::Instance().IsHeld(BattlePauseUI::kPauseHolder));
    preloader.FinishAll();
    Frames(2);
    ASSERT_NE(Window<BattlePauseUI>(), nullptr);
    Window<BattlePauseUI>()->OnClickContinueBtn();
    Frame();
    EXPECT_EQ(Window<BattlePauseUI>(), nullptr);
    // Constructor and OnCreate both took the hold, but under one name, so a single close brings
    // the count to zero.
    EXPECT_EQ(BattlePauseHolders::Instance().Count(), 0u);
}

// The hold is taken on construction, before anyone knows whether the template is usable, so
// discarding the window has to give it back or the battle would stay paused for good.
TEST_F(BattlePauseTest, AWindowThatFailsToLoadLetsTheBattleGo) {
    UiTest::ManualPreloader& preloader = UsePreloader();
    // A template that does not parse: the window is discarded.
    Engine::Resources::AddFile("UI/BattlePauseUI.template.json", std::string_view("{"));
    GameEvent::Get<IBattleUI>()->ShowBattlePauseUI();
    preloader.FinishAll();
    Frames(3);
    EXPECT_EQ(Mgr().GetWindow<BattlePauseUI>(), nullptr);
    EXPECT_EQ(BattlePauseHolders::Instance().Count(), 0u);
}

TEST_F(BattlePauseTest, TheSkillsBookButtonFollowsItsFunctionAndAStoryBattleShowsItsTitle) {
    const auto saved = ConfigHooks::CheckFuncOpen;
    // Puts the hook back from a destructor, so that it also happens when a failed assertion leaves
    // the test early. The hook set in the loop refers to a local of one pass and must not outlive
    // it.
    struct Restore {
        decltype(ConfigHooks::CheckFuncOpen) hook;
        ~Restore() { ConfigHooks::CheckFuncOpen = hook; }
    } restore{saved};
    ASSERT_TRUE(StartSampleBattle(10101));
    for (const bool open : {false, true}) {
        std::vector<int32_t> asked;
        ConfigHooks::CheckFuncOpen = [&asked, open](int32_t func, bool) {
            asked.push_back(func);
            return open;
        };
        BattlePauseUI* pause = OpenPause();
        ASSERT_NE(pause, nullptr) << open;
        EXPECT_EQ(Shown(pause->m_btnGongFa), open) << open;
        // Looks for the id among everything asked, since other code may query the same hook. It
        // proves that the button follows this function and not some other one.
        EXPECT_NE(std::find(asked.begin(), asked.end(), BattlePauseUI::kFuncSkillBooks), asked.end()) << open;
        // A story chapter is no climb-tower battle: the title, not the tower heading.
        EXPECT_TRUE(Shown(pause->m_goTitle)) << open;
        EXPECT_FALSE(Shown(pause->m_goGameType)) << open;
        // With a battle player the team widget always holds its five frames.
        ASSERT_NE(pause->TeamWidget(), nullptr) << open;
        EXPECT_EQ(pause->TeamWidget()->Items().size(), static_cast<size_t>(BattleTeamWidget::kSlots)) << open;
        pause->OnClickContinueBtn();
        Frame();
        ASSERT_EQ(Window<BattlePauseUI>(), nullptr) << open;
    }
}

// Three heroes on the field: three portraits, then two empty frames. A hero destroyed since shows as an
// empty frame too, whose press opens no tip.
TEST_F(BattlePauseTest, TheTeamShowsEachHeroAndEmptyFramesForTheRestAndForADestroyedHero) {
    // The third hero is a copy of the first one's data with its own number and id, added to the
    // start parameters before the battle is created.
    ASSERT_TRUE(StartSampleBattle(10101, {}, [](BattleCore::StartLevelParam& p) {
        BattleCore::HeroBaseData third = p.m_playerCreateParam[0].heroBaseData[0];
        third.heroNO = 3;
        third.heroID = 1021;
        p.m_playerCreateParam[0].heroBaseData.push_back(third);
    }));
    PlaceHeroes();
    std::vector<BattleCore::HeroEntity*> tipped;
    BattleScreensHooks::ShowBattleHeroTips = [&tipped](float, float, float, float, BattleCore::HeroEntity* hero) { tipped.push_back(hero); };
    BattlePauseUI* pause = OpenPause();
    ASSERT_NE(pause, nullptr);
    ASSERT_NE(pause->TeamWidget(), nullptr);
    const std::vector<TeamHeroItem*>& items = pause->TeamWidget()->Items();
    ASSERT_EQ(items.size(), 5u);
    for (size_t i = 0; i < items.size(); ++i) {
        ASSERT_NE(items[i], nullptr);
        // Items 0 to 2 must show a portrait and items 3 and 4 an empty frame; ShowsHero has to
        // agree with what is drawn.
        EXPECT_EQ(ShowsPortrait(items[i]), i < 3) << i;
        EXPECT_EQ(ShowsEmptyFrame(items[i]), i >= 3) << i;
        EXPECT_EQ(items[i]->ShowsHero(), i < 3) << i;
    }
    items[0]->m_btnClick->onClick.Invoke();
    EXPECT_EQ(tipped.size(), 1u);
    // The third hero's entity is destroyed: it reads as none.
    BattleCore::HeroEntity* gone = BattleCoreSys::Instance().GetCurBattlePlayer()->GetHeroList()[2];
    // The flag is raised only around SetValue and then lowered, so the battle never steps with a
    // hero marked as destroyed.
    gone->IsDestroyed = true;
    items[2]->SetValue(gone);
    gone->IsDestroyed = false;
    EXPECT_TRUE(ShowsEmptyFrame(items[2]));
    EXPECT_FALSE(items[2]->ShowsHero());
    // The flag is down again by now, so a missing tip shows that the item dropped the hero in
    // SetValue and does not merely test the flag when pressed. Invoke runs the listeners even
    // though the button is hidden.
    items[2]->m_btnClick->onClick.Invoke();
    EXPECT_EQ(tipped.size(), 1u) << "no tip on a destroyed hero";
}

TEST_F(BattlePauseTest, AClimbTowerBattleShowsTheTowerHeadingInsteadOfTheTitle) {
    ASSERT_TRUE(StartSampleBattle(40101));
    // Checks the sample level first: OnCreate picks the heading from this chapter type, so an
    // unsuitable level fails here and not at the headings.
    ASSERT_EQ(BattleSys::Instance().DataMgr().ChapterType(), 4);
    BattlePauseUI* pause = OpenPause();
    ASSERT_NE(pause, nullptr);
    EXPECT_FALSE(Shown(pause->m_goTitle));
    EXPECT_TRUE(Shown(pause->m_goGameType));
}

// Ending the battle finishes a waiting skippable guide and reports the stage as lost: the stage-finish
// report (kept for re-sending) says not won, quit; the battle windows close.
TEST_F(BattlePauseTest, EndingTheBattleReportsTheStageLost) {
    ASSERT_TRUE(StartSampleBattle(10101));
    PlaceHeroes();
    int skipped = 0;
    // EndBattle calls this hook only if it is set; the counter shows that it ran, and ran once.
    BattleScreensHooks::SkipLatestLinkedGuide = [&skipped] { ++skipped; };
    std::shared_ptr<ButtonTipTitleConfirmUIParam> asked;
    GameEvent::AddListener(ICommUI_Event::ShowTipTitleConfirmUI(),
                           EventListener::Callable(this, [&](const std::shared_ptr<ButtonTipTitleConfirmUIParam>& p) { asked = p; }));
    GameEvent::Get<IBattleUI>()->ShowBattleMainUI();
    BattlePauseUI* pause = OpenPause();
    ASSERT_NE(pause, nullptr);
    // No report is waiting beforehand, so the one found after the confirmation must come from
    // ending the battle.
    ASSERT_EQ(BattleSys::Instance().WaitReqPkg(), nullptr);
    pause->OnClickEndBtn();
    ASSERT_TRUE(asked && asked->m_arrBtnAction[1]);
    asked->m_arrBtnAction[1]();
    Frame();
    EXPECT_EQ(skipped, 1);
    EXPECT_EQ(BattleSys::Instance().CurBattleState(), ClientBattleState::WaitFinStage);
    const net::CSPkg* report = BattleSys::Instance().WaitReqPkg();
    ASSERT_NE(report, nullptr);
    // The command is asserted before the body is read as a stage-finish request, because the
    // checks below make sense only for that kind of package.
    ASSERT_EQ(report->Head.Cmd, net::netMacros::CS_CMD_LEVEL_FIN_STAGE_REQ);
    EXPECT_EQ(report->Body->LevelFinStageReq()->IsFin, 0) << "lost";
    // The quit flag is what tells a battle the player ended from one that was simply lost; both
    // have IsFin at 0.
    EXPECT_EQ(report->Body->LevelFinStageReq()->IsQuit, 1);
    EXPECT_EQ(report->Body->LevelFinStageReq()->ClientData.StartParam.LevelInfo.LevelID, 10101);
    EXPECT_EQ(Window<BattlePauseUI>(), nullptr);
    EXPECT_EQ(Window<BattleMainUI>(), nullptr);
}

}  // namespace
}  // namespace KyvGame::BattleScreensTest
