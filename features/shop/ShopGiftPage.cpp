/*
 * Runs the shop's gift tab: a month card, plus groups that each show a limited-time target gift
 * with its rewards, price and countdown. The sub page asks the hooks which gift types and single
 * gifts to show, fills its groups by position, creates missing ones and hides the surplus. A
 * target gift group keeps the id of its gift and looks the entry up again when it draws, starts
 * the countdown or buys, so replaced server data doesn't leave it with an old entry. Its selection
 * paths end in RefreshContent, which draws the gift and sets the countdown, or in Disable, which
 * hides the group and stops the timer. Target gifts are rebuilt only while the dirty flag is set,
 * so data events must set it before they refresh.
 */
#include "features/shop/ShopGiftPage.h"

#include <algorithm>
#include <memory>
#include <string>

#include "config/mgr/ItemConfigMgr.h"
#include "config/mgr/ShopConfigMgr.h"
#include "config/schema/Item.h"
#include "config/schema/Shop.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/TimeUtil.h"
#include "features/shop/ShopDataMgr.h"
#include "features/shop/ShopHooks.h"
#include "features/shop/ShopNetMgr.h"
#include "features/shop/ShopUtil.h"
#include "protocol/schema/QuickBuy.h"
#include "session/datacenter/FuncOpenTypeList.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"
#include "ui/common/HeroItemIcon.h"
#include "ui/common/UICommonCfg.h"
#include "ui/common/WidgetUtil.h"
#include "ui/framework/kit/UIClipEffectMgr.h"
#include "ui/framework/kit/UIEffectGo.h"

