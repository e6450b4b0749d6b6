/*
 * Tests the star widgets and the red-note badge on widgets built by the shared fixture. The star
 * tests add config rows with Star(), refill a group or a single star, and compare active objects,
 * widths and the recorded effect and sound ids, stepping time with Frame() where a sequence is
 * involved. The badge tests change nodes of the RedNoteMgr singleton and read what the bound badge
 * draws; since that state is shared, each of them ends with a role logout. The last test reaches
 * the badge through the tabs of a SwitchPageMgr.
 */
#include "ui/common/RedNoteIcon.h"
#include "ui/common/StarItemGroup.h"
#include "ui/common/WidgetTestUtil.h"
#include "ui/framework/SwitchPageMgr.h"

#include "engine/testing/TemplateBuilder.h"

namespace KyvGame::WidgetTest {
namespace {

class StarRowTest : public WidgetFixture {
protected:
    StarItemGroup* Row() {
        StarItemGroup* row = Widget<StarItemGroup>();
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_NE(row, nullptr);
        return row;
    }
    static StarItemShowParam Show(uint32_t level, bool anim = false) {
        StarItemShowParam p;
        p.ShowStar = level;
        p.IsShowStarAnim = anim;
        return p;
    }
    // Counts each star's own active flag, not its visibility in the hierarchy, so hiding the whole
    // row does not change the result.
    static int VisibleStars(const StarItemGroup* row) {
        int n = 0;
        for (const StarItem* s : row->Stars()) n += s && s->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }
};

// All cases refill the same row, so the changes from one form to another are covered too, such as
// compact after row.
TEST_F(StarRowTest, LevelsShowARowOrTheCompactForm) {
    Star(3, 3);
    Star(12, 12, true);
    struct Case {
        uint32_t level;
        bool row, special;
        size_t stars;
        float width;
    } cases[] = {
        {0, false, false, 0, 85},
        {3, true, false, 3, 27 * 3 - 8 * 2},
        {12, false, true, 0, 85},
        // A level without a config row hides both.
        {7, false, false, 0, 85},
    };
    StarItemGroup* row = Row();
    for (const Case& c : cases) {
        row->UpdateInfo(Show(c.level), 0, 0);
        EXPECT_EQ(Shown(row->m_tfStarNode), c.row) << c.level;
        EXPECT_EQ(Shown(row->m_goSpecial), c.special) << c.level;
        // Checked for the row form only: the other forms do not resize the list, so after level 3
        // it still holds that level's three stars while level 12 is shown.
        if (c.row) {
            EXPECT_EQ(row->Stars().size(), c.stars) << c.level;
        }
        EXPECT_FLOAT_EQ(row->GetParentCurrentWidth(), c.width) << c.level;
    }
    // The last case hid both forms, so the compact one has to come back before its text and sprite
    // are read.
    row->UpdateInfo(Show(12), 0, 0);
    EXPECT_EQ(row->m_textStar->text(), "12");
    EXPECT_EQ(SpriteOf(row->m_imgStar), "star12");
    // The row's spacing follows the options.
    StarItemShowParam wide = Show(3);
    wide.StarSpacingX = 4;
    row->UpdateInfo(wide, 0, 0);
    EXPECT_FLOAT_EQ(row->m_starLayout->spacing, 4);
    // A positive spacing widens the row: 81 for the stars plus two gaps of 4 gives 89, against 65
    // with the default of -8.
    EXPECT_FLOAT_EQ(row->GetParentCurrentWidth(), 27 * 3 + 4 * 2);
}

TEST_F(StarRowTest, StarsAppearOneAfterAnother) {
    Star(4, 4);
    StarItemGroup* row = Row();
    row->UpdateInfo(Show(4, true), 0, 0);
    // No frame has run yet, so even the first star, with its delay of 0, is still hidden.
    EXPECT_EQ(VisibleStars(row), 0);
    // The stars are due at 0, 0.1, 0.2 and 0.3 s. The frames end at 0.01, 0.11, 0.21 and 0.31 s,
    // each just past one due time, so rounding cannot move a star into the next frame.
    Frame(0.01f);
    EXPECT_EQ(VisibleStars(row), 1);
    Frame(0.1f);
    EXPECT_EQ(VisibleStars(row), 2);
    Frame(0.1f);
    Frame(0.1f);
    EXPECT_EQ(VisibleStars(row), 4);
    // A refill without the animation shows every star at once.
    row->UpdateInfo(Show(4, true), 0, 0);
    // The animated refill has just hidden all four stars and started their timers. This one has to
    // bring them back without a frame in between.
    row->UpdateInfo(Show(4), 0, 0);
    EXPECT_EQ(VisibleStars(row), 4);
}

TEST_F(StarRowTest, TheAppearEffectVisitsEachStarInTurn) {
    Star(3, 3);
    StarItemGroup* row = Row();
    // Effect id 0 means no effect: a full second of frames, 20 at 0.05 s, asks for none.
    row->UpdateInfo(Show(3), 0, 0.1f);
    Frames(20, 0.05f);
    EXPECT_TRUE(effectsAsked.empty());
    row->UpdateInfo(Show(3), 77, 0.1f);
    // The effects fall at about 0, 0.1 and 0.2 s, and the frames end at 0.01, 0.11 and 0.21 s, so
    // one more is asked for by each.
    Frame(0.01f);
    EXPECT_EQ(effectsAsked.size(), 1u);
    Frame(0.1f);
    EXPECT_EQ(effectsAsked.size(), 2u);
    Frame(0.1f);
    EXPECT_EQ(effectsAsked, (std::vector<uint32_t>{77, 77, 77}));
}

TEST_F(StarRowTest, HidingStopsTheTreasureStarUp) {
    Star(3, 3);
    StarItemGroup* row = Row();
    // The plain fill leaves all three stars visible, so the count of 1 below proves that the
    // star-up hid them first.
    row->UpdateInfo(Show(3), 0, 0);
    row->LoadFaBaoUpStarEffect();
    // The first star shows at once with its sound.
    EXPECT_EQ(VisibleStars(row), 1);
    EXPECT_EQ(sounds, (std::vector<uint32_t>{StarItemGroup::kFaBaoUpStarSound}));
    // Hiding stops the routine after its first star. The second of frames that follows would be
    // ample for the other two, due 0.2 and 0.4 s after the start, so an unchanged count means it
    // did not resume.
    row->Show(false);
    row->Show(true);
    Frames(10, 0.1f);
    EXPECT_EQ(VisibleStars(row), 1);
    EXPECT_EQ(sounds.size(), 1u);
    // Run to its end it shows every star.
    row->LoadFaBaoUpStarEffect();
    Frames(10, 0.1f);
    EXPECT_EQ(VisibleStars(row), 3);
}

TEST_F(StarRowTest, OneStarShowsItsEffectAndIcon) {
    // A reference to the config row itself, so flags changed later in the test are seen by the
    // next UpdateItem.
    ResDef::StarQualityConfig& glow = Star(6, 1);
    glow.IsShowEffect = 1;
    glow.IsHideIcon = 1;
    glow.EffectId = 55;
    StarItem* star = Widget<StarItem>();
    ASSERT_NE(star, nullptr);
    // A null config has to be accepted even before the star was ever filled.
    star->UpdateItem(nullptr, 0, false);
    star->UpdateItem(&glow, 0, false);
    EXPECT_TRUE(Shown(star->m_tfEffect));
    EXPECT_FALSE(Shown(star->m_imgIcon));
    // The sprite is set although the icon is hidden, so the icon is right as soon as it is shown
    // again.
    EXPECT_EQ(SpriteOf(star->m_imgIcon), "star6");
    // The effect is made once.
    star->UpdateItem(&glow, 0, false);
    EXPECT_EQ(effectsAsked, (std::vector<uint32_t>{55}));
    glow.IsShowEffect = 0;
    // IsHideIcon is still 1 here; without the effect it no longer counts, and the icon returns.
    star->UpdateItem(&glow, 0, false);
    EXPECT_FALSE(Shown(star->m_tfEffect));
    EXPECT_TRUE(Shown(star->m_imgIcon));
}

class RedNoteIconTest : public WidgetFixture {
protected:
    // The nodes live in a singleton and would carry their counts and flags into the next test. The
    // logout comes before the fixture is taken down.
    void TearDown() override {
        RedNoteMgr::Instance().OnRoleLogout();
        WidgetFixture::TearDown();
    }
    RedNoteIcon* Badge() {
        RedNoteIcon* badge = Widget<RedNoteIcon>();
        EXPECT_NE(badge, nullptr);
        return badge;
    }
    static std::shared_ptr<RedNoteItem> Node(RedNoteNotify n) { return RedNoteMgr::Instance().GetRedNoteItem(n); }
};

TEST_F(RedNoteIconTest, AFreshBadgeShowsNothing) {
    ASSERT_FALSE(RedNoteMgr::Instance().HoldsRoleNodes());
    RedNoteIcon* badge = Badge();
    EXPECT_FALSE(badge->Drawn());
    EXPECT_EQ(badge->Type, RedNoteType::All);
    EXPECT_EQ(badge->BoundItem(), Node(RedNoteNotify::RNNNone).get());
    // The empty notify's node is not one of a role's, so the tree still reads as holding none.
    EXPECT_FALSE(RedNoteMgr::Instance().HoldsRoleNodes());
    // Asking for a node is enough to create it, and this one belongs to a role.
    Node(RedNoteNotify::RedLevelPassAward);
    EXPECT_TRUE(RedNoteMgr::Instance().HoldsRoleNodes());
}

TEST_F(RedNoteIconTest, CountsFollowTheNode) {
    // 98 and 99 sit on either side of the limit: 98 is the last count printed as it is, and from
    // 99 on the text is "99+". A count of 0 still sets its text but draws nothing.
    struct Case {
        int32_t count;
        bool drawn;
        const char* text;
    } cases[] = {{0, false, "0"}, {5, true, "5"}, {98, true, "98"}, {99, true, "99+"}, {250, true, "99+"}};
    auto node = Node(RedNoteNotify::RedLevelPassAward);
    RedNoteIcon* badge = Badge();
    badge->Bind(RedNoteNotify::RedLevelPassAward, RedNoteType::Count);
    for (const Case& c : cases) {
        node->Number(c.count);
        EXPECT_EQ(badge->Drawn(), c.drawn) << c.count;
        EXPECT_EQ(badge->m_textCount->text(), c.text) << c.count;
    }
}

TEST_F(RedNoteIconTest, TypesChooseWhatLightsTheDot) {
    auto node = Node(RedNoteNotify::RedLevelPassAward);
    RedNoteIcon* badge = Badge();
    badge->Bind(node, RedNoteType::Note);
    // A badge of type Note ignores the number; only the node's own note lights it.
    node->Number(3);
    EXPECT_FALSE(badge->Drawn());
    node->SelfNote(true);
    EXPECT_TRUE(badge->Drawn());
    // Both marks are cleared so that nothing left from the first half can light the badge once it
    // is bound to a parameter.
    node->SelfNote(false);
    node->Number(0);

    badge->BindParam(node, 7);
    EXPECT_EQ(badge->Type, RedNoteType::Param);
    EXPECT_FALSE(badge->Drawn());
    node->SetParam(true, 7);
    EXPECT_TRUE(badge->Drawn());
    node->SetParam(false, 7);
    EXPECT_FALSE(badge->Drawn());
}

TEST_F(RedNoteIconTest, LabelShowsUpToItsChangeLevel) {
    auto node = Node(RedNoteNotify::RedLevelPassAward);
    node->SelfNote(true);
    node->LabelShowState(true);
    node->TempLabel("NEW");
    node->ChangeLevel(20);
    RedNoteIcon* badge = Badge();
    // The change level is inclusive: at 20 the label shows, at 21 it gives way to the dot that
    // SelfNote lights. Drawn() reports the dot only, so it is false while the label is up. Binding
    // again in each pass makes the badge take up the new level.
    for (uint32_t lv : {20u, 21u}) {
        level = lv;
        badge->Bind(node, RedNoteType::Label);
        EXPECT_EQ(Shown(badge->m_goLabelIcon), lv == 20) << lv;
        EXPECT_EQ(badge->Drawn(), lv == 21) << lv;
        if (lv == 20) {
            EXPECT_EQ(badge->m_textLabel->text(), "NEW");
        }
    }
}

TEST_F(RedNoteIconTest, RebindingStopsTheFirstNodesUpdates) {
    auto first = Node(RedNoteNotify::RedLevelPassAward);
    auto second = Node(RedNoteNotify::RNNNone);
    RedNoteIcon* badge = Badge();
    badge->Bind(first, RedNoteType::Count);
    badge->Bind(second, RedNoteType::Count);
    // The badge now follows the second node, so a count on the first must leave it dark.
    first->Number(4);
    EXPECT_FALSE(badge->Drawn());
    second->Number(2);
    EXPECT_TRUE(badge->Drawn());
    // A fixed count does not follow its node.
    badge->BindCount(RedNoteNotify::RedLevelPassAward, 3);
    EXPECT_EQ(badge->m_textCount->text(), "3");
    // The node held 4 when the badge was given 3, and now drops to 0; the text stays at 3 through
    // both.
    first->Number(0);
    EXPECT_EQ(badge->m_textCount->text(), "3");
    EXPECT_TRUE(badge->Drawn());
}

TEST_F(RedNoteIconTest, NormalCoversItsParent) {
    Engine::Transform* parent = host->transform();
    // Each axis is scaled by itself: a 72 by 36 parent gives 2 by 1, so 36 is the side length that
    // leaves the badge unscaled.
    auto* holder = Engine::Testing::CreateUiObject("holder", parent->sceneObject(), {72, 36});
    RedNoteIcon* badge = host->CreateWidgetByType<RedNoteIcon>(holder->transform());
    ASSERT_NE(badge, nullptr);
    badge->Normal();
    const Engine::Vector3 s = badge->transform()->localScale();
    EXPECT_FLOAT_EQ(s.x, 2);
    EXPECT_FLOAT_EQ(s.y, 1);
    EXPECT_FLOAT_EQ(s.z, 1);
}

}  // namespace
}  // namespace KyvGame::WidgetTest

