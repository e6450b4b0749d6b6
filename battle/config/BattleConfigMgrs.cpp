/*
 * Gives the battle its configuration tables by id. Each manager's constructor names its tables and
 * the function that gets the key from a row; the getters then look rows up by that key, or scan a
 * short list when the key alone fits several rows. Rows are handed out as pointers that the
 * managers keep, and a row that is not found comes back as null, or as zero where a plain number
 * is returned. BuffConfigMgr goes further and joins buffs with their attribute rows while it
 * loads.
 */
#include "battle/config/BattleConfigMgrs.h"

#include <algorithm>

#include "battle/config/ResBinUtil.h"
#include "battle/player/BattlePlayer.h"
#include "core/app/BLogger.h"

namespace BattleCore {
namespace {

// Turns the dictionary's out parameter into a plain pointer, null for a missing key. It needs a
// non-const dictionary, so getters built on it are not const.
template <class K, class V>
const V* Lookup(ResDictionary<K, V>& dict, const K& key) {
    const V* row = nullptr;
    dict.TryGetValue(key, row);
    return row;
}

// The row of the highest stack count not above `stackNum`, the first row when every one is above.
template <class T>
const T* FindByStack(const std::vector<const T*>& list, int32_t stackNum) {
    if (list.empty()) return nullptr;
    // Searching from the back relies on rows in rising StackNum. With rows for 1, 3 and 5, a count
    // of 4 gives the row of 3 and a count of 0 falls through to the row of 1.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if ((*it)->StackNum <= stackNum) return *it;
    }
    return list.front();
}

}  // namespace

BattleConfigMgr::BattleConfigMgr(BattleConfigSet& set) {
    m_mapCfgDic.Init(set.Loader(), [](const LevelMapConfig& r) { return r.MapID; });
    m_skillGropCfgDic.Init(set.Loader(), [](const GamePlaySkillGroupCfg& r) { return r.ID; });
    m_huiZhangSkillCfgDic.Init(set.Loader(), [](const HuiZhangSkillConfig& r) { return r.SkillID; });
    // Sorts by OpenDay; GetClimbTowerFaceDifficultCfg depends on this order.
    m_ctFaceDifficultCfgLst.Init(set.Loader(), [](const ClimbTowerFaceDifficultCfg& a, const ClimbTowerFaceDifficultCfg& b) {
        return a.OpenDay < b.OpenDay ? -1 : (a.OpenDay > b.OpenDay ? 1 : 0);
    });
    // The later row of one open day wins the look-up; the table is meant to hold each day once.
    m_ctFaceDifficultCfgLst.OnRepeatedKey([](const ClimbTowerFaceDifficultCfg& row) {
        WukGame::BLogger::Error("ClimbTowerFaceDifficultCfg: repeated OpenDay {0}", row.OpenDay);
    });
}

const LevelMapConfig* BattleConfigMgr::GetMapCfg(uint32_t mapId) { return Lookup(m_mapCfgDic, mapId); }
const GamePlaySkillGroupCfg* BattleConfigMgr::GetGamePlaySkillGroupCfg(int32_t id) { return Lookup(m_skillGropCfgDic, id); }
const HuiZhangSkillConfig* BattleConfigMgr::GetHuiZhangSkillConfig(int32_t skillID) {
    return Lookup(m_huiZhangSkillCfgDic, skillID);
}

// Finds the latest row already open. With rows for days 1, 5 and 10, day 7 gives the row of 5; a
// day before the first row gives null, with no fallback to the first.
const ClimbTowerFaceDifficultCfg* BattleConfigMgr::GetClimbTowerFaceDifficultCfg(int32_t openDay) {
    const ClimbTowerFaceDifficultCfg* found = nullptr;
    const ResRowList<ClimbTowerFaceDifficultCfg>& rows = m_ctFaceDifficultCfgLst.Data();
    for (size_t i = 0; i < rows.size(); ++i) {
        // The rows are sorted, so none after this one can fit.
        if (rows[i]->OpenDay > openDay) break;
        found = rows[i].get();
    }
    return found;
}

