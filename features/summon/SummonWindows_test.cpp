// The summon windows over their shipped templates and the sample tables: the summon window's tabs and
// toggles, the paid and preview windows, the draw summary and the common buy dialog.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "config/mgr/ConfigHooks.h"
#include "config/schema/Param.h"
#include "config/mgr/DrawCardConfigMgr.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/TimeUtil.h"
#include "engine/ui/Layout.h"
#include "features/shop/AdvertTestUtil.h"
#include "features/summon/SummonHooks.h"
#include "features/heroes/HeroTestUtil.h"
#include "features/heroes/screens/HeroItem.h"
#include "features/heroes/screens/HeroRewardFace.h"
#include "features/summon/draw/DrawCardDataMgr.h"
#include "features/summon/draw/DrawCardMainUI.h"
#include "features/summon/draw/DrawCardPageItem.h"
#include "features/summon/draw/DrawCardPoolHeroItem.h"
#include "features/heroes/book/HeroPictureBookDetailUI.h"
#include "features/heroes/screens/HeroDetailUIParam.h"
#include "config/mgr/HeroConfigMgr.h"
#include "config/schema/Hero.h"
#include "config/schema/Item.h"
#include "engine/Asset.h"
#include "engine/Template.h"
#include "engine/testing/TemplateBuilder.h"
#include "engine/ui/RectTransform.h"
#include "features/summon/draw/DrawCardSmallUI.h"
#include "features/summon/draw/ShowDrawCardBootyUI.h"
#include "features/summon/uppool/CommonBuyDialogUI.h"
#include "protocol/schema/CardDraw.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"
#include "ui/common/GetRewardUI.h"
#include "ui/common/RewardItem.h"
#include "ui/common/WidgetUtil.h"
#include "ui/framework/kit/UIEffectGo.h"
#include "ui/framework/kit/UISpriteHelper.h"

namespace KyvGame {
namespace {

// Gives each test a running UI system and a logged-in role, with the draw data put through logout
// and the no-red flag at 0. The managers and the save data are singletons that outlive a test, so
// both SetUp and TearDown clear them. The static helpers feed pools in through the same notify
// handler for all tests.
class SummonWindowsTest : public HeroTest::HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        StartUISys();
        Login();
        // Runs after Login, so the tests start from the logged-out draw data and see just the
        // pools they open themselves.
        DrawCardDataMgr::Instance().OnRoleLogout();
        ClientSaveData::Instance().GetSaveData<DrawCardSaveData>().DrawCard_NoRed = 0;
        // The hook asks the manager at call time, so pools opened or closed in the middle of a
        // test count at once.
        ConfigHooks::IsBootyPoolOpen = [](uint32_t pool) { return DrawCardDataMgr::Instance().isPoolOpen(pool); };
    }
    void TearDown() override {
        // The feature's own state goes first, while the base fixture is still up.
        DrawCardDataMgr::Instance().OnRoleLogout();
        AdvertTest::ClearAdverts();
        ClientSaveData::Instance().GetSaveData<DrawCardSaveData>().DrawCard_NoRed = 0;
        HeroFixture::TearDown();
    }
    // One pool as the server would report it. Trailing fields can be left out: {101, t} sets the
    // last free draw and leaves the end time and the guarantee count at 0. An end time of 0 means
    // the pool shows no countdown.
    struct PoolState {
        uint32_t id = 0;
        uint32_t lastFree = 0;
        uint32_t endTime = 0;
        int32_t ensure = 0;
    };
    // Sends the pools as one total notify, which replaces the open pools instead of adding to
    // them. The entries are written by index, so the notify's list must have a slot for each pool
    // passed in.
    static void OpenPoolStates(const std::vector<PoolState>& pools) {
        auto n = std::make_unique<net::CSCmdChouKaDataNotify>();
        n->IsTotal = 1;
        n->BootyPoolCnt = static_cast<int32_t>(pools.size());
        for (size_t i = 0; i < pools.size(); ++i) {
            net::CSChouKaBootyPoolEntry& e = n->ChouKaBootyPoolList[i];
            e.BootyPoolID = pools[i].id;
            e.LastFreeTime = pools[i].lastFree;
            e.EndTime = pools[i].endTime;
            e.EnsureCnt = pools[i].ensure;
        }
        DrawCardDataMgr::Instance().UpdateChouKaBootyPool(*n);
    }
    // Looks a page up by the pool it shows now. A line-up page changes its PoolID when another of
    // its pools is picked, so it is found under the picked pool only. Gives null when no page
    // matches.
    static DrawCardPageItem* PageOf(DrawCardMainUI& main, uint32_t pool) {
        for (DrawCardPageItem* page : main.Pages())
            if (page && page->PoolID() == pool) return page;
        return nullptr;
    }
    // The short form of OpenPoolStates for tests that need no times or counts. An empty list
    // closes whatever was open before.
    static void OpenPools(const std::vector<uint32_t>& ids) {
        auto n = std::make_unique<net::CSCmdChouKaDataNotify>();
        n->IsTotal = 1;
        n->BootyPoolCnt = static_cast<int32_t>(ids.size());
        for (size_t i = 0; i < ids.size(); ++i) n->ChouKaBootyPoolList[i].BootyPoolID = ids[i];
        DrawCardDataMgr::Instance().UpdateChouKaBootyPool(*n);
    }
    template <class T>
    T* Open() {
        // The window is requested asynchronously, so one frame has to pass before it can be looked
        // up. The result can be null, which is why the tests check it before use.
        Mgr().ShowWindowAsync<T>(nullptr, false, false);
        Frame();
        return UiTest::CreatedWindow<T>();
    }
    // A missing text reads as an empty string, so a comparison fails with a message instead of
    // crashing the test run.
    static std::string TextOf(const Engine::Text* t) { return t ? t->text() : std::string(); }
};

