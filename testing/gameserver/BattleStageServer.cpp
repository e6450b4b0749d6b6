/*
 * Plays the server in a battle conversation: Handle unpacks a package, dispatches on its command
 * and either sends replies or returns false so the caller can treat the package as not a battle
 * one. A chapter runs as a loop, from OnStartChapter to SendEnterStage, then OnFinStage, which
 * leads back to SendEnterStage or ends in SendFinChapter. The loop shares m_levelId, where nonzero
 * means a stage is open, along with the chapter, difficulty and map size kept from the chapter
 * start. Login should come first, because it sets the role id and seeds the generator that each
 * stage seed is drawn from.
 */
#include "testing/gameserver/BattleStageServer.h"

#include <algorithm>
#include <cstdio>

#include "battle/actor/ActorAttrData.h"
#include "battle/config/IBinAssetLoader.h"
#include "battle/config/ResDictionary.h"
#include "battle/fixmath/FP.h"
#include "battle/schema/Level.h"
#include "battle/schema/Map.h"
#include "battle_client/driver/BattleHelper.h"
#include "core/codec/PbReadBuf.h"
#include "core/codec/PbStack.h"
#include "core/codec/PbWriteBuf.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/ChapterFlow.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/LevelExtras.h"
#include "protocol/schema/LevelVerify.h"
#include "protocol/schema/Login.h"
#include "protocol/schema/catalogue.h"
#include "tools/battlerunner/BattleRunner.h"

