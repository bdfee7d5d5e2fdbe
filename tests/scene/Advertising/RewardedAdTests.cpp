// The rewarded video and its offer: the ads facility's reports, made on another thread,
// reach the game on the main thread (analytics first, then the continue); a skipped video
// continues the game too, a failed one ends the offer; the offer's countdown with its
// backdrop taps, its one-time watch button and its bar.
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Core/EngineBehaviour.h"
#include "Core/System.h"
#include "Entities/UI/ViewAdDialog.h"
#include "Runtime/Advertising/Advertising.h"
#include "Runtime/Advertising/LocalAdvertisingClient.h"
#include "Runtime/Advertising/RewardedVideoPlayer.h"
#include "Runtime/Analytics/Analytics.h"
#include "Runtime/Storage/StoragePaths.h"
#include "Runtime/UI/Button.h"
#include "Runtime/UI/Image.h"
#include "Runtime/UI/InterfaceRect.h"
#include "Systems/AdvertisementSystem/AdvertisementSystem.h"
#include "Systems/AdvertisementSystem/RewardedAdSystem.h"
#include "support/EngineSystems.h"
#include "support/SceneTest.h"
#include "support/TemporaryDirectory.h"

using namespace Runtime;
namespace Ads = Runtime::Advertising;

namespace {

// An ads client whose reports the test makes, each from a thread of its own.
class ThreadedClient : public Ads::AdvertisingClient {
public:
    // Claims to be ready at once, while Initialize and Load drop their listeners, so the reports
    // that reach the game are those a test makes itself.
    bool IsInitialized() const override { return true; }
    void Initialize(const std::string&, bool, Ads::InitializationListener) override {}
    void Load(const std::string&, Ads::LoadListener) override {}
    // Makes no report of its own: it notes the placement and keeps the listener for
    // ReportFromAnotherThread. A second call replaces the listener of the first.
    void Show(const std::string& placement, Ads::ShowListener given) override {
        shown.push_back(placement);
        listener = std::move(given);
    }
    template <typename Report>
    void ReportFromAnotherThread(Report report) {
        // The join ends the report before this call returns, so the references captured by the
        // lambda stay valid and the test can check straight afterwards that the game has not
        // reacted yet.
        std::thread([&] { report(listener); }).join();
    }

    std::vector<std::string> shown;
    Ads::ShowListener listener;
};

// Lists the Cycle field of the RewardedAds events in the order they were recorded, skipping events
// of other names, so a test can compare both the content and the order.
std::vector<std::string> Cycles() {
    std::vector<std::string> cycles;
    for (const AnalyticsEvent& event : Analytics::RecordedEvents())
        if (event.name == "RewardedAds") cycles.push_back(event.fields.at("Cycle"));
    return cycles;
}

}  // namespace

class RewardedAdTest : public SceneTest {
protected:
    // The data directory and the recorded events are static and outlive a test, so each test
    // begins with a folder of its own and an empty record.
    RewardedAdTest() {
        StoragePaths::SetDataDirectory(folder.Path());
        Analytics::ClearRecorded();
    }
    // The world goes first, while the client its objects may use is still installed. The directory
    // setting is cleared here because the folder member is destroyed right after this body.
    ~RewardedAdTest() override {
        World::Reset();
        Ads::Install(nullptr);
        StoragePaths::SetDataDirectory({});
    }

    // The two ads systems in a started engine; the rewarded one records its outcomes.
    void Start() {
        {
            // The hold ends with the inner block, after the store id is set and both handlers are
            // attached; the Step that follows then runs the systems with everything in place.
            auto hold = World::Current().HoldLifeCalls();
            SceneObject& systems = EngineSystems();
            Create("AdvertisementSystem", &systems)
                .AddComponent<AdvertisementSystem>()
                .androidStoreId = 1234;
            rewarded = &Create("RewardedAdSystem", &systems).AddComponent<RewardedAdSystem>();
            rewarded->onSubmit.Add([this] {
                // The number of events already recorded becomes part of the outcome. This is how
                // the tests check order: "submit after 2 events" means the analytics came before
                // the continue.
                outcomes.push_back("submit after " + std::to_string(Cycles().size()) + " events");
                onMainThread = std::this_thread::get_id() == mainThread;
            });
            rewarded->onCancel.Add([this] { outcomes.push_back("cancel"); });
        }
        Step();
    }

