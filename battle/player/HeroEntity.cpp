/*
 * Carries a hero from creation through fighting, levelling and reloading to its removal. OnCreate
 * picks the config rows, OnInitActorAttr turns them into attribute layers, OnEnterMap adds the
 * skill caster and the attack component, and AfterCreated hands out buffs and skills, so each step
 * relies on the one before. From then on HeroAttackCmpt ticks a main and an optional second
 * HeroSkill, each with its own magazine, cooldown and reload clock. A shot passes the state,
 * reload and cooldown checks in CanAttack, then goes out through the skill caster or an attached
 * skill's energy storage handle. An empty magazine leads, with or without a phase that calls
 * bullets back, into a timed reload.
 */
#include "battle/player/HeroEntity.h"

#include <algorithm>

#include "battle/actor/ActorData.h"
#include "battle/actor/ActorEntityMgr.h"
#include "battle/actor/ActorReliveCmpt.h"
#include "battle/buff/BuffManger.h"
#include "battle/config/BattleConfigMgrs.h"
#include "battle/fixmath/TSMath.h"
#include "battle/frame/BattleContext.h"
#include "battle/level/BattleLevelLogic.h"
#include "battle/player/BattleHeroMgr.h"
#include "battle/player/BattlePlayer.h"
#include "battle/player/BattleStarMissionMgr.h"
#include "battle/player/GamePlaySkillCtrl.h"
#include "battle/player/UnitVisualParams.h"
#include "battle/skill/SkillCaster.h"
#include "battle/skill/SkillPlayData.h"
#include "battle/skill/SkillRuleEventHandle.h"
#include "battle/skilldisp/SkillDispData.h"
#include "core/app/BLogger.h"

