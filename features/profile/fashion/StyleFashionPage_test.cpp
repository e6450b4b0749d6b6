/*
 * Opens real windows on sample config and checks what they show, for the fashion page, its popup
 * and the title page that shares the style window. Windows appear and close with a frame's delay,
 * so Frame follows an opening or a close before the result is looked up. The sample fashions are
 * 9001, the default cloth, 9002, which has two bonuses, and 9003, which is listed once it can be
 * paid for. Tests that alter shared title data put it back through a local Restore object.
 */
#include "features/profile/fashion/StyleFashionPage.h"

#include <gtest/gtest.h>

#include "config/schema/Head.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/text/TextConfigMgr.h"
#include "features/profile/ProfileTestUtil.h"
#include "features/profile/fashion/StyleFashionUI.h"
#include "features/profile/fashion/StyleTitlePage.h"
#include "ui/common/RewardItem.h"
#include "ui/framework/kit/KitTypes.h"
#include "ui/framework/kit/UIEffectGo.h"
#include "features/profile/fashion/StyleUI.h"

namespace KyvGame::ProfileTest {
namespace {

// Starts from a player who owns no fashion. StyleDataMgr is a singleton that outlives a test, so
// it is reset before and after.
class StyleFashionPageTest : public ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        StyleDataMgr::Instance().OnRoleLogout();
        // Null data leaves nothing owned, which is why the default cloth counts as neither active
        // nor wearable below.
        StyleDataMgr::Instance().FashionData().UpdateFashionData(nullptr);
        Player().BodyType = 1;
    }
    void TearDown() override {
        StyleDataMgr::Instance().OnRoleLogout();
        ProfileFixture::TearDown();
    }
    // Opens the style window merely to have a live parent, then creates a fashion page under its
    // content node. The tests call OnPageShowed themselves to fill the list. Returns null if the
    // window did not open.
    StyleFashionPage* HostPage() {
        StyleUI::Open(StylePageType::Title);
        Frame();
        StyleUI* ui = Window<StyleUI>();
        return ui ? ui->CreateWidgetByType<StyleFashionPage>(ui->m_tfActivityNodeContent.get()) : nullptr;
    }
    // Null means that no created cell shows this id.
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
    // Fills the list and selects the default cloth, whose buttons are checked below.
    page->OnPageShowed(0, 1);
    EXPECT_EQ(page->DataList().size(), 2u);
    EXPECT_EQ(ItemOf(*page, 9003), nullptr);
    // Nothing owned and nothing to pay with: the default cloth shows no button.
    EXPECT_FALSE(Shown(page->m_btnActive.get()) || Shown(page->m_btnWear.get()) || Shown(page->m_btnUnload.get()));
    // The change of gold alone does not touch the list; the second OnPageShowed rebuilds it, and
    // 9003 now passes the condition.
    Player().Gold = 500;
    page->OnPageShowed(0, 1);
    ASSERT_EQ(page->DataList().size(), 3u);
    StyleFashionPageFashionItem* mantle = ItemOf(*page, 9003);
    ASSERT_NE(mantle, nullptr);
    EXPECT_TRUE(Shown(mantle->m_tfRedPoint.get()));
    EXPECT_TRUE(Shown(mantle->m_goLock.get()));
    // Passes the cell along with its id, as a click would.
    page->UpdatePageSelectData(9003, mantle, false);
    EXPECT_TRUE(Shown(page->m_btnActive.get()));
    EXPECT_FALSE(Shown(page->m_btnWear.get()));
    EXPECT_EQ(TextOf(page->m_textGetWay.get()), "花费500金币购买。");
    // A selection outside the created rows clears the texts.
    page->UpdatePageSelectData(4444, nullptr, false);
    EXPECT_TRUE(TextOf(page->m_textGetWay.get()).empty());
    // The texts went empty because no cell shows 4444; the button goes because the id is not in
    // the data list either.
    EXPECT_FALSE(Shown(page->m_btnActive.get()));
}

