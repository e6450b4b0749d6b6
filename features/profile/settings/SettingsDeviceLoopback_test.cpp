// The settings over loopback where the device itself changes: the settings saved by the window and
// read back after a restart, an old record widened, and the logout from the settings on a plain phone,
// an SDK build and the mini-game builds. These switch the platform's libraries and the device's store
// under the client, so they stand on a fixture of their own rather than on the whole client.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "core/services/BaseConfigInfo.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/WukPlatform.h"
#include "engine/CopyBuffer.h"
#include "engine/Prefs.h"
#include "engine/SceneObject.h"
#include "engine/testing/UiFixture.h"
#include "features/profile/ProfileLoopbackFixture.h"
#include "features/profile/ProfileTestUtil.h"
#include "features/profile/settings/PersonSettingUI.h"
#include "features/profile/settings/PingLunActUI.h"
#include "features/shop/PingLunActNetMgr.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "features/profile/settings/ServiceDataMgr.h"
#include "features/profile/settings/SettingHooks.h"
#include "features/profile/settings/SettingNetMgr.h"
#include "features/profile/settings/SettingWindows.h"
#include "net/client/GameClientFactory.h"
#include "net/game/GameClient.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/ChallengeTower.h"
#include "protocol/schema/Login.h"
#include "protocol/schema/RoleProfile.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "platform/standin/StandinPlatformSwitches.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/login/AccountAuthMgr.h"
#include "session/login/WorldDirMgr.h"
#include "session/save/ClientSaveData.h"
#include "ui/login/ServerSelectorUI.h"
#include "testing/gameserver/ClientEntry.h"
#include "testing/gameserver/GameServerStandIn.h"
#include "testing/gameserver/ModelRecords.h"
#include "testing/gameserver/PlayerModel.h"

namespace KyvGame::ProfileTest {
namespace {

using net::netMacros;
using StandIn::GameServerStandIn;

constexpr const char* kDeviceLoopKey = "settings-device-loopback-key";
constexpr uint32_t kDeviceUin = 20761;

class SettingsDeviceLoopbackTest : public LoopbackOf<ProfileFixture> {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        if (!StartStandIn(kDeviceLoopKey, kDeviceUin)) GTEST_SKIP() << "the client was first used before this test: run it alone";
        ServiceDataMgr::Instance().OnRoleLogout();
        ServiceDataMgr::Instance().Init();
        SettingNetMgr::Instance().Init();
        serviceController.RegUIMessage();
        // The role data the server sends back, applied as the data centre does.
        GameClient::Instance().RegCmdHandle(netMacros::CS_CMD_NOTIFY_ROLE_DATA_DIRTY,
                                            CSMsgDelegate::Callable(this, [this](CSMsgResult r, const net::CSPkg* p) {
                                                const auto* dirty = r == CSMsgResult::NoError && p && p->Body ? p->Body->NotifyRoleDataDirty() : nullptr;
                                                if (dirty && dirty->RoleData.HaveBaseData) Player().UpdateRoleBaseData(dirty->RoleData.BaseData, true);
                                            }));
        SettingHooks::setMusicVolume = [this](float v) { musicVolume = v; };
        SettingHooks::applyOption = [this](int type, bool on) { applied.emplace_back(type, on); };
        ASSERT_TRUE(EnterRole());
    }
    void TearDown() override {
        SettingHooks::ResetAll();
        AccountAuthMgr::Instance().SetCurrAuthAccount(nullptr);
        DataCenterSys::Instance().CurrAccount.Reset();
        ServiceDataMgr::Instance().OnRoleLogout();
        LoopbackOf<ProfileFixture>::TearDown();
    }
    static bool HasText(UIWindow& ui, const std::string& part) {
        const auto texts = Engine::Testing::UiFixture::VisibleTexts(ui.gameObject());
        return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.find(part) != std::string::npos; });
    }
    // The account as the platform's authentication leaves it.
    static void SignIn() {
        auto account = std::make_shared<AuthAccountObject>();
        account->ret = 0;
        account->uin = kDeviceUin;
        AccountAuthMgr::Instance().SetCurrAuthAccount(account);
        DataCenterSys::Instance().CurrAccount.m_uin = kDeviceUin;
    }
    bool TipShown(const std::string& text) const { return std::find(shownTips.begin(), shownTips.end(), text) != shownTips.end(); }
    // The settings window's logout pressed on a build that asks for a server first.
    ::testing::AssertionResult PressLogoutToSelector() {
        PersonSettingUI* ui = Open<PersonSettingUI>();
        if (ui == nullptr) return ::testing::AssertionFailure() << "the settings window did not open";
        Press(ui->m_btnLogout);
        if (!Pump([&] { return Window<ServerSelectorUI>() != nullptr; })) return ::testing::AssertionFailure() << "no server selector";
        return ::testing::AssertionSuccess();
    }
    void PickWorld(int32_t worldId) {
        WorldInfo world;
        world.world_id = worldId;
        Window<ServerSelectorUI>()->OnPick(world, false);
    }
    // The role logout's delay passes; true once the account's sign-in is gone.
    bool FinishLogout() {
        AdvanceReal(AccountAuthMgr::kAutoLogoutDelay + 0.1);
        return Pump([] { return !AccountAuthMgr::Instance().IsAuthSuccess(); });
    }

    PersonalServiceUIController serviceController;
    float musicVolume = -1;
    std::vector<std::pair<int, bool>> applied;
};

