/*
 * Checks how the bullet element lays out, aims, times and ends its bullets, at three levels. The
 * spread tests call the static CreateBullet directly with a hand-made aimed shot and compare
 * position and angle, bullet by bullet, in creation order. The cast tests put the element into a
 * skill, step a small battle frame by frame and note the frame in which new bullets show up. The
 * last test runs a busy seeded fight and compares a hash per frame with pinned values. The cast
 * fixture must set up the skill before the battle starts, and turn the hero or add monsters
 * between the start and the cast.
 */
#include "battle/skill/SkillBulletHandle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

#include "battle/bullet/RayBullet.h"
#include "battle/fixmath/TSMath.h"
#include "battle/fixmath/TraceHashTestUtil.h"
#include "battle/skill/SkillTestUtil.h"

namespace BattleCore {
namespace {

using namespace testing;
using E = SkillTriggleEvent;
using G = SkillBulletFireGroupType;

// Where a bullet starts and which way it flies, in degrees from +z towards +x.
struct Shot {
    // Flat position and angle; height is not compared here. The default type id 3 is that of a fly
    // bullet, so a row has to name an id only when it expects rays, which report 5.
    double x, z, deg;
    int typeId = 3;
};

// x goes first into atan2, so +z reads 0, +x reads 90 and (1, 0, 1) reads 45. The length does not
// matter and y is ignored; a zero vector would read 0, the same as straight ahead.
double DegOf(const TSVector& v) {
    return std::atan2(v.x.AsDouble(), v.z.AsDouble()) * 180.0 / 3.14159265358979323846;
}

// A fly bullet has its direction in its velocity, a ray in its forward. Whatever is not a fly
// bullet is cast to a ray unchecked, so pass non-null bullets of these two kinds.
TSVector DirOf(Bullet* b) {
    if (auto* fly = dynamic_cast<FlyBullet*>(b)) return fly->m_currFlyVel;
    return static_cast<RayBullet*>(b)->m_forward;
}

// The order counts: bullet i is compared with want[i]. The size check returns from this helper on
// a mismatch, so the loop cannot run past the end of `got`, but the calling test carries on with
// its next check.
void ExpectShots(const std::vector<Bullet*>& got, const std::vector<Shot>& want, const std::string& what) {
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t i = 0; i < want.size(); ++i) {
        const TSVector p = got[i]->transform->position();
        EXPECT_NEAR(p.x.AsDouble(), want[i].x, 1e-3) << what << " #" << i;
        EXPECT_NEAR(p.z.AsDouble(), want[i].z, 1e-3) << what << " #" << i;
        // Both angles are right only up to full turns. Got -179.999 against wanted 180 gives
        // -359.999, which the loops bring to 0.001, inside the tolerance.
        double d = DegOf(DirOf(got[i])) - want[i].deg;
        while (d > 180) d -= 360;
        while (d < -180) d += 360;
        EXPECT_NEAR(d, 0.0, 1e-2) << what << " #" << i;
        EXPECT_EQ(got[i]->GetTypeId(), want[i].typeId) << what << " #" << i;
    }
}

std::vector<int32_t> Ints(std::initializer_list<int32_t> v) {
    return v;
}

// The spread on its own: one aimed shot from (1, 0, 2), bullets of speed 1 so that a fly bullet's
// velocity is its direction.
struct SkillBulletSpread : ::testing::Test {
    void SetUp() override {
        b.Start();
        hero = b.Hero();
        // At speed 1 the velocity equals the unit direction. The row spacing of 0.5 explains the
        // quarter and half steps in the expected positions, such as 2.25 and 1.75 for a row of two
        // around z = 2.
        elem.m_bulletData.m_initMoveSpeed = FP(1);
        elem.m_bulletData.m_parallelBulletDist = FP::Half;
    }
    // Builds the parameters from `elem` on each call, so a test changes `elem` first and then
    // fires. `left` receives the number of directions still to come. The callback writes to a
    // local vector, so it may run only during CreateBullet; the returned pointers are borrowed
    // from the battle.
    std::vector<Bullet*> Fire(const TSVector& forward, int32_t index, int32_t& left) {
        BulletMgr& mgr = *b.context->bulletMgr;
        CreatFlyBulletParam p = CreatFlyBulletParam::CreateParam(elem, nullptr);
        p.initPos = TSVector(FP(1), FP::Zero, FP(2));
        p.initForward = forward;
        std::vector<Bullet*> made;
        left = SkillBulletHandle::CreateBullet(
            mgr.CreateBaseParam(hero, 1, rows), p, [&made](SkillBulletType, Bullet* bullet) { made.push_back(bullet); },
            index);
        return made;
    }

