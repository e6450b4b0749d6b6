/*
 * Puts pictures on images and sprite renderers by one of two ways and keeps the sprites by name,
 * so that a later call can skip the read or the download. The static helper asks the build hook
 * which way applies and hands the call to the loader singleton. Stream files are shown within the
 * call. Downloads run as routines that finish later and look up their target by instance ID, so
 * the target can be withdrawn meanwhile. A separate singleton fetches pictures by address and
 * holds them in a small ring of slots.
 */
#include "startup/resource/ReleaseSpriteLoader.h"

#include <memory>

#include "core/app/BLogger.h"
#include "core/services/CoreHooks.h"
#include "engine/Application.h"
#include "engine/WebAddress.h"
#include "engine/WebRequest.h"
#include "startup/resource/DResources.h"

namespace WukGame {

namespace {
// An unset hook counts as an ordinary build, so the stream path is the default.
bool IsMiniGame() { return KyvGame::CoreHooks::IsMiniGame && KyvGame::CoreHooks::IsMiniGame(); }

// The rectangle starts at 0,0 and spans the full texture: a 32 by 16 picture gives {0, 0, 32, 16}.
// The texture must not be null.
Engine::Sprite* SpriteOver(Engine::Texture2D* texture, Engine::Vector2 pivot, float pixelsPerUnit) {
    return Engine::Sprite::Create(texture,
                                  {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())},
                                  pivot, pixelsPerUnit);
}

// The size is read from the bytes first, because the texture is created with it. Bytes whose size
// can't be read give null, which callers treat like a failed load.
Engine::Texture2D* TextureOf(const Engine::Bytes& bytes) {
    int width = 0, height = 0;
    if (!Engine::Texture2D::ReadImageSize(bytes, width, height)) return nullptr;
    Engine::Texture2D* texture = Engine::Texture2D::Create(width, height);
    // The bytes stay with the texture: pictures of the screen draw its pixels.
    texture->LoadImage(bytes);
    return texture;
}

// Sets the sprite before asking for the native size, so the size is worked out with the new
// picture in place. Neither pointer is checked here.
void Show(Engine::Image* img, Engine::Sprite* sprite, bool makePixelPerfect) {
    img->SetSprite(sprite);
    if (makePixelPerfect) img->SetNativeSize();
}
}  // namespace

// Null covers three cases alike: a name never loaded, a sprite that is gone and a sprite without
// its texture. Callers answer each by loading again and overwriting the entry.
Engine::Sprite* ReleaseSpriteLoader::KeptSprite(const std::string& texName) const {
    auto it = m_textureDic2.find(texName);
    if (it == m_textureDic2.end()) return nullptr;
    // A kept sprite whose texture the engine has since unloaded draws nothing: it is loaded again.
    Engine::Sprite* sprite = it->second.get();
    return sprite != nullptr && sprite->texture() != nullptr ? sprite : nullptr;
}

// With a null image the picture is still loaded and kept, and the result is true, so the call can
// also serve to load ahead.
bool ReleaseSpriteLoader::LoadTextureFromStream(Engine::Image* img, const std::string& texName, bool makePixelPerfect) {
    // A name that failed once is refused from here on without another read, even if the file turns
    // up later.
    if (m_streamFaildList.count(texName)) return false;
    Engine::Sprite* sprite = KeptSprite(texName);
    if (sprite == nullptr) {
        auto bytes = DResources::LoadStreamAsset(texName + TEXTURE_POSTFIX);
        // A missing file, an empty one and one that is no readable image all end as a null texture
        // and are remembered as the same failure.
        Engine::Texture2D* texture = bytes && !bytes->empty() ? TextureOf(*bytes) : nullptr;
        if (texture == nullptr) {
            m_streamFaildList.insert(texName);
            return false;
        }
        sprite = SpriteOver(texture, {0.5f, 0.5f}, 100);
        m_textureDic2[texName] = sprite;
    }
    if (img != nullptr) Show(img, sprite, makePixelPerfect);
    return true;
}

// When the name is already there, emplace changes nothing and the iterator points at the old
// entry, which is how the warning can print both addresses.
void ReleaseSpriteLoader::AddTextureUrl(const std::string& texName, const std::string& url) {
    auto [it, added] = m_textureUrlDic.emplace(texName, url);
    if (!added && Engine::Application::isEditor())
        BLogger::Warning("repeat TextureUrl. name:[{0}]. oldUrl:[{1}]. newUrl:[{2}]", texName, it->second, url);
}

// Withdraws the image from its download without stopping it: the sprite is still kept under its
// name when it arrives, but the callback no longer finds the image.
void ReleaseSpriteLoader::CancelSetTexture(Engine::Image* img) {
    if (img != nullptr) m_imgDic.erase(img->GetInstanceID());
}

