/*
 * Runs several small battle widgets that mostly drive themselves once set up. The countdown and
 * the boss clock tick on one-second loop timers, the damage text and the rising tip work per
 * frame, and the stage cut waits on a one-shot timer. Timer callbacks hold a raw pointer to their
 * widget, so each also carries a weak liveness token to test first, and OnDestroy resets the
 * timer.
 */
#include "features/battle/BattleSmallWidgets.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "battle/player/BattlePlayer.h"
#include "battle_client/driver/BattleCoreSys.h"
#include "battle_client/session/BattleSys.h"
#include "battle_client/session/LevelLogicVisual.h"
#include "config/mgr/ParamConfigMgr.h"
#include "config/schema/Param.h"
#include "core/app/GameTime.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/StringFormat.h"
#include "core/util/TimeUtil.h"
#include "core/util/WukMath.h"
#include "engine/ui/RectTransform.h"
#include "features/battle/BattleMainUI.h"
#include "features/battle/BattleScreensHooks.h"
#include "features/battle/BattleUiUtil.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

using BattleUi::SetText;

// ---- the boss's appearance countdown

void BossAppearCountdownUI::ScriptGenerator() { m_textCountdown = FindChildComponent<Engine::Text>("BG/m_textCountdown"); }

// Can be called again while counting: the number restarts, but the running timer is kept, so the
// next tick may come in less than a second.
void BossAppearCountdownUI::Init(int32_t countdown) {
    m_countdown = countdown;
    SetText(m_textCountdown, StringFormat::Format(kFormat, m_countdown));
    if (!m_gameTimer.IsNull()) return;
    GameTimerMgr& timers = GameTimerMgr::Instance();
    std::weak_ptr<const void> alive = LivenessToken();
    m_gameTimer = ScopedGameTimer(timers, timers.CreateLoopTimer("BossAppearCountdownUI", 1.0f, [this, alive] {
        // The token is tested first because IsDestroyed already reads from the widget; swapping
        // the two would touch an object that may be gone.
        if (!alive.expired() && !IsDestroyed()) OnTick();
    }));
}

// Zero is still shown for a full second. Init(3) shows 3, 2, 1 and 0, and the fourth tick reaches
// -1 and ends the countdown.
void BossAppearCountdownUI::OnTick() {
    --m_countdown;
    if (m_countdown >= 0) {
        SetText(m_textCountdown, StringFormat::Format(kFormat, m_countdown));
        return;
    }
    // The HUD takes over before this widget removes itself; a HUD that is absent or not yet
    // created is skipped.
    if (UIManager* mgr = UISys::Mgr())
        if (auto* hud = mgr->GetWindow<BattleMainUI>(); hud && hud->IsCreated()) hud->ShowWorldBossCountDown();
    m_gameTimer.Reset();
    Destroy();
}

// Covers a widget that is removed in the middle of its countdown, before OnTick could stop the
// timer.
void BossAppearCountdownUI::OnDestroy() { m_gameTimer.Reset(); }

// ---- the world-boss widget

void BattleWorldBossWidget::ScriptGenerator() {
    m_textHurt = FindChildComponent<Engine::Text>("Image/m_textHurt");
    m_textTimer = FindChildComponent<Engine::Text>("Image/m_textTimer");
}

// Cuts the fraction off toward zero: 59.9 gives 59, and -0.5 gives 0 and is still formatted. From
// -1 down it returns false and leaves text untouched, so the clock keeps its last value.
bool BattleWorldBossWidget::FormatLastTime(float lastTime, std::string& text) {
    const auto seconds = static_cast<int32_t>(std::trunc(lastTime));
    if (seconds < 0) return false;
    text = TimeUtil::GetFormatTime(seconds, FormatTimeType::MinSecType, ":");
    return true;
}

void BattleWorldBossWidget::RefreshTime() {
    std::string text;
    if (FormatLastTime(BattleCoreSys::Instance().GetBattleLastTime(), text)) SetText(m_textTimer, text);
}

void BattleWorldBossWidget::OnCreate() {
    // Filled in at once, since the loop timer's first tick comes a second later.
    RefreshTime();
    if (m_lastTimer.IsNull()) {
        GameTimerMgr& timers = GameTimerMgr::Instance();
        std::weak_ptr<const void> alive = LivenessToken();
        m_lastTimer = ScopedGameTimer(timers, timers.CreateLoopTimer("BattleWorldBossWidget", 1.0f, [this, alive] {
            if (!alive.expired()) RefreshTime();
        }));
    }
    const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    // Read once here; OnUpdate looks the battle player up by this id each frame and leaves the
    // text alone when there is none.
    m_roleId = player ? player->roleid : 0;
    SetText(m_textHurt, "0");
}

void BattleWorldBossWidget::OnUpdate() {
    const BattleCore::BattlePlayer* player = BattleSys::Instance().LogicVisual().GetBattlePlayer(m_roleId);
    if (player == nullptr) return;
    // Raised to 0 before the cast, because a negative total would wrap: -1 would become
    // 18446744073709551615.
    SetText(m_textHurt, TextConfigMgr::Instance().Numdispose(static_cast<uint64_t>(std::max<int64_t>(0, player->GetCurAllDmg())), "{0:0.00}", false));
}

