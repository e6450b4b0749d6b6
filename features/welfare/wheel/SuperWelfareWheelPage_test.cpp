// The lucky wheel page over pushed data: the box bar's equal segments, the ladder price of the next
// turn, the caption and refusal once every cell is hit, the refresh put off until a spin ends, and
// the spin landing on the answered cell (at once when skipped, from the last landing otherwise).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/text/TextConfigMgr.h"
#include "features/shop/ShopDataMgr.h"
#include "features/shop/ShopTestFakes.h"
#include "features/welfare/WelfareTestUtil.h"
#include "features/welfare/core/WelfareUIController.h"
#include "features/welfare/gifts/SuperWelfareUI.h"
#include "features/welfare/wheel/SuperWelfareWheelDataMgr.h"
#include "features/welfare/wheel/SuperWelfareWheelPage.h"
#include "features/welfare/wheel/WheelTestUtil.h"
#include "protocol/schema/RoleProfile.h"
#include "session/player/PlayerDataHooks.h"
#include "ui/common/CommonDialogs.h"

namespace KyvGame {
namespace {

using namespace WheelTest;

class WheelPageTest : public WelfareTest::WelfareFixture {
protected:
    void SetUp() override {
        WelfareFixture::SetUp();
        Wheel().OnRoleLogout();
        WelfareUIController().RegUIMessage();
        SetActivities({Open(SuperWelfareWheelDataMgr::kActivityType)});
        auto ladder = std::make_unique<net::CSNotifyLadderPriceConfig>();
        for (auto [num, price] : {std::pair{1, 10}, {2, 20}, {3, 40}}) {
            net::CSLadderPriceCfgEntry& e = ladder->List[ladder->Cnt++];
            e.PriceID = 360;
            e.Num = num;
            e.CurrencyType = 3;
            e.CurrencyNum = price;
        }
        ShopDataMgr::Instance().UpdateLadderPriceConfig(ladder.get());
        PushParams(1, 360);
        PushCells(12);
        PushBoxes({0, 5, 10, 20});
    }
    void TearDown() override {
        Wheel().OnRoleLogout();
        WelfareFixture::TearDown();
    }
    static SuperWelfareWheelDataMgr& Wheel() { return SuperWelfareWheelDataMgr::Instance(); }
    SuperWelfareWheelPage* OpenPage() {
        WelfareUIController::ShowSuperWelfareUI(static_cast<SuperWelfarePageType>(0));
        Frame();
        Frame();
        SuperWelfareUI* w = Window<SuperWelfareUI>();
        ScrollChildPageBase* page = nullptr;
        if (w == nullptr || w->PageMgr() == nullptr || !w->PageMgr()->TryGetChildPage(0, page)) return nullptr;
        return dynamic_cast<SuperWelfareWheelPage*>(page);
    }
    static void Answer(uint32_t cell) {
        auto res = std::make_shared<net::CSTurntableTurnRes>();
        res->TurnTableType = 1;
        res->HitCellList.HitCellCnt = 1;
        res->HitCellList.HitCellID[0] = cell;
        res->BootyAwardList.AwardItemCnt = 1;
        res->BootyAwardList.AwardItem[0].AwardItemType = 2;
        res->BootyAwardList.AwardItem[0].AwardItemCnt = 100 * static_cast<int32_t>(cell);
        if (auto* e = GameEvent::Get<IWelfareUI>()) e->SuperWelfareWheelTurntableTurnSucc(res);
    }
    static std::vector<int32_t> Hits(int n) {
        std::vector<int32_t> out;
        for (int i = 1; i <= n; ++i) out.push_back(i);
        return out;
    }
    int PointerDegrees(const SuperWelfareWheelPage& page) {
        return static_cast<int>(std::lround(page.m_tfPoint->localEulerAngles().z)) % 360;
    }
};

TEST_F(WheelPageTest, BoxBarFillsOneEqualSegmentPerBox) {
    SuperWelfareWheelPage* page = OpenPage();
    ASSERT_NE(page, nullptr);
    // The free box has no widget in the row; its red point carries the red-point effect.
    ASSERT_EQ(page->Boxes().size(), 3u);
    EXPECT_TRUE(page->HasFreeRewardRedPoint());
    EXPECT_FALSE(page->Boxes()[0]->HasRedPointEffect()) << "made only once the box can be taken";
    struct Case {
        uint32_t turns;
        float bar;
    };
    for (const Case& c : std::vector<Case>{{0, 0.0f}, {5, 1.0f / 3}, {15, 2.0f / 3 + 1.0f / 3 * 0.5f}, {20, 1.0f}, {25, 1.0f}}) {
        PushTurns(c.turns);
        EXPECT_NEAR(page->m_sliderBoxProgress->value(), c.bar, 1e-5) << c.turns;
    }
    EXPECT_EQ(page->Boxes()[0]->State(), SuperWelfareWheelRewardBoxItem::RewardBoxState::CanGet);
    EXPECT_TRUE(page->Boxes()[0]->HasRedPointEffect());
}

TEST_F(WheelPageTest, NextTurnCostsTheLadderPriceCappedAtItsLastNumber) {
    SuperWelfareWheelPage* page = OpenPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(TextOf(page->m_textLotteryCostNum.get()), "免费");  // no turn data yet
    PushTurns(0);
    struct Case {
        int hits;
        const char* price;
    };
    for (const Case& c : std::vector<Case>{{0, "x10"}, {1, "x20"}, {2, "x40"}, {5, "x40"}}) {
        PushTaken({{1, {}, Hits(c.hits)}});
        EXPECT_EQ(TextOf(page->m_textLotteryCostNum.get()), c.price) << c.hits;
        EXPECT_EQ(page->GetPrice(), static_cast<uint32_t>(std::stoi(std::string(c.price).substr(1))));
    }
    PushParams(0, 360);
    PushTaken({{1, {}, Hits(1)}});
    EXPECT_EQ(TextOf(page->m_textLotteryCostNum.get()), "免费");
}

TEST_F(WheelPageTest, EveryCellHitSwitchesTheCaptionAndRefusesTheTurn) {
    SuperWelfareWheelPage* page = OpenPage();
    ASSERT_NE(page, nullptr);
    PushTurns(12);
    PushTaken({{1, {}, Hits(12)}});
    EXPECT_EQ(TextOf(page->m_textLottery.get()), "已抽完");
    EXPECT_EQ(page->m_textLottery->fontSize(), 40);
    Press(page->m_btnLottery.get());
    EXPECT_EQ(Tips().back(), "奖励已全部抽完");
    // Taken marks follow only the end of a spin (or the page's opening).
    EXPECT_FALSE(page->Cells()[0]->ShowsTaken());
}

TEST_F(WheelPageTest, SkippedSpinLandsAtOnceAndShowsTheReward) {
    SuperWelfareWheelPage* page = OpenPage();
    ASSERT_NE(page, nullptr);
    page->OnToggleSkipAnimChange(true);
    Answer(4);
    EXPECT_FALSE(page->IsTurning());
    EXPECT_EQ(page->CurrentAwardIndex(), 3);
    EXPECT_EQ(PointerDegrees(*page), 360 - 90);
    EXPECT_EQ(rewardCounts.size(), 1u);
    // A cell the wheel lacks: the reward still shows and nothing waits for a spin.
    Answer(99);
    EXPECT_FALSE(page->IsTurning());
    EXPECT_EQ(rewardCounts.size(), 2u);
}

TEST_F(WheelPageTest, AnimatedSpinEndsOnTheAnsweredCellAndRunsThePutOffRefresh) {
    SuperWelfareWheelPage* page = OpenPage();
    ASSERT_NE(page, nullptr);
    PushTurns(0);
    Answer(6);
    ASSERT_TRUE(page->IsTurning());
    // While spinning, the turn count and price wait; the button refuses.
    PushTurns(1);
    PushTaken({{1, {}, {6}}});
    EXPECT_EQ(TextOf(page->m_textLotteryCostNum.get()), "x10");
    Press(page->m_btnLottery.get());
    EXPECT_EQ(Tips().back(), "转盘转动中");
    EXPECT_TRUE(rewardCounts.empty());
    for (int i = 0; i < 400 && page->IsTurning(); ++i) Frame(0.05f);
    ASSERT_FALSE(page->IsTurning());
    // The last step's turn ends on the landing slot too.
    for (int i = 0; i < 4; ++i) Frame(0.05f);
    EXPECT_EQ(PointerDegrees(*page), 360 - 150);
    EXPECT_FLOAT_EQ(page->LastAngle(), 150.0f);
    EXPECT_EQ(rewardCounts.size(), 1u);
    EXPECT_EQ(TextOf(page->m_textLotteryCostNum.get()), "x20");
    EXPECT_TRUE(page->Cells()[5]->ShowsTaken());
}

// A turn whose answer never comes holds the configuration back, while the boxes keep following the
// turn data on the configuration they were drawn from, also after the server has replaced it.
TEST_F(WheelPageTest, ATurnLeftUnansweredKeepsTheBoxesRefreshingOnTheConfigurationTheyShow) {
    PushParams(0, 360);
    SuperWelfareWheelPage* page = OpenPage();
    ASSERT_NE(page, nullptr);
    PushTurns(0);
    Press(page->m_btnLottery.get());
    ASSERT_FALSE(page->IsTurning());
    PushBoxes({0, 3, 30});
    ASSERT_EQ(page->Boxes().size(), 3u);
    PushTurns(6);
    EXPECT_EQ(page->Boxes()[0]->State(), SuperWelfareWheelRewardBoxItem::RewardBoxState::CanGet) << "the box of 5 turns";
    EXPECT_EQ(page->Boxes()[1]->State(), SuperWelfareWheelRewardBoxItem::RewardBoxState::CanNotGet) << "the box of 10 turns";
    EXPECT_EQ(TextOf(page->m_textHaveLotteryNum.get()), TextConfigMgr::Instance().GetText(WheelText::kTurnsMade, 6));
}

// A cell the wheel lacks with the animation on: no spin is started that could never end; the reward
// shows and the refresh runs at once.
TEST_F(WheelPageTest, AnUnknownCellWithTheAnimationOnLandsAtOnce) {
    SuperWelfareWheelPage* page = OpenPage();
    ASSERT_NE(page, nullptr);
    page->OnToggleSkipAnimChange(false);
    PushTurns(0);
    Answer(99);
    EXPECT_FALSE(page->IsTurning());
    EXPECT_EQ(rewardCounts.size(), 1u);
    PushTaken({{1, {}, {6}}});
    EXPECT_EQ(TextOf(page->m_textLotteryCostNum.get()), "x20");
}

// A wheel holding a hero with the hero bag full: the dialog offers to make room and sends nothing.
TEST_F(WheelPageTest, AFullHeroBagOpensTheMakeRoomDialogInsteadOfTurning) {
    auto cells = std::make_unique<net::CSNotifyTurnTableCellCfg>();
    for (uint32_t id = 1; id <= 12; ++id) {
        net::CSTurnTableCellEntry& e = cells->TurnTableCellList[cells->CellCnt++];
        e.TurnTableType = 1;
        e.CellID = id;
        e.BootyList.AwardItemCnt = 1;
        e.BootyList.AwardItem[0].AwardItemType = id == 7 ? 5 : 2;  // one hero
        e.BootyList.AwardItem[0].AwardItemCnt = 1;
    }
    Wheel().HandTurnTableCellList(*cells);
    const auto bagSize = PlayerDataHooks::HeroBagSize;
    const auto heroCount = PlayerDataHooks::HeroCount;
    PlayerDataHooks::HeroBagSize = [] { return 10; };
    PlayerDataHooks::HeroCount = [] { return 10; };
    std::shared_ptr<CommonButtonTipUIParam> ask;
    GameEvent::AddListener(ICommUI_Event::ShowCommonButtonTipUI(),
                           EventListener::Callable(this, [&ask](const std::shared_ptr<CommonButtonTipUIParam>& p) { ask = p; }));
    ShopTest::SentPackets sent;
    ASSERT_TRUE(sent.Install());
    SuperWelfareWheelPage* page = OpenPage();
    ASSERT_NE(page, nullptr);
    Press(page->m_btnLottery.get());
    EXPECT_EQ(sent.Count(net::netMacros::CS_CMD_TURNTABLE_TURN_REQ), 0u);
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->Content, TextConfigMgr::Instance().GetText(WheelText::kBagFullContent));
    EXPECT_EQ(ask->Title, TextConfigMgr::Instance().GetText(WheelText::kBagFullTitle));
    ASSERT_TRUE(ask->BtnAction[0]);
    ask->BtnAction[0]();
    Frame();
    EXPECT_EQ(Window<SuperWelfareUI>(), nullptr);
    PlayerDataHooks::HeroBagSize = bagSize;
    PlayerDataHooks::HeroCount = heroCount;
    sent.Uninstall();
}

}  // namespace
}  // namespace KyvGame