void ReleaseSpriteLoader::CancelSetTexture(Engine::SpriteRenderer* spRndr) {
    if (spRndr != nullptr) m_sprtRndrDic.erase(spRndr->GetInstanceID());
}

// The address and callback are taken by value because the routine outlives the call that started
// it. The callback runs only after a readable picture has arrived, so callers can't learn of a
// failure through it.
Engine::Routine ReleaseSpriteLoader::DownloadSprite(std::string url, std::function<void(Engine::Sprite*)> callback,
                                                    float pixelsPerUnit) {
    if (url.empty()) co_return;
    std::unique_ptr<Engine::WebRequest> request = Engine::WebRequest::GetTexture(url);
    request->SendWebRequest();
    // The routine is suspended here until the request ends. The request belongs to the routine's
    // own frame and so lives across the wait.
    co_await *request;
    if (request->isNetworkError() || request->isHttpError()) co_return;
    Engine::Texture2D* texture = TextureOf(request->data());
    if (texture == nullptr) co_return;
    // A value of -1 asks for the default: -1 gives 100 pixels per unit, while 50 stays 50.
    if (callback) callback(SpriteOver(texture, {0.5f, 0.5f}, pixelsPerUnit > -1 ? pixelsPerUnit : 100));
}

// True means that the picture is shown or that its download was started, not that the download
// will succeed.
bool ReleaseSpriteLoader::LoadTextureForWebGL(Engine::Image* img, const std::string& texName, bool makePixelPerfect,
                                              bool hideWhenLoading) {
    if (img == nullptr) return false;
    if (Engine::Sprite* kept = KeptSprite(texName)) {
        Show(img, kept, makePixelPerfect);
        return true;
    }
    auto url = m_textureUrlDic.find(texName);
    if (url == m_textureUrlDic.end() || url->second.empty()) return false;
    // Hiding comes after the address check, so an image with no registered address stays visible.
    if (hideWhenLoading) img->SetEnabled(false);
    // A newer request for the same image replaces the waiting one, so the latest download reaches it.
    const int id = img->GetInstanceID();
    m_imgDic[id] = img;
    // The callback holds references and an ID instead of raw pointers, since the loader or the
    // image may be gone when the download ends.
    Engine::Ref<ReleaseSpriteLoader> self(this);
    StartRoutine(DownloadSprite(
        url->second,
        [self, id, texName, makePixelPerfect, hideWhenLoading](Engine::Sprite* sprite) {
            ReleaseSpriteLoader* loader = self.get();
            if (loader == nullptr) return;
            // The sprite is kept before the image is looked up, so a cancelled download still
            // saves the next one for this name.
            loader->m_textureDic2[texName] = sprite;
            auto waiting = loader->m_imgDic.find(id);
            if (waiting == loader->m_imgDic.end()) return;
            Engine::Image* target = waiting->second.get();
            if (target == nullptr) return;
            // Only a request that asked for hiding turns the image on again; otherwise a disabled
            // image stays disabled.
            if (hideWhenLoading && !target->enabled()) target->SetEnabled(true);
            Show(target, sprite, makePixelPerfect);
        },
        -1));
    return true;
}

// Does nothing outside the mini-game, where the renderer keeps the sprite it has. Here too a kept
// sprite is used at once, and the renderer is hidden only when an address is known.
Engine::Routine ReleaseSpriteLoader::LoadInsideBattleTextureForWebGL(Engine::SpriteRenderer* sprtRndr,
                                                                     std::string texName, bool hideWhenLoading) {
    if (sprtRndr == nullptr || !IsMiniGame()) co_return;
    if (Engine::Sprite* kept = KeptSprite(texName)) {
        sprtRndr->SetSprite(kept);
        co_return;
    }
    auto url = m_textureUrlDic.find(texName);
    if (url == m_textureUrlDic.end() || url->second.empty()) co_return;
    if (hideWhenLoading) sprtRndr->SetEnabled(false);
    const int id = sprtRndr->GetInstanceID();
    m_sprtRndrDic[id] = sprtRndr;
    Engine::Ref<ReleaseSpriteLoader> self(this);
    std::function<void(Engine::Sprite*)> done = [self, id, texName, hideWhenLoading](Engine::Sprite* sprite) {
        ReleaseSpriteLoader* loader = self.get();
        if (loader == nullptr) return;
        loader->m_textureDic2[texName] = sprite;
        auto waiting = loader->m_sprtRndrDic.find(id);
        if (waiting == loader->m_sprtRndrDic.end() || waiting->second == nullptr) return;
        Engine::SpriteRenderer* target = waiting->second.get();
        if (hideWhenLoading && !target->enabled()) target->SetEnabled(true);
        target->SetSprite(sprite);
    };
    // Waiting for the download makes this routine end with it, so a caller that awaits this one
    // resumes once the attempt is over.
    Engine::Routine download = DownloadSprite(url->second, done, kInsideBattlePixelsPerUnit);
    co_await std::move(download);
}

