/*
 * Declares the mission window, the controller that opens it and the widgets of its daily page,
 * with small helpers for filling controls. The controller opens the window on a wanted mission
 * type, and the window's SwitchPageMgr holds the child pages, MissionPage among them. Data flows
 * downwards: rows, boxes and the tip take protocol entries through SetValue, and the click
 * handlers, which have no arguments, work from what was kept then. The boxes of a page share one
 * tip, handed to them with their data.
 */
#pragma once

// The mission window: one tab per mission kind (daily, dispatch, challenge, achievements), its opener,
// and the daily page with its mission rows, activity boxes and the box tip.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/events/EventOwner.h"
#include "engine/ui/Image.h"
#include "engine/ui/Texture.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/framework/SwitchPageMgr.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/UISys.h"
#include "ui/framework/UIWindow.h"
#include "ui/framework/kit/WukText.h"

namespace net {
class CSBootyAwardItem;
class CSDailyMissionActiveEntry;
class CSDailyMissionEntry;
}  // namespace net

namespace ResDef {
class MissionConfig;
}  // namespace ResDef

namespace KyvGame {

// The fixed underlying type makes the enum complete here, so it can be passed by value and stored
// in a vector without its enumerators. The full definition must name the same type.
enum class MissionType : int32_t;
class BootyBaseShowData;
class CurrencyDisplayBlock;
class RedNoteIcon;
class TaskRewardItem;

// Sets a text when the control exists.
void MissionSetText(Engine::Text* text, const std::string& value);
void MissionSetActive(const Engine::Component* c, bool active);
void MissionSetActive(Engine::Transform* t, bool active);
// The progress text "{0}/{1}" and the slider of an entry: the value is capped at the maximum (at least 1).
void MissionShowProgress(Engine::Text* text, Engine::Slider* slider, int64_t progress, int64_t max);
// The node of a found child, or null.
Engine::SceneObject* MissionObjectOf(Engine::Transform* t);
// A text of the table as a tip.
void MissionTip(int32_t textId);
// Tries the jump; the mission window closes after a successful one unless the jump id keeps it.
bool MissionJump(uint32_t jumpID);

class MissionUIController : public IUiController, public EventOwner {
public:
    void RegUIMessage() override;
    static void ShowMissionAchieveUI(MissionType type);
};

class MissionAchieveUI : public UIWindow {
public:
    static constexpr int32_t kSoundTabLan = 307;
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnCreate() override;
    void OnDestroy() override;
    bool IsFullScreen() const override { return true; }

    // The type is a wish: when its function gate is closed it has no tab, and the window falls
    // back to one it has.
    void Init(MissionType type);
    bool CheckIsOpen(MissionType type) const;
    void CheckRedNode();
    SwitchPageMgr* Switcher() const { return m_switchPageMgr.get(); }
    const std::vector<MissionType>& Types() const { return m_missionTypes; }
    CurrencyDisplayBlock* CurrencyBar() const { return m_currencyDisplayBlock; }

    Engine::Ref<Engine::Transform> m_tfCurrency, m_tfTabNode, m_tfActivityPanel;
    Engine::Ref<Engine::Button> m_btnClose;
    Engine::Ref<Engine::SceneObject> m_itemTab;

private:
    void CreateSwitch();
    // Owned by the window, so the pointer from Switcher() ends with it, and it is null until the
    // switcher is made.
    std::unique_ptr<SwitchPageMgr> m_switchPageMgr;
    std::vector<MissionType> m_missionTypes;
    CurrencyDisplayBlock* m_currencyDisplayBlock = nullptr;
};

class DailyMissionBoxTipItem : public UIWindowWidget {
public:
    // Constructor and destructor are defined out of line because m_showData is a unique_ptr to a
    // type only declared here; destroying it needs the complete type.
    DailyMissionBoxTipItem();
    ~DailyMissionBoxTipItem() override;
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void SetValue(const net::CSBootyAwardItem& item);
    // The item's detail tip.
    void OnClick();
    const BootyBaseShowData* ShowData() const { return m_showData.get(); }
    Engine::Ref<Engine::Image> m_imgQuality, m_imgIcon;
    Engine::Ref<Engine::Text> m_textNum;
    Engine::Ref<Engine::Button> m_btn;

private:
    std::unique_ptr<BootyBaseShowData> m_showData;
};

// An activity-degree badge: an icon and the degree as a number.
class TaskActiveItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void SetActiveNum(uint32_t num);
    Engine::Ref<Engine::Image> m_imgIcon;
    Engine::Ref<Engine::Text> m_textActiveNum;
};

class DailyMissionUIBoxTip : public UIWindowWidget {
public:
    // Arrow positions by box index; a sixth box and later use the last.
    static constexpr float kArrowX[] = {-160, 15, 192, 370, 620};
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    // The tip is refilled for whichever box was pressed, so both positions must be set on each
    // call. Index 4 puts the arrow at 620 and shifts the content; index 0 must then bring the
    // arrow to -160 and the content back to 0.
    void SetValue(const net::CSDailyMissionActiveEntry* entry, int index);
    void OnClickClosePanelBtn() { Show(false); }
    Engine::Ref<Engine::Image> m_imgArrow;
    Engine::Ref<Engine::Transform> m_tfContent;
    Engine::Ref<Engine::SceneObject> m_itemReward;
    Engine::Ref<Engine::Button> m_btnClosePanel;
    std::vector<DailyMissionBoxTipItem*> missionPageBoxTipItems;
};

class MissionPageBoxItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void SetValue(const net::CSDailyMissionActiveEntry& entry, int index, DailyMissionUIBoxTip* boxTips);
    // A claimable box asks the server for its reward; otherwise the press opens the shared tip for
    // this box.
    void OnClickBoxkBtn();
    std::string SpriteName() const { return m_dimgBox && m_dimgBox->sprite() ? m_dimgBox->sprite()->name() : std::string(); }

    static constexpr uint32_t kEffectRedPoint = 4;
    static constexpr uint32_t kEffectClaimable1 = 259;
    static constexpr uint32_t kEffectClaimable2 = 260;

    Engine::Ref<Engine::Button> m_btnBoxk;
    Engine::Ref<WukGame::WukImage> m_dimgBox;
    Engine::Ref<Engine::Transform> m_tfEffect1, m_tfEffect2, m_tfEffectRoot;
    Engine::Ref<Engine::Text> m_textNum;
    // Made when the box first becomes claimable and null until then. Afterwards they are hidden
    // and shown again rather than rebuilt.
    UIEffectPtr m_effect01, m_effect02;

private:
    DailyMissionUIBoxTip* m_boxTip = nullptr;
    int m_curIndex = 0;
    uint32_t m_activeDegree = 0;
};

class MissionPageUIItem : public UILoopItemWidget {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnCreate() override;
    // Rows are reused between missions, so nothing of the former one may stay behind. An entry
    // without a config row hides the row and sets its mission id to 0; a later known mission shows
    // it again.
    void SetValue(const net::CSDailyMissionEntry& entry);
    void OnClickGetBtn();
    void OnClickCantGetBtn();
    void OnClickADRefreshBtn() {}
    void OnClickADFinishBtn() {}
    uint32_t MissionID() const { return m_missionId; }

    Engine::Ref<Engine::Text> m_textDesc, m_textProgress, m_textFinish, m_textGet, m_textCantGet, m_textADRefresh,
        m_textADFinish;
    Engine::Ref<Engine::Transform> m_tfProcessBar, m_tfContent, m_tfRedNote, m_goADRefresh, m_goADFinish, m_itemTaskActive;
    Engine::Ref<Engine::SceneObject> m_itemTaskReward;
    Engine::Ref<Engine::Slider> m_sliderProcess;
    Engine::Ref<Engine::Image> m_imgFinish;
    Engine::Ref<Engine::Button> m_btnGet, m_btnCantGet, m_btnADRefresh, m_btnADFinish;
    const std::vector<TaskRewardItem*>& Rewards() const { return m_itemList; }

private:
    bool m_isGot = false;
    bool m_isDone = false;
    uint32_t m_missionId = 0;
    // A borrowed table row. It must not outlive the mission it belongs to, or the go button would
    // run the former mission's jump.
    const ResDef::MissionConfig* m_missionCfg = nullptr;
    std::vector<TaskRewardItem*> m_itemList;
    RedNoteIcon* m_redNoteIcon = nullptr;
};

class MissionPage : public ChildPageBase {
public:
    void ScriptGenerator() override;
    void RegisterEvent() override;
    void OnCreate() override;
    // Hides the box tip, which would otherwise stay open after the player changes tab.
    void OnHidden() override;

    // Puts claimable missions first, then unfinished ones, then those already drawn.
    void Refresh();
    void InitContentSize();
    void CreateBoxTip();
    // Each threshold fills an equal share of the bar, 0.2 with five boxes, and the degree is
    // interpolated inside its share.
    void UpdateSliderProgress(std::vector<int32_t>& actValList);
    void OnClickGetAllBtn();
    void OnClickNoGetAllBtn() {}
    const std::vector<MissionPageUIItem*>& Rows() const { return m_dailyMissionPageUIItems; }
    const std::vector<MissionPageBoxItem*>& Boxes() const { return m_dailyMissionBoxItems; }
    DailyMissionUIBoxTip* BoxTip() const { return m_boxTip; }

    Engine::Ref<Engine::Slider> m_sliderProgress;
    Engine::Ref<Engine::Text> m_textActiveNum;
    Engine::Ref<Engine::Transform> m_tfBoxNode, m_itemBoxInfo, m_scrollRect, m_rectTaskContent;
    Engine::Ref<Engine::SceneObject> m_itemBox, m_itemTask;

private:
    DailyMissionUIBoxTip* m_boxTip = nullptr;
    std::vector<MissionPageUIItem*> m_dailyMissionPageUIItems;
    std::vector<MissionPageBoxItem*> m_dailyMissionBoxItems;
};

}  // namespace KyvGame