// Three pools make two tabs here, because 105 and 106 share the line-up tab. The window is opened
// before the pools exist, so the strip must grow in an open window and not just when it is built.
TEST_F(SummonWindowsTest, SummonWindowWithoutPoolsHasNoTabs) {
    DrawCardMainUI* main = Open<DrawCardMainUI>();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->Tabs().empty());
    EXPECT_TRUE(main->Pages().empty());
    // The manager counts the window as open even though it has no tab to show.
    EXPECT_TRUE(DrawCardDataMgr::Instance().HasOpenUI());
    // Pools arriving later grow the strip, each new page filled.
    OpenPools({101, 105, 106});
    Frame();
    ASSERT_EQ(main->Tabs().size(), 2u);
    ASSERT_EQ(main->Pages().size(), 2u);
    EXPECT_EQ(main->Pages()[1]->PoolID(), 105u);
    // The line-up tab offers both of its pools.
    ASSERT_EQ(main->Pages()[1]->LineUpItems().size(), 2u);
    // Picking the second line-up item switches the existing page from pool 105 to 106 and does not
    // need another tab.
    main->Pages()[1]->OnClickLineUpItemItem(main->Pages()[1]->LineUpItems()[1]);
    EXPECT_EQ(main->Pages()[1]->PoolID(), 106u);
}

// A pool hero's view button shows the hero show-only in the picture-book detail window, unowned, at
// the highest star of its grading.
TEST_F(SummonWindowsTest, PoolHeroViewOpensThePictureBookShowOnly) {
    // The paid window serves only as a parent for the widget under test; no pool is opened for it.
    DrawCardPayUI* host = Open<DrawCardPayUI>();
    ASSERT_NE(host, nullptr);
    auto* item = host->CreateWidgetByType<DrawCardPoolHeroItem>(host->transform());
    ASSERT_NE(item, nullptr);
    // Without a hero the button opens nothing.
    item->InitItem(nullptr, 0);
    item->m_btnViewHero->onClick.Invoke();
    Frame();
    EXPECT_EQ(Mgr().GetWindow<HeroPictureBookDetailUI>(), nullptr);
    const ResDef::HeroBaseConfig* cfg = HeroConfigMgr::Instance().GetHeroBaseConfig(1001);
    ASSERT_NE(cfg, nullptr);
    // An index of -1 makes this the centre item, which the next check confirms.
    item->InitItem(cfg, -1);
    EXPECT_TRUE(item->IsCenter());
    EXPECT_FALSE(item->m_goHeroTip->activeSelf()) << "no pool gives the rate-up tip its row";
    EXPECT_EQ(DrawCardPoolHeroItem::ViewStar(*cfg), 6u) << "grading 3 reaches six stars";
    item->m_btnViewHero->onClick.Invoke();
    // The detail window opens over several frames, and the checks below also read the data it
    // shares with its sub-views.
    Frames(3);
    HeroPictureBookDetailUI* ui = Mgr().GetWindow<HeroPictureBookDetailUI>();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->CurHeroID(), 1001u);
    EXPECT_TRUE(ui->HeroList().empty()) << "show-only: nothing to page through";
    // The pointer form of any_cast yields null on a type mismatch instead of throwing. The
    // assertion therefore tests two things: that the shared data has the expected type, and that
    // the smart pointer inside it is set.
    const auto* param = std::any_cast<HeroDetailUIParamPtr>(&ui->SwitchMgr()->ShareData1());
    ASSERT_TRUE(param && *param);
    // The star comes from the hero's grading, as ViewStar worked out above, while the level stays
    // at 1: the window shows a made-up hero and not one from the role's roster.
    EXPECT_EQ((*param)->HeroData()->Star, 6u);
    EXPECT_EQ((*param)->HeroData()->HeroLv, 1u);
}

