/*
 * Keeps ranking answers per rank type and hands them to whoever draws them. PlayerRankReq stores
 * the callback and sends the request; HandlePlayerRankData takes the answer, stores the own entry
 * first and then gives the answer to the callback or, without one, to the list store. Both stores
 * raise OnPlayerRankChanged, so an answer without a callback raises it twice, the first time
 * before its list is stored.
 */
#include "features/social/ranking/PlayerRankData.h"

#include <algorithm>

#include "config/mgr/PlayerExpConfigMgr.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/util/WukUtil.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/PlayerRank.h"
#include "protocol/schema/Rank.h"
#include "protocol/schema/catalogue.h"
#include "session/player/SessionNetUtil.h"

namespace KyvGame {

using net::netMacros;

namespace {

void RaiseRankChanged() {
    if (auto* e = GameEvent::Get<IPlayerRankUI>()) e->OnPlayerRankChanged();
}

}  // namespace

void PlayerRankDataMgr::UpdataSelfInfo(const net::CSGetPlayerRankRes& res) {
    auto copy = std::make_shared<net::CSSelfInfo>();
    res.SelfData.CopyTo(*copy);
    // Replaces the previous entry of the type, so a pointer taken from GetCurTypeSelfInfo must not
    // be kept across answers.
    m_selfInfoDic[res.RankTypeID] = std::move(copy);
    RaiseRankChanged();
}

void PlayerRankDataMgr::UpdataRankInfo(const net::CSGetPlayerRankRes& res) {
    UpdataPlayeRankInfo(res);
    RaiseRankChanged();
}

void PlayerRankDataMgr::UpdataPlayeRankInfo(const net::CSGetPlayerRankRes& res) {
    // The key alone decides: an answer with no entries also counts as the type's first list and
    // keeps later ones out until the store is cleared.
    if (m_playerRankDic.contains(res.RankTypeID)) return;
    RankList& list = m_playerRankDic[res.RankTypeID];
    // The count comes from the answer, so it is held to the array's size.
    const size_t n = std::min<size_t>(res.RankCnt, res.RankList.size());
    for (size_t i = 0; i < n; ++i) {
        auto copy = std::make_shared<net::CSPlayerRankData>();
        res.RankList[i].CopyTo(*copy);
        list.push_back(std::move(copy));
    }
}

const net::CSSelfInfo* PlayerRankDataMgr::GetCurTypeSelfInfo(net::CSRankIDCommonList type) const {
    auto it = m_selfInfoDic.find(static_cast<int32_t>(type));
    return it == m_selfInfoDic.end() ? nullptr : it->second.get();
}

bool PlayerRankDataMgr::CheckIsHandResByType(net::CSRankIDCommonList type) const { return m_selfInfoDic.contains(static_cast<int32_t>(type)); }

const RankList& PlayerRankDataMgr::GetCurTypeRankList(net::CSRankIDCommonList type) {
    // Static, because the function returns a reference that must outlive the call.
    static const RankList kNone;
    auto it = m_playerRankDic.find(static_cast<int32_t>(type));
    if (it == m_playerRankDic.end()) return kNone;
    const ResDef::RankConfig* cfg = RankConfigMgr::Instance().GetRankCfgById(static_cast<uint32_t>(type));
    const int32_t maxShow = cfg ? cfg->MaxShow : 0;
    // With MaxShow 10, a list of 15 loses its last 5 entries for good; 0 or a missing row means no
    // cut.
    if (maxShow > 0 && static_cast<size_t>(maxShow) < it->second.size()) it->second.resize(static_cast<size_t>(maxShow));
    return it->second;
}

RankEntryPtr PlayerRankDataMgr::GetPlayerRankDataByRank(net::CSRankIDCommonList type, int32_t rank) {
    const RankList& list = GetCurTypeRankList(type);
    // Despite its name, rank is an index from 0: the first player is 0, and a negative or too
    // large index gives null.
    return rank >= 0 && static_cast<size_t>(rank) < list.size() ? list[static_cast<size_t>(rank)] : nullptr;
}

void PlayerRankDataMgr::ClearALLRank() {
    m_selfInfoDic.clear();
    m_playerRankDic.clear();
}

void PlayerRankNetMgr::Init() {
    if (m_registered) return;
    m_registered = true;
    GameClient::Instance().RegCmdHandle(netMacros::CS_CMD_GET_PLAYER_RANK_RES, CSMsgDelegate::Method(this, &PlayerRankNetMgr::HandlePlayerRankData));
}

void PlayerRankNetMgr::OnRoleLogout() { PlayerRankDataMgr::Instance().ClearALLRank(); }

void PlayerRankNetMgr::PlayerRankReq(net::CSRankIDCommonList type, int32_t num, Callback callback, bool IsCross) {
    // One slot for all types: it stays after an answer and takes later ones too, until the next
    // request replaces it.
    m_callback = std::move(callback);
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_GET_PLAYER_RANK_REQ);
    if (!pkg) return;
    net::CSGetPlayerRankReq& req = *pkg->Body->GetPlayerRankReq();
    req.RankTypeID = static_cast<int32_t>(type);
    req.IsCross = IsCross ? 1 : 0;
    req.TopCnt = num;
    // Awaits nothing, no overlay: whichever request 5301 answers, it reaches HandlePlayerRankData as a push.
    GameClient::Instance().SendCSMsg(*pkg);
}

void PlayerRankNetMgr::HandlePlayerRankData(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSGetPlayerRankRes")) return;
    const net::CSGetPlayerRankRes* res = pkg->Body ? pkg->Body->GetPlayerRankRes() : nullptr;
    if (res == nullptr || ShowResultTip(res->Result)) return;
    PlayerRankDataMgr& data = PlayerRankDataMgr::Instance();
    // Runs before the callback, so CheckIsHandResByType is true for the type even when the
    // callback takes the list.
    data.UpdataSelfInfo(*res);
    if (m_callback)
        m_callback(*res);
    else
        data.UpdataRankInfo(*res);
}

}  // namespace KyvGame
