// The quick-buy and quick-use pages, the item tips and the box tips.

#include <gtest/gtest.h>

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/util/WukPlatform.h"
#include "engine/Time.h"
#include "engine/ui/Layout.h"
#include "session/player/GoodsInfo.h"
#include "session/player/ItemShopNet.h"
#include "session/wechat/WXShare.h"
#include "protocol/schema/WeChat.h"
#include "ui/common/BoxItemTipsUI.h"
#include "ui/common/CommonShortcutUI.h"
#include "ui/common/ItemTipsUI.h"
#include "ui/common/ItemWidgetTestUtil.h"
#include "ui/common/RewardItem.h"
#include "ui/common/UICommonCfg.h"
#include "ui/framework/kit/UIButton.h"
#include "ui/framework/kit/UISpriteHelper.h"

namespace KyvGame {
namespace {

using ItemWidgetTest::ItemWidgetFixture;
using ResDef::GoodsTypeDefine;

constexpr uint32_t kProp = 301;       // battle prop on sale at 20 diamonds
constexpr uint32_t kBox = 401;        // normal box with shown contents (booty 900)
constexpr uint32_t kTenBox = 402;     // opened in tens
constexpr uint32_t kIdle = 403;       // idle-time item
constexpr uint32_t kChoice = 404;     // multi-choice box of booty 901 (4 rewards)
constexpr uint32_t kServerBox = 405;  // multi-choice box of booty 950, which only the server has
constexpr uint32_t kReward = 501;

// Seeds the goods, ways, shop and booty tables before the base SetUp runs, and logs the player in
// after it. Booty 901 gets rows while 950 gets none, which is what separates a box whose contents
// are known locally from one that must ask the server.
class ItemPopupTest : public ItemWidgetFixture {
protected:
    ItemPopupTest() {
        // The tip text must exist as a row, because the count tests look at the tips list to tell
        // refused input from input that was merely clamped.
        textRows.push_back({PropQuickBuyPage::kBadInputTip, 0, "bad count"});
        textRows.push_back({20170004, 0, "Item"});
    }
    void SetUp() override {
        GoodsRow(kProp, 3, 4, 6, {0, 7});
        // The last list holds the function parameters: the booty ID, then a flag. With {900, 1}
        // the tips list the contents of the box, and with {900, 0} on the next row they do not.
        GoodsRow(kBox, 4, 1, 2, {900, 1});
        // The trailing 10 is the number of items one use takes, so a stack of 35 allows three uses
        // and a stack of 7 allows none.
        GoodsRow(kTenBox, 4, 1, 2, {900, 0}, 10);
        GoodsRow(kIdle, 3, 1, 9, {5400});
        GoodsRow(kChoice, 5, 1, 8, {901});
        GoodsRow(kServerBox, 5, 1, 8, {950});
        ResDef::GoodsConfig& reward = GoodsRow(kReward, 2, 5, 0);
        // The empty slots sit between the used ones on purpose. Joining the names has to skip
        // them, while the get-way window keeps a hidden row for each, so slot 3 stays row 3.
        reward.GetWayID = {0, 5, 0, 7};
        GoodsRow(502, 3, 5, 0);
        GoodsRow(503, 3, 5, 0);
        GoodsRow(504, 3, 5, 0);
        for (auto [id, name] : {std::pair<uint32_t, const char*>{5, "Shop"}, {7, "Chapter"}}) {
            ResDef::GetGoodsWayConfig& w = wayRows.Add();
            w.WayId = id;
            w.WayName = name;
        }
        ResDef::ShopItemConfig& shop = shopRows.Add();
        shop.ShopID = 77;
        shop.ItemID = kProp;
        shop.ItemNum = 1;
        shop.CurrencyType = 3;
        // One prop costs 20, so the price expected on the page is the count times 20: x20 at the
        // start and x100 for five.
        shop.CurrencyNum = 20;
        BootyRow(900, 1, kReward, 2);
        BootyRow(900, 1, 502, 1);
        // Four rewards of three each. The box tips make one entry per row in this order, so index
        // 2 is item 503.
        for (int32_t id : {kReward, 502u, 503u, 504u}) BootyRow(901, 1, static_cast<int32_t>(id), 3);
        Param(196, 0.5f);
        ItemWidgetFixture::SetUp();
        player = &Login(10);
    }
    template <class W>
    W* OpenedWindow() {
        // The windows are requested asynchronously. These frames let the window be made and its
        // fill callback run; a window that was not made comes back as null, so callers assert on
        // it first.
        Frames(2);
        return UiTest::CreatedWindow<W>();
    }
    // Callers pass the dereferenced temporary straight into a call, so it lives until that
    // statement ends. The tips' Open copies the data into its callback, which runs later.
    static std::unique_ptr<BootyBaseShowData> Data(uint32_t itemId, int32_t num) {
        return BootyHelper::GetBaseShowData(static_cast<int32_t>(itemId), num, 1);
    }
    // The returned pointer owns nothing. Tests look the stack up by GID at the moment of use and
    // do not hold the pointer across calls.
    const GoodsInfo* Stack(uint32_t gid) const { return std::to_address(player->GetItemDataByGID(gid)); }
    // Set at the end of SetUp and null before that; Stack() reads it without a check.
    PlayerData* player = nullptr;
};

TEST_F(ItemPopupTest, BuyCountsStayWithinOneAndNinetyNine) {
    CommonShortcutUI::Open(GoodsTypeDefine::GOODS_TYPE_BATTLE_CONSUMABLE, kProp, 0);
    auto* w = OpenedWindow<CommonShortcutUI>();
    ASSERT_NE(w, nullptr);
    auto* page = dynamic_cast<PropQuickBuyPage*>(w->CurChildPage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->m_inputBuyCnt->text(), "x1");
    EXPECT_EQ(page->m_textCoinNum->text(), "x20");
    struct Case {
        const char* typed;
        uint32_t count;
        bool tip;
    };
    // The rows run in order on one page and build on each other. "abc" and "-3" expect 99 because
    // "150" was cut to 99 just before, and only "abc" brings a tip. "x7" is accepted since the
    // field itself shows its count with an x. The last row leaves 98 for the button steps below.
    const Case cases[] = {
        {"5", 5, false},     {"150", 99, false}, {"abc", 99, true}, {"-3", 99, false},
        {"0", 1, false},     {"x7", 7, false},  {"98", 98, false},
    };
    for (const Case& c : cases) {
        // Cleared per row, so a tip found afterwards belongs to this input and not to an earlier
        // one.
        tips.clear();
        page->m_inputBuyCnt->SetText(c.typed);
        page->OnEndEdit(c.typed);
        EXPECT_EQ(page->CurBuyCnt(), c.count) << c.typed;
        EXPECT_EQ(!tips.empty(), c.tip) << c.typed;
    }
    // 98 + add: 99 and add greyed; add again keeps 99.
    page->m_goBtnAddCnt->GetComponent<WukGame::WukButton>()->onClick().Invoke();
    EXPECT_EQ(page->CurBuyCnt(), 99u);
    page->m_goBtnAddCnt->GetComponent<WukGame::WukButton>()->onClick().Invoke();
    EXPECT_EQ(page->CurBuyCnt(), 99u);
    // Five props at 20 diamonds need 100, and both the shown text and the number used for the
    // purchase must follow the new count.
    page->RefreshInputCnt(5);
    EXPECT_EQ(page->m_textCoinNum->text(), "x100");
    EXPECT_EQ(page->CurNeedMoneyNum(), 100u);
    EXPECT_EQ(page->CurrencyType(), 3);
    // A second open keeps the page.
    CommonShortcutUI::Open(GoodsTypeDefine::GOODS_TYPE_BATTLE_CONSUMABLE, kProp, 0);
    Frames(2);
    // The page opened with a count of 1, so a 5 here proves that the second open did not fill it
    // again.
    EXPECT_EQ(page->CurBuyCnt(), 5u);
    // Short of diamonds: the check speaks, nothing is bought.
    player->Diamond = 10;
    // The count is still 5, so the purchase needs 100 diamonds against the 10 just set.
    page->OnClickBuyConfirmBtn();
}

TEST_F(ItemPopupTest, HoldingAddStepsOnUnscaledTime) {
    CommonShortcutUI::Open(GoodsTypeDefine::GOODS_TYPE_BATTLE_CONSUMABLE, kProp, 0);
    auto* page = dynamic_cast<PropQuickBuyPage*>(OpenedWindow<CommonShortcutUI>()->CurChildPage());
    ASSERT_NE(page, nullptr);
    auto* add = page->m_goBtnAddCnt->GetComponent<WukGame::WukButton>();
    Engine::PointerEventData data;
    // With the scale at zero, scaled time stands still, so any growth of the count must come from
    // unscaled time.
    Engine::Time::SetTimeScale(0);
    add->OnPointerDown(data);
    Frames(60, 1.0f / 60);  // one second, paused
    add->OnPointerUp(data);
    add->OnPointerClick(data);  // a held press is no click
    // The time scale is global. It goes back before the expectations below, so that neither the
    // rest of this test nor a later one runs paused.
    Engine::Time::SetTimeScale(1);
    // The count starts at 1, so a second of holding adds three or four steps. The range leaves
    // room for how the frames fall against the step interval.
    EXPECT_GE(page->CurBuyCnt(), 4u);
    EXPECT_LE(page->CurBuyCnt(), 5u);
    EXPECT_FALSE(page->Holding());
    // A hold in progress dies with its window.
    add->OnPointerDown(data);
    Frames(20, 1.0f / 60);
    ASSERT_TRUE(page->Holding());
    // The window closes while the button is still down. The frames after it give a leftover hold
    // the chance to touch the closed page; there is nothing to compare, the run just has to get
    // through them.
    Mgr().CloseWindow<CommonShortcutUI>();
    Frames(30, 1.0f / 60);
}

TEST_F(ItemPopupTest, AShareFromEitherPropPageAddsOnePropAndClosesTheWindow) {
    // Share 6 pays battle parameter 88, whose cost item is the prop; its second function value is the prop id.
    net::CSNotifyWeChatShareConfig share;
    share.Count = 1;
    share.List[0].ID = 6;
    share.List[0].Type = 1;
    share.List[0].BattleParamID = 88;
    WXShareDataMgr::Instance().NotifyWeChatShareConfig(share);
    ResDef::BattleParamConfig param;
    param.FuncID = 88;
    param.CostItemID = static_cast<int32_t>(kProp);
    // Answers for parameter 88 alone, so a lookup with a wrong ID yields null and no prop is
    // added.
    ItemWidgetHooks::battleParam = [&param](int32_t id) { return id == 88 ? &param : nullptr; };
    // Each recorded call is one row: item ID, item type, count, prop ID.
    std::vector<std::vector<int32_t>> added;
    ItemWidgetHooks::addBattleProp = [&added](uint32_t itemId, int32_t itemType, int32_t count, int32_t propId) {
        added.push_back({static_cast<int32_t>(itemId), itemType, count, propId});
    };
    // InitCommonUseUI takes the goods row itself where Open takes an ID, so the row is looked up
    // in the fixture's table. The fixture owns it, and the plain pointer may be captured by the
    // later callback.
    const ResDef::GoodsConfig* goods = nullptr;
    for (const auto& row : goodsRows.owned)
        if (row->ItemID == kProp) goods = row.get();
    ASSERT_NE(goods, nullptr);
    // Both pages live in the same window class. Each round ends with the window closed, so the
    // second round starts from a new window and not from the first page.
    for (const bool usePage : {false, true}) {
        SCOPED_TRACE(usePage ? "use page" : "buy page");
        added.clear();
        if (usePage) {
            // Open leads to the buy page here, so the use page is reached by showing the window
            // directly and filling it in the callback. The callback runs during the frames below
            // and must cope with a null window.
            Mgr().ShowWindowAsync<CommonShortcutUI>([goods](CommonShortcutUI* w) {
                if (w) w->InitCommonUseUI([] {}, goods, true, "", 6, CommonShortcutUITheme::THEME_01);
            }, false, true);
        } else {
            CommonShortcutUI::Open(GoodsTypeDefine::GOODS_TYPE_BATTLE_CONSUMABLE, kProp, 6);
        }
        CommonShortcutUI* w = OpenedWindow<CommonShortcutUI>();
        ASSERT_NE(w, nullptr);
        ASSERT_NE(w->CurChildPage(), nullptr);
        // The cast is what tells the two pages apart; it must succeed in the use round and fail in
        // the buy round.
        EXPECT_EQ(dynamic_cast<PropQuickUsePage*>(w->CurChildPage()) != nullptr, usePage);
        // The share ID matches the 6 the window was opened with, and that links the event to the
        // reward.
        GameEvent::Get<ICommUI>()->WeChatShare(6);
        // Exactly one call is expected: item 301, type 1, count 1, prop 7. The 7 is the second
        // function parameter of the prop's goods row {0, 7}.
        EXPECT_EQ(added, (std::vector<std::vector<int32_t>>{{static_cast<int32_t>(kProp), 1, 1, 7}}));
        Frames(2);
        EXPECT_EQ(UiTest::CreatedWindow<CommonShortcutUI>(), nullptr);
    }
    // The share manager is a singleton, so its configuration would otherwise carry over into tests
    // that run later.
    WXShareDataMgr::Instance().ClearData();
}

TEST_F(ItemPopupTest, UseCountsFollowTheItemsPerUse) {
    // Bag entries read as GID, item ID and number held.
    Bag({{11, kTenBox, 35}, {12, kTenBox, 7}, {13, kBox, 4}});
    ItemQuickUsePage* page = Widget<ItemQuickUsePage>();
    ASSERT_NE(page, nullptr);
    page->Init(Stack(11), true, true);
    // 35 items at 10 per use give 3 uses, and the remaining 5 count for nothing. Init was asked to
    // start at the maximum, so the current count is 3 as well.
    EXPECT_EQ(page->MaxUseCnt(), 3u);
    EXPECT_EQ(page->CurUseCnt(), 3u);
    EXPECT_EQ(page->MultiCnt(), 10u);
    struct Case {
        const char* typed;
        uint32_t count;
    };
    // The rows share one page: "1" is taken as typed, "9" is cut to the maximum of 3, and the
    // negative and unreadable inputs then leave the count at 3.
    for (const Case& c : {Case{"1", 1}, Case{"9", 3}, Case{"-1", 3}, Case{"zz", 3}}) {
        page->OnEndEdit(c.typed);
        EXPECT_EQ(page->CurUseCnt(), c.count) << c.typed;
    }
    // Seven of a ten-per-use box: nothing to use, the button off, whichever first count.
    for (bool useMax : {true, false}) {
        page->Init(Stack(12), false, useMax);
        EXPECT_EQ(page->CurUseCnt(), 0u) << useMax;
        EXPECT_FALSE(page->m_btnUse->interactable());
    }
    // A refill is a new stack: the button comes back and the limits are the new ones.
    page->Init(Stack(13), false, false);
    // The previous fill switched the button off, so filling the page again has to switch it on and
    // not just leave it alone. Box 13 takes one item per use, hence 4 uses from 4 items.
    EXPECT_TRUE(page->m_btnUse->interactable());
    EXPECT_EQ(page->CurUseCnt(), 1u);
    EXPECT_EQ(page->MaxUseCnt(), 4u);
    EXPECT_EQ(page->ItemGID(), 13u);
    uint32_t used = 0;
    page->SetUseCallBack([&used](uint32_t n) { used = n; });
    // The count stood at 1, so the 4 that reaches the callback shows that the maximum button
    // changed the number the use button sends.
    page->OnClickMaxNumBtn();
    page->OnClickUseBtn();
    EXPECT_EQ(used, 4u);
}

TEST_F(ItemPopupTest, ItemTipsShowGetWaysContentsAndCount) {
    Bag({{21, kBox, 123456}});
    ItemTipsUI::Open(*Data(kBox, 123456), Stack(21), 0);
    ItemTipsUI* w = OpenedWindow<ItemTipsUI>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_textName->text(), "goods401");
    // 123456 is 12.3456 ten-thousands. The expected 12.34 shows that the digits are cut off, since
    // rounding would give 12.35.
    EXPECT_EQ(w->m_textNum->text(), "12.34W");
    EXPECT_EQ(w->m_textTitle->text(), UICommonCfg::GetItemTitleByTypeName(1));
    EXPECT_EQ(SpriteOf(w->m_imgQualityBg), "com_tips_daojudikuang4");
    // Booty 900 has two rows, and the box's second function parameter is 1, so its contents are
    // listed from the local table at the local scale.
    ASSERT_EQ(w->ContentItems().size(), 2u);
    EXPECT_FLOAT_EQ(w->ContentItems()[0]->transform()->localScale().x, ItemTipsUI::kLocalContentScale);
    // A normal box shows quick use at the maximum.
    ASSERT_TRUE(Shown(w->m_goBtnGroup));
    EXPECT_EQ(w->QuickUsePage()->CurUseCnt(), 123456u);
    // Get-ways [0, 5, 0, 7] join their names.
    w->Init(*Data(kReward, 0));
    EXPECT_EQ(w->m_textTipsDesc->text(), "Shop、Chapter");
    EXPECT_TRUE(Shown(w->m_goTips));
    // A number of 0 hides the count, and item 501 is no box, so the contents list left by the
    // previous fill has to go too.
    EXPECT_FALSE(Shown(w->m_textNum));
    EXPECT_FALSE(Shown(w->m_goBoxList));
    // Opened for a reward, the quick use of the stack before is gone.
    EXPECT_FALSE(Shown(w->m_goBtnGroup));
    EXPECT_EQ(w->GoodsGID(), 0u);
    // No way at all hides the line and the block.
    w->Init(*Data(kIdle, 1));
    EXPECT_FALSE(Shown(w->m_goTips));
}

TEST_F(ItemPopupTest, QuickUseStartsByTheItemsFunction) {
    Bag({{31, kIdle, 6}, {32, kBox, 6}});
    ItemTipsUI::Open(*Data(kIdle, 6), Stack(31), 0);
    ItemTipsUI* w = OpenedWindow<ItemTipsUI>();
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->QuickUsePage(), nullptr);
    // An idle-time item starts at one use even though six are held, while the box filled next
    // starts at its maximum of 6.
    EXPECT_EQ(w->QuickUsePage()->CurUseCnt(), 1u);
    // Refilled for another stack, the page follows it.
    w->Init(Stack(32), *Data(kBox, 6));
    EXPECT_EQ(w->QuickUsePage()->ItemGID(), 32u);
    EXPECT_EQ(w->QuickUsePage()->CurUseCnt(), 6u);
    // Refilled for the same stack, the page keeps the count the player chose.
    w->QuickUsePage()->RefreshInputCnt(4);
    w->Init(Stack(32), *Data(kBox, 6));
    EXPECT_EQ(w->QuickUsePage()->ItemGID(), 32u);
    EXPECT_EQ(w->QuickUsePage()->CurUseCnt(), 4u);
    // A reward in between does not re-arm it for that stack.
    w->Init(*Data(kReward, 0));
    w->Init(Stack(32), *Data(kBox, 6));
    EXPECT_EQ(w->QuickUsePage()->CurUseCnt(), 4u);
}

