#include "app/SocialWiring.h"
#include "app/WindowTour.h"

#include "core/app/LogicSysRegistry.h"
#include "features/chat/ChatHooks.h"
#include "features/main/MainScreenHooks.h"
#include "features/social/SocialModules.h"
#include "features/social/friends/FriendMgr.h"
#include "features/social/friends/FriendNetMsgMgr.h"
#include "features/social/mail/MailDataMgr.h"
#include "session/datacenter/DataCenterRegistry.h"
#include "session/login/LoginHooks.h"
#include "ui/common/PlayerDetailUI.h"

namespace KyvGame {

namespace {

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
    // The friend lists are among the login data requests; the ones entered before keep running first.
    LoginHooks::OnLoginData = [before = LoginHooks::OnLoginData] {
        if (before) before();
        FriendMgr::Instance().OnLoginData();
    };
}

}  // namespace

void SocialWiring::Install(LogicSysRegistry& registry) {
    SocialModules::RegisterLogicSystems(registry);
    DataCenterRegistry& dataCenter = DataCenterRegistry::Global();
    if (!dataCenter.ContainsModule("MailDataMgr")) SocialModules::Register(dataCenter);
    FillFriendHooks();
}

bool SocialWiring::TourStep() { return false; }

}  // namespace KyvGame
