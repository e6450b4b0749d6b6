/*
 * Keeps the server's challenge activity and time-window notifications as private copies and serves
 * lookups on them, and also sends attempt purchases and starts tower floors. Notifications enter
 * through the handlers registered in Init, which unwrap the package and hand the body to the data
 * manager; that copies it, rebuilds its lists and raises one UI event. The lists hold raw pointers
 * into the stored copy, so copy and lists must change together. Pointers given out by the getters
 * last only until the next notification of the same kind or the logout.
 */
#include "features/stages/ChallengeDataMgr.h"

#include <algorithm>
#include <string>

#include "battle_client/session/BattleNetMgr.h"
#include "config/mgr/ClimbTowerCfgMgr.h"
#include "config/schema/Chapter.h"
#include "config/schema/ClimbTower.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/NumericCast.h"
#include "core/util/WukUtil.h"
#include "features/shop/ShopUtil.h"
#include "features/stages/ClimbTowerDataMgr.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/player/SessionNetUtil.h"
#include "ui/common/ButtonConfirmUIMgr.h"
#include "ui/common/CommonDialogs.h"
#include "ui/common/UICommonCfg.h"

namespace KyvGame {

using net::netMacros;

namespace {

constexpr int32_t kChallengeDifficultNormal = static_cast<int32_t>(ResDef::LevelDifficultType::DifficultNormal);

// Shared by both notification paths, so a listener can't tell from the event whether entries or
// time windows changed. When no interface object is available the update goes unannounced, but the
// data is stored all the same.
void RaiseChallengeDataUpdate() {
    if (auto* ev = GameEvent::Get<IBattleUI>()) ev->OnPlayerChallengeDataUpdate();
}

std::string ChallengeText(int32_t id) { return TextConfigMgr::Instance().GetText(id); }

// The direct start and both dialog buttons end here, so a tower floor is requested with normal
// difficulty whichever way it was confirmed.
void StartTowerFloor(int32_t levelId) { BattleNetMgr::Instance().StartChapterReq(levelId, kChallengeDifficultNormal); }

}  // namespace

// ---- data

void ChallengeDataMgr::OnRoleLogout() {
    // Both lists are emptied before m_Data is released, because their elements point into it. No
    // event is raised here.
    m_activityEntryList.clear();
    m_activityEntryGroupDic.clear();
    m_Data.reset();
    m_TimeData.reset();
}

// Takes a private copy because the message belongs to the caller. A null message or a failed copy
// returns before anything is touched, so the previous activities stay in use.
void ChallengeDataMgr::UpdatePlayerChallengeData(const net::CSNotifyChallengeActivityCfg* data) {
    if (data == nullptr) return;
    std::unique_ptr<net::CSNotifyChallengeActivityCfg> copy;
    if (ProtoUtil::Copy(*data, copy) == nullptr) return;
    // The lists point into the copy: they go before it is replaced.
    m_activityEntryList.clear();
    m_activityEntryGroupDic.clear();
    m_Data = std::move(copy);
    // The announced count is held within the list's real size: a count of 12 over 8 elements walks
    // 8, and -1 walks none. The getters below repeat the same clamp.
    const int32_t count = std::clamp<int32_t>(m_Data->CfgCount, 0, static_cast<int32_t>(m_Data->CfgList.size()));
    for (int32_t i = 0; i < count; ++i) {
        const net::CSChallengeActivityEntry& entry = m_Data->CfgList[static_cast<size_t>(i)];
        // Closed entries are left out of both lists but stay in m_Data, where the lookups by id
        // still find them.
        if (entry.IsOpen != 1) continue;
        // Group ids start at 1. An entry with GroupID 0 goes to the flat list, while two open
        // entries with GroupID 3 share the vector under key 3 in the order they were sent.
        if (entry.GroupID < 1) {
            m_activityEntryList.push_back(&entry);
        } else {
            m_activityEntryGroupDic[entry.GroupID].push_back(&entry);
        }
    }
    // Raised last, so listeners that read the lists straight away see the finished rebuild.
    RaiseChallengeDataUpdate();
}

void ChallengeDataMgr::UpdatePlayerChallengeTimeData(const net::CSNotifyChallengeActTime* data) {
    if (data == nullptr) return;
    std::unique_ptr<net::CSNotifyChallengeActTime> copy;
    if (ProtoUtil::Copy(*data, copy) == nullptr) return;
    // No list points into the time data, so it can be replaced directly once the copy has
    // succeeded.
    m_TimeData = std::move(copy);
    RaiseChallengeDataUpdate();
}

// A group key is created only together with its first entry, so a vector returned here is never
// empty. The pointer leads into the map and must not be kept across a configuration update or
// logout.
const std::vector<const net::CSChallengeActivityEntry*>* ChallengeDataMgr::GetChallengeByGroupID(int32_t groupID) const {
    auto it = m_activityEntryGroupDic.find(groupID);
    return it == m_activityEntryGroupDic.end() ? nullptr : &it->second;
}

// Scans the stored notification instead of the filtered lists. If an id occurs twice, the first
// entry in notification order wins; null means no notification yet or no match.
const net::CSChallengeActivityEntry* ChallengeDataMgr::GetChallengeActCfgsByID(int32_t challengeID) const {
    if (!m_Data) return nullptr;
    const int32_t count = std::clamp<int32_t>(m_Data->CfgCount, 0, static_cast<int32_t>(m_Data->CfgList.size()));
    for (int32_t i = 0; i < count; ++i) {
        if (m_Data->CfgList[static_cast<size_t>(i)].ChallengeID == challengeID) return &m_Data->CfgList[static_cast<size_t>(i)];
    }
    return nullptr;
}

// Entries sharing a SysOpenID are not told apart: the first one sent is returned. The elite start
// window takes its free attempts, purchase limit and price id from this entry.
const net::CSChallengeActivityEntry* ChallengeDataMgr::GetChallengeActCfgsBySysOpenID(int32_t funcType) const {
    if (!m_Data) return nullptr;
    const int32_t count = std::clamp<int32_t>(m_Data->CfgCount, 0, static_cast<int32_t>(m_Data->CfgList.size()));
    for (int32_t i = 0; i < count; ++i) {
        if (m_Data->CfgList[static_cast<size_t>(i)].SysOpenID == funcType) return &m_Data->CfgList[static_cast<size_t>(i)];
    }
    return nullptr;
}

// Looks only at the time notification, so it can return null for an activity whose entry is
// already known, and the other way round.
const net::CSNotifyChallengeActTimeEntry* ChallengeDataMgr::GetChallengeTimeDataByID(int32_t challengeID) const {
    if (!m_TimeData) return nullptr;
    const int32_t count = std::clamp<int32_t>(m_TimeData->NotifyCount, 0, static_cast<int32_t>(m_TimeData->NotifyList.size()));
    for (int32_t i = 0; i < count; ++i) {
        if (m_TimeData->NotifyList[static_cast<size_t>(i)].ChallengeID == challengeID) return &m_TimeData->NotifyList[static_cast<size_t>(i)];
    }
    return nullptr;
}

// ---- requests

void ChallengeNetMgr::Init() {
    // Makes a repeated Init harmless: the two handlers are registered with the client only once.
    if (m_registered) return;
    m_registered = true;
    GameClient& client = GameClient::Instance();
    client.RegCmdHandle(netMacros::CS_CMD_NOTIFY_CHALLENGE_ACTIVITY_CFG, CSMsgDelegate::Method(this, &ChallengeNetMgr::NotifyChallengeData));
    client.RegCmdHandle(netMacros::CS_CMD_NOTIFY_CHALLENGE_ACT_TIME, CSMsgDelegate::Method(this, &ChallengeNetMgr::NotifyChallengeTimeData));
}

void ChallengeNetMgr::NotifyChallengeData(CSMsgResult result, const net::CSPkg* pkg) {
    // The error check has to come first, since pkg is dereferenced right after it.
    if (WukUtil::CheckHaveError(result, pkg, "CSNotifyChallengeActivityCfg")) return;
    if (const auto* body = pkg->Body ? pkg->Body->NotifyChallengeActivityCfg() : nullptr)
        ChallengeDataMgr::Instance().UpdatePlayerChallengeData(body);
}

void ChallengeNetMgr::NotifyChallengeTimeData(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSNotifyChallengeActTime")) return;
    if (const auto* body = pkg->Body ? pkg->Body->NotifyChallengeActTime() : nullptr)
        ChallengeDataMgr::Instance().UpdatePlayerChallengeTimeData(body);
}

void ChallengeNetMgr::ChallengeActBuyCountReq(int32_t challengeID, bool isBuy) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_CHALLENGE_ACT_BUY_COUNT_REQ);
    if (!pkg) return;
    net::CSChallengeActBuyCountReq& req = *pkg->Body->ChallengeActBuyCountReq();
    req.ChallengeID = challengeID;
    req.IsBuy = isBuy ? 1 : 0;
    // The answer comes back through the callback given to Send, not through a handler registered
    // in Init.
    ShopNet::Send(*pkg, netMacros::CS_CMD_CHALLENGE_ACT_BUY_COUNT_RES, this,
                  [this](CSMsgResult result, const net::CSPkg* res) { ChallengeActBuyCountRes(result, res); });
}

