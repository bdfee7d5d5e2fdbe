// One entry of the demonstration to-do lists: its text and whether it is done.
#pragma once

#include <string>

namespace UI {

struct TodoItem {
    std::string text;
    bool completed = false;
    bool operator==(const TodoItem&) const = default;

    // "[x] text" when done, "[ ] text" otherwise.
    std::string Line() const { return (completed ? "[x] " : "[ ] ") + text; }
};

}  // namespace UI
