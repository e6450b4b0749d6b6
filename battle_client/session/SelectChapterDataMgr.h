#pragma once

// Which main-chapter level the chapter select shows, moved forward when the player unlocks a newer
// level, and the collect time of every level pass box; from these whether a pass box is ready.

#include <cstdint>
#include <map>
#include <string>

#include "core/events/EventOwner.h"
#include "session/datacenter/DataCenterModule.h"

namespace KyvGame {

class LevelCfgMgr;

class SelectChapterDataMgr : public DataCenterModule<SelectChapterDataMgr>, public EventOwner {
public:
    // Over these level tables (the process's instance reads LevelCfgMgr::Instance()).
    explicit SelectChapterDataMgr(LevelCfgMgr& cfgs) : m_cfgs(cfgs) {}

    // Listens on the player's level data for the life of the module.
    void Init() override;
    // The selection back to 0 and every box uncollected; the furthest level seen stays.
    void OnRoleLogout() override;
    bool HoldsRoleData() const override { return m_curSelectLevelId != 0 || !m_dicChapterBoxGetTime.empty(); }

    void OnMainPlayerLevelDataChange() { InitData(); }
    // Moves the selection forward to a newer unlocked level, then always announces the selection.
    void InitData();
    // Keeps the level the player chose; announces it only when it changed.
    void ChangeSelectChpater(int32_t levelId);

    void UpdateChapterBoxGetTime(int32_t levelID, int32_t chapterPro, int32_t bossCnt, uint32_t awardTime);
    // 0 when the box was never collected. A whole `chapterPro` names the same box as the integer form.
    uint32_t GetChapterBoxGetTime(int32_t levelID, float chapterPro, int32_t bossCnt) const;
    // True when a reached, uncollected pass box of an unlocked level exists; `levelId` is then its level.
    bool IsCanGetReward(uint32_t& levelId, int32_t type) const;
    void UpdateLevelPassAwardRedNode() const;

    int32_t CurSelectLevelId() const { return m_curSelectLevelId; }
    int32_t LastMaxLevelID() const { return m_lastMaxLevelID; }

private:
    friend class DataCenterModule<SelectChapterDataMgr>;
    SelectChapterDataMgr();

    static std::string BoxKey(int32_t levelID, const std::string& chapterPro, int32_t bossCnt);
    void RaiseSelectLevel() const;

    LevelCfgMgr& m_cfgs;
    int32_t m_curSelectLevelId = 0;
    int32_t m_lastMaxLevelID = 0;
    std::map<std::string, uint32_t> m_dicChapterBoxGetTime;
    bool m_listening = false;
};

}  // namespace KyvGame
