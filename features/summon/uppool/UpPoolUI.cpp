/*
 * Runs the tabbed event window and its login-reward page. The window asks for a name for each
 * activity type, binds a child page only where that name is not empty, then creates the tabs,
 * icons and red dots. The login page takes its configuration and its progress data from
 * UpPoolDataMgr and draws only once it has both. From there data flows down from the page to
 * recycled day columns, and from a column to one free reward item and a varying number of paid
 * ones. Clicks go the other way as requests through UpPoolNetMgr or ShopNetMgr, and update events
 * trigger the next redraw.
 */
#include "features/summon/uppool/UpPoolUI.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "config/mgr/ActivityExtraCfgMgr.h"
#include "config/mgr/HeroConfigMgr.h"
#include "config/schema/Hero.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/TimeUtil.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "features/shop/ActivityDataMgr.h"
#include "features/shop/ShopDataMgr.h"
#include "features/shop/ShopNetMgr.h"
#include "features/shop/ShopUtil.h"
#include "features/summon/SummonHooks.h"
#include "features/summon/uppool/CommonBuyDialogUI.h"
#include "features/summon/uppool/UpPoolNetMgr.h"
#include "features/summon/uppool/UpPoolSaleGiftUI.h"
#include "features/summon/uppool/UpPoolSevenDayCharge.h"
#include "features/summon/uppool/UpPoolUpStarUI.h"
#include "features/welfare/core/WelfareDataMgr.h"
#include "protocol/schema/ActivityConsumeTurntable.h"
#include "protocol/schema/ActResourceStarUpWeek.h"
#include "protocol/schema/ChargeGiftSignExchange.h"
#include "protocol/schema/DailyChargeGrowFund.h"
#include "protocol/schema/MakeUpChargeRecruit.h"
#include "protocol/schema/Shop.h"
#include "session/player/ItemHelper.h"
#include "ui/common/BootyHelper.h"
#include "ui/common/RewardItem.h"
#include "ui/common/UICommonCfg.h"
#include "ui/common/WidgetUtil.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIResources.h"
#include "ui/framework/UISys.h"
#include "ui/framework/kit/UIClipEffectMgr.h"
#include "ui/framework/kit/UISpriteHelper.h"
#include "ui/framework/kit/WukText.h"

