#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Files.h"

namespace Engine {

// Builds bundle archives: a zip with the manifest "bundle.json" and the asset files under "a/".
class BundleWriter {
public:
    explicit BundleWriter(std::string name) : m_name(std::move(name)) {}

    // file defaults to "a/" + name + the usual extension of the type. A stored asset is not deflated,
    // whatever the compression: reading it is a copy.
    BundleWriter& AddAsset(std::string name, std::string type, Bytes bytes, std::string file = {}, bool stored = false);
    BundleWriter& AddAsset(std::string name, std::string type, std::string_view text, std::string file = {}) {
        return AddAsset(std::move(name), std::move(type), Bytes(text.begin(), text.end()), std::move(file));
    }
    BundleWriter& AddScene(std::string name, std::string_view document);
    BundleWriter& AddDependency(std::string bundle);
    // An entry outside the manifest, written as named (tests use it for names that must be refused).
    BundleWriter& AddRawEntry(std::string entryName, Bytes bytes);
    // Replaces the generated manifest text.
    BundleWriter& SetManifestText(std::string text);
    BundleWriter& SetCompression(bool deflate) {
        m_deflate = deflate;
        return *this;
    }

    // The archive; none (with error set) when libarchive fails.
    std::optional<Bytes> Build(std::string* error = nullptr) const;
    bool WriteFile(const std::filesystem::path& path, std::string* error = nullptr) const;
    // The manifest as it will be written.
    std::string ManifestText() const;
    static std::string DefaultExtension(std::string_view type);

private:
    struct Item {
        std::string name, type, file;
        Bytes bytes;
        bool stored = false;
    };
    std::string m_name;
    std::vector<Item> m_assets;
    std::vector<Item> m_scenes;
    std::vector<std::string> m_dependencies;
    std::vector<std::pair<std::string, Bytes>> m_raw;
    std::optional<std::string> m_manifest;
    bool m_deflate = true;
};

}  // namespace Engine
