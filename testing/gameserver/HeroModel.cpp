/*
 * Keeps the role-wide hero state (plan, bag, counters, resonance level, claimed line-ups) as JSON
 * in the player's feature store, beside the roster itself. Read gives a detached copy, and changes
 * to it count only once Write puts the whole copy back. Removing a hero also clears it from the
 * plan and from links, so other code should remove heroes through here. The fill functions read
 * the stored state afresh, so changes must be written before a record is filled.
 */
#include "testing/gameserver/HeroModel.h"

#include <algorithm>

#include "protocol/schema/HeroData.h"
#include "protocol/schema/HeroGrowth.h"
#include "testing/gameserver/PlayerModel.h"

namespace StandIn {

namespace {
constexpr const char* kFeature = "heroes";
}

HeroRoleState HeroRoleState::Read(const PlayerModel& player) {
    HeroRoleState s;
    const nlohmann::json* j = player.FindFeature(kFeature);
    // A role the hero feature never changed (a new one) fights with its first hero.
    if (j == nullptr || !j->is_object() || j->empty()) {
        if (!player.heroes.empty()) s.plan[0] = player.heroes.front().heroNo;
        return s;
    }
    // The state is the stand-in's own file: a wrong type reads as the default.
    auto num = [j](const char* key, auto& out) {
        auto it = j->find(key);
        // The value is converted to the field's own type. A missing key leaves the field at its
        // default.
        if (it != j->end() && it->is_number_integer()) out = it->get<std::decay_t<decltype(out)>>();
    };
    num("bag_size", s.bagSize);
    num("buy_bag", s.buyBagCnt);
    num("reborn", s.rebornCnt);
    num("gongming_lv", s.gongMingLv);
    if (auto it = j->find("plan"); it != j->end() && it->is_array()) {
        // Reads no more slots than the plan has, and leaves a slot at its default if the entry
        // isn't an unsigned number; the later slots keep their positions.
        for (size_t i = 0; i < s.plan.size() && i < it->size(); ++i)
            if ((*it)[i].is_number_unsigned()) s.plan[i] = (*it)[i].get<uint32_t>();
    }
    if (auto it = j->find("zhenrong"); it != j->end() && it->is_array()) {
        for (const auto& v : *it)
            if (v.is_number_unsigned() && s.zhenRongClaimed.size() < 32) s.zhenRongClaimed.push_back(v.get<uint32_t>());
    }
    return s;
}

// Overwrites every key. A copy read before RemoveHero and written after it would put the removed
// hero back in the plan, so read again after a removal.
void HeroRoleState::Write(PlayerModel& player) const {
    nlohmann::json& j = player.Feature(kFeature);
    j["plan"] = plan;
    j["bag_size"] = bagSize;
    j["buy_bag"] = buyBagCnt;
    j["reborn"] = rebornCnt;
    j["gongming_lv"] = gongMingLv;
    j["zhenrong"] = zhenRongClaimed;
}

bool HeroRoleState::InPlan(uint32_t heroNo) const {
    // 0 marks an empty slot, so it must not count as a hero in the plan.
    return heroNo != 0 && std::find(plan.begin(), plan.end(), heroNo) != plan.end();
}

uint32_t HeroFightVal(const HeroEntry& hero) {
    // Star 5, level 30, Sp stage 1 and two star stages give 500 + 300 + 50 + 40 = 890.
    return hero.star * 100 + hero.level * 10 + hero.spJieJi * 50 + static_cast<uint32_t>(hero.minStars.size()) * 20;
}

std::vector<uint32_t> GongMingHeroes(const PlayerModel& player) {
    std::vector<const HeroEntry*> sorted;
    for (const HeroEntry& h : player.heroes) sorted.push_back(&h);
    // Highest level first, and the higher hero number first among equals, so the choice doesn't
    // depend on roster order. Of heroes 3 and 7, both level 20, 7 comes first. A smaller roster
    // gives fewer than five.
    std::stable_sort(sorted.begin(), sorted.end(), [](const HeroEntry* a, const HeroEntry* b) {
        if (a->level != b->level) return a->level > b->level;
        return a->heroNo > b->heroNo;
    });
    std::vector<uint32_t> out;
    for (size_t i = 0; i < sorted.size() && i < 5; ++i) out.push_back(sorted[i]->heroNo);
    return out;
}

HeroEntry* FindHero(PlayerModel& player, uint32_t heroNo) {
    for (HeroEntry& h : player.heroes)
        if (h.heroNo == heroNo) return &h;
    return nullptr;
}

void RemoveHero(PlayerModel& player, uint32_t heroNo) {
    HeroRoleState state = HeroRoleState::Read(player);
    for (uint32_t& slot : state.plan)
        if (slot == heroNo) slot = 0;
    state.Write(player);
    // Frees the partner of a linked hero; left alone, it would point at a hero that is gone and
    // still be refused as material.
    for (HeroEntry& h : player.heroes)
        if (h.linkHeroNo == heroNo) h.linkHeroNo = 0;
    std::erase_if(player.heroes, [heroNo](const HeroEntry& h) { return h.heroNo == heroNo; });
}

void FillFightPlanData(const PlayerModel& player, net::CSFightPlanData& out) {
    const HeroRoleState state = HeroRoleState::Read(player);
    out.HeroNum = static_cast<uint32_t>(std::min(state.plan.size(), out.HeroList.size()));
    uint32_t fight = 0;
    for (size_t i = 0; i < out.HeroNum; ++i) {
        out.HeroList[i] = state.plan[i];
        // A slot that matches no hero is still sent, but adds nothing to the total.
        if (const HeroEntry* h = player.HeroByNo(state.plan[i])) fight += HeroFightVal(*h);
    }
    out.FightVal = fight;
}

void FillZhenRongRecord(const PlayerModel& player, net::CSNotifyHeroZhenRongBootyRecord& out) {
    const HeroRoleState state = HeroRoleState::Read(player);
    // Held to the record's capacity; claims beyond it are left out.
    const size_t n = std::min(state.zhenRongClaimed.size(), out.ZhenRongAwardIDList.size());
    out.ZhenRongAwardedCnt = static_cast<uint32_t>(n);
    for (size_t i = 0; i < n; ++i) out.ZhenRongAwardIDList[i] = state.zhenRongClaimed[i];
}

}  // namespace StandIn
