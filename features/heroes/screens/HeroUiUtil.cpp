/*
 * Gives the hero screens null-tolerant helpers for showing, filling and reading scene objects, and
 * drives a red dot from a node of the red-dot tree. The Component and Transform overloads check
 * the pointer and its scene object, so a widget a template lacks is skipped, not dereferenced. A
 * red dot is either bound, when a change of its node reruns Apply, or set by hand, which ends the
 * binding; the last call decides which.
 */
#include "features/heroes/screens/HeroUiUtil.h"

#include "core/text/TextConfigMgr.h"
#include "engine/ui/Texture.h"
#include "features/heroes/data/HeroHooks.h"
#include "ui/common/StarItemGroup.h"
#include "ui/framework/UIWindowBase.h"
#include "ui/framework/kit/UISpriteHelper.h"

namespace KyvGame {

namespace HeroUi {

void SetActive(Engine::Component* c, bool active) {
    if (c != nullptr && c->sceneObject() != nullptr) c->sceneObject()->SetActive(active);
}

void SetActive(Engine::SceneObject* go, bool active) {
    if (go != nullptr) go->SetActive(active);
}

void SetActive(Engine::Transform* t, bool active) {
    if (t != nullptr) SetActive(t->sceneObject(), active);
}

// Asks for the state in the hierarchy: an object switched on under a hidden parent counts as
// inactive. HeroRedDot::Shown reads the object's own switch instead.
bool IsActive(const Engine::Component* c) {
    return c != nullptr && c->sceneObject() != nullptr && c->sceneObject()->activeInHierarchy();
}

bool IsActive(const Engine::SceneObject* go) { return go != nullptr && go->activeInHierarchy(); }

bool IsActive(const Engine::Transform* t) {
    return t != nullptr && t->sceneObject() != nullptr && t->sceneObject()->activeInHierarchy();
}

void SetText(Engine::Text* text, const std::string& value) {
    if (text != nullptr) text->SetText(value);
}

void SetSprite(Engine::Image* image, const std::string& spriteName, bool nativeSize) {
    if (image != nullptr && !spriteName.empty()) WukGame::UISpriteHelper::Instance().SetSprite(image, spriteName, nativeSize);
}

std::string SpriteName(const Engine::Image* image) {
    return image != nullptr && image->sprite() != nullptr ? image->sprite()->name() : std::string();
}

void SetScale(Engine::Transform* t, float scale) {
    if (t != nullptr) t->SetLocalScale(Engine::Vector3{scale, scale, scale});
}

void PlaySound(uint32_t soundId) {
    if (HeroHooks::PlayUISound) HeroHooks::PlayUISound(soundId);
}

// Yields one part more than there are separators, so the result is never empty: "3,4" gives "3"
// and "4", "3," gives "3" and "", and "" gives a single "".
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        parts.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return parts;
}

Engine::SceneObject* ObjectAt(const UIWindowBase& w, std::string_view path) {
    Engine::Transform* t = w.FindChild(path);
    return t ? t->sceneObject() : nullptr;
}

void ShowStarRow(StarItemGroup* row, uint32_t star, Engine::TextAnchor alignment) {
    if (row == nullptr) return;
    StarItemShowParam p;
    p.ShowStar = star;
    p.ChildAlignment = alignment;
    row->UpdateInfo(p, 0, 0);
}

// An empty change returns before anything is touched, so the texts and arrow keep what they
// showed. "4,5" fills both levels, "4" fills the old one and hides the rest, and parts after the
// second are ignored.
void ShowSkillLvChange(const std::string& change, Engine::Text* nowLv, Engine::Text* newLv, Engine::SceneObject* arrow) {
    constexpr int32_t kSkillLvText = 21041362;
    if (change.empty()) return;
    const std::vector<std::string> parts = Split(change, ',');
    const bool two = parts.size() >= 2;
    SetActive(arrow, two);
    SetActive(newLv, two);
    if (!parts.empty()) SetText(nowLv, G::R(kSkillLvText, parts[0]));
    if (two) SetText(newLv, G::R(kSkillLvText, parts[1]));
}

}  // namespace HeroUi

void HeroRedDot::Bind(RedNoteNotify node, Kind kind) { Bind(RedNoteMgr::Instance().GetRedNoteItem(node), kind); }

void HeroRedDot::Bind(const std::shared_ptr<RedNoteBaseItem>& node, Kind kind) {
    // Ends the old subscription first, so the previous node no longer drives the dot. With a null
    // node nothing is subscribed and Apply hides the dot.
    m_sub.Reset();
    m_node = node;
    m_kind = kind;
    if (node) m_sub = node->SubscribeValueChanged([this](RedNoteBaseItem&) { Apply(); });
    // Shows the node's present state without waiting for a change. Attach does not apply, so the
    // dot has to be attached before this call.
    Apply();
}

void HeroRedDot::ShowRedNode(bool show) {
    // Without this reset the next change of the node would run Apply and overwrite the state set
    // by hand.
    m_sub.Reset();
    m_node.reset();
    HeroUi::SetActive(m_dot.get(), show);
}

bool HeroRedDot::Shown() const { return m_dot && m_dot->activeSelf(); }

void HeroRedDot::Apply() {
    std::shared_ptr<RedNoteBaseItem> node = m_node.lock();
    const bool on = node && (m_kind == Kind::All ? node->Note() : node->SelfNote());
    HeroUi::SetActive(m_dot.get(), on);
}

void AttrChangeRow::ScriptGenerator() {
    m_goBg = HeroUi::ObjectAt(*this, "m_goBg");
    m_dimgIcon = FindChildComponent<WukGame::WukImage>("m_dimgIcon");
    m_textAttrName = FindChildComponent<Engine::Text>("m_textAttrName");
    m_textCurVal = FindChildComponent<Engine::Text>("m_textCurVal");
    m_dimgArrow = FindChildComponent<WukGame::WukImage>("m_dimgArrow");
    m_textNextVal = FindChildComponent<Engine::Text>("m_textNextVal");
}

}  // namespace KyvGame
