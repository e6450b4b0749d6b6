#pragma once

#include <cstdint>
#include <string>
#include <typeinfo>

#include "core/app/GameTimer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "ui/framework/UIWindowBase.h"

namespace KyvGame {

enum class UIWindowType { WindowNormal = 0, WindowTop = 1, WindowModel = 2 };

enum class ModalType {
    NormalType = 0,
    TransparentType = 1,
    UndertintHaveClose = 2,
    NormalHaveClose = 3,
    TransparentHaveClose = 4,
    NoneType = 5,
};

// A screen: its own canvas with a sorting order from its stack position, a window id, a stack chosen by
// its window type, a modal backdrop and a pop-in tween.
class UIWindow : public UIWindowBase {
public:
    static constexpr int MaxCanvasSortingOrder = 50;
    static constexpr float NormalModalAlpha = 0.8f;
    static constexpr float m_TweenTime = 0.3f;

    UIWindowBaseType BaseType() const override { return UIWindowBaseType::Window; }
    virtual bool IsFullScreen() const { return false; }
    virtual bool NeedBlurCamera() const { return false; }
    virtual void OnTweenPopComplete() { m_TweenPopIng = false; }
    virtual UIWindowType GetWindowType() const { return UIWindowType::WindowNormal; }
    virtual ModalType GetModalType() const {
        return IsFullScreen() || GetWindowType() == UIWindowType::WindowTop ? ModalType::TransparentType
                                                                             : ModalType::NormalType;
    }
    virtual bool IsSpecUI() const { return false; }
    virtual bool IsFixedUI() const { return false; }
    virtual bool IsCanClear() const { return true; }
    virtual void OnScreenChange(float /*leftWidth*/) {}

    bool Create(UIManager* uiMgr, Engine::SceneObject* root);
    void Close();

    int SortingOrder() const;
    void SetSortingOrder(int order);
    Engine::Canvas* canvas() const { return m_canvas.get(); }
    // The canvas's camera, or null (no canvas, or a canvas without one).
    Engine::Camera* CanvasCamera() const;
    uint32_t WindowId() const { return m_windowId; }
    bool IgnoreStackTopShow() const { return m_ignoreStackTopShow; }
    void AllocWindowId();
    // The class name with its namespaces, joined by dots ("KyvGame.TipUI").
    static std::string FullTypeName(const std::type_info& type);
    // Tests only: where the shared id counter stands.
    static void SetNextWindowIdForTests(uint32_t next) { m_nextWindowId = next; }

    void SetModalState(ModalType type);
    void TweenPop();
    void ManuallyTweenPop() { TweenPop(); }
    void SetModalAlphaManually(float alpha) { m_ExtraSetModalAlpha = alpha; }
    void SetModalCloseBtnActive(bool isActive);
    void ScreenChange(float leftWidth) { OnScreenChange(leftWidth); }
    float CurModalAlpha() const { return m_CurModalAlpha; }
    Engine::Image* ModalSprite() const { return m_ModalSprite.get(); }
    Engine::Button* ModalCloseBtn() const { return m_modalCloseBtn.get(); }
    bool IsTweenPopping() const { return m_TweenPopIng; }

protected:
    friend class UIManager;

    float m_zRange = 0;
    bool m_TweenPop = false;
    bool m_TweenPopIng = false;
    bool m_ignoreStackTopShow = false;
    Engine::Ref<Engine::Canvas> m_canvas;
    float m_CurModalAlpha = 0;
    float m_ExtraSetModalAlpha = 0;
    uint32_t m_windowId = 0;
    Engine::Ref<Engine::Image> m_ModalSprite;
    Engine::Ref<Engine::Button> m_modalCloseBtn;

private:
    static inline uint32_t m_nextWindowId = 0;
};

// A window with static access to its single instance and a delayed self-close.
template <class T>
class UIWindowTpl : public UIWindow {
public:
    static bool HasInstance();
    static T* Instance();
    void StartDelayClose(float delay) {
        m_closeTimer.Reset();
        std::weak_ptr<const void> alive = LivenessToken();
        m_closeTimer = ScopedGameTimer(
            GameTimerMgr::Instance(),
            GameTimerMgr::Instance().CreateOnceTimer(FullTypeName(typeid(T)), delay, [this, alive] {
                if (alive.expired() || IsDestroyed()) return;
                Close();
            }));
    }
    ~UIWindowTpl() override = default;

protected:
    void OnDestroy() override { m_closeTimer.Reset(); }

    ScopedGameTimer m_closeTimer;
};

}  // namespace KyvGame
