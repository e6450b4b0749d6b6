// The plan card over the sample heroes (1001 and 1002 grading 3, 1011 grading 4, 5001 the Sp hero), its
// row of three, the decompose cell, the locked card and the rules window; then the plan page's
// recycling list and the card presses that select a hero and open the detail area.

#include "features/heroes/screens/HeroPlanPageItem.h"

#include <gtest/gtest.h>

#include "engine/testing/TemplateBuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "ui/framework/kit/UIClipEffectMgr.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/mgr/HeroConfigMgr.h"
#include "config/schema/Hero.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/text/TextConfigMgr.h"
#include "features/heroes/HeroTestUtil.h"
#include "features/heroes/book/HeroPictureBookDetailUI.h"
#include "features/heroes/data/HeroHooks.h"
#include "features/heroes/screens/HeroDetailAreaPage.h"
#include "features/heroes/screens/HeroMainUI.h"
#include "features/heroes/screens/HeroPlanHeroItem.h"
#include "features/heroes/screens/HeroPlanPage.h"
#include "features/heroes/screens/HeroPlanPageWidgets.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "ui/common/ButtonConfirmUIMgr.h"
#include "ui/common/UICommonCfg.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIWindow.h"

namespace KyvGame {

// A bare window that serves as parent for the widgets under test. SetUp registers a template under
// the same name.
class HeroCardHostUI : public UIWindow {};

namespace {

using HeroUi::IsActive;
using HeroUi::SpriteName;

// What the cards and cells raise.
struct CardEvents {
    // These are roster numbers, not hero ids. A null entry is recorded as 0, the same value a
    // not-owned copy gives.
    std::vector<uint32_t> clicked;
    std::vector<bool> detail;
    int resetClick = 0;
    std::vector<HeroPlanPageItem*> noFight, worldBoss;
    std::vector<HeroPlanPageDecomposeHeroItem*> reverts;
    // Holds the last dialog asked for, or null when none was; the decompose test clears it before
    // each case.
    std::shared_ptr<ButtonTipTitleConfirmUIParam> dialog;
    // As the dialog service does: a stored show-once answer runs without the dialog.
    bool honourSkips = true;

