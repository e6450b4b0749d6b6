/*
 * Declares two session modules whose handlers write server state and whose getters let the UI read
 * it. In both, OnRoleLogout puts the role's fields back to their initial values and HoldsRoleData
 * tells whether any of them differs from those values, so the two must be changed together.
 */
#pragma once

// Two small one-time rewards: the store review (from a configured role level) and the questionnaire
// (a survey page shown until the server reports it done).

#include <cstdint>
#include <memory>
#include <vector>

#include "core/events/EventOwner.h"
#include "core/util/CSMsgResult.h"
#include "protocol/schema/CumuChargeService.h"
#include "protocol/schema/LoginAwardMonthCard.h"
#include "session/datacenter/DataCenterModule.h"

namespace net {
class CSPkg;
}

namespace KyvGame {

class PingLunActNetMgr : public DataCenterModule<PingLunActNetMgr>, public EventOwner {
public:
    void Init() override;
    // The next role starts from construction values: no award time, closed, level 0.
    void OnRoleLogout() override;
    // Tests the same fields that OnRoleLogout resets; a new role field belongs in both, or
    // leftover data would go unnoticed.
    bool HoldsRoleData() const override { return m_getAwardTime != 0 || m_isPingLunActOpen || m_openLv != 0 || !m_pinglunActAwardList.empty(); }

    void HandlePinglunActCfg(CSMsgResult result, const net::CSPkg* pkg);
    void HandlePinglunActData(CSMsgResult result, const net::CSPkg* pkg);
    bool CheckPingLunActOpen() const;
    // Looks at the award time alone: 0 allows a claim, 1700000000 does not. Whether the activity
    // is open for this player is a separate question, answered by CheckPingLunActOpen.
    bool CanGetAward() const { return m_getAwardTime < 1; }
    void ReqGetPingLunActAward();

    const std::vector<std::unique_ptr<net::CSBootyAwardItem>>& PingLunActAwardList() const { return m_pinglunActAwardList; }
    int32_t GetAwardTime() const { return m_getAwardTime; }
    // The server's switch by itself, without the level and player-data tests of
    // CheckPingLunActOpen.
    bool IsPingLunActOpen() const { return m_isPingLunActOpen; }
    uint32_t OpenLv() const { return m_openLv; }

private:
    std::vector<std::unique_ptr<net::CSBootyAwardItem>> m_pinglunActAwardList;
    int32_t m_getAwardTime = 0;
    bool m_isPingLunActOpen = false;
    uint32_t m_openLv = 0;
};

class QuestionnaireDataMgr : public DataCenterModule<QuestionnaireDataMgr>, public EventOwner {
public:
    void Init() override;
    void OnRoleLogout() override;
    // The kept configuration is not counted, so this is false after a logout even when Cfg() is
    // not null.
    bool HoldsRoleData() const override { return m_isDone != 0 || m_isShow != 1; }

    void HandleQuestionnaireCfg(CSMsgResult result, const net::CSPkg* pkg);
    void HandleIsQuestionnaireFinish(CSMsgResult result, const net::CSPkg* pkg);

    // Null until the first configuration push; the module keeps ownership.
    const net::CSQuestionnaireCfg* Cfg() const { return m_questionnaireCfg.get(); }
    int32_t IsDone() const { return m_isDone; }
    int32_t IsShow() const { return m_isShow; }
    // Any value other than 1 makes HoldsRoleData true until the next logout.
    void SetIsShow(int32_t v) { m_isShow = v; }

private:
    std::unique_ptr<net::CSQuestionnaireCfg> m_questionnaireCfg;
    int32_t m_isDone = 0;
    int32_t m_isShow = 1;
};

}  // namespace KyvGame
