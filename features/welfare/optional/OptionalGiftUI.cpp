/*
 * Shows the optional gift in two windows: a list of packs to buy, and a window where the choice
 * slots of one pack are filled. Rows, slots and candidates read their data from
 * OptionalGiftDataMgr and hold raw pointers into it, so both windows listen to UpdateOptionalGift
 * and look their data up again. A picked candidate goes to the server as a request and is marked
 * once a buy state brings it back. In rows and slots the box id or gift data must be set before
 * the choice is shown, because the choice is found and drawn through them.
 */
#include "features/welfare/optional/OptionalGiftUI.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "core/events/schema/UIEventsHToZ.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/TimeUtil.h"
#include "features/shop/ActivityDataMgr.h"
#include "features/shop/ShopDataMgr.h"
#include "features/shop/ShopNetMgr.h"
#include "features/shop/ShopUtil.h"
#include "features/welfare/core/WelfareCountdown.h"
#include "features/welfare/core/WelfareNetMgr.h"
#include "features/welfare/optional/OptionalGiftDataMgr.h"
#include "protocol/schema/FestivalPassWordBag.h"
#include "protocol/schema/Shop.h"
#include "ui/common/BootyHelper.h"
#include "ui/common/RewardItem.h"
#include "ui/common/WidgetUtil.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

namespace {

OptionalGiftDataMgr& Packs() { return OptionalGiftDataMgr::Instance(); }

Engine::SceneObject* Child(UIWindowBase& w, std::string_view path) { return ShopUi::ObjectOf(w.FindChild(path)); }

// The icon made on first use under `node`; shown with the award (or its place hidden without one).
RewardItemEx* ShowAward(UIWindowBase& owner, RewardItemEx* item, Engine::SceneObject* node, const net::CSBootyAwardItem* award,
                        bool clickable) {
    // Returns the icon so the caller can store it; a caller that dropped the result would create
    // another icon at the next refresh. A missing node leaves the icon as it was.
    if (node == nullptr) return item;
    if (item == nullptr) item = owner.CreateWidgetByType<RewardItemEx>(node->transform(), true);
    WidgetUtil::SetActive(node, award != nullptr);
    // A null award hides the node but keeps the icon for later use.
    if (award != nullptr && item != nullptr) item->InitItem(award, clickable, true);
    return item;
}

}  // namespace

// ---- slot in a pack row

void OptionalGiftExtraSelectItem::ScriptGenerator() {
    m_itemReward = Child(*this, "m_itemReward");
    m_btnAdd = FindChildComponent<Engine::Button>("m_btnAdd");
    m_btnChange = FindChildComponent<Engine::Button>("m_btnChange");
}

void OptionalGiftExtraSelectItem::BindMemberProperty() {
    if (m_btnAdd) m_btnAdd->onClick.AddListener([this] { OnClickAddBtn(); });
    if (m_btnChange) m_btnChange->onClick.AddListener([this] { OnClickChangeBtn(); });
}

// Has to run before SetData: the row looks up the choice by ItemBoxId, and SetData finds the award
// through the gift data.
void OptionalGiftExtraSelectItem::SetBoxId(OptionalGiftData* giftData, uint32_t itemBoxId) {
    m_giftData = giftData;
    ItemBoxId = itemBoxId;
}

void OptionalGiftExtraSelectItem::SetData(const net::CSCustomBagBootyEntry* customBagBootyData) {
    m_customBagBootyData = customBagBootyData;
    // The change button appears only for a filled slot; the add button is not switched here.
    WidgetUtil::SetActive(m_btnChange.get(), customBagBootyData != nullptr);
    if (customBagBootyData == nullptr || m_giftData == nullptr) {
        WidgetUtil::SetActive(m_itemReward.get(), false);
        return;
    }
    // The choice holds a booty id, not an award: with ItemID 101 the icon shows the award stored
    // under booty 101, and ShowAward hides the place if there is none.
    m_item = ShowAward(*this, m_item, m_itemReward.get(), m_giftData->GetAwardItem(customBagBootyData->ItemID), true);
}

