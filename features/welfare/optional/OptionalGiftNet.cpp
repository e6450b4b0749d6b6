// The optional gift's pushes and its change request, and the money tree's pushes: members of the
// welfare door to the server.
#include <string_view>

#include "core/util/WukUtil.h"
#include "features/shop/ShopUtil.h"
#include "features/welfare/core/WelfareDataMgr.h"
#include "features/welfare/core/WelfareNetMgr.h"
#include "features/welfare/optional/OptionalGiftDataMgr.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/FestivalPassWordBag.h"
#include "protocol/schema/MailMission.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/player/SessionNetUtil.h"

namespace KyvGame {

using net::netMacros;

namespace {

// The member of a package that passed the common check; null otherwise.
template <class R>
const R* OptionalGiftBody(CSMsgResult result, const net::CSPkg* pkg, std::string_view typeName, R* (net::CSPkgBody::*member)() const) {
    // The error check stands first so that Body is read only from a package that passed it. The
    // result points into the package and is not owned by the caller.
    if (WukUtil::CheckHaveError(result, pkg, typeName) || !pkg->Body) return nullptr;
    return (pkg->Body.get()->*member)();
}

}  // namespace

void WelfareNetMgr::NotifyMoneyTreeCfgs(CSMsgResult result, const net::CSPkg* pkg) {
    // On a failed package the body is null and the stored configuration stays as it was.
    if (const auto* b = OptionalGiftBody(result, pkg, "CSMoneyTreeConfigNotify", &net::CSPkgBody::MoneyTreeConfigNotify))
        WelfareDataMgr::Instance().MoneyTreeData.UpdateMoneyTreeCfgs(*b);
}

void WelfareNetMgr::NotifyMoneyTreeData(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* b = OptionalGiftBody(result, pkg, "CSMoneyTreeDataNotify", &net::CSPkgBody::MoneyTreeDataNotify))
        WelfareDataMgr::Instance().MoneyTreeData.UpdateMoneyTreeData(*b);
}

void WelfareNetMgr::OnNotifyOptionalCfg(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* b = OptionalGiftBody(result, pkg, "CSNotifyCustomBagConfig", &net::CSPkgBody::NotifyCustomBagConfig))
        OptionalGiftDataMgr::Instance().UpdateOptionalCfg(*b);
}

void WelfareNetMgr::OnNotifyOptionalData(CSMsgResult result, const net::CSPkg* pkg) {
    const auto* b = OptionalGiftBody(result, pkg, "CSCustomBagDataRes", &net::CSPkgBody::CustomBagDataRes);
    // The null test has to come first, as the tip reads the body's own Result. When ShowResultTip
    // returns true the push is dropped, so the buy states already stored stay in place.
    if (b == nullptr || ShowResultTip(b->Result)) return;
    OptionalGiftDataMgr::Instance().UpdateOptionalData(*b);
}

void WelfareNetMgr::OnNotifyCustomBagBuySuccAward(CSMsgResult result, const net::CSPkg* pkg) {
    const auto* b = OptionalGiftBody(result, pkg, "CSNotifyCustomBagBuySuccAward", &net::CSPkgBody::NotifyCustomBagBuySuccAward);
    // Shows the awards of a purchase and leaves the store alone; bought counts and choices change
    // through OnNotifyOptionalData.
    if (b == nullptr || ShowResultTip(b->Result)) return;
    ShopUi::ShowReward(b->BootyAwardList);
}

// Asks the server to put one candidate into one choice slot. Picking booty 101 for box 11 of pack
// 7 sends BagID 7, ItemBoxID 11 and BootyID 101, with the box type as the caller read it from the
// definition. Nothing is stored here, so a refusal needs no undoing.
void WelfareNetMgr::SendChangeCustomGiftReq(uint32_t giftId, uint32_t itemBoxId, int32_t ItemBoxType, uint32_t BootyId) {
    auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_CHANGE_CUSTOM_BAG_REQ);
    if (!pkg) return;
    net::CSChangeCustomBagReq* req = pkg->Body->ChangeCustomBagReq();
    req->BagID = giftId;
    req->ItemBoxID = itemBoxId;
    req->ItemBoxType = ItemBoxType;
    req->BootyID = BootyId;
    // The answer is awaited under the RES command, not the REQ one used to build the message, and
    // goes to OnChangeCustomGiftRes.
    GameClient::Instance().SendCSMsg(*pkg, netMacros::CS_CMD_CHANGE_CUSTOM_BAG_RES, CSMsgDelegate::Function(&WelfareNetMgr::OnChangeCustomGiftRes), true);
}

// A success changes nothing: the choice arrives with the next buy-state push.
void WelfareNetMgr::OnChangeCustomGiftRes(CSMsgResult result, const net::CSPkg* pkg) {
    // A package that failed the common check has no body, so its Result is not read.
    if (const auto* b = OptionalGiftBody(result, pkg, "CSChangeCustomBagRes", &net::CSPkgBody::ChangeCustomBagRes)) ShowResultTip(b->Result);
}

}  // namespace KyvGame
