#include "battle/actor/EntityDummyPoint.h"

#include <gtest/gtest.h>

#include "battle/actor/ActorTestUtil.h"

namespace BattleCore {
namespace {

using namespace testing;
using DP = DummyPoint;

bool Near(const TSVector& a, const TSVector& b) { return (a - b).magnitude() < FP::EN3; }

std::string Text(const TSVector& v) {
    return std::to_string(v.x.AsFloat()) + "," + std::to_string(v.y.AsFloat()) + "," + std::to_string(v.z.AsFloat());
}

// The fire point sits 0.4 below the actor; an offset turns with the actor, or in the global form is
// only mirrored for an actor facing left.
TEST(EntityDummyPoint, FirePointsOffsetsAndMirroring) {
    ActorBattle b;
    TestActor* a = b.Monster(ActorEntitySide::SideDef, TSVector(1, 2, 3));
    const EntityDummyPoint& dm = *a->DmPoint;
    const FP fireZ = FP(3) - FP(4) * FP::EN1;  // 2.6
    EXPECT_EQ(dm.GetDummyPosition(DP::DM_ACTOR_CENTER), TSVector(1, 2, 3));
    EXPECT_EQ(dm.GetDummyPosition(DP::DM_FIRE), TSVector(FP(1), FP(2), fireZ));

    struct Case {
        TSVector forward;
        TSVector turned;    // the offset (1, 0, 2) turned by the facing
        TSVector mirrored;  // the same offset in the global form with mirroring asked
    };
    const Case cases[] = {
        {TSVector::forward, TSVector(1, 0, 2), TSVector(1, 0, 2)},
        {TSVector::right, TSVector(2, 0, -1), TSVector(1, 0, 2)},
        {TSVector::left, TSVector(-2, 0, 1), TSVector(-1, 0, 2)},
        {TSVector::back, TSVector(-1, 0, -2), TSVector(1, 0, 2)},
    };
    const TSVector offset(1, 0, 2);
    for (const Case& c : cases) {
        a->transform->SetForwardNormal(c.forward);
        const std::string at = Text(c.forward);
        EXPECT_TRUE(Near(dm.GetDummyPosition(DP::DM_ACTOR_CENTER, offset), TSVector(1, 2, 3) + c.turned))
            << at << " gives " << Text(dm.GetDummyPosition(DP::DM_ACTOR_CENTER, offset));
        EXPECT_TRUE(Near(dm.GetDummyPosition(DP::DM_FIRE, offset), TSVector(FP(1), FP(2), fireZ) + c.turned)) << at;
        for (DP point : {DP::DM_ACTOR_CENTER, DP::DM_FIRE}) {
            for (bool global : {false, true}) {
                EXPECT_EQ(dm.GetDummyPosition(point, offset, global, true), TSVector(1, 2, 3) + c.mirrored) << at;
                EXPECT_EQ(dm.GetDummyPosition(point, offset, global, false), TSVector(1, 2, 3) + offset) << at;
            }
        }
    }
}

}  // namespace
}  // namespace BattleCore
