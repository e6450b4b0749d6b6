/*
 * Keeps the server's state and configuration for the level passes and the YueKa pass, and derives
 * from them which rewards can be claimed, which stages are open and which popups and red dots to
 * raise. Notifications arrive at the manager, which finds or creates the per-activity record and
 * lets it merge the message. Data messages then refresh the dots and finally raise an IYueKaLogic
 * event, so listeners read finished state. Level-pass configuration is stored silently: its effect
 * on dots and current stage shows at the next data message or red-dot refresh. Lookups return
 * pointers into owned records.
 */
#include "features/activities/battle_pass/TongXingZhengDataMgr.h"

#include <algorithm>
#include <string>

#include "config/mgr/ConfigHooks.h"
#include "core/app/DLogger.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/util/RedNoteMgr.h"
#include "features/guide/UnlockUIController.h"
#include "features/shop/ActivityDataMgr.h"
#include "protocol/schema/BattlePassGodGift.h"
#include "protocol/schema/MonthCardTrack.h"
#include "protocol/schema/Result.h"
#include "session/player/ItemHelper.h"
#include "session/player/PrivilegeDataMgr.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"
#include "ui/common/UICommonCfg.h"

namespace KyvGame {

namespace {

// Privilege id under which PrivilegeDataMgr holds the score that one extra box costs; see
// GetYueKaLvMaxBoxCnt.
constexpr int32_t kPrivilegeYueKaExtraBox = 12;
// Key of the extra-box dot below the YueKa pass's own node. Stages of the level passes use their
// stage number as key at the same depth, but under other pass nodes.
constexpr uint64_t kRedTiLiExtraBox = 47;

// With no hook installed every function counts as open, so the passes then depend on their other
// conditions alone.
bool PassFuncOpen(int32_t func) { return !ConfigHooks::CheckFuncOpen || ConfigHooks::CheckFuncOpen(func, false); }

struct PageRow {
    TongXingZhengPageType page;
    int32_t activity;
    int32_t func;
};
// Read in both directions: page to activity and function, and activity back to page. Pages and
// activities must each stay unique here, because both searches stop at the first match.
constexpr PageRow kPageRows[] = {
    {TongXingZhengPageType::ZhuXianTongXingZhengPage, PassAct::kLevel, PassFunc::kZhuXian},
    {TongXingZhengPageType::GuanZhiTongXingZhengPage, PassAct::kGuanZhi, PassFunc::kGuanZhi},
    {TongXingZhengPageType::TiLiTongXingZhengPage, PassAct::kYueKa, PassFunc::kYueKa},
    {TongXingZhengPageType::PlayerLvXingZhengPage, PassAct::kPlayerLv, PassFunc::kPlayerLv},
    {TongXingZhengPageType::WorldBossTongXingZhengPage, PassAct::kWorldBoss, PassFunc::kWorldBoss},
    {TongXingZhengPageType::ClimbTowerTongXingZhengPage, PassAct::kClimbTower, PassFunc::kClimbTower},
};

// Returns null for a page without a row, None included; the callers turn that into their own
// fallback value.
const PageRow* RowOfPage(TongXingZhengPageType page) {
    for (const PageRow& r : kPageRows)
        if (r.page == page) return &r;
    return nullptr;
}

// The node of a pass (and of one of its stages) under the pass dot 48.
std::shared_ptr<RedNoteDynamicItem> PassNode(int32_t activityType) {
    std::shared_ptr<RedNoteItem> root = RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedZhanLing);
    return root ? root->GetDynamicChild(static_cast<uint64_t>(activityType), "RedNoteDynamicItem") : nullptr;
}

// Limits a count taken from a message to what its array can hold, so the loops can index without
// further checks. For an array of 64, a count of 70 gives 64 and a count of -1 gives 0.
template <class T>
int32_t Bounded(int64_t count, const T& array) {
    return static_cast<int32_t>(std::clamp<int64_t>(count, 0, static_cast<int64_t>(array.size())));
}

}  // namespace

// A page without a row yields PassAct::kMax, whereas GetFuncType yields 0, so callers must test
// for different fallbacks.
int32_t TongXingZhengTypeHelper::GetActivityType(TongXingZhengPageType page) {
    const PageRow* r = RowOfPage(page);
    return r ? r->activity : PassAct::kMax;
}

int32_t TongXingZhengTypeHelper::GetFuncType(TongXingZhengPageType page) {
    const PageRow* r = RowOfPage(page);
    return r ? r->func : 0;
}

