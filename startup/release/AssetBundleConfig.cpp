/*
 * Reads the bundle-building settings from JSON and line lists and answers questions from them,
 * such as which group an asset is packed into, whether a bundle never expires and what is
 * preloaded. InitConfig creates one rule object, fills it through Init and hands it to the rule
 * manager. Queries that use the lists must come after Init; with the runtime flag it reads
 * nothing, and on a new object they then find no match. Matching is by plain, case-sensitive text.
 */
#include "startup/release/AssetBundleConfig.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "core/app/BLogger.h"
#include "engine/Asset.h"
#include "startup/release/AssetBundleUtil.h"

namespace WukGame {

namespace {
bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }
bool EndsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}
std::string SettingPath(const std::string& name) { return std::string(AssetBunldeEffectCommRule::abEditorConfigPath) + "/" + name; }

// Calls `onEntry` for every object of the JSON array in `text`; false (with a warning) for anything else.
template <class OnEntry>
bool ReadObjectArray(const std::string& text, const std::string& name, const char* what, OnEntry&& onEntry) {
    // Entries are handed over one by one, so when one of them throws, those before it stay in the
    // caller's list although the result is false.
    try {
        auto root = AssetBundleUtil::ParseJson(text);
        if (root.is_discarded() || !root.is_array()) {
            BLogger::Warning("parse depends json error: {0}", SettingPath(name));
            return false;
        }
        for (const auto& entry : root) {
            if (entry.is_object()) onEntry(entry);
        }
        return true;
    } catch (const std::exception& e) {
        BLogger::Warning("{0} failed: {1}", what, e.what());
        return false;
    }
}
}  // namespace

std::optional<std::string> AssetBunldeEffectCommRule::LoadText(const std::string& name) {
    std::string path = SettingPath(name);
    if (LoadTextAsset) return LoadTextAsset(path);
    auto* text = Engine::Resources::Load<Engine::TextAsset>(path);
    if (text == nullptr) return std::nullopt;
    return text->text();
}

// Lines are added to what the list already holds, and a missing setting adds none. Running Init
// twice on one object would therefore repeat entries.
void AssetBunldeEffectCommRule::ReadLines(const std::string& name, std::vector<std::string>& list) {
    auto text = LoadText(name);
    if (!text) return;
    for (auto& line : AssetBundleUtil::ReadTextStringList(*text)) list.push_back(std::move(line));
}

bool AssetBunldeEffectCommRule::ReadPackToDirRule(const std::string& name) {
    m_listPack2Dir.clear();
    auto text = LoadText(name);
    // Having no folder rules is a valid setup, so a missing file counts as success, while
    // malformed text gives false.
    if (!text) return true;
    const bool ok = ReadObjectArray(*text, name, "PackToDirRule", [this](const auto& entry) {
        EditorAbDirPackConfigItem item;
        item.m_assetDir = AssetBundleUtil::ReadJsonKey<std::string>(entry, "asset");
        item.m_priority = AssetBundleUtil::ReadJsonKey<int>(entry, "priority");
        item.m_deep = AssetBundleUtil::ReadJsonKey<int>(entry, "deep");
        m_listPack2Dir.push_back(std::move(item));
    });
    // GetBatBuildAbPath takes the first rule that fits, so the lower priority number wins. With
    // "ui" at 2 and "ui/icon" at 1, an icon meets "ui/icon" first; with the numbers swapped "ui"
    // would take it. The stable sort keeps file order for equal numbers.
    std::stable_sort(m_listPack2Dir.begin(), m_listPack2Dir.end(),
                     [](const auto& a, const auto& b) { return a.m_priority < b.m_priority; });
    return ok;
}

bool AssetBunldeEffectCommRule::ReadPreloadWebGLConfig(const std::string& name,
                                                       std::vector<EditorAbPreloadWebGLItem>& list) {
    list.clear();
    auto text = LoadText(name);
    if (!text) return false;
    return ReadObjectArray(*text, name, "ReadPreloadWebGLConfig", [&list](const auto& entry) {
        list.push_back({AssetBundleUtil::ReadJsonKey<std::string>(entry, "asset"),
                        AssetBundleUtil::ReadJsonKey<int>(entry, "use_count")});
    });
}

