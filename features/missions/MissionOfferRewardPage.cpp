/*
 * Draws the missions on offer and their refresh button, and turns clicks into requests through
 * MissionNetMgr. Mission data is read from MissionDataMgr: one UI event announces the config,
 * another the player's data, and the list is built only once both are there. The page keeps the
 * order as mission ids and gives a card its config entry first, which sets the card's id, then a
 * state pass that looks the mission up by that id. Clicks change no mission state here; the cards
 * follow at the next data event. A running mission's card counts down by its own one-second timer
 * and rereads the state at zero.
 */
#include "features/missions/MissionOfferRewardPage.h"

#include <algorithm>
#include <memory>
#include <string>

#include "config/mgr/BootyConfigMgr.h"
#include "config/mgr/MissionAchieveConfigMgr.h"
#include "config/schema/Booty.h"
#include "config/schema/Mission.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/TimeUtil.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "features/missions/MissionAchieveUI.h"
#include "features/missions/MissionDataMgr.h"
#include "features/missions/MissionNetMgr.h"
#include "features/missions/MissionOfferRewardSelectHeroUI.h"
#include "protocol/schema/MailMission.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"
#include "ui/common/ButtonConfirmUIMgr.h"
#include "ui/common/RedNoteIcon.h"
#include "ui/common/RewardItem.h"
#include "ui/common/UICommonCfg.h"
#include "ui/framework/UIManager.h"

