#pragma once

#include <cstdint>

namespace Engine {

// Counts Initialize calls: state tied to one engine's objects can tell that a new engine has begun.
uint64_t Generation();

}  // namespace Engine