    // `rows` and `elem` are declared before `b`, so they are destroyed after the battle and its
    // bullets. Keep that order, since the shot is built from both.
    std::array<SkillAttrDamageData, 1> rows{};
    SkillElemBullet elem;
    CastBattle b{1234, 10};
    TestActor* hero = nullptr;
};

TEST_F(SkillBulletSpread, DirectionsRowsAndSequences) {
    // One row per layout rule: `setup` changes a fresh element, `index` is the direction asked for
    // in a sequence, `shots` are listed in firing order and `left` is the expected return value.
    struct Case {
        const char* name;
        std::function<void(SkillElemBullet&)> setup;
        TSVector forward;
        int32_t index;
        std::vector<Shot> shots;
        int32_t left;
    };
    const TSVector diagonal(FP(1), FP::Zero, FP(1));
    // One component of a unit vector at 45 degrees, about 0.707. `diagonal` itself has length
    // 1.414, so the positions that use h also show that the spread steps along the normalised
    // direction.
    const double h = std::sqrt(0.5);
    const std::vector<Case> cases = {
        {"auto: three directions 30 degrees apart, all from the start",
         [](SkillElemBullet& e) {
             // The fan is centred on the base: direction i turns by (i - (n - 1) / 2) * delta. For
             // three directions and 30 degrees that is -30, 0 and 30; an even count has no bullet
             // on the base itself.
             e.m_bulletData.m_fireGroup.m_autoDegreeCount = 3;
             e.m_bulletData.m_fireGroup.m_autoDegreeDelta = FP(30);
         },
         TSVector::forward,
         0,
         {{1, 2, -30}, {1, 2, 0}, {1, 2, 30}},
         0},
        {"auto: a base along +x turns the same way",
         [](SkillElemBullet& e) {
             // Two directions 90 degrees apart turn by -45 and +45; from a base of +x, which is
             // 90, that gives 45 and 135.
             e.m_bulletData.m_fireGroup.m_autoDegreeCount = 2;
             e.m_bulletData.m_fireGroup.m_autoDegreeDelta = FP(90);
         },
         TSVector::right,
         0,
         {{1, 2, 45}, {1, 2, 135}},
         0},
        {"auto: a row of two across the direction (yaw 90 for +z)",
         [](SkillElemBullet& e) { e.m_bulletData.m_fireGroup.m_autoParallelBulletCount = 2; },
         TSVector::forward,
         0,
         {{1, 2.25, 0}, {1, 1.75, 0}},
         0},
        {"auto: a fire offset makes a row of one",
         [](SkillElemBullet& e) { e.m_bulletData.m_fireGroup.m_fireOffset = FP(1); },
         TSVector::forward,
         0,
         {{2, 2, 0}},
         0},
        {"auto: the fixed +z base ignores the aimed forward",
         [](SkillElemBullet& e) { e.m_bulletData.m_fireGroup.m_initForwardType = BulletFireInitForward::DirForward; },
         TSVector::right,
         0,
         {{1, 2, 0}},
         0},
        {"auto, sequential: the first of four, three left",
         [](SkillElemBullet& e) {
             // Four directions of 10 degrees are -15, -5, 5 and 15. Index 0 fires just the first,
             // and 4 - 0 - 1 = 3 remain.
             e.m_bulletData.m_fireGroup.m_autoDegreeCount = 4;
             e.m_bulletData.m_fireGroup.m_autoDegreeDelta = FP(10);
             e.m_bulletData.m_fireGroup.m_needSeqFire = true;
         },
         TSVector::forward,
         0,
         {{1, 2, -15}},
         3},
        {"auto, sequential: the last of four",
         [](SkillElemBullet& e) {
             // Index 3 gives -15 + 3 * 10 = 15 and leaves 0, which is how a caller learns that the
             // sequence is over.
             e.m_bulletData.m_fireGroup.m_autoDegreeCount = 4;
             e.m_bulletData.m_fireGroup.m_autoDegreeDelta = FP(10);
             e.m_bulletData.m_fireGroup.m_needSeqFire = true;
         },
         TSVector::forward,
         3,
         {{1, 2, 15}},
         0},
        {"auto, sequential: past the last, nothing",
         [](SkillElemBullet& e) {
             // One past the last direction must give 0 left as well, not -1, so that a caller that
             // counts down still sees an ended sequence.
             e.m_bulletData.m_fireGroup.m_autoDegreeCount = 4;
             e.m_bulletData.m_fireGroup.m_needSeqFire = true;
         },
         TSVector::forward,
         4,
         {},
         0},
        {"fixed: a row of three along 0, then 20 from where the row ended",
         [](SkillElemBullet& e) {
             // The row of three steps 0.5 along z: 2.5, 2 and 1.5. The start point is not put back
             // afterwards, so the 20 degree bullet leaves from 1.5 and not from 2; swapping the
             // two directions would change the positions.
             e.m_bulletData.m_fireGroup.m_groupType = G::DirFixed;
             e.m_bulletData.m_fireGroup.m_fixedDir = Ints({0, 20});
             e.m_bulletData.m_fireGroup.m_fixDirParallelBulletNum = Ints({3, 1});
         },
         TSVector::forward,
         0,
         {{1, 2.5, 0}, {1, 2, 0}, {1, 1.5, 0}, {1, 1.5, 20}},
         0},
        {"fixed: a missing parallel count is one",
         [](SkillElemBullet& e) {
             // With no list of parallel counts each direction fires a single bullet, and the start
             // point stays at (1, 2) for both.
             e.m_bulletData.m_fireGroup.m_groupType = G::DirFixed;
             e.m_bulletData.m_fireGroup.m_fixedDir = Ints({-10, 10});
         },
         TSVector::forward,
         0,
         {{1, 2, -10}, {1, 2, 10}},
         0},
        {"fixed: a count of 0 without offset still fires one",
         [](SkillElemBullet& e) {
             // Read this together with the next row. The count of 0 is the same in both, and the
             // fire offset alone decides between one bullet and none.
             e.m_bulletData.m_fireGroup.m_groupType = G::DirFixed;
             e.m_bulletData.m_fireGroup.m_fixedDir = Ints({0});
             e.m_bulletData.m_fireGroup.m_fixDirParallelBulletNum = Ints({0});
         },
         TSVector::forward,
         0,
         {{1, 2, 0}},
         0},
        {"fixed: a count of 0 with an offset fires none",
         [](SkillElemBullet& e) {
             e.m_bulletData.m_fireGroup.m_groupType = G::DirFixed;
             e.m_bulletData.m_fireGroup.m_fixedDir = Ints({0});
             e.m_bulletData.m_fireGroup.m_fixDirParallelBulletNum = Ints({0});
             e.m_bulletData.m_fireGroup.m_fireOffset = FP(1);
         },
         TSVector::forward,
         0,
         {},
         0},
        {"fixed, sequential: only the direction asked for",
         [](SkillElemBullet& e) {
             // Index 1 of three picks the 20 degree entry and leaves 3 - 1 - 1 = 1. The directions
             // skipped over do not move the start point.
             e.m_bulletData.m_fireGroup.m_groupType = G::DirFixed;
             e.m_bulletData.m_fireGroup.m_fixedDir = Ints({0, 20, 40});
             e.m_bulletData.m_fireGroup.m_needSeqFire = true;
         },
         TSVector::forward,
         1,
         {{1, 2, 20}},
         1},
        {"none: side by side across +z",
         [](SkillElemBullet& e) {
             // The row is centred on the start, x = 1, with steps of 1, and all bullets fly
             // parallel. The sequence flag is set on purpose: this group type ignores it, fires
             // all three at once and reports 0 left.
             e.m_bulletData.m_fireGroup.m_groupType = G::DirNone;
             e.m_bulletData.m_fireGroup.m_NoneNum = 3;
             e.m_bulletData.m_fireGroup.m_internalDis = FP(1);
             e.m_bulletData.m_fireGroup.m_needSeqFire = true;
         },
         TSVector::forward,
         0,
         {{0, 2, 0}, {1, 2, 0}, {2, 2, 0}},
         0},
        {"none: along z across +x",
         [](SkillElemBullet& e) {
             // For a shot along +x the row runs from low z to high z, so the order is 1, 2, 3. The
             // diagonal row below goes the other way in z.
             e.m_bulletData.m_fireGroup.m_groupType = G::DirNone;
             e.m_bulletData.m_fireGroup.m_NoneNum = 3;
             e.m_bulletData.m_fireGroup.m_internalDis = FP(1);
         },
         TSVector::right,
         0,
         {{1, 1, 90}, {1, 2, 90}, {1, 3, 90}},
         0},
        {"none: a diagonal takes (u.x, 0, -u.z) steps",
         [](SkillElemBullet& e) {
             // The step is (0.707, 0, -0.707): the first bullet lies one step back at about
             // (0.293, 2.707), the last one step on at (1.707, 1.293).
             e.m_bulletData.m_fireGroup.m_groupType = G::DirNone;
             e.m_bulletData.m_fireGroup.m_NoneNum = 3;
             e.m_bulletData.m_fireGroup.m_internalDis = FP(1);
         },
         diagonal,
         0,
         {{1 - h, 2 + h, 45}, {1, 2, 45}, {1 + h, 2 - h, 45}},
         0},
        {"single: one bullet turned by its degree",
         [](SkillElemBullet& e) {
             e.m_bulletData.m_fireGroup.m_groupType = G::DirFixed_Single;
             e.m_bulletData.m_fireGroup.m_singleFixDirDegree = FP(90);
         },
         TSVector::forward,
         0,
         {{1, 2, 90}},
         0},
        {"ray bullets follow the same layout",
         [](SkillElemBullet& e) {
             // Two directions 20 degrees apart give -10 and 10 as for fly bullets; what differs is
             // the type id 5 and that the direction is read from the ray's forward.
             e.m_bulletData.m_bulletType = SkillBulletType::RayBullet;
             e.m_bulletData.m_fireGroup.m_autoDegreeCount = 2;
             e.m_bulletData.m_fireGroup.m_autoDegreeDelta = FP(20);
         },
         TSVector::forward,
         0,
         {{1, 2, -10, 5}, {1, 2, 10, 5}},
         0},
        {"an unknown group type fires nothing",
         [](SkillElemBullet& e) { e.m_bulletData.m_fireGroup.m_groupType = static_cast<G>(7); },
         TSVector::forward,
         0,
         {},
         0},
        {"an unknown bullet type fires nothing",
         [](SkillElemBullet& e) { e.m_bulletData.m_bulletType = static_cast<SkillBulletType>(5); },
         TSVector::forward,
         0,
         {},
         0},
    };
    for (const Case& c : cases) {
        // A fresh element per row, so no setting leaks from one row to the next. The battle is
        // shared and keeps earlier bullets, which does no harm because Fire returns just what its
        // own callback received.
        elem = SkillElemBullet();
        elem.m_bulletData.m_initMoveSpeed = FP(1);
        elem.m_bulletData.m_parallelBulletDist = FP::Half;
        c.setup(elem);
        // The battle draws from one random stream, so a needless draw would shift every later
        // random result in it. A group without a random range must therefore leave the count
        // untouched.
        const uint64_t draws = b.context->random.DrawCount();
        int32_t left = -1;
        ExpectShots(Fire(c.forward, c.index, left), c.shots, c.name);
        EXPECT_EQ(left, c.left) << c.name;
        EXPECT_EQ(b.context->random.DrawCount(), draws) << c.name << ": no random range, no draw";
    }
}

TEST_F(SkillBulletSpread, RandomTurnDrawsPerDirectionOrPerCall) {
    struct Case {
        G type;
        FP range;
        uint64_t draws;
    };
    // Automatic groups draw once per direction, fixed groups once per call; a range of 0.1 draws nothing.
    for (const Case& c : {Case{G::DirAuto, FP(10), 3}, Case{G::DirFixed, FP(10), 1}, Case{G::DirAuto, FP::EN1, 0},
                          Case{G::DirFixed, FP::EN1, 0}}) {
        elem = SkillElemBullet();
        SkillBulletGroup& g = elem.m_bulletData.m_fireGroup;
        g.m_groupType = c.type;
        // Three automatic directions of 30 degrees and the fixed list below have the same base
        // angles, -30, 0 and 30, so one formula serves both group types.
        g.m_autoDegreeCount = 3;
        g.m_autoDegreeDelta = FP(30);
        g.m_fixedDir = Ints({-30, 0, 30});
        g.m_degreeRandomDeltaMin = FP::Zero;
        g.m_degreeRandomDeltaMax = c.range;
        const uint64_t before = b.context->random.DrawCount();
        int32_t left = -1;
        const std::vector<Bullet*> made = Fire(TSVector::forward, 0, left);
        EXPECT_EQ(b.context->random.DrawCount() - before, c.draws) << static_cast<int>(c.type);
        ASSERT_EQ(made.size(), 3u);
        double firstTurn = 0;
        for (size_t i = 0; i < made.size(); ++i) {
            // What is left after taking off the base angle is the random turn. With angles between
            // -30 and 40 nothing can cross 180, so no wrapping is needed.
            const double turn = DegOf(DirOf(made[i])) - (-30.0 + 30.0 * static_cast<double>(i));
            EXPECT_GE(turn, -1e-2);
            EXPECT_LE(turn, c.range.AsDouble() + 1e-2);
            if (i == 0) firstTurn = turn;
            // A single draw turns the whole fixed fan: a turn of 4 gives -26, 4 and 34. Automatic
            // directions draw separately, so nothing is said there about how their turns relate.
            if (c.type == G::DirFixed) {
                EXPECT_NEAR(turn, firstTurn, 1e-2) << "one turn for the whole call";
            }
        }
    }
}

// Configured counts come from data, so absurd ones must neither flood the battle nor overflow. The
// limits are upper bounds: up to 4096 bullets may appear for a huge count, while a limit of 0
// means none at all.
TEST_F(SkillBulletSpread, BrokenCountsStayBounded) {
    struct Case {
        const char* name;
        std::function<void(SkillBulletGroup&)> setup;
        size_t most;
    };
    const std::vector<Case> cases = {
        {"a million directions", [](SkillBulletGroup& g) { g.m_autoDegreeCount = 1000000; }, 4096},
        {"a million bullets a row",
         [](SkillBulletGroup& g) {
             // The bound holds for the whole call, not per row: three rows of a million bullets
             // still stay within 4096 altogether.
             g.m_autoDegreeCount = 3;
             g.m_autoParallelBulletCount = 1000000;
         },
         4096},
        {"the lowest direction count", [](SkillBulletGroup& g) { g.m_autoDegreeCount = INT32_MIN; }, 0},
        {"the lowest row count with an offset",
         [](SkillBulletGroup& g) {
             // INT32_MIN is the value where subtracting one or changing the sign overflows.
             // Together with an offset it has to end as an empty row.
             g.m_autoParallelBulletCount = INT32_MIN;
             g.m_fireOffset = FP(1);
         },
         0},
        {"a negative side-by-side count",
         [](SkillBulletGroup& g) {
             g.m_groupType = G::DirNone;
             g.m_NoneNum = -5;
         },
         0},
    };
    for (const Case& c : cases) {
        elem = SkillElemBullet();
        c.setup(elem.m_bulletData.m_fireGroup);
        int32_t left = -1;
        EXPECT_LE(Fire(TSVector::forward, 0, left).size(), c.most) << c.name;
        EXPECT_EQ(left, 0) << c.name;
    }
}

// The element in a cast.
struct SkillBulletCast : ::testing::Test {
    static constexpr int32_t kFps = 10;
    // Two frames, exactly.
    static FP Interval() { return FP::One / FP(kFps) * FP(2); }

