/*
 * Stores the VIP tables and the player's VIP state as the server sends them, and works out from
 * them which VIP marks are red. VIPNetMgr checks each notification and hands its body to
 * VIPDataMgr, which replaces what it held, tells the IVIPUI listener and recomputes the dot.
 * Purchases run the other way: the request goes out and its answer ends in a tip or a reward popup
 * without touching the stored state. A bought or daily gift therefore counts as taken once the
 * next data notification says so.
 */
#include "features/shop/VIPDataMgr.h"

#include <algorithm>

#include "config/mgr/ConfigHooks.h"
#include "config/schema/EventActivity.h"
#include "config/schema/Param.h"
#include "core/app/DLogger.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/util/RedNoteMgr.h"
#include "core/util/WukUtil.h"
#include "features/shop/ActivityDataMgr.h"
#include "features/shop/ShopHooks.h"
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
constexpr int32_t kWelfareClickVip = 12;
}

void VIPDataMgr::OnRoleLogout() {
    m_dicVipLevelCfgs.clear();
    m_dicVipGiftCfgs.clear();
    m_giftList.clear();
    m_vipLevelList.clear();
    VipLevel = 0;
    VipScore = 0;
    // True means "nothing to collect", so the entrance and free gift marks stay off until a data
    // notification says otherwise.
    m_isGetDailyGift = true;
}

// m_vipLevelList needs no check of its own: it is cleared and filled together with
// m_dicVipLevelCfgs, so both are empty at the same time.
bool VIPDataMgr::HoldsRoleData() const {
    return !m_dicVipLevelCfgs.empty() || !m_dicVipGiftCfgs.empty() || !m_giftList.empty() || VipLevel != 0 || VipScore != 0 ||
           !m_isGetDailyGift;
}

// Replaces both tables whole, which destroys the old entries: a pointer from GetVipCfgByLevel or
// GetGiftCfgByLevel must not be kept across this call or a logout.
void VIPDataMgr::UpdateVipCfg(const net::CSNotifyVipCfg& cfg) {
    m_dicVipLevelCfgs.clear();
    m_dicVipGiftCfgs.clear();
    m_vipLevelList.clear();
    for (uint32_t i = 0; i < cfg.LevelCfgCnt; ++i) {
        const net::CSVipLevelCfgEntry& entry = cfg.LevelCfgList[i];
        // try_emplace puts an empty pointer under a new level and leaves an existing row alone, so
        // a repeated level is skipped and never enters m_vipLevelList twice.
        auto [it, added] = m_dicVipLevelCfgs.try_emplace(entry.VipLevel);
        if (!added) {
            DLogger::Error("VIP level {0} is listed twice; the first row stays", entry.VipLevel);
            continue;
        }
        it->second = std::make_unique<net::CSVipLevelCfgEntry>();
        entry.CopyTo(*it->second);
        m_vipLevelList.push_back(entry.VipLevel);
    }
    // Rows may arrive in any order; levels 3, 1, 2 become 1, 2, 3.
    std::sort(m_vipLevelList.begin(), m_vipLevelList.end());
    for (uint32_t i = 0; i < cfg.GiftCfgCnt; ++i) {
        const net::CSVipGiftCfgEntry& entry = cfg.GiftCfgList[i];
        auto copy = std::make_unique<net::CSVipGiftCfgEntry>();
        entry.CopyTo(*copy);
        // Unlike the level table, a repeated level here overwrites: the last gift row wins, and
        // the earlier copy is freed.
        m_dicVipGiftCfgs[entry.VipLevel] = std::move(copy);
    }
    if (auto* e = GameEvent::Get<IVIPUI>()) e->UpdateConfig();
    RefreshVIPRedPoint();
}

void VIPDataMgr::UpdateVipData(const net::CSNotifyVipData& data) {
    VipLevel = data.VipLevel;
    VipScore = data.VipScore;
    m_isGetDailyGift = data.IsRecvDaily == 1;
    // The list is replaced, not added to. The smaller of the sent count and the array's size
    // bounds the copy, so a count above the capacity cannot read past the end.
    m_giftList.assign(data.GiftList.begin(), data.GiftList.begin() + std::min<size_t>(data.GiftCnt, data.GiftList.size()));
    if (auto* e = GameEvent::Get<IVIPUI>()) e->UpdateInfo();
    RefreshVIPRedPoint();
}

void VIPDataMgr::RefreshVIPRedPoint() {
    // With no CheckFuncOpen hook set, the function counts as open.
    const bool funcOpen = !ConfigHooks::CheckFuncOpen || ConfigHooks::CheckFuncOpen(static_cast<int32_t>(ResDef::FuncType::FUNC_TYPE_VIP), false);
    const bool red = !m_isGetDailyGift && funcOpen &&
                     ActivityDataMgr::Instance().IsActivtyOpen(static_cast<int32_t>(ResDef::ActivityType::ACTIVITY_TYPE_VIP));
    if (auto node = RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedVIP)) node->SelfNote(red);
}

