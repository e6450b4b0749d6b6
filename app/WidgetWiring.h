#pragma once

namespace KyvGame {

// The shared widgets' seams: the reward popup's item icon, and the hooks of the widgets and dialogs
// that layers of this build answer.
class EventOwner;

struct WidgetWiring {
    static void Install();
    // At each start of the game logic (the event bus starts empty): a name's detail opens the player
    // detail window, as the chat system will once it is built.
    static void AddListeners(EventOwner* owner);
};

}  // namespace KyvGame
