/*
 * Builds reward records and sends reward clicks through BootyHelper, then checks them against
 * small tables filled in memory. SetUp enters currencies, goods and a hero and replaces the click
 * hooks with recorders. A test calls the static helpers and reads either the returned record or
 * the list of windows the recorders noted. The hooks are static and shared by the tests, so
 * TearDown resets them.
 */
#include "ui/common/BootyHelper.h"

#include "ui/common/CommonUiTestUtil.h"
#include "ui/common/UIJumpMgr.h"

#include <span>
#include <vector>

namespace KyvGame {
namespace {

class BootyHelperTest : public CommonUiTest::CommonUiFixture {
protected:
    void SetUp() override {
        CommonUiFixture::SetUp();
        // Gold has 2 as both currency type and booty type, while the second currency has 8 and 12.
        // Only the second can show which of the two numbers a look-up went by.
        auto& gold = currencies[2];
        gold.CurrencyType = 2;
        gold.BootyType = 2;
        gold.ItemId = 9002;
        gold.CurrencyName = "Gold";
        gold.Icon = "icon_gold";
        gold.Quality = 3;
        gold.Desc = "gold desc";
        gold.Explanation = "gold way";
        money[2] = 12345;
        auto& active = currencies[8];
        active.CurrencyType = 8;
        active.BootyType = 12;
        active.ItemId = 9008;
        active.CurrencyName = "Activity";
        // The three goods differ in their function: none, a dynamic head and a multiple-choice
        // box. The head's parameter 77 is the key into headFrames, so its record is expected to
        // report 6 frames.
        Goods(501, "Potion", 2, 0);
        Goods(502, "Head", 4, static_cast<uint8_t>(ResDef::GoodsFuncType::GOODS_FUNCTYPE_DYNAMICS_HEAD), 77);
        Goods(503, "Chest", 5, static_cast<uint8_t>(ResDef::GoodsFuncType::GOODS_FUNCTYPE_ITEM_MULTI_CHOICE));
        headFrames[77] = 6;
        auto& hero = heroes[101];
        hero.Name = "Knight";
        hero.Grading = 5;
        hero.ModelID = 3001;
        models[3001].HeadImgName = "head_knight";
        ClickHooks();
    }
    void TearDown() override {
        // The recorders capture this fixture, so they are dropped before it is destroyed; a later
        // click would otherwise call into a dead object.
        BootyClickHooks::ResetAll();
        CommonUiFixture::TearDown();
    }
    void Goods(uint32_t id, const std::string& name, uint8_t quality, uint8_t func, int32_t param = 0) {
        auto& g = goods[static_cast<int32_t>(id)];
        g.ItemID = id;
        g.Name = name;
        g.IconName_Man = "icon_" + name;
        g.Quality = quality;
        g.Func.FuncValue = func;
        g.Func.ArrFuncParam[0] = param;
    }
    void ClickHooks() {
        BootyClickHooks::open = [this](const BootyClick& c) {
            opened.push_back(c.window);
            // A click without a record is noted as GID 0, so each opened window has an entry here.
            openedGid.push_back(c.info ? c.info->GID : 0);
        };
        BootyClickHooks::heroFeatureOpen = [this](bool showTip) {
            // A closed hero feature counts a tip only when the caller asked for one, so a silent
            // query leaves the counter alone.
            if (!heroOpen && showTip) ++notOpenTips;
            return heroOpen;
        };
        BootyClickHooks::guideRunning = [this] { return guide; };
        // Closing the popup is noted as -1 among the windows, which makes its order against them
        // testable. It adds nothing to openedGid, so after a close the two lists no longer share
        // indices.
        BootyClickHooks::closeRewardUI = [this] { opened.push_back(static_cast<BootyClickWindow>(-1)); };
    }
    static void Award(net::CSBootyAwardItem& a, int32_t type, int32_t id, int32_t cnt, int32_t gid = 0) {
        a.AwardItemType = type;
        a.AwardItemID = id;
        a.AwardItemCnt = cnt;
        // The instance id travels in the award's first parameter; the badge click expects it back
        // as the record's GID.
        a.AwardItemParam[0] = gid;
    }

