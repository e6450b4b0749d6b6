#include "protocol/schema/TeamBattle.h"

#include "protocol/PackCasesTestUtil.h"

namespace {

using namespace net;
using namespace net::testing;

TEST(TeamBattleRecords, SizesAndCodes) {
    ExpectPacks({
        {"no team members", Make<CSNotifyTeamPlayerData>(), 0, 16 + 1},
        {"2 team members", Make<CSNotifyTeamPlayerData>([](auto& r) { r.PlayerCount = 2; }), 0, 17 + 2 * (77 + 1)},
        {"3 team members", Make<CSNotifyTeamPlayerData>([](auto& r) { r.PlayerCount = 3; }), -7, 17},
        {"255 team members", Make<CSNotifyTeamPlayerData>([](auto& r) { r.PlayerCount = 255; }), -7, 17},
        {"invite 2 friends", Make<CSInviteFriendBattleReq>([](auto& r) { r.RoleCnt = 2; }), 0, 4 + 2 * 8 + 16},
        {"invite 101 friends", Make<CSInviteFriendBattleReq>([](auto& r) { r.RoleCnt = 101; }), -7, 4},
        {"invite -1 friends", Make<CSInviteFriendBattleReq>([](auto& r) { r.RoleCnt = -1; }), -6, 4},
        {"select chapter", Make<CSTeamChangeSelectChapterReq>(), 0, 16},
        {"refuse invitation", Make<CSRefuseInviteBattleReq>(), 0, 16},
    });
}

}  // namespace
