// An authored data asset is missing or malformed. The message names the file and the
// field at fault, e.g. "DataObjects/Languages/German.json: field \"locale\" is missing".
#pragma once

#include <stdexcept>
#include <string>

struct AssetError : std::runtime_error {
    AssetError(const std::string& file, const std::string& field, const std::string& problem)
        : std::runtime_error(file + ": field \"" + field + "\" " + problem) {}
    explicit AssetError(const std::string& message) : std::runtime_error(message) {}
};
