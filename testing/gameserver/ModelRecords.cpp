/*
 * Turns a role's PlayerModel into protocol records and applies rewards and prices back to it. The
 * Fill functions only read the model: they copy its lists into the record's arrays, cut at
 * capacity, and set the matching counts. For a partial push, a BagSnapshot or HeroSnapshot taken
 * before the model changes goes to FillBagChanges or FillHeroChanges afterwards, which work out
 * the difference. The granting and paying functions change the model and report ModelPart bits,
 * the same kind of bits FillRoleData takes to choose what it writes.
 */
#include "testing/gameserver/ModelRecords.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <map>
#include <memory>

#include "config/schema/Booty.h"
#include "config/schema/Item.h"
#include "config/schema/Misc.h"
#include "protocol/schema/ActorAttr.h"
#include "protocol/schema/HeroData.h"
#include "protocol/schema/HeroGrowth.h"
#include "protocol/schema/Result.h"
#include "protocol/schema/Role.h"
#include "protocol/schema/RoleProfile.h"
#include "testing/gameserver/HeroBookHandlers.h"
#include "testing/gameserver/HeroModel.h"
#include "testing/gameserver/PlayerModel.h"
#include "testing/gameserver/ServerHandlers.h"
#include "testing/gameserver/StandInTables.h"

