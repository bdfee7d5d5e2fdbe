// The page the game is shown in: the canvas fills the page at the screen's pixel density and
// follows its size and rotation; the page going hidden is the application going to the
// background and silences its sound (and coming back, to the foreground, with sound); the
// browser tells whether it has a touch screen; the page's address carries parameters, and
// the page hears the game's notices. The page itself (web/index.html) keeps from scrolling
// and zooming.
//   WebPage::Attach();   // once the window is open
//   WebPage::Parameter("mode");  WebPage::Notify("hexscapeFirstFrame", "");
#pragma once

#include <string>

namespace Backends {

class WebPage {
public:
    static void Attach();
    // Whether the browser reports a touch screen.
    static bool HasTouchScreen();
    // Sizes the canvas to the page at the screen's pixel density.
    static void FitCanvas();
    // A parameter of the page's address (`?mode=blitz`), empty when absent.
    static std::string Parameter(const char* name);
    // Calls Module[hook](text) in the page, when the page set such a hook.
    static void Notify(const char* hook, const std::string& text);
};

}  // namespace Backends
