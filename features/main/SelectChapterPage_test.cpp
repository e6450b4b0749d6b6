/*
 * Opens the page on a small set of chapters, presses its buttons and checks what comes out: start
 * and team requests, tips, sounds and the parameters handed to other windows. The fixture supplies
 * the player and the config, while replaceable hooks answer for the stored level and the claimable
 * rewards. Chapters and hooks are set before the page opens, because the strip is built at that
 * point. Later changes need a push, either a direct refresh call or an event, before the page is
 * checked again.
 */
#include "features/main/SelectChapterPage.h"

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <vector>

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/util/TimeUtil.h"
#include "features/main/MainTestUtil.h"
#include "ui/common/UIJumpMgr.h"

namespace KyvGame {
namespace {

// Three chapters of two levels (101..., 102..., 103...), the player in the middle of chapter 2.
class SelectChapterPageTest : public MainUiTest::MainFixture {
protected:
    void SetUp() override {
        MainFixture::SetUp();
        // The last argument is the number of levels, whose ids extend the chapter id by two
        // digits: chapter 101 gets 10101 and 10102.
        AddChapter(101, 1, 2);
        AddChapter(102, 2, 2);
        AddChapter(103, 3, 2);
        // The furthest unlocked level is itself playable, so 10201 can start while 10301 in the
        // next chapter is locked.
        SetUnlockLevel(10201);
        Player().Stma = 20;
    }
    SelectChapterPage* OpenPage(int32_t storedLevel) {
        // The level is captured by value, because the hook stays installed after this function has
        // returned.
        MainScreenHooks::CurSelectLevelId = [storedLevel] { return storedLevel; };
        MainScreenHooks::LastMaxLevelID = [] { return 10201; };
        return Open<SelectChapterPage>();
    }
    std::string BestTimeText(int32_t seconds) {
        // The expected text goes through the text table and time formatter, so the tests pin the
        // number of seconds and not the wording.
        return MainUi::Text(20530004, TimeUtil::GetFormatTime(seconds, FormatTimeType::ChineseMinSecType, " : "));
    }
};

TEST_F(SelectChapterPageTest, TheStoredLevelFocusesItsChapterAtOnceWithItsBestTime) {
    SetBestTime(10201, 95);
    SelectChapterPage* page = OpenPage(10201);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Chapters().size(), 3u);
    EXPECT_EQ(page->CurSelectIdx(), 1);
    // Not moving right after opening means that the strip was placed on the chapter directly,
    // without a scroll still running.
    EXPECT_FALSE(page->CenterOnChildSnap().GetIsMoving());
    EXPECT_EQ(page->SelectLevelID(), 10201);
    int focused = 0;
    // Each bool adds 0 or 1, so a sum of 1 proves that exactly one chapter is focused, not merely
    // that the expected one is.
    for (ChapterItem* item : page->Chapters()) focused += item->IsSelectSelf();
    EXPECT_EQ(focused, 1);
    EXPECT_EQ(TextOf(page->m_textLevelTime.get()), BestTimeText(95));
    // The reward badge counts the whole reward subtree.
    ASSERT_NE(page->RewardBadge().Icon(), nullptr);
    EXPECT_EQ(page->RewardBadge().Icon()->Type, RedNoteType::All);
}

TEST_F(SelectChapterPageTest, ALockedChapterCanBeFocusedButRefusesTheStart) {
    SelectChapterPage* page = OpenPage(10201);
    ASSERT_NE(page, nullptr);
    ChapterItem* third = page->Chapters()[2];
    EXPECT_TRUE(third->GetChapterIsLock());
    // Drops the sounds made while opening, so that the first entry below belongs to the tap.
    sounds.clear();
    Press(third->m_btnClick.get());
    EXPECT_EQ(page->CurSelectIdx(), 2);
    EXPECT_EQ(sounds.front(), SelectChapterPage::kSoundTap);
    // Focus alone doesn't unfold the levels: a locked chapter keeps its level root hidden, and a
    // fixed text replaces the best time.
    EXPECT_FALSE(ShownSelf(third->m_tfLevelIItemRoot->sceneObject()));
    EXPECT_EQ(TextOf(page->m_textLevelTime.get()), MainUi::Text(21042663));
    EXPECT_EQ(page->SelectLevelID(), 10301);  // its first level, beyond the furthest unlocked one
    Press(page->m_btnStartLevel.get());
    EXPECT_TRUE(startRequests.empty());
    EXPECT_EQ(Tips(), std::vector<std::string>{MainUi::Text(21042770)});
}

TEST_F(SelectChapterPageTest, StaminaEqualToTheCostStartsAndOneLessOpensTheStaminaPurchase) {
    // Cost and stamina are both 20 here, the boundary at which the start must still succeed.
    Level(10201)->StartCostStma = 20;
    SelectChapterPage* page = OpenPage(10201);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(TextOf(page->m_textTili.get()), "20");
    EXPECT_EQ(page->m_textTili->color().g, 1);
    Press(page->m_btnStartLevel.get());
    EXPECT_EQ(startRequests, (std::vector<std::pair<int32_t, int32_t>>{{10201, 1}}));
    EXPECT_EQ(teamRequests, (std::vector<std::pair<int32_t, int32_t>>{{10201, 1}}));
    EXPECT_EQ(TakeStandIn(), "");
    Player().Stma = 19;
    // Writing the player's field raises no event, so the page has to be told to compare stamina
    // and cost again.
    page->UpdateDiamond();
    EXPECT_EQ(page->m_textTili->color().g, 0);
    Press(page->m_btnStartLevel.get());
    // The count stays at the one request from the first press, so the second press added none.
    EXPECT_EQ(startRequests.size(), 1u);
    EXPECT_EQ(TakeStandIn(), "BuyPowerUI");
}

TEST_F(SelectChapterPageTest, TheStartCarriesTheChapterDifficultyAndTheChoiceAlwaysNormal) {
    Level(10201)->Difficult = 1;
    SelectChapterPage* page = OpenPage(10201);
    ASSERT_NE(page, nullptr);
    Press(page->m_btnStartLevel.get());
    ASSERT_EQ(startRequests.size(), 1u);
    // The start request is compared with the difficulty the page holds, the team request with the
    // fixed number 1.
    EXPECT_EQ(startRequests[0].second, page->SelectDifficultType());
    EXPECT_EQ(teamRequests[0].second, 1);
}

TEST_F(SelectChapterPageTest, TappingTheFocusedChapterAgainRefocusesAndSendsNothing) {
    SelectChapterPage* page = OpenPage(10201);
    ASSERT_NE(page, nullptr);
    sounds.clear();
    Press(page->Chapters()[1]->m_btnClick.get());
    EXPECT_EQ(page->CurSelectIdx(), 1);
    // The whole list is compared, so a second tap sound or a stray drag sound would fail the test
    // as well.
    EXPECT_EQ(sounds, std::vector<uint32_t>{SelectChapterPage::kSoundTap});
    EXPECT_TRUE(startRequests.empty());
}

TEST_F(SelectChapterPageTest, OnlyUnlockedLevelsCanBeChosenAndTheBestTimeFollows) {
    // Replaces the 10201 from SetUp. Chapter 1 is now fully unlocked and chapter 2 is locked from
    // its first level on.
    SetUnlockLevel(10102);
    SetBestTime(10101, 30);
    SetBestTime(10102, 60);
    SelectChapterPage* page = OpenPage(10102);
    ASSERT_NE(page, nullptr);
    ChapterItem* first = page->Chapters()[0];
    ASSERT_EQ(first->Levels().size(), 2u);
    EXPECT_EQ(page->SelectLevelID(), 10102);
    Press(first->Levels()[0]->m_btnClick.get());
    EXPECT_EQ(page->SelectLevelID(), 10101);
    EXPECT_EQ(TextOf(page->m_textLevelTime.get()), BestTimeText(30));
    // Chapter 2 is locked now: its levels refuse taps.
    LevelItem* locked = page->Chapters()[1]->Levels()[0];
    EXPECT_TRUE(locked->IsLock());
    // Calls the handler itself, past the button, to show that the refusal lies in the level item.
    locked->OnClickClickBtn();
    EXPECT_EQ(page->SelectLevelID(), 10101);
}

TEST_F(SelectChapterPageTest, AChapterWithoutLevelsCountsAsLocked) {
    // With no levels there is nothing that could be unlocked, yet the chapter still gets its place
    // in the strip and can be focused.
    AddChapter(104, 4, 0);
    SelectChapterPage* page = OpenPage(10201);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Chapters().size(), 4u);
    EXPECT_TRUE(page->Chapters()[3]->GetChapterIsLock());
    Press(page->Chapters()[3]->m_btnClick.get());
    EXPECT_EQ(page->CurSelectIdx(), 3);
    EXPECT_EQ(TextOf(page->m_textLevelTime.get()), MainUi::Text(21042663));
}

