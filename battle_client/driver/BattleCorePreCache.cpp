/*
 * Turns a battle's start parameters into a list of asset paths and hands that list to a preloader.
 * CollectPreloadList walks map, heroes and monster waves; the helper follows models, skills, buffs
 * and display data and gathers templates, icons and sounds in one metadata object. Its static sets
 * remember the monsters and skills already visited, so a collection has to start with
 * BeginCollect. The finished list then goes to SyncPreloadAsset or, in the web build, to
 * PreloadWebGLAssetBundle, and both depend on the collection having run first.
 */
#include "battle_client/driver/BattleCorePreCache.h"

#include "battle/frame/StartLevelParam.h"
#include "battle/skilldisp/SkillDispConfigMgr.h"
#include "battle/skilldisp/SkillDispData.h"
#include "battle_client/driver/BattleCoreSys.h"
#include "battle_client/session/BattleClientHooks.h"
#include "battle_client/session/BattleSys.h"
#include "config/mgr/BattleConfigMgr.h"
#include "config/mgr/BuffConfigMgr.h"
#include "config/mgr/HeroConfigMgr.h"
#include "config/mgr/ModelConfigMgr.h"
#include "config/schema/Skill.h"
#include "core/services/DPlatform.h"
#include "core/util/GameUtilTypes.h"
#include "platform/webgl/WebGLHelper.h"
#include "startup/resource/DResources.h"
#include "ui/framework/kit/UISpriteHelper.h"
#include "platform/minigame/MiniGameLib.h"

namespace KyvGame {

using BattleCore::BattleCacheMetaData;

void BattleCorePreCache::CollectPreloadList(const BattleCore::StartLevelParam& startParam) {
    m_preloadList.clear();
    BattleCacheMetaData meta;
    // The visited sets are static. Without this reset, a monster met in the previous battle would
    // count as done and its assets would be missing from the new list.
    BattleCacheHelper::BeginCollect();
    // The map comes from the battle system and not from startParam, so the current level's map
    // must be set there before this call. Without one, the map effects are left out.
    if (const ResDef::LevelMapConfig* map = BattleSys::Instance().DataMgr().LevelMapCfg()) {
        for (const ResDef::MapEffectInfo& effect : map->MapEffectInfos) {
            if (!effect.EffectPath.empty()) meta.AddTemplatePath(effect.EffectPath);
        }
    }
    for (int32_t i = 0; i < startParam.GetPlayerCnt(); ++i) {
        for (const BattleCore::HeroBaseData& hero : startParam.GetPlayerParam(i)->heroBaseData) {
            // A hero contributes its model's assets only; no skills are followed from here.
            if (const ResDef::HeroBaseConfig* cfg = HeroConfigMgr::Instance().GetHeroBaseConfig(hero.heroID))
                BattleCacheHelper::CollectModel(cfg->ModelID, meta);
        }
    }
    if (const auto* waves = BattleConfigMgr::Instance().GetLevelWaveCfg(startParam.m_levelID)) {
        // A monster that appears in several waves is walked once, thanks to the check in
        // CollectMonster.
        for (const auto& wave : *waves) BattleCacheHelper::CollectMonster(wave->MonsterID, meta);
    }
    // Templates enter the list first, then icon collections, then sound clips, and the preloaders
    // keep that order.
    AddPreloadList(meta.m_templateList);
    // The sprite table names a collection relative to the collections' folder; the asset is under it.
    for (const std::string& icon : meta.m_iconList) {
        // The collection is what gets loaded, not the single sprite: two icons from one collection
        // add one path. An icon missing from the sprite table is skipped.
        if (std::optional<std::string> path = WukGame::UISpriteHelper::Instance().GetSpriteBelongPath(icon))
            AddPreloadList(WukGame::UISpriteHelper::SpriteInfoPath + *path);
    }
    // In the mini-game the platform plays sounds from its own sources, so the clips are not
    // preloaded as resources. Elsewhere the hook must be set, or sounds are left out; one sound id
    // can yield several clip paths.
    if (!WebGLMiniGame::MiniGameLib::IsMiniGame() && BattleClientHooks::GetSoundClipPaths) {
        for (int32_t sound : meta.m_soundList) AddPreloadList(BattleClientHooks::GetSoundClipPaths(sound));
    }
    BattleCacheHelper::EndCollect();
}

void BattleCorePreCache::AddPreloadList(const std::string& path) {
    if (path.empty()) return;
    // A linear search keeps the first-seen order without a second container. Its cost grows with
    // the square of the list: 400 different paths take 79,800 comparisons.
    for (const std::string& existing : m_preloadList) {
        if (existing == path) return;
    }
    m_preloadList.push_back(path);
}

void BattleCorePreCache::AddPreloadList(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) AddPreloadList(path);
}

