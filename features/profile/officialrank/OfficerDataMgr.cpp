/*
 * Keeps the player's official rank and the progress of its tasks, and works out from them what can
 * be claimed and whether promotion is possible. Config rows describe ranks and tasks: a rank's
 * TaskID picks its group of task rows, and TaskID with TaskSubID names one task in config and
 * progress alike. Server pushes come in through OfficerNetMgr, which needs Init first, and
 * UpdateGuanZhiData stores them and raises the change event. The claim and promotion answers only
 * show results and refresh the heroes; rank and progress change through the push.
 */
#include "features/profile/officialrank/OfficerDataMgr.h"

#include <algorithm>

#include "config/ResBinUtil.h"
#include "config/mgr/ConfigMgrUtil.h"
#include "core/app/DLogger.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/services/UIUtil.h"
#include "core/util/WukUtil.h"
#include "engine/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "features/profile/officialrank/OfficerUI.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "session/player/SessionNetUtil.h"
#include "ui/common/UICommonCfg.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

using net::netMacros;
using ResDef::GuanZhiConfig;
using ResDef::GuanZhiTaskConfig;

OfficerConfigMgr::OfficerConfigMgr() {
    m_guanZhiConfigDic.Init([](const GuanZhiConfig& r) { return r.GuanZhiID; });
    // The task rows are indexed twice: here by both ids, to find a single task, and below by
    // TaskID alone, to get a rank's whole group.
    m_guanZhiTaskConfigDic.Init(
        [](const GuanZhiTaskConfig& r) { return ResBinUtil::Make64Key(r.TaskID, r.TaskSubID); });
    m_guanZhiTaskConfigDicList.Init([](const GuanZhiTaskConfig& r) { return r.TaskID; });
}

const GuanZhiConfig* OfficerConfigMgr::GetGuanZhiConfig(uint32_t guanZhiId) {
    return ConfigMgrUtil::Get(m_guanZhiConfigDic, guanZhiId);
}

std::vector<const GuanZhiConfig*> OfficerConfigMgr::GetGuanZhiConfigList() {
    return ConfigMgrUtil::Pointers(m_guanZhiConfigDic.RawList());
}

const GuanZhiTaskConfig* OfficerConfigMgr::GetGuanZhiTaskConfig(uint32_t taskId, uint32_t taskSubId) {
    return ConfigMgrUtil::Get(m_guanZhiTaskConfigDic, ResBinUtil::Make64Key(taskId, taskSubId));
}

std::optional<std::vector<const GuanZhiTaskConfig*>> OfficerConfigMgr::GetGuanZhiTaskConfigList(uint32_t taskId) {
    const auto* rows = ConfigMgrUtil::FindList(m_guanZhiTaskConfigDicList, taskId);
    // An unknown group and an empty one both come back as no value, so a caller has a single case
    // to test.
    if (rows == nullptr || rows->empty()) return std::nullopt;
    return ConfigMgrUtil::Pointers(*rows);
}

std::vector<const GuanZhiTaskConfig*> OfficerConfigMgr::GetCurGuanZhiTaskConfigList() {
    // The group follows the live current rank, so the result changes with it. A missing group
    // becomes an empty vector that callers can loop over unchecked.
    return GetGuanZhiTaskConfigList(OfficerDataMgr::Instance().CurGuanZhiTaskID())
        .value_or(std::vector<const GuanZhiTaskConfig*>{});
}

// Pairs the attributes of two ranks, with the old value in Value and the new one in NextValue, in
// the order of curAttrArray. If the last rank has kind 3 at 10 and the current one has kind 3 at
// 15 and kind 5 at 2, the rows are 3: 10 to 15 and 5: 0 to 2. A kind found only in the last rank
// gives no row.
std::vector<CommonAttrInfo> OfficerConfigMgr::GetMergeAttrList(std::span<const ResDef::ResAttrImpactData> lastAttrArray,
                                                               std::span<const ResDef::ResAttrImpactData> curAttrArray,
                                                               bool isShowAutoFighting) {
    // Applied to both arrays alike; kinds of 0 or below are dropped, and the auto-fight kind too
    // unless it is asked for.
    auto skip = [isShowAutoFighting](const ResDef::ResAttrImpactData& a) {
        return a.DataType <= 0 || (!isShowAutoFighting && a.DataType == kAttrAutoFight);
    };
    std::map<int32_t, float> last;
    for (const auto& a : lastAttrArray) {
        if (skip(a)) continue;
        // A kind listed twice: the first entry holds.
        if (!last.emplace(a.DataType, a.Value).second)
            DLogger::Error("official rank lists attribute {0} twice", a.DataType);
    }
    std::vector<CommonAttrInfo> out;
    for (const auto& a : curAttrArray) {
        if (skip(a)) continue;
        // The first entry holds here as well, so a kind gives at most one row.
        if (std::any_of(out.begin(), out.end(), [&](const CommonAttrInfo& r) { return r.DataType == a.DataType; })) {
            DLogger::Error("official rank lists attribute {0} twice", a.DataType);
            continue;
        }
        CommonAttrInfo row;
        row.DataType = a.DataType;
        row.AddType = a.AddType;
        row.NextValue = a.Value;
        auto it = last.find(a.DataType);
        row.Value = it == last.end() ? 0.0f : it->second;
        out.push_back(std::move(row));
    }
    return out;
}

