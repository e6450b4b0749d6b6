/*
 * Checks both viewers from two sides: the search filter alone on hand-built rows, then the windows
 * themselves, opened through the shared fixture. The window tests put data or text in place, press
 * a button or switch a tab, and read the result back from the shown rows. Grants are seen through
 * the log, so those checks count log lines. The visible rows depend on the table or the bag data
 * loaded first, and on the scroll position or tab the earlier steps left behind.
 */
#include "features/gm/GmViewers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/schema/Item.h"
#include "features/gm/GmTestUtil.h"
#include "protocol/schema/Item.h"
#include "ui/common/RewardItem.h"
#include "ui/common/WidgetUtil.h"

namespace KyvGame::GmTest {
namespace {

using GmViewersTest = GmFixture;

// A key of digits is compared with the start of the decimal id: "10" keeps 10, 101 and 1002 but
// drops 210, where the digits come last. A leading space makes the key a name search, so " 10"
// finds nothing. Names are matched with case, so "box" misses "Box".
TEST(GmGoodsSearch, NumbersMatchIdPrefixesAndOtherKeysNames) {
    std::vector<std::unique_ptr<ResDef::GoodsConfig>> rows;
    std::vector<const ResDef::GoodsConfig*> all;
    // The owning pointers may move when the vector grows, but the rows they own stay put, so the
    // raw pointers collected beside them remain valid.
    for (auto [id, name] : std::vector<std::pair<uint32_t, const char*>>{{10, "金币袋"}, {101, "宝箱"}, {210, "宝石"}, {1002, "Box"}}) {
        rows.push_back(std::make_unique<ResDef::GoodsConfig>());
        rows.back()->ItemID = id;
        rows.back()->Name = name;
        all.push_back(rows.back().get());
    }
    struct Case {
        const char* key;
        std::vector<uint32_t> ids;
    };
    const std::vector<Case> cases = {
        {"", {10, 101, 210, 1002}}, {"10", {10, 101, 1002}}, {" 10", {}}, {"宝", {101, 210}}, {"box", {}}, {"Box", {1002}},
    };
    for (const Case& c : cases) {
        std::vector<uint32_t> ids;
        // Ids are gathered in result order, so the comparison checks the table order as well as
        // which rows are kept.
        for (const ResDef::GoodsConfig* row : GMGoodsUI::Filter(all, c.key)) ids.push_back(row->ItemID);
        EXPECT_EQ(ids, c.ids) << "'" << c.key << "'";
    }
}

TEST_F(GmViewersTest, TheGoodsViewerListsAndSearchesTheTable) {
    GMGoodsUI* goods = Open<GMGoodsUI>();
    ASSERT_NE(goods, nullptr);
    EXPECT_GT(goods->GoodsCount(), 5);
    ASSERT_FALSE(goods->Items().empty());
    EXPECT_LT(static_cast<int>(goods->Items().size()), goods->GoodsCount()) << "rows only for the view";
    // Each row shows its item's icon: the goods kind, count 1 with the count hidden, clickable.
    const GMGoodsUIItem* first = goods->Items()[0];
    ASSERT_NE(first->m_rewardItem, nullptr);
    EXPECT_EQ(first->m_rewardItem->gameObject(), first->m_itemReward.get());
    EXPECT_EQ(first->m_rewardItem->Data().ItemId, static_cast<int32_t>(first->m_cfg->ItemID));
    EXPECT_EQ(first->m_rewardItem->Data().Num, 1);
    EXPECT_EQ(first->m_rewardItem->Data().type, kGmBootyTypeGoods);
    EXPECT_FALSE(WidgetUtil::Shown(first->m_rewardItem->m_textNum));
    // Scrolled down, a search brings the view back to the top.
    Engine::LoopListView* view = goods->List()->LoopRectView();
    view->MovePanelToItemIndex(goods->GoodsCount() - 1);
    // The view must really have left the top, or the check for index 0 after the search would hold
    // without any scrolling back.
    ASSERT_NE(view->ShownItemIndexes().front(), 0);
    goods->m_inputField->SetTextWithoutNotify("200");
    Press(goods->m_btnSearch.get());
    ASSERT_FALSE(goods->Items().empty());
    EXPECT_EQ(view->ShownItemIndexes().front(), 0);
    // Six characters cover "ID:" and the three digits of the key, so a longer id such as 2001
    // passes too.
    for (const GMGoodsUIItem* item : goods->Items()) EXPECT_EQ(item->m_textId->text().substr(0, 6), "ID:200");
    // A count that is no whole number grants nothing; -1 goes out unchanged.
    const int before = LogCount("input : additem");
    goods->Items()[0]->m_inputField->SetTextWithoutNotify("x");
    Press(goods->Items()[0]->m_btnGet.get());
    EXPECT_EQ(LogCount("input : additem"), before);
    goods->Items()[0]->m_inputField->SetTextWithoutNotify("-1");
    Press(goods->Items()[0]->m_btnGet.get());
    // The first row the search leaves is item 2001, so the line carries that id and the count as
    // typed.
    EXPECT_EQ(LogCount("input : additem 2001 -1"), 1);
}

TEST_F(GmViewersTest, NineGoodsFillThreeRowsOfFour) {
    auto bag = std::make_unique<net::CSBagData>();
    bag->IsAll = 1;
    // Nine material stacks (two items in two stacks) and one prop.
    const std::vector<uint32_t> ids = {3301, 2001, 3001, 3002, 3101, 3201, 2002, 2001, 2002, 1001};
    bag->ItemCnt = static_cast<int32_t>(ids.size());
    for (size_t i = 0; i < ids.size(); ++i) {
        // Each stack gets its own GID: item 2001 sits at indexes 1 and 7 and arrives as 101 and
        // 107, two stacks of one item.
        bag->ItemData[i].ItemGID = static_cast<uint32_t>(100 + i);
        bag->ItemData[i].ItemID = ids[i];
        bag->ItemData[i].StackCnt = 1;
        bag->ItemData[i].ItemType = static_cast<uint8_t>(net::ItemType::ITEM_GOODS);
    }
    Player().UpdateRoleBagData(*bag);
    GMBagUI* ui = Open<GMBagUI>();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->Rows().size(), 1u) << "the prop tab first";
    ui->ShowChooseTapTypeItems(BagSystemTapType::Material);
    // Nine goods at four a row need three rows, the last one partly filled.
    ASSERT_EQ(ui->Rows().size(), 3u);
    std::vector<int> shown;
    for (const GMBagEquipItemGroup* row : ui->Rows()) {
        int n = 0;
        // Unused slots stay in their row and are only inactive, so active objects are counted
        // rather than slots.
        for (int s = 0; s < row->Count; ++s) n += row->GetItem(s)->gameObject()->activeSelf();
        shown.push_back(n);
    }
    EXPECT_EQ(shown, (std::vector<int>{4, 4, 1}));
    EXPECT_EQ(ui->Rows()[0]->GetItem(0)->m_textId->text(), "ID:2001") << "by ascending id";
    // Each item shows its icon with the stack's count.
    const GMBagUIItem* item = ui->Rows()[0]->GetItem(0);
    ASSERT_NE(item->m_rewardItem, nullptr);
    EXPECT_EQ(item->m_rewardItem->Data().ItemId, 2001);
    EXPECT_EQ(item->m_rewardItem->Data().type, kGmBootyTypeGoods);
    // The count shows even for a stack of one, unlike in the goods viewer, where it is hidden.
    EXPECT_TRUE(WidgetUtil::Shown(item->m_rewardItem->m_textNum));
    // The chosen tab's label alone keeps its outline.
    ASSERT_EQ(ui->Taps().size(), 5u);
    for (const GMEquipPageTapItem* tap : ui->Taps()) {
        ASSERT_NE(tap->m_outline, nullptr);
        EXPECT_EQ(tap->m_outline->enabled(), tap->m_tapType == BagSystemTapType::Material);
        EXPECT_EQ(WidgetUtil::Shown(tap->m_goChoose.get()), tap->m_tapType == BagSystemTapType::Material);
    }
    // A tap on a tab shows its goods.
    Engine::PointerEventData click;
    // The click goes through the tab's own button, which also checks that the button is wired to
    // the switch.
    ui->Taps()[0]->gameObject()->GetComponent<Engine::Button>()->OnPointerClick(click);
    EXPECT_EQ(ui->CurTap(), BagSystemTapType::Prop);
    ui->ShowChooseTapTypeItems(BagSystemTapType::Equip);
    EXPECT_TRUE(ui->Rows().empty()) << "no goods belong to the equipment tab";
}

}  // namespace
}  // namespace KyvGame::GmTest
