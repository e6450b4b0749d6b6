#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/ILogicSys.h"

namespace KyvGame {

// Where GameApp finds the logic systems it registers. The systems belong to subsystems above core, so
// each is entered here by name from the composition root (app/) at start-up; the factory returns the
// system's singleton instance (BaseLogicSys<X>::Instance()), which lives for the process. A name of
// the fixed order without a factory is a system not built into this program: GameApp skips it.
class LogicSysRegistry {
public:
    using Factory = std::function<ILogicSys&()>;

    // The registration order of the game, first to last.
    // clang-format off
    static constexpr std::array<std::string_view, 31> kSystemOrder = {
        "BehaviourSingleSystem", "CameraFirstLateUpdate", "DebugSys",           "UISys",
        "DataCenterSys",         "AudioSys",              "EffectSys",          "ActorManager",
        "InPutSys",              "BattleSys",             "BattleCoreSys",      "HeadDataMgr",
        "FriendMgr",             "PlayerRankDataMgr",     "ChatSys",            "UnlockUIController",
        "TeamSys",               "WelfareDataMgr",        "LoginRewardDataMgr", "PrivilegeCardDataMgr",
        "SevenDaySignInDataMgr", "TalentDataMgr",         "WorldBossDataMgr",   "BeginnerGuideDataMgr",
        "ResLevelDataMgr",       "DropItemMgr",           "ClimbTowerDataMgr",  "EliteChallengeDataMgr",
        "HolidayActDataMgr",     "WXShareMgr",            "GameClubDataMgr"};
    // clang-format on
    // Registered last, in skill-editor mode only.
    static constexpr std::string_view kSkillEditorSystem = "SkillEditorCameraMgr";

    // The table GameApp reads; it comes with BehaviourSingleSystem, the core's own system.
    static LogicSysRegistry& Global();

    // False, with an error line, for a name outside the order above or one already entered (the
    // first factory stays).
    bool Register(std::string_view name, Factory factory);
    bool Contains(std::string_view name) const;
    // Null when no factory was entered under the name.
    ILogicSys* Create(std::string_view name) const;

    // The names to register, in order: the fixed order, then the skill-editor system when asked.
    static std::vector<std::string_view> Order(bool skillEditor);

private:
    struct Entry {
        std::string name;
        Factory factory;
    };
    std::vector<Entry> m_entries;
};

}  // namespace KyvGame
