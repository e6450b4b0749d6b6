/*
 * Builds and sends the friend requests, and passes their answers on to FriendMgr or to a tip.
 * There are two paths. List and deletion requests go through SendPush, and their answers reach the
 * handlers that Init registers; the others go through SendWithAnswer, which names the answer
 * command and its handler with the request. Handlers first reduce the package to its record with
 * FriendBody, or with FriendAnswer when a refusal must stop them. Init has to run before the first
 * list request, so that its answer finds a handler.
 */
#include "features/social/friends/FriendNetMsgMgr.h"

#include <memory>
#include <string_view>

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/services/CoreHooks.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/WukUtil.h"
#include "features/social/friends/FriendMgr.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/Friend.h"
#include "protocol/schema/catalogue.h"
#include "session/player/SessionNetUtil.h"

namespace KyvGame {

using net::netMacros;

namespace {

// Text ids for the tips shown once the server has accepted the player's own request.
constexpr int32_t kTextApplied = 20190012;
constexpr int32_t kTextRefused = 20190033;
constexpr int32_t kTextAccepted = 20190034;
constexpr int32_t kTextGiftSent = 20190029;
constexpr int32_t kTextGiftCollected = 20190028;
constexpr int32_t kTextFriendDeleted = 20080017;

void TipText(int32_t id) { CoreHooks::ShowTip(TextConfigMgr::Instance().GetText(id)); }

// The answer's record after the answer check; null on a transport failure or a missing body.
template <class R>
const R* FriendBody(CSMsgResult result, const net::CSPkg* pkg, std::string_view typeName, R* (net::CSPkgBody::*member)() const) {
    // This has to come first, because the next line dereferences pkg. The record is reached
    // through the package's body, so handlers use it before they return and keep no pointer to it.
    if (WukUtil::CheckHaveError(result, pkg, typeName)) return nullptr;
    return pkg->Body ? (pkg->Body.get()->*member)() : nullptr;
}

// The same, also stopping with the result tip on a refusal.
template <class R>
const R* FriendAnswer(CSMsgResult result, const net::CSPkg* pkg, std::string_view typeName, R* (net::CSPkgBody::*member)() const) {
    const R* res = FriendBody(result, pkg, typeName, member);
    // The null test comes first so that Result is read from a real record only. A true from
    // ShowResultTip gives the caller null, just as a failed transport does.
    return res == nullptr || ShowResultTip(res->Result) ? nullptr : res;
}

// Awaits nothing and shows no overlay: the answer reaches the push handler of its command.
void SendPush(int32_t cmd, const std::function<void(net::CSPkgBody&)>& fill = {}) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(cmd);
    // When no package can be built, the request is dropped without a tip.
    if (!pkg) return;
    // Requests without fields pass no function, and calling an empty std::function would throw.
    if (fill) fill(*pkg->Body);
    GameClient::Instance().SendCSMsg(*pkg);
}

// For requests whose answer handler is not registered in Init. Unlike SendPush it calls fill
// without testing it, so callers must pass one.
void SendWithAnswer(int32_t cmd, int32_t resCmd, void (*handler)(CSMsgResult, const net::CSPkg*),
                    const std::function<void(net::CSPkgBody&)>& fill) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(cmd);
    if (!pkg) return;
    fill(*pkg->Body);
    GameClient::Instance().SendCSMsg(*pkg, resCmd, CSMsgDelegate::Function(handler), true);
}

std::string CutToBytes(const std::string& text, size_t maxBytes) {
    // Holds the last index up to maxBytes at which a UTF-8 character starts; continuation bytes
    // have the top bits 10 and are passed over. With a limit of 4 and two characters of three
    // bytes, the starts are 0 and 3, so the cut at 3 keeps one whole character.
    size_t end = 0;
    // The index maxBytes itself is included: a character starting exactly there means that
    // everything before it is whole.
    for (size_t i = 0; i < text.size() && i <= maxBytes; ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) end = i;
    return text.size() <= maxBytes ? text : text.substr(0, end);
}

}  // namespace

void FriendNetMsgMgr::HandleFriendSearchRes(CSMsgResult r, const net::CSPkg* p) {
    if (const auto* res = FriendAnswer(r, p, "CSFriendSearchRes", &net::CSPkgBody::FriendSearchRes)) FriendMgr::Instance().UpdateSearchData(*res);
}

