#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace net {
class CSFightPlanData;
class CSNotifyHeroZhenRongBootyRecord;
}  // namespace net

namespace StandIn {

class PlayerModel;
struct HeroEntry;

// What a role keeps of its heroes beyond the hero list, in its feature state "heroes".
struct HeroRoleState {
    static constexpr int32_t kFirstBagSize = 100;

    // Five slots of hero numbers, 0 for empty; a role without hero state has its first hero in slot 0.
    std::array<uint32_t, 5> plan{};
    int32_t bagSize = kFirstBagSize;
    int32_t buyBagCnt = 0;
    uint32_t rebornCnt = 0;
    uint32_t gongMingLv = 0;
    std::vector<uint32_t> zhenRongClaimed;

    static HeroRoleState Read(const PlayerModel& player);
    void Write(PlayerModel& player) const;
    bool InPlan(uint32_t heroNo) const;
};

// The server's fight value of a hero (the stand-in's own formula: stars, levels and stages).
uint32_t HeroFightVal(const HeroEntry& hero);
// The resonance heroes: the five highest levels (equal levels by the higher number).
std::vector<uint32_t> GongMingHeroes(const PlayerModel& player);
// Removes a hero from the role, its plan slot and its partner's link.
void RemoveHero(PlayerModel& player, uint32_t heroNo);
HeroEntry* FindHero(PlayerModel& player, uint32_t heroNo);


}  // namespace StandIn
