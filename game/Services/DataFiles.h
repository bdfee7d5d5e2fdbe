// The file layer the progress services keep their tables with: the player's data directory
// in the game's data-file format. A file that exists but cannot be used is kept aside
// (one error line) and the service starts from a new table, so a bad file never stops the
// game or is overwritten unread.
#pragma once

#include <memory>
#include <string>

#include "Utils/DataLoader.h"
#include "Utils/ILoader.h"

namespace Services::DataFiles {

template <typename T>
std::unique_ptr<Utils::ILoader<T>> Loader() {
    return std::make_unique<Utils::DataLoader<T>>();
}

// The loader's record, or null for a missing file; an unusable one is kept aside when the
// loader is the data directory's.
template <typename T>
std::shared_ptr<T> LoadOrFresh(Utils::ILoader<T>& loader, const std::string& fileName) {
    if (auto* files = dynamic_cast<Utils::DataLoader<T>*>(&loader))
        return files->LoadOrKeepAside(fileName);
    return loader.Load(fileName);
}

}  // namespace Services::DataFiles
