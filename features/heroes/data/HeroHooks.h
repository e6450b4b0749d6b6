#pragma once

// What the hero feature asks of the features that feed a hero or that heroes lead to (equipment,
// badges, treasures, pills, skins, talents, official rank, the picture book and atlas, the battle,
// audio). Each owner fills its hooks from app/ when it is built; until then a hook answers as if its
// feature had nothing: no bonus, no skin, no entry, no red dot, no battle running.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "session/player/ClientAttrImpact.h"

namespace net {
class CSHeroData;
}

namespace KyvGame {

// One equipped slot of a profession.
struct HeroEquipSlot {
    uint32_t EquipID = 0;
    int32_t PosLevel = 0;
    int32_t PosCuiLianLevel = 0;
    std::vector<int32_t> ExtraAttrIDList;
};

// A master row of the equipment: the level it belongs to and its bonuses.
struct HeroEquipMasterRow {
    uint32_t GrowLevel = 0;
    std::vector<ActorAttrImpactData> AttrDataList;
};

// One treasure of the player as the treasure data keeps it.
struct HeroFaBaoEntry {
    uint32_t FaBaoID = 0;
    uint16_t Star = 0;
    uint16_t Level = 0;
    bool IsActive = false;
};

struct HeroHooks {
    using Impacts = std::vector<ActorAttrImpactData>;

    // Talents learned (every normal and special talent's impacts); pills eaten (one summed impact per
    // data type, in the pill data's order); official rank of the player (the current rank row).
    static inline std::function<Impacts()> TalentAttrs;
    static inline std::function<Impacts()> DanYaoAttrs;
    static inline std::function<Impacts()> OfficerAttrs;
    // The picture atlas bonus of the heroes in the fight plan.
    static inline std::function<Impacts()> DrawAtlasAttrs;

    // Skins: the skin worn for a hero id (0: none), the bonuses of every skin owned for heroes of a
    // profession, and the card and head pictures of a skin (none without its row).
    static inline std::function<uint32_t(uint32_t heroId)> WearingSkinId;
    static inline std::function<Impacts(uint32_t professionId)> OwnedSkinAttrs;
    static inline std::function<std::optional<std::string>(uint32_t heroId, uint32_t skinId)> SkinCardPic;
    static inline std::function<std::optional<std::string>(uint32_t heroId, uint32_t skinId)> SkinHeadPic;

    // Equipment of a profession: slot 1 to 4 (none when empty), the base attribute of an equipment (none
    // without a row; an empty attribute keeps data type 0), its extra attribute (none without a row or
    // attribute), the slot-level and tempering ratios (none without a
    // row), the master level (type 1 quality, 2 enhancement, 3 tempering) and the master row.
    static inline std::function<std::optional<HeroEquipSlot>(uint32_t professionId, int32_t slot)> EquipSlot;
    static inline std::function<std::optional<ActorAttrImpactData>(uint32_t equipId)> EquipBaseAttr;
    static inline std::function<std::optional<ActorAttrImpactData>(int32_t extraAttrId)> EquipExtraAttr;
    static inline std::function<std::optional<float>(int32_t posLevel)> EquipPosLevelRatio;
    static inline std::function<std::optional<float>(int32_t cuiLianLevel)> EquipCuiLianRatio;
    static inline std::function<int32_t(int32_t masterType, uint32_t professionId)> EquipMasterLevel;
    static inline std::function<std::optional<HeroEquipMasterRow>(int32_t masterType, int32_t level)> EquipMasterRow;
    // The equipment red dots: of every profession, and of one (recomputed and returned).
    static inline std::function<void()> UpdateEquipRedState;
    static inline std::function<bool(uint32_t professionId)> UpdateProfessionEquipRed;

    // Badges: the attribute ids of the badge worn for a profession (none without one) and one id's
    // attribute (none without its row).
    static inline std::function<std::optional<std::vector<int32_t>>(uint32_t professionId)> BadgeAttrIds;
    static inline std::function<std::optional<ActorAttrImpactData>(int32_t badgeAttrId)> BadgeAttr;

    // Treasures of a profession and the player's treasure suits.
    static inline std::function<std::vector<HeroFaBaoEntry>(uint32_t professionId)> FaBaoEntries;
    static inline std::function<std::vector<uint32_t>()> FaBaoSuitIds;

    // The picture book: the highest star collected of a hero (0 without an entry); a hero record's
    // collection entries handed over, after which the atlas refreshes its red dot.
    static inline std::function<uint32_t(uint32_t heroId)> TuJianMaxStar;
    static inline std::function<void(const net::CSHeroData& data)> UpdatePictureBook;

    // The battle: whether one runs now.
    static inline std::function<bool()> IsInBattle;
    // A UI sound (a SysEffectSoundID).
    static inline std::function<void(uint32_t soundId)> PlayUISound;

    // Empties every hook (tests).
    static void Reset();
};

}  // namespace KyvGame
