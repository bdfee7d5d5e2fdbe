/*
 * Splits addresses at slashes and compares them as plain text, without keeping state between
 * calls.
 */
#include "UI/Router/RouteParser.h"

namespace UI {

std::vector<std::string> RouteParser::GetSegments(std::string_view url) const {
    std::vector<std::string> segments;
    std::size_t start = 0;
    while (start <= url.size()) {
        std::size_t slash = url.find('/', start);
        // The last piece ends at the end of the text, which moves start past it and stops the
        // loop: for "/a" slash is 0, then 2, and start ends at 3.
        if (slash == std::string_view::npos) slash = url.size();
        if (slash > start) segments.emplace_back(url.substr(start, slash - start));
        start = slash + 1;
    }
    return segments;
}

bool RouteParser::Matches(std::string_view url, std::string_view path, bool exact) const {
    // An empty path that is not exact matches every address.
    return exact ? url == path : url.starts_with(path);
}

}  // namespace UI