    void OnClicked(HeroDataEntry* e) { clicked.push_back(e ? e->HeroNO : 0); }
    void OnDetail(bool show) { detail.push_back(show); }
    void OnReset() { ++resetClick; }
    void OnNoFight(HeroPlanPageItem* c) { noFight.push_back(c); }
    void OnWorldBoss(HeroPlanPageItem* c) { worldBoss.push_back(c); }
    void OnRevert(HeroPlanPageDecomposeHeroItem* c) { reverts.push_back(c); }
    void OnDialog(const std::shared_ptr<ButtonTipTitleConfirmUIParam>& p) {
        // A stored answer is handled inside CheckSkip, so dialog stays null. The decompose case
        // with a stored skip then expects one revert and no dialog.
        if (honourSkips && p && ButtonConfirmUIMgr::Instance().CheckSkip(*p)) return;
        dialog = p;
    }
};

// Opens a host window over the sample data and records what the cards raise. Nothing here answers
// the events, so a test that needs a selection has to announce it itself.
class HeroCardTest : public HeroTest::HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        // Names with 1 to 3 are the backgrounds by star, those with 101 and 102 the portraits of
        // heroes 1001 and 1002. The skin names match what the tests' hooks return.
        UseSprites({HeroPlanPageItem::kSpriteLinked, HeroPlanPageItem::kSpriteNotLinked, "yx_card_1", "yx_card_2", "yx_card_3",
                    "yx_card_101", "yx_card_102", "skin_card_7", "yx_head_101", "yx_head_102", "skin_head_7"});
        AddWindowTemplate("HeroCardHostUI");
        StartUISys();
        Mgr().ShowWindowAsync<HeroCardHostUI>(nullptr, false, false);
        // The window is requested asynchronously, so a frame has to pass before GetWindow can find
        // it. Without a host the assertion stops the test before its body runs.
        Frame();
        host = Mgr().GetWindow<HeroCardHostUI>();
        ASSERT_NE(host, nullptr);
        Login();
        // The listeners are added after the login, so events raised by it are not recorded.
        GameEvent::AddListener(IHeroUI_Event::OnHeroPlanPageItemClicked(), &events, &CardEvents::OnClicked);
        GameEvent::AddListener(IHeroUI_Event::OnShowHeroDetailEvent(), &events, &CardEvents::OnDetail);
        GameEvent::AddListener(IHeroUI_Event::ResetHeroClickPage(), &events, &CardEvents::OnReset);
        GameEvent::AddListener(IHeroUI_Event::OnNoFightHeroEffectRefresh(), &events, &CardEvents::OnNoFight);
        GameEvent::AddListener(IHeroUI_Event::OnClickWorldBossPlanUIBoxItem(), &events, &CardEvents::OnWorldBoss);
        GameEvent::AddListener(IHeroUI_Event::TryRevertDecomposeHeroSelectState(), &events, &CardEvents::OnRevert);
        GameEvent::AddListener(ICommUI_Event::ShowTipTitleConfirmUI(), &events, &CardEvents::OnDialog);
    }
    void TearDown() override {
        // The listeners point at a member of this fixture, which is destroyed after the test; left
        // registered they would be called on a dead object.
        GameEvent::RemoveListener(IHeroUI_Event::OnHeroPlanPageItemClicked(), &events, &CardEvents::OnClicked);
        GameEvent::RemoveListener(IHeroUI_Event::OnShowHeroDetailEvent(), &events, &CardEvents::OnDetail);
        GameEvent::RemoveListener(IHeroUI_Event::ResetHeroClickPage(), &events, &CardEvents::OnReset);
        GameEvent::RemoveListener(IHeroUI_Event::OnNoFightHeroEffectRefresh(), &events, &CardEvents::OnNoFight);
        GameEvent::RemoveListener(IHeroUI_Event::OnClickWorldBossPlanUIBoxItem(), &events, &CardEvents::OnWorldBoss);
        GameEvent::RemoveListener(IHeroUI_Event::TryRevertDecomposeHeroSelectState(), &events, &CardEvents::OnRevert);
        GameEvent::RemoveListener(ICommUI_Event::ShowTipTitleConfirmUI(), &events, &CardEvents::OnDialog);
        // Stored skip answers live in a shared manager and would otherwise silence the dialog in a
        // later test.
        ButtonConfirmUIMgr::Instance().DeInit();
        // The hooks are global, and one test installs a lambda that refers to a local variable.
        // They are cleared here so that no later card calls into a finished test.
        HeroHooks::WearingSkinId = nullptr;
        HeroHooks::SkinCardPic = nullptr;
        HeroHooks::SkinHeadPic = nullptr;
        HeroFixture::TearDown();
    }
    template <class T>
    T* Make() {
        // Each call builds a new widget under the host, so cards made in one test do not share
        // state.
        return host->CreateWidgetByType<T>(host->transform());
    }
    static bool SameColour(const Engine::Text* text, const char* colour) {
        const Engine::Color want = UICommonCfg::ParseColor(colour), got = text->color();
        // Alpha is left out of the comparison, as the colour constants give only red, green and
        // blue.
        return want.r == got.r && want.g == got.g && want.b == got.b;
    }

    HeroCardHostUI* host = nullptr;
    CardEvents events;
};

