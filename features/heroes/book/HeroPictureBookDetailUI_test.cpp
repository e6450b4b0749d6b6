// The picture-book detail window: the rows' states for a collection entry, show-only mode, and a
// row activated over loopback through its button.
#include "features/heroes/book/HeroPictureBookDetailUI.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "features/heroes/book/HeroBookLoopbackFixture.h"
#include "features/heroes/book/HeroBookTestUtil.h"
#include "features/heroes/book/HeroPictureBookNetMgr.h"
#include "features/heroes/book/HeroPictureBookPage.h"
#include "features/heroes/screens/HeroDetailPage.h"
#include "features/heroes/screens/HeroMainUI.h"
#include "config/mgr/HeroConfigMgr.h"
#include "config/schema/Hero.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "ui/common/StarItemGroup.h"
#include "ui/framework/kit/UIClipEffectMgr.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "config/schema/Attribute.h"
#include "protocol/schema/HeroData.h"
#include "protocol/schema/catalogue.h"

namespace KyvGame::HeroBookTest {
namespace {

using net::netMacros;

// The entry has star 2 activated and 4 as its highest. Row 3 is 2 + 1 and not above 4, so it alone
// gets the button; row 4 is inside the limit but two steps ahead, and row 5 is outside it.
// Show-only mode locks even row 2, which the same entry unlocks otherwise, and a null entry stands
// for a hero not collected.
TEST(TuJianRowStateTest, OnlyTheNextRowWithinTheHighestStarCanBeActivated) {
    net::CSHeroTuJianEntry e;
    e.MaxStar = 4;
    e.CurAciveStar = 2;
    struct Case {
        const char* what;
        uint32_t star;
        const net::CSHeroTuJianEntry* entry;
        bool onlyShow, locked, button;
        float alpha;
    };
    const std::vector<Case> cases = {
        {"activated row", 2, &e, false, false, false, 1.0f},
        {"the next row", 3, &e, false, false, true, 0.5f},
        {"behind the next row", 4, &e, false, true, false, 1.0f},
        {"beyond the highest star", 5, &e, false, true, false, 1.0f},
        {"show-only mode", 2, &e, true, true, false, 1.0f},
        {"not collected", 2, nullptr, false, true, false, 1.0f},
    };
    for (const Case& c : cases) {
        const TuJianRowState s = TuJianRowStateOf(c.star, c.entry, c.onlyShow);
        EXPECT_EQ(s.locked, c.locked) << c.what;
        // The picture is black exactly when the row is locked. The half transparent row 3
        // therefore stays white, which keeps it apart from the locked rows behind it.
        EXPECT_EQ(s.black, c.locked) << c.what;
        EXPECT_EQ(s.activeBtn, c.button) << c.what;
        EXPECT_FLOAT_EQ(s.alpha, c.alpha) << c.what;
    }
}

// Opens the window through the window manager of the loopback client fixture. Opening is
// asynchronous, so tests pump until a condition holds and only then read the window.
class PictureBookDetailTest : public BookClientFixture {
protected:
    // The tabs' icons of the summoning pool's view.
    void SetUpTables() override { UseSprites({"Ysxq_icon_py", "Ysxq_icon_py2", "yxtj_icon_xx", "yxtj_icon_xx02"}); }
    bool PumpUntil(const std::function<bool()>& done) { return Until(done); }
    void Frame() { Frames(1); }
    // Returns the window on its picture page, or null when it never appeared, which is why callers
    // assert the result first.
    HeroPictureBookDetailUI* OpenFor(uint32_t heroId, bool onlyShow) {
        Mgr().ShowWindowAsync<HeroPictureBookDetailUI>(nullptr, false, false);
        PumpUntil([this] { return Mgr().GetWindow<HeroPictureBookDetailUI>() != nullptr; });
        HeroPictureBookDetailUI* ui = Mgr().GetWindow<HeroPictureBookDetailUI>();
        if (ui == nullptr) return nullptr;
        auto entry = std::make_shared<HeroDataEntry>();
        entry->UpdateNoActiveHero(heroId, 1, 1, false);
        // InitUI comes before the page switch, so the picture page is shown with its hero already
        // set. Quality 3 with profession 0 matters in list mode, where it selects the heroes to
        // page through; show-only mode leaves that list empty.
        ui->InitUI(3, 0, entry, onlyShow);
        ui->SwitchMgr()->SwichPage(static_cast<int>(HeroPictureBookDetailPageType::Picture));
        Frame();
        return ui;
    }
};

TEST_F(PictureBookDetailTest, ShowOnlyModeLocksEveryRowAndSelectsTheFirst) {
    HeroPictureBookDetailUI* ui = OpenFor(1001, true);
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(ui->HeroList().empty());
    EXPECT_FALSE(ui->m_btnLeft->sceneObject()->activeSelf());
    EXPECT_FALSE(ui->m_btnRight->sceneObject()->activeSelf());
    EXPECT_FALSE(ui->PictureTabRed());
    HeroPictureBookDetailPage* page = ui->PicturePage();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Items().size(), 4u);
    // The selected level is a star and not an index: the first row belongs to star 2.
    EXPECT_EQ(page->SelectedLevel(), 2u);
    for (HeroPictureTuJianItem* item : page->Items()) {
        EXPECT_TRUE(item->m_goLock->activeSelf()) << item->Star();
        EXPECT_FALSE(item->m_btnActive->sceneObject()->activeSelf()) << item->Star();
        ASSERT_NE(item->EffectWidget(), nullptr) << "the activate button holds a clipped effect node";
        EXPECT_EQ(item->EffectWidget()->ClipScrollRect(), page->m_scrollRect.get()) << "clipped by the strip's scroll view";
    }
    EXPECT_TRUE(page->Scrolled());
    // The first row selected: no row before it, not even the hidden row template.
    auto* strip = Engine::RectTransform::Of(page->m_rectContent.get());
    ASSERT_NE(strip, nullptr);
    // The offset is the number of rows before the selected one times a row's width, so 0 for the
    // first. If the hidden template counted as a row, the strip would stand one width off.
    EXPECT_FLOAT_EQ(strip->anchoredPosition().x, 0.0f);
    // The total up to row 2: its own effects.
    EXPECT_EQ(page->AttrItems().size(), 2u);
}

// The strip's offset for a row, the rows before it times a row's width, brings that row to where the
// first row stands unscrolled: later rows come into view.
TEST_F(PictureBookDetailTest, TheStripsOffsetBringsTheSelectedRowWhereTheFirstStands) {
    HeroPictureBookDetailUI* ui = OpenFor(1001, true);
    ASSERT_NE(ui, nullptr);
    HeroPictureBookDetailPage* page = ui->PicturePage();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Items().size(), 4u);
    auto* strip = Engine::RectTransform::Of(page->m_rectContent.get());
    ASSERT_NE(strip, nullptr);
    // The scroll view is halted first, so that only the test's own offsets move the strip while
    // rows are measured.
    page->m_scrollRect->StopMovement();
    strip->SetAnchoredPosition({0, strip->anchoredPosition().y});
    // The layout is rebuilt at once because the row positions and widths are read below without a
    // frame in between.
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(strip);
    // Gives a row's left edge in world space, where a move of the parent strip shows. The row's
    // own anchored position is relative to the strip and would not change with it.
    auto left = [](HeroPictureTuJianItem* item) {
        auto* r = Engine::RectTransform::Of(item->transform());
        r->SyncChain();
        Engine::Vector3 corners[4];
        r->GetWorldCorners(corners);
        return corners[0].x;
    };
    const float first = left(page->Items()[0]);
    // Row 0 supplied the reference edge, so the loop starts with the row after it.
    for (size_t k = 1; k < page->Items().size(); ++k) {
        HeroPictureTuJianItem* row = page->Items()[k];
        const float width = Engine::RectTransform::Of(row->transform())->rect().width;
        // The sibling index equals the number of children in front of the row. Another child ahead
        // of the rows would make it k + 1, and an offset of k widths would fall one width short.
        EXPECT_EQ(row->transform()->GetSiblingIndex(), static_cast<int>(k)) << "the rows are the strip's only children";
        // With rows 200 wide, for example, row index 2 puts the strip at x = 400. The positive
        // sign is checked as well: a negative offset would carry the row away from the first one's
        // place.
        strip->SetAnchoredPosition({static_cast<float>(k) * width, strip->anchoredPosition().y});
        EXPECT_NEAR(left(row), first, 0.5f) << "row " << k;
    }
}

