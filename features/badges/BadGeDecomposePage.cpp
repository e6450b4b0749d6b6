/*
 * Lists the player's unlocked bag badges, lets the user pick some and sends the picks off for
 * decomposing. UpdateBadgeList is the hub: a change of tab and the registered events lead to it,
 * and it refills the list, drops the picks, redraws the rows and sums the yield again. BuildRow
 * makes rows on demand and hands the cells a pointer to the page's pick list, so cells and page
 * share one record of what is picked. Cell clicks come back through OnClickCell, and a change to
 * the picks ends in RefreshCostLst, which keeps the shown yield in step.
 */
#include "features/badges/BadGeDecomposePage.h"

#include <algorithm>

#include "config/mgr/ItemConfigMgr.h"
#include "config/schema/Badge.h"
#include "config/schema/Item.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/text/TextConfigMgr.h"
#include "engine/ui/LoopListView.h"
#include "features/badges/BadgeConfigMgr.h"
#include "features/badges/BadgeNetMgr.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "protocol/schema/Item.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "ui/common/BootyHelper.h"
#include "ui/common/RewardItem.h"

namespace KyvGame {

namespace {

constexpr int32_t kDecomposeGoods = static_cast<int32_t>(ResDef::BootyItemType::BOOTY_ITEM_TYPE_GOODS);

// The result is borrowed from the goods object and may be null, so callers test it before use.
const net::CSHuiZhangDetail* DecomposeDetail(const GoodsInfo& g) { return g.ItemCSData().Detail.HuiZhangDetail.get(); }

// Gives -1 when the item has no goods config. That value matches none of the quality tabs, so such
// an item is listed only under kColorNone, and the sort tells it apart by its sign.
int32_t DecomposeQuality(const GoodsInfo& g) {
    const ResDef::GoodsConfig* c = ItemConfigMgr::Instance().GetGoodsConfig(g.ItemID());
    return c ? c->Quality : -1;
}

// Compares the pointers, not item ids: two badges of the same kind are separate picks.
bool IsPicked(const std::vector<GoodsInfoPtr>& picked, const GoodsInfoPtr& g) { return std::find(picked.begin(), picked.end(), g) != picked.end(); }

}  // namespace

// ---- quality tab

void BadgeQualityItem::ScriptGenerator() {
    m_btnSelect = FindChildComponent<Engine::Button>("m_btnSelect");
    m_goSelect = HeroUi::ObjectAt(*this, "m_btnSelect/m_goSelect");
    m_textQualityName = FindChildComponent<Engine::Text>("m_textQualityName");
}

// The text ids do not run in quality order (3 maps to the highest, 4 and 5 to the two middle
// ones), so they cannot be computed from the quality. Whatever is not 3, 4 or 5, kColorNone
// included, gets the default text.
int32_t BadgeQualityItem::TabTextId(int32_t quality) {
    switch (quality) {
        case 3: return 21042855;
        case 4: return 21042853;
        case 5: return 21042854;
        default: return 21042852;
    }
}

void BadgeQualityItem::InitItem(int32_t quality, std::function<void(int32_t)> action) {
    // Must be read before the action is stored below. It keeps a repeated InitItem from adding a
    // second listener, which would run the action twice per click.
    const bool first = !m_selectAcation;
    m_colorQuality = quality;
    m_selectAcation = std::move(action);
    HeroUi::SetText(m_textQualityName.get(), G::R(TabTextId(quality)));
    if (first && m_btnSelect) m_btnSelect->onClick.AddListener([this] {
            if (m_selectAcation) m_selectAcation(m_colorQuality);
        });
}

void BadgeQualityItem::UpdateSelectState(int32_t quality) { HeroUi::SetActive(m_goSelect.get(), quality == m_colorQuality); }

// ---- one cell

void BudgeDecomposeItem::ScriptGenerator() {
    m_goSelect = HeroUi::ObjectAt(*this, "m_goSelect");
    m_tfReward = FindChild("m_itemReward");
    m_btnClick = FindChildComponent<Engine::Button>("m_btnClick");
}

void BudgeDecomposeItem::OnCreate() {
    if (m_tfReward) m_rewardItem = CreateWidgetByType<RewardItemEx>(m_tfReward.get());
    if (m_rewardItem) HeroUi::SetScale(m_rewardItem->transform(), 0.8f);
    // The listener is added once and looks up m_clickAction at click time, so Init can give a
    // reused cell another badge and callback without touching the button.
    if (m_btnClick) m_btnClick->onClick.AddListener([this] {
            if (m_clickAction) m_clickAction(this);
        });
}

// Runs again whenever the cell's row is filled, so it has to set everything that depends on the
// badge, the pick mark included; otherwise a reused cell would keep the mark of its former badge.
void BudgeDecomposeItem::Init(GoodsInfoPtr badge, const std::vector<GoodsInfoPtr>* picks, std::function<void(BudgeDecomposeItem*)> click) {
    m_badgeInfo = std::move(badge);
    m_selectBadgeLst = picks;
    m_clickAction = std::move(click);
    if (m_rewardItem && m_badgeInfo) {
        m_rewardItem->InitItem(m_badgeInfo.get(), kDecomposeGoods, true, true);
        m_rewardItem->SetShowSliderProgress(false, 0, 0);
    }
    SetPicked(m_selectBadgeLst != nullptr && IsPicked(*m_selectBadgeLst, m_badgeInfo));
}

void BudgeDecomposeItem::SetPicked(bool picked) { HeroUi::SetActive(m_goSelect.get(), picked); }

// The mark object's active state is the cell's only record of being picked; there is no separate
// flag.
bool BudgeDecomposeItem::Picked() const { return HeroUi::IsActive(m_goSelect.get()); }

// ---- one row

void BadgeDecomposeGroupItem::ScriptGenerator() {
    m_tfBudge = FindChild("m_tfBudge");
    m_itemBadgeDecompose = HeroUi::ObjectAt(*this, "m_tfBudge/m_itemBadgeDecompose");
}

// The template cell is hidden and AdjustIconNum brings the row to one cell per badge. The loop
// indexes badges by cell position, so it relies on both lists having the same length. The last row
// may have fewer than three.
void BadgeDecomposeGroupItem::Fill(const std::vector<GoodsInfoPtr>& badges, const std::vector<GoodsInfoPtr>* picks,
                                   std::function<void(BudgeDecomposeItem*)> click) {
    m_selectBadgeLst = picks;
    m_clickAction = std::move(click);
    HeroUi::SetActive(m_itemBadgeDecompose.get(), false);
    AdjustIconNum(&m_itemList, static_cast<int>(badges.size()), m_tfBudge.get(), m_itemBadgeDecompose.get());
    for (size_t i = 0; i < m_itemList.size(); ++i)
        if (m_itemList[i]) m_itemList[i]->Init(badges[i], m_selectBadgeLst, m_clickAction);
}

// ---- page

void BadGeDecomposePage::ScriptGenerator() {
    m_scrollViewBadGe = FindChild("content/bagInfo/m_scrollViewBadGe");
    m_tfBadGeItem = FindChild("content/bagInfo/m_scrollViewBadGe/Viewport/m_tfBadGeItem");
    m_itemBadgeGroup = HeroUi::ObjectAt(*this, "content/bagInfo/m_scrollViewBadGe/Viewport/m_tfBadGeItem/m_itemBadgeGroup");
    m_tfQuality = FindChild("content/bagInfo/m_tfQuality");
    m_itemQuality = HeroUi::ObjectAt(*this, "content/bagInfo/m_tfQuality/m_itemQuality");
    m_tfRewardGroupItem = FindChild("content/rewardBg/m_scrollViewReward/Viewport/m_tfRewardGroupItem");
    m_itemReward = HeroUi::ObjectAt(*this, "content/rewardBg/m_scrollViewReward/Viewport/m_tfRewardGroupItem/m_itemReward");
    m_btnOneKeySelect = FindChildComponent<Engine::Button>("content/btnBg/m_btnOneKeySelect");
    m_btnEnsureDecompose = FindChildComponent<Engine::Button>("content/btnBg/m_btnEnsureDecompose");
}

void BadGeDecomposePage::BindMemberProperty() {
    if (m_btnOneKeySelect) m_btnOneKeySelect->onClick.AddListener([this] { OneKeySelect(); });
    if (m_btnEnsureDecompose) m_btnEnsureDecompose->onClick.AddListener([this] { EnsureDecompose(); });
}

// All three events run the full rebuild, which also empties the picks: a bag change while the user
// is choosing starts the choice afresh.
void BadGeDecomposePage::RegisterEvent() {
    AddUIEvent(IBadgeUI_Event::OnNotifyBadgeData(), this, &BadGeDecomposePage::UpdateBadgeList);
    AddUIEvent(IBadgeUI_Event::OnDecomposeSuccess(), this, &BadGeDecomposePage::UpdateBadgeList);
    // The bag update may come after the answer: the decomposed badges leave with it.
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerBagDataChange(), this, &BadGeDecomposePage::UpdateBadgeList);
}

