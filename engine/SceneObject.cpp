/*
 * Implements the object tree: transforms and their parent links, the components an object owns,
 * lookup by name, and destruction. An object owns its components, the transform first among them,
 * while parent and child links are plain pointers that must be changed on both sides together. An
 * object without a parent is listed as a root of its scene, so changes of parent also go through
 * the world's root lists. Changes that can affect whether objects or behaviours are active end in
 * a call to the world, made after the links are in place. Destroy just marks and queues, whereas
 * DestroyImmediate acts within the call.
 */
#include "engine/SceneObject.h"

#include <algorithm>

#include "engine/Debug.h"
#include "engine/detail/HeldCast.h"
#include "engine/detail/World.h"

namespace Engine {

namespace detail {
void DestroyAssetObject(Object* object, bool immediate);
}

using detail::Access;
using detail::W;
using detail::World;

// ---- Transform ----

Transform* Component::transform() const { return m_owner ? m_owner->transform() : nullptr; }

// Copies the local pose only. Parent and children are left out, since a copy must not claim the
// original's place in the tree.
Transform::Transform(const Transform& other)
    : Component(other),
      m_localPosition(other.m_localPosition),
      m_localRotation(other.m_localRotation),
      m_localScale(other.m_localScale) {}

Transform* Transform::root() {
    Transform* t = this;
    while (t->m_parent) t = t->m_parent;
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Debug::LogError("Transform child out of bounds");
        return nullptr;
    }
    return m_children[index];
}

// A transform counts as a child of itself; SetParent relies on this to refuse making an object its
// own parent.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->m_parent)
        if (t == other) return true;
    return false;
}

// Moves this transform under another parent, or makes it a root when parent is null. The refusals
// come before any change, so a rejected call leaves the tree as it was.
void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == m_parent) return;
    SceneObject* o = sceneObject();
    if (parent && parent->IsChildOf(this)) {
        Debug::LogError("Cannot make \"" + o->name() + "\" a child of itself or of its own descendant");
        return;
    }
    if (parent && parent->sceneObject()->IsPrototype() != o->IsPrototype()) {
        Debug::LogError("Cannot mix a template's objects with live objects; instantiate the template instead");
        return;
    }
    if (o->m_destroying) return;
    // The world pose must be read while the old parent is still linked; afterwards the same calls
    // would answer in terms of the new one.
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();
    World& w = W();
    if (m_parent) {
        auto& siblings = m_parent->m_children;
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    } else if (o->m_scene) {
        w.RemoveRoot(o);
    }
    Scene* scene = o->m_scene;
    m_parent = parent;
    ++detail::RectEpoch();
    if (parent) {
        parent->m_children.push_back(this);
        Scene* target = parent->sceneObject()->m_scene;
        if (target != scene) w.SetScene(o, target);
    } else if (!o->IsPrototype()) {
        // A live object without a parent must be in a root list: that of the scene it was in, or
        // of the active scene if it had none. Template objects are not listed.
        w.AddRoot(o, scene ? scene : w.activeScene);
    }
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        Vector3 ps = parent ? parent->lossyScale() : Vector3::one();
        // The local scale is the world scale divided by the parent's, axis by axis: world 6 under
        // a parent of 2 gives 3. A parent axis of 0 gives 0 instead of a division by zero.
        auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
        m_localScale = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
    }
    // Comes last, because the new parent may be inactive where the old one was active, or the
    // reverse.
    w.UpdateActive(o);
}

int Transform::GetSiblingIndex() const {
    if (m_parent) {
        auto& s = m_parent->m_children;
        return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
    }
    Scene* scene = sceneObject()->scene();
    if (!scene) return 0;
    auto& roots = scene->GetRootObjects();
    return static_cast<int>(std::find(roots.begin(), roots.end(), sceneObject()) - roots.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto move = [index](auto& list, auto item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end()) return;
        list.erase(it);
        // The index is clamped to the list without the item. In [A, B, C], moving A to 2 leaves
        // [B, C] and gives [B, C, A]; an index of 99 ends in the same place, and a negative one at
        // the front.
        int at = std::clamp(index, 0, static_cast<int>(list.size()));
        list.insert(list.begin() + at, item);
    };
    if (m_parent) {
        move(m_parent->m_children, this);
    } else if (Scene* scene = sceneObject()->scene()) {
        W().RemoveRoot(sceneObject());
        W().AddRoot(sceneObject(), scene, index);
    }
}

void Transform::DetachChildren() {
    // Works on a copy because SetParent removes entries from m_children. The Ref entries also let
    // a child destroyed along the way be skipped.
    std::vector<Ref<Transform>> children(m_children.begin(), m_children.end());
    for (auto& c : children)
        if (c) c->SetParent(nullptr, true);
}

// Walks down one direct child per step, inactive ones included. Empty steps are skipped, so
// "Arm//Hand" equals "Arm/Hand" and an empty path gives this transform. Where siblings share a
// name the first is taken, with no return to the others if a later step fails.
Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (step.empty()) continue;
        const Transform* next = nullptr;
        for (Transform* c : t->m_children)
            if (c->sceneObject()->name() == step) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        t = next;
    }
    return const_cast<Transform*>(t);
}

