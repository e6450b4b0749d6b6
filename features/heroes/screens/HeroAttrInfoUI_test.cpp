// The attribute info window: its blocks for an own hero, and the equipment totals with their rounding.

#include <gtest/gtest.h>

#include <vector>

#include "config/schema/Attribute.h"
#include "features/heroes/HeroTestUtil.h"
#include "features/heroes/data/HeroHooks.h"
#include "features/heroes/screens/HeroAttrInfoUI.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "ui/framework/UIManager.h"

namespace KyvGame {
namespace {

using HeroUi::IsActive;
using ResDef::ActorAttrAddType;
using ResDef::ActorAttrDataType;

// Every test starts logged in with one known hero, number 1, which the tests look up again through
// Roster().GetDataEntry(1).
class HeroAttrInfoTest : public HeroTest::HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        StartUISys();
        Login();
        Feed({{.no = 1, .id = 1001, .level = 10, .star = 2}});
    }
    // Showing is asynchronous, so one frame runs before the window is looked up. The result is
    // null when the window did not come up, which is why callers assert on it before use.
    HeroAttrInfoUI* OpenInfo() {
        Mgr().ShowWindowAsync<HeroAttrInfoUI>(nullptr, false, false);
        Frame();
        return Mgr().GetWindow<HeroAttrInfoUI>();
    }
    // Builds one impact as an absolute amount; the ratio that may raise it is supplied separately
    // by the hooks below.
    static ActorAttrImpactData Impact(ActorAttrDataType type, float value) {
        ActorAttrImpactData a;
        a.UpdateData(type, ActorAttrAddType::ABSOLUTE_VAL, value);
        return a;
    }
};

TEST_F(HeroAttrInfoTest, AnAmountIsRoundedHalfToEvenUnlessItIsAPercent) {
    struct Case {
        int32_t type;
        float value, ratio, shown;
    };
    // For type 1 the amount shown is value × (1 + ratio), then rounded: 101 × 1.15 = 116.15 gives
    // 116. The halves 1.5 and 2.5 both end at 2; rounding halves up would turn the second into 3,
    // so the pair tells the two ways apart.
    const Case cases[] = {
        {1, 101, 0.15f, 116},  // 116.15
        {1, 1, 0.5f, 2},       // 1.5 to the even 2
        {1, 2, 0.25f, 2},      // 2.5 to the even 2
        {12, 0.05f, 0, 0.05f},  // a percent keeps its fraction
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // A fresh list for each case, because CheckAttr adds to what the list already holds and
        // the checks read only its first entry.
        std::vector<ResAttrImpactValue> totals;
        HeroAttrInfoUI::CheckAttr(totals, c.type, 1, c.value, c.ratio);
        ASSERT_EQ(totals.size(), 1u);
        EXPECT_FLOAT_EQ(totals[0].Value, c.shown);
    }
    // A type without a config adds nothing; a second amount adds to the first.
    std::vector<ResAttrImpactValue> totals;
    HeroAttrInfoUI::CheckAttr(totals, 99, 1, 5, 0);
    EXPECT_TRUE(totals.empty());
    HeroAttrInfoUI::CheckAttr(totals, 2, 1, 10, 0);
    // Same type and same add type as the entry before, so the amounts merge: 10 + 5 = 15.
    HeroAttrInfoUI::CheckAttr(totals, 2, 1, 5, 0);
    EXPECT_FLOAT_EQ(totals[0].Value, 15);
}

// Rows fill the groups two at a time, so three attributes give a full group and one with a single
// row.
TEST_F(HeroAttrInfoTest, ThreeBasicAttributesMakeTwoGroupsTheSecondWithoutBackground) {
    HeroAttrInfoUI* w = OpenInfo();
    ASSERT_NE(w, nullptr);
    w->Init(Roster().GetDataEntry(1));
    ASSERT_EQ(w->BasicGroups().size(), 2u);
    EXPECT_EQ(w->BasicGroups()[0]->Rows().size(), 2u);
    EXPECT_EQ(w->BasicGroups()[1]->Rows().size(), 1u);
    EXPECT_TRUE(IsActive(w->BasicGroups()[0]->m_goBg.get()));
    EXPECT_FALSE(IsActive(w->BasicGroups()[1]->m_goBg.get()));
    EXPECT_TRUE(IsActive(w->BasicGroups()[0]->Rows()[0]->m_goAttrIcon.get()));
    ASSERT_EQ(w->SpecialGroups().size(), 1u);
    // Rows of the special block come without an icon, unlike the basic row checked above.
    EXPECT_FALSE(IsActive(w->SpecialGroups()[0]->Rows()[0]->m_goAttrIcon.get()));
    EXPECT_EQ(w->BasicGroups()[0]->Rows()[0]->m_textAttrName->text(), "攻 击：");
}

