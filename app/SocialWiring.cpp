/*
 * Gives other screens their answers about friends, mail, teams and rankings by filling static hook
 * slots with lambdas that forward to the social managers. Install registers the logic systems and
 * data modules first, then the friend hooks and the window hooks. Jumps and hooks open windows
 * either through a controller, through an event interface or directly through the UI manager, and
 * a missing manager or interface makes the request do nothing. TourStep opens some of the same
 * windows by name, so it relies on Install having registered them.
 */
#include "app/SocialWiring.h"
#include "app/WindowTour.h"

#include <memory>
#include <span>

#include "battle_client/actors/ActorHooks.h"
#include "core/app/LogicSysRegistry.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "features/chat/ChatHooks.h"
#include "protocol/schema/Chat.h"
#include "features/main/MainScreenHooks.h"
#include "features/social/SocialModules.h"
#include "features/social/friends/FriendMgr.h"
#include "features/social/friends/FriendNetMsgMgr.h"
#include "features/social/friends/FriendWindows.h"
#include "features/social/friends/ReportPlayerUI.h"
#include "features/social/mail/MailDataMgr.h"
#include "features/social/mail/MailWindows.h"
#include "features/social/ranking/RankWindows.h"
#include "features/social/team/TeamSys.h"
#include "features/stages/StagesHooks.h"
#include "protocol/schema/Rank.h"
#include "session/datacenter/DataCenterRegistry.h"
#include "session/login/LoginHooks.h"
#include "ui/common/PlayerDetailUI.h"
#include "ui/common/UIJumpMgr.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

