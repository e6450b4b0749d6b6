// The badge windows against the stand-in game server: a press sends the request with its fields, and
// the answer, its 4401 and its bag change show in the data and in the window's texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/text/TextConfigMgr.h"
#include "features/badges/BadGeDecomposePage.h"
#include "features/badges/BadGeRecastUI.h"
#include "features/badges/BadgeComposeUI.h"
#include "features/badges/BadgeDataMgr.h"
#include "features/badges/BadgeItem.h"
#include "features/badges/BadgeNetMgr.h"
#include "features/badges/BadgeLoopbackFixture.h"
#include "features/badges/BadgeTestUtil.h"
#include "features/badges/BadgeTipsUI.h"
#include "features/badges/SelectBadgeUI.h"
#include "features/equipment/EquipHooks.h"
#include "features/equipment/equip/EquipDecomposeUI.h"
#include "protocol/schema/Badge.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "testing/gameserver/GameServerStandIn.h"
#include "testing/gameserver/PlayerModel.h"
#include "ui/common/BagSystemUI.h"
#include "ui/common/GetRewardUI.h"
#include "ui/common/RedNoteIcon.h"
#include "ui/common/UIJumpMgr.h"

namespace KyvGame::BadgeTest {
namespace {

using net::netMacros;

// Matches a part of a text, so a label inside a longer or coloured line still counts. An empty
// list gives false.
bool AnyHas(const std::vector<std::string>& texts, const std::string& part) {
    return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.find(part) != std::string::npos; });
}

// Gives the tests a starting bag, typed helpers to open and find windows, and a press that does
// not advance time. Effects that depend on the server are therefore awaited with Until, while
// purely local ones can be checked right after the press.
class BadgeWindowRoadsTest : public BadgeLoopbackFixture {
protected:
    std::vector<std::pair<int32_t, std::vector<int32_t>>> StartBadges() const override {
        // The order matters, because badgeGids follows it: index 0 is the one 50201 badge with
        // skill 101, and 1 to 4 are the 50101 badges without skills. The row, compose and
        // decompose counts below all rest on this set.
        return {{50201, {101}}, {50101, {}}, {50101, {}}, {50101, {}}, {50101, {}}};
    }
    template <class T>
    T* OpenWindow() {
        T* out = nullptr;
        UISys::Mgr()->ShowWindowAsync<T>([&out](T* w) { out = w; }, false, false);
        // The window arrives through the callback, so this waits for it. The result is null if it
        // does not come in time, which is why callers assert on it first.
        Until([&] { return out != nullptr; });
        return out;
    }
    template <class T>
    T* Live() {
        return UiTest::CreatedWindow<T>();
    }
    // The button must be active with all its parents, so a press also proves that the player could
    // reach it. A failed assertion leaves only this helper.
    void Press(Engine::Button* b) {
        ASSERT_TRUE(b && b->sceneObject() && b->sceneObject()->activeInHierarchy());
        b->onClick.Invoke();
    }
    uint32_t Purple() const { return badgeGids[0]; }
};

TEST_F(BadgeWindowRoadsTest, SelectWearsAndTakesOff) {
    SelectBadgeUI* w = OpenWindow<SelectBadgeUI>();
    ASSERT_NE(w, nullptr);
    w->Init(3);
    ASSERT_EQ(w->Rows().size(), 5u);
    // The purple badge heads the list.
    ASSERT_EQ(w->Rows()[0]->Badge()->ItemGID, Purple());
    Press(w->Rows()[0]->m_btnWare.get());
    // The data changes only once the server has answered, so after this wait the request must have
    // been recorded and can be read.
    ASSERT_TRUE(Until([&] { return BadgeDataMgr::Instance().GetBadgeByHeroType(3) != nullptr; }));
    auto req = LastRequest(netMacros::CS_WEAR_HUIZHANG_REQ);
    EXPECT_EQ(req->Body->WearHuiZhangReq()->HeroType, 3);
    EXPECT_EQ(req->Body->WearHuiZhangReq()->ItemGID, Purple());
    // Wearing closed the window; reopened, the top slot shows the badge with its take-off button.
    EXPECT_EQ(Live<SelectBadgeUI>(), nullptr);
    w = OpenWindow<SelectBadgeUI>();
    ASSERT_NE(w, nullptr);
    w->Init(3);
    EXPECT_TRUE(AnyHas(BadgeTexts(w->WearSlot()), "黄金徽章"));
    Press(w->WearSlot()->m_btnUnware.get());
    ASSERT_TRUE(Until([&] { return BadgeDataMgr::Instance().GetBadgeByHeroType(3) == nullptr; }));
    // Taking off names the badge by its GID, the same one that was put on.
    EXPECT_EQ(LastRequest(netMacros::CS_UNWEAR_HUIZHANG_REQ)->Body->UnWearHuiZhangReq()->ItemGID, Purple());
    // The data is cleared before the slot is sure to be redrawn, so the text gets a wait of its
    // own.
    ASSERT_TRUE(Until([&] { return AnyHas(BadgeTexts(w->WearSlot()), G::R(SelectBadgeItem::kTextNoBadge)); }));
    // Back in the list once the bag change has come too.
    ASSERT_TRUE(Until([&] { return w->Rows().size() == 5u; }));
}

