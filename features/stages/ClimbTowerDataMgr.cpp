/*
 * Keeps the climb tower state sent by the server and answers questions about it, such as opening
 * times, recommended strength and claimable rewards. ClimbTowerNetMgr passes the data notice to
 * UpdateClimbTowerData, which copies it, derives the floor number and day, then sets the red dots
 * and raises the UI refresh. Reward and direct-pass requests go out separately, and their answers
 * show a result without changing the stored state. The server's data names floors by level id,
 * while opening and difficulty are reckoned by level number, and LevelIdToLevelNumber converts the
 * first to the second.
 */
#include "features/stages/ClimbTowerDataMgr.h"

#include <algorithm>
#include <cmath>

#include "battle_client/session/LevelCfgMgr.h"
#include "config/mgr/ClimbTowerCfgMgr.h"
#include "config/mgr/ConfigHooks.h"
#include "config/mgr/ParamConfigMgr.h"
#include "config/schema/Chapter.h"
#include "config/schema/ClimbTower.h"
#include "config/schema/Param.h"
#include "core/app/DLogger.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/util/NumericCast.h"
#include "core/util/RedNoteMgr.h"
#include "core/util/TimeUtil.h"
#include "core/util/WukUtil.h"
#include "features/shop/ShopUtil.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/datacenter/FuncOpenTypeList.h"
#include "session/player/PlayerData.h"
#include "session/player/SessionNetUtil.h"