TEST_F(HeroCardTest, LinkMarkLevelColourAndMarksFollowTheHero) {
    // Heroes 2 and 3 are linked to each other: 2 is the special side, 3 the target. Hero 1 is
    // special without a link, and hero 4 is neither special nor linked.
    Feed({{.no = 1, .id = 5001, .level = 7, .star = 3},
          {.no = 2, .id = 5001, .level = 7, .star = 3, .link = 3},
          {.no = 3, .id = 1001, .level = 9, .star = 2, .link = 2},
          {.no = 4, .id = 1002, .level = 5, .star = 1}});
    // Only hero 3 is in the plan, so it is the only case that expects the in-plan mark.
    Plan({3});
    struct Case {
        uint32_t no;
        bool gongMing;
        bool mark;
        const char* sprite;
        const char* colour;
        bool sp;
        bool fight;
    };
    // Hero 3 is a link target without its own level, hence the linked sprite with the shared
    // colour. Hero 4 passes gongMing as true and gets its own colour; its sprite is null because
    // the mark is hidden and there is nothing to compare.
    const Case cases[] = {
        {1, false, true, HeroPlanPageItem::kSpriteNotLinked, HeroPlanPageItem::kColourOwnLevel, true, false},
        {2, false, true, HeroPlanPageItem::kSpriteLinked, HeroPlanPageItem::kColourOwnLevel, true, false},
        {3, false, true, HeroPlanPageItem::kSpriteLinked, HeroPlanPageItem::kColourSharedLevel, false, true},
        {4, true, false, nullptr, HeroPlanPageItem::kColourOwnLevel, false, false},
    };
    for (const Case& c : cases) {
        // A fresh card per case keeps a mark or colour of the previous hero from satisfying the
        // next check.
        HeroPlanPageItem* card = Make<HeroPlanPageItem>();
        ASSERT_NE(card, nullptr);
        const HeroDataEntryPtr hero = Roster().GetDataEntry(c.no);
        ASSERT_TRUE(hero);
        card->UpdateItemInfo(hero, true, c.gongMing);
        EXPECT_EQ(IsActive(card->m_imgSpLinkState.get()), c.mark) << c.no;
        if (c.sprite) {
            EXPECT_EQ(SpriteName(card->m_imgSpLinkState.get()), c.sprite) << c.no;
        }
        EXPECT_TRUE(SameColour(card->m_textLv.get(), c.colour)) << c.no;
        EXPECT_EQ(card->m_textLv->text(), std::to_string(hero->HeroLv));
        EXPECT_EQ(IsActive(card->m_tfSpSkillIcon.get()), c.sp) << c.no;
        EXPECT_EQ(IsActive(card->m_tfFight.get()), c.fight) << c.no;
        // The background follows the star, not the hero: heroes 1 and 2 have star 3 and give
        // "yx_card_3", hero 4 with star 1 gives "yx_card_1".
        EXPECT_EQ(SpriteName(card->m_imgBG.get()), "yx_card_" + std::to_string(hero->Star)) << c.no;
        // Without the plan flag the in-plan mark stays hidden.
        card->UpdateItemInfo(hero, false, c.gongMing);
        EXPECT_FALSE(IsActive(card->m_tfFight.get()));
    }
}

TEST_F(HeroCardTest, AConfigCardShowsItsLevelOnlyAboveZeroAndTheWornSkinsPortrait) {
    // Only hero 1002 wears a skin, so 1001 runs through the branch that takes the model's card
    // image.
    HeroHooks::WearingSkinId = [](uint32_t heroId) { return heroId == 1002 ? 7u : 0u; };
    HeroHooks::SkinCardPic = [](uint32_t, uint32_t skin) -> std::optional<std::string> { return "skin_card_" + std::to_string(skin); };
    struct Case {
        uint32_t heroId, star, level;
        bool fight;
        const char* portrait;
    };
    // Hero 1001 has level 0, which hides the label, and shows the model portrait. Hero 1002 has
    // level 3 and skin 7, so the label appears and the hook's "skin_card_7" replaces
    // "yx_card_102".
    for (const Case& c : {Case{1001, 2, 0, false, "yx_card_101"}, Case{1002, 3, 3, true, "skin_card_7"}}) {
        HeroPlanPageItem* card = Make<HeroPlanPageItem>();
        ASSERT_NE(card, nullptr);
        card->UpdateItemInfo(c.heroId, c.star, c.level, true, c.fight);
        EXPECT_EQ(IsActive(card->m_textLv.get()), c.level != 0) << c.heroId;
        if (c.level != 0) {
            EXPECT_EQ(card->m_textLv->text(), TextConfigMgr::Instance().GetText(HeroPlanPageItem::kTextLevel, c.level));
        }
        EXPECT_EQ(SpriteName(card->m_imgIcon.get()), c.portrait);
        EXPECT_EQ(SpriteName(card->m_imgBG.get()), "yx_card_" + std::to_string(c.star));
        EXPECT_EQ(IsActive(card->m_tfFight.get()), c.fight);
        ASSERT_NE(card->HeroCfg(), nullptr);
        EXPECT_EQ(card->HeroCfg()->HeroID, c.heroId);
    }
    // An unknown hero id leaves the card as it was.
    HeroPlanPageItem* card = Make<HeroPlanPageItem>();
    // The in-plan flag is passed as true on purpose: the mark staying hidden shows that the call
    // ended at the missing config row.
    card->UpdateItemInfo(999999, 2, 3, false, true);
    EXPECT_EQ(card->HeroCfg(), nullptr);
    EXPECT_FALSE(IsActive(card->m_tfFight.get()));
}

