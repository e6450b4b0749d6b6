#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIWindow.h"
#include "ui/framework/kit/WukText.h"

namespace BattleCore {
class ActorEntity;
class DamageInfo;
enum class BattleLevelLogicType : int32_t;
}  // namespace BattleCore

namespace ResDef {
class WorldBossConfig;
}  // namespace ResDef

namespace KyvGame {

class GameActor;

// What the boss bar reads of a battle actor.
struct BossHpState {
    bool isBoss = false;
    uint32_t configId = 0;
    int32_t hp = 0;
    int32_t maxHp = 0;
    int32_t hpCount = 0;
    bool dead = false;
    bool canRevive = false;
    static BossHpState Of(const BattleCore::ActorEntity& entity);
};

struct BossHpHooks {
    // The player's highest world-boss damage (the world boss data); empty: 0.
    static inline std::function<uint64_t()> GetHighestDamage;
    // Opens the new-highest-damage popup with the fight's damage and calls onCreated when the window
    // is made; true when it opens (its close then plays the settlement).
    static inline std::function<bool(uint64_t damage, std::function<void()> onCreated)> ShowHighestDamage;
    // What the bar reads of a game actor's battle entity; empty for an actor without one.
    static inline std::function<std::optional<BossHpState>(const GameActor* actor)> StateOf;
    // The actor manager's live actor of that config id, or none.
    static inline std::function<GameActor*(uint32_t configId)> LiveActorOf;
};

// The large HP bar of a boss: three stacked fill layers rotating as whole bars are lost, or, in a
// world-boss level, the damage against the next milestone, reward boxes and buff stacks.
class SliderBossHpItem : public UIWindowWidget {
public:
    static constexpr int32_t kWorldBossLogic = 3;

    SliderBossHpItem() = default;
    void ScriptGenerator() override;
    void RegisterEvent() override;
    void OnUpdate() override;

    void Init(int32_t bossIndex, int32_t allBossCount, uint32_t monsterId, int32_t battleType);
    void RegisterDieCB(std::function<void()> callback) { m_callback = std::move(callback); }
    void RemoveDieCB() { m_callback = nullptr; }
    // damage is none for the refresh that Init asks for.
    void OnDamage(GameActor* actor, const BattleCore::DamageInfo* damage);
    void OnRevival(GameActor* actor);
    void ShowBossHpBar(const BossHpState& state);
    void ShowWorldBossHpBar(const BossHpState& state, std::optional<int64_t> damage);
    void UpdateBossTargetDamage();
    void InitWorldBossEffect();
    void PlayWorldBossEffect();
    void PrecessFinishWorldBoss();
    void BoxSettlementAnimation();
    void OnWorldBossAddBuff();
    void OnFinishAnimator();

    Engine::Image* CurBossFill() const { return m_curBossFill; }
    float TargetAmount() const { return m_targetAmount; }
    int32_t TargetBossHpCount() const { return m_targetBossHpCount; }
    bool IsInit() const { return isInit; }
    int32_t BoxCnt() const { return m_boxCnt; }
    int32_t BuffStack() const { return m_buffStack; }
    bool FullBootyFlag() const { return m_fullBootyFlag; }
    uint64_t CumuDamage() const { return m_worldBossCumuDamage; }
    uint64_t CurTargetDamage() const { return m_curTargetBossDamage; }
    size_t BoxCopies() const { return m_transformList.size(); }

    bool IsDie = false;
    WukGame::WukImage* m_dimgHeadIcon = nullptr;
    Engine::Image* m_imgBossFill3 = nullptr;
    Engine::Image* m_imgBossFill1 = nullptr;
    Engine::Image* m_imgBossFill2 = nullptr;
    Engine::Text* m_textBossName = nullptr;
    Engine::Text* m_textBossHpCount = nullptr;
    Engine::Text* m_textWorldBossDamage = nullptr;
    Engine::SceneObject* m_goBooty = nullptr;
    Engine::SceneObject* m_goWorldBossBooty = nullptr;
    Engine::Text* m_textBoxCnt = nullptr;
    Engine::SceneObject* m_goWorldBossBuff = nullptr;
    Engine::Button* m_btnBossBuff = nullptr;
    Engine::Text* m_textBuffStack = nullptr;
    Engine::Button* m_btnCloseBuffText = nullptr;
    Engine::SceneObject* m_goWorldBuffText = nullptr;
    Engine::SceneObject* m_goEffectObject = nullptr;

private:
    void OnClickBossBuffBtn();
    void OnClickCloseBuffTextBtn();
    void SetBossFill(Engine::Image* fill, int32_t siblingIndex);
    Engine::Image* LayerOf(int32_t k) const;
    Engine::Routine MoveBox();
    Engine::Routine MoveBoxPre(Engine::Ref<Engine::Transform> box);

    int32_t m_boxCnt = 0;
    int32_t m_buffStack = 0;
    bool m_fullBootyFlag = false;
    std::vector<Engine::Ref<Engine::Transform>> m_transformList;
    uint32_t m_monsterId = 0;
    float m_fillSpeed = 4;
    float m_targetAmount = 0;
    bool isInit = false;
    std::function<void()> m_callback;
    uint64_t m_worldBossCumuDamage = 0;
    uint64_t m_curTargetBossDamage = 0, m_oldTargetBossDamage = 0;
    const ::ResDef::WorldBossConfig* m_worldBossCfg = nullptr;
    int32_t m_battleType = 0;
    Engine::Image* m_curBossFill = nullptr;
    int32_t m_bossHpCount = 0;
    int32_t m_bossMaxHpCount = 0;
    int32_t m_targetBossHpCount = 0;
    std::vector<Engine::Image*> m_hpImages;
    UIEffectPtr m_effect_xuetiao, m_effect_light, m_effect_glow;
};

// The same bar in the list of several bosses.
class MultipleBossHpItem : public SliderBossHpItem {};

}  // namespace KyvGame