void ChallengeNetMgr::ChallengeActBuyCountRes(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSChallengeActBuyCountRes")) return;
    const net::CSChallengeActBuyCountRes* body = pkg->Body ? pkg->Body->ChallengeActBuyCountRes() : nullptr;
    // ShowResultTip returning true ends the handling, so a refused request shows no reward and
    // raises no event.
    if (body == nullptr || ShowResultTip(body->Result)) return;
    ShopUi::ShowReward(body->BootyList);
    // Rewards are shown for both kinds of request, but the purchase text only when the answer
    // carries the buy flag.
    if (body->IsBuy != 0) ShopUi::ShowTipText(kTextBought);
    if (auto* ev = GameEvent::Get<IWorldBossUI>()) ev->OnBuyChallengeTimes();
}

// Turns the distance between the highest open floor and the chosen one into the percentage text
// for the dialog. With highest floor 10, floor 8 gives d = 2 and reads AddParamLst[2]; floor 7
// gives 3 and no text; floor 11 wraps to a huge unsigned value and gives none either.
std::string ChallengeNetMgr::FaceDifficultPercent(int32_t maxOpenLvlNumber, int32_t levelNumber, uint32_t curDay) {
    // d is tested as an unsigned value, so a floor above the highest open one gives no text.
    const auto d = static_cast<uint32_t>(maxOpenLvlNumber - levelNumber);
    if (d > 2) return {};
    const ResDef::ClimbTowerFaceDifficultCfg* cfg = ClimbTowerCfgMgr::Instance().GetClimbTowerFaceDifficultCfg(static_cast<int32_t>(curDay));
    if (cfg == nullptr) return {};
    const float ratio = cfg->AddParamLst[d].FightValRatio;
    // Half a percent is added before truncation so that a ratio stored slightly low doesn't lose a
    // whole point. A ratio of 1.2 becomes about 20.5 and is shown as 20.
    const float percent = (ratio + 0.005f - 1.0f) * 100.0f;
    return std::to_string(TruncToInt<int32_t>(percent));
}

