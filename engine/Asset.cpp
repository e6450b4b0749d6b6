/*
 * Owns the loaded assets in one process-wide state and turns resource paths into them.
 * Resources::Load validates a path, tries the cache, then lists matching files, those in memory
 * before those of the folder, and hands the bytes to the loader registered for the longest
 * matching extension; LoadAssetFromBytes puts the result in the store. The store is the owner,
 * while the caches hold Refs that read as empty once their asset is gone. UnloadUnusedAssets
 * gathers what scene objects, templates and AssetHolds refer to and erases the rest. The state has
 * no lock of its own.
 */
#include "engine/Asset.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "engine/AssetBundle.h"
#include "engine/Debug.h"
#include "engine/Fields.h"
#include "engine/JsonParse.h"
#include "engine/Template.h"
#include "engine/detail/World.h"
#include "engine/ui/Texture.h"

namespace Engine {

namespace fs = std::filesystem;

namespace detail {
void RegisterTemplateLoaders();
void RegisterMediaTypes();
void RegisterUiTypes();
std::vector<AssetBundle*> OpenBundles();
}  // namespace detail

// Lenient about optional fields: a missing or wrongly typed one leaves the default, and list items
// that are not strings are skipped.
struct ShaderLoader {
    static void Fill(Shader& s, const nlohmann::json& j) {
        if (j.contains("renderQueue") && j["renderQueue"].is_number_integer()) {
            // Read as 64 bits so that the range is tested before the value is narrowed to int.
            int64_t queue = j["renderQueue"].get<int64_t>();
            if (queue >= 0 && queue <= 100000) s.m_renderQueue = static_cast<int>(queue);
            else Debug::LogError("Shader " + s.name() + ": renderQueue out of range");
        }
        if (j.contains("properties") && j["properties"].is_array())
            for (auto& p : j["properties"])
                if (p.is_string()) s.m_properties.push_back(p.get<std::string>());
    }
};

namespace {

struct AssetState {
    // The owner of the assets; erasing an entry destroys its asset. Keyed by address, so an Object
    // pointer is enough to look one up.
    std::unordered_map<const Object*, std::unique_ptr<Asset>> store;
    // The Find functions return pointers into this vector. Registering another type can move its
    // contents, so such a pointer must not be kept across a registration.
    std::vector<AssetLoader> loaders;
    fs::path folder;
    // Ordered, because Candidates jumps to the first name with a prefix and reads on from there.
    std::map<std::string, Bytes> memoryFiles;
    std::unordered_map<std::string, Ref<Asset>> cache;  // "path|type"
    std::unordered_map<std::string, Ref<Shader>> shaders;
    // Instance id to the number of AssetHolds on it; ids are never reused, so an entry left by a reset
    // refers to nothing.
    std::unordered_map<int, int> held;
    bool loadersReady = false;
};

// Allocated once and not deleted, so destructors that run at exit, such as that of a static
// AssetHold, can still reach it.
AssetState& A() {
    static AssetState* state = new AssetState();
    return *state;
}

// Ignores case, so "A.TXT" ends with ".txt". The casts are needed because tolower is undefined for
// negative char values.
bool EndsWith(std::string_view s, std::string_view suffix) {
    if (s.size() < suffix.size()) return false;
    for (size_t i = 0; i < suffix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - suffix.size() + i])) !=
            std::tolower(static_cast<unsigned char>(suffix[i])))
            return false;
    return true;
}

