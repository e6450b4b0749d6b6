// One battle frame with 200 live fly bullets and 10 emitters among 50 actors, in microseconds per
// frame: flights with line tests and map-edge rebounds, piercing hits through the damage formula,
// damage emitters that follow or orbit their heroes, and two shields that absorb enemy bullets.

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/BattleBenchFakes.h"
#include "battle/actor/ActorData.h"
#include "battle/actor/ActorEntityMgr.h"
#include "battle/bullet/BulletMgr.h"
#include "battle/bullet/FlyBullet.h"
#include "battle/bullet/ShootPointBullet.h"
#include "battle/config/BattleConfigSet.h"
#include "battle/fixmath/Fix64LutData.h"
#include "battle/frame/Battle.h"
#include "battle/frame/BattleCoreMgr.h"
#include "battle/level/BattleLevelLogic.h"
#include "tools/fixlut/FixLutGen.h"

namespace {

using namespace BattleCore;
using BattleBench::NoTables;
using BattleBench::BenchDriver;

// Ceiling for fly bullets alone; the ten emitters come on top.
constexpr size_t kBullets = 200;
constexpr int kHeroes = 5;
constexpr int kMonsters = 45;
// With at most four new bullets a frame, 200 need at least 50 frames; the rest of the warm-up lets
// flights, hits and rebounds mix before timing starts.
constexpr int kWarmUpFrames = 900;

// One class plays both sides: the type given at construction decides whether it answers as hero or
// monster.
class BenchActor : public ActorEntity {
public:
    BenchActor(BattleContext& context, ActorEntityType type) : ActorEntity(context), m_type(type) {}
    int32_t GetTypeId() const override { return static_cast<int32_t>(m_type); }
    uint32_t ActorConfigId() const override { return 1; }
    ActorEntityType ActorType() const override { return m_type; }
    bool IsHeroEntityClass() const override { return m_type == ActorEntityType::eHero; }
    bool OnInitActorAttr() override {
        // Enough hit points for any run of the benchmark.
        ActorData_().BaseData().MaxHP = 2000000000;
        return true;
    }
    void InitModelAttr() override {
        // Every actor gets the same capsule, so bullets meet equal targets on both sides.
        ConfigData->SetCapusRadius(FP::Half);
        ConfigData->SetCapusHeight(FP(1));
    }
    bool OnEnterMap() override {
        // Added on entering the map rather than in the constructor, when the actor is already set
        // up.
        AddSkillCaster();
        return true;
    }

private:
    ActorEntityType m_type;
};

// The battle without level flow: five heroes along the bottom, 45 monsters in a block above them, on
// a map 14 wide and 10 deep. Hero bullets (four in five) fly up, monster bullets down; every bullet
// pierces and rebounds at the map edge until the 20 s cap, and the frame tops the count up again.
struct BulletBattle {
    BulletBattle() : tables(loader) {
        // Loaded once per process, however often the benchmark function is entered and builds a
        // new battle.
        static const bool lut = [] {
            std::string error;
            if (!Fix64LutData::LoadLut(Tools::FixLut::BuildLutAsset(), &error)) throw std::runtime_error(error);
            return true;
        }();
        (void)lut;
        rows[0].AttrType = static_cast<int32_t>(SkillAttrDamageType::ATTR_TYPE_DMG_NORMAL);
        rows[0].Param1 = FP(1);
        // Settings common to both bullets come first; the monster's test type is overridden after
        // the loop, so the order matters.
        for (SkillElemBullet* e : {&heroShot, &monsterShot}) {
            e->m_impactData.m_shootId = 4;
            // Fractions are written as a quotient of whole fixed-point numbers, here 0.3, so no
            // floating-point value enters the battle.
            e->m_impactData.m_impcatMinInteravl = FP(3) / FP(10);
            e->m_bulletTestParam.m_type = SkillBulletTestType::LineRay;
            e->m_bulletData.m_initMoveSpeed = FP(6);
            e->m_bulletData.m_hitActorType = SkillBulletHitActorType::HitThrough;
            // Far more hits and rebounds than a run can use up, so neither limit ends a flight.
            e->m_bulletData.m_hitThroughCount = 1000000;
            e->m_bulletData.m_bulletScopeType = BulletScopeType::TouchReflect;
            e->m_bulletData.m_reboundCount = 1000000;
        }
        // Replaces the line test set above with a sphere of radius 0.2, so both kinds of test are
        // part of the frame.
        monsterShot.m_bulletTestParam.m_type = SkillBulletTestType::SphereRay;
        monsterShot.m_bulletTestParam.m_radius = FP(2) / FP(10);
        for (SkillElemShootPoint* e : {&follow, &orbit, &shield}) {
            e->m_impactData.m_shootId = 5;
            e->m_shootTestParam.m_type = SkillShootTestType::SHOOTTEST_RADIUS;
            // A radius of 1.5 for all three; the shield narrows its own to 0.8 further down.
            e->m_shootTestParam.m_range.m_radiusOut = FP(3) / FP(2);
            e->m_shootFireCount.m_fireCount = 0;
            e->m_shootFireCount.m_fireInterval = FP(1) / FP(5);
            e->m_shootFireCount.m_minTargetImpactDurTime = FP::Half;
            e->m_shootFireCount.m_maxShootTargetNum = 3;
        }
        follow.m_position.m_moveType = SkillShootPointPosMoveType::FollowActor;
        orbit.m_position.m_moveType = SkillShootPointPosMoveType::FollowActorRotate;
        SkillShootPointRotateParam& r = orbit.m_position.m_rotateParma;
        r.m_distance = FP(1);
        r.m_moveRotateSpeed = FP(90);
        r.m_exParam.m_distType = SkillShootPointDistType::MoveOnce;
        r.m_exParam.m_targetDis = FP(3);
        r.m_exParam.m_initSpeed = FP(2);
        r.m_exParam.m_isBacktrackLoop = true;
        // The shield is there to absorb bullets, so its own impact is switched off.
        shield.m_disableImpact = true;
        shield.m_shootTestParam.m_range.m_radiusOut = FP(4) / FP(5);
        shield.m_position.m_moveType = SkillShootPointPosMoveType::FollowActor;

        mgr.RegDriver(driver);
        mgr.RegTables(tables);
        context = mgr.CreateContext(30, 11, 0);
        battle = BattleCoreMgr::CreateBattle(*context);
        level = std::make_unique<BattleSkillEditorLogic>(*context);
        // These are half extents: 7 and 5 give the map of 14 by 10, with its centre at the origin.
        level->LevelMapWidth = FP(7);
        level->LevelMapHigh = FP(5);
        // The context gets a plain pointer while `level` keeps ownership, which is why the
        // destructor clears it.
        context->logic = level.get();
        ActorEntityMgr& reg = *context->actorMgr;
        // Has to be set before the loop below, which creates its actors through it.
        reg.SetActorFactory([](BattleContext& ctx, const ActorEntityCreateData& d) -> std::unique_ptr<ActorEntity> {
            return std::make_unique<BenchActor>(ctx, d.m_actorType);
        });
        for (int i = 0; i < kHeroes + kMonsters; ++i) {
            const bool hero = i < kHeroes;
            // Taken from the context's pool and handed to CreateActorEntity, so nothing is given
            // back here.
            auto* data = context->Pools().GetPool<FMemPool<ActorEntityCreateData>>().Alloc();
            data->m_actorType = hero ? ActorEntityType::eHero : ActorEntityType::eMonster;
            data->m_side = hero ? ActorEntitySide::SideAtk : ActorEntitySide::SideDef;
            const int m = i - kHeroes;
            // Heroes stand at x = -4, -2, 0, 2, 4 on z = -4. Monsters fill nine columns and five
            // rows, x from -4 to 4 and z from -1 to 3: i = 27 gives m = 22, so x = 22 % 9 - 4 = 0
            // and z = 22 / 9 - 1 = 1.
            const TSVector pos = hero ? TSVector(FP(2 * i - 4), FP::Zero, FP(-4)) : TSVector(FP(m % 9 - 4), FP::Zero, FP(m / 9 - 1));
            data->SetBornPos(pos, TSVector::forward);
            ActorEntity* a = reg.CreateActorEntity(data);
            a->ActorData_().AttrData().Atk = 40;
            (hero ? heroes : monsters).push_back(a);
        }
        BulletMgr& bullets = *context->bulletMgr;
        // Ten emitters: damage auras on three heroes, orbits on two, shields on two, auras on three monsters.
        auto place = [&](ActorEntity* caster, const SkillElemShootPoint& e) {
            // A refused emitter stops the benchmark by exception, since a run with fewer than ten
            // would measure a lighter frame under the same name.
            if (!bullets.CreateShootPointBullet(bullets.CreateBaseParam(caster, 2, rows), e, caster, nullptr, FP(1), false)) {
                throw std::runtime_error("an emitter was refused");
            }
        };
        for (int i = 0; i < 3; ++i) place(heroes[static_cast<size_t>(i)], follow);
        for (int i = 3; i < 5; ++i) place(heroes[static_cast<size_t>(i)], orbit);
        // Heroes 0 and 1 carry a shield as well as their aura.
        for (int i = 0; i < 2; ++i) place(heroes[static_cast<size_t>(i)], shield);
        // Picks monsters 0, 20 and 40, spread over the block.
        for (int i = 0; i < 3; ++i) place(monsters[static_cast<size_t>(i * 20)], follow);
        while (frame < kWarmUpFrames) Frame();
    }
    ~BulletBattle() {
        // `level` is declared after `battle` and `context` and so is destroyed before them;
        // clearing the pointer leaves neither with the address of a dead object.
        context->logic = nullptr;
        BattleCoreMgr::DestroyBattle(*battle);
    }

