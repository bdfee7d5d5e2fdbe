/*
 * Checks how UI observers become tied to the observables they read and are redrawn by writes. A
 * probe component runs callbacks supplied by the test and counts its drawings. The tests create
 * views, let Step() run the start and the first drawing, where reads are recorded, and then write
 * to observables and compare render counts, log lines and recorded identifiers. The recording
 * lives in the shared Reactor::Instance(), so a nested redraw or a throwing drawing affects which
 * later reads are recorded.
 */
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "UI/Reactor/Observable.h"
#include "UI/Reactor/ObservableArray.h"
#include "UI/Reactor/Observer.h"
#include "UI/Reactor/Reactor.h"
#include "support/SceneTest.h"

using namespace Runtime;
using UI::Observable;
using UI::ObservableArray;
using UI::Reactor;

namespace {

// An observer whose drawings are given by the test: `firstDraw` on the first one,
// `laterDraw` on every redraw.
class ProbeView : public UI::Observer {
public:
    // May be assigned after MakeView() returns, as long as that happens before the Step() that
    // starts the view.
    std::function<void()> onStart;
    std::function<void()> firstDraw;
    std::function<void()> laterDraw;
    int renders = 0;

    void OnStart() override {
        if (onStart) onStart();
    }
    void Render() override {
        // Counted before the drawing is chosen, so the first drawing sees 1, and a drawing that
        // throws still counts.
        ++renders;
        const auto& draw = renders == 1 ? firstDraw : laterDraw;
        // Calling an empty std::function throws, so a view without a redraw callback only counts.
        if (draw) draw();
    }
};

}  // namespace

class ReactorTest : public SceneTest {
protected:
    // Matches only the start of a line, for messages that go on with a name or an identifier.
    int LinesStartingWith(const std::string& prefix) const {
        int count = 0;
        for (const std::string& line : log.Texts()) count += line.starts_with(prefix) ? 1 : 0;
        return count;
    }
    // The callbacks are stored after AddComponent() returns, which is early enough because the
    // first drawing waits for the next Step(). They usually capture locals of the test by
    // reference, so those locals must outlive each drawing.
    ProbeView& MakeView(const std::string& name, std::function<void()> firstDraw,
                        std::function<void()> laterDraw = {}) {
        auto& view = Create(name).AddComponent<ProbeView>();
        view.firstDraw = std::move(firstDraw);
        view.laterDraw = std::move(laterDraw);
        return view;
    }
};

TEST_F(ReactorTest, EveryWriteRedrawsTheDependentObserversAlsoOfAnEqualValue) {
    Observable<int> score{5};
    ProbeView& first = MakeView("First", [&] { score.Value(); });
    ProbeView& second = MakeView("Second", [&] { score.Value(); });
    Step();
    ASSERT_EQ(first.renders, 1);
    EXPECT_TRUE(log.Contains("Starting to register an observer: " +
                             std::to_string(first.Owner().InstanceId())));

    // Drops the registration messages so that the exact comparison below sees only the two writes.
    log.Clear();
    score.SetValue(7);
    // Writes the value already held: one first drawing plus two writes gives 3 renders. No Step()
    // is needed, because SetValue() redraws before it returns.
    score.SetValue(7);
    EXPECT_EQ(first.renders, 3);
    EXPECT_EQ(second.renders, 3);
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{
                               "Updated observer First (ProbeView)",
                               "Updated observer Second (ProbeView)",
                               "Updated observer First (ProbeView)",
                               "Updated observer Second (ProbeView)",
                           }));
}

TEST_F(ReactorTest, OnlyReadsOfTheStartAndTheFirstDrawingAreRecorded) {
    Observable<int> a, b, c;
    // Each observable is read in a different phase: c in the start, a in the first drawing, and b
    // only in redraws.
    ProbeView& view = MakeView(
        "View", [&] { a.Value(); }, [&] { a.Value(), b.Value(); });
    view.onStart = [&] { c.Value(); };
    Step();
    b.Value();  // outside any first drawing: records nothing

    a.SetValue(1);  // redraw reads b: not recorded
    EXPECT_EQ(view.renders, 2);
    b.SetValue(2);
    b.SetValue(3);
    EXPECT_EQ(view.renders, 2);
    c.SetValue(4);
    EXPECT_EQ(view.renders, 3);
    // c comes before a because the start runs before the first drawing.
    EXPECT_EQ(Reactor::Instance().GetObserverListeners(view),
              (std::vector<std::string>{c.Uuid(), a.Uuid()}));
}

