// The settings requests on the stand-in server: the personal signature (sent back with the role's
// base data), gift codes from a small list, each once per role, the invitation-vibration switch and
// the VIP customer-service offer with its record of the player taking it up, the role's red-node marks
// and the count of its shares on the mini-game platform.
#include <nlohmann/json.hpp>

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <system_error>

#include "protocol/package/CSPkg.h"
#include "protocol/schema/ChallengeTower.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/CumuChargeService.h"
#include "protocol/schema/RoleProfile.h"
#include "protocol/schema/WeChat.h"
#include "protocol/schema/catalogue.h"
#include "testing/gameserver/ModelRecords.h"
#include "testing/gameserver/PlayerModel.h"
#include "testing/gameserver/ServerHandlers.h"

namespace StandIn {

// Named, not anonymous: the unity build joins this file with the other areas'.
namespace SettingsArea {

using net::netMacros;

constexpr const char* kFeature = "settings";
// Refusals of a gift code the server does not know and of one the role has used, texts of their own
// (the settings' texts of the client hold other meanings).
constexpr int32_t kGiftCodeUnknown = 20200020;
constexpr int32_t kGiftCodeUsed = 20200021;
constexpr uint32_t kServiceNumber = 800012345;

struct GiftCode {
    const char* code;
    uint32_t bootyId;
};
constexpr GiftCode kGiftCodes[] = {{"WELCOME2026", 6001}, {"KYVGIFT6002", 6002}};

nlohmann::json& State(PlayerModel& p) {
    nlohmann::json& s = p.Feature(kFeature);
    if (!s.is_object()) s = nlohmann::json::object();
    EnsureMembers(s, {"codes"}, nlohmann::json::value_t::array);
    EnsureMembers(s, {"redNodes", "shares"}, nlohmann::json::value_t::object);
    return s;
}

void PushSetting(Request& req, PlayerModel& p) {
    const uint8_t closed = State(p).value("inviteShock", uint8_t{0});
    req.Push(netMacros::CS_CMD_SETTING_DATA, [closed](net::CSPkgBody& body) { body.SettingData()->IsCloseInviteShock = closed; });
}

void PushRecordTime(Request& req, PlayerModel& p) {
    const uint32_t time = State(p).value("serviceRecord", uint32_t{0});
    req.Push(netMacros::CS_CMD_NOTIFY_VIP_SERVICE_DATA, [time](net::CSPkgBody& body) { body.NotifyVipServiceData()->RecordTime = time; });
}

// The role's marks, one parameter per mark type, always the whole set: the client replaces its own.
void PushRedNodes(Request& req, PlayerModel& p) {
    const nlohmann::json& marks = State(p)["redNodes"];
    req.Push(netMacros::CS_CMD_NOTIFY_RED_NODE_DATA, [&marks](net::CSPkgBody& body) {
        net::CSNotifyRedNodeData& data = *body.NotifyRedNodeData();
        data.RedNodeCount = 0;
        for (const auto& [type, param] : marks.items()) {
            if (data.RedNodeCount >= netMacros::CS_MAX_RED_NODE_COUNT) break;
            // A key edited by hand past the type's range is left out rather than cut.
            int32_t t = 0;
            const auto [end, ec] = std::from_chars(type.data(), type.data() + type.size(), t);
            if (ec != std::errc() || end != type.data() + type.size() || !param.is_number_integer()) continue;
            net::CSRedNodeEntry& e = data.RedNodeList[static_cast<size_t>(data.RedNodeCount++)];
            e.RedNodeType = t;
            e.RedNodeParam = param.get<int32_t>();
        }
    });
}

void AnswerRecordRedNode(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return req.ReplyResult(kNoRole);
    const net::CSRecordRedNodeReq& mark = *req.Pkg().Body->RecordRedNodeReq();
    nlohmann::json& marks = State(*p)["redNodes"];
    // Mark types count from 1; the saved state keys them by that number.
    if (mark.RedNodeType < 1) return req.ReplyResult(kNotSupported);
    const std::string key = std::to_string(mark.RedNodeType);
    if (!marks.contains(key) && marks.size() >= static_cast<size_t>(netMacros::CS_MAX_RED_NODE_COUNT))
        return req.ReplyResult(kNotSupported);
    marks[key] = mark.RedNodeParam;
    req.Changed(0);
    req.ReplyResult(0);
    PushRedNodes(req, *p);
}

// The client has dropped the mark already; nothing is pushed.
void AnswerClearRedNode(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return req.ReplyResult(kNoRole);
    State(*p)["redNodes"].erase(std::to_string(req.Pkg().Body->ClearRedNodeReq()->RedNodeType));
    req.Changed(0);
    req.ReplyResult(0);
}

// Shares are counted per id and day; the stand-in sets no limits, so every share is taken.
void AnswerWeChatShare(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return req.ReplyResult(kNoRole);
    const uint32_t id = req.Pkg().Body->WeChatShareReq()->ID;
    nlohmann::json& s = State(*p);
    const uint32_t today = req.Now() / 86400;
    if (s.value("shareDay", uint32_t{0}) != today) {
        s["shareDay"] = today;
        s["shares"] = nlohmann::json::object();
    }
    nlohmann::json& shares = s["shares"];
    const std::string key = std::to_string(id);
    if (!shares.contains(key) && shares.size() >= static_cast<size_t>(netMacros::CS_MAX_WECHAT_SHARE_DATA_CNT))
        return req.ReplyResult(kNotSupported);
    shares[key] = shares.value(key, uint32_t{0}) + 1;
    req.Changed(0);
    req.Reply([id](net::CSPkgBody& body) { body.WeChatShareRes()->ID = id; });
    req.Push(netMacros::CS_CMD_NOTIFY_WECHAT_SHARE_DATA, [&shares](net::CSPkgBody& body) {
        net::CSNotifyWeChatShareData& data = *body.NotifyWeChatShareData();
        data.Cnt = 0;
        for (const auto& [shareId, count] : shares.items()) {
            if (data.Cnt >= data.List.size()) break;
            uint32_t shareNo = 0;
            const auto [end, ec] = std::from_chars(shareId.data(), shareId.data() + shareId.size(), shareNo);
            if (ec != std::errc() || end != shareId.data() + shareId.size() || !count.is_number_unsigned()) continue;
            net::CSWeChatShareEntry& e = data.List[data.Cnt++];
            e.ID = shareNo;
            e.DailyShareCnt = count.get<uint32_t>();
        }
    });
}

void AnswerSign(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return req.ReplyResult(kNoRole);
    const std::string& sign = req.Pkg().Body->SetPersonalSignReq()->Sign;
    if (sign.empty()) return req.ReplyResult(kNotSupported);
    State(*p)["sign"] = sign;
    req.Changed(ModelPart::kBase);
    req.ReplyResult(0);
}

void AnswerGiftCode(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return req.ReplyResult(kNoRole);
    const std::string& code = req.Pkg().Body->GetChannelGiftReq()->Seq;
    const GiftCode* found = nullptr;
    for (const GiftCode& g : kGiftCodes)
        if (code == g.code) found = &g;
    if (found == nullptr) return req.ReplyResult(kGiftCodeUnknown);
    nlohmann::json& used = State(*p)["codes"];
    for (const auto& c : used)
        if (c == code) return req.ReplyResult(kGiftCodeUsed);
    used.push_back(code);
    net::CSBootyAwardList list;
    const uint32_t parts = GrantBootyRows(*p, req.Tables(), found->bootyId, req.Now(), list);
    req.Changed(parts);
    req.Reply([&](net::CSPkgBody& body) { list.CopyTo(body.GetChannelGiftRes()->BootyAwardList); });
}

void AnswerInviteShock(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return req.ReplyResult(kNoRole);
    State(*p)["inviteShock"] = req.Pkg().Body->CloseInviteShockReq()->IsCloseInviteShock == 1 ? 1 : 0;
    req.Changed(0);
    req.ReplyResult(0);
    PushSetting(req, *p);
}

// The record answer comes under the request's own command, as a push.
void AnswerServiceRecord(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return;
    nlohmann::json& s = State(*p);
    if (s.value("serviceRecord", uint32_t{0}) == 0) s["serviceRecord"] = req.Now();
    req.Changed(0);
    req.Push(netMacros::CS_CMD_VIP_SERVICE_RECORD_REQ, [](net::CSPkgBody& body) { body.VipServiceRecordReq(); });
    PushRecordTime(req, *p);
}

void PushSettingsAtEnter(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return;
    PushSetting(req, *p);
    req.Push(netMacros::CS_CMD_NOTIFY_VIP_SERVICE_CFG, [](net::CSPkgBody& body) {
        net::CSNotifyVipServiceCfg& cfg = *body.NotifyVipServiceCfg();
        cfg.UseQQ = 1;
        cfg.QQ = kServiceNumber;
        cfg.NoticeCnt = 2;
        cfg.NoticeList[0].Title = "服务时间：";
        cfg.NoticeList[0].ShowText = "每天9点至21点";
        cfg.NoticeList[1].Title = "专属顾问：";
        cfg.NoticeList[1].ShowText = "复制号码即可添加";
    });
    PushRecordTime(req, *p);
    PushRedNodes(req, *p);
}

// The mini-game build's configurations, pushed to a role that logs in over WebSocket (the build's
// connection): its share (three a day, one per battle, for the battle's prop), the share card's text
// and picture and the subscription templates of the sample channel ("c1").
void PushMiniGameAtEnter(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr || req.Options().transport != ServerTransport::WebSocket) return;
    req.Push(netMacros::CS_CMD_NOTIFY_WECHAT_SHARE_CONFIG, [](net::CSPkgBody& body) {
        net::CSNotifyWeChatShareConfig& cfg = *body.NotifyWeChatShareConfig();
        cfg.Count = 1;
        cfg.List[0].ID = 1;
        cfg.List[0].Type = 1;
        cfg.List[0].DailyShareCnt = 3;
        cfg.List[0].BattleShareCnt = 1;
        cfg.List[0].BattleParamID = 0;
    });
    req.Push(netMacros::CS_CMD_NOTIFY_WECHAT_SHARE_SHOW_CONFIG, [](net::CSPkgBody& body) {
        net::CSNotifyWeChatShareShowConfig& cfg = *body.NotifyWeChatShareShowConfig();
        cfg.Count = 1;
        cfg.List[0].Type = 1;
        cfg.List[0].Desc = "一起来闯关";
        cfg.List[0].UrlID = "share-sample";
        cfg.List[0].Url = "share.png";
    });
    req.Push(netMacros::CS_CMD_NOTIFY_WECHAT_SUBSCRIBE_CFG, [](net::CSPkgBody& body) {
        net::CSNotifyWechatSubscribeCfg& cfg = *body.NotifyWechatSubscribeCfg();
        cfg.IsCloseAuth = 0;
        // Asked again after ten seconds: a run asks on the first result and again on the sign-in page.
        cfg.AllowAuthTimeRange = 10;
        cfg.RejectAuthTimeRange = 10;
        cfg.ChannelCnt = 1;
        net::CSWXSubscribeChannelCfg& channel = cfg.ChannelList[0];
        channel.ChannelID = "c1";
        channel.TemplateCnt = 2;
        channel.TemplateIDList[0].Type = 1;
        channel.TemplateIDList[0].TemplateID = "tmpl-sign-in";
        channel.TemplateIDList[1].Type = 1;
        channel.TemplateIDList[1].TemplateID = "tmpl-stamina";
    });
    req.Log("mini-game configurations pushed to role " + std::to_string(p->roleId) + ": share, share card, subscriptions");
}

}  // namespace SettingsArea



