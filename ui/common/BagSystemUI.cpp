/*
 * Fills a tabbed inventory window from the player's bag and keeps it current. Choosing a tab, by
 * click or after a data event, goes through ShowChooseTapTypeItems, which loads and sorts the
 * entries, stores the tab, then refreshes tabs, buttons, grid and count line. The grid pulls its
 * rows back through GetRowByIndex, which reads the stored tab and entry lists, so these must be
 * set before the list is refreshed. Goods are held by GID and looked up again when a cell is
 * filled, redrawn or tapped. Red dots are recomputed from player data on each refresh rather than
 * stored.
 */
#include "ui/common/BagSystemUI.h"

#include <algorithm>

#include "config/schema/Item.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/services/CoreHooks.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/Text.h"
#include "session/player/GoodsInfo.h"
#include "session/player/ItemShopNet.h"
#include "ui/common/BootyHelper.h"
#include "ui/common/CommonUiHooks.h"
#include "ui/common/CommonWidgetHooks.h"
#include "ui/common/ItemWidgetHooks.h"
#include "ui/common/ItemWidgetUtil.h"
#include "ui/common/RedNoteIcon.h"
#include "ui/common/RewardItem.h"
#include "ui/common/UICommonCfg.h"
#include "ui/common/UIJumpMgr.h"
#include "ui/common/WidgetUtil.h"
#include "ui/framework/UIManager.h"

