/*
 * Feeds engine line and trail renderers, and the scale of one mesh, from positions that callers
 * set or that are sampled each frame. The two line controllers store their points and draw when a
 * batch ends, and points set before Start are kept until Start draws them. The stretched mesh and
 * the fading trail advance in LateUpdate instead, moving a stored tail by speed times frame time.
 * The last class only rescales a trail renderer's time. Renderers are looked up in Start and
 * checked before use, so a missing one just skips the drawing.
 */
#include "battle_client/effects/LineRenderers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Random.h"
#include "engine/Time.h"

using Engine::Vector3;

namespace KyvGame {

namespace {
constexpr float kMinLen = 1e-5f;
constexpr float kPi = std::numbers::pi_v<float>;

// Near-zero vectors give zero, so coinciding end points never reach normalized().
Vector3 DirOrZero(Vector3 v) { return v.magnitude() <= kMinLen ? Vector3::zero() : v.normalized(); }

// Height of the curve at x. Ctan is a cosine arch: 0 at x = -1, 1 at x = 0 and 0 again at x = 1.
// Sin has no case of its own; it shares the default with unknown values.
float Curve(int32_t type, float x) {
    switch (static_cast<CurveType>(type)) {
        case CurveType::Ctan:
            return std::cos(x * kPi / 2);
        case CurveType::Cos:
            return std::cos((x + 0.5f) * kPi);
        case CurveType::Tan:
            return std::tan(x * kPi);
        default:
            return std::sin(x * kPi);
    }
}
}  // namespace

// ---- straight polyline

void LineRenderController::Start() {
    m_started = true;
    m_lineRender = sceneObject()->GetComponent<Engine::LineRenderer>();
    ApplyRender();
}

void LineRenderController::SetPosition(Vector3 head, Vector3 tail) {
    m_listPoint = {head, tail};
    ApplyRender();
}

void LineRenderController::ApplyRender() {
    Engine::LineRenderer* line = m_lineRender.get();
    // Before Start the points are only stored; Start calls this again once the renderer is known.
    if (!m_started || line == nullptr) return;
    line->SetPositionCount(static_cast<int>(m_listPoint.size()));
    for (size_t i = 0; i < m_listPoint.size(); ++i) line->SetPosition(static_cast<int>(i), m_listPoint[i]);
}

// ---- curved or jittered line

void ComplexLineRenderController::Start() {
    m_started = true;
    Engine::LineRenderer* line = sceneObject()->GetComponent<Engine::LineRenderer>();
    // Unlike the straight polyline, this one adds a renderer when its object has none.
    if (line == nullptr) line = sceneObject()->AddComponent<Engine::LineRenderer>();
    m_lineRender = line;
    RenderLine();
}

void ComplexLineRenderController::BeginSetPoint() {
    m_startValid = false;
    m_endValid = false;
}

// The first point after BeginSetPoint becomes the start and the second the end; further points are
// ignored. If only one arrives, the end keeps its earlier value.
void ComplexLineRenderController::AddPoint(Vector3 pos) {
    if (!m_startValid) {
        m_startPoint = pos + StartPointOffset;
        m_startValid = true;
    } else if (!m_endValid) {
        m_endPoint = pos + EndPointOffset;
        m_endValid = true;
    }
}

void ComplexLineRenderController::EndSetPoint() {
    if (m_started) RenderLine();
}

void ComplexLineRenderController::SetPosition(Vector3 head, Vector3 tail) {
    BeginSetPoint();
    AddPoint(head);
    AddPoint(tail);
    if (m_started) RenderLine();
}

// With the defaults 12 points span 11 gaps. For a flat line of length 11, spacing is 1 and alpha
// 5.5, so x runs from -1 at i = 0 to 1 at i = 11; Ctan then lifts the middle by almost scaleCircla
// and leaves both ends at height 0.
std::vector<Vector3> ComplexLineRenderController::ComputePoints() const {
    const float total = lineRenderInsideCount + static_cast<float>(LineRenderCOunt);
    const int n = static_cast<int>(total);
    const Vector3 dir = DirOrZero(m_endPoint - m_startPoint);
    // The floor keeps the divisions by dist and alpha finite when both ends coincide.
    const float dist = std::max((m_endPoint - m_startPoint).magnitude(), 0.001f);
    const float alpha = dist / 2;
    const float spacing = dist / (total - 1);
    const float dY = m_endPoint.y - m_startPoint.y;
    std::vector<Vector3> points;
    points.reserve(n > 0 ? n : 0);
    for (int i = 0; i < n; ++i) {
        if (static_cast<LineType>(typeLine) == LineType::ThreeD) {
            // x and y are drawn afresh around the start point for each point, and only z advances
            // toward the end. The jitter therefore changes with each redraw, not each frame.
            points.push_back(Vector3(m_startPoint.x + Engine::Random::Range(-10.0f, 10.0f),
                                     m_startPoint.y + Engine::Random::Range(-10.0f, 10.0f),
                                     m_startPoint.z + dir.z * static_cast<float>(i) * spacing));
            continue;
        }
        const float c = spacing * static_cast<float>(i);
        const float x = circlaNum * (c - alpha) / alpha;
        const float e = Curve(typeCurve, x) * scaleCircla + dY * c / dist;
        const float k = -dY * e / dist;
        points.push_back(m_startPoint + dir * (c + k) + Vector3(0, e, 0));
    }
    return points;
}

void ComplexLineRenderController::RenderLine() {
    Engine::LineRenderer* line = m_lineRender.get();
    if (line == nullptr) return;
    line->SetPositions(ComputePoints());
}

// ---- mesh stretched toward a lagging tail

void MeshLineRenderController::Awake() {
    m_initScale = transform()->localScale();
    Engine::Transform* tail = m_tailGo.get();
    const float d = tail ? Vector3::Distance(transform()->position(), tail->position()) : 0;
    // This distance is the divisor of the stretch ratio, so a missing or touching tail counts as
    // 1.
    m_initTailDist = d <= 0.001f ? 1 : d;
}

void MeshLineRenderController::OnEnable() {
    transform()->SetLocalScale(m_initScale);
    m_startTime = Engine::Time::time();
    m_destroying = false;
    m_initTailPos = false;
}

// A destroy speed of 0 or more wins once destruction is flagged. Otherwise the initial speed holds
// for m_initDurTime seconds after enabling, then the normal speed takes over.
float MeshLineRenderController::GetTailSpeed() const {
    if (m_destroying && m_destroySpeed >= 0) return m_destroySpeed;
    if (Engine::Time::time() < m_startTime + m_initDurTime) return m_initTailSpeed;
    return m_tailSpeed;
}

void MeshLineRenderController::LateUpdate() {
    if (!m_tailGo) return;
    const Vector3 pos = transform()->position();
    // The first frame after enabling puts the tail on the object and leaves the scale alone, so no
    // stretch comes from an old position.
    if (!m_initTailPos) {
        m_tailPos = pos;
        m_initTailPos = true;
        return;
    }
    const float c = Vector3::Distance(pos, m_tailPos);
    const float ratio = std::max(c / m_initTailDist, 1.0f);
    // Stretches only along m_scaleAxis. With axis (0, 0, 1), a rest distance of 2 and a tail 6
    // away, the ratio is 3 and the factor (1, 1, 3). The ratio never drops below 1, so the mesh is
    // not squashed.
    const Vector3 stretch = Vector3::Scale(m_scaleAxis, Vector3(ratio, ratio, ratio)) + (Vector3::one() - m_scaleAxis);
    transform()->SetLocalScale(Vector3::Scale(m_initScale, stretch));
    const float step = GetTailSpeed() * Engine::Time::deltaTime();
    // The tail moves only when farther away than one step, so it can't overshoot the object.
    if (c > step) m_tailPos = m_tailPos + (pos - m_tailPos).normalized() * step;
}

// ---- fading trail

void LocalTrailRender::Start() {
    myLine = sceneObject()->GetComponent<Engine::LineRenderer>();
    RefreshLineSpaceMode();
    Reset();
    RefreshFadeSpeed();
}

// The rotation is captured once here, while the position is copied each frame, so the trail does
// not turn with its anchor. Changing the anchor also changes the space the points are stored in,
// so the old points are dropped.
void LocalTrailRender::SetAnchorTransform(Engine::Transform* trans) {
    m_anchorTrans = trans;
    if (trans) m_anchorRotate = trans->rotation();
    RefreshLineSpaceMode();
    Reset();
}

void LocalTrailRender::RefreshLineSpaceMode() {
    if (Engine::LineRenderer* line = myLine.get()) line->SetUseWorldSpace(!m_anchorTrans);
}

void LocalTrailRender::SyncAnchorPostion() {
    if (Engine::Transform* anchor = m_anchorTrans.get()) {
        transform()->SetPosition(anchor->position());
        transform()->SetRotation(m_anchorRotate);
    }
}

// In local space with an anchor, else in world space. SyncAnchorPostion must run first, since the
// local result depends on this object's own transform.
Vector3 LocalTrailRender::FollowedPosition() const {
    Engine::Transform* followed = objToFollow.get();
    if (followed == nullptr) return Vector3::zero();
    return m_anchorTrans ? transform()->InverseTransformPoint(followed->position()) : followed->position();
}

void LocalTrailRender::Reset() {
    m_points.clear();
    SyncAnchorPostion();
    m_lastPosition = FollowedPosition();
    Apply();
}

// Speed at which the oldest end is eaten up: 10 points at 0.1 apart and a time of 0.3 give about
// 3.3 units per second. A time near zero gives 0, which stops the fading.
void LocalTrailRender::RefreshFadeSpeed() {
    m_fadeSpeed = m_time <= kMinLen ? 0 : distIncrement * static_cast<float>(m_points.size()) / m_time;
}

void LocalTrailRender::AddPoint(Vector3 pos) {
    m_points.push_back(pos);
    m_lastPosition = pos;
    if (limitTrailLength) TruncatePositions(maxPositions);
    RefreshFadeSpeed();
}

void LocalTrailRender::TruncatePositions(int newLength) {
    if (newLength < 0 || static_cast<int>(m_points.size()) <= newLength) return;
    // New points go to the back, so cutting the front keeps the newest ones.
    m_points.erase(m_points.begin(), m_points.end() - newLength);
}

void LocalTrailRender::LateUpdate() {
    SyncAnchorPostion();
    if (!objToFollow) return;
    const Vector3 p = FollowedPosition();
    // A point is added only after the object has moved more than distIncrement since the last one;
    // a resting object adds none and its trail shrinks.
    if ((p - m_lastPosition).sqrMagnitude() > distIncrement * distIncrement) AddPoint(p);
    if (m_points.size() >= 2) {
        const float step = m_fadeSpeed * Engine::Time::deltaTime();
        const Vector3 d = m_points[1] - m_points[0];
        // The oldest point slides toward the next one and is dropped once the gap fits in this
        // frame's step. The speed is then recomputed because it depends on the point count.
        if (d.magnitude() <= step) {
            m_points.erase(m_points.begin());
            RefreshFadeSpeed();
        } else {
            m_points[0] = m_points[0] + d.normalized() * step;
        }
    }
    Apply();
}

void LocalTrailRender::Apply() {
    if (Engine::LineRenderer* line = myLine.get()) line->SetPositions(m_points);
}

// ---- trail length by parent scale

void TrailRenderClear::Start() {
    m_render = sceneObject()->GetComponent<Engine::TrailRenderer>();
    m_parentTrans = transform()->parent();
    Engine::TrailRenderer* render = m_render.get();
    if (render == nullptr) return;
    m_scaleFactorX = m_parentTrans ? m_parentTrans.get()->localScale().x : 1;
    // The unscaled time must be read before SetTime overwrites it. A time of 0.5 under a parent
    // with x scale 2 becomes 1.
    TrailTime = render->time();
    render->SetTime(TrailTime * m_scaleFactorX);
}

void TrailRenderClear::Update() {
    Engine::TrailRenderer* render = m_render.get();
    Engine::Transform* parent = m_parentTrans.get();
    if (render == nullptr || parent == nullptr) return;
    const float x = parent->localScale().x;
    if (x == m_scaleFactorX) return;
    m_scaleFactorX = x;
    render->SetTime(TrailTime * x);
}

void TrailRenderClear::OnDisable() {
    // Clears the drawn trail so that it doesn't reappear on the next enable.
    if (Engine::TrailRenderer* render = m_render.get()) render->Clear();
}

}  // namespace KyvGame