// The record is only tested, not read: success shows a tip and changes no local list.
void FriendNetMsgMgr::HandleFriendAddReqRes(CSMsgResult r, const net::CSPkg* p) {
    if (FriendAnswer(r, p, "CSFriendApplyRes", &net::CSPkgBody::FriendApplyRes)) TipText(kTextApplied);
}

void FriendNetMsgMgr::HandleFriendAddRes(CSMsgResult r, const net::CSPkg* p) {
    const auto* res = FriendAnswer(r, p, "CSFriendApplyProcRes", &net::CSPkgBody::FriendApplyProcRes);
    if (res == nullptr) return;
    using enum net::ApplyProcEnum;
    switch (static_cast<net::ApplyProcEnum>(res->Proc)) {
        case APPLY_PROC_ALLREFUSE:
        case APPLY_PROC_REFUSE: TipText(kTextRefused); break;
        case APPLY_PROC_ALLPASS:
        case APPLY_PROC_PASS: TipText(kTextAccepted); break;
        // An unknown value shows no tip, but the application is still removed below.
        default: break;
    }
    // A RoleID of 0 in the answer empties the whole application list.
    FriendMgr::Instance().DelFriendApplyList(res->RoleID);
}

// Called for the error handling and the refusal tip alone. The block list changes when a
// block-list answer reaches UpdateFriendBlackList, not here.
void FriendNetMsgMgr::HandleSetFriendBlackReq(CSMsgResult r, const net::CSPkg* p) { (void)FriendAnswer(r, p, "CSAddBlackListRes", &net::CSPkgBody::AddBlackListRes); }
void FriendNetMsgMgr::HandleFriendDelBlackRes(CSMsgResult r, const net::CSPkg* p) { (void)FriendAnswer(r, p, "CSDelBlackListRes", &net::CSPkgBody::DelBlackListRes); }

// Success shows the tip and leaves the counters alone; those are set from the friend-list answer.
void FriendNetMsgMgr::HandleFriendSendTiliRes(CSMsgResult r, const net::CSPkg* p) {
    if (FriendAnswer(r, p, "CSFriendSendTiLiRes", &net::CSPkgBody::FriendSendTiLiRes)) TipText(kTextGiftSent);
}

void FriendNetMsgMgr::HandleFriendGetTiliRes(CSMsgResult r, const net::CSPkg* p) {
    if (FriendAnswer(r, p, "CSFriendGetTiLiRes", &net::CSPkgBody::FriendGetTiLiRes)) TipText(kTextGiftCollected);
}

// These three notifications run the transport check and change nothing in FriendMgr; no result
// code is looked at.
void FriendNetMsgMgr::HandleFriendAgreeNotify(CSMsgResult r, const net::CSPkg* p) { (void)FriendBody(r, p, "CSNotifyAgreeFriend", &net::CSPkgBody::NotifyAgreeFriend); }
void FriendNetMsgMgr::HandleFriendDefuseNotify(CSMsgResult r, const net::CSPkg* p) { (void)FriendBody(r, p, "CSNotifyRefuseFriend", &net::CSPkgBody::NotifyRefuseFriend); }
void FriendNetMsgMgr::HandleFriendSendTiLiNotifyRes(CSMsgResult r, const net::CSPkg* p) { (void)FriendBody(r, p, "CSFriendTiLiNotify", &net::CSPkgBody::FriendTiLiNotify); }

