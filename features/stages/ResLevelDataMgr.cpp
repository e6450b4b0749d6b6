/*
 * Keeps the replica challenge entries the server pushes, derives the red notes from them, and
 * sends the sweep and prize requests. A notice replaces the whole list, then the notes are
 * recomputed, then the UI is told. The answers to requests only show awards and tips; they do not
 * touch the stored entries, so counts and gained prizes change with the next notice. Pass state
 * comes from the current player's chapter info and free counts from ChallengeDataMgr.
 */
#include "features/stages/ResLevelDataMgr.h"

#include <algorithm>
#include <string>

#include "battle_client/session/LevelCfgMgr.h"
#include "config/mgr/ConfigHooks.h"
#include "config/schema/Chapter.h"
#include "core/app/DLogger.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/RedNoteMgr.h"
#include "core/util/WukUtil.h"
#include "features/shop/ShopUtil.h"
#include "features/stages/ChallengeDataMgr.h"
#include "features/stages/StagesHooks.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "session/player/PlayerLevelData.h"
#include "session/player/PrivilegeDataMgr.h"
#include "session/player/SessionNetUtil.h"

namespace KyvGame {

using net::netMacros;

namespace {

constexpr const char* kDynamicItemName = "RedNoteDynamicItem";

// The first level of a level config's chapter, in table order.
const ResDef::LevelBaseConfig* FirstLevelOfChapter(const ResDef::LevelBaseConfig& cfg) {
    const auto* levels = LevelCfgMgr::Instance().GetLevelCfgs(cfg.ChapterID);
    // An unknown or empty chapter gives null, which LevelPassed treats as not passed.
    return levels && !levels->empty() ? levels->front().get() : nullptr;
}

// A level counts as passed once its chapter info, looked up by level id and difficulty, has a
// PassCount above zero. With no current player nothing is passed.
bool LevelPassed(const ResDef::LevelBaseConfig* level) {
    const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    if (level == nullptr || player == nullptr) return false;
    const ChapterInfo* info = player->GetChapterInfoByIdType(static_cast<int32_t>(level->LevelID), level->Difficult);
    return info != nullptr && info->PassCount > 0;
}

// The notes form a tree: RedResLevel, then one child per challenge id, then the kNodeSweep,
// kNodeSweepOneKey and kNodePrize children, and under the prize node one child per level id. The
// same item name is passed at each step, so the ids tell the nodes apart. Gives null without the
// root.
std::shared_ptr<RedNoteDynamicItem> ChallengeNode(int32_t challengeID) {
    auto root = RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedResLevel);
    return root ? root->GetDynamicChild(static_cast<uint64_t>(challengeID), kDynamicItemName) : nullptr;
}

void ShowSweepAwards(const net::CSBootyAwardList& list) { ShopUi::ShowReward(list); }

}  // namespace

void ResLevelDataMgr::UpdateResLevelData(const net::CSNotifyReplicaChallengeData* data) {
    if (data == nullptr) return;
    m_resLevelDataList.clear();
    // Count is limited to what the list really holds: a Count of 5 with 3 entries copies 3, and a
    // negative Count copies none.
    const int32_t count = std::clamp<int32_t>(data->Count, 0, static_cast<int32_t>(data->List.size()));
    for (int32_t i = 0; i < count; ++i) {
        auto entry = std::make_unique<net::CSReplicaChallengeEntry>();
        // The list owns its copies and does not point into the message.
        data->List[static_cast<size_t>(i)].CopyTo(*entry);
        m_resLevelDataList.push_back(std::move(entry));
    }
    // The notes read the list just filled, so this runs after the loop, and before the event so
    // that listeners find both up to date.
    GetGroupRed();
    if (auto* ev = GameEvent::Get<IBattleUI>()) ev->OnPlayerChallengeDataUpdate();
}

// Searching from the back makes the last entry win when a challenge id appears twice. The pointer
// belongs to the list and dies with the next UpdateResLevelData, so do not keep it.
const net::CSReplicaChallengeEntry* ResLevelDataMgr::GetResLevelDataByChallengeID(int32_t challengeID) const {
    for (auto it = m_resLevelDataList.rbegin(); it != m_resLevelDataList.rend(); ++it)
        if ((*it)->ChallengeID == challengeID) return it->get();
    return nullptr;
}

bool ResLevelDataMgr::IsGainPrizeByChallengeId(int32_t challengeID, uint32_t levelID) const {
    const net::CSReplicaChallengeEntry* entry = GetResLevelDataByChallengeID(challengeID);
    if (entry == nullptr) return false;
    // Only the first PassLevelBootyCnt ids are valid. With a count of 2 and ids 101, 102, 0, the
    // trailing 0 is never compared.
    const auto count = static_cast<size_t>(std::clamp<int32_t>(entry->PassLevelBootyCnt, 0, static_cast<int32_t>(entry->PassLevelBootyLevelIDList.size())));
    for (size_t i = 0; i < count; ++i)
        if (static_cast<uint32_t>(entry->PassLevelBootyLevelIDList[i]) == levelID) return true;
    return false;
}

