/*
 * Connects chat to the client: Install registers the chat system and its window controller, then
 * fills the slots through which login, profile and main screen reach them. The "ChatUI" jump leads
 * to OpenWorldChat, and the tour's first stop uses that jump, so Install must run before TourStep.
 */
#include "app/ChatWiring.h"
#include "app/WindowTour.h"

#include <memory>
#include <span>

#include "core/app/LogicSysRegistry.h"
#include "features/chat/ChatHooks.h"
#include "features/chat/ChatSys.h"
#include "features/chat/ChatWindows.h"
#include "features/main/MainScreenHooks.h"
#include "session/login/LoginHooks.h"
#include "ui/common/PlayerDetailUI.h"
#include "ui/common/UIJumpMgr.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

namespace {

// The main screen's chat button and the jumps open the world channel.
void OpenWorldChat(std::function<void()> onOpened) {
    UIManager* mgr = UISys::Mgr();
    // onOpened runs only after the window exists and is initialised; without a manager or a window
    // it is dropped silently.
    if (mgr == nullptr) return;
    // The callback owns onOpened, since it may run after this function has returned.
    mgr->ShowWindowAsync<ChatUI>([onOpened = std::move(onOpened)](ChatUI* ui) {
        if (ui == nullptr) return;
        ui->Init(0, TextConfigMgr::Instance().GetText(20070013), kChatWorld);
        if (onOpened) onOpened();
    }, false, false);
}

}  // namespace

void ChatWiring::Install(LogicSysRegistry& registry) {
    if (!registry.Contains("ChatSys")) registry.Register("ChatSys", []() -> ILogicSys& { return ChatSys::Instance(); });
    UIControllerRegistry& controllers = UIControllerRegistry::Global();
    if (!controllers.Contains("ChatUIController"))
        controllers.Register("ChatUIController", [] { return std::make_unique<ChatUIController>(); });
    // The jump's numeric parameters are ignored: it leads to the world channel whatever they are.
    UIJumpTargets::Register("ChatUI", [](std::span<const uint32_t>, std::function<void()> onOpened) { OpenWorldChat(std::move(onOpened)); });
    LoginHooks::AddSystemChat = [](const std::string& text) { ChatSys::Instance().AddSystemChatData(text); };
    ProfileHooks::hasUnreadPrivateChat = [](uint64_t roleId) { return ChatSys::Instance().HasUnReadPrivateChatData(roleId); };
    // Asked without a role id, unlike the profile's hook above, which asks about one player.
    MainScreenHooks::RegisterCheck(MainCheck::UnReadPrivateChat, [] { return ChatSys::Instance().HasUnReadPrivateChatData(); });
    MainScreenHooks::CreateChatInfoBlock = [](UIWindowBase& page, Engine::SceneObject* node) {
        if (node != nullptr) page.CreateWidgetByType<HomeChatInfoBlock>(node->transform(), true);
    };
}

bool ChatWiring::TourStep() {
    // Built on the first call and kept, so later calls go on with the same tour.
    static WindowTour tour({
        {"chat", "ChatUI", [] { UIJumpTargets::Open("ChatUI", {}); }},
        {"chat link picker", "ChatLinkUI", [] {
             if (UIManager* mgr = UISys::Mgr())
                 mgr->ShowWindowAsync<ChatLinkUI>([](ChatLinkUI* ui) {
                     // The channel is read once the picker has opened, not when the step begins.
                     if (ui) ui->Init(ChatSys::Instance().curChatChannel());
                 }, false, false);
         }},
    });
    return tour.Step();
}

std::vector<std::string> ChatWiring::DefaultHooks() { return ChatHooks::DefaultHookNames(); }

}  // namespace KyvGame