TongXingZhengPageType TongXingZhengTypeHelper::GetUITypeByActivity(int32_t activityType) {
    for (const PageRow& r : kPageRows)
        if (r.activity == activityType) return r.page;
    return TongXingZhengPageType::None;
}

// Both lists start as empty objects, not null, so GetShowDialogPrize can pass them to the merge
// from the first level on and a stage without rewards still returns usable lists.
ZhanLingAwardData::ZhanLingAwardData()
    : CanGainList(std::make_unique<net::CSBootyAwardList>()), AllPrizeList(std::make_unique<net::CSBootyAwardList>()) {}
ZhanLingAwardData::ZhanLingAwardData(ZhanLingAwardData&&) noexcept = default;
ZhanLingAwardData& ZhanLingAwardData::operator=(ZhanLingAwardData&&) noexcept = default;
ZhanLingAwardData::~ZhanLingAwardData() = default;

// ---- one level pass

ZhanLingData::ZhanLingData(int32_t activityType) : m_activityType(activityType) {}
ZhanLingData::~ZhanLingData() = default;

// Merges by level and by stage: entries the message leaves out keep their earlier state, and new
// ones are appended and then sorted into place. The order of the steps matters. Stage records go
// in before CheckPopup, which asks IsBuy, so a purchase in the same message already counts. The
// current level is stored before the dots are computed from it, and the event comes last.
void ZhanLingData::UpdateData(const net::CSNotifyZhanLingData& msg) {
    for (int32_t i = 0; i < Bounded(msg.ZhanLingCnt, msg.ZhanLingList); ++i) {
        const net::CSZhanLingEntry& in = msg.ZhanLingList[static_cast<size_t>(i)];
        auto it = std::find_if(m_allZhanLingDataList.begin(), m_allZhanLingDataList.end(),
                               [&](const auto& e) { return e->ZhanLingLevel == in.ZhanLingLevel; });
        // An unseen level gets an empty slot first, so that new and known entries go through the
        // same CopyTo below.
        if (it == m_allZhanLingDataList.end()) {
            m_allZhanLingDataList.emplace_back();
            it = std::prev(m_allZhanLingDataList.end());
        }
        in.CopyTo(*it);
    }
    std::stable_sort(m_allZhanLingDataList.begin(), m_allZhanLingDataList.end(),
                     [](const auto& a, const auto& b) { return a->ZhanLingLevel < b->ZhanLingLevel; });
    for (int32_t i = 0; i < Bounded(msg.ZhanLingStageCnt, msg.ZhanLingStageList); ++i) {
        const net::CSZhanLingStage& in = msg.ZhanLingStageList[static_cast<size_t>(i)];
        auto it = std::find_if(m_allStageDataList.begin(), m_allStageDataList.end(), [&](const auto& e) { return e->Stage == in.Stage; });
        if (it == m_allStageDataList.end()) {
            m_allStageDataList.emplace_back();
            it = std::prev(m_allStageDataList.end());
        }
        in.CopyTo(*it);
    }
    std::stable_sort(m_allStageDataList.begin(), m_allStageDataList.end(), [](const auto& a, const auto& b) { return a->Stage < b->Stage; });
    const std::vector<int32_t> stages = GetZhanLingStages();
    // Fallback only: the first configured stage stands when the current level has no
    // configuration. Otherwise the level's own stage replaces it below.
    if (!stages.empty()) m_curStage = stages.front();
    const auto level = static_cast<int32_t>(msg.CurrZhanLingLevel);
    if (const net::CSZhanLingCfgEntry* cfg = GetZhanLingCfg(level)) {
        if (cfg->IsAd == 1) CheckPopup(*cfg, level);
        m_curStage = cfg->Stage;
    } else if (!m_allLvCfgList.empty()) {
        DLogger::Warning("ZhanLing data names level " + std::to_string(level) + " without config, activity " + std::to_string(m_activityType));
    }
    m_currZhanLingLevel = level;
    // Called for its side effect: IsCanGainPrize sets the dot of each stage, and the result is not
    // needed here.
    for (int32_t stage : GetZhanLingStages()) IsCanGainPrize(stage);
    if (auto* e = GameEvent::Get<IYueKaLogic>()) e->OnZhanLingDataChange();
}

