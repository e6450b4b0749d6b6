// The stand-in servers a local run of the client talks to, in one program: the update server (serving
// a folder of assets as one asset version) and the game server, each on a loopback port chosen at start.
//   standins --assets DIR --version V --app-version A [--ports-file FILE]
// Prints "update <version-check address>" and "game 127.0.0.1:<port>", one line each (also into the
// ports file, written whole once both listen), then serves until SIGINT or SIGTERM.

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "testing/gameserver/GameServerStandIn.h"
#include "testing/updateserver/UpdateServerStandIn.h"

namespace {

volatile std::sig_atomic_t g_stop = 0;
extern "C" void OnSignal(int) { g_stop = 1; }

int Usage() {
    std::fprintf(stderr, "usage: standins --assets DIR --version V --app-version A [--ports-file FILE]\n");
    return 2;
}

// Written beside and renamed, so a reader never sees half a file.
bool WritePorts(const std::string& path, const std::string& text) {
    std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::trunc);
        out << text;
        if (!out.good()) return false;
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    return !ec;
}

}  // namespace

int main(int argc, char** argv) {
    std::string assets, version, appVersion, portsFile;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (i + 1 >= argc) return Usage();
        std::string value = argv[++i];
        if (arg == "--assets") assets = value;
        else if (arg == "--version") version = value;
        else if (arg == "--app-version") appVersion = value;
        else if (arg == "--ports-file") portsFile = value;
        else return Usage();
    }
    if (assets.empty() || version.empty() || appVersion.empty()) return Usage();

    std::string error;
    auto files = Tools::ReadFolder(assets, &error);
    StandIn::UpdateServerStandIn update;
    if (!files || !update.SetAssets(*files, version, appVersion) || !update.Start(0)) {
        std::fprintf(stderr, "standins: the update server cannot start: %s\n", error.c_str());
        return 1;
    }
    StandIn::GameServerStandIn game(StandIn::GameServerStandIn::Options{});
    std::string text = "update " + update.versionUrl() + "\ngame 127.0.0.1:" + std::to_string(game.Port()) + "\n";
    std::fputs(text.c_str(), stdout);
    std::fflush(stdout);
    if (!portsFile.empty() && !WritePorts(portsFile, text)) {
        std::fprintf(stderr, "standins: cannot write %s\n", portsFile.c_str());
        return 1;
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    // The game server is polled; the update server runs on its own threads.
    while (!g_stop) {
        game.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    update.Stop();
    return 0;
}
