/*
 * Runs one player's heroes during a battle: which can be offered, placed, upgraded, revived and
 * aimed, and how much damage each has dealt. Init copies the line-up, loads the offer intervals
 * and subscribes to the actor registry, so it has to run before heroes are placed. Update sends
 * offers as visual events; the answers come back through OnSelectHero and OnUpgradeHero, which
 * restart the matching interval. A placed hero enters m_heroEntities through the registry's
 * creation notification, not through CreateHero itself. Most queries, skill grants and draws walk
 * that list, which keeps dead heroes too.
 */
#include "battle/player/BattleHeroMgr.h"

#include <algorithm>

#include "battle/actor/ActorData.h"
#include "battle/actor/ActorEntityMgr.h"
#include "battle/buff/BuffManger.h"
#include "battle/config/BattleConfigMgrs.h"
#include "battle/frame/BattleContext.h"
#include "battle/level/BattleLevelLogic.h"
#include "battle/player/BattlePlayer.h"
#include "battle/player/GamePlaySkillCtrl.h"
#include "battle/player/MapInfo.h"
#include "battle/player/UnitVisualParams.h"
#include "battle/schema/Param.h"
#include "core/app/BLogger.h"

namespace BattleCore {

using WukGame::BLogger;

namespace {
constexpr uint32_t kCommonRndHeroWeight = 100;
}  // namespace

uint32_t BattleHeroMgr::GetCommonRndHeroWeight(HeroEntity* const& /*hero*/) { return kCommonRndHeroWeight; }
uint32_t BattleHeroMgr::GetCommonRndHeroActorIDWeight(const DeleteHeroData& /*hero*/) { return kCommonRndHeroWeight; }
bool BattleHeroMgr::CommonHeroIsPutBack(HeroEntity* const& /*hero*/) { return false; }
bool BattleHeroMgr::CommonHeroActorIDIsPutBack(const DeleteHeroData& /*hero*/) { return false; }

// The capacity matches the five entries Init puts there, so pushing them never moves the elements
// that GetHeroBaseData and GetPickHeroBaseDataByIdx hand out pointers to.
BattleHeroMgr::BattleHeroMgr(BattlePlayer& ownPlayer) : m_ownPlayer(&ownPlayer) { m_pickHeroBaseDatas.reserve(5); }

BattleHeroMgr::~BattleHeroMgr() {
    // The flag is null if Init never ran. The registry's callbacks share ownership of it, so they
    // can still read it after this object is gone.
    if (m_listening) *m_listening = false;
}

BattleContext& BattleHeroMgr::Context() const { return m_ownPlayer->Context(); }

// Meant to run once per manager: it appends to both line-up lists and adds a fresh set of registry
// callbacks on each call.
bool BattleHeroMgr::Init(const PlayerCreateParam& createParam) {
    for (size_t i = 0; i < createParam.heroBaseData.size(); ++i) {
        const HeroBaseData& src = createParam.heroBaseData[i];
        HeroBaseData copy;
        copy.heroNO = src.heroNO;
        copy.heroID = src.heroID;
        copy.heroLevel = src.heroLevel;
        copy.heroStar = src.heroStar;
        copy.heroSkinId = src.heroSkinId;
        copy.AttrCount = src.AttrCount;
        copy.heroSpJieJi = src.heroSpJieJi;
        // The count is the smaller of the declared and the real length, with a negative
        // declaration read as zero. AttrCount 3 with five entries copies three, AttrCount 8 with
        // five copies five, and -1 copies none.
        const size_t attrCount = std::min(src.heroAttrList.size(), static_cast<size_t>(std::max(src.AttrCount, 0)));
        copy.heroAttrList.assign(src.heroAttrList.begin(), src.heroAttrList.begin() + static_cast<std::ptrdiff_t>(attrCount));
        copy.heroSkillLst = src.heroSkillLst;
        // Indexes 0 to 4 form the placeable line-up, while m_heroBaseDatas holds every hero for
        // the offers. This push must come before the next one, which moves the contents out of the
        // copy.
        if (i <= 4) m_pickHeroBaseDatas.push_back(copy);
        m_heroBaseDatas.push_back(std::move(copy));
    }
    for (const HeroRunData& run : createParam.heroRunData) {
        // Carried-in damage seeds two records: the running total, which grows during the battle,
        // and the last-day figure, which RecordHeroDamage leaves alone.
        RecordHeroDamage(run.heroID, run.damage);
        RecordLastDayHeroDamage(run.heroID, run.damage);
    }
    ParamConfigMgr& params = Context().Config<ParamConfigMgr>();
    m_selectHeroInterval = params.GetFloatParam(FuncIdDef::SelectHeroInterval);
    m_upgradeHeroInterval = params.GetFloatParam(FuncIdDef::UpgradeHeroInterval);

    m_listening = std::make_shared<bool>(true);
    ActorEntityMgr& actors = *Context().actorMgr;
    // Each callback captures its own share of the flag and tests it before touching this object.
    // Capturing only this would leave the registry calling into a destroyed manager.
    std::shared_ptr<bool> alive = m_listening;
    actors.OnActorCreate.push_back([this, alive](ActorEntity* a) {
        if (*alive) OnActorCreate(a);
    });
    actors.OnActorDieAction.push_back([this, alive](ActorEntity* a) {
        if (*alive) OnActorDied(a);
    });
    actors.OnActorDestroy.push_back([this, alive](ActorEntity* a) {
        if (*alive) OnActorDestroy(a);
    });
    return true;
}

void BattleHeroMgr::Update() {
    const FP t = Context().time;
    // A select time of zero means nothing has been selected yet, so this timer stays quiet until
    // OnSelectHero sets it. The offer does not restart the interval: once it has passed, the offer
    // goes out on every Update until a selection arrives or the list is empty.
    if (m_selectHeroInterval > FP::Zero && m_curSelectTime != FP::Zero && t - m_curSelectTime > m_selectHeroInterval &&
        !m_heroBaseDatas.empty()) {
        SelectHero();
    }
    // Here the start time of zero counts, so with an interval of 2 the first offer comes when
    // battle time exceeds 2. It then repeats on every Update until OnUpgradeHero succeeds.
    if (m_upgradeHeroInterval > FP::Zero && t - m_curUpgradeTime > m_upgradeHeroInterval) UpgradeHero();
}

void BattleHeroMgr::StopCreatePrevHero() {
    if (!IsNull(m_waitCreatePrevHeroTime)) Context().timerMgr->DestroyTimer(m_waitCreatePrevHeroTime);
}

void BattleHeroMgr::Destroy() {
    StopCreatePrevHero();
    // From here on the registry's callbacks return without reaching this object, although they
    // remain in its lists.
    if (m_listening) *m_listening = false;
    m_tmpRndHeroResult.clear();
    m_tmpDeleteRndHeroResult.clear();
}

void BattleHeroMgr::SelectHero() {
    BattleLevelLogic* logic = Context().logic;
    if (!logic) return;
    auto* info = Context().EventParamCache().CreateEventParam<SelectHeroInfo>(
        static_cast<int32_t>(EntityVisualEvent::LEVEL_SELECT_MAINHERO));
    info->PlayerID = m_ownPlayer->PlayerID();
    // Passes the address of the live list, so a receiver sees removals made by OnSelectHero after
    // the event was prepared. The pointer is good only while this manager exists.
    info->HeroBaseData = &m_heroBaseDatas;
    // True as long as there is no captain, which tells the receiver that this choice will decide
    // the captain.
    info->IsMain = CaptainHero() == nullptr;
    logic->SendVisualEvent(EntityVisualEvent::LEVEL_SELECT_MAINHERO, info, true, false);
}

void BattleHeroMgr::UpgradeHero() {
    if (m_heroEntities.empty()) return;
    std::vector<HeroEntity*>& candidates = m_tmpUpgradeCandidates;
    candidates.clear();
    for (HeroEntity* hero : m_heroEntities) {
        // Dead heroes stay listed, so they have to be filtered out here. Zero HP is tested
        // separately because a hero can have no HP left before it counts as died.
        if (hero->IsDied() || hero->IsDestroyed || hero->ActorData_().HP() <= 0 || hero->IsMaxComposeLv()) continue;
        candidates.push_back(hero);
    }
    BattleContext& context = Context();
    // With fewer than three candidates the draw runs out of weight and warns; what was drawn is offered.
    context.randomUtil.RandomItem<HeroEntity*>(context.random, candidates, 3, GetCommonRndHeroWeight, CommonHeroIsPutBack,
                                               m_tmpRndHeroResult, true);
    BattleLevelLogic* logic = context.logic;
    if (!logic) return;
    auto* info =
        context.EventParamCache().CreateEventParam<UpgradeHeroInfo>(static_cast<int32_t>(EntityVisualEvent::LEVEL_UPGRADE_HERO));
    info->PlayerID = m_ownPlayer->PlayerID();
    info->HeroEntity = m_tmpRndHeroResult;
    logic->SendVisualEvent(EntityVisualEvent::LEVEL_UPGRADE_HERO, info, true, false);
}

// Handles the player's choice. The first hero placed becomes captain, starts the monster waves and
// receives the captain buff; later ones are simply placed.
void BattleHeroMgr::OnSelectHero(uint32_t heroId) {
    HeroEntity* hero = CreateHero(heroId, 0, ActorBornType::eNoneType, false, -1);
    // CreateHero returns null when it refuses, so the result is checked again before the buff is
    // added.
    if (ActorEntity::IsNullLike(m_mainHero)) {
        m_mainHero = hero;
        if (m_ownPlayer->GPSkillCtrl) m_ownPlayer->GPSkillCtrl->SetCaptionInitLv();
        if (BattleLevelLogic* logic = Context().logic) logic->StartSpawn();
        if (!ActorEntity::IsNullLike(m_mainHero) && m_mainHero->BuffMgr) {
            const int32_t buffId = Context().Config<ParamConfigMgr>().GetIntParam(FuncIdDef::CaptainBuff);
            m_mainHero->BuffMgr->AddBuff(buffId, m_mainHero, 0, 0, 0);
        }
    }
    // The choice leaves the offer list even if placement was refused, so the same hero is not
    // offered again. CreateHero reads the separate placeable list, which this does not touch.
    std::erase_if(m_heroBaseDatas, [heroId](const HeroBaseData& d) { return d.heroID == heroId; });
    // Restarts the offer interval, and by becoming non-zero switches on the timed offers in
    // Update.
    m_curSelectTime = Context().time;
}

// Enforces two limits: at most five listed heroes, and one hero per profession among those not
// destroyed. A dead hero still holds both its place and its profession, which leaves room for
// ReliveHero to bring it back.
bool BattleHeroMgr::CheckCanCreateHero(uint32_t heroId) const {
    HeroConfigMgr& heroes = Context().Config<HeroConfigMgr>();
    const HeroBaseConfig* cfg = heroes.GetHeroConfig(heroId);
    if (!cfg) return false;
    if (m_heroEntities.size() > 4) return false;
    for (HeroEntity* hero : m_heroEntities) {
        if (hero->IsDestroyed) continue;
        const HeroBaseConfig* other = heroes.GetHeroConfig(hero->ActorConfigId());
        if (other && other->ProfessionID == cfg->ProfessionID) return false;
    }
    return true;
}

// Picks the grid slot before the new hero is listed, so HeroCount is the number placed earlier.
// Placing professions 2, 3, 1, 4, 5 in that order gives slots 1, 2, 0, 3, 4.
int32_t BattleHeroMgr::CalcHeroBornIdx(uint32_t heroId) const {
    HeroConfigMgr& heroes = Context().Config<HeroConfigMgr>();
    const HeroBaseConfig* cfg = heroes.GetHeroConfig(heroId);
    if (!cfg) return -1;
    // Slot 0 is kept for the profession-1 hero.
    if (cfg->ProfessionID == 1) return 0;
    const int32_t count = HeroCount();
    for (HeroEntity* hero : m_heroEntities) {
        const HeroBaseConfig* other = heroes.GetHeroConfig(hero->ActorConfigId());
        // With the profession-1 hero listed, slot 0 is already part of the count: three heroes
        // fill slots 0 to 2 and the next goes to 3.
        if (other && other->ProfessionID == 1) return count;
    }
    // Slot 0 is still empty, so others shift up by one: the first goes to slot 1, the second to
    // slot 2.
    return count + 1;
}

// Validates everything before asking the registry for an actor, so a refusal leaves no half-made
// hero behind. A negative bornIdx asks for the slot to be computed; other values are used as
// given.
HeroEntity* BattleHeroMgr::CreateHero(uint32_t heroId, int32_t /*mergeLv*/, ActorBornType bornType, bool isFrozen,
                                      int32_t bornIdx) {
    if (!CheckCanCreateHero(heroId)) return nullptr;
    // Looks only among the first five line-up heroes, which is why a sixth or seventh can be
    // offered yet is turned down here.
    const HeroBaseData* data = GetHeroBaseData(heroId);
    if (!data) {
        BLogger::Warning("cant find heroData. heroCfgId:{0}", heroId);
        return nullptr;
    }
    BattleContext& context = Context();
    const MapInfo* map = context.logic ? context.logic->GetMapInfo() : nullptr;
    if (!map) {
        BLogger::Warning("GetMapInfo error.");
        return nullptr;
    }
    if (bornIdx < 0) {
        bornIdx = CalcHeroBornIdx(heroId);
        if (bornIdx < 0) return nullptr;
    }
    if (bornIdx >= map->GetTotalGridCnt()) {
        // Five heroes without one of profession 1 count past the last slot; the map has none there.
        BLogger::Error("hero {0} goes to grid slot {1}, which map {2} lacks; it stands at the origin", heroId, bornIdx,
                       map->m_cfg ? map->m_cfg->MapID : 0);
    }
    HeroCreateParam param;
    param.heroID = heroId;
    param.heroLv = data->heroLevel;
    param.heroStar = data->heroStar;
    param.heroSkinId = data->heroSkinId;
    param.heroNO = data->heroNO;
    // Caps the compose level at the highest one configured for this hero and star: level 5 with a
    // maximum of 3 gives 3, level 2 stays 2.
    param.mergeLv = std::min(context.Config<HeroConfigMgr>().GetMaxComposeLv(heroId, data->heroStar), data->heroLevel);
    param.bornType = bornType;
    param.bornIdx = bornIdx;
    param.isFrozen = isFrozen;
    param.heroSpJieJi = data->heroSpJieJi;
    param.heroSkillIDLst = data->heroSkillLst;

    ActorEntityCreateData* createData = ActorEntityCreateData::CreateHeroCreateData(context, param, m_ownPlayer);
    createData->SetBornPos(map->GridIdxToWorldPos(bornIdx), TSVector::forward);
    // The registry announces the new actor to its listeners, and OnActorCreate then adds it to
    // m_heroEntities. The registry keeps ownership; the pointer returned below is only borrowed.
    ActorEntity* actor = context.actorMgr->CreateActorEntity(createData);
    auto* hero = dynamic_cast<HeroEntity*>(actor);
    if (!hero) return nullptr;
    CreateRunData(heroId, static_cast<int32_t>(param.heroLv));
    // The appear state is requested only after the run data exists, and the hero's visual events
    // are flushed last so that they include it.
    ActorEntityEventHelper::SendStateEvent(hero, ActorStateEvent::Actor_EnterAppear);
    hero->FlushVisualEvent();
    return hero;
}

void BattleHeroMgr::OnUpgradeHero(uint32_t heroId) {
    for (HeroEntity* hero : m_heroEntities) {
        // A hero at its highest compose level is skipped, so such a request changes nothing and
        // does not restart the upgrade interval.
        if (hero->ActorConfigId() != heroId || hero->IsMaxComposeLv()) continue;
        hero->Upgrade();
        // Runs after Upgrade so that the record, and the level event below, carry the new level.
        UpgradeRunData(heroId, hero->HeroLv);
        m_curUpgradeTime = Context().time;
        ActorEntityEventHelper::SendHeroLevelChangeEvent(hero, hero->HeroLv);
        if (BattleLevelLogic* logic = Context().logic) {
            SendBoxed<uint32_t>(*logic, EntityVisualEvent::LEVEL_HERO_UPGRADE_DONE, heroId, true);
        }
        return;
    }
}

void BattleHeroMgr::OnTouchScreen(const TSVector& touchPos) {
    HeroEntity* captain = CaptainHero();
    if (!captain) return;
    // A zero vector stands for no touch: it clears the aim but keeps the last clicked point. A
    // touch at the exact origin is therefore treated the same way.
    if (touchPos == TSVector::zero) {
        captain->m_atkDir = TSVector::zero;
        return;
    }
    // The direction is the plain difference and keeps its length: a captain at (1, 0, 1) touched
    // at (3, 0, 5) aims along (2, 0, 4).
    captain->m_atkDir = touchPos - captain->Position();
    captain->m_lastClickPos = touchPos;
}

void BattleHeroMgr::ReliveHero(uint32_t heroId) {
    // The lookup succeeds for a dead hero because death does not remove it from the list.
    HeroEntity* hero = GetHeroEntityByHeroID(heroId);
    if (hero && hero->IsDied()) hero->Relive();
}

// Adds to the running total, creating the record at first use, even for a hero that is not on the
// grid. The event carries no data, so a receiver has to query the new figures.
void BattleHeroMgr::RecordHeroDamage(uint32_t heroCfgID, int64_t damage) {
    HeroRunData& run = HeroRunDataOf(heroCfgID);
    run.damage += damage;
    if (BattleLevelLogic* logic = Context().logic) {
        logic->SendVisualEvent(EntityVisualEvent::LEVEL_HERO_DMG_CHG, nullptr, true, false);
    }
}

// Replaces the stored figure, where RecordHeroDamage adds to it.
void BattleHeroMgr::RecordLastDayHeroDamage(uint32_t heroCfgID, int64_t damage) { m_dicLastDayDmg.GetOrAdd(heroCfgID) = damage; }

void BattleHeroMgr::CreateRunData(uint32_t heroId, int32_t mergeLv) {
    // An existing record is kept as it stands, so damage already counted for this hero is not
    // reset when it is placed.
    if (m_dicHeroRunData.ContainsKey(heroId)) return;
    HeroRunData& run = m_dicHeroRunData.GetOrAdd(heroId);
    run.heroID = heroId;
    run.Lv = mergeLv;
}

void BattleHeroMgr::UpgradeRunData(uint32_t heroId, int32_t mergeLv) {
    if (HeroRunData* run = GetHeroRunData(heroId)) run->Lv = mergeLv;
}

void BattleHeroMgr::OnActorCreate(ActorEntity* actor) {
    // The registry reports every kind of actor, so the type is checked before the cast.
    if (actor->ActorType() != ActorEntityType::eHero) return;
    if (auto* hero = dynamic_cast<HeroEntity*>(actor)) m_heroEntities.push_back(hero);
}

HeroEntity* BattleHeroMgr::CaptainHero() const { return ActorEntity::IsNullLike(m_mainHero) ? nullptr : m_mainHero; }

const HeroBaseData* BattleHeroMgr::GetPickHeroBaseDataByIdx(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= m_pickHeroBaseDatas.size()) return nullptr;
    return &m_pickHeroBaseDatas[static_cast<size_t>(index)];
}

