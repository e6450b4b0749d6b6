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

    // The treasures active when a draw was sent, kept until that draw ends; none while no draw waits.
    // The token names the draw, so the end of an older one leaves a later one's record alone.
    uint64_t SetActiveWhenDrawSent(std::set<uint32_t> active) {
        m_activeWhenDrawSent = std::move(active);
        return m_drawToken = ++m_lastDrawToken;
    }
    const std::optional<std::set<uint32_t>>& ActiveWhenDrawSent() const { return m_activeWhenDrawSent; }
    void EndDrawRecord(uint64_t token) {
        if (token == m_drawToken) m_activeWhenDrawSent.reset();
    }
    void ClearDrawRecord() { m_activeWhenDrawSent.reset(); }

    void NotifyFaBaoData(CSMsgResult result, const net::CSPkg* pkg);
    void NotifyFaBaoRecord(CSMsgResult result, const net::CSPkg* pkg);
    void NotifyEnsureCount(CSMsgResult result, const net::CSPkg* pkg);

    // Answers of the six requests.
    static void FaBaoNewActiveRes(CSMsgResult result, const net::CSPkg* pkg);
    static void FaBaoNewStarUpRes(CSMsgResult result, const net::CSPkg* pkg);
    static void FaBaoNewLvUpRes(CSMsgResult result, const net::CSPkg* pkg);
    static void FaBaoNewBattleRes(CSMsgResult result, const net::CSPkg* pkg);
    static void FaBaoNewGongMingResetRes(CSMsgResult result, const net::CSPkg* pkg);
    static void FaBaoChipDescomposeRes(CSMsgResult result, const net::CSPkg* pkg);

private:
    bool m_registered = false;
    std::map<uint32_t, uint32_t> m_starWhenSent;
    std::optional<std::set<uint32_t>> m_activeWhenDrawSent;
    uint64_t m_drawToken = 0;
    uint64_t m_lastDrawToken = 0;
};

}  // namespace KyvGame
