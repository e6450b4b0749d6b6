// The skin data over the sample table (hero 1001 owns rows 100101 and 100102; heroes 1001 and 1011
// share profession 1): notices merge or replace, the worn look and its index, and the colours.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/mgr/HeroConfigMgr.h"
#include "features/profile/ProfileTestUtil.h"
#include "ui/common/UICommonCfg.h"

namespace KyvGame::ProfileTest {
namespace {

class SkinDataTest : public ProfileFixture {
protected:
    // One hero's part of a notice. A cur of 0 means that no skin is worn, and owned may be empty
    // when only the worn look changes.
    struct HeroSkins {
        uint32_t hero = 0;
        uint32_t cur = 0;
        std::vector<uint32_t> owned;
    };
    // Builds one notice and hands it straight to the manager. Slots are written by index, so a
    // test must not list more heroes or skins than the message's arrays hold.
    static void Notice(bool total, const std::vector<HeroSkins>& heroes) {
        auto n = std::make_unique<net::CSSkinDataNotify>();
        n->IsTotal = total ? 1 : 0;
        for (const HeroSkins& h : heroes) {
            // The old count picks the slot and the increment makes the count cover it: the first
            // hero goes to slot 0 and leaves HeroSkinCnt at 1. SkinCnt works the same way below.
            auto& e = n->HeroSkinList[static_cast<size_t>(n->HeroSkinCnt++)];
            e.HeroID = h.hero;
            e.CurSkinID = h.cur;
            for (uint32_t s : h.owned) e.SkinList[static_cast<size_t>(e.SkinCnt++)].SkinID = s;
        }
        SkinDataMgr::Instance().UpdateSkinData(*n);
    }
    static SkinDataMgr& Skins() { return SkinDataMgr::Instance(); }
};

TEST_F(SkinDataTest, NoticesMergeUntilATotalOneReplacesEverything) {
    Notice(true, {{1001, 100102, {100101, 100102}}});
    EXPECT_EQ(Skins().GetWearingSkinId(1001), 100102u);
    EXPECT_EQ(Skins().GetHaveOwnerCount(1001), 2);
    // The model follows the worn skin, so 100102 gives model 102.
    EXPECT_EQ(Skins().GetSkinModelId(*HeroConfigMgr::Instance().GetHeroBaseConfig(1001)), 102u);
    // A partial notice takes the hero's look off and keeps what it owns.
    Notice(false, {{1001, 0, {}}});
    EXPECT_FALSE(Skins().IsHaveWearingSkin(1001));
    EXPECT_TRUE(Skins().GetHaveOwner(1001, 100101));
    // An empty total notice is enough to clear ownership, and the profession's list then reads as
    // null, not as an empty list.
    Notice(true, {});
    EXPECT_FALSE(Skins().GetHaveOwner(1001, 100101));
    EXPECT_EQ(Skins().GetXiSkinEntryList(1), nullptr);
    EXPECT_FALSE(Skins().HoldsRoleData());
}

TEST_F(SkinDataTest, OwnedSkinsCountForTheWholeProfessionAndAHeroWithoutRowJoinsNone) {
    // Hero 4242 has no row in the table and so no profession to file skin 9 under; hero 1001
    // brings 100101 into profession 1.
    Notice(true, {{1001, 0, {100101}}, {4242, 0, {9}}});
    const auto* list = Skins().GetXiSkinEntryList(1);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->size(), 1u);
    EXPECT_EQ((*list)[0]->SkinID, 100101u);
    EXPECT_TRUE(Skins().GetHaveOwner(4242, 9)) << "owned, but without a hero row it adds nothing";
}

TEST_F(SkinDataTest, APartialNoticeListingAnOwnedSkinAgainReplacesItAndCountsItOnce) {
    Notice(true, {{1001, 0, {100101}}});
    // The same skin again, now worn and with a new expiry, beside a second one of the same hero.
    auto n = std::make_unique<net::CSSkinDataNotify>();
    n->HeroSkinCnt = 1;
    net::CSHeroSkinEntry& e = n->HeroSkinList[0];
    e.HeroID = 1001;
    e.CurSkinID = 100101;
    e.SkinCnt = 2;
    e.SkinList[0].SkinID = 100101;
    e.SkinList[0].ExpireTime = 77;
    e.SkinList[1].SkinID = 100102;
    Skins().UpdateSkinData(*n);
    // Sent twice so that the second pass meets only owned skins. Appending without looking for the
    // id would leave 1 + 2 + 2 = 5 entries instead of 2.
    Skins().UpdateSkinData(*n);
    const auto* list = Skins().GetXiSkinEntryList(1);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->size(), 2u) << "each owned skin adds its bonus once";
    EXPECT_EQ((*list)[0]->SkinID, 100101u);
    // The new expiry shows that the entry's content was replaced; merely skipping the known id
    // would have kept the old one.
    EXPECT_EQ((*list)[0]->ExpireTime, 77u);
    EXPECT_EQ((*list)[1]->SkinID, 100102u);
    EXPECT_EQ(Skins().GetHaveOwnerCount(1001), 2);
    EXPECT_EQ(Skins().GetWearingSkinId(1001), 100101u);
}

