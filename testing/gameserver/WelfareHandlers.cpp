// The welfare requests: the first-charge claim, the direct target-gift purchase, the free daily offer,
// the level-limited gift buy (super-welfare, daily, weekly, monthly and new-player gifts), and the
// new-server revelry's task, day-award and gift requests; and what a role gets pushed at login: the
// first-charge tiers and progress, the target gifts' login snapshot, the daily offers with the day's
// purchase state, the gift stores with their counts and the revelry.
// A completed charge of the first-charge goods marks the first charge made, and one of a paid daily
// offer's goods buys it. A role's welfare state is kept in its model under "welfare".
#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "protocol/package/CSPkg.h"
#include "protocol/schema/ActResourceStarUpWeek.h"
#include "protocol/schema/ChargeGiftSignExchange.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/DailyChargeGrowFund.h"
#include "protocol/schema/ItemBooty.h"
#include "protocol/schema/QuickBuy.h"
#include "protocol/schema/catalogue.h"
#include "testing/gameserver/ModelRecords.h"
#include "testing/gameserver/ServerHandlers.h"
#include "testing/gameserver/FestivalHandlers.h"
#include "testing/gameserver/SummonEventHandlers.h"
#include "testing/gameserver/ShopCharge.h"

namespace StandIn {

using net::netMacros;

// A named namespace: the stand-in's sources are compiled in batches, and the shop's have names alike.
namespace welfare_standin {

// Results as the client has their texts.
constexpr int32_t kNotClaimable = 20440003;
constexpr int32_t kClaimed = 21042659;
constexpr int32_t kSoldOut = 20650003;
constexpr int32_t kNotEnough = kCurrencyShort;

constexpr int32_t kBootyGold = 2;
constexpr int32_t kBootyDiamond = 3;
constexpr int32_t kCurrencyGold = 2;
constexpr int32_t kCurrencyDiamond = 3;

struct Reward {
    int32_t type;
    int32_t count;
};

// The first-charge tier: its goods are the catalogue's 300-diamond pack.
constexpr uint32_t kFirstChargeTier = 1;
constexpr uint32_t kFirstChargeGoods = 102;
const Reward kFirstChargeRewards[] = {{kBootyGold, 5000}, {kBootyDiamond, 200}};

// Daily special offers: shop id, kind (0 free, 1 normal, 2 buy all), daily limit, contents. The paid
// ones are goods of the shop's table, bought through the charge road; the normal one is also the
// day's purchase offer the daily-buy state names.
struct DailyOffer {
    int32_t shopId, type, limit;
    Reward reward;
};
constexpr int32_t kDailyOfferGoods = 131;
constexpr int32_t kDailyBundleGoods = 132;
const DailyOffer kDailyOffers[] = {
    {1, 0, 1, {kBootyGold, 1000}}, {kDailyOfferGoods, 1, 1, {kBootyDiamond, 60}}, {kDailyBundleGoods, 2, 1, {kBootyDiamond, 300}}};
// Days of the offers turn at 05:00 in UTC+8, as the shop's.
constexpr int64_t kOfferDayShift = 8 * 3600 - 5 * 3600;
constexpr auto kGetBootyCharge = static_cast<uint32_t>(net::GetBootyType::GET_BOOTY_TYPE_CHARGE);

// The level-limited gift stores: the super-welfare gifts (activity 28), the activity centre's daily,
// weekly and monthly gifts (8, 41, 42; their kind is the gift type) and the new-player gifts (43).
// Per gift: tier, price kind (0 free, 1 real money, 2 currency), goods id (the key of the daily,
// weekly and monthly counts), price, limit.
struct LimitGift {
    uint32_t activity, giftType, dangWei, goodType, goodId, currencyType, currencyCnt, maxBuy;
    const char* title;
    Reward reward;
    float discount;
};
constexpr uint32_t kActSuperWelfare = 28;
constexpr uint32_t kGiftStores[] = {kActSuperWelfare, 8, 41, 42, 43};
const LimitGift kLimitGifts[] = {
    {kActSuperWelfare, 4, 1, 0, 0, 0, 0, 1, "免费礼包", {kBootyGold, 500}, 0},
    {kActSuperWelfare, 4, 2, 2, 0, kCurrencyDiamond, 50, 2, "钻石礼包", {kBootyGold, 2000}, 8},
    {kActSuperWelfare, 4, 3, 1, 103, 0, 0, 1, "超值礼包", {kBootyDiamond, 680}, 5},
    {8, 1, 1, 0, 801, 0, 0, 1, "每日免费礼包", {kBootyGold, 800}, 0},
    {8, 1, 2, 2, 802, kCurrencyDiamond, 30, 3, "每日钻石礼包", {kBootyGold, 3000}, 7},
    {41, 2, 1, 0, 4101, 0, 0, 1, "每周免费礼包", {kBootyGold, 2000}, 0},
    {41, 2, 2, 2, 4102, kCurrencyDiamond, 120, 2, "每周钻石礼包", {kBootyGold, 12000}, 6},
    {42, 3, 1, 0, 4201, 0, 0, 1, "每月免费礼包", {kBootyDiamond, 50}, 0},
    {42, 3, 2, 2, 4202, kCurrencyGold, 20000, 1, "每月金币礼包", {kBootyDiamond, 200}, 5},
    {43, 0, 1, 0, 4301, 0, 0, 1, "新人免费礼包", {kBootyGold, 1500}, 0},
    {43, 0, 2, 2, 4302, kCurrencyDiamond, 60, 1, "新人钻石礼包", {kBootyGold, 6000}, 3},
};

// The revelry: tasks per day (day, target), day awards (day 0 is the final award), gifts.
struct RevelryTask {
    uint32_t id, day, target;
    const char* title;
    Reward reward;
};
const RevelryTask kRevelryTasks[] = {
    {101, 1, 1, "登录游戏", {kBootyGold, 300}},
    {102, 1, 5, "赢得五场战斗", {kBootyDiamond, 30}},
    {201, 2, 1, "第二天登录", {kBootyGold, 400}},
};
struct RevelryAward {
    uint32_t day;
    Reward reward;
};
const RevelryAward kRevelryAwards[] = {{0, {kBootyDiamond, 300}}, {1, {kBootyGold, 800}}};
struct RevelryGift {
    uint32_t id, day, moneyType, original, price, limit;
    const char* name;
    Reward reward;
};
const RevelryGift kRevelryGifts[] = {{1001, 1, kCurrencyGold, 500, 100, 2, "金币礼包", {kBootyDiamond, 20}}};

// The target gift a role reached before logging in.
constexpr uint32_t kTargetGiftId = 1;
constexpr uint32_t kTargetGiftGoods = 104;
// The look of its shop page, a ShopSpecialConfig row.
constexpr int32_t kTargetGiftStyle = 1;

nlohmann::json& Welfare(PlayerModel& p) { return p.Feature("welfare"); }

int64_t Num(const nlohmann::json& j, const std::string& key) {
    auto it = j.find(key);
    return it != j.end() && it->is_number_integer() ? it->get<int64_t>() : 0;
}

void Fill(net::CSBootyAwardList& list, const Reward& r) {
    net::CSBootyAwardItem& item = list.AwardItem[static_cast<size_t>(list.AwardItemCnt++)];
    item.AwardItemType = r.type;
    item.AwardItemCnt = r.count;
}

// Grants the rewards into the model and the answer's list.
template <class It>
uint32_t Grant(Request& req, PlayerModel& p, It begin, It end, net::CSBootyAwardList& out) {
    uint32_t parts = 0;
    for (It it = begin; it != end; ++it) {
        Fill(out, *it);
        parts |= GrantAward(p, out.AwardItem[static_cast<size_t>(out.AwardItemCnt - 1)], req.Now());
    }
    return parts;
}

// Grants the rewards and answers with them in the answer's list `pick` names; `parts` are the
// model parts the request changed besides.
template <class It, class Pick>
void GrantRewardsAndReply(Request& req, PlayerModel& p, It begin, It end, uint32_t parts, Pick pick) {
    ReplyGranted(
        req, parts, [&](net::CSBootyAwardList& list) { return Grant(req, p, begin, end, list); },
        [&](net::CSPkgBody& body, const net::CSBootyAwardList& list) { list.CopyTo(pick(body)); });
}

bool SpendMoney(PlayerModel& p, uint32_t type, uint32_t n, uint32_t& parts) {
    uint32_t* money = type == kCurrencyGold ? &p.gold : type == kCurrencyDiamond ? &p.diamond : nullptr;
    if (money == nullptr || *money < n) return false;
    *money -= n;
    parts |= ModelPart::kBase;
    return true;
}

// ---- first charge

void PushFirstChargeCfg(Request& req) {
    req.Push(netMacros::CS_CMD_NOTIFY_FIRST_CHARGE_ACT_CFG, [](net::CSPkgBody& body) {
        net::CSNotifyFirstChargeActCfg& cfg = *body.NotifyFirstChargeActCfg();
        cfg.CfgCnt = 1;
        net::CSFirstChargeActCfgEntry& e = cfg.CfgList[0];
        e.ActID = 2;
        e.DangWei = kFirstChargeTier;
        e.GoodsID = kFirstChargeGoods;
        e.IconImage = "zjm_icon_shouchong";
        e.Title = "sc_title_shouchong";
        e.MinTitle = "首充礼包";
        e.ShowText = "首次充值，助英雄起步";
        e.HeroIcon = "sc_img_hero_shouchong";
        for (const Reward& r : kFirstChargeRewards) Fill(e.BootyList, r);
    });
}

void PushFirstChargeData(Request& req, PlayerModel& p) {
    const nlohmann::json& w = Welfare(p);
    req.Push(netMacros::CS_CMD_NOTIFY_FIRST_CHARGE_ACT_DATA, [&](net::CSPkgBody& body) {
        net::CSNotifyFirstChargeActData& d = *body.NotifyFirstChargeActData();
        d.DangWei = kFirstChargeTier;
        d.FinishTime = static_cast<uint32_t>(Num(w, "fcFinish"));
        d.AwardTime = static_cast<uint32_t>(Num(w, "fcAward"));
    });
}

void AnswerFirstChargeAward(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return req.ReplyResult(kNotSupported);
    nlohmann::json& w = Welfare(*p);
    if (req.Pkg().Body->FirstChargeGiftAwardReq()->DangWei != static_cast<int32_t>(kFirstChargeTier) || Num(w, "fcFinish") == 0)
        return req.ReplyResult(kNotClaimable);
    if (Num(w, "fcAward") != 0) return req.ReplyResult(kClaimed);
    w["fcAward"] = req.Now();
    GrantRewardsAndReply(req, *p, std::begin(kFirstChargeRewards), std::end(kFirstChargeRewards), 0,
                  [](net::CSPkgBody& body) -> net::CSBootyAwardList& { return body.FirstChargeGiftAwardRes()->BootyAwardList; });
    PushFirstChargeData(req, *p);
}

void OnDailyOfferCharge(Request& req, PlayerModel& p, uint32_t goodId);

void OnWelfareCharge(Request& req, PlayerModel& p, uint32_t goodId) {
    OnDailyOfferCharge(req, p, goodId);
    nlohmann::json& w = Welfare(p);
    if (goodId != kFirstChargeGoods || Num(w, "fcFinish") != 0) return;
    w["fcFinish"] = req.Now();
    req.Changed(0);
    PushFirstChargeData(req, p);
}

// ---- target gifts

void PushTargetGifts(Request& req, PlayerModel& p, bool login) {
    const int64_t bought = Num(Welfare(p), "targetGiftBought");
    const uint32_t reach = p.createTime != 0 ? p.createTime : req.Now();
    req.Push(netMacros::CS_CMD_NOTIFY_TARGET_GIFT_DATA, [&](net::CSPkgBody& body) {
        net::CSNotifyTargetGiftData& d = *body.NotifyTargetGiftData();
        d.IsLogIn = login ? 1 : 0;
        d.TypeCnt = 1;
        net::CSTargetGiftEntry& e = d.TargetGiftList[0];
        e.GiftID = kTargetGiftId;
        e.Type = 1;
        e.GoodID = kTargetGiftGoods;
        e.ReachTime = reach;
        e.BuyTime = static_cast<uint32_t>(bought);
        e.Name = "等级礼包";
        e.ShopSpecialID = kTargetGiftStyle;
        e.CurrencyType = kCurrencyDiamond;
        e.CurrencyCount = 120;
        Fill(e.BootyList, {kBootyGold, 3000});
    });
}

void AnswerBuyTargetGift(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr || req.Pkg().Body->BuyTargetGiftReq()->GiftID != kTargetGiftId) return req.ReplyResult(kNotSupported);
    nlohmann::json& w = Welfare(*p);
    if (Num(w, "targetGiftBought") != 0) return req.ReplyResult(kSoldOut);
    uint32_t parts = 0;
    if (!SpendMoney(*p, kCurrencyDiamond, 120, parts)) return req.ReplyResult(kNotEnough);
    w["targetGiftBought"] = req.Now();
    const Reward r{kBootyGold, 3000};
    GrantRewardsAndReply(req, *p, &r, &r + 1, parts, [](net::CSPkgBody& body) -> net::CSBootyAwardList& { return body.BuyTargetGiftRes()->BootyList; });
    PushTargetGifts(req, *p, false);
}

// ---- daily offers

// The offers' counts of today, emptied when the day turns.
nlohmann::json& DailyCounts(PlayerModel& p, uint32_t now) {
    nlohmann::json& w = Welfare(p);
    const int64_t day = (static_cast<int64_t>(now) + kOfferDayShift) / 86400;
    if (Num(w, "dailyDay") != day || !w["dailyCounts"].is_object()) {
        w["dailyDay"] = day;
        w["dailyCounts"] = nlohmann::json::object();
    }
    return w["dailyCounts"];
}

void PushDailyOfferData(Request& req, PlayerModel& p) {
    const nlohmann::json& counts = DailyCounts(p, req.Now());
    req.Push(netMacros::CS_CMD_NOTIFY_DAILY_CHARGE_ACT_DATA, [&](net::CSPkgBody& body) {
        net::CSNotifyDailyChargeActData& d = *body.NotifyDailyChargeActData();
        // Only the packs bought today have an entry: any entry of a normal pack forbids the buy-all one.
        for (const DailyOffer& o : kDailyOffers) {
            const auto count = static_cast<int32_t>(Num(counts, std::to_string(o.shopId)));
            if (count == 0) continue;
            net::CSDailyChargeActDataEntry& e = d.DailyChargeDataList[static_cast<size_t>(d.DailyChargeDataCnt++)];
            e.ShopID = o.shopId;
            e.BuyCnt = count;
        }
    });
}

// The day's purchase offer and whether it was bought today.
void PushDailyBuyData(Request& req, PlayerModel& p) {
    const bool bought = Num(DailyCounts(p, req.Now()), std::to_string(kDailyOfferGoods)) > 0;
    req.Push(netMacros::CS_CMD_NOTIFY_DAILY_BUY_ACT_DATA, [bought](net::CSPkgBody& body) {
        body.NotifyDailyBuyActData()->TodayGoodID = kDailyOfferGoods;
        body.NotifyDailyBuyActData()->TodayBuy = bought ? 1 : 0;
    });
}

void AnswerFreeDailyOffer(Request& req) {
    PlayerModel* p = req.Player();
    const int32_t shopId = req.Pkg().Body->AwardDailyChargeActReq()->ShopID;
    const auto* offer = std::find_if(std::begin(kDailyOffers), std::end(kDailyOffers), [&](const DailyOffer& o) { return o.shopId == shopId; });
    if (p == nullptr || offer == std::end(kDailyOffers) || offer->type != 0) return req.ReplyResult(kNotSupported);
    nlohmann::json& counts = DailyCounts(*p, req.Now());
    const std::string key = std::to_string(shopId);
    if (Num(counts, key) >= offer->limit) return req.ReplyResult(kSoldOut);
    counts[key] = Num(counts, key) + 1;
    auto list = std::make_unique<net::CSBootyAwardList>();
    req.Changed(Grant(req, *p, &offer->reward, &offer->reward + 1, *list));
    req.ReplyResult(0);
    PushDailyOfferData(req, *p);
}

// A paid offer's charge: counted for today and its contents granted and shown as a charge award. The
// bundle buys every single offer at once: it is open only while none of them was bought today, and
// then uses up their day.
void OnDailyOfferCharge(Request& req, PlayerModel& p, uint32_t goodId) {
    const auto* offer = std::find_if(std::begin(kDailyOffers), std::end(kDailyOffers),
                                     [&](const DailyOffer& o) { return o.type != 0 && o.shopId == static_cast<int32_t>(goodId); });
    if (offer == std::end(kDailyOffers)) return;
    nlohmann::json& counts = DailyCounts(p, req.Now());
    const std::string key = std::to_string(offer->shopId);
    const bool bundle = offer->type == 2;
    bool singleBought = false;
    for (const DailyOffer& o : kDailyOffers) singleBought = singleBought || (o.type == 1 && Num(counts, std::to_string(o.shopId)) > 0);
    if (Num(counts, key) >= offer->limit || (bundle && singleBought)) return req.Log("daily offer " + key + " charged past its day");
    counts[key] = Num(counts, key) + 1;
    for (const DailyOffer& o : kDailyOffers)
        if (bundle && o.type == 1) counts[std::to_string(o.shopId)] = o.limit;
    auto list = std::make_unique<net::CSBootyAwardList>();
    req.Changed(Grant(req, p, &offer->reward, &offer->reward + 1, *list));
    req.Push(netMacros::CS_CMD_BOOTY_NOTIFY_RES, [&](net::CSPkgBody& body) {
        body.BootyNotifyRes()->GetBootyType = kGetBootyCharge;
        list->CopyTo(body.BootyNotifyRes()->BootyList);
    });
    PushDailyOfferData(req, p);
    PushDailyBuyData(req, p);
}

// ---- level-limited gift stores

// The key of a gift's purchase count in the welfare state (the super-welfare ones keep their old key).
std::string GiftCountKey(const LimitGift& g) {
    if (g.activity == kActSuperWelfare) return "super" + std::to_string(g.dangWei);
    return "gift" + std::to_string(g.activity) + "_" + std::to_string(g.dangWei);
}

void PushGiftCounts(Request& req, PlayerModel& p, uint32_t activity) {
    const nlohmann::json& w = Welfare(p);
    req.Push(netMacros::CS_CMD_NOTIFY_LEVEL_LIMIT_GIFT_DATA, [&](net::CSPkgBody& body) {
        net::CSNotifyLevelLimitGiftData& d = *body.NotifyLevelLimitGiftData();
        d.ActivityType = activity;
        for (const LimitGift& g : kLimitGifts) {
            if (g.activity != activity) continue;
            net::CSLevelLimitGiftEntry& e = d.LevelLimitGiftList[static_cast<size_t>(d.GiftCnt++)];
            e.DangWei = g.dangWei;
            e.GiftType = g.giftType;
            e.BuyCnt = static_cast<uint32_t>(Num(w, GiftCountKey(g)));
        }
    });
}

void PushGiftCfg(Request& req, uint32_t activity) {
    req.Push(netMacros::CS_CMD_NOTIFY_LEVEL_LIMIT_GIFT_CFG, [activity](net::CSPkgBody& body) {
        net::CSNotifyLevelLimitGiftCfg& cfg = *body.NotifyLevelLimitGiftCfg();
        cfg.ActivityType = activity;
        for (const LimitGift& g : kLimitGifts) {
            if (g.activity != activity) continue;
            net::CSLevelLimitGiftCfgEntry& e = cfg.GiftDataList[static_cast<size_t>(cfg.GiftCnt++)];
            e.DangWei = g.dangWei;
            e.GoodType = g.goodType;
            e.GoodID = g.goodId;
            e.GiftType = g.giftType;
            e.GiftOrder = static_cast<int32_t>(g.dangWei);
            e.CurrencyType = g.currencyType;
            e.CurrencyCnt = g.currencyCnt;
            e.MaxBuyCnt = g.maxBuy;
            e.Title = g.title;
            e.Discount = g.discount;
            Fill(e.BootyAwardList, g.reward);
        }
    });
}

void AnswerLevelLimitGiftBuy(Request& req) {
    if (AnswerUpPoolSaleGiftBuy(req) || AnswerFestLimitGiftBuy(req)) return;
    PlayerModel* p = req.Player();
    const net::CSLevelLimitGiftBuyReq& in = *req.Pkg().Body->LevelLimitGiftBuyReq();
    const auto* gift = std::find_if(std::begin(kLimitGifts), std::end(kLimitGifts),
                                    [&](const LimitGift& g) { return g.activity == in.ActivityType && g.dangWei == in.DangWei; });
    // Real-money tiers are paid through the charge road, not bought here.
    if (p == nullptr || gift == std::end(kLimitGifts) || gift->goodType == 1) return req.ReplyResult(kNotSupported);
    nlohmann::json& w = Welfare(*p);
    const std::string key = GiftCountKey(*gift);
    if (Num(w, key) >= gift->maxBuy) return req.ReplyResult(kSoldOut);
    uint32_t parts = 0;
    if (gift->goodType == 2 && !SpendMoney(*p, gift->currencyType, gift->currencyCnt, parts)) return req.ReplyResult(kNotEnough);
    w[key] = Num(w, key) + 1;
    GrantRewardsAndReply(req, *p, &gift->reward, &gift->reward + 1, parts,
                  [](net::CSPkgBody& body) -> net::CSBootyAwardList& { return body.LevelLimitGiftBuyRes()->BootyAwardList; });
    PushGiftCounts(req, *p, gift->activity);
}

// ---- new-server revelry

const RevelryTask* FindTask(uint32_t id) {
    const auto* t = std::find_if(std::begin(kRevelryTasks), std::end(kRevelryTasks), [&](const RevelryTask& x) { return x.id == id; });
    return t == std::end(kRevelryTasks) ? nullptr : t;
}

// The first task of each day counts as done at once: logging in is its target.
uint32_t TaskProgress(const nlohmann::json& w, const RevelryTask& t) {
    const int64_t stored = Num(w, "rvProgress" + std::to_string(t.id));
    return t.target == 1 ? 1 : static_cast<uint32_t>(std::min<int64_t>(stored, t.target));
}

void PushRevelryData(Request& req, PlayerModel& p) {
    const nlohmann::json& w = Welfare(p);
    req.Push(netMacros::CS_CMD_NOTIFY_SECOND_WEEK_ACT_DATA, [&](net::CSPkgBody& body) {
        net::CSNotifySecondWeekActData& d = *body.NotifySecondWeekActData();
        for (const RevelryTask& t : kRevelryTasks) {
            net::CSSecondWeekActEntry& e = d.TaskDataList[d.TaskDataCnt++];
            e.TaskID = t.id;
            e.Progress = TaskProgress(w, t);
            e.CompleteTime = e.Progress >= t.target ? std::max<uint32_t>(p.createTime, 1) : 0;
            e.HaveDrawn = Num(w, "rvDrawn" + std::to_string(t.id)) != 0 ? 1 : 0;
        }
        for (const RevelryGift& g : kRevelryGifts) {
            net::CSSecondWeekActGiftEntry& e = d.GiftDataList[d.GiftDataCnt++];
            e.GiftID = g.id;
            e.BuyCnt = static_cast<uint32_t>(Num(w, "rvGift" + std::to_string(g.id)));
        }
        for (const RevelryAward& a : kRevelryAwards) {
            net::CSSecondWeekActAwardEntry& e = d.AwardDataList[d.AwardDataCnt++];
            e.TaskDay = a.day;
            e.HaveDrawn = Num(w, "rvAward" + std::to_string(a.day)) != 0 ? 1 : 0;
        }
    });
}

void AnswerRevelryTask(Request& req) {
    PlayerModel* p = req.Player();
    const RevelryTask* t = FindTask(req.Pkg().Body->SecondWeekActTaskReq()->TaskID);
    if (p == nullptr || t == nullptr) return req.ReplyResult(kNotSupported);
    nlohmann::json& w = Welfare(*p);
    const std::string key = "rvDrawn" + std::to_string(t->id);
    if (Num(w, key) != 0) return req.ReplyResult(kClaimed);
    if (TaskProgress(w, *t) < t->target) return req.ReplyResult(kNotClaimable);
    w[key] = 1;
    GrantRewardsAndReply(req, *p, &t->reward, &t->reward + 1, 0,
                  [](net::CSPkgBody& body) -> net::CSBootyAwardList& { return body.SecondWeekActTaskRes()->BootyAwardList; });
    PushRevelryData(req, *p);
}

void AnswerRevelryAward(Request& req) {
    PlayerModel* p = req.Player();
    const uint32_t day = req.Pkg().Body->SecondWeekActAwardReq()->TaskDay;
    const auto* award = std::find_if(std::begin(kRevelryAwards), std::end(kRevelryAwards), [&](const RevelryAward& a) { return a.day == day; });
    if (p == nullptr || award == std::end(kRevelryAwards)) return req.ReplyResult(kNotSupported);
    nlohmann::json& w = Welfare(*p);
    const std::string key = "rvAward" + std::to_string(day);
    if (Num(w, key) != 0) return req.ReplyResult(kClaimed);
    // A day's award needs all its tasks complete; the final award needs every task claimed.
    for (const RevelryTask& t : kRevelryTasks) {
        const bool ok = day == 0 ? Num(w, "rvDrawn" + std::to_string(t.id)) != 0 : t.day != day || TaskProgress(w, t) >= t.target;
        if (!ok) return req.ReplyResult(kNotClaimable);
    }
    w[key] = 1;
    GrantRewardsAndReply(req, *p, &award->reward, &award->reward + 1, 0,
                  [](net::CSPkgBody& body) -> net::CSBootyAwardList& { return body.SecondWeekActAwardRes()->BootyAwardList; });
    PushRevelryData(req, *p);
}

void AnswerRevelryGift(Request& req) {
    PlayerModel* p = req.Player();
    const uint32_t id = req.Pkg().Body->SecondWeekActGiftReq()->GiftID;
    const auto* gift = std::find_if(std::begin(kRevelryGifts), std::end(kRevelryGifts), [&](const RevelryGift& g) { return g.id == id; });
    if (p == nullptr || gift == std::end(kRevelryGifts)) return req.ReplyResult(kNotSupported);
    nlohmann::json& w = Welfare(*p);
    const std::string key = "rvGift" + std::to_string(id);
    if (Num(w, key) >= gift->limit) return req.ReplyResult(kSoldOut);
    uint32_t parts = 0;
    if (!SpendMoney(*p, gift->moneyType, gift->price, parts)) return req.ReplyResult(kNotEnough);
    w[key] = Num(w, key) + 1;
    GrantRewardsAndReply(req, *p, &gift->reward, &gift->reward + 1, parts,
                  [](net::CSPkgBody& body) -> net::CSBootyAwardList& { return body.SecondWeekActGiftRes()->BootyAwardList; });
    PushRevelryData(req, *p);
}

// ---- at role login: configuration before data

void PushWelfareAtEnter(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return;
    PushFirstChargeCfg(req);
    PushFirstChargeData(req, *p);
    PushTargetGifts(req, *p, true);
    req.Push(netMacros::CS_CMD_NOTIFY_DAILY_CHARGE_ACT_CFG, [](net::CSPkgBody& body) {
        net::CSNotifyDailyChargeActConfig& cfg = *body.NotifyDailyChargeActConfig();
        for (const DailyOffer& o : kDailyOffers) {
            net::CSDailyChargeActCfgEntry& e = cfg.DailyChargeCfgList[static_cast<size_t>(cfg.DailyChargeCfgCnt++)];
            e.ShopID = o.shopId;
            e.ShopType = o.type;
            e.LimitCnt = o.limit;
            Fill(e.BootyAwardList, o.reward);
        }
    });
    PushDailyOfferData(req, *p);
    PushDailyBuyData(req, *p);
    for (uint32_t activity : kGiftStores) {
        PushGiftCfg(req, activity);
        PushGiftCounts(req, *p, activity);
    }
    req.Push(netMacros::CS_CMD_NOTIFY_SECOND_WEEK_ACT_CFG, [](net::CSPkgBody& body) {
        net::CSNotifySecondWeekActCfg& cfg = *body.NotifySecondWeekActCfg();
        for (const RevelryTask& t : kRevelryTasks) {
            net::CSSecondWeekActCfgEntry& e = cfg.TaskCfgList[cfg.TaskCfgCnt++];
            e.TaskID = t.id;
            e.TaskDay = t.day;
            e.TaskTitle = t.title;
            e.TaskDesc = t.title;
            e.MaxProgress = t.target;
            Fill(e.BootyAwardList, t.reward);
        }
        for (const RevelryGift& g : kRevelryGifts) {
            net::CSSecondWeekActGiftCfgEntry& e = cfg.GiftCfgList[cfg.GiftCfgCnt++];
            e.GiftID = g.id;
            e.GiftName = g.name;
            e.TaskDay = g.day;
            e.MoneyType = g.moneyType;
            e.OriginalPrice = g.original;
            e.MoneyCnt = g.price;
            e.LimitCnt = g.limit;
            Fill(e.BootyAwardList, g.reward);
        }
        for (const RevelryAward& a : kRevelryAwards) {
            net::CSSecondWeekActAwardCfgEntry& e = cfg.AwardCfgList[cfg.AwardCfgCnt++];
            e.TaskDay = a.day;
            Fill(e.BootyAwardList, a.reward);
        }
    });
    PushRevelryData(req, *p);
}

}  // namespace welfare_standin

void RegisterWelfareHandlers(HandlerRegistry& r) {
    using namespace welfare_standin;
    r.Add(netMacros::CS_CMD_FIRST_CHARGE_GIFT_AWARD_REQ, AnswerFirstChargeAward);
    r.Add(netMacros::CS_CMD_BUY_TARGET_GIFT_REQ, AnswerBuyTargetGift);
    r.Add(netMacros::CS_CMD_AWARD_DAILY_CHARGE_ACT_REQ, AnswerFreeDailyOffer);
    r.Add(netMacros::CS_CMD_LEVEL_LIMIT_GIFT_BUY_REQ, AnswerLevelLimitGiftBuy);
    r.Add(netMacros::CS_CMD_SECOND_WEEK_ACT_TASK_REQ, AnswerRevelryTask);
    r.Add(netMacros::CS_CMD_SECOND_WEEK_ACT_AWARD_REQ, AnswerRevelryAward);
    r.Add(netMacros::CS_CMD_SECOND_WEEK_ACT_GIFT_REQ, AnswerRevelryGift);
    r.AddRoleEnterPush(PushWelfareAtEnter);
    AddChargeListener(OnWelfareCharge);
}

}  // namespace StandIn
