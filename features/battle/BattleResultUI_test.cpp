// The result window shows what the server answered: the outcome's page, the headline, the rewards
// sorted with their first-pass marks, the reward tip, and the advert's doubling once.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "features/battle/BattleResultUI.h"
#include "config/mgr/ClimbTowerCfgMgr.h"
#include "config/mgr/ConfigHooks.h"
#include "config/schema/ClimbTower.h"
#include "features/battle/BattleScreensHooks.h"
#include "features/battle/BattleScreensTestUtil.h"
#include "protocol/schema/ChapterFlow.h"
#include "core/services/DPlatform.h"
#include "core/services/PlatformTestUtil.h"
#include "core/text/TextConfigMgr.h"
#include "engine/Application.h"
#include "platform/minigame/MiniGameLib.h"
#include "platform/standin/StandinMiniGameHost.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"
#include "ui/framework/kit/UIImageEffect.h"
#include "ui/framework/kit/WukText.h"

namespace KyvGame::BattleScreensTest {
namespace {

// Appends one award by using the list's count as the index of the next free slot, then raising it.
// The first call on an empty list fills slot 0 and leaves the count at 1, so the order of calls is
// the order in which the awards arrive.
void Award(net::CSBootyAwardList& list, int32_t type, int32_t id, int32_t count) {
    net::CSBootyAwardItem& item = list.AwardItem[static_cast<size_t>(list.AwardItemCnt++)];
    item.AwardItemType = type;
    item.AwardItemID = id;
    item.AwardItemCnt = count;
}

// Builds the notification the tests share: story level 10101 with the given outcome, three awards
// and one player entry with two heroes. A fresh object comes back from each call, so a test can
// change the level, stars or heroes before showing it without touching the other tests.
std::shared_ptr<net::CSNotifyFinChapter> Fin(uint8_t finished) {
    auto fin = std::make_shared<net::CSNotifyFinChapter>();
    fin->LevelInfo.LevelID = 10101;
    fin->IsFinChapter = finished;
    fin->LevelTime = 75;
    fin->KillNum = 12;
    // Quality 2 first pass, then quality 3 and 2 among the others.
    Award(fin->FirstBootyAwardList, 1, 1001, 2);
    // The higher quality award is added after the first-pass one on purpose. Sorting has to move
    // item 2002 ahead of item 1001, so a list left in arrival order would fail the tests.
    Award(fin->BootyAwardList, 1, 2002, 5);
    Award(fin->BootyAwardList, 1, 1001, 3);
    fin->PlayerCount = 1;
    net::CSFinChapterData& me = fin->PlayerStatDataList[0];
    me.PlayerShowData.RoleID = 90001;
    me.HeroCount = 2;
    me.HeroShowData[0].HeroID = 1001;
    // Both heroes have 500 damage, so the tie rule makes hero 1001 at index 0 the best one unless
    // a test raises the other.
    me.HeroShowData[0].Damage = 500;
    me.HeroShowData[1].HeroID = 1002;
    me.HeroShowData[1].Damage = 500;
    return fin;
}

class BattleResultTest : public BattleScreensFixture {};

// The outcome matters for type 1 only in these cases: a loss gives the plain tip, a win the pass
// tip. Type 2 has the pass tip even when unfinished, and type 4 has the tower tip for both
// outcomes.
TEST_F(BattleResultTest, TheRewardTipFollowsTheChapterTypeAndTheOutcome) {
    struct Case {
        int32_t type;
        uint8_t finished;
        std::string tip;
    };
    const std::vector<Case> cases = {
        {1, 0, "奖励"}, {1, 1, "通关奖励"}, {3, 0, "奖励"}, {2, 0, "通关奖励"}, {4, 0, "爬塔奖励"}, {4, 1, "爬塔奖励"}, {6, 0, "奖励"},
    };
    // The failure message casts the outcome to int because a uint8_t would be streamed as a
    // character, and 0 or 1 would be unreadable.
    for (const Case& c : cases)
        EXPECT_EQ(CommResultWinRewardCom::RewardTip(c.type, c.finished), c.tip) << c.type << "/" << int(c.finished);
}

TEST_F(BattleResultTest, RewardsSortByQualityThenIdAndKeepTheirFirstPassMark) {
    const std::vector<CommResultWinRewardCom::Entry> sorted = CommResultWinRewardCom::SortedRewards(*Fin(1));
    // Three entries for three awards: the two stacks of item 1001, 2 from the first pass and 3
    // from the others, are not merged into one of 5. Each needs its own first-pass mark.
    ASSERT_EQ(sorted.size(), 3u);
    EXPECT_EQ(sorted[0].data.ItemId, 2002);
    EXPECT_FALSE(sorted[0].firstPass);
    // Equal quality and id: the first-pass award came first and stays first.
    EXPECT_EQ(sorted[1].data.ItemId, 1001);
    EXPECT_TRUE(sorted[1].firstPass);
    EXPECT_EQ(sorted[2].data.ItemId, 1001);
    EXPECT_FALSE(sorted[2].firstPass);
}

// Follows one lost story chapter through the window's life: page choice, timed reveal of the
// rewards, the advert row, the doubling and a change of sorting order. The steps share one window,
// so their order matters; the counts are read only after the advert calls.
TEST_F(BattleResultTest, TheLostChapterShowsItsPageAndTheAdvertDoublesTheRewardsOnce) {
    GameEvent::Get<IBattleUI>()->ShowBattleResultUI(Fin(0));
    Frame();
    BattleResultUI* result = Window<BattleResultUI>();
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(result->IsWin());
    ASSERT_NE(result->Page(), nullptr);
    EXPECT_EQ(result->Page()->TypeName(), "NormalLoseResultPage");
    CommResultWinRewardCom* rewards = result->Page()->Rewards();
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(TextOf(rewards->m_textTip), "奖励");
    // Revealed after 0.28 s, then one every 0.05 s: each with its icon's effect root.
    EXPECT_EQ(rewards->Revealed(), 0);
    for (const CommResultWinRewardItem* item : rewards->Items()) EXPECT_FALSE(item->EffectRootShown());
    // Thirty frames have to outlast the whole reveal. With the first item at 0.28 s and two more
    // at 0.05 s steps, the third appears at about 0.38 s.
    Frames(30);
    EXPECT_EQ(rewards->Revealed(), 3);
    for (const CommResultWinRewardItem* item : rewards->Items()) {
        EXPECT_TRUE(Shown(item->gameObject()));
        EXPECT_TRUE(item->EffectRootShown());
    }
    // The advert row of a normal chapter, at the loss's height.
    ASSERT_TRUE(Shown(result->m_goAd));
    EXPECT_EQ(result->m_goAd->GetComponent<Engine::RectTransform>()->anchoredPosition().y, BattleResultUI::kLoseAdPosY);
    ASSERT_NE(result->m_textAd, nullptr) << "the advert count text";
    EXPECT_FALSE(TextOf(result->m_textAd).empty());
    // The same advert is reported twice, and the second report must change nothing. The sorted
    // counts 5, 2 and 3 become 10, 4 and 6; a second doubling would give 20, 8 and 12.
    result->OnAdWatched(BattleResultUI::kAdTypeDouble);
    result->OnAdWatched(BattleResultUI::kAdTypeDouble);
    std::vector<int32_t> counts;
    for (const CommResultWinRewardItem* item : rewards->Items()) counts.push_back(item->ShownNum());
    EXPECT_EQ(counts, (std::vector<int32_t>{10, 4, 6}));
    const std::vector<std::string> texts = Engine::Testing::UiFixture::VisibleTexts(result->gameObject());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "12"), texts.end()) << "the kill count";
    // The headline's effect nodes keep their effects above the window's canvas, also after it moves.
    CommResultWinInfoCom* info = result->Page()->Info();
    ASSERT_NE(info, nullptr);
    ASSERT_NE(info->m_effModelSorting, nullptr);
    ASSERT_NE(info->m_titleSorting, nullptr);
    EXPECT_EQ(info->m_effModelSorting->sceneObject(), info->m_tfEffModel->sceneObject());
    EXPECT_EQ(info->m_titleSorting->sceneObject(), info->m_tfTitle->sceneObject());
    // Both layers forget their canvas before the order changes. Otherwise the canvas cached when
    // the page was built would satisfy the checks below, even if the new sorting order never
    // reached the headline.
    info->m_effModelSorting->ClearCacheCanvas();
    info->m_titleSorting->ClearCacheCanvas();
    result->SetSortingOrder(result->SortingOrder() + 1);
    EXPECT_NE(info->m_effModelSorting->CachedCanvas(), nullptr) << "the layer finds its canvas again";
    EXPECT_NE(info->m_titleSorting->CachedCanvas(), nullptr);
}

