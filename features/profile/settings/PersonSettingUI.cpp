/*
 * Fills the profile and settings window from the current player and the shared SystemSaveData
 * record, and sends the player's choices back to both the running game and that record. Control
 * starts with child lookup, then listener binding, then OnCreate, which works out the club
 * button's position and calls Show to paint the sections. After that, events repaint parts of the
 * window and clicks open other windows or send platform messages. Switches are saved as soon as
 * they change, while the two volumes are applied live but written back when the window is
 * destroyed. Engine effects go through SettingHooks function objects, which may be unset and are
 * tested before a call.
 */
#include "features/profile/settings/PersonSettingUI.h"

#include <cmath>

#include "config/mgr/ConfigHooks.h"
#include "core/app/DLogger.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/services/BaseConfigInfo.h"
#include "core/services/CoreHooks.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/WukPlatform.h"
#include "engine/Application.h"
#include "engine/CopyBuffer.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "features/profile/heads/HeadDataMgr.h"
#include "features/profile/heads/HeadNetMgr.h"
#include "features/profile/officialrank/OfficerDataMgr.h"
#include "features/profile/settings/SettingHooks.h"
#include "features/profile/settings/SettingWindows.h"
#include "features/profile/widgets/PlayerHeadItem.h"
#include "features/shop/ActivityDataMgr.h"
#include "net/http/HttpRequestUrl.h"
#include "platform/DWukLib.h"
#include "platform/minigame/MiniGameLib.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/login/AccountAuthMgr.h"
#include "session/player/BindRewardMgrs.h"
#include "session/player/PlayerData.h"
#include "session/save/ClientSaveData.h"
#include "ui/common/BindWindows.h"
#include "ui/common/PlayerDetailUI.h"
#include "ui/common/UICommonCfg.h"
#include "ui/login/ServerSelectorUI.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

namespace {

using sType = SystemSaveData::sType;

// Returns a reference to the shared record, so a Set through it changes the common copy; the
// caller still has to call Save.
SystemSaveData& Settings() { return ClientSaveData::Instance().GetSaveData<SystemSaveData>(); }

// Saves on each call, which suits switches that change once per click. The sliders avoid this path
// and are saved together on destroy.
void Store(sType entry, int32_t value) {
    SystemSaveData& s = Settings();
    s.Set(entry, value);
    s.Save();
}

// Null when the data center has no instance yet, so callers need a fallback for a missing player.
const PlayerData* Player() { return DataCenterSys::HasInstance() ? DataCenterSys::Instance().CurPlayerData() : nullptr; }

// With the hook unset the switch has no audible effect here, yet OnToggleMusicChange still stores
// the choice.
void ApplyMusicOn(bool on) {
    if (SettingHooks::setMusicOn) SettingHooks::setMusicOn(on);
}

void ApplySoundOn(bool on) {
    if (SettingHooks::setSoundOn) SettingHooks::setSoundOn(on);
}

}  // namespace

// The one table behind both SetType and OnToggleBtnChange, so a row loads from and saves to the
// same entry. A new option type needs a case here, or its row stays unconfigured.
bool SettingTooleItem::Describe(SettingTooleType type, SystemSaveData::sType& entry, int32_t& textId) {
    switch (type) {
    case SettingTooleType::TEAM_INVITE: entry = sType::teamInvite; textId = 20200013; return true;
    case SettingTooleType::HURT_VIBRATE_OFF: entry = sType::battleVibrateData; textId = 20200014; return true;
    case SettingTooleType::BATTLE_HERO_COMPOSE_LV_OFF: entry = sType::battleHeroComposeLvOff; textId = 20200016; return true;
    case SettingTooleType::SKIP_DRAW_CARD_ANIM: entry = sType::skipDrawCardAnim; textId = 20200019; return true;
    case SettingTooleType::CLOSE_BATTLE_DAMAGETIPS: entry = sType::closeBattleDamageTips; textId = 21042568; return true;
    case SettingTooleType::BATTLE_VIEW_OFF: entry = sType::closeBattleView; textId = 21042636; return true;
    }
    // Reached by a value with no case above, such as an integer cast to the enum. The out
    // parameters are left untouched, so callers must test the result before using them.
    return false;
}

