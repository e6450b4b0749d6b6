// The stage road of the stand-in game server through a bare loopback client: what a role may start,
// what a stage end must show to count (its replay, its revives), and what a refused end leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/fixmath/Fix64LutData.h"
#include "battle/input/FrameCmdUtil.h"
#include "battle/input/InputCmdDataSet.h"
#include "battle/schema/Hero.h"
#include "battle/schema/Level.h"
#include "battle/schema/Skill.h"
#include "config/ConfigTestUtil.h"
#include "config/schema/Chapter.h"
#include "core/codec/PbReadBuf.h"
#include "core/codec/PbStack.h"
#include "core/codec/PbWriteBuf.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/BattleRun.h"
#include "protocol/schema/BattleStart.h"
#include "protocol/schema/ChapterFlow.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "testing/gameserver/BattleHandlers.h"
#include "testing/gameserver/GameServerStandIn.h"
#include "testing/gameserver/StandInTables.h"
#include "testing/gameserver/WireClient.h"
#include "tools/battlerunner/BattleRunner.h"

namespace StandIn {
namespace {

using net::netMacros;

constexpr const char* kBattleServerKey = "battle-handlers-test-key";
constexpr uint32_t kStageRoleUin = 10001;
constexpr uint64_t kStageRole = 555;
constexpr int32_t kRefused = 21041318;
constexpr int32_t kLocked = 21042770;
// The revive item of the sample parameters, and the hero a new role fights with.
constexpr uint32_t kReviveItem = 1001;
constexpr uint32_t kHero = 1001;

bool StageLogHas(const GameServerStandIn& server, const std::string& text) {
    for (const std::string& line : server.LogLines())
        if (line.find(text) != std::string::npos) return true;
    return false;
}

struct BattleServer : ::testing::Test {
    void SetUp() override {
        GameServerStandIn::Role role;
        role.roleId = kStageRole;
        role.name = "Ann";
        role.createTime = 1600000000;
        server.SetRole(kStageRoleUin, role);
        ASSERT_TRUE(client.LogIn(kStageRoleUin));
        client.Drain();
        std::string error;
        ASSERT_TRUE(BattleCore::Runner::LoadFixedPointTables(server.Tables().Dir() + "/" + BattleCore::Fix64LutData::kAssetName, error))
            << error;
    }

