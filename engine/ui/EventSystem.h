#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class Camera;
class Canvas;
class BaseRaycaster;
class EventSystem;

// Kinds of events, numbered as game code stores them.
enum class EventTriggerType {
    PointerEnter = 0,
    PointerExit = 1,
    PointerDown = 2,
    PointerUp = 3,
    PointerClick = 4,
    Drag = 5,
    Drop = 6,
    Scroll = 7,
    UpdateSelected = 8,
    Select = 9,
    Deselect = 10,
    Move = 11,
    InitializePotentialDrag = 12,
    BeginDrag = 13,
    EndDrag = 14,
    Submit = 15,
    Cancel = 16,
};

class BaseEventData {
public:
    virtual ~BaseEventData() = default;
    bool used() const { return m_used; }
    void Use() { m_used = true; }
    void Reset() { m_used = false; }
    SceneObject* selectedObject() const;

private:
    bool m_used = false;
};

struct RaycastResult {
    Ref<SceneObject> gameObject;
    BaseRaycaster* module = nullptr;
    float distance = 0;
    int index = 0;
    int depth = 0;
    int sortingLayer = 0;
    int sortingOrder = 0;
    Vector3 worldPosition;
    Vector2 screenPosition;
    bool isValid() const { return module != nullptr && gameObject != nullptr; }
    void Clear() { *this = RaycastResult(); }
};

class PointerEventData : public BaseEventData {
public:
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };
    static constexpr int kMouseId = -1;

    Ref<SceneObject> pointerEnter;
    Ref<SceneObject> pointerPress;
    Ref<SceneObject> rawPointerPress;
    Ref<SceneObject> pointerDrag;
    Ref<SceneObject> lastPress;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    std::vector<Ref<SceneObject>> hovered;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int pointerId = kMouseId;
    int clickCount = 0;
    float clickTime = 0;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    InputButton button = InputButton::Left;
    // The cameras of the canvases hit (none for screen-space canvases).
    const Camera* enterEventCamera = nullptr;
    const Camera* pressEventCamera = nullptr;

    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0; }
    bool IsScrolling() const { return scrollDelta.sqrMagnitude() > 0; }
};

// Every handler interface derives from this, so a component that handles any event is found by it.
class IEventSystemHandler {
public:
    virtual ~IEventSystemHandler() = default;
};
#define ENGINE_HANDLER(Name, Method, Data)                 \
    class Name : public virtual IEventSystemHandler {      \
    public:                                                \
        virtual void Method(Data& eventData) = 0;          \
    };
ENGINE_HANDLER(IPointerEnterHandler, OnPointerEnter, PointerEventData)
ENGINE_HANDLER(IPointerExitHandler, OnPointerExit, PointerEventData)
ENGINE_HANDLER(IPointerDownHandler, OnPointerDown, PointerEventData)
ENGINE_HANDLER(IPointerUpHandler, OnPointerUp, PointerEventData)
ENGINE_HANDLER(IPointerClickHandler, OnPointerClick, PointerEventData)
ENGINE_HANDLER(IDragHandler, OnDrag, PointerEventData)
ENGINE_HANDLER(IDropHandler, OnDrop, PointerEventData)
ENGINE_HANDLER(IScrollHandler, OnScroll, PointerEventData)
ENGINE_HANDLER(IUpdateSelectedHandler, OnUpdateSelected, BaseEventData)
ENGINE_HANDLER(ISelectHandler, OnSelect, BaseEventData)
ENGINE_HANDLER(IDeselectHandler, OnDeselect, BaseEventData)
ENGINE_HANDLER(IMoveHandler, OnMove, BaseEventData)
ENGINE_HANDLER(IInitializePotentialDragHandler, OnInitializePotentialDrag, PointerEventData)
ENGINE_HANDLER(IBeginDragHandler, OnBeginDrag, PointerEventData)
ENGINE_HANDLER(IEndDragHandler, OnEndDrag, PointerEventData)
ENGINE_HANDLER(ISubmitHandler, OnSubmit, BaseEventData)
ENGINE_HANDLER(ICancelHandler, OnCancel, BaseEventData)
#undef ENGINE_HANDLER

class ExecuteEvents {
public:
    // Calls the handlers of that kind on the target's enabled components; true when there was one.
    static bool Execute(SceneObject* target, BaseEventData& data, EventTriggerType kind);
    // The first object from root upwards that handles the kind, after executing it there.
    static SceneObject* ExecuteHierarchy(SceneObject* root, BaseEventData& data, EventTriggerType kind);
    // The first object from root upwards with a handler of that kind.
    static SceneObject* GetEventHandler(SceneObject* root, EventTriggerType kind);
    static bool CanHandleEvent(SceneObject* target, EventTriggerType kind);
};

// Finds what lies under a screen point for one canvas.
class BaseRaycaster : public Behaviour {
    ENGINE_OBJECT(BaseRaycaster, Behaviour)
public:
    BaseRaycaster(const BaseRaycaster& other) = default;
    virtual void Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) = 0;
    virtual const Camera* eventCamera() const { return nullptr; }
    virtual int sortOrderPriority() const { return 0; }
    virtual int renderOrderPriority() const { return 0; }

protected:
    BaseRaycaster() = default;
    void OnEnable() override;
    void OnDisable() override;
};

// Hits the graphics of its canvas that are active and enabled with raycastTarget on, contain the point,
// accept it (IsRaycastLocationValid), have it inside their masks and sit under groups that block.
// A nested canvas needs a raycaster of its own.
class GraphicRaycaster : public BaseRaycaster {
    ENGINE_OBJECT(GraphicRaycaster, BaseRaycaster)
public:
    GraphicRaycaster() = default;
    GraphicRaycaster(const GraphicRaycaster& other) = default;
    bool ignoreReversedGraphics = true;
    void Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) override;
    Canvas* canvas() const;
    const Camera* eventCamera() const override;
};

