// The talent page over the sample path 101 -> 104: the width rule of the locked-path background, the row
// the list opens at, the recycled rows after a drag, the red-dot badges and the unlock effects.
#include "features/profile/talent/TalentPage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/text/TextConfigMgr.h"
#include "engine/SceneObject.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/RectTransform.h"
#include "features/profile/talent/TalentTestUtil.h"

namespace KyvGame::ProfileTest {
namespace {

// With no slide requested, StepWidth picks among three results: the target width when a row is
// followed, the screen width less the list width and twice 500 when the next talent lies to the
// right, and the screen width plus kOverhang in the remaining cases.
TEST(TalentBottomBGWidth, TheWidthRuleOfEachState) {
    struct Case {
        const char* what;
        bool firstActive, follows, isUp;
        float screenWidth, listWidth, markerX, expected;
    };
    // The last case sets isUp and still expects 1000 + 40 = 1040: while no talent is active and
    // nothing is followed, isUp has no say.
    const Case cases[] = {
        // From the marker to the right edge: 1000 - (500 + -200).
        {"a followed row, no animation", true, true, false, 1000, 900, -200, 700},
        {"a followed row right of centre", true, true, false, 1000, 900, 300, 200},
        {"no talent yet, row 0 followed", false, true, false, 1000, 900, -450, 950},
        // 1000 - (900 + 2 * 500): below zero, nothing of the background shows.
        {"the next talent off to the right", true, false, true, 1000, 900, 0, -900},
        {"the next talent off to the left", true, false, false, 1000, 900, 0, 1040},
        {"no talent and row 0 not shown", false, false, true, 1000, 900, 0, 1040},
    };
    for (const Case& c : cases) {
        TalentBottomBG bg;
        TalentItem row;
        bg.IsFirstTalentActive = c.firstActive;
        bg.FollowTarget = c.follows ? &row : nullptr;
        bg.IsUp = c.isUp;
        bg.ScreenWidth = c.screenWidth;
        // This has to come after ScreenWidth is set, because the -900 case depends on the offset
        // taken here.
        bg.Tick(0);  // takes the offset from the screen width; nothing else is bound
        const float target = TalentBottomBG::TargetWidth(c.screenWidth, c.markerX);
        // The current width of 123 turns up in no expected value: unless a slide is running, the
        // width of the previous frame has no influence.
        EXPECT_FLOAT_EQ(bg.StepWidth(123, target, c.listWidth, 0.1f), c.expected) << c.what;
    }
}

TEST(TalentBottomBGWidth, ANewTalentSlidesTheEdgeOverPointEightSeconds) {
    TalentBottomBG bg;
    TalentItem row;
    bg.FollowTarget = &row;
    bg.ScreenWidth = 1000;
    bg.Tick(0);
    const float target = 700;
    // Only RequestAnim starts a slide. Without it the edge jumps from 100 to 700 in one frame,
    // even with time passing.
    EXPECT_FLOAT_EQ(bg.StepWidth(100, target, 900, 0.2f), target) << "without a request the width is the target";
    // Each frame moves from the current width towards the target by time / 0.8; the time starts at 0 and
    // grows by 0.2 a frame.
    struct Step {
        float expected;
        bool animating;
    };
    // The gap closes by a growing share of what is left: 100 + 600 * 0 = 100, 100 + 600 * 0.25 =
    // 250, 250 + 450 * 0.5 = 475, 475 + 225 * 0.75 = 643.75. At 0.8 s the share is 1, so the width
    // lands on 700 and the animation flag drops in that same frame.
    const Step steps[] = {{100, true}, {250, true}, {475, true}, {643.75f, true}, {700, false}, {700, false}};
    bg.RequestAnim();
    float width = 100;
    for (size_t i = 0; i < std::size(steps); ++i) {
        // The result is fed back in as the next current width. Passing 100 each frame would give a
        // plain linear slide and other numbers.
        width = bg.StepWidth(width, target, 900, 0.2f);
        EXPECT_FLOAT_EQ(width, steps[i].expected) << "frame " << i;
        EXPECT_EQ(bg.IsInAnim(), steps[i].animating) << "frame " << i;
    }
    // A request while running starts over from time 0.
    bg.RequestAnim();
    // The first frame after a request runs at time 0 and leaves the width at 300; the second gives
    // 300 + 400 * 0.25 = 400. Had the old time been kept, the first call would already move.
    EXPECT_FLOAT_EQ(bg.StepWidth(300, target, 900, 0.2f), 300);
    EXPECT_FLOAT_EQ(bg.StepWidth(300, target, 900, 0.2f), 400);
}

TEST(TalentPageCentre, TheRowTheListOpensAt) {
    struct Case {
        const char* what;
        bool specialUnlockable;
        int32_t milestoneIndex, activeNormal, expected;
    };
    // Five rows are taken off the count and the result stops at 0: 7 active give 2, 3 active give
    // 0. For an unlockable special talent the milestone's index 9 counts as ten talents, so the
    // list opens at 10 - 5 = 5, where the 12 active ones would have given 7.
    const Case cases[] = {
        {"no talent yet", false, 0, 0, 0},
        {"three active", false, 0, 3, 0},
        {"five active", false, 0, 5, 0},
        {"seven active", false, 0, 7, 2},
        {"the special talent of the tenth active one", true, 9, 12, 5},
        {"the special talent of the first row", true, 0, 3, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TalentPage::CentreStartIndex(c.specialUnlockable, c.milestoneIndex, c.activeNormal), c.expected)
            << c.what;
    }
}

// The helpers read the page afresh on each call and return plain values. Row objects are reused
// while scrolling, so a kept row pointer may stand for another talent later, but a kept list of
// names or indexes stays comparable.
class TalentPageTest : public TalentFixture {
protected:
    TalentPageTest() : TalentFixture(10) {}
    static std::vector<std::string> ShownNames(const TalentPage& page) {
        std::vector<std::string> names;
        for (TalentItem* row : page.ShownRows()) names.push_back(row->gameObject()->name());
        return names;
    }
    static std::vector<int> ShownIndexes(const TalentPage& page) {
        std::vector<int> indexes;
        for (TalentItem* row : page.ShownRows()) indexes.push_back(row->LoopItem()->ItemIndex());
        return indexes;
    }
    // A null transform, or one that is not a RectTransform, gives -1, so the caller gets a number
    // to compare instead of a null dereference.
    static float Width(Engine::Transform* t) {
        auto* rect = dynamic_cast<Engine::RectTransform*>(t);
        return rect ? rect->rect().width : -1;
    }
};

TEST_F(TalentPageTest, RowsAreRecycledWhenTheListIsDraggedAndADragStopsTheCentring) {
    Push({101});
    TalentPage* page = Open<TalentPage>();
    ASSERT_NE(page, nullptr);
    // One active talent gives 1 - 5, which is held at 0.
    EXPECT_EQ(page->StartIndex(), 0);
    const std::vector<int> before = ShownIndexes(*page);
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(before.front(), 0);
    // The path has four rows. If they fitted on the screen together, the drag would have no new
    // row to bring in and nothing would be recycled.
    ASSERT_LT(before.size(), 4u) << "the viewport must not hold the whole path";
    EXPECT_EQ(ShownNames(*page).front(), "101");

    // Drag the path to the left until its last row comes in.
    Engine::SceneObject* view = page->m_rectScrollView->sceneObject();
    const Engine::Vector2 from = ScreenCenterOf(view) + Engine::Vector2(200, 80);
    Drag(from, from - Engine::Vector2(1200, 0), 6);
    Frames(3);
    EXPECT_TRUE(page->HasDragScroll());
    const std::vector<int> after = ShownIndexes(*page);
    ASSERT_FALSE(after.empty());
    EXPECT_GT(after.front(), 0) << "row 0 went back to the pool";
    // Index 3 is talent 104, the end of the path.
    EXPECT_EQ(after.back(), 3);
    // Each shown row draws the table row at its index, whichever object it reuses.
    const std::vector<std::string> names = ShownNames(*page);
    for (size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(names[i], std::to_string(101 + after[i])) << "index " << after[i];
        // The name and the config are checked separately, since a reused object could have taken
        // over one and kept the other from its former index.
        EXPECT_EQ(page->ShownRows()[i]->NormalConfig()->TalentID, static_cast<uint32_t>(101 + after[i]));
    }
    // During a drag one row can be leaving at one edge while another enters at the opposite one,
    // which may take one object more than the opening view did.
    EXPECT_LE(page->Rows().size(), before.size() + 1) << "objects are reused, not made per row";

    // While dragged, a centring request leaves the list where the player put it.
    GameEvent::Get<ITalentPage>()->DelayMoveLastestNormalTalentToMid(0.5f);
    Frame();
    EXPECT_EQ(ShownIndexes(*page), after);

    // A talent push redraws the rows in place and lets the next request centre again.
    Push({101, 102});
    if (auto* e = GameEvent::Get<ITalentPage>()) e->OnTalentDataUpdate();
    Frame();
    EXPECT_FALSE(page->HasDragScroll());
    EXPECT_EQ(ShownIndexes(*page), after);
    GameEvent::Get<ITalentPage>()->DelayMoveLastestNormalTalentToMid(0.5f);
    // This is the same request and the same single frame as during the drag, and now the list
    // moves. The drag flag was therefore what held it back, not the delay. Two active talents give
    // 2 - 5, held at 0, so row 0 leads again.
    Frame();
    EXPECT_EQ(ShownIndexes(*page).front(), 0);
}

TEST_F(TalentPageTest, ThePathStartsAfterAMarginThatADragBackShows) {
    TalentPage* page = Open<TalentPage>();
    ASSERT_NE(page, nullptr);
    Engine::LoopListView* view = page->m_rectScrollView->sceneObject()->GetComponent<Engine::LoopListView>();
    ASSERT_NE(view, nullptr);
    EXPECT_FLOAT_EQ(view->topMargin, TalentPage::kListTopMargin);
    ASSERT_FALSE(page->ShownRows().empty());
    TalentItem* first = page->ShownRows().front();
    auto* row = dynamic_cast<Engine::RectTransform*>(first->transform());
    ASSERT_NE(row, nullptr);
    const float rowWidth = row->rect().width;
    // The anchored position is that of the row's pivot, not of its left edge. With a width of 200
    // and a pivot of 0.5, a row starting at 300 would report 400.
    EXPECT_FLOAT_EQ(row->anchoredPosition().x, 300 + row->pivot().x * rowWidth);
    // The margin counts once, before the first row. Nothing is added between the rows or after the
    // last one.
    EXPECT_FLOAT_EQ(view->ContentSize(), 300 + rowWidth * static_cast<float>(view->ItemTotalCount()));
    // Opening centres on row 0, so the row itself stands at the viewport's left edge.
    auto* content = view->content();
    ASSERT_NE(content, nullptr);
    const float centred = content->anchoredPosition().x;
    // Dragging right brings the margin in: the content moves 300 further, no more (clamped).
    const Engine::Vector2 from = ScreenCenterOf(view->sceneObject()) + Engine::Vector2(-200, 80);
    Drag(from, from + Engine::Vector2(800, 0), 6);
    Frames(3);
    // Only the difference from the position before the drag is compared, so the check does not
    // depend on where the content's own origin lies.
    EXPECT_NEAR(content->anchoredPosition().x - centred, 300, 0.5f);
    EXPECT_EQ(ShownIndexes(*page).front(), 0);
}

TEST_F(TalentPageTest, WithNoTalentTheBackgroundFollowsRowZeroAtOnce) {
    TalentPage* page = Open<TalentPage>();
    ASSERT_NE(page, nullptr);
    Frames(2);
    TalentBottomBG* bg = page->BottomBG();
    ASSERT_NE(bg, nullptr);
    ASSERT_FALSE(page->ShownRows().empty());
    EXPECT_EQ(bg->FollowTarget, page->ShownRows().front());
    EXPECT_FALSE(bg->IsFirstTalentActive);
    // With no talent active there is no earlier node to slide from, so the width matches the
    // marker straight away.
    EXPECT_FALSE(bg->IsInAnim());
    EXPECT_EQ(bg->FollowNormalTalentID, 101u);
    auto* helper = dynamic_cast<Engine::RectTransform*>(page->m_rectBottomBGHelper.get());
    ASSERT_NE(helper, nullptr);
    EXPECT_NEAR(Width(bg->transform()), TalentBottomBG::TargetWidth(bg->ScreenWidth, helper->anchoredPosition().x),
                0.01f);
    // Row 0's node is gray and unfilled.
    TalentItem* first = page->ShownRows().front();
    EXPECT_FALSE(Shown(first->m_imgNormalProcess.get()));
}

TEST_F(TalentPageTest, WithActiveTalentsTheBackgroundSlidesToTheNextOne) {
    Push({101});
    TalentPage* page = Open<TalentPage>();
    ASSERT_NE(page, nullptr);
    // A single frame, because the slide must still be running when IsInAnim is read below.
    Frame();
    TalentBottomBG* bg = page->BottomBG();
    ASSERT_NE(bg, nullptr);
    EXPECT_TRUE(bg->IsFirstTalentActive);
    ASSERT_NE(bg->FollowTarget, nullptr);
    EXPECT_EQ(bg->FollowTarget->NormalConfig()->TalentID, 102u);
    EXPECT_TRUE(bg->IsInAnim());
    Frames(60);
    EXPECT_FALSE(bg->IsInAnim()) << "0.8 s have passed";
    auto* helper = dynamic_cast<Engine::RectTransform*>(page->m_rectBottomBGHelper.get());
    ASSERT_NE(helper, nullptr);
    EXPECT_NEAR(Width(bg->transform()), TalentBottomBG::TargetWidth(bg->ScreenWidth, helper->anchoredPosition().x),
                0.01f);
}

TEST_F(TalentPageTest, ABadgeIsMadeTheFirstTimeItsDotShows) {
    TalentPage* page = Open<TalentPage>();
    ASSERT_NE(page, nullptr);
    const std::vector<TalentItem*> rows = page->ShownRows();
    ASSERT_GE(rows.size(), 2u);
    // Only talent 101 can be unlocked: row 1 never showed its dot.
    EXPECT_TRUE(Shown(rows[0]->m_tfNormalRedPoint.get()));
    EXPECT_TRUE(rows[0]->HasNormalBadge());
    EXPECT_FALSE(Shown(rows[1]->m_tfNormalRedPoint.get()));
    EXPECT_FALSE(rows[1]->HasNormalBadge());
    // Gold runs out: the dot's anchor hides, the badge stays for the next time.
    Player().Gold = 0;
    // Changing the gold above does not redraw anything by itself here, so the refresh is called
    // directly.
    page->RefreshCanUpActive();
    EXPECT_FALSE(Shown(rows[0]->m_tfNormalRedPoint.get()));
    // HasNormalBadge tells that the badge was made, not that it can be seen. Visibility has to be
    // read from the anchor, as in the line before.
    EXPECT_TRUE(rows[0]->HasNormalBadge());
}

TEST_F(TalentPageTest, TheUnlockEffectShowsOnTheUnlockedNodeOnly) {
    Push({101});
    TalentPage* page = Open<TalentPage>();
    ASSERT_NE(page, nullptr);
    const std::vector<TalentItem*> rows = page->ShownRows();
    ASSERT_GE(rows.size(), 2u);
    Push({101, 102});
    // The success event goes before the data update: it leaves the effect pending on the rows, and
    // the redraw then plays it. In the reverse order the redraw would find nothing pending.
    GameEvent::Get<ITalentPage>()->ActiviteTalentSucceed(true, 102);
    GameEvent::Get<ITalentPage>()->OnTalentDataUpdate();
    Frame();
    // Each row carries its four effects under their anchors.
    for (TalentItem* row : rows) {
        // The count includes hidden effects, two for the normal node and two for the special one,
        // so it says nothing about which of them is playing.
        EXPECT_EQ(row->UIEffectCount(), 4u);
    }
    // Row 0 is the first of the table: it never runs the effect step, its anchors stay hidden.
    EXPECT_FALSE(Shown(rows[0]->m_tfNormalEff1.get()));
    // The flag is cleared by the effect step, which this row skips, so it remains set here while
    // row 1 has already used its own up.
    EXPECT_TRUE(rows[0]->HasPendingEffect());
    EXPECT_TRUE(Shown(rows[1]->m_tfNormalEff1.get()));
    EXPECT_TRUE(Shown(rows[1]->m_tfNormalEff2.get()));
    EXPECT_FALSE(Shown(rows[1]->m_tfSpecialEff1.get()));
    EXPECT_FALSE(rows[1]->HasPendingEffect());
    // The next redraw without a pending effect hides them again.
    page->UpdateInfo();
    EXPECT_FALSE(Shown(rows[1]->m_tfNormalEff1.get()));
}

TEST_F(TalentPageTest, TheTipTellsWhyATalentIsLockedOrWhatItCosts) {
    enum class Block { Lock, Unlock, Unlocked };
    // One of normalId and specialId is 0 in each case, and that decides which of the two events
    // opens the tip.
    struct Case {
        const char* what;
        std::vector<int32_t> normal, special;
        uint32_t level;
        uint32_t normalId, specialId;
        Block shown;
        std::string text;  // the lock text, or a part of the cost text
    };
    // The first case has level 10, so only the order of the path can lock 103; in the second 103
    // is next, so only level 3 against the required 5 can. Likewise 202 is tried with 101 alone
    // active, where its milestone is missing, and with 101 to 103 active, where only the unlearned
    // 201 stands in the way.
    const std::vector<Case> cases = {
        {"two places ahead of the next", {101}, {}, 10, 103, 0, Block::Lock, G::R(TalentPropertyTipsWidget::kTextNotNext)},
        {"the next one above the player's level", {101, 102}, {}, 3, 103, 0, Block::Lock,
         G::R(TalentPropertyTipsWidget::kTextLevelLimit, 5)},
        {"the next one within reach", {101}, {}, 10, 102, 0, Block::Unlock, "<color=#3E4F4C>"},
        {"an active one", {101}, {}, 10, 101, 0, Block::Unlocked, ""},
        {"a special one whose milestone is locked", {101}, {}, 10, 0, 202, Block::Lock,
         G::R(TalentPropertyTipsWidget::kTextSpecialMilestoneLocked)},
        {"a special one behind the chain", {101, 102, 103}, {}, 10, 0, 202, Block::Lock,
         G::R(TalentPropertyTipsWidget::kTextSpecialLocked)},
        {"the next special one, points short", {101, 102}, {}, 10, 0, 201, Block::Unlock, "<color=#EA424A>5</color>"},
        {"an active special one", {101, 102}, {201}, 10, 0, 201, Block::Unlocked, ""},
    };
    // The four lock texts must tell the cases apart.
    const std::set<std::string> lockTexts = {cases[0].text, cases[1].text, cases[4].text, cases[5].text};
    // Equal texts would merge in the set. Without this check, a tip giving the wrong reason could
    // pass because two reasons read the same.
    ASSERT_EQ(lockTexts.size(), 4u);
    ASSERT_EQ(lockTexts.count(""), 0u);
    for (const Case& c : cases) {
        Push(c.normal, c.special);
        Player().Level(c.level);
        TalentPage* page = Open<TalentPage>();
        ASSERT_NE(page, nullptr) << c.what;
        // The row only gives the tip a place to stand. What the tip says comes from the config, so
        // talent 103 can be shown at row 0.
        TalentItem* row = page->ShownRows().at(0);
        if (c.normalId) {
            GameEvent::Get<ITalentPage>()->ShowNormalTalentTipsUI(
                TalentConfigMgr::Instance().GetNormalTalentConfigByID(c.normalId), row);
        } else {
            GameEvent::Get<ITalentPage>()->ShowSpecialTalentTipsUI(
                TalentConfigMgr::Instance().GetSpTalentConfigByID(c.specialId), row);
        }
        TalentPropertyTipsWidget* tip = page->Tips();
        ASSERT_TRUE(Shown(tip->gameObject())) << c.what;
        // The three blocks are compared in each case, so a block left visible next to the right
        // one fails too.
        EXPECT_EQ(Shown(tip->m_goLockTip.get()), c.shown == Block::Lock) << c.what;
        EXPECT_EQ(Shown(tip->m_goUnlockInfo.get()), c.shown == Block::Unlock) << c.what;
        EXPECT_EQ(Shown(tip->m_goUnLockTip.get()), c.shown == Block::Unlocked) << c.what;
        if (c.shown == Block::Lock) {
            EXPECT_EQ(TextOf(tip->m_textDesc.get()), c.text) << c.what;
        }
        if (c.shown == Block::Unlock) {
            EXPECT_NE(TextOf(tip->m_textCost.get()).find(c.text), std::string::npos) << c.what << ": " << TextOf(tip->m_textCost.get());
        }
        page->Close();
        Frame();
    }
}

TEST_F(TalentPageTest, TheTipClosesOnceItsTalentIsLearned) {
    Push({101});
    TalentPage* page = Open<TalentPage>();
    ASSERT_NE(page, nullptr);
    GameEvent::Get<ITalentPage>()->ShowNormalTalentTipsUI(TalentConfigMgr::Instance().GetNormalTalentConfigByID(102),
                                                         page->ShownRows().at(1));
    TalentPropertyTipsWidget* tip = page->Tips();
    ASSERT_TRUE(Shown(tip->gameObject()));
    // A gold change only refreshes it.
    Player().Gold = 10;
    // The gold is changed before the event is sent, because the tip works out its cost colour
    // while handling it.
    GameEvent::Get<IActorLogicEvent>()->OnMainPlayerGoldChange(100000, 10);
    EXPECT_TRUE(Shown(tip->gameObject()));
    EXPECT_NE(TextOf(tip->m_textCost.get()).find("EA424A"), std::string::npos);
    Push({101, 102});
    GameEvent::Get<ITalentPage>()->OnTalentDataUpdate();
    Frame();
    // A tip opened on an already active talent stays open and shows its unlocked block; this one
    // closes because the talent became active while the tip was up.
    EXPECT_FALSE(Shown(tip->gameObject()));
}

TEST_F(TalentPageTest, TheTipStaysWithinTheScreenAboveItsNode) {
    Push({101});
    TalentPage* page = Open<TalentPage>();
    ASSERT_NE(page, nullptr);
    Engine::SceneObject* view = page->m_rectScrollView->sceneObject();
    const Engine::Vector2 from = ScreenCenterOf(view) + Engine::Vector2(200, 80);
    Drag(from, from - Engine::Vector2(1200, 0), 6);
    Frames(3);
    auto* tipRect = dynamic_cast<Engine::RectTransform*>(page->m_itemProperty->transform());
    auto* currency = dynamic_cast<Engine::RectTransform*>(page->m_rectCurrency.get());
    ASSERT_NE(tipRect, nullptr);
    ASSERT_NE(currency, nullptr);
    // The farthest the tip's centre may lie from the middle: with a bar 1000 wide and a tip 600
    // wide m is 200, so a node at 350 gets its tip at 200.
    const float m = (currency->rect().width - tipRect->rect().width) / 2;
    // std::clamp needs its lower bound not to exceed the upper one, which a negative m would
    // break.
    ASSERT_GT(m, 0);
    int pulledIn = 0;
    for (TalentItem* row : page->ShownRows()) {
        GameEvent::Get<ITalentPage>()->ShowNormalTalentTipsUI(row->NormalConfig(), row);
        ASSERT_TRUE(Shown(page->m_itemProperty.get()));
        // The node's position is in world space and has to be brought into the space of the tip's
        // parent before it can be compared with an anchored position.
        const Engine::Vector3 node = tipRect->parent()->InverseTransformPoint(row->GetNormalTalentPos());
        const float expectedX = std::clamp(node.x, -m, m);
        // Exact comparison works here, since std::clamp returns an in-range value unchanged.
        if (expectedX != node.x) ++pulledIn;
        EXPECT_NEAR(tipRect->anchoredPosition().x, expectedX, 0.01f) << row->gameObject()->name();
        EXPECT_NEAR(tipRect->anchoredPosition().y, node.y + 50, 0.01f) << row->gameObject()->name();
        EXPECT_FLOAT_EQ(tipRect->pivot().y, 0) << "a normal talent's tip grows upwards";
    }
    // Without a node beyond the limit the clamp would never act, and the loop would pass for a tip
    // that simply follows its node.
    EXPECT_GT(pulledIn, 0) << "a node near the edge pulls its tip in";
}

}  // namespace
}  // namespace KyvGame::ProfileTest
