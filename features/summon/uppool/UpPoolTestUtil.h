#pragma once

// The rate-up event tests' fixture: the hero fixture's UI framework, tables and role, the rate-up
// push handlers registered once, notifications delivered through the client's dispatcher, and the
// activity table filled by the test.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>

#include "core/util/TimeUtil.h"
#include "features/heroes/HeroTestUtil.h"
#include "features/shop/ActivityDataMgr.h"
#include "features/summon/uppool/UpPoolDataMgr.h"
#include "features/summon/uppool/UpPoolNetMgr.h"
#include "net/game/GameClient.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/ActResourceStarUpWeek.h"
#include "protocol/schema/ActivityConsumeTurntable.h"
#include "protocol/schema/BattlePassGodGift.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/DailyChargeGrowFund.h"
#include "protocol/schema/MakeUpChargeRecruit.h"
#include "protocol/schema/catalogue.h"

namespace KyvGame::UpPoolTest {

inline constexpr uint32_t kUpPoolTestNow = 1700000000;

// The rate-up push handlers and the activity table's, registered once per test program.
inline void EnsureUpPoolHandlers() {
    static const bool registered = [] {
        UpPoolNetMgr::Instance().Init();
        GameClient::Instance().RegCmdHandle(net::netMacros::CS_CMD_NOTIFY_ACTIVITY_OPEN_CONFIG,
                                            CSMsgDelegate::Method(&ActivityDataMgr::Instance(), &ActivityDataMgr::OnActivityOpenConfig));
        return true;
    }();
    (void)registered;
}

class UpPoolFixture : public HeroTest::HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        EnsureUpPoolHandlers();
        UpPoolDataMgr::Instance().OnRoleLogout();
        TimeUtil::SetServerTime(kUpPoolTestNow, 0);
        Login();
    }
    void TearDown() override {
        UpPoolDataMgr::Instance().OnRoleLogout();
        ActivityDataMgr::Instance().OnRoleLogout();
        HeroFixture::TearDown();
    }
    // A notification through the dispatcher, as the connection hands it over.
    static void Push(int32_t cmd, const std::function<void(net::CSPkgBody&)>& fill) {
        auto pkg = std::make_unique<net::CSPkg>();
        pkg->create(cmd);
        fill(*pkg->Body);
        GameClient::Instance().Dispatcher().NotifyMsg(*pkg);
    }
    // These activity types open for a week around now.
    static void OpenActivities(std::initializer_list<int32_t> types) {
        auto pkg = std::make_unique<net::CSPkg>();
        pkg->create(net::netMacros::CS_CMD_NOTIFY_ACTIVITY_OPEN_CONFIG);
        net::CSNotifyActivityOpenConfig& msg = *pkg->Body->NotifyActivityOpenConfig();
        for (int32_t type : types) {
            net::CSActivityOpenEntry& e = msg.ActivityList[static_cast<size_t>(msg.ActivityCount++)];
            e.ActivityID = 9000 + type;
            e.ActivityType = type;
            e.OpenTime = kUpPoolTestNow - 86400;
            e.EndTime = kUpPoolTestNow + 6 * 86400;
        }
        ActivityDataMgr::Instance().OnActivityOpenConfig(CSMsgResult::NoError, pkg.get());
    }
    static UpPoolDataMgr& Data() { return UpPoolDataMgr::Instance(); }
};

}  // namespace KyvGame::UpPoolTest
