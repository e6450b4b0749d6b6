// The record of children and components a window or widget looks up and its template lacks.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/testing/TemplateBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIBindingMisses.h"
#include "ui/framework/UIResources.h"
#include "ui/framework/UiTestUtil.h"

namespace KyvGame::UiTest {
namespace {

// Its part of the template has m_textLabel with a Text but no m_imgIcon, so each binding makes one
// find and one miss.
class BindCell : public UIWindowWidget {
public:
    void ScriptGenerator() override {
        m_label = FindChildComponent<Engine::Text>("m_textLabel");
        m_icon = FindChild("m_imgIcon");
    }
    Engine::Text* m_label = nullptr;
    Engine::Transform* m_icon = nullptr;
};

// Asks for a mix of children: one that is there, one whose node lacks the component, some that are
// absent, and one below an absent parent. Together with its cell it yields five misses when shown.
class BindWindow : public UIWindow {
public:
    void ScriptGenerator() override {
        m_title = FindChildComponent<Engine::Text>("m_textTitle");
        // The template gives this node an Image only, so the node is found and the miss names the
        // Button.
        m_close = FindChildComponent<Engine::Button>("m_btnClose");
        // The template has this name only below m_btnReceive. The expected miss shows that a bare
        // name is not searched for deeper in the tree.
        m_redNode = FindChild("m_tfRedNode");
        m_content = FindChild("m_tfContent");
        // Below a parent that is missing: only the parent counts.
        m_inner = FindChild(m_content, "m_textInner");
    }
    void BindMemberProperty() override { m_cell = CreateWidget<BindCell>("m_itemCell"); }
    // Runs outside the binding methods above, so its miss shows that lookups made during creation
    // are noted too.
    void OnCreate() override { FindChild("LookedUpLater"); }
    Engine::Text* m_title = nullptr;
    Engine::Button* m_close = nullptr;
    Engine::Transform* m_redNode = nullptr;
    Engine::Transform* m_content = nullptr;
    Engine::Transform* m_inner = nullptr;
    BindCell* m_cell = nullptr;
};

// Registers a template that leaves out some of what BindWindow and BindCell ask for, and starts
// the UI system so that each test can show the window itself.
class UIBindingMissesTest : public UiFrameworkFixture {
protected:
    void SetUp() override {
        UiFrameworkFixture::SetUp();
        // The record is static and outlives a test, so entries left by earlier ones must go before
        // anything is compared.
        UIBindingMisses::Clear();
        Engine::Testing::TemplateBuilder b("BindWindow");
        b.Set("", "rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}})
            .Component("", "Canvas", {{"overrideSorting", true}})
            .Component("m_textTitle", "Text")
            .Component("m_btnClose", "Image")
            .Object("m_btnReceive/m_tfRedNode")
            .Component("m_itemCell/m_textLabel", "Text");
        b.AddToResources("UI/BindWindow");
        StartUISys();
    }
    void TearDown() override {
        // Tolerance and observer are static as well; left in place they would act on the tests
        // that follow.
        UIBindingMisses::SetTolerance(nullptr);
        UIBindingMisses::SetObserver(nullptr);
        UIBindingMisses::Clear();
        UiFrameworkFixture::TearDown();
    }
};

// Showing the window is enough to fill the record. The expected set has no entry for m_textInner,
// whose parent m_tfContent is itself missing.
TEST_F(UIBindingMissesTest, NotesMissingNodesAndComponentsOfTheBindingSteps) {
    BindWindow* w = Mgr().ShowWindow<BindWindow>(false);
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->m_cell, nullptr);
    EXPECT_NE(w->m_title, nullptr);
    EXPECT_NE(w->m_cell->m_label, nullptr);
    const std::set<UIBindingMiss> expected = {
        {"BindWindow", "BindWindow", "m_btnClose", "Button"},
        {"BindWindow", "BindWindow", "m_tfRedNode", ""},
        {"BindWindow", "BindWindow", "m_tfContent", ""},
        {"BindWindow > BindCell", "BindCell", "m_imgIcon", ""},
        // Its creation looks up a node too.
        {"BindWindow", "BindWindow", "LookedUpLater", ""},
    };
    EXPECT_EQ(UIBindingMisses::All(), expected);
    EXPECT_EQ(UIBindingMiss({"BindWindow", "BindWindow", "m_btnClose", "Button"}).Describe(), "BindWindow: m_btnClose (no Button)");
    EXPECT_EQ(UIBindingMiss({"BindWindow", "BindWindow", "m_tfRedNode", ""}).Describe(), "BindWindow: m_tfRedNode");
}

TEST_F(UIBindingMissesTest, LookupsAtAnyTimeAreNotedAgainstTheTreeTheyLookInAndRepeatsCountOnce) {
    BindWindow* w = Mgr().ShowWindow<BindWindow>(false);
    ASSERT_NE(w, nullptr);
    // Drops the five misses from showing the window, so that what follows is compared alone.
    UIBindingMisses::Clear();
    // A refresh or a click, long after the binding steps.
    EXPECT_EQ(w->FindChild("NotBoundAnywhere"), nullptr);
    // The node exists and carries a Text, so the miss is the Image and the path is still the
    // node's.
    EXPECT_EQ(w->FindChildComponent<Engine::Image>("m_textTitle"), nullptr);
    // From a node below the root: the path from the root.
    EXPECT_EQ(UIWindowBase::FindChild(w->FindChild("m_btnReceive"), "m_goMissing/m_textInner"), nullptr);
    // Components taken from found nodes, by whoever takes them.
    EXPECT_EQ(UIWindowBase::ComponentOf<Engine::Button>(w->m_title), nullptr);
    // Asks the cell's root itself, so the path in the expected entry is empty and Describe puts
    // "its own node" in its place.
    EXPECT_EQ(w->m_cell->OwnComponent<Engine::Image>(), nullptr);
    // A component that is there leaves no entry.
    EXPECT_NE(UIWindowBase::ComponentOf<Engine::Text>(w->m_title), nullptr);
    const std::set<UIBindingMiss> expected = {
        {"BindWindow", "BindWindow", "NotBoundAnywhere", ""},
        {"BindWindow", "BindWindow", "m_textTitle", "Image"},
        {"BindWindow", "BindWindow", "m_btnReceive/m_goMissing/m_textInner", ""},
        {"BindWindow", "BindWindow", "m_textTitle", "Button"},
        {"BindWindow > BindCell", "BindCell", "", "Image"},
    };
    EXPECT_EQ(UIBindingMisses::All(), expected);
    EXPECT_EQ(UIBindingMiss({"BindWindow > BindCell", "BindCell", "", "Image"}).Describe(), "BindWindow > BindCell: its own node (no Image)");
    // A second cell binds the same missing child: still one miss.
    UIBindingMisses::Clear();
    // Both cells sit on the same node and miss m_imgIcon, which gives two entries equal in owner,
    // binder, path and component; the set keeps one.
    ASSERT_NE(w->CreateWidget<BindCell>("m_itemCell"), nullptr);
    ASSERT_NE(w->CreateWidget<BindCell>("m_itemCell"), nullptr);
    EXPECT_EQ(UIBindingMisses::All().size(), 1u);
    UIBindingMisses::Clear();
    EXPECT_TRUE(UIBindingMisses::All().empty());
}

// Follows one tree through three states: not owned, owned by a template name, and destroyed with
// its entry left behind.
TEST_F(UIBindingMissesTest, TemplatesOtherCodeReadsAreNotedOnceOwnedAndTreesNobodyOwnsAreNot) {
    Engine::Testing::TemplateBuilder b("HpBar");
    b.Component("m_imgHp", "Image");
    b.AddToResources("UI/HpBar");
    Engine::SceneObject* bar = UIResources::AllocSceneObject("UI/HpBar", nullptr);
    ASSERT_NE(bar, nullptr);
    // No root above the node is owned and no binding step is under way, so the miss has nobody to
    // be noted against and is dropped.
    EXPECT_EQ(UIWindowBase::FindChild(bar->transform(), "m_textHp"), nullptr);
    EXPECT_TRUE(UIBindingMisses::All().empty());
    UIBindingMisses::Own("HpBar", bar->transform());
    EXPECT_EQ(UIWindowBase::FindChild(bar->transform(), "m_textHp"), nullptr);
    EXPECT_EQ(UIWindowBase::FindChildComponent<Engine::Text>(bar->transform(), "m_imgHp"), nullptr);
    // With no window object behind the root, the template's name stands as both owner and binder.
    const std::set<UIBindingMiss> expected = {
        {"HpBar", "HpBar", "m_textHp", ""},
        {"HpBar", "HpBar", "m_imgHp", "Text"},
    };
    EXPECT_EQ(UIBindingMisses::All(), expected);
    // A root destroyed without being disowned owns nothing afterwards.
    Engine::DestroyImmediate(bar);
    // This copy is not owned. It could be given the address of the destroyed one, so its lookup
    // must not be matched to the old entry by address alone.
    Engine::SceneObject* other = UIResources::AllocSceneObject("UI/HpBar", nullptr);
    UIBindingMisses::Clear();
    EXPECT_EQ(UIWindowBase::FindChild(other->transform(), "m_textHp"), nullptr);
    EXPECT_TRUE(UIBindingMisses::All().empty());
    Engine::DestroyImmediate(other);
}

TEST_F(UIBindingMissesTest, TheToleranceKeepsTheMissesItAcceptsApart) {
    // Accepts the cell's missing icon and the window's missing Button, and refuses a null binder,
    // which stands for a template that is not a window's.
    UIBindingMisses::SetTolerance([](const UIWindowBase* binder, std::string_view, std::string_view path, std::string_view component) {
        if (binder == nullptr) return false;
        return dynamic_cast<const BindCell*>(binder) != nullptr ? path == "m_imgIcon" : path == "m_btnClose" && component == "Button";
    });
    BindWindow* w = Mgr().ShowWindow<BindWindow>(false);
    // Removed before the sets are read: the sorting took place as each miss was noted, so both
    // sets stay as they are.
    UIBindingMisses::SetTolerance(nullptr);
    ASSERT_NE(w, nullptr);
    const std::set<UIBindingMiss> missing = {
        {"BindWindow", "BindWindow", "m_tfRedNode", ""},
        {"BindWindow", "BindWindow", "m_tfContent", ""},
        {"BindWindow", "BindWindow", "LookedUpLater", ""},
    };
    const std::set<UIBindingMiss> tolerated = {
        {"BindWindow", "BindWindow", "m_btnClose", "Button"},
        {"BindWindow > BindCell", "BindCell", "m_imgIcon", ""},
    };
    EXPECT_EQ(UIBindingMisses::All(), missing);
    EXPECT_EQ(UIBindingMisses::Tolerated(), tolerated);
}

TEST_F(UIBindingMissesTest, TheObserverHearsOfEveryFind) {
    std::vector<std::string> finds;
    // The lambda holds `finds` by reference, so the observer is removed below before the vector
    // goes out of scope.
    UIBindingMisses::SetObserver([&](const UIBindingLookup& l) {
        // The views are copied into strings because the binder's text lives only during the call.
        finds.push_back(std::string(l.binder) + " " + std::string(l.path) + (l.component.empty() ? "" : " " + std::string(l.component)));
    });
    BindWindow* w = Mgr().ShowWindow<BindWindow>(false);
    ASSERT_NE(w, nullptr);
    w->FindChild("m_textTitle");
    UIBindingMisses::SetObserver(nullptr);
    // In order of lookup. A component lookup reports the node first and then the component, so
    // m_textTitle appears twice, while m_btnClose, which has no Button, appears once. Absent nodes
    // do not appear, and the last entry is the direct FindChild call.
    const std::vector<std::string> expected = {"BindWindow m_textTitle", "BindWindow m_textTitle Text", "BindWindow m_btnClose",
                                               "BindWindow m_itemCell",  "BindCell m_textLabel",        "BindCell m_textLabel Text",
                                               "BindWindow m_textTitle"};
    EXPECT_EQ(finds, expected);
}

}  // namespace
}  // namespace KyvGame::UiTest