// Opens on the whole pack: its first slot is selected whichever slot was pressed.
void OptionalGiftExtraSelectItem::OnClickAddBtn() {
    if (m_giftData == nullptr) return;
    // The window opens asynchronously, so the callback takes the id by value and the window looks
    // the pack up itself; neither this slot nor its pack pointer has to outlive the wait.
    const uint32_t giftId = m_giftData->GiftId;
    if (UIManager* mgr = UISys::Mgr())
        mgr->ShowWindowAsync<OptionalGiftSelectUI>([giftId](OptionalGiftSelectUI* w) {
            if (w) w->SetData(giftId);
        }, false, true);
}

// ---- pack row

void OptionalGiftRewarItem::ScriptGenerator() {
    m_textGiftName = FindChildComponent<Engine::Text>("m_textGiftName");
    m_itemFixedReward = Child(*this, "m_itemFixedReward");
    m_tfExtraContent = FindChild("m_tfExtraContent");
    m_itemExtraSelect = Child(*this, "m_tfExtraContent/m_itemExtraSelect");
    m_imgGetFlag = Child(*this, "m_imgGetFlag");
    m_btnBuyConfirm = FindChildComponent<Engine::Button>("m_btnBuyConfirm");
    m_textCoinNum = FindChildComponent<Engine::Text>("m_btnBuyConfirm/m_textCoinNum");
    m_imgCoin = FindChildComponent<Engine::Image>("m_btnBuyConfirm/m_imgCoin");
    m_textBuyCount = FindChildComponent<Engine::Text>("m_textBuyCount");
}

void OptionalGiftRewarItem::BindMemberProperty() {
    // This node is the model that AdjustIconNum gets for the slots, so it is not shown itself.
    WidgetUtil::SetActive(m_itemExtraSelect.get(), false);
    if (m_btnBuyConfirm) m_btnBuyConfirm->onClick.AddListener([this] { OnClickBuyConfirmBtn(); });
}

void OptionalGiftRewarItem::SetGiftId(uint32_t giftId) {
    m_giftId = giftId;
    m_giftData = Packs().GetOptionalGiftDataByGiftId(giftId);
    // Name, price and limit come from the definition and the bought count from the buy state, so a
    // pack with just one of them is hidden. The return below protects the two dereferences that
    // follow.
    const bool shown = m_giftData != nullptr && m_giftData->HasBothRecords();
    Show(shown);
    if (!shown) return;
    const net::CSCustomBagDataEntry& def = *m_giftData->CustomBagDataEntry;
    const net::CSBuyDataEntry& buy = *m_giftData->BuyDataEntry;
    TextConfigMgr& t = TextConfigMgr::Instance();
    ShopUi::SetText(m_textGiftName.get(), def.GoodName);
    ShopUi::SetText(m_textBuyCount.get(), t.GetText(OptionalGiftText::kBuyCount, buy.BuyCnt, def.LimitBuyCnt));
    // The pack id doubles as the goods id. Without a shop entry the price from the definition is
    // written in the plain real money format.
    const net::CSGoodsInfoEntry* goods = ShopDataMgr::Instance().GetGoodInfo(giftId);
    ShopUi::SetText(m_textCoinNum.get(), goods ? ShopUi::MoneyPriceText(static_cast<int32_t>(def.Price), goods->ShowPrice1, goods->ShowPrice2)
                                               : t.GetText(ShopText::kRealMoneyPrice, def.Price));
    const std::vector<uint32_t>& boxes = m_giftData->SelectItemBoxList;
    // Slots are matched to boxes by index. Their box ids are set in this first pass, as the later
    // loop uses each slot's ItemBoxId to find its choice.
    AdjustIconNum<OptionalGiftExtraSelectItem>(&m_selectItemList, static_cast<int>(boxes.size()), m_tfExtraContent.get(), m_itemExtraSelect.get());
    for (size_t i = 0; i < boxes.size() && i < m_selectItemList.size(); ++i)
        if (m_selectItemList[i]) m_selectItemList[i]->SetBoxId(m_giftData, boxes[i]);
    // The fixed reward is taken from the first fixed entry of the buy state; the definition only
    // supplies the award behind its booty id.
    const bool hasFixed = buy.FixBoxCnt >= 1;
    if (hasFixed) m_fixedItem = ShowAward(*this, m_fixedItem, m_itemFixedReward.get(), m_giftData->GetAwardItem(buy.FixBoxData[0].ItemID), true);
    WidgetUtil::SetActive(m_itemFixedReward.get(), hasFixed);
    for (OptionalGiftExtraSelectItem* slot : m_selectItemList)
        if (slot) slot->SetData(m_giftData->GetOptBoxData(slot->ItemBoxId));
    // With a limit of 2, two bought shows the flag and hides the button and the count, while one
    // bought does the reverse. GetRedPoint uses the same comparison.
    const bool soldOut = buy.BuyCnt >= def.LimitBuyCnt;
    WidgetUtil::SetActive(m_imgGetFlag.get(), soldOut);
    WidgetUtil::SetActive(m_btnBuyConfirm.get(), !soldOut);
    WidgetUtil::SetActive(m_textBuyCount.get(), !soldOut);
}

