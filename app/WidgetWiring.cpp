#include "app/WidgetWiring.h"

#include "core/events/EventOwner.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "session/player/OtherPlayerData.h"
#include "features/main/MainScreenHooks.h"
#include "session/player/BindRewardMgrs.h"
#include "ui/common/BindWindows.h"
#include "ui/common/GetRewardUI.h"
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
    // Each reward of the popup is an item icon under the popup's entry.
    GetRewardItem::initItem = [](GetRewardItem& entry, const BootyBaseShowData& data, const GetRewardItem::InitArgs& a) {
        RewardItem* icon = RewardItem::AttachedTo(entry);
        if (icon == nullptr) return;
        RewardItemArgs args;
        args.bindClickEvent = a.bindClickEvent;
        args.showQualityBoxEffect = a.showQualityBoxEffect;
        args.showEquipBoxEffect = a.showEquipBoxEffect;
        args.isUpHeroStar = a.isUpHeroStar;
        args.isShowEquipData = a.isShowEquipData;
        args.isSeven = a.isSeven;
        args.isFirstRefresh = a.isFirstRefresh;
        args.showBadgeRefreshEffect = a.showBadgeRefreshEffect;
        args.skillCount = a.skillCount;
        icon->InitItem(&data, args);
    };
}

void WidgetWiring::AddListeners(EventOwner* owner) {
    GameEvent::AddListener(IChatUI_Event::ShowPlayerDetail(),
                           EventListener::Callable(owner, [](uint64_t roleId, std::string) { ShowPlayerDetail(roleId); }));
    GameEvent::AddListener(IChatUI_Event::OnClosePlayerDetail(), EventListener::Callable(owner, [] { RoleDetailNet::ClearCurrent(); }));
}

}  // namespace KyvGame
