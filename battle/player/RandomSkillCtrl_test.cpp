/*
 * Drives the random-skill offers through a whole battle: a fixture builds table rows, starts the
 * battle, then requests, answers and re-rolls offers and looks at what was sent and what stays
 * open. Rows must be added before the battle starts, because the tables are loaded then. An
 * offer's id links the steps: a request opens one, an answer or a re-roll closes it, and a re-roll
 * opens the next id. Draws from the battle's generator are compared as well as results, since a
 * draw that is not needed would shift later random results of the same battle.
 */
#include "battle/player/RandomSkillCtrl.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "battle/player/GamePlaySkillCtrl.h"
#include "battle/player/OfferTestUtil.h"

namespace BattleCore {
namespace {

using namespace testing;
constexpr auto kEgg = RandomItemEventType::RANDOM_TYPE_EGG;
constexpr auto kFeather = RandomItemEventType::RANDOM_TYPE_FEATHER;

// N candidates of the kind: first-stage skills 100+i each with a follow-up 200+i, or heroes.
void Candidates(OfferBattle& b, RandomItemEventType type, uint32_t n) {
    // Feather rows come in pairs because a first-stage skill without a follow-up is no candidate.
    // With nothing held, n pairs give n candidates, as the follow-ups wait for their first stage
    // to be held.
    for (uint32_t i = 1; i <= n; ++i) {
        if (type == kFeather) {
            b.Row(2, 100 + i);
            b.Row(2, 200 + i, 100 + i);
        } else {
            b.Row(1, i);
        }
    }
}

// Feathers offer up to three skills and eggs up to five heroes. At exactly that count the list is
// passed on whole and the generator is not touched; one more candidate makes a draw necessary.
TEST(RandomSkillOffer, SmallCandidateListsAreOfferedWholeLargerOnesDrawn) {
    struct Case {
        RandomItemEventType type;
        uint32_t candidates;
        size_t offered;
        bool draws;
    };
    for (const Case& c : {Case{kFeather, 3, 3, false}, Case{kFeather, 4, 3, true}, Case{kEgg, 5, 5, false},
                          Case{kEgg, 6, 5, true}}) {
        OfferBattle b;
        Candidates(b, c.type, c.candidates);
        ASSERT_TRUE(b.StartRecording());
        const uint64_t before = b.Draws();
        b.Offers().RequestRandomSkill(c.type);
        // Compared before the Step, so draws made by the frame itself cannot be mistaken for draws
        // of the request.
        EXPECT_EQ(b.Draws() > before, c.draws) << c.candidates;
        b.Step();
        ASSERT_EQ(b.offers.size(), 1u) << c.candidates;
        const SentOffer& sent = b.offers[0];
        EXPECT_EQ(sent.data.GID, 1u);
        EXPECT_EQ(sent.data.RandomType, static_cast<uint8_t>(c.type));
        EXPECT_FALSE(sent.isReRand);
        EXPECT_EQ(sent.data.SkillList.size(), c.offered);
        if (!c.draws) {
            EXPECT_EQ(b.Binds(sent.data.SkillList), b.TempBinds()) << "all candidates in library order";
        }
        std::vector<uint32_t> ids = b.Binds(sent.data.SkillList);
        // Sorting puts equal ids side by side, which is what adjacent_find needs to see a
        // duplicate.
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end()) << "drawn without putting back";
        ASSERT_NE(b.Offers().OpenOffers().count(1), 0u);
    }
}

TEST(RandomSkillOffer, FeatherCandidatesFollowHeldSkillsAndGridHeroes) {
    // A and B are first-stage with follow-ups A2 and B2; C has no follow-up; hero 1 stands on the
    // grid below its last compose level, hero 2 does not.
    constexpr uint32_t A = 11, B = 12, C = 13, A2 = 21, B2 = 22;
    struct Case {
        uint8_t logicType;
        bool holdA;
        std::vector<uint32_t> feather;
    };
    // Holding A removes both first-stage skills from the feather list and lets in A's follow-up
    // A2; B2 stays out because B is not held. Logic type 1 also lists hero 1, who stands on the
    // grid, while type 4 lists skills alone. The egg list is hero 2 in all four cases.
    for (const Case& c : {Case{1, false, {A, B, 1}}, Case{1, true, {A2, 1}}, Case{4, false, {A, B}}, Case{4, true, {A2}}}) {
        OfferBattle b(c.logicType);
        b.Row(2, A);
        b.Row(2, B);
        b.Row(2, C);
        b.Row(2, A2, A);
        b.Row(2, B2, B);
        b.Row(1, 1);
        b.Row(1, 2);
        for (uint32_t g : {A, B, C, A2, B2}) b.Group(g);
        ASSERT_TRUE(b.StartRecording());
        b.Heroes().OnSelectHero(1);
        if (c.holdA) b.Player().GPSkillCtrl->SelectSkill({2, A, 0});
        b.Offers().UpdateRandomLib(kFeather);
        EXPECT_EQ(b.TempBinds(), c.feather) << int(c.logicType) << c.holdA;
        b.Offers().UpdateRandomLib(kEgg);
        EXPECT_EQ(b.TempBinds(), std::vector<uint32_t>{2}) << "eggs offer heroes off the grid";
    }
}

// With 101 to 106 held, the one candidate is 201, the follow-up of 101. Learning it replaces 101,
// so the count stays at six and the list becomes empty.
TEST(RandomSkillOffer, SixHeldSkillsOfferOnlyUpgrades) {
    OfferBattle b;
    for (uint32_t i = 1; i <= 6; ++i) {
        b.Row(2, 100 + i);
        b.Group(100 + i);
    }
    b.Row(2, 201, 101);
    b.Group(201);
    ASSERT_TRUE(b.StartRecording());
    GamePlaySkillCtrl& gp = *b.Player().GPSkillCtrl;
    for (uint32_t i = 1; i <= 6; ++i) gp.LearnGongFa(100 + i);
    b.Offers().UpdateRandomLib(kFeather);
    EXPECT_EQ(b.TempBinds(), std::vector<uint32_t>{201});
    gp.SelectSkill({2, 201, 101});
    EXPECT_EQ(gp.SkillCount(), 6);
    b.Offers().UpdateRandomLib(kFeather);
    EXPECT_TRUE(b.TempBinds().empty()) << "nothing left to upgrade";
}

TEST(RandomSkillOffer, AnswerClosesTheOfferAndLearnsTheChoice) {
    OfferBattle b;
    Candidates(b, kFeather, 3);
    for (uint32_t i = 1; i <= 3; ++i) b.Group(100 + i);
    ASSERT_TRUE(b.StartRecording());
    b.Offers().RequestRandomSkill(kFeather);
    // The offer has three entries, so index 3 is the first one past its end; id 2 was never
    // opened. Both must leave offer 1 open, as the valid answer below still needs it.
    b.Player().CheckAndSelectSkill(1, 3, 2);
    b.Player().CheckAndSelectSkill(2, 0, 2);
    EXPECT_EQ(b.Player().GPSkillCtrl->SkillCount(), 0) << "an index past the offer or an unknown id changes nothing";
    ASSERT_EQ(b.Offers().OpenOffers().size(), 1u);
    // Three candidates are offered whole and in library order, so index 1 is known to be skill 102
    // without looking at the offer.
    b.Player().CheckAndSelectSkill(1, 1, 2);
    EXPECT_TRUE(b.Offers().OpenOffers().empty());
    EXPECT_TRUE(b.Player().HasSelectedSkill(102));
    b.Player().CheckAndSelectSkill(1, 0, 2);
    EXPECT_EQ(b.Player().GPSkillCtrl->SkillCount(), 1) << "a closed offer cannot be answered twice";
}

TEST(RandomSkillOffer, ReRollAvoidsOldChoicesWhileFourCandidatesRemain) {
    OfferBattle b;
    Candidates(b, kFeather, 5);
    // One paid re-roll is allowed, so the first succeeds and the second below meets the limit.
    b.PlayerParam().MaxReRandSkillCnt = 1;
    ASSERT_TRUE(b.StartRecording());
    b.Offers().RequestRandomSkill(kFeather);
    b.Step();
    ASSERT_EQ(b.offers.size(), 1u);
    const std::vector<uint32_t> old = b.Binds(b.offers[0].data.SkillList);
    ASSERT_EQ(old.size(), 3u);

    b.Player().RequestReRandSkill(static_cast<uint8_t>(ReRandSkillType::COST_TYPE), 1);
    b.Step();
    ASSERT_EQ(b.offers.size(), 2u);
    const SentOffer& again = b.offers[1];
    EXPECT_EQ(again.data.GID, 2u);
    EXPECT_TRUE(again.isReRand);
    EXPECT_EQ(b.Player().RerandSkillCnt, 1);
    EXPECT_EQ(b.Offers().OpenOffers().count(1), 0u) << "the old offer is closed";
    // Two old entries leave the five candidates; the third would leave fewer than four.
    const std::vector<uint32_t> now = b.Binds(again.data.SkillList);
    // Five candidates less two old ones leave three, exactly a feather offer. All three are sent,
    // so the checks below hold whatever the generator gave the first time.
    ASSERT_EQ(now.size(), 3u);
    EXPECT_EQ(std::count(now.begin(), now.end(), old[0]), 0);
    EXPECT_EQ(std::count(now.begin(), now.end(), old[1]), 0);
    EXPECT_EQ(std::count(now.begin(), now.end(), old[2]), 1);

    // Offer 2 is open, so this request fails on the limit alone; the next one has no limit and
    // fails on its unknown id alone.
    b.Player().RequestReRandSkill(static_cast<uint8_t>(ReRandSkillType::COST_TYPE), 2);
    b.Player().RequestReRandSkill(static_cast<uint8_t>(ReRandSkillType::AD_TYPE), 9);
    b.Step();
    EXPECT_EQ(b.offers.size(), 2u) << "past the limit, or an unknown offer, nothing happens";
    b.Player().RequestReRandSkill(static_cast<uint8_t>(ReRandSkillType::AD_TYPE), 2);
    b.Step();
    ASSERT_EQ(b.offers.size(), 3u) << "advert re-rolls have no limit";
    EXPECT_EQ(b.offers[2].data.GID, 3u);
    EXPECT_EQ(b.Player().AdRerandSkillCnt, 1);
    EXPECT_EQ(b.Player().RerandSkillCnt, 1);
}

TEST(RandomSkillOffer, AnOfferCopyLastsOnlyUntilItsEventParameterCarriesTheNext) {
    OfferBattle b;
    Candidates(b, kFeather, 5);
    ASSERT_TRUE(b.Start());
    // Weak pointers watch the copies without keeping them alive; shared ones would hide the
    // release being tested.
    std::vector<std::weak_ptr<RandomSkillData>> sent;
    // The parameter is read inside the callback because it belongs to the battle's cache and is
    // valid only during delivery.
    b.visuals.visuals[0]->onEvent = [&](int32_t id) {
        if (id != static_cast<int32_t>(EntityVisualEvent::LEVEL_SELECT_RANDOM_SKILL)) return;
        auto* p = dynamic_cast<LevelSelectRandomSkill*>(b.Logic().EventParam().GetCurrentParam(id));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->randomSkillData, p->ownedData.get());
        sent.push_back(p->ownedData);
    };
    b.Offers().RequestRandomSkill(kFeather);
    b.Step();
    // Advert re-rolls have no limit: each offer's copy goes once the next one is sent.
    for (uint32_t gid = 1; gid <= 20; ++gid) {
        b.Player().RequestReRandSkill(static_cast<uint8_t>(ReRandSkillType::AD_TYPE), gid);
        b.Step();
    }
    ASSERT_EQ(sent.size(), 21u);
    for (size_t i = 0; i + 1 < sent.size(); ++i) EXPECT_TRUE(sent[i].expired()) << i;
    EXPECT_FALSE(sent.back().expired());
}

