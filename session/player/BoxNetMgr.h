#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "core/util/CSMsgResult.h"
#include "protocol/schema/Result.h"
#include "session/datacenter/DataCenterModule.h"

namespace net {
class CSPkg;
}

namespace KyvGame {

// Award lists of booty ids fetched on demand and cached for the process (the server clears the cache
// with 4329), and the server's award notifications (4040): ordinary awards open the reward window at
// once, the level-up award waits for the level-up window.
class BoxNetMgr : public DataCenterModule<BoxNetMgr> {
public:
    BoxNetMgr();
    void Init() override;
    // The level-up award belongs to the role; the booty cache is the server's and stays.
    void OnRoleLogout() override;
    bool HoldsRoleData() const override { return isNeedShowLevelUpUI || m_lvUpBootyList->AwardItemCnt > 0; }

    // Null for id 0; the cached list; otherwise null, with a query sent (one per call until the answer).
    std::shared_ptr<net::CSBootyAwardList> GetBootyListByBootyID(uint32_t bootyID);
    void ReqQueryBootyCfg(uint32_t bootyID);

    void HandleQueryBootyCfgRes(CSMsgResult result, const net::CSPkg* pkg);
    void HandleNotifyBootyUpdate(CSMsgResult result, const net::CSPkg* pkg);
    void HandleNotifyBootyRes(CSMsgResult result, const net::CSPkg* pkg);

    bool isNeedShowLevelUpUI = false;
    const net::CSBootyAwardList& LvUpBootyList() const { return *m_lvUpBootyList; }
    size_t CachedCount() const { return m_boxBootyDic.size(); }

private:
    std::map<uint32_t, std::shared_ptr<net::CSBootyAwardList>> m_boxBootyDic;
    std::unique_ptr<net::CSBootyAwardList> m_lvUpBootyList;
};

}  // namespace KyvGame
