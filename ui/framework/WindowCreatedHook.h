#pragma once

#include <functional>

namespace KyvGame {

class UIWindow;

// Told of every window whose creation succeeded, sync or async, right after it (the pictures of a run);
// null for nobody.
std::function<void(UIWindow*)>& WindowCreatedHook();

}  // namespace KyvGame
