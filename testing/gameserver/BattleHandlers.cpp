// The stage road: a chapter start answered with the enter-stage notice of the chapter's first level
// (or of the level named), with start parameters from the role's heroes and a seed from the role's
// generator, all of which the role's model keeps as its unfinished stage. A start is refused unless the
// role may play the level: a main chapter's level unlocked at the difficulty asked, another mode's at
// its own difficulty with the levels its table names before it passed, and what the mode's handlers
// add (the tower's next floor, the day's daily challenge). A stage end must name that stage (its
// level, difficulty, seed, start stage, map and line-up); it is replayed with the battle library from
// the parameters the server kept, never from the record's, its check data compared with the client's
// and its revives with those the server granted. Either way the stage is then over: the same end sent
// again finds no stage to end. A match goes on to the next stage, or ends the chapter granting the
// booty the replay confirmed (a start naming one level ends with that level); a world boss fight ends
// won, its outcome being its damage; the role then keeps one of the gameplay skills the battle learned
// (the kept-skill notice, 4139). A mismatch refuses the stage, logs why and counts for nothing. A
// revive is paid with an item, or by the revive advert the role watched in that stage. A level's paid
// actions (the skill re-rolls and the battle props of its chapter kind, from the battle-parameter
// table) travel in its enter-stage notice; each use asks first (4137): within the action's count for
// the stage, a re-roll paid at its price ladder's row for the use it is, a prop taken from the bag. The
// other battle requests (free props, continue, the room checks) are answered with success.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "battle/actor/ActorAttrData.h"
#include "battle/fixmath/FP.h"
#include "battle/fixmath/Fix64LutData.h"
#include "battle/schema/Hero.h"
#include "battle/schema/Level.h"
#include "battle/schema/Map.h"
#include "battle/schema/Skill.h"
#include "config/schema/Chapter.h"
#include "config/schema/ClimbTower.h"
#include "config/schema/DailyEliteChallenge.h"
#include "config/schema/Param.h"
#include "core/codec/PbReadBuf.h"
#include "core/codec/PbStack.h"
#include "core/codec/PbWriteBuf.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/BattleRun.h"
#include "protocol/schema/BattleStart.h"
#include "protocol/schema/ChapterFlow.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/LevelExtras.h"
#include "protocol/schema/LevelVerify.h"
#include "protocol/schema/Result.h"
#include "protocol/schema/catalogue.h"
#include "testing/gameserver/BattleHandlers.h"
#include "testing/gameserver/ModelRecords.h"
#include "testing/gameserver/ServerHandlers.h"
#include "testing/gameserver/StandInTables.h"
#include "tools/battlerunner/BattleRunner.h"

