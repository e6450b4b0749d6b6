/*
 * Runs the gameplay skills a player learns and keeps count of them. A learned group is looked up
 * in the config, each of its skills becomes a logic object made by the factory, and Init and then
 * Start let it act on heroes, monsters, drops or the controller. Some effects hit at once, while
 * others are stored in the controller's lists and applied when a boss or monster event calls back.
 * Skills can learn further groups, so StartGroup and StartSkill may be re-entered. Counts and tags
 * are updated only after a group has started.
 */
#include "battle/player/GamePlaySkillCtrl.h"

#include <algorithm>

#include "battle/actor/ActorEntityMgr.h"
#include "battle/buff/BuffManger.h"
#include "battle/config/BattleConfigMgrs.h"
#include "battle/frame/BattleContext.h"
#include "battle/level/BattleDropItemMgr.h"
#include "battle/player/BattlePlayer.h"
#include "battle/player/HeroEntity.h"
#include "battle/skill/SkillCaster.h"
#include "core/app/BLogger.h"

namespace BattleCore {

using WukGame::BLogger;

namespace {

// Key in a hero's m_tagBuffDic whose buff is added whenever a nonzero tag is learned, whichever
// tag it is.
constexpr uint8_t kTagEvery = 6;

void AddBuffTo(ActorEntity& actor, int32_t buffId) {
    if (actor.BuffMgr) actor.BuffMgr->AddBuff(buffId, &actor, 0, 0, 0);
}

// Filter shared by monsters already on the field and those born later, so both follow the same
// rule: 0 takes all, 1 non-bosses, 2 bosses, and another value matches none.
bool MonsterMatches(uint8_t addType, const ActorEntity& monster) {
    switch (addType) {
        case 0: return true;
        case 1: return !monster.IsBoss();
        case 2: return monster.IsBoss();
        default: return false;
    }
}

}  // namespace

// ---- kinds ------------------------------------------------------------------------------------

FP GamePlaySkillBase::Param(size_t i) const {
    return m_cfg && i < m_cfg->FuncParam.size() ? m_cfg->FuncParam[i] : FP::Zero;
}

int32_t GamePlaySkillBase::ParamInt(size_t i) const { return Param(i).AsInt(); }

// Slot 0 selects the heroes, slot 1 the way of adding (1 buff, 2 skill), and slots 2 to 5 hold the
// ids, where zero or less means unused.
void GPSkillAddBuffToDesignatedOccupation::OnInit() {
    m_professionType = ParamInt(0);
    m_addType = ParamInt(1);
    m_addIdList.clear();
    for (size_t i = 2; i <= 5; ++i) {
        if (ParamInt(i) > 0) m_addIdList.push_back(ParamInt(i));
    }
    // Checked on the full integer before the cast to uint8_t below, which would otherwise let a
    // value such as 256 pass as 0. Selections outside this set, such as the random one, act in
    // OnStart only and leave no entry.
    const bool registered = (m_professionType >= 0 && m_professionType <= 5) || m_professionType == 7;
    if (registered && m_ownerPlayer->GPSkillCtrl) {
        m_ownerPlayer->GPSkillCtrl->m_heroBornLearnDatas.push_back(
            HeroNeedLearnData{m_addIdList, static_cast<uint8_t>(m_addType), static_cast<uint8_t>(m_professionType)});
    }
}

// An add type other than 1 or 2 does nothing, and a hero without a skill caster is passed over for
// type 2.
void GPSkillAddBuffToDesignatedOccupation::Apply(HeroEntity& hero) const {
    for (int32_t id : m_addIdList) {
        if (m_addType == 1) {
            AddBuffTo(hero, id);
        } else if (m_addType == 2 && hero.GetSkillCaster()) {
            hero.GetSkillCaster()->PlaySkill(static_cast<uint32_t>(id), nullptr, true, false);
        }
    }
}

void GPSkillAddBuffToDesignatedOccupation::OnStart() {
    const std::vector<HeroEntity*> heroes = m_ownerPlayer->GetHeroList();
    // The draw comes from the battle's own random, so the same battle picks the same hero. An
    // added or dropped draw would shift the later ones.
    if (m_professionType == static_cast<int32_t>(OccupationEnum::RANDOM)) {
        // The upper bound is excluded, so the last hero of two or more is never picked.
        const int32_t idx = m_ownerPlayer->Context().random.Next(0, static_cast<int32_t>(heroes.size()) - 1);
        // With no heroes the upper bound is -1, so the index has to be checked before it is used.
        if (idx < 0 || static_cast<size_t>(idx) >= heroes.size()) {
            BLogger::Warning("gameplay skill {0} found no hero for a random profession", m_cfg->SkillId);
            return;
        }
        Apply(*heroes[static_cast<size_t>(idx)]);
        return;
    }
    // Selection 0 takes all heroes, 1 to 5 those whose ProfessionID equals it, and 7 the captain.
    // A hero without a base config can't match a profession.
    for (HeroEntity* hero : heroes) {
        bool applies = false;
        if (m_professionType == 0) {
            applies = true;
        } else if (m_professionType >= 1 && m_professionType <= 5) {
            applies = hero->BaseConfig() && hero->BaseConfig()->ProfessionID == static_cast<uint32_t>(m_professionType);
        } else if (m_professionType == 7) {
            applies = hero->IsCaptain();
        }
        if (applies) Apply(*hero);
    }
}

void GPSkillAddBuffWhenBossBornOrDead::OnInit() {
    m_bossState = static_cast<uint8_t>(ParamInt(0));
    m_addType = static_cast<uint8_t>(ParamInt(1));
    m_buffID = static_cast<uint32_t>(ParamInt(2));
}

// Gives no buff yet: it only files the entry, state 1 for boss births and 2 for deaths, and
// OnBossBornOrDeadLearn applies it later. A state other than these is filed nowhere.
void GPSkillAddBuffWhenBossBornOrDead::OnStart() {
    GamePlaySkillCtrl* ctrl = m_ownerPlayer->GPSkillCtrl.get();
    if (!ctrl) return;
    // The boss state goes where the other entries keep their add type, and m_addType where they
    // keep the profession, so it is m_addType that OnBossBornOrDeadLearn compares with 0.
    HeroNeedLearnData entry{{static_cast<int32_t>(m_buffID)}, m_bossState, m_addType};
    if (m_bossState == 1) ctrl->m_onBossBornLearn.push_back(entry);
    if (m_bossState == 2) ctrl->m_onBossDeadLearn.push_back(entry);
}

void GPSkillAddFeatherWhenStart::OnInit() {
    // The count is cut to eight bits, so it can be 255 at most.
    m_addFeatherCnt = static_cast<uint8_t>(ParamInt(0));
    m_itemID = static_cast<uint32_t>(ParamInt(1));
}

void GPSkillAddFeatherWhenStart::OnStart() {
    BattleContext& context = m_ownerPlayer->Context();
    const BattleDropItemCfg* item = context.Config<DropItemConfigMgr>().GetDropItemCfg(m_itemID);
    BattleDropItemMgr* drops = m_ownerPlayer->m_dropItemMgr.get();
    if (!item || !drops) return;
    for (uint32_t i = 0; i < m_addFeatherCnt; ++i) {
        // Two separate statements fix the order of the draws; as arguments of one call their order
        // would be up to the compiler. With the upper bounds excluded, a is 0 to 3 and b is -2 to
        // 1, so items land at x from -3 to 0 and z from -2 to 1.
        const int32_t a = context.random.Next(0, 4);
        const int32_t b = context.random.Next(-2, 2);
        drops->InstanceDropClickItemEntity(*item, TSVector(FP(-a), FP::Zero, FP(b)), FP::Zero);
    }
}

void GPSkillAddBuffToMonster::OnInit() {
    m_addType = static_cast<uint8_t>(ParamInt(0));
    m_buffID = ParamInt(1);
}

void GPSkillAddBuffToMonster::OnStart() {
    GamePlaySkillCtrl* ctrl = m_ownerPlayer->GPSkillCtrl.get();
    // Works in two halves: the stored entry serves monsters born later through
    // OnMonsterBornAddBuff, and the loop below serves those already present. Without either half
    // some monsters would miss the buff.
    if (ctrl) ctrl->m_MonsterAddBuffData.push_back(MonsterAddBuffData{m_addType, m_buffID});
    ActorEntityMgr* actors = m_ownerPlayer->Context().actorMgr;
    if (!actors) return;
    const ActorEntityMgr::ActorList& list = actors->AllActors();
    for (size_t i = 0; i < list.size(); ++i) {
        ActorEntity* actor = list[i];
        // Destroyed actors keep their storage in the list; they take no buff.
        if (actor->IsDestroyed || actor->ActorType() != ActorEntityType::eMonster) continue;
        if (MonsterMatches(m_addType, *actor)) AddBuffTo(*actor, m_buffID);
    }
}

void GPSkillSetFeatherDropRadio::OnStart() {
    if (m_dropRadio != FP::Zero && m_ownerPlayer->m_dropItemMgr) m_ownerPlayer->m_dropItemMgr->AddFeatherRadio(m_dropRadio);
}

void GPSkillAddGongFa::OnStart() {
    // Re-enters the controller while the outer StartSkill is still running, which is the recursion
    // that StartGroup limits.
    if (m_ownerPlayer->GPSkillCtrl) m_ownerPlayer->GPSkillCtrl->LearnGongFa(m_gongFaID);
}

void GPSkillChangeCaptainLevel::OnStart() {
    // Stores the level only; SetCaptionInitLv raises the captain to it. When several such skills
    // start, the last one wins.
    if (m_ownerPlayer->GPSkillCtrl) m_ownerPlayer->GPSkillCtrl->m_captaionHeroInitLv = m_level;
}

std::unique_ptr<GamePlaySkillBase> GamePlaySkillFactory::CreateGPSkillByType(int32_t funcType) {
    switch (static_cast<GamePlaySkillFuncType>(funcType)) {
        case GamePlaySkillFuncType::GPSF_AddBuffToDesignatedOccupation:
            return std::make_unique<GPSkillAddBuffToDesignatedOccupation>();
        case GamePlaySkillFuncType::GPSF_AddBuffWhenBossBornOrDead: return std::make_unique<GPSkillAddBuffWhenBossBornOrDead>();
        case GamePlaySkillFuncType::GPSF_AddFeatherWhenStart: return std::make_unique<GPSkillAddFeatherWhenStart>();
        case GamePlaySkillFuncType::GPSF_AddBuffToMonster: return std::make_unique<GPSkillAddBuffToMonster>();
        case GamePlaySkillFuncType::GPSF_SetFeatherDropRadio: return std::make_unique<GPSkillSetFeatherDropRadio>();
        case GamePlaySkillFuncType::GPSF_AddGongFa: return std::make_unique<GPSkillAddGongFa>();
        case GamePlaySkillFuncType::GPSF_ChangeCaptainLevel: return std::make_unique<GPSkillChangeCaptainLevel>();
    }
    // Reached when no case matched. StartSkill drops the null result, so an unknown type costs a
    // warning and the group's other skills still start.
    BLogger::Warning("not support gameplay skill type:{0}", funcType);
    return nullptr;
}

// ---- controller -------------------------------------------------------------------------------

BattleContext& GamePlaySkillCtrl::Context() const { return m_ownPlayer->Context(); }

// An unknown id or type leaves no trace in the controller. The counts are not touched here, they
// belong to the callers that learn whole groups.
void GamePlaySkillCtrl::StartSkill(uint32_t skillId) {
    const GamePlaySkillCfg* cfg = Context().Config<GamePlaySkillCfgMgr>().GetGamePlaySkillCfg(skillId);
    if (!cfg) return;
    std::unique_ptr<GamePlaySkillBase> logic = GamePlaySkillFactory::CreateGPSkillByType(cfg->FuncType);
    if (!logic) return;
    logic->Init(cfg, *m_ownPlayer);
    logic->Start();
    // Stored after Start, because Start may learn a group and append to this same list. The skills
    // of a nested group therefore stand before the one that learned them.
    m_allSkillLogic.push_back(std::move(logic));
}

// Null means the group is unknown. At the depth limit the group is still returned, with its skills
// not started, so the caller goes on to count it.
const GamePlayGongFaCfg* GamePlaySkillCtrl::StartGroup(uint32_t gongFaID) {
    const GamePlayGongFaCfg* group = Context().Config<GamePlaySkillCfgMgr>().GetGongFaCfg(gongFaID);
    if (!group) return nullptr;
    // A group may learn groups through its skills; a chain that leads back to itself would not end.
    if (m_learnDepth >= kMaxLearnDepth) {
        BLogger::Error("gameplay skill group {0} learns groups deeper than {1}", gongFaID, kMaxLearnDepth);
        return group;
    }
    // The depth has to go down again for each time it went up. A return placed between the two
    // would use up the limit for good.
    ++m_learnDepth;
    for (int32_t id : group->SkillID) {
        if (id > 0) StartSkill(static_cast<uint32_t>(id));
    }
    --m_learnDepth;
    return group;
}

// The group is started first, so an unknown BindID returns before the previous skill is given up.
// PreSkill 0 means that nothing is replaced.
void GamePlaySkillCtrl::SelectSkill(const BattleSkillData& skill) {
    const GamePlayGongFaCfg* group = StartGroup(skill.BindID);
    if (!group) return;
    if (skill.PreSkill != 0) DecSkillCnt(skill.PreSkill);
    m_selectedSkill.push_back(skill);
    AddSkillCnt(skill.BindID);
    AddGongFaTagCnt(group->GongFaTag);
}

// Like SelectSkill, but replaces no earlier skill and adds nothing to m_selectedSkill.
void GamePlaySkillCtrl::LearnGongFa(uint32_t gongFaID) {
    const GamePlayGongFaCfg* group = StartGroup(gongFaID);
    if (!group) return;
    AddSkillCnt(gongFaID);
    AddGongFaTagCnt(group->GongFaTag);
}

// Takes the id of a single skill, not of a group, and so changes neither the counts nor the tags.
void GamePlaySkillCtrl::GMLearnGPSkill(uint32_t id) { StartSkill(id); }

// The logic objects are told to end but stay owned by the list.
void GamePlaySkillCtrl::Destroy() {
    for (size_t i = 0; i < m_allSkillLogic.size(); ++i) m_allSkillLogic[i]->Destroy();
}

int32_t GamePlaySkillCtrl::GetSelectedSkillCnt(uint32_t skillId) const {
    for (const auto& [id, cnt] : m_skillCnt) {
        if (id == skillId) return cnt;
    }
    return 0;
}

// Asks whether the skill was ever learned: DecSkillCnt does not shorten this list, so a replaced
// skill still answers true here while GetSelectedSkillCnt gives 0.
bool GamePlaySkillCtrl::IsHaveLearnSkill(uint32_t skillID) const {
    return std::find(m_selectedSkillIDList.begin(), m_selectedSkillIDList.end(), skillID) != m_selectedSkillIDList.end();
}

std::vector<uint32_t> GamePlaySkillCtrl::GetAllSelectedSkillCnt() const {
    std::vector<uint32_t> ids;
    for (const auto& [id, cnt] : m_skillCnt) {
        if (cnt >= 1) ids.push_back(id);
    }
    return ids;
}

// Rows keep the order of learning. A skill whose row was erased and that is learned again moves to
// the end.
std::vector<uint32_t> GamePlaySkillCtrl::LearnedSkill() const {
    std::vector<uint32_t> ids;
    for (const auto& entry : m_skillCnt) ids.push_back(entry.first);
    return ids;
}

void GamePlaySkillCtrl::AddSkillCnt(uint32_t skillId) {
    auto it = std::find_if(m_skillCnt.begin(), m_skillCnt.end(), [skillId](const auto& e) { return e.first == skillId; });
    if (it == m_skillCnt.end()) {
        m_skillCnt.emplace_back(skillId, 1);
    } else {
        ++it->second;
    }
    if (!IsHaveLearnSkill(skillId)) m_selectedSkillIDList.push_back(skillId);
}

void GamePlaySkillCtrl::DecSkillCnt(uint32_t gongfaID) {
    auto it = std::find_if(m_skillCnt.begin(), m_skillCnt.end(), [gongfaID](const auto& e) { return e.first == gongfaID; });
    if (it != m_skillCnt.end()) {
        // A count of 2 drops to 1 and the row stays; a count of 1 drops to 0 and the row goes. The
        // iterator is invalid after the erase and must not be used below.
        it->second = std::max(0, it->second - 1);
        if (it->second < 1) m_skillCnt.erase(it);
    }
    // Runs whether or not a row was found, and also when copies are left.
    RemoveSkillBuff(gongfaID);
}

void GamePlaySkillCtrl::AddGongFaTagCnt(uint8_t tagID) {
    // Tag 0 stands for a group without a tag.
    if (tagID == 0) return;
    ++m_gongfaTag[tagID];
    for (HeroEntity* hero : m_ownPlayer->GetHeroList()) {
        auto own = hero->m_tagBuffDic.find(tagID);
        if (own != hero->m_tagBuffDic.end()) {
            AddBuffTo(*hero, own->second);
        } else {
            // Called once for each hero that has no buff for the tag: with three heroes of whom
            // one has it, that is two calls.
            AddNotProcessTag(tagID);
        }
        auto every = hero->m_tagBuffDic.find(kTagEvery);
        if (every != hero->m_tagBuffDic.end()) AddBuffTo(*hero, every->second);
    }
}

// The count stops at 0 and its entry stays in the map. Heroes lose the buff of this tag only, not
// the one under kTagEvery.
void GamePlaySkillCtrl::DecGongFaTagCnt(uint8_t tagID) {
    if (tagID == 0) return;
    auto it = m_gongfaTag.find(tagID);
    if (it != m_gongfaTag.end()) it->second = std::max(0, it->second - 1);
    for (HeroEntity* hero : m_ownPlayer->GetHeroList()) {
        auto own = hero->m_tagBuffDic.find(tagID);
        if (own != hero->m_tagBuffDic.end() && hero->BuffMgr) hero->BuffMgr->LoseBuff(own->second);
    }
}

// Works from the config rather than from the running logic objects. It takes back only buffs given
// by the designated-occupation kind with add type 1; skills cast and effects of other kinds stay.
void GamePlaySkillCtrl::RemoveSkillBuff(uint32_t gongfaID) {
    GamePlaySkillCfgMgr& cfgs = Context().Config<GamePlaySkillCfgMgr>();
    const GamePlayGongFaCfg* group = cfgs.GetGongFaCfg(gongfaID);
    if (!group) return;
    for (int32_t slot : group->SkillID) {
        if (slot <= 0) continue;
        const GamePlaySkillCfg* cfg = cfgs.GetGamePlaySkillCfg(static_cast<uint32_t>(slot));
        if (!cfg) return;
        if (cfg->FuncType != static_cast<int32_t>(GamePlaySkillFuncType::GPSF_AddBuffToDesignatedOccupation) ||
            cfg->FuncParam[1] != FP::One) {
            continue;
        }
        const int32_t p = cfg->FuncParam[0].AsInt();
        for (HeroEntity* hero : m_ownPlayer->GetHeroList()) {
            if (!hero->BaseConfig()) continue;
            if (p != 0 && hero->BaseConfig()->ProfessionID != static_cast<uint32_t>(p)) continue;
            for (size_t i = 2; i <= 5; ++i) {
                const int32_t buff = cfg->FuncParam[i].AsInt();
                if (buff > 0 && hero->BuffMgr) hero->BuffMgr->RmvBuff(buff);
            }
        }
        // Drops the stored entry too, so that it does not outlive the skill.
        for (size_t e = 0; e < m_heroBornLearnDatas.size(); ++e) {
            const HeroNeedLearnData& entry = m_heroBornLearnDatas[e];
            if (entry.AddType != 1 || entry.ProfessionType != static_cast<uint8_t>(p)) continue;
            bool same = true;
            // The entry's ids are compared by position: IDList[0] with slot 2, IDList[1] with slot
            // 3. The ids must therefore fill the slots from 2 on without a gap for the entry to be
            // found.
            for (size_t k = 0; k < entry.IDList.size() && same; ++k) {
                same = 2 + k < cfg->FuncParam.size() && entry.IDList[k] == cfg->FuncParam[2 + k].AsInt();
            }
            if (!same) continue;
            m_heroBornLearnDatas.erase(m_heroBornLearnDatas.begin() + static_cast<std::ptrdiff_t>(e));
            // One entry goes for each matching skill, so a second learned copy keeps its own.
            // Leaving the loop also means the reference into the vector is not used after the
            // erase.
            break;
        }
    }
}

// The entries are not used up, so each call applies them again.
void GamePlaySkillCtrl::OnBossBornOrDeadLearn(bool isBorn) {
    const std::vector<HeroNeedLearnData>& list = isBorn ? m_onBossBornLearn : m_onBossDeadLearn;
    for (const HeroNeedLearnData& entry : list) {
        // Entries for a profession are kept but never applied.
        if (entry.ProfessionType != 0) continue;
        for (HeroEntity* hero : m_ownPlayer->GetHeroList()) {
            for (int32_t id : entry.IDList) AddBuffTo(*hero, id);
        }
    }
}

// Each matching entry adds its buff separately, so a boss takes those of type 0 and of type 2.
void GamePlaySkillCtrl::OnMonsterBornAddBuff(ActorEntity& monster) {
    for (const MonsterAddBuffData& data : m_MonsterAddBuffData) {
        if (MonsterMatches(data.AddType, monster)) AddBuffTo(monster, data.BuffID);
    }
}

void GamePlaySkillCtrl::SetCaptionInitLv() {
    HeroEntity* captain = m_ownPlayer->HeroMgr() ? m_ownPlayer->HeroMgr()->CaptainHero() : nullptr;
    if (!captain) return;
    // Both levels are read before the loop because Upgrade may change HeroLv. Target 5 from level
    // 2 makes three upgrades, and a target at or below the current level changes nothing.
    const int32_t target = m_captaionHeroInitLv;
    const int32_t current = captain->HeroLv;
    if (target < 1 || target <= current) return;
    for (int32_t i = 0; i < target - current; ++i) {
        const HeroCompositeInfoCfg* before = captain->HeroComposeCfg();
        captain->Upgrade();
        // Past the last compose row the captain keeps the last row it found.
        if (captain->HeroComposeCfg() == before) break;
    }
}

// Up to five skills there is room for a new one. Beyond that, learning goes on only while some
// owned skill has higher levels left to learn; without a random skill controller the answer is
// then false.
bool GamePlaySkillCtrl::IsCanLearnSkill() const {
    if (SkillCount() <= 5) return true;
    const RandomSkillCtrl* random = m_ownPlayer->m_randomSkillCtrl.get();
    for (const auto& entry : m_skillCnt) {
        if (random && !random->IsHaveLearnedAllHigherLvEquip(entry.first)) return true;
    }
    return false;
}

}  // namespace BattleCore
