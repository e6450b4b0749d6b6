// The hero choice windows: the offer's tip and items, the worn skin's card, the pause held while a
// choice window is open (by any path of closing), and the unlock window's close event.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/fixmath/FixTestTables.h"
#include "battle/frame/Battle.h"
#include "battle/frame/BattleStep.h"
#include "battle/player/BattleHeroMgr.h"
#include "battle/player/BattlePlayer.h"
#include "battle/player/HeroEntity.h"
#include "battle_client/BattleClientSamplesTestUtil.h"
#include "battle_client/driver/BattleCoreSys.h"
#include "battle_client/session/BattleParamHandle.h"
#include "battle_client/session/BattleSys.h"
#include "config/mgr/GamePlaySkillCfgMgr.h"
#include "config/mgr/HeroConfigMgr.h"
#include "config/schema/GamePlaySkill.h"
#include "engine/ui/RectTransform.h"
#include "features/battle/BattleSkillsBookUI.h"
#include "core/events/EventOwner.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/text/TextConfigMgr.h"
#include "features/battle/BattlePauseHolders.h"
#include "features/heroes/HeroTestUtil.h"
#include "features/heroes/book/BattleHeroPickUI.h"
#include "features/heroes/data/HeroHooks.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "protocol/schema/ChapterFlow.h"
#include "ui/framework/UIManager.h"