// Follows one unlock dot through the toggle and the tab click. Switching the toggle on hides the
// dot and switching it off brings it back, so the toggle only masks the unlock. Opening the tab is
// what uses it up and empties the manager's list of new unlocks.
TEST_F(SummonWindowsTest, UnlockedTabDotClearsWhenOpenedAndTheNoRedToggleKeepsAdvertNotes) {
    OpenPools({101, 102});
    Bag({{4002, 10}});
    // The bag and the unlock are set before the window opens, so the first drawing of the tab and
    // the page must already carry the dots.
    DrawCardDataMgr::Instance().UpdateBootyPoolUnlock(102);
    DrawCardMainUI* main = Open<DrawCardMainUI>();
    ASSERT_NE(main, nullptr);
    ASSERT_EQ(main->Tabs().size(), 2u);
    DrawCardTabItem* senior = main->Tabs()[1];
    EXPECT_TRUE(senior->IsRed());
    DrawCardPageItem* page = main->Pages()[1];
    EXPECT_TRUE(page->Note(2));
    ASSERT_TRUE(main->m_toggleNoRed);
    main->m_toggleNoRed->SetIsOn(true);
    // The toggle writes straight through to the save record, which is why the fixture zeroes this
    // flag around each test.
    EXPECT_EQ(ClientSaveData::Instance().GetSaveData<DrawCardSaveData>().DrawCard_NoRed, 1);
    EXPECT_FALSE(senior->IsRed());
    EXPECT_FALSE(page->Note(2));
    main->m_toggleNoRed->SetIsOn(false);
    EXPECT_TRUE(senior->IsRed());
    main->OnClickTabItem(senior);
    EXPECT_FALSE(senior->IsRed());
    EXPECT_TRUE(DrawCardDataMgr::Instance().NewUnlockBootyPool().empty());
}

// The two rows sit on either side of the price: a score of 100 equals it and is already green,
// while 99 falls one short and is red. The draw button and the cannot-draw notice are exclusive,
// so exactly one of them shows in each row.
TEST_F(SummonWindowsTest, PaidWindowColoursTheScoreAndNeedsTheOpenPool) {
    struct Case {
        uint32_t score;
        bool open;
        const char* colour;
    };
    // The paid pool 103 costs 100.
    const Case cases[] = {{100, true, "green"}, {99, false, "red"}};
    for (const Case& c : cases) {
        Player().TianXiBaoJuan = c.score;
        // The empty list in the second row closes pool 103, which the first row left open.
        OpenPools(c.open ? std::vector<uint32_t>{103} : std::vector<uint32_t>{});
        DrawCardPayUI* pay = Open<DrawCardPayUI>();
        ASSERT_NE(pay, nullptr);
        // The window knows its pool even when that pool is closed, as in the second row.
        EXPECT_EQ(pay->PoolID(), 103u);
        // Searches for the colour tag directly followed by the score, such as "<color=red>99", so
        // the wording around it may change without breaking the test.
        EXPECT_NE(TextOf(pay->m_textScoreTips.get()).find("<color=" + std::string(c.colour) + ">" + std::to_string(c.score)), std::string::npos)
            << TextOf(pay->m_textScoreTips.get());
        EXPECT_EQ(WidgetUtil::Shown(pay->m_btnZhaoMu.get()), c.open);
        EXPECT_EQ(WidgetUtil::Shown(pay->m_goCanNotZhaomu.get()), !c.open);
        // Closing and running a frame lets the next row open a fresh window with the new score.
        pay->Close();
        Frame();
    }
}

