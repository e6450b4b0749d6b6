#pragma once

// The idle tour's notification, for the server's own tick: tests push it after moving the clock.

namespace StandIn {

class Request;

// The tour state of the logged-in role as of the server clock (12320).
void PushTourData(Request& req);

}  // namespace StandIn
