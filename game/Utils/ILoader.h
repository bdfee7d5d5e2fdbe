// Reads and writes one kind of record as a file of the player's data directory. Load gives
// nothing for a missing or empty file.
#pragma once

#include <memory>
#include <string>

namespace Utils {

template <typename T>
class ILoader {
public:
    virtual ~ILoader() = default;
    virtual std::shared_ptr<T> Load(const std::string& fileName) = 0;
    virtual void Save(const T& model, const std::string& fileName) = 0;
    virtual bool Exists(const std::string& fileName) = 0;
};

}  // namespace Utils
