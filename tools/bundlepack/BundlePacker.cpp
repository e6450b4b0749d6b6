/*
 * Turns a project folder into bundle archives and the index files that describe them. Pack works
 * in passes over one list of assets: it installs the rule settings, reads each file and assigns it
 * a bundle, follows the references inside JSON documents, collects the index data, then writes the
 * archives and last the indexes. The order matters: a reference can be resolved only once the
 * files have their bundles, and the list of encrypted files is filled while the archives are
 * built. Asset contents stay in memory until the end.
 */
#include "tools/bundlepack/BundlePacker.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/Asset.h"
#include "engine/BundleWriter.h"
#include "engine/JsonParse.h"
#include "startup/release/AssetBundleConfig.h"
#include "startup/release/AssetBundleRule.h"
#include "startup/release/AssetBundleUtil.h"
#include "tools/bundlepack/ProjectFiles.h"

namespace fs = std::filesystem;

namespace Tools {

namespace {

using WukGame::AssetBundleLoadFromType;
using WukGame::AssetBundleRuleMgr;
using WukGame::AssetBundleUtil;

// The trailing slash keeps a folder such as "Assets/ResourcesOld" from matching. The length of
// this text, 17, is also what gets cut off to form a resource path.
constexpr const char* kResourcesRoot = "Assets/Resources/";
constexpr const char* kSettingsFolder = "Assets/Resources/Config/AbEditorConfig";
// Documents are small; anything bigger is not one of ours.
constexpr std::uintmax_t kMaxAssetBytes = 256u << 20;
// A raw table this large is stored in its bundle, not deflated: it is read whole when the game starts,
// where copying it costs a fraction of inflating it.
constexpr size_t kStoredTableBytes = 1u << 20;

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char holding a UTF-8 byte may have.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string LastStep(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// Templates go in as CBOR, which the client reads without lexing text; one that is not valid JSON stays
// as it is, so the client reports it as it would the loose file.
Engine::Bytes StoredForm(const std::string& type, const Engine::Bytes& bytes) {
    if (type != "SceneObjectTemplate") return bytes;
    std::string error;
    std::optional<nlohmann::json> doc =
        Engine::ParseJson(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), error);
    return doc ? nlohmann::json::to_cbor(*doc) : bytes;
}

struct AssetFile {
    std::string path;     // "Assets/..."
    std::string type;     // engine type name
    std::string stem;     // asset name inside its bundle
    std::string resPath;  // resource path, for files under Assets/Resources/
    std::string extension;
    Engine::Bytes bytes;
    // Index into Pack's bundle list, not a pointer, since that list reallocates as it grows. 0 is
    // a real index too, so this has to be set before the asset is kept.
    size_t bundle = 0;
};

std::optional<Engine::Bytes> ReadAll(const fs::path& file, std::string& error) {
    std::error_code ec;
    auto size = fs::file_size(file, ec);
    if (ec || size > kMaxAssetBytes) {
        error = "cannot read " + file.generic_string();
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    Engine::Bytes bytes(static_cast<size_t>(size));
    // A short read sets the stream's fail state, so a file that shrinks after the size query is
    // reported and not returned with zeros at its end.
    if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
        error = "cannot read " + file.generic_string();
        return std::nullopt;
    }
    return bytes;
}

bool WriteText(const fs::path& file, const std::string& text, std::string& error) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) error = "cannot write " + file.generic_string();
    return static_cast<bool>(out);
}

// Settings of the rule by name, any extension, from the project's settings folder.
std::optional<std::string> ReadSetting(const fs::path& project, const std::string& assetPath) {
    std::string prefix = std::string(WukGame::AssetBunldeEffectCommRule::abEditorConfigPath) + "/";
    if (!StartsWith(assetPath, prefix)) return std::nullopt;
    std::string name = assetPath.substr(prefix.size());
    std::error_code ec;
    fs::path folder = project / kSettingsFolder;
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::string file = it->path().filename().string();
        if (!it->is_regular_file() || file.substr(0, file.find('.')) != name) continue;
        std::string error;
        auto bytes = ReadAll(it->path(), error);
        if (!bytes) return std::nullopt;
        return std::string(bytes->begin(), bytes->end());
    }
    return std::nullopt;
}

