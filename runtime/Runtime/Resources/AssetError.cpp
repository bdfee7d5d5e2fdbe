/*
 * Composes the message of an asset error and keeps its three parts for callers.
 */
#include "Runtime/Resources/AssetError.h"

namespace Runtime {
namespace {

std::string Compose(const std::string& file, const std::string& field, const std::string& problem) {
    std::string text = "Bad asset \"" + file + "\"";
    if (!field.empty()) text += ", field \"" + field + "\"";
    return text + ": " + problem;
}

}  // namespace

// The base is built first, so Compose reads the arguments before they are moved into the members.
AssetError::AssetError(std::string file, std::string field, std::string problem)
    : std::runtime_error(Compose(file, field, problem)),
      file(std::move(file)),
      field(std::move(field)),
      problem(std::move(problem)) {}

}  // namespace Runtime