namespace StandIn {

namespace {

using net::netMacros;

// The result of a refused stage (a text of the sample text table).
constexpr int32_t kStageRefused = 21041318;
// "No revive item".
constexpr int32_t kNoReviveItem = 21042620;
constexpr int32_t kBattleStatusStartStage = 4;
constexpr const char* kFeature = "battle";
// Chapter kinds of the game's chapter table.
constexpr int32_t kChapterKindNormal = 1;
constexpr int32_t kChapterKindWorldBoss = 2;
constexpr int32_t kChapterKindTower = 4;
constexpr int32_t kEliteChapterKind = 5;
constexpr int32_t kDifficultNormal = 1;
// The running stage's revive advert: the battle GID of the stage it was watched in (one waits for
// its revive at a time), and the revives it paid in the stage.
constexpr const char* kAdvertPaid = "advert_paid";
constexpr const char* kAdvertRevives = "advert_revives";
// The running stage's uses of its paid actions, by key.
constexpr const char* kFreqUsed = "freq_used";
// "No uses left".
constexpr int32_t kNoUsesLeft = 21042570;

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

// The game's row of a level, and the kind of its chapter (0 for a level or chapter it lacks).
const ResDef::LevelBaseConfig* GameLevel(const Request& req, int32_t levelId) {
    for (const auto& row : req.Tables().Config<ResDef::LevelBaseConfig>())
        if (static_cast<int32_t>(row->LevelID) == levelId) return row.get();
    return nullptr;
}

int32_t ChapterKind(const Request& req, int32_t chapterId) {
    for (const auto& row : req.Tables().Config<ResDef::ChapterConfig>())
        if (row->ChapterID == chapterId) return row->ChapterType;
    return 0;
}

// The sample maps: the first one.
int32_t MapOf(const Request& req) {
    const auto& maps = req.Tables().Battle<BattleCore::LevelMapConfig>();
    return maps.empty() ? 1 : static_cast<int32_t>(maps.front()->MapID);
}

// The skills of the badge the role wears for a hero's profession (the badges' hero type), none when
// it wears none.
nlohmann::json BadgeSkillsOf(const Request& req, const PlayerModel& player, uint32_t heroId) {
    nlohmann::json skills = nlohmann::json::array();
    uint32_t profession = 0;
    for (const auto& row : req.Tables().Battle<BattleCore::HeroBaseConfig>())
        if (row->HeroID == heroId) profession = row->ProfessionID;
    const nlohmann::json* badges = player.FindFeature("badges");
    if (profession == 0 || badges == nullptr || !badges->is_object()) return skills;
    const auto worn = badges->find("worn");
    const auto details = badges->find("details");
    if (worn == badges->end() || details == badges->end() || !worn->is_object() || !details->is_object()) return skills;
    const auto gid = worn->find(std::to_string(profession));
    if (gid == worn->end() || !gid->is_number_integer() || gid->get<int64_t>() <= 0) return skills;
    const auto detail = details->find(std::to_string(gid->get<int64_t>()));
    if (detail == details->end() || !detail->is_object() || !detail->contains("skills")) return skills;
    for (const nlohmann::json& s : (*detail)["skills"])
        if (s.is_number_integer() && s.get<int64_t>() > 0) skills.push_back(s.get<int32_t>());
    return skills;
}

// The role's talents as a battle start carries them: the highest normal talent reached, and the
// special talents in the order they were activated.
nlohmann::json TalentsOf(const PlayerModel& player) {
    uint32_t maxNormal = 0;
    nlohmann::json special = nlohmann::json::array();
    if (const nlohmann::json* s = player.FindFeature("talent"); s != nullptr && s->is_object()) {
        if (const auto n = s->find("normal"); n != s->end() && n->is_array())
            for (const nlohmann::json& id : *n)
                if (id.is_number_integer() && id.get<int64_t>() > 0) maxNormal = std::max(maxNormal, id.get<uint32_t>());
        if (const auto sp = s->find("special"); sp != s->end() && sp->is_array())
            for (const nlohmann::json& id : *sp)
                if (id.is_number_integer() && id.get<int64_t>() > 0) special.push_back(id.get<uint32_t>());
    }
    return {{"normal", maxNormal}, {"special", special}};
}

// The battle's line-up as the unfinished stage keeps it: each hero's number, id, level and star.
nlohmann::json LineUpOf(const PlayerModel& player, size_t capacity) {
    nlohmann::json lineUp = nlohmann::json::array();
    for (size_t i = 0; i < std::min(player.heroes.size(), capacity); ++i) {
        const HeroEntry& h = player.heroes[i];
        lineUp.push_back({h.heroNo, h.heroId, h.level, h.star});
    }
    return lineUp;
}

// The badge skills of each hero of the line-up, in its order.
nlohmann::json LineUpBadgeSkillsOf(const Request& req, const PlayerModel& player, size_t capacity) {
    nlohmann::json skills = nlohmann::json::array();
    for (size_t i = 0; i < std::min(player.heroes.size(), capacity); ++i) {
        skills.push_back(BadgeSkillsOf(req, player, player.heroes[i].heroId));
    }
    return skills;
}

// The server's day since it opened: the stand-in's servers count from the epoch, which is the open
// time they report (none).
int32_t ServerOpenDay(const Request& req) { return static_cast<int32_t>(req.Now() / 86400u) + 1; }

// A tower floor's raise day: 1 for the highest open floor, 2 and 3 for the two below it, else 0.
int32_t TowerBuffDay(const Request& req, int32_t levelId, int32_t openDay) {
    int32_t highest = 0;
    int32_t number = 0;
    for (const auto& floor : req.Tables().Config<ResDef::ClimbTowerConfig>()) {
        if (floor->OpenDay <= openDay) highest = std::max(highest, floor->LevelNumber);
        if (floor->LevelID == levelId) number = floor->LevelNumber;
    }
    const int32_t day = number == 0 ? 0 : highest - number + 1;
    return day >= 1 && day <= 3 ? day : 0;
}

// The gameplay skills a scroll of the level may offer the role: the skill rows of the level's random
// library (its hero rows are left out, so a scroll offers no hero upgrades).
nlohmann::json RandomLibOf(const Request& req, const BattleCore::LevelBaseConfig* level) {
    nlohmann::json ids = nlohmann::json::array();
    if (level == nullptr) return ids;
    const size_t capacity = net::CSBattlePlayerBaseData().RandomSkillLib.size();
    for (const auto& row : req.Tables().Battle<BattleCore::SkillRandomConfig>()) {
        if (row->RandomLibID == static_cast<uint32_t>(level->RandomLibId) &&
            row->RandomType == static_cast<uint8_t>(BattleCore::SkillRandomType::SKILL_RANDOM_TYPE_EQUIP) && ids.size() < capacity)
            ids.push_back(row->RandomID);
    }
    return ids;
}

// The paid actions of a level of that chapter kind: the battle-parameter rows of the kind that cost a
// price or an item, each as its key (the row's id, which the client's request names), its count, its
// use phase, its price ladder and its cost item.
nlohmann::json FreqLimitsOf(const Request& req, int32_t chapterKind) {
    nlohmann::json limits = nlohmann::json::array();
    const size_t capacity = net::CSLevelConfig().FreqLimitCfgList.size();
    for (const auto& row : req.Tables().Config<ResDef::BattleParamConfig>()) {
        if (chapterKind == 0 || row->ChapterType != chapterKind || (row->PriceLadderId <= 0 && row->CostItemID <= 0)) continue;
        if (limits.size() >= capacity) break;
        limits.push_back({{"key", row->FuncID},
                          {"max", row->TotalCnt},
                          {"phase", row->UsePhase},
                          {"ladder", row->PriceLadderId},
                          {"item", row->CostItemID},
                          {"item_cnt", row->CostItemCnt}});
    }
    return limits;
}

// A start's paid actions as the notice and the start parameters carry them; a start kept by an older
// stand-in has none.
void FillLevelConfig(const nlohmann::json& limits, net::CSLevelConfig& out) {
    out.FreqLimitCfgCnt = 0;
    if (!limits.is_array()) return;
    for (const nlohmann::json& l : limits) {
        if (!l.is_object() || out.FreqLimitCfgCnt >= out.FreqLimitCfgList.size()) break;
        net::CSFreqLimitCfg& cfg = out.FreqLimitCfgList[out.FreqLimitCfgCnt++];
        cfg.Key = l.value("key", 0);
        cfg.MaxValue = l.value("max", 0);
        cfg.UsePhase = l.value("phase", uint8_t{0});
        cfg.PriceLadderId = l.value("ladder", 0);
        cfg.CostItemID = l.value("item", 0);
        cfg.CostItemCnt = l.value("item_cnt", 0);
    }
}

// The line-up as the battle's player; the attributes grow with the hero's level. A kept start of an
// older stand-in lacks the talents and the badge skills.
void FillPlayer(uint64_t roleId, uint32_t roleLevel, const nlohmann::json& lineUp, const nlohmann::json& badgeSkills,
                const nlohmann::json& randomLib, const nlohmann::json& talents, net::CSBattlePlayerData& out) {
    out.RoleID = roleId;
    out.PlayerBaseData.Level = roleLevel;
    net::CSBattlePlayerBaseData& base = out.PlayerBaseData;
    base.TalentData.MaxNormalID = talents.is_object() ? talents.value("normal", 0) : 0;
    base.TalentData.SpecialCount = 0;
    if (talents.is_object() && talents.contains("special")) {
        for (const nlohmann::json& id : talents["special"]) {
            if (!id.is_number_integer() || static_cast<size_t>(base.TalentData.SpecialCount) >= base.TalentData.SpecialList.size()) break;
            base.TalentData.SpecialList[static_cast<size_t>(base.TalentData.SpecialCount++)] = id.get<int32_t>();
        }
    }
    base.RandomSkillLibCnt = 0;
    for (const nlohmann::json& id : randomLib) {
        if (!id.is_number_unsigned() || static_cast<size_t>(base.RandomSkillLibCnt) >= base.RandomSkillLib.size()) break;
        base.RandomSkillLib[static_cast<size_t>(base.RandomSkillLibCnt++)] = id.get<uint32_t>();
    }
    net::CSBattleHeroData& heroes = out.PlayerBaseData.HeroData;
    const size_t count = std::min(lineUp.size(), heroes.HeroList.size());
    heroes.HeroCnt = static_cast<uint32_t>(count);
    for (size_t i = 0; i < count; ++i) {
        const nlohmann::json& h = lineUp[i];
        const auto level = h.at(2).get<uint32_t>();
        net::CSBattleHeroEntry& e = heroes.HeroList[i];
        e.HeroNO = h.at(0).get<uint32_t>();
        e.HeroID = static_cast<int32_t>(h.at(1).get<uint32_t>());
        e.Level = static_cast<int32_t>(level);
        e.Star = static_cast<int32_t>(h.at(3).get<uint32_t>());
        const auto growth = static_cast<int32_t>(level > 0 ? level - 1 : 0);
        e.HeroAttrData.AttrCount = 2;
        e.HeroAttrData.AttrList[0].DataType = static_cast<int16_t>(BattleCore::ActorAttrDataType::MaxHP);
        e.HeroAttrData.AttrList[0].AddType = 1;
        e.HeroAttrData.AttrList[0].Value = BattleCore::FP(1000 + 100 * growth).RawValue();
        e.HeroAttrData.AttrList[1].DataType = static_cast<int16_t>(BattleCore::ActorAttrDataType::Atk);
        e.HeroAttrData.AttrList[1].AddType = 1;
        e.HeroAttrData.AttrList[1].Value = BattleCore::FP(50 + 10 * growth).RawValue();
        e.SkillIDCnt = 0;
        if (badgeSkills.is_array() && i < badgeSkills.size() && badgeSkills[i].is_array()) {
            for (const nlohmann::json& s : badgeSkills[i]) {
                if (!s.is_number_integer() || static_cast<size_t>(e.SkillIDCnt) >= e.SkillIDList.size()) break;
                e.SkillIDList[static_cast<size_t>(e.SkillIDCnt++)] = s.get<int32_t>();
            }
        }
    }
}

// The unfinished stage: what the enter-stage notice told the client, kept until its end arrives.
constexpr const char* kStageStart = "stage_start";

void SendEnterStage(Request& req, uint32_t levelId) {
    PlayerModel& player = *req.Player();
    nlohmann::json& state = player.Feature(kFeature);
    const BattleCore::LevelBaseConfig* level = FindLevel(req, levelId);
    const uint64_t gid = state.value("next_gid", uint64_t{1});
    state["next_gid"] = gid + 1;
    state["level"] = levelId;
    state["gid"] = gid;
    state.erase("revives");
    state.erase(kAdvertPaid);
    state.erase(kAdvertRevives);
    state.erase(kFreqUsed);
    const uint32_t seed = req.Random().Next() & 0x7fffffffu;
    // A tower floor carries its raise day and the server's day it was picked by.
    const bool tower = level != nullptr && ChapterKind(req, level->ChapterID) == kChapterKindTower;
    const int32_t openDay = ServerOpenDay(req);
    nlohmann::json start = {
        {"level", levelId},
        {"difficult", state.value("difficult", 1)},
        {"width", state.value("width", 0)},
        {"height", state.value("height", 0)},
        {"map", MapOf(req)},
        {"seed", static_cast<int32_t>(seed)},
        {"time", level ? static_cast<uint32_t>(std::max(level->TimeLimit, 0)) : 0u},
        {"stage", level ? level->Stage : 1},
        {"logic", level ? static_cast<int32_t>(level->LogicType) : 0},
        {"role_level", player.level},
        {"lineup", LineUpOf(player, net::CSBattleHeroData().HeroList.size())},
        {"badge_skills", LineUpBadgeSkillsOf(req, player, net::CSBattleHeroData().HeroList.size())},
        {"random_lib", RandomLibOf(req, level)},
        {"talents", TalentsOf(player)},
        {"tower_day", tower ? TowerBuffDay(req, static_cast<int32_t>(levelId), openDay) : 0},
        {"open_day", openDay},
        {"freq_limits", FreqLimitsOf(req, level != nullptr ? ChapterKind(req, level->ChapterID) : 0)},
    };
    state[kStageStart] = start;
    req.Changed(0);
    req.Push(netMacros::CS_CMD_LEVEL_NOTIFY_ENTER_STAGE, [&](net::CSPkgBody& body) {
        net::CSLevelNotifyEnterStage& n = *body.LevelNotifyEnterStage();
        n.LevelInfo.LevelID = static_cast<int32_t>(levelId);
        n.LevelInfo.Difficult = start["difficult"].get<int32_t>();
        n.LevelInfo.MapWidth = start["width"].get<int32_t>();
        n.LevelInfo.MapHeight = start["height"].get<int32_t>();
        n.MapID = start["map"].get<int32_t>();
        n.RandSeed = start["seed"].get<int32_t>();
        n.LastOnlyBattleTime = start["time"].get<uint32_t>();
        n.GamePlayData.StartStage = start["stage"].get<int32_t>();
        n.GamePlayData.Level = 1;
        n.GamePlayData.ClimbTowerBuffDay = start["tower_day"].get<int32_t>();
        n.GamePlayData.SvrOpenTimeDay = start["open_day"].get<int32_t>();
        n.PlayerCnt = 1;
        FillPlayer(player.roleId, start["role_level"].get<uint32_t>(), start["lineup"], start["badge_skills"], start["random_lib"], start["talents"],
                   n.PlayerData[0].PlayerBattleData);
        FillLevelConfig(start["freq_limits"], n.LevelConfig);
        n.BattleStatus = kBattleStatusStartStage;
        n.BattleGID = gid;
    });
}

// The start parameters of the unfinished stage as the client builds them from the notice; only the
// frame rate, which the client picks for the device, is the record's.
std::unique_ptr<net::CSBattleLevelStartParam> KeptStartParam(const PlayerModel& player, const nlohmann::json& start, int32_t fps) {
    auto p = std::make_unique<net::CSBattleLevelStartParam>();
    p->MapID = start.at("map").get<uint32_t>();
    p->LevelInfo.LevelID = start.at("level").get<int32_t>();
    p->LevelInfo.Difficult = start.at("difficult").get<int32_t>();
    p->LevelInfo.MapWidth = start.at("width").get<int32_t>();
    p->LevelInfo.MapHeight = start.at("height").get<int32_t>();
    p->Fps = fps;
    p->RandomSeed = start.at("seed").get<int32_t>();
    p->LevelLogicType = start.at("logic").get<int32_t>();
    p->GamePlayData.StartStage = start.at("stage").get<int32_t>();
    p->GamePlayData.Level = 1;
    p->GamePlayData.ClimbTowerBuffDay = start.value("tower_day", 0);
    p->GamePlayData.SvrOpenTimeDay = start.value("open_day", 0);
    p->PlayerCount = 1;
    // A stage started before the offers were kept offered none.
    FillPlayer(player.roleId, start.at("role_level").get<uint32_t>(), start.at("lineup"),
               start.value("badge_skills", nlohmann::json::array()), start.value("random_lib", nlohmann::json::array()), start.value("talents", nlohmann::json::object()),
               p->PlayerData[0]);
    p->LastOnlyBattleTime = start.at("time").get<uint32_t>();
    FillLevelConfig(start.value("freq_limits", nlohmann::json::array()), p->LevelConfig);
    return p;
}

// Why a stage end does not name the unfinished stage; empty when it does.
std::string StageMismatch(const net::CSBattleLevelStartParam& kept, const net::CSBattleLevelStartParam& claimed) {
    auto differs = [](const char* what, int64_t claimedValue, int64_t keptValue) {
        return std::string(what) + " " + std::to_string(claimedValue) + ", not " + std::to_string(keptValue);
    };
    if (claimed.LevelInfo.Difficult != kept.LevelInfo.Difficult)
        return differs("difficulty", claimed.LevelInfo.Difficult, kept.LevelInfo.Difficult);
    if (claimed.RandomSeed != kept.RandomSeed) return differs("seed", claimed.RandomSeed, kept.RandomSeed);
    if (claimed.GamePlayData.StartStage != kept.GamePlayData.StartStage)
        return differs("start stage", claimed.GamePlayData.StartStage, kept.GamePlayData.StartStage);
    if (claimed.MapID != kept.MapID) return differs("map", claimed.MapID, kept.MapID);
    if (claimed.PlayerCount != kept.PlayerCount) return differs("players", claimed.PlayerCount, kept.PlayerCount);
    const net::CSBattleHeroData& a = claimed.PlayerData[0].PlayerBaseData.HeroData;
    const net::CSBattleHeroData& b = kept.PlayerData[0].PlayerBaseData.HeroData;
    if (a.HeroCnt != b.HeroCnt) return differs("heroes", a.HeroCnt, b.HeroCnt);
    for (size_t i = 0; i < std::min<size_t>(b.HeroCnt, b.HeroList.size()); ++i) {
        const net::CSBattleHeroEntry& x = a.HeroList[i];
        const net::CSBattleHeroEntry& y = b.HeroList[i];
        if (x.HeroNO != y.HeroNO || x.HeroID != y.HeroID || x.Level != y.Level || x.Star != y.Star)
            return "hero " + std::to_string(i + 1) + " of the line-up is not the one the stage started with";
    }
    return {};
}

const ResDef::ChapterConfig* GameChapter(const Request& req, int32_t chapterId) {
    for (const auto& row : req.Tables().Config<ResDef::ChapterConfig>())
        if (row->ChapterID == chapterId) return row.get();
    return nullptr;
}

// The role's record of a level on normal difficulty as the client keeps it: the client has records
// only of the levels its table has at that difficulty.
const StageRecord* NormalRecord(const Request& req, const PlayerModel& player, int32_t levelId) {
    const ResDef::LevelBaseConfig* level = GameLevel(req, levelId);
    if (level == nullptr || level->Difficult != kDifficultNormal) return nullptr;
    const auto it = player.stages.find(levelId);
    return it != player.stages.end() && it->second.difficult == kDifficultNormal ? &it->second : nullptr;
}

// The chapter kind of a level; a level the tables lack counts as a main chapter's, as for the client.
int32_t KindOfLevel(const Request& req, int32_t levelId) {
    const ResDef::LevelBaseConfig* level = GameLevel(req, levelId);
    const ResDef::ChapterConfig* chapter = level != nullptr ? GameChapter(req, level->ChapterID) : nullptr;
    return chapter != nullptr ? chapter->ChapterType : kChapterKindNormal;
}

// The first chapter of a kind on normal difficulty, in the order of their numbers, whose passed stages
// are fewer than its stages (the last one when none is, 0 when the kind has none). The client reads a
// chapter's passed stages from the record of the level numbered as the chapter.
int32_t FirstChapterNotPassed(const Request& req, const PlayerModel& player, int32_t kind) {
    std::vector<const ResDef::ChapterConfig*> chapters;
    for (const auto& row : req.Tables().Config<ResDef::ChapterConfig>())
        if (row->Difficult == kDifficultNormal && row->ChapterType == kind) chapters.push_back(row.get());
    std::stable_sort(chapters.begin(), chapters.end(), [](const auto* a, const auto* b) { return a->ChapterNum < b->ChapterNum; });
    if (chapters.empty()) return 0;
    for (const ResDef::ChapterConfig* chapter : chapters) {
        const StageRecord* record = NormalRecord(req, player, chapter->ChapterID);
        if ((record != nullptr ? record->bestTime : 0) < chapter->StageCount) return chapter->ChapterID;
    }
    return chapters.back()->ChapterID;
}

// Every level of the chapter passed once on normal difficulty.
bool ChapterPassed(const Request& req, const PlayerModel& player, int32_t chapterId) {
    bool any = false;
    for (const auto& level : req.Tables().Config<ResDef::LevelBaseConfig>()) {
        if (level->ChapterID != chapterId || level->Difficult != kDifficultNormal) continue;
        const StageRecord* record = NormalRecord(req, player, static_cast<int32_t>(level->LevelID));
        if (record == nullptr || record->passCount < 1) return false;
        any = true;
    }
    return any;
}

// An elite chapter is open as the elite window shows it: listed (for each level its chapter row names,
// the role's first chapter not passed of that level's kind comes at or after that level) and playable
// (each of the first two levels passed once on normal difficulty). A chapter whose row names no level
// opens once the elite chapter before it is passed; a chapter the elite table lacks is not listed.
bool EliteChapterOpen(const Request& req, const PlayerModel& player, int32_t chapterId) {
    const ResDef::ChapterConfig* chapter = GameChapter(req, chapterId);
    if (chapter == nullptr) return false;
    bool named = false;
    for (size_t i = 0; i < chapter->UnlockChapterCondition.size(); ++i) {
        const int32_t before = chapter->UnlockChapterCondition[i];
        if (before == 0) continue;
        named = true;
        if (FirstChapterNotPassed(req, player, KindOfLevel(req, before)) < before) return false;
        if (i >= 2) continue;
        const StageRecord* record = NormalRecord(req, player, before);
        if (record == nullptr || record->passCount < 1) return false;
    }
    const auto& elite = req.Tables().Config<ResDef::EliteChallengeConfig>();
    for (size_t i = 0; i < elite.size(); ++i) {
        if (elite[i]->ChapterID != chapterId) continue;
        return named || i == 0 || ChapterPassed(req, player, elite[i - 1]->ChapterID);
    }
    return false;
}

// Why the role may not start the level; 0 when it may. A main chapter's level (or one the game's
// tables lack) must be unlocked at the difficulty asked; another mode's level is played at its own
// difficulty once the levels its row names before it are passed, an elite chapter once it is open,
// and by its mode's rules.
int32_t StartRefusal(Request& req, const ChapterStart& start) {
    const PlayerModel& player = *req.Player();
    const ResDef::LevelBaseConfig* level = GameLevel(req, start.levelId);
    if (level == nullptr || start.kind == kChapterKindNormal || start.kind == 0)
        return player.IsUnlocked(start.levelId, start.difficult) ? req.RunChapterStartChecks(start) : kLevelLocked;
    if (level->Difficult != start.difficult) return kLevelLocked;
    for (const int32_t before : level->UnlockCondition) {
        if (before == 0) continue;
        const auto record = player.stages.find(before);
        if (record == player.stages.end() || record->second.passCount < 1) return kLevelLocked;
    }
    if (start.kind == kEliteChapterKind && !EliteChapterOpen(req, player, start.chapterId)) return kLevelLocked;
    return req.RunChapterStartChecks(start);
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
    const auto refuse = [&](int32_t result) {
        req.Reply([&](net::CSPkgBody& body) {
            info.CopyTo(body.StartChapterRes()->LevelInfo);
            body.StartChapterRes()->Result.Ret = result;
        });
    };
    if (!req.Player() || level == 0) {
        req.Log("chapter " + std::to_string(info.LevelID) + " has no first level");
        return refuse(kStageRefused);
    }
    const ChapterStart start{static_cast<int32_t>(level), chapter, ChapterKind(req, chapter), info.Difficult};
    if (const int32_t refused = StartRefusal(req, start); refused != 0) {
        req.Log("role " + std::to_string(req.Player()->roleId) + " may not start level " + std::to_string(level) + " at difficulty " +
                std::to_string(info.Difficult) + " (" + std::to_string(refused) + ")");
        return refuse(refused);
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
// levelTime: the battle's time in seconds, as the server's replay of the record counted it.
void SendFinChapter(Request& req, int32_t result, bool win, const net::CSLevelFinStageReq* fin, int32_t levelTime = 0) {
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
        // The level's experience for the role, won or lost: the client never reads it, the server grants it.
        const ResDef::LevelBaseConfig* row = GameLevel(req, fin->ClientData.StartParam.LevelInfo.LevelID);
        if (row != nullptr && result == 0) {
            net::CSBootyAwardItem exp;
            exp.AwardItemType = static_cast<int32_t>(net::BootyItemType::BOOTY_ITEM_TYPE_EXP);
            exp.AwardItemCnt = win ? row->LevelWinExp : row->LevelFailExp;
            parts |= GrantAward(*player, exp, req.Now());
        }
    }
    state.erase("level");
    state.erase(kStageStart);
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
    // A refused end is no battle of the modes: it uses no attempt and scores nothing.
    if (result == 0) req.RunChapterEndWatches(end);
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
            n.LevelTime = levelTime;
            n.KillNum = static_cast<int32_t>(fin->ClientData.KillNum);
            n.KillBossCnt = fin->KillBossCnt;
            n.StartStage = fin->ClientData.StartParam.GamePlayData.StartStage;
        }
    });
}

