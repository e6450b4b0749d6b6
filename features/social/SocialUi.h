#pragma once

// Small helpers the social windows share: texts by id, labels, buttons and visibility.

#include <array>
#include <functional>
#include <string>

#include "core/text/TextConfigMgr.h"
#include "engine/SceneObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/main/MainScreenHooks.h"

namespace KyvGame::SocialUi {

// The tab sound the social windows play when they open.
inline constexpr uint32_t kSoundTabLan = 307;
inline void PlayTabSound() {
    if (MainScreenHooks::PlayUISound) MainScreenHooks::PlayUISound(kSoundTabLan);
}

inline std::string T(int32_t id) { return TextConfigMgr::Instance().GetText(id); }

template <class... A>
std::string TF(int32_t id, const A&... args) {
    const std::array<FormatArg, sizeof...(A)> list{FormatArg(args)...};
    return TextConfigMgr::Instance().GetText(id, std::span<const FormatArg>(list));
}

inline void SetText(Engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

inline void Bind(Engine::Button* b, std::function<void()> fn) {
    if (b) b->onClick.AddListener(std::move(fn));
}

inline void SetShown(Engine::SceneObject* go, bool active) {
    if (go) go->SetActive(active);
}
inline void SetShown(Engine::Transform* t, bool active) {
    if (t && t->sceneObject()) t->sceneObject()->SetActive(active);
}
inline void SetShown(Engine::Component* c, bool active) {
    if (c && c->sceneObject()) c->sceneObject()->SetActive(active);
}

}  // namespace KyvGame::SocialUi
