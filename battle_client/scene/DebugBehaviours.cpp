/*
 * Gives debugging code its scene behaviours: mirrors of component records, relays for animation,
 * gizmo and trigger callbacks, and a frame-rate and memory panel. The relays store pairs of owner
 * address and handler; the address is the key for removal, and a call runs over a copy of the
 * list. The panel counts frames in Update, turns them into text in Sample and hands that text out
 * through OnGUI. Register makes the behaviour types known to the engine by name.
 */
#include "battle_client/scene/DebugBehaviours.h"

#include <algorithm>
#include <cstdio>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "battle/frame/BattleDebugerCheck.h"
#include "battle_client/scene/MapMask.h"
#include "core/app/GameCoreConfig.h"
#include "core/services/DPlatform.h"
#include "engine/Application.h"
#include "engine/Fields.h"
#include "engine/Time.h"
#include "platform/webgl/WebGLHelper.h"
#include "startup/resource/DResources.h"

namespace WukGame {

// The reference points into m_cmptInfo, so a later append may invalidate it. UpdateData finishes
// with one record before it asks for the next.
VisualEntityCmptDebugInfo& EntityDebugerBehaviour::AddDebugCmpt(const std::string& name) {
    for (VisualEntityCmptDebugInfo& info : m_cmptInfo) {
        if (info.m_name == name) return info;
    }
    m_cmptInfo.push_back({name, {}});
    return m_cmptInfo.back();
}

void EntityDebugerBehaviour::UpdateData(BattleCore::EntityDebuger& debuger) {
    for (const BattleCore::EntityCmptDebugInfo& cmpt : debuger.Infos()) {
        VisualEntityCmptDebugInfo& mirror = AddDebugCmpt(cmpt.m_name);
        // Refilled from empty, so keys that the debugger has dropped disappear here too.
        mirror.m_info.clear();
        for (const BattleCore::EntityCmptDebugKeyInfo& key : cmpt.m_info) mirror.m_info.push_back({key.m_name, key.val});
    }
    std::erase_if(m_cmptInfo,
                  [&debuger](const VisualEntityCmptDebugInfo& mirror) { return debuger.FindDebugCmpt(mirror.m_name) == nullptr; });
}

}  // namespace WukGame

