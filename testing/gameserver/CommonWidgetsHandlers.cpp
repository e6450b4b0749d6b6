// The server's side of the shared displays: another player's profile (2029), and the account-binding
// and phone-binding rewards (10132, 10212, 10214) with their configuration and state pushed at role
// login. A role's binding state is kept in its model under "BindAccount" and "BindPhone".
#include <algorithm>
#include <vector>

#include "net/game/ProtoUtil.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "testing/gameserver/ModelRecords.h"
#include "testing/gameserver/PublicRecords.h"
#include "testing/gameserver/RoleStore.h"
#include "testing/gameserver/ServerHandlers.h"

namespace StandIn {

using net::netMacros;

namespace {

// One reward entry; its three values are copied unchanged into the message's award item.
struct SampleAward {
    int32_t type;
    int32_t id;
    int32_t count;
};
// Goods of the sample goods table, gold and diamonds.
const SampleAward kAccountBindAward[] = {{1, 1001, 10}, {2, 0, 500}};
const SampleAward kPhoneBindAward[] = {{1, 1001, 5}, {3, 0, 20}};
// The text tells the player that binding a phone number lets them claim the reward.
constexpr const char* kPhoneBindDesc = "绑定手机号即可领取奖励。";
constexpr const char* kPhoneBindNotify = "https://bind.example/notify";

// Takes the table as an array reference so that its length N is known when compiling. The count is
// the smaller of N and the message's room: both tables here have two entries, so AwardItemCnt is 2
// where the list holds that many, and longer tables would be cut.
template <size_t N>
void FillAwards(const SampleAward (&awards)[N], net::CSBootyAwardList& out) {
    out.AwardItemCnt = static_cast<int32_t>(std::min(N, out.AwardItem.size()));
    for (int32_t i = 0; i < out.AwardItemCnt; ++i) {
        net::CSBootyAwardItem& item = out.AwardItem[static_cast<size_t>(i)];
        item.AwardItemType = awards[i].type;
        item.AwardItemID = awards[i].id;
        item.AwardItemCnt = awards[i].count;
    }
}

// Grants the awards into the model and returns what went to the client (with the GIDs made).
template <size_t N>
uint32_t GrantAwards(Request& req, PlayerModel& player, const SampleAward (&awards)[N], net::CSBootyAwardList& out) {
    // The list is filled first because granting works on its entries, one by one. The client must
    // be sent this same list, as a newly filled one would lack the GIDs.
    FillAwards(awards, out);
    // Collects the changed model parts of all awards as bits, for the caller to hand to Changed.
    uint32_t parts = 0;
    for (int32_t i = 0; i < out.AwardItemCnt; ++i) parts |= GrantAward(player, out.AwardItem[static_cast<size_t>(i)], req.Now());
    return parts;
}

// Reads a number from a role's state, with 0 for a missing key or another type. A fresh role
// therefore counts as unbound with nothing drawn. A stored `true` is not an integer and reads as 0
// as well, so flags have to be written as 1.
int32_t Int(const nlohmann::json& state, const char* key) {
    auto it = state.find(key);
    return it != state.end() && it->is_number_integer() ? it->get<int32_t>() : 0;
}

void PushAccountBindData(Request& req, const nlohmann::json& state) {
    // Read before the push, so the fill carries a plain number and does not hold on to the state.
    const int32_t awardTime = Int(state, "awardTime");
    req.Push(netMacros::CS_CMD_NOTIFY_ACCOUNT_BIND_ACT_DATA,
             [awardTime](net::CSPkgBody& body) { body.NotifyAccountBindActData()->AwardTime = awardTime; });
}

void PushPhoneBindData(Request& req, const nlohmann::json& state) {
    // A negative time is raised to 0 before the cast; without that, -1 would become 4294967295 and
    // look like a bound number.
    const uint32_t bindTime = static_cast<uint32_t>(std::max(Int(state, "bindTime"), 0));
    // Any value other than 0 is sent as 1, here and for the red dot.
    const uint8_t isDraw = Int(state, "isDraw") != 0 ? 1 : 0;
    const uint8_t redDot = Int(state, "redDot") != 0 ? 1 : 0;
    req.Push(netMacros::CS_CMD_MOBILE_BIND_DATA, [=](net::CSPkgBody& body) {
        net::CSMobileBindData& data = *body.MobileBindData();
        data.BindTime = bindTime;
        data.IsDraw = isDraw;
        data.RedDot = redDot;
    });
}

// Sends two pairs at role login, each with the configuration, which is the same for all roles,
// ahead of the role's own state. Rewards shown here come from the same tables that the claims
// grant from, so the two cannot drift apart.
void PushBindingsAtEnter(Request& req) {
    PlayerModel* player = req.Player();
    if (player == nullptr) return;
    req.Push(netMacros::CS_CMD_NOTIFY_ACCOUNT_BIND_ACT_CFG, [](net::CSPkgBody& body) {
        net::CSNotifyAccountBindActCfg& cfg = *body.NotifyAccountBindActCfg();
        cfg.IsOpen = 1;
        FillAwards(kAccountBindAward, cfg.BootyLists);
    });
    PushAccountBindData(req, player->Feature("BindAccount"));
    req.Push(netMacros::CS_CMD_MOBILE_BIND_CFG, [](net::CSPkgBody& body) {
        net::CSMobileBindCfg& cfg = *body.MobileBindCfg();
        cfg.Url = kPhoneBindNotify;
        cfg.Desc = kPhoneBindDesc;
        FillAwards(kPhoneBindAward, cfg.Award);
    });
    PushPhoneBindData(req, player->Feature("BindPhone"));
}

void AnswerAccountBindAward(Request& req) {
    PlayerModel* player = req.Player();
    nlohmann::json* state = player ? &player->Feature("BindAccount") : nullptr;
    // A positive awardTime marks the reward as taken, so a second claim grants nothing. Without a
    // role the state is null and the same refusal is sent.
    if (state == nullptr || Int(*state, "awardTime") > 0) {
        req.ReplyResult(kNotSupported);
        return;
    }
    auto list = std::make_unique<net::CSBootyAwardList>();
    // Granting comes after the check, and the time is written before the state is pushed;
    // otherwise the client would be told that the reward is still open.
    const uint32_t parts = GrantAwards(req, *player, kAccountBindAward, *list);
    (*state)["awardTime"] = static_cast<int32_t>(req.Now());
    req.Changed(parts);
    PushAccountBindData(req, *state);
    req.Reply([&list](net::CSPkgBody& body) { list->CopyTo(body.GetAccountBindActAwardRes()->BootyAwardList); });
}

// With bindTime 1600000000 and isDraw 0 the claim is granted and isDraw becomes 1; the next claim
// stops at the check. With bindTime 0 it is refused whatever isDraw says.
void AnswerPhoneBindAward(Request& req) {
    PlayerModel* player = req.Player();
    nlohmann::json* state = player ? &player->Feature("BindPhone") : nullptr;
    // No number bound, or the reward taken already.
    if (state == nullptr || Int(*state, "bindTime") <= 0 || Int(*state, "isDraw") != 0) {
        req.ReplyResult(kNotSupported);
        return;
    }
    auto list = std::make_unique<net::CSBootyAwardList>();
    const uint32_t parts = GrantAwards(req, *player, kPhoneBindAward, *list);
    (*state)["isDraw"] = 1;
    req.Changed(parts);
    // Pushed after isDraw is set, so the client hears that the reward is drawn before it gets the
    // answer with the goods.
    PushPhoneBindData(req, *state);
    req.Reply([&list](net::CSPkgBody& body) { list->CopyTo(body.MobileBindAwardRes()->Award); });
}

void AnswerPhoneBindClick(Request& req) {
    PlayerModel* player = req.Player();
    if (player == nullptr) {
        req.ReplyResult(kNoRole);
        return;
    }
    nlohmann::json& state = player->Feature("BindPhone");
    // The same value is written on every click, so repeated clicks change nothing more. bindTime
    // is not touched: a click alone does not open the reward.
    state["redDot"] = 1;
    // Only the feature's state changed, so no model part is named; the client learns of it from
    // the push below.
    req.Changed(0);
    PushPhoneBindData(req, state);
    req.ReplyResult(0);
}

// Works for any role in the store, online or not, and does not need the asker to have a role
// itself.
void AnswerRoleDetail(Request& req) {
    const uint64_t roleId = req.Pkg().Body->RoleDetailReq()->RoleID;
    const PlayerModel* role = req.Roles().ByRoleId(roleId);
    if (role == nullptr) {
        req.ReplyResult(kNoRole);
        return;
    }
    auto data = std::make_unique<net::CSRoleData>();
    // Only the base and level parts are filled, as these are the ones copied into the public
    // record below. To show another part, its bit must be added here too.
    FillRoleData(*role, ModelPart::kBase | ModelPart::kLevels, *data);
    req.Reply([&](net::CSPkgBody& body) {
        net::CSPublicRoleData& out = body.RoleDetailRes()->RoleData;
        data->BaseData.CopyTo(out.BaseData);
        // Set after the copy, which would otherwise overwrite it.
        out.BaseData.WorldID = req.Options().worldId;
        data->LevelData.CopyTo(out.LevelData);
        // The public record shows the role's first heroes as its line-up.
        net::CSPublicHeroData& heroes = out.HeroData;
        // Bounded by both the role's heroes and the room in the message, so the loop stays inside
        // both lists; a role without heroes sends 0.
        heroes.HeroNum = static_cast<uint32_t>(std::min(role->heroes.size(), heroes.HeroList.size()));
        for (uint32_t i = 0; i < heroes.HeroNum; ++i) {
            const HeroEntry& h = role->heroes[i];
            net::CSHeroEntry& e = heroes.HeroList[i].HeroEntry;
            e.HeroNO = h.heroNo;
            e.HeroID = h.heroId;
            e.Level = h.level;
            e.Star = h.star;
        }
        FillPublicEquip(*role, out.EquipData);
        FillPublicBadges(*role, out.HuiZhangData);
        FillPublicTreasures(req.Tables(), *role, out.FabaoNewData);
    });
}

}  // namespace

void RegisterCommonWidgetsHandlers(HandlerRegistry& registry) {
    registry.Add(netMacros::CS_CMD_ROLE_DETAIL_REQ, AnswerRoleDetail);
    registry.Add(netMacros::CS_CMD_GET_ACCOUNT_BIND_ACT_AWARD_REQ, AnswerAccountBindAward);
    registry.Add(netMacros::CS_CMD_MOBILE_BIND_AWARD_REQ, AnswerPhoneBindAward);
    registry.Add(netMacros::CS_CMD_MOBILE_BIND_CLICK_REQ, AnswerPhoneBindClick);
    registry.AddRoleEnterPush(PushBindingsAtEnter);
}

}  // namespace StandIn
