// The file layer the progress services keep their tables with: the player's data directory
// in the game's data-file format.
#pragma once

#include <memory>
#include <string>

#include "Utils/ILoader.h"

namespace Services::DataFiles {

template <typename T>
std::unique_ptr<Utils::ILoader<T>> Loader() {
    return nullptr;  // wired to the data-file loader when it lands
}

template <typename T>
std::shared_ptr<T> LoadOrFresh(Utils::ILoader<T>& loader, const std::string& fileName) {
    return loader.Load(fileName);
}

}  // namespace Services::DataFiles
