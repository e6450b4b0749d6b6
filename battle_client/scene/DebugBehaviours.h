#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "engine/ui/Layout.h"

namespace BattleCore {
class EntityDebuger;
}

namespace WukGame {

struct VisualEntityCmptDebugKeyInfo {
    std::string m_name;
    std::string m_val;
};
struct VisualEntityCmptDebugInfo {
    std::string m_name;
    std::vector<VisualEntityCmptDebugKeyInfo> m_info;
};

// The inspector's copy of an entity's component debug records.
class EntityDebugerBehaviour : public Engine::Behaviour {
    ENGINE_OBJECT(EntityDebugerBehaviour, Engine::Behaviour)
public:
    EntityDebugerBehaviour() = default;
    EntityDebugerBehaviour(const EntityDebugerBehaviour& other) = default;

    // The record of that component, appended when there is none.
    VisualEntityCmptDebugInfo& AddDebugCmpt(const std::string& name);
    // Copies every record of the debugger and drops the records it no longer has, in order.
    void UpdateData(BattleCore::EntityDebuger& debuger);

    std::vector<VisualEntityCmptDebugInfo> m_cmptInfo;
};

}  // namespace WukGame

namespace KyvGame {

// Forwards the animation clips' events of an animated object to code.
class AnimEventBehaviour : public Engine::Behaviour {
    ENGINE_OBJECT(AnimEventBehaviour, Engine::Behaviour)
public:
    using Handle = std::function<void(int32_t eventId)>;
    AnimEventBehaviour() = default;
    AnimEventBehaviour(const AnimEventBehaviour& other) : Engine::Behaviour(other) {}

    // Handlers are named by their owner, which removes them again.
    void AddEventHandle(const void* owner, Handle handle);
    void RemoveEventHandle(const void* owner);
    void OnAnimEventHandle(int32_t eventId);
    int32_t HandleCount() const { return m_handleCount; }

    Engine::Object* m_aniamtor = nullptr;
    float m_animSpeed = 0;

private:
    std::vector<std::pair<const void*, Handle>> m_handle;
    int32_t m_handleCount = 0;
};

// The label style of the panel's GUI, made on its first GUI pass.
struct FPSGuiStyle {
    Engine::Color textColor{1, 1, 1, 1};
    Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter;
    int32_t fontSize = 12;
};

// What one GUI pass of the panel draws: a window and, inside it, one label.
struct FPSPanelGui {
    int32_t windowId = 0;
    std::string title;
    Engine::Rect window;
    Engine::Color color;
    FPSGuiStyle style;
    Engine::Rect labelRect;
    std::string label;
    // The whole screen when the window may be dragged; empty otherwise.
    std::optional<Engine::Rect> dragArea;
};

// The on-screen frame-rate and memory panel.
class FPSBehaviour : public Engine::Behaviour {
    ENGINE_OBJECT(FPSBehaviour, Engine::Behaviour)
public:
    FPSBehaviour() = default;
    FPSBehaviour(const FPSBehaviour& other) : Engine::Behaviour(other) {}

    void SetCustomShowText(std::string text) { m_customText = std::move(text); }
    // Takes one sample of the frames counted since the last one and restarts the count.
    void Sample();
    // What the panel's label shows: the sampled text and the instant rate of the last frame.
    std::string PanelText() const;
    static int32_t InstantRate(float frameDelta);
    // One GUI pass. `drag` is how far the pointer dragged in the drag area since the last pass; the window
    // follows it only when dragging is allowed, and keeps the place it was drawn at.
    FPSPanelGui OnGUI(Engine::Vector2 drag = {});
    // The heap the process holds, in bytes; 0 where the platform does not tell.
    static uint64_t HeapBytes();

    Engine::Rect startRect{10, 10, 100, 80};
    bool updateColor = true;
    bool allowDrag = true;
    float frequency = 0.5f;
    int32_t nbDecimal = 1;
    float accum = 0;
    int32_t frames = 0;
    Engine::Color color{1, 1, 1, 1};
    std::string sFPS;
    std::optional<FPSGuiStyle> style;
    std::string m_customText;

protected:
    void Update() override;

private:
    float m_nextSample = -1;
    bool m_waitedShortSample = false;
};

struct ActorCmptDebugKeyInfo {
    std::string m_name;
    std::string val;
};
struct ActorCmptDebugInfo {
    std::string m_name;
    std::vector<ActorCmptDebugKeyInfo> m_info;
};

// A key/value debug view of an object, in groups.
class ActorDebugerBehaviour : public Engine::Behaviour {
    ENGINE_OBJECT(ActorDebugerBehaviour, Engine::Behaviour)
public:
    ActorDebugerBehaviour() = default;
    ActorDebugerBehaviour(const ActorDebugerBehaviour& other) : Engine::Behaviour(other), m_cmptInfo(other.m_cmptInfo) {}

    ActorCmptDebugInfo& AddDebugCmpt(const std::string& cmptName);
    void RmvDebugCmpt(const std::string& cmptName);
    void SetDebugInfo(const std::string& cmptName, const std::string& key, const std::string& val);

