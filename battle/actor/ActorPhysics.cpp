/*
 * Answers which actors a ray, swept sphere, circle, sector or box touches, working on flat 2D
 * shapes. A query packs its arguments into an input struct once, picks candidates from the
 * registry by side or takes the caller's list, and runs the matching overlap test on each
 * candidate. The list forms gather the hits, the bool forms without a target stop at the first
 * one, and the single-target forms test just that actor. An actor counts as an upright box around
 * its 2D position and must also report that it can be hit. Queries change no actor.
 */
#include "battle/actor/ActorPhysics.h"

#include "battle/actor/ActorEntityMgr.h"

namespace BattleCore {

namespace {

bool Hittable(const ActorEntity& actor) { return actor.CanHit(); }

const TSVector2& Center(const ActorEntity& actor) { return actor.transform->position2d(); }

// Walks a candidate list: skip (cast queries only), dead, then the shape test.
template <class Test>
void Collect(const std::vector<ActorEntity*>* list, std::vector<ActorEntity*>& out, bool useSkip,
             const ActorEntity* skip, Test test) {
    // Cleared before the candidates are read, so the result list must not be the candidate list
    // itself. A null candidate list therefore gives an empty result, not the hits of an earlier
    // query.
    out.clear();
    if (!list) return;
    for (size_t i = 0; i < list->size(); ++i) {
        ActorEntity* a = (*list)[i];
        // Same() treats a destroyed actor as null. A null skip thus drops destroyed entries
        // instead of skipping nobody, while a living caster drops itself.
        if (useSkip ? ActorEntity::Same(a, skip) : a == nullptr) continue;
        if (!ActorPhysics::FilterActor(a)) continue;
        // Hits keep the candidate order, not the order of distance. The pointers hold no
        // reference, and a destroyed actor can be freed at the start of a later update, so don't
        // store them across frames.
        if (test(*a)) out.push_back(a);
    }
}

// Yes-or-no counterpart of Collect: it ends at the first hit, leaves no caster out, and reads a
// null list as no hit.
template <class Test>
bool Any(const std::vector<ActorEntity*>* list, Test test) {
    if (!list) return false;
    for (size_t i = 0; i < list->size(); ++i) {
        ActorEntity* a = (*list)[i];
        if (a == nullptr || !ActorPhysics::FilterActor(a)) continue;
        if (test(*a)) return true;
    }
    return false;
}

}  // namespace

// Full width and height, while the config holds a radius: radius 1 and height 3 give a box of 2 by
// 3. Read anew for each test, so a changed runtime size counts at once.
TSVector2 ActorPhysics::ActorBoxSize(const ActorEntity& actor) {
    return {actor.ConfigData->RuntimeCapusRadius * FP(2), actor.ConfigData->RuntimeCapusHeight};
}

// Target type 0 means the enemies of the side; any other value means the side itself. For SideAtk
// the registry hands out a scratch list that its next side lookup overwrites, so walk the result
// before asking again. Other sides' lists still contain the dead, which Collect has to filter out.
const ActorPhysics::ActorList* ActorPhysics::SideList(ActorEntitySide side, int32_t targetType) const {
    const ActorEntitySide s = targetType == 0 ? ActorEntityHelper::GetEnemySides(side) : side;
    return &m_ownMgr->GetAllActorsBySide(s, false);
}

namespace {

// Both tests are pure: the shape goes first, as it rejects nearly every candidate.
bool HitsSegment(const SegmentBoxTest& segment, const ActorEntity& actor) {
    return segment.Overlaps(Center(actor), ActorPhysics::ActorBoxSize(actor)) && Hittable(actor);
}

}  // namespace

// Builds the segment test for one actor; the list forms build it once and share it among all
// candidates.
bool ActorPhysics::CheckOverlap(const ActorRaycastInput& in, const ActorEntity& actor) {
    return HitsSegment(SegmentBoxTest(in.m_pos1, in.m_pos2), actor);
}

// The swept path is a box with a circle at each end, and touching any of the three is a hit.
bool ActorPhysics::CheckOverlap(const ActorSpherecastInput& in, const ActorEntity& actor) {
    if (!Hittable(actor)) return false;
    const TSVector2 size = ActorBoxSize(actor);
    if (CheckBoxOverlapAABBBox(in.m_boxCheck.m_vert, Center(actor), size)) return true;
    // In a simple world the box alone decides, so an actor touched only by a rounded end is
    // missed.
    if (in.m_isSimpleWorld) return false;
    const BoxVer box = GetAABBBoxVers(Center(actor), size);
    return CheckBoxOverlapCircle(box, in.m_startSphere.m_center, in.m_startSphere.m_radius) ||
           CheckBoxOverlapCircle(box, in.m_endSphere.m_center, in.m_endSphere.m_radius);
}

bool ActorPhysics::CheckOverlap(const ActorSphereOverlapInput& in, const ActorEntity& actor) {
    return Hittable(actor) && CheckBoxOverlapCircle(Center(actor), ActorBoxSize(actor), in.m_center, in.m_radius);
}

bool ActorPhysics::CheckOverlap(const ActorBoxOverlapInput& in, const ActorEntity& actor) {
    return Hittable(actor) && CheckBoxOverlapAABBBox(in.m_vert, Center(actor), ActorBoxSize(actor));
}

// A sector is a circle hit narrowed by an angle.
bool ActorPhysics::CheckRangeOverlap(const ActorRangeOverlapInput& in, const ActorEntity& actor) {
    if (!CheckOverlap(in.m_sphereOverlapInput, actor)) return false;
    TSVector2 d = Center(actor) - in.m_sphereOverlapInput.m_center;
    // Within 0.01 of the centre (0.0001 squared) the direction is too short to mean anything, so
    // the actor is hit whichever way the sector faces.
    if (d.x * d.x + d.y * d.y <= FP::EN4) return true;
    // Unit length makes the dot product a cosine. With a unit forward and m_dotVal 0.5, an actor
    // 45 degrees off (about 0.7) is hit and one at 90 degrees (0) is not.
    d.Normalize();
    // Only the direction to the centre counts for the angle.
    return TSVector2::Dot(d, in.m_forward) >= in.m_dotVal;
}

// A null or destroyed target is a miss. FilterActor is not asked here, so for a dead target that
// still exists CanHit decides.
bool ActorPhysics::RaycastActor(const TSVector& startPos, const TSVector& dir, FP dist, const ActorEntity* target) const {
    if (ActorEntity::IsNullLike(target)) return false;
    ActorRaycastInput in;
    in.Set(startPos, dir, dist);
    return CheckOverlap(in, *target);
}

void ActorPhysics::RaycastActor(const TSVector& startPos, const TSVector& dir, FP dist, ActorList& listResult,
                                ActorEntitySide side, int32_t targetType, const ActorEntity* caster) const {
    ActorRaycastInput in;
    in.Set(startPos, dir, dist);
    const SegmentBoxTest segment(in.m_pos1, in.m_pos2);
    Collect(SideList(side, targetType), listResult, true, caster, [&](const ActorEntity& a) { return HitsSegment(segment, a); });
}

// Takes two end points instead of a direction and length, and has no caster to leave out.
void ActorPhysics::RaycastActor(const TSVector& startPos, const TSVector& endPos, ActorList& listResult,
                                ActorEntitySide side) const {
    ActorRaycastInput in;
    in.Set(startPos, endPos);
    const SegmentBoxTest segment(in.m_pos1, in.m_pos2);
    Collect(OppositeList(side), listResult, true, nullptr, [&](const ActorEntity& a) { return HitsSegment(segment, a); });
}

bool ActorPhysics::SphereCastActor(const TSVector& startPos, FP radius, const TSVector& dir, FP dist,
                                   const ActorEntity* target, bool isSimpleWorld) const {
    if (ActorEntity::IsNullLike(target)) return false;
    ActorSpherecastInput in;
    in.Set(startPos, radius, dir, dist, isSimpleWorld);
    return CheckOverlap(in, *target);
}

void ActorPhysics::SphereCastActor(const TSVector& startPos, FP radius, const TSVector& dir, FP dist,
                                   ActorList& listResult, ActorEntitySide side, int32_t targetType,
                                   const ActorEntity* caster, bool isSimpleWorld) const {
    ActorSpherecastInput in;
    in.Set(startPos, radius, dir, dist, isSimpleWorld);
    Collect(SideList(side, targetType), listResult, true, caster, [&](const ActorEntity& a) { return CheckOverlap(in, a); });
}

// The caller chooses the candidates, of any side; the overload taking a side ends up here too.
void ActorPhysics::SphereOverlapActor(const TSVector& centerPos, FP radius, const ActorList* targetList,
                                      ActorList& listResult) const {
    ActorSphereOverlapInput in;
    in.Set(centerPos, radius);
    Collect(targetList, listResult, false, nullptr, [&](const ActorEntity& a) { return CheckOverlap(in, a); });
}

void ActorPhysics::SphereOverlapActor(const TSVector& centerPos, FP radius, ActorList& listResult,
                                      ActorEntitySide side) const {
    SphereOverlapActor(centerPos, radius, OppositeList(side), listResult);
}

bool ActorPhysics::SphereOverlapActor(const TSVector& centerPos, FP radius, ActorEntitySide side) const {
    ActorSphereOverlapInput in;
    in.Set(centerPos, radius);
    return Any(OppositeList(side), [&](const ActorEntity& a) { return CheckOverlap(in, a); });
}

void ActorPhysics::RangeOverlapActor(const TSVector& centerPos, FP radius, const TSVector& forward, FP degree,
                                     const ActorList* targetList, ActorList& listResult) const {
    ActorRangeOverlapInput in;
    in.Set(centerPos, radius, forward, degree);
    Collect(targetList, listResult, false, nullptr, [&](const ActorEntity& a) { return CheckRangeOverlap(in, a); });
}

void ActorPhysics::RangeOverlapActor(const TSVector& centerPos, FP radius, const TSVector& forward, FP degree,
                                     ActorList& listResult, ActorEntitySide side) const {
    RangeOverlapActor(centerPos, radius, forward, degree, OppositeList(side), listResult);
}

// Needs no result list, so it suits a check for whether anyone is in the sector.
bool ActorPhysics::RangeOverlapActor(const TSVector& centerPos, FP radius, const TSVector& forward, FP degree,
                                     ActorEntitySide side) const {
    ActorRangeOverlapInput in;
    in.Set(centerPos, radius, forward, degree);
    return Any(OppositeList(side), [&](const ActorEntity& a) { return CheckRangeOverlap(in, a); });
}

// The corners are worked out once in Set and reused for every candidate.
void ActorPhysics::BoxOverlapActor(const TSVector& center, FP width, FP length, const TSVector& forward,
                                   const ActorList* targetList, ActorList& listResult) const {
    ActorBoxOverlapInput in;
    in.Set(center, width, length, forward);
    Collect(targetList, listResult, false, nullptr, [&](const ActorEntity& a) { return CheckOverlap(in, a); });
}

void ActorPhysics::BoxOverlapActor(const TSVector& center, FP width, FP length, const TSVector& forward,
                                   ActorList& listResult, ActorEntitySide side) const {
    BoxOverlapActor(center, width, length, forward, OppositeList(side), listResult);
}

bool ActorPhysics::BoxOverlapActor(const TSVector& center, FP width, FP length, const TSVector& forward,
                                   ActorEntitySide side) const {
    ActorBoxOverlapInput in;
    in.Set(center, width, length, forward);
    return Any(OppositeList(side), [&](const ActorEntity& a) { return CheckOverlap(in, a); });
}

}  // namespace BattleCore
