// A file layer for tests that keeps each saved record in memory under its file name, so a
// service can be saved and loaded again without touching the disk.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "Utils/ILoader.h"

template <typename T>
class MemoryLoader : public Utils::ILoader<T> {
public:
    explicit MemoryLoader(std::shared_ptr<std::map<std::string, T>> files =
                              std::make_shared<std::map<std::string, T>>())
        : files(std::move(files)) {}

    std::shared_ptr<T> Load(const std::string& fileName) override {
        auto found = files->find(fileName);
        return found == files->end() ? nullptr : std::make_shared<T>(found->second);
    }
    void Save(const T& model, const std::string& fileName) override {
        files->insert_or_assign(fileName, model);
    }
    bool Exists(const std::string& fileName) override { return files->contains(fileName); }

    std::shared_ptr<std::map<std::string, T>> files;
};
