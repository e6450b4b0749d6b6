#pragma once

namespace KyvGame {

// Fills the hooks of lower layers that the equipment and the pills answer: the hero attribute sources
// and red dots, the hero page's equipment tab, the bag's equipment cells, the equipment reward face,
// another player's equipment, the decompose jump and the pill red dot after login.
struct EquipHookAnswers {
    static void Install();
};

}  // namespace KyvGame
