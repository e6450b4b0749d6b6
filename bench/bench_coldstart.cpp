// Cold start to the game: the client program from nothing (fresh run folder, first-run copy, update)
// through login and role creation until it is in the game, against the stand-in servers on loopback.
// The time per iteration is the wall time until the client logs "stage in game: reached".
//
// The run's frame cost: a first run makes the role and plays the guide's level, a second plays a
// level and tours every window, then idles on the main screen; the counters are the CPU per frame
// (microseconds) the second run reports at its end for the idle main screen, the tour and the
// battle, and the CPU of the most expensive window opening (goals: a tour frame at most 5 idle ones,
// no opening over one frame, 22,222 us at 45 frames per second).

#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

extern char** environ;

namespace {

struct Child {
    pid_t pid = -1;
    FILE* out = nullptr;
};

Child Spawn(const std::vector<std::string>& args) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    Child child;
    if (posix_spawn(&child.pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) child.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    child.out = fdopen(fds[0], "r");
    return child;
}

// The child's CPU time (user and system) in milliseconds, once it has stopped.
double Stop(Child& child) {
    double cpuMs = 0;
    if (child.pid > 0) {
        kill(child.pid, SIGTERM);
        int status = 0;
        rusage usage{};
        if (wait4(child.pid, &status, 0, &usage) == child.pid) {
            cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                    (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
        }
    }
    if (child.out) fclose(child.out);
    child = {};
    return cpuMs;
}

std::string ReadPorts(const std::filesystem::path& file) {
    for (int i = 0; i < 400; ++i) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        if (text.str().find("game ") != std::string::npos) return text.str();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return {};
}

std::string Line(const std::string& text, const std::string& key) {
    const size_t at = text.find(key + " ");
    if (at == std::string::npos) return {};
    const size_t end = text.find('\n', at);
    return text.substr(at + key.size() + 1, end - at - key.size() - 1);
}

void BM_ColdStartToTheGame(benchmark::State& state) {
    const std::string source = GC_SOURCE_DIR, build = GC_BUILD_DIR;
    double clientCpuMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::filesystem::path work = std::filesystem::temp_directory_path() / ("coldstart-" + std::to_string(getpid()));
        std::filesystem::remove_all(work);
        std::filesystem::create_directories(work);
        Child servers = Spawn({GC_STANDINS, "--assets", build + "/data/update/server-ab", "--version", "2", "--app-version", "1.2.3",
                               "--login-data", source + "/data/testing/loginserver.json", "--ports-file", (work / "ports").string()});
        const std::string ports = ReadPorts(work / "ports");
        if (ports.empty()) {
            Stop(servers);
            state.SkipWithError("the stand-in servers did not start");
            return;
        }
        state.ResumeTiming();
        Child client = Spawn({GC_GAMECLIENT, "--frames", "2000", "--run-root", (work / "run").string(), "--package",
                              build + "/data/update/base.apk", "--resources", build + "/data/resources", "--version-url",
                              Line(ports, "update"), "--login-url", Line(ports, "login"), "--account-file",
                              source + "/data/testing/run_account.json"});
        bool inGame = false;
        char line[4096];
        while (client.out && fgets(line, sizeof(line), client.out)) {
            if (std::string(line).find("stage in game: reached") != std::string::npos) {
                inGame = true;
                break;
            }
        }
        state.PauseTiming();
        // The client's CPU until it is in the game (and its stop, a few milliseconds).
        clientCpuMs += Stop(client);
        Stop(servers);
        std::filesystem::remove_all(work);
        if (!inGame) {
            state.SkipWithError("the client did not reach the game");
            return;
        }
        state.ResumeTiming();
    }
    state.counters["client_cpu_ms"] = benchmark::Counter(clientCpuMs, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ColdStartToTheGame)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

// The number before " us" after `key` in the frame-cost line; -1 when the run did not reach it.
double MicrosAfter(const std::string& line, const std::string& key) {
    const size_t at = line.find(key);
    if (at == std::string::npos) return -1;
    const char* p = line.c_str() + at + key.size();
    char* end = nullptr;
    const double v = std::strtod(p, &end);
    return end == p ? -1 : v;
}

// The client's whole output.
std::string RunClient(const std::string& ports, const std::filesystem::path& work, int frames) {
    const std::string source = GC_SOURCE_DIR, build = GC_BUILD_DIR;
    Child client = Spawn({GC_GAMECLIENT, "--frames", std::to_string(frames), "--run-root", (work / "run").string(),
                          "--package", build + "/data/update/base.apk", "--resources", build + "/data/resources",
                          "--version-url", Line(ports, "update"), "--login-url", Line(ports, "login"), "--account-file",
                          source + "/data/testing/run_account.json"});
    std::string out;
    char line[4096];
    while (client.out && fgets(line, sizeof(line), client.out)) out += line;
    if (client.out) fclose(client.out);
    if (client.pid > 0) waitpid(client.pid, nullptr, 0);
    return out;
}

void BM_RunFrameCost(benchmark::State& state) {
    const std::string source = GC_SOURCE_DIR, build = GC_BUILD_DIR;
    for (auto _ : state) {
        const std::filesystem::path work = std::filesystem::temp_directory_path() / ("framecost-" + std::to_string(getpid()));
        std::filesystem::remove_all(work);
        std::filesystem::create_directories(work);
        Child servers = Spawn({GC_STANDINS, "--assets", build + "/data/update/server-ab", "--version", "2", "--app-version", "1.2.3",
                               "--login-data", source + "/data/testing/loginserver.json", "--roles-file",
                               (work / "roles.json").string(), "--ports-file", (work / "ports").string()});
        const std::string ports = ReadPorts(work / "ports");
        std::string out;
        if (!ports.empty()) {
            RunClient(ports, work, 1500);
            out = RunClient(ports, work, 2400);
        }
        Stop(servers);
        std::filesystem::remove_all(work);
        const size_t at = out.find("frame cost (CPU per frame):");
        if (at == std::string::npos) {
            state.SkipWithError("the client printed no frame cost");
            return;
        }
        const std::string line = out.substr(at, out.find('\n', at) - at);
        state.counters["idle_us"] = MicrosAfter(line, "idle main screen ");
        state.counters["tour_us"] = MicrosAfter(line, "window tour ");
        state.counters["battle_us"] = MicrosAfter(line, "battle ");
        // "... most expensive window opening NAME N us", or "n/a" for the name and the rest.
        const std::string key = "most expensive window opening ";
        const size_t open = line.find(key);
        const size_t from = open == std::string::npos ? open : open + key.size();
        const size_t name = from == std::string::npos ? from : line.find(' ', from);
        state.counters["costliest_open_us"] = name == std::string::npos ? -1 : MicrosAfter(line.substr(name), " ");
        state.SetLabel(name == std::string::npos ? "" : line.substr(from, name - from));
    }
}
BENCHMARK(BM_RunFrameCost)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
