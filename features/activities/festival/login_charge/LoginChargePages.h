#pragma once

// The seven-day login window: seven day slots, each with its login reward and claim button, and a
// showcase of the next reward not yet taken; and the controller that opens it. The total recharge
// page of the daily activity centre: the recharge tiers with their progress, claim and go-to-charge
// buttons and the countdown to the activity's end.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/app/GameTimer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/activities/festival/HolidayFestCommon.h"
#include "protocol/schema/DailyChargeGrowFund.h"
#include "ui/framework/SwitchPageMgr.h"
#include "ui/framework/UISys.h"
#include "ui/framework/UIWindow.h"

namespace net {
class CSLoginActCfgEntry;
class CSActResourceCfgEntry;
class CSCumuChargeActEntry;
}  // namespace net

namespace KyvGame {

class RewardItem;

class SevenDayLoginPageDayItem : public UIWindowWidget {
public:
    static constexpr uint32_t kEffectRedPoint = 4;
    static constexpr int32_t kTextDay = 20440002;

    void ScriptGenerator() override;
    void OnCreate() override;
    void InitItem(const net::CSLoginActCfgEntry* entry);
    // A slot the configuration no longer lists: hidden and without a day.
    void ClearItem();
    void UpdateItem();
    void OnClickGetAwardBtn();
    const net::CSLoginActCfgEntry* CurCfgEntry() const { return m_cfg.get(); }

    Engine::Ref<Engine::Text> m_textDay, m_textAwardName;
    Engine::Ref<Engine::Transform> m_tfAward, m_tfRedNode;
    Engine::Ref<Engine::SceneObject> m_goAwarded;
    Engine::Ref<Engine::Button> m_btnGetAward;

private:
    // Its own copy: a new configuration replaces the record.
    std::unique_ptr<net::CSLoginActCfgEntry> m_cfg;
    RewardItem* m_rewardItem = nullptr;
    uint8_t m_curStatu = 0;
};

class SevenDayLoginPage : public UIWindow {
public:
    static constexpr int32_t kActivity = 56;
    static constexpr int32_t m_topAwardCnt = 4;
    static constexpr int32_t m_allDayItemCnt = 7;
    static constexpr int32_t kTextLoginDays = 20750017;
    static constexpr int32_t kTextTimeLeft = 20350001;
    static constexpr int32_t kTextEnded = 20660004;

    bool IsFullScreen() const override { return true; }
    void ScriptGenerator() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnDestroy() override;

    void UpdatePage();
    void SetLoginDayTip();
    void InitDayItem();
    void UpdateDayItem();
    void UpdateTopShow();
    void SetTopDayShow(uint32_t day);
    void OnClickTipBtn();
    // The showcase rows in ascending day.
    static bool SortResourceCfg(const net::CSActResourceCfgEntry* a, const net::CSActResourceCfgEntry* b);
    // A countdown to the activity's end; the window shows the login-day count instead and never starts it.
    void SetTimeText();
    void StartTimer();
    void UpdateTime();
    const std::vector<SevenDayLoginPageDayItem*>& Days() const { return m_dayItemList; }
    uint32_t ShowAwardDay() const { return m_showAwardDay; }

    Engine::Ref<Engine::Image> m_imgAwardHero, m_imgAwardName, m_imgAwardDay;
    Engine::Ref<Engine::Text> m_textHeroDetail, m_textTimeLeft;
    Engine::Ref<Engine::Button> m_btnTip, m_btnClose;
    Engine::Ref<Engine::Transform> m_rectContainer, m_rectTopAwardNode, m_rectBottomAwardNode;
    Engine::Ref<Engine::SceneObject> m_itemDay, m_itemLastDay;

private:
    std::vector<SevenDayLoginPageDayItem*> m_dayItemList;
    std::vector<const net::CSActResourceCfgEntry*> m_resourceCfgList;
    uint32_t m_showAwardDay = 0;
    int64_t m_recoverTime = 0;
    bool m_inited = false;
    ScopedGameTimer m_gameTimer;
};

// Opens the seven-day login window; the welfare controller calls it on its event.
class SevenDayLoginUIController {
public:
    static void ShowSevenDayLoginPage();
};

class TotalChargGiftUIItem : public UIWindowWidget {
public:
    static constexpr int32_t kTextMoney = 20220007;
    static constexpr int32_t kTextShortColor = 20740002;
    static constexpr int32_t kTextReachedColor = 20740001;

    void ScriptGenerator() override;
    void SetValue(const net::CSCumuChargeActEntry* entry);
    void OnClickGetBtn();
    void OnClickGoToChargeBtn();
    bool IsCanGet() const { return m_isCanGet; }
    const net::CSCumuChargeActEntry* Entry() const { return m_entry; }

    Engine::Ref<Engine::Text> m_textCurrencyNum, m_textProgress;
    Engine::Ref<Engine::Transform> m_tfRdNode;
    Engine::Ref<Engine::Button> m_btnGet, m_btnGoToCharge;
    Engine::Ref<Engine::SceneObject> m_goGotAward;

private:
    const net::CSCumuChargeActEntry* m_entry = nullptr;
    bool m_isCanGet = false;
    std::vector<RewardItem*> m_rewardItemList;
};

class TotalRechargePage : public ChildPageBase {
public:
    static constexpr int32_t kActivity = 6;
    static constexpr int32_t kTextRule = 20740003;
    static constexpr int32_t kTextTimeLeft = 20010110;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnDestroy() override;

    void HandChargeDataReq();
    void Refresh();
    void SetTimeText();
    void StartTimer();
    void UpdateTime();
    void StopTimer();
    const std::vector<TotalChargGiftUIItem*>& Rows() const { return m_limitChargUIItems; }
    float RecoverTime() const { return m_recoverTime; }
    bool TimerRunning() const { return !m_gameTimer.IsNull(); }

    Engine::Ref<Engine::Text> m_textActiveTime;
    Engine::Ref<Engine::Button> m_btnRule;
    Engine::Ref<Engine::Transform> m_tfContent;
    Engine::Ref<Engine::SceneObject> m_itemTemp;

private:
    void ShowTimeText();

    std::vector<TotalChargGiftUIItem*> m_limitChargUIItems;
    Engine::Ref<Engine::RectTransform> m_TextTimeRectTf;
    float m_recoverTime = 0.0f;
    bool m_inited = false;
    ScopedGameTimer m_gameTimer;
};

// The tier order of the total recharge page: unclaimed first, then reached, then by amount.
bool TotalRechargeTierBefore(int32_t a, int32_t b, int32_t amount, bool claimedA, bool claimedB);

}  // namespace KyvGame