TEST_F(SettingsDeviceLoopbackTest, SettingsAreSavedAndReadBackAfterARestart) {
    PersonSettingUI* ui = Open<PersonSettingUI>();
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(ui->ToolsItems().size(), 2u);
    EXPECT_EQ(ui->ToolsItems()[0]->Type(), SettingTooleType::HURT_VIBRATE_OFF);
    EXPECT_EQ(ui->ToolsItems()[1]->Type(), SettingTooleType::CLOSE_BATTLE_DAMAGETIPS);
    EXPECT_TRUE(HasText(*ui, TextConfigMgr::Instance().GetText(20200014)));
    EXPECT_FLOAT_EQ(musicVolume, 1.0f) << "the default 50 is twice 0.5";
    ui->m_sliderMusic->SetValue(0.25f);
    EXPECT_FLOAT_EQ(musicVolume, 0.5f);
    ui->m_sliderSound->SetValue(0.53f);
    ui->m_toggleMusic->SetIsOn(false);
    ui->ToolsItems()[0]->m_toggleBtn->SetIsOn(true);
    ASSERT_FALSE(applied.empty());
    EXPECT_EQ(applied.back(), std::make_pair(static_cast<int>(SettingTooleType::HURT_VIBRATE_OFF), true));
    ui->Close();
    Frame();
    ASSERT_EQ(Window<PersonSettingUI>(), nullptr);

    // A restart: the records and the store are read again from the device.
    ClientSaveData::Instance().Clear();
    Engine::Prefs::Reload();
    const SystemSaveData& saved = ClientSaveData::Instance().GetSaveData<SystemSaveData>();
    using sType = SystemSaveData::sType;
    EXPECT_EQ(saved.Get(sType::musicVal), 25);
    EXPECT_EQ(saved.Get(sType::soundVal), 53);
    EXPECT_EQ(saved.Get(sType::musicOn), 0);
    EXPECT_EQ(saved.Get(sType::battleVibrateData), 1);
    applied.clear();
    ui = Open<PersonSettingUI>();
    ASSERT_NE(ui, nullptr);
    EXPECT_FLOAT_EQ(ui->m_sliderMusic->value(), 0.25f);
    EXPECT_FLOAT_EQ(musicVolume, 0.5f);
    EXPECT_FALSE(ui->m_toggleMusic->isOn());
    EXPECT_TRUE(ui->ToolsItems()[0]->m_toggleBtn->isOn());
    EXPECT_EQ(applied.front(), std::make_pair(static_cast<int>(SettingTooleType::HURT_VIBRATE_OFF), true));
    ui->Close();
    Frame();
    EXPECT_EQ(ClientSaveData::Instance().GetSaveData<SystemSaveData>().Get(sType::soundVal), 53) << "an open and close keeps 53";
}

TEST_F(SettingsDeviceLoopbackTest, AnElevenEntryRecordStartsWithDamageNumbersHidden) {
    const std::optional<std::string> key = ClientSaveData::Instance().GetDataKey<SystemSaveData>();
    ASSERT_TRUE(key.has_value());
    Engine::Prefs::SetString(*key, R"({"settingParams":"1,1,1,50,50,0,1,0,0,0,0"})");
    ClientSaveData::Instance().Clear();
    PersonSettingUI* ui = Open<PersonSettingUI>();
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(ui->ToolsItems().size(), 2u);
    EXPECT_TRUE(ui->ToolsItems()[0]->m_toggleBtn->isOn()) << "entry 6 is 1";
    EXPECT_FALSE(ui->ToolsItems()[1]->m_toggleBtn->isOn()) << "entry 11 was widened to 0";
    const auto damage = std::make_pair(static_cast<int>(SettingTooleType::CLOSE_BATTLE_DAMAGETIPS), false);
    EXPECT_NE(std::find(applied.begin(), applied.end(), damage), applied.end());
}

