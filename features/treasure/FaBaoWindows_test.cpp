// The treasure windows over hand-built notifications: the collection list and counts, the suit
// stars, the skill tip's lines and the draw page's guarantee text and switches.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "config/ConfigTestUtil.h"
#include "config/mgr/DrawCardConfigMgr.h"
#include "config/mgr/FaBaoNewConfigMgr.h"
#include "config/mgr/GamePlaySkillCfgMgr.h"
#include "config/mgr/HeroConfigMgr.h"
#include "config/schema/DrawPool.h"
#include "config/schema/Hero.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Tween.h"
#include "features/battle/BattleSkillsBookUI.h"
#include "features/treasure/FaBaoDrawCardPage.h"
#include "features/treasure/FaBaoDrawWindows.h"
#include "features/treasure/FaBaoStarUpSucceedUI.h"
#include "protocol/schema/CardDraw.h"
#include "protocol/schema/EquipmentTreasure.h"
#include "core/text/TextConfigMgr.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "features/treasure/FaBaoMainUI.h"
#include "features/treasure/FaBaoMiJiUI.h"
#include "features/treasure/FaBaoNewDataMgr.h"
#include "features/treasure/FaBaoSuitPages.h"
#include "features/treasure/FaBaoTipsUI.h"
#include "features/treasure/FaBaoWidgets.h"
#include "features/treasure/TreasureHooks.h"
#include "features/treasure/TreasureTestUtil.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"
#include "ui/common/StarItemGroup.h"
#include "ui/common/CostItem.h"
#include "ui/framework/TipUI.h"

namespace KyvGame::TreasureTest {
namespace {

bool ShowsText(const UIWindowBase* w, const std::string& part) {
    const std::vector<std::string> texts = TreasureTexts(w);
    return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.find(part) != std::string::npos; });
}

class FaBaoWindowsTest : public TreasureFixture {
protected:
    template <class T>
    T* Show() {
        UISys::Mgr()->ShowWindowAsync<T>(nullptr, false, false);
        Frame();
        return LiveWindow<T>();
    }
    // The manual open on the treasure, at its detail tab.
    FaBaoMiJiDetailPage* ShowDetailOf(uint32_t id) {
        FaBaoMiJiUI* w = Show<FaBaoMiJiUI>();
        if (w == nullptr) return nullptr;
        w->Init(id, true, false);
        return w->Pages()->GetChildPage<FaBaoMiJiDetailPage>();
    }
};

TEST_F(FaBaoWindowsTest, CollectionListsOwnedHiddenTreasuresAndCountsTheProfession) {
    Deliver(*FaBaoNotify(true, {{7001, 1, 0, true, 300}, {7002, 1, 0, false}}));
    FaBaoMainUI* main = Show<FaBaoMainUI>();
    ASSERT_NE(main, nullptr);
    auto* page = main->Pages()->GetChildPage<FaBaoCangJingGePage>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(main->GetCurShowProfession(), 0u);
    EXPECT_EQ(page->Items().size(), 3u) << "the hidden treasure not owned is absent";
    EXPECT_TRUE(ShowsText(page, "已激活：1/3"));
    // Profession 2 has no active treasure; the fight value still sums every profession.
    const auto& rows = HeroConfigMgr::Instance().GetHeroProfessionConfigs();
    page->OnClickSwitchRaceTab(rows[1].get());
    EXPECT_EQ(main->GetCurShowProfession(), 2u);
    EXPECT_TRUE(ShowsText(page, "已激活：0/1"));
    EXPECT_TRUE(ShowsText(page, "300"));
    page->OnClickSwitchRaceTab(nullptr);
    Deliver(*FaBaoNotify(false, {{7004, 1, 0, true}}));
    EXPECT_EQ(page->Items().size(), 4u) << "once owned it is listed";
}

TEST_F(FaBaoWindowsTest, SuitRowsUpToTheSuitStarAreActive) {
    Deliver(*FaBaoNotify(true, {{7001, 2, 0}, {7002, 1, 0, false}}, {}, {{1, 2}}));
    FaBaoRongHuiUI* w = Show<FaBaoRongHuiUI>();
    ASSERT_NE(w, nullptr);
    w->Init(7001);
    ASSERT_EQ(w->Rows().size(), 3u);
    EXPECT_TRUE(w->Rows()[0]->Active());
    EXPECT_TRUE(w->Rows()[1]->Active());
    EXPECT_FALSE(w->Rows()[2]->Active());
    // Star 2 demanded: 7001 reached it, 7002 (inactive at star 1) not.
    const auto [reached, total] = FaBaoUi::SuitProgress(*FaBaoNewConfigMgr::Instance().GetSuitConfig(1, 2));
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(total, 2);
}

TEST_F(FaBaoWindowsTest, SkillTipMarksTheStarsReached) {
    Deliver(*FaBaoNotify(true, {{7001, 2, 0}}));
    FaBaoSkillTipsUI* w = Show<FaBaoSkillTipsUI>();
    ASSERT_NE(w, nullptr);
    w->Init(FaBaoNewConfigMgr::Instance().GetFaBaoBaseConfig(7001), FaBaoSkillTipeShowType::Detail);
    // Stars 2 and 3 have descriptions; star 2 is reached, on the first line.
    ASSERT_EQ(w->Lines().size(), 2u);
    EXPECT_TRUE(w->Lines()[0]->InForce());
    EXPECT_FALSE(w->Lines()[1]->InForce());
    EXPECT_FLOAT_EQ(w->ScrollPosition(), 1.0f);
    EXPECT_TRUE(ShowsText(w, "剑意"));
    // Each line's star node is as wide as its stars.
    for (FaBaoSkillTipsUIItem* line : w->Lines()) {
        ASSERT_NE(line->Stars(), nullptr);
        EXPECT_FLOAT_EQ(Engine::RectTransform::Of(line->m_tfStarNode.get())->sizeDelta().x, line->Stars()->GetParentCurrentWidth());
    }
    // The background's tweens end with the window.
    ASSERT_NE(w->m_tfImgBg.get(), nullptr);
    const Engine::TweenHandle tween = Engine::Tweens::LocalScale(w->m_tfImgBg.get(), {1.1f, 1.1f, 1}, 30).SetLoops(-1);
    ASSERT_TRUE(Engine::Tweens::IsTweening(tween.id()));
    UISys::Mgr()->CloseWindow<FaBaoSkillTipsUI>();
    EXPECT_FALSE(Engine::Tweens::IsTweening(tween.id()));
}

TEST_F(FaBaoWindowsTest, SkillTipOverAnotherPlayersHeroPageMarksTheirStars) {
    Deliver(*FaBaoNotify(true, {{7001, 2, 0}}));
    auto other = std::make_unique<net::CSPublicFabaoNewData>();
    other->BattleCnt = 1;
    other->BattleList[0].FaBaoInfo.FaBaoID = 7001;
    other->BattleList[0].FaBaoInfo.Star = 3;
    other->BattleList[0].FaBaoInfo.IsActive = 1;
    FaBaoNewDataMgr::Instance().UpdateOtherPlayerFaBaoData(*other);
    TreasureHooks::OtherPlayerHeroPageOpen = [] { return true; };
    FaBaoSkillTipsUI* w = Show<FaBaoSkillTipsUI>();
    ASSERT_NE(w, nullptr);
    w->Init(FaBaoNewConfigMgr::Instance().GetFaBaoBaseConfig(7001), FaBaoSkillTipeShowType::Detail);
    // The viewed player is at star 3: both descriptions are in force, the list scrolled to its second line.
    ASSERT_EQ(w->Lines().size(), 2u);
    EXPECT_TRUE(w->Lines()[0]->InForce());
    EXPECT_TRUE(w->Lines()[1]->InForce());
    EXPECT_FLOAT_EQ(w->ScrollPosition(), 0.0f);
    UISys::Mgr()->CloseWindow<FaBaoSkillTipsUI>();
    FaBaoNewDataMgr::Instance().UpdateOtherPlayerFaBaoData(*std::make_unique<net::CSPublicFabaoNewData>());
}

