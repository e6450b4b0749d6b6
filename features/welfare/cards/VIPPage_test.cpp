// The VIP page in the super-welfare hub: the visible levels and the strip's shift to the selected
// group of four, the progress to the next level and at the top, the privilege marks against the
// level below, the bought gift's caption, and the free gift's local refusal.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "engine/ui/RectTransform.h"
#include "features/shop/ShopTestFakes.h"
#include "features/shop/VIPDataMgr.h"
#include "features/welfare/WelfareTestUtil.h"
#include "features/welfare/cards/VIPPage.h"
#include "features/welfare/core/WelfareHubUI.h"
#include "features/welfare/core/WelfareUIController.h"
#include "platform/CrashReport.h"
#include "protocol/schema/VipOnlineMobileBind.h"

namespace KyvGame {
namespace {

// One configured level. By default it is visible from the first day, since a day limit of 0 always
// passes, and its score limit of 100000 lies above every score used here, so a test that hides a
// level must raise showDay.
struct Level {
    uint32_t lv;
    uint32_t needScore;
    uint32_t showDay = 0;
    uint32_t showScore = 100000;
    // Pairs of privilege type and value, copied in order, so the page's lines can be checked by
    // index.
    std::vector<std::pair<uint8_t, float>> privileges = {};
    uint32_t showItem = 1001;
    uint32_t currency = 2;
};

// Keeps the crash reports the page sends.
class ReportSink : public WukGame::ICrashReport {
public:
    void Init(const std::string&, bool, const std::string&, const std::string&) override {}
    void SetUserID(const std::string&) override {}
    // The stack trace is dropped, which leaves only the stable title and message to compare.
    void ReportException(const std::string& e, const std::string& m, const std::string&) override { reports.emplace_back(e, m); }
    void AddSceneData(const std::string&, const std::string&) override {}
    std::vector<std::pair<std::string, std::string>> reports;
};

// VIPDataMgr is one instance shared by all tests, so the fixture logs the role out on both sides
// of each test to keep levels and scores from carrying over.
class VIPPageTest : public WelfareTest::WelfareFixture {
protected:
    void SetUp() override {
        WelfareFixture::SetUp();
        VIPDataMgr::Instance().OnRoleLogout();
        SetActivities({Open(44)});
        // A role 100 seconds old has crossed one midnight at most, so a level with a day limit of
        // 3 cannot become visible by age.
        Player().CreateTime = static_cast<uint32_t>(kNow - 100);
    }
    void TearDown() override {
        VIPDataMgr::Instance().OnRoleLogout();
        WelfareFixture::TearDown();
    }
    // Publishes the levels, each with a gift of its own. It can be called again while the page is
    // open to change the configuration under it. The counts are not checked here, so the levels
    // and privileges must fit the message's lists.
    static void Cfg(const std::vector<Level>& levels) {
        auto cfg = std::make_unique<net::CSNotifyVipCfg>();
        for (const Level& l : levels) {
            net::CSVipLevelCfgEntry& e = cfg->LevelCfgList[cfg->LevelCfgCnt++];
            e.VipLevel = l.lv;
            e.NeedScore = l.needScore;
            e.ShowCreatDayLimit = l.showDay;
            e.ShowChargeRmbLimit = l.showScore;
            e.ShowItemID = l.showItem;
            e.PrivilegeCnt = static_cast<int32_t>(l.privileges.size());
            for (size_t i = 0; i < l.privileges.size(); ++i) {
                e.PrivilegeList[i].PrivilegeType = l.privileges[i].first;
                e.PrivilegeList[i].Val = l.privileges[i].second;
            }
            net::CSVipGiftCfgEntry& g = cfg->GiftCfgList[cfg->GiftCfgCnt++];
            // Gift ids follow the level, so gift 108 in a bought list means the gift of level 8.
            g.GiftID = 100 + l.lv;
            g.VipLevel = l.lv;
            g.CurrencyType = l.currency;
            g.OriginalPrice = 300;
            g.CurrencyCnt = 120;
            // Only the count is set; the two entries keep their default contents, which is enough
            // for counting reward items.
            g.BootyList.AwardItemCnt = 2;
        }
        VIPDataMgr::Instance().UpdateVipCfg(*cfg);
    }
    // Publishes the player's state. With the page already open this alone makes it redraw, so
    // texts can be checked right after the call. The bought list holds gift ids, not levels.
    static void Data(uint32_t level, uint32_t score, bool gotDaily, const std::vector<uint32_t>& bought = {}) {
        auto d = std::make_unique<net::CSNotifyVipData>();
        d->VipLevel = level;
        d->VipScore = score;
        d->IsRecvDaily = gotDaily ? 1 : 0;
        for (uint32_t id : bought) d->GiftList[d->GiftCnt++] = id;
        VIPDataMgr::Instance().UpdateVipData(*d);
    }
    // Opens the hub the way the game does and searches its children for the page. It returns null
    // when the tab or page is absent, so each caller asserts on the result before using it.
    VIPPage* OpenPage() {
        WelfareUIController::ShowSuperWelfareNewUI(SuperWelfareNewPageType::VIPPage);
        Frame();
        Frame();
        SuperWelfareNewUI* w = Window<SuperWelfareNewUI>();
        if (w == nullptr || !w->HasTab(2)) return nullptr;
        for (size_t i = 0; i < w->ChildCount(); ++i)
            if (auto* page = dynamic_cast<VIPPage*>(w->ChildAt(i))) return page;
        return nullptr;
    }
    template <class... A>
    static std::string Text(int32_t id, A... a) {
        return TextConfigMgr::Instance().GetText(id, a...);
    }
    // Negative when the strip has moved left, one multiple of 941 for each group of four.
    static float StripX(const VIPPage& page) { return Engine::RectTransform::Of(page.m_tfTabNode.get())->anchoredPosition().x; }
};

// Levels 0 to 8 are visible and level 9 fails both its limits, so nine tabs are expected, with the
// player's level 5 selected.
TEST_F(VIPPageTest, VisibleLevelsShiftTheStripAndShowTheProgress) {
    std::vector<Level> levels;
    for (uint32_t lv = 0; lv <= 9; ++lv) levels.push_back({lv, lv * 100});
    levels[9].showDay = 3;   // needs day 2 of the role ...
    levels[9].showScore = 900;  // ... or a score of 900
    // Seen from level 5, type 2 rises from 0.2 to 0.3, type 5 is absent below and type 1 stays at
    // 0.1, which covers each outcome of the mark comparison.
    levels[4].privileges = {{2, 0.2f}, {1, 0.1f}};
    levels[5].privileges = {{2, 0.3f}, {5, 1}, {1, 0.1f}};
    Cfg(levels);
    Data(5, 420, false);
    VIPPage* page = OpenPage();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Tabs().size(), 9u);
    EXPECT_EQ(page->Tabs()[8]->Level(), 8u);
    EXPECT_TRUE(page->Tabs()[5]->IsSelect());
    // Tab index 5 divided by 4 is 1, so the strip moves by one group.
    EXPECT_FLOAT_EQ(StripX(*page), -941.0f);
    EXPECT_EQ(TextOf(page->Tabs()[0]->m_textVIP.get()), Text(VIPPageSwitchTab::kTextVipLevel, 0u));
    EXPECT_EQ(TextOf(page->m_textPro.get()), "420/600");
    // 600 needed for level 6 less the 420 already held leaves 180.
    EXPECT_EQ(TextOf(page->m_textVipTips.get()), Text(VIPPage::kTextNextNeeds, int64_t{180}, 6u));
    EXPECT_FLOAT_EQ(page->m_sliderPro->maxValue(), 600.0f);
    EXPECT_TRUE(Shown(page->m_tfRedNode.get()));  // today's free gift is waiting
    EXPECT_EQ(TextOf(page->m_textPirce.get()), "120");
    EXPECT_EQ(TextOf(page->m_textDiscount.get()), "(300)");
    EXPECT_EQ(page->GiftItems().size(), 2u);

