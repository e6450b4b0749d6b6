#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/SceneObject.h"

namespace KyvGame {

// The main scene's behaviour: frame rate, codec mode, services, the fixed-point tables, physics step,
// asset version and crash reporter, then the game logic through the application behaviour.
class GameMain : public Engine::Behaviour {
    ENGINE_OBJECT(GameMain, Engine::Behaviour)
public:
    static constexpr std::string_view kTypeName = "KyvGame.GameMain";
    static constexpr std::string_view kFixLibBundle = "assets_resources_config_fixlibdata_fix64lutdata.bytes.ab";

    // Hands over to the game logic; empty: ScriptApp::InitInGameMode.
    static inline std::function<void()> InitInGameMode;
    // The Android back button; the platform bridge's action.
    static inline std::function<void()> OnBackBtnClick;
    // Its type name for scene documents.
    static void RegisterType();

    // Loads the fixed-point tables; a missing or broken table goes to the crash reporter and the
    // battles stay refused (their table check fails). False then.
    static bool InitFixedLib(bool reportMissing = true);
    // The scene start's steps, at once: for a host that starts the main scene without loading it.
    static void StartInGameMode();

    // A profiling switch the scene document may set; nothing reads it.
    bool m_enableDetailGcProfile = false;

protected:
    void Start() override;
    // The escape key (the Android back button) goes to the platform bridge.
    void Update() override;
};

// The skill-editor preview's main scene: services, the fixed-point tables (without the crash report),
// the asset version, then the game logic in skill-editor mode.
class GameSkillEditorMain : public Engine::Behaviour {
    ENGINE_OBJECT(GameSkillEditorMain, Engine::Behaviour)
public:
    static inline std::function<void()> InitInSkillEditorMode;

protected:
    void Start() override;
};

// The level editor's scene: service registration only.
class LevelEditorInit : public Engine::Behaviour {
    ENGINE_OBJECT(LevelEditorInit, Engine::Behaviour)

protected:
    void Start() override;
};

}  // namespace KyvGame