void EnsureLoaders() {
    AssetState& a = A();
    if (a.loadersReady) return;
    // Set before the registrations run, so one that leads back here returns at once instead of
    // recursing.
    a.loadersReady = true;
    RegisterType<Asset>("Asset");
    RegisterType<TextAsset>("TextAsset");
    RegisterType<DataAsset>("DataAsset");
    RegisterType<Shader>("Shader");
    RegisterType<Object>("Object");
    // ".json" also matches the longer ".asset.json" and ".shader.json" below. The longest match
    // wins, so "cfg.asset.json" still goes to the data asset loader.
    RegisterAssetLoader({&TypeOf<TextAsset>(), {".bytes", ".txt", ".json"},
                         [](const Bytes& b, const AssetLoadContext&) { return std::make_unique<TextAsset>(b); }});
    RegisterAssetLoader({&TypeOf<DataAsset>(), {".asset.json"}, [](const Bytes& b, const AssetLoadContext& ctx) {
                             std::string error;
                             auto j = ParseJson(std::string_view(reinterpret_cast<const char*>(b.data()), b.size()), error);
                             if (!j || !j->is_object()) {
                                 Debug::LogError("Data asset is not a JSON object: " + ctx.path + (j ? "" : ": " + error));
                                 return std::unique_ptr<Asset>();
                             }
                             return std::unique_ptr<Asset>(std::make_unique<DataAsset>(std::move(*j)));
                         }});
    RegisterAssetLoader({&TypeOf<Shader>(), {".shader.json"}, [](const Bytes& b, const AssetLoadContext& ctx) {
                             std::string error;
                             auto j = ParseJson(std::string_view(reinterpret_cast<const char*>(b.data()), b.size()), error);
                             // A missing name yields a null value, which is not a string, so a
                             // missing and a wrongly typed name fail the same test.
                             if (!j || !j->is_object() || !j->value("name", nlohmann::json()).is_string()) {
                                 Debug::LogError("Shader document needs a name: " + ctx.path + (j ? "" : ": " + error));
                                 return std::unique_ptr<Asset>();
                             }
                             auto s = std::make_unique<Shader>();
                             s->SetName((*j)["name"].get<std::string>());
                             ShaderLoader::Fill(*s, *j);
                             return std::unique_ptr<Asset>(std::move(s));
                         }});
    detail::RegisterTemplateLoaders();
    detail::RegisterMediaTypes();
    detail::RegisterUiTypes();
}

// memory points into memoryFiles and loader into the list of loaders, so a candidate has to be
// used before either changes. A null memory means the bytes are read from disk.
struct Candidate {
    std::string file;  // display path
    const AssetLoader* loader;
    const Bytes* memory = nullptr;
    fs::path disk;
};

// The files that can be the asset at a resource path, in-memory first.
std::vector<Candidate> Candidates(std::string_view path) {
    EnsureLoaders();
    AssetState& a = A();
    std::vector<Candidate> out;
    std::string prefix = std::string(path) + ".";
    // The dot in the prefix keeps longer names out: "ui/icon." matches "ui/icon.png" but not
    // "ui/icon2.png". The map is sorted, so the matches stand together and the loop ends at the
    // first other name.
    for (auto it = a.memoryFiles.lower_bound(prefix); it != a.memoryFiles.end() && it->first.rfind(prefix, 0) == 0; ++it) {
        size_t extLen = 0;
        const AssetLoader* l = FindAssetLoaderForFile(it->first, &extLen);
        // The extension has to cover everything after the path. "a.b.txt" starts with "a.", but 7
        // - 4 = 3 is not the length of "a", so the file belongs to the path "a.b".
        if (l && it->first.size() - extLen == path.size()) out.push_back({it->first, l, &it->second, {}});
    }
    if (!a.folder.empty()) {
        fs::path full = a.folder / fs::path(std::string(path));
        fs::path dir = full.parent_path();
        std::string base = full.filename().string();
        // With an error code a missing directory just gives no candidates instead of an exception.
        std::error_code ec;
        std::vector<fs::path> files;
        for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
            std::string name = it->path().filename().string();
            if (name.size() > base.size() && name.compare(0, base.size(), base) == 0 && name[base.size()] == '.')
                files.push_back(it->path());
        }
        // Directory order is unspecified; sorting makes the choice between files of the same base
        // name repeatable.
        std::sort(files.begin(), files.end());
        for (auto& f : files) {
            size_t extLen = 0;
            std::string name = f.filename().string();
            const AssetLoader* l = FindAssetLoaderForFile(name, &extLen);
            if (l && name.size() - extLen == base.size()) out.push_back({f.generic_string(), l, nullptr, f});
        }
    }
    return out;
}

