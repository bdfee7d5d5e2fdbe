// Entry point of every test program: GoogleTest with the console log kept quiet,
// so that only failing expectations and captured lines are shown.
#include <gtest/gtest.h>

#include "Runtime/Log.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    Runtime::Log::SetConsoleEnabled(false);
    return RUN_ALL_TESTS();
}
