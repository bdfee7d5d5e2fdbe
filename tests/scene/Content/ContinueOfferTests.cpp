// The continue offer in the authored game scene: the end of a game shows the offer with the
// mode's bonus; watching the video continues the game with that bonus (a Blitz clock back
// at its full time), declining leads to the game-over panel.
#include <string>

#include "Entities/UI/ViewAdDialog.h"
#include "Runtime/Advertising/RewardedVideoPlayer.h"
#include "Runtime/Analytics/Analytics.h"
#include "Systems/AdvertisementSystem/RewardedAdSystem.h"
#include "Systems/CellsProviderSystem/Blitz/BlitzCellsProvider.h"
#include "Systems/CellsProviderSystem/Classic/ClassicCellsProvider.h"
#include "Systems/GameOverSystem/GameOverSystem.h"
#include "support/HeadlessGameTest.h"

namespace {

Entities::UI::ViewAdDialog* ShownOffer() {
    for (auto* dialog : Runtime::World::Current().FindComponents<Entities::UI::ViewAdDialog>())
        if (dialog->Owner().ActiveInHierarchy()) return dialog;
    return nullptr;
}

}  // namespace

TEST_F(HeadlessGameTest, TheOfferShowsTheModesBonusAndTheVideoGrantsIt) {
    struct Case {
        std::string mode;
        std::string bonus;
        std::string icon;
    };
    for (const Case& c :
         {Case{"Classic", "+15", "Icons/Tile"}, Case{"Blitz", "+30", "Icons/Clock"}}) {
        SCOPED_TRACE(c.mode);
        lines.clear();
        App::HeadlessGame& play = Play(c.mode);
        // The ads facility (initialised once per process) is ready before the video loads.
        EXPECT_TRUE(log.Contains("The ad successfully loads"));
        play.Autoplay(2);
        ASSERT_EQ(ShownOffer(), nullptr);
        Get<GameOverSystem>().EndGame();
        play.Frames(2);
        ASSERT_TRUE(play.ContinueOffered());
        Entities::UI::ViewAdDialog* offer = ShownOffer();
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->bonusLabel->text, c.bonus);
        EXPECT_EQ(offer->bonusIcon->picture, c.icon);
        EXPECT_NEAR(offer->progressBar->material->GetFloat("_Progress"), 1.0f, 0.01f);

        ClassicCellsProvider* classic = nullptr;
        const bool isClassic = Core::EngineBehaviour::TryGet(classic);
        const std::int32_t stock = isClassic ? classic->CellsLeft() : 0;
        play.Continue();
        EXPECT_TRUE(Has("Game continued"));
        EXPECT_FALSE(play.IsOver());
        EXPECT_EQ(ShownOffer(), nullptr) << "the offer closes";
        if (isClassic) {
            EXPECT_EQ(classic->CellsLeft(), stock + 15);
        } else {
            // Restarted at the full clock, not 30 s on top of what was left.
            auto& blitz = Get<BlitzCellsProvider>();
            EXPECT_NEAR(blitz.TimeLeft(), blitz.Timeout(), 0.05f);
        }
        EXPECT_EQ(Runtime::Analytics::RecordedEvents().back().fields.at("Cycle"), "Completed");
        EXPECT_EQ(play.Autoplay(1), 1) << "play goes on";
    }
}

TEST_F(HeadlessGameTest, DecliningTheOfferLeadsToTheGameOverPanel) {
    App::HeadlessGame& play = Play("Classic");
    play.Autoplay(1);
    Get<GameOverSystem>().EndGame();
    play.Frames(2);
    ASSERT_TRUE(play.ContinueOffered());
    EXPECT_FALSE(Has("Game-over panel"));
    play.Decline();
    EXPECT_TRUE(Has("Game-over panel: score"));
    EXPECT_EQ(ShownOffer(), nullptr);
    EXPECT_TRUE(play.IsOver());
    EXPECT_THROW(play.Continue(), App::GameCommandError);
}