namespace KyvGame::WidgetTest {
namespace {

// Empty subclasses are enough, as the behaviour under test sits in their bases. The test adds a
// template under "UI/" with the name of each class.
class BadgeTabPage : public ChildPageBase {};
class BadgeTab : public SwitchTabItem {};
class PlainTab : public SwitchTabItem {};

// Tabs carry their badge under "m_goRedNote": made on first use, then shown by hand or bound to a node.
TEST_F(RedNoteIconTest, TabsMakeTheirBadgeOnFirstUse) {
    Engine::Testing::TemplateBuilder("BadgeTabPage").AddToResources("UI/BadgeTabPage");
    Engine::Testing::TemplateBuilder badgeTab("BadgeTab");
    badgeTab.Object("SelectNode").Object("NoSelectNode").Object("m_goRedNote");
    badgeTab.AddToResources("UI/BadgeTab");
    // This template has no "m_goRedNote", which makes it the tab that cannot carry a badge.
    Engine::Testing::TemplateBuilder("PlainTab").Object("SelectNode").AddToResources("UI/PlainTab");
    SwitchPageMgr tabs(host->transform(), host->transform(), host);
    tabs.BindChildPage<BadgeTabPage>(1, std::string("one"));
    tabs.BindChildPage<BadgeTabPage>(2, std::string("two"));
    tabs.CreatTab<BadgeTab>(1, nullptr, true, false);
    SwitchTabItem* tab = tabs.GetTabById(1);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->RedIcon(), nullptr) << "no badge before it is asked for";