TEST_F(FaBaoWindowsTest, DrawPageSplitsTheGuaranteeTextAndRewritesItsSwitches) {
    ActorSaveData& save = ClientSaveData::Instance().GetSaveData<ActorSaveData>();
    save.FaBaoDrawCard_SkipAnimation = 1;
    save.FaBaoDrawCard_NoRed = 1;
    FaBaoMainUI* main = Show<FaBaoMainUI>();
    ASSERT_NE(main, nullptr);
    main->ChangeType(static_cast<int>(FaBaoSubPageType::XunJingLou));
    Frame();
    auto* page = main->Pages()->GetChildPage<FaBaoDrawCardPage>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->m_textQian->text(), "十连必得");
    EXPECT_EQ(page->m_textHou->text(), "史诗法宝");
    EXPECT_TRUE(page->m_toggleSkipAnimation->isOn());
    EXPECT_TRUE(page->m_toggleNoRed->isOn());
    // The nodes the page leaves alone are bound all the same.
    for (const auto* img : {page->m_imgBg.get(), page->m_imgCard1.get(), page->m_imgCard4.get(), page->m_imgFreeDraw.get(), page->m_imgText.get()})
        EXPECT_NE(img, nullptr);
    EXPECT_NE(page->m_textCD.get(), nullptr);
    EXPECT_NE(page->m_rectCurrency.get(), nullptr);
    // Without advert data the advert button hides.
    EXPECT_FALSE(page->m_btnAdDraw->sceneObject()->activeInHierarchy());
    page->OnToggleNoRedChange(false);
    EXPECT_EQ(save.FaBaoDrawCard_NoRed, 0);
    save.FaBaoDrawCard_SkipAnimation = 0;
}

// A draw answer: the treasures (a negative id: converted into five chips) and chip awards.
FaBaoDrawCardDisplayParam DrawOf(const std::vector<int32_t>& treasures, int chips, int32_t drawCnt) {
    net::CSChouKaFabaoData data;
    data.ChouKaFabaoCnt = static_cast<int32_t>(treasures.size());
    for (size_t i = 0; i < treasures.size(); ++i) {
        net::CSChouKaFabaoEntry& e = data.ChouKaFabaoList[i];
        e.FabaoID = std::abs(treasures[i]);
        if (treasures[i] > 0) continue;
        e.IsDecompose = 1;
        e.BootyList.AwardItemCnt = 1;
        e.BootyList.AwardItem[0].AwardItemCnt = 5;
    }
    data.BootyList.AwardItemCnt = chips;
    for (int i = 0; i < chips; ++i) {
        data.BootyList.AwardItem[static_cast<size_t>(i)].AwardItemType = 1;
        data.BootyList.AwardItem[static_cast<size_t>(i)].AwardItemID = 7503;
        data.BootyList.AwardItem[static_cast<size_t>(i)].AwardItemCnt = 5;
    }
    FaBaoDraw::ClearRecord();
    return FaBaoDraw::MakeParam(data, 201, drawCnt);
}

// The tip window shows or queues the text.
bool TipShown(const std::string& text) {
    TipUI* tip = LiveWindow<TipUI>();
    if (tip == nullptr) return false;
    if (tip->m_textTip && tip->m_textTip->text() == text) return true;
    return std::find(tip->WaitTips().begin(), tip->WaitTips().end(), text) != tip->WaitTips().end();
}

bool Shown(const Engine::Transform* t) { return t != nullptr && t->sceneObject()->activeInHierarchy(); }

TEST_F(FaBaoWindowsTest, DisplayPresentsEachNewTreasureAndAPressMovesOnBeforeItsTimers) {
    FaBaoDrawCardDisplayUI* w = Show<FaBaoDrawCardDisplayUI>();
    ASSERT_NE(w, nullptr);
    w->InitUI(DrawOf({7002, 7002}, 1, 10));
    ASSERT_EQ(w->ShowCount(), 2u) << "both copies of a new treasure are presented";
    EXPECT_TRUE(w->CurIsNew());
    EXPECT_FALSE(Shown(w->m_rectFaBao.get()));
    Frames(18);
    w->OnClickNextBtn();
    EXPECT_EQ(w->CurIndex(), 2);
    // The first treasure's timers never fire: the card waits for the second one's 0.68 s.
    Frames(30);
    EXPECT_FALSE(Shown(w->m_rectFaBao.get()));
    Frames(15);
    EXPECT_TRUE(Shown(w->m_rectFaBao.get()));
    w->OnClickNextBtn();
    Frame();
    EXPECT_EQ(LiveWindow<FaBaoDrawCardDisplayUI>(), nullptr);
    EXPECT_NE(LiveWindow<FaBaoDrawCardResultUI>(), nullptr);
}

TEST_F(FaBaoWindowsTest, ADrawOfChipsAloneClosesTheDisplayWithoutAResult) {
    FaBaoDrawCardDisplayUI* w = Show<FaBaoDrawCardDisplayUI>();
    ASSERT_NE(w, nullptr);
    w->InitUI(DrawOf({}, 1, 1));
    Frame();
    EXPECT_EQ(LiveWindow<FaBaoDrawCardDisplayUI>(), nullptr);
    EXPECT_EQ(LiveWindow<FaBaoDrawCardResultUI>(), nullptr);
}

TEST_F(FaBaoWindowsTest, ResultCardsPopInOneAfterAnotherThenTheButtons) {
    FaBaoDrawCardResultUI* w = Show<FaBaoDrawCardResultUI>();
    ASSERT_NE(w, nullptr);
    w->Init(DrawOf({-7001, 7002, 7002, 7002, 7003, 7003, 7003}, 3, 10));
    ASSERT_EQ(w->Cards().size(), 10u);
    EXPECT_EQ(w->Cards()[0]->FaBaoId(), 7001u);
    EXPECT_EQ(w->Cards()[7]->FaBaoId(), 0u) << "chips after the treasures";
    // Card 6 shows at 0.6 s, the buttons at 1 s; the conversion mark 0.4 s after its card.
    Frames(33);
    EXPECT_FALSE(w->Cards()[6]->gameObject()->activeInHierarchy());
    Frames(6);
    EXPECT_TRUE(w->Cards()[6]->gameObject()->activeInHierarchy());
    EXPECT_TRUE(w->Cards()[0]->m_goConvert->activeInHierarchy());
    EXPECT_TRUE(ShowsText(w->Cards()[0], "x5"));
    EXPECT_FALSE(w->m_goBtn->activeInHierarchy());
    Frames(25);
    EXPECT_TRUE(w->m_goBtn->activeInHierarchy());
    // Draw item 4101: the price is the draw count.
    EXPECT_EQ(w->CostText(), "10");
}

// Each card takes its own place in the grid as it shows, not the place of the cards still hidden.
TEST_F(FaBaoWindowsTest, TenResultCardsStandEachInAPlaceOfItsOwn) {
    FaBaoDrawCardResultUI* w = Show<FaBaoDrawCardResultUI>();
    ASSERT_NE(w, nullptr);
    w->Init(DrawOf({7001, 7002, 7003, 7002, 7003}, 5, 10));
    ASSERT_EQ(w->Cards().size(), 10u);
    Frames(70);
    std::set<std::pair<float, float>> places;
    for (FaBaoShowBootyItem* card : w->Cards()) {
        ASSERT_TRUE(card->gameObject()->activeInHierarchy());
        const Engine::Vector3 at = card->transform()->localPosition();
        places.insert({at.x, at.y});
    }
    EXPECT_EQ(places.size(), 10u);
}

TEST_F(FaBaoWindowsTest, WithoutADrawItemTheDrawAgainCostIsTheDiscountedCurrencyPrice) {
    // Pool 201 sold for currency only: 100 a draw, ten draws at 0.8.
    auto* pool = const_cast<ResDef::BootyPoolConfig*>(DrawCardConfigMgr::Instance().GetBootyPoolConfig(201));
    ASSERT_NE(pool, nullptr);
    const uint32_t item = pool->CostItemID;
    const uint32_t price = pool->CostCurrentyCnt;
    pool->CostItemID = 0;
    pool->CostCurrentyCnt = 100;
    struct Case {
        int32_t drawCnt;
        const char* cost;
    };
    FaBaoDrawCardResultUI* w = Show<FaBaoDrawCardResultUI>();
    ASSERT_NE(w, nullptr);
    // A second draw refills the same window.
    for (const Case& c : {Case{10, "800"}, Case{1, "100"}}) {
        w->Init(DrawOf({7001}, c.drawCnt - 1, c.drawCnt));
        EXPECT_EQ(w->CostText(), c.cost) << c.drawCnt << " draws";
    }
    pool->CostItemID = item;
    pool->CostCurrentyCnt = price;
}

