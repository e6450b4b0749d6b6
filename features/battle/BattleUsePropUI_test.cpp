// The props panel lists the battle consumables; a tap goes to the quick buy, to the no-uses-left
// question or to the use confirmation, as the bag and the battle's use limit say.

#include <gtest/gtest.h>

#include <tuple>

#include "battle_client/session/BattleSys.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/Text.h"
#include "features/battle/BattleMainUI.h"
#include "features/battle/BattleScreensTestUtil.h"
#include "features/battle/BattleUsePropUI.h"
#include "ui/common/ButtonConfirmUIMgr.h"
#include "ui/common/CommonShortcutUI.h"
#include "ui/common/RewardItem.h"

namespace KyvGame::BattleScreensTest {
namespace {

// Records quick-buy and question events, so a test can tell where a tap went. Panel builds the
// chain the item needs: a sample battle with a use limit, the HUD, and the panel under it.
class BattlePropsTest : public BattleScreensFixture {
protected:
    void SetUp() override {
        BattleScreensFixture::SetUp();
        GameEvent::AddListener(ICommUI_Event::ShowCommonQuickBuyUI(),
                               EventListener::Callable(this, [this](ResDef::GoodsTypeDefine type, uint32_t item, uint32_t share) {
                                   // The goods type is stored as a plain number, so the whole
                                   // record compares as one tuple.
                                   quickBuys.emplace_back(static_cast<int32_t>(type), item, share);
                               }));
        GameEvent::AddListener(ICommUI_Event::ShowTipTitleConfirmUI(),
                               EventListener::Callable(this, [this](const std::shared_ptr<ButtonTipTitleConfirmUIParam>& p) { confirms.push_back(p); }));
    }
    // The limit is given for prop 9 with maxUses as its maximum. Null means that the battle or the
    // HUD did not start, so tests assert on the result. The two frames let the list make its
    // items.
    BattleUsePropUI* Panel(int32_t maxUses) {
        if (!StartSampleBattle(10101, {{9, maxUses, 1}})) return nullptr;
        WidgetsHost();
        BattleMainUI* hud = Window<BattleMainUI>();
        if (hud == nullptr) return nullptr;
        BattleUsePropUI* panel = hud->CreateWidgetByType<BattleUsePropUI>(hud->transform(), true);
        Frames(2);
        return panel;
    }
    // Shows the HUD and runs a frame, after which Panel can find its window.
    void WidgetsHost() {
        GameEvent::Get<IBattleUI>()->ShowBattleMainUI();
        Frame();
    }
    std::vector<std::tuple<int32_t, uint32_t, uint32_t>> quickBuys;
    std::vector<std::shared_ptr<ButtonTipTitleConfirmUIParam>> confirms;
};

// Covers the four pairs of bag and limit. A maximum of 0 stands for a spent limit without any use:
// 0 used is not below 0, so no use is left.
TEST_F(BattlePropsTest, ATapGoesWhereTheBagAndTheUseLimitSay) {
    struct Case {
        const char* name;
        int32_t maxUses, bag;
        bool quickBuy, question, confirmation;
    };
    const std::vector<Case> cases = {
        {"empty bag, uses left", 3, 0, true, false, false},
        {"empty bag, no use left", 0, 0, false, true, false},
        {"in the bag, no use left", 0, 1, false, false, true},
        {"in the bag, uses left", 3, 1, false, false, true},
    };
    for (const Case& c : cases) {
        quickBuys.clear();
        confirms.clear();
        BattleUsePropUI* panel = Panel(c.maxUses);
        ASSERT_NE(panel, nullptr) << c.name;
        ASSERT_EQ(panel->Props().size(), 1u) << c.name;
        BattlePropItem* item = panel->ItemAt(0);
        ASSERT_NE(item, nullptr) << c.name;
        EXPECT_EQ(item->PropId(), 9) << c.name;
        // The bag count is passed straight in, so the player's real bag need not match the case.
        item->OnClick(c.bag);
        // The confirmation opens through asynchronous window calls, so some frames must pass
        // before the checks.
        Frames(20);
        EXPECT_EQ(!quickBuys.empty(), c.quickBuy) << c.name;
        if (c.quickBuy) {
            // Goods type 4, item 3901, and share id 0 because there is no share entry for the
            // prop.
            EXPECT_EQ(quickBuys[0], std::make_tuple(4, 3901u, 0u)) << c.name;
        }
        ASSERT_EQ(!confirms.empty(), c.question) << c.name;
        if (c.question) {
            // Action 1 is the buy button as OnClick set it; running it must lead to the same quick
            // buy as the direct route.
            confirms[0]->m_arrBtnAction[1]();
            EXPECT_EQ(quickBuys.size(), 1u) << c.name << ": the question's buy button opens the quick buy";
        }
        EXPECT_EQ(Window<CommonShortcutUI>() != nullptr, c.confirmation) << c.name;
        // A confirmation left open would make the next case's tap do nothing and would pass for
        // that case's own window.
        Mgr().CloseWindow<CommonShortcutUI>();
        Frame();
    }
}

TEST_F(BattlePropsTest, FreeCopiesShowTheirCountAndANoticeForAnotherItemChangesNothing) {
    BattleUsePropUI* panel = Panel(3);
    ASSERT_NE(panel, nullptr);
    BattlePropItem* item = panel->ItemAt(0);
    ASSERT_NE(item, nullptr);
    BattleCore::BattleDropItemData other;
    // The listed consumable is item 3901, so a notice for 4002 must leave its free count at 0.
    other.itemId = 4002;
    other.itemCnt = 2;
    item->OnShowAddPropUI(&other);
    EXPECT_EQ(item->FreeCount(), 0);
    item->SetBattleHaveFreeProp(2);
    EXPECT_EQ(item->FreeCount(), 2);
    EXPECT_FALSE(Shown(item->m_imgAdd));
    // Free copies skip the bag and the limit: the confirmation opens.
    item->OnClick(0);
    Frames(20);
    EXPECT_TRUE(quickBuys.empty());
    EXPECT_NE(Window<CommonShortcutUI>(), nullptr);
}

// The start distances stay 0, because OnCreate sets the end distances alone.
TEST_F(BattlePropsTest, TheListMakesItemsWellPastItsFarEndAndKeepsThemALittleFarther) {
    BattleUsePropUI* panel = Panel(3);
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->ListView(), nullptr);
    const Engine::LoopListViewInitParam& params = panel->ListView()->InitParam();
    EXPECT_FLOAT_EQ(params.createDistanceEnd, 645);
    EXPECT_FLOAT_EQ(params.recycleDistanceEnd, 695);
    EXPECT_FLOAT_EQ(params.createDistanceStart, 0);
    EXPECT_FLOAT_EQ(params.recycleDistanceStart, 0);
}

// Comparing x and w is enough to tell the two arrow positions apart: a half turn about Y has w at
// 0, while the unfolded angles of one degree give a w close to 1.
TEST_F(BattlePropsTest, FoldingTwiceRestoresTheUnfoldedArrow) {
    BattleUsePropUI* panel = Panel(3);
    ASSERT_NE(panel, nullptr);
    panel->OnClickCloseBtn();
    EXPECT_TRUE(panel->IsClose());
    panel->OnClickCloseBtn();
    EXPECT_FALSE(panel->IsClose());
    const Engine::Quaternion q = panel->m_imgBtnBg->transform()->localRotation();
    const Engine::Quaternion unfolded = Engine::Quaternion::Euler({1, 1, 1});
    EXPECT_FLOAT_EQ(q.x, unfolded.x);
    EXPECT_FLOAT_EQ(q.w, unfolded.w);
}

}  // namespace
}  // namespace KyvGame::BattleScreensTest
