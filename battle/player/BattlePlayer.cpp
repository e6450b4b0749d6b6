#include "battle/player/BattlePlayer.h"

#include <algorithm>

#include "battle/frame/Battle.h"
#include "battle/frame/BattleContext.h"
#include "battle/level/BattleLevelLogic.h"

namespace BattleCore {

const BootyConfigList* BattlePlayerBootyData::FinalBootyAward() {
    if (m_bootyList.empty()) return nullptr;
    if (BattleLevelLogic* logic = m_ownPlayer->Context().logic) {
        logic->SendVisualEvent(EntityVisualEvent::LEVEL_DROP_ITEM, nullptr, false, false);
    }
    return &m_bootyList;
}

BattlePlayer::BattlePlayer(Battle& battle) : m_ownBattle(&battle) {}
BattlePlayer::~BattlePlayer() = default;

BattleContext& BattlePlayer::Context() const { return m_ownBattle->Context(); }

void BattlePlayer::Init(const PlayerCreateParam& param, ActorEntitySide side) {
    m_createParam = param;
    m_side = side;
    m_playerID = param.PlayerID;
    PlayerLv = param.PlayerLv;
    AutoReliveNum = param.AutoReliveNum;
    ReliveNum = param.ReliveNum;
    m_heroMgr = std::make_unique<BattleHeroMgr>(*this);
    m_playerBootyData = std::make_unique<BattlePlayerBootyData>(*this);
    m_GPSkillTempData = std::make_unique<GPSkillTempData>();
}

void BattlePlayer::Update() {
    if (m_heroMgr) m_heroMgr->Update();
}

void BattlePlayer::Destroy() { m_heroMgr.reset(); }

std::vector<HeroEntity*> BattlePlayer::GetHeroList() const {
    std::vector<HeroEntity*> list;
    if (!m_heroMgr) return list;
    for (const auto& hero : m_heroMgr->m_heroEntities) list.push_back(hero.get());
    return list;
}

void BattlePlayer::GetAllSelectSkillId(std::vector<BattleSkillData>& list) const { list = m_selectSkills; }

// The random-skill offers come with the units; nothing is offered yet.
void BattlePlayer::CheckAndSelectSkill(uint32_t /*gid*/, uint8_t /*skillIdx*/, uint8_t /*type*/) {}

void BattlePlayer::GPSkillTriggerToGetPropItem(uint32_t itemId, uint8_t itemType, uint32_t itemCnt) {
    if (!m_GPSkillTempData) return;
    auto& props = m_GPSkillTempData->m_GPSkillGetBtlPropData;
    auto it = std::find_if(props.begin(), props.end(),
                           [&](const auto& p) { return p->ItemId == itemId && p->ItemType == itemType; });
    if (it != props.end()) {
        (*it)->ItemCnt += itemCnt;
    } else {
        props.push_back(std::make_shared<BattleDropItemData>(BattleDropItemData{itemId, itemType, itemCnt}));
    }
    if (BattleLevelLogic* logic = Context().logic) {
        logic->SendVisualEvent(EntityVisualEvent::LEVEL_PLAYER_ADD_PROP_DISPLAY, nullptr, false, false);
    }
}

bool BattlePlayer::CanCaptainTakeTouch(uint32_t captainActorId) const {
    HeroEntity* captain = m_heroMgr ? m_heroMgr->CaptainHero() : nullptr;
    return captain && captain->ActorID == captainActorId && !captain->IsDestroyed && captain->m_isCaptain &&
           !captain->IsDied() && captain->CanTrigger();
}

}  // namespace BattleCore