// A plain phone build hands the logout to the platform: the account goes with the role.
TEST_F(SettingsDeviceLoopbackTest, APlainPhoneLogoutLeavesTheAccount) {
    WukGame::Testing::PlatformSwitches build;
    build.Apply();
    SignIn();
    PersonSettingUI* ui = Open<PersonSettingUI>();
    ASSERT_NE(ui, nullptr);
    Press(ui->m_btnLogout);
    EXPECT_EQ(Window<ServerSelectorUI>(), nullptr);
    ASSERT_TRUE(Pump([&] { return Count(netMacros::CS_CMD_ACT_LOGOUT_REQ) == 1; }));
    ASSERT_TRUE(FinishLogout());
    EXPECT_EQ(DataCenterSys::Instance().CurrAccount.m_uin, 0u);
}

// An SDK build asks for a server first; the pick logs the role out and keeps the account.
TEST_F(SettingsDeviceLoopbackTest, AnSdkLogoutPassesThroughTheServerSelector) {
    WukGame::Testing::PlatformSwitches build;
    build.sdk = true;
    build.Apply();
    SignIn();
    const uint32_t uin = DataCenterSys::Instance().CurrAccount.m_uin;
    ASSERT_TRUE(PressLogoutToSelector());
    EXPECT_EQ(Count(netMacros::CS_CMD_ACT_LOGOUT_REQ), 0u) << "nothing happens before a pick";
    PickWorld(3);
    ASSERT_TRUE(Pump([&] { return Count(netMacros::CS_CMD_ACT_LOGOUT_REQ) == 1; }));
    ASSERT_TRUE(FinishLogout());
    EXPECT_EQ(DataCenterSys::Instance().CurrAccount.m_uin, uin);
    EXPECT_EQ(ClientSaveData::Instance().GetSaveData<LoginSaveData>().m_switchLoginSvrId, 3);
}

// The mini-game build asks for a server too, but only an H5 build's pick goes on to the logout; on the
// mini-game's screen that logout keeps the account, as after an SDK pick.
struct H5Build {
    explicit H5Build(bool on) { WukGame::BaseConfigInfo::IsH5 = on; }
    ~H5Build() { WukGame::BaseConfigInfo::IsH5 = false; }
    H5Build(const H5Build&) = delete;
    H5Build& operator=(const H5Build&) = delete;
};

TEST_F(SettingsDeviceLoopbackTest, AMiniGamePickOutsideH5OnlyClosesTheSelector) {
    WukGame::Testing::PlatformSwitches build;
    build.miniGame = true;
    build.Apply();
    H5Build h5(false);
    SignIn();
    const int32_t storedWorld = ClientSaveData::Instance().GetSaveData<LoginSaveData>().m_switchLoginSvrId;
    ASSERT_TRUE(PressLogoutToSelector());
    PickWorld(storedWorld + 4);
    ASSERT_TRUE(Pump([&] { return Window<ServerSelectorUI>() == nullptr; }));
    AdvanceReal(AccountAuthMgr::kAutoLogoutDelay + 0.1);
    Pump([] { return false; }, 30);  // time for a request to reach the stand-in
    EXPECT_EQ(Count(netMacros::CS_CMD_ACT_LOGOUT_REQ), 0u);
    EXPECT_TRUE(AccountAuthMgr::Instance().IsAuthSuccess());
    EXPECT_EQ(DataCenterSys::Instance().CurrAccount.m_uin, kDeviceUin);
    EXPECT_EQ(ClientSaveData::Instance().GetSaveData<LoginSaveData>().m_switchLoginSvrId, storedWorld);
}

TEST_F(SettingsDeviceLoopbackTest, AnH5MiniGamePickLogsOutToTheServerList) {
    WukGame::Testing::PlatformSwitches build;
    build.miniGame = true;
    build.Apply();
    H5Build h5(true);
    SignIn();
    ASSERT_TRUE(WukPlatform::IsMiniGameScreen());
    ASSERT_TRUE(PressLogoutToSelector());
    EXPECT_EQ(Count(netMacros::CS_CMD_ACT_LOGOUT_REQ), 0u) << "nothing happens before a pick";
    PickWorld(5);
    ASSERT_TRUE(Pump([&] { return Count(netMacros::CS_CMD_ACT_LOGOUT_REQ) == 1; }));
    ASSERT_TRUE(FinishLogout());
    EXPECT_EQ(DataCenterSys::Instance().CurrAccount.m_uin, kDeviceUin) << "the account stays";
    EXPECT_EQ(ClientSaveData::Instance().GetSaveData<LoginSaveData>().m_switchLoginSvrId, 5);
}
}  // namespace
}  // namespace KyvGame::ProfileTest