    tabs.SetTabRedNode(1, true);
    ASSERT_NE(tab->RedIcon(), nullptr);
    EXPECT_EQ(tab->RedIcon()->transform()->parent(), tab->m_tfRedNote.get());
    EXPECT_TRUE(tab->RedIcon()->Drawn());
    tabs.SetTabRedNode(1, false);
    EXPECT_FALSE(tab->RedIcon()->Drawn());

    auto node = Node(RedNoteNotify::RedLevelPassAward);
    // Binding hands the badge over from manual switching to the node: the count alone now lights
    // it, sets its text and turns it off.
    tabs.SetTabNofityType(1, RedNoteNotify::RedLevelPassAward, true);
    node->Number(3);
    EXPECT_TRUE(tab->RedIcon()->Drawn());
    EXPECT_EQ(tab->RedIcon()->m_textCount->text(), "3");
    node->Number(0);
    EXPECT_FALSE(tab->RedIcon()->Drawn());
    const RedNoteIcon* first = tab->RedIcon();
    // This overload takes the node itself. Rebinding has to reuse the badge, so the pointer stays
    // the same while its bound item changes.
    tabs.SetTabNofityType(1, Node(RedNoteNotify::RedMail));
    EXPECT_EQ(tab->RedIcon(), first) << "one badge per tab";
    EXPECT_EQ(first->BoundItem(), Node(RedNoteNotify::RedMail).get());

    SwitchPageMgr plain(host->transform(), host->transform(), host);
    plain.BindChildPage<BadgeTabPage>(1, std::string("one"));
    plain.CreatTab<PlainTab>(1, nullptr, true, false);
    ASSERT_NE(plain.GetTabById(1), nullptr);
    // Asking for a badge on such a tab must do nothing rather than fail.
    plain.SetTabRedNode(1, true);
    EXPECT_FALSE(plain.GetTabById(1)->CheckRedNoteIcon()) << "a tab without a badge root has none";
}

}  // namespace
}  // namespace KyvGame::WidgetTest