void BattleCorePreCache::SyncPreloadAsset() {
    for (const std::string& path : m_preloadList) WukGame::DResources::PreloadResourceAsset(path);
}

// This is a coroutine member, so the object and its list must stay alive and unchanged until the
// paths have been handed over.
Engine::Routine BattleCorePreCache::PreloadWebGLAssetBundle() {
    if (!WukGame::DPlatform::IsWebGLMode()) co_return;
    // The paths added between BeginPreload and EndPreload form one batch.
    WebGLMiniGame::DWebGLHelper::BeginPreload();
    for (const std::string& path : m_preloadList) AddPreloadAsset(path);
    // The returned operation is polled once a frame until it is finished; a null one means there
    // is nothing to wait for.
    WebGLMiniGame::PreloadOperPtr oper = WebGLMiniGame::DWebGLHelper::EndPreload(10, nullptr);
    if (!oper) co_return;
    while (!oper->fin) co_await Engine::NextFrame{};
}

// Unlike AddPreloadList this leaves m_preloadList alone: it passes the path straight to the web
// preloader, within the batch opened by PreloadWebGLAssetBundle.
void BattleCorePreCache::AddPreloadAsset(const std::string& path) {
    WebGLMiniGame::DWebGLHelper::AddPreloadAsset(std::string(WebGLPreloadGroupKey::Preload4Level), path, -1, false);
}

void BattleCacheHelper::BeginCollect() {
    m_mergeSkill.clear();
    m_mergeMonsterId.clear();
    m_mergeHeroId.clear();
    m_mergeGPSkill.clear();
}

void BattleCacheHelper::CollectMonster(uint32_t monsterId, BattleCacheMetaData& meta) {
    // Id 0 means no monster. insert reports false in its second member for an id already present,
    // so looking up and marking are one step, and an id without a config is not looked up again.
    if (monsterId == 0 || !m_mergeMonsterId.insert(monsterId).second) return;
    const ResDef::MonsterCfg* monster = MonsterConfigMgr::Instance().GetMonsterCfg(monsterId);
    if (!monster) return;
    CollectModel(monster->ModelID, meta);
    for (uint32_t skill : monster->Skills) CollectSkill(skill, false, meta);
}

// Models have no visited set. Two heroes that share a model are both walked, and AddPreloadList
// drops the repeated paths.
void BattleCacheHelper::CollectModel(uint32_t modelId, BattleCacheMetaData& meta) {
    const ResDef::ModelConfig* model = ModelConfigMgr::Instance().GetModelCfg(modelId);
    if (!model) return;
    meta.AddIconName(model->ImgName);
    meta.AddTemplatePath(model->HitEffect);
    meta.AddTemplatePath(model->DeathEffect.Path);
    meta.AddTemplatePath(model->ModelFile);
    meta.AddSound(model->DeathEffectSound);
    CollectCommonEffect(static_cast<uint32_t>(model->ModelEffect), meta);
    CollectCommonEffect(static_cast<uint32_t>(model->BronEffect), meta);
}

void BattleCacheHelper::CollectCommonEffect(uint32_t effectId, BattleCacheMetaData& meta) {
    // Model configs use 0 for no effect.
    if (effectId == 0) return;
    if (const ResDef::CommonEffectConfig* effect = CommonEffectConfigMgr::Instance().GetCommonEffectConfig(effectId))
        meta.AddTemplatePath(effect->EffectPath);
}