void OptionalGiftRewarItem::OnClickBuyConfirmBtn() {
    // The checks run from the activity to the pack to the choices, and the first that fails gives
    // its own tip and stops the purchase.
    if (!ActivityDataMgr::Instance().IsActivtyOpen(OptionalGiftDataMgr::kActivityType)) return ShopUi::ShowTipText(OptionalGiftText::kActClosed);
    if (m_giftData == nullptr) return;
    if (m_giftData->HasBothRecords() && m_giftData->BuyDataEntry->BuyCnt >= m_giftData->CustomBagDataEntry->LimitBuyCnt)
        return ShopUi::ShowTipText(OptionalGiftText::kSoldOut);
    // Only the count is checked here; the server checks the choices themselves.
    const int32_t chosen = m_giftData->BuyDataEntry ? m_giftData->BuyDataEntry->OptBoxCnt : 0;
    if (chosen < static_cast<int32_t>(m_selectItemList.size())) return ShopUi::ShowTipText(OptionalGiftText::kChooseAll);
    ShopNetMgr::Instance().ChargeCheckReq(m_giftId);
}

// ---- pack list window

void OptionalGiftUI::ScriptGenerator() {
    m_rectContent = FindChild("m_rectContent");
    m_textActivityTime = FindChildComponent<Engine::Text>("m_rectContent/m_textActivityTime");
    m_scrollReward = Child(*this, "m_rectContent/m_scrollReward");
    m_tfRewardRowContent = FindChild("m_rectContent/m_scrollReward/m_tfRewardRowContent");
    m_itemRewarRow = Child(*this, "m_rectContent/m_scrollReward/m_tfRewardRowContent/m_itemRewarRow");
    m_btnClose = FindChildComponent<Engine::Button>("m_rectContent/m_btnClose");
}

void OptionalGiftUI::BindMemberProperty() {
    WidgetUtil::SetActive(m_itemRewarRow.get(), false);
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
}

// A single handler serves definitions and buy states, since the store raises the same event for
// both.
void OptionalGiftUI::RegisterEvent() { AddUIEvent(IWelfareUI_Event::UpdateOptionalGift(), this, &OptionalGiftUI::UpdateView); }

void OptionalGiftUI::OnCreate() {
    SetActivityTime();
    UpdateView();
}

// The timer callback captures this window, so the timer must not outlive it.
void OptionalGiftUI::OnDestroy() { ClearTimer(); }

// Makes one row per known pack in arrival order. A pack that still lacks a record keeps its row,
// which SetGiftId hides until a later push completes it.
void OptionalGiftUI::UpdateView() {
    const std::vector<uint32_t>& ids = Packs().OptionalGiftBagIdList();
    AdjustIconNum<OptionalGiftRewarItem>(&m_itemList, static_cast<int>(ids.size()), m_tfRewardRowContent.get(), m_itemRewarRow.get());
    for (size_t i = 0; i < ids.size() && i < m_itemList.size(); ++i)
        if (m_itemList[i]) m_itemList[i]->SetGiftId(ids[i]);
}

void OptionalGiftUI::SetActivityTime() {
    const std::optional<uint32_t> left = WelfareCountdown::SecondsLeft(OptionalGiftDataMgr::kActivityType, true);
    // No remaining time to show: the text is emptied and no timer is started.
    if (!left) return ShopUi::SetText(m_textActivityTime.get(), "");
    m_timer = *left;
    // Written once right away, so the text does not wait for the first tick. The timer is created
    // only if m_timer is not zero after this write.
    RefreshTime();
    if (m_timer != 0) m_gameTimer = GameTimerMgr::Instance().CreateLoopTimer("NewServerRevelryUITimer", 1.0f, [this] { RefreshTime(); });
}