namespace StandIn {

namespace {

// The number of entries that can be copied: 5 items for a record of 3 slots give 3, 2 items give
// 2. Callers use it as loop bound and as the sent count, so neither side is indexed past its end.
template <class Array, class Container>
size_t CappedCount(const Array& array, const Container& source) {
    return std::min(array.size(), source.size());
}

// The hero experience pool, a currency of its own.
constexpr uint32_t kCurrencyHeroExp = 10;

// Adds in 64 bits and stops at the top of uint32_t instead of wrapping: 4294967290 plus 10 gives
// 4294967295. b must not be negative, since -1 would be read as 4294967295 and drive the sum to
// the cap; GrantAward turns away counts below 1 before it calls this.
uint32_t AddCapped(uint32_t a, int32_t b) {
    const uint64_t sum = static_cast<uint64_t>(a) + static_cast<uint32_t>(b);
    return static_cast<uint32_t>(std::min<uint64_t>(sum, std::numeric_limits<uint32_t>::max()));
}

// A function-local static is built at the first call, so a fill can be entered whatever order the
// program's own statics start in.
std::map<uint8_t, ItemDetailFill>& DetailFills() {
    static std::map<uint8_t, ItemDetailFill> fills;
    return fills;
}

}  // namespace

// A second fill for the same item type replaces the first.
void SetItemDetailFill(uint8_t itemType, ItemDetailFill fill) { DetailFills()[itemType] = std::move(fill); }

// count is passed apart from item.count so that FillBagChanges can report a stack that left, with
// 0, from its snapshot copy.
void FillBagItem(const PlayerModel& p, const BagItem& item, uint32_t count, net::CSItemData& e) {
    e.ItemGID = item.gid;
    e.ItemID = item.itemId;
    e.StackCnt = count;
    e.ItemType = item.itemType;
    e.CreateTime = item.createTime;
    e.Detail.create(item.itemType);
    auto it = DetailFills().find(item.itemType);
    // Runs after the detail was created for the item's type, as the fill writes into it. A removed
    // stack, a type with no entry and an empty function all leave the detail as created.
    if (count > 0 && it != DetailFills().end() && it->second) it->second(p, item, e);
}

void FillRoleAttr(const PlayerModel& p, net::CSActorAttrData& attr, net::CSActorAttrKvData& kv) {
    // Level 1 is the base, where grown is 0; the cap at 10000 keeps the products below far inside
    // int32_t. At level 30 grown is 29, so Atk is 100 + 580 = 680 and MaxHp is 1000 + 4350 = 5350.
    const int32_t grown = static_cast<int32_t>(std::min<uint32_t>(p.level, 10000u)) - 1;
    attr.Atk = 100 + 20 * grown;
    attr.MaxHp = 1000 + 150 * grown;
    attr.Armor = 10 + 2 * grown;
    attr.AtkSpeed = 1.0f;
    attr.InitAtkSpeed = 1.0f;
    attr.MoveSpeed = 5;
    attr.HitRate = 1.0f;
    attr.CritAtkRatio = 0.05f;
    attr.CritAtkMulti = 1.5f;
    kv.AttrItemNum = 2;
    kv.AttrItem[0].AttrID = 1;
    // The totals build on the values just set in attr: at level 30 attack is 680 + 145 = 825 and
    // health, below, 5350 + 1450 = 6800.
    kv.AttrItem[0].Value = attr.Atk + 5 * grown;
    kv.AttrItem[1].AttrID = 2;
    kv.AttrItem[1].Value = attr.MaxHp + 50 * grown;
    kv.AttrFloatItemNum = 1;
    kv.AttrFloatItem[0].AttrID = 12;
    kv.AttrFloatItem[0].Value = 0.05f + 0.001f * static_cast<float>(grown);
}

// A bit without a branch here, such as kHeroes or kCurrencies, writes nothing; FillHeroData and
// FillCurrencyData fill separate records for those.
void FillRoleData(const PlayerModel& p, uint32_t parts, net::CSRoleData& out) {
    if (parts & ModelPart::kBase) {
        out.HaveBaseData = 1;
        net::CSRoleBaseData& base = out.BaseData;
        base.RoleID = p.roleId;
        base.RoleName = p.name;
        base.Level = p.level;
        base.Exp = p.exp;
        base.CreateTime = p.createTime;
        base.Gold = p.gold;
        base.Diamond = p.diamond;
        base.Stma = p.stamina;
        FillRoleLook(p, base);
        out.HaveAttrData = 1;
        out.HaveKvAttrData = 1;
        FillRoleAttr(p, out.AttrData, out.KvAttrData);
    }
    if (parts & ModelPart::kFashion) {
        out.HaveFashionData = 1;
        FillRoleFashion(p, out.FashionData);
    }
    if (parts & ModelPart::kBag) {
        out.HaveBagData = 1;
        net::CSBagData& bag = out.BagData;
        // 1 marks the full list; FillBagChanges sets 0 for a list of differences.
        bag.IsAll = 1;
        bag.IsOld = 1;
        const size_t n = CappedCount(bag.ItemData, p.bag);
        bag.ItemCnt = static_cast<int32_t>(n);
        for (size_t i = 0; i < n; ++i) FillBagItem(p, p.bag[i], p.bag[i].count, bag.ItemData[i]);
    }
    if (parts & ModelPart::kLevels) {
        out.HaveLevelData = 1;
        net::CSLevelData& levels = out.LevelData;
        const size_t n = CappedCount(levels.UnlockList, p.unlocked);
        levels.UnlockCount = static_cast<int32_t>(n);
        for (size_t i = 0; i < n; ++i) {
            levels.UnlockList[i].LevelType = p.unlocked[i].type;
            levels.UnlockList[i].LevelID = p.unlocked[i].levelId;
            levels.UnlockList[i].Difficult = p.unlocked[i].difficult;
        }
    }
    if (parts & ModelPart::kStages) {
        out.HaveBattleRecordData = 1;
        net::CSBattleRecordData& records = out.BattleRecordData;
        // Both the write index and the final count. It is checked before a slot is taken, so a
        // full list ends the loop.
        size_t n = 0;
        for (const auto& [levelId, s] : p.stages) {
            if (n == records.LevelDataList.size()) break;
            net::CSLevelDataEntry& e = records.LevelDataList[n++];
            e.LevelInfo.LevelID = levelId;
            e.LevelInfo.Difficult = s.difficult;
            e.MaxLevelTime = s.bestTime;
            e.BattleCount = s.battleCount;
            e.LastBattleTime = s.lastBattleTime;
            e.FirstPassTime = s.firstPassTime;
            e.PassCount = s.passCount;
            e.BattleStar = s.stars;
        }
        records.LevelDataCount = static_cast<int32_t>(n);
    }
}

// Holds copies, so later changes to the bag do not reach the snapshot and can be compared with it.
std::map<uint32_t, BagItem> BagSnapshot(const PlayerModel& p) {
    std::map<uint32_t, BagItem> out;
    for (const BagItem& item : p.bag) out[item.gid] = item;
    return out;
}

// Compares by GID in two passes, first the present stacks, then the ones that left. With 5 of GID
// 1 and 3 of GID 2 sent, and a bag now holding 4 of GID 1 and 1 of GID 3, the entries are GID 1
// with 4, GID 3 with 1 and GID 2 with 0.
bool FillBagChanges(const PlayerModel& p, const std::map<uint32_t, BagItem>& sent, net::CSBagData& out) {
    out.IsAll = 0;
    out.IsOld = 0;
    size_t n = 0;
    auto add = [&](const BagItem& item, uint32_t count) {
        if (n < out.ItemData.size()) FillBagItem(p, item, count, out.ItemData[n++]);
    };
    for (const BagItem& item : p.bag) {
        auto it = sent.find(item.gid);
        // The revision catches a change that leaves the count and item id as they were.
        if (it == sent.end() || it->second.count != item.count || it->second.itemId != item.itemId || it->second.revision != item.revision)
            add(item, item.count);
    }
    for (const auto& [gid, item] : sent) {
        if (p.ItemByGid(gid) == nullptr) add(item, 0);
    }
    out.ItemCnt = static_cast<int32_t>(n);
    return n > 0;
}

// Sends the currencies map alone: stamina, gold and diamond are fields of their own in the model
// and travel in the base part of FillRoleData.
void FillCurrencyData(const PlayerModel& p, net::CSNotifyCurrencyData& out) {
    size_t n = 0;
    for (const auto& [type, value] : p.currencies) {
        if (n == out.CurrencyList.size()) break;
        out.CurrencyList[n].CurrencyType = type;
        out.CurrencyList[n].CurrencyValue = value;
        ++n;
    }
    out.CurrencyCnt = static_cast<uint32_t>(n);
}

void FillHeroData(const PlayerModel& p, net::CSHeroData& out) {
    out.IsAll = 1;
    const HeroRoleState state = HeroRoleState::Read(p);
    out.BagSize = state.bagSize;
    out.BuyBagSizeCnt = state.buyBagCnt;
    out.RebornCnt = state.rebornCnt;
    auto exp = p.currencies.find(kCurrencyHeroExp);
    // A role that has no entry for the pool yet is sent 0.
    out.HeroExp = exp == p.currencies.end() ? 0 : exp->second;
    const size_t n = CappedCount(out.HeroList, p.heroes);
    out.HeroNum = static_cast<uint32_t>(n);
    // The picture book: the highest star each hero id reached (here: its copies' highest now).
    std::map<uint32_t, uint32_t> collected;
    for (size_t i = 0; i < n; ++i) {
        const HeroEntry& h = p.heroes[i];
        net::CSHeroEntry& e = out.HeroList[i];
        e.HeroNO = h.heroNo;
        e.HeroID = h.heroId;
        e.Level = h.level;
        e.Star = h.star;
        e.LinkHeroNO = h.linkHeroNo;
        e.SpJieJi = h.spJieJi;
        e.MinStarCnt = static_cast<uint32_t>(std::min(h.minStars.size(), e.MinStarList.size()));
        for (size_t k = 0; k < e.MinStarCnt; ++k) e.MinStarList[k] = h.minStars[k];
        e.FightVal = HeroFightVal(h);
        e.LastFightVal = e.FightVal;
        // The index operator starts an unseen hero id at 0, so the first copy needs no special
        // case: copies with stars 4 and 6 leave 6.
        collected[h.heroId] = std::max(collected[h.heroId], h.star);
    }
    const std::vector<uint32_t> gongMing = GongMingHeroes(p);
    out.GongMingData.GongMingLv = state.gongMingLv;
    out.GongMingData.HeroNum = static_cast<uint32_t>(std::min(gongMing.size(), out.GongMingData.HeroList.size()));
    for (size_t i = 0; i < out.GongMingData.HeroNum; ++i) out.GongMingData.HeroList[i] = gongMing[i];
    FillPictureBook(p, collected, out);
}

std::map<uint32_t, HeroEntry> HeroSnapshot(const PlayerModel& p) {
    std::map<uint32_t, HeroEntry> out;
    for (const HeroEntry& h : p.heroes) out[h.heroNo] = h;
    return out;
}

void FillHeroChanges(const PlayerModel& p, const std::map<uint32_t, HeroEntry>& sent, net::CSHeroData& out) {
    // Filling everything first provides the bag size, resonance and picture book, and puts
    // HeroList in the order of p.heroes, which the loop below relies on. IsAll is 1 from here, so
    // the early return sends a whole list.
    FillHeroData(p, out);
    // A partial record cannot take a hero away: once one left, the client gets the whole list.
    for (const auto& [heroNo, hero] : sent)
        if (p.HeroByNo(heroNo) == nullptr) return;
    // Covers the HeroEntry fields that FillHeroData copies, besides the number used as the key. A
    // field newly added there must be added here too, or a change in it alone would not be sent.
    auto same = [](const HeroEntry& a, const HeroEntry& b) {
        return a.heroId == b.heroId && a.level == b.level && a.star == b.star && a.linkHeroNo == b.linkHeroNo &&
               a.spJieJi == b.spJieJi && a.minStars == b.minStars;
    };
    // Only the new and changed heroes, so the client sees a level rise on the hero it already holds.
    size_t kept = 0;
    // Moves the kept entries to the front in place. kept never passes i, so slot i still holds the
    // record of p.heroes[i] when it is read. If only the third of three heroes changed, slot 2 is
    // copied to slot 0 and HeroNum becomes 1; the slots behind it keep old data that the count
    // leaves out.
    for (size_t i = 0; i < out.HeroNum; ++i) {
        auto it = sent.find(out.HeroList[i].HeroNO);
        if (it != sent.end() && same(it->second, p.heroes[i])) continue;
        if (kept != i) out.HeroList[i].CopyTo(out.HeroList[kept]);
        ++kept;
    }
    out.IsAll = 0;
    out.HeroNum = static_cast<uint32_t>(kept);
}

uint32_t GrantAward(PlayerModel& p, net::CSBootyAwardItem& award, uint32_t now) {
    const int32_t n = award.AwardItemCnt;
    if (n < 1) return 0;
    switch (static_cast<net::BootyItemType>(award.AwardItemType)) {
        case net::BootyItemType::BOOTY_ITEM_TYPE_GOODS:
            // Written into the caller's award, so the answer built from it carries the GID.
            award.AwardItemParam[0] = static_cast<int32_t>(p.AddItem(static_cast<uint32_t>(award.AwardItemID), static_cast<uint32_t>(n), now));
            return ModelPart::kBag;
        case net::BootyItemType::BOOTY_ITEM_TYPE_GOLD:
            p.gold = AddCapped(p.gold, n);
            return ModelPart::kBase;
        case net::BootyItemType::BOOTY_ITEM_TYPE_DIAMOND:
            p.diamond = AddCapped(p.diamond, n);
            return ModelPart::kBase;
        case net::BootyItemType::BOOTY_ITEM_TYPE_EXP:
            p.exp = AddCapped(p.exp, n);
            return ModelPart::kBase;
        case net::BootyItemType::BOOTY_ITEM_TYPE_HERO:
            // A count of 3 makes three separate heroes, but only the first one's number goes into
            // the award.
            for (int32_t i = 0; i < n; ++i) {
                const uint32_t heroNo = p.AddHero(static_cast<uint32_t>(award.AwardItemID));
                if (i == 0) award.AwardItemParam[0] = static_cast<int32_t>(heroNo);
            }
            return ModelPart::kHeroes;
        case net::BootyItemType::BOOTY_ITEM_TYPE_STMA:
            p.stamina = AddCapped(p.stamina, n);
            return ModelPart::kBase;
        default:
            return 0;
    }
}

// Rows of the booty with a count below 1 are skipped. When the list is full the loop ends before
// granting, so the role gets nothing that the answer does not show.
uint32_t GrantBootyRows(PlayerModel& player, const StandInTables& tables, uint32_t bootyId, uint32_t now, net::CSBootyAwardList& list) {
    uint32_t parts = 0;
    for (const auto& row : tables.Config<ResDef::BootyConfig>()) {
        if (row->BootyID != bootyId || row->ItemCnt < 1) continue;
        if (list.AwardItemCnt < 0 || list.AwardItemCnt >= static_cast<int32_t>(list.AwardItem.size())) break;
        // A reference into the list, so what GrantAward writes to the award is kept there. A kind
        // it does not handle is still listed, though it adds no part.
        net::CSBootyAwardItem& item = list.AwardItem[static_cast<size_t>(list.AwardItemCnt++)];
        item.AwardItemType = row->ItemType;
        item.AwardItemID = row->ItemID;
        item.AwardItemCnt = row->ItemCnt;
        parts |= GrantAward(player, item, now);
    }
    return parts;
}

void ReplyGranted(Request& req, uint32_t parts, const std::function<uint32_t(net::CSBootyAwardList&)>& grant,
                  const std::function<void(net::CSPkgBody&, const net::CSBootyAwardList&)>& fill) {
    // On the heap: the list is large.
    auto list = std::make_unique<net::CSBootyAwardList>();
    // The grant has to run before the reply is built, because it fills the list that fill reads.
    req.Changed(parts | grant(*list));
    req.Reply([&](net::CSPkgBody& body) { fill(body, *list); });
}

uint32_t* CurrencyOf(PlayerModel& player, int32_t type) {
    switch (static_cast<ResDef::CurrencyType>(type)) {
        case ResDef::CurrencyType::CURRENCY_STMA:
            return &player.stamina;
        case ResDef::CurrencyType::CURRENCY_GOLD:
            return &player.gold;
        case ResDef::CurrencyType::CURRENCY_DIAMOND:
            return &player.diamond;
        default:
            // The index operator creates a missing currency at 0, so even a mere look through this
            // function can add an entry to the model.
            return type > 0 ? &player.currencies[static_cast<uint32_t>(type)] : nullptr;
    }
}

// Looks through all rows once and assumes no order among them. With rows 1, 2 and 5, purchase 2
// pays row 2 and purchase 9 pays row 5, while purchase 3 falls in a gap and gets null.
const ResDef::LadderPriceConfig* LadderPriceOf(const StandInTables& tables, int32_t priceId, int32_t num) {
    const ResDef::LadderPriceConfig* exact = nullptr;
    const ResDef::LadderPriceConfig* last = nullptr;
    for (const auto& row : tables.Config<ResDef::LadderPriceConfig>()) {
        if (row->PriceID != priceId) continue;
        if (row->Num == num) exact = row.get();
        if (last == nullptr || row->Num > last->Num) last = row.get();
    }
    if (exact != nullptr) return exact;
    return last != nullptr && num > last->Num ? last : nullptr;
}

// An empty range, with first above last, costs nothing and returns 0.
int32_t PayLadderPrices(PlayerModel& player, const StandInTables& tables, int32_t priceId, int32_t first, int32_t last, uint32_t& parts) {
    // Every step priced and afforded before anything is taken.
    std::map<int32_t, int64_t> due;
    for (int32_t num = first; num <= last; ++num) {
        const ResDef::LadderPriceConfig* price = LadderPriceOf(tables, priceId, num);
        if (price == nullptr || price->CurrencyType <= 0 || price->CurrencyNum < 0) return kPriceMissing;
        // Steps in the same currency are summed before the check: prices of 10, 20 and 20 need 50,
        // so a role holding 45 is refused although it could pay each step alone.
        due[price->CurrencyType] += price->CurrencyNum;
    }
    for (const auto& [type, amount] : due) {
        // Read without making an entry: a refusal leaves the model as it was.
        const auto kind = static_cast<ResDef::CurrencyType>(type);
        const auto other = player.currencies.find(static_cast<uint32_t>(type));
        const int64_t held = kind == ResDef::CurrencyType::CURRENCY_STMA      ? player.stamina
                             : kind == ResDef::CurrencyType::CURRENCY_GOLD    ? player.gold
                             : kind == ResDef::CurrencyType::CURRENCY_DIAMOND ? player.diamond
                             : other != player.currencies.end()               ? other->second
                                                                              : 0;
        if (held < amount) return kCurrencyShort;
    }
    // The check above makes each amount at most what is held, so it fits uint32_t and the
    // subtraction cannot go below 0.
    for (const auto& [type, amount] : due) {
        // A free step must neither create a currency entry through CurrencyOf nor mark a part as
        // changed.
        if (amount == 0) continue;
        *CurrencyOf(player, type) -= static_cast<uint32_t>(amount);
        const auto kind = static_cast<ResDef::CurrencyType>(type);
        const bool base = kind == ResDef::CurrencyType::CURRENCY_STMA || kind == ResDef::CurrencyType::CURRENCY_GOLD ||
                          kind == ResDef::CurrencyType::CURRENCY_DIAMOND;
        parts |= base ? ModelPart::kBase : ModelPart::kCurrencies;
    }
    return 0;
}

}  // namespace StandIn
