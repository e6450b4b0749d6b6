/*
 * Drives the two stamina purchase panels through their widgets and reads labels, buttons, counts
 * and the red dot back. Each test writes player or advert data first and then opens the panel;
 * where data changes under an open detail panel, the test calls its refresh itself. Closing
 * BuyPowerUI stores the server time in LastOpenBuyPowerTime, which decides whether the dot is due,
 * so the tests that open that panel put the stamp back to 0. The detail panel is tested for its
 * count limits and for the repeat of a held button.
 */
#include "features/shop/BuyPowerUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/mgr/ParamConfigMgr.h"
#include "config/schema/Param.h"
#include "engine/Time.h"
#include "core/util/RedNoteMgr.h"
#include "features/shop/ActivityDataMgr.h"
#include "features/shop/AdDataMgr.h"
#include "features/shop/AdvertTestUtil.h"
#include "features/shop/ShopDataMgr.h"
#include "features/shop/ShopNetMgr.h"
#include "features/shop/ShopTestUtil.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"

namespace KyvGame::ShopTest {
namespace {

class BuyPowerUITest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        ShopNetMgr::Instance().Init();
    }
    // Limits and prices come from the parameter table instead of literals, so the expectations
    // follow a change of the configuration.
    static int32_t P(ResDef::FuncIdDef id) { return ParamConfigMgr::Instance().GetIntParam(static_cast<int32_t>(id)); }
    // The stamina advert (type 1) offered three times a day for 60 stamina, `watched` used today.
    static void StaminaAdvert(int32_t watched) {
        // Only the type, the watches used and the reward are set; the daily limit of three comes
        // from the record's defaults. The 60 is what the panel shows as X60.
        AdvertTest::Offer({.type = 1, .watched = watched, .booty = {0, 60, 0}});
    }
    static bool PowerDot() {
        // A node that does not exist counts as no dot.
        auto node = RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedFirstOpenBuyPower);
        return node && node->SelfNote();
    }
};

TEST_F(BuyPowerUITest, TheAdvertPanelCountsTheWatchesAndItsDotShowsOnlyAtTheDaysFirstOpening) {
    StaminaAdvert(1);
    BuyPowerUI* ui = Open<BuyPowerUI>();
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(Shown(ui->m_tfADBuy.get()));
    // Three offered less one watched leaves 2.
    EXPECT_EQ(TextOf(ui->m_textAdLeft.get()), TextConfigMgr::Instance().GetText(BuyPowerUI::kTextLeftTimes, 2));
    EXPECT_EQ(TextOf(ui->m_textAdNum.get()), "X60");
    EXPECT_TRUE(Shown(ui->m_btnAdBuy.get()));
    EXPECT_FALSE(Shown(ui->m_btnAdUsedUp.get()));
    // Never closed before: the advert's dot, on its node.
    EXPECT_TRUE(PowerDot());
    // The dot goes out with the close, not while the panel is up.
    ui->Close();
    Frame();
    EXPECT_FALSE(PowerDot());
    // Again the same day: no dot, though an advert can still be watched.
    SetServerNow(1700000000 + 3600);
    // Only the clock has moved, by 3600 s. The advert still stands at 1 of 3, so the button stays
    // while the dot is gone: the two have separate conditions.
    ui = Open<BuyPowerUI>();
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(Shown(ui->m_btnAdBuy.get()));
    EXPECT_FALSE(PowerDot());
    // Watches used up: the used-up button and its tip.
    StaminaAdvert(3);
    // The panel is still open, so the new advert data has to reach it without a reopening; 3 of 3
    // swaps the buttons.
    EXPECT_FALSE(Shown(ui->m_btnAdBuy.get()));
    ASSERT_TRUE(Shown(ui->m_btnAdUsedUp.get()));
    Press(ui->m_btnAdUsedUp.get());
    EXPECT_EQ(Tips().back(), TextConfigMgr::Instance().GetText(BuyPowerUI::kTextAdUsedUp));
    ui->Close();
    Frame();
    // After the next reset the dot is due again.
    SetServerNow(1700000000 + 86400);
    // 86400 s is a full day, so a daily reset has passed at whatever hour it lies.
    StaminaAdvert(0);
    ui = Open<BuyPowerUI>();
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(PowerDot());
    ui->Close();
    Frame();
    // The stamp lives in the save data and not in the panel; 0 stands for never closed before.
    ClientSaveData::Instance().GetSaveData<ActorSaveData>().LastOpenBuyPowerTime = 0;
}

