/*
 * Sends impacts to a monster through the real event path and checks hit points, shield, the
 * follow-up events and the driver's reports. One test covers a throwing presentation callback and
 * a kill, the other a finished battle and a shield change, both with DamageInfo objects that are
 * reused between impacts.
 */
#include "battle/skill/SkillEntityImpactCmpt.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "battle/actor/ActorTestUtil.h"
#include "battle/skill/DamageInfo.h"

namespace BattleCore {
namespace {

using namespace testing;
using Side = ActorEntitySide;

// Added to both caster and victim, because the kill is announced on each side by its own event:
// KillEntity on the caster, BeKill and BeAttack on the victim.
class KillRecorder : public ActorEntityCmpt {
public:
    void Awake() override {
        AddEventListener(ActorEntityEventType::KillEntity, &KillRecorder::OnKill);
        AddEventListener(ActorEntityEventType::BeKill, &KillRecorder::OnBeKill);
        AddEventListener(ActorEntityEventType::BeAttack, &KillRecorder::OnBeAttack);
    }
    void OnKill(ActorEntity* victim) { kills.push_back(victim); }
    void OnBeKill(ActorEntity* killer) { killers.push_back(killer); }
    void OnBeAttack(ActorEntity*) { ++beAttacks; }
    std::vector<ActorEntity*> kills, killers;
    int beAttacks = 0;
};

TEST(SkillEntityImpactCmpt, PresentationKillEventsAndOrder) {
    ActorBattle b;
    TestActor* caster = b.Hero();
    TestActorStats stats;
    stats.maxHp = 100;
    TestActor* a = b.Monster(Side::SideDef, testing::At(0, 0), stats);
    auto* casterRec = caster->AddCmpt<KillRecorder>();
    auto* victimRec = a->AddCmpt<KillRecorder>();
    auto* impact = a->GetCmpt<SkillEntityImpactCmpt>();
    std::vector<uint32_t> seen;
    impact->m_visualInter->OnSkillImpact = [&](uint32_t casterId, DamageInfo* d, SkillImpactData*, SkillImpactSource*) {
        seen.push_back(casterId);
        // The two throws cover a standard exception, whose text reaches the report, and another
        // type, which is reported as unknown.
        if (d->damage == 7) throw std::runtime_error("visual failed");
        if (d->damage == 500) throw "not a standard exception";
    };
    DamageInfo dmg;
    SkillImpactData data;
    SkillImpactSource source;
    source.m_skillId = 42;
    dmg.damage = 7;
    ActorEntityEventHelper::SendSkillImpacted(a, caster, &dmg, &data, &source);
    ASSERT_EQ(b.driver.reports.size(), 1u);
    EXPECT_EQ(b.driver.reports[0], "[Exception]SkillEntityImpactVisualInter.OnSkillImpact. skillId:42.|visual failed");
    // The callback failed, yet 100 - 7 = 93 was applied and the hit event below was sent.
    EXPECT_EQ(a->ActorData_().HP(), 93);
    EXPECT_EQ(victimRec->beAttacks, 1);

    // A tick from a buff raises no BeAttack; the kill is credited both ways.
    dmg.Reset();
    dmg.damage = 500;
    dmg.sourceType = DamageSourceType::SourceBuffer;
    ActorEntityEventHelper::SendSkillImpacted(a, caster, &dmg, &data, &source);
    // From 93 HP, damage 500 leaves 407 over, which is four more full bars of 100, so a monster
    // with up to five bars dies.
    EXPECT_TRUE(dmg.isDead);
    ASSERT_EQ(b.driver.reports.size(), 2u);
    EXPECT_EQ(b.driver.reports[1], "[Exception]SkillEntityImpactVisualInter.OnSkillImpact. skillId:42.|unknown exception");
    EXPECT_EQ(casterRec->kills, (std::vector<ActorEntity*>{a}));
    EXPECT_EQ(victimRec->killers, (std::vector<ActorEntity*>{caster}));
    EXPECT_EQ(victimRec->beAttacks, 1);
    EXPECT_EQ(seen, (std::vector<uint32_t>{caster->ActorID, caster->ActorID}));
}

TEST(SkillEntityImpactCmpt, FinishedBattleHealsButIgnoresDamage) {
    ActorBattle b;
    TestActorStats stats;
    stats.maxHp = 100;
    TestActor* a = b.Monster(Side::SideDef, testing::At(0, 0), stats);
    a->ActorData_().SetHP(50);
    b.context->IsBattleFinish = true;
    DamageInfo dmg;
    SkillImpactData data;
    dmg.damage = 20;
    // Caster and source are null here, which the component has to accept.
    ActorEntityEventHelper::SendSkillImpacted(a, nullptr, &dmg, &data, nullptr);
    EXPECT_EQ(a->ActorData_().HP(), 50);
    dmg.damage = -20;
    ActorEntityEventHelper::SendSkillImpacted(a, nullptr, &dmg, &data, nullptr);
    EXPECT_EQ(a->ActorData_().HP(), 70);
    // A shield value changes only the shield.
    dmg.damage = 5;
    dmg.shieldVal = -30;
    // Cleared because the damage of 5 would otherwise have the impact dropped before the shield is
    // looked at.
    b.context->IsBattleFinish = false;
    ActorEntityEventHelper::SendSkillImpacted(a, nullptr, &dmg, &data, nullptr);
    EXPECT_EQ(a->ActorData_().HP(), 70);
    EXPECT_EQ(a->ActorData_().Shield(), 30);
}

}  // namespace
}  // namespace BattleCore
