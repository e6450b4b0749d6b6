#pragma once

namespace KyvGame {

// For tests, which share one process: the text table's singleton reads its table again at its next
// look-up, through the reader registered then (a test that read it without the client's tables leaves
// it as the next test expects it: not yet read).
void ReadTextsAgainForTests();

}  // namespace KyvGame
