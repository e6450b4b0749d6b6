// The advert reward boxes.

#include <gtest/gtest.h>

#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/services/DJson.h"
#include "net/game/ProtoUtil.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/player/PrivilegeDataMgr.h"
#include "ui/common/ADBoxWindows.h"
#include "ui/common/ItemWidgetTestUtil.h"
#include "ui/common/RewardItem.h"

namespace KyvGame {
namespace {

using ItemWidgetTest::ItemWidgetFixture;
using WidgetTest::TestHeroIcon;
using WidgetTest::TestIcon;

// Fixture for the advert windows. The hooks answer from helpBox and record shown adverts in ads,
// so a test edits the offer, calls InitFrame again and checks what the window shows. No real
// advert module takes part.
class AdBoxTest : public ItemWidgetFixture {
protected:
    // Added in the constructor because gtest runs it before SetUp, so the row is already in the
    // table when the base fixture sets up.
    AdBoxTest() { textRows.push_back({BattleSupplyBoxUI::kCountdownText, 1, "Free in {0}"}); }
    void SetUp() override {
        // Item 501 is the reward used by every list in these tests. Its row also goes in ahead of
        // the base SetUp.
        GoodsRow(501, 3, 1, 0);
        ItemWidgetFixture::SetUp();
        // Paired with Unregist in TearDown, so the JSON implementation is registered only while a
        // test runs.
        WukGame::DJson::RegistImp(std::make_unique<WukGame::JsonImp>());
        Login();
        // The three names cover the cases of the name break: a hyphen inside the name, a hyphen as
        // the first character, and none.
        for (auto [id, name, grading] : {std::tuple<uint32_t, const char*, uint8_t>{1, "Li-Bai", 4}, {2, "-Dash", 3}, {3, "Zed", 7}}) {
            ResDef::HeroBaseConfig& h = heroes[id];
            h.HeroID = id;
            h.Name = name;
            h.Grading = grading;
        }
        CommonUiHooks::heroBaseConfig = [this](uint32_t id) { return Find(heroes, id); };
        helpBox = std::make_shared<net::CSNotifyHelpBoxData>();
        helpBox->Money = 60;
        helpBox->MoneyType = 3;
        helpBox->FreeBooty.AwardItemCnt = 1;
        helpBox->FreeBooty.AwardItem[0].AwardItemType = 1;
        helpBox->FreeBooty.AwardItem[0].AwardItemID = 501;
        helpBox->FreeBooty.AwardItem[0].AwardItemCnt = 2;
        // Reads the member at each call, so a later helpBox.reset() makes the same hook answer
        // that there is no offer.
        AdvertHooks::helpBox = [this] { return helpBox; };
        // Keeps the type and the extra parameter as one text, such as 6 {"Extra":"6"}. The
        // isShowTime argument is not recorded.
        AdvertHooks::showAd = [this](int32_t type, const std::string& extra, bool) { ads.push_back(std::to_string(type) + " " + extra); };
    }
    void TearDown() override {
        // The hooks are static while their lambdas hold this or references to test locals. They
        // have to be dropped before those objects die, or the next test could call into a
        // destroyed fixture.
        AdvertHooks::Reset();
        WukGame::DJson::Unregist();
        ItemWidgetFixture::TearDown();
    }
    // Rewrites the hero list from the front, two of each hero. Entries past HeroCnt keep their old
    // content: after {1, 2, 3} then {1, 2}, hero 3 is still in the third slot and only the count
    // excludes it.
    void Heroes(std::initializer_list<uint32_t> ids) {
        helpBox->HeroCnt = 0;
        for (uint32_t id : ids) {
            helpBox->HeroList[helpBox->HeroCnt].HeroID = id;
            helpBox->HeroList[helpBox->HeroCnt++].HeroNum = 2;
        }
    }
    std::shared_ptr<net::CSNotifyHelpBoxData> helpBox;
    std::vector<std::string> ads;
};

TEST_F(AdBoxTest, ExtraParameterIsTheTypeAsText) { EXPECT_EQ(AdExtraParam(6), R"({"Extra":"6"})"); }

// The same window is filled twice to prove that InitFrame can be repeated. Both layouts share a
// total width of 560: 240 + 320 with three heroes, 280 + 280 with two.
TEST_F(AdBoxTest, HelpBoxPanelsFollowTheHeroCount) {
    HelpBoxUI* w = Mgr().ShowWindow<HelpBoxUI>(false);
    ASSERT_NE(w, nullptr);
    Heroes({1, 2, 3});
    w->InitFrame();
    EXPECT_EQ(w->m_imgFree->rectTransform()->sizeDelta(), Engine::Vector2(240, 230));
    EXPECT_EQ(w->m_imgCost->rectTransform()->sizeDelta(), Engine::Vector2(320, 230));
    ASSERT_EQ(w->Heroes().size(), 3u);
    EXPECT_EQ(w->FreeRewards().size(), 1u);
    EXPECT_EQ(w->m_textCost->text(), "60");
    EXPECT_TRUE(Shown(w->m_btnBuy));
    // A "-" after the first character breaks the name; a leading one does not.
    EXPECT_NE(w->Heroes()[0]->m_textName->text().find("Li\n-Bai"), std::string::npos);
    EXPECT_EQ(w->Heroes()[1]->m_textName->text().find('\n'), std::string::npos);
    EXPECT_EQ(w->Heroes()[0]->m_textNum->text(), "x2");
    // Each entry shows the shared hero icon of its hero, every option off.
    ASSERT_NE(w->Heroes()[0]->m_heroItem, nullptr);
    const TestHeroIcon::Fill& fill = TestIcon(w->Heroes()[0]->m_heroItem).last;
    EXPECT_EQ(fill.heroId, 1u);
    EXPECT_FALSE(fill.big || fill.grading || fill.seven || fill.first || fill.other);
    EXPECT_EQ(fill.skin, 0u);
    Heroes({1, 2});
    // A non-zero IsBuy marks the heroes as already bought, which must hide a buy button that the
    // first pass had shown.
    helpBox->IsBuy = 1;
    w->InitFrame();
    EXPECT_EQ(w->m_imgFree->rectTransform()->sizeDelta(), Engine::Vector2(280, 230));
    EXPECT_EQ(w->m_imgCost->rectTransform()->sizeDelta(), Engine::Vector2(280, 230));
    EXPECT_FALSE(Shown(w->m_btnBuy));
    // Watching drops the offer and plays nothing.
    bool cleared = false;
    AdvertHooks::clearHelpBoxData = [&cleared] { cleared = true; };
    w->m_btnWatch->onClick.Invoke();
    EXPECT_TRUE(cleared);
    EXPECT_TRUE(ads.empty());
    // Without an offer the window closes.
    helpBox.reset();
    w->InitFrame();
    // The lookup waits two frames, so the test does not demand that the window is gone by the time
    // InitFrame returns.
    Frames(2);
    EXPECT_EQ(Mgr().GetWindow<HelpBoxUI>(), nullptr);
}

TEST_F(AdBoxTest, SupplyCountdownTicksToFree) {
    auto gift = std::make_shared<net::CSNotifySupplyGiftData>();
    // FreeTime is a point in time in seconds, not a duration. 3725 seconds ahead is 1 * 3600 + 2 *
    // 60 + 5, hence 01 : 02 : 05.
    gift->FreeTime = static_cast<uint32_t>(kNow + 3725);
    gift->Money = 30;
    gift->MoneyType = 3;
    AdvertHooks::supplyGift = [&gift] { return gift; };
    BattleSupplyBoxUI* w = Mgr().ShowWindow<BattleSupplyBoxUI>(false);
    ASSERT_NE(w, nullptr);
    w->InitFrame();
    EXPECT_EQ(w->m_textTime->text(), "Free in 01 : 02 : 05");
    EXPECT_FALSE(w->IsFree());
    // 61 frames of 1/60 s make about 1.017 s, just past one second, so exactly one tick is due.
    // With 60 frames, float rounding could leave the sum short of it.
    Frames(61, 1.0f / 60);
    EXPECT_EQ(w->m_textTime->text(), "Free in 01 : 02 : 04");
    // A time already past takes the free branch: no countdown text and IsFree set. The price text
    // is still filled in, as the last check shows.
    gift->FreeTime = static_cast<uint32_t>(kNow - 5);
    w->InitFrame();
    EXPECT_EQ(w->m_textTime->text(), "");
    EXPECT_TRUE(w->IsFree());
    EXPECT_EQ(w->m_textCost->text(), "30");
}

// Walks one open window through its states: offer with the privilege button, privilege gained,
// advert requested, advert watched. Each step relies on the one before it.
TEST_F(AdBoxTest, LimitedWelfareFollowsThePrivilegeAndTheWatch) {
    auto offer = std::make_shared<net::CSLimitTimeBootyEntry>();
    offer->Desc = "Limited";
    offer->BootyAwardList.AwardItemCnt = 2;
    // Both entries are the same item, and two widgets are expected, so equal rewards are not
    // merged into one.
    for (int i = 0; i < 2; ++i) {
        offer->BootyAwardList.AwardItem[static_cast<size_t>(i)].AwardItemType = 1;
        offer->BootyAwardList.AwardItem[static_cast<size_t>(i)].AwardItemID = 501;
        offer->BootyAwardList.AwardItem[static_cast<size_t>(i)].AwardItemCnt = 1;
    }
    // Has to be set before ShowWindow. This window gets no separate Init call, and its title and
    // items are checked as soon as it is shown.
    AdvertHooks::getLimitedTimeDataCfg = [&offer] { return offer; };
    ADLimitedWelfareUI* w = Mgr().ShowWindow<ADLimitedWelfareUI>(false);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_textTitle->text(), "Limited");
    EXPECT_EQ(w->Items().size(), 2u);
    EXPECT_TRUE(Shown(w->m_goBtn));
    EXPECT_FALSE(Shown(w->m_goHasBuy));
    // Builds the server's privilege message and hands it straight to the data manager, so no
    // connection is needed.
    auto pkg = ProtoUtil::BuildCSMsg(net::netMacros::CS_CMD_NOTIFY_PRIVILEGE_DATA);
    auto* body = pkg->Body->NotifyPrivilegeData();
    body->PrivilegeList[0].PrivilegeType = ADLimitedWelfareUI::kPassAdPrivilege;
    body->PrivilegeList[0].Val = 1;
    body->PrivilegeCnt = 1;
    PrivilegeDataMgr::Instance().OnNotifyPrivilegeData(CSMsgResult::NoError, pkg.get());
    // Sent after the manager has stored the message, so that a window refreshing on this event
    // reads the new privilege and not the old state.
    GameEvent::Get<IPrivilegeLogic>()->OnPrivilegeDataChange();
    EXPECT_FALSE(Shown(w->m_goBtn));
    EXPECT_TRUE(Shown(w->m_goHasBuy));
    w->m_btnConfirm->onClick.Invoke();
    EXPECT_EQ(ads, (std::vector<std::string>{R"(6 {"Extra":"6"})"}));
    // A watched advert of another type must leave the window open; only kBootyAd, type 6, closes
    // it below.
    GameEvent::Get<IADLogic>()->AdWatchNotify(static_cast<ResDef::AdType>(1));
    Frames(2);
    EXPECT_NE(Mgr().GetWindow<ADLimitedWelfareUI>(), nullptr);
    GameEvent::Get<IADLogic>()->AdWatchNotify(static_cast<ResDef::AdType>(6));
    Frames(2);
    EXPECT_EQ(Mgr().GetWindow<ADLimitedWelfareUI>(), nullptr);
    // The manager is a singleton and outlives the fixture. Without this the ad-free privilege
    // would carry over into later tests.
    PrivilegeDataMgr::Instance().ClearData();
}

TEST_F(AdBoxTest, AdvertBoxShowsTheTypesRewardsAndWatches) {
    auto cfg = std::make_shared<net::CSAdConfigDataEntry>();
    cfg->BootyParam[0] = 0;  // no booty id: nothing to show
    AdvertHooks::getAdCfg = [&cfg](int32_t) { return cfg; };
    ADBoxUI* w = Mgr().ShowWindow<ADBoxUI>(false);
    ASSERT_NE(w, nullptr);
    // Keeps type 2 for the watch button, which is why the click below asks for advert 2.
    w->Init(2);
    EXPECT_TRUE(w->Rewards().empty());
    // Passed directly to RefreshAward, because the config above names no booty and Init therefore
    // leaves the reward list empty.
    net::CSBootyAwardList list;
    list.AwardItemCnt = 1;
    list.AwardItem[0].AwardItemType = 1;
    list.AwardItem[0].AwardItemID = 501;
    list.AwardItem[0].AwardItemCnt = 4;
    w->RefreshAward(&list);
    ASSERT_EQ(w->Rewards().size(), 1u);
    // One click does two things: it requests the advert and closes the window.
    w->m_btnAD->onClick.Invoke();
    EXPECT_EQ(ads, (std::vector<std::string>{R"(2 {"Extra":"2"})"}));
    Frames(2);
    EXPECT_EQ(Mgr().GetWindow<ADBoxUI>(), nullptr);
}

}  // namespace
}  // namespace KyvGame
