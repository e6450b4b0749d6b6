/*
 * Fills the exchange page from the festival data module and turns a tap on a tier into a single
 * exchange request. Refresh copies pointers to the tiers, sorts them and hands their number to the
 * list, which calls BuildRow for its rows. A row adds up what its cells report as covered to
 * decide whether the tier can be paid, and keeps that result and the used-up state for the next
 * tap. The tap itself changes nothing locally: the page is redrawn when a bag or collect-words
 * event runs Refresh again.
 */
#include "features/activities/festival/HolidayCollectWordsUI.h"

#include <algorithm>
#include <string>
#include <utility>

#include "config/mgr/ItemConfigMgr.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/StringFormat.h"
#include "engine/ui/RectTransform.h"
#include "features/activities/festival/HolidayActDataMgr.h"
#include "features/activities/festival/HolidayActNetMgr.h"
#include "features/shop/ShopUtil.h"
#include "protocol/schema/FestivalPassWordBag.h"
#include "session/player/ActorHelper.h"
#include "ui/common/RewardItem.h"
#include "ui/common/UICommonCfg.h"
#include "ui/common/WidgetUtil.h"

namespace KyvGame {

namespace {

}  // namespace

// ---- consume cell

void HolidayCollectWordsNeedItem::ScriptGenerator() {
    RewardItem::ScriptGenerator();
    m_textProgress = FindChildComponent<Engine::Text>("m_textProgress");
}

// Writes held/needed and returns how much of the need is covered, capped at the need. With 3
// needed and 5 held it returns 3, so a surplus of one word can't hide a shortage of another when
// the row adds its cells up.
uint32_t HolidayCollectWordsNeedItem::SetValue(const net::CSFestivalJiziConsumeEntry& item) {
    const int32_t heldRaw = ActorHelper::GetItemCountByItemId(item.ItemID);
    // A negative count becomes 0 here; cast straight to unsigned it would turn into a huge
    // holding.
    const uint32_t held = heldRaw > 0 ? static_cast<uint32_t>(heldRaw) : 0;
    // An item without a goods config gets no icon set, but its counts are still written and still
    // weigh in the tier's total.
    if (ItemConfigMgr::Instance().GetGoodsConfig(item.ItemID) != nullptr) {
        InitItem(item.ItemID, static_cast<int32_t>(held), static_cast<int32_t>(ResDef::BootyItemType::BOOTY_ITEM_TYPE_GOODS), true, true);
        ActiveNum(false);
    }
    const TextConfigMgr& texts = TextConfigMgr::Instance();
    ShopUi::SetText(m_textProgress.get(), StringFormat::Format("<color=#FFEB44>{0}</color>/<color=#F5ECE0>{1}</color>", texts.Numdispose(uint64_t{held}, "{0:0.00}", false),
                                              texts.Numdispose(uint64_t{item.ItemCnt}, "{0:0.00}", false)));
    return std::min(item.ItemCnt, held);
}

void HolidayCollectWordsUIBoxTip::ScriptGenerator() {
    m_btnClosePanel = FindChildComponent<Engine::Button>("m_btnClosePanel");
    m_goPanel = ShopUi::ObjectOf(FindChild("m_goPanel"));
    m_tfContent = FindChild("m_goPanel/m_tfContent");
    m_itemBox = ShopUi::ObjectOf(FindChild("m_goPanel/m_tfContent/m_itemBox"));
    if (m_btnClosePanel) m_btnClosePanel->onClick.AddListener([this] { Show(false); });
}

// ---- tier row

void HolidayCollectWordsUIItem::ScriptGenerator() {
    m_imgBg = FindChildComponent<Engine::Image>("Content/m_imgBg");
    m_imgTitleMask = FindChildComponent<Engine::Image>("Content/m_imgBg/m_imgTitleMask");
    m_imgRopeLeft = FindChildComponent<Engine::Image>("Content/m_imgBg/m_imgRopeLeft");
    m_imgRopeRight = FindChildComponent<Engine::Image>("Content/m_imgBg/m_imgRopeRight");
    m_textProgress = FindChildComponent<Engine::Text>("Content/m_imgBg/m_textProgress");
    m_itemReward = FindChild("Content/m_itemReward");
    m_tfAwardNode = FindChild("Content/ScrollAwardNode/Viewport/m_tfAwardNode");
    m_itemCollectItem = ShopUi::ObjectOf(FindChild("Content/ScrollAwardNode/Viewport/m_tfAwardNode/m_itemCollectItem"));
    m_tfEqual = FindChild("Content/m_tfEqual");
    m_tfBtnNode = FindChild("Content/m_tfBtnNode");
    m_btnGet = FindChildComponent<Engine::Button>("Content/m_tfBtnNode/m_btnGet");
    m_textGet = FindChildComponent<Engine::Text>("Content/m_tfBtnNode/m_btnGet/m_textGet");
    m_tfRedNode = FindChild("Content/m_tfBtnNode/m_btnGet/m_tfRedNode");
    if (m_btnGet) m_btnGet->onClick.AddListener([this] { OnClickGetBtn(); });
}

void HolidayCollectWordsUIItem::BindMemberProperty() {
    m_hzlgAwardNode = ComponentOf<Engine::HorizontalLayoutGroup>(m_tfAwardNode);
    // The cast gives null when the node is missing or is not a RectTransform, so check these two
    // before use.
    m_rectTfBtnNode = dynamic_cast<Engine::RectTransform*>(m_tfBtnNode.get());
    m_rectTfEqual = dynamic_cast<Engine::RectTransform*>(m_tfEqual.get());
    if (m_textGet && m_textGet->sceneObject()) m_otlTextGet = ComponentOf<Engine::Outline>(m_textGet);
    if (m_itemReward) m_itemRewardItem = CreateWidget<RewardItemEx>(m_itemReward->sceneObject(), true);
    // This cell is only the template handed to AdjustIconNum, so it stays hidden itself.
    WidgetUtil::SetActive(m_itemCollectItem.get(), false);
    if (m_tfRedNode) {
        // The dot effect is created once under the node; SetValue then only switches the node on
        // and off.
        CreateUIEffect(kEffectRedPoint, m_tfRedNode.get(), nullptr);
        WidgetUtil::SetActive(m_tfRedNode.get(), false);
    }
    FestRowStyle(m_imgTitleMask.get(), m_imgRopeLeft.get(), m_imgRopeRight.get(), m_imgBg.get());
}

void HolidayCollectWordsUIItem::SetValue(const net::CSFestivalJiziCfgEntry* entry, HolidayCollectWordsUIBoxTip* luckWheelBoxTip) {
    if (entry == nullptr) return;
    FestSprite(m_imgBg.get(), FestMgr().ItemBgStr);
    m_entry = entry;
    m_luckWheelBoxTip = luckWheelBoxTip;
    // The smaller of the sent count and the array size, so a count beyond the array can't lead to
    // a read past its end.
    const int n = static_cast<int>(std::min<size_t>(entry->ConsumeCnt, entry->ConsumeList.size()));
    AdjustIconNum(&m_collectWordsNeedItems, n, m_tfAwardNode.get(), m_itemCollectItem.get());
    DynamicChangeItemGap(n);
    uint64_t need = 0;
    uint64_t covered = 0;
    for (int i = 0; i < n && i < static_cast<int>(m_collectWordsNeedItems.size()); ++i) {
        const net::CSFestivalJiziConsumeEntry& item = entry->ConsumeList[static_cast<size_t>(i)];
        need += item.ItemCnt;
        if (HolidayCollectWordsNeedItem* cell = m_collectWordsNeedItems[static_cast<size_t>(i)]) covered += cell->SetValue(item);
    }
    // A cell covers at most its own need, so the sums match only when no item is short. Needs of 2
    // and 3 with 5 and 1 held give 2 + 1 = 3 against 5: not enough. A tier that lists no items
    // gives 0 == 0 and counts as payable.
    m_isCanGet = covered == need;
    const uint32_t count = FestMgr().GetGiftExchangeCountByDangwei(entry->DangWei);
    // Being past the limit also counts as done, which guards the unsigned subtraction below: with
    // a limit of 5 and a count of 7, 5 - 7 would wrap to a huge number.
    m_isDone = count >= entry->ExchangeCnt;
    WidgetUtil::SetActive(m_tfRedNode.get(), FestMgr().CheckCurEntryCanExchange(*entry));
    // Grey follows the exchange limit alone. A tier that is merely short of words keeps its normal
    // button, and a tap on it answers with the not-enough text.
    FestGrey(m_btnGet.get(), m_isDone);
    if (m_textGet) {
        m_textGet->SetColor(UICommonCfg::ParseColor(m_isDone ? "fffbeb" : "f1f1f1"));
        if (m_otlTextGet) m_otlTextGet->SetEffectColor(UICommonCfg::ParseColor(m_isDone ? "616161" : "cd6811"));
    }
    // A server count past the limit shows none left.
    const uint32_t left = m_isDone ? 0 : entry->ExchangeCnt - count;
    ShopUi::SetText(m_textProgress.get(), StringFormat::Format(m_isDone ? "<color=#CF2020>{0}</color>/{1}" : "<color=#13B62B>{0}</color>/{1}", std::to_string(left),
                                              std::to_string(entry->ExchangeCnt)));
    // Only the first award of the tier is shown; with no award or no show data the icon is left as
    // it was.
    if (m_itemRewardItem && entry->BootyAwardList.AwardItemCnt >= 1) {
        if (auto data = BootyHelper::GetBaseShowData(entry->BootyAwardList.AwardItem[0])) {
            RewardItemArgs args;
            args.bindClickEvent = true;
            args.showQualityBoxEffect = true;
            args.showEquipBoxEffect = true;
            m_itemRewardItem->InitItem(data.get(), args);
        }
    }
}

void HolidayCollectWordsUIItem::DynamicChangeItemGap(int n) {
    if (n <= 0 || !m_hzlgAwardNode) return;
    // This is a copy, so the new left padding takes effect only through SetPadding at the end.
    Engine::RectOffset pad = m_hzlgAwardNode->padding();
    if (n == 3) {
        m_hzlgAwardNode->spacing = 15;
        pad.left = 10;
    } else if (n == 2) {
        m_hzlgAwardNode->spacing = 30;
        pad.left = 15;
        if (m_rectTfEqual) m_rectTfEqual->SetAnchoredPosition({kEqualXForTwo, m_rectTfEqual->anchoredPosition().y});
    } else {
        m_hzlgAwardNode->spacing = 2;
        // A row with one word, or more than three, is indented by the widest tier: if that has 2
        // words the row starts at 45, if 3 at 20, otherwise at 0.
        const int32_t m = FestMgr().MaxItemAwardCnt();
        pad.left = m == 2 ? 45 : m == 3 ? 20 : 0;
    }
    m_hzlgAwardNode->SetPadding(pad);
}

// Takes the exchanges left and lowers them to held / needed for each item. With a limit of 5, 1
// used, and 7 held of an item that needs 2, the result is min(4, 3) = 3. Counts are read afresh
// here, not taken from the flags of the last SetValue.
uint32_t HolidayCollectWordsUIItem::CanExchangeMaxCnt() const {
    if (m_entry == nullptr) return 0;
    const uint32_t count = FestMgr().GetGiftExchangeCountByDangwei(m_entry->DangWei);
    uint32_t left = count >= m_entry->ExchangeCnt ? 0 : m_entry->ExchangeCnt - count;
    const size_t n = std::min<size_t>(m_entry->ConsumeCnt, m_entry->ConsumeList.size());
    for (size_t i = 0; i < n; ++i) {
        const net::CSFestivalJiziConsumeEntry& item = m_entry->ConsumeList[i];
        const int32_t held = std::max(0, ActorHelper::GetItemCountByItemId(item.ItemID));
        // A need of 0 gives 0 instead of a division by zero, which makes the whole result 0.
        left = std::min(left, item.ItemCnt == 0 ? 0u : static_cast<uint32_t>(held) / item.ItemCnt);
    }
    return left;
}

void HolidayCollectWordsUIItem::OnClickGetBtn() {
    if (m_entry == nullptr) return;
    // Both flags date from the last SetValue. The shortage is tested first, so a tier that is
    // short of words and also used up shows the not-enough text.
    if (!m_isCanGet) return ShopUi::ShowTipText(kTextNotEnough);
    if (m_isDone) return ShopUi::ShowTipText(kTextLimit);
    // One exchange per tap: the count is the number asked for, not the tier's limit.
    HolidayActNetMgr::Instance().SendFestivalExchangeExchangeReq(m_entry->DangWei, 1);
}

// ---- page

void HolidayCollectWordsUI::ScriptGenerator() {
    m_scrollRect = FindChildComponent<Engine::ScrollRect>("m_scrollRect");
    m_tfContent = FindChild("m_scrollRect/Viewport/m_tfContent");
    m_itemCollect = ShopUi::ObjectOf(FindChild("m_scrollRect/Viewport/m_tfContent/m_itemCollect"));
    m_imgActive = FindChildComponent<Engine::Image>("ActiveImage/m_imgActive");
    m_imgLine = FindChildComponent<Engine::Image>("ActiveImage/m_imgLine");
    m_gotextTips = ShopUi::ObjectOf(FindChild("ActiveImage/m_gotextTips"));
    m_btnRule = FindChildComponent<Engine::Button>("m_btnRule");
    m_textTime = FindChildComponent<Engine::Text>("m_textTime");
    m_itemBoxInfo = ShopUi::ObjectOf(FindChild("m_itemBoxInfo"));
    if (m_btnRule) m_btnRule->onClick.AddListener([] {
            if (auto* ui = GameEvent::Get<ICommUI>()) ui->ShowCommRuleUI(TextConfigMgr::Instance().GetText(kTextRule));
        });
}

void HolidayCollectWordsUI::BindMemberProperty() {
    m_hldActDataMgr = &FestMgr();
    Engine::LoopListViewInitParam params;
    params.extraContentSize = DEFAULT_TOP_EXTRA_SIZE;
    m_list.Bind(*this, m_scrollRect.get(), params);
    FestSprite(m_imgLine.get(), FestMgr().ImgBannerBeam);
}

void HolidayCollectWordsUI::RegisterEvent() {
    // Bag changes alter the held counts and collect-words data the exchange counts, so both
    // rebuild the rows; a config change only reloads the banner here.
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerBagDataChange(), [this] { Refresh(); });
    AddUIEvent(IHolidayActUI_Event::UpdataCollectWordData(), [this] { Refresh(); });
    AddUIEvent(IHolidayActUI_Event::OnFestActCfgChange(), [this] { UpdateBannerImg(); });
}