TEST(RandomSkillOffer, AutoSelectDrawsEveryHeroThenPlacesInLibraryOrder) {
    struct Case {
        std::vector<uint32_t> library;
        std::vector<uint32_t> grid;
        bool draws;
    };
    // The heroes end up on the grid in library order, 3, 1, 2, although the generator was used. A
    // single candidate is placed without a draw. The second call finds no hero off the grid and
    // changes nothing.
    for (const Case& c : {Case{{3, 1, 2}, {3, 1, 2}, true}, Case{{4}, {4}, false}}) {
        OfferBattle b;
        for (uint32_t id : c.library) b.Row(1, id);
        ASSERT_TRUE(b.StartRecording());
        const uint64_t before = b.Draws();
        b.Player().AutoRandomSelectHero();
        EXPECT_EQ(b.Draws() > before, c.draws);
        EXPECT_EQ(b.GridIds(), c.grid);
        b.Player().AutoRandomSelectHero();
        EXPECT_EQ(b.GridIds(), c.grid) << "placed heroes are no candidates";
    }
}

TEST(RandomSkillOffer, TapWhoseDrawYieldsNothingUsesUpTheItem) {
    OfferBattle b;
    // Six heroes are one more than an egg offers, so a draw is forced, and the zero weights leave
    // it nothing to pick from. Five would be offered whole and never reach the weights.
    for (uint32_t i = 1; i <= 6; ++i) b.Row(1, i, 0, 0);
    b.DropItem(3202, 3, FP(1));
    ASSERT_TRUE(b.StartRecording());
    // Must exist before the tap, as it records log lines only while it lives.
    testing::LogWatch log;
    const BattleDropItemCfg& egg = *b.context->Config<DropItemConfigMgr>().GetDropItemCfg(3202);
    BattleDropItemMgr& drops = *b.Player().m_dropItemMgr;
    // Two items lie on the field, so one left after the tap shows that the tapped item was used up
    // and the other was not touched.
    drops.InstanceDropClickItemEntity(egg, TSVector::zero, FP::Zero);
    drops.InstanceDropClickItemEntity(egg, TSVector::zero, FP::Zero);
    b.Player().ClickDropItem();
    b.Step();
    EXPECT_TRUE(b.offers.empty());
    EXPECT_EQ(drops.ClickItemList().size(), 1u);
    EXPECT_TRUE(log.Contains("RandomItem error. sumWeight is 0"));
}

}  // namespace
}  // namespace BattleCore
