// The tab switcher: page creation and show order, callbacks, click checks, shared data and re-sorting.

#include "ui/framework/SwitchPageMgr.h"

#include <gtest/gtest.h>

#include "engine/testing/TemplateBuilder.h"
#include "ui/framework/kit/UIButton.h"
#include "ui/framework/kit/UIImageEffect.h"
#include "ui/framework/UiTestUtil.h"

namespace KyvGame::UiTest {
namespace {

// The switcher default-constructs the pages, so a test cannot hand them a log; they reach the
// fixture's through this pointer. While it is null, SayPage drops its lines.
std::vector<std::string>* g_pageLog = nullptr;
void SayPage(const std::string& s) {
    if (g_pageLog) g_pageLog->push_back(s);
}

// N serves to make distinct types. Each gets its own short name, such as "RecPage<1>", and with it
// its own page entry and template.
template <int N>
class RecPage : public ChildPageBase {
public:
    std::string Name() const { return TypeName(); }
    // Adds " shared" if the first slot is readable at creation. The expected logs lack the word
    // although the test fills the slot beforehand, which pins that shared data arrives after
    // OnCreate.
    void OnCreate() override { SayPage(Name() + " create" + (ShareData1().has_value() ? " shared" : "")); }
    void OnVisible() override { SayPage(Name() + " visible"); }
    void OnHidden() override { SayPage(Name() + " hidden"); }
    void OnPageShowed(int o, int n) override { SayPage(Name() + " showed " + std::to_string(o) + ">" + std::to_string(n)); }
    void RefreshCurrentChildPage() override { SayPage(Name() + " refresh"); }
};
using PageA = RecPage<1>;
using PageB = RecPage<2>;
using PageC = RecPage<3>;
// SetUp registers no template for this one, so its scene object cannot be made until a test adds
// it.
class PageMissing : public ChildPageBase {};
class TestTab : public SwitchTabItem {};

class TabHost : public UIWindow {
public:
    ModalType GetModalType() const override { return ModalType::NoneType; }
};

class SwitchPageMgrTest : public UiFrameworkFixture {
protected:
    void SetUp() override {
        UiFrameworkFixture::SetUp();
        AddWindowTemplate("TabHost");
        // The names must equal UITypeName of the page types, since a page's template is found
        // under "UI/" plus that name.
        for (const char* n : {"RecPage<1>", "RecPage<2>", "RecPage<3>"}) Engine::Testing::TemplateBuilder(n).AddToResources(std::string("UI/") + n);
        Engine::Testing::TemplateBuilder tab("TestTab");
        // The tests read the tab's texts and images through these objects, so a renamed path would
        // leave the matching ref empty. There is no red-dot root here.
        tab.Set("", "rect", {{"sizeDelta", {120, 60}}})
            .Component("", "Image")
            .Object("SelectNode")
            .Object("SelectNode/SelectText")
            .Component("SelectNode/SelectText", "Text")
            .Object("NoSelectNode")
            .Object("NoSelectNode/NoSelectText")
            .Component("NoSelectNode/NoSelectText", "Text")
            .Object("SelectNode/icon")
            .Component("SelectNode/icon", "Image")
            .Object("NoSelectNode/noSelectBg")
            .Component("NoSelectNode/noSelectBg", "Image")
            .Object("GraySelectText")
            .Component("GraySelectText", "Text");
        tab.AddToResources("UI/TestTab");
        StartUISys();
        host = Mgr().ShowWindow<TabHost>(false);
        ASSERT_NE(host, nullptr);
        // The host's transform serves both as the tab row and as the parent of the pages.
        mgr = std::make_unique<SwitchPageMgr>(host->transform(), host->transform(), host);
        g_pageLog = &log_;
        mgr->AddSwitchAction([](int o, int n) { SayPage("switch " + std::to_string(o) + ">" + std::to_string(n)); });
    }
    void TearDown() override {
        // The log is cut off first so that pages closing during teardown write nothing and no
        // pointer to log_ outlives the fixture. The switcher goes next, while the host it points
        // to still exists.
        g_pageLog = nullptr;
        mgr.reset();
        UiFrameworkFixture::TearDown();
    }
    TabHost* host = nullptr;
    std::unique_ptr<SwitchPageMgr> mgr;
    std::vector<std::string> log_;
};

TEST_F(SwitchPageMgrTest, PagesAreMadeOnFirstSelectionAndShownInBindOrder) {
    // Pins the short name, template argument included and namespace left out, on which the
    // template names in SetUp rest.
    EXPECT_EQ(UITypeName<PageA>(), "RecPage<1>");
    mgr->BindChildPage<PageA>(1, std::string("one"));
    // Binds the same page type under a second id, which must reuse the instance from id 1.
    mgr->BindChildPage<PageA>(2, std::string("two"));
    mgr->BindChildPage<PageB, PageC>(3, std::string("three"));
    mgr->SetShareParam(0, std::string("data"));
    mgr->SetShareParam(3, 7);
    EXPECT_NE(mgr->GetChildPage<PageB>(), nullptr);  // from binding on
    // Binding makes the instance but not yet its scene object.
    EXPECT_EQ(mgr->GetChildPage<PageB>()->gameObject(), nullptr);

    mgr->SwichPage(1);
    EXPECT_EQ(log_, (std::vector<std::string>{"RecPage<1> create", "RecPage<1> visible", "RecPage<1> showed -100>1",
                                              "switch -100>1"}));
    log_.clear();
    mgr->SwichPage(2);  // the shared page stays and is told again
    EXPECT_EQ(log_, (std::vector<std::string>{"RecPage<1> showed 1>2", "switch 1>2"}));
    log_.clear();
    mgr->SwichPage(3);
    // Both new pages are created and visible before the old one is hidden, and the OnPageShowed
    // calls wait until after that. The switch action closes the list.
    EXPECT_EQ(log_, (std::vector<std::string>{"RecPage<2> create", "RecPage<2> visible", "RecPage<3> create",
                                              "RecPage<3> visible", "RecPage<1> hidden", "RecPage<2> showed 2>3",
                                              "RecPage<3> showed 2>3", "switch 2>3"}));
    log_.clear();
    mgr->SwichPage(3);  // again: only the callbacks
    mgr->SwichPage(42);  // unbound: nothing
    EXPECT_EQ(log_, (std::vector<std::string>{"switch 3>3"}));
    EXPECT_EQ(mgr->GetCurShowType(), 3);
    EXPECT_EQ(std::any_cast<std::string>(mgr->GetChildPage<PageB>()->ShareData1()), "data");
    EXPECT_FALSE(mgr->ShareData2().has_value());  // index 3 was ignored
    log_.clear();
    mgr->RefreshCurrentChildPage();
    mgr->RefreshCurrentChildPage(9);
    EXPECT_EQ(log_, (std::vector<std::string>{"RecPage<2> refresh", "RecPage<3> refresh"}));
}

TEST_F(SwitchPageMgrTest, TabClicksPassTheirCheckAndTabsFollowTheSelection) {
    mgr->BindChildPage<PageA>(1, std::string("one"));
    mgr->BindChildPage<PageB>(2, std::string("two"));
    // With a null template the tabs come from the type, here from "UI/TestTab".
    mgr->CreatTab<TestTab>(1, nullptr, true, true);
    ASSERT_EQ(mgr->TabCount(), 2);
    SwitchTabItem* t1 = mgr->GetTabById(1);
    SwitchTabItem* t2 = mgr->GetTabById(2);
    EXPECT_EQ(t2->m_noSelectText->text(), "two");
    for (SwitchTabItem* t : {t1, t2}) {
        auto* button = t->gameObject()->GetComponent<WukGame::UIButton>();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->clickSoundName, 5) << "the tab sound";
    }
    EXPECT_TRUE(t1->IsSelect());
    EXPECT_FALSE(t2->m_selectNode->sceneObject()->activeSelf());

