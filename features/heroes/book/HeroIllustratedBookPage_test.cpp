// The picture-book tab of the hero window over the stand-in game server: the grading groups top
// first, the red-note choice of the selected hero, a claimable card claiming on click, and the
// panel of a hero never collected.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/schema/Hero.h"
#include "config/schema/Param.h"
#include "engine/ui/RectTransform.h"
#include "features/heroes/book/HeroBookLoopbackFixture.h"
#include "features/heroes/book/HeroBookUi.h"
#include "features/heroes/book/HeroIllustratedBookPage.h"
#include "features/heroes/screens/HeroMainUI.h"
#include "config/mgr/HeroConfigMgr.h"
#include "config/mgr/ModelConfigMgr.h"
#include "config/schema/Model.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "ui/common/UIActorWidget.h"
#include "features/heroes/screens/HeroStarUpMaterial.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/HeroGrowth.h"
#include "protocol/schema/catalogue.h"
#include "testing/gameserver/PlayerModel.h"
#include "ui/framework/UIManager.h"

namespace KyvGame::HeroBookTest {
namespace {

using net::netMacros;

class HeroBookPageTest : public BookClientFixture {
protected:
    HeroIllustratedBookPage* OpenBook() {
        Mgr().ShowWindowAsync<HeroMainUI>(nullptr, false, false);
        Until([] { return Window<HeroMainUI>() != nullptr; });
        HeroMainUI* main = Mgr().GetWindow<HeroMainUI>();
        if (main == nullptr) return nullptr;
        main->OnJumpMainShop(static_cast<int32_t>(HeroSubType::Illustratedbook), 0);
        Until([] { return false; }, 3);
        return main->SwitchMgr()->GetChildPage<HeroIllustratedBookPage>();
    }
    // The profession tabs below the tab row, in table order (the all tab and the template left out).
    static std::vector<Engine::SceneObject*> ProfessionTabs(HeroIllustratedBookPage* page) {
        std::vector<Engine::SceneObject*> tabs;
        Engine::Transform* row = page->m_tfTab.get();
        for (int i = 0; i < row->childCount(); ++i) {
            Engine::SceneObject* tab = row->GetChild(i)->sceneObject();
            if (tab->activeSelf() && tab->name() != "m_switchAll" && tab != page->m_itemTab.get()) tabs.push_back(tab);
        }
        return tabs;
    }
    static bool TabOn(Engine::SceneObject* tab) { return tab->transform()->Find("SelectNode")->sceneObject()->activeSelf(); }
    // The main window's jump to a hero of the book.
    void JumpTo(HeroIllustratedBookPage* page, uint32_t heroId) {
        HeroMainUI* main = Mgr().GetWindow<HeroMainUI>();
        main->SwitchMgr()->SetShareParam(0, static_cast<int32_t>(HeroSubType::Illustratedbook));
        main->SwitchMgr()->SetShareParam(1, heroId);
        page->OnPageShowed(0, 0);
    }
    static HeroIllustratedbookPageItem* Card(HeroIllustratedBookPage* page, uint32_t heroId) {
        for (auto* g : page->ShownGroups())
            for (auto* c : g->Cards())
                if (c->Visible() && c->Hero() && c->Hero()->HeroID == heroId) return c;
        return nullptr;
    }
};

TEST_F(HeroBookPageTest, GroupsTopFirstAndTheFirstClaimableHeroIsSelected) {
    HeroIllustratedBookPage* page = OpenBook();
    ASSERT_NE(page, nullptr);
    std::vector<uint32_t> gradings;
    for (auto* g : page->ShownGroups()) gradings.push_back(g->Grading());
    EXPECT_EQ(gradings, (std::vector<uint32_t>{5, 4, 3, 2}));
    // Grading 3 by sort number, then id: 1002 and 1021 (1), 1001 (3).
    std::vector<uint32_t> three;
    for (auto* c : page->ShownGroups()[2]->Cards()) three.push_back(c->Hero()->HeroID);
    EXPECT_EQ(three, (std::vector<uint32_t>{1002, 1021, 1001}));
    EXPECT_EQ(page->SelectedHero(), 1002u);
    EXPECT_TRUE(Card(page, 1002)->m_goSelect->activeSelf());
    EXPECT_TRUE(Card(page, 1001)->CanGetAward());
    EXPECT_FALSE(Card(page, 1011)->CanGetAward());
    EXPECT_EQ(page->m_textCount->text(), "2/8");
    EXPECT_EQ(page->m_textName->text(), "小乔");
    EXPECT_EQ(page->m_textCV->text(), "");
    // The profession filter: only profession 1's heroes remain.
    page->OnClickSwitchRaceTab(1);
    EXPECT_EQ(Card(page, 1002), nullptr);
    EXPECT_NE(Card(page, 1001), nullptr);
    EXPECT_EQ(page->SelectedHero(), 1001u);
}

TEST_F(HeroBookPageTest, ClaimableCardClaimsOnClickThenSelects) {
    HeroIllustratedBookPage* page = OpenBook();
    ASSERT_NE(page, nullptr);
    Card(page, 1001)->OnClickItem();
    ASSERT_TRUE(Until([] { return HeroPictureBookDataMgr::Instance().GetTuJianDataEntry(1001)->FirstActiveAward == 1; }));
    EXPECT_EQ(LastRequest(netMacros::CS_CMD_HERO_TUJIAN_FIRST_ACTIVE_REQ)->Body->CSHeroTuJianFirstActiveReq()->HeroID, 1001u);
    Until([] { return false; }, 3);
    // The record rebuilt the groups: no overlay, and the claim did not change the selection.
    EXPECT_FALSE(Card(page, 1001)->CanGetAward());
    EXPECT_FALSE(Card(page, 1001)->m_goGetAward->activeSelf());
    EXPECT_EQ(page->SelectedHero(), 1002u);
    Card(page, 1001)->OnClickItem();
    EXPECT_EQ(page->SelectedHero(), 1001u);
    EXPECT_EQ(Requests(netMacros::CS_CMD_HERO_TUJIAN_FIRST_ACTIVE_REQ), 1u);
}

TEST_F(HeroBookPageTest, UncollectedHeroShowsGreyWithItsSkillSlots) {
    HeroIllustratedBookPage* page = OpenBook();
    ASSERT_NE(page, nullptr);
    Card(page, 1011)->OnClickItem();
    EXPECT_EQ(page->SelectedHero(), 1011u);
    EXPECT_EQ(page->m_textName->text(), "关羽");
    EXPECT_EQ(page->BgName(), "yx_bg_2");
    // Grading 4 has three skills: slots 1 and 2 show skills 2 and 1.
    ASSERT_EQ(page->Skills().size(), 3u);
    EXPECT_EQ(Requests(netMacros::CS_CMD_HERO_TUJIAN_FIRST_ACTIVE_REQ), 0u);
}

// The model sits at order 5; a skin change redraws the selected hero's model and the cards' pictures;
// the page takes a jump only when the window's first parameter names this page.
TEST_F(HeroBookPageTest, ASkinChangeRedrawsTheModelAndTheCardsAndOnlyTheBooksJumpMoves) {
    HeroIllustratedBookPage* page = OpenBook();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->SelectedHero(), 1002u);
    ASSERT_NE(page->ActorModel(), nullptr);
    EXPECT_EQ(page->ActorModel()->SortOrder(), 5);
    const uint32_t own = ModelConfigMgr::Instance().GetModelCfg(HeroConfigMgr::Instance().GetHeroBaseConfig(1002)->ModelID)->ModelID;
    EXPECT_EQ(page->ActorModel()->GetModelId(), own);
    page->ActorModel()->UpdateModel(UIActorModelType::Hero, 111, true);
    HeroIllustratedbookPageItem* card = Card(page, 1001);
    ASSERT_NE(card, nullptr);
    const std::string picture = HeroUi::SpriteName(card->m_imgIcon.get());
    HeroUi::SetSprite(card->m_imgIcon.get(), "yx_card_102");
    if (auto* ui = GameEvent::Get<IHeroUI>()) ui->OnHeroSkinDataChange();
    EXPECT_EQ(page->ActorModel()->GetModelId(), own);
    EXPECT_EQ(HeroUi::SpriteName(card->m_imgIcon.get()), picture);

