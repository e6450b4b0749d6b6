#pragma once

#include <cstdint>
#include <memory>

#include "battle/schema/FrameCmd.h"

namespace BattleCore {

// A new command of a type, its payload member created (none for a type without one).
std::unique_ptr<BattleFrameCmd> BuildFrameCmdData(FrameCmdType cmdType);

// Whether the command carries the payload member its type selects (a type without a payload
// record counts as carrying it).
bool HasFrameCmdPayload(const BattleFrameCmd& cmd);

// The bytes an unpack of this command must have consumed: the type byte and its payload (a text's
// length field, its bytes and the terminator). Readers compare it with what they consumed, because
// a number read past the end of the data reads as 0 without failing.
int32_t FrameCmdReadSize(const BattleFrameCmd& cmd);

}  // namespace BattleCore