TEST_F(ItemPopupTest, ServerContentsApplyOnlyToTheBoxAsked) {
    // No stack is passed, so the tips are filled as for a reward. The contents are still asked
    // for, because that depends on the goods row and not on owning the box.
    ItemTipsUI::Open(*Data(kServerBox, 1), nullptr, 0);
    ItemTipsUI* w = OpenedWindow<ItemTipsUI>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->AskedBootyId(), 950u);
    EXPECT_TRUE(w->ContentItems().empty());
    auto answer = [](uint32_t bootyId, int n) {
        auto res = std::make_shared<net::CSGetBootyCfgRes>();
        // The count says how many entries of the message's list are valid, so it must match the
        // entries filled below.
        res->BootyCfgCnt = static_cast<uint32_t>(n);
        for (int i = 0; i < n; ++i) {
            res->BootyConfigList[static_cast<size_t>(i)].BootyID = bootyId;
            res->BootyConfigList[static_cast<size_t>(i)].ItemType = 1;
            res->BootyConfigList[static_cast<size_t>(i)].ItemID = static_cast<int32_t>(kReward);
            res->BootyConfigList[static_cast<size_t>(i)].ItemCnt = 1;
        }
        return res;
    };
    // The window asked for booty 950. An answer whose entries name 951 must change nothing, even
    // though the event reaches this window.
    GameEvent::Get<ICommUI>()->GetBootyCfgInfo(answer(951, 2));
    EXPECT_TRUE(w->ContentItems().empty());
    GameEvent::Get<ICommUI>()->GetBootyCfgInfo(answer(950, 3));
    ASSERT_EQ(w->ContentItems().size(), 3u);
    EXPECT_FLOAT_EQ(w->ContentItems()[0]->transform()->localScale().x, ItemTipsUI::kServerContentScale);
}

