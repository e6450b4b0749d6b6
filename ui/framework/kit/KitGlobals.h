#pragma once

namespace WukGame {

// Returns every static of the widget kit (tables, helpers, pools, registries) to its start state.
void ResetKitGlobals();

}  // namespace WukGame