// Searches the placeable five rather than the offer list, so the data stays available after
// OnSelectHero has dropped the hero from the offers. Id 0 is never matched.
const HeroBaseData* BattleHeroMgr::GetHeroBaseData(uint32_t heroCfgId) const {
    if (heroCfgId == 0) return nullptr;
    for (const HeroBaseData& d : m_pickHeroBaseDatas) {
        if (d.heroID == heroCfgId) return &d;
    }
    return nullptr;
}

HeroEntity* BattleHeroMgr::GetHeroEntityByHeroID(uint32_t heroID) const {
    for (HeroEntity* hero : m_heroEntities) {
        if (hero->ActorConfigId() == heroID) return hero;
    }
    return nullptr;
}

HeroEntity* BattleHeroMgr::GetHeroEntity(uint32_t actorId) const {
    for (HeroEntity* hero : m_heroEntities) {
        if (hero->ActorID == actorId) return hero;
    }
    return nullptr;
}

// Returns null for a hero without a record, whereas HeroRunDataOf creates one. The caller may
// change the record through the pointer.
HeroRunData* BattleHeroMgr::GetHeroRunData(uint32_t heroCfgID) const {
    return const_cast<HeroRunData*>(m_dicHeroRunData.Find(heroCfgID));
}

HeroRunData& BattleHeroMgr::HeroRunDataOf(uint32_t heroCfgID) {
    const bool added = !m_dicHeroRunData.ContainsKey(heroCfgID);
    HeroRunData& run = m_dicHeroRunData.GetOrAdd(heroCfgID);
    // A record made by GetOrAdd does not know its own id, so it is filled in once, at creation.
    if (added) run.heroID = heroCfgID;
    return run;
}