void SettingTooleItem::ScriptGenerator() {
    m_toggleBtn = FindChildComponent<Engine::Toggle>("m_toggleBtn");
    m_textValue = FindChildComponent<Engine::Text>("m_textValue");
}

void SettingTooleItem::BindMemberProperty() {
    if (m_toggleBtn) m_toggleBtn->onValueChanged.AddListener([this](bool on) { OnToggleBtnChange(on); });
}

// Must run before the row is used: m_type starts as TEAM_INVITE, so a toggle on an unconfigured
// row would write the team invite entry. An unknown type returns early and leaves the row as it
// was.
void SettingTooleItem::SetType(SettingTooleType type) {
    sType entry{};
    int32_t textId = 0;
    if (!Describe(type, entry, textId)) return;
    m_type = type;
    const bool on = Settings().Get(entry) > 0;
    // The stored state is pushed to the game as well as shown, so building the row also puts its
    // option into effect. BATTLE_VIEW_OFF is kept out of the hook here and in OnToggleBtnChange,
    // and lives in the record alone.
    if (SettingHooks::applyOption && type != SettingTooleType::BATTLE_VIEW_OFF) SettingHooks::applyOption(static_cast<int>(type), on);
    if (m_textValue) m_textValue->SetText(TextConfigMgr::Instance().GetText(textId));
    // Set quietly, because a notification would run OnToggleBtnChange and save the value that was
    // just read.
    if (m_toggleBtn) m_toggleBtn->SetIsOnWithoutNotify(on);
}

void SettingTooleItem::OnToggleBtnChange(bool on) {
    sType entry{};
    int32_t textId = 0;
    if (!Describe(m_type, entry, textId)) return;
    // The request goes out when the current invite flag differs from the new state, so setting
    // true over true sends nothing. Both hooks must be set, since one reads the flag and the other
    // sends it. The local entry is stored below in either case.
    if (m_type == SettingTooleType::TEAM_INVITE && SettingHooks::notAcceptInvite && SettingHooks::notAcceptInvite() != on &&
        SettingHooks::setNotAcceptInviteReq)
        SettingHooks::setNotAcceptInviteReq(on);
    if (SettingHooks::applyOption && m_type != SettingTooleType::BATTLE_VIEW_OFF) SettingHooks::applyOption(static_cast<int>(m_type), on);
    Store(entry, on ? 1 : 0);
}