// The constructor of BuffConfigMgr fills the list from stack 1 without gaps, so a count above the
// last row gets the last one and a count below 1 gets the first.
const BuffAttrConfig* BuffConfigClient::FindAttr(int32_t stackNum) const { return FindByStack(listAttrConfig, stackNum); }

// The order of the steps matters: the buffs in step 3 look up their attribute rows in the
// dictionary that step 1 fills.
BuffConfigMgr::BuffConfigMgr(BattleConfigSet& set) {
    m_allGlobalAttrCfg.Init(set.Loader(), [](const BuffGlobalAttrConfig& r) { return r.ID; });

    // 1. Attribute rows by buff and stack count, through the unique-key reader.
    if (std::optional<ResRowList<BuffAttrConfig>> rows = ResBinUtil::ReadResBinDict(
            set.Loader(), m_allBuffAttrConfig, std::string(), [](const BuffAttrConfig& row) {
                // One buff has a row for each stack count, so both numbers go into the key. Step 3
                // must build it in the same way to find the row.
                return ResBinUtil::Make64Key(static_cast<uint32_t>(row.BuffID), static_cast<uint32_t>(row.StackNum));
            })) {
        // Keeps the rows alive, since the dictionary and the buffs' lists hold plain pointers to
        // them.
        m_attrRows = std::move(*rows);
    }

    // 2. Forbid rules by state id.
    if (std::optional<ResRowList<BuffStateForbidRule>> rules = ResBinUtil::ReadResBin<BuffStateForbidRule>(set.Loader())) {
        for (const auto& rule : *rules) {
            // Valid ids run from 1 to kForbidRuleCount - 1. A bad row is skipped with a warning
            // and the rest still load, and the check keeps the index below inside the array.
            if (rule->StateID < 1 || rule->StateID >= kForbidRuleCount) {
                WukGame::BLogger::Warning("Invalid BuffStateId[{0}]", rule->StateID);
                continue;
            }
            // Shares the row, so it outlives the list that was read. A later row with the same id
            // replaces this one.
            m_forbitRule[static_cast<size_t>(rule->StateID)] = rule;
        }
    } else {
        // The warning keeps its historical wording; the line after names the table that is missing,
        // so that the failure can be traced from the log.
        WukGame::BLogger::Warning("Load BuffVisualProperty config failed");
        WukGame::BLogger::Error("Load BuffStateForbidRule config failed");
    }

    // 3. Buffs with their attribute rows from stack count 1 up to the first gap.
    if (std::optional<ResRowList<BuffConfig>> buffs = ResBinUtil::ReadResBin<BuffConfig>(set.Loader())) {
        for (const auto& buff : *buffs) {
            auto client = std::make_unique<BuffConfigClient>();
            client->buffConfig = buff;
            // Stops at the first missing count: with rows for 1, 2 and 4, the list gets 1 and 2,
            // and the row of 4 is not used.
            for (int32_t stack = 1;; ++stack) {
                const uint64_t key = ResBinUtil::Make64Key(static_cast<uint32_t>(buff->BuffID), static_cast<uint32_t>(stack));
                const BuffAttrConfig* const* attr = m_allBuffAttrConfig.Find(key);
                if (!attr) break;
                client->listAttrConfig.push_back(*attr);
            }
            // A buff without a row for stack 1 is left out without a message, so GetBuffConfig
            // returns null for it.
            if (client->listAttrConfig.empty()) continue;
            // A repeated id is refused and logged. The client object has been moved into the call,
            // so the message uses the row's own id.
            if (!m_dictBuffConfig.Add(buff->BuffID, std::move(client))) {
                WukGame::BLogger::Error("Config {0} load error, repeat config: {1}", "BuffConfig", buff->BuffID);
            }
        }
    }
}

