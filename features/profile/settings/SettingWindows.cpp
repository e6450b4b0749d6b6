/*
 * Runs five small pop-up windows and the controller that opens two of them. Each window looks up
 * its controls in ScriptGenerator and attaches clicks in BindMemberProperty, so the lookup has to
 * come first; a button that is null is left unbound. The three input windows check their text
 * locally, show a tip and stay open when it is refused, and otherwise hand it to SettingNetMgr.
 * The other two take their content from configuration held by ServiceDataMgr and
 * QuestionnaireDataMgr.
 */
#include "features/profile/settings/SettingWindows.h"

#include "core/app/DLogger.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/services/CoreHooks.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/TimeUtil.h"
#include "engine/Application.h"
#include "engine/CopyBuffer.h"
#include "engine/ui/RectTransform.h"
#include "features/profile/settings/ServiceDataMgr.h"
#include "features/profile/settings/SettingHooks.h"
#include "features/profile/settings/SettingNetMgr.h"
#include "features/shop/PingLunActNetMgr.h"
#include "platform/DWukLib.h"
#include "platform/UrlSafety.h"
#include "protocol/schema/CumuChargeService.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/login/WorldDirMgr.h"
#include "session/player/PlayerData.h"
#include "ui/framework/UIManager.h"

namespace KyvGame {

namespace {

void Tip(int32_t id) { CoreHooks::ShowTip(TextConfigMgr::Instance().GetText(id)); }

// A missing input field reads as empty text, so the click handlers answer it with their empty-text
// tip instead of dereferencing null.
std::string InputText(const Engine::InputField* input) { return input ? input->text() : std::string(); }

}  // namespace

void ExChangeGiftUI::ScriptGenerator() {
    m_inputField = FindChildComponent<Engine::InputField>("m_inputField");
    m_btnExChange = FindChildComponent<Engine::Button>("m_btnExChange");
    m_btnClose = FindChildComponent<Engine::Button>("m_btnClose");
    m_btnFrame = FindChildComponent<Engine::Button>("bg/m_btnFrame");
}

void ExChangeGiftUI::BindMemberProperty() {
    // The listeners hold a bare this, so they must not fire once the window is destroyed; the
    // buttons they hang on are the window's own children.
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
    if (m_btnExChange) m_btnExChange->onClick.AddListener([this] { OnClickExChangeBtn(); });
    // The hidden frame-rate switch: templates carry no click bindings of their own, so the window binds
    // the unmarked control its template places for it.
    if (m_btnFrame) m_btnFrame->onClick.AddListener([this] { OnClickFrameBtn(); });
}

void ExChangeGiftUI::OnCreate() {
    if (m_inputField) {
        // Limits what can be typed; the click handler still measures the text itself before
        // sending.
        m_inputField->SetCharacterLimit(kCharacterLimit);
        m_inputField->SetContentType(Engine::InputField::ContentType::Alphanumeric);
    }
    // Hides the game club button for as long as this window exists. OnDestroy shows it again, so
    // the two calls must stay paired.
    if (auto* e = GameEvent::Get<IHeadSettingUI>()) e->ShowGameClubButton(false);
}

void ExChangeGiftUI::OnDestroy() {
    if (auto* e = GameEvent::Get<IHeadSettingUI>()) e->ShowGameClubButton(true);
}

void ExChangeGiftUI::OnClickExChangeBtn() {
    const std::string code = InputText(m_inputField);
    if (code.empty()) {
        Tip(kTextEmpty);
        return;
    }
    // The code travels in at most 29 UTF-8 bytes: a shorter text of wide characters is too long too.
    if (SettingText::Units(code) > static_cast<size_t>(kCharacterLimit) || code.size() > static_cast<size_t>(kCharacterLimit)) {
        // Exactly 29 bytes still pass and 30 do not: ten three-byte characters are refused here,
        // however few units they count as.
        Tip(kTextTooLong);
        return;
    }
    SettingNetMgr::Instance().ExchangeGiftReq(code);
}

// The counter starts at 1, so the first two clicks raise it to 2 and 3 and the third finds 3 > 2
// and opens the panel. It then stays at 3, so each later click on the same window opens the panel
// again. An unset hook makes those clicks do nothing.
void ExChangeGiftUI::OnClickFrameBtn() {
    if (m_showFrameCount > 2) {
        if (SettingHooks::openFpsPanel) SettingHooks::openFpsPanel();
        return;
    }
    ++m_showFrameCount;
}

void JiangHuSignUI::ScriptGenerator() {
    m_inputField = FindChildComponent<Engine::InputField>("m_inputField");
    m_btnOK = FindChildComponent<Engine::Button>("bottomNode/m_btnOK");
    m_btnClose = FindChildComponent<Engine::Button>("m_btnClose");
}

void JiangHuSignUI::BindMemberProperty() {
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
    if (m_btnOK) m_btnOK->onClick.AddListener([this] { OnClickOKBtn(); });
}

void JiangHuSignUI::OnClickOKBtn() {
    const std::string sign = InputText(m_inputField);
    if (sign.empty()) {
        Tip(kTextEmpty);
        return;
    }
    // The limit is inclusive: 25 units are sent, 26 are refused.
    if (SettingText::Units(sign) > kMaxUnits) {
        Tip(kTextTooLong);
        return;
    }
    SettingNetMgr::Instance().SetPersonalSignReq(sign);
    // Closes at once without waiting for the server's answer, unlike the gift code and feedback
    // windows, which stay open after sending.
    Close();
}

void FeedBackUI::ScriptGenerator() {
    m_inputField = FindChildComponent<Engine::InputField>("m_inputField");
    m_btnSend = FindChildComponent<Engine::Button>("m_btnSend");
    m_btnClose = FindChildComponent<Engine::Button>("m_btnClose");
}

void FeedBackUI::BindMemberProperty() {
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
    if (m_btnSend) m_btnSend->onClick.AddListener([this] { OnClickSendBtn(); });
}

void FeedBackUI::OnClickSendBtn() {
    const std::string text = InputText(m_inputField);
    if (text.empty()) {
        Tip(kTextEmpty);
        return;
    }
    const int32_t left = TimeUtil::GetCanFeedBackCoolTime();
    // Only a negative value means the wait is over. At 0 or above nothing is sent and the tip
    // shows the remaining value, so the typed text stays in the field for a later try.
    if (left < 0) {
        SettingNetMgr::Instance().SendReflectionReq(text);
        return;
    }
    CoreHooks::ShowTip(TextConfigMgr::Instance().GetText(kTextCoolDown, left));
}

void PersonalServiceUI::ScriptGenerator() {
    m_imgBG = FindChildComponent<Engine::Image>("m_imgBG");
    m_imgServiceContent = FindChildComponent<Engine::Image>("m_imgBG/m_imgServiceContent");
    m_imgGirlLogo = FindChildComponent<Engine::Image>("m_imgBG/m_imgGirlLogo");
    m_btnClose = FindChildComponent<Engine::Button>("m_imgBG/m_btnClose");
    m_btnClipBoard = FindChildComponent<Engine::Button>("m_btnClipBoard");
    m_txtDescTxt = FindChildComponent<Engine::Text>("m_imgBG/m_txtDescTxt");
    m_txtServiceTxt = FindChildComponent<Engine::Text>("m_imgBG/m_imgServiceContent/m_txtServiceTxt");
    m_txtClipBoardTxt = FindChildComponent<Engine::Text>("m_imgBG/m_btnClipBoard/m_txtClipBoardTxt");
}

void PersonalServiceUI::BindMemberProperty() {
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { OnClickCloseBtn(); });
    if (m_btnClipBoard) m_btnClipBoard->onClick.AddListener([this] { OnClickClipBoardBtn(); });
}