// Calls visit for every "$asset" and "$template" reference of a document, and the sheet's texture.
void WalkReferences(const nlohmann::json& node, const std::function<void(const std::string&, const std::string&)>& visit,
                    int depth = 0) {
    // Bounds the stack the recursion can use. Nodes down to depth 128 are visited; references
    // below that are dropped without a warning.
    if (depth > 128) return;
    if (node.is_object()) {
        auto asset = node.find("$asset");
        if (asset != node.end() && asset->is_string()) {
            auto type = node.find("assetType");
            visit(asset->get<std::string>(), type != node.end() && type->is_string() ? type->get<std::string>() : "");
        }
        auto nested = node.find("$template");
        if (nested != node.end() && nested->is_string()) visit(nested->get<std::string>(), "SceneObjectTemplate");
        // nlohmann::json keeps object keys sorted, so references are reported in key order, not in
        // the order of the file's text. That decides the order of a bundle's dependencies.
        for (const auto& [key, value] : node.items()) WalkReferences(value, visit, depth + 1);
    } else if (node.is_array()) {
        for (const auto& value : node) WalkReferences(value, visit, depth + 1);
    }
}

}  // namespace

// Returns nullopt on failure, with the reason in error if the caller passed one. Warnings are
// appended, not cleared. Archives are written one by one, so a late failure leaves the earlier
// ones in the output folder. The rule and name settings used here are static, so two calls must
// not overlap.
std::optional<std::vector<PackedBundle>> BundlePacker::Pack(const Options& options, std::vector<std::string>& warnings,
                                                            std::string* error) {
    std::string failure;
    auto fail = [&](std::string text) -> std::optional<std::vector<PackedBundle>> {
        if (error) *error = std::move(text);
        return std::nullopt;
    };
    std::error_code ec;
    if (!fs::is_directory(options.project / "Assets", ec)) return fail(options.project.generic_string() + " holds no Assets folder");
    fs::create_directories(options.out, ec);
    // The error code is tested and not the return value, because create_directories also returns
    // false when the folder already exists.
    if (ec) return fail("cannot create " + options.out.generic_string());

    // Bundle names as the client forms them: the path hash without MD5.
    struct HashSetting {
        bool saved = AssetBundleUtil::m_abHashMd5;
        HashSetting() { AssetBundleUtil::m_abHashMd5 = false; }
        // The flag is static, so it is put back on every return path, the early failures included.
        ~HashSetting() { AssetBundleUtil::m_abHashMd5 = saved; }
    } hashSetting;

    // The rule reads its settings from the project while it is being installed.
    WukGame::AssetBunldeEffectCommRule::LoadTextAsset = [&](const std::string& path) {
        return ReadSetting(options.project, path);
    };
    WukGame::AssetBundleConfig::InitConfig(false, options.webgl);
    // The hook refers to options by reference and must not outlive this call.
    WukGame::AssetBunldeEffectCommRule::LoadTextAsset = nullptr;
    AssetBundleRuleMgr& rules = AssetBundleRuleMgr::Instance();

    std::vector<fs::path> files = ListProjectFiles(options.project / "Assets", warnings, failure);
    // An empty Assets folder and a failed walk both give an empty list; only the failure text
    // tells them apart.
    if (!failure.empty()) return fail(failure);

    std::vector<PackedBundle> bundles;
    std::map<std::string, size_t> bundleIndex;
    std::set<std::string> dirBundles;
    std::vector<AssetFile> assets;
    // Finds a bundle by name or adds it. The first caller's bundlePath is kept when a later path
    // leads to the same name. It returns an index because push_back may move the bundles.
    auto bundleOf = [&](const std::string& name, const std::string& bundlePath) {
        auto it = bundleIndex.find(name);
        if (it != bundleIndex.end()) return it->second;
        bundles.push_back({name, bundlePath, {}, {}, false, false});
        bundleIndex[name] = bundles.size() - 1;
        return bundles.size() - 1;
    };

    for (const fs::path& file : files) {
        std::string path = file.lexically_relative(options.project).generic_string();
        if (rules.IsIgnorFile(path)) continue;
        size_t extLen = 0;
        // extLen covers the whole matched extension, dot included. For
        // "Assets/Resources/UI/Form.template.json", 38 characters with the 14 of ".template.json",
        // the stem is "Form" and the resource path is the 38 - 14 - 17 = 7 characters "UI/Form".
        const Engine::AssetLoader* loader = Engine::FindAssetLoaderForFile(path, &extLen);
        if (loader == nullptr) {
            warnings.push_back(path + ": no asset type for its extension, left out");
            continue;
        }
        AssetFile asset;
        asset.path = path;
        asset.type = loader->type->name;
        asset.extension = path.substr(path.size() - extLen);
        asset.stem = LastStep(path.substr(0, path.size() - extLen));
        if (StartsWith(path, kResourcesRoot))
            asset.resPath = path.substr(std::string(kResourcesRoot).size(),
                                        path.size() - extLen - std::string(kResourcesRoot).size());
        auto bytes = ReadAll(file, failure);
        if (!bytes) return fail(failure);
        asset.bytes = std::move(*bytes);

        if (asset.type == "Shader") {
            asset.bundle = bundleOf(AssetBundleUtil::GetShaderBundlePath(), AssetBundleUtil::GetShaderBundlePath());
        } else if (asset.type == "SceneAsset") {
            // Only the stem enters the path, so scenes with the same file name in different
            // folders share a bundle.
            std::string scenePath = AssetBundleUtil::NormalScenePath(asset.stem);
            asset.bundle = bundleOf(AssetBundleUtil::GetPathHash(scenePath), scenePath);
        } else {
            bool isResourceDir = false;
            // The rule has the first say. A resource it leaves open gets its own path without
            // extension, and a shared dependency gets its folder's path, so the files of that
            // folder end up together. Changing this order would move assets between bundles.
            std::optional<std::string> bundlePath = rules.GetBatBuildAbPath(path, isResourceDir);
            if (!bundlePath && !asset.resPath.empty()) bundlePath = path.substr(0, path.size() - extLen);
            if (!bundlePath && rules.IsNeedShareDependAsset(path)) bundlePath = path.substr(0, path.rfind('/'));
            if (!bundlePath) {
                warnings.push_back(path + ": no bundle rule and not a resource, left out");
                continue;
            }
            // The name is formed from the path below Resources, while bundlePath keeps the full
            // one: "Assets/Resources/Config/Large" is hashed as "Config/Large", but
            // "Assets/Res/Atlas" is hashed whole.
            std::string key = StartsWith(*bundlePath, kResourcesRoot)
                                  ? bundlePath->substr(std::string(kResourcesRoot).size())
                                  : *bundlePath;
            asset.bundle = bundleOf(AssetBundleUtil::GetPathHash(key), *bundlePath);
            // One such file marks the whole bundle, so the stems of all its assets go into
            // resources_dir.bytes.
            if (isResourceDir) dirBundles.insert(bundles[asset.bundle].name);
        }
        bundles[asset.bundle].assets.push_back(path);
        assets.push_back(std::move(asset));
    }

    // Who holds what, for the references.
    std::map<std::string, size_t> byResPath, byNameType, byName;
    // emplace keeps the first entry, so of two assets with the same key the one whose path sorts
    // first answers the reference. Names are lowered here and again at lookup, but types must
    // match exactly. The newline keeps name and type apart, so that "ab" + "c" and "a" + "bc" stay
    // different keys.
    for (const AssetFile& asset : assets) {
        if (!asset.resPath.empty()) byResPath.emplace(Lower(asset.resPath), asset.bundle);
        byNameType.emplace(Lower(asset.stem) + "\n" + asset.type, asset.bundle);
        byName.emplace(Lower(asset.stem), asset.bundle);
    }
    for (const AssetFile& asset : assets) {
        // The size test comes first because size() - 5 would wrap around for a short extension
        // such as ".png", and compare would then throw.
        if (asset.extension.size() < 5 || asset.extension.compare(asset.extension.size() - 5, 5, ".json") != 0) continue;
        // The last argument turns exceptions off; broken text comes back as a discarded value.
        auto doc = nlohmann::json::parse(asset.bytes.begin(), asset.bytes.end(), nullptr, false);
        if (doc.is_discarded()) {
            warnings.push_back(asset.path + ": not valid JSON, its references are not followed");
            continue;
        }
        PackedBundle& own = bundles[asset.bundle];
        // A bundle never lists itself, and each other bundle goes in once. The linear search keeps
        // the order of first reference, which a set would lose.
        auto depend = [&](size_t bundle) {
            const std::string& name = bundles[bundle].name;
            if (bundle != asset.bundle && std::find(own.deps.begin(), own.deps.end(), name) == own.deps.end())
                own.deps.push_back(name);
        };
        // Tries the most exact match first: a template by its full resource path, then last path
        // step plus type, then the last step alone, which may find an asset of another type.
        // "Icons/icon_01" of type "Sprite" is looked up as "icon_01" with "Sprite", then as plain
        // "icon_01". No match is only a warning.
        auto visit = [&](const std::string& ref, const std::string& type) {
            if (type == "SceneObjectTemplate") {
                if (auto it = byResPath.find(Lower(ref)); it != byResPath.end()) return depend(it->second);
            }
            std::string name = Lower(LastStep(ref));
            auto typed = type.empty() ? byNameType.end() : byNameType.find(name + "\n" + type);
            if (typed != byNameType.end()) return depend(typed->second);
            if (auto any = byName.find(name); any != byName.end()) return depend(any->second);
            warnings.push_back(asset.path + ": \"" + ref + "\" is in no bundle (left to the built-in resources)");
        };
        WalkReferences(doc, visit);
        // A sprite names its texture in a plain string without "$asset", so the walk above does
        // not report it.
        if (asset.type == "Sprite" && doc.is_object() && doc.contains("texture") && doc["texture"].is_string())
            visit(doc["texture"].get<std::string>(), "Texture2D");
        if (asset.type == "Material" && doc.is_object() && doc.contains("shader") && doc["shader"].is_string())
            depend(bundleOf(AssetBundleUtil::GetShaderBundlePath(), AssetBundleUtil::GetShaderBundlePath()));
    }

    // ordered_json keeps insertion order, so the indexes list bundles as they were created. The
    // explicit object() and array() make an empty index come out as {} or [] and not as null.
    nlohmann::ordered_json resources = nlohmann::ordered_json::object(), deps = nlohmann::ordered_json::object(),
                           dirs = nlohmann::ordered_json::object(), shaders = nlohmann::ordered_json::object(),
                           preload = nlohmann::ordered_json::array(), encList = nlohmann::ordered_json::array(),
                           md5map = nlohmann::ordered_json::array();
    std::string neverExpire;
    for (PackedBundle& bundle : bundles) {
        deps[bundle.name] = bundle.deps;
        md5map.push_back({{"md5", bundle.name}, {"path", bundle.bundlePath}});
        // The rule is asked with the bundle path, but the file lists bundle names, one per line
        // and not as JSON.
        bundle.neverExpire = rules.IsAbNeverExpire(bundle.bundlePath);
        if (bundle.neverExpire) neverExpire += bundle.name + "\n";
    }
    for (const AssetFile& asset : assets) {
        const PackedBundle& bundle = bundles[asset.bundle];
        // push_back turns the null entry made by operator[] into an array, so only bundles that
        // hold resources get a key. Scenes are kept out even when they lie under Resources.
        if (!asset.resPath.empty() && asset.type != "SceneAsset")
            resources[bundle.name].push_back(AssetBundleUtil::GetPathHash(asset.resPath));
        if (dirBundles.count(bundle.name)) dirs[bundle.name].push_back(asset.stem);
        if (asset.type == "Shader") {
            auto doc = nlohmann::json::parse(asset.bytes.begin(), asset.bytes.end(), nullptr, false);
            // A discarded document is not an object, so a broken shader file is passed over here
            // but still packed.
            if (doc.is_object() && doc.contains("name") && doc["name"].is_string())
                shaders[asset.stem] = doc["name"].get<std::string>();
        }
        int useCount = 0;
        // A scene is looked up by stem and a resource by resource path; "from" records which of
        // the two it was. Other assets are never preloaded.
        if (asset.type == "SceneAsset") {
            if (rules.IsResourceNeedPreloadWebGL(AssetBundleLoadFromType::FromScene, asset.stem, useCount))
                preload.push_back({{"asset", asset.stem}, {"use_count", useCount}, {"from", 1}});
        } else if (!asset.resPath.empty() &&
                   rules.IsResourceNeedPreloadWebGL(AssetBundleLoadFromType::FromResource, asset.resPath, useCount)) {
            preload.push_back({{"asset", asset.resPath}, {"use_count", useCount}, {"from", 0}});
        }
    }

    for (PackedBundle& bundle : bundles) {
        Engine::BundleWriter writer(bundle.name);
        for (const auto& dep : bundle.deps) writer.AddDependency(dep);
        for (const AssetFile& asset : assets) {
            if (bundles[asset.bundle].name != bundle.name) continue;
            if (asset.type == "SceneAsset")
                writer.AddScene(asset.stem, std::string_view(reinterpret_cast<const char*>(asset.bytes.data()), asset.bytes.size()));
            else
                writer.AddAsset(asset.stem, asset.type, StoredForm(asset.type, asset.bytes), "a/" + asset.path,
                                asset.type == "TextAsset" && asset.bytes.size() >= kStoredTableBytes);
        }
        auto archive = writer.Build(&failure);
        if (!archive) return fail(bundle.name + ": " + failure);
        std::string fileName = AssetBundleUtil::GetAssetBundleFileName(bundle.name);
        // Here the rule gets the file name, not the bundle path. EncodeAb changes the archive in
        // place, so it has to run after Build and before the write.
        bundle.encrypted = rules.IsAbNeedEnc(fileName);
        if (bundle.encrypted) {
            WukGame::AssetBundleUtil::EncodeAb(*archive);
            encList.push_back(fileName);
        }
        std::ofstream out(options.out / fileName, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(archive->data()), static_cast<std::streamsize>(archive->size()));
        if (!out) return fail("cannot write " + (options.out / fileName).generic_string());
    }

    // dump throws on a string that is not UTF-8, which is why ListProjectFiles has to leave out
    // files with such names before their stems and paths get here.
    const std::pair<const char*, std::string> index[] = {
        {"resources.bytes", resources.dump(1)},
        {"deps.bytes", deps.dump(1)},
        {"resources_dir.bytes", dirs.dump(1)},
        {"never_expire.bytes", neverExpire},
        {"shader_path_info.bytes", shaders.dump(1)},
        {"preload_webgl.bytes", nlohmann::ordered_json{{"list", preload}}.dump(1)},
        {"enc_list.bytes", encList.dump()},
        {"cab_list.bytes", "[]"},
        {"md5map.bytes", nlohmann::ordered_json{{"list", md5map}}.dump(1)},
    };
    for (const auto& [name, text] : index)
        if (!WriteText(options.out / name, text, failure)) return fail(failure);
    return bundles;
}

}  // namespace Tools