// The stars are the entry's star configuration's own: star 5 drawn with its configuration, whose count
// of visible stars is set to 2 here (the count is no star level).
TEST_F(PictureBookDetailTest, TheStarsComeFromTheEntrysStarConfiguration) {
    // The configuration row is shared by everything that reads the table, and the test changes it
    // in place, hence the cast.
    auto* five = const_cast<ResDef::StarQualityConfig*>(HeroConfigMgr::Instance().GetStarQualityCfg(5));
    ASSERT_NE(five, nullptr);
    // The destructor puts the count back on every way out, including the early return of a failing
    // ASSERT, so later tests don't read the changed row. It is set up after the null check because
    // it reads the row at once.
    struct Restore {
        ResDef::StarQualityConfig* row;
        uint32_t shown;
        ~Restore() { row->ShowNum = shown; }
    } restore{five, five->ShowNum};
    // A count of 2 differs from the star level 5, so a window that drew one star per level would
    // show five and fail below.
    five->ShowNum = 2;
    HeroPictureBookDetailUI::OpenShowOnly(1001, 5);
    // The window can exist before its hero is set, so the wait asks for a non-zero hero id as well
    // as for the window.
    ASSERT_TRUE(PumpUntil([this] { auto* w = Mgr().GetWindow<HeroPictureBookDetailUI>(); return w && w->CurHeroID() != 0; }));
    HeroPictureBookDetailUI* ui = Mgr().GetWindow<HeroPictureBookDetailUI>();
    ASSERT_NE(ui->Stars(), nullptr);
    // The pointers are compared, so the widget must hold the table's row itself and not one with
    // equal values.
    EXPECT_EQ(ui->Stars()->StarCfg(), five);
    EXPECT_EQ(ui->Stars()->Stars().size(), 2u);
}

