// The player's input as the game reads it: keys, the mouse (position, buttons, wheel),
// touches with phases, and the named axes and buttons "Horizontal" (left/right arrows,
// A/D), "Vertical" (up/down arrows, W/S) and "Mouse ScrollWheel". Backends (and tests)
// feed it; "Down"/"Up" and the wheel last one frame. PointerRouter turns the mouse and the
// touches into pointer notices.
//
//   if (Runtime::Input::GetKeyDown(Runtime::Key::Escape)) pause.Toggle();
//   const float pan = Runtime::Input::GetAxisRaw("Horizontal");   // -1, 0 or 1
#pragma once

#include <string>
#include <vector>

#include "Runtime/Core/Math.h"

namespace Runtime {

enum class Key {
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Up,
    Down,
    Left,
    Right,
    Space,
    Enter,
    Escape,
    Tab,
    Backspace,
    Plus,
    Minus,
    PageUp,
    PageDown,
    F11,
    LeftShift,
    RightShift,
    Count
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position{0};
    Vector2 deltaPosition{0};
    TouchPhase phase = TouchPhase::Began;
};

// What a pointer notice tells a component: where the pointer is on screen, how far it
// moved since the last notice, and which pointer (mouse button or finger) it is.
struct PointerEvent {
    Vector2 position{0};
    Vector2 delta{0};
    int pointerId = 0;
};

class Input {
public:
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);

    // Screen pixels, origin bottom-left (as InterfaceRect and Camera use them); buttons
    // 0 (left, the pointer), 1 (right) and 2 (middle).
    static Vector2 MousePosition() { return mousePosition; }
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static float MouseScroll() { return scroll; }

    static int TouchCount() { return static_cast<int>(touches.size()); }
    static const Touch& GetTouch(int index) { return touches.at(static_cast<std::size_t>(index)); }

    // "Horizontal" and "Vertical" from their keys, unsmoothed: -1, 0 or 1 (both
    // directions held give 0); "Mouse ScrollWheel": this frame's wheel motion in notches,
    // positive away from the player. Unknown names give 0.
    static float GetAxisRaw(const std::string& name);
    // Whether a key of the named axis ("Horizontal", "Vertical") is held, whichever way.
    static bool GetButton(const std::string& name);

    // Fed by backends and tests.
    static void SetKey(Key key, bool down);
    static void SetMousePosition(Vector2 position) { mousePosition = position; }
    static void SetMouseButton(int button, bool down);
    static void AddScroll(float amount) { scroll += amount; }
    static void SetTouches(std::vector<Touch> current) { touches = std::move(current); }
    // Called by the frame loop at the end of a frame: ends its one-frame states.
    static void EndFrame();
    static void Reset();

private:
    static constexpr int keyCount = static_cast<int>(Key::Count);
    static constexpr int buttonCount = 3;
    inline static bool keys[keyCount] = {};
    inline static bool keysDown[keyCount] = {};
    inline static bool keysUp[keyCount] = {};
    inline static bool buttons[buttonCount] = {};
    inline static bool buttonsDown[buttonCount] = {};
    inline static bool buttonsUp[buttonCount] = {};
    inline static Vector2 mousePosition{0};
    inline static float scroll = 0;
    inline static std::vector<Touch> touches;
};

}  // namespace Runtime
