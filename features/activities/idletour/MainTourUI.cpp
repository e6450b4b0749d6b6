/*
 * Runs the idle tour window: it shows the time and rewards gathered so far, walks a model past a
 * moving background, and sends the requests for collecting, quick tours and adverts. OnCreate
 * works out the time cap and the quick tour cost, then makes the first refresh, which starts a
 * one-second timer if the cap is not yet reached. The clicks change no counts or rewards here; the
 * display is read again from the data managers when a refresh event arrives. Timer, tween and
 * sound outlive a single call, so their handles are kept as members and released in OnDestroy.
 */
#include "features/activities/idletour/MainTourUI.h"

#include <algorithm>
#include <string>

#include "battle_client/session/LevelCfgMgr.h"
#include "config/mgr/ItemConfigMgr.h"
#include "config/mgr/ParamConfigMgr.h"
#include "config/schema/Chapter.h"
#include "config/schema/Item.h"
#include "config/schema/Param.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/services/UIUtil.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/TimeUtil.h"
#include "battle_client/audio/AudioMgr.h"
#include "battle_client/audio/AudioSys.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Tween.h"
#include "features/activities/idletour/TourDataMgr.h"
#include "features/shop/AdDataMgr.h"
#include "features/shop/ShopUtil.h"
#include "protocol/schema/Result.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "session/player/PrivilegeDataMgr.h"
#include "ui/common/BootyHelper.h"
#include "ui/common/RedNoteIcon.h"
#include "ui/common/RewardItem.h"
#include "ui/common/UIActorWidget.h"
#include "ui/common/UICommonCfg.h"
#include "ui/common/WidgetUtil.h"

