#pragma once

// The festival window: the festival's art over a strip of tabs, one per open festival activity, and
// the chosen activity's page; its tab; and the controller that opens it and the pass purchase windows.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/activities/festival/HolidayActDataMgr.h"
#include "ui/framework/SwitchPageMgr.h"
#include "ui/framework/UISys.h"
#include "ui/framework/UIWindow.h"

namespace WukGame {
class UIEffectSortingLayer;
}

namespace KyvGame {

class HolidayActTabItem : public SwitchTabItem {
public:
    void ScriptGenerator() override;
    void SetLineShow(bool isShow);
    // Moves the dot under `node`, keeping where it shows on screen.
    void SetRedNodeParent(Engine::Transform* node);

    Engine::Ref<Engine::SceneObject> m_goRedNote;
    Engine::Ref<Engine::Image> m_imgLine;
};

class HolidayActUI : public UIWindow {
public:
    static constexpr int32_t kTabsBeforeScroll = 3;

    bool IsFullScreen() const override { return true; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnDestroy() override;

    void Init(HolidayActType type);
    bool CheckIsOpen(HolidayActType type) const;
    SwitchPageMgr* PageMgr() const { return m_switchPageMgr.get(); }
    const std::vector<HolidayActType>& Types() const { return m_HolidayActTypes; }
    // The dot last set on a tab (false for a type without a tab).
    bool TabDot(HolidayActType type) const;

    Engine::Ref<Engine::Image> m_imgTopBg, m_imgBtmBg, m_imgBg, m_imgTxtTitle, m_imgBannelBottom, m_imgBGLow, m_imgClose;
    Engine::Ref<Engine::Transform> m_rectContainer, m_tfActivityPanel, m_tfTabNode, m_tfRedNode, m_tfUIEffect;
    Engine::Ref<Engine::Text> m_textTitle;
    Engine::Ref<Engine::ScrollRect> m_scrollTab;
    Engine::Ref<Engine::SceneObject> m_gotextTips;
    Engine::Ref<Engine::Button> m_btnClose;
    // The effect layer's sorting, kept for the festival's effects.
    WukGame::UIEffectSortingLayer* sortingLayer = nullptr;

private:
    void SetTabDot(HolidayActType type, bool shown);
    void RefreshLimitGiftDot();
    void RefreshCollectWordsDot();
    void RefreshRmbChargeDot();
    void RefreshPassDot();
    void RefreshMissionDot();
    void RefreshConsumeDot();
    void GatherDots();
    void SetArt();

    std::unique_ptr<SwitchPageMgr> m_switchPageMgr;
    std::vector<HolidayActType> m_HolidayActTypes;
    std::map<HolidayActType, bool> m_tabDots;
};

// Opens the festival window and the two pass purchase windows on their festival events.
class HolidayActUIController : public IUiController {
public:
    void RegUIMessage() override;
    static void ShowHolidayActUI(HolidayActType type);
    static void ShowHolidayFestivalZlBuyUI();
    static void ShowHolidayFestivalZlBuyLvUI();
};

}  // namespace KyvGame