TEST_F(FaBaoWindowsTest, TheDrawAnimationStopsThePowerUpSoundWhenItStarts) {
    std::vector<uint32_t> stopped;
    TreasureHooks::StopUISound = [&stopped](uint32_t soundId) { stopped.push_back(soundId); };
    FaBaoDrawCardAnimatorUI* w = Show<FaBaoDrawCardAnimatorUI>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(stopped.empty());
    w->Play(DrawOf({7002}, 0, 1));
    EXPECT_EQ(stopped, std::vector<uint32_t>{FaBaoDrawCardAnimatorUI::kSoundStop});
    EXPECT_EQ(FaBaoDrawCardAnimatorUI::kSoundStop, 282u);
}

// The answer's draw count is outside input: a huge one makes no more cards than the pool draws at once,
// and the buttons still come after a second.
TEST_F(FaBaoWindowsTest, ResultCardsAreBoundedByThePoolsOwnCount) {
    FaBaoDrawCardResultUI* w = Show<FaBaoDrawCardResultUI>();
    ASSERT_NE(w, nullptr);
    w->Init(DrawOf({7002, 7003}, 1, 5000));
    EXPECT_EQ(w->DrawCnt(), 10);
    EXPECT_EQ(w->Cards().size(), 10u);
    Frames(61);
    EXPECT_TRUE(w->m_goBtn->activeInHierarchy());
    struct Case {
        uint32_t pool;
        int32_t answer;
        size_t results;
        int32_t used;
    };
    const Case cases[] = {
        {201, 10, 10, 10},  // what the pool draws
        {201, 1, 1, 1},
        {201, 11, 12, 11},   // more results than the pool row's count: every result keeps a card
        {201, 50, 12, 12},
        {999, 40, 3, 3},     // no pool row: what came
        {201, -5, 0, -5},    // a single draw's layout
    };
    for (const Case& c : cases) EXPECT_EQ(FaBaoDrawCardResultUI::BoundDrawCnt(c.pool, c.answer, c.results), c.used) << c.answer;
}

TEST_F(FaBaoWindowsTest, StarUpSuccessRevealsTheAttributeLinesInTurn) {
    Deliver(*FaBaoNotify(true, {{7001, 1, 1}}));
    FaBaoStarUpSucceedUI* w = Show<FaBaoStarUpSucceedUI>();
    ASSERT_NE(w, nullptr);
    w->Init(7001);
    EXPECT_EQ(w->StarBefore(), 1u);
    ASSERT_EQ(w->Lines().size(), 3u);
    Frames(12);
    for (const FaBaoStarUpSuccessAttrItem* line : w->Lines()) EXPECT_TRUE(line->gameObject()->activeInHierarchy());
    // Level 1's attack of 150 at star 1, then 165 at star 2.
    EXPECT_TRUE(ShowsText(w->Lines()[0], "150"));
    EXPECT_TRUE(ShowsText(w->Lines()[0], "165"));
    EXPECT_TRUE(ShowsText(w, "2星"));
}

TEST_F(FaBaoWindowsTest, HeadIconSwapsBetweenTheTreasureAndTheEmptySlotLook) {
    Deliver(*FaBaoNotify(true, {{7001, 1, 0, true}}));
    FaBaoMainUI* main = Show<FaBaoMainUI>();
    ASSERT_NE(main, nullptr);
    FaBaoHeadItem* head = main->CreateWidgetByType<FaBaoHeadItem>(main->transform());
    ASSERT_NE(head, nullptr);
    ASSERT_NE(head->m_imgNullcon.get(), nullptr);
    // A new icon shows the treasure's images, not the empty slot's.
    EXPECT_TRUE(head->m_imgFrame->sceneObject()->activeSelf());
    EXPECT_FALSE(head->m_imgNullcon->sceneObject()->activeSelf());
    EXPECT_FALSE(head->m_imgDaoJuKuangcon->sceneObject()->activeSelf());
    head->InitNull();
    EXPECT_FALSE(head->m_imgFrame->sceneObject()->activeSelf());
    EXPECT_FALSE(head->m_textLevel->sceneObject()->activeSelf());
    EXPECT_TRUE(head->m_imgNullcon->sceneObject()->activeSelf());
    head->Init(999999u, false, false);
    EXPECT_EQ(head->FaBaoId(), 0u) << "an id without a row changes nothing";
    EXPECT_TRUE(head->m_imgNullcon->sceneObject()->activeSelf());
    head->Init(7001u, false, true);
    EXPECT_EQ(head->FaBaoId(), 7001u);
    EXPECT_TRUE(head->m_imgFrame->sceneObject()->activeSelf());
    EXPECT_FALSE(head->m_imgNullcon->sceneObject()->activeSelf());
    EXPECT_TRUE(head->m_btnClick->sceneObject()->activeSelf());
}


// The manual's tabs carry their own icons: detail, star-up, then level-up in the sprite order.
TEST_F(FaBaoWindowsTest, ManualTabsCarryTheirIcons) {
    UseSprites({"cjg_yeqian9", "cjg_yeqian10", "cjg_yeqian11", "cjg_yeqian12", "cjg_yeqian13", "cjg_yeqian14"});
    FaBaoMiJiUI* w = Show<FaBaoMiJiUI>();
    ASSERT_NE(w, nullptr);
    Frame();
    struct Case {
        FaBaoMiJiUISubPageType tab;
        const char* selected;
        const char* unselected;
    };
    for (const Case& c : {Case{FaBaoMiJiUISubPageType::Detail, "cjg_yeqian9", "cjg_yeqian10"},
                          Case{FaBaoMiJiUISubPageType::UpStar, "cjg_yeqian11", "cjg_yeqian12"},
                          Case{FaBaoMiJiUISubPageType::UpLevel, "cjg_yeqian13", "cjg_yeqian14"}}) {
        SwitchTabItem* tab = w->Pages()->GetTabById(static_cast<int>(c.tab));
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(HeroUi::SpriteName(tab->m_selectIcon.get()), c.selected);
        EXPECT_EQ(HeroUi::SpriteName(tab->m_noSelectIcon.get()), c.unselected);
    }
}

// Without chips the detail page offers the way to obtain: the draw pool's or the activity's text, and a
// treasure with no known way keeps the text it had; its press only closes the manual.
TEST_F(FaBaoWindowsTest, DetailPageOffersTheWayToObtainByTheTreasuresWay) {
    // 7003 (activity way) and the hidden 7004 (no way) are owned but not active, so both are listed.
    Deliver(*FaBaoNotify(true, {{7003, 1, 0, false}, {7004, 1, 0, false}}));
    FaBaoMiJiUI* w = Show<FaBaoMiJiUI>();
    ASSERT_NE(w, nullptr);
    auto* detail = w->Pages()->GetChildPage<FaBaoMiJiDetailPage>();
    ASSERT_NE(detail, nullptr);
    const std::string templateText = detail->m_textGoWay->text();
    auto shown = [](const auto& ref) { return HeroUi::IsActive(ref.get()); };

    w->Init(7004, true, false);
    ASSERT_EQ(w->Selected()->FaBaoID, 7004u);
    EXPECT_TRUE(shown(detail->m_btnGo));
    EXPECT_FALSE(shown(detail->m_btnActive));
    EXPECT_EQ(detail->m_textGoWay->text(), templateText);
    // The one-stage skill display: the skill grows out of no earlier one.
    EXPECT_TRUE(shown(detail->m_goOneStage));
    EXPECT_FALSE(shown(detail->m_goHasPreStage));

    w->Init(7003, true, false);
    const std::string activity = TextConfigMgr::Instance().GetText(FaBaoMiJiDetailPage::kTextWayActivity);
    EXPECT_EQ(detail->m_textGoWay->text(), activity);
    w->Init(7004, true, false);
    EXPECT_EQ(detail->m_textGoWay->text(), activity) << "a treasure without a way leaves the text as it was";

    // The tip window shows or queues the text.
    auto tipShown = [](const std::string& text) {
        TipUI* tip = LiveWindow<TipUI>();
        if (tip == nullptr) return false;
        if (tip->m_textTip && tip->m_textTip->text() == text) return true;
        return std::find(tip->WaitTips().begin(), tip->WaitTips().end(), text) != tip->WaitTips().end();
    };
    const std::string closed = "活动暂未开启，敬请期待";
    detail->OnClickGo();
    Frame();
    EXPECT_FALSE(tipShown(closed));
    EXPECT_EQ(LiveWindow<FaBaoMiJiUI>(), nullptr);
    EXPECT_EQ(LiveWindow<FaBaoMainUI>(), nullptr);

    w = Show<FaBaoMiJiUI>();
    ASSERT_NE(w, nullptr);
    w->Init(7003, true, false);
    detail = w->Pages()->GetChildPage<FaBaoMiJiDetailPage>();
    ASSERT_NE(detail, nullptr);
    detail->OnClickGo();
    Frame();
    EXPECT_TRUE(tipShown(closed));
    EXPECT_EQ(LiveWindow<FaBaoMiJiUI>(), nullptr);
}

