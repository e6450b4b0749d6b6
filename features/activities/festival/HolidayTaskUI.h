/*
 * The types form one tree: the page fills the rows and boxes and hands its single pop-up to each
 * box, which opens it on a tap. Raw pointers to records and widgets are not owned by the fields
 * that hold them; the mission copies are the records the page does own. The public node fields are
 * looked up in ScriptGenerator, so they are empty before it runs and may stay empty if the layout
 * lacks a node.
 */
#pragma once

// The mission page of the festival window: the missions with their progress and claim or go
// buttons, the degree bar with its boxes, the box reward pop-up and the countdown to midnight.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/activities/battle_pass/PassRows.h"
#include "features/activities/festival/HolidayFestCommon.h"
#include "protocol/schema/FestivalMissionCumu.h"
#include "ui/framework/SwitchPageMgr.h"
#include "ui/framework/UIListWidgets.h"

namespace net {
class FestivalMissionCfgEntry;
class CSFestivalMissionEntry;
class CSFestivalMissionActiveEntry;
}  // namespace net

namespace KyvGame {

class DailyMissionBoxTipItem;
class TaskRewardItem;
class RewardItem;

class HolidayMissionUIBoxTip : public UIWindowWidget {
public:
    // Arrow positions by box index. SetValue takes its limit from the array's size, so the last
    // value also serves the boxes beyond it.
    static constexpr float kArrowX[] = {-167, -25, 117, 264, 294};

    void ScriptGenerator() override;
    void SetValue(const net::CSFestivalMissionActiveEntry* entry, int index);

    Engine::Ref<Engine::Image> m_imgArrow;
    Engine::Ref<Engine::Transform> m_tfContent;
    Engine::Ref<Engine::SceneObject> m_itemReward;
    Engine::Ref<Engine::Button> m_btnClosePanel;
    std::vector<DailyMissionBoxTipItem*> missionPageBoxTipItems;
};

class HolidayMissionBoxItem : public UIWindowWidget {
public:
    static constexpr uint32_t kEffectRedPoint = 4;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    // The pop-up may be null; a tap on a box that cannot be claimed then does nothing.
    void SetValue(const net::CSFestivalMissionActiveEntry* entry, int index, HolidayMissionUIBoxTip* boxTip);
    void OnClickBoxkBtn();

    Engine::Ref<Engine::SceneObject> m_goFinish;
    Engine::Ref<Engine::Button> m_btnBoxk;
    Engine::Ref<Engine::Image> m_imgBox;
    Engine::Ref<Engine::Text> m_textNum;
    Engine::Ref<Engine::Transform> m_tfEffectRoot;

private:
    // Null until the first SetValue, and read again on each tap to choose between claim and
    // preview.
    const net::CSFestivalMissionActiveEntry* m_entry = nullptr;
    int m_curIndex = 0;
    HolidayMissionUIBoxTip* m_boxTip = nullptr;
};

// The same object serves different missions as the list recycles it, so its state belongs to the
// last SetValue.
class HolidayTaskItem : public UILoopItemWidget {
public:
    static constexpr int32_t kTextFinish = 20110004;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void SetValue(const net::FestivalMissionCfgEntry* cfg);
    void OnClickGetBtn();
    void OnClickCantGetBtn();
    void SetItemStyle();
    const net::FestivalMissionCfgEntry* Cfg() const { return m_missionCfg; }
    const std::vector<TaskRewardItem*>& RewardItems() const { return m_itemList; }

    Engine::Ref<Engine::Image> m_imgBg, m_imgTitleMask, m_imgRopeLeft, m_imgRopeRight;
    Engine::Ref<Engine::Text> m_textDesc, m_textProgress, m_textGet, m_textCantGet, m_textFinish;
    Engine::Ref<Engine::Transform> m_tfAwardNode, m_tfProcessBar, m_tfBtnNode;
    Engine::Ref<Engine::SceneObject> m_itemReward, m_imgFinish;
    Engine::Ref<Engine::Slider> m_sliderProcess;
    Engine::Ref<Engine::Button> m_btnGet, m_btnCantGet;

private:
    // Points into the page's m_missionCopies; the claim and go buttons read their ids from it at
    // the time of the tap.
    const net::FestivalMissionCfgEntry* m_missionCfg = nullptr;
    const net::CSFestivalMissionEntry* m_entry = nullptr;
    // Both flags are false when FestMgr has no entry for the mission.
    bool m_isDone = false;
    bool m_isGot = false;
    std::vector<TaskRewardItem*> m_itemList;
};

class HolidayTaskUI : public ChildPageBase {
public:
    static constexpr int32_t DEFAULT_TOP_EXTRA_SIZE = 10;
    static constexpr int32_t kTextDegree = 21042556;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnDestroy() override;

    void RefreshUI();
    // Unclaimed first, then finished, then by id. The page sorts its copy: the data module's list keeps the server's order.
    static void SortList(std::vector<const net::FestivalMissionCfgEntry*>& list);
    const std::vector<const net::FestivalMissionCfgEntry*>& Missions() const { return m_missionList; }
    const std::vector<HolidayMissionBoxItem*>& Boxes() const { return m_holidayMissionBoxItems; }
    HolidayTaskItem* RowAt(int index) const { return m_list.RowAt(index); }
    HolidayMissionUIBoxTip* BoxTip() const { return m_boxTip; }

    Engine::Ref<Engine::ScrollRect> m_scrollRect;
    Engine::Ref<Engine::Transform> m_tfContent, m_tfBoxNode;
    Engine::Ref<Engine::SceneObject> m_itemTask, m_itemBox, m_itemBoxInfo;
    Engine::Ref<Engine::Image> m_imgActive, m_imgLine, m_imgActiveIcon;
    Engine::Ref<Engine::Slider> m_sliderProgress;
    Engine::Ref<Engine::Text> m_textActiveNum, m_textTime;
    Engine::Ref<Engine::Button> m_btnRule;

private:
    Engine::LoopListViewItem* ProvideListItem(Engine::LoopListView* list, int index);
    void CreateBoxTip();

    // Display order, as pointers into m_missionCopies. A list index is a position in this vector,
    // so the two vectors have to be replaced together.
    std::vector<const net::FestivalMissionCfgEntry*> m_missionList;
    // The listed missions: a mission configuration replaces the data module's records without a word.
    std::vector<std::unique_ptr<net::FestivalMissionCfgEntry>> m_missionCopies;
    // One widget per box, in the order of FestMgr's box list; the index of a box also chooses its
    // arrow position.
    std::vector<HolidayMissionBoxItem*> m_holidayMissionBoxItems;
    // Stays null when the layout has no m_itemBoxInfo.
    HolidayMissionUIBoxTip* m_boxTip = nullptr;
    FestCountdown m_countdown;
    PassRowList<HolidayTaskItem> m_list;
};

}  // namespace KyvGame
