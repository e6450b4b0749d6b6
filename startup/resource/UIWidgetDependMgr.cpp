/*
 * Works out which widget templates a window needs and turns the list of synchronously shown
 * windows into one preload batch. Loading fills a table of class records from a JSON asset and a
 * list of window names from a text file. A question about a class walks the table through its
 * dependencies and parents, and the answer is cached. Load therefore has to come first, since an
 * answer given earlier is not worked out again.
 */
#include "startup/resource/UIWidgetDependMgr.h"

#include <algorithm>
#include <sstream>

#include "core/app/BLogger.h"
#include "core/app/DataMisses.h"
#include "startup/resource/DResources.h"

namespace WukGame {

namespace {
// Holding the instance in a function's static lets creation and reset share it and builds it on
// first use. A reset leaves references obtained earlier dangling.
std::unique_ptr<UIWidgetDependMgr>& UIWidgetDependMgrSlot() {
    static std::unique_ptr<UIWidgetDependMgr> instance;
    return instance;
}
bool Contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}
// Also strips the carriage return that a file with Windows line ends leaves on each line: " Login
// \r" becomes "Login". Text of only blanks gives an empty string.
std::string Trim(const std::string& text) {
    const char* space = " \t\r\n";
    size_t start = text.find_first_not_of(space);
    if (start == std::string::npos) return {};
    return text.substr(start, text.find_last_not_of(space) - start + 1);
}
// Anything but an array gives no names, and entries that aren't strings are skipped, so one bad
// field doesn't reject the whole asset.
std::vector<std::string> ReadNames(const nlohmann::json& value) {
    std::vector<std::string> names;
    if (!value.is_array()) return names;
    for (const auto& name : value)
        if (name.is_string()) names.push_back(name.get<std::string>());
    return names;
}
// Deeper than any real window tree; the sets already stop cycles.
constexpr int kMaxDepth = 256;
}  // namespace

void UIDependData::AddDepend(const std::string& className) {
    if (!Contains(m_dependClassNames, className)) m_dependClassNames.push_back(className);
}

// A class that is already a full dependency is not added here, as its own dependencies are
// followed anyway.
void UIDependData::AddOnlyUseDepend(const std::string& className) {
    if (!Contains(m_dependClassNames, className) && !Contains(m_onlyUseDependClassNames, className))
        m_onlyUseDependClassNames.push_back(className);
}

UIWidgetDependMgr& UIWidgetDependMgr::Instance() {
    if (!UIWidgetDependMgrSlot()) UIWidgetDependMgrSlot() = std::make_unique<UIWidgetDependMgr>();
    return *UIWidgetDependMgrSlot();
}

void UIWidgetDependMgr::ResetForTests() { UIWidgetDependMgrSlot().reset(); }

std::optional<UIDependDataSciptObject> UIDependDataSciptObject::Read(const nlohmann::json& document) {
    // The object test comes first because value() throws on other JSON types. A missing type gives
    // a JSON null, which doesn't equal the name and so is refused.
    if (!document.is_object() || document.value("$type", nlohmann::json()) != kTypeName ||
        !document.contains("m_allDependData") || !document["m_allDependData"].is_array())
        return std::nullopt;
    UIDependDataSciptObject asset;
    for (const auto& entry : document["m_allDependData"]) {
        if (!entry.is_object() || !entry.contains("m_className") || !entry["m_className"].is_string()) continue;
        UIDependData data(entry["m_className"].get<std::string>(),
                          entry.contains("m_parentName") && entry["m_parentName"].is_string()
                              ? entry["m_parentName"].get<std::string>()
                              : std::string());
        // Full dependencies are added before the only-use ones, because AddOnlyUseDepend checks
        // against them to drop a name found in both lists.
        for (const auto& name : ReadNames(entry.value("m_dependClassNames", nlohmann::json()))) data.AddDepend(name);
        for (const auto& name : ReadNames(entry.value("m_onlyUseDependClassNames", nlohmann::json())))
            data.AddOnlyUseDepend(name);
        asset.m_allDependData.push_back(std::move(data));
    }
    return asset;
}

bool UIWidgetDependMgr::AddDependData(const nlohmann::json& document) {
    std::optional<UIDependDataSciptObject> asset = UIDependDataSciptObject::Read(document);
    if (!asset) return false;
    for (UIDependData& data : asset->m_allDependData) {
        // A class listed twice keeps its first record.
        const std::string name = data.m_className;
        // The name is a copy because the record is moved from in this call, yet the warning still
        // needs it.
        if (!m_dictDepend.emplace(name, std::move(data)).second) BLogger::Warning("repeated ui depend class: {0}", name);
    }
    return true;
}

