/*
 * Keeps a copy of the server's elite challenge record and derives the attempts left, the star
 * totals and the red dot from it. Records arrive through EliteChallengeNetMgr, whose Init must
 * have registered the handler; it filters errors and passes the body to EliteChallengeDataMgr,
 * which stores it and raises a UI event. The red dot compares thresholds with the cached
 * TotalStarCnt, so CheckTotalStarCount has to run before it can light up. Claims go the other way,
 * as a request whose reply shows the rewards.
 */
#include "features/stages/EliteChallengeDataMgr.h"

#include <algorithm>

#include "battle_client/session/LevelCfgMgr.h"
#include "config/mgr/ConfigHooks.h"
#include "config/mgr/DailyChallengeConfigMgr.h"
#include "config/schema/Chapter.h"
#include "config/schema/DailyEliteChallenge.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/WukUtil.h"
#include "engine/ui/Text.h"
#include "features/shop/ShopUtil.h"
#include "features/stages/ChallengeDataMgr.h"
#include "net/game/ProtoUtil.h"
#include "net/game/GameClient.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "session/player/SessionNetUtil.h"

namespace KyvGame {

using net::netMacros;

namespace {

constexpr int32_t kEliteDifficultNormal = static_cast<int32_t>(ResDef::LevelDifficultType::DifficultNormal);

// Looked up afresh on each call, since the activity may not be known yet. The result can be null,
// and callers must check it.
const net::CSChallengeActivityEntry* EliteActivity() {
    return ChallengeDataMgr::Instance().GetChallengeActCfgsBySysOpenID(EliteChallengeDataMgr::kFuncElite);
}

}  // namespace

// The star counters go back to -1, meaning not counted yet, because 0 is a real total.
// HoldsRoleData tests these same four fields, so a new per-role field belongs in both places.
void EliteChallengeDataMgr::OnRoleLogout() {
    EliteChallengeData.reset();
    LastBattleChapterID = 0;
    TotalStarCnt = -1;
    OldTotalStarCnt = -1;
}

void EliteChallengeDataMgr::NotifyEliteChallengeData(const net::CSNotifyEliteChallengeData* data) {
    if (data == nullptr) return;
    // The copy is completed before the old record is replaced, and the event comes last, so
    // listeners already read the new record.
    auto copy = std::make_unique<net::CSNotifyEliteChallengeData>();
    data->CopyTo(*copy);
    EliteChallengeData = std::move(copy);
    if (auto* ev = GameEvent::Get<IEliteChallengeUI>()) ev->OnEliteChallengeDataUpdate();
}

int32_t EliteChallengeDataMgr::GetCurCanChallengeNum() const {
    const net::CSChallengeActivityEntry* entry = EliteActivity();
    if (entry == nullptr) return 0;
    // With 3 free, 4 used and 2 bought, 1 is left. A negative result, such as 3 - 5 + 1, is
    // reported as 0.
    return std::max(0, entry->FreeChallengeNum - GetEliteChallengeBattleCount() + GetEliteChallengeBuyCount());
}

void EliteChallengeDataMgr::SetChallengeNum(Engine::Text* text) const {
    const net::CSChallengeActivityEntry* entry = EliteActivity();
    if (text == nullptr || entry == nullptr) return;
    // Free attempts left; this goes negative once bought attempts are being used up.
    const int32_t d = entry->FreeChallengeNum - GetEliteChallengeBattleCount();
    const int32_t bought = GetEliteChallengeBuyCount();
    if (d + bought < 1) {
        // Nothing left, so the line shows how many more can be bought. With 3 free, 4 used, 1
        // bought and a maximum of 5, d is -1 and the line shows 4, which is 5 minus the 1 already
        // bought.
        text->SetText(TextConfigMgr::Instance().GetText(kTextBuyLeft, std::max(0, d + entry->BuyMaxNum)));
    } else {
        text->SetText(TextConfigMgr::Instance().GetText(kTextAttemptsLeft, d + bought));
    }
}

// A missing config, chapter or player counts as locked, while a chapter without any nonzero
// condition counts as unlocked.
bool EliteChallengeDataMgr::CheckUnlockCondition(const ResDef::EliteChallengeConfig* config) const {
    if (config == nullptr) return false;
    const ResDef::ChapterConfig* chapter = LevelCfgMgr::Instance().GetChapterCfg(config->ChapterID);
    PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    if (chapter == nullptr || player == nullptr) return false;
    for (int32_t e : chapter->UnlockChapterCondition) {
        // Zero marks an unused condition slot and must not block the chapter.
        if (e == 0) continue;
        const int32_t type = LevelCfgMgr::Instance().GetChapterType(static_cast<uint32_t>(e));
        // Progress is read for the condition chapter's own type. Equality passes: for condition
        // 12, a cached value of 11 keeps the chapter locked and 12 satisfies it.
        if (player->GetCacheMaxNoPassChapterId(kEliteDifficultNormal, type) < e) return false;
    }
    return true;
}

int32_t EliteChallengeDataMgr::GetTotalStarCount() const {
    const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    if (player == nullptr) return 0;
    int32_t total = 0;
    for (const auto& config : EliteChallengeConfigMgr::Instance().GetEliteChallengeConfigList()) {
        // Stops at the first locked chapter, so the table order matters: chapters listed after it
        // add no stars.
        if (!CheckUnlockCondition(config.get())) break;
        total += player->GetChapterBattleStarCount(config->ChapterID, kEliteDifficultNormal);
    }
    return total;
}

// Moves the previous total into OldTotalStarCnt before recounting. Going from 10 to 12 leaves 10
// and 12, which HasTotalStarChange sees as a change; a further call with 12 leaves 12 and 12 and
// clears it, so read the change before calling again.
void EliteChallengeDataMgr::CheckTotalStarCount() {
    const int32_t old = TotalStarCnt;
    OldTotalStarCnt = old;
    const int32_t n = GetTotalStarCount();
    if (n != old) TotalStarCnt = n;
    // The first count after start or logout becomes its own baseline; otherwise going from -1 to
    // 12 would look like newly won stars.
    if (old == -1) OldTotalStarCnt = TotalStarCnt;
}

const net::CSECCumuStartAwardEntry* EliteChallengeDataMgr::FindAward(int32_t cumuStar) const {
    if (!EliteChallengeData) return nullptr;
    const auto& list = EliteChallengeData->AwardCumuStarList;
    // The count comes from the server, so it is limited to the list's real size, and a negative
    // one becomes 0.
    const size_t count = static_cast<size_t>(std::clamp<int32_t>(EliteChallengeData->AwardCumuStarCount, 0, static_cast<int32_t>(list.size())));
    for (size_t i = 0; i < count; ++i)
        if (list[i].CumuStar == cumuStar) return &list[i];
    return nullptr;
}

// Collects pointers and sorts those, so the table keeps its order and its rows stay owned by the
// config manager. The list is rebuilt on each call.
std::vector<const ResDef::EliteChallengeBootyCfg*> EliteChallengeDataMgr::SortedBootyList() {
    std::vector<const ResDef::EliteChallengeBootyCfg*> list;
    for (const auto& row : EliteChallengeConfigMgr::Instance().GetEliteChallengeBootyConfigList()) list.push_back(row.get());
    EliteChallengeConfigMgr::SortBootyList(list);
    return list;
}

// The walk goes by ascending threshold, whatever the table's order.
bool EliteChallengeDataMgr::CheckEliteChallengeRedPoint() const {
    // The hook is optional; when it is not set, the function counts as open.
    if (ConfigHooks::CheckFuncOpen && !ConfigHooks::CheckFuncOpen(kFuncElite, false)) return false;
    if (!EliteChallengeData) return false;
    for (const ResDef::EliteChallengeBootyCfg* cfg : SortedBootyList()) {
        // Ascending order allows the early exit, as later thresholds are at least as high. With
        // thresholds 10, 20 and 30 and 20 stars, the walk checks 10 and 20 for a claim and stops
        // at 30. An uncounted total of -1 stops it at any threshold from 0 up.
        if (cfg->CumuStar > TotalStarCnt) return false;
        const net::CSECCumuStartAwardEntry* award = FindAward(cfg->CumuStar);
        // An entry whose claim time is 0 is as unclaimed as one that is absent.
        if (award == nullptr || award->AwardTime == 0) return true;
    }
    return false;
}

// ---- requests

void EliteChallengeNetMgr::Init() {
    // Lets Init run repeatedly while the handler is registered only once.
    if (m_registered) return;
    m_registered = true;
    GameClient::Instance().RegCmdHandle(netMacros::CS_CMD_NOTIFY_ELITE_CHALLENGE_DATA,
                                        CSMsgDelegate::Method(this, &EliteChallengeNetMgr::NotifyEliteChallengeData));
}

void EliteChallengeNetMgr::NotifyEliteChallengeData(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSNotifyEliteChallengeData")) return;
    // A package without this body is ignored, and the earlier record stays in place.
    if (const auto* body = pkg->Body ? pkg->Body->NotifyEliteChallengeData() : nullptr) EliteChallengeDataMgr::Instance().NotifyEliteChallengeData(body);
}

void EliteChallengeNetMgr::AwardECCumuStarReq(int32_t cumuStar) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_AWARD_ELITE_CHALLENGE_CUMU_STAR_REQ);
    // If no package could be built, nothing is sent and no reply handler is set up.
    if (!pkg) return;
    pkg->Body->AwardECCumuStarReq()->CumuStar = cumuStar;
    ShopNet::Send(*pkg, netMacros::CS_CMD_AWARD_ELITE_CHALLENGE_CUMU_STAR_RES, this,
                  [this](CSMsgResult result, const net::CSPkg* res) { AwardECCumuStarRes(result, res); });
}

void EliteChallengeNetMgr::AwardECCumuStarRes(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSAwardECCumuStarRes")) return;
    const auto* body = pkg->Body ? pkg->Body->AwardECCumuStarRes() : nullptr;
    // A result that ShowResultTip reports on ends here, so no reward popup follows it.
    if (body == nullptr || ShowResultTip(body->Result)) return;
    // Only displays the rewards. The stored record is not marked as claimed here, so FindAward and
    // the red dot change when the next notification replaces it.
    ShopUi::ShowReward(body->BootyList);
}

}  // namespace KyvGame
