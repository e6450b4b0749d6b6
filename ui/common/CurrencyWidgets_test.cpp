// The cost item, the currency bar and the gain-effect window.

#include <gtest/gtest.h>

#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "engine/Time.h"
#include "ui/common/CostItem.h"
#include "ui/common/CurrencyDisplayBlock.h"
#include "ui/common/CurrencyGetEffectUI.h"
#include "ui/common/ItemTipsUI.h"
#include "ui/common/ItemWidgetTestUtil.h"
#include "ui/framework/kit/UIEffectGo.h"

namespace KyvGame {
namespace {

using ItemWidgetTest::ItemWidgetFixture;
using Kind = TopDisplayItemType;
using ResDef::CurrencyType;

class CostItemTest : public ItemWidgetFixture {
protected:
    // The short-of text is set to [{0}], so square brackets in a result mean that the player lacks
    // the amount.
    CostItemTest() { textRows.push_back({CostItem::kShortText, 1, "[{0}]"}); }
    void SetUp() override {
        CurrencyRow(2, 2, 9002);
        CurrencyRow(3, 3, 9003);
        GoodsRow(9002, 3, 3, 3);
        GoodsRow(9003, 5, 3, 3);
        GoodsRow(501, 4, 5, 0);
        ItemWidgetFixture::SetUp();
        cost = Widget<CostItem>();
        ASSERT_NE(cost, nullptr);
    }
    std::string Text() const { return cost->m_costNum->text(); }
    CostItem* cost = nullptr;
};

TEST_F(CostItemTest, CurrencyFormsColourByWhatThePlayerHolds) {
    PlayerData& p = Login();
    struct Case {
        uint32_t owned, need;
        bool showOwn;
        std::string text;
    };
    // The comparison runs on the raw numbers and picks the outer colour; the inner #fff199 marks
    // the owned count whether it is enough or not. A need of 12345 is printed as 1.23W, while 9999
    // stays whole.
    const Case cases[] = {
        {50, 30, true, "<color=#129434><color=#fff199>50</color>/30</color>"},
        {30, 30, false, "<color=#129434>30</color>"},  // exactly enough is enough
        {29, 30, false, "<color=#ea424a>30</color>"},
        {12345, 12345, false, "<color=#129434>1.23W</color>"},
        {0, 9999, true, "<color=#ea424a><color=#fff199>0</color>/9999</color>"},
    };
    for (const Case& c : cases) {
        p.Gold = c.owned;
        cost->RefreshData(CurrencyType::CURRENCY_GOLD, c.need, "#129434", "#ea424a", c.showOwn);
        EXPECT_EQ(Text(), c.text) << c.owned << " of " << c.need;
    }
    EXPECT_EQ(SpriteOf(cost->m_imgCosticon), "cur_icon2");
    EXPECT_EQ(cost->CurItemId(), 9002u);
}

TEST_F(CostItemTest, ShortOfStyleAndOwnedCounts) {
    PlayerData& p = Login();
    p.Diamond = 123456;
    // The colour forms show the owned count unabbreviated; the need is abbreviated.
    cost->RefreshData(CurrencyType::CURRENCY_DIAMOND, 200000, "#129434", "#ea424a", Engine::Color::white());
    EXPECT_EQ(Text(), "<color=#ea424a>123456</color>/20W");
    // Without colours the need stands alone, bare when the 123456 held cover it and in the
    // short-of brackets when they do not.
    cost->RefreshData(CurrencyType::CURRENCY_DIAMOND, 100);
    EXPECT_EQ(Text(), "100");
    cost->RefreshData(CurrencyType::CURRENCY_DIAMOND, 200000);
    EXPECT_EQ(Text(), "[20W]");
    // The caller's own figure, checked against the player's amount.
    cost->RefreshData(CurrencyType::CURRENCY_DIAMOND, 7, 123456);
    EXPECT_EQ(Text(), "7/12.34W");
    // Both totals print as 12.34W, but 123457 is one more than the 123456 held and brings the
    // brackets. The check therefore uses the full number, and the abbreviation cuts digits off
    // instead of rounding 12.3456 up.
    cost->RefreshData(CurrencyType::CURRENCY_DIAMOND, 7, 123457);
    EXPECT_EQ(Text(), "[7]/12.34W");
    // {0} is the chosen colour, {1} the caller's figure and {2} the total. 5 is below 6 and still
    // gets the colour for enough, since it is the 6 that is checked against the 123456 held.
    cost->RefreshData(CurrencyType::CURRENCY_DIAMOND, 5, 6, "#129434", "#ea424a", "<color={0}>{1}</color><color=#603f2f>/{2}</color>");
    EXPECT_EQ(Text(), "<color=#129434>5</color><color=#603f2f>/6</color>");
}

TEST_F(CostItemTest, ItemFormsCountTheBag) {
    Login();
    // Two stacks of the same item, 4 + 3, so a count of 7 shows that the stacks are added up.
    Bag({{1, 501, 4}, {2, 501, 3}});
    cost->RefreshData(501u, 7);
    EXPECT_EQ(Text(), "7/7");
    cost->RefreshData(501u, 8);
    EXPECT_EQ(Text(), "[7]/8");
    EXPECT_EQ(SpriteOf(cost->m_imgCosticon), "icon501");
    cost->RefreshData(501u, 8, "#129434", "#ea424a", Engine::Color::white());
    EXPECT_EQ(Text(), "<color=#ea424a>7</color>/8");
    // An item without a row keeps its icon.
    cost->RefreshData(777u, 1);
    EXPECT_EQ(Text(), "[0]/1");
    EXPECT_EQ(SpriteOf(cost->m_imgCosticon), "icon501");
}

TEST_F(CostItemTest, TapOpensTheTipOfTheCostsItem) {
    Login().Gold = 640;
    cost->RefreshData(CurrencyType::CURRENCY_GOLD, 10);
    cost->m_btnCost->onClick.Invoke();
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0], BootyClickWindow::ItemTips);
    EXPECT_EQ(clickItems[0], 9002);
    // The tip gets the 640 the player holds, not the cost of 10.
    EXPECT_EQ(clickNums[0], 640);
}

