#pragma once

// The window that hosts the fashion page: while the page shows, a fight-value rise after an activation
// opens the fashion fight-change popup instead of the common one.

#include <memory>

#include "engine/ui/Selectable.h"
#include "ui/framework/SwitchPageMgr.h"
#include "ui/framework/UIWindow.h"

namespace KyvGame {

class StyleFashionPage;

class StyleFashionUI : public UIWindow {
public:
    static constexpr int kFashionPage = 1;
    static constexpr int32_t kTextTitle = 20910002;

    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    bool IsFullScreen() const override { return true; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnCreate() override;
    void OnDestroy() override;

    static void Open();
    void OnClickClose();
    StyleFashionPage* Page() const;

    Engine::Ref<Engine::Button> m_btnClose;
    Engine::Ref<Engine::Transform> m_rectTabViewpoint, m_rectTabContent, m_tfActivityNodeContent;
    Engine::Ref<Engine::SceneObject> m_itemTab;

private:
    std::unique_ptr<SwitchPageMgr> m_switchPageMgr;
};

}  // namespace KyvGame
