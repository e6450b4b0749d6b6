#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace Engine {

class SceneObject;
class Transform;
class Scene;
void Destroy(Object* object, float delay);

namespace detail {
struct World;
struct Access;
// Counts the changes that can move a rect transform's rectangle (its rect fields, any parent link);
// a rectangle kept at another count is worked out again.
inline uint64_t& RectEpoch() {
    static uint64_t epoch = 1;
    return epoch;
}
// The objects pre-order walks have still to visit, one stack per thread: a walk started from a visit
// works above the one that called it and leaves it as it found it.
std::vector<const SceneObject*>& PreOrderStack();
// Drops what one level pushed on a shared scratch stack, however the level is left.
template <class V>
struct ScratchLevel {
    V& stack;
    size_t base = stack.size();
    ~ScratchLevel() { stack.resize(base); }
};
// Only the engine makes scene objects; everyone else calls SceneObject::Create or Instantiate.
class CreateKey {
    CreateKey() = default;
    friend struct World;
    friend struct Access;
};
}  // namespace detail

// A component lives on exactly one scene object, which owns it.
class Component : public Object {
    ENGINE_OBJECT(Component, Object)
public:
    SceneObject* sceneObject() const { return m_owner; }
    Transform* transform() const;
    bool IsPendingDestroy() const { return m_pendingDestroy; }

    template <class T>
    T* GetComponent() const;
    // Set by Behaviour's constructors: activation asks it of every component, without a cast.
    bool IsBehaviour() const { return m_isBehaviour; }

protected:
    Component() = default;
    Component(const Component& other) : Object(other), m_isBehaviour(other.m_isBehaviour) {}

private:
    friend class SceneObject;
    friend class Behaviour;
    friend struct detail::World;
    friend struct detail::Access;
    friend void Destroy(Object*, float);
    SceneObject* m_owner = nullptr;
    bool m_pendingDestroy = false;
    bool m_isBehaviour = false;
};

class Transform : public Component {
    ENGINE_OBJECT(Transform, Component)
public:
    Transform() = default;
    // Copies the local placement only; the copy has no parent and no children.
    Transform(const Transform& other);

    Transform* parent() const { return m_parent; }
    Transform* root();
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(m_children.size()); }
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    void DetachChildren();
    bool IsChildOf(const Transform* other) const;
    // "a/b/c" below this transform, inactive children included; null when a step is missing.
    Transform* Find(std::string_view path) const;

    Vector3 localPosition() const { return m_localPosition; }
    void SetLocalPosition(Vector3 p) { m_localPosition = p; }
    Quaternion localRotation() const { return m_localRotation; }
    void SetLocalRotation(Quaternion q) { m_localRotation = q.normalized(); }
    Vector3 localEulerAngles() const { return m_localRotation.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { m_localRotation = Quaternion::Euler(e); }
    Vector3 localScale() const { return m_localScale; }
    void SetLocalScale(Vector3 s) { m_localScale = s; }

    Vector3 position() const;
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const;
    void SetPositionAndRotation(Vector3 p, Quaternion q) {
        SetPosition(p);
        SetRotation(q);
    }

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    void SetForward(Vector3 f) { SetRotation(Quaternion::LookRotation(f)); }

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
    Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
    Vector3 InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }
    // Rotation only.
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }
    // Rotation and scale, no translation.
    Vector3 TransformVector(Vector3 v) const { return localToWorldMatrix().MultiplyVector(v); }
    Vector3 InverseTransformVector(Vector3 v) const { return worldToLocalMatrix().MultiplyVector(v); }
    void LookAt(Vector3 worldTarget, Vector3 worldUp = Vector3::up());
    void LookAt(const Transform* target, Vector3 worldUp = Vector3::up()) {
        if (target) LookAt(target->position(), worldUp);
    }
    void Rotate(Vector3 eulers, bool relativeToSelf = true);
    void Translate(Vector3 delta, bool relativeToSelf = true);

private:
    friend class SceneObject;
    friend struct detail::World;
    friend struct detail::Access;
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    Vector3 m_localPosition;
    Quaternion m_localRotation;
    Vector3 m_localScale{1, 1, 1};
};

// Components with callbacks. The engine calls, per behaviour: Awake once when its object is first active
// in the hierarchy; OnEnable on every change to active and enabled; Start once before the first
// FixedUpdate or Update; then FixedUpdate, Update and LateUpdate; OnDisable; and OnDestroy if it woke.
class Behaviour : public Component {
    ENGINE_OBJECT(Behaviour, Component)
public:
    bool enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return m_active; }

    // Runs the routine until its first wait. The routine ends when this behaviour is destroyed or its
    // object is deactivated; disabling the behaviour alone does not end it.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Calls fn after delay scaled seconds; pending calls die with the behaviour.
    void Invoke(std::function<void()> fn, float delay) { Invoke({}, std::move(fn), delay); }
    void Invoke(std::string name, std::function<void()> fn, float delay);
    void InvokeRepeating(std::string name, std::function<void()> fn, float delay, float interval);
    void CancelInvoke();
    void CancelInvoke(std::string_view name);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view name) const;

protected:
    Behaviour() { m_isBehaviour = true; }
    Behaviour(const Behaviour& other) : Component(other), m_enabled(other.m_enabled) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}