// The hero equipment page's badge, made through the wiring, carries the badge red dot of its
// profession at 1.2 times its size: a profession wearing no badge with badges in the bag lights it.
TEST_F(BadgeWindowRoadsTest, TheHeroEquipmentPagesBadgeCarriesItsRedDot) {
    // Any open window will do as owner, because the hook only needs a parent for the badge it
    // makes.
    SelectBadgeUI* host = OpenWindow<SelectBadgeUI>();
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(EquipHooks::ShowBadgeItem);
    EquipHooks::ShowBadgeItem(*host, host->transform(), 3);
    BadgeItem* badge = nullptr;
    // The hook returns nothing, so the new badge is looked for among the host's children by type.
    for (size_t i = 0; i < host->ChildCount() && badge == nullptr; ++i) badge = dynamic_cast<BadgeItem*>(host->ChildAt(i));
    ASSERT_NE(badge, nullptr);
    ASSERT_NE(badge->RedIcon(), nullptr);
    EXPECT_FLOAT_EQ(badge->RedIcon()->transform()->localScale().x, 1.2f);
    // Hero type 3 wears nothing while five badges lie in the bag, which is the case that lights
    // the dot. It may take some frames to be drawn, hence the wait.
    EXPECT_TRUE(Until([&] { return badge->RedIcon()->Drawn(); }));
}

// Follows one recast from the request to the confirmed skills. The window starts with one scheme,
// shows two while a result is pending and falls back to one when the choice is confirmed.
TEST_F(BadgeWindowRoadsTest, RecastThenKeepTheChosenScheme) {
    BadGeRecastUI* w = OpenWindow<BadGeRecastUI>();
    ASSERT_NE(w, nullptr);
    w->SetValue(BadgeDataMgr::Instance().GetBadgeParamByItemGID(Purple()));
    EXPECT_EQ(w->Schemes().size(), 1u);
    Press(w->m_btnContinue.get());
    ASSERT_TRUE(Until([&] { return w->Schemes().size() == 2u; }));
    EXPECT_EQ(LastRequest(netMacros::CS_RECAST_HUIZHANG_REQ)->Body->RecastHuiZhangReq()->ItemGID, Purple());
    EXPECT_TRUE(AnyHas(BadgeTexts(w), G::R(BadGeRecastUI::kTextContinue)));
    EXPECT_TRUE(AnyHas(shownTips, G::R(BadgeNetMgr::kTextRecastDone)));
    // One recast of ten done: eight more before the lucky one.
    EXPECT_TRUE(AnyHas(BadgeTexts(w), G::R(BadGeRecastUI::kTextLuckyIn, 8)));
    // Copied by value now, because confirming removes the recast data it comes from.
    const auto scheme = BadgeDataMgr::Instance().GetBadgeRecastData(Purple())->BadgeParams[0]->SkillIDList;

    // Selecting comes before keeping, since the confirm request carries the index of the chosen
    // scheme, here 0.
    Press(w->Schemes()[0]->m_btnSelect.get());
    Press(w->m_btnKeep.get());
    ASSERT_TRUE(Until([&] { return BadgeDataMgr::Instance().GetBadgeRecastData(Purple()) == nullptr; }));
    EXPECT_EQ(LastRequest(netMacros::CS_RECAST_HUIZHANG_CONFIRM_REQ)->Body->RecastHuiZhangConfirmReq()->Index, 0);
    EXPECT_EQ(w->Schemes().size(), 1u);
    EXPECT_FALSE(w->m_btnKeep->sceneObject()->activeInHierarchy());
    // The end of the recast and the badge's new skills are awaited separately, as they need not
    // show up at the same moment.
    ASSERT_TRUE(Until([&] { return BadgeDataMgr::Instance().GetBadgeParamByItemGID(Purple())->SkillIDList == scheme; }));
}

