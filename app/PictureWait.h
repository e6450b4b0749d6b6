#pragma once

namespace KyvGame {

class UIWindow;

// What a window's picture waits for beyond its lists ("gameclient --screenshots"): contents that come
// one after another over its first frames (the drawn hero shown after its entrance, the draw summary's
// cards), and the answers it asked for when it opened (a ranking), so that two runs picture the window
// in the same state whatever the server's latency.
bool PictureWaits(const UIWindow& window);

}  // namespace KyvGame
