#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace KyvGame {

// The stages a run of the client goes through, in order. Each is logged in one line when reached;
// a run that stops by itself checks that every stage was reached.
class RunStages {
public:
    enum Stage {
        StartUp,       // the start-up scene runs and its first-run unpack is done
        VersionCheck,  // the version server answered
        Update,        // the assets are up to date (installed now or already)
        MainScene,     // the main scene handed over to the game logic
        Login,         // an account is logged in
        RoleCreation,  // the role exists
        InGame,        // the role entered the game
        Battle,        // a battle plays through its HUD
        BattleEnd,     // the server ended the chapter
        Result,        // the result window shows the server's answer
        BackOnMain,    // the battle was left to the main screen
        Tour,          // every built window was opened from the main screen
        Actions,       // the player's actions were done through the windows and the server answered
        Fights,        // the challenge modes the role can enter were fought and checked by the server's replay
        kCount
    };

    static std::string_view Name(Stage stage);

    // Marks the stage reached and logs it once with the detail; false when it was reached before.
    bool Reach(Stage stage, std::string_view detail = {});
    // Called once per stage, right after it is reached (the screenshots of the run).
    void SetOnReach(std::function<void(Stage)> onReach) { m_onReach = std::move(onReach); }
    bool Reached(Stage stage) const { return m_reached[stage]; }
    // The start-up's analytics events move the stages on.
    void OnStartupEvent(std::string_view eventName, std::string_view error);
    // The mini-game build updates nothing: its files are read from the asset server as they are needed.
    void SetMiniGame(bool miniGame) { m_miniGame = miniGame; }
    // The first stage up to InGame not reached, or kCount when every one was.
    Stage FirstMissing() const;
    // The last line of a run that stopped by itself, and whether the run failed by it: a run must come
    // in game; "every stage was reached" only when it came through its fights, else the line names the
    // last stage reached and the first one not reached.
    struct Verdict {
        std::string line;
        bool failed = false;
    };
    Verdict EndOfRun() const;
    // How far the run came: "last stage reached: actions; first not reached: fights" ("no stage
    // reached; ..." before the first), or "every stage was reached".
    std::string HowFar() const;
    // The run cannot go on (a server that never answers a headless run); logged once, as an error.
    void Fail(const std::string& reason);
    const std::string& Failure() const { return m_failure; }
    // The last start-up failure ("event_fail_unpack: ..."), empty without one.
    const std::string& LastFailure() const { return m_lastFailure; }

private:
    bool m_reached[kCount] = {};
    // The check ended; it counts as answered unless a failure follows at once.
    bool m_checkEnded = false;
    bool m_miniGame = false;
    std::string m_lastFailure;
    std::string m_failure;
    std::function<void(Stage)> m_onReach;
};

}  // namespace KyvGame