    HeroMainUI* main = Mgr().GetWindow<HeroMainUI>();
    main->SwitchMgr()->SetShareParam(0, static_cast<int32_t>(HeroSubType::Hero));
    main->SwitchMgr()->SetShareParam(1, 1001u);
    page->OnPageShowed(0, 0);
    EXPECT_EQ(page->JumpedHeroId(), 0u);
    main->SwitchMgr()->SetShareParam(0, static_cast<int32_t>(HeroSubType::Illustratedbook));
    main->SwitchMgr()->SetShareParam(1, 1001u);
    page->OnPageShowed(0, 0);
    EXPECT_EQ(page->JumpedHeroId(), 1001u);
    EXPECT_EQ(page->SelectedHero(), 1001u);
}

// A profession tab filters the book and turns the all tab off; the all tab brings every hero back.
TEST_F(HeroBookPageTest, ProfessionTabsFilterTheBookAndTheAllTabClearsTheFilter) {
    HeroIllustratedBookPage* page = OpenBook();
    ASSERT_NE(page, nullptr);
    std::vector<Engine::SceneObject*> tabs = ProfessionTabs(page);
    ASSERT_GE(tabs.size(), 2u);
    ASSERT_NE(page->m_switchAll, nullptr);
    EXPECT_TRUE(page->m_switchAll->IsSelect());
    ASSERT_TRUE(Press(tabs[1], ""));
    EXPECT_EQ(page->Filter(), 2u);
    EXPECT_FALSE(page->m_switchAll->IsSelect());
    EXPECT_TRUE(TabOn(tabs[1]));
    EXPECT_FALSE(TabOn(tabs[0]));
    EXPECT_EQ(Card(page, 1001), nullptr);
    EXPECT_NE(Card(page, 1012), nullptr);
    EXPECT_EQ(page->SelectedHero(), 1002u);
    ASSERT_TRUE(Press(page->m_switchAll->gameObject(), ""));
    EXPECT_EQ(page->Filter(), 0u);
    EXPECT_TRUE(page->m_switchAll->IsSelect());
    for (Engine::SceneObject* tab : tabs) EXPECT_FALSE(TabOn(tab));
    EXPECT_NE(Card(page, 1001), nullptr);
    EXPECT_NE(Card(page, 1012), nullptr);
}

// The background is set only when the hero's differs from the one shown; the voice-actor line names
// the actor, and stays empty for a hero without one.
TEST_F(HeroBookPageTest, TheBackgroundChangesOnlyWithTheHerosAndTheVoiceLineNeedsAnActor) {
    HeroIllustratedBookPage* page = OpenBook();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->SelectedHero(), 1002u);
    EXPECT_EQ(page->BgName(), "yx_bg_3");
    EXPECT_EQ(page->m_textCV->text(), "");
    HeroUi::SetSprite(page->m_imgHeroBg.get(), "yx_bg_2");
    // 1012 shares 1002's background: the image is left alone.
    Card(page, 1012)->OnClickItem();
    EXPECT_EQ(page->SelectedHero(), 1012u);
    EXPECT_EQ(HeroUi::SpriteName(page->m_imgHeroBg.get()), "yx_bg_2");
    EXPECT_EQ(page->m_textCV->text(), G::R(HeroIllustratedBookPage::kTextCv, "沈清"));
    Card(page, 1021)->OnClickItem();
    EXPECT_EQ(page->BgName(), HeroIllustratedBookPage::kDefaultBg);
    EXPECT_EQ(HeroUi::SpriteName(page->m_imgHeroBg.get()), HeroIllustratedBookPage::kDefaultBg);
    EXPECT_EQ(page->m_textCV->text(), "");
}

