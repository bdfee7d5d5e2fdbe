/*
 * Each operation becomes one shell command that starts the peer under Mono. Bytes travel through
 * numbered files in the temporary folder: Store saves the input, the peer writes to a path it is
 * given, and Load reads that back. Text comes back on standard output, and Run turns a failed
 * command into an exception.
 */
#include "MonoPeer.h"

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

// Single quotes stop the shell from splitting or expanding paths and sample names.
std::string Quoted(const std::string& text) { return "'" + text + "'"; }

}  // namespace

std::string MonoPeer::Read(const std::vector<std::uint8_t>& bytes) {
    return Run("read " + Quoted(Store(bytes)));
}

std::string MonoPeer::Print(const std::string& sample) { return Run("print " + Quoted(sample)); }

std::vector<std::uint8_t> MonoPeer::Write(const std::string& sample) {
    const std::string path = (folder.Path() / ("mono-" + std::to_string(++files))).string();
    Run("write " + Quoted(sample) + " " + Quoted(path));
    return Load(path);
}

std::vector<std::uint8_t> MonoPeer::Rewrite(const std::vector<std::uint8_t>& bytes) {
    // Store draws on the same counter, so a new peer uses "mono-1" here and "ours-2" for the
    // input.
    const std::string path = (folder.Path() / ("mono-" + std::to_string(++files))).string();
    Run("rewrite " + Quoted(Store(bytes)) + " " + Quoted(path));
    return Load(path);
}

std::string MonoPeer::Run(const std::string& arguments) {
    const std::string errors = (folder.Path() / "errors.txt").string();
    // popen captures standard output only; errors go to a file for the exception's message.
    const std::string command = Quoted(HEXSCAPE_MONO) + " " + Quoted(HEXSCAPE_PEER) + " " +
                                arguments + " 2>" + Quoted(errors);
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("could not start " + command);
    std::string output;
    char buffer[4096];
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        output.append(buffer, read);
    }
    const int status = ::pclose(pipe);
    // WIFEXITED is false when a signal ended the command, which has no exit code to test.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        const auto reported = Load(errors);
        throw std::runtime_error("the Mono peer failed: " + command + "\n" +
                                 std::string(reported.begin(), reported.end()));
    }
    return output;
}

std::string MonoPeer::Store(const std::vector<std::uint8_t>& bytes) {
    const std::string path = (folder.Path() / ("ours-" + std::to_string(++files))).string();
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is used.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return path;
}

std::vector<std::uint8_t> MonoPeer::Load(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}
