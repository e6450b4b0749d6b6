// Builds a bundle archive from a folder: every file becomes an asset named by its path without the
// extension, typed by its extension; files under "scenes/" become scenes.
//   bundlebuilder <folder> <out.ab> [--name NAME] [--dep BUNDLE]... [--store]
// Or packs a whole project ("Assets/...") by the packing rule, with the index files beside the bundles:
//   bundlebuilder --project <folder> --out <folder> [--webgl]

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Asset.h"
#include "engine/BundleWriter.h"
#include "tools/bundlepack/BundlePacker.h"
#include "tools/bundlepack/ProjectFiles.h"

namespace fs = std::filesystem;

namespace {

// Returns 2 for a wrong command line, so callers can end with it directly; failures while building
// give 1.
int Usage() {
    std::fprintf(stderr,
                 "usage: bundlebuilder <folder> <out.ab> [--name NAME] [--dep BUNDLE]... [--store]\n"
                 "       bundlebuilder --project <folder> --out <folder> [--webgl]\n");
    return 2;
}

// Receives main's untouched arguments and therefore reads --project a second time, now with its
// value. The packing itself is left to BundlePacker.
int PackProject(int argc, char** argv) {
    Tools::BundlePacker::Options options;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // A flag that lacks its value fails this test, matches nothing further down and ends in
        // Usage.
        if (a == "--project" && i + 1 < argc) options.project = argv[++i];
        else if (a == "--out" && i + 1 < argc) options.out = argv[++i];
        else if (a == "--webgl") options.webgl = true;
        else return Usage();
    }
    if (options.project.empty() || options.out.empty()) return Usage();
    std::vector<std::string> warnings;
    std::string error;
    auto bundles = Tools::BundlePacker::Pack(options, warnings, &error);
    // Printed before the result is looked at, so the warnings also appear when packing fails.
    for (const auto& w : warnings) std::fprintf(stderr, "bundlebuilder: %s\n", w.c_str());
    if (!bundles) {
        std::fprintf(stderr, "bundlebuilder: %s\n", error.c_str());
        return 1;
    }
    std::printf("bundlebuilder: %zu bundles in %s\n", bundles->size(), options.out.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // The project form is recognised by the first argument alone; anywhere later, --project is an
    // unknown option to the loop below.
    if (argc > 1 && std::string(argv[1]) == "--project") return PackProject(argc, argv);
    if (argc < 3) return Usage();
    fs::path folder = argv[1];
    fs::path out = argv[2];
    // The default name is the output's file name without its extension: "build/ui.ab" gives "ui".
    // A later --name replaces it.
    std::string name = out.stem().string();
    std::vector<std::string> deps;
    bool store = false;
    for (int i = 3; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--name" && i + 1 < argc) name = argv[++i];
        else if (a == "--dep" && i + 1 < argc) deps.push_back(argv[++i]);
        else if (a == "--store") store = true;
        else return Usage();
    }
    std::error_code ec;
    // The overload with an error code does not throw, so a missing or unreadable path gives the
    // same message as a plain file.
    if (!fs::is_directory(folder, ec)) {
        std::fprintf(stderr, "bundlebuilder: %s is not a folder\n", folder.c_str());
        return 1;
    }
    Engine::BundleWriter writer(name);
    writer.SetCompression(!store);
    for (const auto& d : deps) writer.AddDependency(d);
    std::vector<std::string> warnings;
    std::string walkError;
    std::vector<fs::path> files = Tools::ListProjectFiles(folder, warnings, walkError);
    for (const auto& w : warnings) std::fprintf(stderr, "bundlebuilder: %s\n", w.c_str());
    // Warnings let the build go on, but a failed walk ends it before anything is written, as the
    // bundle could lack files.
    if (!walkError.empty()) {
        std::fprintf(stderr, "bundlebuilder: %s\n", walkError.c_str());
        return 1;
    }
    int assets = 0, scenes = 0;
    for (const fs::path& f : files) {
        // Relative to the folder and with forward slashes on every platform, so asset names do not
        // depend on where the build runs: "art/ui/icon.png" under "art" becomes "ui/icon.png".
        std::string rel = f.lexically_relative(folder).generic_string();
        std::ifstream in(f, std::ios::binary);
        // The extra parentheses around the first argument keep this from being parsed as a
        // function declaration.
        Engine::Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        size_t extLen = 0;
        const Engine::AssetLoader* loader = Engine::FindAssetLoaderForFile(rel, &extLen);
        if (!loader) {
            std::fprintf(stderr, "bundlebuilder: skipping %s (no asset type for its extension)\n", rel.c_str());
            continue;
        }
        // The lookup reports how long the matched extension is. With a length of 4, "ui/icon.png"
        // is cut to "ui/icon".
        std::string assetName = rel.substr(0, rel.size() - extLen);
        // The loader's type decides what is a scene, not the folder the file lies in.
        if (loader->type->name == "SceneAsset") {
            // A scene keeps only the last part of its path, while an asset keeps its folders:
            // "scenes/town/Main" is added as "Main". Scenes with one file name in two folders thus
            // reach the writer under the same name.
            std::string sceneName = fs::path(assetName).filename().string();
            writer.AddScene(sceneName, std::string(bytes.begin(), bytes.end()));
            ++scenes;
        } else {
            // The bytes are moved out and must not be used after this call. The last argument
            // keeps the extension that the asset's name has lost.
            writer.AddAsset(assetName, loader->type->name, std::move(bytes), "a/" + rel);
            ++assets;
        }
    }
    std::string error;
    // The output path is first used here, so an earlier exit leaves an existing bundle as it was.
    if (!writer.WriteFile(out, &error)) {
        std::fprintf(stderr, "bundlebuilder: %s\n", error.c_str());
        return 1;
    }
    std::printf("bundlebuilder: %s with %d assets and %d scenes\n", out.c_str(), assets, scenes);
    return 0;
}
