#include <gtest/gtest.h>

#include "startup/release/StartupTestFixture.h"
#include "startup/release/StartupUI.h"

namespace WukGame::Testing {
namespace {

using T = StartupTextDefine;
class StartupTextTest : public StartupFixture {};

TEST_F(StartupTextTest, ArgumentCountMustMatch) {
    auto& texts = StartupTextConfigMgr::Instance();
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
    EXPECT_EQ(texts.GetText(T::ID_STARTUP_UPDATE_NEED_RESTART), "资源已更新，\\n需要重启游戏");
    EXPECT_EQ(texts.GetText(999), "");
    EXPECT_EQ(texts.GetText(999, {}), "");
}

TEST_F(StartupTextTest, MissingTableGivesEmptyTexts) {
    StartupTextConfigMgr::ResetForTests();
    Engine::Resources::AddFile(std::string(StartupTextConfigMgr::kTablePath) + ".bytes", std::string_view("broken"));
    EXPECT_EQ(StartupTextConfigMgr::Instance().GetText(T::ID_STARTUP_OK), "");
    // Labels keep their layout text.
    ReleaseConfirmBehaviour dialog(nullptr);
    EXPECT_EQ(dialog.confirmLabel(), "OK");
}

TEST_F(StartupTextTest, ConfirmDialogHidesBeforeItsCallback) {
    HeadlessStartupView view;
    view.autoPress = false;
    ReleaseConfirmBehaviour dialog(&view);
    EXPECT_EQ(dialog.confirmLabel(), "确定");
    EXPECT_EQ(dialog.title(), "提示");
    int confirms = 0;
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
    dialog.ShowConfirm("b", {}, [&] { helps += 10; });
    dialog.OnConfirm();
    dialog.OnHelp();
    EXPECT_EQ(confirms, 1);
    EXPECT_EQ(helps, 11);
    EXPECT_EQ(dialog.content(), "b");
    EXPECT_EQ(dialog.helpLabel(), "帮助");
}

TEST_F(StartupTextTest, HeadlessViewPressesTheDefaultButtonAfterItsDelay) {
    HeadlessStartupView view;
    ReleaseConfirmBehaviour dialog(&view);
    int confirms = 0;
    dialog.ShowConfirm("retry?", true, [&] { ++confirms; }, {});
    for (int i = 0; i < 5; ++i) Tick(0.1f);
    view.Update();
    EXPECT_EQ(confirms, 0);
    for (int i = 0; i < 6; ++i) Tick(0.1f);
    view.Update();
    EXPECT_EQ(confirms, 1);
    EXPECT_TRUE(log().Contains("start-up dialog: retry?"));
}

TEST(StartupSizes, SizeTexts) {
    EXPECT_EQ(XGameStartup::GetDataSize(1572864), "1.500M");
    EXPECT_EQ(XGameStartup::GetDataSize(12944670), "12.345M");
    struct Case {
        int64_t size;
        const char* text;
    } cases[] = {{0, "0B"}, {1024, "1024B"}, {1025, "1.00KB"}, {1048576, "1024.00KB"}, {1572864, "1.50M"}};
    for (const Case& c : cases) EXPECT_EQ(XGameStartup::GetDownDataSize(c.size), c.text) << c.size;
}

TEST(StartupSizes, ScenePercent) {
    struct Case {
        float progress;
        int32_t percent;
    } cases[] = {{0, 30}, {0.5f, 65}, {1, 100}};
    for (const Case& c : cases) EXPECT_EQ(XGameStartup::ScenePercent(0.3f, c.progress), c.percent) << c.progress;
}

}  // namespace
}  // namespace WukGame::Testing
