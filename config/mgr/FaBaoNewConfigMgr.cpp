/*
 * Answers treasure questions by joining the config tables with a player's live entry, which is
 * read through hooks. The entry gives a star, the star row gives a skill, the skill gives a
 * profession, and the profession picks the level rows; CurrentStar and CurrentSkill walk that
 * chain, and their `other` flag decides whose entry starts it. Entries are read again at each
 * call, while the sorted star lists are built once and kept. Look-ups through ConfigMgrUtil::Get
 * log a miss; those through Find and FindList stay quiet, for cases where no record is an ordinary
 * answer.
 */
#include "config/mgr/FaBaoNewConfigMgr.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <string>

#include "config/ResBinUtil.h"
#include "config/mgr/ConfigHooks.h"
#include "config/mgr/ConfigMgrUtil.h"
#include "config/mgr/GamePlaySkillCfgMgr.h"
#include "config/mgr/HeroConfigMgr.h"
#include "config/schema/ResCommon.h"
#include "core/app/DLogger.h"

namespace KyvGame {

using namespace ResDef;

namespace {
// The star looked up for a treasure without star records, and the level of a slot without a record.
constexpr uint32_t kNoStar = 999;
constexpr uint32_t kSlotClosedLevel = 999;

// The screens take attribute entries by position while counting only the filled ones, so a filled entry
// after an empty one would never show. Such a row is named when its table loads; it stays in the table.
template <size_t N>
bool CheckFilledAttrsFirst(const char* table, uint32_t key, uint32_t step, const std::array<ResAttrImpactData, N>& attrs) {
    bool ended = false;
    for (const ResAttrImpactData& a : attrs) {
        // Zero and negative types both count as empty. With types 1, 0, 3, 0 the second entry sets
        // the flag and the third is reported; the break then limits a row to one message, however
        // many filled entries follow.
        if (a.DataType <= 0) {
            ended = true;
        } else if (ended) {
            DLogger::Error("{0} of {1} at {2}: an attribute follows an empty one", table, key, step);
            break;
        }
    }
    // The result does not depend on what was found, which is how a reported row still stays in its
    // table.
    return true;
}

// Reads the entry of the own or the viewed player. An empty optional is also the fallback of the
// hook call, so callers treat "no answer" and "does not have the treasure" alike.
std::optional<FaBaoNewEntryInfo> Entry(uint32_t fabaoID, bool other) {
    return CallConfigHook(other ? ConfigHooks::GetOtherPlayerFaBaoNewData : ConfigHooks::GetFaBaoNewData,
                          std::optional<FaBaoNewEntryInfo>(), fabaoID);
}
}  // namespace

FaBaoNewConfigMgr::FaBaoNewConfigMgr(GamePlaySkillCfgMgr* skills, HeroConfigMgr* heroes)
    : m_skills(skills), m_heroes(heroes) {
    m_faBaoBaseConfigsDic.Init([](const FaBaoNewBaseConfig& r) { return r.FaBaoID; });
    m_faBaoUpgradeConfigsDic.Init(std::string(), [](const FaBaoNewUpQualityConfig& r) { return r.FaBaoLevel; },
                                  [](const FaBaoNewUpQualityConfig& r) {
                                      return CheckFilledAttrsFirst("FaBaoNewUpQualityConfig", r.FaBaoLevel, r.QualityLevel,
                                                                   r.FaBaoAttr);
                                  });
    // The star rows are registered twice: grouped by treasure here, for walking its stars, and
    // below under a combined key, for reaching one star directly.
    m_faBaoStarUpConfigsDic.Init([](const FaBaoNewUpStarConfig& r) { return r.FaBaoID; });
    // The first part fills the upper 32 bits and the second the lower, so treasure 4 at star 999
    // has the key 4 * 4294967296 + 999 = 17179870183. Look-ups must pass the parts in this same
    // order.
    m_faBaoStarUpConfigs.Init([](const FaBaoNewUpStarConfig& r) { return ResBinUtil::Make64Key(r.FaBaoID, r.Star); });
    m_suitConfigsDic.Init(std::string(), [](const FaBaoNewSuitConfig& r) { return r.SuitID; },
                          [](const FaBaoNewSuitConfig& r) {
                              return CheckFilledAttrsFirst("FaBaoNewSuitConfig", r.SuitID, r.SuitStar, r.ImpactData);
                          });
    m_slotConfigsDic.Init(
        [](const FaBaoNewSlotConfig& r) { return ResBinUtil::Make64Key(r.ProfessionalID, r.SlotID); });
    m_probabilityConfigsDic.Init([](const FaBaoNewProbabilityShowConfig& r) { return r.ID; });
    m_fabaoNewFuncConfigsDic.Init([](const FaBaoNewFuncConfig& r) { return r.FuncID; });
    // The chip level comes first here and the profession second, the reverse of the slot key
    // above, where the profession leads. Level 3 with profession 2 is a different key from level 2
    // with profession 3.
    m_faBaoNewDescomposeConfigDic.Init(
        [](const FaBaoNewDescomposeConfig& r) { return ResBinUtil::Make64Key(r.ChipLevel, r.ProfessionalID); });
}

// The null case is settled at each use and not in the constructor, so building this manager does
// not itself call on the other singletons.
GamePlaySkillCfgMgr& FaBaoNewConfigMgr::Skills() {
    return m_skills ? *m_skills : GamePlaySkillCfgMgr::Instance();
}
HeroConfigMgr& FaBaoNewConfigMgr::Heroes() {
    return m_heroes ? *m_heroes : HeroConfigMgr::Instance();
}

const ResRowList<FaBaoNewBaseConfig>& FaBaoNewConfigMgr::FaBaoBaseConfigs() {
    return m_faBaoBaseConfigsDic.RawList();
}

const FaBaoNewBaseConfig* FaBaoNewConfigMgr::GetFaBaoBaseConfig(uint32_t id) {
    return ConfigMgrUtil::Get(m_faBaoBaseConfigsDic, id);
}

// Matches the skill of the player's current star, not every skill a treasure can have: once a
// treasure moves to a star with another skill, its earlier skill no longer finds it. If several
// treasures match, the first in table order is returned.
const FaBaoNewBaseConfig* FaBaoNewConfigMgr::GetFaBaoBaseConfigByGongFaId(uint32_t gongfaId) {
    for (const auto& row : FaBaoBaseConfigs()) {
        const GamePlayGongFaCfg* skill = CurrentSkill(row->FaBaoID, false);
        if (skill && skill->GongFaID == gongfaId) return row.get();
    }
    return nullptr;
}

// Hidden treasures stay uncounted even when the player has an entry for them, unlike in the
// profession lists.
int32_t FaBaoNewConfigMgr::GetAllFaBaoCount(int32_t type) {
    if (type != 0) return 0;
    int32_t count = 0;
    for (const auto& row : FaBaoBaseConfigs()) {
        if (row->IsHidden == 0) ++count;
    }
    return count;
}

// `other` decides only whose entries reveal hidden treasures; the profession filter does not
// depend on it.
std::vector<const FaBaoNewBaseConfig*> FaBaoNewConfigMgr::ListByProfession(uint8_t profession, bool other) {
    std::vector<const FaBaoNewBaseConfig*> list;
    for (const auto& row : FaBaoBaseConfigs()) {
        // The skill is always that of the player's own current star.
        const GamePlayGongFaCfg* skill = CurrentSkill(row->FaBaoID, false);
        // This comes before the profession test, so a treasure without a current skill is left out
        // even for profession 0.
        if (!skill) continue;
        if (profession != 0 && skill->GongFaBelongProfession != profession) continue;
        // The existence of an entry is enough to reveal a hidden treasure; whether it is active is
        // not asked.
        if (Entry(row->FaBaoID, other) || row->IsHidden == 0) list.push_back(row.get());
    }
    return list;
}

std::vector<const FaBaoNewBaseConfig*> FaBaoNewConfigMgr::GetFaBaoBaseConfigListByProfession(uint8_t profession) {
    return ListByProfession(profession, false);
}

std::vector<const FaBaoNewBaseConfig*> FaBaoNewConfigMgr::GetOtherFaBaoBaseConfigListByProfession(uint8_t profession) {
    return ListByProfession(profession, true);
}

// Three-way result, negative when `l` is shown first. IDs are compared and not subtracted, since
// an unsigned difference could wrap.
int32_t FaBaoNewConfigMgr::SortFaBaoCfg(const FaBaoNewBaseConfig& l, const FaBaoNewBaseConfig& r) {
    if (l.FaBaoLevel != r.FaBaoLevel) return l.FaBaoLevel > r.FaBaoLevel ? -1 : 1;
    if (l.FaBaoID != r.FaBaoID) return l.FaBaoID < r.FaBaoID ? -1 : 1;
    return 0;
}

// Puts the treasures into four groups first and sorts within each, so the hooks are asked before
// sorting and a treasure's group cannot change in the middle of a sort.
std::vector<const FaBaoNewBaseConfig*> FaBaoNewConfigMgr::SortFaBao(
    const std::vector<const FaBaoNewBaseConfig*>& faBaoCfgList) {
    std::vector<const FaBaoNewBaseConfig*> groups[4];
    for (const FaBaoNewBaseConfig* cfg : faBaoCfgList) {
        if (!cfg) continue;
        const uint32_t id = cfg->FaBaoID;
        // The last group is the default: it takes treasures without an entry and those whose entry
        // is not active.
        size_t group = 3;
        // Asked first, so an activatable treasure lands in group 0 whatever its entry says, and
        // the two growth hooks are not called for it.
        if (CallConfigHook(ConfigHooks::CanActiveFaBao, false, id)) {
            group = 0;
        } else if (std::optional<FaBaoNewEntryInfo> entry = Entry(id, false); entry && entry->IsActive == 1) {
            const bool grows = CallConfigHook(ConfigHooks::CanLvUpFaBao, false, id) ||
                               CallConfigHook(ConfigHooks::CanStarUpFaBao, false, id);
            group = grows ? 1 : 2;
        }
        groups[group].push_back(cfg);
    }
    std::vector<const FaBaoNewBaseConfig*> sorted;
    // An upper bound, as null inputs were skipped and the result may be shorter than the input.
    sorted.reserve(faBaoCfgList.size());
    for (auto& group : groups) {
        std::stable_sort(group.begin(), group.end(), [](const FaBaoNewBaseConfig* a, const FaBaoNewBaseConfig* b) {
            return SortFaBaoCfg(*a, *b) < 0;
        });
        sorted.insert(sorted.end(), group.begin(), group.end());
    }
    return sorted;
}

// The first call, for whichever treasure, sorts the lists of all treasures. The returned pointer
// refers to the list kept in m_sortedStars, and that list holds pointers to the table's rows, so
// it relies on those rows staying in place.
const std::vector<const FaBaoNewUpStarConfig*>* FaBaoNewConfigMgr::GetFaBaoStarUpConfigs(uint32_t id) {
    if (!m_sortedStarsBuilt) {
        // Set before the loop and independent of the result, so an empty table is not walked again
        // and the star messages below are not repeated by later calls.
        m_sortedStarsBuilt = true;
        for (const auto& [faBaoId, rows] : m_faBaoStarUpConfigsDic.Data()) {
            std::vector<const FaBaoNewUpStarConfig*> sorted = ConfigMgrUtil::Pointers(rows);
            std::stable_sort(
                sorted.begin(), sorted.end(),
                [](const FaBaoNewUpStarConfig* a, const FaBaoNewUpStarConfig* b) { return a->Star < b->Star; });
            // The two top-star rules (row count, highest star) agree only for stars 1..N.
            for (size_t i = 0; i < sorted.size(); ++i) {
                // Row i must hold star i + 1. Stars 1 and 3 fail at i = 1, where 3 meets the
                // expected 2; a repeated star fails in the same way. The list is stored
                // regardless.
                if (sorted[i]->Star != i + 1) {
                    DLogger::Error("====>FaBaoNewUpStarConfig =>FaBaoID:{0} star rows do not run 1..{1}", faBaoId, sorted.size());
                    break;
                }
            }
            m_sortedStars.Add(faBaoId, std::move(sorted));
        }
    }
    return m_sortedStars.Find(id);
}

// A quiet look-up, because asking for the star after the last one is normal and simply gives null.
const FaBaoNewUpStarConfig* FaBaoNewConfigMgr::GetFaBaoStarUpConfig(uint32_t faBaoId, uint32_t star) {
    return ConfigMgrUtil::Find(m_faBaoStarUpConfigs, ResBinUtil::Make64Key(faBaoId, star));
}

const FaBaoNewUpStarConfig* FaBaoNewConfigMgr::GetFaBaoStarUpConfigInit(uint32_t faBaoId) {
    // Without a star list this value stays as it is, so the look-up at the end misses and logs a
    // key that ends in 999.
    uint32_t lowest = kNoStar;
    if (const auto* stars = GetFaBaoStarUpConfigs(faBaoId)) {
        for (const FaBaoNewUpStarConfig* row : *stars) lowest = std::min<uint32_t>(lowest, row->Star);
    }
    return ConfigMgrUtil::Get(m_faBaoStarUpConfigs, ResBinUtil::Make64Key(faBaoId, lowest));
}

// An entry takes precedence even if its star has no record: the answer is then null and does not
// fall back to the initial star.
const FaBaoNewUpStarConfig* FaBaoNewConfigMgr::CurrentStar(uint32_t fabaoID, bool other) {
    if (std::optional<FaBaoNewEntryInfo> entry = Entry(fabaoID, other))
        return GetFaBaoStarUpConfig(fabaoID, entry->Star);
    return GetFaBaoStarUpConfigInit(fabaoID);
}

// A missing star makes the skill null, and through it the profession 0 and the level list absent.
const GamePlayGongFaCfg* FaBaoNewConfigMgr::CurrentSkill(uint32_t fabaoID, bool other) {
    const FaBaoNewUpStarConfig* star = CurrentStar(fabaoID, other);
    return star ? Skills().GetGongFaCfg(star->GongFaID) : nullptr;
}

const FaBaoNewUpStarConfig* FaBaoNewConfigMgr::GetNextFaBaoNewUpStarConfig(uint32_t fabaoID) {
    if (std::optional<FaBaoNewEntryInfo> entry = Entry(fabaoID, false)) {
        // An entry at star 3 of 3 asks for star 4, finds no row and gives null, which tells the
        // caller there is nothing further to reach.
        return GetFaBaoStarUpConfig(fabaoID, static_cast<uint32_t>(entry->Star) + 1);
    }
    return GetFaBaoStarUpConfigInit(fabaoID);
}

std::vector<const FaBaoNewUpStarConfig*> FaBaoNewConfigMgr::GetHaveDescFaBaoStarUpConfigs(uint32_t id) {
    std::vector<const FaBaoNewUpStarConfig*> list;
    // Reads the grouped table and not the sorted lists, so described stars stored as 3, 1 come out
    // as 3, 1.
    if (const auto* rows = ConfigMgrUtil::FindList(m_faBaoStarUpConfigsDic, id)) {
        for (const auto& row : *rows) {
            if (!row->UpStarDesc.empty()) list.push_back(row.get());
        }
    }
    return list;
}

float FaBaoNewConfigMgr::GetFaBaoStarRatio(uint32_t faBaoId, uint32_t star) {
    const auto* stars = GetFaBaoStarUpConfigs(faBaoId);
    if (!stars) return 1.0f;
    float ratio = 0.0f;
    for (const FaBaoNewUpStarConfig* row : *stars) {
        // Stopping here depends on the ascending order. Bonuses are not added up: with 0.1, 0.2
        // and 0.3 for stars 1 to 3, star 2 gives 1.2, star 9 gives 1.3, and star 0 stops at the
        // first row and gives 1.
        if (row->Star > star) break;
        ratio = row->UpStarBaseRatio;
    }
    return 1.0f + ratio;
}

// Takes the number of rows as the highest star, which relies on stars running 1..N, the condition
// checked when the lists are sorted.
int32_t FaBaoNewConfigMgr::GetMaxStar(uint32_t faBaoId) {
    const auto* stars = GetFaBaoStarUpConfigs(faBaoId);
    return stars ? static_cast<int32_t>(stars->size()) : 0;
}

int32_t FaBaoNewConfigMgr::GetFaBaoProfessionByFaBaoID(uint32_t fabaoID) {
    // Star rows alone are not enough: a treasure without a base record is answered with 0, and
    // this look-up logs the miss.
    if (!GetFaBaoBaseConfig(fabaoID)) return 0;
    const GamePlayGongFaCfg* skill = CurrentSkill(fabaoID, false);
    return skill ? skill->GongFaBelongProfession : 0;
}

std::string FaBaoNewConfigMgr::GetFaBaoProfessionNameByFaBaoID(uint32_t fabaoID) {
    const int32_t profession = GetFaBaoProfessionByFaBaoID(fabaoID);
    // Profession 0 is looked up like any other, so a treasure without a profession gives an empty
    // name and also a miss line from the profession table.
    const HeroProfessionConfig* cfg = Heroes().GetHeroProfessionCfgByID(static_cast<uint32_t>(profession));
    return cfg ? cfg->ProfessionName : std::string();
}

namespace {
// Keeps two kinds of nothing apart: nullopt when the tier or the skill is missing, an empty list
// when the tier has rows but none for this profession. GetMaxLevel answers 0 for the first and -1
// for the second.
std::optional<std::vector<const FaBaoNewUpQualityConfig*>> LevelsOf(const ResRowList<FaBaoNewUpQualityConfig>* tier,
                                                                    const GamePlayGongFaCfg* skill) {
    if (!skill || !tier) return std::nullopt;
    std::vector<const FaBaoNewUpQualityConfig*> list;
    for (const auto& row : *tier) {
        if (static_cast<int32_t>(row->ProfessionalID) == skill->GongFaBelongProfession) list.push_back(row.get());
    }
    return list;
}
}  // namespace

std::optional<std::vector<const FaBaoNewUpQualityConfig*>> FaBaoNewConfigMgr::GetFaBaoUpgradeConfigs(
    uint32_t faBaoLevel, uint32_t faBaoId) {
    const GamePlayGongFaCfg* skill = CurrentSkill(faBaoId, false);
    return LevelsOf(ConfigMgrUtil::FindList(m_faBaoUpgradeConfigsDic, faBaoLevel), skill);
}

const FaBaoNewUpQualityConfig* FaBaoNewConfigMgr::UpgradeConfig(uint32_t faBaoLevel, uint32_t faBaoId, uint32_t level,
                                                                bool other) {
    // The viewed player's star may carry another skill, so `other` can change the profession and
    // with it the rows that are searched.
    const GamePlayGongFaCfg* skill = CurrentSkill(faBaoId, other);
    std::optional<std::vector<const FaBaoNewUpQualityConfig*>> levels =
        LevelsOf(ConfigMgrUtil::FindList(m_faBaoUpgradeConfigsDic, faBaoLevel), skill);
    if (!levels) return nullptr;
    for (const FaBaoNewUpQualityConfig* row : *levels) {
        if (row->QualityLevel == level) return row;
    }
    return nullptr;
}

int32_t FaBaoNewConfigMgr::GetMaxLevel(uint32_t faBaoId) {
    const FaBaoNewBaseConfig* base = GetFaBaoBaseConfig(faBaoId);
    if (!base) return 0;
    std::optional<std::vector<const FaBaoNewUpQualityConfig*>> levels =
        GetFaBaoUpgradeConfigs(base->FaBaoLevel, faBaoId);
    // One is taken off because level 0 has a row too: rows for levels 0 and 1 give a maximum of 1.
    return levels ? static_cast<int32_t>(levels->size()) - 1 : 0;
}

const ResRowList<FaBaoNewSuitConfig>* FaBaoNewConfigMgr::GetFaBaoSuitConfigs(uint32_t id) {
    return ConfigMgrUtil::FindList(m_suitConfigsDic, id);
}

const FaBaoNewSuitConfig* FaBaoNewConfigMgr::GetSuitConfig(uint32_t suitId, uint32_t star) {
    const ResRowList<FaBaoNewSuitConfig>* rows = GetFaBaoSuitConfigs(suitId);
    if (!rows) return nullptr;
    for (const auto& row : *rows) {
        if (row->SuitStar == star) return row.get();
    }
    return nullptr;
}

std::vector<uint32_t> FaBaoNewConfigMgr::GetAllSuitIds() {
    std::vector<std::pair<uint64_t, uint32_t>> order;  // (sort value, suit id)
    for (const auto& entry : m_suitConfigsDic.Data()) {
        // Only the star-1 row orders a suit; the SortID of its higher stars is ignored.
        const FaBaoNewSuitConfig* first = GetSuitConfig(entry.first, 1);
        // A suit without a star-1 record sorts after every other.
        order.emplace_back(first ? first->SortID : std::numeric_limits<uint64_t>::max(), entry.first);
    }
    // Being stable, the sort leaves suits with equal values in the order in which the table's map
    // yields them.
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<uint32_t> ids;
    ids.reserve(order.size());
    for (const auto& [sortValue, id] : order) ids.push_back(id);
    return ids;
}

// Gathers pointers into the suit rows themselves; no attribute is copied and values of the same
// kind are not summed.
std::vector<const ResAttrImpactData*> FaBaoNewConfigMgr::GetSuitAllAttr(uint32_t suitId) {
    std::vector<const ResAttrImpactData*> attrs;
    const std::optional<uint8_t> star =
        CallConfigHook(ConfigHooks::GetFaBaoNewSuitStar, std::optional<uint8_t>(), suitId);
    const ResRowList<FaBaoNewSuitConfig>* rows = GetFaBaoSuitConfigs(suitId);
    if (!star || !rows) return attrs;
    for (const auto& row : *rows) {
        // Rows are in file order and not sorted by star, so a star too high is skipped and the
        // search goes on.
        if (row->SuitStar > *star) continue;
        for (const ResAttrImpactData& attr : row->ImpactData) {
            // An entry needs both an AddType and a value above zero; DataType plays no part in
            // this choice.
            if (attr.AddType != 0 && attr.Value > 0) attrs.push_back(&attr);
        }
    }
    return attrs;
}

const FaBaoNewSlotConfig* FaBaoNewConfigMgr::GetFaBaoSlotConfig(uint8_t profession, uint32_t id) {
    return ConfigMgrUtil::Find(m_slotConfigsDic, ResBinUtil::Make64Key(profession, id));
}

uint32_t FaBaoNewConfigMgr::GetSlotOpenLv(uint8_t profession, uint32_t id) {
    const FaBaoNewSlotConfig* slot = GetFaBaoSlotConfig(profession, id);
    // A slot without a record is an ordinary case here: it logs nothing and reads as opening at
    // level 999.
    return slot ? slot->NeedRoleLevel : kSlotClosedLevel;
}

const ResRowList<FaBaoNewProbabilityShowConfig>& FaBaoNewConfigMgr::ProbabilityConfigs() {
    return m_probabilityConfigsDic.RawList();
}

int32_t FaBaoNewConfigMgr::GetFaBaoFuncIntParam(uint32_t id) {
    const FaBaoNewFuncConfig* row = ConfigMgrUtil::Get(m_fabaoNewFuncConfigsDic, id);
    // A missing record and a stored 0 look the same to the caller; only the log tells them apart.
    return row ? row->Param : 0;
}

const FaBaoNewDescomposeConfig* FaBaoNewConfigMgr::GetBaoNewDescomposeConfig(uint32_t chipLevel, uint8_t profession) {
    return ConfigMgrUtil::Get(m_faBaoNewDescomposeConfigDic, ResBinUtil::Make64Key(chipLevel, profession));
}

}  // namespace KyvGame
