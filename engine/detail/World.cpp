/*
 * Keeps the one engine world and runs the life of its objects: ownership, scene roots, active
 * state, behaviour callbacks and destruction. A change of active state flows from UpdateActive
 * through RefreshBehaviours to RefreshBehaviour, which wakes and enables behaviours and queues
 * those that RunStarts will start. Destruction flows from ProcessDestroyQueue to DestroyObjectNow
 * or DestroyComponentNow, and DropObject frees the object at the end. User callbacks can change or
 * destroy nearly anything, so flags are set before a callback runs and Refs are checked after it.
 * The scratch vectors are shared by nested calls, each using the part above its own base.
 */
#include "engine/detail/World.h"
#include "engine/detail/HeldCast.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

namespace Engine::detail {

void DestroyAssetObject(Object* object, bool immediate);

namespace {
std::unique_ptr<World>& WorldSlot() {
    static std::unique_ptr<World> world;
    return world;
}

// __cxa_demangle returns a malloc'ed buffer, hence std::free. When it fails the mangled name is
// returned as it is.
std::string Demangle(const char* name) {
    int status = 0;
    char* out = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    std::string s = status == 0 && out ? out : name;
    std::free(out);
    return s;
}
}  // namespace

// Creates the world on first use, so a call after DestroyWorld makes a new, empty one. HasWorld
// asks without creating.
World& W() {
    if (!WorldSlot()) WorldSlot() = std::make_unique<World>();
    return *WorldSlot();
}
bool HasWorld() { return WorldSlot() != nullptr; }
// Replaces a world that is already there without calling Teardown; DestroyWorld is the path that
// runs the teardown callbacks.
void CreateWorld() { WorldSlot() = std::make_unique<World>(); }
void DestroyWorld() {
    if (!WorldSlot()) return;
    // Torn down while still reachable: callbacks during teardown may call into the engine.
    WorldSlot()->Teardown();
    WorldSlot().reset();
}

// The scenes are held by unique_ptr, so activeScene and keptScene stay valid when the vector
// grows.
World::World() : clock(std::make_unique<SteadyClock>()) {
    scenes.push_back(std::make_unique<Scene>("Untitled", "", -1));
    activeScene = scenes.back().get();
    scenes.push_back(std::make_unique<Scene>("DontDestroyOnLoad", "", -1));
    keptScene = scenes.back().get();
}

World::~World() = default;

void World::Teardown() {
    // Everything still alive is torn down with its callbacks, kept objects last.
    for (int pass = 0; pass < 2; ++pass) {
        for (auto& scene : scenes) {
            // Pass 0 skips the kept scene and pass 1 takes only that one.
            if ((scene.get() == keptScene) != (pass == 1)) continue;
            while (!scene->m_roots.empty()) {
                SceneObject* root = scene->m_roots.back();
                DestroyObjectNow(root);
                // DestroyObjectNow returns early for an object already being destroyed or
                // belonging to a template. Such a root would still be last in the list, so it is
                // taken out here to let the loop end; the object itself is freed by the last loop
                // below.
                if (!scene->m_roots.empty() && scene->m_roots.back() == root) scene->m_roots.pop_back();
            }
        }
    }
    for (auto& r : routines)
        if (r->handle) r->handle.destroy();
    routines.clear();
    invokes.clear();
    for (AsyncEntry& e : async) e.op = nullptr;
    async.clear();
    // The latest first: a copy's objects were adopted parents first.
    while (!objects.empty()) DropObject(objects.back().get());
}

// With a null scene the object is owned by the world but is a root of no scene.
SceneObject* World::NewObject(std::string name, Scene* scene) {
    auto o = std::make_unique<SceneObject>(CreateKey{}, std::move(name));
    SceneObject* p = o.get();
    Adopt(std::move(o));
    if (scene) AddRoot(p, scene);
    return p;
}

std::unique_ptr<SceneObject> World::NewLooseObject(std::string name) { return NewLooseObject(std::move(name), nullptr, 1); }

std::unique_ptr<SceneObject> World::NewLooseObject(std::string name, std::unique_ptr<Transform> transform, size_t components) {
    return std::make_unique<SceneObject>(CreateKey{}, std::move(name), std::move(transform), components);
}

// The index is the slot the object is about to get. DropObject relies on the two staying equal.
void World::Adopt(std::unique_ptr<SceneObject> object) {
    object->m_worldIndex = objects.size();
    objects.push_back(std::move(object));
}

// Removes in constant time by moving the last object into the gap: dropping B from A, B, C, D
// leaves A, D, C, with D's index now 1. The order of objects is therefore not kept, except when
// the last one is dropped.
void World::DropObject(SceneObject* o) {
    const size_t i = o->m_worldIndex;
    if (i >= objects.size() || objects[i].get() != o) return;  // not adopted: its owner drops it
    std::unique_ptr<SceneObject> keep = std::move(objects[i]);
    if (i + 1 != objects.size()) {
        objects[i] = std::move(objects.back());
        objects[i]->m_worldIndex = i;
    }
    objects.pop_back();
    // The object is freed only once the vector is whole again. With SIZE_MAX as its index, a
    // further DropObject for it during its destruction returns at the first check.
    keep->m_worldIndex = SIZE_MAX;
    keep.reset();
}

void World::SetScene(SceneObject* o, Scene* scene) {
    o->m_scene = scene;
    for (Transform* c : o->m_transform->m_children) SetScene(c->sceneObject(), scene);
}

// Looks in the scene the object names now, so a move between scenes has to call this before
// AddRoot changes m_scene.
void World::RemoveRoot(SceneObject* o) {
    if (!o->m_scene) return;
    auto& roots = o->m_scene->m_roots;
    auto it = std::find(roots.begin(), roots.end(), o);
    if (it != roots.end()) roots.erase(it);
}

// A negative index or one past the end appends: with three roots, 1 makes the object the second
// and 5 puts it last. It does not check whether the object is listed already. The whole subtree
// takes on the scene.
void World::AddRoot(SceneObject* o, Scene* scene, int index) {
    auto& roots = scene->m_roots;
    if (index < 0 || index > static_cast<int>(roots.size())) roots.push_back(o);
    else roots.insert(roots.begin() + index, o);
    SetScene(o, scene);
}

namespace {
// Calls fn with each behaviour the object holds now that is still alive when its turn comes.
template <class Fn>
void ForBehavioursOf(std::vector<Ref<Behaviour>>& scratch, SceneObject* o, Fn&& fn) {
    // Read by index from level.base, since fn may lead to a nested call that grows the shared
    // vector and moves its storage.
    ScratchLevel<std::vector<Ref<Behaviour>>> level{scratch};
    for (size_t i = 0, n = o->componentCount(); i < n; ++i)
        if (auto* b = HeldCast<Behaviour>(o->GetComponentAt(i))) scratch.emplace_back(b);
    const size_t end = scratch.size();
    for (size_t i = level.base; i < end; ++i)
        if (Behaviour* b = scratch[i].get()) fn(b);
}
}  // namespace

// An object is active when its own flag is set and its parent is active. If the result does not
// change, the walk stops there: a child switched off by itself stays off when its parent is turned
// on, and nothing below it is visited.
void World::UpdateActive(SceneObject* o) {
    Transform* p = o->m_transform->m_parent;
    bool want = o->m_activeSelf && (p ? p->sceneObject()->m_activeInHierarchy : true);
    if (want == o->m_activeInHierarchy) return;
    o->m_activeInHierarchy = want;
    // The callbacks below may destroy this object, so it is looked at again only through the Ref.
    Ref<SceneObject> self(o);
    if (IsLive(o)) RefreshBehaviours(o);
    if (!self) return;
    // The children as they stand now: a callback may add, move or destroy some.
    ScratchLevel<std::vector<Ref<SceneObject>>> level{activeScratch};
    for (Transform* c : o->m_transform->m_children) activeScratch.emplace_back(c->sceneObject());
    const size_t end = activeScratch.size();
    // A child that was destroyed or moved elsewhere by a callback is skipped. The others work out
    // their state from the parent as it is now, even if a callback switched it back.
    for (size_t i = level.base; i < end; ++i)
        if (SceneObject* c = activeScratch[i].get(); c && c->m_transform->m_parent == o->m_transform) UpdateActive(c);
}

void World::RefreshBehaviours(SceneObject* o) {
    ForBehavioursOf(behaviourScratch, o, [&](Behaviour* b) {
        if (b->m_owner == o) RefreshBehaviour(b);
    });
}

// Brings one behaviour in line with its object: Awake once, on the first time the object is
// active, then OnEnable or OnDisable when the wanted state differs from m_active. A disabled
// behaviour on an active object gets Awake but no OnEnable.
void World::RefreshBehaviour(Behaviour* b) {
    SceneObject* o = b->m_owner;
    if (!IsLive(o)) return;
    if (o->m_activeInHierarchy && !b->m_awoken) {
        b->m_awoken = true;
        Ref<Behaviour> self(b);
        Guard(b, "Awake", [&] { Access::Awake(b); });
        if (!self || !IsLive(o)) return;
    }
    // Worked out after Awake, which may have disabled the behaviour or deactivated the object.
    bool want = o->m_activeInHierarchy && b->m_enabled;
    if (want && !b->m_active) {
        b->m_active = true;
        AddToList(b);
        // m_startQueued keeps a behaviour that is switched off and on again before its start from
        // being queued twice.
        if (!b->m_started && !b->m_startQueued) {
            b->m_startQueued = true;
            startQueue.emplace_back(b);
        }
        Guard(b, "OnEnable", [&] { Access::OnEnable(b); });
    } else if (!want && b->m_active) {
        b->m_active = false;
        RemoveFromList(b);
        // Routines stop when the object goes inactive; disabling only the behaviour leaves them
        // running.
        if (!o->m_activeInHierarchy) StopRoutinesOf(b);
        Guard(b, "OnDisable", [&] { Access::OnDisable(b); });
    }
}

// The order is stored on the behaviour, as RemoveFromList needs it to find the same list again.
void World::AddToList(Behaviour* b) {
    b->m_listOrder = b->GetType().executionOrder;
    auto& list = behaviours[b->m_listOrder];
    b->m_listIndex = static_cast<int>(list.size());
    list.push_back(b);
}

// Leaves a null hole instead of erasing, so the indexes of the other behaviours stay right and a
// loop over the list is not upset. The index of -1 makes a second call do nothing.
void World::RemoveFromList(Behaviour* b) {
    if (b->m_listIndex < 0) return;
    auto& list = behaviours[b->m_listOrder];
    list[b->m_listIndex] = nullptr;
    b->m_listIndex = -1;
    ++behaviourHoles;
}

std::vector<Ref<Behaviour>> World::Snapshot(bool startedOnly) {
    size_t total = 0;
    for (auto& [order, list] : behaviours) total += list.size();
    // Packs the lists only when there are over 64 holes and they fill more than half of all slots:
    // 70 holes in 100 slots are packed, 70 in 200 are not. The remaining behaviours keep their
    // order and get new indexes.
    if (behaviourHoles > 64 && behaviourHoles * 2 > total) {
        for (auto& [order, list] : behaviours) {
            size_t n = 0;
            for (Behaviour* b : list)
                if (b) {
                    b->m_listIndex = static_cast<int>(n);
                    list[n++] = b;
                }
            list.resize(n);
        }
        behaviourHoles = 0;
    }
    std::vector<Ref<Behaviour>> out;
    out.reserve(total);
    for (auto& [order, list] : behaviours)
        for (Behaviour* b : list)
            if (b && (!startedOnly || b->m_started)) out.emplace_back(b);
    return out;
}

// Runs one batch. The queue is swapped out first, so what a Start adds goes into the fresh queue
// and is not touched here.
void World::RunStarts() {
    while (!startQueue.empty()) {
        std::vector<Ref<Behaviour>> batch;
        batch.swap(startQueue);
        for (auto& r : batch) {
            Behaviour* b = r.get();
            if (!b) continue;
            // Cleared before the check below, so a behaviour that is inactive at its turn can be
            // queued again by its next enable.
            b->m_startQueued = false;
            if (b->m_started || !b->m_active) continue;
            b->m_started = true;
            Guard(b, "Start", [&] { Access::Start(b); });
        }
        // Behaviours enabled by a Start wait for the next start point.
        break;
    }
}

// Works in phases over the whole tree: mark, OnDisable for all, OnDestroy for all, then unlink and
// free. No OnDestroy of this tree runs from here before the OnDisable pass is over.
void World::DestroyObjectNow(SceneObject* o) {
    if (o->m_destroying) return;
    if (o->m_prototype) {
        Debug::LogError("Cannot destroy \"" + o->name() + "\": it belongs to a template");
        return;
    }
    Ref<SceneObject> self(o);
    // The callbacks may destroy other objects, which use the scratch above this call's part (and may
    // grow it, so it is read by index).
    ScratchLevel<std::vector<Ref<SceneObject>>> list{destroyScratch};
    o->VisitPreOrder(true, [&](const SceneObject* x) {
        destroyScratch.emplace_back(const_cast<SceneObject*>(x));
        return true;
    });
    const size_t listEnd = destroyScratch.size();
    // Marked before the first callback, so a callback that asks to destroy any object of this tree
    // returns at once.
    for (size_t i = list.base; i < listEnd; ++i) destroyScratch[i]->m_destroying = true;
    for (size_t i = list.base; i < listEnd; ++i) {
        SceneObject* x = destroyScratch[i].get();
        if (!x) continue;
        ForBehavioursOf(behaviourScratch, x, [&](Behaviour* b) {
            if (!b->m_active) return;
            b->m_active = false;
            RemoveFromList(b);
            Guard(b, "OnDisable", [&] { Access::OnDisable(b); });
        });
    }
    for (size_t i = list.base; i < listEnd; ++i) {
        SceneObject* x = destroyScratch[i].get();
        if (!x) continue;
        ForBehavioursOf(behaviourScratch, x, [&](Behaviour* b) {
            // A behaviour that never woke gets no OnDestroy, and m_destroyCalled holds it to one
            // call even when an outer destroy covers the same object.
            if (!b->m_awoken || b->m_destroyCalled) return;
            b->m_destroyCalled = true;
            Guard(b, "OnDestroy", [&] { Access::OnDestroy(b); });
        });
    }
    // A callback may have destroyed a parent of this object, which frees this tree as well.
    if (!self) return;
    // Collect again: callbacks may have added children.
    ScratchLevel<std::vector<SceneObject*>> doomed{doomedScratch};
    o->VisitPreOrder(true, [&](const SceneObject* x) {
        doomedScratch.push_back(const_cast<SceneObject*>(x));
        return true;
    });
    const size_t doomedEnd = doomedScratch.size();
    for (size_t i = doomed.base; i < doomedEnd; ++i) {
        SceneObject* x = doomedScratch[i];
        x->m_destroying = true;
        for (auto& c : x->m_components)
            if (auto* b = HeldCast<Behaviour>(c.get())) {
                // The lists hold raw pointers, so a behaviour that is active again or was added by
                // a callback must leave them before it is freed. It gets no callback at this
                // point.
                if (b->m_active) RemoveFromList(b);
                b->m_active = false;
                StopRoutinesOf(b);
            }
    }
    if (Transform* p = o->m_transform->m_parent) {
        auto& s = p->m_children;
        s.erase(std::find(s.begin(), s.end(), o->m_transform));
        o->m_transform->m_parent = nullptr;
        ++RectEpoch();
    } else {
        RemoveRoot(o);
    }
    // Backwards through the pre-order list, so children are freed before their parents: A, B, C, D
    // goes as D, C, B, A.
    for (size_t i = doomedEnd; i > doomed.base; --i) DropObject(doomedScratch[i - 1]);
}

void World::DestroyComponentNow(Component* c) {
    if (HeldCast<Transform>(c)) {
        Debug::LogError("A transform cannot be destroyed; destroy its object instead");
        return;
    }
    SceneObject* owner = c->m_owner;
    // OnDisable or OnDestroy may destroy the component or its owner, so both are checked before
    // each further use.
    Ref<Component> self(c);
    Ref<SceneObject> ownerRef(owner);
    if (auto* b = HeldCast<Behaviour>(c)) {
        if (b->m_active) {
            b->m_active = false;
            RemoveFromList(b);
            Guard(b, "OnDisable", [&] { Access::OnDisable(b); });
        }
        if (self && b->m_awoken && !b->m_destroyCalled) {
            b->m_destroyCalled = true;
            Guard(b, "OnDestroy", [&] { Access::OnDestroy(b); });
        }
        if (self) StopRoutinesOf(b);
    }
    if (!self || !ownerRef) return;
    auto& list = owner->m_components;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == c) {
            // Taken out of the list before it is freed, so its destructor runs with the owner's
            // component list already whole.
            std::unique_ptr<Component> keep = std::move(*it);
            list.erase(it);
            keep.reset();
            return;
        }
}

