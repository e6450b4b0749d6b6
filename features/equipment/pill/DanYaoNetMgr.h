#pragma once

// The pill notification 13210 and the two use requests; answers show a refusal's tip only, the new
// counts arrive with the notification.

#include <cstdint>

#include "core/util/CSMsgResult.h"
#include "session/datacenter/DataCenterModule.h"

namespace net {
class CSPkg;
}

namespace KyvGame {

class DanYaoNetMgr : public DataCenterModule<DanYaoNetMgr> {
public:
    void Init() override;
    void DanYaoUseItemReq(uint32_t danYaoItemId, int32_t count);
    void DanYaoUseAllReq();
    void NotifyDanYaoUseData(CSMsgResult result, const net::CSPkg* pkg);

private:
    bool m_registered = false;
};

}  // namespace KyvGame