    // Puts one element into skill 1 and starts the battle. An active skill also gets a one second
    // main animation and a stop trigger at `stop`; for an attached skill `stop` is ignored and the
    // element gets no stop trigger here.
    void StartWith(SkillElemBullet bullet, SkillType type = SkillType::ATTACH_SKILL, FP stop = FP::Zero) {
        SkillDispData d;
        testing::Trigger(bullet.m_triggleStart, E::TimeEvent);
        if (type == SkillType::ACTIVE_SKILL) {
            d.m_allElemAnimation.emplace().push_back(MainAnim(FP(1)));
            testing::Trigger(bullet.m_triggleStop, E::TimeEvent, stop);
        }
        // Written after the caller's settings, so these two values hold in each case: range 8 is
        // where the shrinking ranges start, and speed 1 makes a velocity readable as a direction.
        bullet.m_bulletData.m_initMoveSpeed = FP(1);
        bullet.m_bulletData.m_shootRange = FP(8);
        d.m_allElemBullet.emplace().push_back(std::move(bullet));
        cb->Skill(1, type, std::move(d), FP(1));
        cb->Start();
        // The automatic choice of a target is switched off, so a cast without a target really has
        // none and the aim has to come from the search or the caster's forward.
        cb->context->skillTargetSelector = [](ActorEntity&, uint32_t) -> ActorEntity* { return nullptr; };
        hero = cb->Hero();
    }
    // A new battle for the next case.
    void Reset() {
        // The old battle dies with this assignment, so the bullet pointers kept in `seen` and
        // `made` dangle and must go too. A new bullet at an old address would otherwise count as
        // already seen. `hero` stays stale until StartWith sets it.
        cb = std::make_unique<CastBattle>(1234, kFps);
        seen.clear();
        made.clear();
    }
    // Looks for bullets right after the cast, before any step, so a volley fired at time 0 is
    // recorded with frame 0.
    void Cast(ActorEntity* target = nullptr) {
        CasterOf(hero).PlaySkill(1, target, false, false);
        Collect();
    }
    // The bullets that appeared since the last look, with the frame they appeared in.
    void Collect() {
        // A bullet counts as new when its pointer was not seen before. An object that comes back
        // from the pool is therefore not recorded twice, and one that appears and ends between two
        // looks is missed.
        for (Bullet* bullet : cb->context->bulletMgr->m_listBullet) {
            if (seen.insert(bullet).second) made.push_back({cb->frame, bullet});
        }
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) {
            cb->Step();
            Collect();
        }
    }
    // Compares pointers without reading the bullet, so it may be asked about one that has ended.
    // It tells whether the object is in use, not whether it is still the same shot.
    bool Live(const Bullet* bullet) const {
        const auto& list = cb->context->bulletMgr->m_listBullet;
        return std::find(list.begin(), list.end(), bullet) != list.end();
    }

