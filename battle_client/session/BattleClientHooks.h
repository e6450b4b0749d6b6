#pragma once

// What the battle session and driver need of the battle presentation (camera, actors, drops, bullets,
// effects, scrolling maps, the random-skill queue, audio) and of the features above them (guide, GM
// console, hero roster, the entry windows of the chapter types). Those parts are built apart; each
// fills its hook when it exists. An empty hook answers as if the part were absent: no visual, no
// effect, nothing shown, false.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/player/PlayerCreateParam.h"
#include "engine/Math.h"

namespace BattleCore {
class ActorEntity;
class Entity;
class HeroEntity;
class IEntityVisual;
class RandomSkillData;
}  // namespace BattleCore

namespace ResDef {
class SkillBaseConfg;
}  // namespace ResDef

namespace Engine {
class Transform;
}  // namespace Engine

namespace KyvGame {

// One hero of the player's current fight plan.
struct PlanHero {
    uint32_t heroId = 0;
    uint32_t level = 0;
    uint32_t star = 0;
};

// A world effect as the effect system places it.
struct WorldEffectParam {
    std::string path;
    // 6 for birth effects, 9 for map effects.
    int32_t limitType = 0;
    int32_t sortLayer = 0;
    Engine::Vector3 position;
    Engine::Vector3 forward{0, 0, 1};
    float scale = 1;
    float duration = 0;
    float delayDestroy = 0;
    float showDelay = 0;
    // Created even when its kind is at its live-count limit.
    bool forceCreate = false;
};

struct BattleClientHooks {
    // Actors: the game actor of a live hero or monster entity, its release, and the entities of the
    // hero actors in the actor manager's order.
    static inline std::function<BattleCore::IEntityVisual*(int32_t typeId, BattleCore::ActorEntity& entity)> CreateActor;
    static inline std::function<void(BattleCore::IEntityVisual* visual)> DestroyActor;
    static inline std::function<std::vector<BattleCore::ActorEntity*>()> HeroActorEntities;
    // Drops: the drop-item visual of an entity (null when it is not a drop item); its release
    // destroys it, then the drop manager forgets it.
    static inline std::function<BattleCore::IEntityVisual*(BattleCore::Entity* dropEntity)> CreateDropItemVisual;
    static inline std::function<void(BattleCore::IEntityVisual* visual)> FreeDropItemVisual;
    // Bullets of the four kinds, by entity type id.
    static inline std::function<BattleCore::IEntityVisual*(int32_t typeId, BattleCore::Entity& entity)> CreateBulletVisual;
    static inline std::function<void(int32_t typeId, BattleCore::IEntityVisual* visual)> FreeBulletVisual;
    // Moves the visuals' transforms after the simulation stepped.
    static inline std::function<void()> UpdateTransformBinders;

    // Effects: an effect id (0: refused), destroy, show or hide, and marking lasting effects for
    // destruction (all of them when forced, else those flagged to go).
    static inline std::function<uint64_t(const WorldEffectParam& param)> CreateWorldPosEffect;
    // An effect that moves with `parent`; the param's position is its offset from the parent.
    static inline std::function<uint64_t(Engine::Transform* parent, const WorldEffectParam& param)> CreateEffectAttachedEntity;
    static inline std::function<void(uint64_t effectId, bool force)> DestroyEffect;
    // Drops an effect's picture at once, with no lingering end; the record ends with its lifetime.
    static inline std::function<void(uint64_t effectId)> DestroyEffectObject;
    static inline std::function<void(uint64_t effectId, bool visible)> SetEffectVisible;
    static inline std::function<void(uint64_t effectId, bool forceDestroy)> SetEffectForceDestroy;
    static inline std::function<void(bool force)> ClearDurEffect;
    static inline std::function<void()> ClearFrameSpriteCache;

    // The random-skill choice queue: an offer to show or queue, and a sent choice.
    static inline std::function<void(const BattleCore::RandomSkillData& offer, bool isReRand)> OnLevelSelectRandomSkill;
    static inline std::function<void(uint32_t gid, uint32_t index, uint8_t type)> OnSendSelectSkillCmd;

    // Audio: mutes (true) or unmutes the music; opens or closes the sound effects and stops or
    // restarts the UI effects.
    static inline std::function<void(bool stop)> StopOrStartAllBgm;
    static inline std::function<void(bool open)> SetSoundEffectOpen;

    // The battle screens: lets go of every hold on the battle's pause (the battle left, ended or
    // replaced, the role logged out).
    static inline std::function<void()> ReleaseBattlePauses;

    // The guide: clears its battle-drop flag; whether a guide runs; breaks the running one.
    static inline std::function<void()> ClearGuideBattleDropFlag;
    static inline std::function<bool()> IsGuideRunning;
    static inline std::function<void()> BreakGuide;

    // GM: the switch that saves finished battles as record files (empty: off), and the console text.
    static inline std::function<bool()> SaveBattleRecord;
    static inline std::function<void(const std::string& text)> ShowGmText;
    // Uploads the open client log file after a failed replay check.
    static inline std::function<void()> UploadBattleLog;

    // The hero roster: the current fight plan's heroes in slot order (empty slots left out).
    static inline std::function<std::vector<PlanHero>()> CurPlanHeroes;
    // The in-battle hero choice windows.
    static inline std::function<void(const std::vector<BattleCore::HeroBaseData>& heroes, bool isMain)>
        ShowSelectBattleHero;
    static inline std::function<void(const std::vector<BattleCore::HeroEntity*>& heroes)> ShowUpgradeBattleHero;

    // The client skill table (a skill's base row) and the clip paths of a sound's audio entity, for
    // the battle's asset pre-cache.
    static inline std::function<const ResDef::SkillBaseConfg*(uint32_t skillId)> GetSkillBaseConfig;
    static inline std::function<std::vector<std::string>(int32_t soundId)> GetSoundClipPaths;

    // The entry window of a chapter type after a battle (2 world boss, 3 resource levels, 4 climb
    // tower, 5 elite, 6 daily challenge).
    static inline std::function<void(int32_t chapterType)> ShowChapterEntryWindow;

    // The names of the hooks still empty.
    static std::vector<std::string> DefaultNames();
    // Empties every hook (tests).
    static void ResetAll();
};

}  // namespace KyvGame
