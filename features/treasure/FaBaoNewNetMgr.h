#pragma once

// The treasure messages: notifications 9120, 9129 and 9130 handed to the treasure data, and the six
// requests with their answers. Growth answers change nothing here: the data comes with 9120.

#include <cstdint>
#include <map>
#include <optional>
#include <set>

#include "core/util/CSMsgResult.h"
#include "session/datacenter/DataCenterModule.h"

namespace net {
class CSPkg;
}  // namespace net

namespace KyvGame {

class FaBaoNewNetMgr : public DataCenterModule<FaBaoNewNetMgr> {
public:
    static constexpr int32_t kTextBattleSkill = 21042966;

    // Registers the notification handlers (once per process) and starts the treasure data.
    void Init() override;
    void OnRoleLogout() override;
    bool HoldsRoleData() const override;

    void FaBaoNewActiveReq(uint32_t faBaoId);
    void FaBaoNewStarUpReq(uint32_t faBaoId);
    void FaBaoNewLvUpReq(uint32_t faBaoId);
    void FaBaoNewBattleReq(uint32_t profession, uint32_t faBaoId, uint32_t slot);
    void FaBaoNewGongMingResetReq(uint32_t faBaoId, uint32_t resonanceId);
    void FaBaoChipDescomposeReq();

    // The star a treasure had when its star-up was sent, so the success window shows the step whether
    // the answer or the notification comes first.
    std::optional<uint32_t> StarWhenSent(uint32_t faBaoId) const;

    // The treasures active when a draw was sent, until its answer; none while no draw waits.
    void SetActiveWhenDrawSent(std::set<uint32_t> active) { m_activeWhenDrawSent = std::move(active); }
    const std::optional<std::set<uint32_t>>& ActiveWhenDrawSent() const { return m_activeWhenDrawSent; }
    void ClearDrawRecord() { m_activeWhenDrawSent.reset(); }

    void NotifyFaBaoData(CSMsgResult result, const net::CSPkg* pkg);
    void NotifyFaBaoRecord(CSMsgResult result, const net::CSPkg* pkg);
    void NotifyEnsureCount(CSMsgResult result, const net::CSPkg* pkg);
    // The summon's draw answer: a refused or failed draw ends the wait for it (a granted one is
    // shown, and its record dropped, by the draw windows).
    void OnDrawAnswer(CSMsgResult result, const net::CSPkg* pkg);

private:
    bool m_registered = false;
    std::map<uint32_t, uint32_t> m_starWhenSent;
    std::optional<std::set<uint32_t>> m_activeWhenDrawSent;
};

}  // namespace KyvGame
