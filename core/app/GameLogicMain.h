#pragma once

#include <functional>

namespace KyvGame {

// The static entry of the game logic. ScriptApp calls Init once from the main scene's start-up, then
// the other entries from the engine's callbacks.
class GameLogicMain {
public:
    // Platform flags and frame time on every call; logging, the event bus and the logic systems once
    // per process; then the main login window (again on a later call). Always true.
    static bool Init();
    // The skill editor's start-up: the one-time part without login.
    static bool InitInSkillEditorMode();
    static void InitLog();

    static void Start();
    static void Update();
    static void LateUpdate();
    static void FixedUpdate();
    static void Destroy();
    // Stamps no frame time.
    static void OnApplicationPause(bool isPause);
    static void OnDrawGizmos() {}

    static bool IsInited() { return m_init; }
    // For tests, which share one process: the next Init starts the game logic anew.
    static void ResetForTests() { m_init = false; }

    // Creates the login system and raises ILoginUI.ShowMainLogin; the session layer installs it from
    // app/. Without it no login window is asked for.
    static void SetShowMainLogin(std::function<void()> showMainLogin);

private:
    static inline bool m_init = false;
};

}  // namespace KyvGame
