// The server's side of the rate-up event bundle: the login activity (31) with its paid pass, the
// make-up charge (32) fed by the role's real-money charges, the hero star-up track (33, the role's best
// copy of the featured hero), the god-bless
// gift (76), the summon tasks (77) and the exclusive sale (34), pushed at role login and after each change, their six claims
// and the sale's purchases; and the seven-day login (56), which shares the login activity's messages. The event runs for a week from the role's first login after it started. State per role under
// the model's "upPool" feature.
#include <algorithm>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "protocol/package/CSPkg.h"
#include "protocol/schema/ActResourceStarUpWeek.h"
#include "protocol/schema/BattlePassGodGift.h"
#include "protocol/schema/ChargeGiftSignExchange.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/DailyChargeGrowFund.h"
#include "protocol/schema/ItemBooty.h"
#include "protocol/schema/MakeUpChargeRecruit.h"
#include "protocol/schema/catalogue.h"
#include "testing/gameserver/ModelRecords.h"
#include "testing/gameserver/ServerHandlers.h"
#include "testing/gameserver/ShopCharge.h"
#include "testing/gameserver/SummonEventHandlers.h"

namespace StandIn {

using net::netMacros;

// Refusals of the claims (text ids the client shows).
inline constexpr int32_t kUpPoolNotClaimable = 20440003;
// Also the refusal for a sale gift the role has bought as often as it may.
inline constexpr int32_t kUpPoolClaimed = 21042659;
// The goods of the login activity's paid pass (a real-money goods of the shop's table).
inline constexpr uint32_t kUpPoolPassGoods = 501;

namespace {

// All marks lie side by side in this one object: start, pass and godGift under plain names, the
// others as a name followed by a day, star, task id or gift number (login3, starPay2, task1,
// sale2). A new mark needs a name that cannot run into one of these.
constexpr const char* kUpPoolFeature = "upPool";
constexpr uint32_t kActLogin = 31;
constexpr uint32_t kActMakeUp = 32;
constexpr uint32_t kActUpStar = 33;
constexpr uint32_t kActGodGift = 76;
constexpr uint32_t kActTasks = 77;
// The length of the event, the cap of the day count and the number of entries in the login lists,
// for activity 56 as well as 31.
constexpr int32_t kLoginDays = 7;
constexpr int32_t kBootyGold = 2;
constexpr int32_t kBootyDiamond = 3;
// Status values of the two login activities. A day not yet reached is kStatusLocked in activity 31
// but kStatusNone in 56; on the paid track kStatusNone means that the role has no pass. The
// star-up push uses codes of its own.
constexpr uint8_t kStatusNone = 0;
constexpr uint8_t kStatusCan = 2;
constexpr uint8_t kStatusHad = 3;
constexpr uint8_t kStatusLocked = 4;
constexpr uint32_t kUpStarHero = 1001;
constexpr uint32_t kGodGiftHero = 1001;
constexpr uint32_t kDay = 86400;

// One step of the make-up charge: the charges of that day must add up to rmb to earn the diamonds.
// rmb also names the tier, both in the role's claim mark and in the messages, so two tiers of one
// day need different values.
struct MakeUpTier {
    int32_t day;
    int32_t rmb;
    int32_t diamonds;
};
// Within a day the tiers must rise in rmb. AnswerMakeUpClaim takes the first match, so a higher
// tier listed first would be marked as claimed and shut out the lower one.
constexpr MakeUpTier kMakeUpTiers[] = {{1, 6, 100}, {1, 30, 300}, {2, 6, 120}, {3, 6, 150}};

// The id is part of the role's claim mark, so renumbering a task would cut it off from marks
// already stored. max is the progress at which the task can be claimed.
struct SummonTask {
    uint32_t id;
    const char* desc;
    uint32_t max;
    int32_t gold;
};
// Task 1 is done by logging in; the others count the role's hero draws.
constexpr SummonTask kSummonTasks[] = {{1, "登录游戏", 1, 500}, {2, "召唤10次", 10, 2000}, {3, "召唤50次", 50, 5000}};

constexpr uint32_t kUpStarLevels[] = {1, 2, 3};
// The paid award of a tier is bought with the goods of the shop's table 510 + the tier's star.
constexpr uint32_t kUpStarGoodsBase = 510;

nlohmann::json& UpPool(PlayerModel& p) { return p.Feature(kUpPoolFeature); }

// An absent key, a value that is not an integer or a j that is not an object reads as 0. This
// makes 0 the unset state of every mark: a new role needs no seeding, and a mark must be stored as
// something other than 0.
int64_t UpNum(const nlohmann::json& j, const std::string& key) {
    auto it = j.find(key);
    return it != j.end() && it->is_number_integer() ? it->get<int64_t>() : 0;
}

void AddAward(net::CSBootyAwardList& list, int32_t type, int32_t count) {
    // A full list drops the award without a sign, so callers have to stay within the array's size.
    if (list.AwardItemCnt >= static_cast<int32_t>(list.AwardItem.size())) return;
    net::CSBootyAwardItem& a = list.AwardItem[static_cast<size_t>(list.AwardItemCnt++)];
    a.AwardItemType = type;
    // The awards added in these handlers are gold and diamonds, for which the id simply repeats
    // the type.
    a.AwardItemID = type;
    a.AwardItemCnt = count;
}

// Grants a list to the role and tells the server which parts changed.
void GrantList(Request& req, PlayerModel& p, net::CSBootyAwardList& list) {
    // Collects the parts touched by each award, so that Changed is called once for the whole list.
    // This only pays out; the mark that stops a second claim is the caller's to set.
    uint32_t parts = 0;
    for (int32_t i = 0; i < list.AwardItemCnt; ++i) parts |= GrantAward(p, list.AwardItem[static_cast<size_t>(i)], req.Now());
    req.Changed(parts);
}

// The event's start for this role (its first login while it runs), and the days reached since.
uint32_t EventStart(Request& req, PlayerModel& p) {
    nlohmann::json& u = UpPool(p);
    // Written once and then kept, with 0 standing for not started. Whatever asks for the day count
    // first sets it, so a charge can start the event as well as the push at login.
    if (UpNum(u, "start") == 0) u["start"] = req.Now();
    return static_cast<uint32_t>(UpNum(u, "start"));
}

int32_t DaysReached(Request& req, PlayerModel& p) {
    const uint32_t start = EventStart(req, p);
    // Days are spans of 86400 seconds from the role's own start, not calendar days: 86399 seconds
    // after it is still day 1, 86400 is day 2. A clock earlier than the start counts as day 1, so
    // the difference is not taken below zero. Because of the cap, any later moment stays on day 7,
    // and rewards not yet claimed remain claimable.
    const int64_t days = req.Now() >= start ? (req.Now() - start) / kDay + 1 : 1;
    return static_cast<int32_t>(std::min<int64_t>(days, kLoginDays));
}

std::string DayKey(const char* track, int32_t day) { return std::string(track) + std::to_string(day); }

// ---- login activity

void FillLoginDay(int32_t day, net::CSLoginActCfgEntry& e) {
    // The config push shows the lists filled here and ClaimLoginDay pays the free and the paid one
    // from them, so the amounts need changing in one place only. Day 3 gives 3000 gold free, and
    // 300 diamonds with 6000 gold on the paid track.
    e.ActivityType = kActLogin;
    e.LoginDay = day;
    AddAward(e.LoginBootyList, kBootyGold, 1000 * day);
    AddAward(e.PayBootyList, kBootyDiamond, 100 * day);
    AddAward(e.PayBootyList, kBootyGold, 2000 * day);
    if (day == 1) AddAward(e.BuyBootyList, kBootyDiamond, 300);
    e.PayShopID = kUpPoolPassGoods;
    e.ActResrcID = 1;
}

uint8_t LoginStatus(Request& req, PlayerModel& p, int32_t day) {
    if (day > DaysReached(req, p)) return kStatusLocked;
    return UpNum(UpPool(p), DayKey("login", day)) != 0 ? kStatusHad : kStatusCan;
}

uint8_t PayStatus(Request& req, PlayerModel& p, int32_t day) {
    // Asked before the day, so without the pass even a day not reached reads kStatusNone. The pass
    // also works backwards: bought on day 4, it opens the paid rewards of days 1 to 4 at once, as
    // each paid day has a mark of its own.
    if (UpNum(UpPool(p), "pass") == 0) return kStatusNone;
    if (day > DaysReached(req, p)) return kStatusLocked;
    return UpNum(UpPool(p), DayKey("pay", day)) != 0 ? kStatusHad : kStatusCan;
}

// Sends all seven days and not just the one that changed, so it fits after any change to the marks
// or the pass.
void PushLoginData(Request& req, PlayerModel& p) {
    req.Push(netMacros::CS_CMD_NOTIFY_LOGIN_ACT_DATA, [&](net::CSPkgBody& body) {
        net::CSNotifyLoginActData& d = *body.NotifyLoginActData();
        d.ActivityType = kActLogin;
        d.IsPay = UpNum(UpPool(p), "pass") != 0 ? 1 : 0;
        for (int32_t day = 1; day <= kLoginDays; ++day) {
            net::CSLoginActEntry& e = d.LoginActList[d.LoginActCnt++];
            e.LoginDay = day;
            e.LoginStatus = LoginStatus(req, p, day);
            e.PayStatus = PayStatus(req, p, day);
        }
    });
}

// Claims one day's claimable tracks into `list`; false when neither was claimable.
bool ClaimLoginDay(Request& req, PlayerModel& p, int32_t day, net::CSBootyAwardList& list) {
    // The range has to be checked here: a day of 0 or less is not above DaysReached, so
    // LoginStatus would call it claimable.
    if (day < 1 || day > kLoginDays) return false;
    net::CSLoginActCfgEntry cfg;
    FillLoginDay(day, cfg);
    bool any = false;
    // The two tracks are judged apart, so a day whose free reward was taken earlier still yields
    // its paid one once the pass is bought. Only the marks are set here; when this returns true,
    // the caller must hand the list to GrantList, or the reward is marked but not paid.
    if (LoginStatus(req, p, day) == kStatusCan) {
        UpPool(p)[DayKey("login", day)] = 1;
        for (int32_t i = 0; i < cfg.LoginBootyList.AwardItemCnt; ++i)
            AddAward(list, cfg.LoginBootyList.AwardItem[static_cast<size_t>(i)].AwardItemType, cfg.LoginBootyList.AwardItem[static_cast<size_t>(i)].AwardItemCnt);
        any = true;
    }
    if (PayStatus(req, p, day) == kStatusCan) {
        UpPool(p)[DayKey("pay", day)] = 1;
        for (int32_t i = 0; i < cfg.PayBootyList.AwardItemCnt; ++i)
            AddAward(list, cfg.PayBootyList.AwardItem[static_cast<size_t>(i)].AwardItemType, cfg.PayBootyList.AwardItem[static_cast<size_t>(i)].AwardItemCnt);
        any = true;
    }
    return any;
}

// ---- seven-day login (activity 56): one gold reward a day, claimable from the role's start on

constexpr uint32_t kActSevenLogin = 56;

void FillSevenDay(int32_t day, net::CSLoginActCfgEntry& e) {
    e.ActivityType = kActSevenLogin;
    e.LoginDay = day;
    // Grows with the day, from 500 gold on day 1 to 3500 on day 7.
    AddAward(e.LoginBootyList, kBootyGold, 500 * day);
}

// The seven-day login page's look per featured day: the hero's picture, the award's name and the
// hero's line.
struct SevenDayLook {
    uint32_t day;
    const char* picture;
    const char* awardName;
    const char* line;
};
constexpr SevenDayLook kSevenDayLooks[] = {{2, "yx_card_102", "qtdl_award_02", "第二天登录，英雄即刻加入"},
                                           {7, "yx_card_107", "qtdl_award_07", "坚持七天，传说英雄等你来拿"}};

void PushSevenDayResources(Request& req) {
    req.Push(netMacros::CS_CMD_NOTIFY_ACT_RESOURCE_CFG, [](net::CSPkgBody& body) {
        net::CSNotifyActResourceCfg& c = *body.NotifyActResourceCfg();
        for (const SevenDayLook& look : kSevenDayLooks) {
            net::CSActResourceCfgEntry& e = c.ResList[static_cast<size_t>(c.ResCnt++)];
            e.ActivityID = static_cast<int32_t>(kActSevenLogin);
            // Both entries carry the same ActivityID, so param is what tells their days apart. The
            // three names go by position: picture, award name, line.
            e.param = look.day;
            e.ResourceName[0] = look.picture;
            e.ResourceName[1] = look.awardName;
            e.ResourceName[2] = look.line;
        }
    });
}

// Counts days from the same start as activity 31 but keeps marks of its own, so signing a day here
// leaves that day open there.
uint8_t SevenDayStatus(Request& req, PlayerModel& p, int32_t day) {
    if (day > DaysReached(req, p)) return kStatusNone;
    return UpNum(UpPool(p), DayKey("seven", day)) != 0 ? kStatusHad : kStatusCan;
}

void PushSevenDayData(Request& req, PlayerModel& p) {
    // The same message as in PushLoginData, told apart by its ActivityType. This activity has no
    // paid track, so IsPay and PayStatus are not set.
    req.Push(netMacros::CS_CMD_NOTIFY_LOGIN_ACT_DATA, [&](net::CSPkgBody& body) {
        net::CSNotifyLoginActData& d = *body.NotifyLoginActData();
        d.ActivityType = kActSevenLogin;
        for (int32_t day = 1; day <= kLoginDays; ++day) {
            net::CSLoginActEntry& e = d.LoginActList[d.LoginActCnt++];
            e.LoginDay = day;
            e.LoginStatus = SevenDayStatus(req, p, day);
        }
    });
}

void AnswerSevenDaySign(Request& req, PlayerModel& p, int32_t day) {
    // The range comes first for the same reason as in ClaimLoginDay. A day already signed, one not
    // reached and one that does not exist all get the same refusal.
    if (day < 1 || day > kLoginDays || SevenDayStatus(req, p, day) != kStatusCan) return req.ReplyResult(kUpPoolNotClaimable);
    // Marked before the push below, so the client is told that the day is taken before it gets the
    // reply with the reward.
    UpPool(p)[DayKey("seven", day)] = 1;
    net::CSLoginActCfgEntry cfg;
    FillSevenDay(day, cfg);
    net::CSBootyAwardList list;
    cfg.LoginBootyList.CopyTo(list);
    GrantList(req, p, list);
    PushSevenDayData(req, p);
    req.Reply([&](net::CSPkgBody& body) {
        body.LoginActSignRes()->ActivityType = kActSevenLogin;
        list.CopyTo(body.LoginActSignRes()->BootyAwardList);
    });
}

void AnswerLoginSign(Request& req) {
    PlayerModel* p = req.Player();
    const net::CSLoginActSignReq& in = *req.Pkg().Body->LoginActSignReq();
    // Activity 56 arrives on the same command and is split off here, ahead of the test that lets
    // only activity 31 through.
    if (p != nullptr && in.ActivityType == kActSevenLogin) return AnswerSevenDaySign(req, *p, in.LoginDay);
    net::CSBootyAwardList list;
    // The order matters: p is tested before it is dereferenced, and ClaimLoginDay, which sets
    // marks, runs last, so a request for another activity is refused with nothing changed.
    if (p == nullptr || in.ActivityType != kActLogin || !ClaimLoginDay(req, *p, in.LoginDay, list)) return req.ReplyResult(kUpPoolNotClaimable);
    GrantList(req, *p, list);
    PushLoginData(req, *p);
    req.Reply([&](net::CSPkgBody& body) {
        body.LoginActSignRes()->ActivityType = kActLogin;
        list.CopyTo(body.LoginActSignRes()->BootyAwardList);
    });
}

void AnswerOneKeyLoginSign(Request& req) {
    PlayerModel* p = req.Player();
    net::CSBootyAwardList list;
    bool any = false;
    // The claim stands to the left of || so that it runs for every day; with any on the left,
    // claiming would stop after the first success. On day 3 and without the pass, a role that has
    // claimed nothing gets entries of 1000, 2000 and 3000 gold, while days 4 to 7 add nothing.
    if (p != nullptr && req.Pkg().Body->OneKeyLoginActSignReq()->ActivityType == kActLogin)
        for (int32_t day = 1; day <= kLoginDays; ++day) any = ClaimLoginDay(req, *p, day, list) || any;
    // any can be true only if p was set, so p needs no further test below.
    if (!any) return req.ReplyResult(kUpPoolNotClaimable);
    GrantList(req, *p, list);
    PushLoginData(req, *p);
    req.Reply([&](net::CSPkgBody& body) {
        body.OneKeyLoginActSignRes()->ActivityType = kActLogin;
        list.CopyTo(body.OneKeyLoginActSignRes()->BootyAwardList);
    });
}

// ---- make-up charge

void PushMakeUpData(Request& req, PlayerModel& p) {
    // Goes out as two messages: the sum charged on each day, and the highest tier claimed on each
    // day. Days at 0 are left out of both, so an entry's place in the list says nothing about its
    // day.
    const nlohmann::json& u = UpPool(p);
    req.Push(netMacros::CS_CMD_NOTIFY_BUQI_LIANXU_CHARGE_ACT_DATA, [&](net::CSPkgBody& body) {
        net::CSNotifyBuQiLianXuChargeActData& d = *body.NotifyBuQiLianXuChargeActData();
        d.ActivityType = kActMakeUp;
        for (int32_t day = 1; day <= kLoginDays; ++day) {
            const int64_t rmb = UpNum(u, DayKey("rmb", day));
            if (rmb == 0) continue;
            net::CSBuQiDailyChargeRecordEntry& e = d.DailyChargeRecordList[static_cast<size_t>(d.DailyChargeRecordCnt++)];
            e.Day = day;
            e.RMB = static_cast<int32_t>(rmb);
        }
    });
    req.Push(netMacros::CS_CMD_NOTIFY_BUQI_LIANXU_CHARGE_AWARD_DATA, [&](net::CSPkgBody& body) {
        net::CSNotifyBQLianXuChargeAwardData& d = *body.NotifyBQLianXuChargeAwardData();
        d.ActivityType = kActMakeUp;
        for (int32_t day = 1; day <= kLoginDays; ++day) {
            const int64_t tier = UpNum(u, DayKey("tier", day));
            if (tier == 0) continue;
            net::CSBQDailyChargeAwardRecordEntry& e = d.DailyChargeAwardRecordList[static_cast<size_t>(d.DailyAwardRecordCnt++)];
            e.Day = day;
            e.RMBDangWei = static_cast<int32_t>(tier);
        }
    });
}

// Claims the next tier of a day that its charge has reached.
void AnswerMakeUpClaim(Request& req) {
    PlayerModel* p = req.Player();
    const net::CSBuQiLianXuChargeAwardReq& in = *req.Pkg().Body->BuQiLianXuChargeAwardReq();
    if (p == nullptr || in.ActivityType != kActMakeUp) return req.ReplyResult(kUpPoolNotClaimable);
    nlohmann::json& u = UpPool(*p);
    // The day needs no range check, since a day without tiers finds no match below and is refused.
    // It is not compared with today either, so a tier reached on an earlier day can still be
    // claimed later.
    const int64_t charged = UpNum(u, DayKey("rmb", in.Day));
    const int64_t claimed = UpNum(u, DayKey("tier", in.Day));
    const MakeUpTier* next = nullptr;
    // One request pays one tier. With 36 charged on day 1, the first claim finds tier 6 (100
    // diamonds), the second tier 30 (300 diamonds) and the third none.
    for (const MakeUpTier& t : kMakeUpTiers)
        if (t.day == in.Day && t.rmb > claimed && t.rmb <= charged) {
            next = &t;
            break;
        }
    // Once a tier of the day is claimed, the refusal is kUpPoolClaimed even if a higher tier is
    // still ahead: with 10 charged and tier 6 taken, tier 30 is merely not reached.
    if (next == nullptr) return req.ReplyResult(claimed > 0 ? kUpPoolClaimed : kUpPoolNotClaimable);
    // The tier's rmb is stored and not its place in the table, so one number per day covers the
    // lower tiers too and can be sent as RMBDangWei as it is.
    u[DayKey("tier", in.Day)] = next->rmb;
    net::CSBootyAwardList list;
    AddAward(list, kBootyDiamond, next->diamonds);
    GrantList(req, *p, list);
    PushMakeUpData(req, *p);
    req.Reply([&](net::CSPkgBody& body) {
        body.BuQiLianXuChargeAwardRes()->ActivityType = kActMakeUp;
        list.CopyTo(body.BuQiLianXuChargeAwardRes()->BootyAwardList);
    });
}

// ---- hero star-up

// The featured hero's star: the highest of the role's copies, 0 without one.
uint32_t UpStarLevel(const PlayerModel& p) {
    uint32_t star = 0;
    for (const HeroEntry& h : p.heroes)
        if (h.heroId == kUpStarHero) star = std::max(star, h.star);
    return star;
}

// Each tier goes out with both of its marks, free and paid, so the claim and the charge can share
// this push.
void PushUpStarData(Request& req, PlayerModel& p) {
    const nlohmann::json& u = UpPool(p);
    req.Push(netMacros::CS_CMD_NOTIFY_HERO_UP_STAR_ACT_DATA, [&](net::CSPkgBody& body) {
        net::CSNotifyHeroUpStarActData& d = *body.NotifyHeroUpStarActData();
        d.ActivityType = kActUpStar;
        d.ActivityID = 9000 + kActUpStar;
        d.Level = UpStarLevel(p);
        for (uint32_t level : kUpStarLevels) {
            net::CSHeroUpStarActAwardEntry& e = d.BootyList[d.BootyCnt++];
            e.Level = level;
            e.FreeBootyReceived = UpNum(u, "star" + std::to_string(level)) != 0 ? 1 : 0;
            e.PayBootyReceived = UpNum(u, "starPay" + std::to_string(level)) != 0 ? 1 : 0;
            // 1 is received, 2 can be claimed and 0 is not reached. Received is tested first, so
            // it holds whatever the hero's star is now.
            e.Status = e.FreeBootyReceived != 0 ? 1 : (d.Level >= level ? 2 : 0);
        }
    });
}

// Answered by the push 10183, as the client expects it.
void AnswerUpStarClaim(Request& req) {
    PlayerModel* p = req.Player();
    const net::CSHeroUpStarActRecvReq& in = *req.Pkg().Body->HeroUpStarActRecvReq();
    // Without this test a request for star 0 would pass the comparison with the hero's star, and
    // so would a star above 3 that the hero has reached, though neither has an award.
    const bool known = std::find(std::begin(kUpStarLevels), std::end(kUpStarLevels), in.StarLevel) != std::end(kUpStarLevels);
    // A refusal does not return early: the single reply at the end carries ret either way, with an
    // empty list unless the claim went through.
    int32_t ret = 0;
    if (p == nullptr || in.ActivityType != kActUpStar || !known || in.StarLevel > UpStarLevel(*p)) ret = kUpPoolNotClaimable;
    else if (UpNum(UpPool(*p), "star" + std::to_string(in.StarLevel)) != 0) ret = kUpPoolClaimed;
    net::CSBootyAwardList list;
    if (ret == 0) {
        UpPool(*p)["star" + std::to_string(in.StarLevel)] = 1;
        // The config push works out the free award by the same 50 per star, so both places must
        // change together. Star 3 gives 150.
        AddAward(list, kBootyDiamond, 50 * static_cast<int32_t>(in.StarLevel));
        GrantList(req, *p, list);
        PushUpStarData(req, *p);
    }
    req.Reply(netMacros::CS_CMD_HERO_UP_STAR_ACT_RECV_RES, [&](net::CSPkgBody& body) {
        body.HeroUpStarActRecvRes()->Result.Ret = ret;
        list.CopyTo(body.HeroUpStarActRecvRes()->BootyAwardList);
    });
}

// ---- god-bless gift

void PushGodGiftData(Request& req, PlayerModel& p) {
    const bool got = UpNum(UpPool(p), "godGift") != 0;
    req.Push(netMacros::CS_CMD_NOTIFY_GOD_GIFT_DATA, [got](net::CSPkgBody& body) { body.NotifyGodGiftData()->IsGetAward = got ? 1 : 0; });
}

void AnswerGodGift(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return req.ReplyResult(kUpPoolNotClaimable);
    if (UpNum(UpPool(*p), "godGift") != 0) return req.ReplyResult(kUpPoolClaimed);
    UpPool(*p)["godGift"] = 1;
    net::CSBootyAwardList list;
    // The config push names the same 200 diamonds; the two must stay equal for the client to show
    // what is granted.
    AddAward(list, kBootyDiamond, 200);
    GrantList(req, *p, list);
    PushGodGiftData(req, *p);
    req.Reply([&](net::CSPkgBody& body) { list.CopyTo(body.GodGiftAwardRes()->BootyAwardList); });
}

// ---- summon tasks

// The role's hero draws, as the summon handlers count them per pool.
int64_t HeroDraws(const PlayerModel& p) {
    const nlohmann::json* summon = p.FindFeature("summon");
    // The draws are expected under pools, an object that maps each pool's id to one holding cnt. A
    // role without that state has 0 draws.
    if (summon == nullptr || !summon->contains("pools") || !(*summon)["pools"].is_object()) return 0;
    int64_t n = 0;
    // Draws of all pools count together: 6 in one and 4 in another complete the task of 10.
    // Nothing is taken off for draws made before the event began.
    for (const auto& [id, pool] : (*summon)["pools"].items()) n += UpNum(pool, "cnt");
    return n;
}

// A role that can ask is logged in, so task 1 stands at a constant 1, which equals its max.
int64_t TaskProgress(const PlayerModel& p, const SummonTask& t) { return t.id == 1 ? 1 : HeroDraws(p); }

void PushTaskData(Request& req, PlayerModel& p) {
    const nlohmann::json& u = UpPool(p);
    req.Push(netMacros::CS_CMD_NOTIFY_TASK_STANDARD_DATA, [&](net::CSPkgBody& body) {
        net::CSNotifyTaskStandardData& d = *body.NotifyTaskStandardData();
        d.ActivityType = kActTasks;
        for (const SummonTask& t : kSummonTasks) {
            net::CSTaskStandardDataEntry& e = d.TaskList[d.TaskCnt++];
            e.TaskID = t.id;
            // Progress is not held to the task's max: 12 draws go out as 12 for the task of 10.
            // The limit only keeps the narrowing to 32 bits from overflowing.
            e.Progress = static_cast<int32_t>(std::min<int64_t>(TaskProgress(p, t), INT32_MAX));
            // Carries the time of this push once the task is complete, and 0 before that; the
            // moment of completion is not stored.
            e.CompleteTime = TaskProgress(p, t) >= t.max ? req.Now() : 0;
            e.HaveDrawn = UpNum(u, "task" + std::to_string(t.id)) != 0 ? 1 : 0;
        }
    });
}

void AnswerTaskClaim(Request& req) {
    PlayerModel* p = req.Player();
    const net::CSTaskStandardAwardReq& in = *req.Pkg().Body->TaskStandardAwardReq();
    const auto* task = std::find_if(std::begin(kSummonTasks), std::end(kSummonTasks), [&](const SummonTask& t) { return t.id == in.TaskID; });
    // p and then task are tested before either is dereferenced, so the progress comparison has to
    // stay last.
    if (p == nullptr || in.ActivityType != kActTasks || task == std::end(kSummonTasks) || TaskProgress(*p, *task) < task->max)
        return req.ReplyResult(kUpPoolNotClaimable);
    const std::string key = "task" + std::to_string(task->id);
    if (UpNum(UpPool(*p), key) != 0) return req.ReplyResult(kUpPoolClaimed);
    UpPool(*p)[key] = 1;
    net::CSBootyAwardList list;
    AddAward(list, kBootyGold, task->gold);
    GrantList(req, *p, list);
    PushTaskData(req, *p);
    req.Reply([&](net::CSPkgBody& body) { list.CopyTo(body.TaskStandardAwardRes()->BootyAwardList); });
}

// ---- exclusive sale (the welfare centre keeps its copies)

struct SaleGift {
    // dangWei identifies a gift in requests and in the role's purchase count. goodType says how it
    // is paid: 0 is free, 1 is real money through goodId, 2 takes currencyCnt diamonds. diamonds
    // and gold are what one purchase gives.
    uint32_t dangWei;
    uint32_t goodType;
    uint32_t goodId;
    uint32_t currencyCnt;
    uint32_t maxBuy;
    float discount;
    int32_t diamonds;
    int32_t gold;
};
constexpr uint32_t kActSale = 34;
// Gift 2, for example, costs 100 diamonds and gives 20000 gold, three times at most, so a role can
// spend 300 diamonds on it in all.
constexpr SaleGift kSaleGifts[] = {{1, 0, 0, 0, 1, 0, 50, 0}, {2, 2, 0, 100, 3, 3, 0, 20000}, {3, 1, 103, 0, 1, 5, 680, 50000}};

void PushSaleData(Request& req, PlayerModel& p) {
    const nlohmann::json& u = UpPool(p);
    req.Push(netMacros::CS_CMD_NOTIFY_LEVEL_LIMIT_GIFT_DATA, [&](net::CSPkgBody& body) {
        net::CSNotifyLevelLimitGiftData& d = *body.NotifyLevelLimitGiftData();
        d.ActivityType = kActSale;
        for (const SaleGift& g : kSaleGifts) {
            net::CSLevelLimitGiftEntry& e = d.LevelLimitGiftList[static_cast<size_t>(d.GiftCnt++)];
            e.DangWei = g.dangWei;
            e.BuyCnt = static_cast<uint32_t>(UpNum(u, "sale" + std::to_string(g.dangWei)));
        }
    });
}

void PushSaleConfig(Request& req) {
    req.Push(netMacros::CS_CMD_NOTIFY_LEVEL_LIMIT_GIFT_CFG, [](net::CSPkgBody& body) {
        net::CSNotifyLevelLimitGiftCfg& c = *body.NotifyLevelLimitGiftCfg();
        c.ActivityType = kActSale;
        for (const SaleGift& g : kSaleGifts) {
            net::CSLevelLimitGiftCfgEntry& e = c.GiftDataList[static_cast<size_t>(c.GiftCnt++)];
            e.DangWei = g.dangWei;
            e.GoodType = g.goodType;
            e.GoodID = g.goodId;
            // Set on every gift, whichever way it is paid; for the free and the real-money gift
            // currencyCnt is 0.
            e.CurrencyType = kBootyDiamond;
            e.CurrencyCnt = g.currencyCnt;
            e.MaxBuyCnt = g.maxBuy;
            e.Discount = g.discount;
            e.ActResrcID = 1;
            e.Title = "专属礼包" + std::to_string(g.dangWei);
            // An amount of 0 is skipped, so the list holds no empty award. The purchase below
            // applies the same rule when it pays out.
            if (g.diamonds > 0) AddAward(e.BootyAwardList, kBootyDiamond, g.diamonds);
            if (g.gold > 0) AddAward(e.BootyAwardList, kBootyGold, g.gold);
        }
    });
}

}  // namespace

bool AnswerUpPoolSaleGiftBuy(Request& req) {
    const net::CSLevelLimitGiftBuyReq& in = *req.Pkg().Body->LevelLimitGiftBuyReq();
    // False means that nothing was answered or changed, so the caller can still deal with the
    // request itself. From here on every path replies, refusals included, and returns true.
    if (in.ActivityType != kActSale) return false;
    PlayerModel* p = req.Player();
    const auto* gift = std::find_if(std::begin(kSaleGifts), std::end(kSaleGifts), [&](const SaleGift& g) { return g.dangWei == in.DangWei; });
    // Real-money tiers are paid through the charge road.
    if (p == nullptr || gift == std::end(kSaleGifts) || gift->goodType == 1) {
        req.ReplyResult(kNotSupported);
        return true;
    }
    const std::string key = "sale" + std::to_string(gift->dangWei);
    // Tested before the payment, so a fourth purchase of gift 2 is refused with no diamonds taken.
    if (UpNum(UpPool(*p), key) >= gift->maxBuy) {
        req.ReplyResult(kUpPoolClaimed);
        return true;
    }
    uint32_t parts = 0;
    // The free gift skips this block and goes straight to the count, with no parts to report for a
    // payment.
    if (gift->goodType == 2) {
        uint32_t* wallet = CurrencyOf(*p, kBootyDiamond);
        // The last possible refusal, placed ahead of the first change: a role that is short keeps
        // both its diamonds and its purchase count.
        if (wallet == nullptr || *wallet < gift->currencyCnt) {
            req.ReplyResult(kCurrencyShort);
            return true;
        }
        *wallet -= gift->currencyCnt;
        parts |= ModelPart::kBase | ModelPart::kCurrencies;
    }
    UpPool(*p)[key] = UpNum(UpPool(*p), key) + 1;
    net::CSBootyAwardList list;
    if (gift->diamonds > 0) AddAward(list, kBootyDiamond, gift->diamonds);
    if (gift->gold > 0) AddAward(list, kBootyGold, gift->gold);
    // Reports the payment alone; GrantList reports the parts its awards touched in a call of its
    // own.
    req.Changed(parts);
    GrantList(req, *p, list);
    PushSaleData(req, *p);
    req.Reply([&](net::CSPkgBody& body) { list.CopyTo(body.LevelLimitGiftBuyRes()->BootyAwardList); });
    return true;
}

namespace {

// ---- at role login

void PushUpPoolAtEnter(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return;
    // Stores the start before the pushes that count days from it. Below, each activity's config
    // goes out ahead of its state.
    const uint32_t start = EventStart(req, *p);
    req.Push(netMacros::CS_CMD_NOTIFY_LOGIN_ACT_CFG, [](net::CSPkgBody& body) {
        net::CSNotifyLoginActCfg& c = *body.NotifyLoginActCfg();
        c.ActivityType = kActLogin;
        for (int32_t day = 1; day <= kLoginDays; ++day) FillLoginDay(day, c.LoginActList[static_cast<size_t>(c.LoginActCnt++)]);
    });
    PushLoginData(req, *p);
    // The same command a second time, now for activity 56, so ActivityType must be set for the
    // client to tell the two lists apart.
    req.Push(netMacros::CS_CMD_NOTIFY_LOGIN_ACT_CFG, [](net::CSPkgBody& body) {
        net::CSNotifyLoginActCfg& c = *body.NotifyLoginActCfg();
        c.ActivityType = kActSevenLogin;
        for (int32_t day = 1; day <= kLoginDays; ++day) FillSevenDay(day, c.LoginActList[static_cast<size_t>(c.LoginActCnt++)]);
    });
    PushSevenDayResources(req);
    PushSevenDayData(req, *p);
    req.Push(netMacros::CS_CMD_NOTIFY_BUQI_LIANXU_CHARGE_ACT_CFG, [start](net::CSPkgBody& body) {
        net::CSNotifyBuQiLianXuChargeActCfg& c = *body.NotifyBuQiLianXuChargeActCfg();
        c.ActivityType = kActMakeUp;
        c.OpenTime = start;
        // Seven times 86400 seconds, so 604800 after the start. The client is told this end, but
        // the claims do not compare the clock with it.
        c.EndTime = start + kLoginDays * kDay;
        for (const MakeUpTier& t : kMakeUpTiers) {
            net::CSBuQiLianXuChargeActCfgEntry& e = c.LianXuChargeActCfgList[static_cast<size_t>(c.CfgCnt++)];
            e.DayIdx = t.day;
            e.RMBDangWei = t.rmb;
            e.DangweiDesc = "累充" + std::to_string(t.rmb) + "元";
            AddAward(e.BootyAwardList, kBootyDiamond, t.diamonds);
            e.ActResrcID = 1;
        }
    });
    req.Push(netMacros::CS_CMD_NOTIFY_LIANXU_CHARGE_PARAM_CFG, [](net::CSPkgBody& body) {
        net::CSNotifyLianXuChargeParamCfg& c = *body.NotifyLianXuChargeParamCfg();
        net::CSLianXuChargeParamConfig& e = c.LianXuChargeParamCfgList[static_cast<size_t>(c.CfgCnt++)];
        // Activity ids are formed in one way here, 9000 plus the type, which gives 9032 for this
        // one. The star-up state push repeats its id, so its two places have to agree.
        e.ActivityID = 9000 + kActMakeUp;
        e.ActivityType = kActMakeUp;
        e.FuncID = 1;
        e.FuncVal = 2;
    });
    PushMakeUpData(req, *p);
    req.Push(netMacros::CS_CMD_NOTIFY_HERO_UP_STAR_ACT_CFG, [](net::CSPkgBody& body) {
        net::CSNotifyHeroUpStarActCfg& c = *body.NotifyHeroUpStarActCfg();
        c.HeroID = kUpStarHero;
        c.ActivityID = 9000 + kActUpStar;
        c.ActivityType = kActUpStar;
        for (uint32_t level : kUpStarLevels) {
            net::CSHeroUpStarActAwardCfgEntry& e = c.BootyList[c.BootyCnt++];
            e.CheckType = 1;
            e.StarLevel = level;
            // OnUpStarCharge takes the same base off again to find the star, so star 1 must be
            // sold as goods 511, star 2 as 512 and star 3 as 513.
            e.GoodID = kUpStarGoodsBase + level;
            AddAward(e.FreeBootyAwardList, kBootyDiamond, 50 * static_cast<int32_t>(level));
            // Granted by OnUpStarCharge, which works out the same 5000 per star by itself; both
            // must change together.
            AddAward(e.PayBootyAwardList, kBootyGold, 5000 * static_cast<int32_t>(level));
            e.ActResrcID = 1;
        }
    });
    PushUpStarData(req, *p);
    req.Push(netMacros::CS_CMD_NOTIFY_GOD_GIFT_CFG, [](net::CSPkgBody& body) {
        net::CSNotifyGodGiftConfig& c = *body.NotifyGodGiftConfig();
        c.ActivityType = kActGodGift;
        c.ActivityID = 9000 + kActGodGift;
        c.HeroID = kGodGiftHero;
        AddAward(c.BootyAwardList, kBootyDiamond, 200);
        c.EntranceName = "天神赐福";
        c.EntranceIcon = "zjm_btn_godgift";
    });
    PushGodGiftData(req, *p);
    req.Push(netMacros::CS_CMD_NOTIFY_TASK_STANDARD_CFG, [](net::CSPkgBody& body) {
        net::CSNotifyTaskStandardConfig& c = *body.NotifyTaskStandardConfig();
        c.ActivityType = kActTasks;
        for (const SummonTask& t : kSummonTasks) {
            net::CSTaskStandardCfgEntry& e = c.TaskList[c.TaskCnt++];
            e.TaskID = t.id;
            e.TaskDesc = t.desc;
            e.MaxProgress = t.max;
            AddAward(e.BootyList, kBootyGold, t.gold);
        }
    });
    PushTaskData(req, *p);
    PushSaleConfig(req);
    PushSaleData(req, *p);
}

// A star-up tier's goods buys its paid award once the featured hero has reached the tier; the award is
// shown as a charge award.
void OnUpStarCharge(Request& req, PlayerModel& p, uint32_t goodId) {
    // goodId can be any goods, and for one below the base this unsigned difference wraps around:
    // 103 gives 4294966889. The comparison with the base in the next condition turns such goods
    // away before the star is looked up.
    const uint32_t level = goodId - kUpStarGoodsBase;
    if (goodId <= kUpStarGoodsBase || std::find(std::begin(kUpStarLevels), std::end(kUpStarLevels), level) == std::end(kUpStarLevels)) return;
    nlohmann::json& u = UpPool(p);
    const std::string key = "starPay" + std::to_string(level);
    // A charge refused here grants nothing and leaves only the log line, yet OnUpPoolCharge goes
    // on to count its price towards the day.
    if (UpNum(u, key) != 0 || UpStarLevel(p) < level) return req.Log("star-up tier " + std::to_string(level) + " charged while bought or not reached");
    u[key] = 1;
    net::CSBootyAwardList list;
    AddAward(list, kBootyGold, 5000 * static_cast<int32_t>(level));
    GrantList(req, p, list);
    // No claim request is open at this point, so the award reaches the client as a push and not in
    // a reply.
    req.Push(netMacros::CS_CMD_BOOTY_NOTIFY_RES, [&](net::CSPkgBody& body) {
        body.BootyNotifyRes()->GetBootyType = static_cast<uint32_t>(net::GetBootyType::GET_BOOTY_TYPE_CHARGE);
        list.CopyTo(body.BootyNotifyRes()->BootyList);
    });
    PushUpStarData(req, p);
}

// A paid pass opens the paid track; every real-money charge counts towards the make-up charge day.
void OnUpPoolCharge(Request& req, PlayerModel& p, uint32_t goodId) {
    // Runs on every charge; goods that belong to no star-up tier return from it without effect.
    OnUpStarCharge(req, p, goodId);
    nlohmann::json& u = UpPool(p);
    if (goodId == kUpPoolPassGoods) {
        u["pass"] = 1;
        PushLoginData(req, p);
    }
    const int32_t day = DaysReached(req, p);
    // Charges of one day add up: prices of 6 and 24 on day 1 make 30 and open both tiers of that
    // day. The pass and the star-up goods count like any other. Since DaysReached stops at 7,
    // later charges are added to day 7.
    u[DayKey("rmb", day)] = UpNum(u, DayKey("rmb", day)) + ChargePrice(goodId);
    PushMakeUpData(req, p);
}

}  // namespace

// Binds the claims to their commands; the login sign handler serves activities 31 and 56 alike.
// The sale's purchase command is not bound here, so AnswerUpPoolSaleGiftBuy runs only when another
// caller hands it the request.
void RegisterSummonEventHandlers(HandlerRegistry& registry) {
    registry.Add(netMacros::CS_CMD_LOGIN_ACT_SIGN_REQ, AnswerLoginSign);
    registry.Add(netMacros::CS_CMD_ONEKEY_LOGIN_ACT_SIGN_REQ, AnswerOneKeyLoginSign);
    registry.Add(netMacros::CS_CMD_BUQI_LIANXU_CHARGE_AWARD_REQ, AnswerMakeUpClaim);
    registry.Add(netMacros::CS_CMD_HERO_UP_STAR_ACT_RECV_REQ, AnswerUpStarClaim);
    registry.Add(netMacros::CS_CMD_GOD_GIFT_AWARD_REQ, AnswerGodGift);
    registry.Add(netMacros::CS_CMD_TASK_STANDARD_AWARD_REQ, AnswerTaskClaim);
    registry.AddRoleEnterPush(PushUpPoolAtEnter);
    // Charges do not arrive as a request to these handlers, so they are followed through a
    // listener, which is added apart from the registry.
    AddChargeListener(OnUpPoolCharge);
}

}  // namespace StandIn
