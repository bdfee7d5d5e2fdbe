#include "Runtime/UI/Button.h"
#include "Runtime/UI/Text.h"
#include "UI/Examples/ReactiveTodoListView.h"
#include "UI/Examples/ReactiveTodoStore.h"
#include "UI/Examples/TodoItemView.h"
#include "UI/Examples/TodoListView.h"
#include "UI/Examples/TodoStore.h"
#include "support/SceneTest.h"

using namespace Runtime;

class TodoExampleTest : public SceneTest {};

TEST_F(TodoExampleTest, ClickingAnItemTogglesItAndTheStoreRedrawsTheList) {
    SceneObject& screen = Create("Todo");
    auto& store = screen.AddComponent<UI::TodoStore>();
    auto& list = Create("List", &screen).AddComponent<UI::TodoListView>();
    store.list = &list;
    list.store = &store;
    store.Add("Plough the field");
    store.Add("Plant the forest");

    SceneObject& second = list.Owner().Child(1);
    EXPECT_EQ(second.GetComponent<Text>()->text, "[ ] Plant the forest");
    EXPECT_TRUE(second.GetComponent<Button>()->Click());
    EXPECT_TRUE(store.Items()[1].completed);
    // The same reference is read after the click, so the redraw has to update the existing item
    // object.
    EXPECT_EQ(second.GetComponent<Text>()->text, "[x] Plant the forest");
    EXPECT_EQ(list.Owner().Child(0).GetComponent<Text>()->text, "[ ] Plough the field");
}

TEST_F(TodoExampleTest, AddingToTheReactiveStoreRedrawsTheListWithANewItem) {
    SceneObject& screen = Create("Reactive todo");
    auto& store = screen.AddComponent<UI::ReactiveTodoStore>();
    auto& view = screen.AddComponent<UI::ReactiveTodoListView>();
    view.store = &store;
    view.label = &screen.AddComponent<Text>();
    // The first drawing ties the view to the store; without it the additions below would redraw
    // nothing.
    Step();
    EXPECT_EQ(view.label->text, "");

    store.Add();
    store.Add();
    EXPECT_EQ(view.label->text, "[ ] New item\n[ ] New item");
}