namespace KyvGame {

namespace {

constexpr const char* kSpriteDayReached = "zl_img_fenge";
constexpr const char* kSpriteDayNotReached = "zl_img_fengehui";

Engine::SceneObject* ObjectAt(UIWindowBase& w, const std::string& path) { return ShopUi::ObjectOf(w.FindChild(path)); }

// A clone of the paid template also copies what the template's own item made under its
// hosts (icon and effects); drop those so each item holds only its own.
void DropCopiedChildren(Engine::Transform* host) {
    if (host == nullptr) return;
    // The children are gathered first and destroyed afterwards, because removing them during the
    // index walk could shift the remaining ones and skip some. The Ref entries are tested again
    // before use, in case one has become empty in between.
    std::vector<Engine::Ref<Engine::SceneObject>> children;
    for (int i = 0; i < host->childCount(); ++i) children.emplace_back(host->GetChild(i)->sceneObject());
    for (auto& c : children)
        if (c) UIResources::SafeDestroy(c.get());
}

// The art row of an activity's first data entry (0 when the data is missing or empty).
template <class Cfg>
uint32_t FirstResId(const Cfg* cfg, int64_t count) {
    // The count is tested before the entry is read. Callers pass the address of element 0 of an
    // array, which is non-null even when no entry is in use, so the null test alone would not be
    // enough.
    return cfg != nullptr && count > 0 ? cfg->ActResrcID : 0;
}

}  // namespace

// ---- one reward

void UpPoolRewardItem::ScriptGenerator() {
    m_goBackEffect = ObjectAt(*this, "m_goBackEffect");
    m_itemReward = FindChild("m_itemReward");
    m_goSpecial = ObjectAt(*this, "m_goSpecial");
    m_goCanGet = ObjectAt(*this, "m_goCanGet");
    m_goHadGet = ObjectAt(*this, "m_goHadGet");
    m_goLocked = ObjectAt(*this, "m_goLocked");
    m_btnGetReward = FindChildComponent<Engine::Button>("m_btnGetReward");
}

// The copied children have to go before the item creates its own icon and effects under the same
// hosts. In the reverse order the cleanup would destroy the new widgets too.
void UpPoolRewardItem::BindMemberProperty() {
    Engine::Transform* back = FindChild("m_goBackEffect/m_tfBackEffect");
    Engine::Transform* top = FindChild("m_goCanGet/m_tfTopEffect");
    DropCopiedChildren(m_itemReward.get());
    DropCopiedChildren(back);
    DropCopiedChildren(top);
    if (m_itemReward) m_reward = CreateWidgetByType<RewardItem>(m_itemReward.get(), true);
    if (back) CreateUIEffect(kEffectBack, back, nullptr);
    if (top) CreateUIEffect(kEffectTop, top, nullptr);
    if (m_btnGetReward) m_btnGetReward->onClick.AddListener([this] { OnClickGetRewardBtn(); });
}

// Works out the state of one reward from three inputs: days reached, whether the track is paid
// for, and whether the reward was already taken. With 3 days reached and no purchase, the free
// reward of day 3 is claimable if not yet taken, the free one of day 5 is not, and the paid one of
// day 3 is locked. A null entry leaves the item as it was.
void UpPoolRewardItem::SetData(const net::CSNotifyLoginActData* data, const net::CSLoginActCfgEntry* entry, UpPoolLoginWelfareRewardItemType type,
                               int index) {
    if (entry == nullptr) return;
    m_config = entry;
    m_actData = data;
    m_isZhanLing = true;
    m_awardType = type;
    m_index = index;
    const UpPoolDataMgr& mgr = UpPoolDataMgr::Instance();
    const int32_t reached = UpPoolDataMgr::GetUnlockDayCount(data);
    const bool paid = data != nullptr && data->IsPay == 1;
    const bool payTrack = type == UpPoolLoginWelfareRewardItemType::PayBooty;
    // Paying opens the free track for every day, but open does not mean claimable. A paid player
    // at day 3 gets open for day 5, yet m_couldGet stays false because 3 is below 5.
    const bool open = payTrack ? paid : (paid || reached >= entry->LoginDay);
    bool got = false;
    bool locked = true;
    m_couldGet = false;
    if (open) {
        // Only looked up for an open reward; one that is not open keeps got as false and locked as
        // true.
        got = mgr.CheckHadGetAward(entry->LoginDay, type);
        m_couldGet = !got && reached >= entry->LoginDay;
        locked = false;
    }
    // Points into the configuration entry, and the click handler reads it later, so the entry must
    // stay alive until the next SetData.
    m_bootyCfgList = payTrack ? &entry->PayBootyList : &entry->LoginBootyList;
    // The index is checked against the count sent with the list and against the array's real size,
    // so a count larger than the array cannot cause a read past its end.
    if (m_reward && m_bootyCfgList->AwardItemCnt > 0 && index >= 0 && index < m_bootyCfgList->AwardItemCnt &&
        index < static_cast<int>(m_bootyCfgList->AwardItem.size())) {
        m_reward->InitItem(&m_bootyCfgList->AwardItem[static_cast<size_t>(index)], false);
        m_reward->ActiveNum(true);
        m_reward->EnableIcon(true);
        m_reward->SetActiveQualityBoxEffect(m_couldGet);
    }
    WidgetUtil::SetActive(m_goHadGet.get(), got);
    WidgetUtil::SetActive(m_goCanGet.get(), m_couldGet);
    WidgetUtil::SetActive(m_goBackEffect.get(), m_couldGet);
    // The lock shows on paid rewards only. A free reward whose day has not come shows neither a
    // lock nor a claim mark here; its column shows the day as locked instead.
    WidgetUtil::SetActive(m_goLocked.get(), locked && payTrack);
    WidgetUtil::SetActive(m_goSpecial.get(), false);
}

// One button serves two purposes. A claimable reward sends a claim that carries the activity type
// and the day but no reward index; in other states the click is passed on with the item's data,
// after the same bounds checks as in SetData.
void UpPoolRewardItem::OnClickGetRewardBtn() {
    if (m_config == nullptr) return;
    if (m_couldGet) return UpPoolNetMgr::Instance().LoginActSignReq(m_config->ActivityType, m_config->LoginDay);
    if (m_bootyCfgList != nullptr && m_index >= 0 && m_index < m_bootyCfgList->AwardItemCnt &&
        m_index < static_cast<int>(m_bootyCfgList->AwardItem.size()))
        BootyHelper::ClickItemFunc(nullptr, &m_bootyCfgList->AwardItem[static_cast<size_t>(m_index)], 0);
}

// Passes the scroll view on to the effect widgets only; other child widgets, such as the reward
// icon, fail the cast and are skipped.
void UpPoolRewardItem::SetScrollRect(Engine::ScrollRect* scrollRect) {
    for (size_t i = 0; i < ChildCount(); ++i)
        if (auto* effects = dynamic_cast<WukGame::UIEffectWidget*>(ChildAt(i))) effects->SetScrollRect(scrollRect);
}

// ---- one day column

void UpPoolLoginWelfareItem::ScriptGenerator() {
    m_itemRewardL = ObjectAt(*this, "m_itemRewardL");
    m_goProcess = ObjectAt(*this, "m_goProcess");
    m_imgProgress = dynamic_cast<Engine::RectTransform*>(FindChild("m_goProcess/m_imgProgress"));
    m_scrollGoldView = FindChildComponent<Engine::ScrollRect>("m_scrollGoldView");
    m_tfRightItemParent = FindChild("m_scrollGoldView/Viewport/m_tfRightItemParent");
    m_itemRewardR = ObjectAt(*this, "m_scrollGoldView/Viewport/m_tfRightItemParent/m_itemRewardR");
    m_imgLv = FindChildComponent<Engine::Image>("m_imgLv");
    m_textLevel = FindChildComponent<Engine::Text>("m_imgLv/m_textLevel");
    m_goLocked = ObjectAt(*this, "m_goLocked");
    // The full width must be read before SetData first resizes the bar, since every later width is
    // computed as a share of this value.
    if (m_imgProgress) m_maxProgressW = m_imgProgress->sizeDelta().x;
    // The right-hand item serves as the template from which the paid rewards are made, so it stays
    // hidden itself.
    WidgetUtil::SetActive(m_itemRewardR.get(), false);
}

// Fills a column for one day. It can be called repeatedly on the same column with different
// entries, so whatever depends on the day has to be set again on each call. The scroll view
// argument is unnamed and not used.
void UpPoolLoginWelfareItem::SetData(const net::CSNotifyLoginActData* data, const net::CSLoginActCfgEntry* entry, Engine::ScrollRect*,
                                     bool special) {
    if (entry == nullptr) return;
    m_curConfig = entry;
    m_loginData = data;
    // The reward widgets are created on the first call and kept, so a recycled column does not
    // build a second set over the same objects.
    if (m_leftItem == nullptr && m_itemRewardL) m_leftItem = CreateWidget<UpPoolRewardItem>(m_itemRewardL.get(), true);
    if (m_RightItem == nullptr && m_itemRewardR) m_RightItem = CreateWidget<UpPoolRewardItem>(m_itemRewardR.get(), false);
    if (m_leftItem) m_leftItem->SetData(data, entry, UpPoolLoginWelfareRewardItemType::LoginBooty, 0);
    // The count comes from the message, so it is held between 0 and the array size before it
    // decides how many widgets are made.
    const int paidCount = std::clamp<int>(entry->PayBootyList.AwardItemCnt, 0, static_cast<int>(entry->PayBootyList.AwardItem.size()));
    // Resizes the list of paid items to this day's count. A reused column may have held more or
    // fewer, so the loop below also checks the list's size and each pointer.
    AdjustIconNum<UpPoolRewardItem>(&m_rightItemList, paidCount, m_tfRightItemParent.get(), m_itemRewardR.get());
    for (int k = 0; k < paidCount && k < static_cast<int>(m_rightItemList.size()); ++k)
        if (UpPoolRewardItem* item = m_rightItemList[static_cast<size_t>(k)]) item->SetData(data, entry, UpPoolLoginWelfareRewardItemType::PayBooty, k);
    ShopUi::SetText(m_textLevel.get(), TextConfigMgr::Instance().GetText(kTextDay, entry->LoginDay));
    const int32_t reached = UpPoolDataMgr::GetUnlockDayCount(data);
    ShopUi::SetSprite(m_imgLv.get(), reached < entry->LoginDay ? kSpriteDayNotReached : kSpriteDayReached);
    // The special form is the highlighted copy of the last day. It has no place in the row of
    // days, so the lock and the progress bar are hidden and the width step is skipped.
    if (special) {
        WidgetUtil::SetActive(m_goLocked.get(), false);
        WidgetUtil::SetActive(m_goProcess.get(), false);
        return;
    }
    WidgetUtil::SetActive(m_goLocked.get(), reached < entry->LoginDay);
    WidgetUtil::SetActive(m_goProcess.get(), true);
    if (m_imgProgress) {
        // Past days fill the bar, the current day fills half and later days leave it empty. With 3
        // days reached and a full width of 200, day 2 gets 200, day 3 gets 100 and day 4 gets 0.
        const float part = entry->LoginDay < reached ? 1.0f : (entry->LoginDay == reached ? 0.5f : 0.0f);
        m_imgProgress->SetSizeDelta({m_maxProgressW * part, m_imgProgress->sizeDelta().y});
    }
}

// ---- login-welfare page

void UpPoolLoginWelfareUI::ScriptGenerator() {
    const std::string c = "m_rectContainer/";
    m_dimgBigBg = FindChildComponent<WukGame::WukImage>(c + "m_dimgBigBg");
    m_dimgHero = FindChildComponent<WukGame::WukImage>(c + "m_dimgHero");
    m_btnGoSommon = FindChildComponent<Engine::Button>(c + "left/m_btnGoSommon");
    m_imgQuality = FindChildComponent<Engine::Image>(c + "left/NameBg/m_imgQuality");
    m_textName = FindChildComponent<Engine::Text>(c + "left/NameBg/m_textName");
    m_imgProfession = FindChildComponent<Engine::Image>(c + "left/NameBg/m_imgProfession");
    m_dimgItembg = FindChildComponent<WukGame::WukImage>(c + "right/m_dimgItembg");
    m_dimgTitleLabel = FindChildComponent<WukGame::WukImage>(c + "right/TopUI/m_dimgTitleLabel");
    m_btnRule = FindChildComponent<Engine::Button>(c + "right/TopUI/m_btnRule");
    m_imgActTimeBg = FindChildComponent<Engine::Image>(c + "right/TopUI/m_imgActTimeBg");
    m_textActivityTime = FindChildComponent<Engine::Text>(c + "right/TopUI/m_imgActTimeBg/m_textActivityTime");
    m_scrollReward = FindChildComponent<Engine::ScrollRect>(c + "right/bottom/m_scrollReward");
    m_itemLevelTemp = ObjectAt(*this, c + "right/bottom/m_scrollReward/Viewport/rewarRoot/m_itemLevelTemp");
    m_imgSmallIcon = FindChildComponent<Engine::Image>(c + "right/bottom/typeNode/Free/m_imgSmallIcon");
    m_imgBigIcon = FindChildComponent<Engine::Image>(c + "right/bottom/typeNode/YueKa/m_imgBigIcon");
    m_goBigIconLock = ObjectAt(*this, c + "right/bottom/typeNode/YueKa/m_goBigIconLock");
    m_imgRecommendNode = FindChildComponent<Engine::Image>(c + "right/bottom/m_imgRecommendNode");
    m_itemRecommendNode = ObjectAt(*this, c + "right/bottom/m_imgRecommendNode/m_itemRecommendNode");
    m_btnPayBootyCost = FindChildComponent<Engine::Button>("m_rectContainer/btns/m_btnPayBootyCost");
    m_textPayBootyCost = FindChildComponent<Engine::Text>("m_rectContainer/btns/m_btnPayBootyCost/m_textPayBootyCost");
    m_btnGetAll = FindChildComponent<Engine::Button>("m_rectContainer/btns/m_btnGetAll");
    m_textGet = FindChildComponent<Engine::Text>("m_rectContainer/btns/m_btnGetAll/m_textGet");
    m_textNotGet = FindChildComponent<Engine::Text>("m_rectContainer/btns/m_btnGetAll/m_textNotGet");
    // The listeners capture this page, so the buttons must not call them after the page is gone.
    if (m_btnGoSommon) m_btnGoSommon->onClick.AddListener([this] { OnClickGoSommonBtn(); });
    if (m_btnRule) m_btnRule->onClick.AddListener([this] { OnClickRuleBtn(); });
    if (m_btnPayBootyCost) m_btnPayBootyCost->onClick.AddListener([this] { OnClickPayBootyCostBtn(); });
    if (m_btnGetAll) m_btnGetAll->onClick.AddListener([this] { OnClickGetAllBtn(); });
}

void UpPoolLoginWelfareUI::BindMemberProperty() {
    WidgetUtil::SetActive(m_itemLevelTemp.get(), false);
    if (m_scrollReward) {
        m_recycleListViewWidget = CreateWidget<UIRecycleListViewWidget<UpPoolLoginWelfareItem>>(m_scrollReward->sceneObject());
        // Each scroll movement can bring the last day into or out of view, so the highlighted copy
        // is checked again every time.
        m_scrollReward->onValueChanged.AddListener([this](Engine::Vector2) { RefreshRecommend(); });
    }
    // The highlighted reward reuses the day column widget, which RefreshRecommend fills in its
    // special form.
    if (m_itemRecommendNode) m_RecommendItem = CreateWidget<UpPoolLoginWelfareItem>(m_itemRecommendNode.get(), true);
    // Stores the corners of the scroll view once, at binding time. RefreshRecommend compares the
    // last column's position with these stored values and does not measure the view again.
    if (auto* rt = m_scrollReward ? dynamic_cast<Engine::RectTransform*>(m_scrollReward->transform()) : nullptr) rt->GetWorldCorners(m_scrollRectPos);
}

void UpPoolLoginWelfareUI::RegisterEvent() {
    AddUIEvent(IWelfareUI_Event::OnLoginWelfareConfigUpdate(), this, &UpPoolLoginWelfareUI::OnLoginWelfareConfigUpdate);
    AddUIEvent(IWelfareUI_Event::OnLoginWelfareDataUpdata(), this, &UpPoolLoginWelfareUI::OnLoginWelfareDataUpdata);
}

// Runs both update handlers by hand, because the configuration and data may have arrived before
// the page existed and no event would follow. Configuration goes first, since the data handler
// draws only when m_config is set. The countdown is given the same label that SetActivityTime
// fills.
void UpPoolLoginWelfareUI::OnCreate() {
    OnLoginWelfareConfigUpdate();
    OnLoginWelfareDataUpdata();
    m_countdown.Start(m_textActivityTime.get(), static_cast<int32_t>(UpPoolAct::kLoginBooty), "TotalRechargePage");
}

// The countdown was started with a label of this page, so it must be stopped before that label
// goes away.
void UpPoolLoginWelfareUI::OnDestroy() { m_countdown.StopTimer(); }

// Takes over the current configuration and applies its art, price and dates. Without a
// configuration it leaves the page unchanged. The pointer belongs to the manager and is fetched
// again on each update event.
void UpPoolLoginWelfareUI::OnLoginWelfareConfigUpdate() {
    m_config = UpPoolDataMgr::Instance().LoginActCfg();
    if (m_config == nullptr) return;
    // All days share the art of the first entry; a count of 0 gives art row 0, which skips the
    // artwork block.
    const uint32_t resId = FirstResId(&m_config->LoginActList[0], m_config->LoginActCnt);
    if (const ResDef::LoginActResConfig* row = resId != 0 ? ActivityExtraCfgMgr::Instance().GetLoginActResCfg(resId) : nullptr) {
        const ResDef::HeroBaseConfig* hero = HeroConfigMgr::Instance().GetHeroBaseConfig(row->HeroID);
        if (hero == nullptr) return;
        ShopUi::SetText(m_textName.get(), hero->Name);
        ShopUi::SetSprite(m_imgProfession.get(), UICommonCfg::GetHeroProfessionIcon(hero->ProfessionID));
        ShopUi::SetSprite(m_imgQuality.get(), UICommonCfg::GetHeroGradingIcon(static_cast<int>(hero->Grading), true));
        // Pairs each image with a pointer to its path, which avoids copying the strings. An empty
        // path leaves the picture already in place.
        for (auto [image, sprite] : {std::pair{m_dimgBigBg.get(), &row->ActBgImgPath}, std::pair{m_dimgHero.get(), &row->HeroPicture}})
            if (image && !sprite->empty()) WukGame::UISpriteHelper::Instance().SetSprite(image, *sprite, true);
        ShopUi::SetSprite(m_dimgTitleLabel.get(), row->ActTitleImgPath);
        ShopUi::SetSprite(m_dimgItembg.get(), row->ActBgImg2);
        ShopUi::SetSprite(m_imgSmallIcon.get(), row->DailyIcon);
        ShopUi::SetSprite(m_imgBigIcon.get(), row->GiftIcon);
        ShopUi::SetSprite(m_imgRecommendNode.get(), row->BigAwardIcon);
    }
    // The claim-all and purchase handlers read this value and treat 0 as no configuration applied
    // yet.
    m_curActivityType = m_config->ActivityType;
    SetActivityTime();
    // The paid track is sold as one product, whose id is read from the first day's entry. If the
    // shop does not know that product, the price label keeps its text.
    if (m_config->LoginActCnt > 0)
        if (const net::CSGoodsInfoEntry* goods = ShopDataMgr::Instance().GetGoodInfo(m_config->LoginActList[0].PayShopID))
            ShopUi::SetText(m_textPayBootyCost.get(), ShopUi::MoneyPriceText(goods->Price, goods->ShowPrice1, goods->ShowPrice2));
    RefreshUI(true);
}

// Stores the pointer even when it is null, so the page does not go on using data the manager no
// longer offers. Drawing waits until the configuration is there too.
void UpPoolLoginWelfareUI::OnLoginWelfareDataUpdata() {
    m_data = UpPoolDataMgr::Instance().LoginActData();
    if (m_data && m_config) RefreshUI(true);
}

// Redraws the list, the highlighted reward and the buttons. Both pointers must be set, so
// whichever of the two handlers completes the pair does the first draw.
void UpPoolLoginWelfareUI::RefreshUI(bool focus) {
    if (m_data == nullptr || m_config == nullptr) return;
    const int count = std::clamp<int>(m_config->LoginActCnt, 0, static_cast<int>(m_config->LoginActList.size()));
    if (m_recycleListViewWidget && m_recycleListViewWidget->LoopRectView()) {
        Engine::LoopListView* view = m_recycleListViewWidget->LoopRectView();
        // The list view is initialised once with the callback that builds columns. Later refreshes
        // change only the item count.
        if (!m_listReady) {
            view->InitListView(count, [this](Engine::LoopListView*, int index) { return BuildColumn(index); });
            m_listReady = true;
        } else {
            view->SetListItemCount(count, false);
        }
        // Columns already on screen are filled again even if the count is unchanged, because a
        // claim or a purchase alters their state without altering the number of days.
        view->RefreshAllShownItem();
        if (focus) {
            // Moves to the first claimable day, or to the unlock position when there is none. A
            // result of 2 moves to the column at index 2, while a negative result selects
            // GetUnlockIndex.
            const int first = UpPoolDataMgr::GetFirstCanGet(m_data);
            view->MovePanelToItemIndex(first >= 0 ? first : UpPoolDataMgr::GetUnlockIndex(m_data));
        }
    }
    WidgetUtil::SetActive(m_goBigIconLock.get(), m_data->IsPay != 1);
    RefreshRecommend();
    RefreshBtns();
}

// Callback of the list view. An index outside the usable entries gives null. Otherwise a column is
// obtained from the template and filled completely, so nothing from an earlier day is left on it.
Engine::LoopListViewItem* UpPoolLoginWelfareUI::BuildColumn(int index) {
    if (m_config == nullptr || index < 0 || index >= std::min<int>(m_config->LoginActCnt, static_cast<int>(m_config->LoginActList.size())) ||
        m_recycleListViewWidget == nullptr)
        return nullptr;
    UpPoolLoginWelfareItem* column = m_recycleListViewWidget->CreateItem(GetItemRewardTemplate());
    if (column == nullptr) return nullptr;
    column->UpdateItem(index);
    column->SetData(m_data, &m_config->LoginActList[static_cast<size_t>(index)], m_scrollReward.get(), false);
    return column->LoopItem();
}

// Finds the widget of a day only while the list is showing it. A day scrolled out of the list
// gives null, so callers must test the result.
UpPoolLoginWelfareItem* UpPoolLoginWelfareUI::ColumnOf(int index) const {
    if (m_recycleListViewWidget == nullptr || m_recycleListViewWidget->LoopRectView() == nullptr) return nullptr;
    Engine::LoopListViewItem* item = m_recycleListViewWidget->LoopRectView()->GetShownItemByItemIndex(index);
    return item ? m_recycleListViewWidget->CreateItem(item) : nullptr;
}

// Shows either the purchase button or the claim-all button, never both. Before the purchase the
// free rewards can still be claimed one at a time through their own items.
void UpPoolLoginWelfareUI::RefreshBtns() {
    const UpPoolDataMgr& mgr = UpPoolDataMgr::Instance();
    const bool paid = mgr.IsPayLoginWelfareGoods();
    const bool canGet = mgr.HaveLoginWelfareRewardToGet();
    WidgetUtil::SetActive(m_btnPayBootyCost.get(), !paid);
    WidgetUtil::SetActive(m_btnGetAll.get(), paid);
    // The gray state and the two captions belong to the claim-all button, which is hidden at this
    // point, so they need no update.
    if (!paid) return;
    if (m_btnGetAll) WukGame::UISpriteHelper::SetGray(m_btnGetAll->sceneObject(), !canGet);
    WidgetUtil::SetActive(m_textGet.get(), canGet);
    WidgetUtil::SetActive(m_textNotGet.get(), !canGet);
}

// Decides whether the copy of the last day is shown beside the list. It is switched on first and
// then hidden if the real column turns out to be in view, so every call starts from the same
// state.
void UpPoolLoginWelfareUI::RefreshRecommend() {
    Engine::SceneObject* node = m_imgRecommendNode ? m_imgRecommendNode->sceneObject() : nullptr;
    if (m_config == nullptr || m_config->LoginActCnt <= 0) return WidgetUtil::SetActive(node, false);
    WidgetUtil::SetActive(node, true);
    // The last usable index is the smaller of the count and the array size, less one; a count of 7
    // in an array of at least that size gives 6.
    const int last = std::min<int>(m_config->LoginActCnt, static_cast<int>(m_config->LoginActList.size())) - 1;
    const int32_t day = m_config->LoginActList[static_cast<size_t>(last)].LoginDay;
    const net::CSLoginActCfgEntry* entry = UpPoolDataMgr::Instance().GetLoginActEntryConfigByDay(day);
    if (entry == nullptr) return WidgetUtil::SetActive(node, false);
    // The copy is filled only when the day has a free reward whose display data can be found;
    // otherwise it keeps its earlier content. The null scroll view is harmless because SetData
    // does not use it.
    if (m_RecommendItem && entry->LoginBootyList.AwardItemCnt > 0 && BootyHelper::GetBaseShowData(entry->LoginBootyList.AwardItem[0]))
        m_RecommendItem->SetData(m_data, entry, nullptr, true);
    // Shown only while the last day's column is out of view.
    UpPoolLoginWelfareItem* column = ColumnOf(last);
    if (column && column->gameObject() && column->gameObject()->activeInHierarchy()) {
        Engine::Vector3 corners[4];
        if (auto* rt = dynamic_cast<Engine::RectTransform*>(column->transform())) {
            rt->GetWorldCorners(corners);
            // Compares the column's left edge with the right edge of the scroll view, so a partly
            // visible column already hides the copy. With the view ending at x = 10, a column
            // starting at 9 hides it and one starting at 10 does not.
            if (corners[1].x < m_scrollRectPos[2].x) WidgetUtil::SetActive(node, false);
        }
    }
}

// If no date range is available, the label keeps its present text.
void UpPoolLoginWelfareUI::SetActivityTime() {
    if (std::optional<std::string> dates = UpPoolCountdown::DateRange(static_cast<int32_t>(UpPoolAct::kLoginBooty)))
        ShopUi::SetText(m_textActivityTime.get(), *dates);
}

void UpPoolLoginWelfareUI::OnClickGoSommonBtn() { UpPoolDataMgr::Instance().JumpToDrawCardSpecUI(); }

void UpPoolLoginWelfareUI::OnClickRuleBtn() {
    if (auto* ui = GameEvent::Get<ICommUI>()) ui->ShowCommRuleUI(TextConfigMgr::Instance().GetText(kTextRule));
}

void UpPoolLoginWelfareUI::OnClickGetAllBtn() {
    if (m_curActivityType == 0) return;
    // Asks the manager again at the time of the click, so that nothing to claim results in a tip
    // and no request is sent.
    if (!UpPoolDataMgr::Instance().HaveLoginWelfareRewardToGet()) return ShopUi::ShowTipText(kTextNothing);
    UpPoolNetMgr::Instance().OneKeyLoginActSignReq(m_curActivityType);
}

// Opens the purchase dialog for the paid track. The page's activity type must match the manager's
// current configuration and the first entry must name a product; otherwise control falls through
// to the tip at the end. A player who has already paid gets no reaction.
void UpPoolLoginWelfareUI::OnClickPayBootyCostBtn() {
    const UpPoolDataMgr& mgr = UpPoolDataMgr::Instance();
    const net::CSNotifyLoginActCfg* cfg = mgr.LoginActCfg();
    if (m_curActivityType != 0 && cfg != nullptr && cfg->ActivityType == m_curActivityType) {
        if (mgr.IsPayLoginWelfareGoods()) return;
        if (m_config != nullptr && m_config->LoginActCnt > 0 && m_config->LoginActList[0].PayShopID != 0) {
            const uint32_t goodsId = m_config->LoginActList[0].PayShopID;
            const net::CSGoodsInfoEntry* goods = ShopDataMgr::Instance().GetGoodInfo(goodsId);
            if (goods == nullptr) return ShopUi::ShowTipText(kTextNoGoods, goodsId);
            // The dialog is opened asynchronously and its callback may run after this function has
            // returned, so the reward data is held by a shared pointer that the callback copies.
            auto data = std::make_shared<CommonAwardData>();
            std::unique_ptr<net::CSBootyAwardList> all = std::make_unique<net::CSBootyAwardList>();
            // Adds up the paid rewards of all days, starting from an empty list. The old list
            // stays alive until the merge has returned, because the assignment releases it only
            // afterwards.
            for (int i = 0; i < std::min<int>(m_config->LoginActCnt, static_cast<int>(m_config->LoginActList.size())); ++i)
                all = ItemHelper::MergeTwoBootyList(all.get(), &m_config->LoginActList[static_cast<size_t>(i)].PayBootyList);
            // The buy list is added to the total and also copied alone into CanGainList. The
            // dialog thus receives the whole paid track and, separately, the part attached to the
            // purchase itself.
            all = ItemHelper::MergeTwoBootyList(all.get(), &m_config->LoginActList[0].BuyBootyList);
            all->CopyTo(data->AllPrizeList);
            m_config->LoginActList[0].BuyBootyList.CopyTo(data->CanGainList);
            // The id is copied out so that the callback does not depend on the goods pointer,
            // which could be outdated by the time the player confirms.
            const uint32_t buyId = goods->GoodsID;
            if (UIManager* ui = UISys::Mgr())
                ui->ShowWindowAsync<CommonBuyDialogUI>([data, buyId](CommonBuyDialogUI* w) {
                    // The window pointer may be null if the dialog could not be shown. The charge
                    // request is sent from the inner callback handed to the dialog, not when the
                    // dialog opens.
                    if (w) w->Init(*data, [buyId] { ShopNetMgr::Instance().ChargeCheckReq(buyId); });
                }, false, true);
            // Leaves here even without a UI manager, so the tip below is kept for an activity that
            // cannot be bought.
            return;
        }
    }
    ShopUi::ShowTipText(kTextNotOpen);
}

// ---- window

void UpPoolUI::ScriptGenerator() {
    const std::string top = "m_rectContent/TopContent/";
    m_rectContent = FindChild("m_rectContent");
    m_scrollTab = FindChildComponent<Engine::ScrollRect>(top + "m_scrollTab");
    m_rectTabViewpoint = FindChild(top + "m_scrollTab/m_rectTabViewpoint");
    m_tfTabNode = FindChild(top + "m_scrollTab/m_rectTabViewpoint/m_tfTabNode");
    m_itemTabTemp = ObjectAt(*this, top + "m_scrollTab/m_rectTabViewpoint/m_tfTabNode/m_itemTabTemp");
    m_btnClose = FindChildComponent<Engine::Button>(top + "m_btnClose");
    m_dimgTitle = FindChildComponent<WukGame::WukImage>(top + "m_dimgTitle");
    m_scrollRectActivityNode = FindChildComponent<Engine::ScrollRect>("m_rectContent/m_scrollRectActivityNode");
    m_tfActivityNodeContent = FindChild("m_rectContent/m_scrollRectActivityNode/Viewport/m_tfActivityNodeContent");
    // The tab object is only a template: it is hidden here and passed to CreatTab in OnCreate.
    WidgetUtil::SetActive(m_itemTabTemp.get(), false);
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { OnClickCloseBtn(); });
}