int64_t BattleHeroMgr::GetHeroLastDayDamage(uint32_t heroCfgID) const {
    const int64_t* dmg = m_dicLastDayDmg.Find(heroCfgID);
    return dmg ? *dmg : 0;
}

// Sums every record, including heroes outside the line-up whose damage was carried in.
int64_t BattleHeroMgr::GetAllHeroTotalDamage() const {
    int64_t sum = 0;
    for (const auto& entry : m_dicHeroRunData) sum += entry.second.damage;
    return sum;
}

// Despite its name this is a sum, limited to the placeable five. With 525 for a line-up hero and
// 40 for an outsider it gives 525, while GetAllHeroTotalDamage gives 565.
int64_t BattleHeroMgr::GetCurMaxDamage() const {
    int64_t sum = 0;
    for (const HeroBaseData& d : m_pickHeroBaseDatas) {
        if (const HeroRunData* run = m_dicHeroRunData.Find(d.heroID)) sum += run->damage;
    }
    return sum;
}

int32_t BattleHeroMgr::GetOneSpecificHeroCnt(uint32_t heroId, uint32_t heroLv) const {
    int32_t n = 0;
    for (HeroEntity* hero : m_heroEntities) {
        if (hero->ActorConfigId() == heroId && hero->HeroLv == static_cast<int32_t>(heroLv)) ++n;
    }
    return n;
}

