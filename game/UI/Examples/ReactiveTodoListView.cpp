/*
 * Rebuilds the label's whole text from the store's items at every drawing.
 */
#include "UI/Examples/ReactiveTodoListView.h"

#include <string>

namespace UI {

void ReactiveTodoListView::Render() {
    // Both references must be set before the first drawing: returning here reads no observable, so
    // no dependency is recorded.
    if (!store || !label) return;
    std::string lines;
    for (const TodoItem& item : store->items.Value()) {
        if (!lines.empty()) lines += "\n";
        lines += item.Line();
    }
    label->text = lines;
}

}  // namespace UI
