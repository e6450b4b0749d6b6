/*
 * Builds a monster from its config row and runs its part of the actor's life: birth, attributes,
 * model sizes, components, starting skills and buffs, and the end. OnCreate has to succeed first,
 * because the later set-up steps use the row without checking it. The attributes are built up in
 * layers, from row values through level, summon and world-boss scaling to registered attribute
 * impacts. Components come next, and the starting skills and buffs last, since they need the skill
 * caster added on entering the map.
 */
#include "battle/monster/MonsterEntity.h"

#include "battle/monster/AIBaseTask.h"
#include "battle/monster/ActorMoveCmpt.h"
#include "battle/monster/MonsterMoreAnimStateCmpt.h"

#include "battle/actor/ActorData.h"
#include "battle/actor/ActorEntityMgr.h"
#include "battle/actor/ActorReliveCmpt.h"
#include "battle/buff/BuffManger.h"
#include "battle/config/BattleConfigMgrs.h"
#include "battle/fixmath/TSMath.h"
#include "battle/frame/BattleContext.h"
#include "battle/frame/PlayerManager.h"
#include "battle/level/BattleLevelLogic.h"
#include "battle/level/LevelMonsterMgr.h"
#include "battle/player/BattlePlayer.h"
#include "battle/player/GamePlaySkillCtrl.h"
#include "battle/skill/SkillCaster.h"

