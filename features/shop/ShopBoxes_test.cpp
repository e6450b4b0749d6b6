/*
 * Checks the price rule of a box by itself, then the box window, the tile group and the card
 * detail window through a fixture that plays the server's part. The fixture keeps pool rows and
 * pool states in memory and answers the shop hooks from them, so a test sets a state, opens a
 * window and reads what its widgets show. Where data changes under an open window, the test sends
 * the matching event itself before it looks again. Time moves by hand, on the server clock and the
 * frame clock together.
 */
#include "features/shop/ShopBoxes.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/mgr/ConfigHooks.h"
#include "config/mgr/DrawCardConfigMgr.h"
#include "config/schema/Booty.h"
#include "config/schema/BuyBox.h"
#include "config/schema/DrawPool.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/text/TextConfigMgr.h"
#include "features/shop/ActivityDataMgr.h"
#include "features/shop/AdDataMgr.h"
#include "features/shop/AdvertTestUtil.h"
#include "features/shop/ShopHooks.h"
#include "features/shop/ShopNetMgr.h"
#include "features/shop/ShopPage.h"
#include "features/shop/ShopTestUtil.h"
#include "protocol/schema/CardDraw.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "ui/common/RewardItem.h"
#include "ui/framework/kit/UIImageEffect.h"

