/*
 * Searches a scene tree by name, level by level, so a match nearer the root wins and siblings are
 * tried in child order. Both public methods share BreadthFirst and differ only in the name test.
 */
#include "Utils/SceneNodeExtensions.h"

#include <deque>

namespace Utils {
namespace {

template <typename Matches>
Runtime::SceneObject* BreadthFirst(Runtime::SceneObject& root, Matches matches) {
    std::deque<Runtime::SceneObject*> queue{&root};
    while (!queue.empty()) {
        Runtime::SceneObject* node = queue.front();
        queue.pop_front();
        // The root is tested too, so a parent whose own name matches is itself the result.
        if (matches(node->Name())) return node;
        for (Runtime::SceneObject* child : node->Children()) queue.push_back(child);
    }
    return nullptr;
}

}  // namespace

Runtime::SceneObject* SceneNodeExtensions::FindDeepChild(Runtime::SceneObject& aParent,
                                                         const std::string& aName) {
    return BreadthFirst(aParent, [&](const std::string& name) { return name == aName; });
}

Runtime::SceneObject* SceneNodeExtensions::MatchDeepChild(Runtime::SceneObject& aParent,
                                                          const std::string& aName) {
    // An empty `aName` is found in any string, so it gives the root.
    return BreadthFirst(
        aParent, [&](const std::string& name) { return name.find(aName) != std::string::npos; });
}

}  // namespace Utils
