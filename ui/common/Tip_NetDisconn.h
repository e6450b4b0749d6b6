#pragma once

// The dialog the player sees once the automatic reconnection to the game server has given up: reconnect
// to the same server (keeping the login) or log in again from the start. The connection watcher opens it
// (through the connection's hooks, filled in app/) and stays waiting while it is open.

#include <cstdint>
#include <functional>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIWindow.h"

namespace KyvGame {

class Tip_NetDisconn : public UIWindow {
public:
    UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }
    ModalType GetModalType() const override { return ModalType::NormalType; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnUpdate() override;

    // The recorded disconnect reason; the dialog's texts come from its template.
    void SetErrCode(int32_t code) { m_errCode = code; }
    int32_t ErrCode() const { return m_errCode; }

    void OnClickReconnectBtn();
    void OnClickReloginBtn();
    void OnClickCloseBtn() { OnClickReloginBtn(); }

    // The login music's special sound type.
    static constexpr int32_t kSoundTypeLogin = 1001;
    // The audio system's special music; the audio system lies above this layer (filled in app/).
    static std::function<void(int32_t soundType)> playSpecialMusic;

    Engine::RectTransform* m_rectBg = nullptr;
    Engine::Text* m_textTitle = nullptr;
    Engine::SceneObject* m_goContanier = nullptr;
    Engine::Text* m_text = nullptr;
    Engine::Button* m_btnClose = nullptr;
    Engine::Button* m_btnRelogin = nullptr;
    Engine::Button* m_btnReconnect = nullptr;

private:
    int32_t m_errCode = 0;
};

}  // namespace KyvGame
