/*
 * Draws a star level either as a row of StarItem widgets or as one star with a number, and plays
 * timed sequences over the row. UpdateInfo stores the options, looks up the config and shows one
 * form; the row form sizes m_starItemList and lets each StarItem fill itself, with its own timer
 * when it has to wait for its turn. The routines walk that same list star by star, and hiding or
 * destroying the group stops them. GetParentCurrentWidth answers from what the last UpdateInfo
 * stored.
 */
#include "ui/common/StarItemGroup.h"

#include <string>

#include "engine/Routine.h"
#include "ui/common/CommonWidgetHooks.h"
#include "ui/common/WidgetUtil.h"
#include "ui/framework/kit/UIEffectGo.h"

namespace KyvGame {

namespace {

// Effect id 0 ends the routine before any star is visited. The list is read again at each step,
// and a null entry still costs its wait, so the later stars keep their slots: with time 0.1 the
// third star gets its effect about 0.2 s after the first.
Engine::Routine StarEffectSteps(std::weak_ptr<const void> alive, StarItemGroup* group, uint32_t effectId, float time) {
    if (effectId == 0) co_return;
    for (size_t i = 0; i < group->Stars().size(); ++i) {
        if (alive.expired() || group->IsDestroyed()) co_return;
        StarItem* star = group->Stars()[i];
        if (star) group->CreateUIEffect(effectId, star->transform(), nullptr);
        co_await Engine::WaitForSeconds{time};
    }
}

// Expects the stars to be hidden already and shows one per step: at 0.2 s a step, three stars
// appear at about 0, 0.2 and 0.4 s.
Engine::Routine FaBaoUpStarSteps(std::weak_ptr<const void> alive, StarItemGroup* group) {
    for (size_t i = 0; i < group->Stars().size(); ++i) {
        if (alive.expired() || group->IsDestroyed()) co_return;
        if (StarItem* star = group->Stars()[i]) star->Show(true);
        CommonWidgetHooks::PlayUISound(StarItemGroup::kFaBaoUpStarSound);
        co_await Engine::WaitForSeconds{StarItemGroup::kFaBaoUpStarStep};
    }
}

}  // namespace

// ---- StarItem

void StarItem::ScriptGenerator() {
    m_imgIcon = FindChildComponent<Engine::Image>("animator/m_imgIcon");
    m_tfEffect = FindChild("animator/m_tfEffect");
    m_animator = FindChildComponent<Engine::Animator>("animator");
}

void StarItem::BindMemberProperty() {
    // The animator on the star's own object, separate from m_animator on the child "animator". The
    // delayed path of UpdateItem turns this one on; SetEffectActive switches the other.
    if (gameObject()) m_anim = OwnComponent<Engine::Animator>();
}

// The timer's callback captures this star, so the timer is dropped along with it.
void StarItem::OnDestroy() { m_gameTimer.Reset(); }

void StarItem::UpdateItem(const ResDef::StarQualityConfig* cfg, int32_t index, bool shoAnim) {
    if (cfg == nullptr) return;
    m_curStarCfg = cfg;
    const bool effect = cfg->IsShowEffect == 1;
    WidgetUtil::SetActive(m_tfEffect, effect);
    if (effect) {
        // The icon gives way only while the effect is shown. Without an effect the other branch
        // turns it back on, since a reused star may have been hidden by an earlier config.
        WidgetUtil::SetActive(m_imgIcon, cfg->IsHideIcon != 1);
        // Created only while the handle is null, so refilling a star does not stack effects on
        // m_tfEffect.
        if (WukGame::UIEffectGo::IsNull(m_goStarStatic) && m_tfEffect) {
            m_goStarStatic = CreateUIEffect(cfg->EffectId, m_tfEffect, nullptr);
        }
    } else {
        WidgetUtil::SetActive(m_imgIcon, true);
    }
    CommonWidgetHooks::SetSprite(m_imgIcon, cfg->StarIcon, true);
    if (!shoAnim) {
        // A refill without the animation shows a star an earlier animated fill still held back.
        m_gameTimer.Reset();
        if (!Visible()) Show(true);
        return;
    }
    m_gameTimer.Reset();
    // Hidden until its turn comes.
    Show(false);
    // A weak token does not keep the star alive. The callback tests it first, because IsDestroyed
    // already reads the star.
    std::weak_ptr<const void> alive = LivenessToken();
    GameTimerMgr& timers = GameTimerMgr::Instance();
    // Star 0 gets a delay of 0 but still waits for the timers to run, so right after the call it
    // is hidden too. Star 3 follows at 0.3 s.
    m_gameTimer = ScopedGameTimer(timers, timers.CreateOnceTimer("StarItemAnim", static_cast<float>(index) * kAppearStep,
                                                                 [this, alive] {
                                                                     if (alive.expired() || IsDestroyed()) return;
                                                                     Show(true);
                                                                     if (m_anim) m_anim->SetEnabled(true);
                                                                 }));
}

void StarItem::SetEffectActive(bool active) {
    if (m_animator) m_animator->SetEnabled(active);
    WidgetUtil::SetActive(m_tfEffect, active);
}

// ---- StarItemGroup

void StarItemGroup::ScriptGenerator() {
    m_tfStarNode = FindChild("m_tfStarNode");
    if (Engine::Transform* t = FindChild("m_goSpecial")) m_goSpecial = t->sceneObject();
    m_imgStar = FindChildComponent<Engine::Image>("m_goSpecial/star/m_imgStar");
    m_textStar = FindChildComponent<Engine::Text>("m_goSpecial/star/m_textStar");
    m_tfStarEffect1 = FindChild("m_goSpecial/star/m_tfStarEffect1");
    m_tfStarEffect2 = FindChild("m_goSpecial/star/m_tfStarEffect2");
}

void StarItemGroup::BindMemberProperty() {
    if (m_tfStarNode) m_starLayout = ComponentOf<Engine::HorizontalLayoutGroup>(m_tfStarNode);
    if (m_goSpecial) m_specialLayout = ComponentOf<Engine::HorizontalLayoutGroup>(m_goSpecial);
}

void StarItemGroup::OnDestroy() { StopRoutines(); }

// Showing the group again does not resume a stopped sequence: stars the treasure star-up had not
// reached stay hidden until a refill or a new star-up. The stars' own appear timers are not
// touched here.
void StarItemGroup::OnHidden() { StopRoutines(); }

void StarItemGroup::StopRoutines() {
    if (m_effectRoutine) StopRoutine(*m_effectRoutine);
    if (m_faBaoRoutine) StopRoutine(*m_faBaoRoutine);
    m_effectRoutine.reset();
    m_faBaoRoutine.reset();
}

void StarItemGroup::UpdateInfo(const StarItemShowParam& showParam, uint32_t effectID, float time) {
    // Stored before the early returns, so the width and later steps work from this call even when
    // no form is drawn.
    m_effectID = effectID;
    m_time = time;
    m_showParam = showParam;
    if (m_starLayout) m_starLayout->spacing = showParam.StarSpacingX;
    m_starCfg = CommonWidgetHooks::StarCfg(showParam.ShowStar);
    if (m_tfStarNode == nullptr) return;
    // A level without a config hides both forms, whatever the previous level showed.
    if (m_starCfg == nullptr) {
        WidgetUtil::SetActive(m_tfStarNode, false);
        if (m_goSpecial) m_goSpecial->SetActive(false);
        return;
    }
    const bool special = m_starCfg->IsSpecialShow == 1;
    WidgetUtil::SetActive(m_tfStarNode, !special);
    if (m_goSpecial) m_goSpecial->SetActive(special);
    if (special) {
        SpecialRefresh();
    } else {
        NormalRefresh();
    }
}

void StarItemGroup::NormalRefresh() {
    if (m_starLayout) m_starLayout->SetChildAlignment(m_showParam.ChildAlignment);
    const int n = m_starCfg ? static_cast<int>(m_starCfg->ShowNum) : 0;
    AdjustIconNum<StarItem>(&m_starItemList, n, m_tfStarNode);
    for (int i = 0; i < static_cast<int>(m_starItemList.size()); ++i) {
        if (StarItem* star = m_starItemList[static_cast<size_t>(i)]) star->UpdateItem(m_starCfg, i, m_showParam.IsShowStarAnim);
    }
    // A refill restarts the effect at star 0; left running, the old routine would visit the same
    // stars alongside the new one.
    if (m_effectRoutine) StopRoutine(*m_effectRoutine);
    m_effectRoutine.reset();
    // A row filled while inactive gets no appear effect, and showing it later does not start one.
    if (gameObject() && gameObject()->activeInHierarchy()) {
        m_effectRoutine = StartRoutine("StarEffect", StarEffectSteps(LivenessToken(), this, m_effectID, m_time));
    }
}

// Reads m_starCfg unchecked: UpdateInfo calls this only after its null check.
void StarItemGroup::SpecialRefresh() {
    if (m_specialLayout) m_specialLayout->SetChildAlignment(m_showParam.ChildAlignment);
    CommonWidgetHooks::SetSprite(m_imgStar, m_starCfg->StarIcon, false);
    if (m_textStar) m_textStar->SetText(std::to_string(m_starCfg->ShowNum));
    const bool effect = m_starCfg->IsShowEffect == 1;
    WidgetUtil::SetActive(m_tfStarEffect1, effect);
    WidgetUtil::SetActive(m_tfStarEffect2, effect);
    WidgetUtil::SetActive(m_imgStar, !(effect && m_starCfg->IsHideIcon == 1));
    // Both effects are made on the first compact refresh even if the config shows none; their
    // parents' active state decides whether they are seen.
    if (WukGame::UIEffectGo::IsNull(m_goStarStatic1) && m_tfStarEffect1) {
        m_goStarStatic1 = CreateUIEffect(kSpecialEffect1, m_tfStarEffect1, nullptr);
    }
    if (WukGame::UIEffectGo::IsNull(m_goStarStatic2) && m_tfStarEffect2) {
        m_goStarStatic2 = CreateUIEffect(kSpecialEffect2, m_tfStarEffect2, nullptr);
    }
}

float StarItemGroup::GetParentCurrentWidth() const {
    // Anything but a drawn row answers the compact width, also when nothing is shown.
    if (m_showParam.ShowStar == 0 || m_starCfg == nullptr || m_starCfg->IsSpecialShow == 1) return m_specialWidth;
    const float n = static_cast<float>(m_starCfg->ShowNum);
    // Spacing lies between stars, so there is one gap fewer than stars: 3 stars at the defaults
    // give 27 * 3 - 8 * 2 = 65.
    return m_starWidth * n + m_showParam.StarSpacingX * (n - 1);
}

// All stars have to be hidden before the routine starts, because its first step runs at once and
// shows star 0.
void StarItemGroup::LoadFaBaoUpStarEffect() {
    for (StarItem* star : m_starItemList) {
        if (star == nullptr) continue;
        star->Show(false);
        if (star->m_tfEffect) CreateUIEffect(kFaBaoUpStarEffect, star->m_tfEffect, nullptr);
        star->SetEffectActive(true);
    }
    if (m_faBaoRoutine) StopRoutine(*m_faBaoRoutine);
    m_faBaoRoutine = StartRoutine("FaBaoUpStarEffect", FaBaoUpStarSteps(LivenessToken(), this));
}

}  // namespace KyvGame
