/*
 * Declares the chain behind sprite-frame animation and who owns what in it. The manager holds
 * references to the loaded pools, and a clip borrows one list from a pool and keeps only a play
 * position. The agent owns the clips and the timer that drives them, and the FrameAnimator
 * component owns the agent. Control runs from component to agent to clip, while sprites arrive
 * through callbacks from the manager.
 */
#pragma once

// Sprite-frame models: one sprite renderer whose sprite is swapped frame by frame from a per-monster
// pool of sprite lists. Names and animator parameters map onto six fixed clip states.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle_client/actors/ActorAnimator.h"
#include "core/app/GameTimer.h"
#include "core/app/ILogicSys.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"

namespace Engine {
class SpriteRenderer;
}

namespace KyvGame {

// The values index the agent's clip array, so they must stay dense from 0. Max is the count, not a
// playable state; a new state has to go before it and the array must grow too.
enum class FrameMonsterAnimState : int32_t { Idle = 0, Move = 1, Die = 2, Skill_1 = 3, Appear = 4, Revival = 5, Max = 6 };

using FrameSpriteList = std::vector<Engine::Ref<Engine::Object>>;

// The sprite lists of one monster, kept on its pool template.
class FrameSpritePool : public Engine::Behaviour {
    ENGINE_OBJECT(FrameSpritePool, Engine::Behaviour)
public:
    FrameSpritePool() = default;
    FrameSpritePool(const FrameSpritePool& other) = default;
    static void RegisterType();

    // Exact, case-sensitive names; null for any other.
    const FrameSpriteList* GetSpriteList(const std::string& animName) const;
    // These two names repeat; a clip with another name plays once and holds its last frame.
    static bool IsLoop(const std::string& animName) { return animName == "run" || animName == "idle"; }
    void AddSprite(const std::string& animName, Engine::Object* sprite);
    void SortAll();
    // By the number after the last underscore of each name; names without one compare equal.
    static void SortFrame(FrameSpriteList& sprites);

    // A further list here also needs a line in RegisterType, List and SortAll, which each name the
    // lists by hand.
    FrameSpriteList Appear, Idle, Run, Death, Behit, Skill1, Skill2, Skill3, Skill4, Revival;

private:
    FrameSpriteList* List(const std::string& animName);
};

// A play position over a list it does not own. A null or empty list gives a count of 0, and
// GetNext then returns null.
class FrameClipBase {
public:
    FrameClipBase() = default;
    FrameClipBase(FrameMonsterAnimState name, const FrameSpriteList* list, bool loop)
        : m_name(name), m_sprites(list), m_cacheCount(list ? static_cast<int32_t>(list->size()) : 0), m_isLoop(loop) {}
    Engine::Object* GetNext();
    // A one-shot clip without frames counts as stopped from the start; a looping clip never does.
    bool IsStop() const { return !m_isLoop && m_index >= m_cacheCount; }
    void Leave() { m_index = 0; }
    void ToFirstFrame() { m_index = 0; }
    // Falls back to a default clip, which drops the borrowed list pointer, so GetNext returns null
    // from then on.
    void OnDestory() { *this = FrameClipBase(); }
    FrameMonsterAnimState Name() const { return m_name; }
    int32_t Index() const { return m_index; }

private:
    FrameMonsterAnimState m_name = FrameMonsterAnimState::Max;
    const FrameSpriteList* m_sprites = nullptr;
    // The frame to show next, not the one on screen; it can equal m_cacheCount after the last
    // frame.
    int32_t m_index = 0;
    int32_t m_cacheCount = 0;
    bool m_isLoop = true;
};

class FrameAnimator;

// Runs one model's animation: InitFromPool, Init, BindMonsterSpriteRender, then StartAnim. Until
// the pool arrives state changes are still recorded, and the clip of the latest state plays once
// it is there.
class FrameAnimatorAgent {
public:
    static constexpr float FRAME_INTERVAL = 0.0417f;
    static constexpr float FRAME_TIMER_INTERVAL = 0.0417f;

    ~FrameAnimatorAgent();
    void InitFromPool();
    void Init(FrameAnimator* owner, const std::string& monsterName);
    void BindMonsterSpriteRender(Engine::SpriteRenderer* renderer);
    void StartAnim();
    void PlayAnim(const std::string& animName);
    void SwitchAnim(int id, bool value);
    void SwitchAnim(int id, int value);
    void ToStateFirstFrame();
    void Destroy();
    void UpdateTimer();

    // Multiplies elapsed time, so 2 halves the wait a frame needs.
    float SpeedScale = 1;
    FrameMonsterAnimState CurState() const { return m_curState; }
    const FrameClipBase* CurClip() const;

private:
    void OnSpriteLoaded(FrameSpritePool* pool);
    void DoSwitchAnim(FrameMonsterAnimState state);
    void SetFirstFrame();

    // Checked on each tick, since the model may go away before the agent does.
    Engine::Ref<Engine::SpriteRenderer> m_monster;
    FrameAnimator* m_ownerAnimator = nullptr;
    bool m_isDestory = false;
    float m_prevFrameTime = 0;
    GameTimerHandle m_gameTimer;
    FrameMonsterAnimState m_curState = FrameMonsterAnimState::Appear;
    // Indexed by state; entries are null until the pool has loaded and again after Destroy.
    std::array<std::unique_ptr<FrameClipBase>, 6> m_animClipMap;
    // Its value is never read; only its lifetime matters, as Init's callback watches it.
    std::shared_ptr<const char> m_alive = std::make_shared<const char>(0);
};

class FrameAnimator : public ActorAnimator {
public:
    static constexpr std::string_view kCmptName = "KyvGame.FrameAnimator";
    std::string_view CmptName() const override { return kCmptName; }

    void Awake() override;
    void OnDestroy() override;
    void OnModelCreated() override;
    void OnModelShow();
    void SetBool(int id, bool value) override;
    void SetInteger(int id, int value) override;
    void PlayAnim(const std::string& animName) override;
    // Float parameters select no clip, so they are ignored.
    void SetFloat(int, float) override {}
    void SetAllAnimSpeed(float speed) override;
    void ToStateFirstFrame();
    FrameAnimatorAgent* Agent() const { return m_frameAgent.get(); }

private:
    std::unique_ptr<FrameAnimatorAgent> m_frameAgent;
};

// The loaded sprite pools by name, kept across battles until the battle is left.
class FrameSpriteManager : public BaseLogicSys<FrameSpriteManager> {
public:
    static constexpr std::string_view CONFIG_PATH = "Config/MonsterSpriteConfig";
    using PoolLoaded = std::function<void(FrameSpritePool* pool)>;

    // onDone runs before this returns if the pool is cached, otherwise when loading ends; after a
    // failed load it is not called.
    void GeFrameSpritePool(const std::string& monsterName, PoolLoaded onDone);
    void LoadSpriteInfo(const std::string& monsterName, PoolLoaded onDone);
    void ClearAllCache();
    // Counts paths being loaded, not callers: three requests for one monster give 1.
    size_t PendingCount() const { return m_actionCache.size(); }
    size_t CachedCount() const { return m_monsters.size(); }

private:
    // Keyed by the bare monster name, whereas m_actionCache is keyed by the full path under
    // CONFIG_PATH.
    std::map<std::string, Engine::Ref<FrameSpritePool>> m_monsters;
    std::map<std::string, std::vector<PoolLoaded>> m_actionCache;
};

}  // namespace KyvGame
