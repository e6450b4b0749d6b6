/*
 * Hands the social singletons to two registries as captureless factories, so an instance is asked
 * for when a registry runs the factory and not at registration. The ranking cache appears in both:
 * its clearing is a logout step of the data centre, while the cache itself joins the application
 * loop as a logic system.
 */
#include "features/social/SocialModules.h"

#include "core/app/LogicSysRegistry.h"
#include "features/social/friends/FriendMgr.h"
#include "features/social/mail/MailDataMgr.h"
#include "features/social/ranking/PlayerRankData.h"
#include "features/social/team/TeamSys.h"
#include "session/datacenter/DataCenterRegistry.h"

namespace KyvGame {

void SocialModules::Register(DataCenterRegistry& registry) {
    registry.RegisterModule("PlayerRankNetMgr", []() -> IDataCenterModule& { return PlayerRankNetMgr::Instance(); });
    registry.RegisterModule("MailDataMgr", []() -> IDataCenterModule& { return MailDataMgr::Instance(); });
    registry.RegisterModule("TeamNetMsgMgr", []() -> IDataCenterModule& { return TeamNetMsgMgr::Instance(); });
    registry.RegisterLogoutStep("PlayerRankDataMgr", [] { PlayerRankDataMgr::Instance().ClearALLRank(); });
}

void SocialModules::RegisterLogicSystems(LogicSysRegistry& registry) {
    // Contains is asked first, so an entry already registered under that name stays as it is.
    if (!registry.Contains("FriendMgr")) registry.Register("FriendMgr", []() -> ILogicSys& { return FriendMgr::Instance(); });
    if (!registry.Contains("PlayerRankDataMgr"))
        registry.Register("PlayerRankDataMgr", []() -> ILogicSys& { return PlayerRankDataMgr::Instance(); });
    if (!registry.Contains("TeamSys")) registry.Register("TeamSys", []() -> ILogicSys& { return TeamSys::Instance(); });
}

}  // namespace KyvGame
