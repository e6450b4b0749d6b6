// The settings requests on the stand-in server: the personal signature (sent back with the role's
// base data), gift codes from a small list, each once per role, the invitation-vibration switch and
// the VIP customer-service offer with its record of the player taking it up.
#include <nlohmann/json.hpp>

#include <string>

#include "protocol/package/CSPkg.h"
#include "protocol/schema/ChallengeTower.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/CumuChargeService.h"
#include "protocol/schema/RoleProfile.h"
#include "protocol/schema/catalogue.h"
#include "testing/gameserver/ModelRecords.h"
#include "testing/gameserver/PlayerModel.h"
#include "testing/gameserver/ServerHandlers.h"

namespace StandIn {

// Named, not anonymous: the unity build joins this file with the other areas'.
namespace SettingsArea {

using net::netMacros;

constexpr const char* kFeature = "settings";
// Refusals of a gift code the server does not know and of one the role has used.
constexpr int32_t kGiftCodeUnknown = 20200008;
constexpr int32_t kGiftCodeUsed = 20200009;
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
        cfg.NoticeList[0].Title = "Hours: ";
        cfg.NoticeList[0].ShowText = "every day, 9 to 21";
        cfg.NoticeList[1].Title = "Your adviser: ";
        cfg.NoticeList[1].ShowText = "copy the number and add it";
    });
    PushRecordTime(req, *p);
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
    registry.AddRoleEnterPush(SettingsArea::PushSettingsAtEnter);
}

}  // namespace StandIn
