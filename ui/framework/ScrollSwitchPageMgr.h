/*
 * Pairs each page with a tab under one integer id and moves a scroll view from page to page. The
 * owner binds its pages first, each getting a pointer back to the pager, and then calls Flush,
 * which works out the layout, makes the tabs and brings up the starting page. From then on tab
 * clicks, drags and SwitchPage calls choose a target id, and the Update of each frame carries a
 * slide towards it. The maps keyed by child id tie together the page, tab, style and position of
 * one entry.
 */
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/framework/EventTriggerBinding.h"
#include "ui/framework/UIListWidgets.h"

namespace KyvGame {

// Declared ahead because a page keeps a pointer to its pager, whose definition comes further down.
class ScrollSwitchPageMgr;

struct ScrollSwitchPageMgrOptions {
    float Elasticity = 0.1f;
    // Horizontal drag distance that counts as a page turn; reaching it exactly is enough.
    float XCheckThreshold = 100;
};

struct ScrollChildPageStyle {
    // Holds a value of any copyable type; a reader has to any_cast to the exact type stored.
    std::any m_shareParam;
};

// A page laid side by side with its siblings; it learns it is shown only through OnPageShowed.
class ScrollChildPageBase : public UIWindowWidget {
public:
    // Both arguments are child ids: the page left and the page reached. The first page shown gets
    // -100 as the old id, and a drag that springs back on page 1 gives (1, 1), so an override must
    // cope with equal ids.
    virtual void OnPageShowed(int /*oldShowType*/, int /*newShowType*/) {}
    // Runs at binding time, when the page has no scene object yet, so an override of OnPageShowed
    // can rely on the pager and the style.
    void Init(ScrollSwitchPageMgr* mgr, ScrollChildPageStyle style) {
        m_scrollSwitchPageMgr = mgr;
        m_scrollChildPageStyle = std::move(style);
    }
    const ScrollChildPageStyle& Style() const { return m_scrollChildPageStyle; }

protected:
    // Not owned: the pager must outlive any use of it.
    ScrollSwitchPageMgr* m_scrollSwitchPageMgr = nullptr;
    ScrollChildPageStyle m_scrollChildPageStyle;
};

struct ScrollSwitchTabItemStyle {
    std::string TabName;
    std::string OnSelectImgName;
    std::string OnNoSelectImgName;
    bool IsSetGrayImgOnNoSelect = false;
    bool ShowSelectTabNameOnSelect = true;
    bool ShowNoSelectTabNameOnNoSelect = false;
    // A click on this tab lands on its page within the click instead of sliding there over several
    // frames.
    bool IsImmediately = false;
};

class ScrollSwitchTabItem : public UIEventItem<ScrollSwitchTabItem> {
public:
    static constexpr uint32_t kRedNoteEffectId = 4;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    virtual void SetState(bool select);
    void UpdateTab(const ScrollSwitchTabItemStyle& style, bool isChangeSize);
    void SetRedNote(bool show);
    // False as long as m_style is empty.
    bool IsImmediately() const { return m_style && m_style->IsImmediately; }
    bool IsSelect() const { return m_isSelect; }
    // Null when the template has no selected background, so callers test the result.
    Engine::SceneObject* GetSelectImg() const;
    Engine::SceneObject* GetNoSelectImg() const;
    void CreateDefaultRedNote();

    Engine::Ref<Engine::SceneObject> m_goNoSelectNode;
    Engine::Ref<Engine::Image> m_imgNoSelectBg;
    Engine::Ref<Engine::Text> m_textNoSelect;
    Engine::Ref<Engine::SceneObject> m_goSelectNode;
    Engine::Ref<Engine::Image> m_imgSelectBg;
    Engine::Ref<Engine::Text> m_textSelect;
    Engine::Ref<Engine::SceneObject> m_goRedNote;

protected:
    bool m_isSelect = false;
    std::optional<ScrollSwitchTabItemStyle> m_style;
};

// Pages side by side in a horizontal scroll view with a tab row: a drag past the threshold moves to
// the nearest page in its direction, a shorter one springs back; a tab slides (or jumps) to its page.
// The owner calls Update() every frame.
class ScrollSwitchPageMgr {
public:
    ScrollSwitchPageMgr(Engine::ScrollRect* scrollRect, Engine::RectTransform* tabParent, UIWindowBase* owner,
                        const ScrollSwitchPageMgrOptions* options = nullptr);
    // A copy would leave the pages pointing at the first pager; deleting the copy operations also
    // keeps the compiler from adding moves.
    ScrollSwitchPageMgr(const ScrollSwitchPageMgr&) = delete;
    ScrollSwitchPageMgr& operator=(const ScrollSwitchPageMgr&) = delete;

    template <class T>
    void BindChildPage(int childID, ScrollSwitchTabItemStyle tabStyle, ScrollChildPageStyle pageStyle = {},
                       Engine::SceneObject* goPage = nullptr);
    template <class T>
    void Flush(int initChildID, Engine::SceneObject* tabTemp = nullptr);
    void SwitchPage(int selectID, bool isImmediately);
    void Update();