    struct Made {
        uint32_t frame;
        Bullet* bullet;
    };
    std::unique_ptr<CastBattle> cb = std::make_unique<CastBattle>(1234, kFps);
    TestActor* hero = nullptr;
    std::set<Bullet*> seen;
    std::vector<Made> made;
};

TEST_F(SkillBulletCast, VolleysAndSequentialDirectionsKeepTheirTimes) {
    struct Case {
        const char* name;
        std::function<void(SkillBulletData&)> setup;
        std::vector<uint32_t> frames;  // one entry per bullet
        std::vector<double> ranges;
        std::vector<double> degrees;
    };
    const std::vector<Case> cases = {
        {"two repeated volleys of two, range ratio halved per call",
         [](SkillBulletData& d) {
             // The first volley plus two repeats makes three volleys of two bullets, at frames 0,
             // 2 and 4. The range starts at 8 and is halved after each volley: 8, 4, 2.
             d.m_fireGroup.m_autoDegreeCount = 2;
             d.m_fireGroup.m_autoDegreeDelta = FP(20);
             d.m_seqTimeBulletNum = 2;
         },
         {0, 0, 2, 2, 4, 4},
         {8, 8, 4, 4, 2, 2},
         {-10, 10, -10, 10, -10, 10}},
        {"four directions one after another",
         [](SkillBulletData& d) {
             // Here each interval brings the next direction instead of a repeat, and the range
             // shrinks per direction: 8, 4, 2, 1 at frames 0, 2, 4 and 6.
             d.m_fireGroup.m_autoDegreeCount = 4;
             d.m_fireGroup.m_autoDegreeDelta = FP(10);
             d.m_fireGroup.m_needSeqFire = true;
             d.m_seqTimeBulletNum = 5;  // not used while the directions run in sequence
         },
         {0, 2, 4, 6},
         {8, 4, 2, 1},
         {-15, -5, 5, 15}},
        {"fixed directions one after another",
         [](SkillBulletData& d) {
             d.m_fireGroup.m_groupType = G::DirFixed;
             d.m_fireGroup.m_fixedDir = Ints({0, 30});
             d.m_fireGroup.m_needSeqFire = true;
         },
         {0, 2},
         {8, 4},
         {0, 30}},
        {"a single volley", [](SkillBulletData&) {}, {0}, {8}, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        SkillElemBullet bullet;
        bullet.m_bulletData.m_seqTimeBulletInterval = Interval();
        bullet.m_bulletData.m_seqDistanceRatio = FP::Half;
        c.setup(bullet.m_bulletData);
        StartWith(std::move(bullet));
        Cast();
        // Runs well past the last expected frame, 6, so a surplus volley would show in the count.
        // The shortest shot, range 1 fired at frame 6, has flown only about 0.6 by then, so its
        // values can still be read.
        Steps(12);
        ASSERT_EQ(made.size(), c.frames.size());
        for (size_t i = 0; i < made.size(); ++i) {
            auto* fly = static_cast<FlyBullet*>(made[i].bullet);
            EXPECT_EQ(made[i].frame, c.frames[i]) << i;
            EXPECT_NEAR(fly->m_shootRange.AsDouble(), c.ranges[i], 1e-6) << i;
            EXPECT_NEAR(DegOf(fly->m_currFlyVel), c.degrees[i], 1e-2) << i;
        }
    }
}

TEST_F(SkillBulletCast, StoppingEndsTheSequenceAndTheBoundRaysOnly) {
    struct Case {
        SkillBulletType type;
        bool liveAfterStop;
    };
    for (const Case& c : {Case{SkillBulletType::RayBullet, false}, Case{SkillBulletType::FlyBullet, true}}) {
        Reset();
        SkillElemBullet bullet;
        bullet.m_bulletData.m_bulletType = c.type;
        // Without the stop, volleys would follow at frames 4, 6, 8 and 10. The eight further steps
        // below reach frame 11, so each of them would be noticed.
        bullet.m_bulletData.m_seqTimeBulletNum = 5;
        bullet.m_bulletData.m_seqTimeBulletInterval = Interval();
        bullet.m_bulletData.m_initMoveSpeed = FP::Zero;
        StartWith(std::move(bullet), SkillType::ACTIVE_SKILL, Tenths(3));
        Cast();
        Steps(3);  // 0.3 s: the volleys of frames 0 and 2, then the stop
        const size_t fired = made.size();
        EXPECT_EQ(fired, 2u);
        Steps(8);
        EXPECT_EQ(made.size(), fired) << "no volley after the stop";
        // Rays are bound to the element and end with it; fly bullets go on alone. In 11 frames a
        // fly bullet covers at most about 1.1 of its range of 8, so it cannot have ended by range.
        for (const Made& m : made) EXPECT_EQ(Live(m.bullet), c.liveAfterStop) << static_cast<int>(c.type);
    }
}

// A bound ray that ended by itself goes back to the pool, and the next ray anyone fires may be the
// same object: the element that first held it must not end that one when it stops.
TEST_F(SkillBulletCast, StoppingSparesARayThatEndedAndCameBackForAnotherElement) {
    SkillDispData d;
    // The animation of 40 s outlasts both stops, at 25 s and 30 s, so each element ends by its own
    // trigger and not with the cast.
    d.m_allElemAnimation.emplace().push_back(MainAnim(FP(40)));
    // The first ray ends at its 20 s cap, long before its element stops at 25 s; the second element
    // fires at 22 s and stops at 30 s.
    d.m_allElemBullet.emplace();
    for (const auto& [start, stop] : {std::pair{FP::Zero, FP(25)}, std::pair{FP(22), FP(30)}}) {
        // The reference is good only until the next emplace_back, which may move the elements, so
        // it is used within one pass of the loop.
        SkillElemBullet& e = d.m_allElemBullet->emplace_back(Timed<SkillElemBullet>(E::TimeEvent, start, E::TimeEvent, stop));
        e.m_bulletData.m_bulletType = SkillBulletType::RayBullet;
        e.m_bulletData.m_initMoveSpeed = FP::Zero;
    }
    cb->Skill(1, SkillType::ACTIVE_SKILL, std::move(d), FP(1));
    cb->Start();
    cb->context->skillTargetSelector = [](ActorEntity&, uint32_t) -> ActorEntity* { return nullptr; };
    hero = cb->Hero();
    Cast();
    ASSERT_EQ(made.size(), 1u);
    Bullet* ray = made[0].bullet;
    // Steps without collecting, so `made` keeps just the first ray. At 10 frames per second frame
    // 215 is 21.5 s; a frame already passed does nothing.
    auto stepTo = [this](int frame) {
        while (static_cast<int>(cb->frame) < frame) cb->Step();
    };
    stepTo(215);  // 21.5 s
    ASSERT_FALSE(Live(ray)) << "the first ray ends at its cap";
    stepTo(225);  // 22.5 s
    // The test depends on this reuse: with a different object the following check would pass or
    // fail for reasons that have nothing to do with the stop.
    ASSERT_TRUE(Live(ray)) << "the pool hands the same object to the second element";
    stepTo(260);  // the first element stopped at 25 s
    EXPECT_TRUE(Live(ray)) << "the second element's ray lives on";
    stepTo(310);
    EXPECT_FALSE(Live(ray)) << "its own element still ends it";
    EXPECT_TRUE(cb->context->bulletMgr->m_listBullet.empty());
}

TEST_F(SkillBulletCast, AimFollowsTheFireDirection) {
    struct Case {
        const char* name;
        SkillBulletFireDir fireDir;
        SkillElemBulletSearchTargetType search;
        bool withTarget;
        bool deadTarget;
        TSVector expected;  // normalised direction of the bullet
        bool locksMonster;
    };
    // The monster stands at (3, 2, 4). Level aim drops the height, and sqrt(9 + 16) = 5 gives
    // (0.6, 0, 0.8).
    const TSVector toMonster(FP(3) / FP(5), FP::Zero, FP(4) / FP(5));
    // With the height kept the distance is sqrt(9 + 4 + 16) = sqrt(29), which gives about (0.557,
    // 0.371, 0.743).
    const FP n = FP(1) / TSMath::Sqrt(FP(29));
    const TSVector toMonsterRaised = TSVector(FP(3), FP(2), FP(4)) * n;
    const std::vector<Case> cases = {
        {"caster forward aims level at the cast's target", SkillBulletFireDir::FireAsCasterForward,
         SkillElemBulletSearchTargetType::None, true, false, toMonster, true},
        {"without a target the nearest enemy is searched", SkillBulletFireDir::FireAsCasterForward,
         SkillElemBulletSearchTargetType::NearestToSelf, false, false, toMonster, true},
        {"without a target or a search, the caster's forward", SkillBulletFireDir::FireAsCasterForward,
         SkillElemBulletSearchTargetType::None, false, false, TSVector::right, false},
        {"a dead target is no target", SkillBulletFireDir::FireAsCasterForward, SkillElemBulletSearchTargetType::None,
         true, true, TSVector::right, false},
        {"a monster caster fires to its target's position, height included", SkillBulletFireDir::FireToPos,
         SkillElemBulletSearchTargetType::None, true, false, toMonsterRaised, true},
        {"to a position without a target, the caster's forward", SkillBulletFireDir::FireToPos,
         SkillElemBulletSearchTargetType::None, false, false, TSVector::right, false},
        {"other directions keep the caster's forward", SkillBulletFireDir::FireAsNormal,
         SkillElemBulletSearchTargetType::None, true, false, TSVector::right, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        SkillElemBullet bullet;
        bullet.m_bulletData.m_position.m_fireDir = c.fireDir;
        bullet.m_bulletData.m_position.m_searchTargetType = c.search;
        // The radius of 20 easily covers the monster about 5.4 away, so a missed search cannot be
        // blamed on distance.
        bullet.m_bulletData.m_position.m_searchTargetRadius = FP(20);
        bullet.m_bulletData.m_lockTarget = true;
        StartWith(std::move(bullet), SkillType::ACTIVE_SKILL, FP(1));
        // Facing +x makes the fallback to the caster's forward, (1, 0, 0), easy to tell from an
        // aim at the monster. It has to come after StartWith, which sets `hero`.
        hero->SetForward(TSVector::right);
        TestActor* monster = cb->Monster(ActorEntitySide::SideDef, TSVector(FP(3), FP(2), FP(4)));
        // The monster dies before the cast but is still handed over as its target, so the element
        // itself has to refuse it, both for the aim and for the lock.
        if (c.deadTarget) ActorEntityEventHelper::SendStateEvent(monster, ActorStateEvent::Actor_Die);
        Cast(c.withTarget ? monster : nullptr);
        ASSERT_EQ(made.size(), 1u);
        auto* fly = static_cast<FlyBullet*>(made[0].bullet);
        // The whole vector is compared, since an angle from DegOf would miss the height that the
        // position shot must include.
        EXPECT_LT((fly->m_currFlyVel - c.expected).magnitude(), FP::EN3)
            << fly->m_currFlyVel.x.AsFloat() << "," << fly->m_currFlyVel.y.AsFloat() << ","
            << fly->m_currFlyVel.z.AsFloat();
        // Aim and lock are separate: in the last row the bullet flies along the caster's forward
        // and still locks the monster.
        EXPECT_EQ(fly->m_lockTarget == monster, c.locksMonster);
    }
}

TEST_F(SkillBulletCast, MirroredOffsetFollowsTheCastersFacing) {
    SkillElemBullet bullet;
    bullet.m_bulletData.m_position.m_posOffset = TSVector(FP(1), FP::Zero, FP(2));
    bullet.m_bulletData.m_position.m_mirror = true;
    StartWith(std::move(bullet));
    // The facing is set before the cast because the start position is taken when the bullet is
    // fired. Facing -x flips just the sign of x; turning the offset with the caster would give
    // (-2, 0, 1) instead of (-1, 0, 2).
    hero->SetForward(TSVector::left);
    Cast();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].bullet->transform->position(), TSVector(FP(-1), FP::Zero, FP(2)));
}