TEST_F(BattleResultTest, AWorldBossResultIsAWinWithTheDamageTitleAndOnlyAStoryChapterHasTheAdvertRow) {
    // Adverts are reported as available for every type, so whether the row shows depends on the
    // chapter alone. Without this the hidden rows could be explained by a lack of adverts.
    BattleScreensHooks::IsCanWatchAD = [](int32_t, bool) { return true; };
    // The expected values per level. None of the battles is finished, yet the world boss counts as
    // a win, because its result is the damage dealt and not a pass.
    struct Case {
        int32_t chapter;
        bool win, advert, kills;
    };
    // Levels of the world boss, a replica and a story chapter; none of them finished.
    for (const Case c : {Case{90101, true, false, false}, Case{30101, false, false, true}, Case{10101, false, true, true}}) {
        std::shared_ptr<net::CSNotifyFinChapter> fin = Fin(0);
        fin->LevelInfo.LevelID = c.chapter;
        fin->PlayerStatDataList[0].StatData.TotalDamage = 5000;
        GameEvent::Get<IBattleUI>()->ShowBattleResultUI(fin);
        // Past the half second after which the advert row is laid out.
        Frames(40);
        BattleResultUI* w = Window<BattleResultUI>();
        ASSERT_NE(w, nullptr) << c.chapter;
        EXPECT_EQ(w->IsWin(), c.win) << c.chapter;
        EXPECT_EQ(Shown(w->m_goAd), c.advert) << c.chapter;
        ASSERT_NE(w->Page(), nullptr) << c.chapter;
        // The headline is optional, since a page creates only the components it lists. The kill
        // count is hidden for the world boss and shown for the other two levels.
        if (CommResultWinInfoCom* info = w->Page()->Info()) {
            EXPECT_EQ(Shown(info->m_goKillNum), c.kills) << c.chapter;
            if (c.chapter == 90101) {
                EXPECT_EQ(TextOf(info->m_textLeft), TextConfigMgr::Instance().GetText(CommResultWinInfoCom::kTextWorldBossDamage));
            }
        }
        // The window must be gone before the next round, because the lookup is by type and could
        // otherwise return the previous chapter's window.
        w->Close();
        Frame();
        ASSERT_EQ(Window<BattleResultUI>(), nullptr) << c.chapter;
    }
    // The hook is global, so it is cleared here to keep the forced availability out of the tests
    // that run later.
    BattleScreensHooks::IsCanWatchAD = nullptr;
}