namespace KyvGame {

using ItemWidgetUtil::CurPlayer;
using Tab = BagSystemTapType;

namespace {

constexpr int32_t kBootyGoods = 1;

// Without a CheckFuncOpen hook the function counts as open, so the decompose buttons work even
// when nothing has been installed to judge them.
bool FuncOpen(int32_t funcType) {
    return !UIJumpHooks::CheckFuncOpen || UIJumpHooks::CheckFuncOpen(static_cast<uint32_t>(funcType), true);
}

// With no current player there is no dot, so callers can use the result without a player check of
// their own.
bool TabRed(Tab tab) {
    const PlayerData* player = CurPlayer();
    return player != nullptr && player->CheckRedByTapType(tab);
}

// GID 0 means no stack and is not looked up. Callers must expect null, since a stack can leave the
// bag while a cell still remembers its GID.
GoodsInfoPtr StackOf(uint32_t gid) {
    const PlayerData* player = CurPlayer();
    return player && gid != 0 ? player->GetItemDataByGID(gid) : nullptr;
}

}  // namespace

// ---- BagSystemTapItem

void BagSystemTapItem::ScriptGenerator() {
    m_goChoose = WidgetUtil::ObjectAt(*this, "m_goChoose");
    m_textTap = FindChildComponent<Engine::Text>("m_textTap");
    // The outline sits on the same node as the label, so both lookups use one name.
    m_outline = FindChildComponent<Engine::Outline>("m_textTap");
    m_goRedPoint = WidgetUtil::ObjectAt(*this, "m_goRedPoint");
}

void BagSystemTapItem::BindMemberProperty() {
    if (m_goRedPoint == nullptr) return;
    m_redNote = CreateWidgetByType<RedNoteIcon>(m_goRedPoint->transform(), true);
    // The note itself stays switched on. Its parent m_goRedPoint is what RefreshRedPoint shows or
    // hides, so switching the note off here would leave the dot blank even when the tab has
    // something new.
    if (m_redNote) m_redNote->ShowRedNode(true);
}

void BagSystemTapItem::RegisterEvent() {
    // The event names no tab or item, so each tab asks the player data again for its own type.
    AddUIEvent(IBagSystemUI_Event::OnNewItemStateChange(), [this] { RefreshRedPoint(); });
}

std::string BagSystemTapItem::GetTapName(BagSystemTapType tapType) {
    switch (tapType) {
        case Tab::Debris: return CommonWidgetHooks::Text(20600003);
        case Tab::Material: return CommonWidgetHooks::Text(20600004);
        case Tab::Equip: return CommonWidgetHooks::Text(21042763);
        case Tab::Badge: return CommonWidgetHooks::Text(21042846);
        // Prop takes its name here, as does a value outside the four cases above, so a new tab
        // type needs its own case or it will carry the props label.
        default: return CommonWidgetHooks::Text(20600002);
    }
}

void BagSystemTapItem::Init(BagSystemTapType tapType) {
    // The type is stored first because RefreshRedPoint reads it. In the other order the dot would
    // be worked out for the tab's former type.
    m_tapType = tapType;
    ItemWidgetUtil::SetText(m_textTap, GetTapName(tapType));
    RefreshRedPoint();
}

void BagSystemTapItem::RefreshRedPoint() { WidgetUtil::SetActive(m_goRedPoint, TabRed(m_tapType)); }

bool BagSystemTapItem::Selected() const { return WidgetUtil::Shown(m_goChoose); }

// Takes the tab that was chosen, not this tab's own type. RefreshTap calls it on each tab, so one
// pass both marks the new choice and clears the old one: with Badge chosen, the Badge tab gets the
// highlight, outline and white label, and the other four lose them.
void BagSystemTapItem::OnClick(BagSystemTapType tapType) {
    const bool selected = tapType == m_tapType;
    WidgetUtil::SetActive(m_goChoose, selected);
    if (m_outline) m_outline->SetEnabled(selected);
    if (m_textTap) m_textTap->SetColor(UICommonCfg::ParseColor(selected ? "ffffff" : "2A3636"));
}

// ---- BagSystemItem

void BagSystemItem::ScriptGenerator() {
    m_tfReward = FindChild("m_tfReward");
    m_tfRed = FindChild("m_tfRed");
}

void BagSystemItem::BindMemberProperty() {
    if (m_tfRed == nullptr) return;
    m_redNote = CreateWidgetByType<RedNoteIcon>(m_tfRed, true);
    // As with the tabs, the note stays on and the parent m_tfRed carries the visible state, which
    // RedShown reads back.
    if (m_redNote) m_redNote->ShowRedNode(true);
}

void BagSystemItem::RegisterEvent() {
    AddUIEvent(IBagSystemUI_Event::OnNewItemStateChange(), [this] { RefreshRedPoint(); });
}

// The stack is looked up at each use instead of being kept, so a cell never works from a stack the
// bag has since dropped.
GoodsInfoPtr BagSystemItem::Info() const { return StackOf(m_infoGID); }

// Readies the cell for goods or for equipment. Cells are recycled between tabs, so each kind of
// content is built on first need, then kept and merely hidden while the other kind is shown. Both
// InitItem overloads call this before they touch the content.
void BagSystemItem::CreatItem(BagSystemTapType tapType) {
    if (tapType == Tab::Equip) {
        // The null check makes this run once per cell; without it a recycled cell would gain
        // another EquipItem object on each refill.
        if (m_equipRoot == nullptr && m_tfReward) {
            if (Engine::SceneObject* go = Engine::SceneObject::Create("EquipItem")) {
                go->transform()->SetParent(m_tfReward, false);
                m_equipRoot = go->transform();
            }
        }
        WidgetUtil::SetActive(m_equipRoot, true);
        if (m_rewardItem) WidgetUtil::SetActive(m_rewardItem->gameObject(), false);
        // The equipment path ends here so that the goods icon below is neither created nor shown
        // again.
        return;
    }
    if (m_rewardItem == nullptr && m_tfReward) m_rewardItem = CreateWidgetByType<RewardItem>(m_tfReward, true);
    if (m_rewardItem) WidgetUtil::SetActive(m_rewardItem->gameObject(), true);
    WidgetUtil::SetActive(m_equipRoot, false);
}

void BagSystemItem::InitItem(const GoodsInfo* info, BagSystemTapType tapType) {
    // Must come before the null check on m_rewardItem, because a fresh cell has no icon until this
    // call creates it.
    CreatItem(tapType);
    if (info == nullptr || m_rewardItem == nullptr) return;
    // Keeps the GID rather than the pointer. The caller's pointer is good for this call alone,
    // while the click and the dot refresh come later.
    m_infoGID = info->ItemGID();
    m_rewardItem->ActiveNum(false);
    m_rewardItem->EnableDefaultAni(false);
    // Has to run before Data() is read below, since the fragment count and progress are taken from
    // what the icon was just given.
    m_rewardItem->InitItem(info, kBootyGoods, true, true);
    if (tapType == Tab::Debris) {
        // The count and progress come from what the icon shows; without it, or without the goods row,
        // the cell keeps its bar as it was.
        const BootyBaseShowData& shown = m_rewardItem->Data();
        const ResDef::GoodsConfig* goods =
            shown.ItemId != 0 && CommonUiHooks::goodsConfig ? CommonUiHooks::goodsConfig(static_cast<uint32_t>(shown.ItemId)) : nullptr;
        if (goods) {
            m_rewardItem->SetNumStr(std::to_string(shown.Num));
            // The bar runs from the count held to the count one compose needs: with 3 held and 10
            // needed it reads "3/10". The casts keep the fraction, which integer division would
            // round down to 0.
            m_rewardItem->SetShowSliderProgress(true, static_cast<float>(shown.Num), static_cast<float>(goods->UseComposeNeedCnt));
        }
    } else {
        // Recycled cells may still carry the bar from the fragments tab, so the other goods tabs
        // switch it off explicitly.
        m_rewardItem->SetShowSliderProgress(false, 0, 0);
    }
    // The click handler holds a bare this, so it also carries a weak token and does nothing once
    // the token has expired. The reference is weak so that the handler does not itself keep the
    // token alive.
    std::weak_ptr<const void> alive = LivenessToken();
    m_rewardItem->BindClickEvent([this, alive](UILoopItemWidget*) {
        if (!alive.expired()) OnClickRewardItem();
    });
    // Comes after m_infoGID is set, because the dot is judged from the stack that GID leads to.
    RefreshRedPoint();
}

void BagSystemItem::OnClickRewardItem() {
    GoodsInfoPtr info = Info();
    // The stack may have been used up between drawing the cell and the tap; then there is nothing
    // to open and no mark to clear.
    if (info == nullptr) return;
    // The GID is copied before the click action runs, so clearing the mark does not depend on what
    // that action does to the stack.
    const uint32_t gid = info->ItemGID();
    BootyHelper::CommonClickFunc(info, kBootyGoods, 0);
    NewItemSaveDataMgr::Instance().Remove(gid);
    // Saving follows the removal; the other way round the stored data would still list this item
    // as new.
    NewItemSaveDataMgr::Instance().Save();
}

void BagSystemItem::InitItem(const net::CSEquipEntry& equipEntry, BagSystemTapType tapType) {
    // A recycled cell may still show the dot of the goods it held before, so it is hidden before
    // the equipment is drawn.
    if (m_redNote) WidgetUtil::SetActive(m_tfRed, false);
    CreatItem(tapType);
    if (ItemWidgetHooks::showEquipItem && m_equipRoot) ItemWidgetHooks::showEquipItem(*this, m_equipRoot, equipEntry);
}

bool BagSystemItem::RedShown() const { return WidgetUtil::Shown(m_tfRed); }

void BagSystemItem::RefreshRedPoint() {
    GoodsInfoPtr info = Info();
    // A cell without a stack shows no dot, which covers both GID 0 and a stack that has left the
    // bag.
    WidgetUtil::SetActive(m_tfRed, info != nullptr && info->HasRed());
}

// ---- BagSystemItemGroup

void BagSystemItemGroup::BindMemberProperty() {
    Engine::Transform* root = FindChild("itemRoot");
    // Without the root the list stays empty, so Count() is 0, GetItem gives null for each column
    // and the row appears without cells instead of failing.
    if (root == nullptr) return;
    m_bagItemList = CreateWidgets<BagSystemItem>(root);
}

// Columns count from 0. With five cells, -1 and 5 both give null, so callers can loop over the
// fixed row width without checking how many cells the row really has.
BagSystemItem* BagSystemItemGroup::GetItem(int32_t index) const {
    return index >= 0 && index < Count() ? m_bagItemList[static_cast<size_t>(index)] : nullptr;
}

void BagSystemItemGroup::ShowItem(int32_t index) {
    if (BagSystemItem* item = GetItem(index)) WidgetUtil::SetActive(item->gameObject(), true);
}

void BagSystemItemGroup::HideItem(int32_t index) {
    if (BagSystemItem* item = GetItem(index)) WidgetUtil::SetActive(item->gameObject(), false);
}

// ---- BagSystemUI

void BagSystemUI::ScriptGenerator() {
    // The paths spell out the nesting of nodes below the window. Moving or renaming a node in the
    // layout means changing its path here, including the paths of the nodes beneath it.
    m_rectContainer = FindChildComponent<Engine::RectTransform>("m_rectContainer");
    m_tfTapParent = FindChild("m_rectContainer/Bg/m_tfTapParent");
    m_itemTap = WidgetUtil::ObjectAt(*this, "m_rectContainer/Bg/m_tfTapParent/m_itemTap");
    m_tfCenter = FindChildComponent<Engine::RectTransform>("m_rectContainer/Bg/m_tfCenter");
    m_scrollEquip = WidgetUtil::ObjectAt(*this, "m_rectContainer/Bg/m_tfCenter/m_scrollEquip");
    m_tfItemRoot = FindChild("m_rectContainer/Bg/m_tfCenter/m_scrollEquip/Viewport/m_tfItemRoot");
    m_itemGroup = WidgetUtil::ObjectAt(*this, "m_rectContainer/Bg/m_tfCenter/m_scrollEquip/Viewport/m_tfItemRoot/m_itemGroup");
    m_textCount = FindChildComponent<Engine::Text>("m_rectContainer/Bg/m_tfCenter/m_textCount");
    m_goNoItem = WidgetUtil::ObjectAt(*this, "m_rectContainer/Bg/m_goNoItem");
    m_btnComposeAll = FindChildComponent<Engine::Button>("m_rectContainer/Bg/m_btnComposeAll");
    m_tfComposeAllRedNode = FindChild("m_rectContainer/Bg/m_btnComposeAll/m_tfComposeAllRedNode");
    m_btnDecomposeBadge = FindChildComponent<Engine::Button>("m_rectContainer/Bg/m_btnDecomposeBadge");
    m_btnDecomposeEquip = FindChildComponent<Engine::Button>("m_rectContainer/Bg/m_btnDecomposeEquip");
    m_btnClose = FindChildComponent<Engine::Button>("m_rectContainer/Bg/m_btnClose");
}

void BagSystemUI::BindMemberProperty() {
    if (m_scrollEquip) {
        m_recycleListWidget = CreateWidget<UIRecycleListViewWidget<BagSystemItemGroup>>(m_scrollEquip);
        if (m_recycleListWidget && m_recycleListWidget->LoopRectView()) {
            std::weak_ptr<const void> alive = LivenessToken();
            // The list starts with no rows because no entries are loaded yet; RefreshAllBagItem
            // sets the real count later. Once the token has expired the callback answers null, the
            // same answer GetRowByIndex gives when there is no such row.
            m_recycleListWidget->LoopRectView()->InitListView(0, [this, alive](Engine::LoopListView*, int row) {
                return alive.expired() ? nullptr : GetRowByIndex(row);
            });
        }
    }
    std::weak_ptr<const void> alive = LivenessToken();
    // Wraps each handler so that a missing button is skipped and a click arriving after the
    // window's token has expired is ignored. The token and the handler are copied into the
    // listener, because the locals here are gone by the time of a click.
    auto bind = [alive](Engine::Button* b, std::function<void()> fn) {
        if (b) b->onClick.AddListener([alive, fn] {
            if (!alive.expired()) fn();
        });
    };
    bind(m_btnComposeAll, [this] { OnClickComposeAll(); });
    bind(m_btnDecomposeBadge, [this] { OnClickDecomposeBadge(); });
    bind(m_btnDecomposeEquip, [this] { OnClickDecomposeEquip(); });
    bind(m_btnClose, [this] {
        if (!IsDestroyed()) Close();
    });
}

void BagSystemUI::RegisterEvent() {
    // Bag changes and equipment changes both reload the chosen tab in full, so counts, order and
    // dots cannot drift apart.
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerBagDataChange(), [this] { ShowAllInfo(); });
    AddUIEvent(IEquipUI_Event::OnEquipDataUpdate(), [this] { ShowAllInfo(); });
}

