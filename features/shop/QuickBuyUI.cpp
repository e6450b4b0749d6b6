/*
 * Shows the diamond packs for sale in a window of rows, and holds the controller that opens shop
 * windows on events. Creating the window asks the server for the catalogue; the resulting change
 * event leads to RefreshDiamond, which sizes the rows and lets Fill hand each pack to a cell. A
 * cell keeps its own copy of the pack, redraws itself when charge or ad data changes, and sends
 * the purchase request when tapped.
 */
#include "features/shop/QuickBuyUI.h"

#include <string>

#include "config/mgr/ConfigHooks.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "features/shop/BuyPowerUI.h"
#include "features/shop/ShopDataMgr.h"
#include "features/shop/ShopNetMgr.h"
#include "features/shop/ShopPage.h"
#include "features/shop/ShopUtil.h"
#include "session/login/WorldDirMgr.h"
#include "ui/common/UICommonCfg.h"
#include "ui/common/WidgetUtil.h"
#include "ui/framework/UIManager.h"

namespace KyvGame {

namespace {

constexpr int32_t kCurrencyDiamond = 3;
constexpr int32_t kFuncMainShop = 1;

}  // namespace

// ---- one pack

void ShopDiamondUIItem::BindMemberProperty() {
    // The buy button is bound by the common item; a tap elsewhere on the pack buys too.
    BindClickEvent([](ShopGroupCommonUIItem* self) { self->OnClickBuyBtn(); });
}

// Cells listen for themselves, so they can redraw from their cached pack without the window
// filling the rows again.
void ShopDiamondUIItem::RegisterEvent() {
    AddUIEvent(IShopLogicEvent_Event::OnChargeDataChange(), this, &ShopDiamondUIItem::Refresh);
    AddUIEvent(IADLogic_Event::OnADDataChange(), this, &ShopDiamondUIItem::Refresh);
}

void ShopDiamondUIItem::UpdateUI(const DiamondGoodsData& data, int index) {
    // The copy is needed because Refresh and OnClickBuyBtn run later, from events and taps, when
    // the caller's data may have been replaced.
    m_dataCache = std::make_unique<DiamondGoodsData>(data);
    m_index = index;
    Refresh();
}

void ShopDiamondUIItem::Refresh() {
    // A cell that was never given a pack still receives the events, and has nothing to draw.
    if (!m_dataCache) return;
    const DiamondGoodsData& data = *m_dataCache;
    ShopUi::SetText(m_textName.get(), data.Name);
    ShopUi::SetText(m_textNum.get(), std::to_string(data.DiamondNum));
    ShopUi::SetSprite(m_imgMiniIcon.get(), UICommonCfg::GetCurrencyIconName(kCurrencyDiamond, false));
    ShopUi::RebuildLayout(m_rectNum.get());
    WidgetUtil::SetActive(m_goCostTypeParent.get(), false);
    ShopUi::SetText(m_textPrice.get(), ShopUi::MoneyPriceText(data.Price, data.ShowPrice1, data.ShowPrice2));
    ShopUi::RebuildLayout(m_rectPriceLayout.get());
    ShopUi::SetSprite(m_imgIcon.get(), data.IconName);
    const bool first = ShopDataMgr::Instance().IsFirstBuy(static_cast<int32_t>(data.GoodsID));
    SetFirstExtra(first ? std::to_string(data.FirstTimeExtraDiamond) : std::string(), kCurrencyDiamond, data.FirstTimeDesc);
}

// Only the goods id is sent, through the charge check. Nothing is marked as bought here; the
// first-purchase display is read again from ShopDataMgr at the next Refresh.
void ShopDiamondUIItem::OnClickBuyBtn() {
    if (m_dataCache) ShopNetMgr::Instance().ChargeCheckReq(m_dataCache->GoodsID);
}

// ---- row

void ShopDiamondItemGroupWidget::ScriptGenerator() {
    ShopItemRowWidget::ScriptGenerator();
    m_itemTemp = ShopUi::ObjectOf(FindChild("m_itemTemp"));
}

void ShopDiamondItemGroupWidget::BindMemberProperty() {
    // A prefab without m_itemTemp is left to the base class to bind. Otherwise the cells are
    // cloned from the template.
    if (!m_itemTemp) {
        ShopItemRowWidget::BindMemberProperty();
        return;
    }
    m_itemList.clear();
    for (int i = 0; i < Count; ++i) m_itemList.push_back(CreateWidgetByTemplate<ShopDiamondUIItem>(m_itemTemp.get(), transform(), true));
    // Hidden once the copies exist, so the template does not show up as an extra cell.
    m_itemTemp->SetActive(false);
}

// Lays the packs out row by row. If Count were 3, row 1 column 1 would take index 4, and with five
// packs the last cell of that row would be hidden. A null row is skipped but still uses up its
// indexes, so its packs are not moved to the next row.
void ShopDiamondItemGroupWidget::Fill(const std::vector<ShopDiamondItemGroupWidget*>& rows, const std::vector<DiamondGoodsData*>& packs) {
    for (size_t r = 0; r < rows.size(); ++r) {
        ShopDiamondItemGroupWidget* row = rows[r];
        if (row == nullptr) continue;
        for (int c = 0; c < Count; ++c) {
            const size_t i = r * Count + static_cast<size_t>(c);
            ShopDiamondUIItem* item = row->GetItem(c);
            if (item != nullptr && i < packs.size() && packs[i] != nullptr) {
                item->UpdateUI(*packs[i], static_cast<int>(i));
                row->ShowItem(c);
            } else {
                // Rows are reused between refreshes, so a cell without a pack has to be hidden or
                // it would still show its former one.
                row->HideItem(c);
            }
        }
    }
}

// ---- window

void QuickBuyUI::ScriptGenerator() {
    m_textTitle = FindChildComponent<Engine::Text>("bg/m_textTitle");
    m_btnClose = FindChildComponent<Engine::Button>("bg/m_btnClose");
    m_rectShopItemRoot = FindChild("ScrollView/Viewport/m_rectShopItemRoot");
    m_itemGroup = ShopUi::ObjectOf(FindChild("ScrollView/Viewport/m_rectShopItemRoot/m_itemGroup"));
}

void QuickBuyUI::BindMemberProperty() {
    // The group is only the template for the rows that RefreshDiamond creates, so it must not be
    // visible itself.
    if (m_itemGroup) m_itemGroup->SetActive(false);
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
}

// Both events end in a full refill, so the list follows catalogue changes as well as purchases.
void QuickBuyUI::RegisterEvent() {
    AddUIEvent(IShopLogicEvent_Event::OnShopDataChange(), this, &QuickBuyUI::RefreshDiamond);
    AddUIEvent(IShopLogicEvent_Event::OnChargeDataChange(), this, &QuickBuyUI::RefreshDiamond);
}

// The listeners from RegisterEvent have to be in place before the answer arrives, or the window
// stays empty until a later event.
void QuickBuyUI::OnCreate() {
    if (auto* e = GameEvent::Get<IShopUI>()) e->OnQuickBuyUIShow();
    // The rows come with the catalogue's answer.
    ShopDataMgr::Instance().ReqUpdateGoodsInfoFromSrv();
}

void QuickBuyUI::OnDestroy() {
    if (auto* e = GameEvent::Get<IShopUI>()) e->OnQuickBuyUIClose();
}

void QuickBuyUI::RefreshDiamond() {
    const std::vector<DiamondGoodsData*> packs = ShopDataMgr::Instance().GetCurDiamondGoodsDatas();
    // With no packs the present rows stay as they are instead of being cleared.
    if (packs.empty() || !m_itemGroup) return;
    AdjustIconNum<ShopDiamondItemGroupWidget>(&m_itemList, ShopDiamondItemGroupWidget::RowsFor(packs.size()), m_rectShopItemRoot.get(),
                                              m_itemGroup.get());
    // Runs after the row count is adjusted, since it fills only the rows it is given, and before
    // the layout is rebuilt around the final cells.
    ShopDiamondItemGroupWidget::Fill(m_itemList, packs);
    ShopUi::RebuildLayout(m_rectShopItemRoot.get());
}

// ---- controller

void ShopUIController::RegUIMessage() {
    // Other code opens these windows by raising events, so until this registration has run such a
    // request reaches no handler below.
    GameEvent::AddListener(IShopUI_Event::ShowQuickBuyUI(), &ShopUIController::ShowQuickBuyUI);
    GameEvent::AddListener(IShopUI_Event::ShowShopBuyGoodsUIById(), &ShopUIController::ShowShopBuyGoodsUIById);
    GameEvent::AddListener(IShopLogicEvent_Event::JumpMainShop(), &ShopUIController::OnJumpMainShop);
    GameEvent::AddListener(IShopUI_Event::ShowBuyPowerUI(), &ShopUIController::ShowBuySTMAUI);
}

void ShopUIController::OnJumpMainShop(ShopSubPageType type, int32_t groupType) {
    // The hook is optional: when it is not set, the jump goes ahead without the check.
    if (ConfigHooks::CheckFuncOpen && !ConfigHooks::CheckFuncOpen(kFuncMainShop, true)) return;
    UIManager* mgr = UISys::Mgr();
    if (mgr == nullptr) return;
    ShopPage* page = mgr->GetWindow<ShopPage>();
    if (page == nullptr) {
        // The window opens asynchronously, so the target is captured by value and the jump waits
        // for the callback, where the page may still be null.
        mgr->ShowWindowAsync<ShopPage>([type, groupType](ShopPage* w) {
            if (w) w->OnJumpMainShop(type, groupType);
        });
        return;
    }
    // A window still loading, or hidden under another, drops the jump.
    if (page->IsCreated() && page->gameObject() && page->gameObject()->activeInHierarchy()) page->OnJumpMainShop(type, groupType);
}

void ShopUIController::ShowBuySTMAUI() {
    if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<BuyPowerUI>(nullptr, false, true);
}

void ShopUIController::ShowQuickBuyUI() {
    const WorldDirMgr& worlds = WorldDirMgr::Instance();
    // Only a world that is found and forbids the shop blocks the window; an unknown login world
    // does not.
    if (const WorldInfo* world = worlds.GetWorldInfo(worlds.LoginWorldId()); world != nullptr && world->IsNotCanShowShop()) return;
    if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<QuickBuyUI>(nullptr, false, true);
}

void ShopUIController::ShowShopBuyGoodsUIById(int32_t itemId, int32_t) {
    // An item the quick buy sells is bought elsewhere: nothing opens here.
    if (ShopDataMgr::Instance().GetQuickBuyItemData(static_cast<uint32_t>(itemId)) != nullptr) return;
    // Reached when the item has no quick-buy data: the player gets a text tip, and no window is
    // opened.
    if (UIManager* mgr = UISys::Mgr()) mgr->ShowTipMsg(TextConfigMgr::Instance().GetText(kTextNoQuickBuy));
}

}  // namespace KyvGame
