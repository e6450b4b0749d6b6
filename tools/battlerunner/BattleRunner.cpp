#include "tools/battlerunner/BattleRunner.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <climits>
#include <deque>
#include <filesystem>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <type_traits>
#include <memory>
#include <mutex>
#include <set>
#include <span>
#include <string>
#include <string_view>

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
#include "battle/fixmath/FP.h"
#include "battle/fixmath/Fix64LutData.h"
#include "battle/input/BattleInput.h"
#include "battle/input/InputCmdDataSet.h"
#include "battle/player/BattlePlayer.h"
#include "battle/skilldisp/SkillDispReader.h"
#include "core/app/BLogger.h"
#include "core/codec/ResBinReader.h"
#include "protocol/schema/BattleRun.h"
#include "battle_client/driver/BattleHelper.h"

namespace BattleCore::Runner {
namespace {

// The prop the script picks up.
constexpr uint32_t kPropItemId = 7001;
// The script's auto-attack switches every this many frames.
constexpr uint32_t kAutoAtkPeriod = 90;
// The start's logic types the runner plays: a level, an elite level with star missions; the world boss.
constexpr int32_t kLevelLogicType = 1;
constexpr int32_t kEliteLogicType = 5;
constexpr int32_t kWorldBossLogicType = 2;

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
        if (!in) {
            if (missing.empty()) missing = "missing skill display " + file;
            return nullptr;
        }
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

