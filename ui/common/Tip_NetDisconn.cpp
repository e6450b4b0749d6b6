/*
 * Wires the dialog's three buttons to two ways out of a lost connection and hides its message
 * behind a loading screen. Reconnecting starts a routine that checks the client version and then
 * asks the game client to reconnect; logging in again goes through a logout. Both paths close the
 * dialog, and the close button takes the login path.
 */
#include "ui/common/Tip_NetDisconn.h"

#include "core/util/WukPlatform.h"
#include "engine/Routine.h"
#include "net/game/ClientConnectWatcher.h"
#include "net/game/GameClient.h"
#include "platform/DWukLib.h"
#include "session/login/AccountAuthMgr.h"
#include "ui/framework/UISys.h"
#include "ui/login/LoadingUI.h"

namespace KyvGame {

std::function<void(int32_t)> Tip_NetDisconn::playSpecialMusic;

void Tip_NetDisconn::ScriptGenerator() {
    m_rectBg = FindChildComponent<Engine::RectTransform>("m_rectBg");
    m_textTitle = FindChildComponent<Engine::Text>("m_rectBg/m_textTitle");
    if (Engine::Transform* t = FindChild("m_rectBg/m_goContanier")) m_goContanier = t->sceneObject();
    m_text = FindChildComponent<Engine::Text>("m_rectBg/m_goContanier/m_text");
    m_btnClose = FindChildComponent<Engine::Button>("m_rectBg/m_btnClose");
    m_btnRelogin = FindChildComponent<Engine::Button>("m_rectBg/m_btnRelogin");
    m_btnReconnect = FindChildComponent<Engine::Button>("m_rectBg/m_btnReconnect");
}

void Tip_NetDisconn::BindMemberProperty() {
    if (m_btnReconnect) m_btnReconnect->onClick.AddListener([this] { OnClickReconnectBtn(); });
    if (m_btnRelogin) m_btnRelogin->onClick.AddListener([this] { OnClickReloginBtn(); });
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { OnClickCloseBtn(); });
}

// Checked on each update, so the message comes back once the loading window is gone; the title and
// the buttons are left alone.
void Tip_NetDisconn::OnUpdate() {
    // The message does not show through a loading screen.
    if (m_goContanier) m_goContanier->SetActive(!UIWindowTpl<LoadingUI>::HasInstance());
}

namespace {

// Its single step runs as it starts.
Engine::Routine StartReconnect() {
    ClientConnectWatcher::CheckClientVersion();
    // Back to automatic reconnection: the watcher's time-out and retries apply again.
    GameClient::Instance().Reconnect();
    co_return;
}

}  // namespace

void Tip_NetDisconn::OnClickReconnectBtn() {
    StartRoutine("Tip_NetDisconn.StartReconnect", StartReconnect());
    Close();
}

void Tip_NetDisconn::OnClickReloginBtn() {
    // Left unset, the hook is skipped and the logout still goes ahead.
    if (playSpecialMusic) playSpecialMusic(kSoundTypeLogin);
    Close();
    // An SDK build sends the logout through the platform; otherwise the account manager's logout
    // handler is called directly.
    if (WukPlatform::IsSDKVersion()) {
        WukGame::DWukLib::GameToPlatformLogout();
    } else {
        AccountAuthMgr::Instance().OnPlatformLogout();
    }
}

}  // namespace KyvGame
