#pragma once

// Playing the sample level 10102 without a host, for its test and its benchmark: the line-up strong
// enough to win it, and a stand-in for the skill runtime that lands every cast at once on the
// target the cast picked (the weapon formula of the skill's first damage row) and ends the cast, as
// the animation would.

#include <vector>

#include "battle/config/BattleConfigMgrs.h"
#include "battle/frame/BattleContext.h"
#include "battle/frame/PlayerManager.h"
#include "battle/level/BattleLevelLogic.h"
#include "battle/level/LevelMonsterMgr.h"
#include "battle/monster/EntitySelectTargetHelper.h"
#include "battle/monster/MonsterEntity.h"
#include "battle/player/BattlePlayer.h"
#include "battle/player/HeroEntity.h"
#include "battle/player/PlayerCreateParam.h"
#include "battle/skill/DamageInfo.h"
#include "battle/skill/SkillCaster.h"
#include "battle/skill/SkillDamageHelper.h"
#include "battle/skilldisp/SkillDispElems.h"

namespace BattleCore::SampleLevelPlay {

constexpr uint32_t kLevelId = 10102;
constexpr uint32_t kCaptainId = 1011;
constexpr uint32_t kSecondHeroId = 1012;

// The grown values the server would send: plenty of hit points, attack and attack speed.
inline HeroBaseData StrongHero(uint32_t id) {
    HeroBaseData h;
    h.heroID = id;
    h.heroNO = id * 10;
    h.heroLevel = 1;
    h.heroStar = 1;
    h.heroAttrList = {AttrData{static_cast<int16_t>(ActorAttrDataType::MaxHP), 1, FP(100000)},
                      AttrData{static_cast<int16_t>(ActorAttrDataType::Atk), 1, FP(400)},
                      AttrData{static_cast<int16_t>(ActorAttrDataType::AtkSpeed), 1, FP(4)}};
    h.AttrCount = static_cast<int32_t>(h.heroAttrList.size());
    return h;
}

// The skill of the running cast, else the actor's own attack skill: the sample skills carry no
// display trees, so the caster refuses to run them and only the skill state is left to see.
inline uint32_t CastSkillId(ActorEntity* caster) {
    SkillCaster* sc = caster->GetSkillCaster();
    if (sc && sc->CurrSkillId() != 0) return sc->CurrSkillId();
    if (const auto* attack = caster->GetCmpt<HeroAttackCmpt>()) return attack->MainSkillID();
    if (auto* monster = dynamic_cast<MonsterEntity*>(caster); monster && monster->Cfg()) {
        for (uint32_t id : monster->Cfg()->Skills) {
            if (id != 0) return id;
        }
    }
    return 0;
}

// The target the running cast locked, else the actor's own target, else the one its skill's rule picks.
inline ActorEntity* CastTarget(ActorEntity* caster) {
    SkillCaster* sc = caster->GetSkillCaster();
    SkillPlayData* play = sc ? sc->CurrPlayData() : nullptr;
    if (play && play->m_targetActor) return play->m_targetActor;
    if (!ActorEntity::IsNullLike(caster->Target())) return caster->Target();
    bool needTarget = false;
    bool needRecordTarget = false;
    return EntitySelectTargetHelper::FindTarget(caster, CastSkillId(caster), needTarget, needRecordTarget);
}

inline void LandCast(BattleContext& context, ActorEntity* caster) {
    SkillCaster* sc = caster->GetSkillCaster();
    if (!sc) return;
    ActorEntity* target = CastTarget(caster);
    const SkillBaseConfg* cfg = context.Config<SkillConfigMgr>().GetSkillBaseConfig(CastSkillId(caster));
    if (cfg && !cfg->AttrDamageData.empty() && !ActorEntity::IsNullLike(target) && !target->IsDied() && context.damageHelper) {
        HitInfo hit;
        hit.skillID = cfg->SkillID;
        hit.sourceActor = caster;
        hit.targetActor = target;
        DamageInfo damage;
        context.damageHelper->CalWeaponDamage(hit, damage, FP::One, cfg->AttrDamageData[0], false, nullptr);
        SkillImpactData data;
        SkillImpactSource source;
        source.m_skillId = cfg->SkillID;
        ActorEntityEventHelper::SendSkillImpacted(target, caster, &damage, &data, &source);
    }
    ActorEntityEventHelper::SendStateEvent(caster, ActorStateEvent::Actor_Finish_Cast);
}

// Lands the casts of every hero and monster in the skill state; `scratch` keeps the monster list
// steady while kills change it.
inline void LandCasts(BattleContext& context, std::vector<ActorEntity*>& scratch) {
    BattlePlayer* player = context.playerMgr ? context.playerMgr->GetPlayerByIdx(0) : nullptr;
    if (player && player->m_heroMgr) {
        for (HeroEntity* h : player->m_heroMgr->GetHeroList()) {
            if (h->CurrState() == ActorStateID::Skill) LandCast(context, h);
        }
    }
    auto* logic = dynamic_cast<NormalLevelLogic*>(context.logic);
    LevelMonsterMgr* mgr = logic ? logic->GetCurLevelMonsterMgr() : nullptr;
    if (!mgr) return;
    scratch.assign(mgr->GetMonsterList().begin(), mgr->GetMonsterList().end());
    for (ActorEntity* m : scratch) {
        if (!ActorEntity::IsNullLike(m) && m->CurrState() == ActorStateID::Skill) LandCast(context, m);
    }
}

}  // namespace BattleCore::SampleLevelPlay
