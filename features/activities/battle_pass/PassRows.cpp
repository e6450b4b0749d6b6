/*
 * Fills the reward cells and level rows of three tracks: the month card, the level pass and the
 * timed pass. A row's SetData takes one level's config, gives the free reward to its left cell and
 * one paid reward to each right cell, then draws the level badge, lock and progress bar. Each cell
 * works out whether its reward is unlocked, claimed or claimable, and a click either sends the
 * claim or passes the item to BootyHelper. A claim changes nothing here: cells and rows show a new
 * state only when SetData runs again after the server's data has arrived.
 */
#include "features/activities/battle_pass/PassRows.h"

#include <algorithm>
#include <string>

#include "engine/ui/RectTransform.h"
#include "features/activities/battle_pass/TongXingZhengDataMgr.h"
#include "features/activities/battle_pass/TongXingZhengNetMgr.h"
#include "features/activities/battle_pass/ZhanLingTimeTypeDataMgr.h"
#include "features/shop/ShopUtil.h"
#include "protocol/schema/BattlePassGodGift.h"
#include "protocol/schema/MonthCardTrack.h"
#include "protocol/schema/Result.h"
#include "protocol/schema/TimedPass.h"
#include "ui/common/BootyHelper.h"
#include "ui/common/RewardItem.h"
#include "ui/common/UICommonCfg.h"
#include "ui/common/WidgetUtil.h"
#include "ui/framework/kit/UISpriteHelper.h"