TEST_F(HeroCardTest, APressSelectsThenOpensTheDetailAndACancelledCardIgnoresIt) {
    Feed({{.no = 1, .id = 1001, .level = 9, .star = 2}, {.no = 2, .id = 1002, .level = 8, .star = 2}});
    HeroPlanPageItem* card = Make<HeroPlanPageItem>();
    ASSERT_NE(card, nullptr);
    card->UpdateItemInfo(Roster().GetDataEntry(2), true, false);
    // Nothing has been announced yet, so the remembered number is 0 and does not match hero 2. The
    // press therefore takes the selecting branch.
    card->m_btnHeroInfo->onClick.Invoke();
    EXPECT_EQ(events.clicked, (std::vector<uint32_t>{2}));
    EXPECT_TRUE(events.detail.empty());
    // Another hero announced: the frame stays off; this hero announced: the frame shows and a press
    // opens the detail area instead.
    if (auto* ui = GameEvent::Get<IHeroUI>()) ui->OnHeroPlanPageHeroChange(Roster().GetDataEntry(1).get());
    EXPECT_FALSE(card->SelectShown());
    if (auto* ui = GameEvent::Get<IHeroUI>()) ui->OnHeroPlanPageHeroChange(Roster().GetDataEntry(2).get());
    EXPECT_TRUE(card->SelectShown());
    card->m_btnHeroInfo->onClick.Invoke();
    EXPECT_EQ(events.detail, (std::vector<bool>{true}));
    // The count staying at 1 shows that the second press opened the detail area instead of
    // selecting again.
    EXPECT_EQ(events.clicked.size(), 1u);
    card->CancelClick();
    // The handler is called directly, past the button, so that the card's own IsItemCanClick check
    // is what stops it.
    card->OnClickHeroInfoBtn();
    EXPECT_EQ(events.detail.size(), 1u);
    EXPECT_EQ(events.clicked.size(), 1u);
}

TEST_F(HeroCardTest, TheCardDrawKindOpensThePictureBookOnANotOwnedCopy) {
    HeroPlanPageItem* card = Make<HeroPlanPageItem>();
    ASSERT_NE(card, nullptr);
    card->SetButtonLogicType(HeroPlanPageItemButtonLogicType::DrawCardDisplayShowAllUI);
    // Filling the card by id leaves it without a roster entry, so the press has to take the hero
    // id from the config row.
    card->UpdateItemInfo(1011, 3, 0, false, false);
    card->OnClickHeroInfoBtn();
    // The window is shown asynchronously, and its callback fills it and raises the click event.
    // Some frames have to pass before either can be checked.
    Frames(3);
    HeroPictureBookDetailUI* book = Mgr().GetWindow<HeroPictureBookDetailUI>();
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->CurHeroID(), 1011u);
    // The not-owned copy is announced with number 0.
    EXPECT_EQ(events.clicked, (std::vector<uint32_t>{0}));
}

TEST_F(HeroCardTest, APlanHeadWithoutAPlanHeroIsEmptyAndNeverShowsItsFrame) {
    Feed({{.no = 1, .id = 1001, .level = 9, .star = 2}, {.no = 2, .id = 1002, .level = 8, .star = 2}});
    // Hero 1001 is the plan hero the head of profession 1 is expected to find.
    Plan({1});
    auto* head = Make<HeroPlanHeroItem>();
    ASSERT_NE(head, nullptr);
    head->InitProfess(1, false, nullptr, true);
    ASSERT_TRUE(head->Hero());
    EXPECT_TRUE(IsActive(head->m_imgIccn));
    head->RefreshSelectState(Roster().GetDataEntry(1).get());
    EXPECT_TRUE(head->SelectShown());
    // The hero leaves the plan: the head empties and its frame goes with it.
    Plan({});
    // The plan changed after the head was filled, so the head first reads its profession's data
    // again and then redraws from it.
    head->UpdateProfessData();
    head->RefreshUI();
    EXPECT_FALSE(head->Hero());
    EXPECT_FALSE(IsActive(head->m_imgIccn));
    EXPECT_FALSE(IsActive(head->m_textlevel));
    EXPECT_FALSE(head->SelectShown());
    EXPECT_FALSE(IsActive(head->m_goSelected));
    // A profession with no plan hero at all.
    auto* other = Make<HeroPlanHeroItem>();
    other->InitProfess(2, false, nullptr, true);
    // The announced hero exists, but the head holds none; the frame must not light up merely
    // because a selection took place.
    other->RefreshSelectState(Roster().GetDataEntry(2).get());
    EXPECT_FALSE(other->SelectShown());
    EXPECT_FALSE(IsActive(other->m_goSelected));
    // A ranking head shows no level and no grading.
    other->RefreshRankData(1001, false);
    EXPECT_FALSE(IsActive(other->m_textlevel));
    EXPECT_FALSE(IsActive(other->m_imgGrading));
}

