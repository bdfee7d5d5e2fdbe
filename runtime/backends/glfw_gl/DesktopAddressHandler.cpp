/*
 * Passes a web address to the desktop's xdg-open in a child process and reports whether that
 * program exited with status 0.
 */
#include "glfw_gl/DesktopAddressHandler.h"

#include <spawn.h>
#include <sys/wait.h>

#include "Runtime/Core/Log.h"

extern char** environ;

namespace Backends {

bool DesktopAddressHandler::Open(const std::string& url) {
    if (!IsWebAddress(url)) {
        Runtime::Log::Error("Not opening '{0}': only web addresses are opened", url);
        return false;
    }
    // The argument array needs writable char pointers, hence the local copies. The address travels
    // as one argument, with no shell to parse it.
    std::string program = "xdg-open";
    std::string argument = url;
    char* arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
        Runtime::Log::Error("Cannot open {0}: xdg-open could not be started", url);
        return false;
    }
    // xdg-open hands the address on and ends at once; waiting leaves no zombie behind.
    int status = 0;
    waitpid(child, &status, 0);
    Runtime::Log::Info("Opening {0}", url);
    // A child ended by a signal has no exit status and counts as failure.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace Backends
