/*
 * Gives the game client its tuning values, texts, tips and overlays, and routes each call to the
 * hooks installed at that moment. The base class answers from the parameter and text tables, the
 * tip hook and the event bus. One slot holds the installed object, Get() falls back to a default
 * when it is empty, and the forwarding class asks Get() anew on every call, so Install may come
 * before or after the client is made.
 */
#include "net/game/GameClientHooks.h"

#include "config/mgr/ParamConfigMgr.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/services/CoreHooks.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/WukPlatform.h"

namespace KyvGame {
namespace {

// A function-local static is built on first use, so callers running during static initialisation
// find it ready. The reference lets Install replace the content.
std::unique_ptr<IGameClientHooks>& Installed() {
    static std::unique_ptr<IGameClientHooks> hooks;
    return hooks;
}

}  // namespace

float IGameClientHooks::GetFloatParam(int32_t id) {
    return ParamConfigMgr::Instance().GetFloatParam(id);
}

int32_t IGameClientHooks::GetIntParam(int32_t id) {
    return ParamConfigMgr::Instance().GetIntParam(id);
}

std::string IGameClientHooks::GetText(TextDefine id) {
    return TextConfigMgr::Instance().GetText(id);
}

void IGameClientHooks::ShowTipMsg(const std::string& text) {
    CoreHooks::ShowTip(text);
}

void IGameClientHooks::ShowWaitUI(uint32_t id) {
    // Without a registered ICommUI the call does nothing, so the client also runs with no UI.
    if (ICommUI* ui = GameEvent::Get<ICommUI>()) ui->ShowWaitUI(id);
}

void IGameClientHooks::ShowWaitUITip(uint32_t id, const std::string& tip) {
    if (ICommUI* ui = GameEvent::Get<ICommUI>()) ui->ShowWaitUITip(id, tip, nullptr);
}

void IGameClientHooks::FinWaitUI(uint32_t id) {
    if (ICommUI* ui = GameEvent::Get<ICommUI>()) ui->FinWaitUI(id);
}

void IGameClientHooks::QuitGame() {
    WukPlatform::QuitGame();
}

void IGameClientHooks::RestartApp() {
    if (CoreHooks::RestartApp) CoreHooks::RestartApp();
}

// The reference to installed hooks ends with the next Install; code that keeps one should take
// Current() instead.
IGameClientHooks& GameClientHooks::Get() {
    static IGameClientHooks defaults;
    std::unique_ptr<IGameClientHooks>& hooks = Installed();
    return hooks ? *hooks : defaults;
}

IGameClientHooks& GameClientHooks::Current() {
    static ForwardingGameClientHooks forwarding;
    return forwarding;
}

void GameClientHooks::Install(std::unique_ptr<IGameClientHooks> hooks) {
    // Destroys the previous hooks at once, so Install must not be called from inside one of their
    // own operations.
    Installed() = std::move(hooks);
}

// An operation added to the base class needs a forwarder here too, or clients holding Current()
// would get the base answer instead of the installed one. Never install a forwarding object
// itself: Get() would return it and each call would recurse without end.
float ForwardingGameClientHooks::GetFloatParam(int32_t id) { return GameClientHooks::Get().GetFloatParam(id); }
int32_t ForwardingGameClientHooks::GetIntParam(int32_t id) { return GameClientHooks::Get().GetIntParam(id); }
std::string ForwardingGameClientHooks::GetText(TextDefine id) { return GameClientHooks::Get().GetText(id); }
void ForwardingGameClientHooks::ShowTipMsg(const std::string& text) { GameClientHooks::Get().ShowTipMsg(text); }
// Forwarded as an id, not resolved to text first, so installed hooks that override this overload
// are reached.
void ForwardingGameClientHooks::ShowTipMsg(TextDefine id) { GameClientHooks::Get().ShowTipMsg(id); }
void ForwardingGameClientHooks::ShowWaitUI(uint32_t id) { GameClientHooks::Get().ShowWaitUI(id); }
void ForwardingGameClientHooks::ShowWaitUITip(uint32_t id, const std::string& tip) {
    GameClientHooks::Get().ShowWaitUITip(id, tip);
}
void ForwardingGameClientHooks::FinWaitUI(uint32_t id) { GameClientHooks::Get().FinWaitUI(id); }
void ForwardingGameClientHooks::ShowLogUI(const std::string& message) { GameClientHooks::Get().ShowLogUI(message); }
void ForwardingGameClientHooks::ShowCommonButtonTip(const NetButtonTipParam& param) {
    GameClientHooks::Get().ShowCommonButtonTip(param);
}
void ForwardingGameClientHooks::OpenNetDisconnectDialog(int32_t errCode) {
    GameClientHooks::Get().OpenNetDisconnectDialog(errCode);
}
bool ForwardingGameClientHooks::IsInBattle() { return GameClientHooks::Get().IsInBattle(); }
void ForwardingGameClientHooks::TryShowPauseUI() { GameClientHooks::Get().TryShowPauseUI(); }
void ForwardingGameClientHooks::BreakGuide() { GameClientHooks::Get().BreakGuide(); }
void ForwardingGameClientHooks::OnServerConnected(bool isReconnect) { GameClientHooks::Get().OnServerConnected(isReconnect); }
uint32_t ForwardingGameClientHooks::AccountUin() { return GameClientHooks::Get().AccountUin(); }
void ForwardingGameClientHooks::StartEnterServer(uint32_t uin) { GameClientHooks::Get().StartEnterServer(uin); }
void ForwardingGameClientHooks::QuitGame() { GameClientHooks::Get().QuitGame(); }
void ForwardingGameClientHooks::RestartApp() { GameClientHooks::Get().RestartApp(); }

}  // namespace KyvGame
