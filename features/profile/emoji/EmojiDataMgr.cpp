/*
 * Carries emoji messages between the server and the logged-in player's data. Init registers the
 * two notice handlers, which pass their content to the current PlayerData. The requests change
 * nothing locally, and their replies only show a result tip; the owned and in-use lists change
 * through the notices.
 */
#include "features/profile/emoji/EmojiDataMgr.h"

#include <algorithm>

#include "core/util/WukUtil.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "session/player/SessionNetUtil.h"

namespace KyvGame {

using net::netMacros;

EmojiDataMgr* EmojiNetMgr::MainPlayerData() {
    PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    return player ? &player->EmojiDataMgr() : nullptr;
}

void EmojiNetMgr::Init() {
    // Makes repeated calls harmless, so the handlers are registered once per instance.
    if (m_registered) return;
    m_registered = true;
    GameClient::Instance().RegCmdHandle(netMacros::CS_CMD_NOTIFY_USING_EMOJI_DATA, CSMsgDelegate::Method(this, &EmojiNetMgr::NotifyUsingEmojiData));
    GameClient::Instance().RegCmdHandle(netMacros::CS_CMD_NOTIFY_EMOJI_DATA, CSMsgDelegate::Method(this, &EmojiNetMgr::NotifyEmojiData));
}

void EmojiNetMgr::NotifyEmojiData(CSMsgResult result, const net::CSPkg* pkg) {
    // The error check has to come first, because pkg->Body is read only once it has let the
    // message through.
    if (WukUtil::CheckHaveError(result, pkg, "CSNotifyEmojiData") || !pkg->Body) return;
    const net::CSNotifyEmojiData* data = pkg->Body->NotifyEmojiData();
    // The player is looked up for each notice instead of being stored, since the role's data can
    // be replaced or removed. A notice that arrives without a player is dropped, not kept for
    // later.
    PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    if (data && player) player->UpdateEmojiData(*data);
}

void EmojiNetMgr::NotifyUsingEmojiData(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSNotifyUsingEmojiData") || !pkg->Body) return;
    const net::CSNotifyUsingEmojiData* data = pkg->Body->NotifyUsingEmojiData();
    PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    if (data && player) player->UpdateUsingEmojiData(*data);
}

void EmojiNetMgr::ReqActiveEmoji(uint32_t emojiID) {
    auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_ACTIVE_EMOJI_REQ);
    if (!pkg || !pkg->Body) return;
    pkg->Body->ActiveEmojiReq()->EmojiID = emojiID;
    // The reply handler is static, so the pending request holds no pointer to this module.
    GameClient::Instance().SendCSMsg(*pkg, netMacros::CS_CMD_ACTIVE_EMOJI_RES, CSMsgDelegate::Function(&EmojiNetMgr::HandActiveEmojiRes), true);
}

void EmojiNetMgr::ReqSetUsingEmoji(const std::vector<uint32_t>& usingList) {
    auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_SET_USING_EMOJI_REQ);
    if (!pkg || !pkg->Body) return;
    net::CSSetUsingEmojiReq& req = *pkg->Body->SetUsingEmojiReq();
    // Limits the copy to what the message's fixed array can hold. If it held 16 entries, a list of
    // 20 would send its first 16 and drop the rest without a tip.
    const size_t count = std::min(usingList.size(), req.UsingEmojiList.size());
    std::copy_n(usingList.begin(), count, req.UsingEmojiList.begin());
    // Tells the receiver how many entries count; the array slots after them are not written here.
    // An empty list sends 0.
    req.UsingEmojiCnt = static_cast<uint32_t>(count);
    GameClient::Instance().SendCSMsg(*pkg, netMacros::CS_CMD_SET_USING_EMOJI_RES, CSMsgDelegate::Function(&EmojiNetMgr::HandSetUsingEmojiRes), true);
}

void EmojiNetMgr::HandActiveEmojiRes(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSActiveEmojiRes") || !pkg->Body) return;
    // Only the result code is used. The reply itself does not mark the emoji as owned.
    if (const auto* r = pkg->Body->ActiveEmojiRes()) ShowResultTip(r->Result);
}

void EmojiNetMgr::HandSetUsingEmojiRes(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSSetUsingEmojiRes") || !pkg->Body) return;
    if (const auto* r = pkg->Body->SetUsingEmojiRes()) ShowResultTip(r->Result);
}

}  // namespace KyvGame