// Remembers in the save data the last advertised level per pass, so repeated messages at one level
// queue a single popup. With 10 saved, reaching an advertised level 20 stores 20 and queues the
// popup; the next message at level 20 changes nothing. The level is stored even when the stage is
// already bought, in which case no popup follows.
void ZhanLingData::CheckPopup(const net::CSZhanLingCfgEntry& cfg, int32_t level) {
    TongXingZhengSaveData& save = ClientSaveData::Instance().GetSaveData<TongXingZhengSaveData>();
    int32_t* field = nullptr;
    switch (m_activityType) {
        case PassAct::kLevel: field = &save.ZhuXianStage; break;
        case PassAct::kGuanZhi: field = &save.GuanZhiStage; break;
        case PassAct::kPlayerLv: field = &save.PlayerLvStage; break;
        case PassAct::kClimbTower: field = &save.ClimbTowerLevel; break;
        // Activities without a save field leave the pointer null and never queue a popup from
        // here.
        default: break;
    }
    if (field == nullptr || *field == level) {
        save.Save();
        return;
    }
    *field = level;
    save.Save();
    if (!IsBuy(cfg.Stage)) TongXingZhengDataMgr::Instance().QueuePopup(m_activityType);
}

// Replaces the whole level configuration. The list owns the entries and the two maps hold raw
// pointers into it, so all three must be cleared and filled together. Pointers handed out earlier
// by the lookups are dead after this call.
void ZhanLingData::UpdateCfg(const net::CSNotifyZhanLingLevelConfig& msg) {
    m_allLvCfgDic.clear();
    m_targetZhanLingCfgDic.clear();
    m_allLvCfgList.clear();
    for (int32_t i = 0; i < Bounded(msg.ZhanLingCnt, msg.ZhanLingList); ++i) {
        std::unique_ptr<net::CSZhanLingCfgEntry> copy;
        // The message is only borrowed, so each entry is copied to the heap. Moving the unique_ptr
        // into the list later leaves the entry at its address, which keeps the map pointers valid.
        msg.ZhanLingList[static_cast<size_t>(i)].CopyTo(copy);
        const auto level = static_cast<int32_t>(copy->ZhanLingLevel);
        // A repeated level or target keeps its first config; the list keeps every entry.
        if (!m_allLvCfgDic.emplace(level, copy.get()).second)
            DLogger::Error("ZhanLing config repeats level " + std::to_string(level) + " of activity " + std::to_string(m_activityType));
        if (!m_targetZhanLingCfgDic.emplace(copy->Dest, copy.get()).second)
            DLogger::Error("ZhanLing config repeats target " + std::to_string(copy->Dest) + " of activity " + std::to_string(m_activityType));
        m_allLvCfgList.push_back(std::move(copy));
    }
}

// Also a full replacement: stages missing from the message disappear, and pointers from
// GetStageCfg are dead afterwards. The stage order of GetZhanLingStages follows this message.
void ZhanLingData::UpdateCfg(const net::CSNotifyZhanLingActParamConfig& msg) {
    m_actParamCfgList.clear();
    for (int32_t i = 0; i < Bounded(msg.ActParamCnt, msg.ActParamList); ++i) {
        m_actParamCfgList.emplace_back();
        msg.ActParamList[static_cast<size_t>(i)].CopyTo(m_actParamCfgList.back());
    }
}

// Needs both the function unlock and a running activity; either one alone leaves the pass closed.
bool ZhanLingData::IsSysOpen() const {
    int32_t func = 0;
    switch (m_activityType) {
        case PassAct::kLevel: func = PassFunc::kZhuXian; break;
        case PassAct::kGuanZhi: func = PassFunc::kGuanZhi; break;
        case PassAct::kPlayerLv: func = PassFunc::kPlayerLv; break;
        case PassAct::kClimbTower: func = PassFunc::kClimbTower; break;
        default: break;
    }
    return PassFuncOpen(func) && ActivityDataMgr::Instance().IsActivtyOpen(m_activityType);
}

// Lists the levels of one stage in message order, each level once. An entry is taken only if it is
// the one the level map points to, so with two entries for level 5 only the first can appear. at()
// cannot throw, since UpdateCfg enters every listed level into the map. The vector is new on each
// call, but its pointers last only until the next level configuration.
std::vector<const net::CSZhanLingCfgEntry*> ZhanLingData::GetZhanLingShowPrizeCfg(int32_t stage) const {
    std::vector<const net::CSZhanLingCfgEntry*> out;
    for (const auto& cfg : m_allLvCfgList)
        if (cfg->Stage == stage && m_allLvCfgDic.at(static_cast<int32_t>(cfg->ZhanLingLevel)) == cfg.get()) out.push_back(cfg.get());
    return out;
}

const net::CSZhanLingActParamEntry* ZhanLingData::GetStageCfg(int32_t stage) const {
    for (const auto& p : m_actParamCfgList)
        if (p->Stage == stage) return p.get();
    return nullptr;
}

