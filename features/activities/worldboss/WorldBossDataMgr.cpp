/*
 * Keeps the last world boss notification and answers questions about battles, damage and opening
 * time from it. Battle counts and damage come from that stored copy, while the free battles and
 * the time window are looked up in ChallengeDataMgr at the moment of the call and not cached here.
 * WorldBossNetMgr::Init hooks up the handlers; a notification passes the error check, is copied,
 * and then the red dot and the UI listeners are updated. The four requests leave the stored copy
 * alone: their replies lead to a tip or a reward display, and new counts come with the next
 * notification.
 */
#include "features/activities/worldboss/WorldBossDataMgr.h"

#include <algorithm>

#include "config/mgr/ConfigHooks.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/util/NumericCast.h"
#include "core/util/RedNoteMgr.h"
#include "core/util/TimeUtil.h"
#include "core/util/WukUtil.h"
#include "features/shop/ShopUtil.h"
#include "features/stages/ChallengeDataMgr.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/ChallengeTower.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/WorldBoss.h"
#include "protocol/schema/catalogue.h"
#include "session/player/SessionNetUtil.h"

namespace KyvGame {

using net::netMacros;

// Constructor and destructor are defined here because the header only forward-declares the
// notification class, and unique_ptr needs the complete type to delete it.
WorldBossDataMgr::WorldBossDataMgr() = default;
WorldBossDataMgr::~WorldBossDataMgr() = default;

// Dropping the copy returns the getters to their no-data answers, so the next role does not read
// the previous role's counts.
void WorldBossDataMgr::OnRoleLogout() { m_playerData.reset(); }

int32_t WorldBossDataMgr::CurrChallengeID() const { return m_playerData ? m_playerData->BossChallengeID : 0; }

const net::CSChallengeActivityEntry* WorldBossDataMgr::WorldBossActEntry() const {
    return ChallengeDataMgr::Instance().GetChallengeActCfgsBySysOpenID(kFuncWorldBoss);
}

// Time entries are looked up by challenge ID, not by function ID, so the activity entry has to be
// found first to supply the key.
const net::CSNotifyChallengeActTimeEntry* WorldBossDataMgr::WorldBossActTime() const {
    const net::CSChallengeActivityEntry* entry = WorldBossActEntry();
    return entry ? ChallengeDataMgr::Instance().GetChallengeTimeDataByID(entry->ChallengeID) : nullptr;
}

// In these getters 0 means either a real zero or no notification yet; a caller that must tell them
// apart can test WorldBossData() for null.
int32_t WorldBossDataMgr::GetBattleCount() const { return m_playerData ? m_playerData->BattleCount : 0; }
// This is the server's own figure. GetChallengeNum works out its count separately and does not
// read it.
int32_t WorldBossDataMgr::GetBattleLeftCount() const { return m_playerData ? m_playerData->LeftBattleCount : 0; }
int32_t WorldBossDataMgr::GetBuyBattleNum() const { return m_playerData ? m_playerData->BuyBattleNum : 0; }
int64_t WorldBossDataMgr::GetTotalDamage() const { return m_playerData ? m_playerData->TotalDamage : 0; }
int64_t WorldBossDataMgr::GetHighestDamage() const { return m_playerData ? m_playerData->MaxDamage : 0; }

// On false levelID is left as the caller set it, so it needs a value beforehand if it is read
// anyway.
bool WorldBossDataMgr::TryGetLevelID(int32_t& levelID) const {
    if (!m_playerData) return false;
    levelID = m_playerData->LevelInfo.LevelID;
    return true;
}

bool WorldBossDataMgr::IsActivtyOpen() const {
    const net::CSNotifyChallengeActTimeEntry* time = WorldBossActTime();
    // With no time entry the activity counts as closed, which also keeps the red dot off.
    if (time == nullptr) return false;
    const int32_t now = TimeUtil::GetServerSeconds();
    return time->OpenTime <= now && now <= time->EndTime;
}

bool WorldBossDataMgr::TryGetOpenTime(int32_t& openTime) const {
    const net::CSNotifyChallengeActTimeEntry* time = WorldBossActTime();
    if (time == nullptr) return false;
    openTime = time->OpenTime;
    return true;
}

bool WorldBossDataMgr::TryGetEndTime(int32_t& endTime) const {
    const net::CSNotifyChallengeActTimeEntry* time = WorldBossActTime();
    if (time == nullptr) return false;
    endTime = time->EndTime;
    return true;
}

// Both values come from one lookup and are written together or not at all.
bool WorldBossDataMgr::TryGetActivityTime(int32_t& openTime, int32_t& endTime) const {
    const net::CSNotifyChallengeActTimeEntry* time = WorldBossActTime();
    if (time == nullptr) return false;
    openTime = time->OpenTime;
    endTime = time->EndTime;
    return true;
}

// Before the first notification the bought and used counts read as 0, so the result is the free
// allowance alone.
int32_t WorldBossDataMgr::GetChallengeNum() const {
    const net::CSChallengeActivityEntry* entry = WorldBossActEntry();
    if (entry == nullptr) return 0;
    // The client's 32-bit count: a sum past the top wraps below zero and shows none left.
    const int32_t left = WrapAdd(WrapAdd(GetBuyBattleNum(), static_cast<int32_t>(entry->FreeChallengeNum)),
                                 static_cast<int32_t>(0u - static_cast<uint32_t>(GetBattleCount())));
    // The used count is subtracted by adding its negation, built in unsigned arithmetic because
    // negating INT32_MIN as a signed value is undefined. INT32_MAX bought plus 2 free wraps to
    // -2147483647 and gives 0 here; with 2 used the sum wraps back to INT32_MAX.
    return std::max(0, left);
}

bool WorldBossDataMgr::CheckWorldBossRedPoint() const {
    if (!IsActivtyOpen()) return false;
    // An unset hook counts as an open function; the dot then depends on the time window and the
    // count alone.
    if (ConfigHooks::CheckFuncOpen && !ConfigHooks::CheckFuncOpen(kFuncWorldBoss, false)) return false;
    return GetChallengeNum() > 0;
}

void WorldBossDataMgr::UpdatePlayerWorldBossData(const net::CSNotifyPlayerWorldBossData* data) {
    if (data == nullptr) return;
    // The object is created once and overwritten by later notifications, so a pointer from
    // WorldBossData() stays valid until logout while its contents change.
    if (!m_playerData) m_playerData = std::make_unique<net::CSNotifyPlayerWorldBossData>();
    data->CopyTo(*m_playerData);
    // The copy has to be in place first, since CheckWorldBossRedPoint reads the counts back
    // through m_playerData. Listeners come last and so find the new numbers when they call the
    // getters.
    if (auto item = RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedGameWorldBoss)) item->SelfNote(CheckWorldBossRedPoint());
    if (auto* ev = GameEvent::Get<IWorldBossUI>()) ev->OnPlayerWorldBossDataUpdate();
}

