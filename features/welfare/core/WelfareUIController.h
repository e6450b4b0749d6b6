#pragma once

// Opens the welfare windows on the welfare show events: the only listener of each. It checks nothing
// itself: whoever raises the event, and the windows, make the function and activity checks. The
// windows of features above the welfare centre are opened through the hooks their wiring sets; an
// unset hook opens nothing.

#include <cstdint>
#include <functional>

#include "core/events/EventArgTypes.h"
#include "features/welfare/core/WelfarePageTypes.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

// Each opens its window with the controller's modes and then fills it as the event asks.
struct WelfareWindowHooks {
    static inline std::function<void(uint32_t giftID, bool isAuto)> ShowTargetGiftUI;
    static inline std::function<void(DailyActCenterPageType type)> ShowDailyActCenterUI;
    static inline std::function<void()> ShowQuestionUI;
    static inline std::function<void(UpPoolPageType type)> ShowUpPoolUI;
    static inline std::function<void(UpPoolUpToParPageType type)> ShowUpPoolUpToParUI;
    static inline std::function<void()> ShowActRankUI;
    static inline std::function<void()> ShowSevenDayLoginPage;
};

class WelfareUIController : public IUiController {
public:
    void RegUIMessage() override;
    static void ShowWelfareUI(WelfareType type);
    static void ShowFirstChargeUI();
    static void OnShowFirstChargeUI(ResDef::FirstChargeType type);
    static void ShowTargetGiftUI(uint32_t giftID, bool isAuto);
    static void ShowSuperWelfareUI(SuperWelfarePageType type);
    static void ShowSuperWelfareWheelRuleUI();
    static void ShowDailyActCenterUI(DailyActCenterPageType type);
    static void ShowQuestionUI();
    static void ShowUpPoolUI(UpPoolPageType type);
    static void ShowUpPoolUpToParUI(UpPoolUpToParPageType type);
    static void ShowActRankUI();
    static void ShowHeroWelfareMainUI(HeroWelfarePageType type);
    static void ShowSevenDayLoginPage();
    static void ShowSuperWelfareNewUI(SuperWelfareNewPageType type);
};

}  // namespace KyvGame
