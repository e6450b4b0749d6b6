#pragma once

// The badge requests and notification 4401. Answers show a refusal's tip, a success tip or the reward
// window; the badge state itself arrives with 4401 and the bag updates (a kept scheme also drops the
// pending recast at once).

#include <cstdint>
#include <vector>

#include "core/util/CSMsgResult.h"
#include "session/datacenter/DataCenterModule.h"

namespace net {
class CSPkg;
}  // namespace net

namespace KyvGame {

class BadgeNetMgr : public DataCenterModule<BadgeNetMgr> {
public:
    static constexpr int32_t kTextRecastDone = 21042902;
    static constexpr int32_t kTextSchemeKept = 21042901;
    static constexpr size_t kMaxDecompose = 256;

    // Registers the notification handler (once per process) and starts the badge data.
    void Init() override;
    // The badge data belongs to the role: it goes with it.
    void OnRoleLogout() override;
    bool HoldsRoleData() const override;

    void WearHuiZhangReq(uint32_t heroType, uint32_t itemGID);
    void UnWearHuiZhangReq(uint32_t ItemGID);
    void SwapHuiZhangReq(uint32_t heroType1, uint32_t heroType2);
    void RecastBadgeReq(uint32_t itemGid);
    void RecastBadgeConfirmReq(uint32_t itemGid, int32_t index);
    // The first 256 GIDs travel.
    void DecomposeBadgeReq(const std::vector<uint32_t>& gidLst);
    void BadgeLockReq(uint32_t itemGID);
    void BadgeUnLockReq(uint32_t itemGID);
    void BadgeItemComposeReq(int32_t itemID);

    void NotifyHuiZhangData(CSMsgResult result, const net::CSPkg* pkg);

private:
    bool m_registered = false;
};

}  // namespace KyvGame