TEST_F(StyleFashionPageTest, TheFightChangePopupShowsTheActivatedFashionsBonuses) {
    // Set before opening, since the popup reads the fashion id from here and not from its
    // arguments.
    StyleDataMgr::Instance().LastActiveFashionID = 9002;
    FashionFightChangeUI::Open(100, 250);
    Frame();
    FashionFightChangeUI* ui = Window<FashionFightChangeUI>();
    ASSERT_NE(ui, nullptr);
    // Fashion 9002 has two bonuses with a DataType, one a plain number and one a percentage.
    ASSERT_EQ(ui->AttrRows().size(), 2u);
    EXPECT_EQ(TextOf(ui->AttrRows()[0]->m_textValue.get()), "+120");
    EXPECT_EQ(TextOf(ui->AttrRows()[1]->m_textValue.get()), "+5%");
    Press(ui->m_btnClose.get());
    Frame();
    EXPECT_EQ(Window<FashionFightChangeUI>(), nullptr);
}

// Follows the normal way in: the host window shows the page, the page asks for the worn cloth and,
// with nothing worn, gets 9001.
TEST_F(StyleFashionPageTest, TheHostWindowShowsThePageAndMarksItWhileItIsOpen) {
    StyleFashionUI::Open();
    Frame();
    StyleFashionUI* ui = Window<StyleFashionUI>();
    ASSERT_NE(ui, nullptr);
    StyleFashionPage* page = ui->Page();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->Visible());
    EXPECT_TRUE(StyleDataMgr::Instance().IsInStyleFashionPage) << "a rise now opens the fashion popup";
    EXPECT_EQ(page->SelectedID(), 9001u) << "it opens on the worn, here the default, cloth";
    EXPECT_FALSE(page->DataList().empty());
    Press(ui->m_btnClose.get());
    Frame();
    EXPECT_EQ(Window<StyleFashionUI>(), nullptr);
    // The mark must go with the window, or a later rise would still be treated as one on the
    // fashion page.
    EXPECT_FALSE(StyleDataMgr::Instance().IsInStyleFashionPage);
}

TEST_F(StyleFashionPageTest, ThePopupsEffectsAndTheTitlePreviewSortOnTheirOwnLayers) {
    // The sorting layers are kit components of the templates.
    WukGame::RegisterKitTypes();
    FashionFightChangeUI::Open(100, 250);
    Frame();
    FashionFightChangeUI* ui = Window<FashionFightChangeUI>();
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(ui->m_effectSortingTop, nullptr);
    ASSERT_NE(ui->m_effectSortingBottom, nullptr);
    ASSERT_NE(ui->m_effectTop, nullptr);
    ASSERT_NE(ui->m_effectBottom, nullptr);
    // The null checks above would pass even with the two layers swapped; these comparisons tie
    // each effect to the layer of its own node.
    EXPECT_EQ(ui->m_effectTop->BoundSortingLayer(), ui->m_effectSortingTop.get());
    EXPECT_EQ(ui->m_effectBottom->BoundSortingLayer(), ui->m_effectSortingBottom.get());
    Press(ui->m_btnClose.get());
    StyleUI::Open(StylePageType::Title);
    Frame();
    StyleUI* style = Window<StyleUI>();
    ASSERT_NE(style, nullptr);
    auto* titles = style->Switch()->GetChildPage<StyleTitlePage>();
    ASSERT_NE(titles, nullptr);
    ASSERT_NE(titles->m_effLayerTitle, nullptr);
    EXPECT_NE(titles->m_effLayerTitle->CachedCanvas(), nullptr) << "reset at bind against the page's canvas";
}

