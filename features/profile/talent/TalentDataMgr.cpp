/*
 * Keeps the role's learned talents as the server last pushed them and works out from them what can
 * be learned next, the summed bonuses and the red dot. A push is copied into TalentDataMgr, which
 * then tells the talent page, has the heroes recomputed and refreshes the dot. Unlock requests go
 * out through TalentNetMgr, whose answers only show a tip and inform the page; the learned lists
 * change with the push. TalentConfigMgr supplies the table rows, whose order and NextTalentID
 * links form the two paths. Both id lists are read as being in learning order, with the last id
 * the latest.
 */
#include "features/profile/talent/TalentDataMgr.h"

#include <algorithm>

#include "config/mgr/ConfigHooks.h"
#include "config/mgr/ConfigMgrUtil.h"
#include "config/mgr/ItemConfigMgr.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/RedNoteMgr.h"
#include "core/util/WukUtil.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "protocol/schema/Constants.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/catalogue.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/ActorHelper.h"
#include "session/player/PlayerData.h"
#include "session/player/SessionNetUtil.h"

namespace KyvGame {

using net::netMacros;
using ResDef::NormalTalentConfig;
using ResDef::SpecialTalentConfig;

// Both tables must be initialised before the loop, which reads the special rows. The milestone map
// holds plain pointers into m_specialTalentDic, so it is valid only as long as those rows stay in
// place.
TalentConfigMgr::TalentConfigMgr() {
    m_normalCfgDic.Init([](const NormalTalentConfig& r) { return r.TalentID; });
    m_specialTalentDic.Init([](const SpecialTalentConfig& r) { return r.SPTalentID; });
    // A later special row of the same milestone replaces an earlier one.
    for (const auto& row : m_specialTalentDic.RawList()) m_normalTalentLv2SpecialTalentDic[row->TalentLv] = row.get();
}

int32_t TalentConfigMgr::GetNormalTalentCnt() {
    return static_cast<int32_t>(m_normalCfgDic.RawList().size());
}

// Index counts rows in table order from 0, and an index outside the table gives null. Row 0
// matters beyond display: the unlock checks treat it as the start of the path.
const NormalTalentConfig* TalentConfigMgr::GetNormalTalentConfigByIndex(int32_t index) {
    const auto& rows = m_normalCfgDic.RawList();
    return index >= 0 && static_cast<size_t>(index) < rows.size() ? rows[static_cast<size_t>(index)].get() : nullptr;
}

const SpecialTalentConfig* TalentConfigMgr::GetSpecialTalentConfigByIndex(int32_t index) {
    const auto& rows = m_specialTalentDic.RawList();
    return index >= 0 && static_cast<size_t>(index) < rows.size() ? rows[static_cast<size_t>(index)].get() : nullptr;
}

const NormalTalentConfig* TalentConfigMgr::GetNormalTalentConfigByID(uint32_t id) {
    return ConfigMgrUtil::Get(m_normalCfgDic, id);
}

const SpecialTalentConfig* TalentConfigMgr::GetSpTalentConfigByID(uint32_t id) {
    return ConfigMgrUtil::Get(m_specialTalentDic, id);
}

// config is written on a miss too, so a caller's earlier value is replaced by null.
bool TalentConfigMgr::TryGetSpecialTalentConfigByID(uint32_t id, const SpecialTalentConfig*& config) {
    config = GetSpTalentConfigByID(id);
    return config != nullptr;
}

bool TalentConfigMgr::TryGetSpecialTalentConfigByCorNormalTalentLv(uint32_t normalTalentLv,
                                                                   const SpecialTalentConfig*& config) {
    auto it = m_normalTalentLv2SpecialTalentDic.find(normalTalentLv);
    config = it == m_normalTalentLv2SpecialTalentDic.end() ? nullptr : it->second;
    return config != nullptr;
}

// Scans in table order, so the first row wins if two share a level. 0 means that no row has this
// level.
uint32_t TalentConfigMgr::GetNormalTalentIdByNormalTalentLv(uint32_t normalTalentLv) {
    for (const auto& row : m_normalCfgDic.RawList())
        if (row->TalentLv == normalTalentLv) return row->TalentID;
    return 0;
}

namespace {

// Copies only the filled part of a message's list. The count comes from the server and is clamped
// at both ends: -1 gives no ids, and 12 with a list of 10 slots gives 10.
std::vector<uint32_t> ValidIds(int32_t count, const auto& list) {
    const size_t n = std::min<size_t>(static_cast<size_t>(std::max(count, 0)), list.size());
    std::vector<uint32_t> out;
    out.reserve(n);
    for (size_t i = 0; i < n; ++i) out.push_back(static_cast<uint32_t>(list[i]));
    return out;
}

}  // namespace

// With m_data gone, the getters below answer with zero or an empty list until the next push.
void TalentDataMgr::OnRoleLogout() {
    m_data.reset();
}

void TalentDataMgr::UpdateNotifyTalentData(const net::CSNotifyTalentData& data) {
    if (!m_data) m_data = std::make_unique<net::CSNotifyTalentData>();
    // The push overwrites the stored message instead of adding to it, and it must be stored before
    // the steps below, which lead to code that reads it.
    data.CopyTo(*m_data);
    // The page hears the new data before the heroes are recomputed.
    if (auto* e = GameEvent::Get<ITalentPage>()) e->OnTalentDataUpdate();
    if (PlayerData* player = DataCenterSys::Instance().CurPlayerData()) player->UpdateHeroData(nullptr);
    RefreshTalentRedNode();
}

std::vector<uint32_t> TalentDataMgr::NormalIds() const {
    return m_data ? ValidIds(m_data->NormalCount, m_data->NormalList) : std::vector<uint32_t>{};
}

std::vector<uint32_t> TalentDataMgr::SpecialIds() const {
    return m_data ? ValidIds(m_data->SpecialCount, m_data->SpecialList) : std::vector<uint32_t>{};
}

// Counts the clamped ids, so the result can be lower than the NormalCount the server sent.
int32_t TalentDataMgr::GetNormalActiveCount() const {
    return static_cast<int32_t>(NormalIds().size());
}

int32_t TalentDataMgr::GetSpecialActiveCount() const {
    return static_cast<int32_t>(SpecialIds().size());
}

int32_t TalentDataMgr::GetTalentPoint() const {
    return m_data ? m_data->TalentPoint : 0;
}

int32_t TalentDataMgr::GetTalentFightVal() const {
    return m_data ? m_data->AddFightValue : 0;
}

uint32_t TalentDataMgr::GetLastestActiveNormalTalentID() const {
    const auto ids = NormalIds();
    return ids.empty() ? 0 : ids.back();
}

// Gives the normal talent level at which the latest special talent sits, or 0 when none is learned
// or its id has no table row.
uint32_t TalentDataMgr::GetLatestActiveSpecialTalentCorNormalTalentLv() const {
    const auto ids = SpecialIds();
    if (ids.empty()) return 0;
    const SpecialTalentConfig* row = TalentConfigMgr::Instance().GetSpTalentConfigByID(ids.back());
    return row ? row->TalentLv : 0;
}

// Position in the learned list, not in the table. A talent that is not learned also gives 0, the
// same as the first learned one, so ask IsNormalTalentAcivie when the difference matters.
int32_t TalentDataMgr::GetNormalTalentIndexByNormalTalentLv(uint32_t normalTalentLv) const {
    const uint32_t id = TalentConfigMgr::Instance().GetNormalTalentIdByNormalTalentLv(normalTalentLv);
    const auto ids = NormalIds();
    auto it = std::find(ids.begin(), ids.end(), id);
    return it == ids.end() ? 0 : static_cast<int32_t>(it - ids.begin());
}

bool TalentDataMgr::IsNormalTalentAcivie(uint32_t id) const {
    const auto ids = NormalIds();
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

bool TalentDataMgr::IsSpecialTalentActive(uint32_t id) const {
    const auto ids = SpecialIds();
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Only one normal talent can be next. With none learned it is the table's first row; afterwards it
// is the one the latest row links to, so if 101 links to 102, only 102 passes. A latest id without
// a row blocks the path.
bool TalentDataMgr::CanShowUnlockNormalTalentInfo(uint32_t id) const {
    if (m_data && m_data->NormalCount > 0) {
        const NormalTalentConfig* latest =
            TalentConfigMgr::Instance().GetNormalTalentConfigByID(GetLastestActiveNormalTalentID());
        return latest != nullptr && latest->NextTalentID == id;
    }
    const NormalTalentConfig* first = TalentConfigMgr::Instance().GetNormalTalentConfigByIndex(0);
    return first != nullptr && first->TalentID == id;
}

// Needs two things: the talent is next on the special path, and the normal talent of its milestone
// level is learned. If 202 follows 201 and sits at the level of 103, it passes once 201 and 103
// are both learned.
bool TalentDataMgr::CanShowUnlockSpecialTalentInfo(const SpecialTalentConfig& config) const {
    uint32_t next = 0;
    if (m_data && m_data->SpecialCount > 0) {
        const auto ids = SpecialIds();
        const SpecialTalentConfig* latest =
            ids.empty() ? nullptr : TalentConfigMgr::Instance().GetSpTalentConfigByID(ids.back());
        // An unknown latest id stops here; falling back to the first row would offer a talent
        // again that may already be learned.
        if (latest == nullptr) return false;
        next = latest->NextTalentID;
    } else {
        const SpecialTalentConfig* first = TalentConfigMgr::Instance().GetSpecialTalentConfigByIndex(0);
        if (first == nullptr) return false;
        next = first->SPTalentID;
    }
    return next == config.SPTalentID &&
           IsNormalTalentAcivie(TalentConfigMgr::Instance().GetNormalTalentIdByNormalTalentLv(config.TalentLv));
}

// Level comes before gold, so a role short of both sees only the level tip. The limit is
// inclusive: level 5 passes a limit of 5. Without a current role the level test is skipped and the
// gold check decides.
bool TalentDataMgr::IsUnlockNormalTalentMaterialEnough(uint32_t id, bool showTips) const {
    const NormalTalentConfig* row = TalentConfigMgr::Instance().GetNormalTalentConfigByID(id);
    if (row == nullptr) return false;
    if (const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
        player && player->Level() < row->LevelLimt) {
        if (showTips) CoreHooks::ShowTip(G::R(kTextLevelLimit, row->LevelLimt));
        return false;
    }
    return ActorHelper::CheckCurrencyEnough(kCurrencyGold, row->CostGoldCnt, showTips);
}

bool TalentDataMgr::IsUnlockSpecialTalentMaterialEnough(uint32_t id, bool showTips) const {
    const SpecialTalentConfig* row = TalentConfigMgr::Instance().GetSpTalentConfigByID(id);
    const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    // Unlike the normal check, a missing role refuses at once.
    if (row == nullptr || player == nullptr) return false;
    if (player->Level() < row->LevelLimt) {
        if (showTips) CoreHooks::ShowTip(G::R(kTextSpecialLevelLimit));
        return false;
    }
    // The cost is always paid in talent points; CostMoneyType only picks the icon.
    if (ItemConfigMgr::Instance().GetCurrencyTypeCfg(kCurrencyTalentPoint) == nullptr) return false;
    return ActorHelper::CheckCurrencyEnough(kCurrencyTalentPoint, row->CostMoneyCnt, showTips);
}

// Passes false for showTips because this is also asked in the background for the red dot, where a
// tip would pop up unprompted.
bool TalentDataMgr::CanUnlockNormalTalent(uint32_t id) const {
    return CanShowUnlockNormalTalentInfo(id) && IsUnlockNormalTalentMaterialEnough(id, false);
}

bool TalentDataMgr::CanUnlockSpecialTalent(const SpecialTalentConfig* config) const {
    return config != nullptr && CanShowUnlockSpecialTalentInfo(*config) &&
           IsUnlockSpecialTalentMaterialEnough(config->SPTalentID, false);
}

// The dot is lit as soon as either path has a next talent the role can pay for. A normal path with
// nothing to offer does not end the check; the special path is tried after it.
bool TalentDataMgr::CheckTalentPageRedPoint() const {
    if (!m_data) return false;
    // At the end of the path NextTalentID matches itself in the unlock check, but an id without a
    // row then fails the material check, so no dot is lit.
    if (m_data->NormalCount < 1) {
        if (const NormalTalentConfig* first = TalentConfigMgr::Instance().GetNormalTalentConfigByIndex(0);
            first && CanUnlockNormalTalent(first->TalentID))
            return true;
    } else if (const NormalTalentConfig* latest =
                   TalentConfigMgr::Instance().GetNormalTalentConfigByID(GetLastestActiveNormalTalentID());
               latest && CanUnlockNormalTalent(latest->NextTalentID)) {
        return true;
    }
    // With an empty special table the first row is null, which CanUnlockSpecialTalent answers with
    // false.
    if (m_data->SpecialCount < 1)
        return CanUnlockSpecialTalent(TalentConfigMgr::Instance().GetSpecialTalentConfigByIndex(0));
    const auto ids = SpecialIds();
    const SpecialTalentConfig* latest =
        ids.empty() ? nullptr : TalentConfigMgr::Instance().GetSpTalentConfigByID(ids.back());
    if (latest == nullptr) return false;
    const SpecialTalentConfig* next = TalentConfigMgr::Instance().GetSpTalentConfigByID(latest->NextTalentID);
    return next != nullptr && CanUnlockSpecialTalent(next);
}

void TalentDataMgr::RefreshTalentRedNode() const {
    // A hook that is not set counts as open. When the function is closed the dot is switched off,
    // whatever the role could afford.
    const bool open = !ConfigHooks::CheckFuncOpen || ConfigHooks::CheckFuncOpen(kFuncTalent, false);
    RedNoteMgr::Instance().SetNotifyValue(RedNoteNotify::RedTalent, open && CheckTalentPageRedPoint());
}

// AddType and DataType together form the key: values 100 and 150 of the same pair become one entry
// of 250, while the same DataType with another AddType stays separate. New pairs go to the end, so
// the list keeps the order of first appearance.
void TalentDataMgr::MergeAttr(std::vector<TalentAttr>& list, const TalentAttr& entry) {
    auto it = std::find_if(list.begin(), list.end(), [&](const TalentAttr& a) {
        return a.AddType == entry.AddType && a.DataType == entry.DataType;
    });
    if (it != list.end())
        it->Value += entry.Value;
    else
        list.push_back(entry);
}

// Sums the normal talents first, then the special ones, into one list. An id without a table row
// adds nothing and does not stop the rest.
std::vector<TalentAttr> TalentDataMgr::GetTalentActiveAttrData() const {
    std::vector<TalentAttr> out;
    for (uint32_t id : NormalIds())
        if (const NormalTalentConfig* row = TalentConfigMgr::Instance().GetNormalTalentConfigByID(id))
            for (const auto& a : row->AttrList) MergeAttr(out, TalentAttr::Of(a));
    for (uint32_t id : SpecialIds())
        if (const SpecialTalentConfig* row = TalentConfigMgr::Instance().GetSpTalentConfigByID(id))
            for (const auto& a : row->AttrList) MergeAttr(out, TalentAttr::Of(a));
    return out;
}

void TalentNetMgr::ActiviteNormalTalentRes(CSMsgResult result, const net::CSPkg* pkg) {
    // The order of the tests matters: pkg is dereferenced only after CheckHaveError has found no
    // error.
    if (WukUtil::CheckHaveError(result, pkg, "CSActiviteNormalTalentRes") || !pkg->Body) return;
    const auto* res = pkg->Body->ActiviteNormalTalentRes();
    if (res == nullptr) return;
    ShowResultTip(res->Result);
    // The page is told whatever Result says, so a refusal arrives here too, and listeners must not
    // take the event as proof that the talent was learned.
    if (auto* e = GameEvent::Get<ITalentPage>()) e->ActiviteTalentSucceed(true, res->TalentID);
}

void TalentNetMgr::ActiviteSpecialTalentRes(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSActiviteSpecialTalentRes") || !pkg->Body) return;
    const auto* res = pkg->Body->ActiviteSpecialTalentRes();
    if (res == nullptr) return;
    ShowResultTip(res->Result);
    // false marks the talent as a special one, since both answers share this event.
    if (auto* e = GameEvent::Get<ITalentPage>()) e->ActiviteTalentSucceed(false, res->TalentID);
}

void TalentNetMgr::Init() {
    // Makes a repeated Init harmless, as the push handler is registered once. The handler is bound
    // to this object, which must therefore outlive the registration.
    if (m_registered) return;
    m_registered = true;
    GameClient::Instance().RegCmdHandle(netMacros::CS_CMD_NOTIFY_TALENT_DATA,
                                        CSMsgDelegate::Method(this, &TalentNetMgr::NotifyTalentData));
}

// Carries the server's push into TalentDataMgr; a body without the talent message is ignored and
// leaves the old data in place.
void TalentNetMgr::NotifyTalentData(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSNotifyTalentData") || !pkg->Body) return;
    if (const auto* n = pkg->Body->NotifyTalentData()) TalentDataMgr::Instance().UpdateNotifyTalentData(*n);
}

// Checks neither level nor cost; the server decides. The answer comes back to the static handler
// under the RES command named here.
void TalentNetMgr::ActiviteNormalTalentReq(uint32_t talentID) {
    auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_ACTIVITE_NORMAL_TALENT_REQ);
    if (!pkg || !pkg->Body) return;
    pkg->Body->ActiviteNormalTalentReq()->TalentID = static_cast<int32_t>(talentID);
    GameClient::Instance().SendCSMsg(*pkg, netMacros::CS_CMD_ACTIVITE_NORMAL_TALENT_RES,
                                     CSMsgDelegate::Function(&TalentNetMgr::ActiviteNormalTalentRes), true);
}

// Same course as the normal request, but with its own command pair, so the answer reaches the
// special handler.
void TalentNetMgr::ActiviteSpecialTalentReq(uint32_t talentID) {
    auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_ACTIVITE_SPECIAL_TALENT_REQ);
    if (!pkg || !pkg->Body) return;
    pkg->Body->ActiviteSpecialTalentReq()->TalentID = static_cast<int32_t>(talentID);
    GameClient::Instance().SendCSMsg(*pkg, netMacros::CS_CMD_ACTIVITE_SPECIAL_TALENT_RES,
                                     CSMsgDelegate::Function(&TalentNetMgr::ActiviteSpecialTalentRes), true);
}

}  // namespace KyvGame
