#pragma once

// The carnival window: a seven-day and a fourteen-day panel of one layout (day buttons, the selected
// day's task tabs, the selected task's sub-task rows, the count-box bar and a countdown), one shown at
// a time, with switch buttons while both carnivals run. Each widget reads the set of the carnival its
// panel shows, so the fourteen-day twins are these classes bound to 21002.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/app/GameTimer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "protocol/schema/Result.h"
#include "ui/framework/SwitchPageMgr.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/UIWindow.h"

namespace net {
class CSBootyAwardItem;
class CSBootyAwardList;
class CSCarnivalSubTaskCfgEntry;
}  // namespace net

namespace KyvGame {

class BootyBaseShowData;
class CarnivalSet;
class RewardItemEx;
enum class SevenDayHappyShopType : int32_t;

class SevenDayHappyUIDayItem : public UIEventItem<SevenDayHappyUIDayItem> {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override {}
    void UpdateItem(int32_t day);
    void UpdateSelectState(bool bSelect);
    void UpdateRedState(bool isShow);
    int32_t Day() const { return m_curDay; }
    uint32_t m_ActivityID = 21001;

    Engine::Ref<Engine::SceneObject> m_goNoSelect, m_goSelect, m_goClose, m_goRedNote;

private:
    int32_t m_curDay = 0;
};

class SevenDayHappyUITabItem : public SwitchTabItem {
public:
    void UpdateTab(int32_t taskID);
    void UpdateSelectState(int32_t selectTaskID) { SetState(selectTaskID == m_curTaskID); }
    int32_t TaskID() const { return m_curTaskID; }
    uint32_t m_ActivityID = 21001;

private:
    int32_t m_curTaskID = 0;
};

class SevenDayHappyUITaskItem : public UIWindowWidget {
public:
    static constexpr int32_t kTextTitle = 20570006;
    static constexpr int32_t kTextTake = 20570008;
    static constexpr int32_t kTextNotYet = 20570007;
    static constexpr int32_t kTextFree = 20010107;
    static constexpr int32_t kTextOldPrice = 20570002;
    static constexpr int32_t kTextLimitBuy = 20570003;

    SevenDayHappyUITaskItem();
    ~SevenDayHappyUITaskItem() override;
    void ScriptGenerator() override;
    // The panel's edition: the data set the row reads.
    void SetPanelActivity(uint32_t activityID) { m_panelActivityID = activityID; }
    void UpdateItem(const net::CSCarnivalSubTaskCfgEntry& entry);
    void UpdateItemData();
    void FillRewardList(const net::CSBootyAwardList& reward);
    void OnClickTake();
    void OnClickBuy();
    void OnClickGoTo();
    uint32_t TaskID() const { return m_taskID; }
    uint32_t SubTaskID() const { return m_subTaskID; }
    // The entry's own edition, sent with the take and buy requests.
    uint32_t m_ActivityID = 21001;

    Engine::Ref<Engine::Text> m_textTitle, m_textCostVal, m_textNoImgCostVal, m_textOldPrice, m_textLimitBuy, m_textTake, m_textProgress;
    Engine::Ref<Engine::Button> m_btnDontTake, m_btnGoTo, m_btnBuy, m_btnTake;
    Engine::Ref<Engine::Image> m_imgCostIcon;
    Engine::Ref<Engine::SceneObject> m_goBuyGift, m_goBuyOver, m_itemReward, m_goAwarded, m_tfProcessBar;
    Engine::Ref<Engine::Transform> m_tfAwardNode;
    Engine::Ref<Engine::Slider> m_sliderProcess;

private:
    const CarnivalSet& Set() const;
    bool DayOpen() const;
    bool TakeLabelOpen() const;

    bool m_isGift = false;
    uint32_t m_taskID = 0, m_subTaskID = 0, m_giftID = 0;
    int32_t m_limitBuyCnt = 0;
    std::string m_taskTitle;
    uint32_t m_maxProgress = 0;
    uint32_t m_jumpWin = 0;
    uint32_t m_panelActivityID = 21001;
    SevenDayHappyShopType m_sevenDayHappyShopType{};
    // The sub-task shown, kept until the next fill; the buy action reads its price and goods.
    std::unique_ptr<net::CSCarnivalSubTaskCfgEntry> m_entry;
    std::vector<RewardItemEx*> m_rewardList;
};

// One reward of a count box's bubble: its icon and count, a tap opens the item detail.
class SevenDayHappyBoxTipItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void SetValue(const net::CSBootyAwardItem& data);

    Engine::Ref<Engine::SceneObject> m_goComm;
    Engine::Ref<Engine::Image> m_imgQuality, m_imgIcon;
    Engine::Ref<Engine::Text> m_textNum;
    Engine::Ref<Engine::Button> m_btn;

private:
    std::unique_ptr<BootyBaseShowData> m_showData;
};

// The reward bubble of a count box, placed over the box at its bar position.
class SevenDayHappyBoxTip : public UIWindowWidget {
public:
    // The arrow's x for the box positions 0 to 5.
    static constexpr std::array<float, 6> kArrowX = {-160, -65, 29, 126, 216, 310};
    void ScriptGenerator() override;
    void SetValue(const net::CSBootyAwardList* list, int32_t index);
    const std::vector<SevenDayHappyBoxTipItem*>& Rewards() const { return m_rewardList; }

    Engine::Ref<Engine::Transform> m_imgArrow, m_tfContent;
    Engine::Ref<Engine::SceneObject> m_itemReward;
    Engine::Ref<Engine::Button> m_btnClosePanel;

private:
    std::vector<SevenDayHappyBoxTipItem*> m_rewardList;
};

