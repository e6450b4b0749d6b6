/*
 * Keeps the day's challenge state as the server last sent it, derives two red dots from it and
 * sends the requests that change it. Data flows one way: a notification or a successful raise
 * writes the fields, then the dots are recomputed, then the UI event is raised, so listeners read
 * state and dots that agree. The request methods write nothing themselves. Collecting a box in
 * particular leaves the collected list alone, which changes only with the next notification or a
 * logout.
 */
#include "features/stages/DailyChallengeDataMgr.h"

#include <algorithm>

#include "battle_client/session/LevelCfgMgr.h"
#include "config/mgr/ConfigHooks.h"
#include "config/mgr/DailyChallengeConfigMgr.h"
#include "config/schema/Chapter.h"
#include "config/schema/DailyEliteChallenge.h"
#include "config/schema/Item.h"
#include "config/schema/Param.h"
#include "core/app/DLogger.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/util/RedNoteMgr.h"
#include "core/util/WukUtil.h"
#include "features/shop/ShopUtil.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/player/ActorHelper.h"
#include "session/player/SessionNetUtil.h"

namespace KyvGame {

using net::netMacros;

namespace {

constexpr int32_t kFuncDailyChallenge = static_cast<int32_t>(ResDef::FuncType::FUNC_TYPE_DAILY_CHALLENGE);
constexpr int32_t kCurrencyStamina = static_cast<int32_t>(ResDef::CurrencyType::CURRENCY_STMA);

// Does nothing when no event interface is available, so the data can be updated without a window.
void RaiseDailyRefresh() {
    if (auto* ev = GameEvent::Get<IDailyChallengeUI>()) ev->UpdateDailyChallengeUI();
}

}  // namespace

void DailyChallengeDataMgr::OnRoleLogout() {
    Difficult = 0;
    BattlePoint = 0;
    AwardTime = 0;
    SkillGroupID = 0;
    BuyBattleNum = 0;
    FreeBattleNum = 0;
    BattleCount = 0;
    SaoDangCount = 0;
    LevelID = 0;
    m_getAwardLst.clear();
}

// Tests the same ten pieces of state that OnRoleLogout resets, so it is false right after a
// logout. A new field that is cleared there belongs in this test too.
bool DailyChallengeDataMgr::HoldsRoleData() const {
    return Difficult != 0 || BattlePoint != 0 || AwardTime != 0 || SkillGroupID != 0 || BuyBattleNum != 0 || FreeBattleNum != 0 ||
           BattleCount != 0 || SaoDangCount != 0 || LevelID != 0 || !m_getAwardLst.empty();
}

void DailyChallengeDataMgr::UpdateDailyChallengeData(const net::CSNotifyDailyChallengeData& data) {
    BuyBattleNum = data.BuyBattleNum;
    FreeBattleNum = data.FreeBattleNum;
    BattleCount = data.BattleCount;
    SaoDangCount = data.SaoDangCount;
    LevelID = data.LevelInfo.LevelID;
    ChallengeID = data.ChallengeID;
    Difficult = data.LevelInfo.Difficult;
    BattlePoint = data.BattlePoint;
    SkillGroupID = data.SelectSkillID;
    BestBattlePoint = data.BestBattlePoint;
    AwardTime = data.AwardTime;
    m_getAwardLst.clear();
    // The count comes from the message, so it is clamped to the list it describes: a count of 9
    // with 4 entries reads 4, and a negative count reads none.
    const int32_t count = std::clamp<int32_t>(data.AwardCount, 0, static_cast<int32_t>(data.AwardPointList.size()));
    for (int32_t i = 0; i < count; ++i) m_getAwardLst.push_back(data.AwardPointList[static_cast<size_t>(i)]);
    // Id 0 means no level is set and is not worth a warning. For an unknown level the update still
    // goes on, with the default maximum score.
    if (LevelID != 0 && DailyChallengeConfigMgr::Instance().GetDailyChallengeCfgByLvlID(LevelID) == nullptr)
        DLogger::Warning("daily challenge level {0} has no DailyChallengeCfg row", LevelID);
    UpdateRedNoteState();
    RaiseDailyRefresh();
}

// Only the level and difficulty change here. Score, attempts and collected boxes keep their values
// until the next notification, but the new level can have other thresholds, so the dots are worked
// out again.
void DailyChallengeDataMgr::UpDailyChallenge(const net::CSUpDailyChallengeRes& res) {
    LevelID = res.LevelInfo.LevelID;
    Difficult = res.LevelInfo.Difficult;
    UpdateRedNoteState();
    RaiseDailyRefresh();
}

bool DailyChallengeDataMgr::HaveGetBooty(int32_t point) const {
    return std::find(m_getAwardLst.begin(), m_getAwardLst.end(), point) != m_getAwardLst.end();
}

int32_t DailyChallengeDataMgr::MaxPoint() const {
    const ResDef::DailyChallengeCfg* cfg = DailyChallengeConfigMgr::Instance().GetDailyChallengeCfgByLvlID(LevelID);
    return cfg ? cfg->ChallengeBooty[3].Point : DefaultMaxPoint;
}

void DailyChallengeDataMgr::UpdateRedNoteState() {
    // An unset hook counts as open. When the function is closed both dots keep their present
    // state.
    if (ConfigHooks::CheckFuncOpen && !ConfigHooks::CheckFuncOpen(kFuncDailyChallenge, false)) return;
    auto sweepDot = RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedDailyChallengeSaoDang);
    auto challengeDot = RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedDailyChallengeBtn);
    const ResDef::DailyChallengeCfg* cfg = DailyChallengeConfigMgr::Instance().GetDailyChallengeCfgByLvlID(LevelID);
    const int32_t max = cfg ? cfg->ChallengeBooty[3].Point : DefaultMaxPoint;
    const ResDef::LevelBaseConfig* level = LevelCfgMgr::Instance().GetLevelBaseCfg(static_cast<uint32_t>(ChallengeID));
    // A missing level row counts as affordable. The cost is raised to at least 0 before the cast,
    // since -1 would turn into a huge unsigned amount.
    const bool shortOfStamina =
        level != nullptr && !ActorHelper::CheckCurrencyEnough(kCurrencyStamina, static_cast<uint32_t>(std::max(level->StartCostStma, 0)), false);
    if (shortOfStamina) {
        if (sweepDot) sweepDot->SelfNote(false);
        if (challengeDot) challengeDot->SelfNote(false);
    } else {
        // The sweep dot asks whether the best score, repeated for the sweeps left, can fill the
        // rest. With a maximum of 10000, a score of 4000 and 2 sweeps, 6000 / 2 = 3000 is needed,
        // so a best of 3200 lights it. The count is tested first because it is the divisor.
        const bool sweep = SaoDangCount >= 1 && BattlePoint < max && BestBattlePoint >= (max - BattlePoint) / SaoDangCount;
        if (sweepDot) sweepDot->SelfNote(sweep);
        // Sweeping takes precedence: the two dots are never lit together by this step, and
        // fighting is hinted at only while attempts remain.
        if (challengeDot) challengeDot->SelfNote(!sweep && BattlePoint < max && IsHaveTime());
    }
    if (!challengeDot) return;
    // Old parameters go first, otherwise a box collected since the last pass would stay listed.
    // This part runs whatever the stamina is, because collecting costs none.
    challengeDot->ClearParam();
    if (cfg == nullptr) return;
    for (const auto& box : cfg->ChallengeBooty) {
        // With a score of 5000, boxes at 2000, 4000 and 6000, and 2000 already collected, only
        // 4000 is added.
        if (box.Point <= BattlePoint && !HaveGetBooty(box.Point)) challengeDot->AddParams({static_cast<uint64_t>(box.Point)});
    }
}

