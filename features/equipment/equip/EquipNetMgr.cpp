/*
 * Sends the equipment requests to the server and turns the answers into tips, sounds, windows and
 * UI events. A request method builds a package, fills its body and passes it to one shared send
 * helper with the answer command and a free handler function. The handlers take the typed body out
 * through a second helper, stop when there is none, and otherwise react to the result. None of
 * them writes equipment state: here that changes only when the notification registered in Init is
 * handed to the data module, so Init has to run first.
 */
#include "features/equipment/equip/EquipNetMgr.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include "config/mgr/ItemConfigMgr.h"
#include "config/schema/Item.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/app/DLogger.h"
#include "core/services/CoreHooks.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/WukUtil.h"
#include "features/equipment/equip/EquipGrowPages.h"
#include "features/equipment/equip/EquipDataMgr.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/EquipmentTreasure.h"
#include "protocol/schema/catalogue.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "session/player/PlayerDataHooks.h"
#include "session/player/SessionNetUtil.h"
#include "ui/common/CommonWidgetHooks.h"
#include "ui/common/ItemTipsUI.h"

namespace KyvGame {

using net::netMacros;

namespace {

// Gives the handlers the typed answer body, or null both for a reported error and for a package
// without a body, so one null test covers the two. The accessor comes in as a member pointer,
// which lets one template serve every message type used here.
template <class R>
const R* EquipBody(CSMsgResult result, const net::CSPkg* pkg, std::string_view typeName, R* (net::CSPkgBody::*member)() const) {
    if (WukUtil::CheckHaveError(result, pkg, typeName)) return nullptr;
    // The error check has to come before this line, because pkg is dereferenced here with no null
    // test of its own.
    return pkg->Body ? (pkg->Body.get()->*member)() : nullptr;
}

// The body must be filled before this call. The handler is a plain function without access to the
// manager, so what it needs has to come from the package or from global services.
void SendEquip(net::CSPkg& pkg, int32_t resCmd, void (*handler)(CSMsgResult, const net::CSPkg*)) {
    GameClient::Instance().SendCSMsg(pkg, resCmd, CSMsgDelegate::Function(handler), true);
}

// The new level is not read from the answer; the event only signals that the upgrade went through.
// A true from ShowResultTip ends the handler, so a refused upgrade raises no event.
void OnPosUpLevelRes(CSMsgResult result, const net::CSPkg* pkg) {
    const auto* res = EquipBody(result, pkg, "CSEquipPosUpLevelRes", &net::CSPkgBody::EquipPosUpLevelRes);
    if (res == nullptr || ShowResultTip(res->Result)) return;
    if (auto* ui = GameEvent::Get<IEquipUI>()) ui->OnEquipGrowUpSuc();
}

void OnPosUpCuiLianRes(CSMsgResult result, const net::CSPkg* pkg) {
    const auto* res = EquipBody(result, pkg, "CSEquipPosUpCuiLianLevelRes", &net::CSPkgBody::EquipPosUpCuiLianLevelRes);
    if (res == nullptr || ShowResultTip(res->Result)) return;
    // An accepted attempt can still gain nothing, and only the two levels tell. Old 3 and new 3
    // shows the failure tip and reports false; 3 to 4 opens the result window and reports true; 4
    // to 3 does neither.
    if (res->OldPosCuiLianLevel == res->NewPosCuiLianLevel) {
        CoreHooks::ShowTip(G::R(EquipNetMgr::kCuiLianFailText));
        if (auto* ui = GameEvent::Get<IEquipUI>()) ui->OnEquipCuiLianResult(false);
    } else if (res->NewPosCuiLianLevel > res->OldPosCuiLianLevel) {
        // The window gets a shared copy of its own, so it does not depend on how long the package
        // lives.
        auto copy = std::make_shared<net::CSEquipPosUpCuiLianLevelRes>();
        res->CopyTo(*copy);
        EquipCuiLianTipsUI::Show(copy);
        if (auto* ui = GameEvent::Get<IEquipUI>()) ui->OnEquipCuiLianResult(true);
    }
}

void OnDecomposeRes(CSMsgResult result, const net::CSPkg* pkg) {
    const auto* res = EquipBody(result, pkg, "CSEquipDecomposeRes", &net::CSPkgBody::EquipDecomposeRes);
    if (res == nullptr || ShowResultTip(res->Result)) return;
    // Copied for the same reason as the tempering result: the reward window receives a shared list
    // that is independent of the package.
    auto list = std::make_shared<net::CSBootyAwardList>();
    res->BootyAwardList.CopyTo(*list);
    if (auto* e = GameEvent::Get<ICommUI>()) e->ShowGetRewardUI(list, false, true, true);
}

void OnWearRes(CSMsgResult result, const net::CSPkg* pkg) {
    const auto* res = EquipBody(result, pkg, "CSEquipWearRes", &net::CSPkgBody::EquipWearRes);
    if (res != nullptr && !ShowResultTip(res->Result)) CommonWidgetHooks::PlayUISound(EquipNetMgr::kSoundWear);
}

void OnOneKeyWearRes(CSMsgResult result, const net::CSPkg* pkg) {
    const auto* res = EquipBody(result, pkg, "CSEquipOneKeyWearRes", &net::CSPkgBody::EquipOneKeyWearRes);
    if (res != nullptr && !ShowResultTip(res->Result)) CommonWidgetHooks::PlayUISound(EquipNetMgr::kSoundWear);
}

// Unlike the other handlers, this one looks at Ret itself before any result tip is shown, because
// a shortage of currency gets its own reaction instead of the general tip.
void OnOneKeyUpPosLevelRes(CSMsgResult result, const net::CSPkg* pkg) {
    const auto* res = EquipBody(result, pkg, "CSEquipOneKeyUpPosLevelRes", &net::CSPkgBody::EquipOneKeyUpPosLevelRes);
    if (res == nullptr) return;
    if (res->Result.Ret == 0) {
        auto copy = std::make_shared<net::CSEquipOneKeyUpPosLevelRes>();
        res->CopyTo(*copy);
        if (auto* ui = GameEvent::Get<IEquipUI>()) ui->OnOneKeyEquipGrowUpSuc(copy);
        return;
    }
    if (res->LackCurrencyType == EquipNetMgr::kLackJingTie) {
        const ResDef::CurrencyTypeConfig* cfg = ItemConfigMgr::Instance().GetCurrencyTypeCfg(EquipNetMgr::kLackJingTie);
        if (cfg == nullptr) return;
        CoreHooks::ShowTip(cfg->NotEnoughTip);
        const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
        // Without player data the owned amount is passed as 0, so the source tips still open.
        GetItemTipsUI::Open(cfg->ItemId, player ? static_cast<int32_t>(player->GetMoney(EquipNetMgr::kLackJingTie)) : 0, nullptr);
    } else if (res->LackCurrencyType == EquipNetMgr::kLackGold) {
        // The quick-buy hook may be unset; then a shortage of gold passes without any reaction.
        if (PlayerDataHooks::OpenGoldQuickBuy) PlayerDataHooks::OpenGoldQuickBuy();
    } else {
        // Refused for another reason (every slot at its cap): the player is told why.
        ShowResultTip(res->Result);
    }
}

}  // namespace

void EquipNetMgr::Init() {
    EquipDataMgr::Instance().Init();
    // The data module is started on each call, while this flag keeps the command handler from
    // being registered a second time.
    if (m_registered) return;
    m_registered = true;
    GameClient::Instance().RegCmdHandle(netMacros::CS_EQUIP_DATA_NOTIFY, CSMsgDelegate::Method(this, &EquipNetMgr::NotifyEquipData));
}

void EquipNetMgr::OnRoleLogout() { EquipDataMgr::Instance().OnRoleLogout(); }

bool EquipNetMgr::HoldsRoleData() const { return EquipDataMgr::Instance().HoldsRoleData(); }

void EquipNetMgr::NotifyEquipData(CSMsgResult result, const net::CSPkg* pkg) {
    // On an error or an empty body the data module is not called, so the last known state stays in
    // place.
    if (const auto* n = EquipBody(result, pkg, "CSEquipDataNotify", &net::CSPkgBody::EquipDataNotify))
        EquipDataMgr::Instance().UpdateEquipData(*n);
}

void EquipNetMgr::EquipPosUpLevelReq(uint32_t profession, uint32_t equipPosType) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_EQUIP_POS_UP_LEVEL_REQ);
    if (!pkg) return;
    // Profession and slot type travel as one byte each, so the values must lie within 0 to 255.
    pkg->Body->EquipPosUpLevelReq()->EquipHeroType = static_cast<uint8_t>(profession);
    pkg->Body->EquipPosUpLevelReq()->EquipPosType = static_cast<uint8_t>(equipPosType);
    SendEquip(*pkg, netMacros::CS_EQUIP_POS_UP_LEVEL_RES, &OnPosUpLevelRes);
}

