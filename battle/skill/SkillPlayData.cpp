/*
 * Resets a skill cast taken from the pool, follows it through its phases and tears it down.
 * InitFromPool comes first, then SetCasterActor, which supplies the battle context that SetStatus
 * and the visual events read. Element handles are checked before the cast takes them, and self
 * events are passed on to the ones it took. CreateVisualObject and DestroyVisualObject work as a
 * pair over one flag, so a second create or destroy in a row sends nothing.
 */
#include "battle/skill/SkillPlayData.h"

#include "battle/actor/ActorEntity.h"
#include "battle/frame/BattleContext.h"
#include "battle/frame/EntityVisualEvent.h"
#include "battle/frame/EntityVisualParams.h"
#include "battle/skill/SkillCaster.h"
#include "battle/skill/SkillElementHandle.h"
#include "core/app/BLogger.h"

namespace BattleCore {

SkillPlayData::SkillPlayData() : VisualInterface(std::make_unique<SkillPlayVisualInterface>()) {}

SkillPlayData::~SkillPlayData() = default;

void SkillPlayData::InitFromPool() {
    m_hasVisualPlayData = false;
    m_skillGID = 0;
    m_skillId = 0;
    m_skillLevel = 1;
    m_dispData.reset();
    m_baseConfig = nullptr;
    m_status = SkillPlayStatus::PlayInit;
    m_startTime = FP::Zero;
    m_startBackTime = FP::Zero;
    m_handleList.clear();
    m_keptHandles.clear();
    m_casterActor = nullptr;
    m_skillCaster = nullptr;
    m_killNum = 0;
    m_haveLockTargetPos = false;
    m_lockTargetPos = TSVector::zero;
    m_hasDestPos = false;
    m_destPos = TSVector::zero;
    m_animHandle = nullptr;
    m_targetActor = nullptr;
}

void SkillPlayData::Destroy() {
    // The order matters: the handles are destroyed while the caster and the presentation callbacks
    // are still set, the visual destroy event goes out through m_casterActor, and the caster and
    // callbacks are dropped after that.
    for (size_t i = 0; i < m_handleList.size(); ++i) m_handleList[i]->Destroy();
    m_handleList.clear();
    m_keptHandles.clear();
    m_animHandle = nullptr;
    DestroyVisualObject();
    m_casterActor = nullptr;
    m_skillCaster = nullptr;
    VisualInterface->Clear();
}

void SkillPlayData::SetStatus(SkillPlayStatus value) {
    // A repeated PlayingBack stops here, so m_startBackTime keeps the moment the phase was
    // entered.
    if (value == m_status) return;
    m_status = value;
    if (value == SkillPlayStatus::PlayingBack) m_startBackTime = Context().time;
}

void SkillPlayData::SetCasterActor(ActorEntity* actor) {
    m_casterActor = actor;
    // A null actor clears the caster and its skill caster, but m_context keeps pointing at the
    // last actor's battle.
    m_skillCaster = actor ? actor->GetSkillCaster() : nullptr;
    if (actor) m_context = &actor->Context();
}

uint32_t SkillPlayData::CasterId() const { return ActorEntity::IsNullLike(m_casterActor) ? 0 : m_casterActor->ActorID; }

void SkillPlayData::SetLockTarget(ActorEntity* target) {
    m_targetActor = target;
    if (!ActorEntity::IsNullLike(target)) {
        m_haveLockTargetPos = true;
        // The position is a snapshot: TryGetFireTargetPos keeps answering with it after the target
        // has moved.
        m_lockTargetPos = target->Position();
    } else {
        m_haveLockTargetPos = false;
    }
}

bool SkillPlayData::AddElementHandle(std::unique_ptr<SkillElementHandle>& handle) {
    std::string errField;
    const std::string error = handle->CheckElementConfig(errField);
    if (error.empty()) {
        m_handleList.push_back(std::move(handle));
        return true;
    }
    // The handle is moved away on success alone, so its type name can still be read for the
    // warning.
    WukGame::BLogger::Warning("skill elemnet config[{0}] error: {1}, RandomSkillLibraryId[{2}]",
                              std::string(handle->TypeName()), error, m_skillId);
    return false;
}

void SkillPlayData::KeepAnimHandle(std::unique_ptr<SkillElementHandle> handle) {
    // Kept handles stay out of m_handleList, so TriggerSelfEvent does not reach them.
    if (handle) m_keptHandles.push_back(std::move(handle));
}

void SkillPlayData::TriggerSelfEvent(int32_t eventId) {
    for (size_t i = 0; i < m_handleList.size(); ++i) m_handleList[i]->TriggerSelfEvent(eventId);
}

void SkillPlayData::CreateVisualObject() {
    if (m_hasVisualPlayData || ActorEntity::IsNullLike(m_casterActor)) return;
    constexpr auto kId = static_cast<int32_t>(EntityVisualEvent::ACTOR_SKILL_PLAY);
    auto* param = Context().EventParamCache().CreateEventParam<EntityVisualSkillPlayParam>(kId);
    param->m_skillGID = m_skillGID;
    param->m_skillId = m_skillId;
    param->m_skillDispId = m_skillDispId;
    param->m_dispData = m_dispData;
    param->m_entityPlayData = this;
    m_casterActor->SendVisualEvent(kId, param, false, true);
    m_hasVisualPlayData = true;
}

void SkillPlayData::DestroyVisualObject() {
    if (!m_hasVisualPlayData || ActorEntity::IsNullLike(m_casterActor)) return;
    // Cleared before the event goes out, so a nested call made while it is handled returns at
    // once.
    m_hasVisualPlayData = false;
    constexpr auto kId = static_cast<int32_t>(EntityVisualEvent::ACTOR_SKILL_DESTROY);
    auto* param = Context().EventParamCache().CreateEventParam<EntityVisualSkillDestroyParam>(kId);
    param->m_skillGID = m_skillGID;
    param->m_skillId = m_skillId;
    m_casterActor->SendVisualEvent(kId, param, false, true);
}

std::span<const SkillAttrDamageData> SkillPlayData::DamageAttr() const {
    // The span only views the config's own array, so it must not be used after the config is gone.
    if (!m_baseConfig) return {};
    return std::span<const SkillAttrDamageData>(m_baseConfig->AttrDamageData.data(), m_baseConfig->AttrDamageData.size());
}

}  // namespace BattleCore
