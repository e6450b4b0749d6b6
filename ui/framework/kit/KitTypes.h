#pragma once

namespace WukGame {

// Registers the widget kit's components under their document names, so templates can hold them.
// Safe to call more than once.
void RegisterKitTypes();

}  // namespace WukGame
