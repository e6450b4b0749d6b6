/*
 * Declares three actor components, built on ActorCmptOf, that draw an actor's condition, and the
 * colour source that one of them uses. The two bars refresh from LateUpdate, after the frame's
 * ordinary updates. The effect component instead reacts to single events for actor state, HP and
 * shield. HpBar holds a MultifyHpBarData by value, so the memory of the last colour drawn belongs
 * to one bar and is not shared between actors.
 */
#pragma once

// What an actor shows of its condition: the hero status bar (HP, shield, reload, dead label), the heal,
// shield and reload effects over a hero, and the floating HP bar with stacked bars in palette colours.

#include <array>
#include <cstdint>
#include <vector>

#include "battle_client/actors/ActorCmpt.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"


namespace KyvGame {

// The HP fill's colour by the HP ratio (below 0.25 low, below 0.5 medium, else high).
Engine::Color HpRatioColor(float ratio);
// HP / maximum in single precision; 0 for a maximum of 0.
float HpRatio(int32_t hp, int32_t maxHp);

class ActorHeroStatusBar : public ActorCmptOf<ActorHeroStatusBar> {
public:
    static constexpr std::string_view kCmptName = "KyvGame.ActorHeroStatusBar";
    static constexpr const char* HeroStatusBarPath = "UI/ActorHeroStatusBar";
    // Each channel is written as an 8-bit value over 255. A ratio exactly on a limit takes the
    // better colour: 25 of 100 HP is medium and 24 is low, 50 is high and 49 is medium.
    static constexpr Engine::Color m_hpLowColor{212.0f / 255, 81.0f / 255, 71.0f / 255, 1};
    static constexpr Engine::Color m_hpMediumColor{224.0f / 255, 125.0f / 255, 53.0f / 255, 1};
    static constexpr Engine::Color m_hpHighColor{96.0f / 255, 196.0f / 255, 89.0f / 255, 1};

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void SetHp(bool showHp);
    void SetReload(bool showReload);

    bool IsInit() const { return isInit; }
    Engine::SceneObject* Bar() const { return m_bar.get(); }

private:
    void OnBarLoaded(Engine::SceneObject* go);

    Engine::Ref<Engine::SceneObject> m_bar;
    bool isInit = false;
    Engine::Ref<Engine::SceneObject> m_goHpBg;
    Engine::Ref<Engine::Image> m_imgHp;
    Engine::Ref<Engine::Image> m_imgShield;
    Engine::Ref<Engine::SceneObject> m_goReloadBg;
    Engine::Ref<Engine::Image> m_imgReload;
    Engine::Ref<Engine::SceneObject> m_textDie;
    float m_hpWidth = 0;
    float m_shieldWidth = 0;
    uint32_t m_loadId = 0;
};

class ActorNormalEffectDisplayCmpt : public ActorCmptOf<ActorNormalEffectDisplayCmpt> {
public:
    static constexpr std::string_view kCmptName = "KyvGame.ActorNormalEffectDisplayCmpt";
    // Seconds between two shown effects. Heal and shield share it: a shield gain 0.3 s after a
    // heal shows nothing, while one 0.55 s after it does.
    static constexpr float kEffectSpacing = 0.5f;

    void Awake() override;
    void OnDestroy() override;
    void OnActorStateChange(int32_t eventId);
    void OnActorHpChange(int32_t eventId);
    void OnActorShieldChange(int32_t eventId);

    const std::vector<uint64_t>& EffectIds() const { return m_effectIdList; }
    uint64_t ReloadEffectId() const { return m_reloadEffectId; }

private:
    void ShowChangeEffect(int32_t eventId, bool shield);