// Null for an unknown buff and for one that was left out for lack of attribute rows. The manager
// keeps ownership.
const BuffConfigClient* BuffConfigMgr::GetBuffConfig(int32_t buffID) const {
    const std::unique_ptr<BuffConfigClient>* client = m_dictBuffConfig.Find(buffID);
    return client ? client->get() : nullptr;
}

const BuffStateForbidRule* BuffConfigMgr::GetBuffForbidRule(int32_t buffStateId) const {
    // A negative id has to be caught before the cast, which would turn it into a huge index. Id 0
    // passes the check and finds an empty slot, since loading starts at 1.
    if (buffStateId < 0 || buffStateId >= kForbidRuleCount) return nullptr;
    return m_forbitRule[static_cast<size_t>(buffStateId)].get();
}

const BuffGlobalAttrConfig* BuffConfigMgr::GetBuffGlobalAttrCfg(int32_t globalID) {
    return Lookup(m_allGlobalAttrCfg, globalID);
}

DropItemConfigMgr::DropItemConfigMgr(BattleConfigSet& set) {
    // A library id covers several rows, so its dictionary yields a list; item and drop ids below
    // lead to one row each.
    m_dicLstDropLibCfg.Init(set.Loader(), [](const BattleDropLibCfg& r) { return r.ItemLibId; });
    m_dicDropItemCfg.Init(set.Loader(), [](const BattleDropItemCfg& r) { return r.ItemId; });
    m_dicDropCfg.Init(set.Loader(), [](const BattleDropCfg& r) { return r.DropId; });
    // Cast to the signed type that the getter takes.
    m_dictBootyConfig.Init(set.Loader(), [](const BootyConfig& r) { return static_cast<int32_t>(r.BootyID); });
}

// The list belongs to the dictionary, and the result is null when the id has no rows, so check it
// before looping.
const std::vector<const BattleDropLibCfg*>* DropItemConfigMgr::GetDropItemLibCfgs(uint32_t libId) {
    return m_dicLstDropLibCfg.Find(libId);
}
const BattleDropItemCfg* DropItemConfigMgr::GetDropItemCfg(uint32_t itemId) { return Lookup(m_dicDropItemCfg, itemId); }
const BattleDropCfg* DropItemConfigMgr::GetDropCfg(uint32_t dropId) { return Lookup(m_dicDropCfg, dropId); }
const std::vector<const BootyConfig*>* DropItemConfigMgr::GetBootyConfigByBootyID(int32_t bootyID) {
    return m_dictBootyConfig.Find(bootyID);
}

GamePlaySkillCfgMgr::GamePlaySkillCfgMgr(BattleConfigSet& set) {
    m_dicSkillCfg.Init(set.Loader(), [](const GamePlaySkillCfg& r) { return r.SkillId; });
    // A RandomID is looked up together with its library, which is why both go into the key.
    m_dicSkillRandomConfig.Init(set.Loader(), [](const SkillRandomConfig& r) {
        return ResBinUtil::Make64Key(r.RandomLibID, r.RandomID);
    });
    m_dicGongFaCfg.Init(set.Loader(), [](const GamePlayGongFaCfg& r) { return r.GongFaID; });
}

const GamePlaySkillCfg* GamePlaySkillCfgMgr::GetGamePlaySkillCfg(uint32_t skillId) { return Lookup(m_dicSkillCfg, skillId); }

const SkillRandomConfig* GamePlaySkillCfgMgr::GetSkillRandomConfig(uint32_t randomLibID, uint32_t randomID) {
    // The arguments must keep the order used in the constructor: library 1 with id 2 is another
    // row than library 2 with id 1.
    return Lookup(m_dicSkillRandomConfig, ResBinUtil::Make64Key(randomLibID, randomID));
}

