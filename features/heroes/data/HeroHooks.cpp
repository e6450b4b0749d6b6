/*
 * Empties the hooks, which are static and so shared by the whole process, letting a test start
 * without callables set by an earlier one.
 */
#include "features/heroes/data/HeroHooks.h"

namespace KyvGame {

// Assigning null also destroys the stored callable with its captures. A new hook needs its line
// here, or it would survive the reset.
void HeroHooks::Reset() {
    TalentAttrs = nullptr;
    DanYaoAttrs = nullptr;
    OfficerAttrs = nullptr;
    DrawAtlasAttrs = nullptr;
    WearingSkinId = nullptr;
    OwnedSkinAttrs = nullptr;
    SkinCardPic = nullptr;
    SkinHeadPic = nullptr;
    EquipSlot = nullptr;
    EquipBaseAttr = nullptr;
    EquipExtraAttr = nullptr;
    EquipPosLevelRatio = nullptr;
    EquipCuiLianRatio = nullptr;
    EquipMasterLevel = nullptr;
    EquipMasterRow = nullptr;
    UpdateEquipRedState = nullptr;
    UpdateProfessionEquipRed = nullptr;
    BadgeAttrIds = nullptr;
    BadgeAttr = nullptr;
    FaBaoEntries = nullptr;
    FaBaoSuitIds = nullptr;
    TuJianMaxStar = nullptr;
    UpdatePictureBook = nullptr;
    IsInBattle = nullptr;
    PlayUISound = nullptr;
}

}  // namespace KyvGame
