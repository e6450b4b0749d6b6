/*
 * Shields the main screens from parts that may be absent: the gate, activity, selection and sound
 * hooks are tested before the call, with a fixed fallback, and the widget helpers accept null, so
 * a screen can pass on a node its template lacks. MainRedDot stores what the dot should show apart
 * from the badge that shows it, and Apply joins the two whenever either changes.
 */
#include "features/main/MainUiUtil.h"

#include "config/mgr/ConfigHooks.h"
#include "core/events/GameEvent.h"
#include "engine/ui/Texture.h"
#include "features/main/MainScreenHooks.h"
#include "session/player/ActorHelper.h"
#include "ui/common/UIJumpMgr.h"
#include "ui/framework/UIWindowBase.h"
#include "ui/framework/kit/UISpriteHelper.h"

namespace KyvGame {

namespace MainUi {

bool FuncOpen(int32_t funcType, bool showTips) {
    return ConfigHooks::CheckFuncOpen ? ConfigHooks::CheckFuncOpen(funcType, showTips) : true;
}

// Without the hook the activity counts as closed, the reverse of FuncOpen, which counts as open
// without its gate.
bool ActOpen(int32_t activityType) {
    return MainScreenHooks::IsActivtyOpen && MainScreenHooks::IsActivtyOpen(activityType);
}

bool ActOpenAndDelay(int32_t activityType) {
    return MainScreenHooks::IsActivtyOpenAndDelay && MainScreenHooks::IsActivtyOpenAndDelay(activityType);
}

bool Check(std::string_view name) { return MainScreenHooks::Check(name); }

int32_t CurSelectLevelId() {
    // The two arguments are the difficulty and the chapter type, both normal.
    return MainScreenHooks::CurSelectLevelId ? MainScreenHooks::CurSelectLevelId() : ActorHelper::GetCurUnlockLevelID(1, 1);
}

int32_t LastMaxLevelID() {
    return MainScreenHooks::LastMaxLevelID ? MainScreenHooks::LastMaxLevelID() : ActorHelper::GetCurUnlockLevelID(1, 1);
}
int64_t Count(std::string_view name) { return MainScreenHooks::Count(name); }

void SetActive(Engine::SceneObject* go, bool active) {
    if (go != nullptr) go->SetActive(active);
}
void SetActive(Engine::Component* c, bool active) {
    if (c != nullptr) SetActive(c->sceneObject(), active);
}
void SetActive(Engine::Transform* t, bool active) {
    if (t != nullptr) SetActive(t->sceneObject(), active);
}
// Reads the object's own flag, so an active object under a hidden parent still counts as active.
bool IsActive(const Engine::Component* c) { return c != nullptr && c->sceneObject() && c->sceneObject()->activeSelf(); }

void SetText(Engine::Text* text, const std::string& value) {
    if (text != nullptr) text->SetText(value);
}

void SetSprite(Engine::Image* image, const std::string& spriteName, bool nativeSize) {
    if (image != nullptr) WukGame::UISpriteHelper::Instance().SetSprite(image, spriteName, nativeSize);
}

std::string SpriteName(const Engine::Image* image) {
    return image != nullptr && image->sprite() != nullptr ? image->sprite()->name() : std::string();
}

void PlayUISound(uint32_t soundId) {
    if (MainScreenHooks::PlayUISound) MainScreenHooks::PlayUISound(soundId);
}

void SetScale(Engine::Transform* t, float scale) {
    if (t != nullptr) t->SetLocalScale(Engine::Vector3{scale, scale, scale});
}

void OpenFeature(std::string_view windowName, std::span<const uint32_t> params) { UIJumpTargets::Open(windowName, params); }

// Listeners are counted because an entry can exist with none left in it. When there are some,
// raise is the whole effect, and an empty raise then opens nothing.
void RaiseOrOpen(int32_t eventId, std::string_view windowName, const std::function<void()>& raise) {
    DEventDelegateData* listeners = GameEvent::Mgr().GetDispatcher().Find(eventId);
    if (listeners != nullptr && listeners->Count() > 0) {
        if (raise) raise();
        return;
    }
    OpenFeature(windowName);
}

}  // namespace MainUi

// With a null anchor or a failed creation m_icon stays null, so a later call can still make the
// badge. The closing Apply brings in state set before the badge existed.
void MainRedDot::Attach(UIWindowBase& owner, Engine::Transform* anchor) {
    if (anchor == nullptr || m_icon != nullptr) return;
    m_icon = owner.CreateWidgetByType<RedNoteIcon>(anchor);
    if (m_icon == nullptr) return;
    m_icon->Normal();
    Apply();
}

void MainRedDot::Bind(RedNoteNotify node, RedNoteType type) { Bind(RedNoteMgr::Instance().GetRedNoteItem(node), type); }

// Ends the by-hand mode, so a value given to ShowRedNode earlier no longer counts. The dot shares
// ownership of the node.
void MainRedDot::Bind(const std::shared_ptr<RedNoteBaseItem>& item, RedNoteType type) {
    m_item = item;
    m_type = type;
    m_byHand = false;
    Apply();
}

void MainRedDot::ShowRedNode(bool show) {
    m_item.reset();
    m_byHand = true;
    m_shown = show;
    Apply();
}

bool MainRedDot::Shown() const { return m_icon && m_icon->Drawn(); }

// In by-hand mode m_item is empty, so the badge is first handed no node and then told what to
// show. The order matters: the hand-set value has to come last.
void MainRedDot::Apply() {
    if (m_icon == nullptr) return;
    m_icon->Bind(m_item, m_type);
    if (m_byHand) m_icon->ShowRedNode(m_shown);
}

}  // namespace KyvGame