// A fixed value with a percent twin shows both in one row; without a twin the row shows its own value.
TEST_F(HeroAttrInfoTest, ARowWithAPercentTwinJoinsBothValues) {
    HeroAttrInfoUI* w = OpenInfo();
    ASSERT_NE(w, nullptr);
    w->Init(Roster().GetDataEntry(1));
    ASSERT_FALSE(w->BasicGroups().empty());
    ASSERT_FALSE(w->BasicGroups()[0]->Rows().empty());
    HeroAttrInfoAttrItem* row = w->BasicGroups()[0]->Rows()[0];
    const ResAttrImpactValue atk{1, 1, 120};
    const ResAttrImpactValue crit{12, 1, 0.05f};
    // Stands in for the lookup of a percent twin: type 1 is answered with 0.05, shown as 5%, and
    // other types have no twin.
    auto twinOf = [&crit](int32_t id) -> std::optional<ResAttrImpactValue> {
        if (id == 1) return crit;
        return std::nullopt;
    };
    row->InitAttr(atk, twinOf, true, false);
    EXPECT_EQ(row->m_textAttrVal->text(), "120 | 5%");
    EXPECT_EQ(row->m_textAttrName->text(), "攻 击：");
    // The same row is filled again, so the joined text of the first call must be replaced in full.
    // An empty lookup function is accepted and means no twin.
    row->InitAttr(atk, nullptr, true, false);
    EXPECT_EQ(row->m_textAttrVal->text(), "120");
    // The lookup is given but knows nothing for type 2, so the value stands alone. The third
    // argument is false here, which hides the icon.
    row->InitAttr(ResAttrImpactValue{2, 1, 300}, twinOf, false, false);
    EXPECT_EQ(row->m_textAttrVal->text(), "300");
    EXPECT_FALSE(IsActive(row->m_goAttrIcon.get()));
}

// Expected totals: attack 101 × 1.15 = 116.15, shown as 116; health 40 from master 1; armor 40
// from master 3. Armor would read 80 if master 2's row were counted too.
TEST_F(HeroAttrInfoTest, EquipmentTotalsTakeTheSlotRatioAndOnlyAMatchingMaster) {
    // Only position 1 holds an item; the other slots answer with nothing and must add nothing.
    HeroHooks::EquipSlot = [](uint32_t, int32_t pos) -> std::optional<HeroEquipSlot> {
        if (pos != 1) return std::nullopt;
        return HeroEquipSlot{.EquipID = 7, .PosLevel = 3, .PosCuiLianLevel = 0, .ExtraAttrIDList = {}};
    };
    HeroHooks::EquipBaseAttr = [](uint32_t) -> std::optional<ActorAttrImpactData> { return Impact(ActorAttrDataType::Atk, 101); };
    HeroHooks::EquipPosLevelRatio = [](int32_t) -> std::optional<float> { return 0.15f; };
    // Each master's level equals its own number, so a row counts only if its GrowLevel is that
    // number too: 1 and 3 match, while 9 does not match 2.
    HeroHooks::EquipMasterLevel = [](int32_t type, uint32_t) { return type; };
    // Master 1's row belongs to level 1 and adds health; master 2's row was made for another level.
    HeroHooks::EquipMasterRow = [](int32_t type, int32_t) -> std::optional<HeroEquipMasterRow> {
        return HeroEquipMasterRow{.GrowLevel = type == 2 ? 9u : static_cast<uint32_t>(type),
                                  .AttrDataList = {Impact(type == 1 ? ActorAttrDataType::MaxHP : ActorAttrDataType::Armor, 40)}};
    };
    HeroAttrInfoUI* w = OpenInfo();
    ASSERT_NE(w, nullptr);
    w->InitHeroEquip(1);
    ASSERT_EQ(w->BasicGroups().size(), 2u);
    EXPECT_EQ(w->BasicGroups()[0]->Rows()[0]->m_textAttrVal->text(), "116");
    EXPECT_EQ(w->BasicGroups()[0]->Rows()[1]->m_textAttrVal->text(), "40");
    // Master 3's row (level 3) adds armor; master 2's does not.
    EXPECT_EQ(w->BasicGroups()[1]->Rows()[0]->m_textAttrVal->text(), "40");
}

// An active treasure adds its level row's attributes raised by its star's ratio (star 1: none).
TEST_F(HeroAttrInfoTest, EquipmentTotalsTakeTheProfessionsActiveTreasures) {
    // Two treasures that differ in level and in being active. The inactive one at level 3 must
    // leave no trace in the totals.
    HeroHooks::FaBaoEntries = [](uint32_t) {
        return std::vector<HeroFaBaoEntry>{{.FaBaoID = 7001, .Star = 1, .Level = 1, .IsActive = true},
                                           {.FaBaoID = 7002, .Star = 1, .Level = 3, .IsActive = false}};
    };
    HeroAttrInfoUI* w = OpenInfo();
    ASSERT_NE(w, nullptr);
    w->InitHeroEquip(1);
    // The hook is cleared before the totals are checked, so a failed check that ends the test
    // early cannot leave it set for later tests.
    HeroHooks::FaBaoEntries = nullptr;
    ASSERT_EQ(w->BasicGroups().size(), 2u);
    EXPECT_EQ(w->BasicGroups()[0]->Rows()[0]->m_textAttrVal->text(), "150");
    EXPECT_EQ(w->BasicGroups()[0]->Rows()[1]->m_textAttrVal->text(), "1500");
    EXPECT_EQ(w->BasicGroups()[1]->Rows()[0]->m_textAttrVal->text(), "30");
}

}  // namespace
}  // namespace KyvGame
