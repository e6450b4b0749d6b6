/*
 * Runs the hero dispatch screens: mission items with a countdown, a window for choosing heroes,
 * and an icon that explains an attribute condition. An item's send button opens HeroSendUI with
 * the item's config row; the window collects hero numbers up to the required count, previews the
 * rewards for their average quality and sends the start request. Slots, hero list and window pass
 * choices as SelectOrCancelHeroSend events, and the window and its hero list each keep their own
 * copy of the selection. Those copies match only while both hear the same events under the same
 * limit, so a selection has to be changed through the event.
 */
#include "features/missions/HeroSendUI.h"

#include <algorithm>
#include <string>

#include "config/mgr/BootyConfigMgr.h"
#include "config/mgr/MissionAchieveConfigMgr.h"
#include "config/schema/Attribute.h"
#include "config/schema/Booty.h"
#include "config/schema/Mission.h"
#include "core/app/DLogger.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/TimeUtil.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "features/heroes/data/HeroDataEntry.h"
#include "features/heroes/data/HeroDataMgr.h"
#include "features/heroes/screens/HeroItem.h"
#include "features/missions/MissionAchieveUI.h"
#include "features/missions/MissionDataMgr.h"
#include "features/missions/MissionNetMgr.h"
#include "protocol/schema/MailMission.h"
#include "ui/common/RewardItem.h"
#include "ui/common/UICommonCfg.h"
#include "ui/framework/UIManager.h"