class CurrencyBarTest : public ItemWidgetFixture {
protected:
    void SetUp() override {
        CurrencyRow(1, 7, 9001);
        CurrencyRow(2, 2, 9002);
        CurrencyRow(3, 3, 9003);
        CurrencyRow(9, 9, 9009);
        CurrencyRow(11, 11, 9011);
        for (uint32_t id : {9001u, 9002u, 9003u, 9009u, 9011u}) GoodsRow(id, 3, 3, 3);
        GoodsRow(601, 4, 1, 0);
        // The one level row: level 10 has a cap of 100, while level 30 finds no row at 30 or 29
        // and falls back.
        ResDef::PlayerExpConfig& e = expRows.Add();
        e.Level = 10;
        e.MaxStma = 100;
        // Parameter 106 is kRecoveryIntervalParam, here 300 seconds. A next point that is 61
        // seconds away therefore needs a last gain at now + 61 - 300.
        Param(106, 300);
        ItemWidgetFixture::SetUp();
        player = &Login(10);
        bar = Widget<CurrencyDisplayBlock>();
        ASSERT_NE(bar, nullptr);
    }
    // Lists the kinds in enum order, not in screen order, so expected vectors have to follow the
    // enum even when goods are set to the top.
    std::vector<Kind> ShownKinds() const {
        std::vector<Kind> out;
        for (Kind k : {Kind::TOP_DIS_ITEM_TYPE_POWER, Kind::TOP_DIS_ITEM_TYPE_GOLD, Kind::TOP_DIS_ITEM_TYPE_DIAMOND,
                       Kind::TOP_DIS_ITEM_TYPE_TALENT, Kind::TOP_DIS_ITEM_TYPE_HERO_SOUL, Kind::TOP_DIS_ITEM_TYPE_SECRET_TREASURE,
                       Kind::TOP_DIS_ITEM_TYPE_FRIEND_POINT, Kind::TOP_DIS_ITEM_TYPE_HERO_SCORE, Kind::TOP_DIS_ITEM_TYPE_GOODS_FIRST,
                       Kind::TOP_DIS_ITEM_TYPE_GOODS_SECOND})
            if (bar->ItemShown(k)) out.push_back(k);
        return out;
    }
    // Works for hidden items as well, but a goods kind needs AddGoodsType first: Item() gives null
    // for a kind without an item, and the result is dereferenced here.
    std::string Val(Kind k) const { return bar->Item(k)->m_textVal->text(); }
    PlayerData* player = nullptr;
    CurrencyDisplayBlock* bar = nullptr;
};

