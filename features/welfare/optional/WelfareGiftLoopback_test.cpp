// The optional gift and the lucky wheel over loopback: the login's pushes fill both stores; a
// candidate picked in the choice window reaches the stand-in as a change request and comes back as
// the new buy state; a paid pack pops its reward; a refused change shows its tip and changes
// nothing; the wheel's turn lands on the cell the stand-in answered and its free box is taken.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "features/shop/ActivityDataMgr.h"
#include "features/shop/ShopDataMgr.h"
#include "features/shop/ShopNetMgr.h"
#include "features/welfare/WelfareLoopbackFixture.h"
#include "features/welfare/core/WelfareNetMgr.h"
#include "features/welfare/core/WelfareUIController.h"
#include "features/welfare/gifts/SuperWelfareUI.h"
#include "features/welfare/optional/OptionalGiftDataMgr.h"
#include "features/welfare/optional/OptionalGiftUI.h"
#include "features/welfare/wheel/SuperWelfareWheelDataMgr.h"
#include "features/welfare/wheel/SuperWelfareWheelPage.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "testing/gameserver/GameServerStandIn.h"
#include "testing/gameserver/ShopCharge.h"

namespace KyvGame {
namespace {

using net::netMacros;
using StandIn::GameServerStandIn;

constexpr uint32_t kChoicePack = 601;

class WelfareGiftLoopbackTest : public WelfareTest::WelfareLoopbackTest {
protected:
    void SetUpClient() override {
        WelfareLoopbackTest::SetUpClient();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Pump([] { return SuperWelfareWheelDataMgr::Instance().GetTurnTableData(1) != nullptr; }));
    }
    void PrepareRole(StandIn::PlayerModel& p) override { p.diamond = 100; }
    static bool HasText(Engine::SceneObject* root, const std::string& part) {
        const auto texts = TextsOf(root);
        return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.find(part) != std::string::npos; });
    }
    static OptionalGiftData* ChoicePack() { return OptionalGiftDataMgr::Instance().GetOptionalGiftDataByGiftId(kChoicePack); }
};

TEST_F(WelfareGiftLoopbackTest, AnOptionalGiftIsChosenThenBought) {
    ASSERT_NE(ChoicePack(), nullptr);
    ASSERT_TRUE(ChoicePack()->HasBothRecords());
    EXPECT_EQ(OptionalGiftDataMgr::Instance().OptionalGiftBagIdList().size(), 2u);
    OptionalGiftUI* list = Open<OptionalGiftUI>();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(HasText(list->gameObject(), "英雄自选礼包"));
    list->Rows()[0]->OnClickBuyConfirmBtn();
    EXPECT_EQ(Tips().back(), "请先选择全部奖励");

    // The first slot's add button opens the choice window; the second candidate is picked.
    Press(list->Rows()[0]->Slots()[0]->m_btnAdd.get());
    ASSERT_TRUE(Pump([this] { return Window<OptionalGiftSelectUI>() != nullptr; }));
    OptionalGiftSelectUI* w = Window<OptionalGiftSelectUI>();
    ASSERT_EQ(w->Candidates().size(), 2u);
    w->OnClickCanSelectItem(w->Candidates()[1]);
    ASSERT_TRUE(Pump([] { return ChoicePack()->GetOptBoxData(60110) != nullptr; }));
    auto sent = Received(netMacros::CS_CMD_CHANGE_CUSTOM_BAG_REQ, 0);
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->Body->ChangeCustomBagReq()->BagID, kChoicePack);
    EXPECT_EQ(sent->Body->ChangeCustomBagReq()->ItemBoxID, 60110u);
    EXPECT_EQ(sent->Body->ChangeCustomBagReq()->ItemBoxType, 1);
    EXPECT_EQ(sent->Body->ChangeCustomBagReq()->BootyID, 60112u);
    EXPECT_EQ(ChoicePack()->GetOptBoxData(60110)->ItemID, 60112u);
    EXPECT_TRUE(w->Candidates()[1]->IsSelect);
    EXPECT_EQ(w->Selected(), w->Slots()[0]);

    // A change naming a candidate the box lacks is refused: the tip, and the choice stays.
    const size_t tips = Tips().size();
    WelfareNetMgr::Instance().SendChangeCustomGiftReq(kChoicePack, 60110, 1, 99999);
    ASSERT_TRUE(Pump([&] { return Tips().size() > tips; }));
    EXPECT_EQ(Tips().back(), "请先选择全部奖励");
    EXPECT_EQ(ChoicePack()->GetOptBoxData(60110)->ItemID, 60112u);

    // The second slot, then the paid order as the payment service confirms it.
    w->UpdateCanSelectItem(w->Slots()[1]);
    w->OnClickCanSelectItem(w->Candidates()[0]);
    ASSERT_TRUE(Pump([] { return ChoicePack()->GetOptBoxData(60120) != nullptr; }));
    EXPECT_EQ(TextOf(w->m_textConfirm.get()), "确定");
    const uint32_t diamonds = Model().diamond;
    const uint32_t gold = Model().gold;
    ASSERT_TRUE(StandIn::ConfirmCharge(*game, {Player()->roleid, kChoicePack, 1, "order-601"}));
    ASSERT_TRUE(Pump([] { return ChoicePack()->BuyDataEntry->BuyCnt == 1; }));
    ASSERT_EQ(rewardCounts.size(), 1u);
    EXPECT_EQ(rewardCounts[0], (std::vector<uint32_t>{300, 50, 8000}));
    EXPECT_EQ(Model().diamond, diamonds + 350);
    EXPECT_EQ(Model().gold, gold + 8000);
    ASSERT_TRUE(Pump([&] { return HasText(list->gameObject(), "限购1/2"); }));
}

