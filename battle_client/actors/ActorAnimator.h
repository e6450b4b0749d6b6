#pragma once

// The animator component of hero and grid-item models: finds the engine animator on the model the
// widget loaded and hands every parameter write to an agent, which keeps the writes and replays them
// onto an animator that arrives later. Monsters' writes reach only the agent. The two name tables give
// the animator parameters and the skeleton clip names the visuals use.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle_client/actors/ActorCmpt.h"
#include "engine/Object.h"
#include "engine/media/Animation.h"

namespace KyvGame {

struct AnimatorParamDefine {
    static int SkillIndex() { return Engine::Animator::StringToHash("SkillIndex"); }
    static int ImpactId() { return Engine::Animator::StringToHash("ImpactId"); }
    static int SkillSpeedScale() { return Engine::Animator::StringToHash("SkillSpeed"); }
    static int Appear() { return Engine::Animator::StringToHash("Appear"); }
    static int Run() { return Engine::Animator::StringToHash("run"); }
    static int Death() { return Engine::Animator::StringToHash("death"); }
    static int Idle() { return Engine::Animator::StringToHash("Idle"); }
    static int Attack() { return Engine::Animator::StringToHash("Attack"); }
    static int Click() { return Engine::Animator::StringToHash("Click"); }
    static int UpMerge() { return Engine::Animator::StringToHash("UpMerge"); }
    static int DownMerge() { return Engine::Animator::StringToHash("DownMerge"); }
    static int LeftMerge() { return Engine::Animator::StringToHash("LeftMerge"); }
    static int RightMerge() { return Engine::Animator::StringToHash("RightMerge"); }
};

struct SkeletonAnimatorParamDefine {
    static constexpr std::string_view Idle = "idle", Idle2 = "idle2", Idle3 = "idle3";
    static constexpr std::string_view Run = "run", Run2 = "run2", Run3 = "run3";
    static constexpr std::string_view Death = "death", Death2 = "death2", Death3 = "death3";
    static constexpr std::string_view Open = "open";
    static constexpr std::string_view Skill = "skill";
    static constexpr std::string_view Drop = "drop";
    static constexpr std::string_view State1 = "state1", State2 = "state2";
    static constexpr std::string_view Reload = "huandan";
    static constexpr std::string_view Appear = "chuchang";
    static constexpr std::string_view Revival = "fuhuo";
    static constexpr std::string_view Walk = "walk";
    static constexpr std::string_view Stun = "xuanyun";
};

// The writes made to an actor's animators: applied to every animator it holds, and replayed in the
// order speed, culling, integers, bools, floats (each in first-write order) onto one that arrives.
class ActorAnimatorAgent {
public:
    static constexpr Engine::AnimatorCullingMode kDefaultCullingMode = Engine::AnimatorCullingMode::CullUpdateTransforms;

    void AddAnimator(Engine::Animator* animator);
    void RmvAnimator(Engine::Animator* animator);
    void RecoveryAnimator(Engine::Animator* animator);
    void ClearAnimator();
    void Destroy() { ClearAnimator(); }
    // Forgets every recorded write: a later recovery gives speed 1, the default culling and no parameters.
    void ClearAllValue();
    // The engine's rebind (back to the initial state), then the recorded writes.
    void ReBindAnimator(Engine::Animator* animator);
    void SetBool(int id, bool v);
    void SetInteger(int id, int v);
    void SetFloat(int id, float v);
    void SetTrigger(int id);
    void ResetTrigger(int id);
    void SetSpeed(float speed);
    void SetAnimCullingMode(Engine::AnimatorCullingMode mode);
    // The recorded value of a bool (false when never written).
    bool RecordedBool(int id) const;
    // The recorded value of a float (0 when never written).
    float RecordedFloat(int id) const;
    size_t AnimatorCount() const { return m_listAnimator.size(); }

private:
    template <class V>
    static void Record(std::vector<std::pair<int, V>>& list, int id, V v);
    template <class F>
    void ForEach(F&& f);

    std::vector<Engine::Ref<Engine::Animator>> m_listAnimator;
    // In first-write order, as the recovery replays them.
    std::vector<std::pair<int, bool>> m_boolMap;
    std::vector<std::pair<int, int>> m_intMap;
    std::vector<std::pair<int, float>> m_floatMap;
    float m_speed = 1;
    Engine::AnimatorCullingMode m_cullingMode = kDefaultCullingMode;
};

class ActorAnimator : public ActorCmpt {
public:
    static constexpr std::string_view kCmptName = "KyvGame.ActorAnimator";
    std::string_view CmptName() const override { return kCmptName; }

    void Awake() override;
    void OnDestroy() override;

    // Looks for the model's animator again, so an asynchronously loaded model gets one too.
    virtual void OnModelCreated() { RefreshModelAnimator(); }
    virtual void SetBool(int id, bool value) { m_agent.SetBool(id, value); }
    void PlayAniToEnd();
    virtual void SetInteger(int id, int value);
    virtual void PlayAnim(const std::string& /*animName*/) {}
    virtual void SetFloat(int id, float value) { m_agent.SetFloat(id, value); }
    int GetInteger(int id) const;
    void SetTrigger(int id) { m_agent.SetTrigger(id); }
    void ResetTrigger(int id) { m_agent.ResetTrigger(id); }
    virtual void SetAllAnimSpeed(float speed);
    float GetSpeed() const { return m_speed; }
    void SetAnimCullingMode(Engine::AnimatorCullingMode mode) { m_agent.SetAnimCullingMode(mode); }

    Engine::Animator* MainAnimator() const { return m_mainAnimator.get(); }
    void SetMainAnimator(Engine::Animator* animator);
    ActorAnimatorAgent& Agent() { return m_agent; }
    static std::string GetAnimatorDebugName(const Engine::Animator* animator);

protected:
    void RefreshModelAnimator();
    void OnBattleLvChange(int32_t);
    void OnActorDie(int32_t) {}
    void OnModelCreatedEvent() { OnModelCreated(); }
    // Animation events of the model's clips reach the component here; it has nothing to do with them.
    void OnAnimEvent(int32_t) {}

    float m_speed = 1;
    std::vector<std::pair<int, int>> m_intMap;
    Engine::Ref<Engine::Animator> m_mainAnimator;
    ActorAnimatorAgent m_agent;
};

}  // namespace KyvGame