TEST_F(BuyPowerUITest, PurchasesPastTheLastLadderStepCostTheLastStepsPrice) {
    // The sample ladder of stamina: 50, 100, 200.
    const int32_t daily = P(ResDef::FuncIdDef::DailyBuyStmaNum);
    // The purchases already made pick the ladder step: 0 gives the first price, 50, and 2 the
    // third, 200. Counts 3 and 9 lie past the end and stay on the third.
    struct Case {
        int32_t bought;
        std::string price;
    } cases[] = {{0, "50"}, {2, "200"}, {3, "200"}, {9, "200"}};
    for (const Case& c : cases) {
        Player().DailyBuyStmaCount = c.bought;
        BuyPowerUI* ui = Open<BuyPowerUI>();
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ(TextOf(ui->m_textPrice.get()), c.price) << c.bought;
        // The button follows the daily limit and not the ladder, so a price is still shown when
        // nothing more can be bought.
        EXPECT_EQ(Shown(ui->m_btnDiamondBuy.get()), c.bought < daily) << c.bought;
        ui->Close();
        Frame();
    }
    ClientSaveData::Instance().GetSaveData<ActorSaveData>().LastOpenBuyPowerTime = 0;
}

TEST_F(BuyPowerUITest, DiamondPurchasesLeftAndTheLostStaminaLabel) {
    struct Case {
        int32_t bought, lost;
        bool buy;
        std::string lostText;
    } cases[] = {
        {0, 0, true, TextConfigMgr::Instance().GetText(BuyPowerUI::kTextNoLostStma)},
        {P(ResDef::FuncIdDef::DailyBuyStmaNum) + 2, 3, false, TextConfigMgr::Instance().GetText(BuyPowerUI::kTextLostStma, 3)},
    };
    for (const Case& c : cases) {
        Player().DailyBuyStmaCount = c.bought;
        Player().LeftStmaCount = c.lost;
        BuyPowerUI* ui = Open<BuyPowerUI>();
        ASSERT_NE(ui, nullptr);
        // Below zero after a lapsed privilege: 0 shown and the used-up button.
        const int32_t left = P(ResDef::FuncIdDef::DailyBuyStmaNum) - c.bought;
        // The method returns the plain difference, -2 in the second case where the count is the
        // limit plus 2; the label alone is held at 0.
        EXPECT_EQ(ui->DiamondBuyLeftTime(), left);
        EXPECT_EQ(TextOf(ui->m_textDiamondLeft.get()), TextConfigMgr::Instance().GetText(BuyPowerUI::kTextLeftTimes, std::max(0, left)));
        EXPECT_EQ(Shown(ui->m_btnDiamondBuy.get()), c.buy);
        EXPECT_EQ(Shown(ui->m_btnDiamondUsedUp.get()), !c.buy);
        EXPECT_EQ(TextOf(ui->m_textLostPower.get()), c.lostText);
        EXPECT_EQ(TextOf(ui->m_textDiamondNum.get()), "X" + std::to_string(P(ResDef::FuncIdDef::BuyStmaNum)));
        if (!c.buy) {
            Press(ui->m_btnDiamondUsedUp.get());
            EXPECT_EQ(Tips().back(), TextConfigMgr::Instance().GetText(BuyPowerUI::kTextDiamondUsedUp));
        }
        ui->Close();
        Frame();
        // The server clock runs on with real time.
        const int32_t closed = ClientSaveData::Instance().GetSaveData<ActorSaveData>().LastOpenBuyPowerTime;
        // Closing wrote this stamp. A window of ten seconds replaces an exact match because the
        // clock moves during the test.
        EXPECT_GE(closed, 1700000000);
        EXPECT_LE(closed, 1700000010);
        ClientSaveData::Instance().GetSaveData<ActorSaveData>().LastOpenBuyPowerTime = 0;
    }
}

