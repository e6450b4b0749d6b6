#pragma once

// The tabbed welfare window; its tabs are welfare kinds. Of its kinds only the festival sign-in has a
// page, and that page is not built yet, so the window opens without a tab.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/Selectable.h"
#include "ui/framework/SwitchPageMgr.h"
#include "ui/framework/UIWindow.h"

namespace KyvGame {

class WelfareUI : public UIWindow {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnDestroy() override;

    void Init(int32_t type);
    bool CheckIsOpen(int32_t type) const;
    const std::vector<int32_t>& WelfareTypes() const { return m_welfareTypes; }

    Engine::Ref<Engine::Transform> m_tfActivityPanel, m_tfTabNode;
    Engine::Ref<Engine::Button> m_btnClose;

private:
    std::unique_ptr<SwitchPageMgr> m_switchPageMgr;
    std::vector<int32_t> m_welfareTypes;
};

}  // namespace KyvGame
