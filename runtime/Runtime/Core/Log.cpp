/*
 * Sends each line to the console, unless that is off or silenced, and then to the registered
 * sinks. The sinks and console settings live in one shared state, created on first use. A
 * LogCapture is a sink tied to an object's lifetime: the constructor registers it, the destructor
 * removes it, and its queries read the lines collected in between.
 */
#include "Runtime/Core/Log.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace Runtime {
namespace {

struct LogState {
    std::vector<std::pair<int, Log::Sink>> sinks;
    int nextId = 1;
    bool consoleEnabled = true;
    // A count rather than a flag, so captures can overlap: with two silencing ones alive it is 2,
    // and the console stays quiet until both are gone.
    int silencers = 0;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

void Log::Write(LogLevel level, const std::string& text) {
    LogState& state = State();
    if (state.consoleEnabled && state.silencers == 0) {
        std::FILE* stream = level == LogLevel::Error ? stderr : stdout;
        std::fprintf(stream, "%s%s\n", level == LogLevel::Error ? "Error: " : "", text.c_str());
        std::fflush(stream);
    }
    const LogLine line{level, text};
    // Looping over a copy lets a sink add or remove sinks without invalidating the iteration.
    auto sinks = state.sinks;
    for (auto& [id, sink] : sinks) sink(line);
}

int Log::AddSink(Sink sink) {
    LogState& state = State();
    state.sinks.emplace_back(state.nextId, std::move(sink));
    return state.nextId++;
}

void Log::RemoveSink(int id) {
    auto& sinks = State().sinks;
    sinks.erase(std::remove_if(sinks.begin(), sinks.end(), [id](auto& s) { return s.first == id; }),
                sinks.end());
}

void Log::SetConsoleEnabled(bool enabled) { State().consoleEnabled = enabled; }

LogCapture::LogCapture(bool silenceConsole) : restoreConsole(silenceConsole) {
    if (silenceConsole) ++State().silencers;
    // The sink holds a pointer to this object, so the destructor must remove it before the lines
    // are destroyed.
    sinkId = Log::AddSink([this](const LogLine& line) { lines.push_back(line); });
}

LogCapture::~LogCapture() {
    Log::RemoveSink(sinkId);
    if (restoreConsole) --State().silencers;
}

std::vector<std::string> LogCapture::Texts() const {
    std::vector<std::string> texts;
    for (const auto& line : lines) texts.push_back(line.text);
    return texts;
}

std::vector<std::string> LogCapture::Errors() const {
    std::vector<std::string> texts;
    for (const auto& line : lines)
        if (line.level == LogLevel::Error) texts.push_back(line.text);
    return texts;
}

bool LogCapture::Contains(const std::string& text) const { return Count(text) > 0; }

int LogCapture::Count(const std::string& text) const {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const LogLine& line) { return line.text == text; }));
}

}  // namespace Runtime