void BagSystemUI::OnCreate() {
    // These two objects are patterns for tabs and rows, cloned or looked up by name later, so the
    // patterns themselves stay hidden.
    WidgetUtil::SetActive(m_itemTap, false);
    WidgetUtil::SetActive(m_itemGroup, false);
    // The tabs must exist before a tab is chosen: RefreshTap walks m_tapItems to set the
    // highlight, and with an empty list the first tab would start unmarked.
    ShowTaps();
    ShowChooseTapTypeItems(m_curTapType);
    if (m_tfComposeAllRedNode) {
        m_redNodeIcon = CreateWidgetByType<RedNoteIcon>(m_tfComposeAllRedNode, true);
        if (m_redNodeIcon) m_redNodeIcon->ShowRedNode(true);
    }
    // The window opens on Prop, and choosing that tab leaves the compose-all dot alone, so the dot
    // gets its first state here.
    RefreshComposeAllRedNode();
}

// Reloads the data but keeps the player's tab. The compose-all dot needs no line of its own: it is
// refreshed when the chosen tab is Debris, and its button is hidden on the others.
void BagSystemUI::ShowAllInfo() {
    for (BagSystemTapItem* tap : m_tapItems) {
        if (tap) tap->RefreshRedPoint();
    }
    ShowChooseTapTypeItems(m_curTapType);
}