namespace KyvGame {
namespace {

// Adds a running UI system to the hero fixture. EventOwner is a base so that a test can pass
// itself as the owner of its event listeners.
class BattleHeroPickTest : public HeroTest::HeroFixture, public EventOwner {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        StartUISys();
        // The pause holders are one shared instance, so they are cleared before and after every
        // test; the counts checked below then include only this test's windows.
        BattlePauseHolders::Instance().Clear();
    }
    void TearDown() override {
        BattlePauseHolders::Instance().Clear();
        HeroFixture::TearDown();
    }
    template <class T>
    T* Open() {
        // Windows open asynchronously, so the loop below runs up to ten frames until the window
        // exists and has been created. Callers check the result for null before using it.
        Mgr().ShowWindowAsync<T>(nullptr, false, false);
        for (int i = 0; i < 10 && !(Mgr().GetWindow<T>() && Mgr().GetWindow<T>()->IsCreated()); ++i) Frame();
        return Mgr().GetWindow<T>();
    }
    // Sets only the three fields the deploy card reads; the rest keep their defaults.
    static BattleCore::HeroBaseData Offer(uint32_t id, uint32_t level, uint32_t star) {
        BattleCore::HeroBaseData d;
        d.heroID = id;
        d.heroLevel = level;
        d.heroStar = star;
        return d;
    }
};

TEST_F(BattleHeroPickTest, OfferShowsItsTipItemsAndTheWornSkin) {
    // Both possible card pictures are registered, so the checks on the icon's sprite name can tell
    // the worn skin from the model's own card.
    UseSprites({"skin_card_1002", "yx_card_101"});
    // Only hero 1002 wears a skin. Hero 1001 gets 0, which skips the picture hook and takes the
    // card image from its model config.
    HeroHooks::WearingSkinId = [](uint32_t heroId) { return heroId == 1002 ? 7u : 0u; };
    HeroHooks::SkinCardPic = [](uint32_t, uint32_t skin) -> std::optional<std::string> {
        if (skin == 7) return "skin_card_1002";
        return std::nullopt;
    };
    SelectBattleHeroUI* w = Open<SelectBattleHeroUI>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(BattlePauseHolders::Instance().IsHeld(SelectBattleHeroUI::kPauseHolder));
    w->InitHeroList({Offer(1001, 5, 2), Offer(1002, 3, 2)}, true);
    EXPECT_EQ(w->m_textTips->text(), G::R(SelectBattleHeroUI::kTextMain));
    ASSERT_EQ(w->Items().size(), 2u);
    // The second item carries index 1 because names count from 0.
    EXPECT_EQ(w->Items()[1]->gameObject()->name(), "BattleSelectHeroItem_1");
    EXPECT_EQ(w->Items()[0]->m_textHeroName->text(), "赵云");
    EXPECT_EQ(w->Items()[0]->m_textLevel->text(), "5");
    EXPECT_EQ(HeroUi::SpriteName(w->Items()[0]->m_imgIcon.get()), "yx_card_101");
    EXPECT_EQ(HeroUi::SpriteName(w->Items()[1]->m_imgIcon.get()), "skin_card_1002");
    // A later, shorter offer: the other tip, and the stale item hidden.
    w->InitHeroList({Offer(1011, 1, 3)}, false);
    EXPECT_EQ(w->m_textTips->text(), G::R(SelectBattleHeroUI::kTextOther));
    EXPECT_TRUE(w->Items()[0]->Visible());
    // The second item is hidden but still in Items(), ready for a longer offer.
    EXPECT_FALSE(w->Items()[1]->Visible());
    // A pick outside a battle sends nothing, and the window still closes.
    w->Items()[0]->SelectHero();
    // Closing is given a few frames to complete before the window and its hold are checked.
    Frames(3);
    EXPECT_EQ(Mgr().GetWindow<SelectBattleHeroUI>(), nullptr);
    EXPECT_FALSE(BattlePauseHolders::Instance().IsHeld(SelectBattleHeroUI::kPauseHolder));
}

TEST_F(BattleHeroPickTest, PauseLastsUntilTheLastChoiceWindowCloses) {
    ASSERT_NE(Open<SelectBattleHeroUI>(), nullptr);
    UpgradeBattleHeroUI* up = Open<UpgradeBattleHeroUI>();
    ASSERT_NE(up, nullptr);
    // Each window holds under its own name, so two open windows count as two holders.
    EXPECT_EQ(BattlePauseHolders::Instance().Count(), 2u);
    up->Close();
    Frames(3);
    // Closing one window removes only its own hold; the battle stays paused for the deploy window
    // still open.
    EXPECT_EQ(BattlePauseHolders::Instance().Count(), 1u);
    // Closed by the window manager: the battle resumes too.
    Mgr().CloseAllWindow(true);
    Frames(3);
    EXPECT_EQ(BattlePauseHolders::Instance().Count(), 0u);
}

TEST_F(BattleHeroPickTest, UnlockWindowListsTheHeroesAndLetsTheQueueGoOnWhenClosed) {
    int closed = 0;
    // Counts calls instead of setting a flag, so an event sent twice would fail the test as surely
    // as one never sent.
    GameEvent::AddListener(ILevelUI_Event::OnUnlockChapterResultUIClose(), EventListener::Callable(this, [&closed] { ++closed; }));
    UnlockChapterResultUI* w = Open<UnlockChapterResultUI>();
    ASSERT_NE(w, nullptr);
    HeroConfigMgr& cfg = HeroConfigMgr::Instance();
    // The hero config pointers select the hero overload of InitUI, which also decides the title
    // checked below.
    w->InitUI({cfg.GetHeroBaseConfig(1001), cfg.GetHeroBaseConfig(1002)});
    ASSERT_EQ(w->Items().size(), 2u);
    EXPECT_EQ(w->Items()[1]->m_textName->text(), "小乔");
    EXPECT_EQ(w->m_textTitle->text(), G::R(UnlockChapterResultUI::kTextHeroTitle));
    w->Close();
    Frames(3);
    EXPECT_EQ(closed, 1);
}

// The skill form: each skill's icon, no name row, its description in a box of twice the laid-out
// height at size 26, and the skill title.
TEST_F(BattleHeroPickTest, UnlockWindowSkillFormShowsTheSkillsWithTheirDescriptions) {
    UnlockChapterResultUI* w = Open<UnlockChapterResultUI>();
    ASSERT_NE(w, nullptr);
    GamePlaySkillCfgMgr& skills = GamePlaySkillCfgMgr::Instance();
    const ResDef::GamePlayGongFaCfg* a = skills.GetGongFaCfg(7101);
    const ResDef::GamePlayGongFaCfg* b = skills.GetGongFaCfg(7201);
    // Both skills must be in the sample tables; the description check further down dereferences b.
    ASSERT_TRUE(a && b);
    // The vector converts to the span parameter and needs to live only for the call. The configs
    // it points to belong to the config manager.
    w->InitUI(std::vector<const ResDef::GamePlayGongFaCfg*>{a, b});
    ASSERT_EQ(w->Items().size(), 2u);
    EXPECT_EQ(w->m_textTitle->text(), G::R(UnlockChapterResultUI::kTextSkillTitle));
    UnlockChapterUIItem* item = w->Items()[1];
    ASSERT_NE(item->SkillItem(), nullptr);
    // Compares pointers: the icon has to hold the very config passed in, not merely an equal one.
    EXPECT_EQ(item->SkillItem()->Cfg(), b);
    EXPECT_FALSE(item->m_goName->activeSelf());
    EXPECT_EQ(item->m_textDesc->text(), b->GongFaDesc);
    EXPECT_EQ(item->m_textDesc->fontSize(), UnlockChapterUIItem::kSkillDescFontSize);
    auto* rt = Engine::RectTransform::Of(item->m_textDesc->transform());
    ASSERT_NE(rt, nullptr);
    // Taken after the first InitUI, so it is already the doubled height and serves as the
    // reference for the second call.
    const float height = rt->rect().height;
    // Shown again, the box keeps twice the laid-out height instead of doubling once more.
    w->InitUI(std::vector<const ResDef::GamePlayGongFaCfg*>{a, b});
    EXPECT_FLOAT_EQ(rt->rect().height, height);
    EXPECT_EQ(w->Items()[1]->SkillItem(), item->SkillItem()) << "the icon is made once";
}

// The upgrade offer over a sample battle's heroes, while its window is still loading.
class UpgradeOfferTest : public BattleHeroPickTest {
protected:
    // The base SetUp comes first because it clears the current player. Login follows it, since
    // BattleHeroes reads the player's role id.
    void SetUp() override {
        BattleHeroPickTest::SetUp();
        BattleSys::Instance().ResetForTests();
        BattleCoreSys::Instance().ResetForTests();
        Login();
    }
    // The battle singletons are reset before the base fixture takes down the UI and the player
    // beneath them.
    void TearDown() override {
        BattleSys::Instance().ResetForTests();
        BattleCoreSys::Instance().ResetForTests();
        BattleHeroPickTest::TearDown();
    }
    // A local battle of the sample level 10101 with heroes 1011 and 1012, both placed on the field.
    std::vector<BattleCore::HeroEntity*> BattleHeroes() {
        // Tables, resources and OnInit are needed once per process, so a static initialiser guards
        // them. SetResources comes ahead of OnInit, and the resources object is static because its
        // address is handed over and must outlast every test.
        static const bool loaded = [] {
            BattleCore::Testing::LoadGeneratedTables();
            static BattleSamples::FolderBattleResources resources{GC_BATTLE_TABLE_DIR};
            BattleCoreSys::SetResources(&resources);
            BattleCoreSys::Instance().OnInit();
            return true;
        }();
        (void)loaded;
        constexpr uint32_t kLevel = 10101;
        auto notify = std::make_unique<net::CSLevelNotifyEnterStage>();
        notify->LevelInfo.LevelID = kLevel;
        auto handle = std::make_unique<SvrBattleParamHandle>();
        handle->Init(*notify);
        BattleDataMgr& data = BattleSys::Instance().DataMgr();
        // The handle carrying the level is set first, and InitBaseInfo follows with the same level
        // id. Any failing step returns an empty list, which the tests catch by expecting two
        // heroes.
        data.SetHandle(std::move(handle));
        if (!data.InitBaseInfo(kLevel, 1)) return {};
        if (!BattleCoreSys::Instance().InitBattle(BattleSamples::SampleStart(kLevel, Player().roleid), BattleParam{1, 0}, false,
                                                  nullptr, nullptr, nullptr))
            return {};
        BattleCore::BattlePlayer* player = BattleCoreSys::Instance().GetCurBattlePlayer();
        BattleCore::Battle* battle = BattleCoreSys::Instance().CurrentBattle();
        if (player == nullptr || battle == nullptr) return {};
        std::vector<uint32_t> offered;
        // The ids are copied out before anything is placed, so the placing loop does not walk a
        // list that picks and battle steps might change underneath it.
        for (const auto& hero : player->HeroMgr()->GetHeroBaseDatas()) offered.push_back(hero.heroID);
        for (uint32_t heroId : offered) {
            BattleCoreSys::Instance().SelectHero(heroId, false);
            // Nothing else advances the battle here. Three steps after each pick let its command
            // take effect before the next pick is sent.
            for (int i = 0; i < 3; ++i) battle->GetBattleStep()->StepNext();
        }
        return player->GetHeroList();
    }
    // Lets the held-back loading finish, then allows up to five frames for the window to be
    // created. Returns null if it is not there by then.
    UpgradeBattleHeroUI* Loaded(UiTest::ManualPreloader& preloader) {
        preloader.FinishAll();
        for (int i = 0; i < 5 && !UiTest::CreatedWindow<UpgradeBattleHeroUI>(); ++i) Frame();
        return UiTest::CreatedWindow<UpgradeBattleHeroUI>();
    }
};

// The window comes up frames after the offer: it shows the offered heroes the battle still has.
TEST_F(UpgradeOfferTest, TheWindowShowsTheOfferedHeroesOnceItHasLoaded) {
    const std::vector<BattleCore::HeroEntity*> heroes = BattleHeroes();
    ASSERT_EQ(heroes.size(), 2u);
    // With the manual preloader, loading waits for FinishAll, so the test decides when the window
    // may come up.
    UiTest::ManualPreloader& preloader = UsePreloader();
    UpgradeBattleHeroUI::ShowOffer(heroes);
    // The manager already knows the window although it is not yet created. That gap is the time in
    // which a battle could end.
    ASSERT_NE(Mgr().GetWindow<UpgradeBattleHeroUI>(), nullptr);
    EXPECT_EQ(UiTest::CreatedWindow<UpgradeBattleHeroUI>(), nullptr) << "still loading";
    // Frames passing alone do not finish the load; Loaded does that next.
    Frames(2);
    UpgradeBattleHeroUI* w = Loaded(preloader);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->Items().size(), 2u);
    // Items keep the order of the offer, so index i of the window is compared with index i of the
    // heroes.
    EXPECT_EQ(w->Items()[0]->HeroId(), heroes[0]->ActorConfigId());
    EXPECT_EQ(w->Items()[1]->HeroId(), heroes[1]->ActorConfigId());
    EXPECT_EQ(w->Items()[0]->m_textHeroName->text(), "关羽");
    EXPECT_TRUE(BattlePauseHolders::Instance().IsHeld(UpgradeBattleHeroUI::kPauseHolder));
}

