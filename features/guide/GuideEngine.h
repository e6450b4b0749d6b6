#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "config/schema/GameEnums.h"
#include "config/schema/Guide.h"
#include "core/events/EventSet.h"
#include "core/util/CSMsgResult.h"
#include "features/guide/GuideActions.h"
#include "session/datacenter/DataCenterModule.h"

namespace net {
class CSPkg;
}

namespace KyvGame {

class DelayAction;
class GuideInfo;

// The design data the guides are built from: the rows of each guide id in table order, every step,
// and the controls the steps point at.
struct GuideTables {
    using GuideRows = std::vector<std::shared_ptr<const ResDef::GuideConfig>>;
    std::vector<std::pair<uint32_t, GuideRows>> guides;
    std::vector<std::shared_ptr<const ResDef::GuideNodeConfig>> nodes;
    std::map<uint32_t, std::shared_ptr<const ResDef::GuideUITargetConfig>> targets;
    // The tables of the guide config manager.
    static GuideTables FromConfig();
};

// One step of a guide: runs its action one frame after it is performed and steps the guide on.
class GuideNodeInfo {
public:
    GuideNodeInfo(GuideInfo& guide, std::shared_ptr<const ResDef::GuideNodeConfig> config);
    ~GuideNodeInfo();
    GuideNodeInfo(const GuideNodeInfo&) = delete;
    GuideNodeInfo& operator=(const GuideNodeInfo&) = delete;

    void Perform();
    void OnFinish();
    void Abort();

    uint32_t NodeID() const { return m_config->NodeID; }
    GuideAction& Action() { return *m_action; }

    GuideInfo& m_guide;
    std::shared_ptr<const ResDef::GuideNodeConfig> m_config;
    std::unique_ptr<GuideAction> m_action;
    std::shared_ptr<DelayAction> m_startAction;
    bool Active = false;
};

// One guide: its trigger listeners, the checks before it starts, its finish, break and skip, and the
// guides linked to it.
class GuideInfo : public EventSet {
public:
    GuideInfo(uint32_t guideID, const GuideTables::GuideRows& rows);

    bool Forcible() const { return m_forcible; }
    bool IsSkip() const { return m_skipGuide; }

    void SetActive(bool active);
    void RegEvent(GuideTriggerType condition);
    bool Perform();
    // True when the player's level blocks the guide.
    bool CheckLevel() const;
    bool CheckPrevious() const;
    static bool CheckHaveEnoughItem(const std::string& text);
    void Finish();
    void FinishBySkip();
    void Break();
    void EndGuide(bool triggerEndEvent);
    // The node running now, or null.
    GuideNodeInfo* ActiveNode() const;

    uint32_t m_guideID = 0;
    GuideTables::GuideRows m_configs;
    std::vector<std::unique_ptr<GuideNodeInfo>> m_nodes;
    std::vector<uint32_t> m_previous;
    std::set<int32_t> m_condition;
    uint32_t m_finishNode = 0;
    uint32_t m_level = 0;
    uint32_t m_shieldLevel = 0;
    bool m_isPopupManagement = false;
    bool m_skipGuide = false;
    std::string m_skipText;
    uint32_t m_skipLinkGuideID = 0;
    uint32_t m_againTriggerGuideID = 0;
    uint32_t m_maxTriggerCnt = 0;
    std::set<uint32_t> m_completeLinkGuideList;
    bool m_forcible = false;
    bool m_Complete = false;
    bool m_isActive = false;

private:
    const ResDef::GuideConfig* FirstRowOf(GuideTriggerType kind) const;
    // The main-screen test of the enter and come-back triggers.
    void OnMainScene(const ResDef::GuideConfig& row);
};

// The beginner guide: every guide, the server's unfinished list, the running guide, and the start
// counts kept per role.
class GuideDataMgr {
public:
    static GuideDataMgr& Instance();

    // Builds every guide afresh from these tables (first use takes the config's); state is reset.
    void Rebuild(const GuideTables& tables);

    void UpdataData(const uint16_t* guideRecord, uint32_t unCompletedNum);
    bool IsGuideFinished(uint32_t id) const;
    bool TryPerformGuide(uint32_t id);
    void StartGuide(uint32_t id);
    void FinishGuide(uint32_t id);
    void EndGuide(bool triggerEndEvent);
    void BreakGuide();
    void SkipLatestLinkedGuide();
    void GM_Enable(bool enable);
    void PlayNarrateSound(uint32_t soundID);
    void StopNarrateSound();
    void OnRoleLogout();
    // Resumes the battle when a guide step paused it (m_isBattlePause), clearing the flag.
    void ReleaseBattlePause();
    // Activates or silences every unfinished guide's triggers.
    void SetGuideActive(bool active);

    GuideInfo* Find(uint32_t id) const;
    const GuideTables& Tables() const { return m_tables; }
    const ResDef::GuideUITargetConfig* Target(uint32_t targetId) const;

    GuideInfo* Current = nullptr;
    std::map<uint32_t, std::unique_ptr<GuideInfo>> m_infos;
    std::set<uint32_t> m_unfinished;
    uint32_t m_popupGuideID = 0;
    bool m_isInit = false;
    bool m_isBattlePause = false;
    bool m_isBattleDropItem = false;
    uint32_t m_latestGuideID = 0;
    uint32_t m_audioID = 0;

private:
    GuideDataMgr();
    void AddUnFinishedGuide(uint32_t id);

    GuideTables m_tables;
    bool m_built = false;
};

// The guide's messages: the server's unfinished list (3019), the complete request (3017) and the
// start and finish reports (3020).
class GuideNetMgr : public DataCenterModule<GuideNetMgr> {
public:
    void Init() override;
    // The role's guide state lives in GuideDataMgr, which the data centre clears after the modules.
    bool HoldsRoleData() const override;
    void HandleGuideDataNotify(CSMsgResult result, const net::CSPkg* pkg);
    void RequestGuideComplete(uint32_t id);
    void HandleGuideCompleteRes(CSMsgResult result, const net::CSPkg* pkg);
    void RequestTriggerGuide(int32_t id, uint8_t state);
};

}  // namespace KyvGame
