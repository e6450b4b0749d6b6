#pragma once

namespace KyvGame {

// The item widgets' and popups' seams: the windows a reward click, an item check and the common
// controller open, the inventory's controller, and the windows other features open by name.
struct ItemWidgetWiring {
    static void Install();
};

}  // namespace KyvGame
