#pragma once

// The tabbed welfare hubs: HeroWelfareMainUI (hero recruit, sign-in, game club) and SuperWelfareNewUI
// (privilege cards, VIP, the seven-day sign-ins, the collect activity, the growth fund). The tab set
// is fixed when the window is made, from the function and activity checks of each page type; a
// switch to a type without a tab is remembered and leaves the window on its page. Tab red dots follow
// their programmes' events or their nodes of the red-dot tree.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "features/welfare/core/WelfarePageTypes.h"
#include "ui/framework/SwitchPageMgr.h"
#include "ui/framework/UIWindow.h"

namespace KyvGame {

// The hubs' tabs (no behaviour of their own).
class HeroWelfareTabItem : public SwitchTabItem {};
class SuperWelfareNewTabItem : public SwitchTabItem {};

// Pages are keyed by their kind's value (HeroWelfarePageType or SuperWelfareNewPageType, PageKey).
class WelfareHubUI : public UIWindow {
public:
    static constexpr uint32_t kSoundHuoDong = 306;

    void ScriptGenerator() override;
    void OnCreate() override;
    void SwitchPage(int32_t type);
    void RefreshTabReds();
    // The red dot of one tab, by its row's rule; nothing for a type without a tab.
    void RefreshTabRed(int32_t type);
    const std::vector<int32_t>& CurShowTypes() const { return m_curShowTypes; }
    int32_t TargetPageType() const { return m_targetPageType; }
    bool HasTab(int32_t type) const;
    SwitchPageMgr* PageMgr() const { return m_switchPageMgr.get(); }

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
    virtual void OnPageMgrCreated() {}
    // Makes the tab of a bound type from the tab template and switches to its page.
    virtual void CreateTab(int32_t type) = 0;
    // The tab icons are the function's icon with these endings: selected, then not selected.
    virtual std::pair<std::string, std::string> TabIconSuffixes() const = 0;

    std::unique_ptr<SwitchPageMgr> m_switchPageMgr;
    int32_t m_targetPageType = 0;
    std::vector<int32_t> m_curShowTypes;
};

class HeroWelfareMainUI : public WelfareHubUI {
public:
    void RegisterEvent() override;

protected:
    std::vector<Row> Rows() const override;
    std::pair<std::string, std::string> TabIconSuffixes() const override { return {"liang", "an"}; }
    void CreateTab(int32_t type) override;
};

class SuperWelfareNewUI : public WelfareHubUI {
public:
    static constexpr const char* kDefaultBg = "lb_bg1";

    bool IsFullScreen() const override { return true; }
    void ScriptGenerator() override;
    void RegisterEvent() override;
    void OnDestroy() override;
    Engine::Ref<Engine::Image> m_imgBg;
    // The background sprite last chosen.
    const std::string& BgName() const { return m_bgName; }

protected:
    std::vector<Row> Rows() const override;
    void BeforeSwitch(int32_t type) override;
    void OnPageMgrCreated() override;
    std::pair<std::string, std::string> TabIconSuffixes() const override { return {"_liang", "_an"}; }
    void CreateTab(int32_t type) override;

private:
    // The background of the page switched to: the collect round's own, else the default.
    void OnTabSwitched(int newType);
    std::string m_bgName;
    size_t m_switchToken = 0;
    bool m_hasSwitchToken = false;
};

}  // namespace KyvGame
