/*
 * Answers the leaderboard protocol over HTTP by checking each request and passing it to the
 * ScoreStore. The constructor registers the routes and socket options, Bind opens the port, and
 * Listen then serves until Stop. A request first meets the pre-routing handler, which adds the
 * cross-origin headers and ends OPTIONS requests, and then its route. Routes answer bad input
 * themselves through Fail, while exceptions, such as those of the store, end in one shared
 * handler.
 */
#include "Leaderboard/LeaderboardServer.h"

#include <httplib.h>
#include <sys/socket.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

#include "Runtime/GameServices/LeaderboardProtocol.h"

namespace Server {

namespace Protocol = Runtime::GameServices::LeaderboardProtocol;
using nlohmann::json;

namespace {

void Reply(httplib::Response& response, int status, const json& body) {
    response.status = status;
    response.set_content(body.dump(), "application/json");
}

void Fail(httplib::Response& response, int status, const std::string& reason) {
    Reply(response, status, {{"error", reason}});
}

// The JSON object of a request body, or nothing (the caller answers 400).
std::optional<json> Body(const httplib::Request& request) {
    // With exceptions off, a syntax error comes back as a discarded value. Valid JSON that is not
    // an object, such as `[1]`, is refused as well, because the routes look up keys in the result.
    json body = json::parse(request.body, nullptr, false);
    if (body.is_discarded() || !body.is_object()) return std::nullopt;
    return body;
}

// The comma-separated player identifiers of a query, when all are well formed.
std::optional<std::vector<std::string>> Players(const std::string& list) {
    std::vector<std::string> players;
    std::stringstream items(list);
    std::string item;
    while (std::getline(items, item, ',')) {
        // Empty items are skipped, so "a,,b" has two items and an empty list gives no players,
        // which is a valid answer and not an error. One malformed identifier refuses the whole
        // list.
        if (item.empty()) continue;
        if (!Protocol::IsHex(item, Protocol::PlayerIdLength)) return std::nullopt;
        players.push_back(item);
    }
    if (players.size() > Protocol::MaxFilterPlayers) return std::nullopt;
    return players;
}

}  // namespace

// The store is held by reference and used by the route handlers, so it has to outlive the server.
LeaderboardServer::LeaderboardServer(Options options, ScoreStore& store)
    : options(std::move(options)), store(store), http(std::make_unique<httplib::Server>()) {
    // Must happen before Bind, because the socket callback set in Routes is what records the
    // listening socket.
    Routes();
}

LeaderboardServer::~LeaderboardServer() { Stop(); }

bool LeaderboardServer::Bind() {
    if (options.port == 0) {
        port = http->bind_to_any_port(options.bind.c_str());
    } else if (http->bind_to_port(options.bind.c_str(), options.port)) {
        port = options.port;
    }
    // Covers both ways of failing: a refused fixed port leaves `port` at 0, and the any-port call
    // gives a negative number. `listening` is still -1 if the socket callback never ran.
    if (port <= 0 || listening < 0) return false;
    // The HTTP library listens with a queue of five pending connections, which a burst of
    // players overflows (their requests then fail); listening again on Linux widens it.
    ::listen(listening, SOMAXCONN);
    return true;
}

void LeaderboardServer::Listen() { http->listen_after_bind(); }

void LeaderboardServer::Stop() {
    if (http) http->stop();
}

void LeaderboardServer::Routes() {
    http->set_payload_max_length(Protocol::MaxBodyBytes);
    // This callback replaces the library's own, so the defaults are applied by hand before the
    // socket is kept for Bind's second listen.
    http->set_socket_options([this](socket_t socket) {
        httplib::default_socket_options(socket);
        listening = socket;
    });
    // At least one thread, since a pool of none would serve nobody. The HTTP server takes
    // ownership of the pool returned here.
    const int threads = std::max(1, options.threads);
    http->new_task_queue = [threads] {
        return new httplib::ThreadPool(static_cast<std::size_t>(threads));
    };
    // An idle connection gives its thread back soon.
    http->set_keep_alive_timeout(1);

    // Who is asking: the player (identifier and name) whose token the request carries.
    auto authorised =
        [this](
            const httplib::Request& request) -> std::optional<std::pair<std::string, std::string>> {
        auto credentials = Protocol::ParseAuthorization(request.get_header_value("Authorization"));
        if (!credentials) return std::nullopt;
        auto name = store.Authenticate(credentials->first, credentials->second);
        if (!name) return std::nullopt;
        return std::pair{credentials->first, *name};
    };

    http->set_pre_routing_handler(
        [this](const httplib::Request& request, httplib::Response& response) {
            // Browsers show a page the answer only when its origin is allowed here; the
            // answer depends on the asking origin, so caches keep one per origin.
            response.set_header("Vary", "Origin");
            const std::string origin = request.get_header_value("Origin");
            // An origin that is not listed still gets its answer, but without the headers a
            // browser needs to show it to the page.
            if (!origin.empty() && options.allowedOrigins.contains(origin)) {
                response.set_header("Access-Control-Allow-Origin", origin);
                response.set_header("Access-Control-Allow-Headers", "Authorization, Content-Type");
                response.set_header("Access-Control-Allow-Methods", "GET, POST");
                response.set_header("Access-Control-Max-Age", "600");
            }
            // A browser's preflight is answered here because no route takes OPTIONS. The headers
            // set above go out with the 204.
            if (request.method == "OPTIONS") {
                response.status = 204;
                return httplib::Server::HandlerResponse::Handled;
            }
            return httplib::Server::HandlerResponse::Unhandled;
        });

    http->set_exception_handler(
        [](const httplib::Request&, httplib::Response& response, std::exception_ptr error) {
            try {
                if (error) std::rethrow_exception(error);
            } catch (const StoreError&) {
                Fail(response, 503, "the score store is unavailable");
                return;
            } catch (...) {
            }
            Fail(response, 500, "internal error");
        });

    http->Post(std::string(Protocol::PlayersRoute),
               [this](const httplib::Request& request, httplib::Response& response) {
                   auto body = Body(request);
                   // On this non-const object, `[]` gives null for a missing key, so a missing
                   // name and a name of another type both fail is_string.
                   if (!body || !(*body)["name"].is_string())
                       return Fail(response, 400, "a name is needed");
                   const std::string name = (*body)["name"].get<std::string>();
                   if (!Protocol::IsPlayerName(name))
                       return Fail(response, 400, "the name is not allowed");
                   const ScoreStore::NewPlayer player = store.CreatePlayer(name);
                   Reply(response, 201,
                         {{"playerId", player.playerId}, {"token", player.token}, {"name", name}});
               });

    http->Get(std::string(Protocol::MeRoute),
              [this, authorised](const httplib::Request& request, httplib::Response& response) {
                  auto player = authorised(request);
                  if (!player) return Fail(response, 401, "unknown player or token");
                  Reply(response, 200, {{"playerId", player->first}, {"name", player->second}});
              });

    // The pattern has to match the whole path, and its group is the leaderboard's identifier, read
    // as matches[1] in both routes below.
    const std::string board = std::string(Protocol::LeaderboardsRoute) + "([A-Za-z0-9_-]{1,64})";
    http->Post(
        board + std::string(Protocol::ScoresSuffix),
        [this, authorised](const httplib::Request& request, httplib::Response& response) {
            const std::string leaderboard = request.matches[1];
            // Comes before the token check, so a request for an unknown leaderboard costs no trip
            // to the store.
            if (!options.leaderboards.contains(leaderboard))
                return Fail(response, 404, "no such leaderboard");
            auto player = authorised(request);
            if (!player) return Fail(response, 401, "unknown player or token");
            auto body = Body(request);
            if (!body || !(*body)["score"].is_number_integer())
                return Fail(response, 400, "a whole score is needed");
            const auto score = (*body)["score"].get<std::int64_t>();
            // Also catches integers too large for 64 signed bits: 9223372036854775808 is parsed as
            // unsigned, turns negative in the conversion and is refused as below 0.
            if (score < 0 || score > Protocol::MaxScore)
                return Fail(response, 400, "the score is out of range");
            // Answers with the best score the store now holds, which is higher than the one sent
            // when the player has done better before.
            Reply(response, 200, {{"best", store.Report(leaderboard, player->first, score)}});
        });

    http->Get(board, [this](const httplib::Request& request, httplib::Response& response) {
        const std::string leaderboard = request.matches[1];
        if (!options.leaderboards.contains(leaderboard))
            return Fail(response, 404, "no such leaderboard");
        int top = 10;
        if (request.has_param("top")) {
            const std::string text = request.get_param_value("top");
            // At most three digits means stoi sees no more than 999 and cannot overflow or throw.
            // A sign is refused as well; "0" passes and gives an empty top list.
            if (text.empty() || text.size() > 3 ||
                text.find_first_not_of("0123456789") != std::string::npos)
                return Fail(response, 400, "top must be a number");
            top = std::stoi(text);
            if (top > Protocol::MaxTop) return Fail(response, 400, "top is too large");
        }
        auto players = Players(request.get_param_value("players"));
        if (!players) return Fail(response, 400, "bad player list");
        json topEntries = json::array();
        for (const auto& entry : store.Top(leaderboard, top))
            topEntries.push_back(Protocol::EntryToJson(entry));
        json playerEntries = json::array();
        // Keeps the order of the query and repeats a player who is named twice. Each player is a
        // separate store lookup, so the limit in Players also bounds the work of one request.
        for (const std::string& player : *players)
            playerEntries.push_back(Protocol::EntryToJson(store.Entry(leaderboard, player)));
        Reply(response, 200,
              {{"leaderboardId", leaderboard}, {"top", topEntries}, {"players", playerEntries}});
    });
}

}  // namespace Server
