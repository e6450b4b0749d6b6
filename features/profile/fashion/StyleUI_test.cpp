/*
 * Tests the attribute text, the name panel and the closing of the style window. The first test
 * calls the static ValueText directly; the others open a real window through the fixture and drive
 * it by method calls or by events. Function gates are replaced only in the test that needs closed
 * functions, and TearDown removes them.
 */
#include "config/FuncGateOverrideTestUtil.h"
#include "features/profile/fashion/StyleUI.h"

#include <gtest/gtest.h>

#include "config/mgr/ConfigHooks.h"
#include "config/schema/ResCommon.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "features/profile/ProfileTestUtil.h"
#include "features/profile/fashion/FashionData.h"
#include "features/profile/fashion/StyleTitlePage.h"

namespace KyvGame {
namespace {

TEST(StyleAttributeItemTest, ValueTextByPercentFlagAndAddType) {
    struct Case {
        bool percent;
        uint8_t addType;
        float value;
        std::optional<std::string> text;
    };
    // Covers the flag winning over add type 1, plain values with and without a fraction, percents
    // for types 2 and 3, and type 0, which has no text at all.
    const Case cases[] = {
        {true, 1, 0.05f, "+5%"},   {false, 1, 120.0f, "+120"}, {false, 1, 12.5f, "+12.5"},
        {false, 2, 0.15f, "+15%"}, {false, 3, 0.3f, "+30%"},   {false, 0, 7.0f, std::nullopt},
    };
    for (const Case& c : cases) {
        ResDef::ResAttrImpactData entry;
        entry.DataType = 1;
        entry.AddType = c.addType;
        entry.Value = c.value;
        EXPECT_EQ(StyleAttributeItem::ValueText(entry, c.percent), c.text) << c.value;
    }
}

class StyleUITest : public ProfileTest::ProfileFixture {
protected:
    // The gate override and the style data outlive a single test, so both are reset before the
    // base fixture is torn down.
    void TearDown() override {
        testing::FuncGateOverride::Remove();
        StyleDataMgr::Instance().OnRoleLogout();
        ProfileFixture::TearDown();
    }
    static void Attr(ResDef::ResAttrImpactData& a, int16_t type, float value) {
        a.DataType = type;
        // Add type 1 prints the value as it is, so 20 is expected as "+20" below.
        a.AddType = 1;
        a.Value = value;
    }

    // The gates of a test that closes functions.
    testing::FuncGateOverride gates;
};

TEST_F(StyleUITest, TheAttributeRowsAndLinesFollowTheEntriesAndTheCollapsedStateStays) {
    StyleUI* ui = Open<StyleUI>();
    ASSERT_NE(ui, nullptr);
    ResDef::ResAttrImpactData attack, none;
    Attr(attack, 1, 20);
    Attr(none, 0, 0);
    const std::string name = "Pathfinder";
    struct Case {
        std::vector<const ResDef::ResAttrImpactData*> attrs;
        bool lines;
    };
    // The same two entries in both orders: the row count stays at one, while the lines follow the
    // last entry.
    const Case cases[] = {{{&attack, &none}, false}, {{&none, &attack}, true}};
    for (const Case& c : cases) {
        ui->UpdateNameAttr(&name, &c.attrs);
        ASSERT_EQ(ui->AttrRows().size(), 1u);
        EXPECT_EQ(Shown(ui->m_imgLine1.get()), c.lines);
        EXPECT_EQ(TextOf(ui->AttrRows()[0]->m_textValue.get()), "+20");
    }
    ui->OnClickAttrSwitchBtn();
    EXPECT_FALSE(ui->AttrShowState());
    // The same entries as in the second case, so only the collapsed state can be the reason that
    // the list is hidden.
    ui->UpdateNameAttr(&name, &cases[1].attrs);
    EXPECT_FALSE(Shown(ui->m_goAttrList.get())) << "collapsed stays collapsed";
    ui->UpdateNameAttr(nullptr, nullptr);
    EXPECT_FALSE(Shown(ui->m_goNameAttr.get()));
}

TEST_F(StyleUITest, AnEmptyAttributeArrayShowsTheSwitchWhileNoArrayHidesIt) {
    StyleUI* ui = Open<StyleUI>();
    ASSERT_NE(ui, nullptr);
    IStyleUI* events = GameEvent::Get<IStyleUI>();
    ASSERT_NE(events, nullptr);
    // An empty array differs from a null pointer here: the address of this vector is passed on
    // purpose.
    const std::vector<const ResDef::ResAttrImpactData*> empty;
    // A head icon carries no array: the name shows alone.
    events->UpdateStyleUIAttrList("Scout", nullptr);
    EXPECT_TRUE(Shown(ui->m_goNameAttr.get()));
    EXPECT_FALSE(Shown(ui->m_btnAttrSwitch.get()));
    EXPECT_FALSE(Shown(ui->m_goAttrList.get()));
    EXPECT_FALSE(Shown(ui->m_imgLine1.get()));
    // An item without bonuses still has its array: the switch shows and the list takes its kept state.
    events->UpdateStyleUIAttrList("Plain frame", &empty);
    EXPECT_TRUE(Shown(ui->m_btnAttrSwitch.get()));
    EXPECT_EQ(Shown(ui->m_goAttrList.get()), ui->AttrShowState());
    EXPECT_TRUE(ui->AttrRows().empty() || !Shown(ui->AttrRows()[0]->gameObject()));
    // No name: nothing of the panel shows.
    events->UpdateStyleUIAttrList({}, &empty);
    EXPECT_FALSE(Shown(ui->m_goNameAttr.get()));
}

TEST_F(StyleUITest, ClosingWithoutWearingRaisesNoDirtyEventAndWithBothFunctionsClosedNoPageExists) {
    // Closes both functions before the window opens, because the pages are bound once, in
    // OnCreate.
    gates.openByDefault = false;
    gates.Install();
    int dirty = 0;
    EventOwner owner;
    GameEvent::AddListener(IStyleUI_Event::OnStyleFashionDirty(), EventListener::Callable(&owner, [&dirty] { ++dirty; }));
    // Set beforehand so that the last check proves that closing the window clears it.
    StyleDataMgr::Instance().IsInStyleFashionPage = true;
    StyleUI* ui = Open<StyleUI>();
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(ui->ShownTypes().empty());
    // Asking for a page that was never bound must do nothing; the next check finds no title page.
    ui->SwitchPage(StylePageType::Title);
    EXPECT_EQ(ui->Switch()->GetChildPage<StyleTitlePage>(), nullptr);
    ui->OnClickClose();
    // One frame passes before the count is read, so an event raised during it would be counted
    // too.
    Frame();
    EXPECT_EQ(dirty, 0);
    EXPECT_FALSE(StyleDataMgr::Instance().IsInStyleFashionPage);
}

}  // namespace
}  // namespace KyvGame
