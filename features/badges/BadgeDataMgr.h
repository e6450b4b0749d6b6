#pragma once

// The client's copy of the player's badges: the badge worn on each hero type, the badges known from
// the bag, another player's worn badges, the pending recast schemes and the recasts done per quality.
// The server owns all of it: notification 4401 and the bag updates change it, nothing else.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "session/datacenter/DataCenterModule.h"
#include "session/player/GoodsInfo.h"

namespace net {
class CSHuiZhangDataNotify;
class CSHuiZhangDetail;
class CSHuiZhangEntry;
class CSPublicHuiZhangData;
}  // namespace net

namespace KyvGame {

// One badge instance as the badge screens and widgets see it.
struct BadgeParam {
    static constexpr size_t kAttrSlots = 3;
    static constexpr size_t kSkillSlots = 2;
    // 0 for a display-only badge kind and for a recast scheme.
    uint32_t ItemGID = 0;
    int32_t BadgeID = 0;
    std::array<int32_t, kAttrSlots> BaseAttrIDList{};
    std::array<int32_t, kSkillSlots> SkillIDList{};
    // The hero type (1 to 5) wearing it; 0 in the bag.
    int32_t wearHeroType = 0;
    bool IsLock = false;
    uint32_t FightValue = 0;
};
// Windows hold the stored objects; an in-place refresh keeps them current.
using BadgeParamPtr = std::shared_ptr<BadgeParam>;

struct BadgeRecastData {
    uint32_t ItemGid = 0;
    std::array<BadgeParamPtr, 2> BadgeParams;
};
using BadgeRecastDataPtr = std::shared_ptr<BadgeRecastData>;

class BadgeDataMgr : public DataCenterModule<BadgeDataMgr> {
public:
    static constexpr int32_t kFuncBadge = 707;
    static constexpr int32_t kMaxHeroType = 5;
    // The badge's child under a hero type's node of RedEquip.
    static constexpr uint64_t kRedBadge = 2;

    // Subscribes to the function-open changes (once per process).
    void Init() override;
    void OnRoleLogout() override;
    bool HoldsRoleData() const override;

    void UpdateBadgeData(const net::CSHuiZhangDataNotify& notify);
    void UpdateBagBadgeData(uint32_t itemGID);
    // The same for the badges of one bag change, the red dots worked out once for all of them. A GID
    // the bag no longer holds drops its record, so the records never outgrow the bag.
    void UpdateBagBadgeData(const std::vector<uint32_t>& itemGIDs);
    void UpdateOtherPlayerBadgeData(const net::CSPublicHuiZhangData& data);
    // Bag records held (tests: what bag changes can make the manager keep).
    size_t BagRecordCount() const { return m_badgeInBagData.size(); }

    BadgeParamPtr GetBadgeByHeroType(int32_t heroType) const;
    BadgeParamPtr GetOtherPlayerBadgeByHeroType(int32_t heroType) const;
    std::vector<BadgeParamPtr> GetAllWearBadge() const;
    // The worn record, else the bag record (made from the bag item when none exists yet), else null.
    BadgeParamPtr GetBadgeParamByItemGID(uint32_t itemGID);
    // A new display-only badge of the kind; null without a badge row.
    BadgeParamPtr GetBadgeParamByItemID(int32_t itemID) const;
    BadgeRecastDataPtr GetBadgeRecastData(uint32_t itemGid) const;
    void DeleteRecastData(uint32_t itemGid);
    // The bag items of goods type 6 that are not worn.
    std::vector<GoodsInfoPtr> GetAllBagBadge() const;
    bool CheckBadgeIsWear(uint32_t itemGID) const;
    int32_t GetBadgeRecastCnt(int32_t quality) const;
    void UpdateRedState();

    static void CopyDataToBadgeParam(uint32_t itemGID, BadgeParam& param, const net::CSHuiZhangDetail& detail);

private:
    void RecomputeHero(int32_t heroType) const;
    // The bag record of an item, refreshed in place.
    bool StoreBagRecord(const GoodsInfo& item);

    std::map<int32_t, BadgeParamPtr> m_badgeNotifyData;
    std::map<uint32_t, BadgeParamPtr> m_badgeInBagData;
    std::map<int32_t, BadgeParamPtr> m_badgeOtherPlayerNotifyData;
    std::map<uint32_t, BadgeRecastDataPtr> m_badgeRecastDict;
    std::map<int32_t, int32_t> m_badgeQualityRecastCntDic;
    bool m_inited = false;
};

}  // namespace KyvGame
