/*
 * Resolves sprite names to sprites and sets them on UI images and sprite renderers, with static
 * helpers for gray, circle and offset display. A request looks its name up in a table read at
 * construction, which gives the collection path. A cached collection answers at once; otherwise
 * LoadSaveInfoAsync starts or joins a load, and OnSpriteLoaded caches the result and runs the
 * callbacks waiting on that path. The map of pending requests, keyed by instance id, decides
 * whether a callback still applies when it runs. Installing a loader is optional; without one the
 * load completes inside SetSprite.
 */
#include "ui/framework/kit/UISpriteHelper.h"

#include "core/app/DLogger.h"
#include "core/app/DataMisses.h"
#include "engine/JsonParse.h"
#include "startup/resource/DResources.h"
#include "ui/framework/kit/UIImageEffect.h"
#include "ui/framework/kit/WukText.h"

namespace WukGame {

namespace {

// The instance sits behind a pointer so that Reset can destroy it and the next Instance() builds a
// new one, which reads the table again.
std::unique_ptr<UISpriteHelper>& SpriteHelperHolder() {
    static std::unique_ptr<UISpriteHelper> instance;
    return instance;
}

// Kept outside the instance, so a loader can be installed before the helper is first created.
UISpriteHelper::CollectionLoader& Loader() {
    static UISpriteHelper::CollectionLoader loader;
    return loader;
}

void Apply(Engine::Image* image, Engine::Sprite* sprite, bool nativeSize) {
    image->SetSprite(sprite);
    if (nativeSize) image->SetNativeSize();
}

void Apply(Engine::SpriteRenderer* renderer, Engine::Sprite* sprite, bool) { renderer->SetSprite(sprite); }

// The sprite of the name in its collection; a table entry its collection lacks is noted.
Engine::Sprite* SpriteOf(const SpriteSaveInfo& info, const std::string& name, const std::string& path) {
    // A null result is still handed to Apply, so a lacking sprite clears the target instead of
    // leaving its earlier one.
    Engine::Sprite* sprite = info.GetSprite(name);
    if (sprite == nullptr) KyvGame::DataMisses::Note(KyvGame::DataKind::Sprite, name, "not in its collection " + path);
    return sprite;
}

}  // namespace

// ---- SpriteSaveInfo

void SpriteSaveInfo::CacheSprites() {
    for (size_t i = 0; i < Sprites.size(); ++i) {
        Engine::Sprite* s = Sprites[i].get();
        if (s == nullptr) {
            // An empty slot is reported by its index and skipped. In editor mode EditorFatal
            // throws, so the sprites after the slot are not cached there.
            KyvGame::DLogger::EditorFatal("[{0}] cache sprite fail, miss sprite[{1}]",
                                          sceneObject() ? sceneObject()->name() : "", i);
            continue;
        }
        m_spriteMap.emplace(s->name(), s);  // the first sprite of a name wins
    }
}

Engine::Sprite* SpriteSaveInfo::GetSprite(const std::string& name) const {
    auto it = m_spriteMap.find(name);
    return it == m_spriteMap.end() ? nullptr : it->second.get();
}

// ---- UISpriteHelper

UISpriteHelper& UISpriteHelper::Instance() {
    auto& h = SpriteHelperHolder();
    if (!h) h.reset(new UISpriteHelper());
    return *h;
}

void UISpriteHelper::Reset() {
    // Destroying the helper expires m_alive, so a load still under way returns from its callback
    // before it touches the freed object.
    SpriteHelperHolder().reset();
    Loader() = nullptr;
}

void UISpriteHelper::SetCollectionLoader(CollectionLoader loader) { Loader() = std::move(loader); }

bool UISpriteHelper::HasCollectionLoader() { return static_cast<bool>(Loader()); }

UISpriteHelper::UISpriteHelper() { ReadConfig(); }

// A missing, empty or malformed table leaves the map empty, and a non-empty name requested for a
// target is then noted as a miss. Values that are not strings are skipped.
void UISpriteHelper::ReadConfig() {
    std::optional<std::string> text = DResources::LoadTextResource(ConfigPath);
    if (!text || text->empty()) return;
    std::string error;
    std::optional<nlohmann::json> doc = Engine::ParseJson(*text, error);
    if (!doc || !doc->is_object()) return;
    for (auto it = doc->begin(); it != doc->end(); ++it)
        if (it.value().is_string()) m_spritePathMap[it.key()] = it.value().get<std::string>();
}

// Plain lookup: unlike Request, it notes no miss for an unknown name.
std::optional<std::string> UISpriteHelper::GetSpriteBelongPath(const std::string& spriteName) const {
    if (spriteName.empty()) return std::nullopt;
    auto it = m_spritePathMap.find(spriteName);
    if (it == m_spritePathMap.end()) return std::nullopt;
    return it->second;
}

template <class Target>
void UISpriteHelper::Request(Target* target, const std::string& spriteName, bool bSetNativeSize) {
    if (spriteName.empty() || target == nullptr) return;
    auto pathIt = m_spritePathMap.find(spriteName);
    if (pathIt == m_spritePathMap.end()) {
        KyvGame::DataMisses::Note(KyvGame::DataKind::Sprite, spriteName);
        return;
    }
    const std::string path = pathIt->second;
    const int id = target->GetInstanceID();
    auto cached = m_spriteSaveInfoDic.find(path);
    if (cached != m_spriteSaveInfoDic.end() && cached->second.m_info) {
        // Cancels a request of this target still waiting on another collection; otherwise that
        // load would overwrite the sprite set here when it arrives.
        m_imageTarget.erase(id);
        Apply(target, SpriteOf(*cached->second.m_info, spriteName, path), bSetNativeSize);
        return;
    }
    m_imageTarget[id].m_spriteName = spriteName;  // the latest request wins
    // Reads null once the target is destroyed, so the callback can hold it across frames.
    Engine::Ref<Target> weak(target);
    const std::string objectName = target->sceneObject() ? target->sceneObject()->name() : "null";
    constexpr bool isRenderer = std::is_same_v<Target, Engine::SpriteRenderer>;
    // Each request queues its own callback, and they run in request order. After "a" then "b" on
    // one target the entry holds "b": the callback for "a" sees the mismatch and leaves, the one
    // for "b" erases the entry and applies. The entry has to be stored before this call, since the
    // load may complete inside it.
    LoadSaveInfoAsync(path, [this, weak, id, spriteName, path, bSetNativeSize, objectName](SpriteSaveInfo* info) {
        auto pending = m_imageTarget.find(id);
        // No entry means the request was already answered, for instance by a cached set; another
        // name means a later request replaced it. Only renderers log this, images leave silently.
        if (pending == m_imageTarget.end() || pending->second.m_spriteName != spriteName) {
            if constexpr (isRenderer) {
                if (pending != m_imageTarget.end()) {
                    // Names the renderer as it is now: it may have gone while its collection loaded.
                    Target* now = weak.get();
                    const std::string nowName = now && now->sceneObject() ? now->sceneObject()->name() : "null";
                    KyvGame::DLogger::EditorWarning("image {0} m_spriteName changed {1} to {2}", nowName, spriteName,
                                                    pending->second.m_spriteName);
                } else {
                    KyvGame::DLogger::EditorWarning(
                        "image {0} target has reset to exist image,this call set sprite {1}", objectName, spriteName);
                }
            }
            return;
        }
        m_imageTarget.erase(pending);
        // The image may have gone while its collection loaded.
        Engine::Sprite* sprite = SpriteOf(*info, spriteName, path);
        // The lookup comes before this test, so a sprite its collection lacks is noted even when
        // the target is gone.
        if (Target* t = weak.get()) Apply(t, sprite, bSetNativeSize);
    });
}

void UISpriteHelper::SetSprite(Engine::Image* image, const std::string& spriteName, bool bSetNativeSize) {
    Request(image, spriteName, bSetNativeSize);
}

void UISpriteHelper::SetSprite(Engine::SceneObject* go, const std::string& spriteName, bool bSetNativeSize) {
    if (go == nullptr) return;
    // An object without an Image is left alone, and no miss is noted for it.
    if (auto* image = go->GetComponent<Engine::Image>()) SetSprite(image, spriteName, bSetNativeSize);
}

void UISpriteHelper::SetSprite(Engine::SpriteRenderer* renderer, const std::string& spriteName, bool) {
    // The size flag is dropped, as Apply has no native size step for a renderer.
    Request(renderer, spriteName, false);
}

void UISpriteHelper::LoadSaveInfoAsync(const std::string& savePath, std::function<void(SpriteSaveInfo*)> onLoaded) {
    // A path already loading gets one more waiter instead of a second load.
    auto loading = m_loading.find(savePath);
    if (loading != m_loading.end()) {
        loading->second.OnLoaded.push_back(std::move(onLoaded));
        return;
    }
    // Registered before the loader runs: the default load calls back within this function, and
    // OnSpriteLoaded must find the waiter by then.
    m_loading[savePath] = UISpriteLoadingData{savePath, {std::move(onLoaded)}};
    const std::string assetPath = std::string(SpriteInfoPath) + savePath;
    std::weak_ptr<int> alive = m_alive;
    auto done = [this, alive, savePath](const Engine::SceneObjectTemplate* tmpl) {
        if (alive.expired()) return;
        OnSpriteLoaded(tmpl, savePath);
    };
    if (Loader()) {
        Loader()(assetPath, done);
    } else {
        done(DResources::LoadResourceAsset<Engine::SceneObjectTemplate>(assetPath));
    }
}

void UISpriteHelper::OnSpriteLoaded(const Engine::SceneObjectTemplate* tmpl, const std::string& savePath) {
    // Taken out first, on failure too, so the next request for the path starts a new load. A
    // failed load drops its callbacks unrun, and their entries in m_imageTarget stay until a later
    // request of the same target replaces or clears them.
    auto node = m_loading.extract(savePath);
    SpriteSaveInfo* saveInfo = tmpl && tmpl->root() ? tmpl->root()->GetComponent<SpriteSaveInfo>() : nullptr;
    if (saveInfo == nullptr) {
        KyvGame::DataMisses::Note(KyvGame::DataKind::Sprite, savePath, "a sprite collection that did not load");
        KyvGame::DLogger::EditorFatal("load spriteSaveInfo fatal: {0}.", savePath);
        return;
    }
    saveInfo->CacheSprites();
    // Stored before the callbacks run, so a request made from inside one is answered from the
    // cache.
    m_spriteSaveInfoDic[savePath] = CachedCollection{Engine::AssetHold(tmpl), saveInfo};
    if (node.empty()) return;
    auto callbacks = std::move(node.mapped().OnLoaded);
    for (auto& cb : callbacks) cb(saveInfo);
}

void UISpriteHelper::SetGray(Engine::Button* button, bool isGray) {
    if (button == nullptr) return;
    // Only a WukImage on the button is switched; a button without one is unchanged.
    if (auto* image = button->GetComponent<WukImage>()) SetGray(static_cast<Engine::Image*>(image), isGray);
}

void UISpriteHelper::SetGray(Engine::Image* image, bool isGray) {
    if (image == nullptr) return;
    auto* effect = image->GetComponent<UIImageEffect>();
    // The effect is added on first need, and switching off never adds one. It stays on the object
    // afterwards, since SetCircle keeps its flag on the same component.
    if (isGray) {
        if (effect == nullptr) effect = image->sceneObject()->AddComponent<UIImageEffect>();
        effect->SetIsGray(true);
    } else if (effect != nullptr) {
        effect->SetIsGray(false);
    }
}

void UISpriteHelper::SetGray(Engine::SceneObject* go, bool isGray) {
    if (go == nullptr) return;
    // The true argument takes in inactive children, so an image hidden now is already gray when it
    // is shown.
    for (Engine::Image* image : go->GetComponentsInChildren<Engine::Image>(true)) SetGray(image, isGray);
}

void UISpriteHelper::SetCircle(Engine::Image* image, bool isCircle) {
    if (image == nullptr) return;
    auto* effect = image->GetComponent<UIImageEffect>();
    if (isCircle) {
        if (effect == nullptr) effect = image->sceneObject()->AddComponent<UIImageEffect>();
        effect->SetIsCircle(true);
    } else if (effect != nullptr) {
        effect->SetIsCircle(false);
    }
}

void UISpriteHelper::SetUIModelOffset(Engine::Image* image, float x, float y, float scale, bool nativeSize) {
    if (image == nullptr) return;
    if (nativeSize) image->SetNativeSize();
    image->transform()->SetLocalPosition({x, y, 0});
    // Zero or a negative scale means the image keeps the scale it has.
    if (scale > 0) image->transform()->SetLocalScale({scale, scale, scale});
}

bool UISpriteHelper::IsIgnorLogImage(const Engine::Object* obj) {
    return obj != nullptr && (obj->name() == "m_imgChoose" || obj->name() == "m_itemTap");
}

}  // namespace WukGame