// A pool's picture takes its native size when its sprite arrives, also when the sprite loads later
// than the page asks for it.
TEST_F(SummonWindowsTest, PoolPictureTakesItsSizeOnceItsSpriteHasLoaded) {
    UseSprites({"zm_img_pt"});
    std::vector<std::function<void()>> pending;
    // Replaces the loader with one that only queues requests. No sprite arrives until the test
    // runs the queue, which imitates a slow load.
    WukGame::UISpriteHelper::SetCollectionLoader(
        [&pending](const std::string& path, std::function<void(const Engine::SceneObjectTemplate*)> done) {
            pending.push_back([path, done] { done(Engine::Resources::Load<Engine::SceneObjectTemplate>(path)); });
        });
    OpenPools({101});
    DrawCardMainUI* main = Open<DrawCardMainUI>();
    ASSERT_NE(main, nullptr);
    ASSERT_FALSE(main->Pages().empty());
    Engine::Image* picture = main->Pages()[0]->m_imgBooty.get();
    ASSERT_NE(picture, nullptr);
    // Sets a size the sprite does not have, while the load is still waiting. The 8 by 8 found at
    // the end can then only come from the sprite's arrival, not from the template or an earlier
    // resize.
    picture->rectTransform()->SetSizeDelta({300, 300});
    // An empty queue would mean the page asked for nothing, and the size check would prove
    // nothing.
    ASSERT_FALSE(pending.empty());
    for (const auto& load : pending) load();
    EXPECT_EQ(picture->rectTransform()->sizeDelta().x, 8);
    EXPECT_EQ(picture->rectTransform()->sizeDelta().y, 8);
    // The loader refers to the local queue and would outlive it without this reset.
    WukGame::UISpriteHelper::Reset();
}

// The sword's weapon effects hang on the loaded effect's left weapon point, found by its dummy point name.
TEST_F(SummonWindowsTest, TheSwordsEffectsHangOnTheLeftWeaponPoint) {
    // The weapon point sits one level down, under "body", so the window has to search below the
    // effect's root to find it.
    Engine::Testing::TemplateBuilder("TestSword").Object("body/DM_ACTOR_L_WEAPON").AddToResources("Effect/TestSword");
    // Ignores the id, so whichever effect the window asks for resolves to the test template.
    WukGame::UIEffectHelper::FindEffect = [](uint32_t) -> std::optional<WukGame::UIEffectHelper::EffectInfo> {
        return WukGame::UIEffectHelper::EffectInfo{"Effect/TestSword", 1};
    };
    DrawCardAnimatorUI* w = Open<DrawCardAnimatorUI>();
    Frames(3);
    Engine::Transform* mount = w ? w->WeaponMount() : nullptr;
    // The hook is cleared before the first assertion, because a failing ASSERT leaves the test at
    // once and would let the fake effect leak into later tests. For the same reason the line above
    // accepts a null window.
    WukGame::UIEffectHelper::FindEffect = nullptr;
    ASSERT_NE(mount, nullptr);
    EXPECT_EQ(mount->sceneObject()->name(), "DM_ACTOR_L_WEAPON");
    w->Close();
    Frames(1);
}

