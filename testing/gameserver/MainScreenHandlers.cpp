// The main screen's requests: the party's chapter choice of the chapter select (4112).
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "testing/gameserver/ServerHandlers.h"

namespace StandIn {

namespace {

// Keeps the chosen level of a level the role has unlocked; refuses any other.
void AnswerTeamChangeSelectChapter(Request& req) {
    PlayerModel* player = req.Player();
    const net::CSLevelInfo& level = req.Pkg().Body->TeamChangeSelectChapterReq()->LevelInfo;
    if (player == nullptr || !player->IsUnlocked(level.LevelID, level.Difficult)) {
        req.ReplyResult(kLevelLocked);
        return;
    }
    nlohmann::json& state = player->Feature("mainscreen");
    state["selectedLevel"] = level.LevelID;
    req.Changed(0);
    req.ReplyResult(0);
}

}  // namespace

void RegisterMainScreenHandlers(HandlerRegistry& registry) {
    registry.Add(net::netMacros::CS_CMD_TEAM_CHANGE_SELECT_CHAPTER_REQ, AnswerTeamChangeSelectChapter);
}

}  // namespace StandIn
