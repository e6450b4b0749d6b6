/*
 * Fits the battle's orthographic view to the screen shape and plays its timed zoom and height
 * moves. The base size is one static value shared by all managers and is recomputed on Init, on a
 * design scene change and on a map size query. SetOrthographicSize and SetPosY record a start, a
 * target and a duration, and UpdateCamera, driven by the late update, interpolates until the time
 * is up. Init must come first, since without a camera these methods return at once.
 */
#include "battle_client/scene/CameraMgr.h"

#include <algorithm>
#include <cmath>

#include "battle_client/session/BattleSys.h"
#include "core/app/GameTime.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/media/Animation.h"
#include "engine/media/Camera.h"

namespace KyvGame {

namespace {

constexpr float kDesignWidth = 1334;
constexpr float kDesignHeight = 750;

// Eases in and out with zero slope at both ends: t = 0.25 gives 0.1875 - 0.03125 = 0.15625. The
// clamp makes a late frame land exactly on 1.
float Smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return 3 * t * t - 2 * t * t * t;
}

std::unique_ptr<CameraMgr>& BattleCameraSlot() {
    static std::unique_ptr<CameraMgr> slot;
    return slot;
}

}  // namespace

CameraMgr::CameraMgr() : m_beginSize(s_baseCameraSize), m_targetSize(s_baseCameraSize) {}

CameraMgr::~CameraMgr() {
    if (m_listening) GameEvent::RemoveListener(ICommUI_Event::DesignSceneChange(), this, &CameraMgr::OnDesignSceneChange);
}

void CameraMgr::Init(Engine::SceneObject* root) {
    // On a fresh manager m_cam is still unset here, so this just computes the static size that is
    // applied to the camera below.
    RefreshBaseCameraSize();
    m_go = root;
    m_trans = root ? root->transform() : nullptr;
    m_cam = root ? root->GetComponentInChildren<Engine::Camera>(true) : nullptr;
    m_ani = root ? root->GetComponentInChildren<Engine::Animator>(true) : nullptr;
    if (Engine::Camera* cam = m_cam.get()) {
        cam->SetOrthographicSize(s_baseCameraSize);
        cam->transform()->SetLocalPosition(Engine::Vector3(0, 0, 0));
    }
    if (root) root->SetActive(false);
    m_initWidth = m_width = kDesignWidth;
    m_initHeight = m_height = kDesignHeight;
    if (!m_listening) {
        m_listening = GameEvent::AddListener(ICommUI_Event::DesignSceneChange(), this, &CameraMgr::OnDesignSceneChange);
    }
}

void CameraMgr::RefreshBaseCameraSize() {
    const float w = static_cast<float>(Engine::Screen::width());
    const float h = static_cast<float>(Engine::Screen::height());
    const float designRatio = kDesignWidth / kDesignHeight;
    const float r = h > 0 && w > 0 ? designRatio / (w / h) : 1.0f;
    // A screen narrower than the design gets a larger size, so the design width stays in view:
    // 1024x768 gives r = 1.7787 / 1.3333 = 1.334 and a size of about 8.9. Wider screens keep 6.67.
    s_baseCameraSize = r > 1 ? DefaultCameraSize * r : DefaultCameraSize;
    if (Engine::Camera* cam = m_cam.get()) cam->SetOrthographicSize(s_baseCameraSize);
}

void CameraMgr::RefreshInit() {
    Engine::Camera* cam = m_cam.get();
    if (!cam) return;
    SetOrthographicSize(s_baseCameraSize, -1);
    cam->transform()->SetLocalPosition(Engine::Vector3(0, 0, 0));
    m_durPos = -1;
}

void CameraMgr::SetOrthographicSize(float val, float dur) {
    Engine::Camera* cam = m_cam.get();
    if (!cam || std::fabs(cam->orthographicSize() - val) < 0.001f) return;
    if (dur < 0) {
        cam->SetOrthographicSize(val);
        m_targetSize = val;
        m_beginTime = m_dur = -1;
        return;
    }
    m_beginSize = cam->orthographicSize();
    m_targetSize = val;
    m_dur = dur;
    m_beginTime = GameTime::time;
}