namespace KyvGame {

namespace {

constexpr int32_t kTextDuration = 20760001;
constexpr int32_t kTextConfirmTitle = 20010029;
constexpr int32_t kTextRefreshAsk = 21042587;
constexpr int32_t kTextCancel = 20010002;
constexpr int32_t kTextConfirm = 20010001;
constexpr int32_t kTextSkipLabel = 20010063;
constexpr int32_t kRedPointEffect = 4;

// The FormatArg entries are built over views into args, not over copies made here. The strings of
// the braced list live until the caller's full expression ends, so the views hold while G::R
// formats.
std::string OfferText(int32_t id, std::initializer_list<std::string> args) {
    std::vector<FormatArg> list;
    for (const std::string& a : args) list.emplace_back(std::string_view(a));
    return G::R(id, std::span<const FormatArg>(list));
}

}  // namespace

// ---- item

void MissionOfferRewardItem::ScriptGenerator() {
    m_dimgQualityBg = FindChildComponent<WukGame::WukImage>("ImageBg/m_dimgQualityBg");
    m_imgQuality = FindChildComponent<Engine::Image>("ImageBg/m_dimgQualityBg/m_imgQuality");
    m_textTaskDesc = FindChildComponent<Engine::Text>("ImageBg/m_textTaskDesc");
    m_textTaskName = FindChildComponent<Engine::Text>("ImageBg/m_textTaskName");
    m_tfProcessBar = FindChild("ImageBg/m_tfProcessBar");
    m_sliderProcess = FindChildComponent<Engine::Slider>("ImageBg/m_tfProcessBar/m_sliderProcess");
    m_textProgress = FindChildComponent<Engine::Text>("ImageBg/m_tfProcessBar/m_textProgress");
    m_textProcessDone = FindChildComponent<Engine::Text>("ImageBg/m_tfProcessBar/m_textProcessDone");
    m_textTime = FindChildComponent<Engine::Text>("ImageBg/m_textTime");
    m_btnDispatch = FindChildComponent<Engine::Button>("ImageBg/Btn/m_btnDispatch");
    m_btnGetReward = FindChildComponent<Engine::Button>("ImageBg/Btn/m_btnGetReward");
    m_tfRedNote = FindChild("ImageBg/Btn/m_btnGetReward/m_tfRedNote");
    m_btnDispatching = FindChildComponent<Engine::Button>("ImageBg/Btn/m_btnDispatching");
    m_btnGotReward = FindChildComponent<Engine::Button>("ImageBg/Btn/m_btnGotReward");
    m_tfContent = FindChild("ImageBg/m_tfContent");
}

// Puts the card in a neutral look until ShowState runs. m_textTaskName stays hidden from here on,
// since no method of the card shows it again; the visible name is the one RefreshConfig writes
// into m_textTaskDesc.
void MissionOfferRewardItem::BindMemberProperty() {
    MissionSetActive(m_textTaskName.get(), false);
    MissionSetActive(m_textProcessDone.get(), false);
    MissionSetActive(m_textProgress.get(), false);
    MissionSetActive(m_tfProcessBar.get(), false);
    MissionSetActive(FindChild("ImageBg/m_tfContent/m_itemReward"), false);
    if (m_btnDispatch) m_btnDispatch->onClick.AddListener([this] { OnClickDispatchBtn(); });
    if (m_btnGetReward) m_btnGetReward->onClick.AddListener([this] { OnClickGetRewardBtn(); });
}

// Fills what depends only on the mission and not on its progress. It must run before RefreshData,
// because m_missionId is set here and ShowState finds nothing to draw without it. A null entry
// leaves the card as it was.
void MissionOfferRewardItem::RefreshConfig(const net::CSRewardMissionConfigEntry* config) {
    if (config == nullptr) return;
    m_missionId = config->MissionID;
    const std::string name(config->MissionName);
    MissionSetText(m_textTaskDesc.get(), name);
    MissionSetText(m_textTaskName.get(), name);
    UICommonCfg::SetSprite(m_imgQuality.get(), UICommonCfg::GetMissionOfferRewardQualityIcon(config->MissionQuality));
    UICommonCfg::SetSprite(m_dimgQualityBg.get(), UICommonCfg::GetMissionOfferRewardQualityBg(config->MissionQuality));
    MissionSetText(m_textTime.get(), OfferText(kTextDuration, {TimeUtil::GetFormatTime(config->RequiredTime, FormatTimeType::HourType, "")}));
    MissionSetActive(m_textTime.get(), true);
    // Only the first booty of the mission is shown, with one reward icon for each of its rows.
    const auto rows = BootyConfigMgr::Instance().GetBootyConfigByBootyID(static_cast<int32_t>(config->BootyIdList[0]));
    if (!rows) return;
    AdjustIconNum<RewardItem>(&m_rewardItemList, static_cast<int>(rows->size()), m_tfContent.get());
    for (size_t i = 0; i < rows->size() && i < m_rewardItemList.size(); ++i) m_rewardItemList[i]->InitItem((*rows)[i], true, true);
}

void MissionOfferRewardItem::RefreshData() {
    // A second pass only when the clock turned to the mission's end between the state and the countdown.
    if (ShowState()) ShowState();
}

// The state is asked anew from MissionDataMgr on each call and nothing of it is cached, so calling
// this again at any time is enough to correct the card.
bool MissionOfferRewardItem::ShowState() {
    const MissionDataMgr& data = MissionDataMgr::Instance();
    const net::CSRewardMissionConfigEntry* config = data.GetConfigByMissionID(m_missionId);
    if (config == nullptr) return false;
    const bool canGet = data.CheckRewardMissionCanGet(m_missionId);
    const bool going = data.CheckRewardMissionIsGoing(m_missionId);
    MissionSetActive(m_btnGetReward.get(), canGet);
    MissionSetActive(m_btnDispatching.get(), going);
    MissionSetActive(m_btnDispatch.get(), data.CheckRewardMissionCanSend(m_missionId));
    MissionSetActive(m_btnGotReward.get(), data.CheckRewardMissionGotReward(m_missionId));
    MissionSetActive(m_textProcessDone.get(), canGet);
    MissionSetActive(m_textProgress.get(), going);
    // A running mission and a finished, unclaimed one both show the bar, with the countdown or the
    // done text on it. The plain duration text takes its place in the other states.
    MissionSetActive(m_tfProcessBar.get(), canGet || going);
    MissionSetActive(m_textTime.get(), !canGet && !going);
    // The icon is made the first time a reward can be claimed. From then on it gets both true and
    // false, so it also goes dark after the claim.
    if (m_redNoteIcon == nullptr && m_tfRedNote && canGet) m_redNoteIcon = CreateWidgetByType<RedNoteIcon>(m_tfRedNote.get());
    if (m_redNoteIcon) m_redNoteIcon->ShowRedNode(canGet);
    // Outside the running state no countdown may stay alive, or its ticks would go on writing the
    // progress text.
    if (!going) {
        StopTimer();
        return false;
    }
    const net::CSRewardMissionEntry* entry = data.GetRewardMissionEntry(m_missionId);
    const ResDef::RewardMissionConfig* row = MissionAchieveConfigMgr::Instance().GetRewardMissionCfg(m_missionId);
    if (entry == nullptr || row == nullptr) return false;
    // Running is judged by the design table's duration, so the countdown counts that one down: the
    // server's entry may name another, and the two would disagree on when the mission ends.
    m_maxTime = static_cast<float>(row->RequiredTime);
    // With a RequiredTime of 3600, a StartTime of 1000 and a server clock of 2800, 1800 seconds
    // remain. The sum is done in 64 bits before the clock is taken off.
    const int64_t remain = static_cast<int64_t>(row->RequiredTime) + entry->StartTime - TimeUtil::GetServerSeconds();
    if (remain <= 0) {
        StopTimer();
        return true;
    }
    StartTimer(remain);
    return false;
}

void MissionOfferRewardItem::ShowCountdown() {
    // The bar shows the elapsed share: 900 seconds left of 3600 gives 1 - 0.25 = 0.75. A zero
    // duration counts as full, which avoids the division, and the clamp holds the bar in range
    // when the time left exceeds the duration.
    const float fraction = m_maxTime > 0 ? std::clamp(1 - m_recoverTime / m_maxTime, 0.0f, 1.0f) : 1.0f;
    if (m_sliderProcess) m_sliderProcess->SetValue(fraction);
    MissionSetText(m_textProgress.get(), TimeUtil::GetFormatTime(m_recoverTime, FormatTimeType::HourMinSecType, " : "));
}

// Sets the remaining seconds and draws them at once, so the text is right before the first tick
// comes.
void MissionOfferRewardItem::StartTimer(int64_t remainTime) {
    m_recoverTime = static_cast<float>(remainTime);
    if (m_recoverTime <= 0) {
        RefreshData();
        return;
    }
    ShowCountdown();
    // A timer that already runs is kept and simply goes on from the new m_recoverTime. Creating a
    // second one would take two seconds off per second and lose the first handle.
    if (GameTimer::IsNull(m_gameTimer)) m_gameTimer = GameTimerMgr::Instance().CreateLoopTimer(kTimerName, 1.0f, [this] { UpdateTime(); });
}

void MissionOfferRewardItem::StopTimer() {
    if (!GameTimer::IsNull(m_gameTimer)) GameTimerMgr::Instance().DestroyTimer(m_gameTimer);
    m_gameTimer = {};
}

void MissionOfferRewardItem::UpdateTime() {
    // Counts locally between data events; each event restarts it from the server clock.
    m_recoverTime -= 1;
    // The timer is dropped before the state is read again, because StartTimer creates one only
    // when the handle is null. If the mission still has time left by the server clock, RefreshData
    // starts a fresh countdown.
    if (m_recoverTime <= 0) {
        StopTimer();
        RefreshData();
        return;
    }
    ShowCountdown();
}

void MissionOfferRewardItem::OnClickGetRewardBtn() {
    if (MissionDataMgr::Instance().GetConfigByMissionID(m_missionId) == nullptr) return;
    // The first claimable mission of the design table goes, with the one-key flag: every claim button claims all.
    for (const auto& row : MissionAchieveConfigMgr::Instance().GetMissionOfferRewardCfgList()) {
        // Walks the design table and not the page's list, so the mission sent may be another than
        // this card's. If none is claimable, no request goes out.
        if (row && MissionDataMgr::Instance().CheckRewardMissionCanGet(row->MissionID)) {
            MissionNetMgr::Instance().FinishRewardMissionReq(row->MissionID, true);
            return;
        }
    }
}

void MissionOfferRewardItem::OnClickDispatchBtn() {
    // The window opens asynchronously, so the callback takes the id by value and not the card,
    // which may be gone or show another mission by then. The config entry is also looked up only
    // when the window is there.
    const uint32_t id = m_missionId;
    if (UIManager* mgr = UISys::Mgr())
        mgr->ShowWindowAsync<MissionOfferRewardSelectHeroUI>(
            [id](MissionOfferRewardSelectHeroUI* w) {
                if (w) w->RefreshConfig(MissionDataMgr::Instance().GetConfigByMissionID(id));
            },
            false, true);
}

// ---- page

void MissionOfferRewardPage::ScriptGenerator() {
    m_scrollTaskRect = FindChild("m_scrollTaskRect");
    m_tfContent = FindChild("m_scrollTaskRect/Viewport/m_tfContent");
    m_itemTask = MissionObjectOf(FindChild("m_scrollTaskRect/Viewport/m_tfContent/m_itemTask"));
    m_btnRefresh = FindChildComponent<Engine::Button>("m_btnRefresh");
    m_imgCost = FindChildComponent<Engine::Image>("m_btnRefresh/CostInfo/m_imgCost");
    m_textCost = FindChildComponent<Engine::Text>("m_btnRefresh/CostInfo/m_textCost");
    m_tfRefreshRedPoint = FindChild("m_btnRefresh/m_tfRefreshRedPoint");
    m_textRefreshCount = FindChildComponent<Engine::Text>("m_btnRefresh/m_textRefreshCount");
}

void MissionOfferRewardPage::BindMemberProperty() {
    if (m_btnRefresh) m_btnRefresh->onClick.AddListener([this] { OnClickRefreshBtn(); });
}

// The two events may come in either order and more than once; RefreshConfig and RefreshData each
// check that their part has really arrived.
void MissionOfferRewardPage::RegisterEvent() {
    AddUIEvent(IMissionUI_Event::UpdateOfferRewardConfig(), this, &MissionOfferRewardPage::RefreshConfig);
    AddUIEvent(IMissionUI_Event::UpdateOfferRewardData(), this, &MissionOfferRewardPage::RefreshData);
}

void MissionOfferRewardPage::OnCreate() {
    auto* grid = ComponentOf<Engine::GridLayoutGroup>(m_tfContent);
    auto* scroll = m_scrollTaskRect ? dynamic_cast<Engine::RectTransform*>(m_scrollTaskRect.get()) : nullptr;
    // Two columns have to fit the scroll width. With a width of 1000 and a spacing of 20 a cell
    // gets 980 * 0.5 - 6 = 484, so both cells and the gap take 988 and leave 12 spare.
    if (grid != nullptr && scroll != nullptr) grid->cellSize.x = (scroll->rect().width - grid->spacing.x) * 0.5f - 6;
    if (m_itemTask) m_itemTask->SetActive(false);
    // The data may have come before the page was opened, in which case no event follows, so both
    // parts are pulled by hand. With both present, the first call only marks the config and the
    // second builds the list.
    RefreshConfig();
    RefreshData();
}

void MissionOfferRewardPage::RefreshConfig() {
    if (MissionDataMgr::Instance().OfferRewardConfig() == nullptr) return;
    m_hasConfig = true;
    // Builds the list only if an earlier attempt had to wait for the config. Otherwise the list is
    // left to RefreshData.
    if (m_configDelay) {
        RefreshMissionList();
        m_configDelay = false;
    }
}

void MissionOfferRewardPage::RefreshData() {
    if (MissionDataMgr::Instance().OfferRewardData() == nullptr) return;
    m_hasData = true;
    RefreshMissionList();
    RefreshCostInfo();
    CheckRedPoint();
}

void MissionOfferRewardPage::RefreshMissionList() {
    const MissionDataMgr& data = MissionDataMgr::Instance();
    // Remembers that a build was asked for too early; RefreshConfig makes up for it when the
    // config comes.
    if (!m_hasData || !m_hasConfig || data.OfferRewardConfig() == nullptr || data.OfferRewardData() == nullptr) {
        m_configDelay = true;
        return;
    }
    // The flag is cleared during the rebuild, so its old value is kept for the loop below. The
    // order is worked out only at first and after a refresh request; in between, cards keep their
    // places when a mission changes state.
    const bool rebuilt = m_needRebuildList;
    if (m_needRebuildList) {
        std::vector<const net::CSRewardMissionConfigEntry*> list;
        // An offered mission without a config entry gets no card, as there would be nothing to
        // draw on it.
        for (const net::CSRewardMissionEntry& m : data.OfferList())
            if (const auto* cfg = data.GetConfigByMissionID(m.MissionID)) list.push_back(cfg);
        data.SortOfferReward(list);
        m_misssonConfigList.clear();
        for (const auto* cfg : list) m_misssonConfigList.push_back(cfg->MissionID);
        m_needRebuildList = false;
    }
    AdjustIconNum<MissionOfferRewardItem>(&m_offerItemList, static_cast<int>(m_misssonConfigList.size()), m_tfContent.get(), m_itemTask.get());
    for (size_t i = 0; i < m_offerItemList.size() && i < m_misssonConfigList.size(); ++i) {
        // Names, icons and rewards are redrawn only when ids may have moved between cards. The
        // config goes first because the state pass works from the id it sets.
        if (rebuilt) m_offerItemList[i]->RefreshConfig(data.GetConfigByMissionID(m_misssonConfigList[i]));
        m_offerItemList[i]->RefreshData();
    }
}

// Writes the price and its currency icon and also returns the price, so the amount asked for in
// the confirm dialog is the amount on the button. Without a config the result is 0 and the labels
// stay as they are.
int64_t MissionOfferRewardPage::RefreshTextCost() {
    const auto* config = MissionDataMgr::Instance().OfferRewardConfig();
    if (config == nullptr) return 0;
    // The price grows with the number of missions that can be replaced: a rate of 50 and 3
    // missions cost 150. One factor is widened first so the product is computed in 64 bits.
    const int64_t cost = static_cast<int64_t>(config->MissionRefreshPriceRate) * MissionDataMgr::Instance().GetCanRefreshTaskNum();
    MissionSetText(m_textCost.get(), std::to_string(cost));
    UICommonCfg::SetSprite(m_imgCost.get(), UICommonCfg::GetCurrencyIconName(static_cast<int32_t>(config->MissionRefreshMoneyType), false));
    return cost;
}

void MissionOfferRewardPage::RefreshCostInfo() {
    const MissionDataMgr& data = MissionDataMgr::Instance();
    const auto* offer = data.OfferRewardData();
    if (offer == nullptr) return;
    const auto* config = data.OfferRewardConfig();
    if (config == nullptr) {
        MissionSetActive(m_imgCost.get(), false);
        MissionSetActive(m_textCost.get(), false);
        return;
    }
    if (data.IsOfferRewardCanFreeRefresh()) {
        MissionSetActive(m_imgCost.get(), false);
        MissionSetText(m_textCost.get(), TextConfigMgr::Instance().GetText(kTextFree));
        MissionSetActive(m_textCost.get(), true);
    } else {
        // A price of 0 hides both icon and number instead of showing a zero.
        const bool shown = RefreshTextCost() >= 1;
        MissionSetActive(m_imgCost.get(), shown);
        MissionSetActive(m_textCost.get(), shown);
    }
    // The arguments are the refreshes left and the maximum: with a maximum of 5 and 2 used they
    // are 3 and 5.
    MissionSetText(m_textRefreshCount.get(), OfferText(kTextRefreshCount, {std::to_string(config->RefreshTimesMax - offer->RefreshCnt),
                                                                          std::to_string(config->RefreshTimesMax)}));
}

void MissionOfferRewardPage::CheckRedPoint() {
    const bool show = MissionDataMgr::Instance().CheckOfferRewardFreeRefreshRedPoint();
    // The effect is made when the red point is first needed and kept afterwards; later changes
    // only switch its parent node on or off.
    if (show && !m_effRefreshRedPoint && m_tfRefreshRedPoint) m_effRefreshRedPoint = CreateUIEffect(kRedPointEffect, m_tfRefreshRedPoint.get(), nullptr);
    MissionSetActive(m_tfRefreshRedPoint.get(), show);
}

void MissionOfferRewardPage::OnClickRefreshBtn() {
    MissionDataMgr& data = MissionDataMgr::Instance();
    // The checks go from cheapest to most binding: nothing to replace gives a tip, a free refresh
    // goes out at once, and only a paid one asks the player first.
    if (data.GetCanRefreshTaskNum() < 1) {
        const auto* config = data.OfferRewardConfig();
        if (UIManager* mgr = UISys::Mgr()) mgr->ShowTipMsg(OfferText(kTextNothingToRefresh, {std::to_string(config ? config->MissionNumMax : 0)}));
        return;
    }
    if (data.IsOfferRewardCanFreeRefresh()) {
        // Must be set before the answer can arrive, so that the next data event sorts the new
        // missions instead of keeping the old ids.
        m_needRebuildList = true;
        MissionNetMgr::Instance().RefreshRewardMissionReq();
        return;
    }
    PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    const auto* config = data.OfferRewardConfig();
    if (player == nullptr || config == nullptr || data.OfferRewardData() == nullptr) return;
    const int64_t cost = RefreshTextCost();
    const int64_t n = data.GetCanRefreshTaskNum();
    const int32_t money = static_cast<int32_t>(config->MissionRefreshMoneyType);
    auto param = std::make_shared<ButtonTipTitleConfirmUIParam>();
    TextConfigMgr& texts = TextConfigMgr::Instance();
    param->m_title = texts.GetText(kTextConfirmTitle);
    param->m_content = OfferText(kTextRefreshAsk, {std::to_string(cost), UICommonCfg::GetCurrencyIconName(money, true), std::to_string(n)});
    param->m_arrBtnName[0] = texts.GetText(kTextCancel);
    param->m_arrBtnName[1] = texts.GetText(kTextConfirm);
    // Slot 1 is the confirm button; cancel gets no action. The price is the one quoted in the
    // dialog, while player and balance are read again, since both may have changed while it was
    // open. A negative price is raised to 0 before the cast, which would otherwise make it huge.
    param->m_arrBtnAction[1] = [this, money, cost] {
        PlayerData* p = DataCenterSys::Instance().CurPlayerData();
        if (p == nullptr || !p->CheckCurrencyEnough(money, static_cast<uint32_t>(std::max<int64_t>(cost, 0)), true)) return;
        m_needRebuildList = true;
        MissionNetMgr::Instance().RefreshRewardMissionReq();
    };
    param->m_pivotType = WukGame::TextPivotType::Center;
    // The title text doubles as the tag for the skip option, so changing that text also changes
    // the tag.
    param->m_showOnceTag = texts.GetText(kTextConfirmTitle);
    param->m_showOnceText = texts.GetText(kTextSkipLabel);
    param->m_defaultIsOn = false;
    param->m_checkIsSkipOnClose = true;
    if (auto* e = GameEvent::Get<ICommUI>()) e->ShowTipTitleConfirmUI(param);
}

void MissionOfferRewardPage::OnPageShowed(int, int) {
    MissionDataMgr& data = MissionDataMgr::Instance();
    // Opening the page counts as having seen the hint, so the time is saved once and later
    // openings do nothing until the flag is set again.
    if (!data.IsOfferRewardClickRedPointDirty) return;
    auto& tips = ClientSaveData::Instance().GetSaveData<ActivityPageTipsSaveData>();
    tips.LastShowOfferRewardCanSendTipsTime = TimeUtil::GetSvrLocalSec();
    tips.Save();
    // Cleared before the event goes out, so that listeners which read the flag see the new state.
    data.IsOfferRewardClickRedPointDirty = false;
    if (auto* e = GameEvent::Get<IMissionUI>()) e->OnMissionOfferRewardRedPointDirtyChange();
}

}  // namespace KyvGame