namespace {

// Rank attributes feed the heroes' values, so a new rank needs a recalculation. Without player
// data there is nothing to update.
void OfficerRecomputeHeroes() {
    if (PlayerData* player = DataCenterSys::Instance().CurPlayerData()) player->UpdateHeroData(nullptr);
}

}  // namespace

// The rank ids go too: a next role whose first push carries rank 0 must not keep this role's rank.
void OfficerDataMgr::OnRoleLogout() {
    m_taskEntryDic.clear();
    CurGuanZhiID = 0;
    LastGuanZhiID = 0;
}

void OfficerDataMgr::UpdateGuanZhiData(const net::CSGuanZhiData& guanZhiData) {
    // Rank 0 in a push leaves the stored rank alone, and the same rank again is no change, so
    // LastGuanZhiID keeps the rank before the last real step. With last 2 and current 3, a push of
    // 3 alters neither, while a push of 4 gives last 3 and current 4.
    if (guanZhiData.CurGuanZhiID != 0 && guanZhiData.CurGuanZhiID != CurGuanZhiID) {
        LastGuanZhiID = CurGuanZhiID;
        CurGuanZhiID = guanZhiData.CurGuanZhiID;
        // Comes after both ids are set, because CurRankAttrs reads CurGuanZhiID.
        OfficerRecomputeHeroes();
    }
    // A total push replaces the stored tasks, so those it does not list disappear. Any other push
    // is merged in by key.
    if (guanZhiData.IsTotal == 1) m_taskEntryDic.clear();
    // A negative count is raised to 0 before the cast, which would otherwise make it huge, and the
    // array's size caps it. A TaskCnt of -1 reads nothing; 50 with an array of 30 reads 30.
    const size_t n =
        std::min<size_t>(static_cast<size_t>(std::max(guanZhiData.TaskCnt, 0)), guanZhiData.TaskList.size());
    for (size_t i = 0; i < n; ++i) {
        const net::CSGuanZhiTaskEntry& e = guanZhiData.TaskList[i];
        // Creates the entry when the key is new and overwrites it otherwise. The copy lets the
        // data outlive the package.
        e.CopyTo(m_taskEntryDic[ResBinUtil::Make64Key(e.TaskID, e.TaskSubID)]);
    }
    // Raised last, so listeners read the finished state, and for each push, even one that changed
    // nothing.
    if (auto* e = GameEvent::Get<ICommUI>()) e->OnOfficerDataChange();
}

// The pointer leads into the stored map, so it must not be kept past a total push or a logout,
// which both clear it.
const net::CSGuanZhiTaskEntry* OfficerDataMgr::GetTaskData(uint32_t taskId, uint32_t taskSubId) const {
    auto it = m_taskEntryDic.find(ResBinUtil::Make64Key(taskId, taskSubId));
    return it == m_taskEntryDic.end() ? nullptr : &it->second;
}

std::optional<std::vector<const net::CSGuanZhiTaskEntry*>> OfficerDataMgr::GetCurTaskingEntryList() const {
    // No value means the current rank has no config row. An empty list means it has one, but the
    // server has sent none of its tasks.
    if (OfficerConfigMgr::Instance().GetGuanZhiConfig(CurGuanZhiID) == nullptr) return std::nullopt;
    std::vector<const net::CSGuanZhiTaskEntry*> out;
    for (const GuanZhiTaskConfig* row : OfficerConfigMgr::Instance().GetCurGuanZhiTaskConfigList())
        if (const net::CSGuanZhiTaskEntry* e = GetTaskData(row->TaskID, row->TaskSubID)) out.push_back(e);
    return out;
}

// A reward can be claimed when the task is complete, not yet drawn and in the current rank's
// group: 5 of 5 undrawn qualifies, 4 of 5 does not. A finished task of an earlier rank is turned
// away by the group check.
bool OfficerDataMgr::CanGet(const net::CSGuanZhiTaskEntry* taskEntry) const {
    return taskEntry != nullptr && taskEntry->HaveDrawn == 0 && taskEntry->Progress >= taskEntry->MaxProgress &&
           taskEntry->TaskID == CurGuanZhiTaskID();
}

