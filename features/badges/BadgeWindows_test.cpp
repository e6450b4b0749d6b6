// The badge windows over the data module, without a server: what each shows and which buttons it
// offers, the select order, compose picking, the decompose list and yield, the recast countdown and
// cost, and the skill preview's tabs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/schema/Badge.h"
#include "config/schema/Item.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/text/TextConfigMgr.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/RectTransform.h"
#include "features/badges/BadGeDecomposePage.h"
#include "features/badges/BadGeRecastUI.h"
#include "features/badges/BadgeComposeUI.h"
#include "features/badges/BadgeItem.h"
#include "features/badges/BadgeSkillPreviewUI.h"
#include "features/badges/BadgeTestUtil.h"
#include "features/badges/BadgeTipsUI.h"
#include "features/badges/SelectBadgeUI.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "ui/common/RewardItem.h"

namespace KyvGame::BadgeTest {
namespace {

// A null or detached component counts as not shown, so an expected true also proves that the
// widget was bound, while an expected false cannot tell hidden from absent. Switching off a parent
// turns the answer false for its children too.
bool On(const Engine::Component* c) { return c && c->sceneObject() && c->sceneObject()->activeInHierarchy(); }
bool On(const Engine::SceneObject* go) { return go && go->activeInHierarchy(); }

// Puts sprite names on top of what BadgeFixture sets up. The base SetUp has to run first, because
// UseSprites works on the fixture it prepares.
class BadgeWindowsTest : public BadgeFixture {
protected:
    void SetUp() override {
        BadgeFixture::SetUp();
        UseSprites({BadgeItem::kEmptyFrame, BadgeItem::kEmptyFrameEquip, BadgeItem::kEmptyIcon, BadgeComposeMaterialItem::kEmptyIcon,
                    "com_board_daojukuang3", "com_board_daojukuang4", "icon_huizhang_1", "icon_huizhang_3", "icon_huizhang_4"});
    }
    // A badge icon made in a fresh tip window.
    BadgeItem* Icon() {
        // Each call opens the tip window again and hands out that window's own icon. The result is
        // null when the window did not open, so callers assert it before use.
        BadgeTipsUI* w = Open<BadgeTipsUI>();
        return w ? w->Icon() : nullptr;
    }
};

TEST_F(BadgeWindowsTest, TheIconShowsTheEmptySlotAndTheLockOnlyInLists) {
    // Emptied before the icon is made, because the expectation on m_imgSysLock below is for a
    // state with nothing in openFuncs.
    openFuncs.clear();
    BadgeItem* icon = Icon();
    ASSERT_NE(icon, nullptr);
    // A null badge is a valid input and means the empty slot. The second argument selects the
    // equip frame, which is why kEmptyFrameEquip is expected and not kEmptyFrame.
    icon->Init(nullptr, true, false);
    EXPECT_EQ(HeroUi::SpriteName(icon->m_imgQuality.get()), BadgeItem::kEmptyFrameEquip);
    EXPECT_EQ(HeroUi::SpriteName(icon->m_imgIcon.get()), BadgeItem::kEmptyIcon);
    EXPECT_TRUE(On(icon->m_imgSysLock.get()));
    EXPECT_FALSE(On(icon->m_imgLock.get()));

    // The fields run item id, badge kind, attribute ids, skill ids, wearing hero type, locked,
    // fight value. This one is kind 50201, worn by nobody (0) and locked.
    auto locked = std::make_shared<BadgeParam>(BadgeParam{7, 50201, {}, {}, 0, true, 0});
    struct Case {
        bool equipUI, other, lockShown;
    };
    // The badge is locked in all three cases, so the lock mark depends on the flags alone: it
    // shows when both are false, and either flag hides it. The quality frame must stay the same
    // throughout.
    for (const Case& c : {Case{false, false, true}, Case{true, false, false}, Case{false, true, false}}) {
        icon->Init(locked, c.equipUI, c.other);
        EXPECT_EQ(On(icon->m_imgLock.get()), c.lockShown) << c.equipUI << c.other;
        EXPECT_EQ(HeroUi::SpriteName(icon->m_imgQuality.get()), "com_board_daojukuang4");
    }
}

TEST_F(BadgeWindowsTest, TheIconFollowsItsBadgeThroughTheNotification) {
    BadgeBag({{7, 50101}});
    BadgeItem* icon = Icon();
    ASSERT_NE(icon, nullptr);
    // The icon is given the bag record here and is not initialised again below, so whatever
    // changes after the notification is the icon's own doing.
    icon->Init(BadgeDataMgr::Instance().GetBadgeParamByItemGID(7), false, false);
    EXPECT_FALSE(On(icon->m_imgLock.get()));
    // Now worn and locked: the icon shows the worn record.
    Deliver(*BadgeNotify(true, {{2, {7, 50101, {1}, {}, true}}}));
    // In BadgeNotify the hero type is the key in front of the badge record, and the record itself
    // has no such field. The 2 expected here is therefore the key of the entry {2, {7, ...}}.
    EXPECT_EQ(icon->Badge()->wearHeroType, 2);
    EXPECT_TRUE(On(icon->m_imgLock.get()));
}

TEST_F(BadgeWindowsTest, TheTipOffersTheButtonsOfItsBadge) {
    BadgeTipsUI* tip = Open<BadgeTipsUI>();
    ASSERT_NE(tip, nullptr);
    // The flags hide and other are the second and third arguments of InitByBadgeParam. The
    // remaining six say which parts must be visible, row being m_goBtns, the parent of the
    // buttons.
    struct Case {
        const char* what;
        BadgeParam badge;
        bool hide, other;
        bool row, lock, unlock, replace, decompose, reforge;
    };
    const std::vector<Case> cases = {
        {"a locked bag badge", {7, 50201, {11}, {101}, 0, true, 30}, false, false, true, false, true, false, true, true},
        {"from the recast window", {7, 50201, {11}, {101}, 0, false, 30}, true, false, false, false, false, false, true, true},
        {"another player's", {8, 50301, {21}, {201}, 2, false, 30}, false, true, true, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        // Closing and reopening gives each case a new window, so a button left on or off by the
        // case before cannot satisfy the next one. The frame in between lets the close take effect
        // first.
        tip->Close();
        Frame();
        tip = Open<BadgeTipsUI>();
        ASSERT_NE(tip, nullptr);
        tip->InitByBadgeParam(std::make_shared<BadgeParam>(c.badge), c.hide, c.other);
        EXPECT_EQ(On(tip->m_goBtns.get()), c.row) << c.what;
        EXPECT_EQ(On(tip->m_btnLock.get()), c.lock) << c.what;
        EXPECT_EQ(On(tip->m_btnUnLock.get()), c.unlock) << c.what;
        EXPECT_EQ(On(tip->m_btnReplace.get()), c.replace) << c.what;
        // On() looks at the whole hierarchy, so a button inside a hidden row reads as off whatever
        // its own state. Joining the flag with row expresses that.
        EXPECT_EQ(On(tip->m_btnDecompose.get()), c.decompose && c.row) << c.what;
        EXPECT_EQ(On(tip->m_btnReforge.get()), c.reforge && c.row) << c.what;
    }
    // A locked badge is not locked again.
    tip->InitByBadgeParam(std::make_shared<BadgeParam>(BadgeParam{7, 50201, {11}, {101}, 0, true, 30}), false, false);
    // Called directly rather than pressed, since the lock button is hidden for a locked badge, as
    // the first case shows. The handler still has to refuse by itself.
    tip->OnClickLock();
    EXPECT_EQ(tips.back(), G::R(BadgeTipsUI::kTextLocked));
}

// A badge reward's icon opens the badge's tips (its buttons, as the player's own) even where the reward
// asks for no click; a badge that cannot be found leaves the icon unclickable.
TEST_F(BadgeWindowsTest, ABadgeRewardsIconOpensItsTipsWithoutTheRewardsClick) {
    BadgeBag({{7, 50101}});
    constexpr int32_t kBadgeBooty = static_cast<int32_t>(ResDef::BootyItemType::BOOTY_ITEM_TYPE_HUIZHANG);
    // The factory tells RewardItem how to build the face for this booty type. It has to be
    // registered before InitItem, which looks for a face matching the data's type.
    RewardItemFaces::Register(kBadgeBooty, [] { return std::make_unique<BadgeRewardFace>(); });
    SelectBadgeUI* host = Open<SelectBadgeUI>();
    ASSERT_NE(host, nullptr);
    // SelectBadgeUI serves merely as a parent window here, since a widget needs an owner to be
    // created in. Its own Init is never called.
    RewardItem* reward = host->CreateWidgetByType<RewardItem>(host->transform());
    ASSERT_NE(reward, nullptr);
    BootyBaseShowData owned;
    owned.type = kBadgeBooty;
    owned.ItemId = 50101;
    owned.GID = 7;
    owned.Num = 1;
    // The false is the reward asking for no click. The badge face must stay clickable all the
    // same.
    reward->InitItem(&owned, false);
    auto* face = dynamic_cast<BadgeRewardFace*>(reward->Face(kBadgeBooty));
    // One assertion covers the cast and both pointers, so the click below cannot go through a
    // null.
    ASSERT_TRUE(face && face->Badge() && face->Badge()->m_btnClick);
    face->Badge()->m_btnClick->onClick.Invoke();
    Frame();
    BadgeTipsUI* tip = Window<BadgeTipsUI>();
    ASSERT_NE(tip, nullptr);
    ASSERT_NE(tip->Badge(), nullptr);
    // The tip must hold the owned item, GID 7, and not a plain description of kind 50101. That is
    // also why the button row is expected.
    EXPECT_EQ(tip->Badge()->ItemGID, 7u);
    EXPECT_TRUE(On(tip->m_goBtns.get())) << "the player's own badge, with its buttons";
    // This tip has to be gone before the missing badges are tried, or the null checks on the
    // window below would find it still open.
    tip->Close();
    Frame();

    // An unknown kind, and an owned badge that has since left the bag (its kind is known).
    BootyBaseShowData unknown;
    unknown.type = kBadgeBooty;
    unknown.ItemId = 99999;
    // Copied from the good reward with just the GID changed: kind 50101 has a row, but no item 8
    // is in the bag. Falling back to the kind would wrongly open a tip.
    BootyBaseShowData gone = owned;
    gone.GID = 8;
    // The same reward and face are reused, so the first pass also proves that badge 7 from the
    // earlier InitItem is dropped and does not stay behind the icon.
    for (const BootyBaseShowData* missing : {&unknown, &gone}) {
        reward->InitItem(missing, false);
        EXPECT_EQ(face->Badge()->Badge(), nullptr) << missing->GID;
        face->Badge()->m_btnClick->onClick.Invoke();
        Frame();
        EXPECT_EQ(Window<BadgeTipsUI>(), nullptr) << missing->GID;
    }
    // The registry is static and outlives the test, so the face registered above is removed again
    // before other tests run.
    RewardItemFaces::ResetAll();
}

TEST_F(BadgeWindowsTest, ReplaceAndReforgeHandTheBadgeOnAndCloseTheTip) {
    // Badge 9 is delivered as worn by hero type 4, not put in the bag. Replace needs that hero
    // type to know whose badge is to be changed.
    Deliver(*BadgeNotify(true, {{4, {9, 50201, {11}, {101}, false, 30}}}));
    BadgeTipsUI* tip = Open<BadgeTipsUI>();
    ASSERT_NE(tip, nullptr);
    tip->InitByBadgeParam(BadgeDataMgr::Instance().GetBadgeByHeroType(4), false, false);
    Press(tip->m_btnReplace.get());
    Frame();
    SelectBadgeUI* select = Window<SelectBadgeUI>();
    ASSERT_NE(select, nullptr);
    // No hero type is passed in by the test: the 4 comes from the wearHeroType of the tip's badge.
    // The top slot then finds badge 9 through that type.
    EXPECT_EQ(select->HeroType(), 4);
    EXPECT_EQ(select->WearSlot()->Badge()->ItemGID, 9u);
    EXPECT_EQ(Window<BadgeTipsUI>(), nullptr);

    // The first tip closed itself on replace, so the second button needs a new one.
    tip = Open<BadgeTipsUI>();
    tip->InitByBadgeParam(BadgeDataMgr::Instance().GetBadgeByHeroType(4), false, false);
    Press(tip->m_btnReforge.get());
    Frame();
    ASSERT_NE(Window<BadGeRecastUI>(), nullptr);
    // One scheme means just the badge's present attributes and skills are shown, because no
    // pending recast has been delivered for it.
    EXPECT_EQ(Window<BadGeRecastUI>()->Schemes().size(), 1u);
    EXPECT_EQ(Window<BadgeTipsUI>(), nullptr);
}

TEST_F(BadgeWindowsTest, ABadgeWithoutARowIsLoggedAndLeavesTheTipUnfilled) {
    // Kind 99999 has no row in the badge table, though the rest of the record is well formed, with
    // an attribute and a skill.
    Deliver(*BadgeNotify(true, {{1, {5, 99999, {11}, {101}}}}));
    // The data keeps what the server said; the windows skip what they cannot show.
    ASSERT_TRUE(BadgeDataMgr::Instance().GetBadgeByHeroType(1));
    BadgeTipsUI* tip = Open<BadgeTipsUI>();
    ASSERT_NE(tip, nullptr);
    tip->InitByBadgeParam(BadgeDataMgr::Instance().GetBadgeByHeroType(1), false, false);
    // An empty name and no attribute lines show that the tip gave up before filling anything,
    // instead of drawing the part it knows.
    EXPECT_TRUE(tip->m_textBadgeName->text().empty());
    EXPECT_TRUE(tip->AttrItems().empty());
    EXPECT_GT(LogCount("HuiZhangConfig"), 0);
}

TEST_F(BadgeWindowsTest, ABadgeKindShowsItsRangesAndSkillGearLines) {
    BadgeTipsUI* kind = Open<BadgeTipsUI>();
    ASSERT_NE(kind, nullptr);
    // Looked up by kind and not by GID, so the record stands for no owned item. The tip then shows
    // what the kind can roll in place of rolled values.
    kind->InitByBadgeParam(BadgeDataMgr::Instance().GetBadgeParamByItemID(50301), false, false);
    ASSERT_EQ(kind->SkillLines().size(), 2u);
    const std::string normal = "<color=#903DD0>[" + G::R(BadgeTipsUI::kTextNormalGear) + "]</color>";
    const std::string high = "<color=#D26813>[" + G::R(BadgeTipsUI::kTextHighGear) + "]</color>";
    // Orange recasts give gears {1, 2} and {2, 2}.
    EXPECT_EQ(kind->SkillLines()[0]->m_skillText->text(), normal + "+" + high);
    EXPECT_EQ(kind->SkillLines()[1]->m_skillText->text(), high + "+" + high);
    // The plus sign joins gears, so a list of one gear gives the bare coloured word with no
    // separator.
    EXPECT_EQ(BadgeTipsSkillItem::LineText({2}), high);
    // An item nobody owns has no actions and no fight value, so both the button row and the score
    // are hidden.
    EXPECT_FALSE(On(kind->m_goBtns.get()));
    EXPECT_FALSE(On(kind->m_textScore.get()));
    ASSERT_EQ(kind->AttrItems().size(), 3u);
    // Values are printed as lowest-highest. Here both ends are 100, and the range form is still
    // kept instead of being cut to one number.
    EXPECT_EQ(kind->AttrItems()[0]->m_textAttrValue->text(), "100-100");
}

TEST_F(BadgeWindowsTest, TheSelectListPutsHigherQualityAndFightFirst) {
    // Kind 50301 ranks above 50101 in quality. Badges 2 and 3 share the higher kind and differ in
    // fight value, 10 against 20, so both sort keys are exercised and the bag order 1, 2, 3 must
    // come out reversed.
    BadgeBag({{1, 50101, {1}, {}, false, 10}, {2, 50301, {21}, {}, false, 10}, {3, 50301, {22}, {}, false, 20}});
    SelectBadgeUI* w = Open<SelectBadgeUI>();
    ASSERT_NE(w, nullptr);
    // Hero type 1 wears nothing yet, so the top slot takes its empty form: the no-badge text and
    // no take-off button.
    w->Init(1);
    ASSERT_NE(w->WearSlot(), nullptr);
    EXPECT_EQ(w->WearSlot()->m_textBadgeName->text(), G::R(SelectBadgeItem::kTextNoBadge));
    EXPECT_FALSE(On(w->WearSlot()->m_btnUnware.get()));
    std::vector<uint32_t> order;
    for (SelectBadgeItem* row : w->Rows()) {
        order.push_back(row->Badge()->ItemGID);
        // These badges lie in the bag and are worn by no one, so the rows offer wear and not swap.
        EXPECT_TRUE(On(row->m_btnWare.get()));
        EXPECT_FALSE(On(row->m_btnSwap.get()));
    }
    EXPECT_EQ(order, (std::vector<uint32_t>{3, 2, 1}));
    // Worn by hero type 1: in the top slot only; worn by type 2: listed with a swap button.
    Deliver(*BadgeNotify(true, {{1, {3, 50301, {22}, {}, false, 20}}, {2, {2, 50301, {21}, {}, false, 10}}}));
    // The window is not initialised again after the notification. It has to redraw through the
    // event it registered for.
    EXPECT_EQ(w->WearSlot()->Badge()->ItemGID, 3u);
    EXPECT_TRUE(On(w->WearSlot()->m_btnUnware.get()));
    order.clear();
    for (SelectBadgeItem* row : w->Rows()) order.push_back(row->Badge()->ItemGID);
    // Badge 3 left the list for the top slot. Badge 2 stays, worn by another type, and still
    // precedes 1 by quality.
    EXPECT_EQ(order, (std::vector<uint32_t>{2, 1}));
    EXPECT_TRUE(On(w->Rows()[0]->m_btnSwap.get()));
}

TEST_F(BadgeWindowsTest, ATopSlotBadgeWithoutItsRowLeavesTheSlotsButtonsAsTheyWere) {
    SelectBadgeUI* w = Open<SelectBadgeUI>();
    ASSERT_NE(w, nullptr);
    w->Init(1);
    SelectBadgeItem* slot = w->WearSlot();
    ASSERT_NE(slot, nullptr);
    // The starting state matters: the empty slot has all three buttons off, so the same answers
    // after the delivery mean untouched and not switched off again.
    EXPECT_FALSE(On(slot->m_btnUnware.get()));
    EXPECT_FALSE(On(slot->m_btnWare.get()));
    EXPECT_FALSE(On(slot->m_btnSwap.get()));
    Deliver(*BadgeNotify(true, {{1, {5, 99999, {11}, {101}}}}));
    // The slot stores the record even though it cannot draw it, so this compares pointers with the
    // data's own record. The next assertion rules out two nulls being equal.
    ASSERT_EQ(slot->Badge(), BadgeDataMgr::Instance().GetBadgeByHeroType(1));
    ASSERT_TRUE(slot->Badge());
    // The empty-slot mark is switched off before the row is looked up, so it disappears although
    // the name and the buttons are left alone.
    EXPECT_FALSE(On(slot->m_goNoWear.get()));
    EXPECT_FALSE(On(slot->m_btnUnware.get()));
    EXPECT_FALSE(On(slot->m_btnWare.get()));
    EXPECT_FALSE(On(slot->m_btnSwap.get()));
}

TEST_F(BadgeWindowsTest, ComposePicksOneMaterialThreeTimes) {
    // Two of material A (50101), four of B (50102), each its own item.
    BadgeBag({{1, 50101}, {2, 50101}, {3, 50102}, {4, 50102}, {5, 50102}, {6, 50102}});
    BadgeComposeUI* w = Open<BadgeComposeUI>();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->OneKeyAddMaterial());
    // Material A falls one short of three, so it is passed over although it comes first in the
    // bag. Of the four B items the first three are taken, leaving 6.
    EXPECT_EQ(*w->Selection(), (std::vector<uint32_t>{3, 4, 5}));

    w->Selection()->clear();
    // The selection was emptied behind the window's back, so the slots have to be redrawn by hand
    // to match.
    w->RefreshSelectBadge();
    BadgeComposeSelectMaterialUI* picker = Open<BadgeComposeSelectMaterialUI>();
    ASSERT_NE(picker, nullptr);
    // The picker is handed the compose window's own selection and writes into it, which is why
    // w->Selection() can be read below to see its picks.
    picker->Init(w->Selection());
    ASSERT_EQ(picker->Materials().size(), 6u);
    // Finds a material by GID, so the test does not depend on the order in which the picker lists
    // them. It returns null when the item is not listed.
    auto material = [&](uint32_t gid) {
        for (BadgeComposeMaterialItem* m : picker->Materials())
            if (m->ItemGID == gid) return m;
        return static_cast<BadgeComposeMaterialItem*>(nullptr);
    };
    picker->OnClickMaterial(material(1));
    // Item 1 is kind 50101 and item 3 is kind 50102. The second click must be refused with the
    // message, leaving the selection at {1}.
    picker->OnClickMaterial(material(3));
    EXPECT_EQ(tips.back(), G::R(BadgeComposeSelectMaterialUI::kTextMixed));
    EXPECT_EQ(*w->Selection(), (std::vector<uint32_t>{1}));
    // The picker closes on confirm, also once the compose window has gone.
    w->Close();
    Frame();
    picker->OnConfirm();
    Frame();
    EXPECT_EQ(Window<BadgeComposeSelectMaterialUI>(), nullptr);

    // With nothing owned three times, the one-key button finds nothing.
    Login();
    BadgeBag({{1, 50101}});
    w = Open<BadgeComposeUI>();
    // Emptied so that the comparison of the whole list below proves exactly one message came from
    // this press.
    tips.clear();
    Press(w->m_btnAdd.get());
    EXPECT_EQ(tips, (std::vector<std::string>{G::R(BadgeComposeUI::kTextNothingToAdd)}));
    EXPECT_TRUE(w->Selection()->empty());
}

TEST_F(BadgeWindowsTest, AFourthPickIsRefusedAndComposingEmptiesEverySlot) {
    BadgeBag({{3, 50102}, {4, 50102}, {5, 50102}, {6, 50102}});
    BadgeComposeUI* w = Open<BadgeComposeUI>();
    ASSERT_NE(w, nullptr);
    BadgeComposeSelectMaterialUI* picker = Open<BadgeComposeSelectMaterialUI>();
    ASSERT_NE(picker, nullptr);
    picker->Init(w->Selection());
    ASSERT_EQ(picker->Materials().size(), 4u);
    tips.clear();
    // All four items are of one kind, so the mixing rule stays out of it: three go in, the fourth
    // meets the limit, and a single message results.
    for (BadgeComposeMaterialItem* m : picker->Materials()) picker->OnClickMaterial(m);
    EXPECT_EQ(tips, (std::vector<std::string>{G::R(BadgeComposeSelectMaterialUI::kTextFull)}));
    EXPECT_EQ(w->Selection()->size(), 3u);
    picker->OnConfirm();
    Frame();
    ASSERT_NE(w->Result(), nullptr);
    // With three materials confirmed, the result slot previews a real badge, so its icon must
    // differ from the placeholder named here. The same name is expected again after composing.
    EXPECT_NE(HeroUi::SpriteName(w->Result()->m_imgIcon.get()), "yx_zb_icon_huizhang");
    Press(w->m_btnCompose.get());
    // No answer from a server is delivered in this test, so the emptying has to come from the
    // press itself.
    EXPECT_TRUE(w->Selection()->empty());
    ASSERT_EQ(w->Slots().size(), 3u);
    for (BadgeComposeMaterialItem* slot : w->Slots()) {
        ASSERT_NE(slot, nullptr);
        // An empty slot is recognised by its icon, so this shows the slots were redrawn and not
        // merely that the list behind them was cleared.
        EXPECT_EQ(HeroUi::SpriteName(slot->m_imgIcon.get()), "hz_jia");
    }
    EXPECT_EQ(HeroUi::SpriteName(w->Result()->m_imgIcon.get()), "yx_zb_icon_huizhang");
    EXPECT_EQ(HeroUi::SpriteName(w->Result()->m_imgQuality.get()), "com_board_daojukuang10");
}

TEST_F(BadgeWindowsTest, TheDecomposePageListsUnlockedBadgesAndSumsTheYield) {
    BadgeBag({{1, 50101, {}, {}, false, 5}, {2, 50101, {}, {}, false, 3}, {3, 50201}, {4, 50201, {}, {}, true}, {5, 50301}, {6, 50101}, {7, 50102},
              {8, 50102}});
    SelectBadgeUI* host = Open<SelectBadgeUI>();
    ASSERT_NE(host, nullptr);
    auto* page = host->CreateWidgetByType<BadGeDecomposePage>(host->transform());
    ASSERT_NE(page, nullptr);
    // Seven unlocked badges: three rows; the locked one is never listed.
    EXPECT_EQ(page->Listed().size(), 7u);
    EXPECT_EQ(page->RowCount(), 3);
    EXPECT_EQ(page->Listed().front()->ItemID(), 50101u);
    // The weakest first within a quality: fight 0, 0, 0, 3, 5 among the blue ones.
    EXPECT_EQ(page->Listed()[3]->ItemGID(), 2u);
    EXPECT_EQ(page->Listed()[4]->ItemGID(), 1u);
    // The counter is read first so that two clicks on one tab can be told apart: the first
    // rebuilds, the second finds the tab already current and must do nothing.
    const int rebuilds = page->Rebuilds();
    page->OnQualityTabClick(4);
    page->OnQualityTabClick(4);
    EXPECT_EQ(page->Rebuilds(), rebuilds + 1);
    // Of the two badges of this quality, 3 and 4, the locked one is left out here as well.
    ASSERT_EQ(page->Listed().size(), 1u);
    EXPECT_EQ(page->Listed()[0]->ItemGID(), 3u);

    page->OnQualityTabClick(3);
    // One-key selection works on the list as filtered by the tab, so it takes the five blue badges
    // and leaves 3 and 5 alone.
    page->OneKeySelect();
    // Five blue badges: five times 1001 x 5 and currency 2 x 100, one line each.
    ASSERT_EQ(page->Yield().size(), 2u);
    EXPECT_EQ(page->Yield()[0].RewardID, 1001);
    // Equal rewards are merged and not listed once per badge: 5 x 5 = 25 of item 1001, and 5 x 100
    // = 500 of currency 2. The item line comes before the currency line.
    EXPECT_EQ(page->Yield()[0].Num, 25);
    EXPECT_EQ(page->Yield()[1].ItemType, 2);
    EXPECT_EQ(page->Yield()[1].Num, 500);
    // One icon per line, copies of the page's reward template in the yield row.
    ASSERT_EQ(page->YieldIcons().size(), 2u);
    for (RewardItemEx* icon : page->YieldIcons()) {
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->gameObject()->name(), "m_itemReward(Clone)");
        EXPECT_EQ(icon->transform()->parent(), page->m_tfRewardGroupItem.get());
    }
}

// A badge notification rebuilds the decompose list, which starts again from the top; a one-key pick
// only marks the rows and leaves the view where it is.
TEST_F(BadgeWindowsTest, TheDecomposeListStartsAgainFromTheTopOnABadgeNotification) {
    // Seven unlocked badges fill three rows, indexes 0 to 2, so the list has a last row to scroll
    // to.
    BadgeBag({{1, 50101}, {2, 50101}, {3, 50101}, {4, 50101}, {5, 50201}, {6, 50201}, {7, 50301}});
    SelectBadgeUI* host = Open<SelectBadgeUI>();
    ASSERT_NE(host, nullptr);
    auto* page = host->CreateWidgetByType<BadGeDecomposePage>(host->transform());
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->m_scrollViewBadGe);
    Engine::LoopListView* view = page->m_scrollViewBadGe->sceneObject()->GetComponent<Engine::LoopListView>();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->ItemTotalCount(), 3);
    // A viewport shorter than one row, and the list resting on its last row.
    view->scrollRect()->viewRect()->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, 10);
    // Moving and then updating makes the view work out its shown rows afresh. With so short a
    // viewport the front index tells the scroll position, and it is asserted before the real check
    // begins.
    view->MovePanelToItemIndex(2);
    view->UpdateListView();
    ASSERT_FALSE(view->ShownItemIndexes().empty());
    ASSERT_EQ(view->ShownItemIndexes().front(), 2);
    page->OneKeySelect();
    view->UpdateListView();
    ASSERT_FALSE(view->ShownItemIndexes().empty());
    EXPECT_EQ(view->ShownItemIndexes().front(), 2);
    // The event is raised directly and the data stays as it was. The row total is 3 before and
    // after, so the return to index 0 comes from the rebuild and not from a shorter list.
    if (auto* e = GameEvent::Get<IBadgeUI>()) e->OnNotifyBadgeData();
    EXPECT_TRUE(page->Picked().empty());
    view->UpdateListView();
    ASSERT_FALSE(view->ShownItemIndexes().empty());
    EXPECT_EQ(view->ShownItemIndexes().front(), 0);
}

