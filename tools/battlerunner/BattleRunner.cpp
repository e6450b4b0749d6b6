#include "tools/battlerunner/BattleRunner.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <filesystem>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <limits>
#include <type_traits>
#include <memory>

#include "battle/actor/ActorAttrData.h"
#include "battle/config/BattleConfigMgrs.h"
#include "battle/config/BattleConfigSet.h"
#include "battle/frame/Battle.h"
#include "battle/frame/BattleContext.h"
#include "battle/frame/BattleCoreMgr.h"
#include "battle/frame/BattleRuntimeCheckSnap.h"
#include "battle/frame/BattleStep.h"
#include "battle/frame/EntityVisualEvent.h"
#include "battle/frame/HostFailure.h"
#include "battle/frame/IBattleCoreDriver.h"
#include "battle/frame/PlayerManager.h"
#include "battle/frame/StartLevelParam.h"
#include "battle/input/BattleInput.h"
#include "battle/player/BattlePlayer.h"
#include "battle/skilldisp/SkillDispReader.h"
#include "core/app/BLogger.h"
#include "protocol/schema/BattleRun.h"
#include "tools/battlerunner/CheckData.h"

namespace BattleCore::Runner {
namespace {

// The prop the script picks up.
constexpr uint32_t kPropItemId = 7001;

// No host clock: the runner steps frames one by one.
class HeadlessDriver : public IBattleCoreDriver {
public:
    float GetHostTime() const override { return 0; }
    float GetHostRealTime() const override { return 0; }
    int32_t GetHostFrameCount() const override { return 0; }
    void ReportException(const std::string& exceptionText, const std::string& message) override {
        std::fprintf(stderr, "battle: %s %s\n", exceptionText.c_str(), message.c_str());
    }
};

class FolderLoader : public IBinAssetLoader {
public:
    explicit FolderLoader(std::string dir) : m_dir(std::move(dir)) {}
    std::optional<std::vector<uint8_t>> LoadBinAsset(const std::string& fileName) override {
        return ReadFile(m_dir + "/" + fileName + ".bytes");
    }

private:
    std::string m_dir;
};

// The display documents <dir>/<id>.asset.json for the paths "SkillDisp/<id>".
class FolderSkillDispLoader : public ISkillDispDataLoader {
public:
    explicit FolderSkillDispLoader(std::string dir) : m_dir(std::move(dir)) {}
    std::shared_ptr<const SkillDispData> LoadSkillDispData(const std::string& path) override {
        const std::string prefix = "SkillDisp/";
        if (path.rfind(prefix, 0) != 0 || path.find('/', prefix.size()) != std::string::npos) return nullptr;
        const std::string file = m_dir + "/" + path.substr(prefix.size()) + ".asset.json";
        std::ifstream in(file, std::ios::binary);
        if (!in) return nullptr;
        std::string text;
        std::array<char, 4096> chunk;
        while (in.read(chunk.data(), chunk.size()) || in.gcount() > 0) {
            text.append(chunk.data(), static_cast<size_t>(in.gcount()));
            if (text.size() > kMaxDocumentBytes) {
                WukGame::BLogger::Error("skill display {0} is larger than {1} bytes", file, kMaxDocumentBytes);
                return nullptr;
            }
        }
        std::string error;
        std::optional<SkillDispScriptObject> asset = SkillDispReader::Parse(text, error);
        if (!asset) {
            WukGame::BLogger::Error("skill display {0} unreadable: {1}", file, error);
            return nullptr;
        }
        return asset->m_skillDispData;
    }

private:
    static constexpr size_t kMaxDocumentBytes = 16u << 20;
    std::string m_dir;
};

class SilentVisual : public IEntityVisual {
public:
    void OnEntityEvent(int32_t) override {}
};

class EventLog : public IEntityVisual {
public:
    explicit EventLog(std::vector<int32_t>& events) : m_events(&events) {}
    void OnEntityEvent(int32_t eventId) override { m_events->push_back(eventId); }

private:
    std::vector<int32_t>* m_events;
};

// Everything one battle needs; nothing is shared between battles.
struct Session {
    explicit Session(const RunOptions& options)
        : loader(options.tableDir),
          dispLoader(options.skillDispDir.empty() ? options.tableDir + "/skilldisp" : options.skillDispDir),
          tables(loader, &dispLoader) {
        mgr.RegDriver(driver);
        mgr.RegTables(tables);
        param.m_levelID = options.levelId;
        param.m_mapID = options.mapId;
        param.m_levelLogicType = options.levelLogicType;
        param.m_mapWidth = options.mapWidth;
        param.m_mapHeight = options.mapHeight;
        PlayerCreateParam player;
        player.roleId = options.roleId;
        player.playerLv = 1;
        for (uint32_t id : options.gongFaIds) player.SelectSkillList.push_back(BattleSkillData{2, id, 0});
        uint32_t no = 1;
        for (uint32_t id : options.heroes) {
            HeroBaseData hero;
            hero.heroNO = no++;
            hero.heroID = id;
            hero.heroLevel = 1;
            hero.heroStar = 1;
            // The grown attributes the server would send; without hit points a hero stands dead.
            hero.heroAttrList = {AttrData{static_cast<int16_t>(ActorAttrDataType::MaxHP), 1, FP(options.heroHp)},
                                 AttrData{static_cast<int16_t>(ActorAttrDataType::Atk), 1, FP(options.heroAtk)}};
            hero.AttrCount = 2;
            player.heroBaseData.push_back(hero);
        }
        param.AddPlayerCreateParam(player);
        context = mgr.CreateContext(options.fps, options.seed, 0);
        if (!context) return;
        const bool keepLog = options.keepEventLog;
        for (int32_t type = static_cast<int32_t>(EntityTypeDefine::EntityHero);
             type <= static_cast<int32_t>(EntityTypeDefine::EntityDropItem); ++type) {
            context->visualFactory->RegVisualFactory(
                type,
                [this, type, keepLog](int32_t, Entity&) -> IEntityVisual* {
                    ++result.visualsByType[type];
                    if (!keepLog) return &silentVisual;
                    visuals.push_back(std::make_unique<EventLog>(result.visualEvents));
                    return visuals.back().get();
                },
                [](int32_t, IEntityVisual*) {});
        }
        battle = BattleCoreMgr::CreateBattle(*context);
    }
    ~Session() {
        if (battle) BattleCoreMgr::DestroyBattle(*battle);
    }

