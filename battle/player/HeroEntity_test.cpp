#include <gtest/gtest.h>

#include "battle/buff/BuffBaseFunc.h"
#include "battle/buff/BuffManger.h"
#include "battle/bullet/BulletMgr.h"
#include "battle/bullet/FlyBullet.h"
#include "battle/config/BattleConfigSet.h"
#include "battle/player/UnitTestUtil.h"
#include "battle/skill/SkillCaster.h"
#include "battle/skill/SkillRuleEventHandle.h"

namespace BattleCore {
namespace {

using namespace testing;

constexpr uint32_t kReloadAtOnce = 7001;  // interval 1, 3 shots, reload 2
constexpr uint32_t kPreReload = 7002;     // interval 1, 2 shots, reload 1, bullets fly back first
constexpr uint32_t kNoMagazine = 7003;    // interval 1, never reloads

void AddSkill(UnitBattle& b, uint32_t id, uint32_t magazine, FP reload, bool reloadAction) {
    SkillBaseConfg& s = b.tables.Add<SkillBaseConfg>();
    s.SkillID = id;
    s.skillAttackCD = FP(1);
    s.SkillMagazinesNum = magazine;
    s.SkillReloadTime = reload;
    s.HaveReloadAction = reloadAction ? 1 : 0;
    RandomSkillLibraryConfig& lib = b.tables.Add<RandomSkillLibraryConfig>();
    lib.ID = id;
    lib.Type = 0;
    lib.SkillID = static_cast<int32_t>(id);
}

// One hero of profession 1 whose main skill is `skill`, appearing in half a second, and a monster
// in range; the skill's cast ends in the frame it starts.
struct Shooter {
    // `addRows` writes table rows before the start; `started` runs after it, before the heroes come.
    explicit Shooter(uint32_t skill, std::vector<AttrData> attrs = {}, uint32_t hero2Level = 1,
                     const std::function<void(UnitBattle&)>& addRows = {},
                     const std::function<void(UnitBattle&)>& started = {}) {
        AddSkill(b, kReloadAtOnce, 3, FP(2), false);
        AddSkill(b, kPreReload, 2, FP(1), true);
        AddSkill(b, kNoMagazine, 0, FP(1), false);
        b.tables.Hero(1, 1, 900);
        b.tables.Hero(2, 2, 900);
        for (uint32_t hero : {1u, 2u}) {
            for (uint32_t lv = 1; lv <= 3; ++lv) {
                HeroCompositeInfoCfg& c = b.tables.Compose(hero, lv, skill);
                c.AttrList[0].DataType = 1;
                c.AttrList[0].AddType = 1;
                c.AttrList[0].Value = FP(10 * lv);
                c.BuffIDList[0] = 100 + lv;
            }
        }
        ModelConfig& model = b.tables.Add<ModelConfig>();
        model.ModelID = 900;
        model.AppearTime = FP::Half;
        b.tables.Param(541, FP::Zero);  // no captain buff: the compose buffs are the only ones
        HeroBaseData hero = LineUpHero(1);
        hero.heroAttrList.insert(hero.heroAttrList.end(), attrs.begin(), attrs.end());
        hero.AttrCount = static_cast<int32_t>(hero.heroAttrList.size());
        b.PlayerParam().heroBaseData = {hero, LineUpHero(2, hero2Level)};
        if (addRows) addRows(b);
        EXPECT_TRUE(b.Start());
        if (started) started(b);
        b.step.SetLateStepAction([this](uint32_t) {
            for (HeroEntity* h : b.Heroes().GetHeroList()) {
                if (h->CurrState() == ActorStateID::Skill) {
                    ActorEntityEventHelper::SendStateEvent(h, ActorStateEvent::Actor_Finish_Cast);
                }
            }
        });
        b.Heroes().SetAutoAtkState(true);
        b.Heroes().OnSelectHero(1);
        hero1 = b.Heroes().GetHeroEntityByHeroID(1);
        b.SpawnMonster(TSVector(0, 0, 4));
        b.visuals.configure = nullptr;
        for (auto& v : b.visuals.visuals) {
            v->onEvent = [this](int32_t id) {
                if (id == static_cast<int32_t>(EntityVisualEvent::LEVEL_HERO_ATTACK)) shots.push_back(b.context->time);
            };
        }
    }
    // Gaps between the shots, in whole frames.
    std::vector<int> Gaps() const {
        std::vector<int> gaps;
        for (size_t i = 1; i < shots.size(); ++i) gaps.push_back(((shots[i] - shots[i - 1]) * FP(30) + FP::Half).AsInt());
        return gaps;
    }

