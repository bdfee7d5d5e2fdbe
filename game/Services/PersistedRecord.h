// A record that a service keeps in one file of the player's data directory: Load reads it
// (a new record when the file is missing or empty), Save writes it over the old file.
// Tests hand in a loader of their own with SetLoader.
//   Services::PersistedRecord<Data::Statistics::StatisticData> table{"statistics.dat"};
//   table.Load();  table.Record().IncreaseValue(...);  table.Save();
#pragma once

#include <memory>
#include <string>

#include "Services/DataFiles.h"
#include "Utils/ILoader.h"

namespace Services {

template <typename T>
class PersistedRecord {
public:
    explicit PersistedRecord(std::string fileName) : fileName(std::move(fileName)) {}

    void Load() {
        std::shared_ptr<T> loaded = loader ? DataFiles::LoadOrFresh(*loader, fileName) : nullptr;
        record = loaded ? std::move(loaded) : std::make_shared<T>();
    }
    void Save() const {
        if (loader) loader->Save(*record, fileName);
    }
    T& Record() { return *record; }
    const T& Record() const { return *record; }

    // The file layer of the data directory.
    void UseDataFiles() { SetLoader(DataFiles::Loader<T>()); }
    // Replaces the file layer and loads again.
    void SetLoader(std::unique_ptr<Utils::ILoader<T>> value) {
        loader = std::move(value);
        Load();
    }

private:
    std::string fileName;
    std::unique_ptr<Utils::ILoader<T>> loader;
    std::shared_ptr<T> record = std::make_shared<T>();
};

}  // namespace Services