    // Frames of the game while the local client's reports come in.
    void Settle(int frames = 1) {
        // Waiting for the client's reports before each frame takes thread timing out of the test.
        // With no local client this is plain stepping.
        for (int i = 0; i < frames; ++i) {
            if (local) local->WaitForReports();
            Step();
        }
    }

    // Our own client, reporting at once from its thread, with a one-second video.
    void InstallLocalClient(bool withVideo = true) {
        auto client = std::make_unique<Ads::LocalAdvertisingClient>("Ads/Test Video",
                                                                    std::chrono::milliseconds(0));
        // The raw pointer is taken before ownership moves to the ads facility. It stays usable
        // until another client is installed in its place.
        local = client.get();
        Ads::Install(std::move(client));
        if (!withVideo) return;
        // The template is registered under the same path the client was given. Without it the
        // client has no video to load, which is the case that withVideo = false sets up.
        ObjectTemplates::Register(
            "Ads/Test Video", std::make_shared<ObjectTemplate>("Test Video", [](SceneObject& root) {
                root.AddComponent<InterfaceRect>();
                auto& player = root.AddComponent<Ads::RewardedVideoPlayer>();
                // A length of one second with the skip button due at half a second: at 60 frames a
                // second these are frames 60 and 30.
                player.length = 1;
                player.skipAfter = 0.5f;
                SceneObject& skip = SceneObject::Create("Skip", &root);
                skip.AddComponent<InterfaceRect>();
                player.skipButton = &skip.AddComponent<Button>();
            }));
    }

    bool Logged(const std::string& start) const {
        // rfind with position 0 matches at the very start of the line or not at all. It suits
        // messages whose ending the test leaves open.
        for (const LogLine& line : log.Lines())
            if (line.text.rfind(start, 0) == 0) return true;
        return false;
    }

    // Null when no video is in the world, which the tests also use to see that a finished video
    // has removed itself.
    Ads::RewardedVideoPlayer* Video() const {
        auto videos = World::Current().FindComponents<Ads::RewardedVideoPlayer>();
        return videos.empty() ? nullptr : videos.front();
    }

    TemporaryDirectory folder;
    // Not owned. It stays null in the tests that install a ThreadedClient, and Settle then waits
    // for nothing.
    Ads::LocalAdvertisingClient* local = nullptr;
    RewardedAdSystem* rewarded = nullptr;
    std::vector<std::string> outcomes;
    // Taken while the fixture is constructed, on the thread that runs the test and steps the
    // frames.
    std::thread::id mainThread = std::this_thread::get_id();
    bool onMainThread = false;
};

