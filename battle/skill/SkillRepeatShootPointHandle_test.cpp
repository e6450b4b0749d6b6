/*
 * Raises events through the skill's SkillRepeatMgr and inspects the emitters that end up in the
 * bullet manager's list. Point builds an element and RepeatPoints a battle in which a monster has
 * the attached skill running. Emitters from earlier events stay in the list, so the table tests
 * build a fresh battle for each case. The expected counts are exact for that reason.
 */
#include "battle/skill/SkillRepeatShootPointHandle.h"

#include <gtest/gtest.h>

#include "battle/bullet/BulletMgr.h"
#include "battle/bullet/ShootPointBullet.h"
#include "battle/player/UnitTestUtil.h"
#include "battle/skill/SkillTestUtil.h"
#include "core/app/BLogger.h"

namespace BattleCore {
namespace {

using namespace testing;
using WukGame::BLogger;
using P = SkillElemPositionType;
using R = SkillRepeatTriggleEvent;

// One id serves as the heard shoot, self and translate id, so the same element answers whichever
// event a test raises.
constexpr int32_t kPointHeard = 1;

// Builds a repeat shoot point for one event and position type. A share interval of zero, the
// default, gives it no shared fire limit.
SkillElemShootPoint Point(R event, P type, FP shareInterval = FP::Zero) {
    SkillElemShootPoint e = Repeat<SkillElemShootPoint>(event);
    e.m_triggleRepeat.m_shootId = kPointHeard;
    e.m_triggleRepeat.m_triggerSelfId = kPointHeard;
    e.m_triggleRepeat.m_translateId = kPointHeard;
    // Missed targets must not trigger, which is why t3 places no emitter in the tests below.
    e.m_triggleRepeat.m_isMissTriggle = false;
    e.m_position.m_type = type;
    // Differs from the hit point (2, 3) used by the shoot test, so the emitter's position shows
    // which of the two was taken.
    e.m_position.m_worldPos = At(5, 5);
    // Must differ from the heard id 1, or CheckElementConfig would refuse the element.
    e.m_impactData.m_shootId = 9;
    e.m_impactData.m_shareFireInterval = shareInterval;
    // Emitters that live long and never fire.
    e.m_shootFireCount.m_fireCount = 0;
    // With a count of zero and a life of 100, the emitters are still listed when a test looks at
    // them.
    e.m_shootFireCount.m_fireInterval = FP(100);
    e.m_shootPointLife.m_lifeType = SkillShootPointLifeType::LifeSepearte;
    e.m_shootPointLife.m_lifeTime = FP(100);
    return e;
}

// Skill 1 (attached) with the given repeat shoot points, cast by a monster of the attack side.
struct RepeatPoints {
    // The order of the arguments is the index that Handle takes. Each argument is moved from, so
    // pass temporaries.
    template <class... S>
    explicit RepeatPoints(S&&... points) : b(41, 10) {
        SkillDispData d;
        auto& list = d.m_allElemShootPoint.emplace();
        (list.push_back(std::move(points)), ...);
        b.Skill(1, SkillType::ATTACH_SKILL, std::move(d));
        b.Start();
        // A monster is no HeroEntity, so FireToPos on a shoot event takes the branch for hit
        // actors in these tests.
        caster = b.Monster(ActorEntitySide::SideAtk, At(0, -2));
        t1 = b.Monster(ActorEntitySide::SideDef, At(1, 4));
        t2 = b.Monster(ActorEntitySide::SideDef, At(-1, 4));
        t3 = b.Monster(ActorEntitySide::SideDef, At(0, 6));
        // Played before any event is raised, so that the manager has repeat data for skill 1.
        CasterOf(caster).PlaySkill(1, nullptr, true, false);
        mgr = CasterOf(caster).RepeatTriggerMgr();
    }
    // t1 and t2 hit with ratios 0.5 and 2, t3 missed.
    SkillTriggleShootData Shot(bool fromFly, const TSVector& hitPos) {
        SkillTriggleShootData d;
        d.Reset(kPointHeard);
        d.AddTarget(t1, false, false, TSVector::forward, FP::Half);
        // The miss stands between the two hits: the emitters at index 0 and 1 can belong to t1 and
        // t2 only if it is skipped and the loop goes on.
        d.AddTarget(t3, true, false, TSVector::forward, FP(1));
        d.AddTarget(t2, false, false, TSVector::forward, FP(2));
        d.m_isFromFlyObjHit = fromFly;
        d.m_bulletHitPos = hitPos;
        return d;
    }
    // Keeps the order of the manager's list, which the tests read as order of creation, and leaves
    // out bullets of other kinds.
    std::vector<ShootPointBullet*> Emitters() const {
        std::vector<ShootPointBullet*> out;
        for (Bullet* bullet : b.context->bulletMgr->m_listBullet) {
            if (auto* e = dynamic_cast<ShootPointBullet*>(bullet)) out.push_back(e);
        }
        return out;
    }
    SkillRepeatShootPointHandle& Handle(size_t i) const {
        // The unchecked cast holds because the skill has no elements but shoot points.
        return static_cast<SkillRepeatShootPointHandle&>(*mgr->FindRepeatPlayData(1)->m_listHandle[i]);
    }
    CastBattle b;
    TestActor* caster = nullptr;
    TestActor *t1 = nullptr, *t2 = nullptr, *t3 = nullptr;
    SkillRepeatMgr* mgr = nullptr;
};

// Covers each branch of OnShootTarget. The two hit-point cases that place nothing differ in their
// cause: one hit is not from a fly bullet, the other has a zero position.
TEST(SkillRepeatShootPointHandle, ShootEventsPlaceEmittersByPositionType) {
    struct Case {
        const char* name;
        P type;
        bool fromFly;
        TSVector hitPos;
        // Unbound: one emitter at `at`; bound: one per accepted target with its ratio.
        bool bound;
        size_t count;
        TSVector at;
    };
    const Case cases[] = {
        {"fly bullet hit point", P::FromHitPoint, true, At(2, 3), false, 1, At(2, 3)},
        {"hit point of a target choice", P::FromHitPoint, false, At(2, 3), false, 0, {}},
        {"no hit point", P::FromHitPoint, true, TSVector::zero, false, 0, {}},
        {"world point", P::WorldPoint, false, At(2, 3), false, 1, At(5, 5)},
        {"target", P::FromTarget, false, At(2, 3), true, 2, {}},
        {"caster", P::FromCaster, false, At(2, 3), true, 2, {}},
        {"clicked point of a monster", P::FireToPos, false, At(2, 3), true, 2, {}},
        {"unknown type", static_cast<P>(5), true, At(2, 3), false, 0, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        RepeatPoints r(Point(R::ShootEvent, k.type));
        SkillTriggleShootData shot = r.Shot(k.fromFly, k.hitPos);
        r.mgr->TriggerShootEvent(1, shot);
        const std::vector<ShootPointBullet*> emitters = r.Emitters();
        ASSERT_EQ(emitters.size(), k.count);
        if (k.count == 0) continue;
        if (!k.bound) {
            EXPECT_EQ(emitters[0]->transform->position(), k.at);
            // Emitters placed at a position take no ratio from the hits, though these carry 0.5
            // and 2.
            EXPECT_EQ(emitters[0]->m_damageRatio, FP(1));
            continue;
        }
        EXPECT_EQ(emitters[0]->m_damageRatio, FP::Half);
        EXPECT_EQ(emitters[1]->m_damageRatio, FP(2));
        // The bound actor is compared for FromTarget alone; the other bound types are checked by
        // count and ratio.
        if (k.type == P::FromTarget) {
            EXPECT_EQ(emitters[0]->m_bindActor, r.t1);
            EXPECT_EQ(emitters[1]->m_bindActor, r.t2);
        }
    }
}

// Runs each position type through a scene hit and through both events that end in OnSelfTrigger.
// FireToPos is accepted by both kinds, FromTarget by neither.
TEST(SkillRepeatShootPointHandle, SceneHitsAndSelfEventsByPositionType) {
    struct Case {
        P type;
        bool onScene, onSelf;
    };
    const Case cases[] = {
        {P::FromHitPoint, true, false}, {P::FireToPos, true, true},    {P::FromCaster, false, true},
        {P::WorldPoint, false, true},   {P::FromTarget, false, false},
    };
    for (const Case& k : cases) {
        RepeatPoints scene(Point(R::HitSceneEvent, k.type));
        {
            LogWatch log;
            // Editor mode is on just around the event, because the refusal is reported as an
            // editor warning, and is switched off again for the next case.
            BLogger::SetEditorMode(true);
            scene.mgr->TriggerHitSceneEvent(1, kPointHeard, At(1, 2));
            BLogger::SetEditorMode(false);
            // The refused type is named in the editor warning.
            EXPECT_EQ(log.Contains(std::string("invalid position type: ") + EnumName(k.type)), !k.onScene);
        }
        ASSERT_EQ(scene.Emitters().size(), k.onScene ? 1u : 0u);
        // Placed a little above the hit, facing forward.
        if (k.onScene && k.type == P::FromHitPoint) {
            EXPECT_EQ(scene.Emitters()[0]->transform->position(), TSVector(FP(1), FP::EN2, FP(2)));
        }
        // A finished translate is forwarded to OnSelfTrigger, so both events must give the same
        // result.
        for (const R event : {R::TriggerSelf, R::TranslateFinishEvent}) {
            RepeatPoints self(Point(event, k.type));
            if (event == R::TriggerSelf) {
                self.mgr->TriggerSelfEvent(1, kPointHeard);
            } else {
                self.mgr->TriggerTranslateFinEvent(1, kPointHeard);
            }
            ASSERT_EQ(self.Emitters().size(), k.onSelf ? 1u : 0u);
            if (k.onSelf) {
                EXPECT_EQ(self.Emitters()[0]->m_damageRatio, FP(1));
            }
        }
    }
}

TEST(SkillRepeatShootPointHandle, TheSkillsPointsShareOneFireLimit) {
    RepeatPoints r(Point(R::ShootEvent, P::FromTarget, FP::Half), Point(R::TriggerSelf, P::FromCaster, FP::EN3),
                   Point(R::ShootEvent, P::FromTarget, FP::Zero));
    // The order of the calls matters: handle 0 asks first and fixes the interval at 0.5. Handle 1
    // then gets the same record in spite of its own EN3, and handle 2 gets none because zero is
    // below EN4.
    SkillShootPointNumLimit* shared = r.Handle(0).GetShareShootPointLimit();
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->m_hitDurTime, FP::Half);  // made by the first to ask
    EXPECT_EQ(r.Handle(1).GetShareShootPointLimit(), shared);
    EXPECT_EQ(r.Handle(2).GetShareShootPointLimit(), nullptr);
}

TEST(SkillRepeatShootPointHandle, TheMustProfoundSwitchReachesTheNextEmitters) {
    RepeatPoints r(Point(R::ShootEvent, P::FromTarget));
    // Setting the switch and then clearing it shows that the value is not kept from the first
    // round.
    for (const bool must : {true, false}) {
        r.mgr->OnTriggerMustProfoundMeaning(1, must);
        SkillTriggleShootData shot = r.Shot(false, TSVector::zero);
        r.mgr->TriggerShootEvent(1, shot);
        const std::vector<ShootPointBullet*> emitters = r.Emitters();
        ASSERT_FALSE(emitters.empty());
        // The first round's emitters are still listed in the second, so the newest one is checked.
        EXPECT_EQ(emitters.back()->m_isMustProfoundMeaning, must);
    }
}

}  // namespace
}  // namespace BattleCore