// A plan-slot head shows the head of the skin its hero wears, and the model's head without one; a skin
// without its row leaves the head as it was.
TEST_F(HeroCardTest, APlanSlotHeadShowsTheWornSkinsHead) {
    Feed({{.no = 1, .id = 1001, .level = 9, .star = 2}, {.no = 2, .id = 1002, .level = 8, .star = 2}});
    uint32_t worn = 7;
    // The hook refers to the local variable, so changing worn switches the skin without installing
    // a new hook. The variable has to outlive the refreshes below.
    HeroHooks::WearingSkinId = [&worn](uint32_t heroId) { return heroId == 1002 ? worn : 0u; };
    HeroHooks::SkinHeadPic = [](uint32_t, uint32_t skin) -> std::optional<std::string> {
        // Skin 7 is the only one with a head picture, which lets 8 stand for a skin without a row.
        if (skin != 7) return std::nullopt;
        return "skin_head_7";
    };
    auto* head = Make<HeroPlanHeroItem>();
    ASSERT_NE(head, nullptr);
    head->RefreshData(Roster().GetDataEntry(1));
    EXPECT_EQ(SpriteName(head->m_imgIccn), "yx_head_101");
    head->RefreshData(Roster().GetDataEntry(2));
    EXPECT_EQ(SpriteName(head->m_imgIccn), "skin_head_7");
    // Hero 1002 has its row, skin 8 has none: the head stays as it was.
    worn = 8;
    // The head shows "skin_head_7" at this point, so a wrong fallback to the model would be
    // visible as "yx_head_102".
    head->RefreshData(1002, false);
    EXPECT_EQ(SpriteName(head->m_imgIccn), "skin_head_7");
    // With no skin worn the same hero returns to the model's head, which shows that the kept
    // picture was not simply stuck.
    worn = 0;
    head->RefreshData(1002, false);
    EXPECT_EQ(SpriteName(head->m_imgIccn), "yx_head_102");
}

TEST_F(HeroCardTest, AHandedEffectGoesOffAndOutOfClipChecking) {
    Feed({{.no = 1, .id = 1001, .level = 9, .star = 2}});
    auto* card = Make<HeroPlanPageItem>();
    ASSERT_NE(card, nullptr);
    // Without an effect nothing happens.
    card->DelEffectObj();
    // The effect is placed under a rect mask and registered for clip checking. Asserting the
    // registration first makes its later removal a real change.
    Engine::SceneObject* mask = Engine::Testing::CreateUiObject("Mask", card->gameObject(), {100, 100});
    mask->AddComponent<Engine::RectMask2D>();
    Engine::SceneObject* fx = Engine::Testing::CreateUiObject("Fx", mask, {10, 10});
    card->m_effectObj = std::make_shared<WukGame::UIEffectGo>(fx);
    card->m_effectObj->CheckClipEffect();
    WukGame::UIClipEffectMgr& clips = WukGame::UIClipEffectMgr::Instance();
    ASSERT_TRUE(clips.IsRegistered(fx));
    // A hero that can level up keeps its effect; one that cannot loses it.
    card->UpdateItemInfo(Roster().GetDataEntry(1), true, false);
    // The expectation is read from the hero, so the check holds for either answer: true keeps the
    // effect active and registered, false removes both.
    const bool canUp = Roster().GetDataEntry(1)->CanUpLv();
    card->SetNoFightEffect(nullptr);
    EXPECT_EQ(clips.IsRegistered(fx), canUp);
    EXPECT_EQ(fx->activeSelf(), canUp);
    // This removes the effect whatever the hero's state, and covers a second call when the line
    // above already switched it off.
    card->DelEffectObj();
    EXPECT_FALSE(clips.IsRegistered(fx));
    EXPECT_FALSE(fx->activeSelf());
    // The clip manager is shared between tests, so it is reset before the effect's objects go away
    // with the fixture.
    WukGame::UIClipEffectMgr::Reset();
}