    std::vector<BootyClickWindow> opened;
    std::vector<uint32_t> openedGid;
    bool heroOpen = true;
    bool guide = false;
    int notOpenTips = 0;
};

TEST_F(BootyHelperTest, GoldAwardShowsTheCurrencyWithTheAwardCount) {
    net::CSBootyAwardItem gold;
    Award(gold, 2, 9002, 500);
    auto d = BootyHelper::GetBaseShowData(gold);
    EXPECT_EQ(d->Icon, "icon_gold");
    EXPECT_EQ(d->ItemName, "Gold");
    EXPECT_EQ(d->QualityIconName, "frame3");
    EXPECT_EQ(d->Num, 500);
    EXPECT_EQ(d->type, 2);
    // The currency look-up reports the amount owned, 12345, where the award above reported its own
    // 500.
    EXPECT_EQ(BootyHelper::GetCurrencyBaseShowData(2)->Num, 12345);
    auto byType = BootyHelper::GetCurrencyBaseShowDataByCurrencyType(8);
    // Asked by currency type 8, the record still carries booty type 12. Its amount is 0 because
    // the test enters no money for it.
    EXPECT_EQ(byType->type, 12);
    EXPECT_EQ(byType->Num, 0);
}

// Without a replacement the frame is the common UI configuration's item frame of the quality.
TEST_F(BootyHelperTest, TheDefaultFrameIsTheItemQualityFrame) {
    CommonUiHooks::qualityImgName = nullptr;
    CommonUiHooks::ResetAll();
    // This look-up gives the gold row for every booty type. Gold has quality 3, hence the 3 at the
    // end of the expected frame name.
    CommonUiHooks::currencyByBootyType = [this](int32_t) { return &currencies[2]; };
    net::CSBootyAwardItem gold;
    Award(gold, 2, 9002, 500);
    EXPECT_EQ(BootyHelper::GetBaseShowData(gold)->QualityIconName, "com_board_daojukuang3");
}

// The app's click routing: each window by its name among the jump targets, with the reward's numbers.
TEST_F(BootyHelperTest, DefaultClicksOpenTheirWindowByName) {
    // Replaces the recorders of SetUp, so this click goes through the registered jump target and
    // leaves the opened list empty.
    BootyClickHooks::InstallDefaults();
    std::vector<std::vector<uint32_t>> heard;
    UIJumpTargets::Register("ItemTipsUI", [&heard](std::span<const uint32_t> params, std::function<void()>) {
        heard.emplace_back(params.begin(), params.end());
    });
    BootyHelper::SimpleClickFunc(501, 1, 0);
    // Done before the assertions: ASSERT_EQ leaves the test on failure, and the target would then
    // keep a reference to the destroyed local list.
    UIJumpTargets::Unregister("ItemTipsUI");
    ASSERT_EQ(heard.size(), 1u);
    // The click takes the item id before the type, but the parameters carry the type first: 1,
    // then 501. Count and GID are 0 because a simple click has neither.
    EXPECT_EQ(heard[0], (std::vector<uint32_t>{static_cast<uint32_t>(BootyClickWindow::ItemTips), 1, 501, 0, 0}));
    EXPECT_EQ(BootyClickHooks::WindowName(BootyClickWindow::BoxItemTips), "BoxItemTipsUI");
}

TEST_F(BootyHelperTest, LookUpByType) {
    auto goodsRec = BootyHelper::GetShowDataByBootyItemType(1, 501);
    EXPECT_EQ(goodsRec->ItemName, "Potion");
    EXPECT_EQ(goodsRec->Quality, 2);
    EXPECT_FALSE(goodsRec->IsDynamics);
    auto head = BootyHelper::GetShowDataByBootyItemType(9, 502);
    EXPECT_TRUE(head->IsDynamics);
    EXPECT_EQ(head->DynamicsIconMaxNum, 6u);
    auto hero = BootyHelper::GetShowDataByBootyItemType(5, 101);
    EXPECT_EQ(hero->Quality, 5);
    EXPECT_EQ(hero->Icon, "head_knight");
    EXPECT_EQ(BootyHelper::GetShowDataByBootyItemType(12, 0)->ItemId, 8);  // the currency type, not its item
    // Goods 501 exists, so the empty fields come from the type and not from an unknown id.
    for (int32_t empty : {0, 10, 20, 21, 27, 40}) {
        SCOPED_TRACE(empty);
        auto d = BootyHelper::GetShowDataByBootyItemType(empty, 501);
        EXPECT_EQ(d->Icon, "");
        EXPECT_EQ(d->ItemName, "");
        EXPECT_EQ(d->Quality, 0);
    }
    EXPECT_EQ(BootyHelper::GetShowDataByBootyItemType(1, 999)->ItemId, 0);
}

TEST_F(BootyHelperTest, ZeroItemIdStopsGenData) {
    // The count 5 and type 1 are passed in but must not reach the record: with id 0 all three
    // fields keep their defaults.
    auto d = BootyHelper::GetBaseShowData(0, 5, 1);
    EXPECT_EQ(d->ItemId, 0);
    EXPECT_EQ(d->type, 0);
    EXPECT_EQ(d->Num, 0);
    net::CSBootyConfigEntry entry;
    entry.ItemID = 501;
    entry.ItemCnt = 3;
    entry.ItemType = 1;
    auto e = BootyHelper::GetBaseShowData(entry);
    EXPECT_EQ(e->ItemName, "Potion");
    EXPECT_EQ(e->Num, 3);
    EXPECT_EQ(e->GID, 0u);
}

TEST_F(BootyHelperTest, ListLeavesOutExperienceUnlessAsked) {
    EXPECT_EQ(BootyHelper::GetBootyBaseShowDataList(nullptr, false), nullptr);
    net::CSBootyAwardList list;
    list.AwardItemCnt = 3;
    Award(list.AwardItem[0], 1, 501, 1);
    // Type 4 is experience. When it is left out the gold award moves up to index 1, which is why
    // the count 7 is expected there.
    Award(list.AwardItem[1], 4, 1, 100);
    Award(list.AwardItem[2], 2, 9002, 7);
    auto without = BootyHelper::GetBootyBaseShowDataList(&list, false);
    ASSERT_EQ(without->List.size(), 2u);
    EXPECT_EQ(without->List[0]->ItemId, 501);
    EXPECT_EQ(without->List[1]->Num, 7);
    EXPECT_EQ(BootyHelper::GetBootyBaseShowDataList(&list, true)->List.size(), 3u);
    list.AwardItemCnt = 1000;  // more than the list holds
    EXPECT_EQ(BootyHelper::GetBootyBaseShowDataList(&list, true)->List.size(), 32u);
}

TEST_F(BootyHelperTest, RewardClicks) {
    net::CSBootyAwardItem badge;
    Award(badge, 26, 501, 1, 4444);
    BootyHelper::ClickItemFunc(nullptr, &badge, 0);
    // A treasure closes the reward popup before its window opens, so this one click gives two
    // entries, -1 and TreasureInfo.
    BootyHelper::SimpleClickFunc(27, 27, 0);
    BootyHelper::SimpleClickFunc(501, 1, 12);
    // With neither a config nor an award nothing opens, so the expected list ends with the item
    // tips before it.
    BootyHelper::ClickItemFunc(nullptr, nullptr, 0);
    EXPECT_EQ(opened, (std::vector<BootyClickWindow>{BootyClickWindow::BadgeTips, static_cast<BootyClickWindow>(-1),
                                                     BootyClickWindow::TreasureInfo, BootyClickWindow::ItemTips}));
    EXPECT_EQ(openedGid[0], 4444u);

    opened.clear();
    guide = true;
    // The hero feature is open here, so the running guide alone holds the click back. The next
    // click has no guide but a closed feature, and counts one tip.
    BootyHelper::SimpleClickFunc(101, 5, 0);
    EXPECT_TRUE(opened.empty());
    guide = false;
    heroOpen = false;
    BootyHelper::SimpleClickFunc(101, 5, 0);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(notOpenTips, 1);
    heroOpen = true;
    BootyHelper::SimpleClickFunc(101, 5, 0);
    EXPECT_EQ(opened, (std::vector<BootyClickWindow>{BootyClickWindow::HeroAtlas}));
}

TEST_F(BootyHelperTest, BagItemClicks) {
    Goods(504, "Badge", 4, 0);
    // The badge is told by its item type, while the boxes are told by their function value.
    goods[504].ItemType = static_cast<uint8_t>(ResDef::GoodsTypeDefine::GOODS_TYPE_BADGE);
    Goods(505, "Gift", 3, static_cast<uint8_t>(ResDef::GoodsFuncType::GOODS_FUNCTYPE_NORMAL_BOX));
    // No goods record is passed in these clicks, so the window is chosen from the configuration of
    // the item id alone.
    BootyHelper::CommonClickFuncByItem(503, 2, 0, 1, 0, nullptr);
    BootyHelper::CommonClickFuncByItem(501, 2, 0, 1, 0, nullptr);
    BootyHelper::CommonClickFuncByItem(504, 1, 8080, 1, 0, nullptr);
    BootyHelper::CommonClickFuncByItem(505, 1, 0, 1, 0, nullptr);
    BootyHelper::CommonClickFuncByItem(999, 1, 0, 1, 0, nullptr);  // no config: the reward click
    EXPECT_EQ(opened, (std::vector<BootyClickWindow>{BootyClickWindow::BoxItemTips, BootyClickWindow::ItemTips,
                                                     BootyClickWindow::BadgeTips, BootyClickWindow::BagItemTips,
                                                     BootyClickWindow::ItemTips}));
    // No popup was closed in this test, so index 2 is the badge click in both lists.
    EXPECT_EQ(openedGid[2], 8080u);
}

}  // namespace
}  // namespace KyvGame
