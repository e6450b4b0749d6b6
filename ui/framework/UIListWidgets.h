/*
 * Supplies the widgets behind clickable items and lists. Binding stores a callback in the item and
 * hooks the engine component once, so an engine event reaches the callback through the item, which
 * also carries the parameters. Loop items add a list object and an index, and the recycling list
 * finds them again by the id of that object. The template list keeps its own row of widgets
 * instead and shows, hides and refreshes them to fit a count. Both lists hold their widgets as raw
 * pointers.
 */
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/EventSystem.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/Selectable.h"
#include "ui/framework/UIWindowBase.h"
#include "ui/framework/kit/UIButton.h"

namespace KyvGame {

// A widget whose root turns clicks, presses and drags into callbacks that receive the widget itself,
// with up to three caller parameters. The engine hook of a kind is installed on its first bind; later
// binds only swap the callback.
template <class T>
class UIEventItem : public UIWindowWidget {
public:
    using ClickAction = std::function<void(T*)>;
    using PressAction = std::function<void(T*, bool)>;
    using DragAction = std::function<void(T*, Engine::PointerEventData&)>;

    // Both settings are copied to the button during the first BindClickEvent, so they have to be
    // set before it; a later change does not reach the button.
    bool IsClickSound = true;
    int ClickSoundName = 2;

    const std::any& EventParam1() const { return m_eventParam1; }
    const std::any& EventParam2() const { return m_eventParam2; }
    const std::any& EventParam3() const { return m_eventParam3; }

    // The three parameters are one set for the whole item, whatever the event kind. Each bind
    // overwrites all of them: after a click bind with 5 and a drag bind without parameters,
    // EventParam1() is empty.
    void SetEventParam(std::any p1 = {}, std::any p2 = {}, std::any p3 = {}) {
        m_eventParam1 = std::move(p1);
        m_eventParam2 = std::move(p2);
        m_eventParam3 = std::move(p3);
    }

    void BindClickEvent(ClickAction action, std::any p1 = {}, std::any p2 = {}, std::any p3 = {}) {
        // Must be read before the move below fills the slot, as an empty slot is the sign that no
        // hook was installed yet. BindClickEventEx uses the same slot, so whichever of the two
        // runs first decides which button carries the clicks.
        bool first = !m_clickAction;
        m_clickAction = std::move(action);
        SetEventParam(std::move(p1), std::move(p2), std::move(p3));
        if (!first || !gameObject()) return;
        Engine::Button* button = gameObject()->template GetComponent<Engine::Button>();
        if (button == nullptr) button = gameObject()->template AddComponent<WukGame::UIButton>();
        // Compares the exact type, so a plain Engine::Button already on the object is kept and
        // used without sound settings; the static_cast is valid only behind this check.
        if (&button->GetType() == &Engine::TypeOf<WukGame::UIButton>()) {
            auto* kit = static_cast<WukGame::UIButton*>(button);
            kit->isClickSound = IsClickSound;
            kit->clickSoundName = ClickSoundName;
        }
        button->SetTransition(Engine::Selectable::Transition::None);
        // The listener sits in the button and could run after the widget is gone, so the token is
        // tested before any member is read through this. The stored action is looked up at call
        // time, which lets a later bind replace it.
        std::weak_ptr<const void> alive = this->LivenessToken();
        button->onClick.AddListener([this, alive] {
            if (!alive.expired() && m_clickAction) m_clickAction(Self());
        });
    }

    // Clicks through the kit's light pointer button: no sound settings, no transition change.
    void BindClickEventEx(ClickAction action, std::any p1 = {}, std::any p2 = {}, std::any p3 = {}) {
        bool first = !m_clickAction;
        m_clickAction = std::move(action);
        SetEventParam(std::move(p1), std::move(p2), std::move(p3));
        if (!first) return;
        WukGame::WukButton* button = PointerButton();
        if (button == nullptr) return;
        std::weak_ptr<const void> alive = this->LivenessToken();
        button->onClick().AddListener([this, alive] {
            if (!alive.expired() && m_clickAction) m_clickAction(Self());
        });
    }

    // Long press through the kit's light pointer button: true when it fires, false when it is cancelled.
    void BindPressEventEx(PressAction action, std::any p1, std::any p2, std::any p3, float durationThreshold) {
        bool first = !m_pressAction;
        m_pressAction = std::move(action);
        SetEventParam(std::move(p1), std::move(p2), std::move(p3));
        if (!first) return;
        WukGame::WukButton* button = PointerButton();
        if (button == nullptr) return;
        // Set on the first bind only, like the listeners: a second BindPressEventEx with another
        // threshold swaps the action and parameters but keeps the old duration.
        button->durationThreshold = durationThreshold;
        std::weak_ptr<const void> alive = this->LivenessToken();
        button->onLongPress().AddListener([this, alive] {
            if (!alive.expired() && m_pressAction) m_pressAction(Self(), true);
        });
        button->onLongPressCancel().AddListener([this, alive] {
            if (!alive.expired() && m_pressAction) m_pressAction(Self(), false);
        });
    }