// Both reports arrive before any frame has run. The outcomes and events must still be empty then,
// and a single Step must deliver them in order.
TEST_F(RewardedAdTest, AReportFromAnotherThreadContinuesOnTheMainThreadAfterItsAnalytics) {
    struct Case {
        Ads::ShowCompletionState state;
        std::vector<std::string> cycles;
        std::string logged;
    };
    const std::vector<Case> cases{
        {Ads::ShowCompletionState::Skipped, {"Started", "Skipped"}, "state:SKIPPED"},
        {Ads::ShowCompletionState::Completed, {"Started", "Completed"}, "state:COMPLETED"},
        // Undetermined: no event of its own, and the game still goes on.
        {Ads::ShowCompletionState::Unknown, {"Started"}, "state:UNKNOWN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        // The previous case's systems are removed before Install replaces the client they were
        // using; Start then points rewarded at the new system.
        World::Reset();
        Analytics::ClearRecorded();
        outcomes.clear();
        auto owned = std::make_unique<ThreadedClient>();
        // The reference is taken before the move. Moving the unique_ptr hands over ownership but
        // leaves the object where it is, so the reference stays good.
        ThreadedClient& client = *owned;
        Ads::Install(std::move(owned));
        Start();

        rewarded->ShowAd();
        ASSERT_EQ(client.shown, std::vector<std::string>{"Rewarded_Android"});
        client.ReportFromAnotherThread([](auto& l) { l.onStart("Rewarded_Android"); });
        client.ReportFromAnotherThread([&](auto& l) { l.onComplete("Rewarded_Android", c.state); });
        EXPECT_TRUE(outcomes.empty()) << "nothing happens off the main thread";
        EXPECT_TRUE(Analytics::RecordedEvents().empty());

        Step();
        EXPECT_EQ(Cycles(), c.cycles);
        EXPECT_EQ(outcomes, std::vector<std::string>{"submit after " +
                                                     std::to_string(c.cycles.size()) + " events"});
        EXPECT_TRUE(onMainThread);
        // substr(6) cuts off the six characters of "state:", so "state:SKIPPED" gives "SKIPPED".
        EXPECT_TRUE(log.Contains("Rewarded ad completed state:" + c.logged.substr(6) +
                                 " Rewarded_Android"));
        EXPECT_TRUE(log.Contains("Rewarded ad was started with analytics status: Ok"));
        EXPECT_TRUE(log.Contains("Rewarded ad was shown completely with analytics status: Ok"));
    }
}

// The failure comes without a start report before it, so no cycle event is expected and the one
// outcome is the cancel.
TEST_F(RewardedAdTest, AFailedShowEndsTheOffer) {
    auto owned = std::make_unique<ThreadedClient>();
    ThreadedClient& client = *owned;
    Ads::Install(std::move(owned));
    Start();
    rewarded->ShowAd();
    client.ReportFromAnotherThread(
        [](auto& l) { l.onFailed("Rewarded_Android", Ads::ShowError::NotReady, "no video"); });
    Step();
    EXPECT_EQ(outcomes, std::vector<std::string>{"cancel"});
    EXPECT_TRUE(log.Contains("Error showing Ad Unit Rewarded_Android: NOT_READY - no video"));
    EXPECT_TRUE(Cycles().empty());
}

// Frames are counted at 60 a second. The watched case runs 12 + 62 = 74 frames, past the 60 of the
// video; the skipped case clicks at frame 36, after the button's half second.
TEST_F(RewardedAdTest, OurOwnVideoPlaysToItsEndOrIsSkippedOnceItsButtonShows) {
    struct Case {
        std::optional<float> skipAt;  // seconds into the video; none: watched to its end
        std::string cycle;
    };
    for (const Case& c : {Case{std::nullopt, "Completed"}, Case{0.6f, "Skipped"}}) {
        SCOPED_TRACE(c.cycle);
        World::Reset();
        Analytics::ClearRecorded();
        outcomes.clear();
        InstallLocalClient();
        Start();
        Settle(2);
        EXPECT_TRUE(log.Contains("Ads initialization complete."));
        EXPECT_TRUE(log.Contains("The ad successfully loads"));

        rewarded->ShowAd();
        ASSERT_NE(Video(), nullptr);
        Ads::RewardedVideoPlayer& video = *Video();
        Settle(12);  // 0.2 s: too early to skip
        EXPECT_FALSE(video.skipButton->Owner().ActiveSelf());
        // A click on the still hidden button must have no effect, or the video would end at 0.2 s.
        video.skipButton->Click();
        EXPECT_FALSE(video.Finished());
        if (c.skipAt) {
            // The 12 frames already run are taken off: 0.6 * 60 - 12 = 24 more, which reaches 0.6
            // s.
            Settle(static_cast<int>(*c.skipAt * 60) - 12);
            ASSERT_TRUE(video.skipButton->Owner().ActiveSelf());
            video.skipButton->Click();
        }
        // After a skip two frames are enough for the report to arrive and the video to go.
        // Otherwise 62 frames cover the remaining 48 with some to spare.
        Settle(c.skipAt ? 2 : 62);
        EXPECT_EQ(Video(), nullptr) << "the video removes itself";
        EXPECT_EQ(Cycles(), (std::vector<std::string>{"Started", c.cycle}));
        EXPECT_EQ(outcomes, std::vector<std::string>{"submit after 2 events"});
    }
    // The events are kept as JSON lines in the data folder too.
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / Analytics::FileName));
}

TEST_F(RewardedAdTest, WithoutItsVideoThePlacementDoesNotLoadAndTheShowFails) {
    InstallLocalClient(false);
    Start();
    Settle(2);
    // The check stops after the dash, so the error code is fixed and the explanation behind it is
    // free to change.
    EXPECT_TRUE(Logged("Error loading Ad Unit Rewarded_Android: NO_FILL - "));
    rewarded->ShowAd();
    Settle();
    EXPECT_EQ(outcomes, std::vector<std::string>{"cancel"});
    EXPECT_TRUE(Logged("Error showing Ad Unit Rewarded_Android: NOT_READY - "));
}