bool AssetBunldeEffectCommRule::Init(bool runtime, bool webgl) {
    if (runtime) return true;
    // A malformed folder rule list is logged by its reader and leaves the other settings to read.
    ReadPackToDirRule(webgl ? "PackToDirRule_WebGL" : "PackToDirRule");
    if (webgl) {
        // A missing file counts as failure here, unlike for the folder rules, so without a
        // readable resource list the scene list is not read either.
        if (ReadPreloadWebGLConfig("NeedPreloadResourceWebGL", m_listPreloadResourceWebGL))
            ReadPreloadWebGLConfig("NeedPreloadSceneWebGL", m_listPreloadSceneWebGL);
        ReadLines("PackToDirFileNameHeadWebGL", m_listPack2FileNameHead);
    }
    ReadLines("NeverExpireDir", m_listDirNeverExpire);
    ReadLines("ResourceDir", m_listResourceDir);
    ReadLines("SharedDependAsset", m_listSharedDependAsset);
    ReadLines("PackToDirNumExt", m_listPack2DirNumExt);
    ReadLines("IgnorAsset", m_listIgnorAsset);
    return true;
}

std::string AssetBunldeEffectCommRule::GetFolderPath(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(0, slash);
}

// The search for the underscore starts at the last slash, so one in a folder name does not count:
// "my_ui/icon_01.png" gives "my_ui/icon", and "my_ui/icon.png" comes back unchanged.
std::optional<std::string> AssetBunldeEffectCommRule::GetRelatePath(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return std::nullopt;
    size_t underscore = path.find('_', slash);
    return underscore == std::string::npos ? path : path.substr(0, underscore);
}

bool AssetBunldeEffectCommRule::IsImageFile(const std::string& path) {
    return EndsWith(path, ".png") || EndsWith(path, ".tga") || EndsWith(path, ".jpg");
}

// m_deep says how many folder levels below the rule's own are kept apart. For the rule "ui/icon"
// and the asset "ui/icon/a/b/c.png", 0 gives "ui/icon", 1 gives "ui/icon/a", and 2 or a negative
// value gives the asset's folder "ui/icon/a/b".
std::string AssetBunldeEffectCommRule::ParseBatBuildPath(const EditorAbDirPackConfigItem& rule,
                                                         const std::string& assetPath) {
    std::string folder = GetFolderPath(assetPath);
    // The length test catches an asset lying directly in the rule's folder and a prefix that
    // reaches into the file name; there is no deeper folder to cut, whatever m_deep says.
    if (rule.m_assetDir.size() >= folder.size() || rule.m_deep == 0) return rule.m_assetDir;
    if (rule.m_deep < 0) return folder;
    size_t end = rule.m_assetDir.size();
    for (int level = 0; level < rule.m_deep; ++level) {
        // Starting at end + 1 steps over the slash that closes the previous level, which would
        // otherwise be found again.
        size_t next = folder.find('/', end + 1);
        if (next == std::string::npos) return folder;
        end = next;
    }
    return folder.substr(0, end);
}

// The settings are tried in a fixed order: resource folders, folder rules, number endings, then
// file name heads. No value means that none of them groups this asset; isResourceDir is true only
// for the first kind.
std::optional<std::string> AssetBunldeEffectCommRule::GetBatBuildAbPath(const std::string& assetPath,
                                                                         bool& isResourceDir) {
    std::string folder = GetFolderPath(assetPath);
    // The folder itself must be listed; a subfolder of a listed one does not match here and goes
    // on to the rules below.
    if (AssetBundleUtil::IsResourceFile(assetPath) &&
        std::find(m_listResourceDir.begin(), m_listResourceDir.end(),
                  AssetBundleUtil::GetResourcePathFromFullPath(folder)) != m_listResourceDir.end()) {
        isResourceDir = true;
        return folder;
    }
    isResourceDir = false;
    for (const auto& rule : m_listPack2Dir)
        // A plain prefix: "Config/ResBin" also takes "Config/ResBin_fp/x" unless a rule for it comes first.
        if (StartsWith(assetPath, rule.m_assetDir)) return ParseBatBuildPath(rule, assetPath);
    for (const auto& prefix : m_listPack2DirNumExt) {
        if (!StartsWith(assetPath, prefix)) continue;
        // Without the extension, which for the engine's documents has two parts (".texture.json").
        std::string stem = assetPath;
        size_t nameStart = stem.rfind('/');
        size_t dot = stem.find('.', nameStart == std::string::npos ? 0 : nameStart);
        if (dot != std::string::npos) stem.erase(dot);
        size_t keep = stem.size();
        while (keep > 0 && (std::isdigit(static_cast<unsigned char>(stem[keep - 1])) || stem[keep - 1] == '_')) --keep;
        // "ui/item_012.texture.json" was cut to "ui/item_012"; dropping the trailing digits and
        // underscores gives "ui/item", so a numbered series shares one group.
        if (keep < stem.size() && keep > 0) return stem.substr(0, keep);
        // A name without a number ending goes on to the file name heads; further prefixes of this
        // list are not tried.
        break;
    }
    for (const auto& head : m_listPack2FileNameHead) {
        if (!StartsWith(assetPath, head)) continue;
        size_t slash = assetPath.rfind('/');
        std::string name = slash == std::string::npos ? assetPath : assetPath.substr(slash + 1);
        size_t dot = name.rfind('.');
        if (dot != std::string::npos) name.erase(dot);
        // The search starts at 1 so that a leading underscore stays part of the name:
        // "ui/_Hero_idle.png" gives "ui/_hero", just as "ui/Hero_idle.png" gives "ui/hero".
        size_t underscore = name.find('_', 1);
        // The first matching head decides: without an underscore the asset gets no group, even if
        // a later head matches too.
        if (underscore == std::string::npos) return std::nullopt;
        std::string part = name.substr(0, underscore);
        std::transform(part.begin(), part.end(), part.begin(), [](unsigned char c) { return std::tolower(c); });
        return folder + "/" + part;
    }
    return std::nullopt;
}

