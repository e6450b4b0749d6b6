/*
 * Plays a click effect where the pointer or a finger goes down. Init loads a root under the canvas
 * and, once that has arrived, the effect under the root, so clicks show nothing until both loads
 * are done. After that Update polls the input, turns the screen point into a world position on the
 * root's rectangle and restarts the effect there.
 */
#include "ui/framework/kit/MouseEffectInputMgr.h"

#include "engine/media/Input.h"
#include "engine/media/Renderer.h"
#include "startup/resource/DResources.h"
#include "ui/framework/UIBindingMisses.h"

namespace KyvGame {

MouseEffectInputMgr::~MouseEffectInputMgr() {
    // Load never takes operations off this list, so finished ones are disposed here as well.
    for (auto& op : m_ops)
        if (op) op->Dispose();
}

void MouseEffectInputMgr::Reset() {
    m_curRootTra = nullptr;
    m_enableModule = false;
    IsBattleRunning = nullptr;
}

// When the template is missing, done is never called, so nothing may depend on it running.
void MouseEffectInputMgr::Load(const char* path, Engine::Transform* parent,
                               std::function<void(Engine::SceneObject*)> done) {
    auto* tmpl = WukGame::DResources::LoadResourceAsset<Engine::SceneObjectTemplate>(path);
    if (tmpl == nullptr) return;
    std::unique_ptr<Engine::InstantiateOperation> op = Engine::InstantiateAsync(tmpl, parent);
    Engine::InstantiateOperation* raw = op.get();
    // The callbacks capture the manager, so they run only while this token lives; a load finishing
    // after the manager's end is ignored.
    std::weak_ptr<int> alive = m_alive;
    m_ops.push_back(std::move(op));
    raw->AddCompleted([raw, alive, done](Engine::AsyncOperation&) {
        if (!alive.expired()) done(raw->result());
    });
}

void MouseEffectInputMgr::Init(Engine::Transform* canvasTrans) {
    m_enableModule = true;
    m_canvasTrans = canvasTrans;
    Load(m_uiPath, canvasTrans, [this](Engine::SceneObject* root) {
        if (root == nullptr) return;
        UIBindingMisses::Own("MouseTopRoot", root->transform());
        m_curRootTra = root->transform();
        Load(m_cursorPath, root->transform(), [this](Engine::SceneObject* fx) {
            if (fx == nullptr) return;
            m_cursorClickGo = fx;
            m_cursorClickTrans = fx->transform();
            for (Engine::Renderer* r : fx->GetComponentsInChildren<Engine::Renderer>(true)) r->SetSortingOrder(kSortingOrder);
            // Stays hidden until the first press switches it on.
            fx->SetActive(false);
        });
    });
}

// Uses the canvas until the root is loaded. Without a rectangle or a hit, the screen point itself
// is returned with z = 0: (100, 50) becomes (100, 50, 0).
Engine::Vector3 MouseEffectInputMgr::PointerWorld(Engine::Vector2 screen) const {
    Engine::Transform* t = m_curRootTra ? m_curRootTra.get() : m_canvasTrans.get();
    auto* rt = Engine::RectTransform::Of(t);
    if (rt == nullptr) return {screen.x, screen.y, 0};
    Engine::Canvas* canvas = rt->sceneObject()->GetComponentInParent<Engine::Canvas>(true);
    const Engine::Camera* camera = canvas ? canvas->ConversionCamera() : nullptr;
    Engine::Vector3 world;
    if (!Engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(rt, screen, camera, world))
        return {screen.x, screen.y, 0};
    return world;
}

void MouseEffectInputMgr::Update() {
    if (!m_enableModule) return;
    if (m_cursorTrans) {
        Engine::Vector3 mouse = Engine::Input::mousePosition();
        m_cursorTrans->SetPosition(PointerWorld({mouse.x, mouse.y}));
    }
    if (!m_cursorClickGo) return;
    bool down = false;
    Engine::Vector2 at;
    if (Engine::Input::GetMouseButtonDown(0)) {
        down = true;
        Engine::Vector3 mouse = Engine::Input::mousePosition();
        at = {mouse.x, mouse.y};
    }
    // Touches are checked only if the mouse button did not go down, and the first new touch wins,
    // so one update starts at most one effect.
    for (int i = 0; !down && i < Engine::Input::touchCount(); ++i) {
        Engine::Touch t = Engine::Input::GetTouch(i);
        if (t.phase == Engine::TouchPhase::Began) {
            down = true;
            at = t.position;
        }
    }
    if (!down) return;
    // Off and on again restarts the effect.
    m_cursorClickGo->SetActive(false);
    m_cursorClickGo->SetActive(true);
    m_cursorClickTrans->SetPosition(PointerWorld(at));
}

}  // namespace KyvGame