void PersonalServiceUI::OnCreate() {
    const net::CSNotifyVipServiceCfg& cfg = ServiceDataMgr::Instance().NotifyVipCfg();
    // Set before the early return below, so the copy button has its number even when there are no
    // notices.
    m_personalQQNumber = std::to_string(cfg.QQ);
    // Takes the smaller of the announced count and the real list length, which keeps the indexing
    // below in bounds. An announced 3 with two entries gives 2; a zero or negative count leaves
    // through the next check.
    const int32_t count = std::min<int32_t>(cfg.NoticeCnt, static_cast<int32_t>(cfg.NoticeList.size()));
    // Without a notice both texts keep the template's.
    if (count < 1) return;
    if (m_txtDescTxt) {
        std::string desc = m_txtDescTxt->text();
        // All notices but the last are appended to the template's own description, one per line.
        // With a count of 2, notice 0 goes here and notice 1 to the service text; with a count of
        // 1 the loop does not run and the description keeps its wording.
        for (int32_t i = 0; i + 1 < count; ++i) desc += cfg.NoticeList[i].Title + cfg.NoticeList[i].ShowText + "\n";
        m_txtDescTxt->SetText(desc);
    }
    const auto& last = cfg.NoticeList[count - 1];
    if (m_txtServiceTxt) m_txtServiceTxt->SetText(last.Title + last.ShowText);
}