// A tab's position in m_tapItems is also its enum value, so Taps()[1] is Debris. Reordering the
// enum therefore reorders the tabs, and kTabCount has to cover its values from 0 up.
void BagSystemUI::ShowTaps() {
    AdjustIconNum(&m_tapItems, kTabCount, m_tfTapParent, m_itemTap);
    std::weak_ptr<const void> alive = LivenessToken();
    for (size_t i = 0; i < m_tapItems.size(); ++i) {
        BagSystemTapItem* tap = m_tapItems[i];
        if (tap == nullptr) continue;
        tap->ClickSoundName = kTabClickSound;
        tap->BindClickEvent(
            [this, alive](BagSystemTapItem* t) {
                // The tab type travels as the event parameter given below. std::any_cast needs the
                // exact stored type and throws otherwise, so that argument must stay a Tab and not
                // become a plain integer.
                if (!alive.expired() && t) ShowChooseTapTypeItems(std::any_cast<Tab>(t->EventParam1()));
            },
            static_cast<Tab>(i));
        tap->Init(static_cast<Tab>(i));
    }
}

// The single way to change or reload the tab. Without a player it returns before touching
// anything, so the earlier tab, lists and texts stay together.
void BagSystemUI::ShowChooseTapTypeItems(BagSystemTapType tapType) {
    PlayerData* player = CurPlayer();
    if (player == nullptr) return;
    auto goods = player->GetItemListByTapType(tapType);
    if (tapType == Tab::Equip) {
        m_allEquipInfos = ItemWidgetHooks::equipEntries ? ItemWidgetHooks::equipEntries() : decltype(m_allEquipInfos){};
        if (ItemWidgetHooks::equipBefore) {
            // Pairs the order leaves open compare equal, so their places stay.
            std::stable_sort(m_allEquipInfos.begin(), m_allEquipInfos.end(), [](const auto& a, const auto& b) {
                // Asking in both directions means that a hook answering true both ways for equal
                // pieces puts neither first, as std::stable_sort requires.
                return a && b && ItemWidgetHooks::equipBefore(*a, *b) && !ItemWidgetHooks::equipBefore(*b, *a);
            });
        }
        WidgetUtil::SetActive(m_goNoItem, m_allEquipInfos.empty());
    } else {
        // Higher quality first, then the lower item id; equal pairs keep the bag's order.
        std::stable_sort(goods.begin(), goods.end(), [](const auto& a, const auto& b) {
            if (a->InitQuality() != b->InitQuality()) return a->InitQuality() > b->InitQuality();
            return a->ItemID() < b->ItemID();
        });
        WidgetUtil::SetActive(m_goNoItem, goods.empty());
    }
    // Set before the refreshes below, because EntryCount, GetRowByIndex and RefreshBagSize all
    // read the stored tab to decide which list and layout apply.
    m_curTapType = tapType;
    RefreshTap(tapType);
    m_allGoodsGIDs.clear();
    // Written after sorting, so the position in this list is the position in the grid.
    for (const auto& g : goods) m_allGoodsGIDs.push_back(g->ItemGID());
    RefreshAllBagItem();
    RefreshBagSize();
    if (tapType == Tab::Debris) RefreshComposeAllRedNode();
}