void HolidayCollectWordsUI::OnCreate() {
    // An activity that is not open yields an empty function; the countdown is then not started and
    // the time text is left alone.
    if (auto left = FestActivityLeft(FestAct::kJiZi))
        m_countdown.Start(m_textTime.get(), std::move(left), FestText::kTimeLeft, FormatTimeType::ChineseDayHourMinSecType, "CollectWordsUI");
    Refresh();
    UpdateBannerImg();
}

// The timer's callback points into m_countdown, a member of this page, so it must not outlive the
// page.
void HolidayCollectWordsUI::OnDestroy() { m_countdown.Stop(); }

void HolidayCollectWordsUI::OnHidden() {
    if (m_boxTip) m_boxTip->Show(false);
}

void HolidayCollectWordsUI::UpdateBannerImg() { FestSprite(m_imgActive.get(), FestMgr().ImgBannerStr); }

void HolidayCollectWordsUI::Refresh() {
    // Sorted as a copy, tiers with exchanges left first, then by tier id: the data module's own list keeps
    // the server's order for its other readers.
    HolidayActDataMgr& data = m_hldActDataMgr ? *m_hldActDataMgr : FestMgr();
    m_jiziEntryList.clear();
    for (const auto& e : std::as_const(data).FestivalExchangeCfgList()) m_jiziEntryList.push_back(e.get());
    // The same test as the row's m_isDone, so the greyed tiers are the ones that end up last.
    auto usedUp = [&data](const net::CSFestivalJiziCfgEntry* e) { return data.GetGiftExchangeCountByDangwei(e->DangWei) >= e->ExchangeCnt; };
    // With tiers 1, 2 and 3 and tier 1 used up, the order becomes 2, 3, 1.
    std::stable_sort(m_jiziEntryList.begin(), m_jiziEntryList.end(), [&](const auto* a, const auto* b) {
        const bool ua = usedUp(a);
        const bool ub = usedUp(b);
        if (ua != ub) return !ua;
        return a->DangWei < b->DangWei;
    });
    // Must run before the list is refreshed, because rows read this maximum for their indent. The
    // value is only raised here, not lowered.
    for (const auto* e : m_jiziEntryList) data.SetMaxItemAwardCnt(std::max<int32_t>(data.MaxItemAwardCnt(), static_cast<int32_t>(e->ConsumeCnt)));
    WidgetUtil::SetActive(m_itemCollect.get(), false);
    m_list.Refresh(static_cast<int>(m_jiziEntryList.size()), [this](int index) { return BuildRow(index); }, -1);
}

// The index is a position in the sorted copy, not a tier id. Null is returned for an index out of
// range or when no row could be made.
Engine::LoopListViewItem* HolidayCollectWordsUI::BuildRow(int index) {
    if (index < 0 || index >= static_cast<int>(m_jiziEntryList.size())) return nullptr;
    HolidayCollectWordsUIItem* row = m_list.Make(m_itemCollect.get(), index);
    if (row == nullptr) return nullptr;
    row->SetValue(m_jiziEntryList[static_cast<size_t>(index)], m_boxTip);
    return row->LoopItem();
}

}  // namespace KyvGame