int32_t BattleHeroMgr::GetOneSpecificHeroCnt(uint32_t heroId) const {
    int32_t n = 0;
    for (HeroEntity* hero : m_heroEntities) {
        if (hero->ActorConfigId() == heroId) ++n;
    }
    return n;
}

int32_t BattleHeroMgr::GetOneSpecificHeroCntByCpLv(uint32_t composeLv) const {
    int32_t n = 0;
    for (HeroEntity* hero : m_heroEntities) {
        if (hero->HeroLv == static_cast<int32_t>(composeLv)) ++n;
    }
    return n;
}

// Returns the first match in line-up order, not a total over heroes. Zero can mean either that no
// hero has the attribute or that its value is zero.
FP BattleHeroMgr::GetSpecialAttrValue(int32_t attrType) const {
    for (const HeroBaseData& d : m_pickHeroBaseDatas) {
        const size_t count = std::min(d.heroAttrList.size(), static_cast<size_t>(std::max(d.AttrCount, 0)));
        for (size_t i = 0; i < count; ++i) {
            if (d.heroAttrList[i].DataType == static_cast<int16_t>(attrType)) return d.heroAttrList[i].Value;
        }
    }
    return FP::Zero;
}

bool BattleHeroMgr::AllHeroIsDead() const {
    // Without this an empty grid would pass the loop and count as a defeat before the first hero
    // is placed.
    if (m_heroEntities.empty()) return false;
    for (HeroEntity* hero : m_heroEntities) {
        // One hero that has not died, is not destroyed and has HP left is enough to go on. Zero HP
        // counts as dead even before the death is processed.
        if (!hero->IsDied() && !hero->IsDestroyed && hero->ActorData_().HP() > 0) return false;
    }
    return true;
}

