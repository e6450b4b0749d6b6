// Snapping a scroll view to a child, scaling children by distance, and the small switching widgets.

#include "ui/framework/UICenterOnChild.h"

#include <gtest/gtest.h>

#include "engine/testing/TemplateBuilder.h"
#include "engine/testing/UiHarness.h"
#include "ui/framework/SmallSwitchWidgets.h"
#include "ui/framework/UiTestUtil.h"

namespace KyvGame::UiTest {
namespace {

// A 400-wide viewport over five children 200 apart; child i sits at content x + 200 i.
class CenterOnChildTest : public UiFrameworkFixture {
protected:
    void SetUp() override {
        UiFrameworkFixture::SetUp();
        StartUISys();
        Engine::SceneObject* canvas = Engine::Testing::CreateCanvas();
        scroll = Engine::Testing::CreateUi<Engine::ScrollRect>("Scroll", canvas, {400, 200});
        Engine::SceneObject* content = Engine::Testing::CreateUiObject("Content", scroll->sceneObject(), {1000, 200});
        scroll->SetContent(Engine::RectTransform::Of(content->transform()));
        for (int i = 0; i < 5; ++i)
            Engine::Testing::CreateUiObject("Item" + std::to_string(i), content, {180, 200}, {200.0f * static_cast<float>(i), 0});
    }
    Engine::RectTransform* Content() { return scroll->content(); }
    // Plays a drag by calling the handlers directly and moving the content between them.
    // OnStartDrag must come first, since it stores the position that OnEndDrag measures from.
    void DragBy(float dx) {
        Engine::PointerEventData data;
        center.OnStartDrag(data);
        Engine::Vector2 p = Content()->anchoredPosition();
        Content()->SetAnchoredPosition({p.x + dx, p.y});
        center.OnDrag(data);
        center.OnEndDrag(data);
    }
    // Steps frames until the slide lands; the limit of 300 keeps a slide that does not end from
    // hanging the test.
    void Settle() {
        for (int i = 0; i < 300 && center.GetIsMoving(); ++i) {
            Frame();
            center.Update();
        }
    }
    Engine::Ref<Engine::ScrollRect> scroll;
    UICenterOnChild center;
    // The callbacks write here in the order they fire, so a test can compare the whole sequence.
    std::vector<std::string> said;
};

TEST_F(CenterOnChildTest, DragsPastTheThresholdMoveOneChild) {
    center.Init(scroll.get(), 30);
    center.SetCallback([this](int i) { said.push_back("target " + std::to_string(i)); });
    center.SetEndCallBack([this](int i) { said.push_back("end " + std::to_string(i)); });
    center.SetOnEndMovingCallback([this](int i) { said.push_back("landed " + std::to_string(i)); });
    struct Case {
        float dx;
        int from, to;
        std::vector<std::string> said;
    };
    // With threshold 30, a drag of -29 falls short: no new target, yet the end callback fires and
    // the content slides back. At -31 the next child is taken and at 31 the previous one. From
    // child 4, the last of five, a further drag keeps the target.
    const Case cases[] = {
        {-29, 0, 0, {"end 0", "landed 0"}},
        {-31, 0, 1, {"target 1", "end 1", "landed 1"}},
        {31, 1, 0, {"target 0", "end 0", "landed 0"}},
        {-31, 4, 4, {"end 4", "landed 4"}},
    };
    for (const Case& c : cases) {
        center.CenterOnChild(c.from, true);
        // CenterOnChild has just called the target and end callbacks itself, so their lines are
        // removed before the drag.
        said.clear();
        DragBy(c.dx);
        Settle();
        EXPECT_EQ(said, c.said) << c.dx << " from " << c.from;
        // Child i is centred at content x = -200 i. The margin is there because the slide stops
        // once it is slow enough, not at the exact spot.
        EXPECT_NEAR(Content()->anchoredPosition().x, -200.0f * static_cast<float>(c.to), 1.0) << c.dx;
    }
}

TEST_F(CenterOnChildTest, NoThresholdPicksTheNearestAndANewDragStopsTheSlide) {
    center.Init(scroll.get(), 0);
    center.SetCallback([this](int i) { said.push_back("target " + std::to_string(i)); });
    center.SetEndCallBack([this](int i) { said.push_back("end " + std::to_string(i)); });
    center.SetOnEndMovingCallback([this](int i) { said.push_back("landed " + std::to_string(i)); });
    DragBy(-260);  // child 1 is 60 from the centre
    // With threshold 0 the drag goes through FindClosest, which calls the target callback but not
    // the end one.
    EXPECT_EQ(said, (std::vector<std::string>{"target 1"}));
    Frame();
    center.Update();
    EXPECT_TRUE(center.GetIsMoving());
    Engine::PointerEventData data;
    center.OnDrag(data);  // the finger again: the slide stops where it is
    EXPECT_FALSE(center.GetIsMoving());
    // Once the drag has stopped the slide, Update does nothing, so no "landed" line is added
    // below.
    center.Update();
    EXPECT_EQ(said, (std::vector<std::string>{"target 1"}));

    // Moving more than one child at once: one for the threshold, one per whole item.
    UICenterOnChild more;
    more.Init(scroll.get(), 30);
    more.SetIsCanMoveMoreAndItemSize(true, 200);
    more.CenterOnChild(0, true);
    more.OnStartDrag(data);
    // 450 to the left with items of 200 gives 1 + 2 = 3 children, so the target goes from 0 to 3.
    Content()->SetAnchoredPosition({-450, 0});
    more.OnEndDrag(data);
    EXPECT_EQ(more.TargetIndex(), 3);
}

TEST_F(CenterOnChildTest, ScaleFollowsTheDistanceToTheCentre) {
    std::vector<float> scales;
    UIScrollScale scale;
    // Set before Init, because Init makes a pass of its own and the five scales come from that
    // pass.
    scale.SetCallback([&scales](Engine::RectTransform*, float s) { scales.push_back(s); });
    scale.Init(scroll.get(), 1.08f, 0.95f, 400);
    ASSERT_EQ(scales.size(), 5u);
    // The children are 0, 200, 400, 600 and 800 from the centre. At 200 of 400 the scale is
    // halfway, 1.08 - 0.13 / 2 = 1.015; from 400 on it stays at 0.95.
    EXPECT_NEAR(scales[0], 1.08f, 1e-5);
    EXPECT_NEAR(scales[1], 1.015f, 1e-5);
    EXPECT_NEAR(scales[2], 0.95f, 1e-5);
    EXPECT_NEAR(scales[4], 0.95f, 1e-5);
}

// Empty subclasses whose names match the templates registered in the test below.
class Loop : public XUISpriteSwitchLoop {};
class Bar : public CommonProcessBar {};
class Pair : public UISwitchObjects {};
class SmallHost : public UIWindow {};

TEST_F(CenterOnChildTest, SwitchingWidgets) {
    AddWindowTemplate("SmallHost");
    Engine::Testing::TemplateBuilder loop("Loop");
    loop.Object("A").Object("B").Object("C");
    loop.AddToResources("UI/Loop");
    Engine::Testing::TemplateBuilder bar("Bar");
    bar.Object("m_sprite").Component("m_sprite", "Image").Object("m_showText").Component("m_showText", "Text");
    bar.AddToResources("UI/Bar");
    Engine::Testing::TemplateBuilder("Pair").Object("Activate").Object("DeActivate").AddToResources("UI/Pair");
    SmallHost* host = Mgr().ShowWindow<SmallHost>(false);

    Pair* pair = host->CreateWidgetByType<Pair>(host->transform());
    // False hides m_activate and shows m_deActivate.
    pair->SetObjsState(false);
    EXPECT_FALSE(pair->m_activate->sceneObject()->activeSelf());
    EXPECT_TRUE(pair->m_deActivate->sceneObject()->activeSelf());

    Loop* w = host->CreateWidgetByType<Loop>(host->transform());
    // Joins the names of all active children, so two shown at once would give a longer string than
    // the single letter expected.
    auto shown = [w] {
        std::string s;
        for (int i = 0; i < w->transform()->childCount(); ++i)
            if (w->transform()->GetChild(i)->sceneObject()->activeSelf()) s += w->transform()->GetChild(i)->sceneObject()->name();
        return s;
    };
    // Until `state` is set, the loop is expected to rest on its last child.
    Frames(20);
    EXPECT_EQ(shown(), "C");
    w->state = true;
    std::string seen;
    int changes = 0;
    for (int i = 0; i < 100; ++i) {  // 1 s at 0.01 s a frame
        Frame(0.01f);
        std::string now = shown();
        // Records a name only when it differs from the one before, and relies on some child being
        // active in every frame, since back() needs a non-empty string.
        if (seen.empty() || seen.back() != now.back()) {
            seen += now;
            ++changes;
        }
    }
    EXPECT_EQ(seen.substr(0, 6), "CABCAB");  // still on the last until the first step
    // The first "C" counts as a change as well; 1 / 0.15 gives 6 or 7 steps on top of it, which
    // the margin of 1 covers.
    EXPECT_NEAR(changes, 8, 1);  // one step each 0.15 s

    Bar* b = host->CreateWidgetByType<Bar>(host->transform());
    b->InitPorcess(1, 3, true);
    EXPECT_NEAR(b->m_sprite->fillAmount(), 1 / 3.0f, 1e-6);
    EXPECT_EQ(b->m_showText->text(), "33%");
    // A total of 0 leaves the text of the call before in place.
    b->InitPorcess(5, 0, true);
    EXPECT_EQ(b->m_showText->text(), "33%");
    // With false as the last argument the text shows the two numbers instead of a percentage.
    b->InitPorcess(2, 5, false);
    EXPECT_EQ(b->m_showText->text(), "2/5");
    b->InitPorcess(8, 10, true);
    int done = 0;
    bool wrapped = false;
    b->SetAutoSlider(0.5f, [&done] { ++done; });
    for (int i = 0; i < 30; ++i) {
        Frame(0.02f);
        // The bar starts at 8 / 10 = 0.8, so a fill below 0.5 shows that it passed the full mark
        // and began again; it should end near 0.3 with the callback run once.
        if (b->Fill() < 0.5f) wrapped = true;
    }
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(wrapped);
    EXPECT_NEAR(b->Fill(), 0.3f, 0.05);
}

}  // namespace
}  // namespace KyvGame::UiTest
