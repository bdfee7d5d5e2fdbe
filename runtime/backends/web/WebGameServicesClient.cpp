/*
 * Sends requests through the page's fetch and matches each answer to its callback by number. Send
 * files the callback under a new id, and HexscapeFetchAnswered later takes it out and runs it. All
 * clients share the one table and counter.
 */
#include "web/WebGameServicesClient.h"

#include <emscripten/emscripten.h>

#include <unordered_map>
#include <utility>

extern "C" {
void HexscapeFetch(int id, const char* method, const char* url, const char* authorization,
                   const char* body);
}

namespace Backends {
namespace {

// The requests on their way, by the number the page's side answers with.
using Answered = Runtime::GameServices::OnlineGameServicesClient::Answered;
std::unordered_map<int, Answered>& Waiting() {
    static std::unordered_map<int, Answered> waiting;
    return waiting;
}
int lastRequest = 0;

}  // namespace

WebGameServicesClient::WebGameServicesClient(std::string serverUrl)
    : OnlineGameServicesClient(std::move(serverUrl), "Player", {}) {}

void WebGameServicesClient::Send(Request request, Answered answered) {
    const int id = ++lastRequest;
    // Filed before the fetch starts, so even an immediate answer finds it.
    Waiting().emplace(id, std::move(answered));
    const std::string url = ServerUrl() + request.path;
    // These pointers are good only until Send returns.
    HexscapeFetch(id, request.method.c_str(), url.c_str(), request.authorization.c_str(),
                  request.body.c_str());
}

}  // namespace Backends

// Called by the page's side with the answer to request `id`.
extern "C" EMSCRIPTEN_KEEPALIVE void HexscapeFetchAnswered(int id, int status, const char* body,
                                                           const char* error) {
    auto& waiting = Backends::Waiting();
    const auto found = waiting.find(id);
    if (found == waiting.end()) return;
    Backends::Answered answered = std::move(found->second);
    // Erased before the call, so the callback may send another request and change the table.
    waiting.erase(found);
    answered({status, body, error});
}
