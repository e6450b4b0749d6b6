// The hero requests: level-up, the fight plan, star-ups and stages, the hero bag, decomposition,
// rebirth, one-key star-up, resonance, line-up rewards, Sp stages and links. The server checks each
// against the role's model and the sample tables, changes the model and pushes the hero record (and
// the plan) before the answer, as the client expects.
#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "config/schema/Hero.h"
#include "config/schema/HeroSkill.h"
#include "config/schema/Param.h"
#include "config/schema/Misc.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/HeroGrowth.h"
#include "protocol/schema/Result.h"
#include "protocol/schema/catalogue.h"
#include "testing/gameserver/HeroModel.h"
#include "testing/gameserver/ModelRecords.h"
#include "testing/gameserver/ServerHandlers.h"
#include "testing/gameserver/StandInTables.h"

namespace StandIn {

namespace {

using net::netMacros;

// Refusals; their texts are in the sample text table.
constexpr int32_t kHeroMissing = 21049001;
// Shared by every price check: a currency, a break item, a star-up item or a replacement item that
// the role doesn't hold in full.
constexpr int32_t kCostShort = 21049002;
// Nothing further to reach: a top star, stage or resonance level, a level cap, a full plan, or a
// line-up already claimed.
constexpr int32_t kAtLimit = 21049003;
constexpr int32_t kNotAllowed = 21049004;
// Given when the heroes and items offered don't match the cost entries, and by the one-key star-up
// when not one entry went through.
constexpr int32_t kWrongMaterial = 21049005;

// The parts a levelling or star-up can touch, reported as one mask. The handlers that pay through
// PayLevel or PayCosts use it rather than working out which currency, item or hero really moved.
constexpr uint32_t kHeroAll = ModelPart::kHeroes | ModelPart::kHeroPlan | ModelPart::kBase | ModelPart::kCurrencies |
                              ModelPart::kBag;
// Resonance stops here: a request at 39 can still succeed and reach 40, one at 40 is refused
// before its row is looked up.
constexpr uint32_t kGongMingTop = 40;

// Scans the table from the start and returns the first row the predicate accepts, or null. The
// table keeps ownership, so callers hold a plain pointer and must test it before use.
template <class T, class P>
const T* Row(const Request& req, P pred) {
    for (const auto& r : req.Tables().Config<T>())
        if (pred(*r)) return r.get();
    return nullptr;
}

// Grading and profession are not stored in the role's hero entry; checks on either come through
// this row. Null for an id the table doesn't list.
const ResDef::HeroBaseConfig* BaseOf(const Request& req, uint32_t heroId) {
    return Row<ResDef::HeroBaseConfig>(req, [heroId](const auto& r) { return r.HeroID == heroId; });
}

// Two lookups: hero id to its base row, then that row's Grading to the grading row. Heroes of one
// grading therefore share MaxStar and StartMinStar. Null if either step finds nothing.
const ResDef::HeroGradingConfig* GradingOf(const Request& req, uint32_t heroId) {
    const ResDef::HeroBaseConfig* base = BaseOf(req, heroId);
    if (base == nullptr) return nullptr;
    return Row<ResDef::HeroGradingConfig>(req, [base](const auto& r) { return r.Grading == base->Grading; });
}

// Grading 5 is what marks an Sp hero here; AnswerLink tests the same number directly. A hero
// without a base row counts as not Sp.
bool IsSp(const Request& req, uint32_t heroId) {
    const ResDef::HeroBaseConfig* base = BaseOf(req, heroId);
    return base != nullptr && base->Grading == 5;
}

// A parameter missing from the table reads as 0, so callers can't tell it from one configured as
// 0. Callers cast the float to the integer type they need.
float Param(const Request& req, ResDef::FuncIdDef id) {
    const ResDef::FuncParamConfig* p =
        Row<ResDef::FuncParamConfig>(req, [id](const auto& r) { return r.FuncID == static_cast<int32_t>(id); });
    return p ? p->FuncVal : 0.0f;
}

// Types 1 to 4 live in fields of their own, the others in the currencies map. The map is searched
// with find, so asking for a currency the role never had gives 0 and adds no entry.
uint32_t Money(const PlayerModel& p, uint32_t type) {
    switch (type) {
        case 1: return p.stamina;
        case 2: return p.gold;
        case 3: return p.diamond;
        case 4: return p.exp;
        default: {
            auto it = p.currencies.find(type);
            return it == p.currencies.end() ? 0 : it->second;
        }
    }
}

// Subtracts without a check. The amounts are unsigned, so taking 5 from 3 would wrap to a huge
// balance; callers compare with Money first. The type numbers must stay in step with the switch in
// Money.
void TakeMoney(PlayerModel& p, uint32_t type, uint32_t amount) {
    switch (type) {
        case 1: p.stamina -= amount; break;
        case 2: p.gold -= amount; break;
        case 3: p.diamond -= amount; break;
        case 4: p.exp -= amount; break;
        default: p.currencies[type] -= amount; break;
    }
}

// Awards of one id and count: a currency (1 stamina, 2 gold, 3 diamond, 4 experience, 10 hero
// experience, 11 hero soul) or goods.
uint32_t Grant(Request& req, PlayerModel& p, uint32_t id, uint32_t count, net::CSBootyAwardList& list) {
    // A zero count or a full award list gives nothing and changes no part. Otherwise the return
    // value is the mask of changed parts, which the caller must add to what it passes to Changed,
    // or the client isn't told of the new balance.
    if (count == 0 || list.AwardItemCnt >= static_cast<int32_t>(list.AwardItem.size())) return 0;
    using T = net::BootyItemType;
    static const std::map<uint32_t, T> kCurrencies = {{1, T::BOOTY_ITEM_TYPE_STMA}, {2, T::BOOTY_ITEM_TYPE_GOLD},
                                                      {3, T::BOOTY_ITEM_TYPE_DIAMOND}, {4, T::BOOTY_ITEM_TYPE_EXP},
                                                      {10, T::BOOTY_ITEM_TYPE_HERO_EXP}, {11, T::BOOTY_ITEM_TYPE_HERO_SOUL}};
    // The entry is filled in completely before anything is granted, because GrantAward works from
    // this same entry and the answer later carries it to the client.
    net::CSBootyAwardItem& item = list.AwardItem[static_cast<size_t>(list.AwardItemCnt++)];
    item.AwardItemID = static_cast<int32_t>(id);
    item.AwardItemCnt = static_cast<int32_t>(count);
    auto currency = kCurrencies.find(id);
    item.AwardItemType = static_cast<int32_t>(currency == kCurrencies.end() ? T::BOOTY_ITEM_TYPE_GOODS : currency->second);
    // Ids 10 and 11 are credited straight to the currencies map, where Money reads them back. Ids
    // 1 to 4 and goods go through GrantAward.
    if (currency != kCurrencies.end() && id >= 10) {
        p.currencies[id] += count;
        return ModelPart::kCurrencies | ModelPart::kHeroes;
    }
    return GrantAward(p, item, req.Now());
}

// The requirement of one cost entry met by its group: heroes that fit and are free, items the bag holds.
bool GroupFits(const Request& req, PlayerModel& p, const HeroEntry& target, const ResDef::HeroStarUpCostEntryCfg& cost,
               const net::CSHeroUpStarCostHeroGroupEntry* group, bool allowSp, std::set<uint32_t>& used,
               std::map<uint32_t, uint32_t>& items) {
    // Only checks: the player is left as it was, while `used` and `items` collect what this group
    // would spend. Both are shared by all groups of one request, so a hero offered to one group
    // can't pay for a second, and item counts add up across groups.
    const HeroRoleState state = HeroRoleState::Read(p);
    const ResDef::HeroBaseConfig* own = BaseOf(req, target.heroId);
    uint32_t have = 0;
    if (group != nullptr) {
        // The count comes from the client and is signed. It is raised to 0 before the cast, since
        // -1 as a size_t would be enormous, and then held to the list's length.
        const size_t heroes = std::min<size_t>(static_cast<size_t>(std::max(group->CostHeroCnt, 0)), group->CostHeroNoList.size());
        for (size_t i = 0; i < heroes; ++i) {
            const uint32_t no = static_cast<uint32_t>(group->CostHeroNoList[i]);
            const HeroEntry* h = p.HeroByNo(no);
            // A material hero must exist, differ from the hero being raised, be unused so far,
            // stand outside the fight plan and have no link. Refusing the target itself is what
            // lets callers find it again after PayCosts.
            if (h == nullptr || no == target.heroNo || used.contains(no) || state.InPlan(no) || h->linkHeroNo != 0) return false;
            if (!allowSp && IsSp(req, h->heroId)) return false;
            // Star and Grading of 0 in the cost entry mean no demand. A Star that is set must
            // match exactly: a 5-star hero doesn't pay for an entry asking 4.
            if (cost.Star != 0 && cost.Star != h->star) return false;
            const ResDef::HeroBaseConfig* base = BaseOf(req, h->heroId);
            if (cost.Grading != 0 && (base == nullptr || base->Grading != cost.Grading)) return false;
            // Type 1 wants copies of the target hero, type 2 a hero of the target's profession,
            // type 3 takes any hero that passed the checks above. Other types accept none.
            const bool fits = cost.Type == 1   ? h->heroId == target.heroId
                              : cost.Type == 2 ? base != nullptr && own != nullptr && base->ProfessionID == own->ProfessionID
                                               : cost.Type == 3;
            if (!fits) return false;
            used.insert(no);
            ++have;
        }
        // Items stand in for heroes, each one counting as one hero. With CostCnt 3, two heroes and
        // one listed item meet the entry.
        const size_t itemCnt = std::min<size_t>(static_cast<size_t>(std::max(group->CostItemCnt, 0)), group->CostItemList.size());
        for (size_t i = 0; i < itemCnt; ++i) {
            const uint32_t id = static_cast<uint32_t>(group->CostItemList[i].ItemID);
            const int32_t n = group->CostItemList[i].ItemCnt;
            const bool listed = std::find(cost.ReplaceItemIDList.begin(), cost.ReplaceItemIDList.end(), id) != cost.ReplaceItemIDList.end();
            // Only ids in the entry's replacement list are taken, and a count of zero or below is
            // refused before the cast to unsigned could turn it into a large number.
            if (id == 0 || n <= 0 || !listed) return false;
            items[id] += static_cast<uint32_t>(n);
            have += static_cast<uint32_t>(n);
        }
    }
    // The count must match exactly, so a surplus is refused as well as a shortage. Without a group
    // `have` stays 0, which passes only when the entry asks for 0.
    return have == cost.CostCnt;
}

// Checks every group against its cost entry (group i pays entry CfgIdx - 1), then takes the heroes and
// items; 0 or the refusal.
template <class Groups>
int32_t PayCosts(const Request& req, PlayerModel& p, const HeroEntry& target,
                 std::span<const ResDef::HeroStarUpCostEntryCfg> costs, const Groups& groups, uint32_t groupCnt, bool allowSp) {
    // Groups are looked up by CfgIdx, so the client may send them in whatever order. If two carry
    // the same CfgIdx, the later one replaces the earlier.
    std::map<int32_t, const net::CSHeroUpStarCostHeroGroupEntry*> byIdx;
    for (uint32_t i = 0; i < groupCnt && i < groups.size(); ++i) byIdx[groups[i].CfgIdx] = &groups[i];
    std::set<uint32_t> used;
    std::map<uint32_t, uint32_t> items;
    for (size_t i = 0; i < costs.size(); ++i) {
        // Type 0 marks an empty cost entry. It still takes up its position, so an entry at index 2
        // is paid by CfgIdx 3 even if index 1 is empty.
        if (costs[i].Type == 0) continue;
        auto it = byIdx.find(static_cast<int32_t>(i + 1));
        if (!GroupFits(req, p, target, costs[i], it == byIdx.end() ? nullptr : it->second, allowSp, used, items))
            return kWrongMaterial;
    }
    // The bag is checked only now, against totals over all groups: two groups offering 2 of one
    // item need 4 in the bag. Until this loop ends nothing has been taken, so a refusal leaves the
    // role unchanged.
    for (const auto& [id, n] : items)
        if (p.CountOf(id) < n) return kCostShort;
    for (const auto& [id, n] : items) p.TakeItem(id, n);
    // Removes entries from the roster, so a HeroEntry pointer or reference obtained earlier may no
    // longer be good. That is why callers pass a copy as `target` and call FindHero again
    // afterwards.
    for (uint32_t no : used) RemoveHero(p, no);
    return 0;
}

// Rows are keyed by hero, star and stage. Stage 0 is the row for a whole star.
const ResDef::HeroStarGrowUpConfig* GrowRow(const Request& req, uint32_t heroId, uint32_t star, uint32_t stage) {
    return Row<ResDef::HeroStarGrowUpConfig>(
        req, [=](const auto& r) { return r.HeroID == heroId && r.StarLevel == star && r.MinStarLevel == stage; });
}

const ResDef::SPHeroConfig* SpRow(const Request& req, uint32_t heroId, uint32_t stage) {
    return Row<ResDef::SPHeroConfig>(req, [=](const auto& r) { return r.HeroID == heroId && r.HeroJieJi == stage; });
}

// When it returns null the refusal has already been sent, so the caller must just return; a second
// reply would answer the same request twice.
PlayerModel* PlayerOrRefuse(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr) req.ReplyResult(kNotAllowed);
    return p;
}

// One level of a hero: false (nothing taken) when the level has no cost row, is a break without its
// item, or the currencies fall short.
bool PayLevel(const Request& req, PlayerModel& p, uint32_t level, bool allowBreak, int32_t& why) {
    // `level` is the level being left, so the row for 7 holds the price of going from 7 to 8.
    // AnswerReborn reads the rows the same way.
    const ResDef::LevelUpConsumedConfig* cfg =
        Row<ResDef::LevelUpConsumedConfig>(req, [level](const auto& r) { return r.Level == level; });
    if (cfg == nullptr) {
        why = kAtLimit;
        return false;
    }
    // Without allowBreak a break row ends the climb as a limit, not as a shortage. An automatic
    // level-up from 18 with the break on row 20 pays rows 18 and 19 and stops at 20.
    if (cfg->NeedBreak == 1 && (!allowBreak || p.CountOf(cfg->BreakCostItemID) < cfg->BreakCostItemNum)) {
        why = allowBreak ? kCostShort : kAtLimit;
        return false;
    }
    // Every currency is compared before the first is taken. Merging the two loops could charge
    // gold and then refuse for lack of hero experience.
    for (const ResDef::MoneyConsumed& m : cfg->MoneyConsumedList)
        if (Money(p, m.ConsumedMoneyType) < m.ConsumedNum) {
            why = kCostShort;
            return false;
        }
    for (const ResDef::MoneyConsumed& m : cfg->MoneyConsumedList)
        if (m.ConsumedNum > 0) TakeMoney(p, m.ConsumedMoneyType, m.ConsumedNum);
    if (cfg->NeedBreak == 1 && cfg->BreakCostItemNum > 0) p.TakeItem(cfg->BreakCostItemID, cfg->BreakCostItemNum);
    return true;
}

// The highest level a hero of this star may reach. A star without a row gives 0, which no level is
// below, so the level-up is refused with kAtLimit.
uint32_t StarCap(const Request& req, uint32_t star) {
    const ResDef::StarQualityConfig* q = Row<ResDef::StarQualityConfig>(req, [star](const auto& r) { return r.StarLevel == star; });
    return q ? q->StarCanArrivalMaxLv : 0;
}

void AnswerLevelUp(Request& req) {
    PlayerModel* p = PlayerOrRefuse(req);
    if (p == nullptr) return;
    const net::CSHeroLvUpReq& in = *req.Pkg().Body->HeroLvUpReq();
    // This pointer stays good through the whole loop, because PayLevel takes currencies and items
    // but removes no hero.
    HeroEntry* hero = FindHero(*p, in.HeroNO);
    if (hero == nullptr) return req.ReplyResult(kHeroMissing);
    const uint32_t cap = StarCap(req, hero->star);
    int32_t why = kAtLimit;
    uint32_t levels = 0;
    // One level (a break included), or up to the next break without passing it.
    while (hero->level < cap && PayLevel(req, *p, hero->level, in.IsAuto == 0, why)) {
        ++hero->level;
        ++levels;
        if (in.IsAuto == 0) break;
    }
    // `why` matters only if not a single level was paid. An automatic run that gains three levels
    // and then runs short of gold is still a success.
    if (levels == 0) return req.ReplyResult(why);
    req.Log("hero " + std::to_string(hero->heroId) + " of role " + std::to_string(p->roleId) + " levelled up: level " +
            std::to_string(hero->level - levels) + " -> " + std::to_string(hero->level));
    req.Changed(kHeroAll);
    req.ReplyResult(0);
}

void AnswerPlanEnter(Request& req) {
    PlayerModel* p = PlayerOrRefuse(req);
    if (p == nullptr) return;
    const net::CSFightPlanEnterReq& in = *req.Pkg().Body->FightPlanEnterReq();
    HeroRoleState state = HeroRoleState::Read(*p);
    if (p->HeroByNo(in.NewHeroNo) == nullptr) return req.ReplyResult(kHeroMissing);
    if (state.InPlan(in.NewHeroNo)) return req.ReplyResult(kNotAllowed);
    // The new hero takes the place of OldHeroNo if that hero is in the plan, otherwise the first
    // empty slot, where 0 means empty. A plan of {11, 0, 12, ...} with OldHeroNo 0 puts the
    // newcomer second. Other slots keep their position.
    auto slot = in.OldHeroNo != 0 ? std::find(state.plan.begin(), state.plan.end(), in.OldHeroNo) : state.plan.end();
    if (slot == state.plan.end()) slot = std::find(state.plan.begin(), state.plan.end(), 0u);
    if (slot == state.plan.end()) return req.ReplyResult(kAtLimit);
    *slot = in.NewHeroNo;
    state.Write(*p);
    req.Changed(ModelPart::kHeroes | ModelPart::kHeroPlan);
    req.Reply([](net::CSPkgBody&) {});
}

void AnswerStarUp(Request& req) {
    PlayerModel* p = PlayerOrRefuse(req);
    if (p == nullptr) return;
    const net::CSHeroStarUpReq& in = *req.Pkg().Body->HeroStarUpReq();
    HeroEntry* hero = FindHero(*p, in.HeroNO);
    if (hero == nullptr) return req.ReplyResult(kHeroMissing);
    const ResDef::HeroGradingConfig* grading = GradingOf(req, hero->heroId);
    if (grading == nullptr || hero->star >= grading->MaxStar) return req.ReplyResult(kAtLimit);
    // MinStar picks the kind of star-up: non-zero asks for that one stage of the current star, 0
    // for the next whole star.
    const bool stage = in.MinStar != 0;
    if (stage && std::find(hero->minStars.begin(), hero->minStars.end(), in.MinStar) != hero->minStars.end())
        return req.ReplyResult(kNotAllowed);
    // A whole star of a hero in its stages needs every stage first.
    if (!stage && grading->StartMinStar != 0 && hero->star >= grading->StartMinStar && hero->minStars.size() < 4)
        return req.ReplyResult(kNotAllowed);
    // A stage is priced under the current star, a whole star under the one being reached. At star
    // 5, MinStar 2 reads row (5, 2), while MinStar 0 reads row (6, 0).
    const ResDef::HeroStarGrowUpConfig* row =
        stage ? GrowRow(req, hero->heroId, hero->star, in.MinStar) : GrowRow(req, hero->heroId, hero->star + 1, 0);
    if (row == nullptr) return req.ReplyResult(kNotAllowed);
    // Tested ahead of PayCosts, which removes heroes as soon as its own checks pass; a shortage
    // found after it would refuse a request that had already been paid for.
    if (row->CostItemID != 0 && p->CountOf(row->CostItemID) < row->CostNum) return req.ReplyResult(kCostShort);
    const uint32_t heroNo = hero->heroNo;
    const HeroEntry target = *hero;
    if (int32_t ret = PayCosts(req, *p, target, row->HeroStarUpCostList, in.CostHeroGroupList, in.CostHeroGroupCnt, false))
        return req.ReplyResult(ret);
    if (row->CostItemID != 0 && row->CostNum > 0) p->TakeItem(row->CostItemID, row->CostNum);
    // PayCosts may have removed heroes, so the earlier pointer can't be used again. The lookup
    // can't fail, since the target is never accepted as its own material.
    hero = FindHero(*p, heroNo);
    if (stage) {
        hero->minStars.push_back(in.MinStar);
    } else {
        ++hero->star;
        // Stages belong to the star they were bought under, so a new star starts with none.
        hero->minStars.clear();
        req.Log("hero " + std::to_string(hero->heroId) + " of role " + std::to_string(p->roleId) + " starred up: star " +
                std::to_string(hero->star - 1) + " -> " + std::to_string(hero->star));
    }
    req.Changed(kHeroAll);
    req.Reply([](net::CSPkgBody&) {});
}

void AnswerBuyBag(Request& req) {
    PlayerModel* p = PlayerOrRefuse(req);
    if (p == nullptr) return;
    HeroRoleState state = HeroRoleState::Read(*p);
    const int32_t priceId = static_cast<int32_t>(Param(req, ResDef::FuncIdDef::HeroBagAddCostID));
    // The price of the next purchase, the highest configured number standing for those above it.
    const ResDef::LadderPriceConfig* price = nullptr;
    for (const auto& r : req.Tables().Config<ResDef::LadderPriceConfig>()) {
        // Looks at rows up to the coming purchase and keeps the highest. With rows for 1, 5 and 10
        // and six purchases made, the seventh uses row 5. No row at or below it means no purchase.
        if (r->PriceID != priceId || r->Num > state.buyBagCnt + 1) continue;
        if (price == nullptr || r->Num > price->Num) price = r.get();
    }
    if (price == nullptr) return req.ReplyResult(kAtLimit);
    // A negative price counts as 0, as the cast to unsigned would otherwise make it unpayable.
    const uint32_t cost = static_cast<uint32_t>(std::max(price->CurrencyNum, 0));
    if (Money(*p, static_cast<uint32_t>(price->CurrencyType)) < cost) return req.ReplyResult(kCostShort);
    TakeMoney(*p, static_cast<uint32_t>(price->CurrencyType), cost);
    state.bagSize += static_cast<int32_t>(Param(req, ResDef::FuncIdDef::HeroBagAddValue));
    ++state.buyBagCnt;
    state.Write(*p);
    req.Changed(ModelPart::kHeroes | ModelPart::kBase | ModelPart::kCurrencies);
    req.ReplyResult(0);
}

void AnswerDecompose(Request& req) {
    PlayerModel* p = PlayerOrRefuse(req);
    if (p == nullptr) return;
    const net::CSHeroDecomposeReq& in = *req.Pkg().Body->HeroDecomposeReq();
    const HeroRoleState state = HeroRoleState::Read(*p);
    const std::vector<uint32_t> gongMing = GongMingHeroes(*p);
    // The count sent by the client is held to the list's length before the iterators are built
    // from it.
    const size_t n = std::min<size_t>(in.DecomposeHeroNum, in.DecomposeHeroList.size());
    std::vector<uint32_t> heroes(in.DecomposeHeroList.begin(), in.DecomposeHeroList.begin() + static_cast<std::ptrdiff_t>(n));
    std::map<uint32_t, uint32_t> returns;
    std::set<uint32_t> seen;
    for (uint32_t no : heroes) {
        const HeroEntry* h = p->HeroByNo(no);
        // A number listed twice is refused like a missing hero; otherwise one hero would be paid
        // for twice.
        if (h == nullptr || !seen.insert(no).second) return req.ReplyResult(kHeroMissing);
        // The five resonance heroes can't be decomposed, so a role with five heroes or fewer can
        // decompose none of them.
        if (state.InPlan(no) || std::find(gongMing.begin(), gongMing.end(), no) != gongMing.end()) return req.ReplyResult(kNotAllowed);
        const ResDef::HeroDecomposeConfig* cfg =
            Row<ResDef::HeroDecomposeConfig>(req, [h](const auto& r) { return r.HeroID == h->heroId && r.Star == h->star; });
        if (cfg == nullptr) return req.ReplyResult(kNotAllowed);
        // Sums by currency, so ten heroes that return hero soul make one award entry. Nothing is
        // removed until the whole list has passed, which makes the request all or nothing.
        returns[cfg->MoneyType] += cfg->MoneyNum;
    }
    for (uint32_t no : heroes) RemoveHero(*p, no);
    auto awards = std::make_unique<net::CSBootyAwardList>();
    uint32_t parts = ModelPart::kHeroes | ModelPart::kHeroPlan;
    for (const auto& [id, count] : returns) parts |= Grant(req, *p, id, count, *awards);
    req.Changed(parts);
    req.Reply([&](net::CSPkgBody& body) {
        net::CSHeroDecomposeRes& res = *body.HeroDecomposeRes();
        res.DecomposeHeroNum = static_cast<uint32_t>(heroes.size());
        std::copy(heroes.begin(), heroes.end(), res.DecomposeHeroList.begin());
        awards->CopyTo(res.BootyAwardList);
    });
}

void AnswerReborn(Request& req) {
    PlayerModel* p = PlayerOrRefuse(req);
    if (p == nullptr) return;
    HeroEntry* hero = FindHero(*p, req.Pkg().Body->HeroRebornReq()->HeroNO);
    if (hero == nullptr) return req.ReplyResult(kHeroMissing);
    if (hero->level <= 1) return req.ReplyResult(kNotAllowed);
    // The currencies the levels cost come back.
    std::map<uint32_t, uint32_t> refund;
    // Adds up the rows the hero climbed through: at level 4 these are rows 1, 2 and 3. This has to
    // run before the level is reset, as the loop ends at hero->level. A level without a row adds
    // nothing.
    for (uint32_t level = 1; level < hero->level; ++level) {
        const ResDef::LevelUpConsumedConfig* cfg =
            Row<ResDef::LevelUpConsumedConfig>(req, [level](const auto& r) { return r.Level == level; });
        if (cfg == nullptr) continue;
        for (const ResDef::MoneyConsumed& m : cfg->MoneyConsumedList)
            if (m.ConsumedNum > 0) refund[m.ConsumedMoneyType] += m.ConsumedNum;
    }
    hero->level = 1;
    HeroRoleState state = HeroRoleState::Read(*p);
    ++state.rebornCnt;
    state.Write(*p);
    auto awards = std::make_unique<net::CSBootyAwardList>();
    uint32_t parts = ModelPart::kHeroes;
    for (const auto& [id, count] : refund) parts |= Grant(req, *p, id, count, *awards);
    req.Changed(parts);
    req.Reply([&](net::CSPkgBody& body) { awards->CopyTo(body.HeroRebornRes()->BootyAwardList); });
}

void AnswerOneKeyStarUp(Request& req) {
    PlayerModel* p = PlayerOrRefuse(req);
    if (p == nullptr) return;
    const net::CSHeroOneKeyStarUpReq& in = *req.Pkg().Body->HeroOneKeyStarUpReq();
    std::vector<uint32_t> starred;
    const size_t n = std::min<size_t>(in.HeroCnt, in.HeroList.size());
    for (size_t i = 0; i < n; ++i) {
        const net::CSHeroOneKeyStarUpEntry& e = in.HeroList[i];
        HeroEntry* hero = FindHero(*p, e.HeroNO);
        // An entry that can't be done is skipped and the rest go on, unlike the single star-up.
        // The hero may also be gone because an earlier entry of this same request used it as
        // material, so each entry looks its hero up afresh.
        if (hero == nullptr) continue;
        const ResDef::HeroGradingConfig* grading = GradingOf(req, hero->heroId);
        const ResDef::HeroStarGrowUpConfig* row = GrowRow(req, hero->heroId, hero->star + 1, 0);
        if (grading == nullptr || hero->star >= grading->MaxStar || row == nullptr) continue;
        // A copy, because PayCosts still reads its target while checking and the roster may shift
        // when it removes the materials.
        const HeroEntry target = *hero;
        // The plan takes heroes only; a plan the roster no longer meets is skipped.
        if (PayCosts(req, *p, target, row->HeroStarUpCostList, e.CostHeroGroupList, e.CostHeroGroupCnt, false) != 0) continue;
        hero = FindHero(*p, target.heroNo);
        ++hero->star;
        hero->minStars.clear();
        // The answer lists hero ids, not the numbers of the single copies, so two copies of one
        // hero starred up appear as the same id twice.
        starred.push_back(hero->heroId);
    }
    if (starred.empty()) return req.ReplyResult(kWrongMaterial);
    req.Changed(ModelPart::kHeroes | ModelPart::kHeroPlan);
    req.Reply([&](net::CSPkgBody& body) {
        net::CSHeroOneKeyStarUpRes& res = *body.HeroOneKeyStarUpRes();
        res.HeroIDCnt = static_cast<uint32_t>(std::min(starred.size(), res.HeroIDList.size()));
        std::copy(starred.begin(), starred.begin() + res.HeroIDCnt, res.HeroIDList.begin());
    });
}

void AnswerOneKeyPlan(Request& req) {
    PlayerModel* p = PlayerOrRefuse(req);
    if (p == nullptr) return;
    // The strongest hero of each profession, professions in ascending order, five at most.
    std::map<uint32_t, const HeroEntry*> best;
    for (const HeroEntry& h : p->heroes) {
        const ResDef::HeroBaseConfig* base = BaseOf(req, h.heroId);
        if (base == nullptr) continue;
        // A reference into the map, so assigning to `b` stores the choice. A profession seen for
        // the first time starts as null and takes the current hero; on equal fight values the hero
        // earlier in the roster stays.
        const HeroEntry*& b = best[base->ProfessionID];
        if (b == nullptr || HeroFightVal(h) > HeroFightVal(*b)) b = &h;
    }
    HeroRoleState state = HeroRoleState::Read(*p);
    // The old plan is dropped entirely. With heroes of only three professions the first three
    // slots are filled and the others stay 0.
    state.plan.fill(0);
    size_t slot = 0;
    for (const auto& [profession, hero] : best) {
        if (slot == state.plan.size()) break;
        state.plan[slot++] = hero->heroNo;
    }
    state.Write(*p);
    req.Changed(ModelPart::kHeroes | ModelPart::kHeroPlan);
    req.ReplyResult(0);
}

void AnswerRollback(Request& req) {
    PlayerModel* p = PlayerOrRefuse(req);
    if (p == nullptr) return;
    HeroEntry* hero = FindHero(*p, req.Pkg().Body->HeroRollbackReq()->RollBackHeroNO);
    if (hero == nullptr) return req.ReplyResult(kHeroMissing);
    // The stage gained last is the one undone; 0 means the hero has none and a whole star goes
    // back. At star 6 with stages {1, 2} the row is (6, 2) and {1} is left.
    const uint32_t stage = hero->minStars.empty() ? 0 : hero->minStars.back();
    const ResDef::HeroStarRollbackConfig* cfg = Row<ResDef::HeroStarRollbackConfig>(req, [hero, stage](const auto& r) {
        return r.HeroID == hero->heroId && r.StarLevel == hero->star && r.MinStarLevel == stage;
    });
    if (cfg == nullptr) return req.ReplyResult(kNotAllowed);
    if (cfg->CostItemId != 0 && p->CountOf(cfg->CostItemId) < cfg->CostItemNum) return req.ReplyResult(kCostShort);
    if (cfg->CostItemId != 0) p->TakeItem(cfg->CostItemId, cfg->CostItemNum);
    // Exactly one step is undone per request, and a star never falls below 1.
    if (stage != 0) {
        hero->minStars.pop_back();
    } else if (hero->star > 1) {
        --hero->star;
    }
    auto awards = std::make_unique<net::CSBootyAwardList>();
    uint32_t parts = ModelPart::kHeroes | ModelPart::kBag;
    for (const auto& item : cfg->BackItemList) parts |= Grant(req, *p, item.ItemID, item.ItemCnt, *awards);
    // The hero's own entry is finished with by this point. Keep it so: adding heroes can move the
    // roster's entries and leave the `hero` pointer stale.
    for (uint32_t i = 0; i < cfg->BackHereCnt && cfg->BackHereID != 0; ++i) p->AddHero(cfg->BackHereID);
    req.Changed(parts);
    req.Reply([&](net::CSPkgBody& body) { awards->CopyTo(body.HeroRollbackRes()->BootyAwardList); });
}

void AnswerGongMing(Request& req) {
    PlayerModel* p = PlayerOrRefuse(req);
    if (p == nullptr) return;
    HeroRoleState state = HeroRoleState::Read(*p);
    if (state.gongMingLv >= kGongMingTop) return req.ReplyResult(kAtLimit);
    const uint32_t level = state.gongMingLv;
    // The row of the current level holds the demand for leaving it, as with the level-up costs.
    const ResDef::HeroGongMingConfig* cfg = Row<ResDef::HeroGongMingConfig>(req, [level](const auto& r) { return r.GongMingLv == level; });
    const std::vector<uint32_t> heroes = GongMingHeroes(*p);
    if (cfg == nullptr || heroes.size() < 5) return req.ReplyResult(kNotAllowed);
    // Each of the five must reach the level, so the lowest decides: with 60, 55, 50, 50 and 48
    // against a demand of 50, the 48 refuses it. The numbers come straight from the roster, so
    // HeroByNo finds each one.
    for (uint32_t no : heroes)
        if (p->HeroByNo(no)->level < cfg->UpNeedHeroLv) return req.ReplyResult(kNotAllowed);
    ++state.gongMingLv;
    state.Write(*p);
    req.Changed(ModelPart::kHeroes);
    req.ReplyResult(0);
}

void AnswerZhenRong(Request& req) {
    PlayerModel* p = PlayerOrRefuse(req);
    if (p == nullptr) return;
    const uint32_t id = req.Pkg().Body->HeroZhenRongBootyReq()->ZhenRongID;
    HeroRoleState state = HeroRoleState::Read(*p);
    const ResDef::HeroZhenRongConfig* cfg = Row<ResDef::HeroZhenRongConfig>(req, [id](const auto& r) { return r.ZhenRongID == id; });
    if (cfg == nullptr) return req.ReplyResult(kNotAllowed);
    if (std::find(state.zhenRongClaimed.begin(), state.zhenRongClaimed.end(), id) != state.zhenRongClaimed.end())
        return req.ReplyResult(kAtLimit);
    for (const ResDef::ZhenRongHeroEntryCfg& slot : cfg->HeroList) {
        // Hero id 0 marks an unused slot of the line-up. The others need some copy of that hero
        // now in the roster with at least the slot's star; the heroes are not used up.
        if (slot.HeroID == 0) continue;
        const bool met = std::any_of(p->heroes.begin(), p->heroes.end(),
                                     [&](const HeroEntry& h) { return h.heroId == slot.HeroID && h.star >= slot.Star; });
        if (!met) return req.ReplyResult(kNotAllowed);
    }
    state.zhenRongClaimed.push_back(id);
    // Must come before the push below: FillZhenRongRecord reads the claims back from the player,
    // so an unwritten claim would be absent from the record.
    state.Write(*p);
    auto awards = std::make_unique<net::CSBootyAwardList>();
    const uint32_t parts = Grant(req, *p, cfg->AddMoneyType, cfg->AddMoneyCnt, *awards);
    req.Changed(parts);
    req.Push(netMacros::CS_CMD_NOTIFY_HERO_ZHENRONG_BOOTY_RECORD,
             [&](net::CSPkgBody& body) { FillZhenRongRecord(*p, *body.NotifyHeroZhenRongBootyRecord()); });
    req.Reply([&](net::CSPkgBody& body) { awards->CopyTo(body.HeroZhenRongBootyRes()->BootyAwardList); });
}

// Only logged: the model isn't changed and no reply is sent.
void AnswerSeeSkill(Request& req) { req.Log("hero skills seen" + std::string(req.Pkg().Body->HeroSeeSkillReq()->IsBattle ? " in battle" : "")); }

void AnswerSpUp(Request& req) {
    PlayerModel* p = PlayerOrRefuse(req);
    if (p == nullptr) return;
    const net::CSSpHeroUpJieJiReq& in = *req.Pkg().Body->SpHeroUpJieJiReq();
    HeroEntry* hero = FindHero(*p, in.HeroNo);
    if (hero == nullptr) return req.ReplyResult(kHeroMissing);
    if (!IsSp(req, hero->heroId)) return req.ReplyResult(kNotAllowed);
    const ResDef::SPHeroConfig* cur = SpRow(req, hero->heroId, hero->spJieJi);
    // Paying uses the current stage's row, but the next row must exist too, as it shows there is a
    // stage to reach. From stage 2, row 2 gives the cost and row 3 must be present.
    if (cur == nullptr || SpRow(req, hero->heroId, hero->spJieJi + 1) == nullptr) return req.ReplyResult(kAtLimit);
    const HeroEntry target = *hero;
    // The only caller that allows Sp heroes as material; both star-up handlers pass false.
    if (int32_t ret = PayCosts(req, *p, target, cur->CostHero, in.CostHeroGroupList, in.CostHeroGroupCnt, true))
        return req.ReplyResult(ret);
    ++FindHero(*p, target.heroNo)->spJieJi;
    req.Changed(kHeroAll);
    req.Reply([](net::CSPkgBody&) {});
}

void AnswerLink(Request& req) {
    PlayerModel* p = PlayerOrRefuse(req);
    if (p == nullptr) return;
    const net::CSHeroLinkReq& in = *req.Pkg().Body->HeroLinkReq();
    HeroEntry* sp = FindHero(*p, in.SPHeroNo);
    HeroEntry* partner = FindHero(*p, in.HeroNo);
    if (sp == nullptr || partner == nullptr) return req.ReplyResult(kHeroMissing);
    const ResDef::HeroBaseConfig* spBase = BaseOf(req, sp->heroId);
    const ResDef::HeroBaseConfig* base = BaseOf(req, partner->heroId);
    // One Sp hero and one that is not, of the same profession, both free, the partner at star 5 or
    // more. The two grading tests also rule out linking a hero to itself.
    const bool ok = spBase != nullptr && base != nullptr && spBase->Grading == 5 && base->Grading != 5 &&
                    spBase->ProfessionID == base->ProfessionID && sp->linkHeroNo == 0 && partner->linkHeroNo == 0 &&
                    partner->star > 4;
    if (!ok) return req.ReplyResult(kNotAllowed);
    // The link is kept on both sides. GroupFits tests a hero's own linkHeroNo to refuse it as
    // material, and cancelling demands that both sides agree, so the two must be set and cleared
    // together.
    sp->linkHeroNo = partner->heroNo;
    partner->linkHeroNo = sp->heroNo;
    req.Changed(ModelPart::kHeroes);
    req.ReplyResult(0);
}

void AnswerCancelLink(Request& req) {
    PlayerModel* p = PlayerOrRefuse(req);
    if (p == nullptr) return;
    const net::CSHeroCancelLinkReq& in = *req.Pkg().Body->HeroCancelLinkReq();
    HeroEntry* sp = FindHero(*p, in.SPHeroNo);
    HeroEntry* partner = FindHero(*p, in.HeroNo);
    if (sp == nullptr || partner == nullptr) return req.ReplyResult(kHeroMissing);
    // Both heroes must name each other, so a request can't break a link that one of them has with
    // a third hero.
    if (sp->linkHeroNo != partner->heroNo || partner->linkHeroNo != sp->heroNo) return req.ReplyResult(kNotAllowed);
    sp->linkHeroNo = 0;
    partner->linkHeroNo = 0;
    req.Changed(ModelPart::kHeroes);
    req.ReplyResult(0);
}

// After the role login's hero list: the fight plan and the claimed line-ups.
void PushPlanAtEnter(Request& req) {
    // Runs as part of the login rather than for a request of its own, so a missing player ends it
    // quietly instead of sending a refusal.
    PlayerModel* p = req.Player();
    if (p == nullptr) return;
    req.Push(netMacros::CS_CMD_FIGHT_PLAN_DATA, [p](net::CSPkgBody& body) { FillFightPlanData(*p, *body.FightPlanData()); });
    req.Push(netMacros::CS_CMD_NOTIFY_HERO_ZHENRONG_BOOTY_RECORD,
             [p](net::CSPkgBody& body) { FillZhenRongRecord(*p, *body.NotifyHeroZhenRongBootyRecord()); });
}

}  // namespace