TEST_F(CurrencyBarTest, MasksPickTheItems) {
    EXPECT_EQ(ShownKinds(), (std::vector<Kind>{Kind::TOP_DIS_ITEM_TYPE_POWER, Kind::TOP_DIS_ITEM_TYPE_GOLD, Kind::TOP_DIS_ITEM_TYPE_DIAMOND}));
    // 4 + 8 + 16 for stamina, gold and diamonds, from 2 << 1, 2 << 2 and 2 << 3.
    EXPECT_EQ(bar->CurMask(), 28);
    bar->AddGoodsType(Kind::TOP_DIS_ITEM_TYPE_GOODS_FIRST, 601, false, 1);
    bar->AddGoodsType(Kind::TOP_DIS_ITEM_TYPE_GOODS_SECOND, 601, false, 1);
    struct Case {
        int32_t mask;
        std::vector<Kind> shown;
    };
    // 24 is 8 + 16; 80 is 16 + 64, where 64 comes from kind 101 as 2 << (101 % 32) = 2 << 5; 196
    // is 4 + 64 + 128; 65600 is 65536 + 64, friend points being 2 << 15. 2 is the bit of NONE, so
    // nothing shows.
    const Case cases[] = {
        {24, {Kind::TOP_DIS_ITEM_TYPE_GOLD, Kind::TOP_DIS_ITEM_TYPE_DIAMOND}},
        {80, {Kind::TOP_DIS_ITEM_TYPE_DIAMOND, Kind::TOP_DIS_ITEM_TYPE_GOODS_FIRST}},
        {196, {Kind::TOP_DIS_ITEM_TYPE_POWER, Kind::TOP_DIS_ITEM_TYPE_GOODS_FIRST, Kind::TOP_DIS_ITEM_TYPE_GOODS_SECOND}},
        {65600, {Kind::TOP_DIS_ITEM_TYPE_FRIEND_POINT, Kind::TOP_DIS_ITEM_TYPE_GOODS_FIRST}},
        {2, {}},
    };
    for (const Case& c : cases) {
        bar->SetShowType(c.mask);
        EXPECT_EQ(ShownKinds(), c.shown) << c.mask;
    }
    // The three-kind form compares with the mask it stored last, not with what is shown.
    bar->SetShowType(Kind::TOP_DIS_ITEM_TYPE_POWER, Kind::TOP_DIS_ITEM_TYPE_GOLD, Kind::TOP_DIS_ITEM_TYPE_DIAMOND);
    // The loop left the stored mask at 28, and 4 | 8 | 16 is 28 again, so the call changes nothing
    // and the bar stays as empty as mask 2 made it.
    EXPECT_TRUE(ShownKinds().empty());
    // Gold given twice sets one bit, and 8 | 4096 = 4104 differs from the stored 28, so this time
    // the shown items change.
    GameEvent::Get<ICommUI>()->SetMainPageDisplayBlock(Kind::TOP_DIS_ITEM_TYPE_GOLD, Kind::TOP_DIS_ITEM_TYPE_GOLD,
                                                        Kind::TOP_DIS_ITEM_TYPE_HERO_SOUL);
    EXPECT_EQ(ShownKinds(), (std::vector<Kind>{Kind::TOP_DIS_ITEM_TYPE_GOLD, Kind::TOP_DIS_ITEM_TYPE_HERO_SOUL}));
    EXPECT_EQ(bar->CurMask(), 8 | 4096);
}

TEST_F(CurrencyBarTest, ValuesFollowThePlayerData) {
    // Set before the events: the hero-soul event carries no value, so its handler has to read the
    // player.
    player->Stma = 120;
    player->Gold = 15000;
    player->Diamond = 88;
    player->HeroSoul = 3;
    GameEvent::Get<IActorLogicEvent>()->OnMainPlayerPowerChange(0, 120);
    GameEvent::Get<IActorLogicEvent>()->OnMainPlayerGoldChange(0, 15000);
    GameEvent::Get<IActorLogicEvent>()->OnMainPlayerDiamondChange(0, 88);
    GameEvent::Get<IActorLogicEvent>()->OnMainPlayerHeroSoulChange();
    EXPECT_EQ(Val(Kind::TOP_DIS_ITEM_TYPE_POWER), "120/100");
    EXPECT_EQ(Val(Kind::TOP_DIS_ITEM_TYPE_GOLD), "1.5W");
    EXPECT_EQ(Val(Kind::TOP_DIS_ITEM_TYPE_DIAMOND), "88");
    // Hero souls are outside the default mask of 28, so this shows that a hidden item is kept
    // current.
    EXPECT_EQ(Val(Kind::TOP_DIS_ITEM_TYPE_HERO_SOUL), "3");
    // Goods show the bag count and follow bag changes.
    bar->AddGoodsType(Kind::TOP_DIS_ITEM_TYPE_GOODS_FIRST, 601, true, 1);
    EXPECT_EQ(Val(Kind::TOP_DIS_ITEM_TYPE_GOODS_FIRST), "0");
    Bag({{7, 601, 12}});
    GameEvent::Get<IActorLogicEvent>()->OnMainPlayerBagDataChange();
    EXPECT_EQ(Val(Kind::TOP_DIS_ITEM_TYPE_GOODS_FIRST), "12");
    EXPECT_EQ(bar->Item(Kind::TOP_DIS_ITEM_TYPE_GOODS_FIRST)->transform()->GetSiblingIndex(), 0);
    // A level without a row (nor the one below) caps stamina at 20.
    player->Level(30);
    GameEvent::Get<IActorLogicEvent>()->OnMainPlayerPowerChange(0, 120);
    EXPECT_EQ(Val(Kind::TOP_DIS_ITEM_TYPE_POWER), "120/20");
}

