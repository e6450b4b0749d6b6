#pragma once

// The daily activity centre: one tab per open daily purchase or charge page (new gifts, daily /
// weekly / monthly gifts, special offers, consecutive charge, consumption rewards, total recharge,
// main-level gifts) over the page, with the gold and diamond bar; and its controller, which opens it
// (and the activity rank window) on the welfare events.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/events/EventArgTypes.h"
#include "engine/ui/ScrollRect.h"
#include "ui/framework/SwitchPageMgr.h"
#include "ui/framework/UISys.h"
#include "ui/framework/UIWindow.h"

namespace KyvGame {

enum class DailyActCenterPageType : int32_t {
    None = 0,
    NewGift = 1,
    Gift = 2,
    DailyTeHui = 3,
    LianXuGift = 4,
    ConsumeGift = 5,
    TotalRecharge = 6,
    ChaoZhiYouHui = 7,
    MainLevelGift = 8,
    Max = 9,
};

enum class LevelLimitGiftType : int32_t { None = 0, Daily = 1, Weekly = 2, Monthly = 3 };

class CurrencyDisplayBlock;

class DailyActCenterTabItem : public SwitchTabItem {};

class DailyActCenterUI : public UIWindow {
public:
    static constexpr int32_t kTextGiftTab = 21042661;
    static constexpr uint32_t kSoundActivity = 255;

    bool IsFullScreen() const override { return true; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;

    void SwitchPage(DailyActCenterPageType type);
    void ShowDayGift(LevelLimitGiftType type);
    void OnClickCloseBtn() { Close(); }
    static bool CheckPageOpen(int32_t funcType, int32_t activityType, DailyActCenterPageType page);

    SwitchPageMgr* PageMgr() const { return m_switchPageMgr.get(); }
    const std::vector<DailyActCenterPageType>& CurShowTypes() const { return m_curShowTypes; }
    DailyActCenterPageType TargetPageType() const { return m_targetPageType; }

    Engine::Ref<Engine::Transform> m_rectContent, m_rectTabViewpoint, m_rectTabContent, m_tfActivityNodeContent;
    Engine::Ref<Engine::ScrollRect> m_scrollTab;
    Engine::Ref<Engine::SceneObject> m_itemTab;
    Engine::Ref<Engine::Button> m_btnClose;

private:
    void CreateTabByType(DailyActCenterPageType type);
    void OnUpdateMainLevelGift();

    std::unique_ptr<SwitchPageMgr> m_switchPageMgr;
    DailyActCenterPageType m_targetPageType = DailyActCenterPageType::None;
    std::vector<DailyActCenterPageType> m_curShowTypes;
    CurrencyDisplayBlock* m_currencyDisplayBlock = nullptr;
};

// Opens the centre (then shows the asked page) and the activity rank window; the welfare controller
// calls them on their events.
class DailyActCenterUIController {
public:
    static void ShowDailyActCenterUI(DailyActCenterPageType type);
    static void ShowActRankUI();
};

}  // namespace KyvGame
