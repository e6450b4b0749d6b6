#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/render/RgbaImage.h"

namespace KyvGame {

class GameActor;

// The battle world as the battle camera sees it, drawn plainly for a picture of the screen (the HUD's
// canvases go over it): the ground, the scrolling map's strips as bands with their names, every actor
// as a shape (a disc for a hero, a square for a monster) with its name and its HP bar,
// bullets and live effects as small marks, and drops; actors outside the view wait at its edge. Nothing in
// the battle changes.
namespace BattlePicture {

// False, drawing nothing, when no battle has actors.
bool Draw(Engine::RgbaImage& target);

// A number or word floating over the field (the damage numbers), at its place in the world.
struct FloatingText {
    Engine::Vector3 at;
    std::string text;
    Engine::Color colour;
};
// Draws the texts centred where the battle camera sees them, each with a halo; nothing without a battle.
void DrawFloatingTexts(Engine::RgbaImage& target, const std::vector<FloatingText>& texts);

// Where an actor's shape and HP bar lie on the picture (for checking a picture).
struct ActorMark {
    uint32_t actorId = 0;
    float x = 0, y = 0;  // the actor's foot on the picture
    float radius = 0;    // the shape's, standing on the foot
    int barX0 = 0, barY0 = 0, barX1 = 0, barY1 = 0;
    float hpRatio = 0;
    // Outside the camera's view: drawn smaller at the picture's edge, nearest where it stands, with a
    // tick on the edge; x, y are then that place.
    bool offView = false;
};
// The name an actor is drawn with: a hero's or monster's name in its table, else the actor's own
// name, else "#" and its config id.
std::string ActorLabel(const GameActor& actor);

// The actors' marks as Draw places them now.
std::vector<ActorMark> ActorMarks(const Engine::RgbaImage& target);

}  // namespace BattlePicture

}  // namespace KyvGame