class SevenDayHappyUITaskRewardItem : public UIEventItem<SevenDayHappyUITaskRewardItem> {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void SetValue(int32_t index, int32_t taskCnt, const net::CSBootyAwardList& awardItem, SevenDayHappyBoxTip* boxTips, uint32_t activityID);
    void UpdateTakedState();
    void OnClickBoxkBtn();
    int32_t TaskCnt() const { return m_taskCnt; }
    bool IsComplete() const { return m_isComplete; }
    bool HaveDrawn() const { return m_haveDrawn; }
    RewardItemEx* Icon() const { return m_rewardItem; }

    Engine::Ref<Engine::SceneObject> m_itemReward, m_imgGot, m_goGet;
    Engine::Ref<Engine::Text> m_textNum;
    Engine::Ref<Engine::Transform> m_tfEffectRoot;  // bound, not used

private:
    RewardItemEx* m_rewardItem = nullptr;
    SevenDayHappyBoxTip* m_boxTip = nullptr;
    // Its own copy: a count-award configuration that arrives while the window is open replaces the record.
    std::unique_ptr<net::CSBootyAwardList> m_awardList;
    std::unique_ptr<BootyBaseShowData> m_showData;
    // Icon refreshes so far: only the first is a first refresh.
    int32_t m_Cnt = 1;
    int32_t m_curIndex = 0;
    int32_t m_taskCnt = 0;
    uint32_t m_ActivityID = 21001;
    bool m_isComplete = false;
    bool m_haveDrawn = false;
};

// One panel's controls and state; the fourteen-day panel's control names end in "Sec".
struct SevenDayHappyPanel {
    uint32_t activityID = 21001;
    Engine::Ref<Engine::SceneObject> root, m_itemSwitchTab, m_itemSevenDay, m_itemBox;
    Engine::Ref<Engine::Transform> m_tfTabNode, m_tfItemNode, m_tfBoxNode;
    Engine::Ref<Engine::Text> m_textActiveNum, m_textLeftTime, m_textRuleNum;
    Engine::Ref<Engine::Slider> m_sliderTask;
    // Presents the panel's featured hero in the hero window's picture book.
    Engine::Ref<Engine::Button> m_btnShowHero;
    std::vector<SevenDayHappyUIDayItem*> days;
    std::vector<SevenDayHappyUITabItem*> tabs;
    std::vector<SevenDayHappyUITaskItem*> rows;
    std::vector<SevenDayHappyUITaskRewardItem*> boxes;
    SevenDayHappyBoxTip* boxTip = nullptr;
    std::vector<int32_t> taskCntList;
    std::vector<int32_t> actValList;
    int32_t curSelectDay = 0;
    int32_t curSelectTaskID = 0;
    float recoverTime = 0;
    GameTimerHandle timer;
};

class SevenDayHappyUI : public UIWindow {
public:
    enum ActivityID : uint32_t { SevenActivity = 21001, FourteenActivity = 21002 };
    static constexpr int32_t kTextDayLocked = 20570005;
    static constexpr int32_t kTextRule = 20570004;
    static constexpr int32_t kTextRuleNum = 21042856;
    static constexpr int32_t kTextRuleNumSec = 21042857;
    // The heroes each panel presents, shown on the hero window's picture-book page.
    static constexpr uint32_t kFeaturedHero = 4005;
    static constexpr uint32_t kFeaturedHeroSec = 3006;
    static constexpr int32_t kHeroPageIllustratedBook = 2;

    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnDestroy() override;
    void OnHidden() override;

    int32_t CheckNowState() const;
    void FirstRefreshActivityData(uint32_t activityID);
    void RefreshActivityData(uint32_t activityID);
    int32_t GoToRedDay(uint32_t activityId) const;
    bool CheckActivityHasRed(uint32_t activityId) const;
    void ShowDayInfo(SevenDayHappyPanel& p, int32_t day, bool first = false);
    void ShowTaskInfo(SevenDayHappyPanel& p, int32_t taskID);
    void OnClickDayItem(SevenDayHappyPanel& p, int32_t day);
    static void ShowFeaturedHero(uint32_t heroId);

    SevenDayHappyPanel& Panel(uint32_t activityID) { return activityID == FourteenActivity ? m_sec : m_seven; }
    uint32_t CurActivityID() const { return m_ActivityID; }

    Engine::Ref<Engine::Button> m_btnClose, m_btnNormal, m_btnHard, m_btnHelp;
    // The fourteen-day panel's row template (its panel's row template too).
    Engine::Ref<Engine::SceneObject> m_itemFourteenDay;
    Engine::Ref<Engine::SceneObject> m_goRedNoteNormal, m_goRedNoteHard;

private:
    void BindPanel(SevenDayHappyPanel& p, const std::string& root, const std::string& sfx, const std::string& rowTemplate, int firstDay);
    void ShowPanel(uint32_t activityID);
    void FillPanel(SevenDayHappyPanel& p, int32_t day, bool first);
    void UpdateDayItem(SevenDayHappyPanel& p);
    void UpdateTaskCntAwardCfg(SevenDayHappyPanel& p);
    void UpdateTaskCntAwardData(SevenDayHappyPanel& p);
    void SetTimeText(SevenDayHappyPanel& p);
    void UpdateTime(SevenDayHappyPanel& p, bool isAutoClose);
    void UpdateMainBtn();
    void UpdateMainBtnRedPoint();
    void OnSevenDayDataChange();
    void OnSevenDayCfgChange();

    SevenDayHappyPanel m_seven;
    SevenDayHappyPanel m_sec;
    uint32_t m_ActivityID = SevenActivity;
};

}  // namespace KyvGame
