/*
 * Sends the player's treasure requests, handles the answers and passes the server's treasure
 * notifications on to FaBaoNewDataMgr. Each request builds a package, fills its own body part and
 * sends it with the answer command and a handler. The answer handlers go through FaBaoAnswer and
 * at most show tips, windows or effects; they write no treasure data. New data arrives through the
 * three notifications, which reach this class only after Init has registered them.
 */
#include "features/treasure/FaBaoNewNetMgr.h"

#include <memory>
#include <string_view>

#include "config/mgr/FaBaoNewConfigMgr.h"
#include "config/mgr/GamePlaySkillCfgMgr.h"
#include "config/schema/GamePlaySkill.h"
#include "config/schema/Treasure.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/services/CoreHooks.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/WukUtil.h"
#include "features/treasure/FaBaoMainUI.h"
#include "features/treasure/FaBaoNewDataMgr.h"
#include "features/treasure/FaBaoStarUpSucceedUI.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/EquipmentTreasure.h"
#include "protocol/schema/catalogue.h"
#include "session/player/SessionNetUtil.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

using net::netMacros;

namespace {

// Returns the answer part of a package, or null when the handler should stop: a message error, no
// body, no such part, or a result that ShowResultTip takes as handled. The member pointer picks
// the body accessor, so one template serves every answer type. The pointer returned belongs to the
// package; copy out whatever must outlive the handler.
template <class R>
const R* FaBaoAnswer(CSMsgResult result, const net::CSPkg* pkg, std::string_view typeName, R* (net::CSPkgBody::*member)() const) {
    // Has to come first, since the next line dereferences pkg.
    if (WukUtil::CheckHaveError(result, pkg, typeName)) return nullptr;
    const R* res = pkg->Body ? (pkg->Body.get()->*member)() : nullptr;
    if (res == nullptr || ShowResultTip(res->Result)) return nullptr;
    return res;
}

// The handler is a plain function pointer and carries no context, so a handler learns which
// treasure was meant from the answer itself.
void SendFaBao(net::CSPkg& pkg, int32_t resCmd, void (*handler)(CSMsgResult, const net::CSPkg*)) {
    GameClient::Instance().SendCSMsg(pkg, resCmd, CSMsgDelegate::Function(handler), true);
}

}  // namespace

// Called only for the error and result checks inside FaBaoAnswer; a successful activation needs
// nothing more from the answer.
void FaBaoNewNetMgr::FaBaoNewActiveRes(CSMsgResult r, const net::CSPkg* p) { (void)FaBaoAnswer(r, p, "CSFaBaoNewActiveRes", &net::CSPkgBody::FaBaoNewActiveRes); }
void FaBaoNewNetMgr::FaBaoNewLvUpRes(CSMsgResult r, const net::CSPkg* p) { (void)FaBaoAnswer(r, p, "CSFaBaoNewUpLevelRes", &net::CSPkgBody::FaBaoNewUpLevelRes); }
void FaBaoNewNetMgr::FaBaoNewGongMingResetRes(CSMsgResult r, const net::CSPkg* p) {
    (void)FaBaoAnswer(r, p, "CSFaBaoNewWashResonanceRes", &net::CSPkgBody::FaBaoNewWashResonanceRes);
}

void FaBaoNewNetMgr::FaBaoNewStarUpRes(CSMsgResult r, const net::CSPkg* p) {
    const auto* res = FaBaoAnswer(r, p, "CSFaBaoNewUpStarRes", &net::CSPkgBody::FaBaoNewUpStarRes);
    if (res == nullptr) return;
    // Copied because the window callback may run after the package, and res with it, is gone.
    const uint32_t id = res->FaBaoID;
    if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<FaBaoStarUpSucceedUI>([id](FaBaoStarUpSucceedUI* w) {
            if (w) w->Init(id);
        });
}