Asset* LoadCandidate(const Candidate& c, std::string_view path) {
    Bytes disk;
    const Bytes* bytes = c.memory;
    if (!bytes) {
        auto read = Files::ReadAllBytes(c.disk);
        if (!read) return nullptr;
        disk = std::move(*read);
        bytes = &disk;
    }
    AssetLoadContext ctx;
    std::string p(path);
    // The default name is the last step of the path: "ui/icons/star" gives "star", and a path
    // without a slash is used whole.
    ctx.name = p.substr(p.rfind('/') == std::string::npos ? 0 : p.rfind('/') + 1);
    ctx.path = c.file;
    return LoadAssetFromBytes(*c.loader, *bytes, ctx);
}

// Refuses empty, "." and ".." steps, so a path cannot climb out of the folder by its steps.
bool IsValidResourcePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    size_t start = 0;
    // The <= makes a trailing slash count: for "a/" the last round starts at the end, finds an
    // empty step and refuses the path.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        std::string_view step = path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (step.empty() || step == "." || step == "..") return false;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return true;
}

}  // namespace

void Asset::SetBundle(AssetBundle* bundle) { m_bundle = Ref<AssetBundle>(bundle); }
AssetBundle* Asset::bundle() const { return m_bundle.get(); }

// Keeps one loader per type; a later registration replaces the earlier one together with its
// extensions. The built-ins register through here as well, so they replace a loader set for one of
// their types before they ran.
void RegisterAssetLoader(AssetLoader loader) {
    auto& loaders = A().loaders;
    for (auto& l : loaders)
        if (l.type == loader.type) {
            l = std::move(loader);
            return;
        }
    loaders.push_back(std::move(loader));
}

const AssetLoader* FindAssetLoaderForType(const TypeInfo& type) {
    EnsureLoaders();
    for (auto& l : A().loaders)
        if (l.type == &type) return &l;
    return nullptr;
}

// The longest matching extension wins, and of equally long ones the first registered. The length
// returned lets callers strip the extension; it is 0 when nothing matches.
const AssetLoader* FindAssetLoaderForFile(std::string_view fileName, size_t* extensionLength) {
    EnsureLoaders();
    const AssetLoader* best = nullptr;
    size_t bestLen = 0;
    for (auto& l : A().loaders)
        for (auto& ext : l.extensions)
            if (ext.size() > bestLen && EndsWith(fileName, ext)) {
                best = &l;
                bestLen = ext.size();
            }
    if (extensionLength) *extensionLength = bestLen;
    return best;
}

Asset* LoadAssetFromBytes(const AssetLoader& loader, const Bytes& bytes, const AssetLoadContext& ctx) {
    std::unique_ptr<Asset> asset;
    // Loaders may throw on bad content. It is logged here, so callers see a null result as with a
    // loader that returns nothing.
    try {
        asset = loader.load(bytes, ctx);
    } catch (const std::exception& e) {
        Debug::LogError("Cannot load " + ctx.path + ": " + e.what());
        return nullptr;
    }
    if (!asset) return nullptr;
    // A name set by the loader stays, as with shaders, whose name comes from their document and
    // not from the file.
    if (asset->name().empty()) asset->SetName(ctx.name);
    asset->SetBundle(ctx.bundle);
    Asset* p = asset.get();
    A().store.emplace(p, std::move(asset));
    return p;
}

// For assets that do not come from a path. They get no cache entry, so Load does not return them,
// though Shader::Find does search the store.
Asset* AddAsset(std::unique_ptr<Asset> asset) {
    if (!asset) return nullptr;
    Asset* p = asset.get();
    A().store.emplace(p, std::move(asset));
    return p;
}

