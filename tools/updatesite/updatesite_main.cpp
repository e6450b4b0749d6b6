// Builds an update server's asset tree (the lists and one 7z archive per asset) from a folder of asset
// files, and optionally the installed package that ships the same version.
//   updatesite --assets DIR --version V --out DIR [--package FILE --config FILE] [--stamp TEXT] [--stream DIR]
// --stream puts every file of DIR into the package's streaming assets ("assets/<name>").

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tools/CommandLine.h"
#include "tools/updatesite/UpdateSite.h"

namespace fs = std::filesystem;

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: updatesite --assets DIR --version V --out DIR [--package FILE --config FILE] [--stamp TEXT] "
                 "[--stream DIR]\n");
    return 2;
}

bool WriteFile(const fs::path& path, const Tools::Bytes& bytes) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return out.good();
}

}  // namespace

int main(int argc, char** argv) {
    std::string assets, version, out, package, config, stamp, stream;
    if (!Tools::ReadOptions(argc, argv,
                            {{"--assets", &assets}, {"--version", &version}, {"--out", &out}, {"--package", &package},
                             {"--config", &config}, {"--stamp", &stamp}, {"--stream", &stream}}))
        return Usage();
    if (assets.empty() || version.empty() || out.empty() || (!package.empty() && config.empty())) return Usage();
    std::string error;
    auto files = Tools::ReadFolder(assets, &error);
    auto site = files ? Tools::UpdateSite::Build(*files, version, &error) : std::nullopt;
    if (!site) {
        std::fprintf(stderr, "updatesite: %s\n", error.c_str());
        return 1;
    }
    for (auto& [name, bytes] : site->ServerFiles())
        if (!WriteFile(fs::path(out) / name, bytes)) {
            std::fprintf(stderr, "updatesite: cannot write %s\n", name.c_str());
            return 1;
        }
    if (!package.empty()) {
        std::ifstream in(config, std::ios::binary);
        std::string configText((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::optional<Tools::FileMap> streaming = Tools::FileMap{};
        if (!stream.empty()) streaming = Tools::ReadFolder(stream, &error);
        auto zip = streaming ? Tools::BuildPackage(site->PackageAssetFolder(*files, stamp.empty() ? version : stamp),
                                                   configText, &error, *streaming)
                             : std::nullopt;
        if (!zip || !WriteFile(package, *zip)) {
            std::fprintf(stderr, "updatesite: cannot build the package: %s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}
