/*
 * Exercises the buff component through small battles built from in-memory buff tables, then the
 * function factory and the helper that picks which friends receive a buff. A typical test fills a
 * BuffTables, starts a BuffBattle on it, spawns actors and calls BuffMgr, then reads the live
 * items or the events gathered by BuffRecorder. Time moves through Step and StepUntil, so expiry
 * and deferred removal show up after a frame has run. Order matters in many places: the tables are
 * filled before the battle is made from them, and a recorder is attached before the adds it must
 * hear.
 */
#include "battle/buff/BuffManger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "battle/buff/BuffBaseFunc.h"
#include "battle/buff/BuffFuncHalo.h"
#include "battle/buff/BuffFuncSkill.h"
#include "battle/buff/BuffFuncTestUtil.h"
#include "battle/buff/BuffFuncTrigger.h"
#include "battle/buff/BuffTestUtil.h"
#include "battle/frame/PlatformListSort.h"

namespace BattleCore {
namespace {

using namespace testing;
using Side = ActorEntitySide;
using RT = BuffReplaceType;

// Turns a double into fixed point with 32 fraction bits, rounding half away from zero because the
// cast alone would cut towards zero. 0.25 becomes raw 1073741824.
FP Raw(double v) { return FP::FromRaw(static_cast<int64_t>(v * 4294967296.0 + (v >= 0 ? 0.5 : -0.5))); }

// What the holder's bus says about its buffs.
class BuffRecorder : public ActorEntityCmpt {
public:
    // The handlers hear what is sent after this call, so tests attach the recorder before the
    // first AddBuff they want counted.
    void Awake() override {
        AddEventListener(ActorEntityEventType::ActorBuffAdd, &BuffRecorder::OnAdd);
        AddEventListener(ActorEntityEventType::ActorBuffRmv, &BuffRecorder::OnRmv);
        AddEventListener(ActorEntityEventType::ActorBuffStateChange, &BuffRecorder::OnState);
        AddEventListener(ActorEntityEventType::ActorStateEvent, &BuffRecorder::OnStateEvent);
        AddEventListener(ActorEntityEventType::ActorCanMoveChanged, &BuffRecorder::OnCanMove);
        AddEventListener(ActorEntityEventType::ActorAITaskChanged, &BuffRecorder::OnAITask);
    }
    // Keeps the id and not the pointer, since an instance goes back to a pool once its buff is
    // removed.
    void OnAdd(BufferItem* item) { added.push_back(item->BuffID); }
    void OnRmv(int32_t id) { removed.push_back(id); }
    // The sign holds the direction: state 5 set and then cleared reads 5, -5. State 0 would look
    // the same both ways, so this suits ids above zero.
    void OnState(int32_t id, bool set) { states.push_back(set ? id : -id); }
    // Stun enter and leave are counted apart, so a test can tell a state that is still held by a
    // second buff from one that has ended. Other state events are ignored.
    void OnStateEvent(ActorStateEvent e, const void*) {
        if (e == ActorStateEvent::Actor_Enter_Stun) ++stunEnter;
        if (e == ActorStateEvent::Actor_Finish_Stun) ++stunLeave;
    }
    void OnCanMove() { ++canMove; }
    void OnAITask() { ++aiTasks; }
    std::vector<int32_t> added, removed, states;
    int stunEnter = 0, stunLeave = 0, canMove = 0, aiTasks = 0;
};

// Gives -1 when the id is not live, so a missing buff cannot be mistaken for one with zero seconds
// left.
FP LeftTime(BuffManger& m, int32_t id) {
    FP left = FP(-1);
    if (BufferItem* item = m.GetBuffItem(id)) item->TryGetLeftTime(left);
    return left;
}

// Returns the rows so that calls can be nested inside a table's initializer list. The state is
// written through the cfg pointer, not into a field of the copied BuffRows.
BuffRows WithState(BuffRows s, BuffStateID state, FP param = FP::Zero) {
    s.cfg->State.StateID = static_cast<uint16_t>(state);
    s.cfg->State.StateParam = param;
    return s;
}

// The meaning of param follows the clear type: 3 with the times type is a number of adds, 2 with
// the attack type a number of attacks, and 150 with the delay type stands for 1.5 seconds.
BuffRows WithClear(BuffRows s, BuffClearType clear, int32_t param = 0) {
    s.cfg->ClearType = static_cast<uint8_t>(clear);
    s.cfg->ClearTypeParam = param;
    return s;
}

// Builds one global attribute row that buffs refer to by ID through GlobalAttrID. The params fill
// Param from index 0 and the entries after them keep their defaults.
std::shared_ptr<BuffGlobalAttrConfig> Grant(int32_t id, BattleGlobalAttrType type, FP value, std::vector<FP> params = {}) {
    auto g = std::make_shared<BuffGlobalAttrConfig>();
    g->ID = id;
    g->Attr.DataType = static_cast<int16_t>(type);
    g->Attr.AddType = 1;
    g->Attr.Value = value;
    for (size_t i = 0; i < params.size(); ++i) g->Param[i] = params[i];
    return g;
}

// Makes a rule that names a state and leaves its flags at their defaults; the test then switches
// on just the flags it examines.
std::shared_ptr<BuffStateForbidRule> Rule(BuffStateID state) {
    auto r = std::make_shared<BuffStateForbidRule>();
    r->StateID = static_cast<int32_t>(state);
    return r;
}

// A function kept after its buff is destroyed goes at the manager's next update, however long the
// manager had nothing to drop.
TEST(BuffManger, AKeptFunctionGoesAtTheNextUpdate) {
    // Reports its own destruction through a reference to the test's counter, which outlives the
    // object and can be read after it is gone.
    struct Counted : BuffBaseFunc {
        explicit Counted(int& n) : dropped(n) {}
        ~Counted() override { ++dropped; }
        int& dropped;
    };
    ActorBattle b;
    TestActor* hero = b.Hero();
    int dropped = 0;
    // The second round repeats the idle steps after a drop has already happened, which shows that
    // the clean-up still works when the kept list has been emptied once.
    for (int round = 1; round <= 2; ++round) {
        b.Step();
        b.Step();
        // Ownership moves to the manager here. The count must stay at round - 1 until the next
        // Step, because the dispatch that destroyed a function may still be inside it.
        hero->BuffMgr->KeepDestroyedFunc(std::make_unique<Counted>(dropped));
        EXPECT_EQ(dropped, round - 1);
        b.Step();
        EXPECT_EQ(dropped, round);
    }
}

// Five buffs with different replace rules are added once, then added again at 3 s, to show what
// the second add does to time and stacks under each rule.
TEST(BuffManger, AddAndMergeByReplaceType) {
    BuffTables t;
    t.buffs = {MakeBuff(1, RT::BUFF_REPLACE_INSTEAD), MakeBuff(2, RT::BUFF_REPLACE_ADD_TIME), MakeBuff(3, RT::BUFF_REPLACE_ADD_ATTR, FP(5), 3, 3),
               MakeBuff(4, RT::BUFF_REPLACE_FORBIT), MakeBuff(5, RT::BUFF_REPLACE_ADD_ATTR)};
    BuffBattle b(t);
    TestActor* a = b.Monster();
    auto* rec = a->AddCmpt<BuffRecorder>();
    BuffManger& m = *a->BuffMgr;
    // Buff 3 is created with five stacks although its cap is 3. The others pass 0, which gives
    // them one stack.
    for (int32_t id = 1; id <= 5; ++id) EXPECT_TRUE(m.AddBuff(id, a, 0, id == 3 ? 5 : 0, 0)) << id;
    EXPECT_EQ(rec->added, (std::vector<int32_t>{1, 2, 3, 4, 5}));
    // No cap at creation.
    EXPECT_EQ(m.GetBuffStackCount(3), 5);
    b.StepUntil(FP(3));
    EXPECT_TRUE(m.AddBuff(1, a, 0, 0, 0));
    // An instead buff starts its full 5 seconds again rather than keeping the 2 that were left.
    EXPECT_EQ(LeftTime(m, 1), FP(5));
    EXPECT_EQ(m.GetBuffStackCount(1), 1);
    EXPECT_TRUE(m.AddBuff(2, a, 0, 0, 0));
    // At 3 s two of the five seconds are left, and five more make 7. The bracket subtracts the
    // amount by which the last frame ran past 3 s.
    EXPECT_EQ(LeftTime(m, 2), FP(7) - (b.context->time - FP(3)));
    // The forbid rule refuses a second add while the first is live, and the live one stays, as the
    // final count of five shows.
    EXPECT_FALSE(m.AddBuff(4, a, 0, 0, 0));
    // One more stack: 6, capped to 3.
    EXPECT_TRUE(m.AddBuff(3, a, 0, 0, 0));
    EXPECT_EQ(m.GetBuffStackCount(3), 3);
    struct Case {
        int32_t stackNum, stackAddNum, expect;
    };
    // The count carries over from case to case: it becomes 4, then 4 + 3 = 7, then 7 + 1 = 8. In
    // the last case stackNum is 0, so one stack is added and the 9 has no effect.
    for (const Case& c : {Case{4, 0, 4}, Case{1, 3, 7}, Case{0, 9, 8}}) {
        EXPECT_TRUE(m.AddBuff(5, a, 0, c.stackNum, c.stackAddNum));
        EXPECT_EQ(m.GetBuffStackCount(5), c.expect) << c.stackNum << "/" << c.stackAddNum;
    }
    // Neither 0 nor 99 has a row in the table, so both adds are refused and the list keeps its
    // five entries.
    EXPECT_FALSE(m.AddBuff(0, a, 0, 0, 0));
    EXPECT_FALSE(m.AddBuff(99, a, 0, 0, 0));
    EXPECT_EQ(m.GetAllBuffItem().size(), 5u);
}

// Covers the ways a buff ends: its time running out, its limit of adds, the loss of its last
// stack, a direct removal and a deferred mark.
TEST(BuffManger, ExpiryRemovalAndTimesLimit) {
    BuffTables t;
    t.buffs = {MakeBuff(1, RT::BUFF_REPLACE_INSTEAD, FP(1)),
               WithClear(MakeBuff(2, RT::BUFF_REPLACE_ADD_ATTR), BuffClearType::BuffClearTypeTimes, 3),
               WithClear(MakeBuff(3, RT::BUFF_REPLACE_INSTEAD), BuffClearType::BuffClearTypeTimes, 3),
               MakeBuff(4, RT::BUFF_REPLACE_ADD_ATTR, FP(5), 0, 3)};
    t.buffs[0].cfg->TimeType = 0;
    BuffBattle b(t);
    TestActor* a = b.Monster();
    auto* rec = a->AddCmpt<BuffRecorder>();
    BuffManger& m = *a->BuffMgr;
    m.AddBuff(1, a, 0, 0, 0);
    // Checked shortly before and shortly after 1 s, because expiry is noticed in a frame update
    // and not at the exact moment.
    b.StepUntil(FP(1) - FP::EN1);
    EXPECT_TRUE(m.CheckHasBuffID(1));
    b.StepUntil(FP(1) + FP::EN1);
    EXPECT_FALSE(m.CheckHasBuffID(1));
    EXPECT_EQ(rec->removed, (std::vector<int32_t>{1}));

    EXPECT_TRUE(m.AddBuff(2, a, 0, 0, 0));
    EXPECT_TRUE(m.AddBuff(2, a, 0, 0, 0));
    // The creating add counts as the first, so the third add reaches the limit of 3. That add
    // removes the buff and returns false, although it was not refused for lack of a row.
    EXPECT_FALSE(m.AddBuff(2, a, 0, 0, 0));
    EXPECT_FALSE(m.CheckHasBuffID(2));
    // An instead buff never counts past one stack.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(m.AddBuff(3, a, 0, 0, 0));

    // Stack removal selects the row again; the last stack removes the buff.
    m.AddBuff(4, a, 0, 3, 0);
    m.RmvBuffStack(4, 1);
    EXPECT_EQ(m.GetBuffStackCount(4), 2);
    // The attribute row follows the stack count: dropping from 3 stacks to 2 must switch to the
    // row whose StackNum is 2, otherwise the holder would keep the stronger values.
    EXPECT_EQ(m.GetBuffItem(4)->AttrConfig()->StackNum, 2);
    // Asking for more stacks than the 2 that remain removes the buff instead of leaving a negative
    // count.
    m.RmvBuffStack(4, 5);
    EXPECT_FALSE(m.CheckHasBuffID(4));
    // Buff 4 is already gone and 77 was not added, so these two calls check that removing an
    // absent id is harmless.
    m.RmvBuffStack(4, 1);
    m.RmvBuff(77);

    // Marked buffs go at the next frame.
    m.AddBuff(3, a, 0, 0, 0);
    // Marking leaves the buff visible to lookups for the rest of the frame, and the update inside
    // Step takes it out.
    m.MarkBuffToRemove(3);
    EXPECT_TRUE(m.CheckHasBuffID(3));
    b.Step();
    EXPECT_FALSE(m.CheckHasBuffID(3));
}

// Losing a buff takes one stack, makes the holder its caster and restarts its time. Once the
// stacks run out the buff itself goes.
TEST(BuffManger, LoseBuffKeepsOneStackLessFromTheHolder) {
    BuffTables t;
    t.buffs = {MakeBuff(1, RT::BUFF_REPLACE_ADD_ATTR, FP(5), 0, 3)};
    BuffBattle b(t);
    TestActor* caster = b.Hero();
    TestActor* a = b.Monster();
    BuffManger& m = *a->BuffMgr;
    m.AddBuff(1, caster, 0, 3, 0);
    // Two seconds pass first, so that a left time of 5 below proves a restart and not merely an
    // untouched timer, which would show about 3.
    b.StepUntil(FP(2));
    m.LoseBuff(1);
    // Stops the test here on failure, because the lines below use the item without checking it for
    // null.
    ASSERT_TRUE(m.CheckHasBuffID(1));
    EXPECT_EQ(m.GetBuffStackCount(1), 2);
    EXPECT_EQ(m.GetBuffItem(1)->Caster(), a);
    EXPECT_EQ(LeftTime(m, 1), FP(5));
    // Two stacks are left, so two more calls use them up.
    m.LoseBuff(1);
    m.LoseBuff(1);
    EXPECT_FALSE(m.CheckHasBuffID(1));
}

TEST(BuffManger, CoexistingCopiesExpireOneByOne) {
    BuffTables t;
    // The cap is built into the id: 10 has cap 0, which means no limit, 13 has cap 3 and 11 has
    // cap 1.
    for (int32_t max : {0, 3, 1}) t.buffs.push_back(MakeBuff(10 + max, RT::BUFF_REPLACE_COEXIST, FP(3), max));
    BuffBattle b(t);
    TestActor* a = b.Monster();
    BuffManger& m = *a->BuffMgr;
    // Time is not reset between the ids: 10 gets its copies at about 0 s and 1 s, and 13 at about
    // 1 s and 2 s.
    for (int32_t id : {10, 13}) {
        m.AddBuff(id, a, 0, 0, 0);
        b.StepUntil(b.context->time + FP::One);
        m.AddBuff(id, a, 0, 0, 0);
        // Two copies join in the same frame and the first one is a second older. The main item
        // lists all three, itself counted in the stack number.
        m.AddBuff(id, a, 0, 0, 0);
        EXPECT_EQ(m.GetBuffStackCount(id), 3) << id;
        EXPECT_EQ(m.GetBuffItem(id)->CoexistItems()->size(), 3u);
    }
    // The first copies of 10 expire at 3 s, the rest later.
    b.StepUntil(FP(3) + FP::EN1);
    // Buff 10 lasts 3 s, so the copy made at 0 s has ended and the two made at 1 s are still
    // running.
    EXPECT_EQ(m.GetBuffStackCount(10), 2);
    // With a cap of 1 the first add makes no copy: no ticks, no function.
    m.AddBuff(11, a, 0, 0, 0);
    EXPECT_EQ(m.GetBuffItem(11)->CoexistItems(), nullptr);
    EXPECT_TRUE(m.AddBuff(11, a, 0, 0, 0));
    EXPECT_EQ(m.GetBuffStackCount(11), 1);
    // The main instance expires with all its copies.
    b.StepUntil(FP(8));
    EXPECT_FALSE(m.CheckHasBuffID(10));
    EXPECT_FALSE(m.CheckHasBuffID(13));
}

// Ten buffs with different clear types sit on one hero, and each event sent below must take out
// its own kind. The buffs not yet named stay in the list and act as neighbours for the walks.
TEST(BuffManger, ClearWalks) {
    BuffTables t;
    t.buffs = {WithClear(MakeBuff(1), BuffClearType::BuffClearTypeCritical), WithClear(MakeBuff(2), BuffClearType::BuffClearTypeCritical),
               WithClear(MakeBuff(3), BuffClearType::BuffClearTypeAttackTargt), WithClear(MakeBuff(4), BuffClearType::BuffClearTypeAttackTargt),
               WithClear(MakeBuff(5), BuffClearType::BuffClearTypeReloadEnd), MakeBuff(6),
               WithClear(MakeBuff(7), BuffClearType::BuffClearTypeAtk, 2), WithClear(MakeBuff(8), BuffClearType::BuffClearTypeAtkDelayTime, 150),
               WithClear(MakeBuff(9), BuffClearType::BuffClearTypeReloadStar), WithClear(MakeBuff(10), BuffClearType::BuffClearTypeMysteries)};
    // Index 5 is buff 6. It has no clear type of its own and goes by this flag when the actor
    // enters the Die state at the end.
    t.buffs[5].attrs[0]->RemoveWhenDie = 1;
    BuffBattle b(t);
    TestActor* a = b.Hero();
    BuffManger& m = *a->BuffMgr;
    // Adding in id order puts 1 next to 2 and 3 next to 4, which the forward and backward walks
    // below depend on.
    for (int32_t id = 1; id <= 10; ++id) ASSERT_TRUE(m.AddBuff(id, a, 0, 0, 0));
    // Of two adjacent ones only the first goes per critical hit.
    m.ProcessOnCriticalClearBuff();
    EXPECT_FALSE(m.CheckHasBuffID(1));
    EXPECT_TRUE(m.CheckHasBuffID(2));
    m.ProcessOnCriticalClearBuff();
    EXPECT_FALSE(m.CheckHasBuffID(2));
    m.ProcessOnMeaningClearBuff();
    EXPECT_FALSE(m.CheckHasBuffID(10));
    // A backward walk takes both; a zero-damage hit takes none.
    DamageInfo none;
    a->Event->SendEvent(EventId(ActorEntityEventType::AttackTarget), static_cast<ActorEntity*>(a), &none);
    EXPECT_TRUE(m.CheckHasBuffID(3));
    DamageInfo hit;
    // One point of damage is enough to count as a hit, whereas the default DamageInfo above
    // carries none.
    hit.damage = 1;
    a->Event->SendEvent(EventId(ActorEntityEventType::AttackTarget), static_cast<ActorEntity*>(a), &hit);
    EXPECT_FALSE(m.CheckHasBuffID(3));
    EXPECT_FALSE(m.CheckHasBuffID(4));
    ActorEntityEventHelper::SendReloadEndEvent(a);
    EXPECT_FALSE(m.CheckHasBuffID(5));
    // This first attack does two things: it uses up one of the two that buff 7 allows, and it
    // starts the delay of buff 8.
    ActorEntityEventHelper::SendHeroAttackSuccessEvent(a);
    EXPECT_TRUE(m.CheckHasBuffID(7));
    // Buff 8 is measured from here. Its 150 is 1.5 s, written below as 3 / 2 so that the
    // fixed-point value is exact.
    const FP first = b.context->time;
    b.Step();
    ActorEntityEventHelper::SendHeroAttackSuccessEvent(a);
    EXPECT_FALSE(m.CheckHasBuffID(7));
    // 1.5 s after the first attack, however many follow.
    b.StepUntil(first + FP(3) / FP(2) - FP::EN1);
    EXPECT_TRUE(m.CheckHasBuffID(8));
    b.StepUntil(first + FP(3) / FP(2) + FP::EN1);
    EXPECT_FALSE(m.CheckHasBuffID(8));
    ActorEntityEventHelper::SendReloadEvent(a);
    EXPECT_FALSE(m.CheckHasBuffID(9));
    a->SetCurrState(ActorStateID::Die);
    EXPECT_FALSE(m.CheckHasBuffID(6));
}

// Covers states shared by several buffs, the flags that rules attach to a state, the ban on
// debuffs and invincibility. State flags belong to the actor as a whole and not to a single buff.
TEST(BuffManger, ControlStatesAndFlags) {
    BuffTables t;
    t.buffs = {WithState(MakeBuff(1), BuffStateID::BUFF_STATE_STUN, FP(1)), WithState(MakeBuff(2), BuffStateID::BUFF_STATE_STUN, FP(2)),
               WithState(MakeBuff(3), BuffStateID::BUFF_STATE_BANNED_DEBUFF), MakeBuff(4), MakeBuff(5),
               WithState(MakeBuff(6), BuffStateID::BUFF_STATE_INVINCIBLE)};
    // Index 3 is buff 4 and index 4 is buff 5; the type must be set before the battle is made from
    // the table.
    t.buffs[3].cfg->BuffType = static_cast<uint8_t>(BattleBuffType::Debuff);
    t.buffs[4].cfg->BuffType = static_cast<uint8_t>(BattleBuffType::Debuff);
    // A state by itself sets no movement or attack flag. The rule with the same state id does
    // that, so the stun buffs mute the actor through this row.
    auto stun = Rule(BuffStateID::BUFF_STATE_STUN);
    stun->MoveForbid = 1;
    stun->AttackForbid = 1;
    auto ban = Rule(BuffStateID::BUFF_STATE_BANNED_DEBUFF);
    ban->BanedDebuff = 1;
    auto inv = Rule(BuffStateID::BUFF_STATE_INVINCIBLE);
    inv->Invincible = 1;
    inv->NotToBeSelected = 1;
    t.rules = {stun, ban, inv};
    BuffBattle b(t);
    TestActor* a = b.Monster();
    auto* rec = a->AddCmpt<BuffRecorder>();
    BuffManger& m = *a->BuffMgr;
    m.AddBuff(1, a, 0, 0, 0);
    m.AddBuff(2, a, 0, 0, 0);
    EXPECT_TRUE(m.IsBuffStateSet(5));
    // Both stuns set the same state, and the parameter read is that of buff 2, which is the later
    // one and also has the larger value.
    EXPECT_EQ(m.GetStateParam(5), FP(2));
    EXPECT_FALSE(m.CanMove());
    EXPECT_TRUE(m.CheckBuffMuteAttack());
    // Two stuns make one entry: events are sent when the state changes, not when another buff
    // joins it.
    EXPECT_EQ(rec->stunEnter, 1);
    EXPECT_EQ(rec->canMove, 1);
    // Buff 2 still holds the stun, so no leave event may be sent yet. Ending the state with the
    // first buff would free the actor too early.
    m.RmvBuff(1);
    EXPECT_EQ(rec->stunLeave, 0);
    m.RmvBuff(2);
    EXPECT_EQ(rec->stunLeave, 1);
    EXPECT_TRUE(m.CanMove());
    EXPECT_EQ(rec->states, (std::vector<int32_t>{5, -5}));
    // Starts at 9 so that the zero checked below shows that a failed lookup writes its output
    // instead of leaving the old value.
    FP p = FP(9);
    // 25 equals kMaxBuffState, one past the last valid state id of 24.
    EXPECT_FALSE(m.TryGetBuffStateParam(25, p));
    EXPECT_EQ(p, FP::Zero);
    EXPECT_FALSE(m.TryGetBuffStateParam(0, p));

    // Banning debuffs drops the live ones without events and refuses new ones.
    m.AddBuff(4, a, 0, 0, 0);
    m.AddBuff(5, a, 0, 0, 0);
    EXPECT_EQ(m.GetBuffCnt(true), 2);
    // Forgets the removals of the two stuns, so that an empty list afterwards speaks for the ban
    // alone.
    rec->removed.clear();
    m.AddBuff(3, a, 0, 0, 0);
    EXPECT_EQ(m.GetBuffCnt(true), 0);
    EXPECT_TRUE(rec->removed.empty());
    // The ban stays in force while buff 3 is live, so it works on later adds as well as on the
    // debuffs present when it began.
    EXPECT_FALSE(m.AddBuff(4, a, 0, 0, 0));

    // One rule row sets both flags, and they are read through the actor rather than the manager to
    // show that the actor passes the question on.
    m.AddBuff(6, a, 0, 0, 0);
    EXPECT_TRUE(a->IsInvincible());
    EXPECT_TRUE(a->IsNotToBeSelected());
    DamageInfo dmg;
    dmg.damage = 10;
    SkillImpactData impact;
    const int32_t hp = a->ActorData_().HP();
    ActorEntityEventHelper::SendSkillImpacted(a, nullptr, &dmg, &impact, nullptr);
    EXPECT_EQ(a->ActorData_().HP(), hp);
}

// Control reduction shortens most control states, weakens a slow instead, and refuses both at a
// rate of 1. The second half tests the cooldown between states that forbid movement.
TEST(BuffManger, ControlReductionAndCooldown) {
    BuffTables t;
    BuffRows slow = WithState(MakeBuff(1, RT::BUFF_REPLACE_INSTEAD, FP(4)), BuffStateID::BUFF_STATE_DOWN_SPEED);
    slow.attrs[0]->AttrData[0].DataType = static_cast<int16_t>(ActorAttrDataType::MoveSpeedAdditiveRate);
    slow.attrs[0]->AttrData[0].AddType = 1;
    // The slow is an entry of -0.2 on move speed, so its strength can be checked separately from
    // its duration.
    slow.attrs[0]->AttrData[0].Value = -Raw(0.2);
    t.buffs = {slow, WithState(MakeBuff(2, RT::BUFF_REPLACE_INSTEAD, FP(4)), BuffStateID::BUFF_STATE_FROST),
               WithState(MakeBuff(3, RT::BUFF_REPLACE_INSTEAD, FP(4)), BuffStateID::BUFF_STATE_STUN),
               WithState(MakeBuff(4, RT::BUFF_REPLACE_INSTEAD, FP(4)), BuffStateID::BUFF_STATE_FIRE)};
    auto stun = Rule(BuffStateID::BUFF_STATE_STUN);
    stun->MoveForbid = 1;
    t.rules = {stun};
    struct Case {
        double reduce;
        bool accepted;
        double frostLeft;
    };
    // The frost lasts 4 s, so a rate of 0.25 leaves 4 x 0.75 = 3 s and 0.4 leaves 2.4 s. At 1
    // nothing would be left and the add is refused.
    for (const Case& c : {Case{0.25, true, 3}, Case{0.4, true, 2.4}, Case{1, false, 0}}) {
        BuffBattle b(t);
        TestActor* a = b.Monster();
        // The rate is written to both the base and the current data, so the checks do not depend
        // on which of the two is read.
        a->ActorData_().BaseData().ControlReduceRate = Raw(c.reduce);
        a->ActorData_().AttrData().ControlReduceRate = Raw(c.reduce);
        BuffManger& m = *a->BuffMgr;
        EXPECT_EQ(m.AddBuff(1, a, 0, 0, 0), c.accepted) << c.reduce;
        EXPECT_EQ(m.AddBuff(2, a, 0, 0, 0), c.accepted) << c.reduce;
        // Not a control state: never reduced.
        EXPECT_TRUE(m.AddBuff(4, a, 0, 0, 0));
        EXPECT_EQ(LeftTime(m, 4), FP(4));
        // With a rate of 1 there is no live slow or frost to look at, so the rest of the loop body
        // is skipped.
        if (!c.accepted) continue;
        // The slow keeps its full 4 s, unlike the frost on the next line.
        EXPECT_EQ(LeftTime(m, 1), FP(4)) << c.reduce;
        EXPECT_EQ(LeftTime(m, 2), FP(4) * (FP::One - Raw(c.reduce))) << c.reduce;
        // The slow's move-speed entry is weakened instead.
        const ActorAttrImpactMgr* list = nullptr;
        // An actor can have several impact lists; the buff component's one is found by the name
        // its m_impactMgr is built with.
        for (const ActorAttrImpactMgr* l : a->ActorData_().ImpactList()) {
            if (l->Name() == "BuffMgr") list = l;
        }
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->listEffect().size(), 1u);
        a->ActorData_().RefreshAttr();
        // At a rate of 0.25 the entry is -0.2 x 0.75 = -0.15. The expected value uses the same
        // fixed-point operations, so it can be compared exactly.
        EXPECT_EQ(a->ActorData_().AttrData().MoveSpeedAdditiveRate(), -Raw(0.2) * (FP::One - Raw(c.reduce))) << c.reduce;
    }