// Connects each data event to the red dot it can change. The charge tab listens to three events,
// since its dot depends on charge data, on which activities are open and on the recorded click
// time.
void UpPoolUI::RegisterEvent() {
    AddUIEvent(IWelfareUI_Event::OnLoginWelfareDataUpdata(), this, &UpPoolUI::RefreshLoginWelfareRedPoint);
    AddUIEvent(IUpPoolUI_Event::UpdateSevenDayChargeData(), this, &UpPoolUI::RefreshLianxuChargeRedPoint);
    AddUIEvent(IUpPoolUI_Event::UpdateHeroUpStarData(), this, &UpPoolUI::RefreshUpStarRedPoint);
    AddUIEvent(IWelfareUI_Event::UpdateUpPoolGiftData(), this, &UpPoolUI::RefreshUpPoolSaleGiftRedPoint);
    AddUIEvent(ICommUI_Event::OnActivityOpenChg(), this, &UpPoolUI::RefreshLianxuChargeRedPoint);
    AddUIEvent(IUpPoolUI_Event::UpdateSevenDayClickTime(), this, &UpPoolUI::RefreshLianxuChargeRedPoint);
}

// Returns the tab name for an activity and, as a side effect, stores its icon in m_tabIconDic. An
// empty result means no tab: the activity is closed, has no entries, has no art row or is of a
// type not handled here. Each case checks that a first entry exists before reading its art id.
std::string UpPoolUI::GetScrollSwitchTabItemStyle(uint32_t activityType) {
    if (!ActivityDataMgr::Instance().IsActivtyOpen(static_cast<int32_t>(activityType))) return {};
    const UpPoolDataMgr& mgr = UpPoolDataMgr::Instance();
    ActivityExtraCfgMgr& art = ActivityExtraCfgMgr::Instance();
    const std::string* name = nullptr;
    const std::string* icon = nullptr;
    UpPoolPageType key = UpPoolPageType::None;
    switch (activityType) {
        case UpPoolAct::kLoginBooty: {
            const net::CSNotifyLoginActCfg* c = mgr.LoginActCfg();
            if (c == nullptr || c->LoginActCnt <= 0) return {};
            key = UpPoolPageType::LoginWelfare;
            if (const auto* row = art.GetLoginActResCfg(c->LoginActList[0].ActResrcID)) name = &row->TabName, icon = &row->TabIcon;
            break;
        }
        case UpPoolAct::kLianXuCharge: {
            const net::CSNotifyBuQiLianXuChargeActCfg* c = mgr.BuQiLianChongCfg();
            if (c == nullptr || c->CfgCnt <= 0) return {};
            key = UpPoolPageType::SevenDayCharge;
            if (const auto* row = art.GetLianXuActResCfg(c->LianXuChargeActCfgList[0].ActResrcID)) name = &row->TabName, icon = &row->TabIcon;
            break;
        }
        case UpPoolAct::kHeroUpStar: {
            const net::CSNotifyHeroUpStarActCfg* c = mgr.GetHeroUpStarActCfgByType(UpPoolAct::kHeroUpStar);
            if (c == nullptr || c->BootyCnt == 0) return {};
            key = UpPoolPageType::UpStar;
            if (const auto* row = art.GetStarUpRewardActResCfg(c->BootyList[0].ActResrcID)) name = &row->TabName, icon = &row->TabIcon;
            break;
        }
        case UpPoolAct::kZhuanShuTeHui: {
            const auto& gifts = WelfareDataMgr::Instance().UpPoolSaleGiftCfgs();
            if (gifts.empty() || !gifts.front()) return {};
            key = UpPoolPageType::SaleGift;
            if (const auto* row = art.GetSaleGiftActResCfg(gifts.front()->ActResrcID)) name = &row->TabName, icon = &row->TabIcon;
            break;
        }
        default: return {};
    }
    // Reached even when no art row was found. An empty icon is then stored, but the empty name
    // returned with it keeps the page from being bound.
    m_tabIconDic[key] = icon ? *icon : std::string();
    return name ? *name : std::string();
}