void FaBaoNewNetMgr::FaBaoNewBattleRes(CSMsgResult r, const net::CSPkg* p) {
    const auto* res = FaBaoAnswer(r, p, "CSFaBaoNewBattleRes", &net::CSPkgBody::FaBaoNewBattleRes);
    // Only Operate 0 goes on to the skill tip and the effect; other operations end here without
    // feedback.
    if (res == nullptr || res->Operate != 0) return;
    const ResDef::FaBaoNewUpStarConfig* star = FaBaoNewConfigMgr::Instance().GetCurrentFaBaoNewUpStarConfig(res->FaBaoID);
    const ResDef::GamePlayGongFaCfg* skill = star ? GamePlaySkillCfgMgr::Instance().GetGongFaCfg(star->GongFaID) : nullptr;
    // A missing star or skill config skips the effect below as well, while an empty skill name
    // skips just the tip.
    if (skill == nullptr) return;
    if (!skill->GongFaName.empty()) CoreHooks::ShowTip(G::R(kTextBattleSkill, skill->GongFaName));
    UIManager* mgr = UISys::Mgr();
    FaBaoMainUI* main = mgr ? mgr->GetWindow<FaBaoMainUI>() : nullptr;
    // Fullness is asked of the data manager, not read from this answer, so it reflects the line-up
    // held there at this moment.
    if (FaBaoNewDataMgr::Instance().IsFaBaoBattleFull(res->FaBaoID) && main && main->IsCreated()) main->PlayYanWuChangEffect();
}

void FaBaoNewNetMgr::FaBaoChipDescomposeRes(CSMsgResult r, const net::CSPkg* p) {
    const auto* res = FaBaoAnswer(r, p, "CSFaBaoChipDescomposeRes", &net::CSPkgBody::FaBaoChipDescomposeRes);
    if (res == nullptr) return;
    // The reward list is a shared copy, so the reward window can keep it after the package is
    // released.
    auto list = std::make_shared<net::CSBootyAwardList>();
    res->BootyList.CopyTo(*list);
    if (auto* e = GameEvent::Get<ICommUI>()) e->ShowGetRewardUI(list, false, false, true);
}

void FaBaoNewNetMgr::Init() {
    FaBaoNewDataMgr::Instance().Init();
    // A repeated Init reaches the data manager again but registers no handler twice. The handlers
    // are bound to this object, which must therefore outlive their registration.
    if (m_registered) return;
    m_registered = true;
    GameClient& client = GameClient::Instance();
    client.RegCmdHandle(netMacros::CS_CMD_NOTIFY_FABAONEW_DATA, CSMsgDelegate::Method(this, &FaBaoNewNetMgr::NotifyFaBaoData));
    client.RegCmdHandle(netMacros::CS_CMD_NOTIFY_FABAONEW_RECORD, CSMsgDelegate::Method(this, &FaBaoNewNetMgr::NotifyFaBaoRecord));
    client.RegCmdHandle(netMacros::CS_CMD_NOTIFY_FABAONEW_ENSURE_CNT, CSMsgDelegate::Method(this, &FaBaoNewNetMgr::NotifyEnsureCount));
}

// Drops what belongs to the role but leaves m_registered set, so the notification handlers stay in
// place for the next role.
void FaBaoNewNetMgr::OnRoleLogout() {
    m_starWhenSent.clear();
    m_activeWhenDrawSent.reset();
    FaBaoNewDataMgr::Instance().OnRoleLogout();
}

// Mirrors OnRoleLogout: role data added to this class must be both cleared there and tested here.
bool FaBaoNewNetMgr::HoldsRoleData() const {
    return !m_starWhenSent.empty() || m_activeWhenDrawSent.has_value() || FaBaoNewDataMgr::Instance().HoldsRoleData();
}

// An empty result means no star was recorded for this treasure, which differs from a recorded star
// of 0. The answer does not erase the record; it stays until the next star-up request overwrites
// it or the role logs out.
std::optional<uint32_t> FaBaoNewNetMgr::StarWhenSent(uint32_t faBaoId) const {
    auto it = m_starWhenSent.find(faBaoId);
    if (it == m_starWhenSent.end()) return std::nullopt;
    return it->second;
}

void FaBaoNewNetMgr::NotifyFaBaoData(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSNotifyFaBaoNewData")) return;
    // A package without this part is ignored, and the data already held stays as it is.
    if (const auto* n = pkg->Body ? pkg->Body->NotifyFaBaoNewData() : nullptr) FaBaoNewDataMgr::Instance().UpdateFaBaoData(*n);
}

