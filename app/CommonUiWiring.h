#pragma once

namespace KyvGame {

// Fills the hooks the session and the login screens leave for the common displays: the spending
// question, the sprite and currency look-ups, the reward clicks; and sets up the rich text's sprite
// tool.
struct CommonUiWiring {
    static void Install();
};

}  // namespace KyvGame
