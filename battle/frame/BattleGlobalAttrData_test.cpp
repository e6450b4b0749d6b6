/*
 * Checks how global attribute configs merge and how the queries pick, sum and roll over the
 * resulting elements. The fixture builds a real context with two heroes, and the tests add configs
 * to the owner's data and query it, often against the target. Since queries share the battle's
 * random generator, several tests compare its draw counter before and after a query as well as the
 * returned value. Where a result hangs on a roll, only the number of draws is checked.
 */
#include "battle/frame/BattleGlobalAttrData.h"

#include <gtest/gtest.h>

#include "battle/actor/ActorData.h"
#include "battle/actor/ActorEntityMgr.h"
#include "battle/buff/BuffManger.h"
#include "battle/frame/Battle.h"
#include "battle/frame/FrameTestUtil.h"
#include "battle/player/HeroEntity.h"

namespace BattleCore {
namespace {

using Kind = BattleGlobalAttrType;

// Builds the fraction by fixed-point division, so expected values carry the same rounding as the
// values put into the configs.
FP Tenths(int32_t n) { return FP(n) / FP(10); }

// Members are destroyed in reverse order of declaration: the battle goes before its context, and
// the context before the fixture whose manager created it. Keep that order when adding members.
struct GlobalAttrFixture : ::testing::Test {
    GlobalAttrFixture() {
        context = f.mgr.CreateContext(30, 42, 0);
        battle = BattleCoreMgr::CreateBattle(*context);
        // The factory must be set before MakeHero, whose actors are created through it. It builds
        // a HeroEntity for every request, which is what makes the static_cast in MakeHero valid.
        context->actorMgr->SetActorFactory([](BattleContext& ctx, const ActorEntityCreateData& d) {
            return std::make_unique<HeroEntity>(ctx, d.m_heroParam->heroID);
        });
        owner = MakeHero(1);
        target = MakeHero(2);
        data = &owner->ActorData_().GlobalAttrData();
    }
    HeroEntity* MakeHero(uint32_t heroId) {
        HeroCreateParam param;
        param.heroID = heroId;
        auto* hero = static_cast<HeroEntity*>(
            context->actorMgr->CreateActorEntity(ActorEntityCreateData::CreateHeroCreateData(*context, param, nullptr)));
        hero->ActorData_().GlobalAttrData().SetOwner(hero);  // as the actor's first update does
        return hero;
    }
    uint64_t Draws() const { return context->random.DrawCount(); }
    // Each row is a separate heap object, so a returned reference stays valid when the vector
    // grows. By default all parameters are zero and the impact is absolute.
    const BuffGlobalAttrConfig& Cfg(Kind kind, FP value, std::array<FP, 4> params = {}, uint8_t addType = 1) {
        rows.push_back(std::make_unique<BuffGlobalAttrConfig>());
        BuffGlobalAttrConfig& cfg = *rows.back();
        cfg.Attr.DataType = static_cast<int16_t>(kind);
        cfg.Attr.AddType = addType;
        cfg.Attr.Value = value;
        for (size_t i = 0; i < 4; ++i) cfg.Param[i] = params[i];
        return cfg;
    }

    // The rows outlive the data, as loaded tables do.
    std::vector<std::unique_ptr<BuffGlobalAttrConfig>> rows;

