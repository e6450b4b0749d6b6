#pragma once

// What the stages' shared answers need of the elite and resource-level handlers: their activity
// entries in the challenge lists, and the purchase of their attempts.

#include <cstdint>

#include "protocol/schema/ChallengeTower.h"

namespace StandIn {

class Request;

inline constexpr int32_t kEliteChallengeId = 5;
inline constexpr int32_t kResGroupId = 3;

// Appends the elite activity, the resource-level group and its tabs, each with the time window given.
void FillSweepActivities(net::CSNotifyChallengeActivityCfg& cfg, net::CSNotifyChallengeActTime& time, int32_t openTime, int32_t endTime,
                         int32_t leftTime);
// Pushes the role's elite battles and purchases of the day (as after a change made elsewhere).
void PushEliteCounters(Request& req);
// Answers an attempt purchase of those activities; false for any other activity.
bool AnswerSweepBuyCount(Request& req);
// Answers a sweep of today's daily challenge level (the stages' handlers own its state); false for
// any other level.
bool AnswerDailySweep(Request& req);

}  // namespace StandIn