// A player without heroes gives -1, which callers must not use as an index. With damages 300, 500
// and 500 the result is 1: a later hero replaces the best only with strictly greater damage.
TEST_F(BattleResultTest, OfEqualTopDamagesTheFirstHeroIsTheBest) {
    net::CSFinChapterData player;
    EXPECT_EQ(CommResultWinInfoCom::BestHero(player), -1);
    player.HeroCount = 3;
    player.HeroShowData[0].Damage = 300;
    player.HeroShowData[1].Damage = 500;
    player.HeroShowData[2].Damage = 500;
    EXPECT_EQ(CommResultWinInfoCom::BestHero(player), 1);
}

// The kill count and both left-hand texts appear together or not at all. They depend on the best
// hero being found in the tables: no heroes, or a best hero without a row, leaves all three empty.
// A notification without the player's own entry still shows them.
TEST_F(BattleResultTest, TheTitleLinesWaitForTheBestHerosRows) {
    struct Case {
        std::string what;
        std::function<void(net::CSFinChapterData&)> edit;
        bool lines;
    };
    const std::vector<Case> cases = {
        {"heroes with rows", [](net::CSFinChapterData&) {}, true},
        {"no entry of the player", [](net::CSFinChapterData& me) { me.PlayerShowData.RoleID = 90002; }, true},
        {"no heroes", [](net::CSFinChapterData& me) { me.HeroCount = 0; }, false},
        {"best hero without a row", [](net::CSFinChapterData& me) {
             // The unknown hero also gets 900 damage so that it beats the other's 500. Left at 500
             // it would lose the tie to hero 1001, which has a row, and the case would not test a
             // missing one.
             me.HeroShowData[1].HeroID = 99999;
             me.HeroShowData[1].Damage = 900;
         }, false},
    };
    for (const Case& c : cases) {
        std::shared_ptr<net::CSNotifyFinChapter> fin = Fin(1);
        // The edit comes before the window opens, since the texts are filled in while the page is
        // built from the notification.
        c.edit(fin->PlayerStatDataList[0]);
        GameEvent::Get<IBattleUI>()->ShowBattleResultUI(fin);
        Frames(3);
        BattleResultUI* w = Window<BattleResultUI>();
        ASSERT_NE(w, nullptr) << c.what;
        ASSERT_NE(w->Page(), nullptr) << c.what;
        CommResultWinInfoCom* info = w->Page()->Info();
        ASSERT_NE(info, nullptr) << c.what;
        EXPECT_EQ(TextOf(info->m_textKillNum), c.lines ? "12" : "") << c.what;
        EXPECT_EQ(TextOf(info->m_textLeftDetail).empty(), !c.lines) << c.what;
        EXPECT_EQ(TextOf(info->m_textLeft).empty(), !c.lines) << c.what;
        w->Close();
        Frame();
    }
}

