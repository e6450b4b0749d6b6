// The atlas windows over the stand-in game server: the gallery opens on the first profession with a
// red dot, a portrait opens the step window, whose button activates at the grading's first star and
// raises one star at a time, and the bonus window lists what the activated rows give.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "config/schema/Hero.h"
#include "config/schema/Param.h"
#include "core/text/TextConfigMgr.h"
#include "engine/ui/RectTransform.h"
#include "features/heroes/book/HeroBookLoopbackFixture.h"
#include "features/heroes/book/HeroBookUi.h"
#include "features/heroes/book/HeroDrawAtlasDataMgr.h"
#include "features/heroes/book/HeroDrawAtlasUI.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/HeroGrowth.h"
#include "protocol/schema/catalogue.h"
#include "testing/gameserver/PlayerModel.h"
#include "ui/common/AttrHelper.h"
#include "ui/framework/SwitchPageMgr.h"
#include "ui/framework/UIManager.h"

namespace KyvGame::HeroBookTest {
namespace {

using net::netMacros;
using ResDef::FuncType;

class HeroDrawAtlasWindowTest : public BookClientFixture {
protected:
    bool ShowsText(UIWindowBase* w, const std::string& part) {
        const auto texts = TextsOf(w ? w->gameObject() : nullptr);
        return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.find(part) != std::string::npos; });
    }
    template <class T>
    T* Open() {
        Mgr().ShowWindowAsync<T>(nullptr, false, false);
        Until([] { return Window<T>() != nullptr; });
        return Mgr().GetWindow<T>();
    }
    std::vector<uint32_t> Shown(HeroDrawAtlasUI* w) {
        std::vector<uint32_t> ids;
        for (auto* item : w->Items())
            if (item->Hero() && item->gameObject()->activeSelf()) ids.push_back(item->Hero()->HeroID);
        return ids;
    }
    // A viewport of 300, narrower than a strip of three portraits.
    static void NarrowViewport(HeroDrawAtlasUI* w) {
        auto* scroll = Engine::RectTransform::Of(w->m_scrollView->transform());
        scroll->SetSizeDelta({300, scroll->sizeDelta().y});
    }
    HeroDrawAtlasSureUI* Step(HeroDrawAtlasUI* w, uint32_t heroId) {
        for (auto* item : w->Items())
            if (item->Hero() && item->Hero()->HeroID == heroId) item->m_btnLiHui->onClick.Invoke();
        Until([this] { return Mgr().GetWindow<HeroDrawAtlasSureUI>() != nullptr && Mgr().GetWindow<HeroDrawAtlasSureUI>()->m_heroCfg; });
        return Mgr().GetWindow<HeroDrawAtlasSureUI>();
    }
};

TEST_F(HeroDrawAtlasWindowTest, OpensOnTheFirstProfessionWithADotAndSwitchesTabs) {
    HeroDrawAtlasUI* w = Open<HeroDrawAtlasUI>();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->Tabs().size(), 3u);
    EXPECT_EQ(w->CurProfession(), 1u);
    EXPECT_TRUE(w->Tabs()[0]->IsSelect());
    EXPECT_EQ(Shown(w), (std::vector<uint32_t>{1011, 1001, 2001}));
    // Only the collected hero carries the marker, and every portrait is grey before activation.
    EXPECT_TRUE(w->Items()[1]->m_goCanStarUP->activeSelf());
    EXPECT_FALSE(w->Items()[0]->m_goCanStarUP->activeSelf());
    EXPECT_EQ(w->Items()[1]->m_textCanStarUp->text(), G::R(HeroPlanDrawAtlasLiHuiItem::kTextCanActive));
    w->OnClickSwitchRaceTab(2);
    EXPECT_EQ(w->CurProfession(), 2u);
    EXPECT_TRUE(w->Tabs()[1]->IsSelect());
    EXPECT_FALSE(w->Tabs()[0]->IsSelect());
    EXPECT_EQ(Shown(w), (std::vector<uint32_t>{1002, 1012, 2002}));
    EXPECT_STREQ(HeroDrawAtlasUI::ProfessionIcon(2), "hj_icon_qi");
    EXPECT_STREQ(HeroDrawAtlasUI::ProfessionIcon(9), "");
}

