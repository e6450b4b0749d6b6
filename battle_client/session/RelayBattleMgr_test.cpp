// The relay connection of the session against the loopback relay server, on an injected clock.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "battle/frame/Battle.h"
#include "battle/relay/BattleRelayStep.h"
#include "battle/relay/RelayTestUtil.h"
#include "battle_client/BattleClientTestUtil.h"
#include "battle_client/driver/BattleCoreDriver.h"
#include "battle_client/driver/BattleCoreSys.h"
#include "battle_client/driver/WukEntityVisualFactory.h"
#include "battle_client/session/BattleSys.h"
#include "battle_client/session/ReceiveAndResendCtrl.h"
#include "battle_client/session/RelayBattleMgr.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "testing/relay/FakeRelayServer.h"
#include "ui/common/ButtonConfirmUIMgr.h"

namespace KyvGame::BattleTest {
namespace {

// The fake server and the connecting client must agree on both values; the time-out test breaks
// the match on purpose with another room number.
constexpr uint32_t kRelayRoom = 41;
constexpr uint32_t kRelaySeq = 2;

// Joins a manager to a fake relay server and records the overlay and dialog events it raises.
// Traffic moves when a test pumps both sides, so a test can stop at an exact point of the login or
// the catch-up.
class RelayBattleMgrTest : public BattleClientFixture {
protected:
    void SetUp() override {
        BattleClientFixture::SetUp();
        GameEvent::AddListener(ICommUI_Event::ShowWaitUI(), EventListener::Callable(this, [this](uint32_t key) {
                                   // Shows are stored as the positive key and finishes as the
                                   // negative one, so a single vector keeps their order. The cast
                                   // to a signed 64-bit type comes first, because negating a
                                   // uint32_t would wrap.
                                   waits.push_back(static_cast<int64_t>(key));
                               }));
        GameEvent::AddListener(ICommUI_Event::FinWaitUI(), EventListener::Callable(this, [this](uint32_t key) {
                                   waits.push_back(-static_cast<int64_t>(key));
                               }));
        GameEvent::AddListener(ICommUI_Event::ShowTipTitleConfirmUI(),
                               EventListener::Callable(this, [this](const std::shared_ptr<ButtonTipTitleConfirmUIParam>& p) {
                                   dialogs.push_back(p);
                               }));
    }
    // One round polls the server, then updates the manager, then tests the condition, so at least
    // one round runs even if the condition already holds. The limit is a number of rounds and not
    // a time: a condition that is never met returns false instead of hanging the test.
    bool Pump(const std::function<bool()>& done, int rounds = 20000) {
        for (int i = 0; i < rounds; ++i) {
            server.Poll();
            relay.Update();
            relay.LateUpdate();
            if (done()) return true;
        }
        return false;
    }

