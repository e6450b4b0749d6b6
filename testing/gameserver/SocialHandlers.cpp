// Friends, mail and rankings on the stand-in server. Friendships, applications and block lists live in
// each role's "friends" feature state, so two clients of one world can befriend each other: an
// application is pushed to its target when he is online, an accepted one puts both roles on each
// other's list and pushes both their friend lists. Every role's mailbox starts with two sample mails
// (one with gold attached); a claim grants the attachment once. Rankings are computed from all roles.
// A chapter box is claimed once per level, time and boss count.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "config/schema/Chapter.h"
#include "config/schema/DailyEliteChallenge.h"
#include "protocol/schema/Friend.h"
#include "protocol/schema/LevelExtras.h"
#include "protocol/schema/MailMission.h"
#include "protocol/schema/PlayerRank.h"
#include "protocol/schema/Rank.h"
#include "protocol/schema/Result.h"
#include "protocol/schema/Role.h"
#include "protocol/schema/catalogue.h"
#include "testing/gameserver/HeroModel.h"
#include "testing/gameserver/ModelRecords.h"
#include "testing/gameserver/PlayerModel.h"
#include "testing/gameserver/RoleStore.h"
#include "testing/gameserver/ServerHandlers.h"
#include "testing/gameserver/StandInTables.h"

