#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "session/datacenter/DataCenterModule.h"

namespace KyvGame {

// Where the data centre finds its data modules and the session services of other layers. Modules and
// services belong to the feature libraries above the session, so `app/` enters each by name at
// start-up; a name of the fixed orders below without an entry is something not built into this
// program, and the data centre skips it with a log line. The session enters its own modules
// (BoxNetMgr, RedNoteMgr, PrivilegeDataMgr) and the red-node records itself.
//
// The orders are the game's: module registration order is also the order of Init (and so of push
// handler registration), of OnUpdate and of OnRoleLogout.
class DataCenterRegistry {
public:
    // Returns the module's process-wide instance (T::Instance()).
    using ModuleFactory = std::function<IDataCenterModule&()>;
    using Step = std::function<void()>;

    // clang-format off
    static constexpr std::array<std::string_view, 75> kModuleOrder = {
        "HeroNetMgr", "ShopNetMgr", "ShopDataMgr", "StyleNetMgr", "StyleDataMgr",
        "BoxNetMgr", "PlayerRankNetMgr", "HeadNetMgr", "FuncOpenMgr", "MailDataMgr",
        "EmojiNetMgr", "WelfareNetMgr", "TeamNetMsgMgr", "GuideNetMgr", "ServiceDataMgr",
        "SettingNetMgr", "QuestionnaireDataMgr", "LoginRewardNetMgr", "PrivilegeCardNetMgr", "SevenDaySignInNetMgr",
        "BindAccountActNetMgr", "PingLunActNetMgr", "FBActNetMgr", "TourDataMgr", "TourNetMgr",
        "TalentNetMgr", "SelectChapterDataMgr", "TongXingZhengDataMgr", "TongXingZhengNetMgr", "KeepSkillNetMgr",
        "BeginnerGuideNetMgr", "WorldBossNetMgr", "ChallengeNetMgr", "ResLevelNetMgr", "SuperWelfareWheelNetMgr",
        "HeroFetterDataMgr", "GrowfundNetMgr", "UpPoolNetMgr", "ClimbTowerNetMgr", "EliteChallengeNetMgr",
        "VIPNetMgr", "OfficerNetMgr", "SevenOptionalGiftNetMgr", "VIPDataMgr", "OfficerDataMgr",
        "SevenOptionalGiftDataMgr", "DanYaoDataMgr", "DanYaoNetMgr", "SevenDayHappyDataMgr", "NewServerRevelryDataMgr",
        "OptionalGiftDataMgr", "UpPoolDataMgr", "ChallengeDataMgr", "DrawCardDataMgr", "DrawCardNetMgr",
        "BadgeNetMgr", "HolidayActNetMgr", "WXShareNetMgr", "GameClubNetMgr", "HeroPictureBookNetMgr",
        "HeroPictureBookDataMgr", "WXSubscribeNetMgr", "RedNoteMgr", "DailyChallengeDataMgr", "DailyChallengeNetMgr",
        "PrivilegeDataMgr", "EquipNetMgr", "SkinNetMgr", "SkinDataMgr", "MainLevelGiftDataMgr",
        "MainLevelGiftNetMgr", "FaBaoNewNetMgr", "BadgeRecastActNetMgr", "BadgeRecastActDataMgr", "FaBaoNewDataMgr"};
    // clang-format on
    // Registered at every successful role login (only the first adds it).
    static constexpr std::string_view kLoginModule = "MissionDataMgr";

    // The other session services, started after the modules, in this order.
    static constexpr std::array<std::string_view, 8> kInitSteps = {
        "ClientGm", "UICommonCfg", "BattleNetMgr", "MissionNetMgr", "AdDataMgr", "BindPhoneDataMgr", "RedNodeDataMgr",
        "ChargeMgr"};
    // The clears that follow the logic systems' OnRoleLogout, in this order. A name without a step
    // that is a registered module gets that module's OnRoleLogout (the shop and mail data clear twice).
    // The hero-draw atlas and timed-pass type modules are not registered, so their clears are listed
    // here: otherwise one role's state would reach the next.
    static constexpr std::array<std::string_view, 11> kLogoutSteps = {
        "ActivityDataMgr", "ShopDataMgr", "MailDataMgr", "PlayerRankDataMgr", "ImageLoaderMgr", "AdDataMgr",
        "BindPhoneDataMgr", "HeroDrawAtlasDataMgr", "ZhanLingTimeTypeDataMgr", "RedNodeDataMgr", "GuideDataMgr"};

    DataCenterRegistry() = default;
    DataCenterRegistry(const DataCenterRegistry&) = delete;
    DataCenterRegistry& operator=(const DataCenterRegistry&) = delete;

    // The table the data centre reads; it comes with the session's own entries.
    static DataCenterRegistry& Global();
    // Enters the session's own modules and services into `registry`.
    static void AddSessionEntries(DataCenterRegistry& registry);

    // False, with an error line, for a name outside its order or one already entered (the first stays).
    bool RegisterModule(std::string_view name, ModuleFactory factory);
    bool RegisterInitStep(std::string_view name, Step step);
    bool RegisterLogoutStep(std::string_view name, Step step);

    // Null when nothing was entered under the name.
    IDataCenterModule* CreateModule(std::string_view name) const;
    const Step* InitStep(std::string_view name) const;
    const Step* LogoutStep(std::string_view name) const;
    bool ContainsModule(std::string_view name) const;

    // The running battle and the windows belong to higher layers.
    std::function<bool()> isBattleRunning;
    // Leaves the running battle without a jump back and without a callback.
    Step leaveBattle;
    // Closes every window, fixed ones included.
    Step closeAllWindows;

private:
    struct ModuleEntry {
        std::string name;
        ModuleFactory factory;
    };
    struct StepEntry {
        std::string name;
        Step step;
    };
    static bool Register(std::vector<StepEntry>& list, std::span<const std::string_view> order, std::string_view kind,
                         std::string_view name, Step step);
    static const Step* Find(const std::vector<StepEntry>& list, std::string_view name);

    std::vector<ModuleEntry> m_modules;
    std::vector<StepEntry> m_initSteps;
    std::vector<StepEntry> m_logoutSteps;
};

}  // namespace KyvGame
