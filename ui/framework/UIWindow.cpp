/*
 * Builds a window on its scene object, keeps its sorting order and backdrop, and closes it. Create
 * binds the members, registers events and runs OnCreate before it adds the backdrop and starts the
 * pop animation, which fades that backdrop in. Close stops the tweens on the window's transform
 * and hands the window to its manager. The backdrop's click and the end of the pop check a
 * liveness token first, as they may be called after the window is gone.
 */
#include "ui/framework/UIWindow.h"

#include <cxxabi.h>

#include <cstdlib>

#include "core/app/DLogger.h"
#include "engine/ComponentQuery.h"
#include "engine/media/Camera.h"
#include "engine/ui/Tween.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIResources.h"

namespace KyvGame {

// A repeated call is harmless and answers true. False means there is no usable window: the base
// failed, the canvas is missing or OnCreate ended the window.
bool UIWindow::Create(UIManager* uiMgr, Engine::SceneObject* root) {
    if (IsCreated()) return true;
    if (!CreateBase(root)) return false;
    m_canvas = root->GetComponent<Engine::Canvas>();
    if (!m_canvas) {
        DLogger::Error("{0} have not a canvas!!", TypeName());
        Destroy();
        return false;
    }
    m_ownUIManager = uiMgr;
    m_firstVisible = false;
    m_canvas->SetOverrideSorting(true);
    {
        // The scope covers the two binding steps only and ends before events and OnCreate.
        UIBindingMisses::Scope binding(*this);
        ScriptGenerator();
        BindMemberProperty();
    }
    // After the binding, so handlers find the bound members set.
    RegisterEvent();
    try {
        OnCreate();
    } catch (const FatalLogError&) {
        // The fatal line is written; it ends the window's own creation step, not the opener's callback
        // (an answer handler that opens the window goes on), and the window is made with what it has.
    }
    // OnCreate may close its own window; nothing more may be built on it then.
    if (IsDestroyed()) return false;
    // Before TweenPop, which fades the image that this call stores in m_ModalSprite.
    SetModalState(GetModalType());
    if (m_TweenPop) TweenPop();
    return true;
}

void UIWindow::Close() {
    // TweenPop returns early while this flag is set, so a pop cut short here must not leave it on.
    m_TweenPopIng = false;
    if (Engine::SceneObject* go = m_go.get()) Engine::Tweens::KillAll(go->transform());
    if (UIManager* mgr = UIMgr()) mgr->CloseWindow(this);
}

std::string UIWindow::FullTypeName(const std::type_info& type) {
    int status = 0;
    char* out = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // If demangling fails the raw type name is used. The result is copied before the buffer is
    // freed, and free accepts null.
    std::string name = status == 0 && out != nullptr ? out : type.name();
    std::free(out);
    // KyvGame::UIWindow becomes KyvGame.UIWindow.
    for (size_t p = 0; (p = name.find("::", p)) != std::string::npos;) name.replace(p, 2, ".");
    return name;
}

int UIWindow::SortingOrder() const { return m_canvas ? m_canvas->sortingOrder() : 0; }

void UIWindow::SetSortingOrder(int order) {
    Engine::Canvas* root = m_canvas.get();
    if (root == nullptr) return;
    int old = root->sortingOrder();
    if (order == old) return;
    // Nested canvases with their own order move by the same amount and keep their distance: from
    // 1000 to 1100, a child at 1005 goes to 1105. Those without override sorting are skipped.
    for (Engine::Canvas* c : Engine::HeldComponentsInChildren<Engine::Canvas>(m_go.get(), true)) {
        if (c == root || !c->overrideSorting()) continue;
        c->SetSortingOrder(c->sortingOrder() + order - old);
    }
    root->SetSortingOrder(order);
    if (m_visible) {
        _OnSortingOrderChg();
    } else {
        // A hidden window gets no callback now; the flag records that its order changed.
        m_sortingDirty = true;
    }
}

Engine::Camera* UIWindow::CanvasCamera() const {
    Engine::Canvas* c = m_canvas.get();
    return c ? c->worldCamera() : nullptr;
}

void UIWindow::AllocWindowId() {
    ++m_nextWindowId;
    // After the counter wraps, 0 is skipped, so no window gets the id 0.
    if (m_nextWindowId == 0) ++m_nextWindowId;
    m_windowId = m_nextWindowId;
}

void UIWindow::SetModalState(ModalType type) {
    float alpha = 0;
    bool closable = false;
    switch (type) {
        case ModalType::NormalType: alpha = NormalModalAlpha; break;
        // Nearly invisible but above 0, so the backdrop is still created below.
        case ModalType::TransparentType: alpha = 0.01f; break;
        case ModalType::UndertintHaveClose: alpha = 0.4f; closable = true; break;
        case ModalType::NormalHaveClose: alpha = NormalModalAlpha; closable = true; break;
        case ModalType::TransparentHaveClose: alpha = 0.01f; closable = true; break;
        default: alpha = 0; break;
    }
    // A positive extra alpha wins over the type's. It gives even a type without a backdrop one,
    // though not a closing button.
    if (m_ExtraSetModalAlpha > 0) alpha = m_ExtraSetModalAlpha;
    m_CurModalAlpha = alpha;
    if (alpha <= 0 || !m_go) return;
    Engine::SceneObject* modal = UIResources::AllocSceneObject("UI/ModalSprite", m_go->transform());
    if (modal == nullptr) return;
    UIBindingMisses::Own("ModalSprite", modal->transform());
    modal->transform()->SetAsFirstSibling();
    modal->transform()->SetLocalScale({1, 1, 1});
    modal->transform()->SetLocalPosition({0, 0, 0});
    Engine::Image* image = modal->GetComponent<Engine::Image>();
    if (image == nullptr) image = modal->AddComponent<Engine::Image>();
    // With a pop the backdrop starts clear and TweenPop raises it to m_CurModalAlpha; otherwise it
    // has its final alpha at once.
    image->SetColor(Engine::Color(0, 0, 0, m_TweenPop ? 0.0f : m_CurModalAlpha));
    m_ModalSprite = image;
    if (closable) {
        Engine::Button* btn = modal->GetComponent<Engine::Button>();
        if (btn == nullptr) btn = modal->AddComponent<Engine::Button>();
        // The listener holds a raw this, so it must test the token before it asks IsDestroyed().
        std::weak_ptr<const void> alive = LivenessToken();
        btn->onClick.AddListener([this, alive] {
            if (!alive.expired() && !IsDestroyed()) Close();
        });
        m_modalCloseBtn = btn;
    }
}

void UIWindow::TweenPop() {
    if (m_TweenPopIng || !m_go) return;
    m_TweenPopIng = true;
    Engine::Transform* t = m_go->transform();
    t->SetLocalScale({0.5f, 0.5f, 0.5f});
    // Drops tweens still running on the transform, so they can't work against the new scale tween.
    Engine::Tweens::KillAll(t);
    std::weak_ptr<const void> alive = LivenessToken();
    Engine::Tweens::LocalScale(t, {1, 1, 1}, m_TweenTime)
        .SetEase(Engine::Ease::OutBack)
        .SetUpdate(true)
        .OnComplete([this, alive] {
            if (!alive.expired()) OnTweenPopComplete();
        });
    if (Engine::Image* image = m_ModalSprite.get()) {
        // The fade captures a reference to the image instead of the window and checks it on each
        // step, as the image may go first.
        Engine::Ref<Engine::Image> ref(image);
        float to = m_CurModalAlpha;
        Engine::Tweens::Float(image, 0, to, m_TweenTime, [ref](float a) {
            if (ref) ref->SetColor(Engine::Color(0, 0, 0, a));
        }).SetUpdate(true);
    }
}

// Does nothing when the modal type made no closing button.
void UIWindow::SetModalCloseBtnActive(bool /*isActive*/) {
    // Callers only ever switch the backdrop button off; the flag is not read.
    if (Engine::Button* btn = m_modalCloseBtn.get()) btn->SetEnabled(false);
}

}  // namespace KyvGame