// Null means no icon was stored for this type. The pointer refers to the string inside the map, so
// it is valid only while that entry exists.
const std::string* UpPoolUI::GetTabIconByType(UpPoolPageType type) const {
    auto it = m_tabIconDic.find(type);
    return it == m_tabIconDic.end() ? nullptr : &it->second;
}

// Builds the window in a fixed order. The name lookups must come before the icon loop because they
// fill the icon map, and the tabs must exist before icons and red dots can be set on them.
void UpPoolUI::OnCreate() {
    m_switchPageMgr = std::make_unique<SwitchPageMgr>(m_tfTabNode.get(), m_tfActivityNodeContent.get(), this);
    // Registered before the tabs are created, so a switch caused by their creation is also seen by
    // OnSwitchAction.
    m_switchPageMgr->AddSwitchAction([this](int oldId, int newId) { OnSwitchAction(oldId, newId); });
    // An empty name skips the binding, so a closed or unconfigured activity gets no page. The same
    // pattern repeats for the other three pages.
    if (std::string name = GetScrollSwitchTabItemStyle(UpPoolAct::kLoginBooty); !name.empty())
        m_switchPageMgr->BindChildPage<UpPoolLoginWelfareUI>(static_cast<int>(UpPoolPageType::LoginWelfare), name);
    if (std::string name = GetScrollSwitchTabItemStyle(UpPoolAct::kHeroUpStar); !name.empty())
        m_switchPageMgr->BindChildPage<UpPoolUpStarUI>(static_cast<int>(UpPoolPageType::UpStar), name);
    if (std::string name = GetScrollSwitchTabItemStyle(UpPoolAct::kLianXuCharge); !name.empty())
        m_switchPageMgr->BindChildPage<UpPoolSevenDayCharge>(static_cast<int>(UpPoolPageType::SevenDayCharge), name);
    if (std::string name = GetScrollSwitchTabItemStyle(UpPoolAct::kZhuanShuTeHui); !name.empty())
        m_switchPageMgr->BindChildPage<UpPoolSaleGiftUI>(static_cast<int>(UpPoolPageType::SaleGift), name);
    // Set before CreatTab, so that a switch report for this first page finds the type already
    // current and is ignored.
    m_curPageType = UpPoolPageType::LoginWelfare;
    m_switchPageMgr->CreatTab<SwitchTabItem>(static_cast<int>(m_curPageType), m_itemTabTemp.get(), true, true);
    for (UpPoolPageType t : {UpPoolPageType::LoginWelfare, UpPoolPageType::UpStar, UpPoolPageType::SevenDayCharge, UpPoolPageType::SaleGift}) {
        const std::string* icon = GetTabIconByType(t);
        // Gives each tab two sprite names, the second made by adding a suffix: an icon named "a"
        // is passed together with "a_an". Types with no stored icon or no tab are passed over.
        if (icon && m_switchPageMgr->GetTabById(static_cast<int>(t))) m_switchPageMgr->SetTabIcon(static_cast<int>(t), *icon, *icon + "_an");
    }
    // Switches explicitly only if creating the tabs has not already brought up the first page,
    // which avoids opening it twice.
    if (m_switchPageMgr->ContainsChildPage(static_cast<int>(m_curPageType)) && m_switchPageMgr->GetCurShowType() != static_cast<int>(m_curPageType))
        m_switchPageMgr->SwichPage(static_cast<int>(m_curPageType));
    RefreshRedPoint();
    SummonHooks::Sound(kSoundHuoDong);
    ActivityInit();
}

