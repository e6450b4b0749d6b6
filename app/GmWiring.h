#pragma once

#include <string>

namespace KyvGame {

// The GM and developer tools' share of the client: the client GM registry as a data-centre init step,
// the console's controller, and the GM hooks of lower layers.
class LogicSysRegistry;

struct GmWiring {
    static void Install(LogicSysRegistry& systems);
    // With the run's development login services at `base`, the "testnotify" word asks their notice
    // script; without them it asks nothing.
    static void UseDevelopmentNotice(const std::string& base);
    // The console word that asks the battle check service for its flagged record files.
    static constexpr const char* kCheckBattleBinWord = "checkbattlebin";
};

}  // namespace KyvGame
