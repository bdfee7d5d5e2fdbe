/*
 * Starts the language service's loading, then loops over the localisation operation until it
 * reports done. If it is done at the first check, the routine ends without waiting a frame.
 */
#include "Systems/LanguagesLoadSystem/LanguagesLoadSystem.h"

#include "Runtime/Core/Log.h"
#include "Runtime/Localization/Localization.h"
#include "Services/LanguagesService.h"

namespace Systems {

Runtime::Routine LanguagesLoadSystem::InitializeAsync() {
    (service ? *service : Services::LanguagesService::Instance()).LoadLanguages();
    Runtime::Log::Info("Loading localizations");
    Runtime::Localization& facility =
        localization ? *localization : Runtime::Localization::Instance();
    while (true) {
        Runtime::LocalizationOperation& operation = facility.InitializationOperation();
        if (operation.IsDone()) {
            Runtime::Log::Info("Done");
            co_return;
        }
        // Logged before the blocking wait, so it shows how far loading had come by itself.
        Runtime::Log::Info("{0}", operation.Progress());
        // Holds the main thread until the tables are read, as start-up needs them.
        operation.WaitForCompletion();
        // The loop then fetches the operation again and leaves only through the IsDone check.
        co_await Runtime::NextFrame();
    }
}

}  // namespace Systems
