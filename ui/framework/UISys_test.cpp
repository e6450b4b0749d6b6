// The controller registry, and three windows from templates driven through the harness.

#include <gtest/gtest.h>

#include "ui/framework/UiTestUtil.h"

namespace KyvGame::UiTest {
namespace {

std::vector<std::string>* g_order = nullptr;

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
    EXPECT_FALSE(r.Contains("MailUIController"));
    EXPECT_TRUE(UIControllerRegistry::Global().Contains("WaittingUIController"));
}

class UISysTest : public UiFrameworkFixture {};

TEST_F(UISysTest, ControllersAreCreatedInTheFixedOrderAndMissingOnesSkipped) {
    std::vector<std::string> order;
    g_order = &order;
    UIControllerRegistry global;
    UIControllerRegistry::AddFrameworkEntries(global);
    // Entered out of order on purpose: the fixed table decides.
    global.Register("EquipSystemUIController", [] { return std::make_unique<RecController<1>>("Equip"); });
    global.Register("LoginUIController", [] { return std::make_unique<RecController<2>>("Login"); });
    global.Register("CommonUIController", [] { return std::make_unique<RecController<3>>("Common"); });
    UISys::Instance().ResetForTests();
    UISys::Instance().SetControllerRegistry(&global);
    ASSERT_TRUE(UISys::Instance().OnInit());
    EXPECT_EQ(order, (std::vector<std::string>{"Login", "Common", "Equip"}));
    EXPECT_EQ(UISys::Instance().ControllerNames(),
              (std::vector<std::string>{"LoginUIController", "WaittingUIController", "CommonUIController",
                                        "EquipSystemUIController"}));
    EXPECT_EQ(LogCount("ui controller not built into this program: MailUIController"), 1);
    EXPECT_ANY_THROW(UISys::Instance().AddController("LoginUIController", std::make_unique<RecController<2>>("x")));
    g_order = nullptr;
}

// Three windows; the top one closes itself from its button.
class FirstWindow : public UIWindow {
public:
    bool IsFullScreen() const override { return true; }
};
class SecondWindow : public UIWindow {
public:
    bool IsFullScreen() const override { return true; }
};
class DialogWindow : public UIWindow {
public:
    Engine::Ref<Engine::Button> m_btnClose;
    Engine::Ref<Engine::Button> m_btnOk;
    int oks = 0;
    void ScriptGenerator() override {
        m_btnClose = FindChildComponent<Engine::Button>("m_btnClose");
        m_btnOk = FindChildComponent<Engine::Button>("m_btnOk");
        m_btnClose->onClick.AddListener([this] { Close(); });
        m_btnOk->onClick.AddListener([this] { ++oks; });
    }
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
    EXPECT_FALSE(first->Visible());
    EXPECT_TRUE(second->Visible());
    EXPECT_EQ(dialog->SortingOrder(), 1100);
    EXPECT_EQ(dialog->gameObject()->transform()->parent(), Mgr().CanvasTrans());

    ASSERT_TRUE(Click(dialog->gameObject(), "m_btnOk"));
    EXPECT_EQ(dialog->oks, 1);
    ASSERT_TRUE(Click(dialog->gameObject(), "m_btnClose"));
    EXPECT_EQ(Mgr().GetWindow<DialogWindow>(), nullptr);
    EXPECT_TRUE(second->Visible());
    EXPECT_EQ(Mgr().GetCurTopWindow(), second);

    // The full-screen second one hides the first until it closes too.
    second->Close();
    Frame();
    EXPECT_TRUE(first->Visible());
    EXPECT_TRUE(first->gameObject()->activeInHierarchy());
    EXPECT_EQ(Mgr().GetStack(WindowStackIndex::StackNormal).m_windowList, (std::vector<uint32_t>{first->WindowId()}));
    EXPECT_EQ(log().ExceptionCount(), 0u);
}

}  // namespace
}  // namespace KyvGame::UiTest