TEST_F(HeroCardTest, ARowHoldsThreeCardsAndItsNoFightPressGoesByMode) {
    Feed({{.no = 1, .id = 1001, .level = 9, .star = 2}});
    auto* row = Make<HeroPlanPageItemGroup>();
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->Items().size(), 3u);
    // Index 3 is one past the last card and -1 lies before the first; both give null.
    EXPECT_EQ(row->GetItem(3), nullptr);
    EXPECT_EQ(row->GetItem(-1), nullptr);
    // The card is hidden first, so its being visible afterwards proves that UpdateGroupItem shows
    // it.
    row->HideItem(1);
    row->UpdateGroupItem(1, Roster().GetDataEntry(1));
    EXPECT_TRUE(row->GetItem(1)->Visible());
    EXPECT_EQ(row->GetItem(1)->Hero()->HeroNO, 1u);
    // An index outside the row is dropped without touching a card.
    row->UpdateGroupItem(3, Roster().GetDataEntry(1));
    row->OnClickNoFightItem(row->GetItem(0));
    EXPECT_EQ(events.resetClick, 1);
    EXPECT_EQ(events.noFight, (std::vector<HeroPlanPageItem*>{row->GetItem(0)}));
    row->m_isInWorldBossPlan = true;
    row->OnClickNoFightItem(row->GetItem(2));
    EXPECT_EQ(events.worldBoss, (std::vector<HeroPlanPageItem*>{row->GetItem(2)}));
    // The count is still 1 from the normal press, so world boss mode raised no reset of its own.
    EXPECT_EQ(events.resetClick, 1);
}

TEST_F(HeroCardTest, ADecomposeCellAsksFirstOnlyForAnUnselectedPurpleOrBetterHero) {
    // Hero 1001 has grading 3 and hero 1011 grading 4, which puts them on either side of the limit
    // for asking.
    Feed({{.no = 1, .id = 1001, .level = 9, .star = 2}, {.no = 2, .id = 1011, .level = 8, .star = 2}});
    struct Case {
        uint32_t no;
        bool selected;
        bool skipStored;
        bool asks;
    };
    // Hero 1 flips at once because of its grading. Hero 2 asks when unselected, but not when it is
    // already selected or when a skip answer is stored.
    const Case cases[] = {{1, false, false, false}, {2, false, false, true}, {2, true, false, false}, {2, false, true, false}};
    for (const Case& c : cases) {
        events.reverts.clear();
        events.dialog.reset();
        // Clears skip answers so that a case starts from its own settings, whatever the order of
        // the table.
        ButtonConfirmUIMgr::Instance().DeInit();
        auto* cell = Make<HeroPlanPageDecomposeHeroItem>();
        ASSERT_NE(cell, nullptr);
        cell->RefreshData(Roster().GetDataEntry(c.no));
        cell->SetPick(c.selected);
        // The stored answer is keyed by the dialog's content text, so it has to be the same text
        // the cell uses.
        if (c.skipStored) ButtonConfirmUIMgr::Instance().AddSkip(TextConfigMgr::Instance().GetText(HeroPlanPageDecomposeHeroItem::kTextContent), 1);
        cell->m_btnClick->onClick.Invoke();
        EXPECT_EQ(events.dialog != nullptr, c.asks) << c.no << c.selected << c.skipStored;
        // A press leads to exactly one of the two: a dialog with no revert yet, or an immediate
        // revert with no dialog.
        EXPECT_EQ(events.reverts.size(), c.asks ? 0u : 1u) << c.no << c.selected << c.skipStored;
        if (!c.asks) continue;
        EXPECT_FALSE(events.dialog->m_defaultIsOn);
        EXPECT_TRUE(events.dialog->m_checkIsSkipOnClose);
        EXPECT_EQ(events.dialog->m_arrBtnIcon[1], "button_erji_lv");
        // The confirm button asks the owner to flip the cell.
        events.dialog->m_arrBtnAction[1]();
        EXPECT_EQ(events.reverts, (std::vector<HeroPlanPageDecomposeHeroItem*>{cell}));
    }
    // Without a hero nothing happens; the read-outs give their defaults.
    auto* empty = Make<HeroPlanPageDecomposeHeroItem>();
    events.reverts.clear();
    // The handler is called directly on a cell that was given no hero.
    empty->OnClickClickBtn();
    EXPECT_TRUE(events.reverts.empty());
    EXPECT_EQ(empty->GetAttrID(), -1);
    EXPECT_EQ(empty->GetLevel(), 1u);
    EXPECT_EQ(empty->GetQuality(), ColorQuality::None);
    EXPECT_FALSE(empty->CheckHasStarGrowUp());
    // The flip works on the cell's own state and needs no hero: false becomes true and the mask
    // shows. ResetState then returns it to false.
    empty->RevertSelectState();
    EXPECT_TRUE(empty->GetCurSelectState());
    EXPECT_TRUE(IsActive(empty->m_goSelectMask.get()));
    empty->ResetState();
    EXPECT_FALSE(empty->GetCurSelectState());
}

