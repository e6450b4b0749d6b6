#pragma once

// The world effects that belong to the map: each monster's birth effect, the map's scene effects and
// its atmosphere effect. The kept ones go when the battle is left to the main screen.

#include <cstdint>

#include "core/app/GameTimer.h"

namespace BattleCore {
struct EntityVisualMonsterBronParam;
}

namespace ResDef {
class CommonEffectConfig;
class LevelMapConfig;
}  // namespace ResDef

namespace KyvGame {

class BattleSys;

class BattleMapEffMgr {
public:
    static constexpr int32_t kBronEffectLimit = 6;
    static constexpr int32_t kMapEffectLimit = 9;

    void Init(BattleSys* owner);
    void DisPlayMonsterBronEffect(const BattleCore::EntityVisualMonsterBronParam& param);
    void DisplayMapSceneItemEffect();
    void DisplayStageSceneItemEffect(bool isShow);
    void DisplayHomeSceneItemEffect(bool isShow);
    void DisplayMapAtmosphereEffect();
    void StopMapAtmosphereEffect();
    // Nothing sets the gate explosion's config, so this does nothing as built.
    void DisPlayGateBoomEffect();
    void Destroy();

    uint64_t MapAtmosphereEffectID() const { return m_mapAtmosphereEffectID; }

private:
    uint64_t ShowItemEffect(uint64_t& effectId, int32_t index, bool isShow);

    BattleSys* m_owner = nullptr;
    GameTimerHandle m_disPlayGateBoomEffectTimer;
    uint64_t m_mapAtmosphereEffectID = 0;
    const ResDef::CommonEffectConfig* m_mapAtmosphereEffcfg = nullptr;
    const ResDef::CommonEffectConfig* m_playGateBoomEffcfg = nullptr;
    float m_attleFinCameraMoveHomeTime = 0;
    uint64_t m_mapSceneItemEffectID = 0;
    uint64_t m_mapStageItemEffectID = 0;
    uint64_t m_mapHomeItemEffectID = 0;
    const ResDef::LevelMapConfig* m_mapCfg = nullptr;
};

}  // namespace KyvGame