namespace KyvGame {

namespace {

TourDataMgr& Tour() { return TourDataMgr::Instance(); }

Engine::SceneObject* TourObject(UIWindowBase& w, const std::string& path) { return ShopUi::ObjectOf(w.FindChild(path)); }

int32_t TourParam(ResDef::FuncIdDef id) { return ParamConfigMgr::Instance().GetIntParam(id); }

// The value is made signed so it can enter sums that may fall below zero, such as the buys left in
// OnClickTour.
int32_t TourPrivilegeVal(int32_t type) { return static_cast<int32_t>(PrivilegeDataMgr::Instance().GetPrivilegeUIntVal(type)); }

std::string TourElapsedText(int32_t seconds) {
    return TextConfigMgr::Instance().GetText(MainTourUI::kTextElapsed,
                                             TimeUtil::GetFormatTime(static_cast<double>(seconds), FormatTimeType::DayToHourMinSecType, ":"));
}

}  // namespace

// Nodes are found by their path in the prefab, so renaming or moving one there means changing its
// path here. Listeners are attached only to buttons that were found, and later code tests the
// references again.
void MainTourUI::ScriptGenerator() {
    m_imgBg1 = FindChildComponent<Engine::Image>("ScrollView/Viewport/Content/m_imgBg1");
    m_imgBg2 = FindChildComponent<Engine::Image>("ScrollView/Viewport/Content/m_imgBg2");
    m_tfModelNode = FindChild("m_tfModelNode");
    m_btnClose = FindChildComponent<Engine::Button>("Bg/m_btnClose");
    m_textGuajiMaxTime = FindChildComponent<Engine::Text>("Bg/m_textGuajiMaxTime");
    m_textTime = FindChildComponent<Engine::Text>("Content/m_textTime");
    m_goOne = TourObject(*this, "Content/m_goOne");
    m_imgIconOne = FindChildComponent<Engine::Image>("Content/m_goOne/m_imgIconOne");
    m_textOne = FindChildComponent<Engine::Text>("Content/m_goOne/m_textOne");
    m_goTwo = TourObject(*this, "Content/m_goTwo");
    m_imgIconTwo = FindChildComponent<Engine::Image>("Content/m_goTwo/m_imgIconTwo");
    m_textTwo = FindChildComponent<Engine::Text>("Content/m_goTwo/m_textTwo");
    m_goThree = TourObject(*this, "Content/m_goThree");
    m_imgIconThree = FindChildComponent<Engine::Image>("Content/m_goThree/m_imgIconThree");
    m_textThree = FindChildComponent<Engine::Text>("Content/m_goThree/m_textThree");
    m_scrollReward = TourObject(*this, "Content/m_scrollReward");
    m_rectItemRoot = FindChild("Content/m_scrollReward/Viewport/m_rectItemRoot");
    m_itemReward = TourObject(*this, "Content/m_scrollReward/Viewport/m_rectItemRoot/m_itemReward");
    m_goNoReward = TourObject(*this, "Content/m_goNoReward");
    m_rectBtn = FindChild("m_rectBtn");
    m_btnAd = FindChildComponent<Engine::Button>("m_rectBtn/m_btnAd");
    m_textAdTime = FindChildComponent<Engine::Text>("m_rectBtn/m_btnAd/m_textAdTime");
    m_btnTour = FindChildComponent<Engine::Button>("m_rectBtn/m_btnTour");
    m_textTour = FindChildComponent<Engine::Text>("m_rectBtn/m_btnTour/m_textTour");
    m_tfTourRedNode = FindChild("m_rectBtn/m_btnTour/m_tfTourRedNode");
    m_imgCostIcon = FindChildComponent<Engine::Image>("m_rectBtn/m_btnTour/m_imgCostIcon");
    m_textConsume = FindChildComponent<Engine::Text>("m_rectBtn/m_btnTour/m_imgCostIcon/m_textConsume");
    m_btnReceive = FindChildComponent<Engine::Button>("m_rectBtn/m_btnReceive");
    m_tfReceiveRedNode = FindChild("m_rectBtn/m_btnReceive/m_tfReceiveRedNode");
    m_btnInfo = FindChildComponent<Engine::Button>("BtnNode/m_btnInfo");
    m_btnCloseTip = FindChildComponent<Engine::Button>("m_btnCloseTip");
    m_goTip = TourObject(*this, "m_btnCloseTip/m_goTip");
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
    if (m_btnTour) m_btnTour->onClick.AddListener([this] { OnClickTour(); });
    if (m_btnReceive) m_btnReceive->onClick.AddListener([this] { OnClickReceive(); });
    if (m_btnAd) m_btnAd->onClick.AddListener([this] { OnClickAd(); });
    // The tip lies under its own close button in the hierarchy, so showing or hiding that button
    // does the same to the tip.
    if (m_btnInfo) m_btnInfo->onClick.AddListener([this] { if (m_btnCloseTip) WidgetUtil::SetActive(m_btnCloseTip->sceneObject(), true); });
    if (m_btnCloseTip) m_btnCloseTip->onClick.AddListener([this] { WidgetUtil::SetActive(m_btnCloseTip->sceneObject(), false); });
}

void MainTourUI::RegisterEvent() {
    // The events carry no data to the handlers; each refresh reads the current state from its data
    // manager, so repeated events do no harm to the display.
    AddUIEvent(ITourUI_Event::OnRefreshTourInfo(), [this] { RefreshTourInfo(); });
    AddUIEvent(IADLogic_Event::OnADDataChange(), [this] { RefreshAD(); });
}

void MainTourUI::OnCreate() {
    // This row is only the template from which RefreshTourInfo makes the reward icons, so it must
    // not show as a reward itself.
    WidgetUtil::SetActive(m_itemReward.get(), false);
    if (m_btnCloseTip) WidgetUtil::SetActive(m_btnCloseTip->sceneObject(), false);
    if (m_tfReceiveRedNode) m_receiveRedNote = CreateWidgetByType<RedNoteIcon>(m_tfReceiveRedNode.get(), true);
    if (m_receiveRedNote) m_receiveRedNote->Bind(RedNoteNotify::RedYouLi, RedNoteType::Note);
    const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    const uint32_t levelID = player ? player->GetMaxClearanceLevelID(1, 1) : 0;
    const ResDef::LevelBaseConfig* row = LevelCfgMgr::Instance().GetLevelBaseCfg(levelID);
    // Without a row for the highest cleared level, the rest of the set-up is skipped: no model,
    // cost, time cap, hourly yields or first refresh.
    if (row == nullptr) return;
    if (m_tfModelNode) m_modelWidget = CreateWidgetByType<UIActorWidget>(m_tfModelNode.get(), true);
    if (m_modelWidget) {
        // The callback is set before the model is requested, so a model that is ready at once
        // still gets its animation.
        m_modelWidget->SetModelCreateCallBack([this] { SetModelAnim(); });
        m_modelWidget->UpdateModel(UIActorModelType::None, kModelId, true);
    }
    m_quickTourTiLi = row->TourCostStma;
    // The cap is in seconds and is built in two steps: the parameter here, the privilege bonus
    // below. Both must be in place before RefreshTourInfo compares the elapsed time with it. For
    // example, 36000 plus a bonus of 7200 is 43200, shown as 12 hours.
    m_timeMax = TourParam(ResDef::FuncIdDef::GuaJiMaxTime);
    ShopUi::SetText(m_textConsume.get(), "x" + std::to_string(m_quickTourTiLi));
    RefreshQuickTourCnt();
    m_timeMax += TourPrivilegeVal(kPrivilegeHangTime);
    ShopUi::SetText(m_textGuajiMaxTime.get(), TextConfigMgr::Instance().GetText(kTextMaxTime, static_cast<float>(m_timeMax) / 3600.0f));
    struct Yield {
        Engine::SceneObject* go;
        Engine::Image* icon;
        Engine::Text* text;
        ResDef::CurrencyType currency;
        ResDef::BootyItemType booty;
    };
    // Each row ties one set of widgets to two keys: the currency type gives the icon, the booty
    // type gives the hourly rate. A new yield needs both.
    const Yield yields[] = {
        {m_goOne.get(), m_imgIconOne.get(), m_textOne.get(), ResDef::CurrencyType::CURRENCY_EXP, ResDef::BootyItemType::BOOTY_ITEM_TYPE_EXP},
        {m_goTwo.get(), m_imgIconTwo.get(), m_textTwo.get(), ResDef::CurrencyType::CURRENCY_GOLD, ResDef::BootyItemType::BOOTY_ITEM_TYPE_GOLD},
        {m_goThree.get(), m_imgIconThree.get(), m_textThree.get(), ResDef::CurrencyType::CURRENCY_HERO_EXP,
         ResDef::BootyItemType::BOOTY_ITEM_TYPE_HERO_EXP},
    };
    for (const Yield& y : yields) {
        const ResDef::CurrencyTypeConfig* currency = ItemConfigMgr::Instance().GetCurrencyTypeCfg(static_cast<int32_t>(y.currency));
        // A currency missing from the configuration hides its whole row, so no empty icon or stale
        // rate is left on screen.
        WidgetUtil::SetActive(y.go, currency != nullptr);
        if (currency == nullptr) continue;
        ShopUi::SetSprite(y.icon, currency->Icon);
        // A negative rate is raised to 0 before the unsigned cast; -1 would otherwise turn into a
        // number of twenty digits.
        const int32_t perHour = Tour().GetBaseTourBootyValueByAwardItemType(static_cast<int32_t>(y.booty));
        ShopUi::SetText(y.text, "+" + TextConfigMgr::Instance().Numdispose(static_cast<uint64_t>(std::max(0, perHour)), "{0:0.00}") + "/时");
    }
    if (const ResDef::CurrencyTypeConfig* stma = ItemConfigMgr::Instance().GetCurrencyTypeCfg(static_cast<int32_t>(ResDef::CurrencyType::CURRENCY_STMA)))
        ShopUi::SetSprite(m_imgCostIcon.get(), stma->Icon);
    RefreshTourInfo();
    RefreshAD();
    // Moving the pictures needs a RectTransform. If either cast gives null, OnUpdate starts no
    // pass and the background stays still.
    m_bg1 = m_imgBg1 ? dynamic_cast<Engine::RectTransform*>(m_imgBg1->transform()) : nullptr;
    m_bg2 = m_imgBg2 ? dynamic_cast<Engine::RectTransform*>(m_imgBg2->transform()) : nullptr;
    if (m_bg2) m_bg2Start = m_bg2->anchoredPosition();
}

// Keeps the background looping by starting a new pass whenever none is running. While a pass runs,
// this returns early, so passes do not overlap.
void MainTourUI::OnUpdate() {
    // Once the walk is over, the pass is cut short and the pictures stay where they are.
    if (!Walking()) {
        StopBgPass();
        return;
    }
    if (m_bgPassRunning || m_bg1 == nullptr || m_bg2 == nullptr) return;
    StopBgPass();
    m_bgPassRunning = true;
    // The tween runs t from 0 to 1 and calls back into this window, so its id is kept for
    // StopBgPass to kill it before the window goes.
    m_bgTween = Engine::Tweens::Float(nullptr, 0.0f, 1.0f, kBgPassSeconds, [this](float t) { MoveBackground(t); }).id();
    // Clearing the flag lets the next OnUpdate start the following pass, which is what makes the
    // loop.
    Engine::TweenHandle(m_bgTween).OnComplete([this] {
        m_bgPassRunning = false;
        m_bgTween = 0;
    });
}

// At t = 0 the first picture is at 0 and the second one width to the right; at t = 1 the first has
// left and the second stands at 0. With widths of 1000, t = 0.25 gives -250 and 750. Equal widths
// keep the two edge to edge, and the next pass starts again from t = 0.
void MainTourUI::MoveBackground(float t) {
    if (m_bg1 == nullptr || m_bg2 == nullptr) return;
    const float w1 = m_bg1->rect().width;
    const float w2 = m_bg2->rect().width;
    m_bg1->SetAnchoredPosition({-w1 * t, 0});
    m_bg2->SetAnchoredPosition({w2 - w2 * t, 0});
}

// An id of 0 means no tween, so this may be called with no pass running. It resets the state but
// does not move the pictures.
void MainTourUI::StopBgPass() {
    if (m_bgTween != 0) Engine::Tweens::Kill(m_bgTween);
    m_bgTween = 0;
    m_bgPassRunning = false;
}

// Called both when the model has been created and on each tour refresh, because the model may
// arrive after the first refresh has already set the state.
void MainTourUI::SetModelAnim() {
    if (m_modelWidget == nullptr) return;
    m_modelAnim = Walking() ? "walk" : "idle";
    m_modelWidget->UpdateDisplaySkeletonAnim(m_modelAnim, true, true);
}

// The handle goes back to 0 so the same clip is not stopped twice.
void MainTourUI::StopSound() {
    if (m_soundHandle != 0) AudioSys::GameMgr().StopAudioClip(m_soundHandle);
    m_soundHandle = 0;
}

// The handle of any earlier sound is overwritten, so a caller has to run StopSound first, as
// RefreshTourInfo does.
void MainTourUI::PlaySound(int32_t soundId) {
    m_soundId = soundId;
    m_soundHandle = AudioSys::GameMgr().PlayUISoundEffect(soundId);
}

// The timer and the tween both call into this window, so they are ended before it goes away.
void MainTourUI::OnDestroy() {
    GameTimerMgr::Instance().DestroyTimer(m_tourTimer);
    StopBgPass();
    if (auto* ev = GameEvent::Get<ITourUI>()) ev->OnMainTourUIClose();
    StopSound();
}

void MainTourUI::ShowElapsed() { ShopUi::SetText(m_textTime.get(), TourElapsedText(m_time)); }

void MainTourUI::RefreshTourInfo() {
    const net::CSBootyAwardList* awards = Tour().GetHangTourAwardInfo();
    // With no award information there is no time or reward to show, but the quick tour count does
    // not depend on it and is still brought up to date.
    if (awards == nullptr) return RefreshQuickTourCnt();
    // The subtraction is done in 64 bits and then clamped: a start time ahead of the server clock
    // gives 0 instead of a negative time.
    const int64_t elapsed = int64_t{TimeUtil::GetServerSeconds()} - Tour().TourStarTimestamp();
    m_time = static_cast<int32_t>(std::clamp<int64_t>(elapsed, 0, INT32_MAX));
    StopSound();
    // The walking sound belongs to the refresh that creates the timer; later refreshes, and one
    // already at the cap, play the refresh sound. With a cap of 43200 and 50000 seconds elapsed,
    // no timer is made and 43200 is shown. A later refresh below the cap can still create it.
    if (GameTimer::IsNull(m_tourTimer) && m_time < m_timeMax) {
        m_tourTimer = GameTimerMgr::Instance().CreateLoopTimer("TourUiTime", 1.0f, [this] { Tick(); });
        PlaySound(kSoundWalkStart);
    } else {
        PlaySound(kSoundRefresh);
    }
    m_time = std::min(m_time, m_timeMax);
    ShowElapsed();
    // The count is held within the fixed size of the award array, so neither a negative nor an
    // oversized number can lead the loop outside it.
    const int count = std::clamp<int32_t>(awards->AwardItemCnt, 0, static_cast<int32_t>(awards->AwardItem.size()));
    AdjustIconNum<RewardItem>(&m_rewards, count, m_rectItemRoot.get(), m_itemReward.get());
    // The loop is also bounded by the icons that really exist, in case fewer were made than asked
    // for.
    for (int i = 0; i < count && i < static_cast<int>(m_rewards.size()); ++i)
        if (m_rewards[static_cast<size_t>(i)]) m_rewards[static_cast<size_t>(i)]->InitItem(&awards->AwardItem[static_cast<size_t>(i)], true);
    SetModelAnim();
    WidgetUtil::SetActive(m_tfTourRedNode.get(), Tour().IsShowFastTourRedDot());
    WidgetUtil::SetActive(m_tfReceiveRedNode.get(), count > 0);
    WidgetUtil::SetActive(m_goNoReward.get(), count == 0);
    RefreshQuickTourCnt();
}

// The timer keeps running at the cap and simply does nothing. When a refresh brings the time back
// down, for instance with a new start time, counting goes on without another timer.
void MainTourUI::Tick() {
    if (m_time >= m_timeMax) return;
    ++m_time;
    ShowElapsed();
}

// With a daily maximum of 3, 1 used and 2 extra, 2 are left and 4 are shown, so the label may read
// 4/3. Overuse counts as 0 left, and a negative extra is left out of the shown number.
MainTourUI::QuickCount MainTourUI::CountQuickTours(int32_t dailyMax, int32_t used, int32_t extra) {
    QuickCount c;
    c.max = dailyMax;
    const int32_t left = std::max(0, dailyMax - used);
    c.shown = extra >= 0 ? left + extra : left;
    // Widening the first operand makes the whole sum 64-bit, so large counts cannot overflow.
    c.canQuickTour = int64_t{dailyMax} + extra - used > 0;
    return c;
}

void MainTourUI::RefreshQuickTourCnt() {
    const QuickCount c = CountQuickTours(TourParam(ResDef::FuncIdDef::GuaJiQuickDailyMaxCnt) + TourPrivilegeVal(kPrivilegeQuickCount), Tour().QuickTourCnt(),
                                         Tour().ExternQuickTourCnt());
    ShopUi::SetText(m_textTour.get(), TextConfigMgr::Instance().GetText(kTextQuickCount) + std::to_string(c.shown) + "/" + std::to_string(c.max));
    // OnClickTour relies on this stored result, so the greyed button and the click follow the same
    // count.
    m_isCanQuickTour = c.canQuickTour;
    ShopUi::SetButtonGrey(m_btnTour.get(), !m_isCanQuickTour);
    if (m_textTour) WukGame::DUIUitl::SetWukOutlineColor(m_textTour->transform(), UICommonCfg::ParseColor(m_isCanQuickTour ? "135E48" : "45474B"));
}

void MainTourUI::RefreshAD() {
    AdDataMgr& ads = AdDataMgr::Instance();
    // Showing and greying are separate: the button can be visible and grey when adverts are
    // offered but none are left to watch.
    if (m_btnAd) WidgetUtil::SetActive(m_btnAd->sceneObject(), ads.CanShowAd(kAdQuickTour));
    const int32_t left = ads.GetAdCanWatchNum(kAdQuickTour);
    ShopUi::SetButtonGrey(m_btnAd.get(), left < 1);
    ShopUi::SetText(m_textAdTime.get(), "剩余:" + std::to_string(left));
}

// The checks run from the cheapest refusal to the last resort: no quick tour left, then enough
// CURRENCY_STMA to send the request, then an offer to buy more, then a tip.
void MainTourUI::OnClickTour() {
    if (!m_isCanQuickTour) return ShopUi::ShowTipText(kTextNoQuick);
    const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    if (player == nullptr) return;
    // The cost is raised to at least 0 before the unsigned comparison; -1 would become 4294967295,
    // which no balance could meet.
    if (player->GetMoney(static_cast<int32_t>(ResDef::CurrencyType::CURRENCY_STMA)) >= static_cast<uint32_t>(std::max(0, m_quickTourTiLi)))
        return TourNetMgr::Instance().DrawQuickTourBootyReq();
    // Privilege and parameter add up to the daily limit. With 1 + 2 allowed and 2 bought, one is
    // left and the buy window opens; after the third the player gets only the tip.
    const int32_t buysLeft = TourPrivilegeVal(kPrivilegeStmaBuy) + TourParam(ResDef::FuncIdDef::DailyBuyStmaNum) - player->DailyBuyStmaCount;
    if (buysLeft > 0) {
        if (auto* ev = GameEvent::Get<IShopUI>()) ev->ShowBuyPowerUI();
        return;
    }
    ShopUi::ShowTipText(kTextNoStamina);
}

void MainTourUI::OnClickReceive() {
    // The test looks at the icons on screen, so an icon that exists but is hidden does not count
    // as a reward to collect.
    const bool shown = std::any_of(m_rewards.begin(), m_rewards.end(), [](RewardItem* r) { return r && WidgetUtil::Shown(r->gameObject()); });
    if (!shown) return ShopUi::ShowTipText(kTextNothingToDraw);
    TourNetMgr::Instance().DrawHangTourBootyReq();
}

void MainTourUI::OnClickAd() {
    AdDataMgr& ads = AdDataMgr::Instance();
    // The count is read afresh at the click, because it may have changed since RefreshAD last set
    // the button.
    if (ads.GetAdCanWatchNum(kAdQuickTour) < 1) return ShopUi::ShowTipText(kTextNoAdvert);
    ads.ShowAd(kAdQuickTour, R"({"Extra":"3"})", false);
}

}  // namespace KyvGame
