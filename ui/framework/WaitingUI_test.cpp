// The waiting overlays, floating tips and the controller registry.

#include <gtest/gtest.h>

#include "core/app/GameTime.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/services/BaseConfigInfo.h"
#include "ui/framework/TipUI.h"
#include "ui/framework/UiTestUtil.h"
#include "ui/framework/WaitingUI.h"

namespace KyvGame::UiTest {
namespace {

// Starts the window system and runs one frame, so each test begins with a live manager. Waiting()
// looks the overlay up anew on each call, which is how the tests notice that it has closed. The
// area is a static that the pace test changes, so TearDown puts it back even when an assertion
// ended the test early.
class OverlayTest : public UiFrameworkFixture {
protected:
    void SetUp() override {
        UiFrameworkFixture::SetUp();
        StartUISys();
        Frame();
    }
    void TearDown() override {
        WukGame::BaseConfigInfo::LocalAreaType = WukGame::LocalAreaType::CN;
        UiFrameworkFixture::TearDown();
    }
    static ICommUI* Comm() { return GameEvent::Get<ICommUI>(); }
    WaitingUI* Waiting() { return Mgr().GetWindow<WaitingUI>(); }
};

TEST_F(OverlayTest, WaitOverlayShowsItsSpinnerAfterOneSecondAndClosesAfterTen) {
    Comm()->ShowWaitUI(7);
    WaitingUI* w = Waiting();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->FuncID(), 7u);
    EXPECT_EQ(w->SortingOrder(), 2000);
    EXPECT_FLOAT_EQ(w->CurModalAlpha(), 0.01f);
    EXPECT_FALSE(w->m_goContain->activeSelf());
    EXPECT_EQ(w->m_textTip->text(), "加载中...");
    Frames(50);  // 0.83 s
    EXPECT_FALSE(w->m_goContain->activeSelf());
    // 65 frames in all, about 1.08 s, just past the one second delay.
    Frames(15);
    EXPECT_TRUE(w->m_goContain->activeSelf());
    // A second wait replaces the id but does not restart the clock.
    Comm()->ShowWaitUITip(8, "Connecting", nullptr);
    EXPECT_EQ(Waiting(), w);
    EXPECT_EQ(w->FuncID(), 8u);
    EXPECT_EQ(w->m_textTip->text(), "Connecting");
    Frames(60 * 9);  // 10.1 s since it showed
    EXPECT_EQ(Waiting(), nullptr);
}

// Only the latest id counts: after 7 and then 8, an answer to 7 must leave the overlay open. Ten
// frames are about 0.17 s, far below the delay of the spinner.
TEST_F(OverlayTest, QuickAnswerNeverShowsTheSpinnerAndFinishesFollowTheShownId) {
    Comm()->ShowWaitUI(7);
    Comm()->ShowWaitUI(8);
    Frames(10);
    Comm()->FinWaitUI(7);  // not the one shown: ignored
    ASSERT_NE(Waiting(), nullptr);
    EXPECT_FALSE(Waiting()->m_goContain->activeSelf());
    Comm()->FinWaitUI(8);
    EXPECT_EQ(Waiting(), nullptr);
    Comm()->ShowWaitUI(9);
    Comm()->FinWaitUI(0);  // 0 finishes whatever is shown
    EXPECT_EQ(Waiting(), nullptr);
    Comm()->FinWaitUI(9);  // no overlay: nothing happens
}

// The callback has to run within the call itself, as the flag is checked before any frame passes.
TEST_F(OverlayTest, RelayBattleWaitOutlastsTheLimit) {
    bool waiting = false;
    Comm()->ShowWaitUITip(WaitUISeq::RELAY_BATTLE, "", [&] { waiting = true; });
    EXPECT_TRUE(waiting);
    // 720 frames are 12 s, two more than the limit that closes other waits.
    Frames(60 * 12);
    ASSERT_NE(Waiting(), nullptr);
    Comm()->FinWaitUI(WaitUISeq::RELAY_BATTLE);
    EXPECT_EQ(Waiting(), nullptr);
}

TEST_F(OverlayTest, AsyncOverlayClosesWhenEveryRecordedLoadIsDone) {
    Comm()->ShowAsyncWaitUI("WinA");
    Comm()->ShowAsyncWaitUITip("WinB", "Loading B");
    // The repeated name must neither add a second record nor hide the text set for WinB, although
    // this call brings no tip.
    Comm()->ShowAsyncWaitUI("WinA");
    AsyncWaitingUI* w = Mgr().GetWindow<AsyncWaitingUI>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->RecordNames(), (std::vector<std::string>{"WinA", "WinB"}));
    EXPECT_EQ(w->m_textShowTip->text(), "Loading B");
    Comm()->RemoveAsyncWaitRecord("WinA");
    EXPECT_NE(Mgr().GetWindow<AsyncWaitingUI>(), nullptr);
    Comm()->RemoveAsyncWaitRecord("WinB");
    EXPECT_EQ(Mgr().GetWindow<AsyncWaitingUI>(), nullptr);
    // By now the overlay is gone, so a late removal must simply do nothing.
    Comm()->RemoveAsyncWaitRecord("WinB");
}