// Level 60101 leads to a daily challenge page, with the outcome choosing between the two classes.
// Their score texts sit at different paths in the templates, so both outcomes are needed to cover
// both bindings.
TEST_F(BattleResultTest, ADailyChallengeShowsItsOutcomesPageWithTheBattlesScore) {
    const std::vector<std::pair<uint8_t, std::string>> cases = {{1, "DailyChallengeWinResultPage"}, {0, "DailyChallengeLoseResultPage"}};
    for (const auto& [finished, page] : cases) {
        std::shared_ptr<net::CSNotifyFinChapter> fin = Fin(finished);
        fin->LevelInfo.LevelID = 60101;
        fin->BattlePoint = 4321;
        GameEvent::Get<IBattleUI>()->ShowBattleResultUI(fin);
        Frames(3);
        BattleResultUI* w = Window<BattleResultUI>();
        ASSERT_NE(w, nullptr) << page;
        ASSERT_NE(w->Page(), nullptr) << page;
        EXPECT_EQ(w->Page()->TypeName(), page);
        // The window hands out its page as the common base type, so the cast is needed to reach
        // the score text. It also proves that the page belongs to the daily challenge family.
        auto* daily = dynamic_cast<DailyChallengeResultPage*>(w->Page());
        ASSERT_NE(daily, nullptr) << page;
        EXPECT_EQ(TextOf(daily->m_textScore), "4321") << page;
        // Neither daily page lists the reward component, so the pointer stays null although the
        // notification carries awards. Code that uses it must check first.
        EXPECT_EQ(w->Page()->Rewards(), nullptr) << page;
        w->Close();
        Frame();
    }
}

