#pragma once

// The welfare tests' fixture: the shop's (UI framework, sample tables, a role, a hand-set server clock,
// the function gate, recorded tips and reward popups), with the activity table set by hand and every
// welfare store back to construction after each test.

#include <cstdint>
#include <memory>
#include <vector>

#include "features/shop/ActivityDataMgr.h"
#include "features/shop/ShopTestUtil.h"
#include "features/welfare/core/WelfareDataMgr.h"
#include "features/welfare/revelry/NewServerRevelryDataMgr.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"

namespace KyvGame::WelfareTest {

struct OpenAct {
    int32_t type;
    uint32_t open;
    uint32_t end;
};

// The server's push of the activity table holding exactly these entries.
inline std::unique_ptr<net::CSPkg> ActivityOpenPush(const std::vector<OpenAct>& acts) {
    auto pkg = std::make_unique<net::CSPkg>();
    pkg->create(net::netMacros::CS_CMD_NOTIFY_ACTIVITY_OPEN_CONFIG);
    net::CSNotifyActivityOpenConfig& msg = *pkg->Body->NotifyActivityOpenConfig();
    msg.ActivityCount = static_cast<int32_t>(acts.size());
    for (size_t i = 0; i < acts.size(); ++i) {
        msg.ActivityList[i].ActivityID = static_cast<int32_t>(100 + i);
        msg.ActivityList[i].ActivityType = acts[i].type;
        msg.ActivityList[i].OpenTime = acts[i].open;
        msg.ActivityList[i].EndTime = acts[i].end;
    }
    return pkg;
}

// Open at `now` for a day.
inline OpenAct OpenFor(int32_t type, int64_t now) { return {type, static_cast<uint32_t>(now - 10), static_cast<uint32_t>(now + 86400)}; }

class WelfareFixture : public ShopTest::ShopFixture {
protected:
    static constexpr int64_t kNow = 1700000000;
    void SetUp() override {
        ShopFixture::SetUp();
        SetServerNow(kNow);
        WelfareDataMgr::Instance().ResetForTests();
        NewServerRevelryDataMgr::Instance().ResetForTests();
    }
    void TearDown() override {
        WelfareDataMgr::Instance().ResetForTests();
        NewServerRevelryDataMgr::Instance().ResetForTests();
        ShopFixture::TearDown();
    }
    // The activity table holds exactly these entries.
    static void SetActivities(const std::vector<OpenAct>& acts) {
        ActivityDataMgr::Instance().OnActivityOpenConfig(CSMsgResult::NoError, ActivityOpenPush(acts).get());
    }
    // Open now for a day.
    static OpenAct Open(int32_t type) { return OpenFor(type, kNow); }
    static WelfareDataMgr& Data() { return WelfareDataMgr::Instance(); }
};

}  // namespace KyvGame::WelfareTest
