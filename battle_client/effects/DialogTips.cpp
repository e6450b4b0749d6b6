/*
 * Plays an actor's speech bubbles one after another on a UI object that follows the actor. Awake
 * builds the bubble and collects the trigger ids; SetTalkGroup then picks a talk for the current
 * trigger and starts a one-shot delay timer. That timer shows the bubble and fades it in,
 * LateUpdate keeps it in place and starts the fade-out once the talk's battle time is over, and
 * the end of the fade-out moves to the next trigger. A trigger that yields no talk starts no
 * timer, so the chain rests there until SetTalkGroup is called again.
 */
#include "battle_client/effects/DialogTips.h"

#include <algorithm>

#include "battle/actor/ActorEntity.h"
#include "battle_client/actors/ActorHooks.h"
#include "battle_client/actors/GameActor.h"
#include "battle_client/actors/GameMonsterActor.h"
#include "battle_client/driver/BattleCoreSys.h"
#include "config/mgr/BubbleConfigMgr.h"
#include "config/schema/Bubble.h"
#include "config/schema/Monster.h"
#include "core/app/BLogger.h"
#include "core/util/WukUtil.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "startup/resource/DResources.h"
#include "ui/common/UICommonCfg.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"
#include "ui/framework/UIWindowBase.h"

namespace KyvGame {

namespace {
Engine::Vector3 Mirror(bool rotate) { return rotate ? Engine::Vector3(0, 180, 0) : Engine::Vector3(0, 0, 0); }
}  // namespace

// Returns the root shared by all bubbles, making it on first use and storing it in the UI manager.
// The result is null without a manager or when the template cannot be allocated.
Engine::Transform* DialogTips::RootTrans() {
    UIManager* mgr = UISys::Mgr();
    if (mgr == nullptr) return nullptr;
    if (Engine::Transform* root = mgr->DialogRootTransform.get()) return root;
    Engine::SceneObject* go = WukGame::DResources::AllocSceneObject(m_rootResPath, nullptr);
    if (go == nullptr) return nullptr;
    UIBindingMisses::Own("DialogTipRoot", go->transform());
    Engine::Canvas* canvas = mgr->RootCanvas();
    go->transform()->SetParent(canvas ? canvas->transform() : nullptr, false);
    go->transform()->SetLocalPosition(Engine::Vector3::zero());
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(go->transform())) rect->SetAnchoredPosition(Engine::Vector2(0, 0));
    go->transform()->SetLocalScale(Engine::Vector3::one());
    // The order is worked out once, when the root is made: an HP canvas at 7 puts the bubbles at
    // 8. Without an HP root or a canvas on it, the new root keeps the sorting it came with.
    Engine::Transform* hp = mgr->HpRootTransform.get();
    Engine::Canvas* hpCanvas = hp ? hp->sceneObject()->GetComponent<Engine::Canvas>() : nullptr;
    if (auto* own = UIWindowBase::ComponentOf<Engine::Canvas>(go); own && hpCanvas) {
        // A nested canvas keeps its parent's order unless it overrides it.
        own->SetOverrideSorting(true);
        own->SetSortingOrder(hpCanvas->sortingOrder() + 1);
    }
    mgr->DialogRootTransform = go->transform();
    return go->transform();
}

// When the bubble cannot be allocated the references stay null, and the methods that use them
// check for that.
void DialogTips::InitComponent() {
    m_rootTrans = RootTrans();
    Engine::SceneObject* go = WukGame::DResources::AllocSceneObject(m_dialogResPath, m_rootTrans.get());
    if (go == nullptr) return;
    go->transform()->SetLocalScale(Engine::Vector3::one());
    go->transform()->SetLocalPosition(Engine::Vector3::zero());
    m_dialogObject = go;
    m_dialogRect = dynamic_cast<Engine::RectTransform*>(go->transform());
    UIBindingMisses::Own("DialogTip", go->transform());
    m_textDialog = UIWindowBase::FindChildComponent<Engine::Text>(go->transform(), "bubble/m_textDialog");
    m_bubbleBg = UIWindowBase::FindChildComponent<Engine::Image>(go->transform(), "bubble");
    // The object is switched off directly because SetVisible(false) would return early: m_visible
    // is already false on a new component.
    go->SetActive(false);
    m_visible = false;
}

// The bubble must exist before SetTalkGroup runs, since that call already turns and fills the
// image and text.
void DialogTips::Awake() {
    InitComponent();
    m_color = UICommonCfg::ParseColor("442a10");
    m_startTime = 0;
    m_currentIndex = 0;
    GetBubbleGroup();
    SetTalkGroup();
    RequestLoopLateUpdate();
}