Vector3 Transform::position() const {
    return m_parent ? m_parent->localToWorldMatrix().MultiplyPoint3x4(m_localPosition) : m_localPosition;
}

void Transform::SetPosition(Vector3 p) {
    m_localPosition = m_parent ? m_parent->worldToLocalMatrix().MultiplyPoint3x4(p) : p;
}

Quaternion Transform::rotation() const {
    return m_parent ? (m_parent->rotation() * m_localRotation).normalized() : m_localRotation;
}

void Transform::SetRotation(Quaternion q) {
    // World rotation is parent times local, so the local part is the parent's inverse times q, in
    // that order. Normalizing keeps rounding errors from building up.
    m_localRotation = m_parent ? (Quaternion::Inverse(m_parent->rotation()) * q).normalized() : q.normalized();
}

Vector3 Transform::lossyScale() const {
    // A product per axis cannot express the shear that a rotated child gets under an unevenly
    // scaled parent, so the result is exact only without it.
    return m_parent ? Vector3::Scale(m_parent->lossyScale(), m_localScale) : m_localScale;
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(m_localPosition, m_localRotation, m_localScale);
    // Computed afresh up to the root on each call, so the cost grows with the depth of the tree.
    return m_parent ? m_parent->localToWorldMatrix() * local : local;
}

void Transform::LookAt(Vector3 worldTarget, Vector3 worldUp) {
    Vector3 d = worldTarget - position();
    // A target closer than about a millionth of a unit gives no usable direction, so the rotation
    // is left alone.
    if (d.sqrMagnitude() > 1e-12f) SetRotation(Quaternion::LookRotation(d, worldUp));
}

void Transform::Rotate(Vector3 eulers, bool relativeToSelf) {
    Quaternion q = Quaternion::Euler(eulers);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (relativeToSelf) m_localRotation = (m_localRotation * q).normalized();
    else SetRotation(q * rotation());
}

void Transform::Translate(Vector3 delta, bool relativeToSelf) {
    SetPosition(position() + (relativeToSelf ? TransformDirection(delta) : delta));
}

// ---- Behaviour ----

void Behaviour::SetEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    SceneObject* o = sceneObject();
    // The flag is stored in either case, but the world is told only when the object is live.
    if (o && World::IsLive(o)) W().RefreshBehaviour(this);
}

// ---- SceneObject ----

SceneObject::SceneObject(detail::CreateKey key, std::string name) : SceneObject(key, std::move(name), nullptr, 1) {}

SceneObject::SceneObject(detail::CreateKey, std::string name, std::unique_ptr<Transform> transform, size_t components) {
    SetName(std::move(name));
    if (!transform) transform = std::make_unique<Transform>();
    transform->m_owner = this;
    m_transform = transform.get();
    m_components.reserve(std::max<size_t>(components, 1));
    // The transform must be the first component: ReplaceTransform writes to slot 0 without
    // searching.
    m_components.push_back(std::move(transform));
}

SceneObject::~SceneObject() {
    // Components go before the object whose handle they may read.
    while (!m_components.empty()) m_components.pop_back();
}

SceneObject* SceneObject::Create(std::string name) {
    World& w = W();
    return w.NewObject(std::move(name), w.activeScene);
}

// Finds an active object by name, scene by scene. With "Body/Arm" the first step must name a root
// and the rest is looked up below it; without a slash the whole tree under each root is searched.
SceneObject* SceneObject::Find(std::string_view name) {
    World& w = W();
    std::string_view rest;
    size_t slash = name.find('/');
    if (slash != std::string_view::npos) {
        rest = name.substr(slash + 1);
        name = name.substr(0, slash);
    }
    for (auto& scene : w.scenes) {
        if (!scene->isLoaded()) continue;
        for (SceneObject* root : scene->GetRootObjects()) {
            const SceneObject* found = nullptr;
            if (slash != std::string_view::npos) {
                if (root->name() != name || !root->activeInHierarchy()) continue;
                Transform* t = root->transform()->Find(rest);
                if (t && t->sceneObject()->activeInHierarchy()) return t->sceneObject();
                // Another root may carry the same name, so a failed path moves on to the next one.
                continue;
            }
            root->VisitPreOrder(false, [&](const SceneObject* o) {
                if (o->name() == name && !o->m_destroying) found = o;
                return found == nullptr;
            });
            if (found) return const_cast<SceneObject*>(found);
        }
    }
    return nullptr;
}

void SceneObject::SetActive(bool active) {
    if (m_activeSelf == active) return;
    m_activeSelf = active;
    W().UpdateActive(this);
}

Component* SceneObject::AddComponent(const TypeInfo& type) {
    if (!type.IsA(TypeOf<Component>()) || !type.create) {
        Debug::LogError("Cannot add a component of type \"" + type.name + "\"");
        return nullptr;
    }
    std::unique_ptr<Object> made = type.create();
    // The cast is valid because the type was checked above to derive from Component.
    return AddComponentObject(std::unique_ptr<Component>(static_cast<Component*>(made.release())));
}