// The level-up page ends with a text instead of the cost: at the last level, and while the next level
// waits for a star.
TEST_F(FaBaoWindowsTest, LevelUpPageEndsAtTheLastLevelOrAShortStar) {
    // Level 1 at star 1: level 2 needs star 2.
    Deliver(*FaBaoNotify(true, {{7001, 1, 1, true}}));
    FaBaoMiJiUI* w = Show<FaBaoMiJiUI>();
    ASSERT_NE(w, nullptr);
    w->Init(7001, true, false);
    w->Pages()->SwichPage(static_cast<int>(FaBaoMiJiUISubPageType::UpLevel));
    auto* page = w->Pages()->GetChildPage<FaBaoMiJiUpLvPage>();
    ASSERT_NE(page, nullptr);
    auto shown = [](const auto& ref) { return HeroUi::IsActive(ref.get()); };
    EXPECT_TRUE(shown(page->m_goMaxLevel));
    EXPECT_FALSE(shown(page->m_goNoMaxLevel));
    EXPECT_EQ(page->m_textMaxLevel->text(), TextConfigMgr::Instance().GetText(FaBaoMiJiUpLvPage::kTextStarShort));

    // Level 3 is the last row of the grade.
    Deliver(*FaBaoNotify(true, {{7001, 3, 3, true}}));
    EXPECT_TRUE(shown(page->m_goMaxLevel));
    EXPECT_EQ(page->m_textMaxLevel->text(), TextConfigMgr::Instance().GetText(FaBaoMiJiUpLvPage::kTextLastLevel));

    // Level 0: the cost of one material and the gold.
    Deliver(*FaBaoNotify(true, {{7001, 1, 0, true}}));
    EXPECT_FALSE(shown(page->m_goMaxLevel));
    EXPECT_TRUE(shown(page->m_goNoMaxLevel));
    EXPECT_EQ(page->Materials().size(), 1u);
    EXPECT_EQ(page->Coins().size(), 1u);
    // Each filled attribute gets an item; the level tab shows the next level's value behind the arrow.
    ASSERT_FALSE(page->AttrGroups().empty());
    FaBaoMiJiLevelUpAttrItem* first = page->AttrGroups()[0]->Items()[0];
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(shown(first->m_goArrow));
    EXPECT_NE(first->m_textArrNewValue->text(), first->m_textArrNowValue->text());
}

// A detail item keeps its texts when the treasure's attributes lack the type, and hides without a type.
TEST_F(FaBaoWindowsTest, DetailAttributeItemKeepsItsTextsForATypeTheTreasureLacks) {
    UseSprites({"attr_atk", "attr_hp", "attr_armor", "attr_crit"});
    Deliver(*FaBaoNotify(true, {{7001, 1, 0, true}}));
    FaBaoMiJiDetailPage* detail = ShowDetailOf(7001);
    ASSERT_NE(detail, nullptr);
    // Level 0 at star 1: attack 100 and life 1000 in the first pair.
    ASSERT_FALSE(detail->AttrGroups().empty());
    FaBaoMiJiDetailAttrItem* item = detail->AttrGroups()[0]->Items()[0];
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->m_textArrName->text(), "攻击");
    EXPECT_EQ(item->m_textArrNowValue->text(), "100");
    EXPECT_EQ(HeroUi::SpriteName(item->m_imgAttrIcon.get()), "attr_atk");

    struct Case {
        int32_t type;
        bool shown;
        const char* name;
        const char* value;
        const char* icon;
    };
    const Case cases[] = {
        {12, true, "攻击", "100", "attr_atk"},  // a named type the treasure does not give
        {0, false, "攻击", "100", "attr_atk"},  // no type
        {3, true, "护甲", "20", "attr_armor"},  // a type it gives
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        item->RefreshData(7001, c.type, false);
        EXPECT_EQ(HeroUi::IsActive(item->gameObject()), c.shown);
        EXPECT_EQ(item->m_textArrName->text(), c.name);
        EXPECT_EQ(item->m_textArrNowValue->text(), c.value);
        EXPECT_EQ(HeroUi::SpriteName(item->m_imgAttrIcon.get()), c.icon);
    }
}

// The skill description is set at font size 22, and at 18 when the text is taller than its box.
TEST_F(FaBaoWindowsTest, DetailSkillDescriptionShrinksWhenTallerThanItsBox) {
    Deliver(*FaBaoNotify(true, {{7001, 1, 0, true}}));
    FaBaoMiJiDetailPage* detail = ShowDetailOf(7001);
    ASSERT_NE(detail, nullptr);
    Engine::Text* desc = detail->m_textSkillDesc.get();
    ASSERT_NE(desc, nullptr);
    EXPECT_EQ(desc->text(), "开场时全队攻击提高");
    Engine::RectTransform* box = desc->rectTransform();
    // The box stretches with its parent: its height moves with the size delta.
    auto setHeight = [box](float height) {
        const Engine::Vector2 delta = box->sizeDelta();
        box->SetSizeDelta({delta.x, delta.y - box->rect().height + height});
    };
    struct Case {
        float height;
        int font;
    };
    for (const Case c : {Case{2000, 22}, Case{1, 18}, Case{2000, 22}}) {
        SCOPED_TRACE(c.height);
        setHeight(c.height);
        ASSERT_NEAR(box->rect().height, c.height, 0.01f);
        detail->RefreshCurrentChildPage();
        EXPECT_EQ(desc->fontSize(), c.font);
    }
}

// A row of the shipped suit table changed for one test (its hidden flag, demands and bonuses) and put
// back after it.
class SuitRowEdit {
public:
    SuitRowEdit(uint32_t suit, uint32_t star)
        : m_row(const_cast<ResDef::FaBaoNewSuitConfig*>(FaBaoNewConfigMgr::Instance().GetSuitConfig(suit, star))) {
        if (m_row == nullptr) return;
        m_hidden = m_row->IsHidden;
        for (const auto& d : m_row->UpNeedDemand) m_demands.emplace_back(d.FaBaoID, d.FaBaoStar);
        for (const auto& a : m_row->ImpactData) m_bonuses.emplace_back(a.DataType, a.AddType, a.Value);
    }
    ~SuitRowEdit() {
        if (m_row == nullptr) return;
        m_row->IsHidden = m_hidden;
        for (size_t i = 0; i < m_demands.size(); ++i) std::tie(m_row->UpNeedDemand[i].FaBaoID, m_row->UpNeedDemand[i].FaBaoStar) = m_demands[i];
        for (size_t i = 0; i < m_bonuses.size(); ++i)
            std::tie(m_row->ImpactData[i].DataType, m_row->ImpactData[i].AddType, m_row->ImpactData[i].Value) = m_bonuses[i];
    }
    ResDef::FaBaoNewSuitConfig* operator->() const { return m_row; }
    explicit operator bool() const { return m_row != nullptr; }

private:
    ResDef::FaBaoNewSuitConfig* m_row;
    uint8_t m_hidden = 0;
    std::vector<std::pair<uint32_t, uint8_t>> m_demands;
    std::vector<std::tuple<int16_t, uint8_t, float>> m_bonuses;
};

std::string LineText(const FaBaoWuDaoShanAttrDescItem* line) {
    return line && line->m_textEffect ? line->m_textEffect->text() : std::string();
}

