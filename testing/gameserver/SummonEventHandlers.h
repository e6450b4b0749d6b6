#pragma once

namespace StandIn {

class Request;

// The rate-up sale's purchases (activity 34) share the level-limited gift request 10052 with the
// welfare gifts: true when the request was this sale's and has been answered.
bool AnswerUpPoolSaleGiftBuy(Request& req);

}  // namespace StandIn