TEST_F(SkinDataTest, AWornIdOutsideTheHerosRowsReadsAsTheDefaultLook) {
    // 777 is no row of hero 1001, so the id sent as worn must not reach callers: worn skin and
    // model both read 0.
    Notice(true, {{1001, 777, {}}});
    EXPECT_EQ(Skins().GetWearingSkinId(1001), 0u);
    EXPECT_FALSE(Skins().IsHaveWearingSkin(1001));
    EXPECT_EQ(Skins().GetSkinModelId(*HeroConfigMgr::Instance().GetHeroBaseConfig(1001)), 0u);
}

TEST_F(SkinDataTest, TheWearingIndexFindsTheWornRowElseTheDefaultRow) {
    // Only the hero is set; SkinID keeps its default value, which makes this the row of the
    // default look.
    ResDef::SkinBaseConfig defaultRow;
    defaultRow.HeroID = 1001;
    const auto* a = SkinConfigMgr::Instance().GetSkinBaseConfig(1001, 100101);
    const auto* b = SkinConfigMgr::Instance().GetSkinBaseConfig(1001, 100102);
    ASSERT_TRUE(a && b);
    const std::vector<const ResDef::SkinBaseConfig*> withDefault = {&defaultRow, a, b};
    EXPECT_EQ(Skins().GetWearingIndex(withDefault), 0);
    // Without a default row the answer is still 0, so an index of 0 alone does not prove that the
    // first row is worn.
    EXPECT_EQ(Skins().GetWearingIndex({a, b}), 0);
    Notice(true, {{1001, 100102, {100102}}});
    // The index counts within the list passed in: default row 0, 100101 at 1, 100102 at 2.
    EXPECT_EQ(Skins().GetWearingIndex(withDefault), 2);
}

TEST_F(SkinDataTest, EachSkinAnswerNamesItsOwnMessageWhenItFails) {
    // Both pairs deduce to the same type, a function pointer with a const char*, although the
    // names differ in length; the loop's braced list needs that.
    for (auto [handler, name] : {std::pair{&SkinNetMgr::OnWearSkinRes, "CSWearSkinRes"}, std::pair{&SkinNetMgr::OnUnWearSkinRes, "CSUnWearSkinRes"}}) {
        SCOPED_TRACE(name);
        shownTips.clear();
        // NoError with a null package must still count as a failure and show exactly one tip.
        handler(CSMsgResult::NoError, nullptr);
        ASSERT_EQ(shownTips.size(), 1u);
        EXPECT_NE(shownTips[0].find(name), std::string::npos) << shownTips[0];
        if (std::string(name) == "CSWearSkinRes") {
            EXPECT_EQ(shownTips[0].find("CSUnWearSkinRes"), std::string::npos);
        }
    }
}

TEST_F(SkinDataTest, QualityColours) {
    // Each case is a quality with its top and bottom colour. Qualities 3 to 5 use one colour for
    // both, while 6 and 0 share the same two-colour pair.
    const std::vector<std::pair<int32_t, std::pair<const char*, const char*>>> cases = {
        {3, {"56B9F7", "56B9F7"}}, {4, {"CD77FF", "CD77FF"}}, {5, {"FEA240", "FEA240"}}, {6, {"CF79F4", "6BD6EC"}}, {0, {"CF79F4", "6BD6EC"}}};
    for (const auto& [quality, colours] : cases) {
        EXPECT_EQ(SkinDataMgr::GetTopColor(quality), UICommonCfg::ParseColor(colours.first)) << quality;
        EXPECT_EQ(SkinDataMgr::GetDownColor(quality), UICommonCfg::ParseColor(colours.second)) << quality;
    }
}

}  // namespace
}  // namespace KyvGame::ProfileTest
