// Reads addresses: their segments, and whether an address matches a route's path.
// Matching compares characters, not segments: "/game" (not exact) matches "/gameover".
//
//   UI::RouteParser().Matches("/settings/audio", "/settings", false)   // true
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace UI {

class RouteParser {
public:
    // The pieces between "/" characters, empty ones dropped: "/a//b/" gives {"a", "b"}.
    std::vector<std::string> GetSegments(std::string_view url) const;
    // Exact: `url` equals `path` (case-sensitive); otherwise `url` begins with `path`.
    bool Matches(std::string_view url, std::string_view path, bool exact) const;
};

}  // namespace UI
