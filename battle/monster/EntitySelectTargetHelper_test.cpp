/*
 * Checks target choice through FindTarget with one skill per rule, plus variants for the reject
 * buff and the target lock. One hero faces four monsters whose HP values tie at both the top and
 * the bottom, so each HP check also proves which of two equals is taken. The tests change monsters
 * directly, by walking, buffing or marking them dead, and then ask again.
 */
#include <gtest/gtest.h>

#include "battle/actor/ActorData.h"
#include "battle/buff/BuffManger.h"
#include "battle/level/WaveTestUtil.h"
#include "battle/monster/ActorMoveCmpt.h"
#include "battle/monster/EntitySelectTargetHelper.h"

namespace BattleCore {
namespace {

using testing::WaveBattle;

// A hero choosing among four monsters of HP 30, 80, 80 and 30, by skill 8000 + type.
struct Targets {
    Targets() {
        w.b.tables.Hero(1, 1, 999);
        w.b.tables.Compose(1, 1, 0);
        w.b.PlayerParam().heroBaseData = {testing::LineUpHero(1)};
        // Type 7 has no case of its own and stands for the default rule.
        for (int32_t type : {0, 1, 2, 3, 4, 5, 7}) Skill(8000 + static_cast<uint32_t>(type), type);
        Skill(8102, 2).RejectBuffId = 102;
        Skill(8202, 2).IsLockCurTarget = 1;
        Skill(8200, 0).IsLockCurTarget = 1;
        w.Monster(2041, 0).MoveSpeed = FP(2);
        EXPECT_TRUE(w.b.Start());
        w.b.Heroes().OnSelectHero(1);
        hero = w.b.Heroes().CaptainHero();
        // Set by hand after the spawn, so the values do not depend on the monster's row or the
        // level's scaling.
        for (int32_t hp : {30, 80, 80, 30}) {
            monsters.push_back(w.Spawn(2041));
            monsters.back()->ActorData_().SetHP(hp);
        }
    }
    SkillBaseConfg& Skill(uint32_t id, int32_t type) {
        SkillBaseConfg& s = w.b.tables.Add<SkillBaseConfg>();
        s.SkillID = id;
        s.SelectTargetType = type;
        return s;
    }
    ActorEntity* Find(uint32_t skill) {
        return EntitySelectTargetHelper::FindTarget(hero, skill, needTarget, needRecord);
    }

    WaveBattle w;
    HeroEntity* hero = nullptr;
    std::vector<ActorEntity*> monsters;
    bool needTarget = false;
    bool needRecord = false;
};

TEST(SelectTarget, ByTheSkillsRule) {
    Targets t;
    ASSERT_NE(t.hero, nullptr);
    EXPECT_EQ(t.Find(8002), t.monsters[1]) << "most HP: the first of equals";
    EXPECT_EQ(t.Find(8004), t.monsters[0]) << "least HP: the first of equals";
    EXPECT_EQ(t.Find(8005), t.hero);
    EXPECT_EQ(t.Find(8007), t.monsters[0]) << "any other rule takes the first";
    EXPECT_TRUE(t.needTarget);
    EXPECT_EQ(t.Find(8200), nullptr);
    EXPECT_FALSE(t.needTarget);
    EXPECT_TRUE(t.needRecord) << "the lock flag is answered also without a target";
    EXPECT_EQ(t.Find(9999), nullptr) << "no skill row";

    // Front-most: the monster that has walked farthest along its path.
    MoveCmptParam walk;
    walk.moveType = ActorMoveType::MoveDirect;
    walk.movePath = {TSVector(0, 0, 3)};
    ActorEntityEventHelper::SendCtrlMoveToPos(t.monsters[2], &walk);
    // One second at speed 2 puts this monster's remaining-distance key at -2 while the others stay
    // at 0, and the lowest is front-most.
    t.monsters[2]->MoveCmpt->FixedUpdate(FP::One);
    EXPECT_EQ(t.Find(8001), t.monsters[2]);

    // A random choice draws once.
    const uint64_t draws = t.w.b.context->random.DrawCount();
    EXPECT_NE(t.Find(8003), nullptr);
    EXPECT_EQ(t.w.b.context->random.DrawCount(), draws + 1);
}

TEST(SelectTarget, RejectBuffLocksAndTheDead) {
    Targets t;
    t.monsters[1]->BuffMgr->AddBuff(102, t.monsters[1], 0, 0, 0);
    ASSERT_TRUE(t.monsters[1]->BuffMgr->CheckHasBuffID(102));
    EXPECT_EQ(t.Find(8102), t.monsters[2]) << "the buff's holder is passed over";
    for (ActorEntity* m : t.monsters) m->BuffMgr->AddBuff(102, m, 0, 0, 0);
    EXPECT_EQ(t.Find(8102), t.monsters[1]) << "everyone holds it: the whole list";

    t.hero->RecordTarget(8202, t.monsters[3]);
    EXPECT_EQ(t.Find(8202), t.monsters[3]) << "a living locked target is kept";
    // Only the state is changed, so the dead monster stays in the enemy list and the choice itself
    // has to pass over it.
    t.monsters[3]->m_currState = ActorStateID::Die;
    EXPECT_EQ(t.Find(8202), t.monsters[1]) << "a dead one is not";

    t.monsters[0]->m_currState = ActorStateID::Die;
    // Both monsters with 30 HP are dead by now, so the least HP left is 80, and the first holder
    // of it wins.
    EXPECT_EQ(t.Find(8004), t.monsters[1]) << "the dead are not selectable by HP";
    EXPECT_EQ(t.Find(8007), t.monsters[0]) << "but the first-of-list rule takes them";
}

}  // namespace
}  // namespace BattleCore
