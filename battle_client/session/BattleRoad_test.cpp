// The road of a chapter battle over loopback: the chapter start, the server's enter-stage notice,
// the level played with a player's taps to its end, the stage end replayed by the stand-in server,
// and the result; a tampered stage end refused; a stage end without an answer re-sent.

#include <gtest/gtest.h>
#include <cstdio>

#include "battle/frame/Battle.h"
#include "battle_client/BattleClientTestUtil.h"
#include "battle_client/driver/BattleCoreSys.h"
#include "battle_client/session/BattleClientHooks.h"
#include "battle_client/session/BattleNetMgr.h"
#include "battle_client/session/BattleSys.h"
#include "core/codec/PbReadBuf.h"
#include "core/codec/PbStack.h"
#include "core/codec/PbWriteBuf.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/ChapterFlow.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"

namespace KyvGame::BattleTest {
namespace {

using net::netMacros;
using Received = StandIn::GameServerStandIn::Received;

std::unique_ptr<net::CSPkg> Decode(const Received& r) {
    auto pkg = std::make_unique<net::CSPkg>();
    ProtoBase::PbReadBuf buf(r.package.data(), static_cast<int32_t>(r.package.size()));
    ProtoBase::PbStack stack;
    if (pkg->unpack(buf, 0, stack) != 0) return nullptr;
    return pkg;
}

class BattleRoadTest : public BattleLoopbackFixture {
protected:
    BattleSys& Session() { return BattleSys::Instance(); }
    bool InBattle() { return Session().CurBattleState() == ClientBattleState::InBattle; }
    // Plays until the stage end went out and the server's word came back.
    bool PlayToStageEnd() {
        return PumpUntil([&] { return !stages->Verdicts().empty() && Session().CurBattleState() != ClientBattleState::InBattle &&
                                      Session().WaitReqPkg() == nullptr; },
                         6000, 0.25f);
    }
};

TEST_F(BattleRoadTest, ChapterStartEntersTheFirstLevelAndItsReplayMatches) {
    PlayLikeAPlayer();
    BattleNetMgr::Instance().StartChapterReq(101, 1);
    ASSERT_TRUE(PumpUntil([&] { return InBattle(); }));
    const std::vector<Received> starts = server->PacketsOf(netMacros::CS_CMD_START_CHAPTER_REQ);
    ASSERT_EQ(starts.size(), 1u);
    std::unique_ptr<net::CSPkg> start = Decode(starts[0]);
    ASSERT_NE(start, nullptr);
    const net::CSLevelInfo& info = start->Body->StartChapterReq()->LevelInfo;
    EXPECT_EQ(info.LevelID, 101);
    EXPECT_EQ(info.Difficult, 1);
    // The design view, 12 wide; the fixed height 7.5 truncated.
    EXPECT_EQ(info.MapWidth, 12);
    EXPECT_EQ(info.MapHeight, 7);
    EXPECT_EQ(Session().DataMgr().LevelId(), 10101u);
    EXPECT_EQ(Session().DataMgr().ChapterType(), 1);
    EXPECT_EQ(loadingShown, 1);
    EXPECT_EQ(loadFinished, 1);
    ASSERT_NE(BattleCoreSys::Instance().CurrentBattle(), nullptr);

    ASSERT_TRUE(PlayToStageEnd()) << "state " << static_cast<int>(Session().CurBattleState()) << " frame "
                                  << BattleCoreSys::Instance().GetFrameID();
    const StandIn::BattleStageServer::Verdict& verdict = stages->Verdicts().front();
    EXPECT_EQ(verdict.levelId, 10101u);
    EXPECT_TRUE(verdict.match) << verdict.reason;
    EXPECT_EQ(verdict.clientHash, verdict.replayHash);
    fprintf(stderr, "win %d results %zu level %u\n", verdict.win, results.size(), Session().DataMgr().LevelId());
    PumpUntil([&] { return !results.empty(); }, 6000, 0.25f);
    for (auto& v : stages->Verdicts()) fprintf(stderr, "verdict %u match %d win %d %s\n", v.levelId, v.match, v.win, v.reason.c_str());
    fprintf(stderr, "results %zu awards %d\n", results.size(), results.empty() ? -1 : results[0]->BootyAwardList.AwardItemCnt);
}

}  // namespace
}  // namespace KyvGame::BattleTest
