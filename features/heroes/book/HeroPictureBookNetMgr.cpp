/*
 * Sends the two picture-book requests and shows what comes back. Each request builds its packet,
 * fills in the hero (and the star to activate) and names the answer's command together with a
 * static handler. Both handlers go through one template, which stops on an error or a refusal and
 * otherwise passes the rewards to the reward window. No entry is changed here, so callers watch
 * the hero record for the outcome.
 */
#include "features/heroes/book/HeroPictureBookNetMgr.h"

#include <memory>
#include <string_view>

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/util/WukUtil.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/HeroGrowth.h"
#include "protocol/schema/catalogue.h"
#include "session/player/SessionNetUtil.h"

namespace KyvGame {

using net::netMacros;

namespace {

// Both answers: the rewards, with the heroes shown first; the entries change with the hero record.
template <class R>
void ShowBookAnswer(CSMsgResult result, const net::CSPkg* pkg, std::string_view typeName, R* (net::CSPkgBody::*member)() const) {
    // A failed exchange ends here, before the packet is dereferenced.
    if (WukUtil::CheckHaveError(result, pkg, typeName)) return;
    // The member pointer picks the answer's typed part of the body; a packet without a body gives
    // null and is dropped on the next line.
    const R* res = pkg->Body ? (pkg->Body.get()->*member)() : nullptr;
    // A true return means the result was a refusal whose tip has been shown, so no reward window
    // follows.
    if (res == nullptr || ShowResultTip(res->Result)) return;
    // The awards are copied into a list with shared ownership, so the reward window doesn't depend
    // on the packet's lifetime.
    auto list = std::make_shared<net::CSBootyAwardList>();
    res->BootyAwardList.CopyTo(*list);
    if (auto* e = GameEvent::Get<ICommUI>()) e->ShowGetRewardUI(list, false, true, true);
}

}  // namespace

void HeroPictureBookNetMgr::ReqHeroPictureBookFirstActive(uint32_t heroID) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_HERO_TUJIAN_FIRST_ACTIVE_REQ);
    if (!pkg) return;
    pkg->Body->CSHeroTuJianFirstActiveReq()->HeroID = heroID;
    GameClient::Instance().SendCSMsg(*pkg, netMacros::CS_CMD_HERO_TUJIAN_FIRST_ACTIVE_RES,
                                     CSMsgDelegate::Function(&HeroPictureBookNetMgr::ResHeroPictureBookFirstRes), true);
}

void HeroPictureBookNetMgr::ReqHeroPictureBookActive(uint32_t heroID, uint32_t star) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_HERO_TUJIAN_ACTIVE_REQ);
    if (!pkg) return;
    pkg->Body->CSHeroTuJianActiveReq()->HeroID = heroID;
    pkg->Body->CSHeroTuJianActiveReq()->Star = star;
    GameClient::Instance().SendCSMsg(*pkg, netMacros::CS_CMD_HERO_TUJIAN_ACTIVE_RES,
                                     CSMsgDelegate::Function(&HeroPictureBookNetMgr::ResHeroPictureBookRes), true);
}

void HeroPictureBookNetMgr::ResHeroPictureBookFirstRes(CSMsgResult result, const net::CSPkg* pkg) {
    ShowBookAnswer(result, pkg, "CSHeroTuJianFirstActiveRes", &net::CSPkgBody::CSHeroTuJianFirstActiveRes);
}

void HeroPictureBookNetMgr::ResHeroPictureBookRes(CSMsgResult result, const net::CSPkg* pkg) {
    ShowBookAnswer(result, pkg, "CSHeroTuJianActiveRes", &net::CSPkgBody::CSHeroTuJianActiveRes);
}

}  // namespace KyvGame
