/*
 * Opens zip archives as asset bundles, loads their assets on demand and unloads them, keeping the
 * shared state in one BundleState. Open checks the manifest, indexes the entries by key and adds
 * the finished bundle to the open list; the file, memory and async entry points lead to it. Asset
 * requests turn a name into a key, pick the first entry whose type fits and go through Load, which
 * caches the result on the entry. A loader may itself open or unload bundles, so Load and Unload
 * share m_loading and m_closed to keep a bundle alive until its outermost load returns.
 */
#include "engine/AssetBundle.h"

#include <algorithm>
#include <map>

#include "engine/Archive.h"
#include "engine/Debug.h"
#include "engine/JsonParse.h"

namespace Engine {

namespace detail {
void DestroyAssetObject(Object* object, bool immediate);
}

namespace {

// The byKey lists hold raw pointers to bundles that the open list owns, so whatever takes a bundle
// out of open must take it out of byKey as well.
struct BundleState {
    std::vector<std::unique_ptr<AssetBundle>> open;
    // Bundles unloaded while one of their assets loads: they go when that load returns.
    std::vector<std::unique_ptr<AssetBundle>> closing;
    // The open bundles holding an asset of each key, in the order they opened.
    std::unordered_map<std::string, std::vector<AssetBundle*>> byKey;
    // One record per effective Unload, oldest first; it grows until ResetBundles clears it.
    std::vector<AssetBundle::UnloadRecord> unloads;
};

// Allocated on first use and never freed, so static destruction at exit destroys no bundle when
// other statics may already be gone.
BundleState& B() {
    static BundleState* state = new BundleState();
    return *state;
}

std::string_view LastComponent(std::string_view s) {
    size_t slash = s.rfind('/');
    return slash == std::string_view::npos ? s : s.substr(slash + 1);
}

// An asset's key: its name's last component, lower case.
std::string KeyOf(std::string_view name) {
    // The extension stays and only ASCII letters change, whatever the locale:
    // "Assets/UI/Login.PNG" becomes "login.png". Names that differ only in folder or case
    // therefore share a key.
    std::string out(LastComponent(name));
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Reads the bytes a bundle path names: a plain path, "file://path" or "jar:file://zip!/entry".
std::optional<Bytes> ReadBundleBytes(std::string_view path, std::string& error) {
    std::string p(path);
    if (p.rfind("jar:file://", 0) == 0) {
        size_t bang = p.find("!/");
        if (bang == std::string::npos) {
            error = "package path without \"!/\": " + p;
            return std::nullopt;
        }
        std::string zip = p.substr(11, bang - 11);
        std::string entry = p.substr(bang + 2);
        auto resolved = Files::Resolve(zip, false);
        if (!resolved) {
            error = Files::LastError();
            return std::nullopt;
        }
        return ReadZipEntry(*resolved, entry, error);
    }
    if (p.rfind("file://", 0) == 0) p = p.substr(7);
    auto bytes = Files::ReadAllBytes(p);
    if (!bytes) error = Files::LastError();
    return bytes;
}

}  // namespace

namespace detail {

// A snapshot, so the caller can open or unload bundles while walking it. Bundles waiting in
// closing are not in it.
std::vector<AssetBundle*> OpenBundles() {
    std::vector<AssetBundle*> out;
    for (auto& b : B().open) out.push_back(b.get());
    return out;
}

// The key lists go first because they point at the bundles that the next lines destroy.
void ResetBundles() {
    B().byKey.clear();
    B().open.clear();
    B().closing.clear();
    B().unloads.clear();
}

}  // namespace detail

AssetBundle* AssetBundleCreateRequest::assetBundle() const { return m_bundle.get(); }

// Builds the bundle completely before anything shared is touched, so a failure at any check just
// logs, frees the partial bundle and returns null.
AssetBundle* AssetBundle::Open(Bytes archive, const std::string& source) {
    auto fail = [&](const std::string& why) -> AssetBundle* {
        Debug::LogError("Cannot open bundle " + source + ": " + why);
        return nullptr;
    };
    std::string error;
    auto entries = ReadZip(archive.data(), archive.size(), error);
    if (!entries) return fail(error);
    auto manifestIt = entries->find("bundle.json");
    if (manifestIt == entries->end()) return fail("no manifest \"bundle.json\"");
    std::string jsonError;
    std::optional<nlohmann::json> parsed = ParseJson(
        std::string_view(reinterpret_cast<const char*>(manifestIt->second.data()), manifestIt->second.size()), jsonError);
    if (!parsed) return fail("the manifest: " + jsonError);
    nlohmann::json& m = *parsed;
    // The order matters: contains comes before each operator[], which on a mutable JSON object
    // would insert a null for a missing key.
    if (!m.is_object() || !m.contains("format") || m["format"] != "bundle/1" || !m.contains("name") ||
        !m["name"].is_string() || m["name"].get<std::string>().empty())
        return fail("the manifest is not a bundle/1 document with a name");
    std::string name = m["name"].get<std::string>();
    // Only the open list is searched, so a name is free again as soon as its bundle is unloaded,
    // even while that one waits in closing.
    if (FindOpen(name)) return fail("a bundle named \"" + name + "\" is already open");
    auto bundle = std::make_unique<AssetBundle>();
    bundle->SetName(name);
    if (m.contains("contentHash") && m["contentHash"].is_string()) bundle->m_contentHash = m["contentHash"].get<std::string>();
    if (m.contains("dependencies")) {
        if (!m["dependencies"].is_array()) return fail("\"dependencies\" must be an array");
        for (auto& d : m["dependencies"])
            if (d.is_string()) bundle->m_dependencies.push_back(d.get<std::string>());
    }
    if (m.contains("assets")) {
        if (!m["assets"].is_array()) return fail("\"assets\" must be an array");
        for (auto& a : m["assets"]) {
            // A missing member reads as a null value here, which is not a string, so absent and
            // wrongly typed members are refused alike. The is_object test has to come first, since
            // value throws on anything else.
            if (!a.is_object() || !a.value("name", nlohmann::json()).is_string() || !a.value("type", nlohmann::json()).is_string() ||
                !a.value("file", nlohmann::json()).is_string())
                return fail("an asset needs a name, a type and a file");
            Entry e;
            e.name = a["name"].get<std::string>();
            e.key = KeyOf(e.name);
            e.type = a["type"].get<std::string>();
            e.file = a["file"].get<std::string>();
            if (!entries->count(e.file)) return fail("asset file \"" + e.file + "\" is missing");
            const TypeInfo* type = FindType(e.type);
            // An unknown type drops just this entry and the bundle still opens. Load relies on
            // this check, as it dereferences both lookups without testing them.
            if (!type || !FindAssetLoaderForType(*type)) {
                Debug::LogError("Bundle " + name + ": asset \"" + e.name + "\" has an unknown type " + e.type);
                continue;
            }
            // The index is taken before the push, so the size is the position the entry is about
            // to get. Several entries may share a key, and their indices stay in manifest order.
            bundle->m_byKey[e.key].push_back(static_cast<uint32_t>(bundle->m_entries.size()));
            bundle->m_entries.push_back(std::move(e));
        }
    }
    if (m.contains("scenes")) {
        if (!m["scenes"].is_array()) return fail("\"scenes\" must be an array");
        for (auto& s : m["scenes"]) {
            if (!s.is_object() || !s.value("name", nlohmann::json()).is_string() || !s.value("file", nlohmann::json()).is_string())
                return fail("a scene needs a name and a file");
            SceneEntry e;
            e.name = s["name"].get<std::string>();
            auto path = s.find("path");
            if (path != s.end() && !path->is_string()) return fail("a scene's \"path\" must be a string");
            // A scene named "Login" without a path gets "Assets/Scenes/Login.scene".
            e.path = path != s.end() ? path->get<std::string>() : "Assets/Scenes/" + e.name + ".scene";
            e.file = s["file"].get<std::string>();
            if (!entries->count(e.file)) return fail("scene file \"" + e.file + "\" is missing");
            bundle->m_scenes.push_back(std::move(e));
        }
    }
    entries->erase("bundle.json");
    bundle->m_files = std::move(*entries);
    AssetBundle* p = bundle.get();
    // Runs once per distinct key, so a bundle with two entries under one key is still listed once.
    // The pointer stays valid when the owning unique_ptr moves into open.
    for (const auto& held : p->m_byKey) B().byKey[held.first].push_back(p);
    B().open.push_back(std::move(bundle));
    return p;
}

AssetBundle* AssetBundle::LoadFromFile(std::string_view path) {
    std::string error;
    auto bytes = ReadBundleBytes(path, error);
    if (!bytes) {
        Debug::LogError("Cannot open bundle " + std::string(path) + ": " + error);
        return nullptr;
    }
    return Open(std::move(*bytes), std::string(path));
}

AssetBundle* AssetBundle::LoadFromMemory(const Bytes& bytes) { return Open(bytes, "from memory"); }

std::unique_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(std::string_view path) {
    auto op = std::make_unique<AssetBundleCreateRequest>();
    // The path is copied because the caller's view may be gone when this runs. With a null
    // operation the bundle is still opened; only the result is not stored.
    detail::ScheduleAsync(op.get(), 1, [p = std::string(path)](AsyncOperation* o) {
        AssetBundle* b = LoadFromFile(p);
        if (auto* r = static_cast<AssetBundleCreateRequest*>(o)) r->m_bundle = Ref<AssetBundle>(b);
    });
    return op;
}

std::unique_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromMemoryAsync(Bytes bytes) {
    auto op = std::make_unique<AssetBundleCreateRequest>();
    detail::ScheduleAsync(op.get(), 1, [bytes = std::move(bytes)](AsyncOperation* o) {
        AssetBundle* b = LoadFromMemory(bytes);
        if (auto* r = static_cast<AssetBundleCreateRequest*>(o)) r->m_bundle = Ref<AssetBundle>(b);
    });
    return op;
}

std::vector<AssetBundle*> AssetBundle::GetAllLoadedAssetBundles() { return detail::OpenBundles(); }

AssetBundle* AssetBundle::FindOpen(std::string_view bundleName) {
    for (auto& b : B().open)
        if (b->name() == bundleName) return b.get();
    return nullptr;
}

const AssetBundle::Entry* AssetBundle::Find(std::string_view name, const TypeInfo& type) const {
    return FindKey(KeyOf(name), type);
}

// The type decides between entries that share a key: if "icon" is listed first as a TextAsset and
// then as a DataAsset, asking for DataAsset skips the first, while asking for Asset returns it.
const AssetBundle::Entry* AssetBundle::FindKey(const std::string& key, const TypeInfo& type) const {
    auto it = m_byKey.find(key);
    if (it == m_byKey.end()) return nullptr;
    for (uint32_t i : it->second) {
        const Entry& e = m_entries[i];
        const TypeInfo* t = FindType(e.type);
        if (t && t->IsA(type)) return &e;
    }
    return nullptr;
}

Object* AssetBundle::Load(Entry& e) {
    // Reached when a loader unloads its own bundle and then asks it for another asset.
    if (m_closed) return nullptr;
    // A cached asset that has since been unloaded no longer counts as loaded, so the next request
    // builds it again.
    if (e.loaded) return e.loaded.get();
    const AssetLoader* loader = FindAssetLoaderForType(*FindType(e.type));
    AssetLoadContext ctx;
    ctx.bundle = this;
    ctx.name = std::string(LastComponent(e.name));
    ctx.path = this->name() + ":" + e.file;
    // Counted before the loader runs, so failed loads count and cached answers do not.
    ++e.loads;
    // The loader may unload this bundle: it stays until the load is over (see Unload).
    ++m_loading;
    Asset* asset = LoadAssetFromBytes(*loader, m_files.at(e.file), ctx);
    --m_loading;
    // Only a bundle that is still open caches the result. A failed load leaves the entry empty, so
    // a later request tries again.
    if (!m_closed) {
        e.loaded = Ref<Asset>(asset);
        return asset;
    }
    // Unload(true) ran during this load and could not see the asset, which was not yet in its
    // entry, so it is destroyed here and the caller gets null. After Unload(false) the asset is
    // returned and outlives the bundle.
    if (m_closedWithAll && asset) {
        detail::DestroyAssetObject(asset, true);
        asset = nullptr;
    }
    // Loads of one bundle can nest, and only the outermost may end it; an inner one would free the
    // object its callers are still running in.
    if (m_loading == 0) {
        auto& closing = B().closing;
        auto self = std::find_if(closing.begin(), closing.end(), [this](const auto& b) { return b.get() == this; });
        if (self != closing.end()) {
            // Ownership moves to a local so that the destructor runs after the list is consistent
            // again. From the end of this block no member may be touched; the return uses only a
            // local.
            std::unique_ptr<AssetBundle> gone = std::move(*self);
            closing.erase(self);  // this object is gone with gone
        }
    }
    return asset;
}

Object* AssetBundle::LoadAsset(std::string_view name, const TypeInfo& type) {
    // The entry belongs to this non-const bundle, so dropping const is valid; Load needs to write
    // its cache and count.
    Entry* e = const_cast<Entry*>(Find(name, type));
    return e ? Load(*e) : nullptr;
}

// Tries the given bundle first, then the others holding the key in the order they opened. A bundle
// whose load fails does not end the search.
Object* AssetBundle::LoadFromOpenBundles(std::string_view name, const TypeInfo& type, AssetBundle* first) {
    const std::string key = KeyOf(name);
    auto load = [&](AssetBundle& b) -> Object* {
        Entry* e = const_cast<Entry*>(b.FindKey(key, type));
        return e ? b.Load(*e) : nullptr;
    };
    const Ref<AssetBundle> given(first);
    if (first)
        if (Object* o = load(*first)) return o;
    // Looked up only after the first attempt, because that load may change the map and invalidate
    // an earlier iterator.
    auto holders = B().byKey.find(key);
    if (holders == B().byKey.end()) return nullptr;
    // Handles: a load may open or unload bundles.
    const std::vector<Ref<AssetBundle>> bundles(holders->second.begin(), holders->second.end());
    for (const Ref<AssetBundle>& handle : bundles) {
        AssetBundle* b = handle.get();
        // Skips bundles unloaded by an earlier load in this loop, and the given one, which has
        // already been tried.
        if (!b || (first && handle == given)) continue;
        if (Object* o = load(*b)) return o;
    }
    return nullptr;
}

std::unique_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(std::string_view name, const TypeInfo& type) {
    auto op = std::make_unique<AssetBundleRequest>();
    // The handle lets the bundle be unloaded before this runs, and the result is then null. The
    // type is captured by reference and must outlive the operation.
    detail::ScheduleAsync(op.get(), 1, [self = Ref<AssetBundle>(this), n = std::string(name), &type](AsyncOperation* o) {
        Object* asset = self ? self->LoadAsset(n, type) : nullptr;
        if (auto* r = static_cast<AssetBundleRequest*>(o)) r->m_asset = Ref<Object>(asset);
    });
    return op;
}

std::vector<Object*> AssetBundle::LoadAllAssets(const TypeInfo& type) {
    std::vector<Object*> out;
    // Names are copied up front because m_entries dies with the bundle if a load unloads it.
    std::vector<std::string> names;
    for (const Entry& e : m_entries) {
        const TypeInfo* t = FindType(e.type);
        if (t && t->IsA(type)) names.push_back(e.name);
    }
    // A load may unload this bundle.
    const Ref<AssetBundle> self(this);
    for (auto& n : names) {
        if (!self) break;
        if (Object* o = LoadAsset(n, type)) out.push_back(o);
    }
    return out;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> out;
    for (const Entry& e : m_entries) out.push_back(e.name);
    return out;
}

std::vector<std::string> AssetBundle::GetAllScenePaths() const {
    std::vector<std::string> out;
    for (const SceneEntry& s : m_scenes) out.push_back(s.path);
    return out;
}

bool AssetBundle::Contains(std::string_view name) const { return Find(name, TypeOf<Object>()) != nullptr; }

std::optional<nlohmann::json> AssetBundle::LoadSceneDocument(std::string_view scenePath) const {
    for (const SceneEntry& s : m_scenes) {
        // Either the full path or the bare name matches, and the first match decides: if its JSON
        // is bad, the error is logged and later scenes are not tried.
        if (s.path != scenePath && s.name != scenePath) continue;
        const Bytes& bytes = m_files.at(s.file);
        std::string error;
        std::optional<nlohmann::json> j =
            ParseJson(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), error);
        if (!j) Debug::LogError("Bundle " + name() + ": scene " + s.name + ": " + error);
        return j;
    }
    return std::nullopt;
}

// Sums over every entry with the key, whatever its type: one loaded twice and another loaded once
// give 3.
int AssetBundle::LoadCount(std::string_view name) const {
    std::string key = KeyOf(name);
    int n = 0;
    for (const Entry& e : m_entries)
        if (e.key == key) n += e.loads;
    return n;
}

const std::vector<AssetBundle::UnloadRecord>& AssetBundle::UnloadHistory() { return B().unloads; }

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    // A repeated call while a load is still running does nothing and adds no second record.
    if (m_closed) return;
    B().unloads.push_back({name(), unloadAllLoadedObjects});
    // Without the flag, loaded assets stay alive in the engine and only the bundle goes.
    if (unloadAllLoadedObjects)
        for (Entry& e : m_entries)
            if (Asset* a = e.loaded.get()) detail::DestroyAssetObject(a, true);
    for (const auto& held : m_byKey) {
        auto holders = B().byKey.find(held.first);
        if (holders == B().byKey.end()) continue;
        std::erase(holders->second, this);
        // Empty lists are removed, so a key is present only while some open bundle holds it.
        if (holders->second.empty()) B().byKey.erase(holders);
    }
    auto& open = B().open;
    for (auto it = open.begin(); it != open.end(); ++it)
        if (it->get() == this) {
            // Taken out before the erase, so the bundle is not destroyed inside the vector
            // operation but when self leaves scope, or lives on in closing.
            std::unique_ptr<AssetBundle> self = std::move(*it);
            open.erase(it);
            if (m_loading == 0) return;  // this object is gone with self
            // A load of this bundle is under way below: it ends the bundle once it returns.
            m_closed = true;
            m_closedWithAll = unloadAllLoadedObjects;
            B().closing.push_back(std::move(self));
            return;
        }
}

}  // namespace Engine
