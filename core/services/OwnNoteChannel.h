#pragma once

#include <string>

namespace WukGame {

// The build config's "own_note_channel": the platform name of the one channel whose login screen
// shows its own bottom note; empty in builds without one. Read with the rest of the build config.
std::string& OwnNoteChannel();

}  // namespace WukGame
