/*
 * Checks the attribute texts, icons and arithmetic of AttrHelper against a small set of configs
 * served by the shared fixture. Each value case runs through both the plain and the effect
 * overload, which must agree. Type 44 is left without a config throughout and stands for an
 * unknown attribute. The row widget is not exercised here.
 */
#include "ui/common/AttrHelper.h"

#include "config/schema/Param.h"
#include "ui/common/CommonUiTestUtil.h"

namespace KyvGame {
namespace {

using BattleCore::ActorAttrAddType;
using BattleCore::ActorAttrDataType;
using BattleCore::ActorAttrImpactData;

class AttrHelperTest : public CommonUiTest::CommonUiFixture {
protected:
    void SetUp() override {
        CommonUiFixture::SetUp();
        // The cfg_ icon names appear nowhere in the fixed list, so a test can tell which of the
        // two sources an icon came from. Type 7 alone has the percent flag.
        Attr(1, "Attack", "cfg_atk", 0);
        Attr(7, "Hit", "cfg_hit", 1);
        Attr(9, "Damage", "cfg_dmg", 0);
        Attr(13, "CritMulti", "cfg_crit", 0);
        // The initial crit ratio, which makes the expected 170% below: 0.2 + 0.5 + 1.
        params[static_cast<int32_t>(ResDef::FuncIdDef::InitialCritAtkRatio)] = 0.5f;
    }
    void Attr(int32_t id, const std::string& name, const std::string& icon, uint8_t percent) {
        auto& a = attrs[id];
        a.AttrID = id;
        a.AttrName = name;
        a.Icon = icon;
        a.IsShowPercent = percent;
    }
    // Builds the battle form directly, without CopyAttrImpactData, so the value tests do not
    // depend on the copying.
    static ActorAttrImpactData Effect(int32_t type, ActorAttrAddType add, float value) {
        ActorAttrImpactData e;
        e.m_dataType = static_cast<ActorAttrDataType>(type);
        e.m_addType = add;
        e.m_value = BattleCore::FP::FromFloat(value);
        return e;
    }
};

TEST_F(AttrHelperTest, ValueTexts) {
    struct Case {
        int32_t type;
        ActorAttrAddType add;
        float value;
        bool pure;
        std::string expected;
    } cases[] = {
        {1, ActorAttrAddType::ABSOLUTE_VAL, 350.9f, false, "350"},
        {7, ActorAttrAddType::ABSOLUTE_VAL, 0.05f, false, "5%"},  // the percent flag wins
        {9, ActorAttrAddType::SUM_PERCENT_VAL, 0.1234f, false, "12.3%"},
        {9, ActorAttrAddType::SUM_PERCENT_VAL, 0.125f, false, "12.5%"},
        {13, ActorAttrAddType::SUM_PERCENT_VAL, 0.2f, false, "170%"},  // base multiplier included
        {13, ActorAttrAddType::SUM_PERCENT_VAL, 0.2f, true, "20%"},
    };
    // The trace prints the expected text on a failure, naming the case that broke.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(AttrHelper::GetAttrValString(c.type, c.value, static_cast<int32_t>(c.add), c.pure), c.expected);
        ActorAttrImpactData e = Effect(c.type, c.add, c.value);
        EXPECT_EQ(AttrHelper::GetAttrValString(&e, c.pure), c.expected);
    }
    // The config lookup comes first, so the value and the add type do not matter for type 44.
    EXPECT_EQ(AttrHelper::GetAttrValString(44, 1.0f, 1, false), std::nullopt);
    EXPECT_EQ(AttrHelper::GetAttrValString(nullptr, false), "");
}

TEST_F(AttrHelperTest, DisplayInfoTakesTheIconFromConfigOrFromTheFixedList) {
    auto byValues = AttrHelper::GetAttrDisplayInfo(1, 350.9f, 1, false);
    ASSERT_NE(byValues, nullptr);
    EXPECT_EQ(byValues->iconName, "cfg_atk");
    EXPECT_EQ(byValues->attrName, "Attack");
    EXPECT_EQ(byValues->strVal, "350");

    ResDef::ResAttrImpactData record;
    record.DataType = 1;
    // Add type 1 is the absolute kind, so the record must give the same 350 as the plain values
    // above; only the icon differs.
    record.AddType = 1;
    record.Value = 350.9f;
    auto byRecord = AttrHelper::GetAttrDisplayInfo(&record, false);
    ASSERT_NE(byRecord, nullptr);
    EXPECT_EQ(byRecord->iconName, "yx_icon_gongji");
    EXPECT_EQ(byRecord->strVal, "350");

    record.DataType = 44;
    EXPECT_EQ(AttrHelper::GetAttrDisplayInfo(&record, false), nullptr);
    // The cast picks the overload. A bare nullptr would match the effect and the record versions
    // equally well and not compile.
    EXPECT_EQ(AttrHelper::GetAttrDisplayInfo(static_cast<const ResDef::ResAttrImpactData*>(nullptr), false), nullptr);
    EXPECT_EQ(AttrHelper::GetAttrDisplayInfo(44, 1.0f, 1, false), nullptr);
    EXPECT_EQ(AttrHelper::GetAttributeNameByAttrId(9), "Damage");
    EXPECT_EQ(AttrHelper::GetAttributeNameByAttrId(44), "");
}

TEST_F(AttrHelperTest, FixedIconList) {
    EXPECT_EQ(AttrHelper::GetAttrIconName(13), "common_yxsx_bs");
    EXPECT_EQ(AttrHelper::GetAttrIconName(4), "common_sx_guang");
    // Type 6 is a gap inside the list, and 55 lies beyond its 40 entries and is clamped to the
    // empty last one. Both must give an empty name and not fail.
    EXPECT_EQ(AttrHelper::GetAttrIconName(6), "");
    EXPECT_EQ(AttrHelper::GetAttrIconName(55), "");
    EXPECT_EQ(AttrHelper::GetAttrIconName(0), "");
}

TEST_F(AttrHelperTest, CopyAndCalAddVal) {
    // Starts empty on purpose: the null origin must not create an object, while the real record
    // below must.
    std::unique_ptr<ActorAttrImpactData> target;
    EXPECT_EQ(AttrHelper::CopyAttrImpactData(nullptr, target), nullptr);
    ResDef::ResAttrImpactData record;
    record.DataType = 2;
    // Add type 3 is one of the percent kinds, so 0.2 on a base of 100 gives 120.
    record.AddType = 3;
    record.Value = 0.2f;
    ActorAttrImpactData* copy = AttrHelper::CopyAttrImpactData(&record, target);
    ASSERT_EQ(copy, target.get());
    EXPECT_EQ(copy->m_dataType, ActorAttrDataType::MaxHP);
    EXPECT_NEAR(AttrHelper::CalAddVal(100, copy), 120.0f, 1e-3);

    ActorAttrImpactData absolute = Effect(1, ActorAttrAddType::ABSOLUTE_VAL, 5);
    // Carries a value of 5 so that the unchanged 100 below proves the value is ignored for this
    // add type.
    ActorAttrImpactData none = Effect(1, ActorAttrAddType::INVAL_VAL, 5);
    EXPECT_NEAR(AttrHelper::CalAddVal(100, &absolute), 105.0f, 1e-3);
    // Compared exactly, unlike the sums above, because the base is returned without any
    // arithmetic.
    EXPECT_EQ(AttrHelper::CalAddVal(100, &none), 100.0f);
    EXPECT_EQ(AttrHelper::CalAddVal(100, nullptr), 100.0f);
}

}  // namespace
}  // namespace KyvGame
