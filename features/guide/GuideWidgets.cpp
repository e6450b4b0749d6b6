/*
 * Puts the parts of a guide step on screen and passes the player's touches on to the real control
 * or the battle. The GuideWidget base looks up the overlay before the subclass sets itself up;
 * SetValue then brings the step's data, with options given as single letters in a parameter text.
 * Placement lives in UpdatePosition, which runs once or, for widgets that follow, from a routine
 * on the overlay. Touch handlers may end the step and destroy their own widget, so they copy what
 * they need before calling out. A cut-out sits in the overlay's hierarchy, yet the widget that
 * asked for it destroys it.
 */
#include "features/guide/GuideWidgets.h"

#include <cmath>

#include "config/mgr/ModelConfigMgr.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/text/TextConfigMgr.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "features/guide/GuideDelayAction.h"
#include "features/guide/GuideEngine.h"
#include "features/guide/GuideTools.h"
#include "features/guide/GuideUI.h"
#include "ui/common/UIActorWidget.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"
#include "ui/framework/kit/UIButton.h"

namespace KyvGame {

namespace {

// The ring effect of the cursor.
constexpr uint32_t kCursorRingEffect = 225;

// Calls `step` every frame while the widget lives.
UIStepRoutine FollowEveryFrame(std::weak_ptr<const void> alive, std::function<void()> step) {
    // The token is tested before every step because the step usually holds a bare pointer to the
    // widget. Both parameters are taken by value, as the coroutine lives on after the call that
    // started it.
    while (!alive.expired()) {
        step();
        co_yield GuideDelay();
    }
}

// Null is accepted because a part that the template lacks leaves its reference unset.
void SetShown(Engine::SceneObject* go, bool shown) {
    if (go != nullptr) go->SetActive(shown);
}

void SetShown(const Engine::Component* c, bool shown) {
    if (c != nullptr) SetShown(c->sceneObject(), shown);
}

Engine::SceneObject* ObjectAt(const UIWindowBase& owner, std::string_view path) {
    Engine::Transform* t = owner.FindChild(path);
    return t ? t->sceneObject() : nullptr;
}

// Call this before setting position or size: both are read relative to the pivot and anchors, so
// changing these afterwards would alter the result.
void CopyPlacement(Engine::RectTransform& to, Engine::RectTransform* from) {
    if (from == nullptr) return;
    to.SetPivot(from->pivot());
    to.SetAnchorMin(from->anchorMin());
    to.SetAnchorMax(from->anchorMax());
}

// A scale of 0.5 gives 2; a scale of 0 gives 1, which avoids a division by zero and leaves the
// value unscaled.
float SafeInverse(float v) { return v != 0 ? 1.0f / v : 1.0f; }

}  // namespace

// ---- base

void GuideWidget::OnCreate() {
    // Null when the owner is some other window, so later uses test it. It must be set before the
    // subclass hook, which may already register touches.
    GuideWindow = dynamic_cast<GuideUI*>(OwnerWindow());
    OnCreateGuideWidget();
}

void GuideWidget::OnDestroy() {
    // The subclass cleans up first, while the overlay and the touch entries are still in place.
    OnDestroyGuideWidget();
    if (GuideWindow != nullptr)
        for (uint64_t entry : m_entries) GuideWindow->RemoveTouchEvent(entry);
    // The removed callbacks capture this widget; left registered, they would run on a destroyed
    // object at the next touch.
    m_entries.clear();
}

void GuideWidget::RegisterTouchEvent(Engine::EventTriggerType type, std::function<void(Engine::BaseEventData&)> callback) {
    // Without an overlay there is no touch catcher, and the callback is dropped silently.
    if (GuideWindow == nullptr) return;
    m_entries.push_back(GuideWindow->RegisterTouchEvent(type, std::move(callback)));
}

void GuideWidget::StartFollowing() {
    if (GuideWindow == nullptr) return;
    // The lambda holds a bare this; the token passed beside it stops the routine before it calls a
    // destroyed widget.
    GuideWindow->StartGuideRoutine(FollowEveryFrame(LivenessToken(), [this] { UpdatePosition(); }), true);
}

// ---- narration

void GuideNarrateWidget::ScriptGenerator() {
    // The paths mirror the template's hierarchy, so renaming or moving a child there must be
    // matched here. A child that is not found leaves its reference unset.
    m_tfBG = Engine::Ref<Engine::RectTransform>(FindChildComponent<Engine::RectTransform>("content/m_tfBG"));
    m_tfMask = Engine::Ref<Engine::RectTransform>(FindChildComponent<Engine::RectTransform>("content/m_tfBG/m_tfMask"));
    m_tfNpcModel = Engine::Ref<Engine::Transform>(FindChild("content/m_tfBG/m_tfMask/m_tfNpcModel"));
    m_imgNPC = Engine::Ref<Engine::Image>(FindChildComponent<Engine::Image>("content/m_imgNPC"));
    m_textContent = Engine::Ref<Engine::Text>(FindChildComponent<Engine::Text>("content/m_textContent"));
    m_textContinue = Engine::Ref<Engine::Text>(FindChildComponent<Engine::Text>("content/m_textContinue"));
}

void GuideNarrateWidget::OnCreateGuideWidget() {
    // Created once under the model's node; SetValue later chooses which model it shows or hides
    // the node.
    if (m_tfNpcModel) m_ActorModel = CreateWidgetByType<UIActorWidget>(m_tfNpcModel.get(), true);
}

// Letters in param: S shows the continue text, C leaves the click unregistered, M mirrors the
// layout.
void GuideNarrateWidget::SetValue(uint32_t width, uint32_t height, const std::string& content, const std::string& param,
                                  uint32_t npcModelID, std::function<void()> action) {
    if (m_imgNPC) m_imgNPC->SetNativeSize();
    if (GuideWindow && GuideWindow->rectTransform() && transform()) {
        const Engine::Rect r = GuideWindow->rectTransform()->rect();
        // Subtracting half the overlay's size turns a position counted from a corner into one
        // counted from the centre: on an overlay 1280 wide, a width of 960 gives x = 960 - 640 =
        // 320.
        transform()->SetLocalPosition({static_cast<float>(width) - r.width / 2, static_cast<float>(height) - r.height / 2, 0});
    }
    // The table writes line breaks as the two characters "\\n".
    std::string text;
    text.reserve(content.size());
    for (size_t i = 0; i < content.size(); ++i) {
        // A backslash at the very end or before another character is kept as it is. The four
        // characters a, backslash, n, b become three.
        if (content[i] == '\\' && i + 1 < content.size() && content[i + 1] == 'n') {
            text += '\n';
            ++i;
        } else {
            text += content[i];
        }
    }
    if (m_textContent) m_textContent->SetText(text);
    SetShown(m_textContinue.get(), param.find('S') != std::string::npos);
    // With no action, or with C, the narration does not react to clicks itself and something else
    // has to end the step.
    if (action && param.find('C') == std::string::npos) {
        m_onClick = std::move(action);
        RegisterTouchEvent(Engine::EventTriggerType::PointerClick, [this](Engine::BaseEventData& data) {
            data.Use();
            // The action may destroy this widget: run a copy.
            std::function<void()> run = m_onClick;
            if (run) run();
        });
    }
    // Id 0, an id without a row and a row without a detail file all fall back to the picture, so
    // model and picture are never both switched on.
    const ResDef::ModelConfig* model = npcModelID != 0 ? ModelConfigMgr::Instance().GetModelCfg(npcModelID) : nullptr;
    const bool hasModel = model != nullptr && !model->ModelDetailFile.empty();
    SetShown(m_tfNpcModel.get(), hasModel);
    SetShown(m_imgNPC.get(), !hasModel);
    if (hasModel && m_ActorModel != nullptr) {
        m_ActorModel->UpdateModel(UIActorModelType::Hero, npcModelID, true);
        m_ActorModel->ChangeScale(4);
    }
    // Mirroring is the last step because of this return; anything that must happen for every
    // narration belongs above it.
    if (param.find('M') == std::string::npos) return;
    const Engine::Vector3 mirrored{-1, 1, 1};
    // The texts are missing from this list because they would read backwards; they are moved
    // instead. Scales multiply down the hierarchy: the background is -1, the mask inside it
    // (-1)(-1) = 1 and the model inside that -1 again, so background and model appear flipped.
    for (Engine::Transform* t : {m_imgNPC ? m_imgNPC->transform() : nullptr, m_tfNpcModel.get(),
                                 static_cast<Engine::Transform*>(m_tfMask.get()), static_cast<Engine::Transform*>(m_tfBG.get())})
        if (t) t->SetLocalScale(mirrored);
    // Changes only the horizontal place and keeps the height the template gives.
    auto moveX = [](Engine::Component* c, float x) {
        Engine::RectTransform* rt = c ? Engine::RectTransform::Of(c->transform()) : nullptr;
        if (rt == nullptr) return;
        Engine::Vector2 p = rt->anchoredPosition();
        rt->SetAnchoredPosition({x, p.y});
    };
    moveX(m_textContent.get(), 339.7f);
    moveX(m_textContinue.get(), -410.87f);
    moveX(m_imgNPC.get(), 625.3f);
}

// ---- frame

void GuideFrameWidget::ScriptGenerator() {
    m_imgNormal = Engine::Ref<Engine::Image>(FindChildComponent<Engine::Image>("m_imgNormal"));
    m_goRing = Engine::Ref<Engine::SceneObject>(ObjectAt(*this, "m_goRing"));
}

// Letters in param: U keeps re-applying the placement every frame, R uses a ring and a round
// cut-out, H hides the picture and the ring but leaves the cut-out.
void GuideFrameWidget::SetValue(const std::string& param, Engine::Vector2 posOffset, Engine::Vector2 sizeOffset,
                                Engine::RectTransform* area) {
    m_unfixed = param.find('U') != std::string::npos;
    m_isRing = param.find('R') != std::string::npos;
    m_posOffset = posOffset;
    m_sizeOffset = sizeOffset;
    // Measured once: following re-applies this area.
    m_frameArea = GuideTools::GetRTWR(area);
    // The cut-out has to exist before the first UpdatePosition, which places it together with the
    // frame.
    if (GuideWindow) m_cullWidget = m_isRing ? GuideWindow->GetCullCircleWidget() : GuideWindow->GetCullWidget();
    // The cut-out hangs under the overlay and can disappear before this frame does; the token
    // tells whether the plain pointer may still be used.
    if (m_cullWidget) m_cullAlive = m_cullWidget->LivenessToken();
    if (m_unfixed) {
        StartFollowing();
    } else {
        UpdatePosition();
    }
    const bool hidden = param.find('H') != std::string::npos;
    SetShown(m_imgNormal.get(), !m_isRing && !hidden);
    SetShown(m_goRing.get(), m_isRing && !hidden);
}

void GuideFrameWidget::UpdatePosition() {
    Engine::RectTransform* rt = rectTransform();
    if (rt == nullptr) return;
    const Engine::Vector2 centre = m_frameArea.center();
    // Setting the absolute position first gives the offset below the same starting point on each
    // call. Adding the offset alone would make a following frame drift.
    rt->SetPosition({centre.x, centre.y, rt->position().z});
    rt->SetAnchoredPosition(rt->anchoredPosition() + m_posOffset);
    const Engine::Vector3 scale = rt->lossyScale();
    // The area is measured in world units and sizeDelta in local ones: a width of 200 at a scale
    // of 0.5 becomes 200 * 2 = 400, and a size offset of 20 makes it 420.
    rt->SetSizeDelta({m_frameArea.width * SafeInverse(scale.x) + m_sizeOffset.x,
                      m_frameArea.height * SafeInverse(scale.y) + m_sizeOffset.y});
    // Comes last because the cut-out takes over the frame's final position and size.
    if (m_cullWidget && !m_cullAlive.expired()) m_cullWidget->Place(rt->position(), rt->sizeDelta());
}

// Makes the cut-out, not the frame, receive the touch and hand it to target. SetValue must have
// run before, since it obtains the cut-out; without one this does nothing.
void GuideFrameWidget::EventPenetrate(Engine::SceneObject* target, Engine::EventTriggerType type,
                                      std::function<bool()> finfishCondition) {
    if (m_cullWidget == nullptr || m_cullAlive.expired() || m_cullWidget->gameObject() == nullptr) return;
    Engine::SceneObject* cut = m_cullWidget->gameObject();
    // An image that is no raycast target is passed over by touches, and the trigger added below
    // would never fire.
    if (auto* image = cut->GetComponent<Engine::Image>()) image->SetRaycastTarget(true);
    auto* trigger = cut->AddComponent<Engine::EventTrigger>();
    Engine::EventTrigger::Entry entry;
    entry.eventID = type;
    // A Ref notices when the target has been destroyed, so a late touch is ignored instead of
    // using a dangling pointer.
    Engine::Ref<Engine::SceneObject> to(target);
    entry.callback.AddListener([to, type, finfishCondition](Engine::BaseEventData& data) {
        if (!to) return;
        // Asked on every touch; false swallows the touch, while an empty condition lets it pass.
        if (finfishCondition && !finfishCondition()) return;
        GuideTools::Execute(static_cast<int>(type), to.get(), data);
    });
    trigger->triggers.push_back(std::move(entry));
}

void GuideFrameWidget::OnDestroyGuideWidget() {
    // Destroying the frame does not take the cut-out along, because it is not the frame's child.
    // An expired token means that it is already gone.
    if (m_cullWidget && !m_cullAlive.expired()) m_cullWidget->Destroy();
    m_cullWidget = nullptr;
}

// ---- cursor

void GuideCursorWidget::ScriptGenerator() {
    m_goArrow = Engine::Ref<Engine::SceneObject>(ObjectAt(*this, "m_goArrow"));
    m_tfEffect = Engine::Ref<Engine::Transform>(FindChild("m_tfEffect"));
}

// Letters in param: F shows the arrow, R the ring, U follows the target. An order of 0 leaves the
// sorting untouched.
void GuideCursorWidget::SetValue(Engine::Transform* target, const std::string& param, int order, Engine::Vector2 offset) {
    m_target = Engine::Ref<Engine::Transform>(target);
    m_offset = offset;
    if (order != 0 && gameObject() != nullptr) {
        // Above every canvas inside the copy.
        Engine::Canvas* canvas = gameObject()->GetComponent<Engine::Canvas>();
        if (canvas == nullptr) canvas = gameObject()->AddComponent<Engine::Canvas>();
        // Without the override a nested canvas ignores its own sorting order. An order of 5 for
        // the copy puts the cursor at 6.
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(order + 1);
    }
    Show(param.find('F') != std::string::npos, param.find('R') != std::string::npos);
    // Following needs a target; without one UpdatePosition returns at once and the cursor stays
    // where it was created.
    if (m_target && param.find('U') != std::string::npos) {
        StartFollowing();
    } else {
        UpdatePosition();
    }
}

void GuideCursorWidget::Show(bool arrow, bool ring) {
    SetShown(m_goArrow.get(), arrow);
    m_ringShown = false;
    // Stays false when the effect could not be created, so the flag tells what is shown and not
    // what was asked for.
    if (ring && m_tfEffect) m_ringShown = CreateUIEffect(kCursorRingEffect, m_tfEffect.get(), nullptr) != nullptr;
}

void GuideCursorWidget::UpdatePosition() {
    Engine::RectTransform* rt = rectTransform();
    Engine::RectTransform* target = m_target ? Engine::RectTransform::Of(m_target.get()) : nullptr;
    // When the target has been destroyed, the cursor keeps its last place.
    if (rt == nullptr || target == nullptr) return;
    CopyPlacement(*rt, target);
    const Engine::Vector3 at = target->position();
    Engine::Transform* ownerRoot = GuideWindow ? GuideWindow->transform() : nullptr;
    // The depth comes from the overlay, so the cursor stays in its plane whatever depth the
    // target's window has. The offset is added in world units.
    rt->SetPosition({at.x + m_offset.x, at.y + m_offset.y, ownerRoot ? ownerRoot->position().z : at.z});
    // The same sizeDelta gives a comparable size only because the anchors were copied above.
    rt->SetSizeDelta(target->sizeDelta());
}

// ---- copy of the control

void GuideReplicaWidget::OnCreateGuideWidget() {
    Engine::SceneObject* root = gameObject();
    if (root == nullptr) return;
    // The copy itself reacts to nothing; its own trigger comes with EventPenetrate.
    for (Engine::IEventSystemHandler* handler : root->GetComponentsInChildren<Engine::IEventSystemHandler>(true)) {
        // Removed at once, because a deferred destroy would leave the handlers active for the rest
        // of the frame. This runs at creation, before EventPenetrate adds the trigger that has to
        // stay.
        if (auto* component = dynamic_cast<Engine::Component*>(handler)) Engine::DestroyImmediate(component);
    }
}

void GuideReplicaWidget::SetTransparency(bool value) {
    // Also avoids adding a CanvasGroup when nothing changes.
    if (m_transparency == value) return;
    m_transparency = value;
    Engine::SceneObject* root = gameObject();
    if (root == nullptr) return;
    Engine::CanvasGroup* group = root->GetComponent<Engine::CanvasGroup>();
    if (group == nullptr) group = root->AddComponent<Engine::CanvasGroup>();
    // Alpha hides the copy without deactivating the object, which has to stay active for the
    // trigger from EventPenetrate.
    group->SetAlpha(value ? 0.0f : 1.0f);
}

// Letters in param: U follows the target, D draws the copy. Without D it lies invisibly over the
// real control and only takes its touches.
void GuideReplicaWidget::SetValue(Engine::Transform* target, const std::string& param) {
    m_target = Engine::Ref<Engine::Transform>(target);
    m_unFixed = param.find('U') != std::string::npos;
    SetTransparency(param.find('D') == std::string::npos);
    if (m_target && m_unFixed) {
        StartFollowing();
    } else {
        UpdatePosition();
    }
}

void GuideReplicaWidget::UpdatePosition() {
    Engine::RectTransform* rt = rectTransform();
    Engine::RectTransform* target = m_target ? Engine::RectTransform::Of(m_target.get()) : nullptr;
    if (rt == nullptr || target == nullptr) return;
    CopyPlacement(*rt, target);
    rt->SetPosition(target->position());
    const Engine::Vector3 want = target->lossyScale();
    const Engine::Vector3 parent = rt->parent() ? rt->parent()->lossyScale() : Engine::Vector3{1, 1, 1};
    // Divides out the new parent's scale so that the copy appears as large as the original: a
    // target at 2 under a parent at 0.5 needs a local scale of 2 * 2 = 4.
    rt->SetLocalScale({want.x * SafeInverse(parent.x), want.y * SafeInverse(parent.y), want.z * SafeInverse(parent.z)});
}

// Lets the copy take the touch and passes it to the real control. The target is read from m_target
// when the touch arrives, so SetValue may run before or after this.
void GuideReplicaWidget::EventPenetrate(Engine::EventTriggerType type, std::function<bool()> finfishCondition) {
    Engine::SceneObject* root = gameObject();
    if (root == nullptr) return;
    auto* trigger = root->AddComponent<Engine::EventTrigger>();
    Engine::EventTrigger::Entry entry;
    entry.eventID = type;
    entry.callback.AddListener([this, type, finfishCondition](Engine::BaseEventData& data) {
        // The condition ends the step and destroys this copy: keep what the rest needs.
        Engine::Ref<Engine::Transform> target = m_target;
        // The control to be clicked no longer exists, so the step could not be completed; breaking
        // the guide keeps the player from being stuck in it.
        if (!target) {
            if (GuideInfo* current = GuideDataMgr::Instance().Current) current->Break();
            return;
        }
        if (finfishCondition && !finfishCondition()) return;
        // Tested again because the condition may have run code that destroyed the control.
        if (!target) return;
        Engine::SceneObject* real = target->sceneObject();
        auto* button = real->GetComponent<WukGame::UIButton>();
        auto* pointer = dynamic_cast<Engine::PointerEventData*>(&data);
        // A button with both press handlers gets a full press and release from this one event. If
        // either handler is missing, the event goes on under its own type instead. The return
        // keeps it from being delivered twice.
        if (button && pointer && button->OnPointerDownAction() && button->OnPointerUpAction()) {
            button->OnPointerDown(*pointer);
            button->OnPointerUp(*pointer);
            return;
        }
        GuideTools::Execute(static_cast<int>(type), real, data);
    });
    trigger->triggers.push_back(std::move(entry));
}

// Works down from the children; the given transform itself is not tested. A match is not searched
// further, since deactivating it hides all that lies below it.
void GuideReplicaWidget::HideRedNote(Engine::Transform* transform) {
    if (transform == nullptr) return;
    for (int i = 0; i < transform->childCount(); ++i) {
        Engine::Transform* child = transform->GetChild(i);
        if (child == nullptr) continue;
        const std::string& name = child->sceneObject()->name();
        if (name == "RedNoteIcon" || name == "GuideBubble") {
            child->sceneObject()->SetActive(false);
            continue;
        }
        HideRedNote(child);
    }
}

// ---- battle click

void GuideBattleClickWidget::ScriptGenerator() { m_goFinger = Engine::Ref<Engine::SceneObject>(ObjectAt(*this, "m_goFinger")); }

void GuideBattleClickWidget::OnCreateGuideWidget() {
    UIManager* mgr = UISys::Mgr();
    UIWindow* hud = mgr ? mgr->GetUIWindowByType("BattleMainUI") : nullptr;
    // The touch panel is asked for only while the battle window is created and visible.
    const bool hudUp = hud && hud->IsCreated() && hud->gameObject() && hud->gameObject()->activeInHierarchy();
    if (hudUp && GuideHooks::GetBattleTouchPanel) m_touchPanel = GuideHooks::GetBattleTouchPanel();
    // Without a panel no callback is registered, and taps do nothing for this widget.
    if (m_touchPanel) {
        RegisterTouchEvent(Engine::EventTriggerType::PointerDown, [this](Engine::BaseEventData& data) { OnPointerDown(data); });
    }
    GuideDataMgr::Instance().m_isBattleDropItem = false;
}

void GuideBattleClickWidget::SetValue(bool finger, bool limitClickArea, Engine::Vector3 centerPos, Engine::Vector2 posOffset,
                                      float radius, std::function<void()> action) {
    SetShown(m_goFinger.get(), finger);
    // The offset lies on the ground plane, so its y is added to world z: centre (2, 5, -1) with
    // offset (1, 1) becomes (3, 5, 0).
    m_centerPos = {centerPos.x + posOffset.x, centerPos.y, centerPos.z + posOffset.y};
    m_posOffset = posOffset;
    m_radius = radius;
    m_limitClickArea = limitClickArea;
    if (GuideWindow) m_cullWidget = GuideWindow->GetCullCircleWidget();
    if (m_cullWidget) m_cullAlive = m_cullWidget->LivenessToken();
    // Projects the centre and a point one radius beside it, so the circle follows the camera's
    // scale. If they land at x 600 and 690, the diameter is 2 * 90 = 180.
    const Engine::Vector3 edge = UISys::ConvertToScreenPoint(m_centerPos + Engine::Vector3{radius, 0, 0});
    const Engine::Vector3 centre = UISys::ConvertToScreenPoint(m_centerPos);
    m_size = 2 * std::fabs(edge.x - centre.x);
    // An empty action keeps the one set earlier.
    if (action) m_onClick = std::move(action);
    UpdatePosition();
}

void GuideBattleClickWidget::UpdatePosition() {
    const Engine::Vector3 at = UISys::ConvertToUISpace(m_centerPos);
    if (m_cullWidget && !m_cullAlive.expired()) m_cullWidget->Place(at, {m_size, m_size});
    if (m_goFinger) m_goFinger->transform()->SetPosition(at);
}

void GuideBattleClickWidget::OnPointerDown(Engine::BaseEventData& data) {
    // Copied because the action called below may destroy this widget, and the panel is still
    // needed afterwards.
    std::optional<GuideHooks::TouchPanel> panel = m_touchPanel;
    if (!panel || !panel->alive || !panel->alive()) {
        // The battle's panel is gone, so no tap could finish this step any more.
        if (GuideInfo* current = GuideDataMgr::Instance().Current) current->Break();
        return;
    }
    auto* pointer = dynamic_cast<Engine::PointerEventData*>(&data);
    if (pointer == nullptr) return;
    if (m_limitClickArea) {
        Engine::Camera* camera = UISys::WorldCamera();
        const Engine::Vector3 screen{pointer->position.x, pointer->position.y, 0};
        // Without a world camera the screen point itself is taken as the world point, with z = 0.
        const Engine::Vector3 world = camera ? camera->ScreenToWorldPoint(screen) : screen;
        const float dx = world.x - m_centerPos.x;
        const float dz = world.z - m_centerPos.z;
        // Height is left out, and the edge still counts: around x = 3 with radius 1.5, a tap at x
        // = 4.5 is 1.5 away and passes, one at x = 5 is 2 away and is ignored.
        if (std::sqrt(dx * dx + dz * dz) > m_radius) return;
    }
    // The click ends the step and destroys this widget: what follows uses copies.
    std::function<void()> onClick = m_onClick;
    if (onClick) onClick();
    if (panel->pointerDown) panel->pointerDown(*pointer);
    // The dispatcher's event data may be gone or changed by the time of the delayed release, so
    // the release gets its own copy.
    auto up = std::make_shared<Engine::PointerEventData>(*pointer);
    GuideDelayAction::Instance().DelayCallback(
        [panel, up] {
            // The lambda captures no this, as the widget may not exist by now. The panel is tested
            // again because the battle can end during the delay.
            if (panel->alive && panel->alive() && panel->pointerUp) panel->pointerUp(*up);
        },
        2, true);
}

void GuideBattleClickWidget::OnDestroyGuideWidget() {
    GuideDataMgr::Instance().m_isBattleDropItem = false;
    // The circle goes with the widget, as the frame's does.
    if (m_cullWidget && !m_cullAlive.expired()) m_cullWidget->Destroy();
    m_cullWidget = nullptr;
}

// ---- bubble

void GuideBubble::ScriptGenerator() {
    m_textContent = Engine::Ref<Engine::Text>(FindChildComponent<Engine::Text>("m_textContent"));
    m_rectArrow = Engine::Ref<Engine::RectTransform>(FindChildComponent<Engine::RectTransform>("m_rectArrow"));
    m_rectContinue = Engine::Ref<Engine::RectTransform>(FindChildComponent<Engine::RectTransform>("m_rectContinue"));
}

void GuideBubble::BindMemberProperty() {
    Engine::SceneObject* root = gameObject();
    if (root == nullptr) return;
    auto* button = root->GetComponent<Engine::Button>();
    // Reuses a Button that the template already has. The whole bubble reacts, so a click anywhere
    // on it closes it.
    if (button == nullptr) button = root->AddComponent<Engine::Button>();
    button->onClick.AddListener([this] { Destroy(); });
}

void GuideBubble::RegisterEvent() {
    AddUIEvent(IGuideLogic_Event::OnGuideWidgetsDestory(), [this] {
        // The flag is read when the event arrives, so changing it after registration still takes
        // effect.
        if (m_autoDestoryOnGuideFinish) Destroy();
    });
}

// The bubble's order is derived from the overlay's and has to be computed again after a change.
void GuideBubble::OnSortingOrderChg() { RefreshSorting(); }

void GuideBubble::RefreshSorting() {
    // While no guide runs only FindGuideUI is asked, and a null answer leaves the sorting as it
    // is.
    GuideUI* overlay = GuideDataMgr::Instance().Current != nullptr ? GuideTools::GetGuideUI() : GuideTools::FindGuideUI();
    if (overlay == nullptr || overlay->canvas() == nullptr || gameObject() == nullptr) return;
    Engine::Canvas* own = OwnComponent<Engine::Canvas>();
    if (own == nullptr) return;
    own->SetOverrideSorting(true);
    // One above the overlay, so its dark layer does not cover the bubble: an overlay at 100 gives
    // 101.
    own->SetSortingOrder(overlay->canvas()->sortingOrder() + 1);
}

void GuideBubble::AdjustPos(BubbleDirection direction) {
    struct Layout {
        Engine::Vector2 pivot, anchor;
        Engine::Vector3 arrowScale;
        Engine::Vector2 arrowPos;
        bool rotate;
        float rotation;
    };
    // Rows are picked by the number of the direction, so their order must match the enum. Pivot
    // and anchor lie on opposite sides: in the first row the bubble's bottom middle sits on the
    // parent's top middle, which puts it above. The others put it below, to the right and to the
    // left.
    static constexpr Layout kLayouts[] = {
        {{0.5f, 0}, {0.5f, 1}, {1, 1, 1}, {0, 2.8f}, false, 0},
        {{0.5f, 1}, {0.5f, 0}, {1, -1, 1}, {0, -2.4f}, false, 0},
        {{0, 0.5f}, {1, 0.5f}, {1, 1, 1}, {2.3f, 0}, true, -90},
        {{1, 0.5f}, {0, 0.5f}, {1, 1, 1}, {-2, 0}, true, 90},
    };
    const int index = static_cast<int>(direction);
    // An unknown direction leaves the placement unchanged.
    if (index < 0 || index > 3) return;
    const Layout& l = kLayouts[index];
    if (Engine::RectTransform* rt = rectTransform()) {
        rt->SetPivot(l.pivot);
        rt->SetAnchorMin(l.anchor);
        rt->SetAnchorMax(l.anchor);
    }
    if (!m_rectArrow) return;
    m_rectArrow->SetPivot({0.5f, 1});
    // The bubble's pivot serves as the arrow's anchor, which puts the arrow on the edge that faces
    // the parent.
    m_rectArrow->SetAnchorMin(l.pivot);
    m_rectArrow->SetAnchorMax(l.pivot);
    m_rectArrow->SetLocalScale(l.arrowScale);
    m_rectArrow->SetLocalPosition({0, 0, 0});
    m_rectArrow->SetAnchoredPosition(l.arrowPos);
    if (l.rotate) m_rectArrow->SetEulerAngles({0, 0, l.rotation});
}

void GuideBubble::SetValue(int32_t textId, BubbleDirection direction, Engine::Vector2 position, uint32_t textWidth,
                           bool showContinueText, Engine::Vector3 scale) {
    if (m_textContent) {
        m_textContent->SetText(G::R(textId));
        if (Engine::RectTransform* rt = Engine::RectTransform::Of(m_textContent->transform()))
            rt->SetSizeDelta({static_cast<float>(textWidth), rt->sizeDelta().y});
    }
    SetShown(m_rectContinue.get(), showContinueText);
    RefreshSorting();
    // Must come before the position is set, because anchoredPosition counts from the anchors
    // chosen here.
    AdjustPos(direction);
    Engine::RectTransform* rt = rectTransform();
    if (rt == nullptr) return;
    rt->SetAnchoredPosition(position);
    // The new text changes the bubble's size; the layout is rebuilt now so that AdjustBorder works
    // with the final size and not last frame's.
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
    GuideTools::AdjustBorder(rt);
    // Cancels a scale of this size further up: (2, 2, 1) becomes (0.5, 0.5, 1), and a component of
    // 0 becomes 1.
    rt->SetLocalScale({SafeInverse(scale.x), SafeInverse(scale.y), SafeInverse(scale.z)});
}

}  // namespace KyvGame