namespace KyvGame {

using net::netMacros;

namespace {

constexpr int32_t kFuncClimbTower = static_cast<int32_t>(ResDef::FuncType::FUNC_TYPE_CLIMB_TOWER);

bool TowerFuncOpen() { return !ConfigHooks::CheckFuncOpen || ConfigHooks::CheckFuncOpen(kFuncClimbTower, false); }

void SetTowerDot(RedNoteNotify node, bool on) {
    if (auto item = RedNoteMgr::Instance().GetRedNoteItem(node)) item->SelfNote(on);
}

void RaiseTowerRefresh() {
    if (auto* ev = GameEvent::Get<IClimbTowerUI>()) ev->RefreshClimbTowerUI();
}

// Answers 5622, 5624, 5626: the result's tip, or the reward popup.
template <class Get>
bool TowerAnswerShown(CSMsgResult result, const net::CSPkg* pkg, const char* type, Get get) {
    // The error check stands first and ends the chain, so pkg->Body is read only after it has
    // passed. True comes back only once ShowReward has run.
    if (WukUtil::CheckHaveError(result, pkg, type) || !pkg->Body) return false;
    const auto* body = get(*pkg->Body);
    if (body == nullptr || ShowResultTip(body->Result)) return false;
    ShopUi::ShowReward(body->BootyList);
    return true;
}

}  // namespace

bool ClimbTowerDataMgr::OnInit() {
    // The flag keeps a second OnInit from adding the same listener again, which would refresh the
    // dots twice per event.
    if (!m_listening) {
        m_listening = true;
        GameEvent::AddListener(IFuncOpenLogic_Event::OnFuncOpenDataChange(), this, &ClimbTowerDataMgr::OnFuncOpenDataChange);
    }
    return true;
}

void ClimbTowerDataMgr::OnFuncOpenDataChange(const std::shared_ptr<FuncOpenTypeList>& list) {
    if (list && list->ContainsKey(kFuncClimbTower)) RefreshRedNoteStatus();
}

void ClimbTowerDataMgr::OnRoleLogout() {
    m_tmpFirstPassBoxData.clear();
    m_awardLevelIDLst.clear();
    BattleCount = 0;
    BuyBattleCount = 0;
    YesterdayLevelID = 0;
    IsAwardToday = false;
    m_climbTowerData.reset();
}

void ClimbTowerDataMgr::UpdateClimbTowerData(const net::CSNotifyClimbTowerData* data) {
    if (data == nullptr) return;
    std::unique_ptr<net::CSNotifyClimbTowerData> copy;
    // The copy is finished before any field changes, so null data or a failed copy leaves the old
    // state whole.
    if (ProtoUtil::Copy(*data, copy) == nullptr) return;
    m_climbTowerData = std::move(copy);
    const net::CSNotifyClimbTowerData& d = *m_climbTowerData;
    BattleCount = d.BattleCount;
    BuyBattleCount = d.BuyBattleCount;
    DailyFreeChallengeNum = d.DailyFreeChallengeNum;
    YesterdayLevelID = d.YesterdayLevelID;
    UnlockMaxLevelID = d.UnlockMaxLevelID;
    PassMaxLevelID = d.PassMaxLevelID;
    AwardCount = d.AwardCount;
    IsAwardToday = d.IsAwardToday != 0;
    m_awardLevelIDLst.clear();
    // The sent count is held between 0 and the real list size: a count of 5 with 3 entries reads
    // 3, and a negative count reads none.
    const int32_t count = std::clamp<int32_t>(d.AwardCount, 0, static_cast<int32_t>(d.AwardLevelIDList.size()));
    for (int32_t i = 0; i < count; ++i) m_awardLevelIDLst.push_back(d.AwardLevelIDList[static_cast<size_t>(i)]);
    CurChallengeLvlNumber = LevelIdToLevelNumber(UnlockMaxLevelID);
    // Kept as sent: the windows skip a floor the tables lack.
    if (UnlockMaxLevelID != 0 && CurChallengeLvlNumber == 0) DLogger::Warning("climb tower floor {0} has no tower config", UnlockMaxLevelID);
    // The day comes before the dots and the UI event, so whatever listeners read, MaxOpenLvlNumber
    // included, already belongs to the new state.
    CalcCurDay();
    RefreshRedNoteStatus();
    RaiseTowerRefresh();
}

void ClimbTowerDataMgr::CalcCurDay() {
    const float reset = ParamConfigMgr::Instance().GetFloatParam(ResDef::FuncIdDef::DayResetTime);
    // A negative reset time becomes 0 first, because casting it straight to unsigned would wrap to
    // a huge value.
    const auto r = static_cast<uint32_t>(std::max(0, TruncToInt<int32_t>(reset)));
    const uint32_t openTime = DataCenterSys::Instance().SvrOpenTime;
    const auto now = static_cast<uint32_t>(TimeUtil::GetServerSeconds());
    const auto day = static_cast<uint32_t>(std::max(0, TimeUtil::CalcOpenDays(openTime, now, r)));
    // MaxOpenLvlNumber is looked up by day alone, so the same day needs no second lookup.
    if (day == CurDay) return;
    CurDay = day;
    MaxOpenLvlNumber = ClimbTowerCfgMgr::Instance().GetMaxOpenLevelNumber(CurDay);
}

void ClimbTowerDataMgr::RefreshRedNoteStatus() {
    // While the function is closed the dots keep their last state; they are not cleared.
    if (!TowerFuncOpen()) return;
    SetTowerDot(RedNoteNotify::RedClimbTowerDailyRewardBtn, CheckClimbTowerDailyRewardRedPoint());
    SetTowerDot(RedNoteNotify::RedClimbTowerPassRewardBtn, CheckClimbTowerPassRewardRedPoint());
    // Needs an unlocked floor beyond the last one passed and an attempt left: passed 7 and
    // unlocked 8 with one attempt lights it, passed 8 and unlocked 8 does not.
    SetTowerDot(RedNoteNotify::RedClimbTowerChallengeBtn, PassMaxLevelID < UnlockMaxLevelID && LeftChallengeCount() > 0);
}

bool ClimbTowerDataMgr::CheckClimbTowerDailyRewardRedPoint() const {
    if (IsAwardToday) return false;
    // With no floor recorded for yesterday the highest passed floor stands in. A level without a
    // config row gives no dot.
    const int32_t level = YesterdayLevelID < 1 ? PassMaxLevelID : YesterdayLevelID;
    return ClimbTowerCfgMgr::Instance().GetClimbTowerConfig(level) != nullptr;
}

bool ClimbTowerDataMgr::CheckClimbTowerPassRewardRedPoint() const {
    if (LevelIdToLevelNumber(PassMaxLevelID) == 0) return false;
    for (const auto& floor : ClimbTowerCfgMgr::Instance().GetAllClimbTowerConfig().Data()) {
        // Floors are compared by level id, so this relies on ids rising with the floors. A floor
        // with a PassBootyID of 0 has nothing to claim and is skipped.
        if (floor->PassBootyID != 0 && floor->LevelID <= PassMaxLevelID && !IsAwardGet(floor->LevelID)) return true;
    }
    return false;
}

int32_t ClimbTowerDataMgr::LevelIdToLevelNumber(int32_t levelId) const {
    const ResDef::ClimbTowerConfig* cfg = ClimbTowerCfgMgr::Instance().GetClimbTowerConfig(levelId);
    return cfg ? cfg->LevelNumber : 0;
}

bool ClimbTowerDataMgr::IsAwardGet(int32_t levelID) const {
    return std::find(m_awardLevelIDLst.begin(), m_awardLevelIDLst.end(), levelID) != m_awardLevelIDLst.end();
}

int32_t ClimbTowerDataMgr::GetLevelOpenTime(int32_t day) const {
    const int32_t reset = ParamConfigMgr::Instance().GetIntParam(ResDef::FuncIdDef::DayResetTime);
    const int64_t zero = TimeUtil::FormatTimeToZeroClock(DataCenterSys::Instance().SvrOpenTime);
    // Day 1 is the opening day: its 86400 is taken off again, leaving that day's midnight plus the
    // reset time. Day 3 lands 172800 seconds later. The sum is done in 64 bits and narrowed at the
    // end.
    return static_cast<int32_t>(static_cast<int64_t>(reset) + static_cast<int64_t>(day) * 86400 + zero - 86400);
}

// Returns at least 1 for a real floor and 0 for a null cfg. Both flags are cleared first, so the
// caller gets defined values on each path.
int32_t ClimbTowerDataMgr::GetLevelRecommondFight(const ResDef::ClimbTowerConfig* cfg, bool& isFightPressing, bool& isFaceDifficult) const {
    isFightPressing = false;
    isFaceDifficult = false;
    if (cfg == nullptr) return 0;
    const ResDef::LevelBaseConfig* level = LevelCfgMgr::Instance().GetLevelBaseCfg(static_cast<uint32_t>(cfg->LevelID));
    int32_t b = level ? static_cast<int32_t>(level->RecommendFight) : 0;
    const int32_t d = MaxOpenLvlNumber - cfg->LevelNumber;
    // True for the three newest open floors: with MaxOpenLvlNumber 30, floors 30, 29 and 28 give d
    // = 0, 1 and 2. Floor 27 gives 3 and the unopened 31 gives -1, so neither counts. The same d
    // indexes AddParamLst below.
    isFaceDifficult = d >= 0 && d <= 2;
    if (isFaceDifficult) {
        // Without a row for the day the base value stands, though isFaceDifficult stays true. With
        // one, 1000 at a ratio of 1.5 becomes 1500, any fraction cut off.
        if (const auto* raise = ClimbTowerCfgMgr::Instance().GetClimbTowerFaceDifficultCfg(static_cast<int32_t>(CurDay)))
            b = TruncToInt<int32_t>(static_cast<float>(b) * raise->AddParamLst[static_cast<size_t>(d)].FightValRatio);
    }
    // Kept at 1 or more because it is the divisor below.
    const int32_t f = b > 1 ? b : 1;
    if (cfg->IsRefuseFightValPass == 0) {
        const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
        const float fight = player ? static_cast<float>(player->FightVal) : 0.0f;
        // The comparison is strict: a strength of 3000 against 1500 gives 2, which counts only if
        // the parameter is below 2. A floor with IsRefuseFightValPass set never gets here and
        // stays false.
        isFightPressing = fight / static_cast<float>(f) > ParamConfigMgr::Instance().GetFloatParam(ResDef::FuncIdDef::ClimbTowerFightPressingMul);
    }
    return f;
}

// ---- requests

void ClimbTowerNetMgr::Init() {
    if (m_registered) return;
    m_registered = true;
    GameClient::Instance().RegCmdHandle(netMacros::CS_CMD_NOTIFY_CLIMB_TOWER_DATA,
                                        CSMsgDelegate::Method(this, &ClimbTowerNetMgr::NotifyPlayerClimbTowerData));
}

void ClimbTowerNetMgr::NotifyPlayerClimbTowerData(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSNotifyClimbTowerData")) return;
    const net::CSNotifyClimbTowerData* body = pkg->Body ? pkg->Body->NotifyClimbTowerData() : nullptr;
    if (body == nullptr) return;
    // The state is updated before the two award events, so their listeners read the new data. Both
    // events follow each valid notice, whether or not a reward was just claimed.
    ClimbTowerDataMgr::Instance().UpdateClimbTowerData(body);
    if (auto* ev = GameEvent::Get<IClimbTowerUI>()) {
        ev->OnGetClimbTowerDailyAward();
        ev->OnGetClimbTowerPassAward();
    }
}

void ClimbTowerNetMgr::ClimbTowerAwardDailyBootyReq() {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CLIMB_TOWER_AWARD_DAILY_BOOTY_REQ);
    if (!pkg) return;
    ShopNet::Send(*pkg, netMacros::CS_CLIMB_TOWER_AWARD_DAILY_BOOTY_RES, this,
                  [this](CSMsgResult result, const net::CSPkg* res) { ClimbTowerAwardDailyBootyRes(result, res); });
}

