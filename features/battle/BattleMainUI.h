#pragma once

// The battle HUD over the field for the whole of a level: time and progress, kill and drop counters,
// one card per hero, the touch panel that steers the captain, and the pause, speed, auto-attack and
// damage-statistics buttons.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/app/GameTimer.h"
#include "engine/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/framework/EventTriggerBinding.h"
#include "ui/framework/UIWindow.h"
#include "ui/framework/kit/WukText.h"

namespace Engine {
class Camera;
class CanvasGroup;
}
namespace WukGame {
class UIEffectSortingLayer;
}

namespace BattleCore {
class BattlePlayer;
class HeroEntity;
class LevelMonsterWaveParam;
}  // namespace BattleCore

namespace KyvGame {

class BattleMainBoosHpWidget;
class LevelLogicVisual;
class PlayerData;
class BossAppearCountdownUI;
class MapLoopMaskWidget;
class BattleUsePropUI;
class StartBattleUI;

// The live heroes of the player's side in the actor manager's order (the battle player's list while
// no actor manager answers).
std::vector<BattleCore::HeroEntity*> BattleHeroEntities();

// The current touch on the battle field.
struct BttleMainTouchEventData {
    Engine::Vector2 ScenePosition;
    Engine::Vector3 Position;
    bool Canceled = true;
    void ResetData() {
        ScenePosition = {};
        Position = {};
        Canceled = true;
    }
};

// A small rising marker where the player pressed while the captain reloads; it lives one second of
// game time.
class ReloadTips {
public:
    static std::unique_ptr<ReloadTips> CreateReloadTips(Engine::SceneObject* tmpl, Engine::Transform* parent);
    ~ReloadTips();
    Engine::Vector3 Position() const;
    void SetPosition(const Engine::Vector3& pos);
    // One step of the marker's animation; true once it has finished.
    bool PlayAnimation();
    void Destroy();
    Engine::SceneObject* Object() const { return m_go.get(); }

private:
    Engine::Ref<Engine::SceneObject> m_go;
    float m_startTime = 0;
    float m_LifeTime = 1;
    float m_TweenScale = 1.3f;
    float m_BseScale = 1;
    float m_scalespeed = 15;
    float m_speed = 1.5f;
    Engine::Vector3 m_moveTo;
};

class BattleMainTouchPanel : public UIWindowWidget {
public:
    bool NeedFixedUpdate() const override { return true; }
    void ScriptGenerator() override;
    void OnCreate() override;
    void OnDestroy() override;
    void OnFixedUpdate() override;
    size_t ReloadTipCount() const { return m_listReloadTips.size(); }
    const ReloadTips* ReloadTipAt(size_t i) const { return i < m_listReloadTips.size() ? m_listReloadTips[i].get() : nullptr; }

    // The pointer's screen position; fingers on the screen take over from it (a second one cancels).
    void OnPointDown(Engine::Vector2 pointer);
    void OnPointUp();
    void OnDrag(Engine::Vector2 pointer);
    void Cancel() { m_touchEventData.Canceled = true; }
    const BttleMainTouchEventData& TouchData() const { return m_touchEventData; }
    // The world point under a screen point at the battle camera's depth 0; x and z are the ground's.
    Engine::Vector3 ScreenToGround(Engine::Vector2 screen);
    // The same through a given camera; without one, through the view the battle camera starts with.
    static Engine::Vector3 ScreenToGround(const Engine::Camera* camera, Engine::Vector2 screen);
    // The screen point where a ground point shows: the inverse of ScreenToGround, with the same view
    // when there is no camera.
    static Engine::Vector2 GroundToScreen(const Engine::Camera* camera, Engine::Vector3 ground);

    Engine::SceneObject* m_goEffectClick = nullptr;
    Engine::SceneObject* m_goReloadTips = nullptr;

private:
    // The tap picks a clickable drop: true when one was picked.
    bool TryPickDrop();
    void AddReloadTip();

    BttleMainTouchEventData m_touchEventData;
    Engine::Ref<Engine::Camera> m_battleCamera;
    EventTriggerBinding m_trigger;
    std::vector<std::unique_ptr<ReloadTips>> m_listReloadTips;
};

// A hero's portrait: head picture in its star-quality frame, level, profession, captain and
// awakening marks with their effects.
class BattleHeroItem : public UIWindowWidget {
public:
    // Awakening effects below compose level 7, and from it on.
    static constexpr uint32_t kEffWakeIcon = 221;
    static constexpr uint32_t kEffWake = 222;
    static constexpr uint32_t kEffHighWakeIcon = 290;
    static constexpr uint32_t kEffHighWake = 291;
    static constexpr uint32_t kHighWakeLevel = 7;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnDestroy() override;
    void SetValue(const BattleCore::HeroEntity* hero, bool showCaptain);
    void SetGray(bool gray);
    // The head picture of a hero: the worn skin's, else the hero model's.
    static std::string HeadPicture(uint32_t heroId);

