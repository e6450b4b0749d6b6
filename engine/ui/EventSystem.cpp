/*
 * Turns latched and queued input into enter, exit, press, click, drag, scroll, selection and
 * typing events on scene objects. RunEventSystem gathers the samples and hands them in order to
 * the current event system, whose Process updates the record of the pointer concerned, raycasts at
 * the new position and then runs the step for that kind of sample. The raycast has to come first,
 * because the steps take the object under the pointer from its result. Event systems and
 * raycasters enter themselves into one shared state while enabled, and lookups read them from
 * there. ExecuteEvents finds handlers by their interface, either on one object or by climbing
 * through its parents.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/detail/World.h"
#include "engine/media/Camera.h"
#include "engine/media/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/detail/UiState.h"

namespace Engine {

namespace {

// Shared by the whole program: the registered systems and raycasters, plus the samples that wait
// for the next RunEventSystem.
struct EventState {
    std::vector<Ref<EventSystem>> systems;
    std::vector<Ref<BaseRaycaster>> raycasters;
    std::vector<UIInput::Sample> queue;
    Vector2 lastMouse;  // where the latched mouse was last seen, so only a change is a move
};

// Allocated once and never deleted, so it can still be used by objects that are torn down during
// program exit.
EventState& E() {
    static EventState* s = new EventState();
    return *s;
}

// A component that is not a Behaviour has no enabled state to ask for and counts as usable.
bool Usable(Component* c) {
    auto* b = dynamic_cast<Behaviour*>(c);
    return !b || b->isActiveAndEnabled();
}

// Works in two passes: it first collects the matching components, then calls them. A handler may
// therefore add or remove components on the target without disturbing the loop. Handlers added
// during the calls are not reached until the next event.
template <class H, class F>
bool Dispatch(SceneObject* target, F&& call) {
    if (!target || !target->activeInHierarchy()) return false;
    std::vector<Ref<Component>> handlers;
    for (size_t i = 0; i < target->componentCount(); ++i) {
        Component* c = target->GetComponentAt(i);
        if (dynamic_cast<H*>(c) && Usable(c)) handlers.emplace_back(c);
    }
    for (auto& r : handlers) {
        Component* c = r.get();
        // An earlier handler in the same pass may have destroyed or disabled this one, so the test
        // is repeated just before the call.
        if (!c || !Usable(c)) continue;
        H* h = dynamic_cast<H*>(c);
        detail::Guard(c, "event handler", [&] { call(h); });
    }
    // Tells whether handlers were found at the start, even if some were then skipped.
    // ExecuteHierarchy stops climbing on this answer.
    return !handlers.empty();
}

// Applies the same test as the collecting pass of Dispatch but calls nothing, so a lookup and a
// later Execute agree as long as the object does not change in between.
template <class H>
bool Has(SceneObject* target) {
    if (!target || !target->activeInHierarchy()) return false;
    for (size_t i = 0; i < target->componentCount(); ++i) {
        Component* c = target->GetComponentAt(i);
        if (dynamic_cast<H*>(c) && Usable(c)) return true;
    }
    return false;
}

// One row per event kind: enum name, handler interface, its method and the data type it takes.
// Execute and CanHandleEvent both expand this table into their switch cases, so a new kind needs a
// row here besides its enum value and interface. A kind without a row makes both return false.
#define EVENT_KINDS(X)                                                           \
    X(PointerEnter, IPointerEnterHandler, OnPointerEnter, PointerEventData)      \
    X(PointerExit, IPointerExitHandler, OnPointerExit, PointerEventData)         \
    X(PointerDown, IPointerDownHandler, OnPointerDown, PointerEventData)         \
    X(PointerUp, IPointerUpHandler, OnPointerUp, PointerEventData)               \
    X(PointerClick, IPointerClickHandler, OnPointerClick, PointerEventData)      \
    X(Drag, IDragHandler, OnDrag, PointerEventData)                              \
    X(Drop, IDropHandler, OnDrop, PointerEventData)                              \
    X(Scroll, IScrollHandler, OnScroll, PointerEventData)                        \
    X(UpdateSelected, IUpdateSelectedHandler, OnUpdateSelected, BaseEventData)   \
    X(Select, ISelectHandler, OnSelect, BaseEventData)                           \
    X(Deselect, IDeselectHandler, OnDeselect, BaseEventData)                     \
    X(Move, IMoveHandler, OnMove, BaseEventData)                                 \
    X(InitializePotentialDrag, IInitializePotentialDragHandler, OnInitializePotentialDrag, PointerEventData) \
    X(BeginDrag, IBeginDragHandler, OnBeginDrag, PointerEventData)               \
    X(EndDrag, IEndDragHandler, OnEndDrag, PointerEventData)                     \
    X(Submit, ISubmitHandler, OnSubmit, BaseEventData)                           \
    X(Cancel, ICancelHandler, OnCancel, BaseEventData)

}  // namespace

// Looked up at the time of the call, not stored in the event. While the current system changes its
// selection, a Deselect handler still sees the old object here and a Select handler already sees
// the new one.
SceneObject* BaseEventData::selectedObject() const {
    EventSystem* es = EventSystem::current();
    return es ? es->currentSelectedGameObject() : nullptr;
}

// The data must have the type named in the kind's row. Sending PointerDown with a plain
// BaseEventData, for instance, fails the cast and returns false before any handler is looked for.
bool ExecuteEvents::Execute(SceneObject* target, BaseEventData& data, EventTriggerType kind) {
    switch (kind) {
#define X(Kind, H, M, D)                                                                   \
    case EventTriggerType::Kind: {                                                        \
        auto* d = dynamic_cast<D*>(&data);                                                \
        if (!d) return false;                                                             \
        return Dispatch<H>(target, [d](H* h) { h->M(*d); });                              \
    }
        EVENT_KINDS(X)
#undef X
    }
    return false;
}

bool ExecuteEvents::CanHandleEvent(SceneObject* target, EventTriggerType kind) {
    switch (kind) {
#define X(Kind, H, M, D)          \
    case EventTriggerType::Kind: \
        return Has<H>(target);
        EVENT_KINDS(X)
#undef X
    }
    return false;
}

// The search includes root itself and gives null for a null root. Inactive objects are passed
// over, since Has rejects them.
SceneObject* ExecuteEvents::GetEventHandler(SceneObject* root, EventTriggerType kind) {
    for (Transform* t = root ? root->transform() : nullptr; t; t = t->parent())
        if (CanHandleEvent(t->sceneObject(), kind)) return t->sceneObject();
    return nullptr;
}

SceneObject* ExecuteEvents::ExecuteHierarchy(SceneObject* root, BaseEventData& data, EventTriggerType kind) {
    for (Transform* t = root ? root->transform() : nullptr; t; t = t->parent()) {
        // Held through a Ref because the handlers run by Execute may destroy the object. If that
        // leaves the Ref null, the result is null although a handler ran.
        Ref<SceneObject> o(t->sceneObject());
        if (Execute(o.get(), data, kind)) return o.get();
        // Without the object its transform cannot be used to reach the parent, so the climb ends
        // here.
        if (!o) return nullptr;
    }
    return nullptr;
}

// Registration follows the enabled state, and RaycastAll asks only raycasters in this list.
void BaseRaycaster::OnEnable() { detail::AddUnique(E().raycasters, this); }
void BaseRaycaster::OnDisable() { detail::RemoveItem(E().raycasters, static_cast<BaseRaycaster*>(this)); }

Canvas* GraphicRaycaster::canvas() const { return GetComponent<Canvas>(); }

const Camera* GraphicRaycaster::eventCamera() const {
    Canvas* c = canvas();
    return c ? c->ConversionCamera() : nullptr;
}

namespace {

// Graphics that cannot be masked, or that have no clip rectangle at the moment, pass
// unconditionally. Otherwise the point is converted to the root canvas's local space and compared
// there, with the edges counting as inside.
bool InsideClip(Graphic* g, Canvas* root, Vector3 world) {
    auto* m = dynamic_cast<MaskableGraphic*>(g);
    Rect clip;
    if (!m || !m->ComputeClipRect(clip)) return true;
    Vector3 p = root->transform()->InverseTransformPoint(world);
    return p.x >= clip.xMin() && p.x <= clip.xMax() && p.y >= clip.yMin() && p.y <= clip.yMax();
}

}  // namespace

// Appends its hits to results without clearing them, so several raycasters can fill one vector in
// turn. The graphics are gathered from the root canvas down, not just from this canvas, so that an
// index in the list can serve as a depth comparable between nested canvases of the same root.
void GraphicRaycaster::Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) {
    Canvas* mine = canvas();
    if (!mine || !mine->isActiveAndEnabled()) return;
    Canvas* root = mine->rootCanvas();
    RectTransform::SyncTree(root->transform());
    std::vector<std::pair<Graphic*, Canvas*>> graphics;
    graphics.reserve(256);
    detail::CollectGraphics(root->transform(), root, graphics);
    int layer = mine->sortingLayerID(), order = mine->sortingOrder();
    const Camera* cam = eventCamera();
    // Graphics turned away from the viewer are skipped: the viewer looks along +z, or along the camera.
    Vector3 viewForward = cam ? cam->transform()->forward() : Vector3::forward();
    std::vector<RaycastResult> hits;
    for (size_t i = 0; i < graphics.size(); ++i) {
        auto [g, owner] = graphics[i];
        // Graphics of other canvases keep their index but are not hit here. Otherwise a nested
        // canvas with its own raycaster would report its graphics twice.
        if (owner != mine || !g->isActiveAndEnabled() || !g->raycastTarget()) continue;
        RectTransform* rt = g->rectTransform();
        if (!rt) continue;
        Vector3 world;
        if (!rt->ContainsScreenPoint(data.position, &world, cam)) continue;
        // The dot product is 1 for a graphic facing along the view, -1 after a half turn about its
        // vertical axis, and 0 when seen edge-on. The last two are dropped.
        if (ignoreReversedGraphics && Vector3::Dot(rt->rotation() * Vector3::forward(), viewForward) <= 0) continue;
        if (!InsideClip(g, root, world)) continue;
        if (!CanvasGroup::BlocksRaycasts(g->sceneObject())) continue;
        if (!g->IsRaycastLocationValid(data.position, cam)) continue;
        RaycastResult r;
        r.gameObject = Ref<SceneObject>(g->sceneObject());
        r.module = this;
        r.depth = static_cast<int>(i);
        r.sortingLayer = layer;
        r.sortingOrder = order;
        r.worldPosition = world;
        r.screenPosition = data.position;
        // Without a camera the distance stays 0. RaycastAll does not sort by it.
        if (cam) r.distance = (world - cam->transform()->position()).magnitude();
        hits.push_back(r);
    }
    // The last graphic in the list comes first: hits at indices 0, 3 and 5 are appended as 5, 3,
    // 0.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastResult& a, const RaycastResult& b) { return a.depth > b.depth; });
    results.insert(results.end(), hits.begin(), hits.end());
}

// Only queues the sample. Nothing is raycast and no handler runs until RunEventSystem takes the
// queue.
void UIInput::Push(Sample s) { E().queue.push_back(std::move(s)); }
void UIInput::Press(Vector2 p, int id) { Push({Kind::Press, id, p, {}, {}}); }
void UIInput::Move(Vector2 p, int id) { Push({Kind::Move, id, p, {}, {}}); }
void UIInput::Release(Vector2 p, int id) { Push({Kind::Release, id, p, {}, {}}); }
void UIInput::Scroll(Vector2 p, Vector2 d) { Push({Kind::Scroll, PointerEventData::kMouseId, p, d, {}}); }
// The pointer id 0 has no meaning here or in Submit: Process deals with both kinds before it looks
// at the pointer.
void UIInput::TypeText(std::string text) { Push({Kind::Type, 0, {}, {}, std::move(text)}); }
void UIInput::Submit() { Push({Kind::Submit, 0, {}, {}, {}}); }
size_t UIInput::pendingCount() { return E().queue.size(); }

// Takes the first entry that is still alive, so further enabled systems stay registered but
// receive no input from RunEventSystem.
EventSystem* EventSystem::current() {
    for (auto& r : E().systems)
        if (r) return r.get();
    return nullptr;
}

void EventSystem::OnEnable() { detail::AddUnique(E().systems, this); }
void EventSystem::OnDisable() { detail::RemoveItem(E().systems, this); }

// Reflects the last processed sample, not the present device position. It is false for a pointer
// without a record, which includes a touch after its release.
bool EventSystem::IsPointerOverGameObject(int id) const {
    const PointerEventData* d = GetPointerData(id);
    return d && d->pointerEnter;
}

const PointerEventData* EventSystem::GetPointerData(int id) const {
    auto it = m_pointers.find(id);
    return it == m_pointers.end() ? nullptr : it->second.get();
}

std::vector<int> EventSystem::pointerIds() const {
    std::vector<int> out;
    for (auto& [id, d] : m_pointers) out.push_back(id);
    return out;
}

// The index operator inserts an empty slot for a new id, which is filled here on first use. The
// record then lasts until Process erases it, which happens only for touches.
PointerEventData& EventSystem::Pointer(int id) {
    auto& slot = m_pointers[id];
    if (!slot) {
        slot = std::make_unique<PointerEventData>();
        slot->pointerId = id;
    }
    return *slot;
}

void EventSystem::SetSelectedGameObject(SceneObject* selected) {
    // A handler that calls this again from its own Select or Deselect event is ignored, and the
    // request is not kept for later. This prevents endless mutual selection.
    if (m_selecting) return;
    if (m_selected.get() == selected) return;
    m_selecting = true;
    BaseEventData data;
    // The new object is stored between the two events, so the old one is told while it is still
    // the selected object.
    Ref<SceneObject> old = m_selected;
    ExecuteEvents::Execute(old.get(), data, EventTriggerType::Deselect);
    m_selected = Ref<SceneObject>(selected);
    ExecuteEvents::Execute(selected, data, EventTriggerType::Select);
    m_selecting = false;
}

// Replaces the contents of results. Hits from different raycasters are ordered together here,
// since each raycaster can only order its own.
void EventSystem::RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const {
    results.clear();
    // Iterates over a copy, so a raycaster that is enabled or disabled during the loop does not
    // invalidate it.
    auto raycasters = E().raycasters;
    for (auto& r : raycasters)
        if (r && r->isActiveAndEnabled()) r->Raycast(data, results);
    // Sorting layer, then order, then (within one root canvas) drawing depth; later root canvases on top.
    auto& canvases = detail::Ui().canvases;
    // Small sort keys stand in for the much larger results; at leads back to the result each key
    // was made from.
    struct Key {
        int layer, order, root, depth;
        size_t at;
    };
    std::vector<Key> keys;
    keys.reserve(results.size());
    const BaseRaycaster* lastModule = nullptr;
    int lastLayerId = 0, lastLayer = 0, lastRoot = -1;
    for (size_t i = 0; i < results.size(); ++i) {
        const RaycastResult& r = results[i];
        // The hits of one raycaster lie next to each other, so its canvas position and layer value
        // are looked up once per run of hits. The test for i == 0 forces the first lookup even if
        // the first module is null.
        if (r.module != lastModule || i == 0) {
            lastModule = r.module;
            auto* gr = dynamic_cast<const GraphicRaycaster*>(r.module);
            Canvas* c = gr && gr->canvas() ? gr->canvas()->rootCanvas() : nullptr;
            // Stays -1 when the module is not a GraphicRaycaster or its root canvas is not listed,
            // which puts such hits behind others of equal layer and order.
            lastRoot = -1;
            for (size_t k = 0; k < canvases.size(); ++k)
                if (canvases[k].get() == c) lastRoot = static_cast<int>(k);
            lastLayerId = r.sortingLayer;
            lastLayer = SortingLayer::GetLayerValue(r.sortingLayer);
        }
        // Layers are compared by value, not by id. The second lookup covers a raycaster that
        // reports hits on more than one layer.
        int layer = r.sortingLayer == lastLayerId ? lastLayer : SortingLayer::GetLayerValue(r.sortingLayer);
        keys.push_back({layer, r.sortingOrder, lastRoot, r.depth, i});
    }
    // Each field counts only when those before it are equal. A hit with order 5 and depth 1 comes
    // before one on the same layer with order 0 and depth 9. Complete ties keep the order in which
    // the hits were reported.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        if (a.layer != b.layer) return a.layer > b.layer;
        if (a.order != b.order) return a.order > b.order;
        if (a.root != b.root) return a.root > b.root;
        return a.depth > b.depth;
    });
    std::vector<RaycastResult> sorted;
    sorted.reserve(results.size());
    for (const Key& k : keys) sorted.push_back(results[k.at]);
    results.swap(sorted);
    for (size_t i = 0; i < results.size(); ++i) results[i].index = static_cast<int>(i);
}

void EventSystem::Raycast(PointerEventData& data) {
    std::vector<RaycastResult> hits;
    RaycastAll(data, hits);
    // A miss stores an empty result, so the steps that follow see no object instead of the
    // previous one.
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult() : hits.front();
    m_lastRaycasts[data.pointerId] = data.pointerCurrentRaycast;
}

const RaycastResult* EventSystem::GetLastRaycast(int pointerId) const {
    auto it = m_lastRaycasts.find(pointerId);
    return it == m_lastRaycasts.end() ? nullptr : &it->second;
}

// Sends only the differences between the old and the new parent chain. With buttons A and B in one
// panel, going from A to B sends Exit to A and Enter to B, and the panel hears nothing. A null
// newEnter means the pointer is over nothing and exits everything.
void EventSystem::HandleExitAndEnter(PointerEventData& data, SceneObject* newEnter) {
    // Also taken when the entered object has been destroyed: what is left in hovered gets its
    // exit, and the whole new chain is then entered afresh.
    if (!newEnter || !data.pointerEnter) {
        // Leaving everything: the deepest object exits first (hovered lists them leaf first).
        auto hovered = data.hovered;
        for (auto& h : hovered) ExecuteEvents::Execute(h.get(), data, EventTriggerType::PointerExit);
        data.hovered.clear();
        if (!newEnter) {
            data.pointerEnter.Reset();
            return;
        }
    }
    if (data.pointerEnter.get() == newEnter && newEnter) return;
    // The closest common ancestor stays entered.
    SceneObject* common = nullptr;
    // Climbs from the old object and takes the first one that also lies on the new chain. If the
    // old object is itself a parent of the new one, it is the common one and gets no exit. With
    // nothing in common, both walks below run up to their roots.
    for (Transform* t = data.pointerEnter ? data.pointerEnter->transform() : nullptr; t && !common; t = t->parent())
        for (Transform* n = newEnter->transform(); n; n = n->parent())
            if (n == t) {
                common = t->sceneObject();
                break;
            }
    if (data.pointerEnter) {
        for (Transform* t = data.pointerEnter->transform(); t; t = t->parent()) {
            SceneObject* o = t->sceneObject();
            if (o == common) break;
            ExecuteEvents::Execute(o, data, EventTriggerType::PointerExit);
            auto& h = data.hovered;
            h.erase(std::remove_if(h.begin(), h.end(), [o](const Ref<SceneObject>& r) { return r.get() == o; }), h.end());
        }
    }
    // Set between the two walks, so exit handlers still find the old object in pointerEnter and
    // enter handlers find the new one.
    data.pointerEnter = Ref<SceneObject>(newEnter);
    for (Transform* t = newEnter->transform(); t; t = t->parent()) {
        SceneObject* o = t->sceneObject();
        if (o == common) break;
        ExecuteEvents::Execute(o, data, EventTriggerType::PointerEnter);
        data.hovered.insert(data.hovered.begin(), Ref<SceneObject>(o));
    }
}

// Starts a press and records what ProcessDrag and ProcessRelease need later. With nothing under
// the pointer the targets become null and the selection is dropped.
void EventSystem::ProcessPress(PointerEventData& data) {
    SceneObject* over = data.pointerCurrentRaycast.gameObject.get();
    data.eligibleForClick = true;
    data.delta = Vector2::zero();
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    data.pressEventCamera = data.pointerCurrentRaycast.module ? data.pointerCurrentRaycast.module->eventCamera() : nullptr;
    // Pressing elsewhere drops the selection.
    if (ExecuteEvents::GetEventHandler(over, EventTriggerType::Select) != m_selected.get()) SetSelectedGameObject(nullptr);
    // Comes after the selection was dropped, so an object that selects itself in its PointerDown
    // handler stays selected.
    SceneObject* pressed = ExecuteEvents::ExecuteHierarchy(over, data, EventTriggerType::PointerDown);
    // An object that handles only clicks must still become the press target, or ProcessRelease
    // would have nothing to compare with and send no click.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler(over, EventTriggerType::PointerClick);
    float now = Time::unscaledTime();
    if (pressed && pressed == data.lastPress.get()) {
        // Counts quick presses on the same object, measured from press to press. Presses at 10.0,
        // 10.2 and 10.9 seconds give counts 1, 2 and 1, as the last gap is 0.7. lastPress is set
        // on release, so a press cancelled by a drag does not update it.
        data.clickCount = now - data.clickTime < 0.3f ? data.clickCount + 1 : 1;
    } else {
        data.clickCount = 1;
    }
    data.clickTime = now;
    data.pointerPress = Ref<SceneObject>(pressed);
    data.rawPointerPress = Ref<SceneObject>(over);
    // Looked up separately from the press target and often a different object, such as a scrolling
    // list around a button.
    data.pointerDrag = Ref<SceneObject>(ExecuteEvents::GetEventHandler(over, EventTriggerType::Drag));
    // Sent before any movement. A handler can clear useDragThreshold here to have the drag begin
    // with the first move, because the flag was set again above.
    if (data.pointerDrag) ExecuteEvents::Execute(data.pointerDrag.get(), data, EventTriggerType::InitializePotentialDrag);
}

void EventSystem::ProcessRelease(PointerEventData& data, bool isTouch) {
    SceneObject* over = data.pointerCurrentRaycast.gameObject.get();
    // The pressed object gets its PointerUp wherever the pointer is now. The click below
    // additionally needs the release to resolve to the same object.
    ExecuteEvents::Execute(data.pointerPress.get(), data, EventTriggerType::PointerUp);
    SceneObject* clickHandler = ExecuteEvents::GetEventHandler(over, EventTriggerType::PointerClick);
    if (data.pointerPress && data.pointerPress.get() == clickHandler && data.eligibleForClick)
        ExecuteEvents::Execute(data.pointerPress.get(), data, EventTriggerType::PointerClick);
    // Drop goes to what lies under the pointer and precedes EndDrag. The drag fields are cleared
    // only afterwards, so both handlers can still read pointerDrag.
    if (data.pointerDrag && data.dragging) ExecuteEvents::ExecuteHierarchy(over, data, EventTriggerType::Drop);
    data.eligibleForClick = false;
    if (data.pointerPress) data.lastPress = data.pointerPress;
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();
    if (data.pointerDrag && data.dragging) ExecuteEvents::Execute(data.pointerDrag.get(), data, EventTriggerType::EndDrag);
    data.dragging = false;
    data.pointerDrag.Reset();
    // A lifted finger is over nothing, so everything it had entered is exited. The mouse keeps
    // hovering after a release.
    if (isTouch) HandleExitAndEnter(data, nullptr);
    else if (over != data.pointerEnter.get()) HandleExitAndEnter(data, over);
}

void EventSystem::ProcessMove(PointerEventData& data) {
    HandleExitAndEnter(data, data.pointerCurrentRaycast.gameObject.get());
    data.enterEventCamera = data.pointerCurrentRaycast.module ? data.pointerCurrentRaycast.module->eventCamera() : nullptr;
}

// Runs on moves only and does nothing unless the press found a drag handler. The sample that
// begins a drag also sends the first Drag event.
void EventSystem::ProcessDrag(PointerEventData& data) {
    if (!data.IsPointerMoving() || !data.pointerDrag) return;
    if (!data.dragging) {
        float t = static_cast<float>(pixelDragThreshold);
        // Compares squares to avoid a root. With a threshold of 10 and a press at (100, 100), the
        // point (106, 107) gives 85 and stays a press, while (106, 108) gives 100 and begins the
        // drag. The distance is taken from the press position, so slow movement adds up.
        if (!data.useDragThreshold || (data.pressPosition - data.position).sqrMagnitude() >= t * t) {
            ExecuteEvents::Execute(data.pointerDrag.get(), data, EventTriggerType::BeginDrag);
            data.dragging = true;
        }
    }
    // Tested again because the BeginDrag handler may have destroyed the drag target.
    if (data.dragging && data.pointerDrag) {
        // A drag handled elsewhere cancels the press.
        if (data.pointerPress.get() != data.pointerDrag.get()) {
            // The pressed object learns that the press is over but gets no click. On later moves
            // pointerPress is already null and this call does nothing.
            ExecuteEvents::Execute(data.pointerPress.get(), data, EventTriggerType::PointerUp);
            data.eligibleForClick = false;
            data.pointerPress.Reset();
            data.rawPointerPress.Reset();
        }
        ExecuteEvents::Execute(data.pointerDrag.get(), data, EventTriggerType::Drag);
    }
}

void EventSystem::ProcessScroll(PointerEventData& data) {
    if (!data.IsScrolling()) return;
    // Finds the nearest object that handles scrolling; if there is none, the null handler makes
    // the next call do nothing.
    SceneObject* handler = ExecuteEvents::GetEventHandler(data.pointerCurrentRaycast.gameObject.get(), EventTriggerType::Scroll);
    ExecuteEvents::ExecuteHierarchy(handler, data, EventTriggerType::Scroll);
}

void EventSystem::Process(const UIInput::Sample& s) {
    if (s.kind == UIInput::Kind::Type || s.kind == UIInput::Kind::Submit) {
        SceneObject* sel = m_selected.get();
        InputField* field = sel ? sel->GetComponent<InputField>() : nullptr;
        // Text and Submit samples are dropped, not kept, unless the selected object holds a
        // focused input field.
        if (!field || !field->isFocused()) return;
        if (s.kind == UIInput::Kind::Type) field->ProcessTyping(s.text);
        else field->DeactivateInputField();
        return;
    }
    PointerEventData& data = Pointer(s.pointerId);
    // Clears only the used flag. Press, drag and hover state must carry over from one sample to
    // the next.
    data.Reset();
    // Must be computed before position is overwritten. IsPointerMoving, and with it dragging,
    // depends on it.
    data.delta = s.position - data.position;
    data.position = s.position;
    data.scrollDelta = s.kind == UIInput::Kind::Scroll ? s.scroll : Vector2::zero();
    data.button = PointerEventData::InputButton::Left;
    Raycast(data);
    // Ids from 0 up are touches; the mouse has -1.
    bool isTouch = s.pointerId >= 0;
    switch (s.kind) {
    case UIInput::Kind::Press:
        // A new touch has entered nothing yet, so the object gets PointerEnter before PointerDown.
        HandleExitAndEnter(data, data.pointerCurrentRaycast.gameObject.get());
        ProcessPress(data);
        break;
    case UIInput::Kind::Move:
        ProcessMove(data);
        ProcessDrag(data);
        break;
    case UIInput::Kind::Release:
        // A release away from the last point is a move first.
        if (data.IsPointerMoving()) {
            // This can begin a drag that ProcessRelease then ends within the same sample.
            ProcessMove(data);
            ProcessDrag(data);
        }
        ProcessRelease(data, isTouch);
        // Destroys the record that data refers to, so data must not be used after this point.
        if (isTouch) m_pointers.erase(s.pointerId);
        break;
    case UIInput::Kind::Scroll:
        ProcessMove(data);
        ProcessScroll(data);
        break;
    default:
        break;
    }
}

void EventTrigger::Run(EventTriggerType kind, BaseEventData& data) {
    // Entries added by a callback join at the next event.
    size_t count = triggers.size();
    // The second bound is read anew each time because a callback may remove entries from the list.
    for (size_t i = 0; i < count && i < triggers.size(); ++i) {
        if (triggers[i].eventID != kind) continue;
        // Invokes a copy, since a callback that changes triggers could move or destroy the entry
        // it is being run from.
        UIEvent<BaseEventData&> cb = triggers[i].callback;
        cb.Invoke(data);
    }
}

namespace detail {

// Drops the registrations, the waiting samples and the last mouse position. Components that are
// already enabled are listed again only when their OnEnable runs again.
void ResetEventSystem() { E() = EventState(); }

namespace {
// What the media Input latched earlier in this input stage (touches, the left mouse button, scrolling,
// typed text) becomes samples, ahead of those queued through UIInput.
void SamplesFromInput(std::vector<UIInput::Sample>& out) {
    using Kind = UIInput::Kind;
    for (int i = 0; i < Input::touchCount(); ++i) {
        Touch t = Input::GetTouch(i);
        Kind kind;
        switch (t.phase) {
        case TouchPhase::Began:
            kind = Kind::Press;
            break;
        case TouchPhase::Moved:
            kind = Kind::Move;
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            kind = Kind::Release;
            break;
        default:
            // Continues the loop over the touches, so a touch in another phase produces no sample.
            continue;
        }
        out.push_back({kind, t.fingerId, t.position, {}, {}});
    }
    Vector3 m3 = Input::mousePosition();
    Vector2 mouse{m3.x, m3.y};
    Vector2& last = E().lastMouse;
    // A press or release carries the new position itself, and Process takes the movement from it,
    // so no Move sample is added beside it.
    if (Input::GetMouseButtonDown(0)) out.push_back({Kind::Press, PointerEventData::kMouseId, mouse, {}, {}});
    else if (Input::GetMouseButtonUp(0)) out.push_back({Kind::Release, PointerEventData::kMouseId, mouse, {}, {}});
    else if (mouse != last) out.push_back({Kind::Move, PointerEventData::kMouseId, mouse, {}, {}});
    last = mouse;
    Vector2 scroll = Input::mouseScrollDelta();
    if (scroll.sqrMagnitude() > 0) out.push_back({Kind::Scroll, PointerEventData::kMouseId, mouse, scroll, {}});
    // Typed text follows the pointer samples, so it reaches whatever field they have left selected
    // and focused.
    if (!Input::inputString().empty()) out.push_back({Kind::Type, 0, {}, {}, Input::inputString()});
}
}  // namespace

void RunEventSystem() {
    std::vector<UIInput::Sample> samples;
    SamplesFromInput(samples);
    for (auto& s : E().queue) samples.push_back(std::move(s));
    // Emptied before any handler runs, so samples pushed by handlers wait for the next call. The
    // gathered samples are discarded if no enabled system exists.
    E().queue.clear();
    EventSystem* es = EventSystem::current();
    if (!es || !es->isActiveAndEnabled()) return;
    Ref<EventSystem> ref(es);
    // Sent once per call, ahead of the samples and even when there are none.
    if (SceneObject* sel = es->currentSelectedGameObject()) {
        BaseEventData data;
        ExecuteEvents::Execute(sel, data, EventTriggerType::UpdateSelected);
    }
    for (auto& s : samples) {
        // A handler may destroy the event system, in which case the remaining samples are
        // abandoned.
        if (!ref) return;
        detail::Guard(ref.get(), "event system", [&] { ref->Process(s); });
    }
}

}  // namespace detail

}  // namespace Engine