void FaBaoNewNetMgr::NotifyFaBaoRecord(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSNotifyFaBaoNewRecord")) return;
    if (const auto* n = pkg->Body ? pkg->Body->NotifyFaBaoNewRecord() : nullptr) FaBaoNewDataMgr::Instance().UpdateFaBaoRecord(*n);
}

void FaBaoNewNetMgr::NotifyEnsureCount(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSNotifyFaBaoNewEnsureCnt")) return;
    if (const auto* n = pkg->Body ? pkg->Body->NotifyFaBaoNewEnsureCnt() : nullptr) FaBaoNewDataMgr::Instance().UpdateXunBaoEnsureCount(*n);
}

void FaBaoNewNetMgr::FaBaoNewActiveReq(uint32_t faBaoId) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_FABAONEW_ACTIVE_REQ);
    if (!pkg) return;
    pkg->Body->FaBaoNewActiveReq()->FaBaoID = faBaoId;
    SendFaBao(*pkg, netMacros::CS_CMD_FABAONEW_ACTIVE_RES, &FaBaoNewActiveRes);
}

void FaBaoNewNetMgr::FaBaoNewStarUpReq(uint32_t faBaoId) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_FABAONEW_UPSTAR_REQ);
    if (!pkg) return;
    pkg->Body->FaBaoNewUpStarReq()->FaBaoID = faBaoId;
    // Keeps the star as a number, taken before sending, because the shared entry is updated in
    // place. With star 2 now and 3 after the upgrade, StarWhenSent still gives 2. A treasure
    // without an entry records nothing.
    if (FaBaoEntryPtr e = FaBaoNewDataMgr::Instance().GetFaBaoNewData(faBaoId)) m_starWhenSent[faBaoId] = e->Star;
    SendFaBao(*pkg, netMacros::CS_CMD_FABAONEW_UPSTAR_RES, &FaBaoNewStarUpRes);
}

void FaBaoNewNetMgr::FaBaoNewLvUpReq(uint32_t faBaoId) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_FABAONEW_UP_LEVEL_REQ);
    if (!pkg) return;
    pkg->Body->FaBaoNewUpLevelReq()->FaBaoID = faBaoId;
    SendFaBao(*pkg, netMacros::CS_CMD_FABAONEW_UP_LEVEL_RES, &FaBaoNewLvUpRes);
}

void FaBaoNewNetMgr::FaBaoNewBattleReq(uint32_t profession, uint32_t faBaoId, uint32_t slot) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_FABAONEW_BATTLE_REQ);
    if (!pkg) return;
    net::CSFaBaoNewBattleReq& req = *pkg->Body->FaBaoNewBattleReq();
    // Profession and slot travel as single bytes, so callers must stay within 0 to 255; 256 would
    // be sent as 0.
    req.ProfessionID = static_cast<uint8_t>(profession);
    req.FaBaoID = faBaoId;
    req.Slot = static_cast<uint8_t>(slot);
    SendFaBao(*pkg, netMacros::CS_CMD_FABAONEW_BATTLE_RES, &FaBaoNewBattleRes);
}

void FaBaoNewNetMgr::FaBaoNewGongMingResetReq(uint32_t faBaoId, uint32_t resonanceId) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_FABAONEW_WASH_RESONANCE_REQ);
    if (!pkg) return;
    pkg->Body->FaBaoNewWashResonanceReq()->FaBaoID = faBaoId;
    pkg->Body->FaBaoNewWashResonanceReq()->ResonanceID = resonanceId;
    SendFaBao(*pkg, netMacros::CS_CMD_FABAONEW_WASH_RESONANCE_RES, &FaBaoNewGongMingResetRes);
}

// Names no treasure or chip, so the client does not choose what is broken down; what was gained
// comes back in the answer's BootyList.
void FaBaoNewNetMgr::FaBaoChipDescomposeReq() {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_FABAOCHIP_DESCOMPOSE_REQ);
    if (!pkg) return;
    pkg->Body->FaBaoChipDescomposeReq()->Reverse = 0;
    SendFaBao(*pkg, netMacros::CS_CMD_FABAOCHIP_DESCOMPOSE_RES, &FaBaoChipDescomposeRes);
}

}  // namespace KyvGame