TEST_F(OverlayTest, AWindowOpenedWithTheWaitOverlayRemovesItsRecordOnceCreated) {
    class Slow : public UIWindow {};
    AddWindowTemplate("Slow");
    ManualPreloader& preloader = UsePreloader();
    // The overlay itself has to load at once, while Slow stays pending until FinishAll; otherwise
    // there would be no moment at which the record could be seen.
    preloader.instant = {"AsyncWaitingUI"};
    Mgr().ShowWindowAsync<Slow>(nullptr, true, false);
    AsyncWaitingUI* w = Mgr().GetWindow<AsyncWaitingUI>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->RecordNames(), (std::vector<std::string>{"Slow"}));
    preloader.FinishAll();
    Frames(3);
    EXPECT_EQ(Mgr().GetWindow<AsyncWaitingUI>(), nullptr);
    ASSERT_NE(Mgr().GetWindow<Slow>(), nullptr);
    EXPECT_TRUE(Mgr().GetWindow<Slow>()->Visible());
}


// Samples the label once per frame and notes the time of each new text. In the CN case tips follow
// each other every 1.2 s and the last stays 1 s, closing at 3.4; in the US case both times double,
// to 2.4 and 2 s, closing at 6.8.
TEST_F(OverlayTest, TipsShowOneAfterAnotherAtTheirPace) {
    struct Case {
        WukGame::LocalAreaType area;
        std::vector<float> at;
        float closedBy;
    };
    for (const Case& k : {Case{WukGame::LocalAreaType::CN, {0, 1.2f, 2.4f}, 3.4f},
                          Case{WukGame::LocalAreaType::US, {0, 2.4f, 4.8f}, 6.8f}}) {
        WukGame::BaseConfigInfo::LocalAreaType = k.area;
        float start = GameTime::unscaledTime;
        Mgr().ShowTipMsg("one");
        Mgr().ShowTipMsg("two");
        Mgr().ShowTipMsg("three");
        Mgr().ShowTipMsg("three");  // already waiting: once
        std::vector<std::pair<std::string, float>> seen;
        std::string last;
        // The bound of 480 frames, or 8 s, lies beyond the slower close at 6.8 s, so a window that
        // never closes fails the test instead of hanging it.
        for (int f = 0; f < 60 * 8 && Mgr().GetWindow<TipUI>() != nullptr; ++f) {
            std::string now = Mgr().GetWindow<TipUI>()->m_textTip->text();
            if (now != last && !now.empty()) seen.emplace_back(now, GameTime::unscaledTime - start);
            // Empty texts are remembered too, so the same tip returning after a blank would be
            // recorded as a new one.
            last = now;
            Frame();
        }
        float closed = GameTime::unscaledTime - start;
        // Has to be fatal, because the checks below index three entries.
        ASSERT_EQ(seen.size(), 3u);
        // Each state change waits for the first frame past its time, so frames add a little.
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_GE(seen[i].second, k.at[i] - 0.01f) << seen[i].first;
            EXPECT_LE(seen[i].second, k.at[i] + 0.11f) << seen[i].first;
        }
        EXPECT_EQ(seen[2].first, "three");
        EXPECT_GE(closed, k.closedBy);
        EXPECT_LE(closed, k.closedBy + 0.16f);
        Frame();
    }
}