// ---- requests

void DailyChallengeNetMgr::Init() {
    // A second Init call returns here, so the handler is registered once.
    if (m_registered) return;
    m_registered = true;
    GameClient::Instance().RegCmdHandle(netMacros::CS_CMD_NOTIFY_DAILY_CHALLENGE_DATA,
                                        CSMsgDelegate::Method(this, &DailyChallengeNetMgr::NotifyDailyChallengeData));
}

void DailyChallengeNetMgr::NotifyDailyChallengeData(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSNotifyDailyChallengeData")) return;
    if (const auto* body = pkg->Body ? pkg->Body->NotifyDailyChallengeData() : nullptr)
        DailyChallengeDataMgr::Instance().UpdateDailyChallengeData(*body);
}

// The request names no box. The answer carries the rewards to show.
void DailyChallengeNetMgr::GetDailyChallengeAwardReq() {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_AWARD_DAILY_CHALLENGE_REQ);
    if (!pkg) return;
    ShopNet::Send(*pkg, netMacros::CS_CMD_AWARD_DAILY_CHALLENGE_RES, this,
                  [this](CSMsgResult result, const net::CSPkg* res) { GetDailyChallengeAwardRes(result, res); });
}

void DailyChallengeNetMgr::GetDailyChallengeAwardRes(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSAwardDailyChallengeRes")) return;
    const auto* body = pkg->Body ? pkg->Body->AwardDailyChallengeRes() : nullptr;
    // A result that produces a tip ends the handling, so the reward window opens only for a
    // success.
    if (body == nullptr || ShowResultTip(body->Result)) return;
    ShopUi::ShowReward(body->BootyList);
}

void DailyChallengeNetMgr::UpDailyChallengeReq() {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_UP_DAILY_CHALLENGE_REQ);
    if (!pkg) return;
    ShopNet::Send(*pkg, netMacros::CS_CMD_UP_DAILY_CHALLENGE_RES, this,
                  [this](CSMsgResult result, const net::CSPkg* res) { UpDailyChallengeRes(result, res); });
}

void DailyChallengeNetMgr::UpDailyChallengeRes(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSUpDailyChallengeRes")) return;
    const auto* body = pkg->Body ? pkg->Body->UpDailyChallengeRes() : nullptr;
    if (body == nullptr || ShowResultTip(body->Result)) return;
    ShopUi::ShowTipText(kTextUpDone);
    // Runs last because it raises the refresh event, and only on success, so a refused raise
    // leaves level and difficulty untouched.
    DailyChallengeDataMgr::Instance().UpDailyChallenge(*body);
}

}  // namespace KyvGame
