/*
 * Award lists are looked up by booty id in a local cache, and a miss sends a query whose answer
 * fills the cache and raises a refresh, upon which the window can ask again. Unprompted award
 * notifications take a second path: a level-up award is stored with a flag, and other non-empty
 * ones open the reward window immediately. The cache and the stored level-up award share no data,
 * and a logout clears only the latter.
 */
#include "session/player/BoxNetMgr.h"

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/util/WukUtil.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "protocol/schema/ItemBooty.h"
#include "protocol/schema/QuickBuy.h"
#include "session/player/SessionNetUtil.h"

namespace KyvGame {

using net::netMacros;

namespace {
constexpr uint32_t kGetBootyTypeLvUp = static_cast<uint32_t>(net::GetBootyType::GET_BOOTY_TYPE_LV_UP);
}

BoxNetMgr::BoxNetMgr() : m_lvUpBootyList(std::make_unique<net::CSBootyAwardList>()) {}

void BoxNetMgr::Init() {
    GameClient& client = GameClient::Instance();
    client.RegCmdHandle(netMacros::CS_CMD_NOTIFY_BOOTY_UPDATE,
                        CSMsgDelegate::Method(this, &BoxNetMgr::HandleNotifyBootyUpdate));
    client.RegCmdHandle(netMacros::CS_CMD_BOOTY_NOTIFY_RES, CSMsgDelegate::Method(this, &BoxNetMgr::HandleNotifyBootyRes));
}

void BoxNetMgr::OnRoleLogout() {
    isNeedShowLevelUpUI = false;
    m_lvUpBootyList = std::make_unique<net::CSBootyAwardList>();
}

std::shared_ptr<net::CSBootyAwardList> BoxNetMgr::GetBootyListByBootyID(uint32_t bootyID) {
    if (bootyID == 0) return nullptr;
    auto it = m_boxBootyDic.find(bootyID);
    if (it != m_boxBootyDic.end()) return it->second;
    // Null here means "not yet": the caller gets the list by asking again after
    // RefreshHeroBoxBootyList.
    ReqQueryBootyCfg(bootyID);
    return nullptr;
}

void BoxNetMgr::ReqQueryBootyCfg(uint32_t bootyID) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_QUERY_BOOTY_CONFIG_REQ);
    if (!pkg) return;
    pkg->Body->QueryBootyConfigReq()->BootyID = bootyID;
    GameClient::Instance().SendCSMsg(*pkg, netMacros::CS_CMD_QUERY_BOOTY_CONFIG_RES,
                                     CSMsgDelegate::Method(this, &BoxNetMgr::HandleQueryBootyCfgRes), true);
}

void BoxNetMgr::HandleQueryBootyCfgRes(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSQueryBootyConfigRes")) return;
    const net::CSQueryBootyConfigRes* res = pkg->Body ? pkg->Body->QueryBootyConfigRes() : nullptr;
    // A refusal must return before the map is touched, as the indexing below would create an entry
    // for the id.
    if (res == nullptr || ShowResultTip(res->Result)) return;
    std::shared_ptr<net::CSBootyAwardList>& cached = m_boxBootyDic[res->BootyID];
    // Copied into the existing list, so its holders see the new content.
    if (!cached) cached = std::make_shared<net::CSBootyAwardList>();
    res->BootyAwardList.CopyTo(*cached);
    if (auto* ui = GameEvent::Get<IHeroUI>()) ui->RefreshHeroBoxBootyList();
}

void BoxNetMgr::HandleNotifyBootyUpdate(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSNotifyBootyUpdate")) return;
    // Lists already handed out stay alive with their holders but leave the cache. A later answer
    // fills a new list, so those holders no longer see updates.
    if (pkg->Body && pkg->Body->NotifyBootyUpdate()) m_boxBootyDic.clear();
}

void BoxNetMgr::HandleNotifyBootyRes(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSBootyNotifyRes")) return;
    const net::CSBootyNotifyRes* body = pkg->Body ? pkg->Body->BootyNotifyRes() : nullptr;
    if (body == nullptr) return;
    // Tested before the item count, so a level-up with an empty list still sets the flag. A later
    // level-up overwrites the stored award.
    if (body->GetBootyType == kGetBootyTypeLvUp) {
        isNeedShowLevelUpUI = true;
        body->BootyList.CopyTo(*m_lvUpBootyList);
        return;
    }
    if (body->BootyList.AwardItemCnt < 1) return;
    // Each notification gets its own list, so a later one cannot change what an open window shows.
    auto list = std::make_shared<net::CSBootyAwardList>();
    body->BootyList.CopyTo(*list);
    if (auto* ui = GameEvent::Get<ICommUI>()) ui->ShowGetRewardUI(list, false, true, true);
}

}  // namespace KyvGame