// UseQQ decides what the button does: any value but 1 opens the configured address and returns, so
// the copying and the record request below belong to the number branch alone.
void PersonalServiceUI::OnClickClipBoardBtn() {
    ServiceDataMgr& service = ServiceDataMgr::Instance();
    const net::CSNotifyVipServiceCfg& cfg = service.NotifyVipCfg();
    if (cfg.UseQQ != 1) {
        // Only web addresses are opened.
        if (!Engine::Application::OpenURL(cfg.Url)) DLogger::Warning("customer service address refused: {0}", cfg.Url);
        return;
    }
    // The number goes both to the engine's copy buffer and to the platform library's clipboard.
    Engine::CopyBuffer::SetText(m_personalQQNumber);
    WukGame::DWukLib::SaveStringToClipboard(m_personalQQNumber);
    // Skipped once the server is known to have the record, so later clicks only copy.
    if (service.IsServerHaveRecorded != 1) service.ReqServiceRecord();
}

void QuestionnaireUI::ScriptGenerator() {
    m_textTitle = FindChildComponent<Engine::Text>("Bg/m_textTitle");
    m_btnClose = FindChildComponent<Engine::Button>("Bg/m_btnClose");
    m_textContent = FindChildComponent<Engine::Text>("Bg/m_textContent");
}

void QuestionnaireUI::BindMemberProperty() {
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { OnClickCloseBtn(); });
}

// Nothing is put between url and the role id, so url must already end where the id belongs. Role
// 42 in world 3 appends "42;3".
std::string QuestionnaireUI::PageAddress(const std::string& url, uint64_t roleId, int32_t worldId) {
    return url + std::to_string(roleId) + ";" + std::to_string(worldId);
}

// Leaves the window as its template made it when there is no configuration. The title is set
// before the address is checked, so a refused address still shows the title but opens no page.
void QuestionnaireUI::Init() {
    const net::CSQuestionnaireCfg* cfg = QuestionnaireDataMgr::Instance().Cfg();
    if (cfg == nullptr) return;
    if (m_textTitle) m_textTitle->SetText(cfg->Title);
    const PlayerData* player = DataCenterSys::HasInstance() ? DataCenterSys::Instance().CurPlayerData() : nullptr;
    // Without a player the role id falls back to 0. The check that follows covers the complete
    // address, with role and world appended, not just the configured part.
    const std::string address = PageAddress(cfg->Url, player ? player->roleid : 0, WorldDirMgr::Instance().LoginWorldId());
    // The address is the server's: only a web page is shown.
    if (!WukGame::IsWebAddress(address)) {
        DLogger::Warning("questionnaire address refused: {0}", address);
        return;
    }
    float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    if (auto* rect = m_textContent ? dynamic_cast<Engine::RectTransform*>(m_textContent->transform()) : nullptr) {
        Engine::Vector3 corners[4];
        rect->GetWorldCorners(corners);
        const Engine::Camera* camera = UISys::Mgr() ? UISys::Mgr()->Camera() : nullptr;
        // Corner 0 supplies the low x and y and corner 2 the high ones, which together span the
        // rectangle.
        const Engine::Vector2 low = Engine::RectTransformUtility::WorldToScreenPoint(camera, corners[0]);
        const Engine::Vector2 high = Engine::RectTransformUtility::WorldToScreenPoint(camera, corners[2]);
        xMin = low.x;
        yMin = low.y;
        xMax = high.x;
        yMax = high.y;
    }
    const int left = static_cast<int>(xMin);
    // The web view takes margins from the screen's edges, while screen points count up from the
    // bottom left, so top and right are subtracted from the screen size. On a 1080 by 1920 screen,
    // a rectangle from (40, 200) to (1040, 1700) gives left 40, top 220, right 40 and bottom 200.
    const int top = static_cast<int>(static_cast<float>(Engine::Screen::height()) - yMax);
    const int right = static_cast<int>(static_cast<float>(Engine::Screen::width()) - xMax);
    const int bottom = static_cast<int>(yMin);
    WukGame::DWebView::OpenWebView(left, top, right, bottom, address);
    m_webViewOpen = true;
}

void QuestionnaireUI::OnClickCloseBtn() {
    // The page is opened through DWebView and not as a child of this window, so it is closed
    // explicitly before the window goes.
    WukGame::DWebView::CloseWebView();
    m_webViewOpen = false;
    Close();
}

void PersonalServiceUIController::RegUIMessage() {
    // Needs no callback: PersonalServiceUI fills itself in OnCreate. The listener is registered
    // with this controller as its owner.
    GameEvent::AddListener(IPersonalServiceUI_Event::ShowPersonalServiceUI(), EventListener::Callable(this, [] {
                               if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<PersonalServiceUI>(nullptr, true);
                           }));
}

// No overlay, no pop tween, filled once it exists.
void PersonalServiceUIController::ShowQuestionUI() {
    if (UIManager* mgr = UISys::Mgr())
        mgr->ShowWindowAsync<QuestionnaireUI>([](QuestionnaireUI* w) {
            // Init has to wait for this callback, since the window may not exist yet when
            // ShowWindowAsync returns; a null window is ignored.
            if (w) w->Init();
        }, false, false);
}

}  // namespace KyvGame