void BadGeDecomposePage::OnCreate() {
    // Has to be filled before the tabs are made, since its size sets their number and its order
    // theirs. The first tab, kColorNone, shows all qualities.
    m_qualitySelect = {kColorNone, 3, 4, 5};
    // These three objects are the templates from which rows, tabs and yield icons are made, so
    // they are not shown themselves.
    HeroUi::SetActive(m_itemBadgeGroup.get(), false);
    HeroUi::SetActive(m_itemQuality.get(), false);
    HeroUi::SetActive(m_itemReward.get(), false);
    if (m_scrollViewBadGe) m_recycleListViewWidget = CreateWidget<UIRecycleListViewWidget<BadgeDecomposeGroupItem>>(m_scrollViewBadGe->sceneObject());
    AdjustIconNum(&m_qualityTabLst, static_cast<int>(m_qualitySelect.size()), m_tfQuality.get(), m_itemQuality.get());
    for (size_t i = 0; i < m_qualityTabLst.size(); ++i)
        if (m_qualityTabLst[i]) m_qualityTabLst[i]->InitItem(m_qualitySelect[i], [this](int32_t q) { OnQualityTabClick(q); });
    // Does the first fill. It gets past the early return in OnQualityTabClick because
    // m_curSelectQuality starts as kColorLight, which differs from kColorNone.
    OnQualityTabClick(kColorNone);
}

