/*
 * Lists the make-up charge days, one day to a row, and shows each day as received, claimable, open
 * for charging or locked. RefreshUI reads the activity config from UpPoolDataMgr, dresses the page
 * from its resource row, sorts the days and creates the recycled list, whose callback BuildRow
 * binds a day to a card through Init. Init combines that day's charge record, the award records
 * and the day count to choose the state. Claims go out through UpPoolNetMgr, and the data event
 * leads to RefreshAll, which binds the shown rows again. The page and its cards hold raw pointers
 * to config entries, so those entries must outlive them.
 */
#include "features/summon/uppool/UpPoolSevenDayCharge.h"

#include <algorithm>

#include "config/mgr/ActivityExtraCfgMgr.h"
#include "config/mgr/HeroConfigMgr.h"
#include "config/schema/Hero.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/StringFormat.h"
#include "core/util/TimeUtil.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/ScrollRect.h"
#include "features/shop/ActivityDataMgr.h"
#include "features/shop/ShopUtil.h"
#include "features/summon/uppool/UpPoolDataMgr.h"
#include "features/summon/uppool/UpPoolNetMgr.h"
#include "protocol/schema/ActivityConsumeTurntable.h"
#include "protocol/schema/MakeUpChargeRecruit.h"
#include "ui/common/BootyHelper.h"
#include "ui/common/RewardItem.h"
#include "ui/common/UICommonCfg.h"
#include "ui/common/WidgetUtil.h"
#include "ui/framework/kit/UISpriteHelper.h"

