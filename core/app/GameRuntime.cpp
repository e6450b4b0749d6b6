/*
 * Answers questions about run mode, device and render layers. Support for multiple render targets
 * and the layer indices are kept after the first question, while instancing and blur ask the
 * engine's device profile each time.
 */
#include "core/app/GameRuntime.h"

#include <utility>

#include "core/util/WukPlatform.h"
#include "engine/Application.h"

namespace KyvGame {

void GameRuntime::SetIsSkillEditor(bool value) {
    m_isSkillEditor = value && WukPlatform::IsEditorPlatform();
}

bool GameSystemInfo::IsSupportMRT() {
    if (!mIsSupportMRTValid) {
        const Engine::DeviceProfile& device = Engine::SystemInfo::device();
        // All three conditions must hold: level 50 with four targets but no instancing still gives
        // false.
        mIsSupportMRT =
            device.graphicsShaderLevel >= 30 && device.supportedRenderTargetCount >= 2 && device.supportsInstancing;
        mIsSupportMRTValid = true;
    }
    return mIsSupportMRT;
}

bool GameSystemInfo::IsSupportsInstancing() {
    return Engine::SystemInfo::device().supportsInstancing;
}

bool GameSystemInfo::IsSupportBlur() {
    return Engine::SystemInfo::device().supportsImageEffects;
}

// LayerId is declared before m_name and so is initialised first; the lookup reads the name before
// it is moved away.
LayerCache::LayerCache(std::string name) : LayerId(Engine::LayerMask::NameToLayer(name)), m_name(std::move(name)) {}

struct GameLayer::Caches {
    LayerCache m_default{"Default"};
    LayerCache m_effect{"Effect"};
    LayerCache m_actorAtk{"Actor_Atk"};
    LayerCache m_uiActor{"UI_Actor"};
};

const GameLayer::Caches& GameLayer::Get() {
    // All four layers are looked up together on the first call to any getter.
    static const Caches caches;
    return caches;
}

int GameLayer::DefaultLayer() {
    return Get().m_default.LayerId;
}
int GameLayer::EffectLayer() {
    return Get().m_effect.LayerId;
}
int GameLayer::ActorAtkLayer() {
    return Get().m_actorAtk.LayerId;
}
int GameLayer::UIActorLayer() {
    return Get().m_uiActor.LayerId;
}

}  // namespace KyvGame