void ClimbTowerNetMgr::ClimbTowerAwardDailyBootyRes(CSMsgResult result, const net::CSPkg* pkg) {
    if (!TowerAnswerShown(result, pkg, "CSClimbTowerAwardDailyBootyRes", [](net::CSPkgBody& b) { return b.ClimbTowerAwardDailyBootyRes(); })) return;
    // Raised only after the reward popup was shown; an error or a result tip returns above without
    // it.
    if (auto* ev = GameEvent::Get<IClimbTowerUI>()) ev->OnGetClimbTowerDailyAward();
}

void ClimbTowerNetMgr::ClimbTowerAwardPassBootyReq(int32_t levelID) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CLIMB_TOWER_AWARD_PASS_BOOTY_REQ);
    if (!pkg) return;
    pkg->Body->ClimbTowerAwardPassBootyReq()->LevelID = levelID;
    ShopNet::Send(*pkg, netMacros::CS_CLIMB_TOWER_AWARD_PASS_BOOTY_RES, this,
                  [this](CSMsgResult result, const net::CSPkg* res) { ClimbTowerAwardPassBootyRes(result, res); });
}

void ClimbTowerNetMgr::ClimbTowerAwardPassBootyRes(CSMsgResult result, const net::CSPkg* pkg) {
    if (!TowerAnswerShown(result, pkg, "CSClimbTowerAwardPassBootyRes", [](net::CSPkgBody& b) { return b.ClimbTowerAwardPassBootyRes(); })) return;
    if (auto* ev = GameEvent::Get<IClimbTowerUI>()) ev->OnGetClimbTowerPassAward();
}

void ClimbTowerNetMgr::ClimbTowerDirectPassReq() {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CLIMB_TOWER_DIRECT_PASS_REQ);
    if (!pkg) return;
    ShopNet::Send(*pkg, netMacros::CS_CLIMB_TOWER_DIRECT_PASS_RES, this,
                  [this](CSMsgResult result, const net::CSPkg* res) { ClimbTowerDirectPassRes(result, res); });
}

void ClimbTowerNetMgr::ClimbTowerDirectPassRes(CSMsgResult result, const net::CSPkg* pkg) {
    // The return value is dropped on purpose of flow: no award event follows here, so the tip or
    // the popup is all this answer brings about.
    TowerAnswerShown(result, pkg, "CSClimbTowerDirectPassRes", [](net::CSPkgBody& b) { return b.ClimbTowerDirectPassRes(); });
}

}  // namespace KyvGame