namespace KyvGame {

namespace {

constexpr int32_t kParamMakeUpDay = static_cast<int32_t>(net::LianXuChargeParam::UpPoolLianChongBuQiDay);
constexpr int32_t kBootyHeroType = 5;
constexpr uint32_t kDaySeconds = 86400;

Engine::SceneObject* SdChgObject(UIWindowBase& w, const std::string& path) { return ShopUi::ObjectOf(w.FindChild(path)); }

// Returns the first record for the day, or null when nothing was recorded for it. The record stays
// owned by the manager's list, so use the pointer at once and don't store it.
const net::CSBuQiDailyChargeRecordEntry* ChargeOfDay(int32_t day) {
    for (const auto& r : UpPoolDataMgr::Instance().BuQiLianChongRecordList())
        if (r && r->Day == day) return r.get();
    return nullptr;
}

}  // namespace

// ---- one day

void UpPoolSdChgAwardItem::ScriptGenerator() {
    m_dimgBg = FindChildComponent<WukGame::WukImage>("m_dimgBg");
    m_textTitle = FindChildComponent<Engine::Text>("m_dimgBg/Title/m_textTitle");
    m_tfRdNode = FindChild("RewardScroll/Viewport/m_tfRdNode");
    m_btnGet = FindChildComponent<Engine::Button>("m_btnGet");
    m_goToCharge = SdChgObject(*this, "m_goToCharge");
    m_btnGoToCharge = FindChildComponent<Engine::Button>("m_goToCharge/m_btnGoToCharge");
    m_sliderProgress = FindChildComponent<Engine::Slider>("m_goToCharge/m_sliderProgress");
    m_textProgress = FindChildComponent<Engine::Text>("m_goToCharge/m_sliderProgress/m_textProgress");
    m_goGotAward = SdChgObject(*this, "m_goGotAward");
    m_dimgLockDay = FindChildComponent<WukGame::WukImage>("m_dimgLockDay");
    m_textLockDay = FindChildComponent<Engine::Text>("m_dimgLockDay/m_textLockDay");
    if (m_btnGet) m_btnGet->onClick.AddListener([this] { OnClickGetBtn(); });
    if (m_btnGoToCharge) m_btnGoToCharge->onClick.AddListener([this] { OnClickGoToChargeBtn(); });
}

void UpPoolSdChgAwardItem::OnDestroy() { m_awardList.clear(); }

// Rows are recycled, so a card may still show another day's state. All four state objects are
// switched off and the progress returns to zero of this tier; Init then turns on just what
// applies, and a day without a charge record keeps this zero text.
void UpPoolSdChgAwardItem::ResetBtnState(const net::CSBuQiLianXuChargeActCfgEntry& entry) {
    if (m_sliderProgress) m_sliderProgress->SetValue(0);
    ShopUi::SetText(m_textProgress.get(), StringFormat::Format("0/{0}", entry.RMBDangWei));
    WidgetUtil::SetActive(m_btnGet.get(), false);
    WidgetUtil::SetActive(m_goToCharge.get(), false);
    WidgetUtil::SetActive(m_goGotAward.get(), false);
    WidgetUtil::SetActive(m_dimgLockDay.get(), false);
}

void UpPoolSdChgAwardItem::Init(const net::CSBuQiLianXuChargeActCfgEntry* entry, UpPoolSevenDayCharge* page) {
    if (entry == nullptr) return;
    m_parentUI = page;
    ResetBtnState(*entry);
    m_curEntry = entry;
    ShopUi::SetText(m_textTitle.get(), entry->DangweiDesc);
    // The count sent with the config is held within the real array: a count of 8 over 5 slots
    // gives 5, and a negative one gives 0, so the loop below can't read past the end.
    const int count = std::clamp<int>(entry->BootyAwardList.AwardItemCnt, 0, static_cast<int>(entry->BootyAwardList.AwardItem.size()));
    AdjustIconNum<RewardItem>(&m_awardList, count, m_tfRdNode.get());
    for (int i = 0; i < count && i < static_cast<int>(m_awardList.size()); ++i)
        if (m_awardList[static_cast<size_t>(i)]) m_awardList[static_cast<size_t>(i)]->InitItem(&entry->BootyAwardList.AwardItem[static_cast<size_t>(i)], true, true);
    if (const ResDef::LianXuChargeResConfig* row = ActivityExtraCfgMgr::Instance().GetLianXuActResCfg(entry->ActResrcID))
        ShopUi::SetSprite(m_dimgBg.get(), row->ActDangWeiDescBgImg);
    const UpPoolDataMgr& mgr = UpPoolDataMgr::Instance();
    const net::CSNotifyBQLianXuChargeAwardData* award = mgr.BuQiLianChongAwardData();
    // Before any award data a claim still names the make-up charge.
    m_activityType = award != nullptr ? award->ActivityType : UpPoolAct::kLianXuCharge;
    // Received wins over every other state. The check comes before the charge record because a
    // received day normally still has enough charged to look claimable.
    if (UpPoolSevenDayCharge::IsCurEntryGot(*entry)) {
        WidgetUtil::SetActive(m_goGotAward.get(), true);
        return;
    }
    m_isCurCanGet = false;
    if (const net::CSBuQiDailyChargeRecordEntry* r = ChargeOfDay(entry->DayIdx)) {
        m_isCurCanGet = r->RMB >= entry->RMBDangWei;
        // The casts keep the fraction: 30 charged of 60 gives 0.5, where integer division would
        // give 0. A tier of 0 skips the division and leaves the slider at its reset value.
        if (m_sliderProgress && entry->RMBDangWei != 0) m_sliderProgress->SetValue(static_cast<float>(r->RMB) / static_cast<float>(entry->RMBDangWei));
        ShopUi::SetText(m_textProgress.get(), StringFormat::Format("{0}/{1}", r->RMB, entry->RMBDangWei));
    }
    WidgetUtil::SetActive(m_btnGet.get(), m_isCurCanGet);
    WidgetUtil::SetActive(m_goToCharge.get(), !m_isCurCanGet);
    // A claimable day is never locked. The config check matters too: without a config TodayIndex
    // returns 0, and every day numbered from 1 would count as a future day.
    if (m_isCurCanGet || mgr.BuQiLianChongCfg() == nullptr) return;
    const int32_t today = UpPoolSevenDayCharge::TodayIndex();
    int32_t makeUpDay = 0;
    const bool hasMakeUpDay = mgr.TryGetInt32BuQiLianXuChargeParamCfg(static_cast<int32_t>(m_activityType), kParamMakeUpDay, makeUpDay);
    // Future days are locked. Before the make-up day, a day up to today is locked as well unless
    // the day before it permits it. With today 3 and make-up day 5, day 4 is locked outright,
    // while day 2 depends on day 1's charge. From day 5 on, or when the parameter is missing, only
    // future days stay locked.
    const bool locked = entry->DayIdx > today || (hasMakeUpDay && today < makeUpDay && !IsCurDangWeiCanUnlock(*entry));
    if (!locked) return;
    // The lock takes the place of the charge button switched on above, so that button has to be
    // hidden again here.
    WidgetUtil::SetActive(m_goToCharge.get(), false);
    WidgetUtil::SetActive(m_dimgLockDay.get(), true);
    ShopUi::SetText(m_textLockDay.get(), TextConfigMgr::Instance().GetText(kTextLocked));
}

// Decides whether the day before leaves this one open. It must have reached its own tier, and its
// last charge must not have been made today. If day 1 has a tier of 30 and 30 was charged
// yesterday, day 2 opens; if the 30 was charged today, day 2 stays closed until the date changes.
// No page means closed, and an empty day list means open.
bool UpPoolSdChgAwardItem::IsCurDangWeiCanUnlock(const net::CSBuQiLianXuChargeActCfgEntry& entry) const {
    if (m_parentUI == nullptr) return false;
    const auto& list = m_parentUI->GetAllChargeCfgData();
    if (list.empty()) return true;
    // The previous day is looked up by its day number and not by its place in the list, because
    // the page sorts received days to the end. The first day has no predecessor and is open.
    const auto prev = std::find_if(list.begin(), list.end(), [&](const auto* e) { return e->DayIdx + 1 == entry.DayIdx; });
    if (prev == list.end()) return true;
    const net::CSBuQiDailyChargeRecordEntry* record = nullptr;
    for (const auto& r : UpPoolDataMgr::Instance().BuQiLianChongRecordList())
        if (r && r->Day + 1 == entry.DayIdx) {
            record = r.get();
            break;
        }
    // The previous day is in the config but has no charge record, so nothing was paid towards it
    // and this day stays closed.
    if (record == nullptr) return false;
    const uint32_t now = static_cast<uint32_t>(TimeUtil::GetServerSeconds());
    return record->RMB >= (*prev)->RMBDangWei && TimeUtil::CalcDiffDay(now, record->LastChargeTime, 0) != 0;
}

void UpPoolSdChgAwardItem::OnClickGetBtn() {
    // Only the request is sent here. The card keeps its look until Init runs on it again, which
    // happens when the list refreshes.
    if (m_isCurCanGet && m_curEntry != nullptr) UpPoolNetMgr::Instance().BuQiLianChongGetAwardReq(m_activityType, m_curEntry->DayIdx);
}

void UpPoolSdChgAwardItem::OnClickGoToChargeBtn() {
    if (auto* ui = GameEvent::Get<IShopUI>()) ui->ShowQuickBuyUI();
}

// ---- one row

void UpPoolSDChgItemGroup::BindMemberProperty() {
    Engine::Transform* root = FindChild("itemRoot");
    if (root == nullptr) return;
    m_count = root->childCount();
    // Every child under the row's root becomes a card, in child order, so an index given to
    // GetItem is the child's position in the prefab.
    for (int i = 0; i < m_count; ++i) m_awardItems.push_back(CreateWidget<UpPoolSdChgAwardItem>(root->GetChild(i)->sceneObject(), true));
}

// An index outside the row gives null, which turns ShowItem and HideItem into no-ops for it.
UpPoolSdChgAwardItem* UpPoolSDChgItemGroup::GetItem(int index) const {
    return index >= 0 && index < static_cast<int>(m_awardItems.size()) ? m_awardItems[static_cast<size_t>(index)] : nullptr;
}

void UpPoolSDChgItemGroup::ShowItem(int index) {
    if (UpPoolSdChgAwardItem* item = GetItem(index)) WidgetUtil::SetActive(item->gameObject(), true);
}

void UpPoolSDChgItemGroup::HideItem(int index) {
    if (UpPoolSdChgAwardItem* item = GetItem(index)) WidgetUtil::SetActive(item->gameObject(), false);
}

// ---- page

void UpPoolSevenDayCharge::ScriptGenerator() {
    m_dimgBigBg = FindChildComponent<WukGame::WukImage>("m_dimgBigBg");
    m_dimgHero = FindChildComponent<WukGame::WukImage>("m_dimgHero");
    m_dimgTitleLabel = FindChildComponent<WukGame::WukImage>("left/m_dimgTitleLabel");
    m_btnRule = FindChildComponent<Engine::Button>("left/m_btnRule");
    m_btnCall = FindChildComponent<Engine::Button>("left/m_btnCall");
    m_textActiveTime = FindChildComponent<Engine::Text>("left/time/m_textActiveTime");
    m_textEndTips = FindChildComponent<Engine::Text>("left/m_textEndTips");
    m_textTitleDesc = FindChildComponent<Engine::Text>("left/desc/m_textTitleDesc");
    m_textMoney = FindChildComponent<Engine::Text>("left/desc/m_textMoney");
    m_imgQuality = FindChildComponent<Engine::Image>("left/NameBg/m_imgQuality");
    m_textName = FindChildComponent<Engine::Text>("left/NameBg/m_textName");
    m_imgProfession = FindChildComponent<Engine::Image>("left/NameBg/m_imgProfession");
    m_scrollAwardNode = FindChildComponent<Engine::ScrollRect>("Content/m_scrollAwardNode");
    m_itemGroup = SdChgObject(*this, "Content/m_scrollAwardNode/Viewport/Content/m_itemGroup");
    // The row object is only the template that BuildRow clones from, so it is hidden itself.
    WidgetUtil::SetActive(m_itemGroup.get(), false);
    if (m_btnRule) m_btnRule->onClick.AddListener([this] { OnClickRuleBtn(); });
    if (m_btnCall) m_btnCall->onClick.AddListener([this] { OnClickCallBtn(); });
}

void UpPoolSevenDayCharge::BindMemberProperty() { m_imgBtnGoSommon = FindChildComponent<Engine::Image>("left/m_btnCall"); }

void UpPoolSevenDayCharge::RegisterEvent() { AddUIEvent(IUpPoolUI_Event::UpdateSevenDayChargeData(), this, &UpPoolSevenDayCharge::RefreshAll); }

// RefreshUI fills the end tip's text, and TryShowDesc alone decides whether that text is visible.
void UpPoolSevenDayCharge::OnCreate() {
    RefreshUI();
    m_countdown.Start(m_textActiveTime.get(), static_cast<int32_t>(UpPoolAct::kLoginBooty), "TotalRechargePage");
    TryShowDesc();
}

void UpPoolSevenDayCharge::OnDestroy() {
    m_allChargeCfgDatas.clear();
    // The countdown was handed the page's time text in OnCreate, so it has to stop together with
    // the page.
    m_countdown.StopTimer();
}

// Works once in the page's life: the flag keeps later showings from updating the tip state and the
// click time again.
void UpPoolSevenDayCharge::OnPageShowed(int, int) {
    if (m_isHaveBeenShown) return;
    m_isHaveBeenShown = true;
    UpPoolDataMgr::Instance().CheckBuQiLianXuChargeTipsActive(true);
    if (auto* ui = GameEvent::Get<IUpPoolUI>()) ui->UpdateSevenDayClickTime();
}

// A day counts as received when its award record reaches the entry's tier. A record of 30 covers a
// tier of 30 but not one of 60. The first record for the day decides, and without award data
// nothing counts as received.
bool UpPoolSevenDayCharge::IsCurEntryGot(const net::CSBuQiLianXuChargeActCfgEntry& entry) {
    const net::CSNotifyBQLianXuChargeAwardData* award = UpPoolDataMgr::Instance().BuQiLianChongAwardData();
    if (award == nullptr) return false;
    const int n = std::clamp<int>(award->DailyAwardRecordCnt, 0, static_cast<int>(award->DailyChargeAwardRecordList.size()));
    for (int i = 0; i < n; ++i)
        if (award->DailyChargeAwardRecordList[static_cast<size_t>(i)].Day == entry.DayIdx)
            return award->DailyChargeAwardRecordList[static_cast<size_t>(i)].RMBDangWei >= entry.RMBDangWei;
    return false;
}

// Looks at the charged amount alone and says nothing about whether the reward was already taken;
// callers test IsCurEntryGot first.
bool UpPoolSevenDayCharge::IsCurEntryCanGet(const net::CSBuQiLianXuChargeActCfgEntry& entry) {
    const net::CSBuQiDailyChargeRecordEntry* r = ChargeOfDay(entry.DayIdx);
    return r != nullptr && r->RMB >= entry.RMBDangWei;
}

// The mask asks for month and day only, with the words for both taken from the text config so that
// they follow the language.
std::string UpPoolSevenDayCharge::GetTimeStr(uint32_t time) {
    DateFormatParam param;
    param.mask = DateMask::DATE_MASK_MONTH | DateMask::DATE_MASK_DAY;
    param.strMonth = TextConfigMgr::Instance().GetText(kTextMonth);
    param.strDay = TextConfigMgr::Instance().GetText(kTextDay);
    param.showDouble = true;
    return TimeUtil::GetDateFormat(time, param, true);
}

// Day numbers start at 1 to match DayIdx: a span of 0 days since opening gives 1, and a span of 2
// gives 3. Without a config the result is 0, which lies before the first day.
int32_t UpPoolSevenDayCharge::TodayIndex() {
    const net::CSNotifyBuQiLianXuChargeActCfg* cfg = UpPoolDataMgr::Instance().BuQiLianChongCfg();
    if (cfg == nullptr) return 0;
    return TimeUtil::GetSpanDay(static_cast<int32_t>(cfg->OpenTime), static_cast<int32_t>(TimeUtil::GetServerSeconds()), 0) + 1;
}

int32_t UpPoolSevenDayCharge::TodayTier() const {
    const int32_t today = TodayIndex();
    for (const auto* e : m_allChargeCfgDatas)
        if (e->DayIdx == today) return e->RMBDangWei;
    // When no entry matches today, for example after the last day, the first entry of the sorted
    // list supplies the amount. An empty list gives 0.
    return m_allChargeCfgDatas.empty() ? 0 : m_allChargeCfgDatas.front()->RMBDangWei;
}

void UpPoolSevenDayCharge::RefreshUI() {
    const net::CSNotifyBuQiLianXuChargeActCfg* cfg = UpPoolDataMgr::Instance().BuQiLianChongCfg();
    if (cfg == nullptr) return;
    const int count = std::clamp<int>(cfg->CfgCnt, 0, static_cast<int>(cfg->LianXuChargeActCfgList.size()));
    // The first entry's resource id sets the look of the whole page. It is read only when the
    // clamped count is above 0.
    m_resConfig = count > 0 ? ActivityExtraCfgMgr::Instance().GetLianXuActResCfg(cfg->LianXuChargeActCfgList[0].ActResrcID) : nullptr;
    if (m_resConfig != nullptr) {
        const ResDef::HeroBaseConfig* hero = HeroConfigMgr::Instance().GetHeroBaseConfig(m_resConfig->HeroID);
        if (hero == nullptr) return;
        ShopUi::SetText(m_textName.get(), hero->Name);
        ShopUi::SetSprite(m_imgProfession.get(), UICommonCfg::GetHeroProfessionIcon(hero->ProfessionID));
        ShopUi::SetSprite(m_imgQuality.get(), UICommonCfg::GetHeroGradingIcon(static_cast<int>(hero->Grading), true));
        for (auto [image, sprite] : {std::pair{m_dimgBigBg.get(), &m_resConfig->ActBgImgPath}, std::pair{m_dimgHero.get(), &m_resConfig->HeroPicture}}) {
            // A missing path leaves the image with the sprite it already has.
            if (image && !sprite->empty()) WukGame::UISpriteHelper::Instance().SetSprite(image, *sprite, true);
        }
        ShopUi::SetSprite(m_dimgTitleLabel.get(), m_resConfig->ActTitleImgPath);
        ShopUi::SetText(m_textTitleDesc.get(), m_resConfig->TextTitle);
        ShopUi::SetText(m_textMoney.get(), std::to_string(m_resConfig->RechargeMoney));
        if (m_textMoney) m_textMoney->SetColor(UICommonCfg::ParseColor(m_resConfig->RechargeMoneyColor));
    }
    m_allChargeCfgDatas.clear();
    // These are addresses inside the config's own list, not copies. If that list is replaced or
    // resized, this vector has to be rebuilt before it is read again.
    for (int i = 0; i < count; ++i) m_allChargeCfgDatas.push_back(&cfg->LianXuChargeActCfgList[static_cast<size_t>(i)]);
    if (m_allChargeCfgDatas.empty()) return;
    // Received days last, config order otherwise: one consistent order.
    std::stable_sort(m_allChargeCfgDatas.begin(), m_allChargeCfgDatas.end(),
                     [](const auto* a, const auto* b) { return !IsCurEntryGot(*a) && IsCurEntryGot(*b); });
    // The list widget is made once. It comes after the filling and sorting because the view asks
    // BuildRow for rows by index, and BuildRow reads m_allChargeCfgDatas. With day 1 received,
    // days 1, 2, 3 become rows 2, 3, 1.
    if (m_scrollAwardNode && m_list == nullptr) {
        m_list = CreateWidget<UIRecycleListViewWidget<UpPoolSDChgItemGroup>>(m_scrollAwardNode->sceneObject());
        if (m_list && m_list->LoopRectView())
            m_list->LoopRectView()->InitListView(count, [this](Engine::LoopListView*, int index) { return BuildRow(index); });
    }
    // The tip quotes today's tier, and TodayTier searches the day list, so this has to follow its
    // filling.
    if (UpPoolDataMgr::Instance().BuQiLianChongAwardData() != nullptr)
        ShopUi::SetText(m_textEndTips.get(), TextConfigMgr::Instance().GetText(kTextEndTips, TodayTier()));
    JumpToLastestCanGetReward();
}

// Answers the data event by binding the rows again over the day list that RefreshUI built. If the
// page opened without a config there is no list, and the event has no effect.
void UpPoolSevenDayCharge::RefreshAll() {
    if (m_list == nullptr || m_list->LoopRectView() == nullptr) return;
    Engine::LoopListView* view = m_list->LoopRectView();
    view->SetListItemCount(static_cast<int>(m_allChargeCfgDatas.size()), true);
    view->RefreshAllShownItem();
    view->RefreshAllShownItemWithFirstIndex(0);
    JumpToLastestCanGetReward();
}

// The list view calls this for each row it needs. A null result means no row, given for an index
// out of range or when the widgets can't be made.
Engine::LoopListViewItem* UpPoolSevenDayCharge::BuildRow(int index) {
    if (index < 0 || index >= static_cast<int>(m_allChargeCfgDatas.size()) || m_list == nullptr) return nullptr;
    UpPoolSDChgItemGroup* group = m_list->CreateItem(m_itemGroup.get());
    if (group == nullptr) return nullptr;
    group->UpdateItem(index);
    // Each row carries a single day in its first card, so the row index is also the index into
    // m_allChargeCfgDatas.
    if (UpPoolSdChgAwardItem* item = group->GetItem(0)) {
        item->Init(m_allChargeCfgDatas[static_cast<size_t>(index)], this);
        group->ShowItem(0);
    }
    return group->LoopItem();
}

// Finds the card for a day that is on screen now. Rows are recycled, so a day the view isn't
// showing has no card and gives null.
UpPoolSdChgAwardItem* UpPoolSevenDayCharge::RowOf(int index) const {
    if (m_list == nullptr || m_list->LoopRectView() == nullptr) return nullptr;
    Engine::LoopListViewItem* item = m_list->LoopRectView()->GetShownItemByItemIndex(index);
    UpPoolSDChgItemGroup* group = item ? m_list->CreateItem(item) : nullptr;
    return group ? group->GetItem(0) : nullptr;
}

// Scrolls to the first row, in list order, that is claimable and not yet received, and stays put
// when there is none. It waits for award data because without it IsCurEntryGot is false for every
// day, and an already received one could be chosen.
void UpPoolSevenDayCharge::JumpToLastestCanGetReward() {
    const UpPoolDataMgr& mgr = UpPoolDataMgr::Instance();
    if (m_list == nullptr || m_list->LoopRectView() == nullptr || mgr.BuQiLianChongAwardData() == nullptr) return;
    for (size_t i = 0; i < m_allChargeCfgDatas.size(); ++i) {
        if (IsCurEntryGot(*m_allChargeCfgDatas[i])) continue;
        if (!IsCurEntryCanGet(*m_allChargeCfgDatas[i])) continue;
        m_jumpedTo = static_cast<int>(i);
        m_list->LoopRectView()->MovePanelToItemIndex(m_jumpedTo, 0);
        return;
    }
}

void UpPoolSevenDayCharge::TryShowDesc() {
    // Hidden first, so that each early return below leaves the tip off.
    WidgetUtil::SetActive(m_textEndTips.get(), false);
    const net::CSActivityOpenEntry* entry = ActivityDataMgr::Instance().GetActivityEntry(static_cast<int32_t>(UpPoolAct::kLianXuCharge));
    if (entry == nullptr) return;
    const int32_t v = UpPoolDataMgr::Instance().GetLianXuChargeFuncValue(entry->ActivityID);
    if (v < 1) return;
    // The configured value is a day number starting at 1, so one day is taken off again. A value
    // of 1 shows the tip from the opening time itself, and 3 shows it from 172800 seconds later.
    // Values below 1 have already returned.
    const uint32_t from = entry->OpenTime + static_cast<uint32_t>(v) * kDaySeconds - kDaySeconds;
    WidgetUtil::SetActive(m_textEndTips.get(), TimeUtil::GetServerSeconds() >= static_cast<int64_t>(from));
}

void UpPoolSevenDayCharge::OnClickRuleBtn() {
    // The rule text quotes a tier from the day list, so with no days there is nothing to open.
    if (m_allChargeCfgDatas.empty()) return;
    const UpPoolDataMgr& mgr = UpPoolDataMgr::Instance();
    std::string content;
    if (mgr.BuQiLianChongCfg() != nullptr && mgr.BuQiLianChongAwardData() != nullptr) content = TextConfigMgr::Instance().GetText(kTextRule, TodayTier());
    if (auto* ui = GameEvent::Get<ICommUI>()) ui->ShowCommRuleUI(content);
}

void UpPoolSevenDayCharge::OnClickCallBtn() {
    if (m_resConfig == nullptr) return;
    // The data object is held by this local only, and the raw pointer passed on is valid just for
    // the length of the call.
    if (auto data = BootyHelper::GetShowDataByBootyItemType(kBootyHeroType, static_cast<int32_t>(m_resConfig->HeroID)))
        BootyHelper::CommonClickFunc(data.get(), 0);
}

}  // namespace KyvGame