// The summoning pool's hero view: show-only on a hero not owned, at the star asked for (never below
// the grading's initial star), with the tabs' icons.
TEST_F(PictureBookDetailTest, TheShowOnlyOpenerBuildsAnUnownedEntry) {
    HeroPictureBookDetailUI::OpenShowOnly(999999, 5);
    // There is no event to wait for when nothing opens, so one frame is run before looking.
    Frame();
    EXPECT_EQ(Mgr().GetWindow<HeroPictureBookDetailUI>(), nullptr) << "a hero without a base config opens nothing";
    HeroPictureBookDetailUI::OpenShowOnly(1001, 5);
    ASSERT_TRUE(PumpUntil([this] { auto* w = Mgr().GetWindow<HeroPictureBookDetailUI>(); return w && w->CurHeroID() != 0; }));
    HeroPictureBookDetailUI* ui = Mgr().GetWindow<HeroPictureBookDetailUI>();
    EXPECT_EQ(ui->CurHeroID(), 1001u);
    EXPECT_TRUE(ui->HeroList().empty());
    EXPECT_FALSE(ui->PictureTabRed());
    // The info page, up before the hero was known, shows the hero's attributes all the same.
    auto* info = ui->SwitchMgr()->GetChildPage<HeroDetailPage>();
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->AttrPairs().empty());
    struct Tab {
        HeroPictureBookDetailPageType type;
        const char* on;
        const char* off;
    };
    for (const Tab& t : {Tab{HeroPictureBookDetailPageType::Attr, "Ysxq_icon_py", "Ysxq_icon_py2"},
                         Tab{HeroPictureBookDetailPageType::Picture, "yxtj_icon_xx", "yxtj_icon_xx02"}}) {
        // Tab ids are the values of the page type enum: the information tab is 0 and the picture
        // tab 1.
        SwitchTabItem* tab = ui->SwitchMgr()->GetTabById(static_cast<int>(t.type));
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(HeroUi::SpriteName(tab->m_selectIcon.get()), t.on);
        EXPECT_EQ(HeroUi::SpriteName(tab->m_noSelectIcon.get()), t.off);
    }
}

