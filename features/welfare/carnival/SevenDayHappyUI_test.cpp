// The carnival window's featured-hero buttons.
#include "features/welfare/carnival/SevenDayHappyUI.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/ui/RectTransform.h"
#include "features/heroes/book/HeroIllustratedBookPage.h"
#include "features/heroes/screens/HeroMainUI.h"
#include "features/welfare/WelfareTestUtil.h"
#include "features/welfare/carnival/SevenDayHappyDataMgr.h"
#include "protocol/schema/Result.h"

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

TEST_F(CarnivalWindowTest, EachPanelHasAHiddenBoxTipThatListsABoxAtItsBarPlace) {
    SevenDayHappyUI* ui = ShopFixture::Open<SevenDayHappyUI>();
    ASSERT_NE(ui, nullptr);
    SevenDayHappyBoxTip* tip = ui->Panel(SevenDayHappyUI::SevenActivity).boxTip;
    ASSERT_NE(tip, nullptr);
    ASSERT_NE(ui->Panel(SevenDayHappyUI::FourteenActivity).boxTip, nullptr);
    EXPECT_FALSE(Shown(tip->gameObject()));

    net::CSBootyAwardList list;
    list.AwardItemCnt = 2;
    for (int i = 0; i < 2; ++i) {
        list.AwardItem[static_cast<size_t>(i)].AwardItemType = 2;
        list.AwardItem[static_cast<size_t>(i)].AwardItemCnt = 10 * (i + 1);
    }
    tip->SetValue(&list, 2);
    ASSERT_EQ(tip->Rewards().size(), 2u);
    EXPECT_EQ(TextOf(tip->Rewards()[1]->m_textNum.get()), "20");
    auto* arrow = dynamic_cast<Engine::RectTransform*>(tip->m_imgArrow.get());
    ASSERT_NE(arrow, nullptr);
    EXPECT_FLOAT_EQ(arrow->anchoredPosition().x, 29);
    // Past the sixth box the arrow keeps its last place.
    tip->SetValue(&list, 7);
    EXPECT_FLOAT_EQ(arrow->anchoredPosition().x, 29);
    tip->SetValue(nullptr, 0);
    EXPECT_EQ(tip->Rewards().size(), 2u);

    tip->Show(true);
    ui->OnHidden();
    EXPECT_FALSE(Shown(tip->gameObject()));
    ui->Close();
    Frame();
}

}  // namespace
}  // namespace KyvGame::WelfareTest