void BagSystemUI::RefreshTap(BagSystemTapType tapType) {
    for (BagSystemTapItem* tap : m_tapItems) {
        if (tap) tap->OnClick(tapType);
    }
    WidgetUtil::SetActive(m_btnComposeAll, tapType == Tab::Debris);
    WidgetUtil::SetActive(m_btnDecomposeBadge, tapType == Tab::Badge);
    WidgetUtil::SetActive(m_btnDecomposeEquip, tapType == Tab::Equip);
    const bool button = tapType == Tab::Debris || tapType == Tab::Badge || tapType == Tab::Equip;
    // Tabs with an action button get the shorter grid, 334 instead of 424. A value outside the
    // five tabs leaves the height as it was.
    if (m_tfCenter && (button || tapType == Tab::Prop || tapType == Tab::Material))
        m_tfCenter->SetSizeDelta({m_tfCenter->sizeDelta().x, button ? kShortGrid : kTallGrid});
}

int32_t BagSystemUI::EntryCount() const {
    return static_cast<int32_t>(m_curTapType == Tab::Equip ? m_allEquipInfos.size() : m_allGoodsGIDs.size());
}

// Rounds the entries up to whole rows: 12 entries give (12 + 4) / 5 = 3 rows, 10 give 14 / 5 = 2,
// and none give 4 / 5 = 0.
void BagSystemUI::RefreshAllBagItem() {
    if (m_recycleListWidget == nullptr || m_recycleListWidget->LoopRectView() == nullptr) return;
    // The list is told its rows of five, so no row past the last entry is asked for.
    const int32_t rows = (EntryCount() + COUNT_IN_GROUP - 1) / COUNT_IN_GROUP;
    Engine::LoopListView* view = m_recycleListWidget->LoopRectView();
    view->SetListItemCount(rows, false);
    // A new count alone is not enough. Going from 11 to 12 entries, or to another tab of like
    // size, leaves the count at 3 while the contents differ, so the visible rows are refilled as
    // well.
    view->RefreshAllShownItem();
}

