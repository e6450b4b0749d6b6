#pragma once

// The actor helpers' answers from the battle presentation: actor look-ups through the actor
// manager, and UI effects on a model's dummy points.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "session/player/ActorHelper.h"

namespace KyvGame {

class ActorHelperImp {
public:
    // Fills ActorHelperHooks.
    static void Install();

    static std::optional<uint64_t> HeroActorOwnerRoleId(uint32_t actorId);
    static ActorResKind ResKindOf(const GameActor& actor);
    // Unit scale, no rotation, at localPosition; null when the effect cannot be made.
    static UIEffectGoPtr CreateEffect(Engine::Transform* dummyPointTf, const Engine::Vector3& localPosition,
                                      const std::string& effPath, float effScale, int32_t layer, int32_t sortingLayer);
    // One effect per row with a path, at its dummy point (goParent itself when the row names none or
    // an unknown one), scaled by Scale / 60.
    static std::optional<std::vector<UIEffectGoPtr>> CreateFashionKindEffectByEffID(Engine::SceneObject* goParent,
                                                                                    uint32_t effectID, int32_t layer,
                                                                                    GoDummyPoint* goDummyPoint);
};

}  // namespace KyvGame