const net::CSZhanLingStage* ZhanLingData::GetStageData(int32_t stage) const {
    for (const auto& s : m_allStageDataList)
        if (s->Stage == stage) return s.get();
    return nullptr;
}

// A stage the server has not reported yet counts as not bought.
bool ZhanLingData::IsBuy(int32_t stage) const {
    const net::CSZhanLingStage* s = GetStageData(stage);
    return s != nullptr && s->IsPay == 1;
}

const net::CSZhanLingEntry* ZhanLingData::GetZhanLingEntry(int32_t level) const {
    for (const auto& e : m_allZhanLingDataList)
        if (e->ZhanLingLevel == level) return e.get();
    return nullptr;
}

const net::CSZhanLingCfgEntry* ZhanLingData::GetZhanLingCfg(int32_t level) const {
    auto it = m_allLvCfgDic.find(level);
    return it == m_allLvCfgDic.end() ? nullptr : it->second;
}

// Finds a level by its Dest value. Where several levels share one target, the first configured
// level is returned.
const net::CSZhanLingCfgEntry* ZhanLingData::GetZhanLingCfgByTargetId(int32_t dest) const {
    auto it = m_targetZhanLingCfgDic.find(dest);
    return it == m_targetZhanLingCfgDic.end() ? nullptr : it->second;
}

// Type 1 asks for the paid reward and 0 for the free one; another type, or a level without a
// server entry, reads as not claimed.
bool ZhanLingData::CheckHadGetAward(int32_t level, int32_t type) const {
    const net::CSZhanLingEntry* e = GetZhanLingEntry(level);
    if (e == nullptr) return false;
    if (type == 1) return e->PayAwarded == 1;
    if (type == 0) return e->FreeAwarded == 1;
    return false;
}

// Gives each stage once, in order of first appearance: parameters for stages 1, 1, 2 give 1, 2.
// UpdateData relies on the front being the default stage.
std::vector<int32_t> ZhanLingData::GetZhanLingStages() const {
    std::vector<int32_t> out;
    for (const auto& p : m_actParamCfgList)
        if (std::find(out.begin(), out.end(), p->Stage) == out.end()) out.push_back(p->Stage);
    return out;
}

// A stage opens when the current level reaches its first listed level. If stage 2 starts at level
// 11, level 10 leaves it closed and level 11 opens it. A stage without levels stays closed.
bool ZhanLingData::IsStageOpen(int32_t stage) const {
    const auto levels = GetZhanLingShowPrizeCfg(stage);
    return !levels.empty() && m_currZhanLingLevel >= static_cast<int32_t>(levels.front()->ZhanLingLevel);
}

bool ZhanLingData::IsCanGainFristPrize(int32_t stage) const { return IsSysOpen() && IsStageOpen(stage); }

// True only for a bought stage whose levels all have both rewards claimed, whether or not the
// current level reaches them. A level without a server entry counts as unclaimed, and a bought
// stage without configured levels gives true.
bool ZhanLingData::IsGainAllPrize(int32_t stage) const {
    if (!IsBuy(stage)) return false;
    for (const net::CSZhanLingCfgEntry* cfg : GetZhanLingShowPrizeCfg(stage)) {
        const net::CSZhanLingEntry* e = GetZhanLingEntry(static_cast<int32_t>(cfg->ZhanLingLevel));
        if (e == nullptr || e->FreeAwarded != 1 || e->PayAwarded != 1) return false;
    }
    return true;
}

// Unbought stages count as having prizes, because IsGainAllPrize is false for them. The question
// is whether anything is left in the pass, not whether it can be claimed now; that is what
// IsCanGainPrize answers.
bool ZhanLingData::IsAnyStageHasPrize() const {
    const auto stages = GetZhanLingStages();
    return std::any_of(stages.begin(), stages.end(), [this](int32_t s) { return !IsGainAllPrize(s); });
}

// Tells whether a reward is still unclaimed; the caller must check that the level is reached. A
// missing entry means nothing was claimed yet. The paid reward counts only with `bought`, so free
// claimed and paid unclaimed gives false before the purchase and true after it.
bool ZhanLingData::LevelHasPrize(const net::CSZhanLingCfgEntry& cfg, bool bought) const {
    const net::CSZhanLingEntry* e = GetZhanLingEntry(static_cast<int32_t>(cfg.ZhanLingLevel));
    return e == nullptr || e->FreeAwarded != 1 || (bought && e->PayAwarded != 1);
}