namespace KyvGame {

namespace {

constexpr uint32_t kTypeValidAfterBuy = 2;

// The validity check and the start of the countdown both read this server clock, so they work from
// the same time.
int64_t GiftNow() { return TimeUtil::GetServerSeconds(); }

// Returns the gifts of a type from earliest to latest reached, and an empty list when the hook
// isn't set. Ids are kept rather than entry pointers, so the list can outlive the entries.
std::vector<uint32_t> GiftsOfType(uint32_t type) {
    std::vector<const net::CSTargetGiftEntry*> list;
    if (ShopHooks::GetTargetGiftEntryListByType) list = ShopHooks::GetTargetGiftEntryListByType(type);
    // Null entries sort to the front and are dropped in the loop below. The stable sort keeps the
    // hook's order for gifts that compare equal.
    std::stable_sort(list.begin(), list.end(), &ShopGroupTargetGiftUI::ShopGroupTargetGiftComparsion);
    std::vector<uint32_t> ids;
    for (const net::CSTargetGiftEntry* g : list)
        if (g != nullptr) ids.push_back(g->GiftID);
    return ids;
}

// Null when the hook isn't set, so callers have to check the result.
const net::CSTargetGiftEntry* GiftById(uint32_t giftId) {
    return ShopHooks::GetTargetGiftEntry ? ShopHooks::GetTargetGiftEntry(giftId) : nullptr;
}

}  // namespace

// ---- target gift

bool ShopGroupTargetGiftUI::ShopGroupTargetGiftComparsion(const net::CSTargetGiftEntry* a, const net::CSTargetGiftEntry* b) {
    // Keeps the strict ordering that sorting requires: null comes before an entry, and two nulls
    // are equal, since neither is then less than the other.
    if (a == nullptr || b == nullptr) return a == nullptr && b != nullptr;
    if (a->ReachTime != b->ReachTime) return a->ReachTime < b->ReachTime;
    return a->GoodID < b->GoodID;
}

// The paths mirror the node tree, so a node that is renamed or moved must be changed here too.
void ShopGroupTargetGiftUI::ScriptGenerator() {
    m_imgBG = FindChildComponent<Engine::Image>("m_imgBG");
    m_imgRole = FindChildComponent<Engine::Image>("m_imgRole");
    m_imgTitle = FindChildComponent<Engine::Image>("m_imgTitle");
    m_tfStyleTitleTextParent = FindChild("m_tfStyleTitleTextParent");
    m_textDiscount = FindChildComponent<Engine::Text>("m_textDiscount");
    m_rectScrollView = FindChild("m_rectScrollView");
    m_tfContent = FindChild("m_rectScrollView/Viewport/m_tfContent");
    m_itemReward = ShopUi::ObjectOf(FindChild("m_rectScrollView/Viewport/m_tfContent/m_itemReward"));
    m_btnBuy = FindChildComponent<Engine::Button>("m_btnBuy");
    m_imgCurrencyType = FindChildComponent<Engine::Image>("m_btnBuy/m_imgCurrencyType");
    m_textPrice = FindChildComponent<Engine::Text>("m_btnBuy/m_textPrice");
    m_imgHasBuy = ShopUi::ObjectOf(FindChild("m_imgHasBuy"));
    m_btnLeft = FindChildComponent<Engine::Button>("m_btnLeft");
    m_tfLeftEff = FindChild("m_btnLeft/m_tfLeftEff");
    m_btnRight = FindChildComponent<Engine::Button>("m_btnRight");
    m_tfRightEff = FindChild("m_btnRight/m_tfRightEff");
    m_textTime = FindChildComponent<Engine::Text>("m_textTime");
}

void ShopGroupTargetGiftUI::BindMemberProperty() {
    if (m_btnBuy) m_btnBuy->onClick.AddListener([this] { OnClickBuyBtn(); });
    if (m_btnLeft) m_btnLeft->onClick.AddListener([this] { OnClickLeft(); });
    if (m_btnRight) m_btnRight->onClick.AddListener([this] { OnClickRight(); });
}

void ShopGroupTargetGiftUI::OnCreate() {
    // This node is the template from which the award cells are made, so it must not show as a
    // reward itself.
    WidgetUtil::SetActive(m_itemReward.get(), false);
    WidgetUtil::SetActive(m_btnLeft.get(), false);
    WidgetUtil::SetActive(m_btnRight.get(), false);
    // The arrows' effect, masked, each anchor wrapped so the effect sorts and clips with the page.
    if (m_tfLeftEff) {
        // The wrapper comes first because the effect is created with the wrapper's sorting layer.
        m_btnLEffWidget = CreateWidget<WukGame::UIEffectWidget>(m_tfLeftEff->sceneObject());
        m_leftEffect = CreateUIEffect(kArrowEffect, m_tfLeftEff.get(), m_btnLEffWidget ? m_btnLEffWidget->SortingLayer() : nullptr);
        if (m_leftEffect) m_leftEffect->AddUIParticleMaskBehaviour();
    }
    if (m_tfRightEff) {
        m_btnREffWidget = CreateWidget<WukGame::UIEffectWidget>(m_tfRightEff->sceneObject());
        m_rightEffect = CreateUIEffect(kArrowEffect, m_tfRightEff.get(), m_btnREffWidget ? m_btnREffWidget->SortingLayer() : nullptr);
        if (m_rightEffect) m_rightEffect->AddUIParticleMaskBehaviour();
    }
}

// Ends the loop timer together with the widget. The liveness check in the timer's callback is the
// second guard.
void ShopGroupTargetGiftUI::OnDestroy() { StopTimer(); }

// Ties the arrow effects to the page's scroll view and then works out their sorting layer again. A
// null scroll view changes nothing.
void ShopGroupTargetGiftUI::SetScroll(Engine::ScrollRect* scroll) {
    if (scroll == nullptr) return;
    for (WukGame::UIEffectWidget* w : {m_btnLEffWidget, m_btnREffWidget}) {
        if (w == nullptr) continue;
        w->SetScrollRect(scroll);
        w->ResetSortingLayer();
    }
}

// Leaves the selected id as it is; a caller that wants no gift selected calls Select(-1) first.
void ShopGroupTargetGiftUI::Disable() {
    Show(false);
    StopTimer();
}

// Id 0 means that no gift is selected.
const net::CSTargetGiftEntry* ShopGroupTargetGiftUI::CurEntry() const { return m_curGiftId != 0 ? GiftById(m_curGiftId) : nullptr; }

// Without the hook no gift counts as valid, so a group opened by type hides itself.
bool ShopGroupTargetGiftUI::Valid(uint32_t giftId) const {
    return ShopHooks::CheckTargetGiftValidForShop && ShopHooks::CheckTargetGiftValidForShop(giftId, GiftNow());
}

// Sets index and id together. In a list of three, index 2 selects the third gift, while -1 or 3
// gives id 0 and thus no entry.
void ShopGroupTargetGiftUI::Select(int index) {
    m_curIndex = index;
    m_curGiftId = index >= 0 && index < static_cast<int>(m_giftList.size()) ? m_giftList[static_cast<size_t>(index)] : 0;
}

// Also returns a group that showed a single gift to browsing its type. The selection isn't
// touched, so m_curIndex may not fit the new list until the caller selects again. The arrows stay
// hidden until RefreshArrows has checked the neighbours.
void ShopGroupTargetGiftUI::FetchList() {
    m_shopGroupTargetGiftType = ShopGroupTargetGiftType::Assemble;
    m_giftList = GiftsOfType(m_giftType);
    WidgetUtil::SetActive(m_btnLeft.get(), false);
    WidgetUtil::SetActive(m_btnRight.get(), false);
}

void ShopGroupTargetGiftUI::InitByType(uint32_t type) {
    m_giftType = type;
    Select(-1);
    FetchList();
    if (m_giftList.empty()) return Disable();
    TryGetLastestValidTargetGiftByType();
}

// Walks from the newest gift to the oldest, and each valid one replaces the selection until an
// unbought one ends the walk. With A bought, B unbought and C bought, in order of reach time, C is
// selected first, then B, and the walk stops. If all three are bought it runs on to A.
void ShopGroupTargetGiftUI::TryGetLastestValidTargetGiftByType() {
    // The latest reached unbought valid gift; when every valid one is bought, the earliest of them.
    Select(-1);
    for (int i = static_cast<int>(m_giftList.size()) - 1; i >= 0; --i) {
        const uint32_t id = m_giftList[static_cast<size_t>(i)];
        if (!Valid(id)) continue;
        Select(i);
        const net::CSTargetGiftEntry* entry = GiftById(id);
        if (entry != nullptr && entry->BuyTime == 0) break;
    }
    // Nothing was valid, so the selection is still the -1 set above.
    if (CurEntry() == nullptr) return Disable();
    RefreshContent();
}

void ShopGroupTargetGiftUI::RefreshByType(uint32_t type) {
    // A group of the same type keeps the gift it shows, also one that showed it on its own before.
    if (type != m_giftType) return InitByType(type);
    const uint32_t shown = m_curGiftId;
    FetchList();
    if (shown != 0) {
        // The new list may have another order or length, so the index is found again by id. A gift
        // still listed stays on show even after it is bought, which lets the player see the bought
        // mark instead of jumping to another gift.
        auto it = std::find(m_giftList.begin(), m_giftList.end(), shown);
        if (it != m_giftList.end()) {
            Select(static_cast<int>(it - m_giftList.begin()));
            return RefreshContent();
        }
    }
    TryGetLastestValidTargetGiftByType();
}

// Shows one gift on its own. Index and id are set directly because Select would look in the list,
// which is empty in this mode. The type is taken from the entry so that a later RefreshByType with
// the same type can keep this gift.
void ShopGroupTargetGiftUI::InitByGiftID(uint32_t giftID) {
    const net::CSTargetGiftEntry* entry = GiftById(giftID);
    if (entry == nullptr) return Disable();
    m_shopGroupTargetGiftType = ShopGroupTargetGiftType::Separate;
    m_giftType = entry->Type;
    m_giftList.clear();
    m_curIndex = -1;
    m_curGiftId = giftID;
    WidgetUtil::SetActive(m_btnLeft.get(), false);
    WidgetUtil::SetActive(m_btnRight.get(), false);
    RefreshContent();
}

void ShopGroupTargetGiftUI::RefreshByGiftID(uint32_t giftID) {
    if (m_curGiftId == 0) return;
    // The slot now stands for another gift, so it starts over in single-gift mode.
    if (m_curGiftId != giftID) return InitByGiftID(giftID);
    RefreshContent();
}

// Draws the selected gift from a fresh lookup. It can run again on a group that already shows
// another gift, so texts, marks and cells are set anew.
void ShopGroupTargetGiftUI::RefreshContent() {
    const net::CSTargetGiftEntry* entry = CurEntry();
    if (entry == nullptr) return Disable();
    // Undoes an earlier Disable, since the group may have been hidden while it had no gift.
    Show(true);
    const net::CSTargetGiftEntry& gift = *entry;
    ShopDataMgr& shop = ShopDataMgr::Instance();
    m_curGiftBagData = gift.GoodID != 0 ? shop.GetTargetGiftBagDatas(gift.GoodID) : nullptr;
    // The count is held to the slots the array has, and below to at least zero. A count of 12 with
    // room for 10 gives 10 cells.
    const int count = std::min<int>(gift.BootyList.AwardItemCnt, static_cast<int>(gift.BootyList.AwardItem.size()));
    // The number of cells follows the number of rewards. A new cell needs the hook, the template
    // and the content node; if one is missing, the factory returns null.
    AdjustFeatureWidgets(m_awardItemList, static_cast<size_t>(std::max(count, 0)), [this]() -> std::unique_ptr<ITargetGiftAwardCell> {
        if (!ShopHooks::MakeTargetGiftAwardCell || !m_itemReward || !m_tfContent) return nullptr;
        return ShopHooks::MakeTargetGiftAwardCell(*this, m_tfContent.get(), m_itemReward.get());
    });
    for (size_t i = 0; i < m_awardItemList.size(); ++i) m_awardItemList[i]->UpdateAward(gift.BootyList.AwardItem[i], false);
    // The rate is printed as it is, so 80 reads "80%".
    ShopUi::SetText(m_textDiscount.get(), std::to_string(gift.DiscountRate) + "%");
    std::string price;
    // A gift with goods sells for real money: the amount comes from the goods info and the display
    // prices from the bag. Otherwise it costs game currency, shown as an icon and a count such as
    // "x30". When a lookup fails the price stays empty, so the text of the previous gift doesn't
    // remain.
    if (gift.GoodID != 0) {
        WidgetUtil::SetActive(m_imgCurrencyType.get(), false);
        const net::CSGoodsInfoEntry* info = shop.GetGoodInfo(gift.GoodID);
        if (m_curGiftBagData != nullptr && info != nullptr)
            price = ShopUi::MoneyPriceText(info->Price, m_curGiftBagData->ShowPrice1, m_curGiftBagData->ShowPrice2);
    } else if (const ResDef::CurrencyTypeConfig* currency = ItemConfigMgr::Instance().GetCurrencyTypeCfg(static_cast<int32_t>(gift.CurrencyType))) {
        WidgetUtil::SetActive(m_imgCurrencyType.get(), true);
        ShopUi::SetSprite(m_imgCurrencyType.get(), currency->Icon);
        price = "x" + std::to_string(gift.CurrencyCount);
    }
    ShopUi::SetText(m_textPrice.get(), price);
    const bool bought = gift.BuyTime != 0;
    WidgetUtil::SetActive(m_imgHasBuy.get(), bought);
    WidgetUtil::SetActive(m_btnBuy.get(), !bought);
    RefreshArrows();
    if (const ResDef::ShopSpecialConfig* style = ShopConfigMgr::Instance().GetShopSpeicalConfig(gift.ShopSpecialID)) {
        ShopUi::SetSprite(m_imgBG.get(), style->BGImage);
        ShopUi::SetSprite(m_imgRole.get(), style->BannerImage);
        // Role pictures can differ in size, so the image takes the size of its new sprite instead
        // of stretching it to the old one.
        if (m_imgRole) m_imgRole->SetNativeSize();
        ShopUi::SetSprite(m_imgTitle.get(), style->TitleImage);
        if (m_tfStyleTitleTextParent) {
            // The titles are hidden first because the gift shown before may have used another
            // style. The style's index then picks one child; with four children, index 4 or -1
            // shows none.
            for (int i = 0; i < m_tfStyleTitleTextParent->childCount(); ++i)
                WidgetUtil::SetActive(m_tfStyleTitleTextParent->GetChild(i), false);
            const int32_t index = style->TitleTextstyle;
            if (Engine::Transform* title = index >= 0 && index < m_tfStyleTitleTextParent->childCount()
                                               ? m_tfStyleTitleTextParent->GetChild(index)
                                               : nullptr) {
                WidgetUtil::SetActive(title, true);
                if (auto* text = ComponentOf<Engine::Text>(title)) text->SetText(gift.Name);
            }
        }
    }
    StartTimer();
}

// An arrow shows when at least one valid gift lies on its side. At index 1 of three gifts, with
// only the first two valid, the left arrow shows and the right one doesn't.
void ShopGroupTargetGiftUI::RefreshArrows() {
    if (m_shopGroupTargetGiftType != ShopGroupTargetGiftType::Assemble) {
        WidgetUtil::SetActive(m_btnLeft.get(), false);
        WidgetUtil::SetActive(m_btnRight.get(), false);
        return;
    }
    bool lower = false, higher = false;
    for (int i = 0; i < static_cast<int>(m_giftList.size()); ++i) {
        if (!Valid(m_giftList[static_cast<size_t>(i)])) continue;
        lower = lower || i < m_curIndex;
        higher = higher || i > m_curIndex;
    }
    WidgetUtil::SetActive(m_btnLeft.get(), lower);
    WidgetUtil::SetActive(m_btnRight.get(), higher);
}

void ShopGroupTargetGiftUI::StartTimer() {
    const net::CSTargetGiftEntry* gift = CurEntry();
    // A gift without a delay has no time limit: the timer stops and the time text is hidden.
    if (gift == nullptr || gift->DelayTime <= 0) {
        StopTimer();
        m_recoverTime = kNoLimit;
        WidgetUtil::SetActive(m_textTime.get(), false);
        return;
    }
    WidgetUtil::SetActive(m_textTime.get(), true);
    if (const ResDef::ShopSpecialConfig* style = ShopConfigMgr::Instance().GetShopSpeicalConfig(gift->ShopSpecialID); style && m_textTime)
        m_textTime->SetColor(UICommonCfg::ParseColor(style->CDTimeColor));
    // The gift ends DelayTime seconds after it was reached. With a delay of 3600, reached at 1000
    // and now 1600, 3000 seconds remain. The cast makes the sum 64-bit.
    m_recoverTime = static_cast<int64_t>(gift->DelayTime) + gift->ReachTime - GiftNow();
    // Shown at once, because the timer's first tick comes a second later.
    ShowTime();
    // A running timer is kept and just counts on from the new value. A second one would take two
    // seconds off for each that passes.
    if (!m_gameTimer.IsNull()) return;
    // The callback holds a weak token and checks it before it touches this, so a tick that comes
    // after the widget is gone does nothing.
    std::weak_ptr<const void> alive = LivenessToken();
    GameTimerMgr& timers = GameTimerMgr::Instance();
    m_gameTimer = ScopedGameTimer(timers, timers.CreateLoopTimer("TargetGiftUI", 1.0f, [this, alive] {
        if (!alive.expired()) Tick();
    }));
}

void ShopGroupTargetGiftUI::StopTimer() { m_gameTimer.Reset(); }

// Counts down locally, one per tick, and stops at zero. The next RefreshContent sets the value
// from the server clock again, which removes any drift.
void ShopGroupTargetGiftUI::Tick() {
    if (m_recoverTime > 0 && m_recoverTime != kNoLimit) --m_recoverTime;
    ShowTime();
}

void ShopGroupTargetGiftUI::ShowTime() {
    if (m_recoverTime == kNoLimit) return;
    // Also covers a gift that had already ended when the countdown was set.
    if (m_recoverTime < 1) {
        ShopUi::SetText(m_textTime.get(), TextConfigMgr::Instance().GetText(kTextTimeUp));
        return;
    }
    // The day format starts at exactly one day left; anything shorter uses the other one.
    const FormatTimeType format = m_recoverTime < TimeUtil::SecondOfDay ? FormatTimeType::DayToHourMinSecType : FormatTimeType::ChineseDayHourMinSecType;
    ShopUi::SetText(m_textTime.get(),
                    TextConfigMgr::Instance().GetText(kTextTimeLeft, TimeUtil::GetFormatTime(static_cast<double>(m_recoverTime), format, " : ")));
}

void ShopGroupTargetGiftUI::OnClickLeft() {
    if (m_shopGroupTargetGiftType != ShopGroupTargetGiftType::Assemble || CurEntry() == nullptr) return;
    // Index 0 has nothing to its left. The upper bound guards against an index that no longer fits
    // the list.
    if (m_curIndex < 1 || m_curIndex >= static_cast<int>(m_giftList.size())) return;
    Select(m_curIndex - 1);
    RefreshContent();
}

void ShopGroupTargetGiftUI::OnClickRight() {
    if (m_shopGroupTargetGiftType != ShopGroupTargetGiftType::Assemble || CurEntry() == nullptr) return;
    // With three gifts the last index is 2, and 2 >= 3 - 1 ends the step there.
    if (m_curIndex < 0 || m_curIndex >= static_cast<int>(m_giftList.size()) - 1) return;
    Select(m_curIndex + 1);
    RefreshContent();
}

void ShopGroupTargetGiftUI::OnClickBuyBtn() {
    // A gift priced in game currency has no goods and cannot be bought here. Looked up again: the
    // catalogue may have been replaced since the content was drawn.
    const net::CSTargetGiftEntry* gift = CurEntry();
    m_curGiftBagData = gift && gift->GoodID != 0 ? ShopDataMgr::Instance().GetTargetGiftBagDatas(gift->GoodID) : nullptr;
    if (m_curGiftBagData == nullptr) return;
    if (gift == nullptr || gift->BuyTime != 0) return ShopUi::ShowTipText(kTextNoGift);
    // The displayed countdown decides, so the player can't buy once the text says the time is up.
    if (m_recoverTime > 0) {
        // Nothing is marked as bought here. The button gives way to the bought mark when a refresh
        // finds BuyTime set in the entry.
        ShopNetMgr::Instance().SetTargetGiftReq(gift->GiftID, m_curGiftBagData->GoodsID);
    } else {
        ShopUi::ShowTipText(kTextTimeUp);
    }
}

// ---- month card

void ShopGroupTxzUI::ScriptGenerator() {
    m_btnSelf = OwnComponent<Engine::Button>();
    m_btnBuy = FindChildComponent<Engine::Button>("m_btnBuy");
    m_textPrice = FindChildComponent<Engine::Text>("m_btnBuy/m_textPrice");
}

void ShopGroupTxzUI::BindMemberProperty() {
    if (m_btnSelf) m_btnSelf->onClick.AddListener([this] { OnClick(); });
    if (m_btnBuy) m_btnBuy->onClick.AddListener([this] { OnClick(); });
}

void ShopGroupTxzUI::UpdateUI() {
    ShopDataMgr& shop = ShopDataMgr::Instance();
    const net::CSGoodsInfoEntry* goods = shop.GetYueKaGoodsInfo();
    // Without the goods the price can't be drawn, so they are requested. A later shop data change
    // brings the page back through here.
    if (goods == nullptr) {
        shop.ReqUpdateGoodsInfoFromSrv();
        return;
    }
    ShopUi::SetText(m_textPrice.get(),
                    ShopUi::MoneyPriceText(goods->Price, goods->ShowPrice1, goods->ShowPrice2) + TextConfigMgr::Instance().GetText(kTextPerMonth));
}

void ShopGroupTxzUI::OnClick() {
    // The gate is checked again at the click, because it may have closed since the card was drawn.
    if (!ShopFuncOpen(kGateYueKa, true)) return;
    if (auto* ui = GameEvent::Get<IYueKaUI>()) ui->ShowBuyYueKaUI();
}

// ---- page

void ShopGiftSubPage::ScriptGenerator() {
    m_rectGroupRoot = FindChild("Viewport/m_rectGroupRoot");
    m_goEmpty = ShopUi::ObjectOf(FindChild("Viewport/m_goEmpty"));
    m_scrollRect = OwnComponent<Engine::ScrollRect>();
}

void ShopGiftSubPage::RegisterEvent() {
    AddUIEvent(IShopLogicEvent_Event::OnShopDataChange(), [this] {
        // Without the flag RefreshTargetGift would return at once and keep showing the old gifts.
        m_isTargetGiftDirty = true;
        RefreshPage();
    });
    // Shared by two events. The open-function list that one of them carries isn't needed, since
    // RefreshTXZ reads the gate anew.
    auto txz = [this] {
        RefreshTXZ();
        RefreshSort();
        CheckHasGroup();
    };
    AddUIEvent(IYueKaLogic_Event::OnTXZDataChange(), txz);
    AddUIEvent(IFuncOpenLogic_Event::OnFuncOpenDataChange(), [txz](const std::shared_ptr<FuncOpenTypeList>&) { txz(); });
    AddUIEvent(IWelfareUI_Event::TargetGiftDataChange(), [this] {
        m_isTargetGiftDirty = true;
        RefreshTargetGift();
        RefreshSort();
        CheckHasGroup();
    });
}

void ShopGiftSubPage::OnPageShowed(int, int) {
    RefreshPage();
    ShopGiftSaveData& save = ClientSaveData::Instance().GetSaveData<ShopGiftSaveData>();
    // The newest reach time is stored when the page is shown, or 0 without the hook. It is saved
    // before the event below, so a listener that reads the save finds the new value.
    save.MaxClickTime = ShopHooks::GetMaxReachTime ? ShopHooks::GetMaxReachTime() : 0;
    save.Save();
    if (auto* shop = GameEvent::Get<IShopLogicEvent>()) shop->OnClickTargetGiftPage();
}

void ShopGiftSubPage::RefreshPage() {
    RefreshTXZ();
    RefreshTargetGift();
    CheckHasGroup();
}

void ShopGiftSubPage::RefreshTXZ() {
    // The card needs an open gate, a month card that is on offer and no purchase yet. A missing
    // IsYueKaOpen hook hides the card, while a missing HaveBuyYueKa hook counts as not bought.
    m_hasTXZ = ShopFuncOpen(ShopGroupTxzUI::kGateYueKa) && ShopHooks::IsYueKaOpen && ShopHooks::IsYueKaOpen() &&
               !(ShopHooks::HaveBuyYueKa && ShopHooks::HaveBuyYueKa());
    std::vector<ShopGroupItemBase*>& groups = GetGroupListSafely(kGroupTxz);
    if (!m_hasTXZ) {
        // The card is hidden rather than destroyed, so it can be shown again without being created
        // anew.
        for (ShopGroupItemBase* g : groups) g->Show(false);
        return;
    }
    if (groups.empty()) {
        if (auto* g = CreateWidgetByType<ShopGroupTxzUI>(m_rectGroupRoot.get(), true)) groups.push_back(g);
    }
    if (groups.empty()) return;
    auto* txz = static_cast<ShopGroupTxzUI*>(groups.front());
    txz->Show(true);
    txz->UpdateUI();
}

void ShopGiftSubPage::RefreshTargetGift() {
    if (!m_isTargetGiftDirty) return;
    m_isTargetGiftDirty = false;
    // The shop window's pages other than the main ones (shop type 0) get no target gift.
    const std::vector<uint32_t> types = ShopHooks::GetOverlayTargetGiftTypesForShop ? ShopHooks::GetOverlayTargetGiftTypesForShop(0) : std::vector<uint32_t>{};
    const std::vector<uint32_t> gifts = ShopHooks::GetSeparateTargetGiftsForShop ? ShopHooks::GetSeparateTargetGiftsForShop(0) : std::vector<uint32_t>{};
    m_curTargetGiftTotalCount = static_cast<int>(types.size() + gifts.size());
    std::vector<ShopGroupItemBase*>& groups = GetGroupListSafely(kGroupTargetGift);
    // One index runs through both lists, types first. With types {5, 6} and gifts {900}, k = 0 and
    // 1 give 5 and 6, and k = 2 gives gifts[2 - 2] = 900.
    for (int k = 0; k < m_curTargetGiftTotalCount; ++k) {
        const bool overlay = static_cast<size_t>(k) < types.size();
        const uint32_t key = overlay ? types[static_cast<size_t>(k)] : gifts[static_cast<size_t>(k) - types.size()];
        // Groups are reused by position, so a slot that showed a type may now get a single gift,
        // or the other way round.
        if (static_cast<size_t>(k) < groups.size()) {
            auto* group = static_cast<ShopGroupTargetGiftUI*>(groups[static_cast<size_t>(k)]);
            // Shown before the refresh, because the refresh may find no gift and hide the group
            // again.
            group->Show(true);
            if (overlay) {
                group->RefreshByType(key);
            } else {
                group->RefreshByGiftID(key);
            }
            continue;
        }
        auto* group = CreateWidgetByType<ShopGroupTargetGiftUI>(m_rectGroupRoot.get(), true);
        // A failed creation is skipped, so the list holds no null groups.
        if (group == nullptr) continue;
        groups.push_back(group);
        if (overlay) {
            group->InitByType(key);
        } else {
            group->InitByGiftID(key);
        }
        // Needed once per group, because a reused one already has the scroll view.
        group->SetScroll(m_scrollRect.get());
    }
    // Groups beyond the current count are hidden and kept for a later refresh.
    for (size_t k = static_cast<size_t>(m_curTargetGiftTotalCount); k < groups.size(); ++k) groups[k]->Show(false);
}

void ShopGiftSubPage::RefreshSort() {
    // The month card on top, then the gift bags, then the target gifts.
    SortShopGroups(m_dicAllGroup, {kGroupTargetGift, kGroupGiftBag, kGroupTxz}, m_rectGroupRoot.get());
}

// Reads what RefreshTXZ and RefreshTargetGift have stored, so it must run after them.
void ShopGiftSubPage::CheckHasGroup() { WidgetUtil::SetActive(m_goEmpty.get(), m_curTargetGiftTotalCount < 1 && !m_hasTXZ); }

}  // namespace KyvGame