// Covers the preview window from its frame down to a single reward icon: groups run from the
// highest id to the lowest, and so do the rewards inside each group.
TEST_F(SummonWindowsTest, PreviewListsGroupsByIdDescending) {
    DrawCardTipsUI* tips = Open<DrawCardTipsUI>();
    ASSERT_NE(tips, nullptr);
    // The pop-up frame is made from its own template, titled, with a close button that closes.
    CommonPopUpWindowBG* frame = nullptr;
    // The frame is found by its type among the window's direct children, and the search stops at
    // the first match.
    for (size_t i = 0; i < tips->ChildCount() && frame == nullptr; ++i) frame = dynamic_cast<CommonPopUpWindowBG*>(tips->ChildAt(i));
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->m_textTitle, nullptr);
    EXPECT_EQ(frame->m_textTitle->text(), "奖励预览");
    ASSERT_NE(frame->m_btnClose, nullptr);
    EXPECT_TRUE(WidgetUtil::Shown(frame->m_btnClose));
    tips->Init(102);
    ASSERT_EQ(tips->Groups().size(), 3u);
    std::vector<std::string> names;
    for (auto* g : tips->Groups()) names.push_back(TextOf(g->m_textQuality.get()));
    EXPECT_EQ(names, (std::vector<std::string>{"五星英雄", "四星英雄", "三星英雄"}));
    // Group 2 of pool 102 gives heroes 1011 and 1012: by reward id descending.
    const auto& rewards = tips->Groups()[1]->Rewards();
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0].RewardID, 1012);
    EXPECT_EQ(rewards[1].RewardID, 1011);
    // A hero reward shows its hero without a level.
    RewardItemFaces::Register(static_cast<int32_t>(ResDef::BootyItemType::BOOTY_ITEM_TYPE_HERO), [] { return std::make_unique<HeroRewardFace>(); });
    // The icons of the first Init were made before the hero face was registered, so the groups
    // must be built again. The rewards reference taken above belongs to the first build and should
    // not be read after this point.
    tips->Init(102);
    const auto& icons = tips->Groups()[1]->Icons();
    ASSERT_EQ(icons.size(), 2u);
    auto* face = icons[0] ? dynamic_cast<HeroRewardFace*>(icons[0]->Face(static_cast<int32_t>(ResDef::BootyItemType::BOOTY_ITEM_TYPE_HERO))) : nullptr;
    // Unregisters the face before the assertion, so a failure cannot leave it behind for other
    // tests. Faces already made are not affected, and the checks below still use this one.
    RewardItemFaces::ResetAll();
    ASSERT_TRUE(face && face->Hero());
    EXPECT_EQ(face->Hero()->HeroID(), 1012u);
    ASSERT_NE(face->Hero()->m_textlevel, nullptr);
    // The level text still exists and is merely switched off.
    EXPECT_FALSE(face->Hero()->m_textlevel->sceneObject()->activeSelf());
    // A pool without preview rows leaves the window empty.
    frame->m_btnClose->onClick.Invoke();
    Frame();
    EXPECT_EQ(UiTest::CreatedWindow<DrawCardTipsUI>(), nullptr);
    DrawCardTipsUI* none = Open<DrawCardTipsUI>();
    ASSERT_NE(none, nullptr);
    // No preview rows exist for id 999, so Init has to cope with an unknown pool and build no
    // groups.
    none->Init(999);
    EXPECT_TRUE(none->Groups().empty());
}

