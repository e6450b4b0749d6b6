// The server's side of summoning: the role's open pools (4361 at role login and after each change,
// with the draw-count rewards 4370; a pool a level-up opens is announced first, 4366), the draw 4364
// with its broadcast and the draw-count reward claim 4368. Draws come from the sample pool tables: a
// pool's heroes are the hero rows of its preview groups' booty ids, weighted by their RandParam and
// drawn with the role's seeded generator, so a test knows what a draw gives. State per role under the
// model's "summon" feature.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/schema/Booty.h"
#include "config/schema/DrawPool.h"
#include "config/schema/Hero.h"
#include "config/schema/Item.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/CardDraw.h"
#include "protocol/schema/Chat.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "testing/gameserver/HeroModel.h"
#include "testing/gameserver/ModelRecords.h"
#include "testing/gameserver/ServerHandlers.h"
#include "testing/gameserver/StandInTables.h"
#include "testing/gameserver/TreasureHandlers.h"

namespace StandIn {

using net::netMacros;

// Refusals of draws and claims (text ids the client shows).
inline constexpr int32_t kSummonHeroFull = 21042962;
// Answered by AnswerCountReward when the pool's stored draw count is still below the count the
// claim asks for.
inline constexpr int32_t kSummonNotReached = 21042903;
// Answered when the pool's "claimed" list already holds an entry for that draw count.
inline constexpr int32_t kSummonClaimed = 21042659;

namespace {

// Key of the role's JSON state. Under it, "pools" maps a pool id to its counters and claims, and
// "known" lists the pool ids last told to the role.
constexpr const char* kSummonFeature = "summon";
// This value and the next are compared with a pool's DrawCardType, while kSummonUpPool is compared
// with BootyPoolType, a separate column. They are not one enumeration.
constexpr uint8_t kSummonHeroPool = 1;
constexpr uint8_t kSummonTreasurePool = 2;
constexpr uint8_t kSummonUpPool = 5;
// Highest Grading that a draw may turn into material when the request asks for it. Better heroes
// are kept whatever the request says.
constexpr int32_t kSummonDecomposeGrading = 2;
// The rate-up pools' draw-count rewards: the table's count and booty, then at these multiples of it.
constexpr int32_t kSummonRewardSteps[] = {1, 3, 5};

// Scans the table and returns the first row with this id, or null. The pointer belongs to the
// config table, so callers compare rows by address and must not free them.
const ResDef::BootyPoolConfig* PoolRow(const Request& req, uint32_t poolID) {
    for (const auto& row : req.Tables().Config<ResDef::BootyPoolConfig>())
        if (row->BootyPoolID == poolID) return row.get();
    return nullptr;
}

// The pools open to a role: every hero and treasure pool its level has reached.
std::vector<const ResDef::BootyPoolConfig*> OpenPools(const Request& req, const PlayerModel& player) {
    std::vector<const ResDef::BootyPoolConfig*> pools;
    // A pool whose UnlockLevel equals the role's level is already open. Pools of other draw types
    // are left out, so AnswerDraw refuses them too.
    for (const auto& row : req.Tables().Config<ResDef::BootyPoolConfig>())
        if ((row->DrawCardType == kSummonHeroPool || row->DrawCardType == kSummonTreasurePool) && row->UnlockLevel <= static_cast<int32_t>(player.level)) pools.push_back(row.get());
    return pools;
}

// Returns a live reference into the role's state and creates the pool's object on first use, so
// even a mere look leaves an entry. Pool 12, for example, is kept at "pools" then "12".
nlohmann::json& PoolState(PlayerModel& player, uint32_t poolID) {
    nlohmann::json& pools = player.Feature(kSummonFeature)["pools"];
    // Indexing by a string key throws on a JSON value that is neither null nor an object, so
    // anything else is replaced before the next step.
    if (!pools.is_object()) pools = nlohmann::json::object();
    nlohmann::json& state = pools[std::to_string(poolID)];
    if (!state.is_object()) state = nlohmann::json::object();
    return state;
}

// A missing key, or a value not stored as an unsigned number, reads as 0. Counters and times must
// therefore be written as uint32_t: a signed int put in here would read back as 0.
uint32_t StateU32(const nlohmann::json& state, const char* key) {
    const auto it = state.find(key);
    return it != state.end() && it->is_number_unsigned() ? it->get<uint32_t>() : 0;
}

// Turns the stored state of one pool into its protocol entry. It also writes: the first listing of
// a pool stamps its start time.
void FillPoolEntry(Request& req, PlayerModel& player, const ResDef::BootyPoolConfig& row, net::CSChouKaBootyPoolEntry& out) {
    nlohmann::json& state = PoolState(player, row.BootyPoolID);
    // Set once and then kept, because EndTime is counted from it. Stamping it at each listing
    // would move the end of a timed pool forward.
    if (!state.contains("start")) state["start"] = req.Now();
    out.BootyPoolID = row.BootyPoolID;
    out.LastFreeTime = StateU32(state, "lastFree");
    // With a start of 1000 and a Duration of 600 the pool ends at 1600. A pool without a Duration
    // sends 0.
    out.EndTime = row.Duration > 0 ? StateU32(state, "start") + row.Duration : 0;
    out.ChouKaCnt = static_cast<int32_t>(StateU32(state, "cnt"));
    out.EnsureCnt = static_cast<int32_t>(StateU32(state, "ensure"));
    // Zeroed before the early return below, so a pool without claims sends an empty list.
    out.ChouKaBootyCount = 0;
    const auto claimed = state.find("claimed");
    if (claimed == state.end() || !claimed->is_array()) return;
    for (const auto& c : *claimed) {
        // Claims beyond the fixed size of the packet's list are left out of the message but stay
        // in the state.
        if (static_cast<size_t>(out.ChouKaBootyCount) >= out.ChouKaBootyList.size()) break;
        // A claim is a pair of draw count and claim time, as AnswerCountReward stores it. Entries
        // of another shape are skipped, so the typed reads below cannot throw.
        if (!c.is_array() || c.size() != 2 || !c[0].is_number_integer() || !c[1].is_number_unsigned()) continue;
        net::CSChouKaBootyEntry& e = out.ChouKaBootyList[static_cast<size_t>(out.ChouKaBootyCount++)];
        e.ChouKaCnt = c[0].get<int32_t>();
        e.BootyTime = c[1].get<uint32_t>();
    }
}

// Sends the given pools with their current state, so callers change the state first. IsTotal is 1
// for the full list at role login and 0 when just the pools that changed are sent.
void PushPools(Request& req, const std::vector<const ResDef::BootyPoolConfig*>& rows, bool total) {
    PlayerModel* player = req.Player();
    if (player == nullptr) return;
    req.Push(netMacros::CS_CMD_CHOUKA_DATA_NOTIFY, [&](net::CSPkgBody& body) {
        net::CSCmdChouKaDataNotify& n = *body.CmdChouKaDataNotify();
        n.IsTotal = total ? 1 : 0;
        n.BootyPoolCnt = 0;
        for (const ResDef::BootyPoolConfig* row : rows) {
            // Rows past the packet's capacity are dropped, which keeps BootyPoolCnt within the
            // list.
            if (static_cast<size_t>(n.BootyPoolCnt) >= n.ChouKaBootyPoolList.size()) break;
            FillPoolEntry(req, *player, *row, n.ChouKaBootyPoolList[static_cast<size_t>(n.BootyPoolCnt++)]);
        }
    });
}

// One booty id can span several rows, each a separate item or hero, so they are collected in table
// order. An unknown id gives an empty list.
std::vector<const ResDef::BootyConfig*> BootyRows(const Request& req, int32_t bootyId) {
    std::vector<const ResDef::BootyConfig*> rows;
    for (const auto& row : req.Tables().Config<ResDef::BootyConfig>())
        if (static_cast<int32_t>(row->BootyID) == bootyId) rows.push_back(row.get());
    return rows;
}

// One claimable step: the pool, the draws needed and the booty it pays.
struct SummonReward {
    uint32_t poolID = 0;
    int32_t cnt = 0;
    int32_t bootyId = 0;
};

// Both the pushed configuration and the check of a claim use this list, so a role can claim
// exactly the steps that it defines.
std::vector<SummonReward> CountRewards(const Request& req) {
    std::vector<SummonReward> rewards;
    for (const auto& row : req.Tables().Config<ResDef::ChouKaAccumulativeAwardConfig>()) {
        const ResDef::BootyPoolConfig* pool = PoolRow(req, row->DrawCardPoolID);
        // Rows for other pool types or unknown pools give no rewards. A count of 0 is skipped
        // because its steps would all be 0 and so be reached without a draw.
        if (pool == nullptr || pool->BootyPoolType != kSummonUpPool || row->AccumulativeCnt == 0) continue;
        // A row with a count of 10 gives rewards at 10, 30 and 50 draws, each paying the same
        // booty id.
        for (int32_t step : kSummonRewardSteps)
            rewards.push_back({row->DrawCardPoolID, static_cast<int32_t>(row->AccumulativeCnt) * step, static_cast<int32_t>(row->AccumulativeBootyID)});
    }
    return rewards;
}

// Two fields share one name here: AwardItemCnt on the list is its number of entries, and on an
// item it is the quantity awarded.
void FillBooty(const Request& req, int32_t bootyId, net::CSBootyAwardList& out) {
    out.AwardItemCnt = 0;
    for (const ResDef::BootyConfig* row : BootyRows(req, bootyId)) {
        // Rows that do not fit in the list are left out, and as AnswerCountReward grants from the
        // filled list, they are not granted either.
        if (static_cast<size_t>(out.AwardItemCnt) >= out.AwardItem.size()) break;
        net::CSBootyAwardItem& item = out.AwardItem[static_cast<size_t>(out.AwardItemCnt++)];
        item.AwardItemType = row->ItemType;
        item.AwardItemID = row->ItemID;
        item.AwardItemCnt = row->ItemCnt;
    }
}

void PushCountRewards(Request& req) {
    const std::vector<SummonReward> rewards = CountRewards(req);
    // With no rate-up rewards in the tables the notification is not sent at all, rather than sent
    // empty.
    if (rewards.empty()) return;
    req.Push(netMacros::CS_CMD_CHOUKA_CNT_CONFIG_NOTIFY, [&](net::CSPkgBody& body) {
        net::CSCmdChouKaCntConfigNotify& n = *body.CmdChouKaCntConfigNotify();
        n.CntRewardCfgCnt = 0;
        for (const SummonReward& r : rewards) {
            if (static_cast<size_t>(n.CntRewardCfgCnt) >= n.CntRewardCfgList.size()) break;
            net::CSChouKaCntRewardConfig& cfg = n.CntRewardCfgList[static_cast<size_t>(n.CntRewardCfgCnt++)];
            cfg.CardPoolID = r.poolID;
            cfg.Cnt = r.cnt;
            FillBooty(req, r.bootyId, cfg.BootyAwardList);
        }
    });
}

// The pools the role was told of, so that a level-up names only those it opened.
void KeepKnownPools(PlayerModel& player, const std::vector<const ResDef::BootyPoolConfig*>& pools) {
    // The list is built afresh and replaces the old one, so callers pass all the open pools and
    // not just the new ones.
    nlohmann::json ids = nlohmann::json::array();
    for (const ResDef::BootyPoolConfig* row : pools) ids.push_back(row->BootyPoolID);
    player.Feature(kSummonFeature)["known"] = std::move(ids);
}

void PushSummonAtEnter(Request& req) {
    PlayerModel* player = req.Player();
    if (player == nullptr) return;
    const std::vector<const ResDef::BootyPoolConfig*> open = OpenPools(req, *player);
    // Recorded at login so that the next level-up compares against what this push lists.
    KeepKnownPools(*player, open);
    PushPools(req, open, true);
    PushCountRewards(req);
}

// A level reached opens the pools of that level: each is announced, then listed.
void AnnounceUnlockedPools(Request& req) {
    PlayerModel* player = req.Player();
    if (player == nullptr) return;
    // A reference into the live state, so the comparison must be finished before KeepKnownPools
    // replaces the value. If nothing was recorded yet it is null, and all open pools count as new.
    const nlohmann::json& known = player->Feature(kSummonFeature)["known"];
    const std::vector<const ResDef::BootyPoolConfig*> open = OpenPools(req, *player);
    std::vector<const ResDef::BootyPoolConfig*> fresh;
    for (const ResDef::BootyPoolConfig* row : open) {
        const bool told = known.is_array() && std::find(known.begin(), known.end(), nlohmann::json(row->BootyPoolID)) != known.end();
        if (!told) fresh.push_back(row);
    }
    // A level that opens no pool sends nothing and leaves the state as it was.
    if (fresh.empty()) return;
    for (const ResDef::BootyPoolConfig* row : fresh)
        req.Push(netMacros::CS_CMD_CHOUKA_UNLOCK_BOOTY_POOL_NOTIFY,
                 [row](net::CSPkgBody& body) { body.CmdChouKaUnlockBootyPoolNotify()->BootyPoolID = row->BootyPoolID; });
    PushPools(req, fresh, false);
    // Stores the whole open list, not just the fresh pools. Otherwise the older ones would be
    // announced again at the next level.
    KeepKnownPools(*player, open);
    // No wallet, bag or hero was touched, so the mask of changed parts is 0.
    req.Changed(0);
}

// Tells which model part a change of this currency belongs to: gold and diamonds count as base
// data, the rest as currencies. Callers OR the result into the mask given to Changed.
uint32_t WalletPart(int32_t type) {
    return type == static_cast<int32_t>(ResDef::CurrencyType::CURRENCY_GOLD) || type == static_cast<int32_t>(ResDef::CurrencyType::CURRENCY_DIAMOND)
               ? ModelPart::kBase
               : ModelPart::kCurrencies;
}

// The pool's heroes with their weights: the hero rows of its preview groups' booty ids.
std::vector<const ResDef::BootyConfig*> PoolHeroes(const Request& req, uint32_t poolID) {
    // A hero listed in several preview groups of the pool appears once for each, so its weights
    // add up.
    std::vector<const ResDef::BootyConfig*> heroes;
    for (const auto& group : req.Tables().Config<ResDef::ChouKaPreviewRewardConfig>()) {
        if (group->CardPoolID != poolID) continue;
        for (int32_t bootyId : group->ShowAwardIDS)
            for (const ResDef::BootyConfig* row : BootyRows(req, bootyId))
                if (row->ItemType == static_cast<int32_t>(net::BootyItemType::BOOTY_ITEM_TYPE_HERO) && row->RandParam > 0) heroes.push_back(row);
    }
    // The rows kept have a RandParam above 0, which lets AnswerDraw cast the weights to unsigned.
    // The list is empty when the pool previews no hero.
    return heroes;
}

// Gives null for a hero missing from the table. Callers check for it, and such a hero can still be
// drawn but is neither decomposed nor broadcast.
const ResDef::HeroBaseConfig* HeroRow(const Request& req, int32_t heroId) {
    for (const auto& row : req.Tables().Config<ResDef::HeroBaseConfig>())
        if (static_cast<int32_t>(row->HeroID) == heroId) return row.get();
    return nullptr;
}

// A hero of this grade or better drawn is told to every role online, as a world tip.
constexpr uint32_t kSummonBroadcastGrading = 3;

// Sends one message per online role. The text has two placeholders, so ParamCnt and the two Params
// must stay in step with it: {0} is the role's name and {1} the hero's.
void BroadcastDraw(Request& req, const PlayerModel& player, const ResDef::HeroBaseConfig& hero) {
    for (uint64_t roleId : req.OnlineRoles())
        req.PushToRole(roleId, netMacros::CS_CMD_BROADCAST_NOTIFY_RES, [&](net::CSPkgBody& body) {
            net::CSBroadcastNotifyRes& b = *body.BroadcastNotifyRes();
            b.Type = static_cast<uint8_t>(net::CS_BROADCAST_TYPE::CS_BROADCAST_CHOU_KA);
            b.Msg = "恭喜{0}在召唤中获得了英雄{1}！";
            b.FormatMsg.ParamCnt = 2;
            b.FormatMsg.Params[0] = player.name;
            b.FormatMsg.Params[1] = hero.Name;
        });
}

// Runs in a fixed order: check the request, take the price, grant the draws, add the bonus
// currency and counters, then send. Each refusal returns before anything is spent or granted.
void AnswerDraw(Request& req) {
    PlayerModel* player = req.Player();
    if (player == nullptr) {
        req.ReplyResult(kNoRole);
        return;
    }
    const net::CSCmdChouKaReq& in = *req.Pkg().Body->CmdChouKaReq();
    const ResDef::BootyPoolConfig* row = PoolRow(req, in.BootyPoolID);
    const std::vector<const ResDef::BootyPoolConfig*> open = OpenPools(req, *player);
    // The pool must be among the open ones, found by row address. The count must equal one of the
    // pool's two offers, and the test for less than 1 rejects an offer that the table leaves at 0.
    if (row == nullptr || std::find(open.begin(), open.end(), row) == open.end() ||
        (in.Cnt != row->ChouKaInfoList[0].Cnt && in.Cnt != row->ChouKaInfoList[1].Cnt) || in.Cnt < 1) {
        req.ReplyResult(kNotSupported);
        return;
    }
    const bool treasure = row->DrawCardType == kSummonTreasurePool;
    const std::vector<const ResDef::BootyConfig*> heroes = treasure ? std::vector<const ResDef::BootyConfig*>{} : PoolHeroes(req, row->BootyPoolID);
    // Without this refusal a pool with no weighted heroes would index an empty list in the draw
    // loop.
    if (!treasure && heroes.empty()) {
        req.ReplyResult(kNotSupported);
        return;
    }
    const HeroRoleState heroState = HeroRoleState::Read(*player);
    // Each draw is counted as a kept hero, even if decomposing might turn some into material. With
    // a bag of 100, a ten-draw passes at 90 heroes and is refused at 91. Treasure pools skip this
    // check.
    if (!treasure && static_cast<int64_t>(player->heroes.size()) + in.Cnt > heroState.bagSize) {
        req.Reply([](net::CSPkgBody& body) {
            body.CmdChouKaRes()->Result.Ret = kSummonHeroFull;
            body.CmdChouKaRes()->HeroFull = 1;
        });
        return;
    }
    // The price: a ready free single draw, tickets, or currency for the missing tickets (the discount
    // only with no ticket held), as the client computes it.
    nlohmann::json& state = PoolState(*player, row->BootyPoolID);
    // Selects the second offer. If both offers have the same count, the draw is treated as a
    // single one.
    const bool multi = in.Cnt == row->ChouKaInfoList[1].Cnt && in.Cnt != row->ChouKaInfoList[0].Cnt;
    const uint32_t now = req.Now();
    // Applies to the first offer in pools with a refresh interval. A last free draw at 1000 with
    // an interval of 600 is ready again from 1600; a role that never took one has 0 stored.
    const bool free = !multi && row->FreeRefreshInterval != 0 &&
                      static_cast<int64_t>(now) >= static_cast<int64_t>(StateU32(state, "lastFree") + row->FreeRefreshInterval);
    uint32_t parts = 0;
    if (free) {
        state["lastFree"] = now;
    } else {
        // A pool without a ticket item counts as zero tickets. As the count is at least 1, such a
        // draw goes on to the currency branch.
        const auto owned = static_cast<int32_t>(row->CostItemID ? player->CountOf(row->CostItemID) : 0);
        if (owned >= in.Cnt) {
            player->TakeItem(row->CostItemID, static_cast<uint32_t>(in.Cnt));
            parts |= ModelPart::kBag;
        } else {
            // Points at the role's own balance, so the subtraction below changes the model
            // directly.
            uint32_t* wallet = CurrencyOf(*player, row->CostCurrentyType);
            if (wallet == nullptr || row->CostCurrentyType < 1) {
                req.ReplyResult(kItemShort);
                return;
            }
            const ResDef::ChouKaInfoEntry& entry = row->ChouKaInfoList[multi ? 1 : 0];
            // With a unit price of 100, a ten-draw and a Discount of 0.5, no tickets gives 5
            // units, or 500. Holding 3 tickets gives 7 units at full price, or 700, plus those
            // tickets.
            const float units = owned == 0 ? entry.Discount * static_cast<float>(entry.Cnt) : static_cast<float>(entry.Cnt - owned);
            const float costF = std::trunc(units * static_cast<float>(row->CostCurrentyCnt));
            // Converting a float outside the target's range is undefined in C++, so a price of
            // zero or less becomes 0 and a huge one becomes the largest uint32_t.
            const uint32_t cost = costF <= 0 ? 0 : costF >= 4294967295.0f ? std::numeric_limits<uint32_t>::max() : static_cast<uint32_t>(costF);
            // Compared before subtracting because the balance is unsigned and would wrap. The held
            // tickets are taken after this test, so a refusal costs nothing.
            if (*wallet < cost) {
                req.ReplyResult(kCurrencyShort);
                return;
            }
            *wallet -= cost;
            parts |= WalletPart(row->CostCurrentyType);
            if (owned > 0) {
                player->TakeItem(row->CostItemID, static_cast<uint32_t>(owned));
                parts |= ModelPart::kBag;
            }
        }
    }
    // Kept in the same order as heroes, since the generator returns an index that is used on that
    // list. For a treasure pool both stay empty.
    std::vector<uint32_t> weights;
    for (const ResDef::BootyConfig* h : heroes) weights.push_back(static_cast<uint32_t>(h->RandParam));
    // Filled during the draws but sent after the pool push, so it is built here and copied into
    // the packet at the end.
    auto res = std::make_unique<net::CSCmdChouKaRes>();
    res->BootyPoolID = row->BootyPoolID;
    res->Cnt = in.Cnt;
    net::CSChouKaHeroData& data = res->HeroData;
    data.ChouKaHeroCnt = 0;
    data.BootyList.AwardItemCnt = 0;
    // Treasure pools are granted by this call, which fills its own part of the answer and returns
    // the changed parts. The hero loop below then does not run.
    if (treasure) parts |= GrantTreasureDraw(req, *player, *row, in.Cnt, res->FabaoData);
    for (int32_t i = 0; !treasure && i < in.Cnt && static_cast<size_t>(i) < data.ChouKaHeroList.size(); ++i) {
        // If the generator picks nothing, the first hero is used. The list is known not to be
        // empty here.
        const ResDef::BootyConfig* pick = heroes[req.Random().Weighted(weights).value_or(0)];
        net::CSChouKaHeroEntry& e = data.ChouKaHeroList[static_cast<size_t>(data.ChouKaHeroCnt++)];
        e.HeroID = pick->ItemID;
        const ResDef::HeroBaseConfig* hero = HeroRow(req, pick->ItemID);
        e.BootyList.AwardItemCnt = 0;
        // Needs the request's flag, a known hero and a low enough grade. If the decompose table
        // has no row for the hero, the flag stays unset and the hero is granted normally.
        if (in.IsDecompose != 0 && hero != nullptr && static_cast<int32_t>(hero->Grading) <= kSummonDecomposeGrading) {
            // Turned into material at once: the hero's decompose price.
            for (const auto& d : req.Tables().Config<ResDef::HeroDecomposeConfig>()) {
                if (static_cast<int32_t>(d->HeroID) != pick->ItemID) continue;
                e.IsDecompose = 1;
                player->currencies[d->MoneyType] += d->MoneyNum;
                parts |= ModelPart::kCurrencies;
                net::CSBootyAwardItem& item = e.BootyList.AwardItem[0];
                item.AwardItemType = static_cast<int32_t>(net::BootyItemType::BOOTY_ITEM_TYPE_HERO_SOUL);
                item.AwardItemCnt = static_cast<int32_t>(d->MoneyNum);
                e.BootyList.AwardItemCnt = 1;
                // The first matching row decides; going on could pay the material twice.
                break;
            }
        }
        // A decomposed hero has already been paid out, so it is neither added to the role nor
        // listed among the awards.
        if (e.IsDecompose != 0) continue;
        net::CSBootyAwardItem award;
        award.AwardItemType = static_cast<int32_t>(net::BootyItemType::BOOTY_ITEM_TYPE_HERO);
        award.AwardItemID = pick->ItemID;
        award.AwardItemCnt = 1;
        parts |= GrantAward(*player, award, now);
        // When the award list is full the hero is still granted and just not repeated there.
        if (static_cast<size_t>(data.BootyList.AwardItemCnt) < data.BootyList.AwardItem.size())
            award.CopyTo(data.BootyList.AwardItem[static_cast<size_t>(data.BootyList.AwardItemCnt++)]);
    }
    // Bonus currency is paid per draw, for treasure pools and free draws as well: 5 per draw over
    // ten draws adds 50. Entries without a currency type or a positive amount are skipped.
    for (const ResDef::BootyPoolCurrencyEntry& gain : row->BootyPoolCurrencyList) {
        uint32_t* wallet = gain.BootyCurrencyType > 0 ? CurrencyOf(*player, gain.BootyCurrencyType) : nullptr;
        if (wallet == nullptr || gain.BootyCurrencyCnt <= 0) continue;
        *wallet += static_cast<uint32_t>(gain.BootyCurrencyCnt) * static_cast<uint32_t>(in.Cnt);
        parts |= WalletPart(gain.BootyCurrencyType);
    }
    // This counter decides which draw-count rewards can be claimed. Free and paid draws count
    // alike.
    state["cnt"] = StateU32(state, "cnt") + static_cast<uint32_t>(in.Cnt);
    state["ensure"] = StateU32(state, "ensure") + static_cast<uint32_t>(in.Cnt);
    req.Log("draw of " + std::to_string(in.Cnt) + " in pool " + std::to_string(row->BootyPoolID) + " by role " +
            std::to_string(player->roleId) + ": " + std::to_string(player->heroes.size()) + " heroes");
    // The state first, then the answer, then the world hears of the best hero drawn.
    req.Changed(parts);
    // Comes after the counters are raised, so the client gets the new totals and the new time of
    // the last free draw.
    PushPools(req, {row}, false);
    req.Reply([&](net::CSPkgBody& body) { res->CopyTo(*body.CmdChouKaRes()); });
    const ResDef::HeroBaseConfig* best = nullptr;
    // Looks at the heroes of this answer, so a treasure draw finds none and broadcasts nothing. On
    // equal grades the first one drawn wins, and a ten-draw causes one broadcast at most.
    for (int32_t i = 0; i < data.ChouKaHeroCnt; ++i) {
        const ResDef::HeroBaseConfig* hero = HeroRow(req, data.ChouKaHeroList[static_cast<size_t>(i)].HeroID);
        if (hero != nullptr && (best == nullptr || hero->Grading > best->Grading)) best = hero;
    }
    if (best != nullptr && best->Grading >= kSummonBroadcastGrading) BroadcastDraw(req, *player, *best);
}

// Pays a draw-count reward once per pool and step. The claim is checked against the table steps,
// then the stored count, then earlier claims.
void AnswerCountReward(Request& req) {
    PlayerModel* player = req.Player();
    if (player == nullptr) {
        req.ReplyResult(kNoRole);
        return;
    }
    const net::CSCmdChouKaCntBootyReq& in = *req.Pkg().Body->CmdChouKaCntBootyReq();
    const std::vector<SummonReward> rewards = CountRewards(req);
    // The count must match a step exactly: with steps at 10, 30 and 50, a claim for 20 is refused
    // even after 40 draws.
    const auto reward = std::find_if(rewards.begin(), rewards.end(),
                                     [&](const SummonReward& r) { return r.poolID == in.BootyPoolID && r.cnt == in.Cnt; });
    const ResDef::BootyPoolConfig* row = PoolRow(req, in.BootyPoolID);
    if (reward == rewards.end() || row == nullptr) {
        req.ReplyResult(kNotSupported);
        return;
    }
    nlohmann::json& state = PoolState(*player, in.BootyPoolID);
    // Both sides are compared as 64-bit signed values, so a large unsigned counter is not mistaken
    // for a negative one.
    if (static_cast<int64_t>(StateU32(state, "cnt")) < in.Cnt) {
        req.ReplyResult(kSummonNotReached);
        return;
    }
    nlohmann::json& claimed = state["claimed"];
    // A first claim finds null here, which is turned into an array before it is searched and
    // appended to.
    if (!claimed.is_array()) claimed = nlohmann::json::array();
    for (const auto& c : claimed)
        if (c.is_array() && c.size() == 2 && c[0] == in.Cnt) {
            req.ReplyResult(kSummonClaimed);
            return;
        }
    // Appends a two-element array of count and time, the shape FillPoolEntry reads. The draw
    // counter itself is not reduced, so the higher steps remain within reach.
    claimed.push_back({in.Cnt, req.Now()});
    net::CSBootyAwardList list;
    // The same filled list is granted below and copied into the answer, so the client sees what
    // the role received.
    FillBooty(req, reward->bootyId, list);
    uint32_t parts = 0;
    for (int32_t i = 0; i < list.AwardItemCnt; ++i) parts |= GrantAward(*player, list.AwardItem[static_cast<size_t>(i)], req.Now());
    req.Changed(parts);
    // Sent after the claim is stored, so the pool's entry already shows this step as claimed.
    PushPools(req, {row}, false);
    req.Reply([&](net::CSPkgBody& body) {
        net::CSCmdChouKaCntBootyRes& out = *body.CmdChouKaCntBootyRes();
        out.BootyPoolID = in.BootyPoolID;
        out.Cnt = in.Cnt;
        list.CopyTo(out.BootyList);
    });
}

}  // namespace

// Connects the handlers to the server: two requests, the push at role login and the level-up
// event. The draw itself is bound to the command named CS_CMD_CHOUKA_DATA_REQ.
void RegisterSummonHandlers(HandlerRegistry& registry) {
    registry.Add(netMacros::CS_CMD_CHOUKA_DATA_REQ, AnswerDraw);
    registry.Add(netMacros::CS_CMD_CHOUKA_CNT_BOOTY_REQ, AnswerCountReward);
    registry.AddRoleEnterPush(PushSummonAtEnter);
    registry.AddEventListener(kEventLevelUp, AnnounceUnlockedPools);
}

}  // namespace StandIn
