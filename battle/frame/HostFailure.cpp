/*
 * Turns the exception in flight into text and passes presentation failures to the driver, then the
 * log.
 */
#include "battle/frame/HostFailure.h"

#include <exception>

#include "battle/frame/BattleContext.h"
#include "core/app/BLogger.h"

namespace BattleCore {

std::string CurrentExceptionText() {
    try {
        // Rethrows so the handlers below can match its type; with none active, this terminates the
        // program.
        throw;
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

void ReportVisualFailure(BattleContext& context, const std::string& title, const std::string& what) {
    context.Driver().ReportException(title, what);
    WukGame::BLogger::Warning("{0}||{1}", title, what);
}

}  // namespace BattleCore
