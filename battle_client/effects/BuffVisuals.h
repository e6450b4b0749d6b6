#pragma once

// The buffs an actor shows: the control states the simulation sets (frozen, invisible, stun), the
// looping effects of every buff it carries with their end effects, their behaviour across death and
// revival and across the actor's visibility, and a hero's damage links.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "battle_client/actors/ActorCmpt.h"
#include "battle_client/actors/ActorDisplayCmpt.h"
#include "battle_client/actors/GameActor.h"
#include "core/app/MemPool.h"

namespace BattleCore {
class BufferItem;
}

namespace ResDef {
class BuffVisualConfig;
class BuffEffectDef;
}  // namespace ResDef

namespace KyvGame {

class BuffStateVisual {
public:
    BuffStateVisual(int32_t stateId, GameActor* owner) : m_buffStateId(stateId), m_ownActor(owner) {}
    virtual ~BuffStateVisual() = default;
    void Enter(float param);
    void Leave();
    void Destroy() { OnDestroy(); }
    bool Running() const { return m_running; }

protected:
    virtual void OnEnter(float /*param*/) {}
    virtual void OnLeave() {}
    virtual void OnDestroy() {}
    int32_t m_buffStateId;
    bool m_running = false;
    GameActorRef m_ownActor;
};

class BuffStateStunVisual final : public BuffStateVisual {
public:
    using BuffStateVisual::BuffStateVisual;
};

class BuffStateFrozenVisual final : public BuffStateVisual {
public:
    using BuffStateVisual::BuffStateVisual;

protected:
    void OnEnter(float param) override;
    void OnLeave() override;
    void OnDestroy() override { OnLeave(); }
};

// The fade is a tween of the model's alpha.
class BuffStateInvisibleVisual final : public BuffStateVisual {
public:
    using BuffStateVisual::BuffStateVisual;
    ~BuffStateInvisibleVisual() override { StopFade(); }
    float GradientTime() const { return m_gradientTime; }
    bool Fading() const { return m_tweenId != 0; }

protected:
    void OnEnter(float param) override;
    void OnLeave() override;
    void OnDestroy() override;

private:
    void Fade(float from, float to, bool showBuffsAtStart);
    void StopFade();
    float m_gradientTime = 0;
    // The running fade's tween id; 0 when none runs.
    uint64_t m_tweenId = 0;
};

class BuffStateVisualCmpt : public ActorCmptOf<BuffStateVisualCmpt> {
public:
    static constexpr std::string_view kCmptName = "KyvGame.BuffStateVisualCmpt";
    static constexpr int32_t BUFF_STATE_MAX = 25;
    void Awake() override;
    void OnDestroy() override;
    void SetState(int32_t stateId, float param);
    void ClrState(int32_t stateId);
    bool IsStateSet(int32_t stateId) const;
    BuffStateVisual* StateVisual(int32_t stateId) const;

private:
    void OnBuffStateChange(int32_t eventId);
    std::array<std::unique_ptr<BuffStateVisual>, BUFF_STATE_MAX> m_allState;
    std::array<bool, BUFF_STATE_MAX> m_allStateSet{};
};

class BuffVisualItem : public IMemPoolObject {
public:
    void InitFromPool() override;
    void Destroy() override;
    void CreateBuffVisualEffect(int32_t buffId, GameActor* ownActor, const ResDef::BuffVisualConfig* visualConfig);
    void ReloadBuffEffect();
    void DestroyBuffEffect();
    void CreateBuffEndEffect();
    void SetVisible(bool visible);
    void Show(bool show);
    static uint64_t CreateBuffEffect(GameActor* actor, const ResDef::BuffEffectDef& def);

    int32_t BuffID() const { return m_buffID; }
    const ResDef::BuffVisualConfig* VisualConfig() const { return m_visualConfig; }
    const std::vector<uint64_t>& EffectList() const { return m_effectList; }
    const std::vector<uint64_t>& AllEffects() const { return m_allBuffEffectList; }

private:
    const ResDef::BuffVisualConfig* m_visualConfig = nullptr;
    int32_t m_buffID = 0;
    std::vector<uint64_t> m_effectList;
    bool m_visible = true;
    GameActorRef m_ownActor;
    std::vector<uint64_t> m_allBuffEffectList;
};

class BuffVisualCmpt : public ActorCmptOf<BuffVisualCmpt> {
public:
    static constexpr std::string_view kCmptName = "KyvGame.BuffVisualCmpt";
    void Awake() override;
    void OnDestroy() override { DestroyAllBuffVisul(); }
    void ShowAllBuff(bool show);
    void SetAllBuffVisiable(bool visible);
    void AddBuffDispEffect(int32_t buffId);
    void RmvBuffDispEffect(int32_t buffId);
    void DestroyAllBuffVisul();
    // A plain looping effect on the actor (scale 1, over the actor); nothing calls it.
    static uint64_t CreateBuffEffect(GameActor* gameActor, const ResDef::BuffEffectDef& effect);
    const std::vector<std::unique_ptr<BuffVisualItem>>& Items() const { return m_listBuffVisual; }
    size_t LinkCount() const { return m_links.size(); }

private:
    void OnBuffVisualBind(int32_t eventId);
    void OnStateChange(int32_t eventId);
    void OnVisibleChanged();
    void OnLinkActive(int32_t eventId);
    void OnLinkDestroy(int32_t eventId);
    void Free(std::unique_ptr<BuffVisualItem> item);

    std::vector<std::unique_ptr<BuffVisualItem>> m_listBuffVisual;
    // Replacing a link list destroys the old links: a beam left behind would stay on screen.
    std::vector<std::unique_ptr<ActorBuffDamageLink>> m_links;
};

}  // namespace KyvGame