TEST_F(HeroCardTest, ADecomposeRowMakesACellOnEveryChildAndHidesThem) {
    auto* row = Make<HeroPlanPageDecomposeHeroItemRowList>();
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->Count(), HeroPlanPageDecomposeHeroItemRowList::ROW_ITEM_COUNT);
    // The cells start hidden, so a row shows nothing until its cells are filled.
    EXPECT_FALSE(row->GetItem(0)->Visible());
    EXPECT_EQ(row->GetItem(4), nullptr);
    EXPECT_EQ(row->GetItem(-1), nullptr);
    EXPECT_FALSE(IsActive(row->m_itemDecomposeHero.get()));
}

TEST_F(HeroCardTest, TheLockedCardShowsTheFirstLineOfTheUnlockText) {
    auto* card = Make<HeroPlanPageNoActiveItem>();
    ASSERT_NE(card, nullptr);
    card->UpdateItem(1001);
    const std::string desc = HeroConfigMgr::Instance().GetHeroBaseConfig(1001)->UnlockDesc;
    // If the text has no line break, find returns npos and substr keeps the whole text, so the
    // expectation fits one-line texts too.
    EXPECT_EQ(card->m_textLockTip->text(), desc.substr(0, desc.find('\n')));
    EXPECT_EQ(card->m_textLockTip->text().find('\n'), std::string::npos);
}

TEST_F(HeroCardTest, TheRulesWindowClosesByItsButtonOnly) {
    Mgr().ShowWindowAsync<HeroDecomposeRuleUI>(nullptr, false, false);
    Frame();
    auto* rules = Mgr().GetWindow<HeroDecomposeRuleUI>();
    ASSERT_NE(rules, nullptr);
    rules->m_btnBGClose->onClick.Invoke();
    // A frame runs after the press so that a close carried out later would be noticed before the
    // window is looked up.
    Frame();
    EXPECT_NE(Mgr().GetWindow<HeroDecomposeRuleUI>(), nullptr);
    rules->m_btnClose->onClick.Invoke();
    Frames(2);
    EXPECT_EQ(Mgr().GetWindow<HeroDecomposeRuleUI>(), nullptr);
}

TEST_F(HeroCardTest, TheAnimationSwitchesDoNothingWithoutAController) {
    // The widget is put on the host's own object, which has no animation controller. The calls
    // below pass by returning without a crash.
    auto* anim = host->CreateWidget<HeroPlanPageItemAnim>(host->gameObject());
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->Controller(), nullptr);
    anim->PlayShake(true);
    anim->ShowPlanItem();
    anim->ShowBoxItem();
    anim->ResetItemAnim();
    anim->EnabledAnim(false);
}

// The plan page lists its heroes as cards, three to a row.
class HeroPlanListTest : public HeroTest::HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        StartUISys();
        Login();
        // Four heroes fill one row of three and start a second. Their levels fall from 9 to 6, so
        // the sort order is unambiguous.
        Feed({{.no = 1, .id = 1001, .level = 9, .star = 2}, {.no = 2, .id = 1002, .level = 8, .star = 2},
              {.no = 3, .id = 1011, .level = 7, .star = 2}, {.no = 4, .id = 1012, .level = 6, .star = 2}});
    }
    // Gives the hero page of a newly opened main window, or null when the window did not open, so
    // callers assert on the result.
    HeroPage* Open() {
        Mgr().ShowWindowAsync<HeroMainUI>(nullptr, false, false);
        Frame();
        HeroMainUI* main = Mgr().GetWindow<HeroMainUI>();
        return main ? main->Page() : nullptr;
    }
};

