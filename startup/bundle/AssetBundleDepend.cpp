/*
 * Turns the bundle index files into maps and answers from them which bundle owns a resource, which
 * bundles it needs and whether their files are present. Init loads the texts as a routine, refuses
 * an index whose required files are not JSON objects, and passes the texts to ParseIndex, which
 * gives each file to its own parser. Until then the maps are empty. Resource paths are turned into
 * keys before the look-up, while dependency look-ups take bundle names as the files spell them.
 * Nested dependency lists and positive existence answers are worked out on demand and kept.
 */
#include "startup/bundle/AssetBundleDepend.h"

#include <algorithm>
#include <deque>

#include "core/app/BLogger.h"
#include "core/app/GameCoreConfig.h"
#include "startup/release/AssetBundleUtil.h"

namespace WukGame {

namespace {
// The instance sits in a slot that can be emptied, so that ResetForTests can drop it and the next
// Instance call builds a new one.
std::unique_ptr<AssetBundleDepend>& AssetBundleDependSlot() {
    static std::unique_ptr<AssetBundleDepend> instance;
    return instance;
}

using Json = AssetBundleUtil::Json;

// Text that does not parse, or parses to something other than an object, becomes an empty object.
// The parsers can then loop over the result without a check and simply add nothing.
Json ParseObject(const std::string& text) {
    Json root = AssetBundleUtil::ParseJson(text);
    if (root.is_discarded() || !root.is_object()) return Json::object();
    return root;
}

constexpr const char* kIndexFiles[] = {"resources.bytes", "deps.bytes", "resources_dir.bytes", "never_expire.bytes",
                                       "shader_path_info.bytes"};
std::vector<std::string> IndexFileList() { return {std::begin(kIndexFiles), std::end(kIndexFiles)}; }
constexpr const char* kPreloadFile = "preload_webgl.bytes";
}  // namespace

AssetBundleDepend& AssetBundleDepend::Instance() {
    if (!AssetBundleDependSlot()) AssetBundleDependSlot().reset(new AssetBundleDepend());
    return *AssetBundleDependSlot();
}

// References obtained from Instance end here. The existence hook is static and would outlive the
// instance, so it is cleared separately.
void AssetBundleDepend::ResetForTests() {
    AssetBundleDependSlot().reset();
    CheckFileExist = nullptr;
}

Engine::Routine AssetBundleDepend::Init(Engine::Behaviour& behaviour) {
    (void)behaviour;
    co_await Engine::NextFrame{};
    std::vector<std::string> files = IndexFileList();
    if (GameCoreConfig::RunWebGLMode()) files.push_back(kPreloadFile);
    m_fileSet = std::make_unique<AsyncTextFileSet>();
    // These two may be absent without stopping the start. The check below skips them too, which
    // never_expire.bytes needs in any case, being plain lines and not JSON.
    std::set<std::string> optional;
    optional.insert("resources_dir.bytes");
    optional.insert("never_expire.bytes");
    co_await m_fileSet->StartLoad(files, optional);
    // Leaving here keeps m_inited false, which the caller reads as a failed start.
    if (!m_fileSet->error().empty()) co_return;
    // Without the required files every later load would fail far from the cause.
    for (const std::string& name : files) {
        if (optional.count(name)) continue;
        auto content = m_fileSet->GetFileContent(name);
        // A file without content is treated as JSON null and so fails the object test in the same
        // way as a damaged one.
        Json root = content ? AssetBundleUtil::ParseJson(*content) : Json(nullptr);
        if (root.is_discarded() || !root.is_object()) {
            SetInitError("bundle index file missing or damaged: " + name);
            BLogger::Error("bundle index file missing or damaged: {0}", name);
            co_return;
        }
    }
    ParseIndex([this](const std::string& name) { return m_fileSet->GetFileContent(name); });
    if (AssetBundleUtil::traceAssetBundleDebug) PrintShaderDebug();
    // Set last, so IsInited is true only once the maps are filled.
    m_inited = true;
}

// Takes the texts through a function, so the index can be built from loaded files or from memory.
// The function is used only during this call.
void AssetBundleDepend::ParseIndex(const std::function<std::optional<std::string>(const std::string&)>& text) {
    m_mapAsset2AbHash.clear();
    m_allDepends.clear();
    m_mapResourceDirList.clear();
    m_neverExpireAbSet.clear();
    m_mapShaderNameInfo.clear();
    // The nested lists are derived from m_allDepends and would describe the old index if they were
    // kept.
    m_allNestDeps.clear();
    // Calls the given parser only for a text that exists and is not empty. Each parser fills its
    // own container, so their order does not matter.
    auto parse = [&](const char* name, void (AssetBundleDepend::*fn)(const std::string&)) {
        auto content = text(name);
        if (content && !content->empty()) (this->*fn)(*content);
    };
    parse("resources.bytes", &AssetBundleDepend::ParseResources);
    parse("deps.bytes", &AssetBundleDepend::ParseDeps);
    parse("resources_dir.bytes", &AssetBundleDepend::ParseResourcesDir);
    parse("never_expire.bytes", &AssetBundleDepend::ParseNeverExpire);
    parse("shader_path_info.bytes", &AssetBundleDepend::ParseShaderInfo);
    if (GameCoreConfig::RunWebGLMode()) parse(kPreloadFile, &AssetBundleDepend::ParsePreloadWebGL);
}

// The file lists keys under each bundle; the map is turned round to lead from key to bundle.
// Entries that are empty or not text are skipped one by one.
void AssetBundleDepend::ParseResources(const std::string& text) {
    Json root = ParseObject(text);
    for (auto& [bundle, keys] : root.items()) {
        if (!keys.is_array()) continue;
        for (auto& key : keys) {
            if (!key.is_string() || key.get_ref<const std::string&>().empty()) continue;
            // emplace does not overwrite, so a key listed under two bundles stays with the one
            // visited first.
            m_mapAsset2AbHash.emplace(key.get<std::string>(), bundle);
        }
    }
}

void AssetBundleDepend::ParseDeps(const std::string& text) {
    Json root = ParseObject(text);
    for (auto& [bundle, deps] : root.items()) {
        if (!deps.is_array()) continue;
        // The entry is created before its dependencies are read, so a bundle with an empty list is
        // known and GetAssetDeps returns an empty list for it, not null.
        auto& list = m_allDepends[bundle];
        // A non-text entry is a damaged file: the list keeps what came before it.
        for (auto& dep : deps) {
            if (!dep.is_string()) break;
            list.push_back(dep.get<std::string>());
        }
    }
}

void AssetBundleDepend::ParseResourcesDir(const std::string& text) {
    Json root = ParseObject(text);
    for (auto& [bundle, names] : root.items()) {
        if (!names.is_array()) continue;
        auto& list = m_mapResourceDirList[bundle];
        for (auto& name : names)
            if (name.is_string() && !name.get_ref<const std::string&>().empty()) list.push_back(name.get<std::string>());
    }
}

// Reads one bundle name per line, with either line ending. The first empty line ends the list, so
// in "a\n\nb" only a is kept. The last line needs no line break.
void AssetBundleDepend::ParseNeverExpire(const std::string& text) {
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        std::string line = text.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) break;
        m_neverExpireAbSet.insert(line);
        if (end == std::string::npos) break;
        pos = end + 1;
    }
}

