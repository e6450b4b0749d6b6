#pragma once

// The idle tour: the last tour notification (booty piling up since a start time, the hourly yields,
// the quick tours used and granted) and the quick-tour red dot kept per device; the notification and
// the two draw requests. The server computes every reward.

#include <cstdint>
#include <memory>
#include <string>

#include "core/events/EventOwner.h"
#include "core/util/CSMsgResult.h"
#include "session/datacenter/DataCenterModule.h"

namespace net {
class CSPkg;
class CSBootyAwardList;
class CSNotifyTourData;
}  // namespace net

namespace KyvGame {

class TourDataMgr : public DataCenterModule<TourDataMgr> {
public:
    static constexpr int32_t kFuncTour = 334;

    TourDataMgr();
    ~TourDataMgr() override;
    void OnRoleLogout() override;
    bool HoldsRoleData() const override;

    uint32_t TourStarTimestamp() const { return m_tourStarTimestamp; }
    uint32_t GetTourStartTimestamp() const { return m_tourStarTimestamp; }
    int32_t QuickTourCnt() const { return m_quickTourCnt; }
    int32_t ExternQuickTourCnt() const { return m_externQuickTourCnt; }
    // Null before the first notification.
    const net::CSBootyAwardList* GetHangTourAwardInfo() const { return m_awardItemData.get(); }
    const net::CSBootyAwardList* BaseTourBooty() const { return m_baseTourBooty.get(); }
    int32_t GetBaseTourBootyValueByAwardItemType(int32_t type) const;
    bool HasHangTourAward() const;
    bool IsShowFastTourRedDot();
    bool IsEnoughFastTourTili() const;
    static int32_t GetFastTourTiliCount() { return 0; }
    // Same day of server time, days in whole 86,400-second steps.
    static bool IsToday(uint64_t time);
    void RefreshTourData(const net::CSNotifyTourData& notify);
    void RefreshRedNode();

private:
    std::unique_ptr<net::CSBootyAwardList> m_awardItemData;
    uint32_t m_tourStarTimestamp = 0;
    int32_t m_quickTourCnt = 0;
    int32_t m_externQuickTourCnt = 0;
    std::unique_ptr<net::CSBootyAwardList> m_baseTourBooty;
};

class TourNetMgr : public DataCenterModule<TourNetMgr>, public EventOwner {
public:
    void Init() override;

    void NotifyTourData(CSMsgResult result, const net::CSPkg* pkg);
    void DrawHangTourBootyReq();
    void DrawQuickTourBootyReq();

private:
    bool m_registered = false;
};

}  // namespace KyvGame
