/*
 * Switches between sets of pages by integer id and keeps a row of tab widgets in step with the
 * choice. Binding comes first: BindOne reduces a page type to its UITypeName key and a factory,
 * and the tab makers then walk the bound ids in m_idList, build widgets through the owner window
 * and pass them to AdoptTab. SwichPage is the common end of that path, run by the tab makers
 * either unconditionally or on request. Pages get raw pointers to their switcher and to one shared
 * ChildPageSharData through InitData, so a value stored by one page can be read by its siblings.
 */
#pragma once

#include <algorithm>
#include <any>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/app/DLogger.h"
#include "core/util/RedNoteMgr.h"
#include "core/text/TextConfigMgr.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/UIResources.h"

namespace KyvGame {

class SwitchPageMgr;
class RedNoteIcon;

// The three slots a switcher's owner hands to all its pages.
class ChildPageSharData {
public:
    // The reference is to the slot itself, so a later SetParam on it changes what the caller sees.
    // An unset slot is an empty any: test has_value() before casting.
    const std::any& Param1() const { return m_arrParams[0]; }
    const std::any& Param2() const { return m_arrParams[1]; }
    const std::any& Param3() const { return m_arrParams[2]; }
    void SetParam(int paramIdx, std::any param) {
        // Slots 0 to 2 back Param1 to Param3; another index, such as 3 or -1, is dropped silently.
        // The test comes before the cast because -1 as a size_t would be a huge index.
        if (paramIdx >= 0 && paramIdx <= 2) m_arrParams[static_cast<size_t>(paramIdx)] = std::move(param);
    }

private:
    std::array<std::any, 3> m_arrParams;
};

// A page under a tab. Its scene object is made at the first selection of a tab that lists it.
class ChildPageBase : public UIWindowWidget {
public:
    // Also called on a page that stays visible because both ids list it, so this is where such a
    // page learns of the change. On the first switch the old id is -100, which is no bound tab.
    virtual void OnPageShowed(int /*oldShowType*/, int /*newShowType*/) {}
    virtual void RefreshCurrentChildPage() {}

    const std::any& ShareData1() const;
    const std::any& ShareData2() const;
    const std::any& ShareData3() const;
    // Names count from 1 and slots from 0, so SetShareData1 writes index 0.
    void SetShareData1(std::any v) { SetShare(0, std::move(v)); }
    void SetShareData2(std::any v) { SetShare(1, std::move(v)); }
    void SetShareData3(std::any v) { SetShare(2, std::move(v)); }
    // Stores both pointers without owning them. It takes effect after OnCreate: a page that reads
    // ShareData1 there finds it empty even if the switcher's slot was set earlier.
    void InitData(ChildPageSharData* shareObjData, SwitchPageMgr* curSwitchPageMgr) {
        m_shareObjData = shareObjData;
        m_curSwitchPageMgr = curSwitchPageMgr;
    }
    SwitchPageMgr* CurSwitchPageMgr() const { return m_curSwitchPageMgr; }

private:
    void SetShare(int i, std::any v) {
        // A value set before InitData is lost, not kept for later.
        if (m_shareObjData) m_shareObjData->SetParam(i, std::move(v));
    }
    SwitchPageMgr* m_curSwitchPageMgr = nullptr;
    ChildPageSharData* m_shareObjData = nullptr;
};

// A tab: selected and unselected looks, a gray text and a red-dot root.
class SwitchTabItem : public UIEventItem<SwitchTabItem> {
public:
    void BindMemberProperty() override;
    // Shows or hides the badge's plain dot (when the tab has a badge).
    virtual void SetRedNote(bool show);
    virtual void SetState(bool select);
    virtual void SetOther(const std::any& /*obj*/) {}
    // Independent of the selection: a selected tab still answers IsSelect() with true while gray.
    virtual void SetGray(bool isGray);

    void UpdateTabName(const std::string& tabName, bool isChageSize);
    bool IsSelect() const { return m_isSelect; }
    // Goes through the virtual SetState, so a derived tab's override covers this path too.
    void SetIsSelect(bool v) { SetState(v); }
    void SetTabTxtColor(const std::string& selectTxtColor, const std::string& noSelectTxtColor);
    void SetITabTextFontSize(int fontSize);
    // Sprite names: the icons with their native size, the backgrounds (each when named) without.
    void SetTabIcon(const std::string& selectIconUrl, const std::string& noSelectIconUrl);
    void SetTabBg(const std::string& selectBg, const std::string& noSelectBg);
    void CreateDefaultRedNote() {}
    // Makes the badge under "m_goRedNote" on first use; false when the tab has none.
    bool CheckRedNoteIcon();
    // Binds the badge to a notify id's node (display All), with or without its count.
    void SetNofityType(RedNoteNotify notifyType, bool showCount);
    void SetRedNoteItem(std::shared_ptr<RedNoteBaseItem> item);
    RedNoteIcon* RedIcon() const { return m_redIcon; }

