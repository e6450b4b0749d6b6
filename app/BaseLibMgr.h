#pragma once

namespace KyvGame {

// The service registration of the framework and the game.
class BaseLibMgr {
public:
    // The engine log sink at level 31 and every service implementation, once per process (the client's
    // InstallServices); later calls register nothing new.
    static void InitLib();
    // For editor tools outside play mode: the log sink at level 31 and the built-in resources alone as
    // the resource service (no cache, pool or bundles). No once-only flag.
    static void InitLibForEditorNotRun();
};

}  // namespace KyvGame