void World::ProcessDestroyQueue() {
    for (size_t i = 0; i < delayedDestroy.size();) {
        if (delayedDestroy[i].due <= time) {
            if (Object* obj = delayedDestroy[i].object.get()) {
                if (auto* so = dynamic_cast<SceneObject*>(obj)) so->m_pendingDestroy = true;
                destroyQueue.push_back(delayedDestroy[i].object);
            }
            // The next entry moves into slot i, so i stays. At time 3, dues of 1, 5 and 2 queue
            // the first and the third and keep the second.
            delayedDestroy.erase(delayedDestroy.begin() + i);
        } else {
            ++i;
        }
    }
    // Callbacks may queue more objects, which form the next batch. After 64 batches the rest stays
    // queued for the next call, so objects that keep queuing others cannot hold up the caller
    // forever.
    for (int guard = 0; !destroyQueue.empty() && guard < 64; ++guard) {
        std::vector<Ref<Object>> batch;
        batch.swap(destroyQueue);
        for (auto& r : batch) {
            Object* obj = r.get();
            if (!obj) continue;
            if (auto* o = dynamic_cast<SceneObject*>(obj)) DestroyObjectNow(o);
            else if (auto* c = dynamic_cast<Component*>(obj)) DestroyComponentNow(c);
            else DestroyAssetObject(obj, false);
        }
    }
}