    Engine::Ref<Engine::Text> m_graySelectText, m_selectText, m_noSelectText;
    Engine::Ref<Engine::Transform> m_selectNode, m_noSelectNode;
    Engine::Ref<Engine::Image> m_selectIcon, m_noSelectIcon, m_noSelectBg, m_selectBg;
    Engine::Ref<Engine::Transform> m_tfRedNote;

protected:
    RedNoteIcon* m_redIcon = nullptr;  // a child widget of the tab
    bool m_isSelect = false;
};

// A row of tabs over the pages of the selected tab. Pages are known by their short class name; one
// instance per page type, shared by every tab that lists it.
class SwitchPageMgr {
public:
    using SwitchAction = std::function<void(int oldId, int newId)>;

    // The owner creates the tab widgets and is kept as a bare pointer, so it must outlive the
    // calls that make tabs.
    SwitchPageMgr(Engine::Transform* tabGrid, Engine::Transform* childPageParent, UIWindowBase* owner);
    virtual ~SwitchPageMgr() = default;
    // Pages point back at their switcher, and a copy would leave them aimed at the first one.
    SwitchPageMgr(const SwitchPageMgr&) = delete;
    SwitchPageMgr& operator=(const SwitchPageMgr&) = delete;

    // The fold binds from left to right, and that is the order in which an id's pages are created
    // and notified: <PageB, PageC> handles PageB first.
    template <class... T>
        requires(sizeof...(T) >= 1 && sizeof...(T) <= 4)
    void BindChildPage(int childID, const std::string& tabName = std::string()) {
        (BindOne<T>(childID, tabName, nullptr), ...);
    }
    // The text is looked up here, at binding, and travels on as a plain string.
    template <class... T>
        requires(sizeof...(T) >= 1 && sizeof...(T) <= 4)
    void BindChildPage(int childID, int32_t tabTextID) {
        (BindOne<T>(childID, TextConfigMgr::Instance().GetText(tabTextID), nullptr), ...);
    }
    // Takes one page type because a single scene object goes with the binding; the overloads above
    // pass null instead.
    template <class T>
    void BindChildPage(int childID, const std::string& tabName, Engine::SceneObject* goPage) {
        BindOne<T>(childID, tabName, goPage);
    }
    template <class T>
    void BindChildPage(int childID, int32_t tabTextID, Engine::SceneObject* goPage) {
        BindOne<T>(childID, TextConfigMgr::Instance().GetText(tabTextID), goPage);
    }

    template <class T>
    void CreatTab(int initChildID, Engine::SceneObject* tabTemp, bool needSwitch, bool isChageSize);
    template <class T>
    void CreatTabByTemplate(int initChildID, Engine::SceneObject* tabTemp, bool setSizeDelta);
    template <class T>
    void CreatTabByType(int initChildID, bool setSizeDelta) {
        DoCreatTabByType<T>(initChildID, nullptr, setSizeDelta);
        SwichPage(initChildID);
    }
    // The action gets a new tab's position in m_idList, not its id: ids bound as 3, 1, 2 give 0,
    // 1, 2. It has run for the new tabs before the switch starts.
    template <class T>
    void CreatTabByType(int initChildID, std::function<void(int, T*)> action, bool setSizeDelta) {
        DoCreatTabByType<T>(initChildID, std::move(action), setSizeDelta);
        SwichPage(initChildID);
    }
    template <class T>
    void CreateSingleTab(int initChildID, Engine::SceneObject* tabTemp, bool switchTo);

    // The click sound of the tabs CreatTab makes (UIButtonSoundType SOUND_TYPE_COMMON_TAB).
    static constexpr int kTabClickSound = 5;

    // Order of a switch: missing pages of the new id are made and shown, pages it does not list
    // are hidden, its pages get OnPageShowed, and the switch actions run last. Selecting the
    // current id again runs just the actions; an unbound id does nothing.
    virtual void SwichPage(int selectID);
    void TabOnClick(SwitchTabItem* tab);
    // Returns a token for RemoveSwitchAction.
    size_t AddSwitchAction(SwitchAction action);
    void RemoveSwitchAction(size_t token);
    // A check that returns false makes a click leave the current id alone. It does not bind direct
    // SwichPage calls. Setting a second check for an id replaces the first.
    void SetTabCheckFunc(int tabId, std::function<bool()> check) { m_tabCheckFuncs[tabId] = std::move(check); }
    void SetTabCheckFuncInit(int tabId) { m_tabCheckFuncs.erase(tabId); }
    void SetCustomTabClickAction(int tabId, SwitchTabItem::ClickAction clickAction, std::any p1 = {}, std::any p2 = {},
                                 std::any p3 = {});