namespace KyvGame {

namespace {

// Text ids; each text is formatted with one argument, the hours or the attribute description.
constexpr int32_t kTextNeedHours = 20010050;
constexpr int32_t kTextAttrCondition = 20010121;
// SetSizeDelta sets both dimensions at once, so the bar's fixed height has to be supplied with
// each new width.
constexpr float kSliderHeight = 30;

// Callers test the result for null before raising an event.
IMissionUI* MissionEvents() { return GameEvent::Get<IMissionUI>(); }

}  // namespace

// ---- list item

void OfferRewardItem::ScriptGenerator() {
    m_btnIcon = FindChildComponent<Engine::Button>("m_btnIcon");
    m_imgQuality = FindChildComponent<Engine::Image>("m_btnIcon/m_imgQuality");
    m_imgIcon = FindChildComponent<Engine::Image>("m_btnIcon/m_imgIcon");
    m_btnGet = FindChildComponent<Engine::Button>("m_btnGet");
    m_goGetRed = FindChild("m_btnGet/m_goGetRed");
    m_imgGoing = FindChildComponent<Engine::Image>("m_imgGoing");
    m_imgLock = FindChildComponent<Engine::Image>("m_imgLock");
    m_btnSend = FindChildComponent<Engine::Button>("m_btnSend");
    m_goSendRed = FindChild("m_btnSend/m_goSendRed");
    m_textTaskName = FindChildComponent<Engine::Text>("m_textTaskName");
    // The outline is a second component on the name text's own node, hence the same path twice.
    m_textTaskNameOutline = FindChildComponent<Engine::Outline>("m_textTaskName");
    // The bar and the three progress texts are children of this node, so switching it off hides
    // them together.
    m_goProgress = FindChild("m_goProgress");
    m_imgSlider = FindChildComponent<Engine::Image>("m_goProgress/m_imgSlider");
    m_textTime = FindChildComponent<Engine::Text>("m_goProgress/m_textTime");
    m_textDesc = FindChildComponent<Engine::Text>("m_goProgress/m_textDesc");
    m_textFinish = FindChildComponent<Engine::Text>("m_goProgress/m_textFinish");
    m_goCondition = FindChild("m_goCondition");
    m_textNeedLv = FindChildComponent<Engine::Text>("m_goCondition/m_textNeedLv");
    m_textNeedTime = FindChildComponent<Engine::Text>("m_goCondition/m_textNeedTime");
    m_goRewardTip = FindChild("m_goRewardTip");
    m_imgMask = FindChildComponent<Engine::Image>("m_imgMask");
}

void OfferRewardItem::BindMemberProperty() {
    // The effects are made once here; RefreshRed later only switches the nodes that carry them.
    for (Engine::Transform* red : {m_goGetRed.get(), m_goSendRed.get()})
        if (red) CreateUIEffect(kEffectRedPoint, red, nullptr);
    if (m_goRewardTip) m_offerRewardItemBox = CreateWidget<OfferRewardItemBoxInfo>(m_goRewardTip->sceneObject(), false);
    if (m_btnIcon)
        m_btnIcon->onClick.AddListener([this] {
            // The icon works as a toggle: a first click opens the tip and a second one closes it.
            m_showBoxInfo = !m_showBoxInfo;
            if (m_offerRewardItemBox) m_offerRewardItemBox->Show(m_showBoxInfo);
            // Opening the tip also has the list page bring up its close button. A click on that
            // button raises the same event with false, which the handler in RegisterEvent answers
            // by hiding the tip.
            if (m_showBoxInfo)
                if (auto* e = MissionEvents()) e->ShowOrCloseBoxPage(true);
        });
    if (m_btnSend)
        m_btnSend->onClick.AddListener([this] {
            // The window arrives asynchronously, so the row is copied into a local and captured by
            // value. The callback then never touches this item, which may be gone by the time it
            // runs.
            const ResDef::RewardMissionConfig* config = m_config;
            if (UIManager* mgr = UISys::Mgr())
                mgr->ShowWindowAsync<HeroSendUI>([config](HeroSendUI* w) {
                    if (w) w->Init(config);
                });
        });
}

void OfferRewardItem::RegisterEvent() {
    AddUIEvent(IMissionUI_Event::ShowOrCloseBoxPage(), [this](bool show) {
        // The event with true comes from an item that has just opened its own tip, so the items
        // ignore it; only false resets them.
        if (show) return;
        m_showBoxInfo = false;
        if (m_offerRewardItemBox) m_offerRewardItemBox->Show(false);
    });
}

// Fills the item from a mission row. A null row leaves the previous content in place. The minimum
// hero quality drives the name colour, the outline and the icon frame alike, and m_config is
// stored first because the two refresh calls at the end read it.
void OfferRewardItem::Init(const ResDef::RewardMissionConfig* config) {
    if (config == nullptr) return;
    m_config = config;
    MissionSetText(m_textDesc.get(), std::string(config->MissionDesc));
    const std::string color = UICommonCfg::GetHeroBoxHeroNameColorByQuality(config->HeroQualityMin);
    MissionSetText(m_textTaskName.get(), UICommonCfg::GetColorDesc(color, config->MissionName));
    if (m_textTaskNameOutline)
        m_textTaskNameOutline->SetEffectColor(UICommonCfg::ParseColor(UICommonCfg::GetQualityOutlineColorText(config->HeroQualityMin)));
    if (m_textTaskName) UICommonCfg::SetCaiSeQualityColor(m_textTaskName->transform(), config->HeroQualityMin);
    UICommonCfg::SetSprite(m_imgIcon.get(), std::string(config->RewardIcon));
    UICommonCfg::SetSprite(m_imgQuality.get(), UICommonCfg::GetItemQualityImgName(config->HeroQualityMin));
    RefreshBtnInfo();
    RefreshRed();
}

// Chooses the visible parts from the mission's state. A locked or sendable mission shows its
// conditions; one that is under way or claimable shows the progress block, where the finish text
// replaces the time once the reward can be claimed. For a mission under way, that means the going
// image, the bar and the time are on and the conditions are off.
void OfferRewardItem::RefreshBtnInfo() {
    if (m_config == nullptr) return;
    const MissionDataMgr& data = MissionDataMgr::Instance();
    const uint32_t id = m_config->MissionID;
    // a: the reward can be claimed, b: locked, c: under way, d: can be sent.
    const bool a = data.CheckRewardMissionCanGet(id), b = data.CheckRewardMissionLock(id), c = data.CheckRewardMissionIsGoing(id),
               d = data.CheckRewardMissionCanSend(id);
    MissionSetActive(m_btnGet.get(), a);
    MissionSetActive(m_imgGoing.get(), c);
    MissionSetActive(m_imgLock.get(), b);
    MissionSetActive(m_imgMask.get(), b);
    MissionSetActive(m_btnSend.get(), d);
    MissionSetActive(m_goCondition.get(), b || d);
    MissionSetActive(m_goProgress.get(), a || c);
    MissionSetActive(m_textFinish.get(), a);
    MissionSetActive(m_textTime.get(), !a);
    if (b || d) {
        MissionSetText(m_textNeedLv.get(), "Lv." + std::to_string(m_config->RoleLevelMin));
        // Shown as hours: a RequiredTime of 7200 gives "2".
        const std::string hours = std::to_string(m_config->RequiredTime / 3600);
        // The argument is only a view of the hours string, so that string must stay a named local
        // until G::R has run.
        std::vector<FormatArg> args{std::string_view(hours)};
        MissionSetText(m_textNeedTime.get(), G::R(kTextNeedHours, std::span<const FormatArg>(args)));
    }
    // A mission under way without an entry has no start time to count from, so no countdown
    // begins.
    const net::CSRewardMissionEntry* entry = data.GetRewardMissionEntry(id);
    if (c && entry != nullptr) {
        // Must be set before StartTimer, which draws the bar at once and divides by it.
        m_maxTime = static_cast<float>(m_config->RequiredTime);
        // End time minus server time, in seconds: with 7200 required, a start at 1000 and a clock
        // of 2800, 5400 remain. RequiredTime is widened to 64 bits before the addition, so the sum
        // isn't formed in a narrower type.
        StartTimer(static_cast<int64_t>(m_config->RequiredTime) + entry->StartTime - TimeUtil::GetServerSeconds());
    }
}

// Both dots get the same flag. Each sits beneath its own button, so the button states set by
// RefreshBtnInfo decide which of them can be seen.
void OfferRewardItem::RefreshRed() {
    const bool red = m_config != nullptr && (MissionDataMgr::Instance().CheckRewardMissionCanGet(m_config->MissionID) ||
                                             MissionDataMgr::Instance().CheckRewardMissionCanSendRed(m_config->MissionID));
    MissionSetActive(m_goGetRed.get(), red);
    MissionSetActive(m_goSendRed.get(), red);
}

// Sizes the bar by elapsed share, where scale is the width of a full bar. With m_maxTime 7200,
// 1800 seconds left and scale 200, the fraction is 1 - 0.25 = 0.75 and the bar is 150 wide. The
// clamp keeps a remainder above the maximum from giving a negative width, and a maximum of zero
// counts as full.
void OfferRewardItem::SetSlider(float scale) {
    auto* rect = m_imgSlider ? dynamic_cast<Engine::RectTransform*>(m_imgSlider->transform()) : nullptr;
    if (rect == nullptr) return;
    const float fraction = m_maxTime > 0 ? std::clamp(1 - m_recoverTime / m_maxTime, 0.0f, 1.0f) : 1.0f;
    rect->SetSizeDelta({scale * fraction, kSliderHeight});
}

float OfferRewardItem::SliderWidth() const {
    auto* rect = m_imgSlider ? dynamic_cast<Engine::RectTransform*>(m_imgSlider->transform()) : nullptr;
    return rect ? rect->sizeDelta().x : 0;
}

void OfferRewardItem::StartTimer(int64_t remainTime) {
    m_recoverTime = static_cast<float>(remainTime);
    if (m_recoverTime <= 0) {
        RefreshBtnInfo();
        return;
    }
    // Bar and text are drawn here so that they don't wait for the first tick.
    SetSlider(190);
    MissionSetText(m_textTime.get(), TimeUtil::GetFormatTime(m_recoverTime, FormatTimeType::HourMinSecType, " : "));
    // One loop timer serves the item. A call while it runs only replaces m_recoverTime, and the
    // running timer counts on from the new value. The one-second period must match the 1 that
    // UpdateTime subtracts.
    if (GameTimer::IsNull(m_gameTimer)) m_gameTimer = GameTimerMgr::Instance().CreateLoopTimer(kTimerName, 1.0f, [this] { UpdateTime(); });
}

// Clearing the handle makes TimerRunning false and lets StartTimer create a timer again. Calling
// this with no timer running is harmless.
void OfferRewardItem::StopTimer() {
    if (!GameTimer::IsNull(m_gameTimer)) GameTimerMgr::Instance().DestroyTimer(m_gameTimer);
    m_gameTimer = {};
}

// Counts down locally without asking for the server time; the value is matched to the server again
// when RefreshBtnInfo restarts the countdown.
void OfferRewardItem::UpdateTime() {
    m_recoverTime -= 1;
    if (m_recoverTime <= 0) {
        // Stopping comes before the refresh. RefreshBtnInfo may call StartTimer, which creates a
        // timer only when the handle is null, and a stop placed afterwards would destroy that new
        // timer.
        StopTimer();
        RefreshBtnInfo();
        return;
    }
    MissionSetText(m_textTime.get(), TimeUtil::GetFormatTime(m_recoverTime, FormatTimeType::HourMinSecType, " : "));
    SetSlider(200);
}

// ---- list page

void OfferRewardPage::ScriptGenerator() {
    m_btnCloseBoxPage = FindChildComponent<Engine::Button>("m_btnCloseBoxPage");
    m_itemOfferReward = MissionObjectOf(FindChild("m_itemOfferReward"));
}

void OfferRewardPage::BindMemberProperty() {
    if (m_itemOfferReward) m_itemOfferReward->SetActive(false);
    MissionSetActive(m_btnCloseBoxPage.get(), false);
    if (m_btnCloseBoxPage)
        m_btnCloseBoxPage->onClick.AddListener([] {
            // The button doesn't hide itself directly: the event returns to this page's own
            // handler, which switches it off while the items close their tips.
            if (auto* e = MissionEvents()) e->ShowOrCloseBoxPage(false);
        });
}

void OfferRewardPage::RegisterEvent() {
    AddUIEvent(IMissionUI_Event::RefreshAchievePage(), this, &OfferRewardPage::Refresh);
    AddUIEvent(IMissionUI_Event::UpdateOfferRewardData(), this, &OfferRewardPage::Refresh);
    AddUIEvent(IMissionUI_Event::ShowOrCloseBoxPage(), [this](bool show) { MissionSetActive(m_btnCloseBoxPage.get(), show); });
}

// ---- hero list page

void CanSendHeroItem::ScriptGenerator() { m_imgMask = FindChildComponent<Engine::Image>("m_imgMask"); }

// Shows one roster hero, with the mask marking it as chosen. The inner HeroItem is created on the
// first call and reused when a list refresh hands this cell another hero.
void CanSendHeroItem::Init(uint32_t heroNo, bool selected) {
    m_heroNo = heroNo;
    if (m_heroItem == nullptr) {
        m_heroItem = CreateWidgetByType<HeroItem>(transform());
        // The mask draws over the hero.
        if (m_heroItem && m_heroItem->transform()) m_heroItem->transform()->SetAsFirstSibling();
    }
    if (m_heroItem)
        if (auto hero = MissionDataMgr::Roster().GetDataEntry(heroNo)) m_heroItem->RefreshData(hero);
    MissionSetActive(m_imgMask.get(), selected);
}

void CanSendHeroPage::ScriptGenerator() {
    m_tfContent = FindChild("ScrollView/Viewport/m_tfContent");
    m_itemHero = MissionObjectOf(FindChild("ScrollView/Viewport/m_tfContent/m_itemHero"));
    m_imgNoHero = MissionObjectOf(FindChild("m_imgNoHero"));
    if (m_itemHero) m_itemHero->SetActive(false);
}

void CanSendHeroPage::RegisterEvent() {
    AddUIEvent(IMissionUI_Event::SelectOrCancelHeroSend(), this, &CanSendHeroPage::SelectOrCancelHeroSend);
}

// Rebuilds the list for a mission. Zero means keep the current one: after Refresh(7), Refresh(0)
// lists the heroes for mission 7 again. The selection itself isn't changed here.
void CanSendHeroPage::Refresh(uint32_t missionId) {
    if (missionId != 0 && missionId != m_missionId) m_missionId = missionId;
    const auto heroes = MissionDataMgr::Instance().GetCanSendHeroList(m_missionId);
    if (m_imgNoHero) m_imgNoHero->SetActive(heroes.empty());
    AdjustIconNum<CanSendHeroItem>(&m_canSendHeroItems, static_cast<int>(heroes.size()), m_tfContent.get(), m_itemHero.get());
    for (size_t i = 0; i < heroes.size() && i < m_canSendHeroItems.size(); ++i) {
        CanSendHeroItem* item = m_canSendHeroItems[i];
        // The mask comes from this page's own selection, so a cell that now shows another hero
        // gets the right mark.
        item->Init(heroes[i]->HeroNO, CheckHasSelect(heroes[i]->HeroNO));
        item->BindClickEvent([this](CanSendHeroItem* self) { ClickHeroItem(self); });
    }
    const ResDef::RewardMissionConfig* row = MissionAchieveConfigMgr::Instance().GetRewardMissionCfg(m_missionId);
    // The row also sets the selection limit. A mission without a row gets 0, and then no hero can
    // be added.
    m_maxHeroNum = row ? row->RequiredHeroNum : 0;
}

bool CanSendHeroPage::CheckHasSelect(uint32_t heroNo) const {
    return std::find(m_selectToSendHeroIds.begin(), m_selectToSendHeroIds.end(), heroNo) != m_selectToSendHeroIds.end();
}

// Raises the event rather than editing the list, so that the window's slots change along with this
// page. The limit applies only to additions: with three of three chosen, clicking a fourth hero
// shows the tip, while clicking a chosen one still removes it.
void CanSendHeroPage::ClickHeroItem(CanSendHeroItem* item) {
    if (item == nullptr) return;
    const bool selected = CheckHasSelect(item->HeroNo());
    if (!selected && static_cast<int>(m_selectToSendHeroIds.size()) >= m_maxHeroNum) {
        MissionTip(kTextFull);
        return;
    }
    if (auto* e = MissionEvents()) e->SelectOrCancelHeroSend(item->HeroNo(), !selected);
}

void CanSendHeroPage::SelectOrCancelHeroSend(uint32_t heroNo, bool select) {
    if (select) {
        // Duplicates and the limit are checked again because the event can also come from the
        // window's one-click fill, which doesn't pass through ClickHeroItem.
        if (!CheckHasSelect(heroNo) && static_cast<int>(m_selectToSendHeroIds.size()) < m_maxHeroNum) m_selectToSendHeroIds.push_back(heroNo);
    } else {
        std::erase(m_selectToSendHeroIds, heroNo);
    }
    // The cells hold no selection state beyond the mask, so the list is refreshed to redraw the
    // marks.
    Refresh(m_missionId);
}

// ---- send window

void HeroSendItem::ScriptGenerator() {
    m_btnAdd = FindChildComponent<Engine::Button>("m_btnAdd");
    m_tfHero = FindChild("m_tfHero");
}

void HeroSendItem::BindMemberProperty() {
    if (m_btnAdd)
        m_btnAdd->onClick.AddListener([this] {
            if (auto* e = MissionEvents()) e->ShowCanSendHeroPage(m_missionId);
        });
    // A click on a filled slot takes its hero out again. An empty slot ignores it and relies on
    // the add button instead.
    BindClickEvent([](HeroSendItem* self) {
        if (self->m_hasHero)
            if (auto* e = MissionEvents()) e->SelectOrCancelHeroSend(self->m_heroNo, false);
    });
}

// Hero number 0 stands for an empty slot, which shows the add button in place of the hero. An
// emptied slot keeps its HeroItem under the hidden m_tfHero for the next hero.
void HeroSendItem::Init(uint32_t heroNo, uint32_t missionId) {
    m_heroNo = heroNo;
    m_missionId = missionId;
    m_hasHero = heroNo != 0;
    MissionSetActive(m_btnAdd.get(), !m_hasHero);
    MissionSetActive(m_tfHero.get(), m_hasHero);
    if (!m_hasHero) return;
    if (m_heroItem == nullptr && m_tfHero) m_heroItem = CreateWidgetByType<HeroItem>(m_tfHero.get());
    if (m_heroItem)
        if (auto hero = MissionDataMgr::Roster().GetDataEntry(heroNo)) m_heroItem->RefreshData(hero->HeroId, false, true, false, false, hero->SkinId);
}

void HeroSendUI::ScriptGenerator() {
    m_btnCloseSendPage = FindChildComponent<Engine::Button>("m_btnCloseSendPage");
    m_btnSend = FindChildComponent<Engine::Button>("m_btnSend");
    m_btnOneSend = FindChildComponent<Engine::Button>("m_btnOneSend");
    m_btnClose = FindChildComponent<Engine::Button>("m_btnClose");
    m_goFinishReward = FindChild("m_goFinishReward");
    m_textTips = FindChildComponent<Engine::Text>("m_textTips");
    m_tfSlot = FindChild("m_tfSlot");
    m_itemSlot = MissionObjectOf(FindChild("m_tfSlot/m_itemSlot"));
    m_itemCanSendHero = MissionObjectOf(FindChild("m_itemCanSendHero"));
}

void HeroSendUI::BindMemberProperty() {
    if (m_itemSlot) m_itemSlot->SetActive(false);
    if (m_itemCanSendHero) m_canSendHeroPage = CreateWidget<CanSendHeroPage>(m_itemCanSendHero.get(), false);
    // This button is on only while the hero list is open; ShowCanSendHeroPage turns it on and its
    // own click turns it off. Closing the list this way keeps the chosen heroes.
    MissionSetActive(m_btnCloseSendPage.get(), false);
    if (m_btnCloseSendPage)
        m_btnCloseSendPage->onClick.AddListener([this] {
            if (m_canSendHeroPage) m_canSendHeroPage->Show(false);
            MissionSetActive(m_btnCloseSendPage.get(), false);
        });
    if (m_btnSend) m_btnSend->onClick.AddListener([this] { OnClickSendBtn(); });
    if (m_btnOneSend) m_btnOneSend->onClick.AddListener([this] { OnClickOneSendBtn(); });
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
}

void HeroSendUI::RegisterEvent() {
    AddUIEvent(IMissionUI_Event::ShowCanSendHeroPage(), this, &HeroSendUI::ShowCanSendHeroPage);
    // CanSendHeroPage listens to this event too. Both handlers apply the same duplicate check and
    // limit, which keeps the two selections equal.
    AddUIEvent(IMissionUI_Event::SelectOrCancelHeroSend(), this, &HeroSendUI::SelectOrCancelHeroSend);
    AddUIEvent(IMissionUI_Event::UpdateOfferRewardData(), this, &HeroSendUI::RefreshUI);
}

void HeroSendUI::Init(const ResDef::RewardMissionConfig* config) {
    m_config = config;
    RefreshUI();
}

// Average quality rounded down, or 0 with nobody chosen, which also avoids a division by zero.
// Qualities 3, 4 and 4 add up to 11 and give 3. A chosen hero missing from the roster adds nothing
// to the sum but still counts in the divisor.
int HeroSendUI::GetAvaQuality() const {
    if (m_selectToSendHeroNOs.empty()) return 0;
    int64_t sum = 0;
    for (uint32_t no : m_selectToSendHeroNOs)
        if (auto hero = MissionDataMgr::Roster().GetDataEntry(no)) sum += static_cast<int64_t>(hero->Quality);
    return static_cast<int>(sum / static_cast<int64_t>(m_selectToSendHeroNOs.size()));
}

// Redraws the whole window from m_config and the selection, and sets the m_canSend flag that
// OnClickSendBtn relies on. It runs after Init, after each selection event and when dispatch data
// changes.
void HeroSendUI::RefreshUI() {
    if (m_config == nullptr) return;
    m_canSend = m_selectToSendHeroNOs.size() >= m_config->RequiredHeroNum;
    if (m_btnSend) UICommonCfg::SetBtnGrayFormat(m_btnSend->sceneObject(), !m_canSend);
    // The reward preview and the hint share the state: one shows exactly when the other is hidden.
    MissionSetActive(m_goFinishReward.get(), m_canSend);
    MissionSetActive(m_textTips.get(), !m_canSend);
    const int quality = GetAvaQuality();
    std::vector<const ResDef::BootyConfig*> rows;
    // Booty ids are stored by quality starting at 1, so average 3 reads index 2. Quality 0 has to
    // be kept out, as its index would fall before the start of the list. Until enough heroes are
    // chosen, rows stays empty and no rewards are filled.
    if (quality != 0 && m_canSend) {
        // An average past the booty list (qualities above 5) would read past its end: no rewards.
        if (static_cast<size_t>(quality) > m_config->BootyIdList.size()) {
            DLogger::Warning("dispatch {0}: no booty for average quality {1}", m_config->MissionID, quality);
        } else if (auto found = BootyConfigMgr::Instance().GetBootyConfigByBootyID(static_cast<int32_t>(m_config->BootyIdList[static_cast<size_t>(quality - 1)]))) {
            rows = *found;
        }
    }
    AdjustIconNum<RewardItem>(&m_rewardItems, static_cast<int>(rows.size()), m_goFinishReward.get());
    for (size_t i = 0; i < rows.size() && i < m_rewardItems.size(); ++i) m_rewardItems[i]->InitItem(rows[i], true, true);
    AdjustIconNum<HeroSendItem>(&m_heroSendItems, m_config->RequiredHeroNum, m_tfSlot.get(), m_itemSlot.get());
    // Heroes fill the slots in the order of selection and the rest get 0. With three slots and
    // heroes 12 and 40 chosen, the slots hold 12, 40 and 0; removing 12 moves 40 into the first
    // slot.
    for (size_t i = 0; i < m_heroSendItems.size(); ++i)
        m_heroSendItems[i]->Init(i < m_selectToSendHeroNOs.size() ? m_selectToSendHeroNOs[i] : 0, m_config->MissionID);
}

void HeroSendUI::ShowCanSendHeroPage(uint32_t missionId) {
    if (m_canSendHeroPage == nullptr) return;
    m_canSendHeroPage->Show(true);
    m_canSendHeroPage->Refresh(missionId);
    MissionSetActive(m_btnCloseSendPage.get(), true);
}

void HeroSendUI::SelectOrCancelHeroSend(uint32_t heroNo, bool select) {
    if (m_config == nullptr) return;
    const bool has = std::find(m_selectToSendHeroNOs.begin(), m_selectToSendHeroNOs.end(), heroNo) != m_selectToSendHeroNOs.end();
    if (select) {
        // Repeats the list page's rule: a hero already chosen or one beyond the required count is
        // ignored.
        if (!has && m_selectToSendHeroNOs.size() < m_config->RequiredHeroNum) m_selectToSendHeroNOs.push_back(heroNo);
    } else {
        std::erase(m_selectToSendHeroNOs, heroNo);
    }
    RefreshUI();
}

// Fills the free places with the first candidates not yet chosen. With three required, hero 7
// chosen and candidates 7, 9, 12 and 15, two are wanted: 7 is skipped and 9 and 12 are added. If
// there are too few candidates, it adds those it finds and shows no tip.
void HeroSendUI::OnClickOneSendBtn() {
    if (m_config == nullptr) return;
    if (m_config->RequiredHeroNum > 0 && m_selectToSendHeroNOs.size() >= m_config->RequiredHeroNum) {
        MissionTip(kTextFull);
        return;
    }
    // The list page may never have been opened, and its limit is 0 until its first Refresh.
    // Without this call it would refuse the heroes added below and its selection would fall behind
    // the window's.
    if (m_canSendHeroPage) m_canSendHeroPage->Refresh(m_config->MissionID);
    // The subtraction is unsigned; the min keeps a selection larger than the requirement from
    // wrapping to a huge count.
    const size_t want = m_config->RequiredHeroNum - std::min<size_t>(m_selectToSendHeroNOs.size(), m_config->RequiredHeroNum);
    size_t added = 0;
    for (const auto& hero : MissionDataMgr::Instance().GetCanSendHeroList(m_config->MissionID)) {
        if (added >= want) break;
        if (std::find(m_selectToSendHeroNOs.begin(), m_selectToSendHeroNOs.end(), hero->HeroNO) != m_selectToSendHeroNOs.end()) continue;
        // Raised as an event so that the list page records the hero as well as this window.
        if (auto* e = MissionEvents()) e->SelectOrCancelHeroSend(hero->HeroNO, true);
        ++added;
    }
}

// Relies on m_canSend from the last RefreshUI. When it passes, the request goes out with the
// chosen hero numbers and the window closes without waiting for an answer.
void HeroSendUI::OnClickSendBtn() {
    if (!m_canSend || m_config == nullptr) {
        MissionTip(kTextCannotSend);
        return;
    }
    MissionNetMgr::Instance().StartRewardMissionReq(m_config->MissionID, m_selectToSendHeroNOs);
    Close();
}

// ---- attribute condition icon

void MissionOfferRewardAttrConditionItem::ScriptGenerator() { m_btnClick = FindChildComponent<Engine::Button>("m_btnClick"); }

void MissionOfferRewardAttrConditionItem::BindMemberProperty() {
    if (m_btnClick)
        m_btnClick->onClick.AddListener([this] {
            if (m_config == nullptr) return;
            // The format argument only views this string, so it must outlive the G::R call.
            const std::string des(m_config->HeroAttrDes);
            std::vector<FormatArg> args{std::string_view(des)};
            if (auto* e = MissionEvents()) e->ShowEliteChallengeSelectHeroInfoTips(G::R(kTextAttrCondition, std::span<const FormatArg>(args)), transform());
        });
}

// A null row is stored as well, which turns the click into a no-op; the icon then stays as it was.
void MissionOfferRewardAttrConditionItem::Init(const ResDef::AttrDataConfig* config) {
    m_config = config;
    if (config == nullptr) return;
    // The icon is drawn on the widget's own Image, not on a child node.
    if (auto* image = OwnComponent<Engine::Image>()) UICommonCfg::SetSprite(image, std::string(config->smallIcon));
}

}  // namespace KyvGame
