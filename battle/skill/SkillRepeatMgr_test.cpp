/*
 * Checks that skill events reach the right repeat handles, and how long handles and their manager
 * live. Probe handles append a line to a shared log for the calls they receive, so a test fires an
 * event at the hero's manager and compares the log, which proves both the receivers and their
 * order. The fixture installs empty skills and adds the probes by hand. The later tests install
 * real handles by casting a skill, then replace its display data, destroy the hero or end the
 * battle. The last test covers the shoot payload without a battle.
 */
#include "battle/skill/SkillRepeatMgr.h"

#include <gtest/gtest.h>

#include "battle/buff/BufferItem.h"
#include "battle/buff/BuffManger.h"

#include <functional>
#include <string>
#include <vector>

#include "battle/skill/DamageInfo.h"
#include "battle/skill/SkillTestUtil.h"

namespace BattleCore {
namespace {

using namespace testing;
using R = SkillRepeatTriggleEvent;
using T = SkillElemTriggerType;

using Log = std::vector<std::string>;

// Writes "<name>:<operation>" for every event it receives.
class ProbeHandle : public SkillElementRepeatHandle {
public:
    // Keeps the address of the log, not a copy, so that probes of one test write into a single
    // sequence. The level answer is fixed here and does not depend on a caster.
    ProbeHandle(Log& log, std::string name, T type, const SkillRepeatTriggleParam& param, bool levelOk)
        : m_log(&log), m_name(std::move(name)), m_type(type), m_levelOk(levelOk) {
        m_param.Clone(param);
        m_param.m_energyStorageId = param.m_energyStorageId;  // Clone leaves it out
    }
    const char* TypeName() const override { return "ProbeHandle"; }
    // Reports what the test asked for. The same event with the global type is expected to reach a
    // probe through the manager's own lists, as "g-kill" does for a kill by skill 1 although it
    // belongs to skill 2.
    SkillElemTriggerType GetTriggerType() const override { return m_type; }
    // Ids such as the shoot id or the self-trigger id are matched against this record; it is a
    // member, so the pointer holds for as long as the probe lives.
    const SkillRepeatTriggleParam* GetRepeatTriggleParam() const override { return &m_param; }
    // Ignores the level it is given. A probe built with false that stays out of the log shows that
    // the event asks for the level; one that still appears, like "edge5-lv", shows that the event
    // does not ask.
    bool CheckSkillDispEnough(int32_t) const override { return m_levelOk; }
    FP GetStartBattleDelayTime() const override { return m_param.m_startBattleDelayTime; }
    FP GetStartBattleDurTime() const override { return m_param.m_startBattleDurTime; }