TEST_F(CurrencyBarTest, StaminaCountdownTicksOnScaledTime) {
    auto* stma = static_cast<CurrencyDisplayBlockItemSTMA*>(bar->Item(Kind::TOP_DIS_ITEM_TYPE_POWER));
    struct Case {
        int64_t left;
        std::string text;
    };
    // The next point falls at LastAddStmaTime + 300, which leaves exactly the seconds in left.
    // Minutes are not turned into hours: 3725 = 62 * 60 + 5.
    for (const Case& c : {Case{61, "01 : 01"}, Case{3725, "62 : 05"}, Case{0, "00 : 00"}}) {
        player->Stma = 5;
        player->LastAddStmaTime = static_cast<uint32_t>(kNow + c.left - 300);
        GameEvent::Get<IActorLogicEvent>()->OnMainPlayerLastAddStmaTimeChange();
        EXPECT_EQ(stma->m_textTime->text(), c.text) << c.left;
    }
    player->LastAddStmaTime = static_cast<uint32_t>(kNow + 61 - 300);
    bar->UpdatePower();
    ASSERT_TRUE(stma->TimerRunning());
    // Paused: the timer stands still.
    Engine::Time::SetTimeScale(0);
    // 120 frames of 1/60 are two seconds of unscaled time, which the countdown must not notice at
    // scale 0.
    Frames(120, 1.0f / 60);
    Engine::Time::SetTimeScale(1);
    EXPECT_EQ(stma->m_textTime->text(), "01 : 01");
    // Full stamina: no countdown.
    player->Stma = 100;
    bar->UpdatePower();
    EXPECT_EQ(stma->m_textTime->text(), "");
    EXPECT_FALSE(stma->TimerRunning());
}

TEST_F(CurrencyBarTest, TheCountdownStopsAtTheLevelTablesCapNotTheBars) {
    auto* stma = static_cast<CurrencyDisplayBlockItemSTMA*>(bar->Item(Kind::TOP_DIS_ITEM_TYPE_POWER));
    // Neither level 30 nor 29 has a row: the bar shows 20, the countdown runs up to 30.
    player->Level(30);
    player->LastAddStmaTime = static_cast<uint32_t>(kNow + 61 - 300);
    // 29 and 30 are the two sides of the limit. The printed maximum stays 20 in all three cases,
    // so a bar reading 25/20 still counts down.
    for (const auto& [stamina, running] : {std::pair{25u, true}, std::pair{29u, true}, std::pair{30u, false}}) {
        player->Stma = stamina;
        bar->UpdatePower();
        EXPECT_EQ(Val(Kind::TOP_DIS_ITEM_TYPE_POWER), std::to_string(stamina) + "/20");
        EXPECT_EQ(stma->TimerRunning(), running) << stamina;
        EXPECT_EQ(stma->m_textTime->text(), running ? "01 : 01" : "") << stamina;
    }
    // Without a player nothing is at its cap.
    player->Stma = 29;
    bar->UpdatePower();
    DataCenterSys::Instance().SetCurPlayerData(nullptr);
    // SetRecoverTime takes the moment of the next point itself, so no interval is subtracted as it
    // was for LastAddStmaTime.
    stma->SetRecoverTime(static_cast<uint32_t>(kNow + 61));
    EXPECT_TRUE(stma->TimerRunning());
    EXPECT_EQ(stma->m_textTime->text(), "01 : 01");
}

