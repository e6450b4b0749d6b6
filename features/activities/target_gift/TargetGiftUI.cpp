/*
 * Shows target gifts one page at a time, driven by a list of gift ids. Init builds that list,
 * Refresh fills the page for one id, and the price and countdown steps then find the gift through
 * the m_giftID that Refresh has set. In manual mode the arrows move m_curIndex and call Refresh
 * again. In automatic mode TryClose loads the next queued gift into the same window and closes it
 * when the queue gives none. Buying only sends a request; a later welfare event rechecks the gift
 * and closes a page that is no longer valid.
 */
#include "features/activities/target_gift/TargetGiftUI.h"

#include <algorithm>
#include <string>

#include "config/mgr/ItemConfigMgr.h"
#include "config/schema/Item.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/text/LocalizationManager.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/TimeUtil.h"
#include "features/shop/ShopDataMgr.h"
#include "features/shop/ShopNetMgr.h"
#include "features/shop/ShopUtil.h"
#include "features/welfare/core/WelfareDataMgr.h"
#include "protocol/schema/QuickBuy.h"
#include "protocol/schema/Result.h"
#include "protocol/schema/Shop.h"
#include "ui/common/BootyHelper.h"
#include "ui/common/CommonWidgetHooks.h"
#include "ui/common/RewardItem.h"
#include "ui/common/WidgetUtil.h"
#include "ui/framework/UIManager.h"