namespace StandIn {

namespace {

using net::netMacros;

// Results of refused social requests: an unknown role, a repeated or impossible action, a mail
// that is not there or whose attachment was taken.
constexpr int32_t kSocialNoRole = 20190010;
// A text of its own: each of the client's friend texts means something else.
constexpr int32_t kSocialRefused = 20190038;
// An application to a role that has not answered the last one yet.
constexpr int32_t kSocialAlreadyApplied = 20190013;
// Also stands in the claim-all reply as the result of each requested id that the mailbox does not
// hold, and answers a request made without a role.
constexpr int32_t kMailMissing = 20210005;
// Covers three cases: the attachment was already claimed, the mail has no attachment at all, and a
// chapter box is claimed a second time.
constexpr int32_t kMailTaken = 20210006;
constexpr uint32_t kMailGold = 500;

// ---- friends

nlohmann::json& Social(PlayerModel& p) {
    // This is a reference into the role's own model, so whatever a caller changes through it
    // changes the stored state. The callers index the members by name without checking them, which
    // is why they are put in place here first.
    nlohmann::json& s = p.Feature("friends");
    EnsureMembers(s, {"friends", "applies", "black"}, nlohmann::json::value_t::array);
    // Gifts by role: sent to, received from, collected from.
    EnsureMembers(s, {"sent", "recv", "got"}, nlohmann::json::value_t::object);
    return s;
}

// Only entries stored as unsigned numbers can match. The type test comes first because get on an
// entry of another kind, such as a string, would throw.
bool HoldsRole(const nlohmann::json& list, uint64_t id) {
    return std::any_of(list.begin(), list.end(), [id](const nlohmann::json& j) { return j.is_number_unsigned() && j.get<uint64_t>() == id; });
}

// Builds a new array and moves it over the old one, so all duplicates of the id go at once and
// entries that are not unsigned numbers are kept. A reference to the list itself stays usable, but
// iterators and references to its elements do not; collect the ids first when dropping inside a
// loop.
void DropRole(nlohmann::json& list, uint64_t id) {
    nlohmann::json kept = nlohmann::json::array();
    for (const nlohmann::json& j : list)
        if (!(j.is_number_unsigned() && j.get<uint64_t>() == id)) kept.push_back(j);
    list = std::move(kept);
}

// Keeps each role at most once in a list, so accepting, applying or blocking twice leaves the list
// as it was.
void AddRole(nlohmann::json& list, uint64_t id) {
    if (!HoldsRole(list, id)) list.push_back(id);
}

// Sums over all heroes of the role at each call, with nothing cached. The fight ranking sorts by
// this same sum, so the value shown in a friend entry and the one ranked agree.
uint32_t SocialFightOf(const PlayerModel& p) {
    uint32_t fight = 0;
    for (const HeroEntry& h : p.heroes) fight += HeroFightVal(h);
    return fight;
}

// The common block of friend entries, gift entries and ranking rows. A field added here appears in
// all of them.
void FillSocialBase(const PlayerModel& p, net::CSRoleBaseShowData& out) {
    out.Uin = p.uin;
    out.RoleID = p.roleId;
    out.RoleName = p.name;
    out.Level = p.level;
    out.FightVal = SocialFightOf(p);
    out.Head = 1;
    out.LastLogoutTime = p.lastLogoutTime;
}

// Asks for the list of online roles anew on each call, so filling a list of 20 friends asks 20
// times.
bool IsOnlineRole(Request& req, uint64_t roleId) {
    const std::vector<uint64_t> online = req.OnlineRoles();
    return std::find(online.begin(), online.end(), roleId) != online.end();
}

void FillFriend(Request& req, const PlayerModel& p, net::CSOneFriendData& out) {
    FillSocialBase(p, out.RoleBaseData);
    out.IsOnline = IsOnlineRole(req, p.roleId) ? 1 : 0;
}

// The roles of a list, as far as `cap` goes and they still exist.
std::vector<const PlayerModel*> RolesOf(Request& req, const nlohmann::json& list, size_t cap) {
    // The cap counts roles found, not entries read: with a cap of 2 and a list of 11, 12, 13 where
    // 12 no longer exists, the result is 11 and 13. The pointers refer to models in the role store
    // and are meant for immediate use while a body is filled.
    std::vector<const PlayerModel*> out;
    for (const nlohmann::json& j : list) {
        if (out.size() >= cap || !j.is_number_unsigned()) break;
        if (const PlayerModel* p = req.Roles().ByRoleId(j.get<uint64_t>())) out.push_back(p);
    }
    return out;
}

// Returns a filler, not a finished body. The lambda holds the request and the model by reference,
// so it must not outlive either, and it reads the lists when it runs: state has to be changed
// before the filler is handed to Reply or PushToRole.
BodyFill FriendList(Request& req, PlayerModel& self) {
    return [&req, &self](net::CSPkgBody& body) {
        net::CSFriendDataRes& res = *body.FriendDataRes();
        res.IsAll = 1;
        // The size of the message's array is the cap, which keeps the index in the loop below
        // within range.
        const auto roles = RolesOf(req, Social(self)["friends"], res.FriendData.size());
        res.FriendCnt = static_cast<uint16_t>(roles.size());
        for (size_t i = 0; i < roles.size(); ++i) FillFriend(req, *roles[i], res.FriendData[i]);
        const nlohmann::json& s = Social(self);
        // Both totals are absent until the first gift is sent or collected, and then read as 0.
        res.SendTotalCnt = static_cast<uint16_t>(s.value("sendTotal", 0));
        res.GetTiLiVal = static_cast<uint16_t>(s.value("getTotal", 0));
    };
}

// Entries have the same form as friend entries, online flag included. Called with the target's
// model it gives the target's view, as AnswerApply does when it pushes the new application.
BodyFill ApplyList(Request& req, PlayerModel& self) {
    return [&req, &self](net::CSPkgBody& body) {
        net::CSFriendApplyListRes& res = *body.FriendApplyListRes();
        res.IsAll = 1;
        const auto roles = RolesOf(req, Social(self)["applies"], res.ApplyList.size());
        res.ApplyCnt = static_cast<uint8_t>(roles.size());
        for (size_t i = 0; i < roles.size(); ++i) FillFriend(req, *roles[i], res.ApplyList[i]);
    };
}

// Lists the roles this player has blocked; being blocked by somebody else does not show here.
BodyFill BlackList(Request& req, PlayerModel& self) {
    return [&req, &self](net::CSPkgBody& body) {
        net::CSQueryBlackListDataRes& res = *body.QueryBlackListDataRes();
        const auto roles = RolesOf(req, Social(self)["black"], res.BlackList.size());
        res.BlackListCnt = static_cast<uint32_t>(roles.size());
        for (size_t i = 0; i < roles.size(); ++i) FillFriend(req, *roles[i], res.BlackList[i]);
    };
}

// Gifts from friends: one waiting from every friend who sent today and has not been collected.
BodyFill TiLiList(Request& req, PlayerModel& self) {
    return [&req, &self](net::CSPkgBody& body) {
        net::CSFriendTiLiListRes& res = *body.FriendTiLiListRes();
        res.IsAll = 1;
        // The rows come from the friend list and not from the gift maps, so a friend without a
        // gift still gets a row, with both counts 0.
        nlohmann::json& s = Social(self);
        const auto roles = RolesOf(req, s["friends"], res.FriendList.size());
        res.PlayerCnt = static_cast<uint8_t>(roles.size());
        for (size_t i = 0; i < roles.size(); ++i) {
            FillSocialBase(*roles[i], res.FriendList[i].RoleBaseData);
            // JSON object keys are strings, so the gift maps are keyed by the decimal text of the
            // role id.
            const std::string key = std::to_string(roles[i]->roleId);
            res.FriendList[i].IsOnline = IsOnlineRole(req, roles[i]->roleId) ? 1 : 0;
            // The two counts together tell the state of a gift: received 1 and collected 0 is
            // waiting, 1 and 1 is already collected. Collecting does not lower the received count.
            res.FriendList[i].RecvCnt = static_cast<uint16_t>(s["recv"].value(key, 0));
            res.FriendList[i].GetCnt = static_cast<uint16_t>(s["got"].value(key, 0));
        }
    };
}

// The list pushes of another role, when he is online.
void PushListsTo(Request& req, uint64_t roleId) {
    // The fillers below are built from the other role's model, so he gets his own lists and not
    // those of the requesting player.
    PlayerModel* other = req.Roles().ByRoleId(roleId);
    if (other == nullptr) return;
    req.PushToRole(roleId, netMacros::CS_CMD_FRIEND_DATA_RES, FriendList(req, *other));
    req.PushToRole(roleId, netMacros::CS_CMD_FRIEND_APPLY_LIST_RES, ApplyList(req, *other));
    req.PushToRole(roleId, netMacros::CS_CMD_FRIEND_TILI_LIST_RES, TiLiList(req, *other));
}

// A list request answered from the model; without a role nothing is answered.
void ListAnswer(Request& req, int32_t cmd, BodyFill (*fill)(Request&, PlayerModel&)) {
    // The filler is made for the requesting role, and the response command is passed in because
    // four requests share this function.
    if (PlayerModel* self = req.Player()) req.Reply(cmd, fill(req, *self));
}

// Walks the roles in store order and takes the first ones that fit, leaving out the player
// himself, his friends and those he has blocked. The walk ends when the message's array is full,
// which also keeps n within range.
void AnswerRecommend(Request& req) {
    PlayerModel* self = req.Player();
    if (self == nullptr) return;
    nlohmann::json& s = Social(*self);
    req.Reply([&](net::CSPkgBody& body) {
        net::CSFriendRecommendRes& res = *body.FriendRecommendRes();
        uint8_t n = 0;
        for (const auto& [uin, role] : req.Roles().All()) {
            if (n >= res.RecommendFriendList.size()) break;
            if (role.roleId == self->roleId || HoldsRole(s["friends"], role.roleId) || HoldsRole(s["black"], role.roleId)) continue;
            FillFriend(req, role, res.RecommendFriendList[n++]);
        }
        res.PlayerCnt = n;
    });
}

void AnswerSearch(Request& req) {
    // The name has to match exactly and in full. The return inside the loop ends the search at the
    // first match in store order, so one reply goes out even if two roles share a name.
    const std::string& name = req.Pkg().Body->FriendSearchReq()->Name;
    for (const auto& [uin, role] : req.Roles().All())
        if (role.name == name) return req.Reply([&](net::CSPkgBody& body) { FillFriend(req, role, body.FriendSearchRes()->SearchRoleData); });
    req.ReplyResult(kSocialNoRole);
}

// The application is stored with the target, not with the applicant. That is why the repeat check
// and the block check read the target's state, while the friendship check reads the applicant's.
void AnswerApply(Request& req) {
    PlayerModel* self = req.Player();
    const uint64_t target = req.Pkg().Body->FriendApplyReq()->ApplyRoleID;
    PlayerModel* other = req.Roles().ByRoleId(target);
    if (self == nullptr || other == nullptr) return req.ReplyResult(kSocialNoRole);
    // Both models are known to exist here, so they can be dereferenced. Applying to oneself, to a
    // friend, or to a role that has blocked the applicant gets the same refusal, before the
    // target's list is touched.
    if (target == self->roleId || HoldsRole(Social(*self)["friends"], target) || HoldsRole(Social(*other)["black"], self->roleId))
        return req.ReplyResult(kSocialRefused);
    if (HoldsRole(Social(*other)["applies"], self->roleId)) return req.ReplyResult(kSocialAlreadyApplied);
    AddRole(Social(*other)["applies"], self->roleId);
    // No part bits are passed, since the change is in feature state alone. The other friend and
    // mail handlers do the same when no attribute of the role changed.
    req.Changed(0);
    req.ReplyResult(0);
    req.PushToRole(target, netMacros::CS_CMD_FRIEND_APPLY_LIST_RES, ApplyList(req, *other));
    req.Log("friend application " + std::to_string(self->roleId) + " -> " + std::to_string(target));
}

// Here a is the role that accepts and b the applicant. Pending applications are dropped in both
// directions: if 5 and 7 had each applied to the other, one acceptance settles both. Only b is
// notified and sent his lists here; the caller pushes a's friend list.
void Befriend(Request& req, PlayerModel& a, PlayerModel& b) {
    AddRole(Social(a)["friends"], b.roleId);
    AddRole(Social(b)["friends"], a.roleId);
    DropRole(Social(a)["applies"], b.roleId);
    DropRole(Social(b)["applies"], a.roleId);
    req.PushToRole(b.roleId, netMacros::CS_CMD_NOTIFY_AGREE_FRIEND, [&a](net::CSPkgBody& body) { body.NotifyAgreeFriend()->RoleName = a.name; });
    PushListsTo(req, b.roleId);
}

void AnswerApplyProc(Request& req) {
    PlayerModel* self = req.Player();
    if (self == nullptr) return req.ReplyResult(kSocialNoRole);
    const net::CSFriendApplyProcReq& in = *req.Pkg().Body->FriendApplyProcReq();
    using enum net::ApplyProcEnum;
    // Proc is a plain number from the client, so the cast can give a value outside the enum. The
    // test below refuses anything but the four known actions.
    const auto proc = static_cast<net::ApplyProcEnum>(in.Proc);
    const bool all = proc == APPLY_PROC_ALLPASS || proc == APPLY_PROC_ALLREFUSE;
    const bool pass = proc == APPLY_PROC_ALLPASS || proc == APPLY_PROC_PASS;
    if (!all && proc != APPLY_PROC_PASS && proc != APPLY_PROC_REFUSE) return req.ReplyResult(kSocialRefused);
    nlohmann::json& applies = Social(*self)["applies"];
    // A single answer needs a matching application, otherwise a client could befriend a role that
    // never applied. Answering all with an empty list passes and is replied to without any change.
    if (!all && !HoldsRole(applies, in.RoleID)) return req.ReplyResult(kSocialNoRole);
    // The ids are copied out first because DropRole replaces the array, which would break a loop
    // running over it.
    std::vector<uint64_t> answered;
    for (const nlohmann::json& j : applies)
        if (j.is_number_unsigned() && (all || j.get<uint64_t>() == in.RoleID)) answered.push_back(j.get<uint64_t>());
    for (uint64_t id : answered) {
        // Dropped before the lookup, so the application of a role that no longer exists also
        // disappears. On a refusal this is the step that removes it; on acceptance Befriend finds
        // it already gone.
        DropRole(Social(*self)["applies"], id);
        PlayerModel* other = req.Roles().ByRoleId(id);
        if (other == nullptr) continue;
        if (pass)
            Befriend(req, *self, *other);
        else
            req.PushToRole(id, netMacros::CS_CMD_NOTIFY_REFUSE_FRIEND, [self](net::CSPkgBody& body) { body.NotifyRefuseFriend()->RoleName = self->name; });
    }
    req.Changed(0);
    req.Reply([&in](net::CSPkgBody& body) {
        body.FriendApplyProcRes()->Proc = in.Proc;
        body.FriendApplyProcRes()->RoleID = in.RoleID;
    });
    // Pushed once after the loop, so accepting ten applications sends the accepting player one
    // friend list and not ten. A refusal leaves his friends unchanged and needs no push.
    if (pass) req.Push(netMacros::CS_CMD_FRIEND_DATA_RES, FriendList(req, *self));
}

void AnswerDelete(Request& req) {
    PlayerModel* self = req.Player();
    const uint64_t target = req.Pkg().Body->FriendDelReq()->DelRoleID;
    PlayerModel* other = req.Roles().ByRoleId(target);
    // The friendship is checked on the player's own side. An unknown role, a missing player and a
    // role that is not a friend all give the same result.
    if (self == nullptr || other == nullptr || !HoldsRole(Social(*self)["friends"], target)) return req.ReplyResult(kSocialNoRole);
    DropRole(Social(*self)["friends"], target);
    // A friendship is stored as one entry on each side, so both have to be removed or the other
    // role would still list this player.
    DropRole(Social(*other)["friends"], self->roleId);
    req.Changed(0);
    req.Reply([target](net::CSPkgBody& body) { body.FriendDelRes()->DelRoleID = target; });
    req.Push(netMacros::CS_CMD_FRIEND_DATA_RES, FriendList(req, *self));
    PushListsTo(req, target);
}

void AnswerBlack(Request& req, bool add) {
    PlayerModel* self = req.Player();
    // The flag selects which request body is read, so it has to fit the command the handler is
    // registered for.
    const uint64_t target = add ? req.Pkg().Body->AddBlackListReq()->RoleID : req.Pkg().Body->DelBlackListReq()->RoleID;
    PlayerModel* other = req.Roles().ByRoleId(target);
    if (self == nullptr || other == nullptr || target == self->roleId) return req.ReplyResult(kSocialNoRole);
    nlohmann::json& s = Social(*self);
    // Blocking also ends the friendship on both sides and discards the target's pending
    // application. Blocking a role that is already blocked is accepted and changes nothing in the
    // block list.
    if (add) {
        AddRole(s["black"], target);
        DropRole(s["friends"], target);
        DropRole(s["applies"], target);
        DropRole(Social(*other)["friends"], self->roleId);
    } else {
        // Lifting a block needs an existing one. It does not bring back the friendship that
        // blocking ended.
        if (!HoldsRole(s["black"], target)) return req.ReplyResult(kSocialRefused);
        DropRole(s["black"], target);
    }
    req.Changed(0);
    req.ReplyResult(0);
    req.Push(netMacros::CS_CMD_QUERY_BLACK_LIST_DATA_RES, BlackList(req, *self));
    // Lifting a block changes nothing in the target's lists, so he gets a push only when blocked.
    if (add) PushListsTo(req, target);
}

// Gifts: one per friend per day each way; the receiver's list shows it waiting.
void AnswerSendTiLi(Request& req) {
    PlayerModel* self = req.Player();
    if (self == nullptr) return req.ReplyResult(kSocialNoRole);
    const net::CSFriendSendTiLiReq& in = *req.Pkg().Body->FriendSendTiLiReq();
    nlohmann::json& s = Social(*self);
    // Targets are picked from the friend list even for a single gift. A RoleID that is not a
    // friend therefore leaves this empty and ends in the refusal below.
    std::vector<uint64_t> targets;
    for (const nlohmann::json& j : s["friends"])
        if (j.is_number_unsigned() && (in.IsOneClick != 0 || j.get<uint64_t>() == in.RoleID)) targets.push_back(j.get<uint64_t>());
    size_t sent = 0;
    for (uint64_t id : targets) {
        PlayerModel* other = req.Roles().ByRoleId(id);
        const std::string key = std::to_string(id);
        // Friends whose role is gone or who already got a gift are passed over without failing the
        // rest of a one-click send.
        if (other == nullptr || s["sent"].value(key, 0) > 0) continue;
        // One gift is noted twice, each time under the other party's id: when 5 sends to 7, role 5
        // gets sent["7"] = 1 and role 7 gets recv["5"] = 1. AnswerGetTiLi and TiLiList rely on the
        // second entry.
        s["sent"][key] = 1;
        Social(*other)["recv"][std::to_string(self->roleId)] = 1;
        req.PushToRole(id, netMacros::CS_CMD_FRIEND_TILI_NOTIFY, [](net::CSPkgBody& body) { body.FriendTiLiNotify()->HaveTiLi = 1; });
        PushListsTo(req, id);
        ++sent;
    }
    // A one-click send is refused too if not a single friend could get a gift.
    if (sent == 0) return req.ReplyResult(kSocialRefused);
    // Counts the gifts that went out, not the friends asked for: with three friends, one of them
    // already served, the total grows by 2.
    s["sendTotal"] = s.value("sendTotal", 0) + static_cast<int>(sent);
    req.Changed(0);
    req.ReplyResult(0);
    req.Push(netMacros::CS_CMD_FRIEND_DATA_RES, FriendList(req, *self));
}

void AnswerGetTiLi(Request& req) {
    PlayerModel* self = req.Player();
    if (self == nullptr) return req.ReplyResult(kSocialNoRole);
    const net::CSFriendGetTiLiReq& in = *req.Pkg().Body->FriendGetTiLiReq();
    nlohmann::json& s = Social(*self);
    size_t got = 0;
    // The loop runs over the received gifts and writes to the collected map, which is a separate
    // object, so the iteration is not disturbed.
    for (auto& [key, value] : s["recv"].items()) {
        // A gift can be collected when it was received and has no collected mark yet; this test is
        // what stops a second claim for the same gift.
        if (!value.is_number() || value.get<int>() <= 0 || s["got"].value(key, 0) > 0) continue;
        if (in.IsOneClick == 0 && key != std::to_string(in.RoleID)) continue;
        s["got"][key] = 1;
        ++got;
    }
    if (got == 0) return req.ReplyResult(kSocialRefused);
    s["getTotal"] = s.value("getTotal", 0) + static_cast<int>(got);
    // Each gift is worth one point of stamina, and no upper limit is applied here. As this changes
    // the role itself, the base part is reported below instead of 0.
    self->stamina += static_cast<uint32_t>(got);
    req.Changed(ModelPart::kBase);
    // The reply repeats the id from the request, also for a one-click collect; the full result
    // reaches the client through the two pushes.
    req.Reply([&in](net::CSPkgBody& body) { body.FriendGetTiLiRes()->GetedRoleID = in.RoleID; });
    req.Push(netMacros::CS_CMD_FRIEND_TILI_LIST_RES, TiLiList(req, *self));
    req.Push(netMacros::CS_CMD_FRIEND_DATA_RES, FriendList(req, *self));
}

// ---- mail

struct SampleMail {
    // A stored sample mail keeps its id but not its texts, so SampleMailOf must still find the id
    // later. Changing an id here would leave mails in existing mailboxes without sender, title and
    // content.
    uint64_t id;
    const char* sender;
    const char* title;
    const char* content;
    // Copied into the mailbox when it is created, unlike the texts. A new amount here does not
    // reach mailboxes that already exist.
    uint32_t gold;
};

// Ids above the roles' own numbers; send times a minute apart, the gold mail newest.
const SampleMail kSampleMails[] = {
    {9001, "系统", "欢迎", "欢迎来到这个世界。\\n请阅读<a href=\"https://example.com/guide\">游戏指南</a>。", 0},
    {9002, "系统", "一份礼物", "一些起步用的金币。", kMailGold},
};

// Creates the mailbox on first access, so every mail handler has to come through here. An existing
// array is left alone even when empty, so the samples are not added again.
nlohmann::json& Mailbox(Request& req, PlayerModel& p) {
    nlohmann::json& box = p.Feature("mail");
    if (!box.contains("mails") || !box["mails"].is_array()) {
        box["mails"] = nlohmann::json::array();
        // Each mail adds 60 before it is stored: a role created at 1000 gets mails at 1060 and
        // 1120, one with creation time 0 gets 61 and 121.
        uint32_t t = std::max(p.createTime, 1u);
        for (const SampleMail& m : kSampleMails)
            box["mails"].push_back({{"id", m.id}, {"sendTime", t += 60}, {"read", 0}, {"fetched", 0}, {"gold", m.gold}});
        req.Changed(0);
    }
    return box["mails"];
}

// Null for a mail that is not one of the samples; FillDetail then relies on the mail's own texts.
const SampleMail* SampleMailOf(uint64_t id) {
    for (const SampleMail& m : kSampleMails)
        if (m.id == id) return &m;
    return nullptr;
}

void FillGold(uint32_t gold, net::CSBootyAwardItem& out) {
    out.AwardItemType = static_cast<int32_t>(net::BootyItemType::BOOTY_ITEM_TYPE_GOLD);
    out.AwardItemCnt = static_cast<int32_t>(gold);
}

// A stored mail may carry its own texts and attachments ("sender", "title", "content", "items" of
// {"type", "id", "count"}); the sample mails take theirs from the sample list and attach their gold.
void FillAttachments(const nlohmann::json& m, net::CSBootyAwardList& out) {
    // Counts the slots used. Gold takes the first one, which makes it the attachment previewed in
    // the mail list, and the other items follow in stored order.
    size_t n = 0;
    if (const uint32_t gold = m.value("gold", 0u); gold > 0) FillGold(gold, out.AwardItem[n++]);
    auto items = m.find("items");
    if (items != m.end() && items->is_array()) {
        for (const nlohmann::json& i : *items) {
            if (n >= out.AwardItem.size()) break;
            // The object test has to come first, because value throws on JSON that is not an
            // object. Entries without a positive type and count are skipped and use no slot: gold
            // 500 plus two items, one with count 0, gives a count of 2.
            if (!i.is_object() || i.value("type", 0) <= 0 || i.value("count", 0) <= 0) continue;
            net::CSBootyAwardItem& a = out.AwardItem[n++];
            a.AwardItemType = i.value("type", 0);
            a.AwardItemID = i.value("id", 0);
            a.AwardItemCnt = i.value("count", 0);
        }
    }
    out.AwardItemCnt = static_cast<int32_t>(n);
}

// The mail's own text wins if it is a string, even an empty one, then the sample's. The null test
// is needed because a std::string must not be built from a null pointer.
std::string MailText(const nlohmann::json& m, const char* key, const char* sample) {
    auto it = m.find(key);
    if (it != m.end() && it->is_string()) return it->get<std::string>();
    return sample ? sample : "";
}

void FillDetail(const nlohmann::json& m, net::CSMailData& out) {
    // The default is a uint64_t on purpose: value returns the type of its default, so a plain 0
    // would cut a large id down to int.
    const SampleMail* sample = SampleMailOf(m.value("id", uint64_t{0}));
    out.MailID = m.value("id", uint64_t{0});
    out.SendTime = m.value("sendTime", 0u);
    // This member holds the time of first reading, and 0 means unread; "fetched" in the next line
    // is a plain flag.
    out.ReadTime = m.value("read", 0u);
    out.AttachFetched = m.value("fetched", 0) != 0 ? 1 : 0;
    out.SenderName = MailText(m, "sender", sample ? sample->sender : nullptr);
    out.Title = MailText(m, "title", sample ? sample->title : nullptr);
    out.Content = MailText(m, "content", sample ? sample->content : nullptr);
    FillAttachments(m, out.AttachData);
}

// The pointer leads into the mailbox array, so changes through it are stored. It is good only as
// long as no mail is added to or removed from that array.
nlohmann::json* MailOf(nlohmann::json& mails, uint64_t id) {
    for (nlohmann::json& m : mails)
        if (m.value("id", uint64_t{0}) == id) return &m;
    return nullptr;
}

void AnswerMailList(Request& req) {
    PlayerModel* self = req.Player();
    // Without a role the mailbox is empty, and still answered.
    if (self == nullptr) return req.Reply([](net::CSPkgBody& body) { body.MailQueryListRes()->MailCount = 0; });
    const uint32_t since = req.Pkg().Body->MailQueryListReq()->LatestTime;
    nlohmann::json& mails = Mailbox(req, *self);
    req.Reply([&](net::CSPkgBody& body) {
        net::CSMailQueryListRes& res = *body.MailQueryListRes();
        size_t n = 0;
        for (const nlohmann::json& m : mails) {
            // Mails have to be later than the time the client sent, not equal to it: with mails at
            // 1060 and 1120 and a request for 1060, only the second is listed. A time of 0 lists
            // everything that fits.
            if (n >= res.MailListData.size() || m.value("sendTime", 0u) <= since) continue;
            // The full mail is built first and the header copied from it, so list and detail
            // cannot disagree on texts, times or attachments.
            net::CSMailData d;
            FillDetail(m, d);
            net::CSMailListData& h = res.MailListData[n++];
            h.MailID = d.MailID;
            h.SenderName = d.SenderName;
            h.SendTime = d.SendTime;
            h.ReadTime = d.ReadTime;
            h.Title = d.Title;
            h.AttachFetched = d.AttachFetched;
            h.HaveAttach = d.AttachData.AwardItemCnt > 0 ? 1 : 0;
            // The list carries just the first attachment as a preview; slot 0 is filled whenever
            // the count is above 0.
            if (h.HaveAttach) d.AttachData.AwardItem[0].CopyTo(h.AnnexData);
        }
        res.MailCount = static_cast<int32_t>(n);
    });
}

void AnswerMailDetail(Request& req) {
    PlayerModel* self = req.Player();
    // A missing role and an unknown mail id both end as null and share one answer.
    nlohmann::json* m = self ? MailOf(Mailbox(req, *self), req.Pkg().Body->MailQueryDetailReq()->MailID) : nullptr;
    if (m == nullptr) return req.ReplyResult(kMailMissing);
    // Opening a mail marks it read, and a later opening keeps the first time. This happens before
    // the reply, so the client already sees the new read time.
    if (m->value("read", 0u) == 0) (*m)["read"] = req.Now();
    req.Changed(0);
    req.Reply([m](net::CSPkgBody& body) { FillDetail(*m, body.MailQueryDetailRes()->MailData); });
}

// Grants one mail's attachments; the refusal result, or 0.
int32_t ClaimMail(Request& req, PlayerModel& self, nlohmann::json& m, uint32_t& parts) {
    // The grant is built by the same function that fills the messages, so the role receives
    // exactly what the client was shown. A refusal returns before the role or the mail is changed.
    net::CSBootyAwardList attached;
    FillAttachments(m, attached);
    if (attached.AwardItemCnt == 0 || m.value("fetched", 0) != 0) return kMailTaken;
    // Bits are added to what the caller passed in, so one variable can collect the changed parts
    // of several mails. The caller has to hand it to Changed afterwards.
    for (int32_t i = 0; i < attached.AwardItemCnt; ++i) parts |= GrantAward(self, attached.AwardItem[i], req.Now());
    m["fetched"] = 1;
    // Claiming counts as reading, so a mail claimed straight from the list no longer counts as
    // unread.
    if (m.value("read", 0u) == 0) m["read"] = req.Now();
    return 0;
}

void AnswerMailAttach(Request& req) {
    PlayerModel* self = req.Player();
    nlohmann::json* m = self ? MailOf(Mailbox(req, *self), req.Pkg().Body->MailGetAttachReq()->MailID) : nullptr;
    if (m == nullptr) return req.ReplyResult(kMailMissing);
    uint32_t parts = 0;
    // Taken before the claim, since the log line below shows the gold before and after.
    const uint32_t gold = self->gold;
    if (const int32_t ret = ClaimMail(req, *self, *m, parts); ret != 0) return req.ReplyResult(ret);
    req.Log("mail " + std::to_string(m->value("id", uint64_t{0})) + " attachment taken by role " + std::to_string(self->roleId) + ": gold " +
            std::to_string(gold) + " -> " + std::to_string(self->gold));
    req.Changed(parts);
    req.Reply([m](net::CSPkgBody& body) { FillDetail(*m, body.MailGetAttachRes()->MailData); });
}

void AnswerMailAttachAll(Request& req) {
    PlayerModel* self = req.Player();
    if (self == nullptr) return;
    const net::CSMailGetAllAttachReq& in = *req.Pkg().Body->MailGetAllAttachReq();
    nlohmann::json& mails = Mailbox(req, *self);
    uint32_t parts = 0;
    // One entry per requested id, in request order. The mail pointers are used again when the
    // reply is built, so the mailbox array must not grow or shrink in between.
    std::vector<std::pair<int32_t, nlohmann::json*>> done;
    // The count comes from the client and is signed: -1 becomes 0, and a number above the array's
    // size is cut to that size. Without both limits the loop could read past the array.
    const size_t n = std::min<size_t>(std::max(in.MailCount, 0), in.AllMailID.size());
    for (size_t i = 0; i < n; ++i) {
        nlohmann::json* m = MailOf(mails, in.AllMailID[i]);
        // One failed mail does not stop the others. If an id is sent twice, the first entry gets 0
        // and the second kMailTaken, because the first claim has already set the flag.
        done.emplace_back(m ? ClaimMail(req, *self, *m, parts) : kMailMissing, m);
    }
    req.Changed(parts);
    req.Reply([&done](net::CSPkgBody& body) {
        net::CSMailGetAllAttachRes& res = *body.MailGetAllAttachRes();
        res.MailCount = static_cast<int32_t>(std::min(done.size(), res.MailGetAllAttach.size()));
        for (size_t i = 0; i < static_cast<size_t>(res.MailCount); ++i) {
            res.MailGetAllAttach[i].Result.Ret = done[i].first;
            // An id that was not found gets its result code and no mail data.
            if (done[i].second) FillDetail(*done[i].second, res.MailGetAllAttach[i].MailData);
        }
    });
}

// ---- rankings

// The furthest main-story level a role has passed.
struct ChapterProgress {
    int32_t chapterId = 0;
    int32_t stage = 0;
    uint64_t order = 0;  // by chapter number, then stage; 0 for no progress
};

constexpr int32_t kChapterKindMain = 1;

// Level id -> its place, for the levels of the main-story chapters.
std::map<int32_t, ChapterProgress> MainLevels(const Request& req) {
    // Chapters are indexed by id first, so each level row finds its chapter by lookup instead of a
    // second walk through the chapter table.
    std::map<int32_t, const ResDef::ChapterConfig*> chapters;
    for (const auto& row : req.Tables().Config<ResDef::ChapterConfig>())
        if (row->ChapterType == kChapterKindMain) chapters[row->ChapterID] = row.get();
    std::map<int32_t, ChapterProgress> levels;
    for (const auto& row : req.Tables().Config<ResDef::LevelBaseConfig>()) {
        auto chapter = chapters.find(row->ChapterID);
        // Negative numbers are skipped because the unsigned casts below would turn them into huge
        // values that outrank every real level.
        if (chapter == chapters.end() || chapter->second->ChapterNum < 0 || row->Stage < 0) continue;
        // The chapter number sits in the upper 32 bits, so any stage of a later chapter beats all
        // stages of an earlier one. Chapter 2, stage 1 gives 2 * 4294967296 + 1 = 8589934593. The
        // 1 added when storing keeps chapter 0, stage 0 apart from no progress, which is 0.
        const uint64_t order = (static_cast<uint64_t>(chapter->second->ChapterNum) << 32) | static_cast<uint32_t>(row->Stage);
        levels[static_cast<int32_t>(row->LevelID)] = ChapterProgress{row->ChapterID, row->Stage, order + 1};
    }
    return levels;
}

// Takes the highest place among the passed levels, whatever order they were passed in. Levels
// outside the main story are missing from the map and are ignored; without any match the result is
// the default with order 0.
ChapterProgress ProgressOf(const PlayerModel& p, const std::map<int32_t, ChapterProgress>& levels) {
    ChapterProgress best;
    for (const auto& [levelId, record] : p.stages) {
        if (record.passCount <= 0) continue;
        auto level = levels.find(levelId);
        if (level != levels.end() && level->second.order > best.order) best = level->second;
    }
    return best;
}

// Level (204) and fight value (202) rank every role; chapter progress (201, 301) the roles that have
// passed a main-story level, with the chapter and its stage; the other types rank by level.
void AnswerRank(Request& req) {
    const net::CSGetPlayerRankReq& in = *req.Pkg().Body->GetPlayerRankReq();
    std::vector<const PlayerModel*> roles;
    for (const auto& [uin, role] : req.Roles().All()) roles.push_back(&role);
    const bool byFight = in.RankTypeID == static_cast<int32_t>(net::CSRankIDCommonList::RANKID_FIGHT_VAL);
    // The world boss rankings go by total damage.
    const bool byBossDamage = in.RankTypeID == static_cast<int32_t>(net::CSRankIDCommonList::RANKID_WORLD_BOSS) ||
                              in.RankTypeID == static_cast<int32_t>(net::CSRankIDCommonList::RANKID_SVR_OPEN_WORLD_BOSS);
    const bool byChapter = in.RankTypeID == static_cast<int32_t>(net::CSRankIDCommonList::RANKID_FIN_LEVEL) ||
                           in.RankTypeID == static_cast<int32_t>(net::CSRankIDCommonList::RANKID_SVR_OPEN_FIN_LEVEL);
    // Built just for the chapter rankings, since it walks two whole config tables.
    const std::map<int32_t, ChapterProgress> levels = byChapter ? MainLevels(req) : std::map<int32_t, ChapterProgress>{};
    // The number a role is ranked by. Sorting and the row's parameter both use it, so they cannot
    // drift apart; chapter rows show chapter and stage instead. A role without world boss state
    // counts as 0.
    auto value = [&](const PlayerModel* p) -> uint64_t {
        if (byChapter) return ProgressOf(*p, levels).order;
        if (byBossDamage) {
            const nlohmann::json* boss = p->FindFeature("worldboss");
            return boss ? boss->value("total", uint64_t{0}) : 0;
        }
        return byFight ? SocialFightOf(*p) : p->level;
    };
    // Each role's value once, not once per comparison of the sort.
    std::vector<std::pair<const PlayerModel*, uint64_t>> ranked;
    for (const PlayerModel* p : roles) ranked.emplace_back(p, value(p));
    // The server-open world boss ranking lists only the roles that have hit the boss, a chapter
    // ranking only those that have passed a level.
    if (byChapter || in.RankTypeID == static_cast<int32_t>(net::CSRankIDCommonList::RANKID_SVR_OPEN_WORLD_BOSS))
        std::erase_if(ranked, [](const auto& r) { return r.second == 0; });
    // Highest value first. The sort is stable, so roles with equal values keep their store order
    // and do not swap places between requests.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    // From here on the list holds the ranked roles in rank order, without those erased above, so
    // index plus one is the rank.
    roles.clear();
    for (const auto& r : ranked) roles.push_back(r.first);
    const PlayerModel* self = req.Player();
    req.Reply([&](net::CSPkgBody& body) {
        net::CSGetPlayerRankRes& res = *body.GetPlayerRankRes();
        res.RankTypeID = in.RankTypeID;
        res.IsCross = in.IsCross;
        size_t cap = std::min<size_t>(roles.size(), res.RankList.size());
        // A TopCnt of 0 or below sets no limit of its own; the number of roles and the message's
        // array still do.
        if (in.TopCnt > 0) cap = std::min<size_t>(cap, static_cast<size_t>(in.TopCnt));
        res.RankCnt = static_cast<uint8_t>(cap);
        auto fill = [&](const PlayerModel& p, net::CSPlayerRankData& out) {
            out.BaseDataCnt = 1;
            FillSocialBase(p, out.BaseDataList[0]);
            if (byChapter) {
                const ChapterProgress progress = ProgressOf(p, levels);
                // A role without progress gets no parameters. Such roles are not in the list
                // itself, but the player's own row is filled through here as well.
                out.SpecParamCnt = progress.order == 0 ? 0 : 2;
                out.SpecParam[0] = static_cast<uint64_t>(progress.chapterId);
                out.SpecParam[1] = static_cast<uint64_t>(progress.stage);
                return;
            }
            out.SpecParamCnt = 1;
            out.SpecParam[0] = value(&p);
        };
        for (size_t i = 0; i < cap; ++i) fill(*roles[i], res.RankList[i]);
        if (self == nullptr) return;
        // The player's rank is set only if he is within the rows sent. With a limit of 10 and the
        // player in 12th place, Ranking is left untouched, yet his own data is still filled in
        // below.
        for (size_t i = 0; i < roles.size(); ++i)
            if (roles[i]->roleId == self->roleId && i < cap) res.SelfData.Ranking = static_cast<uint16_t>(i + 1);
        fill(*self, res.SelfData.PlayerRankData);
    });
}

// ---- chapter boxes

// A box of the level's table rows, claimed once; its booty is granted and the box's time pushed.
void AnswerLevelBox(Request& req) {
    PlayerModel* self = req.Player();
    if (self == nullptr) return req.ReplyResult(kNoRole);
    const net::CSAwardLevelBoxReq& in = *req.Pkg().Body->AwardLevelBoxReq();
    // All three numbers must match a table row, so the client cannot claim a box the tables do not
    // define. If several rows match, the last one is used.
    const ResDef::LevelBoxConfig* box = nullptr;
    for (const auto& row : req.Tables().Config<ResDef::LevelBoxConfig>())
        if (static_cast<int32_t>(row->LevelID) == in.LevelID && static_cast<int32_t>(row->BossCnt) == in.BossCnt && row->LevelTime == in.LevelTime)
            box = row.get();
    if (box == nullptr) return req.ReplyResult(kSocialRefused);
    nlohmann::json& boxes = self->Feature("levelBoxes");
    // Level, time and boss count joined by underscores, so level 12, time 60 and 3 bosses give
    // "12_60_3". The separators keep 1 and 23 apart from 12 and 3.
    const std::string key = std::to_string(in.LevelID) + "_" + std::to_string(in.LevelTime) + "_" + std::to_string(in.BossCnt);
    if (boxes.contains(key)) return req.ReplyResult(kMailTaken);
    // The mark has to be set for the check above to refuse the next claim; its value is the time
    // of claiming.
    boxes[key] = req.Now();
    net::CSBootyAwardList awards;
    // Grants the booty to the role and collects it in awards, which the reply then copies, so the
    // client is told what was granted.
    const uint32_t parts = GrantBootyRows(*self, req.Tables(), static_cast<uint32_t>(box->RewardID), req.Now(), awards);
    req.Changed(parts);
    req.Reply([&awards](net::CSPkgBody& body) { awards.CopyTo(body.AwardLevelBoxRes()->BootyAwardList); });
    // Announces just the box claimed now, not all boxes claimed so far.
    req.Push(netMacros::CS_CMD_NOTIFY_LEVEL_BOX_DATA, [&in, &req](net::CSPkgBody& body) {
        net::CSNotifyLevelBoxData& n = *body.NotifyLevelBoxData();
        n.LevelBoxCount = 1;
        n.LevelBoxList[0].LevelID = in.LevelID;
        n.LevelBoxList[0].LevelTime = in.LevelTime;
        n.LevelBoxList[0].BossCnt = in.BossCnt;
        n.LevelBoxList[0].AwardTime = req.Now();
    });
}

}  // namespace

void RegisterSocialHandlers(HandlerRegistry& registry) {
    // The four list requests are wrapped in lambdas because ListAnswer also needs the response
    // command and the filler; the two must belong together, as each filler writes to one
    // particular message body.
    registry.Add(netMacros::CS_CMD_FRIEND_DATA_REQ, [](Request& req) { ListAnswer(req, netMacros::CS_CMD_FRIEND_DATA_RES, &FriendList); });
    registry.Add(netMacros::CS_CMD_FRIEND_APPLY_LIST_REQ, [](Request& req) { ListAnswer(req, netMacros::CS_CMD_FRIEND_APPLY_LIST_RES, &ApplyList); });
    registry.Add(netMacros::CS_CMD_QUERY_BLACK_LIST_DATA_REQ,
                 [](Request& req) { ListAnswer(req, netMacros::CS_CMD_QUERY_BLACK_LIST_DATA_RES, &BlackList); });
    registry.Add(netMacros::CS_CMD_FRIEND_TILI_LIST_REQ, [](Request& req) { ListAnswer(req, netMacros::CS_CMD_FRIEND_TILI_LIST_RES, &TiLiList); });
    registry.Add(netMacros::CS_CMD_FRIEND_RECOMMEND_REQ, AnswerRecommend);
    registry.Add(netMacros::CS_CMD_FRIEND_SEARCH_REQ, AnswerSearch);
    registry.Add(netMacros::CS_CMD_FRIEND_APPLY_REQ, AnswerApply);
    registry.Add(netMacros::CS_CMD_FRIEND_APPLY_PROC_REQ, AnswerApplyProc);
    registry.Add(netMacros::CS_CMD_FRIEND_DEL_REQ, AnswerDelete);
    // Both block list commands share one handler, and the flag tells it which request body to
    // read.
    registry.Add(netMacros::CS_CMD_ADD_BLACK_LIST_REQ, [](Request& req) { AnswerBlack(req, true); });
    registry.Add(netMacros::CS_CMD_DEL_BLACK_LIST_REQ, [](Request& req) { AnswerBlack(req, false); });
    registry.Add(netMacros::CS_CMD_FRIEND_SEND_TILI_REQ, AnswerSendTiLi);
    registry.Add(netMacros::CS_CMD_FRIEND_GET_TILI_REQ, AnswerGetTiLi);
    registry.Add(netMacros::CS_CMD_MAIL_QUERY_LIST_REQ, AnswerMailList);
    registry.Add(netMacros::CS_CMD_MAIL_QUERY_DETAIL_REQ, AnswerMailDetail);
    registry.Add(netMacros::CS_CMD_MAIL_GET_ATTACH_REQ, AnswerMailAttach);
    registry.Add(netMacros::CS_CMD_MAIL_GET_ALL_ATTACH_REQ, AnswerMailAttachAll);
    registry.Add(netMacros::CS_CMD_GET_PLAYER_RANK_REQ, AnswerRank);
    registry.Add(netMacros::CS_CMD_AWARD_LEVEL_BOX_REQ, AnswerLevelBox);
    // Unread mail is announced at role entry, as new mail is.
    registry.AddRoleEnterPush([](Request& req) {
        PlayerModel* self = req.Player();
        if (self == nullptr) return;
        // Going through Mailbox creates the sample mails if needed, so a role that enters for the
        // first time is told of two unread mails. With nothing unread no push is sent.
        const nlohmann::json& mails = Mailbox(req, *self);
        const auto unread = std::count_if(mails.begin(), mails.end(), [](const nlohmann::json& m) { return m.value("read", 0u) == 0; });
        if (unread > 0) req.Push(netMacros::CS_CMD_MAIL_QUERY_NEW_NUM_RES, [unread](net::CSPkgBody& body) {
            body.MailQueryNewNumRes()->NewMailNum = static_cast<int32_t>(unread);
        });
    });
}

}  // namespace StandIn
