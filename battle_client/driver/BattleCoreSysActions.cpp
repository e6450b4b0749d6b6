// The player's actions as frame commands, and the skill editor's requests.
#include "battle/actor/ActorEntity.h"
#include "battle/frame/Battle.h"
#include "battle/frame/BattleContext.h"
#include "battle/player/HeroEntity.h"
#include "battle/input/BattleInput.h"
#include "battle/level/BattleSkillEditorLogic.h"
#include "battle/player/BattlePlayer.h"
#include "battle_client/driver/BattleCoreSys.h"
#include "battle_client/session/BattleClientHooks.h"
#include "core/app/GameRuntime.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"

namespace KyvGame {

using namespace BattleCore;

namespace {
// The command fields that are bytes keep the low 8 bits.
uint8_t Byte(uint32_t value) { return static_cast<uint8_t>(value & 0xFFu); }
}  // namespace

// Gate for the player actions. True guarantees that both m_runtimeInput and player are set, so
// callers dereference them unchecked. A replay fails on the first test, having no runtime input.
// The player is written only after the early tests pass, so callers start it at null.
bool BattleCoreSys::ActionTarget(BattlePlayer*& player, bool checkFinish) const {
    if (!m_currBattle || !m_runtimeInput) return false;
    if (checkFinish && IsCurrBattleFinish()) return false;
    player = GetCurBattlePlayer();
    return player != nullptr;
}

// Like the other actions, this hands a command to the input and changes no battle state itself.
// When ActionTarget refuses, the request is dropped without a message.
void BattleCoreSys::ReliveHero(uint32_t heroID) {
    BattlePlayer* player = nullptr;
    if (ActionTarget(player)) m_runtimeInput->SendRelivePlayerCmd(*player, heroID);
}

void BattleCoreSys::SelectRandomSkill(uint32_t gid, uint32_t skillIdx, uint32_t type) {
    BattlePlayer* player = nullptr;
    if (!ActionTarget(player)) return;
    // The group id keeps its 32 bits, while index and type travel as bytes: an index of 260 would
    // arrive as 4, so callers must stay within 0 to 255.
    m_runtimeInput->SendSelectRandomSkillCmd(*player, gid, Byte(skillIdx), Byte(type));
    // Told only after the command went out, so a refused selection never reaches the hook. It
    // receives the full index but the narrowed type.
    if (BattleClientHooks::OnSendSelectSkillCmd) BattleClientHooks::OnSendSelectSkillCmd(gid, skillIdx, Byte(type));
}

void BattleCoreSys::LearnAllRandomSkill(uint32_t gid) {
    BattlePlayer* player = nullptr;
    if (ActionTarget(player)) m_runtimeInput->SendStartRandomSkillOperateCmd(*player, gid);
}

void BattleCoreSys::ReRandSkill(uint32_t reRandType, uint32_t gid) {
    BattlePlayer* player = nullptr;
    if (ActionTarget(player)) m_runtimeInput->SendReRandGPSkillCmd(*player, Byte(reRandType), gid);
}

void BattleCoreSys::UseBattleProp(uint32_t gpSkillId, uint32_t propId, uint32_t itemId) {
    BattlePlayer* player = nullptr;
    // Only propId is narrowed to a byte; the skill and item ids go out whole.
    if (ActionTarget(player)) m_runtimeInput->SendUseBattlePropCmd(*player, gpSkillId, Byte(propId), itemId);
}

void BattleCoreSys::GetBattleProp(uint32_t itemId, uint32_t itemType, uint32_t itemCnt) {
    BattlePlayer* player = nullptr;
    if (ActionTarget(player)) m_runtimeInput->SendGetBattlePropCmd(*player, itemId, Byte(itemType), itemCnt);
}

void BattleCoreSys::AddBattleProp(uint32_t itemId, uint32_t itemType, uint32_t itemCnt, uint32_t propId) {
    BattlePlayer* player = nullptr;
    // Both itemType and propId must fit a byte here; itemId and itemCnt keep all 32 bits.
    if (ActionTarget(player)) m_runtimeInput->SendAddBattlePropCmd(*player, itemId, Byte(itemType), itemCnt, Byte(propId));
}

void BattleCoreSys::SelectHero(uint32_t heroId, bool) {
    BattlePlayer* player = nullptr;
    if (ActionTarget(player)) m_runtimeInput->SendSelectHeroCmd(*player, heroId);
}

void BattleCoreSys::TouchAttack(ActorEntity* captainEntity, const TSVector& pos) {
    BattlePlayer* player = nullptr;
    if (!ActionTarget(player)) return;
    // Captain id 0 stands for no captain. The test is IsNullLike rather than a plain null check,
    // so an entity that merely counts as null is not read either, and the attack still goes out
    // with its position.
    const uint32_t captain = ActorEntity::IsNullLike(captainEntity) ? 0 : captainEntity->ActorID;
    m_runtimeInput->SendTouchAttackCmd(*player, captain, pos);
}

void BattleCoreSys::SetAutoAtkState(bool isAutoAtk) {
    BattlePlayer* player = nullptr;
    if (ActionTarget(player)) m_runtimeInput->SendAutoAtkCmd(*player, isAutoAtk);
}

void BattleCoreSys::UpgradeHero(uint32_t heroId) {
    BattlePlayer* player = nullptr;
    if (ActionTarget(player)) m_runtimeInput->SendUpgradeHeroCmd(*player, heroId);
}

void BattleCoreSys::ClickDropItem(uint32_t itemType) {
    BattlePlayer* player = nullptr;
    if (ActionTarget(player)) m_runtimeInput->SendClickDropItemCmd(*player, Byte(itemType));
}

// Bypasses ActionTarget, so it also works after the battle has finished and for a role without a
// player in it. With nobody logged in the role id is 0. A replay still sends nothing, for want of
// a runtime input.
void BattleCoreSys::SendBattleGm(const std::string& gm) {
    if (!m_currBattle || !m_runtimeInput) return;
    const PlayerData* me = DataCenterSys::Instance().CurPlayerData();
    m_runtimeInput->SendGmCmd(gm, me ? me->roleid : 0);
}

// Null when no battle runs or the battle has no editor logic. The two create requests do not ask
// whether the battle has finished, while the editor requests below do.
ActorEntity* BattleCoreSys::EditorCreateHero(ActorEntitySide playerSide, uint32_t heroID, uint32_t heroLv,
                                             uint32_t composeLv, uint32_t star, int32_t pos) {
    BattleSkillEditorLogic* logic = m_currBattle ? m_currBattle->EditorGetLogic() : nullptr;
    return logic ? logic->EditorCreateHero(playerSide, heroID, heroLv, composeLv, star, pos) : nullptr;
}

ActorEntity* BattleCoreSys::EditorCreateMonster(ActorEntitySide playerSide, uint32_t npcResId, const TSVector& pos,
                                                bool isAi) {
    BattleSkillEditorLogic* logic = m_currBattle ? m_currBattle->EditorGetLogic() : nullptr;
    return logic ? logic->EditorCreateMonster(playerSide, npcResId, pos, isAi) : nullptr;
}

// IsCurrBattleFinish reads the context's finish flag, so control changes stop as soon as the
// battle is marked finished, even though its logic still exists.
void BattleCoreSys::EditorAddSkillCtrl(ActorEntity* entity, bool isCtrl) {
    BattleSkillEditorLogic* logic = m_currBattle ? m_currBattle->EditorGetLogic() : nullptr;
    if (logic && !IsCurrBattleFinish()) logic->EditorAddSkillCtrl(entity, isCtrl);
}

void BattleCoreSys::EditorSetHeroPos(ActorEntity* entity, int32_t pos) {
    BattleSkillEditorLogic* logic = m_currBattle ? m_currBattle->EditorGetLogic() : nullptr;
    // The only editor request that also demands the skill editor runtime, besides a battle with
    // editor logic.
    if (!logic || IsCurrBattleFinish() || !GameRuntime::IsSkillEditor()) return;
    // An entity that is not a HeroEntity is passed on as null, and the call is still made, so the
    // logic has to handle a null entity.
    logic->EditorSetHeroPos(dynamic_cast<HeroEntity*>(entity) ? entity : nullptr, pos);
}

// The answer is either -1, for no editor logic or a finished battle, or cell 0. The clicked
// coordinates do not change it; they are copied because worldPos is const.
int32_t BattleCoreSys::EditorGetClickGridPos(const TSVector& worldPos) {
    BattleSkillEditorLogic* logic = m_currBattle ? m_currBattle->EditorGetLogic() : nullptr;
    if (logic == nullptr || IsCurrBattleFinish()) return -1;
    TSVector point = worldPos;
    // The editor's battleground has one attacker cell: the born position answers for all of it.
    logic->GetBornPosition(ActorEntitySide::SideAtk, point);
    return 0;
}

ActorEntity* BattleCoreSys::EditorFindHeroEntity(int32_t pos) {
    BattleSkillEditorLogic* logic = m_currBattle ? m_currBattle->EditorGetLogic() : nullptr;
    return logic && !IsCurrBattleFinish() ? logic->EditorFindHeroEntity(pos) : nullptr;
}

}  // namespace KyvGame
