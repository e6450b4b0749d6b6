#include "app/RunEnd.h"
#include "app/RunFolderLock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include "engine/testing/EngineFixture.h"

namespace KyvGame {
namespace {

class RunEndTest : public Engine::Testing::EngineFixture {
protected:
    static void ReachUpTo(RunStages& stages, RunStages::Stage last) {
        for (int i = 0; i <= last; ++i) stages.Reach(static_cast<RunStages::Stage>(i));
    }
    // Frames until the run stops, at most `most`; the frames it took, or -1 when it did not stop.
    static int FramesToStop(RunEnd& end, const RunStages& stages, int most) {
        for (int i = 1; i <= most; ++i)
            if (end.Frame(stages)) return i;
        return -1;
    }
};

// The headless player's run stops by itself a second after its fights, budget or not; a run with
// someone at its screens and no budget does not.
TEST_F(RunEndTest, ARunStopsASecondAfterItsLastStageOrAtItsBudget) {
    struct Case {
        const char* name;
        int budget;
        bool headless;
        RunStages::Stage upTo;
        int stopsAfter;  // -1: still running after 1000 frames
    } cases[] = {
        {"headless, every stage", 0, true, RunStages::Fights, RunEnd::kFramesAfterLastStage + 1},
        {"headless, short of its fights", 0, true, RunStages::Actions, -1},
        {"budget, every stage", 5000, false, RunStages::Fights, RunEnd::kFramesAfterLastStage + 1},
        {"budget, short of its fights", 500, true, RunStages::Actions, 500},
        {"someone at the screens", 0, false, RunStages::Fights, -1},
    };
    for (const Case& c : cases) {
        RunStages stages;
        ReachUpTo(stages, c.upTo);
        RunEnd end(c.budget, c.headless);
        EXPECT_EQ(FramesToStop(end, stages, 1000), c.stopsAfter) << c.name;
    }
    // A failed run stops a second after its failure, whoever plays it.
    RunStages failed;
    failed.Fail("the tour's shop opened no window");
    RunEnd end(0, false);
    EXPECT_EQ(FramesToStop(end, failed, 1000), RunEnd::kFramesAfterFailure + 1);
}

// A budget counts the frames of what the run does, not those it waits on loads or another client:
// the same budget stops a slow machine's run at the same point as a fast one's.
TEST_F(RunEndTest, ABudgetPassesOverWaitingFramesUpToALimit) {
    RunStages stages;
    ReachUpTo(stages, RunStages::Tour);
    // 300 frames, one in three waiting: the budget of 200 is used up at frame 300.
    RunEnd end(200, true);
    int stoppedAt = -1;
    for (int i = 1; i <= 400 && stoppedAt < 0; ++i)
        if (end.Frame(stages, i % 3 == 0)) stoppedAt = i;
    EXPECT_EQ(stoppedAt, 299);
    EXPECT_EQ(end.BudgetFrames(), 200);
    EXPECT_EQ(end.Frames(), 299);
    // A wait that never ends counts once it lasted kMostWaitingFrames frames in a row.
    RunEnd stuck(10, true);
    int frames = 0;
    while (!stuck.Frame(stages, true) && frames < 10 * RunEnd::kMostWaitingFrames) ++frames;
    EXPECT_EQ(frames + 1, RunEnd::kMostWaitingFrames + 10);
}

TEST_F(RunEndTest, TheEndSaysHowFarTheRunCameWithItsExitCode) {
    struct Case {
        const char* name;
        int budget;
        bool headless;
        int upTo;
        int signal;
        int code;
        const char* line;
        bool error;
    } cases[] = {
        {"plain run through its fights", 0, true, RunStages::Fights, 0, 0, "every stage was reached", false},
        {"budget ran out in its actions", 3000, true, RunStages::Actions, 0, 0, "last stage reached: actions; first not reached: fights",
         false},
        // Short of the game, a run says it failed as every failed run does.
        {"budget ran out at the start", 10, true, RunStages::StartUp, 0, 1, "run failed: stage not reached: version check", true},
        {"stopped by a signal before its login", 0, true, RunStages::Update, 15, 128 + 15,
         "run failed: stage not reached: main scene, stopped by signal 15", true},
        // Someone at the screens stops the run when he likes: nothing to say, unless by a signal.
        {"a window closed", 0, false, RunStages::StartUp, 0, 0, nullptr, false},
    };
    for (const Case& c : cases) {
        log().Clear();
        RunStages stages;
        for (int i = 0; i <= c.upTo; ++i) stages.Reach(static_cast<RunStages::Stage>(i));
        RunEnd end(c.budget, c.headless);
        EXPECT_EQ(end.Conclude(stages, 0, c.signal), c.code) << c.name;
        if (c.line == nullptr) {
            EXPECT_FALSE(log().Contains("stage not reached")) << c.name << log().Text();
            EXPECT_FALSE(log().Contains("every stage")) << c.name << log().Text();
            continue;
        }
        EXPECT_TRUE(log().Contains(c.error ? Engine::LogType::Error : Engine::LogType::Log, c.line)) << c.name << "\n" << log().Text();
        EXPECT_EQ(log().ErrorCount(), c.error ? 1u : 0u) << c.name << "\n" << log().Text();
    }
    // A run that failed before said why: its end names how far it came, without another error, and
    // exits 1; so does one that failed short of the game.
    struct Failed {
        int upTo;
        const char* line;
    } failures[] = {
        {RunStages::Actions, "last stage reached: actions; first not reached: fights"},
        {RunStages::MainScene, "last stage reached: main scene; first not reached: login"},
        {-1, "no stage reached; first not reached: start-up"},
    };
    for (const Failed& f : failures) {
        RunStages failed;
        for (int i = 0; i <= f.upTo; ++i) failed.Reach(static_cast<RunStages::Stage>(i));
        failed.Fail("the action shop goods buy failed: no answer");
        log().Clear();
        EXPECT_EQ(RunEnd(0, true).Conclude(failed, 0, 0), 1) << f.line;
        EXPECT_TRUE(log().Contains(Engine::LogType::Log, f.line)) << log().Text();
        EXPECT_EQ(log().ErrorCount(), 0u) << log().Text();
        EXPECT_FALSE(log().Contains("every stage was reached")) << log().Text();
    }
    // A loop that ended in error keeps its code.
    RunStages stages;
    EXPECT_EQ(RunEnd(100, true).Conclude(stages, 3, 0), 3);
}

TEST(ServerWatchTest, OnlyALongSilenceAfterTheGameWasEnteredFailsTheRunOnce) {
    const std::string silent = "the game server did not answer for 30 s";
    ServerWatch watch;
    // Out of the game before it was ever entered: the login screens try on their own.
    EXPECT_EQ(watch.Look(false, 0), "");
    EXPECT_EQ(watch.Look(false, 100), "");
    EXPECT_EQ(watch.Look(true, 100), "");
    // A dropped connection that comes back within the time (a reconnection) is no failure.
    EXPECT_EQ(watch.Look(false, 110), "");
    EXPECT_EQ(watch.Look(false, 129.9), "");
    EXPECT_EQ(watch.Look(true, 130), "");
    EXPECT_EQ(watch.Look(false, 159.9), "");
    EXPECT_EQ(watch.Look(false, 160), silent);
    // Said once.
    EXPECT_EQ(watch.Look(false, 200), "");
    watch.Reset();
    EXPECT_EQ(watch.Look(false, 500), "");
}

class RunFolderLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "runlock-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
};

TEST_F(RunFolderLockTest, ASecondClientOfAFolderIsRefusedUntilTheFirstEnds) {
    const std::filesystem::path folder = dir / "run";
    RunFolderLock first;
    std::string error;
    ASSERT_TRUE(first.Take(folder, error)) << error;
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    RunFolderLock second;
    EXPECT_FALSE(second.Take(folder, error));
    EXPECT_FALSE(second.Held());
    EXPECT_NE(error.find("the run folder " + folder.string() + " is in use by another client (process " + std::to_string(::getpid()) + ")"),
              std::string::npos)
        << error;
    // Another folder is free; the first one is once its client ended.
    RunFolderLock other;
    EXPECT_TRUE(other.Take(dir / "run-veteran", error)) << error;
    first.Release();
    EXPECT_TRUE(second.Take(folder, error)) << error;
}

TEST_F(RunFolderLockTest, AKilledClientLeavesItsFolderFree) {
    const std::filesystem::path folder = dir / "run";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / RunFolderLock::kFileName).string();
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Another client as the lock sees one, in plain system calls only (the parent has threads):
        // the file locked, its process number in it.
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT, 0644);
        char text[16];
        int n = 0;
        for (pid_t pid = ::getpid(); pid > 0; pid /= 10) text[n++] = static_cast<char>('0' + pid % 10);
        for (int i = 0; i < n / 2; ++i) std::swap(text[i], text[n - 1 - i]);
        const char ok = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::write(fd, text, static_cast<size_t>(n)) == n ? 1 : 0;
        if (::write(ready[1], &ok, 1) != 1) ::_exit(1);
        ::pause();
        ::_exit(0);
    }
    char ok = 0;
    ASSERT_EQ(::read(ready[0], &ok, 1), 1);
    ::close(ready[0]);
    ::close(ready[1]);
    ASSERT_EQ(ok, 1);
    RunFolderLock lock;
    std::string error;
    EXPECT_FALSE(lock.Take(folder, error));
    EXPECT_NE(error.find("(process " + std::to_string(child) + ")"), std::string::npos) << error;
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    EXPECT_TRUE(lock.Take(folder, error)) << error;
}

