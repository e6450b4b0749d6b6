/*
 * Each accepted request waits in a queue as an address plus a closure over its shell, and
 * CheckWaitingQueue serves the queue from the front. A sprite held in memory answers at once;
 * otherwise a routine reads the cache folder or downloads. A routine that finishes its work calls
 * RoutineEnded, which lets the queue move on, so m_isBusy stays true while a download is in
 * flight. ClearData raises m_generation, and a loop or routine that carries an older number stops
 * without serving further.
 */
#include "features/profile/heads/ImageLoaderMgr.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <vector>

#include "core/app/DLogger.h"
#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/SceneObject.h"
#include "platform/UrlSafety.h"
#include "session/platforminfo/PlatformConfigMgr.h"

namespace KyvGame {

void ImageLoaderCallbackShell::OnCallback(Engine::Sprite* sprite) {
    // The member is emptied before anything is tested, so a null sprite or a refusal uses the
    // shell up too, and the condition sees a shell whose Valid() is already false.
    Callback cb = std::move(callback);
    callback = nullptr;
    if (cb && sprite != nullptr && (!condition || condition(*this))) cb(sprite);
}

int32_t ImageLoaderMgr::AddressHash(const std::string& url) {
    uint32_t h = 2166136261u;
    // Reading the bytes as unsigned keeps characters above 127 from being sign-extended into the
    // hash. The multiplication wraps modulo 2^32, and the final cast can give a negative number,
    // so a cache file name may start with a minus sign.
    for (unsigned char c : url) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int32_t>(h);
}

std::string ImageLoaderMgr::LocalImagePath() { return Engine::Application::persistentDataPath() + "/ImageCache"; }

std::string ImageLoaderMgr::AddressOf(const std::string& url, bool fullPath) {
    std::string address = url;
    if (!fullPath) {
        // GetFileNameByPath returns nothing for text without a slash, so a bare "x.png" is taken
        // as it is, while "a/b/x.png" is cut to "x.png".
        const std::string file = url.find('/') == std::string::npos ? url : GetFileNameByPath(url);
        address = WukGame::IsPlainFileName(file) ? PlatformConfigMgr::Instance().ConvertImagePath(file) : std::string();
    }
    // Addresses from other players open only for http and https.
    return !address.empty() && WukGame::IsWebAddress(address) ? address : std::string();
}

ImageShellPtr ImageLoaderMgr::AddImagePath(const std::string& url, ImageLoaderCallbackShell::Callback callBack, bool fullPath,
                                           std::function<bool(const ImageLoaderCallbackShell&)> condition) {
    const std::string address = AddressOf(url, fullPath);
    auto shell = std::make_shared<ImageLoaderCallbackShell>();
    if (address.empty()) return shell;
    shell->callback = std::move(callBack);
    shell->condition = std::move(condition);
    // The closure shares ownership of the shell, so a request is served even if the caller drops
    // its pointer. Disposing the shell does not remove the request from the queue; only the answer
    // is lost.
    m_queWating.push_back({address, [shell](Engine::Sprite* sprite) { shell->OnCallback(sprite); }});
    // An idle loader serves inside this call, so a picture in memory or in the cache folder can
    // run the callback before the caller has received the shell.
    if (!m_isBusy) CheckWaitingQueue();
    return shell;
}

Engine::Sprite* ImageLoaderMgr::MakeSprite(const Engine::Bytes& bytes) {
    Engine::Texture2D* texture = Engine::Texture2D::Create(100, 100);
    if (texture == nullptr) return nullptr;
    if (!texture->LoadImage(bytes)) {
        Engine::Destroy(texture, 0);
        return nullptr;
    }
    // The rect is read after LoadImage, so it follows the decoded picture and not the size the
    // texture was created with.
    return Engine::Sprite::Create(texture, {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())}, m_centerPivot);
}

