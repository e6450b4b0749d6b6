/*
 * Declares widgets that the battle HUD drives with single calls: SetValue for a boss event,
 * PlayAnim for the start banner and AddLianJiNum for a hit. Boss bars sit behind the BossHpBar
 * interface, so the layout code needs to know only their life, death callback and visibility. The
 * widget owns its bars, and the combo counter keeps references into an effect that it loads and
 * destroys itself.
 */
#pragma once

// Small presentation pieces of the battle HUD: the boss HP area (one bar or a row of bars), the
// start-fight banner, the stage-won banner and the combo counter.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/app/GameTimer.h"
#include "engine/Math.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIWindow.h"

namespace BattleCore {
struct LevelBossEnterShowHpData;
}
namespace Engine {
class Animator;
}
namespace WukGame {
class UIEffectGo;
}

namespace KyvGame {

// One boss bar as the battle presentation draws it. A bar whose boss still lives ignores a new Init.
class BossHpBar {
public:
    // Bars are deleted through a pointer to this base, so the destructor has to be virtual.
    virtual ~BossHpBar() = default;
    // The boss index counts from 1 up to allBossCount.
    virtual void Init(int32_t bossIndex, int32_t allBossCount, uint32_t monsterId, int32_t battleType) = 0;
    virtual void SetDieCallback(std::function<void()> onDie) = 0;
    // Needed whenever a bar leaves the current layout, since it stays in memory and could still
    // report a death.
    virtual void RemoveDieCB() = 0;
    virtual bool IsDie() const = 0;
    virtual void SetShown(bool shown) = 0;
};

// Shows either the single area or the row, depending on how many bosses of the event have an
// actor. The die callbacks lead back to OnSingleDie or CheckAllDie, which change the music and
// hide the area.
class BattleMainBoosHpWidget : public UIWindowWidget {
public:
    static constexpr int32_t kBgmAfterBoss = 3;

    void ScriptGenerator() override;
    void SetValue(const BattleCore::LevelBossEnterShowHpData* data);
    void OnSingleDie();
    void CheckAllDie();
    BossHpBar* SingleBar() const { return m_singleBossHp.get(); }
    // Bars laid out for the last event of two or more bosses; bars past them are hidden spares.
    size_t MultipleCount() const { return m_multipleInUse; }
    // Checks against the whole pool, not against MultipleCount, so it can return a hidden spare;
    // past the pool it returns null.
    BossHpBar* MultipleBar(size_t i) const { return i < m_MultipleBossHpItemList.size() ? m_MultipleBossHpItemList[i].get() : nullptr; }

    Engine::Transform* m_tfSingleHp = nullptr;
    Engine::Transform* m_tfMultipleHp = nullptr;

private:
    std::unique_ptr<BossHpBar> m_singleBossHp;
    // Grows to the largest row shown so far and does not shrink; m_multipleInUse tells how many
    // from the front are in use.
    std::vector<std::unique_ptr<BossHpBar>> m_MultipleBossHpItemList;
    size_t m_multipleInUse = 0;
};

class StartBattleUI : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void PlayAnim();
    size_t EffectCount() const { return m_effGoList.size(); }
    const std::vector<std::shared_ptr<WukGame::UIEffectGo>>& Effects() const { return m_effGoList; }

    Engine::Transform* m_rectContainer = nullptr;
    Engine::Transform* m_tfEffBg = nullptr;
    Engine::Transform* m_tfEffRole = nullptr;
    Engine::Transform* m_tfText = nullptr;
    Engine::Transform* m_tfEffEnter = nullptr;

private:
    std::vector<std::shared_ptr<WukGame::UIEffectGo>> m_effGoList;
};

class WinLevelUI : public UIWindow {
public:
    static constexpr int32_t kSoundCutToFlag = 265;
    static constexpr float kEffectDelay = 0.73f;
    static constexpr float kCloseDelay = 2.0f;

    UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }
    ModalType GetModalType() const override { return ModalType::TransparentType; }
    bool IsFixedUI() const override { return true; }
    void ScriptGenerator() override;
    void OnCreate() override;
    void OnDestroy() override;

    Engine::SceneObject* m_goeff_ui_jinji = nullptr;

private:
    // Held as members so that OnDestroy can cancel both steps if the window goes away before they
    // are due.
    ScopedGameTimer m_selfWinEfftimer;
    ScopedGameTimer m_selfWinAnimtimer;
};

// Counts hits and shows them from the second one on. The state runs from loading through full
// alpha and fading to End, and a new hit during the fade brings back full alpha.
class BattleLianJiUI : public UIWindowWidget {
public:
    static constexpr const char* TEXTNUM_PATH = "yidong/ani/2";
    static constexpr const char* TEXTLIAN_PATH = "yidong/ani/lian";
    static constexpr const char* ANIM_PATH = "yidong/ani";
    static constexpr const char* LIZI_PATH = "yidong/ani/lizi";
    static constexpr uint32_t kEffectCombo = 71;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnCreate() override;
    void OnDestroy() override;

    void AddLianJiNum();
    // One tick of the update timer.
    void OnTick();
    void End();
    int32_t CurNum() const { return m_curNum; }
    int32_t LastNum() const { return m_lastNum; }
    bool IsPlaying() const { return m_isPlayAnim; }
    bool LoadOk() const { return m_loadEffSucc; }
    float TimerInterval() const { return m_timerInterval; }
    // (1 − p)³ for the part p of the fade that has passed.
    static float FadeAlpha(float p);
    float NumberAlpha() const;

    Engine::Text* m_textLian = nullptr;
    Engine::Transform* m_tfEffectLayer = nullptr;

private:
    void OnEffectLoaded(WukGame::UIEffectGo* effect);
    void ShowNum();
    void StartTimer();
    void SetAlpha(float alpha);

    // Created on the first combo and kept for later ones; the three references below point into it
    // and are cleared along with it.
    std::shared_ptr<WukGame::UIEffectGo> m_effectGo;
    Engine::Ref<Engine::Transform> m_liziTrans;
    Engine::Ref<Engine::Animator> m_animator;
    Engine::Ref<Engine::Text> m_textNum;
    Engine::Color m_lianColor{1, 1, 1, 1};
    Engine::Color m_colorTextNum{1, 1, 1, 1};
    int32_t m_curNum = 0;
    // Starts at -1, which no count can equal, so the first tick always writes the number.
    int32_t m_lastNum = -1;
    bool m_isPlayAnim = false;
    bool m_loadEffSucc = false;
    // Seconds since the last shown hit, added up in steps of the timer interval and not read from
    // a clock.
    float m_timeSum = 0;
    // These three defaults hold only until BindMemberProperty reads the configured times.
    float m_startFadeTime = 2;
    float m_fadeTime = 0.05f;
    float m_timerInterval = 0.05f;
    ScopedGameTimer m_timer;
};

}  // namespace KyvGame
