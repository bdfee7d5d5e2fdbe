/*
 * Turns script text into a list of commands, one per line, without running any of them. Each line
 * loses its comment, is split into words, finds its command in the `shapes` table and has its
 * arguments checked by a switch on the kind. The first bad line ends the parse with an error and
 * no commands. An empty script, or one of comments alone, gives neither commands nor an error.
 */
#include "Script.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "ParseNumber.h"
#include "Scenes/SceneBuilders.h"

namespace App {
namespace {

struct CommandShape {
    const char* name;
    CommandKind kind;
    const char* arguments;  // for messages
};

// Adding a command takes a row here and, if it has arguments, a case in ParseScript's switch; the
// third column is only shown in messages and checks nothing.
const CommandShape shapes[] = {
    {"frames", CommandKind::Frames, "N"},
    {"tap", CommandKind::Tap, "X Y"},
    {"tap-preview", CommandKind::TapPreview, ""},
    {"hold", CommandKind::Hold, "[SECONDS]"},
    {"pause", CommandKind::Pause, ""},
    {"resume", CommandKind::Resume, ""},
    {"continue", CommandKind::Continue, "[SECONDS]"},
    {"decline", CommandKind::Decline, ""},
    {"skip", CommandKind::Skip, ""},
    {"autoplay", CommandKind::Autoplay, "N"},
    {"wait-over", CommandKind::WaitOver, "[SECONDS]"},
    {"screenshot", CommandKind::Screenshot, "FILE"},
    {"click", CommandKind::Click, "NAME"},
    {"wait-scene", CommandKind::WaitScene, "SCENE [SECONDS]"},
};

// The text with every byte that is not printable ASCII (but the tab) written as \xNN, so
// that a message quoting a line can neither be cut short nor send control bytes to the
// terminal.
std::string Escaped(const std::string& text) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (const char c : text) {
        // Plain char may be signed, so a byte such as 0xC3 could be negative and index `digits`
        // out of range; as unsigned it gives 12 and 3, written \xc3.
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 0x20 && byte < 0x7f) || byte == '\t') {
            out += c;
        } else {
            out += "\\x";
            out += digits[byte >> 4];
            out += digits[byte & 0xf];
        }
    }
    return out;
}

}  // namespace

ScriptParse ParseScript(const std::string& text, const std::string& fileName) {
    ScriptParse result;
    std::istringstream lines(text);
    std::string raw;
    int number = 0;
    while (std::getline(lines, raw)) {
        ++number;
        // Without a '#', find returns npos and substr keeps the whole line. A '#' inside an
        // argument starts a comment too, so no name or path can hold one.
        std::string content = raw.substr(0, raw.find('#'));
        std::istringstream words(content);
        std::vector<std::string> parts;
        for (std::string word; words >> word;) parts.push_back(word);
        if (parts.empty()) continue;

        auto fail = [&](const std::string& problem) {
            // Commands read from earlier lines are dropped, so a caller never gets half a script.
            // `number` also counts blank and comment lines, so it matches what an editor shows.
            result.commands.clear();
            result.error = fileName + ":" + std::to_string(number) + ": " + Escaped(problem);
            return result;
        };

        const CommandShape* shape = nullptr;
        for (const CommandShape& candidate : shapes)
            if (parts[0] == candidate.name) shape = &candidate;
        if (!shape) return fail("unknown command '" + parts[0] + "'");

        ScriptCommand command;
        command.kind = shape->kind;
        command.line = number;
        // `parts` is not empty here, so both searches find a character. Trimming '\r' keeps the
        // line end of a CRLF file out of the text.
        command.text = content.substr(0, content.find_last_not_of(" \t\r") + 1);
        command.text.erase(0, command.text.find_first_not_of(" \t"));
        command.text = Escaped(command.text);
        const std::vector<std::string> arguments(parts.begin() + 1, parts.end());
        // Testing the first character of `arguments` avoids a trailing space: "frames N", but
        // plain "pause".
        const std::string usage = std::string(shape->name) +
                                  (*shape->arguments ? std::string(" ") + shape->arguments : "");
        auto bad = [&](const std::string& problem) {
            return fail(problem + " (use: " + usage + ")");
        };

        switch (shape->kind) {
            case CommandKind::Frames:
            case CommandKind::Autoplay:
                if (arguments.size() != 1) return bad("expects one number");
                if (!ParseNumber(arguments[0], command.count) || command.count <= 0 ||
                    command.count > 10'000'000)
                    return bad("bad number '" + arguments[0] + "'");
                break;
            case CommandKind::Tap:
                if (arguments.size() != 2) return bad("expects a board point");
                if (!ParseNumber(arguments[0], command.x))
                    return bad("bad coordinate '" + arguments[0] + "'");
                if (!ParseNumber(arguments[1], command.y))
                    return bad("bad coordinate '" + arguments[1] + "'");
                break;
            case CommandKind::Hold:
            case CommandKind::Continue:
            case CommandKind::WaitOver:
                if (arguments.size() > 1) return bad("expects at most one number of seconds");
                // With no argument, `seconds` keeps the value ScriptCommand starts with.
                if (arguments.size() == 1) {
                    float seconds = 0;
                    if (!ParseSeconds(arguments[0], seconds))
                        return bad("bad number of seconds '" + arguments[0] + "'");
                    command.seconds = seconds;
                }
                break;
            case CommandKind::Screenshot:
                if (arguments.size() != 1) return bad("expects one file name");
                // Words are split at spaces, so a path holding one counts as two arguments and is
                // refused above.
                command.path = arguments[0];
                break;
            case CommandKind::Click: {
                // The name is the rest of the line: object names may hold spaces.
                if (arguments.empty()) return bad("expects the name of an interface element");
                // Taken from the raw line, since joining the words again would lose repeated
                // spaces: "click  Play Button  # go" gives "Play Button". Only blanks precede the
                // command word, so find lands on it and not on a later match in the name. Unlike
                // `text`, the name is not escaped, so it can be compared as written.
                const std::string rest = content.substr(content.find(parts[0]) + parts[0].size());
                command.name = rest.substr(rest.find_first_not_of(" \t"));
                command.name.erase(command.name.find_last_not_of(" \t\r") + 1);
                break;
            }
            case CommandKind::WaitScene:
                if (arguments.empty() || arguments.size() > 2)
                    return bad("expects a scene and at most one number of seconds");
                // Checked while parsing, so a misspelt scene is reported at once instead of being
                // waited for.
                if (arguments[0] != Content::GameSceneName &&
                    arguments[0] != Content::MenuSceneName)
                    return bad("unknown scene '" + arguments[0] + "'");
                command.name = arguments[0];
                if (arguments.size() == 2) {
                    float seconds = 0;
                    if (!ParseSeconds(arguments[1], seconds))
                        return bad("bad number of seconds '" + arguments[1] + "'");
                    command.seconds = seconds;
                }
                break;
            // Kinds without a case of their own land here, so a new command that takes arguments
            // would have them refused until it gets one.
            default:
                if (!arguments.empty()) return bad("takes no arguments");
                break;
        }
        result.commands.push_back(std::move(command));
    }
    return result;
}

}  // namespace App