// Takes ownership in every case: a refused component is destroyed when the call returns. A second
// transform is refused too, but the existing one is returned, so a non-null result need not be the
// component passed in.
Component* SceneObject::AddComponentObject(std::unique_ptr<Component> component) {
    if (!component) return nullptr;
    // A whole component, made before it is handed over.
    if (detail::HeldCast<Transform>(component.get())) {
        Debug::LogError("\"" + name() + "\" already has a transform");
        return m_transform;
    }
    if (m_destroying) {
        Debug::LogError("Cannot add a component to \"" + name() + "\" while it is being destroyed");
        return nullptr;
    }
    Component* c = component.get();
    c->m_owner = this;
    m_components.push_back(std::move(component));
    // Runs after the owner is set and the component is listed, so whatever this triggers can
    // already find both.
    if (auto* b = detail::HeldCast<Behaviour>(c); b && World::IsLive(this)) W().RefreshBehaviour(b);
    return c;
}

// Swaps in another transform object without disturbing the tree: the pose is copied, the parent's
// entry is overwritten in place so sibling order holds, and the children are pointed at the new
// one.
Transform* SceneObject::ReplaceTransform(std::unique_ptr<Transform> t) {
    if (!t) return m_transform;
    Transform* old = m_transform;
    Transform* p = t.get();
    p->m_localPosition = old->m_localPosition;
    p->m_localRotation = old->m_localRotation;
    p->m_localScale = old->m_localScale;
    p->m_parent = old->m_parent;
    ++detail::RectEpoch();
    if (old->m_parent)
        for (Transform*& c : old->m_parent->m_children)
            if (c == old) c = p;
    p->m_children = std::move(old->m_children);
    for (Transform* c : p->m_children) c->m_parent = p;
    p->m_owner = this;
    m_transform = p;
    // Destroys the old transform, so it must follow the last read through old.
    m_components[0] = std::move(t);
    return p;
}

// Returns the first match in list order, and derived types match too; asking for Component itself
// therefore gives the transform.
Component* SceneObject::GetComponent(const TypeInfo& type) const {
    for (const auto& c : m_components)
        if (c->GetType().IsA(type)) return c.get();
    return nullptr;
}

void SceneObject::RegisterMessageHandler(std::string method, MessageHandler handler) {
    // A second handler for the same method replaces the first.
    m_messageHandlers[std::move(method)] = std::move(handler);
}

const SceneObject::MessageHandler* SceneObject::FindMessageHandler(const std::string& method) const {
    auto it = m_messageHandlers.find(method);
    return it == m_messageHandlers.end() ? nullptr : &it->second;
}

std::vector<const SceneObject*>& detail::PreOrderStack() {
    static thread_local std::vector<const SceneObject*> stack;
    return stack;
}

// ---- Destruction ----

void Destroy(Object* object, float delay) {
    if (!object) return;
    World& w = W();
    if (auto* o = dynamic_cast<SceneObject*>(object)) {
        if (o->IsPrototype()) {
            Debug::LogError("Cannot destroy \"" + o->name() + "\": it belongs to a template");
            return;
        }
    }
    if (delay > 0) {
        // With a delay the object is not yet marked as pending: at time 10 a delay of 2 records
        // 12. The Ref copes with the object going away sooner.
        w.delayedDestroy.push_back({Ref<Object>(object), w.time + delay});
        return;
    }
    if (auto* o = dynamic_cast<SceneObject*>(object)) o->m_pendingDestroy = true;
    else if (auto* c = dynamic_cast<Component*>(object)) c->m_pendingDestroy = true;
    // Nothing is freed here; the object stays usable until the queue is processed.
    w.destroyQueue.push_back(Ref<Object>(object));
}

void DestroyImmediate(Object* object) {
    if (!object) return;
    World& w = W();
    // Acts within this call, so the caller must not use the pointer afterwards.
    if (auto* o = dynamic_cast<SceneObject*>(object)) w.DestroyObjectNow(o);
    else if (auto* c = dynamic_cast<Component*>(object)) w.DestroyComponentNow(c);
    else detail::DestroyAssetObject(object, true);
}

void DontDestroyOnLoad(Object* object) {
    SceneObject* o = dynamic_cast<SceneObject*>(object);
    if (!o)
        if (auto* c = dynamic_cast<Component*>(object)) o = c->sceneObject();
    // A null argument also ends here, since dynamic_cast of null gives null.
    if (!o || o->IsPrototype()) return;
    World& w = W();
    // Whole trees are kept: for a child, its root and everything below that root move to the kept
    // scene.
    SceneObject* root = o->transform()->root()->sceneObject();
    if (root != o) Debug::LogWarning("DontDestroyOnLoad only works for root objects; keeping \"" + root->name() + "\"");
    if (root->scene() == w.keptScene) return;
    w.RemoveRoot(root);
    w.AddRoot(root, w.keptScene);
}

}  // namespace Engine