// Draws once with tickets and once with score. The first card is both new and decomposed, so it
// must show its compensation and its new mark together, and the remaining cards of the ten are
// plain.
TEST_F(SummonWindowsTest, SummaryShowsCardsPricesAndTheDecomposedReward) {
    struct Case {
        uint32_t pool;
        int32_t cnt;
        const char* price;
    };
    // Pool 102 takes tickets: the price is the draw count; 103 takes 100 score per draw.
    const Case cases[] = {{102, 10, "10"}, {103, 1, "100"}};
    for (const Case& c : cases) {
        auto data = std::make_unique<net::CSChouKaHeroData>();
        data->ChouKaHeroCnt = c.cnt;
        // Only the first card is hero 5001, the one also passed to Init as newly gained; the
        // others repeat 2001.
        for (int32_t i = 0; i < c.cnt; ++i) data->ChouKaHeroList[static_cast<size_t>(i)].HeroID = i == 0 ? 5001 : 2001;
        data->ChouKaHeroList[0].IsDecompose = 1;
        data->ChouKaHeroList[0].BootyList.AwardItemCnt = 1;
        data->ChouKaHeroList[0].BootyList.AwardItem[0].AwardItemType = 2;
        data->ChouKaHeroList[0].BootyList.AwardItem[0].AwardItemCnt = 300;
        ShowDrawCardBootyUI* w = Open<ShowDrawCardBootyUI>();
        ASSERT_NE(w, nullptr);
        w->Init(*data, {5001}, c.pool, c.cnt);
        ASSERT_EQ(w->Cards().size(), static_cast<size_t>(c.cnt));
        // The confirm button stays hidden until the cards have been revealed, so this check must
        // come before any further frame runs.
        EXPECT_FALSE(WidgetUtil::Shown(w->m_btnConfirm.get()));
        // Long enough for ten cards to be revealed one after another; a slower reveal would need
        // more frames here.
        Frames(60);
        EXPECT_TRUE(w->CardsShown());
        EXPECT_TRUE(WidgetUtil::Shown(w->m_btnConfirm.get()));
        EXPECT_EQ(TextOf(w->m_textCost.get()), c.price);
        DrawCardBootyItem* first = w->Cards()[0];
        EXPECT_TRUE(WidgetUtil::Shown(first->m_goGrayMask.get()));
        EXPECT_TRUE(WidgetUtil::Shown(first->m_goFeiJieAward.get()));
        // On a decomposed card the grey mask and the award take over from the quality frame.
        EXPECT_FALSE(WidgetUtil::Shown(first->m_imgQualityFrame.get()));
        // The amount of the award item set above, not a count of cards.
        EXPECT_EQ(TextOf(first->m_textCurrencyNum.get()), "300");
        EXPECT_TRUE(WidgetUtil::Shown(first->m_goNewIcon.get()));
        // Every card revealed one by one stands in a place of its own in the row.
        std::set<int> xs;
        // Positions are rounded to whole units and collected in a set, so two cards on the same
        // spot merge into one entry. Ten cards must leave ten entries.
        for (DrawCardBootyItem* card : w->Cards())
            xs.insert(static_cast<int>(std::lround(Engine::RectTransform::Of(card->transform())->anchoredPosition().x)));
        EXPECT_EQ(xs.size(), static_cast<size_t>(c.cnt));
        w->Close();
        Frame();
    }
}

// Only the full prize list is filled. The first area, for the immediate list, has nothing to show
// and is hidden, while the second shows its single item.
TEST_F(SummonWindowsTest, BuyDialogHidesAnEmptyImmediateListAndBuysOnce) {
    CommonAwardData data;
    data.AllPrizeList.AwardItemCnt = 1;
    data.AllPrizeList.AwardItem[0].AwardItemType = 2;
    data.AllPrizeList.AwardItem[0].AwardItemCnt = 50;
    int bought = 0;
    CommonBuyDialogUI* w = Open<CommonBuyDialogUI>();
    ASSERT_NE(w, nullptr);
    w->Init(data, [&bought] { ++bought; });
    ASSERT_EQ(w->Areas().size(), 2u);
    EXPECT_FALSE(w->Areas()[0]->gameObject()->activeSelf());
    EXPECT_TRUE(w->Areas()[1]->gameObject()->activeSelf());
    EXPECT_EQ(w->Areas()[1]->Items().size(), 1u);
    w->OnClickConfirmBtn();
    // The second click follows with no frame between, like a quick double click, and must not run
    // the callback again.
    w->OnClickConfirmBtn();
    EXPECT_EQ(bought, 1);
}

// The rule button shows the current pool's rule under its name.
TEST_F(SummonWindowsTest, RuleWindowShowsTheCurrentPoolsRule) {
    OpenPools({101, 102});
    DrawCardMainUI* main = Open<DrawCardMainUI>();
    ASSERT_NE(main, nullptr);
    // The tab is chosen by pool id, so the test does not depend on the order of the strip.
    for (DrawCardTabItem* tab : main->Tabs())
        if (tab && tab->BootyPoolID() == 102) main->OnClickTabItem(tab);
    ASSERT_EQ(main->PoolID(), 102u);
    ASSERT_TRUE(main->m_btnRule);
    main->m_btnRule->onClick.Invoke();
    Frames(3);
    DrawCardRuleUI* rule = UiTest::CreatedWindow<DrawCardRuleUI>();
    ASSERT_NE(rule, nullptr);
    // The expected title and text are read from the config row, so editing the rule in the table
    // does not break the test.
    const ResDef::BootyPoolConfig* row = DrawCardConfigMgr::Instance().GetBootyPoolConfig(102);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(TextOf(rule->m_textTitle.get()), row->BootyPoolName + "规则说明");
    EXPECT_EQ(TextOf(rule->m_textDesc.get()), row->RuleDesc);
}