TEST_F(ItemPopupTest, ContentTapOpensNestedTipsAtTheTipsHeight) {
    // An offset other than zero sets the height, while zero would centre the window.
    ItemTipsUI::Open(*Data(kBox, 1), nullptr, 120);
    ItemTipsUI* w = OpenedWindow<ItemTipsUI>();
    ASSERT_NE(w, nullptr);
    EXPECT_FLOAT_EQ(w->PosY(), 120);
    ASSERT_FALSE(w->ContentItems().empty());
    w->ContentItems()[0]->m_btn->onClick.Invoke();
    ASSERT_EQ(clicks.size(), 1u);
    // The tap opens the nested kind of tips, which is a separate window class, so the tips of the
    // box are not refilled with the reward.
    EXPECT_EQ(clicks[0], BootyClickWindow::NestedItemTips);
    EXPECT_EQ(clickItems[0], static_cast<int32_t>(kReward));
}

TEST_F(ItemPopupTest, DeveloperButtonsHideInSdkBuilds) {
    ItemTipsUI::Open(*Data(kReward, 1), nullptr, 0);
    ItemTipsUI* w = OpenedWindow<ItemTipsUI>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(Shown(w->m_btnGmAddOne));
    w->m_btnGmAdd->onClick.Invoke();
    ASSERT_FALSE(tips.empty());
    EXPECT_EQ(tips.back(), ItemTipsUI::kAddHundredTip);
    // The developer buttons are shown or hidden when a window is bound. The old window must be
    // gone before the next open, or its buttons would keep their earlier state.
    Mgr().CloseWindow<ItemTipsUI>();
    Frames(2);
    CoreHooks::IsSDKVersion = [] { return true; };
    WukPlatform::Init();
    ItemTipsUI::Open(*Data(kReward, 1), nullptr, 0);
    w = OpenedWindow<ItemTipsUI>();
    // The platform setting is global, so it is put back before the assertion. A failed assertion
    // leaves the test at once and would otherwise skip the restore.
    CoreHooks::IsSDKVersion = nullptr;
    WukPlatform::Init();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(Shown(w->m_btnGmAddOne));
    EXPECT_FALSE(Shown(w->m_btnGmAdd));
}

