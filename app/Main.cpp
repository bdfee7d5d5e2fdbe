// Hexscape's entry point.
#include "Runtime/Log.h"

int main() {
    Runtime::Log::Info("Hexscape");
    return 0;
}