// The paths mirror the window's node tree, so moving or renaming a node there means changing its
// path here. These lookups have to come before BindMemberProperty, which reads the pointers.
void PersonSettingUI::ScriptGenerator() {
    m_btnClose = FindChildComponent<Engine::Button>("m_tfBG/bg/m_btnClose");
    m_tfHeadIcon = FindChild("Content/m_tfHeadIcon");
    m_btnChangeFashion = FindChildComponent<Engine::Button>("Content/m_btnChangeFashion");
    // The transform is tested first because sceneObject() is called on it; if the node is absent
    // the member keeps its null default.
    if (Engine::Transform* t = FindChild("Content/m_btnChangeFashion/m_goRedPoint")) m_goRedPoint = t->sceneObject();
    m_textLv = FindChildComponent<Engine::Text>("Content/nameLv/Image (1)/m_textLv");
    m_textOfficer = FindChildComponent<Engine::Text>("Content/nameLv/m_goTopInfo/m_textOfficer");
    m_textplayerName = FindChildComponent<Engine::Text>("Content/nameLv/m_goTopInfo/m_textplayerName");
    m_btnChangeName = FindChildComponent<Engine::Button>("Content/nameLv/m_goTopInfo/ChangName/m_btnChangeName");
    m_imgSex = FindChildComponent<Engine::Image>("Content/nameLv/m_goTopInfo/m_imgSex");
    m_textSign = FindChildComponent<Engine::Text>("Content/signature/m_textSign");
    m_btnSign = FindChildComponent<Engine::Button>("Content/signature/m_btnSign");
    m_textID = FindChildComponent<Engine::Text>("Content/ID/m_textID");
    m_btnCopyId = FindChildComponent<Engine::Button>("Content/ID/m_textID/m_btnCopyId");
    m_sliderMusic = FindChildComponent<Engine::Slider>("Content/goMusic/BGMusic/m_sliderMusic");
    m_toggleMusic = FindChildComponent<Engine::Toggle>("Content/goMusic/BGMusic/m_toggleMusic");
    m_sliderSound = FindChildComponent<Engine::Slider>("Content/goMusic/BGMusicEffect/m_sliderSound");
    m_toggleSound = FindChildComponent<Engine::Toggle>("Content/goMusic/BGMusicEffect/m_toggleSound");
    m_tfOtherItemNode = FindChild("Content/goMusic/m_tfOtherItemNode");
    if (Engine::Transform* t = FindChild("Content/goMusic/m_tfOtherItemNode/m_itemToole")) m_itemToole = t->sceneObject();
    m_btnBindPhone = FindChildComponent<Engine::Button>("Content/m_tfbtnNode/m_btnBindPhone");
    m_btnExchange = FindChildComponent<Engine::Button>("Content/m_tfbtnNode/m_btnExchange");
    m_btnFeedback = FindChildComponent<Engine::Button>("Content/m_tfbtnNode/m_btnFeedback");
    m_btnContactUs = FindChildComponent<Engine::Button>("Content/m_tfbtnNode/m_btnContactUs");
    m_btnLogout = FindChildComponent<Engine::Button>("Content/m_tfbtnNode/m_btnLogout");
    m_btnFps = FindChildComponent<Engine::Button>("Content/m_btnFps");
    if (Engine::Transform* t = FindChild("Content/m_goGame")) m_goGame = t->sceneObject();
    m_tfBindRed = FindChild("Content/m_tfbtnNode/m_btnBindPhone/m_tfBindRed");
}

void PersonSettingUI::BindMemberProperty() {
    // This node is the template that ShowOtherSetting hands to AdjustIconNum for the option rows,
    // so it is hidden itself.
    if (m_itemToole) m_itemToole->SetActive(false);
    // The cast gives null if the node is absent or is not a RectTransform, and ShowPersonInfo then
    // skips the forced layout.
    m_goTopInfoRt = dynamic_cast<Engine::RectTransform*>(FindChild("Content/nameLv/m_goTopInfo"));
    m_rectTfName = m_textplayerName ? Engine::RectTransform::Of(m_textplayerName->transform()) : nullptr;
    // Skips absent buttons, so a layout without one of them still binds the rest.
    auto bind = [](Engine::Button* b, std::function<void()> f) {
        if (b) b->onClick.AddListener(std::move(f));
    };
    bind(m_btnClose, [this] { Close(); });
    bind(m_btnChangeFashion, [this] { OnClickHead(); });
    bind(m_btnChangeName, [this] { OnClickChangeNameBtn(); });
    bind(m_btnSign, [this] { OnClickSignBtn(); });
    bind(m_btnCopyId, [this] { OnClickCopyIdBtn(); });
    bind(m_btnExchange, [this] { OnClickExchangeBtn(); });
    bind(m_btnBindPhone, [this] { OnClickBindPhoneBtn(); });
    bind(m_btnFeedback, [this] { OnClickFeedbackBtn(); });
    bind(m_btnContactUs, [this] { OnClickContactUsBtn(); });
    bind(m_btnLogout, [this] { OnClickLogoutBtn(); });
    bind(m_btnFps, [this] { OnClickFpsBtn(); });
    if (m_toggleMusic) m_toggleMusic->onValueChanged.AddListener([this](bool on) { OnToggleMusicChange(on); });
    if (m_toggleSound) m_toggleSound->onValueChanged.AddListener([this](bool on) { OnToggleSoundChange(on); });
    if (m_sliderMusic) m_sliderMusic->onValueChanged.AddListener([this](float v) { OnMusicSliderValueChange(v); });
    if (m_sliderSound) m_sliderSound->onValueChanged.AddListener([this](float v) { OnSoundSliderValueChange(v); });
    // Needs m_tfHeadIcon from ScriptGenerator, and comes before OnCreate so that the head exists
    // when events start asking for refreshes.
    CreateHead();
    // The effect hangs under m_tfBindRed, so RefreshBindRed shows or hides it by switching that
    // parent.
    if (m_tfBindRed) CreateUIEffect(kBindRedEffect, m_tfBindRed, nullptr);
}

