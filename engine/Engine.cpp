/*
 * Starts and stops the engine, runs its frames and keeps its time and delayed calls. Initialize
 * creates the World and then resets each subsystem; Tick moves that World on by one frame in a
 * fixed order of stages; RunMainLoop calls Tick until the application is asked to quit. Nearly
 * everything here works on the one World returned by W(), so it must exist first. Callbacks may
 * change the lists being worked through, which is why the code takes snapshots, copies or a count
 * before calling out.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/Application.h"
#include "engine/EngineGeneration.h"
#include "engine/FramePacer.h"
#include "engine/FrameHooks.h"
#include "engine/Time.h"
#include "engine/WebRequest.h"
#include "engine/detail/World.h"

namespace Engine {

namespace detail {
ProjectSettings LoadProjectSettings(const std::filesystem::path& path);
void ResetApplication(const EngineConfig& config, ProjectSettings settings);
void StopApplication();
void ResetFiles(const std::filesystem::path& runRoot, std::vector<std::filesystem::path> readRoots);
void ResetRandom(uint32_t seed);
void ResetResources(const std::filesystem::path& folder);
void ResetBundles();
void ResetWeb(std::unique_ptr<IWebTransport> transport, std::string caFile);
void ShutdownWeb();
void PumpWeb();
// Spends up to the given time moving web transfers on; false when none is under way.
bool IdleWeb(int maxMilliseconds);
void ResetPrefs();
void ResetScenes();
void ResetMedia();
void ClearMedia();
void ResetUi();
void ShutdownUi();
void ResetRender(const std::filesystem::path& fontFile);
}  // namespace detail

using detail::Access;
using detail::W;
using detail::World;

namespace {

bool g_initialized = false;
uint64_t g_generation = 0;

// Works on a snapshot, so behaviours may be created or destroyed during the calls. Each one is
// checked again just before its turn, because an earlier call may have destroyed or disabled it.
template <class F>
void ForActive(const char* phase, bool startedOnly, F&& call) {
    World& w = W();
    for (auto& r : w.Snapshot(startedOnly)) {
        Behaviour* b = r.get();
        if (!b || !b->isActiveAndEnabled()) continue;
        detail::Guard(b, phase, [&] { call(b); });
    }
}

void DeliverNativeMessages() {
    World& w = W();
    std::vector<detail::NativeMessage> batch;
    {
        std::lock_guard<std::mutex> lock(w.messageMutex);
        // Emptying the queue under the lock lets handlers run without it. A handler may therefore
        // send a message itself; that one is delivered in the next frame.
        batch.swap(w.messages);
    }
    for (auto& m : batch) {
        SceneObject* target = SceneObject::Find(m.object);
        const SceneObject::MessageHandler* handler = target ? target->FindMessageHandler(m.method) : nullptr;
        if (!handler) {
            Debug::LogWarning("Native message " + m.object + "." + m.method + " has no receiver");
            continue;
        }
        // The handler runs from a copy, so it can replace its own registration or destroy its
        // target without pulling away the function being run.
        SceneObject::MessageHandler copy = *handler;
        detail::Guard(target, m.method.c_str(), [&] { copy(m.text); });
    }
}

void RunInvokes() {
    World& w = W();
    // The count is fixed before the loop, so a call scheduled by a callback waits for the next
    // run, even with no delay. Indexes are used because such an addition may reallocate the
    // vector.
    size_t count = w.invokes.size();
    for (size_t i = 0; i < count; ++i) {
        detail::InvokeEntry* e = w.invokes[i].get();
        if (e->cancelled) continue;
        if (!e->host) {
            e->cancelled = true;
            continue;
        }
        if (e->due > w.time) continue;
        auto fn = e->fn;
        // The next due time follows from the last one, not from the current time, so a repeat does
        // not drift: due at 1.0 with interval 0.5 and run at 1.02, it is next due at 1.5. It runs
        // at most once per frame, and a zero interval is raised to 1e-4.
        if (e->repeat) e->due += std::max(e->interval, 1e-4);
        else e->cancelled = true;
        detail::Guard(e->host.get(), "Invoke", fn);
    }
    auto& list = w.invokes;
    // Erased only after the loop, so the indexes stay valid while callbacks run.
    list.erase(std::remove_if(list.begin(), list.end(), [](auto& e) { return e->cancelled; }), list.end());
}

void RunHooks(int stage) {
    World& w = W();
    // Hooks can be added or removed by a hook because the functions are copied first. One removed
    // by an earlier hook of the same stage still runs this time.
    std::vector<std::function<void()>> fns;
    for (auto& h : w.hooks)
        if (h.stage == stage) fns.push_back(h.fn);
    for (auto& fn : fns) detail::Guard(nullptr, "frame hook", fn);
}

}  // namespace

namespace detail {
void ApplyPendingSceneLoad();
}

void Initialize(EngineConfig config) {
    // HasWorld also catches a World left without the flag being set. The new World must come
    // before the rest, since the following steps store their state in it.
    if (g_initialized || detail::HasWorld()) Shutdown();
    detail::CreateWorld();
    World& w = W();
    if (config.clock) w.clock = std::move(config.clock);
    Debug::SetMainThread();
    std::error_code ec;
    std::filesystem::path root = std::filesystem::absolute(config.runRoot).lexically_normal();
    std::filesystem::create_directories(root / "persistent", ec);
    std::filesystem::create_directories(root / "cache", ec);
    ProjectSettings settings = detail::LoadProjectSettings(config.projectSettings);
    // A missing or negative step falls back to 0.02, which is 50 steps a second.
    w.fixedDeltaTime = settings.fixedDeltaTime > 0 ? settings.fixedDeltaTime : 0.02;
    // Zero in the config means that the project settings choose the seed.
    uint32_t seed = config.randomSeed ? config.randomSeed : settings.randomSeed;
    detail::ResetApplication(config, settings);
    // The data path is read after ResetApplication, so that it belongs to the new configuration.
    std::vector<std::filesystem::path> readRoots{std::filesystem::path(Application::dataPath())};
    if (!config.resourcesFolder.empty()) readRoots.push_back(std::filesystem::absolute(config.resourcesFolder));
    detail::ResetFiles(root, readRoots);
    if (config.writeLogFile) Debug::OpenLogFile(config.logFile.empty() ? root / "log.txt" : config.logFile);
    detail::ResetRandom(seed);
    detail::ResetResources(config.resourcesFolder);
    detail::ResetBundles();
    detail::ResetWeb(std::move(config.webTransport), config.caFile);
    detail::ResetPrefs();
    detail::ResetScenes();
    // Media first: its input latch feeds the UI's event system within the same input stage.
    detail::ResetMedia();
    detail::ResetUi();
    detail::ResetRender(config.fontFile);
    g_initialized = true;
    // Grows with each start and is left alone by Shutdown, so a saved value tells whether the
    // engine has been started again since.
    ++g_generation;
}

void Shutdown() {
    // The World goes first, while the subsystems below are still up. The log file is closed near
    // the end, so lines written during the teardown still reach it.
    detail::DestroyWorld();
    detail::ClearMedia();
    detail::ShutdownUi();
    detail::ShutdownWeb();
    detail::ResetBundles();
    detail::ResetResources({});
    detail::StopApplication();
    Debug::CloseLogFile();
    g_initialized = false;
}

bool IsInitialized() { return g_initialized; }

uint64_t Generation() { return g_generation; }

IClock& GetClock() { return *W().clock; }

void Tick(float realDelta) {
    World& w = W();
    w.inFrame = true;
    // 1. Clock.
    double unscaled = std::clamp<double>(realDelta, 0.0, w.maximumDeltaTime);
    // The unscaled time is clamped too: after a long stall it moves by maximumDeltaTime only and
    // falls behind the real clock. The clamp also bounds how many fixed steps one frame has to
    // make up.
    w.unscaledDeltaTime = unscaled;
    w.unscaledTime += unscaled;
    double scaled = unscaled * w.timeScale;
    w.deltaTime = scaled;
    w.time += scaled;
    // 2. Messages, asynchronous work and transfers.
    Debug::DeliverPending();
    DeliverNativeMessages();
    detail::PumpWeb();
    detail::RunDueAsync();
    // 3. Fixed steps, all before the update.
    w.accumulator += scaled;
    // A small tolerance, so frames written in float still make whole steps.
    while (w.fixedDeltaTime > 0 && w.accumulator + w.fixedDeltaTime * 1e-4 >= w.fixedDeltaTime) {
        // The remainder carries over to later frames: with a step of 0.02, a frame of 0.05 runs
        // two steps and keeps 0.01, and the next such frame runs three. The tolerance can leave it
        // slightly below zero, which the next frame evens out.
        w.accumulator -= w.fixedDeltaTime;
        w.fixedTime += w.fixedDeltaTime;
        // While this is set, Time::time and Time::deltaTime answer with the fixed values.
        w.inFixedStep = true;
        // Repeated for each step, so a behaviour created in one step can be started before the
        // next step's FixedUpdate.
        w.RunStarts();
        ForActive("FixedUpdate", true, [](Behaviour* b) { Access::FixedUpdate(b); });
        detail::ResumeRoutines(detail::WaitKind::FixedStep);
        w.inFixedStep = false;
    }
    // 4. Input.
    RunHooks(static_cast<int>(FrameStage::Input));
    // 5. Update.
    w.RunStarts();
    ForActive("Update", true, [](Behaviour* b) { Access::Update(b); });
    // 6. Routines, then delayed calls.
    detail::ResumeRoutines(detail::WaitKind::NextFrame);
    RunInvokes();
    // 7. Animation.
    RunHooks(static_cast<int>(FrameStage::Animation));
    // 8. Late update.
    ForActive("LateUpdate", true, [](Behaviour* b) { Access::LateUpdate(b); });
    // 9. Canvases.
    RunHooks(static_cast<int>(FrameStage::Canvas));
    // 10. End of frame.
    detail::ResumeRoutines(detail::WaitKind::EndOfFrame);
    // The queue is worked off after the last stage, so objects destroyed during the frame stay
    // allocated through its stages. A pending scene load follows, and so never falls between two
    // stages of a frame.
    w.ProcessDestroyQueue();
    detail::ApplyPendingSceneLoad();
    ++w.frameCount;
    w.inFrame = false;
}

void SetPaused(bool paused) {
    World& w = W();
    // Set before the callbacks, so IsPaused already gives the new state inside them. The false
    // below includes behaviours that have not started yet.
    w.paused = paused;
    ForActive("OnApplicationPause", false, [paused](Behaviour* b) { Access::OnApplicationPause(b, paused); });
}

void SetFocus(bool focused) {
    World& w = W();
    w.focused = focused;
    ForActive("OnApplicationFocus", false, [focused](Behaviour* b) { Access::OnApplicationFocus(b, focused); });
}

bool IsPaused() { return W().paused; }

namespace {
double FramePeriod() {
    const int fps = Application::targetFrameRate();
    return 1.0 / (fps > 0 ? fps : 60);
}
}  // namespace

int RunMainLoop(FrameTime frameTime) {
    IClock& clock = GetClock();
    double last = clock.Now();
    FramePacer pacer;
    pacer.Restart(last);
    bool wasPaused = false;
    while (!Application::quitRequested()) {
        if (W().paused) {
            // No Tick runs while paused, so messages and transfers wait as well; the quit request
            // is still looked at about every 50 ms.
            wasPaused = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            continue;
        }
        double now = clock.Now();
        double delta = now - last;
        // The variable last still dates from before the pause, so without this limit the first
        // frame would count the whole pause.
        if (wasPaused) {
            delta = std::min(delta, 1.0 / 60.0);  // no catch-up for the paused time
            pacer.Restart(now);
        }
        wasPaused = false;
        last = now;
        // In Fixed mode each frame advances by the target period, whatever time really passed.
        Tick(static_cast<float>(frameTime == FrameTime::Fixed ? FramePeriod() : delta));
        const double wait = pacer.AfterFrame(clock.Now(), FramePeriod());
        if (wait <= 0) continue;
        // The frame's spare time reads answers as they come: a request on loopback then takes a
        // frame or two, not one frame per step of its exchange. It still completes at a frame.
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(wait);
        // IdleWeb may return before its time is up, so the time left is worked out anew on each
        // pass. A wait of 12.5 ms asks for at most 12 ms first; with no transfer under way, the
        // thread sleeps through the rest.
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
            // Under a millisecond left (the wait takes whole ones): sleep to the due time itself.
            if (left.count() <= 0 || !detail::IdleWeb(static_cast<int>(left.count()))) {
                std::this_thread::sleep_until(until);
                break;
            }
        }
    }
    return 0;
}

void SendNativeMessage(std::string object, std::string method, std::string text) {
    World& w = W();
    // The mutex is what allows a call from another thread. The target is looked up by name only at
    // delivery, so it need not exist yet.
    std::lock_guard<std::mutex> lock(w.messageMutex);
    w.messages.push_back({std::move(object), std::move(method), std::move(text)});
}

uint64_t AddFrameHook(FrameStage stage, std::function<void()> fn) {
    World& w = W();
    uint64_t token = w.nextHookToken++;
    // Hooks run in the order they were added. This list has no lock, unlike the message queue.
    w.hooks.push_back({token, static_cast<int>(stage), std::move(fn)});
    return token;
}

void RemoveFrameHook(uint64_t token) {
    // Lets an owner that outlives the World drop its token without harm.
    if (!detail::HasWorld()) return;
    auto& hooks = W().hooks;
    hooks.erase(std::remove_if(hooks.begin(), hooks.end(), [token](auto& h) { return h.token == token; }), hooks.end());
}

void RunFrameStage(FrameStage stage) { RunHooks(static_cast<int>(stage)); }

// ---- Time ----

float Time::time() { return static_cast<float>(timeAsDouble()); }
double Time::timeAsDouble() { return W().inFixedStep ? W().fixedTime : W().time; }
float Time::deltaTime() { return static_cast<float>(W().inFixedStep ? W().fixedDeltaTime : W().deltaTime); }
float Time::fixedTime() { return static_cast<float>(W().fixedTime); }
float Time::fixedDeltaTime() { return static_cast<float>(W().fixedDeltaTime); }
void Time::SetFixedDeltaTime(float seconds) {
    // Zero and negative values are ignored, as the loop in Tick needs a positive step.
    if (seconds > 0) W().fixedDeltaTime = seconds;
}
float Time::unscaledTime() { return static_cast<float>(W().unscaledTime); }
float Time::unscaledDeltaTime() { return static_cast<float>(W().unscaledDeltaTime); }
// Read from the clock itself, so it moves on within a frame and is neither clamped nor scaled.
float Time::realtimeSinceStartup() { return static_cast<float>(W().clock->Now()); }
double Time::realtimeSinceStartupAsDouble() { return W().clock->Now(); }
float Time::timeScale() { return static_cast<float>(W().timeScale); }
void Time::SetTimeScale(float scale) { W().timeScale = scale > 0 ? scale : 0; }
int Time::frameCount() { return W().frameCount; }
float Time::maximumDeltaTime() { return static_cast<float>(W().maximumDeltaTime); }
void Time::SetMaximumDeltaTime(float seconds) {
    if (seconds > 0) W().maximumDeltaTime = seconds;
}
bool Time::inFixedTimeStep() { return W().inFixedStep; }

// ---- Delayed calls ----

void Behaviour::Invoke(std::string name, std::function<void()> fn, float delay) {
    auto e = std::make_unique<detail::InvokeEntry>();
    e->host = Ref<Behaviour>(this);
    // The raw pointer identifies the owner and the Ref tells whether it is still alive. The
    // methods below need both, so a new behaviour at a destroyed one's address does not match the
    // old entries.
    e->hostPtr = this;
    e->name = std::move(name);
    e->fn = std::move(fn);
    // Due times are in scaled time, so a time scale of zero holds the calls back. A call without
    // delay made in Update still runs in the same frame, as RunInvokes comes later.
    e->due = W().time + std::max(0.0f, delay);
    W().invokes.push_back(std::move(e));
}

void Behaviour::InvokeRepeating(std::string name, std::function<void()> fn, float delay, float interval) {
    Invoke(std::move(name), std::move(fn), delay);
    // Relies on Invoke having just appended its entry at the back.
    W().invokes.back()->repeat = true;
    W().invokes.back()->interval = interval;
}

void Behaviour::CancelInvoke() {
    // Entries are only marked here, which lets a callback cancel while RunInvokes is going through
    // the list.
    for (auto& e : W().invokes)
        if (e->hostPtr == this && e->host) e->cancelled = true;
}

void Behaviour::CancelInvoke(std::string_view name) {
    for (auto& e : W().invokes)
        if (e->hostPtr == this && e->host && e->name == name) e->cancelled = true;
}

bool Behaviour::IsInvoking() const {
    // A single call is marked cancelled before its function runs, so inside that function it no
    // longer counts; a repeating one still does.
    for (auto& e : W().invokes)
        if (e->hostPtr == this && e->host && !e->cancelled) return true;
    return false;
}

bool Behaviour::IsInvoking(std::string_view name) const {
    for (auto& e : W().invokes)
        if (e->hostPtr == this && e->host && !e->cancelled && e->name == name) return true;
    return false;
}

}  // namespace Engine
