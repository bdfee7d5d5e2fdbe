/*
 * Records each named event twice: in a bounded in-memory queue, then as a line of JSON added to a
 * file. The queue comes first, so a failed write still leaves the event there. Recorded() owns the
 * queue as a function-local static, and the public accessors go through it without any locking.
 */
#include "Runtime/Analytics/Analytics.h"

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>

#include "Runtime/Storage/StorageError.h"
#include "Runtime/Storage/StoragePaths.h"

namespace Runtime {

std::string ResultName(AnalyticsResult result) {
    switch (result) {
        case AnalyticsResult::Ok:
            return "Ok";
        case AnalyticsResult::InvalidData:
            return "InvalidData";
        case AnalyticsResult::NotWritten:
            return "NotWritten";
    }
    return "Unknown";
}

std::deque<AnalyticsEvent>& Analytics::Recorded() {
    static std::deque<AnalyticsEvent> events;
    return events;
}

const std::deque<AnalyticsEvent>& Analytics::RecordedEvents() { return Recorded(); }

void Analytics::ClearRecorded() { Recorded().clear(); }

AnalyticsResult Analytics::CustomEvent(const std::string& name,
                                       const std::map<std::string, std::string>& fields) {
    if (name.empty()) return AnalyticsResult::InvalidData;
    Recorded().push_back({name, fields});
    // One event goes in per call, so dropping one is enough to keep the limit: the 257th pushes
    // out the first.
    if (Recorded().size() > KeptEvents) Recorded().pop_front();

    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // The library reads a list of pairs that each begin with a string as an object, and the map
    // becomes a nested object. The time is in milliseconds since the system clock's epoch.
    const nlohmann::json line = {
        {"event", name},
        {"fields", fields},
        {"time", std::chrono::duration_cast<std::chrono::milliseconds>(now).count()}};
    try {
        const std::filesystem::path directory = StoragePaths::DataDirectory();
        StoragePaths::EnsureDirectory(directory);
        // Opened anew for each event in append mode, so earlier lines stay and the file is closed
        // again on return.
        std::ofstream file(directory / FileName, std::ios::app);
        file << line.dump() << '\n';
        // Flushed before the stream is tested, since a buffered write may fail only when it
        // reaches the file. A failed open shows in the same test.
        file.flush();
        return file ? AnalyticsResult::Ok : AnalyticsResult::NotWritten;
    } catch (const StorageError&) {
        return AnalyticsResult::NotWritten;
    }
}

}  // namespace Runtime
