/*
 * Shows a long list through a small number of item objects: indexes in or near the viewport get
 * one, and objects that leave go back to a pool per template. InitListView() must come first; it
 * turns the content's children into templates and stores the callback that supplies an item for an
 * index. UpdateListView() then does the main work, from LateUpdate() and after changes of count or
 * offset: it reads the scroll offset, recycles, asks for missing items, measures and places them.
 * Measured lengths are kept in m_lengths and feed StartOf(), on which content size, item
 * positions, jumps and snapping rest.
 */
#include "engine/ui/LoopListView.h"

#include <algorithm>
#include <cmath>

#include "engine/Debug.h"
#include "engine/Template.h"
#include "engine/Time.h"

namespace Engine {

// Null when there is no scroll view, so callers check the result before using it.
RectTransform* LoopListView::content() const {
    ScrollRect* sr = scrollRect();
    return sr ? sr->content() : nullptr;
}

// Tells only the axis; every arrange type other than these two is treated as horizontal.
bool LoopListView::Vertical() const {
    return arrangeType == ListItemArrangeType::TopToBottom || arrangeType == ListItemArrangeType::BottomToTop;
}

float LoopListView::ViewLength() const {
    ScrollRect* sr = scrollRect();
    RectTransform* view = sr ? sr->viewRect() : nullptr;
    if (!view) return 0;
    Rect r = view->rect();
    return Vertical() ? r.height : r.width;
}

// How far the content has moved past the start of the viewport.
float LoopListView::ScrollOffset() const {
    ScrollRect* sr = scrollRect();
    RectTransform* view = sr ? sr->viewRect() : nullptr;
    RectTransform* c = content();
    if (!view || !c) return 0;
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    Vector3 topLeft = view->InverseTransformPoint(corners[1]);
    Rect vr = view->rect();
    // Measured in the viewport's own space and signed so that scrolling on grows it: content whose
    // top is 30 above the viewport's top gives 30, and content whose left edge is 30 left of the
    // viewport's gives 30 too.
    return Vertical() ? topLeft.y - vr.yMax() : vr.xMin() - topLeft.x;
}

// Moves the content by the difference to the current offset, so its anchors and pivot needn't be
// known. The signs mirror ScrollOffset(): further down the list means up, or left. The offset
// isn't clamped here; callers that need a range do that.
void LoopListView::SetScrollOffset(float offset) {
    RectTransform* c = content();
    if (!c) return;
    float delta = offset - ScrollOffset();
    Vector2 ap = c->anchoredPosition();
    if (Vertical()) ap.y += delta;
    else ap.x -= delta;
    c->SetAnchoredPosition(ap);
}

// The length includes the gaps after the item, so the sum of lengths leads straight to the next
// start.
float LoopListView::ItemLength(LoopListViewItem* item) const {
    RectTransform* rt = item->CachedRectTransform();
    float len = rt ? (Vertical() ? rt->rect().height : rt->rect().width) : 0;
    return len + item->Padding + m_params.itemPadding;
}

// The estimate for items not yet measured: the configured size, else the first template with a
// positive length, else 100. The result is positive on every path, so unmeasured items always take
// up room and the walk over them moves forward.
float LoopListView::DefaultLength() const {
    if (m_params.itemDefaultWithPaddingSize > 0) return m_params.itemDefaultWithPaddingSize;
    for (auto& name : m_templateOrder) {
        auto it = m_templates.find(name);
        if (it == m_templates.end() || !it->second) continue;
        SceneObject* t = it->second.get();
        auto* rt = RectTransform::Of(t->transform());
        float len = rt ? (Vertical() ? rt->rect().height : rt->rect().width) : 0;
        auto* item = t->GetComponent<LoopListViewItem>();
        len += (item ? item->Padding : 0) + m_params.itemPadding;
        if (len > 0) return len;
    }
    return 100;
}

// A stored length of 0 means "not measured yet" and gives the default, as does an index outside
// the vector.
float LoopListView::KnownLength(int index, float def) const {
    if (index < 0 || index >= static_cast<int>(m_lengths.size())) return def;
    float len = m_lengths[static_cast<size_t>(index)];
    return len > 0 ? len : def;
}

void LoopListView::SetKnownLength(int index, float len) {
    if (index < 0 || index >= m_count) return;
    // The gap is filled with 0, the unmeasured mark: storing index 5 in a vector of 3 leaves 3 and
    // 4 to the default.
    if (index >= static_cast<int>(m_lengths.size())) m_lengths.resize(static_cast<size_t>(index) + 1, 0);
    m_lengths[static_cast<size_t>(index)] = len;
}

// Where an item begins, measured from the start of the content. With topMargin 10, lengths {30, 0,
// 50} and a default of 40, StartOf(5) is 10 + 30 + 40 + 50 + 2 * 40 = 210. An index equal to
// m_count gives the end of the last item. The cost grows with the number of stored lengths.
float LoopListView::StartOf(int index) const {
    float def = DefaultLength(), pos = std::max(0.0f, topMargin);
    int known = std::min(index, static_cast<int>(m_lengths.size()));
    for (int i = 0; i < known; ++i) pos += KnownLength(i, def);
    // Items never shown count as long as the first template.
    if (index > known) pos += static_cast<float>(static_cast<double>(index - known) * def);
    return pos;
}

// Lets an item live on outside the creation band while it is within the larger recycle distance,
// so small scrolls back and forth don't recycle and remake it. With offset 0, view 500 and
// recycleDistanceEnd 300, an item after the last is kept while it starts before 800. Indexes from
// first to last give false; callers test that range themselves.
bool LoopListView::KeptBeyond(int index, int first, int last, float offset, float view) const {
    const LoopListViewInitParam& p = m_params;
    if (index > last && p.recycleDistanceEnd > p.createDistanceEnd)
        return StartOf(index) < offset + view + p.recycleDistanceEnd;
    if (index < first && p.recycleDistanceStart > p.createDistanceStart)
        return StartOf(index) + KnownLength(index, DefaultLength()) > offset - p.recycleDistanceStart;
    return false;
}

float LoopListView::ContentSize() const { return StartOf(m_count) + m_params.extraContentSize; }

void LoopListView::ApplyContentSize() {
    RectTransform* c = content();
    if (!c) return;
    float size = ContentSize();
    auto axis = Vertical() ? RectTransform::Axis::Vertical : RectTransform::Axis::Horizontal;
    Rect r = c->rect();
    if ((Vertical() ? r.height : r.width) != size) {
        // The offset must be read before the resize, because afterwards the content's start edge
        // may have moved.
        float offset = ScrollOffset();
        c->SetSizeWithCurrentAnchors(axis, size);
        SetScrollOffset(offset);  // resizing around the pivot must not scroll
    }
}

// Uses the lengths known at the time of the call, so it has to run after the items before this one
// have been measured.
void LoopListView::Place(LoopListViewItem* item, int index) {
    RectTransform* rt = item->CachedRectTransform();
    RectTransform* c = content();
    if (!rt || !c) return;
    float start = StartOf(index);
    Vector2 amin = rt->anchorMin(), amax = rt->anchorMax();
    Rect r = rt->rect();
    if (Vertical()) {
        amin.y = amax.y = 1;
        rt->SetAnchorMin(amin);
        rt->SetAnchorMax(amax);
        // Anchored to the content's top edge, the position is that of the pivot. For start 120,
        // height 40 and pivot 0.5 it is -120 - 20 = -140, which puts the item's top at -120. The
        // anchors across the list are left alone.
        rt->SetAnchoredPosition({rt->anchoredPosition().x, -start - (1 - rt->pivot().y) * r.height});
    } else {
        amin.x = amax.x = 0;
        rt->SetAnchorMin(amin);
        rt->SetAnchorMax(amax);
        rt->SetAnchoredPosition({start + rt->pivot().x * r.width, rt->anchoredPosition().y});
    }
}

// Doesn't take the item out of m_shown; each caller drops it there, otherwise the same object
// would be both shown and free for reuse.
void LoopListView::Recycle(LoopListViewItem* item) {
    if (!item) return;
    item->m_itemIndex = -1;
    item->sceneObject()->SetActive(false);
    m_pools[item->m_prefabName].emplace_back(item);
}

void LoopListView::InitListView(int count, GetItem getItem, LoopListViewInitParam params) {
    if (m_initialized) {
        Debug::LogError("LoopListView.InitListView called twice on \"" + sceneObject()->name() + "\"");
        return;
    }
    RectTransform* c = content();
    if (!c) {
        Debug::LogError("LoopListView on \"" + sceneObject()->name() + "\" has no scroll view content");
        return;
    }
    // Every direct child of the content becomes a template under its name. If two share a name,
    // the later object is used, while the name keeps its first place in the order DefaultLength()
    // searches.
    for (int i = 0; i < c->childCount(); ++i) {
        SceneObject* t = c->GetChild(i)->sceneObject();
        if (!m_templates.count(t->name())) m_templateOrder.push_back(t->name());
        m_templates[t->name()] = Ref<SceneObject>(t);
    }
    for (auto& [name, t] : m_templates) t->SetActive(false);
    m_getItem = std::move(getItem);
    m_params = params;
    m_count = std::max(0, count);
    m_lengths.clear();
    // Set before the first update, since UpdateListView() returns at once without it. The error
    // paths above leave it as it was, so a call that failed for lack of content can be repeated.
    m_initialized = true;
    UpdateListView();
}

// Only the object's name counts: the copy is made from the template registered under that name.
LoopListViewItem* LoopListView::NewListViewItem(SceneObject* templateObject) {
    return templateObject ? NewListViewItem(templateObject->name()) : nullptr;
}

// Meant to be called from the item callback. A reused item comes back as it was left, apart from
// being active, so the callback has to set everything it shows. The item has no index until
// UpdateListView() assigns one.
LoopListViewItem* LoopListView::NewListViewItem(const std::string& name) {
    auto it = m_templates.find(name);
    if (it == m_templates.end() || !it->second) {
        Debug::LogWarning("LoopListView has no item template \"" + name + "\"");
        return nullptr;
    }
    auto& pool = m_pools[name];
    while (!pool.empty()) {
        LoopListViewItem* item = pool.back().get();
        pool.pop_back();
        // The reference is empty if the object was destroyed while pooled; such entries are
        // dropped on the way.
        if (!item) continue;
        item->sceneObject()->SetActive(true);
        return item;
    }
    SceneObject* copy = Instantiate(it->second.get(), content(), false);
    if (!copy) return nullptr;
    copy->SetName(name);
    auto* item = copy->GetComponent<LoopListViewItem>();
    if (!item) item = copy->AddComponent<LoopListViewItem>();
    // Counted once per copy, so the id stays with the object through reuse, unlike the item index.
    item->m_itemId = ++m_nextItemId;
    item->m_prefabName = name;
    item->m_view = Ref<LoopListView>(this);
    copy->SetActive(true);
    return item;
}

void LoopListView::UpdateListView() {
    // The callback runs inside the update and may call methods that lead back here. The flag stops
    // such a nested update, which would change m_shown during the walk; Leave clears it however
    // the function is left.
    if (!m_initialized || m_updating || !content()) return;
    m_updating = true;
    struct Leave {
        bool& flag;
        ~Leave() { flag = false; }
    } leave{m_updating};
    ApplyContentSize();
    float offset = ScrollOffset(), view = ViewLength();
    // Fetched once, because DefaultLength() may search the templates on each call.
    float def = DefaultLength();
    auto length = [&](int i) { return KnownLength(i, def); };
    // The band in which items are made: the viewport and the creation distances beyond it.
    const float makeFrom = offset - std::max(0.0f, m_params.createDistanceStart);
    const float makeTo = offset + view + std::max(0.0f, m_params.createDistanceEnd);
    // The first item that reaches into the band, by the lengths known so far.
    int first = m_count;
    float pos = StartOf(0);
    for (int i = 0; i < m_count; ++i) {
        // With items of 100, offset 250 and no creation distance, items 0 and 1 end at 100 and
        // 200, so first is 2 and pos stays at its start, 200. If nothing reaches the band, first
        // stays m_count and no item is made.
        if (pos + length(i) > makeFrom) {
            first = i;
            break;
        }
        pos += length(i);
    }
    // And the last by the same estimate (plus one).
    int estimatedLast = first;
    // Continuing the example with a view of 300, the band ends at 550: p passes it after item 5,
    // and estimatedLast is 6, the same extra item that the walk below makes.
    for (float p = pos; estimatedLast < m_count && p < makeTo; ++estimatedLast) p += length(estimatedLast);
    // Items outside go back to their pools first, so the new ones can reuse them.
    std::vector<Ref<LoopListViewItem>> keep;
    for (auto& r : m_shown) {
        LoopListViewItem* item = r.get();
        if (!item) continue;
        const int index = item->m_itemIndex;
        if ((index >= first && index <= estimatedLast) || KeptBeyond(index, first, estimatedLast, offset, view)) keep.push_back(r);
        else Recycle(item);
    }
    m_shown = std::move(keep);
    // Walk on with the measured lengths: every item overlapping the band, then one more.
    int last = first - 1;
    for (int i = first; i < m_count; ++i) {
        // Taken before this item's length is added: an item that starts past the band is still
        // made, and then the walk stops.
        bool beyond = pos >= makeTo;
        LoopListViewItem* item = GetShownItemByItemIndex(i);
        if (!item) {
            item = m_getItem ? m_getItem(this, i) : nullptr;
            if (!item) {
                // Before the first item made, an index without one only leaves its place empty (a list
                // may begin further down); after one, the list ends here.
                if (last < first && !beyond) {
                    pos += length(i);
                    continue;
                }
                break;
            }
            // Shown items are found by this index, so it has to be set here, whether the object is
            // new or from a pool.
            item->m_itemIndex = i;
            item->m_view = Ref<LoopListView>(this);
            m_shown.emplace_back(item);
        }
        const float len = ItemLength(item);
        // Measured on every update, also for items already shown, so an item that grew or shrank
        // shifts the ones after it.
        SetKnownLength(i, len);
        pos += len;
        last = i;
        if (beyond) break;
    }
    keep.clear();
    for (auto& r : m_shown) {
        if (!r) continue;
        // Lengths may have changed during the walk, so the far end is judged again. Items before
        // first already passed this test above and stay through the first condition.
        if (r->m_itemIndex <= last || KeptBeyond(r->m_itemIndex, first, last, offset, view)) keep.push_back(r);
        else Recycle(r.get());
    }
    m_shown = std::move(keep);
    // New items were appended behind the kept ones. The comparison reads through the references,
    // which is possible because the loop above removed the empty ones.
    std::sort(m_shown.begin(), m_shown.end(),
              [](const Ref<LoopListViewItem>& a, const Ref<LoopListViewItem>& b) { return a->m_itemIndex < b->m_itemIndex; });
    // The new measurements may have changed the total, and items are placed relative to the
    // content, so its size is settled first.
    ApplyContentSize();
    for (auto& r : m_shown) Place(r.get(), r->m_itemIndex);
}

// Snapping comes second, because it picks its target among the items shown for the current offset.
void LoopListView::LateUpdate() {
    UpdateListView();
    UpdateSnap();
}

void LoopListView::UpdateSnap() {
    if (!m_params.itemSnapEnable || !m_initialized || m_shown.empty()) return;
    ScrollRect* sr = scrollRect();
    if (sr == nullptr || sr->isDragging()) return;
    const Vector2 v = sr->velocity();
    // Waits until the scroll has slowed down, so a fling runs on and isn't caught at the first
    // item.
    if (std::fabs(Vertical() ? v.y : v.x) > m_params.snapVecThreshold) return;
    const float offset = ScrollOffset();
    const float maxOffset = std::max(0.0f, ContentSize() - ViewLength());
    float target = offset;
    float best = -1;
    for (auto& r : m_shown) {
        if (!r) continue;
        // Starts beyond the furthest scroll position count as that position: with content 1000 and
        // view 300, an item at 800 is a target of 700, so the list can come to rest at its end.
        const float start = std::clamp(StartOf(r->m_itemIndex), 0.0f, maxOffset);
        // A negative best means no candidate yet. On a tie the earlier item wins, since the
        // comparison is strict and m_shown is sorted.
        if (best < 0 || std::fabs(start - offset) < best) {
            best = std::fabs(start - offset);
            target = start;
        }
    }
    const float gap = target - offset;
    if (std::fabs(gap) <= std::max(0.0f, m_params.snapFinishThreshold)) {
        if (gap != 0) SetScrollOffset(target);
        return;
    }
    // Takes away the remaining velocity, which would otherwise keep moving the content while it is
    // eased to the target.
    sr->StopMovement();
    const float rate = m_params.smoothDumpRate;
    // Closes a share of the gap that depends on elapsed time and not on the number of frames: with
    // rate 0.1 and a frame of 0.1 s it is 1 - 1/e, about 0.63, so a gap of 50 shrinks by about 32.
    // A rate of 0 or less jumps there in one step. Unscaled time keeps it going while the game's
    // time is stopped.
    const float step = rate > 0 ? 1 - std::exp(-Time::unscaledDeltaTime() / rate) : 1;
    SetScrollOffset(offset + gap * step);
    UpdateListView();
}

// Items that stay shown keep their contents, because the callback is asked only for indexes
// without an item; call RefreshAllShownItem() when the data behind them changed.
void LoopListView::SetListItemCount(int count, bool resetPosition) {
    if (!m_initialized) return;
    m_count = std::max(0, count);
    // Drops the lengths past the new end, so that if the count grows again those indexes start out
    // unmeasured.
    if (static_cast<int>(m_lengths.size()) > m_count) m_lengths.resize(static_cast<size_t>(m_count));
    std::vector<Ref<LoopListViewItem>> keep;
    for (auto& r : m_shown) {
        if (!r) continue;
        if (r->m_itemIndex < m_count) keep.push_back(r);
        else Recycle(r.get());
    }
    m_shown = std::move(keep);
    if (resetPosition) {
        if (ScrollRect* sr = scrollRect()) sr->StopMovement();
        // The new length first: a content sized for a far larger count reads its offset too coarsely.
        ApplyContentSize();
        SetScrollOffset(0);
    }
    UpdateListView();
}

// Makes the callback run again for what is in view by giving back every item first. The stored
// lengths stay as estimates until the items are measured anew.
void LoopListView::RefreshAllShownItem() {
    if (!m_initialized) return;
    for (auto& r : m_shown) Recycle(r.get());
    m_shown.clear();
    UpdateListView();
}

void LoopListView::RefreshAllShownItemWithFirstIndex(int firstIndex) {
    if (!m_initialized) return;
    for (auto& r : m_shown) Recycle(r.get());
    m_shown.clear();
    // The inner max keeps the clamp's upper bound from falling below 0 when the list is empty.
    SetScrollOffset(StartOf(std::clamp(firstIndex, 0, std::max(0, m_count - 1))));
    UpdateListView();
}

// offset is the distance left between the viewport's start and the item: a start of 900 and an
// offset of 20 scroll to 880. The result is limited to the scrollable range, so an item near the
// end may stop further in.
void LoopListView::MovePanelToItemIndex(int index, float offset) {
    if (!m_initialized || m_count == 0) return;
    index = std::clamp(index, 0, m_count - 1);
    if (ScrollRect* sr = scrollRect()) sr->StopMovement();
    // The items the move brings into view are measured as they are made, which can shift the item's
    // start: move again until it stays (a few passes; each measures more of the items before it).
    for (int pass = 0; pass < 8; ++pass) {
        ApplyContentSize();
        const float maxOffset = std::max(0.0f, ContentSize() - ViewLength());
        const float target = std::clamp(StartOf(index) - offset, 0.0f, maxOffset);
        // The first pass always moves and updates, since until then the items around the target
        // may not have been measured.
        if (pass > 0 && std::fabs(target - ScrollOffset()) < 0.01f) break;
        SetScrollOffset(target);
        UpdateListView();
    }
}

LoopListViewItem* LoopListView::GetShownItemByItemIndex(int index) const {
    for (auto& r : m_shown)
        if (r && r->m_itemIndex == index) return r.get();
    return nullptr;
}

// Ascending after an update, and including items kept outside the viewport by the creation and
// recycle distances.
std::vector<int> LoopListView::ShownItemIndexes() const {
    std::vector<int> out;
    for (auto& r : m_shown)
        if (r) out.push_back(r->m_itemIndex);
    return out;
}

int LoopListView::PoolCount(const std::string& name) const {
    auto it = m_pools.find(name);
    if (it == m_pools.end()) return 0;
    int n = 0;
    // Counts only entries whose object still exists; empty references stay in the pool until
    // NewListViewItem() comes across them.
    for (auto& r : it->second) n += r ? 1 : 0;
    return n;
}

// Only lets go of the references; items aren't recycled or deactivated here.
void LoopListView::OnDestroy() {
    m_shown.clear();
    m_pools.clear();
}

}  // namespace Engine