TEST_F(CurrencyBarTest, TapsOpenTheirWindows) {
    player->Gold = 7;
    player->HeroSoul = 33;
    bar->ClickCB(Kind::TOP_DIS_ITEM_TYPE_POWER);
    // Goes through the item's button, which checks the wiring from the item to the bar; the other
    // taps in this test call the bar directly.
    bar->Item(Kind::TOP_DIS_ITEM_TYPE_GOLD)->gameObject()->GetComponent<Engine::Button>()->onClick.Invoke();
    EXPECT_EQ(opened, (std::vector<std::string>{"BuyPowerUI", "GoldQuickBuyUI"}));
    // Hero souls: the mark opens the get-item tips, the item the currency's detail.
    bar->ClickIconCB(Kind::TOP_DIS_ITEM_TYPE_HERO_SOUL);
    Frames(2);
    GetItemTipsUI* tips = Mgr().GetWindow<GetItemTipsUI>();
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->m_textitemName->text(), "goods9011");
    bar->ClickCB(Kind::TOP_DIS_ITEM_TYPE_HERO_SOUL);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clickItems[0], 9011);
    EXPECT_EQ(clickNums[0], 33);
    // Blocked gold ignores both taps.
    opened.clear();
    bar->BlockClickCB(Kind::TOP_DIS_ITEM_TYPE_GOLD, true);
    bar->ClickCB(Kind::TOP_DIS_ITEM_TYPE_GOLD);
    bar->ClickIconCB(Kind::TOP_DIS_ITEM_TYPE_GOLD);
    EXPECT_TRUE(opened.empty());
    // Goods by their draw-pool kind.
    bar->AddGoodsType(Kind::TOP_DIS_ITEM_TYPE_GOODS_FIRST, 601, false, 2);
    bar->ClickCB(Kind::TOP_DIS_ITEM_TYPE_GOODS_FIRST);
    bar->AddGoodsType(Kind::TOP_DIS_ITEM_TYPE_GOODS_FIRST, 601, false, 3);
    bar->ClickCB(Kind::TOP_DIS_ITEM_TYPE_GOODS_FIRST);
    bar->AddGoodsType(Kind::TOP_DIS_ITEM_TYPE_GOODS_FIRST, 601, false, 9);
    bar->ClickCB(Kind::TOP_DIS_ITEM_TYPE_GOODS_FIRST);
    EXPECT_EQ(opened, (std::vector<std::string>{"BuyItemUI 601", "ShopPage 1"}));
}

TEST_F(CurrencyBarTest, ReviewModeHidesTheBuyMarks) {
    ItemWidgetHooks::notCanShowShop = [] { return true; };
    // The hook has to be in place before the widget is made: the bar from SetUp was made earlier
    // and keeps its buy marks, as the last check shows.
    CurrencyDisplayBlock* review = Widget<CurrencyDisplayBlock>();
    ASSERT_NE(review, nullptr);
    for (Kind k : {Kind::TOP_DIS_ITEM_TYPE_POWER, Kind::TOP_DIS_ITEM_TYPE_GOLD, Kind::TOP_DIS_ITEM_TYPE_DIAMOND}) {
        CurrencyDisplayBlockItem* item = review->Item(k);
        EXPECT_FALSE(Shown(item->m_imgCanBuy));
        item->gameObject()->GetComponent<Engine::Button>()->onClick.Invoke();
    }
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(Shown(bar->Item(Kind::TOP_DIS_ITEM_TYPE_GOLD)->m_imgCanBuy));
}

