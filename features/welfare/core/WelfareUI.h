#pragma once

// The tabbed welfare window; its tabs are welfare kinds. Of its kinds only the festival sign-in has a
// page, offered while the festival sign-in runs; otherwise the window opens without a tab.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/Selectable.h"
#include "features/welfare/core/WelfarePageTypes.h"
#include "ui/framework/SwitchPageMgr.h"
#include "ui/framework/UIWindow.h"

namespace KyvGame {

// A tab of the welfare window: its red-note node carries the red-point effect.
class WelfareTabItem : public SwitchTabItem {
public:
    static constexpr uint32_t kRedEffect = 4;
    void OnCreate() override;
};

class WelfareUI : public UIWindow {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnDestroy() override;

    void Init(WelfareType type);
    bool CheckIsOpen(WelfareType type) const;
    void RefreshContinuouLoginRed();
    SwitchPageMgr* PageMgr() const { return m_switchPageMgr.get(); }
    static constexpr int32_t kTextContinueLoginTab = 20350005;
    const std::vector<WelfareType>& WelfareTypes() const { return m_welfareTypes; }

    Engine::Ref<Engine::Transform> m_tfActivityPanel, m_tfTabNode;
    Engine::Ref<Engine::Button> m_btnClose;

private:
    std::unique_ptr<SwitchPageMgr> m_switchPageMgr;
    std::vector<WelfareType> m_welfareTypes;
};

}  // namespace KyvGame
