#pragma once

// The equipment notification and the six equipment requests. Answers show a refusal's tip, a sound,
// the reward window or the tempering result; the state itself arrives with notification 16110.

#include <cstdint>
#include <vector>

#include "core/events/EventOwner.h"
#include "core/util/CSMsgResult.h"
#include "session/datacenter/DataCenterModule.h"

namespace net {
class CSPkg;
}

namespace KyvGame {

class EquipNetMgr : public DataCenterModule<EquipNetMgr>, public EventOwner {
public:
    static constexpr uint32_t kSoundWear = 430;
    static constexpr int32_t kCuiLianFailText = 21042785;
    static constexpr int32_t kLackJingTie = 17;
    static constexpr int32_t kLackGold = 2;

    // Registers 16110 (once) and starts the data module, which the module list does not name.
    void Init() override;
    // The data module's role state goes with the role.
    void OnRoleLogout() override;
    bool HoldsRoleData() const override;

    void EquipPosUpLevelReq(uint32_t profession, uint32_t equipPosType);
    void EquipPosUpCuilianLevelReq(uint32_t profession, uint32_t equipPosType);
    // At most 512 GIDs travel, the first ones in list order.
    void EquipDecomposeReq(const std::vector<uint32_t>& decomposeList);
    void EquipWearReq(uint32_t equipGID);
    void EquipOneKeyWearReq(int32_t profession);
    void EquipOneKeyUpPosLevelReq(int32_t profession);

    void NotifyEquipData(CSMsgResult result, const net::CSPkg* pkg);

private:
    bool m_registered = false;
};

}  // namespace KyvGame
