/*
 * Hands out the languages of a service settled at creation; one set beforehand is kept, and asking
 * while there is none throws.
 */
#include "Services/LanguagesFacade.h"

#include "Runtime/Core/Errors.h"
#include "Services/LanguagesService.h"

namespace Services {

void LanguagesFacade::OnCreated() {
    if (!service) service = &LanguagesService::Instance();
}

const std::vector<LanguagePtr>& LanguagesFacade::GetLanguages() const {
    if (!service)
        throw Runtime::EmptyReferenceError("LanguagesFacade has no languages service yet");
    return service->GetLanguages();
}

}  // namespace Services
