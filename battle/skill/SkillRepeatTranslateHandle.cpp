/*
 * Moves actors over several frames for a repeat element. A shoot event lists the hit actors for a
 * push, and a scene hit lists the caster for a move to the hit point; each then starts a loop
 * timer that steps the listed entries. The configured actor type admits just one of these two
 * kinds, so both can use the same timer handle and list. Entries come from a battle pool and go
 * back through Release or StopAll, which also ends the timer once the list is empty. Only the move
 * to a point reports its end; a flash bypasses list and timer.
 */
#include "battle/skill/SkillRepeatTranslateHandle.h"

#include <algorithm>

#include "battle/actor/ActorData.h"
#include "battle/actor/ActorEntity.h"
#include "battle/buff/BuffManger.h"
#include "battle/frame/BattleContext.h"
#include "battle/monster/ActorMoveCmpt.h"
#include "battle/skill/SkillCaster.h"
#include "battle/skill/SkillTranslateHandle.h"

namespace BattleCore {

using D = SkillMoveDestType;

// Copies the parameters a push or move starts from. A maximum distance of zero or less becomes 1,
// so -2 gives a push of 1 and not one that ends at once.
SkillRepeatTranslateHandle::SkillRepeatTranslateHandle(const SkillElemTranslate& elem)
    : SkillTemplateRepeatHandle(elem),
      m_moveInitSpeed(elem.m_transParam.m_initSpeed),
      m_accelSpeed(elem.m_transParam.m_accelSpeed),
      m_maxDis(elem.m_transParam.m_maxDis > FP::Zero ? elem.m_transParam.m_maxDis : FP(1)),
      m_moveActorType(elem.m_transParam.m_actorType),
      m_moveType(elem.m_transParam.m_destType) {}

FMemPool<SkillRepeatTranslateHandle::MoveData>& SkillRepeatTranslateHandle::Pool() const {
    return Context().Pools().GetPool<FMemPool<MoveData>>();
}

// Matches by ActorID, passing over entries whose target is gone. Callers use it to keep one entry
// per actor.
SkillRepeatTranslateHandle::MoveData* SkillRepeatTranslateHandle::FindMoveData(const ActorEntity* actor) const {
    for (MoveData* d : m_moveDatas) {
        if (d->Target && d->Target->ActorID == actor->ActorID) return d;
    }
    return nullptr;
}

void SkillRepeatTranslateHandle::Release(MoveData* entry) {
    auto it = std::find(m_moveDatas.begin(), m_moveDatas.end(), entry);
    // An entry no longer listed has already been given back, and freeing it again here would
    // return it to the pool twice.
    if (it == m_moveDatas.end()) return;
    m_moveDatas.erase(it);
    Pool().Free(entry);
}

// The share of a push that the actor resists: 0.5 halves the distance, and 1 or more prevents the
// push.
static FP FinalControlReduce(const ActorEntity& actor) {
    return actor.ActorData_().AttrData().ControlReduceRate;
}

// Only lists the actors and sets their speed and direction; the first movement comes when the
// timer runs.
void SkillRepeatTranslateHandle::OnShootTarget(ActorEntity* caster, SkillTriggleShootData& shootData) {
    // A destroyed caster still pushes with the bullets it left behind.
    if (m_moveActorType == SkillMoveActorType::SKILL_MOVE_TARGET && caster) {
        const size_t n = shootData.m_listTarget.size();
        for (size_t i = 0; i < n && i < shootData.m_listTarget.size(); ++i) {
            ActorEntity* a = shootData.m_listTarget[i].m_target;
            if (ActorEntityHelper::IsDied(a) || !a->CanBeBackOff()) continue;
            if ((a->BuffMgr && a->BuffMgr->CheckIsInControlCD()) || FinalControlReduce(*a) >= FP::One) continue;
            // A running push keeps its speed and covered distance. This also gives one entry to an
            // actor that appears twice in the same hit.
            if (FindMoveData(a)) continue;
            MoveData* d = Pool().Alloc();
            m_moveDatas.push_back(d);
            d->Target = a;
            d->CurSpeed = m_moveInitSpeed;
            TSVector dir = a->Position() - caster->Position();
            // Height is dropped, so the push is horizontal and its whole length counts towards the
            // limit.
            dir.y = FP::Zero;
            // Forward and back are fixed world directions, left and right, whatever the positions
            // are. Other types push away from the caster.
            if (m_moveType == D::SKILL_MOVE_DEST_FORWARD) {
                dir = TSVector::left;
            } else if (m_moveType == D::SKILL_MOVE_DEST_BACK) {
                dir = TSVector::right;
            }
            d->Dir = dir.normalized();
            d->MoveCmpt = a->GetCmpt<ActorMoveCmpt>();
            d->SumDis = FP::Zero;
            // Recorded after the cool-down test above, so this push does not block itself but
            // counts against the next one.
            if (a->BuffMgr) a->BuffMgr->RecordControlTime();
        }
    }
    // A timer that is already running picks up the new entries; a second one would step every
    // entry twice per frame.
    if (IsNull(m_transTimer) && !m_moveDatas.empty()) {
        Context().timerMgr->CreateLoopFrameTimer(m_transTimer, "TranslateAway", [this] { UpdateForwardTranslate(); });
    }
}

void SkillRepeatTranslateHandle::UpdateForwardTranslate() {
    const FP dt = Context().deltaTime;
    // Walks backwards because Release erases the current entry, which then shifts only entries
    // already visited.
    for (size_t i = m_moveDatas.size(); i-- > 0;) {
        MoveData* d = m_moveDatas[i];
        if (ActorEntityHelper::IsDied(d->Target) || !d->MoveCmpt) {
            Release(d);
            continue;
        }
        // Read anew each frame, so a changed reduction affects a push under way. A maximum of 3
        // and a reduction of 0.5 give a limit of 1.5.
        const FP limit = m_maxDis * (FP::One - FinalControlReduce(*d->Target));
        const FP step = d->CurSpeed * dt;
        // Cuts the last step to what is left: at speed 8 and 0.125 s a limit of 1.5 gives moves of
        // 1 and 0.5.
        const FP move = step > limit - d->SumDis ? limit - d->SumDis : step;
        d->MoveCmpt->StartTranslateDir(d->Dir, move);
        const FP next = d->CurSpeed + m_accelSpeed * dt;
        // Tested after the move, so a push that brakes hard still gets one step: speed 4 with
        // acceleration -64 over 0.125 s moves 0.5, then ends because the next speed is -4.
        if (next <= FP::Zero) {
            d->MoveCmpt->MoveToGround();
            Release(d);
            continue;
        }
        d->SumDis = d->SumDis + move;
        if (d->SumDis >= limit) {
            d->MoveCmpt->MoveToGround();
            Release(d);
        } else {
            d->CurSpeed = next;
        }
    }
    if (m_moveDatas.empty()) StopAll();
}

// Sends the caster to the hit point. The distances belong to the handle and not to the entry,
// which works because the caster is the one mover of this kind. A second hit resets them and
// re-aims the entry already listed, starting again at the initial speed.
void SkillRepeatTranslateHandle::OnHitScene(ActorEntity* caster, const HitWallTriggerData& data) {
    if (m_moveActorType != SkillMoveActorType::SKILL_MOVE_CASTER || m_moveType != D::SKILL_MOVE_TO_POS) return;
    if (!caster) return;
    m_targetPos = data.hitPos;
    m_expectedMoveDist = TSVector::Distance(caster->Position(), m_targetPos);
    m_curMoveDist = FP::Zero;
    if (!ActorEntityHelper::IsDied(caster)) {
        MoveData* d = FindMoveData(caster);
        if (!d) {
            d = Pool().Alloc();
            m_moveDatas.push_back(d);
        }
        d->Target = caster;
        d->CurSpeed = m_moveInitSpeed;
        TSVector dir = data.hitPos - caster->Position();
        dir.y = FP::Zero;
        d->Dir = dir.normalized();
        d->MoveCmpt = caster->GetCmpt<ActorMoveCmpt>();
        d->SumDis = FP::Zero;
    }
    if (IsNull(m_transTimer) && !m_moveDatas.empty()) {
        Context().timerMgr->CreateLoopFrameTimer(m_transTimer, "TranslateJumpAway", [this] { UpdateJumpTranslate(); });
    }
}

// Steps the caster until the expected distance is covered. The arrival is handled in the following
// frame, when no distance is left.
void SkillRepeatTranslateHandle::UpdateJumpTranslate() {
    const FP dt = Context().deltaTime;
    for (size_t i = m_moveDatas.size(); i-- > 0;) {
        // A finish event below may have changed the list.
        if (i >= m_moveDatas.size()) continue;
        MoveData* d = m_moveDatas[i];
        if (ActorEntityHelper::IsDied(d->Target) || !d->MoveCmpt) {
            Release(d);
            continue;
        }
        if (m_curMoveDist < m_expectedMoveDist) {
            const FP step = d->CurSpeed * dt;
            const FP move = m_curMoveDist + step > m_expectedMoveDist ? m_expectedMoveDist - m_curMoveDist : step;
            d->MoveCmpt->StartTranslateDir(d->Dir, move);
            m_curMoveDist = m_curMoveDist + move;
            // The speed changes after the move, so the first step uses the initial speed.
            d->CurSpeed = d->CurSpeed + ElemData().m_transParam.m_gravity * dt;
            continue;
        }
        StopTranslate(d);
        // The finish event may have led to StopAll, after which the entry is back in the pool and
        // must not be touched.
        if (std::find(m_moveDatas.begin(), m_moveDatas.end(), d) == m_moveDatas.end()) continue;
        d->MoveCmpt->MoveToGround();
        Release(d);
    }
    if (m_moveDatas.empty()) StopAll();
}

// Sends the finish event to the repeat manager of the moved actor itself, where elements of the
// same skill can react. Without a running timer nothing is moving, and nothing is reported.
void SkillRepeatTranslateHandle::StopTranslate(const MoveData* entry) {
    if (IsNull(m_transTimer)) return;
    const int32_t translateId = ElemData().m_transParam.m_translateId;
    auto report = [&](ActorEntity* actor) {
        SkillCaster* skillCaster = ActorEntity::IsNullLike(actor) ? nullptr : actor->GetSkillCaster();
        if (skillCaster && skillCaster->RepeatTriggerMgr()) {
            skillCaster->RepeatTriggerMgr()->TriggerTranslateFinEvent(m_skillId, translateId);
        }
    };
    if (entry) {
        report(entry->Target);
        return;
    }
    // The events may change the list: walk a copy of the targets.
    std::vector<ActorEntity*> targets;
    for (const MoveData* d : m_moveDatas) targets.push_back(d->Target);
    for (ActorEntity* t : targets) report(t);
}

void SkillRepeatTranslateHandle::StopAll() {
    // The timer's callback holds this handle, so it has to end before the handle does; OnDestroy
    // comes here for that.
    if (Context().timerMgr) Context().timerMgr->DestroyTimer(m_transTimer);
    std::vector<MoveData*> entries;
    // The list is emptied before the entries are grounded and freed, so code reached from there
    // finds no entry about to be released.
    entries.swap(m_moveDatas);
    for (MoveData* d : entries) {
        if (!ActorEntityHelper::IsDied(d->Target) && d->MoveCmpt) d->MoveCmpt->MoveToGround();
        Pool().Free(d);
    }
}

// Reacts only for a flash on a repeat trigger, and hands it to the shared flash code at once.
void SkillRepeatTranslateHandle::OnSelfTrigger(ActorEntity* caster) {
    if (GetTriggerType() != SkillElemTriggerType::TriggerTypeRepeat || m_moveType != D::SKILL_FLASH_FORWARD) return;
    SkillTranslateHandle::OnStartFlashForward(caster, ElemData().m_transParam);
}

}  // namespace BattleCore