HeroEntity* BattleHeroMgr::GetLowestShieldHero() const {
    FP best = FP::One;
    HeroEntity* answer = nullptr;
    for (HeroEntity* hero : m_heroEntities) {
        const FP ratio = FP(hero->ActorData_().Shield()) / FP(hero->ActorData_().MaxShield());
        // Starting from One, ratios above it are never chosen. Equality also replaces the answer,
        // so among equal ratios the hero listed last wins.
        if (ratio <= best) {
            best = ratio;
            answer = hero;
        }
    }
    return answer;
}

void BattleHeroMgr::AddGlobalSkill(const std::vector<uint32_t>& skillIdList) {
    GlobalSkillIdList.insert(GlobalSkillIdList.end(), skillIdList.begin(), skillIdList.end());
    for (uint32_t id : skillIdList) {
        if (id == 0) continue;
        for (HeroEntity* hero : m_heroEntities) {
            // Heroes that are not ripe are passed over; for them the skill exists only in
            // GlobalSkillIdList.
            if (hero->IsRipeHero()) hero->ProcessLibrarySkill(id);
        }
    }
}

void BattleHeroMgr::AddGlobalSkill(uint32_t skillId) {
    if (skillId == 0) return;
    GlobalSkillIdList.push_back(skillId);
    for (HeroEntity* hero : m_heroEntities) {
        if (hero->IsRipeHero()) hero->ProcessLibrarySkill(skillId);
    }
}

