// The stage road: a chapter start answered with the enter-stage notice of the chapter's first level
// (or of the level named)
// (start parameters from the role's heroes, the seed from the role's generator); a stage end replayed
// with the battle library exactly as the battle runner replays a record, its check data compared
// with the client's. A match goes on to the next stage, or ends the chapter granting the booty the
// replay confirmed (a start naming one level ends with that level); a mismatch refuses the stage and
// logs why. The other battle requests (revive, props, re-rolls, continue, the room checks) are
// answered with success.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "battle/actor/ActorAttrData.h"
#include "battle/fixmath/FP.h"
#include "battle/fixmath/Fix64LutData.h"
#include "battle/schema/Level.h"
#include "battle/schema/Map.h"
#include "core/codec/PbReadBuf.h"
#include "core/codec/PbStack.h"
#include "core/codec/PbWriteBuf.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/BattleRun.h"
#include "protocol/schema/ChapterFlow.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/LevelExtras.h"
#include "protocol/schema/LevelVerify.h"
#include "protocol/schema/catalogue.h"
#include "testing/gameserver/ModelRecords.h"
#include "testing/gameserver/ServerHandlers.h"
#include "testing/gameserver/StandInTables.h"
#include "tools/battlerunner/BattleRunner.h"

namespace StandIn {

namespace {

using net::netMacros;

// The result of a refused stage (a text of the sample text table).
constexpr int32_t kStageRefused = 21041318;
constexpr int32_t kBattleStatusStartStage = 4;
constexpr const char* kFeature = "battle";

std::vector<uint8_t> PackCheck(const net::CSBattleRunCheckData& check) {
    std::vector<uint8_t> bytes(1 << 17);
    ProtoBase::PbWriteBuf buf(bytes.data(), static_cast<int32_t>(bytes.size()));
    ProtoBase::PbStack stack;
    // pack does not change the record; the codec's interface just does not say so.
    if (const_cast<net::CSBattleRunCheckData&>(check).pack(buf, 0, stack) != 0) return {};
    bytes.resize(static_cast<size_t>(buf.getUsedSize()));
    return bytes;
}

// What a check holds, in short, for the log of a refused stage.
std::string CheckSummary(const net::CSBattleRunCheckData& c) {
    std::string text = "level " + std::to_string(c.Level) + " exp " + std::to_string(c.Exp) + " time " +
                       std::to_string(c.OnlyBattleTime) + " monsters " + std::to_string(c.MonsterCount);
    const int32_t players = std::clamp(c.PlayerCount, 0, static_cast<int32_t>(c.PlayerRunData.size()));
    for (int32_t p = 0; p < players; ++p) {
        const net::CSBattlePlayerRunData& run = c.PlayerRunData[static_cast<size_t>(p)];
        text += "; win " + std::to_string(run.IsWin) + " skills " + std::to_string(run.SkillCount) + " heroes";
        const int32_t heroes = std::clamp(run.HeroCount, 0, static_cast<int32_t>(run.HeroList.size()));
        for (int32_t h = 0; h < heroes; ++h) {
            const net::CSBattleHeroRunData& hero = run.HeroList[static_cast<size_t>(h)];
            text += " " + std::to_string(hero.HeroID) + " (damage " + std::to_string(hero.Damage) + ", hp " + std::to_string(hero.HP) + ")";
        }
    }
    return text;
}

const BattleCore::LevelBaseConfig* FindLevel(const Request& req, uint32_t levelId) {
    for (const auto& level : req.Tables().Battle<BattleCore::LevelBaseConfig>()) {
        if (level->LevelID == levelId) return level.get();
    }
    return nullptr;
}

// The level of the chapter at that stage; 0 when none.
uint32_t LevelAt(const Request& req, int32_t chapterId, int32_t stage) {
    for (const auto& level : req.Tables().Battle<BattleCore::LevelBaseConfig>()) {
        if (level->ChapterID == chapterId && level->Stage == stage) return level->LevelID;
    }
    return 0;
}

// The sample maps: the first one.
int32_t MapOf(const Request& req) {
    const auto& maps = req.Tables().Battle<BattleCore::LevelMapConfig>();
    return maps.empty() ? 1 : static_cast<int32_t>(maps.front()->MapID);
}

// The role's heroes as the battle's line-up; the attributes grow with the hero's level.
void FillPlayer(const PlayerModel& player, net::CSBattlePlayerData& out) {
    out.RoleID = player.roleId;
    out.PlayerBaseData.Level = player.level;
    net::CSBattleHeroData& heroes = out.PlayerBaseData.HeroData;
    const size_t count = std::min(player.heroes.size(), heroes.HeroList.size());
    heroes.HeroCnt = static_cast<uint32_t>(count);
    for (size_t i = 0; i < count; ++i) {
        const HeroEntry& h = player.heroes[i];
        net::CSBattleHeroEntry& e = heroes.HeroList[i];
        e.HeroNO = h.heroNo;
        e.HeroID = static_cast<int32_t>(h.heroId);
        e.Level = static_cast<int32_t>(h.level);
        e.Star = static_cast<int32_t>(h.star);
        const auto growth = static_cast<int32_t>(h.level > 0 ? h.level - 1 : 0);
        e.HeroAttrData.AttrCount = 2;
        e.HeroAttrData.AttrList[0].DataType = static_cast<int16_t>(BattleCore::ActorAttrDataType::MaxHP);
        e.HeroAttrData.AttrList[0].AddType = 1;
        e.HeroAttrData.AttrList[0].Value = BattleCore::FP(1000 + 100 * growth).RawValue();
        e.HeroAttrData.AttrList[1].DataType = static_cast<int16_t>(BattleCore::ActorAttrDataType::Atk);
        e.HeroAttrData.AttrList[1].AddType = 1;
        e.HeroAttrData.AttrList[1].Value = BattleCore::FP(50 + 10 * growth).RawValue();
    }
}

void SendEnterStage(Request& req, uint32_t levelId) {
    PlayerModel& player = *req.Player();
    nlohmann::json& state = player.Feature(kFeature);
    const BattleCore::LevelBaseConfig* level = FindLevel(req, levelId);
    const uint64_t gid = state.value("next_gid", uint64_t{1});
    state["next_gid"] = gid + 1;
    state["level"] = levelId;
    state["gid"] = gid;
    const uint32_t seed = req.Random().Next() & 0x7fffffffu;
    req.Changed(0);
    req.Push(netMacros::CS_CMD_LEVEL_NOTIFY_ENTER_STAGE, [&](net::CSPkgBody& body) {
        net::CSLevelNotifyEnterStage& n = *body.LevelNotifyEnterStage();
        n.LevelInfo.LevelID = static_cast<int32_t>(levelId);
        n.LevelInfo.Difficult = state.value("difficult", 1);
        n.LevelInfo.MapWidth = state.value("width", 0);
        n.LevelInfo.MapHeight = state.value("height", 0);
        n.MapID = MapOf(req);
        n.RandSeed = static_cast<int32_t>(seed);
        n.LastOnlyBattleTime = level ? static_cast<uint32_t>(std::max(level->TimeLimit, 0)) : 0;
        n.GamePlayData.StartStage = level ? level->Stage : 1;
        n.GamePlayData.Level = 1;
        n.PlayerCnt = 1;
        FillPlayer(player, n.PlayerData[0].PlayerBattleData);
        n.BattleStatus = kBattleStatusStartStage;
        n.BattleGID = gid;
    });
}

// The start names a chapter (its first stage) or, as the chapter select sends it, one of its levels.
void StartChapter(Request& req) {
    const net::CSLevelInfo& info = req.Pkg().Body->StartChapterReq()->LevelInfo;
    int32_t chapter = info.LevelID;
    uint32_t level = LevelAt(req, chapter, 1);
    if (const BattleCore::LevelBaseConfig* named = FindLevel(req, static_cast<uint32_t>(info.LevelID))) {
        chapter = named->ChapterID;
        level = named->LevelID;
    }
    if (!req.Player() || level == 0) {
        req.Log("chapter " + std::to_string(info.LevelID) + " has no first level");
        req.Reply([&](net::CSPkgBody& body) {
            info.CopyTo(body.StartChapterRes()->LevelInfo);
            body.StartChapterRes()->Result.Ret = kStageRefused;
        });
        return;
    }
    nlohmann::json& state = req.Player()->Feature(kFeature);
    state["chapter"] = chapter;
    // The chapter's end names what the start named.
    state["started"] = info.LevelID;
    state["difficult"] = info.Difficult;
    state["width"] = info.MapWidth;
    state["height"] = info.MapHeight;
    req.Reply([&](net::CSPkgBody& body) {
        info.CopyTo(body.StartChapterRes()->LevelInfo);
        body.StartChapterRes()->Stage = 1;
    });
    SendEnterStage(req, level);
}

// The chapter's end: the rewards granted into the model when the chapter was won.
void SendFinChapter(Request& req, int32_t result, bool win, const net::CSLevelFinStageReq* fin) {
    PlayerModel* player = req.Player();
    nlohmann::json& state = player->Feature(kFeature);
    const int32_t started = state.value("started", state.value("chapter", 0));
    const int32_t difficult = state.value("difficult", 1);
    auto awards = std::make_unique<net::CSBootyAwardList>();
    uint32_t parts = 0;
    if (fin && win && fin->ClientData.PlayerRunCheckData.PlayerCount > 0) {
        fin->ClientData.PlayerRunCheckData.PlayerRunData[0].BootyAwardList.CopyTo(*awards);
        const size_t count = std::min<size_t>(static_cast<size_t>(std::max(awards->AwardItemCnt, 0)), awards->AwardItem.size());
        for (size_t i = 0; i < count; ++i) parts |= GrantAward(*player, awards->AwardItem[i], req.Now());
    }
    if (fin) {
        StageRecord& record = player->stages[fin->ClientData.StartParam.LevelInfo.LevelID];
        record.difficult = difficult;
        ++record.battleCount;
        record.lastBattleTime = req.Now();
        if (win) {
            ++record.passCount;
            if (record.firstPassTime == 0) record.firstPassTime = req.Now();
        }
        parts |= ModelPart::kStages;
    }
    state.erase("level");
    req.Changed(parts);
    // The player's heroes and their damage as the replay confirmed them, for the end notice.
    net::CSFinChapterData stat;
    if (fin && fin->ClientData.PlayerRunCheckData.PlayerCount > 0) {
        const net::CSBattlePlayerRunData& run = fin->ClientData.PlayerRunCheckData.PlayerRunData[0];
        const int32_t heroes = std::clamp(run.HeroCount, 0, static_cast<int32_t>(std::min(run.HeroList.size(), stat.HeroShowData.size())));
        stat.HeroCount = heroes;
        for (int32_t i = 0; i < heroes; ++i) {
            run.HeroList[static_cast<size_t>(i)].CopyTo(stat.HeroShowData[static_cast<size_t>(i)]);
            stat.StatData.TotalDamage += std::max<int64_t>(0, run.HeroList[static_cast<size_t>(i)].Damage);
        }
        stat.PlayerShowData.RoleID = player->roleId;
    }
    uint8_t newRecord = 0;
    ChapterEnd end;
    end.startedLevel = started;
    end.difficult = difficult;
    end.win = fin != nullptr && win;
    end.awards = awards.get();
    end.damage = stat.StatData.TotalDamage;
    end.newRecord = &newRecord;
    req.RunChapterEndWatches(end);
    req.Push(netMacros::CS_CMD_NOTIFY_FIN_CHAPTER, [&](net::CSPkgBody& body) {
        net::CSNotifyFinChapter& n = *body.NotifyFinChapter();
        n.Result.Ret = result;
        n.LevelInfo.LevelID = started;
        n.LevelInfo.Difficult = difficult;
        n.IsFinChapter = win ? 1 : 0;
        awards->CopyTo(n.BootyAwardList);
        n.IsNewRecord = newRecord;
        if (fin) {
            n.PlayerCount = 1;
            stat.CopyTo(n.PlayerStatDataList[0]);
            n.LevelTime = static_cast<int32_t>(fin->ClientData.LastTime);
            n.KillNum = static_cast<int32_t>(fin->ClientData.KillNum);
            n.KillBossCnt = fin->KillBossCnt;
            n.StartStage = fin->ClientData.StartParam.GamePlayData.StartStage;
        }
    });
}

// The replay needs the fixed-point lookup tables the client loads at start; the stand-in program
// loads them from the build's data once, before its first replay.
bool EnsureFixedPointTables(Request& req) {
    if (BattleCore::Fix64LutData::SinLut().size() == static_cast<size_t>(BattleCore::FP::LUT_SIZE)) return true;
    std::ifstream in(req.Tables().Dir() + "/" + BattleCore::Fix64LutData::kAssetName, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    if (!bytes.empty() && BattleCore::Fix64LutData::LoadLut(bytes, &error)) return true;
    req.Log("the fixed-point lookup tables did not load: " + (error.empty() ? std::string("no file") : error));
    return false;
}

void FinStage(Request& req) {
    const net::CSLevelFinStageReq& fin = *req.Pkg().Body->LevelFinStageReq();
    const net::CSLevelFinStageClientData& data = fin.ClientData;
    const auto levelId = static_cast<uint32_t>(data.StartParam.LevelInfo.LevelID);
    const std::string stage = "stage " + std::to_string(levelId);
    if (!req.Player()) {
        req.ReplyResult(kStageRefused);
        return;
    }
    const bool quit = fin.IsQuit == 1;
    const bool win = fin.IsFin == 1;
    // The same replay as the battle runner's: the record's own start parameters and input.
    const int32_t size = std::clamp(data.InputData.DataSize, 0, static_cast<int32_t>(data.InputData.Data.size()));
    const std::vector<uint8_t> record(data.InputData.Data.begin(), data.InputData.Data.begin() + size);
    BattleCore::Runner::RunResult replay;
    if (EnsureFixedPointTables(req)) replay = BattleCore::Runner::ReplayStage(req.Tables().Dir() + "/battle", data.StartParam, record);
    const std::vector<uint8_t> clientCheck = PackCheck(data.PlayerRunCheckData);
    const std::string hashes = "client check " + BattleCore::Runner::HexHash(BattleCore::Runner::HashBytes(clientCheck)) +
                               ", replay check " + BattleCore::Runner::HexHash(replay.checkHash);
    std::string refusal;
    if (!replay.started) {
        refusal = replay.error.empty() ? "the replay did not start" : replay.error;
    } else if (clientCheck != replay.check) {
        auto replayed = std::make_unique<net::CSBattleRunCheckData>();
        ProtoBase::PbReadBuf in(replay.check.data(), static_cast<int32_t>(replay.check.size()));
        ProtoBase::PbStack stack;
        const bool unpacked = replayed->unpack(in, 0, stack) == 0;
        refusal = "the check data differ (" + hashes + "; client: " + CheckSummary(data.PlayerRunCheckData) +
                  "; replay: " + (unpacked ? CheckSummary(*replayed) : std::string("does not unpack")) + ")";
    } else if (!quit && replay.win != win) {
        refusal = "the replay's outcome differs";
    }
    if (!refusal.empty()) {
        req.Log(stage + " refused: " + refusal);
        req.Reply([&](net::CSPkgBody& body) {
            net::CSLevelFinStageRes& res = *body.LevelFinStageRes();
            res.Result.Ret = kStageRefused;
            res.LevelID = levelId;
            res.MapID = data.StartParam.MapID;
        });
        SendFinChapter(req, kStageRefused, false, nullptr);
        return;
    }
    req.Log(stage + (win ? " won" : quit ? " quit" : " lost") + ", the replay matched (" + hashes + ")");
    if (win && !quit) req.RaiseEvent(kEventStageWon);
    const nlohmann::json& state = req.Player()->Feature(kFeature);
    // A start naming one of the chapter's levels (the chapter select's) plays that level alone; a start
    // naming the chapter plays its stages in turn.
    const bool levelNamed = state.value("started", 0) != state.value("chapter", 0);
    const uint32_t next =
        win && !quit && !levelNamed ? LevelAt(req, state.value("chapter", 0), data.StartParam.GamePlayData.StartStage + 1) : 0;
    req.Reply([&](net::CSPkgBody& body) {
        net::CSLevelFinStageRes& res = *body.LevelFinStageRes();
        res.LevelID = levelId;
        res.MapID = data.StartParam.MapID;
        res.IsFinChapter = next == 0 ? 1 : 0;
    });
    if (next != 0) {
        SendEnterStage(req, next);
    } else {
        SendFinChapter(req, 0, win && !quit, &fin);
    }
}

// Entering the level again starts the server's current stage anew; level 0 gives it up.
void ForceEnterStage(Request& req) {
    req.ReplyResult(0);
    PlayerModel* player = req.Player();
    if (!player) return;
    nlohmann::json& state = player->Feature(kFeature);
    const uint32_t level = state.value("level", 0u);
    if (req.Pkg().Body->ForceEnterStageReq()->LevelID != 0 && level != 0) {
        SendEnterStage(req, level);
    } else {
        state.erase("level");
        req.Changed(0);
    }
}

void QueryUnFinishLevel(Request& req) {
    const PlayerModel* player = req.Player();
    const nlohmann::json* state = player ? player->FindFeature(kFeature) : nullptr;
    const bool have = state && state->value("level", 0u) != 0;
    req.Reply([&](net::CSPkgBody& body) { body.QueryUnFinishLevelRes()->HaveUnFinishLevel = have ? 1 : 0; });
}

void Revive(Request& req) {
    const int32_t hero = req.Pkg().Body->LevelReliveReq()->HeroID;
    req.Reply([&](net::CSPkgBody& body) {
        body.LevelReliveRes()->HeroID = hero;
        body.LevelReliveRes()->ReliveCnt = 1;
    });
}

void FreqLimit(Request& req) {
    const int32_t key = req.Pkg().Body->BattleFreqLimitReq()->Key;
    req.Reply([&](net::CSPkgBody& body) {
        body.BattleFreqLimitRes()->Key = key;
        body.BattleFreqLimitRes()->Cnt = 1;
    });
}

void RefuseContinue(Request& req) {
    if (PlayerModel* player = req.Player()) {
        player->Feature(kFeature).erase("level");
        req.Changed(0);
    }
    req.ReplyResult(0);
}

}  // namespace

void RegisterBattleHandlers(HandlerRegistry& registry) {
    registry.Add(netMacros::CS_CMD_START_CHAPTER_REQ, StartChapter);
    registry.Add(netMacros::CS_CMD_LEVEL_FIN_STAGE_REQ, FinStage);
    registry.Add(netMacros::CS_CMD_LEVEL_OPEN_NEXT_STAGE_REQ, [](Request& req) { req.ReplyResult(0); });
    registry.Add(netMacros::CS_CMD_LEVEL_RELIVE_REQ, Revive);
    registry.Add(netMacros::CS_CMD_CONTINUE_CHAPTER_REQ, [](Request& req) { req.ReplyResult(0); });
    registry.Add(netMacros::CS_CMD_REFUSE_CONTINUE_CHAPTER_REQ, RefuseContinue);
    registry.Add(netMacros::CS_CMD_BATTLE_FREQ_LIMIT_REQ, FreqLimit);
    registry.Add(netMacros::CS_CMD_QUERY_UNFINISH_LEVEL_REQ, QueryUnFinishLevel);
    registry.Add(netMacros::CS_CMD_FORCE_ENTER_STAGE_REQ, ForceEnterStage);
    registry.Add(netMacros::CS_CMD_BATTLE_ITEM_REQ, [](Request& req) { req.ReplyResult(0); });
    registry.Add(netMacros::CS_CMD_USE_BATTLE_ITEM_REQ, [](Request& req) { req.ReplyResult(0); });
    // A report without an answer.
    registry.Add(netMacros::CS_CMD_REPORT_BATTLE_CONTINUE_STATUS, [](Request&) {});
}

}  // namespace StandIn