void PersonSettingUI::RefreshBindRed() {
    if (m_tfBindRed) m_tfBindRed->sceneObject()->SetActive(BindPhoneDataMgr::Instance().CheckRedPoint());
}

// Builds the head once: a second call returns at the first test, which also avoids binding the
// click action twice.
void PersonSettingUI::CreateHead() {
    if (m_playerHeadItem != nullptr || m_tfHeadIcon == nullptr) return;
    m_playerHeadItem = CreateWidgetByType<PlayerHeadItem>(m_tfHeadIcon);
    if (m_playerHeadItem == nullptr) return;
    m_playerHeadItem->SetSelfValue();
    m_playerHeadItem->BinkAction([this] { OnClickHead(); });
    RefreshRed();
}

// Identity changes repaint the text block, while currency and bag changes recompute just the red
// dot. Exp and currency events carry arguments that the handlers ignore, because the refresh reads
// current data.
void PersonSettingUI::RegisterEvent() {
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerSignDataChange(), [this] { ShowPersonInfo(); });
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerNameChange(), [this] { ShowPersonInfo(); });
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerLevelChange(), [this] { ShowPersonInfo(); });
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerExpChange(), [this](uint32_t, uint32_t) { ShowPersonInfo(); });
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerCurrencyChange(), [this](ResDef::CurrencyType, uint32_t, uint32_t) { RefreshRed(); });
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerBagDataChange(), [this] { RefreshRed(); });
    // Asks the server for the head data again, then repaints at once from what is already known.
    // The head itself is redrawn when UpdateHeadInfo arrives.
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerSexDataChange(), [this] {
        HeadNetMgr::Instance().SendHeadInfoReq();
        ShowPersonInfo();
    });
    AddUIEvent(IHeadSettingUI_Event::UpdateHeadInfo(), [this] {
        UpdateHeadInfo();
        RefreshRed();
    });
    AddUIEvent(ICommUI_Event::OnOfficerDataChange(), this, &PersonSettingUI::OnOfficerDataChange);
    AddUIEvent(IHeadSettingUI_Event::ShowGameClubButton(), this, &PersonSettingUI::ShowGameClubButton);
}

void PersonSettingUI::OnCreate() {
    const bool mini = WebGLMiniGame::MiniGameLib::IsMiniGame();
    if (m_goGame) m_goGame->SetActive(mini);
    auto* own = dynamic_cast<Engine::RectTransform*>(transform());
    auto* game = m_goGame ? dynamic_cast<Engine::RectTransform*>(m_goGame->transform()) : nullptr;
    // Turns the placeholder's offset from the window centre, with y pointing up, into fractions
    // from the left and top edges. In a 1000 by 2000 window, an offset of (300, 500) gives x =
    // (500 + 300) / 1000 = 0.8 and y = (1000 - 500) / 2000 = 0.25.
    if (mini && own && game) {
        const float w = own->rect().width, h = own->rect().height;
        const Engine::Vector2 at = game->anchoredPosition();
        // Guards the divisions; with an empty rectangle both ratios stay 0.
        if (w > 0 && h > 0) {
            m_ratioX = (w * 0.5f + at.x) / w;
            m_ratioY = (h * 0.5f - at.y) / h;
        }
    }
    // Must follow the ratio computation, because Show creates the club button from m_ratioX and
    // m_ratioY.
    Show();
    const ActivityDataMgr& activities = ActivityDataMgr::Instance();
    if (m_btnExchange) m_btnExchange->sceneObject()->SetActive(activities.IsActivtyOpen(kActivityChannelGift));
    if (m_btnBindPhone) m_btnBindPhone->sceneObject()->SetActive(false);
    if (m_btnContactUs) {
        // An unset hook counts as open, which leaves the decision to the activity and the channel
        // name.
        const bool funcOpen = ConfigHooks::CheckFuncOpen ? ConfigHooks::CheckFuncOpen(kFuncCustomerService, false) : true;
        m_btnContactUs->sceneObject()->SetActive(funcOpen && activities.IsActivtyOpen(kActivityCustomerService) &&
                                                WukGame::DWukLib::GetStatisticsName() != "douyin");
    }
    OnOfficerDataChange();
    // Hides the button on that one channel and otherwise leaves its state as the layout set it.
    if (m_btnFeedback && IsJuhe()) m_btnFeedback->sceneObject()->SetActive(false);
}