TEST_F(StyleFashionPageTest, ATitleWithoutDurationShowsTheForeverText) {
    StyleUI::Open(StylePageType::Title);
    Frame();
    StyleUI* ui = Window<StyleUI>();
    ASSERT_NE(ui, nullptr);
    auto* page = ui->Switch()->GetChildPage<StyleTitlePage>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->SelectedID(), 101u);
    // Text 20080015 is put into the page's duration format, so the check follows the text table
    // instead of a fixed string.
    EXPECT_EQ(TextOf(page->m_textTimeDesc.get()), G::R(StyleTitlePage::kTextTimeDesc, TextConfigMgr::Instance().GetText(20080015)));
    // The one sample title is of page type 1: the growth tab exists beside all, the others do not.
    EXPECT_EQ(page->ShownTabs(), (std::vector<int32_t>{0, 1}));
}

// A tab whose titles cannot show lists nothing and selects nothing: the title image is hidden, both texts
// are empty, the wear and unlock buttons are hidden and the window's panel is told of no title.
TEST_F(StyleFashionPageTest, ATabWithoutTitlesToShowSelectsNothingAndClearsThePreview) {
    // A reference to the manager's own list, so assigning to it changes what the page reads.
    std::vector<HeadItemPtr>& titles = HeadDataMgr::Instance().ListTitleFrame();
    // Puts the saved copy back in its destructor. A failed ASSERT returns from the test at once,
    // and the list is restored on that path as well.
    struct Restore {
        std::vector<HeadItemPtr>& list;
        std::vector<HeadItemPtr> kept;
        ~Restore() { list = kept; }
    } restore{titles, titles};
    // Opened with the original titles, so the test starts from a selected title and a filled
    // preview; otherwise the empty state at the end would prove little.
    StyleUI::Open(StylePageType::Title);
    Frame();
    StyleUI* ui = Window<StyleUI>();
    ASSERT_NE(ui, nullptr);
    auto* page = ui->Switch()->GetChildPage<StyleTitlePage>();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->ShownTabs(), (std::vector<int32_t>{0, 1}));
    ASSERT_EQ(page->SelectedID(), 101u);
    EXPECT_TRUE(Shown(page->m_imgChenghao.get()));
    EXPECT_FALSE(TextOf(page->m_textTimeDesc.get()).empty());
    EXPECT_TRUE(Shown(page->m_btnUnlock.get()) || Shown(page->m_btnChange.get()) || Shown(page->m_btnUnwear.get()));
    // The growth tab's title is replaced by one that never shows.
    ASSERT_FALSE(restore.kept.empty());
    ASSERT_NE(restore.kept[0]->m_titleConfig, nullptr);
    // Has a valid page type, so the tab itself is not what excludes it; it is not owned, and its
    // display type keeps it out of the list.
    ResDef::TitleConfig never;
    never.TitleID = 102;
    never.PageType = 1;
    never.DisplayType = 2;
    auto hidden = std::make_shared<PlayerHeadItemParam>(HeadUIType::Title_IconPage, 102, false);
    hidden->m_titleConfig = &never;
    titles = {hidden};
    // Records the name and whether a list came with it. The listener is added after the window has
    // opened, so the events of the first selection are not counted.
    std::vector<std::pair<std::string, bool>> told;
    GameEvent::AddListener(IStyleUI_Event::UpdateStyleUIAttrList(),
                           EventListener::Callable(this, [&told](const std::string& name, const std::vector<const ResDef::ResAttrImpactData*>* attrs) {
                               told.emplace_back(name, attrs != nullptr);
                           }));
    // Switching the tab makes the page read the replaced list, which it has not looked at since
    // the swap.
    page->Switch()->TabOnClick(page->Switch()->GetTabById(static_cast<int>(StyleTitlePageType::Growth)));
    EXPECT_TRUE(page->DataList().empty());
    EXPECT_EQ(page->SelectedID(), StyleTitlePage::INVALID_ID_VALUE);
    EXPECT_FALSE(Shown(page->m_imgChenghao.get()));
    EXPECT_TRUE(TextOf(page->m_textActiveDesc.get()).empty());
    EXPECT_TRUE(TextOf(page->m_textTimeDesc.get()).empty());
    EXPECT_FALSE(Shown(page->m_btnChange.get()));
    EXPECT_FALSE(Shown(page->m_btnUnlock.get()));
    EXPECT_FALSE(Shown(page->m_goItemCost.get()));
    EXPECT_FALSE(Shown(page->m_goCurrencyCost.get()));
    // Exactly one event is expected: an empty name with a null list. A second event, or an empty
    // list in place of null, would fail.
    EXPECT_EQ(told, (std::vector<std::pair<std::string, bool>>{{"", false}}));
}

