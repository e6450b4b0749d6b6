#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/app/ILogicSys.h"
#include "core/app/WukDictionary.h"
#include "core/util/CSMsgResult.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "protocol/schema/CarnivalGuideTask.h"
#include "session/datacenter/DataCenterModule.h"
#include "ui/common/RewardItem.h"
#include "ui/framework/UISys.h"
#include "ui/framework/UIWindow.h"

namespace net {
class CSPkg;
}

namespace KyvGame {

// The beginner tasks the server sends: the configuration of every task and the current one.
class BeginnerGuideDataMgr : public BaseLogicSys<BeginnerGuideDataMgr> {
public:
    static constexpr std::string_view kSysName = "BeginnerGuideDataMgr";

    void UpdateNewGuideTaskCfg(const net::CSNotifyNewGuidTaskCfg& cfg);
    void UpdateNewGuideTaskData(const net::CSNotifyNewGuidTaskData* data);
    const net::CSNewGuidTaskCfgEntry* GetTaskInfoById(int32_t taskId) const;
    // The current task is complete and its reward not taken.
    bool CheckTaskAwardIsHave() const;
    bool IsTodayFirstClick() const;
    void UpdateClickState(bool click) { m_clicked = click; }
    bool Clicked() const { return m_clicked; }
    const net::CSNotifyNewGuidTaskData* GetCurGuideTaskData() const { return m_csNotifyNewGuidTaskData.get(); }
    size_t TaskCount() const { return m_taskCfgDict.Count(); }
    void ClearTaskData();
    void OnRoleLogout() override { ClearTaskData(); }

private:
    std::unique_ptr<net::CSNotifyNewGuidTaskData> m_csNotifyNewGuidTaskData;
    WukDictionary<int32_t, std::shared_ptr<net::CSNewGuidTaskCfgEntry>> m_taskCfgDict;
    bool m_clicked = false;
};

// The beginner tasks' messages: the configuration and task pushes, the claim and the first look.
class BeginnerGuideNetMgr : public DataCenterModule<BeginnerGuideNetMgr> {
public:
    void Init() override;
    bool HoldsRoleData() const override;
    void NotifyNewGuideTaskCfg(CSMsgResult result, const net::CSPkg* pkg);
    void NotifyNewGuideData(CSMsgResult result, const net::CSPkg* pkg);
    void NewGuideTaskRewardReq(int32_t taskId);
    void NewGuideTaskRewardRes(CSMsgResult result, const net::CSPkg* pkg);
    void NewGuideTaskClickReq(uint8_t reserve);
    void NewGuideTaskClickRes(CSMsgResult result, const net::CSPkg* pkg);
};

// The beginner-task window: the task's text, progress and rewards, and the claim or go-to button.
class GuideTaskUI : public UIWindow {
public:
    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;

    void Init();
    // The progress mark after the description.
    static std::string ProgressText(const net::CSNotifyNewGuidTaskData& task, const net::CSNewGuidTaskCfgEntry& cfg);

    Engine::Ref<Engine::Text> m_textTitle;
    Engine::Ref<Engine::Text> m_textTaskTitle;
    Engine::Ref<Engine::Text> m_textTaskDes;
    Engine::Ref<Engine::Transform> m_tfContent;
    Engine::Ref<Engine::SceneObject> m_itemReward;
    Engine::Ref<Engine::Button> m_btnGoToTask;
    Engine::Ref<Engine::Button> m_btnReceive;
    Engine::Ref<Engine::Button> m_btnClose;
    std::vector<RewardItemEx*> m_rewardItems;

private:
    void OnGoToTask();
    void OnReceive();
};

}  // namespace KyvGame