namespace KyvGame::ShopTest {
namespace {

// A pool row made in the test: a free open every `interval` seconds, priced as given.
std::unique_ptr<ResDef::BootyPoolConfig> Pool(uint32_t id, uint32_t interval, uint32_t itemId, int32_t currency, int32_t currencyCnt,
                                              int32_t drawCnt = 1, float discount = 1.0f) {
    auto row = std::make_unique<ResDef::BootyPoolConfig>();
    row->BootyPoolID = id;
    row->BootyPoolName = "pool " + std::to_string(id);
    row->ImageBg = "zm_bg_pt";
    row->FreeRefreshInterval = interval;
    row->CostItemID = itemId;
    row->CostCurrentyType = currency;
    row->CostCurrentyCnt = currencyCnt;
    // The first draw entry alone is filled, since that is the one that prices a box. A drawCnt of
    // 0 stands for a pool without a draw entry.
    row->ChouKaInfoList[0].Cnt = drawCnt;
    row->ChouKaInfoList[0].Discount = discount;
    return row;
}

// Whether any image of the cell is drawn grey.
bool Grey(const RewardItem* cell) {
    for (auto* e : cell->gameObject()->GetComponentsInChildren<WukGame::UIImageEffect>(true))
        if (e->IsGray()) return true;
    return false;
}

// The item need is Discount x Cnt and the item pays once the held count reaches it: 0.9 x 10 = 9,
// so 9 held pays and 8 does not. The currency need does not grow with Cnt: ten draws at 0.9 on a
// count of 280 cost 252. It is filled in even when the item pays.
TEST(BoxCost, TheFirstDrawEntryPricesTheBox) {
    struct Case {
        int32_t cnt;
        float discount;
        int32_t currencyCnt, held;
        bool valid, byItem;
        float itemNeed;
        int32_t currencyNeed;
    } cases[] = {
        {1, 1.0f, 28, 1, true, true, 1, 28},
        {1, 1.0f, 28, 0, true, false, 1, 28},
        {10, 0.9f, 28, 9, true, true, 9, 25},  // 0.9 x 28 = 25.2 is cut
        {10, 0.9f, 280, 8, true, false, 9, 252},
        // A pool without a draw entry has no price.
        {0, 1.0f, 28, 5, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        auto row = Pool(1, 0, 4001, 3, c.currencyCnt, c.cnt, c.discount);
        const BoxCost cost = BoxCostOf(*row, c.held);
        EXPECT_EQ(cost.valid, c.valid) << c.cnt << " " << c.held;
        EXPECT_EQ(cost.byItem, c.byItem) << c.cnt << " " << c.held;
        EXPECT_FLOAT_EQ(cost.itemNeed, c.itemNeed);
        EXPECT_EQ(cost.currencyNeed, c.currencyNeed) << c.cnt << " " << c.held;
    }
}

class ShopBoxesTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        ShopNetMgr::Instance().Init();
        // The pools' server state as the draw-card data answers it.
        ShopHooks::GetBootyPoolData = [this](uint32_t id) -> const net::CSChouKaBootyPoolEntry* {
            auto it = pools.find(id);
            return it == pools.end() ? nullptr : it->second.get();
        };
        // A pool is free from the second LastFreeTime + FreeRefreshInterval onwards, that second
        // included. With an interval of 3600 and a last free open 1800 seconds ago it is not free
        // for another 1800. An interval of 0 means the pool has no free open, and so does a
        // missing state or row.
        ShopHooks::IsBootyPoolFree = [this](uint32_t id) {
            const net::CSChouKaBootyPoolEntry* data = ShopHooks::GetBootyPoolData(id);
            const ResDef::BootyPoolConfig* row = RowOf(id);
            if (data == nullptr || row == nullptr || row->FreeRefreshInterval == 0) return false;
            // Widening to 64 bits before the addition keeps a late timestamp plus the interval
            // from wrapping.
            return TimeUtil::GetServerSeconds() >= static_cast<int64_t>(data->LastFreeTime) + row->FreeRefreshInterval;
        };
    }
    void TearDown() override {
        // The hooks capture this fixture, so they must be dropped before it is destroyed; a call
        // after that would reach a dead object.
        ShopHooks::ResetAll();
        ShopFixture::TearDown();
    }
    // Rows made by the test win over the config table, so a test can use either kind of pool with
    // the same hooks.
    const ResDef::BootyPoolConfig* RowOf(uint32_t id) const {
        for (const auto& r : rows)
            if (r->BootyPoolID == id) return r.get();
        return DrawCardConfigMgr::Instance().GetBootyPoolConfig(id);
    }
    // Replaces the pool's state and frees the old entry, so a pointer taken from the hook earlier
    // is dead afterwards. An open window is not told; the test has to send OnBuyBoxSrvDataChange
    // or open the window again.
    void SetPool(uint32_t id, uint32_t lastFree) {
        auto entry = std::make_unique<net::CSChouKaBootyPoolEntry>();
        entry->BootyPoolID = id;
        entry->LastFreeTime = lastFree;
        pools[id] = std::move(entry);
    }
    ShopBoxUI* OpenBox(const ResDef::BootyPoolConfig& row, int32_t adType = kAdTypeNone) {
        ShopBoxUI* box = Open<ShopBoxUI>();
        if (box != nullptr) box->Init(row, 0, adType);
        return box;
    }
    // One second on the server clock and on the frames' clock (a frame's time is capped).
    void Second() {
        // The server clock moves first, so a timer that fires during the frames already reads the
        // new second. Four frames of 0.25 make up that same second.
        SetServerNow(Now() + 1);
        Frames(4, 0.25f);
    }
    static uint32_t Now() { return static_cast<uint32_t>(TimeUtil::GetServerSeconds()); }
    static std::string Countdown(int64_t left) {
        return TextConfigMgr::Instance().GetText(ShopBoxText::kFreeCountdown,
                                                 TimeUtil::GetFormatTime(static_cast<double>(left), FormatTimeType::HourMinSecType, " : "));
    }