TEST_F(HeroPlanListTest, RowsOfThreeCardsAndAPressOnTheSelectedCardOpensTheDetail) {
    HeroPage* page = Open();
    ASSERT_NE(page, nullptr);
    HeroPlanPage* plan = page->PlanPage();
    ASSERT_NE(plan, nullptr);
    const std::vector<HeroPlanPageItemGroup*> rows = plan->Rows();
    // Four heroes at three to a row need two rows, the second holding one card.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->gameObject()->name(), "HeroPlanItemGroup_0");
    EXPECT_EQ(rows[1]->GetItem(0)->gameObject()->name(), "HeroPlanItem_0");
    EXPECT_TRUE(rows[1]->GetItem(0)->Visible());
    // The unused cards of the last row still exist but are hidden.
    EXPECT_FALSE(rows[1]->GetItem(1)->Visible());
    EXPECT_FALSE(rows[1]->GetItem(2)->Visible());
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(rows[0]->GetItem(k)->Hero()->HeroNO, plan->Heroes()[static_cast<size_t>(k)]->HeroNO);
    }
    // The list index is row times three plus column: row 1, column 0 is hero 3 in the list.
    EXPECT_EQ(rows[1]->GetItem(0)->Hero()->HeroNO, plan->Heroes()[3]->HeroNO);
    // The first listed hero is selected: its card shows the frame.
    ASSERT_TRUE(plan->SelectedHero());
    EXPECT_TRUE(rows[0]->GetItem(0)->SelectShown());
    EXPECT_FALSE(page->IsShowDetail());
    // Another card selects its hero and leaves the detail area closed.
    HeroPlanPageItem* second = rows[0]->GetItem(1);
    // Here the plan page answers the click event and announces the new selection, so one press
    // moves the frame from the first card to the second.
    second->m_btnHeroInfo->onClick.Invoke();
    EXPECT_EQ(plan->SelectedHero()->HeroNO, second->Hero()->HeroNO);
    EXPECT_TRUE(second->SelectShown());
    EXPECT_FALSE(rows[0]->GetItem(0)->SelectShown());
    EXPECT_FALSE(page->IsShowDetail());
    // The selected card again: the detail area opens on that hero.
    second->m_btnHeroInfo->onClick.Invoke();
    EXPECT_TRUE(page->IsShowDetail());
    EXPECT_EQ(page->DetailPage()->Param()->HeroData()->HeroNO, second->Hero()->HeroNO);
    // A tab press lists that profession and selects its first hero.
    plan->OnClickSwitchRaceTab(plan->RaceTabs()[1]);
    ASSERT_EQ(plan->Rows().size(), 1u);
    EXPECT_EQ(plan->SelectedHero()->HeroNO, plan->Heroes()[0]->HeroNO);
    EXPECT_EQ(plan->GetNowSelectHeroEntry()->HeroNO, plan->Heroes()[0]->HeroNO);
}

TEST_F(HeroPlanListTest, EveryCardOfTheListKnowsTheListsScrollView) {
    HeroPage* page = Open();
    ASSERT_NE(page, nullptr);
    HeroPlanPage* plan = page->PlanPage();
    ASSERT_NE(plan, nullptr);
    // The list's own scroll component is fetched so that the cards can be compared by pointer with
    // that very object.
    auto* scroll = plan->m_scrollHeroRect->sceneObject()->GetComponent<Engine::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    const std::vector<HeroPlanPageItemGroup*> rows = plan->Rows();
    ASSERT_FALSE(rows.empty());
    for (HeroPlanPageItemGroup* row : rows)
        for (HeroPlanPageItem* card : row->Items()) {
            EXPECT_EQ(card->Scroll(), scroll);
        }
}

TEST(HeroPlanPageSort, LevelFirstThenHeroNumberBothHighToLow) {
    struct Case {
        uint32_t lvA, noA, lvB, noB;
        bool aFirst;
    };
    // Level 5 beats 3 although its hero number is the lower one, 1 against 9. At equal level 4,
    // number 7 comes before 2. Both pairs are also tried with the sides swapped.
    for (const Case& c : {Case{5, 1, 3, 9, true}, Case{3, 9, 5, 1, false}, Case{4, 7, 4, 2, true}, Case{4, 2, 4, 7, false}}) {
        // Only the level and the number are set, as the order is expected to depend on these two
        // alone.
        HeroDataEntry a, b;
        a.HeroLv = c.lvA;
        a.HeroNO = c.noA;
        b.HeroLv = c.lvB;
        b.HeroNO = c.noB;
        EXPECT_EQ(HeroPlanPage::SortItem(a, b), c.aFirst) << c.lvA << c.noA << c.lvB << c.noB;
    }
}

}  // namespace
}  // namespace KyvGame