TEST_F(BattleResultTest, ALostChapterOffersTheStrengthenWaysThatLeadSomewhere) {
    struct Case {
        uint32_t level;
        uint8_t finished;
        std::string page;
        bool ways;
    };
    // Three kinds of chapter, each lost and won. Only the pages of lost battles list the
    // strengthen ways, so the last column is the opposite of the outcome in each row.
    const std::vector<Case> cases = {
        {40101, 0, "ClimbTowerLoseResultPage", true},
        {10101, 0, "NormalLoseResultPage", true},
        {10101, 1, "NormalWinResultPage", false},
        {40101, 1, "ClimbTowerWinResultPage", false},
        {501, 0, "EliteChallengeLoseResultPage", true},
        {501, 1, "EliteChallengeWinResultPage", false},
    };
    for (const Case& c : cases) {
        std::shared_ptr<net::CSNotifyFinChapter> fin = Fin(c.finished);
        fin->LevelInfo.LevelID = c.level;
        GameEvent::Get<IBattleUI>()->ShowBattleResultUI(fin);
        Frames(3);
        BattleResultUI* w = Window<BattleResultUI>();
        ASSERT_NE(w, nullptr) << c.page;
        // A missing page is compared as an empty string, so the check fails with the expected
        // class name in the message instead of reading through a null pointer.
        EXPECT_EQ(w->Page() ? w->Page()->TypeName() : std::string(), c.page);
        if (w->Page() != nullptr) {
            // The page's title says how the battle went, in the text table's words.
            std::string title = "(no title)";
            // Inactive children are searched too, and the title is read by its text id through the
            // text table, not from the characters on screen. If no node is called ResultTitle, the
            // placeholder stays and the comparison fails.
            for (const WukGame::WukText* text : w->Page()->gameObject()->GetComponentsInChildren<WukGame::WukText>(true))
                if (text->sceneObject()->name() == "ResultTitle") title = TextConfigMgr::Instance().GetText(text->TextId);
            EXPECT_EQ(title, c.finished ? "胜利" : "失败") << c.page;
            CommResultLoseStrengthWayCom* ways = w->Page()->StrengthWays();
            ASSERT_EQ(ways != nullptr, c.ways) << c.page;
            // Two ways in the table, each with its way to a screen in the sample data: the heroes' way
            // shows, the equipment's only while its function is open.
            if (ways) {
                ASSERT_EQ(ways->Items().size(), 2u) << c.page;
                EXPECT_TRUE(ways->Items()[0]->Visible()) << c.page;
                // Without a hook the function counts as open, as the first half of the condition
                // says. Taking the expectation from the hook lets the test hold whether or not the
                // equipment function is open.
                const bool equipOpen = !ConfigHooks::CheckFuncOpen || ConfigHooks::CheckFuncOpen(702, false);
                EXPECT_EQ(ways->Items()[1]->Visible(), equipOpen) << c.page;
            }
        }
        w->Close();
        Frame();
    }
}

TEST_F(BattleResultTest, AnEliteChapterNamesItselfAndLightsTheGoalsOfTheBattlesStars) {
    std::shared_ptr<net::CSNotifyFinChapter> fin = Fin(1);
    fin->LevelInfo.LevelID = 501;
    // Bits 0 and 2 are set and bit 1 is clear, so the first and third goals are achieved and the
    // middle one is missed. The gap shows that each goal reads its own bit and not just the number
    // of stars.
    fin->BattleStar = 0b101;
    GameEvent::Get<IBattleUI>()->ShowBattleResultUI(fin);
    Frames(3);
    BattleResultUI* w = Window<BattleResultUI>();
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->Page(), nullptr);
    ASSERT_NE(w->Page()->ChapterName(), nullptr);
    EXPECT_EQ(TextOf(w->Page()->ChapterName()->m_textChapterName), "1.精英一");
    CommResultWinEliteGoalCom* goals = w->Page()->EliteGoals();
    ASSERT_NE(goals, nullptr);
    ASSERT_EQ(goals->Items().size(), 3u);
    const std::vector<bool> achieved = {goals->Items()[0]->Achieved(), goals->Items()[1]->Achieved(), goals->Items()[2]->Achieved()};
    EXPECT_EQ(achieved, (std::vector<bool>{true, false, true}));
    // The missed goal is the one checked here: its description is shown even though its star is
    // not lit.
    EXPECT_EQ(TextOf(goals->Items()[1]->m_textGoalDesc), "阵亡英雄不超过1名");
    for (const EliteChallengeResultGoalItem* goal : goals->Items()) {
        const auto* layer = goal->m_imgStar->sceneObject()->GetComponent<WukGame::UIEffectSortingLayer>();
        ASSERT_NE(layer, nullptr) << "each star keeps its own sorting layer";
        EXPECT_EQ(layer->m_sortOrder, 0);
    }
    // Only a normal chapter has the advert row.
    Frames(40);
    // The row is laid out only after half a second, so the frames above make this a real absence
    // and not a row that is still waiting.
    EXPECT_FALSE(Shown(w->m_goAd));
}

