/*
 * Declares a child page that shows charge entries in a recycling list built of three layers. The
 * page keeps the entry pointers and the list widget, the list hands out group widgets, and a group
 * holds the award items that display single entries. An award item gets its entry and a pointer
 * back to the page through Init. Entries are referred to by pointer at every layer and not copied,
 * so the data behind them has to outlive the widgets that read it.
 */
#pragma once

// The rate-up event's make-up charge page: one row per event day with its tier, rewards and state
// (locked, charging, claimable, received), the featured hero, the tip line and the countdown.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/summon/uppool/UpPoolCountdown.h"
#include "ui/framework/SwitchPageMgr.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/kit/WukText.h"

namespace Engine {
class ScrollRect;
class Slider;
class LoopListViewItem;
}  // namespace Engine

namespace net {
class CSBuQiLianXuChargeActCfgEntry;
}

namespace ResDef {
class LianXuChargeResConfig;
}

namespace KyvGame {

class RewardItem;
class UpPoolSevenDayCharge;

// Event item that shows one entry. It is handed the page as well as the entry, so both have to be
// alive while its button handlers can run.
class UpPoolSdChgAwardItem : public UIEventItem<UpPoolSdChgAwardItem> {
public:
    static constexpr int32_t kTextLocked = 20010116;

    void ScriptGenerator() override;
    void OnDestroy() override;
    void Init(const net::CSBuQiLianXuChargeActCfgEntry* entry, UpPoolSevenDayCharge* page);
    void ResetBtnState(const net::CSBuQiLianXuChargeActCfgEntry& entry);
    bool IsCurDangWeiCanUnlock(const net::CSBuQiLianXuChargeActCfgEntry& entry) const;
    void OnClickGetBtn();
    void OnClickGoToChargeBtn();

    Engine::Ref<WukGame::WukImage> m_dimgBg, m_dimgLockDay;
    Engine::Ref<Engine::Text> m_textTitle, m_textProgress, m_textLockDay;
    Engine::Ref<Engine::Transform> m_tfRdNode;
    Engine::Ref<Engine::Button> m_btnGet, m_btnGoToCharge;
    Engine::Ref<Engine::SceneObject> m_goToCharge, m_goGotAward;
    Engine::Ref<Engine::Slider> m_sliderProgress;

private:
    std::vector<RewardItem*> m_awardList;
    bool m_isCurCanGet = false;
    // Plain pointer into configuration data held elsewhere; it must be set again when that data is
    // replaced.
    const net::CSBuQiLianXuChargeActCfgEntry* m_curEntry = nullptr;
    uint32_t m_activityType = 0;
    UpPoolSevenDayCharge* m_parentUI = nullptr;
};

class UpPoolSDChgItemGroup : public UILoopItemWidget {
public:
    void BindMemberProperty() override;
    UpPoolSdChgAwardItem* GetItem(int index) const;
    void ShowItem(int index);
    void HideItem(int index);
    // The count is kept apart from the size of m_awardItems, so the two need not be equal.
    int Count() const { return m_count; }

private:
    std::vector<UpPoolSdChgAwardItem*> m_awardItems;
    int m_count = 0;
};

class UpPoolSevenDayCharge : public ChildPageBase {
public:
    // With one entry per group, a list row index and an entry index are the same number. A larger
    // value would need a conversion between them.
    static constexpr int COUNT_IN_GROUP = 1;
    static constexpr int32_t kTextEndTips = 21041391;
    static constexpr int32_t kTextRule = 20720004;
    static constexpr int32_t kTextMonth = 21041392;
    static constexpr int32_t kTextDay = 21041393;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnDestroy() override;
    void OnPageShowed(int oldShowType, int newShowType) override;
    void RefreshUI();
    void RefreshAll();
    void JumpToLastestCanGetReward();
    void TryShowDesc();
    void OnClickRuleBtn();
    void OnClickCallBtn();
    // This test and the next are static and take only the entry, so they can be used without a
    // page instance.
    static bool IsCurEntryGot(const net::CSBuQiLianXuChargeActCfgEntry& entry);
    static bool IsCurEntryCanGet(const net::CSBuQiLianXuChargeActCfgEntry& entry);
    // Today's day of the event: whole days since its config's open time, from 1.
    static int32_t TodayIndex();
    // A day of the event as month and day words, two digits each (server time zone).
    static std::string GetTimeStr(uint32_t time);
    // Returns a reference to the page's own vector. Copy it if it must survive a later change to
    // that vector.
    const std::vector<const net::CSBuQiLianXuChargeActCfgEntry*>& GetAllChargeCfgData() const { return m_allChargeCfgDatas; }
    bool HasBeenShown() const { return m_isHaveBeenShown; }
    int JumpedTo() const { return m_jumpedTo; }
    UpPoolSdChgAwardItem* RowOf(int index) const;

    Engine::Ref<WukGame::WukImage> m_dimgBigBg, m_dimgHero, m_dimgTitleLabel;
    Engine::Ref<Engine::Image> m_imgQuality, m_imgProfession;
    Engine::Ref<Engine::Button> m_btnRule, m_btnCall;
    Engine::Ref<Engine::Image> m_imgBtnGoSommon;
    Engine::Ref<Engine::Text> m_textActiveTime, m_textEndTips, m_textTitleDesc, m_textMoney, m_textName;
    Engine::Ref<Engine::ScrollRect> m_scrollAwardNode;
    Engine::Ref<Engine::SceneObject> m_itemGroup;

private:
    Engine::LoopListViewItem* BuildRow(int index);
    int32_t TodayTier() const;

    std::vector<const net::CSBuQiLianXuChargeActCfgEntry*> m_allChargeCfgDatas;
    UIRecycleListViewWidget<UpPoolSDChgItemGroup>* m_list = nullptr;
    bool m_isHaveBeenShown = false;
    const ResDef::LianXuChargeResConfig* m_resConfig = nullptr;
    // Starts at -1, which is no valid index, so it cannot be confused with a jump to the first row
    // at 0.
    int m_jumpedTo = -1;
    UpPoolCountdown m_countdown;
};

}  // namespace KyvGame
