// The settings window on each kind of build: which buttons the platform lets it show, and whether the
// logout goes straight to the platform or through the server selector first.
#include "features/profile/settings/PersonSettingUI.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/services/BaseConfigInfo.h"
#include "features/profile/ProfileTestUtil.h"
#include "features/profile/officialrank/OfficerDataMgr.h"
#include "features/shop/ActivityDataMgr.h"
#include "platform/standin/StandinPlatformSwitchesTestUtil.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "ui/login/ServerSelectorUI.h"

namespace KyvGame::ProfileTest {
namespace {

using net::netMacros;
using WukGame::Testing::PlatformSwitches;

// The activity data and the platform switches live outside the test object, so both are reset
// around each test. An activity opened by one test would otherwise still show the contact button
// in the next.
class PersonSettingPlatformTest : public ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        // OpenActivities places its activities around kProfileNow, from 60 seconds before it to
        // 3600 after, so the server clock has to stand there for them to count as open.
        SetServerNow(kProfileNow);
        ActivityDataMgr::Instance().OnRoleLogout();
    }
    void TearDown() override {
        ActivityDataMgr::Instance().OnRoleLogout();
        PlatformSwitches::Clear();
        ProfileFixture::TearDown();
    }
    // Hands the config push straight to the manager's handler, with no server involved. Each type
    // becomes one activity numbered from 100 by its position, so a list of two types gives the ids
    // 100 and 101.
    static void OpenActivities(const std::vector<int32_t>& types) {
        auto pkg = Pkg(netMacros::CS_CMD_NOTIFY_ACTIVITY_OPEN_CONFIG);
        net::CSNotifyActivityOpenConfig& msg = *pkg->Body->NotifyActivityOpenConfig();
        msg.ActivityCount = static_cast<int32_t>(types.size());
        for (size_t i = 0; i < types.size(); ++i) {
            msg.ActivityList[i].ActivityID = static_cast<int32_t>(100 + i);
            msg.ActivityList[i].ActivityType = types[i];
            msg.ActivityList[i].OpenTime = static_cast<uint32_t>(kProfileNow - 60);
            msg.ActivityList[i].EndTime = static_cast<uint32_t>(kProfileNow + 3600);
        }
        ActivityDataMgr::Instance().OnActivityOpenConfig(CSMsgResult::NoError, pkg.get());
    }
};

// The contact button needs the function open, the activity open and a build other than douyin. The
// feedback button depends on the aggregator channel alone, which is why only the last two rows
// lose it. The last row combines both reasons and shows neither button.
TEST_F(PersonSettingPlatformTest, TheContactAndFeedbackButtonsFollowTheBuild) {
    const std::string juhe(WukGame::StaticsNameDefine::JUHE);
    struct Case {
        const char* what;
        bool funcOpen, activityOpen;
        std::string statisticsName, sdkStatics;
        bool contact, feedback;
    };
    const std::vector<Case> cases = {
        {"function and activity open", true, true, "", "", true, true},
        {"another store", true, true, "huawei", "", true, true},
        {"the douyin build", true, true, "douyin", "", false, true},
        {"the function closed", false, true, "", "", false, true},
        {"the activity not open", true, false, "", "", false, true},
        {"the aggregator channel", true, true, "", juhe, true, false},
        {"douyin through the aggregator", true, true, "douyin", juhe, false, false},
    };
    for (const Case& c : cases) {
        PlatformSwitches build;
        build.statisticsName = c.statisticsName;
        // Rows with an empty name leave the key out of the SDK configuration altogether instead of
        // storing an empty value.
        if (!c.sdkStatics.empty()) build.sdkCfg["WukStaticsName"] = c.sdkStatics;
        build.Apply();
        // Both gates are reopened or emptied before each row. Without this the function closed in
        // the fourth row would still hide the contact button in the sixth, and the activity opened
        // by the first would still count in the fifth.
        closedFuncs.clear();
        if (!c.funcOpen) closedFuncs.insert(PersonSettingUI::kFuncCustomerService);
        ActivityDataMgr::Instance().OnRoleLogout();
        if (c.activityOpen) OpenActivities({PersonSettingUI::kActivityCustomerService});
        PersonSettingUI* ui = Open<PersonSettingUI>();
        ASSERT_NE(ui, nullptr) << c.what;
        EXPECT_EQ(Shown(ui->m_btnContactUs), c.contact) << c.what;
        EXPECT_EQ(Shown(ui->m_btnFeedback), c.feedback) << c.what;
        ui->Close();
        Frame();
    }
}

