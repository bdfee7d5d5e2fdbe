/*
 * Exercises buttons and animators on live scene objects, with Step advancing the frames that drive
 * them. A button passes a click to its callbacks when its own flags and its object's state allow
 * it. An animator moves between named states, either when a transition takes a trigger or when a
 * timed state runs out, and the clip of the current state writes scale, position and colour to the
 * nodes. Most of the animator tests share a small panel graph built by the fixture, and time
 * scale, waiting triggers and idle animators are each tried on it.
 */
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Runtime/Core/Errors.h"
#include "Runtime/Core/Time.h"
#include "Runtime/Platform/Input.h"
#include "Runtime/UI/Animator.h"
#include "Runtime/UI/Button.h"
#include "Runtime/UI/Image.h"
#include "Runtime/UI/Text.h"
#include "support/SceneTest.h"

using namespace Runtime;

class ButtonTest : public SceneTest {};

TEST_F(ButtonTest, ClickInvokesCallbacksOnlyWhenInteractableEnabledAndActive) {
    struct Case {
        const char* name;
        bool interactable, enabled, active;
        bool invoked;
    };
    const Case cases[] = {
        {"all on", true, true, true, true},
        {"not interactable", false, true, true, false},
        {"component disabled", true, false, true, false},
        {"object inactive", true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& node = Create("Button");
        auto& button = node.AddComponent<Button>();
        int clicks = 0;
        button.onClick.Add([&] { ++clicks; });
        // The callbacks add 1 and 10, so a total of 11 shows that both ran exactly once.
        button.onClick.Add([&] { clicks += 10; });
        button.interactable = c.interactable;
        button.SetEnabled(c.enabled);
        node.SetActive(c.active);

        button.OnPointerClick(PointerEvent{});
        EXPECT_EQ(clicks, c.invoked ? 11 : 0);
        // Click comes after the count is checked because it would run the callbacks again; its
        // result tells whether the click was taken.
        EXPECT_EQ(button.Click(), c.invoked);
    }
}

class AnimatorTest : public SceneTest {
protected:
    // Hidden -Show-> Shown; any -Hide-> Hiding (0.25 s) -> Hidden, telling `finishedHides`.
    Animator& MakePanelAnimator(SceneObject& node) {
        auto& animator = node.AddComponent<Animator>();
        // The first state added is the entry state, where the animator starts and to which it
        // returns when switched back on.
        animator.AddState("Hidden");
        animator.AddState("Shown");
        animator.AddState("Hiding", 0.25f, "Hidden").onFinished.Add([this] { ++finishedHides; });
        animator.AddTransition("Hidden", "Show", "Shown");
        // An empty source name lets the transition start from any state.
        animator.AddTransition("", "Hide", "Hiding");
        return animator;
    }
    int finishedHides = 0;
};

TEST_F(AnimatorTest, TriggersMoveBetweenStatesAndTimedStatesMoveOnByThemselves) {
    Animator& animator = MakePanelAnimator(Create("Panel"));
    std::vector<std::string> entered;
    // Subscribed once the animator already stands in its entry state, so the list expected below
    // begins with "Shown".
    animator.OnStateEntered.Subscribe([&](const std::string& state) { entered.push_back(state); });
    EXPECT_EQ(animator.CurrentState(), "Hidden");

    animator.SetTrigger("Show");
    EXPECT_EQ(animator.CurrentState(), "Shown");
    EXPECT_FALSE(animator.IsTriggerSet("Show"));  // consumed

    animator.SetTrigger("Hide");
    EXPECT_EQ(animator.CurrentState(), "Hiding");
    Step(10);  // 1/6 s
    EXPECT_EQ(animator.CurrentState(), "Hiding");
    // 10 + 6 = 16 frames are about 0.267 s, just past the 0.25 s of "Hiding".
    Step(6);
    EXPECT_EQ(animator.CurrentState(), "Hidden");
    EXPECT_EQ(finishedHides, 1);
    EXPECT_EQ(entered, (std::vector<std::string>{"Shown", "Hiding", "Hidden"}));
    EXPECT_EQ(animator.TriggerHistory(), (std::vector<std::string>{"Show", "Hide"}));
}

TEST_F(AnimatorTest, ATriggerThatNoTransitionTakesStaysSetUntilAStateTakesIt) {
    Animator& animator = MakePanelAnimator(Create("Panel"));
    animator.SetTrigger("Hide");  // Hidden -> Hiding: "Hide" is taken from any state
    Step(20);
    ASSERT_EQ(animator.CurrentState(), "Hidden");

    animator.Play("Shown");
    animator.SetTrigger("Show");  // nothing leaves Shown on "Show"
    EXPECT_EQ(animator.CurrentState(), "Shown");
    EXPECT_TRUE(animator.IsTriggerSet("Show"));
    // "Hiding" has no transition for "Show" either, so that trigger waits through it. After 0.25 s
    // the animator reaches "Hidden", whose transition takes the trigger, and 20 frames (0.33 s)
    // leave room for both moves.
    animator.SetTrigger("Hide");
    Step(20);
    // Back in Hidden, the waiting "Show" fires at once.
    EXPECT_EQ(animator.CurrentState(), "Shown");
    EXPECT_FALSE(animator.IsTriggerSet("Show"));

    // A trigger that no transition uses can be set without an error, and it stays set until it is
    // reset.
    animator.SetTrigger("Unknown");
    animator.ResetTrigger("Unknown");
    EXPECT_FALSE(animator.IsTriggerSet("Unknown"));
}

TEST_F(AnimatorTest, GameTimeFreezesTimedStatesUnlessTheAnimatorUsesRealTime) {
    for (bool unscaled : {false, true}) {
        SCOPED_TRACE(unscaled ? "real time" : "game time");
        Animator& animator = MakePanelAnimator(Create("Panel"));
        animator.useUnscaledTime = unscaled;
        animator.SetTrigger("Hide");
        Time::SetTimeScale(0);
        // 30 frames are 0.5 s of real time, twice what "Hiding" needs, while no game time passes.
        Step(30);
        EXPECT_EQ(animator.CurrentState(), unscaled ? "Hidden" : "Hiding");
        // The time scale is global, so it is put back before anything else runs.
        Time::SetTimeScale(1);
    }
}

TEST_F(AnimatorTest, SwitchedBackOnItStartsOverInItsEntryState) {
    SceneObject& panel = Create("Panel");
    Animator& animator = MakePanelAnimator(panel);
    animator.SetTrigger("Show");
    animator.Play("Shown");
    // Switching off and on has to clear this as well: a "Show" still waiting would carry the
    // animator straight from "Hidden" to "Shown".
    animator.SetTrigger("Show");  // left waiting
    panel.SetActive(false);
    panel.SetActive(true);
    EXPECT_EQ(animator.CurrentState(), "Hidden");
    EXPECT_FALSE(animator.IsTriggerSet("Show"));
}

// Sets a trigger on an animator from its Update, in the frame asked for.
class TriggerInUpdate : public Component {
public:
    Animator* animator = nullptr;
    std::string trigger;
    std::uint64_t frame = 0;
    void Update() override {
        // The pointer is used in the chosen frame alone, so animator and trigger must be set
        // before that frame comes.
        if (Time::FrameCount() == frame) animator->SetTrigger(trigger);
    }
};

TEST_F(AnimatorTest, AnIdleAnimatorStaysStillUntilATriggerWakesIt) {
    // An idle animator leaves the frame's updates: the last values of its clip are no
    // longer set again, while its state time still counts.
    SceneObject& panel = Create("Panel");
    Animator& animator = MakePanelAnimator(panel);
    auto grow = std::make_shared<AnimationClip>();
    // Each key is a time and four components, of which scale uses the first three. The scale grows
    // from 0 to 2 within 0.1 s, long before the 30 frames below are over.
    grow->Add(AnimatedProperty::Scale, {{0, {0, 0, 0, 0}}, {0.1f, {2, 2, 2, 0}}});
    animator.AddState("Growing").clip = grow;
    animator.AddTransition("", "Grow", "Growing");
    animator.SetTrigger("Grow");
    Step(30);
    EXPECT_EQ(panel.LocalScale(), Vector3(2));
    // Changed from outside: if the clip were still being applied, the next frame would set it back
    // to 2.
    panel.SetLocalScale(Vector3(1));
    Step(30);
    EXPECT_EQ(panel.LocalScale(), Vector3(1));
    // 30 + 30 frames at 1/60 s make 1 s, including the time spent idle.
    EXPECT_NEAR(animator.StateTime(), 1, 1e-3f);

    // Woken from the update step, it runs its timed state as an animator that never slept:
    // this frame when the trigger comes from a component created before it, else from the
    // next frame on.
    int framesToFinish[2] = {0, 0};
    for (bool setterFirst : {true, false}) {
        SCOPED_TRACE(setterFirst ? "set by an earlier component" : "set by a later one");
        SceneObject& node = Create("Marker");
        // Components update in the order they were added, so adding the setter before or after the
        // animator decides whether the animator's turn is still to come when the trigger is set.
        auto* setter = setterFirst ? &node.AddComponent<TriggerInUpdate>() : nullptr;
        Animator& marker = MakePanelAnimator(node);
        if (!setterFirst) setter = &node.AddComponent<TriggerInUpdate>();
        finishedHides = 0;
        // Gives the animator time to fall idle, so that the trigger really has to wake it.
        Step(10);
        setter->animator = &marker;
        setter->trigger = "Hide";
        // The next Step runs this frame, after all three fields have been filled in.
        setter->frame = Time::FrameCount() + 1;
        Step();
        EXPECT_EQ(marker.CurrentState(), "Hiding");
        // An animator updated after the setter has already counted one frame of 1/60 s; one
        // updated before it has counted nothing yet.
        EXPECT_NEAR(marker.StateTime(), setterFirst ? 1.0f / 60 : 0, 1e-6f);
        int& frames = framesToFinish[setterFirst ? 0 : 1];
        // The limit of 60 frames ends the loop even if the state never finishes, and the check
        // below then reports it.
        for (; finishedHides == 0 && frames < 60; ++frames) Step();
        EXPECT_EQ(marker.CurrentState(), "Hidden");
    }
    // The frame missed at the start is made up at the end, so the second order needs exactly one
    // more step.
    EXPECT_EQ(framesToFinish[1], framesToFinish[0] + 1);
}

TEST_F(AnimatorTest, UnknownOrRepeatedStatesAreErrors) {
    Animator& animator = MakePanelAnimator(Create("Panel"));
    EXPECT_THROW(animator.AddState("Shown"), InvalidOperationError);
    EXPECT_THROW(animator.AddTransition("Shown", "Go", "Nowhere"), InvalidOperationError);
    EXPECT_THROW(animator.AddTransition("Nowhere", "Go", "Shown"), InvalidOperationError);
    EXPECT_THROW(animator.Play("Nowhere"), InvalidOperationError);
    // None of the refused calls may have moved the animator.
    EXPECT_EQ(animator.CurrentState(), "Hidden");
}

TEST_F(AnimatorTest, AStatesClipSetsScalePositionAndColourOverTheStatesTime) {
    SceneObject& panel = Create("Panel");
    auto& image = panel.AddComponent<Image>();
    auto& label = panel.AddComponent<Text>();
    auto show = std::make_shared<AnimationClip>();
    // The keys are given with the later time first on purpose, as the clip has to order them by
    // time.
    show->Add(AnimatedProperty::Scale, {{0.5f, {1, 1, 1, 0}}, {0, {0, 0, 0, 0}}})  // sorted
        .Add(AnimatedProperty::Position, {{0, {0, -100, 0, 0}}, {0.5f, {0, 0, 0, 0}}})
        .Add(AnimatedProperty::Alpha, {{0, {0, 0, 0, 0}}, {0.25f, {1, 0, 0, 0}}});
    auto pulse = std::make_shared<AnimationClip>();
    pulse->loop = true;
    pulse->Add(AnimatedProperty::Color, {{0, {1, 1, 1, 1}}, {1, {1, 0, 0, 1}}});
    auto& animator = panel.AddComponent<Animator>();
    animator.AddState("Hidden");
    animator.AddState("Shown").clip = show;
    animator.AddState("Pulsing").clip = pulse;
    animator.AddTransition("", "Show", "Shown");
    animator.AddTransition("", "Pulse", "Pulsing");

    animator.SetTrigger("Show");  // entered: the clip's first frame at once
    EXPECT_EQ(panel.LocalScale(), Vector3(0));
    EXPECT_EQ(image.color.a, 0);
    // Halfway through the 0.5 s tracks, scale is 0.5 and y has risen from -100 to -50. The alpha
    // track ends at 0.25 s and is already at 1, on the label as well as the image.
    Step(15);  // 1/4 s
    EXPECT_NEAR(panel.LocalScale().x, 0.5f, 1e-4f);
    EXPECT_NEAR(panel.LocalPosition().y, -50, 1e-2f);
    EXPECT_NEAR(label.color.a, 1, 1e-4f);
    Step(30);  // past the last key: it holds
    EXPECT_EQ(panel.LocalScale(), Vector3(1));
    EXPECT_EQ(panel.LocalPosition(), Vector3(0));

    animator.SetTrigger("Pulse");
    Step(9);  // 0.15 s of a looping 1 s colour change, entered 0 s in
    // Green falls from 1 to 0 within 1 s, so after 0.15 s it is 1 - 0.15 = 0.85.
    EXPECT_NEAR(image.color.g, 0.85f, 1e-3f);
    EXPECT_EQ(panel.LocalScale(), Vector3(1));  // what the clip does not animate stays
}

TEST_F(AnimatorTest, ATrackNamedByPathAnimatesThatNodeBelowTheAnimator) {
    SceneObject& marker = Create("Marker");
    SceneObject& badge = Create("Badge", &marker);
    SceneObject& icon = Create("Icon", &badge);
    auto& iconImage = icon.AddComponent<Image>();
    auto& markerImage = marker.AddComponent<Image>();
    auto fade = std::make_shared<AnimationClip>();
    // The last argument is a path of node names starting below the animator's own node. A path
    // that leads nowhere is skipped without an error, and the other tracks still play.
    fade->Add(AnimatedProperty::Alpha, {{0, {1, 0, 0, 0}}, {1, {0, 0, 0, 0}}}, "Badge/Icon")
        .Add(AnimatedProperty::Scale, {{0, {2, 2, 2, 0}}}, "Badge")
        .Add(AnimatedProperty::Scale, {{0, {3, 3, 3, 0}}}, "Badge/Missing");
    auto& animator = marker.AddComponent<Animator>();
    animator.AddState("Idle");
    animator.AddState("Fade").clip = fade;
    animator.AddTransition("", "Fade", "Fade");

    animator.SetTrigger("Fade");
    // Half of the 1 s fade, so the icon's alpha is about 0.5, while the badge has its single scale
    // key throughout.
    Step(30);
    EXPECT_NEAR(iconImage.color.a, 0.5f, 0.02f);
    EXPECT_EQ(badge.LocalScale(), Vector3(2));
    // The animator's own node and the missing one are left as they were.
    EXPECT_EQ(markerImage.color.a, 1);
    EXPECT_EQ(marker.LocalScale(), Vector3(1));
    // A track changes the local scale of the node it names, so the icon below the badge keeps its
    // own.
    EXPECT_EQ(icon.LocalScale(), Vector3(1));
}