    void BindPressEvent(PressAction action, std::any p1 = {}, std::any p2 = {}, std::any p3 = {}) {
        bool first = !m_pressAction;
        m_pressAction = std::move(action);
        SetEventParam(std::move(p1), std::move(p2), std::move(p3));
        if (!first) return;
        std::weak_ptr<const void> alive = this->LivenessToken();
        AddTrigger(Engine::EventTriggerType::PointerDown, [this, alive](Engine::BaseEventData&) {
            if (!alive.expired() && m_pressAction) m_pressAction(Self(), true);
        });
        AddTrigger(Engine::EventTriggerType::PointerUp, [this, alive](Engine::BaseEventData&) {
            if (!alive.expired() && m_pressAction) m_pressAction(Self(), false);
        });
    }

    void BindBeginDragEvent(DragAction action, std::any p1 = {}, std::any p2 = {}, std::any p3 = {}) {
        BindDrag(m_beginDragAction, Engine::EventTriggerType::BeginDrag, std::move(action), std::move(p1), std::move(p2),
                 std::move(p3));
    }
    void BindDragEvent(DragAction action, std::any p1 = {}, std::any p2 = {}, std::any p3 = {}) {
        BindDrag(m_dragAction, Engine::EventTriggerType::Drag, std::move(action), std::move(p1), std::move(p2),
                 std::move(p3));
    }
    void BindEndDragEvent(DragAction action, std::any p1 = {}, std::any p2 = {}, std::any p3 = {}) {
        BindDrag(m_endDragAction, Engine::EventTriggerType::EndDrag, std::move(action), std::move(p1), std::move(p2),
                 std::move(p3));
    }

private:
    // The cast is unchecked and valid only when T is the class deriving from UIEventItem<T>. A row
    // class below UILoopItemWidget therefore gets its callbacks with a UILoopItemWidget*, not its
    // own type.
    T* Self() { return static_cast<T*>(this); }

    WukGame::WukButton* PointerButton() {
        if (!gameObject()) return nullptr;
        auto* button = gameObject()->template GetComponent<WukGame::WukButton>();
        return button ? button : gameObject()->template AddComponent<WukGame::WukButton>();
    }

    // Appends a new entry on every call and does not look for one of the same kind, so callers go
    // through their first-bind test, or one event would run the callback twice.
    void AddTrigger(Engine::EventTriggerType kind, std::function<void(Engine::BaseEventData&)> fn) {
        if (!gameObject()) return;
        auto* trigger = gameObject()->template GetComponent<Engine::EventTrigger>();
        if (trigger == nullptr) trigger = gameObject()->template AddComponent<Engine::EventTrigger>();
        Engine::EventTrigger::Entry entry;
        entry.eventID = kind;
        entry.callback.AddListener(std::move(fn));
        trigger->triggers.push_back(std::move(entry));
    }

    void BindDrag(DragAction& slot, Engine::EventTriggerType kind, DragAction action, std::any p1, std::any p2,
                  std::any p3) {
        bool first = !slot;
        slot = std::move(action);
        SetEventParam(std::move(p1), std::move(p2), std::move(p3));
        if (!first) return;
        std::weak_ptr<const void> alive = this->LivenessToken();
        // The address of the member slot, not a copy of the action, so a later bind takes effect
        // in the installed trigger. It is good as long as the widget lives, which the token check
        // covers before the pointer is followed.
        DragAction* target = &slot;
        AddTrigger(kind, [this, alive, target](Engine::BaseEventData& data) {
            if (alive.expired() || !*target) return;
            if (auto* pointer = dynamic_cast<Engine::PointerEventData*>(&data)) (*target)(Self(), *pointer);
        });
    }

    std::any m_eventParam1, m_eventParam2, m_eventParam3;
    ClickAction m_clickAction;
    PressAction m_pressAction;
    DragAction m_beginDragAction, m_dragAction, m_endDragAction;
};

// The base of the items of a recycling list: its list item object and the data index it shows.
class UILoopItemWidget : public UIEventItem<UILoopItemWidget> {
public:
    Engine::LoopListViewItem* LoopItem() const { return m_loopItem.get(); }
    void SetLoopItem(Engine::LoopListViewItem* item) { m_loopItem = item; }
    int Index() const { return m_index; }
    void SetIndex(int index) { m_index = index; }
    // An override that calls neither this nor SetIndex leaves Index() at the row the widget showed
    // before it was recycled.
    virtual void UpdateItem(int index) { m_index = index; }

private:
    Engine::Ref<Engine::LoopListViewItem> m_loopItem;
    int m_index = 0;
};

// A widget over a recycling list view: one typed item widget per pooled item object, reused whenever
// the list view hands that object out again.
template <class T>
class UIRecycleListViewWidget : public UIWindowWidget {
public:
    Engine::LoopListView* LoopRectView() const { return m_loopRectView.get(); }

