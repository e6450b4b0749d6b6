/*
 * Keeps one flag per stage of a run and turns the flags into log lines and a closing verdict.
 * Reach is the one place that sets a flag, and OnStartupEvent goes through it too. Nothing here
 * enforces the order of the stages, so FirstMissing and HowFar search the flags by index. The text
 * of a start-up failure is kept beside the flags and shows up in EndOfRun when a required stage is
 * missing.
 */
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
        case Battle: return "battle";
        case BattleEnd: return "battle end";
        case Result: return "result";
        case BackOnMain: return "back on main";
        case Tour: return "tour";
        case Actions: return "actions";
        case Fights: return "fights";
        case kCount: break;
    }
    return "?";
}

bool RunStages::Reach(Stage stage, std::string_view detail) {
    if (m_reached[stage]) return false;
    // Set before the log line and the callback, so a callback that reports the same stage again
    // gets false instead of calling itself without end.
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
    if (m_onReach) m_onReach(stage);
    return true;
}

void RunStages::OnStartupEvent(std::string_view eventName, std::string_view error) {
    const bool failed = !error.empty() || eventName.find("_fail_") != std::string_view::npos;
    // The end of the check is reported also when it failed: the failure follows at once.
    if (m_checkEnded && eventName != "event_fail_check_ver") Reach(VersionCheck);
    // Cleared on each event, so the one directly after the end of the check decides.
    // event_end_check_ver followed by event_end_update_ab marks VersionCheck and then Update;
    // followed by event_fail_check_ver it marks neither, and the failure is recorded below.
    m_checkEnded = false;
    if (eventName == "event_end_unpack") {
        Engine::Debug::Log("stage start-up: first-run copy of the packaged lists done");
    } else if (eventName == "event_start_check_ver") {
        Reach(StartUp);
    } else if (eventName == "event_end_check_ver") {
        m_checkEnded = true;
    } else if (eventName == "event_end_update_ab") {
        Reach(Update, "new assets installed");
    } else if (eventName == "event_start_enter_game") {
        Reach(Update, m_miniGame ? "the mini-game's files on the asset server" : "nothing new");
    } else if (failed) {
        m_lastFailure = eventName;
        if (!error.empty()) {
            m_lastFailure += ": ";
            m_lastFailure += error;
        }
        Engine::Debug::LogWarning("start-up failed: " + m_lastFailure);
    }
}

void RunStages::Fail(const std::string& reason) {
    // The first reason stays; later ones are neither stored nor logged.
    if (!m_failure.empty()) return;
    m_failure = reason;
    Engine::Debug::LogError("run failed: " + reason);
}

RunStages::Stage RunStages::FirstMissing() const {
    // The battle's stages are logged as a run reaches them; a run is not required to finish a battle.
    for (int i = 0; i < Battle; ++i) {
        auto stage = static_cast<Stage>(i);
        if (!m_reached[stage]) return stage;
    }
    return kCount;
}

RunStages::Verdict RunStages::EndOfRun() const {
    if (Stage missing = FirstMissing(); missing != kCount) {
        std::string line = "stage not reached: " + std::string(Name(missing));
        // The latest start-up failure, which later progress does not clear.
        if (!m_lastFailure.empty()) line += " (" + m_lastFailure + ")";
        return {line, true};
    }
    return {HowFar(), false};
}

std::string RunStages::HowFar() const {
    int last = -1, first = -1;
    for (int i = 0; i < kCount; ++i) {
        // Gaps are possible: with StartUp to InGame and Tour reached, last is 11 and first is 7,
        // so the line names tour as last reached and battle as first missing.
        if (m_reached[i]) last = i;
        else if (first < 0) first = i;
    }
    if (first < 0) return "every stage was reached";
    const std::string reached = last < 0 ? std::string("no stage reached") : "last stage reached: " + std::string(Name(static_cast<Stage>(last)));
    return reached + "; first not reached: " + std::string(Name(static_cast<Stage>(first)));
}

}  // namespace KyvGame