    int GetCurShowType() const { return m_currentChildID; }
    bool ContainsChildPage(int id) const { return m_switchPageDic.count(id) != 0; }
    int TabCount() const { return static_cast<int>(m_tabDic.size()); }
    SwitchTabItem* GetTabById(int tabId) const;
    template <class T>
    T* GetChildPage() const {
        // Null for an unbound type. A bound page is found even before its first selection, but its
        // gameObject() is null until then.
        return dynamic_cast<T*>(GetChildPageByName(UITypeName<T>()));
    }
    template <class T>
    bool TryGetChildPage(T*& page) const {
        page = GetChildPage<T>();
        return page != nullptr;
    }
    ChildPageBase* GetChildPageByName(const std::string& name) const;
    const std::vector<int>& IdList() const { return m_idList; }

    void RefreshCurrentChildPage() { RefreshCurrentChildPage(m_currentChildID); }
    // Refreshes the id's pages in bind order; an id without pages is ignored.
    void RefreshCurrentChildPage(int childID);

    void SetShareParam(int paramIdx, std::any param) { m_shareData.SetParam(paramIdx, std::move(param)); }
    const std::any& ShareData1() const { return m_shareData.Param1(); }
    const std::any& ShareData2() const { return m_shareData.Param2(); }
    const std::any& ShareData3() const { return m_shareData.Param3(); }

    void SetTabRedNode(int tabId, bool isShow);
    void SetTabNofityType(int childID, RedNoteNotify redNote, bool showCount);
    void SetTabNofityType(int childID, std::shared_ptr<RedNoteBaseItem> item);
    void SetTabOtherData(int tabId, const std::any& obj);
    void SetTabFontSize(int fontSize);
    void SetTabTxtColor(const std::string& selectTxtColor, const std::string& noSelectTxtColor);
    void SetTabIcon(int tabId, const std::string& selectIconUrl, const std::string& noSelectIconUrl);
    void SetTabBg(const std::string& selectStr, const std::string& noSelectStr);
    // Sorts the ids upwards while the widgets stay put and take over new ids and labels. With ids
    // 3, 1, 2 the first widget turns from tab 3 into tab 1, so a SwitchTabItem pointer held across
    // this call may stand for another id. With fewer tabs than ids nothing moves.
    void SortTabs();

private:
    // From binding on, `page` points at the instance while `pending` owns it. Once the scene
    // object exists `pending` is empty and `page` is a bare, non-owning pointer.
    struct Page {
        std::function<std::unique_ptr<ChildPageBase>()> make;
        std::unique_ptr<ChildPageBase> pending;  // until its scene object exists
        ChildPageBase* page = nullptr;
        // `page` alone is no proof of a scene object, since it is already set while the page is
        // pending.
        bool HasObject() const { return pending == nullptr && page != nullptr; }
    };

    template <class T>
    void BindOne(int childID, const std::string& tabName, Engine::SceneObject* goPage);
    void BindName(int childID, const std::string& name, std::function<std::unique_ptr<ChildPageBase>()> make,
                  const std::string& tabName, Engine::SceneObject* goPage);
    template <class T>
    std::vector<std::pair<int, T*>> MakeTabs(Engine::SceneObject* tabTemp, bool resize, const std::vector<int>& ids);
    template <class T>
    void DoCreatTabByType(int initChildID, std::function<void(int, T*)> action, bool setSizeDelta);
    void AdoptTab(int id, SwitchTabItem* tab, bool resize);
    // A failure is not final: the page stays pending, the id's other pages still switch, and a
    // later switch to the id tries the same instance again.
    bool CreatePageObject(int selectID, const std::string& name, Page& page);