// Looks up each id of the player's random skill list in the given library. Ids without a row there
// are skipped, so the result can be shorter than the player's list; it keeps that list's order. A
// null player gives an empty result.
std::vector<const SkillRandomConfig*> GamePlaySkillCfgMgr::GetSkillRandomConfigList(const BattlePlayer* player,
                                                                                   uint32_t randomLibID) {
    std::vector<const SkillRandomConfig*> list;
    if (!player) return list;
    for (uint32_t id : player->m_createParam.RandomSkillLib) {
        if (const SkillRandomConfig* cfg = GetSkillRandomConfig(randomLibID, id)) list.push_back(cfg);
    }
    return list;
}

const GamePlayGongFaCfg* GamePlaySkillCfgMgr::GetGongFaCfg(uint32_t gongfaID) { return Lookup(m_dicGongFaCfg, gongfaID); }

HeroConfigMgr::HeroConfigMgr(BattleConfigSet& set) {
    IBinAssetLoader& loader = set.Loader();
    m_dictHeroCfg.Init(loader, [](const HeroBaseConfig& r) { return r.HeroID; });
    // Hero, star level and level together name one row. GetHeroCompositeCfg must build its key
    // from the same three values in the same order.
    m_dictHeroCompositeInfoCfg.Init(loader, [](const HeroCompositeInfoCfg& r) {
        return ResBinUtil::MakeStringKey(r.HeroID, r.StarLevel, r.Level);
    });
    m_normalCfgDic.Init(loader, [](const NormalTalentConfig& r) { return r.TalentID; });
    m_specialTalentDic.Init(loader, [](const SpecialTalentConfig& r) { return r.SPTalentID; });
    m_dicSkillLvUpConfig.Init(loader, [](const SkillLvUpConfig& r) { return r.HeroID; });
    // Keyed by hero alone, so one key holds the rows of all star levels and
    // GetHeroStarGrowUpConfig picks the level from that list.
    m_dicHeroStarGrowUpConfig.Init(loader, [](const HeroStarGrowUpConfig& r) { return r.HeroID; });
    m_dicHeroGradingCfgList.Init(loader, [](const HeroGradingConfig& r) { return r.Grading; });
    m_dicHeroProfessionCfg.Init(loader, [](const HeroProfessionConfig& r) { return r.ProfessionID; });
    m_dicSpHeroCfgList.Init(loader, [](const SPHeroConfig& r) { return r.HeroID; });
}

const HeroBaseConfig* HeroConfigMgr::GetHeroConfig(uint32_t heroID) { return Lookup(m_dictHeroCfg, heroID); }
const HeroGradingConfig* HeroConfigMgr::GetHeroGradingConfig(uint32_t grading) {
    return Lookup(m_dicHeroGradingCfgList, grading);
}
const HeroProfessionConfig* HeroConfigMgr::GetHeroProfessionConfig(uint32_t professionID) {
    return Lookup(m_dicHeroProfessionCfg, professionID);
}
const SpecialTalentConfig* HeroConfigMgr::TryGetSpecialTalentConfigByID(uint32_t id) {
    return Lookup(m_specialTalentDic, id);
}
const std::vector<const SPHeroConfig*>* HeroConfigMgr::GetHeroSpSkillCfgs(uint32_t heroId) {
    return m_dicSpHeroCfgList.Find(heroId);
}

// Returns the first row of the hero whose HeroJieJi equals the stage; there is no nearest match,
// so a stage without a row gives null.
const SPHeroConfig* HeroConfigMgr::GetHeroSpSkillCfgByStage(uint32_t heroId, uint32_t stage) {
    const std::vector<const SPHeroConfig*>* list = GetHeroSpSkillCfgs(heroId);
    if (!list) return nullptr;
    for (const SPHeroConfig* cfg : *list) {
        if (cfg->HeroJieJi == stage) return cfg;
    }
    return nullptr;
}