TEST_F(ReactorTest, RepeatedReadsInTheFirstDrawingRegisterTheObservableOnce) {
    Observable<int> score;
    MakeView("View", [&] {
        for (int i = 0; i < 3; ++i) score.Value();
    });
    Step();
    EXPECT_EQ(log.Count("Registered observable: " + score.Uuid() + " :: UI::Observable<int>"), 1);
    // The exact message above occurs once, and no other observable was registered either.
    EXPECT_EQ(LinesStartingWith("Registered observable: "), 1);
}

TEST_F(ReactorTest, PushingOntoAnArrayWritesANewLongerArrayOnce) {
    ObservableArray<std::string> items{std::vector<std::string>{"a", "b", "c"}};
    std::vector<std::string> seen;
    ProbeView& view = MakeView(
        "List", [&] { seen = items.Value(); }, [&] { seen = items.Value(); });
    Step();
    const std::vector<std::string> before = items.Value();

    items.Push("New item");
    // One first drawing plus one redraw: the push counts as a single write.
    EXPECT_EQ(view.renders, 2);
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c", "New item"}));
    EXPECT_EQ(before.size(), 3u);

    // An array built without a value takes a push as if it were empty.
    ObservableArray<int> empty;
    empty.Push(4);
    EXPECT_EQ(empty.Value(), std::vector<int>{4});
}

TEST_F(ReactorTest, ObserversLeaveWhenDestroyedAndUnreadObservablesRedrawNothing) {
    Observable<int> score, unread;
    ProbeView& view = MakeView("View", [&] { score.Value(); });
    Step();
    unread.SetValue(1);
    EXPECT_EQ(view.renders, 1);

    SceneObject::Destroy(&view.Owner());
    // Destroy() is completed by this step. `view` must not be used afterwards, and the log is
    // cleared so that only lines caused by the write are counted.
    Step();
    log.Clear();
    score.SetValue(2);
    EXPECT_EQ(LinesStartingWith("Updated observer"), 0);

    ProbeView& stranger = Create("Stranger").AddComponent<ProbeView>();
    stranger.Owner().SetActive(false);  // never started, never registered
    // Removing an observer that was never registered must do nothing, and asking for its
    // observables gives an empty list.
    Reactor::Instance().RemoveListener(stranger);
    EXPECT_TRUE(Reactor::Instance().GetObserverListeners(stranger).empty());
    EXPECT_EQ(Reactor::Instance().LastObserver(), nullptr);
}

TEST_F(ReactorTest, AWriteThatRedrawsAnotherObserverEndsTheRecordingOfTheFirst) {
    Observable<int> shared, early, late;
    ProbeView& listener = MakeView("Listener", [&] { shared.Value(); });
    // Listener has to finish its first drawing here, or the write inside Writer would have no one
    // to redraw.
    Step();
    ProbeView& writer = MakeView("Writer", [&] {
        early.Value();
        shared.SetValue(1);  // redraws Listener, which clears the recording
        late.Value();
    });
    Step();
    EXPECT_EQ(listener.renders, 2);
    // `late` is read after the nested redraw has ended the recording, so it is missing from
    // Writer's list.
    EXPECT_EQ(Reactor::Instance().GetObserverListeners(writer),
              std::vector<std::string>{early.Uuid()});
}

TEST_F(ReactorTest, AFailedFirstDrawingStopsTheRecording) {
    Observable<int> score;
    MakeView("Broken", [] { throw std::runtime_error("label missing"); });
    // The exception does not leave the step; its text ends up in the log.
    Step();
    EXPECT_TRUE(log.Contains("label missing"));
    EXPECT_EQ(Reactor::Instance().LastObserver(), nullptr);
    // If the recording were still open, this read would be attached to the broken view.
    score.Value();
    EXPECT_EQ(LinesStartingWith("Registered observable: "), 0);
}
