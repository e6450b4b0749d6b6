/*
 * Checks what the player sees during start-up: texts from the table, the dialogs, the size and
 * progress figures, and the screen's pictures and title. Most cases drive the real objects by
 * hand, with Tick advancing the engine's time and a headless view standing where the screen would
 * be. The fixture's log is the evidence for what the headless view did. Dialogs, text table and
 * kept images hold state across calls, so the tests reset it or switch automatic presses off where
 * it would disturb the result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>
#include <string_view>
#include <utility>

#include "engine/media/Camera.h"
#include "engine/ui/Image.h"
#include "engine/Template.h"
#include "engine/testing/TemplateBuilder.h"
#include "startup/release/StartupTestFixture.h"
#include "startup/release/StartupUITextIDBinder.h"
#include "startup/resource/DResources.h"
#include "startup/release/StartupUI.h"

namespace WukGame::Testing {
namespace {

using T = StartupTextDefine;
class StartupTextTest : public StartupFixture {};

TEST_F(StartupTextTest, ArgumentCountMustMatch) {
    auto& texts = StartupTextConfigMgr::Instance();
    // The number of arguments has to fit the text exactly. The update-info text takes two, so
    // {"3"} alone gives an empty string, not a half-filled one, and an argument too many does the
    // same.
    struct Case {
        T id;
        std::vector<std::string> args;
        std::string expected;
    } cases[] = {
        {T::ID_STARTUP_ASSET_UPDATE_INFO, {"3", "1.500M"}, "需要更新3个文件，共1.500M，是否更新？"},
        {T::ID_STARTUP_ASSET_UPDATE_INFO, {"3"}, ""},
        {T::ID_STARTUP_ASSET_UPDATE, {"x"}, ""},
        {T::ID_STARTUP_UPDATE_NEED_RESTART, {}, "资源已更新，\n需要重启游戏"},
        {T::ID_STARTUP_ASSET_UPDATE_FAILED, {"e"}, "资源更新失败: e\n请点击重试"},
    };
    for (const Case& c : cases) EXPECT_EQ(texts.GetText(c.id, c.args), c.expected) << static_cast<int>(c.id);
    // Without an argument list the stored text comes back raw, with backslash and n as two
    // characters; the form with a list, even an empty one, turns them into a line break.
    EXPECT_EQ(texts.GetText(T::ID_STARTUP_UPDATE_NEED_RESTART), "资源已更新，\\n需要重启游戏");
    EXPECT_EQ(texts.GetText(999), "");
    EXPECT_EQ(texts.GetText(999, {}), "");
}

TEST_F(StartupTextTest, MissingTableGivesEmptyTexts) {
    // The table is held by a single instance, so it is dropped first; the next Instance() call
    // then meets the broken file.
    StartupTextConfigMgr::ResetForTests();
    Engine::Resources::AddFile(std::string(StartupTextConfigMgr::kTablePath) + ".bytes", std::string_view("broken"));
    EXPECT_EQ(StartupTextConfigMgr::Instance().GetText(T::ID_STARTUP_OK), "");
    // No label or title of its own: the screen's layout keeps its texts.
    ReleaseConfirmBehaviour dialog(nullptr);
    EXPECT_EQ(dialog.confirmLabel(), "");
    EXPECT_EQ(dialog.cancelLabel(), "");
    EXPECT_EQ(dialog.title(), "");
    ReleaseConfirmBehaviourIos help(nullptr);
    EXPECT_EQ(help.confirmLabel(), "");
    EXPECT_EQ(help.helpLabel(), "");
    EXPECT_EQ(help.title(), "");
}

TEST_F(StartupTextTest, ConfirmDialogHidesBeforeItsCallback) {
    HeadlessStartupView view;
    // With automatic presses off, only the test's own calls close the dialog.
    view.autoPress = false;
    ReleaseConfirmBehaviour dialog(&view);
    EXPECT_EQ(dialog.confirmLabel(), "确定");
    EXPECT_EQ(dialog.title(), "提示");
    int confirms = 0;
    // The callback opens the same dialog again, as a retry does. If the dialog hid itself after
    // the callback instead of before, it would close the new question; the checks for "again"
    // below would then fail.
    dialog.ShowConfirm("first", false, [&] {
        ++confirms;
        EXPECT_FALSE(dialog.isShown());
        dialog.ShowConfirm("again", false, {}, {});
    }, {});
    EXPECT_FALSE(dialog.cancelShown());
    dialog.OnCancel();  // no cancel button: nothing happens
    EXPECT_TRUE(dialog.isShown());
    dialog.OnConfirm();
    EXPECT_EQ(confirms, 1);
    EXPECT_TRUE(dialog.isShown());
    EXPECT_EQ(dialog.content(), "again");
    // Both callbacks are empty here: cancelling still closes the dialog and calls nothing.
    dialog.ShowConfirm("cancel me", true, {}, {});
    dialog.OnCancel();
    EXPECT_FALSE(dialog.isShown());
}

TEST_F(StartupTextTest, HelpDialogStaysOpen) {
    ReleaseConfirmBehaviourIos dialog(nullptr);
    int confirms = 0, helps = 0;
    dialog.ShowConfirm("a", [&] { ++confirms; }, [&] { ++helps; });
    dialog.OnConfirm();
    dialog.OnHelp();
    EXPECT_TRUE(dialog.isShown());
    // A second ShowConfirm replaces both callbacks. The empty confirm leaves confirms at 1, and
    // the new help adds 10 to the 1 from before, giving 11.
    dialog.ShowConfirm("b", {}, [&] { helps += 10; });
    dialog.OnConfirm();
    dialog.OnHelp();
    EXPECT_EQ(confirms, 1);
    EXPECT_EQ(helps, 11);
    EXPECT_EQ(dialog.content(), "b");
    EXPECT_EQ(dialog.helpLabel(), "帮助");
    EXPECT_EQ(dialog.confirmLabel(), "确定");
    EXPECT_EQ(dialog.title(), "提示");
}

TEST_F(StartupTextTest, HeadlessViewPressesTheDefaultButtonAfterItsDelay) {
    HeadlessStartupView view;
    ReleaseConfirmBehaviour dialog(&view);
    int confirms = 0;
    dialog.ShowConfirm("retry?", true, [&] { ++confirms; }, {});
    // Five ticks of 0.1 make half a second, which is still too early; the six after them bring the
    // total to 1.1 seconds, past the delay. The view acts only in Update, which the test calls
    // itself.
    for (int i = 0; i < 5; ++i) Tick(0.1f);
    view.Update();
    EXPECT_EQ(confirms, 0);
    for (int i = 0; i < 6; ++i) Tick(0.1f);
    view.Update();
    EXPECT_EQ(confirms, 1);
    EXPECT_TRUE(log().Contains("start-up dialog: retry?"));
}

// A run without its server must end: the same dialog is pressed only so often in a row.
TEST_F(StartupTextTest, HeadlessViewGivesUpOnADialogThatKeepsComingBack) {
    HeadlessStartupView view;
    // No delay, so an Update can press as soon as a dialog is shown.
    view.pressDelay = 0;
    view.maxPresses = 2;
    std::vector<std::string> reasons;
    view.giveUp = [&](const std::string& reason) { reasons.push_back(reason); };
    ReleaseConfirmBehaviour dialog(&view);
    int retries = 0;
    // The lambda captures retry by reference so that it can pass itself on; the variable must
    // therefore outlive the presses made through the view.
    std::function<void()> retry = [&] {
        ++retries;
        dialog.ShowConfirm("check failed", false, retry, {});
    };
    dialog.ShowConfirm("check failed", false, retry, {});
    // Five updates but only two presses: once the limit is reached the remaining updates press
    // nothing, and giveUp is told the reason a single time.
    for (int i = 0; i < 5; ++i) view.Update();
    EXPECT_EQ(retries, 2);
    EXPECT_EQ(reasons, std::vector<std::string>{"check failed"});
    EXPECT_TRUE(log().Contains("not pressed again after 2 tries: check failed")) << log().Text();

    // Another dialog in between starts the count again.
    HeadlessStartupView other;
    other.pressDelay = 0;
    other.maxPresses = 1;
    ReleaseConfirmBehaviour a(&other);
    int presses = 0;
    // The limit is one press, yet all three go through, because the count is for the same text in
    // a row: "two" ends the run of "one", and the second "one" starts at zero.
    for (const char* text : {"one", "two", "one"}) {
        a.ShowConfirm(text, false, [&] { ++presses; }, {});
        other.Update();
    }
    EXPECT_EQ(presses, 3);
}

TEST_F(StartupTextTest, HeadlessViewLogsTheProgressAtEachQuarter) {
    HeadlessStartupView view;
    // A line is written when the value enters a new quarter, with the real figures. 0 and 30 are
    // logged, while 10 is still in the first quarter and 49 still in the second, so neither
    // appears.
    for (uint32_t v : {0u, 10u, 30u, 49u, 50u, 99u, 100u}) view.SetProgress(v, 100);
    for (const char* line : {"start-up progress: 0% (0 of 100)", "start-up progress: 30% (30 of 100)",
                             "start-up progress: 50% (50 of 100)", "start-up progress: 100% (100 of 100)"}) {
        EXPECT_TRUE(log().Contains(line)) << line << "\n" << log().Text();
    }
    EXPECT_FALSE(log().Contains("(10 of 100)"));
    EXPECT_FALSE(log().Contains("(49 of 100)"));
    // A new total starts the quarters again.
    view.SetProgress(1, 4);
    EXPECT_TRUE(log().Contains("start-up progress: 25% (1 of 4)")) << log().Text();
}

TEST(StartupSizes, SizeTexts) {
    EXPECT_EQ(XGameStartup::GetDataSize(1572864), "1.500M");
    // 12944670 / 1048576 is 12.3449993, so the third decimal is rounded, not cut off.
    EXPECT_EQ(XGameStartup::GetDataSize(12944670), "12.345M");
    // The unit changes only above its limit: 1024 stays in bytes and 1025 becomes 1.00KB; likewise
    // 1048576 is still 1024.00KB.
    struct Case {
        int64_t size;
        const char* text;
    } cases[] = {{0, "0B"}, {1024, "1024B"}, {1025, "1.00KB"}, {1048576, "1024.00KB"}, {1572864, "1.50M"}};
    for (const Case& c : cases) EXPECT_EQ(XGameStartup::GetDownDataSize(c.size), c.text) << c.size;
}

TEST(StartupSizes, ScenePercent) {
    // The scene load fills what is left of the bar after the first argument's share: 0.3 + 0.7 *
    // 0.5 = 0.65, shown as 65.
    struct Case {
        float progress;
        int32_t percent;
    } cases[] = {{0, 30}, {0.5f, 65}, {1, 100}};
    for (const Case& c : cases) EXPECT_EQ(XGameStartup::ScenePercent(0.3f, c.progress), c.percent) << c.progress;
}

TEST(StartupSizes, ProgressValuesStayInRangeAbove4GiB) {
    EXPECT_EQ(ProgressValues(100, 200), std::make_pair(100u, 200u));
    EXPECT_EQ(ProgressValues(4294967295.0, 4294967295.0), std::make_pair(UINT32_MAX, UINT32_MAX));
    // A total that does not fit 32 bits is brought down to UINT32_MAX and the value is scaled with
    // it, so 6e9 of 8e9 stays at three quarters. The comparison has a tolerance because the value
    // is a whole number.
    auto [value, maxValue] = ProgressValues(6e9, 8e9);
    EXPECT_EQ(maxValue, UINT32_MAX);
    EXPECT_NEAR(static_cast<double>(value) / maxValue, 0.75, 1e-6);
    // NaN and negative values become 0, and the total is kept.
    EXPECT_EQ(ProgressValues(std::nan(""), 10), std::make_pair(0u, 10u));
    EXPECT_EQ(ProgressValues(-5, 10), std::make_pair(0u, 10u));
}

// A start-up view with the two images of the release pictures.
class PictureView : public HeadlessStartupView {
public:
    PictureView() {
        // The members' nullptr initialisers run before this body, so the images assigned here
        // stay.
        for (auto* image : {&logo, &background}) *image = Engine::SceneObject::Create("img")->AddComponent<Engine::Image>();
        autoPress = false;
    }
    // Any other name gives null, as on a screen without that image.
    Engine::Image* FindImage(std::string_view childName) override {
        if (childName == XGameStartup::kLogoChild) return logo;
        if (childName == XGameStartup::kBackgroundChild) return background;
        return nullptr;
    }
    Engine::Image* logo = nullptr;
    Engine::Image* background = nullptr;
};

class StartupScreenTest : public StartupFixture {};

TEST_F(StartupScreenTest, TheScreenShowsItsPicturesCameraProgressAndTitleDots) {
    // A package whose streaming assets hold the logo but not the start picture.
    Tools::Bytes png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R', 0, 0, 1, 0, 0, 0, 0, 128};
    auto zip = Tools::BuildPackage({}, kSampleConfig, nullptr, {{"logo.png", png}});
    ASSERT_TRUE(zip && Engine::Files::WriteAllBytes(Engine::Application::dataPath(), *zip));
    // The test registers the resource service itself, so this hook has nothing to do.
    StartupHooks::InitServices = [] {};
    DResources::RegistImp(std::make_unique<ResourcesImp>());
    // A failed ASSERT returns from the test at once; the destructor still takes the service away,
    // so it does not reach later tests.
    struct Unregister {
        ~Unregister() { DResources::Unregist(); }
    } unregister;
    PictureView view;
    auto* startup = Engine::SceneObject::Create("XGameStartup")->AddComponent<XGameStartup>();
    startup->SetView(&view);
    Tick();
    ASSERT_NE(view.logo->sprite(), nullptr);
    EXPECT_EQ(view.logo->sprite()->texture()->width(), 256);
    EXPECT_EQ(view.background->sprite(), nullptr) << "no \"start.png\" in the package";

    Engine::SceneObject* go = Engine::SceneObject::Find("backgroundCamera");
    ASSERT_NE(go, nullptr);
    auto* camera = go->GetComponent<Engine::Camera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->clearFlags(), Engine::CameraClearFlags::SolidColor);
    EXPECT_EQ(camera->cullingMask(), Engine::LayerMask::GetMask({"UI"}));
    EXPECT_EQ(camera->depth(), -10);

    // Setting a progress value brings a hidden bar back.
    startup->ShowProgressBar(false);
    startup->SetProgress(30, 100, false);
    EXPECT_TRUE(view.progressVisible());
    EXPECT_EQ(view.progressValue(), 30u);

    // Ends a title animation that may already be running, so that the dots counted below start
    // from a known point.
    startup->StopTickTitle();
    startup->ShowText("start");
    startup->StartTickTitle("check");
    std::vector<std::string> titles;
    // Each round is half a second, which moves the title one step: one, two and three dots, then
    // none, then one again.
    for (int i = 0; i < 5; ++i) {
        for (int f = 0; f < 5; ++f) Tick(0.1f);
        titles.push_back(view.title());
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"check.", "check..", "check...", "check", "check."}));
    startup->StopTickTitle();
}

TEST_F(StartupScreenTest, AKeptStartupRootIsDestroyedAtOnceWithItsImagesForgotten) {
    // These are static and would carry over into later tests; the destructor empties them however
    // the body is left.
    struct Clear {
        ~Clear() {
            XGameStartup::m_startupGoRoot = {};
            XGameStartup::m_imgLogo = {};
            XGameStartup::m_imgBackground = {};
        }
    } clear;
    Engine::SceneObject* root = Engine::SceneObject::Create("StartupRoot");
    Engine::SceneObject* logoGo = Engine::SceneObject::Create("Logo");
    // The logo hangs below the root and goes with it; the background is left outside to show what
    // survives.
    logoGo->transform()->SetParent(root->transform());
    auto* logo = logoGo->AddComponent<Engine::Image>();
    auto* background = Engine::SceneObject::Create("Background1")->AddComponent<Engine::Image>();

    // Without a kept root there is nothing to end, whatever images are set.
    XGameStartup::m_imgLogo = logo;
    XGameStartup::m_imgBackground = background;
    XGameStartup::DestroyStartupGo();
    // The early exit leaves the image references as they were too.
    EXPECT_EQ(XGameStartup::m_imgLogo.get(), logo);
    EXPECT_NE(Engine::SceneObject::Find("StartupRoot"), nullptr);

    XGameStartup::m_startupGoRoot = root;
    XGameStartup::DestroyStartupGo();
    EXPECT_EQ(Engine::SceneObject::Find("StartupRoot"), nullptr) << "destroyed in the call, not at the frame's end";
    EXPECT_FALSE(XGameStartup::m_startupGoRoot);
    EXPECT_FALSE(XGameStartup::m_imgLogo);
    // The reference is dropped even though the background's object lives on.
    EXPECT_FALSE(XGameStartup::m_imgBackground);
    EXPECT_NE(Engine::SceneObject::Find("Background1"), nullptr) << "only the root and its children go";
}

TEST_F(StartupTextTest, TextBinderSetsItsLabelWhenCreated) {
    // The templates below name the binder by its type name, so the type is registered before they
    // are built.
    StartupUITextIDBinder::RegisterType();
    // A result of 0 means the label was set and 2 that the id has no text; the label is then
    // emptied, replacing the template's "layout". The newline flag decides whether backslash and n
    // become a line break.
    struct Case {
        int32_t id;
        bool newline;
        int result;
        std::string label;
    } cases[] = {
        {static_cast<int32_t>(T::ID_STARTUP_TIPS), false, 0, "提示"},
        {static_cast<int32_t>(T::ID_STARTUP_UPDATE_NEED_RESTART), true, 0, "资源已更新，\n需要重启游戏"},
        {static_cast<int32_t>(T::ID_STARTUP_UPDATE_NEED_RESTART), false, 0, "资源已更新，\\n需要重启游戏"},
        {999, false, 2, ""},
    };
    int n = 0;
    for (const Case& c : cases) {
        auto* tpl = Engine::Testing::TemplateBuilder("Label")
                        .Component("", "Text", {{"text", "layout"}})
                        .Component("", std::string(StartupUITextIDBinder::kTypeName),
                                   {{"m_textID", c.id}, {"m_needNewline", c.newline}})
                        .AddToResources("Bind/Label" + std::to_string(++n));
        ASSERT_NE(tpl, nullptr);
        Engine::SceneObject* go = Engine::Instantiate(tpl);
        ASSERT_NE(go, nullptr);
        // Read before the test calls UpdateBindLabel, so the text can only have been set while the
        // object was being created.
        EXPECT_EQ(go->GetComponent<Engine::Text>()->text(), c.label) << c.id;
        EXPECT_EQ(go->GetComponent<StartupUITextIDBinder>()->UpdateBindLabel(), c.result) << c.id;
        Engine::Destroy(go);
        Tick();
    }
    // Without a text beside it nothing is set.
    auto* bare = Engine::SceneObject::Create("bare")->AddComponent<StartupUITextIDBinder>();
    EXPECT_EQ(bare->UpdateBindLabel(), 1);
}

}  // namespace
}  // namespace WukGame::Testing