    testing::FrameFixture f;
    std::unique_ptr<BattleContext> context;
    std::unique_ptr<Battle> battle;
    HeroEntity* owner = nullptr;
    HeroEntity* target = nullptr;
    BattleGlobalAttrData* data = nullptr;
};

TEST_F(GlobalAttrFixture, EqualConfigsMergeIntoOneElement) {
    const BuffGlobalAttrConfig& cfg = Cfg(Kind::SkillAttckRangeEnhance, Tenths(3), {FP(7)});
    data->AddAttrData(cfg);
    data->AddAttrData(cfg);
    ASSERT_EQ(data->GetGlobalAttrElemList(Kind::SkillAttckRangeEnhance)->size(), 1u);
    EXPECT_EQ(data->GetAttrValue(Kind::SkillAttckRangeEnhance), Tenths(3) + Tenths(3));

    // Another parameter: a second element, which "first element" queries ignore.
    data->AddAttrData(Cfg(Kind::SkillAttckRangeEnhance, FP(5), {FP(8)}));
    EXPECT_EQ(data->GetGlobalAttrElemList(Kind::SkillAttckRangeEnhance)->size(), 2u);
    EXPECT_EQ(data->GetAttrValue(Kind::SkillAttckRangeEnhance), Tenths(6));
    EXPECT_EQ(data->GetGlobalAttrElemListCopy(Kind::SkillAttckRangeEnhance).size(), 2u);
}

// All three configs have zero parameters, so they merge into one element although their add types
// differ. Type 2 scales the absolute sum, 2 + 2 * 0.5 = 3, and type 3 scales that result again, 3
// + 3 * 0.5 = 4.5.
TEST_F(GlobalAttrFixture, PercentImpactsScaleTheAbsoluteOnes) {
    data->AddAttrData(Cfg(Kind::SeckillRatio, FP::Half, {}, 2));
    EXPECT_EQ(data->GetAttrValue(Kind::SeckillRatio), FP::Zero) << "percent alone";
    data->AddAttrData(Cfg(Kind::SeckillRatio, FP(2), {}, 1));
    EXPECT_EQ(data->GetAttrValue(Kind::SeckillRatio), FP(3));
    data->AddAttrData(Cfg(Kind::SeckillRatio, FP::Half, {}, 3));
    EXPECT_EQ(data->GetAttrValue(Kind::SeckillRatio), FP(3) + FP(3) * FP::Half);
}

// An absent list or element must give zero without touching the generator. The count is absolute,
// so it also shows that building the fixture draws nothing.
TEST_F(GlobalAttrFixture, EmptyDataAnswersZero) {
    EXPECT_FALSE(data->IsActorHaveBuffTypeId(Kind::AtkFireDamageRatio));
    EXPECT_EQ(data->GetGlobalAttrElemList(Kind::AtkFireDamageRatio), nullptr);
    const FP results[] = {
        data->GetRatioByTarget(*target),      data->GetHPPercentByTarget(*target), data->GetBuffDotValAdditive(*target, 1),
        data->GetAddSkillAttrRatioVal(1),     data->GetAtkAddBuffTime(1),          data->GetAddRuleProbability(1, target),
        data->GetAddBuffTimeByBuffID(1),      data->GetBuffDescSpeed(1),           data->GetAddShootTargetNum(1),
        data->GetAddBuffStackNum(1),          data->GetAddBuffDotDamageRatio(1),   data->GetDistanceHuntRatio(*target),
        data->GetNearHuntRatio(*target),      data->CalcPierceDamageRatio(3),      data->GetAttrValue(Kind::SeckillRatio)};
    for (FP r : results) EXPECT_EQ(r, FP::Zero);
    EXPECT_EQ(Draws(), 0u);
}

TEST_F(GlobalAttrFixture, AttackFireRatioDrawsOncePerChancyElementAndQuery) {
    struct Case {
        FP chance;
        uint64_t draws;
    };
    // Only state 3 is set at first. The element that accepts either state can pass, while the one
    // that needs both fails, so the expected ratio is 0.2 and not 0.7.
    target->BuffMgr->SetBuffState(3, true);
    for (Case c : {Case{FP::Zero, 0}, Case{FP::One, 0}, Case{FP::Half, 1}}) {
        data->ClearData();
        // Either state passes when P0 < 2; both are needed when P0 >= 2.
        data->AddAttrData(Cfg(Kind::AtkFireDamageRatio, Tenths(2), {FP::One, c.chance, FP(3), FP(4)}));
        // Its chance of 0 never draws, so any draw counted below comes from the first element.
        data->AddAttrData(Cfg(Kind::AtkFireDamageRatio, Tenths(5), {FP(2), FP::Zero, FP(3), FP(4)}));
        const uint64_t before = Draws();
        const FP ratio = data->GetRatioByTarget(*target);
        EXPECT_EQ(Draws() - before, c.draws);
        // With a chance of 0.5 the ratio depends on the roll, so it is compared only in the cases
        // without a draw.
        if (c.draws == 0) {
            EXPECT_EQ(ratio, Tenths(2));
        }
    }
    target->BuffMgr->SetBuffState(4, true);
    data->ClearData();
    data->AddAttrData(Cfg(Kind::AtkFireDamageRatio, Tenths(5), {FP(2), FP::Zero, FP(3), FP(4)}));
    EXPECT_EQ(data->GetRatioByTarget(*target), Tenths(5));
}

// For type 6 the 0.1 already summed is discarded in favour of the element's own 0.3. Type 7 has no
// element of its own and keeps the general sum of 0.1.
TEST_F(GlobalAttrFixture, DotDamageRatioStopsAtTheTypesElement) {
    data->AddAttrData(Cfg(Kind::AddBuffDotDamage, Tenths(1), {FP::One}));
    data->AddAttrData(Cfg(Kind::AddBuffDotDamage, Tenths(3), {FP::Zero, FP(6)}));
    EXPECT_EQ(data->GetAddBuffDotDamageRatio(6), Tenths(3));
    EXPECT_EQ(data->GetAddBuffDotDamageRatio(7), Tenths(1));
}

TEST_F(GlobalAttrFixture, FirstAndLastMatches) {
    data->AddAttrData(Cfg(Kind::AddBuffVal, Tenths(1), {FP(9)}));
    // The extra parameter keeps this a second element. With equal parameters the two would merge
    // into one and the test could not tell first from last.
    data->AddAttrData(Cfg(Kind::AddBuffVal, Tenths(4), {FP(9), FP::One}));
    EXPECT_EQ(data->GetBuffDescSpeed(9), Tenths(4)) << "the later one";
    // 9.5 matches id 9 here and comes first, so 0.1 is expected over the exact match of 0.2. The
    // same 9.5 finds nothing in GetAddShootTargetNum.
    data->AddAttrData(Cfg(Kind::AddBuffTime, Tenths(1), {FP(9) + FP::Half}));
    data->AddAttrData(Cfg(Kind::AddBuffTime, Tenths(2), {FP(9)}));
    EXPECT_EQ(data->GetAddBuffTimeByBuffID(9), Tenths(1)) << "integer part of the parameter";
    data->AddAttrData(Cfg(Kind::AddShootTargetNum, FP(2), {FP(9) + FP::Half}));
    EXPECT_EQ(data->GetAddShootTargetNum(9), FP::Zero) << "exact comparison";

    data->AddAttrData(Cfg(Kind::AddRuleProbability, Tenths(1), {FP(5), FP(3)}));
    data->AddAttrData(Cfg(Kind::AddRuleProbability, Tenths(2), {FP(5)}));
    EXPECT_EQ(data->GetAddRuleProbability(5, target), Tenths(2)) << "state 3 missing: search goes on";
    // Without a target the state condition is not tested, so the first element matches.
    EXPECT_EQ(data->GetAddRuleProbability(5, nullptr), Tenths(1));
}

TEST_F(GlobalAttrFixture, ChanceQueriesDrawFromTheRightContext) {
    data->AddAttrData(Cfg(Kind::AddSkillAttrRatioVal, Tenths(2), {FP(1), FP::One}));
    data->AddAttrData(Cfg(Kind::AddSkillAttrRatioVal, Tenths(3), {FP(1), FP::Half}));
    const uint64_t before = Draws();
    // The result is ignored because it depends on the roll. Of the two matching elements only the
    // one with chance 0.5 may draw.
    data->GetAddSkillAttrRatioVal(1);
    EXPECT_EQ(Draws() - before, 1u);
    data->AddAttrData(Cfg(Kind::AtkDamageRatioByHp, Tenths(2), {FP(2), FP::Half, FP::One}));
    // HP 8 of 10 gives 0.8, above the limit of 0.5 in Param[1]. Param[0] of 2 selects the "above"
    // comparison.
    target->ActorData_().BaseData().MaxHP = 10;
    target->ActorData_().MarkBaseImpactDirty();
    target->ActorData_().SetHP(8);
    ASSERT_EQ(target->ActorData_().HpPercent(), Tenths(8));
    EXPECT_EQ(data->GetHPPercentByTarget(*target), Tenths(2)) << "above P1 with P0 > 1, no draw for P2 = 1";
    EXPECT_EQ(Draws() - before, 1u);
    // A chance of 0 counts as certain in this query, so the value is added and the draw count
    // stays at 1.
    data->AddAttrData(Cfg(Kind::AddBuffDotVal, Tenths(2), {FP(4), FP::Zero}));
    EXPECT_EQ(data->GetBuffDotValAdditive(*target, 4), Tenths(2));
    EXPECT_EQ(Draws() - before, 1u);
}

TEST_F(GlobalAttrFixture, DistanceAndPierce) {
    owner->transform->SetPosition(TSVector::zero);
    target->transform->SetPosition(TSVector(3, 0, 4));
    data->AddAttrData(Cfg(Kind::DistanceHuntRatio, Tenths(1), {FP::Half}));
    data->AddAttrData(Cfg(Kind::NearHuntRatio, Tenths(1), {FP::One}));
    data->AddAttrData(Cfg(Kind::PierceDamageRatio, Tenths(3), {FP::One}));
    EXPECT_EQ(data->GetDistanceHuntRatio(*target), FP::Half);
    EXPECT_EQ(data->GetNearHuntRatio(*target), FP::One - FP(5) * Tenths(1));
    EXPECT_EQ(data->CalcPierceDamageRatio(2), Tenths(3) * FP(2));
    EXPECT_EQ(data->CalcPierceDamageRatio(5), FP::One);
}

}  // namespace
}  // namespace BattleCore
