// The stage's verification pieces: the start parameters as the record carries them and back, the
// load report of a busy input record, and the replay check's steps, one difference each.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/frame/Battle.h"
#include "battle/frame/BattleContext.h"
#include "battle/frame/WukObjectCompare.h"
#include "battle/input/InputCmdDataSet.h"
#include "battle_client/BattleClientTestUtil.h"
#include "battle_client/driver/BattleCoreSys.h"
#include "battle_client/driver/BattleHelper.h"
#include "battle_client/session/BattleClientHooks.h"
#include "core/codec/PbStack.h"
#include "core/services/CoreHooks.h"
#include "protocol/schema/BattleRun.h"
#include "protocol/schema/BattleStart.h"
#include "protocol/schema/ChapterFlow.h"
#include "protocol/schema/LevelVerify.h"

namespace KyvGame::BattleTest {
namespace {

using namespace BattleCore;
using R = net::CSBattleCheckResult;

// CheckResult hands back a plain int32_t, so the named codes are cast to the same type before the
// two are compared.
int32_t Code(R result) { return static_cast<int32_t>(result); }

// Every start-parameter field set to something other than its default.
StartLevelParam FullStart() {
    // The sample supplies at least one player with at least one hero, which the indexed writes
    // below rely on. A field left at its default would compare equal even if the conversion lost
    // it, so each one set here makes a loss visible.
    StartLevelParam p = SampleStart(10101);
    p.IsGuide = true;
    p.m_difficult = 2;
    p.m_gameLevel = 4;
    p.m_gameExp = 55;
    p.m_monsterWeakenHpRatio = 0x0000000080000000;
    p.m_worldBossHpRatio = 0x0000000140000000;
    p.m_selectSkillID = 9;
    p.m_lastOnlyBattleTime = 120;
    p.m_startStage = 3;
    p.m_climbTowerBuffDay = 2;
    p.m_svrOpenTimeDay = 6;
    PlayerCreateParam& player = p.m_playerCreateParam[0];
    player.autoReliveNum = 1;
    player.reliveCnt = 2;
    player.BattlePoint = 300;
    player.MaxNormalChapterId = 101;
    player.SaveSkillID = 5;
    player.MaxReRandSkillCnt = 3;
    // The lists get different lengths and values, so a count or an element copied into the wrong
    // list shows up in the comparison.
    player.RandomSkillLib = {7, 8};
    player.heroBaseData[0].heroSkillLst = {41, 42};
    player.heroBaseData[0].heroSkinId = 3;
    player.heroBaseData[0].heroSpJieJi = 2;
    player.GlobalAttrCount = 1;
    player.GlobalAttrList = {AttrData{5, 1, FP(3)}};
    player.heroTalentData = HeroTalentData{12, 2, {13, 14}};
    player.PrivilegeDataLst = {PrivilegeData{4, FP(1)}};
    player.heroRunData = {HeroRunData{1011, 999, 0, false, 800, 20, 1}};
    player.DropItemDataList = {BattleDropItemData{1, 7001, 2, false, 3, 4}};
    player.StarMissionList = {StarMissionData{4, 1, 1, 0, 0}};
    p.AddFreqLimitCfg(BattleFreqLimitCfg{11, 3, 21, 1});
    return p;
}

// A round trip: the parameters go into the record, a second object is built from that record
// alone, and the two are compared field by field. One run skill is added only to see it counted in
// the record, then taken out of the expected side.
TEST(BattleHelperStart, TheRecordGivesBackEveryStartParameterButTheRunSkills) {
    StartLevelParam start = FullStart();
    start.m_playerCreateParam[0].SelectSkillList = {BattleSkillData{2, 9001, 0}};
    auto cs = std::make_unique<net::CSBattleLevelStartParam>();
    // The braces hold the seed, the frame-skip mode and the frame rate in that order; the three
    // checks below look for 77, 1 and 30 in the record.
    ASSERT_TRUE(BattleHelper::ConvertInputParamToCsParam(start, {77, 1, 30}, *cs));
    EXPECT_EQ(cs->RandomSeed, 77);
    EXPECT_EQ(cs->SkipFrameMode, 1);
    EXPECT_EQ(cs->Fps, 30);
    EXPECT_EQ(cs->PlayerData[0].PlayerRunData.SkillCount, 1);
    std::unique_ptr<StartLevelParam> back = BattleHelper::CreateBattleParam(*cs);
    // The run skills are not read back.
    start.m_playerCreateParam[0].SelectSkillList.clear();
    // The stack keeps the path to the field being compared, so a failure names the field that
    // differs and not only the fact that something did.
    ProtoBase::PbStack stack;
    std::string error;
    EXPECT_TRUE(WukObjectCompare::Compare(start, *back, stack, error)) << stack.TrackStack() << ": " << error;
}

// The conversion only provides a valid record here. The guide flag and the skill ids are then
// overwritten in the record itself, so each case exercises the reading side with values the
// writing side need not produce.
TEST(BattleHelperStart, GuideFlagAndSkillIdsAsTheRecordHoldsThem) {
    struct Case {
        uint8_t isGuide;
        std::vector<int32_t> skills;
        bool guide;
        std::vector<int32_t> kept;
    };
    const Case cases[] = {
        {1, {41, 42}, true, {41, 42}},
        {2, {0, 42}, false, {42}},  // only 1 is a guide; a skill id of 0 is dropped
        {0, {0, 0}, false, {}},
    };
    for (const Case& c : cases) {
        auto cs = std::make_unique<net::CSBattleLevelStartParam>();
        BattleHelper::ConvertInputParamToCsParam(SampleStart(10101), {}, *cs);
        cs->IsGuide = c.isGuide;
        net::CSBattleHeroEntry& hero = cs->PlayerData[0].PlayerBaseData.HeroData.HeroList[0];
        // The count covers the zero ids too. For {0, 42} it is 2, both slots are read, and one id
        // is kept.
        hero.SkillIDCnt = static_cast<int32_t>(c.skills.size());
        for (size_t i = 0; i < c.skills.size(); ++i) hero.SkillIDList[i] = c.skills[i];
        std::unique_ptr<StartLevelParam> back = BattleHelper::CreateBattleParam(*cs);
        // The flag is a uint8_t, which a stream would print as a character; the cast makes the
        // failure message show a number.
        EXPECT_EQ(back->IsGuide, c.guide) << int(c.isGuide);
        EXPECT_EQ(back->m_playerCreateParam[0].heroBaseData[0].heroSkillLst, c.kept) << int(c.isGuide);
    }
}

// Too many heroes and too many players at once: the conversion returns false, yet the record is
// still filled up to its limits of 2 players and 5 heroes each.
TEST(BattleHelperStart, ListsLongerThanTheRecordAreCutAndReported) {
    StartLevelParam start = SampleStart(10101);
    // Seven more heroes make at least eight. This has to come before the players are copied,
    // because the copies then carry the long hero list too and the second player's hero count can
    // be checked as well.
    for (int i = 0; i < 7; ++i) start.m_playerCreateParam[0].heroBaseData.push_back(start.m_playerCreateParam[0].heroBaseData[0]);
    start.m_playerCreateParam.push_back(start.m_playerCreateParam[0]);
    start.m_playerCreateParam.push_back(start.m_playerCreateParam[0]);
    auto cs = std::make_unique<net::CSBattleLevelStartParam>();
    EXPECT_FALSE(BattleHelper::ConvertInputParamToCsParam(start, {}, *cs));
    EXPECT_EQ(cs->PlayerCount, 2);
    EXPECT_EQ(cs->PlayerData[1].PlayerBaseData.HeroData.HeroCnt, 5u);
}

// Plays one battle to its end and keeps the pieces produced at that point. Tests read them from
// data, or copy the run check into check and alter that copy.
class BattleVerificationTest : public BattleClientFixture {
protected:
    // A finished battle of the sample level, and its stage-end pieces.
    void PlayToEnd() {
        // The gtest ASSERT macros return without a value, which is why this helper is void and
        // hands its result over through the members.
        ASSERT_TRUE(StartLocalBattle(10101));
        // One frame at a time, so the battle is left on the frame at which it finishes. The 4000
        // steps only bound the loop; the assertion after it tells a finished battle from an
        // exhausted count.
        for (int i = 0; i < 4000 && !BattleCoreSys::Instance().CurrentBattle()->HasBattleProcessFinish(); ++i) StepFrames(1);
        ASSERT_TRUE(BattleCoreSys::Instance().CurrentBattle()->HasBattleProcessFinish());
        ASSERT_TRUE(BattleCoreSys::Instance().FillCSLevelStartParam(data->StartParam, data->InputData, data->PlayerRunCheckData, true));
    }
    int32_t Check() {
        Battle& battle = *BattleCoreSys::Instance().CurrentBattle();
        return BattleHelper::CheckResult(battle, battle.InputSet(), *check, battle.HasBattleProcessFinish() == battle.Context().IsWin);
    }
    std::unique_ptr<net::CSLevelFinStageClientData> data = std::make_unique<net::CSLevelFinStageClientData>();
    std::unique_ptr<net::CSBattleRunCheckData> check = std::make_unique<net::CSBattleRunCheckData>();
};

// An unchanged copy of the battle's own run data must first pass with 0. After that each altered
// copy differs in one field, so the code that comes back can only stem from that field.
TEST_F(BattleVerificationTest, EveryCheckStepGivesItsCodeForItsDifference) {
    PlayToEnd();
    Battle& battle = *BattleCoreSys::Instance().CurrentBattle();
    const bool won = battle.Context().IsWin;
    data->PlayerRunCheckData.CopyTo(*check);
    ASSERT_EQ(BattleHelper::CheckResult(battle, battle.InputSet(), *check, won), 0);
    // Step 6 compares the replay's win flag with the finished flag the caller passes.
    EXPECT_EQ(BattleHelper::CheckResult(battle, battle.InputSet(), *check, !won), Code(R::CS_BATTLE_CHECK_BATTLE_NOT_FIN));
    // The hero steps below read HeroList[0] and lower HeroCount by one, so at least one hero has
    // to be present.
    ASSERT_GT(check->PlayerRunData[0].HeroCount, 0);

    // One row of the table: the label printed on failure, the change made to the run data, and the
    // code this change must produce.
    struct Step {
        const char* what;
        std::function<void(net::CSBattleRunCheckData&)> change;
        R code;
    };
    using D = net::CSBattleRunCheckData;
    const Step steps[] = {
        {"players", [](D& d) { d.PlayerCount = 2; }, R::CS_BATTLE_CHECK_PLAYER_COUNT},
        {"exp", [](D& d) { d.Exp += 1; }, R::CS_BATTLE_CHECK_EXP},
        {"level", [](D& d) { d.Level += 1; }, R::CS_BATTLE_CHECK_LEVEL},
        {"monsters", [](D& d) { d.MonsterCount += 1; }, R::CS_BATTLE_CHECK_PLAYER_MONSTERCNT_ERR},
        {"total relives", [](D& d) { d.PlayerRunData[0].TotalReliveNum += 1; }, R::CS_BATTLE_CHECK_TOTAL_RELIVE},
        {"scrolls", [](D& d) { d.PlayerRunData[0].JuanZhouNum += 1; }, R::CS_BATTLE_CHECK_COLLECT_SCROLL_NUM_FAIL},
        {"auto relives", [](D& d) { d.PlayerRunData[0].AutoReliveNum += 1; }, R::CS_BATTLE_CHECK_PLAYER_AUTORELIVE_NUM},
        {"drop items", [](D& d) { d.PlayerRunData[0].BattleItemCnt += 1; }, R::CS_BATTLE_CHECK_DROP_ITEM_COUNT_FAIL},
        {"heroes", [](D& d) { d.PlayerRunData[0].HeroCount -= 1; }, R::CS_BATTLE_CHECK_HERO_COUNT_FAIL},
        {"hero id", [](D& d) { d.PlayerRunData[0].HeroList[0].HeroID += 1; }, R::CS_BATTLE_CHECK_HERO_ID_FAIL},
        {"damage", [](D& d) { d.PlayerRunData[0].HeroList[0].Damage += 1; }, R::CS_BATTLE_CHECK_HERO_DAMAGE_FAIL},
        {"hp", [](D& d) { d.PlayerRunData[0].HeroList[0].HP += 1; }, R::CS_BATTLE_CHECK_HERO_HP_FAIL},
        {"shield", [](D& d) { d.PlayerRunData[0].HeroList[0].Shield += 1; }, R::CS_BATTLE_CHECK_HERO_SHIELD_FAIL},
        {"hero relives", [](D& d) { d.PlayerRunData[0].HeroList[0].ReliveCnt += 1; }, R::CS_BATTLE_CHECK_HERO_RELIVECNT_FAIL},
        {"skills", [](D& d) { d.PlayerRunData[0].SkillCount += 1; }, R::CS_BATTLE_CHECK_SKILL_COUNT_FAIL},
        {"kills", [](D& d) { d.PlayerRunData[0].TaskEventData.KillEntityNum += 1; }, R::CS_BATTLE_CHECK_TASK_KILL_NUM_FAIL},
        {"boss kills", [](D& d) { d.PlayerRunData[0].TaskEventData.KillBossNum += 1; }, R::CS_BATTLE_CHECK_TASK_KILL_BOSS_NUM_FAIL},
        {"awards", [](D& d) { d.PlayerRunData[0].BootyAwardList.AwardItemCnt += 1; }, R::CS_BATTLE_CHECK_PLAYER_AWARD_COUNT},
    };
    for (const Step& s : steps) {
        // Every step starts from a fresh copy. Changes made to a shared object would pile up, and
        // an earlier difference could be reported in place of the one under test.
        auto changed = std::make_unique<net::CSBattleRunCheckData>();
        check->CopyTo(*changed);
        s.change(*changed);
        EXPECT_EQ(BattleHelper::CheckResult(battle, battle.InputSet(), *changed, won), Code(s.code)) << s.what;
    }
    // The frame count may be 3 frames off, not 4.
    const uint32_t frames = battle.InputSet().TotalRunFrameCount();
    // With 1000 recorded frames, 997 and 1003 still pass, while 996 and 1004 give code 3. The
    // negative offsets work although the count is unsigned: the addition wraps round and ends at
    // the smaller number.
    for (auto [offset, code] : std::vector<std::pair<int, int32_t>>{{3, 0}, {-3, 0}, {4, 3}, {-4, 3}}) {
        battle.InputSet().SetTotalRunFrameCount(frames + offset);
        EXPECT_EQ(BattleHelper::CheckResult(battle, battle.InputSet(), *check, won), code) << offset;
    }
    // The count was changed in the battle's own input set, not in a copy, so it is put back.
    battle.InputSet().SetTotalRunFrameCount(frames);
}

// Two battles are run on either side of the threshold: 475 is 95 percent of 500, so 474 commands
// must stay silent and 475 must be reported.
TEST_F(BattleVerificationTest, ABusyInputRecordIsReportedFrom95PercentOfTheLimit) {
    for (auto [commands, reported] : std::vector<std::pair<int, bool>>{{474, false}, {475, true}}) {
        std::vector<std::string> reports;
        // Only the report's name is kept, copied into a string of its own, since a string_view
        // need not outlive the call.
        CoreHooks::ReportException = [&reports](std::string_view name, std::string_view, std::string_view) {
            reports.emplace_back(name);
        };
        // The long sample level: it goes on while the test fills its record.
        ASSERT_TRUE(StartLocalBattle(10102));
        // Only the heroes are placed, so every other command is one of the test's.
        BattleClientHooks::ShowUpgradeBattleHero = nullptr;
        BattleClientHooks::OnLevelSelectRandomSkill = nullptr;
        // The hero selection hook stays in place for these 30 frames so that the heroes get
        // placed. It is removed afterwards, and two more frames run before the commands are
        // counted.
        StepFrames(30);
        BattleClientHooks::ShowSelectBattleHero = nullptr;
        StepFrames(2);
        Battle& battle = *BattleCoreSys::Instance().CurrentBattle();
        // Placing heroes has already used some commands. The loop starts at that number, so the
        // total comes out exact: with 5 placed, 469 switches lead to 474.
        const int placed = battle.InputSet().GetFrameDataCnt().at(0);
        // One auto-attack switch a frame: each is one command of the record.
        for (int i = placed; i < commands; ++i) {
            // The state alternates with i, so each call is a real change and not a repeat of the
            // state already set.
            BattleCoreSys::Instance().SetAutoAtkState(i % 2 == 0);
            StepFrames(1);
        }
        ASSERT_EQ(battle.InputSet().GetFrameDataCnt().at(0), commands);
        auto pieces = std::make_unique<net::CSLevelFinStageClientData>();
        // The fill succeeds in both passes: reaching the threshold leads to a report, not to a
        // refusal.
        EXPECT_TRUE(BattleCoreSys::Instance().FillCSLevelStartParam(pieces->StartParam, pieces->InputData,
                                                                   pieces->PlayerRunCheckData, true));
        // Other reports may arrive during the battle, so only those with exactly this name count.
        const bool sawReport = std::count(reports.begin(), reports.end(), "BattleInputDataCnt warning: ") > 0;
        EXPECT_EQ(sawReport, reported) << commands;
        // The hook refers to this pass's reports vector, which ends with the loop body, so it must
        // not stay installed.
        CoreHooks::ReportException = nullptr;
        BattleCoreSys::Instance().DestroyBattle();
    }
}

// The expected flag is read from the battle system, and both player entries of the run data must
// carry that same value. The start parameters and the input data are checked for having been
// filled along with them.
TEST_F(BattleVerificationTest, AWonBattleMarksBothCheckEntries) {
    PlayToEnd();
    const int32_t win = BattleCoreSys::Instance().IsWin() ? 1 : 0;
    EXPECT_EQ(data->PlayerRunCheckData.PlayerRunData[0].IsWin, win);
    EXPECT_EQ(data->PlayerRunCheckData.PlayerRunData[1].IsWin, win);
    EXPECT_EQ(data->StartParam.RandomSeed, 7);
    EXPECT_EQ(data->StartParam.Fps, 30);
    EXPECT_GT(data->InputData.DataSize, 0);
}

}  // namespace
}  // namespace KyvGame::BattleTest