// The recast window's rule button opens the equipment rule tip with the recast texts, its content at
// the window's rule anchor.
TEST_F(BadgeWindowRoadsTest, TheRecastRuleTipSitsAtTheRuleAnchor) {
    BadGeRecastUI* w = OpenWindow<BadGeRecastUI>();
    ASSERT_NE(w, nullptr);
    w->SetValue(BadgeDataMgr::Instance().GetBadgeParamByItemGID(Purple()));
    ASSERT_TRUE(w->Popup() && w->m_goRule);
    // Moved to an unusual spot, so that a tip left at its default position could not pass the
    // comparison below.
    w->m_goRule->transform()->SetPosition(Engine::Vector3{120.f, -40.f, 0.f});
    Press(w->Popup()->m_btnRule);
    ASSERT_TRUE(Until([&] { return Live<EquipRuleTipsUI>() != nullptr; }));
    EquipRuleTipsUI* tip = Live<EquipRuleTipsUI>();
    // These are dereferenced next, so an unbound one has to stop the test here.
    ASSERT_TRUE(tip->m_rectContent && tip->m_textTitle && tip->m_textContent);
    const Engine::Vector3 at = tip->m_rectContent->position();
    EXPECT_FLOAT_EQ(at.x, 120.f);
    EXPECT_FLOAT_EQ(at.y, -40.f);
    EXPECT_EQ(tip->m_textTitle->text(), G::R(BadGeRecastUI::kTextRecast));
    EXPECT_EQ(tip->m_textContent->text(), G::R(BadGeRecastUI::kTextRuleContent));
}

TEST_F(BadgeWindowRoadsTest, ComposeFillsByOneKeyAndTheBagChangesByTheAnswer) {
    BadgeComposeUI* w = OpenWindow<BadgeComposeUI>();
    ASSERT_NE(w, nullptr);
    Press(w->m_btnAdd.get());
    // One key fills three slots, although four matching badges are in the bag.
    ASSERT_EQ(w->Selection()->size(), 3u);
    Press(w->m_btnCompose.get());
    // The slots empty at once; the bag waits for the server.
    EXPECT_TRUE(w->Selection()->empty());
    EXPECT_EQ(Player()->GetBagItemByItemID(50101)->size(), 4u);
    // The lookup can return null, so it is tested before its size is read. Three of the four
    // badges are used up, which leaves 1.
    ASSERT_TRUE(Until([&] { return Player()->GetBagItemByItemID(50101) && Player()->GetBagItemByItemID(50101)->size() == 1u; }));
    // The request names the material's item ID, not the ID of the result.
    EXPECT_EQ(LastRequest(netMacros::CS_HUIZHANG_ITEM_COMPOSE_REQ)->Body->HuiZhangItemComposeReq()->ItemID, 50101);
    // One badge of this kind was there from the start and composing adds one, which makes 2. It is
    // read without another wait, so it must be in the bag by the time the used ones have left.
    EXPECT_EQ(Player()->GetBagItemByItemID(50201)->size(), 2u);
}

TEST_F(BadgeWindowRoadsTest, DecomposeSendsThePicksAndARefusalKeepsTheList) {
    SelectBadgeUI* host = OpenWindow<SelectBadgeUI>();
    ASSERT_NE(host, nullptr);
    auto* page = host->CreateWidgetByType<BadGeDecomposePage>(host->transform());
    ASSERT_NE(page, nullptr);
    // This tab lists the four 50101 badges and leaves the purple one out.
    page->OnQualityTabClick(3);
    ASSERT_EQ(page->Listed().size(), 4u);
    Press(page->m_btnOneKeySelect.get());
    ASSERT_EQ(page->Picked().size(), 4u);

    // The first attempt is scripted to fail, so the tip is the only sign that the answer has come.
    // List and picks must survive it, because the second press sends them again without a new
    // selection.
    game->Script(netMacros::CS_HUIZHANG_DECOMPOSE_REQ, StandIn::GameServerStandIn::Scripted::Error(21049004));
    Press(page->m_btnEnsureDecompose.get());
    ASSERT_TRUE(Until([&] { return !shownTips.empty(); }));
    EXPECT_EQ(page->Listed().size(), 4u);
    EXPECT_EQ(page->Picked().size(), 4u);

    game->ClearScript(netMacros::CS_HUIZHANG_DECOMPOSE_REQ);
    Press(page->m_btnEnsureDecompose.get());
    ASSERT_TRUE(Until([&] { return page->Listed().empty(); }));
    auto req = LastRequest(netMacros::CS_HUIZHANG_DECOMPOSE_REQ);
    EXPECT_EQ(req->Body->HuiZhangDecomposeReq()->DecomposeCnt, 4);
    // The first pick is index 1, since index 0 is the purple badge that is not on this tab.
    EXPECT_EQ(req->Body->HuiZhangDecomposeReq()->DecomposeGIDList[0], badgeGids[1]);
    EXPECT_TRUE(page->Picked().empty());
    // Four blue yields: 20 potions on top of the 50.
    ASSERT_TRUE(Until([&] { return Player()->GetItemCountByItemId(1001) == 70; }));
}