// Duplicates are dropped only against the waiting tips, not against the one on screen. The second
// hello therefore queues up, unlike the repeated "three" of the pace test.
TEST_F(OverlayTest, TheSameTipArrivingWhileShownIsShownAgainAfterIt) {
    Mgr().ShowTipMsg("hello");
    TipUI* tip = Mgr().GetWindow<TipUI>();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->m_textTip->text(), "hello");
    Mgr().ShowTipMsg("hello");
    EXPECT_EQ(tip->WaitTips(), (std::vector<std::string>{"hello"}));
}

TEST_F(OverlayTest, TipsOfResultCodesAndTextIds) {
    Mgr().ShowTipMsg(CSMsgResult::MsgTimeOut);
    TipUI* tip = Mgr().GetWindow<TipUI>();
    ASSERT_NE(tip, nullptr);
    // Compared with the text table rather than a literal, so rewording the text does not break the
    // test.
    EXPECT_EQ(tip->m_textTip->text(), TextConfigMgr::Instance().GetText(20020002, 3));
    Mgr().ShowTipMsg(20020055, std::string("x"));
    // The first tip is still on screen, so this one is found in the queue and not on the label.
    EXPECT_EQ(tip->WaitTips(), (std::vector<std::string>{TextConfigMgr::Instance().GetText(20020055, std::string("x"))}));
    EXPECT_EQ(UIDebugHelper::GetWinObj("TipUI"), tip);
}

// The scale is the aspect of 1334x750 divided by that of the screen: 1.7787 / 2.1667 = 0.8209 for
// 2340x1080, and 1 for the design size itself. The wider screen also switches the canvas scaler's
// match from 0 to 1.
TEST_F(OverlayTest, DesignScaleFollowsTheScreenAtStart) {
    struct Case {
        int w, h;
        float scale, match;
    };
    for (const Case& k : {Case{2340, 1080, 0.8209f, 1}, Case{1334, 750, 1.0f, 0}}) {
        Engine::Screen::SetResolution(k.w, k.h);
        // The size is read at start, so each case needs a restart after the resolution changes.
        StartUISys();
        EXPECT_NEAR(UISys::DesignSceneScale, k.scale, 1e-3);
        EXPECT_EQ(UISys::ScreenWidth, k.w);
        auto* scaler = Mgr().RootObject()->GetComponentInChildren<Engine::CanvasScaler>(true);
        ASSERT_NE(scaler, nullptr);
        EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, k.match);
    }
    EXPECT_EQ(UISys::Instance().MiniGameScreenOffset(), 100);
    EXPECT_FLOAT_EQ(UISys::GetWXSafeAreaSize().x, 0);
}

// One frame must be enough: the update leaves portrait for auto rotation, with landscape allowed
// and portrait barred.
TEST_F(OverlayTest, PortraitIsTurnedBackToLandscapeOnTheNextUpdate) {
    Engine::Screen::SetOrientation(Engine::ScreenOrientation::Portrait);
    Frame();
    EXPECT_EQ(Engine::Screen::orientation(), Engine::ScreenOrientation::AutoRotation);
    EXPECT_TRUE(Engine::Screen::autorotateToLandscapeLeft());
    EXPECT_FALSE(Engine::Screen::autorotateToPortrait());
}

}  // namespace
}  // namespace KyvGame::UiTest
