// The novice online-reward window's countdown to the next unlock, and the store review button's
// guards: a second press while a review is under way, a refresh that resets it, the taken reward's
// tip, and a platform with no store prompt.
#include "features/welfare/events/WelfareEventWindows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/services/BaseConfigInfo.h"
#include "core/services/CoreHooks.h"
#include "core/services/DPlatform.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/TimeUtil.h"
#include "core/util/WukPlatform.h"
#include "features/welfare/WelfareTestUtil.h"
#include "features/welfare/core/WelfareDataMgr.h"

namespace KyvGame::WelfareTest {
namespace {

class AndroidPlatform : public WukGame::PlatformImp {
public:
    bool IsAndroidPlatform() override { return true; }
};

class IosPlatform : public WukGame::PlatformImp {
public:
    bool IsIosPlatform() override { return true; }
};

class EventWindowsTest : public WelfareFixture {
protected:
    void SetUp() override {
        WelfareFixture::SetUp();
        E().ResetForTests();
    }
    void TearDown() override {
        WukGame::DPlatform::Unregist();
        WukPlatform::Init();
        E().ResetForTests();
        WelfareFixture::TearDown();
    }
    static WelfareDataMgr& E() { return WelfareDataMgr::Instance(); }
    static void Tasks(const std::vector<std::pair<uint32_t, uint32_t>>& tasks) {
        auto cfg = std::make_unique<net::CSNotifyNoviceRewardActCfg>();
        for (auto [id, time] : tasks) {
            cfg->TaskCfgList[cfg->TaskCfgCnt].ActivityTaskID = id;
            cfg->TaskCfgList[cfg->TaskCfgCnt].Time = time;
            cfg->TaskCfgList[cfg->TaskCfgCnt].BootyList.AwardItemCnt = 1;
            cfg->TaskCfgList[cfg->TaskCfgCnt++].BootyList.AwardItem[0].AwardItemType = 2;
        }
        E().NotifyNoviceRewardActData(*cfg);
    }
    static void Online(uint32_t seconds, uint32_t maxUnlocked) {
        auto data = std::make_unique<net::CSNotifyNoviceRewardActData>();
        data->LastestOnlineTime = seconds;
        data->MaxUnlockTaskID = maxUnlocked;
        E().NotifyNoviceRewardActData(*data);
    }
    static void Review(uint8_t commented, uint8_t taken) {
        auto data = std::make_unique<net::CSStoreCommentGuideDataNotify>();
        data->IsCommented = commented;
        data->IsGetAward = taken;
        E().UpdateStoreCommentData(*data);
    }
    static std::string Countdown(float seconds) {
        return TextConfigMgr::Instance().GetText(NoviceOnlineAwardUI::kTextNextTime,
                                                 TimeUtil::GetFormatTime(seconds, FormatTimeType::DayHourMinSecType, " : "));
    }
    static std::string Text(int32_t id) { return TextConfigMgr::Instance().GetText(id); }
};

TEST_F(EventWindowsTest, TheNoviceCountdownRunsToZeroAndStartsNoTimerWhenDue) {
    Tasks({{1, 60}, {2, 600}, {3, 1800}});
    // 500 s counted by the server, the count 30 s old: task 2 opens in 70 s.
    Online(500, 1);
    SetServerNow(kNow + 30);
    NoviceOnlineAwardUI* ui = ShopFixture::Open<NoviceOnlineAwardUI>();
    ASSERT_NE(ui, nullptr);
    EXPECT_FLOAT_EQ(ui->RecoverTime(), 70.0f);
    EXPECT_TRUE(Shown(ui->m_goTime.get()));
    EXPECT_EQ(TextOf(ui->m_textNextTime.get()), Countdown(70));
    ASSERT_TRUE(ui->TimerRunning());
    // One tick of the 1 s timer.
    ui->UpdateTime();
    EXPECT_FLOAT_EQ(ui->RecoverTime(), 69.0f);
    EXPECT_EQ(TextOf(ui->m_textNextTime.get()), Countdown(69));
    for (int i = 0; i < 80 && ui->TimerRunning(); ++i) ui->UpdateTime();
    EXPECT_FALSE(ui->TimerRunning());
    EXPECT_FLOAT_EQ(ui->RecoverTime(), 0.0f);
    EXPECT_EQ(TextOf(ui->m_textNextTime.get()), Countdown(0)) << "the last text shows zero time";

    // Already due before the server's word: the block stays, no text is written and no timer runs.
    Online(700, 1);
    EXPECT_TRUE(Shown(ui->m_goTime.get()));
    EXPECT_FALSE(ui->TimerRunning());
    EXPECT_EQ(TextOf(ui->m_textNextTime.get()), Countdown(0));
    // Every task unlocked: no countdown at all.
    Online(2000, 3);
    EXPECT_FALSE(Shown(ui->m_goTime.get()));
    EXPECT_FALSE(ui->TimerRunning());
    ui->Close();
    Frame();
}

// An SDK build offers the store review on iOS, and on Android only in the TW release area.
TEST_F(EventWindowsTest, TheStoreReviewIsOfferedOnlyWhereTheBuildsStoreTakesReviews) {
    enum class Os { Other, Android, Ios };
    struct Case {
        bool sdk;
        Os os;
        WukGame::LocalAreaType area;
        bool allowed;
    };
    const Case cases[] = {
        {false, Os::Other, WukGame::LocalAreaType::CN, true},
        {true, Os::Ios, WukGame::LocalAreaType::CN, true},
        {true, Os::Android, WukGame::LocalAreaType::TW, true},
        {true, Os::Android, WukGame::LocalAreaType::CN, false},
        {true, Os::Other, WukGame::LocalAreaType::TW, false},
    };
    const WukGame::LocalAreaType area = WukGame::BaseConfigInfo::LocalAreaType;
    SetActivities({Open(WelfareDataMgr::kStoreCommentActivity)});
    E().UpdateStoreCommentData(net::CSStoreCommentGuideDataNotify{});
    for (const Case& c : cases) {
        if (c.os == Os::Android) WukGame::DPlatform::RegistImp(std::make_unique<AndroidPlatform>());
        if (c.os == Os::Ios) WukGame::DPlatform::RegistImp(std::make_unique<IosPlatform>());
        if (c.os == Os::Other) WukGame::DPlatform::Unregist();
        CoreHooks::IsSDKVersion = [sdk = c.sdk] { return sdk; };
        WukPlatform::Init();
        WukGame::BaseConfigInfo::LocalAreaType = c.area;
        EXPECT_EQ(WelfareDataMgr::StoreReviewPlatformAllowed(), c.allowed) << c.sdk << " " << static_cast<int>(c.os) << " " << static_cast<int>(c.area);
        EXPECT_EQ(E().CheckStoreCommentFuncOpen(), c.allowed);
    }
    CoreHooks::IsSDKVersion = nullptr;
    WukGame::BaseConfigInfo::LocalAreaType = area;
}

TEST_F(EventWindowsTest, TheReviewButtonAsksOnceUntilARefreshAndOnlyWhereAStorePromptExists) {
    ASSERT_EQ(WukGame::DPlatform::GetImp(), nullptr) << "the fixture registers no platform";
    WukGame::DPlatform::RegistImp(std::make_unique<AndroidPlatform>());
    WukPlatform::Init();
    auto cfg = std::make_unique<net::CSStoreCommentGuideConfigNotify>();
    cfg->BootyAwardList.AwardItemCnt = 1;
    cfg->BootyAwardList.AwardItem[0].AwardItemType = 2;
    cfg->BootyAwardList.AwardItem[0].AwardItemCnt = 100;
    E().UpdateStoreCommentCfg(*cfg);
    Review(0, 0);
    StoreReviewsActPage* page = ShopFixture::Open<StoreReviewsActPage>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(TextOf(page->m_textReview.get()), Text(StoreReviewsActPage::kTextGoReview));
    page->OnClickGoToReviewBtn();
    EXPECT_TRUE(page->IsPingLunIng());
    // A second press while the review is under way: still under way, no reward to take.
    page->OnClickGoToReviewBtn();
    EXPECT_TRUE(page->IsPingLunIng());
    EXPECT_TRUE(Tips().empty());
    // Any push meanwhile reads the server's flags again: the prompt may be asked anew.
    Review(0, 0);
    EXPECT_FALSE(page->IsPingLunIng());
    page->OnClickGoToReviewBtn();
    EXPECT_TRUE(page->IsPingLunIng());
    // Reviewed, then taken.
    Review(1, 0);
    EXPECT_EQ(TextOf(page->m_textReview.get()), Text(StoreReviewsActPage::kTextReviewed));
    Review(1, 1);
    page->OnClickGoToReviewBtn();
    ASSERT_FALSE(Tips().empty());
    EXPECT_EQ(Tips().back(), Text(StoreReviewsActPage::kTextTaken));

    // Neither iOS nor Android: nothing is asked and nothing is under way.
    WukGame::DPlatform::Unregist();
    WukPlatform::Init();
    Review(0, 0);
    page->OnClickGoToReviewBtn();
    EXPECT_FALSE(page->IsPingLunIng());
    page->Close();
    Frame();
}

}  // namespace
}  // namespace KyvGame::WelfareTest
