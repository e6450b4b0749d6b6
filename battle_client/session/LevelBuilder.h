#pragma once

// The scene side of a level: the map object under the battle root, the grid root for the hero grid,
// and the map loop's four scrolling backgrounds. The map object survives a level of the same map.
// LevelMgr holds the stage-cut operations; SceneGridItem one scene object placed under a parent.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "battle_client/scene/ScrollScene.h"
#include "core/app/GameTimer.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace Engine {
class SceneObject;
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace KyvGame {

class BattleSys;

class LevelBuilder {
public:
    static constexpr const char* BossComeWarningUIPath = "UI/BossComeWarning";
    static constexpr int32_t DEFAULT_EXTRA_LAYER = 1;
    static constexpr int32_t kScrollSceneCount = 4;

    LevelBuilder();
    ~LevelBuilder();
    LevelBuilder(const LevelBuilder&) = delete;
    LevelBuilder& operator=(const LevelBuilder&) = delete;

    void Init(BattleSys* owner) { m_owner = owner; }
    void CreateLevelObj();
    Engine::SceneObject* GetMapObj() const { return m_mapObj.get(); }
    Engine::Transform* GridRoot() const { return m_gridRoot.get(); }
    uint32_t CurMapId() const { return m_curMapId; }
    // Main, down, left and right, in that order.
    void CreateScrollSceneGo();
    void ScrollSceneGoUpdate();
    void OnUpdate() { ScrollSceneGoUpdate(); }
    void DestroyScrollSceneSys();
    // The strip of a kind (0 main, 1 down, 2 left, 3 right); none until made or after its destroy.
    ScrollSceneSysBase* ScrollScene(int32_t kind) const;
    // Keeps everything when the next map is the current one.
    void OnDestroy(uint32_t nextMapId);
    void OnBossCome();
    void ResetBossWarningLayer();
    void ShowBossComeWarning() {}
    void DoShowBossComeWarning() {}
    void UpdateBossComeWarningUISize() {}
    Engine::Routine PreloadLevelDataWebGL(uint32_t mapId);
    static void AddPreloadAsset(const std::string& path);

private:
    BattleSys* m_owner = nullptr;
    uint32_t m_curMapId = 0;
    Engine::Ref<Engine::SceneObject> m_mapObj;
    Engine::Ref<Engine::Transform> m_gridRoot;
    Engine::Ref<Engine::SceneObject> m_goBossComeWarningUI;
    Engine::Ref<Engine::Transform> m_goBossComeIcon;
    Engine::Ref<Engine::SpriteRenderer> m_goBossComeWarningBG;
    Engine::Ref<Engine::SpriteRenderer> m_goBossIconImg;
    Engine::Ref<Engine::SpriteRenderer> m_goArrImg;
    float m_goBgsizeY = 0;
    std::unique_ptr<ScrollSceneSys> m_scrollSceneSys;
    std::unique_ptr<DownScrollSceneSys> m_downScrollSceneSys;
    std::unique_ptr<LeftScrollSceneSys> m_leftScrollSceneSys;
    std::unique_ptr<RightScrollSceneSys> m_rightScrollSceneSys;
};

class LevelMgr {
public:
    void Init();
    // One timer within the delay, raising the stage-cut window when due.
    void PlayWinAnim();
    void PlayCutAnim();
    void CutAudoiBGM();
    void Clear();
    bool HasWinTimer() const { return !GameTimer::IsNull(m_PlayWinAnimtimer); }

private:
    float m_battleCameraChgTime = 0;
    GameTimerHandle m_PlayWinAnimtimer;
};

class SceneGridItem {
public:
    static std::unique_ptr<SceneGridItem> Create(Engine::Transform* parent, const std::string& resPath, int32_t idx,
                                                 Engine::Vector3 localPos, Engine::Vector3 size);
    void Init(Engine::Transform* parent, const std::string& resPath, int32_t idx, Engine::Vector3 localPos,
              Engine::Vector3 size);
    static void DestroyItem(SceneGridItem* item) {
        if (item) item->Destroy();
    }
    void Destroy();

    int32_t Idx = 0;
    Engine::Ref<Engine::SceneObject> Go;
};

}  // namespace KyvGame