// The star level must match exactly; null stands for an unknown hero as well as for a level
// without a row.
const HeroStarGrowUpConfig* HeroConfigMgr::GetHeroStarGrowUpConfig(uint32_t heroID, uint32_t starLevel) {
    const std::vector<const HeroStarGrowUpConfig*>* list = m_dicHeroStarGrowUpConfig.Find(heroID);
    if (!list) return nullptr;
    for (const HeroStarGrowUpConfig* cfg : *list) {
        if (cfg->StarLevel == starLevel) return cfg;
    }
    return nullptr;
}

const HeroCompositeInfoCfg* HeroConfigMgr::GetHeroCompositeCfg(uint32_t heroID, uint32_t starLv, uint32_t level) {
    return Lookup(m_dictHeroCompositeInfoCfg, ResBinUtil::MakeStringKey(heroID, starLv, level));
}

// Counts up from level 1 to the first missing row, or to kMaxComposeLv. Rows for 1, 2 and 4 give
// 2. The result is 1 even when the hero has no row at all, so it does not prove that level 1
// exists.
uint32_t HeroConfigMgr::GetMaxComposeLv(uint32_t heroID, uint32_t heroStar) {
    uint32_t maxLv = 1;
    for (uint32_t level = 1; level <= kMaxComposeLv; ++level) {
        if (!GetHeroCompositeCfg(heroID, heroStar, level)) break;
        maxLv = level;
    }
    return maxLv;
}

bool HeroConfigMgr::IsMaxComposeLv(uint32_t heroID, int32_t level, uint32_t heroStar) {
    // Both sides are widened because one is signed and the other is not: compared directly, a
    // level of -1 would become 4294967295 and count as the maximum.
    return static_cast<int64_t>(level) >= static_cast<int64_t>(GetMaxComposeLv(heroID, heroStar));
}

// The argument is matched against TalentID, not against a place in the list. The comparison in 64
// bits lets a negative number match nothing.
const NormalTalentConfig* HeroConfigMgr::GetNormalTalentConfigByIndex(int32_t index) {
    for (const auto& row : m_normalCfgDic.RawList()) {
        if (static_cast<int64_t>(row->TalentID) == static_cast<int64_t>(index)) return row.get();
    }
    return nullptr;
}

// Collects the rows with a TalentID up to and including the argument, in the order of the raw
// list. For 3 these are the ids 0 to 3 that exist; a negative argument gives an empty list.
std::vector<const NormalTalentConfig*> HeroConfigMgr::GetNormalTalentConfigListByIndex(int32_t index) {
    std::vector<const NormalTalentConfig*> list;
    for (const auto& row : m_normalCfgDic.RawList()) {
        if (static_cast<int64_t>(row->TalentID) <= static_cast<int64_t>(index)) list.push_back(row.get());
    }
    return list;
}

// Zero stands for an unknown talent, so callers can test the number without seeing the row.
uint32_t HeroConfigMgr::TryGetSpecialTalentSkillConfig(uint32_t id) {
    const SpecialTalentConfig* cfg = TryGetSpecialTalentConfigByID(id);
    return cfg ? cfg->SkillID : 0;
}

std::vector<const SpecialTalentConfig*> HeroConfigMgr::GetSpecialTalentConfigs(const HeroTalentData& m_data) {
    std::vector<const SpecialTalentConfig*> list;
    // Reads no further than the array reaches: a count of 6 over 4 entries uses 4. A negative
    // count leaves the loop without a pass.
    const int32_t count = std::min<int32_t>(m_data.SpecialCount, static_cast<int32_t>(m_data.SpecialList.size()));
    for (int32_t i = 0; i < count; ++i) {
        // Ids without a row are dropped, so positions in the result need not match those in
        // SpecialList.
        if (const SpecialTalentConfig* cfg =
                TryGetSpecialTalentConfigByID(static_cast<uint32_t>(m_data.SpecialList[static_cast<size_t>(i)]))) {
            list.push_back(cfg);
        }
    }
    return list;
}