// Besides answering, this sets the stage's red dot, although the method is const; UpdateData and
// UpdateRed call it for that alone.
bool ZhanLingData::IsCanGainPrize(int32_t stage) const {
    // A closed pass leaves its last dot as it was.
    if (!IsSysOpen()) return false;
    const bool bought = IsBuy(stage);
    bool can = false;
    for (const net::CSZhanLingCfgEntry* cfg : GetZhanLingShowPrizeCfg(stage)) {
        // Stopping at the first unreached level relies on the configuration listing a stage's
        // levels in ascending order; a lower level listed after it would not be looked at.
        if (static_cast<int32_t>(cfg->ZhanLingLevel) > m_currZhanLingLevel) break;
        if (LevelHasPrize(*cfg, bought)) {
            can = true;
            break;
        }
    }
    if (auto node = PassNode(m_activityType))
        if (auto child = node->GetDynamicChild(static_cast<uint64_t>(stage), "RedNoteDynamicItem")) child->SelfNote(can);
    return can;
}

// Returns a position in the stage's level list, not a level number, or -1 if nothing can be
// claimed. With levels 11, 12, 13, current level 12 and only 11 fully claimed, the result is 1.
// Unlike IsCanGainPrize it neither checks that the pass is open nor touches a dot.
int32_t ZhanLingData::GetFirstCanGet(int32_t stage) const {
    const bool bought = IsBuy(stage);
    const auto levels = GetZhanLingShowPrizeCfg(stage);
    for (size_t i = 0; i < levels.size(); ++i) {
        if (static_cast<int32_t>(levels[i]->ZhanLingLevel) > m_currZhanLingLevel) break;
        if (LevelHasPrize(*levels[i], bought)) return static_cast<int32_t>(i);
    }
    return -1;
}

// Gives the position just before the first unreached level, which is the last reached one. For
// levels 1 to 5 at current level 3, the first unreached position is 3, so the result is 2. It is 0
// when no level is reached, and also when no unreached level remains.
int32_t ZhanLingData::GetUnlockIndex(int32_t stage) const {
    const auto levels = GetZhanLingShowPrizeCfg(stage);
    for (size_t k = 0; k < levels.size(); ++k)
        if (static_cast<int32_t>(levels[k]->ZhanLingLevel) > m_currZhanLingLevel) return k <= 1 ? 0 : static_cast<int32_t>(k - 1);
    return 0;
}

// Picks the first recommended level at or above curMaxLevel. With levels 10 and 20 recommended, 10
// still gives level 10 and 11 gives level 20; past the last one the result is null.
const net::CSZhanLingCfgEntry* ZhanLingData::GetRecommendZhanLingCfg(int32_t stage, int32_t curMaxLevel) const {
    for (const net::CSZhanLingCfgEntry* cfg : GetZhanLingShowPrizeCfg(stage))
        if (static_cast<int32_t>(cfg->ZhanLingLevel) >= curMaxLevel && cfg->IsRecommend == 1) return cfg;
    return nullptr;
}

// Adds up what the stage's purchase brings: the extra rewards of all levels, and separately those
// of the levels already reached. With levels 1 to 3 at current level 2, CanGainList holds the
// extras of 1 and 2, AllPrizeList those of all three.
ZhanLingAwardData ZhanLingData::GetShowDialogPrize(int32_t stage) const {
    ZhanLingAwardData out;
    for (const net::CSZhanLingCfgEntry* cfg : GetZhanLingShowPrizeCfg(stage)) {
        out.AllPrizeList = ItemHelper::MergeTwoBootyList(out.AllPrizeList.get(), &cfg->ExtraBootyList);
        if (static_cast<int32_t>(cfg->ZhanLingLevel) <= m_currZhanLingLevel)
            out.CanGainList = ItemHelper::MergeTwoBootyList(out.CanGainList.get(), &cfg->ExtraBootyList);
    }
    // The stage's own pay rewards don't depend on a level, so they go into both lists.
    if (const net::CSZhanLingActParamEntry* param = GetStageCfg(stage)) {
        out.AllPrizeList = ItemHelper::MergeTwoBootyList(out.AllPrizeList.get(), &param->PayBootyList);
        out.CanGainList = ItemHelper::MergeTwoBootyList(out.CanGainList.get(), &param->PayBootyList);
    }
    return out;
}

void ZhanLingData::UpdateRed() const {
    for (int32_t stage : GetZhanLingStages()) IsCanGainPrize(stage);
}

// ---- the module

TongXingZhengDataMgr::TongXingZhengDataMgr() = default;
TongXingZhengDataMgr::~TongXingZhengDataMgr() = default;