TEST_F(HeroDrawAtlasWindowTest, StepWindowActivatesAtTheFirstStarThenRaisesToTheHighest) {
    HeroDrawAtlasUI* atlas = Open<HeroDrawAtlasUI>();
    ASSERT_NE(atlas, nullptr);
    HeroDrawAtlasSureUI* w = Step(atlas, 1001);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(ShowsText(w, G::R(HeroDrawAtlasSureUI::kTextActive)));
    // Not activated: from 0 to the first row's values (atk 10, hp 100).
    ASSERT_EQ(w->Rows().size(), 2u);
    EXPECT_EQ(w->Rows()[0]->m_textBefore->text(), "0");
    EXPECT_EQ(w->Rows()[0]->m_textAfter->text(), "10");
    w->m_btnHeroUp->onClick.Invoke();
    ASSERT_TRUE(Until([&] { return HeroDrawAtlasDataMgr::Instance().GetCurActiveStar(1001) == 2; }));
    EXPECT_EQ(LastRequest(netMacros::CS_CMD_HERO_TUJIAN_ACTIVE_REQ)->Body->CSHeroTuJianActiveReq()->Star, 2u);
    Until([] { return false; }, 3);
    EXPECT_TRUE(ShowsText(w, G::R(HeroDrawAtlasSureUI::kTextUpStar)));
    EXPECT_EQ(w->Rows()[0]->m_textBefore->text(), "10");
    EXPECT_EQ(w->Rows()[0]->m_textAfter->text(), "20");
    w->m_btnHeroUp->onClick.Invoke();
    ASSERT_TRUE(Until([&] { return HeroDrawAtlasDataMgr::Instance().GetCurActiveStar(1001) == 3; }));
    EXPECT_EQ(LastRequest(netMacros::CS_CMD_HERO_TUJIAN_ACTIVE_REQ)->Body->CSHeroTuJianActiveReq()->Star, 3u);
    Until([] { return false; }, 3);
    // At the highest star its copies reached, below the grading's top: only the idle button.
    EXPECT_FALSE(w->m_btnHeroUp->sceneObject()->activeSelf());
    EXPECT_TRUE(w->m_btnNoHeroUp->sceneObject()->activeSelf());
    EXPECT_FALSE(w->IsMax());
    // The gallery followed the record: 1001 lit and without its marker.
    EXPECT_FALSE(atlas->Items()[1]->m_goCanStarUP->activeSelf());

    w->Close();
    HeroDrawAtlasAllAttrUI* bonus = Open<HeroDrawAtlasAllAttrUI>();
    ASSERT_NE(bonus, nullptr);
    ASSERT_EQ(bonus->Rows().size(), 2u);
    EXPECT_FALSE(bonus->m_goEmpty->activeSelf());
    EXPECT_TRUE(ShowsText(bonus, "20"));
}

TEST_F(HeroDrawAtlasWindowTest, BonusWindowWithNothingActivatedShowsItsEmptyNode) {
    HeroDrawAtlasAllAttrUI* bonus = Open<HeroDrawAtlasAllAttrUI>();
    ASSERT_NE(bonus, nullptr);
    EXPECT_TRUE(bonus->Rows().empty());
    EXPECT_TRUE(bonus->m_goEmpty->activeSelf());
}

// The strip's jump to the hero that can step: on opening after 0.3 s, on a tab switch after one
// update; the target is centred unless that leaves the viewport past either end of the strip. The
// viewport is made narrower than the strip of three, which then stays where the jump puts it.
TEST_F(HeroDrawAtlasWindowTest, TheStripJumpsToTheHeroThatCanStepAndStaysInsideItsEnds) {
    HeroDrawAtlasUI* w = Open<HeroDrawAtlasUI>();
    ASSERT_NE(w, nullptr);
    NarrowViewport(w);
    auto view = [w] { return BookWorldRect(w->m_tfViewport.get()); };
    auto strip = [w] { return BookWorldRect(w->m_tfContent.get()); };
    ASSERT_EQ(Shown(w), (std::vector<uint32_t>{1011, 1001, 2001}));
    // 0.2 s after opening the strip still starts at the viewport's left edge.
    Frames(12);
    EXPECT_NEAR(strip().x, view().x, 0.01f);
    Frames(10);
    // 1001, second of three, comes to the viewport's centre.
    const Engine::Rect target = BookWorldRect(w->Items()[1]->transform());
    EXPECT_NEAR(target.x + target.width / 2, view().x + view().width / 2, 0.01f);
    EXPECT_LT(strip().x, view().x - 1);
    // Profession 2 steps its first hero, 1002: centred it would leave the strip past the left edge.
    const float before = strip().x;
    w->OnClickSwitchRaceTab(2);
    EXPECT_FLOAT_EQ(strip().x, before) << "the jump waits for the next update";
    Frames(3);
    EXPECT_NEAR(strip().x, view().x, 0.01f);
}

