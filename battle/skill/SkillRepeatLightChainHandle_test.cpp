/*
 * Fires events at a skill holding one repeat light chain and reads the result from the bullet
 * manager's live list. The fixture plays the skill first and takes the repeat manager from the
 * hero's caster afterwards; the tests then raise events through that manager. They check how many
 * chains start, at which actor, and with which flag.
 */
#include "battle/skill/SkillRepeatLightChainHandle.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "battle/bullet/BulletMgr.h"
#include "battle/bullet/LightChainBullet.h"
#include "battle/skill/SkillTestUtil.h"

namespace BattleCore {
namespace {

using namespace testing;
using P = SkillElemPositionType;
using R = SkillRepeatTriggleEvent;

// One id serves as shoot, self-trigger and translation id, so the same element answers whichever
// event a test picks.
constexpr int32_t kChainHeard = 1;

SkillElemLightChain Chain(R event, P type) {
    SkillElemLightChain e = Repeat<SkillElemLightChain>(event);
    e.m_triggleRepeat.m_shootId = kChainHeard;
    e.m_triggleRepeat.m_triggerSelfId = kChainHeard;
    e.m_triggleRepeat.m_translateId = kChainHeard;
    // Not the id the element listens for, so a shoot event carrying 9 cannot start the same
    // element again.
    e.m_impactData.m_shootId = 9;
    e.m_chainData.m_position.m_type = type;
    e.m_chainData.m_position.m_targetType = SkillLightChainFireTarget::SkillLockTarget;
    e.m_chainData.m_lifeTime = FP(10);
    return e;
}

// Skill 1 (attached) with one repeat light chain, cast by a hero; three monsters to hit.
struct RepeatChain {
    explicit RepeatChain(SkillElemLightChain elem) : b(43, 10) {
        SkillDispData d;
        d.m_allElemLightChain.emplace().push_back(std::move(elem));
        b.Skill(1, SkillType::ATTACH_SKILL, std::move(d));
        b.Start();
        hero = b.Hero();
        // Creation order matters: the expectations index these monsters as 0, 1 and 2.
        for (int32_t x : {-1, 0, 1}) targets.push_back(b.Monster(ActorEntitySide::SideDef, At(x, 4)));
        CasterOf(hero).PlaySkill(1, nullptr, true, false);
        mgr = CasterOf(hero).RepeatTriggerMgr();
    }
    // Picks the light chains out of all live bullets and keeps the list's order, which the tests
    // rely on as firing order.
    std::vector<LightChainBullet*> Chains() const {
        std::vector<LightChainBullet*> out;
        for (Bullet* bullet : b.context->bulletMgr->m_listBullet) {
            if (auto* c = dynamic_cast<LightChainBullet*>(bullet)) out.push_back(c);
        }
        return out;
    }
    CastBattle b;
    TestActor* hero = nullptr;
    std::vector<TestActor*> targets;
    SkillRepeatMgr* mgr = nullptr;
};

TEST(SkillRepeatLightChainHandle, AShootEventStartsOneVolleyPerAcceptedTarget) {
    // With the flag off, the miss on target 1 is passed over and chains start at 0 and 2; with it
    // on, all three start one.
    for (const bool missTriggers : {false, true}) {
        SkillElemLightChain e = Chain(R::ShootEvent, P::FromTarget);
        e.m_triggleRepeat.m_isMissTriggle = missTriggers;
        RepeatChain c(std::move(e));
        SkillTriggleShootData shot;
        shot.Reset(kChainHeard);
        shot.AddTarget(c.targets[0], false, false, TSVector::forward, FP(1));
        shot.AddTarget(c.targets[1], true, false, TSVector::forward, FP(1));  // a miss
        shot.AddTarget(c.targets[2], false, false, TSVector::forward, FP(1));
        c.mgr->TriggerShootEvent(1, shot);
        const std::vector<LightChainBullet*> chains = c.Chains();
        std::vector<ActorEntity*> starts;
        // The first reflected entry is taken as the actor the chain started at.
        for (LightChainBullet* chain : chains) starts.push_back(chain->m_reflectedList.at(0));
        const std::vector<ActorEntity*> expect =
            missTriggers ? std::vector<ActorEntity*>{c.targets[0], c.targets[1], c.targets[2]}
                         : std::vector<ActorEntity*>{c.targets[0], c.targets[2]};
        EXPECT_EQ(starts, expect);
    }
}

TEST(SkillRepeatLightChainHandle, OtherEventsFireOneVolleyFromTheCaster) {
    struct Case {
        R event;
        P type;
        size_t chains;
    };
    // A caster origin gives one chain for each event here. A hit point works for a scene hit but
    // gives none on a self trigger, and a translation's end has no target to start from.
    const Case cases[] = {
        {R::HitSceneEvent, P::FromCaster, 1},        {R::HitSceneEvent, P::FromHitPoint, 1},
        {R::TriggerSelf, P::FromCaster, 1},          {R::TriggerSelf, P::FromHitPoint, 0},
        {R::TranslateFinishEvent, P::FromCaster, 1}, {R::TranslateFinishEvent, P::FromTarget, 0},
    };
    for (const Case& k : cases) {
        RepeatChain c(Chain(k.event, k.type));
        switch (k.event) {
            case R::HitSceneEvent:
                c.mgr->TriggerHitSceneEvent(1, kChainHeard, At(3, 3));
                break;
            case R::TriggerSelf:
                c.mgr->TriggerSelfEvent(1, kChainHeard);
                break;
            default:
                c.mgr->TriggerTranslateFinEvent(1, kChainHeard);
                break;
        }
        EXPECT_EQ(c.Chains().size(), k.chains);
        // The scene hit's point is not passed on.
        if (k.chains == 1 && k.type == P::FromHitPoint) {
            EXPECT_EQ(c.Chains()[0]->m_startPos, TSVector::zero);
        }
    }
}

TEST(SkillRepeatLightChainHandle, TheMustProfoundSwitchReachesTheNextVolleys) {
    RepeatChain c(Chain(R::TriggerSelf, P::FromCaster));
    for (const bool must : {true, false}) {
        // The switch must be set before the event, because the handle stores it for later volleys.
        // The second pass checks that it can be turned off again; back() picks the newest chain,
        // as those of the first pass may still be listed.
        c.mgr->OnTriggerMustProfoundMeaning(1, must);
        c.mgr->TriggerSelfEvent(1, kChainHeard);
        ASSERT_FALSE(c.Chains().empty());
        EXPECT_EQ(c.Chains().back()->m_isMustProfoundMeaning, must);
    }
}

}  // namespace
}  // namespace BattleCore