namespace {

// Stands in the engine as a system and counts the dialog's calls without showing anything, so the
// dialog's decisions can be checked without an ads client.
class FakeRewardedSystem : public Core::System, public IRewardedAddSystem {
public:
    void ShowAd() override { ++shows; }
    void OnCancel() override { ++cancels; }
    int shows = 0;
    int cancels = 0;
};

}  // namespace

class ViewAdDialogTest : public SceneTest {
protected:
    // The fake system is created and stepped before the dialog exists. The second hold lasts until
    // Start returns, so the dialog's fields are filled before its life calls run.
    void Start() {
        {
            auto hold = World::Current().HoldLifeCalls();
            SceneObject& systems = EngineSystems();
            rewarded = &Create("Rewarded", &systems).AddComponent<FakeRewardedSystem>();
        }
        Step();
        auto hold = World::Current().HoldLifeCalls();
        SceneObject& node = Create("Dialog");
        dialog = &node.AddComponent<Entities::UI::ViewAdDialog>();
        dialog->backdrop = &Create("Backdrop", &node).AddComponent<Button>();
        dialog->submitButton = &Create("Watch", &node).AddComponent<Button>();
        dialog->progressBar = &Create("Bar", &node).AddComponent<Image>();
        dialog->image = &Create("Icon", &node);
    }
    // The bar's level is read from the image's material, where it runs from 1 at the start to 0 at
    // the end.
    float Bar() const { return dialog->progressBar->material->GetFloat("_Progress"); }

    FakeRewardedSystem* rewarded = nullptr;
    Entities::UI::ViewAdDialog* dialog = nullptr;
};

TEST_F(ViewAdDialogTest, BackdropTapsShortenTheCountdownWhichEndsOnce) {
    struct Case {
        int taps;
        float timerAfterTaps;
        int cancelsNextFrame;
    };
    // A tap takes 5 s off the 20 s countdown. Three taps leave about 5 s and no cancel yet; four
    // use it up, and the next frame cancels.
    for (const Case& c : {Case{3, 5, 0}, Case{4, 0, 1}}) {
        SCOPED_TRACE(c.taps);
        World::Reset();
        Start();
        Step();  // the dialog starts: its clicks are wired
        const float started = dialog->Timer();
        for (int i = 0; i < c.taps; ++i) dialog->backdrop->Click();
        // The difference is measured from the timer's value after the first frame, so the time
        // that frame took does not matter: three taps give started - 15, four give started - 20.
        EXPECT_NEAR(dialog->Timer(), started - 20 + c.timerAfterTaps, 1e-4f);
        Step();
        EXPECT_EQ(rewarded->cancels, c.cancelsNextFrame);
        EXPECT_EQ(dialog->IsEnded(), c.cancelsNextFrame == 1);
        // 400 frames are about 6.7 s, past the 5 s that three taps leave, so by now both cases
        // have ended.
        Step(400);
        EXPECT_EQ(rewarded->cancels, 1) << "the countdown ends once";
        EXPECT_EQ(rewarded->shows, 0);
    }
}

TEST_F(ViewAdDialogTest, TheBarFallsFromOneToZeroOverTheCountdown) {
    Start();
    EXPECT_FLOAT_EQ(Bar(), 1);
    Step(600);  // 10 s
    EXPECT_NEAR(Bar(), 0.5f, 0.01f);
    // 600 + 602 frames are two more than the 1200 of the full 20 s, which leaves room for rounding
    // in the summed frame times.
    Step(602);
    EXPECT_FLOAT_EQ(Bar(), 0);
    EXPECT_EQ(rewarded->cancels, 1);
}

TEST_F(ViewAdDialogTest, TheWatchButtonShowsTheVideoOnceAndStopsTheCountdown) {
    Start();
    Step();
    dialog->submitButton->Click();
    EXPECT_FALSE(dialog->submitButton->Click()) << "no longer interactable";
    EXPECT_EQ(rewarded->shows, 1);
    // 1500 frames are 25 s, against a countdown of 20 s.
    Step(1500);  // past the timeout: the video's end decides, not the countdown
    EXPECT_EQ(rewarded->cancels, 0);
}
