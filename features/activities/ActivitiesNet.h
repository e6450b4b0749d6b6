#pragma once

// The activities' request helpers: the checked body of an answer or push, a request sent with its
// answer handler and the waiting overlay, and the usual claim answer (a tip, or the reward display).

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/util/CSMsgResult.h"
#include "core/util/WukUtil.h"
#include "features/shop/ShopUtil.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "protocol/package/CSPkg.h"
#include "session/player/SessionNetUtil.h"

namespace KyvGame::ActivitiesNet {

// The body of a checked package, or null (the check has logged the error).
template <class R>
const R* PassBody(CSMsgResult result, const net::CSPkg* pkg, std::string_view typeName, R* (net::CSPkgBody::*member)() const) {
    if (WukUtil::CheckHaveError(result, pkg, typeName)) return nullptr;
    return pkg->Body ? (pkg->Body.get()->*member)() : nullptr;
}

template <class Fill>
void SendPassReq(int32_t cmd, int32_t resCmd, void (*handler)(CSMsgResult, const net::CSPkg*), Fill&& fill) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(cmd);
    if (!pkg || !pkg->Body) return;
    fill(*pkg->Body);
    GameClient::Instance().SendCSMsg(*pkg, resCmd, CSMsgDelegate::Function(handler), true);
}

// A refusal shows its tip; otherwise the reward display of the list.
template <class R, class L>
void PassClaimAnswer(CSMsgResult result, const net::CSPkg* pkg, std::string_view typeName, R* (net::CSPkgBody::*member)() const,
                     L R::*list) {
    const R* body = PassBody(result, pkg, typeName, member);
    if (body == nullptr || ShowResultTip(body->Result)) return;
    ShopUi::ShowReward(body->*list);
}

}  // namespace KyvGame::ActivitiesNet