void AssetBundleDepend::ParseShaderInfo(const std::string& text) {
    Json root = ParseObject(text);
    for (auto& [assetName, shader] : root.items()) {
        if (!shader.is_string() || shader.get_ref<const std::string&>().empty()) continue;
        // The file leads from asset to shader name and the map the other way. When two assets name
        // the same shader, the one visited later replaces the earlier.
        m_mapShaderNameInfo[shader.get<std::string>()] = assetName;
    }
}

// Appends one item per entry, in file order, all owned by the startup preload group. The first
// entry that is not an object or has no asset ends the reading; the items before it stay.
void AssetBundleDepend::ParsePreloadWebGL(const std::string& text) {
    Json root = ParseObject(text);
    auto list = root.find("list");
    if (list == root.end() || !list->is_array()) return;
    for (auto& entry : *list) {
        if (!entry.is_object()) break;
        std::string asset = AssetBundleUtil::ReadJsonKey<std::string>(entry, "asset");
        if (asset.empty()) break;
        // 1 marks a scene; other values mean a resource.
        const auto from = AssetBundleUtil::ReadJsonKey<int>(entry, "from") == 1 ? AssetBundleLoadFromType::FromScene
                                                                                 : AssetBundleLoadFromType::FromResource;
        m_listPreloadWebGLItem.emplace_back(AssetBundleUtil::GetStartupPreloadWebGLGroupName(), asset,
                                            AssetBundleUtil::ReadJsonKey<int>(entry, "use_count"), from, false);
    }
}

// Returns the bundle that holds a resource, or nothing for an empty or unknown path. The index
// keys are already in the form GetPathHash produces, so a raw path must go through it first.
std::optional<std::string> AssetBundleDepend::GetOwnerAbHashPathFromResourcePath(const std::string& resPath) const {
    if (resPath.empty()) return std::nullopt;
    // Decided before the map is asked, so a shader file goes to the shader bundle even if the
    // index lists it under another one.
    if (AssetBundleUtil::IsShaderFile(resPath)) return AssetBundleUtil::GetShaderBundlePath();
    auto it = m_mapAsset2AbHash.find(AssetBundleUtil::GetPathHash(resPath));
    if (it == m_mapAsset2AbHash.end()) return std::nullopt;
    return it->second;
}

const std::vector<std::string>* AssetBundleDepend::GetAssetDeps(const std::string& bundle) const {
    auto it = m_allDepends.find(bundle);
    return it == m_allDepends.end() ? nullptr : &it->second;
}