// The hiding flag matters only for downloads, as a stream file is shown before the call returns.
bool UIReleaseTextureHelper::SetReleaseLogo(Engine::Image* img, const std::string& texName, bool makePixelPerfect,
                                            bool hideWhenLoadingWebGl) {
    ReleaseSpriteLoader* loader = ReleaseSpriteLoader::Instance();
    if (loader == nullptr) return false;
    if (IsMiniGame()) return loader->LoadTextureForWebGL(img, texName, makePixelPerfect, hideWhenLoadingWebGl);
    return loader->LoadTextureFromStream(img, texName, makePixelPerfect);
}

Engine::Routine UIReleaseTextureHelper::SetInsideBattleImg(Engine::SpriteRenderer* sprtRndr, std::string texName,
                                                           bool hideWhenLoadingWebGl) {
    ReleaseSpriteLoader* loader = ReleaseSpriteLoader::Instance();
    if (loader == nullptr) co_return;
    Engine::Routine load = loader->LoadInsideBattleTextureForWebGL(sprtRndr, std::move(texName), hideWhenLoadingWebGl);
    co_await std::move(load);
}

// Outside the mini-game there is nothing to withdraw, because the stream path never registers a
// waiting image.
void UIReleaseTextureHelper::CancelSetTexture(Engine::Image* img) {
    if (!IsMiniGame()) return;
    if (ReleaseSpriteLoader* loader = ReleaseSpriteLoader::Instance()) loader->CancelSetTexture(img);
}

void UIReleaseTextureHelper::CancelSetTexture(Engine::SpriteRenderer* spRndr) {
    if (!IsMiniGame()) return;
    if (ReleaseSpriteLoader* loader = ReleaseSpriteLoader::Instance()) loader->CancelSetTexture(spRndr);
}

void UIReleaseTextureHelper::AddTextureUrl(const std::string& texName, const std::string& url) {
    if (ReleaseSpriteLoader* loader = ReleaseSpriteLoader::Instance()) loader->AddTextureUrl(texName, url);
}

// An address still held in a slot is shown at once without a request. Otherwise the address must
// parse before a routine is started for it.
void AsyncImageDownloadBehaviour::SetAsyncImage(const std::string& url, Engine::Image* image) {
    if (url.empty()) return;
    if (auto kept = code2PicID.find(url); kept != code2PicID.end()) {
        if (image != nullptr) {
            image->SetSprite(_pics[static_cast<size_t>(kept->second)].get());
            image->sceneObject()->SetActive(true);
        }
        return;
    }
    if (!Engine::WebAddress::Parse(url)) {
        BLogger::Warning("image address refused: {0}", url);
        return;
    }
    StartRoutine(Download(url, Engine::Ref<Engine::Image>(image)));
}

// Stores and shows the picture only if the image still exists when the download ends; a failure
// leaves both image and slots as they were.
Engine::Routine AsyncImageDownloadBehaviour::Download(std::string url, Engine::Ref<Engine::Image> image) {
    std::unique_ptr<Engine::WebRequest> request = Engine::WebRequest::GetTexture(url);
    request->SendWebRequest();
    co_await *request;
    if (request->isNetworkError() || request->isHttpError()) co_return;
    Engine::Texture2D* texture = TextureOf(request->data());
    if (texture == nullptr || image == nullptr) co_return;
    Engine::Sprite* sprite = SpriteOver(texture, {0, 0}, 100);
    image->SetSprite(sprite);
    // The slot is picked after the wait, so overlapping downloads take slots in the order they
    // finish and don't share one.
    const int slot = spriteCnt;
    _pics[static_cast<size_t>(slot)] = sprite;
    // Addresses that pointed at this slot are dropped, or they would now show the new picture.
    // With five slots, the sixth picture goes into slot 0 and the first address is forgotten.
    for (auto it = code2PicID.begin(); it != code2PicID.end();)
        it = it->second == slot ? code2PicID.erase(it) : std::next(it);
    code2PicID[url] = slot;
    image->sceneObject()->SetActive(true);
    // The ring wraps after the last slot: (4 + 1) % 5 = 0.
    spriteCnt = (spriteCnt + 1) % _maxCount;
}

}  // namespace WukGame
