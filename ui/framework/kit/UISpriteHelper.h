#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Template.h"
#include "engine/media/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "ui/framework/kit/ISpriteTool.h"

namespace WukGame {

// The sprites of one collection template, cached by name when the collection loads.
class SpriteSaveInfo : public Engine::Behaviour {
    ENGINE_OBJECT(SpriteSaveInfo, Engine::Behaviour)
public:
    SpriteSaveInfo() = default;
    SpriteSaveInfo(const SpriteSaveInfo& other) : Engine::Behaviour(other), Sprites(other.Sprites) {}
    std::vector<Engine::Ref<Engine::Sprite>> Sprites;
    void CacheSprites();
    // Null when the collection lacks the name.
    Engine::Sprite* GetSprite(const std::string& name) const;

private:
    std::map<std::string, Engine::Ref<Engine::Sprite>> m_spriteMap;
};

// Turns sprite names into sprites: the sprite table names each sprite's collection, collections load on
// first use and stay for the process (held against the engine's sweep of unused assets), and only the
// latest request of an image is applied when its collection arrives.
class UISpriteHelper : public ISpriteTool {
public:
    static constexpr const char* ConfigPath = "Config/SpriteConfig/SpriteCfg";
    static constexpr const char* SpriteInfoPath = "Config/SpriteConfig/";
    // Loads the collection template at a resource path, then calls back (null on failure), at once or in
    // a later frame.
    using CollectionLoader =
        std::function<void(const std::string& path, std::function<void(const Engine::SceneObjectTemplate*)> done)>;

    static UISpriteHelper& Instance();
    // Drops the instance and the loader (tests, shutdown).
    static void Reset();
    // Replaces how collections load; by default through the resource facade, in the same call. The
    // client installs the facade's asynchronous load.
    static void SetCollectionLoader(CollectionLoader loader);
    static bool HasCollectionLoader();

    void SetSprite(Engine::Image* image, const std::string& spriteName, bool bSetNativeSize) override;
    void SetSprite(Engine::SceneObject* go, const std::string& spriteName, bool bSetNativeSize);
    void SetSprite(Engine::SpriteRenderer* renderer, const std::string& spriteName, bool bSetNativeSize = false);
    std::optional<std::string> GetSpriteBelongPath(const std::string& spriteName) const;
    static void SetGray(Engine::Button* button, bool isGray);
    static void SetGray(Engine::Image* image, bool isGray);
    static void SetGray(Engine::SceneObject* go, bool isGray);
    static void SetCircle(Engine::Image* image, bool isCircle);
    static void SetUIModelOffset(Engine::Image* image, float x, float y, float scale, bool nativeSize);
    static bool IsIgnorLogImage(const Engine::Object* obj);

    size_t PendingCount() const { return m_imageTarget.size(); }
    size_t LoadingCount() const { return m_loading.size(); }
    bool IsCached(const std::string& path) const { return m_spriteSaveInfoDic.count(path) != 0; }

private:
    UISpriteHelper();
    struct UISpriteLoadingData {
        std::string m_savePath;
        std::vector<std::function<void(SpriteSaveInfo*)>> OnLoaded;
    };
    struct UISetSpriteTarget {
        std::string m_spriteName;
    };
    void ReadConfig();
    void LoadSaveInfoAsync(const std::string& savePath, std::function<void(SpriteSaveInfo*)> onLoaded);
    void OnSpriteLoaded(const Engine::SceneObjectTemplate* tmpl, const std::string& savePath);
    template <class Target>
    void Request(Target* target, const std::string& spriteName, bool bSetNativeSize);

    // A loaded collection: its template, held so that no sweep of unused assets drops it, and its sprites.
    struct CachedCollection {
        Engine::AssetHold m_template;
        Engine::Ref<SpriteSaveInfo> m_info;
    };

    std::map<std::string, std::string> m_spritePathMap;
    std::map<std::string, CachedCollection> m_spriteSaveInfoDic;
    // Pending request per image or sprite renderer, by instance id.
    std::map<int, UISetSpriteTarget> m_imageTarget;
    std::map<std::string, UISpriteLoadingData> m_loading;
    // Load callbacks that outlive the instance find this expired.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

}  // namespace WukGame
