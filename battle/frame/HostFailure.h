#pragma once

// Failures of the host's presentation callbacks: whatever they throw is caught where they are
// called, reported to the driver and logged; the battle goes on and its result does not change.

#include <string>

namespace BattleCore {

class BattleContext;

// What the exception being handled says about itself; only valid inside a catch block.
std::string CurrentExceptionText();

// The driver's ReportException and the warning "{0}||{1}".
void ReportVisualFailure(BattleContext& context, const std::string& title, const std::string& what);

}  // namespace BattleCore
