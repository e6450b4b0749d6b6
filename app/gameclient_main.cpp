#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/ClientApp.h"

int main(int argc, char** argv) {
    KyvGame::ClientApp::Options options;
    // By default the run's files go beside the program, and the package and resources are the ones
    // the build wrote.
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        std::filesystem::path build = exe.parent_path().parent_path();
        options.runRoot = exe.parent_path() / "run";
        options.package = build / "data" / "update" / "base.apk";
        options.resources = build / "data" / "resources";
    }

    const std::filesystem::path phonePackage = options.package;
    std::string error;
    if (!KyvGame::ClientApp::ParseArguments(argc, argv, options, error)) {
        std::fprintf(stderr, "gameclient: %s\n%s", error.c_str(), KyvGame::ClientApp::Usage().c_str());
        return 2;
    }
    // The mini-game build's package is its own folder, beside the phone's.
    if (options.miniGame && options.package == phonePackage && !ec)
        options.package = phonePackage.parent_path() / "minigame";
    if (options.help) {
        std::fputs(KyvGame::ClientApp::Usage().c_str(), stdout);
        return 0;
    }
    return KyvGame::ClientApp::Run(options);
}
