// The leaderboard server: the HTTP routes of the leaderboard protocol over a ScoreStore.
// Sign-in issues a player identifier with a secret token, and only that token can report
// for that player; a report keeps the player's best; names, scores, identifiers, query
// sizes and bodies are checked and bounded; only the configured leaderboards exist.
//   LeaderboardServer server({.port = 8080, .leaderboards = {"leaderboard_classic"}}, store);
//   server.Listen();   // blocks until Stop()
#pragma once

#include <atomic>
#include <memory>
#include <set>
#include <string>

#include "Leaderboard/ScoreStore.h"

namespace httplib {
class Server;
}

namespace Server {

class LeaderboardServer {
public:
    struct Options {
        std::string bind = "127.0.0.1";
        int port = 8080;  // 0: any free port (see Port)
        std::set<std::string> leaderboards = {"leaderboard_classic", "leaderboard_blitz"};
        // Requests served at once; each open keep-alive connection holds one.
        int threads = 64;
        // Origins whose pages may call the server from a browser; none by default.
        std::set<std::string> allowedOrigins;
    };

    LeaderboardServer(Options options, ScoreStore& store);
    ~LeaderboardServer();

    // Binds the address; false when it cannot. Port() is then the bound port.
    bool Bind();
    // Serves until Stop(); Bind first.
    void Listen();
    void Stop();
    int Port() const { return port; }

private:
    void Routes();

    Options options;
    ScoreStore& store;
    std::unique_ptr<httplib::Server> http;
    int listening = -1;  // the listening socket, once bound
    int port = 0;
};

}  // namespace Server
