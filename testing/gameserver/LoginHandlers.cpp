// The login road: account login, heartbeat, random name, role creation, role login, rename, logout.
#include <string>

#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "testing/gameserver/ModelRecords.h"
#include "testing/gameserver/RoleStore.h"
#include "testing/gameserver/ServerHandlers.h"
#include "testing/gameserver/StandInTables.h"

namespace StandIn {

namespace {

using net::netMacros;

// Role ids of new roles: this plus the account.
constexpr uint64_t kRoleIdBase = 100000;

// Answers nothing when answerLogin is off. With answerRoles off, the reply carries just the
// reconnect flag and the key, and no account is bound to the session.
void AnswerAccountLogin(Request& req) {
    const ServerOptions& o = req.Options();
    if (!o.answerLogin) return;
    const net::CSActLoginReq& in = *req.Pkg().Body->ActLoginReq();
    // The account is bound before the role is resumed or looked up below, as both concern this
    // account.
    if (o.answerRoles) req.SetUin(in.Uin);
    // The client resumes its session after a reconnect without a role login.
    if (o.answerRoles && in.Reconnect == 1 && req.ResumeRole()) {
        req.Log("resumed role " + std::to_string(req.Player()->roleId) + " after a reconnect");
    }
    // Null for an account without a role; IsHaveRole and RoleID then stay unset in the reply.
    const PlayerModel* role = o.answerRoles ? req.AccountRole() : nullptr;
    const uint32_t uin = req.Uin();
    const uint32_t now = req.Now();
    // As the login service, a fresh login comes with the zero key and a reconnect with the key it was
    // given.
    const uint32_t frameKey = o.answerRoles && in.Reconnect == 0 ? 0 : req.MiniKey();
    req.ReplyMini(netMacros::CS_CMD_ACT_LOGIN_RES,
                  [&](net::CSPkgBody& body) {
                      net::CSActLoginRes& res = *body.ActLoginRes();
                      res.Reconnect = in.Reconnect;
                      res.SimpleEncKey = o.simpleEncKey;
                      if (!o.answerRoles) return;
                      res.SvrTime = now;
                      res.UinInfo.Uin = uin;
                      if (role) {
                          res.IsHaveRole = 1;
                          res.UinInfo.RoleID = role->roleId;
                      }
                  },
                  frameKey);
    // The client learns this key from the reply above, which itself went out under frameKey, so
    // the switch comes after it. On a reconnect frameKey is the previous key, read before this
    // line replaces it.
    req.SetMiniKey(o.simpleEncKey);
}

void AnswerHeartbeat(Request& req) {
    if (!req.Options().answerHeartbeat) return;
    // The client's own time value goes back unchanged.
    const float echoTime = req.Pkg().Body->HeatBeatReq()->HeatEchoTime;
    req.Reply([&](net::CSPkgBody& body) { body.HeatBeatRes()->HeatEchoTime = echoTime; });
}

void AnswerRandomName(Request& req) {
    // Held by reference, so that the count written below stays in the server's state for the next
    // request.
    nlohmann::json& state = req.ServerState("login");
    // The count starts again with each stand-in, but the roles of a kept roles file keep their names.
    uint32_t n = state.value("random_names", 0u);
    std::string name;
    // Counts up past names in use: from 0 with Hero1 taken, the loop ends at Hero2 and 2 is
    // stored, so the next request starts at Hero3. The name isn't reserved; it counts as taken
    // once a role bears it.
    do name = "Hero" + std::to_string(++n);
    while (req.Roles().NameTaken(name));
    state["random_names"] = n;
    req.Reply([&](net::CSPkgBody& body) { body.QueryRandNameRes()->Name = name; });
}

// An account has one role. If it already has one and asks with a free name, the answer is a
// success that describes the existing role, and the new name is not used.
void AnswerRoleCreate(Request& req) {
    const std::string name = req.Pkg().Body->RoleCreateReq()->RoleName;
    const uint32_t uin = req.Uin();
    // The name is judged before the account's role is looked up, so an empty or taken name is
    // refused even if the account already has a role.
    const int32_t refused = name.empty() ? kNameEmpty : req.Roles().NameTaken(name) ? kNameTaken : 0;
    const PlayerModel* role = nullptr;
    if (refused == 0) {
        role = req.AccountRole();
        if (role == nullptr) {
            std::vector<std::string> notes;
            // The role id follows from the account alone: account 10091 gets role 110091. The
            // pointer is to the stored role, which the reply below reads.
            role = &req.Roles().Put(NewPlayer(uin, kRoleIdBase + uin, name, req.Now(), req.Options().newRole, req.Tables(), notes));
            for (const std::string& note : notes) req.Log(note);
            req.Log("created role " + std::to_string(role->roleId) + " for account " + std::to_string(uin));
            req.Changed(0);
        }
    }
    req.Reply([&](net::CSPkgBody& body) {
        net::CSRoleCreateRes& res = *body.RoleCreateRes();
        res.Result.Ret = refused;
        // Null here means the name was refused, so the result code goes out alone.
        if (role == nullptr) return;
        res.RoleID = role->roleId;
        res.CreateTime = role->createTime;
        res.RoleName = role->name;
    });
}

void AnswerRoleLogin(Request& req) {
    PlayerModel* role = req.AccountRole();
    // One check covers both an account without a role and an id that isn't this account's role.
    const bool ok = role && role->roleId == req.Pkg().Body->RoleLoginReq()->RoleID;
    if (!ok) {
        req.ReplyResult(kNoRole);
        return;
    }
    // The role is entered before the reply and the pushes that describe it.
    req.EnterRole(role->roleId);
    const uint32_t uin = req.Uin();
    req.Reply([&](net::CSPkgBody& body) {
        net::CSRoleLoginRes& res = *body.RoleLoginRes();
        res.UinInfo.Uin = uin;
        res.UinInfo.RoleID = role->roleId;
        res.LastLogoutTime = role->lastLogoutTime;
        // Currencies and heroes are not among these parts; they follow as pushes of their own.
        FillRoleData(*role, ModelPart::kBase | ModelPart::kBag | ModelPart::kLevels | ModelPart::kStages | ModelPart::kFashion, res.RoleData);
        // The world comes from the server's options, not from the role, so it's set after the role
        // data is filled.
        res.RoleData.BaseData.WorldID = req.Options().worldId;
    });
    const uint32_t now = req.Now();
    req.Push(netMacros::CS_CMD_NOTIFY_SVR_TIME, [&](net::CSPkgBody& body) { body.NotifySvrTime()->SvrTime = now; });
    req.Push(netMacros::CS_CMD_NOTIFY_CURRENCY_DATA, [&](net::CSPkgBody& body) { FillCurrencyData(*role, *body.NotifyCurrencyData()); });
    req.Push(netMacros::CS_CMD_HERO_DATA, [&](net::CSPkgBody& body) { FillHeroData(*role, *body.HeroData()); });
    // Other features' pushes come last, after the client has been sent the role, the time, the
    // currencies and the heroes.
    req.RunRoleEnterPushes();
}

void AnswerRename(Request& req) {
    const std::string name = req.Pkg().Body->ChangeInfoReq()->RoleName;
    PlayerModel* role = req.AccountRole();
    // The first reason that applies is the one reported. A missing role is tested too, so the role
    // is touched below only when it exists.
    const int32_t refused = name.empty()                              ? kNameEmpty
                            : req.Roles().NameTaken(name, req.Uin()) ? kNameTaken
                            : role == nullptr                        ? kNoRole
                                                                     : 0;
    if (refused == 0) {
        role->name = name;
        req.Changed(0);
    }
    req.ReplyResult(refused);
}

void AnswerLogout(Request& req) {
    // The reply is made while the role is still entered; leaving comes after it.
    req.Reply([](net::CSPkgBody& body) { body.ActLogoutRes()->GameReason = 6; });
    req.LeaveRole();
}

}  // namespace

// The account login has to come first on a connection: it binds the account that role creation,
// role login and rename then work on.
void RegisterLoginHandlers(HandlerRegistry& registry) {
    registry.Add(netMacros::CS_CMD_ACT_LOGIN_REQ, AnswerAccountLogin);
    registry.Add(netMacros::CS_CMD_HEATBEAT_REQ, AnswerHeartbeat);
    registry.Add(netMacros::CS_CMD_QUERY_RAND_NAME_REQ, AnswerRandomName);
    registry.Add(netMacros::CS_CMD_ROLE_CREATE_REQ, AnswerRoleCreate);
    registry.Add(netMacros::CS_CMD_ROLE_LOGIN_REQ, AnswerRoleLogin);
    registry.Add(netMacros::CS_CMD_CHANGE_INFO_REQ, AnswerRename);
    registry.Add(netMacros::CS_CMD_ACT_LOGOUT_REQ, AnswerLogout);
}

}  // namespace StandIn
