/*
 * Holds input state in static arrays: a held flag per key and button, plus separate down and up
 * flags for changes. The Set functions raise a change flag only when the held state flips, and
 * EndFrame clears those flags while held keys stay held. Feed input before the game reads it and
 * call EndFrame afterwards, or presses are missed or seen twice.
 */
#include "Runtime/Platform/Input.h"

#include <algorithm>

namespace Runtime {
namespace {

// The enum value is the array index, with no range check: Key::Count would already be one past the
// end.
int KeyIndex(Key key) { return static_cast<int>(key); }
bool ValidButton(int button) { return button >= 0 && button < 3; }

// The keys of a named key axis: positive, its alternative, negative, its alternative.
struct KeyAxis {
    Key positive, altPositive, negative, altNegative;
};

const KeyAxis* FindKeyAxis(const std::string& name) {
    static constexpr KeyAxis horizontal{Key::Right, Key::D, Key::Left, Key::A};
    static constexpr KeyAxis vertical{Key::Up, Key::W, Key::Down, Key::S};
    if (name == "Horizontal") return &horizontal;
    if (name == "Vertical") return &vertical;
    return nullptr;
}

}  // namespace

bool Input::GetKey(Key key) { return keys[KeyIndex(key)]; }
bool Input::GetKeyDown(Key key) { return keysDown[KeyIndex(key)]; }
bool Input::GetKeyUp(Key key) { return keysUp[KeyIndex(key)]; }

bool Input::GetMouseButton(int button) { return ValidButton(button) && buttons[button]; }
bool Input::GetMouseButtonDown(int button) { return ValidButton(button) && buttonsDown[button]; }
bool Input::GetMouseButtonUp(int button) { return ValidButton(button) && buttonsUp[button]; }

float Input::GetAxisRaw(const std::string& name) {
    if (name == "Mouse ScrollWheel") return scroll;
    const KeyAxis* axis = FindKeyAxis(name);
    if (!axis) return 0;
    float value = 0;
    // Right and D together still add only 1; with A held as well the result is 1 - 1 = 0.
    if (GetKey(axis->positive) || GetKey(axis->altPositive)) value += 1;
    if (GetKey(axis->negative) || GetKey(axis->altNegative)) value -= 1;
    return value;
}

bool Input::GetButton(const std::string& name) {
    const KeyAxis* axis = FindKeyAxis(name);
    return axis && (GetKey(axis->positive) || GetKey(axis->altPositive) || GetKey(axis->negative) ||
                    GetKey(axis->altNegative));
}

void Input::SetKey(Key key, bool down) {
    const int i = KeyIndex(key);
    // A repeated report of the same state is dropped, so holding a key gives one GetKeyDown, not
    // one per report.
    if (keys[i] == down) return;
    // A press and release within one frame leaves this false but both change flags true, so a
    // quick tap is still seen.
    keys[i] = down;
    (down ? keysDown : keysUp)[i] = true;
}

void Input::SetMouseButton(int button, bool down) {
    if (!ValidButton(button) || buttons[button] == down) return;
    buttons[button] = down;
    (down ? buttonsDown : buttonsUp)[button] = true;
}

void Input::EndFrame() {
    std::fill(std::begin(keysDown), std::end(keysDown), false);
    std::fill(std::begin(keysUp), std::end(keysUp), false);
    std::fill(std::begin(buttonsDown), std::end(buttonsDown), false);
    std::fill(std::begin(buttonsUp), std::end(buttonsUp), false);
    scroll = 0;
}

void Input::Reset() {
    EndFrame();
    // Cleared directly rather than through SetKey, so a reset raises no up flags.
    std::fill(std::begin(keys), std::end(keys), false);
    std::fill(std::begin(buttons), std::end(buttons), false);
    mousePosition = Vector2(0);
    touches.clear();
}

}  // namespace Runtime
