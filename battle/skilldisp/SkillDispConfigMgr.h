#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "battle/skilldisp/ISkillDispDataLoader.h"
#include "battle/skilldisp/SkillDispData.h"

namespace BattleCore {

// The display trees by display id, loaded on first request and kept for the life of the object. The
// host owns one and hands it to its battles; every skill of every battle that uses a display id reads
// the same tree. A tree that failed to load is not remembered: the next request tries again.
class SkillDispConfigMgr {
public:
    explicit SkillDispConfigMgr(ISkillDispDataLoader& loader) : m_loader(&loader) {}

    // The cached tree, loading it on the first request; none when it cannot be loaded.
    std::shared_ptr<const SkillDispData> GetSkillDispData(int32_t skillDispId);
    // The tree from the loader at "SkillDisp/{id}", leaving the cache alone.
    std::shared_ptr<const SkillDispData> LoadSkillDispData(int32_t skillDispId);
    // Stores `dispData` under the id in place of any cached tree (the skill editor's preview runs the
    // tree being edited). Even none is kept and returned from then on. The replaced tree stays
    // alive with the manager: installed handles, their timers and flying bullets still read it.
    void UpdateSkillDispDataFromEditor(int32_t skillDispId, std::shared_ptr<const SkillDispData> dispData);

private:
    ISkillDispDataLoader* m_loader;
    std::unordered_map<int32_t, std::shared_ptr<const SkillDispData>> m_allSkillDispData;
    std::vector<std::shared_ptr<const SkillDispData>> m_replacedSkillDispData;
};

// The battle client's way to the trees, to collect the assets a skill needs before a battle.
class SkillDispConfigHelper {
public:
    static std::shared_ptr<const SkillDispData> GetSkillDispData(SkillDispConfigMgr& mgr, int32_t skillDispId) {
        return mgr.GetSkillDispData(skillDispId);
    }
};

}  // namespace BattleCore