    // Declared before relay, which keeps a pointer to it, so the clock is destroyed after the
    // manager.
    BattleCore::testing::ManualHostClock clock;
    // The 15 is the server frame rate that the later expectations divide FixedFps by.
    BattleCore::testing::FakeRelayServer server{kRelayRoom, kRelaySeq, 15, {kRoleId}};
    RelayBattleMgr relay{clock};
    std::vector<int64_t> waits;
    std::vector<std::shared_ptr<ButtonTipTitleConfirmUIParam>> dialogs;
};

TEST_F(RelayBattleMgrTest, AConnectedRoomGivesTheRelayStartParameter) {
    ASSERT_TRUE(relay.StartRelayLevel(9, BattleParam{3, 0}, "127.0.0.1", server.Port(), kRelayRoom, kRelaySeq));
    EXPECT_EQ(relay.Status, RelayBattleStatus::StatusLogining);
    EXPECT_TRUE(relay.IsInRelayBattle());
    EXPECT_EQ(waits, std::vector<int64_t>{RelayBattleMgr::kWaitUiKey});
    ASSERT_TRUE(Pump([&] { return relay.Status == RelayBattleStatus::StatusLogined; }));
    // The overlay opened once and closed once, in that order, with the same key.
    EXPECT_EQ(waits, (std::vector<int64_t>{RelayBattleMgr::kWaitUiKey, -int64_t{RelayBattleMgr::kWaitUiKey}}));
    ASSERT_TRUE(relay.StartParam().has_value());
    // The parameter refers to the manager's own client, so it is usable only until the next Reset.
    EXPECT_EQ(relay.StartParam()->m_client, relay.Client());
    EXPECT_NE(relay.StartParam()->m_relaySource, nullptr);
    EXPECT_EQ(relay.RelayBattleSeq(), 9u);
    EXPECT_TRUE(BattleVisualState::Visible);
    // A second connected event while logged in only closes the overlay.
    relay.OnClientEventHandle(BattleCore::ClientSocketEventType::EventConnected, 0);
    EXPECT_EQ(relay.Status, RelayBattleStatus::StatusLogined);
    EXPECT_EQ(waits.back(), -int64_t{RelayBattleMgr::kWaitUiKey});
    relay.Reset();
    EXPECT_EQ(relay.Status, RelayBattleStatus::StatusInit);
    EXPECT_EQ(relay.Client(), nullptr);
    EXPECT_FALSE(relay.StartParam().has_value());
}

TEST_F(RelayBattleMgrTest, ARelayLevelStartsWithTheRelayStepAndSendsItsReadiness) {
    ASSERT_TRUE(relay.StartRelayLevel(9, BattleParam{3, 0}, "127.0.0.1", server.Port(), kRelayRoom, kRelaySeq));
    ASSERT_TRUE(Pump([&] { return relay.Status == RelayBattleStatus::StatusLogined; }));
    // Taken before the battle starts, so messages of this kind that arrived during the login are
    // not mistaken for the battle's readiness.
    const size_t readies = server.CountReceived(6);
    BattleCoreSys& driver = BattleCoreSys::Instance();
    // The pointer leads into the manager's optional, which must hold a value here; the login
    // awaited above filled it.
    ASSERT_TRUE(driver.InitBattle(SampleStart(10101), BattleParam{3, 0}, false, &*relay.StartParam(), nullptr, nullptr));
    EXPECT_TRUE(driver.IsInRelayBattle());
    EXPECT_FALSE(driver.IsVisitMode());
    ASSERT_TRUE(relay.Client()->HasContext());
    // Addresses are compared, since the client has to work on the battle's own context and not on
    // an equal one.
    EXPECT_EQ(&relay.Client()->Context(), &driver.CurrentBattle()->Context());
    // The level runs on the relay step, its window bound from the relay's server rate as it started.
    auto* step = dynamic_cast<BattleCore::BattleRelayStep*>(driver.CurrentBattle()->GetBattleStep());
    ASSERT_NE(step, nullptr);
    // At 15 server frames a second, one server frame spans FixedFps / 15 client frames, and the
    // window has to hold at least that many.
    EXPECT_EQ(step->SmoothFrame().MinWindowCount, BattleCoreUtil::FixedFps / 15);
    EXPECT_EQ(driver.SmoothWindowCount(), step->SmoothWindowCount());
    // The result is dropped on purpose: the expectation below reports a failure with its own
    // message. The smaller limit keeps that failure quick.
    Pump([&] { return server.CountReceived(6) > readies; }, 2000);
    EXPECT_GT(server.CountReceived(6), readies) << "the ready-battle data went to the relay";
    EXPECT_EQ(driver.BattlePing(), relay.Client()->CurPing());
    // Released frames run on the battle's own step.
    ASSERT_TRUE(Pump([&] { return relay.Client()->IsReady(); }));
    server.Tick();
    server.Tick();
    // Two server ticks at FixedFps / 15 client frames each must give exactly this many queued
    // frames before the battle runs one.
    ASSERT_TRUE(Pump([&] { return driver.FrameCountInQueue() == 2 * BattleCoreUtil::FixedFps / 15; }));
    driver.OnFixedUpdate();
    EXPECT_GT(driver.GetFrameID(), 0u);
    // The step, the battle and the driver each report a frame number, and the three must agree
    // after an update.
    EXPECT_EQ(step->CurrFrameId(), driver.GetFrameID());
    EXPECT_EQ(driver.CurrentBattle()->m_currFrameId, driver.GetFrameID());
    driver.DestroyBattle();
    EXPECT_FALSE(driver.IsInRelayBattle());
    EXPECT_EQ(driver.ClientStatus(), 0);
    // Ending the battle unbinds its context but leaves the client alive, as the manager still owns
    // it.
    EXPECT_FALSE(relay.Client()->HasContext());
}

// While the relay client catches up with a room that ran ahead, skill offers of the frames it replays
// open no window and wait for none.
TEST_F(RelayBattleMgrTest, WhileTheRelayCatchesUpSkillOffersOpenNoWindow) {
    ASSERT_TRUE(relay.StartRelayLevel(9, BattleParam{3, 0}, "127.0.0.1", server.Port(), kRelayRoom, kRelaySeq));
    ASSERT_TRUE(Pump([&] { return relay.Status == RelayBattleStatus::StatusLogined; }));
    // 80 ticks at 15 a second are a little over five seconds of play, all of it before the battle
    // exists on the client.
    for (int i = 0; i < 80; ++i) server.Tick();  // the room runs ahead of the client
    BattleCoreSys& driver = BattleCoreSys::Instance();
    ASSERT_TRUE(driver.InitBattle(SampleStart(10101), BattleParam{3, 0}, false, &*relay.StartParam(), nullptr, nullptr));
    ASSERT_TRUE(Pump([&driver] { return driver.IsTraceReadyStatus(); }));
    // The listener is tied to the fixture and can outlive this function's locals, so the counter
    // is shared with it.
    auto shown = std::make_shared<int>(0);
    GameEvent::AddListener(IBattleUI_Event::ShowRandomSkillUI(),
                           EventListener::Callable(this, [shown](const BattleCore::RandomSkillData*) { ++*shown; }));
    ReceiveAndResendCtrl& ctrl = BattleSys::Instance().GetReceiveAndResendCtrl();
    // The controller is shared by the whole session; offers or picks left in it would distort the
    // counts below.
    ctrl.OnLeaveBattle();
    BattleCore::RandomSkillData offer;
    offer.GID = 6;
    ctrl.OnLevelSelectRandomSkill(offer, false);
    // A re-roll normally skips the queue and shows at once, so it is tried as well: the catch-up
    // check has to come before that shortcut.
    ctrl.OnLevelSelectRandomSkill(offer, true);
    EXPECT_EQ(*shown, 0);
    EXPECT_FALSE(ctrl.IsShowing());
    EXPECT_EQ(ctrl.WaitingCount(), 0u);
    driver.DestroyBattle();
}

// While the client catches up with a room that ran ahead, the delay counts the client frames up to the
// room's newest frame, not only up to those already received.
TEST_F(RelayBattleMgrTest, TheDelayCountsTheFramesUpToTheRoomsNewestFrame) {
    BattleCoreSys& driver = BattleCoreSys::Instance();
    EXPECT_EQ(driver.DelayFrameCount(), 0) << "no relay battle";
    ASSERT_TRUE(relay.StartRelayLevel(9, BattleParam{3, 0}, "127.0.0.1", server.Port(), kRelayRoom, kRelaySeq));
    ASSERT_TRUE(Pump([&] { return relay.Status == RelayBattleStatus::StatusLogined; }));
    for (int i = 0; i < 80; ++i) server.Tick();  // the room runs ahead of the client
    ASSERT_TRUE(driver.InitBattle(SampleStart(10101), BattleParam{3, 0}, false, &*relay.StartParam(), nullptr, nullptr));
    BattleCore::RelayFrameDataSet* source = relay.StartParam()->m_relaySource;
    ASSERT_NE(source, nullptr);
    ASSERT_TRUE(Pump([&driver] { return driver.IsTraceReadyStatus(); }));
    // One broadcast names the room's newest frame and carries only the first frames the client lacks.
    server.Tick();
    // Both conditions are needed: the source must know the room's newest frame and must already
    // hold some frames to run.
    ASSERT_TRUE(Pump([&] { return source->SvrFrameId == server.FrameCount() && source->FrameCountInQueue() > 0; }));
    const int32_t buff = source->ClientFrameBuffCount();
    ASSERT_GT(buff, 0);
    // Makes sure the case is a real one: if the held frames reached the newest server frame, both
    // ways of counting the delay would agree and the test would show nothing.
    ASSERT_LT(source->CurrFrameId(), server.FrameCount() * static_cast<uint32_t>(buff)) << "the frames held stop short";
    // Server frames are turned into client frames before the frames already run are taken off.
    // With 81 server frames, 4 client frames for each and 10 run, the delay would be 81 * 4 - 10 =
    // 314.
    EXPECT_EQ(driver.DelayFrameCount(),
              static_cast<int32_t>(server.FrameCount()) * buff - static_cast<int32_t>(source->ClientRunFrameId()));
    EXPECT_GT(driver.DelayFrameCount(), driver.FrameCountInQueue());
    driver.DestroyBattle();
    EXPECT_EQ(driver.DelayFrameCount(), 0);
}

TEST_F(RelayBattleMgrTest, AConnectThatCannotStartShowsNoOverlay) {
    // The empty address makes Connect fail at once, before the overlay is shown or Status leaves
    // StatusInit.
    EXPECT_FALSE(relay.StartRelayLevel(9, BattleParam{}, "", 7000, kRelayRoom, kRelaySeq));
    EXPECT_EQ(relay.Status, RelayBattleStatus::StatusInit);
    EXPECT_TRUE(waits.empty());
    EXPECT_EQ(Errors("connect relay server failed: :7000, RoomId:41, RoomSeq:2, role:90001"), 1);
}

TEST_F(RelayBattleMgrTest, AConnectTimeOutEndsTheRelayBattleWithItsDialog) {
    // A room nobody answers.
    BattleCore::testing::FakeRelayServer silent{kRelayRoom + 1, kRelaySeq, 15, {kRoleId}};
    // The client asks for room 41 while the silent server is set up for 42, and the loop below
    // never polls that server either.
    ASSERT_TRUE(relay.StartRelayLevel(9, BattleParam{}, "127.0.0.1", silent.Port(), kRelayRoom, kRelaySeq));
    // The client retries its login before it gives up.
    for (int i = 0; i < 400 && relay.IsInRelayBattle(); ++i) {
        // 400 steps of 0.1 allow 40 on the injected clock; the loop ends sooner, once the time-out
        // event takes the manager out of the relay battle.
        clock.now += 0.1f;
        relay.Update();
    }
    EXPECT_EQ(relay.Status, RelayBattleStatus::StatusLoadingErr);
    EXPECT_FALSE(relay.IsInRelayBattle());
    // Exactly one dialog, although the loop makes many updates: the error state stops the client
    // from being driven again.
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_TRUE(dialogs[0]->m_title.empty());
    EXPECT_EQ(waits.back(), -int64_t{RelayBattleMgr::kWaitUiKey});
}

TEST_F(RelayBattleMgrTest, OutsideARelayBattleTheVisualsStayVisible) {
    // Starts from false, so the check passes only if Update writes the flag itself when there is
    // no client.
    BattleVisualState::Visible = false;
    relay.Update();
    EXPECT_TRUE(BattleVisualState::Visible);
}

}  // namespace
}  // namespace KyvGame::BattleTest
