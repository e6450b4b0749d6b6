/*
 * Sends the badge requests and handles what comes back. A request method builds a package, fills
 * in its fields and sends it with the answer command and a free handler function; nothing is
 * changed locally at that point. The handlers pass their answer through one shared check, which
 * deals with errors and refusals, and then show a tip or reward or raise a UI event. Badge state
 * lives in BadgeDataMgr, which is fed by the notification handler, so Init must have run before
 * notifications can reach it.
 */
#include "features/badges/BadgeNetMgr.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include "core/app/DLogger.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/services/CoreHooks.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/WukUtil.h"
#include "features/badges/BadgeDataMgr.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Badge.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/player/SessionNetUtil.h"

namespace KyvGame {

using net::netMacros;

namespace {

// Returns the typed answer, or null when there is nothing more to do. The checks run in order: the
// delivery result, the presence of a body and of the expected member, then the server's result
// code, for which ShowResultTip returns true on a refusal. On null a handler just returns, since
// the failure has been dealt with here. The pointer refers into pkg, so it must not be kept beyond
// the handler.
template <class R>
const R* BadgeAnswer(CSMsgResult result, const net::CSPkg* pkg, std::string_view typeName, R* (net::CSPkgBody::*member)() const) {
    if (WukUtil::CheckHaveError(result, pkg, typeName)) return nullptr;
    // The accessor is passed as a member pointer, which lets one function serve the different
    // answer types; the body must be tested before it is called.
    const R* res = pkg->Body ? (pkg->Body.get()->*member)() : nullptr;
    if (res == nullptr || ShowResultTip(res->Result)) return nullptr;
    return res;
}

// Handlers are plain functions without captured state, so no window or other object has to stay
// alive until the answer comes.
void SendBadge(net::CSPkg& pkg, int32_t resCmd, void (*handler)(CSMsgResult, const net::CSPkg*)) {
    GameClient::Instance().SendCSMsg(pkg, resCmd, CSMsgDelegate::Function(handler), true);
}

// Copies the awards into a list of its own, held by a shared pointer, so what the reward window
// gets does not point into the answer package.
void ShowBadgeReward(const net::CSBootyAwardList& awards) {
    auto list = std::make_shared<net::CSBootyAwardList>();
    awards.CopyTo(*list);
    if (auto* e = GameEvent::Get<ICommUI>()) e->ShowGetRewardUI(list, false, true, true);
}

// Wear, unwear, swap, lock and unlock: the notification carries the change.
#define BADGE_PLAIN_HANDLER(name, type, member) \
    void name(CSMsgResult r, const net::CSPkg* p) { (void)BadgeAnswer(r, p, #type, &net::CSPkgBody::member); }
// The result is discarded, but the call is still needed: it is what shows the error or the
// refusal's tip.
BADGE_PLAIN_HANDLER(OnWearRes, CSWearHuiZhangRes, WearHuiZhangRes)
BADGE_PLAIN_HANDLER(OnUnWearRes, CSUnWearHuiZhangRes, UnWearHuiZhangRes)
BADGE_PLAIN_HANDLER(OnSwapRes, CSSwapHuiZhangRes, SwapHuiZhangRes)
BADGE_PLAIN_HANDLER(OnLockRes, CSLockHuiZhangRes, LockHuiZhangRes)
BADGE_PLAIN_HANDLER(OnUnLockRes, CSUnLockHuiZhangRes, UnLockHuiZhangRes)
#undef BADGE_PLAIN_HANDLER

void OnRecastRes(CSMsgResult r, const net::CSPkg* p) {
    // Only success is announced here. The offered schemes are not read from this answer.
    if (BadgeAnswer(r, p, "CSRecastHuiZhangRes", &net::CSPkgBody::RecastHuiZhangRes) == nullptr) return;
    CoreHooks::ShowTip(G::R(BadgeNetMgr::kTextRecastDone));
    if (auto* e = GameEvent::Get<IBadgeUI>()) e->OnRecastSuccess();
}

void OnRecastConfirmRes(CSMsgResult r, const net::CSPkg* p) {
    const auto* res = BadgeAnswer(r, p, "CSRecastHuiZhangConfirmRes", &net::CSPkgBody::RecastHuiZhangConfirmRes);
    if (res == nullptr) return;
    CoreHooks::ShowTip(G::R(BadgeNetMgr::kTextSchemeKept));
    // Uses the GID from the answer, so the right recast is dropped even if another request was
    // made meanwhile. A refusal has returned above and leaves the schemes pending.
    BadgeDataMgr::Instance().DeleteRecastData(res->ItemGID);
}

void OnDecomposeRes(CSMsgResult r, const net::CSPkg* p) {
    const auto* res = BadgeAnswer(r, p, "CSHuiZhangDecomposeRes", &net::CSPkgBody::HuiZhangDecomposeRes);
    if (res == nullptr) return;
    // The event is raised before the reward window is requested. Without a listener interface the
    // event is skipped, but the reward still shows.
    if (auto* e = GameEvent::Get<IBadgeUI>()) e->OnDecomposeSuccess();
    ShowBadgeReward(res->BootyAwardList);
}

void OnComposeRes(CSMsgResult r, const net::CSPkg* p) {
    if (const auto* res = BadgeAnswer(r, p, "CSHuiZhangItemComposeRes", &net::CSPkgBody::HuiZhangItemComposeRes))
        ShowBadgeReward(res->BootyAwardList);
}

}  // namespace

void BadgeNetMgr::Init() {
    BadgeDataMgr::Instance().Init();
    // The data manager is initialised on each call, the handler only on the first. A second Init
    // thus stops here and does not register the notification twice. Logout leaves the flag set,
    // because the registration belongs to the process and not to the role.
    if (m_registered) return;
    m_registered = true;
    GameClient::Instance().RegCmdHandle(netMacros::CS_HUIZHANG_DATA_NOTIFY, CSMsgDelegate::Method(this, &BadgeNetMgr::NotifyHuiZhangData));
}

void BadgeNetMgr::OnRoleLogout() { BadgeDataMgr::Instance().OnRoleLogout(); }

bool BadgeNetMgr::HoldsRoleData() const { return BadgeDataMgr::Instance().HoldsRoleData(); }

void BadgeNetMgr::NotifyHuiZhangData(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSHuiZhangDataNotify")) return;
    // A package without a body or without this member is ignored and leaves the badge data as it
    // was.
    if (const net::CSHuiZhangDataNotify* n = pkg->Body ? pkg->Body->HuiZhangDataNotify() : nullptr) BadgeDataMgr::Instance().UpdateBadgeData(*n);
}

void BadgeNetMgr::WearHuiZhangReq(uint32_t heroType, uint32_t itemGID) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_WEAR_HUIZHANG_REQ);
    if (!pkg) return;
    // The hero type travels as a single byte, so callers must keep it within 0 to 255. The same
    // holds for both types in a swap.
    pkg->Body->WearHuiZhangReq()->HeroType = static_cast<uint8_t>(heroType);
    pkg->Body->WearHuiZhangReq()->ItemGID = itemGID;
    SendBadge(*pkg, netMacros::CS_WEAR_HUIZHANG_RES, &OnWearRes);
}

void BadgeNetMgr::UnWearHuiZhangReq(uint32_t ItemGID) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_UNWEAR_HUIZHANG_REQ);
    if (!pkg) return;
    pkg->Body->UnWearHuiZhangReq()->ItemGID = ItemGID;
    SendBadge(*pkg, netMacros::CS_UNWEAR_HUIZHANG_RES, &OnUnWearRes);
}

