/*
 * Drives the screens from a history of addresses. The static calls go through Required to the
 * router in charge, where PushUrl and BackUrl change the history and the current address together
 * before UpdateRoutes tells the routes. OnCreated claims the role and collects the routes, and
 * OnStarted then pushes the authored address, which puts it in the history like any other.
 */
#include "UI/Router/Router.h"

#include <algorithm>

#include "Runtime/Core/Errors.h"

namespace UI {

void Router::Push(const std::string& path) { Required().PushUrl(path); }

void Router::Back() { Required().BackUrl(); }

Router& Router::Required() {
    Router* router = Instance();
    if (!router) throw Runtime::InvalidOperationError("No router is in charge of the screens");
    return *router;
}

void Router::Put(IRoute& route) {
    // A route that is not a component has no life to watch and is told unconditionally, so it must
    // be taken out with Remove before it is destroyed.
    auto* component = dynamic_cast<Runtime::Component*>(&route);
    routes.push_back({&route,
                      component ? std::weak_ptr<bool>(component->Life()) : std::weak_ptr<bool>(),
                      component != nullptr});
}

void Router::Remove(IRoute& route) {
    auto found = std::find_if(routes.begin(), routes.end(),
                              [&](const Entry& entry) { return entry.route == &route; });
    // Erases the first match only; a route that was put twice stays registered once.
    if (found != routes.end()) routes.erase(found);
}

void Router::OnCreated() {
    if (Router* current = Instance(); current && current != this) {
        // Another router is in charge; this one must not touch the screens.
        Runtime::SceneObject::Destroy(&Owner());
        return;
    }
    instance = this;
    Runtime::SceneObject& searched = root ? *root : Owner();
    for (IRoute* route : searched.GetComponentsInChildren<IRoute>()) Put(*route);
}

void Router::OnStarted() {
    if (Instance() != this) return;
    PushUrl(url);
}

void Router::PushUrl(const std::string& path) {
    urls.push_back(path);
    url = path;
    UpdateRoutes();
}

void Router::BackUrl() {
    // The oldest address is never popped, so urls.back() below is valid: from "/", "/settings" one
    // call returns to "/" and a second does nothing.
    if (urls.size() <= 1) return;
    urls.pop_back();
    url = urls.back();
    UpdateRoutes();
}

void Router::UpdateRoutes() {
    // A route may push or pop while being told; the walk goes over the routes as they
    // were, each told about the address of this update.
    const std::vector<Entry> current = routes;
    const std::string address = url;
    for (const Entry& entry : current) {
        if (entry.tracked) {
            auto alive = entry.life.lock();
            // An expired life or a false flag both mean the route is gone, and its pointer must
            // not be used.
            if (!alive || !*alive) continue;
        }
        if (routeParser.Matches(address, entry.route->Path(), entry.route->Exact()))
            entry.route->OnMount();
        else
            entry.route->OnUnmount();
    }
}

}  // namespace UI
