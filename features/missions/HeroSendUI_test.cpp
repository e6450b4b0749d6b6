// The earlier dispatch screens: the send window's selection, rewards and send, and the list item's
// countdown bar.
#include "features/missions/HeroSendUI.h"
#include "core/text/TextConfigMgr.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "config/mgr/MissionAchieveConfigMgr.h"
#include "core/util/TimeUtil.h"
#include "features/heroes/data/HeroDataMgr.h"
#include "features/missions/MissionDataMgr.h"
#include "features/missions/MissionTestUtil.h"
#include "protocol/schema/HeroData.h"
#include "protocol/schema/MailMission.h"
#include "ui/common/UICommonCfg.h"
#include "ui/framework/kit/TextEffects.h"
#include "ui/framework/kit/UIUtilImp.h"

namespace KyvGame::MissionTest {
namespace {

// Gives the tests a live send window over a roster of three heroes. The heroes are handed out
// before the window opens, and the tests then select them by the small ids 1, 2 and 3, not by the
// config ids passed to GiveHeroes.
class HeroSendTest : public MissionFixture {
protected:
    void SetUp() override {
        MissionFixture::SetUp();
        GiveHeroes({1001, 1011, 1002});  // qualities 3, 4, 3
        Mgr().ShowWindowAsync<HeroSendUI>(nullptr, false, false);
        // The window is requested asynchronously, so two frames pass before it is looked up. If it
        // is still null, the fatal assertion in SetUp keeps the test body from running on a null
        // pointer.
        Frames(2);
        window = Window<HeroSendUI>();
        ASSERT_NE(window, nullptr);
    }
    HeroSendUI* window = nullptr;
};

TEST_F(HeroSendTest, SelectionIsBoundedAndOnlyAKnownAverageQualityShowsRewards) {
    ResDef::RewardMissionConfig row;
    row.MissionID = 777;
    row.RequiredHeroNum = 2;
    // Only slots 0 and 2 are filled. The average quality 3 expected below has to lead to slot 2,
    // so an index that is off by one would land on an empty slot and show no rewards.
    row.BootyIdList[0] = 6001;
    row.BootyIdList[2] = 6002;
    window->Init(&row);
    EXPECT_FALSE(window->CanSend());
    window->SelectOrCancelHeroSend(1, true);
    window->SelectOrCancelHeroSend(1, true);  // already selected
    EXPECT_EQ(window->Selected(), std::vector<uint32_t>{1});
    window->SelectOrCancelHeroSend(2, true);
    window->SelectOrCancelHeroSend(3, true);  // beyond the maximum
    EXPECT_EQ(window->Selected(), (std::vector<uint32_t>{1, 2}));
    EXPECT_TRUE(window->CanSend());
    // Qualities 3 and 4 average 3: the third booty id's rows.
    EXPECT_EQ(window->GetAvaQuality(), 3);
    EXPECT_FALSE(window->Rewards().empty());
    // Heroes the roster lacks count 0: a complete selection without rewards.
    window->SelectOrCancelHeroSend(1, false);
    window->SelectOrCancelHeroSend(2, false);
    // Ids 98 and 99 are not in the roster, yet they fill both places. CanSend therefore goes by
    // the number selected, while the average quality is (0 + 0) / 2 = 0 and brings no rewards.
    window->SelectOrCancelHeroSend(98, true);
    window->SelectOrCancelHeroSend(99, true);
    EXPECT_TRUE(window->CanSend());
    EXPECT_EQ(window->GetAvaQuality(), 0);
    EXPECT_TRUE(window->Rewards().empty());
    window->OnClickOneSendBtn();
    EXPECT_EQ(Tips(), std::vector<std::string>{TextConfigMgr::Instance().GetText(20490003)});
}

TEST_F(HeroSendTest, AMissionWithoutHeroesSendsEmptyAndOneKeyAddsNothing) {
    ResDef::RewardMissionConfig row;
    row.MissionID = 778;
    row.RequiredHeroNum = 0;
    window->Init(&row);
    EXPECT_TRUE(window->CanSend());
    window->OnClickOneSendBtn();
    EXPECT_TRUE(window->Selected().empty());
    // With nobody required, an empty selection is complete, so the send goes through and the
    // window is gone two frames later.
    window->OnClickSendBtn();
    Frames(2);
    EXPECT_EQ(Window<HeroSendUI>(), nullptr);
}

TEST_F(HeroSendTest, TheListItemsBarIs190WideAtTheStartAnd200OnEachTick) {
    SetServerNow(1700000000);
    auto d = std::make_unique<net::CSRewardMissionNotify>();
    d->FullList = 1;
    d->MissionCnt = 1;
    d->MissionList[0].MissionID = 501;  // 3600 s in the design table
    // Half of the 3600 s has passed at the fixed server time, so Init is expected to draw the bar
    // at 190 * 0.5 = 95.
    d->MissionList[0].StartTime = 1700000000 - 1800;
    MissionDataMgr::Instance().UpdateOfferRewardData(d.get());
    auto* page = window->CreateWidgetByType<OfferRewardPage>(window->transform());
    ASSERT_NE(page, nullptr);
    auto* item = page->CreateWidgetByTemplate<OfferRewardItem>(page->m_itemOfferReward.get(), page->transform());
    ASSERT_NE(item, nullptr);
    item->Init(MissionAchieveConfigMgr::Instance().GetRewardMissionCfg(501));
    EXPECT_EQ(item->UIEffectCount(), 2u) << "the red-point effect under the claim and the send red nodes";
    EXPECT_TRUE(item->TimerRunning());
    EXPECT_FLOAT_EQ(item->SliderWidth(), 190 * 0.5f);
    // The tick takes one second off before it draws: 1799 s are left, and 200 * (1 - 1799 / 3600)
    // is about 100.06. The server clock itself has not moved.
    item->UpdateTime();
    EXPECT_FLOAT_EQ(item->SliderWidth(), 200 * (1 - 1799.0f / 3600));
    EXPECT_TRUE(Shown(item->m_imgGoing.get()));
    EXPECT_FALSE(Shown(item->m_btnSend.get()));
}

TEST_F(HeroSendTest, TheListItemsNameTakesItsQualitysOutlineAndTheRainbowGradientAtSeven) {
    auto* page = window->CreateWidgetByType<OfferRewardPage>(window->transform());
    ASSERT_NE(page, nullptr);
    auto* item = page->CreateWidgetByTemplate<OfferRewardItem>(page->m_itemOfferReward.get(), page->transform());
    ASSERT_NE(item, nullptr);
    ASSERT_NE(item->m_textTaskNameOutline, nullptr);
    // Registered only after the assertions that can leave the test early, so an early return
    // cannot leave the implementation behind for the next test.
    WukGame::DUIUitl::RegistImp(std::make_unique<WukGame::UIUtilImp>());
    ResDef::RewardMissionConfig row;
    row.MissionID = 779;
    row.MissionName = "Patrol";
    // Quality 7 comes first and 4 second on the same item, so the second pass also proves that a
    // reused item drops the gradient. A missing component and a disabled one both count as
    // dropped.
    for (int quality : {7, 4}) {
        SCOPED_TRACE(quality);
        row.HeroQualityMin = static_cast<decltype(row.HeroQualityMin)>(quality);
        item->Init(&row);
        EXPECT_EQ(item->m_textTaskNameOutline->effectColor(),
                  UICommonCfg::ParseColor(UICommonCfg::GetQualityOutlineColorText(quality)));
        const auto* gradient = item->m_textTaskName->sceneObject()->GetComponent<WukGame::GradientColor>();
        EXPECT_EQ(gradient != nullptr && gradient->enabled(), quality == 7);
    }
    WukGame::DUIUitl::Unregist();
}

}  // namespace
}  // namespace KyvGame::MissionTest
