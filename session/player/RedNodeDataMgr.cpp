/*
 * Keeps a map from red-node type to parameter that mirrors the latest server push and turns it
 * into dots on screen. Each push rebuilds the map, then refreshes the service dot and the star-up
 * flag of the current player. The two requests build a package and send it together with their
 * answer handler. Clearing edits the map at once, while recording leaves it alone and only hides
 * the service dot after an accepted answer.
 */
#include "session/player/RedNodeDataMgr.h"

#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/util/WukUtil.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "protocol/schema/RoleProfile.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "session/player/SessionNetUtil.h"

namespace KyvGame {

using net::netMacros;

void RedNodeDataMgr::Init() {
    // Handlers stay registered for the process.
    if (m_inited) return;
    m_inited = true;
    GameClient::Instance().RegCmdHandle(netMacros::CS_CMD_NOTIFY_RED_NODE_DATA,
                                        CSMsgDelegate::Method(this, &RedNodeDataMgr::HandleNotifyRedNodeData));
}

void RedNodeDataMgr::ShowServiceRedDot(bool show) {
    if (UpdateServiceRedDot) UpdateServiceRedDot(show);
    // The hook and the UI event are independent: either may be unset, and the other still gets the
    // new state.
    if (auto* ui = GameEvent::Get<IPersonalServiceUI>()) ui->ShowPersonalServiceRedDot(show ? 1 : 0);
}

void RedNodeDataMgr::HandleNotifyRedNodeData(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSNotifyRedNodeData")) return;
    const net::CSNotifyRedNodeData* body = pkg->Body ? pkg->Body->NotifyRedNodeData() : nullptr;
    if (body == nullptr) return;
    m_redNodeDict.clear();
    // A negative count becomes 0 and one larger than the list is cut to its size, so the loop
    // never reads past RedNodeList.
    const size_t count = std::min<size_t>(static_cast<size_t>(std::max(body->RedNodeCount, 0)), body->RedNodeList.size());
    // For a repeated type the last entry wins: {3,5} then {3,6} leaves one record with parameter
    // 6.
    for (size_t i = 0; i < count; ++i) m_redNodeDict[body->RedNodeList[i].RedNodeType] = body->RedNodeList[i].RedNodeParam;

    // The sense is inverted here: the record means the service was already visited, so the dot
    // shows while it is absent. An empty push therefore turns the dot on.
    ShowServiceRedDot(!HaveRedNode(static_cast<int32_t>(net::RedNodeType::RedNodeTypeClickVipService)));
    const bool starUp = HaveRedNode(static_cast<int32_t>(net::RedNodeType::RedNodeTypeHeroOneKeyStarUp));
    if (PlayerData* player = DataCenterSys::Instance().CurPlayerData()) {
        player->HaveStarUpHero = starUp;
        if (auto* ev = GameEvent::Get<IActorLogicEvent>()) ev->RefreshHaveStarUpRedNode(starUp);
    }
}

void RedNodeDataMgr::RecordRedNodeReq(int32_t nodeType, int32_t redNodeParam) {
    // The answer handler reads the type from here, not from the answer. It is set before the send
    // because a failed send can run that handler at once.
    m_reqRedNodeType = nodeType;
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_RECORD_RED_NODE_REQ);
    if (!pkg) return;
    net::CSRecordRedNodeReq* req = pkg->Body->RecordRedNodeReq();
    req->RedNodeType = nodeType;
    req->RedNodeParam = redNodeParam;
    GameClient::Instance().SendCSMsg(*pkg, netMacros::CS_CMD_RECORD_RED_NODE_RES,
                                     CSMsgDelegate::Method(this, &RedNodeDataMgr::RecordRedNodeRes), true);
}

void RedNodeDataMgr::RecordRedNodeRes(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSRecordRedNodeRes")) return;
    const net::CSRecordRedNodeRes* res = pkg->Body ? pkg->Body->RecordRedNodeRes() : nullptr;
    // ShowResultTip returns true for a refusal, so a refused record leaves the dot as it was.
    if (res == nullptr || ShowResultTip(res->Result)) return;
    if (m_reqRedNodeType == static_cast<int32_t>(net::RedNodeType::RedNodeTypeClickVipService)) ShowServiceRedDot(false);
}

void RedNodeDataMgr::ClearRedNodeReq(int32_t nodeType) {
    auto it = m_redNodeDict.find(nodeType);
    if (it == m_redNodeDict.end()) return;
    // Copied out first: the erase below invalidates the iterator, and the UI event still needs the
    // parameter.
    const int32_t param = it->second;
    if (std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_CLEAR_RED_NODE_REQ)) {
        net::CSClearRedNodeReq* req = pkg->Body->ClearRedNodeReq();
        req->RedNodeType = nodeType;
        req->RedNodeParam = param;
        GameClient::Instance().SendCSMsg(*pkg, netMacros::CS_CMD_CLEAR_RED_NODE_RES,
                                         CSMsgDelegate::Method(this, &RedNodeDataMgr::ClearRedNodeRes), true);
    }
    m_redNodeDict.erase(nodeType);
    if (auto* ui = GameEvent::Get<ICommUI>()) ui->UpdateRedData(static_cast<net::RedNodeType>(nodeType), param, false);
}

void RedNodeDataMgr::ClearRedNodeRes(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSClearRedNodeRes")) return;
    if (const net::CSClearRedNodeRes* res = pkg->Body ? pkg->Body->ClearRedNodeRes() : nullptr) ShowResultTip(res->Result);
}

}  // namespace KyvGame
