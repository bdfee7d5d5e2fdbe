// Scene component for authored bindings that need the offered languages: it takes the
// languages service when created and forwards GetLanguages().
#pragma once

#include "Runtime/Scene/Component.h"
#include "Services/ILanguagesService.h"

namespace Services {

class LanguagesFacade : public Runtime::Component, public ILanguagesService {
public:
    // The service to forward to; the process-wide one unless set before creation.
    ILanguagesService* service = nullptr;

    void OnCreated() override;
    const std::vector<LanguagePtr>& GetLanguages() const override;
};

}  // namespace Services