void BadgeNetMgr::SwapHuiZhangReq(uint32_t heroType1, uint32_t heroType2) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_SWAP_HUIZHANG_REQ);
    if (!pkg) return;
    pkg->Body->SwapHuiZhangReq()->HeroType1 = static_cast<uint8_t>(heroType1);
    pkg->Body->SwapHuiZhangReq()->HeroType2 = static_cast<uint8_t>(heroType2);
    SendBadge(*pkg, netMacros::CS_SWAP_HUIZHANG_RES, &OnSwapRes);
}

void BadgeNetMgr::RecastBadgeReq(uint32_t itemGid) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_RECAST_HUIZHANG_REQ);
    if (!pkg) return;
    pkg->Body->RecastHuiZhangReq()->ItemGID = itemGid;
    SendBadge(*pkg, netMacros::CS_RECAST_HUIZHANG_RES, &OnRecastRes);
}

void BadgeNetMgr::RecastBadgeConfirmReq(uint32_t itemGid, int32_t index) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_RECAST_HUIZHANG_CONFIRM_REQ);
    if (!pkg) return;
    pkg->Body->RecastHuiZhangConfirmReq()->ItemGID = itemGid;
    // The index is zero-based and picks one of the offered schemes: 0 for the first, 1 for the
    // second. It is sent unchecked, so the server decides whether it is valid.
    pkg->Body->RecastHuiZhangConfirmReq()->Index = index;
    SendBadge(*pkg, netMacros::CS_RECAST_HUIZHANG_CONFIRM_RES, &OnRecastConfirmRes);
}

void BadgeNetMgr::DecomposeBadgeReq(const std::vector<uint32_t>& gidLst) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_HUIZHANG_DECOMPOSE_REQ);
    if (!pkg) return;
    net::CSHuiZhangDecomposeReq& req = *pkg->Body->HuiZhangDecomposeReq();
    // The count is bound by the picked list, the array in the message and kMaxDecompose, so the
    // copy below cannot overrun either side. With 300 picked and room for 256, n is 256 and the
    // last 44 are left out with a warning. An empty list gives 0 and is still sent.
    const size_t n = std::min({gidLst.size(), req.DecomposeGIDList.size(), kMaxDecompose});
    if (n < gidLst.size()) DLogger::Warning("badge decompose: {0} picked, the first {1} are sent", gidLst.size(), n);
    // The array has a fixed size, so this count is what tells the server how many of its entries
    // are meant.
    req.DecomposeCnt = static_cast<int32_t>(n);
    for (size_t i = 0; i < n; ++i) req.DecomposeGIDList[i] = gidLst[i];
    SendBadge(*pkg, netMacros::CS_HUIZHANG_DECOMPOSE_RES, &OnDecomposeRes);
}

void BadgeNetMgr::BadgeLockReq(uint32_t itemGID) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_LOCK_HUIZHANG_REQ);
    if (!pkg) return;
    pkg->Body->LockHuiZhangReq()->ItemGID = itemGID;
    SendBadge(*pkg, netMacros::CS_LOCK_HUIZHANG_RES, &OnLockRes);
}

void BadgeNetMgr::BadgeUnLockReq(uint32_t itemGID) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_UNLOCK_HUIZHANG_REQ);
    if (!pkg) return;
    pkg->Body->UnLockHuiZhangReq()->ItemGID = itemGID;
    SendBadge(*pkg, netMacros::CS_UNLOCK_HUIZHANG_RES, &OnUnLockRes);
}

void BadgeNetMgr::BadgeItemComposeReq(int32_t itemID) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_HUIZHANG_ITEM_COMPOSE_REQ);
    if (!pkg) return;
    pkg->Body->HuiZhangItemComposeReq()->ItemID = itemID;
    SendBadge(*pkg, netMacros::CS_HUIZHANG_ITEM_COMPOSE_RES, &OnComposeRes);
}

}  // namespace KyvGame