namespace {

// The ranking window on one list: parameter 0 is the rank id (the level ranking without one).
void OpenRankingJump(std::span<const uint32_t> params, std::function<void()> onOpened) {
    auto* e = GameEvent::Get<IPlayerRankUI>();
    // With no ranking interface to call, the jump ends without running onOpened.
    if (e == nullptr) return;
    // An empty list or {0} gives the level ranking; {3} is cast to the list whose value is 3, with
    // no range check here.
    const auto type = params.empty() || params[0] == 0 ? net::CSRankIDCommonList::RANKID_FIN_LEVEL
                                                       : static_cast<net::CSRankIDCommonList>(params[0]);
    // The same list is passed as both arguments. The two notices follow the show call, and
    // onOpened runs once all three have returned, as none of them takes a callback.
    e->ShowPlayerRankUI(type, type, false, true);
    e->OnPlayerRankChanged();
    e->OnPlayerRankTabClick();
    if (onOpened) onOpened();
}

// Questions are answered from FriendMgr's current lists, while changes go out as requests through
// FriendNetMsgMgr.
void FillFriendHooks() {
    ProfileHooks::isFriend = [](uint64_t roleId) { return FriendMgr::Instance().IsFriend(roleId); };
    ProfileHooks::isBlack = [](uint64_t roleId) { return FriendMgr::Instance().IsInBlackList(roleId); };
    ProfileHooks::friendAddReq = [](uint64_t roleId) { FriendNetMsgMgr::Instance().FriendAddReq(roleId); };
    ProfileHooks::friendDelReq = [](uint64_t roleId) { FriendNetMsgMgr::Instance().FriendDelReq(roleId); };
    ProfileHooks::setFriendBlackReq = [](uint64_t roleId) { FriendNetMsgMgr::Instance().SetFriendBlackReq(roleId); };
    ProfileHooks::friendDelBlackReq = [](uint64_t roleId) { FriendNetMsgMgr::Instance().FriendDelBlackReq(roleId); };
    MainScreenHooks::RegisterCheck(MainCheck::FriendApply, [] { return FriendMgr::Instance().CheckApplyRedNode(); });
    MainScreenHooks::RegisterCheck(MainCheck::FriendRed, [] { return FriendMgr::Instance().CheckFriendRedNode(); });
    MainScreenHooks::RegisterCount(MainCount::UnReadMail, [] { return static_cast<int64_t>(MailDataMgr::Instance().GetUnReadMailCnt()); });
    UIJumpTargets::Register("PlayerRankUI", &OpenRankingJump);
    // The friend lists are among the login data requests; the ones entered before keep running first.
    MainScreenHooks::IsInTeam = [] { return TeamSys::Instance().IsInTeam(); };
    MainScreenHooks::IsShouDaoYaoQing = [] { return TeamSys::Instance().IsShouDaoYaoQing(); };
    // This writes the same TeamSys field that the actors' hook below reads, so a change applies
    // from their next read.
    MainScreenHooks::SetCloseHurtVibrate = [](bool close) { TeamSys::Instance().CloseHurtVibrate = close; };
    // The actors read the player's two battle settings where the team system keeps them.
    ActorHooks::CloseHurtVibrate = [] { return TeamSys::Instance().CloseHurtVibrate; };
    ActorHooks::CloseBattleHeroComposeLvShow = [] { return TeamSys::Instance().CloseBattleHeroComposeLvShow; };
    StagesHooks::GetChapterBox = [](int32_t levelId, int32_t levelTime, int32_t bossCnt, bool isAll) {
        // The level id becomes unsigned for the request, so it must not be negative: -1 would go
        // out as 4294967295.
        TeamNetMsgMgr::Instance().GetChapterBox(static_cast<uint32_t>(levelId), levelTime, bossCnt, isAll);
    };
    LoginHooks::SetLoginData(LoginHooks::LoginDataStep::Friends, [] { FriendMgr::Instance().OnLoginData(); });
}

// The report window, from chat (with the reported message) and from the player detail popup.
void OpenReport(uint64_t roleId, const net::CSChatItemData* item) {
    UIManager* mgr = UISys::Mgr();
    if (mgr == nullptr) return;
    std::shared_ptr<net::CSChatItemData> copy;
    // The window opens asynchronously, when the caller's message may be gone, so its content is
    // copied now. From the player detail popup there is no message, copy stays empty and Init
    // receives null.
    if (item != nullptr) {
        copy = std::make_shared<net::CSChatItemData>();
        item->CopyTo(*copy);
    }
    mgr->ShowWindowAsync<ReportPlayerUI>([roleId, copy](ReportPlayerUI* ui) {
        // The callback's captured pointer owns the message, so the raw pointer given to Init is
        // good only while that callback exists.
        if (ui) ui->Init(roleId, copy.get());
    }, false, true);
}

// Registers a factory unless the name is taken, so an earlier registration wins and a repeated
// install changes nothing. The controller is built when the factory runs, not here.
template <class C>
void AddController(UIControllerRegistry& controllers, std::string_view name) {
    if (!controllers.Contains(name)) controllers.Register(name, [] { return std::make_unique<C>(); });
}

void FillWindowHooks() {
    UIControllerRegistry& controllers = UIControllerRegistry::Global();
    AddController<FriendUIController>(controllers, "FriendUIController");
    AddController<MailUIController>(controllers, "MailUIController");
    AddController<PlayerRankUIController>(controllers, "PlayerRankUIController");
    AddController<TeamUIController>(controllers, "TeamUIController");
    UIJumpTargets::RegisterWindow<MailUI>("MailUI");
    UIJumpTargets::Register("FriendUI", [](std::span<const uint32_t>, std::function<void()> onOpened) {
        // ShowFriendUI is given no callback, so onOpened runs as soon as the call returns.
        FriendUIController::ShowFriendUI(FriendUITabType::Friend);
        if (onOpened) onOpened();
    });
    ChatHooks::openReport = [](uint64_t roleId, const net::CSChatItemData* item) { OpenReport(roleId, item); };
    ProfileHooks::openReport = [](uint64_t roleId) { OpenReport(roleId, nullptr); };
}

// Used by the tour: it shows the level ranking without the two notices that the jump sends.
void OpenRanking() {
    if (auto* e = GameEvent::Get<IPlayerRankUI>())
        e->ShowPlayerRankUI(net::CSRankIDCommonList::RANKID_FIN_LEVEL, net::CSRankIDCommonList::RANKID_FIN_LEVEL, false, true);
}

template <class W>
void OpenWindow() {
    // There is no callback, so the opener does not learn whether the window appeared.
    if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<W>(nullptr, false, false);
}

}  // namespace

void SocialWiring::Install(LogicSysRegistry& registry) {
    SocialModules::RegisterLogicSystems(registry);
    DataCenterRegistry& dataCenter = DataCenterRegistry::Global();
    // MailDataMgr stands for all the social modules: if it is present, none is registered again.
    if (!dataCenter.ContainsModule("MailDataMgr")) SocialModules::Register(dataCenter);
    FillFriendHooks();
    FillWindowHooks();
}

bool SocialWiring::TourStep() {
    // The tour is static, so it is built on the first call and later calls step the same object.
    // Its entries capture nothing and therefore stay valid for as long as it lives. Each one pairs
    // a label and a window name with the action that opens that window.
    static WindowTour tour({
        {"friends", "FriendUI", [] { FriendUIController::ShowFriendUI(FriendUITabType::Friend); }},
        {"stamina gifts", "FriendTiLiPage", [] { OpenWindow<FriendTiLiPage>(); }},
        {"report", "ReportPlayerUI", [] { OpenReport(0, nullptr); }},
        {"mail", "MailUI", [] { UIJumpTargets::Open("MailUI", {}); }},
        {"ranking", "PlayerRankUI", [] { OpenRanking(); }},
        {"team invitations", "InviteFriendUI", [] {
             if (auto* e = GameEvent::Get<ITeamUI>()) e->ShowTeamInviteInfoUI(true);
         }},
    });
    return tour.Step();
}

}  // namespace KyvGame