// Ties each command to its handler. The handlers are local to this file, so one that isn't added
// here can't be reached by a request.
void RegisterHeroHandlers(HandlerRegistry& r) {
    r.AddRoleEnterPush(PushPlanAtEnter);
    r.Add(netMacros::CS_CMD_HERO_LV_UP_REQ, AnswerLevelUp);
    r.Add(netMacros::CS_CMD_FIGHT_PLAN_ENTER_REQ, AnswerPlanEnter);
    r.Add(netMacros::CS_CMD_HERO_STAR_UP_REQ, AnswerStarUp);
    r.Add(netMacros::CS_CMD_HERO_BUY_BAG_LIMIT_REQ, AnswerBuyBag);
    r.Add(netMacros::CS_CMD_HERO_DECOMPOSE_REQ, AnswerDecompose);
    r.Add(netMacros::CS_CMD_HERO_REBORN_REQ, AnswerReborn);
    r.Add(netMacros::CS_CMD_HERO_ONEKEY_STARUP_REQ, AnswerOneKeyStarUp);
    r.Add(netMacros::CS_CMD_ONEKEY_FIGHT_PLAN_ENTER_REQ, AnswerOneKeyPlan);
    r.Add(netMacros::CS_CMD_HERO_ROLLBACK_REQ, AnswerRollback);
    r.Add(netMacros::CS_CMD_HERO_UP_GONGMING_LV_REQ, AnswerGongMing);
    r.Add(netMacros::CS_CMD_HERO_ZHENRONG_BOOTY_REQ, AnswerZhenRong);
    r.Add(netMacros::CS_CMD_HERO_SEE_SKILL_REQ, AnswerSeeSkill);
    r.Add(netMacros::CS_CMD_SP_HERO_UP_JIEJI_REQ, AnswerSpUp);
    r.Add(netMacros::CS_CMD_HERO_LINK_REQ, AnswerLink);
    r.Add(netMacros::CS_CMD_HERO_CANCEL_LINK_REQ, AnswerCancelLink);
}

}  // namespace StandIn