    // Windows and tiles keep plain pointers to their row. Holding the rows by unique_ptr keeps
    // those addresses fixed when the vector grows.
    std::vector<std::unique_ptr<ResDef::BootyPoolConfig>> rows;
    std::map<uint32_t, std::unique_ptr<net::CSChouKaBootyPoolEntry>> pools;
};

TEST_F(ShopBoxesTest, AFreeBoxCountsDownToItsNextFreeOpenAndThenShowsTheFreeMark) {
    rows.push_back(Pool(901, 3600, 0, 0, 0));
    const ResDef::BootyPoolConfig& row = *rows.back();
    // Half of the 3600-second interval has passed, so 3600 - 1800 = 1800 seconds remain.
    SetPool(901, Now() - 1800);
    ShopBoxUI* box = OpenBox(row);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(TextOf(box->m_textTitle.get()), "pool 901");
    EXPECT_FALSE(Shown(box->m_goFree.get()));
    EXPECT_FALSE(Shown(box->m_rectOpen->sceneObject()));
    EXPECT_TRUE(Shown(box->m_goTime.get()));
    EXPECT_EQ(box->LeftTime(), 1800);
    EXPECT_EQ(TextOf(box->m_textTime.get()), Countdown(1800));
    EXPECT_TRUE(box->CountingDown());
    box->Close();
    // Gives the close a frame to finish before a window of the same type is opened again.
    Frame();

    // Three seconds left: three ticks, then the free mark and no timer.
    SetPool(901, Now() - 3597);
    // 3600 - 3597 leaves 3 seconds, few enough to step through to the end.
    box = OpenBox(row);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->LeftTime(), 3);
    Second();
    EXPECT_EQ(box->LeftTime(), 2);
    EXPECT_EQ(TextOf(box->m_textTime.get()), Countdown(2));
    Second();
    // After two ticks one second is left, so the free mark must still be hidden. This catches a
    // countdown that ends a tick early.
    EXPECT_FALSE(Shown(box->m_goFree.get()));
    Second();
    EXPECT_FALSE(box->CountingDown());
    EXPECT_TRUE(Shown(box->m_goFree.get()));
    EXPECT_FALSE(Shown(box->m_goTime.get()));
    // A free box opens by closing the window.
    Press(box->m_btnOpen.get());
    EXPECT_EQ(Window<ShopBoxUI>(), nullptr);
}

// Follows one pool through three states: unaffordable, payable by item, and free. The first keeps
// the window open on a press and the second closes it.
TEST_F(ShopBoxesTest, APaidBoxShowsTheItemWhenHeldAndTheCurrencyOtherwiseAndStaysOpenWhenUnaffordable) {
    const ResDef::BootyPoolConfig* row = DrawCardConfigMgr::Instance().GetBootyPoolConfig(101);
    ASSERT_NE(row, nullptr);
    // The "1/1" expected further down, held over needed, holds only for a single draw.
    ASSERT_EQ(row->ChouKaInfoList[0].Cnt, 1);
    SetPool(101, Now());
    // With no diamonds and no item yet, neither way of paying is open.
    Player().Diamond = 0;
    ShopBoxUI* box = OpenBox(*row);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(Shown(box->m_rectOpen->sceneObject()));
    EXPECT_FALSE(Shown(box->m_goFree.get()));
    EXPECT_FALSE(Shown(box->m_goTime.get()));
    EXPECT_EQ(TextOf(box->m_textCost.get()), std::to_string(row->CostCurrentyCnt));
    // Too few diamonds: the shortage offer, and the window stays.
    Press(box->m_btnOpen.get());
    EXPECT_NE(Window<ShopBoxUI>(), nullptr);

    // The bag changes: the server's push refreshes the window.
    GiveItem(row->CostItemID, 1);
    // Giving the item does not redraw the window by itself here; the event makes it read the state
    // and the cost again. Diamonds are still 0, so the item is what lets the next press succeed.
    if (auto* e = GameEvent::Get<IShopLogicEvent>()) e->OnBuyBoxSrvDataChange();
    EXPECT_EQ(TextOf(box->m_textCost.get()), "1/1");
    Press(box->m_btnOpen.get());
    EXPECT_EQ(Window<ShopBoxUI>(), nullptr);

    // Its free open due: the free mark, no cost row.
    SetPool(101, Now() - row->FreeRefreshInterval);
    // The last free open lies exactly one interval back, which is the first second that counts as
    // free.
    box = OpenBox(*row);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(Shown(box->m_goFree.get()));
    EXPECT_FALSE(Shown(box->m_rectOpen->sceneObject()));
}

