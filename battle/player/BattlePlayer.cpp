/*
 * Runs one player's side of a battle and keeps the records behind it. Init borrows the start data
 * and builds the managers on it, Update ticks heroes, random skills and drops, and Destroy winds
 * them down. Commands are routed from here: a chosen offer goes to the skill controller or the
 * hero manager, a prop pick-up goes into the held-prop list, and what the screen must show leaves
 * as a visual event through the level logic. The booty record keeps one count of what has dropped
 * and another of what is shown, and levels the two at the end.
 */
#include "battle/player/BattlePlayer.h"

#include <algorithm>

#include "battle/actor/ActorData.h"
#include "battle/actor/ActorEntityMgr.h"
#include "battle/config/BattleConfigMgrs.h"
#include "battle/frame/Battle.h"
#include "battle/frame/BattleContext.h"
#include "battle/level/BattleLevelLogic.h"
#include "battle/player/UnitVisualParams.h"

namespace BattleCore {

// ---- records ----------------------------------------------------------------------------------

void TaskEventData::AddComposeData(int32_t heroLv) {
    // The two lists are paired by index, so levels 3, 2, 3 end as levels {3, 2} with counts {2,
    // 1}.
    for (size_t i = 0; i < HeroComposeLv.size(); ++i) {
        if (HeroComposeLv[i] != heroLv) continue;
        if (i < HeroComposeCount.size()) ++HeroComposeCount[i];
        return;
    }
    HeroComposeLv.push_back(heroLv);
    HeroComposeCount.push_back(1);
}

void TaskEventData::AddMergeLvData(int32_t heroId, int32_t mergeLevel) {
    for (HeroMergeLvData& d : HeroMergeLvDataList) {
        if (d.HeroID != heroId) continue;
        // Only the highest level is kept: 3 followed by 2 for the same hero stays 3.
        d.MaxComposeLevel = std::max(d.MaxComposeLevel, mergeLevel);
        return;
    }
    HeroMergeLvDataList.push_back({heroId, mergeLevel});
}

void GPSkillTempData::Destroy() {
    // Drops only the pointers. Entries that alias the start data leave its records untouched,
    // while props made during the battle go with their last owner.
    m_GPSkillGetBtlPropData.clear();
    m_listMonsterBuffId.clear();
    m_dicHeroId2MergeLv.clear();
    m_GPSkillPickExtraHeroCnt = 0;
    m_GPSkillRecoverHPWithoutHurt = 0;
    m_GPSkill14LibrarySkillId = 0;
    m_GPSkillAddExpRate = FP::Zero;
    m_GPSkillIsHurtToday = false;
}

void BattlePlayerAttrData::Init(const PlayerCreateParam& param, BattlePlayer& ownPlayer) {
    // Without global attributes nothing counts, the talents and the heroes' attribute included.
    if (param.GlobalAttrCount < 1) return;
    // Bounded by both the stated count and the real list size: a count of 1 with two entries reads
    // one, a count of 3 with two entries reads two.
    for (int32_t i = 0; i < param.GlobalAttrCount && static_cast<size_t>(i) < param.GlobalAttrList.size(); ++i) {
        SetAttr(param.GlobalAttrList[static_cast<size_t>(i)]);
    }
    // Must follow the loop: SetAttr assigns, while talents and heroes add, so the other order
    // would overwrite their share.
    AddTalentAttr(param.heroTalentData, ownPlayer);
    // Needs the hero manager, which is why BattlePlayer::Init builds that before the attribute
    // data.
    if (ownPlayer.m_heroMgr) m_extraFeatherDropNum += ownPlayer.m_heroMgr->GetSpecialAttrValue(55).AsInt();
}

// Assigns rather than adds, so the last entry of a type wins: attack 50 and then 70.5 gives 70.
// Types without a case are ignored.
void BattlePlayerAttrData::SetAttr(const AttrData& data) {
    switch (data.DataType) {
        case 1: m_extraAtk = data.Value.AsInt(); break;
        case 2: m_extraHp = data.Value.AsInt(); break;
        case 55: m_extraFeatherDropNum = data.Value.AsInt(); break;
        default: break;
    }
}

void BattlePlayerAttrData::AddTalentAttr(const HeroTalentData& talentData, BattlePlayer& ownPlayer) {
    HeroConfigMgr& heroes = ownPlayer.Context().Config<HeroConfigMgr>();
    // Only type 55 is taken from talents here, and it is added on top of what SetAttr stored;
    // other attribute types are passed over.
    for (const NormalTalentConfig* cfg : heroes.GetNormalTalentConfigListByIndex(talentData.MaxNormalID)) {
        for (const ResAttrImpactData& a : cfg->AttrList) {
            if (a.DataType == 55) m_extraFeatherDropNum += a.Value.AsInt();
        }
    }
    for (const SpecialTalentConfig* cfg : heroes.GetSpecialTalentConfigs(talentData)) {
        for (const ResAttrImpactData& a : cfg->AttrList) {
            if (a.DataType == 55) m_extraFeatherDropNum += a.Value.AsInt();
        }
    }
}

void BattlePlayerBootyData::Init(BattleContext& context) {
    m_bootyCfgs.clear();
    m_dicTotalBootys.clear();
    m_context = &context;
    m_readlyItemNum = 0;
    BattleDropBootyParams& params = DropBootyParams();
    // Without a level config the params keep the type and id they had, which are 0 and 0 on a
    // fresh object.
    if (context.logic && context.logic->m_curLevelBaseCfg) {
        params.DropItemType = context.logic->m_curLevelBaseCfg->DropBootyItemType;
        params.DropItemId = context.logic->m_curLevelBaseCfg->DropBootyItemID;
    }
    params.DropShowItemNum = 0;
}

// Created on first use, so the reference is valid before Init and again after Destory, then
// starting from zeros.
BattleDropBootyParams& BattlePlayerBootyData::DropBootyParams() {
    if (!m_dropBootyParams) m_dropBootyParams = std::make_unique<BattleDropBootyParams>();
    return *m_dropBootyParams;
}

// Merges drops by ItemID alone; the first drop of an item makes the entry and later ones raise its
// count.
void BattlePlayerBootyData::OnBootyDrop(const BootyConfig& booty) {
    auto it = m_dicTotalBootys.find(booty.ItemID);
    if (it != m_dicTotalBootys.end()) {
        it->second->ItemCnt += booty.ItemCnt;
    } else {
        // The table row is shared by every battle; the total is kept on a copy of its own. Table
        // rows do not go through the codec, so the copy is field by field.
        auto shared = std::make_shared<BootyConfig>();
        BootyConfig::VisitFieldPairs(*shared, booty, [](const char*, auto& dst, const auto& src) { dst = src; });
        // The raw pointer is taken before the move empties the shared pointer. It stays good when
        // the list grows, because the list moves the owners and not the object they own.
        m_dicTotalBootys[booty.ItemID] = shared.get();
        m_bootyCfgs.push_back(std::move(shared));
    }
    // Counts this drop and not the running total: two drops of 4 make 8, where adding totals would
    // give 4 + 8 = 12.
    CalNeedShowItemNum(booty);
}

void BattlePlayerBootyData::CalNeedShowItemNum(const BootyConfig& booty) {
    const BattleDropBootyParams& params = DropBootyParams();
    if (booty.ItemType == params.DropItemType && booty.ItemID == params.DropItemId) {
        // Widening through int64_t keeps the sign, so a negative count subtracts by wraparound: 10
        // and then -2 leaves 8.
        m_readlyItemNum += static_cast<uint64_t>(static_cast<int64_t>(booty.ItemCnt));
    }
}

void BattlePlayerBootyData::OnBootyDrops(const std::vector<std::shared_ptr<const BootyConfig>>* list) {
    if (!list || list->empty()) return;
    for (const auto& booty : *list) {
        // Appended as it is and not entered in the totals map, so these rows are never summed
        // into. A later OnBootyDrop of the same item starts an entry of its own.
        m_bootyCfgs.push_back(booty);
        CalNeedShowItemNum(*booty);
    }
}

void BattlePlayerBootyData::SendDropItem() {
    // Nothing is sent before Init has set the context.
    if (m_context && m_context->logic) {
        m_context->logic->SendVisualEvent(EntityVisualEvent::LEVEL_DROP_ITEM, &DropBootyParams(), false, false);
    }
}

// Moves only the shown counter; the item was already counted in m_readlyItemNum when it dropped,
// so adding there again would count it twice.
void BattlePlayerBootyData::OnActorDropEvent(const BootyConfig& booty) {
    BattleDropBootyParams& params = DropBootyParams();
    if (booty.ItemType != params.DropItemType || booty.ItemID != params.DropItemId) return;
    params.DropShowItemNum += static_cast<uint64_t>(static_cast<int64_t>(booty.ItemCnt));
    SendDropItem();
}

const BootyConfigList* BattlePlayerBootyData::FinalBootyAward() {
    // Lifts the shown counter to everything that dropped: with 8 dropped and 4 collected, the
    // screen goes from 4 to 8.
    DropBootyParams().DropShowItemNum = m_readlyItemNum;
    SendDropItem();
    // Points into this object, so the caller must be done with it before Destory or another drop
    // changes the list.
    return m_bootyCfgs.empty() ? nullptr : &m_bootyCfgs;
}

void BattlePlayerBootyData::Destory() {
    m_dropBootyParams.reset();
    m_bootyCfgs.clear();
    m_dicTotalBootys.clear();
    m_readlyItemNum = 0;
}

// ---- player -----------------------------------------------------------------------------------

BattlePlayer::BattlePlayer(Battle& ownBattle) : m_ownBattle(&ownBattle) {}
BattlePlayer::~BattlePlayer() = default;

BattleContext& BattlePlayer::Context() const { return m_ownBattle->Context(); }

// Builds the managers in order of need and then feeds in what the player brings along. Each
// manager gets a reference to this player, so those built later can reach the earlier ones during
// their own Init.
void BattlePlayer::Init(PlayerCreateParam& param, ActorEntitySide side) {
    m_createParam = &param;
    m_playerID = param.roleId;
    PlayerLv = param.playerLv;
    m_heroMgr = std::make_unique<BattleHeroMgr>(*this);
    m_heroMgr->Init(param);
    m_dropItemMgr = std::make_unique<BattleDropItemMgr>(*this);
    m_dropItemMgr->Init(param);
    m_randomSkillCtrl = std::make_unique<RandomSkillCtrl>(*this);
    GPSkillCtrl = std::make_unique<GamePlaySkillCtrl>(*this);
    m_GPSkillTempData = std::make_unique<GPSkillTempData>();
    m_playerAttrData = std::make_unique<BattlePlayerAttrData>();
    // Reads heroes through m_heroMgr, so it must come after the hero manager has been set up with
    // the same start data.
    m_playerAttrData->Init(param, *this);
    m_playerBootyData = std::make_unique<BattlePlayerBootyData>();
    m_playerBootyData->Init(Context());
    m_side = side;
    MaxNormalChapterId = param.MaxNormalChapterId;
    const ChapterConfig* chapter = Context().Config<LevelCfgMgr>().GetChapterCfg(param.MaxNormalChapterId);
    // A chapter without a config row counts as 0 passed.
    MaxNormalChapterPassNum = chapter ? chapter->ChapterNum : 0;
    ReliveNum = param.reliveCnt;
    MaxRerandSkillCnt = param.MaxReRandSkillCnt;
    m_starMissionDataMgr = std::make_unique<BattleStarMissionMgr>(*this);
    m_starMissionDataMgr->Init(param);
    // Runs once the managers above exist, so a skill that reaches for one of them through the
    // player finds it.
    for (const BattleSkillData& skill : param.SelectSkillList) GPSkillCtrl->SelectSkill(skill);
    // The start data's own records, not copies: a pick-up adds to them, and the stage's result
    // reports the start data with what was picked up. They belong to the start data.
    for (BattleDropItemData& item : param.DropItemDataList) {
        // Only item type 1 is held as a prop. Duplicates of one item are kept as separate entries.
        if (item.itemType == 1) {
            // The aliasing constructor with an empty owner gives a pointer that never deletes the
            // record. It aims into the vector's storage, so DropItemDataList must not grow or be
            // reassigned while the props are held.
            m_GPSkillTempData->m_GPSkillGetBtlPropData.push_back(std::shared_ptr<BattleDropItemData>(std::shared_ptr<void>(), &item));
        }
    }
}

void BattlePlayer::Update() {
    if (m_heroMgr) m_heroMgr->Update();
    if (m_randomSkillCtrl) m_randomSkillCtrl->Update();
    if (m_dropItemMgr) m_dropItemMgr->OnUpdate();
}

// Winds the managers down but does not release them, so the getters still return non-null pointers
// afterwards.
void BattlePlayer::Destroy() {
    PlayerLv = 0;
    AutoReliveNum = 0;
    ReliveNum = 0;
    MaxRerandSkillCnt = 0;
    if (GPSkillCtrl) GPSkillCtrl->Destroy();
    if (m_GPSkillTempData) m_GPSkillTempData->Destroy();
    if (m_heroMgr) m_heroMgr->Destroy();
    if (m_dropItemMgr) m_dropItemMgr->DestroyAll();
    if (m_starMissionDataMgr) m_starMissionDataMgr->Destroy();
    // Cancelled so that it cannot fire after the player is torn down; the timer manager may be
    // null by then.
    if (!IsNull(m_StepChangeExpTimer) && Context().timerMgr) Context().timerMgr->DestroyTimer(m_StepChangeExpTimer);
}

void BattlePlayer::DestroyActorByCmd(uint32_t actorId) {
    DestroyItem(actorId, HeroDestroyType::ClickDragDestroyType);
    // Told even when the id matched no actor, since DestroyItem returns quietly in that case.
    if (BattleLevelLogic* logic = Context().logic) logic->OnCmdSwitchHero();
}

void BattlePlayer::DestroyItem(uint32_t actorId, HeroDestroyType type) {
    ActorEntity* actor = Context().actorMgr->GetActorByID(actorId);
    if (!actor) return;
    // Set before OnActorDied, so that code handling the death can read its cause from the actor.
    actor->CurDestroyType = type;
    Context().actorMgr->OnActorDied(actor);
}

void BattlePlayer::ChangeHp(int32_t value) {
    if (value < 1) return;
    if (m_starMissionDataMgr) m_starMissionDataMgr->UpdateMission(StarMissionType::FullHp, 0);
    if (BattleLevelLogic* logic = Context().logic) {
        // The event carries the player's id, not the amount healed.
        SendBoxed<uint64_t>(*logic, EntityVisualEvent::LEVEL_PLAYER_CHANGE_HP, m_playerID, true);
    }
}

void BattlePlayer::CheckAndSelectSkill(uint32_t gid, uint8_t skillIdx, uint8_t type) {
    // The offer is owned here from now on, and entry below refers into it, so neither may be used
    // past this block.
    std::unique_ptr<RandomSkillData> offer = m_randomSkillCtrl ? m_randomSkillCtrl->CheckAndRmvSkill(gid, skillIdx) : nullptr;
    if (offer) {
        const BattleSkillData& entry = offer->SkillList[skillIdx];
        // The command's type decides, not the entry's.
        if (type == 2) {
            GPSkillCtrl->SelectSkill(entry);
        } else if (type == 1) {
            // A hero the manager already has is upgraded; one it lacks is selected.
            if (!m_heroMgr->GetHeroEntityByHeroID(entry.BindID)) {
                m_heroMgr->OnSelectHero(entry.BindID);
            } else {
                m_heroMgr->OnUpgradeHero(entry.BindID);
            }
        }
    }
    // Runs whether or not an offer was found, so a drop waiting for its click is not held up by a
    // stale command.
    if (m_dropItemMgr && m_dropItemMgr->HasPendingClickItem()) {
        m_dropItemMgr->ClickDropItem();
        m_dropItemMgr->ClearAllScrollWhenMax();
    }
}

void BattlePlayer::GPSkillTriggerToGetPropItem(uint32_t itemId, uint8_t itemType, uint32_t itemCnt) {
    if (!m_GPSkillTempData) return;
    auto& props = m_GPSkillTempData->m_GPSkillGetBtlPropData;
    // Holds only what was just gained, because the event below shows the gain and not the new
    // total.
    BattleDropItemData added{itemType, itemId, itemCnt, false, 0, 0};
    bool matched = false;
    // Does not stop at the first match: with entries of 2 and 5 for one item, a gain of 3 makes
    // them 5 and 8.
    for (size_t i = props.size(); i-- > 0;) {
        if (props[i]->itemId != itemId) continue;
        props[i]->itemCnt += itemCnt;
        matched = true;
    }
    // A new prop gets a record of its own and is not added to the start data's list.
    if (!matched) props.push_back(std::make_shared<BattleDropItemData>(added));
    if (BattleLevelLogic* logic = Context().logic) {
        auto* param = Context().EventParamCache().CreateEventParam<PropDisplayParam>(
            static_cast<int32_t>(EntityVisualEvent::LEVEL_PLAYER_ADD_PROP_DISPLAY));
        param->data = added;
        logic->SendVisualEvent(EntityVisualEvent::LEVEL_PLAYER_ADD_PROP_DISPLAY, param, true, false);
    }
}

std::vector<HeroEntity*> BattlePlayer::GetHeroList() const {
    return m_heroMgr ? m_heroMgr->GetHeroList() : std::vector<HeroEntity*>{};
}

int32_t BattlePlayer::GetMaxRerandSkillCnt() const {
    const std::vector<HeroEntity*> heroes = GetHeroList();
    if (heroes.empty()) return MaxRerandSkillCnt;
    // Only the first hero in the list gives the bonus: a base of 3 and a hero value of 2 allow 5.
    return MaxRerandSkillCnt + heroes.front()->ActorData_().AttrData().RefreshSkillCnt;
}

void BattlePlayer::GetAllSelectSkillId(std::vector<BattleSkillData>& result) const {
    // Cleared before the controller is checked, so the caller never keeps old entries.
    result.clear();
    if (GPSkillCtrl) GPSkillCtrl->GetAllSelectSkillId(result);
}

bool BattlePlayer::HasSelectedSkill(uint32_t skillId) const { return GPSkillCtrl && GPSkillCtrl->HasSelectedSkill(skillId); }
int32_t BattlePlayer::GetSelectedSkillCnt(uint32_t skillId) const {
    return GPSkillCtrl ? GPSkillCtrl->GetSelectedSkillCnt(skillId) : 0;
}
std::vector<uint32_t> BattlePlayer::GetAllSelectSkill() const {
    return GPSkillCtrl ? GPSkillCtrl->GetAllSelectedSkillCnt() : std::vector<uint32_t>{};
}
uint32_t BattlePlayer::GetCurSelectSkillId() const {
    return GPSkillCtrl && GPSkillCtrl->CurLearnSkillCfg ? GPSkillCtrl->CurLearnSkillCfg->SkillId : 0;
}

// Returns the first match as the live record; for a carried-in prop, writing to it changes the
// start data.
BattleDropItemData* BattlePlayer::GetGPSkillCurHavePropItemData(uint32_t itemId) const {
    if (!m_GPSkillTempData) return nullptr;
    for (const auto& prop : m_GPSkillTempData->m_GPSkillGetBtlPropData) {
        if (prop->itemId == itemId) return prop.get();
    }
    return nullptr;
}

// The first entry's count, not a sum: entries of 5 and 8 for one item give 5.
uint32_t BattlePlayer::GetGPSkillCurHavePropCnt(uint32_t itemId) const {
    const BattleDropItemData* prop = GetGPSkillCurHavePropItemData(itemId);
    return prop ? prop->itemCnt : 0;
}

void BattlePlayer::GetHeroLastDayDmg(uint32_t heroCfgId, int64_t& totalDmg, int64_t& singleDmg) const {
    totalDmg = m_heroMgr ? m_heroMgr->GetHeroLastDayDamage(heroCfgId) : 0;
    // Repeats the total whenever the player has a hero, and is 0 otherwise.
    singleDmg = m_heroMgr && m_heroMgr->HeroCount() > 0 ? totalDmg : 0;
}

HeroRunData* BattlePlayer::GetCurHeroRunData(uint32_t heroId) const {
    return m_heroMgr ? m_heroMgr->GetHeroRunData(heroId) : nullptr;
}

const HeroBaseData* BattlePlayer::GetCurHeroCreateData(uint32_t heroId) const {
    return m_heroMgr ? m_heroMgr->GetHeroBaseData(heroId) : nullptr;
}

int64_t BattlePlayer::GetCurMaxDmg() const { return m_heroMgr ? m_heroMgr->GetCurMaxDamage() : 0; }

int64_t BattlePlayer::GetCurAllDmg() const {
    if (!m_heroMgr) return 0;
    int64_t sum = 0;
    for (const HeroBaseData& d : m_heroMgr->GetAllPickHeroBaseDatas()) {
        // Picked heroes without run data add nothing.
        if (const HeroRunData* run = m_heroMgr->GetHeroRunData(d.heroID)) sum += run->damage;
    }
    return sum;
}

// Compares ChapterNum and not the ids: with 1 passed, a chapter numbered 2 fails. An id of 0 or
// below, or one without a row, falls through to the last check, which holds from 0 up.
bool BattlePlayer::CheckNormalChapterPass(int32_t chapterId) const {
    if (chapterId > 0) {
        if (const ChapterConfig* cfg = Context().Config<LevelCfgMgr>().GetChapterCfg(chapterId)) {
            return MaxNormalChapterPassNum >= cfg->ChapterNum;
        }
    }
    return MaxNormalChapterPassNum >= 0;
}

std::string BattlePlayer::GMSeeGPSkill(std::ostringstream& sb) const {
    if (GPSkillCtrl) {
        for (const auto& logic : GPSkillCtrl->m_allSkillLogic) {
            if (logic->Cfg()) sb << logic->Cfg()->SkillId << "\n";
        }
    }
    // Returns the whole stream, including what the caller wrote to it before.
    return sb.str();
}

bool BattlePlayer::CanCaptainTakeTouch(uint32_t captainActorId) const {
    HeroEntity* captain = m_heroMgr ? m_heroMgr->CaptainHero() : nullptr;
    return captain && captain->ActorID == captainActorId && !captain->IsDied() && captain->CanTrigger();
}

}  // namespace BattleCore