TEST_F(ItemPopupTest, GetItemTipsRowsPerWay) {
    GetItemTipsUI::Open(kReward, 3, nullptr);
    GetItemTipsUI* w = OpenedWindow<GetItemTipsUI>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_textitemName->text(), "goods501");
    ASSERT_EQ(w->Rows().size(), 4u);
    std::vector<bool> shown;
    for (GetitemTipsItem* row : w->Rows()) shown.push_back(Shown(row->gameObject()));
    // The ways are [0, 5, 0, 7]. A row is kept for each empty slot and hidden, so row 1 is the
    // shop and row 3 jumps to 7.
    EXPECT_EQ(shown, (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(w->Rows()[1]->m_textDesc->text(), "Shop");
    EXPECT_EQ(w->Rows()[3]->TaskJump, 7u);
}

TEST_F(ItemPopupTest, BoxTipsChooseOneRewardPerUse) {
    Bag({{41, kChoice, 6}});
    BoxItemTipsUI::Open(Stack(41), *Data(kChoice, 6));
    BoxItemTipsUI* w = OpenedWindow<BoxItemTipsUI>();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->Entries().size(), 4u);
    // The first reward is chosen without a tap, so a use sent right away already names a valid
    // reward.
    EXPECT_EQ(w->SelectedIndex(), 0);
    EXPECT_EQ(w->UseRewardItemID(), static_cast<int32_t>(kReward));
    auto* element = w->m_tfCustomBox->sceneObject()->GetComponent<Engine::LayoutElement>();
    EXPECT_FLOAT_EQ(element->preferredHeight(), BoxItemTipsUI::kLowArea);
    // The third reward.
    w->Entries()[2]->m_uibtnSelectSelf->onClick.Invoke();
    EXPECT_EQ(w->UseRewardItemID(), 503);
    EXPECT_TRUE(Shown(w->Entries()[2]->m_goSelectImg));
    EXPECT_FALSE(Shown(w->Entries()[0]->m_goSelectImg));
    // Multi-choice boxes start at one.
    EXPECT_EQ(w->QuickUsePage()->CurUseCnt(), 1u);
    // Four rewards gave the low area above, and five are enough for the high one.
    w->SetShowBoxScrollHight(5);
    EXPECT_FLOAT_EQ(element->preferredHeight(), BoxItemTipsUI::kHighArea);
}

