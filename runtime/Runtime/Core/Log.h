// The application log: information and error lines with "{0}"-style placeholders.
// Lines go to every sink; the console sink is on by default. Tests use LogCapture to
// collect the lines written while it lives (and keep them off the console).
//
//   Runtime::Log::Info("Initialized {0}", system);
//   Runtime::LogCapture capture;  ...  EXPECT_TRUE(capture.Contains("All systems initialized"));
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Runtime/Core/TextForm.h"

namespace Runtime {

enum class LogLevel { Info, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    using Sink = std::function<void(const LogLine&)>;

    template <typename... Args>
    static void Info(std::string_view format, const Args&... args) {
        Write(LogLevel::Info, Format(format, args...));
    }
    template <typename... Args>
    static void Error(std::string_view format, const Args&... args) {
        Write(LogLevel::Error, Format(format, args...));
    }

    static void Write(LogLevel level, const std::string& text);

    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    // The console sink prints information to stdout and errors to stderr.
    static void SetConsoleEnabled(bool enabled);
};

class LogCapture {
public:
    explicit LogCapture(bool silenceConsole = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines; }
    std::vector<std::string> Texts() const;
    std::vector<std::string> Errors() const;
    bool Contains(const std::string& text) const;
    int Count(const std::string& text) const;
    void Clear() { lines.clear(); }

private:
    std::vector<LogLine> lines;
    int sinkId;
    bool restoreConsole;
};

}  // namespace Runtime
