#pragma once

// The kinds of the members of the roles' feature states, as their handlers read them, so that a roles
// or seed file whose state holds a member of another kind is refused when it is read, naming the
// member, instead of breaking each request that reads it.

#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace StandIn {

// The shape of a feature's state (see kShapes in the source); null for a feature whose handlers test
// each member's kind before they read it.
const nlohmann::json* FeatureStateShape(std::string_view feature);

}  // namespace StandIn