// Both files must be read before the table counts as loaded; until then each call tries again, and
// after that it returns at once.
bool UIWidgetDependMgr::Load() {
    if (m_inited) return true;
    auto* data = DResources::LoadResourceAsset<Engine::DataAsset>(ConfigPath);
    if (data == nullptr || !AddDependData(data->data())) {
        KyvGame::DataMisses::Note(KyvGame::DataKind::File, ConfigPath);
        return false;
    }
    auto text = DResources::LoadTextResource(ForceSyncListPath);
    if (!text || text->empty()) {
        KyvGame::DataMisses::Note(KyvGame::DataKind::File, ForceSyncListPath);
        return false;
    }
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);) {
        std::string name = Trim(line);
        if (!name.empty()) m_forceSyncLoadUIList.push_back(std::move(name));
    }
    m_inited = true;
    return true;
}

// Walks the records depth first. The merged set holds classes whose templates are listed, onlyUsed
// those followed just for what they need. If A depends on B and has parent P, and P depends on C,
// the result for A is B, C, without P.
void UIWidgetDependMgr::Visit(const std::string& clsName, std::set<std::string>& merged, std::set<std::string>& onlyUsed,
                              std::vector<std::string>& result, int depth) {
    if (depth > kMaxDepth) return;
    auto it = m_dictDepend.find(clsName);
    if (it == m_dictDepend.end()) return;
    const UIDependData& data = it->second;
    for (const auto& dep : data.m_dependClassNames) {
        // A class is listed at its first sighting and not entered again, which also ends cycles.
        // One seen before as only-used is still added, since now its own template is needed.
        if (!merged.insert(dep).second) continue;
        result.push_back(dep);
        Visit(dep, merged, onlyUsed, result, depth + 1);
    }
    // A parent that is already merged has had its dependencies followed, so it is not walked
    // again.
    if (!data.m_parentName.empty() && !merged.count(data.m_parentName) && onlyUsed.insert(data.m_parentName).second)
        Visit(data.m_parentName, merged, onlyUsed, result, depth + 1);
    for (const auto& used : data.m_onlyUseDependClassNames)
        if (onlyUsed.insert(used).second) Visit(used, merged, onlyUsed, result, depth + 1);
}

// An unknown class gives an empty list, which is cached like any other answer. The returned
// reference stays valid while other classes are added, because map entries don't move.
const std::vector<std::string>& UIWidgetDependMgr::GetUIDepend(const std::string& clsName) {
    auto cached = m_depResultCache.find(clsName);
    if (cached != m_depResultCache.end()) return cached->second;
    // Both sets start with the class itself, so a cycle leading back to it neither lists it nor
    // walks it again.
    std::set<std::string> merged{clsName}, onlyUsed{clsName};
    std::vector<std::string> result;
    Visit(clsName, merged, onlyUsed, result, 0);
    return m_depResultCache[clsName] = std::move(result);
}

bool UIWidgetDependMgr::IsUIWindowNeedForceSyncLoad(const std::string& wndName) const {
    return Contains(m_forceSyncLoadUIList, wndName);
}

// Each window comes before its dependencies, and a path keeps its first place. If windows A and B
// both need C, the result is UI/A, UI/C, UI/B.
std::vector<std::string> UIWidgetDependMgr::SyncLoadUIPaths() {
    std::vector<std::string> paths;
    auto add = [&paths](const std::string& path) {
        if (!Contains(paths, path)) paths.push_back(path);
    };
    for (const auto& window : m_forceSyncLoadUIList) {
        add("UI/" + window);
        for (const auto& cls : GetUIDepend(window)) add("UI/" + cls);
    }
    return paths;
}

UIWidgetDependMgr::PreloadBatchHook UIWidgetDependMgr::PreloadBatch;

// Without the hook no paths are collected at all. With it, a call made before Load passes an empty
// list of paths.
std::shared_ptr<WebGLMiniGame::WebGLHelperPreloadAsyncOper> UIWidgetDependMgr::PreloadSyncLoadUI() {
    if (!PreloadBatch) return nullptr;
    return PreloadBatch(SyncLoadGroupKey, SyncLoadUIPaths(), 0, 10);
}

}  // namespace WukGame