bool AssetBunldeEffectCommRule::IsAbNeverExpire(const std::string& abPath) {
    return std::any_of(m_listDirNeverExpire.begin(), m_listDirNeverExpire.end(),
                       [&](const std::string& text) { return abPath.find(text) != std::string::npos; });
}

bool AssetBunldeEffectCommRule::IsNeedShareDependAsset(const std::string& assetPath) {
    for (const auto& prefix : m_listSharedDependAsset) {
        if (StartsWith(assetPath, prefix)) {
            BLogger::Info("shared asset: {0}", assetPath);
            return true;
        }
    }
    return false;
}

bool AssetBunldeEffectCommRule::IsIgnorFile(const std::string& assetPath) {
    for (const auto& prefix : m_listIgnorAsset) {
        if (StartsWith(assetPath, prefix)) {
            BLogger::Info("ignor asset: {0}", assetPath);
            return true;
        }
    }
    return false;
}

bool AssetBunldeEffectCommRule::IsAbNeedEnc(const std::string& abFileName) {
    return abFileName.find("assets_resources_luac") != std::string::npos;
}

bool AssetBunldeEffectCommRule::IsResourceNeedPreloadWebGL(AssetBundleLoadFromType kind, const std::string& path,
                                                           int& useCount) {
    useCount = 0;
    const std::vector<EditorAbPreloadWebGLItem>* list = nullptr;
    if (kind == AssetBundleLoadFromType::FromResource) list = &m_listPreloadResourceWebGL;
    if (kind == AssetBundleLoadFromType::FromScene) list = &m_listPreloadSceneWebGL;
    if (list == nullptr) {
        BLogger::Assert(false);
        return false;
    }
    for (const auto& item : *list) {
        const std::string& pattern = item.m_assetDir;
        size_t star = pattern.find('*', 1);
        std::string prefix = star == std::string::npos ? pattern : pattern.substr(0, star);
        std::string suffix = star == std::string::npos ? std::string() : pattern.substr(star + 1);
        if (!StartsWith(path, prefix)) continue;
        if (!suffix.empty() && path.find(suffix, prefix.size()) == std::string::npos) continue;
        useCount = item.m_useCount;
        return true;
    }
    return false;
}

std::optional<std::vector<EditorAbIncChildConfigItem>> AssetBunldeEffectCommRule::ReadIncChildConfig(
    const std::string& assetPath, std::vector<EditorAbIncChildConfigItem>& list) {
    try {
        std::optional<std::string> text;
        if (LoadTextAsset) {
            text = LoadTextAsset(assetPath);
        } else if (auto* asset = Engine::Resources::Load<Engine::TextAsset>(assetPath)) {
            text = asset->text();
        }
        auto root = AssetBundleUtil::ParseJson(text ? *text : std::string());
        if (root.is_discarded() || !root.is_array()) {
            BLogger::Warning("parse depends json error: {0}", assetPath);
            return std::nullopt;
        }
        for (const auto& entry : root) {
            if (!entry.is_object()) continue;
            list.push_back({AssetBundleUtil::ReadJsonKey<std::string>(entry, "asset"),
                            AssetBundleUtil::ReadJsonKey<int>(entry, "priority")});
        }
        // The result is a copy of the whole list, including entries the caller had in it before.
        // After a failure the list itself may already hold some of the new ones.
        return list;
    } catch (const std::exception& e) {
        BLogger::Warning("ReadIncChildConfig failed: {0}", e.what());
        return std::nullopt;
    }
}

void AssetBundleConfig::InitConfig(bool runtime, bool webgl) {
    AssetBundleRuleMgr& mgr = AssetBundleRuleMgr::Instance();
    mgr.Reset();
    auto rule = std::make_unique<AssetBunldeEffectCommRule>();
    rule->Init(runtime, webgl);
    // The rule is filled before this line because the manager takes it over and the local pointer
    // is empty afterwards.
    mgr.AddBundleRule(std::move(rule));
}

}  // namespace WukGame
