// The game's analytics sink: custom events with named text fields, each appended as one
// JSON line ({"event": ..., "fields": {...}, "time": ...}) to "analytics.jsonl" in the data
// directory, and kept in memory (the latest ones) for the developer's tools and tests.
// Main thread only.
//   auto status = Runtime::Analytics::CustomEvent("RewardedAds", {{"Cycle", "Started"}});
#pragma once

#include <deque>
#include <map>
#include <string>

namespace Runtime {

enum class AnalyticsResult { Ok, InvalidData, NotWritten };

std::string ResultName(AnalyticsResult result);

struct AnalyticsEvent {
    std::string name;
    std::map<std::string, std::string> fields;
};

class Analytics {
public:
    static constexpr const char* FileName = "analytics.jsonl";
    static constexpr std::size_t KeptEvents = 256;

    // InvalidData for an event without a name (nothing recorded), NotWritten when the file
    // could not be written (the event is still kept in memory).
    static AnalyticsResult CustomEvent(const std::string& name,
                                       const std::map<std::string, std::string>& fields);
    // The latest events, oldest first.
    static const std::deque<AnalyticsEvent>& RecordedEvents();
    static void ClearRecorded();

private:
    static std::deque<AnalyticsEvent>& Recorded();
};

}  // namespace Runtime