    // Improved, new, and equal to the level below.
    ASSERT_EQ(page->PrivilegeLines().size(), 3u);
    const VIPPrivilegeItem* up = page->PrivilegeLines()[0];
    const VIPPrivilegeItem* fresh = page->PrivilegeLines()[1];
    const VIPPrivilegeItem* same = page->PrivilegeLines()[2];
    EXPECT_EQ(TextOf(up->m_textPrivilegeName.get()), "挂机金币+<color=#15933E>30%</color>");
    EXPECT_TRUE(Shown(up->m_imgUp.get()));
    EXPECT_FALSE(Shown(up->m_imgNew.get()));
    // This privilege hides its number, so the value 1 does not appear after the name.
    EXPECT_EQ(TextOf(fresh->m_textPrivilegeName.get()), "每日扫荡");
    EXPECT_TRUE(Shown(fresh->m_imgNew.get()));
    EXPECT_FALSE(Shown(same->m_imgUp.get()));
    EXPECT_FALSE(Shown(same->m_imgNew.get()));

    // Level 0 has nothing below it: no marks.
    levels[0].privileges = {{2, 0.1f}};
    // The configuration changes while level 5 is still selected; the press on tab 0 then changes
    // the level and so rebuilds the privilege lines from the new entries.
    Cfg(levels);
    Press(page->Tabs()[0]->gameObject()->GetComponent<Engine::Button>());
    ASSERT_EQ(page->SelectedLevel(), 0u);
    ASSERT_EQ(page->PrivilegeLines().size(), 1u);
    EXPECT_FALSE(Shown(page->PrivilegeLines()[0]->m_imgNew.get()));
    EXPECT_FALSE(Shown(page->PrivilegeLines()[0]->m_imgUp.get()));
}

// The same ten levels, but the score of 900 meets level 9's limit exactly, which is enough because
// the comparison includes equality. The day limit still fails.
TEST_F(VIPPageTest, TheScoreRevealsALevelAndTheStripMovesTwoGroups) {
    std::vector<Level> levels;
    for (uint32_t lv = 0; lv <= 9; ++lv) levels.push_back({lv, lv * 100});
    levels[9].showDay = 3;
    levels[9].showScore = 900;
    Cfg(levels);
    Data(8, 900, true, {108});
    VIPPage* page = OpenPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Tabs().size(), 10u);
    // Tab index 8 falls in the third group, so the shift is twice 941.
    EXPECT_FLOAT_EQ(StripX(*page), -1882.0f);
    EXPECT_EQ(TextOf(page->m_textBuy.get()), Text(VIPPage::kTextBought));
    EXPECT_FALSE(Shown(page->m_tfRedNode.get()));
    // The daily gift is already claimed, so the click is answered on the spot with a tip.
    Press(page->m_btnGetFreeAward.get());
    EXPECT_EQ(Tips().back(), Text(VIPPage::kTextFreeGot));
    // A score past the next level's need before the level is raised: nothing more is needed.
    Data(8, 950, true, {108});
    // The same page object is read without reopening it, so this also covers the redraw on new
    // player data.
    EXPECT_EQ(TextOf(page->m_textPro.get()), "950/900");
    EXPECT_EQ(TextOf(page->m_textVipTips.get()), Text(VIPPage::kTextNextNeeds, 0u, 9u));
}

