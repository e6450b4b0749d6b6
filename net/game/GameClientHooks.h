#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/text/schema/TextDefine.h"

namespace KyvGame {

// Waiting-overlay ids of the connection.
struct WaitUISeq {
    // Shown while connecting to a game server.
    static constexpr uint32_t LOGINWORLD_SEQID = 1000002;
};

// A two-button tip dialog as the connection asks for it; the UI layer turns it into its own dialog.
struct NetButtonTipParam {
    // Button colours of the common dialog.
    enum Color : int32_t { BLUE = 0, RED = 1, YELLOW = 2, GREY = 3, ORANGE = 4 };

    std::string Content;
    std::string Title;
    std::array<std::string, 2> BtnName;
    std::array<int32_t, 2> BtnColor{BLUE, BLUE};
    std::array<std::function<void()>, 2> BtnAction;
    bool HaveCloseBtn = true;
};

// What the connection needs of other layers: tuning values, texts, tips and the waiting overlay,
// dialogs, the battle, the guide, the session and the platform. Tuning values come from the parameter
// table, the waiting overlay, tips and texts go through core (the event bus, the tip hook and the text
// table); the operations of higher layers answer as their facades do without a service. The
// application installs its own at start-up.
class IGameClientHooks {
public:
    virtual ~IGameClientHooks() = default;

    // Tuning parameters by id (the parameter table); 0 for a missing row.
    virtual float GetFloatParam(int32_t id);
    virtual int32_t GetIntParam(int32_t id);

    virtual std::string GetText(TextDefine id);
    virtual void ShowTipMsg(const std::string& text);
    virtual void ShowTipMsg(TextDefine id) { ShowTipMsg(GetText(id)); }
    virtual void ShowWaitUI(uint32_t id);
    virtual void ShowWaitUITip(uint32_t id, const std::string& tip);
    // Closes the overlay when id is 0 or the one it shows.
    virtual void FinWaitUI(uint32_t id);
    // The log window of PC and editor builds.
    virtual void ShowLogUI(const std::string& /*message*/) {}
    virtual void ShowCommonButtonTip(const NetButtonTipParam& /*param*/) {}
    // Opens the disconnect dialog, whose reconnect button reconnects and whose other buttons log out.
    virtual void OpenNetDisconnectDialog(int32_t /*errCode*/) {}

    virtual bool IsInBattle() { return false; }
    // Raises the battle's pause window when a battle runs unpaused.
    virtual void TryShowPauseUI() {}
    virtual void BreakGuide() {}

    // The connection to the game server stands; the session sends the account login.
    virtual void OnServerConnected(bool /*isReconnect*/) {}
    // The authenticated account's uin, 0 without one.
    virtual uint32_t AccountUin() { return 0; }
    // The analytics event of starting to enter a server.
    virtual void StartEnterServer(uint32_t /*uin*/) {}

    virtual void QuitGame();
    virtual void RestartApp();
};

// Hooks that ask GameClientHooks::Get() at every call: the game client made by default holds these, so
// hooks installed (or removed) after it was made are the ones it uses, and none it holds can dangle.
// Every operation of IGameClientHooks is forwarded here.
class ForwardingGameClientHooks final : public IGameClientHooks {
public:
    float GetFloatParam(int32_t id) override;
    int32_t GetIntParam(int32_t id) override;
    std::string GetText(TextDefine id) override;
    void ShowTipMsg(const std::string& text) override;
    void ShowTipMsg(TextDefine id) override;
    void ShowWaitUI(uint32_t id) override;
    void ShowWaitUITip(uint32_t id, const std::string& tip) override;
    void FinWaitUI(uint32_t id) override;
    void ShowLogUI(const std::string& message) override;
    void ShowCommonButtonTip(const NetButtonTipParam& param) override;
    void OpenNetDisconnectDialog(int32_t errCode) override;
    bool IsInBattle() override;
    void TryShowPauseUI() override;
    void BreakGuide() override;
    void OnServerConnected(bool isReconnect) override;
    uint32_t AccountUin() override;
    void StartEnterServer(uint32_t uin) override;
    void QuitGame() override;
    void RestartApp() override;
};

class GameClientHooks {
public:
    // The installed hooks, or the defaults.
    static IGameClientHooks& Get();
    // The hooks that always forward to Get().
    static IGameClientHooks& Current();
    // Null restores the defaults.
    static void Install(std::unique_ptr<IGameClientHooks> hooks);
};

}  // namespace KyvGame
