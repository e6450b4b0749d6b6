/*
 * Holds a player's start values and lets a visitor walk two records side by side, field by field.
 */
#pragma once

// The per-player start record of a battle.

#include <cstdint>
#include <vector>

namespace BattleCore {

struct HeroTalentData {
    int32_t SpecialCount = 0;
    std::vector<int32_t> SpecialList;

    // Calls v with the name and both values of each field; a new field must be added here too, or
    // visitors miss it.
    template <class A, class B, class V>
    static void VisitFieldPairs(A& a, B& b, V&& v) {
        v("SpecialCount", a.SpecialCount, b.SpecialCount);
        v("SpecialList", a.SpecialList, b.SpecialList);
    }
};

struct PlayerCreateParam {
    uint64_t PlayerID = 0;  // role id
    int32_t PlayerLv = 0;
    int32_t AutoReliveNum = 0;
    int32_t ReliveNum = 0;
    std::vector<uint32_t> RandomSkillLib;
    HeroTalentData heroTalentData;

    template <class A, class B, class V>
    static void VisitFieldPairs(A& a, B& b, V&& v) {
        v("PlayerID", a.PlayerID, b.PlayerID);
        v("PlayerLv", a.PlayerLv, b.PlayerLv);
        v("AutoReliveNum", a.AutoReliveNum, b.AutoReliveNum);
        v("ReliveNum", a.ReliveNum, b.ReliveNum);
        v("RandomSkillLib", a.RandomSkillLib, b.RandomSkillLib);
        // The nested record is passed whole, so the visitor itself has to descend into it.
        v("heroTalentData", a.heroTalentData, b.heroTalentData);
    }
};

}  // namespace BattleCore