TEST_F(WelfareGiftLoopbackTest, AWheelTurnLandsOnTheAnsweredCell) {
    SuperWelfareWheelDataMgr& wheel = SuperWelfareWheelDataMgr::Instance();
    EXPECT_EQ(wheel.GetCurTableMaxCellCnt(1), 12u);
    EXPECT_TRUE(wheel.CheckTurnTableDataRedPoint());  // the free box
    WelfareUIController::ShowSuperWelfareUI(static_cast<SuperWelfarePageType>(0));
    ScrollChildPageBase* base = nullptr;
    ASSERT_TRUE(Pump([&] {
        SuperWelfareUI* w = Window<SuperWelfareUI>();
        return w && w->PageMgr() && w->PageMgr()->TryGetChildPage(0, base);
    }));
    auto* page = dynamic_cast<SuperWelfareWheelPage*>(base);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(TextOf(page->m_textLotteryCostNum.get()), "x10");

    // The free box.
    Press(page->m_btnFreeReward.get());
    ASSERT_TRUE(Pump([&] { return wheel.IsGotBoxReward(1, 0); }));
    ASSERT_EQ(rewardCounts.size(), 1u);
    EXPECT_FALSE(wheel.CheckTurnTableDataRedPoint());

    // One turn, animated: the request, the answer's cell, the spin's end on its slot. The client's
    // own diamonds pass the button's check; the server charges.
    ASSERT_EQ(Player()->Diamond, 100u);
    const uint32_t diamonds = Model().diamond;
    Press(page->m_btnLottery.get());
    ASSERT_TRUE(Pump([&] { return page->IsTurning() || rewardCounts.size() > 1; }));
    auto sent = Received(netMacros::CS_CMD_TURNTABLE_TURN_REQ, 0);
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->Body->TurntableTurnReq()->TurnTableType, 1u);
    EXPECT_EQ(sent->Body->TurntableTurnReq()->TurnCnt, 1u);
    ASSERT_TRUE(Pump([&] { return !page->IsTurning() && rewardCounts.size() > 1; }, 2000));
    ASSERT_EQ(wheel.GetCurTableHisHitCellCnt(1), 1u);
    const uint32_t hit = static_cast<uint32_t>(page->CurrentAwardIndex()) + 1;  // cells 1..12 sit in slots 0..11
    EXPECT_TRUE(wheel.IsGotTurnTableReward(1, hit));
    EXPECT_FLOAT_EQ(page->LastAngle(), static_cast<float>((hit - 1) * 30));
    EXPECT_TRUE(page->Cells()[hit - 1]->ShowsTaken());
    EXPECT_EQ(Model().diamond + 10, diamonds + (hit % 3 == 0 ? 10 * hit : 0));
    EXPECT_EQ(TextOf(page->m_textLotteryCostNum.get()), "x20");
    EXPECT_TRUE(HasText(page->gameObject(), "已抽奖1次"));
}

}  // namespace
}  // namespace KyvGame