    void BindMemberProperty() override {
        if (gameObject() == nullptr) return;
        // The reference stays empty when the component is missing; the CreateItem calls by name or
        // template then return null.
        m_loopRectView = gameObject()->template GetComponent<Engine::LoopListView>();
        if (m_loopRectView) {
            UIBindingMisses::Found(transform(), {}, transform(), "LoopListView");
        } else {
            UIBindingMisses::ComponentMissing(transform(), "LoopListView");
        }
    }
    void OnDestroy() override {
        m_itemCache.clear();
        m_itemOrder.clear();
    }

    T* CreateItem() { return CreateItem(UITypeName<T>()); }
    T* CreateItem(const std::string& itemName) {
        Engine::LoopListView* view = m_loopRectView.get();
        Engine::LoopListViewItem* item = view ? view->NewListViewItem(itemName) : nullptr;
        return item ? CreateItem(item) : nullptr;
    }
    T* CreateItem(Engine::SceneObject* templateObject) {
        Engine::LoopListView* view = m_loopRectView.get();
        Engine::LoopListViewItem* item = view ? view->NewListViewItem(templateObject) : nullptr;
        return item ? CreateItem(item) : nullptr;
    }
    T* CreateItem(Engine::LoopListViewItem* item) {
        if (item == nullptr) return nullptr;
        // The key is the item object's id, not the data index, because one object serves many
        // rows. A hit returns the widget with the content of its former row, so the caller has to
        // refresh it, as by UpdateItem(index).
        int id = item->ItemId();
        if (auto it = m_itemCache.find(id); it != m_itemCache.end()) return it->second;
        T* widget = this->template CreateWidget<T>(item->sceneObject(), true);
        if (widget == nullptr) return nullptr;
        widget->SetLoopItem(item);
        m_itemCache.emplace(id, widget);
        m_itemOrder.push_back(widget);
        return widget;
    }
    std::vector<T*> GetItemList() const {
        return m_itemOrder;
    }
    int GetItemCount() const { return static_cast<int>(m_itemOrder.size()); }
    T* GetItem(int goId) const {
        auto it = m_itemCache.find(goId);
        return it == m_itemCache.end() ? nullptr : it->second;
    }

private:
    Engine::Ref<Engine::LoopListView> m_loopRectView;
    // Item object id to widget, and the widgets in the order they were first created.
    std::map<int, T*> m_itemCache;
    std::vector<T*> m_itemOrder;
};

template <class D>
class IWukUITemplateItem {
public:
    virtual ~IWukUITemplateItem() = default;
    virtual void Refresh(D data) = 0;
};

// Item widgets under one parent that grow and shrink to a data count, keeping hidden spares.
template <class T, class D>
class WukUITemplateList : public std::vector<T*> {
public:
    // The window is held as a plain pointer and has to outlive the list's use. Whether widgets
    // come from the template or from the type is fixed here by tmpl being null or not.
    WukUITemplateList(UIWindowBase* parentWindowBase, Engine::Transform* parent, Engine::SceneObject* tmpl = nullptr)
        : m_window(parentWindowBase), m_parent(parent), m_template(tmpl), m_hasTemplate(tmpl != nullptr) {}

    T* CreateT() {
        if (m_hasTemplate) return m_window->template CreateWidgetByTemplate<T>(m_template.get(), m_parent.get(), true);
        return m_window->template CreateWidgetByType<T>(m_parent.get(), true);
    }
    void AdjustNum(const std::vector<D>& vs) { AdjustNum(static_cast<int>(vs.size()), &vs, false); }
    // The first m_validCount entries are in use and the rest are hidden spares, so size() can
    // exceed ValidCount(). Going from 2 to 1 hides entry 1; going on to 3 shows it again and
    // creates only entry 2. A negative num counts as 0.
    void AdjustNum(int num, const std::vector<D>* vs, bool reverse) {
        if (num < 0) num = 0;
        while (m_validCount < num) {
            if (m_validCount < static_cast<int>(this->size())) {
                if (T* w = (*this)[static_cast<size_t>(m_validCount)]) w->Show(true);
            } else {
                // A null from CreateT is stored too, which keeps position and data index in step;
                // the loops here skip such entries.
                this->push_back(CreateT());
            }
            ++m_validCount;
        }
        while (m_validCount > num) {
            --m_validCount;
            if (T* w = (*this)[static_cast<size_t>(m_validCount)]) w->Show(false);
        }
        if (vs == nullptr) return;
        // Limits the refresh to the data at hand: with num 5 and 3 values, entries 3 and 4 are
        // shown but not refreshed. Reversing runs within those n values, so for n = 3 entry 0 gets
        // value 2.
        int n = std::min(num, static_cast<int>(vs->size()));
        for (int i = 0; i < n; ++i) {
            T* w = (*this)[static_cast<size_t>(i)];
            if (w == nullptr) continue;
            w->Refresh((*vs)[static_cast<size_t>(reverse ? n - 1 - i : i)]);
        }
    }
    int ValidCount() const { return m_validCount; }

private:
    UIWindowBase* m_window;
    Engine::Ref<Engine::Transform> m_parent;
    Engine::Ref<Engine::SceneObject> m_template;
    bool m_hasTemplate;
    int m_validCount = 0;
};

}  // namespace KyvGame