    const PlayerModel& Ann() { return *server.PlayerOf(kStageRoleUin); }
    // The role as it starts every case: its first level open, nothing played, no stage running.
    void Reset(const std::function<void(PlayerModel&)>& prepare = {}) {
        ASSERT_TRUE(server.UpdatePlayer(kStageRoleUin, [&](PlayerModel& p) {
            p.unlocked.clear();
            p.Unlock(1, 10101, 1);
            p.stages.clear();
            for (const char* feature : {"battle", "stages", "stageSweep", "worldboss"}) p.Feature(feature) = nlohmann::json::object();
            if (prepare) prepare(p);
        }));
        client.Drain();
    }
    // The answer of a request; what came before it is dropped.
    std::optional<WireClient::Package> Ask(uint16_t cmd, const BodyFill& fill) {
        client.Send(cmd, fill);
        std::optional<WireClient::Package> answer = client.NextOf(HandlerRegistry::AnswerOf(cmd));
        client.Skipped().clear();
        return answer;
    }
    // A chapter start: its result, and the enter-stage notice when the stage started.
    int32_t Start(int32_t levelId, int32_t difficult, std::optional<WireClient::Package>* notice = nullptr) {
        client.Send(netMacros::CS_CMD_START_CHAPTER_REQ, [&](net::CSPkgBody& b) {
            b.StartChapterReq()->LevelInfo.LevelID = levelId;
            b.StartChapterReq()->LevelInfo.Difficult = difficult;
        });
        std::optional<WireClient::Package> answer = client.NextOf(netMacros::CS_CMD_START_CHAPTER_RES);
        if (!answer) return -1;
        const int32_t result = answer->body->StartChapterRes()->Result.Ret;
        std::vector<WireClient::Package> rest = client.Drain();
        client.Skipped().clear();
        if (notice) {
            notice->reset();
            for (WireClient::Package& p : rest)
                if (p.cmd == netMacros::CS_CMD_LEVEL_NOTIFY_ENTER_STAGE) *notice = std::move(p);
        }
        return result;
    }
    // The start parameters as the client builds them from the notice.
    std::unique_ptr<net::CSBattleLevelStartParam> StartOf(const net::CSLevelNotifyEnterStage& n) {
        auto p = std::make_unique<net::CSBattleLevelStartParam>();
        p->MapID = static_cast<uint32_t>(n.MapID);
        n.LevelInfo.CopyTo(p->LevelInfo);
        p->Fps = 30;
        p->RandomSeed = n.RandSeed;
        for (const auto& level : server.Tables().Battle<BattleCore::LevelBaseConfig>())
            if (static_cast<int32_t>(level->LevelID) == n.LevelInfo.LevelID) p->LevelLogicType = static_cast<int32_t>(level->LogicType);
        n.GamePlayData.CopyTo(p->GamePlayData);
        p->PlayerCount = 1;
        n.PlayerData[0].PlayerBattleData.CopyTo(p->PlayerData[0]);
        p->LastOnlyBattleTime = n.LastOnlyBattleTime;
        return p;
    }
    // An input record of `frames` frames holding a revive command of the hero at each frame given.
    static std::vector<uint8_t> Record(uint32_t frames, const std::vector<uint32_t>& reviveFrames) {
        BattleCore::InputCmdDataSet set;
        for (uint32_t frame : reviveFrames) {
            set.BeginFrameInput(frame, static_cast<uint32_t>(kStageRole));
            std::unique_ptr<BattleCore::BattleFrameCmd> cmd = BattleCore::BuildFrameCmdData(BattleCore::FrameCmdType::FRAME_CMD_RELIVE);
            cmd->Data.Relive->HeroId = kHero;
            set.AllPlayerSet().front()->AddCmd(*cmd);
            set.EndFrameInput();
        }
        set.SetTotalRunFrameCount(frames);
        std::vector<uint8_t> bytes(set.SerilizeSizeBound());
        ProtoBase::PbWriteBuf buf(bytes.data(), static_cast<int32_t>(bytes.size()));
        EXPECT_TRUE(set.ToSerilizeData(buf));
        bytes.resize(static_cast<size_t>(buf.getUsedSize()));
        return bytes;
    }
    // The stage end of a battle played as `record` says, its check data the replay's own: the answer's
    // result, and the chapter-end notice when one came.
    // lastTime: the time the client's monster waves ran, which it sends with the end.
    int32_t End(const net::CSBattleLevelStartParam& start, const std::vector<uint8_t>& record, uint8_t isFin, uint8_t isQuit,
                std::optional<WireClient::Package>* finChapter = nullptr, uint32_t lastTime = 0) {
        const BattleCore::Runner::RunResult replay = BattleCore::Runner::ReplayStage(server.Tables().Dir() + "/battle", start, record);
        EXPECT_TRUE(replay.started) << replay.error;
        auto check = std::make_unique<net::CSBattleRunCheckData>();
        ProtoBase::PbReadBuf in(replay.check.data(), static_cast<int32_t>(replay.check.size()));
        ProtoBase::PbStack stack;
        EXPECT_EQ(check->unpack(in, 0, stack), 0);
        return SendEnd(start, record, *check, isFin, isQuit, finChapter, lastTime);
    }
    int32_t SendEnd(const net::CSBattleLevelStartParam& start, const std::vector<uint8_t>& record, const net::CSBattleRunCheckData& check,
                    uint8_t isFin, uint8_t isQuit, std::optional<WireClient::Package>* finChapter = nullptr, uint32_t lastTime = 0) {
        client.Send(netMacros::CS_CMD_LEVEL_FIN_STAGE_REQ, [&](net::CSPkgBody& b) {
            net::CSLevelFinStageReq& fin = *b.LevelFinStageReq();
            fin.IsFin = isFin;
            fin.IsQuit = isQuit;
            start.CopyTo(fin.ClientData.StartParam);
            fin.ClientData.InputData.DataSize = static_cast<int32_t>(record.size());
            std::copy(record.begin(), record.end(), fin.ClientData.InputData.Data.begin());
            check.CopyTo(fin.ClientData.PlayerRunCheckData);
            fin.ClientData.LastTime = lastTime;
        });
        std::optional<WireClient::Package> answer = client.NextOf(netMacros::CS_CMD_LEVEL_FIN_STAGE_RES);
        if (!answer) return -1;
        std::vector<WireClient::Package> rest = client.Drain();
        client.Skipped().clear();
        if (finChapter) {
            finChapter->reset();
            for (WireClient::Package& p : rest)
                if (p.cmd == netMacros::CS_CMD_NOTIFY_FIN_CHAPTER) *finChapter = std::move(p);
        }
        return answer->body->LevelFinStageRes()->Result.Ret;
    }
    int32_t Revive(uint8_t isAd) {
        std::optional<WireClient::Package> res = Ask(netMacros::CS_CMD_LEVEL_RELIVE_REQ, [&](net::CSPkgBody& b) {
            b.LevelReliveReq()->HeroID = static_cast<int32_t>(kHero);
            b.LevelReliveReq()->IsAd = isAd;
        });
        return res ? res->body->LevelReliveRes()->Result.Ret : -1;
    }
    int32_t Advert(uint16_t cmd) {
        std::optional<WireClient::Package> res = Ask(cmd, [&](net::CSPkgBody& b) {
            if (cmd == netMacros::CS_CMD_START_WATCH_AD_REQ) b.StartWatchAdReq()->AdType = 9;
            else b.FinWatchAdReq()->AdType = 9;
        });
        if (!res) return -1;
        net::ProtoResult* result = HandlerRegistry::AnswerResult(cmd, *res->body);
        return result ? result->Ret : 0;
    }
    // The role's model beside its running battle.
    // The role as the battle leaves it, beside its battle state and the second it was kept at.
    nlohmann::json ModelBesideBattle() {
        nlohmann::json j = Ann().ToJson();
        j["features"].erase("battle");
        j.erase("clock");
        return j;
    }

