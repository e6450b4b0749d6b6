/*
 * Drives a UI in tests by sending pointer and text input and running frames, and turns a live
 * object tree into text that a test can compare. The Click overloads funnel into one: a path
 * resolves to an object, the object to the screen point at its centre, and the point to a press
 * and a release. Gestures end by running a frame. DumpWindow and VisibleTexts share one recursive
 * walk and differ in which of its two outputs they keep.
 */
#include "engine/testing/UiFixture.h"

#include <cstdio>
#include <sstream>

#include "engine/media/Camera.h"

namespace Engine::Testing {

void UiFixture::SetUp() {
    EngineFixture::SetUp();
    SceneObject* o = SceneObject::Create("EventSystem");
    m_eventSystem = Ref<EventSystem>(o->AddComponent<EventSystem>());
}

Vector2 UiFixture::ScreenCenterOf(SceneObject* object) {
    auto* rt = object ? RectTransform::Of(object->transform()) : nullptr;
    if (!rt) return {};
    Vector3 c[4];
    rt->GetWorldCorners(c);
    // Corners 0 and 2 are diagonal opposites, so their midpoint is the centre even for a rotated
    // or scaled rectangle.
    Vector3 mid = (c[0] + c[2]) * 0.5f;
    auto* canvas = object->GetComponentInParent<Canvas>();
    // A null camera stands for world units that are already screen pixels, as on an overlay; an
    // object under no canvas is treated the same way.
    return RectTransformUtility::WorldToScreenPoint(canvas ? canvas->ConversionCamera() : nullptr, mid);
}

void UiFixture::Click(Vector2 screen, int pointerId) {
    UIInput::Press(screen, pointerId);
    Tick();
    UIInput::Release(screen, pointerId);
    Tick();
}

bool UiFixture::Click(SceneObject* object, int pointerId) {
    if (!object || !object->activeInHierarchy()) return false;
    Click(ScreenCenterOf(object), pointerId);
    // True means the click was sent, not that anything received it.
    return true;
}

bool UiFixture::Click(SceneObject* root, std::string_view path, int pointerId) {
    Transform* t = root ? root->transform()->Find(path) : nullptr;
    return Click(t ? t->sceneObject() : nullptr, pointerId);
}

void UiFixture::Drag(Vector2 from, Vector2 to, int steps, int pointerId) {
    // Guards the division below and guarantees at least one move.
    if (steps < 1) steps = 1;
    UIInput::Press(from, pointerId);
    Tick();
    // Counting starts at 1 because the press already happened at `from`, and the last fraction is
    // exactly 1, so the drag reaches `to` before the release. Five steps move to 0.2, 0.4, 0.6,
    // 0.8 and 1, which makes seven frames in all.
    for (int i = 1; i <= steps; ++i) {
        UIInput::Move(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)), pointerId);
        Tick();
    }
    UIInput::Release(to, pointerId);
    Tick();
}

void UiFixture::Scroll(Vector2 at, Vector2 delta) {
    UIInput::Scroll(at, delta);
    Tick();
}

void UiFixture::TypeText(const std::string& text) {
    UIInput::TypeText(text);
    Tick();
}

namespace {

// Climbs from the object and prepends names, stopping before root, so Title in Panel gives
// "Panel/Title". Root itself would give an empty path and answers with its own name.
std::string PathOf(SceneObject* root, SceneObject* o) {
    std::string path;
    for (Transform* t = o->transform(); t && t != root->transform(); t = t->parent())
        path = path.empty() ? t->sceneObject()->name() : t->sceneObject()->name() + "/" + path;
    return path.empty() ? root->name() : path;
}

// Judges this object alone. The alpha already includes the groups above it, and one culled active
// graphic is enough to hide it.
bool Hidden(SceneObject* o) {
    if (CanvasGroup::GetAlpha(o) <= 0) return true;
    for (Graphic* g : o->GetComponents<Graphic>())
        if (g->isActiveAndEnabled() && g->canvasRenderer()->cull()) return true;
    return false;
}

// %g drops trailing zeros and keeps six significant digits, so 1.0f prints as "1" and 0.25f as
// "0.25".
std::string Num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

void Walk(SceneObject* root, SceneObject* o, std::ostringstream& out, std::vector<std::string>* texts) {
    if (!o->activeInHierarchy()) return;
    if (!Hidden(o)) {
        std::string path = PathOf(root, o);
        for (size_t i = 0; i < o->componentCount(); ++i) {
            Component* c = o->GetComponentAt(i);
            auto* b = dynamic_cast<Behaviour*>(c);
            if (b && !b->enabled()) continue;
            if (auto* t = dynamic_cast<Text*>(c)) {
                if (t->text().empty()) continue;
                if (texts) texts->push_back(t->text());
                out << "Text " << path << " \"" << t->text() << "\"\n";
            } else if (auto* in = dynamic_cast<InputField*>(c)) {
                out << "InputField " << path << " \"" << in->text() << "\"" << (in->IsInteractable() ? "" : " disabled") << "\n";
            } else if (auto* tg = dynamic_cast<Toggle*>(c)) {
                out << "Toggle " << path << (tg->isOn() ? " on" : " off") << (tg->IsInteractable() ? "" : " disabled") << "\n";
            } else if (auto* s = dynamic_cast<Slider*>(c)) {
                out << "Slider " << path << " " << Num(s->value()) << (s->IsInteractable() ? "" : " disabled") << "\n";
            } else if (auto* d = dynamic_cast<Dropdown*>(c)) {
                out << "Dropdown " << path << " " << d->value() << (d->IsInteractable() ? "" : " disabled") << "\n";
            } else if (auto* bt = dynamic_cast<Button*>(c)) {
                out << "Button " << path << (bt->IsInteractable() ? "" : " disabled") << "\n";
            } else if (auto* sr = dynamic_cast<ScrollRect*>(c)) {
                Vector2 n = sr->normalizedPosition();
                out << "ScrollRect " << path << " " << Num(n.x) << "," << Num(n.y) << "\n";
            }
        }
    }
    // Children are visited even when this object is hidden: one may have a group that ignores its
    // parents, or lie inside the mask while its parent is clipped.
    for (int i = 0; i < o->transform()->childCount(); ++i) Walk(root, o->transform()->GetChild(i)->sceneObject(), out, texts);
}

}  // namespace

std::string UiFixture::DumpWindow(SceneObject* root) {
    std::ostringstream out;
    if (root) Walk(root, root, out, nullptr);
    return out.str();
}

std::vector<std::string> UiFixture::VisibleTexts(SceneObject* root) {
    std::ostringstream out;
    std::vector<std::string> texts;
    if (root) Walk(root, root, out, &texts);
    return texts;
}

}  // namespace Engine::Testing