// There is no level 3 to aim for, so the score of 250 appears nowhere and the bar is 1 out of 1.
TEST_F(VIPPageTest, TheTopLevelShowsAFullBarAndMax) {
    Cfg({{0, 0}, {1, 100}, {2, 200}});
    Data(2, 250, false);
    VIPPage* page = OpenPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(TextOf(page->m_textPro.get()), "Max");
    EXPECT_EQ(TextOf(page->m_textVipTips.get()), Text(VIPPage::kTextTopLevel));
    EXPECT_FLOAT_EQ(page->m_sliderPro->value(), 1.0f);
    // Nothing was passed as bought, so the top level's gift is still on sale.
    EXPECT_EQ(TextOf(page->m_textBuy.get()), Text(VIPPage::kTextBuy));
}

// Gives each of three levels another currency and visits them in turn, checking the price icon by
// sprite name.
TEST_F(VIPPageTest, TheGiftPriceShowsTheIconOfItsCurrencyType) {
    // Currency types whose booty item type is another number (1 is booty type 7, 9 is 13, 16 is 21):
    // read as booty item types they name no currency.
    Cfg({{0, 0, 0, 100000, {}, 1001, 1}, {1, 100, 0, 100000, {}, 1001, 9}, {2, 200, 0, 100000, {}, 1001, 16}});
    Data(0, 50, false);
    const char* icons[] = {"icon_stma", "icon_talent_point", "icon_currency_tianxi"};
    // The sprite table knows the three icons, so the image shows the one it was given.
    ShopTest::InstallNamedSprites({icons[0], icons[1], icons[2]});
    // A local whose destructor removes the sprites, so they also go when an ASSERT leaves the test
    // early.
    struct Sprites {
        ~Sprites() { ShopTest::RemoveNamedSprites(); }
    } sprites;
    VIPPage* page = OpenPage();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Tabs().size(), 3u);
    // All three levels are visible, so tab index and level are the same number. Level 0 is already
    // selected on opening and shows the icon from the first build; the presses on 1 and 2 each
    // cause a rebuild.
    for (uint32_t lv = 0; lv < 3; ++lv) {
        Press(page->Tabs()[lv]->gameObject()->GetComponent<Engine::Button>());
        ASSERT_EQ(page->SelectedLevel(), lv);
        EXPECT_EQ(ShopTest::SpriteNameOf(page->m_imgPriceIcon.get()), icons[lv]) << lv;
    }
}