void EquipNetMgr::EquipPosUpCuilianLevelReq(uint32_t profession, uint32_t equipPosType) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_EQUIP_POS_UP_CUILIAN_LEVEL_REQ);
    if (!pkg) return;
    pkg->Body->EquipPosUpCuiLianLevelReq()->EquipHeroType = static_cast<uint8_t>(profession);
    pkg->Body->EquipPosUpCuiLianLevelReq()->EquipPosType = static_cast<uint8_t>(equipPosType);
    SendEquip(*pkg, netMacros::CS_EQUIP_POS_UP_CUILIAN_LEVEL_RES, &OnPosUpCuiLianRes);
}

void EquipNetMgr::EquipDecomposeReq(const std::vector<uint32_t>& decomposeList) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_EQUIP_DECOMPOSE_REQ);
    if (!pkg) return;
    net::CSEquipDecomposeReq& req = *pkg->Body->EquipDecomposeReq();
    // The request has a fixed number of places, and GIDs beyond them are dropped with a warning.
    // With 512 places and 600 GIDs, 512 are sent and 88 remain for the caller to ask for again.
    const size_t n = std::min(decomposeList.size(), req.EquipGIDList.size());
    if (n < decomposeList.size()) DLogger::Warning("equipment decompose: {0} items asked, the first {1} sent", decomposeList.size(), n);
    // The count has to match the number of places filled below, as the array itself keeps its
    // fixed size.
    req.EquipCnt = static_cast<int32_t>(n);
    for (size_t i = 0; i < n; ++i) req.EquipGIDList[i] = decomposeList[i];
    SendEquip(*pkg, netMacros::CS_EQUIP_DECOMPOSE_RES, &OnDecomposeRes);
}

