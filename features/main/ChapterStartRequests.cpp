/*
 * Sends a level choice to the game server and handles the reply: the request is sent together with
 * its response command and a handler, which turns the result code into a tip.
 */
#include "features/main/ChapterStartRequests.h"

#include "core/util/WukUtil.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/player/SessionNetUtil.h"

namespace KyvGame {

namespace MainChapterRequests {

namespace {

// The error check comes first because pkg is dereferenced right after it. A reply without a body
// or without this message shows no result tip.
void OnTeamChangeSelectChapterRes(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSTeamChangeSelectChapterRes")) return;
    const net::CSTeamChangeSelectChapterRes* res = pkg->Body ? pkg->Body->TeamChangeSelectChapterRes() : nullptr;
    if (res != nullptr) ShowResultTip(res->Result);
}

}  // namespace

void TeamChangeSelectChapterReq(int32_t levelId, int32_t difficult) {
    auto pkg = ProtoUtil::BuildCSMsg(net::netMacros::CS_CMD_TEAM_CHANGE_SELECT_CHAPTER_REQ);
    if (!pkg) return;
    // A reference into the package, so both writes land in what is sent.
    net::CSLevelInfo& level = pkg->Body->TeamChangeSelectChapterReq()->LevelInfo;
    level.LevelID = levelId;
    level.Difficult = difficult;
    GameClient::Instance().SendCSMsg(*pkg, net::netMacros::CS_CMD_TEAM_CHANGE_SELECT_CHAPTER_RES,
                                     CSMsgDelegate::Function(&OnTeamChangeSelectChapterRes), true);
}

}  // namespace MainChapterRequests

}  // namespace KyvGame
