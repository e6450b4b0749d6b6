#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace Engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = 0;
    Vector2 position, deltaPosition, rawPosition;
    float deltaTime = 0;
    int tapCount = 0;
    TouchPhase phase = TouchPhase::Began;
};

enum class KeyCode {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Alpha0 = 48,
    Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    UpArrow = 273, DownArrow, RightArrow, LeftArrow,
    F1 = 282, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Mouse0 = 323, Mouse1, Mouse2,
};

// Input latched once per frame at the input stage: what tests inject through InputSimulator becomes
// visible then, and the UI's event system reads it in the same stage (touches by finger id, the mouse as
// pointer -1). Down and up flags last exactly one frame.
class Input {
public:
    static int touchCount();
    // A zeroed touch for an index out of range.
    static Touch GetTouch(int index);
    static bool touchSupported() { return true; }
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool v);

    static Vector3 mousePosition();
    static Vector2 mouseScrollDelta();
    static bool mousePresent() { return true; }
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();
    // Characters typed this frame.
    static const std::string& inputString();
};

// Injection of input for tests. Calls queue their effect for the next input stage; a finger's press,
// moves and release given in one frame are applied in order over the following frames, one change of
// phase per frame.
class InputSimulator {
public:
    static void Press(int fingerId, Vector2 position);
    static void Move(int fingerId, Vector2 position);
    static void Release(int fingerId);
    // Press now, release a frame later.
    static void Tap(int fingerId, Vector2 position);
    // Press at `from`, move in `frames` equal steps to `to`, then release.
    static void Drag(int fingerId, Vector2 from, Vector2 to, int frames);
    static void MouseMove(Vector2 position);
    static void MouseDown(int button, Vector2 position);
    static void MouseUp(int button, Vector2 position);
    static void Scroll(Vector2 delta);
    static void KeyDown(KeyCode key);
    static void KeyUp(KeyCode key);
    // Reaches Input::inputString, which the UI's event system hands to the focused input field.
    static void TypeText(std::string_view text);
    // Another listener for typed text besides inputString; called at the input stage.
    static void SetTypeTextHandler(std::function<void(const std::string&)> handler);
    // Drops every queued event and all held state.
    static void Reset();
    // Queued steps not yet applied.
    static size_t pendingSteps();
};

}  // namespace Engine
