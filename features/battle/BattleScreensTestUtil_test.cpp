#include "features/battle/BattleScreensTestUtil.h"

#include <memory>

#include "battle_client/driver/BattleCoreSys.h"
#include "battle_client/session/BattleSys.h"
#include "config/ConfigTestUtil.h"
#include "config/SampleTablesEnvironment.h"
#include "config/ConfigTextTable.h"
#include "core/services/DJson.h"
#include "engine/Time.h"
#include "features/battle/BattlePauseHolders.h"
#include "features/battle/BattleUIController.h"
#include "features/battle/FloatingTipsCtrl.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "session/save/ClientSaveData.h"

namespace KyvGame::BattleScreensTest {

namespace {

[[maybe_unused]] ::testing::Environment* const kBattleScreensTables = KyvGame::testing::AddSampleTablesEnvironment();

}  // namespace

void BattleScreensFixture::SetUp() {
    UiFrameworkFixture::SetUp();
    if (WukGame::DJson::GetImp() == nullptr) WukGame::DJson::RegistImp(std::make_unique<WukGame::JsonImp>());
    ClientSaveData::Instance().Clear();
    BattleSys::Instance().ResetForTests();
    BattleCoreSys::Instance().ResetForTests();
    BattlePauseHolders::Instance().Clear();
    StartUISys();
    static const bool registered = [] {
        // The controller's listeners are global and live for the process, as in the client.
        static BattleUIController controller;
        controller.RegUIMessage();
        return true;
    }();
    (void)registered;
    auto player = std::make_unique<PlayerData>();
    player->roleid = 90001;
    DataCenterSys::Instance().SetCurPlayerData(std::move(player));
}

void BattleScreensFixture::TearDown() {
    FloatingTipsCtrl::DestoryAllTips();
    BattlePauseHolders::Instance().Clear();
    BattleSys::Instance().ResetForTests();
    BattleCoreSys::Instance().ResetForTests();
    DataCenterSys::Instance().SetCurPlayerData(nullptr);
    Engine::Time::SetTimeScale(1);
    UiFrameworkFixture::TearDown();
}

}  // namespace KyvGame::BattleScreensTest
