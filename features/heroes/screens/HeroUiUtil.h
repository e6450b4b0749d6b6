#pragma once

// Small helpers every hero screen shares: showing and hiding, texts, sprites, and a red dot that
// follows a node of the red-dot tree.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/RedNoteMgr.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIWindowBase.h"
#include "ui/framework/kit/WukText.h"

namespace KyvGame {
class StarItemGroup;
class UIWindowBase;
}  // namespace KyvGame

namespace KyvGame::HeroUi {

void SetActive(Engine::Component* c, bool active);
void SetActive(Engine::SceneObject* go, bool active);
void SetActive(Engine::Transform* t, bool active);
bool IsActive(const Engine::Component* c);
bool IsActive(const Engine::Transform* t);
bool IsActive(const Engine::SceneObject* go);
void SetText(Engine::Text* text, const std::string& value);
// Through the sprite table; an unknown name or an empty one leaves the image as it is.
void SetSprite(Engine::Image* image, const std::string& spriteName, bool nativeSize = false);
std::string SpriteName(const Engine::Image* image);
void SetScale(Engine::Transform* t, float scale);
void PlaySound(uint32_t soundId);
// The parts between separators, empty ones kept.
std::vector<std::string> Split(std::string_view text, char separator);
// The object at a path below a window or widget, or null.
Engine::SceneObject* ObjectAt(const UIWindowBase& w, std::string_view path);
// A star row of that many stars, aligned as asked.
void ShowStarRow(StarItemGroup* row, uint32_t star, Engine::TextAnchor alignment);
// A skill's level change "old,new": the old level, and the arrow and new level only with both.
void ShowSkillLvChange(const std::string& change, Engine::Text* nowLv, Engine::Text* newLv, Engine::SceneObject* arrow);

}  // namespace KyvGame::HeroUi

namespace KyvGame {

// A red dot object that follows a red-dot node: its aggregated note (All) or its own (Self), or a dot
// set by hand. The dot goes with the window; the node may go first (logout) and then shows off.
class HeroRedDot {
public:
    enum class Kind { Self, All };

    HeroRedDot() = default;
    HeroRedDot(const HeroRedDot&) = delete;
    HeroRedDot& operator=(const HeroRedDot&) = delete;

    void Attach(Engine::SceneObject* dot) { m_dot = dot; }
    void Bind(RedNoteNotify node, Kind kind = Kind::All);
    void Bind(const std::shared_ptr<RedNoteBaseItem>& node, Kind kind = Kind::All);
    // Unbinds and shows the dot as told.
    void ShowRedNode(bool show);
    bool Shown() const;

private:
    void Apply();

    Engine::Ref<Engine::SceneObject> m_dot;
    std::weak_ptr<RedNoteBaseItem> m_node;
    Kind m_kind = Kind::All;
    RedNoteSubscription m_sub;
};

// An attribute row showing a value before and after a change ("m_textCurVal" -> "m_textNextVal"), on
// rows that alternate their background.
class AttrChangeRow : public UIWindowWidget {
public:
    void ScriptGenerator() override;

    Engine::Ref<Engine::SceneObject> m_goBg;
    Engine::Ref<WukGame::WukImage> m_dimgIcon;
    Engine::Ref<Engine::Text> m_textAttrName;
    Engine::Ref<Engine::Text> m_textCurVal;
    Engine::Ref<WukGame::WukImage> m_dimgArrow;
    Engine::Ref<Engine::Text> m_textNextVal;
};

}  // namespace KyvGame
