/*
 * Turns buff events from the battle entity into what is seen on an actor: a stopped animation, a
 * fade, following effects and links. One component maps state ids to visual objects and drives
 * them through Enter and Leave. The other keeps a list of pooled items, filled and emptied by
 * callbacks that the bind event installs on the battle's buff interface. The two meet in the
 * invisibility fade, which hides or shows the list's effects through the actor's BuffVisual.
 * Effects are held by id and looked up in EffectSys when needed.
 */
#include "battle_client/effects/BuffVisuals.h"

#include <algorithm>

#include "battle/actor/ActorEntity.h"
#include "battle/buff/BuffFuncHalo.h"
#include "battle/buff/BuffManger.h"
#include "battle/buff/BuffState.h"
#include "battle/buff/BufferItem.h"
#include "battle/frame/EntityVisualEvent.h"
#include "battle/frame/EntityVisualParams.h"
#include "battle_client/effects/EffectSys.h"
#include "config/mgr/BuffConfigMgr.h"
#include "config/mgr/ModelConfigMgr.h"
#include "config/schema/BuffRecord.h"
#include "config/schema/Model.h"
#include "core/app/DLogger.h"
#include "engine/ui/Tween.h"

namespace KyvGame {

namespace {
// These ids index m_allState and are also the ids the battle's state manager is asked about, so
// they must match the battle's numbering and stay below BUFF_STATE_MAX.
constexpr int32_t kStateStun = 5;
constexpr int32_t kStateFrost = 12;
constexpr int32_t kStateInvisible = 22;

// Null when the actor or its entity is missing or the current parameter is of another type. A
// non-null result therefore also proves that actor and BindEntity are set, and the handlers below
// rely on that.
template <class T>
const T* CurrentBuffParam(GameActor* actor, int32_t eventId) {
    if (actor == nullptr || actor->BindEntity == nullptr) return nullptr;
    return dynamic_cast<const T*>(actor->BindEntity->EventParam().GetCurrentParam(eventId));
}

// The cast is unchecked: BuffVisual must hold either null or a BuffVisualCmpt.
BuffVisualCmpt* BuffsOf(GameActor* actor) {
    return actor ? static_cast<BuffVisualCmpt*>(actor->BuffVisual) : nullptr;
}
}  // namespace

// ---- control states

void BuffStateVisual::Enter(float param) {
    // A second Enter while the state is running is ignored together with its param, so a refreshed
    // buff does not restart its visual.
    if (m_running) return;
    m_running = true;
    OnEnter(param);
}

// Without a matching Enter nothing happens, so clearing a state that was never shown cannot start
// a fade in.
void BuffStateVisual::Leave() {
    if (!m_running) return;
    m_running = false;
    OnLeave();
}

void BuffStateFrozenVisual::OnEnter(float) {
    if (GameActor* a = m_ownActor.get(); a && a->Display()) a->Display()->StopAnim();
}

void BuffStateFrozenVisual::OnLeave() {
    if (GameActor* a = m_ownActor.get(); a && a->Display()) a->Display()->ResumeAnim();
}

void BuffStateInvisibleVisual::StopFade() {
    Engine::Tweens::Kill(m_tweenId);
    m_tweenId = 0;
}

// Replaces a running fade, so two tweens never drive the alpha at once. Buff effects do not fade
// with the body: they switch at the start, off when going invisible and on when coming back.
void BuffStateInvisibleVisual::Fade(float from, float to, bool showBuffsAtStart) {
    StopFade();
    GameActor* actor = m_ownActor.get();
    if (actor == nullptr) return;
    if (BuffVisualCmpt* buffs = BuffsOf(actor)) buffs->ShowAllBuff(showBuffsAtStart);
    GameActorRef ref = actor;
    // The setter keeps a reference and resolves it at every step, so an actor that goes away
    // during the fade is skipped.
    auto setAlpha = [ref](float alpha) {
        if (GameActor* a = ref.get(); a && a->Display()) a->Display()->SetAlpha(alpha);
    };
    Engine::TweenHandle fade = Engine::Tweens::Float(nullptr, from, to, m_gradientTime, setAlpha);
    // This callback uses the visual itself, so the tween must not outlive it; OnDestroy kills it
    // for that reason.
    fade.OnComplete([this, setAlpha, to] {
        m_tweenId = 0;
        setAlpha(to);
    });
    m_tweenId = fade.id();
}

// The state's param is the fade's duration. It is kept because Leave brings no value: entering
// with 0.5 fades 1 to 0 over 0.5, and leaving later fades 0 to 1 over the same 0.5.
void BuffStateInvisibleVisual::OnEnter(float param) {
    m_gradientTime = param;
    Fade(1, 0, false);
}

void BuffStateInvisibleVisual::OnLeave() { Fade(0, 1, true); }

// Leave may just have started a fade in that has no time left to play, so it is stopped and the
// body set straight to opaque.
void BuffStateInvisibleVisual::OnDestroy() {
    StopFade();
    if (GameActor* a = m_ownActor.get(); a && a->Display()) a->Display()->SetAlpha(1);
}

void BuffStateVisualCmpt::Awake() {
    GameActor* actor = OwnActor();
    // Ids without a visual keep an empty slot; their flag is still recorded in m_allStateSet.
    m_allState[kStateStun] = std::make_unique<BuffStateStunVisual>(kStateStun, actor);
    m_allState[kStateInvisible] = std::make_unique<BuffStateInvisibleVisual>(kStateInvisible, actor);
    m_allState[kStateFrost] = std::make_unique<BuffStateFrozenVisual>(kStateFrost, actor);
    AddEntityEventListener(BattleCore::EntityVisualEvent::ACTOR_BUFF_STATE_CHANGE, &BuffStateVisualCmpt::OnBuffStateChange);
}

// The event tells which state changed, not whether it is on. That is asked of the buff manager,
// and a missing manager counts as off.
void BuffStateVisualCmpt::OnBuffStateChange(int32_t eventId) {
    GameActor* actor = OwnActor();
    const auto* param = CurrentBuffParam<BattleCore::EntityBuffStateChangeParam>(actor, eventId);
    if (param == nullptr || param->buffStateId < 0 || param->buffStateId >= BUFF_STATE_MAX) {
        DLogger::EditorFatal("invalid event param: {0}", eventId);
        return;
    }
    BattleCore::BuffManger* mgr = actor->BindEntity->BuffMgr;
    float value = 0;
    if (mgr && mgr->StateMgr().GetStateParamFromVisual(param->buffStateId, value)) {
        SetState(param->buffStateId, value);
    } else {
        ClrState(param->buffStateId);
    }
}

void BuffStateVisualCmpt::SetState(int32_t stateId, float param) {
    if (stateId < 0 || stateId >= BUFF_STATE_MAX) return;
    // The flag is set before the visual is looked up, so IsStateSet also answers for states that
    // show nothing.
    m_allStateSet[static_cast<size_t>(stateId)] = true;
    if (auto& v = m_allState[static_cast<size_t>(stateId)]) v->Enter(param);
}

void BuffStateVisualCmpt::ClrState(int32_t stateId) {
    if (stateId < 0 || stateId >= BUFF_STATE_MAX) return;
    m_allStateSet[static_cast<size_t>(stateId)] = false;
    if (auto& v = m_allState[static_cast<size_t>(stateId)]) v->Leave();
}

bool BuffStateVisualCmpt::IsStateSet(int32_t stateId) const {
    return stateId >= 0 && stateId < BUFF_STATE_MAX && m_allStateSet[static_cast<size_t>(stateId)];
}

BuffStateVisual* BuffStateVisualCmpt::StateVisual(int32_t stateId) const {
    return stateId >= 0 && stateId < BUFF_STATE_MAX ? m_allState[static_cast<size_t>(stateId)].get() : nullptr;
}

void BuffStateVisualCmpt::OnDestroy() {
    for (auto& v : m_allState) {
        if (!v) continue;
        // Leave comes before Destroy so that a running state undoes its change, such as resuming a
        // stopped animation, while the visual still exists.
        v->Leave();
        v->Destroy();
    }
    m_allStateSet.fill(false);
}

// ---- buff items

void BuffVisualItem::InitFromPool() {
    // A reused item must forget its former owner's effect ids, and must start visible, because
    // CreateBuffVisualEffect loads effects only for a visible item.
    m_visualConfig = nullptr;
    m_buffID = 0;
    m_visible = true;
    m_ownActor = nullptr;
    m_effectList.clear();
    m_allBuffEffectList.clear();
}

void BuffVisualItem::CreateBuffVisualEffect(int32_t buffId, GameActor* ownActor, const ResDef::BuffVisualConfig* visualConfig) {
    m_buffID = buffId;
    m_ownActor = ownActor;
    m_visualConfig = visualConfig;
    if (m_visible) ReloadBuffEffect();
}

// Heroes and monsters are scaled by their model's factor, others by 1, and a zero factor or zero
// Scale counts as 1. The offsets grow with the effect: factor 1.5 and Scale 2 give 3, so an
// OffsetY of 0.5 becomes 1.5. Returns 0 without an actor.
uint64_t BuffVisualItem::CreateBuffEffect(GameActor* actor, const ResDef::BuffEffectDef& def) {
    if (GameActor::IsNull(actor)) return 0;
    float factor = 1;
    if (actor->ActorType == BattleCore::ActorEntityType::eHero || actor->ActorType == BattleCore::ActorEntityType::eMonster) {
        if (const ResDef::ModelConfig* cfg = ModelConfigMgr::Instance().GetModelCfg(actor->GetActorModelID()))
            factor = cfg->BuffScaleFactor == 0 ? 1 : cfg->BuffScaleFactor;
    }
    const float scale = def.Scale == 0 ? factor : factor * def.Scale;
    EffectPos pos;
    pos.Init(actor, def.OffsetX * scale, def.OffsetY * scale, def.OffsetZ * scale);
    return EffectSys::Instance().CreateFollowingEffect(def.Effect, pos, Engine::Quaternion::identity(), scale, def.DurTime,
                                                       0, def.EffectSyncRotate != 0, EffectNumLimitParam::GetNoNumLimitParam(),
                                                       false, static_cast<SkillEffectSortlayer>(def.SortType));
}

void BuffVisualItem::ReloadBuffEffect() {
    GameActor* actor = m_ownActor.get();
    if (m_visualConfig == nullptr || actor == nullptr) return;
    for (const ResDef::BuffEffectDef& def : m_visualConfig->Effect) {
        // The first entry without an effect name ends the list; entries after it are not read.
        if (def.Effect.empty()) break;
        const uint64_t id = CreateBuffEffect(actor, def);
        // m_effectList holds what hiding destroys, while m_allBuffEffectList gathers ids for Show.
        // After two effects are hidden and reloaded, the first list has 2 ids and the second 4.
        m_effectList.push_back(id);
        m_allBuffEffectList.push_back(id);
    }
}

void BuffVisualItem::DestroyBuffEffect() {
    for (uint64_t id : m_effectList) EffectSys::Instance().DestroyEffect(id, false);
    m_effectList.clear();
}

void BuffVisualItem::CreateBuffEndEffect() {
    if (m_visualConfig == nullptr || m_visualConfig->EndEffect.Effect.empty()) return;
    // An end effect needs a positive duration because Destroy drops its id right afterwards, so
    // this item could not end it later.
    if (m_visualConfig->EndEffect.DurTime <= 0) {
        DLogger::EditorFatal("BuffVisualID[{0}] EndDurTime[{1}] must bigger than 0", m_visualConfig->BuffVisualID,
                             m_visualConfig->EndEffect.DurTime);
        return;
    }
    const uint64_t id = CreateBuffEffect(m_ownActor.get(), m_visualConfig->EndEffect);
    if (id != 0) m_allBuffEffectList.push_back(id);
}

void BuffVisualItem::Destroy() {
    DestroyBuffEffect();
    // Must run before the config and the actor are cleared, since the end effect reads both.
    CreateBuffEndEffect();
    m_visualConfig = nullptr;
    m_ownActor = nullptr;
    m_allBuffEffectList.clear();
}

// Destroys and recreates the effects, unlike Show, which only toggles existing ones. The early
// return keeps a repeated true from creating a second set.
void BuffVisualItem::SetVisible(bool visible) {
    if (visible == m_visible) return;
    m_visible = visible;
    if (visible) {
        ReloadBuffEffect();
    } else {
        DestroyBuffEffect();
    }
}

void BuffVisualItem::Show(bool show) {
    for (uint64_t id : m_allBuffEffectList) {
        // Ids whose effect has already ended find no object and are skipped.
        if (EffectObject* obj = EffectSys::Instance().GetEffectObject(id)) obj->SetVisible(show);
    }
}

// ---- the component

void BuffVisualCmpt::Awake() {
    using E = BattleCore::EntityVisualEvent;
    AddEntityEventListener(E::ACTOR_BUFF_VISUAL_BIND, &BuffVisualCmpt::OnBuffVisualBind);
    AddEntityEventListener(E::ACTOR_STATE_CHANGE, &BuffVisualCmpt::OnStateChange);
    AddEventListener(ActorEventType::ActorVisibleChanged, &BuffVisualCmpt::OnVisibleChanged);
    GameActor* actor = OwnActor();
    if (actor && actor->ActorType == BattleCore::ActorEntityType::eHero) {
        AddEntityEventListener(E::ACTOR_BUFF_LINK_ACTIVE, &BuffVisualCmpt::OnLinkActive);
        AddEntityEventListener(E::ACTOR_BUFF_LINK_DESTROY, &BuffVisualCmpt::OnLinkDestroy);
    }
}

// Unlike the item's version, this applies no scaling: offsets are used as configured, at scale 1
// and on a fixed sort layer.
uint64_t BuffVisualCmpt::CreateBuffEffect(GameActor* gameActor, const ResDef::BuffEffectDef& effect) {
    if (GameActor::IsNull(gameActor)) return 0;
    EffectPos pos;
    pos.Init(gameActor, effect.OffsetX, effect.OffsetY, effect.OffsetZ);
    return EffectSys::Instance().CreateFollowingEffect(effect.Effect, pos, Engine::Quaternion::identity(), 1, effect.DurTime, 0,
                                                       effect.EffectSyncRotate != 0, EffectNumLimitParam::GetNoNumLimitParam(),
                                                       false, SkillEffectSortlayer::SORTLAYER_ACTOR_TOP);
}

void BuffVisualCmpt::OnBuffVisualBind(int32_t eventId) {
    GameActor* actor = OwnActor();
    const auto* param = CurrentBuffParam<BattleCore::EntityBuffVisualBind>(actor, eventId);
    if (param == nullptr || param->visualInter == nullptr) return;
    // The callbacks live in the battle's object and hold a bare pointer to this component, so they
    // test the actor's token before touching it.
    std::weak_ptr<const char> alive = actor->AliveToken();
    param->visualInter->OnBuffAdd = [this, alive](BattleCore::BufferItem* item) {
        if (!alive.expired() && item) AddBuffDispEffect(item->BuffID);
    };
    param->visualInter->OnBuffRmv = [this, alive](int32_t buffId) {
        if (!alive.expired()) RmvBuffDispEffect(buffId);
    };
}

void BuffVisualCmpt::AddBuffDispEffect(int32_t buffId) {
    const ResDef::BuffVisualConfig* cfg = BuffConfigMgr::Instance().GetBuffVisualConfig(buffId);
    // A buff without a visual config gets no item, and its later removal simply finds nothing.
    if (cfg == nullptr) return;
    std::unique_ptr<BuffVisualItem> item = GameMemPool<BuffVisualItem>::Instance().Alloc();
    item->CreateBuffVisualEffect(buffId, OwnActor(), cfg);
    m_listBuffVisual.push_back(std::move(item));
}

void BuffVisualCmpt::Free(std::unique_ptr<BuffVisualItem> item) { GameMemPool<BuffVisualItem>::Instance().Free(std::move(item)); }

// Removes every item with this id, keeping the others in order: removing 3 from 3, 7, 3, 9 leaves
// 7, 9. The matches leave the list before they are freed, so the list holds no emptied pointers
// meanwhile.
void BuffVisualCmpt::RmvBuffDispEffect(int32_t buffId) {
    std::vector<std::unique_ptr<BuffVisualItem>> gone;
    auto it = std::stable_partition(m_listBuffVisual.begin(), m_listBuffVisual.end(),
                                    [buffId](const auto& i) { return i->BuffID() != buffId; });
    std::move(it, m_listBuffVisual.end(), std::back_inserter(gone));
    m_listBuffVisual.erase(it, m_listBuffVisual.end());
    for (auto& item : gone) Free(std::move(item));
}

void BuffVisualCmpt::ShowAllBuff(bool show) {
    for (auto& item : m_listBuffVisual) item->Show(show);
}

void BuffVisualCmpt::SetAllBuffVisiable(bool visible) {
    for (auto& item : m_listBuffVisual) item->SetVisible(visible);
}

void BuffVisualCmpt::OnVisibleChanged() {
    if (GameActor* actor = OwnActor()) SetAllBuffVisiable(actor->Visible());
}

void BuffVisualCmpt::OnStateChange(int32_t) {
    GameActor* actor = OwnActor();
    if (actor == nullptr || actor->BindEntity == nullptr) return;
    const BattleCore::ActorStateID state = actor->BindEntity->CurrState();
    const bool hero = actor->ActorType == BattleCore::ActorEntityType::eHero;
    if (state == BattleCore::ActorStateID::Die) {
        // The list is rebuilt because moving items out leaves null pointers behind. Items marked
        // RemoveWhenDie are freed for other actors but only hidden for a hero, so that Revival can
        // show them again.
        std::vector<std::unique_ptr<BuffVisualItem>> keep;
        for (auto& item : m_listBuffVisual) {
            const bool removeWhenDie = item->VisualConfig() && item->VisualConfig()->RemoveWhenDie == 1;
            if (!removeWhenDie) {
                keep.push_back(std::move(item));
            } else if (hero) {
                item->Show(false);
                keep.push_back(std::move(item));
            } else {
                Free(std::move(item));
            }
        }
        m_listBuffVisual = std::move(keep);
    } else if (state == BattleCore::ActorStateID::Revival && hero) {
        for (auto& item : m_listBuffVisual) {
            if (item->VisualConfig() && item->VisualConfig()->RemoveWhenDie == 1) item->Show(true);
        }
    }
}

void BuffVisualCmpt::OnLinkActive(int32_t eventId) {
    GameActor* actor = OwnActor();
    const auto* param = CurrentBuffParam<BattleCore::EntityBuffLinkParam>(actor, eventId);
    if (param == nullptr) return;
    // Each event replaces the whole set of links. Targets that no longer resolve are skipped, so
    // three targets with one gone give two links.
    m_links.clear();
    Engine::SceneObject* display = actor->Display() ? actor->Display()->BodyGo() : nullptr;
    for (const BattleCore::ActorRef& target : param->targets) {
        BattleCore::ActorEntity* entity = target.get();
        if (entity == nullptr) continue;
        auto link = std::make_unique<ActorBuffDamageLink>();
        link->Init(entity->transform->position(), display ? display->transform() : nullptr);
        m_links.push_back(std::move(link));
    }
}

void BuffVisualCmpt::OnLinkDestroy(int32_t) { m_links.clear(); }

void BuffVisualCmpt::DestroyAllBuffVisul() {
    // The items are taken out first, so the member list is already empty while they are being
    // freed.
    std::vector<std::unique_ptr<BuffVisualItem>> items = std::move(m_listBuffVisual);
    m_listBuffVisual.clear();
    for (auto& item : items) Free(std::move(item));
    m_links.clear();
}

}  // namespace KyvGame