std::string SignOf(const PlayerModel& p) {
    const nlohmann::json* s = p.FindFeature(SettingsArea::kFeature);
    return s && s->is_object() ? s->value("sign", std::string()) : std::string();
}

void RegisterSettingsHandlers(HandlerRegistry& registry) {
    registry.Add(net::netMacros::CS_CMD_SET_PERSONAL_SIGN_REQ, SettingsArea::AnswerSign);
    registry.Add(net::netMacros::CS_CMD_GET_CHANNEL_GIFT_REQ, SettingsArea::AnswerGiftCode);
    registry.Add(net::netMacros::CS_CMD_CLOSE_INVITE_SHOCK_REQ, SettingsArea::AnswerInviteShock);
    registry.Add(net::netMacros::CS_CMD_VIP_SERVICE_RECORD_REQ, SettingsArea::AnswerServiceRecord);
    registry.Add(net::netMacros::CS_CMD_RECORD_RED_NODE_REQ, SettingsArea::AnswerRecordRedNode);
    registry.Add(net::netMacros::CS_CMD_CLEAR_RED_NODE_REQ, SettingsArea::AnswerClearRedNode);
    registry.Add(net::netMacros::CS_CMD_WECHAT_SHARE_REQ, SettingsArea::AnswerWeChatShare);
    registry.AddRoleEnterPush(SettingsArea::PushSettingsAtEnter);
    registry.AddRoleEnterPush(SettingsArea::PushMiniGameAtEnter);
}

}  // namespace StandIn
