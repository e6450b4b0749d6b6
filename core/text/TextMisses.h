#pragma once

#include <cstdint>
#include <vector>

namespace KyvGame {

// The text ids looked up and not found in the text table since start, in increasing order, so a run
// can name the rows its sample data still lacks.
std::vector<int32_t> MissingTextIds();
// Forgets them (tests).
void ClearMissingTextIds();

}  // namespace KyvGame