TEST_F(ShopBoxesTest, ABoxWithoutServerDataOrDrawEntryShowsNoButtonStateAndDoesNotOpen) {
    // The last argument, a draw count of 0, makes the row unpriceable while its currency count is
    // still set.
    rows.push_back(Pool(902, 0, 0, 3, 100, 0));
    const ResDef::BootyPoolConfig& row = *rows.back();
    ShopBoxUI* box = OpenBox(row);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->ServerData(), nullptr);
    EXPECT_EQ(TextOf(box->m_textTitle.get()), "pool 902");
    EXPECT_FALSE(box->CountingDown());
    // Supplies the missing state while the window is open, which separates the two cases: first no
    // server data, then data but no price.
    SetPool(902, Now());
    if (auto* e = GameEvent::Get<IShopLogicEvent>()) e->OnBuyBoxSrvDataChange();
    ASSERT_NE(box->ServerData(), nullptr);
    EXPECT_FALSE(Shown(box->m_rectOpen->sceneObject()));
    // Counted before the press, because the press logs a longer message that begins with the same
    // words.
    EXPECT_EQ(LogCount("booty pool 902 has no draw entry"), 1);
    // Plenty of diamonds, so that a lack of money cannot be what keeps the window open.
    Player().Diamond = 1000;
    Press(box->m_btnOpen.get());
    EXPECT_NE(Window<ShopBoxUI>(), nullptr);
    EXPECT_EQ(LogCount("booty pool 902 has no draw entry to open with"), 1);
}

TEST_F(ShopBoxesTest, ABoxOpenedWithAnAdvertShowsOnlyTheAdvertButtonWhileOneCanBeWatched) {
    using net::netMacros;
    constexpr int32_t kAdvert = 5;
    auto advert = [](int32_t watched) {
        AdvertTest::Offer({.type = kAdvert, .watched = watched});
    };
    const ResDef::BootyPoolConfig* row = DrawCardConfigMgr::Instance().GetBootyPoolConfig(101);
    ASSERT_NE(row, nullptr);
    SetPool(101, Now());
    // One watch used still leaves an advert to see; three, set below, use them up. The advert
    // button and the open button swap places accordingly.
    advert(1);
    ShopBoxUI* box = OpenBox(*row, kAdvert);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(Shown(box->m_btnAD.get()));
    EXPECT_FALSE(Shown(box->m_btnOpen.get()));
    // Watches used up: the open button again, at the common advert event.
    advert(3);
    // The offer changes in the data alone, so the window needs this event to choose its button
    // again.
    if (auto* e = GameEvent::Get<ICommUI>()) e->AdDataChg();
    EXPECT_FALSE(Shown(box->m_btnAD.get()));
    EXPECT_TRUE(Shown(box->m_btnOpen.get()));
    // Without an advert type the open button stands whatever the advert.
    advert(1);
    box->Close();
    Frame();
    box = OpenBox(*row);
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(Shown(box->m_btnAD.get()));
    EXPECT_TRUE(Shown(box->m_btnOpen.get()));
}