    size_t LiveFly() const {
        size_t n = 0;
        // Adds 1 for each match. The list also holds the emitters, and the type test keeps them
        // out of the count.
        for (const Bullet* b : context->bulletMgr->m_listBullet) n += b->GetTypeId() == 3;
        return n;
    }
    // Up to four new bullets a frame while fewer than 200 fly, then the frame.
    void Frame() {
        BulletMgr& bullets = *context->bulletMgr;
        // LiveFly walks the whole list before each new bullet, so this recount is part of the
        // measured frame.
        for (int k = 0; k < 4 && LiveFly() < kBullets; ++k) {
            // Shots 0 to 3 of every five are the heroes', the fifth a monster's. As kHeroes is
            // also 5, the hero shots come from heroes 0 to 3, and the monster shots from indices
            // 4, 9 and so on up to 44.
            const bool fromHero = shots % 5 != 4;
            ActorEntity* caster = fromHero ? heroes[shots % kHeroes] : monsters[shots % kMonsters];
            // Cast to signed before subtracting, as an unsigned value would wrap below zero. The
            // slant runs from -0.75 to 0.75 in steps of 0.25: shot 12 gives 12 % 7 = 5, then (5 -
            // 3) / 4 = 0.5.
            const FP side = FP(static_cast<int32_t>(shots % 7) - 3) / FP(4);
            CreatFlyBulletParam p = CreatFlyBulletParam::CreateParam(fromHero ? heroShot : monsterShot, nullptr);
            p.initPos = caster->Position();
            p.initForward = TSVector(side, FP::Zero, fromHero ? FP(1) : FP(-1));
            bullets.CreateFlyBullet(bullets.CreateBaseParam(caster, 1, rows), p);
            ++shots;
            ++created;
        }
        ++frame;
        // The battle is driven without a BattleStep, so the clock is set by hand. Multiplying by
        // the frame number, rather than adding each time, keeps rounding errors from piling up.
        context->time = context->deltaTime * FP(frame);
        battle->FixedUpdate(static_cast<uint32_t>(frame));
    }