    // std::function objects cannot be compared with each other, so an action is found again by its
    // token.
    std::vector<std::pair<size_t, SwitchAction>> m_switchTabAction;
    size_t m_nextActionToken = 1;
    Engine::Ref<Engine::Transform> m_tabGrid;
    Engine::Ref<Engine::Transform> m_childPageParent;
    // Holds page names, not pages: an id leads to names and m_childPageDic leads from a name to
    // the instance. That is how two ids can share a page.
    std::map<int, std::vector<std::string>> m_switchPageDic;
    std::map<int, Engine::Ref<Engine::SceneObject>> m_existPageDic;
    std::vector<std::string> m_childPageNames;
    // std::less<> allows lookups by string literal or string_view without building a std::string.
    std::map<std::string, Page, std::less<>> m_childPageDic;
    std::map<int, SwitchTabItem*> m_tabDic;
    std::vector<SwitchTabItem*> m_tabOrder;  // in creation order
    std::map<int, std::string> m_tabName;
    std::map<int, std::function<bool()>> m_tabCheckFuncs;
    // In bind order until SortTabs; it sets the order in which tabs are made.
    std::vector<int> m_idList;
    UIWindowBase* m_uiWindow;
    int m_currentChildID = -100;
    ChildPageSharData m_shareData;
};

template <class T>
void SwitchPageMgr::BindOne(int childID, const std::string& tabName, Engine::SceneObject* goPage) {
    // Only this step depends on T. As the key is the short class name, page classes of the same
    // name in different namespaces would meet in one m_childPageDic entry.
    static_assert(std::is_base_of_v<ChildPageBase, T>);
    BindName(childID, UITypeName<T>(), [] { return std::make_unique<T>(); }, tabName, goPage);
}

template <class T>
std::vector<std::pair<int, T*>> SwitchPageMgr::MakeTabs(Engine::SceneObject* tabTemp, bool resize,
                                                          const std::vector<int>& ids) {
    std::vector<std::pair<int, T*>> made;
    for (int id : ids) {
        // Lets the tab makers run again after more ids are bound: with a tab for 3 already there,
        // ids 3, 1, 2 return just 1 and 2, and the callers touch only those.
        if (m_tabDic.count(id)) continue;
        T* tab = tabTemp ? m_uiWindow->CreateWidgetByTemplate<T>(tabTemp, m_tabGrid.get(), true)
                         : m_uiWindow->CreateWidgetByType<T>(m_tabGrid.get(), true);
        // The id stays without a tab and the rest carry on; a later call tries it again.
        if (tab == nullptr) continue;
        AdoptTab(id, tab, resize);
        made.emplace_back(id, tab);
    }
    return made;
}

template <class T>
void SwitchPageMgr::CreatTab(int initChildID, Engine::SceneObject* tabTemp, bool needSwitch, bool isChageSize) {
    for (auto& [id, tab] : MakeTabs<T>(tabTemp, isChageSize, m_idList)) {
        // These tabs click with the tab sound.
        Engine::SceneObject* go = tab->gameObject();
        // A tab without a scene object or a button is still kept, just without the sound.
        if (auto* button = go ? go->template GetComponent<WukGame::UIButton>() : nullptr) button->clickSoundName = kTabClickSound;
    }
    // Without the switch the current id stays and no page object is made.
    if (needSwitch) SwichPage(initChildID);
}

template <class T>
void SwitchPageMgr::CreatTabByTemplate(int initChildID, Engine::SceneObject* tabTemp, bool setSizeDelta) {
    // MakeTabs would take a null template as a request to create by type, so it is stopped here,
    // before the switch as well.
    if (tabTemp == nullptr) {
        DLogger::Warning("CreatTabByTemplate failed, template is null: {0}", UITypeName<T>());
        return;
    }
    MakeTabs<T>(tabTemp, setSizeDelta, m_idList);
    SwichPage(initChildID);
}

template <class T>
void SwitchPageMgr::DoCreatTabByType(int, std::function<void(int, T*)> action, bool setSizeDelta) {
    for (auto& [id, tab] : MakeTabs<T>(nullptr, setSizeDelta, m_idList)) {
        if (!action) continue;
        // The loop's own count would be wrong when MakeTabs skipped ids: with 3 already tabbed in
        // 3, 1, 2, tab 1 must report position 1, not 0.
        auto pos = std::find(m_idList.begin(), m_idList.end(), id);
        action(static_cast<int>(pos - m_idList.begin()), tab);
    }
}

template <class T>
void SwitchPageMgr::CreateSingleTab(int initChildID, Engine::SceneObject* tabTemp, bool switchTo) {
    if (std::find(m_idList.begin(), m_idList.end(), initChildID) != m_idList.end()) {
        // The list holds one id, so other bound ids stay without tabs. A new tab starts unselected
        // and the switch below may select it; a tab that already existed is not in the result and
        // keeps its state.
        for (auto& [id, tab] : MakeTabs<T>(tabTemp, true, {initChildID})) tab->SetState(false);
    }
    if (switchTo) SwichPage(initChildID);
}

}  // namespace KyvGame
