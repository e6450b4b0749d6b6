/*
 * Keeps the summon screen's state in one window object: the pool rows, the tab and page items, and
 * the ID of the current pool. A tab item borrows its config row and carries its own selected flag
 * and red-dot node. The window takes a clicked tab through OnClickTabItem, while the rule window
 * receives its pool row through InitUI. Config rows are held by plain pointer, so the pool table
 * must stay in place while these objects use it.
 */
#pragma once

// The hero summon window: one tab per open hero pool tab with its pool page, the rule window, the two
// device toggles (skip the draw animation, no red dots), and the controller that opens the window.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/events/EventOwner.h"
#include "core/util/RedNoteMgr.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/UISys.h"
#include "ui/framework/UIWindow.h"

namespace ResDef {
class BootyPoolConfig;
}

namespace KyvGame {

class DrawCardPageItem;
class RedNoteIcon;

class DrawCardUIController : public IUiController, public EventOwner {
public:
    void RegUIMessage() override;
    void ShowDrawCardMainUI(int32_t boxID);
};

// The tab's red-dot node: child TabID of RedDrawCard; the page hangs its notes under it.
std::shared_ptr<RedNoteBaseItem> DrawCardTabNode(int32_t tabID);

class DrawCardTabItem : public UIEventItem<DrawCardTabItem> {
public:
    static constexpr int kTabClickSound = 5;

    void ScriptGenerator() override;
    void RegisterEvent() override;
    void InitItem(const ResDef::BootyPoolConfig* cfg, uint32_t selectBoxID);
    void SetIsSelect(bool isSelect);
    void ChangeSelectState(uint32_t selectBoxID);
    void RefreshRedNote();
    bool IsRed() const;
    bool IsSelect() const { return m_isSelect; }
    uint32_t BootyPoolID() const;
    int32_t TabID() const;
    // Both states of a banner share one base name: "pool" becomes "pool_on" or "pool_off", so the
    // image assets must exist in such pairs.
    static std::string GetBanerName(const std::string& baseName, bool isOn) { return baseName + (isOn ? "_on" : "_off"); }

    Engine::Ref<Engine::Image> m_imgOffBanner, m_imgOnBanner;
    Engine::Ref<Engine::Transform> m_tfRedNote;

private:
    // Borrowed from the pool table, never a copy; null until a row is assigned.
    const ResDef::BootyPoolConfig* m_cacheCfg = nullptr;
    bool m_isSelect = false;
    RedNoteIcon* m_tabRedNoteIcon = nullptr;
    // Shared ownership keeps the red-dot node alive for as long as this tab holds it, whereas the
    // icon above is a plain pointer.
    std::shared_ptr<RedNoteBaseItem> m_tabRedNoteItem;
};

class DrawCardMainUI : public UIWindow {
public:
    static constexpr uint32_t kSoundEnter = 320;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    bool IsFullScreen() const override { return true; }

    uint32_t PoolID() const { return m_curPoolID; }
    void RefreshAll(bool isInit);
    void OnClickTabItem(DrawCardTabItem* tab);
    bool CheckHasFreeBox(int curIndex, bool pre) const;
    // Returns the live list, not a copy: do not keep iterators across a change to the tabs.
    const std::vector<DrawCardTabItem*>& Tabs() const { return m_tabItemList; }
    const std::vector<DrawCardPageItem*>& Pages() const { return m_pageItemList; }
    void OnSkipAnimationChanged(bool isOn);
    void OnNoRedChanged(bool isOn);
    void OnClickRule();

    Engine::Ref<Engine::Transform> m_tfSubPage, m_itemDrawCardPage, m_rectContent, m_rectTabContent, m_itemTab;
    Engine::Ref<Engine::Button> m_btnClose, m_btnRule;
    Engine::Ref<Engine::Toggle> m_toggleSkipAnimation, m_toggleNoRed;

private:
    void ShowTab(int32_t tabID);

    // Zero until a pool has been chosen.
    uint32_t m_curPoolID = 0;
    std::vector<const ResDef::BootyPoolConfig*> m_bootyPoolCfgList;
    // Plain pointers: clearing this list or the page list destroys no item.
    std::vector<DrawCardTabItem*> m_tabItemList;
    std::vector<DrawCardPageItem*> m_pageItemList;
};

class DrawCardRuleUI : public UIWindow {
public:
    static constexpr const char* kRuleSuffix = "规则说明";

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void InitUI(const ResDef::BootyPoolConfig* boxCfg);

    Engine::Ref<Engine::Button> m_btnClose;
    Engine::Ref<Engine::Text> m_textTitle, m_textDesc;
};

}  // namespace KyvGame
