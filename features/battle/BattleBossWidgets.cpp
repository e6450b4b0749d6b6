/*
 * Drives four pieces of the battle HUD that share no state with each other. The boss area turns a
 * boss event into one bar or a pooled row of bars and reacts to their death callbacks. The two
 * banners play effects, one afresh on request and one on timers that end by closing its window.
 * The combo counter counts hits, loads its effect on first need, and leaves drawing and fading to
 * a loop timer. Callbacks from timers and effect loading hold a liveness token, since they may
 * arrive after the widget is gone.
 */
#include "features/battle/BattleBossWidgets.h"

#include <algorithm>
#include <string>

#include "battle/frame/EntityVisualParams.h"
#include "battle_client/driver/BattleCoreSys.h"
#include "config/mgr/ParamConfigMgr.h"
#include "config/schema/Param.h"
#include "engine/media/Animation.h"
#include "features/battle/BattleScreensHooks.h"
#include "features/battle/BattleUiUtil.h"
#include "ui/framework/kit/UIEffectGo.h"
#include "ui/framework/kit/UIImageEffect.h"

namespace KyvGame {

// ---- boss bars

void BattleMainBoosHpWidget::ScriptGenerator() {
    m_tfSingleHp = FindChild("m_tfSingleHp");
    m_tfMultipleHp = FindChild("m_tfMultipleHp");
}

// Filters the event down to bosses that have an actor, then picks the layout by how many remain.
// With AllBossCount 3 and ids 101, 0, 102, where both non-zero ids have actors, two bosses remain
// and the row layout is used. When none remain, the bars are left as they were and the widget is
// still shown.
void BattleMainBoosHpWidget::SetValue(const BattleCore::LevelBossEnterShowHpData* data) {
    std::vector<uint32_t> bosses;
    if (data != nullptr) {
        // Bounded by the announced count and by the list's real size, so a count larger than the
        // list cannot read past its end.
        for (int32_t i = 0; i < data->AllBossCount && i < static_cast<int32_t>(data->BossIdList.size()); ++i) {
            const uint32_t id = data->BossIdList[static_cast<size_t>(i)];
            if (id == 0 || !BattleScreensHooks::HasBossActor || !BattleScreensHooks::HasBossActor(id)) continue;
            bosses.push_back(id);
        }
    }
    const int32_t battleType = BattleCoreSys::Instance().GetCurBattleLevelLogicType();
    const auto count = static_cast<int32_t>(bosses.size());
    if (count >= 2) {
        WidgetUtil::SetActive(m_tfSingleHp, false);
        // The single bar may outlive its layout; with its callback still set, its death would
        // switch the music in the middle of the new fight.
        if (m_singleBossHp) m_singleBossHp->RemoveDieCB();
        WidgetUtil::SetActive(m_tfMultipleHp, true);
        // The pool only grows, so bars from earlier events are reused and just the shortfall is
        // created.
        while (m_MultipleBossHpItemList.size() < bosses.size()) {
            std::unique_ptr<BossHpBar> bar =
                BattleScreensHooks::CreateBossHpBar ? BattleScreensHooks::CreateBossHpBar(*this, m_tfMultipleHp, true) : nullptr;
            // Without a new bar the list would never reach the wanted size, so the loop has to
            // stop here; the bars that do exist are still used.
            if (!bar) break;
            m_MultipleBossHpItemList.push_back(std::move(bar));
        }
        // One bar per boss: bars left from an event with more bosses are hidden and no longer counted.
        m_multipleInUse = std::min(m_MultipleBossHpItemList.size(), bosses.size());
        for (size_t i = 0; i < m_MultipleBossHpItemList.size(); ++i) {
            BossHpBar& bar = *m_MultipleBossHpItemList[i];
            if (i >= m_multipleInUse) {
                // A hidden spare must not report a death, as that would start the all-dead check
                // for a fight it is not part of.
                bar.RemoveDieCB();
                bar.SetShown(false);
                continue;
            }
            bar.SetShown(true);
            // Bars are numbered from 1 while the list counts from 0: the first of three bosses
            // gets index 1 of 3.
            bar.Init(static_cast<int32_t>(i) + 1, count, bosses[i], battleType);
            bar.SetDieCallback([this] { CheckAllDie(); });
        }
    } else if (count == 1) {
        WidgetUtil::SetActive(m_tfMultipleHp, false);
        // Pooled bars stay alive while hidden, so their callbacks are removed before the single
        // layout takes over.
        for (const std::unique_ptr<BossHpBar>& bar : m_MultipleBossHpItemList) bar->RemoveDieCB();
        WidgetUtil::SetActive(m_tfSingleHp, true);
        if (!m_singleBossHp && BattleScreensHooks::CreateBossHpBar) m_singleBossHp = BattleScreensHooks::CreateBossHpBar(*this, m_tfSingleHp, false);
        if (m_singleBossHp) {
            m_singleBossHp->Init(1, 1, bosses[0], battleType);
            m_singleBossHp->SetDieCallback([this] { OnSingleDie(); });
        }
    }
    Show(true);
}

void BattleMainBoosHpWidget::OnSingleDie() {
    BattleScreensHooks::UiBgm(kBgmAfterBoss);
    WidgetUtil::SetActive(m_tfSingleHp, false);
}

// Runs on each death in the row layout and returns while any bar in use is still alive, so the
// music changes only with the last one. With three bars, the first two deaths end in the return.
// Spares past m_multipleInUse are not asked.
void BattleMainBoosHpWidget::CheckAllDie() {
    for (size_t i = 0; i < m_multipleInUse && i < m_MultipleBossHpItemList.size(); ++i)
        if (!m_MultipleBossHpItemList[i]->IsDie()) return;
    BattleScreensHooks::UiBgm(kBgmAfterBoss);
    WidgetUtil::SetActive(m_tfMultipleHp, false);
}

// ---- the start-fight banner

void StartBattleUI::ScriptGenerator() {
    m_rectContainer = FindChild("m_rectContainer");
    m_tfEffBg = FindChild("m_rectContainer/m_tfEffBg");
    m_tfEffRole = FindChild("m_rectContainer/Bg/Image (1)/m_tfEffRole");
    m_tfText = FindChild("m_rectContainer/Bg/m_tfText");
    m_tfEffEnter = FindChild("m_rectContainer/Bg/m_tfEffEnter");
}

void StartBattleUI::PlayAnim() {
    // Each showing plays the banner afresh; the last showing's effects would otherwise pile up under it.
    for (const UIEffectPtr& effect : m_effGoList) DestroyUIEffect(effect);
    m_effGoList.clear();
    const std::pair<uint32_t, Engine::Transform*> effects[] = {{213, m_tfEffEnter}, {214, m_tfText}, {215, m_tfEffRole}, {216, m_tfEffBg}};
    // Only effects that were really created are kept, so EffectCount can be lower than four.
    for (const auto& [id, parent] : effects)
        if (UIEffectPtr effect = CreateUIEffect(id, parent, nullptr)) m_effGoList.push_back(std::move(effect));
}

// ---- the stage-won banner

void WinLevelUI::ScriptGenerator() { m_goeff_ui_jinji = BattleUi::ObjectOf(FindChild("m_rectContainer/m_goeff_ui_jinji")); }

// Schedules two one-shot steps from the moment of creation: the effect appears after 0.73 seconds
// and the window closes after 2, which leaves the effect about 1.27 seconds on screen.
void WinLevelUI::OnCreate() {
    GameTimerMgr& timers = GameTimerMgr::Instance();
    std::weak_ptr<const void> alive = LivenessToken();
    m_selfWinEfftimer = ScopedGameTimer(timers, timers.CreateOnceTimer("m_selfWinEfftimer", kEffectDelay, [this, alive] {
        if (!alive.expired()) WidgetUtil::SetActive(m_goeff_ui_jinji, true);
    }));
    m_selfWinAnimtimer = ScopedGameTimer(timers, timers.CreateOnceTimer("m_selfWinAnimtimer", kCloseDelay, [this, alive] {
        // The object may still exist although the window has already been destroyed, so both
        // states are checked before closing.
        if (!alive.expired() && !IsDestroyed()) Close();
    }));
    if (BattleScreensHooks::PlayWorldSound) BattleScreensHooks::PlayWorldSound(kSoundCutToFlag);
}

void WinLevelUI::OnDestroy() {
    m_selfWinEfftimer.Reset();
    m_selfWinAnimtimer.Reset();
}

// ---- the combo counter

void BattleLianJiUI::ScriptGenerator() {
    m_textLian = FindChildComponent<Engine::Text>("m_textLian");
    m_tfEffectLayer = FindChild("m_tfEffectLayer");
}

// Reads the label's colour before any fade touches it; SetAlpha and End later rebuild the colour
// from this copy.
void BattleLianJiUI::BindMemberProperty() {
    if (m_textLian) m_lianColor = m_textLian->color();
    ParamConfigMgr& params = ParamConfigMgr::Instance();
    // The 0.05 floor keeps a missing or zero parameter from giving a zero timer interval, and the
    // fade time is also a divisor in OnTick.
    m_startFadeTime = std::max(params.GetFloatParam(ResDef::FuncIdDef::LianJiEffectStartFadeTime), 0.05f);
    m_fadeTime = std::max(params.GetFloatParam(ResDef::FuncIdDef::LianJiEffectFadeTime), 0.05f);
    // The tick is no longer than either phase and at most 0.1 seconds: times of 1.0 and 0.5 give
    // 0.1, times of 2.0 and 0.05 give 0.05.
    m_timerInterval = std::min({m_startFadeTime, m_fadeTime, 0.1f});
    WidgetUtil::SetActive(m_tfEffectLayer, false);
}

void BattleLianJiUI::OnCreate() { WidgetUtil::SetActive(m_textLian, false); }

// Falls quickly at first and then flattens out: 0 gives 1, 0.5 gives 0.125, and 1 gives 0. Values
// outside that range are clamped.
float BattleLianJiUI::FadeAlpha(float p) {
    const float q = 1.0f - std::clamp(p, 0.0f, 1.0f);
    return q * q * q;
}

float BattleLianJiUI::NumberAlpha() const {
    const Engine::Text* num = m_textNum.get();
    return num ? num->color().a : 0.0f;
}

// The first hit is only counted; the display starts at two. The hit that finds no effect starts
// loading it and returns, and hits during the load just raise the count, which OnEffectLoaded then
// shows in its latest state.
void BattleLianJiUI::AddLianJiNum() {
    ++m_curNum;
    if (m_curNum < 2) return;
    if (!m_effectGo) {
        std::weak_ptr<const void> alive = LivenessToken();
        auto* layer = m_tfEffectLayer && m_tfEffectLayer->sceneObject()
                          ? ComponentOf<WukGame::UIEffectSortingLayer>(m_tfEffectLayer)
                          : nullptr;
        m_effectGo = CreateUIEffect(kEffectCombo, m_tfEffectLayer, layer, false, [this, alive](bool loaded, WukGame::UIEffectGo* effect) {
            if (alive.expired()) return;
            if (loaded) {
                OnEffectLoaded(effect);
            } else {
                m_loadEffSucc = false;
            }
        });
        if (layer) layer->ResetLayer();
        return;
    }
    if (m_loadEffSucc) {
        ShowNum();
        StartTimer();
    }
}

// A loaded effect is usable only if its particle node, number text and animator are all found; if
// one is missing, it is treated like a failed load and nothing is shown.
void BattleLianJiUI::OnEffectLoaded(WukGame::UIEffectGo* effect) {
    Engine::Transform* lizi = effect ? effect->FindChind(LIZI_PATH) : nullptr;
    Engine::Transform* num = effect ? effect->FindChind(TEXTNUM_PATH) : nullptr;
    Engine::Transform* anim = effect ? effect->FindChind(ANIM_PATH) : nullptr;
    m_liziTrans = lizi;
    m_textNum = ComponentOf<Engine::Text>(num);
    m_animator = ComponentOf<Engine::Animator>(anim);
    if (!m_liziTrans || !m_textNum || !m_animator) {
        m_loadEffSucc = false;
        return;
    }
    // Saved before ShowNum calls SetAlpha, which builds the number's colour from this copy.
    m_colorTextNum = m_textNum->color();
    WidgetUtil::SetActive(m_tfEffectLayer, true);
    // Has to be set before ShowNum, which returns early without it and would leave the particles
    // and the alpha untouched.
    m_loadEffSucc = true;
    ShowNum();
    StartTimer();
}

void BattleLianJiUI::SetAlpha(float alpha) {
    if (Engine::Text* num = m_textNum.get()) {
        Engine::Color c = m_colorTextNum;
        c.a = alpha;
        num->SetColor(c);
    }
    if (m_textLian) {
        Engine::Color c = m_lianColor;
        c.a = alpha;
        m_textLian->SetColor(c);
    }
}

void BattleLianJiUI::ShowNum() {
    WidgetUtil::SetActive(m_textLian, true);
    m_isPlayAnim = true;
    // Each counted hit restarts the waiting time, so the fade begins only after a pause in the
    // hits.
    m_timeSum = 0;
    if (!m_loadEffSucc) return;
    WidgetUtil::SetActive(m_liziTrans.get(), true);
    SetAlpha(1);
}

void BattleLianJiUI::StartTimer() {
    // One loop timer serves the whole combo; further hits find it running and must not add a
    // second, which would double the speed of the fade.
    if (!m_timer.IsNull()) return;
    GameTimerMgr& timers = GameTimerMgr::Instance();
    std::weak_ptr<const void> alive = LivenessToken();
    m_timer = ScopedGameTimer(timers, timers.CreateLoopTimer("update BattleLianJiUI", m_timerInterval, [this, alive] {
        if (!alive.expired()) OnTick();
    }));
}

// The number is written here and not on the hit itself, so several hits within one interval give
// one text change and one animation restart.
void BattleLianJiUI::OnTick() {
    if (!m_isPlayAnim || !m_loadEffSucc) {
        End();
        return;
    }
    if (m_lastNum != m_curNum) {
        if (Engine::Text* num = m_textNum.get()) num->SetText(std::to_string(m_curNum));
        // Playing the current state again from time 0 restarts the pop animation even if it is
        // still running.
        if (Engine::Animator* animator = m_animator.get())
            animator->Play(animator->GetCurrentAnimatorStateInfo(0).fullPathHash, 0, 0.0f);
        m_lastNum = m_curNum;
    }
    m_timeSum += m_timerInterval;
    // Full alpha lasts until the start time, then the fade runs. With a start of 1.0 and a fade of
    // 0.5, a sum of 1.2 is 0.4 of the fade and gives an alpha of about 0.216; from 1.5 on the
    // combo ends.
    if (m_timeSum < m_startFadeTime) return;
    if (m_timeSum < m_startFadeTime + m_fadeTime) {
        SetAlpha(FadeAlpha((m_timeSum - m_startFadeTime) / m_fadeTime));
        return;
    }
    End();
}

// Ends the combo and sets the count to 0, so the next one again needs two hits to appear. The
// label gets its full alpha back while hidden, whereas the number is hidden through zero alpha.
void BattleLianJiUI::End() {
    if (m_isPlayAnim) {
        m_curNum = 0;
        m_isPlayAnim = false;
        if (m_textLian) {
            Engine::Color c = m_lianColor;
            c.a = 1;
            m_textLian->SetColor(c);
        }
        WidgetUtil::SetActive(m_textLian, false);
        WidgetUtil::SetActive(m_liziTrans.get(), false);
        if (Engine::Text* num = m_textNum.get()) {
            Engine::Color c = m_colorTextNum;
            c.a = 0;
            num->SetColor(c);
        }
    }
    m_timer.Reset();
}

void BattleLianJiUI::OnDestroy() {
    // Must come before the effect is destroyed, because it still writes to the number and the
    // particle node inside that effect.
    End();
    m_timer.Reset();
    if (m_effectGo) DestroyUIEffect(m_effectGo);
    m_effectGo.reset();
    m_liziTrans = nullptr;
    m_animator = nullptr;
    m_textNum = nullptr;
    m_loadEffSucc = false;
}

}  // namespace KyvGame