void ImageLoaderMgr::SaveFileData(const std::string& url, Engine::Sprite* sprite) {
    // Returning early keeps each address in m_queHash once, in step with the map. Eviction follows
    // the order of insertion, and a later hit does not renew an entry: the 51st address pushes out
    // the first one stored.
    if (m_dicFileCache.contains(url)) return;
    m_dicFileCache[url] = sprite;
    m_queHash.push_back(url);
    if (m_queHash.size() > MAX_CACHE_SIZE) {
        m_dicFileCache.erase(m_queHash.front());
        m_queHash.pop_front();
    }
}

void ImageLoaderMgr::CheckWaitingQueue() {
    while (true) {
        m_isBusy = false;
        if (m_queWating.empty()) return;
        m_isBusy = true;
        QueueWaitData data = std::move(m_queWating.front());
        m_queWating.pop_front();
        const int32_t hash = AddressHash(data.m_path);
        auto cached = m_dicFileCache.find(data.m_path);
        if (cached != m_dicFileCache.end()) {
            data.m_onLoaded(cached->second.get());
            continue;
        }
        Engine::Files::CreateFolders(LocalImagePath());
        // Both values are taken before the start call: data is moved into the routine, and the
        // routine may run a callback that raises m_generation.
        const uint64_t generation = m_generation;
        const std::string address = data.m_path;
        Engine::Routine routine = HasLocalImage(address, hash) ? LoadLocalImage(std::move(data), hash, generation)
                                                               : DownloadImage(std::move(data), generation);
        // A load from the cache folder finishes inside StartGlobalRoutine. With m_starting set,
        // RoutineEnded only leaves a note and this loop takes the next request, so a run of cached
        // files does not nest one call deeper per file.
        m_starting = true;
        m_endedWhileStarting = false;
        GameRoutine started = RoutineMgr::Instance().StartGlobalRoutine(address, std::move(routine));
        m_starting = false;
        // A callback that cleared the loader has ended this loop too (and may have started a newer one).
        if (generation != m_generation) return;
        // Stored only after the generation check, since a newer loop may already have put its own
        // routine here.
        m_routine = std::move(started);
        if (m_endedWhileStarting || !m_routine.m_cort) continue;
        return;
    }
}

void ImageLoaderMgr::RoutineEnded(uint64_t generation) {
    if (generation != m_generation) return;
    if (m_starting) {
        m_endedWhileStarting = true;
        return;
    }
    CheckWaitingQueue();
}

bool ImageLoaderMgr::HasLocalImage(const std::string& url, int32_t hash) const {
    const std::string file = LocalImagePath() + "/" + std::to_string(hash);
    // The address beside the file tells two addresses of one hash apart.
    const std::optional<std::string> owner = Engine::Files::ReadAllText(file + ".url");
    // When two addresses share a hash, the folder holds the one written last; the other fails this
    // comparison and is downloaded again.
    return owner && *owner == url && Engine::Files::Exists(file);
}

Engine::Routine ImageLoaderMgr::LoadLocalImage(QueueWaitData data, int32_t hash, uint64_t generation) {
    const std::string file = LocalImagePath() + "/" + std::to_string(hash);
    const std::optional<Engine::Bytes> bytes = Engine::Files::ReadAllBytes(file);
    Engine::Sprite* sprite = bytes ? MakeSprite(*bytes) : nullptr;
    if (sprite == nullptr) {
        // A file that does not decode is dropped; the request goes back to the front and is downloaded.
        Engine::Files::Delete(file);
        Engine::Files::Delete(file + ".url");
        if (generation == m_generation) m_queWating.push_front(std::move(data));
    } else {
        SaveFileData(data.m_path, sprite);
        data.m_onLoaded(sprite);
    }
    RoutineEnded(generation);
    // Nothing is awaited in this body, so this statement is what makes the function a coroutine.
    co_return;
}