    void OnShootTarget(ActorEntity*, SkillTriggleShootData&) override { Note("shoot"); }
    void OnKillTarget(ActorEntity*, ActorEntity*) override { Note("kill"); }
    void OnKilled(ActorEntity*) override { Note("killed"); }
    void OnTransferBuff(SkillTriggleShootData&) override { Note("transfer"); }
    void OnTranslateFinish(ActorEntity*, int32_t) override { Note("translate"); }
    void OnHitScene(ActorEntity*, const HitWallTriggerData&) override { Note("scene"); }
    void OnSelfTrigger(ActorEntity*) override { Note("self"); }
    void OnScreenEdgeTrigger(ActorEntity*, const HitScreenEdgeTriggerData&) override { Note("edge"); }
    void OnTriggerMustProfoundMeaning(bool) override { Note("profound"); }
    void OnEnergyStorageTrigger(ActorEntity*) override { Note("energy"); }
    void OnPlaySkill(ActorEntity*, SkillPlayData&) override { Note("play"); }
    void OnHitted(ActorEntity*) override { Note("hitted"); }
    // Adds the battle time in whole tenths of a second, so a call at 1.5 seconds is logged as
    // "battle@15" and a test can check the delay as well as the receiver.
    void OnStartBattle(ActorEntity*) override { Note("battle@" + std::to_string((Context().time * FP(10)).AsInt())); }
    void OnStart(ActorEntity*, SkillPlayData&) override { Note("start"); }

private:
    void Note(const std::string& op) { m_log->push_back(m_name + ":" + op); }
    Log* m_log;
    std::string m_name;
    T m_type;
    SkillRepeatTriggleParam m_param;
    bool m_levelOk;
};

// One probe to install. The setter runs on a default parameter record after the event type is
// written; leaving it null keeps the defaults.
struct ProbeSpec {
    uint32_t skill;
    std::string name;
    T type;
    R event;
    std::function<void(SkillRepeatTriggleParam&)> set = nullptr;
    bool levelOk = true;
};

// A started battle with a hero, whose manager is under test, and a monster as target. Skill 0
// equals the manager's main skill id, skill 1 carries the per-skill probes in the dispatch table
// and skill 2 the global ones.
struct RepeatFixture : ::testing::Test {
    void SetUp() override {
        b.Start();
        owner = b.Hero();
        target = b.Monster();
        mgr = CasterOf(owner).RepeatTriggerMgr();
        // Empty display data creates play data without handles, so what a test finds in the log
        // comes from its own probes.
        for (uint32_t skill : {0u, 1u, 2u}) mgr->CreateRepeatSkill(skill, static_cast<int32_t>(skill), SkillDispData(), nullptr);
    }
    // Installs one probe and returns a borrowed pointer, since the play data takes ownership. The
    // skill must be 0, 1 or 2: the play data is used without a null check.
    ProbeHandle* Add(const ProbeSpec& s) {
        SkillRepeatTriggleParam p;
        p.m_eventType = s.event;
        if (s.set) s.set(p);
        SkillRepeatPlayData* pd = mgr->FindRepeatPlayData(s.skill);
        auto probe = std::make_unique<ProbeHandle>(log, s.name, s.type, p, s.levelOk);
        // Taken before the move, which leaves the unique pointer empty; Init below still needs the
        // object.
        ProbeHandle* raw = probe.get();
        pd->AddElementHandle(std::move(probe));
        raw->Init(*b.context, *pd, nullptr);
        return raw;
    }
    // The probe set of the dispatch tests. Names ending in "-lv" refuse the level, names starting
    // with "g-" are global. The order matters, because expected logs list receivers in the order
    // of installation; a new row for skill 1 or 2 also changes the expectations of the skill-start
    // or must-profound row.
    void AddAll() {
        const T rep = T::TriggerTypeRepeat;
        const T glo = T::TriggerGlobalRepeat;
        // Returns a setter that holds the id by value, as the setter runs after this call has
        // ended. An id of -1 matches any shoot id for a kill: "killAny" answers both 5 and 7.
        auto shoot = [](int32_t id) { return [id](SkillRepeatTriggleParam& p) { p.m_shootId = id; }; };
        for (const ProbeSpec& s : std::vector<ProbeSpec>{
                 {1, "shoot5", rep, R::ShootEvent, shoot(5)},
                 {1, "shoot5-lv", rep, R::ShootEvent, shoot(5), false},
                 {1, "shoot6", rep, R::ShootEvent, shoot(6)},
                 {1, "transfer", rep, R::TransferBuffEvent},
                 {1, "transfer-lv", rep, R::TransferBuffEvent, nullptr, false},
                 {1, "kill5", rep, R::KillTarget, shoot(5)},
                 {1, "killAny", rep, R::KillTarget, shoot(-1)},
                 {1, "kill6-lv", rep, R::KillTarget, shoot(6), false},
                 {1, "trans3", rep, R::TranslateFinishEvent, [](SkillRepeatTriggleParam& p) { p.m_translateId = 3; }},
                 {1, "scene5", rep, R::HitSceneEvent, shoot(5)},
                 {1, "energy2", rep, R::EnergyStorageEvent, [](SkillRepeatTriggleParam& p) { p.m_energyStorageId = 2; }},
                 {1, "self4", rep, R::TriggerSelf, [](SkillRepeatTriggleParam& p) { p.m_triggerSelfId = 4; }},
                 {1, "edge5-lv", rep, R::TriggerScreenEdge, shoot(5), false},
                 {1, "rep-play", rep, R::PlaySkill},
                 {1, "rep-hitted", rep, R::TriggerHitted},
                 {2, "g-shoot", glo, R::ShootEvent},
                 {2, "g-kill", glo, R::KillTarget},
                 {2, "g-kill-lv", glo, R::KillTarget, nullptr, false},
                 {2, "g-killed", glo, R::KilledByOther},
                 {2, "g-hit", glo, R::TriggerHitted, [](SkillRepeatTriggleParam& p) { p.m_isMissTriggle = false; }},
                 {2, "g-hit-miss", glo, R::TriggerHitted},
                 {2, "g-hit-heal", glo, R::TriggerHitted,
                  [](SkillRepeatTriggleParam& p) {
                      // The three hit probes separate the two flags. A plain hit of 10 reaches all
                      // three, a miss reaches just "g-hit-miss", whose miss flag keeps its
                      // default, and damage of -5 reaches just this one.
                      p.m_isMissTriggle = false;
                      p.m_addHpTriggle = true;
                  }},
                 {2, "g-play", glo, R::PlaySkill},
                 {2, "g-play-use", glo, R::PlaySkill, [](SkillRepeatTriggleParam& p) { p.m_useSkillTrigger = true; }},
                 {2, "g-self", glo, R::TriggerSelf, [](SkillRepeatTriggleParam& p) { p.m_triggerSelfId = 4; }},
             }) {
            Add(s);
        }
    }
    // Negative damage stands for healing, as in the row that passes -5.
    static DamageInfo Hit(int32_t damage, bool miss) {
        DamageInfo d;
        d.damage = damage;
        d.isMiss = miss;
        return d;
    }

