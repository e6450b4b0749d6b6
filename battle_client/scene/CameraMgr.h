#pragma once

#include <memory>
#include <string_view>

#include "core/app/ILogicSys.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/media/Animation.h"
#include "engine/media/Camera.h"

namespace KyvGame {

// The battle's orthographic camera over the battle plane: base size from the screen shape, the map
// size of the view, shown with the battle, and timed size and height moves on scaled time.
class CameraMgr {
public:
    static constexpr float DefaultCameraSize = 6.67f;
    static constexpr const char* kRootName = "CameraRoot";

    CameraMgr();
    ~CameraMgr();
    CameraMgr(const CameraMgr&) = delete;
    CameraMgr& operator=(const CameraMgr&) = delete;

    static float BaseCameraSize() { return s_baseCameraSize; }
    static void SetBaseCameraSize(float size) { s_baseCameraSize = size; }

    void Init(Engine::SceneObject* root);
    Engine::SceneObject* Root() const { return m_go.get(); }
    Engine::Transform* CameraTrans() const { return m_trans.get(); }
    Engine::Camera* Cam() const { return m_cam.get(); }

    void RefreshBaseCameraSize();
    void OnDesignSceneChange() { RefreshBaseCameraSize(); }
    void RefreshInit();
    void SetOrthographicSize(float val, float dur);
    void SetPosY(float val, float dur);
    void OnEnterBattle();
    void OnLeaveBattle();
    float GetScreenWidth() const { return m_width; }
    float GetScreenHeight() const { return m_height; }
    Engine::Vector2 GetMapSize(bool isHeight);
    void UpdateCamera();

    float BeginTime() const { return m_beginTime; }
    float TargetSize() const { return m_targetSize; }

    // The battle's camera, made on first use from the scene object "CameraRoot"; null without one.
    static CameraMgr* Battle();
    // Makes the battle's camera over the scene's "CameraRoot", also when the scene has none (its map
    // size then follows the screen), and keeps it.
    static CameraMgr& InitBattle();
    // Forgets the battle's camera and the base size (tests, a new scene).
    static void ResetBattle();

private:
    static inline float s_baseCameraSize = DefaultCameraSize;

    Engine::Ref<Engine::SceneObject> m_go;
    Engine::Ref<Engine::Transform> m_trans;
    Engine::Ref<Engine::Camera> m_cam;
    Engine::Ref<Engine::Animator> m_ani;
    float m_beginSize = 0, m_targetSize = 0;
    float m_beginTime = -1;
    float m_dur = -1;
    float m_durPos = -1;
    // The height move keeps its own start time and starts from the camera's height.
    float m_beginTimePos = -1;
    float m_beginPosY = 0, m_targetPosY = 0;
    float m_initWidth = 0, m_initHeight = 0, m_width = 0, m_height = 0;
    bool m_listening = false;
};

// Advances the battle camera's moves once per frame, after the frame's updates.
class CameraFirstLateUpdate : public BaseLogicSys<CameraFirstLateUpdate> {
public:
    static constexpr std::string_view kSysName = "CameraFirstLateUpdate";
    void OnLateUpdate() override;
};

}  // namespace KyvGame
