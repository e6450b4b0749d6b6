#pragma once

// Walks an actor along a list of points at its move speed, one update at a time, and tells its
// state machine when the walk starts and ends. Requests come through the actor's event bus as a
// straight polyline or a cubic Bezier curve sampled into points.

#include <vector>

#include "battle/actor/ActorEntity.h"
#include "battle/fixmath/FP.h"
#include "battle/fixmath/TSVector.h"

namespace BattleCore {

enum class ActorMoveType : int32_t { MoveDirect = 0, MoveBezier = 1 };

// A move request; the sender creates and keeps it.
class MoveCmptParam {
public:
    void AddPath(const TSVector& pos) { movePath.push_back(pos); }
    void ClearPath() { movePath.clear(); }

    std::vector<TSVector> movePath;
    ActorMoveType moveType = ActorMoveType::MoveBezier;
    FP m_firstX = FP::Zero;
    FP m_firstY = FP::Zero;
    FP m_secondX = FP::Zero;
    FP m_secondY = FP::Zero;
    FP m_nultiple = FP::Zero;
    // At the end of the move: Actor_Arrived when set, Actor_StopMove otherwise.
    bool m_HasEndPos = false;
};

class MoveUtil {
public:
    static constexpr FP GroundHeight = FP::Zero;
    static constexpr FP BulletDefultHeight = FP::Zero;
    // (d.x, 0, d.z) with d = pos1 - pos2, not normalised.
    static TSVector GetXZForward(const TSVector& pos1, const TSVector& pos2) {
        const TSVector d = pos1 - pos2;
        return TSVector(d.x, FP::Zero, d.z);
    }
};

class ActorMoveCmpt : public ActorEntityCmpt {
public:
    // Broken design data can ask for any number of curve segments; more are not sampled.
    static constexpr int32_t kMaxBezierSegments = 4096;

    void Awake() override;
    void FixedUpdate(FP deltaTime) override;

    void OnStartMoveToPos(MoveCmptParam* param);
    void SetEndTargetPos(const TSVector& endPos);
    bool IsMoveFinished() const { return m_movePath.empty(); }
    void MoveToGround();
    void StartTranslateDir(const TSVector& dir, FP dist);

    const std::vector<TSVector>& MovePath() const { return m_movePath; }
    const TSVector& EndPos() const { return m_EndPos; }
    bool HaveTargetPos() const { return m_haveTargetPos; }
    FP TargetDist() const { return m_targetDist; }
    bool HaveArrivedPath() const { return m_haveArrivedPath; }

private:
    void UpdatePathMoveStep(FP deltaTime);
    void WalkPath(FP budget);
    void SnapTo(const TSVector& q);
    void AppendBezier(const MoveCmptParam& param);

    TSVector m_EndPos = TSVector::zero;
    std::vector<TSVector> m_movePath;
    bool m_haveTargetPos = false;
    // Only the request's end flag is read, at the end, so it is kept instead of the sender's object.
    bool m_curHasEndPos = false;
    FP m_targetDist = FP::Zero;
    bool m_haveArrivedPath = false;
};

}  // namespace BattleCore
