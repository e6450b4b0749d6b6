#pragma once

// The summon tests' adverts: the watch-advert activity open, and one advert type that draws in a pool.

#include <cstdint>

#include "config/schema/EventActivity.h"
#include "features/shop/ActivityDataMgr.h"
#include "features/shop/AdDataMgr.h"
#include "net/game/ProtoUtil.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/catalogue.h"

namespace KyvGame::SummonTest {

// The advert of `adType` draws in `pool`; `watched` of 3 watches used, the last at `lastWatch`, each
// cooling down for `resetTime` seconds.
inline void Advert(int32_t adType, uint32_t pool, int32_t watched, uint32_t lastWatch, uint32_t resetTime) {
    auto act = ProtoUtil::BuildCSMsg(net::netMacros::CS_CMD_NOTIFY_ACTIVITY_OPEN_CONFIG);
    net::CSNotifyActivityOpenConfig& table = *act->Body->NotifyActivityOpenConfig();
    table.ActivityCount = 1;
    table.ActivityList[0].ActivityID = 1;
    table.ActivityList[0].ActivityType = static_cast<int32_t>(ResDef::ActivityType::ACTIVITY_TYPE_WATCH_AD);
    table.ActivityList[0].EndTime = 1800000000;
    ActivityDataMgr::Instance().OnActivityOpenConfig(CSMsgResult::NoError, act.get());
    auto cfg = ProtoUtil::BuildCSMsg(net::netMacros::CS_CMD_NOTIFY_AD_CONFIG_DATA);
    cfg->Body->NotifyAdConfigData()->AdTypeCount = 1;
    net::CSAdConfigDataEntry& c = cfg->Body->NotifyAdConfigData()->AdTypeConfigDataList[0];
    c.AdType = adType;
    c.MaxWatchNum = 3;
    c.ResetTime = resetTime;
    c.BootyParam[0] = static_cast<int32_t>(pool);
    AdDataMgr::Instance().HandleNotifyAdConfigData(CSMsgResult::NoError, cfg.get());
    auto data = ProtoUtil::BuildCSMsg(net::netMacros::CS_CMD_NOTIFY_AD_DATA);
    data->Body->NotifyAdData()->AdTypeCount = 1;
    net::CSAdTypeDataEntry& d = data->Body->NotifyAdData()->AdTypeDataList[0];
    d.AdType = adType;
    d.WatchNum = watched;
    d.LastWatchTime = lastWatch;
    AdDataMgr::Instance().HandleNotifyAdData(CSMsgResult::NoError, data.get());
}

// No advert and no activity left for the next test.
inline void ClearAdverts() {
    AdDataMgr::Instance().ResetForTests();
    ActivityDataMgr::Instance().OnRoleLogout();
}

}  // namespace KyvGame::SummonTest
