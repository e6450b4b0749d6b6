/*
 * Draws the festival pass page and its two purchase windows from what FestMgr() holds, and turns
 * taps into network requests or UI events. The page builds its rows by index, a row fills its
 * reward cells, and a cell works out from level, purchase and claim state whether a tap claims.
 * The page redraws when a data-change event arrives, not when a request is sent. In the level
 * window the slider and the two step buttons only change the target level, then one refresh clamps
 * it and derives rewards, price and slider position. Refreshing relies on the child lookups and
 * the binding having been done first.
 */
#include "features/activities/festival/HolidayFestivalZlUI.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "config/mgr/ItemConfigMgr.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/StringFormat.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "features/activities/festival/HolidayActNetMgr.h"
#include "features/shop/ShopDataMgr.h"
#include "features/shop/ShopNetMgr.h"
#include "features/shop/ShopUtil.h"
#include "protocol/schema/FestivalPassWordBag.h"
#include "protocol/schema/Shop.h"
#include "session/player/ActorHelper.h"
#include "ui/common/RewardItem.h"
#include "ui/common/WidgetUtil.h"
#include "ui/framework/kit/UIImageEffect.h"
#include "ui/framework/kit/UISpriteHelper.h"

namespace KyvGame {

namespace {

// The cast yields null for a null transform and also for a node that is not a RectTransform, so
// the result has to be tested before use.
Engine::RectTransform* Rect(Engine::Transform* t) { return dynamic_cast<Engine::RectTransform*>(t); }

// Fits the number of cells to the list, then fills them pairwise. The loop stops at the shorter of
// the two, so a cell that could not be made leaves its reward undrawn instead of being indexed,
// and null cells or entries are skipped.
template <class Item>
void ShowRewards(UIWindowBase& owner, std::vector<Item*>& items, const HolidayActDataMgr::BootyItems& list, Engine::Transform* parent,
                 Engine::SceneObject* tmpl) {
    owner.AdjustIconNum(&items, static_cast<int>(list.size()), parent, tmpl);
    for (size_t i = 0; i < list.size() && i < items.size(); ++i)
        if (items[i] && list[i]) items[i]->InitItem(list[i].get(), true, true);
}

}  // namespace

// ---- reward cell

void HolidayFestivalZlUIItem::ScriptGenerator() {
    RewardItem::ScriptGenerator();
    m_goSpecial = ShopUi::ObjectOf(FindChild("m_goSpecial"));
    m_goHadGet = ShopUi::ObjectOf(FindChild("m_goHadGet"));
    m_goCanGet = ShopUi::ObjectOf(FindChild("m_goCanGet"));
    m_goMask = ShopUi::ObjectOf(FindChild("m_goMask"));
    m_goLock = ShopUi::ObjectOf(FindChild("m_goLock"));
    m_tfEffectLightRoot = FindChild("m_tfEffectLightRoot");
    m_tfEffectBoxRoot = FindChild("m_tfEffectBoxRoot");
}

void HolidayFestivalZlUIItem::BindMemberProperty() {
    RewardItemEx::BindMemberProperty();
    if (m_tfEffectLightRoot) m_lightEffectSortingLayer = ComponentOf<WukGame::UIEffectSortingLayer>(m_tfEffectLightRoot);
    if (m_tfEffectBoxRoot) m_boxEffectSortingLayer = ComponentOf<WukGame::UIEffectSortingLayer>(m_tfEffectBoxRoot);
    // The callback reads the cell's state at the moment of the tap, so setting it once is enough
    // even though the cell is filled again on later refreshes.
    SetCallBack([this](RewardItemEx*) { OnClickCell(); });
}

// Only the free track is drawn from here. For the extra track this just keeps the entry and the
// type, and one of the InitExtra overloads has to follow before anything shows.
void HolidayFestivalZlUIItem::Init(const net::CSFestivalZLLevelCfgEnrty* configEntry, int32_t awardType) {
    m_configEntry = configEntry;
    m_awardType = awardType;
    if (awardType == FZLLAT_FREE) InitFree();
}

// Has to run after m_canGet is settled for this reward, because the tip flag is worked out from it
// here and handed over by value.
void HolidayFestivalZlUIItem::Show(const net::CSBootyAwardItem& item) {
    // The tip opens on a tap only while there is nothing to claim here.
    InitItem(static_cast<uint32_t>(item.AwardItemID), item.AwardItemCnt, item.AwardItemType, !m_canGet, true);
    ActiveNum(true);
    EnableIcon(true);
    if (m_imgQuality) m_imgQuality->SetEnabled(true);
}

// A free reward needs no purchase: it can be claimed once the player's level reaches the row's and
// it is still unclaimed. With the player at level 5, an unclaimed reward on row 5 is claimable and
// one on row 6 is not. Lock, mask and light are switched off explicitly because the widget type is
// shared with the extra track, which uses them.
void HolidayFestivalZlUIItem::InitFree() {
    if (m_configEntry == nullptr) return;
    m_awardType = FZLLAT_FREE;
    const net::CSBootyAwardList& list = m_configEntry->FreeBootyList;
    // A first item with id 0 counts as no reward, the same as an empty list. The count is tested
    // first so that AwardItem[0] is read only when it exists.
    const bool has = FestAwardCount(list) > 0 && list.AwardItem[0].AwardItemID != 0;
    WidgetUtil::SetActive(gameObject(), has);
    if (!has) return;
    const int32_t level = m_configEntry->Level;
    const bool claimed = FestMgr().CheckHadGetAward(level, FZLLAT_FREE);
    // Before the pass data arrive nothing can be claimed.
    m_canGet = FestMgr().FestivalZlData() != nullptr && !claimed && FestMgr().GetFestivalZlLevel() >= level;
    WidgetUtil::SetActive(m_goHadGet.get(), claimed);
    WidgetUtil::SetActive(m_goCanGet.get(), m_canGet);
    WidgetUtil::SetActive(m_goLock.get(), false);
    WidgetUtil::SetActive(m_goMask.get(), false);
    WidgetUtil::SetActive(m_goSpecial.get(), false);
    WidgetUtil::SetActive(m_tfEffectBoxRoot.get(), m_canGet);
    WidgetUtil::SetActive(m_tfEffectLightRoot.get(), false);
    Show(list.AwardItem[0]);
}

// Several cells of one row share the same entry, so the reward is passed separately and the claim
// state is looked up by level and track. The claimed state is therefore common to all extra
// rewards of a level.
void HolidayFestivalZlUIItem::InitExtra(const net::CSBootyAwardItem* awardItem, const net::CSFestivalZLLevelCfgEnrty* entry) {
    if (awardItem == nullptr || entry == nullptr) return;
    m_configEntry = entry;
    m_awardType = FZLLAT_EXTRA;
    const int32_t level = entry->Level;
    const int32_t player = FestMgr().GetFestivalZlLevel();
    const bool bought = FestMgr().HaveBuyFestivalZl();
    const bool claimed = FestMgr().CheckHadGetAward(level, FZLLAT_EXTRA);
    // All three conditions must hold. A player at level 5 with the pass can claim row 5, but
    // without the pass the same row stays locked although the level is reached.
    m_canGet = bought && !claimed && player >= level;
    WidgetUtil::SetActive(m_goHadGet.get(), claimed);
    WidgetUtil::SetActive(m_goCanGet.get(), m_canGet);
    // Lock and mask are independent: the lock follows the purchase and the mask follows the level.
    // A player at level 3 without the pass sees both on row 5, and buying the pass removes only
    // the lock.
    WidgetUtil::SetActive(m_goLock.get(), !bought);
    WidgetUtil::SetActive(m_goMask.get(), player < level);
    WidgetUtil::SetActive(m_goSpecial.get(), false);
    WidgetUtil::SetActive(m_tfEffectBoxRoot.get(), m_canGet);
    WidgetUtil::SetActive(m_tfEffectLightRoot.get(), !claimed);
    Show(*awardItem);
}

// Visibility is decided here because the overload it calls leaves the object's active state alone.
void HolidayFestivalZlUIItem::InitExtra() {
    if (m_configEntry == nullptr) return;
    const net::CSBootyAwardList& list = m_configEntry->ExtraBootyList;
    const bool has = FestAwardCount(list) > 0;
    WidgetUtil::SetActive(gameObject(), has);
    if (has) InitExtra(&list.AwardItem[0], m_configEntry);
}

// The effects are released before the base class tears the cell down, and the handles are cleared
// so that nothing keeps referring to a destroyed effect.
void HolidayFestivalZlUIItem::OnDestroy() {
    if (m_lightEffectGo) DestroyUIEffect(m_lightEffectGo);
    if (m_boxEffectGo) DestroyUIEffect(m_boxEffectGo);
    m_lightEffectGo.reset();
    m_boxEffectGo.reset();
    RewardItemEx::OnDestroy();
}

// Sends the request and leaves the cell as it is. It is drawn as claimed only when a later Init
// finds the claim in the data manager.
void HolidayFestivalZlUIItem::OnClickCell() {
    if (m_canGet && m_configEntry) HolidayActNetMgr::Instance().ReqZlGetAward(m_configEntry->Level, m_awardType);
}

// ---- level row

void HolidayFestivalZlUIItemGroup::ScriptGenerator() {
    m_goTopLine = ShopUi::ObjectOf(FindChild("ImgBg/m_goTopLine"));
    m_goIsLastFill = ShopUi::ObjectOf(FindChild("ImgBg/m_goTopLine/m_goIsLastFill"));
    m_goBtmLine = ShopUi::ObjectOf(FindChild("ImgBg/m_goBtmLine"));
    m_goIsNxtFill = ShopUi::ObjectOf(FindChild("ImgBg/m_goBtmLine/m_goIsNxtFill"));
    m_imgLv = FindChildComponent<Engine::Image>("ImgBg/m_imgLv");
    m_textLv = FindChildComponent<Engine::Text>("ImgBg/m_imgLv/m_textLv");
    m_imgMidIcon = FindChildComponent<Engine::Image>("ImgBg/m_imgMidIcon");
    m_itemLeftReward = ShopUi::ObjectOf(FindChild("m_itemLeftReward"));
    m_tfRightRwdContent = FindChild("RightRewardScroll/Viewport/m_tfRightRwdContent");
    m_itemRightReward = ShopUi::ObjectOf(FindChild("RightRewardScroll/Viewport/m_tfRightRwdContent/m_itemRightReward"));
}

// The left cell wraps the object already present in the row, as a row has one free reward at most.
// The right object is only a template to copy, so it is hidden and never filled itself.
void HolidayFestivalZlUIItemGroup::BindMemberProperty() {
    if (m_itemLeftReward) m_leftItem = CreateWidget<HolidayFestivalZlUIItem>(m_itemLeftReward.get(), true);
    WidgetUtil::SetActive(m_itemRightReward.get(), false);
}

// The cells go with the row's children; nothing may reach them through the row afterwards.
void HolidayFestivalZlUIItemGroup::OnDestroy() {
    m_rightItems.clear();
    UILoopItemWidget::OnDestroy();
}

// Fills the row completely from its arguments and the current player level, so it can be called
// again for another level on the same row. Each line, icon and text is set in both directions and
// does not depend on what the row showed before.
void HolidayFestivalZlUIItemGroup::Init(const net::CSFestivalZLLevelCfgEnrty* configEntry, bool isFirst, bool isLast) {
    if (configEntry == nullptr) return;
    if (m_leftItem) m_leftItem->Init(configEntry, FZLLAT_FREE);
    const size_t n = FestAwardCount(configEntry->ExtraBootyList);
    // Makes the cell count match this level's extra rewards, so a row that showed three and now
    // needs one does not keep the other two.
    AdjustIconNum(&m_rightItems, static_cast<int>(n), m_tfRightRwdContent.get(), m_itemRightReward.get());
    for (size_t i = 0; i < n && i < m_rightItems.size(); ++i)
        if (m_rightItems[i]) m_rightItems[i]->InitExtra(&configEntry->ExtraBootyList.AwardItem[i], configEntry);
    const int32_t player = FestMgr().GetFestivalZlLevel();
    const int32_t level = configEntry->Level;
    ShopUi::SetText(m_textLv.get(), std::to_string(level));
    WidgetUtil::SetActive(m_goTopLine.get(), !isFirst);
    WidgetUtil::SetActive(m_goBtmLine.get(), !isLast);
    // The two fills join neighbouring rows into one line that ends at the player's level. At level
    // 5, row 4 has both halves filled, row 5 only the upper one, and row 6 neither. The first row
    // has no upper line and the last no lower one.
    WidgetUtil::SetActive(m_goIsLastFill.get(), player >= level);
    WidgetUtil::SetActive(m_goIsNxtFill.get(), level < player);
    FestSprite(m_imgMidIcon.get(), player < level ? MID_ICON_NOT_DONE : MID_ICON_DONE);
}

// ---- page

void HolidayFestivalZlUI::ScriptGenerator() {
    // The paths mirror the node tree, so renaming or moving a node there means changing its path
    // here. Widgets that are not found are tested for before their listeners are added.
    const std::string c = "Container/";
    m_imgMainBG = FindChildComponent<Engine::Image>(c + "m_imgMainBG");
    m_scrollRect = FindChildComponent<Engine::ScrollRect>(c + "m_scrollRect");
    m_tfRewardRoot = FindChild(c + "m_scrollRect/Viewport/m_tfRewardRoot");
    m_rectAward = FindChild(c + "m_scrollRect/Viewport/m_tfRewardRoot/m_rectAward");
    m_itemReward = ShopUi::ObjectOf(FindChild(c + "m_scrollRect/Viewport/m_tfRewardRoot/m_itemReward"));
    m_imgTopBg = FindChildComponent<Engine::Image>(c + "TitleImg/ImgBgGroup/m_imgTopBg");
    m_imgProgressBkg = FindChild(c + "TitleImg/LevelNode/m_imgProgressBkg");
    m_imgProgress = FindChild(c + "TitleImg/LevelNode/m_imgProgressBkg/m_imgProgress");
    m_textProgress = FindChildComponent<Engine::Text>(c + "TitleImg/LevelNode/m_imgProgressBkg/m_textProgress");
    m_btnLv = FindChildComponent<Engine::Button>(c + "TitleImg/LevelNode/m_btnLv");
    m_textLv = FindChildComponent<Engine::Text>(c + "TitleImg/LevelNode/m_btnLv/m_textLv");
    m_btnBuyLv = FindChildComponent<Engine::Button>(c + "TitleImg/m_btnBuyLv");
    m_imgBtm = FindChildComponent<Engine::Image>(c + "BottomNode/BtmBgImgGroup/m_imgBtm");
    m_btnGetAll = FindChildComponent<Engine::Button>(c + "BottomNode/m_btnGetAll");
    m_btnBuy = FindChildComponent<Engine::Button>(c + "BottomNode/m_btnBuy");
    m_goTips = ShopUi::ObjectOf(FindChild(c + "m_goTips"));
    m_btnCloseTips = FindChildComponent<Engine::Button>(c + "m_goTips/m_btnCloseTips");
    m_textTime = FindChildComponent<Engine::Text>(c + "m_textTime");
    if (m_btnLv) m_btnLv->onClick.AddListener([this] { WidgetUtil::SetActive(m_goTips.get(), true); });
    if (m_btnCloseTips) m_btnCloseTips->onClick.AddListener([this] { WidgetUtil::SetActive(m_goTips.get(), false); });
    if (m_btnGetAll) m_btnGetAll->onClick.AddListener([] { HolidayActNetMgr::Instance().ReqZlGetAllAward(); });
    // The page only raises an event for the purchase windows, so it needs no knowledge of who
    // opens them or how.
    if (m_btnBuy) m_btnBuy->onClick.AddListener([] {
            if (auto* e = GameEvent::Get<IHolidayActUI>()) e->ShowFestivalZlBuyUI();
        });
    if (m_btnBuyLv) m_btnBuyLv->onClick.AddListener([] {
            if (auto* e = GameEvent::Get<IHolidayActUI>()) e->ShowFestivalZlBuyLvUI();
        });
}

void HolidayFestivalZlUI::BindMemberProperty() {
    WidgetUtil::SetActive(m_itemReward.get(), false);
    WidgetUtil::SetActive(m_goTips.get(), false);
    // The background's width is taken as the full length of the bar. It has to be read before the
    // first RefreshUI, which scales the fill from it; otherwise the bar would be given width 0.
    if (auto* bkg = Rect(m_imgProgressBkg.get())) m_maxProgressW = bkg->sizeDelta().x;
    if (m_btnGetAll) m_imgGetAll = ComponentOf<Engine::Image>(m_btnGetAll);
    if (m_btnLv) m_imgBtnLv = ComponentOf<Engine::Image>(m_btnLv);
    m_rewardRect = Rect(m_tfRewardRoot.get());
    // The horizontal position is remembered so that focusing a row can move the content vertically
    // without shifting it sideways.
    if (m_rewardRect) m_rectX = m_rewardRect->anchoredPosition().x;
    m_list.Bind(*this, m_scrollRect.get());
}

// Both events redraw without focusing, so a claim or a purchase does not throw the player back to
// another row.
void HolidayFestivalZlUI::RegisterEvent() {
    AddUIEvent(IHolidayActUI_Event::OnFestivalZlDataChange(), [this] { RefreshUI(false); });
    AddUIEvent(IShopLogicEvent_Event::OnShopDataChange(), [this] { RefreshUI(false); });
}

void HolidayFestivalZlUI::OnCreate() {
    FestSprite(m_imgTopBg.get(), FestMgr().ImgZLTopBg);
    FestSprite(m_imgBtnLv.get(), FestMgr().ImgZLLvBg);
    FestSprite(m_imgMainBG.get(), FestMgr().ImgZLMidBg);
    FestSprite(m_imgBtm.get(), FestMgr().ImgZLBtmBg);
    // The timer is created before the first RefreshUI because that call runs RefreshTime, which
    // stops the timer at once if the festival is already over. In the other order a finished
    // festival would start a timer it does not need.
    m_gameTimer = ScopedGameTimer(GameTimerMgr::Instance(), GameTimerMgr::Instance().CreateUnscaleLoopTimer("HolidayFestivalZlUI", 1.0f, [this] { RefreshTime(); }));
    RefreshUI(true);
}

// The timer's callback holds this page's pointer, so it must not outlive the page.
void HolidayFestivalZlUI::OnDestroy() { m_gameTimer.Reset(); }

// Compares the end time with the server clock, so a wrong device clock does not change the
// countdown. The difference is taken in 64 bits and may go negative after the end.
void HolidayFestivalZlUI::RefreshTime() {
    const int64_t left = static_cast<int64_t>(FestMgr().GetEndTime()) - TimeUtil::GetServerSeconds();
    // The last second still counts: with 1 second left the countdown is shown, with 0 the ended
    // text appears and ticking stops.
    if (left < 1) {
        ShopUi::SetText(m_textTime.get(), TextConfigMgr::Instance().GetText(FestText::kEnded));
        m_gameTimer.Reset();
        return;
    }
    ShopUi::SetText(m_textTime.get(), TextConfigMgr::Instance().GetText(
                                          FestText::kTimeLeft, TimeUtil::GetFormatTime(static_cast<double>(left), FormatTimeType::ChineseDayHourMinSecType, " : ")));
}

float HolidayFestivalZlUI::ProgressWidth() const {
    auto* bar = Rect(m_imgProgress.get());
    return bar ? bar->sizeDelta().x : 0;
}

// Rebuilds everything from the data manager, keeping no earlier values. The level entries are
// collected first because the list refresh below sizes itself from them and BuildRow indexes into
// them.
void HolidayFestivalZlUI::RefreshUI(bool focusFirstCanGet) {
    m_levelConfigs.clear();
    for (const auto& e : FestMgr().GetFestivalZlLevelConfigs()) m_levelConfigs.push_back(e.get());
    RefreshTime();
    const int32_t level = FestMgr().GetFestivalZlLevel();
    ShopUi::SetText(m_textLv.get(), std::to_string(level));
    const int32_t exp = FestMgr().GetFestivalZlExp();
    const int32_t need = FestMgr().GetFestivalZlNeedExp();
    float ratio = 1;
    // Being strictly below the need also keeps the divisor above zero for any exp from 0 up. A
    // need of 0, a full bar or the top level all go to the other branch, where the ratio stays 1.
    // For example, 30 of 120 exp gives 0.25, and a bar 400 wide is filled to 100.
    if (exp < need && !FestMgr().FestivalZlLevelIsMax()) {
        ShopUi::SetText(m_textProgress.get(), TextConfigMgr::Instance().GetText(kTextExp, exp, need));
        ratio = static_cast<float>(exp) / static_cast<float>(need);
    } else {
        ShopUi::SetText(m_textProgress.get(), TextConfigMgr::Instance().GetText(kTextFull));
    }
    if (auto* bar = Rect(m_imgProgress.get())) bar->SetSizeDelta({m_maxProgressW * ratio, bar->sizeDelta().y});
    // Updates keep the player where he scrolled to; only the first showing jumps.
    m_list.Refresh(static_cast<int>(m_levelConfigs.size()), [this](int index) { return BuildRow(index); }, -1, false);
    if (focusFirstCanGet) {
        // Prefers the first row with something to claim. If there is none (-1), it goes to the row
        // of the player's own level, whose index is one less than the level; the lower bound of 0
        // covers level 0. Index 3 gives an offset of 3 × 150 = 450.
        const int first = FestMgr().GetFirstCanGetIndex();
        m_focusOffset = static_cast<float>(first != -1 ? first : std::max(0, level - 1)) * ITEM_HEIGHT;
        if (m_rewardRect) m_rewardRect->SetAnchoredPosition({m_rectX, m_focusOffset});
        // The content was moved from code, so the list view is told to bring its rows in line with
        // the new position.
        if (Engine::LoopListView* view = m_list.View()) view->UpdateListView();
    }
    // The fill behind the rows grows by one row height per reached level, so level 4 gives 4 × 150
    // = 600. It shares ITEM_HEIGHT with the focus offset, and both go wrong if the row template's
    // height differs from it.
    if (auto* fill = Rect(m_rectAward.get())) fill->SetSizeDelta({fill->sizeDelta().x, static_cast<float>(level) * ITEM_HEIGHT});
    const bool award = FestMgr().HaveAward();
    if (m_btnGetAll) m_btnGetAll->SetInteractable(award);
    FestGrey(m_btnGetAll.get(), !award);
}

// Called by the list for each row it wants shown. An index outside the collected entries gets null
// instead of a row, and first and last are judged by position in the list, not by level number.
Engine::LoopListViewItem* HolidayFestivalZlUI::BuildRow(int index) {
    const int count = static_cast<int>(m_levelConfigs.size());
    if (index < 0 || index >= count) return nullptr;
    HolidayFestivalZlUIItemGroup* row = m_list.Make(m_itemReward.get(), index);
    if (row == nullptr) return nullptr;
    row->Init(m_levelConfigs[static_cast<size_t>(index)], index == 0, index == count - 1);
    return row->LoopItem();
}

// ---- pass purchase window

void HolidayFestivalZlBuyUIItem::ScriptGenerator() {
    m_tfContent = FindChild("RewardScroll/Viewport/m_tfContent");
    m_itemReward = ShopUi::ObjectOf(FindChild("RewardScroll/Viewport/m_tfContent/m_itemReward"));
    WidgetUtil::SetActive(m_itemReward.get(), false);
}

// Shows exactly one reward. The cell is created on the first call and refilled on later ones,
// because the count stays at 1.
void HolidayFestivalZlBuyUIItem::InitItem(const net::CSBootyAwardItem* data) {
    if (data == nullptr) return;
    AdjustIconNum(&m_rewardList, 1, m_tfContent.get(), m_itemReward.get());
    if (!m_rewardList.empty() && m_rewardList[0]) m_rewardList[0]->InitItem(data, true, true);
}

void HolidayFestivalZlBuyUI::ScriptGenerator() {
    m_rectContent = FindChild("m_rectContent");
    m_textPriceRate = FindChildComponent<Engine::Text>("m_rectContent/TopText/m_textPriceRate");
    m_tfFreeContent = FindChild("m_rectContent/FreeScroll/Viewport/m_tfFreeContent");
    m_itemRewardFree = ShopUi::ObjectOf(FindChild("m_rectContent/FreeScroll/Viewport/m_tfFreeContent/m_itemRewardFree"));
    m_tfExtraContent = FindChild("m_rectContent/ExtraScroll/Viewport/m_tfExtraContent");
    m_itemRewardExtra = ShopUi::ObjectOf(FindChild("m_rectContent/ExtraScroll/Viewport/m_tfExtraContent/m_itemRewardExtra"));
    m_btnBuy = FindChildComponent<Engine::Button>("m_rectContent/m_btnBuy");
    m_textCost = FindChildComponent<Engine::Text>("m_rectContent/m_btnBuy/m_textCost");
    m_textHadBuy = FindChildComponent<Engine::Text>("m_rectContent/m_btnBuy/m_textHadBuy");
    if (m_btnBuy) {
        m_imgBtn = ComponentOf<Engine::Image>(m_btnBuy);
        m_rectTfBtn = Rect(m_btnBuy->transform());
    }
    if (m_textCost) {
        m_rectTfTxtCost = Rect(m_textCost->transform());
        m_goTextCost = m_textCost->sceneObject();
    }
    if (m_textHadBuy) m_goTextHadBuy = m_textHadBuy->sceneObject();
    WidgetUtil::SetActive(m_itemRewardFree.get(), false);
    WidgetUtil::SetActive(m_itemRewardExtra.get(), false);
    if (m_btnBuy) m_btnBuy->onClick.AddListener([this] { OnClickBuy(); });
}

// The shop event passes false so that an answer without the goods does not trigger another query,
// which could go round endlessly. The pass event passes true, so the window closes once the pass
// is bought.
void HolidayFestivalZlBuyUI::RegisterEvent() {
    AddUIEvent(IShopLogicEvent_Event::OnShopDataChange(), [this] { RefreshCost(false); });
    AddUIEvent(IHolidayActUI_Event::OnFestivalZlDataChange(), [this] { RefreshBtn(true); });
}

// Opening asks for the goods if they are not loaded yet, and does not close by itself when the
// pass is already owned; it then shows the bought state.
void HolidayFestivalZlBuyUI::Init() {
    RefreshScroll();
    RefreshCost(true);
    RefreshBtn(false);
    SetPriceRateText();
}

// The previews are kept in members so that the entries whose bare pointers go to the cells outlive
// this call.
void HolidayFestivalZlBuyUI::RefreshScroll() {
    m_freeShown = FestMgr().GetBootyListPreview(FZLLAT_FREE);
    m_extraShown = FestMgr().GetBootyListPreview(FZLLAT_EXTRA);
    AdjustIconNum(&m_freeItemList, static_cast<int>(m_freeShown.size()), m_tfFreeContent.get(), m_itemRewardFree.get());
    for (size_t i = 0; i < m_freeShown.size() && i < m_freeItemList.size(); ++i)
        if (m_freeItemList[i]) m_freeItemList[i]->InitItem(m_freeShown[i].get());
    AdjustIconNum(&m_extraItemList, static_cast<int>(m_extraShown.size()), m_tfExtraContent.get(), m_itemRewardExtra.get());
    for (size_t i = 0; i < m_extraShown.size() && i < m_extraItemList.size(); ++i)
        if (m_extraItemList[i]) m_extraItemList[i]->InitItem(m_extraShown[i].get());
}

// Without goods the cost text is left untouched, and the query is sent only if the caller allows
// it. The text is filled later, when the shop event calls this again.
void HolidayFestivalZlBuyUI::RefreshCost(bool reqUpdateWhenNull) {
    if (const net::CSGoodsInfoEntry* goods = ShopDataMgr::Instance().GetSevenDayBattleGoodsInfo()) {
        const std::string price = ShopUi::MoneyPriceText(goods->Price, goods->ShowPrice1, goods->ShowPrice2);
        ShopUi::SetText(m_textCost.get(), TextConfigMgr::Instance().GetText(kTextCost, price));
    } else if (reqUpdateWhenNull) {
        ShopNetMgr::Instance().QueryGoodsInfoReq();
    }
    // The price text changes in length, so the layouts are rebuilt at once instead of keeping the
    // sizes of the previous text.
    if (m_rectTfBtn && m_rectTfTxtCost) {
        ShopUi::RebuildLayout(m_rectTfBtn.get());
        ShopUi::RebuildLayout(m_rectTfTxtCost.get());
    }
}

// Price and bought label share the button and exclude each other. Closing comes last, after the
// widgets have been updated.
void HolidayFestivalZlBuyUI::RefreshBtn(bool isClose) {
    const bool bought = FestMgr().HaveBuyFestivalZl();
    if (m_btnBuy) m_btnBuy->SetInteractable(!bought);
    WukGame::UISpriteHelper::SetGray(m_imgBtn.get(), bought);
    WidgetUtil::SetActive(m_goTextCost.get(), !bought);
    WidgetUtil::SetActive(m_goTextHadBuy.get(), bought);
    if (isClose && bought) Close();
}

void HolidayFestivalZlBuyUI::SetPriceRateText() {
    if (const net::CSFestivalZLLevelConfig* cfg = FestMgr().FestivalZlLevelCfg())
        ShopUi::SetText(m_textPriceRate.get(), StringFormat::Format("+{0}%", cfg->CostPerformance));
}

// Uses the same goods lookup as the price text, so the shown price and the order refer to the same
// goods. While the goods are not loaded a tap does nothing.
void HolidayFestivalZlBuyUI::OnClickBuy() {
    if (const net::CSGoodsInfoEntry* goods = ShopDataMgr::Instance().GetSevenDayBattleGoodsInfo()) ShopNetMgr::Instance().ChargeCheckReq(goods->GoodsID);
}

// ---- level purchase window

void HolidayFestivalZlBuyLvUI::ScriptGenerator() {
    m_btnClose = FindChildComponent<Engine::Button>("TopNode/m_btnClose");
    m_textUpLvTitle = FindChildComponent<Engine::Text>("MiddleNode/m_textUpLvTitle");
    m_tfItemNode = FindChild("MiddleNode/RewardScroll/Viewport/m_tfItemNode");
    m_itemNode = ShopUi::ObjectOf(FindChild("MiddleNode/RewardScroll/Viewport/m_tfItemNode/m_itemNode"));
    m_textUpLevel = FindChildComponent<Engine::Text>("MiddleNode/m_textUpLevel");
    m_btnAdd = FindChildComponent<Engine::Button>("MiddleNode/m_btnAdd");
    m_btnReduction = FindChildComponent<Engine::Button>("MiddleNode/m_btnReduction");
    m_sliderBuyLv = FindChildComponent<Engine::Slider>("MiddleNode/m_sliderBuyLv");
    m_rectMoneyNode = FindChild("MiddleNode/BtnNode/m_rectMoneyNode");
    m_imgCostType = FindChildComponent<Engine::Image>("MiddleNode/BtnNode/m_rectMoneyNode/m_imgCostType");
    m_textMoney = FindChildComponent<Engine::Text>("MiddleNode/BtnNode/m_rectMoneyNode/m_textMoney");
    m_btnBuy = FindChildComponent<Engine::Button>("MiddleNode/BtnNode/m_btnBuy");
    WidgetUtil::SetActive(m_itemNode.get(), false);
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
    if (m_btnAdd) m_btnAdd->onClick.AddListener([this] { OnClickAdd(); });
    if (m_btnReduction) m_btnReduction->onClick.AddListener([this] { OnClickReduction(); });
    if (m_btnBuy) m_btnBuy->onClick.AddListener([this] { OnClickBuy(); });
    if (m_sliderBuyLv) m_sliderBuyLv->onValueChanged.AddListener([this](float v) { OnSliderChanged(v); });
}

void HolidayFestivalZlBuyLvUI::RegisterEvent() { AddUIEvent(IHolidayActUI_Event::CloseFestivalZlBuyLvUI(), [this] { Close(); }); }

// Takes a snapshot of level, top level and pass ownership that the later refreshes work from. The
// limits must be set before RefreshUI, which clamps against them.
void HolidayFestivalZlBuyLvUI::OnInit() {
    m_levelConfigs.clear();
    for (const auto& e : FestMgr().GetFestivalZlLevelConfigs()) m_levelConfigs.push_back(e.get());
    // Taking the last entry as the top relies on the list being in ascending level order.
    if (!m_levelConfigs.empty()) maxLv = m_levelConfigs.back()->Level;
    // The lowest level on sale is the one after the player's, and it is also the initial choice,
    // so the window opens with one level selected.
    minLv = upLevel = FestMgr().GetFestivalZlLevel() + 1;
    hasBuy = FestMgr().HaveBuyFestivalZl();
    // The number of levels on sale, which is also the number of slider steps. From level 7 with a
    // top of 20, minLv is 8 and the length is 13, so one step is 1/13. At the top level the length
    // is 0.
    sliderLength = static_cast<float>(maxLv - minLv + 1);
    minSliderVal = sliderLength > 0 ? 1.0f / sliderLength : 1.0f;
    WidgetUtil::SetActive(m_imgCostType.get(), false);
    // With nothing to buy the slider would divide by nothing and the buy would ask for a level past the top.
    WidgetUtil::SetActive(m_sliderBuyLv.get(), !NothingToBuy());
    if (m_btnBuy) m_btnBuy->SetInteractable(!NothingToBuy());
    RefreshUI();
}

// The lower bound is applied last, so it wins when the player is at the top and minLv exceeds
// maxLv. upLevel then stays at minLv, and NothingToBuy is what stops a purchase.
void HolidayFestivalZlBuyLvUI::CheakUpLevel() {
    upLevel = std::min(upLevel, maxLv);
    upLevel = std::max(upLevel, minLv);
}

// The order matters: the level is clamped first, the number of levels is derived from it, and the
// updates below read both. With minLv 8 and upLevel 14, buyLv is 7.
void HolidayFestivalZlBuyLvUI::RefreshUI() {
    CheakUpLevel();
    buyLv = upLevel - minLv + 1;
    UpdateItem();
    UpdateText();
    UpdateSlider();
    ShopUi::RebuildLayout(m_rectMoneyNode.get());
}

void HolidayFestivalZlBuyLvUI::UpdateItem() {
    m_showitemCfgs.clear();
    // Both tracks are collected into the same list, which is why it is cleared first. The extra
    // rewards are included only when the pass is owned.
    FestMgr().UpdateBootyListBuyLvPreview(minLv, upLevel, FZLLAT_FREE, &m_showitemCfgs);
    if (hasBuy) FestMgr().UpdateBootyListBuyLvPreview(minLv, upLevel, FZLLAT_EXTRA, &m_showitemCfgs);
    ShowRewards(*this, m_items, m_showitemCfgs, m_tfItemNode.get(), m_itemNode.get());
}

// Works out the price from the exp of the levels to be passed, converted into purchase units. Cost
// and type are reset first, so an early return does not leave the price of the previous choice
// behind.
void HolidayFestivalZlBuyLvUI::UpdateText() {
    m_needCurrency = 0;
    m_needCurrencyType = 21;
    const net::CSFestivalZLLevelConfig* cfg = FestMgr().FestivalZlLevelCfg();
    if (cfg == nullptr || m_levelConfigs.empty()) return;
    int32_t units = 0;
    // The loop runs over the levels being left, not those reached: going from 5 to 7 adds the exp
    // needs of levels 5 and 6. The check against the list size assumes levels numbered from 1
    // without gaps. Each level is divided on its own in whole numbers, so a need of 1000 at 100
    // exp per unit gives 10 units, and at 5 currency each that costs 50.
    if (static_cast<int32_t>(m_levelConfigs.size()) >= upLevel)
        for (int32_t l = minLv - 1; l <= upLevel - 1; ++l)
            if (const net::CSFestivalZLLevelCfgEnrty* e = FestMgr().GetFestivalZlLevelConfigEntry(l)) units += cfg->AddExp != 0 ? e->NeedExp / cfg->AddExp : 0;
    m_needCurrency = units * cfg->CurrencyNum;
    m_needCurrencyType = cfg->CurrencyType;
    ShopUi::SetText(m_textMoney.get(), std::to_string(m_needCurrency));
    ShopUi::SetText(m_textUpLvTitle.get(), TextConfigMgr::Instance().GetText(kTextTitle, upLevel));
    ShopUi::SetText(m_textUpLevel.get(), TextConfigMgr::Instance().GetText(kTextLevels, buyLv, upLevel));
    if (const auto* currency = ItemConfigMgr::Instance().GetCurrencyTypeCfg(m_needCurrencyType)) {
        WidgetUtil::SetActive(m_imgCostType.get(), true);
        FestSprite(m_imgCostType.get(), currency->Icon);
    }
}

void HolidayFestivalZlBuyLvUI::UpdateSlider() {
    if (sliderLength <= 0) return;
    // The top level is set to exactly 1 instead of a quotient, so the handle reaches the end of
    // the slider.
    lastSliderVal = upLevel == maxLv ? 1.0f : static_cast<float>(buyLv) / sliderLength;
    // Set without the change handler, which would read the value back and may round it a level up.
    if (m_sliderBuyLv) m_sliderBuyLv->SetValueWithoutNotify(lastSliderVal);
}

// Turns a slider position into a whole number of levels. The result goes through RefreshUI, which
// also moves the handle onto the exact step.
void HolidayFestivalZlBuyLvUI::OnSliderChanged(float v) {
    if (sliderLength <= 0) return;
    // The first step stands for one level, so positions below it are put back there; zero levels
    // cannot be chosen.
    if (v < minSliderVal) {
        if (m_sliderBuyLv) m_sliderBuyLv->SetValueWithoutNotify(minSliderVal);
        return;
    }
    // A small slack keeps single-precision products such as 7/13 × 13 on their level.
    const float scaled = sliderLength * v;
    // Rounds back towards the previous choice, so a step counts only once the handle has fully
    // reached it. With 13 steps and 7 chosen, dragging up to 0.60 gives 7.8 and stays at 7, while
    // dragging down to 0.46 gives 5.98 and becomes 6.
    const int32_t n = static_cast<int32_t>(v > lastSliderVal ? std::floor(scaled + 1e-4f) : std::ceil(scaled - 1e-4f));
    // Between two steps nothing is rebuilt and the handle is left where the player holds it.
    if (n == buyLv) return;
    upLevel = n + minLv - 1;
    RefreshUI();
}

// May step past the top level; the clamp in RefreshUI brings it back, so a tap at the limit
// changes nothing. The reduction button relies on the same clamp at the lower end.
void HolidayFestivalZlBuyLvUI::OnClickAdd() {
    ++upLevel;
    RefreshUI();
}

void HolidayFestivalZlBuyLvUI::OnClickReduction() {
    --upLevel;
    RefreshUI();
}

// The request carries the target level, not the number of levels bought. The price checked is the
// one left by the last UpdateText.
void HolidayFestivalZlBuyLvUI::OnClickBuy() {
    if (NothingToBuy()) return;
    // The lower bound of 0 keeps a negative price from turning into a huge unsigned amount in the
    // cast.
    if (ActorHelper::CheckCurrencyEnough(m_needCurrencyType, static_cast<uint32_t>(std::max(0, m_needCurrency)), true))
        HolidayActNetMgr::Instance().FestivalZhanLingBuyLevelReq(upLevel);
}

}  // namespace KyvGame