bool TongXingZhengDataMgr::HoldsRoleData() const {
    return !m_zhanLingDataList.empty() || m_svrYueKaData != nullptr || !m_yueKaCfgs.empty() || !m_needPopActList.empty();
}

// Drops everything that belongs to the role. Pointers obtained from GetZhanLingData and the YueKa
// lookups are dead afterwards.
void TongXingZhengDataMgr::ClearData() {
    m_zhanLingDataList.clear();
    m_svrYueKaData.reset();
    m_yueKaCfgs.clear();
    // The next role's notifications queue its own popups, and bring the box rewards with its configs.
    m_needPopActList.clear();
    m_csBootyAwardList.reset();
    m_extraBoxMaxCnt = 0;
}

bool TongXingZhengDataMgr::IsAnyZhanLingOpen() const {
    return std::any_of(m_zhanLingDataList.begin(), m_zhanLingDataList.end(), [](const auto& d) { return d->IsSysOpen(); });
}

void TongXingZhengDataMgr::UpdateZhanLingRed() const {
    for (const auto& d : m_zhanLingDataList) d->UpdateRed();
}

// Returns -1 when the activity has no record yet. The position is only good until the list is
// cleared.
int32_t TongXingZhengDataMgr::FindZhanLingDataIndex(int32_t actType) const {
    for (size_t i = 0; i < m_zhanLingDataList.size(); ++i)
        if (m_zhanLingDataList[i]->ActivityType() == actType) return static_cast<int32_t>(i);
    return -1;
}

// Records are created on demand, since configuration and data may arrive in either order and each
// notification passes true. The record lives on the heap, so its pointer survives growth of the
// list and lasts until ClearData.
ZhanLingData* TongXingZhengDataMgr::GetZhanLingData(int32_t actType, bool isCreateNew) {
    const int32_t i = FindZhanLingDataIndex(actType);
    if (i >= 0) return m_zhanLingDataList[static_cast<size_t>(i)].get();
    if (!isCreateNew) return nullptr;
    m_zhanLingDataList.push_back(std::make_unique<ZhanLingData>(actType));
    return m_zhanLingDataList.back().get();
}

// An activity is queued at most once, but the unlock controller is marked on every call, even when
// the entry was already waiting.
void TongXingZhengDataMgr::QueuePopup(int32_t actType) {
    if (std::find(m_needPopActList.begin(), m_needPopActList.end(), actType) == m_needPopActList.end()) m_needPopActList.push_back(actType);
    UnlockUIController::Instance().MakeDrity();
}

// The null test comes first, and the getters below rely on it: they read the server data only
// after this returned true.
bool TongXingZhengDataMgr::IsYueKaOpen() const { return m_svrYueKaData != nullptr && PassFuncOpen(PassFunc::kYueKa) && m_svrYueKaData->IsSysOpen == 1; }

bool TongXingZhengDataMgr::HaveBuyYueKa() const { return IsYueKaOpen() && m_svrYueKaData->IsCurrRoundBought == 1; }

// While the pass is closed or without data, level and round read as 1, and the end time and the
// scores as 0.
int32_t TongXingZhengDataMgr::GetSelfYueKaLv() const { return IsYueKaOpen() ? static_cast<int32_t>(m_svrYueKaData->YueKaLevel) : 1; }
int32_t TongXingZhengDataMgr::GetCurRound() const { return IsYueKaOpen() ? static_cast<int32_t>(m_svrYueKaData->CurrRound) : 1; }
uint32_t TongXingZhengDataMgr::GetEndTime() const { return IsYueKaOpen() ? m_svrYueKaData->CurrRoundEndTime : 0; }
int32_t TongXingZhengDataMgr::GetYueKaScore() const { return IsYueKaOpen() ? static_cast<int32_t>(m_svrYueKaData->YueKaScore) : 0; }
int32_t TongXingZhengDataMgr::GetYueKaUnlockLevel() const { return IsYueKaOpen() ? static_cast<int32_t>(m_svrYueKaData->UnlockYueKaLevel) : 0; }
int32_t TongXingZhengDataMgr::GetYueKaMaxWinScore() const { return IsYueKaOpen() ? static_cast<int32_t>(m_svrYueKaData->YueKaLvMaxTotalScore) : 0; }
// Depends on the data alone, so the count stays readable while the pass is closed.
uint32_t TongXingZhengDataMgr::ExtraBoxRecvdCnt() const { return m_svrYueKaData ? m_svrYueKaData->YueKaLvMaxBoxFetchCnt : 0; }

