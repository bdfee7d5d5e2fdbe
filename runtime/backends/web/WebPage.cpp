/*
 * Ties browser events to the application: resizing and rotation refit the canvas, while a
 * visibility change pauses or resumes the game and tells the audio. Attach registers the
 * callbacks, and the other calls pass through to the page's script functions.
 */
#include "web/WebPage.h"

#include <emscripten/html5.h>

#include <cmath>
#include <cstdlib>

#include "Runtime/Platform/Application.h"
#include "web/WebAudio.h"

extern "C" {
char* HexscapePageParameter(const char* name);
int HexscapePageHasTouch();
void HexscapePageNotice(const char* name, const char* text);
void HexscapeFitCanvas(int width, int height);
}

namespace Backends {
namespace {

constexpr const char* Canvas = "#canvas";

EM_BOOL OnResize(int, const EmscriptenUiEvent*, void*) {
    WebPage::FitCanvas();
    return EM_FALSE;
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    Runtime::Application::Pause(event->hidden != EM_FALSE);
    WebAudio::PageShown(event->hidden == EM_FALSE);
    return EM_FALSE;
}

}  // namespace

void WebPage::Attach() {
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, OnResize);
    emscripten_set_orientationchange_callback(
        nullptr, EM_FALSE, [](int, const EmscriptenOrientationChangeEvent*, void*) -> EM_BOOL {
            WebPage::FitCanvas();
            return EM_FALSE;
        });
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibility);
    // Registering reports no event for the size the page already has, so the first fit is made
    // here.
    FitCanvas();
}

void WebPage::FitCanvas() {
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size(Canvas, &cssWidth, &cssHeight);
    const double density = emscripten_get_device_pixel_ratio();
    // Rounds to the nearest pixel: 360.5 CSS pixels at density 1.5 are 540.75, so 541.
    const int width = static_cast<int>(std::lround(cssWidth * density));
    const int height = static_cast<int>(std::lround(cssHeight * density));
    // A canvas without a layout size keeps its last dimensions.
    if (width > 0 && height > 0) HexscapeFitCanvas(width, height);
}

bool WebPage::HasTouchScreen() { return HexscapePageHasTouch() != 0; }

std::string WebPage::Parameter(const char* name) {
    // The string is heap memory owned by this call, so it is copied before being freed.
    char* value = HexscapePageParameter(name);
    std::string text(value);
    std::free(value);
    return text;
}

void WebPage::Notify(const char* hook, const std::string& text) {
    HexscapePageNotice(hook, text.c_str());
}

}  // namespace Backends
