/*
 * Fills a reward box window from a snapshot returned by the opener's provider and chooses what its
 * bottom area offers. InitUI stores the parameter, registers the refresh listeners, takes the
 * first snapshot and paints it; later events either take a new snapshot or repaint the cached one.
 * RefreshRemainTime picks between a countdown and the buttons, and RefreshBtnInfo picks advert,
 * free or priced opening. An expired countdown ends in that same RefreshBtnInfo without asking the
 * provider again.
 */
#include "features/welfare/pages/HeroBoxUI.h"

#include <algorithm>

#include "core/events/EventArgTypes.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/TimeUtil.h"
#include "features/shop/ShopUtil.h"
#include "protocol/schema/ItemBooty.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "ui/common/BootyHelper.h"
#include "ui/common/RewardItem.h"
#include "ui/common/UICommonCfg.h"
#include "ui/common/WidgetUtil.h"

namespace KyvGame {

namespace {

Engine::SceneObject* BoxObj(UIWindowBase& w, std::string_view path) { return ShopUi::ObjectOf(w.FindChild(path)); }

std::string TimeText(int64_t seconds) { return TimeUtil::GetFormatTime(static_cast<double>(seconds), FormatTimeType::HourMinSecType, " : "); }

}  // namespace

void HeroBoxUI::ScriptGenerator() {
    m_imgBox = FindChildComponent<Engine::Image>("m_rectContainer/m_imgBox");
    m_textTitle = FindChildComponent<Engine::Text>("m_rectContainer/m_textTitle");
    m_textTip = FindChildComponent<Engine::Text>("m_rectContainer/m_textTip");
    m_btnClose = FindChildComponent<Engine::Button>("m_rectContainer/m_btnClose");
    m_scrollReward = BoxObj(*this, "m_rectContainer/m_scrollReward");
    m_rectContent = FindChild("m_rectContainer/m_scrollReward/m_rectContent");
    m_itemReward = BoxObj(*this, "m_rectContainer/m_scrollReward/m_rectContent/m_itemReward");
    m_btnOpen = FindChildComponent<Engine::Button>("m_rectContainer/m_btnOpen");
    // Same node as m_btnOpen: this is the button's own image.
    m_imgBtn = FindChildComponent<Engine::Image>("m_rectContainer/m_btnOpen");
    m_rectOpen = FindChild("m_rectContainer/m_btnOpen/m_rectOpen");
    m_imgCost = FindChildComponent<Engine::Image>("m_rectContainer/m_btnOpen/m_rectOpen/m_imgCost");
    m_textCost = FindChildComponent<Engine::Text>("m_rectContainer/m_btnOpen/m_rectOpen/m_textCost");
    m_goFree = BoxObj(*this, "m_rectContainer/m_btnOpen/m_goFree");
    m_goTime = BoxObj(*this, "m_rectContainer/m_btnOpen/m_goTime");
    m_textTime = FindChildComponent<Engine::Text>("m_rectContainer/m_btnOpen/m_goTime/m_textTime");
    m_goRemainTime = BoxObj(*this, "m_rectContainer/m_goRemainTime");
    m_textRemainTime = FindChildComponent<Engine::Text>("m_rectContainer/m_goRemainTime/m_textRemainTime");
    m_btnWatchAd = FindChildComponent<Engine::Button>("m_rectContainer/m_btnWatchAd");
    m_goPassAdTips = BoxObj(*this, "m_rectContainer/m_btnWatchAd/m_goPassAdTips");
}

void HeroBoxUI::BindMemberProperty() {
    // The item in the layout is the template that RefreshReward hands to AdjustIconNum, so it must
    // not show as a reward itself.
    WidgetUtil::SetActive(m_itemReward.get(), false);
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
    if (m_btnOpen) m_btnOpen->onClick.AddListener([this] { OnClickOpenBtn(); });
    if (m_btnWatchAd) m_btnWatchAd->onClick.AddListener([this] { OnClickWatchAdBtn(); });
}

// The timer callback holds a raw this, so the timer must not outlive the window.
void HeroBoxUI::OnDestroy() { StopTimer(); }

// A null parameter closes the window before anything is registered. An event id of 0 means the
// opener does not use that refresh, so no listener is added for it.
void HeroBoxUI::InitUI(std::shared_ptr<HeroBoxUIParam> param) {
    if (!param) return Close();
    m_param = std::move(param);
    if (m_param->m_refreshAllEventId != 0) AddUIEvent(m_param->m_refreshAllEventId, [this] {
            ReGenShowData();
            RefreshAll();
        });
    if (m_param->m_refreshRewardEventId != 0) AddUIEvent(m_param->m_refreshRewardEventId, [this] {
            ReGenShowData();
            RefreshReward();
        });
    // Repaints the cached snapshot without calling the provider; the new balance is read from the
    // player data in RefreshBtnInfo.
    if (m_param->m_refreshCurrency != 0) AddUIEvent(m_param->m_refreshCurrency, [this](ResDef::CurrencyType, uint32_t, uint32_t) {
            RefreshReward();
            RefreshAll();
        });
    for (int32_t id : {m_param->m_refreshPrivilegeCard, m_param->m_refreshAdCfgChg})
        if (id != 0) AddUIEvent(id, [this] { RefreshPassAdTips(); });
    // The snapshot must come first, as RefreshAll closes the window when the cache is empty.
    ReGenShowData();
    RefreshAll();
}

// A provider that returns nothing empties the cache; RefreshAll answers that by closing, while
// RefreshReward leaves the old picture in place. Without a provider the cache stays as it was.
void HeroBoxUI::ReGenShowData() {
    if (m_param && m_param->m_getShowDataAction) m_cacheShowData = m_param->m_getShowDataAction();
}

void HeroBoxUI::RefreshAll() {
    if (!m_cacheShowData) {
        ShopUi::ShowTipText(kTextNoData);
        return Close();
    }
    RefreshReward();
    RefreshRemainTime();
}

void HeroBoxUI::RefreshReward() {
    if (!m_cacheShowData) return;
    ShopUi::SetSprite(m_imgBox.get(), m_cacheShowData->m_boxIcon);
    if (m_imgBox) m_imgBox->SetNativeSize();
    ShopUi::SetText(m_textTitle.get(), m_cacheShowData->m_boxName);
    const net::CSBootyAwardList* list = m_cacheShowData->m_awardList.get();
    if (list == nullptr) return;
    // The count is a separate field from the array, so it is held between 0 and the array size
    // before it limits the index.
    const int n = std::clamp<int>(list->AwardItemCnt, 0, static_cast<int>(list->AwardItem.size()));
    AdjustIconNum<RewardItem>(&m_rewardItems, n, m_rectContent.get(), m_itemReward.get());
    for (int i = 0; i < n && i < static_cast<int>(m_rewardItems.size()); ++i) {
        RewardItem* item = m_rewardItems[static_cast<size_t>(i)];
        if (item == nullptr) continue;
        const net::CSBootyAwardItem& award = list->AwardItem[static_cast<size_t>(i)];
        item->InitItem(&award, true, true, false);
        std::unique_ptr<BootyBaseShowData> show = BootyHelper::GetBaseShowData(award);
        // Without display data the item keeps what InitItem gave it; only the name styling is
        // skipped.
        if (!show || item->m_textName == nullptr) continue;
        item->m_textName->SetText(UICommonCfg::GetColorDesc(UICommonCfg::GetHeroBoxHeroNameColorByQuality(show->Quality), show->ItemName));
        if (item->m_textNameOutline) item->m_textNameOutline->SetEffectColor(UICommonCfg::ParseColor(UICommonCfg::GetQualityOutlineColorText(show->Quality)));
        item->SetCaiSeNameColor(show->Quality);
    }
}

void HeroBoxUI::RefreshRemainTime() {
    if (!m_cacheShowData) return;
    WidgetUtil::SetActive(m_goRemainTime.get(), false);
    // A left count of 0 and the default -1 both lead to the countdown, provided m_showCountDown is
    // set. With the flag off, the buttons show whatever the count.
    if (m_cacheShowData->m_showCountDown && m_cacheShowData->m_leftOpenCnt < 1) {
        WidgetUtil::SetActive(m_rectOpen.get(), false);
        WidgetUtil::SetActive(m_goFree.get(), false);
        WidgetUtil::SetActive(m_goTime.get(), true);
        WidgetUtil::SetActive(m_btnOpen.get(), true);
        WidgetUtil::SetActive(m_btnWatchAd.get(), false);
        SetBtnGray(true);
        // Signed: a reset time already passed gives the openable state at once.
        StartTimer(static_cast<int64_t>(m_cacheShowData->m_resetTime) - TimeUtil::GetServerSeconds());
        return;
    }
    WidgetUtil::SetActive(m_goTime.get(), false);
    RefreshBtnInfo();
}

void HeroBoxUI::RefreshBtnInfo() {
    if (!m_cacheShowData) return;
    // The advert is tested first and wins over the price: a box with cost 50 and m_showAdBtn set
    // shows the advert button alone.
    if (m_cacheShowData->m_showAdBtn) {
        WidgetUtil::SetActive(m_btnWatchAd.get(), true);
        WidgetUtil::SetActive(m_btnOpen.get(), false);
        WidgetUtil::SetActive(m_textTip.get(), false);
        return;
    }
    WidgetUtil::SetActive(m_btnOpen.get(), true);
    WidgetUtil::SetActive(m_btnWatchAd.get(), false);
    SetBtnGray(false);
    if (m_cacheShowData->m_currencyNum == 0) {
        WidgetUtil::SetActive(m_rectOpen.get(), false);
        WidgetUtil::SetActive(m_goFree.get(), true);
        WidgetUtil::SetActive(m_textTip.get(), true);
        ShopUi::SetText(m_textTip.get(), TextConfigMgr::Instance().GetText(kTextFree));
        return;
    }
    WidgetUtil::SetActive(m_rectOpen.get(), true);
    WidgetUtil::SetActive(m_goFree.get(), false);
    const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    // Without player data the balance reads as 0. A balance of 70 against a price of 50 shows as
    // "70/50"; a balance below the price does not grey the button, since the opener's action
    // decides.
    const uint32_t owned = player ? player->GetMoney(m_cacheShowData->m_currencyType) : 0;
    ShopUi::SetText(m_textCost.get(), TextConfigMgr::Instance().GetText(kTextCost, owned, m_cacheShowData->m_currencyNum));
    ShopUi::SetSprite(m_imgCost.get(), UICommonCfg::GetCurrencyIconName(m_cacheShowData->m_currencyType, false));
    // Comes after the text and icon are set, so that the layout uses their final sizes.
    ShopUi::RebuildLayout(m_rectOpen.get());
    WidgetUtil::SetActive(m_textTip.get(), false);
}

void HeroBoxUI::StartTimer(int64_t remaining) {
    WidgetUtil::SetActive(m_rectOpen.get(), false);
    WidgetUtil::SetActive(m_goFree.get(), false);
    WidgetUtil::SetActive(m_goTime.get(), true);
    m_recoverTime = static_cast<float>(remaining);
    if (remaining <= 0) return RefreshBtnInfo();
    ShopUi::SetText(m_textTime.get(), TimeText(remaining));
    // A refresh during a countdown keeps the running timer and just replaces m_recoverTime; a
    // second timer would take off two seconds per second.
    if (GameTimer::IsNull(m_gameTimer)) m_gameTimer = GameTimerMgr::Instance().CreateLoopTimer("HeroBoxUI", 1.0f, [this] { UpdateTime(); });
}

// Counts down locally, one per tick, without reading the server clock again. From 3 the label goes
// to 2 and then 1; the third tick reaches 0, paints the buttons and stops the timer.
void HeroBoxUI::UpdateTime() {
    m_recoverTime -= 1;
    if (m_recoverTime <= 0) {
        RefreshBtnInfo();
        return StopTimer();
    }
    ShopUi::SetText(m_textTime.get(), TimeText(static_cast<int64_t>(m_recoverTime)));
}

// May be called again with no timer running. Resetting the handle turns TimerRunning false and
// lets StartTimer create a new timer.
void HeroBoxUI::StopTimer() {
    if (!GameTimer::IsNull(m_gameTimer)) GameTimerMgr::Instance().DestroyTimer(m_gameTimer);
    m_gameTimer = {};
}

void HeroBoxUI::SetBtnGray(bool gray) { ShopUi::SetButtonGrey(m_btnOpen.get(), gray); }

// Reacts also while grey: the opener's action decides.
void HeroBoxUI::OnClickOpenBtn() {
    if (m_param && m_param->m_onClick) m_param->m_onClick();
}

void HeroBoxUI::OnClickWatchAdBtn() {
    if (m_param && m_param->m_onClickAd) m_param->m_onClickAd();
}

}  // namespace KyvGame