// Opens won tower floors under controlled conditions: attempts left, adverts and whether the next
// floor is open come from hooks, and what the page starts or shows is recorded instead of carried
// out.
class ClimbTowerWinTest : public BattleResultTest {
protected:
    void TearDown() override {
        // The recording hooks capture this fixture, so they have to be removed before it is
        // destroyed. A later test that reached them would write into vectors that no longer exist.
        BattleScreensHooks::ResetAll();
        BattleResultTest::TearDown();
    }
    // Installs the hooks first, then shows floor 1 as won, because the page asks for attempts and
    // adverts while it is built. Returns null when there is no window or its page is of another
    // class. The page belongs to the window, so the pointer is good only until that closes.
    ClimbTowerWinResultPage* Open(int32_t left, bool ads, bool nextOpen) {
        BattleScreensHooks::ClimbTowerLeftChallenges = [left] { return left; };
        // Only the tower's own advert type is answered with yes. A page that asked for another
        // type would find no adverts and hide its button.
        BattleScreensHooks::HasAdWatches = [ads](int32_t type) { return ads && type == ClimbTowerWinResultPage::kAdTypeTower; };
        // Floor 1 is open in any case, and the flag decides for the floors above it, so it
        // controls whether floor 2 can be offered.
        BattleScreensHooks::ClimbTowerLevelIsOpen = [nextOpen](int32_t number) { return nextOpen || number <= 1; };
        BattleScreensHooks::ClimbTowerStartChallenge = [this](const ResDef::ClimbTowerConfig& floor) { started.push_back(floor.LevelNumber); };
        BattleScreensHooks::ShowAd = [this](int32_t type, const std::string& extra) { shownAds.push_back(std::to_string(type) + extra); };
        std::shared_ptr<net::CSNotifyFinChapter> fin = Fin(1);
        fin->LevelInfo.LevelID = 40101;
        GameEvent::Get<IBattleUI>()->ShowBattleResultUI(fin);
        Frames(3);
        BattleResultUI* w = Window<BattleResultUI>();
        return w ? dynamic_cast<ClimbTowerWinResultPage*>(w->Page()) : nullptr;
    }
    std::vector<int32_t> started;
    std::vector<std::string> shownAds;
};