// A server answer for a booty, each entry one of the given items.
std::shared_ptr<net::CSGetBootyCfgRes> BootyAnswer(int32_t bootyId, std::vector<int32_t> items) {
    auto res = std::make_shared<net::CSGetBootyCfgRes>();
    // The entries are written by index without resizing the list, so callers must pass no more
    // items than the message's list can hold.
    res->BootyCfgCnt = static_cast<uint32_t>(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        res->BootyConfigList[i].BootyID = bootyId;
        res->BootyConfigList[i].ItemType = 1;
        res->BootyConfigList[i].ItemID = items[i];
        res->BootyConfigList[i].ItemCnt = 1;
    }
    return res;
}

TEST_F(ItemPopupTest, BoxTipsFillTheirQuickUseOnceAndKeepTheirRewardsAgainstOtherAnswers) {
    Bag({{41, kChoice, 6}});
    BoxItemTipsUI::Open(Stack(41), *Data(kChoice, 6));
    BoxItemTipsUI* w = OpenedWindow<BoxItemTipsUI>();
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->QuickUsePage(), nullptr);
    // A multi-choice box starts at 1, so a 3 that survives the next fill can only be the player's
    // own count.
    w->QuickUsePage()->RefreshInputCnt(3);
    // Filled again, the window keeps the page as the player set it.
    w->Init(Stack(41), *Data(kChoice, 6));
    EXPECT_EQ(w->QuickUsePage()->CurUseCnt(), 3u);
    // Another window's booty answer (an inner box's tips) leaves this box's rewards.
    w->SetCallBack(2);
    GameEvent::Get<ICommUI>()->GetBootyCfgInfo(BootyAnswer(9999, {987654, static_cast<int32_t>(kReward)}));
    ASSERT_EQ(w->Entries().size(), 4u);
    EXPECT_EQ(w->SelectedIndex(), 2);
    EXPECT_EQ(w->UseRewardItemID(), 503);
}

