/*
 * Gives buff functions their common base, creates them by configured type and hands buffs out to
 * chosen actors. CreateFunc picks the class, then Create binds the object to its buff item, owner,
 * caster and configuration before its own setup runs. When buffs are to be given, TriggerBuff
 * selects the recipients and passes them through AddBuffList to their buff managers. The selection
 * shares the battle's random stream and the registry's actor lists, so the order of draws and of
 * gifts affects the result.
 */
#include "battle/buff/BuffBaseFunc.h"

#include <algorithm>
#include <utility>

#include "battle/actor/ActorData.h"
#include "battle/actor/ActorEntity.h"
#include "battle/actor/ActorEntityMgr.h"
#include "battle/buff/BuffFuncHalo.h"
#include "battle/buff/BuffFuncLink.h"
#include "battle/buff/BuffFuncRevise.h"
#include "battle/buff/BuffFuncSkill.h"
#include "battle/buff/BuffFuncTrigger.h"
#include "battle/buff/BuffManger.h"
#include "battle/buff/BufferItem.h"
#include "battle/frame/BattleContext.h"
#include "battle/frame/PlatformListSort.h"
#include "battle/player/BattlePlayer.h"
#include "battle/player/HeroEntity.h"

namespace BattleCore {

// Reads through the owner without a check, so Create must have run with a real owner before this,
// Timers or Now is used.
BattleContext& BuffBaseFunc::Context() const { return m_owner->Context(); }

// The fields are set before OnCreate, so an override can already read its parameters, owner and
// context.
void BuffBaseFunc::Create(BufferItem* item, ActorEntity* ownActor, ActorEntity* casterActor,
                          const BuffFuncData* funcConfig) {
    m_buffItem = item;
    m_owner = ownActor;
    m_caster = casterActor;
    m_config = funcConfig;
    OnCreate();
}

uint32_t BuffBaseFunc::FromSkillId() const { return m_buffItem ? m_buffItem->m_fromSkillId : 0; }

// A missing configuration or an index past the end reads as zero, so a short parameter row needs
// no check by the caller.
FP BuffBaseFunc::Param(size_t i) const {
    if (!m_config || i >= m_config->FuncParam.size()) return FP::Zero;
    return m_config->FuncParam[i];
}
int32_t BuffBaseFunc::ParamInt(size_t i) const { return Param(i).AsInt(); }
// Rates are configured in ten-thousandths: 2500 gives 0.25.
FP BuffBaseFunc::ParamRate(size_t i) const { return Param(i) / FP(10000); }
int32_t BuffBaseFunc::OwnBuffId() const { return m_buffItem ? m_buffItem->BuffID : 0; }

// Reads the half-open range from..to and keeps only positive ids, in order and with duplicates.
// Since a missing parameter reads as zero, `to` may lie past the end: parameters {5, 0, 102} read
// from 1 to 5 give {102}.
std::vector<int32_t> BuffBaseFunc::ParamBuffIds(size_t from, size_t to) const {
    std::vector<int32_t> ids;
    // The sizes are unsigned, so a plain subtraction would wrap to a huge number when `to` is
    // below `from`.
    ids.reserve(to > from ? to - from : 0);
    for (size_t i = from; i < to; ++i) {
        const int32_t id = ParamInt(i);
        if (id > 0) ids.push_back(id);
    }
    return ids;
}

FTimerMgr& BuffBaseFunc::Timers() const { return *Context().timerMgr; }
FP BuffBaseFunc::Now() const { return Context().time; }

// The owner is also the caster here. False means either that there was no usable owner or buff
// manager, or that AddBuff itself returned false.
bool BuffBaseFunc::AddOwnBuff(int32_t buffId) {
    if (ActorEntity::IsNullLike(m_owner) || !m_owner->BuffMgr) return false;
    return m_owner->BuffMgr->AddBuff(buffId, m_owner, 0, 0, 0);
}

// Returns an object that is not yet bound; Create has to follow. A type number without a case
// gives null, so the result needs a check first.
std::unique_ptr<BuffBaseFunc> BuffFuncFactory::CreateFunc(int32_t funcType) {
    switch (static_cast<BuffFuncType>(funcType)) {
    case BuffFuncType::HaloBuff: return std::make_unique<HaloBuff>();
    case BuffFuncType::BuffFuncTriggerShootEventOnDie: return std::make_unique<BuffFuncTriggerShootEventOnDie>();
    // A known type without a function object: it gives null just as an unknown number does.
    case BuffFuncType::BuffAddShield: return nullptr;
    case BuffFuncType::BuffStateAddBuff: return std::make_unique<BuffFuncBuffStateAddBuff>();
    case BuffFuncType::BuffStateReviseDamage: return std::make_unique<BuffFuncBuffStateReviseDamage>();
    case BuffFuncType::ActorBehaviorAddBuff: return std::make_unique<BuffFuncBehaviorAddBuff>();
    case BuffFuncType::AttackTimesAddBuff: return std::make_unique<BuffFuncAttackTimesAddBuff>();
    case BuffFuncType::TimeAddBuff: return std::make_unique<BuffFuncTimeAddBuff>();
    case BuffFuncType::DamageTypeAndLeftHPReviseDamage: return std::make_unique<BuffFuncDamageTypeReviseDamage>();
    case BuffFuncType::RandomDamage: return std::make_unique<BuffFuncRandomReviseDamage>();
    case BuffFuncType::MaxHpPercentageChangeAddBuff: return std::make_unique<BuffFuncHPChangeAddBuff>();
    case BuffFuncType::SameTargetIncreaseDamage: return std::make_unique<BuffFuncContinuousDamage>();
    case BuffFuncType::AddSkillLabelAddBuff: return std::make_unique<BuffSkillLabelAddBuff>();
    case BuffFuncType::ReloadCompleteRandomReplaceAtkSkill: return std::make_unique<BuffFuncReloadEndReplaceSkill>();
    case BuffFuncType::AttackedTriggerAttachSkill: return std::make_unique<BuffFuncBeAttackTriggerSkill>();
    case BuffFuncType::AttackingDontConsumeBullets: return std::make_unique<BuffFuncAttackingDontConsumeBullets>();
    case BuffFuncType::ImmediatelyAddBullets: return std::make_unique<BuffFuncImmediatelyAddBullets>();
    case BuffFuncType::HeroUpLevelAddBuff: return std::make_unique<BuffFuncHeroUpLevelAddBuff>();
    case BuffFuncType::HeroArriveLevelAddBuff: return std::make_unique<BuffFuncHeroArriveLevelAddBuff>();
    case BuffFuncType::HeroLevelReplaceSkill: return std::make_unique<BuffFuncHeroLevelReplaceSkill>();
    case BuffFuncType::ReliveBuff: return std::make_unique<BuffRelive>();
    case BuffFuncType::AddBuffByOtherBuff: return std::make_unique<BuffFuncAddBuffByOtherBuff>();
    case BuffFuncType::DamageLinkBuff: return std::make_unique<DamageLinkBuff>();
    case BuffFuncType::IntervalChangeBuff: return std::make_unique<BuffFuncIntervalChangeBuff>();
    case BuffFuncType::HeroLevelReplaceBuff: return std::make_unique<HeroLevelReplaceBuff>();
    case BuffFuncType::AddHeroSecondSkillBuff: return std::make_unique<BuffFuncAddHeroSecondSkillBuff>();
    case BuffFuncType::BeAttackMaybeReviseDamage: return std::make_unique<BuffFuncBeAttackMaybeReviseDamage>();
    case BuffFuncType::LoseHpAddBuff: return std::make_unique<BuffFuncLoseHpAddBuff>();
    case BuffFuncType::HpPrecentAddBuff: return std::make_unique<BuffFuncActiveBuffByHpPercent>();
    case BuffFuncType::FixAttrValue: return std::make_unique<BuffFuncFixAttrValue>();
    case BuffFuncType::ReviseMonsterDamage: return std::make_unique<BuffFuncReviseMonsterDamage>();
    case BuffFuncType::ReviseTargetDotEffect: return std::make_unique<BuffFuncReviseTargetDotEffect>();
    case BuffFuncType::ActorDieBuff: return std::make_unique<BuffFuncDie>();
    case BuffFuncType::RandomAddBuff: return std::make_unique<BuffFuncRandomAddBuff>();
    case BuffFuncType::AddBuffStackBuff: return std::make_unique<BuffFuncAddBuffStackBuff>();
    case BuffFuncType::AddShieldByTreatBuff: return std::make_unique<BuffFuncAddShieldByTreatBuff>();
    case BuffFuncType::CombineBuff: return std::make_unique<BuffFuncCombineBuff>();
    case BuffFuncType::FuncBuffForAttrExtraAddAttr: return std::make_unique<BuffForAttrExtraAddAttrFunc>();
    case BuffFuncType::NoDeathState: return std::make_unique<BuffFuncNoDeath>();
    case BuffFuncType::GetBuffPlaySkill: return std::make_unique<BuffFuncGetBuffPlaySkill>();
    case BuffFuncType::ABuffRemoveAddBuff: return std::make_unique<BuffFuncABuffRemoveAddBuff>();
    case BuffFuncType::ActorMoveAddBuff: return std::make_unique<BuffFuncActorMoveAddBuff>();
    }
    return nullptr;
}

// A rate of one or more succeeds without drawing, so it leaves the battle's random stream where it
// was. Lower rates use one draw: 0.3 succeeds on any value up to and including 0.3. Drawing before
// the first check would shift the later rolls of the battle.
bool BuffFuncHelper::CanTrigger(ActorEntity* buffOwner, FP triggerRate) {
    if (triggerRate >= FP::One) return true;
    return triggerRate >= buffOwner->Context().random.Next01();
}

// Here buffOwner is the recipient. With dieCanAdd only null is turned away, so a dead actor can
// still receive the buffs; otherwise IsDied decides. An id listed twice is added twice.
void BuffFuncHelper::AddBuffList(ActorEntity* buffOwner, ActorEntity* caster, const std::vector<int32_t>& buffIds,
                                 bool dieCanAdd) {
    if (dieCanAdd ? buffOwner == nullptr : ActorEntityHelper::IsDied(buffOwner)) return;
    if (!buffOwner->BuffMgr) return;
    for (size_t i = 0; i < buffIds.size(); ++i) buffOwner->BuffMgr->AddBuff(buffIds[i], caster, 0, 0, 0);
}

namespace {

// Gives to living recipients only, with the triggering owner as the caster.
void Give(ActorEntity* recipient, ActorEntity* owner, const std::vector<int32_t>& buffIds) {
    BuffFuncHelper::AddBuffList(recipient, owner, buffIds, false);
}

}  // namespace

// Picks the recipients by type, and each gift takes effect at once, before the next recipient is
// looked up. A type without a case gives nothing.
void BuffFuncHelper::TriggerBuff(BuffTriggerTargetType type, const std::vector<int32_t>& buffIds,
                                 ActorEntity* buffOwner, ActorEntity* target) {
    // A destroyed owner keeps its side, player and battle and still hands out its buffs; only the
    // friends-by-config kind asks that it exists. No owner at all has no battle to reach.
    if (!buffOwner && type != BuffTriggerTargetType::Target) return;
    switch (type) {
    case BuffTriggerTargetType::Self:
        Give(buffOwner, buffOwner, buffIds);
        break;
    case BuffTriggerTargetType::AllFriends: {
        if (ActorEntity::IsNullLike(buffOwner)) break;
        ActorEntityMgr& reg = *buffOwner->Context().actorMgr;
        // The registry's own list (or its scratch list) is reordered in place, as the battle relies on.
        auto& list = const_cast<ActorEntityMgr::ActorList&>(reg.GetAllActorsBySide(buffOwner->ActorEntitySide_, false));
        const uint32_t ownId = buffOwner->ActorConfigId();
        // The comparison is no order, so only the platform's own sort gives the recorded order.
        PlatformListSort(list, [ownId](const ActorEntity* a, const ActorEntity*) { return a->ActorConfigId() == ownId ? 1 : -1; });
        // Goes by index and reads the size anew each round, because a recipient's functions may
        // refill this list and invalidate iterators.
        for (size_t i = 0; i < list.size(); ++i) Give(list[i], buffOwner, buffIds);
        break;
    }
    case BuffTriggerTargetType::Target:
        Give(target, buffOwner, buffIds);
        break;
    case BuffTriggerTargetType::RandomOneTriends: {
        const auto& list = buffOwner->Context().actorMgr->GetAllActorsBySide(buffOwner->ActorEntitySide_, false);
        // The call comes before the empty check, so it is made for an empty list too; moving it
        // could shift later rolls. The index is used unchecked and relies on the upper bound being
        // excluded.
        const int32_t i = buffOwner->Context().random.Next(0, static_cast<int32_t>(list.size()));
        if (!list.empty()) Give(list[static_cast<size_t>(i)], buffOwner, buffIds);
        break;
    }
    case BuffTriggerTargetType::OneOfHpLow:
    case BuffTriggerTargetType::TwoOfHpLow: {
        auto& list = const_cast<ActorEntityMgr::ActorList&>(
            buffOwner->Context().actorMgr->GetAllActorsBySide(buffOwner->ActorEntitySide_, false));
        // Puts the living with the lowest share of hit points first and the dead last. If only one
        // actor lives, the second place holds a dead one, and Give passes it over.
        std::stable_sort(list.begin(), list.end(), [](const ActorEntity* a, const ActorEntity* b) { return CompareActorHp(a, b) < 0; });
        if (!list.empty()) Give(list[0], buffOwner, buffIds);
        // The first recipient's functions may query the side again and refill the list: the second
        // is whoever stands second now.
        if (type == BuffTriggerTargetType::TwoOfHpLow && list.size() >= 2) Give(list[1], buffOwner, buffIds);
        break;
    }
    case BuffTriggerTargetType::Captain:
        Give(buffOwner->Context().actorMgr->GetCaptainHeroEntity(), buffOwner, buffIds);
        break;
    case BuffTriggerTargetType::ShieldLow:
        // Without a player or a hero manager nobody receives anything.
        if (buffOwner->OwnPlayer && buffOwner->OwnPlayer->HeroMgr()) {
            Give(buffOwner->OwnPlayer->HeroMgr()->GetLowestShieldHero(), buffOwner, buffIds);
        }
        break;
    case BuffTriggerTargetType::RandomTwoTriends:
    case BuffTriggerTargetType::IncludeAndRandomTwoFriends: {
        BattleContext& ctx = buffOwner->Context();
        const bool include = type == BuffTriggerTargetType::IncludeAndRandomTwoFriends;
        // The scratch list may be refilled by a recipient's functions, so it is read live each time.
        auto& list = const_cast<ActorEntityMgr::ActorList&>(ctx.actorMgr->GetAllActorsBySide(buffOwner->ActorEntitySide_, true));
        if (include) {
            // Takes the owner out before its gift, so the draws below choose among the others.
            // Without include the owner stays in and can be drawn.
            std::erase(list, buffOwner);
            Give(buffOwner, buffOwner, buffIds);
        }
        const int32_t i = ctx.random.Next(0, static_cast<int32_t>(list.size()));
        if (!list.empty()) {
            Give(list[static_cast<size_t>(i)], buffOwner, buffIds);
            // The gift may have shortened the list, so the index is checked again. Erasing the
            // entry keeps the second draw off the first pick: with four actors and i = 1, the
            // second draw is among the remaining three.
            if (static_cast<size_t>(i) < list.size()) list.erase(list.begin() + i);
        }
        const int32_t j = ctx.random.Next(0, static_cast<int32_t>(list.size()));
        if (!list.empty()) Give(list[static_cast<size_t>(j)], buffOwner, buffIds);
        break;
    }
    default:
        break;
    }
}

// Negative means that a comes first. The living go before the dead, then the lower share of hit
// points, then, at full hit points, the lower share of shield, and last the lower ActorID. An
// actor at 40% thus precedes one at 70%, whatever their shields.
int32_t BuffFuncHelper::CompareActorHp(const ActorEntity* a, const ActorEntity* b) {
    const bool da = ActorEntityHelper::IsDied(a);
    const bool db = ActorEntityHelper::IsDied(b);
    if (da && !db) return 1;
    if (db && !da) return -1;
    if (!da && !db) {
        const FP pa = a->ActorData_().HpPercent();
        const FP pb = b->ActorData_().HpPercent();
        if (pb < pa) return 1;
        if (pa < pb) return -1;
        // The shares are equal at this point, so testing one covers both.
        if (pa >= FP::One) {
            const FP sa = a->ActorData_().ShieldPercent();
            const FP sb = b->ActorData_().ShieldPercent();
            if (sa < sb) return -1;
            if (sb < sa) return 1;
        }
    }
    // Reached by two dead actors or a full tie; a null actor counts as id 0. The ids are unsigned
    // and therefore compared, not subtracted: 2 - 5 would wrap to a large positive number.
    const uint32_t ia = a ? a->ActorID : 0;
    const uint32_t ib = b ? b->ActorID : 0;
    if (ib < ia) return 1;
    if (ia == ib) return 0;
    return -1;
}

}  // namespace BattleCore