// Ignores a report for the page that is already current. The new type is stored before SwichPage
// is called, so if that call reports the same switch again, the test above ends the loop.
void UpPoolUI::OnSwitchAction(int, int newId) {
    if (newId == static_cast<int>(m_curPageType)) return;
    m_curPageType = static_cast<UpPoolPageType>(newId);
    OnSwitchCurPageType();
}

void UpPoolUI::OnSwitchCurPageType() {
    if (m_switchPageMgr) m_switchPageMgr->SwichPage(static_cast<int>(m_curPageType));
}

void UpPoolUI::OnClickCloseBtn() { Close(); }

// The title picture comes from the buy-box activity and not from the selected tab. Its art row is
// looked up by activity id, and if the activity or the row is missing the existing title stays.
void UpPoolUI::ActivityInit() {
    const net::CSActivityOpenEntry* entry = ActivityDataMgr::Instance().GetActivityEntry(static_cast<int32_t>(UpPoolAct::kUpPoolBuyBox));
    if (entry == nullptr) return;
    if (const ResDef::UpActivityResConfig* row = ActivityExtraCfgMgr::Instance().GetUpActivityResConfig(static_cast<uint32_t>(entry->ActivityID)))
        ShopUi::SetSprite(m_dimgTitle.get(), row->TitleImage);
}

