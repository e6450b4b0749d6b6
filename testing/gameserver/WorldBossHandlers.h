#pragma once

// What the stages' shared answers need of the world boss handlers: its activity entry in the
// challenge lists and the purchase of its battles.

#include <cstdint>

#include "protocol/schema/ChallengeTower.h"

namespace StandIn {

class Request;

inline constexpr int32_t kWorldBossChallengeId = 7;

// Appends the world boss activity with the time window given.
void FillWorldBossActivity(net::CSNotifyChallengeActivityCfg& cfg, net::CSNotifyChallengeActTime& time, int32_t openTime, int32_t endTime,
                           int32_t leftTime);
// Pushes the role's world boss state (damage, battles, awards) as at its login.
void PushWorldBossData(Request& req);
// Answers a battle purchase of the world boss; false for any other activity.
bool AnswerWorldBossBuyCount(Request& req);

}  // namespace StandIn