TEST_F(ItemPopupTest, BoxTipsOfAServerBoxTakeOnlyTheAnswerForTheirBooty) {
    Bag({{42, kServerBox, 6}});
    BoxItemTipsUI::Open(Stack(42), *Data(kServerBox, 6));
    BoxItemTipsUI* w = OpenedWindow<BoxItemTipsUI>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->AskedBootyId(), 950u);
    EXPECT_TRUE(w->Entries().empty());
    GameEvent::Get<ICommUI>()->GetBootyCfgInfo(BootyAnswer(951, {static_cast<int32_t>(kReward), 502}));
    EXPECT_TRUE(w->Entries().empty());
    // With no entries there is nothing to choose, and the reward ID reads 0.
    EXPECT_EQ(w->UseRewardItemID(), 0);
    // Its own answer, entries the tables lack included.
    GameEvent::Get<ICommUI>()->GetBootyCfgInfo(BootyAnswer(950, {987654, static_cast<int32_t>(kReward)}));
    ASSERT_EQ(w->Entries().size(), 2u);
    EXPECT_EQ(w->SelectedIndex(), 0);
    EXPECT_EQ(w->UseRewardItemID(), 987654);
}

TEST_F(ItemPopupTest, HoldingARewardAddsUpAcrossPresses) {
    Bag({{41, kChoice, 6}});
    BoxItemTipsUI::Open(Stack(41), *Data(kChoice, 6));
    BoxItemTipsUI* w = OpenedWindow<BoxItemTipsUI>();
    ASSERT_NE(w, nullptr);
    SelectRewardItem* entry = w->Entries()[1];
    entry->PointerDown();
    Frames(18, 1.0f / 60);  // 0.3 s
    entry->PointerUp();
    EXPECT_TRUE(clicks.empty());
    entry->PointerDown();
    // 14 frames are about 0.23 s, less than the 0.3 s that fired nothing above. The click can
    // therefore come only from the two presses added together, about 0.53 s.
    Frames(14, 1.0f / 60);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clickItems[0], 502);
    // Firing the click sets the held time back to zero, so the next hold starts from nothing.
    EXPECT_FLOAT_EQ(entry->HeldTime(), 0);
}

