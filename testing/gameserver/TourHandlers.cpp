// The idle tour: booty piles up from the tour's start at the hourly yields up to the cap (parameter
// 110), and is drawn in one request (12321); a quick tour (12323) pays its stamina for two hours of
// yield at once, up to the daily count (parameter 234). The state (12320) is pushed at role login and
// after each draw. State per role under the model's "tour" feature; quick tours turn at 05:00 UTC+8.
#include <algorithm>
#include <cstdint>

#include "config/schema/Param.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/Tour.h"
#include "protocol/schema/catalogue.h"
#include "testing/gameserver/ModelRecords.h"
#include "testing/gameserver/ServerHandlers.h"
#include "testing/gameserver/StandInTables.h"
#include "testing/gameserver/TourHandlers.h"

namespace StandIn {

namespace {

using net::netMacros;

// Keeps one JSON record per role with the tour's start, the day number and the quick tours used
// that day, and works booty out from elapsed seconds whenever it is needed. The handlers and the
// push reach the record through TourState, which creates it or rolls it over to a new day first.
// Both draw handlers check, grant, update the record, push the new state and then answer, in that
// order. Push and draw share the same yield calculation, so at one server time they agree on the
// idle booty.
constexpr const char* kTourFeature = "tour";
// Results, texts of the sample text table.
constexpr int32_t kTourNothingToDraw = 21041026;
constexpr int32_t kTourNoQuickTour = 21042767;
constexpr int32_t kTourNoStamina = 21041025;
constexpr int32_t kTourQuickTourHours = 2;
constexpr uint32_t kTourQuickTourStamina = 5;
// Added to UTC seconds before dividing by 86400: at 21:00 UTC, second 75600 of the day, 75600 +
// 10800 = 86400 begins the next day number.
constexpr int64_t kTourDayShift = 8 * 3600 - 5 * 3600;

struct TourYield {
    net::BootyItemType type;
    int32_t perHour;
};
constexpr TourYield kTourYields[] = {
    {net::BootyItemType::BOOTY_ITEM_TYPE_GOLD, 3600},
    {net::BootyItemType::BOOTY_ITEM_TYPE_EXP, 1800},
    {net::BootyItemType::BOOTY_ITEM_TYPE_HERO_EXP, 900},
};

int32_t TourTableParam(const Request& req, ResDef::FuncIdDef id, int32_t fallback) {
    for (const auto& row : req.Tables().Config<ResDef::FuncParamConfig>())
        if (row->FuncID == static_cast<int32_t>(id)) return static_cast<int32_t>(row->FuncVal);
    return fallback;
}

// The first look at a role's record starts its tour at the current time. The default day of -1
// differs from today's number, so a new record also gets its quick count set to 0.
nlohmann::json& TourState(Request& req, PlayerModel& player) {
    nlohmann::json& s = player.Feature(kTourFeature);
    if (!s.contains("start")) s["start"] = req.Now();
    const int64_t today = (static_cast<int64_t>(req.Now()) + kTourDayShift) / 86400;
    if (s.value("day", int64_t{-1}) != today) {
        s["day"] = today;
        s["quick"] = 0;
    }
    return s;
}

// The yields of `seconds` of touring.
void TourFillYield(net::CSBootyAwardList& list, int64_t seconds) {
    list.AwardItemCnt = 0;
    for (const TourYield& y : kTourYields) {
        // Rounds down to whole units: 3 seconds give 3 gold, 1800 * 3 / 3600 = 1 experience and 0
        // hero experience, which is then left out of the list.
        const int64_t count = y.perHour * seconds / 3600;
        if (count < 1 || static_cast<size_t>(list.AwardItemCnt) >= list.AwardItem.size()) continue;
        net::CSBootyAwardItem& item = list.AwardItem[static_cast<size_t>(list.AwardItemCnt++)];
        item.AwardItemType = static_cast<int32_t>(y.type);
        item.AwardItemCnt = static_cast<int32_t>(std::min<int64_t>(count, INT32_MAX));
    }
}

// The lower bound covers a clock that stands before the start. Without a table row the upper one
// is 43200 seconds, 12 hours, worth 43200 gold.
int64_t TourElapsed(Request& req, const nlohmann::json& s) {
    const int64_t elapsed = static_cast<int64_t>(req.Now()) - s.value("start", int64_t{0});
    return std::clamp<int64_t>(elapsed, 0, TourTableParam(req, ResDef::FuncIdDef::GuaJiMaxTime, 43200));
}

uint32_t TourGrantList(Request& req, PlayerModel& player, net::CSBootyAwardList& list) {
    uint32_t parts = 0;
    for (int32_t i = 0; i < list.AwardItemCnt; ++i) parts |= GrantAward(player, list.AwardItem[static_cast<size_t>(i)], req.Now());
    return parts;
}

void TourAnswerDraw(Request& req) {
    PlayerModel* player = req.Player();
    if (player == nullptr) return req.ReplyResult(kNotSupported);
    nlohmann::json& s = TourState(req, *player);
    auto list = std::make_unique<net::CSBootyAwardList>();
    TourFillYield(*list, TourElapsed(req, s));
    // One second already yields 1 gold, so this is the case of no elapsed time; the start stays as
    // it was.
    if (list->AwardItemCnt == 0) return req.ReplyResult(kTourNothingToDraw);
    const uint32_t parts = TourGrantList(req, *player, *list);
    // Moved before the push, so that the pushed state shows the new tour and not booty already
    // granted.
    s["start"] = req.Now();
    req.Changed(parts);
    PushTourData(req);
    req.Reply([&](net::CSPkgBody& body) { list->CopyTo(body.DrawHangTourBootyRes()->BootyList); });
}

void TourAnswerQuick(Request& req) {
    PlayerModel* player = req.Player();
    if (player == nullptr) return req.ReplyResult(kNotSupported);
    nlohmann::json& s = TourState(req, *player);
    // Both refusals come before anything is taken. With the fallback of 5, counts 0 to 4 pass and
    // the sixth request of a day is refused.
    if (s.value("quick", 0) >= TourTableParam(req, ResDef::FuncIdDef::GuaJiQuickDailyMaxCnt, 5)) return req.ReplyResult(kTourNoQuickTour);
    if (player->stamina < kTourQuickTourStamina) return req.ReplyResult(kTourNoStamina);
    player->stamina -= kTourQuickTourStamina;
    auto list = std::make_unique<net::CSBootyAwardList>();
    TourFillYield(*list, int64_t{kTourQuickTourHours} * 3600);
    // kBase is added for the stamina spent above, whatever parts the grants report. The tour's
    // start is not touched, so idle booty goes on piling up.
    const uint32_t parts = TourGrantList(req, *player, *list) | ModelPart::kBase;
    s["quick"] = s.value("quick", 0) + 1;
    req.Changed(parts);
    PushTourData(req);
    req.Reply([&](net::CSPkgBody& body) { list->CopyTo(body.DrawQuickTourBootyRes()->BootyList); });
}

}  // namespace

void PushTourData(Request& req) {
    PlayerModel* player = req.Player();
    if (player == nullptr) return;
    nlohmann::json& s = TourState(req, *player);
    // TourState may just have written a start or a new day, so a change is reported even though no
    // model part is named.
    req.Changed(0);
    const int64_t elapsed = TourElapsed(req, s);
    req.Push(netMacros::CS_CMD_NOTIFY_TOUR_DATA, [&](net::CSPkgBody& body) {
        net::CSNotifyTourData& n = *body.NotifyTourData();
        n.QuickTourCnt = s.value("quick", 0);
        n.ExternQuickTourCnt = 0;
        n.StartTime = s.value("start", 0u);
        TourFillYield(n.HangTourBooty, elapsed);
        // One hour's worth, which gives the plain hourly rates: 3600 gold, 1800 experience and 900
        // hero experience.
        TourFillYield(n.BaseTourBooty, 3600);
    });
}

void RegisterTourHandlers(HandlerRegistry& registry) {
    registry.Add(netMacros::CS_CMD_DRAW_HANG_TOUR_BOOTY_REQ, TourAnswerDraw);
    registry.Add(netMacros::CS_CMD_DRAW_QUICK_TOUR_BOOTY_REQ, TourAnswerQuick);
    registry.AddRoleEnterPush(PushTourData);
}

}  // namespace StandIn