    bool allow = false;
    // Captured by reference, so changing `allow` later changes the answer of the same check.
    mgr->SetTabCheckFunc(2, [&allow] { return allow; });
    Frame();
    // Click has to succeed, so that the unchanged id is the work of the check and not of a missed
    // button.
    ASSERT_TRUE(Click(t2->gameObject()));
    EXPECT_EQ(mgr->GetCurShowType(), 1);
    allow = true;
    ASSERT_TRUE(Click(t2->gameObject()));
    EXPECT_EQ(mgr->GetCurShowType(), 2);
    EXPECT_TRUE(t2->IsSelect());
    EXPECT_FALSE(t1->IsSelect());
    // A direct switch ignores the check.
    allow = false;
    // Goes back to 1 first, because tab 2 is already selected and the next call would otherwise
    // prove nothing.
    mgr->SwichPage(1);
    mgr->SwichPage(2);
    EXPECT_EQ(mgr->GetCurShowType(), 2);
}

// A grey tab greys the images it has and shows its grey text instead of the others.
TEST_F(SwitchPageMgrTest, GreyTabsGreyTheirImages) {
    mgr->BindChildPage<PageA>(1, std::string("one"));
    mgr->CreatTab<TestTab>(1, nullptr, true, false);
    SwitchTabItem* tab = mgr->GetTabById(1);
    ASSERT_NE(tab, nullptr);
    // A missing image or effect counts as not grey. The EXPECT_TRUE lines therefore also prove
    // that the image exists, which the EXPECT_FALSE after them relies on.
    auto grey = [](Engine::Image* image) {
        auto* e = image ? image->GetComponent<WukGame::UIImageEffect>() : nullptr;
        return e != nullptr && e->IsGray();
    };
    tab->SetGray(true);
    EXPECT_TRUE(grey(tab->m_selectIcon.get()));
    EXPECT_TRUE(grey(tab->m_noSelectBg.get()));
    EXPECT_TRUE(tab->m_graySelectText->sceneObject()->activeSelf());
    EXPECT_FALSE(tab->m_selectText->sceneObject()->activeSelf());
    EXPECT_TRUE(tab->IsSelect()) << "the selection stays";
    tab->SetGray(false);
    EXPECT_FALSE(grey(tab->m_selectIcon.get()) || grey(tab->m_noSelectBg.get()));
    // Tab looks for ids without a tab change nothing.
    mgr->SetTabIcon(9, "a", "b");
    mgr->SetTabBg("", "");
}

TEST_F(SwitchPageMgrTest, SortTabsMovesIdsAndLabelsOntoTheWidgets) {
    mgr->BindChildPage<PageA>(3, std::string("three"));
    mgr->BindChildPage<PageB>(1, std::string("one"));
    // Only the first id gets a tab: fewer tabs than ids, nothing moves.
    mgr->CreateSingleTab<TestTab>(3, nullptr, false);
    mgr->SortTabs();
    EXPECT_EQ(mgr->IdList(), (std::vector<int>{3, 1}));
    mgr->BindChildPage<PageC>(2, std::string("two"));
    // Id 3 has its tab already, so this adds tabs for 1 and 2 and the creation order is 3, 1, 2.
    mgr->CreatTab<TestTab>(3, nullptr, false, false);
    EXPECT_EQ(mgr->GetCurShowType(), -100);  // no switch asked: no page either
    EXPECT_EQ(mgr->GetChildPage<PageA>()->gameObject(), nullptr);
    SwitchTabItem* first = mgr->GetTabById(3);
    float x = -200;
    // Puts the widgets in a row at x = -50, 100 and 250; x starts a step too low because += runs
    // before the value is used.
    for (int id : {3, 1, 2}) mgr->GetTabById(id)->rectTransform()->SetAnchoredPosition({x += 150, 0});
    mgr->SortTabs();
    EXPECT_EQ(mgr->IdList(), (std::vector<int>{1, 2, 3}));
    // The widget that was tab 3 is now tab 1: the ids moved, not the widgets.
    EXPECT_EQ(mgr->GetTabById(1), first);
    EXPECT_EQ(first->m_selectText->text(), "one");
    Frame();
    ASSERT_TRUE(Click(first->gameObject()));
    // The click must report the widget's new id, 1, and not the 3 it was created with.
    EXPECT_EQ(mgr->GetCurShowType(), 1);
}

TEST_F(SwitchPageMgrTest, APageWithoutTemplateIsTriedAgainAndTheOthersSwitch) {
    mgr->BindChildPage<PageA, PageMissing>(1);
    mgr->BindChildPage<PageB>(2);
    mgr->SwichPage(1);
    // PageA is made although its sibling under the same id fails.
    EXPECT_NE(mgr->GetChildPage<PageA>()->gameObject(), nullptr);
    EXPECT_EQ(mgr->GetChildPage<PageMissing>()->gameObject(), nullptr);
    // Kept to show that the retry completes this instance and does not build another.
    ChildPageBase* missing = mgr->GetChildPage<PageMissing>();
    Engine::Testing::TemplateBuilder("PageMissing").AddToResources("UI/PageMissing");
    // Selecting the current id again runs just the callbacks, so the retry needs a detour through
    // id 2.
    mgr->SwichPage(2);
    mgr->SwichPage(1);
    EXPECT_EQ(mgr->GetChildPage<PageMissing>(), missing);
    EXPECT_NE(missing->gameObject(), nullptr);
    EXPECT_TRUE(missing->Visible());
}

}  // namespace
}  // namespace KyvGame::UiTest
