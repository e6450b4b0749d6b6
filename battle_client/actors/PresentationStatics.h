#pragma once

// What the battle presentation keeps for the whole process (the gliding binders, the floating HP
// bars' root), in one object that is reset when a battle is left, so each battle and each test starts
// clean.

#include <cstddef>
#include <vector>

#include "engine/Object.h"
#include "engine/SceneObject.h"

namespace WukGame {
class IEntityTransformBinder;
}

namespace KyvGame {

struct PresentationStatics {
    // The gliding binders in insertion order; a removed one leaves an empty entry until the pass ends.
    std::vector<WukGame::IEntityTransformBinder*> m_listBinder;
    std::vector<WukGame::IEntityTransformBinder*> m_listToDel;
    bool m_inBinderPass = false;
    // The class-wide root of the floating HP bars.
    Engine::Ref<Engine::Transform> m_hpBarRoot;

    static PresentationStatics& Get();
    // Leaving a battle: binders still gliding leave the pool (their owners keep them).
    static void Reset();
};

}  // namespace KyvGame
