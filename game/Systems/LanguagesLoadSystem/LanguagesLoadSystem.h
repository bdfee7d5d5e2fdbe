// System of the start-up scene whose initialisation loads the offered languages and
// waits until the localisation facility has read its string tables. Logs
// "Loading localizations", the facility's completion fraction while it is not ready,
// then "Done".
#pragma once

#include "Core/System.h"

namespace Runtime {
class Localization;
}
namespace Services {
class LanguagesService;
}

namespace Systems {

class LanguagesLoadSystem : public Core::System {
public:
    // The service and facility to use; the process-wide ones unless set.
    Services::LanguagesService* service = nullptr;
    Runtime::Localization* localization = nullptr;

    Runtime::Routine InitializeAsync() override;
};

}  // namespace Systems