void BattleWorldBossWidget::OnDestroy() { m_lastTimer.Reset(); }

// ---- attribute-gain tips

void HeroPropertiesItem::ScriptGenerator() { m_textProperty = FindChildComponent<Engine::Text>("m_textProperty"); }

void HeroPropertiesItem::SetValue(const UpdateAttr& updateAttr) { SetText(m_textProperty, updateAttr.AttrName + " " + updateAttr.Value); }

void BattleUpgradeHeroTips::ScriptGenerator() {
    m_tfGroupNode = FindChild("m_tfGroupNode");
    m_itemUpgradeProperty = BattleUi::ObjectOf(FindChild("m_tfGroupNode/m_itemUpgradeProperty"));
}

void BattleUpgradeHeroTips::BindMemberProperty() {
    WidgetUtil::SetActive(m_itemUpgradeProperty, false);
    SetUseFul(false);
    m_rect = dynamic_cast<Engine::RectTransform*>(transform());
    // Taken before any movement, as Step uses it both as the base of the target height and as the
    // place to return to.
    if (m_rect) m_startPos = m_rect->anchoredPosition();
}

// Keeps the flag and the object's visibility in step; it is true from SetHeroProperties until the
// rise has ended.
void BattleUpgradeHeroTips::SetUseFul(bool value) {
    m_useFul = value;
    if (gameObject()) gameObject()->SetActive(value);
}

// A call during a rise swaps the rows and lets that rise run on, because m_moveTime goes back to 0
// only at its end.
void BattleUpgradeHeroTips::SetHeroProperties(const std::vector<UpdateAttr>& list) {
    SetUseFul(true);
    if (m_tfGroupNode) AdjustIconNum(&m_list, static_cast<int>(list.size()), m_tfGroupNode, m_itemUpgradeProperty);
    for (size_t i = 0; i < list.size() && i < m_list.size(); ++i)
        if (m_list[i]) m_list[i]->SetValue(list[i]);
    m_startMove = true;
}

void BattleUpgradeHeroTips::OnUpdate() { Step(GameTime::deltaTime); }

void BattleUpgradeHeroTips::Step(float delta) {
    if (!m_startMove) return;
    m_moveTime += delta;
    if (m_rect) {
        const Engine::Vector2 cur = m_rect->anchoredPosition();
        // Blends from the current height, not from the start, with a growing factor, so the rise
        // speeds up early and depends on frame length. With steps of 0.1 s it covers 0.1, then
        // 0.28, then 0.496 of the distance. The clamp stops the factor at 1, beyond which it would
        // overshoot the target.
        m_rect->SetAnchoredPosition({m_startPos.x, WukMath::Lerp(cur.y, m_startPos.y + kMoveDis, std::clamp(m_moveTime, 0.0f, 1.0f))});
    }
    if (m_moveTime < kMoveTime) return;
    // Time, visibility and position all go back to their starting state, so the same widget can be
    // used for the next tip.
    m_startMove = false;
    m_moveTime = 0;
    SetUseFul(false);
    if (m_rect) m_rect->SetAnchoredPosition(m_startPos);
}

// ---- click-info buttons

void ClickHeroInfoUI::ScriptGenerator() {
    m_btnDelete = FindChildComponent<Engine::Button>("m_btnDelete");
    m_btnInfo = FindChildComponent<Engine::Button>("m_btnInfo");
}

void ClickHeroInfoUI::BindMemberProperty() {
    // The callbacks are read at the moment of the click, so they can be set or replaced after
    // binding, and an unset one is ignored.
    if (m_btnDelete) m_btnDelete->onClick.AddListener([this] {
        if (m_clickDeleteCB) m_clickDeleteCB();
    });
    if (m_btnInfo) m_btnInfo->onClick.AddListener([this] {
        if (m_clickInfoCB) m_clickInfoCB();
    });
}

// ---- the stage cut

void CutLevelUI::OnCreate() {
    // A timer that already exists is kept, so one window cannot open the next stage twice.
    if (!m_selfCutAnimtimer.IsNull()) return;
    GameTimerMgr& timers = GameTimerMgr::Instance();
    std::weak_ptr<const void> alive = LivenessToken();
    const float cut = ParamConfigMgr::Instance().GetFloatParam(ResDef::FuncIdDef::CutSceneTime);
    m_selfCutAnimtimer = ScopedGameTimer(timers, timers.CreateOnceTimer("m_selfCutAnimtimer", cut, [this, alive] {
        if (alive.expired() || IsDestroyed()) return;
        // After Close nothing here touches the widget again; the next stage is opened through the
        // battle singleton.
        Close();
        BattleSys::Instance().OpenNextStage();
    }));
    if (BattleScreensHooks::PlayWorldSound) BattleScreensHooks::PlayWorldSound(kSoundCutToBlack);
}

// If the window goes away before the time is up, this drops the timer, and with it the call that
// would open the next stage.
void CutLevelUI::OnDestroy() { m_selfCutAnimtimer.Reset(); }

}  // namespace KyvGame
