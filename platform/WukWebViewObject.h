#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/SceneObject.h"

namespace WukGame {

// The web-view plug-in's component, headless: it keeps what the game asked of it (margins, the pages
// loaded, visibility) so the game and its tests can read it.
class WukWebViewObject : public Engine::Behaviour {
    ENGINE_OBJECT(WukWebViewObject, Engine::Behaviour)
public:
    using Callback = std::function<void(const std::string&)>;

    WukWebViewObject() = default;

    void Init(Callback callback) {
        m_callback = std::move(callback);
        m_inited = true;
    }
    void SetMargins(int left, int top, int right, int bottom) {
        m_margins = {left, top, right, bottom};
    }
    void LoadURL(const std::string& url) { m_loadedUrls.push_back(url); }
    // Loads a game page whose messages go to `callback`.
    void LoadGamePage(const std::string& url, Callback callback) {
        m_loadedUrls.push_back(url);
        m_gamePageCallback = std::move(callback);
    }
    void SetVisibility(bool visible) { m_visible = visible; }

    bool inited() const { return m_inited; }
    bool visible() const { return m_visible; }
    const std::vector<int>& margins() const { return m_margins; }
    const std::vector<std::string>& loadedUrls() const { return m_loadedUrls; }

private:
    Callback m_callback;
    Callback m_gamePageCallback;
    std::vector<int> m_margins;
    std::vector<std::string> m_loadedUrls;
    bool m_inited = false;
    bool m_visible = false;
};

}  // namespace WukGame
