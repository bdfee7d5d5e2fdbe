// hexscape-leaderboard: the leaderboard server many players share. Scores live in Redis.
//   hexscape-leaderboard --port 8080 --redis 127.0.0.1:6379
#include <csignal>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "Leaderboard/LeaderboardServer.h"
#include "Leaderboard/ScoreStore.h"

namespace {

// A signal handler takes no context argument, so it reaches the server through this pointer. It
// stays null until main has bound the server.
Server::LeaderboardServer* running = nullptr;

void StopOnSignal(int) {
    if (running) running->Stop();
}

const char* Usage =
    "Usage: hexscape-leaderboard [options]\n"
    "  --bind ADDRESS            address to listen on (default 127.0.0.1)\n"
    "  --port N                  port to listen on (default 8080)\n"
    "  --redis HOST:PORT         the Redis server (default 127.0.0.1:6379)\n"
    "  --redis-password-file F   read the Redis password from file F\n"
    "  --leaderboards A,B        the leaderboards served (default leaderboard_classic,"
    "leaderboard_blitz)\n"
    "  --allow-origin ORIGIN     let pages of ORIGIN (http://host:port) call the server from a\n"
    "                            browser (repeatable)\n";

// Checking length and digits first keeps std::stoi from throwing: five digits give at most 99999,
// which fits an int, and signs or spaces are refused. The range check then drops "0" and "65536".
// `port` may already be overwritten when this returns false, so callers give up on false.
bool ParsePort(const std::string& text, int& port) {
    if (text.empty() || text.size() > 5 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    port = std::stoi(text);
    return port > 0 && port < 65536;
}

// A browser names a page's origin as "scheme://host[:port]": nothing after it, not even a
// final '/', which would never match.
bool IsOrigin(const std::string& text) {
    const std::size_t start = text.rfind("http://", 0) == 0    ? 7
                              : text.rfind("https://", 0) == 0 ? 8
                                                               : 0;
    return start > 0 && text.size() > start &&
           text.find_first_of("/?#* ", start) == std::string::npos;
}

// Empty items are dropped and duplicates merge: "A,,B,A" gives {A, B}, and an empty text gives an
// empty set.
std::set<std::string> SplitList(const std::string& text) {
    std::set<std::string> items;
    std::size_t start = 0;
    // After a trailing comma `start` equals the size, where substr still returns an empty string.
    // For the last item `comma` is npos, and substr cuts the huge length to what remains.
    while (start <= text.size()) {
        const std::size_t comma = text.find(',', start);
        const std::string item = text.substr(start, comma - start);
        if (!item.empty()) items.insert(item);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return items;
}

}  // namespace

int main(int argc, char** argv) {
    Server::LeaderboardServer::Options options;
    Server::ScoreStore::Address redis;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& flag = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        const std::string value = hasValue ? arguments[i + 1] : "";
        // Tested before the check for a value, because this is the one flag that takes none.
        if (flag == "--help") {
            std::printf("%s", Usage);
            return 0;
        }
        if (!hasValue) {
            std::fprintf(stderr, "%s needs a value\n%s", flag.c_str(), Usage);
            return 2;
        }
        ++i;
        if (flag == "--bind") {
            options.bind = value;
        } else if (flag == "--port") {
            if (!ParsePort(value, options.port)) {
                std::fprintf(stderr, "--port: %s is not a port\n", value.c_str());
                return 2;
            }
        } else if (flag == "--redis") {
            // The last colon splits host from port, so a host may contain colons itself:
            // "::1:6379" gives "::1" and 6379.
            const std::size_t colon = value.rfind(':');
            if (colon == std::string::npos || !ParsePort(value.substr(colon + 1), redis.port)) {
                std::fprintf(stderr, "--redis: expected HOST:PORT\n");
                return 2;
            }
            redis.host = value.substr(0, colon);
        } else if (flag == "--redis-password-file") {
            std::ifstream file(value);
            // Only the first line is read, without its newline. An empty file counts as
            // unreadable.
            if (!std::getline(file, redis.password)) {
                std::fprintf(stderr, "--redis-password-file: cannot read %s\n", value.c_str());
                return 2;
            }
        } else if (flag == "--leaderboards") {
            // This replaces the whole set, so the last --leaderboards wins, whereas --allow-origin
            // adds to its set.
            options.leaderboards = SplitList(value);
        } else if (flag == "--allow-origin") {
            if (!IsOrigin(value)) {
                std::fprintf(stderr,
                             "--allow-origin: %s is not a page's origin (scheme, host and port, "
                             "as http://127.0.0.1:8000, without a path)\n",
                             value.c_str());
                return 2;
            }
            options.allowedOrigins.insert(value);
        } else {
            std::fprintf(stderr, "Unknown option %s\n%s", flag.c_str(), Usage);
            return 2;
        }
    }

    Server::ScoreStore store(redis);
    Server::LeaderboardServer server(options, store);
    if (!server.Bind()) {
        std::fprintf(stderr, "Cannot listen on %s:%d\n", options.bind.c_str(), options.port);
        return 1;
    }
    // Set before the handlers are installed, so a signal they catch finds the server.
    running = &server;
    std::signal(SIGINT, StopOnSignal);
    std::signal(SIGTERM, StopOnSignal);
    std::printf("Leaderboard server listening on %s:%d\n", options.bind.c_str(), server.Port());
    // Listen blocks, and stdout is usually fully buffered when piped; without the flush a process
    // waiting for this line might not see it.
    std::fflush(stdout);
    server.Listen();
    return 0;
}