// Builds or reuses the row the list asks for. Null tells the list that there is no such row.
Engine::LoopListViewItem* BagSystemUI::GetRowByIndex(int32_t index) {
    if (index < 0 || m_recycleListWidget == nullptr || m_itemGroup == nullptr) return nullptr;
    const int32_t length = EntryCount();
    // The product is taken in 64 bits so that a huge index cannot overflow. With 12 entries, row 2
    // starts at 10 and is built, while row 3 would start at 15 and is refused.
    if (static_cast<int64_t>(index) * COUNT_IN_GROUP >= length) return nullptr;
    BagSystemItemGroup* row = m_recycleListWidget->CreateItem(m_itemGroup->name());
    if (row == nullptr) return nullptr;
    row->UpdateItem(index);
    // The height is set on each fill, since a reused row may come from a tab with the other
    // height.
    if (Engine::RectTransform* rect = row->rectTransform())
        rect->SetSizeDelta({rect->sizeDelta().x, m_curTapType == Tab::Debris ? kDebrisRow : kRow});
    for (int32_t c = 0; c < COUNT_IN_GROUP; ++c) {
        // Entries run left to right, then down: row 2, column 1 is entry 11, the last of twelve,
        // and column 2 is entry 12, past the end.
        const int32_t entry = index * COUNT_IN_GROUP + c;
        BagSystemItem* cell = row->GetItem(c);
        if (cell == nullptr) continue;
        // A reused row may have been full before, so the leftover columns are hidden rather than
        // merely left unfilled.
        if (entry >= length) {
            row->HideItem(c);
            continue;
        }
        if (m_curTapType == Tab::Equip) {
            const auto& equip = m_allEquipInfos[static_cast<size_t>(entry)];
            if (equip) cell->InitItem(*equip, m_curTapType);
        } else {
            // The temporary smart pointer lives until this call ends, so InitItem may read through
            // the raw pointer but must not store it.
            cell->InitItem(StackOf(m_allGoodsGIDs[static_cast<size_t>(entry)]).get(), m_curTapType);
        }
        // Undoes the hiding from an earlier use of this row as the short last one.
        row->ShowItem(c);
    }
    return row->LoopItem();
}

