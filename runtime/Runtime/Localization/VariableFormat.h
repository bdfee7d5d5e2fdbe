// Fills named variables into a localised text. "{amount}" takes the variable's text;
// "{amount:plural:# tile|# tiles}" takes the plural form the number needs in the text's
// language (see PluralRules), with "#" standing for the number. Placeholders whose
// variable is not given (such as "{0}" of a format filled later) stay as written.
//
//   Runtime::VariableFormat::Fill("+{amount:plural:# tile|# tiles}", {{"amount", "3"}}, "en")
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Runtime {

using LocalizationVariables = std::map<std::string, std::string, std::less<>>;

class VariableFormat {
public:
    static std::string Fill(std::string_view text, const LocalizationVariables& variables,
                            std::string_view localeCode);
};

}  // namespace Runtime
