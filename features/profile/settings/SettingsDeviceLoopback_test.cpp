// The settings over loopback where the device itself changes: the settings saved by the window and
// read back after a restart, an old record widened, and the logout from the settings on a plain phone,
// an SDK build and the mini-game builds, each a build whose platform libraries the client starts over.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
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
#include "features/profile/settings/ServiceDataMgr.h"
#include "features/profile/settings/SettingHooks.h"
#include "features/profile/settings/SettingNetMgr.h"
#include "features/profile/settings/SettingWindows.h"
#include "features/shop/PingLunActNetMgr.h"
#include "net/client/GameClientFactory.h"
#include "net/game/GameClient.h"
#include "platform/standin/StandinPlatformSwitchesTestUtil.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/ChallengeTower.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/Login.h"
#include "protocol/schema/RoleProfile.h"
#include "protocol/schema/catalogue.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/login/AccountAuthMgr.h"
#include "session/login/WorldDirMgr.h"
#include "session/save/ClientSaveData.h"
#include "testing/gameserver/GameServerStandIn.h"
#include "testing/gameserver/ModelRecords.h"
#include "testing/gameserver/PlayerModel.h"
#include "ui/login/ServerSelectorUI.h"

namespace KyvGame::ProfileTest {
namespace {

using net::netMacros;

// The returning role on the shared loopback client, which a test logs in itself once it has chosen the
// build: the platform's libraries it names are in before the client is built. The music volume and
// the options the settings apply are kept on their way to the client's own hooks.
class SettingsDeviceLoopbackTest : public ProfileLoopback {
protected:
    bool EntersAtSetUp() const override { return false; }
    void SetUpPlatform() override {
        if (build && !m_switchInGame) build->Apply();
    }
    void TearDownClient() override {
        SettingHooks::setMusicVolume = m_setMusicVolume;
        SettingHooks::applyOption = m_applyOption;
    }
    // The build the client starts as; a test that leaves it starts a plain one.
    WukGame::Testing::PlatformSwitches& Build() {
        if (!build) build.emplace();
        return *build;
    }
    // The client starts over the build and the role enters the game. A build whose own login (an
    // SDK's, a mini-game's) the stand-ins do not serve is switched to once the role is in.
    ::testing::AssertionResult Enter() {
        ::testing::AssertionResult entered = EnterGame();
        if (!entered) return entered;
        if (build && m_switchInGame) build->Apply();
        m_setMusicVolume = SettingHooks::setMusicVolume;
        m_applyOption = SettingHooks::applyOption;
        SettingHooks::setMusicVolume = [this](float v) {
            musicVolume = v;
            if (m_setMusicVolume) m_setMusicVolume(v);
        };
        SettingHooks::applyOption = [this](int type, bool on) {
            applied.emplace_back(type, on);
            if (m_applyOption) m_applyOption(type, on);
        };
        return entered;
    }
    // The settings window's logout pressed on a build that asks for a server first.
    ::testing::AssertionResult PressLogoutToSelector() {
        PersonSettingUI* ui = Open<PersonSettingUI>();
        if (ui == nullptr) return ::testing::AssertionFailure() << "the settings window did not open";
        Press(ui->m_btnLogout);
        if (!Pump([&] { return Window<ServerSelectorUI>() != nullptr; })) return ::testing::AssertionFailure() << "no server selector";
        return ::testing::AssertionSuccess();
    }
    static void PickWorld(int32_t worldId) {
        WorldInfo world;
        world.world_id = worldId;
        Window<ServerSelectorUI>()->OnPick(world, false);
    }
    // The role logout's delay passes; true once the account's sign-in is gone.
    bool FinishLogout() {
        AdvanceReal(AccountAuthMgr::kAutoLogoutDelay + 0.1);
        return Pump([] { return !AccountAuthMgr::Instance().IsAuthSuccess(); });
    }

    std::optional<WukGame::Testing::PlatformSwitches> build;
    float musicVolume = -1;
    std::vector<std::pair<int, bool>> applied;

