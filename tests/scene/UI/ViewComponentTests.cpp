/*
 * Checks that setting props draws a view and then the views on its direct children, and that a
 * text view writes its props to a label. Number views append each drawing to a journal owned by
 * the fixture, which makes the order comparable.
 */
#include <string>
#include <vector>

#include "Runtime/Core/Errors.h"
#include "Runtime/UI/Text.h"
#include "UI/Api/TextView.h"
#include "UI/Api/ViewComponent.h"
#include "support/SceneTest.h"

using namespace Runtime;
using UI::Api::TextView;
using UI::Api::ViewComponent;

namespace {

// Views are created by AddComponent() without arguments, so they reach the journal through this
// pointer. It is set only while a fixture exists.
std::vector<std::string>* drawn = nullptr;

class NumberView : public ViewComponent<int> {
public:
    void OnRender() override { drawn->push_back(Owner().Name() + "=" + std::to_string(props)); }
};

}  // namespace

class ViewComponentTest : public SceneTest {
protected:
    ViewComponentTest() { drawn = &journal; }
    ~ViewComponentTest() override { drawn = nullptr; }
    std::vector<std::string> journal;
};

TEST_F(ViewComponentTest, SettingPropsDrawsTheViewThenEachDirectChildViewOnce) {
    SceneObject& list = Create("List");
    auto& root = list.AddComponent<NumberView>();
    SceneObject& first = Create("First", &list);
    first.AddComponent<NumberView>();
    first.AddComponent<NumberView>();
    Create("Plain", &list);  // a child without views
    SceneObject& second = Create("Second", &list);
    second.AddComponent<NumberView>();
    second.SetActive(false);  // inactive children are drawn as well
    Create("Grandchild", &first).AddComponent<NumberView>();

    root.SetProps(3);
    // First appears twice because it carries two views. Children keep their own props, here 0, and
    // the grandchild is not reached.
    EXPECT_EQ(journal, (std::vector<std::string>{"List=3", "First=0", "First=0", "Second=0"}));
    EXPECT_EQ(root.Props(), 3);
}

TEST_F(ViewComponentTest, TextViewShowsItsPropsInItsLabel) {
    SceneObject& node = Create("Title");
    auto& text = node.AddComponent<Text>();
    auto& view = node.AddComponent<TextView>();
    view.label = &text;

    view.SetProps("Hello");
    EXPECT_EQ(text.text, "Hello");
    EXPECT_TRUE(log.Contains("Rendered TextView"));

    auto& unlabelled = Create("Loose").AddComponent<TextView>();
    EXPECT_THROW(unlabelled.SetProps("lost"), EmptyReferenceError);
}