// Passes four boxes to three tiles, then two boxes, to fix both edges: a surplus box is dropped
// and a surplus tile keeps its old content. The press then has to open the box the tile shows now,
// not the one it showed first.
TEST_F(ShopBoxesTest, TheGroupFillsUpToThreeTilesAndATileOpensItsBox) {
    ShopPage* page = Open<ShopPage>();
    ASSERT_NE(page, nullptr);
    auto* group = page->CreateWidgetByType<ShopGroupGiftBoxUI>(page->m_tfSubPageNode.get(), true);
    ASSERT_NE(group, nullptr);
    EXPECT_FALSE(Shown(group->m_tfTopNode->sceneObject()));
    ASSERT_NE(group->Item(), nullptr);
    const auto& tiles = group->Item()->Tiles();
    ASSERT_EQ(tiles.size(), 3u);
    for (ShopGiftBoxUIItem* t : tiles) {
        ASSERT_NE(t, nullptr);
        // -1 marks a tile that has not been given a box yet.
        EXPECT_EQ(t->BoxIdx(), -1);
    }
    for (uint32_t id : {911u, 912u, 913u, 914u}) rows.push_back(Pool(id, 0, 0, 3, 10));
    group->UpdateUI({rows[0].get(), rows[1].get(), rows[2].get(), rows[3].get()});
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(tiles[static_cast<size_t>(i)]->Config(), rows[static_cast<size_t>(i)].get());
        EXPECT_EQ(tiles[static_cast<size_t>(i)]->BoxIdx(), i);
        EXPECT_EQ(TextOf(tiles[static_cast<size_t>(i)]->m_textName.get()), "pool " + std::to_string(911 + i));
        EXPECT_FALSE(Shown(tiles[static_cast<size_t>(i)]->m_btnADBuy.get()));
    }
    // Two boxes: the third tile keeps its box.
    SetPool(911, Now());
    group->UpdateUI({rows[3].get(), rows[0].get()});
    // The second list puts 914 in tile 0 and 911 in tile 1. Tile 2 is past its end and still
    // points to 913.
    EXPECT_EQ(tiles[0]->Config(), rows[3].get());
    EXPECT_EQ(tiles[2]->Config(), rows[2].get());
    Press(tiles[1]->m_btnBuy.get());
    ShopBoxUI* box = Window<ShopBoxUI>();
    ASSERT_NE(box, nullptr);
    // The window gets the position of the pressed tile, 1, together with that tile's current row.
    EXPECT_EQ(box->BoxIdx(), 1);
    EXPECT_EQ(TextOf(box->m_textTitle.get()), "pool 911");
    EXPECT_FALSE(Shown(box->m_btnAD.get()));
}

// The card's booty id leads to two reward rows, and one of the two heroes is owned, so one cell
// must be plain and the other grey.
TEST_F(ShopBoxesTest, TheCardDetailGreysTheHeroesThePlayerLacks) {
    ResDef::BuyBoxConfig boxRow;
    boxRow.BoxName = "Hero box";
    ResDef::BootyConfig card;
    card.ItemType = 1;
    card.ItemID = 7102;
    card.ItemCnt = 1;
    ShopHooks::HaveOwnerHero = [](uint32_t heroId) { return heroId == 1001; };
    ConfigHooks::CurPlayer = [] { return std::optional<ConfigPlayerInfo>(ConfigPlayerInfo{30, 0}); };
    ShopBoxCardDetailUI* detail = Open<ShopBoxCardDetailUI>();
    ASSERT_NE(detail, nullptr);
    // Without a box row nothing is filled, even though the card is valid.
    detail->Init(nullptr, &card);
    EXPECT_TRUE(detail->Cells().empty());
    detail->Init(&boxRow, &card);
    EXPECT_EQ(TextOf(detail->m_textTitle.get()), "Hero box");
    ASSERT_EQ(detail->Cells().size(), 2u);
    EXPECT_FALSE(Grey(detail->Cells()[0]));
    EXPECT_TRUE(Grey(detail->Cells()[1]));
    // A card whose booty id has no rows stops the fill (the table logs the miss).
    card.ItemID = 7999;
    // The fill stops before it touches the cells, so the two from the earlier card are still
    // there.
    detail->Init(&boxRow, &card);
    EXPECT_EQ(detail->Cells().size(), 2u);
    Press(detail->m_btnConfirm.get());
    EXPECT_EQ(Window<ShopBoxCardDetailUI>(), nullptr);
    ConfigHooks::CurPlayer = nullptr;
}

}  // namespace
}  // namespace KyvGame::ShopTest
