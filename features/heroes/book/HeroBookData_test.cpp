// The picture book's merge, queries and red dots, and the atlas's lists, steps and bonus, over the
// sample tables (HeroTuJianConfig: each hero's rows from its grading's first star).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/schema/Hero.h"
#include "config/schema/Param.h"
#include "core/util/RedNoteMgr.h"
#include "features/heroes/book/HeroBookTestUtil.h"
#include "features/heroes/data/HeroHooks.h"
#include "protocol/schema/FashionRankGuide.h"
#include "session/datacenter/FuncOpenTypeList.h"

namespace KyvGame::HeroBookTest {
namespace {

using ResDef::FuncType;

// The open-function list and FuncOpenID take plain integers, so the enum values are converted once
// here.
constexpr int32_t kFuncBook = static_cast<int32_t>(FuncType::FUNC_TYPE_HERO_TUJIAN);
constexpr int32_t kFuncAtlas = static_cast<int32_t>(FuncType::FUNC_TYPE_HERO_DRAWATLAS);

class HeroBookDataTest : public BookFixture {
protected:
    HeroPictureBookDataMgr& BookMgr() { return HeroPictureBookDataMgr::Instance(); }
    HeroDrawAtlasDataMgr& Atlas() { return HeroDrawAtlasDataMgr::Instance(); }
    // Hero ids in the book's stored order, which is what shows that a merge moves an entry instead
    // of replacing it in place.
    std::vector<uint32_t> Order() {
        std::vector<uint32_t> ids;
        for (const auto& e : BookMgr().Entries()) ids.push_back(e->HeroID);
        return ids;
    }
};

TEST_F(HeroBookDataTest, MergeReplacesAndMovesToTheEndAndKeepsTheRest) {
    Book({{1001, 3}, {1002, 2}});
    // 1001 comes twice in one batch. The first copy moves it behind 1002, 1011 is appended, and
    // the second copy moves it behind 1011, so the order ends as 1002, 1011, 1001 and the values
    // of the last copy (5, 3) stand.
    Book({{1001, 4, 2}, {1011, 3}, {1001, 5, 3}});
    EXPECT_EQ(Order(), (std::vector<uint32_t>{1002, 1011, 1001}));
    EXPECT_EQ(BookMgr().GetTuJianDataEntry(1001)->MaxStar, 5u);
    EXPECT_EQ(BookMgr().GetTuJianDataEntry(1001)->CurAciveStar, 3u);
    // A count below the array's size is what counts.
    const auto more = BookEntries({{1021, 2}, {1012, 3}});
    // The array holds 1021 and 1012 but the count is 1, so just 1021 is merged: three entries
    // become four, and 1012 stays uncollected.
    BookMgr().UpdateData(more, 1);
    EXPECT_EQ(BookMgr().GetTuJianDataCnt(), 4);
    EXPECT_FALSE(BookMgr().CheckTuJianUnlocked(1012));
}

TEST_F(HeroBookDataTest, AHeroRecordWithoutEntriesLeavesTheBookAlone) {
    Login();
    net::CSHeroData record;
    record.TuJianNum = 1;
    record.TuJianList[0].HeroID = 1001;
    record.TuJianList[0].MaxStar = 3;
    Player().UpdateHeroData(&record);
    ASSERT_EQ(BookMgr().GetTuJianDataCnt(), 1);
    // Even with IsAll set, a count of 0 must not be read as an empty book. The entry for 1001
    // stays, and the hook still reports its star 3.
    record.IsAll = 1;
    record.TuJianNum = 0;
    Player().UpdateHeroData(&record);
    EXPECT_EQ(BookMgr().GetTuJianDataCnt(), 1);
    EXPECT_EQ(HeroHooks::TuJianMaxStar(1001), 3u);
    // The hook answers 0 for a hero without an entry, so the roster needs no check of its own.
    EXPECT_EQ(HeroHooks::TuJianMaxStar(1002), 0u);
}

TEST_F(HeroBookDataTest, ActivatedListIsNoneWithoutAnActivatedHero) {
    // An empty book gives no value rather than an empty list, so callers test the optional before
    // they read it.
    EXPECT_FALSE(BookMgr().GetTujianActiviedHeroCnt().has_value());
    Book({{1001, 3}, {1002, 4, 2}});
    auto list = BookMgr().GetTujianActiviedHeroCnt();
    ASSERT_TRUE(list.has_value());
    // 1001 has activated row 0 and is left out; 1002 with row 2 is the one entry listed.
    ASSERT_EQ(list->size(), 1u);
    EXPECT_EQ((*list)[0]->HeroID, 1002u);
}

TEST_F(HeroBookDataTest, AttrDataSumsTheRowsUpToTheLevel) {
    // Hero 1002 has rows 2..5: atk 10k, hp 100k and a relative 0.01k at row k.
    struct Case {
        uint32_t level;
        size_t records;
        // Atk adds up over the rows: level 2 takes row 2 (10), level 3 adds row 3 (10 + 20 = 30),
        // and level 99 takes all four rows (10 + 20 + 30 + 40 = 100). Levels 0 and 1 lie below the
        // first row and give no records.
        float atk;
    } cases[] = {{0, 0, 0}, {1, 0, 0}, {2, 3, 10}, {3, 3, 30}, {99, 3, 100}};
    for (const Case& c : cases) {
        const auto attrs = BookMgr().GetAttrData(1002, c.level);
        ASSERT_EQ(attrs.size(), c.records) << c.level;
        // Without records there is no first element to read.
        if (c.records == 0) continue;
        EXPECT_FLOAT_EQ(attrs[0].m_value, c.atk) << c.level;
    }
    EXPECT_TRUE(BookMgr().GetAttrData(9999, 10).empty());
}

TEST_F(HeroBookDataTest, NextRowCanBeActivatedOnlyWithinTheHighestStar) {
    // 1001 rows 2..5.
    struct Case {
        BookRec rec;
        bool can;
    } cases[] = {{{1001, 2, 1}, true}, {{1001, 2, 2}, false}, {{1001, 3, 2}, true}, {{1001, 5, 5}, false}, {{1001, 9, 0}, false}};
    for (const Case& c : cases) {
        // Each pass replaces the entry for 1001, so the book holds just this one hero and the
        // check with 0 must agree with the check for 1001.
        Book({c.rec});
        EXPECT_EQ(BookMgr().CheckTuJianHasCanActiveComposeLv(1001), c.can) << c.rec.maxStar << "/" << c.rec.cur;
        EXPECT_EQ(BookMgr().CheckHasTuJianComposeLvCanActive(0), c.can);
    }
    EXPECT_FALSE(BookMgr().CheckTuJianHasCanActiveComposeLv(1002));
}

TEST_F(HeroBookDataTest, PerHeroDotFollowsTheClaimAndTheFunctionGate) {
    Login();
    // 1001 has not claimed its reward and 1002 has (award 1), so of the two only 1001 lights a dot
    // once the nodes are taken. 1011 has no entry at all.
    Book({{1001, 3}, {1002, 3, 0, 1}});
    // Nothing before the login data.
    EXPECT_FALSE(Dot(RedNoteNotify::RedHeroIllIllustratedbook, 1001));
    openFuncs = {kFuncBook};
    LoginData();
    EXPECT_TRUE(Dot(RedNoteNotify::RedHeroIllIllustratedbook, 1001));
    EXPECT_FALSE(Dot(RedNoteNotify::RedHeroIllIllustratedbook, 1002));
    EXPECT_FALSE(Dot(RedNoteNotify::RedHeroIllIllustratedbook, 1011));
    EXPECT_TRUE(BookMgr().CheckHasCanActiveTuJian());
    // Closed: the node's own note goes off, the children keep their last state.
    openFuncs.clear();
    // The claim arrives while the function is closed, so the child dot of 1001 still shows the
    // state from before the claim.
    Book({{1001, 3, 0, 1}});
    EXPECT_FALSE(RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedHeroIllIllustratedbook)->SelfNote());
    EXPECT_TRUE(Dot(RedNoteNotify::RedHeroIllIllustratedbook, 1001));
    // Opening it recomputes them.
    openFuncs = {kFuncBook};
    net::CSFuncOpenEntry entry;
    entry.FuncOpenID = kFuncBook;
    auto opened = std::make_shared<FuncOpenTypeList>();
    opened->Add(entry);
    // The handler is called directly, with a list that names the book's function. The recount sees
    // the claimed reward and turns the dot off.
    BookMgr().OnFuncOpenDataChange(opened);
    EXPECT_FALSE(Dot(RedNoteNotify::RedHeroIllIllustratedbook, 1001));
}

TEST_F(HeroBookDataTest, AtlasStepsActivateFromTheFirstStarAndRaiseBelowTheHighest) {
    struct Case {
        BookRec rec;
        bool active, canActive, canUp;
    } cases[] = {
        {{1001, 2, 0}, false, true, false},
        {{1001, 4, 2}, true, false, true},
        {{1001, 4, 4}, true, false, false},
    };
    // Activated row 0 divides the two steps: at 0 a collected hero can be activated, above 0 it
    // can only be raised, and at 4/4 neither is left.
    for (const Case& c : cases) {
        Book({c.rec});
        EXPECT_EQ(Atlas().IsActived(1001), c.active);
        EXPECT_EQ(Atlas().IsCanActive(1001), c.canActive);
        EXPECT_EQ(Atlas().IsCanUpStar(1001), c.canUp);
    }
    EXPECT_FALSE(Atlas().IsCanActive(1002));
    // 0 stands both for an uncollected hero and for one with nothing activated; only the entry
    // itself tells them apart.
    EXPECT_EQ(Atlas().GetCurActiveStar(1002), 0u);
}

TEST_F(HeroBookDataTest, AtlasListsByProfessionSortedAndHidesUncollected) {
    auto ids = [&](uint32_t prof) {
        std::vector<uint32_t> out;
        for (const auto* h : Atlas().GetHeroListByProfessionType(prof)) out.push_back(h->HeroID);
        return out;
    };
    // Profession 1: 1011 (sort 1), 1001 (3), 2001 (5); 5001 only once collected (sort 9).
    EXPECT_EQ(ids(1), (std::vector<uint32_t>{1011, 1001, 2001}));
    // Collecting 5001 lifts its hiding. As its activated row is 0, it is also the one hero of
    // profession 1 that can be activated, so it is found although it sorts last.
    Book({{5001, 3}});
    EXPECT_EQ(ids(1), (std::vector<uint32_t>{1011, 1001, 2001, 5001}));
    EXPECT_EQ(Atlas().CanActiveOrUpHeroID(1), 5001u);
    // 0 means that no hero of the profession has a step open.
    EXPECT_EQ(Atlas().CanActiveOrUpHeroID(2), 0u);
    EXPECT_TRUE(Atlas().IsShowRed());
}

TEST_F(HeroBookDataTest, BonusTakesTheRowAtTheActivatedStarOnly) {
    // 1001 at row 4 (k = 3): atk 30; 1011 at a star without a row: its first row, atk 10; 1002 at
    // row 2: atk 10 and relative 0.01.
    Book({{1001, 5, 4}, {1011, 9, 20}, {1002, 2, 2}, {1021, 3, 0}});
    const auto bonus = Atlas().GetAllAttrChange();
    ASSERT_EQ(bonus.size(), 3u);
    EXPECT_EQ(bonus[0].DataType, 1);
    // Atk is 30 + 10 + 10 = 50 and hp 300 + 100 + 100 = 500. Each hero adds one row, not the sum
    // of the rows up to it as in GetAttrData; 1021 has nothing activated and adds nothing.
    EXPECT_FLOAT_EQ(bonus[0].Value, 50);
    EXPECT_FLOAT_EQ(bonus[1].Value, 500);
    EXPECT_EQ(bonus[2].DataType, 3);
    EXPECT_EQ(bonus[2].AddType, 2);
    // 1011 has no row for star 20, so the lookup falls back to its first row, which is star 3.
    EXPECT_EQ(Atlas().GetHeroTuJianConfig(1011, 20)->Star, 3u);
    EXPECT_EQ(HeroHooks::DrawAtlasAttrs().size(), 3u);
}

TEST_F(HeroBookDataTest, AtlasDotPerProfessionAndLogoutEmptiesTheBook) {
    Login();
    openFuncs = {kFuncAtlas};
    LoginData();
    Book({{1002, 3, 2}});
    // Book() calls UpdateData directly and so bypasses the hook that refreshes the atlas after a
    // merge; the dots are refreshed by hand. 1002 at 3/2 can still be raised, which lights
    // profession 2.
    Atlas().RefreshDrawAtlasRedNote();
    EXPECT_TRUE(Dot(RedNoteNotify::RedDrawAtlas, 2));
    EXPECT_FALSE(Dot(RedNoteNotify::RedDrawAtlas, 1));
    EXPECT_TRUE(BookMgr().HoldsRoleData());
    BookMgr().OnRoleLogout();
    EXPECT_FALSE(BookMgr().HoldsRoleData());
    EXPECT_EQ(BookMgr().GetTuJianDataEntry(1002), nullptr);
}

}  // namespace
}  // namespace KyvGame::HeroBookTest