void BadGeDecomposePage::OnQualityTabClick(int32_t quality) {
    // A click on the current tab does nothing, so it neither loses the picks nor scrolls the list
    // back.
    if (quality == m_curSelectQuality) return;
    m_curSelectQuality = quality;
    for (BadgeQualityItem* tab : m_qualityTabLst)
        if (tab) tab->UpdateSelectState(quality);
    UpdateBadgeList();
}

void BadGeDecomposePage::UpdateBadgeList() {
    ++m_rebuilds;
    m_badgeParamLst.clear();
    // The picks go together with the list they were made from. Otherwise a badge that has left the
    // bag or is hidden by the new tab could still be sent for decomposing.
    m_selectBadgeParamLst.clear();
    if (const PlayerData* player = DataCenterSys::Instance().CurPlayerData()) {
        // The pointers are moved out of the list below, so this call has to return a list of its
        // own and not the bag's storage.
        for (GoodsInfoPtr& g : player->GetItemListByTapType(BagSystemTapType::Badge)) {
            const net::CSHuiZhangDetail* d = DecomposeDetail(*g);
            // A badge without detail data counts as unlocked and stays in the list.
            if (d != nullptr && d->IsLock != 0) continue;
            if (m_curSelectQuality != kColorNone && DecomposeQuality(*g) != m_curSelectQuality) continue;
            m_badgeParamLst.push_back(std::move(g));
        }
    }
    // The weakest first; items without a config last.
    auto key = [](const GoodsInfoPtr& g) {
        const int32_t q = DecomposeQuality(*g);
        const net::CSHuiZhangDetail* d = DecomposeDetail(*g);
        // Compared left to right. Quality 3 with FightVal 500 gives (false, 3, 500) and comes
        // before quality 4 with FightVal 100, (false, 4, 100). An item without a config gives
        // (true, -1, ...) and lands at the end, though -1 alone would put it first. Missing detail
        // counts as FightVal 0, and the stable sort leaves equal keys in bag order.
        return std::tuple{q < 0, q, d ? d->FightVal : 0u};
    };
    std::stable_sort(m_badgeParamLst.begin(), m_badgeParamLst.end(), [&](const GoodsInfoPtr& a, const GoodsInfoPtr& b) { return key(a) < key(b); });
    // A rebuilt list starts again from the top.
    RedrawList(true);
    RefreshCostLst();
}