    GameServerStandIn server{[] {
        GameServerStandIn::Options o;
        o.encKey = kBattleServerKey;
        o.answerRoles = true;
        return o;
    }()};
    WireClient client{server, kBattleServerKey};
};

// A role starts the levels it unlocked at the difficulties it opened, another mode's levels at their
// own difficulty once the levels before them are passed, the tower's next floor and the day's daily
// challenge; any other start is refused with the level-locked result and starts nothing.
TEST_F(BattleServer, AChapterStartStartsOnlyWhatTheRoleMayPlay) {
    struct Case {
        const char* what;
        int32_t level;
        int32_t difficult;
        std::function<void(PlayerModel&)> prepare;
        int32_t result;
    };
    const auto passed = [](int32_t level) { return [level](PlayerModel& p) { p.stages[level].passCount = 1; }; };
    const Case cases[] = {
        {"the first level", 10101, 1, {}, 0},
        {"the first level at a difficulty not opened", 10101, 2, {}, kLocked},
        {"a later level not unlocked", 10102, 1, {}, kLocked},
        {"a later level unlocked", 10102, 1, [](PlayerModel& p) { p.Unlock(1, 10102, 1); }, 0},
        {"the chapter, by its first level", 101, 1, {}, 0},
        {"the day's daily challenge", 60101, 1, {}, 0},
        {"a harder daily challenge than the day's", 60201, 1, {}, kLocked},
        {"the harder daily challenge once raised", 60201, 1, [](PlayerModel& p) { p.Feature("stages")["dailyGroup"] = 2; }, 0},
        {"the tower's next floor", 40101, 1, {}, 0},
        {"a tower floor above the next", 40201, 1, {}, kLocked},
        {"the tower's floor passed", 40101, 1, [](PlayerModel& p) { p.Feature("stages")["towerPass"] = 40101; }, kLocked},
        {"the floor after the one passed", 40201, 1, [](PlayerModel& p) { p.Feature("stages")["towerPass"] = 40101; }, 0},
        {"a resource level whose level before is not passed", 30201, 1, {}, kLocked},
        {"a resource level whose level before is passed", 30201, 1, passed(30101), 0},
        {"a resource level at another difficulty", 30101, 2, {}, kLocked},
        {"an elite chapter", 501, 1, {}, 0},
        // The sample's second elite chapter names a level the tables lack, its third one its window
        // never lists: the elite window shows neither as one to fight.
        {"the second elite chapter", 502, 1, passed(101), kLocked},
        {"the third elite chapter", 503, 1, passed(90101), kLocked},
        {"the world boss", 90101, 1, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset(c.prepare);
        const auto kept = [this] {
            nlohmann::json j = Ann().ToJson();
            j.erase("clock");
            return j;
        };
        const nlohmann::json before = kept();
        std::optional<WireClient::Package> notice;
        EXPECT_EQ(Start(c.level, c.difficult, &notice), c.result);
        EXPECT_EQ(notice.has_value(), c.result == 0);
        if (c.result != 0) {
            EXPECT_EQ(kept(), before);
        } else {
            ASSERT_TRUE(notice);
            const net::CSLevelNotifyEnterStage& n = *notice->body->LevelNotifyEnterStage();
            EXPECT_EQ(n.LevelInfo.LevelID, c.level == 101 ? 10101 : c.level);
        }
    }
    EXPECT_TRUE(StageLogHas(server, "role 555 may not start level 10101 at difficulty 2 (21042770)"));
    EXPECT_TRUE(server.Errors().empty());
}

// The start carries what the battle reads of the role beyond its heroes: the talents (the highest
// normal one and the special ones), each hero's badge skills (of the badge its profession wears) and,
// on a tower floor, the raise day of the floor (1 the highest open floor, 2 and 3 the two below); the
// server keeps them, so that its replay agrees, and its roles file reads them back.
TEST_F(BattleServer, TheStartCarriesTalentsBadgeSkillsAndTheTowersDay) {
    uint32_t profession = 0;
    for (const auto& row : server.Tables().Battle<BattleCore::HeroBaseConfig>())
        if (row->HeroID == kHero) profession = row->ProfessionID;
    ASSERT_NE(profession, 0u);
    const auto prepare = [&](const nlohmann::json& stages) {
        return [&, stages](PlayerModel& p) {
            p.Feature("talent") = {{"normal", {1, 3, 2}}, {"special", {202}}};
            p.Feature("badges") = {{"details", {{"77", {{"id", 1}, {"attrs", nlohmann::json::array()}, {"skills", {101, 0}}}}}},
                                   {"worn", {{std::to_string(profession), 77}}},
                                   {"wornItems", nlohmann::json::object()},
                                   {"recasts", nlohmann::json::object()},
                                   {"counts", nlohmann::json::object()}};
            p.Feature("stages") = stages;
        };
    };
    struct Case {
        int32_t level;
        nlohmann::json stages;
        int32_t towerDay;
    };
    const Case cases[] = {{10101, nlohmann::json::object(), 0},
                          {40101, nlohmann::json::object(), 3},
                          {40201, {{"towerPass", 40101}}, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Reset(prepare(c.stages));
        std::optional<WireClient::Package> notice;
        ASSERT_EQ(Start(c.level, 1, &notice), 0);
        ASSERT_TRUE(notice);
        const net::CSLevelNotifyEnterStage& n = *notice->body->LevelNotifyEnterStage();
        const net::CSBattlePlayerBaseData& base = n.PlayerData[0].PlayerBattleData.PlayerBaseData;
        EXPECT_EQ(base.TalentData.MaxNormalID, 3);
        ASSERT_EQ(base.TalentData.SpecialCount, 1);
        EXPECT_EQ(base.TalentData.SpecialList[0], 202);
        bool found = false;
        for (uint32_t i = 0; i < base.HeroData.HeroCnt; ++i) {
            const net::CSBattleHeroEntry& h = base.HeroData.HeroList[i];
            if (h.HeroID != static_cast<int32_t>(kHero)) continue;
            found = true;
            ASSERT_EQ(h.SkillIDCnt, 1);
            EXPECT_EQ(h.SkillIDList[0], 101);
        }
        EXPECT_TRUE(found);
        EXPECT_EQ(n.GamePlayData.ClimbTowerBuffDay, c.towerDay);
        EXPECT_GT(n.GamePlayData.SvrOpenTimeDay, 0);
        // The kept start is read back from the roles file as it was written.
        EXPECT_NO_THROW(PlayerModel::FromJson(kStageRoleUin, Ann().ToJson()));
        EXPECT_EQ(End(*StartOf(n), Record(60, {}), 0, 1), 0) << "the kept start replays as the client's";
    }
    EXPECT_TRUE(server.Errors().empty());
}

// A stage end the server refuses ends the chapter with the refusal and counts for nothing: no attempt
// of the mode is used, no score or record kept, and what the mode grants on its battles stays out of
// reach.
TEST_F(BattleServer, ARefusedStageEndCountsForNothing) {
    const int32_t levels[] = {10101, 60101, 40101, 501, 30101, 90101};
    for (int32_t level : levels) {
        SCOPED_TRACE(level);
        // The daily challenge's sweep is the role's privilege.
        Reset([](PlayerModel& p) { p.Feature("profile")["privileges"] = nlohmann::json::array({{{"type", 24u}, {"val", 1}}}); });
        std::optional<WireClient::Package> notice;
        ASSERT_EQ(Start(level, 1, &notice), 0);
        ASSERT_TRUE(notice);
        const nlohmann::json before = ModelBesideBattle();
        std::unique_ptr<net::CSBattleLevelStartParam> start = StartOf(*notice->body->LevelNotifyEnterStage());
        // The client's record names another seed than the stage's.
        ++start->RandomSeed;
        std::optional<WireClient::Package> finChapter;
        EXPECT_EQ(End(*start, Record(30, {}), 1, 0, &finChapter), kRefused);
        ASSERT_TRUE(finChapter);
        EXPECT_EQ(finChapter->body->NotifyFinChapter()->Result.Ret, kRefused);
        EXPECT_EQ(finChapter->body->NotifyFinChapter()->IsFinChapter, 0);
        EXPECT_EQ(ModelBesideBattle(), before);
        EXPECT_FALSE(Ann().FindFeature("battle")->contains("stage_start"));
        if (level != 60101) continue;
        // No score: the sweep and the boxes have nothing to give.
        std::optional<WireClient::Package> sweep =
            Ask(netMacros::CS_CMD_CHAPTER_SAO_DANG_REQ, [](net::CSPkgBody& b) { b.ChapterSaoDangReq()->LevelID = 60101; });
        ASSERT_TRUE(sweep);
        EXPECT_EQ(sweep->body->ChapterSaoDangRes()->Result.Ret, 21049901);
        std::optional<WireClient::Package> boxes = Ask(netMacros::CS_CMD_AWARD_DAILY_CHALLENGE_REQ, {});
        ASSERT_TRUE(boxes);
        EXPECT_EQ(boxes->body->AwardDailyChallengeRes()->Result.Ret, 21049901);
        const nlohmann::json after = Ann().ToJson();
        for (const char* part : {"gold", "diamond", "bag", "heroes", "currencies"}) EXPECT_EQ(after[part], before[part]) << part;
        EXPECT_EQ(after["features"]["stages"].value("dailyPoint", 0), 0);
        EXPECT_EQ(after["features"]["stages"].value("dailySweeps", 2), 2);
    }
    EXPECT_TRUE(server.Errors().empty());
}

// The replay's revives must be those the server granted in the stage: a revive the battle made without
// the server's grant, or a granted one the battle never made, refuses the end.
TEST_F(BattleServer, TheStageEndComparesTheReplaysRevivesWithThoseTheServerGranted) {
    struct Case {
        int32_t granted;
        std::vector<uint32_t> reviveFrames;
        int32_t result;
    };
    const Case cases[] = {{0, {}, 0}, {1, {10}, 0}, {0, {10}, kRefused}, {1, {}, kRefused}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "granted " << c.granted << ", revives in the record " << c.reviveFrames.size());
        Reset([](PlayerModel& p) { p.AddItem(kReviveItem, 1, 1); });
        std::optional<WireClient::Package> notice;
        ASSERT_EQ(Start(10101, 1, &notice), 0);
        ASSERT_TRUE(notice);
        for (int32_t i = 0; i < c.granted; ++i) ASSERT_EQ(Revive(0), 0);
        std::unique_ptr<net::CSBattleLevelStartParam> start = StartOf(*notice->body->LevelNotifyEnterStage());
        EXPECT_EQ(End(*start, Record(30, c.reviveFrames), 0, 1), c.result);
    }
    EXPECT_TRUE(StageLogHas(server, "stage 10101 refused: the replay revives 1 heroes, the server granted 0"));
    EXPECT_TRUE(StageLogHas(server, "stage 10101 refused: the replay revives 0 heroes, the server granted 1"));
    EXPECT_TRUE(server.Errors().empty());
}

// A revive paid by advert needs the revive advert started and finished in that stage, one advert for
// one revive; an advert finished outside a stage or in an earlier one pays nothing.
TEST_F(BattleServer, AnAdvertRevivePaysOnlyForTheStageItWasWatchedIn) {
    struct Case {
        const char* what;
        bool startsAdvert;
        bool finishesAdvert;
        // The advert runs before the stage starts; or the stage starts again after it.
        bool advertBeforeStage;
        bool stageAgain;
        int32_t finishResult;
        int32_t reviveResult;
    };
    const Case cases[] = {
        {"no advert", false, false, false, false, 0, kRefused},
        {"an advert started and finished", true, true, false, false, 0, 0},
        {"an advert never started", false, true, false, false, 20320003, kRefused},
        {"an advert started and not finished", true, false, false, false, 0, kRefused},
        {"an advert outside a stage", true, true, true, false, kRefused, kRefused},
        {"an advert of an earlier stage", true, true, false, true, 0, kRefused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset([](PlayerModel& p) { p.Feature("shop").erase("adStart9"); });
        const auto advert = [&] {
            if (c.startsAdvert) {
                EXPECT_EQ(Advert(netMacros::CS_CMD_START_WATCH_AD_REQ), 0);
            }
            if (c.finishesAdvert) {
                EXPECT_EQ(Advert(netMacros::CS_CMD_FIN_WATCH_AD_REQ), c.finishResult);
            }
        };
        if (c.advertBeforeStage) advert();
        ASSERT_EQ(Start(10101, 1), 0);
        if (!c.advertBeforeStage) advert();
        if (c.stageAgain) {
            ASSERT_EQ(Start(10101, 1), 0);
        }
        const uint32_t items = Ann().CountOf(kReviveItem);
        EXPECT_EQ(Revive(1), c.reviveResult);
        EXPECT_EQ(Ann().CountOf(kReviveItem), items);
        EXPECT_EQ(Ann().FindFeature("battle")->value("revives", 0), c.reviveResult == 0 ? 1 : 0);
        // One advert pays one revive.
        if (c.reviveResult == 0) {
            EXPECT_EQ(Revive(1), kRefused);
        }
    }
    EXPECT_TRUE(server.Errors().empty());
}

// A level's paid actions come with its enter-stage notice: the re-roll at its price ladder and the heal
// potion at one of itself. Each use asks first: a re-roll pays the ladder's row for the use it is, a prop
// is taken from the bag, each is counted for the stage, and past its count (or without what it costs)
// the use is refused and nothing is taken. A new stage counts again; a key the level lacks is refused.
TEST_F(BattleServer, APaidActionIsPricedByItsUseCountedAndRefusedPastItsCount) {
    constexpr int32_t kReRoll = 5;
    constexpr int32_t kPotionKey = 9;
    constexpr uint32_t kPotion = 3901;
    constexpr int32_t kNoUsesLeft = 21042570;
    Reset([](PlayerModel& p) {
        p.diamond = 100;
        p.AddItem(kPotion, 1, 1);
    });
    std::optional<WireClient::Package> notice;
    ASSERT_EQ(Start(10101, 1, &notice), 0);
    ASSERT_TRUE(notice.has_value());
    const net::CSLevelConfig& config = notice->body->LevelNotifyEnterStage()->LevelConfig;
    std::vector<std::array<int32_t, 5>> limits;
    for (uint32_t i = 0; i < config.FreqLimitCfgCnt; ++i) {
        const net::CSFreqLimitCfg& l = config.FreqLimitCfgList[i];
        limits.push_back({l.Key, l.MaxValue, l.PriceLadderId, l.CostItemID, l.CostItemCnt});
    }
    EXPECT_EQ(limits, (std::vector<std::array<int32_t, 5>>{{kReRoll, 3, 360, 0, 0}, {kPotionKey, 2, 0, 3901, 1}}))
        << "the normal chapter's paid actions; the world boss's re-roll is not among them";
    auto use = [this](int32_t key) -> std::pair<int32_t, int32_t> {
        std::optional<WireClient::Package> res =
            Ask(netMacros::CS_CMD_BATTLE_FREQ_LIMIT_REQ, [key](net::CSPkgBody& b) { b.BattleFreqLimitReq()->Key = key; });
        if (!res) return {-1, -1};
        EXPECT_EQ(res->body->BattleFreqLimitRes()->Key, key);
        return {res->body->BattleFreqLimitRes()->Result.Ret, res->body->BattleFreqLimitRes()->Cnt};
    };
    // The ladder 360 asks 10, 20 and 40 diamonds for the first three re-rolls.
    for (const auto& [result, count, diamonds] : std::vector<std::array<int32_t, 3>>{{0, 1, 90}, {0, 2, 70}, {0, 3, 30}, {kNoUsesLeft, 3, 30}}) {
        EXPECT_EQ(use(kReRoll), std::make_pair(result, count));
        EXPECT_EQ(Ann().diamond, static_cast<uint32_t>(diamonds));
    }
    // The potion: one from the bag per use; an empty bag refuses without counting.
    EXPECT_EQ(use(kPotionKey), std::make_pair(0, 1));
    EXPECT_EQ(Ann().CountOf(kPotion), 0u);
    EXPECT_EQ(use(kPotionKey), std::make_pair(20010080, 1));
    ASSERT_TRUE(server.UpdatePlayer(kStageRoleUin, [](PlayerModel& p) { p.AddItem(kPotion, 3, 1); }));
    client.Drain();
    EXPECT_EQ(use(kPotionKey), std::make_pair(0, 2));
    EXPECT_EQ(use(kPotionKey), std::make_pair(kNoUsesLeft, 2));
    EXPECT_EQ(Ann().CountOf(kPotion), 2u) << "a refused use takes nothing";
    EXPECT_EQ(use(7).first, kRefused) << "a key the level lacks";
    // Too few diamonds refuses the re-roll and counts nothing.
    Reset([](PlayerModel& p) { p.diamond = 5; });
    ASSERT_EQ(Start(10101, 1), 0);
    EXPECT_EQ(use(kReRoll), std::make_pair(20010081, 0));
    EXPECT_EQ(Ann().diamond, 5u);
    // A new stage counts its uses afresh.
    ASSERT_TRUE(server.UpdatePlayer(kStageRoleUin, [](PlayerModel& p) { p.diamond = 100; }));
    client.Drain();
    EXPECT_EQ(use(kReRoll), std::make_pair(0, 1));
    ASSERT_EQ(Start(10101, 1), 0);
    EXPECT_EQ(use(kReRoll), std::make_pair(0, 1));
    EXPECT_EQ(Ann().diamond, 80u);
    // Without a running stage nothing is used.
    Reset();
    EXPECT_EQ(use(kReRoll).first, kRefused);
    EXPECT_TRUE(server.Errors().empty());
}

// A world boss fight is never won by its battle: whether its time ran out or the player left it, its
// matched end is a won chapter, as the client shows it, and its damage counts. Other levels keep the
// battle's outcome.
TEST_F(BattleServer, AWorldBossFightEndsWonAndOtherLevelsAsTheirBattle) {
    struct Case {
        int32_t level;
        uint8_t quit;
        uint8_t finChapter;
        const char* logged;
    };
    const Case cases[] = {{90101, 0, 1, "stage 90101 won"}, {90101, 1, 1, "stage 90101 won"},
                          {10101, 0, 0, "stage 10101 lost"}, {10101, 1, 0, "stage 10101 quit"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << " quit " << int{c.quit});
        Reset();
        std::optional<WireClient::Package> notice;
        ASSERT_EQ(Start(c.level, 1, &notice), 0);
        ASSERT_TRUE(notice);
        std::unique_ptr<net::CSBattleLevelStartParam> start = StartOf(*notice->body->LevelNotifyEnterStage());
        std::optional<WireClient::Package> finChapter;
        EXPECT_EQ(End(*start, Record(30, {}), 0, c.quit, &finChapter), 0);
        ASSERT_TRUE(finChapter);
        EXPECT_EQ(finChapter->body->NotifyFinChapter()->Result.Ret, 0);
        EXPECT_EQ(finChapter->body->NotifyFinChapter()->IsFinChapter, c.finChapter);
        EXPECT_TRUE(StageLogHas(server, std::string(c.logged) + ", the replay matched"));
        if (c.level == 90101) {
            EXPECT_EQ(Ann().FindFeature("worldboss")->value("battles", 0), 1);
        }
    }
    EXPECT_TRUE(server.Errors().empty());
}

// The chapter's end gives the battle's own time as the server's replay counted it, not the time the
// client says its monster waves ran (which stops once the last wave has started).
TEST_F(BattleServer, TheChapterEndGivesTheReplayedBattlesTime) {
    Reset();
    std::optional<WireClient::Package> notice;
    ASSERT_EQ(Start(10101, 1, &notice), 0);
    ASSERT_TRUE(notice);
    std::unique_ptr<net::CSBattleLevelStartParam> start = StartOf(*notice->body->LevelNotifyEnterStage());
    // Ten seconds at the start's 30 frames a second.
    const std::vector<uint8_t> record = Record(300, {});
    const BattleCore::Runner::RunResult replay = BattleCore::Runner::ReplayStage(server.Tables().Dir() + "/battle", *start, record);
    ASSERT_TRUE(replay.started) << replay.error;
    ASSERT_GE(replay.seconds, 9.9f);
    std::optional<WireClient::Package> finChapter;
    EXPECT_EQ(End(*start, record, 0, 0, &finChapter, 1), 0);
    ASSERT_TRUE(finChapter);
    EXPECT_EQ(finChapter->body->NotifyFinChapter()->LevelTime, static_cast<int32_t>(replay.seconds));
    EXPECT_TRUE(server.Errors().empty());
}

// A battle's kept skills are the gameplay skills it learned, each once, hero picks left out, and the
// one drawn to stay; a battle that learned none keeps nothing and draws nothing.
TEST(KeptSkills, TheGameplaySkillsTheBattleLearnedOneOfThemKept) {
    const uint8_t hero = static_cast<uint8_t>(BattleCore::SkillRandomType::SKILL_RANDOM_TYPE_HERO);
    const uint8_t gameplay = static_cast<uint8_t>(BattleCore::SkillRandomType::SKILL_RANDOM_TYPE_EQUIP);
    struct Case {
        const char* what;
        std::vector<std::pair<uint8_t, uint32_t>> learned;
        std::vector<uint32_t> offered;
    };
    const Case cases[] = {
        {"nothing learned", {}, {}},
        {"heroes only", {{hero, 1001}, {hero, 1002}}, {}},
        {"gameplay skills among heroes", {{gameplay, 301}, {hero, 1001}, {gameplay, 305}, {gameplay, 301}}, {301, 305}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto run = std::make_unique<net::CSBattlePlayerRunData>();
        run->SkillCount = static_cast<int32_t>(c.learned.size());
        for (size_t i = 0; i < c.learned.size(); ++i) {
            run->SkillList[i].RandomType = c.learned[i].first;
            run->SkillList[i].BindID = c.learned[i].second;
        }
        RoleRandom random;
        random.Reset(7, 0);
        auto kept = std::make_unique<net::CSNotifyBattleAfterData>();
        kept->SaveSkillID = -5;
        EXPECT_EQ(KeptSkills(*run, random, *kept), !c.offered.empty());
        if (c.offered.empty()) {
            EXPECT_EQ(kept->SaveSkillID, -5);
            EXPECT_EQ(random.Draws(), 0u);
            continue;
        }
        ASSERT_EQ(kept->SkillCount, static_cast<int32_t>(c.offered.size()));
        EXPECT_TRUE(std::equal(c.offered.begin(), c.offered.end(), kept->SkillList.begin()));
        EXPECT_NE(std::find(c.offered.begin(), c.offered.end(), static_cast<uint32_t>(kept->SaveSkillID)), c.offered.end());
        EXPECT_EQ(random.Draws(), 1u);
    }
}

// The kept-skill notice follows only a chapter end whose battle learned a gameplay skill.
TEST_F(BattleServer, AChapterEndWithoutLearnedSkillsKeepsNone) {
    Reset();
    std::optional<WireClient::Package> notice;
    ASSERT_EQ(Start(10101, 1, &notice), 0);
    ASSERT_TRUE(notice);
    std::unique_ptr<net::CSBattleLevelStartParam> start = StartOf(*notice->body->LevelNotifyEnterStage());
    std::optional<WireClient::Package> finChapter;
    EXPECT_EQ(End(*start, Record(30, {}), 0, 0, &finChapter), 0);
    ASSERT_TRUE(finChapter);
    EXPECT_FALSE(StageLogHas(server, "kept skill"));
}

// A folder of the sample tables whose game chapter table holds the sample's rows but the elite
// chapters 502 and 503, which name the levels given before them.
std::string TablesWithEliteConditions(const std::string& dir, std::array<int32_t, 2> second, std::array<int32_t, 2> third) {
    namespace fs = std::filesystem;
    const fs::path sample = StandInTables::DefaultDir();
    fs::remove_all(dir);
    fs::create_directories(fs::path(dir) / "config");
    for (const fs::directory_entry& e : fs::directory_iterator(sample))
        if (e.path().filename() != "config") fs::create_directory_symlink(e.path(), fs::path(dir) / e.path().filename());
    for (const fs::directory_entry& e : fs::directory_iterator(sample / "config"))
        if (e.path().filename() != "ChapterConfig.bytes") fs::create_symlink(e.path(), fs::path(dir) / "config" / e.path().filename());
    const StandInTables tables(sample.string());
    std::vector<const ResDef::ChapterConfig*> rows;
    for (const auto& row : tables.Config<ResDef::ChapterConfig>())
        if (row->ChapterID != 502 && row->ChapterID != 503) rows.push_back(row.get());
    ResDef::ChapterConfig elite[2];
    for (int i = 0; i < 2; ++i) {
        elite[i].ChapterID = elite[i].ChapterNum = 502 + i;
        elite[i].Difficult = 1;
        elite[i].ChapterType = 5;
        elite[i].StageCount = 1;
        elite[i].UnlockChapterCondition = i == 0 ? second : third;
        rows.push_back(&elite[i]);
    }
    const std::vector<uint8_t> bytes = KyvGame::testing::TableOf(rows);
    std::ofstream((fs::path(dir) / "config" / "ChapterConfig.bytes").string(), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return dir;
}

// An elite chapter starts as the elite window shows it open: each level its row names passed once on
// normal difficulty, and listed, which a level past the first chapter of its kind not passed is not;
// a chapter whose row names none opens once the elite chapter before it is passed.
TEST(EliteChapterStarts, AnEliteChapterStartsOnceItIsOpen) {
    struct Case {
        const char* what;
        std::array<int32_t, 2> second, third;
        int32_t level;
        std::vector<std::pair<int32_t, int32_t>> passed;  // level and difficulty
        int32_t result;
    };
    const Case cases[] = {
        {"the first elite chapter", {501, 0}, {0, 0}, 501, {}, 0},
        {"a chapter whose level named before is not passed", {501, 0}, {0, 0}, 502, {}, kLocked},
        {"a chapter whose level named before is passed", {501, 0}, {0, 0}, 502, {{501, 1}}, 0},
        {"a chapter whose level named before is passed at another difficulty", {501, 0}, {0, 0}, 502, {{501, 2}}, kLocked},
        {"a chapter naming none, the one before not passed", {501, 0}, {0, 0}, 503, {{501, 1}}, kLocked},
        {"a chapter naming none, the one before passed", {501, 0}, {0, 0}, 503, {{501, 1}, {502, 1}}, 0},
        {"a chapter naming a level of a main chapter the window does not list", {0, 10101}, {0, 0}, 502, {{10101, 1}}, kLocked},
    };
    const std::string dir = ::testing::TempDir() + "elite-tables";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameServerStandIn server{[&] {
            GameServerStandIn::Options o;
            o.encKey = kBattleServerKey;
            o.answerRoles = true;
            o.tablesDir = TablesWithEliteConditions(dir, c.second, c.third);
            return o;
        }()};
        WireClient client{server, kBattleServerKey};
        GameServerStandIn::Role role;
        role.roleId = kStageRole;
        role.name = "Ann";
        server.SetRole(kStageRoleUin, role);
        ASSERT_TRUE(server.UpdatePlayer(kStageRoleUin, [&](PlayerModel& p) {
            for (const auto& [level, difficult] : c.passed) {
                p.stages[level].difficult = difficult;
                p.stages[level].passCount = 1;
                p.stages[level].bestTime = 40;
            }
        }));
        ASSERT_TRUE(client.LogIn(kStageRoleUin));
        client.Drain();
        client.Send(netMacros::CS_CMD_START_CHAPTER_REQ, [&](net::CSPkgBody& b) {
            b.StartChapterReq()->LevelInfo.LevelID = c.level;
            b.StartChapterReq()->LevelInfo.Difficult = 1;
        });
        std::optional<WireClient::Package> answer = client.NextOf(netMacros::CS_CMD_START_CHAPTER_RES);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->body->StartChapterRes()->Result.Ret, c.result);
        EXPECT_TRUE(server.Errors().empty()) << server.Errors().front();
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace StandIn