// A battle torn down while the window loads frees its heroes: the window reads none of them and closes,
// and the battle's pause goes with it.
TEST_F(UpgradeOfferTest, AnOfferWhoseBattleEndedBeforeTheWindowLoadedClosesIt) {
    const std::vector<BattleCore::HeroEntity*> heroes = BattleHeroes();
    ASSERT_EQ(heroes.size(), 2u);
    UiTest::ManualPreloader& preloader = UsePreloader();
    UpgradeBattleHeroUI::ShowOffer(heroes);
    ASSERT_NE(Mgr().GetWindow<UpgradeBattleHeroUI>(), nullptr);
    // Ends the battle after the offer but before loading finishes, so the callback finds every
    // ActorRef empty. The pointers in `heroes` must not be dereferenced from here on.
    BattleCoreSys::Instance().ResetForTests();
    ASSERT_EQ(BattleCoreSys::Instance().CurrentBattle(), nullptr);
    // Loading completes with no hero left: the callback closes the window instead of filling it,
    // and five frames leave time for both creation and closing.
    preloader.FinishAll();
    Frames(5);
    EXPECT_EQ(Mgr().GetWindow<UpgradeBattleHeroUI>(), nullptr);
    // The window's hold must end with it, or a later battle would start out paused.
    EXPECT_FALSE(BattlePauseHolders::Instance().IsHeld(UpgradeBattleHeroUI::kPauseHolder));
}

}  // namespace
}  // namespace KyvGame
