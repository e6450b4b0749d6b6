#pragma once

// Tests' rewarded adverts: the watch-advert activity open, then one advert type's configuration and
// the role's watches of it, pushed as the server pushes them. Only test programs include this.

#include <array>
#include <cstdint>

#include "config/schema/EventActivity.h"
#include "features/shop/ActivityDataMgr.h"
#include "features/shop/AdDataMgr.h"
#include "net/game/ProtoUtil.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/AchieveAdvert.h"
#include "protocol/schema/ActivityConsumeTurntable.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"

namespace KyvGame::AdvertTest {

struct Advert {
    int32_t type = 0;
    // Watches a day, and those used today.
    int32_t maxWatch = 3;
    int32_t watched = 0;
    // Server seconds of the last watch.
    uint32_t lastWatch = 0;
    // Seconds between two watches, and the cool-down after one.
    int32_t watchInterval = 0;
    uint32_t resetTime = 0;
    // What a watch gives (a draw pool, an amount), as the advert type reads it.
    std::array<int32_t, 3> booty = {};
};

// The three pushes in the order a login brings them: the activity table with the watch-advert
// activity running, the advert's configuration, the role's watches.
inline void Offer(const Advert& advert) {
    using net::netMacros;
    auto act = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_NOTIFY_ACTIVITY_OPEN_CONFIG);
    net::CSNotifyActivityOpenConfig& table = *act->Body->NotifyActivityOpenConfig();
    table.ActivityCount = 1;
    table.ActivityList[0].ActivityID = 1;
    table.ActivityList[0].ActivityType = static_cast<int32_t>(ResDef::ActivityType::ACTIVITY_TYPE_WATCH_AD);
    table.ActivityList[0].EndTime = 1800000000;
    ActivityDataMgr::Instance().OnActivityOpenConfig(CSMsgResult::NoError, act.get());

    auto cfg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_NOTIFY_AD_CONFIG_DATA);
    cfg->Body->NotifyAdConfigData()->AdTypeCount = 1;
    net::CSAdConfigDataEntry& c = cfg->Body->NotifyAdConfigData()->AdTypeConfigDataList[0];
    c.AdType = advert.type;
    c.MaxWatchNum = advert.maxWatch;
    c.WatchInterval = advert.watchInterval;
    c.ResetTime = advert.resetTime;
    for (size_t i = 0; i < advert.booty.size() && i < c.BootyParam.size(); ++i) c.BootyParam[i] = advert.booty[i];
    AdDataMgr::Instance().HandleNotifyAdConfigData(CSMsgResult::NoError, cfg.get());

    auto data = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_NOTIFY_AD_DATA);
    data->Body->NotifyAdData()->AdTypeCount = 1;
    net::CSAdTypeDataEntry& d = data->Body->NotifyAdData()->AdTypeDataList[0];
    d.AdType = advert.type;
    d.WatchNum = advert.watched;
    d.LastWatchTime = advert.lastWatch;
    AdDataMgr::Instance().HandleNotifyAdData(CSMsgResult::NoError, data.get());
}

// No advert and no activity left for the next test.
inline void ClearAdverts() {
    AdDataMgr::Instance().ResetForTests();
    ActivityDataMgr::Instance().OnRoleLogout();
}

}  // namespace KyvGame::AdvertTest
