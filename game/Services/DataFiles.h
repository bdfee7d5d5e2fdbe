// The file layer the progress services keep their tables with: the player's data directory
// in the game's data-file format.
#pragma once

#include <memory>

#include "Utils/ILoader.h"

namespace Services::DataFiles {

template <typename T>
std::unique_ptr<Utils::ILoader<T>> Loader() {
    return nullptr;  // wired to the data-file loader when it lands
}

}  // namespace Services::DataFiles