    CastBattle b;
    TestActor* owner = nullptr;
    TestActor* target = nullptr;
    // Borrowed: the manager belongs to the hero, so it must not be used once the hero and any wait
    // for bullets are gone.
    SkillRepeatMgr* mgr = nullptr;
    Log log;
};

// Runs a table of events against one set of probes. Whole logs are compared, so an extra or
// misplaced call fails just like a missing one. The rows share the manager, and the checks after
// the loop depend on the long scene hit coming before the short ones.
TEST_F(RepeatFixture, EveryDispatchRow) {
    AddAll();
    SkillTriggleShootData shot5(target, 5, TSVector::forward, nullptr);
    // Three cases for global play handles: skill 0 is the main skill and reaches "g-play"; skill 1
    // is another skill and reaches "g-play-use", which has the use-skill flag; skill 2 owns the
    // probes and reaches neither.
    SkillPlayData play0, play1, play2;
    play0.m_skillId = 0;
    play1.m_skillId = 1;
    play2.m_skillId = 2;
    const DamageInfo hit = Hit(10, false), miss = Hit(10, true), heal = Hit(-5, false);
    const TSVector p = testing::At(1, 2);

    struct Row {
        const char* what;
        std::function<void()> fire;
        Log expect;
    };
    // The lambdas capture by reference, so the payloads above must outlive the loop. For a kill,
    // the skill's own handles come before the global ones, and a null target leaves just the
    // global ones. "rep-play" and "rep-hitted" show up only at skill start, because played skills
    // and hits taken are dispatched to global handles.
    const Row rows[] = {
        {"shoot of the skill's id", [&] { mgr->TriggerShootEvent(1, shot5); }, {"shoot5:shoot", "transfer:transfer"}},
        {"shoot of the main skill reaches other skills' global handles",
         [&] { mgr->TriggerShootEvent(0, shot5); }, {"g-shoot:shoot"}},
        {"shoot of a skill that is not the main one", [&] { mgr->TriggerShootEvent(2, shot5); }, {}},
        {"kill of shoot id 5", [&] { mgr->TriggerKillTargetEvent(1, 5, target); }, {"kill5:kill", "killAny:kill", "g-kill:kill"}},
        {"kill of another shoot id", [&] { mgr->TriggerKillTargetEvent(1, 7, target); }, {"killAny:kill", "g-kill:kill"}},
        {"kill without a target", [&] { mgr->TriggerKillTargetEvent(1, 5, nullptr); }, {"g-kill:kill"}},
        {"killed by another", [&] { mgr->TriggleKilledByOtherEvent(); }, {"g-killed:killed"}},
        {"hit", [&] { mgr->TriggerOnHittedEvent(hit); }, {"g-hit:hitted", "g-hit-miss:hitted", "g-hit-heal:hitted"}},
        {"missed hit", [&] { mgr->TriggerOnHittedEvent(miss); }, {"g-hit-miss:hitted"}},
        {"healing", [&] { mgr->TriggerOnHittedEvent(heal); }, {"g-hit-heal:hitted"}},
        {"main skill played", [&] { mgr->TriggerPlaySkillEvent(play0); }, {"g-play:play"}},
        {"other skill played", [&] { mgr->TriggerPlaySkillEvent(play1); }, {"g-play-use:play"}},
        {"own skill played", [&] { mgr->TriggerPlaySkillEvent(play2); }, {}},
        {"translate start", [&] { mgr->TriggerTranslateStartEvent(1, 3); }, {}},
        {"translate finish", [&] { mgr->TriggerTranslateFinEvent(1, 3); }, {"trans3:translate"}},
        {"translate finish of another id", [&] { mgr->TriggerTranslateFinEvent(1, 4); }, {}},
        {"scene hit", [&] { mgr->TriggerHitSceneEvent(1, 5, TSVector::forward, p, TSVector::up, 9); }, {"scene5:scene"}},
        {"scene hit, short form", [&] { mgr->TriggerHitSceneEvent(1, 5, p); }, {"scene5:scene"}},
        {"scene hit of another id", [&] { mgr->TriggerHitSceneEvent(1, 6, p); }, {}},
        {"energy store", [&] { mgr->TriggerEnergyStorageEvent(1, 2); }, {"energy2:energy"}},
        {"self trigger", [&] { mgr->TriggerSelfEvent(1, 4); }, {"self4:self"}},
        {"self trigger of a global element's skill", [&] { mgr->TriggerSelfEvent(2, 4); }, {}},
        {"screen edge ignores the level", [&] { mgr->TriggerScreenEdgeEvent(1, 5, TSVector::forward, p, TSVector::left); },
         {"edge5-lv:edge"}},
        {"skill start reaches every handle of the skill",
         [&] { mgr->TriggerSkillStartEvent(owner, play1); },
         {"shoot5:start", "shoot5-lv:start", "shoot6:start", "transfer:start", "transfer-lv:start", "kill5:start",
          "killAny:start", "kill6-lv:start", "trans3:start", "scene5:start", "energy2:start", "self4:start",
          "edge5-lv:start", "rep-play:start", "rep-hitted:start"}},
        {"must-profound switch",
         [&] { mgr->OnTriggerMustProfoundMeaning(2, true); },
         {"g-shoot:profound", "g-kill:profound", "g-kill-lv:profound", "g-killed:profound", "g-hit:profound",
          "g-hit-miss:profound", "g-hit-heal:profound", "g-play:profound", "g-play-use:profound", "g-self:profound"}},
        {"an id without play data", [&] { mgr->TriggerSelfEvent(9, 4); }, {}},
    };
    for (const Row& r : rows) {
        log.clear();
        r.fire();
        EXPECT_EQ(log, r.expect) << r.what;
    }
    // The short form keeps the layer of the long one.
    EXPECT_EQ(mgr->m_hitWallTriggerData.wallLayer, 9);
    EXPECT_EQ(mgr->m_hitWallTriggerData.hitNormal, TSVector::up);
    // The long form passed forward as the incoming direction, so down must come from a later short
    // call, which overwrites the direction while the layer survives.
    EXPECT_EQ(mgr->m_hitWallTriggerData.hitInDir, TSVector::down);

    // A destroyed manager ignores the guarded entries.
    mgr->Destroy();
    // Cleared after the destruction, so that the check below covers just the three calls that
    // follow.
    log.clear();
    mgr->TriggerShootEvent(0, shot5);
    mgr->TriggerPlaySkillEvent(play1);
    int32_t count = 0;
    mgr->TriggerStartBattle(count);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(mgr->m_listGlobaOnShootHandle.empty());
}

// Enters through the impact component instead of the manager, and expects the same receivers in
// the same order as the direct kill event for shoot id 5.
TEST_F(RepeatFixture, AKillByASkillReachesItsKillHandles) {
    AddAll();
    SkillEntityImpactCmpt::SendKillEventToCaster(owner, target, 1, 5);
    EXPECT_EQ(log, (Log{"kill5:kill", "killAny:kill", "g-kill:kill"}));
    log.clear();
    owner->m_currState = ActorStateID::Die;  // a dead caster raises nothing
    SkillEntityImpactCmpt::SendKillEventToCaster(owner, target, 1, 5);
    EXPECT_TRUE(log.empty());
    owner->m_currState = ActorStateID::Idle;
}

// The delay is multiplied by the running count of skills that have battle-start elements, and the
// stack gives the number of firings, with at least one. "c" refuses the level and must stay
// silent.
TEST_F(RepeatFixture, BattleStartFiresPerStackAndStaggersBySkill) {
    auto delay = [](SkillRepeatTriggleParam& p) {
        p.m_startBattleDelayTime = FP::Half;
        p.m_startBattleDurTime = FP(1);
    };
    Add({1, "a", T::TriggerTypeRepeat, R::TriggerStartBattle, delay});
    Add({2, "b", T::TriggerTypeRepeat, R::TriggerStartBattle, delay});
    Add({2, "c", T::TriggerTypeRepeat, R::TriggerStartBattle, delay, false});
    mgr->AddRepeatSkillStack(2);
    mgr->AddRepeatSkillStack(2);
    mgr->AddRepeatSkillStack(2);
    // Starts at 1 to show that the count is carried on, not reset: skill 1 raises it to 2 and
    // waits 0.5 × 2, skill 2 raises it to 3 and waits 0.5 × 3. The second element of skill 2 does
    // not raise it again.
    int32_t count = 1;
    mgr->TriggerStartBattle(count);
    EXPECT_EQ(count, 3);  // two skills with battle-start elements
    // Runs past 4.5 seconds, where a fourth firing of "b" would fall, so the log also proves that
    // the repetition stops at the stack count.
    b.StepUntil(FP(5));
    // In tenths of a second. Skill 1 (stack 0): once after 0.5 × 2. Skill 2 (stack 3): after 0.5 × 3,
    // then every second.
    EXPECT_EQ(log, (Log{"a:battle@10", "b:battle@15", "b:battle@25", "b:battle@35"}));
}

TEST_F(RepeatFixture, DestroyingASkillRemovesItsGlobalHandles) {
    AddAll();
    // "g-hit", "g-hit-miss" and "g-hit-heal"; "rep-hitted" is not global and is not counted.
    EXPECT_EQ(mgr->m_listGlobalOnHittedHandle.size(), 3u);
    // Reloading drops the skill's play data together with its handles. The manager's global lists
    // hold plain pointers to those handles, so they have to be emptied as well, or the next hit
    // would call a destroyed object.
    CasterOf(owner).ReloadSkillDisp(2);
    EXPECT_FALSE(mgr->HaveRepeatPlayData(2));
    EXPECT_TRUE(mgr->m_listGlobalOnHittedHandle.empty());
    EXPECT_TRUE(mgr->m_listPlaySkillHandle.empty());
    log.clear();
    mgr->TriggerOnHittedEvent(Hit(1, false));
    EXPECT_TRUE(log.empty());
}

// ---- installation and lifetime ----------------------------------------------------------------

SkillDispData RepeatBuffSkill() {
    // Yields two handles from three elements: a buff on self-trigger 1 and a sound on a shoot
    // event. The effect element shows that elements of another trigger type are filtered out.
    SkillDispData d;
    d.m_allElemBuff.emplace();
    d.m_allElemBuff->push_back(testing::Repeat<SkillElemBuff>(R::TriggerSelf));
    d.m_allElemBuff->back().m_triggleRepeat.m_triggerSelfId = 1;
    d.m_allElemBuff->back().m_buffId = 501;
    d.m_allElemEffect.emplace(1);  // a range element: not installed
    d.m_allElemSound.emplace();
    d.m_allElemSound->push_back(testing::Repeat<SkillElemSound>(R::ShootEvent));
    return d;
}

// Skill 1 of RepeatBuffSkill cast once by a new hero and stopped: its repeat handles stay installed.
TestActor* CastRepeatBuffSkillOnce(CastBattle& b) {
    // The buff that the skill's repeat element adds; callers look for it on the hero after raising
    // self event 1.
    b.Buff(501);
    b.Skill(1, SkillType::ATTACH_SKILL, RepeatBuffSkill());
    b.Start();
    TestActor* hero = b.Hero();
    CasterOf(hero).PlaySkill(1, nullptr, true, false);
    CasterOf(hero).StopAttachSkill(1);
    b.Step();
    return hero;
}

// Every shoot event first adds time to the targets' buffs of a state, by the owner's grants whose
// shoot id matches the event's or is negative.
TEST(SkillRepeatMgr, ShootEventsAddBuffTimeByTheOwnersGrants) {
    CastBattle b(1234, 10);
    b.Buff(601, static_cast<uint16_t>(BuffStateID::BUFF_STATE_FIRE), FP(10));
    b.Buff(602, static_cast<uint16_t>(BuffStateID::BUFF_STATE_POISON), FP(10));
    b.Start();
    TestActor* owner = b.Hero();
    TestActor* target = b.Monster();
    SkillRepeatMgr* mgr = CasterOf(owner).RepeatTriggerMgr();
    mgr->CreateRepeatSkill(1, 1, SkillDispData(), nullptr);
    target->BuffMgr->AddBuff(601, owner, 0, 0, 0);
    target->BuffMgr->AddBuff(602, owner, 0, 0, 0);
    struct Grant {
        int32_t shootId;
        int32_t seconds;
    };
    // The seconds are 1, 2 and 4, so the sum tells which grants were applied. Shoot id 5 takes the
    // grants for -1 and 5, giving 10 + 1 + 2 = 13; the grant for 6 would make it 17.
    for (const Grant g : {Grant{-1, 1}, Grant{5, 2}, Grant{6, 4}}) {
        BuffGlobalAttrConfig cfg;
        cfg.Attr.DataType = static_cast<int16_t>(BattleGlobalAttrType::AtkAddBuffTime);
        cfg.Attr.AddType = 1;
        cfg.Attr.Value = FP(g.seconds);
        cfg.Param[0] = FP(g.shootId);
        cfg.Param[1] = FP(static_cast<int32_t>(BuffStateID::BUFF_STATE_FIRE));
        owner->ActorData_().GlobalAttrData().AddAttrData(cfg);
    }
    SkillTriggleShootData shot;
    // Must come before the target is added, because Reset empties the target list.
    shot.Reset(5);
    shot.AddTarget(target, false, false, TSVector::forward, FP(1));
    mgr->TriggerShootEvent(1, shot);
    // No frame is stepped after the buffs are added, so exact times can be compared. The buff must
    // be present on the target, as the item is used without a null check.
    const auto left = [&](int32_t id) {
        FP t = FP::Zero;
        target->BuffMgr->GetBuffItem(id)->TryGetLeftTime(t);
        return t;
    };
    EXPECT_EQ(left(601), FP(13));
    EXPECT_EQ(left(602), FP(10)) << "another state";
}

TEST(SkillRepeatInstall, OncePerSkillAndAgainAfterItIsDestroyed) {
    CastBattle b;
    TestActor* hero = CastRepeatBuffSkillOnce(b);
    SkillCaster& c = CasterOf(hero);
    // Second cast of a skill that is already installed: the two handles found below, the first
    // still with id 1, show that nothing was added or rebuilt.
    c.PlaySkill(1, nullptr, true, false);
    SkillRepeatPlayData* pd = c.RepeatTriggerMgr()->FindRepeatPlayData(1);
    ASSERT_NE(pd, nullptr);
    ASSERT_EQ(pd->m_listHandle.size(), 2u);
    EXPECT_EQ(pd->m_listHandle[0]->m_handleGID, 1u);
    EXPECT_EQ(pd->m_listSelfTriggerHandle.size(), 1u);
    EXPECT_EQ(pd->m_listShootHandle.size(), 1u);
    EXPECT_EQ(pd->m_listHandle[0]->m_damageAttr.size(), 5u);

    c.RepeatTriggerMgr()->TriggerSelfEvent(1, 1);
    EXPECT_TRUE(hero->BuffMgr->CheckHasBuffID(501));

    c.ReloadSkillDisp(1);
    EXPECT_EQ(c.RepeatTriggerMgr()->FindRepeatPlayData(1), nullptr);
    c.StopAttachSkill(1);
    b.Step();
    c.PlaySkill(1, nullptr, true, false);
    pd = c.RepeatTriggerMgr()->FindRepeatPlayData(1);
    ASSERT_NE(pd, nullptr);
    // Handle ids are not reused: the first installation took 1 and 2, so the next one starts at 3.
    EXPECT_EQ(pd->m_listHandle[0]->m_handleGID, 3u);
}

// The skill editor replaces a display tree while handles built from it stay installed after their
// cast: they go on reading the tree they were built from.
TEST(SkillRepeatInstall, HandlesOutliveTheirTreeBeingReplacedByTheEditor) {
    CastBattle b;
    TestActor* hero = CastRepeatBuffSkillOnce(b);
    SkillCaster& c = CasterOf(hero);
    ASSERT_NE(c.RepeatTriggerMgr()->FindRepeatPlayData(1), nullptr);
    // A weak pointer watches the old tree without keeping it alive. The test battle's own
    // reference is erased and the configuration gets an empty tree, so whatever still holds the
    // old one does so for the installed handles.
    std::weak_ptr<const SkillDispData> built = b.trees[1];
    b.trees.erase(1);
    b.configSet->SkillDisp().UpdateSkillDispDataFromEditor(1, std::make_shared<const SkillDispData>());
    EXPECT_FALSE(built.expired());
    // The replacement tree has no elements, so the buff can come only from the old one.
    c.RepeatTriggerMgr()->TriggerSelfEvent(1, 1);
    EXPECT_TRUE(hero->BuffMgr->CheckHasBuffID(501));
}

// Two ways out for a manager whose hero is destroyed while two bullets still refer to it: the
// battle ends, or the bullets go one by one.
TEST(SkillRepeatInstall, ManagerWaitsForItsBulletsOrTheBattlesEnd) {
    for (const bool endBattle : {false, true}) {
        CastBattle b;
        b.Start();
        TestActor* hero = b.Hero();
        SkillRepeatMgr* mgr = CasterOf(hero).RepeatTriggerMgr();
        bool selfDestroyed = false;
        // Sets the flag before throwing, so the test sees both that the callback ran and that its
        // exception was caught. An int is not a standard exception, which is why the report reads
        // "unknown exception".
        mgr->VisualInter->OnSelfDestroy = [&] {
            selfDestroyed = true;
            throw 1;
        };
        mgr->AddBulletCnt();
        mgr->AddBulletCnt();
        hero->Destroy();
        EXPECT_FALSE(mgr->m_destroy);
        ASSERT_EQ(b.context->repeatMgrWaitFree.size(), 1u);
        // The manager may be gone after this, so the branch reads just the local flag and the
        // context, then skips the checks that use the manager.
        if (endBattle) {
            BattleCoreMgr::DestroyBattle(*b.battle);
            b.battle.reset();
            EXPECT_TRUE(selfDestroyed);
            EXPECT_TRUE(b.context->repeatMgrWaitFree.empty());
            continue;
        }
        mgr->DecBulletCnt();
        b.Step();
        EXPECT_FALSE(mgr->m_destroy);
        // The count is now zero, but lowering it destroys nothing by itself; the frame timer
        // notices it in the next step. Hence the check before and after that step.
        mgr->DecBulletCnt();
        EXPECT_FALSE(mgr->m_destroy);
        b.Step();
        EXPECT_TRUE(mgr->m_destroy);
        EXPECT_TRUE(selfDestroyed);
        EXPECT_TRUE(b.context->repeatMgrWaitFree.empty());
        // The callbacks are dropped even though this one threw, so it cannot run a second time.
        EXPECT_FALSE(mgr->VisualInter->OnSelfDestroy);
        ASSERT_FALSE(b.driver.reports.empty());
        EXPECT_EQ(b.driver.reports.back(), "[Exception]SkillRepeatVisualInterface.OnSelfDestroy|unknown exception");
    }
}

// No skill is cast here: creating the hero and stepping one frame is enough for the event, and it
// must not be sent twice.
TEST(SkillRepeatInstall, CasterAnnouncesItsRecordOnce) {
    CastBattle b;
    b.Start();
    b.Hero();
    b.Step();
    EXPECT_EQ(b.Count(1, EntityVisualEvent::ACTOR_SKILL_CREATE_REPEAT_MGR), 1);
}

TEST(SkillTriggleShootData, EachFormKeepsWhatItsRuleLeavesAlone) {
    std::vector<SkillShootTargetData> list;
    // Null targets are enough, as the checks concern the flags, directions and ratios stored
    // beside them.
    list.emplace_back(nullptr, true, false, TSVector::right, FP::Half);
    list.emplace_back(nullptr, false, true, TSVector::left, FP(2));
    SkillTriggleShootData data(std::move(list), 7);
    EXPECT_EQ(data.m_shootId, 7);
    ASSERT_EQ(data.m_listTarget.size(), 2u);
    EXPECT_TRUE(data.m_listTarget[0].m_isMiss);
    EXPECT_EQ(data.m_listTarget[0].m_damageRatio, FP::Half);
    EXPECT_TRUE(data.m_listTarget[1].m_isDead);
    EXPECT_EQ(data.m_bulletHitPos, TSVector::zero);
    EXPECT_EQ(data.m_bulletForward, TSVector::zero);
    EXPECT_FALSE(data.m_isFromFlyObjHit);

    // Set: one target with the record's flags and ratio 1; the hit position, forward and flag stay.
    const TSVector hitPos(FP(3), FP::Zero, FP(4));
    // Values other than the defaults, so that a Set which cleared them would be noticed.
    data.m_bulletHitPos = hitPos;
    data.m_bulletForward = TSVector::back;
    data.m_isFromFlyObjHit = true;
    DamageInfo dmg;
    dmg.isMiss = true;
    dmg.isDead = true;
    data.Set(nullptr, 3, TSVector::forward, &dmg);
    EXPECT_EQ(data.m_shootId, 3);
    ASSERT_EQ(data.m_listTarget.size(), 1u);
    EXPECT_TRUE(data.m_listTarget[0].m_isMiss);
    EXPECT_TRUE(data.m_listTarget[0].m_isDead);
    EXPECT_EQ(data.m_listTarget[0].m_damageRatio, FP::One);
    EXPECT_EQ(data.m_listTarget[0].m_inDir, TSVector::forward);
    EXPECT_EQ(data.m_bulletHitPos, hitPos);
    EXPECT_TRUE(data.m_isFromFlyObjHit);
    // Without a damage record both flags become false; the call before left them true, so this
    // also shows that they are not carried over.
    data.Set(nullptr, 4, TSVector::forward, nullptr);
    EXPECT_FALSE(data.m_listTarget[0].m_isMiss);
    EXPECT_FALSE(data.m_listTarget[0].m_isDead);

    // Reset: no targets, hit position zero, not from a flying object; the forward stays.
    data.Reset(9);
    EXPECT_EQ(data.m_shootId, 9);
    EXPECT_TRUE(data.m_listTarget.empty());
    EXPECT_EQ(data.m_bulletHitPos, TSVector::zero);
    EXPECT_FALSE(data.m_isFromFlyObjHit);
    // Still the value assigned before the two Set calls: neither they nor Reset touch the forward.
    EXPECT_EQ(data.m_bulletForward, TSVector::back);
}

}  // namespace
}  // namespace BattleCore