// Sets all dots once when the window is created; after that each event refreshes only the dot it
// concerns.
void UpPoolUI::RefreshRedPoint() {
    RefreshLoginWelfareRedPoint();
    RefreshLianxuChargeRedPoint();
    RefreshUpStarRedPoint();
    RefreshUpPoolSaleGiftRedPoint();
}

void UpPoolUI::RefreshLoginWelfareRedPoint() {
    // The switch manager is created in OnCreate while events are bound in RegisterEvent, so this
    // handler and the other dot handlers do nothing as long as it is null.
    if (m_switchPageMgr)
        m_switchPageMgr->SetTabRedNode(static_cast<int>(UpPoolPageType::LoginWelfare), UpPoolDataMgr::Instance().HaveLoginWelfareRewardToGet());
}

// The dot lights for either of two reasons: a reward is waiting, or the manager's tip check is
// active. Claiming the reward therefore does not clear the dot while the tip check still holds.
void UpPoolUI::RefreshLianxuChargeRedPoint() {
    if (!m_switchPageMgr) return;
    const UpPoolDataMgr& mgr = UpPoolDataMgr::Instance();
    m_switchPageMgr->SetTabRedNode(static_cast<int>(UpPoolPageType::SevenDayCharge),
                                   mgr.IsCurBuQiLianChongHaveCanGet() || mgr.CheckBuQiLianXuChargeTipsActive(false));
}

void UpPoolUI::RefreshUpStarRedPoint() {
    if (!m_switchPageMgr) return;
    const UpPoolDataMgr& mgr = UpPoolDataMgr::Instance();
    m_switchPageMgr->SetTabRedNode(static_cast<int>(UpPoolPageType::UpStar), mgr.IsCurUpStarHaveCanGet(UpPoolAct::kHeroUpStar));
    m_switchPageMgr->SetTabRedNode(static_cast<int>(UpPoolPageType::UpStar1), mgr.IsCurUpStarHaveCanGet(UpPoolAct::kHeroUpStar1));
}

// This dot reads its state from WelfareDataMgr, the same source that supplies the gift list for
// the tab's name and icon.
void UpPoolUI::RefreshUpPoolSaleGiftRedPoint() {
    if (m_switchPageMgr)
        m_switchPageMgr->SetTabRedNode(static_cast<int>(UpPoolPageType::SaleGift), WelfareDataMgr::Instance().CheckUpPoolDailyGiftRed());
}

}  // namespace KyvGame
