/*
 * Reads a data file whole, decodes it and writes it to standard output as indented JSON, with
 * errors going to standard error.
 */
#include "DataFileDump.h"

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "Utils/DataFile.h"
#include "Utils/Serialization/Serialization.h"

namespace App {

int DumpDataFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    if (file) bytes << file.rdbuf();
    // An empty file passes this test, since the copy that found nothing marks bytes and not file;
    // ReadDocument then judges it.
    if (!file || file.bad()) {
        std::fprintf(stderr, "Cannot read the data file '%s'\n", path.c_str());
        return 2;
    }
    try {
        const std::string content = bytes.str();
        const Utils::Serialization::Document document =
            Utils::Serialization::ReadDocument(Utils::DataFile::Bytes(content));
        // Text that is not valid UTF-8 gets replacement characters; by default dump would throw an
        // error that the catch below does not take.
        const std::string json = Utils::Serialization::ToJson(document).dump(
            2, ' ', false, nlohmann::json::error_handler_t::replace);
        std::printf("%s\n", json.c_str());
    } catch (const Utils::Serialization::FormatError& error) {
        std::fprintf(stderr, "The data file '%s' cannot be decoded: %s\n", path.c_str(),
                     error.what());
        return 2;
    }
    return 0;
}

}  // namespace App