namespace KyvGame {

namespace {

constexpr int64_t kGiftDaySeconds = 86400;

WelfareDataMgr& GiftWelfare() { return WelfareDataMgr::Instance(); }

Engine::SceneObject* GiftObject(UIWindowBase& w, const std::string& path) { return ShopUi::ObjectOf(w.FindChild(path)); }

}  // namespace

// ---- page point and reward slot

void PointItem::ScriptGenerator() {
    m_goSelect = GiftObject(*this, "m_goSelect");
    m_goNoSelect = GiftObject(*this, "m_goNoSelect");
}

// Every dot gets the same current index and compares it with its own, so exactly one lights up.
// Init must have given the dot its index first; until then m_index is 1.
void PointItem::SetSelect(int index) {
    WidgetUtil::SetActive(m_goSelect.get(), index == m_index);
    WidgetUtil::SetActive(m_goNoSelect.get(), index != m_index);
}

// Constructor and destructor are defined here because the header only forward-declares
// net::CSBootyAwardItem, and the unique_ptr member needs the complete type to delete it.
TargetGiftUIAwardItem::TargetGiftUIAwardItem() = default;
TargetGiftUIAwardItem::~TargetGiftUIAwardItem() = default;

void TargetGiftUIAwardItem::BindMemberProperty() {
    m_awardItem = CreateWidget<RewardItemEx>(gameObject(), true);
    if (m_awardItem) m_awardItem->SetCallBack([this](RewardItemEx*) { OnClickItemBtn(); });
}

void TargetGiftUIAwardItem::UpdateAward(const net::CSBootyAwardItem& award, bool showBoxEffect) {
    // The slot keeps its own copy, since the gift record that holds this award can be replaced
    // while the slot is still on screen and clickable. The copy is made before the widget check,
    // because InitItem and the click handler both read it.
    award.CopyTo(m_bootyAwardItem);
    if (m_awardItem == nullptr) return;
    m_awardItem->InitItem(m_bootyAwardItem.get(), false, showBoxEffect);
    m_awardItem->ActiveNum(true);
    m_awardItem->SetDefalutCB(static_cast<uint32_t>(award.AwardItemID));
}

void TargetGiftUIAwardItem::OnClickItemBtn() {
    if (m_bootyAwardItem) BootyHelper::ClickItemFunc(nullptr, m_bootyAwardItem.get(), 0);
}

// ---- the popup

void TargetGiftUI::ScriptGenerator() {
    m_btnEmptyClose = FindChildComponent<Engine::Button>("m_btnEmptyClose");
    m_btnClose = FindChildComponent<Engine::Button>("Imagebtnbg/m_btnClose");
    m_tfEffectNode1 = FindChild("Content/m_tfEffectNode1");
    m_tfEffectNode2 = FindChild("Content/m_tfEffectNode2");
    m_textDiscountTwo = FindChildComponent<Engine::Text>("Content/Discount/m_textDiscountTwo");
    m_btnBuy = FindChildComponent<Engine::Button>("Content/m_btnBuy");
    m_imgCurrencyType = FindChildComponent<Engine::Image>("Content/m_btnBuy/m_imgCurrencyType");
    m_textPrice = FindChildComponent<Engine::Text>("Content/m_btnBuy/m_textPrice");
    m_tfEffectbtnBuy = FindChild("Content/m_tfEffectbtnBuy");
    m_imgsmallbg = FindChildComponent<Engine::Image>("Content/Info/m_imgsmallbg");
    m_textLeftTime = FindChildComponent<Engine::Text>("Content/Info/m_textLeftTime");
    m_tfAwardNode = FindChild("Content/Info/m_scrollAward/Viewport/m_tfAwardNode");
    m_itemAward = GiftObject(*this, "Content/Info/m_scrollAward/Viewport/m_tfAwardNode/m_itemAward");
    m_textDesc = FindChildComponent<Engine::Text>("Content/Info/Desc/m_textDesc");
    m_btnLeft = FindChildComponent<Engine::Button>("Content/m_btnLeft");
    m_goLeftPoint = GiftObject(*this, "Content/m_btnLeft/m_goLeftPoint");
    m_btnRight = FindChildComponent<Engine::Button>("Content/m_btnRight");
    m_goRightPoint = GiftObject(*this, "Content/m_btnRight/m_goRightPoint");
    m_tfPointContent = FindChild("Content/m_tfPointContent");
    m_itemPoint = GiftObject(*this, "Content/m_tfPointContent/m_itemPoint");
    // Both close buttons go through TryClose and not Close, so in automatic mode a tap on either
    // moves on to the next queued gift.
    for (Engine::Button* close : {m_btnEmptyClose.get(), m_btnClose.get()})
        if (close) close->onClick.AddListener([this] { TryClose(); });
    if (m_btnBuy) m_btnBuy->onClick.AddListener([this] { OnClickBuyBtn(); });
    if (m_btnLeft) m_btnLeft->onClick.AddListener([this] { OnClickLeftBtn(); });
    if (m_btnRight) m_btnRight->onClick.AddListener([this] { OnClickRightBtn(); });
}

void TargetGiftUI::RegisterEvent() {
    // The data change may concern some other gift, so the shown one is checked again by id and the
    // page stays if it is still valid. A gift bought meanwhile fails the check and the page goes.
    AddUIEvent(IWelfareUI_Event::TargetGiftDataChange(), [this] {
        if (!GiftWelfare().CheckTargetGiftValid(m_giftID, 0)) TryClose();
    });
    // Prices of gifts sold as shop goods depend on shop data that may arrive after the page opens,
    // so the price is drawn again on each change.
    AddUIEvent(IShopLogicEvent_Event::OnShopDataChange(), this, &TargetGiftUI::UpdateShopData);
}

void TargetGiftUI::OnCreate() {
    // These two objects are the templates that AdjustIconNum gets for the dots and reward slots;
    // they are hidden so that the bare templates don't show before a gift is loaded.
    WidgetUtil::SetActive(m_itemPoint.get(), false);
    WidgetUtil::SetActive(m_itemAward.get(), false);
    if (m_goLeftPoint) m_effBtnLeftRedPoint = CreateUIEffect(kEffectRedPoint, m_goLeftPoint->transform(), nullptr);
    if (m_goRightPoint) m_effBtnRightRedPoint = CreateUIEffect(kEffectRedPoint, m_goRightPoint->transform(), nullptr);
    InitEffect();
}

// Each effect is created only if its pointer is still empty and its node was found, so a repeated
// call adds no second copy.
void TargetGiftUI::InitEffect() {
    if (!m_effGo1 && m_tfEffectNode1) m_effGo1 = CreateUIEffect(kEffectBg1, m_tfEffectNode1.get(), nullptr);
    if (!m_effGo2 && m_tfEffectNode2) m_effGo2 = CreateUIEffect(kEffectBg2, m_tfEffectNode2.get(), nullptr);
    if (!m_btnEffGo && m_tfEffectbtnBuy) m_btnEffGo = CreateUIEffect(kEffectBtn, m_tfEffectbtnBuy.get(), nullptr);
}

void TargetGiftUI::OnDestroy() {
    // The timer callback captures this window, so it has to stop before the window is gone.
    StopTimer();
    if (auto* e = GameEvent::Get<IWelfareUI>()) e->OnCloseTargetGiftUI();
    for (UIEffectPtr* eff : {&m_effGo1, &m_effGo2, &m_btnEffGo}) {
        if (*eff) DestroyUIEffect(*eff);
        eff->reset();
    }
}

// Id 0 means that no gift has been shown yet. Callers must handle null, both for that case and for
// a gift the welfare data no longer holds.
const net::CSTargetGiftEntry* TargetGiftUI::CurEntry() const { return m_giftID != 0 ? GiftWelfare().GetTargetGiftEntry(m_giftID) : nullptr; }

// Can run again on an open window, so the list is rebuilt from nothing. Id 0 asks for the first
// gift of the list. The order matters: SetCurIndex needs the new list, and the dots need the new
// index.
void TargetGiftUI::Init(uint32_t giftID, bool isAuto) {
    m_isAuto = isAuto;
    m_targetGiftIdList.clear();
    if (auto list = GiftWelfare().GetLastestValidTargetGiftUIEntryList(isAuto))
        for (const net::CSTargetGiftEntry* e : *list)
            if (e) m_targetGiftIdList.push_back(e->GiftID);
    if (giftID == 0) giftID = m_targetGiftIdList.empty() ? 0 : m_targetGiftIdList.front();
    SetCurIndex(giftID);
    Refresh(giftID);
    RefreshPoint();
    // This has to follow Refresh, which switches both arrows on in manual mode. With one gift or
    // none there is nowhere to page, so they are hidden again here.
    if (m_targetGiftIdList.size() > 1) {
        CheckRightRedPoint();
        CheckLeftRedPoint();
    } else {
        if (m_btnLeft) WidgetUtil::SetActive(m_btnLeft->sceneObject(), false);
        if (m_btnRight) WidgetUtil::SetActive(m_btnRight->sceneObject(), false);
    }
}

// An id that isn't in the list leaves m_curIndex as it was.
void TargetGiftUI::SetCurIndex(uint32_t giftID) {
    auto it = std::find(m_targetGiftIdList.begin(), m_targetGiftIdList.end(), giftID);
    if (it != m_targetGiftIdList.end()) m_curIndex = static_cast<int>(it - m_targetGiftIdList.begin());
}

void TargetGiftUI::ShowPaging(bool show) {
    if (m_btnLeft) WidgetUtil::SetActive(m_btnLeft->sceneObject(), show);
    if (m_btnRight) WidgetUtil::SetActive(m_btnRight->sceneObject(), show);
    if (m_tfPointContent) WidgetUtil::SetActive(m_tfPointContent->sceneObject(), show);
}

void TargetGiftUI::Refresh(uint32_t giftID) {
    // Marks the gift as looked at, which is what later lets the arrows' red points go out.
    GiftWelfare().SetTargetGiftCheck(giftID);
    const net::CSTargetGiftEntry* entry = GiftWelfare().GetTargetGiftEntry(giftID);
    if (entry == nullptr) {
        // An unknown id leaves the current page alone if its gift still exists; the window closes
        // only when there is nothing valid to fall back on.
        if (CurEntry() == nullptr) TryClose();
        return;
    }
    ShowPaging(!m_isAuto);
    // Set before the price and timer steps, because UpdateShopData and StartTimer both find their
    // gift through CurEntry.
    m_giftID = entry->GiftID;
    // In automatic mode TryClose calls back into Refresh with the next queued gift, so a run of
    // invalid gifts is skipped until a valid one turns up or the queue gives none.
    if (!GiftWelfare().CheckTargetGiftValid(m_giftID, 0)) return TryClose();
    // The count comes from the message and is held to the array's bounds: -1 becomes 0, and a
    // count above the array size becomes that size.
    const int count = std::clamp<int>(entry->BootyList.AwardItemCnt, 0, static_cast<int>(entry->BootyList.AwardItem.size()));
    AdjustIconNum<TargetGiftUIAwardItem>(&m_awardItemList, count, m_tfAwardNode.get(), m_itemAward.get());
    for (int i = 0; i < count && i < static_cast<int>(m_awardItemList.size()); ++i)
        if (TargetGiftUIAwardItem* slot = m_awardItemList[static_cast<size_t>(i)]) slot->UpdateAward(entry->BootyList.AwardItem[static_cast<size_t>(i)], true);
    ShopUi::SetText(m_textDiscountTwo.get(), std::to_string(entry->DiscountRate) + "%");
    ShopUi::SetText(m_textDesc.get(), entry->Desc);
    UpdateShopData();
    StartTimer();
    CommonWidgetHooks::PlayUISound(kSoundFirstCharge);
}

// The close path for buttons, invalid gifts and data changes. Automatic mode first tries the queue
// and, if it yields a gift, reuses this window without sending the real-close event.
void TargetGiftUI::TryClose() {
    if (m_isAuto) {
        if (const net::CSTargetGiftEntry* next = GiftWelfare().TryDequeueToBeShowTargetGiftEntry()) return Refresh(next->GiftID);
    }
    // Copied before Close so that no member of the window is read afterwards. The event goes out
    // only for automatic mode, and after Close has been called.
    const bool isAuto = m_isAuto;
    Close();
    if (isAuto)
        if (auto* e = GameEvent::Get<ITargetGiftUI>()) e->OnTargetGiftUIRealClose();
}

void TargetGiftUI::Page(int index) {
    // With an empty list the arrow handlers pass -1 or 0, and neither may be used as an index.
    if (m_targetGiftIdList.empty()) return;
    m_curIndex = index;
    Refresh(m_targetGiftIdList[static_cast<size_t>(m_curIndex)]);
    RefreshPointActive();
    CheckRightRedPoint();
    CheckLeftRedPoint();
}

void TargetGiftUI::OnClickLeftBtn() {
    const int last = static_cast<int>(m_targetGiftIdList.size()) - 1;
    // Wraps around: with three gifts, left from index 0 goes to 2, and right from index 2 goes to
    // 0.
    Page(m_curIndex <= 0 ? last : m_curIndex - 1);
}

void TargetGiftUI::OnClickRightBtn() {
    const int last = static_cast<int>(m_targetGiftIdList.size()) - 1;
    Page(m_curIndex >= last ? 0 : m_curIndex + 1);
}

void TargetGiftUI::RefreshPoint() {
    const int count = static_cast<int>(m_targetGiftIdList.size());
    AdjustIconNum<PointItem>(&m_pointItemList, count, m_tfPointContent.get(), m_itemPoint.get());
    // Each dot must have its index before RefreshPointActive compares it with m_curIndex.
    for (int i = 0; i < count && i < static_cast<int>(m_pointItemList.size()); ++i)
        if (PointItem* p = m_pointItemList[static_cast<size_t>(i)]) p->Init(i);
    RefreshPointActive();
}

void TargetGiftUI::RefreshPointActive() {
    for (PointItem* p : m_pointItemList)
        if (p) p->SetSelect(m_curIndex);
}

bool TargetGiftUI::Viewed(uint32_t giftID) const { return GiftWelfare().GetTargetGiftRedPoint().contains(giftID); }

void TargetGiftUI::CheckRightRedPoint() {
    bool red = false;
    // Looks only at gifts after the current one and stops at the first not yet viewed. With three
    // gifts at index 0, indexes 1 and 2 are checked. Wrapping is ignored, as earlier gifts belong
    // to the left arrow.
    for (size_t i = static_cast<size_t>(m_curIndex) + 1; i < m_targetGiftIdList.size() && !red; ++i) red = !Viewed(m_targetGiftIdList[i]);
    WidgetUtil::SetActive(m_goRightPoint.get(), red);
}

void TargetGiftUI::CheckLeftRedPoint() {
    bool red = false;
    for (int i = 0; i < m_curIndex && i < static_cast<int>(m_targetGiftIdList.size()) && !red; ++i)
        red = !Viewed(m_targetGiftIdList[static_cast<size_t>(i)]);
    WidgetUtil::SetActive(m_goLeftPoint.get(), red);
}

void TargetGiftUI::OnClickBuyBtn() {
    const net::CSTargetGiftEntry* entry = CurEntry();
    const GiftBagData* bag = entry ? ShopDataMgr::Instance().GetTargetGiftBagDatas(entry->GoodID) : nullptr;
    if (bag == nullptr) return;
    // A nonzero BuyTime marks a gift already bought. The countdown check comes next; gifts without
    // a time limit pass it because m_recoverTime then holds kNoLimit.
    if (entry->BuyTime != 0) return ShopUi::ShowTipText(kTextBought);
    if (m_recoverTime <= 0) return ShopUi::ShowTipText(kTextEnded);
    ShopNetMgr::Instance().SetTargetGiftReq(entry->GiftID, bag->GoodsID);
}

void TargetGiftUI::UpdateShopData() {
    const net::CSTargetGiftEntry* entry = CurEntry();
    if (entry == nullptr) return;
    // A nonzero GoodID means the gift is priced as a shop good, with the money text and no
    // currency icon; zero means an amount of in-game currency, such as "x680" beside its icon.
    if (entry->GoodID != 0) {
        if (m_imgCurrencyType) WidgetUtil::SetActive(m_imgCurrencyType->sceneObject(), false);
        const GiftBagData* bag = ShopDataMgr::Instance().GetTargetGiftBagDatas(entry->GoodID);
        const net::CSGoodsInfoEntry* goods = ShopDataMgr::Instance().GetGoodInfo(entry->GoodID);
        // If the shop data isn't there yet, the old price text stays and the next shop data event
        // runs this again.
        if (bag == nullptr || goods == nullptr) return;
        std::string text = TextConfigMgr::Instance().GetText(kTextPrice, goods->Price);
        LocalizationManager::GetMoneyShowText(text, bag->ShowPrice1, bag->ShowPrice2);
        ShopUi::SetText(m_textPrice.get(), text);
        return;
    }
    const ResDef::CurrencyTypeConfig* currency = ItemConfigMgr::Instance().GetCurrencyTypeCfg(static_cast<int32_t>(entry->CurrencyType));
    if (currency == nullptr) return;
    if (m_imgCurrencyType) WidgetUtil::SetActive(m_imgCurrencyType->sceneObject(), true);
    ShopUi::SetSprite(m_imgCurrencyType.get(), currency->Icon);
    ShopUi::SetText(m_textPrice.get(), "x" + std::to_string(entry->CurrencyCount));
}

void TargetGiftUI::StartTimer() {
    const net::CSTargetGiftEntry* entry = CurEntry();
    if (entry == nullptr) return WidgetUtil::SetActive(m_textLeftTime.get(), false);
    if (entry->DelayTime < 1) {
        // The largest value stands for no limit, so the buy check sees time left. The timer may
        // still be running from the previous gift and is stopped.
        m_recoverTime = kNoLimit;
        WidgetUtil::SetActive(m_textLeftTime.get(), false);
        return StopTimer();
    }
    WidgetUtil::SetActive(m_textLeftTime.get(), true);
    // Seconds left are the start plus the duration minus server time, widened to 64 bits before
    // adding. A gift reached 100 seconds ago with a delay of 3700 has 3600 left.
    m_recoverTime = static_cast<int64_t>(entry->DelayTime) + entry->ReachTime - TimeUtil::GetServerSeconds();
    UpdateLeftTimeShow();
    // One timer serves all pages: it acts on m_recoverTime, which each Refresh overwrites, so a
    // running timer is kept.
    if (GameTimer::IsNull(m_gameTimer)) m_gameTimer = GameTimerMgr::Instance().CreateLoopTimer("TargetGiftUI", 1.0f, [this] { UpdateLeftTime(); });
}

void TargetGiftUI::UpdateLeftTime() {
    // Counts down locally and stops at 0, where the ended text stays.
    if (m_recoverTime > 0) --m_recoverTime;
    UpdateLeftTimeShow();
}

void TargetGiftUI::UpdateLeftTimeShow() {
    if (m_recoverTime < 1) return ShopUi::SetText(m_textLeftTime.get(), TextConfigMgr::Instance().GetText(kTextEnded));
    // Exactly 86400 seconds already takes the format with days; 86399 still takes the shorter one.
    const FormatTimeType format = m_recoverTime < kGiftDaySeconds ? FormatTimeType::DayToHourMinSecType : FormatTimeType::ChineseDayHourMinSecType;
    ShopUi::SetText(m_textLeftTime.get(),
                    TextConfigMgr::Instance().GetText(kTextLeft, TimeUtil::GetFormatTime(static_cast<double>(m_recoverTime), format, " : ")));
}

void TargetGiftUI::StopTimer() {
    if (!GameTimer::IsNull(m_gameTimer)) GameTimerMgr::Instance().DestroyTimer(m_gameTimer);
    // The handle is cleared so that StartTimer sees no timer and can create a new one.
    m_gameTimer = {};
}

// ---- controller

void TargetGiftUIController::ShowTargetGiftUI(uint32_t giftID, bool isAuto) {
    // The window arrives later through the callback, so the id and mode are captured by value.
    // Without a UI manager the call does nothing.
    if (UIManager* mgr = UISys::Mgr())
        mgr->ShowWindowAsync<TargetGiftUI>([giftID, isAuto](TargetGiftUI* w) {
            if (w) w->Init(giftID, isAuto);
        });
}

}  // namespace KyvGame
