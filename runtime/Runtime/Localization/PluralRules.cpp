/*
 * Reduces the locale code to its language, then chooses the form from the number's size or last
 * digits. FormIndex must stay below FormCount for the same language; languages without a branch
 * take the singular for 1 only.
 */
#include "Runtime/Localization/PluralRules.h"

namespace Runtime {
namespace {

std::string_view Language(std::string_view localeCode) {
    // "pt-BR" gives "pt"; a code without a separator is kept whole.
    return localeCode.substr(0, localeCode.find_first_of("-_"));
}

bool IsSlavic(std::string_view language) {
    return language == "ru" || language == "uk" || language == "pl";
}

}  // namespace

int PluralRules::FormIndex(std::string_view localeCode, long long number) {
    const std::string_view language = Language(localeCode);
    // Negating as unsigned keeps the smallest long long from overflowing.
    const unsigned long long n = number < 0 ? 0ULL - static_cast<unsigned long long>(number)
                                            : static_cast<unsigned long long>(number);
    const unsigned long long last = n % 10, lastTwo = n % 100;
    // 22 counts as few, but 12 to 14 do not, nor does 112.
    const bool few = last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14);
    if (language == "pl") {
        // Only 1 itself is singular here, so 21 gives 2, while the next branch gives 0 for it.
        if (n == 1) return 0;
        return few ? 1 : 2;
    }
    if (language == "ru" || language == "uk") {
        if (last == 1 && lastTwo != 11) return 0;
        return few ? 1 : 2;
    }
    if (language == "fr") return n <= 1 ? 0 : 1;
    return n == 1 ? 0 : 1;
}

int PluralRules::FormCount(std::string_view localeCode) {
    return IsSlavic(Language(localeCode)) ? 3 : 2;
}

}  // namespace Runtime
