// Chat on the stand-in server: a world message goes to every role online, a private one to its
// partner (kept until the partner logs in when offline) and back to its sender, each copy naming the
// other party; deletes, read marks and reports are taken as they come, and a chat link's item is
// looked up in its owner's bag. A role's "chat" feature may hold lines it heard before ("heard": system,
// world and private lines with their sender and age), sent again at each login as the channels' history.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

#include "protocol/package/CSPkg.h"
#include "protocol/schema/Chat.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/Item.h"
#include "protocol/schema/ItemBooty.h"
#include "protocol/schema/catalogue.h"
#include "testing/gameserver/PlayerModel.h"
#include "testing/gameserver/RoleStore.h"
#include "testing/gameserver/ServerHandlers.h"

namespace StandIn {

namespace {

using net::netMacros;

constexpr uint8_t kSystemChannel = 1;
constexpr uint8_t kPrivateChannel = 3;
constexpr uint8_t kWorldChannel = 4;
// A sample role's history is a few lines; more is not read.
constexpr size_t kMaxHeardLines = 50;

struct ChatLine {
    uint8_t channel = 0;
    uint32_t time = 0;
    std::string text, voiceId, voiceUrl;
    int32_t voiceTime = 0;
    uint8_t textType = 0;
};

void FillParty(const PlayerModel& role, net::CSRoleBaseShowData& out) {
    out.Uin = role.uin;
    out.RoleID = role.roleId;
    out.RoleName = role.name;
    out.Level = role.level;
    out.Head = 1;
}

void FillItem(const ChatLine& line, const PlayerModel& named, bool isSender, net::CSChatItemData& out) {
    out.ChatType = line.channel;
    out.Time = line.time;
    out.IsSender = isSender ? 1 : 0;
    FillParty(named, out.RoleBaseData);
    out.Text = line.text;
    out.VoiceID = line.voiceId;
    out.VoiceUrl = line.voiceUrl;
    out.VoiceTime = line.voiceTime;
    out.TextType = line.textType;
}

BodyFill Notify(const ChatLine& line, const PlayerModel& named, bool isSender) {
    return [line, &named, isSender](net::CSPkgBody& body) {
        net::CSChatNotifySpeak& msg = *body.ChatNotifySpeak();
        msg.SendFinish = 1;
        msg.ChatItmeCnt = 1;
        FillItem(line, named, isSender, msg.ChatItemData[0]);
    };
}

nlohmann::json ToJson(const ChatLine& l, uint64_t from) {
    return {{"from", from}, {"time", l.time}, {"text", l.text}, {"voiceId", l.voiceId}, {"voiceUrl", l.voiceUrl}, {"voiceTime", l.voiceTime}, {"textType", l.textType}};
}

void AnswerSpeak(Request& req) {
    PlayerModel* self = req.Player();
    if (self == nullptr) return req.ReplyResult(kNoRole);
    const net::CSChatSpeakReq& in = *req.Pkg().Body->ChatSpeakReq();
    if (in.Text.empty() && in.VoiceUrl.empty()) return req.ReplyResult(kNotSupported);
    ChatLine line{in.ChatType, req.Now(), in.Text, in.VoiceID, in.VoiceUrl, in.VoiceTime, in.TextType};
    if (in.ChatType == kWorldChannel) {
        req.ReplyResult(0);
        size_t heard = 0;
        for (uint64_t role : req.OnlineRoles())
            if (req.PushToRole(role, netMacros::CS_CMD_CHAT_NOTIFY_SPEAK, Notify(line, *self, role == self->roleId))) ++heard;
        req.Log("world chat of role " + std::to_string(self->roleId) + " heard by " + std::to_string(heard) + " roles online");
        return;
    }
    PlayerModel* partner = in.ChatType == kPrivateChannel ? req.Roles().ByRoleId(in.ToRoleID) : nullptr;
    if (partner == nullptr || partner->roleId == self->roleId) return req.ReplyResult(kNotSupported);
    req.ReplyResult(0);
    req.Push(netMacros::CS_CMD_CHAT_NOTIFY_SPEAK, Notify(line, *partner, true));
    if (!req.PushToRole(partner->roleId, netMacros::CS_CMD_CHAT_NOTIFY_SPEAK, Notify(line, *self, false)))
        req.ServerState("chat")[std::to_string(partner->roleId)].push_back(ToJson(line, self->roleId));
    req.Log("chat " + std::to_string(self->roleId) + " -> " + std::to_string(partner->roleId));
}

// The lines the role heard before: a line of another type, of an unknown sender or a channel with
// no history is passed over.
void PushHeardChat(Request& req, const PlayerModel& self) {
    const nlohmann::json* chat = self.FindFeature("chat");
    if (chat == nullptr || !chat->is_object() || !chat->contains("heard") || !(*chat)["heard"].is_array()) return;
    size_t n = 0;
    for (const nlohmann::json& j : (*chat)["heard"]) {
        if (++n > kMaxHeardLines) break;
        if (!j.is_object()) continue;
        auto number = [&j](const char* key) -> uint64_t {
            auto it = j.find(key);
            return it != j.end() && it->is_number_unsigned() ? it->get<uint64_t>() : 0;
        };
        auto text = j.find("text");
        const uint64_t channel = number("channel");
        if (text == j.end() || !text->is_string() || text->get_ref<const std::string&>().empty() ||
            (channel != kSystemChannel && channel != kWorldChannel && channel != kPrivateChannel))
            continue;
        const PlayerModel* from = req.Roles().ByRoleId(number("from"));
        if (from == nullptr || from->roleId == self.roleId) continue;
        const uint64_t ago = std::min<uint64_t>(number("ago"), req.Now());
        ChatLine line{static_cast<uint8_t>(channel), static_cast<uint32_t>(req.Now() - ago), text->get<std::string>(), {}, {}, 0, 0};
        req.Push(netMacros::CS_CMD_CHAT_NOTIFY_SPEAK, Notify(line, *from, false));
    }
}

// Private messages that came while the role was away.
void PushWaitingChat(Request& req) {
    PlayerModel* self = req.Player();
    if (self == nullptr) return;
    PushHeardChat(req, *self);
    nlohmann::json& state = req.ServerState("chat");
    const std::string key = std::to_string(self->roleId);
    if (!state.contains(key)) return;
    for (const nlohmann::json& j : state[key]) {
        const PlayerModel* from = req.Roles().ByRoleId(j.value("from", uint64_t{0}));
        if (from == nullptr) continue;
        ChatLine line{kPrivateChannel, j.value("time", 0u), j.value("text", std::string()), j.value("voiceId", std::string()),
                      j.value("voiceUrl", std::string()), j.value("voiceTime", 0), j.value("textType", uint8_t{0})};
        req.Push(netMacros::CS_CMD_CHAT_NOTIFY_SPEAK, Notify(line, *from, false));
    }
    state.erase(key);
}

void AnswerReport(Request& req) {
    const net::CSPlayerReportReq& in = *req.Pkg().Body->PlayerReportReq();
    req.Log("report of " + std::to_string(in.RoleID) + " reason " + std::to_string(in.ReportReason) + (in.IsChat ? " with a message" : ""));
    req.ReplyResult(req.Roles().ByRoleId(in.RoleID) != nullptr ? 0 : kNoRole);
}

// The item a chat link names, from its owner's bag.
void AnswerItemDetail(Request& req) {
    const net::CSItemDetailReq& in = *req.Pkg().Body->ItemDetailReq();
    const PlayerModel* owner = req.Roles().ByRoleId(in.RoleID);
    if (owner == nullptr) return req.ReplyResult(kNoRole);
    for (const BagItem& item : owner->bag) {
        if (item.gid != in.ItemGID) continue;
        return req.Reply([&item](net::CSPkgBody& body) {
            net::CSItemData& out = body.ItemDetailRes()->ItemDetail;
            out.ItemGID = item.gid;
            out.ItemID = item.itemId;
            out.StackCnt = item.count;
            out.ItemType = item.itemType;
            out.Detail.create(item.itemType);
        });
    }
    req.ReplyResult(kItemShort);
}

}  // namespace

void RegisterChatHandlers(HandlerRegistry& registry) {
    registry.Add(netMacros::CS_CMD_CHAT_SPEAK_REQ, AnswerSpeak);
    registry.Add(netMacros::CS_CMD_CHAT_IS_READ, [](Request&) {});
    registry.Add(netMacros::CS_CMD_CHAT_DEL_REQ, [](Request& req) { req.ReplyResult(0); });
    registry.Add(netMacros::CS_CMD_PLAYER_REPORT_REQ, AnswerReport);
    registry.Add(netMacros::CS_CMD_ITEM_DETAIL_REQ, AnswerItemDetail);
    registry.AddRoleEnterPush(PushWaitingChat);
}

}  // namespace StandIn