int BadGeDecomposePage::RowCount() const {
    // Division rounded up: 7 badges give (7 + 2) / 3 = 3 rows, 6 give 8 / 3 = 2, and an empty list
    // gives 2 / 3 = 0.
    return (static_cast<int>(m_badgeParamLst.size()) + m_badgeGroupCount - 1) / m_badgeGroupCount;
}

std::vector<BadgeDecomposeGroupItem*> BadGeDecomposePage::Rows() const {
    return m_recycleListViewWidget ? m_recycleListViewWidget->GetItemList() : std::vector<BadgeDecomposeGroupItem*>{};
}

void BadGeDecomposePage::RedrawList(bool resetPosition) {
    Engine::LoopListView* view = m_recycleListViewWidget ? m_recycleListViewWidget->LoopRectView() : nullptr;
    if (view == nullptr) return;
    // InitListView runs once, at the first redraw that finds a view; later redraws only change the
    // count. The null test above leaves m_listReady false, so a later call can still do the setup.
    if (!m_listReady) {
        view->InitListView(RowCount(), [this](Engine::LoopListView*, int row) { return BuildRow(row); });
        m_listReady = true;
    }
    view->SetListItemCount(RowCount(), resetPosition);
    // Needed besides the count, because new content can have the same number of rows: 4 and 6
    // badges both make 2.
    view->RefreshAllShownItem();
}

// Called by the list view for a row index. With 7 badges, row 2 starts at 6 and ends at min(9, 7)
// = 7, so it gets one cell; row 3 would start at 9 and returns null.
Engine::LoopListViewItem* BadGeDecomposePage::BuildRow(int row) {
    const int first = row * m_badgeGroupCount;
    if (row < 0 || first >= static_cast<int>(m_badgeParamLst.size()) || m_recycleListViewWidget == nullptr) return nullptr;
    BadgeDecomposeGroupItem* group = m_recycleListViewWidget->CreateItem(m_itemBadgeGroup.get());
    if (group == nullptr) return nullptr;
    group->UpdateItem(row);
    const int last = std::min(first + m_badgeGroupCount, static_cast<int>(m_badgeParamLst.size()));
    std::vector<GoodsInfoPtr> cells(m_badgeParamLst.begin() + first, m_badgeParamLst.begin() + last);
    // The cells keep this address, so the pick list is changed in place and has to outlive them.
    group->Fill(cells, &m_selectBadgeParamLst, [this](BudgeDecomposeItem* cell) { OnClickCell(cell); });
    return group->LoopItem();
}