TEST_F(RunFolderLockTest, ALinkInTheLocksPlaceIsNotFollowed) {
    const std::filesystem::path folder = dir / "run";
    std::filesystem::create_directories(folder);
    std::filesystem::create_symlink(dir / "elsewhere", folder / RunFolderLock::kFileName);
    RunFolderLock lock;
    std::string error;
    EXPECT_FALSE(lock.Take(folder, error));
    EXPECT_NE(error.find("cannot be opened"), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(dir / "elsewhere"));
}

// Another file hard-linked in the lock's place, or a FIFO there, is refused naming the lock, before
// anything is written: the other file keeps its bytes.
TEST_F(RunFolderLockTest, AnythingButAPlainFileOfOneNameIsRefused) {
    const std::filesystem::path folder = dir / "run";
    const std::filesystem::path path = folder / RunFolderLock::kFileName;
    const std::filesystem::path other = dir / "settings.txt";
    struct Case {
        const char* what;
        void (*make)(const std::filesystem::path& path, const std::filesystem::path& other);
        const char* error;
    } cases[] = {
        {"a hard link",
         [](const std::filesystem::path& p, const std::filesystem::path& o) { std::filesystem::create_hard_link(o, p); },
         " has 2 links: another file shares it"},
        {"a FIFO", [](const std::filesystem::path& p, const std::filesystem::path&) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
         " is not a regular file"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        { std::ofstream(other) << "kept as it was\n"; }
        c.make(path, other);
        RunFolderLock lock;
        std::string error;
        EXPECT_FALSE(lock.Take(folder, error)) << c.what;
        EXPECT_FALSE(lock.Held()) << c.what;
        EXPECT_NE(error.find("the run folder's lock " + path.string() + c.error), std::string::npos) << c.what << ": " << error;
        std::ifstream in(other);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(text, "kept as it was\n") << c.what;
    }
    // Once the odd file is gone the lock is taken.
    std::filesystem::remove(path);
    RunFolderLock lock;
    std::string error;
    EXPECT_TRUE(lock.Take(folder, error)) << error;
}

}  // namespace
}  // namespace KyvGame
