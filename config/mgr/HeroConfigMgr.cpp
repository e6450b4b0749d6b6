/*
 * Answers questions about hero design data from tables whose keys are set up in the constructor.
 * Single-key tables give one row; list tables give all rows of a hero, from which FirstOf or a
 * loop picks. Growth queries go through GrowUp, which sorts each hero's rows by star on first use,
 * and GetSkillLevel depends on that order. Money held and picture-book progress come from
 * ConfigHooks, and the level cap comes from ParamConfigMgr. The chapter and profession queries
 * share one member list for their results.
 */
#include "config/mgr/HeroConfigMgr.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <string>

#include "config/ResBinUtil.h"
#include "config/mgr/ConfigHooks.h"
#include "config/mgr/ConfigMgrUtil.h"
#include "config/mgr/ParamConfigMgr.h"
#include "config/schema/GameEnums.h"
#include "config/schema/HeroProfession.h"
#include "config/schema/Param.h"
#include "core/text/TextConfigMgr.h"

namespace KyvGame {

using namespace ResDef;

namespace {
// The picture-book listing rule of a hero.
constexpr uint32_t kTuJianAlways = 0;
// Excluded by both IsShowInIllustratedBook and GetTuJianHeroIDListByQuality.
constexpr uint32_t kTuJianNever = 1;
constexpr uint32_t kTuJianOnceMet = 2;

// The first row of the list that the predicate accepts, or null.
template <class T, class Pred>
const T* FirstOf(const ResRowList<T>* rows, Pred pred) {
    // FindList gives null for a hero without rows, so callers can pass its result on unchecked.
    if (!rows) return nullptr;
    for (const auto& row : *rows) {
        if (pred(*row)) return row.get();
    }
    return nullptr;
}

// The text of a profession 1 to 5 from ids firstTextId .. firstTextId + 4.
std::string ProfessionText(int32_t professionId, int32_t firstTextId) {
    // The check comes before the sum below because an id outside the range would address a text
    // outside the block of five.
    if (professionId < static_cast<int32_t>(HeroProfessionEnum::POWER) ||
        professionId > static_cast<int32_t>(HeroProfessionEnum::SKILL)) {
        return std::string();
    }
    // Profession 3 with a first id of 21042630 reads text 21042632.
    return TextConfigMgr::Instance().GetText(firstTextId + professionId - 1);
}

// The readers of a cost list disagree on an empty entry (Type 0) before a filled one: some skip it,
// others stop at it. Such a row is named when its table loads; it stays in the table.
template <size_t N>
bool CheckCostEntriesFirst(const char* table, uint32_t heroId, uint32_t step,
                           const std::array<HeroStarUpCostEntryCfg, N>& costs) {
    // Once set, this stays set: entry types 3, 0, 5 are reported at the 5, while 3, 5, 0, 0 pass
    // because the empty entries only trail.
    bool ended = false;
    for (const HeroStarUpCostEntryCfg& cost : costs) {
        if (cost.Type == 0) {
            ended = true;
        } else if (ended) {
            DLogger::Error("{0} of hero {1} at {2}: a cost entry follows an empty one", table, heroId, step);
            // One line per row is enough, however many filled entries follow the gap.
            break;
        }
    }
    // True even after a report, because this result is what the tables' row checks in the
    // constructor return and the row is to be kept.
    return true;
}
}  // namespace

// The pointer is only stored, not owned, so a manager passed in must outlive this object. Null is
// resolved later, in IsMaxComposeLv, so construction does not touch the ParamConfigMgr instance.
HeroConfigMgr::HeroConfigMgr(ParamConfigMgr* params) : m_params(params) {
    m_dictHeroBaseCfg.Init([](const HeroBaseConfig& r) { return r.HeroID; });
    // This key and the string key below must use the same fields in the same order as
    // GetHeroDecomposeConfig and GetHeroCompositeCfg, or their look-ups miss.
    m_dictHeroDecomposeCfg.Init([](const HeroDecomposeConfig& r) { return ResBinUtil::Make64Key(r.HeroID, r.Star); });
    m_dicComposeCfgDic.Init(
        [](const HeroCompositeInfoCfg& r) { return ResBinUtil::MakeStringKey(r.HeroID, r.StarLevel, r.Level); });
    m_dicSkillLvUpConfig.Init([](const SkillLvUpConfig& r) { return r.HeroID; });
    m_starQualityConfig.Init([](const StarQualityConfig& r) { return r.StarLevel; });
    m_LevelUpConsumedCfg.Init([](const LevelUpConsumedConfig& r) { return r.Level; });
    m_dicHeroStarGrowUpConfig.Init(std::string(), [](const HeroStarGrowUpConfig& r) { return r.HeroID; },
                                   [](const HeroStarGrowUpConfig& r) {
                                       return CheckCostEntriesFirst("HeroStarGrowUpConfig", r.HeroID, r.StarLevel,
                                                                    r.HeroStarUpCostList);
                                   });
    m_dicHeroRollBackConfig.Init([](const HeroStarRollbackConfig& r) { return r.HeroID; });
    m_dicHeroTuJianCfgList.Init([](const HeroTuJianConfig& r) { return r.HeroID; });
    m_dicHeroProfessionCfg.Init([](const HeroProfessionConfig& r) { return r.ProfessionID; });
    m_dicHeroGradingCfgList.Init([](const HeroGradingConfig& r) { return r.Grading; });
    m_dicHeroGongMingCfgList.Init([](const HeroGongMingConfig& r) { return r.GongMingLv; });
    m_dicHeroZhenRongCfg.Init([](const HeroZhenRongConfig& r) { return r.ZhenRongID; });
    m_dicSpHeroCfgList.Init(std::string(), [](const SPHeroConfig& r) { return r.HeroID; }, [](const SPHeroConfig& r) {
        return CheckCostEntriesFirst("SPHeroConfig", r.HeroID, r.HeroJieJi, r.CostHero);
    });
}

const HeroBaseConfig* HeroConfigMgr::GetHeroBaseConfig(uint32_t heroID) {
    return ConfigMgrUtil::Get(m_dictHeroBaseCfg, heroID);
}

const HeroProfessionConfig* HeroConfigMgr::GetHeroProfessionCfgByID(uint32_t professionID) {
    return ConfigMgrUtil::Get(m_dicHeroProfessionCfg, professionID);
}

const HeroGradingConfig* HeroConfigMgr::GetHeroGradingConfig(uint32_t grading) {
    return ConfigMgrUtil::Get(m_dicHeroGradingCfgList, grading);
}

const StarQualityConfig* HeroConfigMgr::GetStarQualityCfg(uint32_t starLevel) {
    if (starLevel == 0) return nullptr;
    return ConfigMgrUtil::Get(m_starQualityConfig, starLevel);
}

const HeroDecomposeConfig* HeroConfigMgr::GetHeroDecomposeConfig(uint32_t heroId, uint32_t starLevel) {
    return ConfigMgrUtil::Get(m_dictHeroDecomposeCfg, ResBinUtil::Make64Key(heroId, starLevel));
}

const HeroCompositeInfoCfg* HeroConfigMgr::GetHeroCompositeCfg(uint32_t heroId, uint32_t star, uint32_t heroComposeLv) {
    return ConfigMgrUtil::Get(m_dicComposeCfgDic, ResBinUtil::MakeStringKey(heroId, star, heroComposeLv));
}

const HeroGongMingConfig* HeroConfigMgr::GetHeroLvByHeroGongMingLv(uint32_t gongminglv) {
    return ConfigMgrUtil::Get(m_dicHeroGongMingCfgList, gongminglv);
}

const ResRowList<HeroBaseConfig>& HeroConfigMgr::GetAllHeroCfg() {
    return m_dictHeroBaseCfg.RawList();
}

const ResRowList<HeroProfessionConfig>& HeroConfigMgr::GetHeroProfessionConfigs() {
    return m_dicHeroProfessionCfg.RawList();
}

const ResRowList<HeroGradingConfig>& HeroConfigMgr::GetHeroGradingConfigs() {
    return m_dicHeroGradingCfgList.RawList();
}

// The quality is ignored here and in the two minimum queries further down: one cost table serves
// every quality.
const ResRowList<LevelUpConsumedConfig>& HeroConfigMgr::GetLevelUpConsumedConfig(uint32_t /*quality*/) {
    return m_LevelUpConsumedCfg.RawList();
}

const ResDictionaryList<uint32_t, HeroTuJianConfig>::Map& HeroConfigMgr::GetTuJianAllCfgDic() {
    return m_dicHeroTuJianCfgList.Data();
}

const ResRowList<HeroTuJianConfig>* HeroConfigMgr::GetHeroTuJianCfgList(uint32_t heroID) {
    return ConfigMgrUtil::FindList(m_dicHeroTuJianCfgList, heroID);
}

const ResRowList<SPHeroConfig>* HeroConfigMgr::GetHeroSpSkillCfgs(uint32_t heroId) {
    return ConfigMgrUtil::FindList(m_dicSpHeroCfgList, heroId);
}

std::vector<const HeroZhenRongConfig*> HeroConfigMgr::GetAllZhenRongCfgs() {
    // Only pointers are copied: the vector is the caller's, while the rows stay with the table.
    return ConfigMgrUtil::Pointers(m_dicHeroZhenRongCfg.RawList());
}

const LevelUpConsumedConfig* HeroConfigMgr::GetLevelUpConsumedCfg(uint32_t level) {
    // Scanning the rows instead of calling Get keeps an absent level silent, so the walk in
    // GetCanArrialMaxLevel can run past the last row without a log line.
    return FirstOf(&m_LevelUpConsumedCfg.RawList(),
                   [level](const LevelUpConsumedConfig& r) { return r.Level == level; });
}

uint32_t HeroConfigMgr::GetLevelUpMinBreakLv(uint32_t /*quality*/) {
    // First means first in the file, so this is the lowest break level only while the file lists
    // its levels in ascending order.
    const LevelUpConsumedConfig* row =
        FirstOf(&m_LevelUpConsumedCfg.RawList(), [](const LevelUpConsumedConfig& r) { return r.NeedBreak == 1; });
    return row ? row->Level : 0;
}

uint32_t HeroConfigMgr::GetQualityMinLevel(uint32_t /*quality*/) {
    // The largest int32_t value rather than the largest uint32_t one, so the result for an empty
    // table stays positive when stored in an int32_t. A caller must not take it for a real level.
    uint32_t minLevel = 2147483647u;
    for (const auto& row : m_LevelUpConsumedCfg.RawList()) minLevel = std::min(minLevel, row->Level);
    return minLevel;
}

uint32_t HeroConfigMgr::GetCanArrialMaxLevel(uint32_t curLevel, uint32_t nowMaxLevel) {
    // Totals in 64 bits: the sums of a long walk cannot wrap into something affordable.
    std::map<uint32_t, uint64_t> totals;
    uint32_t result = curLevel;
    // Costs add up along the walk and each running total is compared with the whole amount held.
    // With 100 held of one currency, a start at level 1 and costs of 40, 50 and 30 for levels 1 to
    // 3, the totals 40 and 90 pass and 120 does not; result stays at 2 and the function returns 3.
    for (uint32_t level = curLevel; level < nowMaxLevel; ++level) {
        const LevelUpConsumedConfig* row = GetLevelUpConsumedCfg(level);
        // A level without a row is as far as the player can go.
        if (!row || row->NeedBreak == 1) break;
        bool affordable = true;
        for (const MoneyConsumed& cost : row->MoneyConsumedList) {
            // A currency seen for the first time starts at 0. The reference adds straight into the
            // map, so a currency named twice in one row is counted twice.
            uint64_t& total = totals[cost.ConsumedMoneyType];
            total += cost.ConsumedNum;
            const uint32_t held =
                CallConfigHook(ConfigHooks::GetMoney, 0u, static_cast<int32_t>(cost.ConsumedMoneyType));
            // Strictly greater: spending exactly what is held is allowed, and a currency whose
            // total is 0 does not block the level.
            if (total > held) affordable = false;
        }
        if (!affordable) break;
        result = row->Level;
    }
    return result + 1;
}

const LevelUpConsumedConfig* HeroConfigMgr::GetNextBreakLevelUpConsumedCfg(int32_t curLevel) {
    // Signed 64-bit on both sides of the loop test avoids a signed against unsigned comparison and
    // keeps the counter from overflowing.
    const int64_t rowCount = static_cast<int64_t>(m_LevelUpConsumedCfg.RawList().size());
    // Negative levels have no rows; starting at 0 only spares their miss lines.
    for (int64_t level = std::max<int32_t>(curLevel, 0); level < rowCount; ++level) {
        const LevelUpConsumedConfig* row = ConfigMgrUtil::Get(m_LevelUpConsumedCfg, static_cast<uint32_t>(level));
        // A gap in the levels does not end this search, unlike the walk in GetCanArrialMaxLevel:
        // Get logs the miss and the loop moves on.
        if (row && row->NeedBreak != 0) return row;
    }
    return nullptr;
}

uint32_t HeroConfigMgr::GetHeroSkillCount(uint32_t heroID) {
    const HeroBaseConfig* base = GetHeroBaseConfig(heroID);
    if (!base) return 0;
    const HeroGradingConfig* grading = GetHeroGradingConfig(base->Grading);
    return grading ? grading->MaxSkillCount : 0;
}

const HeroConfigMgr::GrowUpRows* HeroConfigMgr::GrowUp(uint32_t heroID) {
    // The first call sorts the rows of all heroes, not just the one asked for. The index holds
    // pointers into m_dicHeroStarGrowUpConfig, so it is valid only while that table keeps its
    // rows. Nothing in this class clears the flag, so code that reloads the table would also have
    // to reset the flag and the index.
    if (!m_sortedGrowUpBuilt) {
        m_sortedGrowUpBuilt = true;
        for (const auto& [hero, rows] : m_dicHeroStarGrowUpConfig.Data()) {
            GrowUpRows sorted = ConfigMgrUtil::Pointers(rows);
            // The sort must be stable: among rows of equal star GetHeroStarGrowUpConfig takes the
            // first match and GetSkillLevel the last, so a plain std::sort could change their
            // answers.
            std::stable_sort(sorted.begin(), sorted.end(),
                             [](const HeroStarGrowUpConfig* a, const HeroStarGrowUpConfig* b) {
                                 return a->StarLevel < b->StarLevel;
                             });
            m_sortedGrowUp.Add(hero, std::move(sorted));
        }
    }
    return m_sortedGrowUp.Find(heroID);
}

const HeroStarGrowUpConfig* HeroConfigMgr::GetHeroStarGrowUpConfig(uint32_t heroID, uint32_t starLevel,
                                                                   uint32_t minStarLvl) {
    const GrowUpRows* rows = GrowUp(heroID);
    if (!rows) return nullptr;
    for (const HeroStarGrowUpConfig* row : *rows) {
        if (row->StarLevel == starLevel && row->MinStarLevel == minStarLvl) return row;
    }
    return nullptr;
}

std::optional<std::vector<const HeroStarGrowUpConfig*>> HeroConfigMgr::GetHeroStarGrowUpCfgs(uint32_t heroID,
                                                                                             uint32_t starLevel) {
    const GrowUpRows* rows = GrowUp(heroID);
    if (!rows) return std::nullopt;
    std::vector<const HeroStarGrowUpConfig*> list;
    for (const HeroStarGrowUpConfig* row : *rows) {
        if (row->StarLevel == starLevel) list.push_back(row);
    }
    return list;
}

std::vector<const HeroStarGrowUpConfig*> HeroConfigMgr::GetHeroStarGrowUpConfigList(uint32_t heroId,
                                                                                    uint32_t skillType) {
    std::vector<const HeroStarGrowUpConfig*> list;
    if (const GrowUpRows* rows = GrowUp(heroId)) {
        for (const HeroStarGrowUpConfig* row : *rows) {
            // A row of this kind with SkillLevel 0 sets no level and is left out.
            if (row->StarUpSkillUpType == skillType && row->SkillLevel != 0) list.push_back(row);
        }
    }
    return list;
}

namespace {
// Gate shared by GetSkillMaxLevel and GetSkillLevel, which answer other kinds with different
// defaults: a maximum of 1, but a current level of 0. Both ask it before GrowUp, so such kinds do
// not trigger the sort.
bool HasSkillLevels(uint32_t skillType) {
    return skillType == static_cast<uint32_t>(SkillLvUpSkillType::Genius) ||
           skillType == static_cast<uint32_t>(SkillLvUpSkillType::Arousal);
}
}  // namespace

uint32_t HeroConfigMgr::GetSkillMaxLevel(uint32_t heroId, uint32_t skillType) {
    if (!HasSkillLevels(skillType)) return 1;
    const GrowUpRows* rows = GrowUp(heroId);
    if (!rows) return 1;
    // Starting at 1 gives a hero without rows of this kind the maximum 1, and lets rows with
    // SkillLevel 0 drop out without a test of their own.
    uint32_t maxLevel = 1;
    for (const HeroStarGrowUpConfig* row : *rows) {
        if (row->StarUpSkillUpType == skillType) maxLevel = std::max(maxLevel, row->SkillLevel);
    }
    return maxLevel;
}

uint32_t HeroConfigMgr::GetSkillLevel(uint32_t heroId, uint32_t starLevel, uint32_t skillType) {
    if (!HasSkillLevels(skillType)) return 0;
    const GrowUpRows* rows = GrowUp(heroId);
    if (!rows) return 0;
    uint32_t level = 0;
    for (const HeroStarGrowUpConfig* row : *rows) {
        if (row->StarUpSkillUpType != skillType) continue;
        // Rows ascend by star, so the first one above starLevel ends the search. With rows of this
        // kind at stars 3, 6 and 9 for levels 1, 2 and 3, star 7 passes the first two, stops at 9
        // and yields 2. In unsorted rows an early star 9 would hide the lower stars behind it.
        if (starLevel < row->StarLevel) break;
        level = row->SkillLevel;
    }
    return level;
}

const HeroStarRollbackConfig* HeroConfigMgr::GetHeroRollBackConfig(uint32_t heroID, uint32_t starLevel,
                                                                   uint32_t minStar) {
    // The predicate captures the parameters by reference, which works because FirstOf calls it
    // before returning and does not keep it.
    return FirstOf(ConfigMgrUtil::FindList(m_dicHeroRollBackConfig, heroID), [&](const HeroStarRollbackConfig& r) {
        return r.StarLevel == starLevel && r.MinStarLevel == minStar;
    });
}

const SkillLvUpConfig* HeroConfigMgr::GetUnlockSkillInfoBySkillType(uint32_t heroID, uint32_t SkillType) {
    // If two rows of a hero name the same SkillType, the earlier one in the file wins.
    // GetHeroSpSkillCfgByStage treats equal stages the same way.
    return FirstOf(ConfigMgrUtil::FindList(m_dicSkillLvUpConfig, heroID),
                   [SkillType](const SkillLvUpConfig& r) { return r.SkillType == SkillType; });
}

std::optional<HeroUnlockSkillInfo> HeroConfigMgr::GetUnlockSkillInfoBylevel(uint32_t heroID, uint32_t /*herolevel*/) {
    GetHeroBaseConfig(heroID);
    return std::nullopt;
}

const SPHeroConfig* HeroConfigMgr::GetHeroSpSkillCfgByStage(uint32_t heroId, uint32_t stage) {
    return FirstOf(ConfigMgrUtil::FindList(m_dicSpHeroCfgList, heroId),
                   [stage](const SPHeroConfig& r) { return r.HeroJieJi == stage; });
}

const std::vector<const HeroBaseConfig*>& HeroConfigMgr::GetUnlockHeroesByChapterID(uint32_t chapterID) {
    std::vector<const HeroBaseConfig*>& list = m_tempHeroBaseCfgList;
    // Clearing empties the list that an earlier call of either query handed out, since both return
    // a reference to this same member.
    list.clear();
    for (const auto& row : m_dictHeroBaseCfg.RawList()) {
        // Signed against unsigned, as 64-bit numbers: a negative chapter matches none.
        if (static_cast<int64_t>(row->UnlockChapterID) == static_cast<int64_t>(chapterID)) list.push_back(row.get());
    }
    return list;
}

const std::vector<const HeroBaseConfig*>& HeroConfigMgr::GetHeroesByHeroProfession(uint32_t heroProfession) {
    std::vector<const HeroBaseConfig*>& list = m_tempHeroBaseCfgList;
    list.clear();
    for (const auto& row : m_dictHeroBaseCfg.RawList()) {
        if (row->ProfessionID == heroProfession) list.push_back(row.get());
    }
    return list;
}

bool HeroConfigMgr::IsShowInIllustratedBook(const HeroBaseConfig* heroCfg) const {
    if (!heroCfg || heroCfg->TuJianShowType == kTuJianNever) return false;
    if (heroCfg->TuJianShowType == kTuJianOnceMet) {
        // The hook is asked on each call, so the hero counts and lists built on this method follow
        // its current answer and should not be cached as fixed data.
        return CallConfigHook(ConfigHooks::HasTuJianDataEntry, false, heroCfg->HeroID);
    }
    // Reached by kTuJianAlways and also by any value without a constant.
    // GetTuJianHeroIDListByQuality differs here: it leaves such other values out.
    return true;
}

int32_t HeroConfigMgr::GetHeroTotalCnt() {
    int32_t count = 0;
    for (const auto& row : m_dictHeroBaseCfg.RawList()) {
        if (IsShowInIllustratedBook(row.get())) ++count;
    }
    return count;
}

std::optional<std::vector<const HeroBaseConfig*>> HeroConfigMgr::ListedHeroes(uint32_t grading,
                                                                              const uint32_t* professionID) {
    std::vector<const HeroBaseConfig*> list;
    for (const auto& row : m_dictHeroBaseCfg.RawList()) {
        // The profession is a pointer so that null can mean "any", which leaves 0 usable as a real
        // value to filter by. The table fields are tested first, so the hook behind the next line
        // is asked only about matching heroes.
        if (row->Grading != grading || (professionID && row->ProfessionID != *professionID)) continue;
        if (IsShowInIllustratedBook(row.get())) list.push_back(row.get());
    }
    // A list that is returned therefore holds at least one hero.
    if (list.empty()) return std::nullopt;
    return list;
}

std::optional<std::vector<const HeroBaseConfig*>> HeroConfigMgr::GetHeroesByHeroGrading(uint32_t grading) {
    return ListedHeroes(grading, nullptr);
}

std::optional<std::vector<const HeroBaseConfig*>> HeroConfigMgr::GetHeroesByHeroGradingAndProfession(
    uint32_t grading, uint32_t professionID) {
    return ListedHeroes(grading, &professionID);
}

std::vector<uint32_t> HeroConfigMgr::GetTuJianHeroIDListByQuality(int32_t quality, int32_t attrID) {
    std::vector<uint32_t> list;
    // The map has one entry per hero, so a hero with several picture-book rows is listed once.
    for (const auto& entry : m_dicHeroTuJianCfgList.Data()) {
        const uint32_t heroID = entry.first;
        const HeroBaseConfig* base = GetHeroBaseConfig(heroID);
        // Widened to 64 bits so that a negative quality matches nothing: as a uint32_t, -1 would
        // equal a Grading of 4294967295. A picture-book hero without a base row is skipped.
        if (!base || static_cast<int64_t>(base->Grading) != quality) continue;
        if (attrID != 0 && static_cast<int64_t>(base->ProfessionID) != attrID) continue;
        if (base->TuJianShowType == kTuJianAlways ||
            (base->TuJianShowType == kTuJianOnceMet &&
             CallConfigHook(ConfigHooks::CheckHeroEntryUnlock, false, heroID))) {
            list.push_back(heroID);
        }
    }
    return list;
}

bool HeroConfigMgr::IsMaxComposeLv(int32_t level) {
    ParamConfigMgr& params = m_params ? *m_params : ParamConfigMgr::Instance();
    // The cap is read on each call, and a level above it counts as reached too.
    return level >= params.GetIntParam(FuncIdDef::HeroMaxLevel);
}

std::string HeroConfigMgr::GetValueInArraySafe(std::span<const std::string> arr, uint32_t type) {
    // Must come first, because the fallback to arr[0] below needs at least one entry.
    if (arr.empty()) return std::string();
    const uint32_t index = type - 1;  // type 0 wraps to the largest index and takes entry 0
    // With four names, type 4 reads index 3, while type 5 gives index 4, is out of range and takes
    // entry 0.
    return index < arr.size() ? arr[index] : arr[0];
}

std::string HeroConfigMgr::GetHeroProfessionName(int32_t professionId) const {
    // Names use text ids 21042630 to 21042634, and the skin labels below a separate block,
    // 21042824 to 21042828.
    return ProfessionText(professionId, 21042630);
}

std::string HeroConfigMgr::GetHeroSkinProfessionLabel(int32_t professionId) const {
    return ProfessionText(professionId, 21042824);
}

}  // namespace KyvGame