// A fixed server time for the countdown tests, so the remaining seconds can be worked out exactly.
constexpr uint32_t kPageNow = 1700000000;

// The free draw coming due redraws the page even while the advert of the same pool still cools down;
// the advert keeps its own cool-down, its watches-left text and a note the no-red toggle leaves alone.
TEST_F(SummonWindowsTest, FreeDrawComingDueRedrawsThePageWhileTheAdvertStillCools) {
    TimeUtil::SetServerTime(kPageNow, 0);
    // Pool 101 gives a free draw a day: the last one was a day less two seconds ago.
    OpenPoolStates({{101, kPageNow - 86400 + 2}});
    // The advert function has to be open for the role, or the page would have no advert button to
    // test.
    openFuncs.insert(static_cast<int32_t>(ResDef::FuncType::FUNC_TYPE_AD));
    AdvertTest::Offer({.type = DrawCardDataMgr::kAdTypeNormalHero, .watched = 1, .lastWatch = kPageNow, .resetTime = 600, .booty = {101}});
    DrawCardMainUI* main = Open<DrawCardMainUI>();
    ASSERT_NE(main, nullptr);
    DrawCardPageItem* page = PageOf(*main, 101);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(WidgetUtil::Shown(page->m_btnAdDraw.get()));
    // One watch is used up, so the text is filled with 2 left out of 3.
    EXPECT_EQ(TextOf(page->m_textAdTimes.get()), TextConfigMgr::Instance().GetText(DrawCardPageItem::kTextAdTimes, 2, 3));
    EXPECT_TRUE(WidgetUtil::Shown(page->m_goSingleFreeCD.get()));
    EXPECT_TRUE(WidgetUtil::Shown(page->m_goAdCd.get()));
    EXPECT_FALSE(WidgetUtil::Shown(page->m_imgFreeDraw.get()));
    EXPECT_EQ(TextOf(page->m_textSingleCost.get()), "x1");
    EXPECT_TRUE(page->Note(3));
    // Three seconds on, the free draw is one second overdue, but the advert has 600 - 3 = 597
    // seconds to go.
    TimeUtil::SetServerTime(kPageNow + 3, 0);
    // Nothing refreshes the page by hand here; the frames let its own update notice that the free
    // draw is due.
    Frames(70);
    EXPECT_TRUE(WidgetUtil::Shown(page->m_imgFreeDraw.get())) << "the free draw came due under a cooling advert";
    EXPECT_FALSE(WidgetUtil::Shown(page->m_goSingleFreeCD.get()));
    EXPECT_EQ(TextOf(page->m_textSingleCost.get()), "x0");
    EXPECT_TRUE(page->Note(1));
    EXPECT_TRUE(WidgetUtil::Shown(page->m_goAdCd.get())) << "the advert still cools down";
    EXPECT_EQ(TextOf(page->m_textAdCd.get()), TimeUtil::GetFormatTime(597, FormatTimeType::DayHourMinSecType, ":"));
    // Writes the flag directly and not through the toggle, so the page has to be told to work out
    // its notes again.
    ClientSaveData::Instance().GetSaveData<DrawCardSaveData>().DrawCard_NoRed = 1;
    page->RefreshRedNote();
    EXPECT_FALSE(page->Note(1));
    EXPECT_TRUE(page->Note(3)) << "the advert note ignores the no-red toggle";
}