// Bonus line i shows entry i of the row: an empty entry before a filled one leaves its line as it was
// and the filled one behind it unshown (the table is named at load for it), in the fusion window and
// on the suits page alike.
TEST_F(FaBaoWindowsTest, SuitBonusLinesTakeTheAttributeEntriesByPosition) {
    SuitRowEdit row(1, 2);
    ASSERT_TRUE(row);
    row->ImpactData[1].DataType = 0;
    row->ImpactData[1].AddType = 0;
    row->ImpactData[1].Value = 0;
    row->ImpactData[2].DataType = 3;
    row->ImpactData[2].AddType = 1;
    row->ImpactData[2].Value = 30;
    Deliver(*FaBaoNotify(true, {{7001, 2, 0}}, {}, {{1, 2}}));

    FaBaoRongHuiUI* w = Show<FaBaoRongHuiUI>();
    ASSERT_NE(w, nullptr);
    w->Init(7001);
    ASSERT_EQ(w->Rows().size(), 3u);
    const auto& fusion = w->Rows()[1]->Lines();
    ASSERT_EQ(fusion.size(), 2u);
    EXPECT_NE(LineText(fusion[0]).find("攻击"), std::string::npos) << LineText(fusion[0]);
    EXPECT_EQ(LineText(fusion[1]).find("护甲"), std::string::npos) << LineText(fusion[1]);

    FaBaoMainUI* main = Show<FaBaoMainUI>();
    ASSERT_NE(main, nullptr);
    main->ChangeType(static_cast<int>(FaBaoSubPageType::WuDaoShan));
    Frame();
    auto* page = main->Pages()->GetChildPage<FaBaoWuDaoShanPage>();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Suits().size(), 1u);
    ASSERT_EQ(page->Suits()[0]->Blocks().size(), 3u);
    const auto& suits = page->Suits()[0]->Blocks()[1]->Lines();
    ASSERT_EQ(suits.size(), 2u);
    EXPECT_NE(LineText(suits[0]).find("攻击"), std::string::npos) << LineText(suits[0]);
    EXPECT_EQ(LineText(suits[1]).find("护甲"), std::string::npos) << LineText(suits[1]);
}

// The suits page: a member demanded at star 0 counts as reached but not in the total, an entry that is
// not active counts by its star, reached equal to the total is green, and a hidden suit keeps its
// widget hidden.
TEST_F(FaBaoWindowsTest, SuitBlocksCountTheMembersAtTheirStarAndHiddenSuitsHide) {
    // 7001 active at star 1, 7002 owned but not active at star 1.
    Deliver(*FaBaoNotify(true, {{7001, 1, 0}, {7002, 1, 0, false}}));
    SuitRowEdit first(1, 1);
    ASSERT_TRUE(first);
    FaBaoMainUI* main = Show<FaBaoMainUI>();
    ASSERT_NE(main, nullptr);
    main->ChangeType(static_cast<int>(FaBaoSubPageType::WuDaoShan));
    Frame();
    auto* page = main->Pages()->GetChildPage<FaBaoWuDaoShanPage>();
    ASSERT_NE(page, nullptr);
    auto title = [page] {
        const auto& blocks = page->Suits().empty() ? std::vector<FaBaoWuDaoShanAttrItem*>{} : page->Suits()[0]->Blocks();
        return blocks.empty() || !blocks[0]->m_textTitle ? std::string() : blocks[0]->m_textTitle->text();
    };
    struct Case {
        uint8_t secondStar;  // the star demanded of 7002
        uint8_t hidden;
        const char* progress;
    };
    for (const Case& c : {Case{1, 0, "(<color=green>2/2</color>)"}, Case{2, 0, "(<color=red>1/2</color>)"},
                          Case{0, 0, "(<color=green>2/1</color>)"}, Case{1, 1, "(<color=green>2/2</color>)"}}) {
        SCOPED_TRACE(c.progress);
        first->UpNeedDemand[1].FaBaoStar = c.secondStar;
        first->IsHidden = c.hidden;
        page->Refresh();
        ASSERT_EQ(page->Suits().size(), 1u) << "a hidden suit keeps its widget";
        EXPECT_EQ(HeroUi::IsActive(page->Suits()[0]->gameObject()), c.hidden != 1);
        EXPECT_NE(title().find(c.progress), std::string::npos) << title();
    }
}

// The odds window: one line per row, striped from the second line on, and none for an empty table.
TEST_F(FaBaoWindowsTest, OddsLinesAlternateTheirStripe) {
    FaBaoProbabilityUI* w = Show<FaBaoProbabilityUI>();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->Lines().size(), 3u);
    const char* names[] = {"传说法宝", "史诗法宝", "稀有法宝"};
    const char* odds[] = {"5%", "25%", "70%"};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(HeroUi::IsActive(w->Lines()[i]->m_goBg.get()), i % 2 == 1);
        EXPECT_EQ(w->Lines()[i]->m_textDesc->text(), names[i]);
        EXPECT_EQ(w->Lines()[i]->m_textProbability->text(), odds[i]);
    }
    UISys::Mgr()->CloseWindow<FaBaoProbabilityUI>();
    Frame();
    auto& rows = const_cast<ResRowList<ResDef::FaBaoNewProbabilityShowConfig>&>(FaBaoNewConfigMgr::Instance().ProbabilityConfigs());
    ResRowList<ResDef::FaBaoNewProbabilityShowConfig> shipped;
    shipped.swap(rows);
    w = Show<FaBaoProbabilityUI>();
    rows.swap(shipped);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->Lines().empty());
}

