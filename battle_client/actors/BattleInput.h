#pragma once

// The client's own look-up of the skill base and random-skill library tables, and the logic system
// that turns the end of a touch or drag into events and gives developers five function keys.

#include <cstdint>
#include <functional>
#include <string_view>

#include "config/ResDictionary.h"
#include "config/schema/Skill.h"
#include "core/app/ILogicSys.h"
#include "core/app/Singleton.h"

namespace KyvGame {

class SkillConfigMgr : public Singleton<SkillConfigMgr> {
public:
    SkillConfigMgr();
    // A miss logs the table's line and then the manager's.
    const ResDef::SkillBaseConfg* GetSkillBaseConfig(uint32_t skillId);
    uint32_t GetSkillDispIdBySkillId(uint32_t skillId);
    // The first skill in table order showing this display; the display id itself when none does.
    uint32_t GetSkillIdByDispIdForEditor(int32_t skillDispId);
    const ResDef::RandomSkillLibraryConfig* GetRandomSkillLibCfgById(uint32_t libraryId);

private:
    ResDictionary<uint32_t, ResDef::SkillBaseConfg> m_dictSkillBaseConfig;
    ResDictionary<uint32_t, ResDef::RandomSkillLibraryConfig> m_dictRandomSkillCfg;
};

class InPutSys : public BaseLogicSys<InPutSys> {
public:
    static constexpr std::string_view kSysName = "InPutSys";

    // What the keys reach above this layer: the floating damage numbers and the beginner guide.
    struct Hooks {
        std::function<void()> toggleDamageTips;
        std::function<void(bool enable)> enableGuide;
    };
    static inline Hooks hooks;

    bool OnInit() override { return true; }
    void OnUpdate() override;
    void OnTouchDrag(float, float) {}
    void OnTouchDragEnd();
    // The function keys answer on PC and editor builds for developers only (never in a store build).
    static bool FunctionKeysEnabled();
};

}  // namespace KyvGame
