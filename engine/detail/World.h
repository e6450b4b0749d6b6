#pragma once

// Engine-internal state of the object world, the loop and the routines. Not for game code.

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/AsyncOperation.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace Engine::detail {

struct RoutineState {
    uint64_t id = 0;
    Routine::Handle handle;
    Ref<Behaviour> host;
    const Behaviour* hostPtr = nullptr;
    RoutineWait wait;
    int waitFrame = 0;
    double waitUntil = 0;
    bool running = false;
    bool finished = false;
};

struct InvokeEntry {
    Ref<Behaviour> host;
    const Behaviour* hostPtr = nullptr;
    std::string name;
    std::function<void()> fn;
    double due = 0;
    double interval = 0;
    bool repeat = false;
    bool cancelled = false;
};

struct AsyncEntry {
    AsyncOperation* op = nullptr;
    int startFrame = 0;
    int dueFrame = 0;
    std::function<void(AsyncOperation*)> work;
    bool cancelled = false;
    bool held = false;
    bool firing = false;
};

struct NativeMessage {
    std::string object, method, text;
};

struct World {
    World();
    ~World();
    void Teardown();

    std::unique_ptr<IClock> clock;

    // Time.
    double time = 0, deltaTime = 0, fixedTime = 0, fixedDeltaTime = 0.02;
    double unscaledTime = 0, unscaledDeltaTime = 0, timeScale = 1, maximumDeltaTime = 1.0 / 3.0;
    double accumulator = 0;
    int frameCount = 0;
    bool inFixedStep = false;
    bool inFrame = false;
    bool paused = false;
    bool focused = true;

    // Objects and scenes.
    // Every adopted object; each knows its place, so adopting and dropping one costs a constant.
    std::vector<std::unique_ptr<SceneObject>> objects;
    std::vector<std::unique_ptr<Scene>> scenes;
    Scene* activeScene = nullptr;
    Scene* keptScene = nullptr;
    std::map<int, std::vector<Behaviour*>> behaviours;  // by execution order, in enable order
    size_t behaviourHoles = 0;
    std::vector<Ref<Behaviour>> startQueue;
    // Stacks the activation walk keeps its snapshots on: each level pushes its own and pops them again,
    // so a window's activation allocates nothing per object.
    std::vector<Ref<SceneObject>> activeScratch;
    std::vector<Ref<Behaviour>> behaviourScratch;
    std::vector<Ref<SceneObject>> destroyScratch;
    std::vector<SceneObject*> doomedScratch;
    std::vector<Ref<Object>> destroyQueue;
    struct DelayedDestroy {
        Ref<Object> object;
        double due;
    };
    std::vector<DelayedDestroy> delayedDestroy;
    std::string pendingScene;
    bool hasPendingScene = false;
    std::vector<AsyncOperation*> pendingSceneOps;

    // Routines, delayed calls, asynchronous work, messages.
    std::vector<std::unique_ptr<RoutineState>> routines;
    std::unordered_map<uint64_t, RoutineState*> routineById;
    uint64_t nextRoutineId = 1;
    std::vector<std::unique_ptr<InvokeEntry>> invokes;
    std::vector<AsyncEntry> async;
    int asyncLatency = 1;
    bool asyncHold = false;
    std::mutex messageMutex;
    std::vector<NativeMessage> messages;
    struct Hook {
        uint64_t token;
        int stage;
        std::function<void()> fn;
    };
    std::vector<Hook> hooks;
    uint64_t nextHookToken = 1;

    // Object world operations.
    static bool IsLive(const SceneObject* o) { return o->m_scene && !o->m_building && !o->m_prototype && !o->m_destroying; }
    SceneObject* NewObject(std::string name, Scene* scene);  // a live root in scene (or a loose object)
    std::unique_ptr<SceneObject> NewLooseObject(std::string name);
    std::unique_ptr<SceneObject> NewLooseObject(std::string name, std::unique_ptr<Transform> transform, size_t components);
    void Adopt(std::unique_ptr<SceneObject> object);
    // Deletes an adopted object (nothing else of the world is touched); one not adopted is left alone.
    void DropObject(SceneObject* o);
    void UpdateActive(SceneObject* o);
    void RefreshBehaviours(SceneObject* o);
    void RefreshBehaviour(Behaviour* b);
    void AddToList(Behaviour* b);
    void RemoveFromList(Behaviour* b);
    std::vector<Ref<Behaviour>> Snapshot(bool startedOnly);
    void RunStarts();
    void DestroyObjectNow(SceneObject* o);
    void DestroyComponentNow(Component* c);
    void ProcessDestroyQueue();
    void SetScene(SceneObject* o, Scene* scene);  // subtree
    void RemoveRoot(SceneObject* o);
    void AddRoot(SceneObject* o, Scene* scene, int index = -1);
    void WakeTree(SceneObject* root);  // after building: no callbacks were made yet
};

World& W();
bool HasWorld();
void CreateWorld();
void DestroyWorld();

// Runs fn inside the callback boundary: an exception is logged with its phase and the loop goes on.
void ReportException(const Object* target, const char* phase, const std::exception* e);
template <class F>
bool Guard(const Object* target, const char* phase, F&& fn) {
    // The callback may destroy its own target: report through a handle.
    Ref<Object> ref(const_cast<Object*>(target));
    try {
        fn();
        return true;
    } catch (const std::exception& e) {
        ReportException(ref.get(), phase, &e);
    } catch (...) {
        ReportException(ref.get(), phase, nullptr);
    }
    return false;
}

std::string ObjectPath(const SceneObject* o);

// Friend access to protected callbacks.
struct Access {
    static void Awake(Behaviour* b) { b->Awake(); }
    static void OnEnable(Behaviour* b) { b->OnEnable(); }
    static void Start(Behaviour* b) { b->Start(); }
    static void FixedUpdate(Behaviour* b) { b->FixedUpdate(); }
    static void Update(Behaviour* b) { b->Update(); }
    static void LateUpdate(Behaviour* b) { b->LateUpdate(); }
    static void OnDisable(Behaviour* b) { b->OnDisable(); }
    static void OnDestroy(Behaviour* b) { b->OnDestroy(); }
    static void OnApplicationPause(Behaviour* b, bool v) { b->OnApplicationPause(v); }
    static void OnApplicationFocus(Behaviour* b, bool v) { b->OnApplicationFocus(v); }
    static bool Started(const Behaviour* b) { return b->m_started; }
    static CreateKey Key() { return {}; }
    static std::vector<std::unique_ptr<Component>>& Components(SceneObject* o) { return o->m_components; }
    static void SetPrototype(SceneObject* o, bool v) { o->m_prototype = v; }
    static void SetBuilding(SceneObject* o, bool v) { o->m_building = v; }
    static void SetActiveSelfRaw(SceneObject* o, bool v) { o->m_activeSelf = v; }
    static void SetActiveInHierarchyRaw(SceneObject* o, bool v) { o->m_activeInHierarchy = v; }
    static void SetTransform(SceneObject* o, Transform* t) { o->m_transform = t; }
    static std::vector<Transform*>& Children(Transform* t) { return t->m_children; }
    static Transform*& Parent(Transform* t) { return t->m_parent; }
    static void SetOwner(Component* c, SceneObject* o) { c->m_owner = o; }
};

}  // namespace Engine::detail
