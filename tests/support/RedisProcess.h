// A Redis server of a test's own: started on a free loopback port in a temporary folder,
// with nothing written to disk, and stopped when the object goes.
//   RedisProcess redis;   // throws when redis-server cannot start
//   ScoreStore store({"127.0.0.1", redis.Port()});
#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "support/TemporaryDirectory.h"

// POSIX leaves this declaration to the program; the server inherits the test's environment through
// it.
extern char** environ;

class RedisProcess {
public:
    RedisProcess() : port(FreePort()) {
        const std::string portText = std::to_string(port);
        std::vector<std::string> arguments{"redis-server",
                                           "--bind",
                                           "127.0.0.1",
                                           "--port",
                                           portText,
                                           "--save",
                                           "",
                                           "--appendonly",
                                           "no",
                                           "--dir",
                                           folder.Path().string()};
        std::vector<char*> argv;
        // These pointers lead into the strings above, so `arguments` must stay unchanged until the
        // spawn has returned.
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        // Its banner and log stay out of the test's output.
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        // The p variant looks the program up in PATH and returns an error number instead of
        // setting errno.
        const int spawned =
            ::posix_spawnp(&process, "redis-server", &quiet, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&quiet);
        if (spawned != 0) throw std::runtime_error("redis-server could not be started");
        // A started process is not yet a listening one, so it is polled for about two seconds: 200
        // tries, 10 ms apart.
        for (int attempt = 0; attempt < 200; ++attempt) {
            if (Answers()) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // The destructor does not run for an object whose constructor throws, so without this call
        // the server would be left running.
        Stop();
        throw std::runtime_error("redis-server did not start listening");
    }
    ~RedisProcess() { Stop(); }
    // Two copies would both stop the same process.
    RedisProcess(const RedisProcess&) = delete;
    RedisProcess& operator=(const RedisProcess&) = delete;

    int Port() const { return port; }

    // A port of the loopback address that nobody listens on now.
    static int FreePort() {
        const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
        // The port stays zero, which makes bind pick a free one; getsockname then tells which.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
        ::close(probe);
        return ntohs(address.sin_port);
    }

private:
    bool Answers() const {
        // Every try takes a new socket, since one whose connect failed cannot be relied on for
        // another. Accepting the connection is enough; no Redis command is sent.
        const int connection = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const bool connected =
            ::connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
        ::close(connection);
        return connected;
    }
    void Stop() {
        // Zero means nothing to stop. The check matters, as kill with 0 would signal the test's
        // whole process group.
        if (process <= 0) return;
        ::kill(process, SIGTERM);
        ::waitpid(process, nullptr, 0);
        // The wait has reaped the child and its id may be reused, so a second Stop must not signal
        // it.
        process = 0;
    }

    // Declared before the other members, so it exists when the arguments are built and goes only
    // after the destructor's body has stopped the server working in it.
    TemporaryDirectory folder;
    int port;
    pid_t process = 0;
};
