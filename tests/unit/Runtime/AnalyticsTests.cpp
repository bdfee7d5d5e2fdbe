// The analytics sink: each event is one JSON line of the data folder's "analytics.jsonl";
// an event without a name, or a folder that cannot be written, is told in the result.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Runtime/Analytics/Analytics.h"
#include "Runtime/Storage/StoragePaths.h"
#include "support/TemporaryDirectory.h"

using Runtime::Analytics;
using Runtime::AnalyticsResult;

class AnalyticsTest : public testing::Test {
protected:
    AnalyticsTest() {
        Runtime::StoragePaths::SetDataDirectory(folder.Path());
        Analytics::ClearRecorded();
    }
    ~AnalyticsTest() override { Runtime::StoragePaths::SetDataDirectory({}); }

    std::vector<nlohmann::json> Written() const {
        std::vector<nlohmann::json> lines;
        std::ifstream file(folder.Path() / Analytics::FileName);
        for (std::string line; std::getline(file, line);)
            lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    TemporaryDirectory folder;
};

TEST_F(AnalyticsTest, EventsAreAppendedAsJsonLines) {
    EXPECT_EQ(Analytics::CustomEvent("RewardedAds", {{"Cycle", "Started"}}), AnalyticsResult::Ok);
    EXPECT_EQ(Analytics::CustomEvent("RewardedAds", {{"Cycle", "Skipped"}}), AnalyticsResult::Ok);
    const auto lines = Written();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "RewardedAds");
    EXPECT_EQ(lines[1]["fields"]["Cycle"], "Skipped");
    EXPECT_TRUE(lines[1]["time"].is_number_integer());
    ASSERT_EQ(Analytics::RecordedEvents().size(), 2u);
}

TEST_F(AnalyticsTest, FailuresAreToldInTheResult) {
    EXPECT_EQ(Analytics::CustomEvent("", {}), AnalyticsResult::InvalidData);
    EXPECT_TRUE(Analytics::RecordedEvents().empty());

    // A data folder that is a file: nothing can be written, the event is still kept.
    std::ofstream(folder.Path() / "file") << "x";
    Runtime::StoragePaths::SetDataDirectory(folder.Path() / "file");
    EXPECT_EQ(Analytics::CustomEvent("TutorialProgress", {}), AnalyticsResult::NotWritten);
    EXPECT_EQ(Analytics::RecordedEvents().size(), 1u);
}
