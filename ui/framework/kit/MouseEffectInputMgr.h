#pragma once

#include <functional>
#include <memory>

#include "engine/Template.h"
#include "engine/ui/Canvas.h"

namespace KyvGame {

// Shows a short effect wherever the player touches or clicks, above all UI.
class MouseEffectInputMgr {
public:
    static constexpr const char* m_uiPath = "UI/MouseTopRoot";
    static constexpr const char* m_cursorPath = "Effect/ui/dianji/eff_ui_dianji";
    static constexpr int kSortingOrder = 9999;
    // Whether a battle runs now; the battle presentation fills it.
    static inline std::function<bool()> IsBattleRunning;

    MouseEffectInputMgr() = default;
    MouseEffectInputMgr(const MouseEffectInputMgr&) = delete;
    MouseEffectInputMgr& operator=(const MouseEffectInputMgr&) = delete;
    ~MouseEffectInputMgr();

    // Loads the effect root under the window manager's canvas.
    void Init(Engine::Transform* canvasTrans);
    // The cursor step and the click step; the window manager skips it during a battle.
    void Update();

    static bool Enabled() { return m_enableModule; }
    static Engine::Transform* Root() { return m_curRootTra.get(); }
    Engine::SceneObject* ClickEffect() const { return m_cursorClickGo.get(); }
    void SetCursor(Engine::Transform* cursor) { m_cursorTrans = cursor; }
    // Forgets the module's statics (tests, shutdown).
    static void Reset();

private:
    void Load(const char* path, Engine::Transform* parent, std::function<void(Engine::SceneObject*)> done);
    // The pointer's position in the UI's world space.
    Engine::Vector3 PointerWorld(Engine::Vector2 screen) const;

    static inline Engine::Ref<Engine::Transform> m_curRootTra;
    static inline bool m_enableModule = false;
    Engine::Ref<Engine::Transform> m_canvasTrans;
    Engine::Ref<Engine::Transform> m_cursorTrans;
    Engine::Ref<Engine::SceneObject> m_cursorClickGo;
    Engine::Ref<Engine::Transform> m_cursorClickTrans;
    std::vector<std::unique_ptr<Engine::InstantiateOperation>> m_ops;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

}  // namespace KyvGame