void OptionalGiftUI::RefreshTime() { WelfareCountdown::Write(m_textActivityTime.get(), m_timer); }

void OptionalGiftUI::ClearTimer() {
    if (!GameTimer::IsNull(m_gameTimer)) GameTimerMgr::Instance().DestroyTimer(m_gameTimer);
    // The handle is reset so that it no longer refers to the destroyed timer.
    m_gameTimer = {};
}

// ---- slot in the choice window

void OptionalGiftSelectItem::ScriptGenerator() {
    m_itemReward = Child(*this, "m_itemReward");
    m_imgSelect = Child(*this, "m_imgSelect");
}

void OptionalGiftSelectItem::BindMemberProperty() { WidgetUtil::SetActive(m_imgSelect.get(), false); }

// Prepares a slot for one box and copies its candidate ids. The list is emptied before the box is
// looked up, so an unknown box offers no candidates instead of those of the box shown before.
void OptionalGiftSelectItem::SetData(OptionalGiftData* giftData, uint32_t itemBoxId) {
    GiftData = giftData;
    ItemBoxId = itemBoxId;
    m_bootyIDList.clear();
    ItemBoxEntry = giftData ? giftData->GetItemBoxEntry(itemBoxId) : nullptr;
    if (ItemBoxEntry == nullptr) return;
    ItemBoxType = ItemBoxEntry->ItemBoxType;
    // The count comes from the server, so it is held within the array: -1 gives no candidates, and
    // a count above the array size gives the array size.
    const size_t n = ItemBoxEntry->BootyCnt <= 0 ? 0 : std::min<size_t>(static_cast<size_t>(ItemBoxEntry->BootyCnt), ItemBoxEntry->BootyData.size());
    for (size_t i = 0; i < n; ++i) m_bootyIDList.push_back(ItemBoxEntry->BootyData[i].BootyID);
}

void OptionalGiftSelectItem::SetCustomBagBootyData(const net::CSCustomBagBootyEntry* customBagBootyData) {
    // Stored even when null: the window reads it to mark the chosen candidate and to find the
    // slots still open.
    CustomBagBootyData = customBagBootyData;
    if (customBagBootyData == nullptr || GiftData == nullptr) {
        WidgetUtil::SetActive(m_itemReward.get(), false);
        return;
    }
    ItemBoxEntry = GiftData->GetItemBoxEntry(customBagBootyData->ItemBoxID);
    m_item = ShowAward(*this, m_item, m_itemReward.get(), GiftData->GetAwardItem(customBagBootyData->ItemID), false);
    WidgetUtil::SetActive(m_itemReward.get(), true);
}

void OptionalGiftSelectItem::SetSelect(bool isSelect) { WidgetUtil::SetActive(m_imgSelect.get(), isSelect); }

// ---- candidate

void OptionalGiftCanSelectItem::ScriptGenerator() {
    m_itemReward = Child(*this, "m_itemReward");
    m_imgSelectFlag = Child(*this, "m_imgSelectFlag");
    m_btnCheck = FindChildComponent<Engine::Button>("m_btnCheck");
}

void OptionalGiftCanSelectItem::BindMemberProperty() {
    WidgetUtil::SetActive(m_imgSelectFlag.get(), false);
    if (m_btnCheck) m_btnCheck->onClick.AddListener([this] { OnClickCheckBtn(); });
}

// Ties a candidate to its booty id and award. The icon is created as not clickable; choosing goes
// through the click event bound by the window, and m_btnCheck has its own handler. A candidate
// without an award hides its icon.
void OptionalGiftCanSelectItem::SetData(OptionalGiftData* giftData, const net::CSItemBoxEntry* itemBoxEntry, uint32_t bootyID) {
    GiftData = giftData;
    ItemBoxEntry = itemBoxEntry;
    BootyID = bootyID;
    BootyAwardItem = giftData ? giftData->GetAwardItem(bootyID) : nullptr;
    m_item = ShowAward(*this, m_item, m_itemReward.get(), BootyAwardItem, false);
}

