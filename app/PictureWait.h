#pragma once

#include "app/Screenshots.h"

namespace KyvGame {

class UIWindow;

// What a window's picture waits for beyond its lists ("gameclient --screenshots"): contents that come
// one after another over its first frames (the drawn hero shown after its entrance, the draw summary's
// cards), and the answers it asked for when it opened (a ranking), so that two runs picture the window
// in the same state whatever the server's latency.
bool PictureWaits(const UIWindow& window);

// Whether the screen as a whole has come to what a picture of it should show: no shown window waits
// as above, the top one has loaded and is no draw's animation (which hands over to what was drawn
// by itself), and its lists have their cells and stay the same for a few frames. For the picture
// after a player's action, which the action's answer may still be bringing in.
Screenshots::Settled ScreenSettled();

}  // namespace KyvGame