    // Ids of the effects shown so far, kept so that they can be ended when the component is
    // removed.
    std::vector<uint64_t> m_effectIdList;
    float m_effectTriggerTime = 0;
    uint64_t m_reloadEffectId = 0;
};

// The colours of stacked HP bars.
class MultifyHpBarData {
public:
    // Seven colours, so a valid index runs from 0 to 6. m_InitColor is not among them, which means
    // the first drawn colour always differs from the starting fill.
    static constexpr std::array<Engine::Color, 7> m_colors{
        Engine::Color{1, 55.0f / 255, 55.0f / 255, 1},          Engine::Color{1, 107.0f / 255, 55.0f / 255, 1},
        Engine::Color{1, 196.0f / 255, 55.0f / 255, 1},         Engine::Color{75.0f / 255, 209.0f / 255, 90.0f / 255, 1},
        Engine::Color{69.0f / 255, 225.0f / 255, 244.0f / 255, 1}, Engine::Color{59.0f / 255, 127.0f / 255, 1, 1},
        Engine::Color{177.0f / 255, 55.0f / 255, 1, 1}};
    static constexpr Engine::Color m_InitColor{142.0f / 255, 44.0f / 255, 204.0f / 255, 1};

    // -1 is no palette index, so the first draw afterwards has no colour to exclude. m_curHpCount
    // is left as it was, and a caller that needs another count has to set it.
    void Init() { m_lastHpIndex = -1; }
    void UnInit() { m_lastHpIndex = -1; }
    Engine::Color GetInitColor() const { return m_InitColor; }
    // Never the colour drawn last.
    Engine::Color GetRandomColor();
    int32_t GetCurHpCount() const { return m_curHpCount; }
    void SetCurHpCount(int32_t count) { m_curHpCount = count; }
    int32_t LastHpIndex() const { return m_lastHpIndex; }

private:
    int32_t m_lastHpIndex = -1;
    int32_t m_curHpCount = 0;
};

// For an actor with several stacked bars, the fill image is the bar being emptied and the back
// image is the one beneath it. The count text reads "X3" for three bars and is empty at zero, and
// the back image is hidden once the count is 1.
class HpBar : public ActorCmptOf<HpBar> {
public:
    static constexpr std::string_view kCmptName = "KyvGame.HpBar";
    static constexpr const char* HpBarRootPath = "UI/HpBarRoot";
    static constexpr const char* BossHpBarPath = "UI/BossHpBar";

    static Engine::Transform* HpBarRoot();

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnActorStateChange(int32_t);
    void RefreshVisible();
    // Follows the actor, then the bar count (several bars) and the health shown.
    void UpdateHp();
    void UpdateSingleUp();
    void UpdateMultifyHp();
    void OnInitMultifyHp(Engine::Image* hpImg, Engine::Image* bgHpImg);
    // Going from three bars to two, the fill takes over the back's colour and the back gets a new
    // one. The old back colour has to be handed over before it is replaced, or the bar below would
    // seem to change colour as it moves up.
    void ChangeMultifyHpCount(Engine::Image* hpImg, Engine::Image* bgHpImg);

    Engine::SceneObject* BarObject() const { return m_goHpBar.get(); }
    Engine::Slider* Slider() const { return m_HpSlider.get(); }
    Engine::Text* CountText() const { return m_textHpCount.get(); }
    Engine::Image* FillImage() const { return m_imgHp.get(); }
    Engine::Image* BackImage() const { return m_imgHpBg.get(); }
    const MultifyHpBarData& Data() const { return m_multifyHpBarData; }

private:
    float m_posOffset = 1;
    bool m_multityHpCount = false;
    MultifyHpBarData m_multifyHpBarData;
    // Its maximum is the actor's MaxHP, so it counts in health points and not from 0 to 1.
    Engine::Ref<Engine::Slider> m_HpSlider;
    Engine::Ref<Engine::SceneObject> m_goHpBar;
    bool m_goHpBarVisible = false;
    Engine::Ref<Engine::Text> m_textHpCount;
    Engine::Ref<Engine::Image> m_imgHp;
    Engine::Ref<Engine::Image> m_imgHpBg;
    float m_HpBarHeight = 0;
    int32_t m_LastHp = 0;
};

}  // namespace KyvGame
