#pragma once

// Turns photo addresses into sprites, one request at a time in the order asked: the last 50 sprites
// stay in memory, the downloaded files stay in a cache folder for later runs. A requester holds a
// shell through which a late answer can be refused.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/app/RoutineMgr.h"
#include "core/app/Singleton.h"
#include "engine/Routine.h"
#include "engine/WebRequest.h"
#include "engine/ui/Texture.h"

namespace KyvGame {

class ImageLoaderCallbackShell {
public:
    using Callback = std::function<void(Engine::Sprite*)>;
    explicit ImageLoaderCallbackShell(Callback cb = nullptr) : callback(std::move(cb)) {}
    bool Valid() const { return static_cast<bool>(callback); }
    void Dispose() { callback = nullptr; }
    // Runs the callback at most once, when the condition (if any) lets it through.
    void OnCallback(Engine::Sprite* sprite);

    Callback callback;
    std::function<bool(const ImageLoaderCallbackShell&)> condition;
};

using ImageShellPtr = std::shared_ptr<ImageLoaderCallbackShell>;

class ImageLoaderMgr : public Singleton<ImageLoaderMgr> {
public:
    static constexpr size_t MAX_CACHE_SIZE = 50;
    // A downloaded image larger than this is refused.
    static constexpr uint64_t kMaxImageBytes = 2u << 20;
    // One slow image host must not hold the queue for long.
    static constexpr int kDownloadTimeoutSeconds = 20;
    // The cache folder keeps at most this many pictures and bytes; the oldest written go first.
    static constexpr size_t kMaxCacheFiles = 400;
    static constexpr int64_t kMaxCacheBytes = 48ll << 20;

    // With fullPath false the address is built from the file name on the image host; an empty
    // address gives a shell that never answers.
    ImageShellPtr AddImagePath(const std::string& url, ImageLoaderCallbackShell::Callback callBack, bool fullPath,
                               std::function<bool(const ImageLoaderCallbackShell&)> condition = nullptr);
    void ClearData();
    void Init() {}
    // "\" counts as "/"; the text after the last "/", empty without one.
    static std::string GetFileNameByPath(const std::string& path);
    // "image/" and the lower-cased extension, "image/jpg" without one.
    static std::string GetImageMineByPath(const std::string& path);
    // The address a request loads from; empty when there is none.
    static std::string AddressOf(const std::string& url, bool fullPath);

    // FNV-1a over the address, as a signed number: the cache file's name in every run.
    static int32_t AddressHash(const std::string& url);
    static std::string LocalImagePath();
    bool IsCached(const std::string& url) const { return m_dicFileCache.contains(url); }
    // Removes the oldest pictures (with their address files) until the folder is within its bounds.
    static void TrimCacheFolder();
    bool IsBusy() const { return m_isBusy; }
    // The routine that serves (or last served) a request from the folder or the host, named after its address.
    const GameRoutine& ServingRoutine() const { return m_routine; }

private:
    struct QueueWaitData {
        std::string m_path;
        // The request's sprite callback: its shell's OnCallback.
        ImageLoaderCallbackShell::Callback m_onLoaded;
    };
    // Sprites are cut whole from their texture around its centre.
    static constexpr Engine::Vector2 m_centerPivot{0.5f, 0.5f};

    void CheckWaitingQueue();
    // Each frame-spanning step ends here; serving goes on with the next request.
    void RoutineEnded(uint64_t generation);
    Engine::Routine DownloadImage(QueueWaitData data, uint64_t generation);
    // Within the frame it starts; a file that does not decode is deleted and its request served again.
    Engine::Routine LoadLocalImage(QueueWaitData data, int32_t hash, uint64_t generation);
    bool HasLocalImage(const std::string& url, int32_t hash) const;
    Engine::Sprite* MakeSprite(const Engine::Bytes& bytes);
    void SaveFileData(const std::string& url, Engine::Sprite* sprite);

    // Keyed by the whole address: two addresses of one hash keep their own pictures.
    std::map<std::string, Engine::Ref<Engine::Sprite>> m_dicFileCache;
    std::deque<std::string> m_queHash;
    std::deque<QueueWaitData> m_queWating;
    bool m_isBusy = false;
    // A serving loop of an older generation ends without serving (a logout cleared the queue).
    uint64_t m_generation = 0;
    std::unique_ptr<Engine::WebRequest> m_request;
    GameRoutine m_routine;
    // A routine that ends while it is being started hands serving back to the loop that started it.
    bool m_starting = false;
    bool m_endedWhileStarting = false;
};

}  // namespace KyvGame