TEST_F(ClimbTowerWinTest, TheNextFloorIsOfferedWhileAttemptsOrAdvertsLast) {
    struct Case {
        int32_t left;
        bool ads;
        bool nextOpen;
        bool next;
        std::string text;
        bool adMark;
        std::string leftText;
    };
    // Attempts are used before adverts: with 2 left the button starts for free, with 0 it needs an
    // advert. A count of -1 behaves like 0 and is printed as it is. No attempts and no adverts, or
    // a closed next floor, hide the button.
    const std::vector<Case> cases = {
        {2, false, true, true, "挑战下一层", false, "剩余次数:2"},
        {0, true, true, true, "观看广告挑战", true, "剩余次数:0"},
        {-1, true, true, true, "观看广告挑战", true, "剩余次数:-1"},
        {0, false, true, false, "", false, ""},
        {2, false, false, false, "", false, ""},
    };
    for (const Case& c : cases) {
        ClimbTowerWinResultPage* page = Open(c.left, c.ads, c.nextOpen);
        ASSERT_NE(page, nullptr) << c.left;
        // Floor 2 holds the next pass reward: one floor to climb.
        EXPECT_EQ(TextOf(page->m_textTips), "镇妖塔第1层已通关，再通关1层可领取通关奖励");
        EXPECT_EQ(Shown(page->m_goNext), c.next) << c.left << c.ads << c.nextOpen;
        // The texts are compared only while the button shows, so the empty strings in the last two
        // cases are never checked against the page.
        if (c.next) {
            EXPECT_EQ(TextOf(page->m_textNext), c.text) << c.left;
            EXPECT_EQ(Shown(page->m_goNextAd), c.adMark) << c.left;
            EXPECT_EQ(TextOf(page->m_textLeftTime), c.leftText) << c.left;
        }
        Window<BattleResultUI>()->Close();
        Frame();
    }
}

TEST_F(ClimbTowerWinTest, NextStartsTheFloorAboveOrShowsTheTowersAdvert) {
    // One attempt and no adverts: the click must start floor 2, the one above the floor just won,
    // without showing an advert.
    ClimbTowerWinResultPage* page = Open(1, false, true);
    ASSERT_NE(page, nullptr);
    page->OnClickNext();
    EXPECT_EQ(started, (std::vector<int32_t>{2}));
    Window<BattleResultUI>()->Close();
    Frame();
    page = Open(0, true, true);
    ASSERT_NE(page, nullptr);
    page->OnClickNext();
    // The list is kept across both windows, so a size still at 1 means that the second click
    // started no floor. With no attempts left it only asks for the advert.
    EXPECT_EQ(started.size(), 1u);
    // The hook joins the advert type and its extra data into one string: 17, followed by the JSON
    // text that repeats the type.
    EXPECT_EQ(shownAds, (std::vector<std::string>{R"(17{"Extra":"17"})"}));
    // The ensure button closes the window.
    ASSERT_NE(page->m_btnEnsure, nullptr);
    page->m_btnEnsure->onClick.Invoke();
    Frame();
    EXPECT_EQ(Window<BattleResultUI>(), nullptr);
}

// A mini-game host on the given system, QQ's or not.
std::unique_ptr<WebGLMiniGame::StandinMiniGameHost> SubscribeHost(std::string platform, bool qq) {
    auto host = std::make_unique<WebGLMiniGame::StandinMiniGameHost>();
    host->platform = std::move(platform);
    host->qqGame = qq;
    return host;
}

class ResultPlatformTest : public BattleResultTest {
protected:
    void SetUp() override {
        BattleResultTest::SetUp();
        // The flag lives in save data shared by the whole process. Resetting it before and after
        // each test makes the first result opened here count as the role's first, whatever ran
        // earlier.
        ClientSaveData::Instance().GetSaveData<ActorSaveData>().HaveFirstSubscribe = 0;
    }
    void TearDown() override {
        WebGLMiniGame::MiniGameLib::Unregist();
        WukGame::DPlatform::Unregist();
        ClientSaveData::Instance().GetSaveData<ActorSaveData>().HaveFirstSubscribe = 0;
        BattleResultTest::TearDown();
    }
    BattleResultUI* OpenResult() {
        GameEvent::Get<IBattleUI>()->ShowBattleResultUI(Fin(1));
        Frame();
        return Window<BattleResultUI>();
    }
    // Does nothing to a window that is already gone. The frame after the close lets the removal
    // finish before a test counts listeners or opens the next result.
    void CloseResult() {
        if (BattleResultUI* w = Window<BattleResultUI>()) w->Close();
        Frame();
    }
};

