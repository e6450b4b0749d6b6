#pragma once

// Follows an actor's simulated state, animation stage and skill animation, and lets one visual per
// state choose what the model plays (through the display's UpdateDisplaySkeletonAnim).

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "battle/actor/ActorDefine.h"
#include "battle_client/actors/ActorCmpt.h"
#include "core/app/GameTimer.h"

namespace BattleCore {
enum class AnimStageEnum : int32_t;
}

namespace KyvGame {

class ActorSMVisual;
class GameActor;

class ActorStateVisualBase {
public:
    virtual ~ActorStateVisualBase();
    void Init(ActorSMVisual* owner);
    void Destroy();

    virtual void OnCreate() {}
    virtual void OnDestroy() {}
    virtual void OnSkillAnimChange() {}
    virtual void OnSkillAnimNameChanged() {}
    virtual void RefreshAnimStage(int32_t stage, float transitionFinishTime);
    // True when the stage changed.
    virtual bool OnAnimStageChange(int32_t stage, float transitionTime, bool isImmediatelyPlayNewStateAnim);
    virtual void OnEnter() {}
    virtual void OnLeave() {}

    int32_t CurAnimStage() const { return m_curAnimStage; }
    float TransitionFinishTime() const { return m_transitionFinishTime; }

protected:
    float Play(std::string_view name, bool loop, bool force, float rate = 1);
    // Stage names: idle, run, death, and the transition into the stage.
    std::string StageIdle() const;
    std::string StageRun() const;
    std::string StageDeath() const;
    std::string StageTransition() const;
    std::string StageSuffix() const;
    void ResetTimer(GameTimerHandle& timer);
    void Once(GameTimerHandle& timer, const char* name, float delay, std::function<void()> fn);
    // Into a stage other than the normal one with a transition time: its transition clip, then `then`
    // once the time has passed; otherwise `then` at once.
    void TransitionThen(GameTimerHandle& timer, const char* name, int32_t stage, float transitionTime, bool forceTransition,
                        std::function<void()> then);

    GameActor* m_ownActor = nullptr;
    ActorSMVisual* m_ownSmVisual = nullptr;
    bool m_isDestroy = false;
    int32_t m_curAnimStage = 0;
    bool m_isAnimStageChange = false;
    float m_transitionTime = 0;
    bool m_isImmediatelyPlayNewStateAnim = false;
    float m_transitionFinishTime = 0;
};

class ActorSMVisual : public ActorCmptOf<ActorSMVisual> {
public:
    static constexpr std::string_view kCmptName = "KyvGame.ActorSMVisual";
    static constexpr size_t kStateCount = 11;

    ActorSMVisual();
    ~ActorSMVisual() override;
    void Awake() override;
    void OnDestroy() override;

    void UpdateCurrState();
    void SwitchStateVisual(BattleCore::ActorStateID state);
    BattleCore::ActorStateID CurrState() const { return m_currState; }
    ActorStateVisualBase* CurrVisual() const { return m_currVisual; }
    ActorStateVisualBase* StateVisual(BattleCore::ActorStateID state) const;

private:
    void OnStateChanged(int32_t);
    void OnSkillAnimChanged(int32_t);
    void OnSkillAnimNameChanged(int32_t);
    void OnAnimStageChanged(int32_t);

    std::array<std::unique_ptr<ActorStateVisualBase>, kStateCount> m_allStateVisual;
    ActorStateVisualBase* m_currVisual = nullptr;
    BattleCore::ActorStateID m_currState = BattleCore::ActorStateID::NullStateID;
    BattleCore::ActorStateID m_currStateId = BattleCore::ActorStateID::Idle;
};

}  // namespace KyvGame
