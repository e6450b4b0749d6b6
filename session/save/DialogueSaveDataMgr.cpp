/*
 * Decides whether a level's dialogue may play by looking for the level in the stored play list,
 * and adds a level to that list, saving at once so that the next check sees it even after a
 * restart.
 */
#include "session/save/DialogueSaveDataMgr.h"

#include <algorithm>

#include "config/schema/Chapter.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"

namespace KyvGame {

DialogueSaveData& DialogueSaveDataMgr::Record() { return ClientSaveData::Instance().GetSaveData<DialogueSaveData>(); }

bool DialogueSaveDataMgr::CheckCanPlayDialogue(const ResDef::LevelBaseConfig& levelConfig) const {
    // A nonzero flag answers before the record is looked up.
    if (levelConfig.DialogueCanRePlay != 0) return true;
    const auto& list = Record().PlayList;
    return std::find(list.begin(), list.end(), levelConfig.LevelID) == list.end();
}

void DialogueSaveDataMgr::SaveDialogue(uint32_t levelID) {
    DialogueSaveData& record = Record();
    record.PlayList.push_back(levelID);
    record.Save();
}

}  // namespace KyvGame
