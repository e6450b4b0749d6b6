/*
 * Keeps a role's selected level and box collect times, and derives the pass award red note from
 * them. A level data event runs InitData, which asks for the normal unlocked level, may move the
 * selection and raises OnSelectLevel. Box times enter through UpdateChapterBoxGetTime, which
 * stores them under a text key, raises OnChapterDataChange and then recomputes the red note.
 * IsCanGetReward joins the level tables, the player's records and those times to find a reached
 * box not yet collected. Init must run before level data events can arrive here; logout clears the
 * role's state but leaves the listener in place.
 */
#include "battle_client/session/SelectChapterDataMgr.h"

#include <cmath>
#include <string>

#include "battle_client/session/LevelCfgMgr.h"
#include "config/schema/Chapter.h"
#include "config/schema/Param.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/util/RedNoteMgr.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/ActorHelper.h"
#include "session/player/PlayerData.h"
#include "session/player/PlayerLevelData.h"

namespace KyvGame {
namespace {

constexpr int32_t kSelectDifficultNormal = static_cast<int32_t>(ResDef::LevelDifficultType::DifficultNormal);

int32_t UnlockedNormalLevel() {
    return ActorHelper::GetCurUnlockLevelID(kSelectDifficultNormal,
                                            static_cast<int32_t>(ResDef::ChapterType::CHAPTER_TYPE_NORMAL));
}

}  // namespace

SelectChapterDataMgr::SelectChapterDataMgr() : m_cfgs(LevelCfgMgr::Instance()) {}

void SelectChapterDataMgr::Init() {
    if (m_listening) return;
    m_listening = true;
    GameEvent::AddListener(IActorLogicEvent_Event::OnMainPlayerLevelDataChange(), this,
                           &SelectChapterDataMgr::OnMainPlayerLevelDataChange);
}

// m_lastMaxLevelID can stay, because a selection of 0 sends the next InitData down its first
// branch, which overwrites both ids.
void SelectChapterDataMgr::OnRoleLogout() {
    m_curSelectLevelId = 0;
    m_dicChapterBoxGetTime.clear();
}

void SelectChapterDataMgr::RaiseSelectLevel() const {
    if (auto* ev = GameEvent::Get<ILevelUI>()) ev->OnSelectLevel(static_cast<uint32_t>(m_curSelectLevelId));
}

void SelectChapterDataMgr::InitData() {
    const int32_t unlocked = UnlockedNormalLevel();
    if (m_curSelectLevelId == 0) {
        m_curSelectLevelId = unlocked;
        m_lastMaxLevelID = unlocked;
    } else {
        LevelCfgMgr& cfgs = m_cfgs;
        const auto* last = cfgs.GetLevelBaseCfg(static_cast<uint32_t>(m_lastMaxLevelID));
        const auto* now = cfgs.GetLevelBaseCfg(static_cast<uint32_t>(unlocked));
        // A higher id counts as newer. With 10101 remembered and 10102 unlocked the selection
        // jumps to 10102; once 10102 is remembered, a manual pick of 10101 survives later events.
        // A missing table row on either side changes nothing.
        if (last && now && last->LevelID < now->LevelID) {
            m_curSelectLevelId = static_cast<int32_t>(now->LevelID);
            m_lastMaxLevelID = static_cast<int32_t>(now->LevelID);
        }
    }
    RaiseSelectLevel();
}

void SelectChapterDataMgr::ChangeSelectChpater(int32_t levelId) {
    if (m_curSelectLevelId == levelId) return;
    m_curSelectLevelId = levelId;
    RaiseSelectLevel();
}

// Level 10101, time 60 and 0 bosses give 10101_60_0; the underscores keep neighbouring numbers
// from running together.
std::string SelectChapterDataMgr::BoxKey(int32_t levelID, const std::string& chapterPro, int32_t bossCnt) {
    return std::to_string(levelID) + "_" + chapterPro + "_" + std::to_string(bossCnt);
}

void SelectChapterDataMgr::UpdateChapterBoxGetTime(int32_t levelID, int32_t chapterPro, int32_t bossCnt,
                                                   uint32_t awardTime) {
    // Stored before the two notifications, so listeners and the red note already read the new
    // time.
    m_dicChapterBoxGetTime[BoxKey(levelID, std::to_string(chapterPro), bossCnt)] = awardTime;
    if (auto* ev = GameEvent::Get<ILevelUI>()) ev->OnChapterDataChange();
    UpdateLevelPassAwardRedNode();
}

uint32_t SelectChapterDataMgr::GetChapterBoxGetTime(int32_t levelID, float chapterPro, int32_t bossCnt) const {
    // A whole value is written as the integer form so both operations name one box; boxes are only
    // stored under whole times, so any other value names none.
    const bool whole = std::isfinite(chapterPro) && std::nearbyint(chapterPro) == chapterPro &&
                       std::fabs(chapterPro) < 2.0e9f;
    if (!whole) return 0;
    // Going through an integer turns 60.0 into 60, the text used when storing; printing the float
    // itself would give 60.000000 and never match.
    const auto it = m_dicChapterBoxGetTime.find(
        BoxKey(levelID, std::to_string(static_cast<int64_t>(chapterPro)), bossCnt));
    return it == m_dicChapterBoxGetTime.end() ? 0 : it->second;
}

// Progress is measured by the normal unlocked level whatever `type` is; `type` picks the chapters
// and records to search. `levelId` is written only on success.
bool SelectChapterDataMgr::IsCanGetReward(uint32_t& levelId, int32_t type) const {
    LevelCfgMgr& cfgs = m_cfgs;
    const int32_t unlocked = UnlockedNormalLevel();
    const auto* unlockedCfg = cfgs.GetLevelBaseCfg(static_cast<uint32_t>(unlocked));
    if (!unlockedCfg) return false;
    const auto* chapter = cfgs.GetChapterCfg(unlockedCfg->ChapterID);
    if (!chapter) return false;
    PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    if (!player) return false;
    // Chapter numbers above the unlocked level's own chapter are not visited, and a number with no
    // chapter of this type is skipped.
    for (int32_t n = 1; n <= chapter->ChapterNum; ++n) {
        const auto* numChapter = cfgs.GetChapterCfgByNumType(n, type);
        if (!numChapter) continue;
        const auto* levels = cfgs.GetLevelCfgs(numChapter->ChapterID);
        if (!levels) continue;
        for (const auto& level : *levels) {
            if (level->LevelID > static_cast<uint32_t>(unlocked)) continue;
            const ChapterInfo* info = player->LevelData().GetChapterInfo(type, static_cast<int32_t>(level->LevelID));
            const auto* boxes = cfgs.GetChapterBoxCfg(level->LevelID);
            if (!info || !boxes) continue;
            for (const auto& box : *boxes) {
                const bool reached = info->MaxPassTime >= box->LevelTime &&
                                     static_cast<int64_t>(info->BossCnt) >= static_cast<int64_t>(box->BossCnt);
                // A float holds whole numbers exactly up to 16,777,216, so a box time such as 300
                // still finds its own key.
                const bool collected = GetChapterBoxGetTime(static_cast<int32_t>(box->LevelID),
                                                            static_cast<float>(box->LevelTime),
                                                            static_cast<int32_t>(box->BossCnt)) != 0;
                if (reached && !collected) {
                    levelId = level->LevelID;
                    return true;
                }
            }
        }
    }
    return false;
}

void SelectChapterDataMgr::UpdateLevelPassAwardRedNode() const {
    RedNoteMgr& mgr = RedNoteMgr::Instance();
    // Only an existing tree: it is built at login.
    if (!mgr.HoldsRoleNodes()) return;
    uint32_t levelId = 0;
    mgr.GetRedNoteItem(RedNoteNotify::RedLevelPassAward)->SelfNote(IsCanGetReward(levelId, kSelectDifficultNormal));
}

}  // namespace KyvGame
