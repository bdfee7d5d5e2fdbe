/*
 * Checks how a goal turns a value into a tier, and into the fraction of the way from that tier's
 * threshold to the next one. Each case first asks for the tier reached and then measures progress
 * from that result, so the two calls must agree on the bands.
 */
#include <gtest/gtest.h>

#include "Definitions/AchievementGoal.h"

namespace {

using Tier = Systems::AchievementSystem::AchievementTierType;

// The thresholds 0, 10, 30 and 60 give bands of different widths, so dividing by the wrong band
// shows up in the progress.
std::shared_ptr<AchievementGoal> Goal() {
    auto goal = std::make_shared<AchievementGoal>();
    goal->achievementLevel = {
        {Tier::Locked, 0}, {Tier::Bronze, 10}, {Tier::Silver, 30}, {Tier::Gold, 60}};
    return goal;
}

struct TierCase {
    Tier from;
    std::int32_t value;
    Tier reached;
    float progress;
};

class AchievementGoalTierTest : public testing::TestWithParam<TierCase> {};

TEST_P(AchievementGoalTierTest, ReachesTheTierAndMeasuresProgressInItsBand) {
    const auto goal = Goal();
    const TierCase c = GetParam();
    const Tier reached = goal->GetAchievementTier(c.from, c.value);
    EXPECT_EQ(reached, c.reached);
    // Progress is measured from the tier reached, not the one held before: 45 lies in Silver's
    // band, and (45 - 30) / (60 - 30) is 0.5.
    EXPECT_FLOAT_EQ(goal->CalculateProgress(reached, c.value), c.progress);
}

// The last case holds Gold with a value of 0: a tier once reached is not taken back, and progress
// at Gold is 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, AchievementGoalTierTest,
    testing::Values(TierCase{Tier::Locked, 5, Tier::Locked, 0.5f},
                    // A threshold reached exactly is enough; the new band starts at 0.
                    TierCase{Tier::Locked, 10, Tier::Bronze, 0.0f},
                    // One merge may pass several thresholds.
                    TierCase{Tier::Locked, 45, Tier::Silver, 0.5f},
                    TierCase{Tier::Locked, 100, Tier::Gold, 1.0f},
                    TierCase{Tier::Gold, 0, Tier::Gold, 1.0f}));

TEST(AchievementGoalTest, NextTiersStopAtGold) {
    EXPECT_EQ(AchievementGoal::GetNextTierType(Tier::Locked), Tier::Bronze);
    EXPECT_EQ(AchievementGoal::GetNextTierType(Tier::Silver), Tier::Gold);
    EXPECT_EQ(AchievementGoal::GetNextTierType(Tier::Gold), Tier::Gold);
    // Gold has no successor, so its own threshold stands in as the next value.
    EXPECT_EQ(Goal()->GetNextTierValue(Tier::Gold), 60);
}

}  // namespace