// Collects the ids in config order, skipping 0 and repeats, so [3, 0, 3, 5] becomes [3, 5]. For an
// actor without a monster config the list stays as it is.
void DialogTips::GetBubbleGroup() {
    auto* monster = dynamic_cast<GameMonsterActor*>(OwnActor());
    const ResDef::MonsterCfg* cfg = monster ? monster->MonsterCfg() : nullptr;
    if (cfg == nullptr) return;
    for (int32_t id : cfg->Bubbles) {
        if (id != 0 && std::find(m_bubbleList.begin(), m_bubbleList.end(), id) == m_bubbleList.end()) m_bubbleList.push_back(id);
    }
}

// Draws a row by running sums. Weights {2, 0, 3} give sums {2, 2, 5}: a draw of 0 or 1 picks row
// 0, and 2 to 4 picks row 2. A row of weight 0 repeats the sum before it, so it is never the first
// to exceed the draw.
int DialogTips::GetWeightIdx(const std::vector<const ResDef::BubbleWeightConfig*>& weights) {
    std::vector<int>& sums = m_tmpList;
    sums.clear();
    int total = 0;
    for (const auto* w : weights) {
        total += w->RandomWeight;
        sums.push_back(total);
    }
    if (weights.empty() || total == 0) {
        WukGame::BLogger::Warning("Bubble don't have weight");
        return -1;
    }
    const int r = Engine::Random::Range(0, total);
    for (size_t i = 0; i < sums.size(); ++i) {
        if (sums[i] > 0 && sums[i] > r) return static_cast<int>(i);
    }
    return -1;
}

void DialogTips::SetTalkGroup() {
    if (m_currentIndex < 0 || m_currentIndex >= static_cast<int>(m_bubbleList.size())) return;
    BubbleConfigMgr& cfgs = BubbleConfigMgr::Instance();
    const ResDef::BubbleTriggerConfig* trigger = cfgs.GetTriggerCfgById(m_bubbleList[static_cast<size_t>(m_currentIndex)]);
    if (trigger == nullptr) return;
    const auto* group = cfgs.GetBubbleWeightConfigsById(trigger->TalkGroupID);
    if (group == nullptr || group->empty()) return;
    const ResDef::BubbleTalkConfig* chosen = nullptr;
    // A single row is taken without a draw, so it is used even if its weight is 0.
    if (group->size() == 1) {
        chosen = cfgs.GetTalkCfgById(group->front()->TalkID);
    } else {
        std::vector<const ResDef::BubbleWeightConfig*> rows;
        for (const auto& row : *group) rows.push_back(row.get());
        const int idx = GetWeightIdx(rows);
        if (idx >= 0) chosen = cfgs.GetTalkCfgById(rows[static_cast<size_t>(idx)]->TalkID);
    }
    // When the draw gives nothing, the previous talk stays set and its offsets and turn are
    // applied again, but no new bubble is started.
    if (chosen) m_talkCfg = chosen;
    if (m_talkCfg == nullptr) return;
    m_offsetX = m_talkCfg->OffSetX;
    m_offsetZ = m_talkCfg->OffSetZ;
    m_isRotate = m_talkCfg->IsRotate == 1;
    m_tmpVec = Mirror(m_isRotate);
    if (Engine::Image* bg = m_bubbleBg.get()) bg->transform()->SetLocalEulerAngles(m_tmpVec);
    // The text is a child of the bubble image, so its own half turn cancels the parent's: 180 +
    // 180 degrees leaves the words readable while the background is mirrored.
    if (Engine::Text* text = m_textDialog.get()) text->transform()->SetLocalEulerAngles(m_tmpVec);
    if (chosen) StartBubble(static_cast<float>(trigger->DelayTime));
}

// Needs m_talkCfg to be set. An empty BubbleImage keeps the sprite already shown.
void DialogTips::StartBubble(float delayTime) {
    if (Engine::Text* text = m_textDialog.get()) text->SetText(m_talkCfg->TalkContent);
    if (!m_talkCfg->BubbleImage.empty()) UICommonCfg::SetSprite(m_bubbleBg.get(), m_talkCfg->BubbleImage);
    // A pending delay is dropped first, so a repeated call restarts the wait and does not show the
    // bubble twice.
    GameTimerMgr::Instance().DestroyTimer(m_delayTimer);
    m_delayTimer = GameTimerMgr::Instance().CreateOnceTimer("TalkBubble", delayTime, [this] {
        m_delayTimer = {};
        // Placed before it becomes visible, so it does not appear for a moment at its last
        // position.
        UpdateDialogPosition();
        SetVisible(true);
        OnStartFadeInTween();
        // The talk's time counts from here, with the fade-in included: with durTime 4 and 1 s
        // fades, the bubble is full from 1 s to 4 s and gone at 5 s.
        m_startTime = BattleCoreSys::Instance().GetBattleTime();
    });
}