ItemConfigMgr::ItemConfigMgr(BattleConfigSet& set) {
    m_dictGoodsConfig.Init(set.Loader(), [](const GoodsConfig& r) { return static_cast<int32_t>(r.ItemID); });
}
const GoodsConfig* ItemConfigMgr::GetGoodsConfig(int32_t itemID) { return Lookup(m_dictGoodsConfig, itemID); }

LevelCfgMgr::LevelCfgMgr(BattleConfigSet& set) {
    IBinAssetLoader& loader = set.Loader();
    m_dictLevelBaseCfg.Init(loader, [](const LevelBaseConfig& r) { return r.LevelID; });
    m_dictChapterCfg.Init(loader, [](const ChapterConfig& r) { return r.ChapterID; });
    // A level has several waves, so this table gives a list for each LevelID, while the level
    // table above gives one row.
    m_levelWaveDicList.Init(loader, [](const LevelWaveConfig& r) { return r.LevelID; });
    m_monsterCfg.Init(loader, [](const MonsterCfg& r) { return r.MonsterID; });
    // Grouped by ChapterType alone; GetChallengeParamCfgs narrows the group down by FuncID.
    m_dicChallengeParamCfg.Init(loader, [](const ChallengeParamCfg& r) { return r.ChapterType; });
    m_eliteChallengeCfgDic.Init(loader, [](const EliteChallengeConfig& r) { return r.ChapterID; });
    m_bornAreaCfgDic.Init(loader, [](const BornAreaConfig& r) { return r.AreaID; });
}

const LevelBaseConfig* LevelCfgMgr::GetLevelBaseCfg(uint32_t levelID) { return Lookup(m_dictLevelBaseCfg, levelID); }
const std::vector<const LevelWaveConfig*>* LevelCfgMgr::GetLevelWaves(uint32_t levelID) {
    return m_levelWaveDicList.Find(levelID);
}
const MonsterCfg* LevelCfgMgr::GetMonsterCfg(uint32_t MonsterID) { return Lookup(m_monsterCfg, MonsterID); }
const ChapterConfig* LevelCfgMgr::GetChapterCfg(int32_t chapterId) { return Lookup(m_dictChapterCfg, chapterId); }
// Returns 0 for an unknown chapter, which cannot be told apart from a row whose ChapterNum is 0.
int32_t LevelCfgMgr::GetChapterNum(int32_t chapterId) {
    const ChapterConfig* cfg = GetChapterCfg(chapterId);
    return cfg ? cfg->ChapterNum : 0;
}
const EliteChallengeConfig* LevelCfgMgr::GetEliteChallengeConfig(int32_t chapterID) {
    return Lookup(m_eliteChallengeCfgDic, chapterID);
}
// Hands out the dictionary's own row list by reference, so it is valid as long as this manager is.
const ResRowList<EliteChallengeConfig>& LevelCfgMgr::GetEliteChallengeConfigList() { return m_eliteChallengeCfgDic.RawList(); }
const BornAreaConfig* LevelCfgMgr::GetBornAreaCfg(uint32_t AreaID) { return Lookup(m_bornAreaCfgDic, AreaID); }

// Both the type and the FuncID have to match. funid has 8 bits, so a row with a FuncID above 255
// or below 0 cannot be selected. Without a match the list is empty.
std::vector<const ChallengeParamCfg*> LevelCfgMgr::GetChallengeParamCfgs(int32_t ChapterType, uint8_t funid) {
    std::vector<const ChallengeParamCfg*> list;
    if (const std::vector<const ChallengeParamCfg*>* rows = m_dicChallengeParamCfg.Find(ChapterType)) {
        for (const ChallengeParamCfg* row : *rows) {
            if (row->FuncID == static_cast<int32_t>(funid)) list.push_back(row);
        }
    }
    return list;
}

ModelConfigMgr::ModelConfigMgr(BattleConfigSet& set) {
    m_dictModelConfigCfg.Init(set.Loader(), [](const ModelConfig& r) { return r.ModelID; });
}
const ModelConfig* ModelConfigMgr::GetModelConfig(uint32_t modelID) { return Lookup(m_dictModelConfigCfg, modelID); }

