// Window-bound stepped routines: waits in frames and unscaled seconds, the immediate first step, pause,
// dispose and the end with the window.

#include <gtest/gtest.h>

#include "ui/framework/UiTestUtil.h"

namespace KyvGame::UiTest {
namespace {

class RoutineWin : public UIWindow {};

class UIRoutineTest : public UiFrameworkFixture {
protected:
    void SetUp() override {
        UiFrameworkFixture::SetUp();
        AddWindowTemplate("RoutineWin");
        StartUISys();
        Mgr().ShowWindowAsync<RoutineWin>([this](RoutineWin* w) { win = w; }, false, false);
        ASSERT_NE(win, nullptr);
    }
    // Steps record the frame they ran in.
    UIStepRoutine Steps(std::vector<int>* at, std::vector<GuideDelay> waits) {
        for (GuideDelay d : waits) {
            at->push_back(frame);
            co_yield d;
        }
        at->push_back(frame);
    }
    void Run(int n) {
        for (int i = 0; i < n; ++i) {
            ++frame;
            Frame(0.1f);
        }
    }
    RoutineWin* win = nullptr;
    int frame = 0;
};

TEST_F(UIRoutineTest, WaitsCountFramesOrUnscaledSeconds) {
    struct Case {
        bool immediately;
        std::vector<GuideDelay> waits;
        std::vector<int> at;
    };
    const Case cases[] = {
        // No wait: one step per frame.
        {false, {GuideDelay(0, false), GuideDelay(0, false)}, {1, 2, 3}},
        // Two frames of wait: the two frames after the step pass, the next runs in the third.
        {false, {GuideDelay(2, true)}, {1, 4}},
        // 0.25 s at 0.1 s a frame: three frames pass.
        {false, {GuideDelay(0.25f, false)}, {1, 5}},
        // The first step at once, in the frame of the call.
        {true, {GuideDelay(1, true)}, {0, 2}},
    };
    for (const Case& c : cases) {
        frame = 0;
        std::vector<int> at;
        auto handle = win->StartUIRoutine(Steps(&at, c.waits), c.immediately);
        ASSERT_NE(handle, nullptr);
        Run(8);
        EXPECT_EQ(at, c.at);
        EXPECT_FALSE(handle->Vaild());
        EXPECT_EQ(UISys::Instance().RoutineRunner().Count(), 0u);
    }
}

TEST_F(UIRoutineTest, ARoutineEndingAtItsFirstStepIsNotKept) {
    std::vector<int> at;
    auto handle = win->StartUIRoutine(Steps(&at, {}), true);
    EXPECT_EQ(at, (std::vector<int>{0}));
    EXPECT_EQ(UISys::Instance().RoutineRunner().Count(), 0u);
    EXPECT_FALSE(handle->Vaild());
}

TEST_F(UIRoutineTest, PauseHoldsDisposeAndTheWindowsEndStop) {
    std::vector<int> at;
    auto a = win->StartUIRoutine(Steps(&at, std::vector<GuideDelay>(20, GuideDelay())), false);
    Run(2);
    EXPECT_EQ(at.size(), 2u);
    a->SetPause(true);
    Run(3);
    EXPECT_EQ(at.size(), 2u);
    a->SetPause(false);
    Run(1);
    EXPECT_EQ(at.size(), 3u);
    a->Dispose();
    Run(2);
    EXPECT_EQ(at.size(), 3u);
    EXPECT_EQ(UISys::Instance().RoutineRunner().Count(), 0u);

    std::vector<int> bt;
    auto b = win->StartUIRoutine(Steps(&bt, std::vector<GuideDelay>(20, GuideDelay())), false);
    Run(1);
    win->Close();
    Run(2);
    EXPECT_EQ(bt.size(), 1u);
    EXPECT_FALSE(b->Vaild());
    EXPECT_EQ(UISys::Instance().RoutineRunner().Count(), 0u);
}

}  // namespace
}  // namespace KyvGame::UiTest