TEST_F(BadgeWindowsTest, DecomposeCellsReadTheirMarksFromThePagesPicks) {
    BadgeBag({{1, 50101}, {2, 50101}, {3, 50101}, {4, 50101}, {5, 50201}});
    SelectBadgeUI* host = Open<SelectBadgeUI>();
    ASSERT_NE(host, nullptr);
    auto* page = host->CreateWidgetByType<BadGeDecomposePage>(host->transform());
    ASSERT_NE(page, nullptr);
    // Collects the visible cells, skipping hidden rows and hidden cells. With five badges the
    // second row has one cell unused, and counting that would give six.
    auto shownCells = [page] {
        std::vector<BudgeDecomposeItem*> out;
        for (BadgeDecomposeGroupItem* row : page->Rows())
            if (On(row->gameObject()))
                for (BudgeDecomposeItem* cell : row->Cells())
                    if (On(cell->gameObject())) out.push_back(cell);
        return out;
    };
    std::vector<BudgeDecomposeItem*> cells = shownCells();
    ASSERT_EQ(cells.size(), 5u) << "rows of 3 and 2";
    for (BudgeDecomposeItem* cell : cells) EXPECT_FALSE(cell->Picked());
    // A click marks the cell and picks its badge; a second click takes both back.
    Press(cells[1]->m_btnClick.get());
    EXPECT_TRUE(cells[1]->Picked());
    ASSERT_EQ(page->Picked().size(), 1u);
    // The page's pick and the cell's info must be the same object, not just equal badges.
    EXPECT_EQ(page->Picked()[0], cells[1]->Info());
    EXPECT_FALSE(page->Yield().empty());
    Press(cells[1]->m_btnClick.get());
    EXPECT_FALSE(cells[1]->Picked());
    EXPECT_TRUE(page->Picked().empty());
    // The yield follows the picks in both directions, so taking back the last pick leaves no
    // reward lines.
    EXPECT_TRUE(page->Yield().empty());
    // One key picks every listed badge and the redrawn rows mark every cell.
    Press(page->m_btnOneKeySelect.get());
    EXPECT_EQ(page->Picked().size(), 5u);
    // The cells are collected again because picking redraws the rows, and the earlier list may no
    // longer describe what is shown.
    for (BudgeDecomposeItem* cell : shownCells()) EXPECT_TRUE(cell->Picked());
    // A rebuild empties the picks and the marks with them.
    page->UpdateBadgeList();
    // Five badges were picked and the bag has not changed, so an empty list shows that a rebuild
    // always starts from no picks.
    EXPECT_TRUE(page->Picked().empty());
    for (BudgeDecomposeItem* cell : shownCells()) EXPECT_FALSE(cell->Picked());
}