    UnitBattle b;
    HeroEntity* hero1 = nullptr;
    std::vector<FP> shots;
};

TEST(HeroAttack, MagazineThenReloadAtTheScaledInterval) {
    // Attack speed +1 halves the interval to 15 frames.
    Shooter s(kReloadAtOnce, {AttrData{5, 1, FP(1)}});
    HeroSkill& skill = *s.hero1->AttackCmpt()->MainSkill();
    EXPECT_EQ(skill.SkillID(), kReloadAtOnce);
    EXPECT_EQ(skill.MagazinesNum(), 3);
    EXPECT_EQ(skill.SkillCd(), FP::Half);
    s.b.Step(30 * 8);
    ASSERT_GE(s.shots.size(), 7u);
    EXPECT_EQ(s.shots[0] > FP::Half - FP::EN1, true) << "no shot while appearing";
    // Three shots, the empty check starts the reload, 2 s later (strictly after) the magazine is full.
    const std::vector<int> gaps = s.Gaps();
    EXPECT_EQ(gaps[0], 15);
    EXPECT_EQ(gaps[1], 15);
    // A frame of 1/30 s is rounded up a hair, so 60 frames are already more than 2 s.
    EXPECT_EQ(gaps[2], 1 + 60);
    EXPECT_EQ(gaps[3], 15);
    EXPECT_EQ(gaps[4], 15);
    EXPECT_EQ(gaps[5], 61);
}

TEST(HeroAttack, PreReloadWaitsBeforeTheReload) {
    Shooter s(kPreReload);
    s.b.Step(30 * 8);
    ASSERT_GE(s.shots.size(), 5u);
    const std::vector<int> gaps = s.Gaps();
    EXPECT_EQ(gaps[0], 30);
    // Empty check, 0.7 s pre-reload, then the reload of 1 s, which starts in the frame the
    // pre-reload ends and takes 30 (slightly long) frames.
    EXPECT_EQ(gaps[1], 1 + 21 + 30);
    EXPECT_EQ(gaps[2], 30);
    EXPECT_EQ(gaps[3], gaps[1]);
}

// A reload bullet that ended early goes back to the pool; another fly bullet taking the same
// object must neither be called back at the pre-reload nor hold up the reload.
TEST(HeroAttack, AReusedReloadBulletIsNoLongerWaitedFor) {
    Shooter s(kPreReload);
    s.b.Heroes().OnSelectHero(2);
    HeroEntity* hero2 = s.b.Heroes().GetHeroEntityByHeroID(2);
    ASSERT_NE(hero2, nullptr);
    BulletMgr& mgr = *s.b.context->bulletMgr;
    SkillElemBullet reload;
    reload.m_bulletData.m_initMoveSpeed = FP(1);
    reload.m_bulletData.m_flyBack = true;
    reload.m_bulletData.m_reloadBack = true;
    SkillElemBullet other;
    other.m_bulletData.m_initMoveSpeed = FP(1);
    other.m_bulletData.m_flyBack = true;
    other.m_bulletData.m_flyBackDelay = FP(100);
    auto fire = [&](HeroEntity* caster, const SkillElemBullet& elem) {
        CreatFlyBulletParam p = CreatFlyBulletParam::CreateParam(elem, nullptr);
        p.initPos = caster->Position();
        p.initForward = TSVector::back;
        return mgr.CreateFlyBullet(mgr.CreateBaseParam(caster, kPreReload, {}), p);
    };
    HeroSkill& skill = *s.hero1->AttackCmpt()->MainSkill();
    FlyBullet* early = fire(s.hero1, reload);
    ASSERT_NE(early, nullptr);
    EXPECT_EQ(skill.ReloadFlyBackBulletList().size(), 1u);
    mgr.DestroyBullet(early);
    FlyBullet* reused = fire(hero2, other);
    ASSERT_EQ(reused, early) << "the pool hands out the ended bullet again";

    bool reloaded = false;
    for (int i = 0; i < 90 && !reloaded; ++i) {
        s.b.Step();
        reloaded = skill.IsReload();
    }
    EXPECT_TRUE(reloaded) << "the reload does not wait for another hero's bullet";
    EXPECT_EQ(reused->m_flyBackDelayTime, FP(100)) << "not called back";
    EXPECT_FALSE(reused->IsDestoryed());
}

TEST(HeroAttack, NoMagazineFiresForEver) {
    Shooter s(kNoMagazine);
    s.b.Step(30 * 10);
    ASSERT_GE(s.shots.size(), 9u);
    for (int gap : s.Gaps()) EXPECT_EQ(gap, 30);
    EXPECT_FALSE(s.hero1->AttackCmpt()->MainSkill()->IsReload());
}

TEST(HeroAttack, CaptainWithoutAutoAttackFiresOnlyWhenAimed) {
    Shooter s(kNoMagazine);
    s.b.Heroes().SetAutoAtkState(false);
    s.b.Step(60);
    EXPECT_TRUE(s.shots.empty());
    s.b.Heroes().OnTouchScreen(TSVector(0, 0, 4));
    s.b.Step(45);
    EXPECT_EQ(s.shots.size(), 2u);
    s.b.Heroes().OnTouchScreen(TSVector::zero);
    s.b.Step(60);
    EXPECT_EQ(s.shots.size(), 2u);
}

TEST(HeroAttack, IntervalAndReloadClamps) {
    struct Case {
        std::vector<AttrData> attrs;
        FP interval;
        FP reload;
    };
    const Case cases[] = {
        {{}, FP(1), FP(2)},
        // InitAtkSpeed -1 makes its divisor 0, clamped to 0.01.
        {{AttrData{17, 1, FP(-1)}}, FP(1) / (FP::One / FP(100)), FP(2)},
        // A reload attribute of 0.95 still leaves a tenth of the reload.
        {{AttrData{51, 1, FP(95) / FP(100)}}, FP(1), FP(2) * FP::EN1},
    };
    for (const Case& c : cases) {
        Shooter s(kReloadAtOnce, c.attrs);
        HeroSkill& skill = *s.hero1->AttackCmpt()->MainSkill();
        EXPECT_EQ(skill.SkillCd(), c.interval);
        EXPECT_EQ(skill.ReloadTime(), c.reload);
    }
}

constexpr uint32_t kAttached = 7004;  // attached: interval 1, 2 shots, reload 2, through its energy store
constexpr uint32_t kCharged = 7005;   // what the store casts once charged
constexpr uint32_t kUncharged = 7006;

// The attached main skill's tree: an energy store charging for 1 s, a rule event, and an animation
// of half a second, which the empty magazine waits for before it reloads.
void AddAttachedSkill(UnitBattle& b) {
    SkillBaseConfg& s = b.tables.Add<SkillBaseConfg>();
    s.SkillID = kAttached;
    s.SkillType = 1;
    s.SkillDispID = kAttached;
    s.skillAttackCD = FP(1);
    s.SkillMagazinesNum = 2;
    s.SkillReloadTime = FP(2);
    // Library type 1: learning it plays the attached skill and makes it the main one.
    RandomSkillLibraryConfig& lib = b.tables.Add<RandomSkillLibraryConfig>();
    lib.ID = kAttached;
    lib.Type = 1;
    lib.SkillID = static_cast<int32_t>(kAttached);
    for (uint32_t id : {kCharged, kUncharged}) {
        SkillBaseConfg& cast = b.tables.Add<SkillBaseConfg>();
        cast.SkillID = id;
        cast.skillAttackCD = FP(1);
    }
}

std::shared_ptr<const SkillDispData> AttachedTree(FP animationTime = FP::Half) {
    auto tree = std::make_shared<SkillDispData>();
    SkillElemEnergyStorage& store = tree->m_allElemEnergyStorage.emplace().emplace_back();
    store.m_energyStorageTime = FP(1);
    store.m_completePowerSkillInfo.m_realSkillID = kCharged;
    store.m_incompleteSkillInfo.m_realSkillID = kUncharged;
    tree->m_allRuleEvent.emplace().emplace_back();
    SkillElemAnimation& anim = tree->m_allElemAnimation.emplace().emplace_back();
    auto clip = std::make_shared<SkillAnimationTime>();
    clip->m_durTime = animationTime;
    anim.m_animatorTime = clip;
    return tree;
}

TEST(HeroAttack, AttachedMainSkillFiresThroughItsEnergyStore) {
    Shooter s(
        kAttached, {}, 1,
        AddAttachedSkill,
        [](UnitBattle& b) { b.configSet->SkillDisp().UpdateSkillDispDataFromEditor(static_cast<int32_t>(kAttached), AttachedTree()); });
    HeroSkill& skill = *s.hero1->AttackCmpt()->MainSkill();
    ASSERT_TRUE(skill.IsAttachSkill());
    SkillEnergyStorageHandle* store = skill.EnergyStorageHandle();
    ASSERT_NE(store, nullptr);
    EXPECT_NE(s.hero1->GetMainHeroRuleEventHandle(), nullptr);
    s.b.Step(30 * 6);
    // Two shots at the interval; the empty magazine waits for the half-second animation (15
    // frames), then reloads for 2 s (60 frames, the last one a hair over).
    const std::vector<int> gaps = s.Gaps();
    ASSERT_GE(gaps.size(), 3u);
    EXPECT_EQ(gaps[0], 30);
    EXPECT_EQ(gaps[1], 15 + 60);
    EXPECT_EQ(gaps[2], 30);

    // The captain aiming by hand fires through the store too, with no target.
    s.b.Heroes().SetAutoAtkState(false);
    const size_t before = s.shots.size();
    s.b.Step(45);
    EXPECT_EQ(s.shots.size(), before);
    s.b.Heroes().OnTouchScreen(TSVector(0, 0, 4));
    s.b.Step(90);
    EXPECT_GT(s.shots.size(), before);

    // Once its cast has ended, the store no longer fires.
    s.hero1->GetSkillCaster()->StopAttachSkill(kAttached);
    s.b.Step();
    EXPECT_EQ(skill.EnergyStorageHandle(), nullptr);
    const size_t stopped = s.shots.size();
    s.b.Step(90);
    EXPECT_EQ(s.shots.size(), stopped);
}

// An animation longer than the attack interval holds the reload back by one interval only.
TEST(HeroAttack, ShotAnimationWaitIsCappedAtTheInterval) {
    Shooter s(kAttached, {}, 1, AddAttachedSkill, [](UnitBattle& b) {
        b.configSet->SkillDisp().UpdateSkillDispDataFromEditor(static_cast<int32_t>(kAttached), AttachedTree(FP(3)));
    });
    s.b.Step(30 * 6);
    const std::vector<int> gaps = s.Gaps();
    ASSERT_GE(gaps.size(), 2u);
    EXPECT_EQ(gaps[0], 30);
    EXPECT_EQ(gaps[1], 30 + 60);
}

TEST(HeroAttack, DisplayValuesOfBothSkills) {
    Shooter s(kReloadAtOnce);
    HeroEntity& hero = *s.hero1;
    EXPECT_EQ(hero.GetMainHeroRuleEventHandle(), nullptr) << "an active skill has no attached cast";
    EXPECT_FALSE(hero.SecondIsReload());
    EXPECT_EQ(hero.SecondMagazinesNum(), 0);
    EXPECT_EQ(hero.SecondSkillCd(), 0.0f);
    hero.AttackCmpt()->SetSecondSkillID(kNoMagazine);
    EXPECT_EQ(hero.GetSecondHeroSkill(), kNoMagazine);
    EXPECT_EQ(hero.SecondSkillCd(), 1.0f);
    s.b.Step(30 * 4);
    EXPECT_TRUE(hero.IsReload());
    EXPECT_GT(hero.StartReloadTime(), 0.0f);
    EXPECT_EQ(hero.ReloadTime(), 2.0f);
    EXPECT_FALSE(hero.SecondIsReload()) << "no magazine, no reload";
    EXPECT_FALSE(hero.AttackCmpt()->IsBanFire());
    hero.BuffMgr->SetBuffState(static_cast<int32_t>(BuffStateID::BUFF_STATE_HERO_FROST), true);
    EXPECT_TRUE(hero.AttackCmpt()->IsBanFire());
}

// Only the main weapon skill announces its reload: a second skill empties and reloads without the
// state event or the hero's reload event.
TEST(HeroAttack, OnlyTheMainSkillsReloadIsAnnounced) {
    for (const bool second : {false, true}) {
        Shooter s(second ? kNoMagazine : kReloadAtOnce);
        HeroEntity& hero = *s.hero1;
        if (second) hero.AttackCmpt()->SetSecondSkillID(kReloadAtOnce);
        int reloads = 0;
        int reloadStates = 0;
        hero.Event->AddEventListener(EventId(ActorEntityEventType::Reload),
                                     EventCallback::Bind<>(&reloads, 1, [&] { ++reloads; }), &reloads);
        hero.Event->AddEventListener(EventId(ActorEntityEventType::ActorStateEvent),
                                     EventCallback::Bind<ActorStateEvent, const void*>(
                                         &reloadStates, 1,
                                         [&](ActorStateEvent e, const void*) { reloadStates += e == ActorStateEvent::Actor_Reload; }),
                                     &reloadStates);
        bool secondReloaded = false;
        for (int i = 0; i < 30 * 6; ++i) {
            s.b.Step();
            secondReloaded = secondReloaded || hero.SecondIsReload();
        }
        if (second) {
            EXPECT_TRUE(secondReloaded);
            EXPECT_EQ(reloads, 0);
            EXPECT_EQ(reloadStates, 0);
        } else {
            EXPECT_GT(reloads, 0);
            EXPECT_GT(reloadStates, 0);
        }
    }
}

// A buff that may spare the shot's ammunition is asked, with its draw, after every shot.
TEST(HeroAttack, SparingBuffIsAskedAfterEveryShot) {
    struct Case {
        int32_t chance;  // parts per 10 000
        bool reloads;
    };
    for (const Case& c : {Case{9999, false}, Case{0, true}}) {
        Shooter s(kReloadAtOnce, {}, 1, [&](UnitBattle& b) {
            BuffConfig& cfg = b.tables.Add<BuffConfig>();
            cfg.BuffID = 700;
            cfg.BuffType = static_cast<uint8_t>(BattleBuffType::Buff);
            cfg.ReplaceType = static_cast<uint8_t>(BuffReplaceType::BUFF_REPLACE_INSTEAD);
            BuffAttrConfig& row = b.tables.Add<BuffAttrConfig>();
            row.BuffID = 700;
            row.StackNum = 1;
            row.DurTime = FP(1000);
            row.FuncData.FuncId = static_cast<int32_t>(BuffFuncType::AttackingDontConsumeBullets);
            row.FuncData.FuncParam[0] = FP(c.chance);
        });
        ASSERT_TRUE(s.hero1->BuffMgr->AddBuff(700, s.hero1, 0, 0, 0));
        const uint64_t draws = s.b.context->random.DrawCount();
        s.b.Step(30 * 6);
        ASSERT_GE(s.shots.size(), 4u);
        EXPECT_EQ(s.b.context->random.DrawCount() - draws, s.shots.size()) << c.chance;
        if (!c.reloads) {
            EXPECT_EQ(s.hero1->AttackCmpt()->MainSkill()->MagazinesNum(), 3);
        }
        bool longGap = false;
        for (int gap : s.Gaps()) longGap = longGap || gap > 30;
        EXPECT_EQ(longGap, c.reloads) << c.chance;
    }
}

TEST(HeroEntity, UpgradeKeepsEveryLevelsAttributes) {
    Shooter s(kNoMagazine);
    HeroEntity& hero = *s.hero1;
    const int32_t atkAt1 = hero.ActorData_().AttrData().Atk;
    EXPECT_FALSE(hero.IsMaxComposeLv());
    hero.Upgrade();
    EXPECT_FALSE(hero.IsMaxComposeLv());
    hero.Upgrade();
    EXPECT_EQ(hero.HeroLv, 3);
    EXPECT_EQ(hero.HeroComposeCfg()->Level, 3u);
    EXPECT_EQ(hero.ActorData_().AttrData().Atk, atkAt1 + 20 + 30);
    EXPECT_FALSE(hero.BuffMgr->CheckHasBuffID(101));
    EXPECT_FALSE(hero.BuffMgr->CheckHasBuffID(102)) << "only the buffs of the level reached";
    EXPECT_TRUE(hero.IsMaxComposeLv());
    EXPECT_TRUE(hero.IsRipeHero());
}

// Buffs that last until removed, each with the attribute row a buff needs.
void EndlessBuffs(UnitBattle& b, std::initializer_list<int32_t> ids) {
    for (int32_t id : ids) {
        BuffConfig& cfg = b.tables.Add<BuffConfig>();
        cfg.BuffID = id;
        cfg.TimeType = static_cast<uint8_t>(BuffTimeType::BUFF_TIME_INFINIT);
        cfg.BuffType = static_cast<uint8_t>(BattleBuffType::Buff);
        cfg.StackMaxNum = 1;
        BuffAttrConfig& attr = b.tables.Add<BuffAttrConfig>();
        attr.BuffID = id;
        attr.StackNum = 1;
    }
}

// Entering the map, a hero takes the buffs of its special stage's row and of the badge skills its
// player brings.
TEST(HeroEntity, SpecialStageAndBadgeSkillBuffsOnEnteringTheMap) {
    Shooter s(kNoMagazine, {}, 1, [](UnitBattle& b) {
        // -1 is a real buff here, so that skipping it shows.
        EndlessBuffs(b, {101, 102, 103, 801, 802, 803, 804, 805, 806, -1});
        auto sp = [&b](uint32_t hero, uint32_t stage, std::initializer_list<uint32_t> buffs) {
            SPHeroConfig& row = b.tables.Add<SPHeroConfig>();
            row.HeroID = hero;
            row.HeroJieJi = stage;
            size_t i = 0;
            for (uint32_t buff : buffs) row.Buff[i++] = buff;
        };
        sp(1, 1, {801});
        sp(1, 2, {802, 0, 803});
        sp(1, 2, {804});  // a later row of the stage: only the first counts
        sp(2, 1, {805});
        HuiZhangSkillConfig& badge = b.tables.Add<HuiZhangSkillConfig>();
        badge.SkillID = 901;
        badge.BuffID = {806, 0, -1};
        HeroBaseData& hero1 = b.PlayerParam().heroBaseData[0];
        hero1.heroSpJieJi = 2;
        hero1.heroSkillLst = {901, 902};  // 902 has no row
        b.PlayerParam().heroBaseData[1].heroSpJieJi = 3;  // no row for stage 3
    });
    auto held = [](HeroEntity* hero) {
        std::vector<int32_t> ids;
        for (int32_t id : {801, 802, 803, 804, 805, 806, -1}) {
            if (hero->BuffMgr->CheckHasBuffID(id)) ids.push_back(id);
        }
        return ids;
    };
    ASSERT_NE(s.hero1, nullptr);
    EXPECT_EQ(held(s.hero1), (std::vector<int32_t>{802, 803, 806}));
    s.b.Heroes().OnSelectHero(2);
    HeroEntity* hero2 = s.b.Heroes().GetHeroEntityByHeroID(2);
    ASSERT_NE(hero2, nullptr);
    EXPECT_TRUE(held(hero2).empty());
}

TEST(HeroEntity, MergedHeroCountsItsComposeLevelOnce) {
    Shooter s(kNoMagazine, {}, 3);
    BattleHeroMgr& grid = s.b.Heroes();
    EXPECT_TRUE(s.b.Player().m_taskEventData.HeroComposeLv.empty()) << "placing is no merge";
    HeroEntity* merged = grid.CreateHero(2, 0, ActorBornType::eEliminateType, false, 2);
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(merged->HeroLv, 3);
    const TaskEventData& task = s.b.Player().m_taskEventData;
    EXPECT_EQ(task.HeroComposeLv, (std::vector<int32_t>{3}));
    EXPECT_EQ(task.HeroComposeCount, (std::vector<int32_t>{1}));
    ASSERT_EQ(task.HeroMergeLvDataList.size(), 1u);
    EXPECT_EQ(task.HeroMergeLvDataList[0].MaxComposeLevel, 3);
    EXPECT_EQ(grid.CreateHero(2, 0, ActorBornType::eEliminateType, false, 3), nullptr) << "profession 2 already stands";
}

}  // namespace
}  // namespace BattleCore
