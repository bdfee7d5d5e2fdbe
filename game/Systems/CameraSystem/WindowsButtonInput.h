// The desktop input of the board camera, on the desktop camera system's object: the axes
// "Horizontal" and "Vertical" pan (OnMove with a unit direction, twice as fast with the
// left shift key held), the mouse wheel zooms one step per frame of wheel motion.
//   buttonInput.AddHandler(&windowsCameraSystem);
#pragma once

#include <vector>

#include "Runtime/Scene/Component.h"
#include "Systems/CameraSystem/ICameraInput.h"

class WindowsButtonInput : public Runtime::Component {
public:
    void Update() override;

    // Handlers are called in the order they were added; each must outlive this component.
    void AddHandler(ICameraInput* handler) { inputHandlers.push_back(handler); }

private:
    std::vector<ICameraInput*> inputHandlers;
};
