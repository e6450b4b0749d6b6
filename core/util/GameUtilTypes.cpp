/*
 * Ties each inspector class to the type string that a template's component entry names.
 */
#include "core/util/GameUtilTypes.h"

#include "engine/Fields.h"

namespace KyvGame {

void RegisterGameUtilTypes() {
    Engine::RegisterType<TransformInspector>("KyvGame.TransformInspector");
    Engine::RegisterType<RectTransformInspector>("KyvGame.RectTransformInspector");
}

}  // namespace KyvGame