void BattleHeroMgr::RmvGlobalSkill(uint32_t skillId) {
    if (skillId == 0) return;
    auto it = std::find(GlobalSkillIdList.begin(), GlobalSkillIdList.end(), skillId);
    if (it != GlobalSkillIdList.end()) GlobalSkillIdList.erase(it);
    // Unlike the adding side this does not ask whether a hero is ripe, and it runs even if the id
    // was not in the list.
    for (HeroEntity* hero : m_heroEntities) hero->ForgetLibrarySkill(skillId);
}

void BattleHeroMgr::AddSkillToOneKindOfHero(uint32_t heroId, uint32_t skillId) {
    if (heroId == 0 || skillId == 0) return;
    // Recorded by hero id even when no such hero is on the grid yet.
    SpecialSkillIdDicList.GetOrAdd(heroId).push_back(skillId);
    for (HeroEntity* hero : m_heroEntities) {
        if (hero->ActorConfigId() == heroId && hero->IsRipeHero()) hero->ProcessLibrarySkill(skillId);
    }
}

void BattleHeroMgr::RemoveSkillTOneKindOfHero(uint32_t heroId, uint32_t skillId) {
    // Leaving early for an unknown hero keeps GetOrAdd below from creating an empty list for it.
    if (heroId == 0 || skillId == 0 || !SpecialSkillIdDicList.ContainsKey(heroId)) return;
    for (HeroEntity* hero : m_heroEntities) {
        if (hero->ActorConfigId() == heroId) hero->ForgetLibrarySkill(skillId);
    }
    std::vector<uint32_t>& list = SpecialSkillIdDicList.GetOrAdd(heroId);
    auto it = std::find(list.begin(), list.end(), skillId);
    if (it != list.end()) list.erase(it);
}