// The data is taken by value because the coroutine outlives the loop turn that started it.
Engine::Routine ImageLoaderMgr::DownloadImage(QueueWaitData data, uint64_t generation) {
    m_request = Engine::WebRequest::GetTexture(data.m_path);
    m_request->SetMaxBytes(kMaxImageBytes);
    m_request->SetTimeout(kDownloadTimeoutSeconds);
    m_request->SendWebRequest();
    co_await *m_request;
    // A logout stops this routine before it drops the request; a later generation never serves.
    if (generation != m_generation || !m_request) co_return;
    // Moving the request into a local keeps its bytes alive for the file writes and leaves
    // m_request free, whatever the callback or the next download does with it.
    std::unique_ptr<Engine::WebRequest> request = std::move(m_request);
    if (!request->isNetworkError() && !request->isHttpError()) {
        if (Engine::Sprite* sprite = MakeSprite(request->data())) {
            SaveFileData(data.m_path, sprite);
            const std::string file = LocalImagePath() + "/" + std::to_string(AddressHash(data.m_path));
            // The picture is written before its address file, and HasLocalImage accepts no picture
            // without one.
            Engine::Files::WriteAtomic(file, request->data().data(), request->data().size());
            Engine::Files::WriteAtomic(file + ".url", data.m_path);
            TrimCacheFolder();
            data.m_onLoaded(sprite);
        }
    } else {
        DLogger::Warning("image download failed: {0}", request->error());
    }
    RoutineEnded(generation);
}

void ImageLoaderMgr::TrimCacheFolder() {
    struct Entry {
        std::string name;
        int64_t bytes;
        std::filesystem::file_time_type written;
    };
    const std::string folder = LocalImagePath();
    std::vector<Entry> pictures;
    int64_t total = 0;
    for (const std::string& name : Engine::Files::ListFiles(folder)) {
        // The pictures are named by their hash alone; address files and anything else go with them or stay.
        if (name.empty() || name.find('.') != std::string::npos) continue;
        const std::string path = folder + "/" + name;
        const int64_t bytes = Engine::Files::Length(path).value_or(0);
        // A picture whose time cannot be read counts as the oldest and goes first; an unreadable
        // length counts as zero bytes.
        pictures.push_back({name, bytes, Engine::Files::LastWriteTime(path).value_or(std::filesystem::file_time_type::min())});
        total += bytes;
    }
    if (pictures.size() <= kMaxCacheFiles && total <= kMaxCacheBytes) return;
    std::sort(pictures.begin(), pictures.end(), [](const Entry& a, const Entry& b) {
        return a.written != b.written ? a.written < b.written : a.name < b.name;
    });
    size_t count = pictures.size();
    for (const Entry& e : pictures) {
        // Both bounds must hold before deleting stops. Thirty pictures of 2 MiB are few enough but
        // total 60 MiB, so the six oldest go to reach 48.
        if (count <= kMaxCacheFiles && total <= kMaxCacheBytes) break;
        Engine::Files::Delete(folder + "/" + e.name);
        Engine::Files::Delete(folder + "/" + e.name + ".url");
        --count;
        total -= e.bytes;
    }
    DLogger::Info("image cache trimmed to {0} files", count);
}

void ImageLoaderMgr::ClearData() {
    // Raised before anything is torn down, so a loop still on the stack finds itself outdated.
    // Waiting requests are dropped unanswered, and the cache folder is left alone.
    ++m_generation;
    // The routine goes before its request: it waits on it.
    RoutineMgr::Instance().StopRoutine(m_routine);
    if (m_request) m_request->Abort();
    m_request.reset();
    m_dicFileCache.clear();
    m_queHash.clear();
    m_queWating.clear();
    m_isBusy = false;
}

std::string ImageLoaderMgr::GetFileNameByPath(const std::string& path) {
    std::string p = path;
    std::replace(p.begin(), p.end(), '\\', '/');
    const size_t slash = p.rfind('/');
    return slash == std::string::npos ? std::string() : p.substr(slash + 1);
}

std::string ImageLoaderMgr::GetImageMineByPath(const std::string& path) {
    const size_t dot = path.rfind('.');
    if (dot == std::string::npos) return "image/jpg";
    std::string ext = path.substr(dot + 1);
    // std::tolower needs a value that fits an unsigned char, hence the parameter type. "photo.PNG"
    // gives "image/png".
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return "image/" + ext;
}

}  // namespace KyvGame
