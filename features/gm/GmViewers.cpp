/*
 * Drives two GM windows over recycling lists: one shows the player's bag by tab, the other
 * searches the item configs and requests items from them. In both, choosing a tab or searching
 * replaces a cached vector and then resets the list, which asks GetListItemByIndex for rows; that
 * method fills a recycled row from the cache. The cache must therefore change before the reset,
 * and a list index has meaning only against the current cache. Clearing the bag and adding items
 * go out as text commands through GmCommand.
 */
#include "features/gm/GmViewers.h"

#include <algorithm>
#include <any>
#include <charconv>

#include "config/mgr/ItemConfigMgr.h"
#include "config/schema/Item.h"
#include "core/text/TextConfigMgr.h"
#include "engine/SceneObject.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/GmCommand.h"
#include "ui/common/RewardItem.h"
#include "ui/common/UICommonCfg.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

namespace {

// Indexed by the numeric value of BagSystemTapType, so the order must follow that enum. Raising
// kTapCount without adding an entry here leaves the new tab with text id 0.
constexpr int32_t kTapTextIds[GMBagUI::kTapCount] = {20600002, 20600003, 20600004, 21042763, 21042846};

void SetLabel(Engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

// Accepts only text that is a number from first to last character: "12" gives 12, while "", "12a",
// " 12" and anything beyond int64_t fail. A leading minus passes, a plus does not. Do not use
// value after a failure: "12a" still writes 12 before the end check rejects it.
bool IsWholeNumber(const std::string& text, int64_t& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return !text.empty() && ec == std::errc() && ptr == end;
}

// A recycling list on the scroll view, with no rows yet.
template <class Row>
UIRecycleListViewWidget<Row>* MakeList(UIWindowBase& owner, Engine::Transform* scroll, Engine::LoopListView::GetItem provider) {
    // The provider is handed to the view and called later, so whatever it captures must live as
    // long as the list. A count of 0 lets a window create the list while binding and fill it
    // afterwards through ResetList, which accepts the nullptr returned for a missing scroll node.
    if (scroll == nullptr || scroll->sceneObject() == nullptr) return nullptr;
    auto* list = owner.CreateWidget<UIRecycleListViewWidget<Row>>(scroll->sceneObject());
    if (list && list->LoopRectView()) list->LoopRectView()->InitListView(0, std::move(provider));
    return list;
}

// A new count with the view back at the top, and the shown rows filled again.
template <class Row>
void ResetList(UIRecycleListViewWidget<Row>* list, int count) {
    Engine::LoopListView* view = list ? list->LoopRectView() : nullptr;
    if (view == nullptr) return;
    view->SetListItemCount(count, true);
    // An unchanged count can stand for different data, as when two tabs hold equally many goods,
    // so the shown rows are refilled explicitly.
    view->RefreshAllShownItem();
}

template <class Row>
std::vector<Row*> ShownRowsOf(UIRecycleListViewWidget<Row>* list) {
    std::vector<Row*> rows;
    Engine::LoopListView* view = list ? list->LoopRectView() : nullptr;
    if (view == nullptr) return rows;
    for (int index : view->ShownItemIndexes())
        if (Row* row = list->CreateItem(view->GetShownItemByItemIndex(index))) rows.push_back(row);
    return rows;
}

// The item icon of a viewer row: its count hidden and its idle animation off.
RewardItem* MakeIcon(UIWindowBase& owner, Engine::SceneObject* node) {
    RewardItem* icon = node ? owner.CreateWidget<RewardItem>(node) : nullptr;
    if (icon) {
        icon->ActiveNum(false);
        icon->EnableDefaultAni(false);
    }
    return icon;
}

}  // namespace

// ---- bag

void GMBagUIItem::ScriptGenerator() {
    if (Engine::Transform* t = FindChild("m_itemReward")) m_itemReward = t->sceneObject();
    m_textName = FindChildComponent<Engine::Text>("m_textName");
    m_textId = FindChildComponent<Engine::Text>("m_textId");
}

void GMBagUIItem::BindMemberProperty() { m_rewardItem = MakeIcon(*this, m_itemReward.get()); }

void GMBagUIItem::UpdateUI(const GoodsInfoPtr& goods) {
    m_cfg = goods;
    if (!goods) return;
    const uint32_t id = goods->ItemID();
    if (m_rewardItem) {
        m_rewardItem->InitItem(id, static_cast<int32_t>(goods->ItemNum()), kGmBootyTypeGoods, true, true, false, 0);
        m_rewardItem->ActiveNum(true);
    }
    SetLabel(m_textName.get(), goods->ItemName());
    SetLabel(m_textId.get(), "ID:" + std::to_string(id));
}

void GMBagEquipItemGroup::ScriptGenerator() {
    m_bagItemList = CreateWidgets<GMBagUIItem>(FindChild("itemRoot"));
    // The count comes from the children found, not from COUNT_IN_GROUP, so the two can differ;
    // GetItem's range check answers nullptr for slots a row lacks.
    Count = static_cast<int>(m_bagItemList.size());
}

GMBagUIItem* GMBagEquipItemGroup::GetItem(int i) const { return i >= 0 && i < Count ? m_bagItemList[static_cast<size_t>(i)] : nullptr; }

void GMBagEquipItemGroup::ShowItem(int i) {
    if (GMBagUIItem* item = GetItem(i)) item->Show(true);
}

void GMBagEquipItemGroup::HideItem(int i) {
    if (GMBagUIItem* item = GetItem(i)) item->Show(false);
}

void GMEquipPageTapItem::ScriptGenerator() {
    if (Engine::Transform* t = FindChild("m_goChoose")) m_goChoose = t->sceneObject();
    m_textTap = FindChildComponent<Engine::Text>("m_textTap");
    m_outline = FindChildComponent<Engine::Outline>("m_textTap");
}

void GMEquipPageTapItem::Init(BagSystemTapType type) {
    m_tapType = type;
    SetLabel(m_textTap.get(), TextConfigMgr::Instance().GetText(kTapTextIds[static_cast<int>(type)]));
}

void GMEquipPageTapItem::UpdateChoose(BagSystemTapType chosen) {
    const bool on = chosen == m_tapType;
    if (m_goChoose) m_goChoose->SetActive(on);
    if (m_outline) m_outline->SetEnabled(on);
    if (m_textTap) m_textTap->SetColor(UICommonCfg::ParseColor(on ? "6a441c" : "5c5041"));
}

void GMBagUI::ScriptGenerator() {
    m_btnClose = FindChildComponent<Engine::Button>("bkg/m_btnClose");
    m_scrollEquip = FindChild("bkg/m_scrollEquip");
    m_tfItemRoot = FindChild("bkg/m_scrollEquip/Viewport/m_tfItemRoot");
    if (Engine::Transform* t = FindChild("bkg/m_scrollEquip/Viewport/m_tfItemRoot/m_itemGroup")) m_itemGroup = t->sceneObject();
    m_tfTapParent = FindChild("bkg/m_tfTapParent");
    if (Engine::Transform* t = FindChild("bkg/m_tfTapParent/m_itemTap")) m_itemTap = t->sceneObject();
    m_btnclearbag = FindChildComponent<Engine::Button>("bkg/m_btnclearbag");
    m_text = FindChildComponent<Engine::Text>("bkg/m_btnclearbag/m_text");
}

void GMBagUI::BindMemberProperty() {
    if (m_btnClose) m_btnClose->onClick.AddListener([] {
        if (UIManager* mgr = UISys::Mgr()) mgr->CloseWindow<GMBagUI>();
    });
    if (m_btnclearbag) m_btnclearbag->onClick.AddListener([this] { ClearBag(); });
    m_recycleListViewWidget = MakeList<GMBagEquipItemGroup>(*this, m_scrollEquip.get(), [this](Engine::LoopListView*, int index) {
        return GetListItemByIndex(index);
    });
}

void GMBagUI::OnCreate() {
    if (m_itemTap) m_itemTap->SetActive(false);
    ShowAllInfo();
}

void GMBagUI::ShowAllInfo() {
    ShowTaps();
    ShowChooseTapTypeItems(m_curTapType);
}

void GMBagUI::ShowTaps() {
    AdjustIconNum(&m_tapItems, kTapCount, m_tfTapParent.get(), m_itemTap.get());
    for (int i = 0; i < static_cast<int>(m_tapItems.size()); ++i) {
        GMEquipPageTapItem* tap = m_tapItems[static_cast<size_t>(i)];
        tap->BindClickEvent([this](GMEquipPageTapItem* item) {
            // The tab index travels with the click as the int bound below. The pointer form of
            // any_cast yields null for another type, so such an event is ignored instead of
            // throwing.
            if (const auto* tab = std::any_cast<int>(&item->EventParam1())) ShowChooseTapTypeItems(static_cast<BagSystemTapType>(*tab));
        }, i);
        tap->Init(static_cast<BagSystemTapType>(i));
    }
}

// Without a current player this returns before changing any state, so the old tab stays marked and
// the old goods stay cached. The sort is stable: entries sharing an ItemID keep the order the
// player data gave them, so IDs 7, 3, 7 become 3 and then the two 7s in their former order.
void GMBagUI::ShowChooseTapTypeItems(BagSystemTapType tab) {
    const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    if (player == nullptr) return;
    std::vector<GoodsInfoPtr> goods = player->GetItemListByTapType(tab);
    std::stable_sort(goods.begin(), goods.end(), [](const GoodsInfoPtr& a, const GoodsInfoPtr& b) { return a->ItemID() < b->ItemID(); });
    m_curTapType = tab;
    for (GMEquipPageTapItem* item : m_tapItems) item->UpdateChoose(tab);
    m_allGoodsInfos = std::move(goods);
    ResetList(m_recycleListViewWidget, static_cast<int>(m_allGoodsInfos.size()));
}

Engine::LoopListViewItem* GMBagUI::GetListItemByIndex(int index) {
    // ResetList was given the number of goods, not of rows, so indexes past the last row are
    // answered with nullptr. If COUNT_IN_GROUP were 4, 10 goods would fill rows 0 to 2, while
    // index 3 would start at 12 and be refused.
    if (index < 0 || static_cast<size_t>(index) * COUNT_IN_GROUP >= m_allGoodsInfos.size()) return nullptr;
    GMBagEquipItemGroup* row = m_recycleListViewWidget && m_itemGroup ? m_recycleListViewWidget->CreateItem(m_itemGroup.get()) : nullptr;
    if (row == nullptr) return nullptr;
    row->UpdateItem(index);
    for (int s = 0; s < COUNT_IN_GROUP; ++s) {
        // With four slots per row, row 2 covers goods 8 to 11; if there are only 10 goods, slots 0
        // and 1 are filled and 2 and 3 hidden. Filled slots are shown explicitly because a
        // recycled row may have hidden them in an earlier use.
        const size_t g = static_cast<size_t>(index) * COUNT_IN_GROUP + static_cast<size_t>(s);
        GMBagUIItem* item = row->GetItem(s);
        if (item == nullptr) continue;
        if (g >= m_allGoodsInfos.size()) {
            row->HideItem(s);
            continue;
        }
        row->ShowItem(s);
        // A tap on a bag item does nothing more.
        item->BindClickEvent([](UILoopItemWidget*) {}, static_cast<int>(g), s);
        item->UpdateUI(m_allGoodsInfos[g]);
    }
    return row->LoopItem();
}

std::vector<GMBagEquipItemGroup*> GMBagUI::Rows() const { return ShownRowsOf(m_recycleListViewWidget); }

// Sends the command on the click itself, with no confirmation step. It leaves m_allGoodsInfos
// alone; that vector is replaced only when ShowChooseTapTypeItems runs again.
void GMBagUI::ClearBag() { GmCommand::SendToServer("clearbag"); }

// ---- goods

void GMGoodsUIItem::ScriptGenerator() {
    if (Engine::Transform* t = FindChild("m_itemReward")) m_itemReward = t->sceneObject();
    m_textName = FindChildComponent<Engine::Text>("m_textName");
    m_textDesc = FindChildComponent<Engine::Text>("m_textDesc");
    m_textId = FindChildComponent<Engine::Text>("m_textId");
    m_inputField = FindChildComponent<Engine::InputField>("m_inputField");
    m_btnGet = FindChildComponent<Engine::Button>("m_btnGet");
}

void GMGoodsUIItem::BindMemberProperty() {
    m_rewardItem = MakeIcon(*this, m_itemReward.get());
    if (m_btnGet) m_btnGet->onClick.AddListener([this] { OnClickGetBtn(); });
}

void GMGoodsUIItem::UpdateUI(const ResDef::GoodsConfig& cfg) {
    // Only the address is kept, so the config must outlive the row's use of it: OnClickGetBtn
    // reads the id through this pointer later.
    m_cfg = &cfg;
    if (m_rewardItem) {
        m_rewardItem->InitItem(cfg.ItemID, 1, kGmBootyTypeGoods, true, true, false, 0);
        m_rewardItem->ActiveNum(false);
    }
    SetLabel(m_textName.get(), cfg.Name);
    SetLabel(m_textDesc.get(), cfg.Desc);
    SetLabel(m_textId.get(), "ID:" + std::to_string(cfg.ItemID));
}

// An empty or absent input box means one item, and text that is not a whole number sends nothing.
// For item 1001, "" gives "additem 1001 1" and "5" gives "additem 1001 5", while "5x" is dropped
// silently.
void GMGoodsUIItem::OnClickGetBtn() {
    if (m_cfg == nullptr) return;
    int64_t count = 1;
    const std::string text = m_inputField ? m_inputField->text() : std::string();
    if (!text.empty() && !IsWholeNumber(text, count)) return;
    ExcuteGM("additem " + std::to_string(m_cfg->ItemID) + " " + std::to_string(count));
}

void GMGoodsUIItem::ExcuteGM(const std::string& line) { GmCommand::Execute(line); }

void GMGoodsUI::ScriptGenerator() {
    m_btnClose = FindChildComponent<Engine::Button>("bkg/m_btnClose");
    m_goScrollRect = FindChild("bkg/m_goScrollRect");
    if (Engine::Transform* t = FindChild("bkg/m_goScrollRect/Viewport/m_itemGood")) m_itemGood = t->sceneObject();
    m_tfItemRoot = FindChild("bkg/m_goScrollRect/Viewport/m_tfItemRoot");
    m_inputField = FindChildComponent<Engine::InputField>("bkg/m_inputField");
    m_btnSearch = FindChildComponent<Engine::Button>("bkg/m_btnSearch");
}

void GMGoodsUI::BindMemberProperty() {
    if (m_btnClose) m_btnClose->onClick.AddListener([] {
        if (UIManager* mgr = UISys::Mgr()) mgr->CloseWindow<GMGoodsUI>();
    });
    if (m_btnSearch) m_btnSearch->onClick.AddListener([this] { Search(m_inputField ? m_inputField->text() : std::string()); });
    // The list takes its row templates from its content.
    if (m_itemGood && m_tfItemRoot) m_itemGood->transform()->SetParent(m_tfItemRoot.get(), false);
    // Must follow the move of the template above, because MakeList already calls InitListView.
    m_recycleListViewWidget = MakeList<GMGoodsUIItem>(*this, m_goScrollRect.get(), [this](Engine::LoopListView*, int index) {
        return GetListItemByIndex(index);
    });
}

void GMGoodsUI::OnCreate() {
    // The template now sits inside the list's content, so it is switched off to keep it from
    // showing beside the rows made from it.
    if (m_itemGood) m_itemGood->SetActive(false);
    Search("");
}

// An empty key returns the input as it is, null entries included, which is why GetListItemByIndex
// tests for null. Otherwise the order is kept and nulls are dropped. A key of digits matches the
// start of the id and ignores names, so "12" keeps 12, 120 and 1205; "12a" is not a number and is
// looked for anywhere in the name, case-sensitively.
std::vector<const ResDef::GoodsConfig*> GMGoodsUI::Filter(const std::vector<const ResDef::GoodsConfig*>& all,
                                                          const std::string& key) {
    if (key.empty()) return all;
    int64_t number = 0;
    // Blanks around the digits still read as a number, as the console's number parse allows.
    const size_t first = key.find_first_not_of(" \t");
    const std::string digits = first == std::string::npos ? std::string() : key.substr(first, key.find_last_not_of(" \t") - first + 1);
    const bool byId = IsWholeNumber(digits, number);
    std::vector<const ResDef::GoodsConfig*> kept;
    for (const ResDef::GoodsConfig* row : all) {
        if (row == nullptr) continue;
        const bool match = byId ? std::to_string(row->ItemID).starts_with(key) : row->Name.find(key) != std::string::npos;
        if (match) kept.push_back(row);
    }
    return kept;
}

void GMGoodsUI::Search(const std::string& key) {
    m_dataCache = Filter(ItemConfigMgr::Instance().GetGoodsAllConfigs(), key);
    ResetList(m_recycleListViewWidget, GoodsCount());
}

Engine::LoopListViewItem* GMGoodsUI::GetListItemByIndex(int index) {
    if (index < 0 || index >= GoodsCount() || m_dataCache[static_cast<size_t>(index)] == nullptr) return nullptr;
    GMGoodsUIItem* row = m_recycleListViewWidget && m_itemGood ? m_recycleListViewWidget->CreateItem(m_itemGood.get()) : nullptr;
    if (row == nullptr) return nullptr;
    row->UpdateItem(index);
    row->UpdateUI(*m_dataCache[static_cast<size_t>(index)]);
    return row->LoopItem();
}

std::vector<GMGoodsUIItem*> GMGoodsUI::Items() const { return ShownRowsOf(m_recycleListViewWidget); }

}  // namespace KyvGame
