/*
 * Keeps the wheel state that the server pushes in six maps keyed by wheel kind, and sends the
 * player's two requests, to turn and to take a box. A pushed package passes the common error
 * check, then a Hand method of the store rebuilds its maps from the message and raises a config or
 * data update for the welfare UI. The queries read those maps and give null, zero or false for a
 * kind that was not pushed. Answers to requests only raise events or show rewards: turn counts and
 * taken boxes change with the pushes. Init has to register the push handlers before any of this
 * can run.
 */
#include "features/welfare/wheel/SuperWelfareWheelDataMgr.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/util/WukUtil.h"
#include "features/shop/ShopUtil.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/player/SessionNetUtil.h"

namespace KyvGame {

using net::netMacros;

namespace {

// The messages carry fixed arrays with a separate count, and the count comes from outside.
// Limiting it to the array's size keeps the loops inside: a count of 12 on an array of 10 gives
// 10, a count of 3 gives 3.
template <class N, class A>
size_t WheelBounded(N count, const A& array) {
    return std::min(static_cast<size_t>(count), array.size());
}

// Without a welfare UI interface the event is dropped, but the store already holds the new state,
// so a later query still finds it.
void RaiseConfigUpdate() {
    if (auto* e = GameEvent::Get<IWelfareUI>()) e->OnSuperWelfareWheelConfigUpdate();
}

void RaiseDataUpdate() {
    if (auto* e = GameEvent::Get<IWelfareUI>()) e->OnSuperWelfareWheelDataUpdate();
}

// A type's first entry gives its list as it comes; a later entry of the type adds the values not held yet.
template <class V, class A>
void Union(std::map<uint32_t, std::vector<V>>& lists, uint32_t type, const A& values, size_t n) {
    // The type gets its list even when the entry brings no values, and from then on further
    // entries count as later ones. With {0, 5} first and {5, 10} later, 5 is skipped and the list
    // ends as 0, 5, 10. Callers clear the map beforehand, so "first" means first within one push.
    auto [it, first] = lists.try_emplace(type);
    std::vector<V>& list = it->second;
    // The search runs over the growing list, so a value repeated inside a later entry is added
    // once. The caller has to limit n to the size of the array.
    for (size_t i = 0; i < n; ++i)
        if (first || std::find(list.begin(), list.end(), static_cast<V>(values[i])) == list.end()) list.push_back(static_cast<V>(values[i]));
}

// Looks up without inserting, which operator[] would do. The pointer leads into the map, so it is
// valid only until the next push or logout clears that map.
template <class M>
auto* WheelFind(const M& m, uint32_t key) {
    auto it = m.find(key);
    return it == m.end() ? nullptr : &it->second;
}

SuperWelfareWheelDataMgr& WheelData() { return SuperWelfareWheelDataMgr::Instance(); }

// The checked package's member; the common check has shown its tip otherwise.
template <class R>
const R* WheelBody(CSMsgResult result, const net::CSPkg* pkg, std::string_view typeName, R* (net::CSPkgBody::*member)() const) {
    // The order matters: the check runs first and reports the failure, and the package is opened
    // only when it found no error. A package without a body ends as null too, so callers need a
    // single test.
    if (WukUtil::CheckHaveError(result, pkg, typeName) || !pkg->Body) return nullptr;
    return (pkg->Body.get()->*member)();
}

// R is deduced from both member pointers, so pairing a body getter with a Hand method for another
// message does not compile. The type name is plain text and has no such guard.
template <class R>
void ToData(CSMsgResult result, const net::CSPkg* pkg, std::string_view typeName, R* (net::CSPkgBody::*member)() const,
            void (SuperWelfareWheelDataMgr::*apply)(const R&)) {
    if (const R* b = WheelBody(result, pkg, typeName, member)) (WheelData().*apply)(*b);
}

// The result of the check is dropped because nothing follows it; the call is made for the tip it
// shows on failure.
void CheckOnly(CSMsgResult result, const net::CSPkg* pkg, std::string_view typeName) { WukUtil::CheckHaveError(result, pkg, typeName); }

}  // namespace

// ---- data

void SuperWelfareWheelDataMgr::OnRoleLogout() {
    // Empties without raising an event. A map added to the class has to be cleared here and tested
    // in HoldsRoleData, or one role's data would stay for the next.
    m_TurnTableParamCfg.clear();
    m_TurnTableata.clear();
    m_turnTableCellListDic.clear();
    m_boxBootyCfgEntryListDic.clear();
    m_boxAwardData.clear();
    m_turnTableAwardData.clear();
}

bool SuperWelfareWheelDataMgr::HoldsRoleData() const {
    return !m_TurnTableParamCfg.empty() || !m_TurnTableata.empty() || !m_turnTableCellListDic.empty() ||
           !m_boxBootyCfgEntryListDic.empty() || !m_boxAwardData.empty() || !m_turnTableAwardData.empty();
}

void SuperWelfareWheelDataMgr::HandTurnTableParamCfg(const net::CSNotifyTurnTableParamCfg& msg) {
    // The push is the whole state, so a kind it leaves out must disappear and not keep its old
    // parameters.
    m_TurnTableParamCfg.clear();
    for (size_t i = 0; i < WheelBounded(msg.TurnTableTypeCnt, msg.TurnTableParamCfgList); ++i) {
        auto& slot = m_TurnTableParamCfg[msg.TurnTableParamCfgList[i].TurnTableType];
        // A type that occurs twice in the push meets its own earlier slot. The reset makes the
        // later entry replace it outright, so nothing of the first copy remains.
        slot.reset();
        msg.TurnTableParamCfgList[i].CopyTo(slot);
    }
    RaiseConfigUpdate();
}

void SuperWelfareWheelDataMgr::HandTurnTableCellList(const net::CSNotifyTurnTableCellCfg& msg) {
    m_turnTableCellListDic.clear();
    for (size_t i = 0; i < WheelBounded(msg.CellCnt, msg.TurnTableCellList); ++i) {
        // Each cell gets its own copy, since the store has to keep it after the message is gone.
        // Unlike the parameters, a kind has many cells, so they are appended in message order.
        std::unique_ptr<net::CSTurnTableCellEntry> copy;
        msg.TurnTableCellList[i].CopyTo(copy);
        // The key is read through the pointer before push_back takes it over; std::move by itself
        // moves nothing.
        m_turnTableCellListDic[copy->TurnTableType].push_back(std::move(copy));
    }
    RaiseConfigUpdate();
}

void SuperWelfareWheelDataMgr::HandTurnTableBoxList(const net::CSNotifyTurnTableBoxCfg& msg) {
    m_boxBootyCfgEntryListDic.clear();
    for (size_t i = 0; i < WheelBounded(msg.TurnTableBoxBootyCfgCnt, msg.TurnTableBoxBootyCfgList); ++i) {
        std::unique_ptr<net::CSTurnTableBoxBootyCfgEntry> copy;
        msg.TurnTableBoxBootyCfgList[i].CopyTo(copy);
        // Every box of a kind is kept, even where two need the same number of turns, because
        // entries are appended and not matched.
        m_boxBootyCfgEntryListDic[copy->TurnTableType].push_back(std::move(copy));
    }
    RaiseConfigUpdate();
}

void SuperWelfareWheelDataMgr::HandTurnTableData(const net::CSNotifyTurnTableTurnData& msg) {
    // Turn totals are replaced and never added up: a push with 8 after one with 3 leaves 8.
    m_TurnTableata.clear();
    for (size_t i = 0; i < WheelBounded(msg.TurnTableTypeCnt, msg.TurnTableList); ++i) {
        auto& slot = m_TurnTableata[msg.TurnTableList[i].TurnTableType];
        slot.reset();
        msg.TurnTableList[i].CopyTo(slot);
    }
    RaiseDataUpdate();
}

void SuperWelfareWheelDataMgr::HandTurnTableBoxAwardData(const net::CSNotifyTurnTableAwardData& msg) {
    // One message feeds both maps, so both are emptied together. A push with no entries thereby
    // clears the taken boxes and the hit cells.
    m_boxAwardData.clear();
    m_turnTableAwardData.clear();
    const size_t n = WheelBounded(msg.TurnTableTypeCnt, msg.TurnTableAwardList);
    for (size_t i = 0; i < n; ++i) {
        const net::CSTurnTableAwardEntry& e = msg.TurnTableAwardList[i];
        Union(m_boxAwardData, e.TurnTableType, e.AwardBoxList, WheelBounded(e.AwardBoxCnt, e.AwardBoxList));
    }
    for (size_t i = 0; i < n; ++i) {
        const net::CSTurnTableAwardEntry& e = msg.TurnTableAwardList[i];
        Union(m_turnTableAwardData, e.TurnTableType, e.HisHitCellIdList, WheelBounded(e.HisHitCellCnt, e.HisHitCellIdList));
    }
    // Raised once, after both maps are rebuilt, so a listener never sees new boxes beside old
    // hits.
    RaiseDataUpdate();
}

// The lookup gives the address of the owning pointer, hence the second step through get(). The
// store keeps ownership, and the next parameter push or a logout ends the object.
const net::CSTurnTableParamCfgEntry* SuperWelfareWheelDataMgr::GetCurTurnTableParamCfg(uint32_t type) const {
    auto* p = WheelFind(m_TurnTableParamCfg, type);
    return p ? p->get() : nullptr;
}

const net::CSTurnTableEntry* SuperWelfareWheelDataMgr::GetTurnTableData(uint32_t type) const {
    auto* p = WheelFind(m_TurnTableata, type);
    return p ? p->get() : nullptr;
}

// A list that is found is never empty, because a kind's list is created together with its first
// cell. Callers need to test only for null.
const SuperWelfareWheelDataMgr::CellList* SuperWelfareWheelDataMgr::GetCurTableCellList(uint32_t type) const {
    return WheelFind(m_turnTableCellListDic, type);
}

const SuperWelfareWheelDataMgr::BoxList* SuperWelfareWheelDataMgr::GetCurBoxBootyCfgList(uint32_t type) const {
    return WheelFind(m_boxBootyCfgEntryListDic, type);
}

uint32_t SuperWelfareWheelDataMgr::GetCurTableMaxCellCnt(uint32_t type) const {
    const CellList* cells = GetCurTableCellList(type);
    return cells ? static_cast<uint32_t>(cells->size()) : 0;
}

// Counts list entries, not distinct cells: a value repeated within the kind's first award entry is
// counted each time.
uint32_t SuperWelfareWheelDataMgr::GetCurTableHisHitCellCnt(uint32_t type) const {
    auto* hits = WheelFind(m_turnTableAwardData, type);
    return hits ? static_cast<uint32_t>(hits->size()) : 0;
}

// A box has no separate number here: the id is the count of turns it needs, as the red dot check
// passes it.
bool SuperWelfareWheelDataMgr::IsGotBoxReward(uint32_t type, uint32_t id) const {
    auto* taken = WheelFind(m_boxAwardData, type);
    return taken && std::find(taken->begin(), taken->end(), id) != taken->end();
}

bool SuperWelfareWheelDataMgr::IsGotTurnTableReward(uint32_t type, uint32_t index) const {
    auto* hits = WheelFind(m_turnTableAwardData, type);
    // The hit list holds signed ids, so the index is converted to compare like with like.
    return hits && std::find(hits->begin(), hits->end(), static_cast<int32_t>(index)) != hits->end();
}

bool SuperWelfareWheelDataMgr::CheckTurnTableDataRedPoint() const {
    using net::TurnTableType;
    for (uint32_t type : {WheelKind(TurnTableType::TURN_TABLE_TYPE_LUCKY), WheelKind(TurnTableType::TURN_TABLE_TYPE_DAREN),
                          WheelKind(TurnTableType::TURN_TABLE_TYPE_CHARGE)}) {
        const net::CSTurnTableEntry* data = GetTurnTableData(type);
        // Missing turn data counts as zero turns, so a box that needs 0 turns lights the dot
        // before the first turn.
        const uint32_t turns = data ? data->TotalTurnCnt : 0;
        const BoxList* boxes = GetCurBoxBootyCfgList(type);
        // A kind without boxes is passed over and must not end the search, since a later kind may
        // still have one to take.
        if (boxes == nullptr) continue;
        // Looks at every box, so their order does not matter. With boxes 0 and 5, five turns and
        // box 0 taken, the first is skipped and the second gives true, as 5 <= 5 and it is not
        // taken.
        for (const auto& box : *boxes)
            if (box->NeedTurnCnt <= turns && !IsGotBoxReward(type, box->NeedTurnCnt)) return true;
    }
    return false;
}

// ---- requests and pushes

void SuperWelfareWheelNetMgr::Init() {
    // The handlers are static, so the delegates need no object. Only pushes are registered here;
    // the two answers get their handler with each request.
    GameClient& c = GameClient::Instance();
    c.RegCmdHandle(netMacros::CS_CMD_NOTIFY_TURNTABLE_PARAM_CFG, CSMsgDelegate::Function(&SuperWelfareWheelNetMgr::NotifyTurnTableParamCfg));
    c.RegCmdHandle(netMacros::CS_CMD_NOTIFY_TURNTABLE_CELL_CFG, CSMsgDelegate::Function(&SuperWelfareWheelNetMgr::NotifyTurnTableCellCfg));
    c.RegCmdHandle(netMacros::CS_CMD_NOTIFY_TURNTABLE_BOX_CFG, CSMsgDelegate::Function(&SuperWelfareWheelNetMgr::NotifyTurnTableBoxCfg));
    c.RegCmdHandle(netMacros::CS_CMD_NOTIFY_TURNTABLE_TURN_DATA, CSMsgDelegate::Function(&SuperWelfareWheelNetMgr::NotifyTurnTableTurnData));
    c.RegCmdHandle(netMacros::CS_CMD_NOTIFY_TURNTABLE_AWARD_DATA, CSMsgDelegate::Function(&SuperWelfareWheelNetMgr::NotifyTurnTableAwardData));
    c.RegCmdHandle(netMacros::CS_CMD_NOTIFY_CHARGE_TURNTABLE_CFG,
                   CSMsgDelegate::Function(&SuperWelfareWheelNetMgr::GetNotifyChargeTurnTableCfg));
    c.RegCmdHandle(netMacros::CS_CMD_NOTIFY_TURNTABLE_BUY_DIAMOND, CSMsgDelegate::Function(&SuperWelfareWheelNetMgr::NotifyTurnTableBuyDiamond));
}

void SuperWelfareWheelNetMgr::NotifyTurnTableParamCfg(CSMsgResult result, const net::CSPkg* pkg) {
    ToData(result, pkg, "CSNotifyTurnTableParamCfg", &net::CSPkgBody::NotifyTurnTableParamCfg, &SuperWelfareWheelDataMgr::HandTurnTableParamCfg);
}

void SuperWelfareWheelNetMgr::NotifyTurnTableCellCfg(CSMsgResult result, const net::CSPkg* pkg) {
    ToData(result, pkg, "CSNotifyTurnTableCellCfg", &net::CSPkgBody::NotifyTurnTableCellCfg, &SuperWelfareWheelDataMgr::HandTurnTableCellList);
}

void SuperWelfareWheelNetMgr::NotifyTurnTableBoxCfg(CSMsgResult result, const net::CSPkg* pkg) {
    ToData(result, pkg, "CSNotifyTurnTableBoxCfg", &net::CSPkgBody::NotifyTurnTableBoxCfg, &SuperWelfareWheelDataMgr::HandTurnTableBoxList);
}

void SuperWelfareWheelNetMgr::NotifyTurnTableTurnData(CSMsgResult result, const net::CSPkg* pkg) {
    ToData(result, pkg, "CSNotifyTurnTableTurnData", &net::CSPkgBody::NotifyTurnTableTurnData, &SuperWelfareWheelDataMgr::HandTurnTableData);
}

void SuperWelfareWheelNetMgr::NotifyTurnTableAwardData(CSMsgResult result, const net::CSPkg* pkg) {
    ToData(result, pkg, "CSNotifyTurnTableAwardData", &net::CSPkgBody::NotifyTurnTableAwardData,
           &SuperWelfareWheelDataMgr::HandTurnTableBoxAwardData);
}

// The charge wheel's two pushes are checked and not read.
void SuperWelfareWheelNetMgr::GetNotifyChargeTurnTableCfg(CSMsgResult result, const net::CSPkg* pkg) {
    CheckOnly(result, pkg, "CSGetNotifyChargeTurnTableCfg");
}

void SuperWelfareWheelNetMgr::NotifyTurnTableBuyDiamond(CSMsgResult result, const net::CSPkg* pkg) {
    CheckOnly(result, pkg, "CSNotifyTurnTableBuyDiamond");
}

void SuperWelfareWheelNetMgr::SendTurntableTurnReq(uint32_t type, uint32_t turnCount) {
    auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_TURNTABLE_TURN_REQ);
    // When no package can be built the request is dropped silently: nothing is sent, so no answer
    // event will follow.
    if (!pkg) return;
    pkg->Body->TurntableTurnReq()->TurnTableType = type;
    pkg->Body->TurntableTurnReq()->TurnCnt = turnCount;
    GameClient::Instance().SendCSMsg(*pkg, netMacros::CS_CMD_TURNTABLE_TURN_RES, CSMsgDelegate::Function(&SuperWelfareWheelNetMgr::HandTurntableTurnRes), true);
}

