// The stand-in update server as a program: serves a folder of asset files as one asset version.
//   updateserver --assets DIR --version V --app-version A [--port P]

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "testing/updateserver/UpdateServerStandIn.h"

namespace {
// The handler only sets this flag, as locks and condition variables may not be used in a signal
// handler; main polls it every 100 ms and stops the server itself.
volatile std::sig_atomic_t g_stop = 0;
extern "C" void OnSignal(int) { g_stop = 1; }
}  // namespace

int main(int argc, char** argv) {
    std::string assets, version, appVersion;
    int port = 0;
    // Options go in pairs: an unknown name is skipped with its value, and a last name without a
    // value is not read.
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string arg = argv[i];
        if (arg == "--assets") assets = argv[i + 1];
        else if (arg == "--version") version = argv[i + 1];
        else if (arg == "--app-version") appVersion = argv[i + 1];
        else if (arg == "--port") port = std::atoi(argv[i + 1]);
    }
    if (assets.empty() || version.empty() || appVersion.empty()) {
        std::fprintf(stderr, "usage: updateserver --assets DIR --version V --app-version A [--port P]\n");
        return 2;
    }
    std::string error;
    auto files = Tools::ReadFolder(assets, &error);
    StandIn::UpdateServerStandIn server;
    // The order matters: files is dereferenced only once it is known to hold a value, and the
    // assets are set before the first request can come.
    if (!files || !server.SetAssets(*files, version, appVersion) || !server.Start(static_cast<uint16_t>(port))) {
        std::fprintf(stderr, "updateserver: cannot start: %s\n", error.c_str());
        return 1;
    }
    std::printf("%s\n", server.versionUrl().c_str());
    // Piped output is buffered, so without the flush a parent waiting for the address would get
    // nothing while the loop below runs.
    std::fflush(stdout);
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    while (!g_stop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    server.Stop();
    return 0;
}