uint32_t TongXingZhengDataMgr::GetYueKaLvMaxTargetScore() const { return PrivilegeDataMgr::Instance().GetPrivilegeUIntVal(kPrivilegeYueKaExtraBox); }

// Whole boxes only: a total score of 250 at 100 per box gives 2. A privilege value of 0 gives no
// boxes, which also avoids dividing by zero.
uint32_t TongXingZhengDataMgr::GetYueKaLvMaxBoxCnt() const {
    const uint32_t score = GetYueKaLvMaxTargetScore();
    return IsYueKaOpen() && score != 0 ? m_svrYueKaData->YueKaLvMaxTotalScore / score : 0;
}

const net::CSYueKaConfigEntry* TongXingZhengDataMgr::GetYueKaLevelCfg(int32_t level) const {
    for (const auto& c : m_yueKaCfgs)
        if (static_cast<int32_t>(c->YueKaLevel) == level) return c.get();
    return nullptr;
}

// Takes the first match in list order, which is the nearest recommended level only as long as the
// configurations are stored in ascending order.
const net::CSYueKaConfigEntry* TongXingZhengDataMgr::GetRecommendLevelCfg(int32_t level) const {
    for (const auto& c : m_yueKaCfgs)
        if (static_cast<int32_t>(c->YueKaLevel) >= level && c->Recommend == 1) return c.get();
    return nullptr;
}

// The result points into the held server data, so it must not be kept past the next data
// notification or ClearData.
const net::CSYueKaAwardEntry* TongXingZhengDataMgr::GetYueKaAwardEntryData(int32_t level, int32_t awardType) const {
    if (!IsYueKaOpen()) return nullptr;
    const net::CSNotifyYueKaData& d = *m_svrYueKaData;
    for (int32_t i = 0; i < Bounded(d.YueKaAwardCnt, d.YueKaAwardList); ++i) {
        const net::CSYueKaAwardEntry& e = d.YueKaAwardList[static_cast<size_t>(i)];
        if (static_cast<int32_t>(e.YueKaLevel) == level && e.YueKaAwardType == awardType) return &e;
    }
    return nullptr;
}

// A claim is recognised by its time stamp: no entry, or an entry with time 0, means the reward is
// still unclaimed.
bool TongXingZhengDataMgr::CheckHadGetAward(int32_t level, int32_t awardType) const {
    const net::CSYueKaAwardEntry* e = GetYueKaAwardEntryData(level, awardType);
    return e != nullptr && e->AwardTime != 0;
}

// Returns a position in the configuration list, not a level, or -1 if nothing can be claimed or
// the pass is closed.
int32_t TongXingZhengDataMgr::GetFirstCanGet() const {
    if (!IsYueKaOpen()) return -1;
    // A level must be both reached and unlocked. At own level 8 with levels unlocked up to 5, only
    // levels up to 5 are considered.
    const int32_t limit = std::min(GetYueKaUnlockLevel(), GetSelfYueKaLv());
    const bool bought = HaveBuyYueKa();
    for (size_t i = 0; i < m_yueKaCfgs.size(); ++i) {
        const auto level = static_cast<int32_t>(m_yueKaCfgs[i]->YueKaLevel);
        // Skips instead of stopping, because a partial configuration update appends new levels at
        // the end and the list need not be in level order.
        if (level > limit) continue;
        if (!CheckHadGetAward(level, YueKaAward::kNormal) || (bought && !CheckHadGetAward(level, YueKaAward::kExtra))) return static_cast<int32_t>(i);
    }
    return -1;
}

bool TongXingZhengDataMgr::HaveAward() const { return GetFirstCanGet() != -1 || GetYueKaLvMaxBoxCnt() != 0; }

// Starts from an empty list, so the result is never null before the first merge and stays empty if
// no level qualifies.
std::unique_ptr<net::CSBootyAwardList> TongXingZhengDataMgr::MergeSuperUpTo(int32_t maxLevel) const {
    auto out = std::make_unique<net::CSBootyAwardList>();
    for (const auto& c : m_yueKaCfgs)
        if (static_cast<int32_t>(c->YueKaLevel) <= maxLevel) out = ItemHelper::MergeTwoBootyList(out.get(), &c->SuperBootyList.BootyList);
    return out;
}

std::unique_ptr<net::CSBootyAwardList> TongXingZhengDataMgr::GetNowCanGainShowPrize() const { return MergeSuperUpTo(GetSelfYueKaLv()); }

// The largest limit lets every configured level through.
std::unique_ptr<net::CSBootyAwardList> TongXingZhengDataMgr::GetAllShowPrize() const { return MergeSuperUpTo(INT32_MAX); }

