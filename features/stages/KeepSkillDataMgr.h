#pragma once

// The server's after-battle notice of kept skills (4139): the skills and the one saved.

#include <memory>

#include "core/app/ILogicSys.h"
#include "core/events/EventOwner.h"
#include "core/util/CSMsgResult.h"
#include "protocol/schema/ChapterFlow.h"
#include "session/datacenter/DataCenterModule.h"

namespace net {
class CSPkg;
}

namespace KyvGame {

class KeepSkillDataMgr : public BaseLogicSys<KeepSkillDataMgr> {
public:
    void OnRoleLogout() override { ClearKeepSkillData(); }

    void UpdataKeepSkillData(const net::CSNotifyBattleAfterData& resData);
    bool CheckKeepSkillOpen() const { return m_keepSkillData != nullptr && m_keepSkillData->SaveSkillID > 0; }
    std::shared_ptr<const net::CSNotifyBattleAfterData> GetKeepSkillData() const { return m_keepSkillData; }
    void ClearKeepSkillData() { m_keepSkillData.reset(); }

private:
    std::shared_ptr<net::CSNotifyBattleAfterData> m_keepSkillData;
};

class KeepSkillNetMgr : public DataCenterModule<KeepSkillNetMgr>, public EventOwner {
public:
    void Init() override;
    // The notice is not held by this module; the logout check asks the data holder.
    bool HoldsRoleData() const override { return KeepSkillDataMgr::Instance().GetKeepSkillData() != nullptr; }
    void OnRoleLogout() override { KeepSkillDataMgr::Instance().OnRoleLogout(); }
    void NotifyBattleAfterData(CSMsgResult result, const net::CSPkg* pkg);

private:
    bool m_registered = false;
};

}  // namespace KyvGame