TEST_F(CurrencyBarTest, GainEffectsPlayGoldFirstAndEndWithTheBar) {
    effectsAsked.clear();
    // Both flags are set, yet the gold pair 39 and 40 and one sound are all that start at once.
    GameEvent::Get<ICommUI>()->ShowCurrencyGetEffectUI(true, true);
    EXPECT_EQ(effectsAsked, (std::vector<uint32_t>{39, 40}));
    EXPECT_EQ(sounds, (std::vector<uint32_t>{313}));
    EXPECT_TRUE(bar->GoldEffectPending());
    EXPECT_FALSE(bar->DiamondEffectPending());
    // A second gain restarts the burst; the first timer does not end it early.
    Frames(60, 1.0f / 60);
    GameEvent::Get<ICommUI>()->ShowCurrencyGetEffectUI(true, false);
    // Two seconds after the first gain its delay of 1.5 is over, but the second gain came at 1.0
    // and holds the burst until 2.5. The 40 frames after these pass that point.
    Frames(60, 1.0f / 60);
    EXPECT_TRUE(bar->HasGoldBurst());
    Frames(40, 1.0f / 60);
    EXPECT_FALSE(bar->HasGoldBurst());
    auto* gold = static_cast<CurrencyEffectItem*>(bar->Item(Kind::TOP_DIS_ITEM_TYPE_GOLD));
    EXPECT_TRUE(gold->HasEffect());
    EXPECT_EQ(effectsAsked.back(), 41u);
    Frames(100, 1.0f / 60);
    EXPECT_FALSE(gold->HasEffect());
    // Hidden bars drop gains; a destroyed bar's pending gain never fires.
    bar->SetIsShowBlock(false);
    const size_t asked = effectsAsked.size();
    GameEvent::Get<ICommUI>()->ShowCurrencyGetEffectUI(false, true);
    EXPECT_EQ(effectsAsked.size(), asked);
    bar->SetIsShowBlock(true);
    GameEvent::Get<ICommUI>()->ShowCurrencyGetEffectUI(false, true);
    EXPECT_EQ(effectsAsked.back(), 43u);
    // Read right before Destroy and compared as a difference, as the shared count may include
    // other bars.
    const uint32_t before = CurrencyDiplayBlockMgr::Instance().m_blockCount;
    bar->Destroy();
    bar = nullptr;
    EXPECT_EQ(CurrencyDiplayBlockMgr::Instance().m_blockCount, before - 1);
    // 200 frames are about 3.3 seconds, well past the delay of 1.5 after which landing effect 44
    // would have come.
    Frames(200, 1.0f / 60);
    EXPECT_EQ(std::count(effectsAsked.begin(), effectsAsked.end(), 44u), 0);
}

class GainEffectWindowTest : public ItemWidgetFixture {
protected:
    CurrencyGetEffectUI* Open(bool gold, bool diamond) {
        CurrencyGetEffectUI::Show(gold, diamond);
        Frames(1);
        return Mgr().GetWindow<CurrencyGetEffectUI>();
    }
    bool IsOpen() {
        CurrencyGetEffectUI* w = Mgr().GetWindow<CurrencyGetEffectUI>();
        return w && w->IsCreated();
    }
};

TEST_F(GainEffectWindowTest, GoldLandsThenCloses) {
    effectsAsked.clear();
    ASSERT_NE(Open(true, false), nullptr);
    EXPECT_EQ(effectsAsked, (std::vector<uint32_t>{39, 40}));
    EXPECT_EQ(sounds, (std::vector<uint32_t>{313}));
    // At 60 frames a second the landing is due at frame 90 and the closing at 150: 85 is just
    // short of the first and 95 past it, 145 short of the second and 160 past it.
    Frames(85, 1.0f / 60);
    EXPECT_EQ(effectsAsked.size(), 2u);
    Frames(10, 1.0f / 60);
    EXPECT_EQ(effectsAsked.back(), 41u);
    Frames(50, 1.0f / 60);
    EXPECT_TRUE(IsOpen());
    Frames(15, 1.0f / 60);
    EXPECT_FALSE(IsOpen());
}

TEST_F(GainEffectWindowTest, BothLandTogetherAndCloseOnce) {
    effectsAsked.clear();
    ASSERT_NE(Open(true, true), nullptr);
    EXPECT_EQ(sounds, (std::vector<uint32_t>{313, 314}));
    // Both timers started in the same callback, so both landings fall within these 95 frames, and
    // the window waits until neither flag is up.
    Frames(95, 1.0f / 60);
    EXPECT_EQ(std::count(effectsAsked.begin(), effectsAsked.end(), 41u), 1);
    EXPECT_EQ(std::count(effectsAsked.begin(), effectsAsked.end(), 44u), 1);
    Frames(65, 1.0f / 60);
    EXPECT_FALSE(IsOpen());
}

TEST_F(GainEffectWindowTest, ClosingEarlyCancelsTheLanding) {
    effectsAsked.clear();
    CurrencyGetEffectUI* w = Open(false, true);
    ASSERT_NE(w, nullptr);
    w->Close();
    // The window was closed before the landing at 1.5 seconds; these 3.3 seconds give a leftover
    // timer time to show itself.
    Frames(200, 1.0f / 60);
    EXPECT_EQ(std::count(effectsAsked.begin(), effectsAsked.end(), 44u), 0);
}

}  // namespace
}  // namespace KyvGame
