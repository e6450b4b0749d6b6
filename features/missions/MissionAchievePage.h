#pragma once

// The achievement tab (the shown achievement of every chain) and the challenge tab (month-card missions).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/missions/MissionAwardItems.h"
#include "ui/framework/SwitchPageMgr.h"
#include "ui/framework/UIListWidgets.h"

namespace Engine {
class LoopListView;
class LoopListViewItem;
}  // namespace Engine

namespace net {
class CSYueKaTaskEntry;
}  // namespace net

namespace ResDef {
class BootyConfig;
}  // namespace ResDef

namespace KyvGame {

class MissionAchieveInfo;
class RedNoteIcon;

// The controls both list rows bind, under their button group.
class MissionRowBase : public UILoopItemWidget {
public:
    // The achievement row has the red dot and the no-get button; the challenge row has neither.
    void BindRow(const std::string& btnNode, bool achieveRow);
    // Shows the row's look: get while claimable, jump or no-get while not done, finish once drawn.
    void ShowState(bool done, bool got, bool canJump);
    void OnClickADRefreshBtn() {}
    void OnClickADFinishBtn() {}

    Engine::Ref<Engine::Text> m_textDesc, m_textProgress, m_textGet, m_textCantGet, m_textNoGet, m_textFinish,
        m_textADRefresh, m_textADFinish;
    Engine::Ref<Engine::Transform> m_tfProcessBar, m_tfContent, m_tfRedNote, m_goADRefresh, m_goADFinish;
    Engine::Ref<Engine::SceneObject> m_itemTaskReward;
    Engine::Ref<Engine::Slider> m_sliderProcess;
    Engine::Ref<Engine::Image> m_imgFinish;
    Engine::Ref<Engine::Button> m_btnGet, m_btnCantGet, m_btnNoGet, m_btnADRefresh, m_btnADFinish;

protected:
    void BindButtons(std::function<void()> onGet, std::function<void()> onJump);
    // One icon per booty row, cloned from the row's reward template.
    template <class Icon>
    void ShowRewards(std::vector<Icon*>& icons, const std::vector<const ResDef::BootyConfig*>& rows) {
        AdjustIconNum<Icon>(&icons, static_cast<int>(rows.size()), m_tfContent.get(), m_itemTaskReward.get());
        for (size_t i = 0; i < rows.size() && i < icons.size(); ++i)
            if (icons[i]) icons[i]->SetValue(rows[i]);
    }

    bool m_isGot = false;
    bool m_isDone = false;
    RedNoteIcon* m_redNoteIcon = nullptr;
};

class MissionAchievePageItem : public MissionRowBase {
public:
    static constexpr int32_t kTextNoGet = 21042653;
    void ScriptGenerator() override { BindRow("BtnNode", true); }
    void BindMemberProperty() override;
    void SetValue(MissionAchieveInfo* info);
    void OnClickGetBtn();
    void OnClickCantGetBtn();
    void OnClickNoGetBtn();
    uint32_t ID() const { return m_id; }
    const std::vector<AchieveAwardItem*>& Rewards() const { return m_resPanels; }

private:
    uint32_t m_id = 0;
    std::vector<AchieveAwardItem*> m_resPanels;
};

class MissionAchievePage : public ChildPageBase {
public:
    void ScriptGenerator() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void Refresh();
    void OnClickGetAllBtn();
    void OnClickNoGetAllBtn() {}
    const std::vector<MissionAchievePageItem*>& Rows() const { return m_achievePageUIItems; }
    const std::vector<MissionAchieveInfo*>& AchieveList() const { return m_achieveList; }

    Engine::Ref<Engine::Transform> m_scrollRect, m_tfContent;
    Engine::Ref<Engine::SceneObject> m_itemTask;

private:
    std::vector<MissionAchievePageItem*> m_achievePageUIItems;
    // The list last shown; the infos belong to the data module.
    std::vector<MissionAchieveInfo*> m_achieveList;
};

class MissionChallengePageItem : public MissionRowBase {
public:
    void ScriptGenerator() override { BindRow("m_goBtnNode", false); }
    void BindMemberProperty() override;
    void SetValue(const net::CSYueKaTaskEntry& entry);
    void OnClickGetBtn();
    void OnClickCantGetBtn();
    void OnClickLockBtn();
    uint32_t MissionID() const { return m_missionId; }
    const std::vector<ChallengeAwardItem*>& Rewards() const { return m_resPanels; }

private:
    uint32_t m_missionId = 0;
    uint32_t m_jumpId = 0;
    bool m_hasCfg = false;
    std::vector<ChallengeAwardItem*> m_resPanels;
};

// The challenge missions on a recycling list: rows are pooled and refilled as they come into view.
class MissionChallengePage : public ChildPageBase {
public:
    MissionChallengePage();
    ~MissionChallengePage() override;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void Refresh();
    // The row shown at index, taken from the list's pool; null past the list.
    Engine::LoopListViewItem* GetListItemByIndex(Engine::LoopListView* view, int index);
    void OnClickGetAllBtn();
    void OnClickNoGetAllBtn() {}
    // The rows shown, in list order.
    std::vector<MissionChallengePageItem*> Rows() const;
    int RowsMade() const { return m_recycleListViewWidget ? m_recycleListViewWidget->GetItemCount() : 0; }
    Engine::LoopListView* ListView() const;

    Engine::Ref<Engine::Transform> m_scrollRect, m_tfContent;
    Engine::Ref<Engine::SceneObject> m_itemTask;
    Engine::Ref<Engine::Button> m_btnGetAll, m_btnNoGetAll;
    Engine::Ref<Engine::Text> m_textGet;

private:
    UIRecycleListViewWidget<MissionChallengePageItem>* m_recycleListViewWidget = nullptr;
    std::vector<std::unique_ptr<net::CSYueKaTaskEntry>> m_challengeList;
};

// What the missions ask of features not built yet.
struct MissionHooks {
    // Whether the role holds the month card (the month-card feature); none counts as not held.
    static inline std::function<bool()> HaveBuyYueKa;
};

// Without the month card the claim opens the purchase question instead; true when it did.
bool MissionAskMonthCard();

}  // namespace KyvGame
