#include "features/profile/fashion/StyleFashionPage.h"

#include <gtest/gtest.h>

#include "core/text/TextConfigMgr.h"
#include "features/profile/ProfileTestUtil.h"
#include "features/profile/fashion/StyleTitlePage.h"
#include "features/profile/fashion/StyleUI.h"

namespace KyvGame::ProfileTest {
namespace {

class StyleFashionPageTest : public ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        StyleDataMgr::Instance().OnRoleLogout();
        StyleDataMgr::Instance().FashionData().UpdateFashionData(nullptr);
        Player().BodyType = 1;
    }
    void TearDown() override {
        StyleDataMgr::Instance().OnRoleLogout();
        ProfileFixture::TearDown();
    }
    StyleFashionPage* HostPage() {
        StyleUI::Open(StylePageType::Title);
        Frame();
        StyleUI* ui = Window<StyleUI>();
        return ui ? ui->CreateWidgetByType<StyleFashionPage>(ui->m_tfActivityNodeContent.get()) : nullptr;
    }
    static StyleFashionPageFashionItem* ItemOf(StyleFashionPage& page, uint32_t id) {
        for (auto* item : page.Items())
            if (item->GetFashionID() == id) return item;
        return nullptr;
    }
};

TEST_F(StyleFashionPageTest, AFashionShownOnceAffordableIsListedWithItsRedPointAndOnlyTheActivateButton) {
    Player().Gold = 0;
    StyleFashionPage* page = HostPage();
    ASSERT_NE(page, nullptr);
    page->OnPageShowed(0, 1);
    EXPECT_EQ(page->DataList().size(), 2u);
    EXPECT_EQ(ItemOf(*page, 9003), nullptr);
    // Nothing owned and nothing to pay with: the default cloth shows no button.
    EXPECT_FALSE(Shown(page->m_btnActive.get()) || Shown(page->m_btnWear.get()) || Shown(page->m_btnUnload.get()));
    Player().Gold = 500;
    page->OnPageShowed(0, 1);
    ASSERT_EQ(page->DataList().size(), 3u);
    StyleFashionPageFashionItem* mantle = ItemOf(*page, 9003);
    ASSERT_NE(mantle, nullptr);
    EXPECT_TRUE(Shown(mantle->m_tfRedPoint.get()));
    EXPECT_TRUE(Shown(mantle->m_goLock.get()));
    page->UpdatePageSelectData(9003, mantle, false);
    EXPECT_TRUE(Shown(page->m_btnActive.get()));
    EXPECT_FALSE(Shown(page->m_btnWear.get()));
    EXPECT_EQ(TextOf(page->m_textGetWay.get()), "Bought for 500 gold.");
    // A selection outside the created rows clears the texts.
    page->UpdatePageSelectData(4444, nullptr, false);
    EXPECT_TRUE(TextOf(page->m_textGetWay.get()).empty());
    EXPECT_FALSE(Shown(page->m_btnActive.get()));
}

TEST_F(StyleFashionPageTest, TheFightChangePopupShowsTheActivatedFashionsBonuses) {
    StyleDataMgr::Instance().LastActiveFashionID = 9002;
    FashionFightChangeUI::Open(100, 250);
    Frame();
    FashionFightChangeUI* ui = Window<FashionFightChangeUI>();
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(ui->AttrRows().size(), 2u);
    EXPECT_EQ(TextOf(ui->AttrRows()[0]->m_textValue.get()), "+120");
    EXPECT_EQ(TextOf(ui->AttrRows()[1]->m_textValue.get()), "+5%");
    Press(ui->m_btnClose.get());
    Frame();
    EXPECT_EQ(Window<FashionFightChangeUI>(), nullptr);
}

TEST_F(StyleFashionPageTest, ATitleWithoutDurationShowsTheForeverText) {
    StyleUI::Open(StylePageType::Title);
    Frame();
    StyleUI* ui = Window<StyleUI>();
    ASSERT_NE(ui, nullptr);
    auto* page = ui->Switch()->GetChildPage<StyleTitlePage>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->SelectedID(), 101u);
    EXPECT_EQ(TextOf(page->m_textTimeDesc.get()), G::R(StyleTitlePage::kTextTimeDesc, TextConfigMgr::Instance().GetText(20080015)));
    // The one sample title is of page type 1: the growth tab exists beside all, the others do not.
    EXPECT_EQ(page->ShownTabs(), (std::vector<int32_t>{0, 1}));
}

}  // namespace
}  // namespace KyvGame::ProfileTest