// Input handed to the event system: pointer presses, moves and releases, scrolling, typed text.
// Samples queue up and are processed in order at the input step of the next frame, after what the
// media Input latched in that step (touches, the left mouse button, scrolling, typed text).
class UIInput {
public:
    enum class Kind { Move, Press, Release, Scroll, Type, Submit };
    struct Sample {
        Kind kind = Kind::Move;
        int pointerId = PointerEventData::kMouseId;
        Vector2 position;
        Vector2 scroll;
        std::string text;
    };
    static void Press(Vector2 position, int pointerId = PointerEventData::kMouseId);
    static void Move(Vector2 position, int pointerId = PointerEventData::kMouseId);
    static void Release(Vector2 position, int pointerId = PointerEventData::kMouseId);
    static void Scroll(Vector2 position, Vector2 delta);
    // Text for the focused input field; Submit ends its edit.
    static void TypeText(std::string text);
    static void Submit();
    static void Push(Sample sample);
    static size_t pendingCount();
};

class EventSystem : public Behaviour {
    ENGINE_OBJECT(EventSystem, Behaviour)
public:
    EventSystem() = default;
    EventSystem(const EventSystem& other)
        : Behaviour(other), pixelDragThreshold(other.pixelDragThreshold), sendNavigationEvents(other.sendNavigationEvents) {}

    // The first enabled event system.
    static EventSystem* current();
    int pixelDragThreshold = 10;
    bool sendNavigationEvents = true;

    bool IsPointerOverGameObject(int pointerId = PointerEventData::kMouseId) const;
    SceneObject* currentSelectedGameObject() const { return m_selected.get(); }
    void SetSelectedGameObject(SceneObject* selected);
    bool alreadySelecting() const { return m_selecting; }
    // Every hit of every raycaster, front first.
    void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const;
    // The state kept per pointer (the last raycast, the press and drag targets); null for an unknown one.
    const PointerEventData* GetPointerData(int pointerId) const;
    std::vector<int> pointerIds() const;
    // The last raycast of a pointer, kept after a touch ends; null for a pointer never seen.
    const RaycastResult* GetLastRaycast(int pointerId) const;

    // Processes one input sample now.
    void Process(const UIInput::Sample& sample);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    PointerEventData& Pointer(int id);
    void ProcessPress(PointerEventData& data);
    void ProcessRelease(PointerEventData& data, bool isTouch);
    void ProcessMove(PointerEventData& data);
    void ProcessDrag(PointerEventData& data);
    void ProcessScroll(PointerEventData& data);
    void HandleExitAndEnter(PointerEventData& data, SceneObject* newEnter);
    void Raycast(PointerEventData& data);

    std::map<int, std::unique_ptr<PointerEventData>> m_pointers;
    std::map<int, RaycastResult> m_lastRaycasts;
    Ref<SceneObject> m_selected;
    bool m_selecting = false;
};

// Callbacks per event kind, set up by code.
class EventTrigger : public Behaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IDragHandler,
                     public IDropHandler,
                     public IScrollHandler,
                     public IUpdateSelectedHandler,
                     public ISelectHandler,
                     public IDeselectHandler,
                     public IMoveHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IEndDragHandler,
                     public ISubmitHandler,
                     public ICancelHandler {
    ENGINE_OBJECT(EventTrigger, Behaviour)
public:
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        UIEvent<BaseEventData&> callback;
        // Who added the entry (0: nobody said), so an owner can take its entries out again.
        uint64_t ownerTag = 0;
    };
    EventTrigger() = default;
    EventTrigger(const EventTrigger& other) : Behaviour(other) {}  // callbacks are set up by code, not copied
    std::vector<Entry> triggers;

    void OnPointerEnter(PointerEventData& d) override { Run(EventTriggerType::PointerEnter, d); }
    void OnPointerExit(PointerEventData& d) override { Run(EventTriggerType::PointerExit, d); }
    void OnPointerDown(PointerEventData& d) override { Run(EventTriggerType::PointerDown, d); }
    void OnPointerUp(PointerEventData& d) override { Run(EventTriggerType::PointerUp, d); }
    void OnPointerClick(PointerEventData& d) override { Run(EventTriggerType::PointerClick, d); }
    void OnDrag(PointerEventData& d) override { Run(EventTriggerType::Drag, d); }
    void OnDrop(PointerEventData& d) override { Run(EventTriggerType::Drop, d); }
    void OnScroll(PointerEventData& d) override { Run(EventTriggerType::Scroll, d); }
    void OnUpdateSelected(BaseEventData& d) override { Run(EventTriggerType::UpdateSelected, d); }
    void OnSelect(BaseEventData& d) override { Run(EventTriggerType::Select, d); }
    void OnDeselect(BaseEventData& d) override { Run(EventTriggerType::Deselect, d); }
    void OnMove(BaseEventData& d) override { Run(EventTriggerType::Move, d); }
    void OnInitializePotentialDrag(PointerEventData& d) override { Run(EventTriggerType::InitializePotentialDrag, d); }
    void OnBeginDrag(PointerEventData& d) override { Run(EventTriggerType::BeginDrag, d); }
    void OnEndDrag(PointerEventData& d) override { Run(EventTriggerType::EndDrag, d); }
    void OnSubmit(BaseEventData& d) override { Run(EventTriggerType::Submit, d); }
    void OnCancel(BaseEventData& d) override { Run(EventTriggerType::Cancel, d); }

private:
    void Run(EventTriggerType kind, BaseEventData& data);
};

}  // namespace Engine
