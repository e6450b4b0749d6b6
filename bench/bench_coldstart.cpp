// Cold start to the game: the client program from nothing (fresh run folder, first-run copy, update)
// through login and role creation until it is in the game, against the stand-in servers on loopback.
// The time per iteration is the wall time until the client logs "stage in game: reached".

#include <signal.h>
#include <spawn.h>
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

void Stop(Child& child) {
    if (child.pid > 0) {
        kill(child.pid, SIGTERM);
        waitpid(child.pid, nullptr, 0);
    }
    if (child.out) fclose(child.out);
    child = {};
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
        Stop(client);
        Stop(servers);
        std::filesystem::remove_all(work);
        if (!inGame) {
            state.SkipWithError("the client did not reach the game");
            return;
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ColdStartToTheGame)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