    void Finish() {
        result.frames = step.CurrFrameId();
        result.finished = battle->HasBattleProcessFinish();
        result.win = context->IsWin;
        result.draws = context->random.DrawCount();
        result.check = PackCheck(battle->GetCurrSnap(), context->IsWin, param.m_climbTowerBuffDay);
        result.checkHash = HashBytes(result.check);
    }

    static std::vector<uint8_t> PackCheck(const BattleRuntimeCheckSnap& snap, bool isWin, int32_t climbTowerBuffDay) {
        auto check = std::make_unique<net::CSBattleRunCheckData>();
        ConvSnap2Cs(snap, *check);
        // A won battle marks every entry, whatever the player count.
        for (net::CSBattlePlayerRunData& out : check->PlayerRunData) {
            out.IsWin = isWin ? 1 : 0;
            out.ClimbTowerBuffDay = climbTowerBuffDay;
        }
        std::vector<uint8_t> bytes(1 << 16);
        ProtoBase::PbWriteBuf buf(bytes.data(), static_cast<int32_t>(bytes.size()));
        ProtoBase::PbStack stack;
        if (check->pack(buf, 0, stack) != 0) return {};
        bytes.resize(static_cast<size_t>(buf.getUsedSize()));
        return bytes;
    }

    HeadlessDriver driver;
    FolderLoader loader;
    FolderSkillDispLoader dispLoader;
    BattleConfigSet tables;
    BattleCoreMgr mgr;
    StartLevelParam param;
    RunResult result;
    SilentVisual silentVisual;
    std::vector<std::unique_ptr<EventLog>> visuals;
    std::unique_ptr<BattleContext> context;
    std::unique_ptr<Battle> battle;
    BattleStep step;
};

// One frame inside the boundary the engine gives every callback: a battle error ends the frame where
// it happens, is reported, and the next frame runs on the state as it was left.
void StepFrame(Session& s) {
    try {
        s.step.StepNext();
    } catch (...) {
        s.driver.ReportException("[Exception]battle step", BattleCore::CurrentExceptionText());
    }
}

// Empty when the options make a battle the runner can hold: a line-up of known heroes, gameplay
// groups that exist, attributes within the battle's range.
std::string CheckOptions(const RunOptions& o, Session& s) {
    if (o.heroes.empty()) return "the line-up is empty";
    if (o.heroes.size() > kMaxLineUp) return "more than " + std::to_string(kMaxLineUp) + " heroes in the line-up";
    if (o.heroHp < 1 || o.heroHp > kMaxHeroAttribute)
        return "hero hit points must be from 1 to " + std::to_string(kMaxHeroAttribute);
    if (o.heroAtk < 0 || o.heroAtk > kMaxHeroAttribute)
        return "hero attack must be from 0 to " + std::to_string(kMaxHeroAttribute);
    for (uint32_t id : o.heroes)
        if (!s.tables.Get<HeroConfigMgr>().GetHeroConfig(id)) return "unknown hero " + std::to_string(id);
    for (uint32_t id : o.gongFaIds)
        if (!s.tables.Get<GamePlaySkillCfgMgr>().GetGongFaCfg(id)) return "unknown gameplay skill group " + std::to_string(id);
    return {};
}

// The session when the options hold and the battle was made; the error in its result otherwise.
bool Ready(const RunOptions& options, Session& s) {
    if (!s.battle) {
        s.result.error = "the battle could not be created";
        return false;
    }
    s.result.error = CheckOptions(options, s);
    return s.result.error.empty();
}

}  // namespace

RunResult PlayLive(const RunOptions& options) {
    Session s(options);
    if (!Ready(options, s)) return s.result;
    s.param.m_needRecordInputSet = true;
    BattleRuntimeInput input;
    if (!s.battle->StartLevel(s.param, input, s.step)) {
        s.result.error = "the level did not start";
        return s.result;
    }
    s.result.started = true;
    BattlePlayer* player = s.context->playerMgr->GetPlayerByIdx(0);
    for (uint32_t frame = 1; frame <= options.maxFrames && !s.battle->HasBattleProcessFinish(); ++frame) {
        if (player && frame <= options.heroes.size()) input.SendSelectHeroCmd(*player, options.heroes[frame - 1]);
        if (player && frame % 90 == 0) input.SendAutoAtkCmd(*player, frame % 180 == 0);
        if (player && frame == 60) input.SendGetBattlePropCmd(*player, kPropItemId, 1, 1);
        StepFrame(s);
        if (options.onFrame) options.onFrame(s.step.CurrFrameId());
    }
    s.Finish();
    InputCmdDataSet& set = s.battle->InputSet();
    std::vector<uint8_t> record(set.SerilizeSizeBound());
    ProtoBase::PbWriteBuf buf(record.data(), static_cast<int32_t>(record.size()));
    if (!set.ToSerilizeData(buf)) {
        s.result.error = "the input record could not be written";
        return s.result;
    }
    record.resize(static_cast<size_t>(buf.getUsedSize()));
    s.result.record = std::move(record);
    return s.result;
}

RunResult Replay(const RunOptions& options, const std::vector<uint8_t>& record) {
    Session s(options);
    if (!Ready(options, s)) return s.result;
    if (record.size() > kMaxInputFileBytes) {
        s.result.error = "the input record is too large";
        return s.result;
    }
    InputCmdDataSet set;
    ProtoBase::PbReadBuf buf(record.data(), static_cast<int32_t>(record.size()));
    if (!set.FromSerilizeData(buf)) {
        s.result.error = "the input record does not read";
        return s.result;
    }
    if (set.TotalRunFrameCount() > options.maxReplayFrames) {
        s.result.error = "the input record claims " + std::to_string(set.TotalRunFrameCount()) + " frames, more than the " +
                         std::to_string(options.maxReplayFrames) + " a replay runs";
        return s.result;
    }
    BattleSimulateInput input;
    input.BindRelayData(set);
    if (!s.battle->StartLevel(s.param, input, s.step)) {
        s.result.error = "the level did not start";
        return s.result;
    }
    s.result.started = true;
    while (s.step.CurrFrameId() < set.TotalRunFrameCount() && !s.battle->HasBattleProcessFinish()) {
        StepFrame(s);
        if (options.onFrame) options.onFrame(s.step.CurrFrameId());
    }
    s.Finish();
    return s.result;
}

uint64_t HashBytes(const std::vector<uint8_t>& bytes) {
    uint64_t h = 1469598103934665603ull;
    for (uint8_t b : bytes) {
        h ^= b;
        h *= 1099511628211ull;
    }
    return h;
}

uint64_t HashEvents(const std::vector<int32_t>& events) {
    std::vector<uint8_t> bytes;
    bytes.reserve(events.size() * 4);
    for (int32_t id : events) {
        const auto v = static_cast<uint32_t>(id);
        for (int k = 0; k < 4; ++k) bytes.push_back(static_cast<uint8_t>(v >> (8 * k)));
    }
    return HashBytes(bytes);
}

std::string HexHash(uint64_t hash) {
    char text[17];
    std::snprintf(text, sizeof(text), "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

std::optional<std::vector<uint8_t>> ReadFile(const std::string& path, uint64_t maxBytes) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec) || ec) return std::nullopt;
    const uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec || size > maxBytes) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A file that grew while read is refused rather than cut.
    if (static_cast<uintmax_t>(in.gcount()) != size || in.peek() != std::char_traits<char>::eof()) return std::nullopt;
    return bytes;
}

