// Searches over scene nodes and a slice helper for arrays. FindDeepChild and MatchDeepChild
// look breadth-first through a node and all its descendants (active or not), level by
// level, children in sibling order.
//
//   SceneObject* label = Utils::SceneNodeExtensions::FindDeepChild(panel, "Title");
//   auto tail = Utils::SceneNodeExtensions::SubArray(values, 2, 3);
#pragma once

#include <string>
#include <vector>

#include "Runtime/Core/Errors.h"
#include "Runtime/Scene/SceneObject.h"

namespace Utils {

class SceneNodeExtensions {
public:
    // The first node whose name equals aName exactly, or null.
    static Runtime::SceneObject* FindDeepChild(Runtime::SceneObject& aParent,
                                               const std::string& aName);
    // The first node whose name contains aName, or null.
    static Runtime::SceneObject* MatchDeepChild(Runtime::SceneObject& aParent,
                                                const std::string& aName);

    // A copy of `length` elements of `data` from `index` on; a range past the end of the
    // data is an out-of-range error.
    template <typename T>
    static std::vector<T> SubArray(const std::vector<T>& data, std::size_t index,
                                   std::size_t length) {
        if (index > data.size() || length > data.size() - index)
            throw Runtime::OutOfRangeError(
                "SubArray: " + std::to_string(length) + " elements from " + std::to_string(index) +
                " lie outside an array of " + std::to_string(data.size()));
        return std::vector<T>(data.begin() + static_cast<std::ptrdiff_t>(index),
                              data.begin() + static_cast<std::ptrdiff_t>(index + length));
    }
};

}  // namespace Utils