    std::string missing;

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
    // `start` replaces the line-up the options describe (a stage record's own start parameters).
    explicit Session(const RunOptions& options, const StartLevelParam* start = nullptr, uint8_t skipFrameMode = 0)
        : loader(options.tableDir),
          dispLoader(options.skillDispDir.empty() ? options.tableDir + "/skilldisp" : options.skillDispDir),
          tables(loader, &dispLoader) {
        mgr.RegDriver(driver);
        mgr.RegTables(tables);
        if (start) {
            param = *start;
        } else {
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
        }
        context = mgr.CreateContext(options.fps, static_cast<int32_t>(options.seed), skipFrameMode);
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

    // `asClient`: the check data as the client fills a stage end, won once the battle is won even
    // before it ends; otherwise won only when it ended won.
    void Finish(bool asClient = false) {
        result.frames = step.CurrFrameId();
        result.seconds = context->time.AsFloat();
        result.finished = battle->HasBattleProcessFinish();
        result.win = result.finished && context->IsWin;
        result.draws = context->random.DrawCount();
        result.check = PackCheck(battle->GetCurrSnap(), asClient ? context->IsWin : result.win, param.m_climbTowerBuffDay);
        result.checkHash = HashBytes(result.check);
        if (result.error.empty()) result.error = Missing();
        if (result.error.empty()) result.error = Unreadable();
    }

    // The first table the battle read whose file did not read (it played empty); empty when none.
    std::string Unreadable() const {
        const auto& failed = tables.UnreadableTables();
        return failed.empty() ? std::string() : "the table " + failed.front().first + " does not read: " + failed.front().second;
    }

    // The first display document the battle asked for and did not find; empty when none.
    std::string Missing() const { return dispLoader.missing; }

    static std::vector<uint8_t> PackCheck(const BattleRuntimeCheckSnap& snap, bool isWin, int32_t /*climbTowerBuffDay*/) {
        auto check = std::make_unique<net::CSBattleRunCheckData>();
        // Filled as the client fills the stage end, so a replay's check can be compared byte by byte.
        KyvGame::BattleHelper::ConvSnap2Cs(snap, *check);
        // A won battle marks every entry, whatever the player count.
        if (isWin) {
            for (net::CSBattlePlayerRunData& out : check->PlayerRunData) out.IsWin = 1;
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

std::string CheckStart(const StartLevelParam& start, Session& s);

// Empty when the options make a battle the runner can hold: a line-up of known heroes, gameplay
// groups that exist, attributes within the battle's range.
std::string CheckOptions(const RunOptions& o, Session& s) {
    if (std::string fps = FrameRateError(o.fps); !fps.empty()) return fps;
    if (o.heroes.empty()) return "the line-up is empty";
    if (o.heroes.size() > kMaxLineUp) return "more than " + std::to_string(kMaxLineUp) + " heroes in the line-up";
    if (o.heroHp < 1 || o.heroHp > kMaxHeroAttribute)
        return "hero hit points must be from 1 to " + std::to_string(kMaxHeroAttribute);
    if (o.heroAtk < 0 || o.heroAtk > kMaxHeroAttribute)
        return "hero attack must be from 0 to " + std::to_string(kMaxHeroAttribute);
    if (o.levelLogicType == kWorldBossLogicType)
        return "logic type 2 (the world boss) is not supported: the runner cannot set the boss's hit-point ratio";
    if (o.levelLogicType != kLevelLogicType && o.levelLogicType != kEliteLogicType)
        return "unknown logic type " + std::to_string(o.levelLogicType);
    for (size_t i = 0; i < o.heroes.size(); ++i)
        if (std::find(o.heroes.begin(), o.heroes.begin() + static_cast<long>(i), o.heroes[i]) != o.heroes.begin() + static_cast<long>(i))
            return "hero " + std::to_string(o.heroes[i]) + " is in the line-up twice";
    if (!s.tables.Get<LevelCfgMgr>().GetLevelBaseCfg(o.levelId)) return "unknown level " + std::to_string(o.levelId);
    if (!s.tables.Get<BattleConfigMgr>().GetMapCfg(o.mapId)) return "unknown map " + std::to_string(o.mapId);
    for (uint32_t id : o.heroes)
        if (!s.tables.Get<HeroConfigMgr>().GetHeroConfig(id)) return "unknown hero " + std::to_string(id);
    for (uint32_t id : o.gongFaIds)
        if (!s.tables.Get<GamePlaySkillCfgMgr>().GetGongFaCfg(id)) return "unknown gameplay skill group " + std::to_string(id);
    // And the rules the server's check applies to a stage record's own start.
    return CheckStart(s.param, s);
}

RunResult Refused(std::string error) {
    RunResult r;
    r.error = std::move(error);
    return r;
}

// Empty when the table of T is in the folder and reads whole; the reason otherwise, naming the table.
template <class T>
std::string TableError(const std::string& tableDir) {
    const std::string name(ProtoBase::ResTypeName<T>());
    const std::string file = tableDir + "/" + name + ".bytes";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return "missing table " + file;
    const auto bytes = ReadFile(file);
    if (!bytes) return "the table " + name + " cannot be read from " + file;
    std::string error;
    if (!ProtoBase::ReadResRows<T>(std::span<const uint8_t>(*bytes), name, error)) return "the table " + name + " does not read: " + error;
    return {};
}

// Every table the battle must have. Without one of these, or with one that does not read, the battle
// would play on with no rows of it: another battle. The battle reads others too, which a folder may
// lack (one there that does not read fails the run when the battle reads it).
template <class... T>
struct TableList {};
using RequiredTables =
    TableList<AITaskConfig, BattleDropCfg, BattleDropItemCfg, BattleDropLibCfg, BootyConfig, BornAreaConfig, BuffAttrConfig,
              BuffConfig, BuffGlobalAttrConfig, BuffStateForbidRule, ChapterConfig, EliteChallengeConfig, FuncParamConfig,
              GamePlayGongFaCfg, GamePlaySkillCfg, GoodsConfig, HeroBaseConfig, HeroCompositeInfoCfg, HeroGradingConfig,
              HeroProfessionConfig, HeroStarGrowUpConfig, LevelBaseConfig, LevelMapConfig, LevelWaveConfig, ModelConfig,
              MonsterCfg, RandomSkillLibraryConfig, SkillBaseConfg, SkillRandomConfig, WorldBossConfig>;

template <class... T>
std::string FirstTableError(const std::string& tableDir, TableList<T...>) {
    std::string error;
    // In order, stopping at the first that fails.
    (void)((error = TableError<T>(tableDir), error.empty()) && ...);
    return error;
}

std::string RequiredTablesError(const std::string& tableDir) { return FirstTableError(tableDir, RequiredTables{}); }

template <class... T>
std::vector<std::string> FileNames(TableList<T...>) {
    return {(std::string(ProtoBase::ResTypeName<T>()) + ".bytes")...};
}

const std::vector<std::string>& RequiredTableFiles() {
    static const std::vector<std::string> files = FileNames(RequiredTables{});
    return files;
}

// The file a table's name leads to, after every link on the way; all zero when there is none.
struct TableFile {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};
    bool operator==(const TableFile& o) const {
        return device == o.device && inode == o.inode && size == o.size && modified.tv_sec == o.modified.tv_sec &&
               modified.tv_nsec == o.modified.tv_nsec && changed.tv_sec == o.changed.tv_sec && changed.tv_nsec == o.changed.tv_nsec;
    }
};

// The required tables' files in RequiredTableFiles' order; empty when the folder does not open.
std::vector<TableFile> RequiredTableFilesIn(const std::string& tableDir) {
    std::vector<TableFile> files;
    const int dir = ::open(tableDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return files;
    files.reserve(RequiredTableFiles().size());
    for (const std::string& name : RequiredTableFiles()) {
        struct stat st {};
        TableFile& f = files.emplace_back();
        if (::fstatat(dir, name.c_str(), &st, 0) != 0) continue;
        f = {st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
    }
    ::close(dir);
    return files;
}

// The kernel's reports of a change on the way to each required table of a folder: the folders each
// table's name is looked up in, from the tables folder through every link on the way (with the names
// looked up in each), and the file it leads to. A table written through any of its names, its mode or
// times changed, an entry on the way added, removed or renamed (a link pointed elsewhere is one), one
// of those folders moved, or reports lost, and Changed() holds from then on.
class TablesWatch {
public:
    TablesWatch() : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}
    ~TablesWatch() {
        if (m_fd >= 0) ::close(m_fd);
    }
    TablesWatch(const TablesWatch&) = delete;
    TablesWatch& operator=(const TablesWatch&) = delete;

    // Watches the way to every required table of `tableDir`, which led to the folder of `device` and
    // `inode` before; false when the kernel does not watch it all, or the name no longer leads there
    // once every watch is in place.
    bool Watch(const std::string& tableDir, dev_t device, ino_t inode) {
        if (m_fd < 0) return false;
        std::error_code ec;
        const std::string dir = std::filesystem::canonical(tableDir, ec).string();
        if (ec || dir.empty() || dir.front() != '/') return false;
        for (const std::string& name : RequiredTableFiles())
            if (!WatchWay(dir, name)) return false;
        struct stat st {};
        return ::stat(dir.c_str(), &st) == 0 && st.st_dev == device && st.st_ino == inode;
    }

    // Reads the reports that came since the last call: a read that finds none when nothing changed.
    bool Changed() {
        alignas(inotify_event) char buf[4096];
        while (!m_changed) {
            const ssize_t n = ::read(m_fd, buf, sizeof buf);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 && errno == EAGAIN) break;
            if (n <= 0) {
                m_changed = true;  // the reports cannot be read: anything may have changed
                break;
            }
            for (ssize_t at = 0; at + static_cast<ssize_t>(sizeof(inotify_event)) <= n && !m_changed;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buf + at);
                m_changed = Matters(*event);
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return m_changed;
    }

private:
    static constexpr uint32_t kFolderChanges =
        IN_ATTRIB | IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF | IN_MASK_ADD;
    static constexpr uint32_t kFileChanges =
        IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_DELETE_SELF | IN_MOVE_SELF | IN_DONT_FOLLOW | IN_MASK_ADD;
    static constexpr int kMaxLinks = 40;  // as the kernel follows them

    // A report about a watched file, a watched folder itself, or a name looked up in one; a report
    // that a watch ended, or that reports were lost.
    bool Matters(const inotify_event& event) const {
        if (event.mask & (IN_Q_OVERFLOW | IN_IGNORED | IN_UNMOUNT)) return true;
        if (m_files.contains(event.wd)) return true;
        const auto it = m_folders.find(event.wd);
        if (it == m_folders.end()) return false;
        return event.len == 0 || it->second.contains(std::string(event.name));
    }

    // Watches `dir` for the entry `name`, or for itself alone when `name` is empty.
    bool WatchFolder(const std::string& dir, const std::string& name) {
        const int wd = ::inotify_add_watch(m_fd, dir.c_str(), kFolderChanges);
        if (wd < 0) return false;
        auto& names = m_folders[wd];
        if (!name.empty()) names.insert(name);
        return true;
    }

    bool WatchFile(const std::string& path) {
        const int wd = ::inotify_add_watch(m_fd, path.c_str(), kFileChanges);
        if (wd < 0) return false;
        m_files.insert(wd);
        return true;
    }

    // Follows `name` from the folder `dir` (a path without links) step by step, as the kernel would,
    // watching each folder before it looks an entry up there. A name that leads nowhere is watched as
    // far as it goes: the folder that lacks the entry reports its coming.
    bool WatchWay(std::string dir, const std::string& name) {
        std::deque<std::string> steps{name};
        int links = 0;
        while (!steps.empty()) {
            const std::string step = std::move(steps.front());
            steps.pop_front();
            if (step.empty() || step == ".") continue;
            if (step == "..") {
                // The folder above is the one this folder is in while it stays where it is.
                if (!WatchFolder(dir, {})) return false;
                if (const size_t slash = dir.rfind('/'); slash != std::string::npos) dir.erase(std::max<size_t>(slash, 1));
                continue;
            }
            const std::string path = dir == "/" ? "/" + step : dir + "/" + step;
            if (!WatchFolder(dir, step)) return false;
            struct stat st {};
            if (::lstat(path.c_str(), &st) != 0) return true;
            if (S_ISLNK(st.st_mode)) {
                std::array<char, PATH_MAX> target{};
                const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
                // A link replaced meanwhile is reported by its folder.
                if (n <= 0 || n >= static_cast<ssize_t>(target.size()) || ++links > kMaxLinks) return true;
                const std::string_view to(target.data(), static_cast<size_t>(n));
                if (to.front() == '/') dir = "/";
                std::deque<std::string> more;
                for (size_t at = 0; at <= to.size();) {
                    const size_t end = std::min(to.find('/', at), to.size());
                    more.emplace_back(to.substr(at, end - at));
                    at = end + 1;
                }
                steps.insert(steps.begin(), more.begin(), more.end());
                continue;
            }
            if (steps.empty()) return WatchFile(path);
            if (!S_ISDIR(st.st_mode)) return true;
            dir = path;
        }
        return true;
    }

    int m_fd;
    std::map<int, std::set<std::string>> m_folders;  // a folder's watch and the names looked up there
    std::set<int> m_files;
    bool m_changed = false;
};

// The verdict of RequiredTablesError for each tables folder, kept while the folder's name leads to the
// same folder and no report came of a change on the way to one of its tables (TablesWatch): a table
// written in place or through another hard link, a link on its way pointed elsewhere, or the folder or
// one above it moved and another put in its place makes the next call check them again. A call so
// looks at the folder and reads the reports, whatever the number of tables. Where the kernel does not
// watch them, the verdict is kept while every required table is the same file as when it was checked
// (the same device, inode, size, modification and change times of the file its name leads to, after
// every link), and a verdict on tables modified less than kSettled before the check began is not kept,
// as a file rewritten within the file system's clock tick can keep its times. Past kMaxFolders
// folders a verdict is not kept either.
class TablesVerdicts {
public:
    static TablesVerdicts& Instance() {
        static TablesVerdicts verdicts;
        return verdicts;
    }

    std::string Of(const std::string& tableDir) {
        struct stat st {};
        const bool found = ::stat(tableDir.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            if (const auto it = m_verdicts.find(tableDir); it != m_verdicts.end() && found && it->second.Holds(tableDir, st))
                return it->second.error;
        }
        // Watched, or looked at, before they are checked, so a change made while they are checked is seen
        // next time.
        Verdict verdict;
        if (found) {
            verdict.device = st.st_dev;
            verdict.inode = st.st_ino;
            verdict.watch = std::make_unique<TablesWatch>();
            if (!verdict.watch->Watch(tableDir, st.st_dev, st.st_ino)) {
                verdict.watch.reset();
                verdict.files = RequiredTableFilesIn(tableDir);
            }
        }
        timespec began{};
        ::clock_gettime(CLOCK_REALTIME, &began);
        verdict.error = RequiredTablesError(tableDir);
        std::string error = verdict.error;
        const bool keep = verdict.watch || (!verdict.files.empty() && Settled(verdict.files, began));
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (keep && (m_verdicts.contains(tableDir) || m_verdicts.size() < kMaxFolders)) {
            m_verdicts[tableDir] = std::move(verdict);
        } else {
            m_verdicts.erase(tableDir);
        }
        return error;
    }

private:
    static constexpr size_t kMaxFolders = 16;
    static constexpr time_t kSettled = 2;
    struct Verdict {
        dev_t device = 0;
        ino_t inode = 0;
        std::unique_ptr<TablesWatch> watch;
        std::vector<TableFile> files;  // where there is no watch
        std::string error;

        // Whether the verdict still holds for the folder `folder` that tableDir leads to now.
        bool Holds(const std::string& tableDir, const struct stat& folder) const {
            if (folder.st_dev != device || folder.st_ino != inode) return false;
            return watch ? !watch->Changed() : files == RequiredTableFilesIn(tableDir);
        }
    };

    static bool Settled(const std::vector<TableFile>& files, const timespec& began) {
        return std::all_of(files.begin(), files.end(), [&](const TableFile& f) { return f.modified.tv_sec + kSettled <= began.tv_sec; });
    }

    std::mutex m_mutex;
    std::map<std::string, Verdict> m_verdicts;
};

// The lookup tables the battle's sines and tangents read, loaded before the first battle is made; and
// the folders the battle's tables are read from.
std::string LoadTablesFor(const RunOptions& options) {
    std::error_code ec;
    if (!std::filesystem::is_directory(options.tableDir, ec)) return "no tables folder " + options.tableDir;
    const std::string disp = options.skillDispDir.empty() ? options.tableDir + "/skilldisp" : options.skillDispDir;
    if (!std::filesystem::is_directory(disp, ec)) return "no skill display folder " + disp;
    if (std::string table = TablesVerdicts::Instance().Of(options.tableDir); !table.empty()) return table;
    std::string error;
    LoadFixedPointTables(options.lutFile.empty() ? DefaultLutFile(options.tableDir) : options.lutFile, error);
    return error;
}

// The session when the options hold and the battle was made; the error in its result otherwise.
bool Ready(const RunOptions& options, Session& s) {
    if (!s.battle) {
        s.result.error = "the battle could not be created";
        return false;
    }
    s.result.error = CheckOptions(options, s);
    // A missing display document is the cause of whatever it made unknown.
    if (std::string missing = s.Missing(); !missing.empty()) s.result.error = missing;
    return s.result.error.empty();
}

}  // namespace

RunResult PlayLive(const RunOptions& options) {
    if (std::string error = LoadTablesFor(options); !error.empty()) return Refused(error);
    Session s(options);
    if (!Ready(options, s)) return s.result;
    s.param.m_needRecordInputSet = true;
    BattleRuntimeInput input;
    if (!s.battle->StartLevel(s.param, input, s.step)) {
        s.result.error = "the level did not start";
        return s.result;
    }
    s.result.started = true;
    if (s.result.error = s.Missing(); !s.result.error.empty()) return s.result;
    BattlePlayer* player = s.context->playerMgr->GetPlayerByIdx(0);
    InputCmdDataSet& set = s.battle->InputSet();
    const auto recorded = [&set] {
        int32_t most = 0;
        for (int32_t n : set.GetFrameDataCnt()) most = std::max(most, n);
        return most;
    };
    bool autoAtk = false;
    for (uint32_t frame = 1; frame <= options.maxFrames && !s.battle->HasBattleProcessFinish(); ++frame) {
        // Only commands that change something: the auto-attack is off at the start.
        const bool selects = player && frame <= options.heroes.size();
        const bool toggles = player && frame % kAutoAtkPeriod == 0 && (frame % (2 * kAutoAtkPeriod) == 0) != autoAtk;
        const bool picks = player && frame == 60;
        const int32_t sending = int32_t(selects) + int32_t(toggles) + int32_t(picks);
        // A record that cannot be saved is no use: stop at once rather than after a long run.
        if (sending > 0 && recorded() + sending > InputCmdDataSet::GetMaxFrameCmdCnt()) {
            s.Finish();
            s.result.error = "the input record is full at frame " + std::to_string(frame) + ": it holds at most " +
                             std::to_string(InputCmdDataSet::GetMaxFrameCmdCnt()) + " commands besides touches";
            return s.result;
        }
        if (selects) input.SendSelectHeroCmd(*player, options.heroes[frame - 1]);
        if (toggles) input.SendAutoAtkCmd(*player, autoAtk = !autoAtk);
        if (picks) input.SendGetBattlePropCmd(*player, kPropItemId, 1, 1);
        StepFrame(s);
        if (options.onFrame) options.onFrame(s.step.CurrFrameId());
    }
    s.Finish();
    if (!s.result.error.empty()) return s.result;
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

namespace {

// A stage record's own start parameters, as the client sent them: heroes the tables know, attributes
// within the battle's range. Empty when they hold.
std::string CheckStart(const StartLevelParam& start, Session& s) {
    for (const PlayerCreateParam& player : start.m_playerCreateParam) {
        if (player.heroBaseData.size() > kMaxLineUp) return "more than " + std::to_string(kMaxLineUp) + " heroes in a line-up";
        for (const HeroBaseData& hero : player.heroBaseData) {
            if (!s.tables.Get<HeroConfigMgr>().GetHeroConfig(hero.heroID)) return "unknown hero " + std::to_string(hero.heroID);
            for (const AttrData& attr : hero.heroAttrList) {
                if (attr.Value > FP(kMaxHeroAttribute) || attr.Value < FP(-kMaxHeroAttribute))
                    return "a hero attribute beyond " + std::to_string(kMaxHeroAttribute);
            }
        }
    }
    return {};
}

// The revive commands a record still holds: the replay takes each frame's commands out as it runs it.
uint32_t ReviveCommands(const InputCmdDataSet& set) {
    uint32_t count = 0;
    for (const auto& player : set.AllPlayerSet()) {
        for (const auto& frame : player->FrameData()) {
            for (const auto& cmd : frame->m_listCmd)
                if (cmd && cmd->Type == static_cast<uint8_t>(FrameCmdType::FRAME_CMD_RELIVE)) ++count;
        }
    }
    return count;
}

// Steps the session's battle through the record to its frame count, as the server checks it.
RunResult ReplayIn(Session& s, const std::vector<uint8_t>& record, const RunOptions& options, bool asClient) {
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
    if (buf.getLeftSize() != 0) {
        s.result.error = "the input record has " + std::to_string(buf.getLeftSize()) + " bytes after its end";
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
    const uint32_t revives = ReviveCommands(set);
    while (s.step.CurrFrameId() < set.TotalRunFrameCount() && !s.battle->HasBattleProcessFinish()) {
        StepFrame(s);
        if (options.onFrame) options.onFrame(s.step.CurrFrameId());
    }
    s.result.revives = revives - ReviveCommands(set);
    s.Finish(asClient);
    return s.result;
}

}  // namespace

RunResult Replay(const RunOptions& options, const std::vector<uint8_t>& record) {
    if (std::string error = LoadTablesFor(options); !error.empty()) return Refused(error);
    Session s(options);
    if (!Ready(options, s)) return s.result;
    return ReplayIn(s, record, options, false);
}

RunResult ReplayStage(const std::string& tableDir, const net::CSBattleLevelStartParam& start,
                      const std::vector<uint8_t>& record) {
    RunOptions options;
    if (std::string fps = FrameRateError(start.Fps); !fps.empty()) return Refused("the record's " + fps);
    options.tableDir = tableDir;
    if (std::string error = LoadTablesFor(options); !error.empty()) return Refused(error);
    options.fps = start.Fps;
    options.seed = static_cast<uint32_t>(start.RandomSeed);
    std::unique_ptr<StartLevelParam> param = KyvGame::BattleHelper::CreateBattleParam(start);
    Session s(options, param.get(), start.SkipFrameMode);
    if (!s.battle) {
        s.result.error = "the battle could not be created";
        return s.result;
    }
    s.result.error = CheckStart(s.param, s);
    if (std::string missing = s.Missing(); !missing.empty()) s.result.error = missing;
    if (!s.result.error.empty()) return s.result;
    // The server compares the client's own check data byte for byte.
    return ReplayIn(s, record, options, true);
}

std::string FrameRateError(int32_t fps) {
    // The frame rate divides the frame time: none outside this range is one a battle runs at.
    if (fps >= 1 && fps <= kMaxFps) return {};
    return "frame rate " + std::to_string(fps) + " is not from 1 to " + std::to_string(kMaxFps);
}

std::string DefaultLutFile(const std::string& tableDir) {
    return tableDir + "/../" + Fix64LutData::kAssetName;
}

bool LoadFixedPointTables(const std::string& file, std::string& error) {
    static std::mutex mutex;
    const std::lock_guard<std::mutex> lock(mutex);
    if (Fix64LutData::SinTable() && Fix64LutData::TanLut().size() == static_cast<size_t>(FP::LUT_SIZE)) return true;
    const auto bytes = ReadFile(file);
    if (!bytes) {
        error = "cannot read the fixed-point lookup tables " + file;
        return false;
    }
    std::string why;
    if (!Fix64LutData::LoadLut(*bytes, &why) || !Fix64LutData::CheckBattleTables(&why)) {
        error = "the fixed-point lookup tables " + file + " do not load: " + why;
        return false;
    }
    return true;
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

// Not an option: older records lack it.
constexpr const char* kDigestField = "tables-digest";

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

// The earlier runner kept the seed signed, so a seed of 2^31 or more reads back negative there: the
// same 32 bits, which the battle takes as they are.
OptionField SeedField() {
    return {"seed", [](const RunOptions& o) { return std::to_string(o.seed); },
            [](const std::string& t, RunOptions& o) {
                int64_t n = 0;
                if (!ReadNumber(t, INT32_MIN, UINT32_MAX, n)) return false;
                o.seed = static_cast<uint32_t>(n);
                return true;
            }};
}

const OptionField kRecordedOptions[] = {
    NumberField<&RunOptions::levelId>("level"),
    NumberField<&RunOptions::mapId>("map"),
    NumberField<&RunOptions::levelLogicType>("logic-type"),
    SeedField(),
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
    OptionField{kDigestField, [](const RunOptions& o) { return o.tablesDigest; },
                [](const std::string& t, RunOptions& o) {
                    o.tablesDigest = t;
                    return t.size() == 16 && t.find_first_not_of("0123456789abcdef") == std::string::npos;
                }},
};

}  // namespace

std::string RecordedOptionsText(const RunOptions& options) {
    std::string text;
    for (const OptionField& f : kRecordedOptions) {
        const std::string value = f.write(options);
        if (f.name == std::string(kDigestField) && value.empty()) continue;
        text += std::string(f.name) + " " + value + "\n";
    }
    return text;
}

bool ApplyRecordedOptions(const std::string& text, const std::vector<std::string>& given, RunOptions& options,
                          std::string& error) {
    RunOptions recorded = options;
    std::vector<std::string> seen;
    recorded.tablesDigest.clear();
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
        if (std::find(seen.begin(), seen.end(), name) != seen.end()) {
            error = "the recorded options name " + name + " twice";
            return false;
        }
        seen.push_back(name);
    }
    for (const OptionField& f : kRecordedOptions) {
        if (std::find(seen.begin(), seen.end(), f.name) == seen.end() && f.name != std::string(kDigestField)) {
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

std::string WritableFileError(const std::string& path) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        return "cannot write " + path + ": it is not a regular file";
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty() && !std::filesystem::is_directory(parent, ec))
        return "cannot write " + path + ": there is no folder " + parent.string();
    return {};
}

std::string TablesDigest(const RunOptions& options) {
    const std::string disp = options.skillDispDir.empty() ? options.tableDir + "/skilldisp" : options.skillDispDir;
    std::vector<uint8_t> all;
    for (const auto& [dir, suffix] : {std::pair{options.tableDir, std::string(".bytes")}, std::pair{disp, std::string(".asset.json")}}) {
        std::error_code ec;
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
            const std::string name = entry.path().filename().string();
            if (entry.is_regular_file(ec) && name.size() > suffix.size() && name.ends_with(suffix)) files.push_back(entry.path());
        }
        if (ec) return {};
        std::sort(files.begin(), files.end());
        for (const auto& file : files) {
            const auto bytes = ReadFile(file.string());
            if (!bytes) return {};
            const std::string name = file.filename().string();
            all.insert(all.end(), name.begin(), name.end());
            const uint64_t size = bytes->size();
            for (int k = 0; k < 8; ++k) all.push_back(static_cast<uint8_t>(size >> (8 * k)));
            all.insert(all.end(), bytes->begin(), bytes->end());
        }
    }
    return HexHash(HashBytes(all));
}

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    if (!WritableFileError(path).empty()) return false;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace BattleCore::Runner