// Tops up need from one row towards RandCnt. The caller must not pass a need already larger than
// RandCnt, because the subtraction is unsigned.
void BattleHeroMgr::CheckCurRowIsNeedRand(uint32_t RandCnt, std::vector<HeroEntity*>& need,
                                          std::vector<HeroEntity*>& curRowCan) {
    if (curRowCan.empty()) return;
    const uint32_t left = RandCnt - static_cast<uint32_t>(need.size());
    // If the whole row fits it is taken without a draw, so no random number is used. With RandCnt
    // 5 and three already in need, a row of two is taken whole, while a row of four has two drawn
    // from it.
    if (left >= curRowCan.size()) {
        need.insert(need.end(), curRowCan.begin(), curRowCan.end());
        return;
    }
    // This scratch list is shared with RandomFreezeHeros, so earlier results must go before the
    // draw is added to need.
    m_tmpDeleteRndHeroResult.clear();
    BattleContext& context = Context();
    context.randomUtil.RandomItem<HeroEntity*>(context.random, curRowCan, static_cast<int32_t>(left), GetCommonRndHeroWeight,
                                               CommonHeroIsPutBack, m_tmpDeleteRndHeroResult, false);
    need.insert(need.end(), m_tmpDeleteRndHeroResult.begin(), m_tmpDeleteRndHeroResult.end());
}

void BattleHeroMgr::RandomFreezeHeros(uint32_t freezeCnt) {
    BattleContext& context = Context();
    context.randomUtil.RandomItem<HeroEntity*>(context.random, m_heroEntities, static_cast<int32_t>(freezeCnt),
                                               GetCommonRndHeroWeight, CommonHeroIsPutBack, m_tmpDeleteRndHeroResult, false);
    for (HeroEntity* hero : m_tmpDeleteRndHeroResult) hero->SetIsFrozen(true);
    m_tmpFreezeRndHeroResult.clear();
}

}  // namespace BattleCore
