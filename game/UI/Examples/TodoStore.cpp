/*
 * Holds the items and ends every effective change in Publish, which passes the list a full copy of
 * them.
 */
#include "UI/Examples/TodoStore.h"

#include "UI/Examples/TodoListView.h"

namespace UI {

void TodoStore::Add(const std::string& text) {
    items.push_back({text, false});
    Publish();
}

void TodoStore::Toggle(std::size_t index) {
    if (index >= items.size()) return;
    items[index].completed = !items[index].completed;
    Publish();
}

void TodoStore::Publish() {
    if (list) list->SetProps(items);
}

}  // namespace UI
