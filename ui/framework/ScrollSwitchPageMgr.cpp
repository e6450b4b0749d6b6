/*
 * Shows a row of tabs over a strip of pages that scrolls sideways, and creates each page when it
 * is first needed. Pages are bound by id, and the order of binding is their order in the strip.
 * Tab clicks, SwitchPage and the end of a drag meet in SwitchPageImpl, which prepares the pages
 * and hands over to CenterOnChild. That either jumps there or lets Update slide the content and
 * finish with the same jump. m_targetChildID is where the strip is heading, and m_currentChildID
 * changes on arrival.
 */
#include "ui/framework/ScrollSwitchPageMgr.h"

#include <cmath>
#include <limits>

#include "core/app/GameTime.h"
#include "core/util/StringFormat.h"
#include "ui/framework/UIResources.h"
#include "ui/framework/UISys.h"
#include "ui/framework/kit/UISpriteHelper.h"

namespace KyvGame {

// Nodes that the prefab lacks leave their fields empty, so the methods below test each one before
// use and a tab may come without some of the parts.
void ScrollSwitchTabItem::ScriptGenerator() {
    if (Engine::Transform* t = FindChild("m_goNoSelectNode")) m_goNoSelectNode = t->sceneObject();
    m_imgNoSelectBg = FindChildComponent<Engine::Image>("m_goNoSelectNode/m_imgNoSelectBg");
    m_textNoSelect = FindChildComponent<Engine::Text>("m_goNoSelectNode/m_textNoSelect");
    if (Engine::Transform* t = FindChild("m_goSelectNode")) m_goSelectNode = t->sceneObject();
    m_imgSelectBg = FindChildComponent<Engine::Image>("m_goSelectNode/m_imgSelectBg");
    m_textSelect = FindChildComponent<Engine::Text>("m_goSelectNode/m_textSelect");
    if (Engine::Transform* t = FindChild("m_goRedNote")) m_goRedNote = t->sceneObject();
}

void ScrollSwitchTabItem::BindMemberProperty() { CreateDefaultRedNote(); }

void ScrollSwitchTabItem::CreateDefaultRedNote() {
    // The red dot is UI effect 4, hidden until SetRedNote shows it.
    if (!m_goRedNote) return;
    CreateUIEffect(kRedNoteEffectId, m_goRedNote->transform(), nullptr);
    m_goRedNote->SetActive(false);
}

Engine::SceneObject* ScrollSwitchTabItem::GetSelectImg() const {
    return m_imgSelectBg ? m_imgSelectBg->sceneObject() : nullptr;
}

Engine::SceneObject* ScrollSwitchTabItem::GetNoSelectImg() const {
    return m_imgNoSelectBg ? m_imgNoSelectBg->sceneObject() : nullptr;
}

// Before UpdateTab has stored a style, the name shows on the selected tab and is hidden on the
// others. The text has its own switch because a style can hide the name while the background
// stays.
void ScrollSwitchTabItem::SetState(bool select) {
    m_isSelect = select;
    bool showSelectName = m_style ? m_style->ShowSelectTabNameOnSelect : true;
    bool showNoSelectName = m_style ? m_style->ShowNoSelectTabNameOnNoSelect : false;
    if (m_goSelectNode) m_goSelectNode->SetActive(select);
    if (m_textSelect) m_textSelect->sceneObject()->SetActive(select && showSelectName);
    if (m_goNoSelectNode) m_goNoSelectNode->SetActive(!select);
    if (m_textNoSelect) m_textNoSelect->sceneObject()->SetActive(!select && showNoSelectName);
}

void ScrollSwitchTabItem::UpdateTab(const ScrollSwitchTabItemStyle& style, bool isChangeSize) {
    m_style = style;
    WukGame::UISpriteHelper& sprites = WukGame::UISpriteHelper::Instance();
    if (!style.OnSelectImgName.empty() && m_imgSelectBg) sprites.SetSprite(m_imgSelectBg.get(), style.OnSelectImgName, true);
    // An empty unselected image falls back to the selected one, and the grey flag can then tell
    // the two states apart. With both names empty the sprites and the grey state are left alone.
    if (!style.OnSelectImgName.empty() || !style.OnNoSelectImgName.empty()) {
        if (m_imgNoSelectBg) {
            const std::string& name = style.OnNoSelectImgName.empty() ? style.OnSelectImgName : style.OnNoSelectImgName;
            sprites.SetSprite(m_imgNoSelectBg.get(), name, true);
            WukGame::UISpriteHelper::SetGray(m_imgNoSelectBg->sceneObject(), style.IsSetGrayImgOnNoSelect);
        }
    }
    for (Engine::Text* t : {m_textSelect.get(), m_textNoSelect.get()}) {
        if (t == nullptr) continue;
        t->SetText(style.TabName);
        if (!isChangeSize) continue;
        // The width is read after SetText, so that it fits the new name; the height is kept.
        if (Engine::RectTransform* r = t->rectTransform()) r->SetSizeDelta({t->preferredWidth(), r->sizeDelta().y});
    }
}

void ScrollSwitchTabItem::SetRedNote(bool show) {
    if (m_goRedNote) m_goRedNote->SetActive(show);
}

// Without a scroll rect the set-up ends early and the content stays empty, which later methods
// check for. The drag handlers capture this, so the manager has to stay at its address while they
// are attached.
ScrollSwitchPageMgr::ScrollSwitchPageMgr(Engine::ScrollRect* scrollRect, Engine::RectTransform* tabParent,
                                         UIWindowBase* owner, const ScrollSwitchPageMgrOptions* options)
    : m_pageScrollRect(scrollRect), m_tabParentRect(tabParent), m_uiWindow(owner) {
    if (options) m_options = *options;
    if (!scrollRect) return;
    // Elastic or clamped movement would pull the content back against the positions that this
    // class sets itself.
    scrollRect->movementType = Engine::ScrollRect::MovementType::Unrestricted;
    m_pageContent = scrollRect->content();
    auto grid = [](Engine::RectTransform* rect) -> Engine::GridLayoutGroup* {
        if (rect == nullptr) return nullptr;
        Engine::SceneObject* go = rect->sceneObject();
        auto* g = go->GetComponent<Engine::GridLayoutGroup>();
        // A missing grid is added, since the page interval and the scroll fraction are computed
        // from it.
        return g ? g : go->AddComponent<Engine::GridLayoutGroup>();
    };
    m_pageLayoutGroup = grid(m_pageContent.get());
    m_tabLayoutGroup = grid(tabParent);
    m_eventTrigger.Attach(scrollRect->sceneObject());
    m_eventTrigger.Add(Engine::EventTriggerType::BeginDrag, [this](Engine::BaseEventData& d) { OnBeginDrag(d); });
    m_eventTrigger.Add(Engine::EventTriggerType::Drag, [this](Engine::BaseEventData& d) { OnDrag(d); });
    m_eventTrigger.Add(Engine::EventTriggerType::EndDrag, [this](Engine::BaseEventData& d) { OnEndDrag(d); });
}

// Bind each id once: its index is the list size at that moment, and it is also the page's place
// among the holders. The value -100 is taken, as it marks that no page is current yet.
void ScrollSwitchPageMgr::BindName(int childID, const std::string& name, std::unique_ptr<ScrollChildPageBase> page,
                                   ScrollSwitchTabItemStyle tabStyle, Engine::SceneObject* goPage) {
    m_id2index[childID] = static_cast<int>(m_idList.size());
    m_idList.push_back(childID);
    Page& p = m_childPageDic[childID];
    // The raw pointer is read before the next line moves the page away. It keeps the page
    // reachable once pending has been handed to the widget system.
    p.page = page.get();
    p.pending = std::move(page);
    m_childPageNameDic[childID] = name;
    if (goPage) m_existGoPageDic[childID] = goPage;
    m_tabStyleDic[childID] = std::move(tabStyle);
}

int ScrollSwitchPageMgr::IndexOf(int id) const {
    auto it = m_id2index.find(id);
    return it == m_id2index.end() ? -1 : it->second;
}

// Takes the middle of two opposite corners, so the result does not depend on the rectangle's
// pivot. It is given in the viewport's local space, where page and view centres can be compared;
// without a rectangle or view it is zero.
Engine::Vector2 ScrollSwitchPageMgr::CenterOf(Engine::RectTransform* rect) const {
    Engine::RectTransform* view = m_pageScrollRect ? m_pageScrollRect->viewRect() : nullptr;
    if (rect == nullptr || view == nullptr) return {};
    Engine::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    Engine::Vector3 mid = (corners[0] + corners[2]) * 0.5f;
    Engine::Vector3 local = view->InverseTransformPoint(mid);
    return {local.x, local.y};
}

void ScrollSwitchPageMgr::CalcLayoutParam() {
    if (m_pageLayoutGroup) m_pageInterval = m_pageLayoutGroup->cellSize.x + m_pageLayoutGroup->spacing.x;
    // The view's own centre is not zero unless its pivot is central: a view 800 wide with its
    // pivot on the left edge gives x = 400.
    m_DistanceFromViewpointRectCenterToScreenTopLeft = CenterOf(m_pageScrollRect ? m_pageScrollRect->viewRect() : nullptr);
    int count = static_cast<int>(m_idList.size());
    if (m_pageLayoutGroup) m_pageLayoutGroup->constraintCount = count;
    if (m_tabLayoutGroup) m_tabLayoutGroup->constraintCount = count;
    UIManager* mgr = UISys::Mgr();
    float canvasWidth = mgr ? mgr->GetCanvasRectTransformWidthAndHeight().x : 1334;
    float cell = m_pageLayoutGroup ? m_pageLayoutGroup->cellSize.x : 0;
    // The margin that centres one page on the canvas: a canvas of 1334 and a cell of 1000 leave
    // 167 on each side.
    m_pageLeftBias = (canvasWidth - cell) * 0.5f;
}

// Starts from the number of holders already made, so a repeated call adds those for newly bound
// ids and leaves the rest. Holder i belongs to the page with index i.
void ScrollSwitchPageMgr::AdjustPageParentNum() {
    if (!m_pageContent) return;
    for (size_t i = m_pageParent.size(); i < m_idList.size(); ++i) {
        Engine::SceneObject* o = Engine::SceneObject::Create(StringFormat::Format("PageParent_{0}", i));
        // A plain object has no rectangle to be laid out by the grid, so its transform is replaced
        // before it is parented.
        auto* rect = static_cast<Engine::RectTransform*>(o->ReplaceTransform(std::make_unique<Engine::RectTransform>()));
        rect->SetParent(m_pageContent.get(), false);
        rect->SetLocalPosition({0, 0, 0});
        rect->SetLocalScale({1, 1, 1});
        m_pageParent.emplace_back(rect);
    }
}

void ScrollSwitchPageMgr::AdoptTab(int id, ScrollSwitchTabItem* tab) {
    tab->UpdateTab(m_tabStyleDic[id], true);
    // The id is stored as an int, and TabOnClick asks for exactly that type; another type would
    // make the click do nothing.
    tab->BindClickEvent([this](ScrollSwitchTabItem* t) { TabOnClick(t); }, std::any(id));
    m_tabDic[id] = tab;
}

// Both layouts are rebuilt first because the initial switch measures where the page stands. The
// flag is set last, so SwitchPage calls made from the callbacks before then are ignored.
void ScrollSwitchPageMgr::AfterTabs(int initChildID) {
    if (m_tabParentRect) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(m_tabParentRect.get());
    if (m_pageContent) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(m_pageContent.get());
    if (m_onCreateTabDone) m_onCreateTabDone();
    SwitchPageImpl(initChildID, true, false);
    m_isFlush = true;
}

// A filled pending pointer means that the page has not been created yet, which makes repeated
// calls harmless. If the prefab cannot be allocated, pending stays filled and the next call tries
// again.
void ScrollSwitchPageMgr::EnsureChildPageCreate(int id) {
    auto it = m_childPageDic.find(id);
    if (it == m_childPageDic.end() || !it->second.pending) return;
    Page& page = it->second;
    auto existing = m_existGoPageDic.find(id);
    Engine::SceneObject* go = existing != m_existGoPageDic.end() ? existing->second.get() : nullptr;
    bool adopted = go != nullptr;
    if (!adopted) {
        int index = IndexOf(id);
        Engine::Transform* holder =
            index >= 0 && index < static_cast<int>(m_pageParent.size()) ? m_pageParent[static_cast<size_t>(index)].get() : nullptr;
        go = UIResources::AllocSceneObject("UI/" + m_childPageNameDic[id], holder);
        if (go == nullptr) return;
    }
    if (!UIWindowWidget::Create(std::move(page.pending), m_uiWindow, go, true)) {
        // An object allocated here is destroyed when the widget fails, but an adopted one was
        // supplied through BindName and is left alone. The raw pointer is cleared because the page
        // went into the failed call.
        if (!adopted) UIResources::SafeDestroy(go);
        page.page = nullptr;
        return;
    }
    auto* rect = Engine::RectTransform::Of(go->transform());
    // A new page is placed on its holder's anchor, while an adopted one keeps the position it had.
    if (!adopted && rect) rect->SetAnchoredPosition({0, 0});
    m_existRectTransformDic[id] = rect;
}

void ScrollSwitchPageMgr::SetActvieTargetChildPage(int id, bool active) {
    auto it = m_existRectTransformDic.find(id);
    if (it != m_existRectTransformDic.end() && it->second) it->second->sceneObject()->SetActive(active);
}

void ScrollSwitchPageMgr::SwitchPage(int selectID, bool isImmediately) {
    if (!m_isFlush) return;
    SwitchPageImpl(selectID, isImmediately, false);
}

void ScrollSwitchPageMgr::SwitchPageImpl(int selectID, bool isImmediately, bool isForceSwitch) {
    // The test is against the target, so asking again for a page that is already being approached
    // changes nothing. The end of a drag forces its way past, because the content has moved even
    // if the target has not.
    if (selectID == m_targetChildID && !isForceSwitch) return;
    int to = IndexOf(selectID);
    if (to < 0) return;
    int from = IndexOf(m_currentChildID);
    // A jump, or the first switch, needs just the target. A slide from index 0 to 3 prepares pages
    // 0, 1, 2 and 3, since all of them cross the view.
    if (isImmediately || from < 0) from = to;
    for (int i = std::min(from, to); i <= std::max(from, to); ++i) {
        int id = m_idList[static_cast<size_t>(i)];
        EnsureChildPageCreate(id);
        SetActvieTargetChildPage(id, true);
    }
    for (auto& [id, tab] : m_tabDic) tab->SetState(id == selectID);
    CenterOnChild(selectID, isImmediately);
}

// The target is recorded only for a page that has a rectangle, so a failed creation leaves the
// previous target in place.
void ScrollSwitchPageMgr::CenterOnChild(int id, bool isImmediately) {
    auto root = m_existRectTransformDic.find(id);
    if (root == m_existRectTransformDic.end() || !root->second) return;
    m_targetChildID = id;
    if (isImmediately) {
        Engine::Vector2 d = CenterOf(root->second.get()) - m_DistanceFromViewpointRectCenterToScreenTopLeft;
        if (m_pageContent) m_pageContent->SetAnchoredPosition(m_pageContent->anchoredPosition() - d);
        if (m_pageScrollRect) m_pageScrollRect->StopMovement();
        // Hides the pages that were shown for the slide or the drag, leaving the target visible.
        for (auto& [other, rect] : m_existRectTransformDic) SetActvieTargetChildPage(other, other == id);
        int old = m_currentChildID;
        // Set before OnPageShowed runs, so the page is already the current one when it is told;
        // the earlier id is passed along.
        m_currentChildID = id;
        ScrollChildPageBase* page = m_childPageDic[id].page;
        if (page) page->OnPageShowed(old, id);
        HandleOnDragCallback();
    } else {
        m_isMoving = true;
    }
    if (m_onCenterChild) {
        // A slide reports twice: going from 1 to 2 it calls (1, 2) at the start and (2, 2) when
        // Update lands the page.
        m_onCenterChild(m_lastFocusChildID, m_targetChildID);
        m_lastFocusChildID = m_targetChildID;
    }
}

// Has to be called every frame for slides to advance. The target is measured anew each time, and
// m_velocity carries the speed from one frame to the next.
void ScrollSwitchPageMgr::Update() {
    if (!m_isMoving) return;
    auto root = m_existRectTransformDic.find(m_targetChildID);
    if (root != m_existRectTransformDic.end() && root->second && m_pageContent) {
        Engine::Vector2 d = CenterOf(root->second.get()) - m_DistanceFromViewpointRectCenterToScreenTopLeft;
        Engine::Vector2 pos = m_pageContent->anchoredPosition();
        Engine::Vector2 target = pos - d;
        float inf = std::numeric_limits<float>::infinity();
        float dt = GameTime::deltaTime;
        pos.x = Engine::Mathf::SmoothDamp(pos.x, target.x, m_velocity.x, m_options.Elasticity, inf, dt);
        pos.y = Engine::Mathf::SmoothDamp(pos.y, target.y, m_velocity.y, m_options.Elasticity, inf, dt);
        m_pageContent->SetAnchoredPosition(pos);
        // The distance is squared, so the slide ends within about 17 units, and the immediate call
        // covers the rest exactly.
        if (d.sqrMagnitude() < 300) {
            // Cleared before the final centring, so that a callback which starts another slide
            // there is not cancelled.
            m_isMoving = false;
            CenterOnChild(m_targetChildID, true);
        }
    } else {
        m_isMoving = false;
    }
    HandleOnDragCallback();
}

// Reports the scroll position as a share of the strip's width. With a margin of 167, a width of
// 3000 and the content at -833, it is (167 + 833) / 3000, a third, which is one page of three.
void ScrollSwitchPageMgr::HandleOnDragCallback() {
    if (!m_onScrollMoving || !m_pageContent || !m_pageLayoutGroup) return;
    float width = m_pageLayoutGroup->preferredWidth();
    if (width <= 0) return;
    m_onScrollMoving((m_pageLeftBias - m_pageContent->anchoredPosition().x) / width);
}

// Taking hold of the strip ends a running slide. The shown range starts as the current page alone
// and is widened by the drag.
void ScrollSwitchPageMgr::OnBeginDrag(Engine::BaseEventData&) {
    if (m_currentChildID == -100 || !m_pageContent) return;
    m_isMoving = false;
    m_startX = m_pageContent->anchoredPosition().x;
    m_leftIndex = m_startIndex = m_rightIndex = IndexOf(m_currentChildID);
}

void ScrollSwitchPageMgr::OnDrag(Engine::BaseEventData&) {
    if (m_currentChildID == -100 || !m_pageContent) return;
    CheckShouldBeShowPageOnDrag();
    HandleOnDragCallback();
}

void ScrollSwitchPageMgr::OnEndDrag(Engine::BaseEventData&) {
    if (m_currentChildID == -100 || !m_pageContent) return;
    SwitchPageOnEndDrag();
}

// Creates pages just ahead of the drag. With an interval of 1000, a move of -1 gives n = 1 and
// shows the next page on the right; at -1200 n is 2 and shows one more. Content moving right does
// the same on the left.
void ScrollSwitchPageMgr::CheckShouldBeShowPageOnDrag() {
    float diff = m_pageContent->anchoredPosition().x - m_startX;
    if (diff == 0 || m_idList.empty()) return;
    int n = m_pageInterval > 0 ? static_cast<int>((m_pageInterval + std::abs(diff)) / m_pageInterval) : 1;
    int last = static_cast<int>(m_idList.size()) - 1;
    auto reveal = [this](int index) {
        int id = m_idList[static_cast<size_t>(index)];
        EnsureChildPageCreate(id);
        SetActvieTargetChildPage(id, true);
    };
    if (diff < 0) {
        int more = m_startIndex + n - m_rightIndex;
        if (more <= 0) return;
        for (int k = 1; k <= more && m_rightIndex + k <= last; ++k) reveal(m_rightIndex + k);
        // The range is kept within the list and does not shrink during a drag, so turning back
        // does not create or reveal the same pages again.
        m_rightIndex = std::min(last, m_rightIndex + more);
    } else {
        int more = m_leftIndex + n - m_startIndex;
        if (more <= 0) return;
        for (int k = 1; k <= more && m_leftIndex - k >= 0; ++k) reveal(m_leftIndex - k);
        m_leftIndex = std::max(0, m_leftIndex - more);
    }
}

void ScrollSwitchPageMgr::SwitchPageOnEndDrag() {
    // Ends the scroll rect's own inertia, which would otherwise move the content along with the
    // slide in Update.
    if (m_pageScrollRect) m_pageScrollRect->StopMovement();
    int chosen = m_leftIndex;
    float threshold = m_options.XCheckThreshold;
    // A drag shorter than the threshold slides back to the current page.
    if (threshold != 0 && std::abs(m_pageContent->anchoredPosition().x - m_startX) < threshold) {
        SwitchPageImpl(m_currentChildID, false, true);
        return;
    }
    float best = std::numeric_limits<float>::infinity();
    for (int i = m_leftIndex; i <= m_rightIndex; ++i) {
        // Past the threshold the start page is no candidate, so a neighbour wins even if the start
        // is still nearer. With no neighbour on that side the range is the start alone, and chosen
        // keeps it.
        if (threshold != 0 && i == m_startIndex) continue;
        auto root = m_existRectTransformDic.find(m_idList[static_cast<size_t>(i)]);
        if (root == m_existRectTransformDic.end() || !root->second) continue;
        float dist = std::abs(CenterOf(root->second.get()).x - m_DistanceFromViewpointRectCenterToScreenTopLeft.x);
        if (dist < best) {
            best = dist;
            chosen = i;
        } else {
            // Along the row the distances fall and then rise, so the first page that is no closer
            // ends the search.
            break;
        }
    }
    SwitchPageImpl(m_idList[static_cast<size_t>(chosen)], false, true);
}

void ScrollSwitchPageMgr::TabOnClick(ScrollSwitchTabItem* tab) {
    if (tab == nullptr) return;
    // The pointer form of any_cast returns null for another type and does not throw.
    const int* id = std::any_cast<int>(&tab->EventParam1());
    if (id) SwitchPageImpl(*id, tab->IsImmediately(), false);
}

void ScrollSwitchPageMgr::SetTabRedNode(int tabId, bool isShow) {
    auto it = m_tabDic.find(tabId);
    if (it != m_tabDic.end()) it->second->SetRedNote(isShow);
}

bool ScrollSwitchPageMgr::TryGetSwitchTabItem(int id, ScrollSwitchTabItem*& tab) const {
    auto it = m_tabDic.find(id);
    tab = it == m_tabDic.end() ? nullptr : it->second;
    return tab != nullptr;
}

// True means that the id is bound, not that its page has been created. The pointer is null for an
// unknown id and after a failed creation, so callers need to test it as well.
bool ScrollSwitchPageMgr::TryGetChildPage(int id, ScrollChildPageBase*& page) const {
    auto it = m_childPageDic.find(id);
    page = it == m_childPageDic.end() ? nullptr : it->second.page;
    return it != m_childPageDic.end();
}

bool ScrollSwitchPageMgr::TryGetChildPageIndex(int id, int& index) const {
    index = IndexOf(id);
    return index >= 0;
}

}  // namespace KyvGame
