#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/SceneObject.h"

namespace Engine {
class WebRequest;
struct RgbaImage;
}

namespace WukGame {

// The web-view plug-in's component, headless: it keeps what the game asked of it (margins, the pages
// loaded, visibility) so the game and its tests can read it. There is no browser here: the last page
// loaded is fetched and kept as plain text (no script runs), so a picture of the screen can show it.
class WukWebViewObject : public Engine::Behaviour {
    ENGINE_OBJECT(WukWebViewObject, Engine::Behaviour)
public:
    using Callback = std::function<void(const std::string&)>;

    WukWebViewObject();
    ~WukWebViewObject() override;

    void Init(Callback callback) {
        m_callback = std::move(callback);
        m_inited = true;
    }
    void SetMargins(int left, int top, int right, int bottom) {
        m_margins = {left, top, right, bottom};
    }
    // Also fetches the page's text in place of the one shown before.
    void LoadURL(const std::string& url);
    // Loads a game page whose messages go to `callback`.
    void LoadGamePage(const std::string& url, Callback callback) {
        m_loadedUrls.push_back(url);
        m_gamePageCallback = std::move(callback);
    }
    void SetVisibility(bool visible) { m_visible = visible; }
    void Update() override;

    bool inited() const { return m_inited; }
    bool visible() const { return m_visible; }
    const std::vector<int>& margins() const { return m_margins; }
    const std::vector<std::string>& loadedUrls() const { return m_loadedUrls; }
    // The text of the last page loaded, empty until it has come (and when it could not be fetched).
    const std::string& pageText() const { return m_pageText; }
    // A page is being fetched.
    bool pageLoading() const { return m_page != nullptr; }

    // Draws the page's text where the view lies on a picture of the screen (its margins from the
    // picture's edges): a light page with the text in lines, cut at its bottom. Nothing while hidden,
    // without text or without room; whether it drew.
    bool DrawPage(Engine::RgbaImage& picture) const;
    static constexpr int kPageTextSize = 24;

    // A page's text as a reader sees it: tags dropped (with what scripts and styles hold), the common
    // entities decoded, blank runs made one space, block ends made line breaks; at most maxBytes of
    // it, cut between characters.
    static std::string PlainText(std::string_view html, size_t maxBytes = kMaxTextBytes);
    static constexpr uint64_t kMaxPageBytes = 256 * 1024;
    static constexpr size_t kMaxTextBytes = 4096;
    static constexpr int kPageTimeoutSeconds = 10;

private:
    Callback m_callback;
    Callback m_gamePageCallback;
    std::vector<int> m_margins;
    std::vector<std::string> m_loadedUrls;
    std::unique_ptr<Engine::WebRequest> m_page;
    std::string m_pageText;
    bool m_inited = false;
    bool m_visible = false;
};

}  // namespace WukGame
