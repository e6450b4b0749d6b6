/*
 * Serves rows from five activity tables by id: the constructor gives each dictionary the field
 * that keys it, and each getter is a single look-up in its own dictionary. The activity table has
 * an unsigned key, while the four resource tables have signed keys, so their getters cast the
 * argument first.
 */
#include "config/mgr/ActivityExtraCfgMgr.h"

#include "config/mgr/ConfigMgrUtil.h"

namespace KyvGame {

using namespace ResDef;

ActivityExtraCfgMgr::ActivityExtraCfgMgr() {
    m_upActivityResConfigDic.Init([](const UpActivityResConfig& r) { return r.ActivityID; });
    m_dicLoginActRescIds.Init([](const LoginActResConfig& r) { return r.ActResID; });
    m_dicLianXuActRescIds.Init([](const LianXuChargeResConfig& r) { return r.ActResID; });
    m_dicStarUpActRescIds.Init([](const StarUpRewardResConfig& r) { return r.ActResID; });
    m_dicSaleGiftResIds.Init([](const SaleGiftResConfig& r) { return r.ActResID; });
}

const UpActivityResConfig* ActivityExtraCfgMgr::GetUpActivityResConfig(uint32_t activityId) {
    return ConfigMgrUtil::Get(m_upActivityResConfigDic, activityId);
}

const LoginActResConfig* ActivityExtraCfgMgr::GetLoginActResCfg(uint32_t actResrcId) {
    // An argument of 4294967294 becomes key -2 here, which is how a row with a negative ActResID
    // is reached through an unsigned parameter.
    return ConfigMgrUtil::Get(m_dicLoginActRescIds, static_cast<int32_t>(actResrcId));
}

const LianXuChargeResConfig* ActivityExtraCfgMgr::GetLianXuActResCfg(uint32_t actResrcId) {
    return ConfigMgrUtil::Get(m_dicLianXuActRescIds, static_cast<int32_t>(actResrcId));
}

const StarUpRewardResConfig* ActivityExtraCfgMgr::GetStarUpRewardActResCfg(uint32_t actResrcId) {
    return ConfigMgrUtil::Get(m_dicStarUpActRescIds, static_cast<int32_t>(actResrcId));
}

const SaleGiftResConfig* ActivityExtraCfgMgr::GetSaleGiftActResCfg(uint32_t actResrcId) {
    return ConfigMgrUtil::Get(m_dicSaleGiftResIds, static_cast<int32_t>(actResrcId));
}

}  // namespace KyvGame