MonsterConfigMgr::MonsterConfigMgr(BattleConfigSet& set) {
    // LevelCfgMgr keys the same row type by MonsterID too, so a change of key concerns both
    // managers.
    m_dictMonsterCfg.Init(set.Loader(), [](const MonsterCfg& r) { return r.MonsterID; });
    m_dictAITaskCfg.Init(set.Loader(), [](const AITaskConfig& r) { return r.ID; });
}
const MonsterCfg* MonsterConfigMgr::GetMonsterCfg(uint32_t monsterID) { return Lookup(m_dictMonsterCfg, monsterID); }
const AITaskConfig* MonsterConfigMgr::GetAITaskConfig(uint32_t aiID) { return Lookup(m_dictAITaskCfg, aiID); }

ParamConfigMgr::ParamConfigMgr(BattleConfigSet& set) {
    std::optional<ResRowList<FuncParamConfig>> rows = ResBinUtil::ReadResBin<FuncParamConfig>(set.Loader());
    // After a failed load the dictionary stays empty, and GetFloatParam then answers zero for each
    // id.
    if (!rows) return;
    // Copies the values, so the rows can go when the constructor ends. If a FuncID is repeated,
    // the later row overwrites the earlier one.
    for (const auto& row : *rows) m_dictVal.GetOrAdd(row->FuncID) = row->FuncVal;
}

// A missing parameter and one stored as zero look the same to the caller.
FP ParamConfigMgr::GetFloatParam(int32_t paramID) const {
    const FP* value = m_dictVal.Find(paramID);
    return value ? *value : FP::Zero;
}

FP ParamConfigMgr::GetFloatParam(FuncIdDef paramID) const { return GetFloatParam(static_cast<int32_t>(paramID)); }

// Names the parameter that holds the re-roll count for each way of re-rolling. A type without a
// case gets BattleParamIdStart.
BattleParamFuncIdDef ParamConfigMgr::GetFuncIDDefByType(ReRandSkillType type) {
    switch (type) {
        case ReRandSkillType::VIP_TYPE:
            return BattleParamFuncIdDef::VIPReRandSkillCnt;
        case ReRandSkillType::AD_TYPE:
            return BattleParamFuncIdDef::AdReRandSkillCnt;
        // The elite copy has no count of its own and shares that of the ordinary cost type.
        case ReRandSkillType::COST_TYPE:
        case ReRandSkillType::COST_ELITE_COPY:
            return BattleParamFuncIdDef::CostReRandSkillCnt;
        case ReRandSkillType::COST_WORLD_BOSS:
            return BattleParamFuncIdDef::WorldBossRerollSkillCnt;
        case ReRandSkillType::COST_GOLD_COPY:
            return BattleParamFuncIdDef::GoldCopyRerollSkillCnt;
        case ReRandSkillType::COST_CLIMB_TOWER_COPY:
            return BattleParamFuncIdDef::ClimbTowerChallengeRerollSkillCnt;
        default:
            return BattleParamFuncIdDef::BattleParamIdStart;
    }
}

SkillConfigMgr::SkillConfigMgr(BattleConfigSet& set) {
    m_dictRandomSkillCfg.Init(set.Loader(), [](const RandomSkillLibraryConfig& r) { return r.ID; });
    m_dictSkillBaseConfig.Init(set.Loader(), [](const SkillBaseConfg& r) { return r.SkillID; });
}
const SkillBaseConfg* SkillConfigMgr::GetSkillBaseConfig(uint32_t skillID) { return Lookup(m_dictSkillBaseConfig, skillID); }
// Returns 0 if the skill has no row.
int32_t SkillConfigMgr::GetSkillDispIdBySkillId(uint32_t skillId) {
    const SkillBaseConfg* cfg = GetSkillBaseConfig(skillId);
    return cfg ? static_cast<int32_t>(cfg->SkillDispID) : 0;
}
const RandomSkillLibraryConfig* SkillConfigMgr::GetRandomSkillLibCfgById(uint32_t libId) {
    return Lookup(m_dictRandomSkillCfg, libId);
}

