#pragma once

namespace KyvGame {

class DataCenterRegistry;
class LogicSysRegistry;

// Social's share of the data centre (mail, the ranking request) and of the application loop (the
// friend lists, the ranking cache).
struct SocialModules {
    static void Register(DataCenterRegistry& registry);
    static void RegisterLogicSystems(LogicSysRegistry& registry);
};

}  // namespace KyvGame