// The badge tip's decompose and the bag's two decompose buttons open the decompose window through its
// jump on the tab each one names.
TEST_F(BadgeWindowRoadsTest, EachDecomposeButtonOpensTheDecomposeWindowOnItsOwnTab) {
    // The switcher is awaited along with the window, because the window can exist before its tabs
    // are ready and CurTab would then say nothing.
    auto decomposeWindowAfter = [this](const std::function<void()>& press) -> EquipDecomposeUI* {
        press();
        EquipDecomposeUI* w = nullptr;
        Until([&] {
            w = Live<EquipDecomposeUI>();
            return w != nullptr && w->Switcher() != nullptr;
        });
        return w;
    };
    // Waits until the window has really gone. Otherwise the next lookup could find the old one and
    // check its tab instead.
    auto closeIt = [this](EquipDecomposeUI* w) {
        w->Close();
        Until([&] { return Live<EquipDecomposeUI>() == nullptr; });
    };
    BadgeTipsUI* tip = OpenWindow<BadgeTipsUI>();
    ASSERT_NE(tip, nullptr);
    // Both flags are false and nobody wears the badge, so the decompose button is visible, as
    // Press demands.
    tip->InitByBadgeParam(BadgeDataMgr::Instance().GetBadgeParamByItemGID(Purple()), false, false);
    EquipDecomposeUI* w = decomposeWindowAfter([&] { Press(tip->m_btnDecompose.get()); });
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->CurTab(), DecomposeTabType::BadGe) << "from the badge tip";
    closeIt(w);

    BagSystemUI* bag = OpenWindow<BagSystemUI>();
    ASSERT_NE(bag, nullptr);
    // The bag's handlers are called directly through member pointers, so these two cases check the
    // jump and its tab, not whether the buttons are visible.
    const struct {
        const char* button;
        void (BagSystemUI::*press)();
        DecomposeTabType tab;
    } cases[] = {
        {"the bag's badge decompose", &BagSystemUI::OnClickDecomposeBadge, DecomposeTabType::BadGe},
        {"the bag's equipment decompose", &BagSystemUI::OnClickDecomposeEquip, DecomposeTabType::Equip},
    };
    for (const auto& c : cases) {
        w = decomposeWindowAfter([&] { (bag->*c.press)(); });
        ASSERT_NE(w, nullptr) << c.button;
        EXPECT_EQ(w->CurTab(), c.tab) << c.button;
        closeIt(w);
    }
}

// The go-to jump of type 9 opens the decompose window on its equipment tab, whatever parameters its
// way gives after the jump type.
TEST_F(BadgeWindowRoadsTest, TheDecomposeJumpOpensTheEquipmentTabWhateverItsWaySays) {
    // The badge tip uses 1 in this place to ask for the badge tab, so getting the equipment tab
    // for 1 as well as 0 shows that the jump ignores the parameter.
    for (uint32_t p1 : {0u, 1u}) {
        const uint32_t params[] = {9, p1};
        UIJumpMgr::Instance().RunAction(params);
        EquipDecomposeUI* w = nullptr;
        Until([&] {
            w = Live<EquipDecomposeUI>();
            return w != nullptr && w->Switcher() != nullptr;
        });
        ASSERT_NE(w, nullptr) << "way parameter " << p1;
        EXPECT_EQ(w->CurTab(), DecomposeTabType::Equip) << "way parameter " << p1;
        // Closed and awaited before the next round, so that each parameter is judged on a window
        // of its own.
        w->Close();
        Until([&] { return Live<EquipDecomposeUI>() == nullptr; });
    }
}

// Keeps the same badges and helpers but starts the role with a single potion, one short of the
// price of a purple recast.
class BadgeShortRecastTest : public BadgeWindowRoadsTest {
protected:
    uint32_t StartPotions() const override { return 1; }
};

TEST_F(BadgeShortRecastTest, ARecastTheBagCannotPayForSendsNothing) {
    BadGeRecastUI* w = OpenWindow<BadGeRecastUI>();
    ASSERT_NE(w, nullptr);
    // Purple recasts take two potions; the role has one.
    w->SetValue(BadgeDataMgr::Instance().GetBadgeParamByItemGID(Purple()));
    Press(w->m_btnContinue.get());
    // The condition is never true, so this simply uses up its limit of 20 and gives a wrongly sent
    // request time to reach the server before its packets are checked.
    Until([] { return false; }, 20);
    EXPECT_TRUE(game->PacketsOf(netMacros::CS_RECAST_HUIZHANG_REQ).empty());
    EXPECT_EQ(w->Schemes().size(), 1u);
}

}  // namespace
}  // namespace KyvGame::BadgeTest