namespace {

// One recorded option: its command-line name, its text and how to read it back.
struct OptionField {
    const char* name;
    std::string (*write)(const RunOptions&);
    bool (*read)(const std::string&, RunOptions&);
};

bool ReadNumber(const std::string& text, int64_t lo, int64_t hi, int64_t& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size() && out >= lo && out <= hi;
}

std::string ListText(const std::vector<uint32_t>& list) {
    std::string text;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i) text += ',';
        text += std::to_string(list[i]);
    }
    return text;
}

bool ReadList(const std::string& text, std::vector<uint32_t>& out) {
    out.clear();
    size_t start = 0;
    while (start < text.size()) {
        size_t comma = text.find(',', start);
        if (comma == std::string::npos) comma = text.size();
        int64_t n = 0;
        if (!ReadNumber(text.substr(start, comma - start), 0, UINT32_MAX, n)) return false;
        out.push_back(static_cast<uint32_t>(n));
        start = comma + 1;
    }
    return true;
}

// A numeric option within its member's range.
template <auto Member>
OptionField NumberField(const char* name) {
    return {name, [](const RunOptions& o) { return std::to_string(o.*Member); },
            [](const std::string& t, RunOptions& o) {
                using T = std::remove_reference_t<decltype(o.*Member)>;
                constexpr auto hi = static_cast<int64_t>(std::min<uint64_t>(std::numeric_limits<T>::max(), INT64_MAX));
                int64_t n = 0;
                if (!ReadNumber(t, std::numeric_limits<T>::min(), hi, n)) return false;
                o.*Member = static_cast<T>(n);
                return true;
            }};
}