// Only the first level of each chapter is looked at, so one chapter with its first level passed is
// enough.
bool ResLevelDataMgr::IsPassAnyLevel(int32_t challengeID) const {
    const auto* configs = LevelCfgMgr::Instance().GetChapterCfgListByChallengeID(challengeID);
    if (configs == nullptr) return false;
    for (const auto& cfg : *configs)
        if (LevelPassed(FirstLevelOfChapter(*cfg))) return true;
    return false;
}

bool ResLevelDataMgr::GetRedByChallengeID(int32_t challengeID) const {
    const net::CSReplicaChallengeEntry* entry = GetResLevelDataByChallengeID(challengeID);
    const net::CSChallengeActivityEntry* challenge = ChallengeDataMgr::Instance().GetChallengeActCfgsByID(challengeID);
    if (entry == nullptr || challenge == nullptr) return false;
    // With 3 free and a SaoDangCount of 2, one is left and the note may light; at 3 of 3 it is
    // off. A player who has passed no first level gets no note either way.
    return challenge->FreeChallengeNum - entry->SaoDangCount > 0 && IsPassAnyLevel(challengeID);
}

// Sets one note per prize level as it goes, although it is const. The result says that some
// chapter has a prize level, not that a note is lit: it is true even when every prize was gained.
bool ResLevelDataMgr::GetGainPrizeRedByChallengeID(int32_t challengeID) const {
    auto node = ChallengeNode(challengeID);
    auto prize = node ? node->GetDynamicChild(kNodePrize, kDynamicItemName) : nullptr;
    const auto* configs = LevelCfgMgr::Instance().GetChapterCfgListByChallengeID(challengeID);
    if (prize == nullptr || GetResLevelDataByChallengeID(challengeID) == nullptr || configs == nullptr) return false;
    bool any = false;
    for (auto it = configs->rbegin(); it != configs->rend(); ++it) {
        const ResDef::LevelBaseConfig* first = FirstLevelOfChapter(**it);
        // Chapters without a box prize on their first level get no child node.
        if (first == nullptr || first->BoxBootyID <= 0) continue;
        // Lit while the prize can be collected: level passed, and its id not yet among the gained
        // ones.
        const bool on = LevelPassed(first) && !IsGainPrizeByChallengeId(challengeID, first->LevelID);
        prize->GetDynamicChild(first->LevelID, kDynamicItemName)->SelfNote(on);
        any = true;
    }
    return any;
}

bool ResLevelDataMgr::IsCanUseOnekeySweep() const { return PrivilegeDataMgr::Instance().HasPrivilege(kPrivilegeOneKey, false); }

void ResLevelDataMgr::GetGroupRed() const {
    // An unset hook counts as open. When the function is closed the notes are left as they are.
    if (ConfigHooks::CheckFuncOpen && !ConfigHooks::CheckFuncOpen(kFuncResLevel, false)) return;
    const ChallengeDataMgr& challenges = ChallengeDataMgr::Instance();
    const net::CSChallengeActivityEntry* group = challenges.GetChallengeActCfgsBySysOpenID(kFuncResLevel);
    // The entry opened by kFuncResLevel stands for the group, and its ChallengeID serves as the
    // group id of the challenges below.
    const auto* entries = group ? challenges.GetChallengeByGroupID(group->ChallengeID) : nullptr;
    if (entries == nullptr) return;
    for (const net::CSChallengeActivityEntry* entry : *entries) {
        const bool a = GetRedByChallengeID(entry->ChallengeID);
        // Called for the prize notes it sets; the result is not needed.
        GetGainPrizeRedByChallengeID(entry->ChallengeID);
        const bool b = IsCanUseOnekeySweep();
        auto node = ChallengeNode(entry->ChallengeID);
        if (node == nullptr) continue;
        // Both nodes are written on each run, so at most one is lit and a privilege change moves
        // the note. With a true and b true, the plain sweep goes off and the one-key sweep on;
        // with a false, both are off.
        node->GetDynamicChild(kNodeSweep, kDynamicItemName)->SelfNote(a && !b);
        node->GetDynamicChild(kNodeSweepOneKey, kDynamicItemName)->SelfNote(a && b);
    }
}

// ---- requests