namespace BattleCore {

using WukGame::BLogger;

namespace {

// One search range for automatic fire, shared by all heroes; the skill's own range plays no part
// in finding the target.
constexpr FP kAutoFireRange = FP(99);

// Adds at most `count` entries and never reads past the list: a count of 5 with 3 entries adds 3.
void AddAttrs(ActorAttrImpactMgr& layer, const std::vector<AttrData>& attrs, size_t count) {
    for (size_t i = 0; i < count && i < attrs.size(); ++i) {
        layer.AddAttrImpact(static_cast<ActorAttrDataType>(attrs[i].DataType),
                            static_cast<ActorAttrAddType>(attrs[i].AddType), attrs[i].Value);
    }
}

// For the fixed-size attribute arrays of config rows, where DataType 0 marks an unused slot.
template <size_t N>
void AddAttrs(ActorAttrImpactMgr& layer, const std::array<ResAttrImpactData, N>& attrs) {
    for (const ResAttrImpactData& a : attrs) {
        if (a.DataType != 0) layer.AddAttrImpact(a);
    }
}

}  // namespace

// ---- hero -------------------------------------------------------------------------------------

HeroEntity::HeroEntity(BattleContext& context, uint32_t heroCfgId)
    : ActorEntity(context), m_heroCfgID(heroCfgId), m_heroAttrImpactMgr(std::make_unique<ActorAttrImpactMgr>("HeroBaseAttr")) {}

HeroEntity::~HeroEntity() = default;

// Null without a player or hero manager, so callers have to check the result.
HeroRunData* HeroEntity::FindHeroRunData() {
    if (!OwnPlayer || !OwnPlayer->m_heroMgr) return nullptr;
    return OwnPlayer->m_heroMgr->GetHeroRunData(ActorConfigId());
}

TaskEventData* HeroEntity::GetTaskEventData() const { return OwnPlayer ? &OwnPlayer->TaskEventData() : nullptr; }

// False means that the hero cannot exist: no creation data, no hero row or no compose row. A
// missing star row is only logged.
bool HeroEntity::OnCreate(ActorEntityCreateData& createData) {
    if (!createData.m_heroParam) return false;
    const HeroCreateParam& p = *createData.m_heroParam;
    SetForward(TSVector::right);
    HeroStar = p.heroStar;
    m_heroCfgID = p.heroID;
    OutsideLv = p.heroLv;
    HeroLv = static_cast<int32_t>(p.heroLv);
    HeroSkinId = p.heroSkinId;
    BornType = p.bornType;
    BornIdx = p.bornIdx;
    SetIsFrozen(p.isFrozen);
    HeroSpJieJi = p.heroSpJieJi;

    HeroConfigMgr& heroes = Context().Config<HeroConfigMgr>();
    m_heroConfig = heroes.GetHeroConfig(p.heroID);
    if (!m_heroConfig) {
        BLogger::Warning("create hero failed: id:{0}", p.heroID);
        return false;
    }
    // Despite its name this holds the profession id. It selects the profession's attribute row and
    // is compared with ProfessionType when birth buffs are given out.
    m_attrID = static_cast<int32_t>(m_heroConfig->ProfessionID);
    m_heroStarGrowUpcfg = heroes.GetHeroStarGrowUpConfig(p.heroID, p.heroStar);
    if (!m_heroStarGrowUpcfg) {
        BLogger::Warning("GetHeroStarGrowUpConfig failed, HeroID:{0}, heroStar:{1}", p.heroID, p.heroStar);
    }
    m_composeCfg = heroes.GetHeroCompositeCfg(p.heroID, HeroStar, p.mergeLv);
    if (!m_composeCfg) {
        BLogger::Warning("GetHeroCompositeCfg failed, HeroID:{0}, HeroMergeLevel:{1}", p.heroID, p.mergeLv);
        return false;
    }
    // The layer exists since the constructor, so values from an earlier creation would otherwise
    // be added to the new ones.
    m_heroAttrImpactMgr->ClearImpact();
    BattleHeroMgr* heroMgr = OwnPlayer ? OwnPlayer->m_heroMgr.get() : nullptr;
    if (heroMgr) {
        if (const HeroBaseData* data = heroMgr->GetHeroBaseData(m_heroCfgID)) {
            // A negative count is raised to 0 first, since converting it to size_t would turn it
            // into a huge one.
            AddAttrs(*m_heroAttrImpactMgr, data->heroAttrList, static_cast<size_t>(std::max(data->AttrCount, 0)));
        }
    }
    if (OwnPlayer) {
        const HeroTalentData& talents = OwnPlayer->CreateParam().heroTalentData;
        m_normalTalentcfgList = heroes.GetNormalTalentConfigListByIndex(talents.MaxNormalID);
        m_spTalentcfgs = heroes.GetSpecialTalentConfigs(talents);
    }
    // Only merged or skill-born heroes above level 1 count for tasks and star missions. A hero
    // that starts at level 1 reports nothing.
    if ((BornType == ActorBornType::eEliminateType || BornType == ActorBornType::eGPSkillType) && HeroLv > 1 && OwnPlayer) {
        OwnPlayer->TaskEventData().AddComposeData(HeroLv);
        OwnPlayer->TaskEventData().AddMergeLvData(static_cast<int32_t>(m_heroCfgID), HeroLv);
        if (OwnPlayer->m_starMissionDataMgr) OwnPlayer->m_starMissionDataMgr->UpdateMission(StarMissionType::MergeHero, HeroLv);
    }
    // The first hero of a player becomes captain. This holds only while the manager counts a hero
    // after its OnCreate, not before.
    if (heroMgr && heroMgr->HeroCount() == 0) m_isCaptain = true;
    return true;
}

// Builds one layer per source and registers each with the actor data. Registration passes plain
// pointers, so the hero keeps the layers in m_attrLayers or in its own members. The compose layer
// is a member because Upgrade adds to it later.
bool HeroEntity::OnInitActorAttr() {
    ActorData& data = ActorData_();
    // Each layer has its own heap object, so the returned reference stays valid when the vector
    // grows for the next layer.
    auto layer = [&](const char* name) -> ActorAttrImpactMgr& {
        m_attrLayers.push_back(std::make_unique<ActorAttrImpactMgr>(name));
        return *m_attrLayers.back();
    };
    // The editor takes the starting attributes straight from the hero row, in addition to the
    // layer OnCreate filled from the hero manager.
    if (Context().IsSkillEditor && m_heroConfig) {
        ActorAttrImpactMgr& base = layer("hero base attr");
        AddAttrs(base, m_heroConfig->BeginAttrList);
        data.RegAttrImpact(&base);
    }
    data.RegAttrImpact(m_heroAttrImpactMgr.get());
    m_composeAttrImpactMgr = std::make_unique<ActorAttrImpactMgr>("hero compose attr");
    if (m_composeCfg) AddAttrs(*m_composeAttrImpactMgr, m_composeCfg->AttrList);
    data.RegAttrImpact(m_composeAttrImpactMgr.get());
    if (OwnPlayer && OwnPlayer->CreateParam().GlobalAttrCount > 0) {
        ActorAttrImpactMgr& global = layer("hero global Attr");
        AddAttrs(global, OwnPlayer->CreateParam().GlobalAttrList, OwnPlayer->CreateParam().GlobalAttrList.size());
        data.RegAttrImpact(&global);
    }
    ActorAttrImpactMgr& talent = layer("hero Talent Attr");
    for (const NormalTalentConfig* cfg : m_normalTalentcfgList) AddAttrs(talent, cfg->AttrList);
    data.RegAttrImpact(&talent);
    ActorAttrImpactMgr& spTalent = layer("hero sp TalentA ttr");
    for (const SpecialTalentConfig* cfg : m_spTalentcfgs) AddAttrs(spTalent, cfg->AttrList);
    data.RegAttrImpact(&spTalent);
    ActorAttrImpactMgr& profession = layer("hero profession attr");
    if (const HeroProfessionConfig* cfg = Context().Config<HeroConfigMgr>().GetHeroProfessionConfig(static_cast<uint32_t>(m_attrID))) {
        AddAttrs(profession, cfg->ProfessionAttr);
    }
    data.RegAttrImpact(&profession);
    // Has to follow the last registration, so that magazine bonuses from every layer are part of
    // the starting count.
    data.SetCurMagazinesNum(data.AttrData().MagazinesNum);
    return true;
}

// Without a hero or model row, the times and capsule size already in ConfigData stay as they are.
void HeroEntity::InitModelAttr() {
    if (!m_heroConfig) return;
    const ModelConfig* model = Context().Config<ModelConfigMgr>().GetModelConfig(m_heroConfig->ModelID);
    if (!model) return;
    ConfigData->AppearAnimaTime = model->AppearTime;
    ConfigData->RevivalAnimaTime = model->RevivalTime;
    ConfigData->SetCapusRadius(model->CapsuleRadius);
    ConfigData->SetCapusHeight(model->CapsuleHeight);
}

bool HeroEntity::OnEnterMap() {
    AddSkillCaster();
    HeroConfigMgr& heroes = Context().Config<HeroConfigMgr>();
    if (const SPHeroConfig* sp = heroes.GetHeroSpSkillCfgByStage(m_heroCfgID, HeroSpJieJi)) {
        for (uint32_t buff : sp->Buff) {
            // Zero marks an empty slot in the row's buff list.
            if (buff != 0) BuffMgr->AddBuff(static_cast<int32_t>(buff), this, 0, 0, 0);
        }
    }
    if (CreateData && CreateData->m_heroParam) {
        for (int32_t skillId : CreateData->m_heroParam->heroSkillIDLst) {
            const HuiZhangSkillConfig* badge = Context().Config<BattleConfigMgr>().GetHuiZhangSkillConfig(skillId);
            // A carried skill id without a badge row simply gives no buff; the others are still
            // applied.
            if (!badge) continue;
            for (int32_t buff : badge->BuffID) {
                if (buff > 0) BuffMgr->AddBuff(buff, this, 0, 0, 0);
            }
        }
    }
    // Until this point the hero has no attack component: SetLibraryMainSkill does nothing and
    // CanTrigger answers false.
    m_heroAttackCmpt = AddCmpt<HeroAttackCmpt>();
    m_heroReliveCmpt = AddCmpt<ActorReliveCmpt>();
    return true;
}

// Gives a new hero what gameplay skills registered before it was born. An entry with
// ProfessionType 2, AddType 1 and id 502 puts buff 502 on each later hero whose profession id is
// 2.
void HeroEntity::LearnBornSkillOrBuff() {
    if (!OwnPlayer || !OwnPlayer->GPSkillCtrl) return;
    for (const HeroBornLearnData& learn : OwnPlayer->GPSkillCtrl->HeroBornLearn()) {
        // Profession 0 means every hero and 7 means the captain, whatever the captain's own
        // profession is.
        const bool applies = learn.ProfessionType == m_attrID || learn.ProfessionType == 0 ||
                             (learn.ProfessionType == 7 && m_isCaptain);
        if (!applies) continue;
        for (uint32_t id : learn.IDList) {
            if (learn.AddType == 1) BuffMgr->AddBuff(static_cast<int32_t>(id), this, 0, 0, 0);
            if (learn.AddType == 2 && m_skillCaster) m_skillCaster->PlaySkill(id, nullptr, true, false);
        }
    }
}

// Birth effects and level buffs come first, then the library skills shared by all heroes, then
// those listed for this hero id, and the compose row's main skill last.
void HeroEntity::AfterCreated() {
    LearnBornSkillOrBuff();
    ProcessHeroLvBuff();
    if (OwnPlayer && OwnPlayer->m_heroMgr) {
        BattleHeroMgr& heroMgr = *OwnPlayer->m_heroMgr;
        for (uint32_t id : heroMgr.GlobalSkillIdList) ProcessLibrarySkill(id);
        if (const std::vector<uint32_t>* own = heroMgr.SpecialSkillIdDicList.Find(m_heroCfgID)) {
            for (uint32_t id : *own) ProcessLibrarySkill(id);
        }
    }
    if (m_composeCfg) ProcessLibrarySkill(m_composeCfg->MainSkill);
}

void HeroEntity::SetLibraryMainSkill(uint32_t libSkillId) {
    if (m_heroAttackCmpt) m_heroAttackCmpt->SetMainSkillID(libSkillId);
}

// Raises the hero by one level: the old main skill goes, attributes and buffs follow the new row,
// then the new main skill comes in and the view is told.
void HeroEntity::Upgrade() {
    // Done first because m_composeCfg still points to the old level's row here and is replaced
    // below.
    if (m_composeCfg) RemoversLibrarySkill(m_composeCfg->MainSkill);
    ++HeroLv;
    if (CreateData && CreateData->m_heroParam) CreateData->m_heroParam->mergeLv = static_cast<uint32_t>(HeroLv);
    const HeroCompositeInfoCfg* cfg =
        Context().Config<HeroConfigMgr>().GetHeroCompositeCfg(ActorConfigId(), HeroStar, static_cast<uint32_t>(HeroLv));
    if (!cfg) {
        BLogger::Warning("GetHeroCompositeCfg failed, HeroID:{0}, HeroMergeLevel:{1}", ActorConfigId(), HeroLv);
        return;
    }
    m_composeCfg = cfg;
    // The layer keeps the attributes of every level reached.
    if (m_composeAttrImpactMgr) {
        // A hero created at level 1 and raised twice has rows 1, 2 and 3 added up here, so each
        // row holds only what its level adds.
        AddAttrs(*m_composeAttrImpactMgr, cfg->AttrList);
        m_composeAttrImpactMgr->SetDirty();
    }
    ProcessHeroLvBuff();
    // Refreshed before the new main skill is processed, because OnSkillChange reads the magazine
    // bonus and attack speed from these attributes.
    ActorData_().RefreshAttr();
    ProcessLibrarySkill(cfg->MainSkill);
    SendVisualEvent(EntityVisualEvent::ACTOR_BATTLE_LV_CHG, nullptr, true, false);
}

// Swaps the previous level's buffs for the current ones; unlike attributes, they do not add up. At
// level 3 the buffs of row 2 are removed and those of row 3 added. Only the level directly below
// is cleared, so levels have to rise one at a time. A missing row skips its half.
void HeroEntity::ProcessHeroLvBuff() {
    HeroConfigMgr& heroes = Context().Config<HeroConfigMgr>();
    if (HeroLv > 1) {
        if (const HeroCompositeInfoCfg* prev = heroes.GetHeroCompositeCfg(m_heroCfgID, HeroStar, static_cast<uint32_t>(HeroLv - 1))) {
            for (uint32_t buff : prev->BuffIDList) {
                if (buff != 0) BuffMgr->RmvBuff(static_cast<int32_t>(buff));
            }
        }
    }
    if (const HeroCompositeInfoCfg* cur = heroes.GetHeroCompositeCfg(m_heroCfgID, HeroStar, static_cast<uint32_t>(HeroLv))) {
        for (uint32_t buff : cur->BuffIDList) {
            if (buff != 0) BuffMgr->AddBuff(static_cast<int32_t>(buff), this, 0, 0, 0);
        }
    }
}

void HeroEntity::Relive() {
    if (m_heroReliveCmpt) m_heroReliveCmpt->CreateRelive(ReliveData{FP(10000)});
}

void HeroEntity::AddTagBuff(uint8_t tag, int32_t buffID) {
    // The first buff registered for a tag stays. A second call for the same tag returns here
    // without touching any buff.
    if (!m_tagBuffDic.try_emplace(tag, buffID).second) return;
    if (!OwnPlayer || !OwnPlayer->GPSkillCtrl || !BuffMgr) return;
    // Tags learned before the buff came count at once; tag 6 answers every tag.
    for (const auto& [learned, count] : OwnPlayer->GPSkillCtrl->GongFaTag()) {
        // With tags 3 and 5 learned, a buff registered for tag 6 is added twice, once with each
        // tag's count.
        if (tag == 6 || learned == tag) BuffMgr->AddBuff(buffID, this, 0, 1, count);
    }
}

// Plays only the compose row's main skill, and only if the caster accepts it at this moment.
void HeroEntity::DoLearnAllChooseSkill() {
    if (m_composeCfg && m_composeCfg->MainSkill != 0 && m_skillCaster &&
        m_skillCaster->CanPlaySkill(m_composeCfg->MainSkill)) {
        m_skillCaster->PlaySkill(m_composeCfg->MainSkill, nullptr, true, false);
    }
}

// Listeners registered with this hero as owner must not be called once it is gone.
void HeroEntity::OnDestroy() { Event->RemoveAllListenerByOwner(this); }

void HeroEntity::RecordDamage(int64_t damage) {
    // Damage is credited to the hero id in the player's statistics; actors that are not of the
    // hero type add nothing.
    if (ActorType() == ActorEntityType::eHero && OwnPlayer && OwnPlayer->m_heroMgr) {
        OwnPlayer->m_heroMgr->RecordHeroDamage(m_heroCfgID, damage);
    }
}

bool HeroEntity::IsMaxComposeLv() const {
    // Asked every frame; the tables never change in a battle.
    const uint32_t heroId = ActorConfigId();
    // The cached value belongs to one hero id and star, so a change of either reads the table
    // again. Zero stands for not yet read.
    if (m_maxComposeLv == 0 || m_maxComposeLvHero != heroId || m_maxComposeLvStar != HeroStar) {
        m_maxComposeLv = Context().Config<HeroConfigMgr>().GetMaxComposeLv(heroId, HeroStar);
        m_maxComposeLvHero = heroId;
        m_maxComposeLvStar = HeroStar;
    }
    // Both sides are widened because HeroLv is signed and the maximum unsigned; compared directly,
    // a negative level would look huge.
    return static_cast<int64_t>(HeroLv) >= static_cast<int64_t>(m_maxComposeLv);
}

// Only index 0 has a skill; any other index gives 0, as does a hero without a compose row.
uint32_t HeroEntity::GetSkillByIdx(uint32_t idx) const { return idx == 0 && m_composeCfg ? m_composeCfg->MainSkill : 0; }

bool HeroEntity::CanTrigger() const { return m_heroAttackCmpt && m_heroAttackCmpt->CanAttack(); }

// Returns the first rule handle of the main skill's running cast, or null. The handle belongs to
// that cast, so ask again instead of keeping it.
SkillRuleEventHandle* HeroEntity::GetMainHeroRuleEventHandle() const {
    if (!m_composeCfg || !m_skillCaster) return nullptr;
    const SkillPlayData* play = m_skillCaster->FindAttachPlayData(m_composeCfg->MainSkill);
    if (!play) return nullptr;
    for (const auto& handle : play->m_handleList) {
        if (auto* rule = dynamic_cast<SkillRuleEventHandle*>(handle.get())) return rule;
    }
    return nullptr;
}

namespace {

// These readers accept null, so a hero without a main or second skill reads as not reloading, with
// zero times and bullets. Floats appear only here; the attack logic below keeps to fixed-point
// values.
bool IsReloadOf(const HeroSkill* s) { return s && s->IsReload(); }
float ReloadTimeOf(const HeroSkill* s) { return s ? s->ReloadTime().AsFloat() : 0.0f; }
float StartReloadTimeOf(const HeroSkill* s) { return s ? s->StartReloadTime().AsFloat() : 0.0f; }
int32_t MagazinesOf(const HeroSkill* s) { return s ? s->MagazinesNum() : 0; }
float LeftCdOf(const HeroSkill* s) { return s ? s->LeftCd().AsFloat() : 0.0f; }
float SkillCdOf(const HeroSkill* s) { return s ? s->SkillCd().AsFloat() : 0.0f; }

}  // namespace

bool HeroEntity::IsReload() const { return IsReloadOf(MainHeroSkill()); }
float HeroEntity::ReloadTime() const { return ReloadTimeOf(MainHeroSkill()); }
float HeroEntity::StartReloadTime() const { return StartReloadTimeOf(MainHeroSkill()); }
int32_t HeroEntity::MagazinesNum() const { return MagazinesOf(MainHeroSkill()); }
float HeroEntity::LeftCd() const { return LeftCdOf(MainHeroSkill()); }
float HeroEntity::SkillCd() const { return SkillCdOf(MainHeroSkill()); }
bool HeroEntity::SecondIsReload() const { return IsReloadOf(SecondHeroSkill()); }
float HeroEntity::SecondReloadTime() const { return ReloadTimeOf(SecondHeroSkill()); }
float HeroEntity::SecondStartReloadTime() const { return StartReloadTimeOf(SecondHeroSkill()); }
int32_t HeroEntity::SecondMagazinesNum() const { return MagazinesOf(SecondHeroSkill()); }
float HeroEntity::SecondLeftCd() const { return LeftCdOf(SecondHeroSkill()); }
float HeroEntity::SecondSkillCd() const { return SkillCdOf(SecondHeroSkill()); }
uint32_t HeroEntity::GetSecondHeroSkill() const { return m_heroAttackCmpt ? m_heroAttackCmpt->SecondSkillID() : 0; }

// ---- attack component -------------------------------------------------------------------------

void HeroAttackCmpt::Awake() {
    // On an actor that is not a hero both pointers stay null. The main skill is created together
    // with the owner, which is why HeroAttack checks only the owner.
    m_ownHeroEntity = dynamic_cast<HeroEntity*>(m_actor);
    if (m_ownHeroEntity) m_mainSkill = std::make_unique<HeroSkill>(*m_ownHeroEntity, Context());
}

void HeroAttackCmpt::FixedUpdate(FP /*deltaTime*/) { HeroAttack(); }

void HeroAttackCmpt::HeroAttack() {
    // Frozen heroes skip the whole tick, so a reload that has run out is completed only after they
    // thaw.
    if (!m_ownHeroEntity || m_ownHeroEntity->IsFrozen()) return;
    m_mainSkill->SkillAttack();
    if (m_2ndSkill) m_2ndSkill->SkillAttack();
}

void HeroAttackCmpt::SendSkillChange() {
    if (!m_ownHeroEntity) return;
    if (BattleLevelLogic* logic = Context().logic) {
        SendBoxed<uint32_t>(*logic, EntityVisualEvent::LEVEL_HERO_SKILLCHANGER, m_ownHeroEntity->ActorConfigId(), true);
    }
}

void HeroAttackCmpt::SetMainSkillID(uint32_t id) {
    if (!m_mainSkill) return;
    m_mainSkill->SetSkillID(id);
    SendSkillChange();
}

void HeroAttackCmpt::SetSecondSkillID(uint32_t id) {
    if (!m_ownHeroEntity) return;
    // Created on first use and then kept; a later change only gives the same object another skill
    // id.
    if (!m_2ndSkill) m_2ndSkill = std::make_unique<HeroSkill>(*m_ownHeroEntity, Context());
    m_2ndSkill->SetSkillID(id);
    SendSkillChange();
}

bool HeroAttackCmpt::IsBanFire() const { return m_ownHeroEntity && m_ownHeroEntity->IsFrozen(); }

// A pure question for either skill: passing true keeps it from finishing or starting a reload,
// which only the tick may do.
bool HeroAttackCmpt::CanAttack() {
    if (!m_ownHeroEntity || m_ownHeroEntity->IsFrozen()) return false;
    if (m_mainSkill && m_mainSkill->CanAttack(true)) return true;
    return m_2ndSkill && m_2ndSkill->CanAttack(true);
}

// ---- hero skill -------------------------------------------------------------------------------

int32_t HeroSkill::FullMagazines() const {
    // The skill's own size plus the hero's current bonus, read anew each time: 6 in the row and a
    // bonus of 2 make 8.
    return m_baseMagazinesNum + m_ownHeroEntity->ActorData_().AttrData().MagazinesNum;
}

// Takes over the numbers of the new skill id. An id without a row leaves the previous skill's
// values in place.
void HeroSkill::OnSkillChange() {
    const SkillBaseConfg* cfg = m_context->Config<SkillConfigMgr>().GetSkillBaseConfig(m_skillID);
    if (!cfg) return;
    if (CanChangeMagazinesNum) {
        m_baseMagazinesNum = static_cast<int32_t>(cfg->SkillMagazinesNum);
        // The base has to be set first, because both the full size and the clamp in
        // SetMagazinesNum depend on it.
        SetMagazinesNum(FullMagazines());
    }
    m_reloadTime = cfg->SkillReloadTime;
    m_skillAttackCD = cfg->skillAttackCD;
    // Forced, since the new cooldown has to be scaled even when the speed factor itself has not
    // changed.
    CalcSpeedAtk(true);
    m_isAttachSkill = cfg->SkillType == 1;
    // The old handle belongs to the previous skill's cast and must be forgotten even if the new
    // skill has none.
    m_energyStorageHandle = nullptr;
    m_energyStoragePlayData = nullptr;
    m_energyStoragePlayGID = 0;
    if (m_isAttachSkill) FindEnergyStorageHandle();
    m_isHaveReloadAction = cfg->HaveReloadAction != 0;
}

const SkillPlayData* HeroSkill::AttachPlayData() const {
    const SkillCaster* caster = m_ownHeroEntity->GetSkillCaster();
    return caster ? caster->FindAttachPlayData(m_skillID) : nullptr;
}

void HeroSkill::FindEnergyStorageHandle() {
    const SkillPlayData* play = AttachPlayData();
    if (!play) return;
    for (const auto& handle : play->m_handleList) {
        if (auto* storage = dynamic_cast<SkillEnergyStorageHandle*>(handle.get())) {
            m_energyStorageHandle = storage;
            m_energyStoragePlayData = play;
            // The cast's id is kept with the pointers so that EnergyStorageHandle can tell this
            // cast from a later one using the same record.
            m_energyStoragePlayGID = play->m_skillGID;
            return;
        }
    }
}

SkillEnergyStorageHandle* HeroSkill::EnergyStorageHandle() const {
    if (!m_energyStorageHandle) return nullptr;
    // The cast may have ended (its handles gone) or its pooled record serve another cast since.
    const SkillPlayData* play = m_energyStoragePlayData;
    // The id check comes before the list search, and the stored handle is only compared, never
    // read, until it is found in the list.
    if (play->m_skillGID != m_energyStoragePlayGID) return nullptr;
    for (const auto& handle : play->m_handleList) {
        if (handle.get() == m_energyStorageHandle) return m_energyStorageHandle;
    }
    return nullptr;
}

// Turns attack speed into the interval between shots. With AtkSpeed 1 and InitAtkSpeed 0 the
// factor is 1/2, so a cooldown of 2 becomes 1. Each divisor is held at 1/100 or more, so a speed
// of -1 or below gives a factor of 100 instead of a division by zero or a negative interval.
void HeroSkill::CalcSpeedAtk(bool forceUpdate) {
    const ActorAttrData& attr = m_ownHeroEntity->ActorData_().AttrData();
    const FP minDivisor = FP::One / FP(100);
    const FP factor = (FP::One / TSMath::Max(minDivisor, FP::One + attr.AtkSpeed())) *
                      (FP::One / TSMath::Max(minDivisor, FP::One + FP(attr.InitAtkSpeed)));
    if (factor != m_oldSpeedRatioRate || forceUpdate) {
        m_oldSpeedRatioRate = factor;
        m_currInternalTime = m_skillAttackCD * factor;
    }
}

// Reload speed shortens the time by its share: 2 seconds with an attribute of 0.25 take 1.5. The
// lower limit keeps the result above zero for large attributes.
FP HeroSkill::ReloadTime() const {
    const FP attr = m_ownHeroEntity->ActorData_().AttrData().ReloadTime;
    return m_reloadTime * TSMath::Max(FP::EN1, FP::One - attr);
}

// With an interval of 2 and the last shot 0.5 ago, 1.5 is left; it stops at 0 once the interval
// has passed.
FP HeroSkill::LeftCd() const {
    return TSMath::Max(FP::Zero, m_currInternalTime - (m_context->time - m_lastAttackTime));
}

void HeroSkill::SetMagazinesNum(int32_t value) {
    // A base of 0 means a skill without a magazine, whose count is never written. Otherwise values
    // above the full size are cut: 10 with a full size of 8 stores 8.
    if (m_baseMagazinesNum > 0) m_agazinesNum = std::min(FullMagazines(), value);
}

bool HeroSkill::IsEntryLive(const ReloadFlyBackEntry& entry) const {
    // Pooled bullets come back as new ones. One that came back as a reload bullet of this hero is
    // listed again and keeps this entry acting too, as replays rely on; anything else the object
    // has become is not ours to call back or wait for.
    const IReloadFlyBackBullet& bullet = *entry.bullet;
    // An unchanged creation number means it is still the same bullet, which is waited for until it
    // is destroyed.
    if (bullet.FlyBackCreateSeq() == entry.createSeq) return !bullet.IsDestoryed();
    return bullet.ListedReloadHero() == m_ownHeroEntity && !bullet.IsDestoryed();
}

bool HeroSkill::ProcessBulletFlyBack() {
    // A removal moves the next bullet into the hole, and the walk goes on past it.
    for (size_t i = 0; i < m_reloadFlyBackBulletList.size(); ++i) {
        // With two finished bullets at positions 0 and 1, one call erases the first and reports
        // that the list is not empty; the next call erases the other. The timing of the reload
        // depends on this.
        if (!IsEntryLive(m_reloadFlyBackBulletList[i])) {
            m_reloadFlyBackBulletList.erase(m_reloadFlyBackBulletList.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    return m_reloadFlyBackBulletList.empty();
}

void HeroSkill::ProcessPreReload() {
    // The state is tested first, so the list is pruned here only while the hero is in PreReload.
    if (m_ownHeroEntity->CurrState() == ActorStateID::PreReload && ProcessBulletFlyBack()) EnterReloadState();
}

void HeroSkill::SkillAttack() {
    // Has to run before CanAttack, which refuses any hero still in the PreReload state.
    ProcessPreReload();
    if (m_skillID == 0 || !CanAttack(false)) return;
    // Only the captain, or any hero in the skill editor, can be steered by hand, and only while
    // automatic attack is off. Other heroes choose their own targets.
    const bool manual = (m_context->IsSkillEditor || m_ownHeroEntity->m_isCaptain) && m_ownHeroEntity->OwnPlayer &&
                        m_ownHeroEntity->OwnPlayer->m_heroMgr && !m_ownHeroEntity->OwnPlayer->m_heroMgr->AutoAtk();
    const bool fired = manual ? SkillManualAttack() : SkillAutoAttack();
    if (fired) OnFinishFire();
}

bool HeroSkill::Fire(ActorEntity* target) {
    if (m_isAttachSkill) {
        SkillEnergyStorageHandle* storage = EnergyStorageHandle();
        // Without a live handle there was no shot, and false keeps SkillAttack from using a bullet
        // or starting the cooldown.
        if (!storage) return false;
        storage->HandlePlaySkill(target);
        return true;
    }
    SkillCaster* caster = m_ownHeroEntity->GetSkillCaster();
    if (caster) caster->PlaySkill(m_skillID, target, true, false);
    return true;
}

bool HeroSkill::SkillManualAttack() {
    // A zero direction means no aim is given, so nothing is fired and the hero keeps facing as
    // before.
    if (m_ownHeroEntity->m_atkDir == TSVector::zero) return false;
    m_ownHeroEntity->SetForward(m_ownHeroEntity->m_atkDir);
    return Fire(nullptr);
}

bool HeroSkill::SkillAutoAttack() {
    // Checked before looking for a target, so that a skill unable to fire does not turn the hero
    // or move its last click position.
    if (m_isAttachSkill && !EnergyStorageHandle()) return false;
    ActorEntity* target = m_context->actorMgr->GetNearestTarget(m_ownHeroEntity, kAutoFireRange);
    if (!target) return false;
    m_ownHeroEntity->m_lastClickPos = target->Position();
    m_ownHeroEntity->SetForward(target->Position() - m_ownHeroEntity->Position());
    return Fire(target);
}

void HeroSkill::OnFinishFire() {
    // The buff's answer draws, so it is asked only when the hero's own state does not decide.
    const bool keepBullets = m_ownHeroEntity->IsDontConsumeBullets() ||
                             (m_ownHeroEntity->BuffMgr && m_ownHeroEntity->BuffMgr->IsCanDontConsumeBullets());
    if (!keepBullets) SetMagazinesNum(m_agazinesNum - 1);
    // The cooldown in CanAttack and the animation wait in IsSkillEnd both count from this moment.
    m_lastAttackTime = m_context->time;
    ActorEntityEventHelper::SendHeroAttackSuccessEvent(m_ownHeroEntity);
    m_ownHeroEntity->SendVisualEvent(EntityVisualEvent::LEVEL_HERO_ATTACK, nullptr, true, false);
}

bool HeroSkill::CanAttack(bool onlyCheckStatus) {
    const ActorStateID state = m_ownHeroEntity->CurrState();
    if (state == ActorStateID::Stun || state == ActorStateID::Appear || state == ActorStateID::PreReload ||
        state == ActorStateID::Revival) {
        return false;
    }
    // Asked before the cooldown, so a reload can finish or begin on ticks when the next shot is
    // not due yet.
    if (!ProcessReload(onlyCheckStatus)) return false;
    CalcSpeedAtk(false);
    // A last attack time of zero stands for never fired, which lets the first shot out without
    // waiting for an interval.
    return m_context->time - m_lastAttackTime >= m_currInternalTime || m_lastAttackTime == FP::Zero;
}

// Answers whether the magazine allows a shot and, unless only asked for the status, moves the
// reload along. A finished reload refills the magazine and can fire in the same call; an empty
// magazine starts a new one.
bool HeroSkill::ProcessReload(bool onlyCheckStatus) {
    int32_t n = 0;
    if (m_isReload) {
        if (!(m_context->time - m_startReloadTime > ReloadTime())) return false;
        // A status question already counts the full magazine here, while the stored count and the
        // reload flag wait for the tick.
        n = FullMagazines();
        if (!onlyCheckStatus) {
            m_isReload = false;
            SetMagazinesNum(n);
            ActorEntityEventHelper::SendStateEvent(m_ownHeroEntity, ActorStateEvent::Actor_Reload_End);
            ActorEntityEventHelper::SendReloadEndEvent(m_ownHeroEntity);
        }
    } else {
        n = m_agazinesNum;
    }
    if (n > 0 || m_baseMagazinesNum < 1 || m_ownHeroEntity->IsDontConsumeBullets()) return true;
    // The last shot's animation plays out before the reload starts. Answering true does not
    // release a shot: IsSkillEnd caps this wait at the attack interval, so the cooldown in
    // CanAttack still refuses as long as the interval stays the same.
    if (!IsSkillEnd()) return true;
    if (onlyCheckStatus) return false;
    if (m_isWaitingEnterPreReload) return false;
    if (m_isHaveReloadAction) {
        EnterPreReloadState();
    } else {
        EnterReloadState();
    }
    return false;
}

bool HeroSkill::IsSkillEnd() const {
    const SkillPlayData* play = AttachPlayData();
    // Without a running attached cast or any animation there is nothing to wait for, and the
    // reload may start at once.
    if (!play || !play->m_dispData || !play->m_dispData->m_allElemAnimation || play->m_dispData->m_allElemAnimation->empty()) {
        return true;
    }
    const SkillElemAnimation& anim = play->m_dispData->m_allElemAnimation->front();
    FP d = anim.m_animatorTime ? anim.m_animatorTime->m_durTime : FP::Zero;
    // An animation longer than the attack interval counts only up to the interval: 3 seconds with
    // an interval of 2 wait 2.
    if (d / m_currInternalTime > FP::One) d = m_currInternalTime;
    return m_context->time - m_lastAttackTime >= d;
}

void HeroSkill::EnterPreReloadState() {
    HeroEntity* hero = m_ownHeroEntity;
    // After 0.7 seconds the hero enters PreReload and its bullets are called back.
    // ProcessPreReload then starts the real reload once the list of bullets is empty.
    m_flyBackTimer = m_context->timerMgr->CreateOnceTimer("EnterPreReloadState", FP(7) / FP(10), [this, hero] {
        if (hero->IsDestroyed) return;
        ActorEntityEventHelper::SendStateEvent(hero, ActorStateEvent::Actor_PreReload);
        for (const ReloadFlyBackEntry& entry : m_reloadFlyBackBulletList) {
            // Bullets may have ended or been reused during the delay, so each entry is checked
            // again before its bullet is called.
            if (IsEntryLive(entry)) entry.bullet->FlyBackImmediately();
        }
    });
}

void HeroSkill::EnterReloadState() {
    m_isReload = true;
    // The reload clock starts here, so time spent calling bullets back is not part of ReloadTime.
    m_startReloadTime = m_context->time;
    HeroAttackCmpt* attack = m_ownHeroEntity->AttackCmpt();
    // Only the main skill puts the hero into the reload state and announces it; a second skill
    // starts its reload without changing what the hero does.
    if (attack && attack->MainSkill() == this) {
        ActorEntityEventHelper::SendStateEvent(m_ownHeroEntity, ActorStateEvent::Actor_Reload);
        ActorEntityEventHelper::SendReloadEvent(m_ownHeroEntity);
    }
}

}  // namespace BattleCore
