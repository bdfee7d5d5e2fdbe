// Which plural form a number takes in a language, for the languages the game ships.
// Forms are numbered in the order a translator lists them for that language:
// two forms (singular, plural) for English, German, French, Spanish, Italian and
// Portuguese; three (one, few, many) for Polish, Russian and Ukrainian.
//
//   Runtime::PluralRules::FormIndex("ru", 22)  // 1: "22 плитки"
#pragma once

#include <string_view>

namespace Runtime {

class PluralRules {
public:
    static int FormIndex(std::string_view localeCode, long long number);
    static int FormCount(std::string_view localeCode);
};

}  // namespace Runtime
