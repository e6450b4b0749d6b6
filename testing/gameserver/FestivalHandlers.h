#pragma once

namespace StandIn {

class Request;

// The festival's limited gifts (activity 50) share the level-limited gift request 10052 with the
// welfare gifts: true when the request was the festival's and has been answered.
bool AnswerFestLimitGiftBuy(Request& req);

}  // namespace StandIn
