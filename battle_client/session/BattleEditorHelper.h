#pragma once

// Entry points for editor tooling: replay a record file and the session's file-driven GM inputs.

#include <cstdint>
#include <string>

#include "battle_client/session/BattleSys.h"

namespace KyvGame {

class BattleEditorHelper {
public:
    // 0 when the replay started, else the check result that refused the file.
    static int32_t VisitBattle(const std::string& filePath) { return BattleSys::Instance().StartVisitLevel(filePath); }
    static bool ChangeDefaultChessboard(const std::string& filePath) {
        return BattleSys::Instance().ChangeDefaultChessboard(filePath);
    }
    static bool AddSeveralGMCommandAtOneTime(const std::string& filePath) {
        return BattleSys::Instance().AddSeveralGMCommandAtOneTime(filePath);
    }
};

}  // namespace KyvGame