void ResLevelNetMgr::Init() {
    if (m_registered) return;
    m_registered = true;
    GameClient::Instance().RegCmdHandle(netMacros::CS_CMD_NOTIFY_REPLICA_CHALLENGE_DATA,
                                        CSMsgDelegate::Method(this, &ResLevelNetMgr::OnNotifyReplicaChallengeData));
}

void ResLevelNetMgr::OnNotifyReplicaChallengeData(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSNotifyReplicaChallengeData")) return;
    if (const auto* body = pkg->Body ? pkg->Body->NotifyReplicaChallengeData() : nullptr) ResLevelDataMgr::Instance().UpdateResLevelData(body);
}

void ResLevelNetMgr::ChapterSaoDangReq(int32_t levelID) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_CHAPTER_SAO_DANG_REQ);
    if (!pkg) return;
    pkg->Body->ChapterSaoDangReq()->LevelID = levelID;
    ShopNet::Send(*pkg, netMacros::CS_CMD_CHAPTER_SAO_DANG_RES, this, [this](CSMsgResult result, const net::CSPkg* res) { CSChapterSaoDangRes(result, res); });
}

// Handles the answer to a single sweep: a transport error or a result that raises a tip ends it
// before any award is shown.
void ResLevelNetMgr::CSChapterSaoDangRes(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSChapterSaoDangRes")) return;
    const auto* body = pkg->Body ? pkg->Body->ChapterSaoDangRes() : nullptr;
    if (body == nullptr || ShowResultTip(body->Result)) return;
    // Awards come before the config lookup, so a missing level row costs only the extra tip below.
    ShowSweepAwards(body->BootyList);
    const ResDef::LevelBaseConfig* level = LevelCfgMgr::Instance().GetLevelBaseCfg(static_cast<uint32_t>(body->LevelID));
    if (level == nullptr) {
        DLogger::Warning("sweep answer names level {0}, which has no LevelBaseConfig row", body->LevelID);
        return;
    }
    if (level->LogicType == kLogicTypeTip) {
        ShopUi::ShowTipText(kTextLogicTip);
    } else if (level->LogicType == kLogicTypeWorldBoss) {
        // Without the hook the tip reports a damage of 0.
        const uint64_t damage = StagesHooks::WorldBossHighestDamage ? StagesHooks::WorldBossHighestDamage() : 0;
        ShopUi::ShowTipText(kTextWorldBossDamage, TextConfigMgr::Instance().Numdispose(damage, "{0:0.00}"));
    }
}

void ResLevelNetMgr::SendOneKeySweep(int32_t chapterType, int32_t challengeId, bool isBuy) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_CHAPTER_ONE_KEY_SAO_DANG_REQ);
    if (!pkg) return;
    net::CSChapterOneKeySaoDangReq& req = *pkg->Body->ChapterOneKeySaoDangReq();
    req.ChapterType = chapterType;
    req.ChallengeID = challengeId;
    // The flag travels as a number, 1 to use the buy option and 0 otherwise.
    req.IsUseBuy = isBuy ? 1 : 0;
    ShopNet::Send(*pkg, netMacros::CS_CMD_CHAPTER_ONE_KEY_SAO_DANG_RES, this, [this](CSMsgResult result, const net::CSPkg* res) { OnOneKeySweepRes(result, res); });
}

void ResLevelNetMgr::OnOneKeySweepRes(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSChapterOneKeySaoDangRes")) return;
    const auto* body = pkg->Body ? pkg->Body->ChapterOneKeySaoDangRes() : nullptr;
    // An answer with no body or with a result tip shows no awards.
    if (body != nullptr && !ShowResultTip(body->Result)) ShowSweepAwards(body->BootyList);
}

// Asks for the prize of one level. The answer does not mark it as gained here, so
// IsGainPrizeByChallengeId stays false and the note stays lit until a notice lists the level id.
void ResLevelNetMgr::ChapterGainLevelPrizeReq(int32_t challengeID, int32_t levelID) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_REPLICA_CHALLENGE_GET_BOOTY_REQ);
    if (!pkg) return;
    pkg->Body->ReplicaChallengeGetBootyReq()->ChallengeID = challengeID;
    pkg->Body->ReplicaChallengeGetBootyReq()->LevelID = levelID;
    ShopNet::Send(*pkg, netMacros::CS_CMD_REPLICA_CHALLENGE_GET_BOOTY_RES, this,
                  [this](CSMsgResult result, const net::CSPkg* res) { ChapterGainLevelPrizeRes(result, res); });
}

void ResLevelNetMgr::ChapterGainLevelPrizeRes(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSReplicaChallengeGetBootyRes")) return;
    const auto* body = pkg->Body ? pkg->Body->ReplicaChallengeGetBootyRes() : nullptr;
    if (body != nullptr && !ShowResultTip(body->Result)) ShowSweepAwards(body->BootyList);
}

}  // namespace KyvGame