// The head icon of a treasure never touched: no level, no stars, the gray mask and the chip progress;
// an active treasure at level 0 shows its stars without a level.
TEST_F(FaBaoWindowsTest, HeadIconOfAnUntouchedTreasureAndOfALevelZeroOne) {
    Deliver(*FaBaoNotify(true, {{7001, 2, 0, true}}));
    FaBaoMainUI* main = Show<FaBaoMainUI>();
    ASSERT_NE(main, nullptr);
    FaBaoHeadItem* head = main->CreateWidgetByType<FaBaoHeadItem>(main->transform());
    ASSERT_NE(head, nullptr);
    auto shown = [](const auto& ref) { return HeroUi::IsActive(ref.get()); };
    head->Init(7002u, true, false);
    EXPECT_FALSE(shown(head->m_textLevel));
    EXPECT_FALSE(shown(head->m_tfStar));
    // The hidden row still holds one star.
    ASSERT_NE(head->Stars(), nullptr);
    ASSERT_NE(head->Stars()->StarCfg(), nullptr);
    EXPECT_EQ(head->Stars()->StarCfg()->StarLevel, 1u);
    EXPECT_EQ(head->Stars()->Stars().size(), static_cast<size_t>(head->Stars()->StarCfg()->ShowNum));
    EXPECT_TRUE(shown(head->m_goMask));
    EXPECT_TRUE(head->m_imgSkillQuality->color() == FaBaoHeadItem::m_grayColor);
    EXPECT_TRUE(shown(head->m_goSuiPian));
    EXPECT_EQ(head->m_textProcess->text(), "0/15");

    head->Init(7001u, false, false);
    EXPECT_TRUE(shown(head->m_tfStar));
    EXPECT_FALSE(shown(head->m_textLevel));
    EXPECT_FALSE(shown(head->m_goMask));
    EXPECT_TRUE(head->m_imgSkillQuality->color() == (Engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(FaBaoHeadItem::GetQualityFrame(4), "cjg_kakuang2");
}

// Until the treasure is active the growth tabs refuse a press with text 21042964 and the manual stays on
// the detail tab; the data change that activates it opens them. A treasure without a suit hides fusion.
TEST_F(FaBaoWindowsTest, ManualGrowthTabsOpenOnceTheTreasureIsActive) {
    Deliver(*FaBaoNotify(true, {{7003, 1, 0, false}, {7001, 1, 0, true}}));
    FaBaoMiJiUI* w = Show<FaBaoMiJiUI>();
    ASSERT_NE(w, nullptr);
    w->Init(7003, true, false);
    ASSERT_EQ(w->Selected()->FaBaoID, 7003u);
    EXPECT_FALSE(HeroUi::IsActive(w->m_btnRongHui.get())) << "no suit";
    const std::string refused = TextConfigMgr::Instance().GetText(FaBaoMiJiUI::kTextNotActive);
    const int detail = static_cast<int>(FaBaoMiJiUISubPageType::Detail);
    for (FaBaoMiJiUISubPageType tab : {FaBaoMiJiUISubPageType::UpLevel, FaBaoMiJiUISubPageType::UpStar}) {
        SCOPED_TRACE(static_cast<int>(tab));
        w->Pages()->TabOnClick(w->Pages()->GetTabById(static_cast<int>(tab)));
        Frame();
        EXPECT_EQ(w->Pages()->GetCurShowType(), detail);
        EXPECT_TRUE(TipShown(refused));
    }
    Deliver(*FaBaoNotify(true, {{7003, 1, 0, true}, {7001, 1, 0, true}}));
    w->Pages()->TabOnClick(w->Pages()->GetTabById(static_cast<int>(FaBaoMiJiUISubPageType::UpStar)));
    EXPECT_EQ(w->Pages()->GetCurShowType(), static_cast<int>(FaBaoMiJiUISubPageType::UpStar));
    w->Init(7001, true, false);
    EXPECT_TRUE(HeroUi::IsActive(w->m_btnRongHui.get()));
}

// The star-up page: both chip items count toward the cost and each has its icon (equal is enough), an
// attribute that does not grow with the star hides its arrow, too few chips stop with "材料不足", and at
// the top star only the star row and its mark show, with the current star's description.
TEST_F(FaBaoWindowsTest, StarUpPageCountsBothChipsAndEndsAtTheTopStar) {
    Bag({{7501, 4}, {7600, 6}});
    Deliver(*FaBaoNotify(true, {{7001, 1, 0, true}}));
    FaBaoMiJiUI* w = Show<FaBaoMiJiUI>();
    ASSERT_NE(w, nullptr);
    w->Init(7001, true, false);
    w->Pages()->SwichPage(static_cast<int>(FaBaoMiJiUISubPageType::UpStar));
    auto* page = w->Pages()->GetChildPage<FaBaoMiJiStarUpPage>();
    ASSERT_NE(page, nullptr);
    auto shown = [](const auto& ref) { return HeroUi::IsActive(ref.get()); };
    EXPECT_EQ(page->m_textSuiPianNum->text(), "<color=green>10</color>/10");
    ASSERT_EQ(page->CostItems().size(), 2u);
    ASSERT_FALSE(page->AttrGroups().empty());
    EXPECT_TRUE(shown(page->AttrGroups()[0]->Items()[0]->m_goArrow));

    // Star 2 adds nothing over star 1.
    // The star ratios come from the treasure's star list.
    const auto* stars = FaBaoNewConfigMgr::Instance().GetFaBaoStarUpConfigs(7001);
    ASSERT_NE(stars, nullptr);
    auto at = std::find_if(stars->begin(), stars->end(), [](const ResDef::FaBaoNewUpStarConfig* r) { return r->Star == 2; });
    ASSERT_NE(at, stars->end());
    auto* next = const_cast<ResDef::FaBaoNewUpStarConfig*>(*at);
    const float ratio = next->UpStarBaseRatio;
    next->UpStarBaseRatio = 0;
    page->RefreshCurrentChildPage();
    next->UpStarBaseRatio = ratio;
    EXPECT_FALSE(shown(page->AttrGroups()[0]->Items()[0]->m_goArrow));
    EXPECT_FALSE(shown(page->AttrGroups()[0]->Items()[0]->m_textArrNewValue));

    Bag({{7501, 4}, {7600, 0}});
    page->RefreshCurrentChildPage();
    EXPECT_EQ(page->m_textSuiPianNum->text(), "<color=red>4</color>/10");
    page->OnClickStarUpBtn();
    Frame();
    EXPECT_TRUE(TipShown(FaBaoMiJiStarUpPage::kTextShort));

    Deliver(*FaBaoNotify(true, {{7001, 3, 0, true}}));
    EXPECT_TRUE(shown(page->m_goMaxStar));
    EXPECT_TRUE(shown(page->m_goMaxStarList));
    EXPECT_FALSE(shown(page->m_goNoMaxStar));
    EXPECT_FALSE(shown(page->m_goNoMaxStarList));
    EXPECT_EQ(page->m_textSkillDesc->text(), "3星：技能效果提升");
}

// The success window hides the unlock area for a step that unlocks nothing, reveals its lines in turn
// on alternating backgrounds, and closing it during the reveal ends the reveal.
TEST_F(FaBaoWindowsTest, StarUpSuccessUnlockAreaAndRevealOrder) {
    Deliver(*FaBaoNotify(true, {{7001, 1, 1}}));
    FaBaoStarUpSucceedUI* w = Show<FaBaoStarUpSucceedUI>();
    ASSERT_NE(w, nullptr);
    w->Init(7001);
    EXPECT_TRUE(HeroUi::IsActive(w->m_goFaBaoSkill.get()));
    ASSERT_EQ(w->Lines().size(), 3u);
    Frame();
    EXPECT_FALSE(w->Lines()[2]->gameObject()->activeInHierarchy()) << "the third line waits 0.1 s";
    Frames(12);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(HeroUi::IsActive(w->Lines()[i]->m_imgBg.get()), i % 2 == 0) << i;

    auto* row = const_cast<ResDef::FaBaoNewUpStarConfig*>(FaBaoNewConfigMgr::Instance().GetFaBaoStarUpConfig(7001, 2));
    ASSERT_NE(row, nullptr);
    const std::string desc = row->UpStarDesc;
    row->UpStarDesc.clear();
    w->Init(7001);
    row->UpStarDesc = desc;
    EXPECT_FALSE(HeroUi::IsActive(w->m_goFaBaoSkill.get()));
    ASSERT_TRUE(w->Revealing());
    UISys::Mgr()->CloseWindow<FaBaoStarUpSucceedUI>();
    Frames(12);
    EXPECT_EQ(LiveWindow<FaBaoStarUpSucceedUI>(), nullptr);
}

// The guarantee text's first part is a format on a rate-up pool only; the advert draw carries its
// extra; with no open pool the draw buttons send nothing.
TEST_F(FaBaoWindowsTest, DrawPageRateUpGuaranteeAdvertAndNoPool) {
    auto* pool = const_cast<ResDef::BootyPoolConfig*>(DrawCardConfigMgr::Instance().GetBootyPoolConfig(201));
    ASSERT_NE(pool, nullptr);
    const std::string text = pool->WindowText;
    const uint8_t type = pool->BootyPoolType;
    pool->WindowText = "再抽{0}次+必得传说";
    TreasureHooks::PoolEnsureCnt = [](uint32_t) { return std::optional<uint32_t>(7); };
    std::vector<std::pair<int32_t, std::string>> adverts;
    TreasureHooks::ShowAd = [&adverts](int32_t type, const std::string& extra) { adverts.emplace_back(type, extra); };
    int draws = 0;
    TreasureHooks::DrawCardReq = [&draws](uint32_t, bool) { ++draws; };
    FaBaoMainUI* main = Show<FaBaoMainUI>();
    ASSERT_NE(main, nullptr);
    main->ChangeType(static_cast<int>(FaBaoSubPageType::XunJingLou));
    Frame();
    auto* page = main->Pages()->GetChildPage<FaBaoDrawCardPage>();
    ASSERT_NE(page, nullptr);
    struct Case {
        uint8_t type;
        const char* first;
    };
    for (const Case& c : {Case{5, "再抽7次"}, Case{2, "再抽{0}次"}}) {
        pool->BootyPoolType = c.type;
        page->SetMustGetTips();
        EXPECT_EQ(page->m_textQian->text(), c.first);
        EXPECT_EQ(page->m_textHou->text(), "必得传说");
    }
    pool->WindowText = text;
    pool->BootyPoolType = type;
    page->m_btnAdDraw->onClick.Invoke();
    EXPECT_EQ(adverts, (std::vector<std::pair<int32_t, std::string>>{{18, "{\"Extra\":\"18\"}"}}));
    page->m_btnSingleDraw->onClick.Invoke();
    EXPECT_EQ(draws, 1);

    UISys::Mgr()->CloseWindow<FaBaoMainUI>();
    Frame();
    TreasureHooks::OpenDrawPools = [] { return std::vector<const ResDef::BootyPoolConfig*>{}; };
    main = Show<FaBaoMainUI>();
    ASSERT_NE(main, nullptr);
    main->ChangeType(static_cast<int>(FaBaoSubPageType::XunJingLou));
    Frame();
    page = main->Pages()->GetChildPage<FaBaoDrawCardPage>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Pool(), nullptr);
    page->m_btnSingleDraw->onClick.Invoke();
    page->m_btnTenDraw->onClick.Invoke();
    EXPECT_EQ(draws, 1);
}

// A single draw of a chip award alone shows that award; a converted treasure without awards shows no
// count.
TEST_F(FaBaoWindowsTest, SingleChipResultAndConversionCounts) {
    FaBaoDrawCardResultUI* w = Show<FaBaoDrawCardResultUI>();
    ASSERT_NE(w, nullptr);
    w->Init(DrawOf({}, 1, 1));
    ASSERT_EQ(w->Cards().size(), 1u);
    EXPECT_EQ(w->Cards()[0]->FaBaoId(), 0u);
    EXPECT_TRUE(HeroUi::IsActive(w->Cards()[0]->m_goItem.get()));
    struct Case {
        uint8_t decompose;
        int32_t awards;
        int count;
    };
    for (const Case& c : {Case{1, 1, 5}, Case{1, 0, 0}, Case{0, 1, 0}}) {
        net::CSChouKaFabaoEntry e;
        e.FabaoID = 7001;
        e.IsDecompose = c.decompose;
        e.BootyList.AwardItemCnt = c.awards;
        e.BootyList.AwardItem[0].AwardItemCnt = 5;
        EXPECT_EQ(FaBaoDrawCardResultUI::ConvertCount(e), c.count) << int(c.decompose) << " " << c.awards;
    }
}

// The line-up without a profession row has no slot rows: every slot locks with level 999.
TEST_F(FaBaoWindowsTest, LineUpSlotsWithoutARowNameLevel999) {
    Deliver(*FaBaoNotify(true, {{7001, 1, 0, true}}));
    FaBaoMainUI* main = Show<FaBaoMainUI>();
    ASSERT_NE(main, nullptr);
    main->ChangeType(static_cast<int>(FaBaoSubPageType::YanWuChang));
    Frame();
    auto* page = main->Pages()->GetChildPage<FaBaoYanWuChang>();
    ASSERT_NE(page, nullptr);
    page->OnClickSwitchRaceTab(nullptr);
    EXPECT_EQ(page->CurProfession(), 0u);
    EXPECT_EQ(page->LockedSlots(), (std::vector<uint32_t>{1, 2, 3, 4, 5}));
    ASSERT_EQ(page->Slots().size(), 5u);
    for (YanWuGuanFaBaoItem* slot : page->Slots()) EXPECT_EQ(slot->m_textTips->text(), G::R(FaBaoYanWuChang::kTextLock, 999));
}

// The random-skill records with rows of the test's own: the shipped ones stay as they are for every
// other test (a battle draws from them).
class SkillRandomRowsLoader : public IBinAssetLoader {
public:
    std::optional<std::vector<uint8_t>> LoadBinAsset(const std::string& fileName) override {
        if (fileName == ProtoBase::ResTypeName<ResDef::SkillRandomConfig>()) return m_table;
        return m_under ? m_under->LoadBinAsset(fileName) : std::nullopt;
    }

    IBinAssetLoader* m_under = nullptr;
    std::vector<uint8_t> m_table;
};

class FaBaoSkillStagesTest : public FaBaoWindowsTest {
protected:
    void SetUp() override {
        FaBaoWindowsTest::SetUp();
        std::optional<ResRowList<ResDef::SkillRandomConfig>> shipped = ResBinUtil::ReadResBin<ResDef::SkillRandomConfig>();
        ASSERT_TRUE(shipped.has_value());
        std::vector<const ResDef::SkillRandomConfig*> rows;
        for (const auto& r : *shipped) rows.push_back(r.get());
        // 7001's skill grows out of 7102; 7002's out of a skill without a row; 7003's only in library 2.
        for (auto [lib, skill, pre] : {std::tuple{1u, 7101u, 7102u}, std::tuple{1u, 7201u, 7999u}, std::tuple{2u, 7301u, 7102u}}) {
            auto& row = m_rows.emplace_back(std::make_unique<ResDef::SkillRandomConfig>());
            row->RandomLibID = lib;
            row->RandomID = skill;
            row->PreSkill = pre;
            rows.push_back(row.get());
        }
        m_loader.m_under = ResBinUtil::Loader();
        m_loader.m_table = KyvGame::testing::TableOf(rows);
        m_scoped = std::make_unique<KyvGame::testing::ScopedResBinLoader>(m_loader);
        GamePlaySkillCfgMgr::Instance().ResetSkillRandomForTests();
    }
    void TearDown() override {
        // The shipped records again at their next use.
        m_scoped.reset();
        GamePlaySkillCfgMgr::Instance().ResetSkillRandomForTests();
        EXPECT_EQ(GamePlaySkillCfgMgr::Instance().GetSkillRandomConfig(1, 7101), nullptr);
        FaBaoWindowsTest::TearDown();
    }

    std::vector<std::unique_ptr<ResDef::SkillRandomConfig>> m_rows;
    SkillRandomRowsLoader m_loader;
    std::unique_ptr<KyvGame::testing::ScopedResBinLoader> m_scoped;
};

// The detail page shows one skill, or the earlier skill beside the current one when the current grows
// out of an earlier skill of library 1.
TEST_F(FaBaoSkillStagesTest, DetailPageShowsTheEarlierSkillBesideTheOneItGrewInto) {
    ASSERT_NE(GamePlaySkillCfgMgr::Instance().GetSkillRandomConfig(1, 7101), nullptr);
    Deliver(*FaBaoNotify(true, {{7001, 1, 0, true}, {7002, 1, 0, true}, {7003, 1, 0, true}}));
    FaBaoMiJiUI* w = Show<FaBaoMiJiUI>();
    ASSERT_NE(w, nullptr);
    auto* detail = w->Pages()->GetChildPage<FaBaoMiJiDetailPage>();
    ASSERT_NE(detail, nullptr);
    auto shown = [](const auto& ref) { return HeroUi::IsActive(ref.get()); };
    auto skillOf = [](const GongFaItem* icon) { return icon && icon->Cfg() ? icon->Cfg()->GongFaID : 0u; };

    // A skill of library 2 is no earlier stage: one stage.
    w->Init(7003, true, false);
    EXPECT_TRUE(shown(detail->m_goOneStage));
    EXPECT_FALSE(shown(detail->m_goHasPreStage));
    EXPECT_EQ(skillOf(detail->SelfStageIcon()), 7301u);

    w->Init(7001, true, false);
    EXPECT_FALSE(shown(detail->m_goOneStage));
    EXPECT_TRUE(shown(detail->m_goHasPreStage));
    ASSERT_NE(detail->PreStageIcon(), nullptr);
    ASSERT_NE(detail->NowStageIcon(), nullptr);
    EXPECT_EQ(detail->PreStageIcon()->transform()->parent(), detail->m_tfPreStageIcon.get());
    EXPECT_EQ(detail->NowStageIcon()->transform()->parent(), detail->m_tfNowStageIcon.get());
    EXPECT_EQ(skillOf(detail->PreStageIcon()), 7102u);
    EXPECT_EQ(skillOf(detail->NowStageIcon()), 7101u);
    EXPECT_EQ(skillOf(detail->SelfStageIcon()), 7301u) << "the one-stage icon is left alone";

    // An earlier skill without a row leaves the earlier icon as it was; the current one follows.
    w->Init(7002, true, false);
    EXPECT_TRUE(shown(detail->m_goHasPreStage));
    EXPECT_FALSE(shown(detail->m_goOneStage));
    EXPECT_EQ(skillOf(detail->PreStageIcon()), 7102u);
    EXPECT_EQ(skillOf(detail->NowStageIcon()), 7201u);

    w->Init(7003, true, false);
    EXPECT_TRUE(shown(detail->m_goOneStage));
    EXPECT_FALSE(shown(detail->m_goHasPreStage));
}

// A current skill without a row keeps the icons as they were, but the display follows the stages: a
// skill without an earlier one shows the one-stage display.
TEST_F(FaBaoSkillStagesTest, AMissingCurrentSkillRowKeepsTheIconsButNotTheStageDisplay) {
    Deliver(*FaBaoNotify(true, {{7001, 1, 0, true}}));
    FaBaoMiJiUI* w = Show<FaBaoMiJiUI>();
    ASSERT_NE(w, nullptr);
    auto* detail = w->Pages()->GetChildPage<FaBaoMiJiDetailPage>();
    ASSERT_NE(detail, nullptr);
    w->Init(7001, true, false);
    auto shown = [](const auto& ref) { return HeroUi::IsActive(ref.get()); };
    ASSERT_TRUE(shown(detail->m_goHasPreStage));
    auto* star = const_cast<ResDef::FaBaoNewUpStarConfig*>(FaBaoNewConfigMgr::Instance().GetFaBaoStarUpConfig(7001, 1));
    ASSERT_NE(star, nullptr);
    const uint32_t skill = star->GongFaID;
    star->GongFaID = 7998;  // neither a skill row nor an earlier stage
    detail->RefreshCurrentChildPage();
    star->GongFaID = skill;
    EXPECT_TRUE(shown(detail->m_goOneStage));
    EXPECT_FALSE(shown(detail->m_goHasPreStage));
    EXPECT_EQ(detail->SelfStageIcon(), nullptr) << "no icon is made or filled";
    ASSERT_NE(detail->NowStageIcon(), nullptr);
    EXPECT_EQ(detail->NowStageIcon()->Cfg()->GongFaID, 7101u);
}

// Pressing the tab that is already shown switches nothing: the page stays and the switch runs once.
TEST_F(FaBaoWindowsTest, PressingTheShownMainTabAgainSwitchesNothing) {
    FaBaoMainUI* main = Show<FaBaoMainUI>();
    ASSERT_NE(main, nullptr);
    SwitchPageMgr* pages = main->Pages();
    ASSERT_NE(pages, nullptr);
    const int shownTab = static_cast<int>(FaBaoSubPageType::CangJingGe);
    ASSERT_EQ(pages->GetCurShowType(), shownTab);
    int switches = 0;
    const size_t token = pages->AddSwitchAction([&switches](int, int) { ++switches; });
    pages->TabOnClick(pages->GetTabById(shownTab));
    EXPECT_EQ(switches, 1);
    EXPECT_EQ(pages->GetCurShowType(), shownTab);
    EXPECT_EQ(main->CurPageType(), FaBaoSubPageType::CangJingGe);
    // Another tab does switch.
    pages->TabOnClick(pages->GetTabById(static_cast<int>(FaBaoSubPageType::WuDaoShan)));
    EXPECT_EQ(pages->GetCurShowType(), static_cast<int>(FaBaoSubPageType::WuDaoShan));
    EXPECT_EQ(main->CurPageType(), FaBaoSubPageType::WuDaoShan);
    pages->RemoveSwitchAction(token);
}

// A currency change redraws the level-up page's coin cost alone: the material costs keep their text.
TEST_F(FaBaoWindowsTest, ACurrencyChangeRedrawsOnlyTheLevelUpCoinCost) {
    Deliver(*FaBaoNotify(true, {{7001, 1, 0, true}}));
    FaBaoMiJiUI* w = Show<FaBaoMiJiUI>();
    ASSERT_NE(w, nullptr);
    w->Init(7001, true, false);
    w->Pages()->SwichPage(static_cast<int>(FaBaoMiJiUISubPageType::UpLevel));
    auto* page = w->Pages()->GetChildPage<FaBaoMiJiUpLvPage>();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Materials().size(), 1u);
    ASSERT_EQ(page->Coins().size(), 1u);
    ASSERT_TRUE(page->Materials()[0]->m_textCostNum && page->Coins()[0]->m_costNum);
    const std::string material = page->Materials()[0]->m_textCostNum->text();
    EXPECT_NE(material.find("/2"), std::string::npos) << material;
    EXPECT_EQ(page->Coins()[0]->m_costNum->text().find("321"), std::string::npos);

    auto* row = const_cast<ResDef::FaBaoNewUpQualityConfig*>(FaBaoNewConfigMgr::Instance().GetFaBaoUpgradeConfig(3, 7001, 0));
    ASSERT_NE(row, nullptr);
    const uint32_t need = row->UpCostMaterial[0].ItemCnt;
    row->UpCostMaterial[0].ItemCnt = 7;  // seen only by a full redraw
    const uint32_t gold = Player().Gold;
    Player().Gold = 321;
    if (auto* e = GameEvent::Get<IActorLogicEvent>()) e->OnMainPlayerCurrencyChange(static_cast<ResDef::CurrencyType>(2), gold, 321);
    const std::string coin = page->Coins()[0]->m_costNum->text();
    const std::string materialAfter = page->Materials()[0]->m_textCostNum->text();
    row->UpCostMaterial[0].ItemCnt = need;
    EXPECT_NE(coin.find("321"), std::string::npos) << coin;
    EXPECT_EQ(materialAfter, material);
}