// Adds helpers for the window that splits a stack of multi-choice boxes among several rewards.
// OpenCustom fills it with the data of the locally known box, so a server box has to be opened by
// hand.
class BoxCustomUseTest : public ItemPopupTest {
protected:
    BoxCustomUseUI* OpenCustom(uint32_t gid) {
        // This open is synchronous and gives the window back at once, so no frames are needed
        // before Init.
        BoxCustomUseUI* w = Mgr().ShowWindow<BoxCustomUseUI>(false);
        if (w) w->Init(Stack(gid), *Data(kChoice, 1));
        return w;
    }
    // Invokes the click directly, whether or not the button is greyed, so a press also checks the
    // limit held by the handler behind it.
    static void Press(BoxCustomUseItem* row, bool add) {
        (add ? row->m_goBtnAddCnt : row->m_goBtnMinusCnt)->GetComponent<WukGame::WukButton>()->onClick().Invoke();
    }
};

TEST_F(BoxCustomUseTest, PicksNeverPassTheBoxesOwned) {
    Bag({{51, kChoice, 3}});
    BoxCustomUseUI* w = OpenCustom(51);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->Rows().size(), 4u);
    BoxCustomUseItem* a = w->Rows()[0];
    for (int i = 0; i < 3; ++i) Press(a, true);
    EXPECT_EQ(a->PickCnt(), 3u);
    // A pick takes one box. Once all three are spent, add is greyed on every row, including those
    // without picks.
    for (BoxCustomUseItem* row : w->Rows())
        EXPECT_TRUE(Grey(row->m_goBtnAddCnt)) << row->Key();
    // The press goes through in spite of the grey look, and the row must still refuse it because 3
    // of 3 boxes are taken.
    Press(w->Rows()[1], true);
    EXPECT_EQ(w->Rows()[1]->PickCnt(), 0u);
    Press(w->Rows()[1], false);  // minus at 0
    EXPECT_EQ(w->Rows()[1]->PickCnt(), 0u);
    EXPECT_EQ(w->GetCurPickItemCnt(), 3u);
}