// An attack whose cast fires a fan of five drawn directions in rows of two as three volleys with a
// shrinking range, then three fixed directions one after another (a row of three in the middle),
// and a pair of rays that follow the caster until the element stops.
SkillDispData Volleys() {
    SkillDispData d;
    d.m_allElemAnimation.emplace().push_back(MainAnim(Tenths(8)));
    SkillElemBullet fan = Timed<SkillElemBullet>(E::TimeEvent, Tenths(1), E::TimeEvent, FP(2));
    SkillBulletData& a = fan.m_bulletData;
    a.m_initMoveSpeed = FP(8);
    a.m_shootRange = FP(12);
    a.m_parallelBulletDist = Tenths(3);
    // Five directions in rows of two are 10 bullets a volley. With two repeats 0.2 s apart that is
    // 30 bullets, at 0.1, 0.3 and 0.5 s, with ranges 12, 9.6 and 7.68. Each volley draws five
    // random turns.
    a.m_fireGroup.m_autoDegreeCount = 5;
    a.m_fireGroup.m_autoDegreeDelta = FP(15);
    a.m_fireGroup.m_autoParallelBulletCount = 2;
    a.m_fireGroup.m_degreeRandomDeltaMin = FP(-5);
    a.m_fireGroup.m_degreeRandomDeltaMax = FP(5);
    a.m_seqTimeBulletNum = 2;
    a.m_seqTimeBulletInterval = Tenths(2);
    a.m_seqDistanceRatio = Tenths(8);
    fan.m_impactData.m_shootId = 1;
    fan.m_bulletTestParam.m_type = SkillBulletTestType::SphereRay;
    fan.m_bulletTestParam.m_radius = Tenths(2);
    d.m_allElemBullet.emplace().push_back(std::move(fan));

    SkillElemBullet fixed = Timed<SkillElemBullet>(E::TimeEvent, Tenths(3), E::TimeEvent, FP(2));
    SkillBulletData& f = fixed.m_bulletData;
    f.m_initMoveSpeed = FP(6);
    f.m_shootRange = FP(10);
    f.m_fireGroup.m_groupType = G::DirFixed;
    f.m_fireGroup.m_fixedDir = Ints({-40, 0, 40});
    f.m_fireGroup.m_fixDirParallelBulletNum = Ints({1, 3, 1});
    // The directions come at 0.3, 0.4 and 0.5 s with 1, 3 and 1 bullets, so this sequence overlaps
    // the fan's later volleys and their draws mix in the same random stream.
    f.m_fireGroup.m_needSeqFire = true;
    f.m_fireGroup.m_degreeRandomDeltaMax = FP(10);
    f.m_seqTimeBulletInterval = Tenths(1);
    fixed.m_impactData.m_shootId = 2;
    fixed.m_bulletTestParam.m_type = SkillBulletTestType::LineRay;
    d.m_allElemBullet->push_back(std::move(fixed));

    // The pair starts with the cast and stops at 0.6 s, before the 0.8 s animation ends, so it is
    // the element's stop that ends the rays.
    SkillElemBullet ray = Timed<SkillElemBullet>(E::TimeEvent, FP::Zero, E::TimeEvent, Tenths(6));
    ray.m_bulletData.m_bulletType = SkillBulletType::RayBullet;
    ray.m_bulletData.m_rayBulletSourcePosMoveType = RayBulletSourcePosMoveType::MoveTypeFollowActor;
    ray.m_bulletData.m_initMoveSpeed = FP(5);
    ray.m_bulletData.m_fireGroup.m_groupType = G::DirNone;
    ray.m_bulletData.m_fireGroup.m_NoneNum = 2;
    ray.m_bulletData.m_fireGroup.m_internalDis = FP(1);
    d.m_allElemBullet->push_back(std::move(ray));
    return d;
}

