#pragma once

// Level of detail: two level stores (the engine's, read by LodBehaviour, and the scene's LodMgr, which
// publishes its level for LodBehaviourEx and pushes changes to every LOD behaviour in the scene), the
// detail switches templates carry, a few data-only template components and the editor's lighting hook.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/Singleton.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"

namespace KyvGame {

enum class LodLevel : int32_t { LowLevel = 0, MediumLevel = 1, HighLevel = 2 };
enum class EngineLodLevel : int32_t { InvalLevel = -1, LowLevel = 0, MediumLevel = 1, HighLevel = 2 };

class EngineLodMgr : public Singleton<EngineLodMgr> {
public:
    EngineLodLevel LodLevel() const { return m_lodLevel; }
    void SetLodLevel(EngineLodLevel level) { m_lodLevel = level; }

private:
    EngineLodLevel m_lodLevel = EngineLodLevel::LowLevel;
};

// The level published for LodBehaviourEx; low until a LodMgr sets it.
struct LodTestClass {
    static inline LodLevel level = LodLevel::LowLevel;
};

// Shows or hides every listed object that still exists.
void ShowLodObjects(const std::vector<Engine::Ref<Engine::SceneObject>>& objects, bool show);

class LodBehaviour : public Engine::Behaviour {
    ENGINE_OBJECT(LodBehaviour, Engine::Behaviour)
public:
    LodBehaviour() = default;
    LodBehaviour(const LodBehaviour& other) = default;
    void Awake() override { OnLodLevelChg(); }
    void OnEnable() override;
    EngineLodLevel GetLodlevel() const { return EngineLodMgr::Instance().LodLevel(); }
    void OnLodLevelChg();
    void ShowMediemObjects(bool show) { ShowLodObjects(m_mediemObjects, show); }
    void ShowHighObjects(bool show) { ShowLodObjects(m_highObjects, show); }

    std::vector<Engine::Ref<Engine::SceneObject>> m_mediemObjects;
    std::vector<Engine::Ref<Engine::SceneObject>> m_highObjects;
    EngineLodLevel m_currLodLevel = EngineLodLevel::InvalLevel;
};

class LodBehaviourEx : public Engine::Behaviour {
    ENGINE_OBJECT(LodBehaviourEx, Engine::Behaviour)
public:
    LodBehaviourEx() = default;
    LodBehaviourEx(const LodBehaviourEx& other) = default;
    void OnEnable() override { OnLodLevelChg(); }
    void OnLodLevelChg();
    void ShowLowObjects(bool show) { ShowLodObjects(m_lowSceneObjects, show); }
    void ShowMediemObjects(bool show) { ShowLodObjects(m_mediemObjects, show); }
    void ShowHighObjects(bool show) { ShowLodObjects(m_highObjects, show); }

    std::vector<Engine::Ref<Engine::SceneObject>> m_lowSceneObjects;
    std::vector<Engine::Ref<Engine::SceneObject>> m_mediemObjects;
    std::vector<Engine::Ref<Engine::SceneObject>> m_highObjects;
};

class LodTest : public Engine::Behaviour {
    ENGINE_OBJECT(LodTest, Engine::Behaviour)
public:
    LodTest() = default;
    LodTest(const LodTest& other) = default;
};

class MainLightData : public Engine::Behaviour {
    ENGINE_OBJECT(MainLightData, Engine::Behaviour)
public:
    MainLightData() = default;
    MainLightData(const MainLightData& other) = default;
};

enum class SceneGroupType : int32_t { GroupStaticBatch = 0, GroupStream = 1 };

class SceneGroupConfig : public Engine::Behaviour {
    ENGINE_OBJECT(SceneGroupConfig, Engine::Behaviour)
public:
    SceneGroupConfig() = default;
    SceneGroupConfig(const SceneGroupConfig& other) = default;
    int32_t m_groupType = 0;
    float m_streamDistance = 0;
    float m_visibleDistance = 0;
};

// The scene's level store. Only one exists; Instance makes it on first need.
class LodMgr : public Engine::Behaviour {
    ENGINE_OBJECT(LodMgr, Engine::Behaviour)
public:
    LodMgr() = default;
    LodMgr(const LodMgr& other) = default;
    static LodMgr* Instance();
    void Awake() override;
    void OnDestroy() override;
    LodLevel GetLodLevel() const { return m_lodLevel; }
    // Publishes the level; a changed level refreshes every LOD behaviour of the loaded scenes.
    void SetLodLevel(LodLevel level);
    int MaxEffectNum() const;

private:
    LodLevel m_lodLevel = LodLevel::HighLevel;
    static inline Engine::Ref<LodMgr> s_instance;
};

class ActorLightEditorMgr : public Singleton<ActorLightEditorMgr> {
public:
    void RegEditorChangeEnvLight(std::function<void(const std::string&)> action) {
        m_editorChangeEnvLight = std::move(action);
    }
    void RegEditorChangeMainLight(std::function<void(Engine::Vector4)> action) {
        m_editorChangeMainLight = std::move(action);
    }
    void EditorStartChangeEnvLight(const std::string& envLightPath) {
        if (m_editorChangeEnvLight) m_editorChangeEnvLight(envLightPath);
    }
    void EditorStartChangeMainLight(Engine::Vector3 mainLight) {
        if (m_editorChangeMainLight) m_editorChangeMainLight(Engine::Vector4(mainLight.x, mainLight.y, mainLight.z, 0));
    }

private:
    std::function<void(const std::string&)> m_editorChangeEnvLight;
    std::function<void(Engine::Vector4)> m_editorChangeMainLight;
};

// The engine types of the level-of-detail components, for templates (once per process).
void RegisterLodTypes();

}  // namespace KyvGame
