/*
 * Holds the client's copy of the grow fund and handles its messages. GrowfundNetMgr checks each
 * server notification and passes its body to GrowfundDataMgr, which copies the entries, updates
 * its flags and only then tells the welfare UI. The award table is a list replaced as a whole,
 * while the player's progress is a map by role level that can also be updated in part. A claim
 * sends just the level; its reply shows the reward but leaves the map alone, so a changed state
 * comes in through a data notification.
 */
#include "features/shop/GrowfundDataMgr.h"

#include <algorithm>

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/util/WukUtil.h"
#include "features/shop/ActivityDataMgr.h"
#include "features/shop/ShopUtil.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/player/SessionNetUtil.h"

namespace KyvGame {

using net::netMacros;

void GrowfundDataMgr::UpdateGrowFundCfg(const net::CSNotifyGrowFundCfg& notify) {
    notify.GrowFundParam.CopyTo(m_growFundParamCfg);
    m_growFundCfgList.clear();
    // A negative count is taken as 0 and one beyond the array is cut to its size, so the loop
    // stays inside the message.
    const size_t n = std::min<size_t>(static_cast<size_t>(std::max(notify.GrowFundCnt, 0)), notify.GrowFundCfg.size());
    for (size_t i = 0; i < n; ++i) {
        // The list owns its copies and does not depend on the message after this call. Clearing it
        // above ends the life of entries handed out earlier by GetGrowFundAwardCfgEntry.
        auto copy = std::make_unique<net::CSGrowFundAwardCfgEntry>();
        notify.GrowFundCfg[i].CopyTo(*copy);
        m_growFundCfgList.push_back(std::move(copy));
    }
    if (auto* e = GameEvent::Get<IWelfareUI>()) e->UpdateGrowFundCfg();
}

void GrowfundDataMgr::UpdateGrowFundData(const net::CSNotifyGrowFundData& notify) {
    // A total message replaces all progress; any other is merged, so levels it does not name keep
    // their entries.
    if (notify.IsTotal != 0) m_growFundDataDic.clear();
    const size_t n = std::min<size_t>(static_cast<size_t>(std::max(notify.GrowFundCnt, 0)), notify.GrowFundData.size());
    for (size_t i = 0; i < n; ++i) {
        auto copy = std::make_unique<net::CSGrowFundAwardDataEntry>();
        notify.GrowFundData[i].CopyTo(*copy);
        // An entry for a known level replaces the old one. std::move is only a cast here, so
        // RoleLevel is read before the pointer gives up its object.
        m_growFundDataDic[copy->RoleLevel] = std::move(copy);
    }
    m_growFundCurLevel = notify.CurrRoleLevel;
    m_isBuyGrowValueFund = notify.IsBuyGrowFund != 0;
    // Set while the fund is unbought and the page has not been seen since login; a second
    // notification does not hide it.
    m_noBuyGrowRed = !m_isBuyGrowValueFund && !m_redSeen;
    if (auto* e = GameEvent::Get<IWelfareUI>()) e->UpdateGrowFundData();
}

// Passing false also marks the page as seen, which keeps later data notifications from raising the
// flag until logout. Passing true does not undo that mark.
void GrowfundDataMgr::SetNoBuyGrowRed(bool value) {
    m_noBuyGrowRed = value;
    if (!value) m_redSeen = true;
    if (auto* e = GameEvent::Get<IWelfareUI>()) e->RefreshGrowFundRed();
}

void GrowfundDataMgr::OnRoleLogout() {
    m_growFundCfgList.clear();
    m_growFundDataDic.clear();
    m_noBuyGrowRed = false;
    // Cleared with the rest, so the next role gets the red flag again if its fund is unbought.
    m_redSeen = false;
    // Copying a default-built block over the old one resets all that CopyTo covers, including the
    // GoodsID that HoldsRoleData tests.
    net::CSFundParamConfig().CopyTo(m_growFundParamCfg);
    m_growFundCurLevel = 0;
    m_isBuyGrowValueFund = false;
}

bool GrowfundDataMgr::HoldsRoleData() const {
    return !m_growFundCfgList.empty() || !m_growFundDataDic.empty() || m_noBuyGrowRed || m_growFundCurLevel != 0 || m_isBuyGrowValueFund ||
           m_growFundParamCfg.GoodsID != 0;
}

bool GrowfundDataMgr::CheckCanOperateGrowFund() const {
    if (!ActivityDataMgr::Instance().IsActivtyOpen(kActivityGrowFund)) return false;
    // An unbought fund stays open to the player whatever its entries say; a bought one drops out
    // once each entry is claimed.
    return !(m_isBuyGrowValueFund && CheckAllGrowFundRewarded());
}

bool GrowfundDataMgr::CheckCanGrowFundGetAward() const {
    return std::any_of(m_growFundDataDic.begin(), m_growFundDataDic.end(), [](const auto& kv) { return kv.second->State == kStateCanClaim; });
}

bool GrowfundDataMgr::CheckAllGrowFundRewarded() const {
    // all_of is true for an empty map, so with no progress data this answers true.
    return std::all_of(m_growFundDataDic.begin(), m_growFundDataDic.end(), [](const auto& kv) { return kv.second->State == kStateClaimed; });
}

const net::CSGrowFundAwardCfgEntry* GrowfundDataMgr::GetGrowFundAwardCfgEntry(int32_t level) const {
    // Returns the first entry of that level, or null. The pointer lasts until the next table
    // notification or logout.
    for (const auto& e : m_growFundCfgList)
        if (e->RoleLevel == level) return e.get();
    return nullptr;
}

const net::CSGrowFundAwardDataEntry* GrowfundDataMgr::GetGrowFundAwardDataEntry(int32_t level) const {
    auto it = m_growFundDataDic.find(level);
    // Null for a level without progress. The pointer ends when that level's entry is replaced or
    // the map is cleared.
    return it == m_growFundDataDic.end() ? nullptr : it->second.get();
}

// ---- requests

void GrowfundNetMgr::Init() {
    GameClient& client = GameClient::Instance();
    // The handlers are bound to this object, so it has to live as long as they stay registered.
    client.RegCmdHandle(netMacros::CS_CMD_NOTIFY_GROW_FUND_CFG, CSMsgDelegate::Method(this, &GrowfundNetMgr::NotifyGrowFundCfg));
    client.RegCmdHandle(netMacros::CS_CMD_NOTIFY_GROW_FUND_DATA, CSMsgDelegate::Method(this, &GrowfundNetMgr::NotifyGrowFundData));
}

void GrowfundNetMgr::NotifyGrowFundCfg(CSMsgResult result, const net::CSPkg* pkg) {
    // The error check comes first, because the line after it dereferences pkg.
    if (WukUtil::CheckHaveError(result, pkg, "CSNotifyGrowFundCfg")) return;
    if (const net::CSNotifyGrowFundCfg* msg = pkg->Body ? pkg->Body->NotifyGrowFundCfg() : nullptr) GrowfundDataMgr::Instance().UpdateGrowFundCfg(*msg);
}

void GrowfundNetMgr::NotifyGrowFundData(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSNotifyGrowFundData")) return;
    if (const net::CSNotifyGrowFundData* msg = pkg->Body ? pkg->Body->NotifyGrowFundData() : nullptr) GrowfundDataMgr::Instance().UpdateGrowFundData(*msg);
}

// Does not look at the entry's state before sending; the outcome is taken from the result in the
// reply.
void GrowfundNetMgr::ReceiveGrowFundAwardReq(int32_t roleLevel) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_RECEIVE_GROW_FUND_AWARD_REQ);
    if (!pkg) return;
    pkg->Body->ReveiveGrowFundAwardReq()->RoleLevel = roleLevel;
    ShopNet::Send(*pkg, netMacros::CS_CMD_RECEIVE_GROW_FUND_AWARD_RES, this,
                  [this](CSMsgResult result, const net::CSPkg* res) { ReceiveGrowFundAwardRes(result, res); });
}

void GrowfundNetMgr::ReceiveGrowFundAwardRes(CSMsgResult result, const net::CSPkg* res) {
    if (WukUtil::CheckHaveError(result, res, "CSReceiveGrowFundAwardRes")) return;
    const net::CSReceiveGrowFundAwardRes* body = res->Body ? res->Body->ReveiveGrowFundAwardRes() : nullptr;
    // A true return from ShowResultTip ends the handling here, so neither the reward nor the red
    // refresh follows.
    if (body == nullptr || ShowResultTip(body->Result)) return;
    ShopUi::ShowReward(body->BootyAwardList);
    if (auto* e = GameEvent::Get<IWelfareUI>()) e->RefreshGrowFundRed();
}

}  // namespace KyvGame