// The success window reveals its attribute lines one twentieth of a second apart on the scaled clock.
TEST_F(FaBaoWindowsTest, StarUpSuccessLinesAppearOneTwentiethOfASecondApart) {
    Deliver(*FaBaoNotify(true, {{7001, 1, 1}}));
    FaBaoStarUpSucceedUI* w = Show<FaBaoStarUpSucceedUI>();
    ASSERT_NE(w, nullptr);
    w->Init(7001);
    const std::vector<FaBaoStarUpSuccessAttrItem*>& lines = w->Lines();
    ASSERT_EQ(lines.size(), 3u);
    constexpr float kStep = 0.01f;
    std::vector<int> shownAt(lines.size(), -1);
    for (int frame = 0; frame <= 30; ++frame) {
        for (size_t i = 0; i < lines.size(); ++i)
            if (shownAt[i] < 0 && lines[i]->gameObject()->activeSelf()) shownAt[i] = frame;
        Frame(kStep);
    }
    EXPECT_EQ(shownAt[0], 0) << "the first line at once";
    for (size_t i = 1; i < lines.size(); ++i) {
        ASSERT_GE(shownAt[i], 0) << i;
        const int gap = shownAt[i] - shownAt[i - 1];
        EXPECT_GE(gap, 4) << i;
        EXPECT_LE(gap, 6) << i;
    }
}

