/*
 * Provides the layer on which guide steps are played. Steps create their widgets through CreateGW,
 * which puts them under one of two holders and hands them to Keep, so that the overlay can later
 * tell which are still alive. Widgets in turn call back into the overlay: they register touch
 * callbacks, ask for cut-outs and start routines. What a widget obtained that way it gives back
 * when it is destroyed, callbacks by their id and cut-outs by destroying them. Failures to create
 * a widget go through GuideError and return null, so callers have to test the result.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "core/util/StringFormat.h"
#include "features/guide/GuideWidgets.h"
#include "ui/framework/UIWindow.h"

namespace KyvGame {

// Forward declarations are enough here: DelayAction is held through a shared_ptr, and
// GuideConfirmSkipWidget, defined further down, through a plain pointer.
class DelayAction;
class GuideConfirmSkipWidget;

// A cut-out of the dark layer (rectangle or circle), cloned from its template in the cut-out holder.
class GuideCullWidget : public UIWindowWidget {
public:
    // Takes this world position and size.
    void Place(Engine::Vector3 worldPosition, Engine::Vector2 size);
};

// The guide's overlay above every window: it blocks touches or lets them through, darkens the screen
// around its cut-outs and hosts the guide widgets of the running step.
class GuideUI : public UIWindow {
public:
    UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }
    ModalType GetModalType() const override { return ModalType::NoneType; }
    bool IsFixedUI() const override { return true; }

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnCreate() override;
    void OnDestroy() override;

    bool EventMask() const { return m_eventMask; }
    void SetEventMask(bool value);
    bool Dark() const { return m_dark; }
    void SetDark(bool value);

    void ShowNarrateWidget(uint32_t width, uint32_t height, const std::string& content, const std::string& param,
                           uint32_t npcModelID, std::function<void()> action);
    void ShowFrameWidget(const std::string& windowName, const std::string& path, const std::string& param,
                         Engine::Vector2 posOffset, Engine::Vector2 sizeOffset, std::function<void()> onClick);
    void ShowClickUIWidget(const std::string& windowName, const std::string& path, const std::string& param,
                           Engine::Vector2 offset, std::function<bool()> finfishCondition);
    // The radius is in world units and limits taps only when limitClickArea is true; the offset's
    // x and y move the centre along world x and z.
    void ShowBattleClickWidget(bool finger, bool limitClickArea, Engine::Vector3 centerPos, Engine::Vector2 offset,
                               float radius, std::function<void()> action);
    Engine::Transform* GetTarget(const std::string& window, const std::string& path);
    GuideCullWidget* GetCullWidget();
    GuideCullWidget* GetCullCircleWidget();

    // Touch callbacks on the catcher, by entry id; removing an unknown id does nothing.
    using TouchCallback = std::function<void(Engine::BaseEventData&)>;
    // Returns the id that RemoveTouchEvent needs. A callback that captures its widget must be
    // removed before that widget is gone, which GuideWidget::OnDestroy does for its own entries.
    uint64_t RegisterTouchEvent(Engine::EventTriggerType type, TouchCallback callback);
    void RemoveTouchEvent(uint64_t entry);
    size_t TouchEventCount() const { return m_touchEntries.size(); }

    // A routine can still be resumed after the widget it serves was destroyed, so it has to check
    // a liveness token itself, as the widgets' follow routine does.
    std::shared_ptr<IUIRoutine> StartGuideRoutine(UIStepRoutine routine, bool immediately);
    void DestoryWidgets();
    void CloseGuideUI();
    // Formats in the header because it is a template; the finished text goes to one plain
    // function.
    template <class... A>
    void GuideError(std::string_view format, const A&... args) {
        RaiseGuideError(StringFormat::Format(format, args...));
    }
    void SetSkipWidget(bool isActivied);
    void BreakCurrentGuideWhenShowWindow(std::string window);

    // Special picks the holder m_rectSpecialContent, otherwise m_rectWidgetContent is used.
    template <class T>
    T* CreateGW(bool special);
    // Clones the object that copy belongs to and puts the clone under m_rectWidgetContent; the
    // original stays as it is.
    template <class T>
    T* CreateGW(Engine::RectTransform* copy);

    // The widgets of the current step still alive, in creation order.
    std::vector<GuideWidget*> Widgets() const;
    // Null as long as no confirmation has been made; asking to skip again shows the same widget.
    GuideConfirmSkipWidget* SkipWidget() const { return m_skipWidget; }
    bool SelfClose() const { return m_isSlefClose; }
    void SetSelfClose(bool value) { m_isSlefClose = value; }

    // Carries the EventTrigger through which touches reach the registered callbacks.
    Engine::Ref<Engine::SceneObject> m_goTouch;
    Engine::Ref<Engine::SceneObject> m_goMask;
    Engine::Ref<Engine::RectTransform> m_rectCullContent;
    Engine::Ref<Engine::SceneObject> m_itemCullItem;
    Engine::Ref<Engine::SceneObject> m_itemCullCircleItem;
    Engine::Ref<Engine::Image> m_imgMask;
    Engine::Ref<Engine::RectTransform> m_rectWidgetContent;
    Engine::Ref<Engine::RectTransform> m_rectSpecialContent;
    Engine::Ref<Engine::Button> m_btnSkip;
    Engine::Ref<Engine::Transform> m_tfSkipRoot;

private:
    void RaiseGuideError(const std::string& message);
    void OnTouch(Engine::EventTriggerType type, Engine::BaseEventData& data);
    GuideCullWidget* CloneCull(Engine::SceneObject* tmpl);
    void DisposeRoutines();
    template <class T>
    T* Keep(T* widget);

    Engine::Ref<Engine::EventTrigger> m_trigger;
    bool m_eventMask = true;
    bool m_dark = false;
    // The plain pointer may be used only while its token has not expired, since a widget can be
    // destroyed without the overlay being asked.
    struct KeptWidget {
        GuideWidget* widget;
        std::weak_ptr<const void> alive;
    };
    std::vector<KeptWidget> m_guideWidgets;
    GuideConfirmSkipWidget* m_skipWidget = nullptr;
    std::vector<std::shared_ptr<IUIRoutine>> m_routines;
    bool m_isSlefClose = false;
    struct TouchEntry {
        Engine::EventTriggerType type;
        TouchCallback callback;
    };
    // A callback can end its step and so remove entries while a touch is being handled; erasing
    // from a map leaves iterators to the other entries valid.
    std::map<uint64_t, TouchEntry> m_touchEntries;
    uint64_t m_nextTouchEntry = 0;
};

template <class T>
T* GuideUI::Keep(T* widget) {
    // The token is taken while the widget surely exists. Null is passed through without being
    // recorded.
    if (widget != nullptr) m_guideWidgets.push_back({widget, widget->LivenessToken()});
    return widget;
}

template <class T>
T* GuideUI::CreateGW(bool special) {
    Engine::Transform* parent = special ? static_cast<Engine::Transform*>(m_rectSpecialContent.get())
                                        : static_cast<Engine::Transform*>(m_rectWidgetContent.get());
    // A missing holder skips the creation and ends in the same error as a creation that failed.
    T* widget = parent ? CreateWidgetByType<T>(parent, true) : nullptr;
    if (widget == nullptr) {
        GuideError("创建引导组件失败！类型：{0}", UITypeName<T>());
        return nullptr;
    }
    return Keep(widget);
}

template <class T>
T* GuideUI::CreateGW(Engine::RectTransform* copy) {
    Engine::SceneObject* original = copy ? copy->sceneObject() : nullptr;
    // A null copy gives a null original and so no widget; past the check below, copy is therefore
    // known to be set.
    T* widget = original && m_rectWidgetContent ? CreateWidgetByTemplate<T>(original, m_rectWidgetContent.get(), true) : nullptr;
    if (widget == nullptr) {
        GuideError("创建引导物体失败！类型：{0}", original ? original->name() : std::string());
        return nullptr;
    }
    // Uses the control's laid-out size, because its sizeDelta is relative to its anchors and could
    // mean another size under this holder.
    if (Engine::RectTransform* rt = widget->rectTransform()) rt->SetSizeDelta(copy->rect().size());
    return Keep(widget);
}

// The confirmation shown when the player asks to skip a guide.
class GuideConfirmSkipWidget : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;

    Engine::Ref<Engine::Button> m_btnClose;
    Engine::Ref<Engine::Text> m_textContent;
    Engine::Ref<Engine::Button> m_btnCancel;
    Engine::Ref<Engine::Button> m_btnConfirm;

private:
    // Hides the confirmation without ending the guide; the widget stays for the next request.
    void Hide();
    void Confirm();
};

// A short-lived transparent window that takes every touch while a guide step starts.
class GuideMaskUI : public UIWindow {
public:
    UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }
    ModalType GetModalType() const override { return ModalType::TransparentType; }
    void OnCreate() override;
    void OnDestroy() override;
    // The remaining delay of the pending close, in frames.
    void SetDelay(float delay);

private:
    std::shared_ptr<DelayAction> m_action;
};

}  // namespace KyvGame