void CameraMgr::SetPosY(float val, float dur) {
    Engine::Camera* cam = m_cam.get();
    if (!cam) return;
    m_beginPosY = cam->transform()->localPosition().y;
    // Adding the size difference keeps the view's lower edge in place: at size 8, base 6.67 and
    // val 0 the target is 1.33, and 1.33 - 8 = -6.67, the edge at base size.
    m_targetPosY = cam->orthographicSize() - s_baseCameraSize + val;
    m_durPos = dur;
    m_beginTimePos = GameTime::time;
}

void CameraMgr::OnEnterBattle() {
    if (m_go && m_cam) m_go->SetActive(true);
}

void CameraMgr::OnLeaveBattle() {
    if (m_go && m_cam) m_go->SetActive(false);
}

Engine::Vector2 CameraMgr::GetMapSize(bool isHeight) {
    // This also writes the base size to the camera, so the map is measured at that size and not at
    // a zoomed one.
    RefreshBaseCameraSize();
    Engine::Camera* cam = m_cam.get();
    const float s = cam ? cam->orthographicSize() : s_baseCameraSize;
    const float w = static_cast<float>(Engine::Screen::width());
    const float h = static_cast<float>(Engine::Screen::height());
    const float a = cam ? cam->aspect() : (w > 0 && h > 0 ? w / h : kDesignWidth / kDesignHeight);
    // x is half the view's width and y its full height, both rounded up: size 6.67 at 1334x750
    // gives ceil(11.86) = 12 and ceil(13.34) = 14.
    const float x = std::ceil(2 * s * a * 0.5f);
    const float y = isHeight ? std::ceil(2 * s) : 7.5f;
    return Engine::Vector2(x, y);
}

void CameraMgr::UpdateCamera() {
    Engine::Camera* cam = m_cam.get();
    if (!cam) return;
    const float now = GameTime::time;
    if (m_dur > 0) {
        const float t = (now - m_beginTime) / m_dur;
        if (t >= 1) {
            cam->SetOrthographicSize(m_targetSize);
            m_beginTime = m_dur = -1;
        } else {
            const float e = Smooth(t);
            cam->SetOrthographicSize(e * m_targetSize + (1 - e) * m_beginSize);
        }
    }
    if (m_durPos > 0) {
        const float t = (now - m_beginTimePos) / m_durPos;
        // t is already computed, and Smooth clamps it, so this last step still lands on the target
        // height.
        if (t >= 1) m_beginTimePos = m_durPos = -1;
        const float e = Smooth(t);
        cam->transform()->SetLocalPosition(Engine::Vector3(0, (1 - e) * m_beginPosY + e * m_targetPosY, 0));
    }
}

CameraMgr* CameraMgr::Battle() {
    std::unique_ptr<CameraMgr>& slot = BattleCameraSlot();
    if (!slot || !slot->Root()) {
        Engine::SceneObject* root = Engine::SceneObject::Find(kRootName);
        // A manager that InitBattle made without a root stays in use; with an empty slot this is
        // null.
        if (!root) return slot.get();
        slot = std::make_unique<CameraMgr>();
        slot->Init(root);
    }
    return slot.get();
}

CameraMgr& CameraMgr::InitBattle() {
    std::unique_ptr<CameraMgr>& slot = BattleCameraSlot();
    // This destroys the former manager, so a pointer got from Battle() must not be kept across the
    // call.
    slot = std::make_unique<CameraMgr>();
    slot->Init(Engine::SceneObject::Find(kRootName));
    return *slot;
}

void CameraMgr::ResetBattle() {
    BattleCameraSlot().reset();
    s_baseCameraSize = DefaultCameraSize;
}

void CameraFirstLateUpdate::OnLateUpdate() { BattleSys::Instance().GetCameraMgr().UpdateCamera(); }

}  // namespace KyvGame
