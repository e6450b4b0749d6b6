#pragma once

#include <string>

namespace KyvGame {

// The calling thread's stack, one frame a line, for assertion messages.
std::string CurrentStackTrace();

}  // namespace KyvGame
