#include <string>
#include <vector>

#include "Utils/SceneNodeExtensions.h"
#include "support/SceneTest.h"

using namespace Runtime;
using Utils::SceneNodeExtensions;

class SceneNodeExtensionsTest : public SceneTest {
protected:
    // Panel
    //   Frame
    //     Target        (deeper, but earlier in sibling order)
    //   Target          (shallower)
    //   Hidden (inactive)
    //     Badge
    SceneNodeExtensionsTest()
        : panel(Create("Panel")),
          frame(Create("Frame", &panel)),
          deepTarget(Create("Target", &frame)),
          shallowTarget(Create("Target", &panel)),
          hidden(Create("Hidden", &panel)),
          badge(Create("Badge", &hidden)) {
        hidden.SetActive(false);
    }

    SceneObject& panel;
    SceneObject& frame;
    SceneObject& deepTarget;
    SceneObject& shallowTarget;
    SceneObject& hidden;
    SceneObject& badge;
};

TEST_F(SceneNodeExtensionsTest, SearchesBreadthFirstFromTheParentItself) {
    struct Case {
        std::string name;
        bool match;  // MatchDeepChild instead of FindDeepChild
        SceneObject* expected;
    };
    const std::vector<Case> cases = {
        {"Panel", false, &panel},           // the parent's own name
        {"Target", false, &shallowTarget},  // the nearer level wins
        {"Badge", false, &badge},           // under an inactive node
        {"target", false, nullptr},         // names are case-sensitive
        {"Targ", false, nullptr},           // Find wants the whole name
        {"arge", true, &shallowTarget},    {"ane", true, &panel}, {"Fr", true, &frame},
        {"badge", true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + (c.match ? " (match)" : " (find)"));
        SceneObject* found = c.match ? SceneNodeExtensions::MatchDeepChild(panel, c.name)
                                     : SceneNodeExtensions::FindDeepChild(panel, c.name);
        EXPECT_EQ(found, c.expected);
    }
    EXPECT_EQ(SceneNodeExtensions::FindDeepChild(frame, "Target"), &deepTarget);
}
