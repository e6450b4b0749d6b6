#pragma once

// The welfare loopback fixture: the shared loopback client (testing/client) with the returning role,
// created 100 seconds before the stand-in's clock and holding 1000 gold and 10 diamonds unless a
// fixture shapes it otherwise; its login's catalogue and revelry tasks in and the reward popups recorded.
// Its functions open as the sample function table opens them.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "features/shop/ShopDataMgr.h"
#include "features/welfare/WelfareTestUtil.h"
#include "features/welfare/core/WelfareDataMgr.h"
#include "features/welfare/revelry/NewServerRevelryDataMgr.h"
#include "net/game/GameClient.h"
#include "testing/client/ClientLoopback.h"
#include "testing/gameserver/GameServerStandIn.h"
#include "testing/gameserver/PlayerModel.h"

namespace KyvGame::WelfareTest {

class WelfareLoopbackTest : public Testing::ClientLoopbackFixture {
protected:
    static constexpr int64_t kNow = 1700000000;

    void Configure(Engine::EngineConfig& config) override {
        ClientLoopbackFixture::Configure(config);
        config.profile = "pc";
    }
    void SetUpClient() override {
        game->SetServerTime(static_cast<uint32_t>(kNow));
        GameServerStandIn::Role role = ReturningRole();
        role.createTime = static_cast<uint32_t>(kNow) - CreatedSecondsAgo();
        ASSERT_TRUE(LogInReturningRole(role, [this](StandIn::PlayerModel& p) { PrepareRole(p); })) << log().Text();
        RecordRewardPopups();
        ASSERT_TRUE(Pump([] { return ShopDataMgr::Instance().CheckGoodsData() && NewServerRevelryDataMgr::Instance().AllTaskCount != 0; }));
        AdvanceReal(3);
    }
    // How long before the stand-in's clock the role was created.
    virtual uint32_t CreatedSecondsAgo() const { return 100; }
    // The role's model before it logs in.
    virtual void PrepareRole(StandIn::PlayerModel& p) {
        p.gold = 1000;
        p.diamond = 10;
    }

    bool Pump(const std::function<bool()>& done, int frames = 600) { return Until(done, frames); }
    void Frame() { Frames(1); }
    std::unique_ptr<net::CSPkg> Received(int32_t cmd, size_t i) const { return Request(static_cast<uint16_t>(cmd), i); }
    static bool HasText(Engine::SceneObject* root, const std::string& text) {
        const std::vector<std::string> texts = TextsOf(root);
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    const StandIn::PlayerModel& Model() const { return *ClientLoopbackFixture::Model(); }
    static WelfareDataMgr& Data() { return WelfareDataMgr::Instance(); }
    // The activity table holds exactly these entries, as the server's push sets it.
    static void SetActivities(const std::vector<OpenAct>& acts) { GameClient::Instance().Dispatcher().NotifyMsg(*ActivityOpenPush(acts)); }
    // Open now for a day.
    static OpenAct Open(int32_t type) { return OpenFor(type, kNow); }
    using ClientLoopbackFixture::Open;
};

}  // namespace KyvGame::WelfareTest