void OptionalGiftCanSelectItem::SetIsSelect(const net::CSCustomBagBootyEntry* customBagBootyData) {
    // Compares booty ids, so SetData must have set BootyID first. With a choice of 101 the
    // candidate 101 is marked and 102 is not; without a choice none is.
    IsSelect = customBagBootyData != nullptr && customBagBootyData->ItemID == BootyID;
    WidgetUtil::SetActive(m_imgSelectFlag.get(), IsSelect);
}

void OptionalGiftCanSelectItem::OnClickCheckBtn() {
    if (BootyAwardItem == nullptr) return;
    // The show data belongs to this statement and is freed at its end, so the pointer passed on is
    // good for the call only.
    if (std::unique_ptr<BootyBaseShowData> show = BootyHelper::GetBaseShowData(*BootyAwardItem)) BootyHelper::CommonClickFunc(show.get(), 0);
}

// ---- choice window

void OptionalGiftSelectUI::ScriptGenerator() {
    m_rectContainer = FindChild("m_rectContainer");
    m_btnClose = FindChildComponent<Engine::Button>("m_rectContainer/m_btnClose");
    m_tfSelectReward = FindChild("m_rectContainer/m_tfSelectReward");
    m_itemSelectNode = Child(*this, "m_rectContainer/m_tfSelectReward/m_itemSelectNode");
    m_tfSelectContent = FindChild("m_rectContainer/m_scrollSelect/m_tfSelectContent");
    m_itemCanSelect = Child(*this, "m_rectContainer/m_scrollSelect/m_tfSelectContent/m_itemCanSelect");
    m_btnConfirm = FindChildComponent<Engine::Button>("m_rectContainer/m_btnConfirm");
    m_textConfirm = FindChildComponent<Engine::Text>("m_rectContainer/m_btnConfirm/m_textConfirm");
}

void OptionalGiftSelectUI::BindMemberProperty() {
    // Both nodes are models for AdjustIconNum, one for the slots and one for the candidates.
    WidgetUtil::SetActive(m_itemSelectNode.get(), false);
    WidgetUtil::SetActive(m_itemCanSelect.get(), false);
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
    if (m_btnConfirm) m_btnConfirm->onClick.AddListener([this] { OnClickConfirmBtn(); });
}

void OptionalGiftSelectUI::RegisterEvent() {
    AddUIEvent(IWelfareUI_Event::UpdateOptionalGift(), this, &OptionalGiftSelectUI::OnUpdateOptionalGift);
}

// Fills the window for one pack. Slots get their boxes first, then their choices, and last the
// candidates of the selected slot, each step reading what the one before has set.
void OptionalGiftSelectUI::SetData(uint32_t giftId) {
    m_giftId = giftId;
    m_giftData = Packs().GetOptionalGiftDataByGiftId(giftId);
    m_buyDataEntry = m_giftData ? m_giftData->BuyDataEntry.get() : nullptr;
    // Gives the reference below a lasting empty list when the pack is unknown, so the same code
    // then runs with zero slots.
    static const std::vector<uint32_t> kNoBoxes;
    const std::vector<uint32_t>& boxes = m_giftData ? m_giftData->SelectItemBoxList : kNoBoxes;
    // Forgets the slot selected for the pack shown before, so the first slot becomes the selected
    // one further down.
    m_selectItem = nullptr;
    AdjustIconNum<OptionalGiftSelectItem>(&m_selectItemList, static_cast<int>(boxes.size()), m_tfSelectReward.get(), m_itemSelectNode.get());
    for (size_t i = 0; i < boxes.size() && i < m_selectItemList.size(); ++i) {
        OptionalGiftSelectItem* slot = m_selectItemList[i];
        if (slot == nullptr) continue;
        slot->SetData(m_giftData, boxes[i]);
        slot->BindClickEvent([this](OptionalGiftSelectItem* s) { UpdateCanSelectItem(s); });
    }
    UpdateSelectItemShow();
    if (m_selectItem == nullptr && !m_selectItemList.empty()) m_selectItem = m_selectItemList.front();
    UpdateCanSelectItem(m_selectItem);
}