// The equipment tab counts its own pieces, as in "Equipment 37/512". The goods tabs share one
// figure, the whole bag rather than the tab's list, so switching among them does not change it.
void BagSystemUI::RefreshBagSize() {
    const PlayerData* player = CurPlayer();
    if (player == nullptr) return;
    if (m_curTapType == Tab::Equip) {
        ItemWidgetUtil::SetText(m_textCount, CommonWidgetHooks::Text(kEquipTabText) +
                                                 CommonWidgetHooks::Text(kCountText, std::to_string(m_allEquipInfos.size()),
                                                                         std::to_string(kEquipCapacity)));
        return;
    }
    ItemWidgetUtil::SetText(m_textCount, CommonWidgetHooks::Text(kCountText, std::to_string(player->GetAllBagItemDatas().size()),
                                                                 std::to_string(kGoodsCapacity)));
}

bool BagSystemUI::ComposeAllRed() const { return WidgetUtil::Shown(m_tfComposeAllRedNode); }

// Uses the same test as the Debris tab's dot, so the button and the tab agree.
void BagSystemUI::RefreshComposeAllRedNode() { WidgetUtil::SetActive(m_tfComposeAllRedNode, TabRed(Tab::Debris)); }

void BagSystemUI::OnClickComposeAll() {
    // The request is sent only when the fragments tab has its dot; otherwise the player gets a tip
    // and nothing goes to the server.
    if (CurPlayer() != nullptr && TabRed(Tab::Debris)) {
        ItemShopNet::Instance().OneKeyComposeSuipiamReq();
        return;
    }
    CoreHooks::ShowTip(CommonWidgetHooks::Text(kNoFragmentTip));
}

void BagSystemUI::OnClickDecomposeBadge() {
    if (!FuncOpen(kFuncBadge)) return;
    // Both decompose buttons open the same window; the second value tells them apart, 1 for badges
    // and 0 for equipment.
    const uint32_t params[] = {0, 1};
    UIJumpTargets::Open("EquipDecomposeUI", params);
}

void BagSystemUI::OnClickDecomposeEquip() {
    if (!FuncOpen(kFuncEquip)) return;
    const uint32_t params[] = {0, 0};
    UIJumpTargets::Open("EquipDecomposeUI", params);
}

// ---- BagSystemUIController

void BagSystemUIController::RegUIMessage() {
    // The listener is registered with the controller as its owner. If no UI manager exists when
    // the event comes, the request is dropped and not queued.
    GameEvent::AddListener(IBagSystemUI_Event::ShowBagSystemUI(), EventListener::Callable(this, [] {
                               if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<BagSystemUI>();
                           }));
}

}  // namespace KyvGame
