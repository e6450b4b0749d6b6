/*
 * Holds simulated input in queues and turns it into the state that game code reads, one step per
 * frame. InputSimulator's calls add to queues and pending fields; LatchInput, run once per frame,
 * takes at most one event from each finger, button and key queue and updates the visible touches,
 * flags, mouse, scroll and text. The getters of Input read just that visible side, so injected
 * input shows up after the next latch. Both sides live in a single shared state that a reset
 * replaces as a whole.
 */
#include "engine/media/Input.h"

#include <algorithm>
#include <array>
#include <deque>
#include <map>

#include "engine/Time.h"

namespace Engine {

namespace {

enum class EventKind { Press, Move, Release };
// The position has no meaning for a release, which is queued with a zero vector.
struct FingerEvent {
    EventKind kind;
    Vector2 position;
};
// held lasts from press to release, while down and up are cleared at the start of the next latch.
struct Flags {
    bool held = false, down = false, up = false;
};

struct InputState {
    std::vector<Touch> touches;
    // A finger has an entry here only while it has queued events; its live touch is kept apart in
    // touches.
    std::map<int, std::deque<FingerEvent>> fingers;
    std::array<Flags, 3> buttons;
    // The flag in each pair is true for a press and false for a release.
    std::array<std::deque<std::pair<bool, Vector2>>, 3> buttonEvents;
    std::map<KeyCode, Flags> keys;
    std::map<KeyCode, std::deque<bool>> keyEvents;
    Vector2 mouse, pendingMouse;
    bool mouseMoved = false;
    Vector2 scroll, pendingScroll;
    std::string typed, pendingTyped;
    std::function<void(const std::string&)> typeHandler;
    bool multiTouch = true;
};

// The state is allocated once and not deleted, so it can still be used while static objects are
// destroyed at exit.
InputState& S() {
    static InputState* s = new InputState();
    return *s;
}

// Applies at most one queued event. Clearing down and up comes before the early return, so that
// they end after one frame even when nothing is queued. A press of a held key, or a release of one
// that is not held, is used up without effect.
void LatchFlags(Flags& f, std::deque<bool>* events) {
    f.down = f.up = false;
    if (!events || events->empty()) return;
    bool press = events->front();
    events->pop_front();
    if (press && !f.held) f.held = f.down = true;
    else if (!press && f.held) {
        f.held = false;
        f.up = true;
    }
}

}  // namespace

namespace detail {

// Assigning a fresh state also drops the typed-text handler and turns multi-touch back on.
void ResetInput() {
    S() = InputState();
}

void LatchInput() {
    InputState& s = S();
    float dt = Time::unscaledDeltaTime();
    // Touches that ended last frame go; the others stand still unless an event moves them.
    s.touches.erase(std::remove_if(s.touches.begin(), s.touches.end(),
                                   [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }),
                    s.touches.end());
    for (Touch& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
        t.deltaTime = dt;
    }
    // One event per finger is taken in a frame, so fingers advance side by side: a tap shows Began
    // in one frame and Ended in the next, and is gone in the third.
    for (auto it = s.fingers.begin(); it != s.fingers.end();) {
        auto& queue = it->second;
        if (!queue.empty()) {
            FingerEvent e = queue.front();
            queue.pop_front();
            auto t = std::find_if(s.touches.begin(), s.touches.end(), [&](const Touch& x) { return x.fingerId == it->first; });
            // A press counts only for a finger without a live touch. Ended touches were removed
            // above, so a finger can press again in the frame right after its release. An event
            // that doesn't fit the finger's state is dropped.
            if (e.kind == EventKind::Press && t == s.touches.end()) {
                Touch n;
                n.fingerId = it->first;
                n.position = n.rawPosition = e.position;
                n.tapCount = 1;
                n.phase = TouchPhase::Began;
                n.deltaTime = dt;
                s.touches.push_back(n);
            } else if (e.kind == EventKind::Move && t != s.touches.end()) {
                // The delta needs the old position, so it is taken before the position is
                // overwritten.
                t->deltaPosition = e.position - t->position;
                t->position = e.position;
                t->phase = TouchPhase::Moved;
            } else if (e.kind == EventKind::Release && t != s.touches.end()) {
                // The touch keeps its last position and stays in the list for this frame, so that
                // readers can see the end.
                t->phase = TouchPhase::Ended;
            }
        }
        // Removing a drained queue does not end the touch; a held finger stays in touches as
        // Stationary.
        if (queue.empty()) it = s.fingers.erase(it);
        else ++it;
    }
    // The plain move goes first, so the position of a button event in the same frame replaces it.
    // With events on several buttons, the highest button index sets the final position.
    if (s.mouseMoved) s.mouse = s.pendingMouse;
    s.mouseMoved = false;
    for (int b = 0; b < 3; ++b) {
        Flags& f = s.buttons[b];
        f.down = f.up = false;
        auto& q = s.buttonEvents[b];
        if (q.empty()) continue;
        auto [press, pos] = q.front();
        q.pop_front();
        s.mouse = pos;
        if (press && !f.held) f.held = f.down = true;
        else if (!press && f.held) {
            f.held = false;
            f.up = true;
        }
    }
    // Known keys are visited even without events, because their down and up flags from the last
    // frame must be cleared.
    for (auto& [key, flags] : s.keys) {
        auto ev = s.keyEvents.find(key);
        LatchFlags(flags, ev != s.keyEvents.end() ? &ev->second : nullptr);
    }
    // Handles keys seen for the first time. Those already known were latched above, and taking a
    // second event here would merge two steps into one frame.
    for (auto& [key, events] : s.keyEvents)
        if (!events.empty() && !s.keys.count(key)) LatchFlags(s.keys[key], &events);
    // Moving the sum over and zeroing it makes a scroll last one frame.
    s.scroll = s.pendingScroll;
    s.pendingScroll = {};
    // The swap puts last frame's text into the pending string, so it must be cleared or it would
    // be typed again.
    s.typed.swap(s.pendingTyped);
    s.pendingTyped.clear();
    if (!s.typed.empty() && s.typeHandler) {
        // The copy keeps the running function alive if the handler installs another one.
        auto handler = s.typeHandler;
        handler(s.typed);
    }
}

}  // namespace detail

int Input::touchCount() { return static_cast<int>(S().touches.size()); }
// The touch returned for a bad index has finger id 0 and phase Began, just like a real one could,
// so compare the index with touchCount first.
Touch Input::GetTouch(int index) {
    const auto& t = S().touches;
    return index >= 0 && index < static_cast<int>(t.size()) ? t[index] : Touch{};
}
bool Input::multiTouchEnabled() { return S().multiTouch; }
void Input::SetMultiTouchEnabled(bool v) { S().multiTouch = v; }
Vector3 Input::mousePosition() { return Vector3(S().mouse); }
Vector2 Input::mouseScrollDelta() { return S().scroll; }
bool Input::GetMouseButton(int b) { return b >= 0 && b < 3 && S().buttons[b].held; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < 3 && S().buttons[b].down; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < 3 && S().buttons[b].up; }

// Uses find, because operator[] would add an entry for each key that is merely asked about.
bool Input::GetKey(KeyCode key) {
    auto it = S().keys.find(key);
    return it != S().keys.end() && it->second.held;
}
bool Input::GetKeyDown(KeyCode key) {
    auto it = S().keys.find(key);
    return it != S().keys.end() && it->second.down;
}
bool Input::GetKeyUp(KeyCode key) {
    auto it = S().keys.find(key);
    return it != S().keys.end() && it->second.up;
}
// Mouse buttons count as keys here; touches do not.
bool Input::anyKey() {
    for (auto& [k, f] : S().keys)
        if (f.held) return true;
    for (auto& f : S().buttons)
        if (f.held) return true;
    return false;
}
bool Input::anyKeyDown() {
    for (auto& [k, f] : S().keys)
        if (f.down) return true;
    for (auto& f : S().buttons)
        if (f.down) return true;
    return false;
}
// The reference points into the shared state, so its text changes at the next latch.
const std::string& Input::inputString() { return S().typed; }

void InputSimulator::Press(int fingerId, Vector2 position) { S().fingers[fingerId].push_back({EventKind::Press, position}); }
void InputSimulator::Move(int fingerId, Vector2 position) { S().fingers[fingerId].push_back({EventKind::Move, position}); }
void InputSimulator::Release(int fingerId) { S().fingers[fingerId].push_back({EventKind::Release, {}}); }
void InputSimulator::Tap(int fingerId, Vector2 position) {
    Press(fingerId, position);
    Release(fingerId);
}
// Queues a press, the moves and a release, which take frames + 2 latches. From 0 to 30 in 3 frames
// the moves go to 10, 20 and 30. A frame count below 1 is treated as 1, which also avoids dividing
// by zero.
void InputSimulator::Drag(int fingerId, Vector2 from, Vector2 to, int frames) {
    Press(fingerId, from);
    int n = std::max(1, frames);
    for (int i = 1; i <= n; ++i) Move(fingerId, Vector2::Lerp(from, to, static_cast<float>(i) / n));
    Release(fingerId);
}
// Not queued: of several moves before a latch, the last one counts.
void InputSimulator::MouseMove(Vector2 position) {
    S().pendingMouse = position;
    S().mouseMoved = true;
}
void InputSimulator::MouseDown(int button, Vector2 position) {
    if (button >= 0 && button < 3) S().buttonEvents[button].push_back({true, position});
}
void InputSimulator::MouseUp(int button, Vector2 position) {
    if (button >= 0 && button < 3) S().buttonEvents[button].push_back({false, position});
}
void InputSimulator::Scroll(Vector2 delta) { S().pendingScroll += delta; }
void InputSimulator::KeyDown(KeyCode key) { S().keyEvents[key].push_back(true); }
void InputSimulator::KeyUp(KeyCode key) { S().keyEvents[key].push_back(false); }
void InputSimulator::TypeText(std::string_view text) { S().pendingTyped.append(text); }
void InputSimulator::SetTypeTextHandler(std::function<void(const std::string&)> handler) {
    S().typeHandler = std::move(handler);
}
void InputSimulator::Reset() { detail::ResetInput(); }
// The queues drain in parallel, so the longest one gives the number of latches needed: a tap and a
// key press together make 2, not 3. Mouse moves, scrolling and typed text are not counted.
size_t InputSimulator::pendingSteps() {
    size_t n = 0;
    for (auto& [id, q] : S().fingers) n = std::max(n, q.size());
    for (auto& q : S().buttonEvents) n = std::max(n, q.size());
    for (auto& [k, q] : S().keyEvents) n = std::max(n, q.size());
    return n;
}

}  // namespace Engine
