/*
 * Runs the life of an actor: building it from components, updating them, changing state and
 * target, and taking it all down. Create adds the components in a fixed order around the subclass
 * hooks, CallFixedUpdate walks them through a bit mask, and Destroy ends them in reverse order.
 * Components are owned by one list while the update list and the type map hold raw pointers, so a
 * destroyed component remains in memory until the actor itself is deleted. State, buff and damage
 * changes leave through the helpers at the end, which send typed events on the actor's own bus.
 */
#include "battle/actor/ActorEntity.h"

#include "battle/actor/ActorData.h"
#include "battle/actor/ActorEntityMgr.h"
#include "battle/actor/ActorReliveCmpt.h"
#include "battle/actor/ActorSM.h"
#include "battle/actor/EntityDummyPoint.h"
#include "battle/buff/BuffManger.h"
#include "battle/config/BattleConfigMgrs.h"
#include "battle/frame/BattleContext.h"
#include "battle/schema/Buff.h"
#include "battle/schema/Param.h"
#include "battle/schema/Skill.h"
#include "battle/skill/DamageInfo.h"
#include "battle/skill/SkillCaster.h"
#include "battle/skill/SkillEntityImpactCmpt.h"

namespace BattleCore {

using WukGame::BLogger;

// ---- components -------------------------------------------------------------------------------

bool ActorEntityCmpt::BeforeAddToActor(ActorEntity* actor) {
    m_actor = actor;
    m_callStart = false;
    Awake();
    return true;
}

void ActorEntityCmpt::CallStart() {
    Start();
    // Set after Start returns, so the flag still reads false while Start runs.
    m_callStart = true;
}

void ActorEntityCmpt::SetWantsUpdate(bool wants) {
    // The field holds the opposite of wants, so unequal values mean nothing changes. With updates
    // on, m_updateOff is false: asking for true returns here and asking for false goes on.
    if (m_updateOff != wants) return;
    m_updateOff = !wants;
    // Before the component is attached or listed only the flag is kept, and AddCmpt_Imp reads it
    // when it sets the first mask. A component without an update method never gets a bit.
    if (m_actor) m_actor->SetCmptUpdateBit(this, m_hasUpdate && wants);
}

void ActorEntityCmpt::Destroy() {
    if (m_calledOnDestroy) return;
    // Set before the hook, so a nested call returns at once. BeforeDestroyAllCmpt uses the same
    // flag, which keeps OnDestroy to one run whichever path comes first.
    m_calledOnDestroy = true;
    if (!ActorEntity::IsNullLike(m_actor)) OnDestroy();
}

// The value is stored before the event, so a receiver reads the new one. There is no check for
// equality: setting the same name again sends the event again.
void ActorVisualRuntime::SetSkillAnimName(const std::string& v) {
    m_skillAnimName = v;
    m_actor->SendVisualEvent(EntityVisualEvent::ACTOR_SKILL_ANIM_NAME_CHANGE, nullptr, true, false);
}

void ActorVisualRuntime::SetSkillAnimIndex(int32_t v) {
    m_skillAnimIndex = v;
    m_actor->SendVisualEvent(EntityVisualEvent::ACTOR_SKILL_ANIM_ID_CHANGE, nullptr, true, false);
}

void ActorVisualRuntime::SetSkillAnimScale(float v) {
    m_skillAnimScale = v;
    m_actor->SendVisualEvent(EntityVisualEvent::ACTOR_SKILL_ANIM_SCALE_CHANGE, nullptr, true, false);
}

// ---- actor ------------------------------------------------------------------------------------

ActorEntity::ActorEntity(BattleContext& context)
    : Entity(context),
      ConfigData(std::make_unique<ActorConfigData>()),
      Event(std::make_unique<ActorEntityEventDispatcher>()),
      SkillOrderData(std::make_unique<SkillOrderTriggerData>()),
      m_hold(std::make_shared<ActorHold>(ActorHold{this})) {
    // Room for a monster's components up front: the lists grow once, not at every other one.
    constexpr size_t kUsualCmpts = 12;
    m_listCmpt.reserve(kUsualCmpts);
    m_mapCmpt.reserve(kUsualCmpts);
    m_ownedCmpt.reserve(kUsualCmpts);
}

// Components go first, because their destructors may still use the actor's other members. The hold
// is emptied last: whoever still shares it then finds a null actor and not a dangling pointer.
ActorEntity::~ActorEntity() {
    // Nothing let go of while it goes concerns the registry.
    m_hold->lastLetGo = nullptr;
    // Components and members may still hold references to this actor while they go.
    m_ownedCmpt.clear();
    m_targetRecord.clear();
    m_target = nullptr;
    Summoner = nullptr;
    m_hold->actor = nullptr;
}

const std::shared_ptr<ActorHold>& HoldOf(ActorEntity* actor) { return actor->m_hold; }

// Needs lastLetGo to be set. It is cleared before the actor is put on the list, so one setting
// reports the actor once.
void TellLastLetGo(ActorHold& hold) { std::exchange(hold.lastLetGo, nullptr)->push_back(hold.actor); }

// Cuts the references a destroyed actor still keeps, so that actors pointing at each other can be
// let go. It works once, and it must come after Destroy, since no listener on the bus hears
// anything afterwards.
void ActorEntity::ReleaseAfterDestroy() {
    if (m_releasedAfterDestroy) return;
    m_releasedAfterDestroy = true;
    m_target = nullptr;
    m_targetRecord.clear();
    if (BuffMgr) BuffMgr->DropDestroyedFuncs();
    // Listeners left on a destroyed actor's bus (the revive listener outlives its buff on purpose)
    // would keep what they reach, this actor included, for ever.
    Event->DestroyAllEventListener();
}

void ActorEntity::SetBaseData(uint32_t actorID, ActorEntitySide side, BattlePlayer* ownPlayer, ActorEntity* summoner,
                              bool isDieBySummoner) {
    ActorID = actorID;
    ActorEntitySide_ = side;
    OwnPlayer = ownPlayer;
    Summoner = summoner;
    IsDieBySummoner = isDieBySummoner;
    // An actor counts as an NPC exactly when it has a summoner.
    IsNpc = !IsNullLike(summoner);
}

void ActorEntity::ReportDestroyedAdd(const std::type_info& type) const {
    BLogger::EditorFatal("Actor is destoryed, cant add component: {0}, IsDestrying[{1}]", KyvGame::PoolTypeName(type),
                         m_isDestroyAlling ? "True" : "False");
}

// Takes ownership first, then attaches, lists and files the component. If its Awake adds another
// component, that one is listed, and so updated, before this one.
void ActorEntity::AddCmpt_Imp(size_t key, std::unique_ptr<ActorEntityCmpt> cmpt) {
    ActorEntityCmpt* raw = cmpt.get();
    m_ownedCmpt.push_back(std::move(cmpt));
    // Awake runs before the component is listed, so it cannot find itself.
    raw->BeforeAddToActor(this);
    m_listCmpt.push_back(raw);
    // The bit number is the position in the list: the third component gets bit 2, value 4.
    // Positions from 64 on have no bit, and CallFixedUpdate reads their flags directly.
    if (raw->m_hasUpdate && !raw->m_updateOff && m_listCmpt.size() <= 64) {
        m_cmptUpdateMask |= uint64_t(1) << (m_listCmpt.size() - 1);
    }
    auto filed = std::find_if(m_mapCmpt.begin(), m_mapCmpt.end(), [key](const auto& e) { return e.first == key; });
    if (filed != m_mapCmpt.end()) {
        // A second component under the same key takes over the lookup, but the earlier one stays
        // in the list and is still updated.
        filed->second = raw;
    } else {
        m_mapCmpt.emplace_back(key, raw);
    }
    // A component added once the visual exists gets its call here, because the loop in Create has
    // already passed or will not run again.
    if (visual) raw->OnVisualReady();
}

// Bits follow list positions, so when the list shifts the old mask would point at the wrong
// components.
void ActorEntity::RebuildUpdateMask() {
    m_cmptUpdateMask = 0;
    for (size_t i = 0; i < m_listCmpt.size() && i < 64; ++i) {
        if (m_listCmpt[i]->m_hasUpdate && !m_listCmpt[i]->m_updateOff) m_cmptUpdateMask |= uint64_t(1) << i;
    }
}

void ActorEntity::SetCmptUpdateBit(const ActorEntityCmpt* cmpt, bool on) {
    // Looks through the list, not the components: their lines stay untouched.
    const size_t n = std::min<size_t>(m_listCmpt.size(), 64);
    for (size_t i = 0; i < n; ++i) {
        // A component that is not listed yet, or sits at position 64 or later, changes no bit.
        if (m_listCmpt[i] != cmpt) continue;
        const uint64_t bit = uint64_t(1) << i;
        m_cmptUpdateMask = on ? (m_cmptUpdateMask | bit) : (m_cmptUpdateMask & ~bit);
        return;
    }
}

// createData must not be null. The actor keeps it until Destroy hands it back to the pool, so the
// caller must not free it. A false result stops the sequence and leaves the components added so
// far in place.
bool ActorEntity::Create(ActorEntityCreateData* createData) {
    m_targetRecord.clear();
    CreateData = createData;
    // Placed before any component exists, so each of them wakes up at the birth position.
    transform->SetInitPos(createData->m_bornPos, createData->m_bornForward);
    BaseInit();
    if (!OnCreate(*createData)) return false;
    if (!BaseAfterInit()) return false;
    CreateVisual();
    for (size_t i = 0; i < m_listCmpt.size(); ++i) m_listCmpt[i]->OnVisualReady();
    AfterCreated();
    // A freeze requested before the buff manager existed only set the flag; the buff itself is
    // added here.
    if (m_isFrozen) UpdateHeroFrozenState();
    return true;
}

// Data, visual runtime, buffs and dummy points are ready before OnCreate. The state machine is
// not: it follows in BaseAfterInit.
void ActorEntity::BaseInit() {
    m_actorData = AddCmpt<ActorData>();
    VisualRuntime = std::make_unique<ActorVisualRuntime>(*this);
    InitInnerCmpt();
}

void ActorEntity::InitInnerCmpt() {
    BuffMgr = AddCmpt<BuffManger>();
    DmPoint = AddCmpt<EntityDummyPoint>();
}

bool ActorEntity::BaseAfterInit() {
    SM = AddCmpt<ActorSM>();
    AddCmpt<SkillEntityImpactCmpt>();
    // The attributes must be filled and refreshed before SetInitHP, which reads the maximum, the
    // bars and the shield from them.
    if (!OnInitActorAttr()) return false;
    InitModelAttr();
    m_actorData->RefreshAttr();
    // An actor that already has bars, or is dead at this point, keeps its values and is not filled
    // up.
    if (m_actorData->HpCount() == 0 && m_currState != ActorStateID::Die) SetInitHP();
    return OnEnterMap();
}

void ActorEntity::SetInitHP() {
    const ActorAttrData& attr = m_actorData->AttrData();
    // Zero configured bars means one, since a living actor needs at least one.
    m_actorData->SetHpCount(attr.HpCount == 0 ? 1 : attr.HpCount);
    m_actorData->SetHP(attr.MaxHP);
    m_actorData->SetShield(attr.Shield);
}

// The state is tested once, before the pass: if a component kills the actor, the components behind
// it still get this update. OnUpdate runs after the components.
void ActorEntity::CallFixedUpdate(FP deltaTime) {
    if (IsDestroyed || m_isDestroyAlling) return;
    if (m_currState != ActorStateID::Die) {
        // Re-read the count and the mask: a component added or removed during the pass changes them.
        for (size_t i = 0; i < m_listCmpt.size(); ++i) {
            // Shifting a 64-bit value by 64 or more is undefined, so later positions use the
            // component's own flags.
            const bool hasUpdate = i < 64 ? ((m_cmptUpdateMask >> i) & 1u) != 0
                                          : m_listCmpt[i]->m_hasUpdate && !m_listCmpt[i]->m_updateOff;
            if (hasUpdate) m_listCmpt[i]->CallFixedUpdate(deltaTime);
        }
        OnUpdate();
        return;
    }
    // For a dead actor the other components stand still. Only the revive component keeps running,
    // as it may have to bring the actor back.
    if (ActorReliveCmpt* relive = GetCmpt<ActorReliveCmpt>()) relive->CallFixedUpdate(deltaTime);
}

// The first flag stops nested calls and updates while the hooks run, and the second marks the
// finished state. OnDestroy and the component hooks run while the components are still listed, so
// they can look each other up.
void ActorEntity::Destroy() {
    if (IsDestroyed || m_isDestroyAlling) return;
    m_isDestroyAlling = true;
    OnDestroy();
    BeforeDestroyAllCmpt();
    DestroyAllCmpt();
    if (CreateData) {
        // Returned to the pool only after the component hooks, which may still read it.
        Context().Pools().GetPool<FMemPool<ActorEntityCreateData>>().Free(CreateData);
        CreateData = nullptr;
    }
    IsDestroyed = true;
    m_isDestroyAlling = false;
    if (m_isFrozen) {
        // Cleared first, so that the call below takes the removing branch. BuffMgr is still a
        // valid pointer, because DestroyAllCmpt empties the lists but frees nothing.
        m_isFrozen = false;
        UpdateHeroFrozenState();
    }
    DestoryVisual();
}

void ActorEntity::BeforeDestroyAllCmpt() {
    // Last added goes first, so a component ends before the ones it could find when it was added.
    for (size_t i = m_listCmpt.size(); i-- > 0;) {
        ActorEntityCmpt* c = m_listCmpt[i];
        if (c->m_calledOnDestroy) continue;
        c->m_calledOnDestroy = true;
        if (!IsDestroyed) c->OnDestroy();
    }
}

void ActorEntity::DestroyAllCmpt() {
    // Marks the components for whoever still holds a pointer to one. The objects remain in
    // m_ownedCmpt.
    for (size_t i = m_listCmpt.size(); i-- > 0;) m_listCmpt[i]->m_destroy = true;
    m_listCmpt.clear();
    m_cmptUpdateMask = 0;
    m_mapCmpt.clear();
}

void ActorEntity::SetCurrState(ActorStateID value) {
    // Entering the current state again sends nothing. On a real change the new state is stored
    // before both events, so a listener that asks the actor sees the new one.
    if (value == m_currState) return;
    const ActorStateID old = m_currState;
    m_currState = value;
    ActorEntityEventHelper::SendStateChanged(this, old, value);
    SendVisualEvent(EntityVisualEvent::ACTOR_STATE_CHANGE, nullptr, true, true);
}

// Null clears the target. Setting the same target again sends no event.
void ActorEntity::SetTarget(ActorEntity* value) {
    if (value == m_target || Same(value, m_target)) return;
    m_target = value;
    SendVisualEvent(EntityVisualEvent::ACTOR_TARGET_CHANGE, nullptr, true, false);
}

// Gives nullptr for a skill with no recorded target, and adds no entry for it.
ActorEntity* ActorEntity::GetCurTarget(uint32_t skillId) const {
    auto it = m_targetRecord.find(skillId);
    return it == m_targetRecord.end() ? nullptr : it->second;
}

void ActorEntity::SetIsAICanAttackState(bool value) {
    m_isAICanAttackState = value;
    // The second field remembers what the visual was last told, so repeated values send no event.
    if (value == m_lastAICanAttackState) return;
    m_lastAICanAttackState = value;
    SendVisualEvent(EntityVisualEvent::ACTOR_AI_CAN_ATTACK_STATE, nullptr, true, false);
}

void ActorEntity::ChangeSkillDispSwitchLevel(int32_t newLv) {
    // Stored even without a skill caster, and before the check that follows, so that check can
    // already see it.
    SkillDispSwitchLevel = newLv;
    if (m_skillCaster) m_skillCaster->CheckBulletDispSwitch();
}

// This and the queries below answer false while the actor has no buff manager.
bool ActorEntity::IsInvisible() const { return BuffMgr && BuffMgr->IsInvisible(); }
bool ActorEntity::IsInvincible() const { return BuffMgr && BuffMgr->IsInvincible(); }
bool ActorEntity::IsNotToBeSelected() const { return BuffMgr && BuffMgr->IsNotToBeSelected(); }
bool ActorEntity::IsLossOfBarrier() const { return BuffMgr && BuffMgr->IsLossOfBarrier(); }
bool ActorEntity::CheckBuffMuteAttack() const { return BuffMgr && BuffMgr->CheckBuffMuteAttack(); }
bool ActorEntity::IsDontConsumeBullets() const { return BuffMgr && BuffMgr->IsDontConsumeBullets(); }
bool ActorEntity::CheckSetBuffStateId(int32_t id) const { return BuffMgr && BuffMgr->IsBuffStateSet(id); }

// Asks the buffs and not m_isFrozen. The two can differ, for example when the freeze was set
// before the buff manager existed.
bool ActorEntity::IsFrozen() const { return CheckSetBuffStateId(static_cast<int32_t>(BuffStateID::BUFF_STATE_HERO_FROST)); }

void ActorEntity::SetIsFrozen(bool value) {
    if (value == m_isFrozen) return;
    m_isFrozen = value;
    UpdateHeroFrozenState();
}

void ActorEntity::UpdateHeroFrozenState() {
    // Without a buff manager only the flag is kept, and Create applies the buff later.
    if (!BuffMgr) return;
    const int32_t buffId = Context().Config<ParamConfigMgr>().GetIntParam(FuncIdDef::HeroFrostBuffID);
    if (m_isFrozen) {
        BuffMgr->AddBuff(buffId, this, 0, 0, 0);
    } else {
        BuffMgr->RmvBuff(buffId);
    }
}

// Looks at the appear state and the barrier buff only. A dead actor is not refused here, so a
// caller that cares must test that itself.
bool ActorEntity::CanHit() const {
    if (m_currState == ActorStateID::Appear) return false;
    return !IsLossOfBarrier();
}

bool ActorEntity::CheckDieBySummoner() const {
    if (!IsDieBySummoner) return false;
    // A missing summoner counts as dead, so the actor does not outlive one that is already gone.
    return IsNullLike(Summoner) || Summoner->IsDied();
}

// The values go to zero before the event, so whatever reacts to the death reads an empty actor.
// The event passes through SendStateEvent, where the buffs are asked first.
void ActorEntity::TriggerDie() {
    m_actorData->SetHP(0);
    m_actorData->SetHpCount(0);
    m_actorData->SetShield(0);
    ActorEntityEventHelper::SendStateEvent(this, ActorStateEvent::Actor_Die);
}

bool ActorEntity::CanRelive() const {
    const ActorReliveCmpt* relive = GetCmpt<ActorReliveCmpt>();
    return relive && relive->CanRelive();
}

// Until this has run, the three library skill methods below return without doing anything.
void ActorEntity::AddSkillCaster() { m_skillCaster = AddCmpt<SkillCaster>(); }

// Type 0 only records the main skill, type 1 also plays it at once, and type 2 adds a buff and
// leaves the main skill alone. An unknown id does nothing.
void ActorEntity::ProcessLibrarySkill(uint32_t libSkillId) {
    if (!m_skillCaster) return;
    const RandomSkillLibraryConfig* cfg = Context().Config<SkillConfigMgr>().GetRandomSkillLibCfgById(libSkillId);
    if (!cfg) return;
    switch (cfg->Type) {
        case 1:
            m_skillCaster->PlaySkill(static_cast<uint32_t>(cfg->SkillID), nullptr, true, false);
            [[fallthrough]];
        case 0:
            SetLibraryMainSkill(libSkillId);
            break;
        case 2:
            if (BuffMgr) BuffMgr->AddBuff(cfg->BuffID, this, 0, 0, 0);
            break;
        default: break;
    }
}

// Stops what types 1 and 2 started. Type 0 started nothing, and the recorded main skill is not
// reset here.
void ActorEntity::RemoversLibrarySkill(uint32_t libSkillId) {
    if (!m_skillCaster) return;
    const RandomSkillLibraryConfig* cfg = Context().Config<SkillConfigMgr>().GetRandomSkillLibCfgById(libSkillId);
    if (!cfg) return;
    if (cfg->Type == 1) m_skillCaster->StopAttachSkill(static_cast<uint32_t>(cfg->SkillID));
    if (cfg->Type == 2 && BuffMgr) BuffMgr->RmvBuff(cfg->BuffID);
}

// Follows the same types as RemoversLibrarySkill, but destroys the repeating skill instead of
// stopping it and calls LoseBuff instead of RmvBuff.
void ActorEntity::ForgetLibrarySkill(uint32_t libSkillId) {
    if (!m_skillCaster) return;
    const RandomSkillLibraryConfig* cfg = Context().Config<SkillConfigMgr>().GetRandomSkillLibCfgById(libSkillId);
    if (!cfg) return;
    if (cfg->Type == 1) m_skillCaster->DestroyRepeatSkill(static_cast<uint32_t>(cfg->SkillID));
    if (cfg->Type == 2 && BuffMgr) BuffMgr->LoseBuff(cfg->BuffID);
}

void ActorEntity::OnDrawGizmos() {
    for (size_t i = 0; i < m_listCmpt.size(); ++i) m_listCmpt[i]->OnDrawGizmos();
    OnActorDrawGizmos();
}

// ---- helpers ----------------------------------------------------------------------------------

bool ActorEntityHelper::CanBeSelectAsTarget(const ActorEntity* entity) {
    if (ActorEntity::IsNullLike(entity)) return false;
    // Stricter than CanHit: the dead, the appearing and those off the map are all refused. The
    // null test above must come first, since this line reads the actor.
    if (entity->IsDied() || entity->CurrState() == ActorStateID::Appear || entity->IsLeaveMap) return false;
    return !entity->IsNotToBeSelected();
}

// Sends the move event and then reads the state to learn whether it was accepted. This works
// because listeners run before SendEvent returns.
bool ActorEntityHelper::TryMoveState(ActorEntity* actor) {
    if (actor->CurrState() == ActorStateID::Move) return true;
    ActorEntityEventHelper::SendStateEvent(actor, ActorStateEvent::Actor_Move);
    return actor->CurrState() == ActorStateID::Move;
}

// Reports a death but does not zero the hit points, which is the work of TriggerDie. The registry
// hears of it before the actor's own buffs, and the visual comes last.
void ActorEntityHelper::ActorDie(ActorEntity* actor) {
    actor->Context().actorMgr->OnActorDied(actor);
    if (actor->BuffMgr) actor->BuffMgr->OnDied();
    actor->SendVisualEvent(EntityVisualEvent::ACTOR_DIE, nullptr, false, true);
}

void ActorEntityEventHelper::SendStateEvent(ActorEntity* actor, ActorStateEvent eventId, const void* data) {
    // Only death can be refused, and only by the buffs. Other state events, and actors without a
    // buff manager, go straight through.
    if (eventId == ActorStateEvent::Actor_Die && actor->BuffMgr && !actor->BuffMgr->CanDied()) return;
    actor->Event->SendEvent(EventId(ActorEntityEventType::ActorStateEvent), eventId, data);
}

// This and the senders below fix the argument types of each event. A listener has to bind the same
// types in the same order, as with two int32_t values for the shield.
void ActorEntityEventHelper::SendStateChanged(ActorEntity* actor, ActorStateID oldState, ActorStateID newState) {
    actor->Event->SendEvent(EventId(ActorEntityEventType::ActorStateChanged), oldState, newState);
}

void ActorEntityEventHelper::SendShieldChg(ActorEntity* actor, int32_t oldVal, int32_t newVal) {
    actor->Event->SendEvent(EventId(ActorEntityEventType::ActorShiledChanged), oldVal, newVal);
}

void ActorEntityEventHelper::SendActorHpChangedEvent(ActorEntity* actor, int32_t change) {
    actor->Event->SendEvent(EventId(ActorEntityEventType::ActorHpChanged), change);
}

// Sent with the increase as asked, so at 1000 of 1000 a request for 1200 still reports 200.
void ActorEntityEventHelper::SendActorHpAddEvent(ActorEntity* actor, int32_t add) {
    actor->Event->SendEvent(EventId(ActorEntityEventType::ActorHpAdd), add);
}

void ActorEntityEventHelper::SendHeroLevelChangeEvent(ActorEntity* actor, int32_t level) {
    actor->Event->SendEvent(EventId(ActorEntityEventType::HeroLevelChange), level);
}

void ActorEntityEventHelper::SendPlaySkillEvent(ActorEntity* actor) {
    actor->Event->SendEvent(EventId(ActorEntityEventType::PlaySkill));
}

void ActorEntityEventHelper::SendCanMoveChanged(ActorEntity* actor) {
    actor->Event->SendEvent(EventId(ActorEntityEventType::ActorCanMoveChanged));
}

void ActorEntityEventHelper::SendBuffStateChanged(ActorEntity* actor, int32_t buffStateId, bool set) {
    actor->Event->SendEvent(EventId(ActorEntityEventType::ActorBuffStateChange), buffStateId, set);
}

void ActorEntityEventHelper::SendCtrlMoveToPos(ActorEntity* actor, MoveCmptParam* param) {
    actor->Event->SendEvent(EventId(ActorEntityEventType::CtrlMoveToPos), param);
}

void ActorEntityEventHelper::SendLeaveMap(ActorEntity* actor) {
    actor->Event->SendEvent(EventId(ActorEntityEventType::ActorLeaveMap));
}

void ActorEntityEventHelper::SendHeroAttackSuccessEvent(ActorEntity* actor) {
    actor->Event->SendEvent(EventId(ActorEntityEventType::HeroAttackSuccess));
}

void ActorEntityEventHelper::SendActorBuffAdd(ActorEntity* actor, BufferItem* buff) {
    actor->Event->SendEvent(EventId(ActorEntityEventType::ActorBuffAdd), buff);
}

// Carries only the id, whereas the add event carries the buff item itself.
void ActorEntityEventHelper::SendActorBuffRmv(ActorEntity* actor, int32_t buffId) {
    actor->Event->SendEvent(EventId(ActorEntityEventType::ActorBuffRmv), buffId);
}

void ActorEntityEventHelper::SendReloadEvent(ActorEntity* actor) {
    actor->Event->SendEvent(EventId(ActorEntityEventType::Reload));
}

void ActorEntityEventHelper::SendReloadEndEvent(ActorEntity* actor) {
    actor->Event->SendEvent(EventId(ActorEntityEventType::ReloadEnd));
}

void ActorEntityEventHelper::SendActorAITaskChange(ActorEntity* actor) {
    actor->Event->SendEvent(EventId(ActorEntityEventType::ActorAITaskChanged));
}

void ActorEntityEventHelper::SendActorBuffStackNumChangeEvent(ActorEntity* actor, int32_t buffId) {
    actor->Event->SendEvent(EventId(ActorEntityEventType::ActorBuffStackNumChange), buffId);
}

// The outcome comes back in damage, such as isDead and the part the shield took, and can be read
// when this returns. damage must not be null; source may be.
void ActorEntityEventHelper::SendSkillImpacted(ActorEntity* target, ActorEntity* caster, DamageInfo* damage,
                                               SkillImpactData* impactData, SkillImpactSource* source) {
    // Clears what an earlier impact left in a reused DamageInfo before the listeners see it.
    damage->m_runtimeOption.Reset();
    target->Event->SendEvent(EventId(ActorEntityEventType::SkillImpacted), caster, damage, impactData, source);
}

void ActorEntityEventHelper::SendProcessDamage(ActorEntity* target, ActorEntity* caster, DamageInfo* damage,
                                               SkillImpactData* impactData, SkillImpactSource* source) {
    damage->m_runtimeOption.Reset();
    target->Event->SendEvent(EventId(ActorEntityEventType::ProcessDamage), caster, damage, impactData, source);
    // Runs after the listeners, so the target's on-hit skills see the damage as they left it. A
    // target without a skill caster skips this step.
    if (SkillCaster* sc = target->GetSkillCaster()) sc->TriggerOnHittedEvent(*damage);
}

}  // namespace BattleCore
