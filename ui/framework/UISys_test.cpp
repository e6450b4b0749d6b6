// The controller registry, and three windows from templates driven through the harness.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "engine/media/Camera.h"
#include "engine/media/Input.h"
#include "platform/minigame/MiniGameLib.h"
#include "platform/standin/StandinMiniGameHost.h"
#include "ui/framework/UiTestUtil.h"

namespace KyvGame::UiTest {
namespace {

// Points at the running test's local vector. RegUIMessage writes through it unchecked, so it must
// be set before a RecController is added and cleared before the vector goes.
std::vector<std::string>* g_order = nullptr;

// N only makes distinct types; what gets recorded is the name passed to the constructor.
template <int N>
class RecController : public IUiController {
public:
    explicit RecController(std::string n) : name(std::move(n)) {}
    void RegUIMessage() override { g_order->push_back(name); }
    std::string name;
};

TEST(UIControllerRegistryTest, RefusesUnknownAndRepeatedNames) {
    UIControllerRegistry r;
    EXPECT_TRUE(r.Register("ShopUIController", [] { return std::make_unique<RecController<0>>("Shop"); }));
    EXPECT_FALSE(r.Register("ShopUIController", [] { return std::make_unique<RecController<0>>("Shop"); }));
    EXPECT_FALSE(r.Register("NoSuchController", [] { return std::make_unique<RecController<0>>("x"); }));
    EXPECT_TRUE(r.Contains("ShopUIController"));
    // This name is in the fixed order but has no factory here: Contains asks about entries, not
    // about the table.
    EXPECT_FALSE(r.Contains("MailUIController"));
    EXPECT_TRUE(UIControllerRegistry::Global().Contains("WaittingUIController"));
}

class UISysTest : public UiFrameworkFixture {};

// Drives OnInit by hand instead of StartUISys, because the registry has to be swapped between the
// reset and the init.
TEST_F(UISysTest, ControllersAreCreatedInTheFixedOrderAndMissingOnesSkipped) {
    std::vector<std::string> order;
    g_order = &order;
    UIControllerRegistry global;
    // Adds the real WaittingUIController, which doesn't write to g_order. That is why four names
    // are expected below but only three recorded calls.
    UIControllerRegistry::AddFrameworkEntries(global);
    // Entered out of order on purpose: the fixed table decides.
    global.Register("EquipSystemUIController", [] { return std::make_unique<RecController<1>>("Equip"); });
    global.Register("LoginUIController", [] { return std::make_unique<RecController<2>>("Login"); });
    global.Register("CommonUIController", [] { return std::make_unique<RecController<3>>("Common"); });
    // The reset also clears the registry pointer, so the next two calls can't change places with
    // it.
    UISys::Instance().ResetForTests();
    UISys::Instance().SetControllerRegistry(&global);
    ASSERT_TRUE(UISys::Instance().OnInit());
    EXPECT_EQ(order, (std::vector<std::string>{"Login", "Common", "Equip"}));
    EXPECT_EQ(UISys::Instance().ControllerNames(),
              (std::vector<std::string>{"LoginUIController", "WaittingUIController", "CommonUIController",
                                        "EquipSystemUIController"}));
    // Four of the 32 names have factories, so 28 are skipped, each with its own info line; one of
    // them is sampled here.
    EXPECT_EQ(LogCount("ui controller not built into this program: MailUIController"), 1);
    // The fatal line throws. The repeat is found by the name argument before the controller is
    // stored, so RegUIMessage isn't called and the "x" is not recorded.
    EXPECT_ANY_THROW(UISys::Instance().AddController("LoginUIController", std::make_unique<RecController<2>>("x")));
    g_order = nullptr;
}

// Three windows; the top one closes itself from its button.
class FirstWindow : public UIWindow {
public:
    bool IsFullScreen() const override { return true; }
};
// Full screen like the first, so that opening it hides the window below.
class SecondWindow : public UIWindow {
public:
    bool IsFullScreen() const override { return true; }
};
class DialogWindow : public UIWindow {
public:
    Engine::Ref<Engine::Button> m_btnClose;
    Engine::Ref<Engine::Button> m_btnOk;
    int oks = 0;
    // Runs inside Create, ahead of OnCreate. The child names must match those given to
    // AddWindowTemplate, since the listeners are added without a null check.
    void ScriptGenerator() override {
        m_btnClose = FindChildComponent<Engine::Button>("m_btnClose");
        m_btnOk = FindChildComponent<Engine::Button>("m_btnOk");
        m_btnClose->onClick.AddListener([this] { Close(); });
        m_btnOk->onClick.AddListener([this] { ++oks; });
    }
    // Falls to the default case of SetModalState with alpha 0, so no backdrop is made for the
    // dialog.
    ModalType GetModalType() const override { return ModalType::NoneType; }
};

TEST_F(UISysTest, ThreeWindowsFromTemplatesAndAButtonThatClosesTheTopOne) {
    AddWindowTemplate("FirstWindow");
    AddWindowTemplate("SecondWindow");
    AddWindowTemplate("DialogWindow", {"m_btnOk", "m_btnClose"});
    StartUISys();
    Mgr().ShowWindowAsync<FirstWindow>(nullptr, false, false);
    Mgr().ShowWindowAsync<SecondWindow>(nullptr, false, false);
    Mgr().ShowWindowAsync<DialogWindow>(nullptr, false, false);
    Frame();
    auto* first = Mgr().GetWindow<FirstWindow>();
    auto* second = Mgr().GetWindow<SecondWindow>();
    auto* dialog = Mgr().GetWindow<DialogWindow>();
    ASSERT_TRUE(first && second && dialog);
    // Hidden by the full-screen second window. The dialog isn't full screen, so the second one
    // stays visible beneath it.
    EXPECT_FALSE(first->Visible());
    EXPECT_TRUE(second->Visible());
    EXPECT_EQ(dialog->SortingOrder(), 1100);
    EXPECT_EQ(dialog->gameObject()->transform()->parent(), Mgr().CanvasTrans());

    ASSERT_TRUE(Click(dialog->gameObject(), "m_btnOk"));
    EXPECT_EQ(dialog->oks, 1);
    ASSERT_TRUE(Click(dialog->gameObject(), "m_btnClose"));
    // No Frame() between the click and this check: the close must take effect within the click.
    EXPECT_EQ(Mgr().GetWindow<DialogWindow>(), nullptr);
    EXPECT_TRUE(second->Visible());
    EXPECT_EQ(Mgr().GetCurTopWindow(), second);

    // The full-screen second one hides the first until it closes too.
    second->Close();
    Frame();
    EXPECT_TRUE(first->Visible());
    EXPECT_TRUE(first->gameObject()->activeInHierarchy());
    // Only the first window's id may remain, so both closed windows have left the stack.
    EXPECT_EQ(Mgr().GetStack(WindowStackIndex::StackNormal).m_windowList, (std::vector<uint32_t>{first->WindowId()}));
    EXPECT_EQ(log().ExceptionCount(), 0u);
}

// An orthographic world camera 10 units behind the origin: half the screen height is 5 units, so at
// 1334 x 750 one unit is 75 pixels.
class ConversionTest : public UiFrameworkFixture {
protected:
    void SetUp() override {
        UiFrameworkFixture::SetUp();
        // Before StartUISys, because OnInit reads the screen size and the expected pixels assume
        // this resolution.
        Engine::Screen::SetResolution(1334, 750);
        Engine::SceneObject* go = Engine::SceneObject::Create("BattleCamera");
        go->transform()->SetPosition({0, 0, -10});
        cam = go->AddComponent<Engine::Camera>();
        cam->SetOrthographic(true);
        cam->SetOrthographicSize(5);
        StartUISys();
        // The lambda reads cam on each call, so the conversions follow the fixture's current
        // reference.
        UISys::SetWorldCameraSource([this] { return cam.get(); });
    }
    Engine::Ref<Engine::Camera> cam;
};

TEST_F(ConversionTest, WorldScreenAndUiPointsGoThroughTheTwoCameras) {
    struct Case {
        Engine::Vector3 world;
        Engine::Vector2 screen;
    };
    // The screen centre is (667, 375). For (-2, 1, 4) that gives 667 - 2 * 75 = 517 and 375 + 75 =
    // 450; the depth 4 changes nothing under an orthographic camera.
    for (const Case& c : {Case{{0, 0, 0}, {667, 375}}, Case{{1, 0, 0}, {742, 375}}, Case{{-2, 1, 4}, {517, 450}}}) {
        Engine::Vector3 s = UISys::ConvertToScreenPoint(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3);
        EXPECT_NEAR(s.y, c.screen.y, 1e-3);
        // The root canvas is an overlay: its world units are screen pixels.
        Engine::Vector3 ui = UISys::ConvertToUISpace(c.world);
        EXPECT_NEAR(ui.x, c.screen.x, 1e-3);
        EXPECT_NEAR(ui.y, c.screen.y, 1e-3);
        // Back to the battle camera at depth 0: its own plane.
        Engine::Vector3 back = Mgr().UIPointToScreenPoint(ui);
        EXPECT_NEAR(back.x, c.world.x, 1e-3);
        EXPECT_NEAR(back.y, c.world.y, 1e-3);
        // The UI point has z 0, and depth 0 from a camera at z -10 lies at -10, whatever z the
        // world point had.
        EXPECT_NEAR(back.z, -10, 1e-3);
    }
    auto* rect = dynamic_cast<Engine::RectTransform*>(Mgr().CanvasTrans());
    ASSERT_NE(rect, nullptr);
    // Local points count from the canvas centre: 767 - 667 = 100 and 325 - 375 = -50.
    Engine::Vector2 local = UISys::ScreenPointToLocalPointInRectangle(rect, {767, 325});
    EXPECT_NEAR(local.x, 100, 1e-3);
    EXPECT_NEAR(local.y, -50, 1e-3);
    Engine::Ray ray = UIManager::ScreenPointToRay({1, 2, 3});
    EXPECT_EQ(ray.origin, Engine::Vector3());
    EXPECT_EQ(ray.direction, Engine::Vector3());
    ASSERT_NE(Mgr().Camera(), nullptr);
}

TEST_F(ConversionTest, PointerPositionOnTheCanvasAndWhetherItIsDown) {
    Engine::Vector3 pos;
    // Nothing has been pressed yet, so the answer must be false.
    EXPECT_FALSE(Mgr().GetMouseDownUiPos(pos));
    Engine::InputSimulator::MouseMove({100, 200});
    Engine::InputSimulator::Press(0, {100, 200});
    Frame();
    // On the overlay canvas the pointer's pixels come back unchanged.
    Engine::Vector3 ui = Mgr().GetMouseUiPos();
    EXPECT_NEAR(ui.x, 100, 1e-3);
    EXPECT_NEAR(ui.y, 200, 1e-3);
    // Outside PC builds a touch counts as down.
    EXPECT_TRUE(Mgr().GetMouseDownUiPos(pos));
    EXPECT_NEAR(pos.x, 100, 1e-3);
    Engine::InputSimulator::Release(0);
    Frames(2);  // the ended touch lasts one frame
    EXPECT_FALSE(Mgr().GetMouseDownUiPos(pos));
}

// A host whose screen leaves a strip on the left, under a menu button.
std::unique_ptr<WebGLMiniGame::StandinMiniGameHost> SafeAreaHost() {
    // The area is left, right, top, bottom, width, height, screen width and screen height, in the
    // order GetWXSafeArea fills them. The sizes agree with the edges: 800 - 40 = 760 and 370 - 10
    // = 360.
    auto host = std::make_unique<WebGLMiniGame::StandinMiniGameHost>();
    const int32_t area[8] = {40, 800, 10, 370, 760, 360, 834, 375};
    // The last entry is the bottom edge, which the test expects back as the screen offset of 50.
    const int32_t menu[6] = {80, 30, 700, 780, 20, 50};
    std::copy(std::begin(area), std::end(area), host->safeArea);
    std::copy(std::begin(menu), std::end(menu), host->menu);
    return host;
}

TEST_F(UISysTest, TheMiniGameSafeAreaCutsTheRightStripFromBothSides) {
    Engine::Screen::SetResolution(1334, 750);
    // Registered before the start, because OnInit asks the host for the safe area and the menu
    // button.
    WebGLMiniGame::MiniGameLib::RegistImp(SafeAreaHost());
    StartUISys();
    EXPECT_EQ(UISys::GetWXSafeAreaRect(), (WXSafeAreaRect{40, 800, 10, 370}));
    EXPECT_EQ(UISys::GetWXSafeAreaSize(), (Engine::Vector2{760, 360}));
    EXPECT_EQ(UISys::GetWXScreenSize(), (Engine::Vector2{834, 375}));
    EXPECT_EQ(UISys::Instance().MiniGameScreenOffset(), 50);
    // (834 - 40 - 760) / 834 of the canvas width 1334.
    float inset = 34.0f / 834.0f * 1334.0f;
    // The strip of 34 becomes about 54.4 canvas units. The same inset is expected on the left,
    // although the host's own left strip is 40.
    EXPECT_NEAR(Mgr().LeftWidth(), inset, 1e-2);
    auto* rect = dynamic_cast<Engine::RectTransform*>(Mgr().CanvasTrans());
    EXPECT_NEAR(rect->offsetMin().x, inset, 1e-2);
    EXPECT_NEAR(rect->offsetMax().x, -inset, 1e-2);
    // The safe area is static and would carry over into later tests; refreshing it without a host
    // sets it back to zeros.
    WebGLMiniGame::MiniGameLib::Unregist();
    UISys::UpdateWXSafeArea();
    EXPECT_EQ(UISys::GetWXSafeAreaRect(), WXSafeAreaRect{});
}

}  // namespace
}  // namespace KyvGame::UiTest
