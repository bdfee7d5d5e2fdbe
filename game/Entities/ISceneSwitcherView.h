// What shows the progress of a scene switch (the loading screen): SceneSwitcher calls
// OnStart when a load begins, SetProgress (0 to 1) each frame while it runs, OnEnd when the
// new scene is in place. Implement it on a component of the switcher's view object.
#pragma once

class ISceneSwitcherView {
public:
    virtual ~ISceneSwitcherView() = default;
    virtual void SetProgress(float value) = 0;
    virtual void OnStart() = 0;
    virtual void OnEnd() = 0;
};
