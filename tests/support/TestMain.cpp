// Entry point of every test program: GoogleTest with the console log kept quiet, and the
// home and XDG folders pointed at a fresh temporary folder, so that no test can touch
// the player's real preferences or saved games.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Runtime/Core/Log.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    std::string home = (std::filesystem::temp_directory_path() / "hexscape-tests-XXXXXX").string();
    if (!mkdtemp(home.data())) return 1;
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
    Runtime::Log::SetConsoleEnabled(false);
    const int result = RUN_ALL_TESTS();
    std::filesystem::remove_all(home);
    return result;
}