namespace KyvGame {

namespace {

constexpr const char* kSpriteLvReached = "zl_img_fenge";
constexpr const char* kSpriteLvNotReached = "zl_img_fengehui";

Engine::SceneObject* PassObject(UIWindowBase& w, const std::string& path) { return ShopUi::ObjectOf(w.FindChild(path)); }

// Keeps the count from the message within the array it describes, so loops and index checks can
// rely on it. In a list with 8 slots, a count of 12 gives 8 and a count of -1 gives 0.
int ListCount(const net::CSBootyAwardList& list) { return std::clamp<int>(list.AwardItemCnt, 0, static_cast<int>(list.AwardItem.size())); }

}  // namespace

// The share of a row's bar that is filled. The bar ends halfway through the player's current row:
// at player level 3, row 2 gives 1, row 3 gives 0.5 and row 4 gives 0.
float PassRowProgress(int32_t rowLevel, int32_t playerLevel) {
    if (rowLevel == playerLevel) return 0.5f;
    return rowLevel < playerLevel ? 1.0f : 0.0f;
}

// ---- reward cell

void TongXingZhengRewardItem::ScriptGenerator() {
    m_goBackEffect = PassObject(*this, "m_goBackEffect");
    m_tfItem = FindChild("m_tfItem");
    m_goSpecial = PassObject(*this, "m_goSpecial");
    m_goCanGet = PassObject(*this, "m_goCanGet");
    m_goHadGet = PassObject(*this, "m_goHadGet");
    m_goLocked = PassObject(*this, "m_goLocked");
    m_btnGetReward = FindChildComponent<Engine::Button>("m_btnGetReward");
}

// Runs after ScriptGenerator, whose lookups it uses. The click listener is added here and not in
// SetData, which runs on every refresh and would add another listener each time, so that one click
// would send several claims.
void TongXingZhengRewardItem::BindMemberProperty() {
    if (m_tfItem) m_rewardItem = CreateWidgetByType<RewardItem>(m_tfItem.get(), true);
    // Both effects hang below objects that Show switches on and off, so they appear and vanish
    // with them and need no handling of their own.
    if (Engine::Transform* back = FindChild("m_goBackEffect/m_tfBackEffect")) CreateUIEffect(kEffectBack, back, nullptr);
    if (Engine::Transform* top = FindChild("m_goCanGet/m_tfTopEffect")) CreateUIEffect(kEffectTop, top, nullptr);
    if (m_btnGetReward) m_btnGetReward->onClick.AddListener([this] { OnClickGetRewardBtn(); });
}

// Forgets the sources of all three tracks. The click handler chooses the request by which source
// is set, so one left over from earlier use could send the claim to the wrong track. The award
// type, index and claimable flag stay, as each SetData overwrites them.
void TongXingZhengRewardItem::Reset() {
    m_bootyCfgList = nullptr;
    m_cfgData.reset();
    m_zhanLingData = nullptr;
    m_ZhanLingcfgData.reset();
    m_zhanLingTimeData = nullptr;
    m_ZhanLingTimeCfgData.reset();
}

// Draws the state that SetData has worked out, so m_couldGet, m_awardType and m_index must be set
// before the call. If the index lies outside the list, the item picture stays as it was while the
// markers are still updated.
void TongXingZhengRewardItem::Show(const net::CSBootyAwardList* list, bool hadGet, bool locked, bool backEffect) {
    m_bootyCfgList = list;
    if (m_rewardItem && list && m_index >= 0 && m_index < ListCount(*list)) {
        m_rewardItem->InitItem(&list->AwardItem[static_cast<size_t>(m_index)], false, true);
        m_rewardItem->ActiveNum(true);
        m_rewardItem->EnableIcon(true);
    }
    if (m_rewardItem) m_rewardItem->SetActiveQualityBoxEffect(m_couldGet);
    WidgetUtil::SetActive(m_goHadGet.get(), hadGet);
    WidgetUtil::SetActive(m_goCanGet.get(), m_couldGet);
    WidgetUtil::SetActive(m_goSpecial.get(), false);
    // The level and timed passes take this branch. Their free cell shows no lock of its own even
    // when locked, because the row's lock already marks an unreached level. Month-card cells show
    // their lock for either award type and leave the back effect alone.
    if (backEffect) {
        WidgetUtil::SetActive(m_goBackEffect.get(), m_couldGet);
        WidgetUtil::SetActive(m_goLocked.get(), locked && m_awardType == 1);
    } else {
        WidgetUtil::SetActive(m_goLocked.get(), locked);
    }
}

// Month-card cell. A null source returns before Reset, so the cell keeps what it showed.
void TongXingZhengRewardItem::SetData(const net::CSYueKaConfigEntry* source, int32_t awardType, int index) {
    if (source == nullptr) return;
    Reset();
    // The cell works from its own copy. The reward list kept for later clicks points into that
    // copy, so it stays valid if the caller's config is replaced.
    source->CopyTo(m_cfgData);
    const net::CSYueKaConfigEntry* cfgData = m_cfgData.get();
    m_awardType = awardType;
    m_index = index;
    const TongXingZhengDataMgr& mgr = TongXingZhengDataMgr::Instance();
    const bool bought = mgr.HaveBuyYueKa();
    const int32_t lv = mgr.GetSelfYueKaLv();
    const int32_t unlock = mgr.GetYueKaUnlockLevel();
    const auto level = static_cast<int32_t>(cfgData->YueKaLevel);
    // Extra rewards need the purchase. Normal ones open with either the purchase or the unlock
    // level.
    const bool unlocked = awardType == YueKaAward::kExtra ? bought : (bought || unlock >= level);
    bool hadGet = false;
    m_couldGet = false;
    if (unlocked) {
        hadGet = mgr.CheckHadGetAward(level, awardType);
        // Both the unlock level and the card level must reach the row. With unlock level 5 and
        // card level 3, the normal reward of row 4 is unlocked but not claimable, as min(5, 3) is
        // below 4. With the card bought and unlock level 2, row 3 shows no lock but still cannot
        // be claimed.
        m_couldGet = !hadGet && std::min(unlock, lv) >= level;
    }
    Show(awardType == YueKaAward::kExtra ? &cfgData->SuperBootyList.BootyList : &cfgData->NormalBootyList.BootyList, hadGet, !unlocked, false);
}

// Level-pass cell. The purchase is looked up for the stage of this entry, so buying one stage
// opens nothing in another. Buying lifts the lock but does not replace the level: at level 3 with
// the stage bought, row 4 is unlocked, not claimable and not claimed.
void TongXingZhengRewardItem::SetData(ZhanLingData* zhanLingData, const net::CSZhanLingCfgEntry* source, int32_t awardType, int index) {
    if (zhanLingData == nullptr || source == nullptr) return;
    Reset();
    m_zhanLingData = zhanLingData;
    source->CopyTo(m_ZhanLingcfgData);
    const net::CSZhanLingCfgEntry* cfg = m_ZhanLingcfgData.get();
    m_awardType = awardType;
    m_index = index;
    const bool bought = zhanLingData->IsBuy(cfg->Stage);
    const auto level = static_cast<int32_t>(cfg->ZhanLingLevel);
    const bool reached = zhanLingData->CurrZhanLingLevel() >= level;
    const bool unlocked = awardType == 1 ? bought : (bought || reached);
    const bool hadGet = unlocked && zhanLingData->CheckHadGetAward(level, awardType);
    m_couldGet = unlocked && !hadGet && reached;
    Show(awardType == 1 ? &cfg->ExtraBootyList : &cfg->FreeBootyList, hadGet, !unlocked, true);
}

// Timed-pass cell, with the rules of the level pass except that a single purchase covers the whole
// pass and no stage is asked for.
void TongXingZhengRewardItem::SetData(ZhanLingTimeData* timeData, const net::CSSpecConfigEntry* source, int32_t awardType, int index) {
    if (timeData == nullptr || source == nullptr) return;
    Reset();
    m_zhanLingTimeData = timeData;
    source->CopyTo(m_ZhanLingTimeCfgData);
    const net::CSSpecConfigEntry* cfg = m_ZhanLingTimeCfgData.get();
    m_awardType = awardType;
    m_timeAwardType = awardType;
    m_index = index;
    const bool bought = timeData->IsBuy();
    const auto level = static_cast<int32_t>(cfg->SpecLevel);
    const bool reached = timeData->Level() >= level;
    const bool unlocked = awardType == 1 ? bought : (bought || reached);
    const bool hadGet = unlocked && timeData->CheckHadGetAward(level, awardType);
    m_couldGet = unlocked && !hadGet && reached;
    Show(awardType == 1 ? &cfg->SuperBootyList.BootyList : &cfg->NormalBootyList.BootyList, hadGet, !unlocked, true);
}

// Relies on the state from the last SetData and does not work it out again; the server has the
// final say and may refuse. Since Reset leaves one source at most, the order of the checks does
// not matter. A reward that cannot be claimed has its item passed to BootyHelper instead.
void TongXingZhengRewardItem::OnClickGetRewardBtn() {
    TongXingZhengNetMgr& net = TongXingZhengNetMgr::Instance();
    if (m_couldGet) {
        if (m_zhanLingTimeData && m_ZhanLingTimeCfgData)
            return net.ZhanLingTimeGainPrizeReq(m_zhanLingTimeData->ActivityType(), static_cast<int32_t>(m_ZhanLingTimeCfgData->SpecLevel),
                                                m_timeAwardType, 0);
        if (m_zhanLingData && m_ZhanLingcfgData)
            return net.ZhanLingGainPrizeReq(m_zhanLingData->ActivityType(), static_cast<int32_t>(m_ZhanLingcfgData->ZhanLingLevel), m_awardType == 0);
        if (m_cfgData) return net.ReqGetAward(static_cast<int32_t>(m_cfgData->YueKaLevel), m_awardType);
        return;
    }
    // Show accepts an index outside the list, so the range is checked again before the entry is
    // used.
    if (m_bootyCfgList && m_index >= 0 && m_index < ListCount(*m_bootyCfgList))
        BootyHelper::ClickItemFunc(nullptr, &m_bootyCfgList->AwardItem[static_cast<size_t>(m_index)], 0);
}

// ---- month-card level row

void TongXingZhengLevelItem::ScriptGenerator() {
    m_goRewardContent = PassObject(*this, "m_goRewardContent");
    m_itemRewardL = PassObject(*this, "m_goRewardContent/m_itemRewardL");
    m_goProcess = PassObject(*this, "m_goRewardContent/m_goProcess");
    m_imgProgress = dynamic_cast<Engine::RectTransform*>(FindChild("m_goRewardContent/m_goProcess/m_imgProgress"));
    m_tfRightItemParent = FindChild("m_goRewardContent/m_scrollGoldView/Viewport/m_tfRightItemParent");
    m_itemRewardR = PassObject(*this, "m_goRewardContent/m_scrollGoldView/Viewport/m_tfRightItemParent/m_itemRewardR");
    m_imgLv = FindChildComponent<Engine::Image>("m_goRewardContent/m_imgLv");
    m_textLevel = FindChildComponent<Engine::Text>("m_goRewardContent/m_imgLv/m_textLevel");
    if (m_textLevel && m_textLevel->sceneObject()) m_textLvOutline = ComponentOf<Engine::Outline>(m_textLevel);
    m_goLocked = PassObject(*this, "m_goRewardContent/m_goLocked");
    m_itemExtraBox = PassObject(*this, "m_itemExtraBox");
    // The full width is read once, before SetData changes the bar. Read later, it would shrink
    // with each refresh: a bar of 200 at half would be 100, then 50.
    if (m_imgProgress) m_maxProgressW = m_imgProgress->sizeDelta().x;
    // This object is the pattern handed to AdjustIconNum for the right cells, so it must not show
    // as a cell itself.
    WidgetUtil::SetActive(m_itemRewardR.get(), false);
}

// Month-card row. It may be filled again with another level, so every part that a previous fill
// could have hidden or shown is set explicitly.
void TongXingZhengLevelItem::SetData(const net::CSYueKaConfigEntry* cfgData, Engine::ScrollRect*, bool isSpecialUI) {
    if (cfgData == nullptr) return;
    WidgetUtil::SetActive(m_itemExtraBox.get(), false);
    WidgetUtil::SetActive(m_goRewardContent.get(), true);
    // Created on first use and kept, so later fills reuse the same cell.
    if (m_leftItem == nullptr && m_itemRewardL) m_leftItem = CreateWidget<TongXingZhengRewardItem>(m_itemRewardL.get(), true);
    m_curConfig = cfgData;
    if (m_leftItem) m_leftItem->SetData(cfgData, YueKaAward::kNormal, 0);
    const int count = ListCount(cfgData->SuperBootyList.BootyList);
    AdjustIconNum<TongXingZhengRewardItem>(&m_rightItemList, count, m_tfRightItemParent.get(), m_itemRewardR.get());
    // Bounded by the number of cells as well as by the rewards, in case AdjustIconNum provides
    // fewer cells than asked for.
    for (int i = 0; i < count && i < static_cast<int>(m_rightItemList.size()); ++i)
        if (TongXingZhengRewardItem* cell = m_rightItemList[static_cast<size_t>(i)]) cell->SetData(cfgData, YueKaAward::kExtra, i);
    const auto level = static_cast<int32_t>(cfgData->YueKaLevel);
    const int32_t lv = TongXingZhengDataMgr::Instance().GetSelfYueKaLv();
    ShopUi::SetText(m_textLevel.get(), std::to_string(level));
    ShopUi::SetSprite(m_imgLv.get(), lv < level ? kSpriteLvNotReached : kSpriteLvReached);
    // This form of the row has neither lock nor bar. The normal path below switches the bar back
    // on, so a row can change between the two forms.
    if (isSpecialUI) {
        WidgetUtil::SetActive(m_goLocked.get(), false);
        WidgetUtil::SetActive(m_goProcess.get(), false);
        return;
    }
    WidgetUtil::SetActive(m_goLocked.get(), lv < level);
    WidgetUtil::SetActive(m_goProcess.get(), true);
    // Only the width changes. With a full width of 200 and card level 3, row 2 is 200 wide, row 3
    // is 100 and row 4 is 0.
    if (m_imgProgress) m_imgProgress->SetSizeDelta({m_maxProgressW * PassRowProgress(level, lv), m_imgProgress->sizeDelta().y});
}

// ---- level and timed pass row

void TongXingZhengLevelNewItem::ScriptGenerator() {
    m_itemRewardL = PassObject(*this, "m_itemRewardL");
    m_goProcess = PassObject(*this, "m_goProcess");
    m_imgProgress = dynamic_cast<Engine::RectTransform*>(FindChild("m_goProcess/m_imgProgress"));
    m_tfRightItemParent = FindChild("m_scrollGoldView/Viewport/m_tfRightItemParent");
    m_itemRewardR = PassObject(*this, "m_scrollGoldView/Viewport/m_tfRightItemParent/m_itemRewardR");
    m_imgLv = FindChildComponent<Engine::Image>("m_imgLv");
    m_textLevel = FindChildComponent<Engine::Text>("m_imgLv/m_textLevel");
    if (m_textLevel && m_textLevel->sceneObject()) m_textLvOutline = ComponentOf<Engine::Outline>(m_textLevel);
    m_goLocked = PassObject(*this, "m_goLocked");
    // Taken before the first ShowLevel call, which scales the bar from this width.
    if (m_imgProgress) m_maxProgressW = m_imgProgress->sizeDelta().x;
    WidgetUtil::SetActive(m_itemRewardR.get(), false);
}

// Creates the left cell on first use. The result is null if the row has no object for it, so
// callers test it.
TongXingZhengRewardItem* TongXingZhengLevelNewItem::EnsureLeft() {
    if (m_leftItem == nullptr && m_itemRewardL) m_leftItem = CreateWidget<TongXingZhengRewardItem>(m_itemRewardL.get(), true);
    return m_leftItem;
}

void TongXingZhengLevelNewItem::AdjustRight(int count) {
    AdjustIconNum<TongXingZhengRewardItem>(&m_rightItemList, count, m_tfRightItemParent.get(), m_itemRewardR.get());
}

// The part common to both kinds of pass. The label is separate from the level because the level
// pass shows its config's own text, while the timed pass shows the number. A row at exactly the
// player's level counts as reached.
void TongXingZhengLevelNewItem::ShowLevel(const std::string& text, int32_t rowLevel, int32_t playerLevel, bool isSpecialUI) {
    ShopUi::SetText(m_textLevel.get(), text);
    ShopUi::SetSprite(m_imgLv.get(), playerLevel < rowLevel ? kSpriteLvNotReached : kSpriteLvReached);
    if (isSpecialUI) {
        WidgetUtil::SetActive(m_goLocked.get(), false);
        WidgetUtil::SetActive(m_goProcess.get(), false);
        return;
    }
    WidgetUtil::SetActive(m_goLocked.get(), playerLevel < rowLevel);
    WidgetUtil::SetActive(m_goProcess.get(), true);
    if (m_imgProgress) m_imgProgress->SetSizeDelta({m_maxProgressW * PassRowProgress(rowLevel, playerLevel), m_imgProgress->sizeDelta().y});
}

// Level-pass row. It clears the timed-pass fields, as the other overload clears these, so a reused
// row refers to one kind of pass at a time.
void TongXingZhengLevelNewItem::SetData(ZhanLingData* data, const net::CSZhanLingCfgEntry* cfg, Engine::ScrollRect*, bool isSpecialUI) {
    if (cfg == nullptr || data == nullptr) return;
    m_zhanLingData = data;
    m_curConfig = cfg;
    m_zhanLingTimeData = nullptr;
    m_curZhanLingTimeCfg = nullptr;
    // The free side has a single cell, so only the first entry of the free list is shown.
    if (TongXingZhengRewardItem* left = EnsureLeft()) left->SetData(data, cfg, 0, 0);
    const int count = ListCount(cfg->ExtraBootyList);
    AdjustRight(count);
    for (int i = 0; i < count && i < static_cast<int>(m_rightItemList.size()); ++i)
        if (TongXingZhengRewardItem* cell = m_rightItemList[static_cast<size_t>(i)]) cell->SetData(data, cfg, 1, i);
    ShowLevel(cfg->TextDesc, static_cast<int32_t>(cfg->ZhanLingLevel), data->CurrZhanLingLevel(), isSpecialUI);
}

void TongXingZhengLevelNewItem::SetData(ZhanLingTimeData* data, const net::CSSpecConfigEntry* cfg, Engine::ScrollRect*, bool isSpecialUI) {
    if (cfg == nullptr || data == nullptr) return;
    m_zhanLingTimeData = data;
    m_curZhanLingTimeCfg = cfg;
    m_zhanLingData = nullptr;
    m_curConfig = nullptr;
    // A timed level may have no free reward. The left cell is then hidden, since Show would leave
    // the item of the row's previous level in it. The next level that has one switches it back on.
    const bool hasNormal = ListCount(cfg->NormalBootyList.BootyList) > 0;
    WidgetUtil::SetActive(m_itemRewardL.get(), hasNormal);
    if (hasNormal)
        if (TongXingZhengRewardItem* left = EnsureLeft()) left->SetData(data, cfg, 0, 0);
    const int count = ListCount(cfg->SuperBootyList.BootyList);
    AdjustRight(count);
    for (int i = 0; i < count && i < static_cast<int>(m_rightItemList.size()); ++i)
        if (TongXingZhengRewardItem* cell = m_rightItemList[static_cast<size_t>(i)]) cell->SetData(data, cfg, 1, i);
    ShowLevel(std::to_string(cfg->SpecLevel), static_cast<int32_t>(cfg->SpecLevel), data->Level(), isSpecialUI);
}

// ---- shared helpers

void PassGetAllLook(Engine::Button* button, Engine::Image* image, Engine::SceneObject* canGet, Engine::SceneObject* cantGet, bool can,
                    bool bought) {
    // Being bought decides whether the button is visible, and having something to claim decides
    // whether it reacts. A bought pass with nothing left therefore shows a grey button that cannot
    // be pressed.
    if (button) {
        button->SetInteractable(can);
        WidgetUtil::SetActive(button->sceneObject(), bought);
    }
    WukGame::UISpriteHelper::SetGray(image, !can);
    WidgetUtil::SetActive(canGet, can);
    WidgetUtil::SetActive(cantGet, !can);
}

// Finds the list index of the last visible item within the first maxShow counted. With items 2 to
// 5 shown and maxShow 3, it counts 2, 3 and 4 and returns 4.
int PassRightEdgeIndex(Engine::LoopListView* view, int count, int maxShow) {
    int index = 0;
    int shown = 0;
    for (int i = 0; view && i < count; ++i) {
        Engine::LoopListViewItem* item = view->GetShownItemByItemIndex(i);
        if (item == nullptr || item->sceneObject() == nullptr || !item->sceneObject()->activeSelf()) continue;
        // The index starts at 0, so item 0 never counts towards maxShow: with items 0 to 5 shown
        // and maxShow 3, the result is 3. A null view or no visible items gives 0.
        if (shown < maxShow && i > index) {
            index = i;
            ++shown;
        }
    }
    return index;
}

}  // namespace KyvGame