// Walks the dependencies breadth first and returns the bundle itself followed by what it needs,
// directly or not. With r needing x and y, x needing z, and y needing z and x, the result is r, x,
// y, z. An unknown bundle yields just itself. The reference points into the cache and lasts until
// the index is parsed again.
const std::vector<std::string>& AssetBundleDepend::GetAssetAllDeps(const std::string& bundle) {
    auto cached = m_allNestDeps.find(bundle);
    if (cached != m_allNestDeps.end()) return cached->second;
    std::vector<std::string> result;
    std::set<std::string> seen{bundle};
    std::deque<std::string> queue{bundle};
    while (!queue.empty()) {
        std::string name = queue.front();
        queue.pop_front();
        if (std::find(result.begin(), result.end(), name) == result.end()) result.push_back(name);
        if (const auto* deps = GetAssetDeps(name))
            for (const auto& dep : *deps)
                if (seen.insert(dep).second) queue.push_back(dep);
    }
    return m_allNestDeps.emplace(bundle, std::move(result)).first->second;
}

const std::vector<std::string>* AssetBundleDepend::GetIncResourceNameListInAb(const std::string& bundle) const {
    auto it = m_mapResourceDirList.find(bundle);
    return it == m_mapResourceDirList.end() ? nullptr : &it->second;
}

// Tests the bundle's own file and those of its nested dependencies. Only a positive answer is
// remembered: a missing file may arrive later, so a negative one is tested afresh each time.
// OnFileDownloaded drops the remembered answer.
bool AssetBundleDepend::IsAllDependsExist(const std::string& bundle) {
    auto it = m_fileExistDict.find(bundle);
    if (it != m_fileExistDict.end() && it->second) return true;
    // Without a hook the answer is yes, but it is not stored, so a hook installed later is still
    // asked.
    if (!CheckFileExist) return true;
    for (const auto& name : GetAssetAllDeps(bundle))
        if (!CheckFileExist(AssetBundleUtil::GetAssetBundleFileName(name))) return false;
    m_fileExistDict[bundle] = true;
    return true;
}

bool AssetBundleDepend::IsResourceAllDependsExist(const std::string& resPath) {
    if (!CheckFileExist) return true;
    auto owner = GetOwnerAbHashPathFromResourcePath(resPath);
    // Nothing to fetch for a resource no bundle owns.
    return !owner || IsAllDependsExist(*owner);
}

// A scene needs no owner look-up: its bundle is named by the hash of its normalised path.
bool AssetBundleDepend::IsSceneAllDependsExist(const std::string& sceneName) {
    if (!CheckFileExist) return true;
    return IsAllDependsExist(AssetBundleUtil::GetPathHash(AssetBundleUtil::NormalScenePath(sceneName)));
}

std::optional<std::string> AssetBundleDepend::GetShaderFileName(const std::string& shaderName) const {
    auto it = m_mapShaderNameInfo.find(shaderName);
    if (it == m_mapShaderNameInfo.end()) return std::nullopt;
    return it->second;
}

// Yields nothing before Init has created the file set.
std::optional<std::string> AssetBundleDepend::ReadTextFile(const std::string& fileName) const {
    return m_fileSet ? m_fileSet->GetFileContent(fileName) : std::nullopt;
}

void AssetBundleDepend::PrintShaderDebug() const {
    BLogger::Info("shader map count: {0}", m_mapShaderNameInfo.size());
    for (const auto& [shader, asset] : m_mapShaderNameInfo) BLogger::Info("{0}:{1}", shader, asset);
}

AssetPreloadResWebGLItem::AssetPreloadResWebGLItem(std::string groupKey, std::string resPath, int32_t useCount,
                                                   AssetBundleLoadFromType fromType, bool needLoadObject)
    : m_fromType(fromType),
      m_resPath(std::move(resPath)),
      m_useCount(useCount),
      m_ownGroupKey{std::move(groupKey)},
      m_needLoadTemplate(needLoadObject) {}

// The test is repeated after each addition, so a key that appears twice in the argument is still
// added once.
void AssetPreloadResWebGLItem::AddToGroup(const std::vector<std::string>& toAddGroupKey) {
    for (const std::string& key : toAddGroupKey)
        if (!IsInGroup(key)) m_ownGroupKey.push_back(key);
}

bool AssetPreloadResWebGLItem::IsInGroup(const std::string& groupKey) const {
    return std::find(m_ownGroupKey.begin(), m_ownGroupKey.end(), groupKey) != m_ownGroupKey.end();
}

// A key the item does not own is ignored. Once the last key is gone, IsInAnyGroup turns false.
void AssetPreloadResWebGLItem::RmvFromGroup(const std::string& groupKey) {
    auto it = std::find(m_ownGroupKey.begin(), m_ownGroupKey.end(), groupKey);
    if (it != m_ownGroupKey.end()) m_ownGroupKey.erase(it);
}

}  // namespace WukGame