    Engine::Image* m_imgQuality = nullptr;
    Engine::Image* m_imgIcon = nullptr;
    Engine::Text* m_textLv = nullptr;
    Engine::SceneObject* m_goIsCaptain = nullptr;
    Engine::SceneObject* m_goArousal = nullptr;
    Engine::Image* m_imgOccupation = nullptr;
    Engine::Transform* m_tfEffWake = nullptr;
    Engine::Transform* m_tfEffWakeIcon = nullptr;
    Engine::Transform* m_tfEffWakeTop = nullptr;
    bool m_gray = false;
    // The awakening effects shown (ids; 0 for none).
    uint32_t WakeEffect() const { return m_wakeEffectId; }
    // The head picture the portrait shows (empty before its first fill).
    const std::string& HeadPic() const { return m_headPic; }

private:
    void DestroyWakeEffects();

    WukGame::UIEffectSortingLayer* m_effWakeSorting = nullptr;
    WukGame::UIEffectSortingLayer* m_effWakeTopSorting = nullptr;
    UIEffectPtr m_effWakeGo;
    UIEffectPtr m_effWakeTopGo;
    uint32_t m_wakeEffectId = 0;
    std::string m_headPic;
};

class BattleHeroSkillItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void OnUpdate() override;
    void SetValue(uint32_t skillId, const BattleCore::HeroEntity* hero, bool isSecond);
    void SetReload(bool reloading, const BattleCore::HeroEntity* hero);
    // 1 − (t − start) / reload, clamped to 0..1, and 0 for a reload time of 0.
    static float ReloadFill(float battleTime, float startTime, float reloadTime);
    uint32_t SkillId() const { return m_skillId; }
    bool IsSecond() const { return m_isSecond; }

    Engine::Image* m_imgSkillIcon = nullptr;
    Engine::Image* m_imgSkillReloadMask = nullptr;
    Engine::Text* m_textCd = nullptr;

private:
    const BattleCore::HeroEntity* m_entity = nullptr;
    uint32_t m_skillId = 0;
    bool m_isSecond = false;
};

class BattleHeroCardItem : public UIWindowWidget {
public:
    static constexpr int32_t kTextReviveLeft = 21042621;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void SetValue(BattleCore::HeroEntity* hero);
    uint32_t HeroId() const { return m_heroId; }
    uint32_t ActorId() const { return m_heroActorId; }
    const BattleHeroItem* Portrait() const { return m_heroItemWidget; }
    const std::vector<BattleHeroSkillItem*>& SkillSlots() const { return m_skillList; }
    bool ShowsDeath() const { return WidgetShown(m_imgHeroDie); }
    void OnHeroDie(uint32_t actorId);
    void OnHeroRelive(uint32_t heroId);
    void OnHeroChange(uint32_t heroId);
    void OnClickRevive();

    Engine::Transform* m_tfHeroItem = nullptr;
    Engine::Transform* m_tfSkillList = nullptr;
    Engine::SceneObject* m_itemBattleHeroSkill = nullptr;
    Engine::Button* m_btnRevive = nullptr;
    Engine::Text* m_textReviveNum = nullptr;
    Engine::Image* m_imgHeroDie = nullptr;

private:
    static bool WidgetShown(const Engine::Component* c);
    void ShowDeath();
    BattleCore::HeroEntity* m_heroEntity = nullptr;
    uint32_t m_heroActorId = 0;
    uint32_t m_heroId = 0;
    BattleHeroItem* m_heroItemWidget = nullptr;
    std::vector<BattleHeroSkillItem*> m_skillList;
};

class BattleDropItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void RefreshData(int32_t dropItemType, int32_t dropItemId);
    void RefreshCollectNum(uint64_t num);

    Engine::Image* m_imgIcon = nullptr;
    Engine::Text* m_textNum = nullptr;
    int32_t m_dropItemType = 0;
    int32_t m_dropItemId = 0;
    uint64_t m_nowCollectNum = 0;
};

class BattleMainUI : public UIWindow {
public:
    static constexpr int32_t kTextAutoFightLocked = 21042666;
    static constexpr int32_t kPrivilegeDoubleSpeed = 15;
    static constexpr uint32_t kEffEnemyAttack = 217;

    ModalType GetModalType() const override { return ModalType::TransparentType; }
    bool IsFixedUI() const override { return true; }
    bool IsCanClear() const override { return false; }
    bool NeedFixedUpdate() const override { return true; }

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void OnClickPause();
    void OnClickSpeed();
    void OnClickAutoAtk();
    void OnClickHeroData();
    void OnClickBuff();
    // Writes the elapsed-time texts for the run time t (seconds) of a level of `total` seconds.
    static void FormatProgress(float t, float total, std::string& progress, float& fill);

