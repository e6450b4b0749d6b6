#pragma once

// The floating numbers over actors: every hit, heal, miss or shield absorption pops up, grows,
// settles, drifts and fades in the style of its damage-font row. The number objects are reused
// through one bounded queue under the world root "DamageTipRoot".

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "battle_client/actors/GameActor.h"

#include "core/app/GameTimer.h"
#include "engine/Material.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace BattleCore {
class DamageInfo;
}
namespace ResDef {
class DamageFontBaseConfig;
}
namespace Engine {
class ContentSizeFitter;
class Renderer;
class SceneObject;
class Transform;
class Text;
}  // namespace Engine

namespace KyvGame {

class DamageTips {
public:
    static constexpr const char* m_TipPath = "UI/DamageTip";
    ~DamageTips();

    // Shows the number over basePoint; false (the object stays free) without a font row.
    bool Show(const Engine::Vector3& basePoint, const BattleCore::DamageInfo& damage, uint64_t fontKey);
    // Ends the number as at the end of its life; it stays queued for reuse.
    void Hide();
    void Tick();
    bool isDestroy = true;
    const std::string& Text() const { return m_shownText; }
    Engine::SceneObject* Object() const { return m_go.get(); }
    // The scene object goes back with the root; the timer stops with it.
    void DropObject();

    static std::string FormatValue(const BattleCore::DamageInfo& damage);

    // The text's size fitter is on (tests).
    bool SizeFitterOn() const;
    Engine::Color TextColor() const { return m_damageTxtColor; }
    Engine::Color OutlineColor() const { return m_damageOutLinecolor; }
    Engine::Renderer* TextRenderer() const;

private:
    Engine::Ref<Engine::SceneObject> m_go;
    Engine::Ref<Engine::Text> m_text;
    Engine::Ref<Engine::ContentSizeFitter> m_sizeFitter;
    Engine::Ref<Engine::Renderer> m_textRenderer;
    Engine::MaterialPropertyBlock m_mpbtext;
    const ResDef::DamageFontBaseConfig* m_damageBasecfg = nullptr;
    Engine::Color m_damageTxtColor = Engine::Color::white();
    Engine::Color m_damageOutLinecolor = Engine::Color::white();
    Engine::Color m_tweenColor = Engine::Color::white();
    Engine::Vector3 m_moveTo;
    float m_startTime = 0;
    float m_LifeTime = 0;
    float m_speed = 1.5f;
    float m_BseScale = 1;
    float m_TweenScale = 1.3f;
    GameTimerHandle m_timer;
    std::string m_shownText;
};

// The short "merge" tip over a hero born at its highest merge level: it pops up, settles and drifts
// for one second, then goes back to its pool. Its text comes with its template.
class MergeTips {
public:
    static constexpr const char* m_TipPath = "UI/MergeTip";
    ~MergeTips();
    void Show(const GameActor* owner);
    void Tick();
    // Back to the pool: the timer stops and the object hides.
    void Recycle();
    void DropObject();
    bool InUse() const { return m_inUse; }
    Engine::SceneObject* Object() const { return m_go.get(); }

private:
    void Place();

    GameActorRef m_owner;
    Engine::Ref<Engine::SceneObject> m_go;
    bool m_loading = false;
    bool m_inUse = false;
    float m_LifeTime = 1;
    float m_startTime = 0;
    GameTimerHandle m_timer;
    Engine::Vector3 m_moveTo;
    float m_speed = 1.5f;
    float m_BseScale = 1;
    float m_TweenScale = 1.3f;
    float m_scalespeed = 15;
    std::shared_ptr<const char> m_alive = std::make_shared<const char>(0);
};

class FloatingTipsCtrl {
public:
    static constexpr const char* kRootName = "DamageTipRoot";
    static constexpr int kMaxCount = 100;
    static constexpr int kMiniGameMaxCount = 30;

    // Reads the player's "show damage numbers" setting.
    static void Init();
    static void SetShowBattleDamageTips(bool isShow) { m_isShow = isShow; }
    static void GmNoDamageTip() { m_isUseGM = !m_isUseGM; }
    // A number over the actor at actorPosition (null: no actor); the caster takes no further part.
    static void CreateDamageTips(const Engine::Vector3* actorPosition, const BattleCore::DamageInfo* damage, uint32_t casterActorID);
    static void DestoryAllTips();
    static void HideAllTips();
    static void CreateMergeTips(const GameActor* actor);
    static const std::vector<std::unique_ptr<MergeTips>>& MergeTipPool() { return m_mergeTips; }
    static Engine::Transform* DamageTipRoot();

    // The damage-font row of a number: (AttrID, AttrForm); false when the number shows nothing.
    static bool FontKey(const BattleCore::DamageInfo& damage, int32_t& attrId, int32_t& attrForm);
    static int MaxCount();
    static const std::deque<std::unique_ptr<DamageTips>>& Queue() { return m_dicDamageTips; }

private:
    static inline bool m_isShow = true;
    static inline bool m_isUseGM = false;
    static inline std::deque<std::unique_ptr<DamageTips>> m_dicDamageTips;
    static inline std::vector<std::unique_ptr<MergeTips>> m_mergeTips;
    static inline Engine::Ref<Engine::SceneObject> m_damageTipRoot;
};

}  // namespace KyvGame