bool OfficerDataMgr::IsNeedGoto(const net::CSGuanZhiTaskEntry* taskEntry, uint32_t guanZhiId) const {
    // A task the server has not sent counts as unfinished, so it still needs going to if it
    // belongs to the current rank.
    if (taskEntry == nullptr) return guanZhiId == CurGuanZhiID;
    return guanZhiId == CurGuanZhiID && taskEntry->Progress < taskEntry->MaxProgress;
}

bool OfficerDataMgr::CanGuanZhiUp(const GuanZhiConfig* guanZhiConfig,
                                  const std::vector<const GuanZhiTaskConfig*>* taskConfigList) const {
    // An empty list is refused here because the loop below would otherwise pass without having
    // checked a task.
    if (guanZhiConfig == nullptr || taskConfigList == nullptr || taskConfigList->empty()) return false;
    // A next id of 0 marks the last rank, and only the row of the rank held now can lead to a
    // promotion.
    if (guanZhiConfig->NextGuanZhiID == 0 || guanZhiConfig->GuanZhiID != CurGuanZhiID) return false;
    for (const GuanZhiTaskConfig* row : *taskConfigList) {
        const net::CSGuanZhiTaskEntry* e = row ? GetTaskData(row->TaskID, row->TaskSubID) : nullptr;
        // Finishing a task is not enough: its reward must have been drawn. A null row or a task
        // not yet sent blocks the promotion as well.
        if (e == nullptr || e->HaveDrawn == 0) return false;
    }
    if (const PlayerData* player = DataCenterSys::Instance().CurPlayerData())
        if (player->GetItemCountByItemId(static_cast<uint32_t>(guanZhiConfig->CostItemID)) < guanZhiConfig->CostItemCnt)
            return false;
    return true;
}

bool OfficerDataMgr::HaveCurOfficerRedNote() const {
    const auto rows = OfficerConfigMgr::Instance().GetGuanZhiTaskConfigList(CurGuanZhiTaskID());
    if (!rows) return false;
    // One claimable reward is enough for the note. Promotion is asked about only when there is
    // none.
    for (const GuanZhiTaskConfig* row : *rows)
        if (CanGet(GetTaskData(row->TaskID, row->TaskSubID))) return true;
    // Passes the address of the vector inside the optional, which was checked above and lives
    // until the return.
    return CanGuanZhiUp(OfficerConfigMgr::Instance().GetGuanZhiConfig(CurGuanZhiID), &*rows);
}

bool OfficerDataMgr::IsEnd() const {
    if (NextGuanZhiID() != 0) return false;
    for (const GuanZhiTaskConfig* row : OfficerConfigMgr::Instance().GetCurGuanZhiTaskConfigList()) {
        const net::CSGuanZhiTaskEntry* e = GetTaskData(row->TaskID, row->TaskSubID);
        // Only tasks the server has sent can hold the end back; CanGuanZhiUp differs, since there
        // a missing entry blocks.
        if (e != nullptr && e->HaveDrawn == 0) return false;
    }
    return true;
}

uint32_t OfficerDataMgr::CurGuanZhiTaskID() const {
    const GuanZhiConfig* row = OfficerConfigMgr::Instance().GetGuanZhiConfig(CurGuanZhiID);
    return row ? row->TaskID : 0;
}

uint32_t OfficerDataMgr::NextGuanZhiID() const {
    const GuanZhiConfig* row = OfficerConfigMgr::Instance().GetGuanZhiConfig(CurGuanZhiID);
    return row ? row->NextGuanZhiID : 0;
}

uint32_t OfficerDataMgr::NextGuanZhiTaskID() const {
    const uint32_t next = NextGuanZhiID();
    // An id of 0 means there is no further rank, so it is not looked up.
    const GuanZhiConfig* row = next != 0 ? OfficerConfigMgr::Instance().GetGuanZhiConfig(next) : nullptr;
    return row ? row->TaskID : 0;
}

// The pointers lead into the config rows themselves, so they last only as long as the loaded
// tables.
std::vector<const ResDef::ResAttrImpactData*> OfficerDataMgr::CurRankAttrs() const {
    std::vector<const ResDef::ResAttrImpactData*> out;
    if (CurGuanZhiID == 0) return out;
    // The AutoFight attribute reaches the heroes whatever the rank shows.
    if (const GuanZhiConfig* row = OfficerConfigMgr::Instance().GetGuanZhiConfig(CurGuanZhiID))
        for (const auto& a : row->AttrList)
            if (a.DataType > 0) out.push_back(&a);
    return out;
}