bool PersonSettingUI::IsJuhe() {
    return WukGame::DWukLib::GetSdkCfg("WukStaticsName") == WukGame::StaticsNameDefine::JUHE;
}

// The slider values are read here while the controls can still be reached. The club button is
// created through the mini game library, so it is taken down explicitly to match the creation in
// Show.
void PersonSettingUI::OnDestroy() {
    SaveMusicValueOnDestroy();
    if (WebGLMiniGame::MiniGameLib::IsMiniGame()) WebGLMiniGame::MiniGameLib::HideGameClubButton();
}

void PersonSettingUI::Show() {
    ShowPersonInfo();
    ShowMusicInfo();
    ShowOtherSetting();
    RefreshBindRed();
    ShowGameClubButton(true);
}

// Safe to repeat from any event, as it rewrites every field from the current player. Without a
// player it shows an empty name, the sex icon for body type 1, id 0, "Lv.0" and the no-signature
// text.
void PersonSettingUI::ShowPersonInfo() {
    const PlayerData* player = Player();
    if (m_textplayerName) m_textplayerName->SetText(player ? player->roleName : std::string());
    if (m_imgSex) {
        UICommonCfg::SetSprite(m_imgSex, UICommonCfg::GetSexIcon(player ? player->BodyType : 1));
        // The icon takes its sprite's own size, which can shift its neighbours, so the name row is
        // laid out again straight away.
        m_imgSex->SetNativeSize();
        if (m_goTopInfoRt) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(m_goTopInfoRt);
    }
    if (m_textID) m_textID->SetText(std::to_string(player ? player->roleid : 0));
    if (m_textLv) m_textLv->SetText("Lv." + std::to_string(player ? player->Level() : 0));
    if (m_textSign) {
        const std::string sign = player ? player->Sign : std::string();
        m_textSign->SetText(sign.empty() ? TextConfigMgr::Instance().GetText(kTextNoSign) : sign);
    }
}

// One icon that may show red and passes its check is enough to light the dot. The same result goes
// to the head and to the fashion button, so the two agree; without a head neither is touched.
void PersonSettingUI::RefreshRed() {
    if (m_playerHeadItem == nullptr) return;
    const auto& icons = HeadDataMgr::Instance().GetPlayerIconList();
    bool red = false;
    for (const HeadItemPtr& i : icons)
        if (i && i->CanShowRed() && i->CheckRed()) red = true;
    m_playerHeadItem->SetRedPoint(red);
    if (m_goRedPoint) m_goRedPoint->SetActive(red);
}

void PersonSettingUI::UpdateHeadInfo() {
    if (m_playerHeadItem == nullptr) return;
    m_playerHeadItem->SetSelfValue();
    RefreshRed();
}

// The rank push brings the new rank before the role data does.
void PersonSettingUI::OnOfficerDataChange() {
    // If the current rank has no config row, the label keeps its previous text.
    if (m_textOfficer == nullptr) return;
    if (const ResDef::GuanZhiConfig* row = OfficerConfigMgr::Instance().GetGuanZhiConfig(OfficerDataMgr::Instance().CurGuanZhiID))
        m_textOfficer->SetText(row->GuanZhiName);
}

