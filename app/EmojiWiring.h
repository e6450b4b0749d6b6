#pragma once

namespace KyvGame {

// The emoji's share of the client: the player data's emoji hooks, the emoji table for the reward
// widgets and the profile, the emoji page's tab in the hero window and its sound.
struct EmojiWiring {
    static void Install();
};

}  // namespace KyvGame
