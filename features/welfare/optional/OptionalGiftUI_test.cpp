// The optional gift windows over pushed packs: rows shown only with both records, price, buy count,
// fixed reward and slots, the buy button's refusals in order, and the choice window's first slot,
// candidates, chosen marks and confirm button.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/testing/UiFixture.h"
#include "features/welfare/WelfareTestUtil.h"
#include "features/welfare/optional/OptionalGiftDataMgr.h"
#include "features/welfare/optional/OptionalGiftTestUtil.h"
#include "features/welfare/optional/OptionalGiftUI.h"

namespace KyvGame {
namespace {

using namespace OptionalGiftTest;

class OptionalGiftUITest : public WelfareTest::WelfareFixture {
protected:
    void SetUp() override {
        WelfareFixture::SetUp();
        Packs().OnRoleLogout();
        SetActivities({Open(OptionalGiftDataMgr::kActivityType)});
        // Pack 7: two choice slots; pack 8: sold out, no choice slot; pack 9: buy state only.
        Packs().UpdateOptionalCfg(*Config(Pack(7, 2, {{70, {{71, 300}}}, {72, {{721, 5}, {722, 6}, {723, 0}}}, {73, {{731, 9}}}}),
                                          Pack(8, 1, {{80, {{81, 50}}}})));
        Packs().UpdateOptionalData(*Buys(Buy(7, 0, {{72, 722}}, 71), Buy(8, 1, {}, 0), Buy(9, 0, {}, 0)));
    }
    void TearDown() override {
        Packs().OnRoleLogout();
        WelfareFixture::TearDown();
    }
    static OptionalGiftDataMgr& Packs() { return OptionalGiftDataMgr::Instance(); }
    bool Has(const std::vector<std::string>& texts, const std::string& t) { return std::find(texts.begin(), texts.end(), t) != texts.end(); }
    std::string LastTip() {
        const std::vector<std::string> tips = Tips();
        return tips.empty() ? std::string() : tips.back();
    }
};

TEST_F(OptionalGiftUITest, RowsShowPacksWithBothRecords) {
    OptionalGiftUI* w = ShopFixture::Open<OptionalGiftUI>();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->Rows().size(), 3u);
    const OptionalGiftRewarItem* open = w->Rows()[0];
    const OptionalGiftRewarItem* sold = w->Rows()[1];
    EXPECT_TRUE(open->Visible());
    EXPECT_FALSE(w->Rows()[2]->Visible());
    EXPECT_EQ(TextOf(open->m_textBuyCount.get()), "限购0/2");
    EXPECT_EQ(TextOf(open->m_textCoinNum.get()), "￥30");
    ASSERT_EQ(open->Slots().size(), 2u);
    EXPECT_TRUE(Shown(open->m_itemFixedReward.get()));
    // Slot 72 holds a choice: change button and icon; slot 73 only the add button.
    EXPECT_TRUE(Shown(open->Slots()[0]->m_btnChange.get()));
    EXPECT_TRUE(Shown(open->Slots()[0]->m_itemReward.get()));
    EXPECT_FALSE(Shown(open->Slots()[1]->m_btnChange.get()));
    EXPECT_FALSE(Shown(open->Slots()[1]->m_itemReward.get()));
    // Sold out: the mark, no buy button, no count; no fixed reward (FixBoxCnt 0).
    EXPECT_TRUE(Shown(sold->m_imgGetFlag.get()));
    EXPECT_FALSE(Shown(sold->m_btnBuyConfirm.get()));
    EXPECT_FALSE(Shown(sold->m_textBuyCount.get()));
    EXPECT_FALSE(Shown(sold->m_itemFixedReward.get()));
    const std::vector<std::string> texts = Engine::Testing::UiFixture::VisibleTexts(w->gameObject());
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& t) { return t.find("Pack 7") != std::string::npos; }));
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& t) { return t.find("剩余时间") != std::string::npos; }));
}

TEST_F(OptionalGiftUITest, BuyButtonRefusesInOrder) {
    OptionalGiftUI* w = ShopFixture::Open<OptionalGiftUI>();
    ASSERT_NE(w, nullptr);
    w->Rows()[0]->OnClickBuyConfirmBtn();
    EXPECT_EQ(LastTip(), "请先选择全部奖励");
    w->Rows()[1]->OnClickBuyConfirmBtn();
    EXPECT_EQ(LastTip(), "已达购买上限");
    SetActivities({});
    w->Rows()[1]->OnClickBuyConfirmBtn();
    EXPECT_EQ(LastTip(), "活动未开启");
}

TEST_F(OptionalGiftUITest, ChoiceWindowOpensOnTheFirstSlotAndConfirmMovesToAnEmptyOne) {
    OptionalGiftUI* list = ShopFixture::Open<OptionalGiftUI>();
    ASSERT_NE(list, nullptr);
    // The second slot's add button opens the window on the whole pack.
    Press(list->Rows()[0]->Slots()[1]->m_btnAdd.get());
    Frame();
    OptionalGiftSelectUI* w = Window<OptionalGiftSelectUI>();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->Slots().size(), 2u);
    EXPECT_EQ(w->Selected(), w->Slots()[0]);
    ASSERT_EQ(w->Candidates().size(), 3u);
    EXPECT_FALSE(w->Candidates()[0]->IsSelect);
    EXPECT_TRUE(w->Candidates()[1]->IsSelect);
    // A candidate without an award shows no icon.
    EXPECT_FALSE(Shown(w->Candidates()[2]->m_itemReward.get()));
    EXPECT_FALSE(w->IsAllSelect());
    EXPECT_EQ(TextOf(w->m_textConfirm.get()), "下一个");
    Press(w->m_btnConfirm.get());
    EXPECT_EQ(w->Selected(), w->Slots()[1]);
    EXPECT_EQ(w->Candidates().size(), 1u);
    // The new buy state arrives: every slot chosen, the selection stays, confirm closes.
    Packs().UpdateOptionalData(*Buys(Buy(7, 0, {{72, 721}, {73, 731}}, 71)));
    EXPECT_EQ(w->Selected(), w->Slots()[1]);
    EXPECT_TRUE(w->Candidates()[0]->IsSelect);
    EXPECT_EQ(TextOf(w->m_textConfirm.get()), "确定");
    Press(w->m_btnConfirm.get());
    Frame();
    EXPECT_EQ(Window<OptionalGiftSelectUI>(), nullptr);
}

TEST_F(OptionalGiftUITest, NoEndTimeLeavesTheCountdownEmpty) {
    SetActivities({{OptionalGiftDataMgr::kActivityType, static_cast<uint32_t>(kNow - 10), 0}});
    OptionalGiftUI* w = ShopFixture::Open<OptionalGiftUI>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(TextOf(w->m_textActivityTime.get()), "");
}

}  // namespace
}  // namespace KyvGame
