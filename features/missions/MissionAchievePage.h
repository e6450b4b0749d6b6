#pragma once

// The achievement tab (the shown achievement of every chain) and the challenge tab (month-card missions).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/framework/SwitchPageMgr.h"
#include "ui/framework/UIListWidgets.h"

namespace net {
class CSYueKaTaskEntry;
}  // namespace net

namespace ResDef {
class BootyConfig;
}  // namespace ResDef

namespace KyvGame {

class MissionAchieveInfo;
class RedNoteIcon;
class RewardItem;

// The controls both list rows bind, under their button group.
class MissionRowBase : public UILoopItemWidget {
public:
    void BindRow(const std::string& btnNode, bool withNoGet);
    // Shows the row's look: get while claimable, jump or no-get while not done, finish once drawn.
    void ShowState(bool done, bool got, bool canJump);
    void ShowRewards(const std::vector<const ResDef::BootyConfig*>& rows);

    Engine::Ref<Engine::Text> m_textDesc, m_textProgress;
    Engine::Ref<Engine::Transform> m_tfProcessBar, m_tfContent, m_tfRedNote, m_goADRefresh, m_goADFinish;
    Engine::Ref<Engine::Slider> m_sliderProcess;
    Engine::Ref<Engine::Image> m_imgFinish;
    Engine::Ref<Engine::Button> m_btnGet, m_btnCantGet, m_btnNoGet;

protected:
    bool m_isGot = false;
    bool m_isDone = false;
    std::vector<RewardItem*> m_resPanels;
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

private:
    uint32_t m_id = 0;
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

    Engine::Ref<Engine::Transform> m_scrollRect, m_tfContent;
    Engine::Ref<Engine::SceneObject> m_itemTask;

private:
    std::vector<MissionAchievePageItem*> m_achievePageUIItems;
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

private:
    uint32_t m_missionId = 0;
    uint32_t m_jumpId = 0;
    bool m_hasCfg = false;
};

class MissionChallengePage : public ChildPageBase {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void Refresh();
    void OnClickGetAllBtn();
    void OnClickNoGetAllBtn() {}
    const std::vector<MissionChallengePageItem*>& Rows() const { return m_rows; }

    Engine::Ref<Engine::Transform> m_scrollRect, m_tfContent;
    Engine::Ref<Engine::SceneObject> m_itemTask;
    Engine::Ref<Engine::Button> m_btnGetAll, m_btnNoGetAll;

private:
    std::vector<MissionChallengePageItem*> m_rows;
};

// What the missions ask of features not built yet.
struct MissionHooks {
    // Whether the role holds the month card (the month-card feature); none counts as not held.
    static inline std::function<bool()> HaveBuyYueKa;
};

// Without the month card the claim opens the purchase question instead; true when it did.
bool MissionAskMonthCard();

}  // namespace KyvGame