// Pushes the stored audio state to the game as well as to the controls, so opening the window
// applies it again.
void PersonSettingUI::ShowMusicInfo() {
    const SystemSaveData& s = Settings();
    const bool musicOn = s.Get(sType::musicOn) > 0;
    const bool soundOn = s.Get(sType::soundOn) > 0;
    ApplyMusicOn(musicOn);
    ApplySoundOn(soundOn);
    // The controls are set quietly and their effects applied once.
    const float music = static_cast<float>(s.Get(sType::musicVal)) / 100.0f;
    // Stored volumes are percents and sliders run on fractions, so 80 becomes 0.8. SliderPercent
    // is the way back.
    const float sound = static_cast<float>(s.Get(sType::soundVal)) / 100.0f;
    if (m_sliderMusic) m_sliderMusic->SetValueWithoutNotify(music);
    if (m_sliderSound) m_sliderSound->SetValueWithoutNotify(sound);
    // Called by hand because the quiet setters above skip the listeners; without these calls the
    // volumes would not be applied. They also run when a slider is absent.
    OnMusicSliderValueChange(music);
    OnSoundSliderValueChange(sound);
    // Quiet as well, since the toggle listeners would save the record again for values just loaded
    // from it.
    if (m_toggleMusic) m_toggleMusic->SetIsOnWithoutNotify(musicOn);
    if (m_toggleSound) m_toggleSound->SetIsOnWithoutNotify(soundOn);
}

void PersonSettingUI::OnToggleMusicChange(bool on) {
    ApplyMusicOn(on);
    Store(sType::musicOn, on ? 1 : 0);
}

void PersonSettingUI::OnToggleSoundChange(bool on) {
    ApplySoundOn(on);
    Store(sType::soundOn, on ? 1 : 0);
}

// Doubles the slider value, so the middle of the slider, 0.5, gives volume 1.0 and 0.8 gives 1.6.
// Nothing is stored here, which keeps a drag from saving at every step.
void PersonSettingUI::OnMusicSliderValueChange(float v) {
    if (SettingHooks::setMusicVolume) SettingHooks::setMusicVolume(v + v);
}

void PersonSettingUI::OnSoundSliderValueChange(float v) {
    if (SettingHooks::setSoundVolume) SettingHooks::setSoundVolume(v + v);
}

// The entry means "hide" while the hook takes "show", hence the inversion: on stores 1 and passes
// false.
void PersonSettingUI::OnToggleElementalDamageChange(bool on) {
    Store(sType::hideElementalDamage, on ? 1 : 0);
    if (SettingHooks::setElementalDamageTips) SettingHooks::setElementalDamageTips(!on);
}

// Takes the stored scale, so 53 moves the slider to 0.53. The record changes later, when
// SaveMusicValueOnDestroy reads the slider.
void PersonSettingUI::SetMusicValue(int percent) {
    if (m_sliderMusic) m_sliderMusic->SetValue(static_cast<float>(percent) / 100.0f);
}

void PersonSettingUI::SetSoundValue(int percent) {
    if (m_sliderSound) m_sliderSound->SetValue(static_cast<float>(percent) / 100.0f);
}

// Floor alone would lose a percent whenever the float lies just under its decimal. For example,
// 0.29f times 100 is about 28.999999; adding 0.0001 lifts it past 29 and floor gives 29, while
// 0.297 still gives 29.
int32_t PersonSettingUI::SliderPercent(float v) { return static_cast<int32_t>(std::floor(static_cast<double>(v) * 100.0 + 1e-4)); }

// An absent slider leaves its stored volume alone instead of writing 0. One Save covers both
// values.
void PersonSettingUI::SaveMusicValueOnDestroy() {
    SystemSaveData& s = Settings();
    if (m_sliderMusic) s.Set(sType::musicVal, SliderPercent(m_sliderMusic->value()));
    if (m_sliderSound) s.Set(sType::soundVal, SliderPercent(m_sliderSound->value()));
    s.Save();
}

