/*
 * Declares behaviours that share one pattern: settings are public fields, while running state and
 * renderer references are private. The two line controllers are driven from outside, either by
 * SetPosition or by BeginSetPoint, AddPoint and EndSetPoint in that order. The mesh and trail
 * classes are driven by the engine's frame callbacks and follow transforms on their own. Their
 * speeds are in units per second and their times in seconds.
 */
#pragma once

// The line and trail behaviours effect templates carry: a straight polyline, a curved or jittered line
// between two points, a mesh stretched toward a lagging tail, a fading trail of a followed object and a
// trail whose length follows its parent's scale.

#include <cstdint>
#include <vector>

#include "core/services/ScriptBehaviour.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "engine/media/Renderer.h"

namespace KyvGame {

class LineRenderController : public Engine::Behaviour, public WukGame::ILineRenderController {
    ENGINE_OBJECT(LineRenderController, Engine::Behaviour)
public:
    LineRenderController() = default;
    // Copies the base only: the copy starts without points or renderer and counts as not started
    // until its own Start runs.
    LineRenderController(const LineRenderController& other) : Engine::Behaviour(other) {}
    void Start() override;
    void SetPosition(Engine::Vector3 head, Engine::Vector3 tail) override;
    void BeginSetPoint() override { m_listPoint.clear(); }
    // Takes any number of points; nothing is drawn until EndSetPoint.
    void AddPoint(Engine::Vector3 pos) override { m_listPoint.push_back(pos); }
    void EndSetPoint() override { ApplyRender(); }
    const std::vector<Engine::Vector3>& Points() const { return m_listPoint; }

private:
    void ApplyRender();
    Engine::Ref<Engine::LineRenderer> m_lineRender;
    bool m_started = false;
    std::vector<Engine::Vector3> m_listPoint;
};

// typeCurve holds these as a plain integer, and a value outside the list draws as Sin.
enum class CurveType : int32_t { Ctan = 0, Sin = 1, Cos = 2, Tan = 3 };
// Only ThreeD is tested for; any other value of typeLine gives the curved line.
enum class LineType : int32_t { TwoD = 0, ThreeD = 1 };

class ComplexLineRenderController : public Engine::Behaviour, public WukGame::ILineRenderController {
    ENGINE_OBJECT(ComplexLineRenderController, Engine::Behaviour)
public:
    ComplexLineRenderController() = default;
    ComplexLineRenderController(const ComplexLineRenderController& other) = default;
    void Start() override;
    void SetPosition(Engine::Vector3 head, Engine::Vector3 tail) override;
    void BeginSetPoint() override;
    void AddPoint(Engine::Vector3 pos) override;
    void EndSetPoint() override;
    // The points of a line from start to end (what RenderLine draws).
    std::vector<Engine::Vector3> ComputePoints() const;

    // Added to LineRenderCOunt to get the number of points; a fractional sum is cut down to a
    // whole number.
    float lineRenderInsideCount = 10;
    // Multiplies the curve's height, so 0 leaves no bulge.
    float scaleCircla = 1;
    // Half the range of x fed to the curve. At 1, x runs from -1 to 1 and Sin makes one full wave;
    // at 2 it makes two.
    float circlaNum = 1;
    int32_t typeCurve = 0;
    int32_t typeLine = 0;
    bool UpdatePos = false;
    int32_t LineRenderCOunt = 2;
    // Both offsets are applied when a point is added, so a change shows only after the points are
    // set again.
    Engine::Vector3 StartPointOffset;
    Engine::Vector3 EndPointOffset;

private:
    void RenderLine();
    Engine::Ref<Engine::LineRenderer> m_lineRender;
    Engine::Vector3 m_startPoint;
    Engine::Vector3 m_endPoint;
    bool m_started = false;
    bool m_startValid = false;
    bool m_endValid = false;
};

class MeshLineRenderController : public Engine::Behaviour {
    ENGINE_OBJECT(MeshLineRenderController, Engine::Behaviour)
public:
    MeshLineRenderController() = default;
    MeshLineRenderController(const MeshLineRenderController& other) = default;
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    // Changes the tail speed only if m_destroySpeed is 0 or more; OnEnable clears the flag.
    void SetDestroying() { m_destroying = true; }
    float GetTailSpeed() const;
    // Clears the flag rather than setting it: the next LateUpdate then puts the tail back on the
    // object and skips stretching for that frame.
    void InitTailPos() { m_initTailPos = false; }
    Engine::Vector3 TailPos() const { return m_tailPos; }

    // Gives the rest distance in Awake and must exist for LateUpdate to work. It is not moved; the
    // lagging tail is m_tailPos.
    Engine::Ref<Engine::Transform> m_tailGo;
    float m_tailSpeed = 200;
    float m_initTailSpeed = 0;
    float m_initDurTime = 0;
    // Negative means destruction keeps the usual speeds.
    float m_destroySpeed = -1;
    // Per axis, 1 takes the full stretch and 0 keeps the initial scale.
    Engine::Vector3 m_scaleAxis{0, 0, 1};

private:
    // Kept above zero by Awake because the stretch ratio divides by it.
    float m_initTailDist = 1;
    bool m_initTailPos = false;
    Engine::Vector3 m_tailPos;
    Engine::Vector3 m_initScale = Engine::Vector3::one();
    float m_startTime = 0;
    bool m_destroying = false;
};

class LocalTrailRender : public Engine::Behaviour, public WukGame::ILocalTrailRender {
    ENGINE_OBJECT(LocalTrailRender, Engine::Behaviour)
public:
    LocalTrailRender() = default;
    LocalTrailRender(const LocalTrailRender& other) = default;
    void Start() override;
    void LateUpdate() override;
    // Drops the points so the next enable doesn't draw a line from the old place.
    void OnDisable() override { Reset(); }
    void SetAnchorTransform(Engine::Transform* trans) override;
    void Reset();
    void RefreshFadeSpeed();
    void AddPoint(Engine::Vector3 pos);
    void TruncatePositions(int newLength);
    const std::vector<Engine::Vector3>& Points() const { return m_points; }

    Engine::Ref<Engine::Transform> objToFollow;
    float m_time = 0.3f;
    float distIncrement = 0.1f;
    bool limitTrailLength = true;
    // Applied as a point is added, and only while limitTrailLength is set; a negative value cuts
    // nothing.
    int32_t maxPositions = 10;

private:
    void SyncAnchorPostion();
    void RefreshLineSpaceMode();
    Engine::Vector3 FollowedPosition() const;
    void Apply();

    Engine::Ref<Engine::Transform> m_anchorTrans;
    // The anchor's rotation at the time it was set, not its current one.
    Engine::Quaternion m_anchorRotate = Engine::Quaternion::identity();
    Engine::Ref<Engine::LineRenderer> myLine;
    Engine::Vector3 m_lastPosition;
    // Oldest first. The points are local to this object while an anchor is set and in world space
    // otherwise, so they must be cleared when that changes.
    std::vector<Engine::Vector3> m_points;
    float m_fadeSpeed = 0;
};

class TrailRenderClear : public Engine::Behaviour {
    ENGINE_OBJECT(TrailRenderClear, Engine::Behaviour)
public:
    TrailRenderClear() = default;
    TrailRenderClear(const TrailRenderClear& other) = default;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::TrailRenderer> m_render;
    Engine::Ref<Engine::Transform> m_parentTrans;
    // The parent's x scale last applied; Update touches the renderer only when it differs.
    float m_scaleFactorX = 1;
    // The renderer's time before scaling. Each update multiplies this value, so scale changes
    // don't pile up.
    float TrailTime = 0;
};

}  // namespace KyvGame