TEST_F(PictureBookDetailTest, TheNextRowsButtonActivatesItAndThePageFollowsTheRecord) {
    // Star 2 is activated before the window opens, which makes row 3 the next one when the rows
    // are built.
    HeroPictureBookNetMgr::Instance().ReqHeroPictureBookActive(1001, 2);
    // The wait watches the hero's entry and not the answer, because the answer only shows rewards
    // and the entry changes with the hero record. The entry may still be missing here, hence the
    // null check.
    ASSERT_TRUE(PumpUntil([] { const auto* e = HeroPictureBookDataMgr::Instance().GetTuJianDataEntry(1001); return e && e->CurAciveStar == 2; }));
    HeroPictureBookDetailUI* ui = OpenFor(1001, false);
    ASSERT_NE(ui, nullptr);
    HeroPictureBookDetailPage* page = ui->PicturePage();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Items().size(), 4u);
    HeroPictureTuJianItem* row3 = page->Items()[1];
    ASSERT_EQ(row3->Star(), 3u);
    // Checked through the hierarchy, since a button that is active itself still can't be seen
    // under an inactive parent. For hidden buttons the object's own flag is enough.
    ASSERT_TRUE(row3->m_btnActive->sceneObject()->activeInHierarchy());
    EXPECT_FLOAT_EQ(row3->m_imgPicture->color().a, 0.5f);
    EXPECT_FALSE(page->Items()[2]->m_btnActive->sceneObject()->activeSelf()) << "row 4 is past the highest star";
    row3->m_btnActive->onClick.Invoke();
    // The entry is dereferenced without a check because the wait for star 2 has already found it.
    ASSERT_TRUE(PumpUntil([] { return HeroPictureBookDataMgr::Instance().GetTuJianDataEntry(1001)->CurAciveStar == 3; }));
    // The request must carry the clicked row's star, 3, and not the star activated so far, 2.
    EXPECT_EQ(LastRequest(netMacros::CS_CMD_HERO_TUJIAN_ACTIVE_REQ)->Body->CSHeroTuJianActiveReq()->Star, 3u);
    Frame();
    // The rows are fetched from the page again, so the checks don't depend on the refresh having
    // kept the same item objects.
    EXPECT_FALSE(page->Items()[1]->m_btnActive->sceneObject()->activeSelf());
    EXPECT_FALSE(page->Items()[1]->m_goLock->activeSelf());
    // A red channel of 1 means the picture is white, as for an unlocked row; a locked row's black
    // would give 0.
    EXPECT_FLOAT_EQ(page->Items()[1]->m_imgPicture->color().r, 1.0f);
    // Paging through quality 3 keeps the window on the list.
    EXPECT_FALSE(ui->HeroList().empty());
}

