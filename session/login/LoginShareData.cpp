/*
 * Sends the requests of the role-creation step, handles the answers for random names and creation,
 * and checks role names. A good creation answer reports the new role to the platform and then
 * sends the role login for the same id, so creation runs on into login without the caller.
 * Requests leave through one local helper that a hook can divert, and the answer delegates are
 * tied to m_owner. The name check stands apart from this traffic and needs only the text, the
 * language and one configured limit.
 */
#include "session/login/LoginShareData.h"

#include "config/mgr/ParamConfigMgr.h"
#include "core/events/EventOwner.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/services/BaseConfigInfo.h"
#include "core/services/CoreHooks.h"
#include "core/text/LocalizationManager.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/FormatArg.h"
#include "core/util/WukUtil.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "platform/DWukLib.h"
#include "platform/EventLogReport.h"
#include "platform/SDKLib.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/login/AccountAuthMgr.h"
#include "session/login/LoginHooks.h"
#include "session/login/LoginNotify.h"
#include "session/player/SessionNetUtil.h"

namespace KyvGame {

namespace {

using LoginNotify::Deal;

using net::netMacros;
using WukGame::PLATFORM_DEAL_TYPE;

constexpr int32_t kRoleNameMaxLenParam = 11;

// Gives 0 while no account is authenticated, so the reports still go out.
uint32_t Uin() {
    const auto& acc = AccountAuthMgr::Instance().CurrAuthAccount();
    return acc ? acc->uin : 0;
}

// With the hook set, handler and wait are dropped and the hook's return value is ignored, so a
// test has to call the answer handler itself.
void Send(net::CSPkg& pkg, int32_t resCmd, CSMsgDelegate handler, bool wait) {
    if (LoginHooks::SendMsg) {
        LoginHooks::SendMsg(pkg, resCmd);
        return;
    }
    GameClient::Instance().SendCSMsg(pkg, resCmd, std::move(handler), wait);
}

}  // namespace

LoginShareData::LoginShareData() : m_owner(std::make_unique<EventOwner>()) {}
// Defaulted here because the header only declares EventOwner, and unique_ptr needs the complete
// type to delete it.
LoginShareData::~LoginShareData() = default;

void LoginShareData::ReqRandomName(int32_t bodyType) {
    auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_QUERY_RAND_NAME_REQ);
    if (!pkg) return;
    pkg->Body->QueryRandNameReq()->BodyType = static_cast<uint8_t>(bodyType);
    Send(*pkg, netMacros::CS_CMD_QUERY_RAND_NAME_RES,
         CSMsgDelegate::Callable(m_owner.get(), [this](CSMsgResult r, const net::CSPkg* p) { HandleRandomNameRes(r, p); }),
         true);
}

void LoginShareData::RequestCreate(int32_t bodyType, const std::string& roleName) {
    auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_ROLE_CREATE_REQ);
    if (!pkg) return;
    net::CSRoleCreateReq& req = *pkg->Body->RoleCreateReq();
    req.RoleName = roleName;
    req.BodyType = static_cast<uint8_t>(bodyType);
    // Sex repeats the body type: a bodyType of 2 sends 2 in both fields.
    req.Sex = static_cast<uint8_t>(bodyType);
    Send(*pkg, netMacros::CS_CMD_ROLE_CREATE_RES,
         CSMsgDelegate::Callable(m_owner.get(), [this](CSMsgResult r, const net::CSPkg* p) { HandleRoleCreateRes(r, p); }),
         true);
}

void LoginShareData::ReqRoleLogin(uint64_t roleID) {
    auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_ROLE_LOGIN_REQ);
    if (!pkg) return;
    pkg->Body->RoleLoginReq()->RoleID = roleID;
    WukGame::DEventLogReport::StartEnterGameScene(Uin());
    Send(*pkg, netMacros::CS_CMD_ROLE_LOGIN_RES, CSMsgDelegate(), false);
}

void LoginShareData::HandleRandomNameRes(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSQueryRandNameRes")) return;
    const net::CSQueryRandNameRes* res = pkg->Body ? pkg->Body->QueryRandNameRes() : nullptr;
    if (res == nullptr || ShowResultTip(res->Result)) return;
    if (auto* login = GameEvent::Get<ILoginUI>()) login->UpdateRandomName(res->Name);
}

void LoginShareData::HandleRoleCreateRes(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSRoleCreateRes")) return;
    const net::CSRoleCreateRes* res = pkg->Body ? pkg->Body->RoleCreateRes() : nullptr;
    if (res == nullptr || ShowResultTip(res->Result)) return;
    // Name, creation time and id go to the platform before PDTCreateRole, whose own text is empty
    // and carries none of them.
    Deal(PLATFORM_DEAL_TYPE::PDTSetRoleName, res->RoleName);
    Deal(PLATFORM_DEAL_TYPE::PDTSetRoleCreateTime, std::to_string(res->CreateTime));
    Deal(PLATFORM_DEAL_TYPE::PDTSetRoleID, std::to_string(res->RoleID));
    Deal(PLATFORM_DEAL_TYPE::PDTCreateRole, "");
    WukGame::DEventLogReport::EndCreateRole(Uin());
    ReqRoleLogin(res->RoleID);
}

// Reads only the lead byte of each character and skips the rest, so a sequence cut off at the end
// just finishes the loop. "a?b" gives 1 + 2 + 1 = 4, and a four-byte character gives 2.
int32_t LoginShareData::GetStringLength(const std::string& utf8) {
    int32_t len = 0;
    for (size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        // One code point (a surrogate pair is one as well) outside ASCII becomes one "?", which counts 2.
        size_t step = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        len += (c < 0x80 && c != '?') ? 1 : 2;
        i += step;
    }
    return len;
}

// The first rule broken decides the tip: empty, then a space in Vietnamese, then length. With
// showTips false the result is the same, but silent.
bool LoginShareData::CheckRoleName(const std::string& name, bool showTips) {
    auto fail = [&](const std::string& text) {
        if (showTips) CoreHooks::ShowTip(text);
        return false;
    };
    if (name.empty()) return fail(G::R(20020011));
    using Lang = LocalizationManager::ResLanguageType;
    if (LocalizationManager::Instance().CurrentLanguageType() == Lang::RES_LANGUAGE_TYPE_VN &&
        name.find(' ') != std::string::npos) {
        return fail(G::R(20020056));
    }
    const int32_t maxLen = ParamConfigMgr::Instance().GetIntParam(kRoleNameMaxLenParam);
    // The limit is in GetStringLength units, not bytes, and a name exactly at the limit passes.
    if (GetStringLength(name) <= maxLen) return true;
    // The CN tip states the limit in wide characters, which cost 2 each: a limit of 12 is shown as
    // 6, though 12 plain letters pass too.
    const int32_t shown = WukGame::BaseConfigInfo::LocalAreaType == WukGame::LocalAreaType::CN ? maxLen / 2 : maxLen;
    return fail(G::R(20020012, shown));
}

}  // namespace KyvGame
