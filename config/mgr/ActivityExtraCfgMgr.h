#pragma once

#include <cstdint>

#include "config/ResDictionary.h"
#include "config/schema/ActivityRes.h"
#include "core/app/Singleton.h"

namespace KyvGame {

// The art of the rate-up event's pages by the resource id of the server's activity config, and the
// event window's title by activity id. Misses log the table's miss line and give null; a resource id
// is the signed key with the same 32 bits.
class ActivityExtraCfgMgr : public Singleton<ActivityExtraCfgMgr> {
public:
    ActivityExtraCfgMgr();

    const ResDef::UpActivityResConfig* GetUpActivityResConfig(uint32_t activityId);
    const ResDef::LoginActResConfig* GetLoginActResCfg(uint32_t actResrcId);
    const ResDef::LianXuChargeResConfig* GetLianXuActResCfg(uint32_t actResrcId);
    const ResDef::StarUpRewardResConfig* GetStarUpRewardActResCfg(uint32_t actResrcId);
    const ResDef::SaleGiftResConfig* GetSaleGiftActResCfg(uint32_t actResrcId);

private:
    ResDictionary<uint32_t, ResDef::UpActivityResConfig> m_upActivityResConfigDic;
    ResDictionary<int32_t, ResDef::LoginActResConfig> m_dicLoginActRescIds;
    ResDictionary<int32_t, ResDef::LianXuChargeResConfig> m_dicLianXuActRescIds;
    ResDictionary<int32_t, ResDef::StarUpRewardResConfig> m_dicStarUpActRescIds;
    ResDictionary<int32_t, ResDef::SaleGiftResConfig> m_dicSaleGiftResIds;
};

}  // namespace KyvGame
