// Attribute bonuses as display texts, the fixed icon list, and applying one bonus to a base value.

#include "ui/common/AttrHelper.h"

#include <gtest/gtest.h>

#include "battle/actor/ActorAttrData.h"
#include "engine/testing/TemplateBuilder.h"
#include "ui/framework/UiTestUtil.h"

namespace KyvGame {
namespace {

TEST(AttrHelperTest, ValueTexts) {
    struct Case {
        const char* what;
        int32_t type;
        float value;
        int32_t addType;
        bool showPercent, pure;
        std::string want;
    };
    const Case cases[] = {
        {"absolute, floored", 1, 350.9f, 1, false, false, "350"},
        {"absolute shown as percent", 3, 0.05f, 1, true, false, "5%"},
        {"percent with one decimal", 9, 0.1234f, 2, false, false, "12.3%"},
        {"percent, a half", 9, 0.125f, 2, false, false, "12.5%"},
        {"critical multiplier with its base", 13, 0.2f, 2, false, false, "170%"},
        {"critical multiplier as configured", 13, 0.2f, 2, false, true, "20%"},
        {"multiplied percent", 10, 0.3f, 3, false, false, "30%"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AttrHelper::FormatAttrVal(c.type, c.value, c.addType, c.showPercent, c.pure, 0.5f), c.want) << c.what;
}

TEST(AttrHelperTest, IconsAndAppliedBonuses) {
    struct Icon {
        int32_t type;
        const char* name;
    };
    for (Icon i : {Icon{1, "yx_icon_gongji"}, Icon{4, "common_sx_guang"}, Icon{13, "common_yxsx_bs"}, Icon{6, ""},
                   Icon{55, ""}, Icon{0, ""}, Icon{-1, ""}})
        EXPECT_EQ(AttrHelper::GetAttrIconName(i.type), i.name) << i.type;

    struct Add {
        BattleCore::ActorAttrAddType kind;
        float value, want;
    };
    for (Add a : {Add{BattleCore::ActorAttrAddType::MUL_PERCENT_VAL, 0.2f, 120}, Add{BattleCore::ActorAttrAddType::SUM_PERCENT_VAL, 0.5f, 150},
                  Add{BattleCore::ActorAttrAddType::ABSOLUTE_VAL, 5, 105}, Add{BattleCore::ActorAttrAddType::INVAL_VAL, 5, 100},
                  Add{BattleCore::ActorAttrAddType::SUM_OTHER_PERCENT_VAL, 5, 100}}) {
        BattleCore::ActorAttrImpactData d;
        d.m_addType = a.kind;
        d.m_value = BattleCore::FP::FromFloat(a.value);
        EXPECT_NEAR(AttrHelper::CalAddVal(100, &d), a.want, 1e-3);
    }
    EXPECT_FLOAT_EQ(AttrHelper::CalAddVal(100, nullptr), 100);
    EXPECT_EQ(AttrHelper::GetAttrValString(nullptr, false), "");
    EXPECT_FALSE(AttrHelper::GetAttrDisplayInfo(static_cast<const BattleCore::ActorAttrImpactData*>(nullptr), false));
}

class AttrRow : public CommonAttrItem {};

class CommonAttrItemTest : public UiTest::UiFrameworkFixture {};

TEST_F(CommonAttrItemTest, ARowShowsNameAndSignedValueAndHidesWithoutInfo) {
    AddWindowTemplate("AttrHost");
    Engine::Testing::TemplateBuilder b("AttrRow");
    b.Object("goIcon").Object("goIcon/m_imgAttrIcon").Component("goIcon/m_imgAttrIcon", "Image");
    b.Object("m_textAttrName").Component("m_textAttrName", "Text").Object("m_textAttrVal").Component("m_textAttrVal", "Text");
    b.AddToResources("UI/AttrRow");
    StartUISys();
    class AttrHost : public UIWindow {};
    AttrHost* host = Mgr().ShowWindow<AttrHost>(false);
    AttrRow* row = host->CreateWidgetByType<AttrRow>(host->transform());
    ASSERT_NE(row, nullptr);
    row->UpdateItem(AttrDisplayInfo{"yx_icon_gongji", "Attack", "350"});
    EXPECT_EQ(row->m_textAttrName->text(), "Attack");
    EXPECT_EQ(row->m_textAttrVal->text(), "+350");
    EXPECT_EQ(row->m_iconName, "yx_icon_gongji");
    EXPECT_TRUE(row->Visible());
    row->UpdateItem(std::optional<AttrDisplayInfo>());
    EXPECT_FALSE(row->Visible());
}

}  // namespace
}  // namespace KyvGame
