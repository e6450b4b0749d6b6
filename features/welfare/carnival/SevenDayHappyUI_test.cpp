// The carnival window's featured-hero buttons.
#include "features/welfare/carnival/SevenDayHappyUI.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "features/heroes/book/HeroIllustratedBookPage.h"
#include "features/heroes/screens/HeroMainUI.h"
#include "features/welfare/WelfareTestUtil.h"
#include "features/welfare/carnival/SevenDayHappyDataMgr.h"

namespace KyvGame::WelfareTest {
namespace {

class CarnivalWindowTest : public WelfareFixture {
protected:
    void TearDown() override {
        SevenDayHappyDataMgr::Instance().OnRoleLogout();
        WelfareFixture::TearDown();
    }
    // The hero the picture-book page was asked to show.
    static uint32_t JumpedHero(HeroMainUI& ui) {
        auto* book = ui.SwitchMgr() ? ui.SwitchMgr()->GetChildPage<HeroIllustratedBookPage>() : nullptr;
        return book ? book->JumpedHeroId() : 0;
    }
};

TEST_F(CarnivalWindowTest, EachPanelsFeaturedHeroButtonShowsItsHeroInThePictureBook) {
    struct Case {
        uint32_t activity;
        uint32_t hero;
    };
    for (const Case& c : {Case{SevenDayHappyUI::SevenActivity, SevenDayHappyUI::kFeaturedHero},
                          Case{SevenDayHappyUI::FourteenActivity, SevenDayHappyUI::kFeaturedHeroSec}}) {
        SCOPED_TRACE(c.activity);
        SevenDayHappyUI* ui = ShopFixture::Open<SevenDayHappyUI>();
        ASSERT_NE(ui, nullptr);
        Engine::Button* btn = ui->Panel(c.activity).m_btnShowHero.get();
        ASSERT_NE(btn, nullptr);
        btn->onClick.Invoke();
        Frames(2);
        HeroMainUI* hero = Window<HeroMainUI>();
        ASSERT_NE(hero, nullptr);
        EXPECT_EQ(hero->CurPageType(), static_cast<HeroSubType>(SevenDayHappyUI::kHeroPageIllustratedBook));
        EXPECT_EQ(JumpedHero(*hero), c.hero);
        hero->Close();
        ui->Close();
        Frame();
    }
}

}  // namespace
}  // namespace KyvGame::WelfareTest
