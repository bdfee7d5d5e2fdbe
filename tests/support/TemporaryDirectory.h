// A fresh folder below the system's temporary directory, removed with everything in it
// when the object goes. Tests keep every file they write in one, never in the real home.
//
//   TemporaryDirectory folder;
//   auto file = folder.Path() / "preferences.json";
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

class TemporaryDirectory {
public:
    TemporaryDirectory() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "hexscape-test-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("Could not create a temporary folder");
        path = pattern;
    }
    ~TemporaryDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

// Sets an environment variable for the life of the object, then restores the old value.
class ScopedEnvironment {
public:
    ScopedEnvironment(std::string name, const char* value) : name(std::move(name)) {
        if (const char* old = std::getenv(this->name.c_str())) {
            hadValue = true;
            oldValue = old;
        }
        if (value)
            ::setenv(this->name.c_str(), value, 1);
        else
            ::unsetenv(this->name.c_str());
    }
    ~ScopedEnvironment() {
        if (hadValue)
            ::setenv(name.c_str(), oldValue.c_str(), 1);
        else
            ::unsetenv(name.c_str());
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    std::string name;
    bool hadValue = false;
    std::string oldValue;
};