void PersonSettingUI::ShowOtherSetting() {
    static constexpr SettingTooleType kRows[] = {SettingTooleType::HURT_VIBRATE_OFF, SettingTooleType::CLOSE_BATTLE_DAMAGETIPS};
    if (m_tfOtherItemNode == nullptr) return;
    // The count 2 here and in the loop bound must match the length of kRows. The loop also checks
    // the list size, so a shorter list is not overrun and a longer one does not read past kRows.
    AdjustIconNum(&m_toolsItemList, 2, m_tfOtherItemNode, m_itemToole);
    for (size_t i = 0; i < m_toolsItemList.size() && i < 2; ++i)
        if (m_toolsItemList[i]) m_toolsItemList[i]->SetType(kRows[i]);
}

// Shared by the head and the fashion button. The click does nothing if no IStyleUI event interface
// is available.
void PersonSettingUI::OnClickHead() {
    if (auto* e = GameEvent::Get<IStyleUI>()) e->ShowStyleUI(static_cast<StylePageType>(1));
}

void PersonSettingUI::OnClickChangeNameBtn() {
    if (auto* e = GameEvent::Get<ICommUI>()) e->ShowChangeNameUI();
}

void PersonSettingUI::OnClickSignBtn() {
    if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<JiangHuSignUI>(nullptr, true);
}

void PersonSettingUI::OnClickExchangeBtn() {
    if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<ExChangeGiftUI>(nullptr, true);
}

void PersonSettingUI::OnClickBindPhoneBtn() {
    if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<BindPhoneInputUI>(nullptr, true);
    // Cleared before RefreshBindRed, so the red point check runs against the updated flag. This
    // happens even when there is no UI manager to open the window.
    BindPhoneDataMgr::Instance().IsShowRedDot = false;
    RefreshBindRed();
}

// Copies the text on the label, so the player gets exactly the id shown; with no label the copied
// text is empty.
void PersonSettingUI::OnClickCopyIdBtn() {
    const std::string id = m_textID ? m_textID->text() : std::string();
    if (WebGLMiniGame::MiniGameLib::IsMiniGame()) {
        // The outcome arrives through callbacks, so the tip waits for it. They capture nothing
        // from the window and can run after it has closed.
        WebGLMiniGame::MiniGameLib::SetClipboardData(
            id, [] { CoreHooks::ShowTip(TextConfigMgr::Instance().GetText(kTextCopied)); },
            [] { CoreHooks::ShowTip(TextConfigMgr::Instance().GetText(kTextCopyFailed)); });
        // Keeps the mini game path from also using the engine's copy buffer and showing a success
        // tip before the result is known.
        return;
    }
    Engine::CopyBuffer::SetText(id);
    CoreHooks::ShowTip(TextConfigMgr::Instance().GetText(kTextCopied));
}

// Both the US area and an SDK build are needed for the social page jump; other combinations open
// customer service. The page id is pasted into the JSON unescaped, so it must not contain quotes
// or backslashes.
std::string PersonSettingUI::FeedbackMessage() {
    if (WukGame::BaseConfigInfo::LocalAreaType == WukGame::LocalAreaType::US && WukGame::DWukLib::IsSDKVersion())
        return R"({"CustomDataType":"FBJump","CustomDataValue":")" + std::string(kSocialPageId) + R"("})";
    return R"({"CustomDataType":"ShowKeFuView"})";
}

void PersonSettingUI::OnClickFeedbackBtn() { WukGame::DWukLib::DealMessage(kMessageCustom, FeedbackMessage()); }

void PersonSettingUI::OnClickContactUsBtn() {
    if (WebGLMiniGame::MiniGameLib::IsMiniGame()) {
        NavigateToMini();
        return;
    }
    WukGame::DWukLib::DealMessage(kMessageCustom, R"({"CustomDataType":"ShowKeFuView"})");
}