void DialogTips::SetVisible(bool visible) {
    if (visible == m_visible) return;
    m_visible = visible;
    if (Engine::SceneObject* go = m_dialogObject.get()) go->SetActive(visible);
}

void DialogTips::ApplyAlpha(float alpha) {
    if (Engine::Image* bg = m_bubbleBg.get()) bg->SetColor(Engine::Color(1, 1, 1, alpha));
    if (Engine::Text* text = m_textDialog.get()) text->SetColor(Engine::Color(m_color.r, m_color.g, m_color.b, alpha));
}

void DialogTips::OnStartFadeInTween() {
    Engine::Tweens::Kill(m_fadeInTweenId);
    // The bubble object is the tween's target: a fade of a bubble that is gone ends without its end step.
    Engine::TweenHandle fade = Engine::Tweens::Float(m_dialogObject.get(), 0, 1, m_tweenFadeInTime, [this](float value) {
        if (m_textDialog) ApplyAlpha(value);
    });
    fade.OnComplete([this] { m_fadeInTweenId = 0; });
    m_fadeInTweenId = fade.id();
    // The sound is tied to the start of the fade-in; an AudioID of 0 or an unset hook means
    // silence.
    if (m_talkCfg && m_talkCfg->AudioID != 0 && ActorHooks::PlayUISound) ActorHooks::PlayUISound(m_talkCfg->AudioID);
}

void DialogTips::OnStartFadeOutTween() {
    Engine::Tweens::Kill(m_fadeOutTweenId);
    Engine::TweenHandle fade = Engine::Tweens::Float(m_dialogObject.get(), 1, 0, m_tweenFadeOutTime, [this](float value) {
        if (m_textDialog) ApplyAlpha(value);
    });
    // The bubble is hidden before the next trigger is set up, because SetVisible(true) does
    // nothing while m_visible is still true. After the last trigger the index stays on it and
    // nothing more is started.
    fade.OnComplete([this] {
        m_fadeOutTweenId = 0;
        m_startTime = 0;
        SetVisible(false);
        if (m_currentIndex + 1 < static_cast<int>(m_bubbleList.size())) {
            ++m_currentIndex;
            SetTalkGroup();
        }
    });
    m_fadeOutTweenId = fade.id();
}

void DialogTips::LateUpdate() {
    if (!m_visible || m_talkCfg == nullptr) return;
    GameActor* actor = OwnActor();
    // A dead actor's bubble starts no fade-out, though one already running goes on. A missing
    // actor or entity counts as not dead.
    const bool dead = actor && actor->BindEntity && actor->BindEntity->CurrState() == BattleCore::ActorStateID::Die;
    // Without the FadingOut check each later frame would kill the running fade and start it again,
    // so it would never reach its end.
    if (BattleCoreSys::Instance().GetBattleTime() >= m_startTime + static_cast<float>(m_talkCfg->durTime) && !dead &&
        !FadingOut()) {
        OnStartFadeOutTween();
    }
    UpdateDialogPosition();
}

// The offsets are added in world space on x and z and the sum is then converted to UI space, so
// the bubble follows both the actor and the view.
void DialogTips::UpdateDialogPosition() {
    GameActor* actor = OwnActor();
    Engine::SceneObject* go = m_dialogObject.get();
    if (actor == nullptr || go == nullptr) return;
    const Engine::Vector3 world = actor->Position() + Engine::Vector3(m_offsetX, 0, m_offsetZ);
    Engine::Transform* placed = m_dialogRect ? static_cast<Engine::Transform*>(m_dialogRect.get()) : go->transform();
    placed->SetPosition(UISys::ConvertToUISpace(world));
}

// The tween and timer callbacks capture this, so they are stopped before the component goes. Just
// this bubble is destroyed; the shared root stays for other actors.
void DialogTips::OnDestroy() {
    Engine::Tweens::Kill(m_fadeInTweenId);
    Engine::Tweens::Kill(m_fadeOutTweenId);
    m_fadeInTweenId = m_fadeOutTweenId = 0;
    GameTimerMgr::Instance().DestroyTimer(m_delayTimer);
    m_delayTimer = {};
    if (Engine::SceneObject* go = m_dialogObject.get()) WukUtil::SafeDestroy(go);
    m_dialogObject = nullptr;
}

}  // namespace KyvGame