namespace StandIn {

using net::netMacros;

namespace {

constexpr int32_t kBattleStatusStartStage = 4;

// Maps a table name to a file: with folder "tables", the name "Level" is read from
// "tables/Level.bytes". The optional result of ReadFile is passed on unchanged.
class StageTableLoader final : public BattleCore::IBinAssetLoader {
public:
    explicit StageTableLoader(std::string dir) : m_dir(std::move(dir)) {}
    std::optional<std::vector<uint8_t>> LoadBinAsset(const std::string& fileName) override {
        return BattleCore::Runner::ReadFile(m_dir + "/" + fileName + ".bytes");
    }

private:
    std::string m_dir;
};

// Serialises into a 131072-byte scratch buffer (1 << 17), then shrinks it to the bytes used, so
// that two records can be compared and hashed byte by byte. A failed pack, for example of a record
// too large for the buffer, yields an empty vector.
std::vector<uint8_t> PackRecord(ProtoBase::ProtoBaseStruct& record) {
    std::vector<uint8_t> bytes(1 << 17);
    ProtoBase::PbWriteBuf buf(bytes.data(), static_cast<int32_t>(bytes.size()));
    ProtoBase::PbStack stack;
    if (record.pack(buf, 0, stack) != 0) return {};
    bytes.resize(static_cast<size_t>(buf.getUsedSize()));
    return bytes;
}

// The reverse of PackRecord, giving null when the bytes do not parse. OnFinStage needs it just to
// word a mismatch, so a null costs detail in the reason but does not change the verdict.
std::unique_ptr<net::CSBattleRunCheckData> UnpackCheck(const std::vector<uint8_t>& bytes) {
    auto check = std::make_unique<net::CSBattleRunCheckData>();
    ProtoBase::PbReadBuf buf(bytes.data(), static_cast<int32_t>(bytes.size()));
    ProtoBase::PbStack stack;
    if (check->unpack(buf, 0, stack) != 0) return nullptr;
    return check;
}

}  // namespace

// Holds the level and map tables, both read once at construction and keyed by their own ids. The
// loader is a member declared ahead of the dictionaries, so it exists before Init uses it and
// lives as long as they do.
struct BattleStageServer::Tables {
    explicit Tables(const std::string& dir) : loader(dir) {
        levels.Init(loader, [](const BattleCore::LevelBaseConfig& r) { return r.LevelID; });
        maps.Init(loader, [](const BattleCore::LevelMapConfig& r) { return r.MapID; });
    }
    StageTableLoader loader;
    BattleCore::ResDictionary<uint32_t, BattleCore::LevelBaseConfig> levels;
    BattleCore::ResDictionary<uint32_t, BattleCore::LevelMapConfig> maps;
};

// The tables are built from m_battleTables, not from the parameter, which has already been moved
// from. This relies on m_battleTables being declared before m_tables in the class.
BattleStageServer::BattleStageServer(GameServerStandIn& server, std::string battleTables)
    : m_server(&server), m_battleTables(std::move(battleTables)), m_tables(std::make_unique<Tables>(m_battleTables)) {}

// Defaulted here and not in the header, because unique_ptr needs the complete Tables type to
// delete it.
BattleStageServer::~BattleStageServer() = default;

bool BattleStageServer::Handle(const GameServerStandIn::Received& r) {
    // Mini packages are left to the caller before any attempt to parse them as a CSPkg.
    if (r.mini) return false;
    auto req = std::make_unique<net::CSPkg>();
    ProtoBase::PbReadBuf buf(r.package.data(), static_cast<int32_t>(r.package.size()));
    ProtoBase::PbStack stack;
    // A package that does not parse or has no body is reported as not handled, so the cases below
    // can use Body without a check.
    if (req->unpack(buf, 0, stack) != 0 || !req->Body) return false;
    switch (r.cmd) {
        case netMacros::CS_CMD_ROLE_LOGIN_REQ:
            // The role's own generator: the same role gets the same seeds.
            m_roleId = req->Body->RoleLoginReq()->RoleID;
            // Each login restarts the seed sequence. The cast keeps the low 32 bits of the role
            // id, so ids 5 and 4294967301 get the same seeds. False is returned so that the login
            // itself is still answered elsewhere.
            m_random.seed(static_cast<uint32_t>(m_roleId));
            return false;
        case netMacros::CS_CMD_START_CHAPTER_REQ: OnStartChapter(r, *req); return true;
        case netMacros::CS_CMD_LEVEL_FIN_STAGE_REQ: OnFinStage(r, *req); return true;
        case netMacros::CS_CMD_LEVEL_OPEN_NEXT_STAGE_REQ:
            return Answer(r, netMacros::CS_CMD_LEVEL_OPEN_NEXT_STAGE_RES, 0);
        case netMacros::CS_CMD_CONTINUE_CHAPTER_REQ: return Answer(r, netMacros::CS_CMD_CONTINUE_CHAPTER_RES, 0);
        case netMacros::CS_CMD_REFUSE_CONTINUE_CHAPTER_REQ:
            // Refusing to continue closes the open stage, so a later unfinished-level query
            // answers 0.
            m_levelId = 0;
            return Answer(r, netMacros::CS_CMD_REFUSE_CONTINUE_CHAPTER_RES, 0);
        case netMacros::CS_CMD_BATTLE_ITEM_REQ: return Answer(r, netMacros::CS_CMD_BATTLE_ITEM_RES, 0);
        case netMacros::CS_CMD_USE_BATTLE_ITEM_REQ: return Answer(r, netMacros::CS_CMD_USE_BATTLE_ITEM_RES, 0);
        // A report with no reply: true just marks it as consumed.
        case netMacros::CS_CMD_REPORT_BATTLE_CONTINUE_STATUS: return true;
        case netMacros::CS_CMD_BATTLE_FREQ_LIMIT_REQ: {
            auto res = std::make_unique<net::CSPkg>();
            res->create(netMacros::CS_CMD_BATTLE_FREQ_LIMIT_RES);
            res->Head.Echo = r.echo;
            res->Body->BattleFreqLimitRes()->Key = req->Body->BattleFreqLimitReq()->Key;
            // The count is a constant 1 whatever the key, as no usage is tracked here.
            res->Body->BattleFreqLimitRes()->Cnt = 1;
            return m_server->SendPkg(*res);
        }
        case netMacros::CS_CMD_LEVEL_RELIVE_REQ: {
            auto res = std::make_unique<net::CSPkg>();
            res->create(netMacros::CS_CMD_LEVEL_RELIVE_RES);
            res->Head.Echo = r.echo;
            res->Body->LevelReliveRes()->HeroID = req->Body->LevelReliveReq()->HeroID;
            res->Body->LevelReliveRes()->ReliveCnt = 1;
            return m_server->SendPkg(*res);
        }
        case netMacros::CS_CMD_QUERY_UNFINISH_LEVEL_REQ: {
            auto res = std::make_unique<net::CSPkg>();
            res->create(netMacros::CS_CMD_QUERY_UNFINISH_LEVEL_RES);
            res->Head.Echo = r.echo;
            res->Body->QueryUnFinishLevelRes()->HaveUnFinishLevel = m_levelId != 0 ? 1 : 0;
            return m_server->SendPkg(*res);
        }
        // The answer goes out before the enter-stage notification. The requested LevelID is tested
        // for zero but not otherwise used: the stage entered again is m_levelId, with a fresh seed
        // and battle id. A zero request, or no open stage, leaves the server with no current
        // level.
        case netMacros::CS_CMD_FORCE_ENTER_STAGE_REQ: {
            Answer(r, netMacros::CS_CMD_FORCE_ENTER_STAGE_RES, 0);
            // Entering the level again: the server's current stage starts anew.
            if (req->Body->ForceEnterStageReq()->LevelID != 0 && m_levelId != 0) {
                SendEnterStage(m_levelId, m_mapWidth, m_mapHeight);
            } else {
                m_levelId = 0;
            }
            return true;
        }
        default: return false;
    }
}

// Sends a reply that carries nothing but a result code. Echo is copied from the request so the
// client can pair the two. A new command used with this method needs its own line below, or its
// result is never written.
bool BattleStageServer::Answer(const GameServerStandIn::Received& r, int32_t resCmd, int32_t result) {
    auto res = std::make_unique<net::CSPkg>();
    if (res->create(resCmd) != 0) return false;
    res->Head.Echo = r.echo;
    // Every battle answer carries its result first or last; the package member knows which.
    net::CSPkgBody& body = *res->Body;
    // Each accessor is tested for null, so a result is written just where the body holds that
    // message.
    if (auto* m = body.LevelOpenNextStageRes()) m->Result.Ret = result;
    if (auto* m = body.ContinueChapterRes()) m->Result.Ret = result;
    if (auto* m = body.RefuseContinueChapterRes()) m->Result.Ret = result;
    if (auto* m = body.BattleItemRes()) m->Result.Ret = result;
    if (auto* m = body.UseBattleItemRes()) m->Result.Ret = result;
    if (auto* m = body.ForceEnterStageRes()) m->Result.Ret = result;
    if (auto* m = body.StartChapterRes()) m->Result.Ret = result;
    return m_server->SendPkg(*res);
}

// Scans the whole table for the chapter's lowest Stage, so table order does not matter: stages 3,
// 1, 2 give the level of stage 1. If two levels share the lowest stage, the one met first is kept.
// Returns 0 for a chapter without levels.
uint32_t BattleStageServer::FirstLevelOf(int32_t chapterId) const {
    const BattleCore::LevelBaseConfig* first = nullptr;
    for (const auto& [id, level] : m_tables->levels.Data()) {
        if (level->ChapterID != chapterId) continue;
        if (!first || level->Stage < first->Stage) first = level;
    }
    return first ? first->LevelID : 0;
}

// Looks for exactly the current stage plus one within the same chapter. With stages 1, 2 and 4,
// the level after stage 2 is 0, which OnFinStage takes as the end of the chapter. An unknown level
// also gives 0.
uint32_t BattleStageServer::NextLevelOf(uint32_t levelId) const {
    const BattleCore::LevelBaseConfig* cur = nullptr;
    if (!m_tables->levels.TryGetValue(levelId, cur)) return 0;
    for (const auto& [id, level] : m_tables->levels.Data()) {
        if (level->ChapterID == cur->ChapterID && level->Stage == cur->Stage + 1) return level->LevelID;
    }
    return 0;
}

void BattleStageServer::OnStartChapter(const GameServerStandIn::Received& r, const net::CSPkg& req) {
    const net::CSLevelInfo& info = req.Body->StartChapterReq()->LevelInfo;
    // In this request LevelInfo.LevelID holds a chapter id, not a level id. A level set through
    // SetStartLevel bypasses the lookup.
    const uint32_t level = m_startLevel != 0 ? m_startLevel : FirstLevelOf(info.LevelID);
    auto res = std::make_unique<net::CSPkg>();
    res->create(netMacros::CS_CMD_START_CHAPTER_RES);
    res->Head.Echo = r.echo;
    net::CSStartChapterRes& answer = *res->Body->StartChapterRes();
    info.CopyTo(answer.LevelInfo);
    // A refusal leaves the stored chapter, difficulty and current level as they were.
    if (level == 0) {
        std::fprintf(stderr, "gameserver: chapter %d has no level\n", info.LevelID);
        answer.Result.Ret = kStageRefused;
        m_server->SendPkg(*res);
        return;
    }
    answer.Stage = 1;
    m_server->SendPkg(*res);
    // Both are stored before SendEnterStage, which copies m_difficult into the notification;
    // SendFinChapter later reports both.
    m_chapterId = info.LevelID;
    m_difficult = info.Difficult;
    SendEnterStage(level, info.MapWidth, info.MapHeight);
}

// Opens a stage and remembers its level and map size, so that a forced re-entry or the next stage
// can reuse them. A level missing from the table is still entered, with time limit 0 and stage 1.
void BattleStageServer::SendEnterStage(uint32_t levelId, int32_t mapWidth, int32_t mapHeight) {
    m_levelId = levelId;
    m_mapWidth = mapWidth;
    m_mapHeight = mapHeight;
    const BattleCore::LevelBaseConfig* level = nullptr;
    m_tables->levels.TryGetValue(levelId, level);
    auto pkg = std::make_unique<net::CSPkg>();
    pkg->create(netMacros::CS_CMD_LEVEL_NOTIFY_ENTER_STAGE);
    net::CSLevelNotifyEnterStage& n = *pkg->Body->LevelNotifyEnterStage();
    n.LevelInfo.LevelID = static_cast<int32_t>(levelId);
    n.LevelInfo.Difficult = m_difficult;
    n.LevelInfo.MapWidth = mapWidth;
    n.LevelInfo.MapHeight = mapHeight;
    // The sample maps: the first one.
    n.MapID = m_tables->maps.Data().Count() > 0 ? static_cast<int32_t>(m_tables->maps.Data().begin()->first) : 1;
    // The mask drops the top bit so the signed seed is never negative: 0xFFFFFFFF becomes
    // 2147483647. Every entry draws a new number, re-entries included.
    n.RandSeed = static_cast<int32_t>(m_random() & 0x7fffffff);
    n.LastOnlyBattleTime = level ? static_cast<uint32_t>(std::max(level->TimeLimit, 0)) : 0;
    n.GamePlayData.StartStage = level ? level->Stage : 1;
    n.GamePlayData.Level = 1;
    n.PlayerCnt = 1;
    net::CSBattlePlayerData& player = n.PlayerData[0].PlayerBattleData;
    player.RoleID = m_roleId;
    player.PlayerBaseData.Level = 1;
    // Heroes beyond the capacity of the fixed list are dropped, which keeps the writes below in
    // bounds.
    const size_t heroes = std::min(m_lineUp.size(), player.PlayerBaseData.HeroData.HeroList.size());
    player.PlayerBaseData.HeroData.HeroCnt = static_cast<uint32_t>(heroes);
    for (size_t i = 0; i < heroes; ++i) {
        net::CSBattleHeroEntry& hero = player.PlayerBaseData.HeroData.HeroList[i];
        // Hero numbers start at 1 while the list index starts at 0.
        hero.HeroNO = static_cast<uint32_t>(i + 1);
        hero.HeroID = static_cast<int32_t>(m_lineUp[i].heroId);
        hero.Level = 1;
        hero.Star = 1;
        hero.HeroAttrData.AttrCount = 2;
        hero.HeroAttrData.AttrList[0].DataType = static_cast<int16_t>(BattleCore::ActorAttrDataType::MaxHP);
        hero.HeroAttrData.AttrList[0].AddType = 1;
        // The attribute carries the raw fixed-point representation, not the plain integer, so the
        // value must go through FP first.
        hero.HeroAttrData.AttrList[0].Value = BattleCore::FP(m_lineUp[i].hp).RawValue();
        hero.HeroAttrData.AttrList[1].DataType = static_cast<int16_t>(BattleCore::ActorAttrDataType::Atk);
        hero.HeroAttrData.AttrList[1].AddType = 1;
        hero.HeroAttrData.AttrList[1].Value = BattleCore::FP(m_lineUp[i].atk).RawValue();
    }
    n.BattleStatus = kBattleStatusStartStage;
    // Each entry gets its own battle id, even when the same level is entered again.
    n.BattleGID = m_nextBattleGid++;
    m_server->SendPkg(*pkg);
}

void BattleStageServer::OnFinStage(const GameServerStandIn::Received& r, const net::CSPkg& req) {
    // A silenced stage end leaves no verdict and keeps the stage open, so the client can send it
    // again. After SilenceFinStage(2), the first two are dropped and the third is judged.
    if (m_silentFinStage > 0) {
        --m_silentFinStage;
        return;
    }
    const net::CSLevelFinStageReq& fin = *req.Body->LevelFinStageReq();
    const net::CSLevelFinStageClientData& data = fin.ClientData;
    Verdict verdict;
    verdict.levelId = static_cast<uint32_t>(data.StartParam.LevelInfo.LevelID);
    verdict.quit = fin.IsQuit == 1;
    verdict.win = fin.IsFin == 1;
    // The same replay as the battle runner's: the record's own start parameters and input.
    const int32_t size = std::clamp(data.InputData.DataSize, 0, static_cast<int32_t>(data.InputData.Data.size()));
    const std::vector<uint8_t> record(data.InputData.Data.begin(), data.InputData.Data.begin() + size);
    const BattleCore::Runner::RunResult replay = BattleCore::Runner::ReplayStage(m_battleTables, data.StartParam, record);
    // The const_cast is needed because pack takes a non-const record. Packing puts the client's
    // data in the same byte form as replay.check.
    std::vector<uint8_t> clientCheck = PackRecord(const_cast<net::CSBattleRunCheckData&>(data.PlayerRunCheckData));
    verdict.clientHash = BattleCore::Runner::HashBytes(clientCheck);
    verdict.replayHash = replay.checkHash;
    // The checks run from the most basic to the most specific: did the replay start, do the check
    // bytes agree, does the outcome agree. Just the byte comparison sets checkCode, so it stays 0
    // for the other two failures and the reason has to be read.
    if (!replay.started) {
        verdict.reason = replay.error.empty() ? "the replay did not start" : replay.error;
    } else if (clientCheck != replay.check) {
        std::unique_ptr<net::CSBattleRunCheckData> mine = UnpackCheck(replay.check);
        verdict.checkCode = static_cast<int32_t>(net::CSBattleCheckResult::CS_BATTLE_CHECK_BATTLE_DATA_NOT_MATCH);
        if (mine && mine->PlayerCount > 0 && data.PlayerRunCheckData.PlayerCount > 0) {
            const auto& a = mine->PlayerRunData[0];
            const auto& b = data.PlayerRunCheckData.PlayerRunData[0];
            // The replay's number stands first and the client's second: "kills 12/10" means the
            // replay counted 12 and the client reported 10.
            verdict.reason = "check data differ: kills " + std::to_string(a.TaskEventData.KillEntityNum) + "/" +
                             std::to_string(b.TaskEventData.KillEntityNum) + ", heroes " + std::to_string(a.HeroCount) +
                             "/" + std::to_string(b.HeroCount);
        } else {
            verdict.reason = "check data differ";
        }
    } else if (!verdict.quit && replay.win != verdict.win) {
        // A stage that was quit is not held to the replay's outcome, but its check data must still
        // match.
        verdict.reason = "the replay's outcome differs";
    } else {
        verdict.match = true;
    }
    // Recorded before any reply is sent, for matches and mismatches alike.
    m_verdicts.push_back(verdict);

    auto res = std::make_unique<net::CSPkg>();
    res->create(netMacros::CS_CMD_LEVEL_FIN_STAGE_RES);
    res->Head.Echo = r.echo;
    net::CSLevelFinStageRes& answer = *res->Body->LevelFinStageRes();
    answer.LevelID = verdict.levelId;
    answer.MapID = data.StartParam.MapID;
    // A mismatch sends two messages, the refused stage and then a lost chapter end. The null
    // request keeps the client's counters and booty out of the latter.
    if (!verdict.match) {
        std::fprintf(stderr, "gameserver: stage %u refused: %s\n", verdict.levelId, verdict.reason.c_str());
        answer.Result.Ret = kStageRefused;
        m_server->SendPkg(*res);
        SendFinChapter(kStageRefused, false, nullptr);
        return;
    }
    // Just a won stage that was not quit can lead on; a loss or a quit gives 0 and ends the
    // chapter even if a later stage exists.
    const uint32_t next = verdict.win && !verdict.quit ? NextLevelOf(verdict.levelId) : 0;
    answer.IsFinChapter = next == 0 ? 1 : 0;
    m_server->SendPkg(*res);
    if (next != 0) {
        SendEnterStage(next, m_mapWidth, m_mapHeight);
    } else {
        // Winning the last stage makes the chapter a win, while a quit counts as not won even if
        // the client also set IsFin.
        SendFinChapter(0, verdict.win && !verdict.quit, &req);
    }
}

// Ends the chapter and closes the open stage. Without finReq, the time, kill and booty fields are
// not filled in.
void BattleStageServer::SendFinChapter(int32_t result, bool win, const net::CSPkg* finReq) {
    auto pkg = std::make_unique<net::CSPkg>();
    pkg->create(netMacros::CS_CMD_NOTIFY_FIN_CHAPTER);
    net::CSNotifyFinChapter& n = *pkg->Body->NotifyFinChapter();
    n.Result.Ret = result;
    n.LevelInfo.LevelID = m_chapterId;
    n.LevelInfo.Difficult = m_difficult;
    n.IsFinChapter = win ? 1 : 0;
    if (finReq) {
        const net::CSLevelFinStageReq& fin = *finReq->Body->LevelFinStageReq();
        const net::CSBattleRunCheckData& check = fin.ClientData.PlayerRunCheckData;
        // The rewards the replay confirmed: the booty the battle dropped.
        if (win && check.PlayerCount > 0) check.PlayerRunData[0].BootyAwardList.CopyTo(n.BootyAwardList);
        n.LevelTime = static_cast<int32_t>(fin.ClientData.LastTime);
        n.KillNum = static_cast<int32_t>(fin.ClientData.KillNum);
        n.KillBossCnt = fin.KillBossCnt;
        n.StartStage = fin.ClientData.StartParam.GamePlayData.StartStage;
    }
    // From here CurrentLevel and the unfinished-level query report no open stage until the next
    // SendEnterStage.
    m_levelId = 0;
    m_server->SendPkg(*pkg);
}

}  // namespace StandIn