// ---- requests

void WorldBossNetMgr::Init() {
    // Keeps a repeated Init from registering the same two handlers again.
    if (m_registered) return;
    m_registered = true;
    GameClient::Instance().RegCmdHandle(netMacros::CS_CMD_PLAYER_NOTIFY_WORLD_BOSS_DATA,
                                        CSMsgDelegate::Method(this, &WorldBossNetMgr::NotifyPlayerWorldBossData));
    GameClient::Instance().RegCmdHandle(netMacros::CS_CMD_NOTIFY_WORLD_BOSS_EVENT, CSMsgDelegate::Method(this, &WorldBossNetMgr::NotifyWorldBossEvent));
}

void WorldBossNetMgr::NotifyPlayerWorldBossData(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSNotifyPlayerWorldBossData")) return;
    // The packet is touched only after the error check. If the body or the message in it is null,
    // the previous copy stays in force.
    if (const auto* body = pkg->Body ? pkg->Body->NotifyPlayerWorldBossData() : nullptr) WorldBossDataMgr::Instance().UpdatePlayerWorldBossData(body);
}

void WorldBossNetMgr::NotifyWorldBossEvent(CSMsgResult result, const net::CSPkg* pkg) {
    // Tested and otherwise unused.
    (void)WukUtil::CheckHaveError(result, pkg, "CSNotifyWorldBossEvent");
}

namespace {

// A refusal's tip; true when the answer passed.
template <class R>
const R* BossAnswer(CSMsgResult result, const net::CSPkg* pkg, const char* name, R* (net::CSPkgBody::*member)() const) {
    if (WukUtil::CheckHaveError(result, pkg, name)) return nullptr;
    // The member pointer picks which response to read, so one helper serves all four requests. The
    // raw pointer from get() is there because ->* does not work through a standard smart pointer.
    const R* body = pkg->Body ? (pkg->Body.get()->*member)() : nullptr;
    if (body == nullptr || ShowResultTip(body->Result)) return nullptr;
    return body;
}

}  // namespace

void WorldBossNetMgr::BuyBossBattleCountReq() {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_BUY_BOSS_BATTLE_COUNT_REQ);
    if (!pkg) return;
    ShopNet::Send(*pkg, netMacros::CS_CMD_BUY_BOSS_BATTLE_COUNT_RES, this, [](CSMsgResult result, const net::CSPkg* res) {
        // The returned body is not needed; the call is made for the error check and the refusal
        // tip.
        BossAnswer(result, res, "CSBuyBossBattleCountRes", &net::CSPkgBody::BuyBossBattleCountRes);
    });
}

void WorldBossNetMgr::BossReRandSkillReq() {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_BOSS_RERAND_SKILL_REQ);
    if (!pkg) return;
    ShopNet::Send(*pkg, netMacros::CS_CMD_BOSS_RERAND_SKILL_RES, this, [](CSMsgResult result, const net::CSPkg* res) {
        BossAnswer(result, res, "CSBossReRandSkillRes", &net::CSPkgBody::BossReRandSkillRes);
    });
}

void WorldBossNetMgr::BossConfirmSelectSkillReq() {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_BOSS_CONFIRM_SELECT_SKILL_REQ);
    if (!pkg) return;
    ShopNet::Send(*pkg, netMacros::CS_CMD_BOSS_CONFIRM_SELECT_SKILL_RES, this, [](CSMsgResult result, const net::CSPkg* res) {
        BossAnswer(result, res, "CSBossConfirmSelectSkillRes", &net::CSPkgBody::BossConfirmSelectSkillRes);
    });
}

void WorldBossNetMgr::AwardWorldBossReq(int64_t damage) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_AWARD_WORLD_BOSS_REQ);
    // Unlike the other three requests this one writes into the body, so the body is tested as well
    // as the packet.
    if (!pkg || !pkg->Body) return;
    pkg->Body->AwardWorldBossReq()->Damage = damage;
    ShopNet::Send(*pkg, netMacros::CS_CMD_AWARD_WORLD_BOSS_RES, this, [](CSMsgResult result, const net::CSPkg* res) {
        // A refused answer comes back as null, so rewards are shown for an accepted one alone.
        if (const auto* body = BossAnswer(result, res, "CSAwardWorldBossRes", &net::CSPkgBody::AwardWorldBossRes)) ShopUi::ShowReward(body->BootyList);
    });
}

}  // namespace KyvGame
