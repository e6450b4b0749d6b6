// Growth checks, red dots and one-key plans over the sample tables: levels 20, 40, ... are breaks
// (item 3001), every level costs 100 gold and 50 hero experience; hero 2001 (green) needs two star-1
// copies for star 2 and two star-2 copies for star 3.

#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "config/schema/Hero.h"
#include "config/schema/Param.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/RedNoteMgr.h"
#include "features/heroes/HeroTestUtil.h"
#include "features/heroes/data/HeroHooks.h"
#include "protocol/schema/HeroGrowth.h"

namespace KyvGame {
namespace {

using HeroTest::HeroFixture;
using HeroTest::HeroRec;

// The fixture's openFuncs list holds plain integers, hence the cast; a test opens resonance by
// listing this value and closes it by clearing the list.
constexpr int32_t kGongMing = static_cast<int32_t>(ResDef::FuncType::FUNC_TYPE_HERO_GONGMING);

class HeroGrowthTest : public HeroFixture {
protected:
    // Fills one requirement: cnt heroes of the given type and star, where item may stand in for
    // missing heroes. Only the first replacement slot is written, and 0 there means that no item
    // can help.
    static void Cost(ResDef::HeroStarUpCostEntryCfg& c, uint32_t type, uint32_t cnt, uint32_t star, uint32_t item = 0) {
        c.Type = type;
        c.CostCnt = cnt;
        c.Star = star;
        c.ReplaceItemIDList[0] = item;
    }
};

// Two limits meet in CheckMaxLevel: the star cap, 80 at star 4, and the resonance limit, which
// lies 10 above the base. A hero past the cap counts as at it too, so 66 answers like 65.
TEST_F(HeroGrowthTest, LevelCapWithTheResonanceLimit) {
    Login();
    openFuncs = {kGongMing};
    struct Case {
        uint32_t level;
        bool atCap;
    };
    // Others at 70, 65, 58, 55: the base is 55, the cap min(80, 65).
    for (const Case& c : std::vector<Case>{{60, false}, {65, true}, {66, true}}) {
        Feed({{.no = 1, .id = 1001, .level = c.level, .star = 4}, {.no = 2, .id = 1001, .level = 70},
              {.no = 3, .id = 1001, .level = 65}, {.no = 4, .id = 1001, .level = 58}, {.no = 5, .id = 1001, .level = 55}});
        EXPECT_EQ(Roster().GetDataEntry(1)->CheckMaxLevel(), c.atCap) << "level " << c.level;
    }
    // Below GongMingNeedMinLv (50) the star cap alone counts.
    Feed({{.no = 1, .id = 1001, .level = 45, .star = 4}, {.no = 2, .id = 1001, .level = 30}, {.no = 3, .id = 1001, .level = 30},
          {.no = 4, .id = 1001, .level = 30}, {.no = 5, .id = 1001, .level = 30}});
    // Were the limit of base plus 10 in force here, the cap would be 40 and level 45 would already
    // be at it; false shows that only the star-4 cap of 80 was used.
    EXPECT_FALSE(Roster().GetDataEntry(1)->CheckMaxLevel());
    // With the function closed, the far lower second hero no longer holds the first one back: 79
    // is still one below the star cap.
    openFuncs.clear();
    Feed({{.no = 1, .id = 1001, .level = 79, .star = 4}, {.no = 2, .id = 1001, .level = 10}});
    EXPECT_FALSE(Roster().GetDataEntry(1)->CheckMaxLevel());
    // The next break from level 21 is at 40, within the star-4 cap; the reachable level stops there.
    Feed({{.no = 1, .id = 1001, .level = 21, .star = 4}});
    EXPECT_EQ(Roster().GetDataEntry(1)->GetCurMaxLevel(0), 40u);
    Feed({{.no = 1, .id = 1001, .level = 21, .star = 1}});
    // The star-1 cap wins over the next break, so the result, 20, is lower than the hero's own
    // level 21. Callers can't assume that the reachable level is at least the current one.
    EXPECT_EQ(Roster().GetDataEntry(1)->GetCurMaxLevel(0), 20u);
}

// At a break level the item decides both answers: level 20 with 1000 gold but no item 3001 can
// neither level up nor break, and one item turns both on. Away from a break only the level-up can
// be true, and 99 gold misses its price by one.
TEST_F(HeroGrowthTest, LevelUpAndBreakNeedMoneyAndTheBreakItem) {
    struct Case {
        const char* name;
        uint32_t level;
        uint32_t gold;
        uint32_t breakItems;
        bool canUp, canBreak;
    };
    const std::vector<Case> cases = {
        {"plain level", 12, 1000, 0, true, false},
        {"short of gold", 12, 99, 0, false, false},
        {"break without item", 20, 1000, 0, false, false},
        {"break with item", 20, 1000, 1, true, true},
    };
    for (const Case& c : cases) {
        Login(c.gold);
        if (c.breakItems) Bag({{3001, c.breakItems}});
        Feed({{.no = 1, .id = 1001, .level = c.level, .star = 4}});
        const HeroDataEntryPtr hero = Roster().GetDataEntry(1);
        EXPECT_EQ(hero->CheckCanUpLv(), c.canUp) << c.name;
        EXPECT_EQ(hero->CheckCanUpBreak(), c.canBreak) << c.name;
    }
}

// Requirements are met in list order from one shared pool, so what an earlier entry uses is gone
// for the later ones. For hero 1 the pool is heroes 2 and 3 at star 5, hero 4 at star 4 and three
// items 3101; hero 1 itself and plan hero 5 stay out of it.
TEST_F(HeroGrowthTest, MaterialCountingSharesReplacementItems) {
    Login();
    Bag({{3101, 3}});
    Feed({{.no = 1, .id = 1001, .level = 9, .star = 5}, {.no = 2, .id = 1001, .star = 5}, {.no = 3, .id = 1001, .star = 5},
          {.no = 4, .id = 1001, .star = 4}, {.no = 5, .id = 1001, .star = 5}});
    Plan({5});
    const HeroDataEntry& grown = *Roster().GetDataEntry(1);
    struct Case {
        const char* name;
        std::vector<std::array<uint32_t, 4>> costs;  // type, count, star, replacement item
        bool met;
    };
    // In the third case the first entry takes heroes 2 and 3, and the second is paid with two of
    // the three items. The fourth case then asks for three more of any hero, but only hero 4 and
    // one item are left, two in all, so it fails. A star of 0 accepts the star-4 copy, while star
    // 5 does not.
    const std::vector<Case> cases = {
        {"two copies at star 5", {{1, 2, 5, 0}}, true},
        {"star 4 copies do not fit star 5", {{1, 3, 5, 0}}, false},
        {"one copy left plus three items", {{1, 2, 5, 0}, {1, 2, 5, 3101}}, true},
        {"the items are shared", {{1, 2, 5, 0}, {1, 2, 5, 3101}, {3, 3, 0, 3101}}, false},
        {"any hero takes the star-4 copy", {{1, 2, 5, 0}, {3, 1, 0, 0}}, true},
        {"the plan hero is no material", {{1, 2, 5, 0}, {3, 2, 0, 0}}, false},
    };
    for (const Case& c : cases) {
        std::array<ResDef::HeroStarUpCostEntryCfg, 4> list;
        for (size_t i = 0; i < c.costs.size(); ++i) Cost(list[i], c.costs[i][0], c.costs[i][1], c.costs[i][2], c.costs[i][3]);
        EXPECT_EQ(Roster().IsEnoughToUp(list, grown, true), c.met) << c.name;
    }
}

// The roster is the same in both calls and already holds enough material heroes, so the single
// item 3002 alone turns the answer from false to true.
TEST_F(HeroGrowthTest, StarUpNeedsTheCostItemOfTheRequirement) {
    Login();
    Feed({{.no = 1, .id = 1001, .star = 2}, {.no = 2, .id = 1001, .star = 2}, {.no = 3, .id = 1001, .star = 2},
          {.no = 4, .id = 1002, .star = 2}});
    const HeroDataEntry& hero = *Roster().GetDataEntry(1);
    EXPECT_FALSE(Roster().IsCanUpdateHeroStar(hero, false, 0));
    Bag({{3002, 1}});
    EXPECT_TRUE(Roster().IsCanUpdateHeroStar(hero, false, 0));
}

// The arguments of Feed after the heroes are a flag, the resonance level and the numbers of the
// resonance heroes, here only hero 2. Fight values are compared within a profession: hero 2 beats
// hero 1 by 300 to 100, while hero 3 gets no dot even with 900.
TEST_F(HeroGrowthTest, HeroListDotsAndTheDecomposeList) {
    Login();
    Feed({{.no = 1, .id = 1001, .level = 5, .star = 2, .fight = 100}, {.no = 2, .id = 1001, .level = 5, .star = 2, .fight = 300},
          {.no = 3, .id = 1002, .level = 5, .star = 2, .fight = 900}, {.no = 4, .id = 2001, .level = 1, .star = 1, .fight = 10},
          {.no = 5, .id = 2002, .level = 1, .star = 1, .fight = 10}},
         true, 0, {2});
    Plan({1});
    // Out of the plan and stronger than the warriors' fighter: a dot with nothing to upgrade.
    EXPECT_TRUE(Dot(RedNoteNotify::RedHeroPlanPageItem, 2));
    EXPECT_FALSE(Dot(RedNoteNotify::RedHeroPlanPageItem, 4));
    // No fighter of profession 2: never a dot.
    EXPECT_FALSE(Dot(RedNoteNotify::RedHeroPlanPageItem, 3));
    // The plan hero can level up (money is there).
    EXPECT_TRUE(Dot(RedNoteNotify::RedHeroPlanPageItem, 1));

    std::vector<uint32_t> order;
    for (const auto& e : Roster().GetCanDecomposeList()) order.push_back(e->HeroNO);
    // No plan hero; pickable heroes first (2 is a resonance hero), each group in roster order.
    EXPECT_EQ(order, (std::vector<uint32_t>{3, 4, 5, 2}));
    EXPECT_TRUE(Dot(RedNoteNotify::RedCanDecomposeHero));  // 4 >= 3
    // The second argument decides whether a refusal adds a tip. The silent call has to come first,
    // as the check for empty tips would fail after the other two. The tips then arrive in call
    // order: the plan hero's text, then the resonance hero's.
    EXPECT_FALSE(Roster().IsCurCanPick(2, false));
    EXPECT_TRUE(tips.empty());
    EXPECT_FALSE(Roster().IsCurCanPick(1, true));
    EXPECT_FALSE(Roster().IsCurCanPick(2, true));
    EXPECT_EQ(tips, (std::vector<std::string>{G::R(21042700), G::R(21042701)}));
    // Both dots were on above and the heroes are still held, so this call alone puts them out.
    Roster().ClearHeroRedByHeroNoList(std::vector<uint32_t>{1, 2});
    EXPECT_FALSE(Dot(RedNoteNotify::RedHeroPlanPageItem, 1));
    EXPECT_FALSE(Dot(RedNoteNotify::RedHeroPlanPageItem, 2));
}

// The server's whole roster changes with every push (a hero sold, another won): the hero-list node keeps
// a dot per hero the roster holds, so what the client keeps is the same after 4,000 pushes as after
// 1,000.
TEST_F(HeroGrowthTest, AFloodOfRosterPushesKeepsOnlyTheDotsOfTheHeroesHeld) {
    Login();
    // The defaulted comparison covers all four sizes at once. The dots are the children of the
    // hero-list node, whereas nodes counts the whole tree, so a node left behind under another
    // parent would show as well.
    struct Kept {
        size_t dots, nodes, roster, resonance;
        bool operator==(const Kept&) const = default;
    };
    auto kept = [this] {
        return Kept{RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedHeroPlanPageItem)->GetChildrenDict().size(),
                    RedNoteMgr::Instance().NodeCount(), Roster().GetHeroAllCnt(), Roster().GetHeroGongMingList().size()};
    };
    Kept at1000{};
    // Push n brings heroes 2n and 2n + 1, so no number repeats and none equals 1: the first push
    // holds 2 and 3, the last 8000 and 8001. Each push therefore replaces two heroes with ones not
    // seen before.
    for (uint32_t push = 1; push <= 4000; ++push) {
        // Hero 1 stays in the plan; two heroes come and go.
        Feed({{.no = 1, .id = 1001, .level = 5, .star = 2, .fight = 100}, {.no = 2 * push, .id = 1001, .level = 5, .star = 2, .fight = 300},
              {.no = 2 * push + 1, .id = 2001, .level = 1, .star = 1, .fight = 10}},
             true, 0, {2 * push});
        // Hero 1 has to be in the roster before it can be planned, so this follows the first Feed.
        // It is not repeated, since every later push holds hero 1 again.
        if (push == 1) Plan({1});
        if (push == 1000) at1000 = kept();
    }
    const Kept at4000 = kept();
    // Equal samples alone would also pass if both held the same surplus, so the count is pinned
    // too: one dot each for heroes 1, 8000 and 8001.
    EXPECT_EQ(at4000.dots, 3u);
    EXPECT_TRUE(at4000 == at1000) << "dots " << at1000.dots << " -> " << at4000.dots << ", nodes " << at1000.nodes << " -> "
                                  << at4000.nodes << ", roster " << at1000.roster << " -> " << at4000.roster;
    // The dots of the heroes held are still worked out.
    EXPECT_TRUE(Dot(RedNoteNotify::RedHeroPlanPageItem, 8000));
    EXPECT_FALSE(Dot(RedNoteNotify::RedHeroPlanPageItem, 8001));
}

TEST_F(HeroGrowthTest, LinkedSpHeroShowsTheDotOfItsPartner) {
    Login();
    Bag({{3001, 1}});
    Feed({{.no = 1, .id = 5001, .level = 1, .star = 3, .link = 2}, {.no = 2, .id = 1001, .level = 20, .star = 5, .link = 1}});
    Plan({1});
    // The rest relies on the partner having something to upgrade: level 20 is a break and the bag
    // holds the item. If this failed, the dots below would prove nothing, so the test stops here.
    ASSERT_TRUE(Roster().GetDataEntry(2)->CheckCanUpBreak());
    Roster().CheckSelectHeroRed(Roster().GetDataEntry(1).get());
    EXPECT_TRUE(Dot(RedNoteNotify::RedSpHeroCanLink));
    // The partner's possible break lights the link dot of the selected hero and not its own level
    // dot.
    EXPECT_FALSE(Dot(RedNoteNotify::RedHeroCanUpdateLvOrBreak));

    // Unlinked and in the plan with a candidate of 5 stars: free to link.
    Feed({{.no = 1, .id = 5001, .level = 1, .star = 3}, {.no = 2, .id = 1001, .level = 3, .star = 5},
          {.no = 3, .id = 1001, .level = 3, .star = 4}});
    std::vector<uint32_t> candidates;
    for (const auto& e : Roster().GetAllCanBeLinkHeroList(1)) candidates.push_back(e->HeroNO);
    // Hero 3 has the same id as hero 2 but only 4 stars, which keeps it off the list.
    EXPECT_EQ(candidates, std::vector<uint32_t>{2});
    Roster().CheckSelectHeroRed(Roster().GetDataEntry(1).get());
    EXPECT_TRUE(Dot(RedNoteNotify::RedSpHeroCanLink));
}

TEST_F(HeroGrowthTest, ResonanceDotNeedsTheLowestHeroAndStopsAtForty) {
    Login();
    openFuncs = {kGongMing};
    // The third hero sets the outcome, as the other two stand at 250. Resonance level 1 needs 15,
    // so 14 fails by one; level 39 needs 205. At 40 the formula would ask for 210, which 250
    // meets, yet the dot stays off because 40 is the last level.
    struct Case {
        uint32_t gongMingLv;
        uint32_t lowest;
        bool on;
    };
    // Level g needs 10 + 5g.
    for (const Case& c : std::vector<Case>{{1, 15, true}, {1, 14, false}, {39, 205, true}, {40, 250, false}}) {
        Feed({{.no = 1, .id = 1001, .level = 250}, {.no = 2, .id = 1001, .level = 250}, {.no = 3, .id = 1001, .level = c.lowest}},
             true, c.gongMingLv, {1, 2, 3});
        EXPECT_EQ(Dot(RedNoteNotify::RedHeroGongMing), c.on) << c.gongMingLv << "/" << c.lowest;
    }
    // Level 250 is far above the 15 needed, so only the closed function can keep the dot off.
    openFuncs.clear();
    Feed({{.no = 1, .id = 1001, .level = 250}}, true, 1, {1});
    EXPECT_FALSE(Dot(RedNoteNotify::RedHeroGongMing));
}

TEST_F(HeroGrowthTest, LineUpDotFollowsThePictureBookAndTheClaims) {
    Login();
    std::map<uint32_t, uint32_t> collected = {{1001, 2}, {1011, 2}};
    // The hook refers to the local map, so later changes to it are seen at once, but it must not
    // be called after the test body ends. Looking with contains first keeps unknown ids from being
    // inserted and answers 0 for them.
    HeroHooks::TuJianMaxStar = [&collected](uint32_t id) { return collected.contains(id) ? collected[id] : 0u; };
    Feed({{.no = 1, .id = 1001}});
    EXPECT_FALSE(Dot(RedNoteNotify::RedHeroZhenRong, 7001));
    // Changing the map notifies nobody, so the roster has to be told to work out the dot again.
    // One more star for 1011 is enough, with 1001 still at 2.
    collected[1011] = 3;
    Roster().CheckCanShowZhenRongRed();
    EXPECT_TRUE(Dot(RedNoteNotify::RedHeroZhenRong, 7001));
    EXPECT_TRUE(Dot(RedNoteNotify::RedHeroZhenRong));
    auto record = std::make_unique<net::CSNotifyHeroZhenRongBootyRecord>();
    // The count says how many entries of the id list are in use, so it has to be set together with
    // the id.
    record->ZhenRongAwardedCnt = 1;
    record->ZhenRongAwardIDList[0] = 7001;
    // Taking in the claim also refreshes the dot: it goes out with no further call to
    // CheckCanShowZhenRongRed.
    Player().UpdataZhenRongData(*record);
    EXPECT_FALSE(Dot(RedNoteNotify::RedHeroZhenRong, 7001));
    EXPECT_TRUE(Roster().IsGainZhenRongPrize(7001));
}

// Plans reduces the roster's plan objects to plain numbers, so a whole result, including the order
// of targets and materials, can be compared in one check.
class HeroOneKeyTest : public HeroFixture {
protected:
    // Target number to its material numbers, in plan order.
    std::vector<std::pair<uint32_t, std::vector<uint32_t>>> Plans() {
        std::vector<std::pair<uint32_t, std::vector<uint32_t>>> out;
        for (const auto& p : Roster().GetHeroOneKeyStarUpList()) out.emplace_back(p->selfHero()->HeroNO, p->GetAllUseHeroNo());
        return out;
    }
    using PlanList = std::vector<std::pair<uint32_t, std::vector<uint32_t>>>;
};

TEST_F(HeroOneKeyTest, PlansOverGreenHeroes) {
    struct Case {
        const char* name;
        std::vector<HeroRec> heroes;
        std::vector<uint32_t> plan;
        PlanList plans;
    };
    // The fourth case shows how the plan shifts the target. Hero 1 is the strongest at level 30,
    // but hero 2 may not be used up, which leaves it only one copy. Hero 2 becomes the target
    // instead and takes 1 and 3. In the third case the two star-1 copies serve neither the star-2
    // target nor each other, as a star-1 target needs two.
    const std::vector<Case> cases = {
        {"three copies: the strongest takes the others",
         {{.no = 1, .id = 2001, .level = 30}, {.no = 2, .id = 2001, .level = 50}, {.no = 3, .id = 2001, .level = 10}},
         {},
         {{2, {1, 3}}}},
        {"one profession mate short: no plan, and the mate serves the next try",
         {{.no = 1, .id = 2002, .level = 10}, {.no = 2, .id = 2002, .level = 5}},
         {},
         {}},
        {"star-2 entries skip star-1 copies",
         {{.no = 1, .id = 2001, .level = 20, .star = 2}, {.no = 2, .id = 2001, .level = 10}, {.no = 3, .id = 2001, .level = 5},
          {.no = 4, .id = 2001, .level = 15, .star = 2}, {.no = 5, .id = 2001, .level = 12, .star = 2}},
         {},
         {{1, {4, 5}}}},
        {"a plan hero may be a target but is never material",
         {{.no = 1, .id = 2001, .level = 30}, {.no = 2, .id = 2001, .level = 20}, {.no = 3, .id = 2001, .level = 10}},
         {2},
         {{2, {1, 3}}}},
        {"a hero at the green MaxStar is no candidate",
         {{.no = 1, .id = 2001, .level = 30, .star = 4}, {.no = 2, .id = 2001, .star = 4}, {.no = 3, .id = 2001, .star = 4}},
         {},
         {}},
    };
    // Each case logs in anew and feeds its heroes before planning, because Plan refers to heroes
    // by their roster numbers.
    for (const Case& c : cases) {
        Login();
        Feed(c.heroes);
        if (!c.plan.empty()) {
            Plan(c.plan);
            // A plan change alone keeps the plans; the next hero record rebuilds them.
            Feed({}, false);
        }
        EXPECT_EQ(Plans(), c.plans) << c.name;
        // The dot has to agree with the list: on with at least one plan, off with none.
        EXPECT_EQ(Dot(RedNoteNotify::RedHeroOneKeyUpStar), !c.plans.empty()) << c.name;
    }
}

TEST_F(HeroOneKeyTest, UseListsDropZerosAndEmptyListsAndCountByHeroId) {
    Login();
    Feed({{.no = 1, .id = 2001, .level = 30}, {.no = 2, .id = 2001, .level = 20}, {.no = 3, .id = 2001, .level = 10},
          {.no = 4, .id = 1001, .level = 10}});
    // Built by hand rather than by the planner, so the use lists can hold zeros and numbers that
    // no hero has.
    HeroOneKeyStarUpData data(Roster().GetDataEntry(1));
    data.AddUserHeroNo({2, 0});
    data.AddUserHeroNo({0});
    data.AddUserHeroNo({3});
    EXPECT_EQ(data.UseHeroNoList(), (std::vector<std::vector<uint32_t>>{{2}, {3}}));
    // The flat list keeps the zeros that UseHeroNoList drops, so whoever reads it must expect 0
    // among the hero numbers.
    EXPECT_EQ(data.GetAllUseHeroNo(), (std::vector<uint32_t>{2, 0, 0, 3}));
    using Kinds = std::vector<std::pair<uint32_t, uint32_t>>;
    // Each pair is a hero id and how many of the used heroes have it; heroes 2 and 3 make two of
    // 2001, and the zeros add nothing.
    EXPECT_EQ(data.GetShowHeroList(), (Kinds{{2001, 2}}));
    // The kinds keep the order in which they first occur, not the ids' order; a number the roster no
    // longer holds is skipped.
    data.AddUserHeroNo({4, 99});
    EXPECT_EQ(data.GetShowHeroList(), (Kinds{{2001, 2}, {1001, 1}}));
}

}  // namespace
}  // namespace KyvGame
