#include "app/RunStages.h"

#include "engine/Debug.h"

namespace KyvGame {

std::string_view RunStages::Name(Stage stage) {
    switch (stage) {
        case StartUp: return "start-up";
        case VersionCheck: return "version check";
        case Update: return "update";
        case MainScene: return "main scene";
        case Login: return "login";
        case RoleCreation: return "role creation";
        case InGame: return "in game";
        case kCount: break;
    }
    return "?";
}

bool RunStages::Reach(Stage stage, std::string_view detail) {
    if (m_reached[stage]) return false;
    m_reached[stage] = true;
    std::string line = "stage ";
    line += Name(stage);
    line += ": reached";
    if (!detail.empty()) {
        line += " (";
        line += detail;
        line += ")";
    }
    Engine::Debug::Log(line);
    return true;
}

void RunStages::OnStartupEvent(std::string_view eventName, std::string_view error) {
    if (eventName == "event_startup" && error.empty()) {
        Reach(StartUp);
    } else if (eventName == "event_end_unpack") {
        Engine::Debug::Log("stage start-up: first-run copy of the packaged lists done");
    } else if (eventName == "event_end_check_ver") {
        Reach(VersionCheck);
    } else if (eventName == "event_end_update_ab") {
        Reach(Update, "new assets installed");
    } else if (eventName == "event_start_enter_game") {
        Reach(Update, "nothing new");
    } else if (!error.empty() || eventName.find("_fail_") != std::string_view::npos) {
        std::string line = "start-up failed: ";
        line += eventName;
        if (!error.empty()) {
            line += ": ";
            line += error;
        }
        Engine::Debug::LogWarning(line);
    }
}

RunStages::Stage RunStages::FirstMissing() const {
    for (int i = 0; i < kCount; ++i) {
        auto stage = static_cast<Stage>(i);
        if (!m_reached[stage]) return stage;
    }
    return kCount;
}

}  // namespace KyvGame