namespace BattleCore {

// Null without a player manager or while it holds no players, so callers check the result.
BattlePlayer* MonsterEntity::FirstPlayer() const {
    PlayerManager* players = Context().playerMgr;
    return players && players->GetPlayerCnt() > 0 ? players->GetPlayerByIdx(0) : nullptr;
}

uint32_t MonsterEntity::GetSkillByIdx(uint32_t idx) const {
    if (!m_cfg || idx >= m_cfg->Skills.size()) return 0;
    return m_cfg->Skills[idx];
}

// Returns the slot of the skill now being cast, or -1 when the row is missing or the skill is not
// one of its slots.
int32_t MonsterEntity::GetCurPlaySkillIndex() const {
    if (!m_cfg) return -1;
    const uint32_t playing = m_skillCaster ? m_skillCaster->CurrSkillId() : 0;
    for (size_t i = 0; i < m_cfg->Skills.size(); ++i) {
        if (m_cfg->Skills[i] == playing) return static_cast<int32_t>(i);
    }
    return -1;
}

void MonsterEntity::ChangeToNextAnimState() {
    if (!m_cfg || m_cfg->IsMoreAnimMonster != 1) return;
    if (auto* stages = GetCmpt<MonsterMoreAnimStateCmpt>()) stages->ChangeToNextAnimState();
}

bool MonsterEntity::OnCreate(ActorEntityCreateData& createData) {
    m_cfg = Context().Config<MonsterConfigMgr>().GetMonsterCfg(createData.m_monsterID);
    m_isBoss = m_cfg && m_cfg->MonsterType == static_cast<uint8_t>(MonsterType::Boss);
    if (!m_cfg) return false;
    BornType = ActorBornType::eNoneType;
    BornIdx = 0;
    // The game-play skills hear of the birth before the attributes exist.
    BattlePlayer* player = FirstPlayer();
    if (player && player->GPSkillCtrl) {
        // A boss announces its birth with true here and its end with false in OnDestroy.
        if (IsBoss()) player->GPSkillCtrl->OnBossBornOrDeadLearn(true);
        player->GPSkillCtrl->OnMonsterBornAddBuff(*this);
    }
    return true;
}

// Each scaling works on the result of the one before, so their order matters: a row HP of 1000
// with a level rate of 0.5 gives 1500, and a summon rate of 0.5 on top gives 2250.
bool MonsterEntity::OnInitActorAttr() {
    BattleContext& context = Context();
    ActorAttrData& base = ActorData_().BaseData();
    const LevelBaseConfig* level = context.logic ? context.logic->GetLevelBaseCfg() : nullptr;
    if (level) {
        // The floor of 1 keeps a large negative level rate from producing a monster without HP at
        // this step; attack has no such floor.
        base.MaxHP = TSMath::Max(FP::One, FP(m_cfg->MaxHp) * (FP::One + level->HpAddRate)).AsInt();
        base.Atk = (FP(m_cfg->Atk) * (FP::One + level->AttackAddRate)).AsInt();
    } else {
        base.MaxHP = m_cfg->MaxHp;
        base.Atk = m_cfg->Atk;
    }
    if (const MonsterCreateParam* p = CreateData ? CreateData->m_monsterParam : nullptr) {
        // A value inherited from the caster replaces the scaled one entirely; the rate applies
        // only when nothing above zero is inherited.
        base.Atk = p->m_inheritCasterAtk > FP::Zero ? p->m_inheritCasterAtk.AsInt() : (FP(base.Atk) * (FP::One + p->m_atkAddRate)).AsInt();
        base.MaxHP = p->m_inheritCasterHp > FP::Zero ? p->m_inheritCasterHp.AsInt() : (FP(base.MaxHP) * (FP::One + p->m_hpAddRate)).AsInt();
    }
    const bool worldBossLevel = context.logic && context.logic->LogicType() == BattleLevelLogicType::WorldBossLevelType;
    if (IsBoss() && context.worldbossHpRatio > FP::EN3 && worldBossLevel) {
        base.MaxHP = (FP(base.MaxHP) * context.worldbossHpRatio).AsInt();
    }
    base.HpCount = m_cfg->HpCount;
    base.MoveSpeed = m_cfg->MoveSpeed;
    base.BrokeDamage = m_cfg->BrokeDamage;

    // The first entry decides whether this layer exists at all; within it, entries of type 0 are
    // skipped.
    if (m_cfg->DefaultAttr[0].DataType != 0) {
        m_attrLayers.push_back(std::make_unique<ActorAttrImpactMgr>("Monster Default Attr"));
        for (const ResAttrImpactData& attr : m_cfg->DefaultAttr) {
            if (attr.DataType != 0) m_attrLayers.back()->AddAttrImpact(attr);
        }
        // The attribute data is handed a plain pointer while m_attrLayers owns the object; holding
        // it by unique_ptr keeps its address fixed when the vector grows.
        ActorData_().RegAttrImpact(m_attrLayers.back().get());
    }
    if (level) {
        m_attrLayers.push_back(std::make_unique<ActorAttrImpactMgr>("Monster LevelAdd Attr"));
        m_attrLayers.back()->AddAttrImpact(ActorAttrDataType::DamageReduce, ActorAttrAddType::ABSOLUTE_VAL, level->DamReduceAddRate);
        ActorData_().RegAttrImpact(m_attrLayers.back().get());
    }
    ConfigData->m_diedDestroyTime = m_cfg->DiedDestroyTime;

    // Comes after the scaling above because it overwrites both values from the raw row. With a
    // hero attack of 200 and MaxHp 5 the minion gets 1000 HP; with a hero HP of 3000 and Atk 6 it
    // deals 500.
    if (const auto* worldBoss = dynamic_cast<const BattleWorldBossLogic*>(context.logic); worldBoss && !IsBoss()) {
        // The config reads as hits: the minion takes MaxHp hero hits and a hero takes Atk minion hits.
        const int32_t heroAtk = worldBoss->m_worldBossMonsterAtkRatio().AsInt();
        const int32_t heroHp = worldBoss->m_worldBossMonsterHpRatio().AsInt();
        // Multiplying as unsigned makes an overflow wrap, where a signed product would be
        // undefined.
        base.MaxHP = static_cast<int32_t>(static_cast<uint32_t>(m_cfg->MaxHp) * static_cast<uint32_t>(heroAtk));
        // The test for 0 guards the division, and such a minion deals no damage.
        base.Atk = m_cfg->Atk == 0 ? 0 : static_cast<int32_t>(static_cast<int64_t>(heroHp) / m_cfg->Atk);
    }
    return true;
}

void MonsterEntity::InitModelAttr() {
    ActorConfigData& cfg = *ConfigData;
    cfg.SetCapusRadius(m_cfg->CapsuleRadius);
    // The model's radius wins over the monster row's, which remains only when there is no model
    // row.
    if (const ModelConfig* model = Context().Config<ModelConfigMgr>().GetModelConfig(m_cfg->ModelID)) {
        cfg.AppearAnimaTime = model->AppearTime;
        cfg.RevivalAnimaTime = model->RevivalTime;
        cfg.SetCapusRadius(model->CapsuleRadius);
        cfg.SetCapusHeight(model->CapsuleHeight);
    }
}

bool MonsterEntity::OnEnterMap() {
    // Added first: at each update the walk comes before the AI decides.
    MoveCmpt = AddCmpt<ActorMoveCmpt>();
    // Set before the AI is added, because a Bezier walk is sampled towards this point as soon as
    // it is requested.
    if (MoveCmpt && CreateData) MoveCmpt->SetEndTargetPos(CreateData->GetEndTargetPos());
    AddSkillCaster();
    // In the skill editor only NPCs think for themselves; elsewhere any monster with an AI id
    // does.
    if ((!Context().IsSkillEditor || IsNpc) && GetAITaskID() != 0) AddCmpt<AICmpt>();
    if (ConfigData->AppearAnimaTime > FP::Zero) ActorEntityEventHelper::SendStateEvent(this, ActorStateEvent::Actor_EnterAppear);
    if (m_cfg->IsMoreAnimMonster == 1) AddCmpt<MonsterMoreAnimStateCmpt>();
    return true;
}

void MonsterEntity::AfterCreated() {
    if (m_cfg->AttachSkill != 0 && m_skillCaster) {
        m_skillCaster->PlaySkill(static_cast<uint32_t>(m_cfg->AttachSkill), nullptr, true, false);
    }
    for (int32_t buffId : m_cfg->AttachBuffs) {
        if (buffId != 0 && BuffMgr) BuffMgr->AddBuff(buffId, this, 0, 0, 0);
    }
    // Level-wide skills exist only in normal levels; for other level types the cast gives null and
    // the set-up ends here.
    const auto* normal = dynamic_cast<const NormalLevelLogic*>(Context().logic);
    const LevelMonsterMgr* monsters = normal ? normal->GetCurLevelMonsterMgr() : nullptr;
    if (!monsters) return;
    if (const std::vector<uint32_t>* skills = monsters->GlobalSkillsOf(m_cfg->MonsterType)) {
        // A copy: a granted skill may change the list.
        const std::vector<uint32_t> ids = *skills;
        for (uint32_t id : ids) ProcessLibrarySkill(id);
    }
}

void MonsterEntity::OnUpdate() {
    // Does nothing until the summoner check calls for this monster's death.
    if (!CheckDieBySummoner()) return;
    // Removed before the death is run, so the relive component is no longer on the actor when it
    // dies.
    RemoveCmpt<ActorReliveCmpt>();
    ActorEntityHelper::ActorDie(this);
}

void MonsterEntity::OnDestroy() {
    if (!IsBoss()) return;
    BattlePlayer* player = FirstPlayer();
    if (player && player->GPSkillCtrl) player->GPSkillCtrl->OnBossBornOrDeadLearn(false);
}

}  // namespace BattleCore
