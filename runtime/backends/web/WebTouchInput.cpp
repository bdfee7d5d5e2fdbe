#include "web/WebTouchInput.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <vector>

#include "Runtime/Platform/Input.h"

extern "C" void HexscapeTouchesAlone();

namespace Backends {
namespace {

constexpr const char* Canvas = "#canvas";

struct Finger {
    long id = 0;
    Runtime::Vector2 position{0};
    Runtime::Vector2 moved{0};  // since the last frame
    bool began = true;          // not yet reported
    bool ended = false;
    bool canceled = false;
};

std::vector<Finger> fingers;

// A touch point in canvas pixels, up from the bottom left (the canvas is drawn at the
// screen's pixel density, so its pixels are finer than the page's).
Runtime::Vector2 CanvasPoint(const EmscriptenTouchPoint& point) {
    double cssWidth = 0, cssHeight = 0;
    int width = 0, height = 0;
    emscripten_get_element_css_size(Canvas, &cssWidth, &cssHeight);
    emscripten_get_canvas_element_size(Canvas, &width, &height);
    const double scaleX = cssWidth > 0 ? width / cssWidth : 1;
    const double scaleY = cssHeight > 0 ? height / cssHeight : 1;
    return {static_cast<float>(static_cast<double>(point.targetX) * scaleX),
            static_cast<float>(height - static_cast<double>(point.targetY) * scaleY)};
}

Finger* Find(long id) {
    auto found = std::find_if(fingers.begin(), fingers.end(), [id](const Finger& finger) {
        return finger.id == id && !finger.ended;
    });
    return found == fingers.end() ? nullptr : &*found;
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void*) {
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& point = event->touches[i];
        if (!point.isChanged) continue;
        const Runtime::Vector2 position = CanvasPoint(point);
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
            fingers.push_back({point.identifier, position});
            continue;
        }
        Finger* finger = Find(point.identifier);
        if (!finger) continue;
        finger->moved += position - finger->position;
        finger->position = position;
        if (type == EMSCRIPTEN_EVENT_TOUCHEND) finger->ended = true;
        if (type == EMSCRIPTEN_EVENT_TOUCHCANCEL) finger->ended = finger->canceled = true;
    }
    // Handled here: the page neither scrolls nor zooms, nor makes mouse events of it.
    return EM_TRUE;
}

}  // namespace

void WebTouchInput::Attach() {
    HexscapeTouchesAlone();
    emscripten_set_touchstart_callback(Canvas, nullptr, EM_FALSE, OnTouch);
    emscripten_set_touchmove_callback(Canvas, nullptr, EM_FALSE, OnTouch);
    emscripten_set_touchend_callback(Canvas, nullptr, EM_FALSE, OnTouch);
    emscripten_set_touchcancel_callback(Canvas, nullptr, EM_FALSE, OnTouch);
}

void WebTouchInput::Publish() {
    std::vector<Runtime::Touch> touches;
    touches.reserve(fingers.size());
    for (Finger& finger : fingers) {
        Runtime::Touch touch;
        touch.fingerId = static_cast<int>(finger.id);
        touch.position = finger.position;
        touch.deltaPosition = finger.moved;
        // A finger that came and went within one frame begins in this one and ends in the
        // next, so that every press has its release.
        if (finger.began)
            touch.phase = Runtime::TouchPhase::Began;
        else if (finger.ended)
            touch.phase =
                finger.canceled ? Runtime::TouchPhase::Canceled : Runtime::TouchPhase::Ended;
        else
            touch.phase = finger.moved == Runtime::Vector2(0) ? Runtime::TouchPhase::Stationary
                                                              : Runtime::TouchPhase::Moved;
        touches.push_back(touch);
        finger.moved = Runtime::Vector2(0);
    }
    std::erase_if(fingers, [](const Finger& finger) { return finger.ended && !finger.began; });
    for (Finger& finger : fingers) finger.began = false;
    Runtime::Input::SetTouches(std::move(touches));
}

}  // namespace Backends
