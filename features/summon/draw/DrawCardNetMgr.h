#pragma once

// The summon feature's message layer: the three pool notifications, the draw request 4364 with its
// answer 4365 turned into the result display, the draw-count reward claim 4368, and the bag-full
// dialog other screens reuse.

#include <cstdint>
#include <optional>
#include <set>

#include "core/events/EventOwner.h"
#include "core/util/CSMsgResult.h"
#include "session/datacenter/DataCenterModule.h"
#include "ui/common/CommonUIController.h"

namespace net {
class CSPkg;
class CSCmdChouKaRes;
}  // namespace net

namespace KyvGame {

class DrawCardNetMgr : public DataCenterModule<DrawCardNetMgr>, public EventOwner {
public:
    static constexpr int32_t kTextTitle = 20010029;
    static constexpr int32_t kTextHeroFull = 21042962;
    static constexpr int32_t kTextGoDecompose = 20630002;
    static constexpr uint32_t kGradingShown = 3;

    void Init() override;
    void OnRoleLogout() override { m_knownAtSend.reset(); }

    // Sent after the cost checks only (DrawCardHelper).
    void DrawCardReq(uint32_t poolID, int32_t cnt);
    void GetDrawCardAccumulateBootyReq(uint32_t poolID, int32_t accumulateCnt);
    static void ShowHeroFullTips();

    void NotifyChouKaData(CSMsgResult result, const net::CSPkg* pkg);
    void NotifyUnlockBootyPool(CSMsgResult result, const net::CSPkg* pkg);
    void NotifyChouKaCntBootyData(CSMsgResult result, const net::CSPkg* pkg);
    void OnDrawCardRes(CSMsgResult result, const net::CSPkg* pkg);
    // The answer to a draw-count reward claim.
    void GetDrawCardAccumulateBootyRes(CSMsgResult result, const net::CSPkg* pkg);

    // The hero display's parameter of a draw answer (empty hero lists when every hero was decomposed).
    DrawCardDisplayHeroParam BuildHeroParam(const net::CSCmdChouKaRes& res) const;

private:
    void ProcessDrawCardHero(const net::CSCmdChouKaRes& res);
    void ProcessDrawCardFaBao(const net::CSCmdChouKaRes& res);
    bool IsNewHero(uint32_t heroId) const;

    // The picture book's heroes when the last draw was sent: a hero is new against this, whether the
    // hero record arrives before or after the answer.
    std::optional<std::set<uint32_t>> m_knownAtSend;
};

}  // namespace KyvGame
