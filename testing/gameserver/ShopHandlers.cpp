// The shop's requests: shop lists, purchases for game currencies, refreshes, quick buys, stamina, item
// use, the real-money road (catalogue, charge check, vouchers, target gifts, the charge success of a
// paid order), rewarded adverts and VIP; and what a role gets pushed at login: the activity table, the
// advert configuration and counts, VIP, quick-buy offers, the gold shop, the charge records, the ladder
// prices and the daily shop's refresh counters; the growth fund, privilege cards, login reward, the
// badge recast event, the store review, the questionnaire and the social-page tasks, with their claims. A role's shop state is kept in its model under "shop".
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "config/schema/Booty.h"
#include "config/schema/Item.h"
#include "config/schema/Misc.h"
#include "config/schema/Shop.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "testing/gameserver/GameServerStandIn.h"
#include "testing/gameserver/BattleHandlers.h"
#include "testing/gameserver/ModelRecords.h"
#include "testing/gameserver/ServerHandlers.h"
#include "testing/gameserver/ShopCharge.h"
#include "testing/gameserver/StandInTables.h"

namespace StandIn {

using net::netMacros;

namespace {

// Results of refused purchases, as the client has their texts.
constexpr int32_t kNotEnoughMoney = kCurrencyShort;
// Answers two kinds of used-up limit: an item or offer at its purchase limit, and a shop whose
// paid refreshes of the day are spent.
constexpr int32_t kSoldOut = 21042916;
constexpr int32_t kUnknownGoods = 20030005;
constexpr int32_t kNoAdLeft = 20320003;
constexpr int32_t kAlreadyTaken = 21042569;

// Currencies and awards are numbered apart. Gold is 2 and diamonds are 3 in both lists, but
// stamina is currency 1 and award type 7, while award type 1 is an item. Go through
// BootyTypeOfCurrency when a currency has to be paid out as an award.
constexpr int32_t kCurrencyStma = 1;
constexpr int32_t kCurrencyGold = 2;
constexpr int32_t kCurrencyDiamond = 3;
constexpr int32_t kBootyGoods = 1;
constexpr int32_t kBootyGold = 2;
constexpr int32_t kBootyDiamond = 3;
constexpr int32_t kBootyStma = 7;
// PriceID of the ladder rows that AnswerBuyStma reads; the row's Num is matched against the
// ordinal of the day's stamina purchase.
constexpr int32_t kStmaPriceLadder = 109;
constexpr int32_t kStmaPerPurchase = 60;
// Days of the shop turn at 05:00 in UTC+8.
constexpr int64_t kDayOffset = 8 * 3600 - 5 * 3600;

// The real-money goods: the server's own table.
struct SampleGoods {
    // Key of the whole paid road: the purchase counters, the gift bag contents and the growth fund
    // are tied to goods by this number, so changing one means changing the others and orphans the
    // counts already kept in a role's model.
    uint32_t id;
    // Decides what GrantCharge pays: 1 credits diamonds, 6 hands out the rows of kBagRewards, 8
    // starts a privilege card. For other types the charge is recorded and pushed, and what follows
    // is left to GrantProgramme and the charge listeners.
    uint8_t type;
    int32_t price;
    // Sent to the client as Param1. GrantCharge credits it for type 1 alone, and for type 8 it is
    // a SampleCard type, not an amount.
    int32_t diamonds;
    int32_t firstExtra;
    int32_t sort;
    const char* name;
    const char* icon;
};
// Ids have to be unique, since FindGoods stops at the first match. AnswerQueryGoods sends the
// whole table in one message, so its GoodsList has to hold as many entries as there are rows here.
const SampleGoods kGoods[] = {
    {101, 1, 6, 60, 60, 1, "60钻石", "sc_icon_zuanshi1"},
    {102, 1, 30, 300, 300, 2, "300钻石", "sc_icon_zuanshi2"},
    {103, 1, 68, 680, 680, 3, "680钻石", "sc_icon_zuanshi3"},
    {104, 1, 128, 1280, 1280, 4, "1280钻石", "sc_icon_zuanshi4"},
    {105, 1, 328, 3280, 3280, 5, "3280钻石", "sc_icon_zuanshi5"},
    {106, 1, 648, 6480, 6480, 6, "6480钻石", "sc_icon_zuanshi6"},
    {201, 3, 25, 300, 0, 10, "月卡", "sc_icon_yueka"},
    // The growth fund, and the privilege cards (their card type where packs hold diamonds).
    {301, 9, 98, 0, 0, 20, "成长基金", "sc_icon_jijin"},
    {401, 8, 30, 1, 0, 30, "特权卡", "sc_icon_tequan1"},
    {402, 8, 68, 2, 0, 31, "至尊特权卡", "sc_icon_tequan2"},
    // The rate-up login activity's paid pass (SummonEventHandlers.cpp).
    {501, 10, 98, 0, 0, 40, "UP战令", "sc_icon_zhanling"},
    // The optional gift's packs (WelfareGiftHandlers.cpp), the money tree's tier goods and the
    // seven-day optional gift's offers.
    {601, 11, 30, 0, 0, 50, "英雄自选礼包", "sc_icon_libao1"},
    {602, 11, 68, 0, 0, 51, "普通礼包", "sc_icon_libao2"},
    {701, 11, 30, 0, 0, 60, "摇钱树一档", "sc_icon_yaoqianshu"},
    {702, 11, 68, 0, 0, 61, "摇钱树二档", "sc_icon_yaoqianshu"},
    {801, 11, 30, 0, 0, 70, "七日英雄礼包", "sc_icon_libao3"},
    {802, 11, 30, 0, 0, 71, "七日英雄礼包", "sc_icon_libao3"},
    // The level pass's stage unlocks and the world-boss pass's round (PassHandlers.cpp).
    {611, 11, 68, 0, 0, 41, "主线战令第一阶", "sc_icon_zhanling"},
    {612, 11, 98, 0, 0, 42, "主线战令第二阶", "sc_icon_zhanling"},
    {711, 12, 68, 0, 0, 43, "世界首领战令", "sc_icon_zhanling"},
    // The main-level gifts (WelfareGiftHandlers.cpp).
    {901, 11, 30, 0, 0, 80, "主线关卡礼包1", "sc_icon_libao1"},
    {902, 11, 68, 0, 0, 81, "主线关卡礼包2", "sc_icon_libao2"},
    // The daily special offers' paid offer and bundle (WelfareHandlers.cpp), the carnival's paid gift
    // (WelfareSignInHandlers.cpp) and the hero star-up event's paid tiers (SummonEventHandlers.cpp).
    {131, 11, 6, 0, 0, 82, "每日特惠礼包", "sc_icon_libao1"},
    {132, 11, 18, 0, 0, 83, "每日特惠全购", "sc_icon_libao2"},
    {141, 11, 6, 0, 0, 84, "狂欢超值礼包", "sc_icon_libao3"},
    {511, 11, 6, 0, 0, 44, "升星礼包一星", "sc_icon_libao1"},
    {512, 11, 30, 0, 0, 45, "升星礼包二星", "sc_icon_libao2"},
    {513, 11, 68, 0, 0, 46, "升星礼包三星", "sc_icon_libao3"},
    // Gift bags: their contents below; the first-purchase column holds the bag's background (1 to 3).
    {121, 6, 12, 0, 1, 90, "新手礼包", "sc_icon_libao1"},
    {122, 6, 30, 0, 2, 91, "召唤师礼包", "sc_icon_libao2"},
    // A hero skin of the skin shop (its goods id is the skin row's ShopID).
    {9101, 13, 30, 0, 0, 100, "夏日长袍", "sc_icon_pifu"},
};

// What each gift bag holds and grants when paid.
struct SampleBagReward {
    // Id of a type 6 row in kGoods. The type below is an award type, and the id below it matters
    // for items and is 0 for gold and diamonds.
    uint32_t goods;
    int32_t type;
    int32_t id;
    int32_t count;
};
// Read twice: FillGoods shows these rows in the catalogue and GrantCharge pays them, so what is
// shown and what is paid stay the same. Goods 121 pays 120 diamonds and 20000 gold; goods 122 pays
// 300 diamonds, 5 of item 4001 and 50000 gold.
const SampleBagReward kBagRewards[] = {
    {121, 3, 0, 120}, {121, 2, 0, 20000}, {122, 3, 0, 300}, {122, 1, 4001, 5}, {122, 2, 0, 50000},
};
constexpr uint8_t kGoodsTypeGiftBag = 6;

// Has to equal the fund's id in kGoods, because GrantProgramme recognises the fund by its id and
// not by its type.
constexpr uint32_t kGrowFundGoods = 301;
constexpr uint8_t kGoodsTypeCard = 8;
constexpr int32_t kNotReached = 20410004;
// Activity types opened for the role at login; the activity id sent with them is 9000 plus the
// type, so 9027 and 9020.
constexpr int32_t kActivityGrowFund = 27;
constexpr int32_t kActivityPrivilegeCard = 20;

// The growth fund: diamonds at each role level.
struct SampleFundLevel {
    // Also the key of the claim: a claimed row is remembered as "fundClaim" plus this level, so
    // two rows must not share a level.
    int32_t level;
    int32_t diamonds;
};
// The rows add up to 200 + 300 + 500 = 1000 diamonds, the total that PushProgrammesAtEnter sums up
// for the client.
const SampleFundLevel kFund[] = {{1, 200}, {10, 300}, {20, 500}};

// The privilege cards: days, what a purchase pays at once and what each day pays.
struct SampleCard {
    // Matched against the diamonds column of the type 8 goods, and part of the keys "cardUntil"
    // and "cardDaily" in the role's shop state.
    uint32_t type;
    uint32_t days;
    int32_t directDiamonds;
    int32_t dailyType;
    int32_t dailyCount;
};
// The first card pays 300 diamonds on purchase and 100 diamonds a day; the second pays 680
// diamonds on purchase and 10000 gold a day. Both purchases add 30 days.
const SampleCard kCards[] = {{1, 30, 300, kBootyDiamond, 100}, {2, 30, 680, kBootyGold, 10000}};
// Rounds of the activate-all prize: days to wait after the last claim, and the diamonds.
struct SampleRound {
    // Number of the round, counted from 1 without gaps. AnswerCardActivateAll compares it with the
    // number of rows to find the last round, so a gap would break the wrap to the first one.
    int32_t cnt;
    uint32_t diffDay;
    int32_t diamonds;
};
// The rounds repeat: 100 diamonds, then 300 after at least three days, then 100 again after at
// least one day.
const SampleRound kRounds[] = {{1, 1, 100}, {2, 3, 300}};

// The login reward: day d pays 1000 * d gold.
constexpr uint32_t kLoginDays = 7;

// The badge recast event.
struct SampleRecastTask {
    // Forms the claim key "recastTask" plus id. Task 1 is special in RecastProgress, which reports
    // it done for a role that is logged in.
    uint32_t id;
    const char* desc;
    int32_t target;
    int32_t diamonds;
};
// A target is both the progress needed for the claim and the upper end of the progress bar sent to
// the client.
const SampleRecastTask kRecastTasks[] = {{1, "活动期间登录", 1, 50}, {2, "重铸徽章10次", 10, 200}};
struct SampleRecastGift {
    // Forms the key "recastGift" plus id, under which the purchases are counted against the limit
    // without a daily reset.
    uint32_t id;
    const char* desc;
    uint32_t goodId;
    uint32_t goodType;  // 0 free, 1 real money, 2 game currency
    int32_t price;
    int32_t limit;
    int32_t gold;
};
// Gift 1 is free once, gift 2 costs 60 diamonds up to three times, and gift 3 is tied to goods 101
// and refused by AnswerRecastBuyGift, since it is sold for real money.
const SampleRecastGift kRecastGifts[] = {{1, "免费礼包", 0, 0, 0, 1, 5000}, {2, "钻石礼包", 0, 2, 60, 3, 20000}, {3, "直购礼包", 101, 1, 6, 1, 50000}};

// The rewarded adverts: per type the watches a day, the reward of one watch and the booty whose rows
// the type's advert box lists (the same reward).
struct SampleAd {
    // Part of the keys "ad", "adTotal", "adLast" and "adStart" in the role's state, and what the
    // client names in its start and finish requests.
    int32_t type;
    int32_t maxWatch;
    int32_t rewardType;
    int32_t rewardCount;
    int32_t bootyId;
};
// This advert has no award of its own; finishing it restocks shop type 1 through Restock.
constexpr int32_t kAdRefreshDailyShop = 16;
// The revive advert pays a revive of the running stage instead of a reward; its booty parameter is
// the revives by advert a stage allows.
constexpr int32_t kAdRevive = 9;
// A revive advert finished outside a stage, or past the stage's advert revives.
constexpr int32_t kNoReviveToPay = 21041318;
// The limited-time advert: a watch pays the role's tier of the offer below.
constexpr int32_t kAdLimitedBooty = 6;
// A reward type of 0 means that AnswerFinWatchAd makes no direct award and pays in the advert's
// own way: a tier's booty, a shop refresh or a revive. For the revive row the last column is 1,
// the revives by advert that a stage allows, not a booty id.
const SampleAd kAds[] = {{1, 3, kBootyStma, 30, 6101},
                         {2, 3, kBootyGold, 1000, 6102},
                         {5, 1, kBootyDiamond, 20, 6103},
                         {kAdLimitedBooty, 2, 0, 0, 0},
                         {kAdRefreshDailyShop, 2, 0, 0, 0},
                         {kAdRevive, 3, 0, 0, 1}};

// The limited-time advert offer: its tiers, each paying the rows of a booty; a role stands at the tier
// after the watches it made (the last one once all are watched).
struct SampleLimitedTier {
    // Number shown to the client, counted from 1. The tier a role stands at is found by position
    // in the table, so the rows have to stay in this order.
    int32_t tier;
    int32_t bootyId;
    const char* desc;
};
// Equals 9000 plus activity type 78, the id under which PushShopAtEnter opens the offer. The two
// have to agree for the client to match the tiers with the open activity.
constexpr uint32_t kLimitedAdActivity = 9078;
const SampleLimitedTier kLimitedTiers[] = {{1, 6001, "限时福利·第一档"}, {2, 6002, "限时福利·第二档"}};

// VIP levels: score needed, the daily gift, and the level's gift sold for diamonds.
struct SampleVip {
    // Level a role reaches with the score below; it also is the lowest level at which the row's
    // gift may be bought.
    uint32_t level;
    uint32_t needScore;
    int32_t dailyGold;
    uint32_t giftId;
    uint32_t giftPrice;
    int32_t giftDiamonds;
};
// Rows have to be sorted by rising score and start at 0: VipOf keeps the last row the score
// reaches and falls back on the first. Gift ids have to be unique, as purchases are remembered by
// them.
const SampleVip kVip[] = {{0, 0, 500, 1000, 10, 30}, {1, 60, 1000, 1001, 60, 200}, {2, 300, 2000, 1002, 150, 500}, {3, 1000, 5000, 1003, 300, 1200}};

// The pointer leads into the static table and stays valid for the life of the program; null means
// the id is not sold, which callers turn into a refusal.
const SampleGoods* FindGoods(uint32_t id) {
    for (const SampleGoods& g : kGoods)
        if (g.id == id) return &g;
    return nullptr;
}

const SampleAd* FindAd(int32_t type) {
    for (const SampleAd& a : kAds)
        if (a.type == type) return &a;
    return nullptr;
}

// Returns the first row that matches, or null. The row still belongs to the list, so the pointer
// must not be kept beyond the list's life.
template <class T, class F>
const T* FindRow(const ProtoBase::ResRowList<T>& rows, F match) {
    for (const auto& row : rows)
        if (match(*row)) return row.get();
    return nullptr;
}

// Number of the shop day, changing at 21:00 UTC, which is 05:00 in UTC+8. With the offset of 10800
// seconds, 75599 gives (75599 + 10800) / 86400 = 0 and 75600 gives 1. The sum is made in 64 bits
// so that a late timestamp cannot wrap.
int64_t Day(uint32_t now) { return (static_cast<int64_t>(now) + kDayOffset) / 86400; }

// Live reference into the role's model: what is written through it is the kept state, with no
// separate save step in these functions. Lifetime counts sit directly in it and counts of the day
// under "daily".
nlohmann::json& Shop(PlayerModel& p) { return p.Feature("shop"); }

// The role's counters of today, emptied when the day turns.
nlohmann::json& Daily(PlayerModel& p, uint32_t now) {
    // The reset happens lazily, on the first access after the day turned, so day counters must be
    // reached through this function and not through shop["daily"]. Reading can therefore write to
    // the model, which is why callers that merely push data need a mutable role.
    nlohmann::json& shop = Shop(p);
    // The key is tested before it is read, and a "daily" that is not an object is replaced as
    // well, so callers can index the result by name.
    if (!shop.contains("day") || shop["day"] != Day(now) || !shop["daily"].is_object()) {
        shop["day"] = Day(now);
        shop["daily"] = nlohmann::json::object();
    }
    // The reference survives later writes of other keys to the shop object, because nlohmann::json
    // keeps object members in a std::map by default. AnswerRefresh relies on this when it holds
    // both.
    return shop["daily"];
}

// A missing key, a value that is no integer and a parent that is no object all count as 0, so a
// new role needs no prepared state. Timestamps stored as unsigned values pass the integer test
// too.
int64_t Count(const nlohmann::json& obj, const std::string& key) {
    auto it = obj.find(key);
    return it != obj.end() && it->is_number_integer() ? it->get<int64_t>() : 0;
}

// Creates the counter on first use; a value that is no integer is treated as 0 and overwritten.
void AddCount(nlohmann::json& obj, const std::string& key, int64_t n) { obj[key] = Count(obj, key) + n; }

// Stamina, gold and diamonds are fields of the role, other currencies live in a map. The lookup
// uses find so that asking for a currency the role never had adds no entry.
uint32_t Money(const PlayerModel& p, int32_t currency) {
    switch (currency) {
        case kCurrencyStma: return p.stamina;
        case kCurrencyGold: return p.gold;
        case kCurrencyDiamond: return p.diamond;
        default: {
            auto it = p.currencies.find(static_cast<uint32_t>(currency));
            return it == p.currencies.end() ? 0 : it->second;
        }
    }
}

// Spends and returns the changed parts; false (nothing spent) when the role has less.
bool Spend(PlayerModel& p, int32_t currency, int64_t n, uint32_t& parts) {
    // A negative price is refused, as subtracting it would raise the balance. The comparison runs
    // in 64 bits, and once it passes, n is at most the balance and fits the 32-bit amount below. A
    // price of 0 succeeds.
    if (n < 0 || Money(p, currency) < n) return false;
    const uint32_t amount = static_cast<uint32_t>(n);
    // The flag is added to parts, not assigned, so a caller can gather the changes of several
    // purchases and awards and report them at once.
    switch (currency) {
        case kCurrencyStma: p.stamina -= amount; parts |= ModelPart::kBase; break;
        case kCurrencyGold: p.gold -= amount; parts |= ModelPart::kBase; break;
        case kCurrencyDiamond: p.diamond -= amount; parts |= ModelPart::kBase; break;
        default: p.currencies[static_cast<uint32_t>(currency)] -= amount; parts |= ModelPart::kCurrencies; break;
    }
    return true;
}

// One award into the list and the model.
uint32_t Award(PlayerModel& p, net::CSBootyAwardList& list, int32_t type, int32_t id, int32_t count, uint32_t now) {
    // An award that does not fit the list is dropped from the model as well, so the client is
    // never shown less than the role was given. The 0 returned says that nothing changed.
    if (count < 1 || list.AwardItemCnt >= static_cast<int32_t>(list.AwardItem.size())) return 0;
    net::CSBootyAwardItem& item = list.AwardItem[static_cast<size_t>(list.AwardItemCnt++)];
    item.AwardItemType = type;
    item.AwardItemID = id;
    item.AwardItemCnt = count;
    // The same entry that goes to the client is what the role is granted, so the reply and the
    // model cannot name different amounts.
    return GrantAward(p, item, now);
}

// The rows of a booty id, each once.
uint32_t AwardBooty(Request& req, PlayerModel& p, int32_t bootyId, int32_t times, net::CSBootyAwardList& list) {
    // A booty is the set of config rows sharing one id, and each of them is awarded. A times below
    // 1 counts as 1: a row of 5 items pays 5 for times 0 or 1 and 10 for times 2.
    uint32_t parts = 0;
    for (const auto& row : req.Tables().Config<ResDef::BootyConfig>())
        if (static_cast<int32_t>(row->BootyID) == bootyId)
            parts |= Award(p, list, row->ItemType, row->ItemID, row->ItemCnt * std::max(times, 1), req.Now());
    return parts;
}

void FillBootyItem(Request& req, int32_t bootyId, net::CSBootyAwardItem& out) {
    // A shop entry has room to show one item, so this takes the booty's first row, while a
    // purchase pays the rows through AwardBooty. Without a row the entry is left as it was.
    const ResDef::BootyConfig* row = FindRow(req.Tables().Config<ResDef::BootyConfig>(),
                                             [&](const ResDef::BootyConfig& r) { return static_cast<int32_t>(r.BootyID) == bootyId; });
    if (row == nullptr) return;
    out.AwardItemType = row->ItemType;
    out.AwardItemID = row->ItemID;
    out.AwardItemCnt = row->ItemCnt;
}

// ---- shop lists

void FillShopList(Request& req, PlayerModel& p, int32_t shopType, net::CSGetShopItemRes& res) {
    // Fills the same body for the answer to a list request and for the push after a purchase or
    // refresh. The daily counters are fetched first, so a turned day already shows full stock.
    res.ShopType = static_cast<uint8_t>(shopType);
    const nlohmann::json& daily = Daily(p, req.Now());
    for (const auto& row : req.Tables().Config<ResDef::ShopConfig>()) {
        // Hidden rows are left out, and rows beyond the message's capacity are skipped instead of
        // written past its end.
        if (row->ShopType != shopType || row->IsHide != 0 || res.ShopItemCount >= static_cast<int32_t>(res.ShopItemList.size()))
            continue;
        net::CSOneShopItemData& item = res.ShopItemList[static_cast<size_t>(res.ShopItemCount++)];
        item.ShopID = static_cast<uint32_t>(row->ShopID);
        item.BootyID = row->BootyID;
        FillBootyItem(req, row->BootyID, item.BootyItem);
        item.CurrencyType = row->CurrencyType;
        item.CurrencyNum = row->CurrencyNum;
        item.Discount = row->Discount;
        item.HeroProfession = row->HeroProfession;
        // The key has to be the one BuyOne counts under and Restock erases.
        const int64_t bought = Count(daily, "item" + std::to_string(row->ShopID));
        // -1 tells the client there is no limit. With a limit of 5 and 2 bought, 3 are left; a
        // count above the limit gives 0 and not a negative number, which would read as unlimited.
        item.LeftBuyCnt = row->limitCnt > 0 ? static_cast<int32_t>(std::max<int64_t>(row->limitCnt - bought, 0)) : -1;
        item.IsBuy = row->limitCnt > 0 && item.LeftBuyCnt == 0 ? 1 : 0;
    }
    // Undoes Day for the start of the next shop day. At time 0 the day is 0, so the result is 1 *
    // 86400 - 10800 = 75600, which is 21:00 UTC or 05:00 in UTC+8.
    res.RefreshTime = static_cast<uint32_t>((Day(req.Now()) + 1) * 86400 - kDayOffset);
}

// Sends the list as the same message that answers a list request, but unasked, so the client's
// remaining counts follow a purchase.
void PushShopList(Request& req, PlayerModel& p, int32_t shopType) {
    req.Push(netMacros::CS_CMD_GET_SHOP_ITEM_RES, [&](net::CSPkgBody& body) { FillShopList(req, p, shopType, *body.GetShopItemRes()); });
}

// Tells the client how many refreshes are used and what the next one costs. The price rule has to
// stay the one AnswerRefresh charges by, or the client would show a price that is not taken.
void PushRefreshCounters(Request& req, PlayerModel& p, int32_t shopType) {
    const ResDef::ShopTypeConfig* cfg = FindRow(req.Tables().Config<ResDef::ShopTypeConfig>(),
                                                [&](const ResDef::ShopTypeConfig& r) { return r.ShopType == shopType; });
    if (cfg == nullptr) return;
    const nlohmann::json& daily = Daily(p, req.Now());
    const nlohmann::json& shop = Shop(p);
    // Counts paid refreshes; the free ones have their own counter under "free".
    const int64_t used = Count(daily, "refresh" + std::to_string(shopType));
    const ResDef::LadderPriceConfig* next = nullptr;
    // A ladder row holds from its Num until the next higher one. With rows for 1, 3 and 5 and
    // three refreshes used, the next is the fourth, so the row for 3 sets the price. Picking the
    // largest fitting Num makes the order of the rows irrelevant.
    for (const auto& row : req.Tables().Config<ResDef::LadderPriceConfig>())
        if (row->PriceID == cfg->RefreshLadderID && row->Num <= used + 1 && (next == nullptr || row->Num > next->Num)) next = row.get();
    req.Push(netMacros::CS_CMD_SHOP_REFRESH_ITEM_NUM_NOTIFY, [&](net::CSPkgBody& body) {
        net::CSShopRefreshItemNumNotify& n = *body.ShopRefreshItemNumNotify();
        n.ShopType = static_cast<uint8_t>(shopType);
        n.Count = static_cast<uint32_t>(used);
        n.CfgDailyRefreshCnt = static_cast<uint32_t>(std::max(cfg->DailyRefreshCnt, 0));
        // A ladder without a fitting row is shown as 0 diamonds, in line with AnswerRefresh, which
        // charges nothing in that case.
        n.NextMoneyType = next ? static_cast<uint32_t>(next->CurrencyType) : static_cast<uint32_t>(kCurrencyDiamond);
        n.NextMoney = next ? static_cast<uint32_t>(next->CurrencyNum) : 0u;
        n.TodayUseFreeRefreshCnt = static_cast<int32_t>(Count(daily, "free" + std::to_string(shopType)));
        // Read from the lasting state and not from the day's, so the waiting time between free
        // refreshes runs on across the turn of the day.
        n.LastFreeRefreshTime = static_cast<int32_t>(Count(shop, "lastFree" + std::to_string(shopType)));
        n.CfgDailyFreeRefreshCnt = cfg->DailyFreeRefreshCnt;
        n.CfgFreeRefreshInterval = cfg->FreeRefreshInterval;
    });
}

// Accepts shop types that have a row in ShopTypeConfig. A known type without items is answered
// with an empty list, not with a refusal.
void AnswerGetShopItem(Request& req) {
    PlayerModel* p = req.Player();
    const int32_t shopType = req.Pkg().Body->GetShopItemReq()->ShopType;
    const bool known = FindRow(req.Tables().Config<ResDef::ShopTypeConfig>(),
                               [&](const ResDef::ShopTypeConfig& r) { return r.ShopType == shopType; }) != nullptr;
    if (p == nullptr || !known) return req.ReplyResult(kNotSupported);
    req.Reply([&](net::CSPkgBody& body) { FillShopList(req, *p, shopType, *body.GetShopItemRes()); });
}

const ResDef::ShopConfig* ShopRow(Request& req, int32_t shopId) {
    return FindRow(req.Tables().Config<ResDef::ShopConfig>(), [&](const ResDef::ShopConfig& r) { return r.ShopID == shopId; });
}

// One shop item bought: checked, spent, granted into `list`; 0 or the refusal.
int32_t BuyOne(Request& req, PlayerModel& p, const ResDef::ShopConfig& row, net::CSBootyAwardList& list, uint32_t& parts) {
    // The order matters: the limit is tested before money moves, and the purchase is counted after
    // the payment succeeded. A refusal thus leaves balance, counter and list as they were.
    nlohmann::json& daily = Daily(p, req.Now());
    const std::string key = "item" + std::to_string(row.ShopID);
    // A limit of 0 or less means unlimited, as in FillShopList. Purchases of unlimited items are
    // counted all the same.
    if (row.limitCnt > 0 && Count(daily, key) >= row.limitCnt) return kSoldOut;
    if (!Spend(p, row.CurrencyType, row.CurrencyNum, parts)) return kNotEnoughMoney;
    AddCount(daily, key, 1);
    parts |= AwardBooty(req, p, row.BootyID, 1, list);
    return 0;
}

// Refusals come before any change; after a purchase the changed parts are reported, the awards are
// sent in the reply and the shop's list follows with the new remaining count.
void AnswerBuyShopItem(Request& req) {
    PlayerModel* p = req.Player();
    // A request without a role leaves the row null too, so the one test below covers both cases
    // before p is used.
    const ResDef::ShopConfig* row = p ? ShopRow(req, req.Pkg().Body->BuyShopItemReq()->ShopID) : nullptr;
    if (row == nullptr) return req.ReplyResult(kUnknownGoods);
    auto list = std::make_unique<net::CSBootyAwardList>();
    uint32_t parts = 0;
    // Balances before the purchase, kept for the log line, which shows both sides of the change.
    const uint32_t gold = p->gold, diamond = p->diamond;
    if (const int32_t refused = BuyOne(req, *p, *row, *list, parts); refused != 0) return req.ReplyResult(refused);
    req.Log("shop item " + std::to_string(row->ShopID) + " bought by role " + std::to_string(p->roleId) + ": gold " +
            std::to_string(gold) + " -> " + std::to_string(p->gold) + ", diamonds " + std::to_string(diamond) + " -> " +
            std::to_string(p->diamond));
    req.Changed(parts);
    req.Reply([&](net::CSPkgBody& body) { list->CopyTo(body.BuyShopItemRes()->BootyList); });
    PushShopList(req, *p, row->ShopType);
}

// Buys one of each visible item of the shop type in table order. The result of a single purchase
// is ignored, so a sold-out or too dear item does not stop the later ones, and the money goes to
// the earlier rows first.
void AnswerOneKeyBuy(Request& req) {
    PlayerModel* p = req.Player();
    const int32_t shopType = req.Pkg().Body->OneKeyBuyShopItemReq()->ShopType;
    if (p == nullptr) return req.ReplyResult(kNotSupported);
    auto list = std::make_unique<net::CSBootyAwardList>();
    uint32_t parts = 0;
    for (const auto& row : req.Tables().Config<ResDef::ShopConfig>())
        if (row->ShopType == shopType && row->IsHide == 0) BuyOne(req, *p, *row, *list, parts);
    // Reached when nothing was awarded, be it for lack of money, because the items are sold out or
    // because the type has no rows.
    if (list->AwardItemCnt == 0) return req.ReplyResult(kNotEnoughMoney);
    req.Changed(parts);
    req.Reply([&](net::CSPkgBody& body) { list->CopyTo(body.OneKeyBuyShopItemRes()->BootyList); });
    PushShopList(req, *p, shopType);
}

// A refresh makes the day's items buyable again; the shop's list and counters follow.
void Restock(Request& req, PlayerModel& p, int32_t shopType) {
    nlohmann::json& daily = Daily(p, req.Now());
    // Erasing the key equals a count of 0. Hidden rows are restocked too, and the refresh counters
    // are left alone, so a refresh cannot give back further refreshes.
    for (const auto& row : req.Tables().Config<ResDef::ShopConfig>())
        if (row->ShopType == shopType) daily.erase("item" + std::to_string(row->ShopID));
    // Passing 0 reports a change that lies in the shop state alone and touches no other part of
    // the role.
    req.Changed(0);
    PushShopList(req, p, shopType);
    PushRefreshCounters(req, p, shopType);
}

// A refresh is free while the day's free ones last and the interval has passed, otherwise it is
// paid by the ladder. The choice is made here and not by the client.
void AnswerRefresh(Request& req) {
    PlayerModel* p = req.Player();
    const int32_t shopType = req.Pkg().Body->ShopRefreshItemReq()->ShopType;
    const ResDef::ShopTypeConfig* cfg = FindRow(req.Tables().Config<ResDef::ShopTypeConfig>(),
                                                [&](const ResDef::ShopTypeConfig& r) { return r.ShopType == shopType; });
    if (p == nullptr || cfg == nullptr) return req.ReplyResult(kNotSupported);
    nlohmann::json& daily = Daily(*p, req.Now());
    nlohmann::json& shop = Shop(*p);
    const std::string freeKey = "free" + std::to_string(shopType), lastKey = "lastFree" + std::to_string(shopType);
    uint32_t parts = 0;
    // Both conditions are needed. A role that never refreshed has a last time of 0, so the
    // interval counts as passed. With an interval of 3600 and the last free refresh 1800 seconds
    // ago, the request goes to the paid branch even if free refreshes are left.
    if (Count(daily, freeKey) < cfg->DailyFreeRefreshCnt && req.Now() - Count(shop, lastKey) >= cfg->FreeRefreshInterval) {
        AddCount(daily, freeKey, 1);
        shop[lastKey] = req.Now();
    } else {
        const int64_t used = Count(daily, "refresh" + std::to_string(shopType));
        // The cap applies to paid refreshes, since the free ones are not counted in used.
        if (used >= cfg->DailyRefreshCnt) return req.ReplyResult(kSoldOut);
        const ResDef::LadderPriceConfig* price = nullptr;
        // Same choice as in PushRefreshCounters: the row with the highest Num not above the
        // ordinal of this refresh.
        for (const auto& row : req.Tables().Config<ResDef::LadderPriceConfig>())
            if (row->PriceID == cfg->RefreshLadderID && row->Num <= used + 1 && (price == nullptr || row->Num > price->Num)) price = row.get();
        // Without a fitting row the refresh costs nothing but still counts towards the day's cap.
        if (price != nullptr && !Spend(*p, price->CurrencyType, price->CurrencyNum, parts)) return req.ReplyResult(kNotEnoughMoney);
        AddCount(daily, "refresh" + std::to_string(shopType), 1);
    }
    req.Changed(parts);
    req.ReplyResult(0);
    // Comes after the result, so the client has its answer before the new list and counters
    // arrive.
    Restock(req, *p, shopType);
}

// ---- gold shop, quick buy, stamina, items

void PushGoldShop(Request& req, PlayerModel& p) {
    // Resends the whole offer table with the role's counts, at login and after a gold purchase.
    const nlohmann::json& daily = Daily(p, req.Now());
    const nlohmann::json& shop = Shop(p);
    req.Push(netMacros::CS_CMD_NOTIFY_GOLD_SHOP_DATA, [&](net::CSPkgBody& body) {
        net::CSNotifyGoldShopData& data = *body.NotifyGoldShopData();
        data.NextRefreshTime = static_cast<uint32_t>((Day(req.Now()) + 1) * 86400 - kDayOffset);
        for (const auto& row : req.Tables().Config<ResDef::ShopGoldConfig>()) {
            if (data.ShopItemCount >= static_cast<int32_t>(data.ShopItemList.size())) break;
            net::CsGoldShopItemData& item = data.ShopItemList[static_cast<size_t>(data.ShopItemCount++)];
            item.GoldID = static_cast<uint32_t>(row->GoldID);
            // Two counts are kept per offer: this one over the role's lifetime and the next one
            // for the day. AnswerBuyGold raises both and checks the limit against the day's.
            item.BuyCount = static_cast<uint16_t>(Count(shop, "goldAll" + std::to_string(row->GoldID)));
            item.DailyBuyCount = static_cast<uint16_t>(Count(daily, "gold" + std::to_string(row->GoldID)));
            // Sent as 0 for offers without a limit; a negative config value would turn into a
            // large number in the unsigned field.
            item.DailyLimitBuyCount = static_cast<uint16_t>(std::max(row->LimitNum, 0));
        }
    });
}

// Needed because an award names its kind by award type and not by currency. Currency 1 becomes 7,
// while 2 and 3 stay; other currencies give 0.
int32_t BootyTypeOfCurrency(int32_t currency) {
    switch (currency) {
        case kCurrencyStma: return kBootyStma;
        case kCurrencyGold: return kBootyGold;
        case kCurrencyDiamond: return kBootyDiamond;
        default: return 0;
    }
}

// Each offer trades one currency for another as its row says: CurrencyType and CurrencyNum are the
// price, ShopCurrencyType and ShopCurrencyNum what is paid out.
void AnswerBuyGold(Request& req) {
    PlayerModel* p = req.Player();
    const int32_t goldId = req.Pkg().Body->BuyGoldReq()->GoldID;
    const ResDef::ShopGoldConfig* row =
        p ? FindRow(req.Tables().Config<ResDef::ShopGoldConfig>(), [&](const ResDef::ShopGoldConfig& r) { return r.GoldID == goldId; }) : nullptr;
    if (row == nullptr) return req.ReplyResult(kUnknownGoods);
    nlohmann::json& daily = Daily(*p, req.Now());
    const std::string key = "gold" + std::to_string(goldId);
    // A limit of 0 or less lets the offer be bought without end.
    if (row->LimitNum > 0 && Count(daily, key) >= row->LimitNum) return req.ReplyResult(kSoldOut);
    uint32_t parts = 0;
    const uint32_t gold = p->gold, diamond = p->diamond;
    if (!Spend(*p, row->CurrencyType, row->CurrencyNum, parts)) return req.ReplyResult(kNotEnoughMoney);
    // Counted after the payment went through, so a refused purchase does not use up the limit.
    AddCount(daily, key, 1);
    AddCount(Shop(*p), "goldAll" + std::to_string(goldId), 1);
    auto list = std::make_unique<net::CSBootyAwardList>();
    parts |= Award(*p, *list, BootyTypeOfCurrency(row->ShopCurrencyType), 0, row->ShopCurrencyNum, req.Now());
    req.Log("gold offer " + std::to_string(goldId) + " bought by role " + std::to_string(p->roleId) + ": gold " + std::to_string(gold) +
            " -> " + std::to_string(p->gold) + ", diamonds " + std::to_string(diamond) + " -> " + std::to_string(p->diamond));
    req.Changed(parts);
    req.Reply([&](net::CSPkgBody& body) { list->CopyTo(body.BuyGoldRes()->BootyList); });
    PushGoldShop(req, *p);
}

// The offers are sent once at login and the counts again after each quick buy, which is what the
// flag separates.
void PushQuickBuy(Request& req, PlayerModel& p, bool withConfig) {
    const nlohmann::json& daily = Daily(p, req.Now());
    const auto& rows = req.Tables().Config<ResDef::QuickBuyConfig>();
    if (withConfig)
        req.Push(netMacros::CS_CMD_QUICK_BUY_CONFIG_NOTIFY, [&](net::CSPkgBody& body) {
            net::CSQuickBuyConfigNotify& cfg = *body.QuickBuyConfigNotify();
            for (const auto& row : rows) {
                if (cfg.CfgNum >= cfg.ConfigList.size()) break;
                net::CSQuickBuyConfigEntry& e = cfg.ConfigList[cfg.CfgNum++];
                e.ItemID = static_cast<uint32_t>(row->ItemID);
                e.limitCnt = static_cast<uint32_t>(std::max(row->limitCnt, 0));
                e.RequiredLevel = row->RequiredLevel;
                e.RequiredDifficult = row->RequiredDifficult;
                e.RequiredChapter = row->RequiredChapter;
                e.CurrencyType = row->CurrencyType;
                e.CurrencyNum = row->CurrencyNum;
            }
        });
    // Sent even when nothing was bought, so the client gets an empty list instead of keeping old
    // counts.
    req.Push(netMacros::CS_CMD_QUICK_BUY_DATA, [&](net::CSPkgBody& body) {
        net::CSQuickBuyData& data = *body.QuickBuyData();
        for (const auto& row : rows) {
            const int64_t bought = Count(daily, "quick" + std::to_string(row->ItemID));
            // Items without a purchase today are left out; the client has to read a missing item
            // as 0.
            if (bought == 0 || data.Num >= data.BuyedItemList.size()) continue;
            data.BuyedItemList[data.Num].ItemID = static_cast<uint32_t>(row->ItemID);
            data.BuyedItemList[data.Num++].BuyedCnt = static_cast<uint32_t>(bought);
        }
    });
}

// Buys a number of one item at once: it is granted in full or refused in full.
void AnswerQuickBuy(Request& req) {
    PlayerModel* p = req.Player();
    const net::CSQuickBuyReq& in = *req.Pkg().Body->QuickBuyReq();
    const ResDef::QuickBuyConfig* row = p ? FindRow(req.Tables().Config<ResDef::QuickBuyConfig>(),
                                                    [&](const ResDef::QuickBuyConfig& r) { return static_cast<uint32_t>(r.ItemID) == in.ItemID; })
                                          : nullptr;
    if (row == nullptr || in.Cnt == 0) return req.ReplyResult(kUnknownGoods);
    nlohmann::json& daily = Daily(*p, req.Now());
    const std::string key = "quick" + std::to_string(row->ItemID);
    // The whole request has to fit: with a limit of 5 and 3 bought, a request for 3 gives 6 and is
    // refused, while one for 2 passes.
    if (row->limitCnt > 0 && Count(daily, key) + in.Cnt > row->limitCnt) return req.ReplyResult(kSoldOut);
    uint32_t parts = 0;
    // The price is widened before it is multiplied, so a large count cannot wrap the product into
    // a small price.
    if (!Spend(*p, row->CurrencyType, static_cast<int64_t>(row->CurrencyNum) * in.Cnt, parts)) return req.ReplyResult(kNotEnoughMoney);
    AddCount(daily, key, in.Cnt);
    auto list = std::make_unique<net::CSBootyAwardList>();
    parts |= Award(*p, *list, kBootyGoods, row->ItemID, static_cast<int32_t>(in.Cnt), req.Now());
    req.Changed(parts);
    req.Reply([&](net::CSPkgBody& body) { list->CopyTo(body.QuickBuyRes()->BootyList); });
    PushQuickBuy(req, *p, false);
}

// Fixed rate of 100 gold for a diamond, so 5 diamonds give 500 gold. A missing role and an amount
// below 1 get the same refusal as a lack of diamonds.
void AnswerQuickBuyGold(Request& req) {
    PlayerModel* p = req.Player();
    const int32_t diamonds = req.Pkg().Body->QuickBuyGoldReq()->Diamond;
    uint32_t parts = 0;
    if (p == nullptr || diamonds < 1 || !Spend(*p, kCurrencyDiamond, diamonds, parts)) return req.ReplyResult(kNotEnoughMoney);
    // The answer carries just the amount; the list is here because Award grants through one.
    auto list = std::make_unique<net::CSBootyAwardList>();
    parts |= Award(*p, *list, kBootyGold, 0, diamonds * 100, req.Now());
    req.Changed(parts);
    req.Reply([&](net::CSPkgBody& body) {
        body.QuickBuyGoldRes()->Gold = diamonds * 100;
    });
}

void AnswerMoneyExchange(Request& req) {
    PlayerModel* p = req.Player();
    const net::CSMoneyExchangeReq& in = *req.Pkg().Body->MoneyExchangeReq();
    uint32_t parts = 0;
    // One diamond buys 100 of anything else.
    const int64_t cost = (static_cast<int64_t>(in.GetMoneyCnt) + 99) / 100;
    if (p == nullptr || in.GetMoneyCnt == 0 || !Spend(*p, static_cast<int32_t>(in.CostMoneyType), cost, parts))
        return req.ReplyResult(kNotEnoughMoney);
    auto list = std::make_unique<net::CSBootyAwardList>();
    parts |= Award(*p, *list, BootyTypeOfCurrency(static_cast<int32_t>(in.GetMoneyType)), 0, static_cast<int32_t>(in.GetMoneyCnt), req.Now());
    req.Changed(parts);
    req.Reply([&](net::CSPkgBody& body) { list->CopyTo(body.MoneyExchangeRes()->BootyAwardList); });
}

// Buys stamina several times in one request, each time at the price of its place in the day. A
// count below 1 is taken as one purchase.
void AnswerBuyStma(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return req.ReplyResult(kNotSupported);
    const int32_t times = std::max(req.Pkg().Body->BuyStmaReq()->BuyCnt, 1);
    nlohmann::json& daily = Daily(*p, req.Now());
    uint32_t parts = 0;
    for (int32_t i = 0; i < times; ++i) {
        // Read anew on each pass, because the purchase just made moves the role up the ladder and
        // may raise the next price.
        const int64_t n = Count(daily, "stma") + 1;
        const ResDef::LadderPriceConfig* price = nullptr;
        for (const auto& row : req.Tables().Config<ResDef::LadderPriceConfig>())
            if (row->PriceID == kStmaPriceLadder && row->Num <= n && (price == nullptr || row->Num > price->Num)) price = row.get();
        // A failure on the first pass refuses the request. Later it ends the loop and keeps what
        // was already paid for, since those purchases have changed the role. Unlike a shop
        // refresh, a missing price row is a failure and not a free purchase.
        if (price == nullptr || !Spend(*p, price->CurrencyType, price->CurrencyNum, parts)) {
            if (i == 0) return req.ReplyResult(kNotEnoughMoney);
            break;
        }
        AddCount(daily, "stma", 1);
        // Added straight to the role and not through Award, as the answer has no award list; hence
        // the base part is flagged by hand.
        p->stamina += kStmaPerPurchase;
        parts |= ModelPart::kBase;
    }
    const int32_t bought = static_cast<int32_t>(Count(daily, "stma"));
    req.Changed(parts);
    req.Reply([&](net::CSPkgBody& body) { body.BuyStmaRes()->StmaCnt = kStmaPerPurchase * std::min(times, bought); });
}

// ---- the real-money road

void FillGoods(const SampleGoods& g, net::CSGoodsInfoEntry& e) {
    // One catalogue row as the client sees it. It shows contents and price and changes nothing in
    // the role; the grant is made by GrantCharge from the same tables.
    e.GoodsID = g.id;
    // The pay service's id is the goods id plus 9000, so goods 101 is 9101 there.
    // AnswerChargeCheck uses the same rule and has to change with this line.
    e.SDKGoodsID = g.id + 9000;
    // Each platform slot gets the same product id, derived from the goods id.
    for (std::string& platformId : e.PlatformID) platformId = "com.standin.goods" + std::to_string(g.id);
    e.SortID = g.sort;
    e.Name = g.name;
    e.Desc = g.name;
    e.Icon = g.icon;
    e.Price = g.price;
    e.GoodType = g.type;
    e.Param1 = g.diamonds;
    e.Param2 = g.firstExtra;
    e.FirstTimeDesc = g.firstExtra > 0 ? "首次购买双倍" : "";
    e.ShowPrice1 = "$";
    e.ShowPrice1 += std::to_string(g.price);
    e.ShowPrice2 = std::to_string(g.price) + "元";
    // Diamonds are listed for type 1 alone, because other types use the column differently, such
    // as the card type of type 8.
    if (g.diamonds > 0 && g.type == 1) {
        e.BootyList.AwardItemCnt = 1;
        e.BootyList.AwardItem[0].AwardItemType = kBootyDiamond;
        e.BootyList.AwardItem[0].AwardItemCnt = g.diamonds;
    }
    if (g.type == kGoodsTypeGiftBag) {
        // In a gift bag row the first-purchase column holds the background number, which is above
        // 0 and has just set the text for a doubled first purchase. It is removed again here.
        e.FirstTimeDesc.clear();
        e.DiscountRate = 3.5f;
        for (const SampleBagReward& r : kBagRewards) {
            // Stops at the capacity of the award list; rows of other bags are passed over.
            if (r.goods != g.id || e.BootyList.AwardItemCnt >= static_cast<int32_t>(e.BootyList.AwardItem.size())) continue;
            net::CSBootyAwardItem& item = e.BootyList.AwardItem[static_cast<size_t>(e.BootyList.AwardItemCnt++)];
            item.AwardItemType = r.type;
            item.AwardItemID = r.id;
            item.AwardItemCnt = r.count;
        }
    }
}

void AnswerQueryGoods(Request& req) {
    // Id 0 asks for the whole catalogue and is marked by IsAll; another id has to exist and gives
    // a list with one entry.
    const uint32_t id = req.Pkg().Body->QueryGoodsInfoReq()->GoodsID;
    const SampleGoods* one = id == 0 ? nullptr : FindGoods(id);
    if (id != 0 && one == nullptr) return req.ReplyResult(kUnknownGoods);
    req.Reply([&](net::CSPkgBody& body) {
        net::CSQueryGoodsInfoRes& res = *body.QueryGoodsInfoRes();
        res.GoodsID = id;
        res.IsAll = id == 0 ? 1 : 0;
        for (const SampleGoods& g : kGoods)
            if (id == 0 || g.id == id) FillGoods(g, res.GoodsList[res.GoodsCount++]);
    });
}

// Step before a payment: confirms that the goods exist and names the id to pay with. Nothing is
// reserved or recorded; the grant comes later through ConfirmCharge.
void AnswerChargeCheck(Request& req) {
    const uint32_t id = req.Pkg().Body->ChargeCheckReq()->GoodId;
    const SampleGoods* goods = FindGoods(id);
    if (req.Player() == nullptr || goods == nullptr) return req.ReplyResult(kUnknownGoods);
    req.Reply([&](net::CSPkgBody& body) {
        body.ChargeCheckRes()->GoodId = id;
        body.ChargeCheckRes()->SDKGoodId = id + 9000;
    });
}

// Lists the goods the role has bought at least once, with lifetime count, today's count and last
// time. The client learns from it which packs still have their first-purchase bonus.
void PushChargeData(Request& req, PlayerModel& p) {
    const nlohmann::json& shop = Shop(p);
    const nlohmann::json& daily = Daily(p, req.Now());
    req.Push(netMacros::CS_CMD_CHARGE_DATA_RES, [&](net::CSPkgBody& body) {
        net::CSChargeDataRes& res = *body.ChargeDataRes();
        res.Rmb = static_cast<int32_t>(Count(shop, "rmb"));
        for (const SampleGoods& g : kGoods) {
            const int64_t bought = Count(shop, "charge" + std::to_string(g.id));
            if (bought == 0 || res.DataNum >= static_cast<int16_t>(res.ChargeData.size())) continue;
            net::CSChargeDataEntry& e = res.ChargeData[static_cast<size_t>(res.DataNum++)];
            e.GoodID = static_cast<int32_t>(g.id);
            e.GoodType = g.type;
            e.BuyNum = static_cast<int32_t>(bought);
            // Comes from the day's counters and so falls to 0 at the turn of the day, while the
            // lifetime count beside it stays.
            e.TodayBuyNum = static_cast<int32_t>(Count(daily, "charge" + std::to_string(g.id)));
            e.LastBuyTime = static_cast<int32_t>(Count(shop, "chargeTime" + std::to_string(g.id)));
        }
    });
}

// Walks up the table and keeps the last level whose score is reached: 450 passes 0, 60 and 300 but
// not 1000, so it gives level 2. The result is never null, as the first row is the fallback.
const SampleVip& VipOf(uint32_t score) {
    const SampleVip* best = &kVip[0];
    for (const SampleVip& v : kVip)
        if (score >= v.needScore) best = &v;
    return *best;
}

// The level is not stored but worked out from the score each time, so a change of the table's
// thresholds applies to existing roles at once.
void PushVipData(Request& req, PlayerModel& p) {
    const nlohmann::json& shop = Shop(p);
    const nlohmann::json& daily = Daily(p, req.Now());
    const uint32_t score = static_cast<uint32_t>(Count(shop, "vipScore"));
    req.Push(netMacros::CS_CMD_NOTIFY_VIP_DATA, [&](net::CSPkgBody& body) {
        net::CSNotifyVipData& data = *body.NotifyVipData();
        data.VipLevel = VipOf(score).level;
        data.VipScore = score;
        data.IsRecvDaily = Count(daily, "vipDaily") > 0 ? 1 : 0;
        // Lists the level gifts already bought, by id, for the client to mark them as taken.
        for (const SampleVip& v : kVip)
            if (Count(shop, "vipGift" + std::to_string(v.giftId)) > 0 && data.GiftCnt < data.GiftList.size()) data.GiftList[data.GiftCnt++] = v.giftId;
    });
}

// Declared ahead because GrantCharge calls it, while its definition needs the fund and card
// functions further down.
void GrantProgramme(Request& req, PlayerModel& p, const SampleGoods& goods);

// Diamonds of the pack (doubled the first time), the charge record, the VIP score.
std::vector<ChargeListener>& ChargeListeners() {
    // Built on the first call, so a listener can be added at any time before a charge, even while
    // static objects of other files are being set up.
    static std::vector<ChargeListener> listeners;
    return listeners;
}

// Common end of both ways to pay, an order from the pay service and a voucher. It credits and
// records first, then pushes the success, the charge records and the VIP state, so the pushed data
// already includes this purchase.
void GrantCharge(Request& req, PlayerModel& p, const SampleGoods& goods, uint64_t orderNo, const std::string& orderId) {
    nlohmann::json& shop = Shop(p);
    const std::string key = "charge" + std::to_string(goods.id);
    // Has to be read before the counter is raised below; read afterwards, no purchase would count
    // as the first.
    const bool first = Count(shop, key) == 0;
    // Limited to type 1, since the column means something else for gift bags. Goods 101 gives 60 +
    // 60 = 120 diamonds the first time and 60 from then on.
    const int32_t extra = first && goods.type == 1 ? goods.firstExtra : 0;
    if (goods.type == 1) p.diamond += static_cast<uint32_t>(goods.diamonds + extra);
    AddCount(shop, key, 1);
    // The same key is used for the lifetime and the day's count; they live in different objects
    // and do not clash.
    AddCount(Daily(p, req.Now()), key, 1);
    if (goods.type == kGoodsTypeGiftBag) {
        // The list is not sent to the client; it is what Award needs to grant the bag's rows. The
        // changes reach the client through the parts reported below.
        auto bag = std::make_unique<net::CSBootyAwardList>();
        uint32_t parts = 0;
        for (const SampleBagReward& r : kBagRewards)
            if (r.goods == goods.id) parts |= Award(p, *bag, r.type, r.id, r.count, req.Now());
        req.Changed(parts);
    }
    shop["chargeTime" + std::to_string(goods.id)] = req.Now();
    AddCount(shop, "rmb", goods.price);
    // Ten points for each unit of the price: goods of price 6 give 60 points, which is exactly the
    // threshold of VIP level 1.
    AddCount(shop, "vipScore", goods.price * 10);
    req.Changed(ModelPart::kBase);
    req.Push(netMacros::CS_CMD_NOTIFY_CHARGE_SUCC, [&](net::CSPkgBody& body) {
        net::CSNotifyChargeSucc& n = *body.NotifyChargeSucc();
        n.GoodID = goods.id;
        n.OrderID = orderId;
        n.AddDiamond = goods.diamonds;
        n.AddExtraDiamond = extra;
        n.Money = goods.price;
        n.GoodName = goods.name;
        n.CurrencyType = "CNY";
        n.OrderNo = orderNo;
        n.PayType = 1;
    });
    PushChargeData(req, p);
    PushVipData(req, p);
    // Starts the growth fund or a privilege card when the goods are one; for other goods it does
    // nothing.
    GrantProgramme(req, p, goods);
    req.Log("charge of goods " + std::to_string(goods.id) + " granted to role " + std::to_string(p.roleId));
    // Runs last, so a listener finds the role with the charge granted and recorded. A listener
    // must not add another one from here, as growing the vector would invalidate this loop.
    for (ChargeListener listener : ChargeListeners()) listener(req, p, goods.id);
}

// Pays for goods with voucher items instead of an order, then takes the same road as a paid order,
// including the VIP score and the first-purchase bonus.
void AnswerUseVoucher(Request& req) {
    PlayerModel* p = req.Player();
    const net::CSUseVoucherReq& in = *req.Pkg().Body->UseVoucherReq();
    const SampleGoods* goods = FindGoods(in.GoodID);
    const ResDef::VoucherConfig* voucher = FindRow(req.Tables().Config<ResDef::VoucherConfig>(),
                                                   [&](const ResDef::VoucherConfig& v) { return v.ItemID == in.VoucherID; });
    if (p == nullptr || goods == nullptr || voucher == nullptr) return req.ReplyResult(kUnknownGoods);
    // The face value is tested first, so no voucher is taken when the sum falls short. For a price
    // of 30, three vouchers of 10 pass and two do not. A surplus is not given back.
    if (static_cast<int64_t>(in.VoucherCnt) * voucher->FaceValue < goods->price || !p->TakeItem(in.VoucherID, in.VoucherCnt))
        return req.ReplyResult(kNotEnoughMoney);
    req.Changed(ModelPart::kBag);
    // Counted after the vouchers were taken, so it is the number that remains.
    const uint32_t left = p->CountOf(in.VoucherID);
    req.Reply([&](net::CSPkgBody& body) {
        body.UseVoucherRes()->CostCnt = static_cast<int32_t>(in.VoucherCnt);
        body.UseVoucherRes()->LeftCnt = left;
    });
    // Vouchers have no order of their own, so the success push carries order number 0 and a fixed
    // text as its id.
    GrantCharge(req, *p, *goods, 0, "voucher");
}

void AnswerSetTargetGift(Request& req) {
    // The stand-in keeps no target gifts: any gift is accepted for the purchase that follows.
    if (req.Player() == nullptr) return req.ReplyResult(kNotSupported);
    req.Player()->Feature("shop")["targetGift"] = req.Pkg().Body->SetTargetGiftReq()->GiftID;
    req.Changed(0);
    req.ReplyResult(0);
}

// ---- adverts

int32_t AdWatched(PlayerModel& p, uint32_t now, int32_t type) { return static_cast<int32_t>(Count(Daily(p, now), "ad" + std::to_string(type))); }

// Sends an entry for each row of kAds, also for those never watched, so the client has a count for
// each type. The message's list needs room for the whole table.
void PushAdData(Request& req, PlayerModel& p) {
    const nlohmann::json& shop = Shop(p);
    req.Push(netMacros::CS_CMD_NOTIFY_AD_DATA, [&](net::CSPkgBody& body) {
        net::CSNotifyAdData& data = *body.NotifyAdData();
        for (const SampleAd& ad : kAds) {
            net::CSAdTypeDataEntry& e = data.AdTypeDataList[static_cast<size_t>(data.AdTypeCount++)];
            e.AdType = ad.type;
            e.WatchNum = AdWatched(p, req.Now(), ad.type);
            // Lifetime count beside the day's count above; for the limited-time advert it also
            // decides the tier.
            e.TotalWatchNum = static_cast<int32_t>(Count(shop, "adTotal" + std::to_string(ad.type)));
            e.LastWatchTime = static_cast<uint32_t>(Count(shop, "adLast" + std::to_string(ad.type)));
        }
    });
}

// The tier follows the lifetime watches and does not fall back with the day. 0 watches give the
// first tier, 1 the second, and 5 still the second, as the index is held at the last row. A
// negative count is raised to 0 before the unsigned cast.
const SampleLimitedTier& LimitedTierOf(PlayerModel& p) {
    const size_t watched = static_cast<size_t>(std::max<int64_t>(0, Count(Shop(p), "adTotal" + std::to_string(kAdLimitedBooty))));
    return kLimitedTiers[std::min(watched, std::size(kLimitedTiers) - 1)];
}

// Sent at login after the offer and again after a limited-time watch, so that the client moves on
// to the next tier.
void PushLimitedAdTier(Request& req, PlayerModel& p) {
    const SampleLimitedTier& tier = LimitedTierOf(p);
    req.Push(netMacros::CS_CMD_AD_BOOTY_ACT_DATA_NOTIFY, [&](net::CSPkgBody& body) {
        body.AdBootyActDataNotify()->ActivityID = kLimitedAdActivity;
        body.AdBootyActDataNotify()->CurDangWei = tier.tier;
    });
}

// The offer's tiers with the rows of their booties, as the advert box of each shows them.
void PushLimitedAdOffer(Request& req, PlayerModel& p) {
    req.Push(netMacros::CS_CMD_AD_BOOTY_ACT_CFG_NOTIFY, [&](net::CSPkgBody& body) {
        net::CSAdBootyActCfgNotify& cfg = *body.AdBootyActCfgNotify();
        for (const SampleLimitedTier& tier : kLimitedTiers) {
            if (static_cast<size_t>(cfg.LimitTimeConfigCnt) >= cfg.LimitTimeConfigList.size()) break;
            net::CSLimitTimeBootyEntry& e = cfg.LimitTimeConfigList[static_cast<size_t>(cfg.LimitTimeConfigCnt++)];
            e.ActivityID = kLimitedAdActivity;
            e.DangWei = tier.tier;
            e.Desc = tier.desc;
            net::CSBootyAwardList& list = e.BootyAwardList;
            for (const auto& row : req.Tables().Config<ResDef::BootyConfig>()) {
                // Rows of other booties are skipped before the capacity test, so the loop ends
                // early only when a row that belongs to the tier no longer fits.
                if (static_cast<int32_t>(row->BootyID) != tier.bootyId) continue;
                if (list.AwardItemCnt >= static_cast<int32_t>(list.AwardItem.size())) break;
                net::CSBootyAwardItem& item = list.AwardItem[static_cast<size_t>(list.AwardItemCnt++)];
                item.AwardItemType = row->ItemType;
                item.AwardItemID = row->ItemID;
                item.AwardItemCnt = row->ItemCnt;
            }
        }
    });
    // The tier refers to the offer just sent, hence the order.
    PushLimitedAdTier(req, p);
}

void AnswerStartWatchAd(Request& req) {
    PlayerModel* p = req.Player();
    // Without a role the request is left unanswered, in contrast to most requests here, which get
    // a refusal.
    if (p == nullptr) return;
    // Only an advert there is can start, so the starts kept stay as few as the adverts.
    const int32_t type = req.Pkg().Body->StartWatchAdReq()->AdType;
    if (FindAd(type) == nullptr) return req.ReplyResult(kNotSupported);
    // The mark that AnswerFinWatchAd asks for. Starting again overwrites it, so several starts
    // still allow one finish.
    Shop(*p)["adStart" + std::to_string(type)] = req.Now();
    req.Changed(0);
    req.Reply([](net::CSPkgBody&) {});
}

// Second half of a watch: checks the start mark and the day's limit, pays in the way of the
// advert's type, and pushes the counts. One start pays at most once.
void AnswerFinWatchAd(Request& req) {
    PlayerModel* p = req.Player();
    const int32_t type = req.Pkg().Body->FinWatchAdReq()->AdType;
    const SampleAd* ad = FindAd(type);
    if (p == nullptr || ad == nullptr) return req.ReplyResult(kNotSupported);
    nlohmann::json& shop = Shop(*p);
    // A finish without its start, or past the day's watches, pays nothing.
    if (!shop.contains("adStart" + std::to_string(type)) || AdWatched(*p, req.Now(), type) >= ad->maxWatch)
        return req.ReplyResult(kNoAdLeft);
    // Tried before anything is recorded. If no revive can be paid, the start mark and the counts
    // stay untouched, so the finish may be sent again.
    if (type == kAdRevive && !PayAdvertRevive(req, ad->bootyId)) return req.ReplyResult(kNoReviveToPay);
    // Using up the mark is what keeps a repeated finish from paying twice.
    shop.erase("adStart" + std::to_string(type));
    // The limited-time advert pays the tier the role stands at, then moves it on.
    const bool limited = type == kAdLimitedBooty;
    // Has to be read before the total is raised below, because the tier follows from it. On the
    // first watch the total is 0 and booty 6001 is paid; read later, it would already be 6002 and
    // the first tier would be lost.
    const int32_t tierBooty = limited ? LimitedTierOf(*p).bootyId : 0;
    AddCount(Daily(*p, req.Now()), "ad" + std::to_string(type), 1);
    AddCount(shop, "adTotal" + std::to_string(type), 1);
    shop["adLast" + std::to_string(type)] = req.Now();
    auto list = std::make_unique<net::CSBootyAwardList>();
    // Adverts with a reward type of 0 skip the direct award and leave the list empty unless the
    // tier's booty fills it.
    uint32_t parts = ad->rewardType != 0 ? Award(*p, *list, ad->rewardType, 0, ad->rewardCount, req.Now()) : 0;
    if (limited) parts |= AwardBooty(req, *p, tierBooty, 1, *list);
    req.Changed(parts);
    req.Reply([&](net::CSPkgBody& body) { body.FinWatchAdRes()->AdType = type; });
    // The revive advert's answer is its notice: the battle asks for the revive once, on the answer.
    if (type != kAdRevive) {
        req.Push(netMacros::CS_CMD_NOTIFY_WATCH_AD, [&](net::CSPkgBody& body) {
            body.NotifyWatchAd()->AdType = type;
            list->CopyTo(body.NotifyWatchAd()->BootyList);
        });
    }
    PushAdData(req, *p);
    // The total has been raised by now, so this pushes the tier of the next watch and not the one
    // just paid.
    if (limited) PushLimitedAdTier(req, *p);
    // The daily shop's advert pays with a refresh.
    if (type == kAdRefreshDailyShop) Restock(req, *p, 1);
}

// Counts the client's advert log entries by action type and sends no answer.
void AnswerWatchAdLog(Request& req) {
    if (PlayerModel* p = req.Player()) {
        AddCount(Shop(*p), "adLog" + std::to_string(req.Pkg().Body->WatchAdLogReq()->ActionType), 1);
        req.Changed(0);
    }
}

// ---- VIP

void AnswerVipBuyGift(Request& req) {
    // A level gift can be bought once in a role's lifetime, for diamonds, from its level upwards.
    // The checks run from unknown gift over level and earlier purchase to payment, so a refusal
    // costs nothing.
    PlayerModel* p = req.Player();
    const uint32_t giftId = req.Pkg().Body->VipBuyGiftReq()->GiftID;
    const SampleVip* gift = nullptr;
    for (const SampleVip& v : kVip)
        if (v.giftId == giftId) gift = &v;
    if (p == nullptr || gift == nullptr) return req.ReplyResult(kUnknownGoods);
    nlohmann::json& shop = Shop(*p);
    // A role above the gift's level may still buy it: at score 300, level 2, the gifts of levels
    // 0, 1 and 2 are open and that of level 3 is refused.
    if (VipOf(static_cast<uint32_t>(Count(shop, "vipScore"))).level < gift->level) return req.ReplyResult(kNotSupported);
    if (Count(shop, "vipGift" + std::to_string(giftId)) > 0) return req.ReplyResult(kAlreadyTaken);
    uint32_t parts = 0;
    if (!Spend(*p, kCurrencyDiamond, gift->giftPrice, parts)) return req.ReplyResult(kNotEnoughMoney);
    AddCount(shop, "vipGift" + std::to_string(giftId), 1);
    auto list = std::make_unique<net::CSBootyAwardList>();
    parts |= Award(*p, *list, kBootyDiamond, 0, gift->giftDiamonds, req.Now());
    req.Changed(parts);
    req.Reply([&](net::CSPkgBody& body) { list->CopyTo(body.VipBuyGiftRes()->BootyAwardList); });
    PushVipData(req, *p);
}

// Claimed once a shop day, also at level 0, whose row pays 500 gold.
void AnswerVipDaily(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return req.ReplyResult(kNotSupported);
    nlohmann::json& daily = Daily(*p, req.Now());
    if (Count(daily, "vipDaily") > 0) return req.ReplyResult(kAlreadyTaken);
    // Kept among the day's counters, so the claim opens again at the turn of the day without any
    // clearing.
    daily["vipDaily"] = 1;
    auto list = std::make_unique<net::CSBootyAwardList>();
    // Uses the level at the time of the claim; a level gained later the same day does not add to
    // it.
    const uint32_t parts = Award(*p, *list, kBootyGold, 0, VipOf(static_cast<uint32_t>(Count(Shop(*p), "vipScore"))).dailyGold, req.Now());
    req.Changed(parts);
    req.Reply([&](net::CSPkgBody& body) { list->CopyTo(body.VipDailyRes()->BootyAwardList); });
    PushVipData(req, *p);
}

// ---- growth fund, privilege cards, login reward, badge recast event

bool FundBought(PlayerModel& p) { return Count(Shop(p), "fundBought") > 0; }

// 1 is claimed, 2 can be claimed and 3 is locked. The claim is tested first, so a paid row stays
// claimed. Reaching the level without the fund is still 3, and so is the fund without the level.
uint8_t FundState(PlayerModel& p, int32_t level) {
    if (Count(Shop(p), "fundClaim" + std::to_string(level)) > 0) return 1;
    return FundBought(p) && static_cast<int32_t>(p.level) >= level ? 2 : 3;
}

// The state of each row is worked out at the time of the push from role level, purchase and
// claims, so nothing has to be stored when the role levels up.
void PushFundData(Request& req, PlayerModel& p) {
    req.Push(netMacros::CS_CMD_NOTIFY_GROW_FUND_DATA, [&](net::CSPkgBody& body) {
        net::CSNotifyGrowFundData& d = *body.NotifyGrowFundData();
        d.IsTotal = 1;
        d.IsBuyGrowFund = FundBought(p) ? 1 : 0;
        d.CurrRoleLevel = static_cast<int32_t>(p.level);
        for (const SampleFundLevel& f : kFund) {
            d.GrowFundData[static_cast<size_t>(d.GrowFundCnt)].RoleLevel = f.level;
            // The index is raised on this line, after both fields of the entry were written.
            d.GrowFundData[static_cast<size_t>(d.GrowFundCnt++)].State = FundState(p, f.level);
        }
    });
}

// Takes a role level as the name of the row, then lets FundState decide, the same function whose
// result the client was shown.
void AnswerReceiveGrowFund(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return req.ReplyResult(kNotSupported);
    const int32_t level = req.Pkg().Body->ReveiveGrowFundAwardReq()->RoleLevel;
    const SampleFundLevel* row = nullptr;
    for (const SampleFundLevel& f : kFund)
        if (f.level == level) row = &f;
    if (row == nullptr) return req.ReplyResult(kNotSupported);
    const uint8_t state = FundState(*p, level);
    if (state == 1) return req.ReplyResult(kAlreadyTaken);
    if (state != 2) return req.ReplyResult(kNotReached);
    // Marked before the award is made, so FundState reports the row as claimed in the push at the
    // end.
    Shop(*p)["fundClaim" + std::to_string(level)] = 1;
    auto list = std::make_unique<net::CSBootyAwardList>();
    req.Changed(Award(*p, *list, kBootyDiamond, 0, row->diamonds, req.Now()));
    req.Reply([&](net::CSPkgBody& body) { list->CopyTo(body.ReveiveGrowFundAwardRes()->BootyAwardList); });
    PushFundData(req, *p);
}

// The stored value is the first day on which the card no longer holds. With today as day 100 and
// 130 stored, 30 days are left; from day 130 on it is 0, as it is for a card never bought.
uint32_t CardLeftDays(Request& req, PlayerModel& p, uint32_t type) {
    const int64_t until = Count(Shop(p), "cardUntil" + std::to_string(type));
    return static_cast<uint32_t>(std::max<int64_t>(until - Day(req.Now()), 0));
}

// The stored number is of the round claimed last: 0 leads to round 1 and 1 to round 2. A number
// without a following round falls back on the first, so the result is never null.
const SampleRound* CurrentRound(PlayerModel& p) {
    const int64_t claimed = Count(Shop(p), "cardRounds");
    for (const SampleRound& r : kRounds)
        if (r.cnt == claimed + 1) return &r;
    return &kRounds[0];
}

// Sends the days left and today's claim for both cards, then the state of the activate-all prize.
void PushCardData(Request& req, PlayerModel& p) {
    req.Push(netMacros::CS_CMD_NOTIFY_MONTH_CARD_ACT_DATA, [&](net::CSPkgBody& body) {
        net::CSNotifyMonthCardActData& d = *body.NotifyMonthCardActData();
        const nlohmann::json& daily = Daily(p, req.Now());
        for (const SampleCard& c : kCards) {
            net::CSMonthCardActDataEntry& e = d.DataList[static_cast<size_t>(d.DataCnt++)];
            e.MonthCardType = c.type;
            e.LeftDays = CardLeftDays(req, p, c.type);
            e.IsAwardDaily = Count(daily, "cardDaily" + std::to_string(c.type)) > 0 ? 1 : 0;
        }
        d.GetActivateAllBootyCnt = static_cast<uint8_t>(Count(Shop(p), "cardRounds"));
        d.LastActivateAllBootyTime = static_cast<uint32_t>(Count(Shop(p), "cardRoundTime"));
    });
}

// Pays a card's share for today. Days that were not claimed are not made up for later.
void AnswerCardDaily(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return req.ReplyResult(kNotSupported);
    const uint32_t type = req.Pkg().Body->MonthCardActAwardReq()->MonthCardType;
    const SampleCard* card = nullptr;
    for (const SampleCard& c : kCards)
        if (c.type == type) card = &c;
    // An unknown card and one that is not running get the same refusal, ahead of the test for an
    // earlier claim.
    if (card == nullptr || CardLeftDays(req, *p, type) == 0) return req.ReplyResult(kNotReached);
    nlohmann::json& daily = Daily(*p, req.Now());
    const std::string key = "cardDaily" + std::to_string(type);
    if (Count(daily, key) > 0) return req.ReplyResult(kAlreadyTaken);
    daily[key] = 1;
    auto list = std::make_unique<net::CSBootyAwardList>();
    req.Changed(Award(*p, *list, card->dailyType, 0, card->dailyCount, req.Now()));
    req.Reply([&](net::CSPkgBody& body) { list->CopyTo(body.MonthCardActAwardRes()->BootyList); });
    PushCardData(req, *p);
}

// The extra prize for having the cards of the table running at the same time; one without days
// left is enough to refuse it.
void AnswerCardActivateAll(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return req.ReplyResult(kNotSupported);
    for (const SampleCard& c : kCards)
        if (CardLeftDays(req, *p, c.type) == 0) return req.ReplyResult(kNotReached);
    const SampleRound* round = CurrentRound(*p);
    const int64_t last = Count(Shop(*p), "cardRoundTime");
    // A last time of 0 means no claim so far, so the first round has no wait. Otherwise the wait
    // is that of the round about to be claimed, in full days of 86400 seconds since the claim and
    // not in shop days.
    if (last != 0 && static_cast<int64_t>(req.Now()) - last < static_cast<int64_t>(round->diffDay) * 86400) return req.ReplyResult(kNotReached);
    nlohmann::json& shop = Shop(*p);
    // After the last round the number returns to 0, so the next claim is round 1 again. With two
    // rounds the stored values run 1, 0, 1, 0.
    shop["cardRounds"] = round->cnt == static_cast<int32_t>(std::size(kRounds)) ? 0 : round->cnt;
    shop["cardRoundTime"] = req.Now();
    auto list = std::make_unique<net::CSBootyAwardList>();
    req.Changed(Award(*p, *list, kBootyDiamond, 0, round->diamonds, req.Now()));
    req.Reply([&](net::CSPkgBody& body) { list->CopyTo(body.MonthCardActivateAllBootyRes()->BootyList); });
    PushCardData(req, *p);
}

// 1 is claimed, 0 can be claimed now and 2 is still closed. With three days claimed, the last of
// them today, days 1 to 3 give 1 and day 4 gives 2; after the turn of the day day 4 gives 0. A
// missed day does not reset the row.
uint8_t LoginDayState(Request& req, PlayerModel& p, uint32_t day) {
    const int64_t claimed = Count(Shop(p), "loginClaimed");
    if (day <= claimed) return 1;
    // The second test keeps a role without claims from being held back by the default 0 of a
    // missing claim day.
    const bool today = Count(Shop(p), "loginClaimDay") == Day(req.Now()) && claimed > 0;
    return day == claimed + 1 && !today ? 0 : 2;
}

// The list of the message has to hold the seven days, which are written without a capacity test.
void PushLoginData(Request& req, PlayerModel& p) {
    req.Push(netMacros::CS_CMD_LOGIN_AWARD_DATA, [&](net::CSPkgBody& body) {
        net::CSLoginAwardData& d = *body.LoginAwardData();
        for (uint32_t day = 1; day <= kLoginDays; ++day) {
            d.DataList[d.Num].Day = day;
            d.DataList[d.Num++].State = LoginDayState(req, p, day);
        }
    });
}

// Claims the next open day, which is found from the role's state and not taken from the request,
// so the client cannot skip ahead.
void AnswerLoginAward(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return;
    const uint32_t day = static_cast<uint32_t>(Count(Shop(*p), "loginClaimed")) + 1;
    if (day > kLoginDays || LoginDayState(req, *p, day) != 0) {
        // The refusal is sent inside the normal answer message, through its result field, and not
        // as a bare result. The command is named because it is passed to Reply here, as for the
        // success below.
        return req.Reply(netMacros::CS_CMD_LOGIN_AWARD_RES, [](net::CSPkgBody& body) { body.LoginAwardRes()->Result.Ret = kAlreadyTaken; });
    }
    nlohmann::json& shop = Shop(*p);
    // Two values describe the state: how many days are claimed and on which shop day the last
    // claim was made. They have to be written together, or LoginDayState would open the next day
    // too soon.
    shop["loginClaimed"] = day;
    shop["loginClaimDay"] = Day(req.Now());
    auto list = std::make_unique<net::CSBootyAwardList>();
    req.Changed(Award(*p, *list, kBootyGold, 0, static_cast<int32_t>(1000 * day), req.Now()));
    req.Reply(netMacros::CS_CMD_LOGIN_AWARD_RES, [&](net::CSPkgBody& body) { list->CopyTo(body.LoginAwardRes()->BootyAwardList); });
    PushLoginData(req, *p);
}

int32_t RecastProgress(PlayerModel& p, const SampleRecastTask& t) {
    // The first task is done by logging in; recasts are not counted by the stand-in.
    return t.id == 1 ? 1 : static_cast<int32_t>(Count(Shop(p), "recasts"));
}

// Resends the tasks with their progress and the gifts bought so far, after each claim or purchase
// and at login.
void PushRecastData(Request& req, PlayerModel& p) {
    req.Push(netMacros::CS_CMD_HUIZHANG_ACT_DATA_NOTIFY, [&](net::CSPkgBody& body) {
        net::CSHuiZhangActDataNotify& d = *body.HuiZhangActDataNotify();
        const nlohmann::json& shop = Shop(p);
        d.IsTotal = 1;
        d.ActivityID = 9100;
        for (const SampleRecastTask& t : kRecastTasks) {
            net::CSHuiZhangActTaskEntry& e = d.TaskList[static_cast<size_t>(d.TaskCnt++)];
            e.TaskID = t.id;
            // Held at the target, so the bar does not run past its end. The comparison for the
            // completion time below works on the limited value and still finds a reached target.
            e.Progress = std::min(RecastProgress(p, t), t.target);
            e.MaxProgress = t.target;
            // The time of the role's first login to the event stands for the completion time. At
            // least 1 is sent for a finished task, since 0 means unfinished.
            e.CompleteTime = e.Progress >= t.target ? static_cast<uint32_t>(std::max<int64_t>(Count(shop, "recastStart"), 1)) : 0;
            e.HaveDrawn = Count(shop, "recastTask" + std::to_string(t.id)) > 0 ? 1 : 0;
        }
        for (const SampleRecastGift& g : kRecastGifts) {
            const int64_t bought = Count(shop, "recastGift" + std::to_string(g.id));
            // Gifts never bought are left out, so a missing entry stands for 0.
            if (bought == 0) continue;
            d.GiftRecord[static_cast<size_t>(d.GiftCnt)].GiftID = g.id;
            d.GiftRecord[static_cast<size_t>(d.GiftCnt++)].BuyCnt = static_cast<uint32_t>(bought);
        }
    });
}

// Sells the free gift and the one for diamonds through the same road; the free one merely skips
// the payment.
void AnswerRecastBuyGift(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return req.ReplyResult(kNotSupported);
    const uint32_t id = static_cast<uint32_t>(req.Pkg().Body->HuiZhangActBuyGiftReq()->GiftID);
    const SampleRecastGift* gift = nullptr;
    for (const SampleRecastGift& g : kRecastGifts)
        if (g.id == id) gift = &g;
    // Real-money gifts are paid only by their charge.
    if (gift == nullptr || gift->goodType == 1) return req.ReplyResult(kNotSupported);
    const std::string key = "recastGift" + std::to_string(id);
    // The count is for the whole event and does not reset with the day. Gift 2 can thus be bought
    // three times, for 180 diamonds and 60000 gold in all.
    if (Count(Shop(*p), key) >= gift->limit) return req.ReplyResult(kSoldOut);
    uint32_t parts = 0;
    if (gift->goodType == 2 && !Spend(*p, kCurrencyDiamond, gift->price, parts)) return req.ReplyResult(kNotEnoughMoney);
    AddCount(Shop(*p), key, 1);
    auto list = std::make_unique<net::CSBootyAwardList>();
    parts |= Award(*p, *list, kBootyGold, 0, gift->gold, req.Now());
    req.Changed(parts);
    req.Reply([&](net::CSPkgBody& body) { list->CopyTo(body.HuiZhangActBuyGiftRes()->BootyAwardList); });
    PushRecastData(req, *p);
}

// The progress is tested before the claim mark, so an unfinished task is refused as not reached.
// An unknown task gets the same answer.
void AnswerRecastAwardTask(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return req.ReplyResult(kNotSupported);
    const uint32_t id = static_cast<uint32_t>(req.Pkg().Body->HuiZhangActAwardTaskReq()->TaskID);
    const SampleRecastTask* task = nullptr;
    for (const SampleRecastTask& t : kRecastTasks)
        if (t.id == id) task = &t;
    if (task == nullptr || RecastProgress(*p, *task) < task->target) return req.ReplyResult(kNotReached);
    const std::string key = "recastTask" + std::to_string(id);
    if (Count(Shop(*p), key) > 0) return req.ReplyResult(kAlreadyTaken);
    Shop(*p)[key] = 1;
    auto list = std::make_unique<net::CSBootyAwardList>();
    req.Changed(Award(*p, *list, kBootyDiamond, 0, task->diamonds, req.Now()));
    req.Reply([&](net::CSPkgBody& body) { list->CopyTo(body.HuiZhangActAwardTaskRes()->BootyAwardList); });
    PushRecastData(req, *p);
}

// The store review: claimed once, from level 1.
constexpr int32_t kReviewDiamonds = 100;

void PushReviewData(Request& req, PlayerModel& p) {
    req.Push(netMacros::CS_CMD_NOTIFY_PINGLUN_ACT_DATA,
             [&](net::CSPkgBody& body) { body.NotifyPingLunActData()->AwardTime = static_cast<int32_t>(Count(Shop(p), "reviewTime")); });
}

// The claim is granted on request, without a proof of a review.
void AnswerReviewAward(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return req.ReplyResult(kNotSupported);
    if (Count(Shop(*p), "reviewTime") > 0) return req.ReplyResult(kAlreadyTaken);
    // One value serves as both the claim mark and the time shown to the client; 0 or a missing
    // value means unclaimed.
    Shop(*p)["reviewTime"] = req.Now();
    auto list = std::make_unique<net::CSBootyAwardList>();
    req.Changed(Award(*p, *list, kBootyDiamond, 0, kReviewDiamonds, req.Now()));
    req.Reply([&](net::CSPkgBody& body) { list->CopyTo(body.GetPingLunActAwardRes()->BootyAwardList); });
    PushReviewData(req, *p);
}

// The social-page tasks (1 share, 2 like, 3 invite): 0 not done, 1 done and unclaimed, 2 claimed.
constexpr int32_t kFbTaskGold = 2000;

// The three states are read under the task numbers, so "fb1" is the share, "fb2" the like and
// "fb3" the invitation.
void PushFbData(Request& req, PlayerModel& p) {
    req.Push(netMacros::CS_CMD_FB_ACT_DATA, [&](net::CSPkgBody& body) {
        net::CSFbActData& d = *body.FbActData();
        d.ShareState = static_cast<uint8_t>(Count(Shop(p), "fb1"));
        d.DianZanState = static_cast<uint8_t>(Count(Shop(p), "fb2"));
        d.InviteState = static_cast<uint8_t>(Count(Shop(p), "fb3"));
    });
}

// Handles both steps of a task: operation 1 marks it as done and operation 2 claims its gold. The
// states go from 0 over 1 to 2 and not back.
void AnswerFbOp(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return req.ReplyResult(kNotSupported);
    const net::CSFbActOpReq& in = *req.Pkg().Body->FbActOpReq();
    // Restricts the request to the three tasks, which also keeps other keys from being created in
    // the role's state.
    if (in.OpType < 1 || in.OpType > 3) return req.ReplyResult(kNotSupported);
    const std::string key = "fb" + std::to_string(in.OpType);
    const int64_t state = Count(Shop(*p), key);
    uint32_t parts = 0;
    // Marking a task that is already done or claimed changes nothing and is still answered as a
    // success, so a claimed task cannot be reopened.
    if (in.Op == 1) {
        // The social network's own server confirms the task; the stand-in takes the client's word.
        if (state == 0) Shop(*p)[key] = 1;
    } else if (in.Op == 2) {
        // Tells the two refusals apart: state 2 was claimed before, state 0 has not been done yet.
        if (state != 1) return req.ReplyResult(state == 2 ? kAlreadyTaken : kNotReached);
        Shop(*p)[key] = 2;
        auto list = std::make_unique<net::CSBootyAwardList>();
        parts = Award(*p, *list, kBootyGold, 0, kFbTaskGold, req.Now());
    } else {
        return req.ReplyResult(kNotSupported);
    }
    req.Changed(parts);
    req.Reply([](net::CSPkgBody&) {});
    PushFbData(req, *p);
}

// A paid order of the fund or of a card starts what it bought.
void GrantProgramme(Request& req, PlayerModel& p, const SampleGoods& goods) {
    // Called by GrantCharge for each paid order and each voucher purchase. The fund is known by
    // its goods id, the cards by their type.
    if (goods.id == kGrowFundGoods) {
        Shop(p)["fundBought"] = 1;
        PushFundData(req, p);
    } else if (goods.type == kGoodsTypeCard) {
        // For card goods the diamonds column is the card type: goods 401 holds 1 and goods 402
        // holds 2.
        const uint32_t type = static_cast<uint32_t>(goods.diamonds);
        for (const SampleCard& c : kCards) {
            if (c.type != type) continue;
            const std::string key = "cardUntil" + std::to_string(type);
            // A renewal adds to the days still left, and an expired card starts from today. On day
            // 100, a card running until 110 now runs until 140, and one that ended on day 90 runs
            // until 130.
            Shop(p)[key] = std::max<int64_t>(Count(Shop(p), key), Day(req.Now())) + c.days;
            auto list = std::make_unique<net::CSBootyAwardList>();
            // Paid on each purchase, renewals included.
            req.Changed(Award(p, *list, kBootyDiamond, 0, c.directDiamonds, req.Now()));
        }
        PushCardData(req, p);
    }
}

// For each programme the configuration goes out ahead of the role's data, so the client knows the
// rows before it gets their states.
void PushProgrammesAtEnter(Request& req, PlayerModel& p) {
    req.Push(netMacros::CS_CMD_NOTIFY_GROW_FUND_CFG, [](net::CSPkgBody& body) {
        net::CSNotifyGrowFundCfg& c = *body.NotifyGrowFundCfg();
        c.GrowFundParam.GoodsID = static_cast<int32_t>(kGrowFundGoods);
        c.GrowFundParam.ReturnRatio = 10;
        for (const SampleFundLevel& f : kFund) {
            // Summed from the rows, so the advertised total follows a change of the fund's table.
            c.GrowFundParam.AllDiamonCnt += f.diamonds;
            net::CSGrowFundAwardCfgEntry& e = c.GrowFundCfg[static_cast<size_t>(c.GrowFundCnt++)];
            e.RoleLevel = f.level;
            e.BootyAwardList.AwardItemCnt = 1;
            e.BootyAwardList.AwardItem[0].AwardItemType = kBootyDiamond;
            e.BootyAwardList.AwardItem[0].AwardItemCnt = f.diamonds;
        }
    });
    PushFundData(req, p);
    req.Push(netMacros::CS_CMD_NOTIFY_MONTH_CARD_ACT_CFG, [](net::CSPkgBody& body) {
        net::CSNotifyMonthCardActCfg& c = *body.NotifyMonthCardActCfg();
        for (const SampleCard& card : kCards) {
            net::CSMonthCardActCfgEntry& e = c.CfgList[static_cast<size_t>(c.CfgCnt++)];
            e.MonthCardType = card.type;
            e.Days = card.days;
            e.DirectBootyList.AwardItemCnt = 1;
            e.DirectBootyList.AwardItem[0].AwardItemType = kBootyDiamond;
            e.DirectBootyList.AwardItem[0].AwardItemCnt = card.directDiamonds;
            e.DailyBootyList.AwardItemCnt = 1;
            e.DailyBootyList.AwardItem[0].AwardItemType = card.dailyType;
            e.DailyBootyList.AwardItem[0].AwardItemCnt = card.dailyCount;
        }
        for (const SampleRound& r : kRounds) {
            net::CSMonthCardActivateBootyCfgEntry& e = c.ActivateCfgList[static_cast<size_t>(c.ActivateCfgCnt++)];
            e.Cnt = r.cnt;
            e.DiffDay = r.diffDay;
            e.BootyList.AwardItemCnt = 1;
            e.BootyList.AwardItem[0].AwardItemType = kBootyDiamond;
            e.BootyList.AwardItem[0].AwardItemCnt = r.diamonds;
        }
    });
    PushCardData(req, p);
    req.Push(netMacros::CS_CMD_LOGIN_AWARD_CFG, [](net::CSPkgBody& body) {
        net::CSLoginAwardCfg& c = *body.LoginAwardCfg();
        for (uint32_t day = 1; day <= kLoginDays; ++day) {
            net::CSLoginAwardCfgEntry& e = c.CfgList[c.CfgNum++];
            e.Day = day;
            e.BootyAwardList.AwardItemCnt = 1;
            e.BootyAwardList.AwardItem[0].AwardItemType = kBootyGold;
            e.BootyAwardList.AwardItem[0].AwardItemCnt = static_cast<int32_t>(1000 * day);
        }
    });
    PushLoginData(req, p);
    nlohmann::json& shop = Shop(p);
    // Set at the first login and kept after that. PushRecastData below uses it as the completion
    // time, so it has to be there first.
    if (Count(shop, "recastStart") == 0) shop["recastStart"] = req.Now();
    req.Push(netMacros::CS_CMD_HUIZHANG_ACT_CFG_NOTIFY, [](net::CSPkgBody& body) {
        net::CSHuiZhangActCfgNotify& c = *body.HuiZhangActCfgNotify();
        c.BaseCfg.ActID = 9100;
        c.BaseCfg.Banner = "hz_act_banner";
        c.BaseCfg.BottomFrame = "hz_act_frame";
        for (const SampleRecastTask& t : kRecastTasks) {
            net::CSHuiZhangActTaskConfig& e = c.TaskCfgList[static_cast<size_t>(c.TaskCfgCnt++)];
            e.TaskID = t.id;
            e.TaskDesc = t.desc;
            e.MaxProgress = t.target;
            e.TaskBootyList.AwardItemCnt = 1;
            e.TaskBootyList.AwardItem[0].AwardItemType = kBootyDiamond;
            e.TaskBootyList.AwardItem[0].AwardItemCnt = t.diamonds;
        }
        for (const SampleRecastGift& g : kRecastGifts) {
            net::CSHuiZhangActGiftConfig& e = c.GiftCfgList[static_cast<size_t>(c.GiftCfgCnt++)];
            e.GiftID = g.id;
            e.GiftDesc = g.desc;
            e.GoodID = g.goodId;
            e.GoodType = g.goodType;
            e.CurrencyType = g.goodType == 2 ? kCurrencyDiamond : 0;
            // The struck-out price is simply twice the sale price; 60 diamonds are shown as
            // reduced from 120.
            e.OriPrice = g.price * 2;
            e.SalePrice = g.price;
            e.LimitCnt = g.limit;
            e.GiftBooty.AwardItemCnt = 1;
            e.GiftBooty.AwardItem[0].AwardItemType = kBootyGold;
            e.GiftBooty.AwardItem[0].AwardItemCnt = g.gold;
        }
    });
    PushRecastData(req, p);
    req.Push(netMacros::CS_CMD_NOTIFY_PINGLUN_ACT_CFG, [](net::CSPkgBody& body) {
        net::CSNotifyPingLunActCfg& c = *body.NotifyPingLunActCfg();
        c.IsOpen = 1;
        c.OpenLv = 1;
        c.BootyLists.AwardItemCnt = 1;
        c.BootyLists.AwardItem[0].AwardItemType = kBootyDiamond;
        c.BootyLists.AwardItem[0].AwardItemCnt = kReviewDiamonds;
    });
    PushReviewData(req, p);
    req.Push(netMacros::CS_CMD_QUESTIONNAIRE_CFG, [](net::CSPkgBody& body) {
        body.QuestionnaireCfg()->Url = "https://survey.standin.invalid/questionnaire";
        body.QuestionnaireCfg()->Title = "玩家问卷";
    });
    req.Push(netMacros::CS_CMD_QUESTIONNAIRE_DATA, [](net::CSPkgBody& body) { body.QuestionnaireData()->IsAward = 0; });
    req.Push(netMacros::CS_CMD_SHARE_ACT_CONFIG, [](net::CSPkgBody& body) {
        net::CSShareActConfig& c = *body.ShareActConfig();
        c.IsOpen = 1;
        // Share, like and invitation pay the same gold, the amount that AnswerFbOp grants for a
        // claim.
        for (net::CSBootyAwardList* list : {&c.ShareBooty, &c.DianZanBooty, &c.InviteBooty}) {
            list->AwardItemCnt = 1;
            list->AwardItem[0].AwardItemType = kBootyGold;
            list->AwardItem[0].AwardItemCnt = kFbTaskGold;
        }
    });
    PushFbData(req, p);
}

// ---- at role login

// The game club: a lifetime task the role has done (it visited the club) and a repeatable one it has
// not, each paying diamonds once.
struct SampleClubTask {
    // Number of the task, also used as its claim key, its sort position and its task type.
    uint32_t id;
    uint32_t target;
    // The progress is a constant of the table and not kept per role, so it is the same for each
    // role and does not change while the server runs.
    uint32_t progress;
    uint32_t isLife;
    int32_t diamonds;
};
// Task 1 has 1 of 1 and can be claimed right away for 50 diamonds. Task 2 has 0 of 3, so a claim
// of its 100 diamonds is refused as not reached.
constexpr SampleClubTask kClubTasks[] = {{1, 1, 1, 1, 50}, {2, 3, 0, 0, 100}};

// The claims are kept in an object of their own under the shop state, with the task's id as the
// key and 1 as the value.
nlohmann::json& ClubClaims(PlayerModel& p) {
    nlohmann::json& shop = Shop(p);
    EnsureMembers(shop, {"clubClaims"}, nlohmann::json::value_t::object);
    return shop["clubClaims"];
}

void PushClubData(Request& req, PlayerModel& p) {
    nlohmann::json& claims = ClubClaims(p);
    // The claimed ids are gathered first and copied into the push, so the function that fills the
    // body needs no access to the role.
    std::vector<uint32_t> claimed;
    for (const SampleClubTask& t : kClubTasks)
        if (Count(claims, std::to_string(t.id)) != 0) claimed.push_back(t.id);
    req.Push(netMacros::CS_CMD_NOTIFY_WX_GAME_CIRCLE_DATA, [claimed](net::CSPkgBody& body) {
        net::CSNotifyWXGameCircleData& data = *body.NotifyWXGameCircleData();
        for (const SampleClubTask& t : kClubTasks) {
            net::CSWXGameCircleTaskData& e = data.TaskList[data.TaskCnt++];
            e.TaskID = t.id;
            e.Progress = t.progress;
            e.IsRecvAward = std::find(claimed.begin(), claimed.end(), t.id) != claimed.end() ? 1 : 0;
        }
    });
}

// Sends the tasks with texts and rewards, then the role's progress on them.
void PushClubAtEnter(Request& req, PlayerModel& p) {
    req.Push(netMacros::CS_CMD_NOTIFY_WX_GAME_CIRCLE_CFG, [](net::CSPkgBody& body) {
        net::CSNotifyWXGameCircleCfg& cfg = *body.NotifyWXGameCircleCfg();
        for (const SampleClubTask& t : kClubTasks) {
            net::CSWXGameCircleTaskCfg& e = cfg.TaskList[cfg.TaskCnt++];
            e.TaskID = t.id;
            e.TaskSort = t.id;
            e.TaskType = static_cast<int32_t>(t.id);
            e.TaskDesc = t.isLife != 0 ? "访问游戏圈" : "发帖三次";
            e.Progress = t.target;
            e.IsLife = t.isLife;
            e.BootyAwardList.AwardItemCnt = 1;
            e.BootyAwardList.AwardItem[0].AwardItemType = kBootyDiamond;
            e.BootyAwardList.AwardItem[0].AwardItemCnt = t.diamonds;
            // Each task has a type of its own, so the list of types grows in step with the list of
            // tasks.
            cfg.TaskTypeList[cfg.TaskTypeCnt].TaskType = e.TaskType;
            cfg.TaskTypeList[cfg.TaskTypeCnt++].ParamType = 0;
        }
    });
    PushClubData(req, p);
}

// The progress test comes before the claim test; after a claim the task's state is pushed again.
void AnswerClubAward(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return req.ReplyResult(kNotSupported);
    const uint32_t id = req.Pkg().Body->RecvWXGameCircleTaskAwardReq()->TaskID;
    const SampleClubTask* task = nullptr;
    for (const SampleClubTask& t : kClubTasks)
        if (t.id == id) task = &t;
    if (task == nullptr) return req.ReplyResult(kNotSupported);
    if (task->progress < task->target) return req.ReplyResult(kNotReached);
    nlohmann::json& claims = ClubClaims(*p);
    if (Count(claims, std::to_string(id)) != 0) return req.ReplyResult(kAlreadyTaken);
    claims[std::to_string(id)] = 1;
    auto list = std::make_unique<net::CSBootyAwardList>();
    req.Changed(Award(*p, *list, kBootyDiamond, 0, task->diamonds, req.Now()));
    req.Reply([&](net::CSPkgBody& body) { list->CopyTo(body.RecvWXGameCircleTaskAwardRes()->BootyAwardList); });
    PushClubData(req, *p);
}

// Runs when a role enters and sends what the client needs before the shop and event screens can be
// opened: first which activities are open, then their configurations with the role's state.
void PushShopAtEnter(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return;
    // A role without a creation time gets the current login as the start, so its timed activities
    // are open and not long over.
    const uint32_t revelryOpen = p->createTime != 0 ? p->createTime : req.Now();
    const bool miniGame = req.Options().transport == ServerTransport::WebSocket;
    req.Push(netMacros::CS_CMD_NOTIFY_ACTIVITY_OPEN_CONFIG, [revelryOpen, miniGame](net::CSPkgBody& body) {
        // The list has to hold 54 entries: 20 without end, the revelry, 18, 2, 4 and 7 for the
        // week, and 2 for the mini-game. They are written without a capacity test, so count again
        // when adding one.
        net::CSNotifyActivityOpenConfig& acts = *body.NotifyActivityOpenConfig();
        // Adverts, VIP, first charge, the daily offers, the super-welfare gifts, the growth fund and the
        // privilege cards, the daily, festival and seven-day sign-ins, the store review, hero recruit,
        // continuous charge, the collect activity, the consumption rewards, the main-level gifts and the
        // daily, weekly and monthly gifts and the limited-time advert offer run without end.
        for (int32_t type : {3, 44, 2, 25, 28, kActivityGrowFund, kActivityPrivilegeCard, 10, 5, 83, 90, 37, 35, 86, 7, 84, 8, 41, 42, 78}) {
            // No times are set for these entries; the untouched open and end times are what marks
            // them as unlimited.
            net::CSActivityOpenEntry& e = acts.ActivityList[static_cast<size_t>(acts.ActivityCount++)];
            e.ActivityID = 9000 + type;
            e.ActivityType = type;
        }
        // The new-server revelry runs for a week from the role's creation.
        net::CSActivityOpenEntry& revelry = acts.ActivityList[static_cast<size_t>(acts.ActivityCount++)];
        revelry.ActivityID = 9036;
        revelry.ActivityType = 36;
        revelry.OpenTime = revelryOpen;
        // Seven days of 86400 seconds, 604800 in all, counted from the exact time of creation and
        // not from the turn of the shop day.
        revelry.EndTime = revelryOpen + 7 * 86400;
        // The rate-up event and its side activities, the optional gift (49), the lucky wheel (9), the
        // money tree (81), the badge recast event (87), the seven-day optional gift (82), the novice
        // sign-in, the carnival, the novice online rewards, the seven-day login, the total recharge (6) and
        // the new-player gifts (43) run for the same week.
        for (int32_t type : {30, 31, 32, 33, 34, 76, 77, 49, 9, 81, 87, 82, 85, 21, 46, 56, 6, 43}) {
            net::CSActivityOpenEntry& e = acts.ActivityList[static_cast<size_t>(acts.ActivityCount++)];
            e.ActivityID = 9000 + type;
            e.ActivityType = type;
            e.OpenTime = revelryOpen;
            e.EndTime = revelryOpen + 7 * 86400;
        }
        // The main-line and world-boss passes run for the same week (PassHandlers.cpp).
        for (int32_t type : {72, 75}) {
            net::CSActivityOpenEntry& pass = acts.ActivityList[static_cast<size_t>(acts.ActivityCount++)];
            pass.ActivityType = type;
            pass.ActivityID = 9000 + type;
            pass.EndTime = revelryOpen + 7 * 86400;
            pass.OpenTime = revelryOpen;
        }
        // The server-open ranking event (89) and its level, chapter and world-boss rankings for the same
        // week (OpenRankHandlers.cpp).
        for (int32_t type : {89, 38, 39, 45}) {
            net::CSActivityOpenEntry& rank = acts.ActivityList[static_cast<size_t>(acts.ActivityCount++)];
            rank.ActivityType = type;
            rank.ActivityID = 9000 + type;
            rank.EndTime = revelryOpen + 7 * 86400;
            rank.OpenTime = revelryOpen;
        }
        // The festival's exchange, pass, limited gifts, missions and tiers for the same week
        // (FestivalHandlers.cpp).
        for (int32_t type : {53, 54, 50, 59, 68, 69, 70}) {
            net::CSActivityOpenEntry& fest = acts.ActivityList[static_cast<size_t>(acts.ActivityCount++)];
            fest.ActivityType = type;
            fest.ActivityID = 9000 + type;
            fest.EndTime = revelryOpen + 7 * 86400;
            fest.OpenTime = revelryOpen;
        }
        // The mini-game build's share (55) and game club (67), for a role that plays it (over WebSocket).
        for (int32_t type : {55, 67}) {
            // Over another transport the loop ends at once and neither entry is added.
            if (!miniGame) break;
            net::CSActivityOpenEntry& e = acts.ActivityList[static_cast<size_t>(acts.ActivityCount++)];
            e.ActivityID = 9000 + type;
            e.ActivityType = type;
        }
    });
    req.Push(netMacros::CS_CMD_NOTIFY_AD_CONFIG_DATA, [](net::CSPkgBody& body) {
        net::CSNotifyAdConfigData& cfg = *body.NotifyAdConfigData();
        for (const SampleAd& ad : kAds) {
            net::CSAdConfigDataEntry& e = cfg.AdTypeConfigDataList[static_cast<size_t>(cfg.AdTypeCount++)];
            e.AdType = ad.type;
            e.MaxWatchNum = ad.maxWatch;
            // For most adverts the booty whose rows the advert box shows; for the revive advert it
            // is the number of revives a stage allows.
            e.BootyParam[0] = ad.bootyId;
        }
    });
    PushAdData(req, *p);
    PushLimitedAdOffer(req, *p);
    PushClubAtEnter(req, *p);
    // One table row fills two lists, the daily gift of the level and the gift sold at that level,
    // both with the numbers that the VIP requests pay and charge.
    req.Push(netMacros::CS_CMD_NOTIFY_VIP_CFG, [](net::CSPkgBody& body) {
        net::CSNotifyVipCfg& cfg = *body.NotifyVipCfg();
        for (const SampleVip& v : kVip) {
            net::CSVipLevelCfgEntry& level = cfg.LevelCfgList[cfg.LevelCfgCnt++];
            level.VipLevel = v.level;
            level.NeedScore = v.needScore;
            level.BootyList.AwardItemCnt = 1;
            level.BootyList.AwardItem[0].AwardItemType = kBootyGold;
            level.BootyList.AwardItem[0].AwardItemCnt = v.dailyGold;
            net::CSVipGiftCfgEntry& gift = cfg.GiftCfgList[cfg.GiftCfgCnt++];
            gift.GiftID = v.giftId;
            gift.VipLevel = v.level;
            gift.CurrencyType = kCurrencyDiamond;
            // Shown as the price before the reduction; the diamonds really charged are those of
            // CurrencyCnt below.
            gift.OriginalPrice = v.giftPrice * 2;
            gift.CurrencyCnt = v.giftPrice;
            gift.Discount = 5;
            gift.BootyList.AwardItemCnt = 1;
            gift.BootyList.AwardItem[0].AwardItemType = kBootyDiamond;
            gift.BootyList.AwardItem[0].AwardItemCnt = v.giftDiamonds;
        }
    });
    PushVipData(req, *p);
    // Login is the one place where the quick-buy offers themselves are sent along with the counts.
    PushQuickBuy(req, *p, true);
    PushGoldShop(req, *p);
    PushChargeData(req, *p);
    // Sends the rows of all ladders in one list, told apart by PriceID. The server charges shop
    // refreshes and stamina by the same rows.
    req.Push(netMacros::CS_CMD_NOTIFY_LADDER_PRICE_CONFIG, [&](net::CSPkgBody& body) {
        net::CSNotifyLadderPriceConfig& msg = *body.NotifyLadderPriceConfig();
        for (const auto& row : req.Tables().Config<ResDef::LadderPriceConfig>()) {
            if (msg.Cnt >= msg.List.size()) break;
            net::CSLadderPriceCfgEntry& e = msg.List[msg.Cnt++];
            e.PriceID = row->PriceID;
            e.Num = row->Num;
            e.CurrencyType = row->CurrencyType;
            e.CurrencyNum = row->CurrencyNum;
        }
    });
    // One message per shop type, as each has its own counters and its own price ladder.
    for (const auto& row : req.Tables().Config<ResDef::ShopTypeConfig>()) PushRefreshCounters(req, *p, row->ShopType);
    PushProgrammesAtEnter(req, *p);
}

}  // namespace

// Gives other files the price without opening the table to them. A result of 0 stands for unknown
// goods, so no row of the table should carry that price.
int32_t ChargePrice(uint32_t goodId) {
    const SampleGoods* goods = FindGoods(goodId);
    return goods != nullptr ? goods->price : 0;
}

// Functions are compared by address, so registering the same one again has no effect and it does
// not run twice for a charge. Listeners run in the order in which they were added.
void AddChargeListener(ChargeListener listener) {
    std::vector<ChargeListener>& all = ChargeListeners();
    if (std::find(all.begin(), all.end(), listener) == all.end()) all.push_back(listener);
}

// Entry for orders that were paid outside the client's requests. It borrows a request for the
// role, so that GrantCharge can push and log as if a handler had been called.
bool ConfirmCharge(GameServerStandIn& server, const PaidCharge& charge) {
    return server.RunForRole(charge.roleId, [&](Request& req) {
        const SampleGoods* goods = FindGoods(charge.goodId);
        PlayerModel* p = req.Player();
        if (goods == nullptr || p == nullptr) return req.Log("paid order " + charge.orderId + " names no goods of the catalogue");
        GrantCharge(req, *p, *goods, charge.orderNo, charge.orderId);
    });
}

// Ties each command to its handler and adds the login push. A new request needs a line here to be
// answered, and a new programme needs its push reachable from PushShopAtEnter.
void RegisterShopHandlers(HandlerRegistry& r) {
    r.Add(netMacros::CS_CMD_GET_SHOP_ITEM_REQ, AnswerGetShopItem);
    r.Add(netMacros::CS_CMD_BUY_SHOP_ITEM_REQ, AnswerBuyShopItem);
    r.Add(netMacros::CS_CMD_ONE_KEY_BUY_SHOP_ITEM_REQ, AnswerOneKeyBuy);
    r.Add(netMacros::CS_CMD_SHOP_REFRESH_ITEM_REQ, AnswerRefresh);
    r.Add(netMacros::CS_CMD_BUY_GOLD_REQ, AnswerBuyGold);
    r.Add(netMacros::CS_CMD_QUICK_BUY_REQ, AnswerQuickBuy);
    r.Add(netMacros::CS_CMD_QUICK_BUY_GOLD_REQ, AnswerQuickBuyGold);
    r.Add(netMacros::CS_CMD_MONEY_EXCHANGE_REQ, AnswerMoneyExchange);
    r.Add(netMacros::CS_CMD_BUY_STMA_REQ, AnswerBuyStma);
    r.Add(netMacros::CS_CMD_QUERY_GOODS_INFO_REQ, AnswerQueryGoods);
    r.Add(netMacros::CS_CMD_CHARGE_CHECK_REQ, AnswerChargeCheck);
    r.Add(netMacros::CS_CMD_USE_VOUCHER_REQ, AnswerUseVoucher);
    r.Add(netMacros::CS_CMD_SET_TARGET_GIFT_REQ, AnswerSetTargetGift);
    r.Add(netMacros::CS_CMD_START_WATCH_AD_REQ, AnswerStartWatchAd);
    r.Add(netMacros::CS_CMD_FIN_WATCH_AD_REQ, AnswerFinWatchAd);
    r.Add(netMacros::CS_CMD_WATCH_AD_LOG_REQ, AnswerWatchAdLog);
    r.Add(netMacros::CS_CMD_VIP_BUY_GIFT_REQ, AnswerVipBuyGift);
    r.Add(netMacros::CS_CMD_VIP_DAILY_REQ, AnswerVipDaily);
    r.Add(netMacros::CS_CMD_RECEIVE_GROW_FUND_AWARD_REQ, AnswerReceiveGrowFund);
    r.Add(netMacros::CS_CMD_MONTH_CARD_ACT_AWARD_REQ, AnswerCardDaily);
    r.Add(netMacros::CS_CMD_MONTH_CARD_ACTIVATE_ALL_BOOTY_REQ, AnswerCardActivateAll);
    r.Add(netMacros::CS_CMD_LOGIN_AWARD_REQ, AnswerLoginAward);
    r.Add(netMacros::CS_CMD_HUIZHANG_ACT_BUY_GIFT_REQ, AnswerRecastBuyGift);
    r.Add(netMacros::CS_CMD_HUIZHANG_ACT_AWARD_TASK_REQ, AnswerRecastAwardTask);
    r.Add(netMacros::CS_CMD_GET_PINGLUN_ACT_AWARD_REQ, AnswerReviewAward);
    r.Add(netMacros::CS_CMD_FB_ACT_OP_REQ, AnswerFbOp);
    r.Add(netMacros::CS_CMD_RECV_WX_GAME_CIRCLE_TASK_AWARD_REQ, AnswerClubAward);
    r.AddRoleEnterPush(PushShopAtEnter);
}

}  // namespace StandIn
