#pragma once

namespace KyvGame {

// The GM and developer tools' share of the client: the client GM registry as a data-centre init step,
// the console's controller, and the GM hooks of lower layers.
class LogicSysRegistry;

struct GmWiring {
    static void Install(LogicSysRegistry& systems);
};

}  // namespace KyvGame
