#include "net/game/GameClientHooks.h"

#include "config/mgr/ParamConfigMgr.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/services/CoreHooks.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/WukPlatform.h"

namespace KyvGame {
namespace {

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

IGameClientHooks& GameClientHooks::Get() {
    static IGameClientHooks defaults;
    std::unique_ptr<IGameClientHooks>& hooks = Installed();
    return hooks ? *hooks : defaults;
}

void GameClientHooks::Install(std::unique_ptr<IGameClientHooks> hooks) {
    Installed() = std::move(hooks);
}

}  // namespace KyvGame