// After a chapter whose battle the replay confirmed, the role may keep one of the gameplay skills it
// learned in it (the kept-skill notice, which the client shows back on the main screen).
void SendKeptSkills(Request& req, const net::CSLevelFinStageReq& fin) {
    const net::CSBattleRunCheckData& check = fin.ClientData.PlayerRunCheckData;
    if (check.PlayerCount < 1 || !req.Player()) return;
    auto kept = std::make_unique<net::CSNotifyBattleAfterData>();
    if (!KeptSkills(check.PlayerRunData[0], req.Random(), *kept)) return;
    req.Log("kept skill " + std::to_string(kept->SaveSkillID) + " of the " + std::to_string(kept->SkillCount) +
            " the battle learned");
    req.Push(netMacros::CS_CMD_NOTIFY_BATTLE_AFTER_DATA, [&](net::CSPkgBody& body) { kept->CopyTo(*body.NotifyBattleAfterData()); });
}

// The replay needs the fixed-point lookup tables the client loads at start; the stand-in program
// loads them from the build's data once, before its first replay.
bool EnsureFixedPointTables(Request& req) {
    std::string error;
    if (BattleCore::Runner::LoadFixedPointTables(req.Tables().Dir() + "/" + BattleCore::Fix64LutData::kAssetName, error))
        return true;
    req.Log("the fixed-point lookup tables did not load: " + error);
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
    // Only the unfinished stage can end, and only once: an end for another level, or one sent again
    // after the stage ended, is refused and changes nothing.
    nlohmann::json& state = req.Player()->Feature(kFeature);
    const auto started = state.find(kStageStart);
    if (started == state.end() || !started->is_object() || started->value("level", 0u) != levelId) {
        req.Log(stage + " refused: it is not the unfinished stage");
        req.Reply([&](net::CSPkgBody& body) {
            net::CSLevelFinStageRes& res = *body.LevelFinStageRes();
            res.Result.Ret = kStageRefused;
            res.LevelID = levelId;
        });
        return;
    }
    std::unique_ptr<net::CSBattleLevelStartParam> kept;
    try {
        kept = KeptStartParam(*req.Player(), *started, data.StartParam.Fps);
    } catch (const nlohmann::json::exception& e) {
        req.Log(stage + " refused: the kept start does not read (" + e.what() + ")");
        req.ReplyResult(kStageRefused);
        return;
    }
    const bool quit = fin.IsQuit == 1;
    const bool win = fin.IsFin == 1;
    // The battle runner's replay of the record's input, from the start the server kept.
    const int32_t size = std::clamp(data.InputData.DataSize, 0, static_cast<int32_t>(data.InputData.Data.size()));
    const std::vector<uint8_t> record(data.InputData.Data.begin(), data.InputData.Data.begin() + size);
    const std::vector<uint8_t> clientCheck = PackCheck(data.PlayerRunCheckData);
    BattleCore::Runner::RunResult replay;
    std::string hashes;
    auto verdict = [&]() -> std::string {
        const std::string mismatch = StageMismatch(*kept, data.StartParam);
        if (!mismatch.empty()) return "the stage end names another start (" + mismatch + ")";
        if (!EnsureFixedPointTables(req)) return "the replay did not start";
        replay = BattleCore::Runner::ReplayStage(req.Tables().Dir() + "/battle", *kept, record);
        hashes = "client check " + BattleCore::Runner::HexHash(BattleCore::Runner::HashBytes(clientCheck)) +
                 ", replay check " + BattleCore::Runner::HexHash(replay.checkHash);
        if (!replay.started) return replay.error.empty() ? "the replay did not start" : replay.error;
        if (clientCheck != replay.check) {
            auto replayed = std::make_unique<net::CSBattleRunCheckData>();
            ProtoBase::PbReadBuf in(replay.check.data(), static_cast<int32_t>(replay.check.size()));
            ProtoBase::PbStack stack;
            const bool unpacked = replayed->unpack(in, 0, stack) == 0;
            return "the check data differ (" + hashes + "; client: " + CheckSummary(data.PlayerRunCheckData) +
                   "; replay: " + (unpacked ? CheckSummary(*replayed) : std::string("does not unpack")) + ")";
        }
        if (!quit && replay.win != win) return "the replay's outcome differs";
        // A revive the server did not grant, or one it granted that the battle never made.
        if (const int32_t granted = state.value("revives", 0); static_cast<int64_t>(replay.revives) != granted)
            return "the replay revives " + std::to_string(replay.revives) + " heroes, the server granted " + std::to_string(granted);
        return {};
    };
    const std::string refusal = verdict();
    if (!refusal.empty()) {
        req.Log(stage + " refused: " + refusal);
        req.Reply([&](net::CSPkgBody& body) {
            net::CSLevelFinStageRes& res = *body.LevelFinStageRes();
            res.Result.Ret = kStageRefused;
            res.LevelID = levelId;
            res.MapID = kept->MapID;
        });
        SendFinChapter(req, kStageRefused, false, nullptr);
        return;
    }
    // A world boss fight is never won by the battle: its outcome is its damage, and it ends won
    // however it ended, as the client shows it.
    const ResDef::LevelBaseConfig* row = GameLevel(req, static_cast<int32_t>(levelId));
    const bool worldBoss = row != nullptr && ChapterKind(req, row->ChapterID) == kChapterKindWorldBoss;
    const bool won = worldBoss || (win && !quit);
    req.Log(stage + (won ? " won" : quit ? " quit" : " lost") + ", the replay matched (" + hashes + ")");
    if (win && !quit) req.RaiseEvent(kEventStageWon);
    state.erase(kStageStart);
    req.Changed(0);
    // A start naming one of the chapter's levels (the chapter select's) plays that level alone; a start
    // naming the chapter plays its stages in turn.
    const bool levelNamed = state.value("started", 0) != state.value("chapter", 0);
    const uint32_t next =
        win && !quit && !levelNamed ? LevelAt(req, state.value("chapter", 0), kept->GamePlayData.StartStage + 1) : 0;
    req.Reply([&](net::CSPkgBody& body) {
        net::CSLevelFinStageRes& res = *body.LevelFinStageRes();
        res.LevelID = levelId;
        res.MapID = kept->MapID;
        res.IsFinChapter = next == 0 ? 1 : 0;
    });
    if (next != 0) {
        SendEnterStage(req, next);
    } else {
        SendFinChapter(req, 0, won, &fin, static_cast<int32_t>(std::max(replay.seconds, 0.0f)));
        SendKeptSkills(req, fin);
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

// A revive of the running stage: within the level's revive count, paid with one revive item or with
// the revive advert the role watched in this stage. The answer carries the stage's revive count after it.
void Revive(Request& req) {
    const net::CSLevelReliveReq& in = *req.Pkg().Body->LevelReliveReq();
    PlayerModel* player = req.Player();
    nlohmann::json* state = player ? &player->Feature(kFeature) : nullptr;
    const uint32_t levelId = state ? state->value("level", 0u) : 0u;
    const ResDef::LevelBaseConfig* level = nullptr;
    for (const auto& row : req.Tables().Config<ResDef::LevelBaseConfig>())
        if (row->LevelID == levelId) level = row.get();
    uint32_t itemId = 0;
    for (const auto& row : req.Tables().Config<ResDef::FuncParamConfig>())
        if (row->FuncID == static_cast<int32_t>(ResDef::FuncIdDef::ReliveGoodsId)) itemId = static_cast<uint32_t>(row->FuncVal);
    const int32_t used = state ? state->value("revives", 0) : 0;
    // An advert pays only when it was watched in this stage and has paid no revive yet.
    const bool advertPaid = state != nullptr && state->contains(kAdvertPaid) && (*state)[kAdvertPaid] == (*state)["gid"];
    int32_t refused = 0;
    if (level == nullptr || used >= static_cast<int32_t>(level->ReviveNum))
        refused = kStageRefused;
    else if (in.IsAd != 0 && !advertPaid)
        refused = kStageRefused;
    else if (in.IsAd == 0 && (itemId == 0 || !player->TakeItem(itemId, 1)))
        refused = kNoReviveItem;
    if (refused == 0) {
        (*state)["revives"] = used + 1;
        if (in.IsAd != 0) {
            state->erase(kAdvertPaid);
            (*state)[kAdvertRevives] = state->value(kAdvertRevives, 0) + 1;
        }
        req.Changed(in.IsAd == 0 ? ModelPart::kBag : 0);
        req.Log("role " + std::to_string(player->roleId) + " revived hero " + std::to_string(in.HeroID) + " in level " +
                std::to_string(levelId) + " (" + std::to_string(used + 1) + " of " + std::to_string(level->ReviveNum) + ")");
    }
    req.Reply([&](net::CSPkgBody& body) {
        body.LevelReliveRes()->HeroID = in.HeroID;
        body.LevelReliveRes()->ReliveCnt = refused == 0 ? used + 1 : used;
        body.LevelReliveRes()->Result.Ret = refused;
    });
}

// One use of a paid action of the running stage: refused without a stage or without the action in its
// notice, and past the action's count; otherwise the use's price (the ladder's row for use n + 1) and
// its cost item are taken, and the use is counted. The answer carries the uses so far.
void FreqLimit(Request& req) {
    const int32_t key = req.Pkg().Body->BattleFreqLimitReq()->Key;
    PlayerModel* player = req.Player();
    nlohmann::json* state = player ? &player->Feature(kFeature) : nullptr;
    const nlohmann::json* limit = nullptr;
    int32_t used = 0;
    const std::string name = std::to_string(key);
    if (state != nullptr) {
        const auto start = state->find(kStageStart);
        const auto limits = start != state->end() && start->is_object() ? start->find("freq_limits") : start;
        if (start != state->end() && start->is_object() && limits != start->end() && limits->is_array()) {
            for (const nlohmann::json& l : *limits) {
                if (l.is_object() && l.value("key", 0) == key) {
                    limit = &l;
                    break;
                }
            }
        }
        const auto counts = state->find(kFreqUsed);
        if (counts != state->end() && counts->is_object()) used = counts->value(name, 0);
    }
    auto answer = [&](int32_t result, int32_t count) {
        req.Reply([&](net::CSPkgBody& body) {
            body.BattleFreqLimitRes()->Result.Ret = result;
            body.BattleFreqLimitRes()->Key = key;
            body.BattleFreqLimitRes()->Cnt = count;
        });
    };
    if (limit == nullptr) {
        req.Log("no paid action " + name + " in the running stage");
        return answer(kStageRefused, used);
    }
    if (used >= limit->value("max", 0)) return answer(kNoUsesLeft, used);
    const auto item = static_cast<uint32_t>(std::max(limit->value("item", 0), 0));
    const auto itemCount = static_cast<uint32_t>(std::max(limit->value("item_cnt", 0), 1));
    if (item != 0 && player->CountOf(item) < itemCount) return answer(kItemShort, used);
    uint32_t parts = 0;
    if (const int32_t ladder = limit->value("ladder", 0); ladder > 0) {
        if (const int32_t refused = PayLadderPrices(*player, req.Tables(), ladder, used + 1, used + 1, parts); refused != 0)
            return answer(refused, used);
    }
    if (item != 0 && player->TakeItem(item, itemCount)) parts |= ModelPart::kBag;
    (*state)[kFreqUsed][name] = used + 1;
    req.Changed(parts);
    req.Log("role " + std::to_string(player->roleId) + " used paid action " + name + " (" + std::to_string(used + 1) + " of " +
            std::to_string(limit->value("max", 0)) + ")");
    answer(0, used + 1);
}

void RefuseContinue(Request& req) {
    if (PlayerModel* player = req.Player()) {
        player->Feature(kFeature).erase("level");
        req.Changed(0);
    }
    req.ReplyResult(0);
}

}  // namespace

bool KeptSkills(const net::CSBattlePlayerRunData& run, RoleRandom& random, net::CSNotifyBattleAfterData& out) {
    const auto gameplay = static_cast<uint8_t>(BattleCore::SkillRandomType::SKILL_RANDOM_TYPE_EQUIP);
    const int32_t learned = std::clamp(run.SkillCount, 0, static_cast<int32_t>(run.SkillList.size()));
    std::vector<uint32_t> skills;
    for (int32_t i = 0; i < learned && skills.size() < out.SkillList.size(); ++i) {
        const net::CSSkillData& skill = run.SkillList[static_cast<size_t>(i)];
        if (skill.RandomType != gameplay || skill.BindID == 0) continue;
        if (std::find(skills.begin(), skills.end(), skill.BindID) == skills.end()) skills.push_back(skill.BindID);
    }
    if (skills.empty()) return false;
    out.SkillCount = static_cast<int32_t>(skills.size());
    std::copy(skills.begin(), skills.end(), out.SkillList.begin());
    out.SaveSkillID = static_cast<int32_t>(skills[random.Below(static_cast<uint32_t>(skills.size()))]);
    return true;
}

bool PayAdvertRevive(Request& req, int32_t allowance) {
    PlayerModel* player = req.Player();
    if (player == nullptr) return false;
    nlohmann::json& state = player->Feature(kFeature);
    const auto started = state.find(kStageStart);
    if (started == state.end() || !started->is_object() || state.value("level", 0u) == 0 || !state.contains("gid")) return false;
    // One advert waits for its revive at a time, and the stage's advert revives stay within the allowance.
    if (state.contains(kAdvertPaid) && state[kAdvertPaid] == state["gid"]) return false;
    if (state.value(kAdvertRevives, 0) >= allowance) return false;
    state[kAdvertPaid] = state["gid"];
    req.Changed(0);
    return true;
}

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
