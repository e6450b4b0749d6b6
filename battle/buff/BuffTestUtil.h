#pragma once

// For buff tests: a battle whose buff tables come from rows the test writes (the other tables are
// the samples), with the actors of ActorTestUtil.h.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "battle/actor/ActorTestUtil.h"
#include "battle/skill/DamageInfo.h"
#include "battle/skill/SkillDamageHelper.h"
#include "battle/buff/BuffManger.h"
#include "battle/buff/BufferItem.h"
#include "battle/config/ResBinTestUtil.h"

namespace BattleCore::testing {

// Memory files first, then the sample tables.
class OverlayBinAssetLoader : public IBinAssetLoader {
public:
    explicit OverlayBinAssetLoader(std::string dir) : m_folder(std::move(dir)) {}
    std::optional<std::vector<uint8_t>> LoadBinAsset(const std::string& fileName) override {
        auto it = files.find(fileName);
        if (it != files.end()) return it->second;
        return m_folder.LoadBinAsset(fileName);
    }
    std::map<std::string, std::vector<uint8_t>> files;

private:
    FolderBinAssetLoader m_folder;
};

// One buff: its row and one attribute row per stack count.
// Records do not copy, so stat sets share them.
struct BuffRows {
    std::shared_ptr<BuffConfig> cfg = std::make_shared<BuffConfig>();
    std::vector<std::shared_ptr<BuffAttrConfig>> attrs;
};

inline BuffRows MakeBuff(int32_t id, BuffReplaceType replace = BuffReplaceType::BUFF_REPLACE_INSTEAD, FP dur = FP(5),
                         int32_t stackMax = 0, int32_t rows = 1) {
    BuffRows s;
    s.cfg->BuffID = id;
    s.cfg->ReplaceType = static_cast<uint8_t>(replace);
    s.cfg->BuffType = static_cast<uint8_t>(BattleBuffType::Buff);
    s.cfg->StackMaxNum = stackMax;
    for (int32_t n = 1; n <= rows; ++n) {
        auto a = std::make_shared<BuffAttrConfig>();
        a->BuffID = id;
        a->StackNum = n;
        a->DurTime = dur;
        s.attrs.push_back(a);
    }
    return s;
}

struct BuffTables {
    std::vector<BuffRows> buffs;
    std::vector<std::shared_ptr<BuffStateForbidRule>> rules;
    std::vector<std::shared_ptr<BuffGlobalAttrConfig>> globals;
};

// What a buff battle is built from; a base of its own so that it outlives the battle.
struct BuffBattleTables {
    BuffBattleTables() : loader(GC_BATTLE_TABLE_DIR), tables(std::make_unique<BattleConfigSet>(loader)) {
        Testing::LoadGeneratedTables();  // no battle is made without them
    }

    // Makes the next actor instead of a test actor, once.
    std::function<std::unique_ptr<ActorEntity>(BattleContext&)> makeNext;
    FakeBattleDriver driver;
    OverlayBinAssetLoader loader;
    std::unique_ptr<BattleConfigSet> tables;
    BattleCoreMgr mgr;
};

struct BuffBattle : BuffBattleTables, TestBattle {
    explicit BuffBattle(const BuffTables& t, int32_t seed = 1234, int32_t fps = 30) {
        std::vector<const BuffConfig*> cfgs;
        std::vector<const BuffAttrConfig*> attrs;
        for (const BuffRows& b : t.buffs) {
            cfgs.push_back(b.cfg.get());
            for (const auto& a : b.attrs) attrs.push_back(a.get());
        }
        std::vector<const BuffStateForbidRule*> rules;
        for (const auto& r : t.rules) rules.push_back(r.get());
        std::vector<const BuffGlobalAttrConfig*> globals;
        for (const auto& g : t.globals) globals.push_back(g.get());
        loader.files["BuffConfig"] = TableOf<BuffConfig>(cfgs);
        loader.files["BuffAttrConfig"] = TableOf<BuffAttrConfig>(attrs);
        loader.files["BuffStateForbidRule"] = TableOf<BuffStateForbidRule>(rules);
        loader.files["BuffGlobalAttrConfig"] = TableOf<BuffGlobalAttrConfig>(globals);
        mgr.RegDriver(driver);
        mgr.RegTables(*tables);
        context = mgr.CreateContext(fps, seed, 0);
        battle = BattleCoreMgr::CreateBattle(*context);
        context->actorMgr->SetActorFactory([this](BattleContext& ctx, const ActorEntityCreateData&) -> std::unique_ptr<ActorEntity> {
            if (makeNext) {
                auto make = std::move(makeNext);
                makeNext = nullptr;
                return make(ctx);
            }
            return std::make_unique<TestActor>(ctx, m_next);
        });
    }

    // Buff tests place every actor at the origin.
    TestActor* Monster(ActorEntitySide side = ActorEntitySide::SideDef, TestActorStats stats = {}) {
        return TestBattle::Monster(side, TSVector::zero, stats);
    }
    TestActor* Hero(TestActorStats stats = {}) { return TestBattle::Hero(TSVector::zero, stats); }
};

// One weapon hit of skill 9 from `hero` on `target`, delivered as a bullet impact; `info` keeps the
// computed damage; the caller's impact records are reused from hit to hit.
inline void WeaponHit(BattleContext& ctx, ActorEntity* hero, ActorEntity* target, const SkillAttrDamageData& attr,
                      DamageInfo& info, SkillImpactData& impact, SkillImpactSource& source) {
    HitInfo hit;
    hit.skillID = 9;
    hit.sourceActor = hero;
    hit.targetActor = target;
    ctx.damageHelper->CalWeaponDamage(hit, info, FP::One, attr, false, nullptr);
    info.sourceType = DamageSourceType::SourceBullet;
    source.m_skillId = 9;
    ActorEntityEventHelper::SendSkillImpacted(target, hero, &info, &impact, &source);
}

// The records a run of normal weapon hits reuses, with the draw of a target as the scenarios make it.
struct WeaponHits {
    WeaponHits() { attr.AttrType = static_cast<int32_t>(SkillAttrDamageType::ATTR_TYPE_DMG_NORMAL); }
    // One of `targets` by the battle's random draw; null when the drawn one is dead.
    static TestActor* DrawTarget(BattleContext& ctx, const std::vector<TestActor*>& targets) {
        TestActor* target = targets[static_cast<size_t>(ctx.random.Next(0, static_cast<int32_t>(targets.size())))];
        return target->IsDied() ? nullptr : target;
    }
    void Hit(BattleContext& ctx, ActorEntity* hero, ActorEntity* target) {
        WeaponHit(ctx, hero, target, attr, info, impact, source);
    }

    SkillAttrDamageData attr;
    DamageInfo info;
    SkillImpactData impact;
    SkillImpactSource source;
};

}  // namespace BattleCore::testing
