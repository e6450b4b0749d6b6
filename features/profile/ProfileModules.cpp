/*
 * Hands the profile managers to the data-centre registry, as string names paired with lambdas that
 * return the manager's singleton. The lambdas capture nothing and look the singleton up when they
 * are called, so Register itself makes no call to Instance(). ImageLoaderMgr takes another path:
 * it is entered as a logout step that clears its data, not as a module.
 */
#include "features/profile/ProfileModules.h"

#include "features/profile/fashion/FashionData.h"
#include "features/profile/emoji/EmojiDataMgr.h"
#include "features/profile/heads/HeadNetMgr.h"
#include "features/profile/heads/ImageLoaderMgr.h"
#include "features/profile/settings/ServiceDataMgr.h"
#include "features/profile/settings/SettingNetMgr.h"
#include "features/profile/officialrank/OfficerDataMgr.h"
#include "features/profile/skins/SkinDataMgr.h"
#include "features/profile/talent/TalentDataMgr.h"
#include "session/datacenter/DataCenterRegistry.h"

namespace KyvGame {

void ProfileModules::Register(DataCenterRegistry& registry) {
    // The written-out return type matters: a deduced one would drop the reference and return the
    // manager by value. It also requires the manager to derive from IDataCenterModule, so a new
    // entry needs the same form.
    registry.RegisterModule("HeadNetMgr", []() -> IDataCenterModule& { return HeadNetMgr::Instance(); });
    registry.RegisterModule("SkinNetMgr", []() -> IDataCenterModule& { return SkinNetMgr::Instance(); });
    registry.RegisterModule("SkinDataMgr", []() -> IDataCenterModule& { return SkinDataMgr::Instance(); });
    registry.RegisterModule("StyleNetMgr", []() -> IDataCenterModule& { return StyleNetMgr::Instance(); });
    registry.RegisterModule("StyleDataMgr", []() -> IDataCenterModule& { return StyleDataMgr::Instance(); });
    registry.RegisterModule("ServiceDataMgr", []() -> IDataCenterModule& { return ServiceDataMgr::Instance(); });
    registry.RegisterModule("SettingNetMgr", []() -> IDataCenterModule& { return SettingNetMgr::Instance(); });
    registry.RegisterModule("EmojiNetMgr", []() -> IDataCenterModule& { return EmojiNetMgr::Instance(); });
    registry.RegisterModule("TalentNetMgr", []() -> IDataCenterModule& { return TalentNetMgr::Instance(); });
    registry.RegisterModule("OfficerNetMgr", []() -> IDataCenterModule& { return OfficerNetMgr::Instance(); });
    registry.RegisterModule("OfficerDataMgr", []() -> IDataCenterModule& { return OfficerDataMgr::Instance(); });
    registry.RegisterLogoutStep("ImageLoaderMgr", [] { ImageLoaderMgr::Instance().ClearData(); });
}

}  // namespace KyvGame
