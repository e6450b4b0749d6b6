/*
 * Declares two list items that follow the same widget life cycle: find the children, bind,
 * subscribe to events, then refresh on demand. Their members are widget handles and red-dot
 * helpers; the task itself is not stored.
 */
#pragma once

// The two task strips beside the main level page's entry buttons: the beginner task and the task of
// the official rank worth looking at now.

#include <cstdint>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/main/MainUiUtil.h"
#include "ui/framework/UIListWidgets.h"

namespace ResDef {
// A forward declaration is enough, as the config is only passed by reference here.
class GuanZhiTaskConfig;
}

namespace KyvGame {

class MainLvPageGuideTaskBtn : public UIEventItem<MainLvPageGuideTaskBtn> {
public:
    static constexpr int32_t kRedPointEffect = 4;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnDestroy() override;

    void CheckFunOpen();
    void RefreshTaskInfo();
    void RefreshRedPoint();

    Engine::Ref<Engine::Image> m_imgBoard;
    Engine::Ref<Engine::RectTransform> m_rectDesc;
    Engine::Ref<Engine::Text> m_textTaskProgress;
    Engine::Ref<Engine::Text> m_textTaskDes;
    Engine::Ref<Engine::Text> m_textFinish;
    Engine::Ref<Engine::SceneObject> m_itemGuideTaskRedNode;
    // Held from BindMemberProperty until OnDestroy, and empty if the red node was not found.
    UIEffectPtr m_effGo;
};

class MainLvPageOfficerTaskBtn : public UIEventItem<MainLvPageOfficerTaskBtn> {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;

    void CheckFunOpen();
    void RefreshTaskInfo();
    void RefreshRedNote();
    void OnClick(MainLvPageOfficerTaskBtn*);

    Engine::Ref<Engine::Image> m_imgBoard;
    Engine::Ref<Engine::Text> m_textTaskDes;
    Engine::Ref<Engine::Text> m_textTaskProgress;
    Engine::Ref<Engine::Transform> m_tfOfficerTaskRedNode;
    // Bound to m_tfOfficerTaskRedNode in OnCreate, so RefreshRedNote, and with it ShowTask,
    // belongs after that call.
    MainRedDot m_redNoteIcon;

private:
    void ShowTask(const ResDef::GuanZhiTaskConfig& cfg, int64_t progress, int64_t max);
};

}  // namespace KyvGame