// A vector keeps the pairs in the order written here, which is the order NavigateToMini adds them
// to the path. A missing account yields 0 for Uin and ChannelType, while the player must exist, as
// it is taken by reference.
std::vector<std::pair<std::string, std::string>> PersonSettingUI::MiniQuery(const PlayerData& player) {
    const auto& account = AccountAuthMgr::Instance().CurrAuthAccount();
    return {{"Uin", std::to_string(account ? account->uin : 0)},
            {"ChannelType", std::to_string(account ? account->channeltype : 0)},
            {"WorldId", std::to_string(player.WorldID)},
            {"RoleName", player.roleName},
            {"RoleId", std::to_string(player.roleid)},
            {"Level", std::to_string(player.Level())},
            {"TotalRmb", std::to_string(player.TotalRmb)},
            {"FightVal", std::to_string(player.FightVal)}};
}

// Repeats the platform test because it can be called directly. The player test has to precede
// MiniQuery, which receives the dereferenced pointer.
void PersonSettingUI::NavigateToMini() {
    const PlayerData* player = Player();
    if (!WebGLMiniGame::MiniGameLib::IsMiniGame() || player == nullptr ||
        !ActivityDataMgr::Instance().IsActivtyOpen(kActivityCustomerService))
        return;
    // An id from the base config wins; the built-in one fills in when that is empty.
    const std::string appId = WukGame::BaseConfigInfo::CustomerAppId.empty() ? std::string(kDefaultCustomerAppId) : WukGame::BaseConfigInfo::CustomerAppId;
    WukGame::HttpRequestUrl path("pages/index/index");
    WebGLMiniGame::TextMap extra;
    // The same pairs are passed twice, as path parameters and as extra data, so a pair added to
    // MiniQuery reaches both.
    for (const auto& [name, value] : MiniQuery(*player)) {
        path.AddParam(name, value);
        extra[name] = value;
    }
    WebGLMiniGame::MiniGameLib::NavigateToMiniProgram(appId, path.UrlFullPath(), extra);
}

// Does nothing outside a mini game, so Show can call it on any platform. Showing uses the ratios
// from OnCreate.
void PersonSettingUI::ShowGameClubButton(bool show) {
    if (!WebGLMiniGame::MiniGameLib::IsMiniGame()) return;
    if (show) WebGLMiniGame::MiniGameLib::CreateGameClubButton(m_ratioX, m_ratioY);
    else WebGLMiniGame::MiniGameLib::HideGameClubButton();
}

// Static because the server selector may call it later, without relying on this window. Outside
// the mini game screen, SDK builds and PC or editor, it uses the platform logout; otherwise it
// returns to server selection.
void PersonSettingUI::OnLogout() {
    const bool sdkOrPc = WukPlatform::IsSDKVersion() || WukPlatform::IsPcOrEditorPlatform();
    if (!WukPlatform::IsMiniGameScreen() && !sdkOrPc) AccountAuthMgr::Instance().OnPlatformLogout();
    else AccountAuthMgr::Instance().LogoutToSelectServer();
}

// Logs out at once where there is no mini game, SDK, PC or editor. On those platforms it opens the
// server selector first and hands it OnLogout as its callback, so the click alone does not log
// out.
void PersonSettingUI::OnClickLogoutBtn() {
    const bool sdkOrPc = WukPlatform::IsSDKVersion() || WukPlatform::IsPcOrEditorPlatform();
    if (!WebGLMiniGame::MiniGameLib::IsMiniGame() && !sdkOrPc) {
        OnLogout();
        return;
    }
    if (UIManager* mgr = UISys::Mgr())
        mgr->ShowWindowAsync<ServerSelectorUI>([](ServerSelectorUI* ui) {
            // The window arrives asynchronously and may be null, so it is tested before Init.
            if (ui) ui->Init([] { OnLogout(); });
        }, true);
}

void PersonSettingUI::OnClickFpsBtn() {
    // The first five clicks raise the count from 0 to 5 and the sixth opens the panel. The count
    // is not reset, so further clicks on this window open it again directly.
    if (m_showFrameCount > 4) {
        if (SettingHooks::openFpsPanel) SettingHooks::openFpsPanel();
        return;
    }
    ++m_showFrameCount;
}

}  // namespace KyvGame