// Picks one of three ways to start the floor. The pressing dialog is tested first and wins when
// both flags are set; with neither flag the request goes out at once.
void ChallengeNetMgr::ClimbTowerStartChallenge(const ResDef::ClimbTowerConfig* curCTCfg, bool isFightPressing, bool isFaceDifficult) {
    if (curCTCfg == nullptr) return;
    // Copied out because the dialog actions run later: they capture the number and don't depend on
    // curCTCfg still being alive.
    const int32_t levelId = curCTCfg->LevelID;
    if (isFightPressing) {
        auto param = std::make_shared<ButtonTipTitleConfirmUIParam>();
        param->m_title = ChallengeText(kTextTitle);
        param->m_content = ChallengeText(kTextPressingContent);
        param->m_pivotType = WukGame::TextPivotType::Center;
        param->m_arrBtnIcon[0] = "com_btn_green_median";
        param->m_arrBtnName[0] = ChallengeText(kTextPressingFight);
        // Button 0 fights the floor normally, while button 1 asks for the direct pass and sends no
        // level id. Icon, name and action of a button must keep the same index.
        param->m_arrBtnAction[0] = [levelId] { StartTowerFloor(levelId); };
        param->m_arrBtnIcon[1] = "com_btn_yellow_median";
        param->m_arrBtnName[1] = ChallengeText(kTextPressingPass);
        param->m_arrBtnAction[1] = [] { ClimbTowerNetMgr::Instance().ClimbTowerDirectPassReq(); };
        param->m_showOnceTag = "ClimbTowerFightPressing";
        param->m_showOnceText = ChallengeText(kTextShowOnce);
        param->m_defaultIsOn = false;
        param->m_checkIsSkipOnClose = true;
        if (auto* ui = GameEvent::Get<ICommUI>()) ui->ShowTipTitleConfirmUI(param);
        return;
    }
    if (!isFaceDifficult) {
        StartTowerFloor(levelId);
        return;
    }
    const ClimbTowerDataMgr& tower = ClimbTowerDataMgr::Instance();
    // The percentage can be empty, and the dialog is then still shown with an empty value in its
    // text.
    const std::string percent = FaceDifficultPercent(tower.MaxOpenLvlNumber, curCTCfg->LevelNumber, tower.CurDay);
    auto param = std::make_shared<CommonButtonTipUIParam>();
    param->Title = ChallengeText(kTextTitle);
    param->Content = TextConfigMgr::Instance().GetText(kTextFaceDifficult, percent);
    param->BtnName[0] = ChallengeText(kTextFaceCancel);
    param->BtnColor[0] = CommonButtonColor::BLUE;
    param->BtnName[1] = ChallengeText(kTextFaceFight);
    param->BtnColor[1] = CommonButtonColor::YELLOW;
    // Only the fight button gets an action here; button 0 is the cancel choice and starts nothing.
    param->BtnAction[1] = [levelId] { StartTowerFloor(levelId); };
    if (auto* ui = GameEvent::Get<ICommUI>()) ui->ShowCommonButtonTipUI(param);
}

}  // namespace KyvGame
