/*
 * Pins down how tweens move, scale, turn and colour scene objects, and how the manager steps and
 * drops them. Some tests call Update on a tween directly to look at a single interpolation; others
 * hand it to the manager and call Advance, where Count tells in which pass an entry leaves.
 * Tween::Add feeds the same manager the fixture refers to. One test goes through whole frames
 * instead, which brings in the time scale.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Runtime/UI/Image.h"
#include "Runtime/UI/Text.h"
#include "Utils/Tween/Tween.h"
#include "Utils/Tween/TweenManager.h"
#include "support/SceneTest.h"

using namespace Runtime;
using namespace Utils::Tween;

namespace {

// The failure is reported at the lines of this helper, not at its caller, so `what` has to tell
// which check went wrong.
void ExpectNear(const Vector3& actual, const Vector3& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

void ExpectColor(const Color& actual, const Color& expected, const std::string& what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-5f) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-5f) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-5f) << what;
}

// An angle in 0..360 compared on the circle.
void ExpectAngle(float actual, float expected, const std::string& what) {
    // Taking the shorter of the two arcs lets 359.999 match 0: the difference is 359.999, the
    // other way round is 0.001.
    float difference = std::fmod(std::fabs(actual - expected), 360.0f);
    EXPECT_LT(std::min(difference, 360 - difference), 1e-2f)
        << what << ": " << actual << " vs " << expected;
}

// It never reports an end, so the exception is the one thing that can get it out of the manager.
class ThrowingTween : public ITween {
public:
    void Update(float) override { throw std::runtime_error("broken"); }
    bool IsEnded() const override { return false; }
};

}  // namespace

class TweenSceneTest : public SceneTest {
protected:
    SceneObject& node = Create("Node");
    TweenManager& manager = TweenManager::Instance();
};

TEST_F(TweenSceneTest, LinearMoveReachesItsEndOnTheFourthUpdateAndIsDroppedAfterTheFifth) {
    node.SetPosition({1, 0, 0});
    manager.Add(Tween::Move(&node, Vector3(5, 0, 0), 1.0f));
    // Four units in one second are one unit per 0.25 step, so 5 is reached in the fourth update.
    // The entry is still counted then; the fifth pass finds its time used up, leaves x at 5 and
    // drops it.
    const float expectedX[] = {2, 3, 4, 5, 5};
    for (int update = 1; update <= 5; ++update) {
        manager.Advance(0.25f);
        EXPECT_FLOAT_EQ(node.Position().x, expectedX[update - 1]) << "update " << update;
        EXPECT_EQ(manager.Count(), update < 5 ? 1u : 0u) << "update " << update;
    }
}

TEST_F(TweenSceneTest, ZeroDurationMoveLeavesTheNodeAndIsDroppedAtOnce) {
    node.SetPosition({1, 2, 3});
    // A zero duration is not a jump to the end: the node keeps its place and the entry goes in the
    // first pass.
    manager.Add(Tween::Move(&node, Vector3(9, 9, 9), 0));
    manager.Advance(0.1f);
    ExpectNear(node.Position(), {1, 2, 3}, "position");
    EXPECT_EQ(manager.Count(), 0u);
}

TEST_F(TweenSceneTest, MoveFormsAndTargets) {
    SceneObject& parent = Create("Parent");
    parent.SetPosition({10, 0, 0});
    SceneObject& child = Create("Child", &parent);
    SceneObject& target = Create("Target");
    target.SetPosition({0, 0, 4});

    auto flat = Tween::Move(&node, Vector2(2, 4), 0.5f);
    auto local = Tween::MoveLocal(&child, Vector2(2, 4), 0.5f);
    auto follow = Tween::Move(&parent, &target, 1.0f);
    flat->Update(0.5f);
    local->Update(0.5f);
    ExpectNear(node.Position(), {2, 4, 0}, "2-vector means (x, y, 0)");
    ExpectNear(child.LocalPosition(), {2, 4, 0}, "relative to the parent");

    follow->Update(0.5f);
    ExpectNear(parent.Position(), {5, 0, 2}, "halfway to the target");
    // The start stays as captured while the end is read from the target at each update. At 0.75 of
    // the way from (10, 0, 0) to the moved (0, 0, 8), x is 10 * 0.25 = 2.5 and z is 8 * 0.75 = 6.
    target.SetPosition({0, 0, 8});
    follow->Update(0.25f);
    ExpectNear(parent.Position(), {2.5f, 0, 6}, "after the moved target");
}

TEST_F(TweenSceneTest, EasingsThatOvershootMovePastTheEnds) {
    // The eased factor is used as it comes, about -0.04 at 0.2 and 1.04 at 0.8. Clamping it to
    // 0..1 would leave the node at 0 and 1 and lose the overshoot.
    auto move = Tween::Move(&node, Vector3(1, 0, 0), 1.0f, Interpolation::Swing);
    move->Update(0.2f);
    EXPECT_NEAR(node.Position().x, -0.04f, 1e-5f);
    move->Update(0.6f);
    EXPECT_NEAR(node.Position().x, 1.04f, 1e-5f);
}

TEST_F(TweenSceneTest, ScaleForms) {
    node.SetLocalScale({2, 2, 2});
    auto uniform = Tween::Scale(&node, 4.0f, 1.0f);
    uniform->Update(0.5f);
    ExpectNear(node.LocalScale(), {3, 3, 3}, "uniform halfway");

    SceneObject& other = Create("Other");
    // EaseIn gives a quarter of the way at half time, so from a scale of 1 the y goes to 1 + 2 *
    // 0.25 = 1.5 and the z to 1 + 4 * 0.25 = 2.
    auto eased = Tween::Scale(&other, Vector3(1, 3, 5), 1.0f, Interpolation::EaseIn);
    eased->Update(0.5f);
    ExpectNear(other.LocalScale(), {1, 1.5f, 2}, "eased");
}

TEST_F(TweenSceneTest, RotationTakesTheShorterWayUnlessUnclamped) {
    struct Case {
        std::string name;
        float from;
        float to;
        bool unclamped;
        std::vector<float> yAfterEachEighth;
    };
    // From 350 to 10 the short way is 20 degrees through 0, or 2.5 per eighth. A turn to 720 ends
    // in the orientation it began with, so clamped it has nothing to do, while unclamped it covers
    // the full 720 degrees at 90 per eighth.
    const Case cases[] = {
        {"350 to 10 through 0", 350, 10, false, {352.5f, 355, 357.5f, 0, 2.5f, 5, 7.5f, 10}},
        {"0 to 180 turns forwards",
         0,
         180,
         false,
         {22.5f, 45, 67.5f, 90, 112.5f, 135, 157.5f, 180}},
        {"0 to 720 clamped stays", 0, 720, false, {0, 0, 0, 0, 0, 0, 0, 0}},
        {"0 to 720 unclamped turns twice", 0, 720, true, {90, 180, 270, 0, 90, 180, 270, 0}},
    };
    for (const Case& c : cases) {
        SceneObject& turned = Create(c.name);
        turned.SetEulerAngles({0, c.from, 0});
        // Linear is passed explicitly so that every eighth turns by the same amount. An eighth is
        // exact in binary, so the last update lands on the full second without rounding.
        auto rotate =
            Tween::Rotate(&turned, Vector3(0, c.to, 0), 1.0f, c.unclamped, Interpolation::Linear);
        for (std::size_t step = 0; step < c.yAfterEachEighth.size(); ++step) {
            rotate->Update(0.125f);
            ExpectAngle(turned.EulerAngles().y, c.yAfterEachEighth[step],
                        c.name + ", eighth " + std::to_string(step + 1));
        }
    }
}

TEST_F(TweenSceneTest, RotationAboutZKeepsTheOtherAnglesReadAtConstruction) {
    node.SetEulerAngles({0, 30, 0});
    // The form with one angle turns about z alone: halfway from 0 to 90 it stands at 45, with y
    // still at 30.
    auto rotate = Tween::Rotate(&node, 90.0f, 1.0f);
    node.SetEulerAngles({0, 30, 0});
    rotate->Update(0.5f);
    ExpectAngle(node.EulerAngles().y, 30, "y");
    ExpectAngle(node.EulerAngles().z, 45, "z");
}

TEST_F(TweenSceneTest, DestroyedNodeEndsMoveScaleAndRotation) {
    const std::vector<TweenPtr> tweens = {Tween::Move(&node, Vector3(1, 0, 0), 1.0f),
                                          Tween::Scale(&node, 2.0f, 1.0f),
                                          Tween::Rotate(&node, Vector3(0, 90, 0), 1.0f)};
    // Each tween runs for a quarter of its second first, so it is under way when the node goes and
    // could not end by time in the next pass.
    for (const TweenPtr& tween : tweens) {
        manager.Add(tween);
        tween->Update(0.25f);
    }
    SceneObject::DestroyImmediate(&node);
    // Destroying the node does not end a tween by itself. The next update notices the loss, and
    // the manager drops the entry in that same pass.
    for (const TweenPtr& tween : tweens) EXPECT_FALSE(tween->IsEnded());
    manager.Advance(0.25f);
    for (const TweenPtr& tween : tweens) EXPECT_TRUE(tween->IsEnded());
    EXPECT_EQ(manager.Count(), 0u);
}

TEST_F(TweenSceneTest, FadesBlendTheImageAndTextColours) {
    struct Case {
        std::string name;
        std::function<TweenPtr(SceneObject&)> make;
        Color halfway;
    };
    const Color gold{1, 0.8f, 0.2f, 0.6f};
    // The alphas show which values each form uses. Fading in to gold ignores its 0.6 and runs from
    // 0 to 1, giving 0.5; with explicit alphas it is halfway from 0.2 to 0.6, or 0.4. Fading out
    // starts at the colour's own alpha: 0.6 to 0 gives 0.3, and 0.6 to 0.2 gives 0.4.
    const Case cases[] = {
        {"fade in white",
         [](SceneObject& o) { return Tween::FadeInTween(&o, 1.0f); },
         {1, 1, 1, 0.5f}},
        {"fade in colour",
         [&](SceneObject& o) { return Tween::FadeInTween(&o, gold, 1.0f); },
         {1, 0.8f, 0.2f, 0.5f}},
        {"fade in between alphas",
         [&](SceneObject& o) { return Tween::FadeInTween(&o, gold, 0.2f, 0.6f, 1.0f); },
         {1, 0.8f, 0.2f, 0.4f}},
        {"fade in to an alpha",
         [&](SceneObject& o) { return std::make_shared<FadeInTween>(&o, gold, 0.5f, 1.0f); },
         {1, 0.8f, 0.2f, 0.25f}},
        {"fade out white",
         [](SceneObject& o) { return Tween::FadeOutTween(&o, 1.0f); },
         {1, 1, 1, 0.5f}},
        {"fade out colour",
         [&](SceneObject& o) { return Tween::FadeOutTween(&o, gold, 1.0f); },
         {1, 0.8f, 0.2f, 0.3f}},
        {"fade out to an alpha",
         [&](SceneObject& o) { return Tween::FadeOutTween(&o, gold, 0.2f, 1.0f); },
         {1, 0.8f, 0.2f, 0.4f}},
        {"fade between colours",
         [](SceneObject& o) {
             return Tween::FadeToTween(&o, Color{0, 0, 0, 0}, Color{1, 0.5f, 0.25f, 1}, 1.0f);
         },
         {0.5f, 0.25f, 0.125f, 0.5f}},
    };
    for (const Case& c : cases) {
        SceneObject& object = Create(c.name);
        // With both elements on one object, a single update has to colour the two alike.
        Image& image = object.AddComponent<Image>();
        Text& text = object.AddComponent<Text>();
        TweenPtr fade = c.make(object);
        fade->Update(0.5f);
        ExpectColor(image.color, c.halfway, c.name + " image");
        ExpectColor(text.color, c.halfway, c.name + " text");
    }
}

TEST_F(TweenSceneTest, FadeToStartsFromTheCurrentColourTheTextWinning) {
    Image& image = node.AddComponent<Image>();
    image.color = {1, 0, 0, 1};
    // The start colour is taken when the tween is made. Only the image exists at this point, so
    // this one starts from red even though a text is added before its first update.
    auto fromImage = Tween::FadeToTween(&node, Color{0, 0, 1, 1}, 1.0f);
    Text& text = node.AddComponent<Text>();
    text.color = {0, 1, 0, 1};
    auto fromText = Tween::FadeToTween(&node, Color{0, 0, 1, 1}, 1.0f);

    fromImage->Update(0.5f);
    ExpectColor(image.color, {0.5f, 0, 0.5f, 1}, "from the image's red");
    // The text's green is the one start for both elements, so the image jumps from its own blend
    // to the text's instead of going on from where it was.
    fromText->Update(0.5f);
    ExpectColor(image.color, {0, 0.5f, 0.5f, 1}, "from the text's green");
    ExpectColor(text.color, {0, 0.5f, 0.5f, 1}, "text");
}

TEST_F(TweenSceneTest, SetColorsKeepsTheAlphas) {
    Image& image = node.AddComponent<Image>();
    auto fadeIn = Tween::FadeInTween(&node, Color{1, 1, 1, 1}, 0.2f, 0.6f, 1.0f);
    // The new colour's alpha of 0.9 is ignored: the fade still runs from 0.2 to 0.6, which is 0.4
    // at half time.
    fadeIn->SetColors({0, 1, 0, 0.9f});
    fadeIn->Update(0.5f);
    ExpectColor(image.color, {0, 1, 0, 0.4f}, "fade in");

    auto fadeOut = Tween::FadeOutTween(&node, Color{1, 1, 1, 1}, 0.2f, 1.0f);
    // Here the new alpha counts as the start, while the end of 0.2 is kept: halfway from 0.8 to
    // 0.2 is 0.5. Starting from the old alpha of 1 would give 0.6.
    fadeOut->SetColors({0, 0, 1, 0.8f});
    fadeOut->Update(0.5f);
    ExpectColor(image.color, {0, 0, 1, 0.5f}, "fade out starts at the colour's alpha");
}

TEST_F(TweenSceneTest, FadeWhoseElementsAreDestroyedRunsToItsEndSilently) {
    Image& image = node.AddComponent<Image>();
    Text& text = node.AddComponent<Text>();
    manager.Add(Tween::FadeOutTween(&node, 0.5f));
    manager.Advance(0.25f);
    // The image goes in mid-fade, and the text alone must still be carried to alpha 0.
    SceneObject::DestroyImmediate(&image);
    manager.Advance(0.25f);
    EXPECT_FLOAT_EQ(text.color.a, 0);
    SceneObject::DestroyImmediate(&node);
    // The fade has used up its time but leaves only in the following pass, which therefore meets a
    // destroyed node and must log nothing.
    EXPECT_EQ(manager.Count(), 1u);
    manager.Advance(0.25f);
    EXPECT_EQ(manager.Count(), 0u);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(TweenSceneTest, ActionsRunExactlyOnceThroughTheManager) {
    std::vector<float> progress;
    int immediate = 0;
    Tween::Add(Tween::Action([&](float p) { progress.push_back(p); }));
    Tween::Add(Tween::ImmediateAction([&] { ++immediate; }));
    // An action without a duration is called with progress 0 in its first pass; the further passes
    // show that neither action is repeated.
    for (int pass = 0; pass < 3; ++pass) manager.Advance(0.1f);
    EXPECT_EQ(progress, (std::vector<float>{0}));
    EXPECT_EQ(immediate, 1);
    EXPECT_EQ(manager.Count(), 0u);
}

TEST_F(TweenSceneTest, ManagerPassOrderDuplicatesAndDroppedTweens) {
    std::vector<std::string> calls;
    auto twice = Tween::Action(1.0f, [&](float) { calls.push_back("twice"); });
    manager.Add(Tween::Action(0.25f, [&](float) { calls.push_back("short"); }));
    manager.Add(twice);
    manager.Add(twice);
    manager.Add(nullptr);
    // Entries are counted, not distinct tweens: the shared one counts twice and the null is not
    // taken in.
    EXPECT_EQ(manager.Count(), 3u);
    manager.Advance(0.25f);
    manager.Advance(0.25f);
    // Entries run in the order they were added. The short action has used up its time in the first
    // pass, yet is called once more in the second, which drops it. The shared tween advances twice
    // per pass, so two passes of 0.25 fill its whole second.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"short", "twice", "twice", "short", "twice", "twice"}));
    EXPECT_EQ(manager.Count(), 2u);
    manager.Advance(0.25f);  // the shared tween used up its time last pass: both entries go
    EXPECT_EQ(manager.Count(), 0u);
}

TEST_F(TweenSceneTest, TweenAddedDuringThePassMovesFromTheNextPass) {
    std::vector<float> inner;
    manager.Add(Tween::ImmediateAction(
        [&] { manager.Add(Tween::Action(1.0f, [&](float p) { inner.push_back(p); })); }));
    manager.Advance(0.5f);
    // The new tween is already held but has not been stepped. Its first call comes in the next
    // pass with 0.5 of its second, so it does not skip ahead by the pass that created it.
    EXPECT_TRUE(inner.empty());
    EXPECT_EQ(manager.Count(), 1u);
    manager.Advance(0.5f);
    EXPECT_EQ(inner, (std::vector<float>{0.5f}));
}

TEST_F(TweenSceneTest, EmptyParallelIsDroppedAtItsFirstPass) {
    // With no children there is nothing to wait for, so neither group may linger in the manager.
    manager.Add(Tween::Parallel());
    manager.Add(Tween::Sequence());
    manager.Advance(0.1f);
    EXPECT_EQ(manager.Count(), 0u);
}

TEST_F(TweenSceneTest, WhileTweenRepeatsFromTheCapturedStartAndIsDroppedAtOnce) {
    node.SetPosition({1, 0, 0});
    bool running = true;
    manager.Add(Tween::While([&] { return running; }, Tween::Move(&node, Vector3(3, 0, 0), 0.5f)));
    // One repetition takes three passes: halfway, at the end, and one more at the end before the
    // restart. The 2 that follows shows the move starting again from x = 1; starting from where
    // the node stood would keep it at 3.
    const float expectedX[] = {2, 3, 3, 2, 3, 3, 2};
    for (float x : expectedX) {
        manager.Advance(0.25f);
        EXPECT_FLOAT_EQ(node.Position().x, x);
    }
    EXPECT_EQ(manager.Count(), 1u);
    running = false;
    manager.Advance(0.1f);  // mid-repetition: updated once more, then dropped
    EXPECT_EQ(manager.Count(), 0u);
    const float last = node.Position().x;
    manager.Advance(0.25f);
    EXPECT_FLOAT_EQ(node.Position().x, last);
}

TEST_F(TweenSceneTest, FailingTweenIsLoggedAndDroppedWhileTheOthersGoOn) {
    std::vector<float> progress;
    // It is added first so that an exception escaping from it would keep the action below from
    // being stepped. The single logged error after two passes shows that it was not tried again.
    manager.Add(std::make_shared<ThrowingTween>());
    manager.Add(Tween::Action(1.0f, [&](float p) { progress.push_back(p); }));
    manager.Advance(0.5f);
    manager.Advance(0.25f);
    EXPECT_EQ(progress, (std::vector<float>{0.5f, 0.75f}));
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Tween failed and was dropped: broken"}));
    EXPECT_EQ(manager.Count(), 1u);
}

TEST_F(TweenSceneTest, FramesAdvanceTweensWithTheScaledStepAndStandStillWhilePaused) {
    Time::SetTimeScale(0);
    int immediate = 0;
    Tween::Add(Tween::Move(&node, Vector3(1, 0, 0), 0.5f));
    Tween::Add(Tween::Delayed(0.1f, Tween::ImmediateAction([&] { ++immediate; })));
    Tween::Add(Tween::ImmediateAction([&] { ++immediate; }));
    // Passes still run at time scale 0, only with a step of zero. The plain immediate action
    // therefore fires, while the move and the delay wait.
    Step(10);
    EXPECT_FLOAT_EQ(node.Position().x, 0);
    EXPECT_EQ(immediate, 1);  // the delay stands still too
    EXPECT_EQ(manager.Count(), 2u);

    Time::SetTimeScale(1);
    // 31 frames are about 0.517 s, just past the 0.5 s move and well past the 0.1 s delay. The
    // single frame after them lets a tween that has only just ended be dropped.
    Step(31, 1.0f / 60);
    EXPECT_FLOAT_EQ(node.Position().x, 1);
    EXPECT_EQ(immediate, 2);
    Step(1);
    EXPECT_EQ(manager.Count(), 0u);
}

TEST_F(TweenSceneTest, ManagerIsTheOneSingletonAndSurvivesSceneChanges) {
    EXPECT_EQ(&TweenManager::Instance(), &manager);
    EXPECT_TRUE(manager.Owner().SurvivesSceneChanges());
    EXPECT_EQ(manager.Owner().Name(), "TweenManager");
}
