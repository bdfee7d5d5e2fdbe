// The offered languages, in the order the asset loader returns them.
#pragma once

#include <vector>

#include "Definitions/Language.h"

namespace Services {

class ILanguagesService {
public:
    virtual ~ILanguagesService() = default;
    virtual const std::vector<LanguagePtr>& GetLanguages() const = 0;
};

}  // namespace Services