TEST_F(ResultPlatformTest, TheWindowSetsTheOutOfBattleFrameRateAsItOpens) {
    struct Case {
        bool web;
        std::string host;  // empty: no mini-game host
        int rate;
    };
    // Parameters 535 (45) and 537 (30) of the sample table.
    const std::vector<Case> cases = {{false, "", 45}, {true, "", 45}, {true, "android", 45}, {true, "ios", 30}, {false, "ios", 45}};
    for (const Case& c : cases) {
        // Platform and host are both global, so each case takes off the previous ones first. An
        // empty host name then really means that none is registered.
        WukGame::DPlatform::Unregist();
        WukGame::DPlatform::RegistImp(std::make_unique<WukGame::Testing::FixedPlatform>(WukGame::Testing::PlatformKind{.web = c.web}));
        WebGLMiniGame::MiniGameLib::Unregist();
        if (!c.host.empty()) WebGLMiniGame::MiniGameLib::RegistImp(SubscribeHost(c.host, false));
        // The battle's own rate is still set when the result arrives.
        Engine::Application::SetTargetFrameRate(60);
        ASSERT_NE(OpenResult(), nullptr);
        // The rate set just before opening, 60, is neither 45 nor 30, so the check passes only if
        // the window itself changed it.
        EXPECT_EQ(Engine::Application::targetFrameRate(), c.rate) << "web " << c.web << ", host " << c.host;
        CloseResult();
    }
}

TEST_F(ResultPlatformTest, TheFirstResultInAMiniGameSubscribesToTheNextTouchUntilItCloses) {
    auto owned = SubscribeHost("android", false);
    // The raw pointer is taken before the host is moved into the library. It stays usable because
    // the registration keeps the host alive until the teardown.
    WebGLMiniGame::StandinMiniGameHost* host = owned.get();
    WebGLMiniGame::MiniGameLib::RegistImp(std::move(owned));
    ASSERT_NE(OpenResult(), nullptr);
    EXPECT_EQ(host->touchSubscribed, std::vector<int32_t>{1});
    // The saved flag is set as soon as the window subscribes, not when a touch arrives. That is
    // why closing without a touch still uses up the one request.
    EXPECT_EQ(ClientSaveData::Instance().GetSaveData<ActorSaveData>().HaveFirstSubscribe, 1);
    EXPECT_EQ(host->TouchListenerCount(), 1u);
    EXPECT_EQ(host->touchUnsubscribed, 0);
    CloseResult();
    EXPECT_EQ(host->touchUnsubscribed, 1);
    EXPECT_EQ(host->TouchListenerCount(), 0u) << "the closed window's own listener is the one taken off";
    // Later results ask nothing more and have nothing to take off.
    ASSERT_NE(OpenResult(), nullptr);
    // Still one entry in total, the one from the first window. The second window has no listener
    // of its own, so its close must not add to the unsubscribe count either.
    EXPECT_EQ(host->touchSubscribed.size(), 1u);
    CloseResult();
    EXPECT_EQ(host->touchUnsubscribed, 1);
    EXPECT_EQ(host->TouchListenerCount(), 0u);
}

TEST_F(ResultPlatformTest, QQsMiniGameAndBuildsWithoutAHostNeverSubscribe) {
    ASSERT_NE(OpenResult(), nullptr);
    CloseResult();
    // Without a host the flag stays at 0, so the request is not used up and the second half of the
    // test starts from the same state.
    EXPECT_EQ(ClientSaveData::Instance().GetSaveData<ActorSaveData>().HaveFirstSubscribe, 0) << "no host";
    // A host is present this time and only the QQ mark differs in kind, so the missing
    // subscription comes from that mark and not from the lack of a host.
    auto owned = SubscribeHost("ios", true);
    WebGLMiniGame::StandinMiniGameHost* host = owned.get();
    WebGLMiniGame::MiniGameLib::RegistImp(std::move(owned));
    ASSERT_NE(OpenResult(), nullptr);
    CloseResult();
    EXPECT_TRUE(host->touchSubscribed.empty());
    EXPECT_EQ(host->touchUnsubscribed, 0);
    EXPECT_EQ(ClientSaveData::Instance().GetSaveData<ActorSaveData>().HaveFirstSubscribe, 0);
}

}  // namespace
}  // namespace KyvGame::BattleScreensTest