// Gives every slot its current choice and works out whether all are filled. With boxes 11 and 12
// and a choice for 11 alone, the flag is false and the button reads kConfirmNext. A pack without
// slots counts as fully chosen.
void OptionalGiftSelectUI::UpdateSelectItemShow() {
    m_isAllSelect = true;
    for (OptionalGiftSelectItem* slot : m_selectItemList) {
        if (slot == nullptr) continue;
        const net::CSCustomBagBootyEntry* choice = m_giftData ? m_giftData->GetOptBoxData(slot->ItemBoxId) : nullptr;
        slot->SetCustomBagBootyData(choice);
        if (choice == nullptr) m_isAllSelect = false;
    }
    ShopUi::SetText(m_textConfirm.get(),
                    TextConfigMgr::Instance().GetText(m_isAllSelect ? OptionalGiftText::kConfirmDone : OptionalGiftText::kConfirmNext));
}

// Makes a slot the selected one, moves the highlight to it and lists its candidates. The slot's
// choice must be up to date by now, as it decides which candidate is marked.
void OptionalGiftSelectUI::UpdateCanSelectItem(OptionalGiftSelectItem* item) {
    if (item == nullptr) return;
    m_selectItem = item;
    for (OptionalGiftSelectItem* slot : m_selectItemList)
        if (slot) slot->SetSelect(slot == item);
    const std::vector<uint32_t>& ids = item->BootyIds();
    AdjustIconNum<OptionalGiftCanSelectItem>(&m_canBuyItems, static_cast<int>(ids.size()), m_tfSelectContent.get(), m_itemCanSelect.get());
    for (size_t i = 0; i < ids.size() && i < m_canBuyItems.size(); ++i) {
        OptionalGiftCanSelectItem* c = m_canBuyItems[i];
        if (c == nullptr) continue;
        c->SetData(m_giftData, item->ItemBoxEntry, ids[i]);
        c->BindClickEvent([this](OptionalGiftCanSelectItem* cand) { OnClickCanSelectItem(cand); });
        // Comes after SetData, which sets the booty id that this compares.
        c->SetIsSelect(item->CustomBagBootyData);
    }
}

// Sent also for the current choice and for a sold-out pack: the server decides.
void OptionalGiftSelectUI::OnClickCanSelectItem(OptionalGiftCanSelectItem* item) {
    if (m_selectItem == nullptr || item == nullptr || m_giftData == nullptr) return;
    // The mark does not move here; it follows when the next buy state reaches
    // OnUpdateOptionalGift, so a refused request leaves the old choice on display.
    WelfareNetMgr::Instance().SendChangeCustomGiftReq(m_giftData->GiftId, m_selectItem->ItemBoxId, m_selectItem->ItemBoxType, item->BootyID);
}

// Moves the marks only and keeps the candidate list, so a push does not rebuild what the player is
// looking at.
void OptionalGiftSelectUI::UpdateCanSelectItemState() {
    const net::CSCustomBagBootyEntry* choice = m_selectItem ? m_selectItem->CustomBagBootyData : nullptr;
    for (OptionalGiftCanSelectItem* c : m_canBuyItems)
        if (c) c->SetIsSelect(choice);
}

void OptionalGiftSelectUI::OnUpdateOptionalGift() {
    // A new buy state frees the previous record and its choices, so the pointers are taken again
    // before anything is drawn.
    m_giftData = Packs().GetOptionalGiftDataByGiftId(m_giftId);
    m_buyDataEntry = m_giftData ? m_giftData->BuyDataEntry.get() : nullptr;
    // The slots must be refreshed first: the candidates' marks are read from the selected slot's
    // choice, which would otherwise still point to the old one.
    UpdateSelectItemShow();
    UpdateCanSelectItemState();
}

// Sends nothing, as each choice went out when it was clicked. With all slots filled the window
// closes; otherwise it jumps to the first open slot, so with 11 chosen and 12 open it selects 12.
void OptionalGiftSelectUI::OnClickConfirmBtn() {
    if (m_isAllSelect) return Close();
    for (OptionalGiftSelectItem* slot : m_selectItemList)
        if (slot && slot->CustomBagBootyData == nullptr) return UpdateCanSelectItem(slot);
}

}  // namespace KyvGame
