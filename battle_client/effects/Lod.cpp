/*
 * Turns a detail level into objects switched on or off. LodMgr::SetLodLevel publishes the level,
 * then calls OnLodLevelChg on the behaviours it finds; LodBehaviourEx reads that published level,
 * while LodBehaviour reads the engine's store again. Behaviours also refresh themselves when
 * enabled, so those that appear later pick up the current level.
 */
#include "battle_client/effects/Lod.h"

#include "engine/Fields.h"
#include "engine/Scene.h"

namespace KyvGame {

namespace {

// Every component T of the loaded scenes, inactive objects included.
template <class T>
std::vector<T*> SceneComponents() {
    // The list is complete before a caller uses it, so switching objects on or off doesn't happen
    // in the middle of the walk.
    std::vector<T*> out;
    auto collect = [&out](Engine::Scene* scene) {
        if (scene == nullptr) return;
        for (Engine::SceneObject* root : scene->GetRootObjects()) {
            root->VisitPreOrder(true, [&out](const Engine::SceneObject* o) {
                for (T* c : o->GetComponents<T>()) out.push_back(c);
                return true;
            });
        }
    };
    collect(Engine::SceneManager::GetActiveScene());
    collect(Engine::SceneManager::dontDestroyOnLoadScene());
    return out;
}

}  // namespace

void ShowLodObjects(const std::vector<Engine::Ref<Engine::SceneObject>>& objects, bool show) {
    for (const auto& ref : objects) {
        if (Engine::SceneObject* go = ref.get()) go->SetActive(show);
    }
}

void LodBehaviour::OnEnable() {
    // Awake has already applied a level; this catches a change of the engine's level made since
    // then.
    if (m_currLodLevel != GetLodlevel()) OnLodLevelChg();
}

void LodBehaviour::OnLodLevelChg() {
    m_currLodLevel = GetLodlevel();
    // Medium objects show at medium and high, and stay hidden at low and at the invalid level -1.
    ShowMediemObjects(static_cast<int32_t>(m_currLodLevel) > 0);
    // The templates are authored with their high objects off at every level.
    ShowHighObjects(false);
}

// Exactly one of the three sets shows: level 1 shows the medium objects and hides the low and high
// ones.
void LodBehaviourEx::OnLodLevelChg() {
    const int32_t level = static_cast<int32_t>(LodTestClass::level);
    ShowLowObjects(level < 1);
    ShowMediemObjects(level == 1);
    ShowHighObjects(level >= 2);
}

LodMgr* LodMgr::Instance() {
    // The reference turns empty when the manager is gone, and the next call then makes a new one.
    if (LodMgr* mgr = s_instance.get()) return mgr;
    Engine::SceneObject* go = Engine::SceneObject::Create("LodMgr");
    LodMgr* mgr = go->AddComponent<LodMgr>();
    go->AddComponent<LodTest>();
    s_instance = mgr;
    return mgr;
}

void LodMgr::Awake() {
    // The first manager to wake takes the slot, so one placed in a scene serves as the instance. A
    // later one does not replace it.
    if (!s_instance) s_instance = this;
    SetLodLevel(LodLevel::HighLevel);
}

void LodMgr::OnDestroy() {
    // Only the current holder empties the slot; destroying a second manager leaves it alone.
    if (s_instance.get() == this) s_instance = nullptr;
}

void LodMgr::SetLodLevel(LodLevel level) {
    // Published before the comparison because m_lodLevel starts high while the published level
    // starts low; returning first would leave it low. It must also precede the loops, where
    // LodBehaviourEx reads it.
    LodTestClass::level = level;
    if (level == m_lodLevel) return;
    m_lodLevel = level;
    for (LodBehaviour* b : SceneComponents<LodBehaviour>()) b->OnLodLevelChg();
    for (LodBehaviourEx* b : SceneComponents<LodBehaviourEx>()) b->OnLodLevelChg();
}

int LodMgr::MaxEffectNum() const {
    switch (m_lodLevel) {
        case LodLevel::HighLevel:
            return 16;
        case LodLevel::MediumLevel:
            return 10;
        // Low and any unknown level share the smallest limit.
        default:
            return 6;
    }
}

void RegisterLodTypes() {
    // The static's initializer runs once, so repeated calls register nothing twice.
    static const bool registered = [] {
        Engine::RegisterType<LodBehaviour>("KyvGame.LodBehaviour")
            .Field("m_mediemObjects", &LodBehaviour::m_mediemObjects)
            .Field("m_highObjects", &LodBehaviour::m_highObjects);
        Engine::RegisterType<LodBehaviourEx>("KyvGame.LodBehaviourEx")
            .Field("m_lowSceneObjects", &LodBehaviourEx::m_lowSceneObjects)
            .Field("m_mediemObjects", &LodBehaviourEx::m_mediemObjects)
            .Field("m_highObjects", &LodBehaviourEx::m_highObjects);
        Engine::RegisterType<LodMgr>("KyvGame.LodMgr");
        Engine::RegisterType<LodTest>("KyvGame.LodTest");
        Engine::RegisterType<MainLightData>("KyvGame.MainLightData");
        Engine::RegisterType<SceneGroupConfig>("KyvGame.SceneGroupConfig")
            .Field("m_groupType", &SceneGroupConfig::m_groupType)
            .Field("m_streamDistance", &SceneGroupConfig::m_streamDistance)
            .Field("m_visibleDistance", &SceneGroupConfig::m_visibleDistance);
        return true;
    }();
    (void)registered;
}

}  // namespace KyvGame