// The scroll routine waits a frame, then puts the list's top at the viewport's top when no card
// carries a red note; a jump brings a card's top to the viewport's top unless that would leave the
// viewport past the list's bottom or top.
TEST_F(HeroBookPageTest, TheListScrollsToACardWithinItsEnds) {
    HeroIllustratedBookPage* page = OpenBook();
    ASSERT_NE(page, nullptr);
    Frames(3);
    auto view = [page] { return BookWorldRect(page->m_tfViewport.get()); };
    auto root = [page] { return BookWorldRect(page->m_tfGroupRoot.get()); };
    auto top = [](HeroIllustratedbookPageItem* card) { return BookWorldRect(card->transform()).yMax(); };
    // Profession 3 holds only 1021, never collected: no red note, so the list's top goes up to the top.
    std::vector<Engine::SceneObject*> tabs = ProfessionTabs(page);
    ASSERT_GE(tabs.size(), 3u);
    Engine::Vector3 pos = page->m_tfGroupRoot->position();
    pos.y = view().yMax() - 200;
    page->m_tfGroupRoot->SetPosition(pos);
    ASSERT_TRUE(Press(tabs[2], ""));
    EXPECT_NEAR(root().yMax(), view().yMax() - 200, 0.01f) << "the routine waits a frame first";
    Frames(3);
    EXPECT_NEAR(root().yMax(), view().yMax(), 0.01f);

    ASSERT_TRUE(Press(page->m_switchAll->gameObject(), ""));
    Frames(3);
    ASSERT_GT(root().height, view().height);
    // The last group's card: its top at the viewport's top would lift the list's bottom above the viewport's.
    JumpTo(page, 2001);
    EXPECT_NEAR(root().yMin(), view().yMin(), 0.01f);
    // From there the top group's card comes to the viewport's top.
    HeroIllustratedbookPageItem* first = Card(page, 5001);
    ASSERT_NE(first, nullptr);
    JumpTo(page, 5001);
    EXPECT_NEAR(top(first), view().yMax(), 0.01f);
    EXPECT_GT(root().yMax(), view().yMax());
    EXPECT_LT(root().yMin(), view().yMin());
    // A card standing above the list's own top: the list's top stops at the viewport's top.
    Engine::Vector3 raised = first->transform()->localPosition();
    raised.y += 400;
    first->transform()->SetLocalPosition(raised);
    JumpTo(page, 5001);
    EXPECT_NEAR(root().yMax(), view().yMax(), 0.01f);
}

}  // namespace
}  // namespace KyvGame::HeroBookTest
