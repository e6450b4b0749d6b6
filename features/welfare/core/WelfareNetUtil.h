#pragma once

// The welfare net modules' common steps: the checked body of a package, the award answer (the
// refusal's tip, else the reward popup), a send with its answer handler and the waiting overlay, a send
// that awaits nothing, and the registration of a stateless push handler; and the stores'
// deep copy.

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/util/CSMsgResult.h"
#include "core/util/WukUtil.h"
#include "features/shop/ShopUtil.h"
#include "net/game/GameClient.h"
#include "protocol/package/CSPkg.h"
#include "session/player/SessionNetUtil.h"

namespace KyvGame::WelfareNet {

// The body of a checked package, or null (the check has shown its tip).
template <class R>
const R* Body(CSMsgResult result, const net::CSPkg* pkg, std::string_view typeName, R* (net::CSPkgBody::*member)() const) {
    if (WukUtil::CheckHaveError(result, pkg, typeName)) return nullptr;
    return pkg->Body ? (pkg->Body.get()->*member)() : nullptr;
}

// Transport check, the refusal's tip, else the reward popup of the list.
template <class R, class L>
void AwardAnswer(CSMsgResult result, const net::CSPkg* pkg, std::string_view typeName, R* (net::CSPkgBody::*member)() const,
                 L R::*list) {
    const R* body = Body(result, pkg, typeName, member);
    if (body == nullptr || ShowResultTip(body->Result)) return;
    ShopUi::ShowReward(body->*list);
}

inline void SendWithAnswer(net::CSPkg& pkg, int32_t resCmd, void (*handler)(CSMsgResult, const net::CSPkg*)) {
    GameClient::Instance().SendCSMsg(pkg, resCmd, CSMsgDelegate::Function(handler), true);
}

// Awaits nothing (no pending slot, no overlay): the answer reaches the push handler of its command, and a
// send that fails is heard by no one.
inline void SendBare(net::CSPkg& pkg) { GameClient::Instance().SendCSMsg(pkg); }

// The stores' deep copy of a pushed record.
template <class T>
std::unique_ptr<T> CopyOf(const T& src) {
    auto out = std::make_unique<T>();
    src.CopyTo(*out);
    return out;
}

// A push handler without state.
inline void RegPush(int32_t cmd, void (*handler)(CSMsgResult, const net::CSPkg*)) {
    GameClient::Instance().RegCmdHandle(cmd, CSMsgDelegate::Function(handler));
}

}  // namespace KyvGame::WelfareNet