    // The editor's gizmo passes (selected and always) reach the handlers added by their owners.
    using GizmoHandle = std::function<void()>;
    void AddOnGizmosSelect(const void* owner, GizmoHandle h) { m_onGizmosSelect.emplace_back(owner, std::move(h)); }
    void RemoveOnGizmosSelect(const void* owner) { RemoveGizmo(m_onGizmosSelect, owner); }
    void AddOnGizmos(const void* owner, GizmoHandle h) { m_onGizmos.emplace_back(owner, std::move(h)); }
    void RemoveOnGizmos(const void* owner) { RemoveGizmo(m_onGizmos, owner); }
    void OnDrawGizmosSelected() { InvokeGizmo(m_onGizmosSelect); }
    void OnDrawGizmos() { InvokeGizmo(m_onGizmos); }

    std::vector<ActorCmptDebugInfo> m_cmptInfo;

private:
    using GizmoList = std::vector<std::pair<const void*, GizmoHandle>>;
    static void RemoveGizmo(GizmoList& list, const void* owner);
    static void InvokeGizmo(const GizmoList& list);
    GizmoList m_onGizmosSelect;
    GizmoList m_onGizmos;
};

// Relays the immediate-mode GUI pass to code.
class DebugOnGuiBehaviour : public Engine::Behaviour {
    ENGINE_OBJECT(DebugOnGuiBehaviour, Engine::Behaviour)
public:
    DebugOnGuiBehaviour() = default;
    DebugOnGuiBehaviour(const DebugOnGuiBehaviour& other) : Engine::Behaviour(other) {}
    void OnGUI() {
        if (m_onGui) m_onGui();
    }
    std::function<void()> m_onGui;
};

// Relays the trigger callbacks with the other collider.
class PhysicsTriggerBehaviour : public Engine::Behaviour {
    ENGINE_OBJECT(PhysicsTriggerBehaviour, Engine::Behaviour)
public:
    using Handle = std::function<void(Engine::Object* other)>;
    PhysicsTriggerBehaviour() = default;
    PhysicsTriggerBehaviour(const PhysicsTriggerBehaviour& other) : Engine::Behaviour(other) {}

    void AddTriggerEnter(const void* owner, Handle h) { m_triggerEnter.emplace_back(owner, std::move(h)); }
    void RemoveTriggerEnter(const void* owner) { Remove(m_triggerEnter, owner); }
    void AddTriggerExit(const void* owner, Handle h) { m_triggerExit.emplace_back(owner, std::move(h)); }
    void RemoveTriggerExit(const void* owner) { Remove(m_triggerExit, owner); }
    void AddTriggerStay(const void* owner, Handle h) { m_triggerStay.emplace_back(owner, std::move(h)); }
    void RemoveTriggerStay(const void* owner) { Remove(m_triggerStay, owner); }
    void OnTriggerEnter(Engine::Object* other) { Invoke(m_triggerEnter, other); }
    void OnTriggerExit(Engine::Object* other) { Invoke(m_triggerExit, other); }
    void OnTriggerStay(Engine::Object* other) { Invoke(m_triggerStay, other); }

private:
    using List = std::vector<std::pair<const void*, Handle>>;
    static void Remove(List& list, const void* owner);
    static void Invoke(const List& list, Engine::Object* other);
    List m_triggerEnter, m_triggerExit, m_triggerStay;
};

// Values for the editor's inspector only.
struct FlyBulletDebugInfo {
    bool m_colliderGround = false, m_colliderWall = false, m_colliderItem = false, m_colliderActor = false;
    int32_t m_colliderSceneLayer = 0, m_colliderActorLayer = 0;
    Engine::Object* m_lockTarget = nullptr;
};
class FlyBulletDebugBehaviour : public Engine::Behaviour {
    ENGINE_OBJECT(FlyBulletDebugBehaviour, Engine::Behaviour)
public:
    FlyBulletDebugBehaviour() = default;
    FlyBulletDebugBehaviour(const FlyBulletDebugBehaviour& other) = default;
    FlyBulletDebugInfo m_flyDebugInfo;
};
struct RedNoteStateData {
    std::string m_redNoteType;
    uint64_t m_param = 0;
    bool m_state = false;
};
class RedNoteDebugBehaviour : public Engine::Behaviour {
    ENGINE_OBJECT(RedNoteDebugBehaviour, Engine::Behaviour)
public:
    RedNoteDebugBehaviour() = default;
    RedNoteDebugBehaviour(const RedNoteDebugBehaviour& other) = default;
    std::string m_redNoteNotify;
    uint64_t m_idParam = 0;
    bool m_redNoteState = false;
    std::vector<RedNoteStateData> listRedNoteData;
};
class UIDebugBehaviour : public Engine::Behaviour {
    ENGINE_OBJECT(UIDebugBehaviour, Engine::Behaviour)
public:
    UIDebugBehaviour() = default;
    UIDebugBehaviour(const UIDebugBehaviour& other) = default;
    // The behaviour on the object, added when missing.
    static UIDebugBehaviour* AddUIDebug(Engine::SceneObject* obj);
};

// The engine types of the battle scene's behaviours, for templates.
struct SceneBehaviourTypes {
    static void Register();
};

}  // namespace KyvGame