TEST_F(VIPPageTest, TheProgressHelpShowsTheTipAndATapOnTheTipHidesIt) {
    Cfg({{0, 0}, {1, 100}});
    Data(0, 20, false);
    VIPPage* page = OpenPage();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->m_btnProgressHelp, nullptr);
    ASSERT_NE(page->m_btnTip, nullptr);
    Engine::SceneObject* tip = page->m_btnTip->sceneObject();
    // Hidden by hand so the test does not depend on how the layout leaves the tip.
    tip->SetActive(false);
    Press(page->m_btnProgressHelp.get());
    EXPECT_TRUE(tip->activeSelf());
    Press(page->m_btnTip.get());
    EXPECT_FALSE(tip->activeSelf());
}

// Both effects of closing are checked through the hub window, since the page does its work when it
// is destroyed with it.
TEST_F(VIPPageTest, ClosingThePageMarksTheVipClickAndTellsTheVipWindowsToClose) {
    Cfg({{0, 0}, {1, 100}});
    Data(0, 50, false);
    int closed = 0;
    // The listener counts into a local by reference, which lets the test demand exactly one close
    // event and not merely some.
    GameEvent::AddListener(IVIPUI_Event::CloseVIPUI(), EventListener::Callable(this, [&closed] { ++closed; }));
    ASSERT_NE(OpenPage(), nullptr);
    EXPECT_FALSE(WelfareDataMgr::Instance().GetWelfareIsClick(VIPPage::kWelfareClickVip));
    Window<SuperWelfareNewUI>()->Close();
    Frame();
    EXPECT_TRUE(WelfareDataMgr::Instance().GetWelfareIsClick(VIPPage::kWelfareClickVip));
    EXPECT_EQ(closed, 1);
}

// Covers both reports of SetLevel: level 1 has configuration but names goods that do not exist,
// and level 42 has no configuration at all.
TEST_F(VIPPageTest, ATabWithoutItsGoodsOrItsLevelReportsAVipError) {
    ReportSink sink;
    WukGame::DCrashReport::RegistImp(&sink);
    WukGame::DCrashReport::Init("test", "1.0");
    Cfg({{0, 0}, {1, 100, 0, 100000, {}, 987654}});
    Data(0, 50, false);
    VIPPage* page = OpenPage();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Tabs().size(), 2u);
    // Called directly because the page makes tabs only for configured levels and would never ask
    // for this one.
    page->Tabs()[0]->SetLevel(42);
    using Report = std::pair<std::string, std::string>;
    // Comparing the whole list also proves that level 0, whose goods exist, reported nothing.
    EXPECT_EQ(sink.reports, (std::vector<Report>{{"VIPUI Error", "id 987654 配置不存在"}, {"VIPUI Error", "读取VIP等级配置错误, id:42"}}));
    // The reporter was given the address of a local sink, so it has to be detached before the sink
    // goes out of scope.
    WukGame::DCrashReport::Unregist();
    WukGame::DCrashReport::ResetForTests();
}

}  // namespace
}  // namespace KyvGame