WorldBossConfigMgr::WorldBossConfigMgr(BattleConfigSet& set) {
    m_dictWorldBossCfg.Init(set.Loader(), [](const WorldBossConfig& r) { return r.LevelID; });
    // Progress and type together select a group of rows that differ by damage, hence a dictionary
    // of lists.
    m_dictWorldBossBuffCfg.Init(set.Loader(), [](const WorldBossBuffCfg& r) {
        return ResBinUtil::Make64Key(static_cast<uint32_t>(r.ProgressID), r.UpType);
    });
    m_dictWorldBossFeatherAwardCfg.Init(set.Loader(), [](const WorldBossFeatherAwardCfg& r) { return r.FeatherID; });
}

const WorldBossConfig* WorldBossConfigMgr::GetWorldBossConfig(int32_t levelID) { return Lookup(m_dictWorldBossCfg, levelID); }

const std::vector<const WorldBossBuffCfg*>* WorldBossConfigMgr::GetWorldBossBuffCfgList(int32_t processID, uint8_t upType) {
    // processID is the ProgressID of the rows. It gets the same cast as in the constructor, so
    // even a negative id leads to the same key.
    return m_dictWorldBossBuffCfg.Find(ResBinUtil::Make64Key(static_cast<uint32_t>(processID), upType));
}

// The damage has to be equal; it is not a threshold. With rows for 100 and 200, a damage of 150
// gives null.
const WorldBossBuffCfg* WorldBossConfigMgr::GetWorldBossBuffCfg(int32_t processID, uint8_t upType, int32_t damage) {
    const std::vector<const WorldBossBuffCfg*>* list = GetWorldBossBuffCfgList(processID, upType);
    if (!list) return nullptr;
    for (const WorldBossBuffCfg* cfg : *list) {
        if (cfg->Damage == damage) return cfg;
    }
    return nullptr;
}

const std::vector<const WorldBossFeatherAwardCfg*>* WorldBossConfigMgr::GetWorldBossFeatherAwardCfgList(int32_t featherID) {
    return m_dictWorldBossFeatherAwardCfg.Find(featherID);
}

// Takes the first row of the feather whose Time is equal; a time between two rows gives null.
const WorldBossFeatherAwardCfg* WorldBossConfigMgr::GetWorldBossFeatherAwardCfg(int32_t featherID, int32_t time) {
    const std::vector<const WorldBossFeatherAwardCfg*>* list = GetWorldBossFeatherAwardCfgList(featherID);
    if (!list) return nullptr;
    for (const WorldBossFeatherAwardCfg* cfg : *list) {
        if (cfg->Time == time) return cfg;
    }
    return nullptr;
}

// Accepts rows only in rising StackNum, the order that FindMatchAttr needs. After 1 and 3, a row
// for 5 is added, while one for 3 or 2 is logged and refused. A null row is ignored, and the list
// stores the pointer without owning the row.
void SubSkillAttrData::AddAttrItem(const SubSkillAttrConfig* item) {
    if (!item) return;
    if (!m_listAttr.empty() && m_listAttr.back()->StackNum >= item->StackNum) {
        WukGame::BLogger::EditorFatal("invalid sub skill attr config, 重复SubSkillId[{0}] 叠加次数[{1}]", item->SkillID,
                                      item->StackNum);
        return;
    }
    m_listAttr.push_back(item);
}

// Null only while the list is empty; a count below the first row still gets that row.
const SubSkillAttrConfig* SubSkillAttrData::FindMatchAttr(int32_t stackNum) const { return FindByStack(m_listAttr, stackNum); }

}  // namespace BattleCore
