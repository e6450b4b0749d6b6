#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/ClientApp.h"

int main(int argc, char** argv) {
    KyvGame::ClientApp::Options options;
    // By default the run's files go beside the program.
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) options.runRoot = exe.parent_path() / "run";

    std::string error;
    if (!KyvGame::ClientApp::ParseArguments(argc, argv, options, error)) {
        std::fprintf(stderr, "gameclient: %s\nusage: gameclient [--frames N] [--run-root DIR]\n", error.c_str());
        return 2;
    }
    return KyvGame::ClientApp::Run(options);
}
