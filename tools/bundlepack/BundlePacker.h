#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Tools {

// One bundle of a packed project.
struct PackedBundle {
    std::string name;                 // the bundle name; its file is name + ".ab"
    std::string bundlePath;           // the rule's bundle path, or the scene's path
    std::vector<std::string> assets;  // asset paths, in path order
    std::vector<std::string> deps;    // direct dependencies, in first-reference order
    bool encrypted = false;
    bool neverExpire = false;
};

// Packs a project folder that holds "Assets/..." into bundles by the packing rule, whose settings are
// the text files under "Assets/Resources/Config/AbEditorConfig/" (by name, any extension). Writes every
// bundle and the index files ("resources.bytes", "deps.bytes", "resources_dir.bytes",
// "never_expire.bytes", "shader_path_info.bytes", "preload_webgl.bytes", "enc_list.bytes",
// "cab_list.bytes", "md5map.bytes") into the output folder.
//   - Shaders all go into "xgame_shader"; each scene into its own bundle named from its scene path.
//   - Other assets take the rule's bundle path; a resource the rule leaves open gets a bundle of its
//     own, any other asset is left out with a warning.
//   - A bundle depends on the bundles of the assets and nested templates its documents name.
class BundlePacker {
public:
    struct Options {
        std::filesystem::path project;
        std::filesystem::path out;
        bool webgl = false;
    };

    static std::optional<std::vector<PackedBundle>> Pack(const Options& options, std::vector<std::string>& warnings,
                                                         std::string* error = nullptr);
};

}  // namespace Tools
