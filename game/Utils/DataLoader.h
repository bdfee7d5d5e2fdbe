// The data-file loader of one record kind T: a record and everything it references as one
// MS-NRBF file of the player's data directory. Every call opens and closes its own file;
// a save replaces the old file atomically, so a crash mid-save leaves it whole.
//   Utils::DataLoader<Data::GameData> loader;
//   loader.Save(gameData, "classic.dat");
//   std::shared_ptr<Data::GameData> back = loader.Load("classic.dat");   // null if none
#pragma once

#include <cstdint>
#include <exception>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "Utils/DataFile.h"
#include "Utils/ILoader.h"
#include "Utils/Serialization/Serialization.h"

namespace Utils {

template <Serialization::Record T>
class DataLoader : public ILoader<T> {
public:
    static std::filesystem::path GetPath(const std::string& fileName) {
        return DataFile::PathOf(fileName);
    }

    bool Exists(const std::string& fileName) override {
        return DataFile::Exists(GetPath(fileName));
    }

    // Null for a missing or empty file; otherwise what Decode makes of it.
    std::shared_ptr<T> Load(const std::string& fileName) override {
        const std::optional<std::string> content = DataFile::Read(GetPath(fileName));
        return content ? Decode(DataFile::Bytes(*content)) : nullptr;
    }

    // The record of a file's bytes; null for none. Bytes that cannot be decoded are a
    // Serialization::FormatError, a root of another class a Runtime::InvalidCastError, and
    // a record with a Check() that refuses it throws what Check throws.
    static std::shared_ptr<T> Decode(std::span<const std::uint8_t> bytes) {
        if (bytes.empty()) return nullptr;
        auto record = std::make_shared<T>(Serialization::Read<T>(bytes));
        if constexpr (requires { record->Check(); }) record->Check();
        return record;
    }

    // The same, but a file that exists and cannot be used (empty, unreadable, undecodable,
    // refused) counts as none: it is kept aside under a new name with one error line.
    std::shared_ptr<T> LoadOrKeepAside(const std::string& fileName) {
        const std::filesystem::path path = GetPath(fileName);
        try {
            if (std::shared_ptr<T> record = Load(fileName)) return record;
            if (DataFile::Exists(path)) DataFile::KeepAside(path, "the file is empty");
        } catch (const std::exception& error) {
            DataFile::KeepAside(path, error.what());
        }
        return nullptr;
    }

    void Save(const T& model, const std::string& fileName) override {
        DataFile::Write(GetPath(fileName), Serialization::Write(model));
    }

    void Clear(const std::string& fileName) { DataFile::Delete(GetPath(fileName)); }
};

}  // namespace Utils