// The list page hosted for the test by a switcher of its own window: the gradings of heroes with rows,
// the reward button of a collected hero, and a hero opening the detail window in list mode.
TEST_F(PictureBookDetailTest, TheListGroupsHeroesByGradingAndOpensTheDetailWindow) {
    EXPECT_EQ(HeroPictureBookPage::ShownQualities(0), (std::vector<int32_t>{5, 4, 3, 2}));
    // The argument 3 is a profession while the 3 in the result is a grading; the equal numbers are
    // a coincidence of the sample data.
    EXPECT_EQ(HeroPictureBookPage::ShownQualities(3), (std::vector<int32_t>{3}));
    HeroMainUI* host = nullptr;
    Mgr().ShowWindowAsync<HeroMainUI>(nullptr, false, false);
    // The condition stores the window in host while it polls, so host stays null if the window
    // never appears.
    PumpUntil([&] { return (host = Mgr().GetWindow<HeroMainUI>()) != nullptr; });
    ASSERT_NE(host, nullptr);
    host->SwitchMgr()->BindChildPage<HeroPictureBookPage>(9, std::string("book"));
    host->SwitchMgr()->SwichPage(9);
    Frame();
    HeroPictureBookPage* page = host->SwitchMgr()->GetChildPage<HeroPictureBookPage>();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Groups().size(), 4u);
    EXPECT_EQ(page->Groups()[0]->Quality(), 5);
    // Groups follow the descending order 5, 4, 3, 2, which puts quality 3 at index 2.
    HeroPictureBookQualityGroup* three = page->Groups()[2];
    ASSERT_GE(three->Items().size(), 2u);
    HeroPictureBookItem* zhao = three->Items()[0];
    EXPECT_EQ(zhao->HeroId(), 1001u);
    EXPECT_FALSE(zhao->m_goNotCollect->activeSelf());
    ASSERT_TRUE(zhao->m_btnReward->sceneObject()->activeSelf()) << "the first-collection reward is open";
    EXPECT_TRUE(zhao->m_goRed->activeSelf());
    EXPECT_TRUE(zhao->HasRedPointEffect()) << "the red point carries its effect";
    ASSERT_NE(zhao->EffectWidget(), nullptr) << "under a clipped effect node";
    EXPECT_EQ(zhao->EffectWidget()->ClipScrollRect(), page->m_scrollView.get()) << "clipped by the list's scroll view";
    // No hero of the top group has a reward or a row to activate. Their red points have not been
    // shown, so no effect has been created for them either.
    for (HeroPictureBookItem* item : page->Groups()[0]->Items()) {
        EXPECT_FALSE(item->m_goRed->activeSelf()) << item->HeroId();
        EXPECT_FALSE(item->HasRedPointEffect()) << item->HeroId();
    }
    zhao->m_btnReward->onClick.Invoke();
    ASSERT_TRUE(PumpUntil([] { return HeroPictureBookDataMgr::Instance().GetTuJianDataEntry(1001)->FirstActiveAward == 1; }));
    Frame();
    EXPECT_FALSE(three->Items()[0]->m_btnReward->sceneObject()->activeSelf()) << "the page follows the record";
    // The all tab is on; each sample profession row with its small icon has a filter tab, and the tab
    // of profession 3 keeps the gradings of that profession.
    EXPECT_TRUE(page->AllTab()->IsOn());
    HeroPictureBookAttrTab* filter = nullptr;
    // The tab is found by its row's profession and not by position, because the tabs follow the
    // order of the configuration.
    for (HeroPictureBookAttrTab* tab : page->AttrTabs())
        if (tab && tab->Row && tab->Row->AttrID == 3) filter = tab;
    ASSERT_NE(filter, nullptr);
    page->OnClickTab(filter);
    EXPECT_EQ(page->CurAttrType(), 3);
    ASSERT_EQ(page->Groups().size(), 1u);
    page->Groups()[0]->Items()[0]->OnClickItem();
    ASSERT_TRUE(PumpUntil([this] { return Mgr().GetWindow<HeroPictureBookDetailUI>() != nullptr; }));
    Frame();
    HeroPictureBookDetailUI* detail = Mgr().GetWindow<HeroPictureBookDetailUI>();
    EXPECT_EQ(detail->CurHeroID(), 1021u);
    // The profession filter travels with the click: 1001 has quality 3 too but is left out of the
    // list, since the page was filtered to profession 3.
    EXPECT_EQ(detail->HeroList(), (std::vector<uint32_t>{1021}));
}

}  // namespace
}  // namespace KyvGame::HeroBookTest