TEST_F(SelectChapterPageTest, ADragPlaysItsSoundOnEveryDragEvent) {
    SelectChapterPage* page = OpenPage(10201);
    ASSERT_NE(page, nullptr);
    sounds.clear();
    page->CenterOnChildSnap().OnDrag();
    // The second event comes with no release in between and must sound again, so the sound isn't
    // limited to once per drag.
    page->CenterOnChildSnap().OnDrag();
    EXPECT_EQ(sounds, (std::vector<uint32_t>{SelectChapterPage::kSoundDrag, SelectChapterPage::kSoundDrag}));
}

TEST_F(SelectChapterPageTest, TheRewardButtonOpensTheClaimableLevelOrTheSelectedOneWithItsDifficulty) {
    std::vector<uint32_t> asked;
    UIJumpTargets::Register("ChapterPassAwardUI", [&asked](std::span<const uint32_t> params, std::function<void()>) {
        asked.assign(params.begin(), params.end());
    });
    // The registered target holds a reference to the local vector. This object is declared after
    // the vector and so destroyed before it, which removes the target in time, even when a failed
    // ASSERT leaves the test early.
    struct Unregister {
        ~Unregister() { UIJumpTargets::Unregister("ChapterPassAwardUI"); }
    } unregister;
    uint32_t claimable = 0;
    // The level is read through a reference, so the test can make a reward claimable later by
    // changing the variable. Zero stands for no reward.
    MainScreenHooks::IsCanGetReward = [&claimable](uint32_t& levelId, int32_t) {
        levelId = claimable;
        return claimable != 0;
    };
    AddChapter(104, 4, 1).Difficult = 2;
    SelectChapterPage* page = OpenPage(10201);
    ASSERT_NE(page, nullptr);
    Press(page->m_btnReward.get());
    // The second value is the level and the third the difficulty; with nothing claimable, the
    // selected level 10201 goes out.
    EXPECT_EQ(asked, (std::vector<uint32_t>{0, 10201, 1}));
    // A chapter of another difficulty names its own.
    ASSERT_EQ(page->Chapters().size(), 4u);
    Press(page->Chapters()[3]->m_btnClick.get());
    Press(page->m_btnReward.get());
    EXPECT_EQ(asked, (std::vector<uint32_t>{0, 10401, 2}));
    claimable = 10101;
    // The page is already open when the variable changes, so this event is what tells it to look
    // for rewards again.
    if (auto* e = GameEvent::Get<ILevelUI>()) e->OnChapterDataChange();
    Press(page->m_btnReward.get());
    // A claimable level takes the place of the selection; the difficulty stays the focused chapter's.
    EXPECT_EQ(asked, (std::vector<uint32_t>{0, 10101, 2}));
}