TEST_F(BuyPowerUITest, TheLostStaminaCountStaysWithinWhatIsLeft) {
    Player().LeftStmaCount = 5;
    // Plenty of diamonds, so the balance cannot be what limits the count.
    Player().Diamond = 100000;
    BuyPowerDetialUI* ui = Open<BuyPowerDetialUI>();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->CurUseCnt(), 1u);
    EXPECT_EQ(ui->MaxUseCnt(), 5u);
    EXPECT_TRUE(ui->MinusGrey());
    // The entries run in order on one panel: 0 and -3 are raised to 1, 9 is cut to the 5 units
    // left, and abc gives a tip and ends at the 5 the entry before it left.
    struct Typed {
        const char* text;
        uint32_t count;
        bool tip;
    } typed[] = {{"0", 1, false}, {"-3", 1, false}, {"3", 3, false}, {"9", 5, false}, {"abc", 5, true}};
    for (const Typed& t : typed) {
        const size_t tips = Tips().size();
        ui->OnEndEdit(t.text);
        EXPECT_EQ(ui->CurUseCnt(), t.count) << t.text;
        // The priced count, the sent count and the field's text must agree after each edit, also
        // when the typed number was cut.
        EXPECT_EQ(ui->CurAllCnt(), t.count) << t.text;
        EXPECT_EQ(ui->m_inputCnt->text(), std::to_string(t.count)) << t.text;
        EXPECT_EQ(Tips().size(), tips + (t.tip ? 1 : 0)) << t.text;
    }
    // Plus at the bound stays there, grey.
    ui->Step(true);
    EXPECT_EQ(ui->CurUseCnt(), 5u);
    EXPECT_TRUE(ui->AddGrey());
    const uint64_t unit = static_cast<uint64_t>(P(ResDef::FuncIdDef::BuyLeftStmaPrice));
    EXPECT_EQ(TextOf(ui->m_textPrice.get()), std::to_string(5 * unit));
    // Fewer lost units left after a purchase: the sent count follows the priced one down.
    Player().LeftStmaCount = 2;
    // The count was written straight into the player data, so the panel has to be told to read it
    // again.
    ui->RefreshDiamond();
    EXPECT_EQ(ui->CurAllCnt(), 2u);
    EXPECT_EQ(ui->CurUseCnt(), 2u);
    EXPECT_EQ(TextOf(ui->m_textPrice.get()), std::to_string(2 * unit));
    // None left: only the used-up button.
    Player().LeftStmaCount = 0;
    ui->RefreshDiamond();
    EXPECT_FALSE(Shown(ui->m_btnDiamondBuy.get()));
    EXPECT_TRUE(Shown(ui->m_btnUsedUp.get()));
    // A held plus repeats on its timer until released.
    ui->LongPressAction(true, true);
    // The timer starts even though no unit is left to add at this point.
    EXPECT_TRUE(ui->TimerRunning());
    ui->LongPressAction(false, true);
    EXPECT_FALSE(ui->TimerRunning());
}

TEST_F(BuyPowerUITest, AHeldPlusRepeatsOnTheUnscaledClock) {
    // Twenty units keep the upper bound out of reach, so the timer alone decides the count.
    Player().LeftStmaCount = 20;
    Player().Diamond = 100000;
    BuyPowerDetialUI* ui = Open<BuyPowerDetialUI>();
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(ui->CurUseCnt(), 1u);
    // A paused game (time scale 0) still repeats: five ticks of 0.2 s in one second.
    Engine::Time::SetTimeScale(0);
    ui->LongPressAction(true, true);
    Frames(60);
    ui->LongPressAction(false, true);
    // The time scale is global and goes back to 1 before the next frames.
    Engine::Time::SetTimeScale(1);
    // From 1, five ticks would give 6; 5 is accepted too because the last tick falls on the edge
    // of the second.
    EXPECT_GE(ui->CurUseCnt(), 5u);
    EXPECT_LE(ui->CurUseCnt(), 6u);
    const uint32_t held = ui->CurUseCnt();
    // Half a second is longer than two intervals of 0.2 s, so a timer that outlived the release
    // would show here.
    Frames(30);
    EXPECT_EQ(ui->CurUseCnt(), held);
}

}  // namespace
}  // namespace KyvGame::ShopTest