void FriendNetMsgMgr::Init() {
    // A second call returns here, so the commands are registered once however often Init is
    // called.
    if (m_registered) return;
    m_registered = true;
    GameClient& client = GameClient::Instance();
    // Answers to search, apply, block and gift requests are not listed, because SendWithAnswer
    // brings their handlers along.
    client.RegCmdHandle(netMacros::CS_CMD_FRIEND_DATA_RES, CSMsgDelegate::Function(&HandleFriendDataRes));
    client.RegCmdHandle(netMacros::CS_CMD_FRIEND_RECOMMEND_RES, CSMsgDelegate::Function(&HandleFriendReCommendReq));
    client.RegCmdHandle(netMacros::CS_CMD_FRIEND_APPLY_LIST_RES, CSMsgDelegate::Function(&HandleFriendApplyListReq));
    client.RegCmdHandle(netMacros::CS_CMD_QUERY_BLACK_LIST_DATA_RES, CSMsgDelegate::Function(&HandleFriendBlackListReq));
    client.RegCmdHandle(netMacros::CS_CMD_NOTIFY_AGREE_FRIEND, CSMsgDelegate::Function(&HandleFriendAgreeNotify));
    client.RegCmdHandle(netMacros::CS_CMD_NOTIFY_REFUSE_FRIEND, CSMsgDelegate::Function(&HandleFriendDefuseNotify));
    client.RegCmdHandle(netMacros::CS_CMD_FRIEND_DEL_RES, CSMsgDelegate::Function(&HandleFriendDelReq));
    client.RegCmdHandle(netMacros::CS_CMD_FRIEND_TILI_LIST_RES, CSMsgDelegate::Function(&HandleFriendTiliListRes));
    client.RegCmdHandle(netMacros::CS_CMD_FRIEND_TILI_NOTIFY, CSMsgDelegate::Function(&HandleFriendSendTiLiNotifyRes));
}

void FriendNetMsgMgr::HandleFriendDataRes(CSMsgResult r, const net::CSPkg* p) {
    if (const auto* res = FriendBody(r, p, "CSFriendDataRes", &net::CSPkgBody::FriendDataRes)) FriendMgr::Instance().UpdateFriendData(*res);
}

// The recommendation's result is not looked at.
void FriendNetMsgMgr::HandleFriendReCommendReq(CSMsgResult r, const net::CSPkg* p) {
    if (const auto* res = FriendBody(r, p, "CSFriendRecommendRes", &net::CSPkgBody::FriendRecommendRes))
        FriendMgr::Instance().UpdateFriendReCommend(*res);
}

void FriendNetMsgMgr::HandleFriendApplyListReq(CSMsgResult r, const net::CSPkg* p) {
    if (const auto* res = FriendBody(r, p, "CSFriendApplyListRes", &net::CSPkgBody::FriendApplyListRes))
        FriendMgr::Instance().UpdateFriendApplyList(*res);
}

void FriendNetMsgMgr::HandleFriendBlackListReq(CSMsgResult r, const net::CSPkg* p) {
    if (const auto* res = FriendBody(r, p, "CSQueryBlackListDataRes", &net::CSPkgBody::QueryBlackListDataRes))
        FriendMgr::Instance().UpdateFriendBlackList(*res);
}

void FriendNetMsgMgr::HandleFriendDelReq(CSMsgResult r, const net::CSPkg* p) {
    // A refused deletion ends here, after its tip. On success the interface is told, but
    // FriendMgr's list is not changed in this handler.
    if (FriendAnswer(r, p, "CSFriendDelRes", &net::CSPkgBody::FriendDelRes) == nullptr) return;
    TipText(kTextFriendDeleted);
    if (IFriendUI* e = GameEvent::Get<IFriendUI>()) e->FriendDelSuccess();
}

void FriendNetMsgMgr::HandleFriendTiliListRes(CSMsgResult r, const net::CSPkg* p) {
    if (const auto* res = FriendBody(r, p, "CSFriendTiLiListRes", &net::CSPkgBody::FriendTiLiListRes))
        FriendMgr::Instance().UpdateFriendTiLiList(*res);
}

void FriendNetMsgMgr::FriendDataReq() {
    SendPush(netMacros::CS_CMD_FRIEND_DATA_REQ, [](net::CSPkgBody& b) { b.FriendDataReq()->Reserve = 0; });
}
void FriendNetMsgMgr::FriendApplyListReq() { SendPush(netMacros::CS_CMD_FRIEND_APPLY_LIST_REQ); }
void FriendNetMsgMgr::FriendBlackListReq() { SendPush(netMacros::CS_CMD_QUERY_BLACK_LIST_DATA_REQ); }
void FriendNetMsgMgr::FriendTiLiListReq() { SendPush(netMacros::CS_CMD_FRIEND_TILI_LIST_REQ); }
void FriendNetMsgMgr::FriendReCommendReq() { SendPush(netMacros::CS_CMD_FRIEND_RECOMMEND_REQ); }