    // Whether the build is switched to once the role is in, not before the client starts.
    bool m_switchInGame = false;

private:
    std::function<void(float)> m_setMusicVolume;
    std::function<void(int, bool)> m_applyOption;
};

TEST_F(SettingsDeviceLoopbackTest, SettingsAreSavedAndReadBackAfterARestart) {
    ASSERT_TRUE(Enter());
    PersonSettingUI* ui = Open<PersonSettingUI>();
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(ui->ToolsItems().size(), 2u);
    EXPECT_EQ(ui->ToolsItems()[0]->Type(), SettingTooleType::HURT_VIBRATE_OFF);
    EXPECT_EQ(ui->ToolsItems()[1]->Type(), SettingTooleType::CLOSE_BATTLE_DAMAGETIPS);
    EXPECT_TRUE(HasText(ui->gameObject(), TextConfigMgr::Instance().GetText(20200014)));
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
    ASSERT_TRUE(Enter());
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
    Build();
    ASSERT_TRUE(Enter());
    PersonSettingUI* ui = Open<PersonSettingUI>();
    ASSERT_NE(ui, nullptr);
    Press(ui->m_btnLogout);
    EXPECT_EQ(Window<ServerSelectorUI>(), nullptr);
    ASSERT_TRUE(Pump([&] { return Count(netMacros::CS_CMD_ACT_LOGOUT_REQ) == 1; }));
    ASSERT_TRUE(FinishLogout());
    EXPECT_EQ(DataCenterSys::Instance().CurrAccount().m_uin, 0u);
}

// An SDK build asks for a server first; the pick logs the role out without a platform logout.
TEST_F(SettingsDeviceLoopbackTest, AnSdkLogoutPassesThroughTheServerSelector) {
    Build().sdk = true;
    m_switchInGame = true;
    ASSERT_TRUE(Enter());
    const uint32_t uin = DataCenterSys::Instance().CurrAccount().m_uin;
    ASSERT_TRUE(PressLogoutToSelector());
    EXPECT_EQ(Count(netMacros::CS_CMD_ACT_LOGOUT_REQ), 0u) << "nothing happens before a pick";
    PickWorld(3);
    EXPECT_EQ(DataCenterSys::Instance().CurrAccount().m_uin, uin) << "the pick keeps the account";
    ASSERT_TRUE(Pump([&] { return Count(netMacros::CS_CMD_ACT_LOGOUT_REQ) == 1; }));
    ASSERT_TRUE(FinishLogout());
    // The server's logout answer ends the account, as each of its logout answers does.
    EXPECT_EQ(DataCenterSys::Instance().CurrAccount().m_uin, 0u);
    EXPECT_EQ(ClientSaveData::Instance().GetSaveData<LoginSaveData>().m_switchLoginSvrId, 3);
}

// The mini-game build asks for a server too, but only an H5 build's pick goes on to the logout; on the
// mini-game's screen that logout goes to the server list, as after an SDK pick.
struct H5Build {
    explicit H5Build(bool on) { WukGame::BaseConfigInfo::IsH5 = on; }
    ~H5Build() { WukGame::BaseConfigInfo::IsH5 = false; }
    H5Build(const H5Build&) = delete;
    H5Build& operator=(const H5Build&) = delete;
};

TEST_F(SettingsDeviceLoopbackTest, AMiniGamePickOutsideH5OnlyClosesTheSelector) {
    Build().miniGame = true;
    H5Build h5(false);
    ASSERT_TRUE(Enter());
    const int32_t storedWorld = ClientSaveData::Instance().GetSaveData<LoginSaveData>().m_switchLoginSvrId;
    ASSERT_TRUE(PressLogoutToSelector());
    PickWorld(storedWorld + 4);
    ASSERT_TRUE(Pump([&] { return Window<ServerSelectorUI>() == nullptr; }));
    AdvanceReal(AccountAuthMgr::kAutoLogoutDelay + 0.1);
    Pump([] { return false; }, 30);  // time for a request to reach the stand-in
    EXPECT_EQ(Count(netMacros::CS_CMD_ACT_LOGOUT_REQ), 0u);
    EXPECT_TRUE(AccountAuthMgr::Instance().IsAuthSuccess());
    EXPECT_EQ(DataCenterSys::Instance().CurrAccount().m_uin, Uin());
    EXPECT_EQ(ClientSaveData::Instance().GetSaveData<LoginSaveData>().m_switchLoginSvrId, storedWorld);
}

TEST_F(SettingsDeviceLoopbackTest, AnH5MiniGamePickLogsOutToTheServerList) {
    Build().miniGame = true;
    m_switchInGame = true;
    ASSERT_TRUE(Enter());
    H5Build h5(true);
    ASSERT_TRUE(WukPlatform::IsMiniGameScreen());
    ASSERT_TRUE(PressLogoutToSelector());
    EXPECT_EQ(Count(netMacros::CS_CMD_ACT_LOGOUT_REQ), 0u) << "nothing happens before a pick";
    PickWorld(5);
    EXPECT_EQ(DataCenterSys::Instance().CurrAccount().m_uin, Uin()) << "the pick keeps the account";
    ASSERT_TRUE(Pump([&] { return Count(netMacros::CS_CMD_ACT_LOGOUT_REQ) == 1; }));
    ASSERT_TRUE(FinishLogout());
    EXPECT_EQ(DataCenterSys::Instance().CurrAccount().m_uin, 0u) << "the server's logout answer ends it";
    EXPECT_EQ(ClientSaveData::Instance().GetSaveData<LoginSaveData>().m_switchLoginSvrId, 5);
}
}  // namespace
}  // namespace KyvGame::ProfileTest