TEST_F(SelectChapterPageTest, TheStrategyButtonOpensTheSheetOfTheFocusedChapter) {
    std::vector<uint32_t> asked;
    int opened = 0;
    UIJumpTargets::Register("ChapterStrategyUI", [&asked, &opened](std::span<const uint32_t> params, std::function<void()>) {
        asked.assign(params.begin(), params.end());
        ++opened;
    });
    // Ends the registration before the two locals that the target refers to are destroyed, on an
    // early return too.
    struct Unregister {
        ~Unregister() { UIJumpTargets::Unregister("ChapterStrategyUI"); }
    } unregister;
    AddChapter(104, 4, 1);
    SelectChapterPage* page = OpenPage(10201);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->m_btnStrategy, nullptr) << "the template holds the strategy button";
    Press(page->m_btnStrategy.get());
    ASSERT_EQ(opened, 1);
    EXPECT_EQ(asked, (std::vector<uint32_t>{static_cast<uint32_t>(page->SelectChapterID())}));
    // A failed EXPECT doesn't stop the test, so the guard keeps an empty list from being indexed.
    const uint32_t first = asked.empty() ? 0 : asked[0];
    ASSERT_EQ(page->Chapters().size(), 4u);
    Press(page->Chapters()[3]->m_btnClick.get());
    // The first request went through the button, this one goes straight to the handler; both must
    // lead to the same window.
    page->OnClickChapterBtn(ChapterBtnType::CHAPTER_STRATEGY);
    ASSERT_EQ(opened, 2);
    EXPECT_EQ(asked, (std::vector<uint32_t>{104}));
    // Differing ids show that the request follows the focus and doesn't repeat the chapter from
    // the opening.
    EXPECT_NE(first, 104u);
}

}  // namespace
}  // namespace KyvGame
