#pragma once

// Short effects on a layer just above the battle HUD: a drop that flies from a point to a widget and
// reports its arrival, and a half-second burst. Effects are limited per effect id and pooled.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/app/GameTimer.h"
#include "core/app/MemPool.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"

namespace Engine {
class Canvas;
}
namespace WukGame {
class IParticleTargetMove;
class UIEffectGo;
class UIEffectSortingLayer;
}  // namespace WukGame

namespace KyvGame {

class DropItems : public IMemPoolObject {
public:
    static constexpr const char* DropItemPath = "UI/DropItem";

    ~DropItems() override;
    void InitFromPool() override {}
    // Back to the pool: hidden with its effect, its timer stopped.
    void Destroy() override;
    // Takes the scene object on first use and shows it.
    bool Take();
    void DestroyEffect();

    Engine::Ref<Engine::SceneObject> m_go;
    Engine::Ref<Engine::Transform> m_tfEffect;
    Engine::Ref<WukGame::UIEffectSortingLayer> m_EffectSortingLayer;
    std::shared_ptr<WukGame::UIEffectGo> m_goEff;
    WukGame::IParticleTargetMove* m_particleTargetMove = nullptr;
    uint32_t m_curId = 0;
    std::function<void()> m_action;
    Engine::Vector3 m_initPos;
    ScopedGameTimer m_timer;
};

class ResBoomEff : public DropItems {};

class DropItemsCtrl {
public:
    static constexpr float kBoomTime = 0.5f;

    static int32_t MaxCount();
    // The drop object, or null when refused (the callback then runs at once).
    static DropItems* CreateDropActorDieResEff(uint32_t effectId, const Engine::Vector3& start, Engine::Transform* target,
                                               std::function<void()> onArrive);
    static void CreateResBoomEff(const Engine::Vector3& position, uint32_t effectId);
    static void Destroy();
    static Engine::Transform* DropItemRoot();
    static size_t RunningCount(uint32_t effectId);

private:
    static bool IsRunning(uint32_t effectId, const DropItems* item);
    static void Recycle(uint32_t effectId, DropItems* item);

    static inline Engine::Ref<Engine::SceneObject> m_dropItemRootRoot;
    static inline Engine::Ref<Engine::Canvas> m_rootCanvas;
    static inline std::map<uint32_t, std::vector<std::unique_ptr<DropItems>>> m_dicDropTips;
};

}  // namespace KyvGame