// Hero 2001, the last of profession 1, is the only one collected: the strip stops at its right end.
class HeroDrawAtlasEndTest : public HeroDrawAtlasWindowTest {
protected:
    void SetUpClient() override {
        ASSERT_TRUE(LogInBareRole([](StandIn::PlayerModel& role) { role.AddHero(2001, 10, 1); })) << log().Text();
        ASSERT_TRUE(Until([] { return HeroPictureBookDataMgr::Instance().GetTuJianDataEntry(2001) != nullptr; }));
    }
};

TEST_F(HeroDrawAtlasEndTest, AJumpToTheLastPortraitStopsAtTheStripsRightEnd) {
    HeroDrawAtlasUI* w = Open<HeroDrawAtlasUI>();
    ASSERT_NE(w, nullptr);
    NarrowViewport(w);
    ASSERT_EQ(Shown(w), (std::vector<uint32_t>{1011, 1001, 2001}));
    Frames(25);
    const Engine::Rect view = BookWorldRect(w->m_tfViewport.get());
    const Engine::Rect strip = BookWorldRect(w->m_tfContent.get());
    EXPECT_NEAR(strip.xMax(), view.xMax(), 0.01f);
    EXPECT_LT(strip.x, view.x - 1);
}

// A portrait sits at its row's horizontal offset; the marker's effect is made once, only for a hero
// that can step.
TEST_F(HeroDrawAtlasWindowTest, PortraitsTakeTheirOffsetAndTheMarkerItsEffectOnce) {
    HeroDrawAtlasUI* w = Open<HeroDrawAtlasUI>();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(Shown(w), (std::vector<uint32_t>{1011, 1001, 2001}));
    Frames(5);
    auto x = [](HeroPlanDrawAtlasLiHuiItem* item) { return Engine::RectTransform::Of(item->m_imgLiHui->transform())->anchoredPosition().x; };
    auto effects = [](HeroPlanDrawAtlasLiHuiItem* item) { return item->m_tfEffect->childCount(); };
    EXPECT_FLOAT_EQ(x(w->Items()[1]), 12.5f);
    EXPECT_FLOAT_EQ(x(w->Items()[0]), 0.0f);
    EXPECT_EQ(effects(w->Items()[1]), 1);
    EXPECT_EQ(effects(w->Items()[0]), 0);
    // A refresh starts from 0 again and makes no second effect.
    auto* rt = Engine::RectTransform::Of(w->Items()[1]->m_imgLiHui->transform());
    rt->SetAnchoredPosition({99, rt->anchoredPosition().y});
    w->UpdatePage();
    Frames(5);
    EXPECT_FLOAT_EQ(x(w->Items()[1]), 12.5f);
    EXPECT_EQ(effects(w->Items()[1]), 1);
}

// A hero whose activated star is its grading's highest: the step window in its max form.
class HeroDrawAtlasMaxTest : public HeroDrawAtlasWindowTest {
protected:
    void SetUpClient() override {
        ASSERT_TRUE(LogInBareRole([](StandIn::PlayerModel& role) {
            role.AddHero(2001, 10, 4);
            role.Feature("picbook")["2001"] = {{"max", 4}, {"cur", 4}, {"award", 1}};
        })) << log().Text();
        ASSERT_TRUE(Until([] {
            const auto* e = HeroPictureBookDataMgr::Instance().GetTuJianDataEntry(2001);
            return e != nullptr && e->CurAciveStar == 4;
        }));
    }
};

TEST_F(HeroDrawAtlasMaxTest, AtTheGradingsHighestStarTheStepWindowShowsItsMaxForm) {
    HeroDrawAtlasUI* atlas = Open<HeroDrawAtlasUI>();
    ASSERT_NE(atlas, nullptr);
    HeroDrawAtlasSureUI* w = Step(atlas, 2001);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->IsMax());
    EXPECT_TRUE(w->m_goMax->activeSelf());
    EXPECT_FALSE(w->m_goArrow->activeSelf());
    EXPECT_FALSE(w->m_tfStarAfter->sceneObject()->activeSelf());
    EXPECT_FALSE(w->m_btnHeroUp->sceneObject()->activeSelf());
    EXPECT_FALSE(w->m_btnNoHeroUp->sceneObject()->activeSelf());
    // The row at star 4 (40 and 400), before and after alike, the after text hidden.
    ASSERT_EQ(w->Rows().size(), 2u);
    EXPECT_EQ(w->Rows()[0]->m_textBefore->text(), "40");
    EXPECT_EQ(w->Rows()[1]->m_textBefore->text(), "400");
    for (auto* row : w->Rows()) {
        EXPECT_EQ(row->m_textBefore->text(), row->m_textAfter->text());
        EXPECT_FALSE(row->m_textAfter->sceneObject()->activeSelf());
        EXPECT_FALSE(row->m_goArrow->activeSelf());
    }
}

}  // namespace
}  // namespace KyvGame::HeroBookTest