// The line-up lists a profession's treasures out of battle from the grade limit (function parameter 3)
// up: one a grade below it is never listed.
TEST_F(FaBaoWindowsTest, LineUpListsOnlyTreasuresFromTheGradeLimitUp) {
    const std::vector<FaBaoRec> owned = {{7001, 1, 0, true}, {7004, 1, 0, true}};
    Deliver(*FaBaoNotify(true, owned));
    FaBaoMainUI* main = Show<FaBaoMainUI>();
    ASSERT_NE(main, nullptr);
    main->ChangeType(static_cast<int>(FaBaoSubPageType::YanWuChang));
    Frame();
    auto* page = main->Pages()->GetChildPage<FaBaoYanWuChang>();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->CurProfession(), 1u);
    auto listed = [page] {
        std::vector<uint32_t> ids;
        for (FaBaoItem* item : page->ListItems())
            if (item && item->gameObject()->activeSelf() && item->FaBaoCfg()) ids.push_back(item->FaBaoCfg()->FaBaoID);
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    EXPECT_EQ(listed(), (std::vector<uint32_t>{7001, 7004}));
    auto* row = const_cast<ResDef::FaBaoNewBaseConfig*>(FaBaoNewConfigMgr::Instance().GetFaBaoBaseConfig(7004));
    ASSERT_NE(row, nullptr);
    const int32_t limit = FaBaoNewConfigMgr::Instance().GetFaBaoFuncIntParam(ResDef::FaBaoNewFuncType::FaBaoBattleLevelLimit);
    ASSERT_GE(limit, 1);
    const uint32_t grade = row->FaBaoLevel;
    struct Case {
        uint32_t grade;
        std::vector<uint32_t> listed;
    };
    for (const Case& c : {Case{static_cast<uint32_t>(limit - 1), {7001}}, Case{static_cast<uint32_t>(limit), {7001, 7004}}}) {
        row->FaBaoLevel = c.grade;
        Deliver(*FaBaoNotify(true, owned));
        const std::vector<uint32_t> ids = listed();
        row->FaBaoLevel = grade;
        EXPECT_EQ(ids, c.listed) << "grade " << c.grade;
    }
}

}  // namespace
}  // namespace KyvGame::TreasureTest
