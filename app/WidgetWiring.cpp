#include "app/WidgetWiring.h"

#include "core/events/EventOwner.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "session/player/OtherPlayerData.h"
#include "features/main/MainScreenHooks.h"
#include "session/player/BindRewardMgrs.h"
#include "ui/common/BindWindows.h"
#include "ui/common/UIJumpMgr.h"
#include "ui/common/PlayerDetailUI.h"
#include "ui/common/RewardItem.h"

namespace KyvGame {

void WidgetWiring::Install() {
    // The main level page's binding entry opens the binding page; its dot is the phone module's.
    UIJumpTargets::RegisterWindow<BindPhoneUI>("BindPhoneUI");
    UIJumpTargets::RegisterWindow<BindPhoneInputUI>("BindPhoneInputUI");
    UIJumpTargets::RegisterWindow<BindAccountActUI>("BindAccountActUI");
    MainScreenHooks::RegisterCheck(MainCheck::BindPhoneRed, [] { return BindPhoneDataMgr::Instance().CheckRedPoint(); });
}

void WidgetWiring::AddListeners(EventOwner* owner) {
    GameEvent::AddListener(IChatUI_Event::ShowPlayerDetail(),
                           EventListener::Callable(owner, [](uint64_t roleId, std::string) { ShowPlayerDetail(roleId); }));
    GameEvent::AddListener(IChatUI_Event::OnClosePlayerDetail(), EventListener::Callable(owner, [] { RoleDetailNet::ClearCurrent(); }));
}

}  // namespace KyvGame