// The tree is listed before any callback runs, and each object is checked again at its turn.
// Behaviours already awake and enabled are left alone by RefreshBehaviour.
void World::WakeTree(SceneObject* root) {
    std::vector<Ref<SceneObject>> list;
    root->VisitPreOrder(false, [&](const SceneObject* x) {
        list.emplace_back(const_cast<SceneObject*>(x));
        return true;
    });
    for (auto& x : list)
        if (x && IsLive(x) && x->m_activeInHierarchy) RefreshBehaviours(x);
}

// Puts the parents' names in front, giving for example "top/middle/leaf".
std::string ObjectPath(const SceneObject* o) {
    std::string path = o->name();
    for (Transform* p = o->transform()->parent(); p; p = p->parent()) path = p->sceneObject()->name() + "/" + path;
    return path;
}

// A null e stands for something thrown that is not a std::exception. typeid(*e) gives the thrown
// type, so std::runtime_error("boom") reads "std::runtime_error: boom". The object path is added
// only for a scene object or a component that has one.
void ReportException(const Object* target, const char* phase, const std::exception* e) {
    std::string type = e ? Demangle(typeid(*e).name()) : "unknown exception";
    std::string message = e ? type + ": " + e->what() : type;
    std::string where = "  at ";
    if (target) {
        where += Demangle(typeid(*target).name());
        where += ".";
        where += phase;
        const SceneObject* o = dynamic_cast<const SceneObject*>(target);
        if (!o)
            if (auto* c = dynamic_cast<const Component*>(target)) o = c->sceneObject();
        if (o) where += " (object \"" + ObjectPath(o) + "\")";
    } else {
        where += phase;
    }
    Debug::LogException(message, where);
}

}  // namespace Engine::detail