TEST_F(BadgeWindowsTest, TheRecastWindowCountsDownToTheLuckyRecastAndListsItsCost) {
    struct Case {
        int32_t badge;
        int32_t done;
        bool shown;
        std::string tip;
    };
    // The purple cases fit a cycle of ten. After 5 recasts, 9 - 5 = 4 remain before the lucky one,
    // and after 9 the next is it. 19 is again 9 into the second cycle, so the count must wrap.
    // Blue badge 50101 shows no tip at all.
    const std::vector<Case> cases = {
        {50201, 9, true, "下次重铸必出高级技能"},
        {50201, 5, true, G::R(BadGeRecastUI::kTextLuckyIn, 4)},
        {50201, 19, true, "下次重铸必出高级技能"},
        {50101, 3, false, ""},
    };
    for (const Case& c : cases) {
        // Both quality 3 and quality 4 get the same count, so the blue case hides its tip because
        // of the badge and not for want of a number.
        Deliver(*BadgeNotify(true, {}, {}, {{3, c.done}, {4, c.done}}));
        BadGeRecastUI* w = Open<BadGeRecastUI>();
        ASSERT_NE(w, nullptr);
        w->SetValue(std::make_shared<BadgeParam>(BadgeParam{9, c.badge, {11}, {101}, 0, false, 0}));
        EXPECT_EQ(On(w->m_goTipsBg.get()), c.shown) << c.badge << " " << c.done;
        // The text is compared just for a visible tip, since a hidden one may hold anything.
        if (c.shown) {
            EXPECT_EQ(w->m_textTips->text(), c.tip) << c.done;
        }
        w->Close();
        Frame();
    }
    BadGeRecastUI* w = Open<BadGeRecastUI>();
    w->SetValue(std::make_shared<BadgeParam>(BadgeParam{9, 50201, {11}, {101}, 0, false, 0}));
    // Purple: items first, then currencies up to two lines.
    ASSERT_EQ(w->CostLines().size(), 2u);
    EXPECT_EQ(w->CostLines()[0].RewardID, 1001);
    EXPECT_EQ(w->CostLines()[1].ItemType, 2);
    EXPECT_EQ(w->Schemes().size(), 1u);
    // There is nothing to keep until a recast result is pending, so the button is hidden and the
    // other one reads as a first recast.
    EXPECT_FALSE(On(w->m_btnKeep.get()));
    EXPECT_EQ(w->m_textContinue->text(), G::R(BadGeRecastUI::kTextRecast));
    // Pending schemes: two panels, the keep button, and keep asks for a choice first.
    Deliver(*BadgeNotify(true, {}, {{9, {{101, 201}, {102}}}}));
    // The schemes were delivered for GID 9, the badge this window shows, and it takes them up
    // without another SetValue.
    EXPECT_EQ(w->Schemes().size(), 2u);
    EXPECT_TRUE(On(w->m_btnKeep.get()));
    EXPECT_EQ(w->m_textContinue->text(), G::R(BadGeRecastUI::kTextContinue));
    // Advanced first.
    EXPECT_EQ(w->Schemes()[0]->Skills()[0]->Config()->SkillID, 201);
    tips.clear();
    Press(w->m_btnKeep.get());
    // Two schemes are pending and none is selected, so pressing keep gives the message instead of
    // choosing one by default.
    EXPECT_EQ(tips, (std::vector<std::string>{G::R(BadGeRecastUI::kTextChooseFirst)}));
    Press(w->Schemes()[1]->m_btnSelect.get());
    // The index counts from 0, so the second panel is 1. Selecting it must leave the first panel
    // unmarked.
    EXPECT_EQ(w->SelectIndex(), 1);
    EXPECT_TRUE(On(w->Schemes()[1]->m_goSelect.get()));
    EXPECT_FALSE(On(w->Schemes()[0]->m_goSelect.get()));
}