namespace detail {

void EnsureAssetLoaders() { EnsureLoaders(); }

// Drops assets and in-memory files but keeps the registered loaders and the hold counts. The
// folder is made absolute, so a later change of the working directory does not move it.
void ResetResources(const fs::path& folder) {
    AssetState& a = A();
    a.cache.clear();
    a.shaders.clear();
    a.memoryFiles.clear();
    // Dependent assets (templates) go before what they refer to, but order does not matter to weak refs.
    a.store.clear();
    a.folder = folder.empty() ? fs::path() : fs::absolute(folder).lexically_normal();
    Resources::SetLoadObserver({});
    EnsureLoaders();
}

void DestroyAssetObject(Object* object, bool) {
    AssetState& a = A();
    auto it = a.store.find(object);
    if (it == a.store.end()) {
        if (dynamic_cast<AssetBundle*>(object)) static_cast<AssetBundle*>(object)->Unload(false);
        return;
    }
    // Taken out before the erase, so the destructor runs at the end of the function, when the
    // store no longer lists the asset. Code reached from that destructor then finds the map in
    // order.
    std::unique_ptr<Asset> keep = std::move(it->second);
    a.store.erase(it);
}

std::vector<Asset*> StoredAssets() {
    std::vector<Asset*> out;
    for (auto& [p, a] : A().store) out.push_back(a.get());
    return out;
}

}  // namespace detail

namespace {
Resources::LoadObserver& Observer() {
    static Resources::LoadObserver observer;
    return observer;
}

// Tells the observer of successful loads, cache hits included, and returns its argument so that
// Load can end with it.
Object* Observed(std::string_view path, Object* asset) {
    if (asset && Observer()) Observer()(path, *asset);
    return asset;
}
}  // namespace

void Resources::SetLoadObserver(LoadObserver observer) { Observer() = std::move(observer); }

Object* Resources::Load(std::string_view path, const TypeInfo& type) {
    if (!IsValidResourcePath(path)) {
        Debug::LogError("Invalid resource path: \"" + std::string(path) + "\"");
        return nullptr;
    }
    AssetState& a = A();
    // The type is part of the key, so "a|TextAsset" and "a|Asset" are cached apart. Asking for one
    // file under both types runs the loader twice and gives two assets.
    std::string key = std::string(path) + "|" + type.name;
    auto hit = a.cache.find(key);
    // The Ref is empty after its asset was unloaded; the path is then loaded again and the entry
    // overwritten.
    if (hit != a.cache.end() && hit->second) return Observed(path, hit->second.get());
    for (const Candidate& c : Candidates(path)) {
        if (!c.loader->type->IsA(type)) continue;
        // A candidate that cannot be read or parsed does not end the search; the next one is
        // tried.
        if (Asset* asset = LoadCandidate(c, path)) {
            a.cache[key] = Ref<Asset>(asset);
            return Observed(path, asset);
        }
    }
    return nullptr;
}

bool Resources::Exists(std::string_view path, const TypeInfo& type) {
    if (!IsValidResourcePath(path)) return false;
    for (const Candidate& c : Candidates(path))
        if (c.loader->type->IsA(type)) return true;
    return false;
}

std::unique_ptr<ResourceRequest> Resources::LoadAsync(std::string_view path, const TypeInfo& type) {
    auto op = std::make_unique<ResourceRequest>();
    // The path is copied because the caller's view may be gone when the callback runs. The type is
    // captured by reference and must live until then.
    detail::ScheduleAsync(op.get(), 1, [p = std::string(path), &type](AsyncOperation* o) {
        Object* asset = Load(p, type);
        if (auto* r = static_cast<ResourceRequest*>(o)) r->m_asset = Ref<Object>(asset);
    });
    return op;
}

