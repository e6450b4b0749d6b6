// A whole battle, stepped to its finish, gives the same check record and the same number of draws
// every time: twice in one process, after another battle, beside another battle, and in a fresh
// process.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include <unistd.h>

#include "battle/actor/ActorEntityMgr.h"
#include "battle/frame/FTimerMgr.h"
#include "battle/frame/FrameTestUtil.h"
#include "battle/frame/PlayerManager.h"
#include "protocol/schema/BattleRun.h"

namespace BattleCore {
namespace {

using testing::ScriptedLevelLogic;

// The host's record of a stage result, built from the snapshot.
std::vector<uint8_t> PackCheckData(const BattleRuntimeCheckSnap& snap, bool isWin, int32_t climbTowerBuffDay) {
    auto check = std::make_unique<net::CSBattleRunCheckData>();
    check->Level = snap.Level;
    check->Exp = snap.Exp;
    check->OnlyBattleTime = snap.OnlyBattleUseTime;
    check->MonsterCount = static_cast<int32_t>(snap.m_listMonsterData.size());
    check->PlayerCount = static_cast<int32_t>(snap.m_listPlayerData.size());
    for (size_t i = 0; i < snap.m_listPlayerData.size(); ++i) {
        const BattlePlayRuntimeData& p = snap.m_listPlayerData[i];
        net::CSBattlePlayerRunData& out = check->PlayerRunData[i];
        out.RoleID = p.m_roleID;
        out.Level = p.m_playerLv;
        out.IsWin = isWin ? 1 : 0;
        out.AutoReliveNum = p.m_autoReliveNum;
        out.TotalReliveNum = p.m_totalReliveNum;
        out.HeroCount = static_cast<int32_t>(p.m_heroRunData.size());
        for (size_t h = 0; h < p.m_heroRunData.size(); ++h) {
            out.HeroList[h].HeroID = p.m_heroRunData[h].m_heroID;
            out.HeroList[h].Damage = p.m_heroRunData[h].m_totalDamage;
            out.HeroList[h].HP = p.m_heroRunData[h].m_hp;
        }
        out.SkillCount = static_cast<int32_t>(p.m_skillList.size());
        out.TaskEventData.KillEntityNum = p.TaskEventData.KillEntityNum;
        out.TaskEventData.KillBossNum = p.TaskEventData.KillBossNum;
        out.JuanZhouNum = p.m_collectScrollNum;
        out.ClimbTowerBuffDay = climbTowerBuffDay;
    }
    // The scratch buffer holds 65536 bytes and is cut to the used size after packing. Without the
    // cut, the unused tail would be part of the comparison, and the minimum-size check on the
    // record would pass for an empty one.
    std::vector<uint8_t> bytes(1 << 16);
    ProtoBase::PbWriteBuf buf(bytes.data(), static_cast<int32_t>(bytes.size()));
    ProtoBase::PbStack stack;
    EXPECT_EQ(check->pack(buf, 0, stack), 0);
    bytes.resize(static_cast<size_t>(buf.getUsedSize()));
    // The monsters themselves are not in the record; their state is part of the run all the same.
    for (const BattleMonsterData& m : snap.m_listMonsterData) {
        // Five values of eight bytes add 40 bytes per monster, low byte first whatever the byte
        // order of the machine: 258 becomes 02 01 and six zero bytes, -1 becomes eight ff bytes.
        // Positions go in as raw fixed-point values, so a difference in the last bit shows.
        for (int64_t v : {int64_t(m.m_actorID), int64_t(m.m_resId), int64_t(m.m_hp), m.m_pos.x.RawValue(), m.m_pos.z.RawValue()}) {
            for (int k = 0; k < 8; ++k) bytes.push_back(static_cast<uint8_t>(v >> (8 * k)));
        }
    }
    return bytes;
}

// Two runs agree only if all four members are equal. The tests that cannot expect equal event
// counts, or do not carry them over, compare the other three one by one.
struct RunResult {
    std::vector<uint8_t> check;
    uint64_t draws = 0;
    std::vector<uint8_t> record;
    size_t deliveredEvents = 0;
    friend bool operator==(const RunResult&, const RunResult&) = default;
};

// One battle from its start parameters to its finish. `throwingVisual`: the monsters' visuals throw.
RunResult RunBattle(testing::FrameFixture& f, bool throwingVisual = false) {
    auto context = f.mgr.CreateContext(30, 20240611, 0);
    testing::RecordingVisualHost host;
    // Registration comes before the battle is created, because a visual is looked up at the moment
    // an entity asks for one; an entity that asked earlier would stay without it.
    host.Register(*context, static_cast<int32_t>(EntityTypeDefine::EntityMonster));
    host.Register(*context, static_cast<int32_t>(EntityTypeDefine::BattleLevelLogic));
    if (throwingVisual) host.configure = [](testing::RecordingVisual& v) { v.throwOn = {118, 121}; };
    context->levelLogicFactory = [](BattleContext& ctx, const StartLevelParam&) {
        return std::make_unique<ScriptedLevelLogic>(ctx, 240);
    };
    std::unique_ptr<Battle> battle = BattleCoreMgr::CreateBattle(*context);
    BattleRuntimeInput input;
    BattleStep step;
    EXPECT_TRUE(battle->StartLevel(f.param, input, step));
    BattlePlayer& player = *context->playerMgr->GetPlayerByIdx(0);
    // The driver belongs to the fixture and keeps its clock between runs. The loop adds 133 steps
    // of 0.05 and 267 of 0.02, so without the reset a second run on the same fixture would start
    // at about 11.99 instead of 0.
    f.driver.hostTime = 0;
    for (uint32_t frame = 1; frame <= 400; ++frame) {
        // Here `frame` counts host updates, not battle frames. The commands depend on this counter
        // alone, so they repeat exactly in another run: hero 1037 at update 37, 1074 at 74, and so
        // on to 1370; auto attack is off at 50, on at 100, off at 150.
        if (frame % 37 == 0) input.SendSelectHeroCmd(player, 1000 + frame);
        if (frame % 50 == 0) input.SendAutoAtkCmd(player, frame % 100 == 0);
        // Host time moves in uneven steps; the stepper turns it into frames.
        f.driver.hostTime += frame % 3 == 0 ? 0.05f : 0.02f;
        step.UpdateStep();
    }
    // A battle cut off by the end of the loop could still compare equal, so the finish is checked
    // before the results are taken.
    EXPECT_TRUE(battle->HasBattleProcessFinish());

    RunResult result;
    // Everything is copied into the result before DestroyBattle, since the snapshot, the draw
    // count and the input set are read from the running battle and its context.
    result.check = PackCheckData(battle->GetCurrSnap(), context->IsWin, f.param.m_climbTowerBuffDay);
    result.draws = context->random.DrawCount();
    // The size is an upper bound for the allocation; the record is cut to what was written, so
    // that padding does not take part in the comparison.
    std::vector<uint8_t> record(battle->InputSet().SerilizeSizeBound());
    ProtoBase::PbWriteBuf recordBuf(record.data(), static_cast<int32_t>(record.size()));
    EXPECT_TRUE(battle->InputSet().ToSerilizeData(recordBuf));
    record.resize(static_cast<size_t>(recordBuf.getUsedSize()));
    result.record = record;
    result.deliveredEvents = host.log.size();
    BattleCoreMgr::DestroyBattle(*battle);
    return result;
}

// Two characters per byte, high half first: 0x2f gives "2f". The text has no spaces, so the parent
// process can split the probe line with stream extraction.
std::string Hex(const std::vector<uint8_t>& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string text;
    for (uint8_t b : bytes) {
        text += digits[b >> 4];
        text += digits[b & 15];
    }
    return text;
}

// Only the presence of the variable counts, not its value: it turns Probe on and
// FreshProcessAgrees off.
constexpr const char* kProbeEnv = "GC_BATTLE_DETERMINISM_PROBE";

TEST(BattleDeterminism, SameResultTwiceAndAfterAnotherBattle) {
    testing::FrameFixture f;
    const RunResult first = RunBattle(f);
    // Two runs in which nothing happened would also be equal. These lower bounds make sure that
    // the compared battle drew numbers, wrote input and showed events.
    EXPECT_GT(first.draws, 500u);
    EXPECT_GT(first.check.size(), 40u);
    EXPECT_GT(first.record.size(), 13u);
    EXPECT_GT(first.deliveredEvents, 100u);
    // The same fixture is used again on purpose: anything the first battle left behind in the
    // manager or the driver would show up as a difference.
    const RunResult second = RunBattle(f);
    EXPECT_EQ(first, second);

    // A battle beside it, on the same tables and driver, shares nothing with it.
    testing::FrameFixture g;
    auto other = g.mgr.CreateContext(30, 99, 2);
    auto otherBattle = BattleCoreMgr::CreateBattle(*other);
    // The other battle is never stepped, but it stays alive through the third run and has drawn
    // once. A generator shared between contexts would shift the draws of the run below.
    other->random.Next();
    const RunResult third = RunBattle(g);
    EXPECT_EQ(first, third);
}

TEST(BattleDeterminism, ThrowingVisualsLeaveTheResultUnchanged) {
    testing::FrameFixture f;
    const RunResult plain = RunBattle(f);
    testing::FrameFixture g;
    RunResult thrown = RunBattle(g, true);
    EXPECT_FALSE(g.driver.reports.empty());
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // the event id that follows is left open. The text is the one Flush reports for a failed
    // delivery.
    EXPECT_EQ(g.driver.reports.front().rfind("[Exception]sendVisualEvent error!eventId:", 0), 0u);
    EXPECT_EQ(thrown.check, plain.check);
    EXPECT_EQ(thrown.draws, plain.draws);
    EXPECT_EQ(thrown.record, plain.record);
}

// Run by the test below in a fresh process.
TEST(BattleDeterminism, Probe) {
    if (!std::getenv(kProbeEnv)) GTEST_SKIP() << "run by FreshProcessAgrees";
    testing::FrameFixture f;
    const RunResult r = RunBattle(f);
    // The tag lets the parent find this line among the test runner's own output on the same
    // stream.
    std::printf("PROBE %s %llu %s\n", Hex(r.check).c_str(), static_cast<unsigned long long>(r.draws), Hex(r.record).c_str());
}

TEST(BattleDeterminism, FreshProcessAgrees) {
    if (std::getenv(kProbeEnv)) GTEST_SKIP();
    testing::FrameFixture f;
    const RunResult here = RunBattle(f);
    // readlink writes no terminator. The array is zeroed and one byte is held back, so the path
    // ends in a zero even when it fills the rest.
    char self[4096] = {};
    ASSERT_GT(readlink("/proc/self/exe", self, sizeof(self) - 1), 0);
    // The assignment in front of the command sets the variable for the child only, and the quotes
    // keep a path with spaces in one piece.
    const std::string command =
        std::string(kProbeEnv) + "=1 '" + self + "' --gtest_filter=BattleDeterminism.Probe 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof(buffer), pipe)) output.append(buffer, n);
    // The exit status also covers the expectations inside the child's RunBattle, not just its
    // printed result.
    EXPECT_EQ(pclose(pipe), 0);
    const size_t at = output.find("PROBE ");
    // A probe that was skipped, or a filter that matched nothing, can exit with 0 as well, so the
    // tag itself must be found.
    ASSERT_NE(at, std::string::npos) << output;
    std::istringstream line(output.substr(at + 6));
    std::string check, record;
    unsigned long long draws = 0;
    line >> check >> draws >> record;
    EXPECT_EQ(check, Hex(here.check));
    EXPECT_EQ(draws, here.draws);
    EXPECT_EQ(record, Hex(here.record));
}

}  // namespace
}  // namespace BattleCore
