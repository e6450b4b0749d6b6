#pragma once

#include <string>
#include <vector>

namespace KyvGame {

// The battle screens in the client: the battle UI controller, the hooks they need of the shop and the
// guide, the run's battle stages (battle, battle end, result, back on main) and the headless player's
// part in a battle.
struct BattleScreensWiring {
    static void Install();
    static std::vector<std::string> DefaultHooks();
    // One look of the headless player at a battle: places heroes, picks offers in the skill-pick
    // window, pauses once, closes the result. True while it is busy with the battle.
    static bool PlayStep();
    static void ResetPlayer();
    // Before another battle of the same run: its result is looked at and closed again.
    static void NextFight();
    // Whether the player gave the current battle up (confirmed its end from the pause window), and why.
    static bool GaveUp();
    static const std::string& GaveUpFor();
    // Why a battle this far into its time is given up: once it passed its level's own time limit (the
    // level table's, none when 0); empty while it is played on.
    static std::string GiveUpReason(float battleTime, float timeLimit);
    // Where on the field the player holds its finger to aim the captain at a monster: the monster's
    // own place, unless that is the field's origin, which the battle reads as a touch that takes the
    // aim away; then a little past the monster on the line from the captain (x and z of the field).
    struct FieldPoint {
        float x = 0, z = 0;
    };
    static FieldPoint AimPoint(FieldPoint captain, FieldPoint monster);
    // The battle windows the main screen reaches (the skills book), opened once each.
    static bool TourStep();
    // Run every frame: notes where the battle stood when its end was first sent (a battle given up
    // runs on until the server answers, over as many frames as the answer takes), so what the run
    // says of the end does not depend on the latency. True in the frame it is noted.
    static bool NoteBattleEnd();
};

}  // namespace KyvGame