    BattleMainTouchPanel* TouchPanel = nullptr;
    Engine::Transform* NumTextTran() const;
    const std::vector<BattleHeroCardItem*>& HeroCards() const { return m_listHeroCard; }
    bool PauseEnabled() const { return m_btnPause && m_btnPause->interactable(); }
    // The world boss's progress bar, once its appearance countdown has run out.
    void ShowWorldBossCountDown();
    BattleMainBoosHpWidget* BossHpWidget() const { return m_bossHpWidget; }
    StartBattleUI* StartBanner() const { return m_startBattleUIWidegt; }
    // The enemy-attack banner's effect, or null before the first normal wave.
    const UIEffectPtr& EnemyAttackEffect() const { return m_effEnemyAttack; }
    BossAppearCountdownUI* BossCountdown() const { return m_bossAppearUIWidegt; }
    // The developer panel: made under the GM node on its first show.
    void ShowBattleGMUI(bool show);
    UIWindowWidget* BattleGmUI() const { return m_battleGmUI; }
    // Shows or hides everything of the HUD but the map mask and the touch panel (developer views).
    void ShowContentByGM(bool show);
    // The level's tip fades in, stays and fades out (scaled time); nothing for a level without one.
    void ShowLevelTips();
    MapLoopMaskWidget* MapLoopMask() const { return m_mapLoopMaskWidget; }
    // The battle consumables' bar beside the HUD's buttons.
    BattleUsePropUI* PropBar() const { return m_propBar; }
    // The level logic's battle player of the logged-in role; none before the window's creation.
    BattleCore::BattlePlayer* GetMyBattlePlayer() const;

    Engine::Text* m_textTime = nullptr;
    Engine::Text* m_textProgress = nullptr;
    Engine::Image* m_imgProgress = nullptr;
    Engine::SceneObject* m_goimgProgressBg = nullptr;
    Engine::SceneObject* m_goWorldBossProgressBg = nullptr;
    Engine::Text* m_textWorldBossTime = nullptr;
    Engine::Button* m_btnPause = nullptr;
    Engine::Button* m_btnSpeed = nullptr;
    Engine::Image* m_imgSpeedOn = nullptr;
    Engine::Button* m_btnHeroData = nullptr;
    Engine::Button* m_btnBuff = nullptr;
    Engine::Transform* m_tfShowNum = nullptr;
    Engine::SceneObject* m_goKillNumBg = nullptr;
    Engine::Text* m_textKillNum = nullptr;
    Engine::SceneObject* m_itemBootyNumBg = nullptr;
    Engine::Transform* m_tfenemyAttack = nullptr;
    Engine::Transform* m_tfWorldBoss = nullptr;
    Engine::Transform* m_tfBossHp = nullptr;
    Engine::Button* m_btnAutoAtk = nullptr;
    Engine::SceneObject* m_goGmNode = nullptr;
    Engine::Image* m_imgAutoAtk = nullptr;
    Engine::Transform* m_tfHeroList = nullptr;
    Engine::SceneObject* m_itemBattleHeroCard = nullptr;
    Engine::Transform* m_rectContainer = nullptr;
    WukGame::WukImage* m_dimgMaskBg = nullptr;
    Engine::Transform* m_tfMapLoopMask = nullptr;
    Engine::Transform* m_tfLevelTips = nullptr;
    Engine::Text* m_textLevelTips = nullptr;
    Engine::Transform* m_tfPropNode = nullptr;

private:
    void RefreshMapMask();
    UIWindowWidget* m_battleGmUI = nullptr;
    void RefreshTime();
    void RefreshSpeedImg();
    void RefreshAutoAtkImg();
    void RebuildHeroCards();
    void ReEnablePause();
    void OnShowWinLevelUI();
    void OnMonsterWave(const BattleCore::LevelMonsterWaveParam* param);
    void OnRefreshCollectNum(int32_t dropItemType, int32_t dropItemId, uint64_t num);
    void HideEnemyAttack();
    void ShowStartBattle();
    void HideStartBattle();
    void StartStartBattleTimer(bool restoreSpeed);
    void OnEnemyAttack();
    void OnBossAppearCountdown(int32_t countdown);

    const PlayerData* m_player = nullptr;
    LevelLogicVisual* m_levelLogic = nullptr;
    float m_battleCameraChgTime = 0;
    float m_startBattleShowsTime = 0;
    float m_levelMonsterTipsDelayTime = 0;
    float m_levelMonsterTipsDestoryTime = 0;
    Engine::CanvasGroup* m_levelTipsCanvasGroup = nullptr;
    MapLoopMaskWidget* m_mapLoopMaskWidget = nullptr;
    BattleUsePropUI* m_propBar = nullptr;
    float m_totalTime = 0;
    ScopedGameTimer m_leftTimeTimer;
    ScopedGameTimer m_enemyAttackUItimer;
    ScopedGameTimer m_startBattleShowstimer;
    BattleMainBoosHpWidget* m_bossHpWidget = nullptr;
    StartBattleUI* m_startBattleUIWidegt = nullptr;
    BossAppearCountdownUI* m_bossAppearUIWidegt = nullptr;
    UIEffectPtr m_effEnemyAttack;
    bool m_bossCountdownShown = false;
    std::vector<BattleDropItem*> m_dropItems;
    std::vector<BattleHeroCardItem*> m_listHeroCard;
    size_t m_shownHeroes = 0;
};

}  // namespace KyvGame
