#pragma once

// The level tables behind the player's chapter records, as app/ wires them: a role made after this
// has a record for every level.

#include "battle_client/session/LevelCfgMgr.h"
#include "session/player/PlayerDataHooks.h"

namespace KyvGame::StagesTest {

inline void InstallLevelRecordHooks() {
    PlayerDataHooks::GetDiffcultAllLevelCfgs = [](int32_t difficult) { return LevelCfgMgr::Instance().GetDiffcultAllLevelCfgs(difficult); };
    PlayerDataHooks::GetChapterType = [](int32_t levelId) { return LevelCfgMgr::Instance().GetChapterType(static_cast<uint32_t>(levelId)); };
    PlayerDataHooks::GetDiffcultAllChapterCfgs = [](int32_t difficult, int32_t chapterType) {
        return LevelCfgMgr::Instance().GetDiffcultAllChapterCfgs(difficult, chapterType);
    };
}

}  // namespace KyvGame::StagesTest
