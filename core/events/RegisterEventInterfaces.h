#pragma once

namespace KyvGame {

class DEventMgr;

// Create one sender per event interface of their group, each given the manager's dispatcher, and
// register it. Their bodies come from the event interface schema.
struct RegisterEventInterface_Logic {
    static void Register(DEventMgr& mgr);
};

struct RegisterEventInterface_UI {
    static void Register(DEventMgr& mgr);
};

}  // namespace KyvGame
