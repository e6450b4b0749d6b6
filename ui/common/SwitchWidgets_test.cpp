/*
 * Tests the three small widgets inside one host window whose template holds a subtree for each:
 * "Switch", "Loop" and "Bar". SetUp registers the template, starts the UI system and opens the
 * window, and each test then creates its widget on its own subtree. Time moves only through Frame
 * and Frames, so the loop and the animated bar can be checked against known step lengths.
 */
#include "ui/common/SwitchWidgets.h"

#include "engine/testing/TemplateBuilder.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UiTestUtil.h"

namespace KyvGame {

class SwitchHostWin : public UIWindow {};

namespace {

class SwitchWidgetsTest : public UiTest::UiFrameworkFixture {
protected:
    void SetUp() override {
        UiFrameworkFixture::SetUp();
        // The template has to be registered before ShowWindow needs it.
        Engine::Testing::TemplateBuilder b("SwitchHostWin");
        b.Component("", "Canvas", {{"overrideSorting", true}});
        b.Object("Switch/Activate").Object("Switch/DeActivate");
        b.Object("Loop/A").Object("Loop/B").Object("Loop/C");
        b.Object("Bar/m_sprite").Component("Bar/m_sprite", "Image").Object("Bar/m_showText").Component("Bar/m_showText", "Text");
        b.AddToResources("UI/SwitchHostWin");
        StartUISys();
        Frame();
        host = Mgr().ShowWindow<SwitchHostWin>(false);
        ASSERT_NE(host, nullptr);
    }
    static bool On(Engine::Transform* t) { return t->sceneObject()->activeSelf(); }
    SwitchHostWin* host = nullptr;
};

TEST_F(SwitchWidgetsTest, SwitchObjectsShowsOneOfTwo) {
    auto* w = host->CreateWidget<UISwitchObjects>("Switch");
    w->SetObjsState(true);
    EXPECT_TRUE(On(w->m_activate));
    EXPECT_FALSE(On(w->m_deActivate));
    w->SetObjsState(false);
    EXPECT_FALSE(On(w->m_activate));
    EXPECT_TRUE(On(w->m_deActivate));
}

TEST_F(SwitchWidgetsTest, LoopStaysOnTheLastChildUntilStartedThenCycles) {
    auto* w = host->CreateWidget<XUISpriteSwitchLoop>("Loop");
    Engine::Transform* root = w->gameObject()->transform();
    // Lists the indices of the active children, so "2" means that only the last of the three is
    // shown.
    auto shown = [root] {
        std::string s;
        for (int i = 0; i < root->childCount(); ++i)
            if (root->GetChild(i)->sceneObject()->activeSelf()) s += static_cast<char>('0' + i);
        return s;
    };
    // One second would be enough for several switches at 0.15 s each, yet the last child stays.
    Frames(20, 0.05f);
    EXPECT_EQ(shown(), "2");
    w->state = true;
    std::string seen;
    for (int i = 0; i < 60; ++i) {
        Frame(0.01f);
        std::string now = shown();
        // Only changes are recorded, so the string holds the order of the children and not the
        // frames each one lasted.
        if (seen.empty() || seen.back() != now.back()) seen += now;
    }
    // 0.6 s at 0.15 s a step.
    EXPECT_EQ(seen.substr(0, 5), "20120");
}

TEST_F(SwitchWidgetsTest, ProcessBarValuesAndAnimatedFill) {
    auto* bar = host->CreateWidget<CommonProcessBar>("Bar");
    bar->InitPorcess(1, 3, true);
    EXPECT_NEAR(bar->m_sprite->fillAmount(), 1.0f / 3, 1e-6);
    EXPECT_EQ(bar->m_showText->text(), "33%");
    // A maximum of 0 changes nothing, so the text of the call before is still there.
    bar->InitPorcess(5, 0, true);
    EXPECT_EQ(bar->m_showText->text(), "33%");
    bar->InitPorcess(4, 5, false);
    EXPECT_EQ(bar->m_showText->text(), "4/5");

    int finished = 0;
    bool wrapped = false;
    float last = bar->Fill();
    // The fill starts at 0.8 from the 4 of 5 above. Adding 0.5 takes it past 1, which is the wrap
    // the loop below looks for as a drop in the fill.
    bar->SetAutoSlider(0.5f, [&finished] { ++finished; });
    int frames = 0;
    // The frame limit ends the test if the callback never comes.
    while (finished == 0 && frames < 100) {
        Frame(0.01f);
        ++frames;
        if (bar->Fill() < last) wrapped = true;
        last = bar->Fill();
    }
    EXPECT_EQ(finished, 1);
    // 0.25 s at 0.01 s a frame makes 25 frames; the tolerance leaves room for rounding in the last
    // steps.
    EXPECT_NEAR(frames, 25, 2);
    EXPECT_TRUE(wrapped);
    // More frames after the end must not call the callback again.
    Frames(5, 0.01f);
    EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace KyvGame