const OptionField kRecordedOptions[] = {
    NumberField<&RunOptions::levelId>("level"),
    NumberField<&RunOptions::mapId>("map"),
    NumberField<&RunOptions::levelLogicType>("logic-type"),
    NumberField<&RunOptions::seed>("seed"),
    NumberField<&RunOptions::fps>("fps"),
    NumberField<&RunOptions::heroHp>("hero-hp"),
    NumberField<&RunOptions::heroAtk>("hero-atk"),
    NumberField<&RunOptions::mapWidth>("map-width"),
    NumberField<&RunOptions::mapHeight>("map-height"),
    NumberField<&RunOptions::roleId>("role"),
    OptionField{"heroes", [](const RunOptions& o) { return ListText(o.heroes); },
                [](const std::string& t, RunOptions& o) { return ReadList(t, o.heroes); }},
    OptionField{"gongfa", [](const RunOptions& o) { return ListText(o.gongFaIds); },
                [](const std::string& t, RunOptions& o) { return ReadList(t, o.gongFaIds); }},
};

}  // namespace

std::string RecordedOptionsText(const RunOptions& options) {
    std::string text;
    for (const OptionField& f : kRecordedOptions) text += std::string(f.name) + " " + f.write(options) + "\n";
    return text;
}

bool ApplyRecordedOptions(const std::string& text, const std::vector<std::string>& given, RunOptions& options,
                          std::string& error) {
    RunOptions recorded = options;
    std::vector<std::string> seen;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        const size_t space = line.find(' ');
        const std::string name = line.substr(0, space);
        const OptionField* field = nullptr;
        for (const OptionField& f : kRecordedOptions)
            if (name == f.name) field = &f;
        if (space == std::string::npos || !field || !field->read(line.substr(space + 1), recorded)) {
            error = "the recorded options do not read at \"" + line.substr(0, 40) + "\"";
            return false;
        }
        seen.push_back(name);
    }
    for (const OptionField& f : kRecordedOptions) {
        if (std::find(seen.begin(), seen.end(), f.name) == seen.end()) {
            error = std::string("the recorded options lack ") + f.name;
            return false;
        }
        const bool named = std::find(given.begin(), given.end(), f.name) != given.end();
        if (named && f.write(recorded) != f.write(options)) {
            error = std::string("the record was made with --") + f.name + " " + f.write(recorded) + ", not " + f.write(options);
            return false;
        }
    }
    options = recorded;
    return true;
}

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace BattleCore::Runner