// Plays 240 or however many frames at 30 per second and returns one hash per frame. The order
// within a frame, cast, monster moves, turn, step, hash, is part of the result: changing it
// changes the pinned values.
std::vector<uint64_t> RunVolleys(int32_t seed, int frames) {
    CastBattle b(seed, 30);
    SkillBaseConfg& skill = b.Skill(1, SkillType::ACTIVE_SKILL, Volleys(), Tenths(8));
    skill.AttrDamageData[0].AttrType = static_cast<int32_t>(SkillAttrDamageType::ATTR_TYPE_DMG_NORMAL);
    skill.AttrDamageData[0].Param1 = FP(1);
    b.Start();
    TestActor* hero = b.Hero();
    hero->ActorData_().AttrData().Atk = 40;
    std::vector<TestActor*> monsters;
    for (int i = 0; i < 8; ++i) monsters.push_back(b.Monster(ActorEntitySide::SideDef, At(i - 4, 5 + i % 3)));
    std::vector<uint64_t> trace;
    int rays = 0;
    for (int f = 0; f < frames; ++f) {
        BattleContext& ctx = *b.context;
        CastWhenIdle(hero, 1);
        WanderMonsters(ctx, monsters);
        // Turns the hero at frames 20, 60, 100 and so on, to (1, 0, 1), (-1, 0, 1) and (0, 0, 1)
        // in turn, so the spread is tried from straight and diagonal bases.
        if (f % 40 == 20) hero->SetForward(TSVector(FP(f % 3 - 1), FP::Zero, FP(1)));
        b.Step();
        Fnv h = MonsterFrameHash(b, monsters);
        // Bullets go into the hash in list order, so a change in creation or removal order shows
        // even when the positions are the same.
        for (Bullet* bullet : ctx.bulletMgr->m_listBullet) {
            h.Add(static_cast<uint64_t>(bullet->GetTypeId()));
            h.Add(bullet->transform->position().x);
            h.Add(bullet->transform->position().z);
            // Adds one per ray and frame, not per ray fired; the check below needs only to know
            // that rays were there.
            rays += bullet->GetTypeId() == 5 ? 1 : 0;
        }
        trace.push_back(h.h);
    }
    // The scenario did what it is for: hits, rays, several casts.
    EXPECT_GT(HurtCount(monsters), 3);
    EXPECT_GT(rays, 0);
    EXPECT_GT(b.Count(1, EntityVisualEvent::ACTOR_SKILL_PLAY), 3);
    return trace;
}

TEST(SkillBulletDeterminism, SpreadVolleysGiveTheSameTrace) {
    const auto first = RunVolleys(31, 240);
    // Pinned: a change of any direction, row, volley time, hit or draw shows here.
    EXPECT_EQ(first[60], 0x91dc6c908edd875eull);
    // Three pins spread over the run narrow a change down: if the pin at 60 holds and this one
    // fails, the traces part somewhere after frame 60.
    EXPECT_EQ(first[120], 0xf7555a2ba36e1403ull);
    EXPECT_EQ(first.back(), 0xe023cbac9a483706ull);
    EXPECT_EQ(RunVolleys(31, 240), first);
    // A different seed must give a different trace; otherwise the hash would not be seeing the
    // random draws at all.
    EXPECT_NE(RunVolleys(32, 240), first);
    // Runs the first seed again after a battle with another one, so state carried over between
    // battles, in a pool or a static, would break the match.
    EXPECT_EQ(RunVolleys(31, 240), first) << "after another battle";
}

}  // namespace
}  // namespace BattleCore