// Flips the mark and the list entry separately. They agree because Init set the mark from this
// same list, and nothing here redraws the rows.
void BadGeDecomposePage::OnClickCell(BudgeDecomposeItem* cell) {
    if (cell == nullptr || !cell->Info()) return;
    cell->SetPicked(!cell->Picked());
    auto it = std::find(m_selectBadgeParamLst.begin(), m_selectBadgeParamLst.end(), cell->Info());
    if (it != m_selectBadgeParamLst.end()) {
        m_selectBadgeParamLst.erase(it);
    } else {
        m_selectBadgeParamLst.push_back(cell->Info());
    }
    RefreshCostLst();
}

void BadGeDecomposePage::OneKeySelect() {
    // Takes just the badges under the current tab and replaces earlier picks, so a second press
    // changes nothing. It comes before the redraw because cells read their marks from this list.
    m_selectBadgeParamLst = m_badgeParamLst;
    // Only the marks change: the view stays.
    RedrawList(false);
    RefreshCostLst();
}

// Sends the picks by GID and leaves the list as it is; the picks are cleared when one of the
// registered events rebuilds the page.
void BadGeDecomposePage::EnsureDecompose() {
    if (m_selectBadgeParamLst.empty()) return;
    std::vector<uint32_t> gids;
    for (const GoodsInfoPtr& g : m_selectBadgeParamLst) gids.push_back(g->ItemGID());
    BadgeNetMgr::Instance().DecomposeBadgeReq(gids);
}

void BadGeDecomposePage::RefreshCostLst() {
    m_rewardDataLst.clear();
    // Merges by id and kind together, since an item and a currency may have the same number. Two
    // badges that each yield 10 of one item make a single line of 20, placed where the first was
    // added.
    auto add = [this](int32_t id, int32_t num, int32_t kind) {
        for (BadgeCostLine& line : m_rewardDataLst) {
            if (line.RewardID == id && line.ItemType == kind) {
                line.Num += num;
                return;
            }
        }
        m_rewardDataLst.push_back({id, num, kind});
    };
    for (const GoodsInfoPtr& g : m_selectBadgeParamLst) {
        const ResDef::HuiZhangConfig* row = BadgeConfigMgr::Instance().GetHuiZhangConfig(static_cast<int32_t>(g->ItemID()));
        // The yield depends on the quality in the badge config, not on the goods config used for
        // the tabs. A badge with no entry in either badge table adds nothing to the sum but
        // remains picked.
        const ResDef::HuiZhangDecomposeConfig* y = row ? BadgeConfigMgr::Instance().GetHuiZhangDecomposeConfig(row->Quality) : nullptr;
        if (y == nullptr) continue;
        for (const auto& e : y->ItemList)
            if (e.ItemID != 0 && e.ItemCnt != 0) add(static_cast<int32_t>(e.ItemID), static_cast<int32_t>(e.ItemCnt), 1);
        for (const auto& e : y->CurrencyList)
            if (e.CurrencyType != 0 && e.CurrencyCnt != 0) add(e.CurrencyType, e.CurrencyCnt, 2);
    }
    AdjustIconNum(&m_decomposeItemLst, static_cast<int>(m_rewardDataLst.size()), m_tfRewardGroupItem.get(), m_itemReward.get());
    for (size_t i = 0; i < m_decomposeItemLst.size(); ++i) {
        RewardItemEx* item = m_decomposeItemLst[i];
        // Icon i shows line i, so the icon list must not be longer than the yield list.
        const BadgeCostLine& line = m_rewardDataLst[i];
        if (item == nullptr) continue;
        if (line.ItemType == 1) {
            item->InitItem(static_cast<uint32_t>(line.RewardID), line.Num, kDecomposeGoods, true, true);
        } else if (auto data = BootyHelper::GetCurrencyBaseShowDataByCurrencyType(line.RewardID)) {
            // The currency's display data gets the summed amount before the icon is set up from
            // it.
            data->Num = line.Num;
            RewardItemArgs args;
            args.bindClickEvent = true;
            args.showQualityBoxEffect = true;
            item->InitItem(data.get(), args);
        }
    }
}

}  // namespace KyvGame
