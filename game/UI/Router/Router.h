// The menu's navigation: the current address, the history of addresses, and the routes
// found under `root` when the router is created. Every change of address tells each
// route, in discovery order, whether it matches (mount) or not (unmount). Authored
// buttons call Router::Push(address) and Router::Back(); only one router is in charge at
// a time (a second one destroys its own object).
//
//   auto& router = menu.AddComponent<UI::Router>();  router.root = &screens;
//   button.onClick.Add([] { UI::Router::Push("/settings"); });
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Runtime/Scene/Component.h"
#include "Runtime/Scene/Object.h"
#include "Runtime/Scene/SceneObject.h"
#include "UI/Router/IRoute.h"
#include "UI/Router/RouteParser.h"

namespace UI {

class Router : public Runtime::Component {
public:
    // The current address; the authored value is the first address.
    std::string url = "/";
    // The node under which the routes are looked for; unset: the router's own node.
    Runtime::Ref<Runtime::SceneObject> root;

    // The router in charge, or null.
    static Router* Instance() { return instance.Get(); }

    // Makes `path` the address of the router in charge and updates the routes.
    static void Push(const std::string& path);
    // Returns to the previous address; with one address in the history, does nothing.
    static void Back();

    void Put(IRoute& route);
    void Remove(IRoute& route);

    const std::string& Url() const { return url; }
    // The addresses visited, oldest first; the last is the current one.
    const std::vector<std::string>& History() const { return urls; }
    std::size_t RouteCount() const { return routes.size(); }

    void OnCreated() override;
    void OnStarted() override;

private:
    // A route and, when it is a component, its life: a destroyed route is skipped.
    struct Entry {
        IRoute* route;
        std::weak_ptr<bool> life;
        bool tracked;
    };
    static Router& Required();
    void PushUrl(const std::string& path);
    void BackUrl();
    void UpdateRoutes();

    inline static Runtime::Ref<Router> instance;
    RouteParser routeParser;
    std::vector<std::string> urls;
    std::vector<Entry> routes;
};

}  // namespace UI
