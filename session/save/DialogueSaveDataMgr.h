#pragma once

#include <cstdint>

#include "core/app/Singleton.h"

namespace ResDef {
class LevelBaseConfig;
}

namespace KyvGame {

class DialogueSaveData;

// The level dialogues already played, saved per device.
class DialogueSaveDataMgr : public Singleton<DialogueSaveDataMgr> {
public:
    // True for a dialogue that may replay, or one whose level is not listed yet.
    bool CheckCanPlayDialogue(const ResDef::LevelBaseConfig& levelConfig) const;
    // Appends (a level may be listed twice) and saves.
    void SaveDialogue(uint32_t levelID);

private:
    // Looked up on each use, so the manager never holds a forgotten record.
    static DialogueSaveData& Record();
};

}  // namespace KyvGame
