/*
 * Runs ground-plane shape queries over battle entities and reports hits as a bool or in a list the
 * caller owns. The bullet templates show the flow: the 3D arguments are flattened once into an
 * input struct, then each live candidate is tested against it with an inherited primitive. The
 * actor queries are grouped by shape and differ in whether candidates come as one target, a list
 * or a side. The queries are const, and the only member is a pointer to the actor manager.
 */
#pragma once

// The collision queries against actors: a segment, a swept circle, a circle, a sector or an
// oriented rectangle, tested exactly in the ground plane against each candidate's rectangle
// (2 × capsule radius wide along x, capsule height deep along z). Results keep candidate order.

#include <vector>

#include "battle/actor/ActorEntity.h"
#include "battle/actor/ActorPhysicsShape.h"

namespace BattleCore {

class ActorEntityMgr;

class ActorPhysics : public PhysPrimitives {
public:
    using ActorList = std::vector<ActorEntity*>;

    // Keeps the manager's address without owning it, so the manager must outlive this object.
    explicit ActorPhysics(ActorEntityMgr& ownMgr) : m_ownMgr(&ownMgr) {}

    bool RaycastActor(const TSVector& startPos, const TSVector& dir, FP dist, const ActorEntity* target) const;
    void RaycastActor(const TSVector& startPos, const TSVector& dir, FP dist, ActorList& listResult,
                      ActorEntitySide side, int32_t targetType, const ActorEntity* caster) const;
    void RaycastActor(const TSVector& startPos, const TSVector& endPos, ActorList& listResult, ActorEntitySide side) const;
    bool SphereCastActor(const TSVector& startPos, FP radius, const TSVector& dir, FP dist, const ActorEntity* target,
                         bool isSimpleWorld) const;
    void SphereCastActor(const TSVector& startPos, FP radius, const TSVector& dir, FP dist, ActorList& listResult,
                         ActorEntitySide side, int32_t targetType, const ActorEntity* caster, bool isSimpleWorld) const;
    void SphereOverlapActor(const TSVector& centerPos, FP radius, const ActorList* targetList, ActorList& listResult) const;
    void SphereOverlapActor(const TSVector& centerPos, FP radius, ActorList& listResult, ActorEntitySide side) const;
    bool SphereOverlapActor(const TSVector& centerPos, FP radius, ActorEntitySide side) const;
    void RangeOverlapActor(const TSVector& centerPos, FP radius, const TSVector& forward, FP degree,
                           const ActorList* targetList, ActorList& listResult) const;
    void RangeOverlapActor(const TSVector& centerPos, FP radius, const TSVector& forward, FP degree,
                           ActorList& listResult, ActorEntitySide side) const;
    bool RangeOverlapActor(const TSVector& centerPos, FP radius, const TSVector& forward, FP degree,
                           ActorEntitySide side) const;
    void BoxOverlapActor(const TSVector& center, FP width, FP length, const TSVector& forward,
                         const ActorList* targetList, ActorList& listResult) const;
    void BoxOverlapActor(const TSVector& center, FP width, FP length, const TSVector& forward, ActorList& listResult,
                         ActorEntitySide side) const;
    bool BoxOverlapActor(const TSVector& center, FP width, FP length, const TSVector& forward, ActorEntitySide side) const;

    // Fly bullets: any type with m_isDestoryed, a transform and Radius(); their circle against the shape.
    template <class TBullet>
    void SphereOverlapFlyBullet(const TSVector& centerPos, FP radius, const std::vector<TBullet*>* targetList,
                                std::vector<TBullet*>& listResult) const {
        // Cleared before the null check, so a null targetList gives an empty result, not the last
        // query's hits. The two lists must be distinct, or this would empty the candidates.
        listResult.clear();
        if (!targetList) return;
        ActorSphereOverlapInput in;
        in.Set(centerPos, radius);
        for (size_t i = 0; i < targetList->size(); ++i) {
            TBullet* b = (*targetList)[i];
            // Null slots and destroyed bullets are skipped before transform is read.
            if (!b || b->m_isDestoryed) continue;
            // Hits when the radii sum to at least the centre distance: radii 1 and 2 meet at
            // distance 3.
            if (CheckOverlap(in.m_center, in.m_radius, b->transform->position2d(), b->Radius())) listResult.push_back(b);
        }
    }
    template <class TBullet>
    void BoxOverlapFlyBullet(const TSVector& center, FP width, FP length, const TSVector& forward,
                             const std::vector<TBullet*>* targetList, std::vector<TBullet*>& listResult) const {
        listResult.clear();
        if (!targetList) return;
        ActorBoxOverlapInput in;
        // Rotates the corners once for all bullets. Width 2, length 4 and forward +z around (1, 5,
        // 2) span (0, 0) to (2, 4).
        in.Set(center, width, length, forward);
        for (size_t i = 0; i < targetList->size(); ++i) {
            TBullet* b = (*targetList)[i];
            if (!b || b->m_isDestoryed) continue;
            // Bounds reject first, then the four edges are tested; a final centre-inside test
            // catches a small bullet that reaches no edge.
            if (CheckBoxOverlapCircle(in.m_vert, b->transform->position2d(), b->Radius())) listResult.push_back(b);
        }
    }

    // One actor against one shape, with the hittable rule.
    static bool CheckOverlap(const ActorRaycastInput& in, const ActorEntity& actor);
    // Read in.m_isSimpleWorld first: when set, Set fills only the box, lengthened by a radius at
    // each end, and leaves both end circles untouched. Radius 1 and distance 4 give length 6,
    // otherwise length 4 plus the circles.
    static bool CheckOverlap(const ActorSpherecastInput& in, const ActorEntity& actor);
    // These overloads hide the base class's CheckOverlap, so the using-declaration below is what
    // lets SphereOverlapFlyBullet reach the two-circle form.
    static bool CheckOverlap(const ActorSphereOverlapInput& in, const ActorEntity& actor);
    static bool CheckOverlap(const ActorBoxOverlapInput& in, const ActorEntity& actor);
    // in.m_dotVal is the cosine of half the opening angle: 180 degrees stores cos 90°.
    static bool CheckRangeOverlap(const ActorRangeOverlapInput& in, const ActorEntity& actor);
    // True keeps the actor; the pointer must not be null.
    static bool FilterActor(const ActorEntity* actor) { return actor->CurrState() != ActorStateID::Die; }
    using PhysPrimitives::CheckOverlap;

    static TSVector2 ActorBoxSize(const ActorEntity& actor);

private:
    const ActorList* SideList(ActorEntitySide side, int32_t targetType) const;
    // Passes side through unflipped, with targetType fixed at 0.
    const ActorList* OppositeList(ActorEntitySide side) const { return SideList(side, 0); }

    ActorEntityMgr* m_ownMgr;
};

}  // namespace BattleCore
