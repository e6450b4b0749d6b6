// Builds an update server's asset tree (the lists and one 7z archive per asset) from a folder of asset
// files, and optionally the installed package that ships the same version.
//   updatesite --assets DIR --version V --out DIR [--package FILE --config FILE] [--stamp TEXT] [--stream DIR]
// --stream puts every file of DIR into the package's streaming assets ("assets/<name>").
//   updatesite --webgl-assets DIR --out DIR [--webgl-file PATH=FILE]... [--pictures DIR]
// builds the web build's files of the asset server instead: the asset list and every file of DIR (and
// each FILE as PATH) under its download name, and beside them the pictures of DIR as they are.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "tools/CommandLine.h"
#include "tools/updatesite/UpdateSite.h"

namespace fs = std::filesystem;

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: updatesite --assets DIR --version V --out DIR [--package FILE --config FILE] [--stamp TEXT] "
                 "[--stream DIR]\n"
                 "       updatesite --webgl-assets DIR --out DIR [--webgl-file PATH=FILE]... [--pictures DIR]\n");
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

// The web build's files, written into `out`.
int WriteWebGLSite(const std::string& assets, const std::vector<std::pair<std::string, std::string>>& extra,
                   const std::string& pictures, const std::string& out) {
    std::string error;
    std::optional<Tools::FileMap> files = Tools::ReadFolder(assets, &error);
    for (const auto& [path, file] : extra) {
        if (!files) break;
        std::ifstream in(file, std::ios::binary);
        Tools::Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!in.good() && !in.eof()) {
            error = "cannot read " + file;
            files.reset();
            break;
        }
        (*files)[path] = std::move(bytes);
    }
    std::optional<Tools::FileMap> site = files ? Tools::BuildWebGLSite(*files, &error) : std::nullopt;
    std::optional<Tools::FileMap> shown = pictures.empty() ? Tools::FileMap{} : Tools::ReadFolder(pictures, &error);
    if (!site || !shown) {
        std::fprintf(stderr, "updatesite: %s\n", error.c_str());
        return 1;
    }
    for (auto& [name, bytes] : *shown) site->emplace(name, bytes);
    for (auto& [name, bytes] : *site)
        if (!WriteFile(fs::path(out) / name, bytes)) {
            std::fprintf(stderr, "updatesite: cannot write %s\n", name.c_str());
            return 1;
        }
    return 0;
}

int main(int argc, char** argv) {
    std::string assets, version, out, package, config, stamp, stream, webglAssets, pictures;
    std::vector<std::pair<std::string, std::string>> extra;
    const bool read = Tools::ReadOptions(
        argc, argv,
        {{"--assets", &assets}, {"--version", &version}, {"--out", &out}, {"--package", &package}, {"--config", &config},
         {"--stamp", &stamp}, {"--stream", &stream}, {"--webgl-assets", &webglAssets}, {"--pictures", &pictures}},
        [&extra](const std::string& name, const std::string& value) {
            const size_t eq = value.find('=');
            if (name != "--webgl-file" || eq == std::string::npos || eq == 0 || eq + 1 == value.size()) return false;
            extra.emplace_back(value.substr(0, eq), value.substr(eq + 1));
            return true;
        });
    if (!read) return Usage();
    if (!webglAssets.empty()) return out.empty() ? Usage() : WriteWebGLSite(webglAssets, extra, pictures, out);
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
