/*
 * Takes the server's after-battle notice from the network handler and keeps a deep copy of the
 * latest one for readers.
 */
#include "features/stages/KeepSkillDataMgr.h"

#include "core/util/WukUtil.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"

namespace KyvGame {

void KeepSkillDataMgr::UpdataKeepSkillData(const net::CSNotifyBattleAfterData& resData) {
    std::unique_ptr<net::CSNotifyBattleAfterData> copy;
    // A failed copy returns here, so the notice held before stays in place.
    if (ProtoUtil::Copy(resData, copy) == nullptr) return;
    // The pointer is swapped, not the object changed, so a reader still holding the old notice
    // keeps it intact.
    m_keepSkillData = std::shared_ptr<net::CSNotifyBattleAfterData>(std::move(copy));
}

void KeepSkillNetMgr::Init() {
    // A second Init must not register the handler again.
    if (m_registered) return;
    m_registered = true;
    GameClient::Instance().RegCmdHandle(net::netMacros::CS_CMD_NOTIFY_BATTLE_AFTER_DATA,
                                        CSMsgDelegate::Method(this, &KeepSkillNetMgr::NotifyBattleAfterData));
}

void KeepSkillNetMgr::NotifyBattleAfterData(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSNotifyBattleAfterData")) return;
    if (const auto* body = pkg->Body ? pkg->Body->NotifyBattleAfterData() : nullptr) KeepSkillDataMgr::Instance().UpdataKeepSkillData(*body);
}

}  // namespace KyvGame