// The rate-up pool counts its guarantee into the first half of its line; a pool with an end time shows
// the time left, one without hides the countdown.
TEST_F(SummonWindowsTest, GuaranteeLineAndClosingCountdownFollowThePool) {
    TimeUtil::SetServerTime(kPageNow, 0);
    // Both pools carry the same count of 37, but only 104 shows it; 102 keeps its fixed ten-draw
    // line. The end time of 104 lies 90061 seconds ahead, that is one day, one hour, one minute
    // and one second, while 102 has none.
    OpenPoolStates({{102, 0, 0, 37}, {104, 0, kPageNow + 90061, 37}});
    DrawCardMainUI* main = Open<DrawCardMainUI>();
    ASSERT_NE(main, nullptr);
    struct Case {
        uint32_t pool;
        const char* first;
        const char* second;
        bool countdown;
    };
    const Case cases[] = {{104, "再召唤37次", "必得五星英雄", true}, {102, "十连必得", "四星英雄", false}};
    for (const Case& c : cases) {
        for (DrawCardTabItem* tab : main->Tabs())
            if (tab && tab->BootyPoolID() == c.pool) main->OnClickTabItem(tab);
        DrawCardPageItem* page = PageOf(*main, c.pool);
        ASSERT_NE(page, nullptr) << c.pool;
        EXPECT_TRUE(WidgetUtil::Shown(page->m_goMustGetGg.get())) << c.pool;
        EXPECT_EQ(TextOf(page->m_textQian.get()), c.first) << c.pool;
        EXPECT_EQ(TextOf(page->m_textHou.get()), c.second) << c.pool;
        EXPECT_EQ(WidgetUtil::Shown(page->m_goLeftTime.get()), c.countdown) << c.pool;
        if (c.countdown) {
            // The expected line is built from the same text entry and formatter the window's
            // wording comes from, joined by one space.
            EXPECT_EQ(TextOf(page->m_textLeftTime.get()), TextConfigMgr::Instance().GetText(DrawCardPageItem::kTextLeftTime) + " " +
                                                              TimeUtil::GetFormatTime(90061, FormatTimeType::DayHourMinType, " : "));
        }
    }
}

TEST_F(SummonWindowsTest, SummaryPlaysItsCountAndGradeSoundsAlignsTenAndSkipsEmptyCurrencies) {
    // One summary and what it must produce. Ten cards play sound 420 and fewer play 421; a grade 3
    // hero among them adds 422 afterwards. Only the ten are aligned to the middle left.
    struct Case {
        const char* name;
        uint32_t pool;
        std::vector<int32_t> heroes;
        std::vector<uint32_t> sounds;
        bool middleLeft;
        size_t currencyLines;
    };
    // Heroes 2001 are of grade 2, 1001 of grade 3. Pool 101 lists one currency and an empty entry.
    const std::vector<Case> cases = {
        {"ten of grade 2", 102, std::vector<int32_t>(10, 2001), {420}, true, 2},
        {"nine with one of grade 3", 101, {2001, 2001, 2001, 2001, 1001, 2001, 2001, 2001, 2001}, {421, 422}, false, 1},
        {"one of grade 2", 101, {2001}, {421}, false, 1},
    };
    std::vector<uint32_t> played;
    // Records the ids instead of playing them, in the order they are requested.
    SummonHooks::PlayUISound = [&](uint32_t id) { played.push_back(id); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list is shared by all rows, so sounds of the previous summary must be dropped first.
        played.clear();
        auto data = std::make_unique<net::CSChouKaHeroData>();
        data->ChouKaHeroCnt = static_cast<int32_t>(c.heroes.size());
        for (size_t i = 0; i < c.heroes.size(); ++i) data->ChouKaHeroList[i].HeroID = c.heroes[i];
        ShowDrawCardBootyUI* w = Open<ShowDrawCardBootyUI>();
        ASSERT_NE(w, nullptr);
        const auto drawCnt = static_cast<int32_t>(c.heroes.size());
        w->Init(*data, {}, c.pool, drawCnt);
        Frames(60);
        ASSERT_TRUE(w->CardsShown());
        // Compares the whole list, so an extra sound, a repeat for each card or a changed order
        // fails as well.
        EXPECT_EQ(played, c.sounds);
        auto* layout = w->m_tfBooty ? w->m_tfBooty->sceneObject()->GetComponent<Engine::HorizontalLayoutGroup>() : nullptr;
        ASSERT_NE(layout, nullptr);
        // For fewer than ten cards the check only rules out the middle left and accepts every
        // other alignment.
        EXPECT_EQ(layout->childAlignment() == Engine::TextAnchor::MiddleLeft, c.middleLeft);
        // The empty entry of pool 101 must not produce a line, which leaves one; pool 102 gives
        // two.
        EXPECT_EQ(w->CurrencyLines().size(), c.currencyLines);
        w->Close();
        Frame();
    }
    // The recorder refers to the local list, so it is removed before that list goes away.
    SummonHooks::PlayUISound = nullptr;
}

}  // namespace
}  // namespace KyvGame
