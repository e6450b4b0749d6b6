#pragma once

// The battle client's test fixture: a fresh engine per test, the sample config and battle tables of
// the build, a logged-in role, recorded tips and log lines, a loading screen that loads at once, and
// the session and driver back to their start state around each test. The loopback fixture adds the
// stand-in game server with its stage road and a game client connected to it.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/frame/StartLevelParam.h"
#include "core/app/LogTestSinks.h"
#include "core/events/EventOwner.h"
#include "engine/testing/EngineFixture.h"
#include "net/NetTestUtil.h"
#include "testing/gameserver/GameServerStandIn.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"
#include "ui/framework/UiTestUtil.h"

namespace net {
class CSNotifyFinChapter;
}

namespace KyvGame::BattleTest {

constexpr uint64_t kRoleId = 90001;
// The account of the loopback role.
constexpr uint32_t kUin = 30001;

// The start parameters the stand-in sends for a level: the role and its two sample heroes.
BattleCore::StartLevelParam SampleStart(uint32_t levelId);

class BattleClientFixture : public Engine::Testing::EngineFixture, public EventOwner {
protected:
    void SetUp() override;
    void TearDown() override;

    // One client frame: the engine (routines, timers), the session's update and the driver's steps.
    virtual void Frame(float dt = 1.0f / 30.0f);
    bool PumpUntil(const std::function<bool()>& done, int maxFrames = 2000, float dt = 1.0f / 30.0f);
    int Errors(const std::string& part = {}) const;
    int Warnings(const std::string& part = {}) const;

    // Plays as a player would: every hero offered is placed, every upgrade and skill offer is taken,
    // each tap before the next frame.
    void PlayLikeAPlayer();
    // A local battle of a sample level for the logged-in role with the stand-in's line-up; false when
    // the driver does not start it.
    bool StartLocalBattle(uint32_t levelId, int32_t seed = 7);
    // Battle frames one by one (the driver's step).
    void StepFrames(int count);

    std::vector<std::string> tips;
    // The player's taps waiting for the next frame.
    std::vector<std::function<void()>> taps;
    // The chapter-end notifications shown as result windows (none for a client-only end).
    std::vector<std::shared_ptr<net::CSNotifyFinChapter>> results;
    int loadingShown = 0;
    int loadFinished = 0;
    KyvGame::testing::RecordingDLogSink* sink = nullptr;
};

// The session against the stand-in game server over loopback TCP playing the game server, the role
// (with the two sample heroes) logged in: for the session's own checks, which the whole client's
// wiring would answer for itself (the loopback tests of the features run on testing/client's fixture).
class BattleLoopbackFixture : public BattleClientFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    void Frame(float dt = 1.0f / 30.0f) override;

    std::unique_ptr<StandIn::GameServerStandIn> server;
};

}  // namespace KyvGame::BattleTest