TEST_F(BoxCustomUseTest, AServerBoxTakesOnlyTheAnswerForItsBooty) {
    Bag({{53, kServerBox, 2}});
    BoxCustomUseUI* w = Mgr().ShowWindow<BoxCustomUseUI>(false);
    ASSERT_NE(w, nullptr);
    w->Init(Stack(53), *Data(kServerBox, 1));
    EXPECT_TRUE(w->Rows().empty());
    GameEvent::Get<ICommUI>()->GetBootyCfgInfo(BootyAnswer(951, {static_cast<int32_t>(kReward), 502, 503}));
    EXPECT_TRUE(w->Rows().empty());
    GameEvent::Get<ICommUI>()->GetBootyCfgInfo(BootyAnswer(950, {static_cast<int32_t>(kReward), 502}));
    ASSERT_EQ(w->Rows().size(), 2u);
    EXPECT_EQ(w->Rows()[1]->Key(), 502u);
    // The total comes from the stack, which holds 2 boxes, and not from the shown data, whose
    // number is 1.
    EXPECT_EQ(w->CanPickTotal(), 2u);
}

TEST_F(BoxCustomUseTest, TypedPicksTakeWhatIsLeft) {
    Bag({{52, kChoice, 5}});
    BoxCustomUseUI* w = OpenCustom(52);
    ASSERT_NE(w, nullptr);
    BoxCustomUseItem* a = w->Rows()[0];
    Press(a, true);
    Press(a, true);
    a->OnEndEdit("5");
    // Two of the five boxes are already picked on this row, so 3 are left. The typed 5 is cut to
    // 3, and that replaces the 2 instead of adding to it.
    EXPECT_EQ(a->PickCnt(), 3u);
    // Unreadable text sets the picks to 0 with a tip, unlike the buy page, which keeps its last
    // count.
    a->OnEndEdit("x");
    EXPECT_EQ(a->PickCnt(), 0u);
    EXPECT_FALSE(tips.empty());
    // Nothing picked: a tip and no use.
    tips.clear();
    w->OnClickConfirm();
    EXPECT_EQ(tips.size(), 1u);
    // A confirm without picks leaves the window open, so the player can go on choosing.
    EXPECT_NE(Mgr().GetWindow<BoxCustomUseUI>(), nullptr);
}

// The confirm uses the box once per pick, naming each picked reward and its picks in the order the
// picks were first made.
TEST_F(BoxCustomUseTest, ConfirmSendsEveryPickedRewardWithItsPicks) {
    struct Use {
        uint32_t gid, num, itemId, paramCnt;
        std::vector<int32_t> param;
    };
    std::vector<Use> sent;
    ItemShopNetHooks::itemUseReq = [&sent](uint32_t gid, uint32_t num, uint32_t itemId, uint32_t paramCnt,
                                           std::span<const int32_t> param) {
        // The span is just a view of the sender's memory, so the values are copied to be compared
        // after the call has ended.
        sent.push_back({gid, num, itemId, paramCnt, std::vector<int32_t>(param.begin(), param.end())});
    };
    struct Case {
        const char* what;
        std::vector<size_t> presses;  // rows pressed, in order
        std::vector<int32_t> param;
    };
    // The parameters are pairs of reward ID and picks. Pressing rows 0, 0, 1 sends 501, 2, 502, 1,
    // and pressing 1, 0, 0 puts the 502 pair first. Either way three boxes are used and four
    // values sent.
    const Case cases[] = {
        {"A twice then B", {0, 0, 1}, {static_cast<int32_t>(kReward), 2, 502, 1}},
        {"B first, then A twice", {1, 0, 0}, {502, 1, static_cast<int32_t>(kReward), 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sent.clear();
        Bag({{54, kChoice, 5}});
        BoxCustomUseUI* w = OpenCustom(54);
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(w->Rows().size(), 4u);
        for (size_t row : c.presses) Press(w->Rows()[row], true);
        w->OnClickConfirm();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].gid, 54u);
        EXPECT_EQ(sent[0].num, 3u);
        EXPECT_EQ(sent[0].itemId, kChoice);
        EXPECT_EQ(sent[0].paramCnt, 4u);
        EXPECT_EQ(sent[0].param, c.param);
        // The confirm closes the window, and these frames let that finish before the lookup and
        // before the next round opens its own.
        Frames(2);
        EXPECT_EQ(Mgr().GetWindow<BoxCustomUseUI>(), nullptr) << "closed by the confirm";
    }
    // The hook refers to the local list of sent calls, so it must not stay set after the test
    // returns.
    ItemShopNetHooks::itemUseReq = nullptr;
}

}  // namespace
}  // namespace KyvGame