void EquipNetMgr::EquipWearReq(uint32_t equipGID) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_EQUIP_WEAR_REQ);
    if (!pkg) return;
    // The GID alone names the piece; neither profession nor slot is sent with it.
    pkg->Body->EquipWearReq()->EquipGID = equipGID;
    SendEquip(*pkg, netMacros::CS_EQUIP_WEAR_RES, &OnWearRes);
}

void EquipNetMgr::EquipOneKeyWearReq(int32_t profession) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_EQUIP_ONE_KEY_WEAR_REQ);
    if (!pkg) return;
    pkg->Body->EquipOneKeyWearReq()->EquipHeroType = static_cast<uint8_t>(profession);
    SendEquip(*pkg, netMacros::CS_EQUIP_ONE_KEY_WEAR_RES, &OnOneKeyWearRes);
}

void EquipNetMgr::EquipOneKeyUpPosLevelReq(int32_t profession) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_EQUIP_ONE_KEY_UP_POS_LEVEL_REQ);
    if (!pkg) return;
    // Only the profession is sent. Which slots rise is not chosen here, and the answer is passed
    // on whole to the UI.
    pkg->Body->EquipOneKeyUpPosLevelReq()->EquipHeroType = static_cast<uint8_t>(profession);
    SendEquip(*pkg, netMacros::CS_EQUIP_ONE_KEY_UP_POS_LEVEL_RES, &OnOneKeyUpPosLevelRes);
}

}  // namespace KyvGame