namespace KyvGame {

void AnimEventBehaviour::AddEventHandle(const void* owner, Handle handle) {
    m_handle.emplace_back(owner, std::move(handle));
    ++m_handleCount;
}

// An owner may have several handlers, and all of them go at once. The count falls by the number
// really erased, which is 0 for an unknown owner.
void AnimEventBehaviour::RemoveEventHandle(const void* owner) {
    const auto before = m_handle.size();
    std::erase_if(m_handle, [owner](const auto& entry) { return entry.first == owner; });
    m_handleCount -= static_cast<int32_t>(before - m_handle.size());
}

void AnimEventBehaviour::OnAnimEventHandle(int32_t eventId) {
    // A snapshot: a handler may remove itself.
    const auto handlers = m_handle;
    // A handler added during the pass first runs on the next event, and one removed by an earlier
    // handler still runs in this pass.
    for (const auto& [owner, handle] : handlers) {
        // Calling an empty std::function would throw, so empty entries are passed over.
        if (handle) handle(eventId);
    }
}

uint64_t FPSBehaviour::HeapBytes() {
#if defined(__GLIBC__)
    // arena is the memory malloc got by growing its heap and hblkhd that in mapped blocks, so the
    // sum also counts freed memory that malloc still holds.
    const struct mallinfo2 info = mallinfo2();
    return static_cast<uint64_t>(info.arena) + static_cast<uint64_t>(info.hblkhd);
#else
    return 0;
#endif
}

int32_t FPSBehaviour::InstantRate(float frameDelta) {
    // The fraction is cut off: 0.016 s gives 62, not 62.5. The threshold keeps a zero delta out of
    // the division and shows 10000 instead.
    return frameDelta > 0.00001f ? static_cast<int32_t>(1.0f / frameDelta) : 10000;
}

void FPSBehaviour::Update() {
    // Unscaled seconds: a pause (time scale 0) would otherwise divide by zero.
    accum += Engine::Time::unscaledDeltaTime();
    ++frames;
    // The wait between samples is in game seconds, as the routine's waits are.
    const float now = Engine::Time::time();
    // A negative value means that no sample was taken yet, so the first Update is due at once.
    if (m_nextSample < 0) m_nextSample = now;
    if (now < m_nextSample) return;
    // With so little time counted the rate would be rough, so the sample waits one more frame. It
    // waits just once: the next due frame samples even if the time is still short.
    if (accum < 0.01f && !m_waitedShortSample) {
        m_waitedShortSample = true;
        return;
    }
    m_waitedShortSample = false;
    Sample();
    m_nextSample = now + frequency;
}

void FPSBehaviour::Sample() {
    // 30 frames over 0.5 s give 60. With no time counted the rate is 0, which also turns the panel
    // red below.
    const float rate = accum > 0 ? static_cast<float>(frames) / accum : 0.0f;
    const int64_t heapMb = static_cast<int64_t>(HeapBytes() / 1048576);
    std::string memory;
    if (WukGame::GameCoreConfig::RunLuaMode) {
        memory = "L" + std::to_string(heapMb) + "-" + std::to_string(WukGame::DResources::GetLuaMemUsed() / 1024) + ":" +
                 (WukGame::DResources::IsLuaGcRunning() ? "True" : "False");
    } else {
        memory = "C" + std::to_string(heapMb);
    }
    std::string bundles;
    const int32_t preload = WebGLMiniGame::DWebGLHelper::GetPreloadResourceCount();
    // Bundle mode takes precedence over WebGL mode; with neither, this part of the text stays
    // empty.
    if (WukGame::DPlatform::IsUseAssetBundle()) {
        bundles = "A(" + std::to_string(WukGame::DResources::GetAllAssetBundleCount()) + "-" + std::to_string(preload) + "-" +
                  std::to_string(WukGame::DResources::GetAssetBundleLoadingStackCount()) + ")";
    } else if (WukGame::DPlatform::IsWebGLMode()) {
        bundles = "P(" + std::to_string(preload) + ")";
    }
    const std::string pools = "GP(" + std::to_string(WukGame::DResources::GetGoPoolObjectCount()) + "-" +
                              std::to_string(WukGame::DResources::GetCacheResourceCount()) + "-" +
                              std::to_string(WukGame::DResources::GetDelayFreeObjectCount()) + "-" +
                              std::to_string(WukGame::DResources::GetFreedDelayCount()) + ")";
    char rateText[64];
    // The clamp keeps the text within the buffer: a float has at most 39 digits before the point,
    // so even with 10 decimals it fits in 64 characters.
    std::snprintf(rateText, sizeof rateText, "%.*f", std::clamp(nbDecimal, 0, 10), static_cast<double>(rate));
    const int quality = Engine::QualitySettings::GetQualityLevel();
    sFPS = std::string(rateText) + "Q(" + std::to_string(quality) + "-" +
           std::to_string(Engine::QualitySettings::vSyncCount()) + "-" + std::to_string(Engine::Application::targetFrameRate()) +
           ")M(" + memory + ")" + bundles + pools + m_customText;
    // Both restart together, since the next rate must divide frames and seconds of the same
    // interval.
    accum = 0;
    frames = 0;
    color = rate > 20 ? Engine::Color(0.5f, 0.5f, 0.5f, 1) : Engine::Color(1, 0, 0, 1);
}

// The part before the slash changes once per sample, the part after it with the frame delta at
// each call.
std::string FPSBehaviour::PanelText() const {
    return sFPS + "/" + std::to_string(InstantRate(Engine::Time::deltaTime()));
}

FPSPanelGui FPSBehaviour::OnGUI(Engine::Vector2 drag) {
    if (!style) style = FPSGuiStyle{};
    // The window gives back its place after the drag; the panel keeps it for the next pass.
    if (allowDrag) {
        // The move comes before the rectangle is copied into gui, so this pass already draws the
        // new place: a drag of (5, -3) takes the window from (10, 10) to (15, 7).
        startRect.x += drag.x;
        startRect.y += drag.y;
    }
    FPSPanelGui gui;
    gui.windowId = 0;
    gui.window = startRect;
    gui.color = color;
    gui.style = *style;
    gui.labelRect = Engine::Rect(0, 0, startRect.width, startRect.height);
    gui.label = PanelText();
    if (allowDrag) {
        gui.dragArea = Engine::Rect(0, 0, static_cast<float>(Engine::Screen::width()), static_cast<float>(Engine::Screen::height()));
    }
    return gui;
}

// The reference is valid until m_cmptInfo next grows or shrinks. SetDebugInfo appends to the
// group's own list, which leaves the group where it is.
ActorCmptDebugInfo& ActorDebugerBehaviour::AddDebugCmpt(const std::string& cmptName) {
    for (ActorCmptDebugInfo& group : m_cmptInfo) {
        if (group.m_name == cmptName) return group;
    }
    m_cmptInfo.push_back({cmptName, {}});
    return m_cmptInfo.back();
}

void ActorDebugerBehaviour::RmvDebugCmpt(const std::string& cmptName) {
    std::erase_if(m_cmptInfo, [&cmptName](const ActorCmptDebugInfo& g) { return g.m_name == cmptName; });
}

// A known key is overwritten in place and keeps its position: setting a=1, b=2, a=3 leaves a=3,
// b=2. The group is made on first use.
void ActorDebugerBehaviour::SetDebugInfo(const std::string& cmptName, const std::string& key, const std::string& val) {
    ActorCmptDebugInfo& group = AddDebugCmpt(cmptName);
    for (ActorCmptDebugKeyInfo& entry : group.m_info) {
        if (entry.m_name == key) {
            entry.val = val;
            return;
        }
    }
    group.m_info.push_back({key, val});
}

void ActorDebugerBehaviour::RemoveGizmo(GizmoList& list, const void* owner) {
    std::erase_if(list, [owner](const auto& entry) { return entry.first == owner; });
}

void ActorDebugerBehaviour::InvokeGizmo(const GizmoList& list) {
    // A snapshot: a handler may remove itself.
    const GizmoList handlers = list;
    for (const auto& [owner, handle] : handlers) {
        if (handle) handle();
    }
}

// Works on one list, so an owner that listens to enter, exit and stay has to be removed from each.
void PhysicsTriggerBehaviour::Remove(List& list, const void* owner) {
    std::erase_if(list, [owner](const auto& entry) { return entry.first == owner; });
}

void PhysicsTriggerBehaviour::Invoke(const List& list, Engine::Object* other) {
    // The copy keeps the loop valid when a handler adds or removes entries, which could move the
    // elements of the original vector.
    const List handlers = list;
    for (const auto& [owner, handle] : handlers) {
        if (handle) handle(other);
    }
}

UIDebugBehaviour* UIDebugBehaviour::AddUIDebug(Engine::SceneObject* obj) {
    if (!obj) return nullptr;
    // Reusing the present behaviour keeps repeated calls from stacking several on one object.
    if (auto* existing = obj->GetComponent<UIDebugBehaviour>()) return existing;
    return obj->AddComponent<UIDebugBehaviour>();
}

void SceneBehaviourTypes::Register() {
    // The initialiser of a static local runs once, on the first call, so further calls register
    // nothing again.
    static const bool registered = [] {
        Engine::RegisterType<AnimEventBehaviour>("KyvGame.AnimEventBehaviour");
        Engine::RegisterType<FPSBehaviour>("KyvGame.FPSBehaviour");
        Engine::RegisterType<ActorDebugerBehaviour>("KyvGame.ActorDebugerBehaviour");
        Engine::RegisterType<WukGame::EntityDebugerBehaviour>("WukGame.EntityDebugerBehaviour");
        Engine::RegisterType<DebugOnGuiBehaviour>("KyvGame.DebugOnGuiBehaviour");
        Engine::RegisterType<PhysicsTriggerBehaviour>("KyvGame.PhysicsTriggerBehaviour");
        Engine::RegisterType<FlyBulletDebugBehaviour>("KyvGame.FlyBulletDebugBehaviour");
        Engine::RegisterType<RedNoteDebugBehaviour>("KyvGame.RedNoteDebugBehaviour");
        Engine::RegisterType<UIDebugBehaviour>("KyvGame.UIDebugBehaviour");
        MapSpriteMask::RegisterType();
        return true;
    }();
    (void)registered;
}

}  // namespace KyvGame