// The rank is pushed once before the window opens and once while it is open. The second title must
// appear without reopening the window, so the label has to follow the push itself.
TEST_F(PersonSettingPlatformTest, TheTitleFollowsTheRankPushBeforeTheRoleData) {
    OfficerDataMgr::Instance().OnRoleLogout();
    auto rank = [](uint32_t id) {
        net::CSGuanZhiData d;
        d.IsTotal = 1;
        d.CurGuanZhiID = id;
        OfficerDataMgr::Instance().UpdateGuanZhiData(d);
    };
    rank(1);
    PersonSettingUI* ui = Open<PersonSettingUI>();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(TextOf(ui->m_textOfficer), "主簿");
    // A promotion: the role data still names the old rank.
    rank(2);
    EXPECT_EQ(TextOf(ui->m_textOfficer), "县令");
    ui->Close();
    OfficerDataMgr::Instance().OnRoleLogout();
}

// Any one of the three switches is enough to bring up the server selector; only the row with all
// three off logs out without it.
TEST_F(PersonSettingPlatformTest, OnlyAPlainPhoneBuildLogsOutWithoutTheServerSelector) {
    struct Case {
        const char* what;
        bool sdk, pcOrEditor, miniGame;
        bool selector;
    };
    const Case cases[] = {
        {"a phone build without SDK", false, false, false, false},
        {"a phone build with the SDK", true, false, false, true},
        {"a PC build", false, true, false, true},
        {"the mini-game build", false, false, true, true},
        {"the mini-game build on PC", false, true, true, true},
    };
    for (const Case& c : cases) {
        PlatformSwitches build;
        build.sdk = c.sdk;
        build.pcOrEditor = c.pcOrEditor;
        build.miniGame = c.miniGame;
        build.Apply();
        PersonSettingUI* ui = Open<PersonSettingUI>();
        ASSERT_NE(ui, nullptr) << c.what;
        Press(ui->m_btnLogout);
        // The press only starts the logout, so two frames run before the windows are looked up.
        Frames(2);
        EXPECT_EQ(Window<ServerSelectorUI>() != nullptr, c.selector) << c.what;
        if (ServerSelectorUI* selector = Window<ServerSelectorUI>()) selector->Close();
        // The logout may already have closed the settings window, so it is looked up again here
        // instead of using the pointer from before the press.
        if ((ui = Window<PersonSettingUI>()) != nullptr) ui->Close();
        Frame();
    }
}

// Both buttons send a custom message to the platform library. Only the feedback button changes
// with the build: it jumps to the social page when the area is US and the SDK is present, and
// either condition alone is not enough.
TEST_F(PersonSettingPlatformTest, FeedbackAndContactAskThePlatformForItsServiceView) {
    struct Case {
        const char* what;
        WukGame::LocalAreaType area;
        bool sdk;
        std::string feedback;
    };
    const Case cases[] = {
        {"a Chinese build", WukGame::LocalAreaType::CN, true, R"({"CustomDataType":"ShowKeFuView"})"},
        {"a US build without SDK", WukGame::LocalAreaType::US, false, R"({"CustomDataType":"ShowKeFuView"})"},
        {"a US build with the SDK", WukGame::LocalAreaType::US, true,
         R"({"CustomDataType":"FBJump","CustomDataValue":"kyv-social-page"})"},
    };
    // The area is a static shared by the whole process. It is kept here and put back after the
    // last row.
    const WukGame::LocalAreaType area = WukGame::BaseConfigInfo::LocalAreaType;
    for (const Case& c : cases) {
        PlatformSwitches build;
        build.sdk = c.sdk;
        build.Apply();
        WukGame::BaseConfigInfo::LocalAreaType = c.area;
        // The contact button shows only while this activity is open, so the push comes before the
        // window.
        OpenActivities({PersonSettingUI::kActivityCustomerService});
        PersonSettingUI* ui = Open<PersonSettingUI>();
        ASSERT_NE(ui, nullptr) << c.what;
        Press(ui->m_btnFeedback);
        Press(ui->m_btnContactUs);
        // Each row has its own switches and library, so the count starts again from zero. It is
        // asserted because the next checks index the messages in press order: feedback at 0,
        // contact at 1.
        ASSERT_EQ(build.lib->messages.size(), 2u) << c.what;
        EXPECT_EQ(build.lib->messages[0].type, PersonSettingUI::kMessageCustom) << c.what;
        EXPECT_EQ(build.lib->messages[0].text, c.feedback) << c.what;
        EXPECT_EQ(build.lib->messages[1].text, R"({"CustomDataType":"ShowKeFuView"})") << c.what;
        ui->Close();
        Frame();
    }
    WukGame::BaseConfigInfo::LocalAreaType = area;
}

}  // namespace
}  // namespace KyvGame::ProfileTest
