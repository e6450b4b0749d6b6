#pragma once

// The tabbed welfare hubs: HeroWelfareMainUI (hero recruit, sign-in, game club) and SuperWelfareNewUI
// (privilege cards, VIP, the seven-day sign-ins, the collect activity, the growth fund). The tab set
// is fixed when the window is made, from the function and activity checks of each page type; a
// switch to a type without a tab is remembered and leaves the window on its page. Only the growth
// fund's row binds a page so far; the other rows' programmes are not built yet.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "ui/framework/SwitchPageMgr.h"
#include "ui/framework/UIWindow.h"

namespace KyvGame {

class WelfareHubUI : public UIWindow {
public:
    static constexpr uint32_t kSoundHuoDong = 306;

    void ScriptGenerator() override;
    void OnCreate() override;
    void RegisterEvent() override;
    void SwitchPage(int32_t type);
    void RefreshTabReds();
    const std::vector<int32_t>& CurShowTypes() const { return m_curShowTypes; }
    int32_t TargetPageType() const { return m_targetPageType; }
    bool HasTab(int32_t type) const;

    Engine::Ref<Engine::Transform> m_rectTabContent, m_tfActivityNodeContent;
    Engine::Ref<Engine::SceneObject> m_itemTab;
    Engine::Ref<Engine::Button> m_btnClose;

protected:
    struct Row {
        int32_t type;
        int32_t func;
        int32_t activity;
        std::function<bool()> extra;
        // A row whose checks pass gets its type listed even without a page (the game club outside the
        // mini-game build).
        bool listWithoutPage = false;
        // Binds the row's page under its type (the tab is then made from the tab template).
        std::function<void(SwitchPageMgr& mgr, int32_t type, const std::string& tabName)> bindPage = nullptr;
        // Sets or binds the red dot of the row's tab.
        std::function<void(SwitchTabItem& tab)> red = nullptr;
    };
    virtual std::vector<Row> Rows() const = 0;
    virtual void BeforeSwitch(int32_t /*type*/) {}

    std::unique_ptr<SwitchPageMgr> m_switchPageMgr;
    int32_t m_targetPageType = 0;
    std::vector<int32_t> m_curShowTypes;
};

class HeroWelfareMainUI : public WelfareHubUI {
protected:
    std::vector<Row> Rows() const override;
};

class SuperWelfareNewUI : public WelfareHubUI {
public:
    bool IsFullScreen() const override { return true; }
    void ScriptGenerator() override;
    Engine::Ref<Engine::Image> m_imgBg;

protected:
    std::vector<Row> Rows() const override;
    void BeforeSwitch(int32_t type) override;
};

}  // namespace KyvGame