    // A new battle without any reduction rate, so that a refusal below can come from the cooldown
    // alone.
    BuffBattle b(t);
    TestActor* a = b.Monster();
    BuffManger& m = *a->BuffMgr;
    b.Step();
    // Set directly on the component, so that the cooldown is 2 s whatever the actor's
    // configuration says.
    m.m_beControlCD = FP(2);
    b.StepUntil(FP(10));
    EXPECT_TRUE(m.AddBuff(3, a, 0, 0, 0));
    // The stun is taken off at once, which shows that the cooldown runs from the time of control
    // and not from the end of the buff.
    m.RmvBuff(3);
    b.StepUntil(FP(11));
    EXPECT_FALSE(m.AddBuff(3, a, 0, 0, 0));
    // A slow has no movement rule: accepted in the cooldown.
    EXPECT_TRUE(m.AddBuff(1, a, 0, 0, 0));
    // The stun was accepted at about 10 s, so the 2 s have passed just after 12 s; at 11 s it was
    // still refused.
    b.StepUntil(FP(12) + FP::EN1);
    EXPECT_TRUE(m.AddBuff(3, a, 0, 0, 0));
}

// A guard change among the global grants makes the AI re-plan once per refresh that adds one; when
// the last such buff ends nothing is sent. A grid item keeps no attributes or grants from its buffs,
// but its states work.
TEST(BuffManger, GlobalGrantsTheGuardChangeAndGridItems) {
    BuffTables t;
    BuffRows guard = MakeBuff(1);
    // The buff refers to two global rows by ID, so a single add grants the guard change and the
    // extra buff time together, along with 50 attack.
    guard.attrs[0]->GlobalAttrID[0] = 1;
    guard.attrs[0]->GlobalAttrID[1] = 2;
    guard.attrs[0]->AttrData[0].DataType = static_cast<int16_t>(ActorAttrDataType::Atk);
    guard.attrs[0]->AttrData[0].AddType = 1;
    guard.attrs[0]->AttrData[0].Value = FP(50);
    t.buffs = {guard, WithState(MakeBuff(2), BuffStateID::BUFF_STATE_STUN)};
    t.globals = {Grant(1, BattleGlobalAttrType::GuardTypeChange, FP::Zero, {FP(1), FP(5)}),
                 Grant(2, BattleGlobalAttrType::AddBuffTime, FP(1), {FP(9)})};
    BuffBattle b(t);
    TestActor* a = b.Monster();
    auto* seen = a->AddCmpt<BuffRecorder>();
    // Read before any buff is added. The grid item spawned later must show this same value, since
    // the 50 attack may not reach it.
    const int32_t atk = a->ActorData_().AttrData().Atk;
    a->BuffMgr->AddBuff(1, a, 0, 0, 0);
    // The count goes 1 when buff 1 is added, 2 when buff 2 is added and 3 when buff 2 is removed,
    // as each refresh still finds the guard grant. Removing buff 1 leaves nothing to grant and the
    // count stays at 3.
    EXPECT_EQ(seen->aiTasks, 1);
    EXPECT_EQ(a->ActorData_().GlobalAttrData().GetAttrValue(BattleGlobalAttrType::AddBuffTime), FP(1));
    a->BuffMgr->AddBuff(2, a, 0, 0, 0);
    EXPECT_EQ(seen->aiTasks, 2) << "every refresh that adds the grant";
    a->BuffMgr->RmvBuff(2);
    a->BuffMgr->RmvBuff(1);
    EXPECT_EQ(seen->aiTasks, 3) << "the removal of buff 2 still granted it; that of buff 1 grants nothing";
    EXPECT_EQ(a->ActorData_().GlobalAttrData().GetAttrValue(BattleGlobalAttrType::AddBuffTime), FP::Zero);

    TestActor* item = b.Spawn(TestActorStats{.type = ActorEntityType::eGridItem}, Side::SideDef);
    ASSERT_NE(item, nullptr);
    item->BuffMgr->AddBuff(1, item, 0, 0, 0);
    item->BuffMgr->AddBuff(2, item, 0, 0, 0);
    // Refreshed explicitly, so that a modifier left in the item's lists would appear in the value
    // checked next.
    item->ActorData_().RefreshAttr();
    EXPECT_EQ(item->ActorData_().AttrData().Atk, atk) << "no attributes";
    EXPECT_EQ(item->ActorData_().GlobalAttrData().GetAttrValue(BattleGlobalAttrType::AddBuffTime), FP::Zero);
    EXPECT_TRUE(item->BuffMgr->IsBuffStateSet(static_cast<int32_t>(BuffStateID::BUFF_STATE_STUN))) << "but states";
}

// Time added to live buffs by their state, by the caster's grants, and with a control reduction
// fixed when the buff was made.
TEST(BuffManger, DurationsLeftTimeAndTheCastersGrants) {
    // The first half works on a monster with a control reduction of one half, the second on
    // another monster whose buffs come from a caster holding grants.
    BuffTables t;
    BuffRows frost = WithState(MakeBuff(1, RT::BUFF_REPLACE_ADD_TIME, FP(5)), BuffStateID::BUFF_STATE_FROST);
    BuffRows fire = WithState(MakeBuff(2, RT::BUFF_REPLACE_INSTEAD, FP(4)), BuffStateID::BUFF_STATE_FIRE);
    BuffRows stacks = MakeBuff(3, RT::BUFF_REPLACE_ADD_ATTR, FP(4), 3, 3);
    BuffRows casterBonus = MakeBuff(9, RT::BUFF_REPLACE_INSTEAD, FP(100));
    casterBonus.attrs[0]->GlobalAttrID[0] = 1;
    casterBonus.attrs[0]->GlobalAttrID[1] = 2;
    BuffRows casterSpeed = MakeBuff(8, RT::BUFF_REPLACE_INSTEAD, FP(100));
    casterSpeed.attrs[0]->GlobalAttrID[0] = 3;
    t.buffs = {frost, fire, stacks, casterBonus, casterSpeed};
    // In these rows the value is the amount and the first param is the id of the buff it applies
    // to: 3 s for buff 2, 2 stacks for buff 3 and a half for buff 2.
    t.globals = {Grant(1, BattleGlobalAttrType::AddBuffTime, FP(3), {FP(2)}),
                 Grant(2, BattleGlobalAttrType::AddBuffStackNum, FP(2), {FP(3)}),
                 Grant(3, BattleGlobalAttrType::AddBuffVal, FP::Half, {FP(2)})};
    BuffBattle b(t);
    TestActor* caster = b.Hero();
    TestActor* a = b.Monster();
    a->ActorData_().BaseData().ControlReduceRate = FP::Half;
    a->ActorData_().AttrData().ControlReduceRate = FP::Half;
    BuffManger& m = *a->BuffMgr;

    // Frame times are sums of a rounded step.
    const auto near = [](FP a, double e) { return FP::Abs(a - Raw(e)) < FP::EN3; };
    // Adding time: 2 left plus the full 5 cut by the 0.5 reduction of creation, 4.5 s.
    m.AddBuff(1, a, 0, 0, 0);
    // The frost row says 5 s, and the reduction of one half leaves 2.5.
    EXPECT_EQ(LeftTime(m, 1), Raw(2.5));
    b.StepUntil(FP::Half);
    EXPECT_TRUE(near(LeftTime(m, 1), 2));
    m.AddBuff(1, a, 0, 0, 0);
    EXPECT_TRUE(near(LeftTime(m, 1), 4.5)) << LeftTime(m, 1).AsFloat();
    // Time added by state goes to the buffs of that state only, cut by their reduction.
    m.AddBuff(2, a, 0, 0, 0);
    // One second is offered, and the frost's reduction lets half of it through: 4.5 + 0.5 = 5. The
    // fire buff is in another state and keeps its 4 s.
    m.AddBuffLeftTime(static_cast<int32_t>(BuffStateID::BUFF_STATE_FROST), FP(1));
    EXPECT_TRUE(near(LeftTime(m, 1), 5)) << LeftTime(m, 1).AsFloat();
    EXPECT_EQ(LeftTime(m, 2), FP(4));

    // The caster's grants: 3 s more for buff 2, 2 more stacks for buff 3, buff 2 slowed by 0.5.
    caster->BuffMgr->AddBuff(9, caster, 0, 0, 0);
    // Both granting buffs must be on the caster before it adds anything to the other monster,
    // because the left time is checked right after that add.
    caster->BuffMgr->AddBuff(8, caster, 0, 0, 0);
    TestActor* other = b.Monster();
    other->BuffMgr->AddBuff(2, caster, 0, 0, 0);
    // The row's 4 s plus the 3 s granted by the caster; this monster was given no control
    // reduction.
    EXPECT_EQ(LeftTime(*other->BuffMgr, 2), FP(7));
    EXPECT_EQ(other->BuffMgr->GetBuffItem(2)->DecSpeed(), FP::Half);
    // Eight adds are more than enough to reach the limit, which is the row's cap of 3 plus the
    // caster's 2.
    for (int i = 0; i < 8; ++i) other->BuffMgr->AddBuff(3, caster, 0, 0, 0);
    EXPECT_EQ(other->BuffMgr->GetBuffStackCount(3), 5);
}

// A buff re-added by another hero: its damage over time follows the new caster only when that one
// has the higher hero level; the buff always reports the latest caster.
TEST(BuffManger, ACasterOfHigherLevelTakesOverTheDamageOverTime) {
    // The two cases swap the hero levels and keep the order of the adds, so the level is the only
    // thing that can change the result.
    struct Case {
        int32_t first, second;
        bool takeover;
    };
    for (const Case& c : {Case{2, 5, true}, Case{5, 2, false}}) {
        BuffTables t;
        BuffRows dot = MakeBuff(1, RT::BUFF_REPLACE_INSTEAD, FP(10));
        dot.attrs[0]->DotDamageData.AttrType = static_cast<int32_t>(SkillAttrDamageType::ATTR_TYPE_DMG_NO_DEFEND);
        dot.attrs[0]->DotDamageData.Param2 = FP(5);
        dot.attrs[0]->DotTickConfig.TickTime = FP(1);
        t.buffs = {dot};
        BuffBattle b(t);
        TestHero* h1 = SpawnTestHero(b, c.first);
        TestHero* h2 = SpawnTestHero(b, c.second);
        TestActor* a = b.Monster();
        a->BuffMgr->AddBuff(1, h1, 0, 0, 0);
        a->BuffMgr->AddBuff(1, h2, 0, 0, 0);
        BufferItem* item = a->BuffMgr->GetBuffItem(1);
        // The second hero becomes the buff's caster in both cases, whatever its level.
        EXPECT_EQ(item->Caster(), h2);
        // The damage over time keeps its own caster, apart from the buff's. With levels 2 then 5
        // it moves to the second hero, with 5 then 2 it stays with the first.
        EXPECT_EQ(item->Dot().m_caster, c.takeover ? h2 : h1) << c.first << " then " << c.second;
    }
}

// A destroyed caster is no caster: re-adding by another destroyed one, or by none, keeps the first;
// a live one takes over.
TEST(BuffManger, ADestroyedCasterDoesNotReplaceAnother) {
    // One buff restarts and the other stacks, so the caster rule is checked on both ways of
    // merging.
    BuffTables t;
    t.buffs = {MakeBuff(1, RT::BUFF_REPLACE_INSTEAD, FP(10)), MakeBuff(2, RT::BUFF_REPLACE_ADD_ATTR, FP(10), 5, 5)};
    BuffBattle b(t);
    TestActor* first = b.Monster(Side::SideAtk);
    TestActor* second = b.Monster(Side::SideAtk);
    TestActor* live = b.Monster(Side::SideAtk);
    TestActor* a = b.Monster();
    BuffManger& m = *a->BuffMgr;
    for (int32_t id : {1, 2}) ASSERT_TRUE(m.AddBuff(id, first, 0, 0, 0));
    b.Registry().DestroyActor(first);
    b.Registry().DestroyActor(second);
    // The actors can still be read after DestroyActor, and the buff may therefore go on naming a
    // destroyed caster.
    ASSERT_TRUE(first->IsDestroyed && second->IsDestroyed);
    for (int32_t id : {1, 2}) {
        // The add itself succeeds; it is just the change of caster that is held back.
        EXPECT_TRUE(m.AddBuff(id, second, 0, 0, 0));
        EXPECT_EQ(m.GetBuffItem(id)->Caster(), first) << id;
        EXPECT_TRUE(m.AddBuff(id, nullptr, 0, 0, 0));
        EXPECT_EQ(m.GetBuffItem(id)->Caster(), first) << id;
        EXPECT_TRUE(m.AddBuff(id, live, 0, 0, 0));
        EXPECT_EQ(m.GetBuffItem(id)->Caster(), live) << id;
    }
    // One stack from creation and one from each of the three re-adds make 4, so adds with a
    // destroyed or null caster still count. The cap of 5 is not reached and cannot hide a lost
    // one.
    EXPECT_EQ(m.GetBuffStackCount(2), 4);
}

// An exception thrown by the presentation must not undo or interrupt the add or the removal; it
// becomes a report that names the callback and the buff id.
TEST(BuffManger, VisualCallbacksFailSafely) {
    BuffTables t;
    t.buffs = {MakeBuff(1)};
    BuffBattle b(t);
    TestActor* a = b.Monster();
    BuffManger& m = *a->BuffMgr;
    m.VisualInter->OnBuffAdd = [](BufferItem*) { throw std::runtime_error("add failed"); };
    std::vector<int32_t> removed;
    // Not a standard exception: caught and reported all the same.
    m.VisualInter->OnBuffRmv = [&](int32_t id) {
        // The id is stored before the throw, so the list shows that the callback did run.
        removed.push_back(id);
        throw 7;
    };
    EXPECT_TRUE(m.AddBuff(1, a, 0, 0, 0));
    ASSERT_EQ(b.driver.reports.size(), 1u);
    EXPECT_EQ(b.driver.reports[0], "[Exception]BuffMangerVisualInter.OnBuffAdd. buffId:1.|add failed");
    // The callback throws during this removal, and the buff must be gone from the lookup all the
    // same.
    m.RmvBuff(1);
    EXPECT_EQ(removed, (std::vector<int32_t>{1}));
    EXPECT_FALSE(m.CheckHasBuffID(1));
    ASSERT_EQ(b.driver.reports.size(), 2u);
    EXPECT_EQ(b.driver.reports[1], "[Exception]BuffMangerVisualInter.OnBuffRmv. buffId:1.|unknown exception");
    // An unset callback is allowed; the add below runs while this one is empty.
    m.VisualInter->OnBuffRmv = nullptr;
    std::ostringstream sb;
    m.AddBuff(1, a, 0, 0, 0);
    // The text gives the buff id, then its stack count, and ends the entry with a line break.
    EXPECT_EQ(m.GetAllBuff(sb), "1BuffStackNum: 1\n");
}

// Broken data: functions that add their own buff while it is being created (a timed add to the
// holder, a random add of itself, a skill cast on arrival that adds it) would recurse; the nested
// add is refused and the id stays single.
TEST(BuffManger, OwnIdAddedDuringCreationIsRefused) {
    using K = BuffFuncType;
    // In both rows the last parameter is 1, the id of the buff itself, which is what makes the
    // function add its own buff.
    const std::vector<testing::BuffRows> kinds = {testing::FuncBuff(1, K::TimeAddBuff, {1, 1, 10000, 1}),
                                                  testing::FuncBuff(1, K::RandomAddBuff, {10000, 1})};
    for (const testing::BuffRows& kind : kinds) {
        BuffTables t;
        t.buffs = {kind};
        BuffBattle b(t);
        TestActor* a = b.Monster();
        BuffManger& m = *a->BuffMgr;
        EXPECT_TRUE(m.AddBuff(1, a, 0, 0, 0));
        ASSERT_EQ(m.GetAllBuffItem().size(), 1u);
        // The lookup by id and the ordered list are separate containers and must name the same
        // instance. A nested add that slipped through would leave them disagreeing.
        EXPECT_EQ(m.GetBuffItem(1), m.GetAllBuffItem()[0]);
        m.RmvBuff(1);
        EXPECT_TRUE(m.GetAllBuffItem().empty());
        EXPECT_FALSE(m.CheckHasBuffID(1));
    }
    // A buff casting on arrival a skill that gives the holder the same buff.
    BuffTables t;
    t.buffs = {testing::FuncBuff(1, K::GetBuffPlaySkill, {701})};
    BuffBattle b(t);
    testing::TestHero* hero = testing::SpawnTestHero(b, 1);
    int32_t casts = 0;
    // Starts as true, so the false expected below can come from nothing but a refused add inside
    // the selector.
    bool nestedAdded = true;
    // The selector runs while the skill is looking for its target, which is still inside the
    // creation of buff 1. It makes the nested add there and then returns no target.
    b.context->skillTargetSelector = [&](ActorEntity& caster, uint32_t) -> ActorEntity* {
        ++casts;
        nestedAdded = caster.BuffMgr->AddBuff(1, &caster, 0, 0, 0);
        return nullptr;
    };
    EXPECT_TRUE(hero->BuffMgr->AddBuff(1, hero, 0, 0, 0));
    // Exactly one cast: if the nested add had created a buff, that buff would have cast the skill
    // again.
    EXPECT_EQ(casts, 1);
    EXPECT_FALSE(nestedAdded);
    EXPECT_EQ(hero->BuffMgr->GetAllBuffItem().size(), 1u);
    hero->BuffMgr->RmvBuff(1);
    EXPECT_TRUE(hero->BuffMgr->GetAllBuffItem().empty());
    // The selector holds references to casts and nestedAdded, which are destroyed before the
    // battle at the end of the test, so it is taken off first.
    b.context->skillTargetSelector = nullptr;
}

// Broken data: an interval buff whose list holds its own id removes itself again while its
// removal destroys it; the instance goes back to the pool once.
TEST(BuffManger, OwnIdRemovedDuringRemovalIsFreedOnce) {
    BuffTables t;
    t.buffs = {testing::FuncBuff(1, BuffFuncType::IntervalChangeBuff, {1, 0, 5}), MakeBuff(2), MakeBuff(3)};
    BuffBattle b(t);
    TestActor* a = b.Monster();
    BuffManger& m = *a->BuffMgr;
    std::vector<int32_t> removed;
    m.VisualInter->OnBuffRmv = [&](int32_t id) { removed.push_back(id); };
    ASSERT_TRUE(m.AddBuff(1, a, 0, 0, 0));
    m.RmvBuff(1);
    // The nested removal is turned away, so the presentation hears of the removal once.
    EXPECT_EQ(removed, (std::vector<int32_t>{1}));
    EXPECT_TRUE(m.GetAllBuffItem().empty());
    ASSERT_TRUE(m.AddBuff(2, a, 0, 0, 0));
    ASSERT_TRUE(m.AddBuff(3, a, 0, 0, 0));
    // An instance returned to the pool twice would be handed out twice, and buffs 2 and 3 would
    // then share one object. Different pointers show that it was returned once.
    EXPECT_NE(m.GetBuffItem(2), m.GetBuffItem(3));
    EXPECT_EQ(m.GetBuffItem(2)->BuffID, 2);
}

TEST(BuffFuncFactory, MakesEveryKindButShields) {
    // Runs past both ends of the valid kinds: 0 below, 43 and 44 above.
    for (int32_t k = 0; k <= 44; ++k) {
        // Kinds 1 to 42 give a function except 3, for which the factory returns null, so callers
        // have to allow for an empty result.
        const bool expected = k >= 1 && k <= 42 && k != 3;
        EXPECT_EQ(BuffFuncFactory::CreateFunc(k) != nullptr, expected) << k;
    }
    // Checks the concrete type at both ends of the range and for one kind near the end, since a
    // table shifted by one would still pass the null checks above.
    EXPECT_NE(dynamic_cast<BuffFuncNoDeath*>(BuffFuncFactory::CreateFunc(39).get()), nullptr);
    EXPECT_NE(dynamic_cast<HaloBuff*>(BuffFuncFactory::CreateFunc(1).get()), nullptr);
    EXPECT_NE(dynamic_cast<BuffFuncActorMoveAddBuff*>(BuffFuncFactory::CreateFunc(42).get()), nullptr);
}

// The number of random draws is part of the behaviour: one draw more or fewer would shift the
// later results in a battle.
TEST(BuffFuncHelper, TriggerDrawsAndOrders) {
    BuffTables t;
    t.buffs = {MakeBuff(1)};
    BuffBattle b(t);
    TestActor* owner = b.Monster();
    TestActor* friend1 = b.Monster();
    TSRandom& r = b.context->random;
    uint64_t before = r.DrawCount();
    EXPECT_TRUE(BuffFuncHelper::CanTrigger(owner, FP::One));
    // A chance of one is decided without touching the random stream.
    EXPECT_EQ(r.DrawCount(), before);
    BuffFuncHelper::CanTrigger(owner, Raw(0.3));
    // A chance below one costs one draw whether or not it succeeds, so the result is not looked
    // at.
    EXPECT_EQ(r.DrawCount(), before + 1);

    // One living friend besides the owner: it gets the buffs once; one draw for two calls.
    before = r.DrawCount();
    BuffFuncHelper::TriggerBuff(BuffTriggerTargetType::IncludeAndRandomTwoFriends, {1}, owner, nullptr);
    EXPECT_EQ(r.DrawCount(), before + 1);
    EXPECT_TRUE(owner->BuffMgr->CheckHasBuffID(1));
    EXPECT_TRUE(friend1->BuffMgr->CheckHasBuffID(1));

    // Equal shares below full: the lower actor id first.
    owner->ActorData_().SetHP(500);
    friend1->ActorData_().SetHP(500);
    EXPECT_EQ(BuffFuncHelper::CompareActorHp(owner, friend1), -1);
    EXPECT_EQ(BuffFuncHelper::CompareActorHp(friend1, owner), 1);
    friend1->ActorData_().SetHP(400);
    // The friend at 400 now has the smaller share and sorts before the owner, which gives 1 with
    // the owner on the left.
    EXPECT_EQ(BuffFuncHelper::CompareActorHp(owner, friend1), 1);
    friend1->SetCurrState(ActorStateID::Die);
    // A dead actor sorts after a living one even though its health had been the lower of the two.
    EXPECT_EQ(BuffFuncHelper::CompareActorHp(owner, friend1), -1);
}

// The two lowest: the second recipient is read after the first got its buffs. Buff 2 looks for the
// captain when it is made, which refills the players' side list in creation order.
TEST(BuffFuncHelper, TheSecondOfTheTwoLowestIsReadAfterTheFirstGotItsBuffs) {
    BuffTables t;
    t.buffs = {FuncBuff(2, BuffFuncType::TimeAddBuff, {10, static_cast<int32_t>(BuffTriggerTargetType::Captain), 10000, 3}),
               MakeBuff(3)};
    BuffBattle b(t);
    TestActor* full = b.Hero();
    TestActor* lowest = b.Hero();
    TestActor* second = b.Hero();
    // Creation order is full, lowest, second, while the order by health is lowest, second, full.
    // The test rests on the difference between the two.
    lowest->ActorData_().SetHP(300);
    second->ActorData_().SetHP(600);
    // Position 0 is the lowest, which gets buff 2. Making that buff refills the list as full,
    // lowest, second, so position 1 is now the lowest again.
    BuffFuncHelper::TriggerBuff(BuffTriggerTargetType::TwoOfHpLow, {2}, full, nullptr);
    EXPECT_TRUE(lowest->BuffMgr->CheckHasBuffID(2));
    // Second in the refilled list is the lowest again; the second lowest gets nothing.
    EXPECT_FALSE(second->BuffMgr->CheckHasBuffID(2));
    EXPECT_FALSE(full->BuffMgr->CheckHasBuffID(2));
}

// All friends: the side's own list is sorted in place by the platform's sort with the kind
// comparison. Above 16 actors of the owner's kind it partitions; a pivot of another kind makes the
// platform give up, as the recorded battles did, and nobody gets the buff.
TEST(BuffFuncHelper, AllFriendsAboveSixteenSortLikeThePlatform) {
    // 17 is the smallest size above the limit, 40 mixes two kinds to make the sort fail, and 100
    // goes deeper into the partitions.
    for (const int32_t n : {17, 40, 100}) {
        BuffTables t;
        t.buffs = {MakeBuff(1)};
        BuffBattle b(t);
        std::vector<TestActor*> made;
        for (int32_t i = 0; i < n; ++i) {
            TestActorStats stats;
            // With 40 actors just the owner has kind 1 and the other 39 have kind 2, so the pivot
            // is of another kind than the owner.
            stats.configId = n == 40 && i > 0 ? 2 : 1;
            made.push_back(b.Monster(Side::SideDef, stats));
        }
        TestActor* owner = made[0];
        auto indexOf = [&](const ActorEntity* a) {
            // Translates an actor into its place in creation order, so that the sorted list can be
            // compared as plain numbers.
            return static_cast<int32_t>(std::find(made.begin(), made.end(), a) - made.begin());
        };
        // Bound by reference, because the trigger sorts this very list and the test reads the new
        // order from it afterwards.
        const auto& side = b.context->actorMgr->GetAllActorsBySide(Side::SideDef, false);
        if (n == 17) {
            BuffFuncHelper::TriggerBuff(BuffTriggerTargetType::AllFriends, {1}, owner, nullptr);
            std::vector<int32_t> order;
            for (const ActorEntity* a : side) order.push_back(indexOf(a));
            // Pins the exact permutation: the order runs down from 16 to 0 except that 15 and 7
            // are displaced. Recipients are served in list order, so a different sort would change
            // the order in which they get the buff.
            EXPECT_EQ(order, (std::vector<int32_t>{16, 14, 13, 12, 11, 10, 9, 15, 8, 6, 5, 4, 3, 2, 1, 7, 0}));
            for (TestActor* a : made) EXPECT_TRUE(a->BuffMgr->CheckHasBuffID(1));
        } else if (n == 100) {
            // All of the owner's kind: the deeper partitions of the platform's permutation.
            BuffFuncHelper::TriggerBuff(BuffTriggerTargetType::AllFriends, {1}, owner, nullptr);
            std::vector<int32_t> order, expect(100);
            for (const ActorEntity* a : side) order.push_back(indexOf(a));
            std::iota(expect.begin(), expect.end(), 0);
            // The expected order comes from running the same sort on 0 to 99 with a comparison
            // that answers 1 for any pair, standing in for actors that are all of the owner's
            // kind.
            PlatformListSort(expect, [](int32_t, int32_t) { return 1; });
            EXPECT_EQ(order, expect);
            for (TestActor* a : made) EXPECT_TRUE(a->BuffMgr->CheckHasBuffID(1));
        } else {
            // The sort throws before any buff is handed out, so none of the 40 actors receives it.
            EXPECT_THROW(BuffFuncHelper::TriggerBuff(BuffTriggerTargetType::AllFriends, {1}, owner, nullptr), PlatformSortError);
            // The exchanges made before the throw remain in the side's list: the middle element,
            // 39 / 2 = 19, has come to the front and the owner has gone to the end. Later users of
            // the list see that order.
            EXPECT_EQ(indexOf(side[0]), 19);
            EXPECT_EQ(indexOf(side[39]), 0);
            for (TestActor* a : made) EXPECT_FALSE(a->BuffMgr->CheckHasBuffID(1));
        }
    }
}

}  // namespace
}  // namespace BattleCore
