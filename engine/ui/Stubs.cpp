#include "engine/ui/detail/UiState.h"
namespace Engine {
struct UiRegistration { static void Controls(); static void Events(); };
void UiRegistration::Controls() {}
void UiRegistration::Events() {}
namespace detail {
void RunEventSystem() {}
void AdvanceTweens() {}
void ResetEventSystem() {}
void ResetTweens() {}
}
}