// Collects resource names first and then sends each through Load, so cached assets are reused and
// memory still comes before disk. Loading after the loops also means a loader that adds files
// cannot disturb them. Subfolders are not entered.
std::vector<Object*> Resources::LoadAll(std::string_view folder, const TypeInfo& type) {
    EnsureLoaders();
    AssetState& a = A();
    std::vector<std::string> names;
    std::string prefix = folder.empty() ? "" : std::string(folder) + "/";
    auto consider = [&](const std::string& relative) {
        if (relative.find('/') != std::string::npos) return;
        size_t extLen = 0;
        const AssetLoader* l = FindAssetLoaderForFile(relative, &extLen);
        if (!l || !l->type->IsA(type)) return;
        std::string name = prefix + relative.substr(0, relative.size() - extLen);
        // Files that differ in place or extension can share a resource name: "star.txt" in memory
        // and on disk both give "star", which is loaded once.
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    };
    for (auto& [path, bytes] : a.memoryFiles)
        if (path.rfind(prefix, 0) == 0) consider(path.substr(prefix.size()));
    if (!a.folder.empty()) {
        std::error_code ec;
        std::vector<std::string> files;
        for (auto it = fs::directory_iterator(a.folder / prefix, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
            if (it->is_regular_file()) files.push_back(it->path().filename().string());
        std::sort(files.begin(), files.end());
        for (auto& f : files) consider(f);
    }
    std::vector<Object*> out;
    for (auto& n : names)
        if (Object* o = Load(n, type)) out.push_back(o);
    return out;
}

// Erases the asset from the store even if something still refers to it. The cache entry stays
// behind with an empty Ref, which Load treats as a miss. Templates are refused with a logged
// error.
void Resources::UnloadAsset(Object* asset) {
    if (!asset) return;
    if (dynamic_cast<SceneObjectTemplate*>(asset) == nullptr && dynamic_cast<Asset*>(asset)) detail::DestroyAssetObject(asset, true);
    else if (asset) Debug::LogError("UnloadAsset takes assets that are not templates; destroy or release those instead");
}

// Counts by instance id and does not own the asset. A hold protects it from UnloadUnusedAssets,
// not from an explicit UnloadAsset.
AssetHold::AssetHold(const Object* asset) : m_asset(const_cast<Object*>(asset)) {
    if (asset == nullptr) return;
    m_heldId = asset->GetInstanceID();
    ++A().held[m_heldId];
}

AssetHold::AssetHold(AssetHold&& other) noexcept : m_asset(other.m_asset), m_heldId(other.m_heldId) {
    other.m_asset.Reset();
    // The count moves over unchanged; with id 0 the emptied hold releases nothing when it is
    // destroyed.
    other.m_heldId = 0;
}

AssetHold& AssetHold::operator=(AssetHold&& other) noexcept {
    // Without this test a self-move would release the hold and then take over nothing.
    if (this != &other) {
        Release();
        m_asset = other.m_asset;
        m_heldId = other.m_heldId;
        other.m_asset.Reset();
        other.m_heldId = 0;
    }
    return *this;
}

AssetHold::~AssetHold() { Release(); }

void AssetHold::Release() {
    if (m_heldId != 0) {
        auto& held = A().held;
        auto it = held.find(m_heldId);
        // The entry goes with the last hold, since UnloadUnusedAssets asks just whether an id is
        // present. Two holds count 2, then 1, and the second release erases it.
        if (it != held.end() && --it->second <= 0) held.erase(it);
    }
    m_heldId = 0;
    m_asset.Reset();
}

// Marks and sweeps before it returns: used collects what is reachable, and stored assets outside
// it are destroyed. The returned operation has nothing left to do.
std::unique_ptr<AsyncOperation> Resources::UnloadUnusedAssets() {
    AssetState& a = A();
    std::vector<const Object*> used;
    RefMap recorder;
    // Instead of swapping references, this map writes down the ones it is shown, so the fields'
    // remap functions double as a way to list what a component refers to.
    recorder.RecordInto(&used);
    auto visit = [&](const SceneObject* o) {
        for (size_t i = 0; i < o->componentCount(); ++i) {
            Component* c = o->GetComponentAt(i);
            for (const FieldInfo* f : c->GetType().RemapFields()) f->remap(*c, recorder);
        }
    };
    for (auto& o : detail::W().objects) visit(o.get());
    // What a template refers to counts as used even if the template itself is dropped below, so
    // those assets can go on a later call at the earliest.
    for (auto& [p, asset] : a.store)
        if (auto* t = dynamic_cast<SceneObjectTemplate*>(asset.get()))
            if (t->root())
                t->root()->VisitPreOrder(true, [&](const SceneObject* o) {
                    visit(o);
                    return true;
                });
    if (!a.held.empty())
        for (auto& [p, asset] : a.store)
            if (a.held.count(asset->GetInstanceID()) != 0) used.push_back(p);
    // A sprite in use keeps the texture it is cut from.
    for (size_t i = 0, n = used.size(); i < n; ++i)
        if (const auto* sprite = dynamic_cast<const Sprite*>(used[i]); sprite && sprite->texture()) used.push_back(sprite->texture());
    // binary_search needs the order. Objects recorded more than once do no harm.
    std::sort(used.begin(), used.end());
    // Gathered first, because erasing during the walk would invalidate the iterator it stands on.
    std::vector<const Object*> doomed;
    for (auto& [p, asset] : a.store)
        if (!std::binary_search(used.begin(), used.end(), p)) doomed.push_back(p);
    for (const Object* p : doomed) a.store.erase(p);
    auto op = std::make_unique<AsyncOperation>();
    detail::ScheduleAsync(op.get(), 1, [](AsyncOperation*) {});
    return op;
}

void Resources::AddFile(std::string pathWithExtension, Bytes bytes) {
    AssetState& a = A();
    a.memoryFiles[pathWithExtension] = std::move(bytes);
    // A replaced file is read again on the next load.
    for (auto it = a.cache.begin(); it != a.cache.end();) {
        // Turns the key "ui/star|TextAsset" into "ui/star." and drops it when the new file starts
        // with that. Just the cache entry goes: the asset already loaded stays in the store with
        // its old content for those who hold it.
        if (pathWithExtension.rfind(it->first.substr(0, it->first.find('|')) + ".", 0) == 0) it = a.cache.erase(it);
        else ++it;
    }
}

size_t Resources::LoadedAssetCount() { return A().store.size(); }

// Searches from cheap to costly: names found before, stored assets, open bundles, then the shader
// documents. The name is the one inside a document and not its path, so the documents must be
// loaded to compare it.
Shader* Shader::Find(std::string_view name) {
    AssetState& a = A();
    auto hit = a.shaders.find(std::string(name));
    if (hit != a.shaders.end() && hit->second) return hit->second.get();
    for (auto& [p, asset] : a.store)
        if (auto* s = dynamic_cast<Shader*>(asset.get()); s && s->name() == name) return s;
    for (AssetBundle* b : detail::OpenBundles())
        for (Object* o : b->LoadAllAssets(TypeOf<Shader>()))
            if (o->name() == name) return static_cast<Shader*>(o);
    // Built-ins: every shader document of the folder and of memory.
    std::vector<std::string> paths;
    // 12 is the length of ".shader.json"; what remains is the path that Load expects.
    for (auto& [path, bytes] : a.memoryFiles)
        if (EndsWith(path, ".shader.json")) paths.push_back(path.substr(0, path.size() - 12));
    if (!a.folder.empty()) {
        std::error_code ec;
        for (auto it = fs::recursive_directory_iterator(a.folder, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec)) {
            std::string rel = it->path().lexically_relative(a.folder).generic_string();
            if (EndsWith(rel, ".shader.json")) paths.push_back(rel.substr(0, rel.size() - 12));
        }
    }
    // Shaders loaded on the way to the match stay in the store, so a later search for one of them
    // ends at the store scan.
    for (auto& p : paths)
        if (auto* s = Resources::Load<Shader>(p); s && s->name() == name) {
            a.shaders[std::string(name)] = Ref<Shader>(s);
            return s;
        }
    return nullptr;
}

// Numbers names from 1 in the order they are first asked for: "a" gives 1, "b" 2 and "a" again 1,
// because emplace leaves an existing entry alone. The numbers depend on that order, so they hold
// within one run and should not be saved.
int Shader::PropertyToID(std::string_view name) {
    static std::unordered_map<std::string, int>* ids = new std::unordered_map<std::string, int>();
    auto [it, inserted] = ids->emplace(std::string(name), static_cast<int>(ids->size()) + 1);
    return it->second;
}

}  // namespace Engine