// A title unlocked with an item shows that item in the cost area without its count; a title of another
// kind of unlock shows no cost.
TEST_F(StyleFashionPageTest, AnItemTitleShowsItsUnlockItemWithoutACount) {
    // The item is shared with the manager, so a config set on it is what the page sees.
    const HeadItemPtr title = HeadDataMgr::Instance().GetTitleItem(101);
    ASSERT_TRUE(title && title->m_titleConfig);
    const ResDef::TitleConfig* sample = title->m_titleConfig;
    // The configs made below live no longer than this test, so the item must get its own config
    // back however the test ends.
    struct Restore {
        const HeadItemPtr& title;
        const ResDef::TitleConfig* kept;
        ~Restore() { title->m_titleConfig = kept; }
    } restore{title, sample};
    ASSERT_EQ(sample->ActiveType, 1);
    // The sample title's unlock changed: (kind, count).
    const auto like = [sample](ResDef::TitleConfig& c, int32_t activeType, int32_t count) {
        c.TitleID = sample->TitleID;
        c.PageType = sample->PageType;
        c.TitleIcon = sample->TitleIcon;
        c.ActiveDesc = sample->ActiveDesc;
        c.ActiveType = activeType;
        c.ActiveParam = sample->ActiveParam;
        c.ActiveParam[1] = count;
    };
    ResDef::TitleConfig five, byRank;
    like(five, 1, 5);
    // Kind 2 keeps the goods id 1001 in its parameters, which shows that the kind decides about
    // the cost area and not the presence of an item.
    like(byRank, 2, 1);
    StyleUI::Open(StylePageType::Title);
    Frame();
    StyleUI* ui = Window<StyleUI>();
    ASSERT_NE(ui, nullptr);
    auto* page = ui->Switch()->GetChildPage<StyleTitlePage>();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->SelectedID(), 101u);
    ASSERT_NE(page->CostItem(), nullptr);
    EXPECT_EQ(page->CostItem()->transform()->parent(), page->m_goRewardParent.get());
    struct Case {
        const ResDef::TitleConfig* config;
        bool itemCost;
    };
    // The sample title (goods 1001, one of them), the same asking five, and one won by rank.
    for (const Case& c : {Case{sample, true}, Case{&five, true}, Case{&byRank, false}}) {
        title->m_titleConfig = c.config;
        // Reads the swapped config again for the title already selected, so no new selection is
        // needed.
        page->UpdateSelectInfo();
        // Adds the count to a failure message: 1, 5 and 1 for the three cases.
        SCOPED_TRACE(c.config->ActiveParam[1]);
        EXPECT_EQ(Shown(page->m_goItemCost.get()), c.itemCost);
        EXPECT_FALSE(Shown(page->m_goCurrencyCost.get()));
        EXPECT_TRUE(Shown(page->m_btnUnlock.get())) << "not unlocked yet";
        // With the cost area hidden, what its item holds is left unchecked.
        if (!c.itemCost) continue;
        EXPECT_EQ(page->CostItem()->Data().ItemId, 1001);
        // The count is still in the item's data, 5 in the second case; it is just not drawn.
        EXPECT_EQ(page->CostItem()->Data().Num, c.config->ActiveParam[1]);
        EXPECT_FALSE(Shown(page->CostItem()->m_textNum)) << "the count is hidden";
    }
}

}  // namespace
}  // namespace KyvGame::ProfileTest