bool TongXingZhengDataMgr::CheckDataValid(bool) const { return m_svrYueKaData != nullptr; }

// ---- notifications

void TongXingZhengDataMgr::OnNotifyZhanLingData(const net::CSNotifyZhanLingData& msg) {
    GetZhanLingData(static_cast<int32_t>(msg.ActivityType), true)->UpdateData(msg);
}

void TongXingZhengDataMgr::OnNotifyZhanLingCfg(const net::CSNotifyZhanLingLevelConfig& msg) {
    GetZhanLingData(static_cast<int32_t>(msg.ActivityType), true)->UpdateCfg(msg);
}

void TongXingZhengDataMgr::OnNotifyZhanLingStageCfg(const net::CSNotifyZhanLingActParamConfig& msg) {
    GetZhanLingData(static_cast<int32_t>(msg.ActivityType), true)->UpdateCfg(msg);
}

// Replaces the YueKa data as a whole, unlike the level passes, which merge. Everything after the
// copy reads the new state: the popup check, the dots and finally the event.
void TongXingZhengDataMgr::OnNotifyYueKaData(const net::CSNotifyYueKaData& msg) {
    msg.CopyTo(m_svrYueKaData);
    const auto level = static_cast<int32_t>(m_svrYueKaData->YueKaLevel);
    const net::CSYueKaConfigEntry* cfg = GetYueKaLevelCfg(level);
    if (cfg == nullptr && !m_yueKaCfgs.empty()) DLogger::Warning("YueKa data names level " + std::to_string(level) + " without config");
    // Only an unbought round at a recommended level is advertised. This needs the configuration to
    // be loaded already; without it cfg is null and nothing is queued or saved.
    if (!HaveBuyYueKa() && cfg != nullptr && cfg->Recommend == 1) {
        TongXingZhengSaveData& save = ClientSaveData::Instance().GetSaveData<TongXingZhengSaveData>();
        // The saved level keeps the popup from returning with every data message. It is written
        // only when it changes, so a later message at the same level neither saves nor queues
        // again.
        if (save.TiliStage != level) {
            save.TiliStage = level;
            save.Save();
            QueuePopup(PassAct::kYueKa);
        }
    }
    if (auto node = PassNode(PassAct::kYueKa)) {
        node->SelfNote(HaveAward());
        // The box has a dot of its own besides being part of HaveAward.
        if (auto box = node->GetDynamicChild(kRedTiLiExtraBox, "RedNoteDynamicItem")) box->SelfNote(GetYueKaLvMaxBoxCnt() != 0);
    }
    if (auto* e = GameEvent::Get<IYueKaLogic>()) e->OnTXZDataChange();
}

// Handles full and partial updates. A full one empties the list and appends its entries as they
// come; a partial one overwrites levels already known and appends the others. With levels 1 to 3
// held, a partial message with 3 and 4 replaces 3 and adds 4.
void TongXingZhengDataMgr::OnNotifyYueKaCfg(const net::CSNotifyYueKaCfg& msg) {
    if (msg.IsAll != 0) m_yueKaCfgs.clear();
    for (int32_t i = 0; i < Bounded(msg.YueKaCfgCnt, msg.YueKaCfgList); ++i) {
        const net::CSYueKaConfigEntry& in = msg.YueKaCfgList[static_cast<size_t>(i)];
        auto it = std::find_if(m_yueKaCfgs.begin(), m_yueKaCfgs.end(), [&](const auto& c) { return c->YueKaLevel == in.YueKaLevel; });
        // In a full update entries are appended without merging, so a repeated level is stored
        // twice and GetYueKaLevelCfg returns the first.
        if (msg.IsAll != 0 || it == m_yueKaCfgs.end()) {
            m_yueKaCfgs.emplace_back();
            in.CopyTo(m_yueKaCfgs.back());
        } else {
            in.CopyTo(*it);
        }
    }
    // The box limit and the box rewards are taken from each message, partial ones included.
    m_extraBoxMaxCnt = msg.ExtraBoxMaxCount;
    msg.ExtraBoxBootyList.CopyTo(m_csBootyAwardList);
    if (auto* e = GameEvent::Get<IYueKaLogic>()) e->OnTXZDataChange();
}

Engine::Color TongXingZhengDataMgr::GetYueKaNameTopColor() { return UICommonCfg::ParseColor("ffef39"); }

Engine::Color TongXingZhengDataMgr::GetYueKaNameBottomColor() { return UICommonCfg::ParseColor("fffbc3"); }

}  // namespace KyvGame