// The stores change only with the next pushes.
void SuperWelfareWheelNetMgr::HandTurntableTurnRes(CSMsgResult result, const net::CSPkg* pkg) {
    const net::CSTurntableTurnRes* b = WheelBody(result, pkg, "CSTurntableTurnRes", &net::CSPkgBody::TurntableTurnRes);
    if (b == nullptr) return;
    // Raised before the result is looked at, so the page hears of a refused turn as well. A
    // package that fails the check returned earlier and raises nothing.
    if (auto* e = GameEvent::Get<IWelfareUI>()) e->OnTurnTableTurnRes();
    if (ShowResultTip(b->Result)) return;
    // The event hands out a shared copy, so a listener can hold on to the result after the package
    // is gone, for instance while the wheel is still spinning.
    auto copy = std::make_shared<net::CSTurntableTurnRes>();
    b->CopyTo(*copy);
    if (auto* e = GameEvent::Get<IWelfareUI>()) e->SuperWelfareWheelTurntableTurnSucc(copy);
}

void SuperWelfareWheelNetMgr::SendTableBoxAwardReq(uint32_t type, uint32_t NeedTurnCnt) {
    auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_GET_TURNTABLE_BOX_AWARD_REQ);
    if (!pkg) return;
    pkg->Body->GetTurnTableBoxAwardReq()->TurnTableType = type;
    // The needed turn count names the box within its kind, the same value IsGotBoxReward takes as
    // its id.
    pkg->Body->GetTurnTableBoxAwardReq()->NeedTurnCnt = NeedTurnCnt;
    GameClient::Instance().SendCSMsg(*pkg, netMacros::CS_CMD_GET_TURNTABLE_BOX_AWARD_RES,
                                     CSMsgDelegate::Function(&SuperWelfareWheelNetMgr::HandTableBoxAwardRes), true);
}

void SuperWelfareWheelNetMgr::HandTableBoxAwardRes(CSMsgResult result, const net::CSPkg* pkg) {
    const net::CSGetTurnTableBoxAwardRes* b = WheelBody(result, pkg, "CSGetTurnTableBoxAwardRes", &net::CSPkgBody::GetTurnTableBoxAwardRes);
    if (b == nullptr || ShowResultTip(b->Result)) return;
    // Only shows the reward. The box counts as taken, and its red dot goes out, when the next
    // award push lists it.
    ShopUi::ShowReward(b->BootyAwardList);
}

}  // namespace KyvGame
