#include "battle/config/ResBinUtil.h"

#include <string>

#include "core/app/BLogger.h"

namespace BattleCore {

using WukGame::BLogger;

// The text is data: it is written as it stands, not as a format.
void ResBinUtil::Report(const std::string& message) { BLogger::Error("{0}", message); }

}  // namespace BattleCore
