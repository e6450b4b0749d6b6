/*
 * Gives the tween advance and reset functions empty bodies, so calling them does nothing.
 */
#include "engine/ui/detail/UiState.h"
namespace Engine {
namespace detail {
void AdvanceTweens() {}
void ResetTweens() {}
}
}