// The answer comes to HandleFriendDelReq through the registration in Init, so the tip and the
// success event wait for the server.
void FriendNetMsgMgr::FriendDelReq(uint64_t roleId) {
    SendPush(netMacros::CS_CMD_FRIEND_DEL_REQ, [roleId](net::CSPkgBody& b) { b.FriendDelReq()->DelRoleID = roleId; });
}

void FriendNetMsgMgr::FriendSearchReq(const std::string& serchName) {
    // Cutting here makes the name fit the limit without a broken last character. The lambda can
    // hold it by reference because SendWithAnswer calls fill before it returns.
    const std::string name = CutToBytes(serchName, kMaxSearchNameBytes);
    SendWithAnswer(netMacros::CS_CMD_FRIEND_SEARCH_REQ, netMacros::CS_CMD_FRIEND_SEARCH_RES, &HandleFriendSearchRes,
                   [&name](net::CSPkgBody& b) { b.FriendSearchReq()->Name = name; });
}

void FriendNetMsgMgr::FriendAddReq(uint64_t roleId) {
    SendWithAnswer(netMacros::CS_CMD_FRIEND_APPLY_REQ, netMacros::CS_CMD_FRIEND_APPLY_RES, &HandleFriendAddReqRes,
                   [roleId](net::CSPkgBody& b) { b.FriendApplyReq()->ApplyRoleID = roleId; });
}

void FriendNetMsgMgr::HandleFriendAddReq(uint64_t roleId, int32_t proType) {
    SendWithAnswer(netMacros::CS_CMD_FRIEND_APPLY_PROC_REQ, netMacros::CS_CMD_FRIEND_APPLY_PROC_RES, &HandleFriendAddRes,
                   [roleId, proType](net::CSPkgBody& b) {
                       b.FriendApplyProcReq()->RoleID = roleId;
                       // The value is read back as an ApplyProcEnum in the answer. The cast keeps
                       // the low 8 bits, so 256 would be sent as 0.
                       b.FriendApplyProcReq()->Proc = static_cast<uint8_t>(proType);
                   });
}

void FriendNetMsgMgr::SetFriendBlackReq(uint64_t roleID) {
    SendWithAnswer(netMacros::CS_CMD_ADD_BLACK_LIST_REQ, netMacros::CS_CMD_ADD_BLACK_LIST_RES, &HandleSetFriendBlackReq,
                   [roleID](net::CSPkgBody& b) { b.AddBlackListReq()->RoleID = roleID; });
}

void FriendNetMsgMgr::FriendDelBlackReq(uint64_t roleId) {
    SendWithAnswer(netMacros::CS_CMD_DEL_BLACK_LIST_REQ, netMacros::CS_CMD_DEL_BLACK_LIST_RES, &HandleFriendDelBlackRes,
                   [roleId](net::CSPkgBody& b) { b.DelBlackListReq()->RoleID = roleId; });
}

void FriendNetMsgMgr::FriendSendTiliReq(uint64_t roleID, bool yijian) {
    SendWithAnswer(netMacros::CS_CMD_FRIEND_SEND_TILI_REQ, netMacros::CS_CMD_FRIEND_SEND_TILI_RES, &HandleFriendSendTiliRes,
                   [roleID, yijian](net::CSPkgBody& b) {
                       b.FriendSendTiLiReq()->RoleID = roleID;
                       // The flag goes out as 1 or 0, and the role id is sent along in both cases.
                       b.FriendSendTiLiReq()->IsOneClick = yijian ? 1 : 0;
                   });
}

void FriendNetMsgMgr::FriendGetTiliReq(uint64_t roleId, bool onekey) {
    SendWithAnswer(netMacros::CS_CMD_FRIEND_GET_TILI_REQ, netMacros::CS_CMD_FRIEND_GET_TILI_RES, &HandleFriendGetTiliRes,
                   [roleId, onekey](net::CSPkgBody& b) {
                       b.FriendGetTiLiReq()->RoleID = roleId;
                       b.FriendGetTiLiReq()->IsOneClick = onekey ? 1 : 0;
                   });
}

}  // namespace KyvGame