    void SetOnScrollMovingAction(std::function<void(float)> action) { m_onScrollMoving = std::move(action); }
    // A slide calls it twice: going from 1 to 3 gives (1, 3) at the start and (3, 3) on landing,
    // while a jump calls it once. Set it before Flush to hear about the starting page.
    void SetOnCenterChild(std::function<void(int, int)> action) { m_onCenterChild = std::move(action); }
    void SetOnCreateTabDone(std::function<void()> action) { m_onCreateTabDone = std::move(action); }
    void SetTabRedNode(int tabId, bool isShow);
    int GetTabNum() const { return static_cast<int>(m_idList.size()); }
    bool TryGetSwitchTabItem(int id, ScrollSwitchTabItem*& tab) const;
    // A true result does not mean the page is built: its gameObject() stays null until the page
    // first comes into view.
    bool TryGetChildPage(int id, ScrollChildPageBase*& page) const;
    bool TryGetChildPageIndex(int id, int& index) const;
    UIWindowBase* GetParentUIWindow() const { return m_uiWindow; }
    int CurrentChildID() const { return m_currentChildID; }
    int TargetChildID() const { return m_targetChildID; }
    bool IsMoving() const { return m_isMoving; }
    void TabOnClick(ScrollSwitchTabItem* tab);

    void OnBeginDrag(Engine::BaseEventData& data);
    void OnDrag(Engine::BaseEventData& data);
    void OnEndDrag(Engine::BaseEventData& data);

private:
    // pending owns its object and destroys it with the entry; page is a plain pointer and owns
    // nothing.
    struct Page {
        std::unique_ptr<ScrollChildPageBase> pending;
        ScrollChildPageBase* page = nullptr;
    };
    void BindName(int childID, const std::string& name, std::unique_ptr<ScrollChildPageBase> page,
                  ScrollSwitchTabItemStyle tabStyle, Engine::SceneObject* goPage);
    void CalcLayoutParam();
    void AdjustPageParentNum();
    void AfterTabs(int initChildID);
    void AdoptTab(int id, ScrollSwitchTabItem* tab);
    void EnsureChildPageCreate(int id);
    void SetActvieTargetChildPage(int id, bool active);
    void SwitchPageImpl(int selectID, bool isImmediately, bool isForceSwitch);
    void CenterOnChild(int id, bool isImmediately);
    void HandleOnDragCallback();
    void CheckShouldBeShowPageOnDrag();
    void SwitchPageOnEndDrag();
    Engine::Vector2 CenterOf(Engine::RectTransform* rect) const;
    int IndexOf(int id) const;

    Engine::Ref<Engine::ScrollRect> m_pageScrollRect;
    Engine::Ref<Engine::RectTransform> m_pageContent;
    Engine::Ref<Engine::RectTransform> m_tabParentRect;
    UIWindowBase* m_uiWindow;
    std::map<int, Page> m_childPageDic;
    std::map<int, std::string> m_childPageNameDic;
    std::vector<Engine::Ref<Engine::RectTransform>> m_pageParent;
    std::map<int, int> m_id2index;
    std::map<int, Engine::Ref<Engine::SceneObject>> m_existGoPageDic;
    std::map<int, Engine::Ref<Engine::RectTransform>> m_existRectTransformDic;
    Engine::Ref<Engine::GridLayoutGroup> m_pageLayoutGroup;
    Engine::Ref<Engine::GridLayoutGroup> m_tabLayoutGroup;
    float m_pageInterval = 0;
    std::vector<int> m_idList;
    std::map<int, ScrollSwitchTabItem*> m_tabDic;
    std::map<int, ScrollSwitchTabItemStyle> m_tabStyleDic;
    // -100 means that no page has been shown yet, so it must not be used as a child id.
    int m_currentChildID = -100;
    int m_targetChildID = -100;
    // Its entries hold this manager: they go when it does.
    EventTriggerBinding m_eventTrigger;
    bool m_isMoving = false;
    Engine::Vector2 m_velocity;
    ScrollSwitchPageMgrOptions m_options;
    bool m_isFlush = false;
    float m_startX = 0;
    int m_leftIndex = 0, m_startIndex = 0, m_rightIndex = 0;
    int m_lastFocusChildID = -100;
    float m_pageLeftBias = 0;
    Engine::Vector2 m_DistanceFromViewpointRectCenterToScreenTopLeft;
    std::function<void(float)> m_onScrollMoving;
    std::function<void(int, int)> m_onCenterChild;
    std::function<void()> m_onCreateTabDone;
};

// The first binding of an id wins: a repeat returns before a page is made, and its styles are
// dropped.
template <class T>
void ScrollSwitchPageMgr::BindChildPage(int childID, ScrollSwitchTabItemStyle tabStyle, ScrollChildPageStyle pageStyle,
                                        Engine::SceneObject* goPage) {
    static_assert(std::is_base_of_v<ScrollChildPageBase, T>);
    if (m_id2index.count(childID)) return;
    auto page = std::make_unique<T>();
    // Init has to come before BindName, because moving the unique_ptr leaves page empty.
    page->Init(this, std::move(pageStyle));
    BindName(childID, UITypeName<T>(), std::move(page), std::move(tabStyle), goPage);
}

// A starting id that was never bound shows nothing and leaves the current id at -100; the tabs are
// made all the same.
template <class T>
void ScrollSwitchPageMgr::Flush(int initChildID, Engine::SceneObject* tabTemp) {
    CalcLayoutParam();
    AdjustPageParentNum();
    for (int id : m_idList) {
        // Ids that already have a tab are skipped, so a second Flush makes only the missing ones.
        // Without a tab parent no tab is made, yet AfterTabs still runs.
        if (m_tabDic.count(id) || !m_tabParentRect) continue;
        // A given template is cloned for each id; otherwise the tab is built from its type T.
        T* tab = tabTemp ? m_uiWindow->CreateWidgetByTemplate<T>(tabTemp, m_tabParentRect.get(), true)
                         : m_uiWindow->CreateWidgetByType<T>(m_tabParentRect.get(), true);
        if (tab) AdoptTab(id, tab);
    }
    AfterTabs(initChildID);
}

}  // namespace KyvGame