void BattleCacheHelper::CollectSkill(uint32_t skillId, bool isGamePlaySkill, BattleCacheMetaData& meta) {
    // Marking comes before the walk, so a skill shared by several monsters has its display data
    // read once per collection.
    if (skillId == 0 || !m_mergeSkill.insert(skillId).second) return;
    // Such a skill is marked as visited but adds no assets.
    if (isGamePlaySkill) return;
    const ResDef::SkillBaseConfg* skill =
        BattleClientHooks::GetSkillBaseConfig ? BattleClientHooks::GetSkillBaseConfig(skillId) : nullptr;
    if (!skill) return;
    for (int32_t buff : skill->BuffID) {
        // Zero and negative entries in the buff list name no buff.
        if (buff > 0) CollectBuff(buff, meta);
    }
    // The buffs above are already collected when this returns early. Display effects need the
    // battle tables, so those have to be loaded before the collection or the effects are missing
    // from the list.
    if (skill->SkillDispID == 0 || !BattleCoreSys::Instance().HasTables()) return;
    std::shared_ptr<const BattleCore::SkillDispData> disp = BattleCore::SkillDispConfigHelper::GetSkillDispData(
        BattleCoreSys::Instance().Tables().SkillDisp(), static_cast<int32_t>(skill->SkillDispID));
    if (disp) CollectDisplayData(*disp, meta);
}

// Ends at template paths and leads to no further skill or buff, so the walk cannot run in a circle
// even when display data names buffs of its own.
void BattleCacheHelper::CollectBuff(int32_t buffId, BattleCacheMetaData& meta) {
    const ResDef::BuffVisualConfig* visual = BuffConfigMgr::Instance().GetBuffVisualConfig(buffId);
    if (!visual) return;
    for (const ResDef::BuffEffectDef& effect : visual->Effect) meta.AddTemplatePath(effect.Effect);
    meta.AddTemplatePath(visual->EndEffect.Effect);
}

// Each element list may be absent and is tested before use. Unused effect slots can leave empty
// paths, which AddPreloadList ignores.
void BattleCacheHelper::CollectDisplayData(const BattleCore::SkillDispData& disp, BattleCacheMetaData& meta) {
    if (disp.m_allElemEffect) {
        for (const auto& e : *disp.m_allElemEffect) {
            meta.AddTemplatePath(e.m_effectInfo.m_templatePath);
            meta.AddTemplatePath(e.m_effectInfo2.m_templatePath);
            meta.AddTemplatePath(e.m_effectInfo3.m_templatePath);
        }
    }
    if (disp.m_allElemBullet) {
        for (const auto& b : *disp.m_allElemBullet) {
            meta.AddTemplatePath(b.m_bulletData.m_bulletEffect.m_templatePath);
            meta.AddTemplatePath(b.m_bulletData.m_bulletEffect2.m_templatePath);
            meta.AddTemplatePath(b.m_bulletData.m_bulletEffect3.m_templatePath);
            meta.AddTemplatePath(b.m_bulletData.m_bulletEffect4.m_templatePath);
        }
    }
    if (disp.m_allElemShootPoint) {
        for (const auto& s : *disp.m_allElemShootPoint) meta.AddTemplatePath(s.m_effectInfo.m_templatePath);
    }
    if (disp.m_allElemLightChain) {
        for (const auto& c : *disp.m_allElemLightChain) {
            meta.AddTemplatePath(c.m_chainData.m_startEffect.m_templatePath);
            meta.AddTemplatePath(c.m_chainData.m_lightingEffect.m_templatePath);
        }
    }
    if (disp.m_allElemSound) {
        // Sounds are gathered as ids here; CollectPreloadList turns them into clip paths at the
        // end.
        for (const auto& s : *disp.m_allElemSound) meta.AddSound(s.m_audioConfig.m_soundResId);
    }
    if (disp.m_allElemBuff) {
        for (const auto& b : *disp.m_allElemBuff) {
            // m_buffId is used only where the element names its buff directly; other source types
            // add nothing.
            if (b.m_buffIdSourceType == BattleCore::SKillBuffIdSourceType::SpecBuffId) CollectBuff(b.m_buffId, meta);
        }
    }
}

}  // namespace KyvGame