TEST_F(BadgeWindowsTest, TheSkillPreviewOpensOnNormalSkillsAndSwitchesByGear) {
    BadgeSkillPreviewUI* w = Open<BadgeSkillPreviewUI>();
    ASSERT_NE(w, nullptr);
    // Reads the skill ids from the items on show at the time of the call, so it can be used again
    // after each page change.
    auto ids = [&] {
        std::vector<int32_t> out;
        for (BadgeSkillPreviewItem* item : w->Items()) out.push_back(item->Config()->SkillID);
        return out;
    };
    ASSERT_EQ(w->Tabs().size(), 2u);
    EXPECT_TRUE(w->Tabs()[0]->IsSelected());
    EXPECT_EQ(ids(), (std::vector<int32_t>{101, 102}));
    // Pages are numbered from 1 and match the skill gear, while Tabs() counts from 0. Page 2 is
    // therefore the second tab, with skills 201 and 202.
    w->SetSelectPage(2);
    EXPECT_EQ(ids(), (std::vector<int32_t>{201, 202}));
    EXPECT_FALSE(w->Tabs()[0]->IsSelected());
    // There are two tabs, so page 3 does not exist. The request must be ignored and the high page
    // stay current.
    w->SetSelectPage(3);
    EXPECT_EQ(w->CurPage(), BadgeSkillType::High);
    w->SetSelectPage(1);
    EXPECT_EQ(ids(), (std::vector<int32_t>{101, 102}));
}

}  // namespace
}  // namespace KyvGame::BadgeTest