    // The elements outlive the battle, whose end pools the bullets.
    std::array<SkillAttrDamageData, 1> rows{};
    // Kept as members because bullets are created from them in every frame, long after the
    // constructor has filled them in.
    SkillElemBullet heroShot, monsterShot;
    SkillElemShootPoint follow, orbit, shield;
    // Must stay above `tables`, which is constructed from it.
    NoTables loader;
    BenchDriver driver;
    BattleConfigSet tables;
    BattleCoreMgr mgr;
    std::unique_ptr<BattleContext> context;
    std::unique_ptr<Battle> battle;
    std::unique_ptr<BattleSkillEditorLogic> level;
    std::vector<ActorEntity*> heroes, monsters;
    // Selects caster and slant, so the sequence of shots is the same in every run; `created` rises
    // along with it but serves only the report.
    size_t shots = 0;
    int64_t created = 0;
    // Set before the constructor body runs, which the warm-up loop there relies on.
    int frame = 0;
};

void BM_BulletFrame200Bullets10Emitters50Actors(benchmark::State& state) {
    // The constructor includes the 900 warm-up frames, and they stay untimed because timing starts
    // with the loop.
    BulletBattle b;
    // Remembered so that bullets from the warm-up are left out of the average.
    const int64_t createdBefore = b.created;
    int64_t frames = 0;
    int64_t live = 0;
    for (auto _ : state) {
        b.Frame();
        ++frames;
        // The full list, emitters included: 200 fly bullets and ten emitters would show as 210.
        live += static_cast<int64_t>(b.context->bulletMgr->m_listBullet.size());
    }
    const double n = static_cast<double>(frames);
    state.counters["live_bullets"] = benchmark::Counter(static_cast<double>(live) / n);
    // In a steady state this is the rate at which bullets end and are replaced, at most four.
    state.counters["created_per_frame"] = benchmark::Counter(static_cast<double>(b.created - createdBefore) / n);
    state.SetItemsProcessed(frames);
    state.SetLabel("time = one frame");
}
BENCHMARK(BM_BulletFrame200Bullets10Emitters50Actors)->Unit(benchmark::kMicrosecond);

}  // namespace
