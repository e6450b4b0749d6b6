#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "core/app/BBehaviourSingleton.h"
#include "engine/Routine.h"
#include "engine/media/Renderer.h"
#include "engine/ui/Image.h"

namespace WukGame {

// Pictures of the start-up and login screens outside the resource system: PNG stream files, or in the
// mini-game downloads from registered addresses. Every sprite made is kept for the run.
class ReleaseSpriteLoader : public BBehaviourSingleton<ReleaseSpriteLoader> {
    ENGINE_OBJECT(ReleaseSpriteLoader, BBehaviourSingleton<ReleaseSpriteLoader>)
public:
    static constexpr std::string_view kFullTypeName = "WukGame.ReleaseSpriteLoader";
    static constexpr const char* TEXTURE_POSTFIX = ".png";
    static constexpr float kInsideBattlePixelsPerUnit = 50;

    bool LoadTextureFromStream(Engine::Image* img, const std::string& texName, bool makePixelPerfect);
    // Keeps the first address of a name.
    void AddTextureUrl(const std::string& texName, const std::string& url);
    // The address registered for a name, or none.
    std::optional<std::string> TextureUrl(const std::string& texName) const {
        auto it = m_textureUrlDic.find(texName);
        return it == m_textureUrlDic.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    void CancelSetTexture(Engine::Image* img);
    void CancelSetTexture(Engine::SpriteRenderer* spRndr);
    bool LoadTextureForWebGL(Engine::Image* img, const std::string& texName, bool makePixelPerfect, bool hideWhenLoading);
    Engine::Routine LoadInsideBattleTextureForWebGL(Engine::SpriteRenderer* sprtRndr, std::string texName,
                                                    bool hideWhenLoading);
    Engine::Sprite* KeptSprite(const std::string& texName) const;
    bool IsWaiting(const Engine::Image* img) const { return img && m_imgDic.count(img->GetInstanceID()) > 0; }

    // The download: a sprite over the whole texture, pivot at the centre; nothing on any failure.
    static Engine::Routine DownloadSprite(std::string url, std::function<void(Engine::Sprite*)> callback,
                                          float pixelsPerUnit);

private:
    std::map<std::string, Engine::Ref<Engine::Sprite>> m_textureDic2;
    std::set<std::string> m_streamFaildList;
    std::map<std::string, std::string> m_textureUrlDic;
    std::map<int, Engine::Ref<Engine::Image>> m_imgDic;
    std::map<int, Engine::Ref<Engine::SpriteRenderer>> m_sprtRndrDic;
};

// Picks the way by the build: downloads in the mini-game, stream files elsewhere.
class UIReleaseTextureHelper {
public:
    static constexpr const char* LOGO_TEXTURE_NAME = "logo";
    static constexpr const char* LOGIN_TEXTURE_NAME = "login";
    static constexpr const char* START_TEXTURE_NAME = "start";
    static constexpr const char* LOGO_SHARE_TEXTURE_NAME = "share_logo";
    static constexpr const char* QR_SHARE_TEXTURE_NAME = "share_erweima";
    static constexpr const char* LOADING_TEXTURE_NAME = "loading";

    static bool SetReleaseLogo(Engine::Image* img, const std::string& texName, bool makePixelPerfect,
                               bool hideWhenLoadingWebGl);
    static Engine::Routine SetInsideBattleImg(Engine::SpriteRenderer* sprtRndr, std::string texName,
                                              bool hideWhenLoadingWebGl);
    static void CancelSetTexture(Engine::Image* img);
    static void CancelSetTexture(Engine::SpriteRenderer* spRndr);
    static void AddTextureUrl(const std::string& texName, const std::string& url);
};

// Shows pictures from addresses on images, keeping the last five.
class AsyncImageDownloadBehaviour : public BBehaviourSingleton<AsyncImageDownloadBehaviour> {
    ENGINE_OBJECT(AsyncImageDownloadBehaviour, BBehaviourSingleton<AsyncImageDownloadBehaviour>)
public:
    static constexpr std::string_view kFullTypeName = "WukGame.AsyncImageDownloadBehaviour";
    static constexpr int _maxCount = 5;

    // Only http and https addresses are fetched.
    void SetAsyncImage(const std::string& url, Engine::Image* image);
    bool IsKept(const std::string& url) const { return code2PicID.count(url) > 0; }

private:
    Engine::Routine Download(std::string url, Engine::Ref<Engine::Image> image);

    std::array<Engine::Ref<Engine::Sprite>, _maxCount> _pics;
    // Keyed by the address itself, so two addresses never share a picture.
    std::map<std::string, int> code2PicID;
    int spriteCnt = 0;
};

}  // namespace WukGame
