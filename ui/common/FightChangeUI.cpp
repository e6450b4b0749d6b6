/*
 * Closes an open power popup and shows a new one, whose widget counts the old number up or down to
 * the new one. Window creation is asynchronous, so the two numbers travel in the callback and
 * reach the widget through the window's ShowFight. The widget writes the old value while its
 * content is still hidden, and a delay timer then reveals the content, starts the closing timer
 * and runs the count tween. Timers and tween share one widget state, which OnDestroy stops.
 */
#include "ui/common/FightChangeUI.h"

#include <cmath>
#include <string>

#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "ui/common/CommonWidgetHooks.h"
#include "ui/common/ItemWidgetHooks.h"
#include "ui/common/ItemWidgetUtil.h"
#include "ui/common/WidgetUtil.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"
#include "ui/framework/kit/UIImageEffect.h"

namespace KyvGame {

namespace {

// Values travel through single precision, as the counter shows them.
std::string FloorText(float v) { return std::to_string(static_cast<int64_t>(std::floor(v))); }

// Sets the width to what the current text needs and keeps the height, so it has to run after each
// text change.
void FitWidth(Engine::Text* text) {
    if (text == nullptr || text->rectTransform() == nullptr) return;
    Engine::RectTransform* rect = text->rectTransform();
    rect->SetSizeDelta({text->preferredWidth(), rect->sizeDelta().y});
}

WukGame::UIEffectSortingLayer* LayerOf(Engine::Transform* t) {
    return UIWindowBase::ComponentOf<WukGame::UIEffectSortingLayer>(t);
}

}  // namespace

// ---- FightChangeWidget

void FightChangeWidget::ScriptGenerator() {
    m_goNode = WidgetUtil::ObjectAt(*this, "m_goNode");
    m_tfEffectNode = FindChild("m_goNode/m_tfEffectNode");
    m_tfFrontEffectNode = FindChild("m_goNode/m_tfFrontEffectNode");
    m_rectFight = FindChildComponent<Engine::RectTransform>("m_goNode/showArea/m_rectFight");
    m_textCur = FindChildComponent<Engine::Text>("m_goNode/showArea/m_rectFight/m_textCur");
    m_textAdd = FindChildComponent<Engine::Text>("m_goNode/showArea/m_rectFight/m_textAdd");
    m_rectArrow = FindChildComponent<Engine::RectTransform>("m_goNode/showArea/m_rectFight/m_rectArrow");
    m_goEffectSortingLayer = LayerOf(m_tfEffectNode);
    m_goFrontEffectSortingLayer = LayerOf(m_tfFrontEffectNode);
}

void FightChangeWidget::OnCreate() {
    CreateUIEffect(kBackEffect, m_tfEffectNode, nullptr);
    CreateUIEffect(kFrontEffect, m_tfFrontEffectNode, nullptr);
    WidgetUtil::SetActive(m_goNode, false);
    // With the hook unset the draw sound counts as not playing, so the rise sound is played.
    if (!(ItemWidgetHooks::isUISoundPlaying && ItemWidgetHooks::isUISoundPlaying(kDrawSound))) CommonWidgetHooks::PlayUISound(kUpSound);
}

void FightChangeWidget::OnSortingOrderChg() {
    if (m_goEffectSortingLayer) m_goEffectSortingLayer->ResetLayer();
    if (m_goFrontEffectSortingLayer) m_goFrontEffectSortingLayer->ResetLayer();
}

// The timers and the tween call back into this widget, so all of them end with it.
void FightChangeWidget::OnDestroy() {
    StopTimer();
    CancelValTween();
    CancelScaleTween();
}

bool FightChangeWidget::ContentShown() const { return WidgetUtil::Shown(m_goNode); }

// The time is stored first because StartTimer reads it later, from the delay callback. It stays in
// force for later calls of the two-argument form.
void FightChangeWidget::ShowFight(uint32_t oldFight, uint32_t newFight, float selfDestroyTime) {
    m_selfDestroyTime = selfDestroyTime;
    ShowFight(oldFight, newFight);
}

void FightChangeWidget::ShowFight(uint32_t oldFight, uint32_t newFight) {
    // A float holds whole numbers exactly only up to 16777216, so 16777217 is shown as 16777216.
    const float from = static_cast<float>(oldFight);
    const float to = static_cast<float>(newFight);
    ItemWidgetUtil::SetText(m_textCur, FloorText(from));
    FitWidth(m_textCur);
    // The difference as a signed 32-bit number: a fall is negative.
    const auto diff = static_cast<int32_t>(newFight - oldFight);
    // From 500 to 450 the unsigned subtraction wraps to 4294967246, which reads as -50 and hides
    // the increase and the arrow. Equal values take the other branch and show "+0".
    if (diff < 0) {
        ItemWidgetUtil::SetText(m_textAdd, "");
        WidgetUtil::SetActive(m_rectArrow, false);
    } else {
        std::string add = "+";  // appended: GCC 12 warns falsely on "+" + a temporary string
        add += std::to_string(static_cast<int64_t>(static_cast<float>(diff)));
        ItemWidgetUtil::SetText(m_textAdd, add);
        WidgetUtil::SetActive(m_rectArrow, true);
        if (m_rectArrow) m_rectArrow->SetLocalScale({1, 1, 1});
    }
    std::weak_ptr<const void> alive = LivenessToken();
    // A second call within the 0.1 s delay drops the pending reveal, so only the latest pair is
    // counted.
    m_delayTimer.Reset();
    m_delayTimer = ScopedGameTimer(GameTimerMgr::Instance(),
                                   GameTimerMgr::Instance().CreateOnceTimer("fightChangeDelayTimer", kDelay, [this, alive, from, to] {
                                       if (alive.expired()) return;
                                       WidgetUtil::SetActive(m_goNode, true);
                                       // The closing time runs from the reveal: with the default 2
                                       // s and a 1 s count, the final number stands for about one
                                       // second.
                                       StartTimer();
                                       // An earlier count must end first, or two tweens would
                                       // write different numbers into the same text.
                                       CancelValTween();
                                       Engine::TweenHandle t = Engine::Tweens::Float(gameObject(), from, to, kCountTime, [this, alive](float v) {
                                           if (!alive.expired()) UpdateFight(v);
                                       });
                                       t.OnComplete([this, alive] {
                                           if (alive.expired()) return;
                                           // Zero means no running tween, which is what Counting()
                                           // and CancelValTween() test.
                                           m_tweenValId = 0;
                                           ItemWidgetUtil::SetText(m_textAdd, "");
                                       });
                                       m_tweenValId = t.id();
                                   }));
}

// Runs on each tween step and refits the width, since the number of digits can change, as from 999
// to 1000.
void FightChangeWidget::UpdateFight(float val) {
    ItemWidgetUtil::SetText(m_textCur, FloorText(val));
    FitWidth(m_textCur);
}

void FightChangeWidget::StartTimer() {
    if (m_selfDestroyTime <= 0) {
        StopTimer();
        return;
    }
    // A running countdown is kept, so another ShowFight does not postpone the closing.
    if (!m_gameTimer.IsNull()) return;
    std::weak_ptr<const void> alive = LivenessToken();
    m_gameTimer = ScopedGameTimer(GameTimerMgr::Instance(),
                                  GameTimerMgr::Instance().CreateLoopTimer("FightChangeUI", m_selfDestroyTime, [this, alive] {
                                      if (!alive.expired()) UpdateTime();
                                  }));
}

void FightChangeWidget::StopTimer() {
    m_gameTimer.Reset();
    m_delayTimer.Reset();
}

void FightChangeWidget::UpdateTime() {
    // The closing timer is a loop timer; stopping it here makes it act once.
    StopTimer();
    if (UIWindow* owner = OwnerWindow(); owner && !owner->IsDestroyed()) owner->Close();
}

void FightChangeWidget::CancelValTween() {
    if (m_tweenValId != 0) Engine::Tweens::Kill(m_tweenValId);
    m_tweenValId = 0;
}

void FightChangeWidget::CancelScaleTween() {
    if (m_tweenScaleId != 0) Engine::Tweens::Kill(m_tweenScaleId);
    m_tweenScaleId = 0;
}

// ---- FightChangeUI

void FightChangeUI::Open(uint32_t oldFight, uint32_t newFight) {
    UIManager* mgr = UISys::Mgr();
    if (mgr == nullptr) return;
    // The old window goes first, so the new rise starts with fresh timers and a fresh count.
    mgr->CloseWindow<FightChangeUI>();
    mgr->ShowWindowAsync<FightChangeUI>(
        [oldFight, newFight](FightChangeUI* ui) {
            if (ui) ui->ShowFight(oldFight, newFight);
        },
        false, true);
}

void FightChangeUI::ScriptGenerator() { m_itemWidget = WidgetUtil::ObjectAt(*this, "m_itemWidget"); }

// Needs the node found by ScriptGenerator. Without it there is no widget, and ShowFight does
// nothing.
void FightChangeUI::BindMemberProperty() {
    if (m_itemWidget) m_fightChangeWidget = CreateWidget<FightChangeWidget>(m_itemWidget, true);
}

void FightChangeUI::ShowFight(uint32_t oldFight, uint32_t newFight) {
    if (m_fightChangeWidget) m_fightChangeWidget->ShowFight(oldFight, newFight);
}

}  // namespace KyvGame