private:
    friend struct detail::World;
    friend struct detail::Access;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_active = false;  // OnEnable delivered, OnDisable not yet
    bool m_destroyCalled = false;
    bool m_startQueued = false;
    int m_listIndex = -1;
    int m_listOrder = 0;
};

class SceneObject : public Object {
    ENGINE_OBJECT(SceneObject, Object)
public:
    using MessageHandler = std::function<void(const std::string& text)>;

    // A new active root object in the active scene.
    static SceneObject* Create(std::string name = "New Object");
    // The first active object of that name in the loaded scenes, or null.
    static SceneObject* Find(std::string_view name);

    SceneObject(detail::CreateKey, std::string name);
    // With its transform (a plain one when null) and room for that many components, the transform's
    // included: a copy knows both before it adds anything.
    SceneObject(detail::CreateKey, std::string name, std::unique_ptr<Transform> transform, size_t components);
    SceneObject(const SceneObject&) = delete;
    ~SceneObject() override;

    Transform* transform() const { return m_transform; }
    int layer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer & 31; }
    const std::string& tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_tag == tag; }

    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);
    Scene* scene() const { return m_scene; }
    bool IsPendingDestroy() const { return m_pendingDestroy; }
    // Part of a template's dormant tree: in no scene, never woken.
    bool IsPrototype() const { return m_prototype; }

    template <class T>
    T* AddComponent() {
        return static_cast<T*>(AddComponentObject(std::make_unique<T>()));
    }
    Component* AddComponent(const TypeInfo& type);
    Component* AddComponentObject(std::unique_ptr<Component> component);
    // Swaps in another kind of transform (the UI's RectTransform), keeping the placement and hierarchy.
    Transform* ReplaceTransform(std::unique_ptr<Transform> transform);

    template <class T>
    T* GetComponent() const {
        for (const auto& c : m_components)
            if (T* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    Component* GetComponent(const TypeInfo& type) const;
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : m_components)
            if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Self and descendants in pre-order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitPreOrder(includeInactive, [&](const SceneObject* o) {
            found = o->GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitPreOrder(includeInactive, [&](const SceneObject* o) {
            for (const auto& c : o->m_components)
                if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
            return true;
        });
        return out;
    }
    // Self, then the parents upwards.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

    size_t componentCount() const { return m_components.size(); }
    Component* GetComponentAt(size_t index) const {
        return index < m_components.size() ? m_components[index].get() : nullptr;
    }

    // Handlers for native messages addressed to this object by name.
    void RegisterMessageHandler(std::string method, MessageHandler handler);
    const MessageHandler* FindMessageHandler(const std::string& method) const;

    // Stops at the first visit that returns false.
    template <class Fn>
    void VisitPreOrder(bool includeInactive, Fn&& fn) const {
        std::vector<const SceneObject*>& stack = detail::PreOrderStack();
        detail::ScratchLevel<std::vector<const SceneObject*>> level{stack};
        stack.push_back(this);
        while (stack.size() > level.base) {
            const SceneObject* o = stack.back();
            stack.pop_back();
            if (!includeInactive && !o->m_activeInHierarchy) continue;
            if (!fn(o)) return;
            const std::vector<Transform*>& children = o->m_transform->m_children;
            for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back((*it)->sceneObject());
        }
    }

private:
    friend class Transform;
    friend class Behaviour;
    friend struct detail::World;
    friend struct detail::Access;
    friend void Destroy(Object*, float);

    std::vector<std::unique_ptr<Component>> m_components;  // [0] is the transform
    Transform* m_transform = nullptr;
    Scene* m_scene = nullptr;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = true;
    bool m_pendingDestroy = false;
    bool m_destroying = false;
    bool m_building = false;  // being built by an instantiation: no callbacks yet
    bool m_prototype = false;
    size_t m_worldIndex = SIZE_MAX;  // place in the world's objects, SIZE_MAX while not adopted
    std::unordered_map<std::string, MessageHandler> m_messageHandlers;
};

template <class T>
T* Component::GetComponent() const {
    return m_owner ? m_owner->GetComponent<T>() : nullptr;
}

template <class T>
T* SceneObject::GetComponentInParent(bool includeInactive) const {
    for (const SceneObject* o = this; o;) {
        if (includeInactive || o->activeInHierarchy())
            if (T* t = o->GetComponent<T>()) return t;
        Transform* p = o->m_transform->parent();
        o = p ? p->sceneObject() : nullptr;
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInParent(bool includeInactive) const {
    std::vector<T*> out;
    for (const SceneObject* o = this; o;) {
        if (includeInactive || o->activeInHierarchy())
            for (T* t : o->GetComponents<T>()) out.push_back(t);
        Transform* p = o->m_transform->parent();
        o = p ? p->sceneObject() : nullptr;
    }
    return out;
}

// Destroys an object (its subtree too), a component or an asset at the end of the frame, or after
// delay scaled seconds. Until then the object is non-null and IsPendingDestroy() is true.
void Destroy(Object* object, float delay = 0);
void DestroyImmediate(Object* object);
// Keeps a root object (with its subtree) across scene loads.
void DontDestroyOnLoad(Object* object);

}  // namespace Engine