namespace {

void OfficerShowReward(const net::CSBootyAwardList& awards) {
    // The event carries a shared pointer that may outlive the response package, so the awards are
    // copied out of it.
    auto copy = std::make_shared<net::CSBootyAwardList>();
    awards.CopyTo(*copy);
    if (auto* e = GameEvent::Get<ICommUI>()) e->ShowGetRewardUI(copy, false, true, true);
}

void GetTaskBootyRes(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSGuanZhiGetTaskBootyRes") || !pkg->Body) return;
    const auto* r = pkg->Body->GuanZhiGetTaskBootyRes();
    // The exchange itself was checked above; this is the server's own verdict. A refusal shows its
    // tip and no reward.
    if (r == nullptr || ShowResultTip(r->Result)) return;
    // The stored HaveDrawn is not changed here, so CanGet goes on answering as before until a push
    // brings the new entry.
    OfficerShowReward(r->BootyAwardList);
}

void GuanZhiUpRes(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSGuanZhiUpRes") || !pkg->Body) return;
    const auto* r = pkg->Body->GuanZhiUpRes();
    if (r == nullptr || ShowResultTip(r->Result)) return;
    if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<OfficerUpUI>();
    OfficerShowReward(r->BootyAwardList);
    // Works with the rank stored at this moment. A push that changes the rank recalculates too, so
    // the heroes end up right whether the answer or the push comes first.
    OfficerRecomputeHeroes();
}

}  // namespace

void OfficerNetMgr::Init() {
    // Later calls do nothing, so the handler, which holds a pointer to this object, is registered
    // once.
    if (m_registered) return;
    m_registered = true;
    GameClient::Instance().RegCmdHandle(netMacros::CS_CMD_GUANZHI_DATA_NOTIFY,
                                        CSMsgDelegate::Method(this, &OfficerNetMgr::OnNotifyGuanZhiData));
}

void OfficerNetMgr::OnNotifyGuanZhiData(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSGuanZhiData") || !pkg->Body) return;
    if (const auto* d = pkg->Body->GuanZhiData()) OfficerDataMgr::Instance().UpdateGuanZhiData(*d);
}

// Does not ask CanGet, so a caller should offer only claimable tasks; the server's Result decides
// in the end.
void OfficerNetMgr::GetTaskBootyReq(uint32_t taskID, uint32_t taskSubID) {
    auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_GUANZHI_GET_TASK_BOOTY_REQ);
    if (!pkg || !pkg->Body) return;
    auto* req = pkg->Body->GuanZhiGetTaskBootyReq();
    req->TaskID = taskID;
    req->TaskSubID = taskSubID;
    // The answer goes to a free function, so no pointer to this object waits with the request.
    GameClient::Instance().SendCSMsg(*pkg, netMacros::CS_CMD_GUANZHI_GET_TASK_BOOTY_RES,
                                     CSMsgDelegate::Function(GetTaskBootyRes), true);
}

void OfficerNetMgr::GuanZhiUpReq() {
    auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_GUANZHI_UP_REQ);
    if (!pkg || !pkg->Body) return;
    // The request names no rank; only the reserve field is filled.
    pkg->Body->GuanZhiUpReq()->reserve = 0;
    GameClient::Instance().SendCSMsg(*pkg, netMacros::CS_CMD_GUANZHI_UP_RES, CSMsgDelegate::Function(GuanZhiUpRes),
                                     true);
}

void OfficerSys::SetGradient(Engine::Text* text, std::string_view up, std::string_view down, std::string_view outline) {
    if (text == nullptr) return;
    const Engine::Color white{1, 1, 1, 1};
    WukGame::DUIUitl::SetGradientColor(text->transform(), UICommonCfg::ParseColor(up), UICommonCfg::ParseColor(down),
                                       white, white, false, 0, 0);
    // The outline is optional: a text without a scene object or an Outline component keeps just
    // the gradient set above.
    if (auto* o = text->sceneObject() ? text->sceneObject()->GetComponent<Engine::Outline>() : nullptr)
        o->SetEffectColor(UICommonCfg::ParseColor(outline));
}

// All three colours come from the rank's config row, so a new rank needs no change here.
void OfficerSys::SetTextColor(const GuanZhiConfig& guanZhiConfig, Engine::Text* text) {
    SetGradient(text, guanZhiConfig.GuanZhiGradientUpColor, guanZhiConfig.GuanZhiGradientDownColor,
                guanZhiConfig.GuanZhiOutlineColor);
}

}  // namespace KyvGame
