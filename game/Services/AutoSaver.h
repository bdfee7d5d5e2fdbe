// The game scene's background save: when the application is paused or resumed, a game that
// can no longer be continued (ended, or continued once) has its saved game deleted;
// otherwise, when the application goes to the background while this component's own
// object is switched on, the running game is saved.
#pragma once

#include "Runtime/Scene/Component.h"

namespace Services {

class AutoSaver : public Runtime::Component {
public:
    void OnApplicationPause(bool paused) override;
};

}  // namespace Services
