/*
 * Switches a shared page area between child pages by tab id. BindName ties an id to one or more
 * page names and a label, AdoptTab then connects a tab widget to that id, and SwichPage builds the
 * pages of an id at its first selection. A click passes through TabOnClick, which reads the id
 * stored in the tab and asks an optional check before switching. Ids must be bound before their
 * tabs are adopted, because the label is looked up at that moment. Pages reach the manager's
 * shared data once their object exists.
 */
#include "ui/framework/SwitchPageMgr.h"

#include "ui/common/RedNoteIcon.h"
#include "ui/common/UICommonCfg.h"
#include "ui/framework/kit/UISpriteHelper.h"

namespace KyvGame {

namespace {
// The accessors return references, so the empty value needs static storage; a local one would be
// gone when the caller reads it.
const std::any& NoShare() {
    static const std::any none;
    return none;
}
}  // namespace

// Until CreatePageObject calls InitData there is no shared object, and the accessors return an
// empty std::any.
const std::any& ChildPageBase::ShareData1() const { return m_shareObjData ? m_shareObjData->Param1() : NoShare(); }
const std::any& ChildPageBase::ShareData2() const { return m_shareObjData ? m_shareObjData->Param2() : NoShare(); }
const std::any& ChildPageBase::ShareData3() const { return m_shareObjData ? m_shareObjData->Param3() : NoShare(); }

// Parts are looked up by path and may be missing from a layout, which is why the setters below
// test each one before use.
void SwitchTabItem::BindMemberProperty() {
    m_selectNode = FindChild("SelectNode");
    m_noSelectNode = FindChild("NoSelectNode");
    m_selectText = FindChildComponent<Engine::Text>("SelectNode/SelectText");
    m_selectIcon = FindChildComponent<Engine::Image>("SelectNode/icon");
    m_selectBg = FindChildComponent<Engine::Image>("SelectNode/selectBg");
    m_noSelectText = FindChildComponent<Engine::Text>("NoSelectNode/NoSelectText");
    m_noSelectIcon = FindChildComponent<Engine::Image>("NoSelectNode/icon");
    m_noSelectBg = FindChildComponent<Engine::Image>("NoSelectNode/noSelectBg");
    m_graySelectText = FindChildComponent<Engine::Text>("GraySelectText");
    m_tfRedNote = FindChild("m_goRedNote");
    if (m_tfRedNote) m_tfRedNote->sceneObject()->SetActive(true);
}

// Creates the red-note icon at first need and reuses it afterwards. It returns false when the tab
// has no holder for it or the creation fails, and the callers then skip their change.
bool SwitchTabItem::CheckRedNoteIcon() {
    if (m_redIcon == nullptr && m_tfRedNote) m_redIcon = CreateWidgetByType<RedNoteIcon>(m_tfRedNote.get(), true);
    return m_redIcon != nullptr;
}

void SwitchTabItem::SetRedNote(bool show) {
    if (CheckRedNoteIcon()) m_redIcon->ShowRedNode(show);
}

void SwitchTabItem::SetNofityType(RedNoteNotify notifyType, bool showCount) {
    if (!CheckRedNoteIcon()) return;
    m_redIcon->Bind(notifyType, RedNoteType::All);
    m_redIcon->SetShowCount(showCount);
}

void SwitchTabItem::SetRedNoteItem(std::shared_ptr<RedNoteBaseItem> item) {
    if (CheckRedNoteIcon()) m_redIcon->Bind(std::move(item), RedNoteType::All);
}

// Changes only how the tab looks. The page switch is done by SwichPage, which calls this for every
// tab it has.
void SwitchTabItem::SetState(bool select) {
    m_isSelect = select;
    if (m_selectNode) m_selectNode->sceneObject()->SetActive(select);
    if (m_noSelectNode) m_noSelectNode->sceneObject()->SetActive(!select);
}

// The gray label lies outside both select nodes, so it can replace either label whichever state
// the tab is in. SetState and SetGray can therefore be called in any order.
void SwitchTabItem::SetGray(bool isGray) {
    for (Engine::Image* image : {m_selectIcon.get(), m_noSelectIcon.get(), m_noSelectBg.get(), m_selectBg.get()}) {
        if (image) WukGame::UISpriteHelper::SetGray(image, isGray);
    }
    if (m_graySelectText) m_graySelectText->sceneObject()->SetActive(isGray);
    if (m_selectText) m_selectText->sceneObject()->SetActive(!isGray);
    if (m_noSelectText) m_noSelectText->sceneObject()->SetActive(!isGray);
}

void SwitchTabItem::UpdateTabName(const std::string& tabName, bool isChageSize) {
    for (Engine::Text* t : {m_selectText.get(), m_noSelectText.get(), m_graySelectText.get()}) {
        if (t == nullptr) continue;
        t->SetText(tabName);
        if (!isChageSize) continue;
        // Runs after SetText because the preferred width depends on the new text. Only the width
        // changes: with anchors together, an 80 x 30 label whose text needs 120 becomes 120 x 30.
        if (Engine::RectTransform* r = t->rectTransform()) r->SetSizeDelta({t->preferredWidth(), r->sizeDelta().y});
    }
}

// An empty colour string leaves that label's colour alone, so one of the two can be changed by
// itself.
void SwitchTabItem::SetTabTxtColor(const std::string& selectTxtColor, const std::string& noSelectTxtColor) {
    if (!selectTxtColor.empty() && m_selectText) m_selectText->SetColor(UICommonCfg::ParseColor(selectTxtColor, 0));
    if (!noSelectTxtColor.empty() && m_noSelectText)
        m_noSelectText->SetColor(UICommonCfg::ParseColor(noSelectTxtColor, 0));
}

// The addresses are passed on even when empty, unlike in SetTabBg, where an empty name keeps the
// present background.
void SwitchTabItem::SetTabIcon(const std::string& selectIconUrl, const std::string& noSelectIconUrl) {
    WukGame::UISpriteHelper& sprites = WukGame::UISpriteHelper::Instance();
    if (m_selectIcon) sprites.SetSprite(m_selectIcon.get(), selectIconUrl, true);
    if (m_noSelectIcon) sprites.SetSprite(m_noSelectIcon.get(), noSelectIconUrl, true);
}

void SwitchTabItem::SetTabBg(const std::string& selectBg, const std::string& noSelectBg) {
    WukGame::UISpriteHelper& sprites = WukGame::UISpriteHelper::Instance();
    if (!selectBg.empty() && m_selectBg) sprites.SetSprite(m_selectBg.get(), selectBg, false);
    if (!noSelectBg.empty() && m_noSelectBg) sprites.SetSprite(m_noSelectBg.get(), noSelectBg, false);
}

void SwitchTabItem::SetITabTextFontSize(int fontSize) {
    if (m_selectText) m_selectText->SetFontSize(fontSize);
    if (m_noSelectText) m_noSelectText->SetFontSize(fontSize);
}

SwitchPageMgr::SwitchPageMgr(Engine::Transform* tabGrid, Engine::Transform* childPageParent, UIWindowBase* owner)
    : m_tabGrid(tabGrid), m_childPageParent(childPageParent), m_uiWindow(owner) {}

// May be called repeatedly. Binding (1, "A"), (1, "B") and (2, "A") gives tab 1 both pages and tab
// 2 the same page A, since pages are kept by name. For one id the first goPage stays, while the
// last tabName wins.
void SwitchPageMgr::BindName(int childID, const std::string& name,
                             std::function<std::unique_ptr<ChildPageBase>()> make, const std::string& tabName,
                             Engine::SceneObject* goPage) {
    if (std::find(m_idList.begin(), m_idList.end(), childID) == m_idList.end()) m_idList.push_back(childID);
    if (m_childPageDic.find(name) == m_childPageDic.end()) {
        Page page;
        page.make = std::move(make);
        // The page is made at once, though its scene object comes later, so GetChildPageByName can
        // return it before any selection. "pending" owns it until then, and the raw pointer stays
        // valid when the unique_ptr moves.
        page.pending = page.make();
        page.page = page.pending.get();
        m_childPageDic.emplace(name, std::move(page));
        m_childPageNames.push_back(name);
    }
    std::vector<std::string>& names = m_switchPageDic[childID];
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    if (goPage != nullptr && m_existPageDic.count(childID) == 0) m_existPageDic[childID] = goPage;
    m_tabName[childID] = tabName;
}

// The id travels as the tab's first event parameter, where TabOnClick reads it back. The handler
// captures this manager, so the manager must outlive the tab's clicks. The adoption order is kept
// for SortTabs.
void SwitchPageMgr::AdoptTab(int id, SwitchTabItem* tab, bool resize) {
    auto label = m_tabName.find(id);
    tab->UpdateTabName(label != m_tabName.end() ? label->second : std::string(), resize);
    tab->BindClickEvent([this](SwitchTabItem* t) { TabOnClick(t); }, std::any(id));
    m_tabDic[id] = tab;
    m_tabOrder.push_back(tab);
}

bool SwitchPageMgr::CreatePageObject(int selectID, const std::string& name, Page& page) {
    auto existing = m_existPageDic.find(selectID);
    // A scene object given at binding is used first. Without one, or when its reference is empty,
    // the template named after the page is loaded, so "BagPage" comes from "UI/BagPage".
    Engine::SceneObject* go = existing != m_existPageDic.end() ? existing->second.get() : nullptr;
    bool adopted = go != nullptr;
    if (!adopted) {
        go = UIResources::AllocSceneObject("UI/" + name, m_childPageParent.get());
        // A template that cannot be loaded is tried again at the next selection.
        if (go == nullptr) return false;
    }
    // Kept because the move in the next call empties page.pending, while InitData still needs the
    // page afterwards.
    ChildPageBase* p = page.pending.get();
    if (!UIWindowWidget::Create(std::move(page.pending), m_uiWindow, go, true)) {
        // An object supplied by the caller is left alone; only one allocated here is destroyed.
        // The failed call has consumed the page, so a new one is made for a later try, and
        // pointers handed out earlier no longer refer to this entry's page.
        if (!adopted) UIResources::SafeDestroy(go);
        page.pending = page.make();
        page.page = page.pending.get();
        return false;
    }
    // Only an object loaded here is reset under its parent; a supplied one keeps the place and
    // scale it was given.
    if (!adopted) {
        go->transform()->SetLocalScale({1, 1, 1});
        go->transform()->SetLocalPosition({0, 0, 0});
    }
    // Only now: a page's creation handlers cannot read the shared data.
    p->InitData(&m_shareData, this);
    return true;
}

// An unknown id is ignored. Selecting the current id again skips pages and tabs but still runs the
// actions: going from 1 to 2 reports (1, 2), and choosing 2 again reports (2, 2).
void SwitchPageMgr::SwichPage(int selectID) {
    auto listIt = m_switchPageDic.find(selectID);
    if (listIt == m_switchPageDic.end()) return;
    int old = selectID;
    if (selectID != m_currentChildID) {
        // A copy, because creating and showing pages runs their own code, and a BindName from
        // there could change the list under the loop.
        const std::vector<std::string> names = listIt->second;
        for (const std::string& name : names) {
            Page& page = m_childPageDic.at(name);
            if (!page.HasObject()) CreatePageObject(selectID, name, page);
        }
        // Goes through every bound page, not just the new ones, so that pages of the former tab
        // are hidden. A page shared by both tabs is shown again and told of the switch.
        for (const std::string& name : std::vector<std::string>(m_childPageNames)) {
            Page& page = m_childPageDic.at(name);
            bool listed = std::find(names.begin(), names.end(), name) != names.end();
            if (!page.HasObject()) continue;
            page.page->Show(listed);
            // m_currentChildID still holds the former id here, so the page learns where the switch
            // came from.
            if (listed) page.page->OnPageShowed(m_currentChildID, selectID);
        }
        for (int id : m_idList) {
            auto tab = m_tabDic.find(id);
            if (tab != m_tabDic.end()) tab->second->SetState(id == selectID);
        }
        old = m_currentChildID;
    }
    // Set before the actions run, so an action that asks for the current tab already gets the new
    // one.
    m_currentChildID = selectID;
    // A copy lets an action add or remove actions during the round. One removed meanwhile still
    // runs this time, and one added waits for the next switch.
    auto actions = m_switchTabAction;
    for (auto& [token, action] : actions)
        if (action) action(old, selectID);
}

void SwitchPageMgr::TabOnClick(SwitchTabItem* tab) {
    if (tab == nullptr) return;
    // The pointer form of any_cast gives null for another type, so a tab carrying something other
    // than an int id is ignored instead of throwing.
    const int* id = std::any_cast<int>(&tab->EventParam1());
    if (id == nullptr) return;
    auto check = m_tabCheckFuncs.find(*id);
    // Only a check that returns false stops the click; a missing or empty one lets it pass. Direct
    // calls to SwichPage do not ask it.
    if (check != m_tabCheckFuncs.end() && check->second && !check->second()) return;
    SwichPage(*id);
}

size_t SwitchPageMgr::AddSwitchAction(SwitchAction action) {
    // Tokens come from a counter and not from the position in the list, so removing one action
    // leaves the other tokens valid.
    size_t token = m_nextActionToken++;
    m_switchTabAction.emplace_back(token, std::move(action));
    return token;
}

void SwitchPageMgr::RemoveSwitchAction(size_t token) {
    std::erase_if(m_switchTabAction, [token](const auto& e) { return e.first == token; });
}

void SwitchPageMgr::SetCustomTabClickAction(int tabId, SwitchTabItem::ClickAction clickAction, std::any p1, std::any p2,
                                            std::any p3) {
    if (SwitchTabItem* tab = GetTabById(tabId))
        tab->BindClickEvent(std::move(clickAction), std::move(p1), std::move(p2), std::move(p3));
}

// Null for an id without an adopted tab. The setters that look up a tab here then do nothing and
// keep no value for later, so they must be called after AdoptTab.
SwitchTabItem* SwitchPageMgr::GetTabById(int tabId) const {
    auto it = m_tabDic.find(tabId);
    return it == m_tabDic.end() ? nullptr : it->second;
}

// The page returned may not have its scene object yet, as that is created only when one of its
// tabs is selected.
ChildPageBase* SwitchPageMgr::GetChildPageByName(const std::string& name) const {
    auto it = m_childPageDic.find(name);
    return it == m_childPageDic.end() ? nullptr : it->second.page;
}

// Works on the id given, which need not be the selected one. Pages that already have an object are
// refreshed even while hidden, and none is created here.
void SwitchPageMgr::RefreshCurrentChildPage(int childID) {
    auto it = m_switchPageDic.find(childID);
    if (it == m_switchPageDic.end()) return;
    for (const std::string& name : std::vector<std::string>(it->second)) {
        Page& page = m_childPageDic.at(name);
        if (page.HasObject()) page.page->RefreshCurrentChildPage();
    }
}

void SwitchPageMgr::SetTabRedNode(int tabId, bool isShow) {
    if (SwitchTabItem* tab = GetTabById(tabId)) tab->SetRedNote(isShow);
}

void SwitchPageMgr::SetTabNofityType(int childID, RedNoteNotify redNote, bool showCount) {
    if (SwitchTabItem* tab = GetTabById(childID)) tab->SetNofityType(redNote, showCount);
}

void SwitchPageMgr::SetTabNofityType(int childID, std::shared_ptr<RedNoteBaseItem> item) {
    if (SwitchTabItem* tab = GetTabById(childID)) tab->SetRedNoteItem(std::move(item));
}

void SwitchPageMgr::SetTabOtherData(int tabId, const std::any& obj) {
    if (SwitchTabItem* tab = GetTabById(tabId)) tab->SetOther(obj);
}

void SwitchPageMgr::SetTabFontSize(int fontSize) {
    for (int id : m_idList)
        if (SwitchTabItem* tab = GetTabById(id)) tab->SetITabTextFontSize(fontSize);
}

void SwitchPageMgr::SetTabTxtColor(const std::string& selectTxtColor, const std::string& noSelectTxtColor) {
    for (auto& [id, tab] : m_tabDic) tab->SetTabTxtColor(selectTxtColor, noSelectTxtColor);
}

void SwitchPageMgr::SetTabIcon(int tabId, const std::string& selectIconUrl, const std::string& noSelectIconUrl) {
    if (SwitchTabItem* tab = GetTabById(tabId)) tab->SetTabIcon(selectIconUrl, noSelectIconUrl);
}

void SwitchPageMgr::SetTabBg(const std::string& selectStr, const std::string& noSelectStr) {
    for (auto& [id, tab] : m_tabDic) tab->SetTabBg(selectStr, noSelectStr);
}

// Sorts the ids and deals them out to the tabs in adoption order, so no tab moves in the grid. Ids
// bound as 3, 1, 2 become 1, 2, 3, and the first adopted tab now stands for 1. Label, click id and
// selection are rewritten; icons and red notes stay with the tab widget, so set them by id after
// sorting.
void SwitchPageMgr::SortTabs() {
    std::vector<SwitchTabItem*> tabs = m_tabOrder;
    // Leaves everything unchanged while tabs are still to be adopted; otherwise tabs[i] would read
    // past the end.
    if (tabs.size() < m_idList.size()) return;
    std::sort(m_idList.begin(), m_idList.end());
    for (size_t i = 0; i < m_idList.size(); ++i) {
        int id = m_idList[i];
        SwitchTabItem* tab = tabs[i];
        auto label = m_tabName.find(id);
        tab->UpdateTabName(label != m_tabName.end() ? label->second : std::string(), true);
        tab->BindClickEvent([this](SwitchTabItem* t) { TabOnClick(t); }, std::any(id));
        tab->SetState(id == m_currentChildID);
        m_tabDic[id] = tab;
    }
}

}  // namespace KyvGame