const net::CSVipLevelCfgEntry* VIPDataMgr::GetVipCfgByLevel(uint32_t lv) const {
    auto it = m_dicVipLevelCfgs.find(lv);
    return it == m_dicVipLevelCfgs.end() ? nullptr : it->second.get();
}

const net::CSVipGiftCfgEntry* VIPDataMgr::GetGiftCfgByLevel(uint32_t lv) const {
    auto it = m_dicVipGiftCfgs.find(lv);
    return it == m_dicVipGiftCfgs.end() ? nullptr : it->second.get();
}

// Looks for a gift ID, not a VIP level. An ID no table knows also gives true, so GetVIPTabRed
// finds the gift's row first.
bool VIPDataMgr::GetGiftIsCanBuy(uint32_t id) const { return std::find(m_giftList.begin(), m_giftList.end(), id) == m_giftList.end(); }

bool VIPDataMgr::GetVIPTabRed(uint32_t lv) const {
    // A missing click hook counts as not clicked. At VipLevel 4, tab 5 stops here while tab 4 goes
    // on to the gift check.
    if ((ShopHooks::GetWelfareIsClick && ShopHooks::GetWelfareIsClick(kWelfareClickVip)) || VipLevel < lv) return false;
    const net::CSVipGiftCfgEntry* gift = GetGiftCfgByLevel(lv);
    return gift != nullptr && GetGiftIsCanBuy(gift->GiftID);
}

// ---- requests

void VIPNetMgr::Init() {
    GameClient& client = GameClient::Instance();
    client.RegCmdHandle(netMacros::CS_CMD_NOTIFY_VIP_CFG, CSMsgDelegate::Method(this, &VIPNetMgr::OnNotifyVipCfg));
    client.RegCmdHandle(netMacros::CS_CMD_NOTIFY_VIP_DATA, CSMsgDelegate::Method(this, &VIPNetMgr::OnNotifyVipData));
}

void VIPNetMgr::OnNotifyVipCfg(CSMsgResult result, const net::CSPkg* pkg) {
    // The error check comes first, since pkg is dereferenced right after it.
    if (WukUtil::CheckHaveError(result, pkg, "CSNotifyVipCfg")) return;
    if (const net::CSNotifyVipCfg* msg = pkg->Body ? pkg->Body->NotifyVipCfg() : nullptr) VIPDataMgr::Instance().UpdateVipCfg(*msg);
}

void VIPNetMgr::OnNotifyVipData(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSNotifyVipData")) return;
    if (const net::CSNotifyVipData* msg = pkg->Body ? pkg->Body->NotifyVipData() : nullptr) VIPDataMgr::Instance().UpdateVipData(*msg);
}

void VIPNetMgr::SendBuyGift(uint32_t giftId) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_VIP_BUY_GIFT_REQ);
    if (!pkg) return;
    pkg->Body->VipBuyGiftReq()->GiftID = giftId;
    // The answer's command is passed along with the request, so the reply comes back to the lambda
    // and not through a handler registered in Init.
    ShopNet::Send(*pkg, netMacros::CS_CMD_VIP_BUY_GIFT_RES, this,
                  [this](CSMsgResult result, const net::CSPkg* res) { OnVipBuyGiftRes(result, res); });
}

void VIPNetMgr::SendGetFreeGift() {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_VIP_DAILY_REQ);
    if (!pkg) return;
    ShopNet::Send(*pkg, netMacros::CS_CMD_VIP_DAILY_RES, this,
                  [this](CSMsgResult result, const net::CSPkg* res) { OnVipDailyGiftRes(result, res); });
}

void VIPNetMgr::OnVipBuyGiftRes(CSMsgResult result, const net::CSPkg* res) {
    if (WukUtil::CheckHaveError(result, res, "CSVipBuyGiftRes")) return;
    const net::CSVipBuyGiftRes* body = res->Body ? res->Body->VipBuyGiftRes() : nullptr;
    // A true from ShowResultTip means the refusal was shown, and the reward popup is skipped.
    if (body != nullptr && !ShowResultTip(body->Result)) ShopUi::ShowReward(body->BootyAwardList);
}

void VIPNetMgr::OnVipDailyGiftRes(CSMsgResult result, const net::CSPkg* res) {
    if (WukUtil::CheckHaveError(result, res, "CSVipDailyRes")) return;
    const net::CSVipDailyRes* body = res->Body ? res->Body->VipDailyRes() : nullptr;
    if (body != nullptr && !ShowResultTip(body->Result)) ShopUi::ShowReward(body->BootyAwardList);
}

}  // namespace KyvGame
