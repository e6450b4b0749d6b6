#pragma once

// The assets a battle will need, collected from its start parameters and the config tables and
// loaded before the level starts, so that a monster's first appearance or a skill's first effect does
// not stall a frame.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "battle/frame/BattleRuntimeCheckSnap.h"
#include "engine/Routine.h"

namespace BattleCore {
class StartLevelParam;
struct SkillDispData;
}  // namespace BattleCore

namespace KyvGame {

class BattleCorePreCache {
public:
    void CollectPreloadList(const BattleCore::StartLevelParam& startParam);
    void AddPreloadList(const std::string& path);
    void AddPreloadList(const std::vector<std::string>& paths);
    // Asks the resource facade to preload every path, in list order.
    void SyncPreloadAsset();
    // The web build's bundle preload of the listed paths; ends at once elsewhere.
    Engine::Routine PreloadWebGLAssetBundle();
    void ClearPreloadAsset() { m_preloadList.clear(); }
    static void AddPreloadAsset(const std::string& path);

    const std::vector<std::string>& PreloadList() const { return m_preloadList; }

private:
    std::vector<std::string> m_preloadList;
};

// The collection walk: each monster and skill once per collection.
class BattleCacheHelper {
public:
    static void BeginCollect();
    static void EndCollect() {}
    static void CollectMonster(uint32_t monsterId, BattleCore::BattleCacheMetaData& meta);
    static void CollectModel(uint32_t modelId, BattleCore::BattleCacheMetaData& meta);
    static void CollectCommonEffect(uint32_t effectId, BattleCore::BattleCacheMetaData& meta);
    static void CollectSkill(uint32_t skillId, bool isGamePlaySkill, BattleCore::BattleCacheMetaData& meta);
    static void CollectGamePlaySkill(uint32_t skillId) { m_mergeGPSkill.insert(skillId); }
    static void CollectBuff(int32_t buffId, BattleCore::BattleCacheMetaData& meta);
    static void CollectDisplayData(const BattleCore::SkillDispData& disp, BattleCore::BattleCacheMetaData& meta);

private:
    static inline std::set<uint32_t> m_mergeSkill;
    static inline std::set<uint32_t> m_mergeMonsterId;
    static inline std::set<uint32_t> m_mergeHeroId;
    static inline std::set<uint32_t> m_mergeGPSkill;
};

}  // namespace KyvGame
